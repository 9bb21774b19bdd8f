// An HVAC system inside a real building: its kind flags, its make-up air links, the check that removes a
// system without spaces, the loops it serves and the corrections its simulated results give.
#include <gtest/gtest.h>

#include <memory>

#include "Plat.Exceptions.h"
#include "Plat.StringList.h"
#include "TXJBuildingLinks.h"
#include "TXJCustomBuilding.h"
#include "TXJCustomBuildingSpace.h"
#include "TXJSimulationGlobals.h"
#include "TXJvarFile.h"
#include "XJ.EE.Sim.Basics.CoilSpecs.h"
#include "XJ.EE.Sim.Basics.HeatRejection.h"
#include "XJ.EE.Sim.Basics.Heatings.h"
#include "XJ.EE.Sim.Basics.HvacSystem.h"
#include "XJ.EE.Sim.Basics.HvacSystems.h"
#include "XJ.EE.Sim.Basics.Plant.h"
#include "XJ.EE.Sim.Basics.PlantAssignment.h"
#include "XJ.EE.Sim.Basics.PlantEquipment.h"
#include "XJ.EE.Sim.Basics.PlantLists.h"
#include "XJ.EE.Sim.Basics.Ventilation.h"
#include "XJ.EE.Sim.Basics.WaterLoops.h"
#include "XJ.EE.Sim.Factory.h"
#include "XJ.EE.Sim.Links.h"
#include "XJ.EE.Sim.Results.h"

namespace {

// Simulated results set by the test.
class TSimulated : public TXJSimulatedHvacSystem {
public:
    using TXJSimulatedHvacSystem::TXJSimulatedHvacSystem;
    double Load2 = 0, Load3 = 0, Utility0 = 0, Defrost = 0, Total = 0;
    double GetSystemLoad(int Index, int) const override { return Index == 2 ? Load2 : Index == 3 ? Load3 : 0; }
    double GetSystemUtility(int Index, int) const override { return Index == 0 ? Utility0 : 0; }
    double GetRefgDefrostEnergy(int) const override { return Defrost; }
    double GetRefgTotalEnergy(int) const override { return Total; }
};

class THvacSystemTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Globals are reset before the factories and links are registered, so each test starts
        // from the same state before its building exists.
        InitSimulationGlobals();
        RegisterModelFactories();
        RegisterBuildingModelLinks();
        // The building is built only after registration, with three null arguments.
        Building = std::make_unique<TXJCustomBuilding>(nullptr, nullptr, nullptr);
    }
    void TearDown() override
    {
        // The building is destroyed first, and the globals are reset afterwards so the next test
        // starts clean.
        Building.reset();
        InitSimulationGlobals();
    }

    // XJCreate takes SubType before Type. The reference number is the list's count after the add,
    // so the first system gets 1 and the second gets 2. The ListLookUpsAndTotals test relies on
    // this when it finds its second system by the tag "SYST-2". The system also gets a pointer
    // back to the list that holds it.
    TXJHvacCustomSystem* AddSystem(TXJHvacSystemType Type, TXJHvacSystemType SubType = sysNil)
    {
        auto s = XJCreate<TXJHvacCustomSystem>(Building.get(), SubType, Type);
        TXJHvacCustomSystem* p = s.get();
        Building->HvacSystems().Add(std::move(s));
        p->SetRefNo(Building->HvacSystems().Count());
        p->SetHvacSystems(&Building->HvacSystems());
        return p;
    }
    // The area is set before the space joins the building. A null System leaves the space without
    // an HVAC system.
    TXJCustomBuildingSpace* AddSpace(TXJHvacCustomSystem* System, double Area)
    {
        auto s = XJCreate<TXJCustomBuildingSpace>(Building.get());
        TXJCustomBuildingSpace* p = s.get();
        p->SetZoneArea(Area);
        Building->BuildingSpaces().Add(std::move(s));
        if (System) p->SetHVAC(System);
        return p;
    }

    TXJScopedFactory FFactory;
    TXJScopedModelLinks FModelLinks;
    TXJScopedBuildingLinks FLinks;
    std::unique_ptr<TXJCustomBuilding> Building;
};

// Every row adds another system to the same building. The supply is set before SetSystemFlags
// because the flags are read from it at that call. The two sys4 rows differ only in supply: 100
// gives no make-up air, and -1 gives a mono-zone make-up air system.
TEST_F(THvacSystemTest, KindFlagsFromTheType)
{
    struct TCase {
        TXJHvacSystemType Type, SubType;
        double Supply;
        bool Central, SingleZone, BuiltUp, SysAm, AmMonoZone;
    };
    const TCase cases[] = {
        {sys0, sys5, 0, true, false, true, true, false},      {sys0, sys4, 0, true, false, false, true, false},
        {sys1, sysNil, 0, false, false, false, false, false}, {sys4, sysNil, 100, true, true, false, false, false},
        {sys4, sysNil, -1, true, true, false, false, true},   // make-up air only while the supply is negative
        {sys5, sysNil, -1, true, true, true, false, true},    {sys7, sysNil, 0, true, false, false, false, false},
        {sys10, sysNil, 0, true, false, true, false, false},  {sys12, sysNil, 0, false, false, false, false, false},
        {sysNil, sysNil, 0, true, true, false, false, false},
    };
    for (const TCase& c : cases) {
        TXJHvacCustomSystem* s = AddSystem(c.Type, c.SubType);
        s->VentilationSystem().SetSupply(c.Supply);
        s->SetSystemFlags();
        // The label names the failing row by its type and subtype numbers.
        const std::string what = std::to_string(c.Type) + "/" + std::to_string(c.SubType);
        EXPECT_EQ(s->IsTrueHVAC(), c.Central) << what;
        EXPECT_EQ(s->IsSingleZone(), c.SingleZone) << what;
        // The BuiltUp column is checked through MatchesLoopUtilization(lutCentral).
        EXPECT_EQ(s->MatchesLoopUtilization(lutCentral), c.BuiltUp) << what;
        EXPECT_EQ(s->IsSysAm(), c.SysAm) << what;
        EXPECT_EQ(s->IsSysAmMonoZone(), c.AmMonoZone) << what;
    }
    // The flags follow the supply only when asked again.
    TXJHvacCustomSystem* s = AddSystem(sys4);
    // The flags are computed here while the supply still has its default. Setting it to -1
    // afterwards changes nothing until SetSystemFlags is called again.
    s->SetSystemFlags();
    s->VentilationSystem().SetSupply(-1);
    EXPECT_FALSE(s->IsSysAmMonoZone());
    s->SetSystemFlags();
    EXPECT_TRUE(s->IsSysAmMonoZone());
    EXPECT_TRUE(s->IsAirSupplier()) << "a single-zone make-up air system feeding nothing";
}

TEST_F(THvacSystemTest, FlagsSelectTheVariableViewOfTheType)
{
    // The view text has one section, V.SYS7, with a two-value DIM_RAT line. It fills the globals'
    // view slot for sys7.
    plat::TStringList sl;
    sl.SetText("[V.SYS7]\nDIM_RAT=1|2");
    SimulationGlobals().SystemViews[sys7].Fill(std::make_unique<TXJvarFile>(sl, std::string("V.SYS7")));
    TXJHvacCustomSystem* s = AddSystem(sys7);
    // Until its flags are set, the system has no view. Afterwards it points at the very object
    // held in the globals.
    EXPECT_EQ(s->vSyst(), nullptr);
    s->SetSystemFlags();
    EXPECT_EQ(s->vSyst(), SimulationGlobals().SystemViews[sys7].Get());
}

// AddOutSideAirto links both ways: the fed system's sysAirMakeUp becomes makeUp. The supplier flag
// changes only once the flags are recomputed.
TEST_F(THvacSystemTest, IndirectSupplierFromItsOutsideAirLinks)
{
    TXJHvacCustomSystem* makeUp = AddSystem(sys4);
    TXJHvacCustomSystem* fed = AddSystem(sys6);
    makeUp->SetSystemFlags();
    EXPECT_FALSE(makeUp->IsIndirectSupplier());
    makeUp->AddOutSideAirto(fed);
    makeUp->SetSystemFlags();
    EXPECT_TRUE(makeUp->IsIndirectSupplier());
    EXPECT_EQ(fed->sysAirMakeUp(), makeUp);
}

// LinkAirMakeUp turns each stored index into a pointer. Index 0 is makeUp, the first of the four
// systems. Index 4 lies past the last index, 3, and -1 means none, so both leave the link null.
TEST_F(THvacSystemTest, LinkAirMakeUpByIndex)
{
    TXJHvacCustomSystem* makeUp = AddSystem(sys0, sys4);
    TXJHvacCustomSystem* a = AddSystem(sys6);
    TXJHvacCustomSystem* b = AddSystem(sys7);
    TXJHvacCustomSystem* c = AddSystem(sys8);
    // A non-zero supply is set here so the test can show that linking clears it.
    makeUp->VentilationSystem().SetSupply(500);
    a->SetIdxAirMakeUp(0);
    b->SetIdxAirMakeUp(4);   // beyond the list: no link
    c->SetIdxAirMakeUp(-1);
    Building->HvacSystems().LinkAirMakeUp();
    EXPECT_EQ(a->sysAirMakeUp(), makeUp);
    EXPECT_EQ(b->sysAirMakeUp(), nullptr);
    EXPECT_EQ(c->sysAirMakeUp(), nullptr);
    ASSERT_EQ(makeUp->sysOutsideAirTo().Count(), 1);
    EXPECT_EQ(makeUp->sysOutsideAirTo().Items(0), a);
    EXPECT_EQ(makeUp->VentilationSystem().Supply(), 0) << "a make-up air system gives its air away";
    // The outside-air list only refers to systems owned by the building's HVAC list.
    EXPECT_FALSE(makeUp->sysOutsideAirTo().OwnsObjects());
}

// A system with no space is disabled. IsValid then throws XJEx_DeleteHVAC, and before that it logs
// warning 200006 but no error.
TEST_F(THvacSystemTest, SystemWithoutSpacesAsksToBeDeleted)
{
    TXJHvacCustomSystem* alone = AddSystem(sys7);
    alone->SetName("Seul");
    alone->SetXMLID("S1");
    EXPECT_FALSE(alone->Enabled());
    EXPECT_THROW(alone->IsValid(), XJEx_DeleteHVAC);
    ASSERT_EQ(Building->Warnings().Count(), 1);
    EXPECT_EQ(Building->Warnings().Codes(0), 200006);
    EXPECT_EQ(Building->Errors().Count(), 0);

    // A multi-zone make-up air system that feeds no system counts as having no spaces, whatever it serves.
    TXJHvacCustomSystem* makeUp = AddSystem(sys0, sys4);
    AddSpace(makeUp, 100);
    EXPECT_TRUE(makeUp->Enabled());
    // The multi-zone sys0/sys4 system has a 100 area space and is enabled, yet it is still asked
    // to be deleted.
    EXPECT_THROW(makeUp->IsValid(), XJEx_DeleteHVAC);

    // An indirect supplier without spaces is an error, and stays.
    TXJHvacCustomSystem* supplier = AddSystem(sys4);
    supplier->AddOutSideAirto(AddSystem(sys6));
    EXPECT_FALSE(supplier->IsValid());
    ASSERT_EQ(Building->Errors().Count(), 1);
    EXPECT_EQ(Building->Errors().Codes(0), 100048);
}

// The heat-pump system's 100 plus the 50 of the system it feeds give 150. The fed sys1 system
// counts toward the heat-pump loop through the outside-air link.
TEST_F(THvacSystemTest, AreaServedThroughALoop)
{
    TXJHvacCustomSystem* hp = AddSystem(sys3);
    TXJHvacCustomSystem* fed = AddSystem(sys1);
    AddSpace(hp, 100);
    AddSpace(fed, 50);
    hp->AddOutSideAirto(fed);
    TXJHvacSystems& list = Building->HvacSystems();
    EXPECT_DOUBLE_EQ(list.AreaServedByLoop(wltHeatPump, lutBoth), 150);
    EXPECT_TRUE(list.LoopInUse(wltHeatPump));
    EXPECT_FALSE(list.LoopInUse(wltCooled));
    EXPECT_FALSE(list.LoopInUse(wltHot)) << "no heating specification without an engine";
    EXPECT_TRUE(Building->GetNeedWaterLoop(wltHeatPump));
    EXPECT_FALSE(Building->GetNeedWaterLoop(wltChilled));
}

// The list's supply is the sum of its systems' supplies: 100 + 250 = 350. Tag lookup is
// case-sensitive, so "syst-2" finds nothing.
TEST_F(THvacSystemTest, ListLookUpsAndTotals)
{
    TXJHvacCustomSystem* a = AddSystem(sys4);
    TXJHvacCustomSystem* b = AddSystem(sys5);
    a->VentilationSystem().SetSupply(100);
    b->VentilationSystem().SetSupply(250);
    TXJHvacSystems& list = Building->HvacSystems();
    EXPECT_DOUBLE_EQ(list.Supply(), 350);
    EXPECT_TRUE(list.NeedAutoSizing());
    EXPECT_EQ(list.FindHvacFromTag("SYST-2"), b);
    EXPECT_EQ(list.FindHvacFromTag("syst-2"), nullptr);
    // This list is built on the same building but never filled. It needs no auto-sizing and its
    // supply is 0.
    TXJHvacSystems empty(Building.get());
    EXPECT_FALSE(empty.NeedAutoSizing());
    EXPECT_EQ(empty.Supply(), 0);
}

// The heating factory is set before any system here is created, so the PTAC system has the heating
// specification used below.
TEST_F(THvacSystemTest, CorrectionsAddTheStoredAndTheSimulatedValues)
{
    // Heating specifications for the systems of this building (no engine).
    ModelFactories().SetHeatingSpec(ctUndefined,
                                    [](TXJHvacCustomSystem* s) { return XJCreate<TXJHvacCustomHeatingSystem>(s); });
    TXJHvacCustomSystem* ptac = AddSystem(sys2);
    TXJHvacCustomSystem* other = AddSystem(sys4);
    TXJHvacSystems& list = Building->HvacSystems();
    // Index 5 stores 10 for space heat and 2 for refrigeration. With no simulated system attached,
    // the space heat correction is just the stored 10.
    list.SetCorrSpaceHeat(5, 10);
    list.SetCorrRefgKwh(5, 2);
    EXPECT_DOUBLE_EQ(list.GetCorrSpaceHeat(5), 10) << "no simulated results";

    // Both result objects live on the stack, and the systems get raw pointers to them. The
    // pointers are cleared at the end because the building lives on until TearDown.
    TSimulated simPtac(&Building->SimulatedHvacSystems(), Building.get());
    TSimulated simOther(&Building->SimulatedHvacSystems(), Building.get());
    simPtac.Load3 = 3.412969;   // 1000 kWh
    simPtac.Load2 = 3.412969 / 2;   // 500 kWh
    simPtac.Utility0 = 100;
    simOther.Load3 = simPtac.Load3;
    simOther.Load2 = simPtac.Load2;
    simOther.Utility0 = simPtac.Utility0;
    ptac->SetSimulatedSystem(&simPtac);
    other->SetSimulatedSystem(&simOther);
    ptac->HeatingSystem()->BaseBoard()->Source().SetTypeOf(hsElectricity);
    ptac->HeatingSystem()->Ventilation()->Source().SetTypeOf(hsNaturalGas);
    // Changing the ventilation source from natural gas to heat pump raises the correction from 900
    // to 1400. The difference, 500, is Load2 in kWh.
    EXPECT_NEAR(ptac->GetSpaceHeatCorrection(5), 900, 1e-9);
    ptac->HeatingSystem()->Ventilation()->Source().SetTypeOf(hsHeatPump);
    EXPECT_NEAR(ptac->GetSpaceHeatCorrection(5), 1400, 1e-9);
    EXPECT_EQ(other->GetSpaceHeatCorrection(5), 0) << "not a PTAC system";
    // The list total is the stored 10 plus 1400 from the PTAC system plus 0 from the other: 1410.
    EXPECT_NEAR(list.GetCorrSpaceHeat(5), 1410, 1e-9);
    ptac->HeatingSystem()->BaseBoard()->Source().SetTypeOf(hsHotWater);
    EXPECT_EQ(ptac->GetSpaceHeatCorrection(5), 0) << "baseboards not electric";

    // No refrigeration served: every kind is 0, whatever the results.
    simPtac.Total = 50;
    simPtac.Defrost = 5;
    // Kinds 0 to 3 are each checked while Total and Defrost are non-zero.
    for (int kind = 0; kind <= 3; ++kind) EXPECT_EQ(ptac->GetRefrigerationEnergy(5, kind), 0) << kind;
    // Only the stored 2 remains.
    EXPECT_DOUBLE_EQ(list.GetCorrRefgKwh(5), 2);
    ptac->SetSimulatedSystem(nullptr);
    other->SetSimulatedSystem(nullptr);
}

// The lambda records every index it is asked for. It returns 0.5 for a return pressure and 1.5 for
// a supply pressure.
TEST_F(THvacSystemTest, StaticPressuresAboveTheirMaximaAreWarnings)
{
    // The project's defaults: supply 1.5 for the index, return 0.5.
    std::vector<int> indexes;
    ModelLinks().BuildingDefaultStaticPressure = [&indexes](const TXJCustomBuilding*, TXJHvacSystemType, int i,
                                                            bool Return) {
        indexes.push_back(i);
        return Return ? 0.5 : 1.5;
    };
    TXJHvacCustomSystem* s = AddSystem(sys4);
    s->SetName("Toit");
    s->SetSystemFlags();
    TXJHvacVentilationSystem& vent = s->VentilationSystem();
    vent.SetMaxStaticPressure(2);
    vent.ReturnAirSystem().SetMaxStaticPressure(1);
    // Both maxima, 2 and 1, lie above the defaults of 1.5 and 0.5, so nothing is logged. The
    // defaults are fetched twice, both times with index 0.
    EXPECT_TRUE(s->CheckSystemStaticPressure());
    EXPECT_EQ(Building->Warnings().Count(), 0);
    EXPECT_EQ(indexes, (std::vector<int>{0, 0}));

    vent.SetStaticPressure(2.5);   // entered, above its maximum
    vent.ReturnAirSystem().SetStaticPressure(0);   // an entered 0 is used as 0
    // The supply of 2.5 exceeds its maximum of 2 and gives warning 200079. The entered return of 0
    // stays under 1. The check still returns true.
    EXPECT_TRUE(BuildingLinks().SystemCheckStaticPressure(s)) << "findings are warnings";
    ASSERT_EQ(Building->Warnings().Count(), 1);
    EXPECT_EQ(Building->Warnings().Codes(0), 200079);
    vent.ReturnAirSystem().SetStaticPressure(-1);
    vent.ReturnAirSystem().SetMaxStaticPressure(0.25);
    // Warnings are not cleared, so the count goes from 1 to 3. This call adds two warnings, and
    // the last one is 200080.
    s->CheckSystemStaticPressure();
    ASSERT_EQ(Building->Warnings().Count(), 3);
    EXPECT_EQ(Building->Warnings().Codes(2), 200080);

    // The variant index of the library values.
    TXJHvacCustomSystem* makeUp = AddSystem(sys0, sys5);
    makeUp->SetSystemFlags();
    // A multi-zone sys0/sys5 system gets variant index 1.
    EXPECT_EQ(makeUp->ValueIndex(), 1);
    TXJHvacCustomSystem* mono = AddSystem(sys5);
    mono->VentilationSystem().SetSupply(-1);
    mono->AddOutSideAirto(AddSystem(sys6));
    mono->SetSystemFlags();
    // A mono-zone sys5 system with negative supply that feeds another system gets 1 + 2 = 3.
    EXPECT_EQ(mono->ValueIndex(), 1 + 2);
}

// A building with a plant and heating specifications although it has no engine.
class TPlantCheckTest : public THvacSystemTest {
protected:
    void SetUp() override
    {
        THvacSystemTest::SetUp();
        ModelFactories().SetPlant(ctUndefined, [](TXJCustomBuilding* b) { return XJCreate<TXJCustomPlant>(b); });
        ModelFactories().SetHeatingSpec(ctUndefined,
                                        [](TXJHvacCustomSystem* s) { return XJCreate<TXJHvacCustomHeatingSystem>(s); });
        Building = std::make_unique<TXJCustomBuilding>(nullptr, nullptr, nullptr);
    }
    // A system heated from the hot-water loop, serving a space.
    void UseHotWaterLoop()
    {
        // The sys7 system with a 100 area space and hot-water ventilation makes the building need
        // the hot-water loop.
        TXJHvacCustomSystem* s = AddSystem(sys7);
        AddSpace(s, 100);
        s->HeatingSystem()->Ventilation()->Source().SetTypeOf(hsHotWater);
    }
    TXJCustomPlant& Plant() { return Building->Plant(); }
};

// No system uses any loop, so the enabled boiler and chiller are switched off. This logs warnings
// 200000 and 200001, yet the plant stays valid.
TEST_F(TPlantCheckTest, EquipmentOnUnusedLoopsIsSwitchedOff)
{
    TXJBoiler* boiler = Plant().Boilers().Items(0);
    TXJChiller* chiller = Plant().Chillers().Items(0);
    boiler->SetEnabled(true);
    boiler->SetXMLID("B1");
    chiller->SetEnabled(true);
    EXPECT_TRUE(Plant().GetIsValid());
    EXPECT_FALSE(boiler->Enabled());
    EXPECT_FALSE(chiller->Enabled());
    ASSERT_EQ(Building->Warnings().Count(), 2);
    EXPECT_EQ(Building->Warnings().Codes(0), 200000);
    EXPECT_EQ(Building->Warnings().Codes(1), 200001);
    EXPECT_EQ(Building->Errors().Count(), 0);
    // The first boiler is named after its equipment kind with the suffix " #1".
    EXPECT_EQ(boiler->GetName(), std::string(PlantEquipmentNames(peBoiler)) + " #1");
}

TEST_F(TPlantCheckTest, UsedHotWaterLoopNeedsAValidBoiler)
{
    UseHotWaterLoop();
    ASSERT_TRUE(Building->GetNeedWaterLoop(wltHot));
    EXPECT_TRUE(Building->HotWaterLoop()->Enabled());
    // With the loop in use and no enabled boiler, the plant gets error 100043.
    EXPECT_FALSE(Plant().GetIsValid());
    ASSERT_EQ(Building->Errors().Count(), 1);
    EXPECT_EQ(Building->Errors().Codes(0), 100043);

    // A boiler without power and not auto-sized is invalid.
    Building->Errors().Clear();
    // The second boiler is enabled with neither power nor auto-sizing, which gives error 100014.
    TXJBoiler* boiler = Plant().Boilers().Items(1);
    boiler->SetEnabled(true);
    EXPECT_FALSE(Plant().GetIsValid());
    ASSERT_EQ(Building->Errors().Count(), 1);
    EXPECT_EQ(Building->Errors().Codes(0), 100014);
    EXPECT_TRUE(boiler->Enabled()) << "a boiler of a used loop stays on";

    Building->Errors().Clear();
    boiler->SetAutosize(true);
    EXPECT_TRUE(Plant().GetIsValid());
    boiler->SetAutosize(false);
    boiler->Source().SetNominalPower(50);
    // A nominal power of 50 with no source type still fails with 100014. Giving it natural gas
    // makes the plant valid.
    EXPECT_FALSE(Plant().GetIsValid()) << "a power without a source is none";
    ASSERT_EQ(Building->Errors().Count(), 1);
    EXPECT_EQ(Building->Errors().Codes(0), 100014);
    Building->Errors().Clear();
    boiler->Source().SetTypeOf(hsNaturalGas);
    EXPECT_TRUE(Plant().GetIsValid());
    EXPECT_EQ(Building->Errors().Count(), 0);
}

TEST_F(TPlantCheckTest, TowerCooledChillerNeedsATowerOfAKnownType)
{
    // A built-up system cooled from the chilled-water loop.
    ModelFactories().SetCoolingSpec(ctUndefined,
                                    [](TXJHvacCustomSystem* s) { return XJCreate<TXJHvacCustomCoolingSystem>(s); });
    // A sys8 system with cooling on and a space makes the building need the chilled-water loop.
    // The cooling factory was set just before so this system has a cooling specification.
    TXJHvacCustomSystem* s = AddSystem(sys8);
    AddSpace(s, 100);
    s->CoolingSystem()->SetEnabled(true);
    s->SetSystemFlags();
    ASSERT_TRUE(Building->GetNeedWaterLoop(wltChilled));
    TXJChiller* chiller = Plant().Chillers().Items(0);
    chiller->SetEnabled(true);
    chiller->SetAutosize(true);
    // A tower-cooled chiller needs the cooling tower, and the condenser loop is enabled with it.
    chiller->SetCondensationType(csctCoolingTower);
    ASSERT_TRUE(Plant().GetNeedCoolingTower());
    EXPECT_TRUE(Building->CooledWaterLoop()->Enabled()) << "the condenser loop follows the tower cooling";
    EXPECT_FALSE(Plant().GetCoolingTower()->Enabled()) << "a tower without type";
    EXPECT_FALSE(Plant().GetIsValid());
    ASSERT_EQ(Building->Errors().Count(), 1);
    EXPECT_EQ(Building->Errors().Codes(0), 100000);
    EXPECT_TRUE(chiller->Enabled());
    Building->Errors().Clear();
    // Once the tower has the type cttOpened, it turns on and the plant is valid.
    Plant().GetCoolingTower()->SetTypeOf(cttOpened);
    EXPECT_TRUE(Plant().GetCoolingTower()->Enabled());
    EXPECT_TRUE(Plant().GetIsValid());
}

TEST_F(TPlantCheckTest, HeatPumpLoopNeedsItsRejection)
{
    // A sys3 system serving an 80 area space puts the heat-pump loop in use. Without a cooling
    // type for that loop, the assignment fails with 100009.
    AddSpace(AddSystem(sys3), 80);
    TXJPlantAssignment& assign = Building->PlantAssign();
    EXPECT_FALSE(assign.GetIsValid());
    ASSERT_EQ(Building->Errors().Count(), 1);
    EXPECT_EQ(Building->Errors().Codes(0), 100009) << "no cooling set for the heat-pump loop";

    Building->Errors().Clear();
    // HpWaterLoop is cast down to reach SetCoolingLoopType, and the assert stops the test if the
    // loop has another class.
    auto* hp = dynamic_cast<TXJHpWaterLoop*>(Building->HpWaterLoop());
    ASSERT_NE(hp, nullptr);
    hp->SetCoolingLoopType(hwltCoolingTower);
    EXPECT_TRUE(assign.NeedCoolingTower());
    EXPECT_FALSE(assign.NeedGeoThermalExchange());
    EXPECT_TRUE(assign.BoilerHP().Enabled()) << "the loop runs with a tower";
    // The boiler is checked whatever came before: without power it is invalid too.
    EXPECT_FALSE(assign.GetIsValid());
    ASSERT_EQ(Building->Errors().Count(), 2);
    // Both errors are logged in a single check, 100102 first and then 100014.
    EXPECT_EQ(Building->Errors().Codes(0), 100102);
    EXPECT_EQ(Building->Errors().Codes(1), 100014);

    Building->Errors().Clear();
    // A tower of type cttClosed plus an auto-sized boiler clears both errors.
    assign.GetCoolingTower()->SetTypeOf(cttClosed);
    assign.BoilerHP().SetAutosize(true);
    EXPECT_TRUE(assign.GetIsValid()) << "no domestic hot water without an engine";
    EXPECT_EQ(Building->Errors().Count(), 0);
}

}   // namespace
