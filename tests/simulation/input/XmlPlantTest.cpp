// The plant step: boilers by position, chillers, loops, towers, ground exchangers and the heat-pump loop.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Plat.Debug.h"
#include "XJ.EE.Sim.Basics.HeatRejection.h"
#include "XJ.EE.Sim.Basics.Heatings.h"
#include "XJ.EE.Sim.Basics.PlantAssignment.h"
#include "XJ.EE.Sim.Basics.PlantEquipment.h"
#include "XJ.EE.Sim.Basics.PlantLists.h"
#include "XJ.EE.Sim.Basics.WaterLoops.h"
#include "XJ.EE.Sim.XmlPlant.h"
#include "XmlStepsTestSupport.h"

namespace {

using namespace xmlsteps;

// Default cells for one boiler item. With them, the first test expects a common natural-gas boiler
// with modulation, not auto-sized, priority 2, quantity 1, a nominal power of 2.5 from the
// capacity 2500000, and a fuel ratio of 1/0.8 from the efficiency 80.
struct TBoilerCells {
    std::string Id;
    bool ReadOnly = false;
    double Number = 1, Type = 3801, Modulation = 1, Energy = 1531, AutoSize = 0, Capacity = 2500000, Priority = 2,
           Efficiency = 80;
};

// Builds the inside of one Data item. ReadOnly is written as a bare "1" or "0" element, while
// every other field is a Cell carrying both text and number.
std::string BoilerItem(const TBoilerCells& c)
{
    return Text("Id", c.Id) + El("ReadOnly", c.ReadOnly ? "1" : "0") + Cell("BoilersNumber", c.Number) +
        Cell("BoilersType", c.Type) + Cell("BoilersHaveModulation", c.Modulation) +
        Cell("BoilersEnergySource", c.Energy) + Cell("BoilersAutoSize", c.AutoSize) +
        Cell("BoilersCapacity", c.Capacity) + Cell("BoilersPriority", c.Priority) +
        Cell("BoilersEfficiency", c.Efficiency);
}

// Default cells for one chiller item. The chiller test expects these to give a screw compressor
// with variable speed, not auto-sized, a nominal power of 1.2 from 1200000, priority 1, an open
// centrifugal type and an air condenser.
struct TChillerCells {
    std::string Id;
    double Number = 1, Type = 1603, Vsd = 1, Condenser = 1620, AutoSize = 0, Capacity = 1200000, Efficiency = 10,
           Priority = 1;
};

// The tag spellings, including ChillerCapacity and ChillerEficiency without the plural prefix, are
// written exactly as the document format under test uses them.
std::string ChillerItem(const TChillerCells& c)
{
    return Text("Id", c.Id) + Cell("ChillersNumber", c.Number) + Cell("ChillersType", c.Type) +
        Cell("ChillersVariableSpeedCompressor", c.Vsd) + Cell("ChillersCondenserType", c.Condenser) +
        Cell("ChillersAutoSize", c.AutoSize) + Cell("ChillerCapacity", c.Capacity) +
        Cell("ChillerEficiency", c.Efficiency) + Cell("ChillersPriority", c.Priority);
}

// Data puts a template item "modele" at position 0, so the first boiler given here sits at Data
// position 1.
std::string Boilers(const std::vector<TBoilerCells>& Items)
{
    std::vector<std::string> v;
    for (const auto& i : Items) v.push_back(BoilerItem(i));
    return El("Chaudiere", Data(v));
}

// Same layout as Boilers: a template at position 0, then the items, under the Refroidisseur
// element.
std::string Chillers(const std::vector<TChillerCells>& Items)
{
    std::vector<std::string> v;
    for (const auto& i : Items) v.push_back(ChillerItem(i));
    return El("Refroidisseur", Data(v));
}

// The field order matters because towers are built by aggregate initialisation (TypeOf, Stories,
// Control, FreeCooling, Fans, Pumps). The defaults are expected to give a closed three-storey
// tower with wet-bulb reset, variable-speed fans, no free cooling and a constant-speed loop.
struct TTowerCells {
    double TypeOf = 1661, Stories = 3, Control = 2, FreeCooling = 0, Fans = 2, Pumps = 1;
};

// A CoolingTower element, meant to sit inside one of the water loops written by Loops.
std::string Tower(const TTowerCells& t)
{
    return El("CoolingTower",
              Cell("TypeOf", t.TypeOf) + Cell("Stories", t.Stories) + Cell("TemperatureControl", t.Control) +
                  Cell("FreeCooling", t.FreeCooling) + Cell("FansFlowRegulation", t.Fans) +
                  Cell("PumpsFlowRegulation", t.Pumps));
}

// A GeothermalExchange element with its type, its well depth and the flow regulation of its pumps.
std::string Ground(double TypeOf, double Depth, double Pumps)
{
    return El("GeothermalExchange",
              Cell("TypeOf", TypeOf) + Cell("WellDepth", Depth) + Cell("PumpsFlowRegulation", Pumps));
}

// Default loop cells, traced in the loop test: the hot loop at 180 with no reset and
// variable-speed pumps, the chilled loop at 44 with constant pumps, a ground exchanger of 1641
// (closed horizontal) 120 deep, and a heat-pump loop of 1630 that uses its tower.
struct TLoopCells {
    double HotSetPoint = 180, HotControl = 1, HotPumps = 2;
    double ChilledSetPoint = 44, ChilledControl = 1, ChilledPumps = 1;
    TTowerCells PlantTower;
    double GroundType = 1641, GroundDepth = 120, GroundPumps = 2;
    double HpType = 1630, HpPumps = 2;
    // Positional: type 1660, 2 storeys, control 1, no free cooling, fans 1, pumps 1. The loop test
    // expects an open tower at fixed temperature without variable speed.
    TTowerCells HpTower{1660, 2, 1, 0, 1, 1};
    double HpGroundType = 1642, HpGroundDepth = 80;
};

// Writes three sibling loops. The plant's tower and ground exchanger nest inside ChilledWaterLoop,
// while HPWaterLoop carries its own pair, whose ground pumps are always written as 2.
std::string Loops(const TLoopCells& l)
{
    return El("HotWaterLoop",
              Cell("SetPoint", l.HotSetPoint) + Cell("TemperatureControl", l.HotControl) +
                  Cell("PumpsFlowRegulation", l.HotPumps)) +
        El("ChilledWaterLoop",
           Cell("SetPoint", l.ChilledSetPoint) + Cell("TemperatureControl", l.ChilledControl) +
               Cell("PumpsFlowRegulation", l.ChilledPumps) + Tower(l.PlantTower) +
               Ground(l.GroundType, l.GroundDepth, l.GroundPumps)) +
        El("HPWaterLoop",
           Cell("TypeOf", l.HpType) + Cell("PumpsFlowRegulation", l.HpPumps) + Tower(l.HpTower) +
               Ground(l.HpGroundType, l.HpGroundDepth, 2));
}

// Some zone heated by water-loop heat pumps (1442) and the study's heat-pump loop type.
std::string GroundLoopZones(double TerminalHeating, double HeatPumpsType)
{
    // The category item with Index 0 holds only the template. The zone z1 sits under the category
    // item with Index 5001.
    return El("Etude", Cell("HeatPumpsType", HeatPumpsType)) +
        El("Zones",
           El("ZoneCategoryData",
              El("ZoneCategoryDataItem", El("Index", "0") + Data({})) +
                  El("ZoneCategoryDataItem",
                     El("Index", "5001") +
                         Data({Text("Id", "z1") + Cell("ZonesCVCTerminalHeatingType", TerminalHeating)}))));
}

// Each accessor reads the building B made by the last Load, so it is valid only after Load or Run.
class XmlPlantTest : public TXmlStepsTest {
protected:
    TXJCustomPlant& Plant() { return B->Plant(); }
    // Only the plant's own boilers. The heat-pump-loop boiler lives in the plant assignment and is
    // reached through BoilerHP.
    TXJBoiler& PlantBoiler(int i) { return *Plant().Boilers().Items(i); }
    TXJChiller& Chiller(int i) { return *Plant().Chillers().Items(i); }
    TXJBoilerHPloop& BoilerHP() { return B->PlantAssign().BoilerHP(); }
    // A dynamic_cast to a reference throws std::bad_cast if the building's heat-pump loop is of
    // another type.
    TXJHpWaterLoop& HpLoop() { return dynamic_cast<TXJHpWaterLoop&>(*B->HpWaterLoop()); }
    // Load makes a fresh building each time, so every Run, including each one inside a case loop,
    // starts from the created model rather than from the previous case.
    void Run(const std::string& Vocation)
    {
        Load(Document(Vocation));
        LoadPlantFromXML(Ctx);
    }
};

// Data positions after the template: b-hp at 1, b-1 at 2, b-2 at 3. The expectations put position
// 1 on the heat-pump-loop boiler and positions 2 and 3 on plant boilers 0 and 1.
TEST_F(XmlPlantTest, BoilersAreTakenByTheirFixedPositions)
{
    TBoilerCells hp{"b-hp"};
    // The test expects type 3803 to make a ground-source heat pump, whose efficiency cell 3
    // becomes an electric efficiency of 1/3.
    hp.Type = 3803;
    hp.Efficiency = 3;
    hp.Energy = 1530;
    TBoilerCells first{"b-1"};
    TBoilerCells second{"b-2"};
    // Every cell differs from the defaults, so each expectation for b1 below shows that the
    // matching cell was read.
    second.Energy = 1533;
    second.Number = 3;
    second.Priority = 1;
    second.Modulation = 0;
    second.Type = 3802;
    second.AutoSize = 1;
    second.Capacity = 9000000;
    second.Efficiency = 95;
    Run(Boilers({hp, first, second}) + Loops(TLoopCells{}));

    TXJBoiler& b0 = PlantBoiler(0);
    EXPECT_EQ(b0.XMLID(), "b-1");
    EXPECT_TRUE(b0.Enabled());
    EXPECT_EQ(b0.KindOf(), bkCommon);
    EXPECT_TRUE(b0.Modulation());
    EXPECT_EQ(b0.Source().TypeOf(), hsNaturalGas);
    EXPECT_FALSE(b0.Autosize());
    // The capacity 2500000 is expected back as 2.5, a division by one million.
    EXPECT_DOUBLE_EQ(b0.Source().PeekNominalPower(), 2.5);
    EXPECT_EQ(b0.Priority(), 2);
    EXPECT_EQ(b0.EnteredQuantity(), 1);
    // An efficiency of 80 percent becomes the fuel ratio 1/0.8 = 1.25, the inverse of the
    // fraction.
    EXPECT_DOUBLE_EQ(b0.Source().PeekFuelEfficiency(), 1 / 0.8);

    TXJBoiler& b1 = PlantBoiler(1);
    const double createdPower = B->Plant().Boilers().Items(1)->Source().PeekNominalPower();
    EXPECT_EQ(b1.XMLID(), "b-2");
    EXPECT_EQ(b1.KindOf(), bkCondensation);
    EXPECT_FALSE(b1.Modulation());
    EXPECT_EQ(b1.Source().TypeOf(), hsMazoutOil);
    EXPECT_TRUE(b1.Autosize());
    EXPECT_DOUBLE_EQ(b1.Source().PeekNominalPower(), createdPower);   // auto-sized: the capacity is not read
    EXPECT_EQ(b1.Priority(), 1);
    EXPECT_EQ(b1.EnteredQuantity(), 3);
    EXPECT_DOUBLE_EQ(b1.Source().PeekFuelEfficiency(), 1 / 0.95);

    // A ground-source heat pump has a coefficient of performance and burns nothing.
    EXPECT_EQ(BoilerHP().XMLID(), "b-hp");
    EXPECT_EQ(BoilerHP().KindOf(), bkGroundSourceHeatPump);
    EXPECT_EQ(BoilerHP().Source().TypeOf(), hsElectricity);
    EXPECT_DOUBLE_EQ(BoilerHP().Source().PeekFuelEfficiency(), 0);
    // The qualified call skips any override of GetElectricEfficiency in the boiler's own class and
    // reads the base plant-equipment value.
    EXPECT_DOUBLE_EQ(B->PlantAssign().BoilerHP().TXJPlantEquipment::GetElectricEfficiency(), 1.0 / 3);
    EXPECT_TRUE(Errors().empty());
}

// One item plus the template makes a two-item list. Only the heat-pump-loop boiler takes it, with
// the default Type 3801 giving bkCommon, and both plant boilers stay as created.
TEST_F(XmlPlantTest, ATwoItemBoilerListLoadsOnlyTheHeatPumpLoopBoiler)
{
    Load(Document(Boilers({TBoilerCells{"b-hp"}})));
    // Read between Load and the step, so the comparisons below show that the step left these
    // values untouched.
    const TXJBoilerKind created = PlantBoiler(0).KindOf();
    const bool createdEnabled = PlantBoiler(1).Enabled();
    LoadPlantFromXML(Ctx);
    EXPECT_EQ(BoilerHP().XMLID(), "b-hp");
    EXPECT_EQ(BoilerHP().KindOf(), bkCommon);
    for (int i = 0; i < 2; ++i) EXPECT_EQ(PlantBoiler(i).XMLID(), "");
    EXPECT_EQ(PlantBoiler(0).KindOf(), created);
    EXPECT_EQ(PlantBoiler(1).Enabled(), createdEnabled);
}

// An empty Data element has not even the template item, so neither the heat-pump-loop boiler nor
// plant boiler 0 gets an id.
TEST_F(XmlPlantTest, AnEmptyBoilerListChangesNoBoiler)
{
    Run(El("Chaudiere", El("Data", "")));
    EXPECT_EQ(BoilerHP().XMLID(), "");
    EXPECT_EQ(PlantBoiler(0).XMLID(), "");
}

TEST_F(XmlPlantTest, AReadOnlyBoilerIsEnabledOnlyByTheGroundLoop)
{
    struct Case {
        bool ReadOnly;
        double Number;
        double TerminalHeating;
        double HeatPumpsType;
        bool Enabled;
    };
    // Traced: a read-only item is enabled with Number 0 when zone z1 uses terminal 1442 and the
    // study type is 1630, and disabled if either differs, even with Number 5. An item that is not
    // read-only follows its Number: 0 disables it and 2 enables it without any ground-loop zone.
    const Case cases[] = {
        {true, 0, 1442, 1630, true},   {true, 5, 1442, 1631, false}, {true, 5, 1411, 1630, false},
        {false, 0, 1442, 1630, false}, {false, 2, 1411, 0, true},
    };
    for (const Case& c : cases) {
        TBoilerCells hp{"b-hp"};
        hp.ReadOnly = c.ReadOnly;
        hp.Number = c.Number;
        Run(GroundLoopZones(c.TerminalHeating, c.HeatPumpsType) + Boilers({hp}));
        // The stream output names the failing case's four inputs, since all cases share one
        // assertion.
        EXPECT_EQ(BoilerHP().TXJObject::GetEnabled(), c.Enabled)
            << c.ReadOnly << " " << c.Number << " " << c.TerminalHeating << " " << c.HeatPumpsType;
    }
}

// Efficiencies are read after Load and again after the step. A zero or negative cell must leave
// them equal, while the rest of the item, such as the chiller's id, is still loaded.
TEST_F(XmlPlantTest, ZeroOrNegativeEfficienciesKeepTheDefaults)
{
    TBoilerCells hp{"b-hp"};
    hp.Type = 3803;
    hp.Efficiency = 0;
    TBoilerCells fuel{"b-1"};
    fuel.Efficiency = -5;
    TChillerCells chiller{"c-1"};
    chiller.Efficiency = 0;
    Load(Document(Boilers({hp, fuel}) + Chillers({chiller})));
    const double hpElectric = BoilerHP().TXJPlantEquipment::GetElectricEfficiency();
    const double fuelRatio = PlantBoiler(0).Source().PeekFuelEfficiency();
    const double chillerElectric = Chiller(0).TXJPlantEquipment::GetElectricEfficiency();
    LoadPlantFromXML(Ctx);
    EXPECT_DOUBLE_EQ(BoilerHP().TXJPlantEquipment::GetElectricEfficiency(), hpElectric);
    EXPECT_DOUBLE_EQ(BoilerHP().Source().PeekFuelEfficiency(), 0);
    EXPECT_DOUBLE_EQ(PlantBoiler(0).Source().PeekFuelEfficiency(), fuelRatio);
    EXPECT_DOUBLE_EQ(Chiller(0).TXJPlantEquipment::GetElectricEfficiency(), chillerElectric);
    EXPECT_EQ(Chiller(0).XMLID(), "c-1");
}

// With the template at position 0, items c-1 to c-5 land on model chillers 0 to 4.
TEST_F(XmlPlantTest, ChillersAreReadFromPositionOneWithTheirCondenserCoding)
{
    std::vector<TChillerCells> items;
    for (double condenser : {1620.0, 1620.0, 1621.0, 1623.0, 1622.0}) {
        TChillerCells c{"c-" + std::to_string(items.size() + 1)};
        c.Condenser = condenser;
        items.push_back(c);
    }
    // The second item differs in quantity 0 (disabled), type 1600 (rotary compressor), no variable
    // speed, auto-size and priority 2.
    items[1].Number = 0;
    items[1].Type = 1600;
    items[1].Vsd = 0;
    items[1].AutoSize = 1;
    items[1].Priority = 2;
    Run(Chillers(items) + Loops(TLoopCells{}));

    struct Expect {
        TXJCoolingSystemCondensationType Condensation;
        TXJChillerType Type;
    };
    // The type depends on the condenser as well as the type cell. The default type 1603 gives
    // ctOpenCent with 1620 but ctOpenRec with 1621 and 1623, and condenser 1622 gives ctDbun with
    // a cooling tower.
    const Expect expected[] = {{csctAirCondenser, ctOpenCent},
                               {csctAirCondenser, ctOpenRec},
                               {csctCoolingTower, ctOpenRec},
                               {csctGeothermal, ctOpenRec},
                               {csctCoolingTower, ctDbun}};
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(Chiller(i).XMLID(), "c-" + std::to_string(i + 1));
        EXPECT_EQ(Chiller(i).CondensationType(), expected[i].Condensation) << i;
        EXPECT_EQ(Chiller(i).TypeOf(), expected[i].Type) << i;
    }
    TXJChiller& first = Chiller(0);
    EXPECT_TRUE(first.Enabled());
    EXPECT_EQ(first.CompressorType(), cscScrew);
    EXPECT_TRUE(first.VariableSpeedDrive());
    EXPECT_FALSE(first.Autosize());
    EXPECT_DOUBLE_EQ(first.Source().PeekNominalPower(), 1.2);
    // The cell 10 is divided by 3.41214163312794 and inverted, about 0.3412.
    EXPECT_DOUBLE_EQ(first.TXJPlantEquipment::GetElectricEfficiency(), 1 / (10 / 3.41214163312794));
    EXPECT_EQ(first.Priority(), 1);
    EXPECT_EQ(first.EnteredQuantity(), 1);
    TXJChiller& second = Chiller(1);
    EXPECT_FALSE(second.TXJObject::GetEnabled());
    EXPECT_EQ(second.CompressorType(), cscRotary);
    EXPECT_FALSE(second.VariableSpeedDrive());
    EXPECT_TRUE(second.Autosize());
    EXPECT_EQ(second.Priority(), 2);
    EXPECT_TRUE(Errors().empty());
}

// Six items after the template, but the model has five chillers, so c-6 is dropped and the count
// stays 5.
TEST_F(XmlPlantTest, SixChillerItemsLoadTheFiveModelChillers)
{
    std::vector<TChillerCells> items;
    for (int i = 1; i <= 6; ++i) items.push_back(TChillerCells{"c-" + std::to_string(i)});
    std::vector<std::string> debug;
    // SetDebugSink returns the previous sink, which is put back right after Run so later tests do
    // not write into this vector.
    const plat::TDebugSink previous = plat::SetDebugSink([&debug](const std::string& t) { debug.push_back(t); });
    Run(Chillers(items));
    plat::SetDebugSink(previous);
    ASSERT_EQ(Plant().Chillers().Count(), 5);
    for (int i = 0; i < 5; ++i) EXPECT_EQ(Chiller(i).XMLID(), "c-" + std::to_string(i + 1));
    // The item left over is told on the debug output, not to the user.
    EXPECT_EQ(debug, std::vector<std::string>{"Refroidisseurs : 6 groupes, 5 repris (refroidisseurs du modèle)"});
    // The document has no tower cells: both towers take the list's default type, and nothing is wrong.
    EXPECT_TRUE(Errors().empty()) << ::testing::PrintToString(Errors());
}

// A tower's type as the application leaves it (no cell, or a cell left empty) is the default of the list
// "CoolingTowerType", an open tower; a type the list does not hold is still an error, for either tower.
TEST_F(XmlPlantTest, ATowerTypeLeftEmptyIsTheListDefault)
{
    // Non-type tower cells shared by every case, so that only the TypeOf element varies.
    const std::string others = Cell("Stories", 2) + Cell("TemperatureControl", 1);
    struct TCase {
        const char* What;
        std::string Tower;   // the inside of both loops' "CoolingTower"; none: no element
        bool Element;
        TXJCoolingTowerType Type;
        std::vector<int> Errors;
    };
    // A missing or empty type gives the open default without error. 1661 and 1662 are listed
    // items. 1700 and 0 give an undefined tower and error 100024 once per tower, hence two codes.
    const TCase cases[] = {
        {"no tower element", "", false, cttOpened, {}},
        {"a tower without its type", others, true, cttOpened, {}},
        {"an empty type", El("TypeOf", "") + others, true, cttOpened, {}},
        {"an empty type with empty parts",
         El("TypeOf", El("Value", "") + El("ValueDouble", " ")) + others,
         true,
         cttOpened,
         {}},
        {"a closed tower", Cell("TypeOf", 1661) + others, true, cttClosed, {}},
        {"an undefined tower", Cell("TypeOf", 1662) + others, true, cttUndefined, {}},
        {"a type of no list item", Cell("TypeOf", 1700) + others, true, cttUndefined, {100024, 100024}},
        {"a type of 0", Cell("TypeOf", 0) + others, true, cttUndefined, {100024, 100024}},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.What);
        // Element false writes no CoolingTower at all, a separate case from an element whose
        // inside is empty.
        const std::string tower = c.Element ? El("CoolingTower", c.Tower) : std::string();
        // The same tower text goes into both loops, so the plant tower and the heat-pump tower are
        // checked against one expected type.
        Run(El("ChilledWaterLoop", Cell("SetPoint", 44) + tower) + El("HPWaterLoop", Cell("TypeOf", 1630) + tower));
        EXPECT_EQ(Plant().GetCoolingTower()->TypeOf(), c.Type);
        EXPECT_EQ(B->PlantAssign().GetCoolingTower()->TypeOf(), c.Type);
        EXPECT_EQ(Errors(), c.Errors);
    }
}

// Condenser 1699 is no coding: the step reports error 100029 and leaves the condensation
// undefined.
TEST_F(XmlPlantTest, AnUnlistedCondenserIsAnError)
{
    TChillerCells c{"c-1"};
    c.Condenser = 1699;
    Run(Chillers({c}) + Loops(TLoopCells{}));
    EXPECT_EQ(Errors(), std::vector<int>{100029});
    EXPECT_EQ(Chiller(0).CondensationType(), csctUndefined);
}

TEST_F(XmlPlantTest, LoopsTowersAndGroundExchangersFollowTheirCodings)
{
    TLoopCells l;
    // Set before Run because Load copies Engine into the context, and the calculation-type link
    // installed in SetUp returns it.
    Engine = ctDOE22;
    Run(Loops(l));
    TXJCustomWaterLoop& hot = *B->HotWaterLoop();
    EXPECT_DOUBLE_EQ(hot.Temperature(), 180);
    EXPECT_FALSE(hot.TempReset());
    EXPECT_TRUE(hot.VariableSpeedDrive());
    TXJCustomWaterLoop& chilled = *B->ChilledWaterLoop();
    EXPECT_DOUBLE_EQ(chilled.Temperature(), 44);
    EXPECT_FALSE(chilled.VariableSpeedDrive());

    TXJCoolingTower& tower = *Plant().GetCoolingTower();
    EXPECT_EQ(tower.TypeOf(), cttClosed);
    EXPECT_EQ(tower.Stories(), 3);
    EXPECT_EQ(tower.RegulationMode(), wtrWetBulbReset);   // fans at variable speed: the reset stays
    EXPECT_TRUE(tower.VariableSpeedDrive());
    EXPECT_FALSE(tower.FreeCooling().Enabled());
    // Pumps cell 1 gives a constant-speed tower loop, while the ground exchanger's 2 gives
    // variable speed, as with the hot and chilled loops.
    EXPECT_FALSE(tower.WaterLoop()->VariableSpeedDrive());

    TXJGeothermalExchange& ground = *Plant().GetGeoThermalExchange();
    EXPECT_EQ(ground.TypeOf(), gltClosedHorizontal);
    EXPECT_DOUBLE_EQ(ground.WellDepth(), 120);
    EXPECT_TRUE(ground.WaterLoop()->VariableSpeedDrive());

    EXPECT_EQ(HpLoop().CoolingLoopType(), hwltCoolingTower);
    TXJCoolingTower& hpTower = *B->PlantAssign().GetCoolingTower();
    EXPECT_EQ(hpTower.TypeOf(), cttOpened);
    EXPECT_EQ(hpTower.Stories(), 2);
    // The heat-pump tower's control 1 gives a fixed temperature, while the plant tower's control 2
    // gives a wet-bulb reset.
    EXPECT_EQ(hpTower.RegulationMode(), wtrFixedTemperature);
    EXPECT_FALSE(hpTower.VariableSpeedDrive());
    TXJGeothermalExchange& hpGround = *B->PlantAssign().GetGeoThermalExchange();
    EXPECT_EQ(hpGround.TypeOf(), gltOpened);
    EXPECT_DOUBLE_EQ(hpGround.WellDepth(), 80);
    EXPECT_TRUE(Warnings().empty());
    EXPECT_TRUE(Errors().empty());
}

TEST_F(XmlPlantTest, CodingsOutsideTheirItemsLeaveTheModelAlone)
{
    TLoopCells l;
    // HotControl 2 is expected to give a temperature reset, unlike the default 1, and GroundType
    // 1640 a closed vertical exchanger.
    l.HotControl = 2;
    l.HotPumps = 2;
    l.GroundType = 1640;
    Run(Loops(l));
    TLoopCells other;
    other.HotControl = 7;
    other.HotPumps = 0;
    other.GroundType = 1699;
    other.HpType = 1699;
    other.PlantTower.Control = 3;
    other.PlantTower.Fans = 9;
    // The second document over the same building: the items outside the codings change nothing.
    testDoc.LoadFromBytes(Document(Loops(other)));
    // Load is not used because it would replace B. Only the document, its root and the vocation
    // are rebound, and the context keeps its building and engine.
    testRoot = GetVocationRoot(testDoc, plat::XmlClass<TXMLVocationContainer>());
    V = testRoot->Get_VocationItem()->Get_Item(0);
    Ctx.Vocation = V.get();
    LoadPlantFromXML(Ctx);
    EXPECT_TRUE(B->HotWaterLoop()->TempReset());
    EXPECT_TRUE(B->HotWaterLoop()->VariableSpeedDrive());
    EXPECT_EQ(Plant().GetGeoThermalExchange()->TypeOf(), gltClosedVertical);
    EXPECT_EQ(Plant().GetCoolingTower()->RegulationMode(), wtrWetBulbReset);
    EXPECT_TRUE(Plant().GetCoolingTower()->VariableSpeedDrive());
    // Except the heat-pump loop, whose other items make an undefined cooling loop.
    EXPECT_EQ(HpLoop().CoolingLoopType(), hwltUndefined);
}

TEST_F(XmlPlantTest, HeatPumpLoopTypes)
{
    // An HpType of 0, like 1699 in the previous test, leaves the cooling loop undefined.
    const std::pair<double, TXJHeatRejectionType> cases[] = {
        {1630, hwltCoolingTower}, {1631, hwltGeothermic}, {0, hwltUndefined}};
    for (const auto& [item, type] : cases) {
        TLoopCells l;
        l.HpType = item;
        Run(Loops(l));
        EXPECT_EQ(HpLoop().CoolingLoopType(), type) << item;
    }
}

// The plant's messages by engine: each engine-specific code under its engine only.
TEST_F(XmlPlantTest, MessagesByEngine)
{
    TLoopCells l;
    l.HotSetPoint = 140;
    l.HotControl = 2;
    l.ChilledSetPoint = 60;
    l.ChilledControl = 2;
    l.PlantTower = TTowerCells{1660, 1, 2, 1, 1, 2};   // wet-bulb reset, fans constant, free cooling, pumps VSD
    l.HpPumps = 2;   // the heat-pump tower's loop at variable speed
    l.HpTower = TTowerCells{1660, 1, 2, 0, 2, 1};
    TChillerCells dbun{"c-1"};
    dbun.Condenser = 1622;
    struct Case {
        TXJCalculationType Engine;
        std::vector<int> Warnings, Errors;
        double Hot, Chilled;
        TXJWaterTowerRegulation PlantTower, HpTower;
    };
    // DOE2 moves the set points (hot 140 to 150, chilled 60 to 50) with two warnings and keeps
    // both resets. EnergyPlus keeps the values and reports five errors. DOE22 keeps the set points
    // and turns both towers to fixed temperature with one warning each.
    const Case cases[] = {
        {ctDOE2, {401001, 401003}, {}, 150, 50, wtrWetBulbReset, wtrWetBulbReset},
        {ctEPlus, {}, {403006, 403008, 403007, 403009, 403010}, 140, 60, wtrWetBulbReset, wtrWetBulbReset},
        {ctDOE22, {402002, 402002}, {}, 140, 60, wtrFixedTemperature, wtrFixedTemperature},
    };
    for (const Case& c : cases) {
        Engine = c.Engine;
        Run(Loops(l) + Chillers({dbun}));
        EXPECT_EQ(Warnings(), c.Warnings) << c.Engine;
        EXPECT_EQ(Errors(), c.Errors) << c.Engine;
        EXPECT_DOUBLE_EQ(B->HotWaterLoop()->Temperature(), c.Hot);
        EXPECT_DOUBLE_EQ(B->ChilledWaterLoop()->Temperature(), c.Chilled);
        EXPECT_EQ(Plant().GetCoolingTower()->RegulationMode(), c.PlantTower) << c.Engine;
        EXPECT_EQ(B->PlantAssign().GetCoolingTower()->RegulationMode(), c.HpTower) << c.Engine;
    }
}

TEST_F(XmlPlantTest, ALowChilledWaterSetPointIsRaisedUnderDoe21E)
{
    TLoopCells l;
    // Under the fixture's default engine ctDOE2, 30 is raised to 35 with warning 401002, just as
    // 60 is lowered to 50 in the engine test.
    l.ChilledSetPoint = 30;
    Run(Loops(l));
    EXPECT_DOUBLE_EQ(B->ChilledWaterLoop()->Temperature(), 35);
    EXPECT_EQ(Warnings(), std::vector<int>{401002});
}

TEST_F(XmlPlantTest, ADisabledDoubleBundleChillerIsNoEnergyPlusError)
{
    Engine = ctEPlus;
    TChillerCells dbun{"c-1"};
    dbun.Condenser = 1622;
    // Number 0 disables the chiller, as in the chiller test. It still gets the double-bundle type,
    // yet EnergyPlus reports nothing, unlike the enabled one in the engine test.
    dbun.Number = 0;
    Run(Chillers({dbun}) + Loops(TLoopCells{}));
    EXPECT_TRUE(Errors().empty());
    EXPECT_EQ(Chiller(0).TypeOf(), ctDbun);
}

}   // namespace
