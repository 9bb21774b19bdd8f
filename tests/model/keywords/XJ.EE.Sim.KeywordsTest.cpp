// The engine keyword tables against a transcription typed apart, the working-file sets, the reverse look-up,
// the selectors of each concept by engine and the calculation's keyword getters over them.
#include <gtest/gtest.h>

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "TXJCustomCalculation.h"
#include "XJ.EE.Sim.DOE22.Types.h"
#include "XJ.EE.Sim.Doe2.Types.h"
#include "XJ.EE.Sim.Eplus.Types.h"
#include "XJ.EE.Sim.Keywords.h"
#include "XJ.basics.h"

namespace {

using TWords = std::vector<std::string_view>;

// One table under test: its name for the trace, a span over the table array itself, and the words
// it must hold in order.
struct TTableCase {
    const char* Name;
    // A span lets one vector of cases hold tables of different lengths; the test copies it into a
    // vector to compare.
    std::span<const std::string_view> Table;
    TWords Expected;
};

// The expected words are typed out by hand rather than taken from the tables, so any change to a
// table's order, spelling or length fails here. Placeholders such as "x", "?" and "" and the
// repeated words are checked exactly as written. Where a word repeats, neighbouring values share
// one engine keyword; for example, index 2 of DOE2RecoveryModeNames still reads SENSIBLE.
std::vector<TTableCase> TableCases()
{
    return {
        {"DOE2LoopResetNames", DOE2LoopResetNames, {"x", "NO-RESET", "LOAD-RESET"}},
        {"DOE2PumpStartStopNames", DOE2PumpStartStopNames, {"x", "STANDBY", "DEMAND-ONLY"}},
        {"DOE2TowerSetPointNames", DOE2TowerSetPointNames, {"x", "FIXED", "WETBULB-RESET"}},
        {"DOE2EconomizerNames", DOE2EconomizerNames, {"x", "FIXED", "TEMP", "ENTHALPY"}},
        {"DOE2NightCycleNames", DOE2NightCycleNames, {"x", "CYCLE-ON-ANY", "STAY-OFF"}},
        {"DOE2RecoveryModeNames", DOE2RecoveryModeNames, {"x", "SENSIBLE", "SENSIBLE"}},
        {"DOE2ChillerTypeNames", DOE2ChillerTypeNames, {"x", "RECIP", "SCROL", "SCREW", "CENT"}},
        {"DOE2ChillerCondenserNames", DOE2ChillerCondenserNames, {"x", "AIR", "TOWER", "GEO"}},
        {"DOE2TowerCapacityControlNames",
         DOE2TowerCapacityControlNames,
         {"x", "FLUID-BYPASS", "ONE-SPEED-FAN", "TWO-SPEED-FAN", "VARIABLE-SPEED-FAN"}},
        {"DOE2FanControlNames",
         DOE2FanControlNames,
         {"x", "ANY-FAN-W-DISCHARGE", "FC-FAN-W-VANES", "ANY-FAN-W-INLET", "ANY-FAN-W-VSD", "BYPASS-VAV"}},
        {"DOE2SupplyTempControlNames",
         DOE2SupplyTempControlNames,
         {"x", "CONSTANT", "COLDEST", "WARMEST", "RESET", "SCHEDULED"}},
        {"DOE2DefrostTypeNames", DOE2DefrostTypeNames, {"NO-DEFROST", "RESISTANCE", "TIME-OFF", "RESISTANCE"}},
        {"DOE2DefrostControlNames", DOE2DefrostControlNames, {"x", "TIMER", "THERMOSTATIC"}},
        {"DOE2RefrigCondenserNames", DOE2RefrigCondenserNames, {"x", "AIR", "WATER", "WATER", "WATER"}},
        {"DOE2CurveTypeNames",
         DOE2CurveTypeNames,
         {"x", "LINEAR", "BI-LINEAR", "BI-LINEAR", "CUBIC", "CUBIC", "QUADRATIC", "QUADRATIC", "BI-QUADRATIC",
          "BI-QUADRATIC", "BI-QUADRATIC", "BI-QUADRATIC"}},
        {"DOE2TowerTypeNames", DOE2TowerTypeNames, {"x", "OPEN", "CLOSE"}},

        {"DOE22ScheduleValueTypes",
         DOE22ScheduleValueTypes,
         {"x", "FRACTION", "ON/OFF", "FRAC/DESIGN", "TEMPERATURE", "RESET-TEMP"}},
        {"DOE22RecoveryModeNames", DOE22RecoveryModeNames, {"x", "SENSIBLE-HX", "ENTHALPY-HX"}},
        {"DOE22CurveTypeNames",
         DOE22CurveTypeNames,
         {"x", "LINEAR", "BI-LINEAR", "BI-LINEAR-T", "CUBIC", "CUBIC-T", "QUADRATIC", "QUADRATIC-T", "BI-QUADRATIC",
          "BI-QUADRATIC-T", "BI-QUADRATIC-DT&T", "BI-QUADRATIC-RATIO&DT"}},
        {"DOE22LoopResetNames", DOE22LoopResetNames, {"x", "FIXED", "LOAD-RESET"}},
        {"DOE22PumpStartStopNames", DOE22PumpStartStopNames, {"x", "STANDBY", "DEMAND"}},
        {"DOE22ChillerTypeNames",
         DOE22ChillerTypeNames,
         {"WATER-ECONOMIZER", "ELEC-OPEN-REC", "ELEC-SCREW", "ELEC-SCREW", "ELEC-OPEN-CENT"}},
        {"DOE22ChillerCondenserNames", DOE22ChillerCondenserNames, {"x", "AIR-COOLED", "WATER-COOLED", "WATER-COOLED"}},
        {"DOE22RefrigCondenserNames",
         DOE22RefrigCondenserNames,
         {"x", "AIR-COOLED", "EVAP-CONDENSER", "EVAP-CONDENSER", "EVAP-CONDENSER"}},
        {"DOE22TowerTypeNames", DOE22TowerTypeNames, {"x", "OPEN-TWR", "FLUID-COOLER"}},
        {"DOE22SystemTypeNames",
         DOE22SystemTypeNames,
         {"SysAM", "UVT", "PTAC", "HP", "PSZ", "SZRH", "PVAVS", "PVAVS", "VAVS", "VAVS", "DDS", "DDS", "FC", "PTAC",
          "NONE"}},
        {"DOE22EconomizerNames", DOE22EconomizerNames, {"x", "FIXED", "OA-TEMP", "OA-ENTHALPY"}},
        {"DOE22EndUseNames",
         DOE22EndUseNames,
         {"W.T.F.", "LIGHT", "?", "EXT", "EQUIP", "x", "HEAT", "COOL", "HTREJ", "AUX", "VENT", "REFG", "SUPP", "DHW",
          "?", "?", "x", "y", "TOTAL"}},

        {"EplusWindowConstructionNames",
         EplusWindowConstructionNames,
         {"x",
          "Dbl Clr 6mm/6mm Air",
          "Dbl Clr 6mm/13mm Air",
          "Dbl Clr 6mm/13mm Arg",
          "Dbl Grey 6mm/6mm Air",
          "Dbl Grey 6mm/13mm Air",
          "Dbl Grey 6mm/13mm Arg",
          "Dbl LoE (e2=.4) Clr 3mm/6mm Air",
          "Dbl LoE (e2=.4) Clr 3mm/13mm Air",
          "Dbl LoE (e2=.4) Clr 3mm/13mm Arg",
          "Dbl LoE (e2=.1) Tint 6mm/6mm Air",
          "Dbl LoE (e2=.1) Tint 6mm/13mm Air",
          "Dbl LoE (e2=.1) Tint 6mm/13mm Arg",
          "Trp Clr 3mm/6mm Air",
          "Trp Clr 3mm/13mm Air",
          "",
          "",
          "",
          "",
          "",
          ""}},
        {"EplusEnergyNames",
         EplusEnergyNames,
         {"OTHR", "Electricity", "NaturalGas", "PropaneGas", "FuelOil#2", "Diesel", "COAL", "CHWA", "STEA", "METH",
          "SITE", "SOUR", "TOTL"}},
        {"EplusEquipmentFuelNames",
         EplusEquipmentFuelNames,
         {"None", "Electric", "HotWater", "Gas", "Propane", "FuelOil#2", "?", "?", "HotWater"}},
        {"EplusFuelNames", EplusFuelNames, {"x", "Electricity", "Gas", "Propane", "FuelOil#2"}},
        {"EplusLoopResetNames", EplusLoopResetNames, {"None", "None", "OutdoorAirTemperatureReset"}},
        {"EplusTowerSetPointNames",
         EplusTowerSetPointNames,
         {"SpecifiedSetpoint", "SpecifiedSetpoint", "OutdoorWetBulbTemperature"}},
        {"EplusEconomizerNames",
         EplusEconomizerNames,
         {"NoEconomizer", "NoEconomizer", "DifferentialDryBulb", "DifferentialEnthalpy"}},
        {"EplusNightCycleNames", EplusNightCycleNames, {"x", "CycleOnAny", "StayOff"}},
        {"EplusRecoveryModeNames", EplusRecoveryModeNames, {"None", "Sensible", "Sensible"}},
        {"EplusCoolingCoilNames", EplusCoolingCoilNames, {"None", "SingleSpeedDX", "ChilledWater", "TwoSpeedDX", ""}},
        {"EplusChillerTypeNames",
         EplusChillerTypeNames,
         {"x", "ElectricReciprocatingChiller", "ElectricReciprocatingChiller", "ElectricReciprocatingChiller",
          "ElectricCentrifugalChiller"}},
        {"EplusChillerCondenserNames", EplusChillerCondenserNames, {"x", "AirCooled", "WaterCooled", "WaterCooled"}},
        {"EplusTowerCapacityControlNames", EplusTowerCapacityControlNames, {"x", "?", "SingleSpeed", "?", "TwoSpeed"}},
        {"EplusFanControlNames",
         EplusFanControlNames,
         {"InletVaneDampers", "OutletDampers", "InletVaneDampers", "InletVaneDampers", "VariableSpeedMotor",
          "InletVaneDampers"}},
        {"EplusSupplyTempControlNames",
         EplusSupplyTempControlNames,
         {"x", "None", "None", "Warmest", "OutdoorAirTemperatureReset", "?"}},
        {"EplusDehumidificationNames",
         EplusDehumidificationNames,
         {"None", "CoolReheatHeatingCoil", "CoolReheatDesuperheater", "None", "?", "?"}},
        {"EplusDefrostTypeNames", EplusDefrostTypeNames, {"None", "Electric", "OffCycle", "HotGas"}},
        {"EplusDefrostControlNames", EplusDefrostControlNames, {"", "", "WithTemperatureTermination"}},
        {"EplusRefrigCondenserNames",
         EplusRefrigCondenserNames,
         {"", "AirCooled", "WaterCooled", "EvaporativeCooled", "WaterCooled"}},
        {"EplusSurfaceTypeNames",
         EplusSurfaceTypeNames,
         {"x", "Wall", "Window", "Roof", "Floor", "Wall", "Floor", "Ceiling", "Wall", "Door", "GlassDoor"}},
        {"EplusCurveTypeNames",
         EplusCurveTypeNames,
         {"x", "linear", "bilinear", "bilinear", "cubic", "cubic", "quadratic", "quadratic", "biquadratic",
          "biquadratic", "biquadratic", "biquadratic"}},
        {"EplusPumpStartStopNames", EplusPumpStartStopNames, {"x", "Continuous", "Intermittent"}},
        {"EplusTowerTypeNames", EplusTowerTypeNames, {"x", "x", "x"}},
        {"EplusEndUseNames",
         EplusEndUseNames,
         {"W.T.F.", "InteriorLights", "TASK LIGHTS", "ExteriorLights", "Equipments", "X", "Heating", "Cooling",
          "HeatRejection", "Pumps", "Fans", "Refrigeration", "Humidifier", "Water Heater", "Miscellaneous",
          "COGENERATION", "Process", "z", "TOTAL"}},
    };
}

// SCOPED_TRACE adds the table name to any failure. Comparing whole vectors also catches a table
// that is longer or shorter than expected.
TEST(EngineKeywordTables, EveryTableHoldsItsWordsInOrder)
{
    for (const TTableCase& c : TableCases()) {
        SCOPED_TRACE(c.Name);
        EXPECT_EQ(TWords(c.Table.begin(), c.Table.end()), c.Expected);
    }
}

// Checks the three engines' working-file sets: every list of file or program names and the integer
// fields beside them.
TEST(EngineKeywordTables, WorkingFileSets)
{
    // Copies any range of string_views into a vector so gtest can compare and print it whole.
    auto words = [](const auto& a) { return TWords(a.begin(), a.end()); };
    const TXJDoe2FileSet& d = rDOE2FIC;
    EXPECT_EQ(d.nt, 16);
    EXPECT_EQ(d.nb, 3);
    EXPECT_EQ(d.np, 1);
    EXPECT_EQ(static_cast<std::size_t>(d.nt) + 1, d.T.size());   // highest indexes
    EXPECT_EQ(static_cast<std::size_t>(d.nb) + 1, d.B.size());
    EXPECT_EQ(static_cast<std::size_t>(d.np) + 1, d.P.size());
    // Single names are gathered into one vector so they are compared, and reported, together.
    EXPECT_EQ(words(TWords{d.I, d.W, d.D}), (TWords{"input2.tmp", "weather.bin", "CEC*.dat"}));
    EXPECT_EQ(words(d.P), (TWords{"doebdl", "doesim"}));
    EXPECT_EQ(words(d.B), (TWords{"hdrfil.bin", "bdllib.bin", "bdlkey.bin", "w4lib.dat"}));
    EXPECT_EQ(words(d.A), (TWords{"dsnfil", "ldsout"}));
    EXPECT_EQ(words(d.T),
              (TWords{"ctrl.tmp", "stdfil.tmp", "usrlib.tmp", "hrrep.tmp", "sysout.tmp", "pltout.tmp", "replds01.tmp",
                      "repsys01.tmp", "repplt01.tmp", "repeco01.tmp", "repsim01.tmp", "for022", "for080", "for008",
                      "hrplds01.bin", "hrpsys01.bin", "hrpplt01.bin"}));

    const TXJDoe22FileSet& e = rDOE22FIC;
    // All five integer fields of the DOE-2.2 set are compared in one vector; the size checks that
    // follow hold nt, nu and nf against their lists.
    EXPECT_EQ((std::vector<int>{e.nt, e.nb, e.nu, e.nf, e.np}), (std::vector<int>{18, 6, 4, 2, 2}));
    EXPECT_EQ(static_cast<std::size_t>(e.nt) + 1, e.T.size());
    EXPECT_EQ(static_cast<std::size_t>(e.nu) + 1, e.U.size());
    EXPECT_EQ(static_cast<std::size_t>(e.nf) + 1, e.F.size());
    EXPECT_EQ(words(TWords{e.I, e.W}), (TWords{"input2.tmp", "weather.bin"}));
    EXPECT_EQ(words(e.P), (TWords{"doebdl", "doesim", "doewth"}));
    EXPECT_EQ(words(e.B),
              (TWords{"hdrfil.bin", "bdlkey.bin", "tdvctz.bin", "bdllib.dat", "bdldft.dat", "bdldft_normal.dat",
                      "usrlib.dat"}));
    EXPECT_EQ(words(e.A), (TWords{"dsnfil", "ldsout"}));
    EXPECT_EQ(words(e.T),
              (TWords{"ctrl.tmp", "stdfil.tmp", "usrlib.tmp", "hrrep.tmp", "sysout.tmp", "pltout.tmp", "replds01.tmp",
                      "repsys01.tmp", "repplt01.tmp", "repeco01.tmp", "repsim01.tmp", "for022", "for080", "for008",
                      "for003", "for004", "hrplds01.bin", "hrpsys01.bin", "hrpplt01.bin"}));
    EXPECT_EQ(words(e.U), (TWords{"DOEHRREP.sin", "DOEREP.srp", "DOEREP.erp", "DOEHRREP.lin", "DOEREP.lrp"}));
    EXPECT_EQ(words(e.F), (TWords{"CEC1_01.DAT", "CEC2_01.DAT", "CEC2_02.DAT"}));

    // Unlike the two DOE sets, the EnergyPlus nt is compared with T's size directly, not plus one.
    const TXJEplusFileSet& p = rEplusFic;
    EXPECT_EQ(words(TWords{p.I, p.O, p.P, p.W}), (TWords{"epin", "epout", "epPath", "epwthr"}));
    EXPECT_EQ(words(p.R), (TWords{"Epl-run1.bat", "Epl-run2.bat"}));
    EXPECT_EQ((std::vector<int>{p.nt, p.nb, p.nr}), (std::vector<int>{6, 3, 2}));
    EXPECT_EQ(static_cast<std::size_t>(p.nt), p.T.size());   // counts
    EXPECT_EQ(words(p.T), (TWords{"eptype=EP", "pausing=N", "epinext=idf", "maxcol=250", "convESO=N", "procCSV=N"}));
    EXPECT_EQ(words(p.B), (TWords{"eplusout", "in", "expanded"}));
}

// KeywordIndex returns the first position whose word equals the key exactly, or else the given
// default. BI-QUADRATIC fills positions 8 to 11 of DOE2CurveTypeNames, and the first of them is
// cftBiQuadratic. ELEC-SCREW sits at 2 and 3 of the DOE-2.2 chiller table, and 2 is cscRotary.
TEST(EngineKeywordTables, ReverseLookUpYieldsTheFirstIndexOrTheDefault)
{
    EXPECT_EQ(KeywordIndex(DOE2HeatSourceNames, "GAS", -1), hsNaturalGas);
    EXPECT_EQ(KeywordIndex(DOE2CurveTypeNames, "BI-QUADRATIC", 0), cftBiQuadratic);
    EXPECT_EQ(KeywordIndex(DOE22ChillerTypeNames, "ELEC-SCREW", 0), cscRotary);
    EXPECT_EQ(KeywordIndex(DOE22HeatSourceNames, "PROPANE", -1), -1);
    // Case matters: the lower-case word finds nothing and the default 0 comes back.
    EXPECT_EQ(KeywordIndex(DOE2CurveTypeNames, "bi-quadratic", 0), 0);   // exact words only

    // The engine decides which curve table is searched, so DOE-2.2's -T words and EnergyPlus's
    // lower-case words resolve. An unknown word, or no engine, gives cftUndefined.
    EXPECT_EQ(CurveTypeOfKeyword(ctDOE22, "BI-QUADRATIC-T"), cftBiQuadraticT);
    EXPECT_EQ(CurveTypeOfKeyword(ctEPlus, "cubic"), cftCubic);
    EXPECT_EQ(CurveTypeOfKeyword(ctDOE2, "SPLINE"), cftUndefined);
    EXPECT_EQ(CurveTypeOfKeyword(ctUndefined, "LINEAR"), cftUndefined);
}

// Each concept's selector at one index, as the three engines answer it.
struct TConceptCase {
    const char* Name;
    // Selector under test; it takes an engine and an index and returns a word, or an empty view
    // when there is none.
    std::string_view (*Select)(TXJCalculationType, int);
    int Index;
    // The expected word for each engine at Index; an empty string means that engine answers no
    // word there.
    std::string_view Doe2, Doe22, Eplus;
};

TEST(EngineKeywordSelectors, EachEngineReadsItsTableOrTheDOE21One)
{
    // Each row reads one index across the engines. For example, the economizer row at oacTemp
    // reads position 2 of each table: TEMP, OA-TEMP and DifferentialDryBulb. The tower-capacity
    // row at 4 gives VARIABLE-SPEED-FAN for both DOE engines but TwoSpeed for EnergyPlus. The
    // DOE-2.1E end-use and plant words are composite '|'-separated strings, not single table
    // entries.
    const TConceptCase cases[] = {
        {"fuel", FuelKeyword, hsElectricity, "ELECTRIC", "ELECTRIC", "Electricity"},
        {"fuel type", FuelTypeKeyword, hsElectricity, "ELECTRIC", "ELEC", "Electricity"},
        {"pump type", PumpTypeKeyword, wpcVariable, "VAR-SPEED-PUMP", "VAR-SPEED-PUMP", ""},
        {"loop reset", LoopResetKeyword, 1, "NO-RESET", "FIXED", "None"},
        {"pump start", PumpStartStopKeyword, sspcDemandOnly, "DEMAND-ONLY", "DEMAND", "Intermittent"},
        {"tower set point", TowerSetPointKeyword, wtrWetBulbReset, "WETBULB-RESET", "WETBULB-RESET",
         "OutdoorWetBulbTemperature"},
        {"tower type", TowerTypeKeyword, cttClosed, "CLOSE", "FLUID-COOLER", "x"},
        {"tower capacity", TowerCapacityControlKeyword, 4, "VARIABLE-SPEED-FAN", "VARIABLE-SPEED-FAN", "TwoSpeed"},
        {"economizer", EconomizerKeyword, oacTemp, "TEMP", "OA-TEMP", "DifferentialDryBulb"},
        {"night cycle", NightCycleKeyword, 2, "STAY-OFF", "STAY-OFF", "StayOff"},
        {"recovery", RecoveryModeKeyword, hrmtEnthalpy, "SENSIBLE", "ENTHALPY-HX", "Sensible"},
        {"fan", FanControlKeyword, vcANYvsd, "ANY-FAN-W-VSD", "ANY-FAN-W-VSD", "VariableSpeedMotor"},
        {"supply temperature", SupplyTempControlKeyword, 4, "RESET", "RESET", "OutdoorAirTemperatureReset"},
        {"dehumidification", DehumidificationKeyword, dhtDx, "", "", "CoolReheatHeatingCoil"},
        {"chiller", ChillerTypeKeyword, cscCentrifugal, "CENT", "ELEC-OPEN-CENT", "ElectricCentrifugalChiller"},
        {"chiller condenser", ChillerCondenserKeyword, csctAirCondenser, "AIR", "AIR-COOLED", "AirCooled"},
        {"defrost", DefrostTypeKeyword, rdftAirCooled, "TIME-OFF", "TIME-OFF", "OffCycle"},
        {"defrost control", DefrostControlKeyword, rdfcTimer, "TIMER", "TIMER", ""},
        {"refrigeration condenser", RefrigCondenserKeyword, rctEvaporative, "WATER", "EVAP-CONDENSER",
         "EvaporativeCooled"},
        {"surface", SurfaceTypeKeyword, estRoof, "ROOF", "ROOF", "Roof"},
        {"curve", CurveTypeKeyword, cftCubicT, "CUBIC", "CUBIC-T", "cubic"},
        {"end use", EndUseHourlyKeyword, ueAreaLights, "END-USE|AREA|LITE|END-USE|AREA|LITE PA1", "LIGHT",
         "InteriorLights"},
        {"plant variable", PlantHourlyKeyword, 1, "PLANT|TOTAL|ELECTRIC|PLANT-1|ELECTRIC|LOAD", "", ""},
    };
    // Each row is checked for all three engines, then probed with no engine and with the indexes
    // -1 and 30.
    for (const TConceptCase& c : cases) {
        SCOPED_TRACE(c.Name);
        EXPECT_EQ(c.Select(ctDOE2, c.Index), c.Doe2);
        EXPECT_EQ(c.Select(ctDOE22, c.Index), c.Doe22);
        EXPECT_EQ(c.Select(ctEPlus, c.Index), c.Eplus);
        // No engine, or an index outside every table: no word.
        for (int i = -1; i <= 30; ++i) EXPECT_EQ(c.Select(ctUndefined, i), "");
        for (TXJCalculationType t : {ctDOE2, ctDOE22, ctEPlus}) {
            // Both ends out of range: -1 and 30, which lies past every table above (the longest
            // holds 21 words), must give an empty word for every real engine.
            EXPECT_EQ(c.Select(t, -1), "");
            EXPECT_EQ(c.Select(t, 30), "");
        }
    }
}

// These selectors take a second key. The heat source takes a flag, and true turns EnergyPlus
// electricity from Electric into ElectricSteam. The loop flow takes both the loop type and the
// pump control. "?" is a real table word, while loop type 40 finds no entry and gives empty.
TEST(EngineKeywordSelectors, HeatSourcesAndLoopFlowsTakeASecondKey)
{
    EXPECT_EQ(HeatSourceKeyword(ctDOE22, hsPropane, false), "FURNACE");
    EXPECT_EQ(HeatSourceKeyword(ctEPlus, hsElectricity, false), "Electric");
    EXPECT_EQ(HeatSourceKeyword(ctEPlus, hsElectricity, true), "ElectricSteam");
    EXPECT_EQ(HeatSourceKeyword(ctUndefined, hsElectricity, true), "");
    EXPECT_EQ(LoopFlowKeyword(ctDOE22, wltChilled, wpcConstant), "CONSTANT-FLOW");
    EXPECT_EQ(LoopFlowKeyword(ctEPlus, wltChilled, wpcConstant), "ConstantPrimaryNoSecondary");
    EXPECT_EQ(LoopFlowKeyword(ctEPlus, wltHotLT, wpcVariable), "?");
    EXPECT_EQ(LoopFlowKeyword(ctEPlus, static_cast<TXJWaterLoopType>(40), wpcVariable), "");
    EXPECT_EQ(LoopFlowKeyword(ctUndefined, wltHot, wpcConstant), "");
}

TEST(EngineKeywordSelectors, GlassTypesOutsideTheLibraryHaveNoEnergyPlusName)
{
    // Every glass type from gt3601 to gt3623 must index an empty entry, while gt3002 lands on the
    // last named construction.
    for (int g = gt3601; g <= gt3623; ++g) EXPECT_EQ(EplusWindowConstructionNames[static_cast<std::size_t>(g)], "");
    EXPECT_EQ(EplusWindowConstructionNames[gt3002], "Trp Clr 3mm/13mm Air");
}

// The calculation's getters answer the words they answered before they went through the selectors.
TEST(EngineKeywordSelectors, CalculationGettersKeepTheirWords)
{
    // One calculation object is reused for every row, so SetTypeOf alone must switch all of its
    // getters to the new engine's words.
    auto calc = XJCreate<TXJCustomCalculation>();
    struct TRow {
        TXJCalculationType Type;
        std::string Pump, Flow, HeatSource, Humidifier, Fuel, FuelType;
    };
    const TRow rows[] = {
        {ctDOE2, "ONE-SPEED-PUMP", "FIXED-FLOW", "FURNACE", "FURNACE", "GAS", "GAS"},
        {ctDOE22, "ONE-SPEED-PUMP", "CONSTANT-FLOW", "FURNACE", "FURNACE", "GAS", "GAS"},
        {ctEPlus, "", "ConstantPrimaryNoSecondary", "Gas", "?", "NaturalGas", "NaturalGas"},
        {ctUndefined, "", "", "", "", "", ""},
    };
    for (const TRow& r : rows) {
        SCOPED_TRACE(static_cast<int>(r.Type));
        calc->SetTypeOf(r.Type);
        EXPECT_EQ(calc->GetPumpKeyword(wpcConstant), r.Pump);
        // Pump control 3 gives no pump word for any engine, the undefined one included.
        EXPECT_EQ(calc->GetPumpKeyword(3), "");
        EXPECT_EQ(calc->GetFlowKeyword(wltChilled, wpcConstant), r.Flow);
        // The second argument changes only EnergyPlus's answer: zone heat gives Gas and humidifier
        // gives "?", while both DOE engines give FURNACE for either.
        EXPECT_EQ(calc->GetHeatSourceKeyword(hsNaturalGas, hitZoneHeat), r.HeatSource);
        EXPECT_EQ(calc->GetHeatSourceKeyword(hsNaturalGas, hitHumidifier), r.Humidifier);
        EXPECT_EQ(calc->GetFuelKeyword(hsNaturalGas), r.Fuel);
        EXPECT_EQ(calc->GetFuelTypeKeyword(hsNaturalGas), r.FuelType);
    }
    // DOE-2.2 spells electricity differently for fuel and fuel type, ELECTRIC against ELEC, as in
    // the selector rows above.
    calc->SetTypeOf(ctDOE22);
    EXPECT_EQ(calc->GetFuelKeyword(hsElectricity), "ELECTRIC");
    EXPECT_EQ(calc->GetFuelTypeKeyword(hsElectricity), "ELEC");
}

// The selectors that carry a rule of one engine beside the table look-up.
TEST(EngineKeywordSelectors, EngineRulesBesideTheTables)
{
    struct TRow {
        TXJCalculationType Type;
        std::string_view GeoCondenser, TowerCondenser, Prefix;
        // Expected comment mark: '\0' for the two DOE engines, '!' for EnergyPlus and 'x' when no
        // engine is set.
        char Mark;
        TXJCurveFitType BiQuadraticT;
    };
    const TRow rows[] = {
        {ctDOE2, "AIR", "TOWER", "", '\0', cftUndefined},
        {ctDOE22, "WATER-COOLED", "WATER-COOLED", "22.", '\0', cftBiQuadraticT},
        {ctEPlus, "WaterCooled", "WaterCooled", "EP.", '!', cftBiQuadraticT},
        {ctUndefined, "", "", "?", 'x', cftBiQuadraticT},
    };
    for (const TRow& r : rows) {
        SCOPED_TRACE(static_cast<int>(r.Type));
        // A geothermal condenser is written AIR for DOE-2.1E but water-cooled for the other
        // engines. A cooling tower keeps each engine's own tower word, and 9 gives empty.
        EXPECT_EQ(ChillerInputCondenserKeyword(r.Type, csctGeothermal), r.GeoCondenser);
        EXPECT_EQ(ChillerInputCondenserKeyword(r.Type, csctCoolingTower), r.TowerCondenser);
        EXPECT_EQ(ChillerInputCondenserKeyword(r.Type, 9), "");
        // With no engine, the prefix is "?" and the mark 'x', not empty values.
        EXPECT_EQ(TemplateSectionPrefix(r.Type), r.Prefix);
        EXPECT_EQ(TemplateCommentMark(r.Type), r.Mark);
        // A DOE-2 library's CURVE-FIT word: DOE-2.1E's words for DOE-2.1E, DOE-2.2's for any other.
        EXPECT_EQ(CurveFitTypeOfKeyword(r.Type, "BI-QUADRATIC-T"), r.BiQuadraticT);
        // BI-QUADRATIC appears in both DOE curve tables, so it resolves for every engine, the
        // undefined one included.
        EXPECT_EQ(CurveFitTypeOfKeyword(r.Type, "BI-QUADRATIC"), cftBiQuadratic);
    }
    // Plant start/stop words take no engine and use the DOE-2.1E spelling DEMAND-ONLY, not
    // DOE-2.2's DEMAND; any other value, such as 7, gives empty.
    EXPECT_EQ(PlantPumpStartStopKeyword(sspcDemandOnly), "DEMAND-ONLY");
    EXPECT_EQ(PlantPumpStartStopKeyword(sspcStandBy), "STANDBY");
    EXPECT_EQ(PlantPumpStartStopKeyword(7), "");
}

}   // namespace
