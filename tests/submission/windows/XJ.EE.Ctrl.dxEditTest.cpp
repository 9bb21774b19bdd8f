// The main window's number and text fields on screen (offscreen): bound to a value cell, they load, take
// typed keys through their filter, save at each change, switch units, raise their events, follow their
// options and labels, and keep exceptions out of the event loop.
#include <gtest/gtest.h>

#include <QApplication>

#include "Plat.XmlDocument.h"
#include "WindowsTestSupport.h"
#include "XJ.EE.Ctrl.Edit.h"
#include "XJ.EE.Ctrl.MeasureImage.h"
#include "XJ.EE.Ctrl.dxEdit.h"
#include "XJ.EE.Ctrl.dxLabels.h"
#include "XJ.EE.XML.TIV.MOR.h"

namespace {

// Square feet in one square metre. In metric display the field divides the stored square feet by
// it, and it multiplies a metric entry by it: 2500 / 10.7639 ≈ 232.26 shows as "232", and 100 ×
// 10.7639 ≈ 1076.39 is stored as 1076.
constexpr double SquareFeetPerSquareMetre = 10.763910416708914;

// Each test gets a new site in its own document and a record of every application event its
// widgets raise through the shared control parameters.
class DxEditTest : public WidgetFixture {
protected:
    plat::XmlDocument Doc;
    // Made when the fixture is built, before SetUp runs; the tests bind fields to cells of this
    // new site.
    IXMLMORSitePtr Site = GetMOR(Doc)->Get_Projet()->Get_SiteMain()->Get_Site()->Add();
    // The sender and event set of each application event, in the order raised. Tests clear it just
    // before the step they check.
    std::vector<std::pair<TXJSender, TXJApplicationEvents>> Events;

    void SetUp() override
    {
        WidgetFixture::SetUp();
        // Set after the base SetUp, so events from this test's widgets land in Events. The lambda
        // captures this, and the fixture outlives every widget made in a test body.
        KALControlParameters().OnApplicationEvents =
            TOnApplicationEvents(this, [this](TXJSender s, TXJApplicationEvents e) { Events.emplace_back(s, e); });
    }
};

TEST_F(DxEditTest, NumberEditBoundToACellLoadsEditsSavesSwitchesUnitsAndRaisesEvents)
{
    auto cell = Site->Get_Superficie();
    cell->Set_ValueDouble(1000);
    TXJdxEditNumber edit;
    TXJdxLabel unit;
    TXJEditNumberCore& core = edit.NumberCore();
    // Limits, conversion, unit names and the unit label are all set before Set_XMLNode, so the
    // first load already formats with them.
    core.SetPositiveOnly(true);
    core.SetMaxValue(100000000);
    core.Model().UnitSIConversion = SquareFeetPerSquareMetre;
    core.UnitIP = "pi²";
    core.UnitSI = "m²";
    edit.SetAssociateUnit(&unit);
    int userChanges = 0;
    core.OnChange = [&] { ++userChanges; };

    // Binding loads the cell. 1000 shows with a thousands separator, and the label takes the
    // imperial unit because the display starts non-metric.
    core.Set_XMLNode(cell);
    EXPECT_EQ(edit.text(), "1,000");
    EXPECT_EQ(unit.text(), "pi²");

    // Typing: every accepted key is written at once and announced by the field itself.
    Events.clear();
    userChanges = 0;
    edit.selectAll();
    TypeText(edit, "2500");
    EXPECT_EQ(cell->Get_ValueDouble(), 2500);
    // Four keys give four changes. Each accepted key writes the cell, runs OnChange and raises one
    // aeProjectChanged with the edit itself as sender, without waiting for the field to be left.
    EXPECT_EQ(userChanges, 4);
    ASSERT_EQ(Events.size(), 4u);
    EXPECT_EQ(Events.back().first, static_cast<QWidget*>(&edit));
    EXPECT_EQ(Events.back().second, TXJApplicationEvents{aeProjectChanged});
    // The grouped form "2,500" appears only once focus leaves; while typing, the text stays as
    // typed.
    LeaveField(edit);
    EXPECT_EQ(edit.text(), "2,500");

    // Refused keys do not reach the text.
    edit.selectAll();
    // The filter of this positive-only field refuses '-', '.' and 'x', so only "7" reaches the
    // text and the cell.
    TypeText(edit, "-7.x");
    EXPECT_EQ(edit.text(), "7");
    EXPECT_EQ(cell->Get_ValueDouble(), 7);

    // Metric display leaves the cell in square feet; a metric entry is stored converted.
    edit.selectAll();
    TypeText(edit, "2500");
    Events.clear();
    // Switching the display converts only the text; the cell keeps 2500, and the switch raises
    // exactly one event.
    core.SetDisplaySIUnit(true);
    EXPECT_EQ(edit.text(), "232");
    EXPECT_EQ(unit.text(), "m²");
    EXPECT_EQ(cell->Get_ValueDouble(), 2500);
    EXPECT_EQ(Events.size(), 1u);
    edit.selectAll();
    TypeText(edit, "100");
    // The metric entry is stored in square feet: 100 × 10.7639 rounds to 1076.
    EXPECT_EQ(cell->Get_ValueDouble(), 1076);
    core.SetDisplaySIUnit(false);
    EXPECT_EQ(edit.text(), "1,076");

    // A refused unit change keeps the units.
    core.OnUnitChanging = [](bool& allow) { allow = false; };
    core.SetDisplaySIUnit(true);
    EXPECT_FALSE(core.DisplaySIUnit());
    EXPECT_EQ(edit.text(), "1,076");

    // The cell changed elsewhere moves the field.
    cell->Set_ValueDouble(5000);
    EXPECT_EQ(edit.text(), "5,000");
}

TEST_F(DxEditTest, ValueAboveTheMaximumIsClampedAndShownWhenLeft)
{
    auto cell = Site->Get_Consommation()->Get_BatimentApres()->Get_GazNaturel();
    TXJdxEditNumber edit;
    edit.NumberCore().SetPositiveOnly(true);
    edit.NumberCore().SetMaxValue(99999999);
    edit.NumberCore().Set_XMLNode(cell);
    EXPECT_EQ(edit.text(), "0");
    edit.selectAll();
    // Nine digits exceed the maximum, so the cell receives 99999999 while the text is typed. The
    // grouped, clamped text appears only on leaving.
    TypeText(edit, "123456789");
    EXPECT_EQ(cell->Get_ValueDouble(), 99999999);
    LeaveField(edit);
    EXPECT_EQ(edit.text(), "99,999,999");
}

TEST_F(DxEditTest, ComputedFieldIsReadOnlyAndLabelsFollowTheEdit)
{
    auto total = Site->Get_Consommation()->Get_BatimentAvant()->Get_Total();
    TXJdxEditNumber edit;
    TXJdxLabel label("Total");
    edit.SetAssociate(&label);
    // Computed fields come up read-only and in the blue text colour checked below. The associated
    // label's ShownOption reports the same option.
    edit.NumberCore().Set_ControlOptions({coComputed});
    edit.NumberCore().Set_XMLNode(total);
    EXPECT_TRUE(edit.isReadOnly());
    EXPECT_EQ(edit.palette().color(QPalette::Text), QColor(0x00, 0x66, 0xCC));
    EXPECT_EQ(label.Core().ShownOption(), coComputed);
    total->Set_ValueDouble(321);
    EXPECT_EQ(edit.text(), "321");   // still follows its cell

    TXJdxEdit name;
    TXJdxLabel nameLabel("Nom");
    name.SetAssociate(&nameLabel);
    // A required field whose cell is empty paints its label red. The first stored character turns
    // the label back.
    name.Core().SetRequired(true);
    name.Core().Set_XMLNode(Site->Get_Nom());
    EXPECT_EQ(nameLabel.palette().color(QPalette::WindowText), QColor(255, 0, 0));
    TypeText(name, "Site A");
    EXPECT_EQ(Site->Get_Nom()->Get_Value(), "Site A");
    EXPECT_NE(nameLabel.palette().color(QPalette::WindowText), QColor(255, 0, 0));
    // Hiding through the option hides the edit and its associated label together.
    name.Core().Set_ControlOptionHidden(true);
    EXPECT_TRUE(name.isHidden());
    EXPECT_TRUE(nameLabel.isHidden());
}

TEST_F(DxEditTest, ExceptionsRaisedUnderAWidgetStayOutOfTheEventLoop)
{
    TXJdxEdit edit;
    edit.Core().Set_XMLNode(Site->Get_Lieu()->Get_Ville());
    // The handler throws on every change, after the value has been stored.
    edit.Core().OnChange = [] { throw plat::Exception("Erreur de calcul"); };
    // Reported collects what the fixture's support reports in place of an exception escaping the
    // event loop.
    Reported.clear();
    TypeText(edit, "Q");
    // The throw does not undo the write, and its message is reported exactly once.
    EXPECT_EQ(Site->Get_Lieu()->Get_Ville()->Get_Value(), "Q");   // saved before the handler raised
    EXPECT_EQ(Reported, (std::vector<std::string>{"Erreur de calcul"}));
}

TEST_F(DxEditTest, StandardTwinsAlignLinkAndAnnounceTheirMeasureImage)
{
    TXJEdit edit;
    edit.SetAlignment(eaRight);
    EXPECT_TRUE(edit.alignment() & Qt::AlignRight);
    TXJMeasureImage image;
    edit.SetMeasureImage(&image);
    // Because aeMeasureDataChanged is among its events, a change also calls OnMeasureDataChange,
    // naming the linked measure image as the affected object.
    edit.Core().Set_ApplicationEvents({aeProjectChanged, aeMeasureDataChanged});
    std::vector<const void*> affected;
    KALControlParameters().OnMeasureDataChange = [&](TXJSender, const std::vector<const void*>& objs) {
        affected = objs;
    };
    edit.Core().Set_XMLNode(Site->Get_Lieu()->Get_Adresse1());
    TypeText(edit, "1");
    EXPECT_EQ(affected, (std::vector<const void*>{&image}));

    TXJEditNumber number;
    number.SetAlignment(eaCenter);
    EXPECT_TRUE(number.alignment() & Qt::AlignHCenter);
}

TEST_F(DxEditTest, MeasureImageShowsItsStateUnlessHidden)
{
    TXJMeasureImage image;
    // A new image shows the disabled picture.
    EXPECT_EQ(image.PictureName(), "MEASURE_DISABLED");
    image.SetState(msGenerated);
    // The hidden option hides the image whatever its state. msNonApplicable also hides it, yet
    // PictureName keeps the last picture shown.
    image.Set_ControlOptions({coHidden});
    EXPECT_FALSE(image.ShownByOption());
    image.Set_ControlOptions({});
    EXPECT_TRUE(image.ShownByOption());
    EXPECT_EQ(image.PictureName(), "MEASURE_GENERATED");
    image.SetState(msNonApplicable);
    EXPECT_FALSE(image.ShownByOption());
    EXPECT_EQ(image.PictureName(), "MEASURE_GENERATED");
}

}   // namespace
