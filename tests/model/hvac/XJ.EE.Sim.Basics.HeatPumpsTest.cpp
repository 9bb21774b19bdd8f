// Heat pumps: the models read from the building view, the sizing of a list, the values of the expand
// templates and the air-to-air pump's engine input.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "HvacTestSupport.h"
#include "Plat.Format.h"
#include "Plat.StringList.h"
#include "TXJEplusExpandFile.h"
#include "TXJInputFile.h"
#include "TXJvarFile.h"
#include "TXJvarList.h"
#include "XJ.EE.Sim.Basics.HeatPumps.h"
#include "XJ.typesunit.h"

namespace {

// Copies the lines into a string list, in order.
plat::TStringList Lines(const std::vector<std::string>& lines)
{
    plat::TStringList sl;
    for (const std::string& l : lines) sl.Add(l);
    return sl;
}

// Test data: a view of the variable library made of the given lines.
void FillView(TXJGlobalSlot<TXJvarFile>& Slot, const std::string& Section, std::vector<std::string> lines)
{
    // The section header must come first, or the file holds no named section.
    lines.insert(lines.begin(), "[" + Section + "]");
    // The slot is reset, so each view holds only the given lines and nothing loaded by an earlier
    // case.
    Slot.Reset();
    Slot.Fill(std::make_unique<TXJvarFile>(Lines(lines), Section));
}

// The expand file whose section operations are recorded instead of run.
class TRecordingExpand : public TXJEplusExpandFile {
public:
    // The expand file is built with no parent.
    TRecordingExpand() : TXJEplusExpandFile(nullptr) {}

    std::vector<std::string> Sections;   // "name" appended, "name (titre)" / "name" read as a block
    std::vector<std::string> Blocks;   // "ouvert" or "fermé", per block piece appended

    // Returning true lets the caller go on as though the section was found. The title flag only
    // changes what is recorded.
    bool GetSection(const std::string& SectionName, bool NoTitle) override
    {
        Sections.push_back(NoTitle ? SectionName : SectionName + " (titre)");
        return true;
    }
    void AddStringsPP(const std::string& SectionName, bool /*Trimm*/) override { Sections.push_back(SectionName); }
    // Hands back no lines, so nothing is copied from a block; only the request is recorded.
    std::vector<std::string> GetBlockLines(bool withoutEnd) override
    {
        Blocks.push_back(withoutEnd ? "ouvert" : "fermé");
        return {};
    }
    // Val and Has read the values that the expand methods wrote into ListVal.
    std::string Val(const std::string& Name) const { return ListVal.Values(Name); }
    bool Has(const std::string& Name) const { return ListVal.IndexOfName(Name) >= 0; }
};

// A list that owns its models, numbered as the building numbers them.
std::unique_ptr<TXJHeatPumps> MakeList(TXJHeatPumpType TypeOf, TXJEnergyTransfertMode Mode,
                                       const std::vector<double>& Capacities = {})
{
    // The list belongs to no building.
    auto list = XJCreate<TXJHeatPumps>(nullptr, TypeOf, Mode);
    for (double cap : Capacities) {
        auto pump = XJCreate<TXJHeatPump>(list.get(), TypeOf, Mode);
        // Each pump takes the current count as its number, so models are numbered 0, 1, 2… in the
        // order of Capacities, as the building numbers them.
        pump->SetRefNo(list->Count());
        pump->SetRatedCapacity(cap);
        list->Add(std::move(pump));
    }
    return list;
}

// For a kind, the model index of each selected unit in selection order, for example {1, 0} for a
// 20 then a 10.
std::vector<int> Selected(const TXJHeatPumps& list, int kind)
{
    std::vector<int> v;
    for (int j = 0; j < list.NumberOf(kind); ++j) v.push_back(list.IndexOfSelected(kind, j));
    return v;
}

class THeatPumpsTest : public hvactest::THvacBuildingTest {
protected:
    void SetUp() override
    {
        THvacBuildingTest::SetUp();
        // Files and engine inputs take the fixed number format, whatever an earlier test left.
        InitTypesUnit(plat::TFormatSettings::ForLocale("fr_CA"));
        // Test data: wells of 100, 200, 300 and 400 and their maximum flow rates.
        FillView(SimulationGlobals().PlantView, "V.PLANT", {"GEO_LONG=100|200|300|400", "GEO_MFLO=0.1|0.2|0.3|0.4"});
    }
};

// ---------------------------------------------------------------------------------------------------------
// Names

TEST_F(THeatPumpsTest, PumpAndListNames)
{
    struct TCase {
        TXJHeatPumpType TypeOf;
        TXJEnergyTransfertMode Mode;
        int RefNo;
        const char* Pump;
        const char* Stype;
        const char* List;
        const char* SMode;
    };
    // A pump name is "HP_", then the type, then CH for heating or RF for cooling, then the number.
    // An air-to-air pump has neither mode letters nor number, and its list has no mode word. The
    // undefined type writes "x".
    const TCase cases[] = {
        {hptWaterToWater, etmHeating, 3, "HP_WWCH3", "WW", "WW HEATING", "heating"},
        {hptWaterToWater, etmCooling, 0, "HP_WWRF0", "WW", "WW COOLING", "cooling"},
        {hptWaterToAir, etmCooling, 14, "HP_WARF14", "WA", "WA COOLING", "cooling"},
        {hptAirToAir, etmHeating, 0, "HP_AA", "AA", "AA", "heating"},
        {hptUndefined, etmHeating, 1, "HP_xCH1", "x", "x HEATING", "heating"},
    };
    for (const TCase& c : cases) {
        auto list = MakeList(c.TypeOf, c.Mode);
        // This pump is built on the list but never added, so the list keeps no models.
        TXJHeatPump pump(list.get(), c.TypeOf, c.Mode);
        EXPECT_EQ(pump.RefNo(), -1) << "no number before the building gives one";
        pump.SetRefNo(c.RefNo);
        EXPECT_EQ(pump.Name(), c.Pump);
        EXPECT_EQ(pump.Stype(), c.Stype);
        EXPECT_EQ(pump.IsWAandCooling(), c.TypeOf == hptWaterToAir && c.Mode == etmCooling) << c.Pump;
        EXPECT_EQ(list->Name(), c.List);
        EXPECT_EQ(list->ObjectTitle(), c.List);
        EXPECT_EQ(list->SMode(), c.SMode);
    }
}

TEST_F(THeatPumpsTest, BuildingPumpsAreNumberedInTheirKindList)
{
    EXPECT_EQ(Building->GetHeatPumpsOf(hptWaterToWater, etmHeating).Items(3)->Name(), "HP_WWCH3");
    EXPECT_EQ(Building->GetHeatPumpsOf(hptWaterToAir, etmCooling).Items(14)->Name(), "HP_WARF14");
    EXPECT_EQ(Building->GetHeatPumpsOf(hptAirToAir, etmHeating).Items(0)->Name(), "HP_AA");
    // The building's list of all pumps holds them in another order: the number is the kind list's.
    EXPECT_EQ(Building->HeatPumps().Items(13)->Name(), "HP_WACH3");
}

// ---------------------------------------------------------------------------------------------------------
// Reading the models

TEST_F(THeatPumpsTest, ModelsReadInTheLayoutOfTheirType)
{
    // Test data: counts per pump type (undefined, water-to-water, water-to-air, air-to-air).
    FillView(SimulationGlobals().BuildingView, "V.BUILDING",
             {"HP_NBCH=0|12|12|0", "HP_NBRF=0|12|19|0", "HP_WWCH3=101|102|103|104|105|106|107|108|109|110|111|112",
              "HP_WWRF1=201|202|203|204|205|206|207|208|209|210|211|212",
              "HP_WARF0=1|2|3|4|5|6|7|8|9|10|11|12|13|14|15|16|17|18|19",
              "HP_WACH2=301|302|303|304|305|306|307|308|309|310|311|312"});
    // ExecuteBuilding reads each pump's line from the building view.
    Building->ExecuteBuilding();

    struct TCase {
        TXJHeatPumpType TypeOf;
        TXJEnergyTransfertMode Mode;
        int RefNo;
        double Capacity, SensCap, Power;
        double Load0, Power0;
        std::vector<double> Sens;
        int Pnb;
    };
    // Water-to-water and water-to-air heating lines hold capacity, power, five load coefficients
    // and then five power coefficients: 101, 102, 103–107, 108–112. A water-to-air cooling line
    // puts the sensible capacity after the capacity and six sensible coefficients before the power
    // ones: 1, 2, 3, 4–8, 9–14, 15–19. Pnb is the count at the type's position in HP_NBCH or
    // HP_NBRF.
    const TCase cases[] = {
        {hptWaterToWater, etmHeating, 3, 101, 0, 102, 103, 108, {0, 0, 0, 0, 0, 0}, 12},
        {hptWaterToWater, etmCooling, 1, 201, 0, 202, 203, 208, {0, 0, 0, 0, 0, 0}, 12},
        {hptWaterToAir, etmHeating, 2, 301, 0, 302, 303, 308, {0, 0, 0, 0, 0, 0}, 12},
        {hptWaterToAir, etmCooling, 0, 1, 2, 3, 4, 15, {9, 10, 11, 12, 13, 14}, 19},
    };
    for (const TCase& c : cases) {
        const TXJHeatPump& p = *Building->GetHeatPumpsOf(c.TypeOf, c.Mode).Items(c.RefNo);
        SCOPED_TRACE(p.Name());
        EXPECT_EQ(p.Pnb(), c.Pnb);
        EXPECT_DOUBLE_EQ(p.RatedCapacity(), c.Capacity);
        EXPECT_DOUBLE_EQ(p.RatedSensCap(), c.SensCap);
        EXPECT_DOUBLE_EQ(p.RatedPower(), c.Power);
        for (int i = 0; i < TXJHeatPump::NbCoeffs; ++i) {
            EXPECT_DOUBLE_EQ(p.QLoadOrCapCoeff(i), c.Load0 + i);
            EXPECT_DOUBLE_EQ(p.PowerCoeff(i), c.Power0 + i);
        }
        for (int i = 0; i < TXJHeatPump::NbSensCoeffs; ++i) EXPECT_DOUBLE_EQ(p.SensCoeff(i), c.Sens[i]);
    }
    // A pump whose mode has no count keeps its values.
    const TXJHeatPump& other = *Building->GetHeatPumpsOf(hptWaterToWater, etmHeating).Items(0);
    EXPECT_EQ(other.Pnb(), 12);
    // Item 0 has a count of 12 but no HP_WWCH0 line, so its capacity reads as the missing value
    // -1.
    EXPECT_DOUBLE_EQ(other.RatedCapacity(), -1) << "a count without its line reads the missing value";
    EXPECT_EQ(Building->GetHeatPumpsOf(hptAirToAir, etmHeating).Items(0)->Pnb(), 0);
}

TEST_F(THeatPumpsTest, CountsAreClampedAndMissingValuesReadAsMissing)
{
    struct TCase {
        const char* What;
        std::vector<std::string> Lines;
        int Pnb, Snb, Fnb, Inb;
        double Capacity, Power, Load1, Power4;
        std::vector<std::string> S;
        std::vector<double> F;
        std::vector<int> I;
    };
    const TCase cases[] = {
        {"counts beyond the arrays",
         {"HP_NBCH=0|40", "HP_WWCH0=1|2|3|4|5|6|7|8|9|10|11|12|13|14", "HP_NBS=0|9", "HP_WWS=a|b|c|d|e|f|g",
          "HP_NBF=0|8", "HP_WWF=1|2|3|4|5|6|7|8", "HP_NBI=0|7", "HP_WWI=1|2|3|4|5|6|7"},
         12,
         5,
         5,
         5,
         1,
         2,
         4,
         12,
         {"a", "b", "c", "d", "e"},
         {1, 2, 3, 4, 5},
         {1, 2, 3, 4, 5}},
        {"lines shorter than their counts",
         {"HP_NBCH=0|12", "HP_WWCH0=10|20|30", "HP_NBS=0|3", "HP_WWS=a", "HP_NBF=0|3", "HP_WWF=1.5|2.5", "HP_NBI=0|3",
          "HP_WWI=7| 8 "},
         12,
         3,
         3,
         3,
         10,
         20,
         -1,
         -1,
         {"a", "", "", "", ""},
         {1.5, 2.5, -1, 0, 0},
         {7, 8, -1, 0, 0}},
        {"a count below the layout",
         {"HP_NBCH=0|2", "HP_WWCH0=10|20|30|40|50|60|70|80|90|100|110|120"},
         2,
         0,
         0,
         0,
         10,
         20,
         -1,
         -1,
         {"", "", "", "", ""},
         {0, 0, 0, 0, 0},
         {0, 0, 0, 0, 0}},
        {"no count",
         {"HP_WWCH0=10|20|30"},
         0,
         0,
         0,
         0,
         0,
         0,
         0,
         0,
         {"", "", "", "", ""},
         {0, 0, 0, 0, 0},
         {0, 0, 0, 0, 0}},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.What);
        FillView(SimulationGlobals().BuildingView, "V.BUILDING", c.Lines);
        // One model with capacity 0; Execute reads its values from the view filled above.
        auto list = MakeList(hptWaterToWater, etmHeating, {0});
        list->Execute();
        const TXJHeatPump& p = *list->Items(0);
        EXPECT_EQ(p.Pnb(), c.Pnb);
        EXPECT_EQ(p.Snb(), c.Snb);
        EXPECT_EQ(p.Fnb(), c.Fnb);
        EXPECT_EQ(p.Inb(), c.Inb);
        EXPECT_DOUBLE_EQ(p.RatedCapacity(), c.Capacity);
        EXPECT_DOUBLE_EQ(p.RatedPower(), c.Power);
        EXPECT_DOUBLE_EQ(p.QLoadOrCapCoeff(1), c.Load1);
        EXPECT_DOUBLE_EQ(p.PowerCoeff(4), c.Power4);
        for (int k = 0; k < TXJHeatPump::NbValues; ++k) {
            EXPECT_EQ(p.Svalue(k), c.S[k]) << k;
            EXPECT_DOUBLE_EQ(p.Fvalue(k), c.F[k]) << k;
            EXPECT_EQ(p.Ivalue(k), c.I[k]) << k;
        }
    }
}

// ---------------------------------------------------------------------------------------------------------
// Sizing

TEST_F(THeatPumpsTest, SeveralUnitsPerKind)
{
    struct TCase {
        const char* What;
        std::vector<double> Capacities;
        double Required0, Required1;
        std::vector<int> Selected0, Selected1;
        double Power0, Power1;
    };
    // Units are added one at a time: the largest model strictly below the remaining need, or the
    // smallest model when none is below it. A need of 25 takes 20, leaving 5, then 10, for 30. A
    // need of 45 takes 30, 10, 10, for 50. A need of 5 takes 10 alone. No kind gets more than ten
    // units, so models of capacity 0 keep being chosen until ten are taken.
    const TCase cases[] = {
        {"the largest model below the need, then the smallest", {10, 20, 30}, 25, 0, {1, 0}, {}, 30, 0},
        {"a model equal to the need is skipped", {10, 20, 30}, 30, 0, {1, 0}, {}, 30, 0},
        {"each kind sized apart", {10, 20, 30}, 0, 45, {}, {2, 0, 0}, 0, 50},
        {"ten units at most", {10, 20, 30}, 1000, 5, {2, 2, 2, 2, 2, 2, 2, 2, 2, 2}, {0}, 300, 10},
        {"no need", {10, 20, 30}, -5, 0, {}, {}, 0, 0},
        {"an empty list ends with no unit", {}, 25, 25, {}, {}, 0, 0},
        {"models without capacity stop at ten units", {0, 0}, 5, 0, {1, 1, 1, 1, 1, 1, 1, 1, 1, 1}, {}, 0, 0},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.What);
        auto list = MakeList(hptWaterToWater, etmHeating, c.Capacities);
        // Kind, required power, then two values these cases leave alone.
        list->SetWWvalues(0, c.Required0, 3, 0);
        list->SetWWvalues(1, c.Required1, 3, 0);
        // In these tests ExecuteWW(0) sizes with several units per kind, and ExecuteWW(1) with a
        // single unit of kind 0.
        list->ExecuteWW(0);
        EXPECT_EQ(Selected(*list, 0), c.Selected0);
        EXPECT_EQ(Selected(*list, 1), c.Selected1);
        EXPECT_DOUBLE_EQ(list->HpPower(0), c.Power0);
        EXPECT_DOUBLE_EQ(list->HpPower(1), c.Power1);
        EXPECT_EQ(list->TotalNumberOf(), static_cast<int>(c.Selected0.size() + c.Selected1.size()));
        EXPECT_DOUBLE_EQ(list->TotalPower(), c.Power0 + c.Power1);
        // The last slot holds the tenth selected unit, or -1 when fewer were chosen.
        EXPECT_EQ(list->IndexOfSelected(0, TXJHeatPumps::MaxUnits - 1), c.Selected0.size() == 10 ? c.Selected0[9] : -1);
    }
}

TEST_F(THeatPumpsTest, OneUnit)
{
    struct TCase {
        const char* What;
        std::vector<double> Capacities;
        double Required;
        std::vector<int> Selected;
        double Power;
    };
    // One unit is the first model whose capacity covers the need: 15 takes 20. The last model is
    // taken when none covers it: 40 takes 30. An auto-sized need of -1 takes the first model.
    // Water-to-air sizing and one-unit water-to-water sizing choose alike.
    const TCase cases[] = {
        {"the first model that covers the need", {10, 20, 30}, 15, {1}, 20},
        {"the last model when none does", {10, 20, 30}, 40, {2}, 30},
        {"an auto-sized capacity takes the first", {10, 20, 30}, -1, {0}, 10},
        {"an empty list selects nothing", {}, 15, {}, 0},
    };
    for (const TCase& c : cases) {
        for (bool wa : {true, false}) {
            SCOPED_TRACE(std::string(c.What) + (wa ? " (eau-air)" : " (eau-eau, une unité)"));
            auto list = MakeList(wa ? hptWaterToAir : hptWaterToWater, etmCooling, c.Capacities);
            if (wa) {
                list->SetWAvalues(0.002, 0.5, 100, c.Required, 4);
                list->ExecuteWA();
            } else {
                list->SetWWvalues(0, c.Required, 4, 0.002);
                list->ExecuteWW(1);
            }
            EXPECT_EQ(Selected(*list, 0), c.Selected);
            EXPECT_EQ(list->NumberOf(1), 0);
            EXPECT_DOUBLE_EQ(list->HpPower(0), c.Power);
        }
    }
}

TEST_F(THeatPumpsTest, FlowRatesFoundBySizing)
{
    struct TCase {
        const char* What;
        std::vector<double> Capacities;
        int Mode;   // -1: water-to-air
        double Required, RatedWater;
        double Source, Load, Air;
    };
    // Without sizing, or without a rated water flow, the flows keep the nominal 0.0001 water and
    // 0.1 air. Several units give a source flow of 0.0015 from the rated 0.002, while one unit
    // takes 0.002 for both. Water-to-air sizing takes the rated water and the given air flow of
    // 0.4, but only when the need is not auto-sized.
    const TCase cases[] = {
        {"several units share the rated flow", {25092, 50184, 75276}, 0, 62730, 0.002, 0.0015, 0.002, 0.1},
        {"one unit takes the rated flow", {25092, 50184, 75276}, 1, 62730, 0.002, 0.002, 0.002, 0.1},
        {"without a rated flow the nominal flows stay", {25092}, 0, 62730, 0, 0.0001, 0.0001, 0.1},
        {"no unit keeps the nominal flows", {}, 0, 62730, 0.002, 0.0001, 0.0001, 0.1},
        {"water-to-air takes the rated flows", {10, 20}, -1, 15, 0.003, 0.003, 0.0001, 0.4},
        {"water-to-air auto-sized keeps the nominal flows", {10, 20}, -1, -1, 0.003, 0.0001, 0.0001, 0.1},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.What);
        auto list = MakeList(c.Mode < 0 ? hptWaterToAir : hptWaterToWater, etmCooling, c.Capacities);
        if (c.Mode < 0) {
            list->SetWAvalues(c.RatedWater, 0.4, 100, c.Required, 4);
            list->ExecuteWA();
        } else {
            list->SetWWvalues(0, c.Required, 4, c.RatedWater);
            list->ExecuteWW(c.Mode);
        }
        EXPECT_NEAR(list->SourceFlowRate(), c.Source, 1e-12);
        EXPECT_NEAR(list->LoadFlowRate(), c.Load, 1e-12);
        EXPECT_NEAR(list->AirVolFlowRate(), c.Air, 1e-12);
    }
}

TEST_F(THeatPumpsTest, WellClassOfTheTotalLength)
{
    struct TCase {
        double Power;   // one unit of that capacity; the length is the power / 30
        int Class;
    };
    // The total well length is the power / 30. The class counts the lengths of the fixture's wells
    // (100, 200, 300) that this total strictly exceeds. 3000 gives 100 and class 0, 3300 gives 110
    // and class 1, 9030 gives 301 and class 3. Class 3 is the highest, even for 1000.
    const TCase cases[] = {{0, 0}, {3000, 0}, {3300, 1}, {6000, 1}, {9000, 2}, {9030, 3}, {30000, 3}};
    for (const TCase& c : cases) {
        auto list = MakeList(hptWaterToWater, etmCooling, {c.Power});
        list->SetWWvalues(0, c.Power, 4, 0);
        list->ExecuteWW(1);
        EXPECT_EQ(list->WellTypeOf(), c.Class) << c.Power;
        EXPECT_DOUBLE_EQ(list->WellTotalLength(), c.Power / 30);
    }
    auto list = MakeList(hptWaterToWater, etmCooling);
    list->ExecuteWW(0);
    // The well tables come from the fixture's view: the fourth length is 400 and the third maximum
    // flow is 0.3.
    EXPECT_DOUBLE_EQ(list->WellLength(3), 400);
    EXPECT_DOUBLE_EQ(list->WellMaxFlowRate(2), 0.3);
}

TEST_F(THeatPumpsTest, Ratios)
{
    struct TCase {
        double Required, SensCap, Sensible;
    };
    // An auto-sized need of -1 gives a sensible ratio of 1. A need of 0 or a sensible capacity of
    // 0 gives 0. The COP ratio stays 0.5 in every case.
    const TCase cases[] = {{-1, 100, 1}, {-1, 0, 1}, {0, 100, 0}, {100, 0, 0}, {100, 140, 0.5}};
    for (const TCase& c : cases) {
        auto list = MakeList(hptWaterToAir, etmCooling);
        list->SetWAvalues(0, 0, c.SensCap, c.Required, 2.5);
        EXPECT_DOUBLE_EQ(list->SensibleRatio(), c.Sensible) << c.Required << " " << c.SensCap;
        EXPECT_DOUBLE_EQ(list->CopRatio(), 0.5);
    }
    auto list = MakeList(hptWaterToWater, etmHeating);
    list->SetWWvalues(0, 10, 3, 0);
    list->SetWWvalues(1, 40, 3, 0);
    // Two kinds needing 10 and 40 give 40, not their sum of 50.
    EXPECT_DOUBLE_EQ(list->TotalRequiredPower(), 40);
}

// ---------------------------------------------------------------------------------------------------------
// Expand values

class THeatPumpsExpandTest : public THeatPumpsTest {
protected:
    void SetUp() override
    {
        THeatPumpsTest::SetUp();
        // Test data: three water-to-water models and two water-to-air cooling ones, coefficients in tenths.
        FillView(SimulationGlobals().BuildingView, "V.BUILDING",
                 {"HP_NBCH=0|12", "HP_NBRF=0|0|19", "HP_WWCH0=25092|1000|0.1|0.2|0.3|0.4|0.5|1.1|1.2|1.3|1.4|1.5",
                  "HP_WWCH1=50184|2000|0.1|0.2|0.3|0.4|0.5|1.1|1.2|1.3|1.4|1.5",
                  "HP_WWCH2=75276|3000|0.1|0.2|0.3|0.4|0.5|1.1|1.2|1.3|1.4|1.5",
                  "HP_WARF0=1000|700|250|0.1|0.2|0.3|0.4|0.5|2.1|2.2|2.3|2.4|2.5|2.6|1.1|1.2|1.3|1.4|1.5",
                  "HP_WARF1=2000|1400|500|0.1|0.2|0.3|0.4|0.5|2.1|2.2|2.3|2.4|2.5|2.6|1.1|1.2|1.3|1.4|1.5"});
        // Each test starts with an empty recording expand file.
        Expand = XJCreate<TRecordingExpand>();
    }
    std::unique_ptr<TRecordingExpand> Expand;
};

TEST_F(THeatPumpsExpandTest, WaterToWaterUnit)
{
    auto list = MakeList(hptWaterToWater, etmHeating, {0, 0, 0});
    list->Execute();
    list->SetWWvalues(0, 62730, 3.5, 0.002);
    list->ExecuteWW(0);
    // A need of 62730 takes model 1 (50184) and then model 0 (25092).
    ASSERT_EQ(Selected(*list, 0), (std::vector<int>{1, 0}));
    list->ExecuteExpandedWW(*Expand, "PAC 1", 0, 0);
    // Unit 0 of kind 0 is model 1, so HP13 and HP14 carry its capacity 50184 and power 2000. HP16
    // is the 3.5 passed above, HP21–23 are its load coefficients and HP31–33 its power
    // coefficients. Flows are written with eight decimals, capacities with two.
    const std::pair<const char*, const char*> expected[] = {
        {"hpmode", "0"},        {"HP1", "PAC 1"},        {"HP2", "heating"},     {"HP10", "0.00200000"},
        {"HP11", "0.00150000"}, {"HP12", "0.10000000"},  {"HP13", "50184.00"},   {"HP14", "2000.00"},
        {"HP15", "0.00"},       {"HP16", "3.5000"},      {"HP21", "0.10000000"}, {"HP22", "0.20000000"},
        {"HP23", "0.30000000"}, {"HP31", "1.10000000"},  {"HP32", "1.20000000"}, {"HP33", "1.30000000"},
        {"HP24", "8.00000000"}, {"HP34", "28.00000000"}, {"HP25", "7.50000000"}, {"HP35", "22.50000000"},
    };
    for (const auto& [name, value] : expected) EXPECT_EQ(Expand->Val(name), value) << name;
    // Only the unit's section is appended, and nothing is read as a block.
    EXPECT_EQ(Expand->Sections, std::vector<std::string>{"HP.EXP.0"});

    // The second unit is the smallest model.
    list->ExecuteExpandedWW(*Expand, "PAC 2", 0, 1);
    EXPECT_EQ(Expand->Val("HP13"), "25092.00");
    EXPECT_EQ(Expand->Val("HP1"), "PAC 2");
}

TEST_F(THeatPumpsExpandTest, UnitBeyondTheSelectedOnesWritesNothing)
{
    auto list = MakeList(hptWaterToWater, etmHeating, {0, 0, 0});
    list->Execute();
    list->SetWWvalues(0, 62730, 3.5, 0.002);
    list->ExecuteWW(0);
    struct TCase {
        int No, Idx;
    };
    // Kind 0 has two units, so index 2 is beyond them. Kind 1 has none. Indexes -1 and 12 are
    // outside the ten slots. None of these writes a value or a section.
    for (const TCase& c : {TCase{0, 2}, TCase{1, 0}, TCase{0, -1}, TCase{0, 12}}) {
        list->ExecuteExpanded(*Expand, "PAC", c.No, c.Idx);
        list->ExecuteExpandedWW(*Expand, "PAC", c.No, c.Idx);
        EXPECT_EQ(Expand->ListVal.Count(), 0) << c.No << "," << c.Idx;
        EXPECT_TRUE(Expand->Sections.empty());
    }
    // A water-to-air list with no models selects nothing, so its expand writes nothing.
    auto empty = MakeList(hptWaterToAir, etmCooling);
    empty->ExecuteWA();
    empty->ExecuteExpandedWA(*Expand, "PAC");
    EXPECT_EQ(Expand->ListVal.Count(), 0);
    EXPECT_TRUE(Expand->Sections.empty());
}

TEST_F(THeatPumpsExpandTest, WaterToAirUnit)
{
    struct TCase {
        const char* What;
        double Capacity;
        std::vector<std::pair<const char*, const char*>> Expected;
    };
    const TCase cases[] = {
        {"auto-sized", -1, {{"hpmode", "1"},        {"HP1", "PAC"},         {"HP2", "cooling"},
                            {"HP10", "0.00010000"}, {"HP11", "Autosize"},   {"HP12", "Autosize"},
                            {"HP13", "Autosize"},   {"HP14", "250.00"},     {"HP15", "Autosize"},
                            {"HP16", "4.0000"},     {"HP21", "0.10000000"}, {"HP31", "0.88000000"},   // COP ratio 0.8
                            {"HP41", "2.10000000"},   // sensible ratio 1
                            {"HP44", "2.40000000"}, {"HP24", "0.40000000"},   // nominal air flow: ratio 1
                            {"HP34", "1.12000000"}, {"HP45", "2.50000000"}, {"HP25", "0.50000000"},
                            {"HP35", "1.20000000"}, {"HP46", "2.60000000"}}},
        {"sized",
         1000,
         {{"HP11", "0.00050000"},
          {"HP12", "0.20000000"},
          {"HP13", "1000.00"},
          {"HP15", "700.00"},
          {"HP41", "1.05000000"},   // sensible ratio 0.7 x 1000 / 1400
          {"HP24", "0.80000000"},   // air flow ratio 2
          {"HP45", "2.50000000"},
          {"HP25", "2.50000000"},   // source flow ratio 5
          {"HP35", "6.00000000"},
          {"HP46", "6.50000000"}}},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.What);
        auto list = MakeList(hptWaterToAir, etmCooling, {0, 0});
        list->Execute();
        // Rated water 0.0005, air flow 0.2, sensible capacity 1400, the case's required capacity,
        // and a COP of 4, which HP16 shows.
        list->SetWAvalues(0.0005, 0.2, 1400, c.Capacity, 4);
        list->ExecuteWA();
        // A new expand file for each case, so values of the auto-sized case cannot show up in the
        // sized one.
        auto expand = XJCreate<TRecordingExpand>();
        list->ExecuteExpandedWA(*expand, "PAC");
        for (const auto& [name, value] : c.Expected) EXPECT_EQ(expand->Val(name), value) << name;
        EXPECT_EQ(expand->Sections, std::vector<std::string>{"HP.EXP.1"});
    }
}

TEST_F(THeatPumpsExpandTest, GroundHeatExchanger)
{
    struct TCase {
        double Capacity;   // one unit: the well class follows
        double MaxFlow;
        const char* HP5;
        const char* HP6;
        const char* End;
    };
    // An explicit maximum flow of 0.5 gives HP5 0.5 and HP6 0.05. A maximum of -1 takes the well
    // table's flow for the class: 6000 gives class 1 and 0.2, 30000 gives class 3 and 0.4. The
    // closing section is "HP.EXP.3." followed by the class plus one.
    const TCase cases[] = {
        {6000, 0.5, "0.500000", "0.050000", "HP.EXP.3.2"},
        {6000, -1, "0.200000", "0.200000", "HP.EXP.3.2"},
        {30000, -1, "0.400000", "0.400000", "HP.EXP.3.4"},
    };
    for (const TCase& c : cases) {
        auto list = MakeList(hptWaterToWater, etmCooling, {c.Capacity});
        list->SetWWvalues(0, c.Capacity, 4, 0);
        list->ExecuteWW(1);
        auto expand = XJCreate<TRecordingExpand>();
        list->ExecuteExpandedGHX(*expand, "BOUCLE GHX", c.MaxFlow);
        EXPECT_EQ(expand->Val("HP3"), "BOUCLE GHX");
        EXPECT_EQ(expand->Val("HP5"), c.HP5);
        EXPECT_EQ(expand->Val("HP6"), c.HP6);
        EXPECT_EQ(expand->Sections, (std::vector<std::string>{"HP.EXP.3.0 (titre)", c.End}));
        // One block is read without its end and one with it.
        EXPECT_EQ(expand->Blocks, (std::vector<std::string>{"ouvert", "fermé"}));
    }
}

// ---------------------------------------------------------------------------------------------------------
// The air-to-air heat pump in the engine input

TEST_F(THeatPumpsTest, AirToAirPumpWritesItsValues)
{
    FillView(SimulationGlobals().BuildingView, "V.BUILDING",
             {"HP_NBS=0|0|0|2", "HP_AAS=TIMED|RESISTIVE", "HP_NBF=0|0|0|3", "HP_AAF=-8.5|5|40", "HP_NBI=0|0|0|1",
              "HP_AAI=1", "HP_WWS=x", "HP_NBCH=0|12|12|12", "HP_WWCH0=5|5|5|5|5|5|5|5|5|5|5|5"});
    // The pump writes into the template library's values, so a fresh one is filled before reading
    // them.
    SimulationGlobals().TemplateLibrary.Fill(XJCreate<TXJInputFile>());
    TXJInputFile& input = *SimulationGlobals().TemplateLibrary.Get();
    Building->ExecuteBuilding();

    struct TCase {
        TXJCalculationType Calc;
        const char* Source;
    };
    // Only the source word depends on the engine: "Electric" under EnergyPlus, "ELECTRIC" under
    // DOE-2, and empty otherwise. The temperatures and defrost words are the view's own S and F
    // values.
    for (const TCase& c : {TCase{ctEPlus, "Electric"}, TCase{ctDOE2, "ELECTRIC"}, TCase{ctUndefined, ""}}) {
        ModelLinks().BuildingCalculationType = [&c](const TXJCustomBuilding*) { return c.Calc; };
        // Values are cleared for each engine, so each check sees only what that Execute wrote.
        input.ListVal.Clear();
        Building->GetHeatPumpsOf(hptAirToAir, etmHeating).Items(0)->Execute();
        EXPECT_EQ(input.ListVal.Values("SRCE_CH_SUP"), c.Source);
        EXPECT_EQ(input.ListVal.Values("TEMP_HP_MIN"), "-8.5");
        EXPECT_EQ(input.ListVal.Values("DEF_T"), "5");
        EXPECT_EQ(input.ListVal.Values("TEMP_CH_SUP"), "40");
        EXPECT_EQ(input.ListVal.Values("DEF_CTRL"), "TIMED");
        EXPECT_EQ(input.ListVal.Values("DEF_TYPE"), "RESISTIVE");
    }
    // The other pumps write nothing.
    input.ListVal.Clear();
    // A water-to-water pump writes nothing, even with its counts and line in the view.
    Building->GetHeatPumpsOf(hptWaterToWater, etmHeating).Items(0)->Execute();
    EXPECT_EQ(input.ListVal.Count(), 0);
}

// ---------------------------------------------------------------------------------------------------------
// Dumps

TEST_F(THeatPumpsTest, DumpListsTheSizingAndChangesNothing)
{
    auto list = MakeList(hptWaterToWater, etmHeating, {10, 20, 30});
    list->SetWWvalues(0, 25, 3.5, 0.002);
    list->ExecuteWW(0);
    TXJvarList first;
    list->Vlist(first);
    TXJvarList second;
    list->Vlist(second);
    // Dumping twice gives the same text and leaves the selection and power as sizing left them.
    EXPECT_EQ(first.Text(), second.Text());
    EXPECT_EQ(Selected(*list, 0), (std::vector<int>{1, 0}));
    EXPECT_DOUBLE_EQ(list->HpPower(0), 30);
    const std::string dump = first.Text();
    // The dump holds the list's title, a total line, each model's name, the counts, each selected
    // index (with -1 for an empty slot), powers, COPs, required powers and the well class.
    for (const char* key : {"WW HEATING", "*Total*", "HP_WWCH1", "TotalNumberOf=2", "NumberOf[0]=2",
                            "IndexOfSelected[0,0]=1", "IndexOfSelected[0,1]=0", "IndexOfSelected[1,0]=-1",
                            "HpPowerCOP[0]=", "COP[1]=", "RequiredPower[0]=", "WellTypeOf=0"})
        EXPECT_NE(dump.find(key), std::string::npos) << key;
}

}   // namespace
