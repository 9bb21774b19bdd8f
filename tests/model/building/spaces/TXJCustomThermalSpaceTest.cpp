// Thermal spaces of a building without a drawn geometry: names and tags, areas and heights, floor heat loss,
// infiltration, outside air, baseboard heating, engine fields, the list's look-ups and tags, and the dump.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "SpaceWritersTestSupport.h"
#include "TXJCustomOutsideSurface.h"
#include "TXJCustomThermalSpace.h"
#include "TXJProcessEquipment.h"
#include "TXJvarList.h"
#include "XJ.EE.Sim.Basics.HvacSystem.h"
#include "XJ.EE.Sim.Basics.Ventilation.h"
#include "XJ.typesunit.h"

namespace {

// The engine's reports stand in for fixed peak loads; WallExtra adds to every wall length so that a test can
// tell a kept total from a summed one.
class TPeakSpace : public TXJCustomThermalSpace {
public:
    // Holds one preset peak per transfer mode, indexed by etmHeating or etmCooling.
    double Peak[2] = {0, 0};
    double WallExtra = 0;
    // Returns the preset peak in place of a simulated result, so that load ratios can be checked
    // with exact numbers.
    double GetSimulatedPeakLoad(TXJEnergyTransfertMode Mode) const override { return Peak[Mode]; }
    double GetWallLengthDir(TXJOrientation o) const override
    {
        // Only the four compass orientations get the extra; internal and other orientations return
        // the base length unchanged.
        return TXJCustomThermalSpace::GetWallLengthDir(o) + (o >= oNorth && o <= oWest ? WallExtra : 0);
    }
};

// A zone of the automatic zoning with the values a thermal space reads from it.
class TTestZone : public TXJCustomThermalZone {
public:
    // Writes the zone's protected height and floor area directly, and sets Farea to 1, so that no
    // drawn geometry is needed.
    TTestZone(TXJCustomBuildingSpace* s, TXJOrientation o, double height, double floorArea) : TXJCustomThermalZone(s, o)
    {
        FHeight = height;
        FfloorArea = floorArea;
        Farea = 1;
    }
};

class TThermalSpaceTest : public TSpaceWritersTest {
protected:
    // The factory makes NewThermalSpace on a DOE-2 project create TPeakSpace objects. The
    // semicolon in the space name is written as an underscore in the output fields, and the zone
    // area of 1000 is the denominator for area shares.
    void SetUp() override
    {
        TSpaceWritersTest::SetUp();
        ModelFactories().SetThermalSpace(ctDOE2, [] { return XJCreate<TPeakSpace>(); });
        Space->SetName("Bureau; étage");
        Space->SetZoneArea(1000);
    }

    // The dynamic_cast confirms that the registered factory built the space. Orientation and
    // reference number are the inputs from which names and tags are built.
    TPeakSpace* NewSpace(TXJCustomBuildingSpace* bs, TXJOrientation o, int no)
    {
        auto* ts = dynamic_cast<TPeakSpace*>(bs->NewThermalSpace());
        EXPECT_NE(ts, nullptr);
        ts->SetTypeOf(o);
        ts->SetRefNo(no);
        return ts;
    }
    TPeakSpace* NewSpace(TXJOrientation o = oNorth, int no = 1) { return NewSpace(Space.get(), o, no); }
};

TEST_F(TThermalSpaceTest, NamesAndTagsOfZoneSplitSpaces)
{
    struct TCase {
        TXJOrientation Orientation;
        int No;
        const char* Name;
        const char* Suf;
        const char* TagLoads;
        const char* TagSystems;
        const char* Tag2;
    };
    const TCase cases[] = {
        {oNorth, 1, "NORD #1", "1", "SP-3-N1", "ZC-3-N1", "-3N1"},
        {oNESWI, 2, "NORD/EST/SUD/OUEST/INTERNE #2", "2", "SP-3-A2", "ZC-3-A2", "-3A2"},
        {oInternal, 3, "INTERNE #3", "3", "SP-3-I3", "ZC-3-I3", "-3I3"},
        // Underground spaces carry no number: the bare zone name, tags ending in the keyword.
        {oUG, 3, "SOUS-SOL", "", "SP-3-UG", "ZC-3-UG", "-3UG"},
        {oHUG, 3, "SEMI SOUS-SOL", "", "SP-3-HUG", "ZC-3-HUG", "-3HUG"},
    };
    for (const TCase& c : cases) {
        TPeakSpace* ts = NewSpace(c.Orientation, c.No);
        EXPECT_EQ(ts->GetName(), c.Name);
        EXPECT_EQ(ts->GetSuf(), c.Suf);
        EXPECT_EQ(ts->GetTagLoads(), c.TagLoads);
        EXPECT_EQ(ts->GetTagSystems(), c.TagSystems);
        EXPECT_EQ(ts->GetTag2(), c.Tag2);
        // The case table marks underground spaces by their empty suffix, so this check follows
        // from that table.
        EXPECT_EQ(ts->IsUnderGround(), std::string(c.Suf).empty()) << c.Name;
        EXPECT_EQ(ts->AltName(), c.Name) << "the name stands in for an unset alternative name";
    }
    // The loop created five spaces. Items, GlobalIdex and Idex all count from 0, and both the
    // building's list and the space's list give the same positions here.
    EXPECT_EQ(Building->ThermalSpaces().Items(2)->GlobalIdex(), 2);
    EXPECT_EQ(Space->ThermalSpaces().Items(4)->Idex(), 4);
    Space->ThermalSpaces().Items(0)->SetAltName("Aile nord");
    EXPECT_EQ(Space->ThermalSpaces().Items(0)->AltName(), "Aile nord");
}

// Codes 0 to 5 each map to one zone type, and codes outside that range, such as −1 and 9, leave
// the type undefined. An explicitly given type wins over the code: in the last row, code 1 alone
// would mean a floor, but the given roof type reports a roof and no soil floor.
TEST_F(TThermalSpaceTest, ZoneTypeFromTheSplitCodeUnlessGiven)
{
    struct TCase {
        int TypeZ;
        TXJThermalSpaceType Given;
        TXJThermalSpaceType Type;
        bool Roof, SoilFloor, UnderGround;
    };
    const TCase cases[] = {
        {-1, tstUndefined, tstUndefined, false, false, false},
        {0, tstUndefined, tstNoFloorRoof, false, false, false},
        {1, tstUndefined, tstWithFloor, false, true, false},
        {2, tstUndefined, tstWithRoof, true, false, false},
        {3, tstUndefined, tstWithFloorRoof, true, true, false},
        {4, tstUndefined, tstUnderGround, false, false, true},
        {5, tstUndefined, tstSplitUnderGround, false, false, true},
        {9, tstUndefined, tstUndefined, false, false, false},
        {1, tstWithRoof, tstWithRoof, true, false, false},
    };
    for (const TCase& c : cases) {
        TPeakSpace* ts = NewSpace();
        ts->SetTypeZ(c.TypeZ);
        ts->SetTypeOfZone(c.Given);
        EXPECT_EQ(ts->TypeOfZone(), c.Type) << c.TypeZ;
        EXPECT_EQ(ts->HaveRoof(), c.Roof) << c.TypeZ;
        EXPECT_EQ(ts->HaveSoilFloor(), c.SoilFloor) << c.TypeZ;
        EXPECT_EQ(ts->HaveUnderGround(), c.UnderGround) << c.TypeZ;
    }
}

TEST_F(TThermalSpaceTest, AreasHeightsAndLengthsOfAZoneSplitSpace)
{
    // The zone supplies a height of 12 and a floor area of 400. The space's own area is 260, which
    // is kept apart from the zone's values.
    TTestZone zone(Space.get(), oNorth, 12, 400);
    Space->UnderGround().SetArea(300);
    Space->OutsideWalls().SetHeight(10);
    TPeakSpace* ts = NewSpace();
    ts->SetThermalZone(&zone);
    ts->SetArea(260);
    ts->SetRoofDim(20);
    ts->SetTypeZ(3);
    ts->SetWallLengthDir(oNorth, 30);
    ts->SetWallLengthDir(oEast, 5);
    ts->SetOutsideWindowsArea(oNorth, 75);

    // The denominator is the space's zone area plus its underground area: 260 / (1000 + 300) =
    // 0.2.
    EXPECT_DOUBLE_EQ(ts->GetAreaRatio(), 0.2) << "over the space's area with its underground part";
    EXPECT_DOUBLE_EQ(ts->GetHeight(), 12);
    EXPECT_DOUBLE_EQ(ts->Volume(), 260 * 12);
    EXPECT_DOUBLE_EQ(ts->GetWallHeight(), 10);
    EXPECT_DOUBLE_EQ(ts->GetRoofArea(), 400);
    EXPECT_DOUBLE_EQ(ts->GetSoilFloorArea(), 400);
    EXPECT_DOUBLE_EQ(ts->GetUnderGroundArea(), 0);
    // The north length of 30 times the wall height of 10 gives 300, and the window area of 75 over
    // that gives 0.25. South has no length, so its ratio is 0 rather than a division by zero.
    EXPECT_DOUBLE_EQ(ts->GetOutsideWallsArea(oNorth), 300);
    EXPECT_DOUBLE_EQ(ts->GetWindowToWallRatio(oNorth), 0.25);
    EXPECT_DOUBLE_EQ(ts->GetWindowToWallRatio(oSouth), 0) << "no wall";
    EXPECT_TRUE(ts->GetHaveOutsideWalls(oEast));
    EXPECT_FALSE(ts->GetHaveOutsideWalls(oWest));
    EXPECT_TRUE(ts->HaveWindows());
    EXPECT_DOUBLE_EQ(ts->GetLengthIP(), 0) << "no drawn geometry";
    EXPECT_EQ(ts->GetGeometricSpace(), nullptr);
    EXPECT_FALSE(ts->IsPlenum());

    // Code 4 turns the space into an underground one. The soil floor area drops to 0 and the
    // underground area becomes the space's underground part of 300.
    ts->SetTypeZ(4);
    EXPECT_DOUBLE_EQ(ts->GetSoilFloorArea(), 0);
    EXPECT_DOUBLE_EQ(ts->GetUnderGroundArea(), 300);

    // With no zone attached, both height and soil floor area are 0, even though code 1 means a
    // floor.
    TPeakSpace* alone = NewSpace();
    alone->SetTypeZ(1);
    EXPECT_DOUBLE_EQ(alone->GetHeight(), 0) << "without zone";
    EXPECT_DOUBLE_EQ(alone->GetSoilFloorArea(), 0);
}

TEST_F(TThermalSpaceTest, AreaRatioOfASpaceWithoutPositiveArea)
{
    Space->CookingSpec().SetPowerBTUH(1000);
    Space->Process().SetPowerBTUH(500);
    Space->ExhaustSpec().SetFlow(200);
    TPeakSpace* ts = NewSpace();
    ts->SetArea(250);
    // The space's share is 250 / 1000 = 0.25, applied to cooking plus process power (1000 + 500)
    // and to the exhaust flow.
    EXPECT_DOUBLE_EQ(ts->GetProcessPower(), 1500 * 0.25);
    EXPECT_DOUBLE_EQ(ts->GetExhaustFlow(), Space->ExhaustFlow() * 0.25);
    EXPECT_TRUE(ts->HaveExhaustFlow());

    // A zone area of 0 makes the ratio 0, and every share derived from it follows.
    Space->SetZoneArea(0);
    EXPECT_DOUBLE_EQ(ts->GetAreaRatio(), 0);
    EXPECT_DOUBLE_EQ(ts->GetProcessPower(), 0);
    EXPECT_DOUBLE_EQ(ts->GetExhaustFlow(), 0);
    EXPECT_DOUBLE_EQ(ts->OutsideAirFlow(), 0);
    EXPECT_DOUBLE_EQ(ts->GetOutsideAirFlowRec(), 0);
    EXPECT_FALSE(ts->HaveExhaustFlow());
    // A negative area is handed on as it is.
    Space->SetZoneArea(-40);
    EXPECT_DOUBLE_EQ(ts->GetAreaRatio(), -40);
}

// The perimeter resistance is area / (wall length × F factor), or 1000 when there is no wall: 1000
// / (100 × 0.5) = 20. The material resistance is that value less 3.5, which is the 0.5 film plus 1
// and 2 from the material table. The conductance is its inverse, bounded between 0.0001 and 20, so
// 1 / 0.01 = 100 becomes 20. The material value stays at 0.01 when the subtraction would go
// negative.
TEST_F(TThermalSpaceTest, FloorHeatLoss)
{
    Space->AirFilmRes().SetValues(0.5, 0.7);   // horizontal film 0.5
    Space->MatRes().SetValues(0, 1, 2);   // concrete 4 in 1, soil 12 in 2
    struct TCase {
        double Area, NorthLength, FFactor;
        double Resistance, Conductance, Material;
    };
    const TCase cases[] = {
        {1000, 0, 0.5, 1000, 0.001, 1000 - 3.5},   // no walls
        {1000, 100, 0.5, 20, 0.05, 16.5},
        {1, 100, 1, 0.01, 20, 0.01},   // conductance held at 20, material kept at 0.01
        {1e6, 1, 0.05, 2e7, 0.0001, 2e7 - 3.5},   // held at 0.0001
    };
    for (const TCase& c : cases) {
        Space->Floor().SetThermTransFac(c.FFactor);
        // A fresh space for each row means no length kept from an earlier row is reused.
        TPeakSpace* ts = NewSpace();
        ts->SetArea(c.Area);
        ts->SetWallLengthDir(oNorth, c.NorthLength);
        EXPECT_DOUBLE_EQ(ts->GetPerimeterResistance(), c.Resistance) << c.Area;
        EXPECT_NEAR(ts->FloorConductance(), c.Conductance, 1e-12) << c.Area;
        EXPECT_NEAR(ts->GetfloorMaterialRes(), c.Material, 1e-6) << c.Area;
        EXPECT_DOUBLE_EQ(ts->GetInsideFilmRes(), 0.5);
        // A space counts as internal exactly when it has no wall length.
        EXPECT_EQ(ts->IsInternal(), c.NorthLength == 0);
    }
}

TEST_F(TThermalSpaceTest, UndergroundFloorReadsTheUndergroundPart)
{
    Space->UnderGround().SetArea(100);
    Space->UnderGround().SetWallArea(200);
    Space->UnderGround().SetWallHeight(10);
    Space->UnderGround().SetThermTransFac(0.5);
    TPeakSpace* ts = NewSpace(oUG, 3);
    EXPECT_DOUBLE_EQ(ts->GetPerimeterResistance(), Space->UnderGround().PerimeterResistance());
    EXPECT_DOUBLE_EQ(ts->GetfloorMaterialRes(), Space->UnderGround().MaterialResistance());
    // This guards the checks above: at the no-wall default of 1000, the equalities would pass even
    // if the thermal space did not read the underground part.
    EXPECT_NE(Space->UnderGround().PerimeterResistance(), 1000) << "the test needs an underground wall";
    EXPECT_DOUBLE_EQ(ts->GetInsideFilmRes(), Space->UnderGround().InsideFilmRes());
}

TEST_F(TThermalSpaceTest, InfiltrationThroughTheWalls)
{
    TTestZone zone(Space.get(), oNorth, 10, 0);
    Space->OutsideWalls().SetHeight(10);
    Space->OutsideWalls().WallOfOrientation(oNorth)->SetInfiltrationFactor(0.1);
    Space->OutsideWalls().WallOfOrientation(oEast)->SetInfiltrationFactor(0.2);
    TPeakSpace* ts = NewSpace();
    ts->SetThermalZone(&zone);
    ts->SetArea(100);
    EXPECT_DOUBLE_EQ(ts->Infiltration(), 0) << "no walls";
    EXPECT_FALSE(ts->HaveInfiltration());
    ts->SetWallLengthDir(oNorth, 10);
    ts->SetWallLengthDir(oEast, 20);
    // (10 × 0.1 + 20 × 0.2) × 10 × 60 / (100 × 10)
    EXPECT_DOUBLE_EQ(ts->Infiltration(), 3);
    // 5 × 10 × 60 / (4e6 × 10) = 7.5e-5, which is below the 0.001 threshold, so the result is 0.
    ts->SetArea(4e6);
    EXPECT_DOUBLE_EQ(ts->Infiltration(), 0) << "below 0.001";
    ts->SetArea(0);
    EXPECT_DOUBLE_EQ(ts->Infiltration(), 0) << "no volume";
}

// The total wall length is computed once and kept. Setting any one direction drops it, and so does
// SetWallLength(0).
TEST_F(TThermalSpaceTest, WallLengthIsKeptUntilALengthChanges)
{
    TPeakSpace* ts = NewSpace();
    ts->SetWallLengthDir(oNorth, 10);
    EXPECT_DOUBLE_EQ(ts->WallLength(), 10);
    ts->SetWallLengthDir(oEast, 5);
    EXPECT_DOUBLE_EQ(ts->WallLength(), 15) << "a new length forgets the kept total";
    ts->WallExtra = 1;
    EXPECT_DOUBLE_EQ(ts->WallLength(), 15) << "kept";
    ts->SetWallLength(0);
    TXJvarList sl;
    ts->Vlist(sl);
    ts->WallExtra = 2;
    // After the reset the total is recomputed with an extra of 2 on all four compass walls: 10 + 5
    // + 0 + 0 + 4 × 2 = 23. Getting 23 rather than 19 shows that the dump in between stored no
    // total.
    EXPECT_DOUBLE_EQ(ts->WallLength(), 23) << "the dump kept nothing";
}

TEST_F(TThermalSpaceTest, MinimumOutsideAir)
{
    Space->SetMinOutsideAir(20);
    Space->Occupancy().SetDensity(100);
    TPeakSpace* ts = NewSpace();
    ts->SetArea(500);
    EXPECT_DOUBLE_EQ(ts->GetMinOutsideAir(), 20) << "no system";
    // 0.2 equals the minimum of 20 over the occupancy density of 100.
    EXPECT_DOUBLE_EQ(ts->GetMinOutsideAirArea(), 0.2);

    TXJHvacCustomSystem* sys = Building->NewHvac(sys6, sysNil, false);
    ASSERT_NE(sys, nullptr);
    Space->SetHvacSystem(sys);
    EXPECT_DOUBLE_EQ(ts->GetMinOutsideAir(), 20);
    // When the system's outside air system provides no local outside air, the space's minimum
    // becomes 0.
    sys->VentilationSystem().OutsideAirSystem().SetNoLocalOutsideAir(true);
    EXPECT_DOUBLE_EQ(ts->GetMinOutsideAir(), 0);

    // A multi-zone make-up air system with both recovery and return air enabled. The assertion
    // confirms that the system qualifies before it is attached.
    TXJHvacCustomSystem* makeUp = Building->NewHvac(sys0, sys4, false);
    ASSERT_NE(makeUp, nullptr);
    makeUp->SetsysMakeUpAir(true);
    makeUp->SetsysMultiZone(true);
    makeUp->VentilationSystem().RecoverySystem().SetEnabled(true);
    makeUp->VentilationSystem().ReturnAirSystem().SetEnabled(true);
    ASSERT_TRUE(makeUp->IsSysAmAndHasRecovery());
    sys->SetsysAirMakeUp(makeUp);
    ASSERT_FALSE(Space->IsUnderFlow());
    // Through the make-up system, the minimum becomes the recovered outside-air flow times the
    // density over the area: × 100 / 500.
    EXPECT_DOUBLE_EQ(ts->GetMinOutsideAir(), ts->GetOutsideAirFlowRec() * 100 / 500);
    EXPECT_GT(ts->GetMinOutsideAir(), 0);
    ts->SetArea(0);
    EXPECT_DOUBLE_EQ(ts->GetMinOutsideAir(), 0) << "no area, no outside air per occupant";
    Space->Occupancy().SetDensity(0);
    EXPECT_DOUBLE_EQ(ts->GetMinOutsideAirArea(), 0);
    sys->SetsysAirMakeUp(nullptr);
}

TEST_F(TThermalSpaceTest, BaseBoardHeatingAndLoadShares)
{
    TXJHvacCustomSystem* sys = Building->NewHvac(sys6, sysNil, false);
    ASSERT_NE(sys, nullptr);
    Space->SetHVAC(sys);
    TPeakSpace* a = NewSpace(oNorth, 1);
    TPeakSpace* b = NewSpace(oSouth, 1);
    auto other = XJCreate<TXJCustomBuildingSpace>(Building.get());
    other->SetRefNo(4);
    TPeakSpace* c = NewSpace(other.get(), oInternal, 3);
    // Spaces a and b count in the system's list. Space c belongs to a space without a system, so
    // it counts in the building's list.
    ASSERT_EQ(a->Spaces(), &sys->ThermalSpaces());
    ASSERT_EQ(c->Spaces(), &Building->ThermalSpaces()) << "a space without system counts in the building";
    a->Peak[etmHeating] = 100;
    b->Peak[etmHeating] = 300;
    c->Peak[etmHeating] = 600;
    // Over the system's list: 100 + 300 = 400, so a's share is 100 / 400 = 0.25. Over the
    // building's list, which holds all three spaces: 600 / (100 + 300 + 600) = 0.6.
    EXPECT_DOUBLE_EQ(sys->ThermalSpaces().GetTotalSimulatedPeakLoad(etmHeating), 400);
    EXPECT_DOUBLE_EQ(a->GetSimulatedLoadRatio(etmHeating), 0.25);
    EXPECT_DOUBLE_EQ(c->GetSimulatedLoadRatio(etmHeating), 0.6);
    EXPECT_DOUBLE_EQ(a->GetSimulatedLoadRatio(etmCooling), 0) << "no cooling peak at all";
    a->SetSpaces(nullptr);
    EXPECT_DOUBLE_EQ(a->GetSimulatedLoadRatio(etmHeating), 0) << "no list";

    // A rating set on the system's list reaches each space that system serves, and c, which it
    // does not serve, reads 0. A rating of −1 on the building's list makes each space read its own
    // heating peak. An entered rating is capped at 99999999.
    sys->ThermalSpaces().SetBaseBoardHeating(1500);
    EXPECT_DOUBLE_EQ(a->BaseBoardRating(), 1500);
    EXPECT_DOUBLE_EQ(b->BaseBoardRating(), 1500);
    EXPECT_DOUBLE_EQ(c->BaseBoardRating(), 0) << "not served by the system";
    Building->ThermalSpaces().SetBaseBoardHeating(-1);
    EXPECT_DOUBLE_EQ(a->BaseBoardRating(), 100);
    EXPECT_DOUBLE_EQ(c->BaseBoardRating(), 600);
    c->SetBaseBoardRating(1e9);
    EXPECT_DOUBLE_EQ(c->BaseBoardRating(), 99999999.0);
    // The link to the system and the extra building space are removed before the fixture is torn
    // down.
    Space->SetHVAC(nullptr);
    other.reset();
}

TEST_F(TThermalSpaceTest, LookUpsAndTheEngineListOfTags)
{
    const TXJOrientation orientations[] = {oNorth, oEast, oSouth, oWest, oInternal};
    for (TXJOrientation o : orientations) NewSpace(o, 1);
    const TXJThermalSpaces& list = Space->ThermalSpaces();
    // Each tag is preceded by a space, a CRLF and fifteen spaces follow the fourth tag, and the
    // list ends with a space. An empty list yields just two spaces.
    EXPECT_EQ(list.ListTags(), " SP-3-N1 SP-3-E1 SP-3-S1 SP-3-W1\r\n               SP-3-I1 ");
    // Either the loads tag or the system tag finds the space. Matching needs the exact case and
    // the full tag.
    EXPECT_EQ(list.FindSpaceFromTag("SP-3-S1"), list.Items(2));
    EXPECT_EQ(list.FindSpaceFromTag("ZC-3-W1"), list.Items(3)) << "the system tag";
    EXPECT_EQ(list.FindSpaceFromTag("sp-3-s1"), nullptr) << "exact case";
    EXPECT_EQ(list.FindSpaceFromTag("SP-3-S"), nullptr);
    list.Items(4)->SetAltName("Centre");
    // Matching by alternative name is exact as well. An unset alternative name reads as the
    // space's own name, which is why "EST #1" finds the second item.
    EXPECT_EQ(list.FindSpaceFromAltNAme("Centre"), list.Items(4));
    EXPECT_EQ(list.FindSpaceFromAltNAme("centre"), nullptr);
    EXPECT_EQ(list.FindSpaceFromAltNAme("EST #1"), list.Items(1));
    EXPECT_EQ(TXJThermalSpaces(Space.get()).ListTags(), "  ");
}

TEST_F(TThermalSpaceTest, LoadFieldsOfAZoneSplitSpace)
{
    TTestZone zone(Space.get(), oNESWI, 12.5, 0);
    Space->OutsideWalls().SetHeight(10);
    Space->OutsideWalls().SetInfiltrationFactor(0.12345);
    Space->Process().SetPowerBTUH(2000);
    // The first space exists only so that ts is second in the list, and ts writes IDEX 2.
    TPeakSpace* first = NewSpace(oNorth, 1);
    TPeakSpace* ts = NewSpace(oNESWI, 3);
    ts->SetThermalZone(&zone);
    ts->SetCaseNo(10);
    ts->SetArea(500);
    ts->SetWallLengthDir(oNorth, 1);
    ts->SetAltName("Aile, nord");
    ClearRecord();
    ts->ExecuteLoad();
    const std::vector<std::pair<const char*, const char*>> fields = {
        {"TZNAME", "NORD/EST/SUD/OUEST/INTERNE #3"},
        {"TAG", "SP-3-A3"},
        {"TAG_ZN", "SP-3-A3"},
        {"IDEX", "2"},
        {"AREA", "500"},
        {"VOLUME", "6250"},
        {"HEIGHT", "12.5000"},
        {"PUIS_SR", "1000"},
        {"TYPE_SR", "GAS"},
        // (1 × 0.12345) × 10 × 60 / 6250
        {"DENS_IN", "0.012"},
        {"INFF_IN", "0.1235"},
        {"ALTNAME", "Zone Aile_ nord, cas #10"},
    };
    for (const auto& [name, value] : fields) EXPECT_EQ(Field(name), value) << name;
    (void)first;
}

TEST_F(TThermalSpaceTest, SystemFieldsOfAZoneSplitSpace)
{
    // With a minimum of 15 and a density of 7, Q_CFM_AN_A is expected to be 15 / 7 = 2.142857.
    Space->SetTypeOf(bstConditioned);
    Space->SetMinOutsideAir(15);
    Space->Occupancy().SetDensity(7);
    TPeakSpace* ts = NewSpace(oSouth, 2);
    ts->SetArea(1000);
    // The oversized rating should be written capped at 99999999, as PUIS_CH_Z.
    ts->SetBaseBoardRating(1e9);
    ts->SetVavBoxRatio(0.3);
    ts->SetAreaVavBoxRatio(0.4);
    ClearRecord();
    ts->ExecuteSystem();
    const std::vector<std::pair<const char*, std::string>> fields = {
        {"plenum", "0"},
        {"TAG_ZN", "ZC-3-S2"},
        {"TAG_SP", "SP-3-S2"},
        {"ZNAME", "SUD #2"},
        {"BZNAME", "Bureau_ étage"},
        {"ZONE_TYPE", std::string(BuildingSpaceKeywords[bstConditioned])},
        {"EVAC_CFM_Z", "0"},
        {"PUIS_CH_Z", "99999999"},
        {"PC_OUV", "0.3"},
        {"PC_OUV_Z", "0.4"},
        {"Q_CFM_AN_Z", "15"},
        {"Q_CFM_AN_A", "2.142857"},
        {"BDE_MORTE_Z", "0"},
    };
    for (const auto& [name, value] : fields) EXPECT_EQ(Field(name), value) << name;
}

TEST_F(TThermalSpaceTest, EveryItemWritesItsFields)
{
    TPeakSpace* a = NewSpace(oNorth, 1);
    NewSpace(oEast, 1);
    a->SetEnabled(false);
    ClearRecord();
    // Field returns the latest value written, so after the list's writers it holds the east
    // space's tags, the list's last item.
    Space->ThermalSpaces().ExecuteLoad();
    EXPECT_EQ(Field("TAG"), "SP-3-E1") << "the last item writes last";
    Space->ThermalSpaces().ExecuteSystem();
    EXPECT_EQ(Field("TAG_ZN"), "ZC-3-E1");
}

TEST_F(TThermalSpaceTest, DumpListsTheValuesAndChangesNothing)
{
    // The zone is what supplies the "ThermalZone=SUD" entry in the dump.
    TTestZone zone(Space.get(), oSouth, 10, 0);
    TPeakSpace* ts = NewSpace(oSouth, 1);
    ts->SetThermalZone(&zone);
    ts->SetTypeZ(2);
    ts->SetWallLengthDir(oSouth, 12);
    // ts is the only space with a cooling peak, so its cooling ratio is 50 / 50 = 1.
    ts->Peak[etmCooling] = 50;
    TXJvarList sl;
    Building->ThermalSpaces().Vlist(sl);
    const std::string text = sl.Text();
    for (const char* key : {"SUD #1", "TypeOfZone", "Avec Toit", "WallLengthDir[S]", "HaveOutsideWalls[W]",
                            "SimulatedPeakLoad[COOLING]=50.0000", "SimulatedLoadRatio[COOLING]=1.0000",
                            "BuildingSpace=Bureau_ étage", "ThermalZone=SUD"})
        EXPECT_NE(text.find(key), std::string::npos) << key;
    // The dump stored nothing: the rating stays 0 and the case number keeps its unset value of −1.
    EXPECT_EQ(ts->BaseBoardRating(), 0);
    EXPECT_EQ(ts->CaseNo(), -1);
}

}   // namespace
