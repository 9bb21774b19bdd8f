// The coil specifications of a system: temperatures, efficiencies, sources, curve names, simulated
// capacity, dehumidification and the air mixing's check.
#include <gtest/gtest.h>

#include "HvacTestSupport.h"
#include "Plat.StringList.h"
#include "TXJInputFile.h"
#include "TXJProject.h"
#include "TXJvarFile.h"
#include "TXJvarList.h"
#include "XJ.EE.Sim.Basics.Heatings.h"
#include "XJ.EE.Sim.Basics.PlantEquipment.h"
#include "XJ.EE.Sim.Basics.Ventilation.h"

namespace {

using namespace hvactest;

// A cooling coil with the reset temperature control, which only engine classes have.
class TResetCooling : public TXJHvacCustomCoolingSystem {
public:
    using TXJHvacCustomCoolingSystem::TXJHvacCustomCoolingSystem;
    // Every cooling spec that the factory builds in AirMixingIsCheckedOnlyWhenItRuns reports this
    // same control value. Whether its air mixing is enabled then depends only on the system and
    // the engine.
    int GetTemperatureControl() const override { return 4; }
};

class TCoilSpecsTest : public THvacBuildingTest {
protected:
    // Builds a variable file whose section header is "[V.SYS" plus the integer value of Type plus
    // "]", and fills that type's system view with it. Lines may hold several variables separated
    // by "\n", which SetText splits.
    void LoadSystemView(TXJHvacSystemType Type, const std::string& Lines)
    {
        plat::TStringList sl;
        sl.SetText("[V.SYS" + std::to_string(Type) + "]\n" + Lines);
        SimulationGlobals().SystemViews[Type].Fill(std::make_unique<TXJvarFile>(sl, "V.SYS" + std::to_string(Type)));
    }
};

TEST_F(TCoilSpecsTest, SetTemperatureIsKeptBeyondTheLimit)
{
    struct TCase {
        double Set, Limit, Cooling, Heating;
    };
    // The cooling set temperature is held at or above the limit, and the heating set temperature
    // at or below it. A set of 55 with a limit of 60 gives cooling 60 and heating 55. A set of 65
    // gives cooling 65 and heating 60. Equal values stay 60.
    const TCase cases[] = {{55, 60, 60, 55}, {65, 60, 65, 60}, {60, 60, 60, 60}};
    TXJHvacCustomSystem* s = AddSystem(sys7);
    for (const TCase& c : cases) {
        // Both specs get the same values through their common base, so the only difference checked
        // is the direction of the clamp.
        for (TXJHvacCustomSpec* spec : {static_cast<TXJHvacCustomSpec*>(s->CoolingSystem()),
                                        static_cast<TXJHvacCustomSpec*>(s->HeatingSystem())}) {
            spec->SetSetTemp(c.Set);
            spec->SetLimitTemp(c.Limit);
        }
        EXPECT_EQ(s->CoolingSystem()->GetSetTemp(), c.Cooling) << c.Set;
        EXPECT_EQ(s->HeatingSystem()->GetSetTemp(), c.Heating) << c.Set;
    }
}

TEST_F(TCoilSpecsTest, ZeroEfficiencyTakesTheProjectDefaultOnceAndKeepsIt)
{
    // The default efficiency comes from this view's RF_EIR list. The DX source of a sys7 system
    // takes 0.42, so its COP is 1 / 0.42, about 2.38.
    LoadSystemView(sysNil, "RF_EIR=0.31|0.42");
    auto project = XJCreate<TXJProject>(ptNewConstruction, TXJCalcTypes{}, TXJRuleTypes{});
    // The default is reached through a project, so the system goes into a local building built on
    // one.
    TXJCustomBuilding building(project.get(), nullptr, nullptr);
    TXJHvacCustomSystem* s = AddSystemTo(building, sys7);
    TXJHvacCustomCoolingSystem& cooling = *s->CoolingSystem();
    EXPECT_EQ(cooling.COP(), 1 / 0.42) << "DX source";
    // Reading COP stored the default, so the stored efficiency is 0.42 afterwards.
    EXPECT_EQ(cooling.PeekEfficiency(), 0.42) << "kept";
    cooling.SetEfficiency(0);
    EXPECT_EQ(s->HeatingSystem()->COP(), 1) << "an efficiency of 0 gives 1";
    cooling.SetEfficiency(0.25);
    // An efficiency of 0.25 gives a COP of 1 / 0.25 = 4.
    EXPECT_EQ(cooling.COP(), 4);
}

TEST_F(TCoilSpecsTest, CoolingSourceFollowsTheSystemType)
{
    struct TCase {
        TXJHvacSystemType Type;
        TXJCoolingSourceType Expected;
    };
    const TCase cases[] = {{sys1, cstNone}, {sys13, cstNone}, {sys2, cstHeatPump}, {sys7, cstDx}, {sys12, cstDx}};
    for (const TCase& c : cases) {
        TXJHvacCustomSystem* s = AddSystem(c.Type);
        // Every system asks for a heat-pump source. The system type overrides it: sys1 and sys13
        // get none, sys2 keeps the heat pump, and sys7 and sys12 get DX.
        s->CoolingSystem()->SetTypeOfSource(cstHeatPump);
        EXPECT_EQ(s->CoolingSystem()->TypeOfSource(), c.Expected) << int(c.Type);
        // The overridden source is also what is stored, not only what is returned.
        EXPECT_EQ(s->CoolingSystem()->PeekTypeOfSource(), c.Expected) << "stored as read";
    }
}

TEST_F(TCoilSpecsTest, CurvesComeFromTheLibrarySectionsElseFromTheVariables)
{
    // A value starting with the upper-case "SDL-" keeps its name. Any other value gets the curve's
    // suffix: "VAR-EIR" becomes "VAR-EIR-EIR-FT", and so does the lower-case "sdl-cap".
    LoadSystemView(sys3, "RF_SH_FT=SDL-SH\nRF_CAP_FT=sdl-cap\nRF_EIR_FT=VAR-EIR\nRF_COIL_FT=VAR-COIL");
    plat::TStringList lib;
    // One section under the engine prefix, one bare, one for a suffixed variant.
    lib.SetText("[== D2SYS3-RF-EIR-FPLR ==]\nx\n[== SYS3-RF-COIL-FLOW ==]\nx\n[== SYS3-RF-LOOP2-CAP-FT ==]\nx\n");
    // A fresh input file replaces any library an earlier test loaded.
    SimulationGlobals().TemplateLibrary.Fill(XJCreate<TXJInputFile>());
    TXJInputFile& input = *SimulationGlobals().TemplateLibrary.Get();
    input.loadLib(lib);
    // With the "D2" prefix, the section "D2SYS3-RF-EIR-FPLR" is found under the bare name
    // SYS3-RF-EIR-FPLR.
    input.SetPrefixSection("D2");
    ASSERT_TRUE(input.SectionPfxExists("SYS3-RF-EIR-FPLR"));
    ASSERT_TRUE(input.SectionExists("SYS3-RF-COIL-FLOW"));
    TXJHvacCustomSystem* s = AddSystem(sys3);
    TXJCurveFit& curves = s->CoolingSystem()->Curves();
    s->CoolingSystem()->GetCurves("");
    EXPECT_EQ(curves.ShFt(), "SDL-SH") << "a library curve keeps its name";
    EXPECT_EQ(curves.CapFt(), "sdl-cap-CAP-FT") << "only the upper-case prefix marks one";
    EXPECT_EQ(curves.EirFt(), "VAR-EIR-EIR-FT");
    // The view has no EIR-FPLR variable, so the name of the library section is used.
    EXPECT_EQ(curves.EirFplr(), "SYS3-RF-EIR-FPLR");
    EXPECT_EQ(curves.CoilFlow(), "SYS3-RF-COIL-FLOW");
    EXPECT_EQ(curves.CoilFt(), "VAR-COIL-COIL-FT");
    EXPECT_EQ(curves.HirFplr(), "") << "not a coil curve";
    // With the variant "LOOP2", curve names are built as "SYS3-RF-LOOP2" plus the curve's suffix,
    // but only where such a section exists. CAP-FT has one; curve 3 has neither a section nor a
    // variable.
    s->CoolingSystem()->GetCurves("LOOP2");
    EXPECT_EQ(curves.PeekCurve(1), "SYS3-RF-LOOP2");
    EXPECT_EQ(curves.CapFt(), "SYS3-RF-LOOP2-CAP-FT");
    EXPECT_EQ(curves.PeekCurve(3), "") << "no variant section and no variable";
}

TEST_F(TCoilSpecsTest, SimulatedCoilCapacityIsRoundedAndNeedsResults)
{
    TXJHvacCustomSystem* s = AddSystem(sys7);
    EXPECT_EQ(s->CoolingSystem()->SimulatedCoilCapacity(), 0);
    TTestSimulated simulated(&Building->SimulatedHvacSystems(), Building.get());
    s->SetSimulatedSystem(&simulated);
    struct TCase {
        double Design, Expected;
    };
    // Halves round to the even neighbour: 1234.5 gives 1234 and 1235.5 gives 1236. Without a
    // simulated system the capacity is 0.
    const TCase cases[] = {{1234.4, 1234}, {1234.5, 1234}, {1235.5, 1236}, {0, 0}};
    for (const TCase& c : cases) {
        simulated.DesignCapacity = c.Design;
        EXPECT_EQ(s->HeatingSystem()->SimulatedCoilCapacity(), c.Expected) << c.Design;
    }
    // Detached before `simulated` leaves scope, so the system keeps no pointer to it.
    s->SetSimulatedSystem(nullptr);
}

TEST_F(TCoilSpecsTest, DehumidificationSetPointAndItsLinkToTheCoil)
{
    LoadSystemView(sys7, "DESH_MAX=40|45|50|55");
    TXJHvacCustomSystem* s = AddSystem(sys7);
    TXJHvacDehumidificationSystem& dehum = s->CoolingSystem()->DeHumidificationSystem();
    dehum.SetTypeOf(dhtOutsideAir);
    // The outside-air type picks 55 from the view's DESH_MAX list. SetSetPoint then replaces it.
    EXPECT_EQ(dehum.SetPoint(), 55) << "the library's value of the type";
    dehum.SetSetPoint(48);
    EXPECT_EQ(dehum.SetPoint(), 48);
    EXPECT_EQ(dehum.TypeOfDehumTag(), "") << "no words outside EnergyPlus";
    EXPECT_FALSE(s->HasCooling());
    dehum.SetEnabled(true);
    // Enabling dehumidification alone is enough for the system to count as cooling.
    EXPECT_TRUE(s->HasCooling()) << "dehumidifying cools";
    EXPECT_FALSE(s->HasPoolOA()) << "no pool served";
}

TEST_F(TCoilSpecsTest, AirMixingIsCheckedOnlyWhenItRuns)
{
    ModelFactories().SetCoolingSpec(ctUndefined, [](TXJHvacCustomSystem* s) { return XJCreate<TResetCooling>(s); });
    struct TCase {
        TXJHvacSystemType Type, SubType;
        double SHi, SLo, OHi, OLo;
        bool Enabled, Valid;
    };
    // The mixing is valid only when the supply high temperature exceeds the supply low, and the
    // outside high exceeds the outside low. 55/55 and 30/30 fail. sys4 and a make-up air system
    // over sys4 have no enabled mixing and pass.
    const TCase cases[] = {
        {sys8, sysNil, 60, 55, 70, 30, true, true},  {sys8, sysNil, 55, 55, 70, 30, true, false},
        {sys8, sysNil, 60, 55, 30, 30, true, false}, {sys4, sysNil, 0, 0, 0, 0, false, true},
        {sys0, sys4, 0, 0, 0, 0, false, true},   // a make-up air system resets nothing
    };
    int errors = 0;
    for (const TCase& c : cases) {
        TXJHvacCustomSystem* s = AddSystem(c.Type, c.SubType);
        s->SetXMLID("S-" + std::to_string(c.Type));
        TXJHvacAirMixing& mixing = s->CoolingSystem()->AirMixing();
        mixing.SetSupplyHiTemp(c.SHi);
        mixing.SetSupplyLoTemp(c.SLo);
        mixing.SetOutsideHiTemp(c.OHi);
        mixing.SetOutsideLoTemp(c.OLo);
        EXPECT_EQ(mixing.Enabled(), c.Enabled) << int(c.Type);
        EXPECT_EQ(mixing.IsValid(), c.Valid) << int(c.Type) << " " << c.SHi << " " << c.OHi;
        if (!c.Valid) {
            ++errors;
            // Each failed check adds one error to the building, carrying code 100094. The count is
            // asserted before Codes indexes the latest error.
            ASSERT_EQ(Building->Errors().Count(), errors);
            EXPECT_EQ(Building->Errors().Codes(errors - 1), 100094);
        }
        // The heating spec does not come from the replaced factory, so its mixing stays disabled.
        EXPECT_FALSE(s->HeatingSystem()->AirMixing().Enabled()) << "temperature control 0";
    }
    EXPECT_EQ(DuctNames(etmCooling, lgFrench), "Conduit froid");
    EXPECT_EQ(DuctNames(etmCooling, lgEnglish), "Cooling Duct");

    // Never under EnergyPlus.
    ModelLinks().BuildingCalculationType = [](const TXJCustomBuilding*) { return ctEPlus; };
    TXJHvacCustomSystem* s = AddSystem(sys8);
    EXPECT_FALSE(s->CoolingSystem()->AirMixing().Enabled());
    EXPECT_TRUE(s->CoolingSystem()->AirMixing().IsValid());
}

TEST_F(TCoilSpecsTest, CoilPowerIsWrittenOnlyForAGivenCapacity)
{
    TXJHvacCustomSystem* s = AddSystem(sys7);
    TXJHvacCustomCoolingSystem& c = *s->CoolingSystem();
    // The capacity is written converted: 34121.4163312794 gives "10000". Anything disabled,
    // auto-sized or zero is written as "autosize".
    c.SetCoilCapacity(34121.4163312794);
    EXPECT_EQ(c.CoilPower(), "autosize") << "disabled";
    c.SetEnabled(true);
    EXPECT_EQ(c.CoilPower(), "10000");
    c.SetAutoSize(true);
    EXPECT_EQ(c.CoilPower(), "autosize");
    c.SetAutoSize(false);
    c.SetCoilCapacity(0);
    EXPECT_EQ(c.CoilPower(), "autosize");
}

TEST_F(TCoilSpecsTest, DumpsLeaveTheStoredValuesAsTheyWere)
{
    LoadSystemView(sysNil, "RF_EIR=0.31|0.42");
    auto project = XJCreate<TXJProject>(ptNewConstruction, TXJCalcTypes{}, TXJRuleTypes{});
    TXJCustomBuilding building(project.get(), nullptr, nullptr);
    TXJHvacCustomSystem* s = AddSystemTo(building, sys1);
    TXJHvacCustomCoolingSystem& cooling = *s->CoolingSystem();
    cooling.SetTypeOfSource(cstHeatPump);
    cooling.Curves().SetCapFt("SYS1-RF");
    s->HeatingSystem()->Ventilation()->Source().SetTypeOf(hsPropane);
    TXJvarList sl;
    cooling.Vlist(sl);
    s->HeatingSystem()->Ventilation()->Vlist(sl);
    s->VentilationSystem().Vlist(sl);
    // The three dumps read efficiency, source and curves without storing what they read. The
    // efficiency stays 0, and the source stays heat pump even though sys1 reports none.
    EXPECT_EQ(cooling.PeekEfficiency(), 0) << "the project default is not stored by a dump";
    EXPECT_EQ(cooling.PeekTypeOfSource(), cstHeatPump);
    EXPECT_NE(sl.Text().find("CAP_FT=SYS1-RF"), std::string::npos);
    EXPECT_NE(sl.Text().find("PROP"), std::string::npos);
    EXPECT_NE(sl.Text().find("NightCycleTag"), std::string::npos);
}

}   // namespace
