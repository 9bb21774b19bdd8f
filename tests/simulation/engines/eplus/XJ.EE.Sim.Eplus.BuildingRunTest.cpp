// The run sequence of the EnergyPlus building: when the sizing pre-run takes place, the order of the input
// parts and runs of each step, the expanded input patched between the two runs of a step and the files moved
// after them. The engine is played by the calculation link, which leaves the files a run would leave.
#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "Plat.Files.h"
#include "Plat.StringList.h"
#include "TXJBuildingLinks.h"
#include "TXJCustomBuilding.h"
#include "TXJCustomBuildingGeometry.h"
#include "TXJEplusBuilding.h"
#include "TXJEplusCalculation.h"
#include "TXJEplusExpandFile.h"
#include "TXJEplusExtractor.h"
#include "TXJEplusPlant.h"
#include "TXJInputFile.h"
#include "TXJKalBuildingGeometry.h"
#include "TXJSimulationGlobals.h"
#include "TempDir.h"
#include "XJ.EE.Sim.Basics.HvacSystem.h"
#include "XJ.EE.Sim.Basics.Plant.h"
#include "XJ.EE.Sim.Basics.PlantEquipment.h"
#include "XJ.EE.Sim.Basics.PlantLists.h"
#include "XJ.EE.Sim.Basics.WaterLoops.h"
#include "XJ.EE.Sim.Eplus.ExtractClass.h"
#include "XJ.EE.Sim.Factory.h"
#include "XJ.EE.Sim.Links.h"
#include "XJ.EE.Sim.Registration.h"

namespace {

// Set in SetUp and cleared in TearDown, so the overrides below, which live outside the fixture,
// can append to the fixture's event list; Note drops the event while it is null.
std::vector<std::string>* Log = nullptr;

void Note(const std::string& s)
{
    if (Log) Log->push_back(s);
}

// The plant's writers are not this test's: they only say when they are called.
class TRecordingPlant : public TXJEplusPlant {
public:
    using TXJEplusPlant::TXJEplusPlant;
    // Execute0 is expected once before any step, Execute inside each step's input and
    // ExecuteExpanded between the two runs of a step (see Step).
    void Execute0() override { Note("plant.Execute0"); }
    void Execute() override { Note("plant.Execute"); }
    void ExecuteExpanded() override { Note("plant.ExecuteExpanded"); }
};

// Installed as the bgtUndefined geometry in SetUp; its ExecuteSum does nothing, so the building
// runs with an empty geometry sum.
class TQuietBox : public TXJKalBuildingGeometry {
public:
    void ExecuteSum() override {}
};

// A building whose input parts only say when they are written, and whose systems may ask for auto-sizing.
class TSequenceBuilding : public TXJEplusBuilding {
public:
    using TXJEplusBuilding::TXJEplusBuilding;
    // Read by InitAutoSize only, so a case sets it before ExecuteBuilding to make the systems ask
    // for a sizing pre-run or not.
    bool SystemsAutoSize = false;
    void InitAutoSize() override
    {
        // The base runs first and the systems entry is written after it, so this value is the one
        // that stays whatever the base put there.
        TXJEplusBuilding::InitAutoSize();
        FGoAutoSize[dstSYSTEMS] = SystemsAutoSize;
    }
    void ExecuteHead() override
    {
        // The auto-size mode is in the note so a sequence can tell its steps apart: Step expects
        // "head 2" in the pre-run and "head -1" in the final run.
        Note("head " + std::to_string(AutoSizeMode()));
        // The only part that writes text: HEAD.1 of the library gives two objects, Version and
        // Site:Location, which is why the simulated input is expected to read back as 2 blocks.
        InputFile().AddSection("HEAD.1");
    }
    void ExecuteHeadDates() override { Note("dates"); }
    void ExecuteHeadEnd() override { Note("headEnd"); }
    void ExecuteInput() override { Note("loads"); }
    void ExecuteSwitches(int Mode) override { Note("switches " + std::to_string(Mode)); }
};

// One line per library section of the heat-pump loop, naming it and the values it takes.
std::string GeothermalSections()
{
    // Builds 24 library sections, SYS3.EXP.0 to SYS3.EXP.23, whose placeholders the heat-pump test
    // reads back by line prefix. Sections 9, 11 and 13 come in three parts (.0 a BranchList head,
    // .1 a piece taking <#GEO1> <#GEO6>, .2 a closing "fin" piece); every other section is a
    // single Comment line.
    std::string lib;
    for (int n = 0; n <= 23; ++n) {
        const std::string name = "SYS3.EXP." + std::to_string(n);
        std::string values = "<#GEO2>";
        if (n == 0) values = "<#TAG>";
        if (n == 6) values = "<#TAG> <#GEO2>";
        if (n == 16) values = "<#GEO2> <#GEO4>";
        if (n == 17 || n == 22) values = "<#GEO2> <#GEO7> <#GEO8>";
        if (n == 21) values = "<#GEO2> <#GEO6>";
        // For these the test expects "SYST-1 2", "SYST-3 4" and "fin 5" in the patched text: the
        // .1 piece repeated per heat pump and the .2 piece closing the list.
        if (n == 9 || n == 11 || n == 13) {
            lib += "[==EP." + name + ".0==]\nBranchList,\n  " + name + " <#GEO2>\n";
            lib += "[==EP." + name + ".1==]\n  <#GEO1> <#GEO6>\n";
            lib += "[==EP." + name + ".2==]\n  fin <#GEO6>\n";
        } else {
            lib += "[==EP." + name + "==]\nComment, " + name + " " + values + ";\n";
        }
    }
    return lib;
}

class TEplusBuildingRunTest : public ::testing::Test {
protected:
    // Log is pointed at Events first so nothing noted during setup is lost. The plant and geometry
    // factories are replaced after the registrations, and the building is created last: the plant
    // notes seen in the tests show its plant comes from the replaced factory.
    void SetUp() override
    {
        Log = &Events;
        InitSimulationGlobals();
        RegisterModelFactories();
        RegisterEngineFactories();
        RegisterBuildingModelLinks();
        ModelFactories().SetPlant(ctEPlus, [](TXJCustomBuilding* b) -> std::unique_ptr<TXJCustomPlant> {
            return XJCreate<TRecordingPlant>(b);
        });
        ModelFactories().SetGeometry(bgtUndefined, [] { return XJCreate<TQuietBox>(); });
        // Besides the geothermal sections: HEAD.1 with two objects, and empty Plant_Assignment,
        // SY-ON and SY-OFF sections.
        std::ofstream(Dir / "lib.txt") << GeothermalSections()
                                       << "[==EP.HEAD.1==]\nVersion,9.4;\nSite:Location,\n  Montreal,\n  45.5;\n"
                                       << "[==EP.Plant_Assignment==]\n\n[==EP.SY-ON==]\n\n[==EP.SY-OFF==]\n\n";
        SimulationGlobals().LoadTemplateLibrary(Dir / "lib.txt");

        TXJBuildingLinks& b = BuildingLinks();
        b.CalculationType = [](const TXJCustomCalculation* c) { return c ? c->TypeOf() : ctUndefined; };
        b.CalculationResultsFolder = [this](const TXJCustomCalculation*) { return Dir.Path(); };
        b.CalculationModifiedFileName = [](const TXJCustomCalculation* c, int mode, const std::string& tag) {
            return c->GetModifyFileName(mode, tag);
        };
        b.CalculationInputExtension = [](const TXJCustomCalculation* c) { return c->InputFileExt(); };
        b.CalculationModifierFileName = [this](const TXJCustomCalculation*) { return Dir / "f"; };
        b.CalculationTag = [](const TXJCustomCalculation*) { return std::string("EPLUS"); };
        b.CalculationListingExtension = [](const TXJCustomCalculation* c, TXJRunListing) { return c->OutputFileExt(); };
        b.CalculationRunOK = [](const TXJCustomCalculation* c) { return c->RunOK(); };
        b.CalculationSetRunOK = [](TXJCustomCalculation* c, bool v) { c->SetRunOK(v); };
        // Each input initialisation is noted as "init", so the expected sequences show one per
        // step.
        b.CalculationInitInputFile = [](TXJCustomCalculation* c, TXJCustomBuilding* bu) {
            Note("init");
            c->SetBuilding(bu);
            c->InitInputFile(true);
        };
        // No engine process: each batch run goes to Engine with its mode.
        b.CalculationRun = [this](TXJCustomCalculation*, int mode) { Engine(mode); };
        ModelLinks().BuildingFileName = [](const TXJCustomBuilding* bu) { return bu->FileName(); };

        Calculation = XJCreate<TXJEplusCalculation>();
        Calculation->SetTypeOf(ctEPlus);
        Building = XJCreate<TSequenceBuilding>(nullptr, Calculation.get(), nullptr);
        Building->SetPathRES(Dir.Path());
    }
    // The building is released before the calculation it was created with, and Log is cleared so
    // no later Note writes into the destroyed Events.
    void TearDown() override
    {
        Building.reset();
        Calculation.reset();
        InitSimulationGlobals();
        Log = nullptr;
    }

    // The engine of one batch run: the first leaves the expanded input "in.idf" from the generated input,
    // the second the simulated input F + ".expidf" from "in.idf" and the sizing file; each may fail the run.
    void Engine(int mode)
    {
        const std::string F = Building->FileName();
        Note("run " + std::to_string(mode) + " " + plat::ExtractFileName(F));
        // Even modes are the first run of step mode / 2 and odd modes the second: 0 and 1 are the
        // pre-run, 2 and 3 the final run.
        if (mode % 2 == 0) {
            EXPECT_TRUE(plat::FileExists(F + ".idf")) << "the input is saved before its run";
            plat::CopyFile(F + ".idf", Dir / "in.idf");
            // A leftover the building is expected to remove after its runs (the tests check F +
            // "run.idf" is gone).
            std::ofstream(F + "run.idf") << "copie";
        } else {
            // With NoSimulatedInput no .expidf is left, which is the case where the generated
            // input must stay as F + ".idf".
            if (!NoSimulatedInput) plat::CopyFile(Dir / "in.idf", F + ".expidf");
            std::ofstream(F + ".eio") << "! <Component Sizing Information>, Component Type, Component Name\n";
            // FailStep is compared with the step, not the mode: FailStep 0 fails mode 1, 1 would
            // fail mode 3, and the default -1 matches none.
            if (FailStep == mode / 2) Calculation->SetRunOK(false);
        }
    }

    std::vector<std::string> Events;
    int FailStep = -1;
    bool NoSimulatedInput = false;
    TXJScopedFactory Factory;
    TXJScopedModelLinks ModelLinksScope;
    TXJScopedBuildingLinks BuildingLinksScope;
    TempDir Dir;
    std::unique_ptr<TXJEplusCalculation> Calculation;
    std::unique_ptr<TSequenceBuilding> Building;
};

// Expected events of step a: a = 0 is the pre-run (head mode 2, runs 0 and 1), a = 1 the final run
// (head mode -1, runs 2 and 3). For example Step(1, "Moteur" + tag) ends with "run 2 Moteur…",
// "plant.ExecuteExpanded", "run 3 Moteur…".
const std::vector<std::string> Step(int a, const std::string& name)
{
    const std::string mode = a == 0 ? "2" : "-1";
    return {"head " + mode,
            "dates",
            "headEnd",
            "loads",
            "plant.Execute",
            "switches 0",
            "run " + std::to_string(2 * a) + " " + name,
            "plant.ExecuteExpanded",
            "run " + std::to_string(2 * a + 1) + " " + name};
}

std::vector<std::string> Join(std::vector<std::vector<std::string>> parts)
{
    std::vector<std::string> all;
    for (auto& p : parts) all.insert(all.end(), p.begin(), p.end());
    return all;
}

// The case is chosen by the first chiller: enabled only for geothermal or plant-only cases,
// geothermal condensation only for the geothermal case, auto-size only for the plant-only case. A
// pre-run follows only from system sizing or geothermal equipment, not from a plant that merely
// auto-sizes.
TEST_F(TEplusBuildingRunTest, PreRunOnlyForSystemSizingOrGeothermalEquipment)
{
    struct TCase {
        const char* What;
        bool Systems, Geothermal, PlantOnly;
        bool PreRun;
    };
    const TCase cases[] = {
        {"nothing to size", false, false, false, false},
        {"only the plant", false, false, true, false},
        {"the systems", true, false, false, true},
        {"geothermal equipment", false, true, false, true},
    };
    for (const TCase& c : cases) {
        Events.clear();
        Building->SystemsAutoSize = c.Systems;
        TXJChiller* chiller = Building->Plant().Chillers().Items(0);
        chiller->SetEnabled(c.Geothermal || c.PlantOnly);
        chiller->SetCondensationType(c.Geothermal ? csctGeothermal : csctUndefined);
        chiller->SetAutosize(c.PlantOnly);
        Building->ExecuteBuilding();
        const std::string tag = Building->GetTag();
        // Engine notes the file name of the building at each run, so "AutoSize" + tag in the
        // pre-run and "Moteur" + tag in the final one show the building's file name changing
        // between steps.
        const std::vector<std::string> final = Step(1, "Moteur" + tag);
        const std::vector<std::string> expected = c.PreRun
            ? Join({{"init", "plant.Execute0"}, Step(0, "AutoSize" + tag), {"init"}, final})
            : Join({{"init", "plant.Execute0"}, final});
        EXPECT_EQ(Events, expected) << c.What;
        // Whatever the case, the auto-size mode is back to -1 once the sequence ends.
        EXPECT_EQ(Building->AutoSizeMode(), -1) << c.What;
    }
}

// FailStep 0 makes mode 1 set RunOK false: the sequence stops after the pre-run, with no second
// "init" and no final step.
TEST_F(TEplusBuildingRunTest, FailedPreRunEndsTheSequence)
{
    Building->SystemsAutoSize = true;
    FailStep = 0;
    Building->ExecuteBuilding();
    EXPECT_EQ(Events, Join({{"init", "plant.Execute0"}, Step(0, "AutoSize" + Building->GetTag())}));
}

// After both runs the simulated input stands as F + ".idf", the .expidf no longer exists, the
// generated input is kept as F + "tem.idf" and the engine's run.idf is removed.
TEST_F(TEplusBuildingRunTest, SimulatedInputReplacesTheGeneratedOneAfterItsRuns)
{
    Building->ExecuteBuilding();
    const std::string F = Building->FileName();
    EXPECT_EQ(plat::ExtractFileName(F), "Moteur" + Building->GetTag());
    EXPECT_TRUE(plat::FileExists(F + "tem.idf")) << "the generated input stays beside";
    EXPECT_TRUE(plat::FileExists(F + ".idf"));
    EXPECT_FALSE(plat::FileExists(F + ".expidf"));
    EXPECT_FALSE(plat::FileExists(F + "run.idf"));
    // The expanded input went through the patch (read as objects and saved back) unchanged in its objects.
    plat::TStringList simulated, generated;
    simulated.LoadFromFile(F + ".idf");
    generated.LoadFromFile(F + "tem.idf");
    // Both files are read as objects so the comparison is on their blocks and lists, not on the
    // text the patch saved.
    auto parsed = XJCreate<TXJEplusExpandFile>(Calculation.get(), simulated);
    auto original = XJCreate<TXJEplusExpandFile>(Calculation.get(), generated);
    ASSERT_EQ(parsed->NbBlocks(), 2) << simulated.Text();
    EXPECT_EQ(parsed->GetStringsBlok(1)->ToVector(), original->GetStringsBlok(1)->ToVector());
    EXPECT_EQ(parsed->slList.ToVector(), original->slList.ToVector());
}

// With no .expidf from the second run there is nothing to swap in: no "tem.idf" is made and the
// generated input stays as F + ".idf".
TEST_F(TEplusBuildingRunTest, RunWithoutSimulatedInputKeepsTheGeneratedOne)
{
    NoSimulatedInput = true;
    Building->ExecuteBuilding();
    const std::string F = Building->FileName();
    EXPECT_TRUE(plat::FileExists(F + ".idf"));
    EXPECT_FALSE(plat::FileExists(F + "tem.idf"));
    EXPECT_FALSE(plat::FileExists(F + "run.idf"));
}

TEST_F(TEplusBuildingRunTest, GeothermalHeatPumpsAreWrittenUnsizedThenSized)
{
    // A heat-pump loop on a ground exchanger, used by the third system, a water-to-air heat pump.
    ModelLinks().BuildingIsLoopUsed = [](const TXJCustomBuilding*, TXJWaterLoopType t) { return t == wltHeatPump; };
    // Only the heat-pump loop is reported as used, and it is given a geothermic cooling side, so
    // the geothermal writer has work to do.
    auto* loop = dynamic_cast<TXJHpWaterLoop*>(Building->HpWaterLoop());
    ASSERT_NE(loop, nullptr);
    loop->SetCoolingLoopType(hwltGeothermic);
    TXJHvacCustomSystem* sys = nullptr;
    // Three sys3 systems numbered 1 to 3, so the last one's tag is SYST-3, the name used in the
    // expanded text below.
    for (int i = 1; i <= 3; ++i) {
        sys = Building->NewHvac(sys3, sys3, false);
        sys->SetRefNo(i);
    }
    ASSERT_EQ(sys->GetTag(), "SYST-3");
    const std::string in = Dir / "in.idf";
    const std::string expanded =
        "Coil:Heating:WaterToAirHeatPump:EquationFit,\n  SYST-3 HP Heating Coil;  !- Name\n"
        "AirLoopHVAC:UnitaryHeatPump:WaterToAir,\n  SYST-3 Heat Pump;  !- Name\n"
        "Branch,\n  SYST-3 Main Branch,  !- Name\n  a,  !- A\n  b,  !- B\n  c,  !- C\n  d,  !- D\n  e,  !- E\n"
        "  f,  !- F\n  g,  !- G\n  h;  !- H\n";
    // Rewrites in.idf before each call, so the unsized and sized patches both start from the same
    // expanded text; it returns in.idf as it stands after Save.
    auto patch = [&] {
        std::ofstream(in) << expanded;
        TXJEplusExpandFile& e = Calculation->Expand();
        e.SetBuilding(Building.get());
        e.Execute();
        Building->ExecuteGeothermalHeatPumps();
        e.Save();
        plat::TStringList sl;
        sl.LoadFromFile(in);
        return sl;
    };
    // Returns the first line that starts with the prefix, or an empty string when none does, so a
    // missing line fails the comparison rather than the test.
    const auto lineOf = [](const plat::TStringList& sl, const std::string& start) {
        for (int i = 0; i < sl.Count(); ++i)
            if (sl.Get(i).rfind(start, 0) == 0) return sl.Get(i);
        return std::string();
    };

    const plat::TStringList unsized = patch();
    const std::string text = unsized.Text();
    EXPECT_NE(text.find("!XXX@ Coil:Heating:WaterToAirHeatPump"), std::string::npos)
        << "the old coil is commented out" << text;
    EXPECT_NE(text.find("!XXX@ AirLoopHVAC:UnitaryHeatPump"), std::string::npos);
    EXPECT_EQ(lineOf(unsized, "Comment, SYS3.EXP.0 "), "Comment, SYS3.EXP.0 SYST-1;");
    // Read back as objects: the heat pump's branch now names the unitary heat pump.
    auto parsed = XJCreate<TXJEplusExpandFile>(Calculation.get(), unsized);
    ASSERT_TRUE(parsed->FindAndGetBlock("SYST-3 Main Branch", "Branch"));
    // The field read as 7 keeps "g" while the one after it, which held "h", now names the unitary
    // heat pump type.
    EXPECT_EQ(parsed->GetValue(8), "AirLoopHVAC:UnitaryHeatPump:WaterToAir");
    EXPECT_EQ(parsed->GetValue(7), "g");
    EXPECT_EQ(parsed->FindBlock("SYST-3 Heat Pump", ""), -1) << "commented out";
    EXPECT_EQ(lineOf(unsized, "Comment, SYS3.EXP.16 Heating"), "Comment, SYS3.EXP.16 Heating autosize;");
    EXPECT_EQ(lineOf(unsized, "Comment, SYS3.EXP.21 Cooling"), "Comment, SYS3.EXP.21 Cooling 7.90;");
    EXPECT_EQ(lineOf(unsized, "Comment, SYS3.EXP.6 "), "Comment, SYS3.EXP.6 SYST-1 heating;");
    // The loop's flow is not known before the sizing run.
    EXPECT_EQ(lineOf(unsized, "Comment, SYS3.EXP.16 Condenser"), "Comment, SYS3.EXP.16 Condenser -1.000000;");
    EXPECT_EQ(lineOf(unsized, "Comment, SYS3.EXP.17 Heating"), "Comment, SYS3.EXP.17 Heating 100.0 10.0;");
    EXPECT_EQ(lineOf(unsized, "Comment, SYS3.EXP.22 Condenser"), "Comment, SYS3.EXP.22 Condenser 29.4 5.6;");
    // The branch list of each side: one piece per heat pump, counted from 2, closed by the next count.
    EXPECT_NE(text.find("SYST-1 2"), std::string::npos);
    EXPECT_NE(text.find("SYST-3 4"), std::string::npos);
    EXPECT_NE(text.find("fin 5"), std::string::npos);

    // After the sizing run: the sized water flow of the heat pump is the loop's.
    plat::TStringList eio;
    // The fixture's first line is dropped before it is saved as this building's sizing file.
    eio.LoadFromFile(std::string(MOR_TEST_FIXTURES) + "/simulation/eplus/Moteur.eio");
    eio.Delete(0);
    eio.SaveToFile(Building->FileName() + ".eio");
    // Extract(0) reads the sizing file; without an Eio reader the second patch would have no sized
    // flow to write.
    Building->Ex1()->Extract(0);
    ASSERT_NE(Building->Ex1()->Eio(), nullptr);
    const plat::TStringList sized = patch();
    EXPECT_EQ(lineOf(sized, "Comment, SYS3.EXP.16 Condenser"), "Comment, SYS3.EXP.16 Condenser 0.001000;");
}

}   // namespace
