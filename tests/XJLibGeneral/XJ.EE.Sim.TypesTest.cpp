/*
 * Checks the simulation type tables and the conversion routines declared in XJ.EE.Sim.Types.h
 * against fixed expectations. Each test builds a list of cases and loops over it, and streams a
 * name or ordinal into every failure so the failing row can be found. Enumeration sizes come from
 * plat::EnumCount. Plain tables are indexed directly. Bilingual tables are read through functions
 * while a LanguageGuard is alive. The energy and heating-source tests first assert that their case
 * lists have one row per enumerator, then check the mappings, heat contents, the kWh factor and
 * the exceptions for energies that are not billed.
 */
#include "XJ.EE.Sim.Types.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "LanguageGuard.h"
#include "Plat.Exceptions.h"

namespace {

// Pins the number of enumerators of each type, so adding or removing one fails here until the
// expected count and the tables checked below are looked at again.
TEST(SimTypes, EnumerationsEndWhereTheirTablesDo)
{
    // Each row pairs the count read from plat::EnumCount with the expected count; name only labels
    // the failure.
    struct Case {
        const char* name;
        std::size_t count;
        std::size_t want;
    };
    const std::vector<Case> cases = {
        {"TXJOrientation", plat::EnumCount<TXJOrientation>, 14},
        {"TXJHeatingSource", plat::EnumCount<TXJHeatingSource>, 9},
        {"TXJGlassType", plat::EnumCount<TXJGlassType>, 21},
        {"TXJEnergyType", plat::EnumCount<TXJEnergyType>, 13},
        {"TXJUsageID", plat::EnumCount<TXJUsageID>, 19},
        {"TXJBuildingVocation", plat::EnumCount<TXJBuildingVocation>, 16},
        {"TXJCurveFitType", plat::EnumCount<TXJCurveFitType>, 12},
        {"TXJBoundaryConditionType", plat::EnumCount<TXJBoundaryConditionType>, 8},
        {"TXJHvacSystemType", plat::EnumCount<TXJHvacSystemType>, 15},
        {"TXJScheduleTypeTORVA", plat::EnumCount<TXJScheduleTypeTORVA>, 9},
    };
    // EXPECT_EQ alone would show just two numbers, so the type's name is appended to each failure
    // message.
    for (const auto& c : cases) EXPECT_EQ(c.count, c.want) << c.name;
    // Ordinals that index the tables and the energy arrays of the model.
    EXPECT_EQ(etMazoutOil, 4);
    // With 19 TXJUsageID values, ordinal 18 makes ueTotal the last one (0-based).
    EXPECT_EQ(ueTotal, 18);
    EXPECT_EQ(rtXJnecb, 8);
    // With 15 TXJHvacSystemType values, ordinal 14 makes sysNil the last one.
    EXPECT_EQ(sysNil, 14);
}

// Reads single-language tables by enumerator or plain index. Several rows check that distinct
// enumerators share one text: oNESW and oNESWI both give "A", and bstConditioned, bstDummy and
// bstBis all give "CONDITIONED".
TEST(SimTypes, SingleLanguageTablesAsWritten)
{
    // Both texts are std::string_view, so EXPECT_EQ compares characters (accents and superscripts
    // included); two const char* would be compared by address.
    struct Case {
        const char* where;
        std::string_view got;
        std::string_view want;
    };
    const std::vector<Case> cases = {
        {"UnitLabels[3]", UnitLabels[3], "m³"},
        {"UnitLabels[10]", UnitLabels[10], "pi²"},
        {"UnitLabels[17]", UnitLabels[17], "sqft"},
        {"OrientationCodes[oNESW]", OrientationCodes[oNESW], "A"},
        {"OrientationCodes[oNESWI]", OrientationCodes[oNESWI], "A"},
        {"OrientationCodes[oInternal]", OrientationCodes[oInternal], "I"},
        {"BuildingSpaceKeywords[bstConditioned]", BuildingSpaceKeywords[bstConditioned], "CONDITIONED"},
        {"BuildingSpaceKeywords[bstDummy]", BuildingSpaceKeywords[bstDummy], "CONDITIONED"},
        {"BuildingSpaceKeywords[bstBis]", BuildingSpaceKeywords[bstBis], "CONDITIONED"},
        {"BuildingSpaceKeywords[bstUnConditioned]", BuildingSpaceKeywords[bstUnConditioned], "UNCONDITIONED"},
        {"HeatingSourceMeters[hsMazoutOil]", HeatingSourceMeters[hsMazoutOil], "M3"},
        {"HeatingSourceMeters[hsProcess]", HeatingSourceMeters[hsProcess], "M1"},
        {"HeatingSourceCodes[hsHotLtWater]", HeatingSourceCodes[hsHotLtWater], "HWHT"},
        {"ChillerTypeKeywords[ctNone]", ChillerTypeKeywords[ctNone], "NONE"},
        {"HvacSystemKeywords[sys7]", HvacSystemKeywords[sys7], "PVAVS"},
        {"HvacSystemKeywords[sysNil]", HvacSystemKeywords[sysNil], "NONE"},
        {"LowSpeedRatioTexts[vlsrHFHH]", LowSpeedRatioTexts[vlsrHFHH], "(0.5, 1.0, 0.5, 0.5)"},
        {"GlassTypeCodes[gtUndefined]", GlassTypeCodes[gtUndefined], "0"},
        {"GlassTypeCodes[gt3623]", GlassTypeCodes[gt3623], "3623"},
        {"RuleTypeCodes[rtXJnecb]", RuleTypeCodes[rtXJnecb], "XJ2"},
        {"ProvinceCodes[pvNorthWestTerritories]", ProvinceCodes[pvNorthWestTerritories], "NW"},
        {"NecbThermalZoneCodes[zone7b]", NecbThermalZoneCodes[zone7b], "ZT7B"},
        {"WaterLoopTypeCodes[wltCooledGeo]", WaterLoopTypeCodes[wltCooledGeo], "CW"},
        {"WaterLoopTypeShortCodes[wltChilledDummy]", WaterLoopTypeShortCodes[wltChilledDummy], "EFY"},
        {"ProcessIDCodes[pidProcess]", ProcessIDCodes[pidProcess], "SR"},
        {"ScheduleDayNames[7]", ScheduleDayNames[7], "Férié"},
        {"DisplayCabinetCodes[rdtClass8c]", DisplayCabinetCodes[rdtClass8c], "8C"},
        {"EnergyTypeCodes[etTotal]", EnergyTypeCodes[etTotal], "TOTL"},
        {"BuildingVocationShortNames[bvSchool12months]", BuildingVocationShortNames[bvSchool12months], "École12m"},
        {"CalculationTypeCodes[ctUndefined]", CalculationTypeCodes[ctUndefined], ""},
        {"CalculationTypeEngineCodes[ctDOE2]", CalculationTypeEngineCodes[ctDOE2], "DOE21"},
        {"CalculationFilePrefixes[ctUndefined]", CalculationFilePrefixes[ctUndefined], "?"},
        {"CalculationFilePrefixes[ctDOE2]", CalculationFilePrefixes[ctDOE2], ""},
        {"CalculationFilePrefixes[ctDOE22]", CalculationFilePrefixes[ctDOE22], "22."},
        {"CalculationLibraryExtensions[ctDOE2]", CalculationLibraryExtensions[ctDOE2], "doe"},
        {"WeatherFileIDs[rcSteAgathe]", WeatherFileIDs[rcSteAgathe], "04790w"},
        {"WeatherFileIDs[rcStHubert]", WeatherFileIDs[rcStHubert], "STH"},
        {"ReferenceCityNames[rcSeptIles]", ReferenceCityNames[rcSeptIles], "Sept-Îles"},
        {"ReferenceCityNames[rcValDor]", ReferenceCityNames[rcValDor], "Val-d'Or"},
        {"PlantEquipmentListNames[peChiller]", PlantEquipmentListNames[peChiller], "Chillers"},
        {"MsgValidationListCodes[mvltError]", MsgValidationListCodes[mvltError], "err"},
        {"CurveFitFormulas[cftCubic]", CurveFitFormulas[cftCubic], "z = a + bx + cx² + dy³"},
        {"CurveFitFormulas[cftBiQuadraticRatioDT]", CurveFitFormulas[cftBiQuadraticRatioDT],
         "z = a + bx + cx² + dy + ey² + fxy"},
        {"CurveKindSuffixes[11]", CurveKindSuffixes[11], "-CAP-FLOW"},
        {"DischargePressureKeywords[2]", DischargePressureKeywords[2], "VARIABLE"},
        {"BuildingGeometryCodes[bgtPlusShape]", BuildingGeometryCodes[bgtPlusShape], "+SH"},
        {"BuildingGeometryCodes[bgtDoe22]", BuildingGeometryCodes[bgtDoe22], "DOE22"},
        {"BoundaryConditionKeywords[bctUndefined]", BoundaryConditionKeywords[bctUndefined], ""},
        {"BoundaryConditionKeywords[bctOthSideCoeff]", BoundaryConditionKeywords[bctOthSideCoeff],
         "GroundFCfactorMethod"},
        {"HourlyReportsItemKeywords[hriExtTemp]", HourlyReportsItemKeywords[hriExtTemp], "GLOBAL|DRY BULB|TEMP"},
        {"HeatPumpTypeCodes[hptAirToAir]", HeatPumpTypeCodes[hptAirToAir], "AA"},
        {"TagPrefixes[1]", TagPrefixes[1], "CST"},
    };
    // Each failure names the table and index it came from.
    for (const auto& c : cases) EXPECT_EQ(c.got, c.want) << c.where;
}

// The tables here are functions whose answer depends on the current language, so each case is read
// twice, once in French and once in English.
TEST(SimTypes, BilingualTablesInBothLanguages)
{
    struct Case {
        const char* where;
        // read is a plain function pointer, and each captureless lambda below converts to it. This
        // delays the call until a guard has set the language.
        std::string_view (*read)();
        std::string_view french;
        std::string_view english;
    };
    const std::vector<Case> cases = {
        {"BuildingVocationNames[bvOfficeBuilding]", [] { return BuildingVocationNames(bvOfficeBuilding); },
         "Immeuble à bureaux", "Office Building"},
        {"BuildingVocationNames[bvOther]", [] { return BuildingVocationNames(bvOther); }, "Autre", "Other"},
        {"OrientationNames[oNESWI]", [] { return OrientationNames(oNESWI); }, "NORD/EST/SUD/OUEST/INTERNE",
         "NORTH/EAST/SOUTH/WEST/INTERNAL"},
        {"OrientationNames[oUndefined]", [] { return OrientationNames(oUndefined); }, "INDÉFINIE", "UNDEFINED"},
        {"SurfaceTypeNames[estGlassDoor]", [] { return SurfaceTypeNames(estGlassDoor); }, "Porte Vitrée", "Glass Door"},
        {"RuleTypeNames[rtXJnecb]", [] { return RuleTypeNames(rtXJnecb); }, "XJcnéb", "XJnecb"},
        {"HvacSystemNames[sys3]", [] { return HvacSystemNames(sys3); }, "Pompes à chaleur sur boucle d’eau mitigée",
         "sys3"},
        {"HvacSystemNames[sysNil]", [] { return HvacSystemNames(sysNil); }, "non-défini", "undefined"},
        {"ProvinceNames[pvNorthWestTerritories]", [] { return ProvinceNames(pvNorthWestTerritories); },
         "Territoires du Nord-Ouest", "Northwest Territories"},
        {"PaddedDayNames[0]", [] { return PaddedDayNames(0); }, "Lundi   ", "Monday   "},
        {"PaddedDayNames[6]", [] { return PaddedDayNames(6); }, "Dimanche", "Sunday   "},
        {"ScheduleTypeNames[stSR]", [] { return ScheduleTypeNames(stSR); }, "Procédés ", "Process"},
        {"ScheduleTypeNames[stPR]", [] { return ScheduleTypeNames(stPR); }, "Consignes Refroidissement", ""},
        {"ScheduleTypeNames[stCH]", [] { return ScheduleTypeNames(stCH); }, "Disponibilité Chauffage", ""},
        {"ScheduleTypeNames[stAN]", [] { return ScheduleTypeNames(stAN); }, "Demande d`air neuf", "Outside air"},
        {"ScheduleTypeNames[stES]", [] { return ScheduleTypeNames(stES); }, "Eau chaude sanitaire", "DomesticHotWater"},
        {"TypeTotalNames[2]", [] { return TypeTotalNames(2); }, "Total ", "Total "},
        {"InfluenceNames[0]", [] { return InfluenceNames(0); }, "Toît", "Roof"},
        {"StatisticShortNames[2]", [] { return StatisticShortNames(2); }, "Moy", "Avg"},
        {"CookingEnergyNames[1]", [] { return CookingEnergyNames(1); }, "GazNaturel", "NaturalGas"},
        {"WaterLoopTypeNames[wltHeatPump]", [] { return WaterLoopTypeNames(wltHeatPump); }, "Eau mitigée",
         "Mitiged Water"},
        {"LoopUtilizationNames[lutBoth]", [] { return LoopUtilizationNames(lutBoth); }, "total", "total"},
        {"BuildingGeometryNames[bgtCutRect]", [] { return BuildingGeometryNames(bgtCutRect); }, "Rect. Tronqué",
         "Cut Rectangle"},
        {"ZoneLayoutNames[bzlPerimeterAndCore]", [] { return ZoneLayoutNames(bzlPerimeterAndCore); }, "Périmétrique",
         "Perimetric and Core"},
        {"HourlyReportsItemNames[hriExtTemp]", [] { return HourlyReportsItemNames(hriExtTemp); }, "TempSèc", "TempDry"},
        {"DuctNames[etmCooling]", [] { return DuctNames(etmCooling); }, "Conduit froid", "Cooling Duct"},
    };
    for (const auto& c : cases) {
        {
            LanguageGuard guard(lgFrench);
            EXPECT_EQ(c.read(), c.french) << c.where;
        }
        // This guard lives until the end of the loop body, so it is destroyed before the next case
        // builds its French guard.
        LanguageGuard guard(lgEnglish);
        EXPECT_EQ(c.read(), c.english) << c.where;
    }
}

// Maps each energy type to a heating type, an electrical-or-fuel use and a heating source. In the
// rows below only electricity, natural gas, propane and mazout get anything other than htNone,
// uBoth and hsNone.
TEST(SimTypes, EnergyRoutinesMapEveryEnergy)
{
    struct Case {
        TXJEnergyType energy;
        TXJHeatingType heating;
        TXJElectricalOrFuel use;
        TXJHeatingSource source;
    };
    const std::vector<Case> cases = {
        {etOther, htNone, uBoth, hsNone},
        {etElectricity, htElectric, uElectrical, hsElectricity},
        {etNaturalGas, htFuel, uFuel, hsNaturalGas},
        {etPropane, htFuel, uFuel, hsPropane},
        {etMazoutOil, htFuel, uFuel, hsMazoutOil},
        {etDieselOil, htNone, uBoth, hsNone},
        {etCoal, htNone, uBoth, hsNone},
        {etChilledWater, htNone, uBoth, hsNone},
        {etSteam, htNone, uBoth, hsNone},
        {etMethanol, htNone, uBoth, hsNone},
        {etSite, htNone, uBoth, hsNone},
        {etSource, htNone, uBoth, hsNone},
        {etTotal, htNone, uBoth, hsNone},
    };
    // ASSERT rather than EXPECT stops the test when the row count (13) differs from the enumerator
    // count, so a new energy type cannot pass unchecked.
    ASSERT_EQ(cases.size(), plat::EnumCount<TXJEnergyType>);
    for (const auto& c : cases) {
        // int() prints the ordinal, since the enumeration is streamed as a number into the
        // message.
        EXPECT_EQ(EnergyTypeToHeatingType(c.energy), c.heating) << int(c.energy);
        EXPECT_EQ(EnergyTypeToElectricalOrFuel(c.energy), c.use) << int(c.energy);
        EXPECT_EQ(EnergyTypeToHeatingSource(c.energy), c.source) << int(c.energy);
    }
}

// Maps in the other direction. Sources with no billed energy of their own map back to etOther, so
// a round trip can lose the value: hsHotWater gives etOther, and etOther gives hsNone in the
// previous test.
TEST(SimTypes, HeatingSourceRoutinesMapEverySource)
{
    struct Case {
        TXJHeatingSource source;
        TXJEnergyType energy;
        TXJHeatingType heating;
        TXJElectricalOrFuel use;
    };
    const std::vector<Case> cases = {
        {hsNone, etOther, htNone, uBoth},       {hsElectricity, etElectricity, htElectric, uElectrical},
        {hsHotWater, etOther, htNone, uBoth},   {hsNaturalGas, etNaturalGas, htFuel, uFuel},
        {hsPropane, etPropane, htFuel, uFuel},  {hsMazoutOil, etMazoutOil, htFuel, uFuel},
        {hsHeatPump, etOther, htNone, uBoth},   {hsProcess, etOther, htNone, uBoth},
        {hsHotLtWater, etOther, htNone, uBoth},
    };
    // Nine rows against the nine TXJHeatingSource values, so every source is covered.
    ASSERT_EQ(cases.size(), plat::EnumCount<TXJHeatingSource>);
    for (const auto& c : cases) {
        EXPECT_EQ(HeatingSourceToEnergyType(c.source), c.energy) << int(c.source);
        EXPECT_EQ(HeatingSourceToHeatingType(c.source), c.heating) << int(c.source);
        EXPECT_EQ(HeatingSourceToElectricalOrFuel(c.source), c.use) << int(c.source);
    }
}

// Indexes 0 to 2 give electricity, natural gas and propane. The rows at -1, 3 and 255 check that
// indexes below and above that range fall back to the "none" values.
TEST(SimTypes, CookingIndexRoutines)
{
    struct Case {
        int index;
        TXJEnergyType energy;
        TXJHeatingType heating;
        TXJHeatingSource source;
    };
    const std::vector<Case> cases = {
        {-1, etOther, htNone, hsNone},
        {0, etElectricity, htElectric, hsElectricity},
        {1, etNaturalGas, htFuel, hsNaturalGas},
        {2, etPropane, htFuel, hsPropane},
        {3, etOther, htNone, hsNone},
        {255, etOther, htNone, hsNone},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(CookingIndexToEnergyType(c.index), c.energy) << c.index;
        EXPECT_EQ(CookingIndexToHeatingType(c.index), c.heating) << c.index;
        EXPECT_EQ(CookingIndexToHeatingSource(c.index), c.source) << c.index;
    }
}

TEST(SimTypes, WaterLoopTypeToHeatingSourceTakesOnlyHotLoops)
{
    // plat::EnumValues walks every loop type, so this test needs no list of its own to keep up to
    // date.
    for (TXJWaterLoopType loop : plat::EnumValues<TXJWaterLoopType>()) {
        // wltHot gives hsHotWater, wltHotLT gives hsHotLtWater, and every other loop type must
        // give hsNone.
        const TXJHeatingSource want = loop == wltHot ? hsHotWater : loop == wltHotLT ? hsHotLtWater : hsNone;
        EXPECT_EQ(WaterLoopTypeToHeatingSource(loop), want) << int(loop);
    }
}

// Heat content per billed unit, with kWh being that content divided by electricity's 3412.969. For
// example, natural gas gives 35290 / 3412.969, about 10.34.
TEST(SimTypes, HeatContentsAndKWhOfTheBilledEnergies)
{
    struct Case {
        TXJEnergyType energy;
        double btu;
        double kwh;
    };
    const std::vector<Case> cases = {
        {etElectricity, 3412.969, 1.0},
        {etNaturalGas, 35290, 35290 / 3412.969},
        {etPropane, 24200, 24200 / 3412.969},
        {etMazoutOil, 36975, 36975 / 3412.969},
    };
    for (const auto& c : cases) {
        // The stored contents are compared exactly. The quotient uses EXPECT_DOUBLE_EQ, which
        // allows a few ULPs if the routine divides in another order.
        EXPECT_EQ(EnergyHeatContents[c.energy], c.btu) << int(c.energy);
        EXPECT_DOUBLE_EQ(EnergyUnitToKWh(c.energy), c.kwh) << int(c.energy);
    }
    // Electricity divides 3412.969 by itself, so the result must be exactly 1.0, not just close to
    // it.
    EXPECT_EQ(EnergyUnitToKWh(etElectricity), 1.0);   // exactly
}

TEST(SimTypes, EnergiesThatAreNotBilledAreRefused)
{
    // Unbilled energies and the out-of-range ordinal 200 must be refused both by the routine and
    // by indexing EnergyHeatContents, which checks its index.
    for (TXJEnergyType energy : {etOther, etDieselOil, etSteam, etTotal, static_cast<TXJEnergyType>(200)}) {
        EXPECT_THROW(EnergyUnitToKWh(energy), plat::ERangeError) << int(energy);
        // The cast to void discards the value read, leaving only the lookup that is expected to
        // throw.
        EXPECT_THROW(static_cast<void>(EnergyHeatContents[energy]), plat::ERangeError) << int(energy);
    }
    // Checks the message text as well as the exception type: it must mention "énergie" and carry
    // the digit 6 for etCoal.
    try {
        EnergyUnitToKWh(etCoal);
        // Reached only when no exception was thrown. Any exception other than ERangeError escapes
        // the catch and fails the test anyway.
        FAIL() << "no exception";
    } catch (const plat::ERangeError& e) {
        EXPECT_NE(e.Message().find("énergie"), std::string::npos) << e.Message();
        EXPECT_NE(e.Message().find("6"), std::string::npos) << e.Message();
    }
}

}   // namespace
