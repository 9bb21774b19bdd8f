// The study's repair pass over the fixture document: bounds by project kind and flavour, defaults taken
// before their source is repaired, the sums after the measure totals, the schedule upgrade by absence,
// the weather station copied to the companion study, and a pass stopped by a missing list.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "BuildingServicesTestSupport.h"
#include "Plat.Exceptions.h"
#include "SystemsTestSupport.h"
#include "XJ.EE.XML.Building.Defaults.h"
#include "XJ.EE.XML.Building.Repair.h"

namespace {

class StudyRepairTest : public TBuildingServicesTest {
protected:
    // Each helper re-fetches the study from the reference item, so after Reload() the helpers see
    // the freshly loaded document and not the earlier one.
    IXMLEtudeContainerPtr Study() { return ref->Get_Etude(); }
    IXMLElementCoquillePtr Cell(const char* Tag)
    {
        return plat::IntfCast<IXMLElementCoquille>(Study()->ChildNode(Tag));
    }
    // Integer cells keep their number as the "Value" text.
    static bool IsInteger(const char* Tag)
    {
        return std::string(Tag) == "ExitLightType" || std::string(Tag) == "RegulationChaudiereAjustementTempExt";
    }
    // Integer cells are written as the text of the truncated number (2048 + 4 becomes "2052").
    // Every other cell goes through Set_ValueDoubleNoMod.
    void Put(const char* Tag, double Number)
    {
        if (IsInteger(Tag))
            Cell(Tag)->Set_Value(std::to_string(static_cast<int>(Number)));
        else
            Cell(Tag)->Set_ValueDoubleNoMod(Number);
    }
    // Clears the text child the cell is read from: "Value" for the two integer cells and
    // "ValueDouble" for the rest. This is how a row makes its cell absent before the pass.
    void Empty(const char* Tag) { Cell(Tag)->ChildNode(IsInteger(Tag) ? "Value" : "ValueDouble")->SetText(""); }
    // Only the "ValueDouble" text is checked, so this works only for the non-integer cells.
    bool IsEmpty(const char* Tag) { return Cell(Tag)->ChildNode("ValueDouble")->Text().empty(); }
    double Number(const char* Tag)
    {
        // An integer cell that is still empty reads as -99. No row expects that, so a cell the
        // pass leaves empty fails the comparison.
        return IsInteger(Tag) ? Cell(Tag)->ValueAsInteger(-99) : Cell(Tag)->Get_ValueDouble();
    }
    void SetNew(bool New) { Study()->Get_New()->Set_ValueBoolean(New); }
    // The default flavour is flKAL. Rows that test TORVA behaviour pass flTORVA explicitly.
    void Run(TXJFlavour Flavour = flKAL) { RepairStudy(*Study(), Flavour); }
    // The fixture document afresh, for one row of a table.
    void Reload()
    {
        // Each row must start from the same fixture, because the pass rewrites many cells. Without
        // this, a value repaired in one row would become the "before" of the next.
        doc.LoadFromBytes(Fixture());
        root = GetVocationRoot(doc, plat::XmlClass<TXMLVocationContainer>());
        // Item 0 is the reference building and item 1 is its companion. The weather test depends
        // on this order.
        ref = root->Get_VocationItem()->Get_Item(0);
        prop = root->Get_VocationItem()->Get_Item(1);
    }
};

// A cell set before the pass (empty when Before is NaN) and the number it holds after.
struct BoundCase {
    // The name of the study cell the row sets before the pass and reads after it.
    const char* Tag;
    // The project kind. Several cells take a different default or result depending on it, such as
    // ExtLightingPct and ExitLightType.
    bool New;
    TXJFlavour Flavour;
    double Before;
    double After;
};

// NaN marks "leave the cell empty" because no real Before value can equal it. Rows test it with
// std::isnan, never with ==.
const double Nothing = std::nan("");

}   // namespace

TEST_F(StudyRepairTest, BoundsAndDefaultsByProjectKindAndFlavour)
{
    // Read the rows in pairs. ExtLightingPct is forced to 100 in a new project whatever it held,
    // while an existing project gets 0 when empty and is capped at 100. ExitLightType ends at 1 or
    // 2 (existing empty or 0 gives 1, new 3 gives 2). The KAL insulations rise to 15 and 12 and
    // are capped at 70. RegulationChaudiereAjustementTempExt rises to 2048 but keeps 2052. The
    // history cells take 0 and 40909 only when empty.
    const BoundCase cases[] = {
        {"ExtLightingPct", true, flKAL, 40, 100},
        {"ExtLightingPct", true, flKAL, Nothing, 100},
        {"ExtLightingPct", false, flKAL, Nothing, 0},
        {"ExtLightingPct", false, flKAL, 140, 100},
        {"ExitLightType", true, flKAL, Nothing, 2},
        {"ExitLightType", false, flKAL, Nothing, 1},
        {"ExitLightType", false, flKAL, 0, 1},
        {"ExitLightType", true, flKAL, 3, 2},
        {"RoofsIsolation", false, flKAL, 10, 15},
        {"RoofsIsolation", false, flKAL, Nothing, 15},
        {"WallsIsolation", false, flKAL, 5, 12},
        {"WallsIsolation", false, flKAL, 80, 70},
        {"RoofsIsolation", false, flTORVA, 80, 70},
        {"WallsIsolation", true, flTORVA, 2, 5},
        {"RegulationChaudiereAjustementTempExt", false, flKAL, Nothing, 2048},
        {"RegulationChaudiereAjustementTempExt", false, flKAL, 100, 2048},
        {"RegulationChaudiereAjustementTempExt", false, flKAL, 2048 + 4, 2052},
        {"EnergyHistoryElectricity", false, flKAL, Nothing, 0},
        {"EnergyHistoryElectricity", false, flKAL, 1234, 1234},
        {"EnergyHistoryElectricityFrom", false, flKAL, Nothing, 40909},
        {"EnergyHistoryElectricityFrom", false, flKAL, 41000, 41000},
        {"ExtLightingRegulationCentralizedPct", false, flKAL, Nothing, 75},
        {"DHWConsumption", false, flKAL, 4000, 3171.1},
        {"WindowUN", false, flKAL, 2, 1.05},
        {"CoolingTowerHeight", false, flKAL, -3, 0},
    };
    // Every row reloads, sets the project kind, then sets or empties its one cell. A row's result
    // therefore depends only on that row.
    for (const BoundCase& c : cases) {
        Reload();
        SetNew(c.New);
        if (std::isnan(c.Before))
            Empty(c.Tag);
        else
            Put(c.Tag, c.Before);
        Run(c.Flavour);
        // The streamed tag, kind and flavour name the failing row, because a failure inside the
        // loop carries no row number.
        EXPECT_DOUBLE_EQ(Number(c.Tag), c.After) << c.Tag << " new=" << c.New << " flavour=" << int(c.Flavour);
    }
}

TEST_F(StudyRepairTest, TorvaRecordsTheNumberBeforeTheClampAsDefault)
{
    // Under TORVA the cap still applies (80 becomes 70), but the number as found is kept as the
    // cell's default, so 80 is not lost.
    SetNew(false);
    Put("RoofsIsolation", 80);
    Run(flTORVA);
    auto roofs = Cell("RoofsIsolation");
    EXPECT_DOUBLE_EQ(roofs->Get_ValueDouble(), 70);
    ASSERT_TRUE(roofs->HasDefaultValueDouble());
    EXPECT_DOUBLE_EQ(roofs->Get_DefaultValueDouble(), 80);
}

TEST_F(StudyRepairTest, WithoutAModelTheDerivedDefaultsStayAbsent)
{
    // No variable library: the electric water heater gets no efficiency at -100 %, and an empty TORVA
    // insulation stays empty rather than taking the model's missing value.
    Put("DHWEnergy", 1001);
    // With no model loaded, the efficiency default for energy 1001 and the TORVA insulation
    // default have no source.
    Empty("DHWEfficiency");
    Empty("RoofsIsolation");
    Run(flTORVA);
    EXPECT_TRUE(IsEmpty("DHWEfficiency"));
    // The cell must not only stay empty but also carry no default, so the pass recorded nothing
    // for it.
    EXPECT_FALSE(Cell("DHWEfficiency")->HasDefaultValueDouble());
    EXPECT_TRUE(IsEmpty("RoofsIsolation"));
}

TEST_F(StudyRepairTest, HotWaterEfficiencyByEnergy)
{
    // Loads a model so the efficiency rules have a library to draw from. The line itself is not
    // read by the assertions.
    UseModel({"[== V.BUILDING ==]", "EFF_DEFO=0|1|1|1.25|0|3"});
    struct Case {
        int Energy;
        double Before, After;
    };
    // The four cases run on one document without reloading. Each sets both cells, so nothing
    // carries over: 1001 moves 60 up to 100, 1002 raises 45 to 50 but keeps 90, and 1004 caps 120
    // at 100.
    for (Case c : {Case{1001, 60, 100}, Case{1002, 45, 50}, Case{1002, 90, 90}, Case{1004, 120, 100}}) {
        Put("DHWEnergy", c.Energy);
        Put("DHWEfficiency", c.Before);
        Run();
        EXPECT_DOUBLE_EQ(Number("DHWEfficiency"), c.After) << c.Energy << " " << c.Before;
    }
}

TEST_F(StudyRepairTest, WindowCarsDefaultComesFromTheShadingCoefficientBeforeItIsRepaired)
{
    struct Case {
        double SC, Cars, SCAfter;
    };
    // The CARS default is SC divided by 1.15, taken from the shading coefficient as found, before
    // it is clamped to 0.2 to 0.9. For 0.46, 0.46 / 1.15 = 0.4. For 0.1 the result is 0.087 even
    // though SC itself is then raised to 0.2. For 1.5 the ratio 1.30 is capped at 0.85.
    for (Case c : {Case{1.5, 0.85, 0.9}, Case{0.46, 0.4, 0.46}, Case{0.1, 0.1 / 1.15, 0.2}}) {
        Put("WindowSCN", c.SC);
        Empty("WindowCARSN");
        Run();
        // EXPECT_NEAR is used because 0.1 / 1.15 is not exactly representable, so a near
        // comparison avoids a false failure.
        EXPECT_NEAR(Number("WindowCARSN"), c.Cars, 1e-9) << c.SC;
        EXPECT_DOUBLE_EQ(Number("WindowSCN"), c.SCAfter) << c.SC;
    }
}

TEST_F(StudyRepairTest, ProvinceOnlyWhenEmpty)
{
    // An empty province takes the fixture's default "Ostral". The second run shows a filled one is
    // never overwritten.
    Cell("ProjectProvince")->Set_Value("");
    Run();
    EXPECT_EQ(Cell("ProjectProvince")->Get_Value(), "Ostral");
    Cell("ProjectProvince")->Set_Value("Ontario");
    Run();
    EXPECT_EQ(Cell("ProjectProvince")->Get_Value(), "Ontario");
}

TEST_F(StudyRepairTest, NetEnergiesFollowTheMeasureTotals)
{
    // Electricity uses an empty generated saving and propane uses 4, so both the empty case and
    // the additive case of the generated term are covered.
    Put("EEnergyElectricityX", 250);
    Put("EEnergyPropaneX", 10);
    Empty("GeneratedNetElectricSaving");
    Put("GeneratedNetPropaneSaving", 4);
    Run();
    // The R value is read after the run because the measure totals recompute it. Each net figure
    // is that R minus the X entered: R - 250, and for propane R - 10 + 4.
    const double r = Number("EEnergyElectricityR");   // as the measure totals left it
    EXPECT_DOUBLE_EQ(Number("EEnergyElectricityN"), r - 250);
    EXPECT_DOUBLE_EQ(Number("EEnergyElectricityNCorrected"), r - 250);
    EXPECT_DOUBLE_EQ(Number("TotalNetElectricSaving"), r - 250);
    EXPECT_DOUBLE_EQ(Number("TotalNetPropaneSaving"), Number("EEnergyPropaneR") - 10 + 4);
    // The measure totals rewrite the measure costs; the total follows whatever they left.
    Put("EEMesureTotalCosts", 999);
    Put("AidekWh", 5);
    Put("AidekWhAutre", 7);
    Run();
    EXPECT_DOUBLE_EQ(Number("EEMesureTotalCosts"),
                     Number("EEMesureEquipmentCosts") + Number("EEMesureInstallationCosts") +
                         Number("EEMesureOtherCosts"));
    // 5 + 7 = 12: the total is the plain sum of the two aid cells.
    EXPECT_DOUBLE_EQ(Number("AidekWhTotal"), 12);
}

TEST_F(StudyRepairTest, HotWaterScheduleUpgradeRunsOnlyWhenTheCellIsAbsent)
{
    // The upgrade is driven by DHWSchedule being absent, so the fixture must start without it.
    ASSERT_FALSE(Study()->HasChild("DHWSchedule"));
    // The index is read as a base-36 number: "0A" gives 0 x 36 + 10 = 10. The same number is
    // stored as the default.
    Cell("DHWScheduleIdx")->Set_Value("0A");
    Run();
    ASSERT_TRUE(Study()->HasChild("DHWSchedule"));
    EXPECT_DOUBLE_EQ(Number("DHWSchedule"), 10);
    EXPECT_DOUBLE_EQ(Cell("DHWSchedule")->Get_DefaultValueDouble(), 10);
    // Once DHWSchedule exists, a new index is ignored: "1Z" would give 71 but the cell keeps 10.
    Cell("DHWScheduleIdx")->Set_Value("1Z");
    Run();
    EXPECT_DOUBLE_EQ(Number("DHWSchedule"), 10);

    Study()->RemoveChildNamed("DHWSchedule");
    Run();
    // After the cell is removed, "1Z" is read: 1 x 36 + 35 = 71.
    EXPECT_DOUBLE_EQ(Number("DHWSchedule"), 71);

    Study()->RemoveChildNamed("DHWSchedule");
    Cell("DHWScheduleIdx")->Set_Value("?");
    // "?" is not a base-36 digit, and the pass throws instead of storing a value. The test checks
    // the French message text.
    try {
        Run();
        FAIL() << "a bad base-36 character must stop the pass";
    } catch (const plat::Exception& e) {
        EXPECT_NE(std::string(e.what()).find("Caractère invalide pour nombre en base 36"), std::string::npos);
    }
}

TEST_F(StudyRepairTest, ChoiceCellsNoneAndUnknownIds)
{
    Put("AdmSimToolUsed", -1);
    Cell("AdmSimToolUsed")->Set_Value("(aucun)");
    Put("AdmProjectPhase", -1);
    Put("BasementWallIsolation", 1234);
    Run();
    EXPECT_DOUBLE_EQ(Number("AdmSimToolUsed"), -1);
    EXPECT_EQ(Cell("AdmSimToolUsed")->Get_Value(), "(aucun)");
    EXPECT_DOUBLE_EQ(Number("AdmProjectPhase"), 1);
    EXPECT_EQ(Cell("AdmProjectPhase")->Get_Value(), "Conception");
    EXPECT_DOUBLE_EQ(Number("BasementWallIsolation"), 1570);
}

TEST_F(StudyRepairTest, ExistingReferenceBuildingGivesItsWeatherToTheCompanion)
{
    // Only an existing reference building passes its weather station on, so the fixture's item 0
    // must not be the proposed one.
    ASSERT_FALSE(ref->IsProposed());
    struct Case {
        bool New;
        double Expected;
    };
    // Without a reload, each case resets both stations. An existing project copies 3 to the
    // companion, while a new one leaves the companion's 1.
    for (Case c : {Case{false, 3}, Case{true, 1}}) {
        SetNew(c.New);
        Put("WeatherData", 3);
        prop->Get_Etude()->Get_WeatherData()->Set_ValueDoubleNoMod(1);
        Run();
        EXPECT_DOUBLE_EQ(prop->Get_Etude()->Get_WeatherData()->Get_ValueDouble(), c.Expected) << c.New;
    }
}

TEST_F(StudyRepairTest, AMissingListStopsThePassAfterTheRowsBefore)
{
    auto& lists = host.Lists;
    // Removing ZonesRoofType makes the list lookup fail partway through the pass. This reveals
    // which steps run before that lookup and which run after it.
    lists.erase(std::remove_if(lists.begin(), lists.end(), [](const auto& l) { return l->Name() == "ZonesRoofType"; }),
                lists.end());
    SetNew(true);
    Put("ExtLightingPct", 40);
    Cell("ProjectProvince")->Set_Value("");
    try {
        Run();
        FAIL() << "a missing list must stop the pass";
    } catch (const plat::Exception& e) {
        EXPECT_EQ(std::string(e.what()), "Liste ZonesRoofType non existante");
    }
    // ExtLightingPct was forced to 100, so its step ran before the failing lookup. The province
    // staying empty shows its default step comes after it.
    EXPECT_DOUBLE_EQ(Number("ExtLightingPct"), 100);   // before the roof type
    EXPECT_EQ(Cell("ProjectProvince")->Get_Value(), "");   // after it
}

TEST_F(StudyRepairTest, TheStudysRepairRunsThePass)
{
    SetNew(false);
    Put("ExitLightType", 7);
    // Repair() on the study reaches the same pass: an existing project's 7 ends at 2, as in the
    // table.
    Study()->Repair();
    EXPECT_DOUBLE_EQ(Number("ExitLightType"), 2);
}

// ---- One HVAC system --------------------------------------------------------------------------------------

namespace {

class SystemRepairTest : public TSystemsTest {
protected:
    // Both the cell helpers and Run work on the system with id "s-1" in the reference building.
    IXMLCVCPtr System() { return ref->Get_CVC()->Get_Data()->FindSystemById("s-1"); }
    IXMLElementCoquillePtr Cell(const char* Tag)
    {
        return plat::IntfCast<IXMLElementCoquille>(System()->ChildNode(Tag));
    }
    // Written under the cells' rules, as an older document holds it.
    void Raw(const char* Tag, const std::string& Number) { Cell(Tag)->ChildNode("ValueDouble")->SetText(Number); }
    double Number(const char* Tag) { return Cell(Tag)->Get_ValueDouble(); }
    void Run() { RepairSystem(*System()); }
};

// A cell set before the pass (empty: ""), with the energies it depends on, and the number after.
struct SystemCase {
    const char* Tag;
    const char* Before;
    // Energies are the raw ids for preheating, heating and humidifier. They are written before the
    // tested cell because its bounds depend on their repaired values.
    int Preheating, Heating, Humidifier;
    double After;
};

}   // namespace

TEST_F(SystemRepairTest, BoundsByTheRepairedEnergies)
{
    // Rows are not reloaded, and each rewrites the three energies and its own cell. Heating 1034
    // bounds efficiency to 1 to 10 (12 gives 10, 0.5 gives 1). Heating 1031 raises 40 to 50.
    // Preheating efficiency is raised to 50 only when preheating energy is 1031. Humidifier
    // efficiency is raised only for 1092.
    const SystemCase cases[] = {
        {"CVCCentralPreheatingSetpoint", "60", 0, 1031, 0, 55},
        {"CVCCentralPreheatingSetpoint", "", 0, 1031, 0, 32},
        {"CVCCentralPreheatingSetpoint", "40", 0, 1031, 0, 40},
        {"CVCCentralHeatingEfficiency", "12", 0, 1034, 0, 10},
        {"CVCCentralHeatingEfficiency", "0.5", 0, 1034, 0, 1},
        {"CVCCentralHeatingEfficiency", "40", 0, 1031, 0, 50},
        {"CVCCentralPreheatingEfficiency", "20", 0, 1031, 0, 20},
        {"CVCCentralPreheatingEfficiency", "20", 1031, 1031, 0, 50},
        {"CVCCentralAirHumidifierEfficiency", "20", 0, 1031, 1091, 20},
        {"CVCCentralAirHumidifierEfficiency", "20", 0, 1031, 1092, 50},
        {"CVCCentralAirFlowRate", "12000000", 0, 1031, 0, 9999999},
        {"CVCCentralCoolingEfficiency", "2", 0, 1031, 0, 4},
        {"CVCCentralHeatingIntakeTemperature", "", 0, 1031, 0, 110},
        {"CVCCentralAirMinimumRelativeHumidity", "90", 0, 1031, 0, 80},
    };
    for (const SystemCase& c : cases) {
        // SCOPED_TRACE attaches tag and Before to any failure inside the loop body.
        SCOPED_TRACE(std::string(c.Tag) + " " + c.Before);
        Raw("CVCCentralPreheatingEnergy", std::to_string(c.Preheating));
        Raw("CVCCentralHeatingEnergy", std::to_string(c.Heating));
        Raw("CVCCentralAirHumidifierEnergy", std::to_string(c.Humidifier));
        Raw(c.Tag, c.Before);
        Run();
        EXPECT_DOUBLE_EQ(Number(c.Tag), c.After);
    }
}

TEST_F(SystemRepairTest, ElectricHeatingIsHeldAtTheModelDefault)
{
    UseModel({"[== V.BUILDING ==]", "EFF_DEFO=0|1|1|1.25|0|3"});
    Raw("CVCCentralHeatingEnergy", "1030");
    Raw("CVCCentralHeatingEfficiency", "95");
    // The expected value is taken from the same default function the pass uses. The asserts that
    // it is non-negative and not 95 make sure the run visibly moves the cell.
    const double d2 = GetDefaultHeatingEfficiency(System());
    ASSERT_GE(d2, 0);
    ASSERT_NE(d2, 95);
    Run();
    EXPECT_DOUBLE_EQ(Number("CVCCentralHeatingEfficiency"), d2);
}

TEST_F(SystemRepairTest, NaturalGasAndPropaneAreNotLeftMixed)
{
    struct Case {
        int Heating, Preheating;
        bool PreheatingOn;
        int Humidifier, HumidifierAfter;
        const char* Text;
    };
    // In the first case, heating 1031 with preheating off turns humidifier 1093 into 1092, "Gaz
    // naturel". In the second, heating 1030 with preheating 1032 on turns 1092 into 1093,
    // "Propane". Both the id and its display text are rewritten.
    for (Case c : {Case{1031, 0, false, 1093, 1092, "Gaz naturel"}, Case{1030, 1032, true, 1092, 1093, "Propane"}}) {
        SCOPED_TRACE(c.Heating);
        Raw("CVCCentralHeatingEnergy", std::to_string(c.Heating));
        Raw("CVCCentralPreheatingEnergy", std::to_string(c.Preheating));
        Cell("CVCCentralPreheatingEnabled")->Set_ValueBoolean(c.PreheatingOn);
        Raw("CVCCentralAirHumidifierEnergy", std::to_string(c.Humidifier));
        Run();
        EXPECT_EQ(Cell("CVCCentralAirHumidifierEnergy")->ValueAsInteger(0), c.HumidifierAfter);
        EXPECT_EQ(Cell("CVCCentralAirHumidifierEnergy")->Get_Value(), c.Text);
    }
}

TEST_F(SystemRepairTest, ZoneCountersAreRecountedFromTheDocument)
{
    auto s = System();
    // Deliberately wrong counts. After the pass they must equal the counts derived from the zones
    // that name the system.
    s->Set_IsAssigned(5);
    s->Set_IsIndirectAssigned(3);
    Run();
    EXPECT_EQ(s->Get_IsAssigned(), s->GetDirectZoneCount());
    EXPECT_NE(s->Get_IsAssigned(), 5);
    EXPECT_EQ(s->Get_IsIndirectAssigned(), s->GetIndirectZoneCount());
}

TEST_F(SystemRepairTest, AMissingListStopsThePass)
{
    auto& lists = host.Lists;
    lists.erase(std::remove_if(lists.begin(), lists.end(),
                               [](const auto& l) { return plat::SameText(l->Name(), "CVCCentralHeatingEnergy"); }),
                lists.end());
    // Both cells are out of range. Only the setpoint is repaired to 55, while the flow keeps
    // 12000000, so the flow cap comes after the failing heating-energy lookup.
    Raw("CVCCentralPreheatingSetpoint", "60");
    Raw("CVCCentralAirFlowRate", "12000000");
    try {
        Run();
        FAIL() << "a missing list must stop the pass";
    } catch (const plat::Exception& e) {
        EXPECT_EQ(std::string(e.what()), "Liste CVCCentralHeatingEnergy non existante");
    }
    EXPECT_DOUBLE_EQ(Number("CVCCentralPreheatingSetpoint"), 55);
    EXPECT_DOUBLE_EQ(Number("CVCCentralAirFlowRate"), 12000000);
}

TEST_F(SystemRepairTest, TheListRepairsEverySystemAndATypeRepairedElsewhereLetsItsZonesGo)
{
    auto systems = ref->Get_CVC()->Get_Data();
    auto other = systems->FindSystemById("s-2");
    auto zone = ref->Get_Zones()->Get_ZoneCategoryData()->FindZoneById("z-bureau");
    ASSERT_EQ(zone->Get_CVC(), "s-1");
    // An id that is not an item of the list. The system type is reset to the list default, and the
    // zone served by s-1 is detached (CVC ""), leaving s-1 no direct zones.
    Raw("SystemType", "9999");   // not an item: repaired to the list's default
    Raw("CVCCentralPreheatingSetpoint", "60");
    // s-2 gets an out-of-range setpoint too. Its repair to 55 shows RepairSystems visits every
    // system, not only s-1.
    other->Get_CVCCentralPreheatingSetpoint()->ChildNode("ValueDouble")->SetText("70");
    systems->RepairSystems();
    EXPECT_DOUBLE_EQ(Number("CVCCentralPreheatingSetpoint"), 55);
    EXPECT_DOUBLE_EQ(other->Get_CVCCentralPreheatingSetpoint()->Get_ValueDouble(), 55);
    EXPECT_NE(Cell("SystemType")->ValueAsInteger(0), 9999);
    EXPECT_EQ(zone->Get_CVC(), "");
    EXPECT_EQ(System()->GetDirectZoneCount(), 0);

    // A system whose type is an item keeps its zones through the same pass.
    const std::string served = other->Get_Id();
    // A second pass with s-2 still of a valid type must keep both its zone count and its id.
    int before = other->GetDirectZoneCount();
    ASSERT_GT(before, 0);
    systems->RepairSystems();
    EXPECT_EQ(other->GetDirectZoneCount(), before);
    EXPECT_EQ(other->Get_Id(), served);
}

TEST_F(SystemRepairTest, TheSystemsRepairRunsThePass)
{
    // Repair() on the system reaches the same pass: heating 1034 caps efficiency 12 at 10.
    Raw("CVCCentralHeatingEnergy", "1034");
    Raw("CVCCentralHeatingEfficiency", "12");
    System()->Repair();
    EXPECT_DOUBLE_EQ(Number("CVCCentralHeatingEfficiency"), 10);
}

// ---- Zone geometry and cooking ----------------------------------------------------------------------------

namespace {

class ZoneConversionTest : public TSystemsTest {
protected:
    IXMLZonePtr Zone() { return ref->Get_Zones()->Get_ZoneCategoryData()->FindZoneById("z-bureau"); }
    IXMLElementCoquillePtr Cell(const char* Tag) { return plat::IntfCast<IXMLElementCoquille>(Zone()->ChildNode(Tag)); }
    double Number(const char* Tag) { return Cell(Tag)->Get_ValueDouble(); }
};

const double Btu = 3412.14163312794;

}   // namespace

TEST_F(ZoneConversionTest, SimplifiedGeometryOfASquareFootprint)
{
    // With a square footprint the four faces are equal, so every wall gets 316 and every window
    // 126. The area and roof area are stored as given.
    SetSimplifiedGeometry(*Zone(), 40, false, 1000, 300, 0);
    for (const char* wall : {"ZonesWallAreaN", "ZonesWallAreaS", "ZonesWallAreaE", "ZonesWallAreW"})
        EXPECT_DOUBLE_EQ(Number(wall), 316) << wall;
    for (const char* window : {"ZonesWindowAreaN", "ZonesWindowAreaS", "ZonesWindowAreaE", "ZonesWindowAreaW"})
        EXPECT_DOUBLE_EQ(Number(window), 126) << window;
    EXPECT_DOUBLE_EQ(Number("ZonesArea"), 1000);
    EXPECT_DOUBLE_EQ(Number("ZonesRoofArea"), 300);
    EXPECT_TRUE(Cell("ZonesSoilContactNone")->ValueAsBoolean(false));
    EXPECT_FALSE(Cell("ZonesSoilContactSlab")->ValueAsBoolean(true));
    // Only the last argument changes. Nonzero (50) switches ground contact from None to Slab, and
    // zero gives None.
    SetSimplifiedGeometry(*Zone(), 40, false, 1000, 300, 50);
    EXPECT_FALSE(Cell("ZonesSoilContactNone")->ValueAsBoolean(true));
    EXPECT_TRUE(Cell("ZonesSoilContactSlab")->ValueAsBoolean(false));
}

TEST_F(ZoneConversionTest, CookingJoinsTheProcessLoad)
{
    struct Case {
        double Electric, Gas, Propane, ProcessBefore;
        int EnergyBefore;
        double ProcessAfter;
        int EnergyAfter;
    };
    // Electric power is multiplied by Btu while gas and propane are added as they are: 1 + 2 + 3
    // (in Btu) gives 6 x Btu. The energy becomes that of the largest source, and a tie keeps the
    // earlier one. An existing process load counts as a source, so 1 x Btu of electricity loses to
    // 5 x Btu already there under energy 2.
    const Case cases[] = {
        {10, 0, 0, 0, 1, 10 * Btu, 1},
        {5, 5 * Btu, 0, 0, 1, 10 * Btu, 1},   // equal powers: the earlier source
        {1, 2 * Btu, 3 * Btu, 0, 1, 6 * Btu, 3},
        {1, 0, 0, 5 * Btu, 2, 6 * Btu, 2},   // outweighed by the process load there: its source stays
        {0, 0, 0, 5 * Btu, 2, 5 * Btu, 2},   // no cooking: the load is kept
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.Electric) + " " + std::to_string(c.ProcessBefore));
        Cell("ZonesCookingElectricPower")->Set_ValueDouble(c.Electric);
        Cell("ZonesCookingNaturalGasPower")->Set_ValueDouble(c.Gas);
        Cell("ZonesCookingPropanePower")->Set_ValueDouble(c.Propane);
        Cell("ZonesProcessPower")->Set_ValueDouble(c.ProcessBefore);
        Cell("ZonesProcessEnergy")->Set_ValueDouble(c.EnergyBefore);
        Cell("ZonesProcessHeatGainSens")->Set_ValueDouble(7);
        ConvertCookingToProcess(*Zone());
        EXPECT_NEAR(Number("ZonesProcessPower"), c.ProcessAfter, 1e-6);
        EXPECT_EQ(Cell("ZonesProcessEnergy")->ValueAsInteger(0), c.EnergyAfter);
        // The sensible heat gain becomes 22 only when some cooking power was moved over; otherwise
        // the preset 7 stays.
        EXPECT_DOUBLE_EQ(Number("ZonesProcessHeatGainSens"), c.Electric + c.Gas + c.Propane > 0 ? 22 : 7);
        for (const char* t : {"ZonesCookingElectricPower", "ZonesCookingNaturalGasPower", "ZonesCookingPropanePower"})
            EXPECT_DOUBLE_EQ(Number(t), 0) << t;
        EXPECT_EQ(Cell("ZonesCookingExhaustDevicesType1")->Get_Value(), "1");
    }
}

// ---- One zone ---------------------------------------------------------------------------------------------

namespace {

class ZoneRepairTest : public TSystemsTest {
protected:
    IXMLZonePtr Zone() { return ref->Get_Zones()->Get_ZoneCategoryData()->FindZoneById("z-bureau"); }
    IXMLZoneContainerPtr Category() { return Zone()->GetZoneCategory(); }
    IXMLElementCoquillePtr Cell(const char* Tag) { return plat::IntfCast<IXMLElementCoquille>(Zone()->ChildNode(Tag)); }
    void Raw(const char* Tag, const std::string& Number) { Cell(Tag)->ChildNode("ValueDouble")->SetText(Number); }
    double Number(const char* Tag) { return Cell(Tag)->Get_ValueDouble(); }
    bool Flag(const char* Tag) { return Cell(Tag)->ValueAsBoolean(false); }
    void Run(TXJFlavour Flavour = flKAL) { RepairZone(*Zone(), Flavour); }
};

}   // namespace

TEST_F(ZoneRepairTest, BoundsAndDefaults)
{
    struct Case {
        const char* Tag;
        const char* Before;
        double After;
    };
    // Area below zero rises to 0 and wall and window areas are capped. Empty infiltration gets
    // 0.049, and empty T12 share and lighting-controls fraction get 100. Both replacement
    // fractions end at 0 from 50 and 20.
    const Case cases[] = {
        {"ZonesArea", "-5", 0},
        {"ZonesWallAreaN", "300000", 240000},
        {"ZonesWallInfiltration", "", 0.049},
        {"ZonesWindowUN", "2", 1.05},
        {"ZonesWindowAreaW", "130000", 120000},
        {"ZonesReplacementT8ByT5", "50", 0},
        {"ZonesReplacementIncandescentByHalogenPARIR", "20", 0},
        {"ZonesPresentT12Repartition", "", 100},
        {"ZonesLightingCtrlsFraction", "", 100},
        {"ZonesBasementFloorArea", "600000", 500000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.Tag) + " " + c.Before);
        Raw(c.Tag, c.Before);
        Run();
        EXPECT_DOUBLE_EQ(Number(c.Tag), c.After);
    }
}

TEST_F(ZoneRepairTest, WindowCarsDefaultComesFromTheShadingCoefficient)
{
    // Same rule as the study: CARS defaults to SC / 1.15, so 0.46 gives 0.4.
    Raw("ZonesWindowSCN", "0.46");
    Raw("ZonesWindowCARSN", "");
    Run();
    EXPECT_NEAR(Number("ZonesWindowCARSN"), 0.4, 1e-12);
    EXPECT_DOUBLE_EQ(Number("ZonesWindowSCN"), 0.46);   // the shading coefficient itself is left alone
}

TEST_F(ZoneRepairTest, GroundContactFlagsAreExclusive)
{
    struct Case {
        bool Basement, Slab, None;
        bool BasementAfter, SlabAfter, NoneAfter;
    };
    // One flag is kept, with Basement winning over Slab and Slab over None. When all three are
    // false, None is set.
    for (Case c : {Case{true, true, true, true, false, false}, Case{false, true, true, false, true, false},
                   Case{false, false, false, false, false, true}}) {
        SCOPED_TRACE(std::to_string(c.Basement) + std::to_string(c.Slab) + std::to_string(c.None));
        Cell("ZonesSoilContactBasement")->Set_ValueBoolean(c.Basement);
        Cell("ZonesSoilContactSlab")->Set_ValueBoolean(c.Slab);
        Cell("ZonesSoilContactNone")->Set_ValueBoolean(c.None);
        Run();
        EXPECT_EQ(Flag("ZonesSoilContactBasement"), c.BasementAfter);
        EXPECT_EQ(Flag("ZonesSoilContactSlab"), c.SlabAfter);
        EXPECT_EQ(Flag("ZonesSoilContactNone"), c.NoneAfter);
    }
}

TEST_F(ZoneRepairTest, CookingByTheCategoryAndAtLeastOneExhaustType)
{
    for (const char* t :
         {"ZonesCookingExhaustDevicesType1", "ZonesCookingExhaustDevicesType2", "ZonesCookingExhaustDevicesType3"})
        Cell(t)->Set_ValueBoolean(false);
    // With no exhaust type set, type 1 is switched on, and electric power 400 is capped at 300.
    Raw("ZonesCookingElectricPower", "400");
    Run();
    EXPECT_TRUE(Flag("ZonesCookingExhaustDevicesType1"));
    EXPECT_DOUBLE_EQ(Number("ZonesCookingElectricPower"), 300);

    // A category with NOCOOKING zeroes every cooking power and induction, and resets the exhaust
    // types to type 1 alone.
    Category()->Set_NOCOOKING(true);
    Raw("ZonesCookingElectricPower", "50");
    Raw("ZonesCookingNaturalGasPower", "1000");
    Cell("ZonesCookingElectricInduction")->Set_ValueBoolean(true);
    Cell("ZonesCookingExhaustDevicesType1")->Set_ValueBoolean(false);
    Cell("ZonesCookingExhaustDevicesType2")->Set_ValueBoolean(true);
    Run();
    EXPECT_DOUBLE_EQ(Number("ZonesCookingElectricPower"), 0);
    EXPECT_DOUBLE_EQ(Number("ZonesCookingNaturalGasPower"), 0);
    EXPECT_FALSE(Flag("ZonesCookingElectricInduction"));
    EXPECT_TRUE(Flag("ZonesCookingExhaustDevicesType1"));
    EXPECT_FALSE(Flag("ZonesCookingExhaustDevicesType2"));
}

TEST_F(ZoneRepairTest, ExhaustAndPoolByTheCategory)
{
    // The flow cap is 500000. Pool area is zeroed outside a pool category.
    Raw("ZonesEshaustDevicesFlow", "700000");
    Raw("ZonesPoolArea", "200000");
    Run();
    EXPECT_DOUBLE_EQ(Number("ZonesEshaustDevicesFlow"), 500000);
    EXPECT_DOUBLE_EQ(Number("ZonesPoolArea"), 0);   // not a pool category

    // NOEXHAUST zeroes the exhaust flow, and POOL lets the pool area stand, capped at 100000. The
    // terminal heating type then reads 0.
    Category()->Set_NOEXHAUST(true);
    Category()->Set_POOL(true);
    Raw("ZonesPoolArea", "200000");
    Run();
    EXPECT_DOUBLE_EQ(Number("ZonesEshaustDevicesFlow"), 0);
    EXPECT_DOUBLE_EQ(Number("ZonesPoolArea"), 100000);
    EXPECT_EQ(Cell("ZonesCVCTerminalHeatingType")->ValueAsInteger(0), 0);
}

TEST_F(ZoneRepairTest, AZoneOfASystemThatIsGoneIsDetached)
{
    // A zone naming an existing system keeps it. A zone naming an id with no system is detached to
    // "".
    Run();
    EXPECT_EQ(Zone()->Get_CVC(), "s-1");   // its system exists
    Zone()->Set_CVC("gone");
    Run();
    EXPECT_EQ(Zone()->Get_CVC(), "");
}

TEST_F(ZoneRepairTest, TorvaSchedulesAreMadeOnceFromTheIndex)
{
    Zone()->RemoveChildNamed("ZonesScheduleLighting");
    Cell("ZonesScheduleOccupation")->Set_ValueDouble(5);
    Cell("ZonesScheduleIdx")->Set_Value("1Z");
    // Under flKAL the absent lighting schedule is not created. Only TORVA makes schedules from the
    // index.
    Run(flKAL);
    EXPECT_FALSE(Zone()->HasChild("ZonesScheduleLighting"));   // other flavours leave older documents alone
    Run(flTORVA);
    // "1Z" gives 1 x 36 + 35 = 71, stored both as value and default. The occupation schedule was
    // present, so its 5 is kept.
    EXPECT_DOUBLE_EQ(Number("ZonesScheduleLighting"), 71);
    EXPECT_DOUBLE_EQ(Cell("ZonesScheduleLighting")->Get_DefaultValueDouble(), 71);
    EXPECT_DOUBLE_EQ(Number("ZonesScheduleOccupation"), 5);   // present: not redone

    Zone()->RemoveChildNamed("ZonesScheduleNewAir");
    // "$" is not a base-36 digit, and making the absent fresh-air schedule throws.
    Cell("ZonesScheduleIdx")->Set_Value("1$");
    EXPECT_THROW(Run(flTORVA), plat::Exception);
}

TEST_F(ZoneRepairTest, TorvaPerSurfaceFreshAirIsZeroWithoutOccupants)
{
    Cell("ZonesNewAirIsPerOccupant")->Set_ValueBoolean(false);
    Cell("ZonesNewAirIsPerSurface")->Set_ValueBoolean(true);
    // An occupation density of 0 must give a per-surface fresh air of 0. The isnan check guards
    // against a NaN from a zero divisor.
    Raw("ZonesOccupationDensity", "0");
    Raw("ZonesNewAir", "20");
    Raw("ZonesNewAirPerSurface", "");
    Run(flTORVA);
    EXPECT_DOUBLE_EQ(Number("ZonesNewAirPerSurface"), 0);
    EXPECT_FALSE(std::isnan(Number("ZonesNewAirPerSurface")));
}

TEST_F(ZoneRepairTest, TheListRepairsEveryZone)
{
    Raw("ZonesArea", "-5");
    // RepairZones runs the zone pass on every zone of the category list, which repairs the area of
    // z-bureau.
    ref->Get_Zones()->Get_ZoneCategoryData()->RepairZones();
    EXPECT_DOUBLE_EQ(Number("ZonesArea"), 0);
}

TEST_F(ZoneRepairTest, TerminalEfficiencyBranchesWithoutAModelKeepFixedBounds)
{
    struct Case {
        int Type, Energy;
        const char* Heating;
        double HeatingAfter;
        bool CoolingOn;
    };
    // Heat pump: 1-10; electricity: pinned to a model value, none here, so untouched; others: 50-100.
    for (Case c :
         {Case{1444, 1416, "12", 10, false}, Case{1443, 1412, "45", 50, false}, Case{1445, 1411, "80", 80, true}}) {
        SCOPED_TRACE(std::to_string(c.Type) + " " + std::to_string(c.Energy));
        Raw("ZonesCVCTerminalHeatingType", std::to_string(c.Type));
        Raw("ZonesCVCTerminalHeatingEnergy", std::to_string(c.Energy));
        Raw("ZonesCVCTerminalHeatingEfficiency", c.Heating);
        Raw("ZonesCVCTerminalCoolingEfficiency", "2");
        ASSERT_TRUE(Zone()->IsTerminalHeatingEnergyAllowed());
        Run();
        EXPECT_DOUBLE_EQ(Number("ZonesCVCTerminalHeatingEfficiency"), c.HeatingAfter);
        EXPECT_DOUBLE_EQ(Number("ZonesCVCTerminalCoolingEfficiency"), 4);
        EXPECT_TRUE(Flag("ZonesCVCTerminalHeatingEnabled"));
        EXPECT_EQ(Flag("ZonesCVCTerminalCoolingEnabled"), c.CoolingOn);
    }
    // An energy the terminal cannot use is replaced by the terminal's default one.
    Raw("ZonesCVCTerminalHeatingType", "1443");
    Raw("ZonesCVCTerminalHeatingEnergy", "1416");
    ASSERT_FALSE(Zone()->IsTerminalHeatingEnergyAllowed());
    Run();
    EXPECT_TRUE(Zone()->IsTerminalHeatingEnergyAllowed());
}
