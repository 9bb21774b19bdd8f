// The bound edits without a widget: a number field bound to a value cell loads, edits, saves, switches units
// and raises its events; a text field follows its cell and marks its label while required and empty.
#include <gtest/gtest.h>

#include "CtrlTestSupport.h"
#include "Plat.UIServices.h"
#include "Plat.XmlDocument.h"
#include "XJ.EE.Ctrl.EditCore.h"
#include "XJ.EE.Ctrl.Rules.h"
#include "XJ.EE.XML.TIV.MOR.h"

namespace {

// The square feet in one square metre, dividing the stored imperial area for metric display.
constexpr double SquareFeetPerSquareMetre = 10.763910416708914;

// Keeps the last look, font colour and caption that the label core pushed, so tests can check the
// unit caption and the required-label colour.
class FakeLabelView : public IXJLabelView {
public:
    void ApplyLabelLook(const TXJControlLook& Look) override { LastLook = Look; }
    void SetLabelFontColor(TColor Color) override { FontColor = Color; }
    void SetLabelCaption(const std::string& C) override { Caption = C; }
    TXJControlLook LastLook;
    TColor FontColor = clWindowText;
    std::string Caption;
};

// Every event that the hub raises is appended to Events, so a test can count how many changes an
// action announced.
class EditCoreTest : public CtrlFixture {
protected:
    plat::XmlDocument Doc;
    IXMLMORSitePtr Site = GetMOR(Doc)->Get_Projet()->Get_SiteMain()->Get_Site()->Add();
    std::vector<TXJApplicationEvents> Events;

    void SetUp() override
    {
        CtrlFixture::SetUp();
        // Assigned after the base SetUp, because the base SetUp rebuilds the hub that must hold
        // this handler.
        CP().OnApplicationEvents =
            TOnApplicationEvents(this, [this](TXJSender, TXJApplicationEvents e) { Events.push_back(e); });
    }
};

// Traced: 1000 loads as "1,000". After select-all, typing "2500" writes 2, 25, 250 and 2500 into
// the cell, one event each, so four events. In metric, 2500 / 10.7639 ≈ 232.26 shows "232" and the
// cell is untouched. Typing "100" stores about 100 × 10.7639 ≈ 1076.4, which the cell holds as
// 1076.
TEST_F(EditCoreTest, NumberFieldLoadsEditsSavesAndSwitchesUnits)
{
    auto cell = Site->Get_Superficie();
    cell->Set_ValueDouble(1000);
    FakeEditView view;
    TXJEditNumberCore field(view);
    view.Core = &field;
    field.SetPositiveOnly(true);
    field.SetMaxValue(100000000);
    field.Model().UnitSIConversion = SquareFeetPerSquareMetre;
    FakeLabelView unitView;
    TXJLabelCore unit(unitView);
    field.UnitIP = "pi²";
    field.UnitSI = "m²";
    // The associated unit label receives UnitSI or UnitIP as its caption whenever the display unit
    // switches.
    field.SetAssociateUnit(&unit);

    field.Set_XMLNode(cell);
    EXPECT_EQ(view.Text, "1,000");
    EXPECT_EQ(field.IPValue(), 1000);
    EXPECT_FALSE(Events.empty());   // loading announces the field (the window does it inside a display phase)
    Events.clear();

    // Typing writes each change into the cell at once and announces it.
    view.SelectAll();
    EXPECT_EQ(TypeKeys(field, view, "2500"), "");
    EXPECT_EQ(cell->Get_ValueDouble(), 2500);
    EXPECT_EQ(Events.size(), 4u);
    EXPECT_TRUE(Events.back().Contains(aeProjectChanged));
    // Leaving the field reformats the raw typed text with thousands separators.
    field.DoExit();
    EXPECT_EQ(view.Text, "2,500");

    // Metric display: the cell keeps its imperial number; a value typed in metric is stored converted.
    Events.clear();
    field.SetDisplaySIUnit(true);
    EXPECT_EQ(view.Text, "232");
    EXPECT_EQ(unitView.Caption, "m²");
    EXPECT_EQ(cell->Get_ValueDouble(), 2500);
    EXPECT_EQ(field.IPValue(), 2500);
    EXPECT_EQ(Events.size(), 1u);   // the switch is announced, nothing written
    view.SelectAll();
    TypeKeys(field, view, "100");
    EXPECT_EQ(cell->Get_ValueDouble(), 1076);
    field.SetDisplaySIUnit(false);
    EXPECT_EQ(view.Text, "1,076");
    EXPECT_EQ(unitView.Caption, "pi²");
    EXPECT_EQ(cell->Get_ValueDouble(), 1076);
}

// With PositiveOnly and no decimals, "-", "." and "x" are each refused with a beep, and only "1"
// and "5" enter, giving 15. Appending "123456789" goes past the maximum, so the cell stops at
// 99999999. A value written into the cell from outside is shown as it is, because only typed input
// is clamped.
TEST_F(EditCoreTest, NumberFieldClampsKeysAndFollowsTheCellUnclamped)
{
    auto cell = Site->Get_Consommation()->Get_BatimentAvant()->Get_Electricite();
    FakeEditView view;
    TXJEditNumberCore field(view);
    view.Core = &field;
    field.SetPositiveOnly(true);
    field.SetMaxValue(99999999);
    field.Set_XMLNode(cell);
    // The empty cell receives the default.
    EXPECT_EQ(view.Text, "0");
    // The default is only shown: the cell keeps empty text and is not turned into a text element.
    EXPECT_EQ(cell->Get_Value(), "");
    EXPECT_EQ(cell->Get_ValueDouble(), 0);
    EXPECT_FALSE(cell->IsTextElement());

    view.SelectAll();
    EXPECT_EQ(TypeKeys(field, view, "-1.x5"), "-.x");   // PositiveOnly and no decimals: beeped and dropped
    EXPECT_EQ(view.Beeps, 3);
    EXPECT_EQ(cell->Get_ValueDouble(), 15);
    TypeKeys(field, view, "123456789");
    EXPECT_EQ(cell->Get_ValueDouble(), 99999999);
    field.DoExit();
    EXPECT_EQ(view.Text, "99,999,999");

    // A change made elsewhere is shown without clamping.
    cell->Set_ValueDouble(200000000);
    EXPECT_EQ(view.Text, "200,000,000");
    EXPECT_EQ(field.IPValue(), 200000000);
}

TEST_F(EditCoreTest, NumberFieldDecimalsAndFrenchSeparator)
{
    // The French locale makes a typed "." enter as ",". With two decimals the third typed decimal
    // is refused. SetIPValue reformats 1234.5 with the French thousands separator and two
    // decimals.
    InitTypesUnit(plat::TFormatSettings::ForLocale("fr_CA"));
    auto cell = Site->Get_Superficie();
    FakeEditView view;
    TXJEditNumberCore field(view);
    view.Core = &field;
    field.SetDecimals(2);
    field.Set_XMLNode(cell);
    view.SelectAll();
    EXPECT_EQ(TypeKeys(field, view, "12.345"), "5");   // "." enters ","; no third decimal
    EXPECT_EQ(view.Text, "12,34");
    EXPECT_DOUBLE_EQ(cell->Get_ValueDouble(), 12.34);
    field.SetIPValue(1234.5);
    EXPECT_EQ(view.Text,
              "1\xC2\xA0"
              "234,50");
    EXPECT_DOUBLE_EQ(cell->Get_ValueDouble(), 1234.5);
}

// ensNotAvailable shows "N/D" with Value 0, and a typed key switches the field to
// ensNumberEdition. coComputed makes the view read-only in clHotLight. After coToBeCompute shows
// "(auto)", an open project whose first variant has SimOk set to "1" lets SetIPValue(8) show the
// number.
TEST_F(EditCoreTest, StatesAndOptionsDecideWhatTheNumberFieldShows)
{
    auto cell = Site->Get_Consommation()->Get_EconomiesBatiment();
    cell->Set_ValueDouble(42);
    FakeEditView view;
    TXJEditNumberCore field(view);
    view.Core = &field;
    field.Set_XMLNode(cell);
    field.SetState(ensNotAvailable);
    EXPECT_EQ(view.Text, "N/D");
    EXPECT_EQ(field.Value(), 0);
    TypeKeys(field, view, "7");
    EXPECT_EQ(field.State(), ensNumberEdition);
    EXPECT_EQ(view.Text, "7");

    field.Set_ControlOptions({coComputed});
    EXPECT_TRUE(view.ReadOnly);
    EXPECT_EQ(view.LastLook.FontColor, clHotLight);
    // A frozen field still shows "--" when the option beneath the freeze is not-used.
    field.Set_ControlOptions({coFreezed, coNotUsed});
    EXPECT_EQ(view.Text, "--");
    field.Set_ControlOptions({coToBeCompute});
    EXPECT_EQ(view.Text, "(auto)");
    auto root = OpenProject();
    root->Get_VocationItem()->Nodes(0)->SetChildValue("SimOk", plat::Variant(std::string("1")));
    field.SetIPValue(8);
    EXPECT_EQ(view.Text, "8");
}

// ShowModified colours the text by its origin. The cell's default of 50 loads green. Typing 60
// sets DefModified, marks the cell Modified and turns the text orange. F2 asks through AskQuestion
// and, on a true answer, restores 50, clears Modified and returns to green.
TEST_F(EditCoreTest, ShowModifiedMarksUserValuesAndF2ReturnsToTheDefault)
{
    auto cell = Site->Get_Superficie();
    cell->Set_DefaultValueDouble(50);
    FakeEditView view;
    TXJEditNumberCore field(view);
    view.Core = &field;
    field.ShowModified = true;
    field.Set_XMLNode(cell);
    EXPECT_EQ(view.Text, "50");
    EXPECT_EQ(view.LastLook.FontColor, RGBColor(0, 128, 0));   // the document's default: green
    view.SelectAll();
    TypeKeys(field, view, "60");
    EXPECT_TRUE(field.DefModified());
    EXPECT_TRUE(cell->Get_Modified());
    EXPECT_EQ(view.LastLook.FontColor, RGBColor(255, 102, 0));   // changed by the user: orange

    std::string asked;
    field.AskQuestion = [&](const std::string& q) {
        asked = q;
        return true;
    };
    field.KeyDown(TXJEditNumberCore::kF2, false, false, false);
    EXPECT_EQ(asked, "Réinitialiser à la valeur par défaut ?");
    EXPECT_EQ(cell->Get_ValueDouble(), 50);
    EXPECT_FALSE(cell->Get_Modified());
    EXPECT_EQ(view.LastLook.FontColor, RGBColor(0, 128, 0));
}

// The required field marks its associated label red while the cell is empty. Each DoChange writes
// the view text straight into the cell and clears the mark once text is present. A change made to
// the cell flows back to the view.
TEST_F(EditCoreTest, TextFieldFollowsItsCellAndMarksItsRequiredLabel)
{
    auto cell = Site->Get_Lieu()->Get_Ville();
    FakeEditView view;
    TXJEditCore field(view);
    view.Core = &field;
    FakeLabelView labelView;
    TXJLabelCore label(labelView);
    field.SetAssociate(&label);
    field.SetRequired(true);
    field.DefaultValue = "";
    field.Set_XMLNode(cell);
    EXPECT_TRUE(label.Get_Required());
    EXPECT_EQ(labelView.LastLook.FontColor, clRed);

    view.Text = "Québec";
    field.DoChange();
    EXPECT_EQ(cell->Get_Value(), "Québec");
    EXPECT_FALSE(label.Get_Required());
    cell->Set_Value("Lévis");
    EXPECT_EQ(view.Text, "Lévis");

    // The label shows the edit's option whatever its own options say.
    field.Set_ControlOptionFreezed(true);
    // The label takes the edit's resolved freeze, with its inactive caption colour, while the edit
    // becomes read-only.
    EXPECT_EQ(label.ShownOption(), coFreezed);
    EXPECT_EQ(labelView.LastLook.FontColor, clInactiveCaption);
    EXPECT_TRUE(view.ReadOnly);
    field.Set_ControlOptionFreezed(false);
    field.Set_ControlOptionNotUsed(true);
    EXPECT_EQ(view.Text, "");
    EXPECT_EQ(cell->Get_Value(), "Lévis");   // emptied on screen, not in the document
}

// A rule with AlwaysEvaluate, created with coFreezed, freezes its assigned field when evaluated.
// Changing its DefaultValue to coNormal and evaluating again lifts the freeze.
TEST_F(EditCoreTest, RuleDrivesTheFieldAndDisplayPhaseIsTheWindowsConcern)
{
    auto cell = Site->Get_Nom();
    FakeEditView view;
    TXJEditCore field(view);
    view.Core = &field;
    field.Set_XMLNode(cell);
    TXJProjectKindRules rules;
    TXJProjectKindRule& r = rules.Rules().New("Locked", coFreezed);
    r.AlwaysEvaluate = true;
    r.AssignControls({&field});
    rules.Evaluate(true);
    EXPECT_TRUE(view.ReadOnly);
    r.DefaultValue = coNormal;
    rules.Evaluate(true);
    EXPECT_FALSE(view.ReadOnly);
}

}   // namespace
