// The central-systems step: the kind table, every part of a system, and the messages by engine.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "XJ.EE.KAL.Types.h"
#include "XJ.EE.Sim.Basics.CoilSpecs.h"
#include "XJ.EE.Sim.Basics.Heatings.h"
#include "XJ.EE.Sim.Basics.HvacSystems.h"
#include "XJ.EE.Sim.Basics.Ventilation.h"
#include "XJ.EE.Sim.XmlSystems.h"
#include "XmlStepsTestSupport.h"

namespace {

using namespace xmlsteps;

using TCells = std::map<std::string, double>;

// A direct-expansion single-duct system (2001) with every cell of the step; Changes override them.
TCells SystemCells(const TCells& Changes = {})
{
    // Every key the step reads is present, so a test names only the cells it varies. With no
    // changes the system is type 2001 with CVCCentralCoolingSystem 1, which the kind table below
    // expects to become sys4.
    TCells c{{"SystemType", 2001},
             {"CVCCentralCoolingSystem", 1},
             {"CVCCentralPreheatingEnergy", 0},
             {"CVCCentralVentilationFanCurve", 0},
             {"CVCCentralCoolingPower", 36000},
             {"CVCCentralPreheatingSetpoint", 40},
             {"CVCCentralPreheatingCapacity", 50000},
             {"CVCCentralPreheatingEfficiency", 80},
             {"CVCCentralHeatingEnergy", 1031},
             {"CVCCentralHeatingEfficiency", 90},
             {"CVCCentralHeatingCapacityAutosize", 0},
             {"CVCCentralHeatingCapacity", 120000},
             {"CVCCentralCoolingCapacityAutosize", 1},
             {"CVCCentralCoolingCapacity", 60000},
             {"CVCCentralAirFlowRate", 4000},
             {"CVCCentralAutomaticAirFlowRate", 1},
             {"CVCCentralAirHumidifierEnergy", 1092},
             {"CVCCentralAirHumidifierEfficiency", 75},
             {"CVCCentralInputAirTemperatureMode", 1},
             {"CVCCentralAirHeatRecoveryType", 1163},
             {"CVCCentralAirHeatRecoveryEfficiency", 70},
             {"CVCCentralExhaustAirVentilator", 1},
             {"CVCCentralReturnStaticPressure", 0.8},
             {"CVCCentralVentilationSetPointReset", 1},
             {"CVCCentralOutSideAirCO2Sensor", 0},
             {"CVCCentralOutsideAirControl", 2},
             {"CVCCentralCoolingEfficiency", 10},
             {"CVCCentralCoolingIntakeTemperature", 55},
             {"CVCCentralHeatingIntakeTemperature", 95},
             {"CVCCentralStaticPressure", 2.5},
             {"CVCCentralAirMinimumRelativeHumidity", 30}};
    // operator[] overwrites a listed cell or adds a new one, so a change whose key is misspelt
    // adds an extra cell instead of failing.
    for (const auto& [k, v] : Changes) c[k] = v;
    return c;
}

// Builds a duct element of four temperature cells, in the order high intake, low intake, high
// exterior, low exterior.
std::string Duct(const std::string& Tag, double HiIn, double LoIn, double HiOut, double LoOut)
{
    return El(Tag,
              Cell("HighIntakeTemperature", HiIn) + Cell("LowIntakeTemperature", LoIn) +
                  Cell("HighExteriorTemperature", HiOut) + Cell("LowExteriorTemperature", LoOut));
}

// Id, the display name "Système " + Id and Extra come before the cells. Since TCells is a
// std::map, the cells are written sorted by key rather than in the order SystemCells lists them.
std::string SystemItem(const std::string& Id, const TCells& Cells, const std::string& Extra = std::string())
{
    std::string s = Text("Id", Id) + Text("DisplayName", "Système " + Id) + Extra;
    for (const auto& [k, v] : Cells) s += Cell(k, v);
    // The two ducts have fixed temperatures (duct 1: 65/52 intake, 60/20 outside; duct 2: 105/70
    // intake, 50/-10 outside), which LimitTemperaturesAndAirMixingByTypeAndMode compares against.
    return s + Duct("CVCCentralDuct1", 65, 52, 60, 20) + Duct("CVCCentralDuct2", 105, 70, 50, -10);
}

// The items go through Data, which the tests also call with an empty list; with no items the step
// is expected to make no system and to report nothing.
std::string Systems(const std::vector<std::string>& Items) { return El("CVC", Data(Items)); }

// One zone category (after the template) whose zones all name the system s-1 directly.
std::string ZonesServedBy(const std::string& Options)
{
    // The category with Index 0 carries no zones. Only the 5001 category's zone z-1 points at s-1,
    // and its Options string decides what that zone refuses.
    return El("Zones",
              El("ZoneCategoryData",
                 El("ZoneCategoryDataItem", El("Index", "0") + Data({})) +
                     El("ZoneCategoryDataItem",
                        El("Index", "5001") + Text("Options", Options) +
                            Data({Text("Id", "z-1") + Text("CVC", "s-1") + El("IsIndirectCVC", "0")}))));
}

class XmlSystemsTest : public TXmlStepsTest {
protected:
    // Each Run loads a new document into the fixture before converting. The loops below expect
    // exactly one system, and only that pass's messages, after each call, so nothing from an
    // earlier pass may remain.
    void Run(const std::string& Vocation)
    {
        Load(Document(Vocation));
        LoadCentralSystemsFromXML(Ctx);
    }
    int Count() const { return B->HvacSystems().Count(); }
    // Dereferences the pointer that Items returns, so i must be below Count().
    TXJHvacCustomSystem& Sys(int i) const { return *B->HvacSystems().Items(i); }
};

TEST_F(XmlSystemsTest, KindsOfTheSystemTypes)
{
    struct Case {
        double Type, Cooling, Preheat, Fan;
        TXJHvacSystemType TypeOfHvac, SubType;
    };
    // Reading the rows: 2001 gives sys4 with cooling system 1, but sys5 with 2 or with preheating
    // energy 1030. 2004 moves from sys6 to sys7 with fan curve 2. Every 2006 row gives TypeOf sys0
    // and carries the real kind in SubType.
    const Case cases[] = {
        {2001, 1, 0, 0, sys4, sysNil},  {2001, 2, 0, 0, sys5, sysNil},    {2001, 1, 1030, 0, sys5, sysNil},
        {2002, 0, 0, 0, sys4, sysNil},  {2003, 1, 1033, 0, sys5, sysNil}, {2004, 1, 0, 0, sys6, sysNil},
        {2004, 1, 0, 2, sys7, sysNil},  {2004, 2, 0, 0, sys8, sysNil},    {2004, 0, 1031, 4, sys9, sysNil},
        {2005, 0, 0, 0, sys10, sysNil}, {2005, 2, 0, 3, sys11, sysNil},   {2006, 1, 0, 0, sys0, sys4},
        {2006, 2, 0, 0, sys0, sys5},    {2006, 0, 1032, 0, sys0, sys5},
    };
    for (const Case& c : cases) {
        Run(Systems({SystemItem("s-1",
                                SystemCells({{"SystemType", c.Type},
                                             {"CVCCentralCoolingSystem", c.Cooling},
                                             {"CVCCentralPreheatingEnergy", c.Preheat},
                                             {"CVCCentralVentilationFanCurve", c.Fan}}))}));
        // ASSERT stops the case at once when no system was made, since Sys(0) would then be out of
        // range.
        ASSERT_EQ(Count(), 1) << c.Type;
        EXPECT_EQ(Sys(0).TypeOf(), c.TypeOfHvac) << c.Type << " " << c.Cooling << " " << c.Preheat << " " << c.Fan;
        EXPECT_EQ(Sys(0).SubType(), c.SubType) << c.Type;
        // The system is initialised from the library when created.
        EXPECT_EQ(dynamic_cast<TTestSystem&>(Sys(0)).InitCount, 1);
    }
}

TEST_F(XmlSystemsTest, OnlyTheConvertedTypesMakeSystemsInDocumentOrder)
{
    // Types 0 and 1213 are refused and leave the two codes in Errors. 65536 + 2006 is kept because
    // only its low 16 bits are looked at, and the survivors keep their document order.
    Run(Systems({SystemItem("s-0", SystemCells({{"SystemType", 0}})),
                 SystemItem("s-a", SystemCells({{"SystemType", 2004}})),
                 SystemItem("s-b", SystemCells({{"SystemType", 1213}})),
                 SystemItem("s-c", SystemCells({{"SystemType", 65536 + 2006}}))}));
    ASSERT_EQ(Count(), 2);
    EXPECT_EQ(Sys(0).XMLID(), "s-a");
    EXPECT_EQ(Sys(1).XMLID(), "s-c");   // the item ID is the low 16 bits
    // A vector comparison, so the codes must also come in this order.
    EXPECT_EQ(Errors(), (std::vector<int>{100030, 100031}));
}

TEST_F(XmlSystemsTest, AListWithOnlyItsTemplateMakesNoSystem)
{
    // Systems({}) still writes the CVC element, yet neither a system nor a message comes from it.
    Run(Systems({}));
    EXPECT_EQ(Count(), 0);
    EXPECT_TRUE(Errors().empty());
}

TEST_F(XmlSystemsTest, DualDuctOnDirectExpansionStopsTheConversion)
{
    // Loading and converting are split here because the conversion throws: s-2 is type 2005 with
    // CVCCentralCoolingSystem 1.
    Load(Document(Systems({SystemItem("s-1", SystemCells()),
                           SystemItem("s-2", SystemCells({{"SystemType", 2005}, {"CVCCentralCoolingSystem", 1}})),
                           SystemItem("s-3", SystemCells())})));
    try {
        LoadCentralSystemsFromXML(Ctx);
        // Reached only when nothing is thrown. An exception of another type would pass the catch
        // and fail the test as uncaught.
        FAIL() << "no exception";
    } catch (const eKALException& e) {
        EXPECT_EQ(e.Message(), "Système impossible : Double conduit sur détente direct");
    }
    // s-1, converted before the exception, stays in the building; s-3, after it, is never read.
    ASSERT_EQ(Count(), 1);
    EXPECT_EQ(Sys(0).XMLID(), "s-1");
}

TEST_F(XmlSystemsTest, EveryPartOfASystemIsReadFromTheDocument)
{
    // The engine is chosen before Run. Under ctDOE22 this document is expected to give no error
    // and no warning.
    Engine = ctDOE22;
    // The preheating, heating and humidifier energy codes are all ones that the assertions below
    // expect as natural gas. Both autosize cells are 0, so the capacities come from the document.
    Run(Systems({SystemItem("s-1",
                            SystemCells({{"CVCCentralPreheatingEnergy", 1031},
                                         {"CVCCentralAirHumidifierEnergy", 1092},
                                         {"CVCCentralHeatingCapacityAutosize", 0},
                                         {"CVCCentralCoolingCapacityAutosize", 0}}))}));
    ASSERT_EQ(Count(), 1);
    TXJHvacCustomSystem& s = Sys(0);
    EXPECT_EQ(s.Name(), "Système s-1");
    EXPECT_EQ(s.XMLID(), "s-1");

    TXJHvacCustomCoolingSystem& cooling = *s.CoolingSystem();
    EXPECT_TRUE(cooling.TXJObject::GetEnabled());
    EXPECT_FALSE(cooling.AutoSize());
    EXPECT_DOUBLE_EQ(cooling.CoilCapacity(), 60000);   // the capacity, read after the power
    // The cooling efficiency 10 is divided by 3.41214163312794 and inverted: 10 / 3.412... ≈
    // 2.931, so the stored value is about 0.341.
    EXPECT_DOUBLE_EQ(cooling.PeekEfficiency(), 1 / (10 / 3.41214163312794));
    EXPECT_DOUBLE_EQ(cooling.LimitTemp(), 55);

    TXJHvacCustomHeatingSystem& heating = *s.HeatingSystem();
    TXJPreHeating& pre = *heating.PreHeat();
    EXPECT_EQ(pre.Source().TypeOf(), hsNaturalGas);
    EXPECT_DOUBLE_EQ(pre.PeekSetPoint(), 40);
    EXPECT_DOUBLE_EQ(pre.Source().PeekNominalPower(), 50000);
    // Percent efficiencies are stored as the inverse of the fraction: 80 gives 1 / 0.8 = 1.25, 90
    // gives about 1.111 and the humidifier's 75 gives about 1.333.
    EXPECT_DOUBLE_EQ(pre.Source().PeekFuelEfficiency(), 1 / 0.8);
    TXJVentilationHeating& vent = *heating.Ventilation();
    EXPECT_EQ(vent.Source().TypeOf(), hsNaturalGas);
    EXPECT_DOUBLE_EQ(vent.Source().PeekFuelEfficiency(), 1 / 0.9);
    EXPECT_FALSE(heating.AutoSize());
    EXPECT_DOUBLE_EQ(heating.CoilCapacity(), 120000);
    EXPECT_DOUBLE_EQ(heating.LimitTemp(), 95);

    TXJHvacVentilationSystem& v = s.VentilationSystem();
    // Supply keeps the 4000 of CVCCentralAirFlowRate while CVCCentralAutomaticAirFlowRate 1 turns
    // autosizing on, so both cells are read.
    EXPECT_DOUBLE_EQ(v.Supply(), 4000);
    EXPECT_TRUE(v.PeekAutosize());
    TXJHumidifyingSystem& hum = *v.HumidifyingSystem();
    EXPECT_EQ(hum.Source().TypeOf(), hsNaturalGas);
    EXPECT_DOUBLE_EQ(hum.Source().PeekFuelEfficiency(), 1 / 0.75);
    EXPECT_DOUBLE_EQ(hum.MinSetPoint(), 30);
    // Input air mode 1 maps to iatmConstant. Further down, outside air control 2 maps to
    // oacEnthalpy and fan curve 0 to vcUndefined.
    EXPECT_EQ(v.InputAirTemperatureMode(), iatmConstant);
    // Recovery 1163 at 70: enabled, of the other type, 0.7.
    EXPECT_TRUE(v.RecoverySystem().PeekEnabled());
    EXPECT_EQ(v.RecoverySystem().TypeOf(), hrtOther);
    EXPECT_DOUBLE_EQ(v.RecoverySystem().efficiency(), 0.7);
    EXPECT_TRUE(v.ReturnAirSystem().TXJObject::GetEnabled());
    EXPECT_DOUBLE_EQ(v.ReturnAirSystem().StaticPressure(), 0.8);
    EXPECT_FALSE(v.CentralizedControl());   // never for the converted types
    EXPECT_TRUE(v.SetPointReset());
    EXPECT_EQ(v.FanCurve(), vcUndefined);
    EXPECT_FALSE(v.OutsideAirSystem().CO2Sensor());
    EXPECT_EQ(v.OutsideAirSystem().Control(), oacEnthalpy);
    EXPECT_DOUBLE_EQ(v.PeekStaticPressure(), 2.5);
    // The step also fills the shared context: with these energy codes the no-hot-water flag is set
    // and no system is listed as a hot-water humidifier.
    EXPECT_TRUE(Ctx.NoHotWaterHeating);
    EXPECT_TRUE(Ctx.HotWaterHumidifiers.empty());
    EXPECT_TRUE(Errors().empty());
    EXPECT_TRUE(Warnings().empty());
}

TEST_F(XmlSystemsTest, SupplyByTypeAndMakeUpAirAssignment)
{
    struct Case {
        double Type;
        const char* Assigned;
        const char* Indirect;
        double Supply;
        std::vector<int> Errors;
    };
    // For 2001 the flow rate stays 4000, an assigned 2002 gives -1, and 2003 always gives 1.0. For
    // 2003, only the pairs 0/0 and 1/1 pass without 100048, while 1/0, 0/2 and a non-numeric "x"
    // raise it.
    const Case cases[] = {
        {2001, "0", "0", 4000, {}},      {2002, "1", "0", -1.0, {}},      {2003, "1", "1", 1.0, {}},
        {2003, "0", "0", 1.0, {}},       {2003, "1", "0", 1.0, {100048}}, {2003, "0", "2", 1.0, {100048}},
        {2003, "x", "1", 1.0, {100048}},
    };
    for (const Case& c : cases) {
        // The Extra argument places IsAssigned and IsIndirectAssigned as elements ahead of the
        // cells.
        Run(Systems({SystemItem("s-1", SystemCells({{"SystemType", c.Type}}),
                                El("IsAssigned", c.Assigned) + El("IsIndirectAssigned", c.Indirect))}));
        ASSERT_EQ(Count(), 1);
        EXPECT_DOUBLE_EQ(Sys(0).VentilationSystem().Supply(), c.Supply) << c.Type << c.Assigned << c.Indirect;
        EXPECT_EQ(Errors(), c.Errors) << c.Type << c.Assigned << c.Indirect;
    }
}

TEST_F(XmlSystemsTest, LimitTemperaturesAndAirMixingByTypeAndMode)
{
    // Duct 1: intake 65 / 52, outside 60 / 20; duct 2: intake 105 / 70, outside 50 / -10.
    struct Case {
        double Type, Mode;
        double Cooling, Heating;   // the limits; 0: the created value
        bool CoolingMixing, HeatingMixing;
        std::vector<int> Errors;
    };
    // In mode 2, cooling takes duct 1's low intake (52). Heating takes duct 1's high intake (65)
    // for 2004 and duct 2's (105) for 2005, and only 2005 also mixes duct 2. In modes 1 and 3
    // cooling keeps 55, and 2004 leaves heating at 0. Mode 0 gives 100031 and both limits 0, yet
    // the system is still created.
    const Case cases[] = {
        {2001, 2, 55, 95, true, false, {}},      {2006, 0, 55, 95, false, false, {}},
        {2004, 1, 55, 0, false, false, {}},      {2004, 3, 55, 0, false, false, {}},
        {2004, 2, 52, 65, true, false, {}},      {2004, 0, 0, 0, false, false, {100031}},
        {2005, 1, 55, 95, false, false, {}},     {2005, 2, 52, 105, true, true, {}},
        {2005, 0, 0, 0, false, false, {100031}},
    };
    for (const Case& c : cases) {
        // CVCCentralCoolingSystem is 0 in every case because type 2005 with 1 stops the
        // conversion, as DualDuctOnDirectExpansionStopsTheConversion shows.
        Load(Document(Systems({SystemItem("s-1",
                                          SystemCells({{"SystemType", c.Type},
                                                       {"CVCCentralCoolingSystem", 0},
                                                       {"CVCCentralInputAirTemperatureMode", c.Mode}}))})));
        LoadCentralSystemsFromXML(Ctx);
        ASSERT_EQ(Count(), 1);
        TXJHvacCustomSystem& s = Sys(0);
        const std::string what = std::to_string(c.Type) + " mode " + std::to_string(c.Mode);
        EXPECT_DOUBLE_EQ(s.CoolingSystem()->LimitTemp(), c.Cooling) << what;
        EXPECT_DOUBLE_EQ(s.HeatingSystem()->LimitTemp(), c.Heating) << what;
        EXPECT_EQ(Errors(), c.Errors) << what;
        const TXJHvacAirMixing& cm = s.CoolingSystem()->AirMixing();
        // Mixing counts only when all four temperatures match the duct, so a partly copied duct
        // counts as not mixed.
        EXPECT_EQ(cm.SupplyHiTemp() == 65 && cm.SupplyLoTemp() == 52 && cm.OutsideHiTemp() == 60 &&
                      cm.OutsideLoTemp() == 20,
                  c.CoolingMixing)
            << what;
        const TXJHvacAirMixing& hm = s.HeatingSystem()->AirMixing();
        EXPECT_EQ(hm.SupplyHiTemp() == 105 && hm.SupplyLoTemp() == 70 && hm.OutsideHiTemp() == 50 &&
                      hm.OutsideLoTemp() == -10,
                  c.HeatingMixing)
            << what;
    }
}

TEST_F(XmlSystemsTest, HeatPumpHotWaterAndFlags)
{
    // s-1 heats with 1034 at 3.2 with an auto-sized coil and humidifies with 1091; s-2 takes 1033
    // and 1090. The engine is left as the fixture set it.
    Run(Systems(
        {SystemItem("s-1",
                    SystemCells({{"CVCCentralHeatingEnergy", 1034},
                                 {"CVCCentralHeatingEfficiency", 3.2},
                                 {"CVCCentralHeatingCapacityAutosize", 1},
                                 {"CVCCentralAirHumidifierEnergy", 1091}})),
         SystemItem("s-2",
                    SystemCells({{"CVCCentralHeatingEnergy", 1033}, {"CVCCentralAirHumidifierEnergy", 1090}}))}));
    ASSERT_EQ(Count(), 2);
    TXJHvacCustomHeatingSystem& hp = *Sys(0).HeatingSystem();
    EXPECT_EQ(hp.Ventilation()->Source().TypeOf(), hsHeatPump);
    // For the heat pump, 3.2 goes to the heating system itself as 1 / 3.2 = 0.3125, and its
    // source's fuel efficiency is 0 rather than a ratio.
    EXPECT_DOUBLE_EQ(hp.PeekEfficiency(), 1 / 3.2);
    EXPECT_DOUBLE_EQ(hp.Ventilation()->Source().PeekFuelEfficiency(), 0);
    EXPECT_TRUE(hp.AutoSize());
    // Neither hot water nor fuel: a ratio of 1.
    EXPECT_DOUBLE_EQ(Sys(1).HeatingSystem()->Ventilation()->Source().PeekFuelEfficiency(), 1);
    // Only s-1 is listed for its humidifier; s-2 does not join the list.
    EXPECT_EQ(Ctx.HotWaterHumidifiers, std::vector<TXJHvacCustomSystem*>{&Sys(0)});
    EXPECT_FALSE(Ctx.NoHotWaterHeating);
    EXPECT_EQ(Errors(), std::vector<int>{401004});   // DOE-2.1E: an auto-sized heat-pump coil
}

TEST_F(XmlSystemsTest, ZeroEfficienciesKeepTheDefaults)
{
    // The zeros and the negative humidifier efficiency are all expected to leave the value the
    // system was created with.
    const TCells zero{{"CVCCentralPreheatingEnergy", 1031},
                      {"CVCCentralPreheatingEfficiency", 0},
                      {"CVCCentralHeatingEfficiency", 0},
                      {"CVCCentralAirHumidifierEfficiency", -1},
                      {"CVCCentralCoolingEfficiency", 0}};
    const TCells heatPump{{"CVCCentralHeatingEnergy", 1034}, {"CVCCentralHeatingEfficiency", 0}};
    Run(Systems({SystemItem("s-1", SystemCells(zero)), SystemItem("s-2", SystemCells(heatPump))}));
    ASSERT_EQ(Count(), 2);
    // The defaults of systems made the same way without the document.
    TXJHvacCustomSystem* fresh = B->NewHvac(sys5, sysNil, true);
    TXJHvacCustomHeatingSystem& h = *Sys(0).HeatingSystem();
    EXPECT_DOUBLE_EQ(h.PreHeat()->Source().PeekFuelEfficiency(),
                     fresh->HeatingSystem()->PreHeat()->Source().PeekFuelEfficiency());
    EXPECT_DOUBLE_EQ(h.Ventilation()->Source().PeekFuelEfficiency(),
                     fresh->HeatingSystem()->Ventilation()->Source().PeekFuelEfficiency());
    EXPECT_DOUBLE_EQ(h.Humidifier()->Source().PeekFuelEfficiency(),
                     fresh->HeatingSystem()->Humidifier()->Source().PeekFuelEfficiency());
    EXPECT_DOUBLE_EQ(Sys(0).CoolingSystem()->PeekEfficiency(), fresh->CoolingSystem()->PeekEfficiency());
    // s-2 checks the heat-pump path on its own, because there the efficiency sits on the heating
    // system rather than on its source.
    EXPECT_DOUBLE_EQ(Sys(1).HeatingSystem()->PeekEfficiency(), fresh->HeatingSystem()->PeekEfficiency());
}

TEST_F(XmlSystemsTest, RecoveryItems)
{
    // 1161 through 1165 enable recovery; 1166 leaves it off without a message, and 1160 leaves it
    // off with 100035.
    const std::pair<double, std::vector<int>> cases[] = {{1161, {}}, {1165, {}}, {1166, {}}, {1160, {100035}}};
    for (const auto& [item, errors] : cases) {
        Run(Systems({SystemItem("s-1", SystemCells({{"CVCCentralAirHeatRecoveryType", item}}))}));
        // Sys(0) is read without checking Count, because every item here is type 2001.
        const bool created = Sys(0).VentilationSystem().RecoverySystem().PeekEnabled();
        EXPECT_EQ(created, item >= 1161 && item <= 1165) << item;
        EXPECT_EQ(Errors(), errors) << item;
    }
}

TEST_F(XmlSystemsTest, CO2SensorUnlessAServedZoneRefusesIt)
{
    // Each pass rebuilds the zones with one option, so the warning list holds only that pass's
    // message.
    for (const char* options : {"NO_CO2=0", "NO_CO2=1"}) {
        Run(ZonesServedBy(options) + Systems({SystemItem("s-1", SystemCells({{"CVCCentralOutSideAirCO2Sensor", 1}}))}));
        const bool refused = std::string(options) == "NO_CO2=1";
        EXPECT_EQ(Sys(0).VentilationSystem().OutsideAirSystem().CO2Sensor(), !refused) << options;
        EXPECT_EQ(Warnings(), refused ? std::vector<int>{200013} : std::vector<int>{}) << options;
    }
    // A zone refusing central control changes nothing for the converted types, whose test is false.
    Run(ZonesServedBy("NO_CENTRAL_COMMAND=1") + Systems({SystemItem("s-1", SystemCells())}));
    EXPECT_FALSE(Sys(0).VentilationSystem().CentralizedControl());
    EXPECT_TRUE(Warnings().empty());
}

// The central systems' messages by engine: each engine-specific code under its engine only.
TEST_F(XmlSystemsTest, MessagesByEngine)
{
    // One document serves all three engines. s-1 has preheating 1032, fan curve 1 and a fixed
    // cooling capacity; s-2 has a 1034 heating source with an auto-sized coil.
    const std::string doc = Systems(
        {SystemItem("s-1",
                    SystemCells({{"CVCCentralPreheatingEnergy", 1032},
                                 {"CVCCentralVentilationFanCurve", 1},
                                 {"CVCCentralAirHumidifierEnergy", 1092},
                                 {"CVCCentralCoolingCapacityAutosize", 0}})),
         SystemItem("s-2",
                    SystemCells({{"CVCCentralHeatingEnergy", 1034}, {"CVCCentralHeatingCapacityAutosize", 1}}))});
    struct Case {
        TXJCalculationType Engine;
        std::vector<int> Warnings, Errors;
        TXJHeatingSource Preheat;
    };
    // The lists compare in order, and a code may appear more than once, as 403011 does under
    // ctEPlus. Only ctEPlus turns the 1032 preheating source into natural gas; the other two keep
    // propane.
    const Case cases[] = {
        {ctDOE2, {}, {401004}, hsPropane},
        {ctEPlus, {403001}, {403013, 403011, 403003, 403011}, hsNaturalGas},
        {ctDOE22, {}, {}, hsPropane},
    };
    for (const Case& c : cases) {
        Engine = c.Engine;
        Run(doc);
        EXPECT_EQ(Warnings(), c.Warnings) << c.Engine;
        EXPECT_EQ(Errors(), c.Errors) << c.Engine;
        EXPECT_EQ(Sys(0).HeatingSystem()->PreHeat()->Source().TypeOf(), c.Preheat) << c.Engine;
        // Fan curve 1 maps to vcByPass under every engine.
        EXPECT_EQ(Sys(0).VentilationSystem().FanCurve(), vcByPass);
    }
}

}   // namespace
