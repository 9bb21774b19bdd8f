/*
 * Checks a building space from construction to writing: the objects it owns and their tags, the
 * defaults InitVar takes from the globals' load view, name, area and schedule-index handling, and
 * the totals of a space collection. Further tests follow the envelope rules between windows, walls
 * and height, and the underground wall resistance formulas. A fixture with a building and a writer
 * record then checks how schedule indexes choose between library templates and the schedule
 * editor's sections and reach the engine fields. The globals are reset before and after each test,
 * so one test's load view never reaches the next.
 */
#include <gtest/gtest.h>

#include <memory>

#include "Plat.StringList.h"
#include "SpaceWritersTestSupport.h"
#include "TXJCustomBuildingSpace.h"
#include "TXJCustomOutsideSurface.h"
#include "TXJCustomThermalSpace.h"
#include "TXJEplusBuildingSpace.h"
#include "TXJProcessEquipment.h"
#include "TXJSimulationGlobals.h"
#include "TXJscheduleList.h"
#include "TXJvarFile.h"
#include "XJ.EE.Sim.Basics.HvacSystem.h"
#include "XJ.EE.Sim.DOE2.Basics.h"

namespace {

// The load view of a variable library written for the test.
std::unique_ptr<TXJvarFile> LoadView()
{
    // Every key gets a distinct value, so each assertion below traces back to one key of the
    // [V.LOAD] section.
    plat::TStringList sl;
    for (const char* line :
         {"[V.LOAD]",       "RES_EWALL=12.5",  "MAT_CO=0.02",   "MAT_DE=35",       "MAT_SH=0.29",     "EWALL_INF=0.038",
          "GLA_RSIAIR=0.5", "GLA_CARSF=0.87",  "RES_ROF=20",    "RES_FILM_H=0.61", "RES_FILM_V=0.68", "RES_W_12=1.1",
          "RES_FL_4=0.3",   "RES_SO_12=1.2",   "CH_LAT_OC=200", "CH_SENS_OC=250",  "CH_LAT_SR=1.5",   "CH_SENS_SR=2.5",
          "CH_LAT_EQ=0",    "CH_SENS_EQ=3.41", "FRAC_EC=0.8"})
        sl.Add(line);
    return std::make_unique<TXJvarFile>(sl, std::string("V.LOAD"));
}

class TBuildingSpaceTest : public ::testing::Test {
protected:
    void SetUp() override { InitSimulationGlobals(); }
    void TearDown() override { InitSimulationGlobals(); }
};

TEST_F(TBuildingSpaceTest, ConstructionCreatesEveryOwnedObject)
{
    auto space = XJCreate<TXJCustomBuildingSpace>(nullptr);
    EXPECT_EQ(space->Building(), nullptr);
    EXPECT_EQ(space->HvacSystem(), nullptr);
    EXPECT_EQ(space->TypeOf(), bstUndefined);
    EXPECT_EQ(space->MainSource(), chsOther);
    // Four walls in the order north, east, south, west; the five windows start with an oUndefined
    // one, which a later test uses as a skylight.
    ASSERT_EQ(space->OutsideWalls().Count(), 4);
    const TXJOrientation walls[] = {oNorth, oEast, oSouth, oWest};
    for (int i = 0; i < 4; ++i) EXPECT_EQ(space->OutsideWalls().Items(i)->Orientation(), walls[i]);
    ASSERT_EQ(space->OutsideWindows().Count(), 5);
    EXPECT_EQ(space->OutsideWindows().Items(0)->Orientation(), oUndefined);
    EXPECT_EQ(space->OutsideWalls().SurfaceTag(), "EWALL");
    EXPECT_EQ(space->OutsideWindows().SurfaceTag(), "GLA");
    EXPECT_EQ(space->Roof().SurfaceTag(), "ROF");
    EXPECT_EQ(space->Floor().SurfaceTag(), "UGFL");
    EXPECT_EQ(space->UnderGround().SurfaceTag(), "UGWA");
    EXPECT_EQ(space->UnderGround().Orientation(), oUG);
    EXPECT_EQ(space->Roof().Inclination(), 0);
    EXPECT_EQ(space->OutsideWalls().Items(0)->Inclination(), 90);
    EXPECT_EQ(space->Occupancy().GetTag(), "_OC");
    EXPECT_EQ(space->Infiltration().SchType(), stIN);
    EXPECT_EQ(space->Process().SchType(), stSR);
    EXPECT_EQ(space->CookingSpec().GetTag(), "_SR");
    EXPECT_EQ(space->CookingSpec().RangeHoods().FudgeFactor(), 1.0);
    EXPECT_EQ(space->ElectricalLoad().LightingSpec().GetTag(), "_EC");
    EXPECT_EQ(space->ElectricalLoad().OutletsSpec().SchType(), stEQ);
    EXPECT_EQ(space->HeatingSchedule().ID(), "PC");
    EXPECT_EQ(space->HeatingSchedule().Mode(), 11);
    EXPECT_EQ(space->CoolingSchedule().ID(), "PR");
    EXPECT_EQ(space->CoolingSchedule().NbDigits(), 1);
    EXPECT_EQ(space->HeatingSchedule().BuildingSpace(), space.get());
    EXPECT_EQ(space->ThermalZones().Count(), 0);
    // The space lists its thermal spaces without owning them.
    EXPECT_FALSE(space->ThermalSpaces().OwnsObjects());
}

TEST_F(TBuildingSpaceTest, InitVarTakesTheLoadViewDefaults)
{
    SimulationGlobals().LoadView.Fill(LoadView());
    auto space = XJCreate<TXJCustomBuildingSpace>(nullptr);
    space->InitVar();
    const TXJOutsideWall& north = *space->OutsideWalls().WallOfOrientation(oNorth);
    // Values trace to RES_EWALL 12.5, MAT_CO 0.02, MAT_DE 35, MAT_SH 0.29 and EWALL_INF 0.038, the
    // last also on the wall set as a whole.
    EXPECT_EQ(north.Resistance(), 12.5);
    EXPECT_EQ(north.Conductivity(), 0.02);
    EXPECT_EQ(north.Density(), 35);
    EXPECT_EQ(north.SpecificHeat(), 0.29);
    EXPECT_EQ(north.InfiltrationFactor(), 0.038);
    EXPECT_EQ(space->OutsideWalls().InfiltrationFactor(), 0.038);
    // GLA_RSIAIR 0.5 is multiplied by the factor written in the expectation, so a near-equal
    // comparison is used.
    EXPECT_DOUBLE_EQ(space->OutsideWindows().AirFilmRes(), 0.5 * 5.6782633411130639715);
    EXPECT_EQ(space->OutsideWindows().ShadingCoefFactor(), 0.87);
    EXPECT_EQ(space->Roof().Resistance(), 20);
    // The roof shares MAT_CO 0.02 with the walls, and its type is rTypeIII with no ROF type key in
    // the view.
    EXPECT_EQ(space->Roof().Conductivity(), 0.02);
    EXPECT_EQ(space->Roof().TypeOf(), rTypeIII);
    EXPECT_EQ(space->AirFilmRes().Horizontal(), 0.61);
    EXPECT_EQ(space->AirFilmRes().Vertical(), 0.68);
    EXPECT_EQ(space->MatRes().Wall12inCon(), 1.1);
    EXPECT_EQ(space->MatRes().Floor4inCon(), 0.3);
    EXPECT_EQ(space->MatRes().Soil12in(), 1.2);
    EXPECT_EQ(space->Occupancy().HeatGain().latent(), 200);
    EXPECT_EQ(space->Occupancy().HeatGain().sensible(), 250);
    // Cooking takes CH_SENS_SR 2.5 and the outlets take CH_SENS_EQ 3.41, one sensible gain from
    // each schedule tag.
    EXPECT_EQ(space->CookingSpec().HeatGain().sensible(), 2.5);
    EXPECT_EQ(space->ElectricalLoad().OutletsSpec().HeatGain().sensible(), 3.41);
    EXPECT_EQ(space->ElectricalLoad().LightingSpec().PowerFraction(), 0.8);
}

TEST_F(TBuildingSpaceTest, InitVarWithoutLibraryReadsMinusOne)
{
    auto space = XJCreate<TXJCustomBuildingSpace>(nullptr);
    EXPECT_NO_THROW(space->InitVar());
    // With no load view filled, InitVar does not throw and each read value comes back as -1.
    EXPECT_EQ(space->MatRes().Wall12inCon(), -1);
    EXPECT_EQ(space->Occupancy().HeatGain().latent(), -1);
}

TEST_F(TBuildingSpaceTest, EngineSpacesStartLikeTheBase)
{
    SimulationGlobals().LoadView.Fill(LoadView());
    std::unique_ptr<TXJCustomBuildingSpace> spaces[] = {XJCreate<TXJDoe2BuildingSpace>(nullptr),
                                                        XJCreate<TXJEplusBuildingSpace>(nullptr)};
    for (auto& s : spaces) {
        s->InitVar();
        EXPECT_EQ(s->MatRes().Soil12in(), 1.2);
        // A DOE-2 space is real once it has a type, as the building's factory gives it.
        s->SetTypeOf(bstConditioned);
        EXPECT_TRUE(s->GetIsReal());
        // ClassName is streamed so that a failure shows which engine space broke.
        EXPECT_EQ(s->Building(), nullptr) << s->ClassName();
    }
}

TEST_F(TBuildingSpaceTest, NameAreaAndSchedules)
{
    auto space = XJCreate<TXJCustomBuildingSpace>(nullptr);
    space->SetName("Zone $1$");
    // '$' becomes '_', and a 90-character name is cut to 70.
    EXPECT_EQ(space->Name(), "Zone _1_");
    space->SetName(std::string(90, 'a'));
    EXPECT_EQ(space->Name().size(), 70u);
    space->SetZoneArea(1000);
    space->UnderGround().SetArea(250);
    // GetArea adds the underground area to the zone area: 1000 + 250 = 1250.
    EXPECT_EQ(space->GetArea(), 1250);
    EXPECT_TRUE(space->IsOk());
    EXPECT_FALSE(space->IsPlenum());
    space->SetRefNo(2);
    // The suffix is "." followed by RefNo, here ".2".
    EXPECT_EQ(space->Suffix(), ".2");
    space->SetScheduleIdx("12");
    // The override applies to stEC only; the other types keep the general index "12", giving names
    // of the form SY-index-type.
    space->SetOverrideScheduleIdx(stEC, "A4");
    EXPECT_EQ(space->GetIndScheduleIdx(stOC), "12");
    EXPECT_EQ(space->GetIndScheduleIdx(stEC), "A4");
    EXPECT_EQ(space->GetScheduleSectionName(stEC), "SY-A4-EC");
    EXPECT_EQ(space->GetScheduleSectionName(stES), "SY-12-ES");
    space->SetScheduleIdx("");
    // With an empty index, no section name is built.
    EXPECT_EQ(space->GetScheduleSectionName(stOC), "");
    // A wall area of zero yields a ratio of 0 rather than a division.
    EXPECT_EQ(space->GetWindowToWallRatio(oNorth), 0);   // no wall area
}

TEST_F(TBuildingSpaceTest, SetHvacAppendsTheSpaceToTheSystem)
{
    auto space = XJCreate<TXJCustomBuildingSpace>(nullptr);
    TXJHvacCustomSystem system(nullptr, sys4, sys4);
    // SetHVAC both stores the system and appends the space to the system's list.
    space->SetHVAC(&system);
    EXPECT_EQ(space->HvacSystem(), &system);
    ASSERT_EQ(system.BuildingSpaces().Count(), 1);
    EXPECT_EQ(system.BuildingSpaces().Items(0), space.get());
}

TEST_F(TBuildingSpaceTest, BuildingSpacesTotalsAndLookUp)
{
    TXJBuildingSpaces spaces(static_cast<TXJCustomBuilding*>(nullptr));
    for (int i = 0; i < 2; ++i) {
        auto s = XJCreate<TXJCustomBuildingSpace>(nullptr);
        // The zone areas are 100 and 200; roof 50, floor 40 and east wall 30 are repeated, so the
        // totals are 300, 100, 80 and 60.
        s->SetZoneArea(100.0 * (i + 1));
        s->Roof().SetArea(50);
        s->Floor().SetArea(40);
        s->OutsideWalls().WallOfOrientation(oEast)->SetArea(30);
        s->SetXMLID("Z" + std::to_string(i));
        spaces.Add(std::move(s));
    }
    EXPECT_EQ(spaces.Area(), 300);
    EXPECT_EQ(spaces.StoredArea(), 300);
    EXPECT_EQ(spaces.RoofArea(), 100);
    EXPECT_EQ(spaces.FloorArea(), 80);
    EXPECT_EQ(spaces.GetDirWallsArea(oEast), 60);
    EXPECT_EQ(spaces.GetDirWallsArea(oNorth), 0);
    EXPECT_DOUBLE_EQ(spaces.RoofToFloorRatio(), 100.0 / 80);
    // The integer arguments 0 and 5 both give 0 as well.
    EXPECT_EQ(spaces.GetDirWallsArea(0), 0);
    EXPECT_EQ(spaces.GetDirWallsArea(5), 0);
    spaces.Items(1)->UnderGround().SetArea(20);
    spaces.ResetValues();
    // After ResetValues the second space's underground 20 counts: floor 80 + 20 = 100, and area
    // 300 + 20 = 320, so the ratio is 3.2.
    EXPECT_EQ(spaces.TotalFloorArea(), 100);
    EXPECT_DOUBLE_EQ(spaces.AreaToFloorRatio(), 320.0 / 100);
    EXPECT_EQ(spaces.WindowToWallRatio(), 0);
    EXPECT_EQ(spaces.ItemByXMLID("Z1"), spaces.Items(1));
    // The XMLID lookup is case-sensitive: "z1" finds nothing.
    EXPECT_EQ(spaces.ItemByXMLID("z1"), nullptr);
    // the total is kept once computed
    spaces.Items(0)->SetZoneArea(0);
    // The cached 320 stays until ResetValues, after which it becomes 0 + 200 + 20 = 220.
    EXPECT_EQ(spaces.Area(), 320);
    spaces.ResetValues();
    EXPECT_EQ(spaces.Area(), 220);
}

}   // namespace

namespace {

TEST_F(TBuildingSpaceTest, EnvelopeGoesWithItsWalls)
{
    auto space = XJCreate<TXJCustomBuildingSpace>(nullptr);
    TXJOutsideWall& east = *space->OutsideWalls().WallOfOrientation(oEast);
    TXJOutsideWindow& eastWindow = *space->OutsideWindows().WindowOfOrientation(oEast);
    TXJOutsideWindow& skylight = *space->OutsideWindows().WindowOfOrientation(oUndefined);
    eastWindow.SetArea(40);
    skylight.SetArea(12);
    // The window's area reads 0 while its wall has none, but the 40 set on it is kept and appears
    // once the wall gets 200; the skylight depends on no wall.
    EXPECT_EQ(eastWindow.Area(), 0);   // its wall has no area
    EXPECT_FALSE(eastWindow.Enabled());
    EXPECT_EQ(skylight.Area(), 12);
    east.SetArea(200);
    EXPECT_EQ(east.Length(), 0);   // no height
    EXPECT_FALSE(east.Enabled());
    EXPECT_EQ(eastWindow.Area(), 40);
    space->OutsideWalls().SetHeight(10);
    // Length is area over height, 200 / 10 = 20, and the wall is enabled only once its length is
    // non-zero.
    EXPECT_EQ(east.Length(), 20);
    EXPECT_TRUE(east.Enabled());
    // 40 / 200 = 0.2, and all windows total 40 + 12 = 52.
    EXPECT_DOUBLE_EQ(space->GetWindowToWallRatio(oEast), 0.2);
    EXPECT_EQ(space->OutsideWindows().Area(), 52);
}

TEST_F(TBuildingSpaceTest, UndergroundWallsAndResistances)
{
    SimulationGlobals().LoadView.Fill(LoadView());
    auto space = XJCreate<TXJCustomBuildingSpace>(nullptr);
    space->InitVar();
    TXJUnderGround& ug = space->UnderGround();
    ug.SetWallArea(400);
    ug.SetWallHeight(8);
    // The wall area reads 0 until the underground floor has area, and the perimeter resistance
    // then stays at 1000.
    EXPECT_EQ(ug.WallArea(), 0);   // no underground floor
    EXPECT_EQ(ug.PerimeterResistance(), 1000);
    ug.SetArea(1000);
    // 400 / 8 = 50, so the perimeter resistance is 400 / (50 * 0.1) = 80, less the vertical film
    // 0.68, wall 1.1 and soil 1.2 for the material resistance.
    EXPECT_EQ(ug.WallLength(), 50);
    ug.SetThermTransFac(0.1);
    EXPECT_DOUBLE_EQ(ug.PerimeterResistance(), 400 / (50 * 0.1));
    EXPECT_DOUBLE_EQ(ug.MaterialResistance(), 80 - (0.68 + 1.1 + 1.2));
    EXPECT_EQ(ug.GetInsideFilmRes(), 0.68);
    // The underground wall uses the vertical film 0.68 and the floor the horizontal 0.61.
    EXPECT_EQ(space->Floor().GetInsideFilmRes(), 0.61);
    ug.SetThermTransFac(1000);
    // With a factor of 1000, 400 / 50000 less 2.98 would be negative, and the result is held at
    // 0.01.
    EXPECT_EQ(ug.MaterialResistance(), 0.01);
}

}   // namespace

namespace {

// Schedule choices and names as they reach the engine fields.
class TSpaceSchedulesTest : public TSpaceWritersTest {};

TEST_F(TSpaceSchedulesTest, FactorySpaceHoldsItsObjectsAndIsFreedWithItsBuilding)
{
    // The factory sets the space's building and each owned object's back pointer, all checked
    // below.
    TXJCustomBuildingSpace* made = Building->NewSpace(false);
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->Building(), Building.get());
    EXPECT_EQ(made->OutsideWalls().BuildingSpace(), made);
    EXPECT_EQ(made->Roof().BuildingSpace(), made);
    EXPECT_EQ(made->UnderGround().BuildingSpace(), made);
    EXPECT_EQ(made->CookingSpec().RangeHoods().Spec(), &made->CookingSpec());
    EXPECT_EQ(made->ElectricalLoad().LightingSpec().BuildingSpace(), made);
    EXPECT_EQ(made->Process().ProcessID(), pidProcess);
    Building.reset();   // the sanitiser build sees any leak or double free
}

TEST_F(TSpaceSchedulesTest, CustomSchedulesComeFromTheEditor)
{
    // The editor holds SY-77-OC and SY-77-EC only: index 77 counts as custom for every type, but a
    // schedule exists only for a section the editor holds, so stEQ has none.
    SimulationGlobals().LoadScheduleEdit(ListOf({"[==SY-77-OC==]", "jour 1", "[==SY-77-EC==]", "jour 2"}));
    struct TCase {
        const char* Index;
        TXJScheduleType Type;
        bool Custom, Exists;
    };
    const TCase cases[] = {
        {"12", stOC, false, false},   // in the engine templates
        {"77", stOC, true, true},   {"77", stEC, true, true}, {"77", stEQ, true, false},   // drawn nowhere
        {"", stOC, false, false},   // no index, no schedule
    };
    for (const TCase& c : cases) {
        Space->SetScheduleIdx(c.Index);
        EXPECT_EQ(Space->GetHaveCustomSchedule(c.Type), c.Custom) << c.Index << " " << c.Type;
        EXPECT_EQ(Space->GetCustomScheduleExists(c.Type), c.Exists) << c.Index << " " << c.Type;
    }
}

TEST_F(TSpaceSchedulesTest, AddScheduleFromTheLibraryOrThroughTheCalculation)
{
    SimulationGlobals().LoadScheduleEdit(ListOf({"[==SY-77-OC==]", "jour 1"}));
    Space->SetScheduleIdx("12");
    Space->SetOverrideScheduleIdx(stOC, "77");
    // Clears the record so that Field and Input show only what the following AddSchedule calls
    // write.
    ClearRecord();
    Space->AddSchedule(stEC);
    // stEC falls back to the general index 12 and writes the library template to ListSCH with the
    // value "1".
    EXPECT_EQ(Field("SY_EC"), "SY-12-EC");
    EXPECT_EQ(Input().ListSCH.Values("SY-12-EC"), "1");
    Space->AddSchedule(stOC);
    // The occupancy override 77 matches an editor section, so it goes to ListSCH2input and
    // ListSCH2 with the editor's text and stays out of ListSCH.
    EXPECT_EQ(Field("SY_OC"), "SY-77-OC");
    EXPECT_GE(Input().ListSCH2input.IndexOf("SY-77-OC"), 0) << "handed over with the editor's text";
    EXPECT_GE(Input().ListSCH2.IndexOf("jour 1"), 0);
    EXPECT_LT(Input().ListSCH.IndexOfName("SY-77-OC"), 0);
}

TEST_F(TSpaceSchedulesTest, HostileNamesAndIndexesCannotSplitAField)
{
    const std::string hostile[] = {"a,b", "a;b", "a!b", "a\"b", "a\nb", "a\r\nb", "a..b", "<#BZNAME>", "a=b$c"};
    // Each text serves as both name and index; neither the written name nor SY_OC may keep a
    // separator or "..", and exactly one value written shows the field was not split.
    for (const std::string& text : hostile) {
        Space->SetName(text);
        Space->SetScheduleIdx(text);
        ClearRecord();
        Space->AddSchedule(stOC);
        for (const std::string& written : {Space->Name(), Field("SY_OC")}) {
            EXPECT_EQ(written.find_first_of(",;!\"'\r\n<>=$"), std::string::npos) << text << " -> " << written;
            EXPECT_EQ(written.find(".."), std::string::npos) << text << " -> " << written;
        }
        EXPECT_EQ(Input().ListVal.Count(), 1) << text;
    }
    // A name with none of the rejected characters is kept byte for byte.
    Space->SetName("\xC3\x89lectricit\xC3\xA9 - #2");
    EXPECT_EQ(Space->Name(), "\xC3\x89lectricit\xC3\xA9 - #2");
    Space->SetOverrideScheduleIdx(stEC, "a;b");
    // The same replacement applies to an override index: "a;b" gives the section SY-a_b-EC.
    EXPECT_EQ(Space->GetScheduleSectionName(stEC), "SY-a_b-EC");
}

}   // namespace
