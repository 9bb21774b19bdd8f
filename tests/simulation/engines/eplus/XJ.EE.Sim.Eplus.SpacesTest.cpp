// The EnergyPlus forms of the building description: building and thermal spaces, the zoning zone and the
// domestic hot water in SI units, their template sections and what they read back from a run.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

#include "../../../model/building/spaces/SpaceWritersTestSupport.h"
#include "EplusTestSupport.h"
#include "Plat.Files.h"
#include "TXJCustomOutsideSurface.h"
#include "TXJProcessEquipment.h"
#include "TempDir.h"
#include "XJ.EE.Sim.Basics.HvacSystem.h"
#include "XJ.EE.Sim.Constants.h"
#include "XJ.EE.Sim.Eplus.ExtractClass.h"
#include "XJ.EE.Sim.Eplus.Types.h"

#include "Plat.StringList.h"
#include "TXJBuildingLinks.h"
#include "TXJCustomBuilding.h"
#include "TXJCustomBuildingSpace.h"
#include "TXJCustomThermalSpace.h"
#include "TXJEPlusThermalSpace.h"
#include "TXJEplusBuilding.h"
#include "TXJEplusBuildingSpace.h"
#include "TXJEplusCalculation.h"
#include "TXJEplusDomesticHotWater.h"
#include "TXJEplusExtractor.h"
#include "TXJSimulationGlobals.h"
#include "TXJvarFile.h"
#include "XJ.EE.Sim.Basics.PlantAssignment.h"
#include "XJ.EE.Sim.Factory.h"
#include "XJ.EE.Sim.Links.h"
#include "XJ.EE.Sim.Registration.h"

namespace {

// A building space of a given area.
class TAreaSpace : public TXJCustomBuildingSpace {
public:
    using TXJCustomBuildingSpace::TXJCustomBuildingSpace;
    // Set directly by the tests and reported unchanged by GetArea, so a space gets its area
    // without any geometry; the hot-water cases expect a capacity of 500, which is the consumption
    // of 0.5 times this 1000.
    double Area = 0;
    double GetArea() const override { return Area; }
};

// Each test gets an EnergyPlus calculation and a building on it. The registered EnergyPlus space
// factory is replaced by one that makes TAreaSpace, so spaces the building creates can be given an
// area directly.
class TEplusSpacesTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        eplustest::RegisterEngineAndLinks();
        // HotWaterInSiUnits casts the result of Building->NewSpace(ctEPlus, ...) to TAreaSpace,
        // and that cast holds only because of this registration.
        ModelFactories().SetSpace(ctEPlus, [](TXJCustomBuilding* b) { return XJCreate<TAreaSpace>(b); });
        Calculation = XJCreate<TXJEplusCalculation>();
        Calculation->SetTypeOf(ctEPlus);
        // The building is given a raw pointer to the calculation, so the calculation's type is set
        // first and the calculation must outlive the building.
        Building = XJCreate<TXJEplusBuilding>(nullptr, Calculation.get(), nullptr);
    }
    void TearDown() override
    {
        // The building goes before the calculation it points to; the globals are then reset, which
        // also drops any plant-assignment view a test filled.
        Building.reset();
        Calculation.reset();
        InitSimulationGlobals();
    }
    // The plant-assignment view holding these lines.
    static void AssignmentView(std::initializer_list<const char*> Lines)
    {
        // The view is read as a variable file: a "[V.PLANT_ASSIGNMENT]" header followed by the
        // given key=value lines.
        plat::TStringList view;
        view.Add("[V.PLANT_ASSIGNMENT]");
        for (const char* l : Lines) view.Add(l);
        // The view is reset before it is filled, so each case sees only its own lines and none
        // left over from the case before.
        SimulationGlobals().PlantAssignmentView.Reset();
        SimulationGlobals().PlantAssignmentView.Fill(std::make_unique<TXJvarFile>(view, "V.PLANT_ASSIGNMENT"));
    }

    // These scopes are declared before Calculation and Building, so they are destroyed after them,
    // since members are destroyed in reverse order.
    TXJScopedFactory Factory;
    TXJScopedModelLinks ModelLinksScope;
    TXJScopedBuildingLinks BuildingLinksScope;
    std::unique_ptr<TXJEplusCalculation> Calculation;
    std::unique_ptr<TXJEplusBuilding> Building;
};

TEST_F(TEplusSpacesTest, EnergyPlusRolesMakeTheEnergyPlusZoneAndHotWater)
{
    auto space = XJCreate<TXJCustomBuildingSpace>(nullptr);
    // The same space asks for a thermal zone under two engines: only the EnergyPlus role yields
    // TXJEplusThermalZone, and the orientation passed in is kept as its type.
    auto zone = ModelFactories().NewThermalZone(ctEPlus, space.get(), oNorth);
    ASSERT_TRUE(zone);
    EXPECT_EQ(typeid(*zone), typeid(TXJEplusThermalZone));
    EXPECT_EQ(zone->TypeOf(), oNorth);
    auto doe2Zone = ModelFactories().NewThermalZone(ctDOE2, space.get(), oNorth);
    EXPECT_NE(typeid(*doe2Zone), typeid(TXJEplusThermalZone));
    // The building's plant assignment made its hot water through the role.
    ASSERT_NE(Building->PlantAssign().DomesticHotWater(), nullptr);
    EXPECT_EQ(typeid(*Building->PlantAssign().DomesticHotWater()), typeid(TXJEplusDomesticHotWater));
}

TEST_F(TEplusSpacesTest, HotWaterInSiUnits)
{
    // This makes the building's single space, of area 1000, which the hot-water capacity is based
    // on.
    static_cast<TAreaSpace*>(Building->NewSpace(ctEPlus, false))->Area = 1000;
    TXJCustomDomesticHotWater& dhw = *Building->PlantAssign().DomesticHotWater();
    dhw.SetConsumption(0.5);
    struct Case {
        const char* In;
        const char* Out;
        double TempIn, TempOut, Demand;
    };
    // Fahrenheit readings go through (F − 32) / 1.8: 50 → 10, 140 → 60, and 60 → 15.5556 for the
    // inlet and outlet alike, so the last case has zero rise and zero demand. The first demand is
    // 500 / (50 × 4180000) ≈ 2.39e-6.
    const Case cases[] = {
        // 50 °F and 140 °F: 10 °C and 60 °C; 500 W over 50 K.
        {"DHW_TIN=50", "DHW_TOUT=140", 10, 60, 500 / (50 * 4180000.0)},
        {"DHW_TIN=32", "DHW_TOUT=212", 0, 100, 500 / (100 * 4180000.0)},
        // No temperature rise: no demand, no tank.
        {"DHW_TIN=60", "DHW_TOUT=60", 15.555555555555555, 15.555555555555555, 0},
    };
    for (const Case& c : cases) {
        // No DHW_FDEM: EnergyPlus needs no demand factor.
        AssignmentView({c.In, c.Out});
        // The temperatures and demand are read again from the freshly filled view, so this call is
        // what ties each case's lines to its results.
        dhw.InitVar();
        EXPECT_NEAR(dhw.GetTemperatureIn(), c.TempIn, 1e-12) << c.In;
        EXPECT_NEAR(dhw.GetTemperatureOut(), c.TempOut, 1e-12) << c.Out;
        EXPECT_DOUBLE_EQ(dhw.Capacity(), 500);
        EXPECT_DOUBLE_EQ(dhw.GetDemand(), c.Demand) << c.In;
        // The tank holds an hour of the demand.
        EXPECT_DOUBLE_EQ(dhw.GetTankVolume(), 3600 * c.Demand) << c.In;
    }
}

// ---------------------------------------------------------------------------------------------------------
// The writers, on a template library whose sections echo the values they are given.

class TEplusSpaceWritersTest : public TSpaceWritersTest {
protected:
    // The library loaded here maps each section to one echo line of its fields, so the tests can
    // read back what a writer set. The space has reference number 3, 1000 of area, walls 10 high
    // and a north wall of 40.
    void SetUp() override
    {
        TSpaceWritersTest::SetUp();
        RegisterEngineFactories();
        Calc->SetTypeOf(ctEPlus);
        Input().loadLib(ListOf({"[==SCH.COMP==]", "COMP <#SCHNAME> <#SCHVAL>",
                                "[==ZONE==]",     "ZONE <#TZNAME>",
                                "[==LOAD.EC==]",  "EC <#TAG0>",
                                "[==LOAD.EQ==]",  "EQ <#TAG0>",
                                "[==LOAD.OC==]",  "OC <#TAG0> <#SY_ACT_OC>",
                                "[==LOAD.IN==]",  "IN <#TAG0> <#SY_IN>",
                                "[==LOAD.SR==]",  "SR <#TYPE_SR>|<#SRC_SR>|<#TAG_SR>|<#IDS_SR>|<#PUIS_SR>|<#ESEP>",
                                "[==SYS.TH==]",   "TH <#TAG_TH>",
                                "[==Z4==]",       "Z4 <#BZNAME>",
                                "[==EVAC.0==]",   "EVAC <#TAG0>"}));
        Eplus = XJCreate<TXJEplusBuildingSpace>(Building.get());
        // This reference number becomes the ".3" suffix in the expected names SY-ACT-OC.3 and
        // TH-ZONE.3.
        Eplus->SetRefNo(3);
        Eplus->SetTypeOf(bstConditioned);
        Eplus->SetName("Bureau");
        Eplus->OutsideWalls().SetHeight(10);
        Eplus->SetZoneArea(1000);
        Thermal = XJCreate<TXJEPlusThermalSpace>();
        Thermal->SetBuildingSpace(Eplus.get());
        Thermal->SetBuilding(Building.get());
        Thermal->SetTypeOf(oNorth);
        Thermal->SetTypeOfZone(tstNoFloorRoof);
        Thermal->SetArea(1000);
        Thermal->SetWallLengthDir(oNorth, 40);
    }
    void TearDown() override
    {
        Thermal.reset();
        Eplus.reset();
        TSpaceWritersTest::TearDown();
    }
    // The number of recorded sections whose name is exactly Name.
    static int Count(const std::string& Name)
    {
        const auto s = Sections();
        return static_cast<int>(std::count(s.begin(), s.end(), Name));
    }
    // The written input lines that begin with Start; rfind(Start, 0) == 0 is a prefix test.
    static std::vector<std::string> Lines(const std::string& Start)
    {
        std::vector<std::string> r;
        for (const std::string& l : Input().ListInput.ToVector())
            if (l.rfind(Start, 0) == 0) r.push_back(l);
        return r;
    }

    std::unique_ptr<TXJEplusBuildingSpace> Eplus;
    std::unique_ptr<TXJEPlusThermalSpace> Thermal;
};

TEST_F(TEplusSpaceWritersTest, LoadSectionsFollowTheKindOfSpace)
{
    struct TCase {
        const char* What;
        TXJBuildingSpaceType Type;
        TXJOrientation Orientation;
        double NorthWall;
        std::vector<std::string> Loads;
        const char* InfiltrationSchedule;
    };
    const TCase cases[] = {
        {"conditioned", bstConditioned, oNorth, 40, {"LOAD.EC", "LOAD.EQ", "LOAD.OC", "LOAD.IN"}, ""},
        {"plenum: no occupant, light nor equipment; infiltration always on",
         bstPlenum,
         oNorth,
         40,
         {"LOAD.IN"},
         "SY-ON"},
        {"underground: infiltration fields but no object",
         bstConditioned,
         oUG,
         40,
         {"LOAD.EC", "LOAD.EQ", "LOAD.OC"},
         ""},
        {"internal: no infiltration", bstConditioned, oNorth, 0, {"LOAD.EC", "LOAD.EQ", "LOAD.OC"}, ""},
    };
    for (const TCase& c : cases) {
        Eplus->SetTypeOf(c.Type);
        Thermal->SetTypeOf(c.Orientation);
        // A north wall of length 0 makes an internal space, which gets no infiltration.
        Thermal->SetWallLengthDir(oNorth, c.NorthWall);
        // The record is cleared before each run, so Sections and Field reflect this case alone.
        ClearRecord();
        Thermal->ExecuteLoad();
        std::vector<std::string> loads;
        for (const std::string& s : Sections())
            if (s.rfind("LOAD.", 0) == 0) loads.push_back(s);
        EXPECT_EQ(loads, c.Loads) << c.What;
        EXPECT_EQ(Count("ZONE"), 1) << c.What;   // no geometric space stands for it
        EXPECT_EQ(Field("SY_IN"), c.InfiltrationSchedule) << c.What;
        // An underground space still fills the infiltration fields, so TAG0 is "IN", but LOAD.IN
        // is absent from the expected loads.
        if (c.Orientation == oUG) {
            EXPECT_EQ(Field("TAG0"), "IN") << c.What;
        }
    }
    // The occupancy's activity schedule carries the space's suffix.
    Eplus->SetTypeOf(bstConditioned);
    Thermal->SetTypeOf(oNorth);
    ClearRecord();
    Thermal->ExecuteLoad();
    // The template "OC <#TAG0> <#SY_ACT_OC>" gives TAG0 = OC and a schedule named with the space's
    // suffix.
    EXPECT_EQ(Lines("OC ").at(0), "OC OC SY-ACT-OC.3");
}

TEST_F(TEplusSpaceWritersTest, PlenumWritesNoOccupancyScheduleNorThermostat)
{
    // 250 sensible plus 200 latent gives the 450 BTU/h that the composite schedule carries, about
    // 131.88 W.
    Eplus->Occupancy().HeatGain().Setsensible(250);
    Eplus->Occupancy().HeatGain().Setlatent(200);
    ClearRecord();
    Eplus->Execute();
    ASSERT_EQ(Count("SCH.COMP"), 1);
    // 450 BTU/h in W.
    const std::string line = Lines("COMP ").at(0);
    ASSERT_EQ(line.rfind("COMP SY-ACT-OC.3 ", 0), 0u) << line;
    // The prefix "COMP SY-ACT-OC.3 " is 17 characters long, so the value starts at offset 17.
    EXPECT_NEAR(std::stod(line.substr(17)), 450 / 3.41214163312794, 1e-5) << line;
    ClearRecord();
    Eplus->ExecuteSystem2();
    EXPECT_EQ(Lines("TH ").at(0), "TH TH-ZONE.3");

    Eplus->SetTypeOf(bstPlenum);
    ClearRecord();
    Eplus->Execute();
    EXPECT_EQ(Count("SCH.COMP"), 0);
    // A plenum that no return air crosses still has its thermostat; a second zone of a space has none.
    ClearRecord();
    Eplus->ExecuteSystem2();
    EXPECT_EQ(Count("SYS.TH"), 1);
    // Whether the system has return air is asked of the system itself; the two checks on a space
    // it serves run only when it does.
    auto system = XJCreate<TXJHvacCustomSystem>(Building.get(), sys4, sys4);
    Eplus->SetHvacSystem(system.get());
    if (system->HasReturnAir()) {
        ClearRecord();
        Eplus->ExecuteSystem2();
        EXPECT_EQ(Count("SYS.TH"), 0);
        ClearRecord();
        Thermal->ExecuteSystem();
        EXPECT_TRUE(Sections().empty());
    }
    // The system is detached so the bstBis check sees a space with no system; a secondary space
    // writes no thermostat either way.
    Eplus->SetHvacSystem(nullptr);
    Eplus->SetTypeOf(bstBis);
    ClearRecord();
    Eplus->ExecuteSystem2();
    EXPECT_EQ(Count("SYS.TH"), 0);
}

TEST_F(TEplusSpaceWritersTest, CookingAndProcessLoadsInWatts)
{
    // Half of the space: half of each power.
    Thermal->SetArea(500);
    TXJCookingSpec& cooking = Eplus->CookingSpec();
    cooking.SetRepartition(1, 3412.969 * 2);   // 2 kW of natural gas
    cooking.SetRepartition(2, 3412.969 * 4);   // 4 kW of propane
    cooking.SetPowerBTUH(3412.969 * 6);
    ASSERT_TRUE(cooking.Enabled());
    ClearRecord();
    // ESEP is emptied beforehand; the cooking lines leave it as it is, so they end in a bare "|".
    Input().addText("ESEP", "");   // the process's
    Thermal->ExecuteLoad();
    // The fields read Type|Source|Tag|IDs|Power|Separator. Propane fills both the tag and the IDs
    // with PROP.
    const std::vector<std::string> expected = {"SR Gas|GAS|NGAS||1000.00|", "SR Gas|GAS|PROP||PROP|2000.00|"};
    EXPECT_EQ(Lines("SR "), expected);

    cooking.SetPowerBTUH(0);
    TXJProcessEquipment& process = Eplus->Process();
    for (TXJHeatingSource s : {hsPropane, hsProcess}) {
        process.SetEnergySource(s);
        // Half of 8 kW gives the 4000.00 expected below.
        process.SetPowerBTUH(3412.14163312794 * 8);   // 8 kW
        ASSERT_TRUE(process.Enabled());
        ClearRecord();
        // SRC_SR is emptied beforehand, so the process line shows an empty source field "||".
        Input().addText("SRC_SR", "");   // the cooking's
        Thermal->ExecuteLoad();
        const std::vector<std::string> lines = Lines("SR ");
        ASSERT_FALSE(lines.empty());
        // Only propane puts ":" and its fuel name in the IDs field. The line ends in ";" for
        // hsProcess and in "," otherwise.
        const std::string fuel = s == hsPropane ? ":" + std::string(EplusEquipmentFuelNames[s]) : std::string();
        EXPECT_EQ(lines.back(),
                  "SR " + std::string(EplusHeatingCoilNames[s]) + "||" + std::string(HeatingSourceCodes[s]) + "|" +
                      fuel + "|4000.00|" + (s == hsProcess ? ";" : ","));
    }
}

TEST_F(TEplusSpaceWritersTest, HostileNamesStayOneField)
{
    // In EnergyPlus input, "," separates fields, ";" ends an object and "!" starts a comment, so
    // any of them in a name would split or cut the written object.
    Eplus->SetName("Bureau; Output:X,!");
    auto system = XJCreate<TXJHvacCustomSystem>(Building.get(), sys4, sys4);
    Eplus->SetHvacSystem(system.get());
    ClearRecord();
    Thermal->ExecuteSystem();
    Eplus->SetHvacSystem(nullptr);
    const std::vector<std::string> lines = Lines("Z4 ");
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].find_first_of(";,!"), std::string::npos) << lines[0];
    // The harmless part of the name survives.
    EXPECT_NE(lines[0].find("Bureau"), std::string::npos);
}

TEST_F(TEplusSpaceWritersTest, ExhaustAndSystemSections)
{
    ClearRecord();
    Thermal->ExecuteSystem();
    EXPECT_EQ(Count("EVAC.0"), 0);
    // With no system there is neither an exhaust section nor a zone system section.
    EXPECT_EQ(Count("Z4"), 0);   // no system serves the space
    Eplus->ExhaustSpec().SetFlow(100);
    auto system = XJCreate<TXJHvacCustomSystem>(Building.get(), sys4, sys4);
    Eplus->SetHvacSystem(system.get());
    ClearRecord();
    Thermal->ExecuteSystem();
    Eplus->SetHvacSystem(nullptr);
    // Exhaust is written only when the thermal space reports an exhaust flow, which is asked after
    // the run.
    EXPECT_EQ(Count("EVAC.0"), Thermal->HaveExhaustFlow() ? 1 : 0);
    // The zone's system section is "Z" plus the system's section name; the library defines Z4.
    EXPECT_EQ(Count("Z" + system->GetNameSection()), 1);
}

TEST_F(TEplusSpaceWritersTest, SiGetters)
{
    Eplus->Floor().SetThermTransFac(0.5);
    const double f = Eplus->Floor().PeekThermTransFac();
    ASSERT_GT(f, 0);
    // 1000 ft² is 92.903 m², while GetAreaIP keeps the 1000.
    EXPECT_DOUBLE_EQ(Thermal->GetArea(), 1000 * 0.09290304000000698631);
    EXPECT_DOUBLE_EQ(Thermal->GetAreaIP(), 1000);
    // 40 ft is 12.192 m.
    EXPECT_DOUBLE_EQ(Thermal->GetWallLengthDir(oNorth), 40 * 0.30480000000001146047);
    EXPECT_DOUBLE_EQ(Thermal->GetWallHeight(), 10 * 0.30480000000001146047);
    // Converted once: 10 ft by 40 ft.
    EXPECT_DOUBLE_EQ(Thermal->GetOutsideWallsArea(oNorth), 400 * 0.09290304000000698631);
    Thermal->SetRoofDim(20);
    EXPECT_DOUBLE_EQ(Thermal->GetRoofDim(), 20 * 0.30480000000001146047);
    // The square roof of side 20 gives 400 ft², or 37.161 m².
    EXPECT_DOUBLE_EQ(Thermal->GetRoofArea(), 400 * 0.09290304000000698631);
    // A north space's second tag is N plus its suffix.
    EXPECT_EQ(Thermal->GetTag2(), "N" + Thermal->GetSuf());
    EXPECT_EQ(Thermal->GetTagSystems(), Thermal->GetTagLoads());
    Eplus->SetTypeOf(bstBis);
    // A secondary space's system tag adds "-BIS" to its load tag; other spaces use the load tag
    // unchanged.
    EXPECT_EQ(Thermal->GetTagSystems(), Thermal->GetTagLoads() + "-BIS");
    Eplus->SetTypeOf(bstConditioned);
    struct TCase {
        const char* What;
        double NorthWall, FFactor, Expected;
    };
    const TCase cases[] = {
        {"no wall", 0, f, 176.110183682319},
        {"area over the perimeter's conductance", 40, f,
         1000 * 0.09290304000000698631 / (f * 1.7307346663713269741 * 40)},
    };
    for (const TCase& c : cases) {
        Thermal->SetWallLengthDir(oNorth, c.NorthWall);
        Eplus->Floor().SetThermTransFac(c.FFactor);
        EXPECT_DOUBLE_EQ(Thermal->GetPerimeterResistance(), c.Expected) << c.What;
        // The floor material resistance has a floor of 0.01 in both cases.
        EXPECT_GE(Thermal->GetfloorMaterialRes(), 0.01) << c.What;
    }
}

TEST(TEplusConstantsTest, ShortSpellingsAreTheSameDoubles)
{
    // Exact equality: each short name must be the very same double as the long spelling.
    EXPECT_EQ(MetresPerFoot, 0.30480000000001146047);
    EXPECT_EQ(M2PerSquareFoot, 0.09290304000000698631);
    EXPECT_EQ(WPerMKPerBtuhFtF, 1.7307346663713269741);
    EXPECT_EQ(RsiPerR, 0.17611018368231898514);
    // The perimeter resistance without walls is the inch-pound 1000 in SI.
    EXPECT_NEAR(NoPerimeterRsi, 1000 * RsiPerR, 1e-12);
}

// ---------------------------------------------------------------------------------------------------------
// What a run's files tell the spaces.

class TEplusSpaceResultsTest : public TEplusSpacesTest {
protected:
    // Moteur.eio and Moteurtable.tab are copied from the fixtures into the temporary folder that
    // the engine is pointed at, so an extraction reads them.
    void SetUp() override
    {
        TEplusSpacesTest::SetUp();
        eplustest::UseFolder(Dir);
        for (const char* suffix : {".eio", "table.tab"}) {
            plat::TStringList sl;
            sl.LoadFromFile(std::string(MOR_TEST_FIXTURES) + "/simulation/eplus/Moteur" + suffix);
            sl.Delete(0);   // the marker of the test data
            sl.SaveToFile(Dir / (std::string("Moteur") + suffix));
        }
    }
    TempDir Dir;
};

// A thermal space answering a given load tag.
class TTaggedSpace : public TXJEPlusThermalSpace {
public:
    // GetTagLoads returns this tag, and the extractor matches it against the zone names ZC-1 and
    // ZC-2 in the run's tables.
    std::string Tag;
    std::string GetTagLoads() const override { return Tag; }
};

TEST_F(TEplusSpaceResultsTest, DesignZoneLoadsAndHoursNotMet)
{
    auto space = XJCreate<TXJEplusBuildingSpace>(Building.get());
    TTaggedSpace first, second;
    first.Tag = "ZC-1";
    second.Tag = "ZC-2";
    // Both thermal spaces belong to one building space, so its under-sizing hours cover both
    // zones.
    for (TTaggedSpace* ts : {&first, &second}) {
        ts->SetBuildingSpace(space.get());
        ts->SetBuilding(Building.get());
        space->ThermalSpaces().AddRef(ts);
    }
    // Before a run nothing is read.
    EXPECT_EQ(first.GetSimulatedPeakLoad(etmHeating), 0);
    EXPECT_EQ(space->GetUnderSizingHours(etmCooling), 0);

    // Extraction reads the copied run files; before this call every value is 0.
    Building->Ex1()->Extract(1);
    struct TCase {
        const char* What;
        double Got, Expected;
    };
    const TCase cases[] = {
        {"first zone heating, W to BTU/h", first.GetSimulatedPeakLoad(etmHeating), 5000.5 * 3.41214163312794},
        {"first zone cooling", first.GetSimulatedPeakLoad(etmCooling), 4000 * 3.41214163312794},
        {"second zone heating", second.GetSimulatedPeakLoad(etmHeating), 300 * 3.41214163312794},
        {"cooling hours of ZC-1 and ZC-2", space->GetUnderSizingHours(etmCooling), 1.5},
    };
    for (const TCase& c : cases) EXPECT_DOUBLE_EQ(c.Got, c.Expected) << c.What;
    // first and second are destroyed before space, so the space's references are cleared while
    // they still point to live objects.
    space->ThermalSpaces().Clear();
}

TEST_F(TEplusSpacesTest, EnergyPlusRolesMakeTheEnergyPlusSpaces)
{
    // Registering inside a fresh scope replaces SetUp's TAreaSpace factory, which is why the space
    // is expected to be TXJEplusBuildingSpace.
    TXJScopedFactory factory;
    RegisterModelFactories();
    RegisterEngineFactories();
    const auto space = ModelFactories().NewSpace(ctEPlus, Building.get());
    const auto plenum = ModelFactories().NewPlenumSpace(ctEPlus, Building.get());
    const auto thermal = ModelFactories().NewThermalSpace(ctEPlus);
    ASSERT_TRUE(space && plenum && thermal);
    EXPECT_EQ(typeid(*space), typeid(TXJEplusBuildingSpace));
    EXPECT_EQ(typeid(*plenum), typeid(TXJEplusBuildingSpace));
    EXPECT_EQ(typeid(*thermal), typeid(TXJEPlusThermalSpace));
}

}   // namespace
