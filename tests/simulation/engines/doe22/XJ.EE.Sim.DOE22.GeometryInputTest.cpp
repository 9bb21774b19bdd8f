// The geometry part of the DOE-2.2 loads input: the building's polygons, floor levels, layers and plenums,
// and each thermal space's FLOOR command, polygon and indoor surfaces.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "../../../model/base/ModelProjectTestSupport.h"
#include "Plat.Exceptions.h"
#include "TXJCustomBuildingGeometry.h"
#include "TXJCustomBuildingSpace.h"
#include "TXJCustomRule.h"
#include "TXJCustomThermalSpace.h"
#include "TXJGeometricVertices.h"
#include "TXJInputFile.h"
#include "XJ.EE.Sim.Basics.HvacSystem.h"
#include "XJ.EE.Sim.Basics.HvacSystems.h"
#include "XJ.EE.Sim.DOE22.Basics.h"
#include "XJ.EE.Sim.Geom.h"
#include "XJ.EE.Sim.Registration.h"

namespace {

// Test data: sections that echo the fields the geometry input sets.
const std::vector<std::string> EchoLibrary = {
    "[==POLYGON.0==]", "\"<#POLY_TAG>\" = POLYGON",
    "[==POLYGON.1==]", "   V<#VNO> = ( <#VTX>, <#VTY>, <#VTZ> )",
    "[==POLYGON.2==]", "   ..",
    "[==FLR==]",       "FLOOR <#GEOM_LVNO> POLY=FLR-<#FLR_POLY> Z=<#FLR_Z> FH=<#FLR_FH> SH=<#FLR_SH> MUL=<#FLR_MUL>",
    "[==LAY2IW0==]",   "LAYIW0 <#LAY_2>",
    "[==LAY2FL1==]",   "LAYFL1 <#LAY_2>",
    "[==LAY2CL1==]",   "LAYCL1 <#LAY_2>",
    "[==LAY2FL2==]",   "LAYFL2 <#LAY_2>",
    "[==LAY2CL2==]",   "LAYCL2 <#LAY_2>",
    "[==CONST1==]",    "CONS <#CONST_1> <#CONST_1_LAY>",
    "[==IW1==]",       "IW <#NAME_IW> NEXT=<#NEXT_IW>",
    "[==FL1==]",       "FL <#NAME_FL> NEXT=<#NEXT_FL>",
    "[==CL1==]",       "CL <#NAME_CL> NEXT=<#NEXT_CL>",
    "[==HEAD.1==]",    "HEAD1 <#SECTION>",
    "[==HEAD.4==]",    "HEAD4 <#SECTION>",
};

// Each test draws its own geometry through DrawRectangle or works on the building's default one,
// then checks what the echo library wrote.
class TDoe22GeometryInputTest : public TModelProjectFixture {
protected:
    void SetUp() override
    {
        TModelProjectFixture::SetUp();
        RegisterEngineFactories();
        // Paired with FreeFootprintTables in TearDown.
        InitFootprintTables();
        // DOE-2.2 thermal spaces are created as TXJDoe22ThermalSpace, which Thermal() casts to.
        ModelFactories().SetThermalSpace(ctDOE22, [] { return XJCreate<TXJDoe22ThermalSpace>(); });
        SimulationGlobals().TemplateLibrary.Fill(XJCreate<TXJInputFile>());
        // The echo library is added with the "22." prefix, so a section such as FLR is stored as
        // 22.FLR.
        Input().AddLib(List(EchoLibrary), "22.");
        Project = XJCreate<TXJProject>(ptNewConstruction, TXJCalcTypes{ctDOE22}, TXJRuleTypes{rtNaru2});
        Project->SetLanguage(lgFrench);
        Project->InitVar();
        Calc = Project->Calculations().CalculationOfType(ctDOE22);
        Building = dynamic_cast<TXJDoe22Building*>(Calc->Rules().RuleOfType(rtNaru2)->Bproposed());
        ASSERT_TRUE(Building);
    }
    void TearDown() override
    {
        // The project is freed before the footprint tables it was built with.
        Project.reset();
        FreeFootprintTables();
        TModelProjectFixture::TearDown();
    }

    static TXJInputFile& Input() { return *SimulationGlobals().TemplateLibrary.Get(); }
    // Clears the values, the written section names and the lines, so each check sees only the next
    // execution's output.
    static void ClearRecord()
    {
        Input().clear();
        Input().ListSECTinput.Clear();
        Input().ListInput.Clear();
    }
    static std::vector<std::string> Sections() { return Input().ListSECTinput.ToVector(); }
    static std::vector<std::string> Lines() { return Input().ListInput.ToVector(); }
    static int Count(const std::vector<std::string>& List, const std::string& Text)
    {
        return static_cast<int>(std::count(List.begin(), List.end(), Text));
    }
    static std::vector<std::string> Starting(const std::string& Prefix)
    {
        std::vector<std::string> found;
        for (const std::string& l : Lines())
            if (l.starts_with(Prefix)) found.push_back(l);
        return found;
    }

    // A rectangle of 30 x 20 m drawn as perimeter and core zones, on Floors storeys with a plenum of 0.6 m
    // above the 3 m zones; one building space per geometric space, then the building's thermal spaces.
    TXJCustomBuildingGeometry& DrawRectangle(int Floors)
    {
        // The HVAC system is created once and reused on later calls; plenum spaces are left
        // without it.
        if (!Served) Served = Building->NewHvac(sys4, sys4, false);
        TXJCustomBuildingGeometry* g = Building->NewGeometry(bgtRectangle);
        g->SetLength1(30);
        g->SetWidth1(20);
        g->SetWallsHeight(3);
        g->SetPlenumHeight(0.6);
        g->SetNbOfFloors(Floors);
        g->SetZoneLayout(bzlPerimeterAndCore);
        g->Execute();
        for (int i = 0; i < g->GeometricSpaces().Count(); ++i) {
            TXJCustomBuildingSpace* s = Building->NewSpace(true);
            s->SetZoneArea(100);
            if (!g->GeometricSpaces().Items(i)->IsPlenum()) s->SetHVAC(Served);
            s->SetTypeOf(g->GeometricSpaces().Items(i)->IsPlenum() ? bstPlenum : bstConditioned);
            s->SetName("Zone " + std::to_string(i + 1));
            s->SetXMLID("z-" + std::to_string(i + 1));
        }
        // Builds the thermal spaces from the building spaces just added.
        Building->ExecuteGeometry();
        return *g;
    }
    TXJDoe22ThermalSpace& Thermal(int i)
    {
        return dynamic_cast<TXJDoe22ThermalSpace&>(*Building->ThermalSpaces().Items(i));
    }

    std::unique_ptr<TXJProject> Project;
    TXJCustomCalculation* Calc = nullptr;
    TXJDoe22Building* Building = nullptr;
    TXJHvacCustomSystem* Served = nullptr;
};

TEST_F(TDoe22GeometryInputTest, WithoutDrawnGeometryTheGeometryWritesItsOwnFieldsAndOneFloor)
{
    TXJCustomBuildingGeometry* g = Building->Geometry();
    ASSERT_TRUE(g);
    ASSERT_FALSE(g->GetIsDefined());
    // Mode22 is set to 2 and the floor table is filled here only to show that the undefined
    // geometry resets both.
    g->SetMode22(2);
    Building->FloorDefined = {true, true};
    auto space = XJCreate<TXJDoe22ThermalSpace>();
    space->SetBuilding(Building);
    ClearRecord();
    Building->ExecuteGeometryInput();
    space->ExecuteFloorPolygon();
    space->ExecuteInteriorSurfaces();
    EXPECT_EQ(Sections(), std::vector<std::string>{"FLR"});
    // One line only: the space adds no polygon and no surfaces of its own.
    ASSERT_EQ(Lines().size(), 1u);
    EXPECT_TRUE(Lines()[0].starts_with("FLOOR 0 ")) << Lines()[0];
    EXPECT_EQ(Input().ListVal.Values("GEOM"), "0");
    EXPECT_EQ(Input().ListVal.Values("GEOM_TAG"), "GEOM");
    EXPECT_EQ(g->Mode22(), 0);
    EXPECT_TRUE(Building->FloorDefined.empty());
    // Without a geometric space the tag is the DOE-2 one.
    TXJDoe2ThermalSpace doe2;
    doe2.SetBuilding(Building);
    EXPECT_EQ(space->GetTag2(), doe2.GetTag2());
}

// Two floors with a perimeter-and-core layout give five zones plus a plenum on each level, so 12
// thermal spaces. The FloorDefined table holds one slot per level and one more, slot 0.
TEST_F(TDoe22GeometryInputTest, OneFloorCommandPerLevelHowManySpacesItHolds)
{
    TXJCustomBuildingGeometry& g = DrawRectangle(2);
    ASSERT_EQ(Building->ThermalSpaces().Count(), 12);
    ClearRecord();
    Building->ExecuteGeometryInput();
    EXPECT_EQ(Building->FloorDefined, (std::vector<bool>{false, false, false}));
    // The one level outline, in feet.
    EXPECT_EQ(Starting("\"FLR-"), std::vector<std::string>{"\"FLR-1\" = POLYGON"});
    // 30 m / 0.3048 = 98.43 ft and 20 m = 65.62 ft.
    const std::vector<std::string> outline = {"   V1 = ( 0.00, 0.00, 0.00 )", "   V2 = ( 98.43, 0.00, 0.00 )",
                                              "   V3 = ( 98.43, 65.62, 0.00 )", "   V4 = ( 0.00, 65.62, 0.00 )"};
    EXPECT_EQ(Starting("   V"), outline);

    ClearRecord();
    for (int i = 0; i < Building->ThermalSpaces().Count(); ++i) Thermal(i).ExecuteFloorPolygon();
    // FH is 3 + 0.6 = 3.6 m = 11.81 ft and SH is 3 m = 9.84 ft. Level 2 starts at Z = 11.81.
    EXPECT_EQ(Starting("FLOOR"),
              (std::vector<std::string>{"FLOOR 1 POLY=FLR-1 Z=0.00 FH=11.81 SH=9.84 MUL=1",
                                        "FLOOR 2 POLY=FLR-1 Z=11.81 FH=11.81 SH=9.84 MUL=1"}));
    // Each level's FLOOR is written once, by its first space, and marked in the table.
    EXPECT_EQ(Building->FloorDefined, (std::vector<bool>{false, true, true}));
    // Each space's polygon under its load tag, after its level's FLOOR.
    const std::vector<std::string> lines = Lines();
    std::vector<std::string> polygons = Starting("\"SP-");
    ASSERT_EQ(polygons.size(), 12u);
    // Tags are the level, then the space's index on that level; index 0 is the plenum.
    EXPECT_EQ(polygons[0], "\"SP-1-0\" = POLYGON");
    EXPECT_EQ(polygons[11], "\"SP-2-5\" = POLYGON");
    EXPECT_LT(std::find(lines.begin(), lines.end(), "FLOOR 2 POLY=FLR-1 Z=11.81 FH=11.81 SH=9.84 MUL=1"),
              std::find(lines.begin(), lines.end(), "\"SP-2-0\" = POLYGON"));
    // The last space's own fields.
    const TXJGeometricSpace* last = g.GeometricSpaces().Items(11);
    EXPECT_EQ(Thermal(11).GetTag2(), "-2-5");
    EXPECT_EQ(Input().ListVal.Values("VX_GS"), std::to_string(last->Vertices().Count()));
    EXPECT_EQ(Input().ListVal.Values("H_GS"), "9.84");
    // Its origin on its own level's floor.
    EXPECT_EQ(Input().ListVal.Values("Z_GS"), "0.00");
}

TEST_F(TDoe22GeometryInputTest, LevelsBeyondTheFloorTableAreCheckedNotOverrun)
{
    TXJCustomBuildingGeometry& g = DrawRectangle(1);
    Building->ExecuteGeometryInput();
    // One floor gives two slots, 0 and 1.
    ASSERT_EQ(Building->FloorDefined.size(), 2u);
    // A space on a level the floor table does not hold (several floors below grade in an imported input).
    g.GeometricSpaces().Items(1)->SetLevelNo(4);
    g.GeometricSpaces().Items(2)->SetLevelNo(4);
    ClearRecord();
    Thermal(1).ExecuteFloorPolygon();
    Thermal(2).ExecuteFloorPolygon();
    // Two spaces on level 4 give one FLOOR 4, and the table grows to five slots instead of being
    // written past its end.
    EXPECT_EQ(Starting("FLOOR"), std::vector<std::string>{"FLOOR 4 POLY=FLR-1 Z=0.00 FH=11.81 SH=0.00 MUL=1"});
    EXPECT_EQ(Building->FloorDefined, (std::vector<bool>{false, false, false, false, true}));
    g.GeometricSpaces().Items(3)->SetLevelNo(-1);
    // A negative level raises a range error.
    EXPECT_THROW(Thermal(3).ExecuteFloorPolygon(), plat::ERangeError);
}

TEST_F(TDoe22GeometryInputTest, FiveLayerPairsUnlessTheMaterialsAreImported)
{
    TXJCustomBuildingGeometry& g = DrawRectangle(1);
    ClearRecord();
    Building->ExecuteGeometryInput();
    // Five pairs: walls on level 0, then floors and ceilings on levels 1 and 2; each pair writes
    // one layer section and the shared CONST1 section.
    const std::vector<std::string> layers = {
        "LAYIW0 LAY-IW.0", "CONS CST-IW.0 LAY-IW.0", "LAYFL1 LAY-FL.1", "CONS CST-FL.1 LAY-FL.1",
        "LAYCL1 LAY-CL.1", "CONS CST-CL.1 LAY-CL.1", "LAYFL2 LAY-FL.2", "CONS CST-FL.2 LAY-FL.2",
        "LAYCL2 LAY-CL.2", "CONS CST-CL.2 LAY-CL.2"};
    std::vector<std::string> written;
    for (const std::string& l : Lines())
        if (l.starts_with("LAY") || l.starts_with("CONS")) written.push_back(l);
    EXPECT_EQ(written, layers);
    EXPECT_EQ(Count(Sections(), "LAY2IW0"), 1);
    EXPECT_EQ(Count(Sections(), "CONST1"), 5);

    // A geometry read from an engine input with its materials brings its own layers.
    g.SetTypeOf(bgtDoe22);
    g.SetImportMaterials(true);
    ClearRecord();
    Building->ExecuteGeometryInput();
    EXPECT_EQ(Count(Sections(), "CONST1"), 0);
    // No constructions are written, but the level outline polygon still is.
    EXPECT_EQ(Count(Sections(), "POLYGON.0"), 1);
}

TEST_F(TDoe22GeometryInputTest, PlenumsGoToTheirSystemElseToTheFirstThatIsNotMakeUpAir)
{
    DrawRectangle(2);
    TXJCustomBuildingSpace* lower = Building->BuildingSpaces().Items(0);
    TXJCustomBuildingSpace* upper = Building->BuildingSpaces().Items(6);
    ASSERT_TRUE(lower->IsPlenum() && upper->IsPlenum());
    // Systems in order: a make-up air system returning through the lower plenum, the offices' system, and a
    // system returning through a plenum known by its document identity only.
    TXJHvacCustomSystem* makeUp = Building->NewHvac(sys0, sys4, false);
    makeUp->SetsysMultiZone(true);
    makeUp->SetsysMakeUpAir(true);
    makeUp->SetPlenumBuildingSpace(lower);
    TXJHvacCustomSystem* other = Building->NewHvac(sys9, sys9, false);
    // twin shares only its XMLID with the upper plenum; the match by that identity sends the upper
    // plenum to other.
    auto twin = XJCreate<TXJCustomBuildingSpace>(Building);
    twin->SetXMLID(upper->XMLID());
    other->SetPlenumBuildingSpace(twin.get());
    // Listed by a system before: the plenum moves rather than being listed twice.
    lower->SetHVAC(other);
    ASSERT_EQ(Building->HvacSystems().Items(0), Served);

    Building->ExecuteGeometryInput();
    EXPECT_EQ(lower->HvacSystem(), Served);
    EXPECT_EQ(upper->HvacSystem(), other);
    // The moved plenum is appended after Served's offices and removed from other's list.
    EXPECT_EQ(Served->BuildingSpaces().IndexOf(lower), Served->BuildingSpaces().Count() - 1);
    EXPECT_LT(other->BuildingSpaces().IndexOf(lower), 0);
    EXPECT_GE(other->BuildingSpaces().IndexOf(upper), 0);
    EXPECT_EQ(makeUp->BuildingSpaces().Count(), 0);
    // Offices keep their system.
    EXPECT_EQ(Building->BuildingSpaces().Items(1)->HvacSystem(), Served);
    // other no longer points to twin when twin is freed at the end of the test.
    other->SetPlenumBuildingSpace(nullptr);
}

TEST_F(TDoe22GeometryInputTest, TemplateGeometryWritesEachSharedSurfaceFromOneSide)
{
    TXJCustomBuildingGeometry& g = DrawRectangle(2);
    const auto write = [this] {
        ClearRecord();
        for (int i = 0; i < Building->ThermalSpaces().Count(); ++i) Thermal(i).ExecuteInteriorSurfaces();
        return Lines();
    };
    const std::vector<std::string> lines = write();
    const struct {
        const char* Line;
        bool Written;
    } cases[] = {
        {"IW SP-1-1-IW-2 NEXT=SP-1-2", true},   // towards a higher section
        {"IW SP-1-2-IW-4 NEXT=SP-1-1", false},   // the same wall seen from the other side
        {"IW SP-2-4-IW-3 NEXT=SP-2-5", true},  {"IW SP-2-5-IW-4 NEXT=SP-2-4", false},
        {"CL SP-1-1-CL-1 NEXT=SP-1-0", true},   // a zone's ceiling under its plenum
        {"CL SP-1-0-CL-1 NEXT=SP-2-1", false},   // the plenum writes none of its surfaces
        {"FL SP-1-0-FL-1 NEXT=SP-1-1", false}, {"FL SP-2-1-FL-1 NEXT=SP-1-0", true},
    };
    for (const auto& c : cases) EXPECT_EQ(Count(lines, c.Line), c.Written ? 1 : 0) << c.Line;
    // Two levels with eight shared walls each give 16 IW lines; ceilings and floors follow the
    // cases above.
    EXPECT_EQ(Starting("IW").size(), 16u);
    EXPECT_EQ(Starting("CL").size(), 10u);
    EXPECT_EQ(Starting("FL").size(), 5u);

    // A geometry read from an engine input writes every indoor surface of every space.
    g.SetTypeOf(bgtDoe22);
    int indoor = 0;
    for (int i = 0; i < g.GeometricSpaces().Count(); ++i)
        for (int k = 0; k < g.GeometricSpaces().Items(i)->Surfaces().Count(); ++k)
            indoor += g.GeometricSpaces().Items(i)->Surfaces().Items(k)->IsIndoors();
    // Imported geometry writes all 62 indoor surfaces, one line each, with no one-sided filtering.
    EXPECT_EQ(write().size(), static_cast<std::size_t>(indoor));
    EXPECT_EQ(indoor, 62);
}

}   // namespace
