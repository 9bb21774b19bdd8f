// The repairs around the passes over the building fixture (test data): the heat-pump terminals' model
// efficiencies, a new construction's insulation on an added zone, a category's zone maximum, an added system
// that comes repaired into both buildings, and the study's net energies from a measure's savings.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "SystemsTestSupport.h"
#include "TXMLZoneCategoryContainer.h"
#include "XJ.EE.XML.Building.Repair.h"

namespace {

// Test data: heating sources, the terminals' cooling ratio, the heat-pump types' ratios and the roof and wall
// tables of region A.
const std::vector<std::string> Library = {
    "[== V.BUILDING ==]", "EFF_DEFO=0|1|1|1.6|1.25|3|0.3",
    "[== V.SYS14 ==]",    "RF_EIR=0|0.341214163312794|0.5",
    "[== V.SYS3 ==]",     "CH_EIR=0.3|0.25",
    "RF_EIR=0.28|0.22",   "[== V.MNECB-A ==]",
    "OL-A.ROF1=0.5|0.4",  "OL-A.EWALL=0.25|0.2",
};

// Fixture over the fixture's ref and prop buildings. Its helpers reach a zone, its category data
// or its list, and write cells, so each case sets its own inputs.
class RepairExtraTest : public TSystemsTest {
protected:
    // Finds a zone by its Id through the building's category data. The tests use the result
    // without a null check, so each Id they pass must be in the fixture.
    static IXMLZonePtr Zone(const IXMLVocationPtr& V, const char* Id)
    {
        return V->Get_Zones()->Get_ZoneCategoryData()->FindZoneById(Id);
    }
    static TXMLZoneCategoryDataContainer& Categories(const IXMLVocationPtr& V)
    {
        // A reference dynamic_cast throws std::bad_cast when the category data is not a
        // TXMLZoneCategoryDataContainer, so a wrong type fails the test rather than yielding a
        // null.
        return dynamic_cast<TXMLZoneCategoryDataContainer&>(*V->Get_Zones()->Get_ZoneCategoryData());
    }
    static TXMLDataContainer& ListOf(const IXMLZonePtr& Zone)
    {
        // A zone's parent node is the list that holds it, with the category's model zone at item
        // 0. AddZone, CanAddZone and the item access of the tests below are reached through this
        // concrete list.
        return dynamic_cast<TXMLDataContainer&>(*Zone->ParentNode());
    }
    static void Put(const IXMLElementCoquillePtr& Cell, double Number) { Cell->Set_ValueDoubleNoMod(Number); }
    void SetNew(bool New)
    {
        // Both studies get the same flag, so the repair of either building sees the same kind of
        // project. The flag persists from case to case, so every case sets it again.
        for (const auto& v : {ref, prop}) v->Get_Etude()->Get_New()->Set_ValueBoolean(New);
    }
    // A zone's terminal with known numbers in both value sets of its efficiencies.
    static void Terminal(const IXMLZonePtr& Zone, int Type, double Heating, double Cooling)
    {
        Put(Zone->Get_ZonesCVCTerminalHeatingType(), Type);
        Put(Zone->Get_ZonesCVCTerminalHeatingEnergy(), 1411);
        // Value and default both get the same number. A check that finds the model's number in one
        // and this number in the other then tells which of the two the repair wrote.
        Put(Zone->Get_ZonesCVCTerminalHeatingEfficiency(), Heating);
        Zone->Get_ZonesCVCTerminalHeatingEfficiency()->Set_DefaultValueDouble(Heating);
        Put(Zone->Get_ZonesCVCTerminalCoolingEfficiency(), Cooling);
        Zone->Get_ZonesCVCTerminalCoolingEfficiency()->Set_DefaultValueDouble(Cooling);
    }
};

const double Unset = 77;   // a number no case computes

}   // namespace

// ---- Heat-pump terminals ----------------------------------------------------------------------------------

TEST_F(RepairExtraTest, HeatPumpTerminalsTakeTheModelsEfficienciesAsValuesOrDefaults)
{
    // The model's sections supply the numbers the heat-pump terminal should take. The test that
    // follows, run without this call, shows the cells left as they are.
    UseModel(Library);
    struct Case {
        bool New, Proposed;
        int HeatPumps;
        double Heating, Cooling;
        bool AsValues;   // else as defaults
    };
    // Each row gives New, Proposed, the heat-pump type written into both studies, the expected
    // heating and cooling numbers, and whether they land in the values or in the defaults. Only
    // the existing reference building takes them as values.
    const Case cases[] = {
        {false, false, 1630, 3.3, 12.19, true},   // existing reference building
        {false, false, 1631, 4, 15.51, true},
        {true, false, 1630, 3.3, 12.19, false},   // new construction
        {false, true, 1631, 4, 15.51, false},   // the proposed building
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.New) + " " + std::to_string(c.Proposed) + " " + std::to_string(c.HeatPumps));
        // Only the chosen building is repaired, but both studies get the heat-pump type below so
        // they agree.
        const IXMLVocationPtr& v = c.Proposed ? prop : ref;
        SetNew(c.New);
        for (const auto& w : {ref, prop}) Put(w->Get_Etude()->Get_HeatPumpsType(), c.HeatPumps);
        auto heatPump = Zone(v, "z-bureau");
        auto other = Zone(v, "z-cuisine");
        // Both zones are reset in each case, so a number left by the previous row cannot pass the
        // checks. The zone read as heatPump gets type 1442 and the other zone 1440.
        Terminal(heatPump, 1442, Unset, Unset);
        Terminal(other, 1440, Unset, Unset);

        Categories(v).ApplyDefaultTerminalEfficiencies();

        auto heating = heatPump->Get_ZonesCVCTerminalHeatingEfficiency();
        auto cooling = heatPump->Get_ZonesCVCTerminalCoolingEfficiency();
        // For example, in row two the values become 4 and 15.51 while the defaults keep 77; in row
        // four the values keep 77 and the defaults become 4 and 15.51.
        EXPECT_DOUBLE_EQ(heating->Get_ValueDouble(), c.AsValues ? c.Heating : Unset);
        EXPECT_DOUBLE_EQ(cooling->Get_ValueDouble(), c.AsValues ? c.Cooling : Unset);
        EXPECT_DOUBLE_EQ(heating->Get_DefaultValueDouble(), c.AsValues ? Unset : c.Heating);
        EXPECT_DOUBLE_EQ(cooling->Get_DefaultValueDouble(), c.AsValues ? Unset : c.Cooling);
        // Only heat-pump terminals take them.
        EXPECT_DOUBLE_EQ(other->Get_ZonesCVCTerminalHeatingEfficiency()->Get_ValueDouble(), Unset);
        EXPECT_DOUBLE_EQ(other->Get_ZonesCVCTerminalHeatingEfficiency()->Get_DefaultValueDouble(), Unset);
        EXPECT_DOUBLE_EQ(other->Get_ZonesCVCTerminalCoolingEfficiency()->Get_ValueDouble(), Unset);
    }
}

TEST_F(RepairExtraTest, HeatPumpTerminalsKeepTheirNumbersWithoutAModel)
{
    // Without UseModel there is no model, so under both New settings the value and the default
    // must stay at 77.
    for (bool isNew : {false, true}) {
        SCOPED_TRACE(isNew);
        SetNew(isNew);
        auto zone = Zone(ref, "z-bureau");
        Terminal(zone, 1442, Unset, Unset);
        Categories(ref).ApplyDefaultTerminalEfficiencies();   // rather than the model's missing value
        for (const auto& cell :
             {zone->Get_ZonesCVCTerminalHeatingEfficiency(), zone->Get_ZonesCVCTerminalCoolingEfficiency()}) {
            EXPECT_DOUBLE_EQ(cell->Get_ValueDouble(), Unset);
            EXPECT_DOUBLE_EQ(cell->Get_DefaultValueDouble(), Unset);
        }
    }
}

TEST_F(RepairExtraTest, TheZonePassBoundsTerminalEfficienciesByTheModelsDefaults)
{
    UseModel(Library);
    // The study's heat-pump type is fixed at 0, so only the terminal's type, energy and the two
    // texts vary between rows.
    Put(ref->Get_Etude()->Get_HeatPumpsType(), 0);
    auto zone = Zone(ref, "z-bureau");
    struct Case {
        int Type, Energy;
        const char* Heating;
        double HeatingAfter;
        const char* Cooling;
        double CoolingAfter;
    };
    // Worked rows: a fuel heating of 45 is raised to 50 and a heat-pump heating of 12 is cut to
    // 10. An empty heating text takes the model's number, 62.5 for fuel and 3.3 for a heat pump,
    // and a heat-pump cooling of 5 stays as it is.
    const Case cases[] = {
        {1445, 1411, "80", 100, "2", 4},   // electricity: held at the model's number
        {1443, 1412, "45", 50, "", 10},   // fuel: 50-100; an empty cooling ratio takes the model's
        {1443, 1412, "", 62.5, "40", 30}, {1444, 1416, "", 3.3, "", 6.82},   // heat pump: 1-10
        {1444, 1416, "12", 10, "5", 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.Type) + " " + std::to_string(c.Energy) + " " + c.Heating + " " + c.Cooling);
        Put(zone->Get_ZonesCVCTerminalHeatingType(), c.Type);
        Put(zone->Get_ZonesCVCTerminalHeatingEnergy(), c.Energy);
        // Each row's type and energy must form an allowed pair before its efficiencies are
        // checked.
        ASSERT_TRUE(zone->IsTerminalHeatingEnergyAllowed());
        // Raw text goes into the ValueDouble child so that a cell can be left empty, which a
        // double setter cannot express.
        zone->Get_ZonesCVCTerminalHeatingEfficiency()->ChildNode("ValueDouble")->SetText(c.Heating);
        zone->Get_ZonesCVCTerminalCoolingEfficiency()->ChildNode("ValueDouble")->SetText(c.Cooling);
        // The zone pass runs on this one zone with flKAL. Cells persist from row to row, so each
        // row rewrites all four inputs first.
        RepairZone(*zone, flKAL);
        EXPECT_DOUBLE_EQ(zone->Get_ZonesCVCTerminalHeatingEfficiency()->Get_ValueDouble(), c.HeatingAfter);
        EXPECT_DOUBLE_EQ(zone->Get_ZonesCVCTerminalCoolingEfficiency()->Get_ValueDouble(), c.CoolingAfter);
    }
}

// ---- Adding zones and systems -----------------------------------------------------------------------------

TEST_F(RepairExtraTest, AZoneAddedToANewConstructionTakesTheModelsInsulation)
{
    UseModel(Library);
    for (const auto& v : {ref, prop}) v->Get_Etude()->Get_WeatherData()->Set_PEBCValueDoubleNoMod(4051);
    auto& list = ListOf(Zone(ref, "z-bureau"));
    // companion is the proposed building's list, where the copy of each added zone is expected as
    // the last item.
    auto& companion = ListOf(Zone(prop, "z-bureau"));
    // Item 0 is the category's model zone. The settings given to it below are what an added zone
    // starts from, as the existing-building case shows by keeping the 20s.
    auto model = list.Get_Item(0);
    Put(model->Get_ZonesRoofType(), 3300);
    Put(model->Get_ZonesCVCMainEnergyType(), 1412);
    // Numbers the user chose, which the zone's repair alone keeps.
    for (const auto& cell : {model->Get_ZonesRoofIsolation(), model->Get_ZonesWallIsolation()}) {
        Put(cell, 20);
        cell->Set_PropChanged(true);
    }
    struct Case {
        bool New;
        double Roof, Wall;
    };
    // A new construction replaces the copied 20s with 14.2 for the roof and 28.39 for the wall,
    // while an existing building keeps them. Each case adds another zone, so the list grows by one
    // per case.
    for (Case c : {Case{true, 14.2, 28.39}, Case{false, 20, 20}}) {
        SCOPED_TRACE(c.New);
        SetNew(c.New);
        auto zone = list.AddZone(c.New ? "Neuve" : "Existante", false, true);
        ASSERT_TRUE(zone);
        // The proposed building receives a copy with the same Id at the end of its list, and both
        // must show the same numbers.
        auto copy = companion.Get_Item(companion.Count() - 1);
        ASSERT_EQ(copy->Get_Id(), zone->Get_Id());
        for (const auto& z : {zone, copy}) {
            EXPECT_DOUBLE_EQ(z->Get_ZonesRoofIsolation()->Get_ValueDouble(), c.Roof);
            EXPECT_DOUBLE_EQ(z->Get_ZonesWallIsolation()->Get_ValueDouble(), c.Wall);
        }
    }
    EXPECT_DOUBLE_EQ(model->Get_ZonesRoofIsolation()->Get_ValueDouble(), 20);   // the model zone is left alone
}

TEST_F(RepairExtraTest, ACategoryHoldsItsMaximumOfZonesBesideItsModelZone)
{
    auto& list = ListOf(Zone(ref, "z-bureau"));
    // The count includes the model zone at item 0.
    ASSERT_EQ(list.Count(), 3);   // the model zone and two zones
    // MaxOccurs is set on the container above the list. With 3, the zone added next fills it:
    // three zones beside the model, and a count of 4.
    std::dynamic_pointer_cast<IXMLZoneContainer>(list.ParentNode())->Set_MaxOccurs(3);
    ASSERT_TRUE(list.CanAddZone());
    ASSERT_TRUE(list.AddZone("Troisième", false, false));
    EXPECT_FALSE(list.CanAddZone());
    // Refusing the fourth zone shows a message box; the queued OK answers it so that the call can
    // return.
    inst.UI.QueueButton(plat::mbOK);
    // A refused add returns nullptr and leaves the count at 4.
    EXPECT_EQ(list.AddZone("Quatrième", false, false), nullptr);
    EXPECT_EQ(list.Count(), 4);
}

TEST_F(RepairExtraTest, AnAddedSystemComesRepairedIntoBothBuildings)
{
    auto systems = ref->Get_CVC()->Get_Data();
    auto companions = prop->Get_CVC()->Get_Data();
    auto model = systems->Get_Item(0);
    // The model system holds 60 and 12000000 as raw text. The added system and its copy in the
    // proposed building come out at 55 and 9999999, so the added system is repaired, while the
    // last check shows that the model's own text is not rewritten.
    model->Get_CVCCentralPreheatingSetpoint()->ChildNode("ValueDouble")->SetText("60");
    model->Get_CVCCentralAirFlowRate()->ChildNode("ValueDouble")->SetText("12000000");
    auto added = systems->AddSystem("Neuf", true);
    ASSERT_TRUE(added);
    auto copy = companions->Get_Item(companions->Count() - 1);
    ASSERT_EQ(copy->Get_Id(), added->Get_Id());
    for (const auto& s : {added, copy}) {
        EXPECT_DOUBLE_EQ(s->Get_CVCCentralPreheatingSetpoint()->Get_ValueDouble(), 55);
        EXPECT_DOUBLE_EQ(s->Get_CVCCentralAirFlowRate()->Get_ValueDouble(), 9999999);
    }
    EXPECT_EQ(model->Get_CVCCentralPreheatingSetpoint()->ChildNode("ValueDouble")->Text(), "60");
}

// ---- The study's net energies -----------------------------------------------------------------------------

TEST_F(RepairExtraTest, TheNetEnergyIsTheMeasuresSavingsLessTheExcludedPart)
{
    auto categories = ref->Get_Mesures()->Get_MesureCategoryData();
    while (categories->Count() < 2) categories->Add();   // the model category, then one category
    // Category item 0 is the model category and measure item 0 a model measure, so the measure
    // with savings is added after them.
    auto measures = categories->Get_Item(1)->Get_Data();
    if (measures->Count() == 0) measures->Add();   // its model measure
    Put(measures->Add()->Get_ElectricityR(), 1000);
    auto study = ref->Get_Etude();
    // Worked numbers: the R total is rebuilt from the measures as 1000. The net N, its corrected
    // form and the total net saving each become 1000 less the excluded X of 250, that is 750.
    Put(CellOf(*study, tags::etude::EEnergyElectricityR), 5);   // a stale total
    Put(CellOf(*study, tags::etude::EEnergyElectricityX), 250);
    Put(CellOf(*study, tags::etude::GeneratedNetElectricSaving), 0);
    RepairStudy(*study, flKAL);
    EXPECT_DOUBLE_EQ(CellAsDouble(*study, tags::etude::EEnergyElectricityR), 1000);
    for (TXmlTag tag : {tags::etude::EEnergyElectricityN, tags::etude::EEnergyElectricityNCorrected,
                        tags::etude::TotalNetElectricSaving})
        EXPECT_DOUBLE_EQ(CellAsDouble(*study, tag), 750) << tag.Name();
}
