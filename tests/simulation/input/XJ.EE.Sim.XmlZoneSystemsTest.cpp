// Zone systems and links to central systems: the central index counted from 1, direct and indirect links,
// the zone systems by terminal type with their names, kinds and flags, the terminal units set on the serving
// system, and the messages by engine.
#include <gtest/gtest.h>

#include "ConversionTestSupport.h"
#include "Plat.Exceptions.h"
#include "TXJCustomOutsideSurface.h"
#include "XJ.EE.Sim.Basics.Heatings.h"
#include "XJ.EE.Sim.Basics.Ventilation.h"
#include "XJ.EE.Sim.XmlZones.h"

using namespace convtest;

namespace {

constexpr double BtuPerWh = 3.41214163312794;

class ZoneSystemsTest : public TConversionTest {
protected:
    void SetUp() override
    {
        TConversionTest::SetUp();
        minidoc::ClearZones(Proposed());
    }
    // A zone "Z" of the category, served by System (empty: none), with the terminal type.
    minidoc::TXmlElement& TheZone(const std::string& System, int Terminal, int Category = minidoc::mcOffices)
    {
        minidoc::ClearZones(Proposed());
        auto& z = minidoc::AddZone(Proposed(), Category, "z-t", "Zone", 400);
        z.Scalar("CVC", System).Id("ZonesCVCTerminalHeatingType", Terminal);
        return z;
    }
    TXJXmlBuildingContext Ctx;
    void Convert(TXJCalculationType Engine)
    {
        Ctx = Context(Engine);
        LoadZonesFromXML(Ctx);
    }
    TXJCustomBuildingSpace& TheSpace() const { return *Space(0); }
    // The systems the conversion made (after the Central ones the test made).
    std::vector<TTestSystem*> Made(int Central) const
    {
        std::vector<TTestSystem*> r;
        for (int i = Central; i < Building->HvacSystems().Count(); ++i)
            r.push_back(static_cast<TTestSystem*>(Building->HvacSystems().Items(i)));
        return r;
    }
    static TXJCustomSource& Ventilation(TXJHvacCustomSystem& S) { return S.HeatingSystem()->Ventilation()->Source(); }
    static TXJCustomSource& Terminal(TXJHvacCustomSystem& S) { return S.HeatingSystem()->Terminal()->Source(); }
    static TXJCustomSource& BaseBoard(TXJHvacCustomSystem& S) { return S.HeatingSystem()->BaseBoard()->Source(); }
};

TEST_F(ZoneSystemsTest, DirectLinkToTheLastModelSystemOfTheDocumentSystem)
{
    TheZone("s-2001", 1440).Num("ZonesCVCTerminalHeatingPower", 9000);
    Bind();
    AddCentral("s-2004", sys7);
    TTestSystem* first = AddCentral("S-2001", sys4);
    TTestSystem* last = AddCentral("s-2001", sys4);
    Convert(ctEPlus);
    EXPECT_EQ(TheSpace().HvacSystem(), last);   // the last of the same Id, case ignored
    EXPECT_EQ(first->BuildingSpaces().Count(), 0);
    EXPECT_TRUE(Made(3).empty());
    // The terminal units go to the central system; no set-point reset nor efficiency from the zone.
    EXPECT_EQ(Terminal(*last).TypeOf(), hsElectricity);
    EXPECT_DOUBLE_EQ(Terminal(*last).PeekNominalPower(), 9000);
    EXPECT_FALSE(last->VentilationSystem().SetPointReset());
    EXPECT_FALSE(HasCode(Building->Errors(), 100039));
}

TEST_F(ZoneSystemsTest, EachZoneOfManyFindsItsSystemWhileZoneSystemsAreMade)
{
    // The zones in document order: the system each names, its terminal type, and the system that serves it:
    // a model system by position, one made for the zone by name, or none.
    struct TCase {
        const char* Zone;
        const char* System;
        int Terminal;
        int Central;   // position from 0 of the serving central system, -1: not a central system
        const char* Made;   // the zone system made for it ("": none)
    };
    const TCase cases[] = {
        {"Z1", "s-2001", 1440, 2, ""},   // the last of the same Id, case ignored
        {"Z2", "s-2004", 1440, 1, ""},
        {"Z3", "", 1442, -1, "Z3 PAC"},   // no system named
        {"Z4", "s-2002", 1443, -1, "Z4 Aero"},   // a document system that made no model system
        {"Z5", "s-2003", 1440, 3, ""},
        {"Z6", "s-2001", 1444, 2, ""},   // after zone systems were added to the list
        {"Z7", "s-9999", 0, -1, ""},   // names no document system, no terminal
        {"Z8", "s-2004", 1441, 1, ""},
    };
    minidoc::ClearZones(Proposed());
    for (const TCase& c : cases)
        minidoc::AddZone(Proposed(), minidoc::mcOffices, c.Zone, c.Zone, 100)
            .Scalar("CVC", c.System)
            .Id("ZonesCVCTerminalHeatingType", c.Terminal);
    Bind();
    const std::vector<TTestSystem*> central = {AddCentral("s-2001", sys4), AddCentral("s-2004", sys7),
                                               AddCentral("S-2001", sys4), AddCentral("s-2003", sys5)};
    Convert(ctDOE22);
    ASSERT_EQ(Building->BuildingSpaces().Count(), int(std::size(cases)));
    for (int i = 0; i < int(std::size(cases)); ++i) {
        const TCase& c = cases[i];
        SCOPED_TRACE(c.Zone);
        const TXJHvacCustomSystem* served = Space(i)->HvacSystem();
        if (c.Central >= 0) {
            EXPECT_EQ(served, central[std::size_t(c.Central)]);
        } else if (*c.Made) {
            ASSERT_NE(served, nullptr);
            EXPECT_EQ(served->Name(), c.Made);
        } else {
            EXPECT_EQ(served, nullptr);
        }
    }
    EXPECT_EQ(Made(4).size(), 2u);
    EXPECT_EQ(central[0]->BuildingSpaces().Count(), 0);
    EXPECT_EQ(central[2]->BuildingSpaces().Count(), 2);
}

TEST_F(ZoneSystemsTest, TheLastZoneOnACentralSystemSetsItsTerminals)
{
    minidoc::ClearZones(Proposed());
    for (int i = 1; i <= 2; ++i)
        minidoc::AddZone(Proposed(), minidoc::mcOffices, "z-" + std::to_string(i), "Z" + std::to_string(i), 100)
            .Scalar("CVC", "s-2004")
            .Id("ZonesCVCTerminalHeatingType", i == 1 ? 1440 : 1441)
            .Num("ZonesCVCTerminalHeatingPower", 1000.0 * i)
            .Id("ZonesCVCTerminalPerimHeatingType", i == 1 ? 1470 : 0)
            .Num("ZonesCVCTerminalPerimHeatingPower", 10.0 * i);
    Bind();
    TTestSystem* central = AddCentral("s-2004", sys7);
    Convert(ctDOE2);
    EXPECT_EQ(central->BuildingSpaces().Count(), 2);
    EXPECT_EQ(Terminal(*central).TypeOf(), hsHotWater);
    EXPECT_DOUBLE_EQ(Terminal(*central).PeekNominalPower(), 2000);
    EXPECT_EQ(BaseBoard(*central).TypeOf(), hsNone);
    EXPECT_DOUBLE_EQ(BaseBoard(*central).PeekNominalPower(), 20);
}

TEST_F(ZoneSystemsTest, ZoneSystemsByTerminalType)
{
    struct TCase {
        int Terminal;
        TXJHvacSystemType Kind;   // sys0: none made
        const char* Name;
        bool HeatPumpLoop;
    };
    const TCase cases[] = {{1442, sys3, "Zone PAC", true},   {1443, sys13, "Zone Aero", false},
                           {1444, sys2, "Zone Unit", false}, {1445, sys12, "Zone VC", false},
                           {1450, sys0, "", false},          {0, sys0, "", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Terminal);
        TheZone("", c.Terminal).Flag("ZonesCVCTerminalLocalNewAir", true);
        Bind();
        Convert(ctDOE2);
        const auto made = Made(0);
        EXPECT_EQ(Ctx.HeatPumpLoopUsed, c.HeatPumpLoop);
        if (c.Kind == sys0) {
            EXPECT_TRUE(made.empty());
            EXPECT_EQ(TheSpace().HvacSystem(), nullptr);
            continue;
        }
        ASSERT_EQ(made.size(), 1u);
        TTestSystem& s = *made[0];
        EXPECT_EQ(s.TypeOf(), c.Kind);
        EXPECT_EQ(s.SubType(), sysNil);
        EXPECT_EQ(s.Name(), c.Name);
        EXPECT_EQ(s.Inits, 1);
        EXPECT_TRUE(s.VentilationSystem().OutsideAirSystem().NoLocalOutsideAir());
        EXPECT_TRUE(s.VentilationSystem().SetPointReset());
        EXPECT_EQ(TheSpace().HvacSystem(), &s);
    }
}

TEST_F(ZoneSystemsTest, HotWaterTerminalsClearTheNoHotWaterHeatingFlag)
{
    struct TCase {
        int Terminal;
        int Energy;
        bool NoHotWater;
    };
    const TCase cases[] = {{1443, 1415, false}, {1444, 1415, false}, {1445, 1415, false},
                           {1443, 1411, true},  {1442, 1415, true},  {1440, 1415, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.Terminal) + "/" + std::to_string(c.Energy));
        TheZone("", c.Terminal).Id("ZonesCVCTerminalHeatingEnergy", c.Energy);
        Bind();
        Convert(ctDOE22);
        EXPECT_EQ(Ctx.NoHotWaterHeating, c.NoHotWater);
    }
}

TEST_F(ZoneSystemsTest, TerminalUnitsOfAZoneSystem)
{
    struct TCase {
        int Terminal;
        bool Heating, Cooling;
        int Energy;
        TXJHeatingSource Ventilation;
        bool CoolingEnabled;
        TXJCoolingSourceType CoolingSource;   // cstNone: not set
    };
    const TCase cases[] = {
        {1443, false, false, 1412, hsNaturalGas, true, cstNone},
        {1444, true, true, 1416, hsHeatPump, true, cstHeatPump},
        {1444, false, false, 1412, hsNone, false, cstDx},
        {1445, true, true, 1415, hsHotWater, true, cstNone},
        {1445, false, false, 1415, hsNone, false, cstNone},
        {1442, false, true, 1411, hsHeatPump, true, cstNone},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.Terminal) + "/" + std::to_string(c.Energy));
        TheZone("", c.Terminal)
            .Flag("ZonesCVCTerminalHeatingEnabled", c.Heating)
            .Flag("ZonesCVCTerminalCoolingEnabled", c.Cooling)
            .Id("ZonesCVCTerminalHeatingEnergy", c.Energy)
            .Num("ZonesCVCTerminalHeatingPower", 7000);
        Bind();
        Convert(ctDOE2);
        ASSERT_EQ(Made(0).size(), 1u);
        TTestSystem& s = *Made(0)[0];
        const TXJCoolingSourceType before = XJCreate<TXJHvacCustomCoolingSystem>(&s)->PeekTypeOfSource();
        EXPECT_EQ(Ventilation(s).TypeOf(), c.Ventilation);
        if (c.Terminal != 1443) {
            EXPECT_EQ(s.CoolingSystem()->Enabled(), c.CoolingEnabled);
        }
        EXPECT_EQ(s.CoolingSystem()->PeekTypeOfSource(), c.CoolingSource == cstNone ? before : c.CoolingSource);
        EXPECT_DOUBLE_EQ(Terminal(s).PeekNominalPower(), 7000);
    }
}

TEST_F(ZoneSystemsTest, EfficienciesOfAZoneSystem)
{
    struct TCase {
        int Terminal;
        int Energy;
        double Heating, Cooling;
        double Fuel;   // -1: the source's own
        double HeatingRatio, CoolingRatio;
    };
    const TCase cases[] = {
        {1443, 1412, 80, 0, 1.25, -1, 0},   // a fuel source takes the ratio of a percentage
        {1442, 0, 4, 12, -1, 0.25, 1 / (12 / BtuPerWh)},   // a coefficient of performance
        {1444, 1411, 0, -3, -1, 0, 0},   // 0 or less: the project's default
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Terminal);
        TheZone("", c.Terminal)
            .Flag("ZonesCVCTerminalHeatingEnabled", true)
            .Id("ZonesCVCTerminalHeatingEnergy", c.Energy)
            .Num("ZonesCVCTerminalHeatingEfficiency", c.Heating)
            .Num("ZonesCVCTerminalCoolingEfficiency", c.Cooling);
        Bind();
        Convert(ctDOE2);
        TTestSystem& s = *Made(0)[0];
        if (c.Fuel >= 0) {
            EXPECT_DOUBLE_EQ(Ventilation(s).PeekFuelEfficiency(), c.Fuel);
        }
        if (c.HeatingRatio >= 0) {
            EXPECT_DOUBLE_EQ(s.HeatingSystem()->PeekEfficiency(), c.HeatingRatio);
        }
        EXPECT_DOUBLE_EQ(s.CoolingSystem()->PeekEfficiency(), c.CoolingRatio);
    }
}

TEST_F(ZoneSystemsTest, BaseboardsOnTheirOwnOrWithTheZoneSystem)
{
    // Item 1471 with a fan coil: the " Unit" system carries the electric baseboards.
    TheZone("", 1444).Id("ZonesCVCTerminalPerimHeatingType", 1471).Num("ZonesCVCTerminalPerimHeatingPower", 1500);
    Bind();
    Convert(ctDOE2);
    ASSERT_EQ(Made(0).size(), 1u);
    EXPECT_EQ(Made(0)[0]->Name(), "Zone Unit");
    EXPECT_EQ(BaseBoard(*Made(0)[0]).TypeOf(), hsElectricity);
    EXPECT_DOUBLE_EQ(BaseBoard(*Made(0)[0]).PeekNominalPower(), 1500);
    // Without a zone system, baseboards make their own.
    struct TCase {
        int Perimeter;
        TXJHeatingSource Source;
    };
    for (const TCase& c : {TCase{1470, hsHotWater}, TCase{1471, hsElectricity}}) {
        TheZone("", 0).Id("ZonesCVCTerminalPerimHeatingType", c.Perimeter);
        Bind();
        Convert(ctDOE2);
        ASSERT_EQ(Made(0).size(), 1u);
        TTestSystem& s = *Made(0)[0];
        EXPECT_EQ(s.TypeOf(), sys1);
        EXPECT_EQ(s.Name(), "Zone Plinthes");
        EXPECT_EQ(s.Inits, 1);
        EXPECT_EQ(BaseBoard(s).TypeOf(), c.Source);
        EXPECT_EQ(Terminal(s).TypeOf(), hsNone);
        EXPECT_EQ(TheSpace().HvacSystem(), &s);
    }
    // Another perimeter item makes nothing.
    TheZone("", 0).Id("ZonesCVCTerminalPerimHeatingType", 1472);
    Bind();
    Convert(ctDOE2);
    EXPECT_TRUE(Made(0).empty());
}

TEST_F(ZoneSystemsTest, ElectricOrHotWaterTerminalWithoutACentralSystem)
{
    for (int terminal : {1440, 1441}) {
        TheZone("", terminal);
        Bind();
        Convert(ctDOE2);
        EXPECT_EQ(MessageOf(Building->Errors(), 100039), "100039:SpaceName=Zone;XMLID=z-t");
        EXPECT_EQ(TheSpace().HvacSystem(), nullptr);
    }
    // A document system that made no model system (an unlisted type): central index -1, not indirect, and the
    // zone's own terminal decides.
    TheZone("s-1500", 1440);
    Bind();
    Convert(ctDOE2);
    EXPECT_TRUE(HasCode(Building->Errors(), 100039));
}

TEST_F(ZoneSystemsTest, IndirectZoneOfADocumentSystemWithoutModelSystemRaisesTheIndexError)
{
    TheZone("s-1500", 1444).Scalar("IsIndirectCVC", "1");
    Bind();
    EXPECT_THROW(Convert(ctDOE2), plat::EListError);
}

TEST_F(ZoneSystemsTest, IndirectZoneTakesTheFirstOutsideAirTarget)
{
    TheZone("s-2003", 1444).Scalar("IsIndirectCVC", "1").Num("ZonesCVCTerminalHeatingPower", 5555);
    Bind();
    TTestSystem* target = AddCentral("s-2001", sys4);
    TTestSystem* supplier = AddCentral("s-2003", sys5);
    supplier->AddOutSideAirto(target);
    Convert(ctDOE2);
    EXPECT_EQ(TheSpace().HvacSystem(), target);
    EXPECT_TRUE(Made(2).empty());
    EXPECT_NE(Terminal(*target).PeekNominalPower(), 5555);   // the zone's terminals change nothing
}

TEST_F(ZoneSystemsTest, IndirectZoneWithoutTargetFeedsItsZoneSystemFromTheCentralSystem)
{
    struct TCase {
        const char* Case;
        TXJHvacSystemType Central;
        TXJHvacSystemType SubType;
        const char* Indirect;
    };
    // A sys0 central system makes the link indirect even without the zone's flag; a sys4 one never feeds
    // a target.
    const TCase cases[] = {{"flag", sys5, sysNil, "1"}, {"sys0", sys0, sys5, "0"}, {"sys4", sys4, sysNil, "1"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Case);
        TheZone("s-2006", 1444).Scalar("IsIndirectCVC", c.Indirect);
        Bind();
        TTestSystem* central = AddCentral("s-2006", c.Central, c.SubType);
        if (c.Central == sys4) central->AddOutSideAirto(AddCentral("s-2001", sys4));
        const int before = Building->HvacSystems().Count();
        Convert(ctDOE2);
        ASSERT_EQ(Made(before).size(), 1u);
        TTestSystem* unit = Made(before)[0];
        EXPECT_EQ(TheSpace().HvacSystem(), unit);
        EXPECT_GE(central->sysOutsideAirTo().IndexOf(unit), 0);
    }
}

TEST_F(ZoneSystemsTest, MessagesOfADirectLink)
{
    // A basement that is part of the space, on a packaged single-zone system.
    struct TBasement {
        TXJHvacSystemType Kind;
        double Basement;
        bool Error;
    };
    const TBasement basements[] = {
        {sys4, 100, true}, {sys5, 100, true}, {sys4, 0, false}, {sys4, 400, false}, {sys7, 100, false}};
    for (const auto& c : basements) {
        SCOPED_TRACE(c.Basement);
        TheZone("s-2001", 0).Flag("ZonesSoilContactBasement", true).Num("ZonesBasementFloorArea", c.Basement);
        Bind();
        AddCentral("s-2001", c.Kind);
        Convert(ctDOE2);
        EXPECT_EQ(HasCode(Building->Errors(), 100044), c.Error);
        if (c.Error) {
            EXPECT_EQ(MessageOf(Building->Errors(), 100044), "100044:SpaceName=Zone;XMLID=z-t");
        }
    }

    // A pool zone on a system that cannot carry the pool.
    TheZone("s-2004", 0, minidoc::mcPool).Num("ZonesPoolArea", 100);
    Bind();
    AddCentral("s-2004", sys7);
    Convert(ctDOE2);
    EXPECT_EQ(MessageOf(Building->Errors(), 100046), "100046:SpaceName=Zone;XMLID=z-t");
    TheZone("s-2001", 0, minidoc::mcPool).Num("ZonesPoolArea", 100);
    Bind();
    AddCentral("s-2001", sys4);
    Convert(ctDOE2);
    EXPECT_FALSE(HasCode(Building->Errors(), 100046));

    // A type for corridors (bit 21 of "SystemType") on a zone of another category.
    minidoc::SystemById(Proposed(), "s-2004").Num("SystemType", 2004 + (1 << 21));
    for (int category : {minidoc::mcOffices, minidoc::mcCorridors}) {
        TheZone("s-2004", 0, category);
        Bind();
        AddCentral("s-2004", sys7);
        Convert(ctDOE2);
        EXPECT_EQ(MessageOf(Building->Errors(), 100047),
                  category == minidoc::mcOffices ? "100047:SpaceName=Zone;HvacSystemName=Multizone;XMLID=z-t" : "");
    }
}

TEST_F(ZoneSystemsTest, EnergyPlusMessagesOfTheZoneSystems)
{
    struct TCase {
        int Terminal;
        const char* System;
        TXJCalculationType Engine;
        int Error;
        const char* Text;
    };
    const TCase cases[] = {
        {1442, "s-2006", ctEPlus, 403004, "403004:HvacSystemName=Air neuf multizone;XMLID=s-2006"},
        {1445, "s-2006", ctEPlus, 403005, "403005:SpaceName=Zone;XMLID=z-t"},
        {1442, "s-2006", ctDOE2, 0, ""},
        {1442, "s-2005", ctEPlus, 0, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.Terminal) + c.System);
        TheZone(c.System, c.Terminal);
        Bind();
        Convert(c.Engine);
        EXPECT_EQ(Made(0).size(), 1u);   // the system is made all the same
        for (int code : {403004, 403005}) EXPECT_EQ(MessageOf(Building->Errors(), code), code == c.Error ? c.Text : "");
    }
    // Electric terminal heating of a "VC" zone system under EnergyPlus.
    struct TVc {
        TXJCalculationType Engine;
        bool Heating;
        int Energy;
        bool Error;
    };
    const TVc vcs[] = {{ctEPlus, true, 1411, true},
                       {ctEPlus, false, 1411, false},
                       {ctEPlus, true, 1412, false},
                       {ctDOE2, true, 1411, false}};
    for (const auto& c : vcs) {
        TheZone("", 1445)
            .Flag("ZonesCVCTerminalHeatingEnabled", c.Heating)
            .Id("ZonesCVCTerminalHeatingEnergy", c.Energy);
        Bind();
        Convert(c.Engine);
        EXPECT_EQ(MessageOf(Building->Errors(), 403012), c.Error ? "403012:SpaceName=Zone;XMLID=z-t" : "");
    }
    // Not for a central system linked directly.
    TheZone("s-2004", 1445).Flag("ZonesCVCTerminalHeatingEnabled", true).Id("ZonesCVCTerminalHeatingEnergy", 1411);
    Bind();
    AddCentral("s-2004", sys7);
    Convert(ctEPlus);
    EXPECT_FALSE(HasCode(Building->Errors(), 403012));
}

}   // namespace
