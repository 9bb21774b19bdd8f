// Item-ID converters, base-36 and DOV codes, the one-time load of the engine libraries.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "ModelProjectTestSupport.h"
#include "Plat.Exceptions.h"
#include "TXJCustomRule.h"
#include "TXJInputFile.h"
#include "TXJMsgValidationList.h"
#include "XJ.EE.Sim.IDConverters.h"

namespace {

// Every test gets a project with one DOE2 calculation holding one Naru2 rule, whose reference
// building receives the converters' errors.
class TIDConvertersTest : public TModelProjectFixture {
protected:
    void SetUp() override
    {
        TModelProjectFixture::SetUp();
        Project = XJCreate<TXJProject>(ptNewConstruction, TXJCalcTypes{ctDOE2}, TXJRuleTypes{rtNaru2});
    }
    // The current building, reader and load flag are globals; clearing them here keeps one test's
    // state from reaching the next. The building is cleared before the project is destroyed, so
    // the global never points at a freed building.
    void TearDown() override
    {
        SetCurrentBuilding(nullptr);
        SetEngineLibraryReader(nullptr);
        ResetEngineLibrariesLoaded();
        Project.reset();
        TModelProjectFixture::TearDown();
    }
    std::unique_ptr<TXJProject> Project;
    // Walks from the project through the DOE2 calculation and the Naru2 rule to the reference
    // building; Project owns the pointer, which stays valid until TearDown.
    TXJCustomBuilding* Building()
    {
        return Project->Calculations().CalculationOfType(ctDOE2)->Rules().RuleOfType(rtNaru2)->Breference();
    }
};

struct TCase {
    const char* Name;
    // Wide enough for every ID in the table, the largest being 9999.
    std::uint16_t ID;
    // The converter's result as an int, so enum values and glass or insulation indexes share one
    // column.
    int Expected;
    int Error;   // the building error an unlisted ID adds; 0 for none
};

// Listed IDs, the named edge cases, and one unlisted ID per converter.
const TCase Cases[] = {
    {"GetRateTypeFromID", 6, ratBT, 0},
    {"GetRateTypeFromID", 7, ratD, 0},
    {"GetRateTypeFromID", 8, ratUndefined, 0},
    {"GetHeatingSourceFromProcessEnergyID", 9, hsProcess, 0},
    {"GetHeatingSourceFromProcessEnergyID", 5, hsNone, 0},
    {"GetFloorWeightFromID", 3, fwtHeavy, 0},
    {"GetFloorWeightFromID", 0, fwtUndefined, 0},
    {"GetFanCurveFromID", 1, vcByPass, 0},
    {"GetFanCurveFromID", 4, vcANYvsd, 0},
    {"GetFanCurveFromID", 5, vcUndefined, 0},
    {"GetCoolingSourceFromID", 2, cstHeatPump, 0},
    {"GetCoolingSourceFromID", 0, cstNone, 0},
    {"GetInputAirTemperatureModeFromID", 3, iatmSpaces, 0},
    {"GetInputAirTemperatureModeFromID", 4, iatmUndefined, 0},
    {"GetOutsideAirControlFromID", 0, oacFixed, 0},
    {"GetOutsideAirControlFromID", 3, oacUndefined, 0},
    {"GetElectricUtilityFromID", 1, euVeltaOstral, 0},
    {"GetElectricUtilityFromID", 16, euOther, 0},
    {"GetElectricUtilityFromID", 20, euAutonomous1, 0},
    {"GetElectricUtilityFromID", 19, euAutonomous2, 0},
    {"GetElectricUtilityFromID", 21, euAutonomous3, 0},
    {"GetElectricUtilityFromID", 23, euUndefined, 0},
    {"GetProvinceFromWeatherRegionID", 4053, pvOstral, 0},
    {"GetProvinceFromWeatherRegionID", 4128, pvNorthWestTerritories, 0},
    {"GetProvinceFromWeatherRegionID", 4015, pvUndefined, 0},
    {"GetRegionFromWeatherRegionID", 4102, regionB1, 0},
    {"GetRegionFromWeatherRegionID", 4128, regionH, 0},
    {"GetRegionFromWeatherRegionID", 4100, RegionNil, 0},
    {"GetBuildingVocationFromID", 24, bvSchool10months, 0},
    {"GetBuildingVocationFromID", 888, bvOther, 0},
    {"GetReferenceCityFromWeatherID", 3, rcSherbrooke, 0},
    {"GetReferenceCityFromWeatherID", 16, rcSteAgathe, 0},
    {"GetReferenceCityFromWeatherID", 2, rcMontreal, 0},
    {"GetHeatingSourceFromZoneHeatingID", 1416, hsHeatPump, 100017},
    {"GetHeatingSourceFromZoneHeatingID", 1417, hsNone, 100017},
    {"GetGlassIndexFromWindowTypeID", 1310, 1, 100018},
    {"GetGlassIndexFromWindowTypeID", 1323, 14, 100018},
    {"GetGlassIndexFromWindowTypeID", 1399, 0, 100018},
    {"GetGlassIndexFromWindowTypeID", 1324, 0, 100018},
    {"GetHeatingSourceFromFuelID", 1004, hsMazoutOil, 100022},
    {"GetHeatingSourceFromFuelID", 1000, hsNone, 100022},
    {"GetExteriorLightingTypeFromID", 2, elHighPressureSodium, 100023},
    {"GetExteriorLightingTypeFromID", 4, elUndefined, 100023},
    {"GetCoolingTowerTypeFromID", 1662, cttUndefined, 100024},
    {"GetCoolingTowerTypeFromID", 1663, cttUndefined, 100024},
    {"GetHeatingSourceFromBoilerFuelID", 1533, hsMazoutOil, 100026},
    {"GetHeatingSourceFromBoilerFuelID", 1534, hsNone, 100026},
    {"GetCompressorTypeFromID", 1601, cscCentrifugal, 100027},
    {"GetCompressorTypeFromID", 1604, cscUndefined, 100027},
    {"GetHeatingSourceFromPreHeatID", 0, hsNone, 100032},
    {"GetHeatingSourceFromPreHeatID", 1034, hsNone, 100032},
    {"GetHeatingSourceFromVentilationID", 1034, hsHeatPump, 100033},
    {"GetHeatingSourceFromVentilationID", 0, hsNone, 100033},
    {"GetHeatingSourceFromHumidifierID", 0, hsNone, 100034},
    {"GetHeatingSourceFromHumidifierID", 1091, hsHotWater, 100034},
    {"GetHeatingSourceFromHumidifierID", 1094, hsNone, 100034},
    {"GetRecoveryTypeFromID", 1162, hrtCaloduc, 100035},
    {"GetRecoveryTypeFromID", 1166, hrtUndefined, 100035},
    {"GetRecoveryTypeFromID", 1160, hrtUndefined, 100035},
    {"GetInteriorLightingTypeFromID", 1801, ilRecFluorNv, 100036},
    {"GetInteriorLightingTypeFromID", 1803, ilUnknown, 100036},
    {"GetLightingRegulationFromID", 1488, ilrOccNatOnOff, 100037},
    {"GetLightingRegulationFromID", 1489, ilrNone, 100037},
    {"GetSlabOnGradeIsolationIndex", 1694, 14, 100038},
    {"GetSlabOnGradeIsolationIndex", 1699, 0, 100038},
    {"GetBasementWallIsolationIndex", 1581, 11, 100040},
    {"GetBasementWallIsolationIndex", 1599, 0, 100040},
    {"GetPoolDehumidifierFromID", 2203, dhtDryotron, 100041},
    {"GetPoolDehumidifierFromID", 2200, dhtUndefined, 100041},
    {"GetCondenserTypeFromID", 2602, rctEvaporative, 100062},
    {"GetCondenserTypeFromID", 2603, rctNone, 100062},
    {"GetDischargePressureControlFromID", 2701, rdpcVariable90F, 100063},
    {"GetDischargePressureControlFromID", 2703, rdpcNone, 100063},
    {"GetCounterDehumidifierFromID", 3202, dhtUndefined, 100064},
    {"GetCounterDehumidifierFromID", 3203, dhtUndefined, 100064},
    {"GetDisplayCabinetTypeFromID", 3108, rdtClass7b, 100065},
    {"GetDisplayCabinetTypeFromID", 3112, rdtClass7c, 100065},
    {"GetDisplayCabinetTypeFromID", 3113, rdtUndefined, 100065},
    {"GetDefrostingTypeFromID", 2303, rdftHotGas, 100067},
    {"GetDefrostingTypeFromID", 2304, rdftNone, 100067},
    {"GetDefrostingControlFromID", 2401, rdfcThermostatic, 100068},
    {"GetDefrostingControlFromID", 9999, rdfcTimer, 100068},
    {"GetAntiFoggingControlFromID", 2802, raftProportional, 100069},
    {"GetAntiFoggingControlFromID", 2803, raftNone, 100069},
    {"GetRoofTypeFromID", 3302, rTypeIII, 100075},
    {"GetRoofTypeFromID", 3303, rUndefined, 100075},
    {"GetWindowTypeFromID", 3402, wtFixedWithFrame, 100076},
    {"GetWindowTypeFromID", 3403, wtUndefined, 100076},
    {"GetBoilerKindFromID", 3803, bkGroundSourceHeatPump, 100091},
    {"GetBoilerKindFromID", 3804, bkUndefined, 100091},
};

// Linear scan of the converter's entries. A listed ID can map to the same value an unlisted one
// falls back to, such as hsNone, so the test asks the table itself whether an error is due.
bool Listed(const TXJIdConverter& c, std::uint16_t id)
{
    for (const auto& e : c.Entries)
        if (e.ID == id) return true;
    return false;
}

}   // namespace

TEST_F(TIDConvertersTest, TablesGiveTheirValuesAndReportUnlistedIdsOnTheCurrentBuildingOnly)
{
    TXJCustomBuilding* b = Building();
    ASSERT_NE(b, nullptr);
    // Each case looks the ID up twice, without and with a current building, and expects the same
    // value both times.
    for (const TCase& c : Cases) {
        // Names the converter and the ID in any failure from this iteration.
        SCOPED_TRACE(std::string(c.Name) + " " + std::to_string(c.ID));
        const TXJIdConverter* conv = FindIdConverter(c.Name);
        // ASSERT stops the test if a name has no converter, before the pointer is dereferenced.
        ASSERT_NE(conv, nullptr);
        const bool listed = Listed(*conv, c.ID);

        // With no current building an unlisted ID still returns its fallback value and has nowhere
        // to report.
        SetCurrentBuilding(nullptr);
        EXPECT_EQ(conv->Lookup(c.ID), c.Expected);

        SetCurrentBuilding(b);
        // Cleared before each lookup so the count reflects that lookup alone.
        b->Errors().Clear();
        EXPECT_EQ(conv->Lookup(c.ID), c.Expected);
        // Listed IDs and converters with code 0 add nothing; any other unlisted ID adds exactly
        // one error carrying the converter's code, as 1417 does with 100017.
        if (listed || c.Error == 0) {
            EXPECT_EQ(b->Errors().Count(), 0);
        } else {
            ASSERT_EQ(b->Errors().Count(), 1);
            EXPECT_EQ(b->Errors().Codes(0), c.Error);
        }
    }
}

TEST_F(TIDConvertersTest, NamedOperationsUseTheirTables)
{
    SetCurrentBuilding(Building());
    Building()->Errors().Clear();
    // ID 0 is unlisted only for ventilation heating, while preheat and humidifier list it, so of
    // these three calls only the first adds an error.
    EXPECT_EQ(GetHeatingSourceFromVentilationID(0), hsNone);
    EXPECT_EQ(GetHeatingSourceFromPreHeatID(0), hsNone);
    EXPECT_EQ(GetHeatingSourceFromHumidifierID(0), hsNone);
    ASSERT_EQ(Building()->Errors().Count(), 1);   // only the ventilation heating refuses 0
    EXPECT_EQ(Building()->Errors().Codes(0), 100033);
    EXPECT_EQ(GetDefrostingControlFromID(9999), rdfcTimer);
    EXPECT_EQ(GetGlassIndexFromWindowTypeID(1315), 6);
    EXPECT_EQ(GetReferenceCityFromWeatherID(3), rcSherbrooke);
    // Registry size: adding or removing a converter changes this count.
    EXPECT_EQ(AllIdConverters().size(), 38u);
}

TEST(TBase36Test, ReadsAndWritesCodes)
{
    // Letters are read in either case as 10..35, so z1 = 35 × 36 + 1 = 1261 and A1 = 10 × 36 + 1 =
    // 361; an empty string reads 0.
    EXPECT_EQ(Base36ToInt("z1"), 35 * 36 + 1);
    EXPECT_EQ(Base36ToInt("A1"), 361);
    EXPECT_EQ(Base36ToInt(""), 0);
    // Five Z's are 36^5 − 1.
    EXPECT_EQ(Base36ToInt("ZZZZZ"), 60466175);
    // The second argument is a minimum width padded with zeros; a longer number keeps all its
    // digits, so 36 at width 1 gives 10, and 0 at width 0 gives an empty string. Letters are
    // written in upper case.
    EXPECT_EQ(IntToBase36(0, 2), "00");
    EXPECT_EQ(IntToBase36(35, 2), "0Z");
    EXPECT_EQ(IntToBase36(36, 1), "10");
    EXPECT_EQ(IntToBase36(0, 0), "");
    EXPECT_EQ(IntToBase36Pad2(361), "A1");
    // A character outside 0-9 and A-Z, here '-', throws plat::Exception with this message rather
    // than a range error.
    try {
        Base36ToInt("-1");
        FAIL();
    } catch (const plat::Exception& e) {
        EXPECT_EQ(e.Message(), "Caractère invalide pour nombre en base 36");
    }
    EXPECT_THROW(Base36ToInt("1000000"), plat::ERangeError);   // seven characters
    // Six characters pass the length check, but their value can overflow, and this one throws the
    // same ERangeError.
    EXPECT_THROW(Base36ToInt("ZZZZZZ"), plat::ERangeError);   // 36^6 - 1 is above the integer range
    // Values from 36^4 = 1,679,616 up, and negatives, are refused, so writing is limited to four
    // digits.
    EXPECT_THROW(IntToBase36(36 * 36 * 36 * 36, 1), plat::ERangeError);
    EXPECT_THROW(IntToBase36(-1, 1), plat::ERangeError);
}

TEST(TBase36Test, EveryFourDigitValueRoundTrips)
{
    // Width 1 lets the number choose its own length, so one- to four-digit codes all round-trip;
    // the step of 7 keeps the run short.
    for (int v = 0; v < 36 * 36 * 36 * 36; v += 7) ASSERT_EQ(Base36ToInt(IntToBase36(v, 1)), v) << v;
    ASSERT_EQ(Base36ToInt(IntToBase36(36 * 36 * 36 * 36 - 1, 1)), 36 * 36 * 36 * 36 - 1);
}

TEST(TDovCodesTest, EveryGroupRoundTripsWithAndWithoutTheSchoolVariant)
{
    // Two category values for the callback to return; they give different codes for the variant
    // groups.
    for (int index : {5001, 24003}) {
        // Groups 4201..4219 are the valid range; 4220 throws below.
        for (std::uint16_t g = 4201; g <= 4219; ++g) {
            // Counts callback calls to show that only the variant groups read the category.
            int asked = 0;
            const std::string code = GetDovCodeFromScheduleGroup(
                [&] {
                    ++asked;
                    return index;
                },
                g);
            EXPECT_EQ(GetScheduleGroupFromDovCode(code), g) << code;
            const bool variant = g == 4201 || g == 4205 || g == 4211 || g == 4216;
            EXPECT_EQ(asked, variant ? 1 : 0) << g;   // the category is read only for the four
        }
    }
    // Same group, different category: D2 for 24003 and D4 for 5001, and both read back to 4216 in
    // the loop above.
    EXPECT_EQ(GetDovCodeFromScheduleGroup([] { return 24003; }, 4216), "D2");
    EXPECT_EQ(GetDovCodeFromScheduleGroup([] { return 5001; }, 4216), "D4");
    // Codes are read without case.
    EXPECT_EQ(GetScheduleGroupFromDovCode("d2"), 4216);
    try {
        GetScheduleGroupFromDovCode("Z9");
        FAIL();
    } catch (const plat::Exception& e) {
        EXPECT_EQ(e.Message(), "Horaire inconnu pour le DOV : Z9");
    }
    try {
        // An empty callback: the group is refused before any category is asked for, so the
        // callback is never called and the call throws plat::Exception.
        GetDovCodeFromScheduleGroup({}, 4220);
        FAIL();
    } catch (const plat::Exception& e) {
        EXPECT_EQ(e.Message(), "horaire DOV  #4220 invalide");
    }
}

TEST_F(TIDConvertersTest, EngineLibrariesLoadOnceAndAMissingOneChangesNothing)
{
    // Clears the loaded flag left by any earlier load, so this test starts from nothing.
    ResetEngineLibrariesLoaded();
    // Maps each resource name to its library text; the reader below serves these and throws for
    // any other name.
    std::map<std::string, std::string> texts = {{"DOELIB", "[== TITLE ==]\nTITLE ..\n"},
                                                {"EPLUSLIB", "[== ZONE ==]\nZone,\n"},
                                                {"DOE22LIB", "[== SPACE ==]\nSPACE ..\n"},
                                                {"VARLIB", "[== V.PROJECT ==]\nA=1\n"}};
    int reads = 0;
    // The reader fills Text from the map and counts its calls, so later steps can show whether a
    // load read anything.
    SetEngineLibraryReader([&](std::string& Text, const std::string& Res, const std::string&) {
        ++reads;
        auto it = texts.find(Res);
        if (it == texts.end()) throw plat::Exception("Ressources introuvables");
        Text = it->second;
    });
    TXJSimulationGlobals& g = SimulationGlobals();
    // Both libraries are emptied so what follows shows exactly what the load fills.
    g.TemplateLibrary.Reset();
    g.VariableLibrary.Reset();

    // With VARLIB missing the load throws, the flag stays false and the template library stays
    // empty, so a failed load leaves nothing half-filled.
    texts.erase("VARLIB");
    EXPECT_THROW(LoadEngineLibraries(), plat::Exception);
    EXPECT_FALSE(EngineLibrariesLoaded());
    EXPECT_FALSE(g.TemplateLibrary);   // read first, nothing loaded

    texts["VARLIB"] = "[== V.PROJECT ==]\nA=1\n";
    // A library start-up loaded stays the one the model points at.
    g.VariableLibrary.Fill(XJCreate<TXJInputFile>());
    TXJInputFile* startup = g.VariableLibrary.Get();
    EXPECT_TRUE(LoadEngineLibraries());
    EXPECT_TRUE(EngineLibrariesLoaded());
    EXPECT_EQ(g.VariableLibrary.Get(), startup);
    ASSERT_TRUE(g.TemplateLibrary);
    // The three template texts merge into one library: DOELIB sections keep their names, EPLUSLIB
    // sections gain EP. and DOE22LIB sections gain 22.
    EXPECT_TRUE(g.TemplateLibrary->SectionExists("TITLE"));
    EXPECT_TRUE(g.TemplateLibrary->SectionExists("EP.ZONE"));
    EXPECT_TRUE(g.TemplateLibrary->SectionExists("22.SPACE"));

    // Once the flag is set, further calls return true without calling the reader.
    const int before = reads;
    EXPECT_TRUE(LoadEngineLibraries());
    EXPECT_EQ(reads, before);   // the second call loads nothing
}

TEST_F(TIDConvertersTest, EngineProjectTypeFollowsTheNewConstructionFlag)
{
    // true selects new construction, false an existing building.
    SetEngineProjectType(true);
    EXPECT_EQ(SimulationGlobals().CurrentProjectType, ptNewConstruction);
    SetEngineProjectType(false);
    EXPECT_EQ(SimulationGlobals().CurrentProjectType, ptExistingBuilding);
}
