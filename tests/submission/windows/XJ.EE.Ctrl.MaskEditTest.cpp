// The masked edit and the date picker bound to value cells (offscreen), and the edit masks they use.
#include <gtest/gtest.h>

#include "Plat.XmlDocument.h"
#include "WindowsTestSupport.h"
#include "XJ.EE.Ctrl.DateTimePicker.h"
#include "XJ.EE.Ctrl.EditMask.h"
#include "XJ.EE.Ctrl.MaskEdit.h"
#include "XJ.EE.XML.TIV.MOR.h"

namespace {

TEST(EditMask, TranslatedToQtInputMasks)
{
    EXPECT_EQ(TXJEditMask::Parse(PostalCodeEditMask).ToQtInputMask(), ">A9A 9A9;_");
    EXPECT_EQ(TXJEditMask::Parse(FileNumberEditMask).ToQtInputMask(), ">AAAN-99990;_");
    // In this mask the Qt form swaps the digit characters (9 becomes 0 and 0 becomes 9), writes
    // the escaped space as a plain space, drops the middle ";0" field and keeps '*' as the blank.
    EXPECT_EQ(TXJEditMask::Parse("(999)\\ 000-0000;0;*").ToQtInputMask(), "(000) 999-9999;*");
    // The "<>" case marks produce no case mark in the Qt form, L becomes A, and D is escaped to
    // stay a literal.
    EXPECT_EQ(TXJEditMask::Parse("<>LD;1;_").ToQtInputMask(), "A\\D;_");
    // An empty mask gives an empty input mask.
    EXPECT_EQ(TXJEditMask::Parse("").ToQtInputMask(), "");
}

TEST(EditMask, TellsWhetherATextFits)
{
    const TXJEditMask postal = TXJEditMask::Parse(PostalCodeEditMask);
    EXPECT_TRUE(postal.Accepts("H2X 1Y4"));
    EXPECT_FALSE(postal.Accepts("H2X 1Y_"));
    EXPECT_FALSE(postal.Accepts("22X 1Y4"));
    EXPECT_FALSE(postal.Accepts("H2X1Y4"));
    EXPECT_FALSE(postal.Accepts("___ ___"));   // blank, but every position is required
    EXPECT_TRUE(postal.IsBlank("___ ___"));
    const TXJEditMask file = TXJEditMask::Parse(FileNumberEditMask);
    EXPECT_TRUE(file.Accepts("ABC1-01234"));
    EXPECT_TRUE(file.Accepts("ABCD-0123_"));   // the last digit is optional
    // Two trailing blanks are refused, since only the last digit may be blank.
    EXPECT_FALSE(file.Accepts("ABC1-123__"));
}

class MaskEditTest : public WidgetFixture {
protected:
    plat::XmlDocument Doc;
    // Each test gets a new document with a new site added under the main site, and its cells come
    // from that site.
    IXMLMORSitePtr Site = GetMOR(Doc)->Get_Projet()->Get_SiteMain()->Get_Site()->Add();
};

TEST_F(MaskEditTest, PostalCodeIsUpperCasedAndWrittenAtEachChange)
{
    auto cell = Site->Get_Lieu()->Get_CodePostal();
    TXJMaskEdit edit;
    edit.SetEditMask(PostalCodeEditMask);
    edit.Set_XMLNode(cell);
    EXPECT_EQ(cell->Get_Value(), "");   // nothing typed: an empty text, not blanks
    EnterField(edit);
    edit.setCursorPosition(0);
    // Lower-case letters come out upper-case and the mask skips its space, so "h2x1y4" gives "H2X
    // 1Y4", written to the cell as it is typed.
    TypeText(edit, "h2x1y4");
    EXPECT_EQ(edit.MaskedText(), "H2X 1Y4");
    EXPECT_EQ(cell->Get_Value(), "H2X 1Y4");
    EXPECT_TRUE(edit.EntryIsValid());
    LeaveField(edit);
    // A complete code raises no dialog when the field is left.
    EXPECT_TRUE(UI.Dialogs.empty());
}

TEST_F(MaskEditTest, MalformedPostalCodeIsRefused)
{
    auto cell = Site->Get_Lieu()->Get_CodePostal();
    TXJMaskEdit edit;
    edit.SetEditMask(PostalCodeEditMask);
    edit.Set_XMLNode(cell);
    EnterField(edit);
    edit.setCursorPosition(0);
    // Digits where letters go and letters where digits go are refused as they are typed.
    TypeText(edit, "12");
    // The first position takes a letter, so both digits are refused and nothing is entered.
    EXPECT_EQ(edit.MaskedText(), "");
    TypeText(edit, "H2");
    EXPECT_EQ(edit.MaskedText(), "H2_ ___");
    EXPECT_FALSE(edit.EntryIsValid());
    // Answers the error box that leaving with an incomplete code brings up.
    UI.QueueButton(plat::mbOK);
    LeaveField(edit);
    ASSERT_EQ(UI.Dialogs.size(), 1u);
    EXPECT_EQ(UI.Dialogs[0].DlgType, plat::mtError);
    const auto& dialog = UI.Dialogs[0];
    // The invalid-value text may appear in either the instruction or the content of the box.
    EXPECT_NE((dialog.Instruction + "|" + dialog.Content).find(MaskEditInvalidValueText), std::string::npos);
    // Escape gives back the text the field had when it was entered.
    EnterField(edit);
    PressKey(edit, Qt::Key_Escape);
    // The field was entered holding "H2_ ___", so Escape gives back that same text.
    EXPECT_EQ(edit.MaskedText(), "H2_ ___");
    // The check for submission sees what was kept: not a postal code.
    EXPECT_FALSE(TXJEditMask::Parse(PostalCodeEditMask).Accepts(cell->Get_Value()));
}

TEST_F(MaskEditTest, OptionsOnTheMaskedEditFollowAtTheNextRefresh)
{
    TXJMaskEdit edit;
    edit.Set_ControlOptions({coFreezed});
    // Setting the options alone does not make the edit read-only; the next refresh applies them.
    EXPECT_FALSE(edit.isReadOnly());
    edit.UpdateVisual();
    EXPECT_TRUE(edit.isReadOnly());
}

TEST_F(MaskEditTest, DatePickerWritesItsDefaultIntoAnEmptyCellAndFollowsTheCell)
{
    auto cell = GetMOR(Doc)->Get_Projet()->Get_DateDebutTravauxPrevue();
    TXJDateTimePicker picker;
    picker.DefaultValue = 41395;
    int events = 0;
    KALControlParameters().OnApplicationEvents =
        TOnApplicationEvents(this, [&](TXJSender, TXJApplicationEvents) { ++events; });
    // The cell is empty, so binding writes DefaultValue into it, both as the number and as the
    // text the next lines check.
    picker.Set_XMLNode(cell);
    EXPECT_EQ(cell->Get_ValueDouble(), 41395);
    EXPECT_EQ(cell->Get_Value(), "2013.05.01");
    EXPECT_EQ(picker.date(), QDate(2013, 5, 1));
    // Reset so that only the date change is counted: one application event for each change.
    events = 0;
    picker.setDate(QDate(2014, 2, 3));
    EXPECT_EQ(cell->Get_Value(), "2014.02.03");
    EXPECT_EQ(cell->Get_ValueDouble(), QDateToDateTime(QDate(2014, 2, 3)));
    EXPECT_EQ(events, 1);
    cell->Set_ValueDouble(QDateToDateTime(QDate(2015, 6, 7)));
    // A change made in the cell reaches the picker.
    EXPECT_EQ(picker.date(), QDate(2015, 6, 7));

    picker.Set_ControlOptions({coFreezed});
    EXPECT_FALSE(picker.isHidden());
    // coFreezed keeps the picker shown but disabled.
    EXPECT_FALSE(picker.isEnabled());
    picker.Set_ControlOptions({coDeleted});   // no look: left as it was
    EXPECT_FALSE(picker.isEnabled());
}

}   // namespace
