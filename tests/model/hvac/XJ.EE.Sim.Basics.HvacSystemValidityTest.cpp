// The checks of an HVAC system's components before a run (fuel, flow, capacities, cooling limit, air
// mixing), the coil limits its water loops allow and its sizing ratio.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "Plat.Format.h"
#include "WaterLoopsTestSupport.h"
#include "XJ.EE.Sim.Basics.Ventilation.h"

namespace {

using hvactest::TTestSpace;

// A heating specification with a reset temperature control, so that its air mixing counts.
class TResetHeating : public TXJHvacCustomHeatingSystem {
public:
    using TXJHvacCustomHeatingSystem::TXJHvacCustomHeatingSystem;
    int GetTemperatureControl() const override { return 4; }
};

class TResetCooling : public TXJHvacCustomCoolingSystem {
public:
    using TXJHvacCustomCoolingSystem::TXJHvacCustomCoolingSystem;
    int GetTemperatureControl() const override { return 4; }
};

// Every heating and cooling specification created after SetUp comes from the reset subclasses
// above. Engine is left undefined.
class THvacSystemValidityTest : public looptest::TLoopBuildingTest {
protected:
    void SetUp() override
    {
        TLoopBuildingTest::SetUp();
        Engine = ctUndefined;
        ModelFactories().SetHeatingSpec(ctUndefined, [](TXJHvacCustomSystem* s) { return XJCreate<TResetHeating>(s); });
        ModelFactories().SetCoolingSpec(ctUndefined, [](TXJHvacCustomSystem* s) { return XJCreate<TResetCooling>(s); });
    }
    // A system of the type that passes every check: a space, a flow, auto-sized coils, no cooling.
    TXJHvacCustomSystem* Sound(TXJHvacSystemType Type)
    {
        TXJHvacCustomSystem* s = AddSystem(Type);
        s->SetName("Sys");
        // The XMLID grows with the system count, for example X1 then X2, so rows in a loop never
        // share one.
        s->SetXMLID("X" + std::to_string(Building->HvacSystems().Count()));
        // Served always points at the space of the latest system, so each row edits only the
        // system it checks.
        Served = AddSpace(s);
        s->VentilationSystem().SetSupply(1000);
        s->HeatingSystem()->SetAutoSize(true);
        s->CoolingSystem()->SetAutoSize(true);
        s->CoolingSystem()->SetEnabled(false);
        // Both ducts get a high of 60 against a low of 50, so neither mixing check fails by
        // default.
        for (TXJHvacCustomSpec* spec :
             {static_cast<TXJHvacCustomSpec*>(s->HeatingSystem()), static_cast<TXJHvacCustomSpec*>(s->CoolingSystem())})
            Mixing(*spec, 60);
        // The flags are recomputed last so they see the supply of 1000.
        s->SetSystemFlags();
        return s;
    }
    // Air mixing between supply temperatures SupplyHi and 50, outside temperatures 70 and 40.
    static void Mixing(TXJHvacCustomSpec& Spec, double SupplyHi)
    {
        TXJHvacAirMixing& m = Spec.AirMixing();
        m.SetSupplyHiTemp(SupplyHi);
        m.SetSupplyLoTemp(50);
        m.SetOutsideHiTemp(70);
        m.SetOutsideLoTemp(40);
    }
    // The check's result and the codes it adds, errors then warnings.
    std::string Check(TXJHvacCustomSystem* s)
    {
        // Both lists are cleared first, so the string holds only this check's codes, such as
        // "invalid 100106 100107" or "valid w200021".
        Building->Errors().Clear();
        Building->Warnings().Clear();
        std::string codes = s->IsValid() ? "valid" : "invalid";
        for (int i = 0; i < Building->Errors().Count(); ++i) codes += " " + std::to_string(Building->Errors().Codes(i));
        for (int i = 0; i < Building->Warnings().Count(); ++i)
            codes += " w" + std::to_string(Building->Warnings().Codes(i));
        return codes;
    }
    // The fan heat of the system's ventilation: pressure / (1 x 0.363) x 0.363.
    static void FanHeat(TXJHvacCustomSystem* s, double DeltaT)
    {
        TXJHvacVentilationSystem& vent = s->VentilationSystem();
        // With these efficiencies the formula gives back the pressure itself, so a DeltaT of 0.2
        // means a fan heat of 0.2.
        vent.SetMechEfficiency(1);
        vent.SetMotorEfficiency(0.363);
        vent.SetStaticPressure(DeltaT);
    }

    TTestSpace* Served = nullptr;
};

TEST_F(THvacSystemValidityTest, ASoundSystemIsValid) { EXPECT_EQ(Check(Sound(sys8)), "valid"); }

// Only the first set fuel is the reference. Electricity and hot water are not compared, and
// however many fuels differ, 100061 appears once.
TEST_F(THvacSystemValidityTest, PreheatVentilationAndHumidifierBurnOneFuel)
{
    struct TCase {
        TXJHeatingSource Preheat, Ventilation, Humidifier;
        const char* Codes;
    };
    const TCase cases[] = {
        {hsNaturalGas, hsPropane, hsNone, "invalid 100061"},
        {hsPropane, hsNaturalGas, hsNone, "invalid 100061"},   // whichever comes first is the reference
        {hsNone, hsNaturalGas, hsMazoutOil, "invalid 100061"},
        {hsPropane, hsPropane, hsNaturalGas, "invalid 100061"},
        {hsNaturalGas, hsPropane, hsMazoutOil, "invalid 100061"},   // reported once
        {hsPropane, hsPropane, hsPropane, "valid"},
        {hsNaturalGas, hsElectricity, hsHotWater, "valid"},   // only fuels are compared
        {hsNone, hsNone, hsNone, "valid"},
    };
    for (const TCase& c : cases) {
        TXJHvacCustomSystem* s = Sound(sys8);
        TXJHvacCustomHeatingSystem& h = *s->HeatingSystem();
        h.PreHeat()->Source().SetTypeOf(c.Preheat);
        h.Ventilation()->Source().SetTypeOf(c.Ventilation);
        h.Humidifier()->Source().SetTypeOf(c.Humidifier);
        EXPECT_EQ(Check(s), c.Codes) << c.Preheat << " " << c.Ventilation << " " << c.Humidifier;
    }
}

TEST_F(THvacSystemValidityTest, NoFlowOrExhaustAboveTheSupply)
{
    struct TCase {
        TXJHvacSystemType Type;
        double Supply, Exhaust;
        bool AutoSize;
        const char* Codes;
    };
    // A supply of 0 gives 100007 even with an exhaust. An exhaust of 150 over a supply of 100
    // gives 100077, while an equal exhaust passes.
    const TCase cases[] = {
        {sys8, 0, 0, false, "invalid 100007"},
        {sys8, 0, 500, false, "invalid 100007"},   // never both
        {sys8, 100, 150, false, "invalid 100077"},
        {sys8, 100, 100, false, "valid"},
        {sys8, 0, 500, true, "valid"},   // the fan is sized
        {sys12, 0, 500, false, "valid"},   // zonal
    };
    for (const TCase& c : cases) {
        TXJHvacCustomSystem* s = Sound(c.Type);
        s->VentilationSystem().SetSupply(c.Supply);
        s->VentilationSystem().SetAutosize(c.AutoSize);
        // The exhaust is set on the served space, not on the system.
        Served->Exhaust = c.Exhaust;
        EXPECT_EQ(Check(s), c.Codes) << c.Type << " " << c.Supply << " " << c.Exhaust;
    }
}

TEST_F(THvacSystemValidityTest, CentralCoilsNeedACapacityOrAutoSizing)
{
    struct TCase {
        TXJHvacSystemType Type;
        bool HeatAuto;
        double HeatCap;
        bool Cooling, CoolAuto;
        double CoolCap;
        const char* Codes;
    };
    // Heating's code 100106 comes before cooling's 100107. A capacity of -1 without auto-sizing
    // fails like a capacity of 0.
    const TCase cases[] = {
        {sys8, true, 0, false, false, 0, "valid"},   // auto-sized with a capacity of 0
        {sys8, false, 0, false, false, 0, "invalid 100106"},   // heating whether enabled or not
        {sys8, false, 50000, false, false, 0, "valid"},
        {sys8, false, -1, true, false, 0, "invalid 100106 100107"},
        {sys8, true, 0, true, true, 0, "valid"},
        {sys8, true, 0, true, false, 20000, "valid"},
        {sys12, false, 0, true, false, 0, "valid"},   // zonal
    };
    for (const TCase& c : cases) {
        TXJHvacCustomSystem* s = Sound(c.Type);
        TXJHvacCustomHeatingSystem& h = *s->HeatingSystem();
        h.SetAutoSize(c.HeatAuto);
        h.SetCoilCapacity(c.HeatCap);
        TXJHvacCustomCoolingSystem& r = *s->CoolingSystem();
        r.SetEnabled(c.Cooling);
        r.SetAutoSize(c.CoolAuto);
        r.SetCoilCapacity(c.CoolCap);
        r.SetLimitTemp(99);   // above any minimum of the loop
        EXPECT_EQ(Check(s), c.Codes) << c.Type << " " << c.HeatCap << " " << c.CoolCap;
    }
}

TEST_F(THvacSystemValidityTest, CoolingLimitBelowTheLoopsMinimumIsAWarningOnly)
{
    // The chilled-loop view gives a supply temperature of 10 and a margin of 1.5. InitVar then
    // loads them into the loops before any system is checked.
    AssignmentView({"EF_T_ALIM=10", "EF_DELTA_TLIM=1.5"});
    Building->WaterLoops().InitVar();
    struct TCase {
        TXJHvacSystemType Type;
        double Limit;
        bool Cooling;
        const char* Codes;
    };
    // A limit below the minimum adds warning 200021, yet the check still returns valid.
    const TCase cases[] = {
        {sys8, 11, true, "valid w200021"},   // minimum 11.5
        {sys8, 11.5, true, "valid"},
        {sys8, 11, false, "valid"},   // no cooling
        {sys6, 11, true, "valid"},   // packaged: not checked
    };
    for (const TCase& c : cases) {
        TXJHvacCustomSystem* s = Sound(c.Type);
        s->CoolingSystem()->SetEnabled(c.Cooling);
        s->CoolingSystem()->SetLimitTemp(c.Limit);
        EXPECT_EQ(Check(s), c.Codes) << c.Type << " " << c.Limit;
    }
}

// The heating duct is checked first. When it fails, 100094 is logged once and the cooling duct is
// skipped. In the {60, 50} row the heating duct passes and the cooling duct alone gives 100094.
TEST_F(THvacSystemValidityTest, AirMixingOfTheCoolingDuctOnlyAfterAValidHeatingDuct)
{
    struct TCase {
        double HeatHi, CoolHi;
        const char* Codes;
    };
    const TCase cases[] = {
        {60, 60, "valid"},
        {50, 60, "invalid 100094"},   // equal high and low
        {60, 50, "invalid 100094"},
        {50, 50, "invalid 100094"},   // the cooling duct is not looked at
    };
    for (const TCase& c : cases) {
        TXJHvacCustomSystem* s = Sound(sys8);
        Mixing(*s->HeatingSystem(), c.HeatHi);
        Mixing(*s->CoolingSystem(), c.CoolHi);
        EXPECT_EQ(Check(s), c.Codes) << c.HeatHi << " " << c.CoolHi;
    }
    // A single-zone system does not reset its supply by the outside air.
    TXJHvacCustomSystem* mono = Sound(sys4);
    // A supply high of 0 would break the check on a multi-zone system, but the sys4 system still
    // passes.
    mono->HeatingSystem()->AirMixing().SetSupplyHiTemp(0);
    EXPECT_EQ(Check(mono), "valid");
}

TEST_F(THvacSystemValidityTest, LimitsFromTheLoopsToTheTenth)
{
    struct TCase {
        double Temperature, Margin, Fan;
        double Heating, Cooling;
    };
    // Each row gives the same values to the hot and chilled loops. The heating limit rounds down
    // to the tenth and the cooling limit rounds up, so 32.46 gives 32.4 and 32.5. For 45 with a
    // margin of 0.7 and a fan heat of 0.2, the expected values are 45 − 0.7 − 0.2 = 44.1 and 45 +
    // 0.7 + 0.2 = 45.9.
    const TCase cases[] = {
        {32.46, 0, 0, 32.4, 32.5},
        {12.41, 0, 0, 12.4, 12.5},
        // x·10 is rounded to 1e-9 first: not 44.0 and 46.0.
        {45, 0.7, 0.2, 44.1, 45.9},
        {45, 0, 0, 45, 45},
    };
    for (const TCase& c : cases) {
        // The numbers become view text through FloatToStr with FileFormatSettings.
        const std::string t = plat::FloatToStr(c.Temperature, FileFormatSettings);
        const std::string m = plat::FloatToStr(c.Margin, FileFormatSettings);
        AssignmentView({("EC_T_ALIM=" + t).c_str(), ("EC_DELTA_TLIM=" + m).c_str(), ("EF_T_ALIM=" + t).c_str(),
                        ("EF_DELTA_TLIM=" + m).c_str()});
        // InitVar is called after each new view so that the fresh system reads that row's values.
        Building->WaterLoops().InitVar();
        TXJHvacCustomSystem* s = Sound(sys8);
        s->HeatingSystem()->Ventilation()->Source().SetTypeOf(hsHotWater);
        s->CoolingSystem()->SetEnabled(true);
        FanHeat(s, c.Fan);
        EXPECT_DOUBLE_EQ(s->MaxHeatingLimitTemp(), c.Heating) << c.Temperature << " " << c.Margin << " " << c.Fan;
        EXPECT_DOUBLE_EQ(s->MinCoolingLimitTemp(), c.Cooling) << c.Temperature << " " << c.Margin << " " << c.Fan;
    }
}

TEST_F(THvacSystemValidityTest, LimitsWithoutTheLoopsAreTheCoilsDefaults)
{
    AssignmentView({"EC_T_ALIM=60", "EC_DELTA_TLIM=0", "EF_T_ALIM=7", "EF_DELTA_TLIM=0"});
    Building->WaterLoops().InitVar();
    // The electrically heated packaged system takes the coils' defaults of 38 and 13, not the
    // loops' 60 and 7.
    TXJHvacCustomSystem* s = Sound(sys6);   // packaged: no chilled loop
    s->HeatingSystem()->Ventilation()->Source().SetTypeOf(hsElectricity);
    s->CoolingSystem()->SetEnabled(true);
    s->HeatingSystem()->SetDefaultLimitTemp(38);
    s->CoolingSystem()->SetDefaultLimitTemp(13);
    EXPECT_EQ(s->MaxHeatingLimitTemp(), 38);
    EXPECT_EQ(s->MinCoolingLimitTemp(), 13);
    // Hot water, even through the terminals, takes the hot loop's.
    s->HeatingSystem()->Terminal()->Source().SetTypeOf(hsHotWater);
    // With EC_DELTA_TLIM at 0, the hot loop's limit is its 60.
    EXPECT_EQ(s->MaxHeatingLimitTemp(), 60);
}

TEST_F(THvacSystemValidityTest, SizingRatioOfAZonalSystemFedByAMakeUpAirSystem)
{
    // The sys12 view holds 0.8 and 1.2. The sys1 view holds values too, yet sys1 rows keep the
    // stored 1.7.
    SimulationGlobals().SystemViews[sys12].Fill(looptest::TLoopBuildingTest::View("V.SYS12", {"DIM_RAT=0.8|1.2"}));
    SimulationGlobals().SystemViews[sys1].Fill(looptest::TLoopBuildingTest::View("V.SYS1", {"DIM_RAT=0.5|0.6"}));
    TXJHvacCustomSystem* polyMakeUp = AddSystem(sys0, sys4);
    TXJHvacCustomSystem* monoMakeUp = AddSystem(sys4);
    // The second make-up system is mono-zone because of its negative supply and recomputed flags.
    // polyMakeUp is the multi-zone sys0/sys4 kind.
    monoMakeUp->VentilationSystem().SetSupply(-1);
    monoMakeUp->SetSystemFlags();
    struct TCase {
        TXJHvacSystemType Type;
        TXJHvacCustomSystem* MakeUp;
        double Ratio;
    };
    const TCase cases[] = {
        {sys8, polyMakeUp, 1.7},   // central: the stored ratio
        {sys1, polyMakeUp, 1.7},   // baseboards: the stored ratio
        {sys12, nullptr, 1.7},   // no make-up air system
        {sys12, polyMakeUp, 0.8},   // the view's first value
        {sys12, monoMakeUp, 1.2},   // the second
    };
    for (const TCase& c : cases) {
        TXJHvacCustomSystem* s = AddSystem(c.Type);
        s->SetSizingRatio(1.7);
        // The make-up link is made before the ratio is read, since the linked make-up system picks
        // which view value is used.
        if (c.MakeUp) c.MakeUp->AddOutSideAirto(s);
        EXPECT_EQ(s->SizingRatio(), c.Ratio) << c.Type;
    }
}

}   // namespace
