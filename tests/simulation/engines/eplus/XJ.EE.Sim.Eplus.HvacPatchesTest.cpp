// The EnergyPlus HVAC system's patches of the expanded input: each on a small expanded input of its own,
// with the library sections it appends as echo objects, the result read back as EnergyPlus objects.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Plat.Debug.h"
#include "Plat.Files.h"
#include "Plat.StringList.h"
#include "Plat.Text.h"
#include "TXJBuildingLinks.h"
#include "TXJCustomBuilding.h"
#include "TXJCustomBuildingSpace.h"
#include "TXJCustomEquipment.h"
#include "TXJCustomRefrigerationEquipment.h"
#include "TXJCustomThermalSpace.h"
#include "TXJEplusCalculation.h"
#include "TXJEplusExpandFile.h"
#include "TXJEplusHvacSystem.h"
#include "TXJInputFile.h"
#include "TXJProject.h"
#include "TXJSimulationGlobals.h"
#include "TXJvarFile.h"
#include "XJ.EE.Sim.Basics.CoilSpecs.h"
#include "XJ.EE.Sim.Basics.HvacSystems.h"
#include "XJ.EE.Sim.Basics.Ventilation.h"
#include "XJ.EE.Sim.Factory.h"
#include "XJ.EE.Sim.Links.h"
#include "XJ.typesunit.h"

// The patches are private to the system: the tests call them one by one.
class TEplusHvacPatchesAccess {
public:
    // Each forwarder runs exactly one patch on the given system, so a test can load an input and
    // check that patch's changes alone, with no other patch run before or after it.
    static void Pool(TXJEplusHvacSystem& s) { s.PatchPool(); }
    static void ReturnFanAndRecovery(TXJEplusHvacSystem& s) { s.PatchReturnFanAndRecovery(); }
    static void PtacOnMakeUpAir(TXJEplusHvacSystem& s) { s.PatchPtacOnMakeUpAir(); }
    static void DualDuct(TXJEplusHvacSystem& s) { s.PatchDualDuct(); }
    static void BuiltUpSingleZone(TXJEplusHvacSystem& s) { s.PatchBuiltUpSingleZone(); }
    static void WaterCooledRefrigeration(TXJEplusHvacSystem& s) { s.PatchWaterCooledRefrigeration(); }
};

namespace {

using TValues = std::vector<std::string>;
using Access = TEplusHvacPatchesAccess;

// A thermal space whose tags the test sets.
class TZone : public TXJCustomThermalSpace {
public:
    // One string serves as both the loads tag and the systems tag, so a test sets a single value
    // and expects the zone's objects, such as "ZN1 Equipment", to be named after it.
    std::string Tag;
    std::string GetTagLoads() const override { return Tag; }
    std::string GetTagSystems() const override { return Tag; }
};

// One object of the patched input as EnergyPlus reads it.
struct TObject {
    // The block title, for example "Branch" or an echo class from the library such as
    // "Echo:DualDuct:Terminal".
    std::string Class;
    // Names holds the field comments and Values the field values, read in the same order, so index
    // n of each describes the same field; index 0 is the object's name.
    TValues Names;
    TValues Values;
};

// Each test gets fresh globals, the EnergyPlus factories, a loaded template library and a project,
// calculation and building, with debug lines captured in Debug so a test can check what a patch
// skipped.
class TEplusHvacPatchesTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // InitSimulationGlobals comes first because the system view and template library filled
        // below live in those globals; TearDown calls it again so neither carries into the next
        // test.
        InitSimulationGlobals();
        RegisterModelFactories();
        RegisterBuildingModelLinks();
        // A null calculation maps to ctUndefined; any other reports its own type, which is ctEPlus
        // for the calculation made below, so the ctEPlus factories are the ones used.
        BuildingLinks().CalculationType = [](const TXJCustomCalculation* c) { return c ? c->TypeOf() : ctUndefined; };
        TXJModelFactories& f = ModelFactories();
        f.SetSpace(ctEPlus, [](TXJCustomBuilding* b) { return XJCreate<TXJCustomBuildingSpace>(b); });
        f.SetSystem(ctEPlus, [](TXJCustomBuilding* b, TXJHvacSystemType Type, TXJHvacSystemType SubType) {
            // The factory receives the type and subtype and passes them on to the system's
            // constructor; the static_cast in AddSystem relies on this lambda building a
            // TXJEplusHvacSystem.
            return XJCreate<TXJEplusHvacSystem>(b, SubType, Type);
        });
        f.SetCoolingSpec(ctEPlus, [](TXJHvacCustomSystem* s) { return XJCreate<TXJEplusHvacCoolingSystem>(s); });
        f.SetHeatingSpec(ctEPlus, [](TXJHvacCustomSystem* s) { return XJCreate<TXJEplusHvacHeatingSystem>(s); });
        // The recovery efficiencies of the project, by recovery type.
        plat::TStringList view;
        // Recovery efficiencies by recovery type, as a pipe-separated list in system view 14; in
        // the recovery test the thermal-wheel case expects 0.70 and the caloduc case 0.50, while
        // hrtOther takes the entered 0.6 instead.
        view.Add("[V.SYS14]");
        view.Add("RECUP_EFF=0|0.7|0.5|0.6|0.6|0.6");
        SimulationGlobals().SystemViews.at(14).Fill(std::make_unique<TXJvarFile>(view, "V.SYS14"));
        SimulationGlobals().TemplateLibrary.Fill(XJCreate<TXJInputFile>());
        // The library holds the sections the patches append as echo objects, which is why appended
        // objects carry classes such as "Echo:Pool:Controller".
        SimulationGlobals().TemplateLibrary.Get()->loadLib(Fixture("TemplateLibrary.txt"));
        Project = XJCreate<TXJProject>(ptNewConstruction, TXJCalcTypes{}, TXJRuleTypes{});
        Calculation = XJCreate<TXJEplusCalculation>();
        Calculation->SetTypeOf(ctEPlus);
        // The building keeps raw pointers to the project and the calculation, so it must be
        // released before them; TearDown keeps that order.
        Building = std::make_unique<TXJCustomBuilding>(Project.get(), Calculation.get(), nullptr);
        // Every debug line goes into Debug; the previous sink is kept and put back first thing in
        // TearDown, before the fixture that this lambda captures is destroyed.
        FOldSink = plat::SetDebugSink([this](const std::string& line) { Debug.push_back(line); });
    }
    void TearDown() override
    {
        plat::SetDebugSink(FOldSink);
        // Building first, then Calculation, then Project: the reverse of how they refer to one
        // another.
        Building.reset();
        Calculation.reset();
        Project.reset();
        InitSimulationGlobals();
    }

    static std::string Fixture(const std::string& Name)
    {
        // MOR_TEST_FIXTURES is a macro giving the fixture root; all the inputs for these tests sit
        // in one patches folder.
        return std::string(MOR_TEST_FIXTURES) + "/simulation/eplus/patches/" + Name;
    }
    // The calculation's expanded input: patches edit it, and every check below reads it back
    // through this accessor.
    TXJEplusExpandFile& E() const { return Calculation->Expand(); }
    // The fixture becomes the calculation's expanded input.
    void Load(const std::string& Name)
    {
        plat::TStringList lines;
        // The whole file is read as bytes and decoded before being split into lines.
        lines.SetText(plat::DecodeTextBytes(plat::ReadFileBytes(Fixture(Name))));
        E().LoadStrings(lines);
        // Anything logged while loading is dropped, so Debug.empty() afterwards means the patch
        // itself logged nothing.
        Debug.clear();
    }

    TXJEplusHvacSystem* AddSystem(TXJHvacSystemType Type)
    {
        // No subtype and false for the last flag; the cast is sound only because SetUp registered
        // the EnergyPlus system factory.
        auto* s = static_cast<TXJEplusHvacSystem*>(Building->NewHvac(Type, sysNil, false));
        s->SetSystemFlags();
        // Systems are tagged by creation order from 1, so the first system is "SYST-1", the prefix
        // every fixture's object names use.
        EXPECT_EQ(s->GetTag(), "SYST-" + std::to_string(Building->HvacSystems().Count()));
        return s;
    }
    // A building space served by System, with one thermal space of that tag.
    TZone* AddZone(TXJHvacCustomSystem* System, const std::string& Tag)
    {
        // The building space is made for ctEPlus and linked to the system before the thermal space
        // is attached.
        TXJCustomBuildingSpace* space = Building->NewSpace(ctEPlus, false);
        space->SetHVAC(System);
        auto zone = XJCreate<TZone>();
        // The raw pointer is taken before the unique_ptr is moved into the building, which then
        // owns the zone.
        TZone* z = zone.get();
        z->Tag = Tag;
        z->SetBuildingSpace(space);
        Building->ThermalSpaces().Add(std::move(zone));
        // The building space and the system only add references, so the zone lives as long as the
        // building's list holds it.
        space->ThermalSpaces().AddRef(z);
        System->ThermalSpaces().AddRef(z);
        // The zone points back at the system's list of thermal spaces, which it joined just above.
        z->SetSpaces(&System->ThermalSpaces());
        return z;
    }

    // The patched input read again: every object of that name (and class).
    std::vector<TObject> Objects(const std::string& Name, const std::string& Class = std::string()) const
    {
        // A fresh expand file is parsed from the current text of slFile, so only edits already
        // written into the text are seen, exactly as a later reader of the input would see them.
        auto f = XJCreate<TXJEplusExpandFile>(nullptr, E().slFile);
        std::vector<TObject> found;
        for (int i = 0; i < f->NbBlocks(); ++i) {
            f->GetBlock(i);
            // Field 0 is the object's name; an empty Class matches any class, so the same name
            // under two classes yields two objects.
            if (f->GetValue(0) != Name || (!Class.empty() && f->TitleBlok() != Class)) continue;
            // Every field is copied, with its comment and its value, in file order.
            TObject o{f->TitleBlok(), {}, {}};
            for (int n = 0; n < f->NbLinesBlok(); ++n) {
                o.Names.push_back(f->GetName(n));
                o.Values.push_back(f->GetValue(n));
            }
            found.push_back(o);
        }
        return found;
    }
    // The one object of that name: its fields, none when it is missing or not alone.
    TValues Object(const std::string& Name, const std::string& Class = std::string()) const
    {
        const std::vector<TObject> found = Objects(Name, Class);
        // A missing or duplicated name fails the test with the name in the message, and an empty
        // field list is returned.
        EXPECT_EQ(found.size(), 1u) << Name;
        return found.size() == 1 ? found[0].Values : TValues{};
    }
    std::string ClassOf(const std::string& Name) const
    {
        const std::vector<TObject> found = Objects(Name);
        // No expectation here: an empty string stands for both none and more than one.
        return found.size() == 1 ? found[0].Class : std::string();
    }
    bool Gone(const std::string& Name, const std::string& Class = std::string()) const
    {
        // True when no object of that name, and of that class when one is given, is left in the
        // text.
        return Objects(Name, Class).empty();
    }
    bool FileHolds(const std::string& Text) const { return E().slFile.Text().find(Text) != std::string::npos; }
    bool Logged(const std::string& Text) const
    {
        // Substring match, so a test names only the significant part of a line, such as "« SYST-1
        // Supply Fan » absent".
        for (const std::string& l : Debug)
            if (l.find(Text) != std::string::npos) return true;
        return false;
    }

    std::unique_ptr<TXJProject> Project;
    std::unique_ptr<TXJEplusCalculation> Calculation;
    std::unique_ptr<TXJCustomBuilding> Building;
    std::vector<std::string> Debug;

private:
    TXJScopedFactory FFactory;
    TXJScopedModelLinks FModelLinks;
    TXJScopedBuildingLinks FBuildingLinks;
    plat::TDebugSink FOldSink;
};

// --- the bounds-checked changes

TEST_F(TEplusHvacPatchesTest, CheckedChangesStayWithinTheObjectsFields)
{
    Load("ShortObjects.idf");
    // The branch: name, flow, curve, class, fan.
    const TValues branch{"SYST-1 Main Branch", "autosize", "", "Fan:VariableVolume", "SYST-1 Supply Fan"};
    // Made is what the change should return, After the branch's fields once written back, and
    // Logged a substring of the expected debug line, or nullptr when nothing may be logged.
    struct TCase {
        const char* What;
        std::function<bool(TXJEplusExpandFile&)> Change;
        bool Made;
        TValues After;
        const char* Logged;
    };
    const TCase cases[] = {
        {"the last field",
         [](TXJEplusExpandFile& f) { return f.SetItemChecked(4, "X"); },
         true,
         {"SYST-1 Main Branch", "autosize", "", "Fan:VariableVolume", "X"},
         nullptr},
        {"past the last field", [](TXJEplusExpandFile& f) { return f.SetItemChecked(5, "X"); }, false, branch,
         "pas de champ 5"},
        {"a negative field", [](TXJEplusExpandFile& f) { return f.SetItemChecked(-1, "X"); }, false, branch,
         "pas de champ -1"},
        {"a field by its comment",
         [](TXJEplusExpandFile& f) { return f.SetItemChecked("Pressure Drop", "C"); },
         true,
         {"SYST-1 Main Branch", "autosize", "C", "Fan:VariableVolume", "SYST-1 Supply Fan"},
         nullptr},
        {"a comment no field has", [](TXJEplusExpandFile& f) { return f.SetItemChecked("Inlet Node", "X"); }, false,
         branch, "pas de champ « Inlet Node »"},
        {"fields inserted before those they are named after",
         [](TXJEplusExpandFile& f) {
             // Two fields inserted before field 3 take their names from fields 3 and 4, both
             // present, so the insert succeeds.
             return f.InsertItemsChecked(3, {"A", "B"});
         },
         true,
         {"SYST-1 Main Branch", "autosize", "", "A", "B", "Fan:VariableVolume", "SYST-1 Supply Fan"},
         nullptr},
        {"fields inserted before fields the object lacks",
         [](TXJEplusExpandFile& f) {
             // Inserting two before field 4 would need names from fields 4 and 5; the branch stops
             // at 4, so nothing is inserted and the range 4 to 5 is logged.
             return f.InsertItemsChecked(4, {"A", "B"});
         },
         false, branch, "pas de champs 4 à 5"},
        {"the last fields removed",
         [](TXJEplusExpandFile& f) { return f.DeleteItemsChecked(3, 2); },
         true,
         {"SYST-1 Main Branch", "autosize", ""},
         nullptr},
        {"fields removed past the last one", [](TXJEplusExpandFile& f) { return f.DeleteItemsChecked(3, 5); }, false,
         branch, "pas de champs 3 à 7"},
    };
    // Deleting 2 from field 3 removes fields 3 and 4; deleting 5 from field 3 would need fields 3
    // to 7, so it fails and the branch stays whole.
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.What);
        // Each case reloads the input, so one case's edit never carries into the next.
        Load("ShortObjects.idf");
        // The branch is selected by name and class first; every checked change applies to that
        // current block.
        ASSERT_TRUE(E().GetBlockChecked("SYST-1 Main Branch", "Branch"));
        EXPECT_EQ(c.Change(E()), c.Made);
        // The block is written back and the file extracted again before it is read, so even a
        // refused change is checked against the text itself.
        E().ModifBlock();
        E().extract();
        EXPECT_EQ(Object("SYST-1 Main Branch"), c.After);
        // A refused change logs the object's name and class before the reason, in the form « name
        // » (class) : reason.
        if (c.Logged)
            EXPECT_TRUE(Logged(std::string("« SYST-1 Main Branch » (Branch) : ") + c.Logged)) << Debug.size();
        else
            EXPECT_TRUE(Debug.empty()) << Debug.front();
    }
    // A retired object is not patched again before the file is split.
    ASSERT_TRUE(E().GetBlockChecked("SYST-1 OA Controller", std::string()));
    // Deleting retires the current block; a later lookup by the same name must fail and log that
    // the object was retired.
    E().DeleteBlock();
    EXPECT_FALSE(E().GetBlockChecked("SYST-1 OA Controller", std::string()));
    EXPECT_TRUE(Logged("« SYST-1 OA Controller » retiré"));
    // With no current object any read returns an empty string and logs a line that names no
    // object.
    EXPECT_EQ(E().GetItemChecked(0), "") << "no current object";
    EXPECT_TRUE(Logged("Entrée EnergyPlus : pas de champ 0"));
}

// --- return fan and heat recovery

TEST_F(TEplusHvacPatchesTest, ReturnFanAndRecoveryJoinTheOutsideAirAndTheMainBranch)
{
    // System type sys7, whose input has a return fan and heat recovery to add.
    TXJEplusHvacSystem* sys = AddSystem(sys7);
    TXJHvacVentilationReturnAirSystem& ret = sys->VentilationSystem().ReturnAirSystem();
    ret.SetEnabled(true);
    // The fan's total efficiency is the product of these two: 0.8 × 0.9 = 0.72, written as
    // "0.7200".
    ret.SetMechEfficiency(0.8);
    ret.SetMotorEfficiency(0.9);
    // Entered in inches of water: 1.5 in. × 248.84 Pa = 373.26 Pa, written as "373.2600".
    ret.SetStaticPressure(1.5);
    ret.SetMaxStaticPressure(5);
    struct TCase {
        TXJHvacRecoveryType Type;
        double Entered;
        // Fields 3, 5, 7, 9 and 17 of the recovery.
        TValues Recovery;
    };
    // In each case the second value is the first plus 0.05; only the caloduc repeats the pair in
    // fields 7 and 9, and only the thermal wheel is "Rotary".
    const TCase cases[] = {
        {hrtThermalWheel, 0, {"0.70", "0.75", "0.00", "0.00", "Rotary"}},
        {hrtCaloduc, 0, {"0.50", "0.55", "0.50", "0.55", "Plate"}},
        {hrtOther, 0.6, {"0.60", "0.65", "0.00", "0.00", "Plate"}},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.Type));
        // Type and entered efficiency are set before the input is loaded, and each case reloads,
        // so the patch always starts from the unpatched input.
        sys->VentilationSystem().RecoverySystem().SetTypeOf(c.Type);
        sys->VentilationSystem().RecoverySystem().Setefficiency(c.Entered);
        Load("ReturnFanAndRecovery.idf");
        Access::ReturnFanAndRecovery(*sys);

        // The return fan: the supply fan's fields, its own efficiency, pressure (Pa) and nodes.
        TValues fan = Object("SYST-1 Supply Fan");
        fan[0] = "SYST-1 Return Fan";
        fan[2] = "0.7200";
        fan[3] = "373.2600";   // 1.5 in. of water
        fan[4] = "autosize";
        fan[15] = "SYST-1 Supply Side Inlet";
        fan[16] = "SYST-1 Return Fan Outlet Node";
        EXPECT_EQ(Object("SYST-1 Return Fan", "Fan:VariableVolume"), fan);

        const TValues recovery = Object("SYST-1 Heat Recovery", "HeatExchanger:AirToAir:SensibleAndLatent");
        ASSERT_EQ(recovery.size(), 18u);
        // Field 2 comes from the outdoor air controller in the same input.
        EXPECT_EQ(recovery[2], "0.35") << "the controller's minimum outside air";
        EXPECT_EQ((TValues{recovery[3], recovery[5], recovery[7], recovery[9], recovery[17]}), c.Recovery);
        // The recovery takes the relief air and returns the heat recovery relief outlet; outside
        // air enters at the outside air inlet and leaves by the heat recovery supply outlet.
        EXPECT_EQ((TValues{recovery[11], recovery[12], recovery[13], recovery[14]}),
                  (TValues{"SYST-1 Relief Air Outlet", "SYST-1 Heat Recovery Relief Outlet", "SYST-1 Outside Air Inlet",
                           "SYST-1 Heat Recovery Supply Outlet"}));

        // The mixer now takes its outdoor air from the recovery and its return air from the return
        // fan's outlet.
        EXPECT_EQ(Object("SYST-1 OA Mixing Box"),
                  (TValues{"SYST-1 OA Mixing Box", "SYST-1 Mixed Air Outlet", "SYST-1 Heat Recovery Relief Outlet",
                           "SYST-1 Relief Air Outlet", "SYST-1 Return Fan Outlet Node"}));
        EXPECT_EQ(Object("SYST-1 OA Controller")[2], "SYST-1 Return Fan Outlet Node");
        // Appended, the one it came from retired.
        EXPECT_EQ(Object("SYST-1 OA System Equipment"),
                  (TValues{"SYST-1 OA System Equipment", "OutdoorAir:Mixer", "SYST-1 OA Mixing Box",
                           "HeatExchanger:AirToAir:SensibleAndLatent", "SYST-1 Heat Recovery"}));
        // Air flows from the supply side inlet through the return fan, then the outdoor air system
        // (entered at the return fan's outlet), then the supply fan drawing the mixed air.
        EXPECT_EQ(Object("SYST-1 Main Branch"),
                  (TValues{"SYST-1 Main Branch", "autosize", "", "Fan:VariableVolume", "SYST-1 Return Fan",
                           "SYST-1 Supply Side Inlet", "SYST-1 Return Fan Outlet Node", "Passive",
                           "AirLoopHVAC:OutdoorAirSystem", "SYST-1 OA System", "SYST-1 Return Fan Outlet Node",
                           "SYST-1 Mixed Air Outlet", "Passive", "Fan:VariableVolume", "SYST-1 Supply Fan",
                           "SYST-1 Mixed Air Outlet", "SYST-1 Supply Fan Outlet", "Active"}));
        // The inserted fields are named as those they were put before.
        EXPECT_EQ(Objects("SYST-1 Main Branch")[0].Names[3], "Component 1 Object Type");
        // Debug.front() is read only when the expectation fails, that is, when Debug holds a line.
        EXPECT_TRUE(Debug.empty()) << Debug.front();
    }
}

// When the input's objects are too short, the patch changes only fields that exist, never pads
// them, and logs each skip.
TEST_F(TEplusHvacPatchesTest, ShortObjectsKeepTheirFieldsAndTheSkipsAreLogged)
{
    TXJEplusHvacSystem* sys = AddSystem(sys7);
    sys->VentilationSystem().ReturnAirSystem().SetEnabled(true);
    sys->VentilationSystem().RecoverySystem().SetTypeOf(hrtOther);
    // Same system as above, but the input lacks the supply fan and the air loop, and the other
    // objects are cut short.
    Load("ShortObjects.idf");
    Access::ReturnFanAndRecovery(*sys);

    // The mixer takes the recovery's outlet in the field it has; its fourth field is not made up.
    EXPECT_EQ(Object("SYST-1 OA Mixing Box"),
              (TValues{"SYST-1 OA Mixing Box", "SYST-1 Mixed Air Outlet", "SYST-1 Heat Recovery Relief Outlet"}));
    EXPECT_EQ(Object("SYST-1 OA Controller"), (TValues{"SYST-1 OA Controller", "SYST-1 Relief Air Outlet"}));
    // The equipment list has no first equipment to copy, so it is not appended and keeps only its
    // name.
    EXPECT_EQ(Object("SYST-1 OA System Equipment"), TValues{"SYST-1 OA System Equipment"});
    EXPECT_EQ(Object("SYST-1 Main Branch"),
              (TValues{"SYST-1 Main Branch", "autosize", "", "Fan:VariableVolume", "SYST-1 Supply Fan"}));
    // Without a supply fan to copy, no return fan is made.
    EXPECT_TRUE(Gone("SYST-1 Return Fan"));
    EXPECT_FALSE(FileHolds("???"));
    // One log line per skip: the missing supply fan and air loop, each short object's missing
    // field, and the branch's missing return fan.
    for (const char* skip : {"« SYST-1 Supply Fan » absent", "« SYST-1 » (AirLoopHVAC) absent",
                             "« SYST-1 OA Mixing Box » (OutdoorAir:Mixer) : pas de champ 4",
                             "« SYST-1 OA Controller » (Controller:OutdoorAir) : pas de champ 2",
                             "« SYST-1 OA System Equipment » (AirLoopHVAC:OutdoorAirSystem:EquipmentList) : pas de "
                             "premier équipement",
                             "« SYST-1 Main Branch » (Branch) : pas de ventilateur de retour"})
        EXPECT_TRUE(Logged(skip)) << skip;
}

// --- PTAC served by a make-up air system

TEST_F(TEplusHvacPatchesTest, PtacJoinsTheZoneOfTheMakeUpAirSystem)
{
    // A sys2 system serving zone ZN1-BIS; the input's PTAC zone is folded into ZN1, the zone the
    // make-up air reaches.
    TXJEplusHvacSystem* sys = AddSystem(sys2);
    AddZone(sys, "ZN1-BIS");
    Load("PtacOnMakeUpAir.idf");
    Access::PtacOnMakeUpAir(*sys);

    // The PTAC's own zone objects are retired.
    EXPECT_TRUE(Gone("ZN1-BIS Thermostat"));
    EXPECT_TRUE(Gone("ZN1-BIS"));
    EXPECT_TRUE(Gone("ZN1-BIS Equipment"));
    // It joins the zone's equipment, heating first.
    const std::vector<TObject> list = Objects("ZN1 Equipment", "ZoneHVAC:EquipmentList");
    ASSERT_EQ(list.size(), 1u);
    // The ATU keeps cooling 1 and heating 2; the PTAC is added as cooling 2 and heating 1, so it
    // heats first.
    EXPECT_EQ(list[0].Values,
              (TValues{"ZN1 Equipment", "ZoneHVAC:AirDistributionUnit", "ZN1 ATU", "1", "2",
                       "ZoneHVAC:PackagedTerminalAirConditioner", "ZN1-BIS PTAC", "2", "1"}));
    // The added fields carry the names for equipment 2, so the list reads correctly.
    EXPECT_EQ(list[0].Names[5], "Zone Equipment 2 Object Type");
    EXPECT_EQ(list[0].Names[8], "Zone Equipment 2 Heating or No-Load Sequence");
    const TValues ptac = Object("ZN1-BIS PTAC", "ZoneHVAC:PackagedTerminalAirConditioner");
    // The PTAC keeps its 14 fields; the five checked are set to autosize or zero.
    ASSERT_EQ(ptac.size(), 14u);
    EXPECT_EQ((TValues{ptac[7], ptac[8], ptac[9], ptac[10], ptac[11]}),
              (TValues{"autosize", "0", "0", "0", "autosize"}));
    // The zone's return node becomes the PTAC's return; its equipment list and inlets keep their
    // own names.
    EXPECT_EQ(Object("ZN1", "ZoneHVAC:EquipmentConnections"),
              (TValues{"ZN1", "ZN1 Equipment", "ZN1 Inlets", "ZN1-BIS PTAC Return", "ZN1 Zone Air Node",
                       "ZN1 Return Outlet"}));
    // The PTAC's supply inlet is added after the zone's own inlet.
    EXPECT_EQ(Object("ZN1 Inlets", "NodeList"),
              (TValues{"ZN1 Inlets", "ZN1 Supply Inlet", "ZN1-BIS PTAC Supply Inlet"}));
    EXPECT_TRUE(Debug.empty()) << Debug.front();
}

// --- dual duct

TEST_F(TEplusHvacPatchesTest, DualDuctSplitsTheSupplyIntoHeatingAndCoolingDecks)
{
    // A dual-duct system type with two zones at different box ratios.
    TXJEplusHvacSystem* sys = AddSystem(sys11);
    // Limits are in °F: 104 °F is 40 °C and 55.4 °F is 13 °C, seen below as "40.00" on the coil
    // and "40.0" in the schedule name.
    sys->HeatingSystem()->SetLimitTemp(104);   // 40 °C
    sys->CoolingSystem()->SetLimitTemp(55.4);   // 13 °C
    // Box ratios 0.3 and 0.45 come out with four decimals as the dampers' "0.3000" and "0.4500".
    AddZone(sys, "ZN1")->SetVavBoxRatio(0.3);
    AddZone(sys, "ZN2")->SetVavBoxRatio(0.45);
    Load("DualDuct.idf");
    Access::DualDuct(*sys);

    // The single-duct terminals, splitter, supply path and heating coil manager give way to the
    // decks' objects.
    for (const char* gone :
         {"ZN1 VAV", "ZN2 VAV", "SYST-1 Zone Splitter", "SYST-1 Supply Path", "SYST-1 Heating Coil Air Temp Manager"})
        EXPECT_TRUE(Gone(gone)) << gone;
    // Each ATU now points at a dual-duct VAV terminal named "<zone> MixDamp".
    EXPECT_EQ(Object("ZN2 ATU"), (TValues{"ZN2 ATU", "ZN2 Supply Inlet", "AirTerminal:DualDuct:VAV", "ZN2 MixDamp"}));
    EXPECT_EQ(Object("SYST-1 Cooling Coil")[11], "SYST-1 Cooling Coil Inlet");
    const TValues heating = Object("SYST-1 Heating Coil");
    // The heating coil gets its own inlet and, in field 13, the heating limit in °C.
    EXPECT_EQ((TValues{heating[6], heating[13]}), (TValues{"SYST-1 Heating Coil Inlet", "40.00"}));
    // The air loop now names connector lists and inlet and outlet node lists, one per deck.
    const TValues loop = Object("SYST-1", "AirLoopHVAC");
    EXPECT_EQ(
        (TValues{loop[5], loop[8], loop[9]}),
        (TValues{"SYST-1 Connectors", "SYST-1 Zone Equipment Inlet Node List", "SYST-1 Air Loop Outlet Node List"}));
    // The coils leave the main branch; the fan draws the mixed air.
    EXPECT_EQ(Object("SYST-1 Main Branch"),
              (TValues{"SYST-1 Main Branch", "autosize", "", "AirLoopHVAC:OutdoorAirSystem", "SYST-1 OA System",
                       "SYST-1 Supply Side Inlet", "SYST-1 Mixed Air Outlet", "Passive", "Fan:VariableVolume",
                       "SYST-1 Supply Fan", "SYST-1 Mixed Air Outlet", "SYST-1 Supply Fan Outlet", "Active"}));
    EXPECT_EQ(Object("SYST-1 Supply Fan")[15], "SYST-1 Mixed Air Outlet");
    // The branch list names the main branch and one branch per deck.
    EXPECT_EQ(Object("SYST-1 Branches"),
              (TValues{"SYST-1 Branches", "SYST-1 Main Branch", "SYST-1 Heating Coil AirSys Branch",
                       "SYST-1 Cooling Coil AirSys Branch"}));
    // The cooling coil manager now reads the mixed air outlet on both nodes and controls the fan's
    // outlet.
    const TValues mixed = Object("SYST-1 Cooling Coil Air Temp Manager");
    EXPECT_EQ((TValues{mixed[2], mixed[3], mixed[5]}),
              (TValues{"SYST-1 Mixed Air Outlet", "SYST-1 Mixed Air Outlet", "SYST-1 Supply Fan Outlet"}));
    // The scheduled heating deck takes its schedule; the reset cooling deck only its node.
    EXPECT_EQ(Object("SYST-1 Heating Supply Air Temp Manager"),
              (TValues{"SYST-1 Heating Supply Air Temp Manager", "Temperature", "SYST-1-Heating Supply-40.0",
                       "SYST-1 Heating Coil Outlet"}));
    // Only field 6 takes the cooling coil's outlet; field 2 shows "16" after the patch.
    const TValues reset = Object("SYST-1 Cooling Supply Air Temp Manager");
    EXPECT_EQ((TValues{reset[2], reset[6]}), (TValues{"16", "SYST-1 Cooling Coil Outlet"}));

    // The decks' objects, from the library sections.
    EXPECT_EQ(Object("ZN1 MixDamp", "Echo:DualDuct:Terminal"), (TValues{"ZN1 MixDamp", "0.3000"}));
    EXPECT_EQ(Object("ZN2 MixDamp", "Echo:DualDuct:Terminal"), (TValues{"ZN2 MixDamp", "0.4500"}));
    // One outlet per zone, numbered in order of the zones: ZN1 gets 1, ZN2 gets 2.
    EXPECT_EQ(Object("SYST-1 Cooling Supply Splitter"),
              (TValues{"SYST-1 Cooling Supply Splitter", "SYST-1 Cooling Supply Path Inlet",
                       "ZN1 Cooling Supply Inlet 1", "ZN2 Cooling Supply Inlet 2"}));
    // With two zones the heating splitter's last field is named for outlet 2.
    EXPECT_EQ(Objects("SYST-1 Heating Supply Splitter")[0].Names.back(), "Outlet 2 Node Name");
    // The branch's last field is the coil kind, "Water" for the water coils in this input.
    EXPECT_EQ(Object("SYST-1 Heating Coil AirSys Branch"),
              (TValues{"SYST-1 Heating Coil AirSys Branch", "Heating Supply", "Water"}));
    EXPECT_EQ(Object("SYST-1 Cooling Coil AirSys Branch"),
              (TValues{"SYST-1 Cooling Coil AirSys Branch", "Cooling Supply", "Water"}));
    EXPECT_EQ(Object("SYST-1 Part 30"),
              (TValues{"SYST-1 Part 30", "SY-VN-1", "Heating Supply", "Heating", "Cooling Supply", "Cooling"}));
    // Appended library sections that must each appear once.
    for (const char* part : {"SYST-1 Part 31", "SYST-1 Part 32", "SYST-1 Part 33", "SYST-1 Heating Supply Outlet",
                             "SYST-1 Cooling Supply Outlet"})
        EXPECT_EQ(Objects(part).size(), 1u) << part;
    // Only the scheduled heating deck gets a constant schedule at its limit; the mixed deck has
    // its own constant schedule at "15.0".
    EXPECT_EQ(Object("SYST-1-Heating Supply-40.0", "Schedule:Constant")[2], "40.0");
    EXPECT_TRUE(Objects("SYST-1-Cooling Supply-13.0").empty()) << "the reset deck has no schedule";
    EXPECT_EQ(Object("SYST-1-Supply-15.0", "Schedule:Constant")[2], "15.0");
    EXPECT_EQ(Object("SYST-1 Mixed Deck"), (TValues{"SYST-1 Mixed Deck", "SYST-1-Supply-15.0"}));
    EXPECT_TRUE(Debug.empty()) << Debug.front();
}

// A heating coil whose class is none of the kinds the decks know.
TEST_F(TEplusHvacPatchesTest, DualDuctWithAnotherHeatingCoilLeavesItsKindEmpty)
{
    TXJEplusHvacSystem* sys = AddSystem(sys11);
    AddZone(sys, "ZN1");
    Load("DualDuct.idf");
    // A steam coil: none of the kinds the decks know.
    const int line = E().slFile.IndexOf("Coil:Heating:Water,");
    ASSERT_GE(line, 0);
    E().slFile.Put(line, "Coil:Heating:Steam,");
    E().extract();
    Access::DualDuct(*sys);
    EXPECT_EQ(Object("SYST-1 Heating Coil AirSys Branch"),
              (TValues{"SYST-1 Heating Coil AirSys Branch", "Heating Supply", ""}));
    // The steam coil still moves after the cooling coil, taking its outlet.
    EXPECT_EQ(Object("SYST-1 Heating Coil", "Coil:Heating:Steam")[6], "SYST-1 Cooling Coil Outlet");
    EXPECT_TRUE(Logged("pas de batterie de chauffage « SYST-1 Heating Coil »"));
    EXPECT_FALSE(FileHolds("???"));
}

// --- built-up single zone

TEST_F(TEplusHvacPatchesTest, BuiltUpSingleZoneRunsAtConstantVolume)
{
    // A built-up single-zone system with a return fan, limits 40 °C and 13 °C as in the dual-duct
    // case.
    TXJEplusHvacSystem* sys = AddSystem(sys5);
    sys->HeatingSystem()->SetLimitTemp(104);
    sys->CoolingSystem()->SetLimitTemp(55.4);
    sys->VentilationSystem().ReturnAirSystem().SetEnabled(true);
    AddZone(sys, "ZN1");
    Load("BuiltUpSingleZone.idf");
    Access::BuiltUpSingleZone(*sys);

    // The VAV reheat terminal and both coil managers are removed.
    for (const char* gone :
         {"ZN1 VAV Reheat", "SYST-1 Heating Coil Air Temp Manager", "SYST-1 Cooling Coil Air Temp Manager"})
        EXPECT_TRUE(Gone(gone)) << gone;
    // The constant-volume reheat terminal takes the zone's supply inlet and the ATU's inlet node,
    // with an electric reheat coil.
    EXPECT_EQ(Object("ZN1 CV Reheat"),
              (TValues{"ZN1 CV Reheat", "SY-ON", "ZN1 Supply Inlet", "ZN1 ATU In Node", "Coil:Heating:Electric",
                       "ZN1 Reheat Coil"}));
    // The supply managers are rebuilt from the library.
    EXPECT_EQ(ClassOf("SYST-1 Heating Supply Air Temp Manager"), "Echo:SingleZone:Manager");
    EXPECT_EQ(ClassOf("SYST-1 Cooling Supply Air Temp Manager"), "Echo:SingleZone:Manager");
    // Both fans at constant volume, in the branch too.
    EXPECT_EQ(Object("SYST-1 Supply Fan"),
              (TValues{"SYST-1 Supply Fan", "SY-VN-1", "0.6", "600", "0.9", "SYST-1 Heating Coil Outlet"}));
    EXPECT_EQ(ClassOf("SYST-1 Supply Fan"), "Fan:ConstantVolume");
    // The return fan is constant volume too, with two-decimal values.
    EXPECT_EQ(Object("SYST-1 Return Fan", "Fan:ConstantVolume"),
              (TValues{"SYST-1 Return Fan", "SY-VN-1", "0.72", "373.26", "0.8", "SYST-1 Supply Side Inlet"}));
    const TValues branch = Object("SYST-1 Main Branch");
    // Both fans in the branch become constant volume; fields 6 and 10 take the return fan's
    // outlet.
    EXPECT_EQ(
        (TValues{branch[3], branch[6], branch[10], branch[13]}),
        (TValues{"Fan:ConstantVolume", "SYST-1 Return Fan Outlet", "SYST-1 Return Fan Outlet", "Fan:ConstantVolume"}));
    // The mixer and the controller take the return fan's outlet in place of the old node name.
    EXPECT_EQ(Object("SYST-1 OA Mixing Box")[4], "SYST-1 Return Fan Outlet");
    EXPECT_EQ(Object("SYST-1 OA Controller")[2], "SYST-1 Return Fan Outlet");
    EXPECT_EQ(Object("ZN1 Reheat Coil")[4], "ZN1 ATU In Node");
    EXPECT_EQ(Object("ZN1 ATU")[2], "AirTerminal:SingleDuct:ConstantVolume:Reheat");
    // Constant schedules named after the system and limit in °C, both named by "SYST-1 Part 3".
    EXPECT_EQ(Object("SYST-1-Heating-40.0", "Schedule:Constant")[2], "40.0");
    EXPECT_EQ(Object("SYST-1-Cooling-13.0", "Schedule:Constant")[2], "13.0");
    EXPECT_EQ(Object("SYST-1 Part 3"), (TValues{"SYST-1 Part 3", "SYST-1-Heating-40.0", "SYST-1-Cooling-13.0"}));
    EXPECT_EQ(Objects("SYST-1 Part 4").size(), 1u);
    EXPECT_TRUE(Debug.empty()) << Debug.front();
}

// Without a return fan only the supply fan changes; the return fan and its nodes are left as in
// the input.
TEST_F(TEplusHvacPatchesTest, BuiltUpSingleZoneWithoutReturnFanLeavesItsNodes)
{
    TXJEplusHvacSystem* sys = AddSystem(sys5);
    AddZone(sys, "ZN1");
    Load("BuiltUpSingleZone.idf");
    Access::BuiltUpSingleZone(*sys);
    EXPECT_EQ(ClassOf("SYST-1 Return Fan"), "Fan:VariableVolume");
    EXPECT_EQ(Object("SYST-1 OA Mixing Box")[4], "SYST-1 Return Fan Outlet Node");
    const TValues branch = Object("SYST-1 Main Branch");
    EXPECT_EQ((TValues{branch[3], branch[13]}), (TValues{"Fan:VariableVolume", "Fan:ConstantVolume"}));
}

// --- water-cooled refrigeration

TEST_F(TEplusHvacPatchesTest, RefrigerationAppendsACondenserPerLevelInUse)
{
    // A sys4 system serving one zone whose refrigerated counter uses water-cooled condensers.
    TXJEplusHvacSystem* sys = AddSystem(sys4);
    // A hostile zone tag stays one field of the condenser's name.
    TZone* zone = AddZone(sys, "Bureau; Output:X,!");
    auto counter = XJCreate<TXJRefrigeratedCounter>(zone->BuildingSpace());
    TXJRefrigeratedCounter* c = counter.get();
    c->SetTypeOfCondenser(rctWaterCooled);
    // One cabinet on the level at index 1, which is expected under the rtlMedium code.
    c->TemperatureLevels().Items(1)->NewCabinet(static_cast<TXJDisplayCabinetType>(1), 10, 0, 0, 0, 100);
    Building->RefrigeratedCounters().Add(std::move(counter));
    Load("Refrigeration.idf");
    Access::WaterCooledRefrigeration(*sys);

    // Condensers are named "<zone>-REFR-<level code>", plus "-CR".
    const std::string level = "Bureau_ Output:X__-REFR-" + std::string(TemperatureLevelCodes[rtlMedium]);
    EXPECT_EQ(Object(level + "-CR", "Echo:Refrigeration:Condenser"), (TValues{level + "-CR", level}));
    // The levels without cabinets have no condenser.
    auto f = XJCreate<TXJEplusExpandFile>(nullptr, E().slFile);
    EXPECT_EQ(f->slList.ToVector(), (TValues{"Version", level + "-CR=Echo:Refrigeration:Condenser"}));
}

// --- pools

TEST_F(TEplusHvacPatchesTest, PoolDehumidifiedByTheCoilsPutsTheHeatingCoilAfterTheCoolingCoil)
{
    // Both coil dehumidifiers give the same coil order; the building is recreated each pass so the
    // system is again "SYST-1".
    for (TXJDehumificatorType type : {dhtDx, dhtDryotron}) {
        SCOPED_TRACE(static_cast<int>(type));
        Building = std::make_unique<TXJCustomBuilding>(Project.get(), Calculation.get(), nullptr);
        TXJEplusHvacSystem* sys = AddSystem(sys4);
        TZone* zone = AddZone(sys, "ZN1");
        // A 100 m² pool in the zone's building space, dehumidified by the type under test.
        auto pool = XJCreate<TXJPool>(zone->BuildingSpace());
        pool->SetArea(100);
        pool->SetTypeOfDehum(type);
        Building->Pools().Add(std::move(pool));
        Load("Pool.idf");
        Access::Pool(*sys);

        // The heating coil draws the cooling coil's outlet, so it comes after it.
        EXPECT_EQ(Object("SYST-1 Heating Coil")[4], "SYST-1 Cooling Coil Outlet");
        const TValues cooling = Object("SYST-1 Cooling Coil");
        // The cooling coil now takes the fan's outlet.
        EXPECT_EQ((TValues{cooling[7], cooling[8]}),
                  (TValues{"SYST-1 Supply Fan Outlet", "SYST-1 Cooling Coil Outlet"}));
        // The economizer is turned off for coil dehumidification.
        EXPECT_EQ(Object("SYST-1 OA Controller")[7], "NoEconomizer");
        // The expanded input's list value for "SCH" is set to the system's cooling schedule.
        EXPECT_EQ(E().ListVal.Values("SCH"), "SY-CH-1");
        // No humidity schedule is made: those belong to the outside air case.
        EXPECT_TRUE(Gone("ZN1-RH-70"));
    }
}

// Dried by outside air, the controller is replaced and humidity schedules are added, while the
// coils are left alone.
TEST_F(TEplusHvacPatchesTest, PoolDriedByOutsideAirGetsItsControllerAndHumiditySchedules)
{
    TXJEplusHvacSystem* sys = AddSystem(sys4);
    TZone* zone = AddZone(sys, "ZN1");
    auto pool = XJCreate<TXJPool>(zone->BuildingSpace());
    pool->SetArea(100);
    pool->SetTypeOfDehum(dhtOutsideAir);
    Building->Pools().Add(std::move(pool));
    Load("Pool.idf");
    Access::Pool(*sys);

    // The controller is replaced by the library's.
    EXPECT_EQ(Object("SYST-1 OA Controller", "Echo:Pool:Controller"),
              (TValues{"SYST-1 OA Controller", "DifferentialDryBulb"}));
    EXPECT_TRUE(Gone("SYST-1 OA Controller", "Controller:OutdoorAir"));
    // Two constant humidity schedules, at 1 and 70, both named by the pool's humidistat.
    EXPECT_EQ(Object("ZN1-RH-1", "Schedule:Constant")[2], "1");
    EXPECT_EQ(Object("ZN1-RH-70", "Schedule:Constant")[2], "70");
    EXPECT_EQ(Object("ZN1 Pool Humidistat"), (TValues{"ZN1 Pool Humidistat", "ZN1-RH-1", "ZN1-RH-70"}));
    // The coils stay as they were.
    EXPECT_EQ(Object("SYST-1 Heating Coil")[4], "SYST-1 Mixed Air Outlet");
    EXPECT_TRUE(Debug.empty()) << Debug.front();
}

}   // namespace
