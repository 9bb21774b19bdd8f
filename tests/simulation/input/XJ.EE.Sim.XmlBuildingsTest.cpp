// One building variant of the mini family document into a model building, every step at once, under each
// engine: the spaces and their systems, the closing steps and the current building before and after.
#include <gtest/gtest.h>

#include "ConversionTestSupport.h"
#include "FrameTestInstall.h"
#include "ScopedEnv.h"
#include "TXJCustomBuildingGeometry.h"
#include "TXJKALApplication.h"
#include "TempDir.h"
#include "XJ.EE.Sim.Basics.Heatings.h"
#include "XJ.EE.Sim.Basics.Plant.h"
#include "XJ.EE.Sim.Basics.Ventilation.h"
#include "XJ.EE.Sim.Basics.WaterLoops.h"
#include "XJ.EE.Sim.Geom.h"

using namespace convtest;

namespace {

class BuildingsFromXmlTest : public TConversionTest {
protected:
    void SetUp() override
    {
        TConversionTest::SetUp();
        ModelFactories().SetPlant(ctUndefined, [](TXJCustomBuilding* b) { return XJCreate<TXJCustomPlant>(b); });
        CreateKALApplication();
    }
    void TearDown() override
    {
        FreeKALApplication();
        TConversionTest::TearDown();
    }
    bool Load(TXJCalculationType Engine, TXJRuleType Rule = rtDov)
    {
        KALApplication().SetCurrentCalculation(Engine);
        Vocation = Doc->Vocation(1);
        return LoadBuildingsFromXML(nullptr, *Vocation, *Building, Rule);
    }
    TXJHpWaterLoop& HpLoop() const { return dynamic_cast<TXJHpWaterLoop&>(*Building->PlantAssign().HpWaterLoop()); }
    TXJHvacCustomSystem* SystemOf(const std::string& Space) const { return SpaceNamed(Space)->HvacSystem(); }

    TempDir Config{"convcfg"};
    ScopedEnv Xdg{"XDG_CONFIG_HOME", Config.Path()};
    TFrameTestInstall Inst;
};

TEST_F(BuildingsFromXmlTest, TheMiniDocumentUnderEachEngine)
{
    for (TXJCalculationType engine : {ctDOE2, ctEPlus, ctDOE22}) {
        SCOPED_TRACE(int(engine));
        Root = minidoc::MiniFamilyDocument();
        Bind();
        SetCurrentBuilding(nullptr);
        EXPECT_TRUE(Load(engine));
        EXPECT_EQ(GetCurrentBuilding(), Building.get());   // left set on a normal return
        EXPECT_EQ(GetCurrentRuleType(), rtDov);
        EXPECT_EQ(Building->BuildingSpaces().Count(), 7);
        // The central systems of the types that make one, in document order, then the zone systems.
        std::vector<std::string> ids;
        for (int i = 0; i < Building->HvacSystems().Count(); ++i)
            ids.push_back(Building->HvacSystems().Items(i)->XMLID());
        EXPECT_EQ(std::vector<std::string>(ids.begin(), ids.begin() + 6),
                  (std::vector<std::string>{"s-2001", "s-2002", "s-2003", "s-2004", "s-2005", "s-2006"}));
        EXPECT_EQ(SystemOf("Bureau")->XMLID(), "s-2004");
        EXPECT_EQ(SystemOf("Corridor")->XMLID(), "s-2004");
        EXPECT_EQ(SystemOf("Atelier")->Name(), "Atelier PAC");
        EXPECT_EQ(SystemOf("Piscine")->XMLID(), "s-2001");
        EXPECT_EQ(Building->Pools().Count(), 1);
        EXPECT_EQ(Building->ColdRooms().Count(), 1);
        EXPECT_EQ(Building->RefrigeratedCounters().Count(), 1);
        // A heat-pump zone keeps the loop's type from the document.
        EXPECT_EQ(HpLoop().CoolingLoopType(), hwltCoolingTower);
        // Item 0 and the unlisted types make no system.
        EXPECT_TRUE(HasCode(Building->Errors(), 100030));
        EXPECT_TRUE(HasCode(Building->Errors(), 100031));
    }
}

TEST_F(BuildingsFromXmlTest, MessageCodesByEngine)
{
    auto& v = Proposed();
    minidoc::ZoneById(v, "z-bureau").Id("ZonesProcessEnergy", 3);   // propane process
    minidoc::ZoneById(v, "z-piscine").Id("ZonesPoolDeshumidificationType", 2201);   // by outside air
    minidoc::ZoneById(v, "z-pac").Scalar("CVC", "s-2006");   // heat pumps on a type 2006
    v.Child("HotWaterLoop").Num("SetPoint", 140);
    struct TCase {
        int Code;
        bool Warning;
        TXJCalculationType Engine;   // the only engine that gives it
    };
    const TCase cases[] = {{403014, true, ctEPlus},  {403004, false, ctEPlus}, {403013, false, ctEPlus},
                           {402003, false, ctDOE22}, {402002, true, ctDOE22},  {401001, true, ctDOE2}};
    for (TXJCalculationType engine : {ctDOE2, ctEPlus, ctDOE22}) {
        Bind();
        EXPECT_TRUE(Load(engine));
        for (const auto& c : cases) {
            const TXJMsgValidationList& list =
                c.Warning ? static_cast<const TXJMsgValidationList&>(Building->Warnings()) : Building->Errors();
            EXPECT_EQ(HasCode(list, c.Code), engine == c.Engine) << c.Code << " / " << int(engine);
        }
        // Whatever the engine.
        for (int code : {100030, 100031, 100048}) EXPECT_TRUE(HasCode(Building->Errors(), code)) << code;
    }
}

TEST_F(BuildingsFromXmlTest, DrawnGeometryOrdersTheSpaces)
{
    struct TTables {
        TTables() { InitFootprintTables(); }
        ~TTables() { FreeFootprintTables(); }
    } tables;
    Proposed().Child("Etude").Num("BldgZoneGeoMode", 1);
    // The geometry's order differs from the document's.
    minidoc::ZoneById(Proposed(), "z-bureau").Scalar("ZonesGeometryIndex", "1");
    minidoc::ZoneById(Proposed(), "z-pac").Scalar("ZonesGeometryIndex", "0");
    for (TXJCalculationType engine : {ctDOE2, ctEPlus}) {
        SCOPED_TRACE(int(engine));
        Bind();
        EXPECT_TRUE(Load(engine));
        ASSERT_NE(Building->Geometry(), nullptr);
        EXPECT_EQ(Building->Geometry()->TypeOf(), bgtRectangle);
        ASSERT_EQ(Building->BuildingSpaces().Count(), engine == ctDOE2 ? 6 : 7);
        EXPECT_EQ(Space(0)->Name(), "Atelier");
        EXPECT_EQ(Space(1)->Name(), "Bureau");
        EXPECT_EQ(MessageOf(Building->Warnings(), 100202), engine == ctDOE2 ? "100202:Feature=Plénums" : "");
    }
}

TEST_F(BuildingsFromXmlTest, WithoutHeatPumpZonesTheLoopHasNoCoolingType)
{
    minidoc::ZoneById(Proposed(), "z-pac").Id("ZonesCVCTerminalHeatingType", 0);
    for (TXJCalculationType engine : {ctDOE2, ctEPlus, ctDOE22}) {
        Bind();
        EXPECT_TRUE(Load(engine));
        EXPECT_EQ(HpLoop().CoolingLoopType(), hwltUndefined) << int(engine);
    }
}

TEST_F(BuildingsFromXmlTest, HotWaterHumidifierWithoutHotWaterHeating)
{
    minidoc::SystemById(Proposed(), "s-2004").Id("CVCCentralAirHumidifierEnergy", 1091);
    for (TXJCalculationType engine : {ctDOE2, ctEPlus, ctDOE22}) {
        SCOPED_TRACE(int(engine));
        Bind();
        EXPECT_TRUE(Load(engine));
        TXJHvacCustomSystem* system = Building->HvacSystems().ItemByXMLID("s-2004");
        ASSERT_NE(system, nullptr);
        const TXJHeatingSource source = system->VentilationSystem().HumidifyingSystem()->Source().TypeOf();
        EXPECT_EQ(source, engine == ctDOE22 ? hsElectricity : hsHotWater);
        EXPECT_EQ(MessageOf(Building->Warnings(), 402001),
                  engine == ctDOE22 ? "402001:HvacSystemName=Multizone;XMLID=s-2004" : "");
    }
    // Hot-water heating somewhere keeps the humidifier.
    minidoc::ZoneById(Proposed(), "z-pac")
        .Id("ZonesCVCTerminalHeatingType", 1443)
        .Id("ZonesCVCTerminalHeatingEnergy", 1415);
    Bind();
    EXPECT_TRUE(Load(ctDOE22));
    EXPECT_FALSE(HasCode(Building->Warnings(), 402001));
}

TEST_F(BuildingsFromXmlTest, TheConversionOnlyReadsTheDocument)
{
    struct TTables {
        TTables() { InitFootprintTables(); }
        ~TTables() { FreeFootprintTables(); }
    } tables;
    // Every kind of item of a variant, each lacking cells the conversion reads (the mini document's systems,
    // boilers, chillers, loops and towers hold only some of theirs, and each cell only its number or its text).
    for (int variant : {0, 1}) {
        auto& v = minidoc::Variant(Root, variant);
        // Plenums of the drawn geometry, and a counter zone dehumidified by desiccant on a system whose outside
        // air is read from its regulation word.
        v.Child("Plenums").Add("Plenum").Scalar("Id", "p-1").Scalar("DisplayName", "Plénum");
        minidoc::ZoneById(v, "z-comptoir").Child("ZonesChilledCounters").Id("ChilledCountersDehumidification", 3201);
        minidoc::AddSystem(v, "s-1218", "Régulé", 1218);
        minidoc::ZoneById(v, "z-froid").Child("ZonesWalkInCoolers").Remove("MidTempWalkInCooler");
    }
    struct TCase {
        int Variant;
        TXJBuildingType Kind;
        TXJRuleType Rule;
        bool Geometry;
    };
    const TCase cases[] = {{1, buProposed, rtDov, false},
                           {0, buReference, rtXJnc, false},
                           {0, buProposed, rtNaru2, false},
                           {1, buProposed, rtDovAS, true}};
    for (TXJCalculationType engine : {ctDOE2, ctEPlus, ctDOE22})
        for (const TCase& c : cases) {
            SCOPED_TRACE(std::to_string(int(engine)) + " / " + std::to_string(c.Variant) + " / " +
                         std::to_string(int(c.Rule)));
            minidoc::Variant(Root, c.Variant).Child("Etude").Num("BldgZoneGeoMode", c.Geometry ? 1 : 0);
            Bind(c.Kind);
            const std::string before = Doc->Bytes();
            KALApplication().SetCurrentCalculation(engine);
            Vocation = Doc->Vocation(c.Variant);
            EXPECT_TRUE(LoadBuildingsFromXML(nullptr, *Vocation, *Building, c.Rule));
            EXPECT_GT(Building->NbOfBuildingSpaces(), 0);
            EXPECT_EQ(minidoc::FirstDifference(before, Doc->Bytes()), "");
        }

    // A conversion that fails half-way (dual duct on direct expansion) leaves it as it was, too.
    minidoc::SystemById(Proposed(), "s-2005").Id("CVCCentralCoolingSystem", 1);
    Proposed().Child("Etude").Num("BldgZoneGeoMode", 0);
    Bind();
    const std::string before = Doc->Bytes();
    EXPECT_THROW(Load(ctEPlus), std::exception);
    EXPECT_EQ(minidoc::FirstDifference(before, Doc->Bytes()), "");
}

TEST_F(BuildingsFromXmlTest, AnExceptionPutsTheCurrentBuildingBack)
{
    minidoc::SystemById(Proposed(), "s-2005").Id("CVCCentralCoolingSystem", 1);
    Bind();
    TTestBuilding before;
    SetCurrentBuilding(&before);
    try {
        Load(ctEPlus);
        ADD_FAILURE() << "pas d'exception";
    } catch (const std::exception& e) {
        EXPECT_STREQ(e.what(), "Système impossible : Double conduit sur détente direct");
    }
    EXPECT_EQ(GetCurrentBuilding(), &before);
    SetCurrentBuilding(nullptr);
}

}   // namespace
