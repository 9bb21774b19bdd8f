// The simulated building: creation through the registry, factories, names and files, checks, input head,
// runs, results and consumption, variable files and the run-information file. The project, calculation and
// rule are small doubles reached through the building links; spaces, systems and geometries are doubles
// registered in the factory registry for the time of each test.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>

#include "ModelBaseTestSupport.h"
#include "Plat.DateTime.h"
#include "Plat.Exceptions.h"
#include "Plat.StringList.h"
#include "Plat.UIServices.h"
#include "TXJBuildingLinks.h"
#include "TXJCustomBuilding.h"
#include "TXJCustomBuildingGeometry.h"
#include "TXJCustomBuildingSpace.h"
#include "TXJCustomEquipment.h"
#include "TXJCustomInputFile.h"
#include "TXJCustomProject.h"
#include "TXJCustomReport.h"
#include "TXJCustomThermalSpace.h"
#include "TXJInputFile.h"
#include "TXJProcessEquipment.h"
#include "TXJvarFile.h"
#include "TempDir.h"
#include "XJ.EE.Sim.Basics.HeatPumps.h"
#include "XJ.EE.Sim.Basics.HeatRejection.h"
#include "XJ.EE.Sim.Basics.Heatings.h"
#include "XJ.EE.Sim.Basics.HvacSystem.h"
#include "XJ.EE.Sim.Basics.HvacSystems.h"
#include "XJ.EE.Sim.Basics.Plant.h"
#include "XJ.EE.Sim.Basics.PlantAssignment.h"
#include "XJ.EE.Sim.Basics.PlantEquipment.h"
#include "XJ.EE.Sim.Basics.PlantLists.h"
#include "XJ.EE.Sim.Basics.WaterLoops.h"
#include "XJ.EE.Sim.Factory.h"
#include "XJ.EE.Sim.Links.h"
#include "XJ.EE.Sim.Results.h"

namespace fs = std::filesystem;

// A step whose later part reaches such an operation: what comes before it is checked now.
#define UP_TO_MODEL_UNITS(stmt) \
    try { \
        stmt; \
    } catch (const plat::EAbstractError&) { \
    }

namespace {

// ---- Doubles of the project, calculation and rule (opaque handles through the links)

struct TFakeProject {
    // A real project base created for new construction; the links hand it out as the building's
    // project base, where the variable-file tests set the library folder.
    std::unique_ptr<TXJCustomProject> Base = XJCreate<TXJCustomProject>(ptNewConstruction);
    // Reached through ProjectBuildingErrorHandler; the fixture sets it to record every reported
    // error.
    TXJBuildingErrorEvent Handler;
    int InitLoadKAL = 0;
    int InputFileMode = 0;
    bool UseRatio = false;
    // Indexed by energy type with at(), so an energy beyond the five slots throws instead of
    // reading past the array.
    std::array<double, 5> Efficiency{1, 1, 1, 1, 1};
    bool Erase = false;
    // Stays -1 until the building reports its area through ProjectSetBuildingArea.
    double BuildingArea = -1;
    std::string PathRES;
    // Set through ProjectSetCurrentBuilding, so a test can see which building a run bound to the
    // project.
    TXJCustomBuilding* Current = nullptr;
};

struct TFakeCalc {
    TXJCalculationType Type = ctDOE2;
    bool RunOK = true;
    std::string RunError;
    // File names are formed by appending to this folder, so it ends with a separator.
    std::string Results = "/res/";
    // One list per listing kind, created on first access through CalculationListing; std::map
    // keeps the returned addresses stable as kinds are added.
    std::map<TXJRunListing, plat::TStringList> Listings;
    // Consumptions below this value read as zero in the consumption tests.
    double MinKwh = 1;
    TXJCustomBuilding* Current = nullptr;
    // Counts CalculationInitInputFile calls, that is, how often a run bound its input file.
    int InputBinds = 0;
};

struct TFakeRule {
    // The building's tag ID and head fields are built from this mode and abbreviation
    // ("NARU-NC-REF" for pNCref).
    TXJProjectBuildingType Mode = pNCref;
    std::string Abrev = "NARU";
    // Flags read back through the rule links; the efficiency-code and post-processing tests switch
    // IsDov and IsXJ.
    bool DoEst = false, DoHr = false, IsXJ = false, IsDov = false;
    // Current and Other record the buildings the rule is handed through its setters.
    TXJCustomBuilding* Current = nullptr;
    TXJCustomBuilding* Other = nullptr;
};

template <class T, class H>
T* As(H* h)
{
    // The building holds the project, calculation and rule only as opaque pointers and hands them
    // back to the links; this cast is valid only because every such pointer in these tests comes
    // from P(), C() or R() on the fixture's doubles.
    return reinterpret_cast<T*>(h);
}
template <class T, class H>
const T* As(const H* h)
{
    return reinterpret_cast<const T*>(h);
}

// ---- Doubles of the model classes

class TTestSpace : public TXJCustomBuildingSpace {
public:
    using TXJCustomBuildingSpace::TXJCustomBuildingSpace;
    // Counts InitVar calls; the override still runs the base so the space gets its defaults.
    int InitVars = 0;
    int VarLoads = 0;
    // Valid, UnderOK and Unmet let a test steer the building's validity and under-sizing checks
    // space by space.
    bool Valid = true;
    bool UnderOK = true;
    double Unmet = 0;
    void InitVar() override
    {
        ++InitVars;
        TXJCustomBuildingSpace::InitVar();
    }
    bool GetIsValid() override { return Valid; }
    bool CheckUnderSizing() override { return UnderOK; }
    double GetUnderSizingHours(TXJEnergyTransfertMode) const override { return Unmet; }
    // Counts variable-list loads instead of parsing them.
    void LoadVarList(const plat::TStringList&) override { ++VarLoads; }
    void loadVar(const plat::TStringList&) override {}
    bool GetEnabled() const override { return true; }
    // Left empty so only the counting subclass in the geometry test records thermal-space
    // creation.
    void AddThermalSpaces() override {}
};

class TTestSystem : public TXJHvacCustomSystem {
public:
    using TXJHvacCustomSystem::TXJHvacCustomSystem;
    // Counts InitVar calls; the NewHvac test shows they happen only when the creation flag is
    // true.
    int InitVars = 0;
    bool Valid = true;
    bool AskDelete = false;
    // Optional action run inside IsValid before the answer, so a test can throw from within the
    // check.
    std::function<void()> Raise;
    void InitVar() override { ++InitVars; }
    void LoadVarList(const plat::TStringList&) override {}
    bool IsValid() override
    {
        // Thrown before anything else in the check; the building answers it by removing the system
        // and every link to it.
        if (AskDelete) throw XJEx_DeleteHVAC("à supprimer");
        if (Raise) Raise();
        return Valid;
    }
    bool GetEnabled() const override { return true; }
};

class TTestGeometry : public TXJCustomBuildingGeometry {
public:
    // Counters of each geometry step, used to tell which path ExecuteGeometry took.
    int Clears = 0, Loads = 0, Execs = 0, Sums = 0;
    void ClearAll() override { ++Clears; }
    void LoadVar(const plat::TStringList&) override { ++Loads; }
    void Execute() override { ++Execs; }
    void ExecuteSum() override { ++Sums; }
    void ExecuteInput() override {}
};

// A building whose engine results are set by the test.
class TResultsBuilding : public TXJCustomBuilding {
public:
    using TXJCustomBuilding::FreeBuildingSpace;
    using TXJCustomBuilding::TXJCustomBuilding;
    // Each map is keyed by (energy, month) and month index 12 holds the whole year; a missing key
    // reads 0.
    std::map<std::pair<int, int>, double> Monthly, Demand, Added, Cooking;
    std::map<std::pair<int, int>, double> Usage;   // (group, end use) for the year
    std::map<std::pair<int, int>, double> YearUsage;   // (energy, end use)
    double OverHeat = 0, OverCool = 0, PeakDate = 0;
    std::vector<bool> Converts;

    double GetMonthlyConsumption(TXJEnergyType e, int m) const override { return Get(Monthly, e, m); }
    double GetMonthlyDemand(TXJEnergyType e, int m) const override { return Get(Demand, e, m); }
    double GetAddedConsumption(TXJEnergyType e, int m) const override { return Get(Added, e, m); }
    double GetCookingTransfertConsumption(TXJEnergyType e, int m) const override { return Get(Cooking, e, m); }
    double GetEnergyYearUsage(TXJEnergyType e, TXJUsageID u) const override { return Get(YearUsage, e, u); }
    double GetUsageConsumption(TXJElectricalOrFuel g, TXJUsageID u, int m) const override
    {
        // The combined group is left to the base class, which builds it from the electrical and
        // fuel answers; the other groups answer only for the year slot 12 and zero for every
        // month.
        if (g == uBoth) return TXJCustomBuilding::GetUsageConsumption(g, u, m);
        return m == 12 ? Get(Usage, g, u) : 0;
    }
    double GetOverLoadedHours(TXJEnergyTransfertMode mode) const override
    {
        return mode == etmHeating ? OverHeat : OverCool;
    }
    double GetSimulatedPeakModeDate(TXJEnergyTransfertMode) const override { return PeakDate; }
    // Records each flag, so a test can see how often and with which value the building converted
    // its hourly reports.
    void ConvertHourlyReports(bool Flag) override { Converts.push_back(Flag); }

private:
    static double Get(const std::map<std::pair<int, int>, double>& m, int a, int b)
    {
        // Unset pairs read 0 rather than inserting, so const getters leave the maps unchanged.
        const auto it = m.find({a, b});
        return it == m.end() ? 0 : it->second;
    }
};

// ---- Fixture

class TBuildingTest : public TModelBaseFixture {
protected:
    // The registries and links are held for the time of one test, so the overrides set in SetUp
    // and in single tests do not reach the next test.
    TXJScopedFactory FFactory;
    TXJScopedBuildingLinks FLinks;
    TXJScopedModelLinks FModelLinks;
    TFakeProject Project;
    TFakeCalc Calc;
    TFakeRule Rule;
    // Each entry is the error number and the argument strings the project's handler received.
    std::vector<std::pair<int, std::vector<std::string>>> Reported;

    // The doubles' addresses are passed where the model expects its classes; only the links read
    // them, through As.
    TXJProject* P() { return reinterpret_cast<TXJProject*>(&Project); }
    TXJCustomCalculation* C() { return reinterpret_cast<TXJCustomCalculation*>(&Calc); }
    TXJCustomRule* R() { return reinterpret_cast<TXJCustomRule*>(&Rule); }

    void SetUp() override
    {
        // The base fixture resets the format and globals first, so the registrations below start
        // from a known state.
        TModelBaseFixture::SetUp();
        RegisterModelFactories();
        RegisterBuildingFactories();
        RegisterBuildingModelLinks();
        TXJModelFactories& f = ModelFactories();
        // For every engine type, the registered space and system creators are replaced by ones
        // that build the counting doubles.
        for (TXJCalculationType e : {ctDOE2, ctEPlus, ctDOE22}) {
            f.SetSpace(e, [](TXJCustomBuilding* b) {
                return std::unique_ptr<TXJCustomBuildingSpace>(XJCreate<TTestSpace>(b));
            });
            f.SetSystem(e, [](TXJCustomBuilding* b, TXJHvacSystemType t, TXJHvacSystemType s) {
                return std::unique_ptr<TXJHvacCustomSystem>(XJCreate<TTestSystem>(b, s, t));
            });
        }
        // Both geometry types used in these tests get the recording double, so each test can read
        // its counters.
        for (TXJBuildingGeometryType g : {bgtUndefined, bgtRectangle})
            f.SetGeometry(g, [] { return std::unique_ptr<TXJCustomBuildingGeometry>(XJCreate<TTestGeometry>()); });
        // Besides recording, the handler writes a fixed title and text into the message; the
        // round-trip test later finds it stored as "Titre 100089. Texte".
        Project.Handler = [this](TXJMsgValidationList*, int ErrNo, const std::vector<std::string>& v,
                                 const std::string&, std::string& msg) {
            Reported.push_back({ErrNo, v});
            msg = "Titre " + std::to_string(ErrNo) + "\n\nTexte";
        };
        FillLinks();
    }

    // Every link the building calls is set here; the fixed answers (0.9 motor efficiency, 500 kWh
    // billed, azimuth 12.5, version "2.1E", tag "DOE2") are the values the tests expect back.
    void FillLinks()
    {
        // The project's answer to the water loops; the project double has no unit of its own.
        ModelLinks().BuildingDefaultMotorEfficiency = [](const TXJCustomBuilding*) { return 0.9; };
        TXJBuildingLinks& l = BuildingLinks();
        l.ProjectBuildingErrorHandler = [](const TXJProject* p) { return &As<TFakeProject>(p)->Handler; };
        l.ProjectBase = [](TXJProject* p) { return As<TFakeProject>(p)->Base.get(); };
        l.ProjectInitLoadKAL = [](const TXJProject* p) { return As<TFakeProject>(p)->InitLoadKAL; };
        l.ProjectInputFileMode = [](const TXJProject* p) { return As<TFakeProject>(p)->InputFileMode; };
        l.ProjectUseEquivalentRatio = [](const TXJProject* p) { return As<TFakeProject>(p)->UseRatio; };
        l.ProjectAnnualEfficiency = [](const TXJProject* p, TXJEnergyType e) {
            return As<TFakeProject>(p)->Efficiency.at(e);
        };
        // Every energy is billed 500 kWh, so a natural-gas year consumption of 100 gives a billing
        // ratio of 5.
        l.ProjectBillingKwhConsumption = [](const TXJProject*, TXJEnergyType) { return 500.0; };
        l.ProjectSetBuildingArea = [](TXJProject* p, double a) { As<TFakeProject>(p)->BuildingArea = a; };
        // No design days, billing dates or project information: the building runs these tests
        // without them.
        l.ProjectDesignDays = [](TXJProject*) -> TXJDesignDays* { return nullptr; };
        l.ProjectBillingDates = [](TXJProject*) -> TXJBillingDates* { return nullptr; };
        l.ProjectInfo = [](TXJProject*) -> TXJinfoKAL* { return nullptr; };
        l.ProjectAzimuth = [](const TXJProject*) { return 12.5; };
        l.ProjectEraseFiles = [](const TXJProject* p) { return As<TFakeProject>(p)->Erase; };
        l.ProjectSetPathRES = [](TXJProject* p, TXJCalculationType, const std::string& s) {
            As<TFakeProject>(p)->PathRES = s;
        };
        l.ProjectSetCurrentBuilding = [](TXJProject* p, TXJCustomBuilding* b) { As<TFakeProject>(p)->Current = b; };

        l.CalculationType = [](const TXJCustomCalculation* c) { return As<TFakeCalc>(c)->Type; };
        l.CalculationRunOK = [](const TXJCustomCalculation* c) { return As<TFakeCalc>(c)->RunOK; };
        l.CalculationSetRunOK = [](TXJCustomCalculation* c, bool v) { As<TFakeCalc>(c)->RunOK = v; };
        l.CalculationSetRunError = [](TXJCustomCalculation* c, const std::string& s) {
            As<TFakeCalc>(c)->RunError = s;
        };
        l.CalculationRun = [](TXJCustomCalculation*, int) {};
        l.CalculationSetCurrentBuilding = [](TXJCustomCalculation* c, TXJCustomBuilding* b) {
            As<TFakeCalc>(c)->Current = b;
        };
        l.CalculationInitInputFile = [](TXJCustomCalculation* c, TXJCustomBuilding*) {
            ++As<TFakeCalc>(c)->InputBinds;
        };
        l.CalculationLoadInfo = [](TXJCustomCalculation*) {};
        l.CalculationResultsFolder = [](const TXJCustomCalculation* c) { return As<TFakeCalc>(c)->Results; };
        l.CalculationEngineFolder = [](const TXJCustomCalculation*) { return std::string("/eng/"); };
        // The run name is "Sim" plus the building's tag, with "_AS<mode>" added for a mode of zero
        // or more: tag "3" with mode 2 gives "Sim3_AS2", mode -1 gives "Sim3".
        l.CalculationModifiedFileName = [](const TXJCustomCalculation*, int mode, const std::string& tag) {
            return "Sim" + tag + (mode >= 0 ? "_AS" + std::to_string(mode) : std::string());
        };
        l.CalculationModifierFileName = [](const TXJCustomCalculation*) { return std::string("/none/Mod"); };
        l.CalculationInputExtension = [](const TXJCustomCalculation*) { return std::string(".inp"); };
        l.CalculationVersionText = [](const TXJCustomCalculation*) { return std::string("2.1E"); };
        l.CalculationTag = [](const TXJCustomCalculation*) { return std::string("DOE2"); };
        // Period i reads as "JAN <i+1>" on day i+1 of January 2024, so the head's third date
        // (index 2) becomes "JAN 3".
        l.CalculationRunPeriod = [](const TXJCustomCalculation*, int i) {
            return TXJRunPeriodDate{"JAN " + std::to_string(i + 1), i + 1, 1, 2024, "MON"};
        };
        l.CalculationRunPeriodSplit = [](const TXJCustomCalculation*) { return false; };
        l.CalculationListing = [](TXJCustomCalculation* c, TXJRunListing k) { return &As<TFakeCalc>(c)->Listings[k]; };
        l.CalculationListingExtension = [](const TXJCustomCalculation*, TXJRunListing k) {
            // The input listing is written as ".inp", the intermediate one as ".bdl" and every
            // other kind as ".sim".
            return std::string(k == rlInput ? ".inp" : k == rlInterm ? ".bdl" : ".sim");
        };
        l.CalculationMinKwh = [](const TXJCustomCalculation* c) { return As<TFakeCalc>(c)->MinKwh; };

        l.RuleMode = [](const TXJCustomRule* r) { return As<TFakeRule>(r)->Mode; };
        l.RuleType = [](const TXJCustomRule*) { return rtNaru; };
        l.RuleAbrev = [](const TXJCustomRule* r) { return As<TFakeRule>(r)->Abrev; };
        l.RuleTag2 = [](const TXJCustomRule*) { return std::string("0"); };
        l.RuleRunInfo = [](const TXJCustomRule*) { return std::string("Règle NARU"); };
        l.RuleDoEstDemand = [](const TXJCustomRule* r) { return As<TFakeRule>(r)->DoEst; };
        l.RuleDoHrReports = [](const TXJCustomRule* r) { return As<TFakeRule>(r)->DoHr; };
        l.RuleIsXJ = [](const TXJCustomRule* r) { return As<TFakeRule>(r)->IsXJ; };
        l.RuleIsDov = [](const TXJCustomRule* r) { return As<TFakeRule>(r)->IsDov; };
        l.RuleSetCurrentBuilding = [](TXJCustomRule* r, TXJCustomBuilding* b) { As<TFakeRule>(r)->Current = b; };
        l.RuleSetOtherBuilding = [](TXJCustomRule* r, TXJCustomBuilding* b) { As<TFakeRule>(r)->Other = b; };
        l.SystemCheckStaticPressure = [](TXJHvacCustomSystem*) { return true; };
    }

    // The reference number becomes the tag in every file name ("Sim1" for 1) and index 0 leaves
    // the name without a suffix.
    std::unique_ptr<TResultsBuilding> NewBuilding(TXJBuildingType type = buReference, int refNo = 1)
    {
        auto b = XJCreate<TResultsBuilding>(P(), C(), R());
        b->SetTypeOf(type);
        b->SetRefNo(refNo);
        b->SetIdex(0);
        return b;
    }

    // The text is placed under its "[section]" header and installed in the global slot, where the
    // building reads its defaults.
    static void FillView(TXJGlobalSlot<TXJvarFile>& slot, const std::string& section, const std::string& text)
    {
        plat::TStringList sl;
        sl.SetText("[" + section + "]\n" + text);
        slot.Fill(std::make_unique<TXJvarFile>(sl, section));
    }
};

// A folder of its own under the temporary folder, removed at the end.
class TTempDir : public TempDir {
public:
    TTempDir() : TempDir("bldg") {}
    // Writes the whole text into a file of this folder, replacing any earlier one.
    void Write(const std::string& name, const std::string& text) const { std::ofstream(*this / name) << text; }
};

}   // namespace

// ---------------------------------------------------------------------------------------------------------
// Creation

TEST_F(TBuildingTest, RuleCreatesItsBuildingsThroughTheRegistry)
{
    // The building creator for DOE-2 comes from the default registration; an undefined engine has
    // none.
    TXJBuildings buildings(R());
    const TXJBuildingCreator* create = ModelFactories().BuildingCreator(ctDOE2);
    ASSERT_NE(create, nullptr);
    for (TXJBuildingType t : {buReference, buProposed, buProposed}) {
        std::unique_ptr<TXJCustomBuilding> b = (*create)(P(), C(), R());
        b->SetTypeOf(t);
        buildings.Add(std::move(b));
    }
    // Pairs the reference with the first proposed building, as a rule does before comparing them.
    buildings.Items(0)->SetOtherBuilding(buildings.Items(1));
    EXPECT_EQ(buildings.CountOfType(buReference), 1);
    EXPECT_EQ(buildings.CountOfType(buProposed), 2);
    EXPECT_EQ(buildings.Items(0)->Project(), P());
    EXPECT_EQ(buildings.Items(0)->Calculation(), C());
    EXPECT_EQ(buildings.Items(0)->Rule(), R());
    EXPECT_EQ(ModelFactories().BuildingCreator(ctUndefined), nullptr);
}

TEST_F(TBuildingTest, NewBuildingHoldsItsObjectsInCreationState)
{
    // Created outside a rule's list: type, number and index stay undefined (-1), auto-sizing is
    // off, and the name is formed from the undefined type.
    auto b = XJCreate<TXJCustomBuilding>(P(), C(), R());
    EXPECT_EQ(b->TypeOf(), buUndefined);
    EXPECT_EQ(b->RefNo(), -1);
    EXPECT_EQ(b->Idex(), -1);
    EXPECT_EQ(b->Name(), "Indéfini0");
    EXPECT_EQ(b->AutoSizeMode(), -1);
    EXPECT_TRUE(b->GoSysPlant());
    EXPECT_FALSE(b->RunOK());
    EXPECT_EQ(b->FloorWeight(), fwtUndefined);
    EXPECT_EQ(typeid(b->Plant()), typeid(TXJCustomPlant));
    ASSERT_NE(b->Extractor1(), nullptr);
    ASSERT_NE(b->Extractor2(), nullptr);
    EXPECT_NE(b->Extractor1(), b->Extractor2());
    ASSERT_NE(b->Geometry(), nullptr);
    EXPECT_EQ(b->Geometry()->TypeOf(), bgtUndefined);
    EXPECT_EQ(b->Geometry()->Building(), b.get());

    // 41 is the sum of the five kinds below, 5 + 5 + 15 + 15 + 1; the per-kind lists do not own
    // their heat pumps, and each kind numbers its own from 0.
    EXPECT_EQ(b->HeatPumps().Count(), 41);
    struct {
        TXJHeatPumpType type;
        TXJEnergyTransfertMode mode;
        int count;
    } const kinds[] = {{hptWaterToWater, etmHeating, 5},
                       {hptWaterToWater, etmCooling, 5},
                       {hptWaterToAir, etmHeating, 15},
                       {hptWaterToAir, etmCooling, 15},
                       {hptAirToAir, etmHeating, 1}};
    for (const auto& k : kinds) {
        TXJHeatPumps& list = b->GetHeatPumpsOf(k.type, k.mode);
        ASSERT_EQ(list.Count(), k.count);
        EXPECT_FALSE(list.OwnsObjects());
        for (int i = 0; i < list.Count(); ++i) {
            EXPECT_EQ(list.Items(i)->RefNo(), i);
            EXPECT_EQ(list.Items(i)->TypeOf(), k.type);
            EXPECT_EQ(list.Items(i)->Mode(), k.mode);
        }
    }
    // An undefined kind gives the full list rather than a per-kind one.
    EXPECT_EQ(&b->GetHeatPumpsOf(hptUndefined, etmCooling), &b->HeatPumps());

    // Each transfer mode lists two loops: heating holds the hot and low-temperature hot loops,
    // cooling holds the chilled loop and a dummy chilled loop.
    TXJWaterLoops& heat = b->GetEtmWaterLoops(etmHeating);
    ASSERT_EQ(heat.Count(), 2);
    EXPECT_EQ(heat.Items(0), b->HotWaterLoop());
    EXPECT_EQ(heat.Items(1), b->HotLtWaterLoop());
    EXPECT_EQ(heat.ObjectTitle(), "CH loops");
    TXJWaterLoops& cool = b->GetEtmWaterLoops(etmCooling);
    ASSERT_EQ(cool.Count(), 2);
    EXPECT_EQ(cool.Items(0), b->ChilledWaterLoop());
    EXPECT_EQ(cool.Items(1)->TypeOf(), wltChilledDummy);

    ASSERT_EQ(b->RefrigerationEquipments().Count(), 2);
    // Both sides are cast to the common list base, so the check is that the refrigeration list
    // holds these two lists themselves, not copies.
    EXPECT_EQ(static_cast<TXJObjectList*>(b->RefrigerationEquipments().Items(0)),
              static_cast<TXJObjectList*>(&b->RefrigeratedCounters()));
    EXPECT_EQ(static_cast<TXJObjectList*>(b->RefrigerationEquipments().Items(1)),
              static_cast<TXJObjectList*>(&b->ColdRooms()));
    EXPECT_EQ(b->slInput().Count(), 0);
}

TEST_F(TBuildingTest, EngineWithoutClassesCreatesNoPlantNorExtractor)
{
    // With no classes registered for an undefined engine, creation leaves the extractors out and
    // the space and system factories return null without adding anything.
    Calc.Type = ctUndefined;
    auto b = XJCreate<TXJCustomBuilding>(P(), C(), R());
    EXPECT_EQ(b->Extractor1(), nullptr);
    EXPECT_EQ(b->NewSpace(true), nullptr);
    EXPECT_EQ(b->NewHvac(sys4, sysNil, true), nullptr);
    EXPECT_EQ(b->BuildingSpaces().Count(), 0);
    EXPECT_EQ(b->HvacSystems().Count(), 0);
}

// ---------------------------------------------------------------------------------------------------------
// Factories

TEST_F(TBuildingTest, NewSpaceIsAlwaysInitialisedAndNumberedFromOne)
{
    auto b = NewBuilding();
    // InitVar runs even with the flag false; numbers follow creation order from 1.
    TXJCustomBuildingSpace* s1 = b->NewSpace(false);
    TXJCustomBuildingSpace* s2 = b->NewSpace(true);
    ASSERT_NE(s1, nullptr);
    EXPECT_EQ(dynamic_cast<TTestSpace*>(s1)->InitVars, 1);
    EXPECT_EQ(s1->RefNo(), 1);
    EXPECT_EQ(s2->RefNo(), 2);
    EXPECT_EQ(s1->TypeOf(), bstConditioned);
    EXPECT_EQ(s1->ThermalSpaces().Building(), b.get());
    EXPECT_EQ(s1->Building(), b.get());
}

TEST_F(TBuildingTest, NewPlenumSpaceTakesThePlenumSetPoints)
{
    // "PLENUM_T" holds the heating and cooling set points separated by "|".
    FillView(SimulationGlobals().LoadView, "V.LOAD", "PLENUM_T=15.5|29");
    auto b = NewBuilding();
    TXJCustomBuildingSpace* s = b->NewPlenumSpace(false);
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->TypeOf(), bstPlenum);
    EXPECT_DOUBLE_EQ(s->HeatingSetPoint(), 15.5);
    EXPECT_DOUBLE_EQ(s->CoolingSetPoint(), 29);
}

TEST_F(TBuildingTest, NewHvacKeepsTypeAndSubTypeAndNumbersAfterTheOffset)
{
    auto b = NewBuilding();
    // With an offset of 10, the systems are numbered 11 and 12; only the one created with the flag
    // true ran InitVar.
    b->HvacSystems().SetofsNo(10);
    TXJHvacCustomSystem* a = b->NewHvac(sys0, sys4, true);
    TXJHvacCustomSystem* c = b->NewHvac(sys3, sysNil, false);
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->TypeOf(), sys0);
    EXPECT_EQ(a->SubType(), sys4);
    EXPECT_EQ(a->RefNo(), 11);
    EXPECT_EQ(c->RefNo(), 12);
    EXPECT_EQ(a->HvacSystems(), &b->HvacSystems());
    EXPECT_EQ(dynamic_cast<TTestSystem*>(a)->InitVars, 1);
    EXPECT_EQ(dynamic_cast<TTestSystem*>(c)->InitVars, 0);
}

TEST_F(TBuildingTest, NewPoolReadsItsVariablesFromTheBuildingView)
{
    // The pool's multiplier, recovery, temperature difference and design value come from these
    // four keys of the building view.
    FillView(SimulationGlobals().BuildingView, "V.BUILDING",
             "POOL_MULT=1.5\nPOOL_RECVRY=0.6\nPOOL_DT=2\nPOOL_DESIGN=30");
    auto b = NewBuilding();
    TXJCustomBuildingSpace* s = b->NewSpace(true);
    TXJPool* p = b->NewPool(s);
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->BuildingSpace(), s);
    EXPECT_DOUBLE_EQ(p->multFactor(), 1.5);
    EXPECT_DOUBLE_EQ(p->Efficiency(), 0.6);
    EXPECT_DOUBLE_EQ(p->deltaT(), 2);
    EXPECT_DOUBLE_EQ(p->DesignValue(), 30);
    EXPECT_EQ(b->Pools().Count(), 1);
}

TEST_F(TBuildingTest, NewHeatRejectionByType)
{
    // The two known types are added to the given list; an undefined type gives null and adds
    // nothing, so the count grows by exactly two.
    auto b = NewBuilding();
    TXJHeatRejections& list = b->Plant().HeatRejections();
    const int before = list.Count();
    EXPECT_NE(dynamic_cast<TXJCoolingTower*>(b->NewHeatRejection(hwltCoolingTower, b->ChilledWaterLoop(), list)),
              nullptr);
    EXPECT_NE(dynamic_cast<TXJGeothermalExchange*>(b->NewHeatRejection(hwltGeothermic, b->ChilledWaterLoop(), list)),
              nullptr);
    EXPECT_EQ(b->NewHeatRejection(hwltUndefined, b->ChilledWaterLoop(), list), nullptr);
    EXPECT_EQ(list.Count(), before + 2);
}

TEST_F(TBuildingTest, NewGeometryFromVariablesByCode)
{
    auto b = NewBuilding();
    // None of these codes names a known geometry, in any case or when empty: each gives an
    // undefined geometry that loads no variables.
    for (const char* code : {"KAL", "kal", "NOPE", ""}) {
        plat::TStringList sl;
        sl.Add(std::string("GTYP=") + code);
        TXJCustomBuildingGeometry* g = b->NewGeometry(sl);
        EXPECT_EQ(g, b->Geometry());
        EXPECT_EQ(g->TypeOf(), bgtUndefined) << code;
        EXPECT_EQ(dynamic_cast<TTestGeometry*>(g)->Loads, 0) << code;
    }
    plat::TStringList sl;
    // "rect" gives a rectangle that is tied to the building and project and loads the list once; a
    // later test uses "RECT", so the code is matched regardless of case.
    sl.Add("GTYP=rect");
    TXJCustomBuildingGeometry* g = b->NewGeometry(sl);
    EXPECT_EQ(g, b->Geometry());
    EXPECT_EQ(g->TypeOf(), bgtRectangle);
    EXPECT_EQ(g->Building(), b.get());
    EXPECT_EQ(g->Project(), P());
    EXPECT_EQ(dynamic_cast<TTestGeometry*>(g)->Loads, 1);
}

// ---------------------------------------------------------------------------------------------------------
// Names, tags, files and auto-sizing

TEST_F(TBuildingTest, NamesTagsAndFiles)
{
    // Name and abbreviation come from the building type; index 1 adds "2", index 0 adds nothing.
    auto b = NewBuilding(buReference, 3);
    EXPECT_EQ(b->Name(), "Référence");
    EXPECT_EQ(b->Abrev(), "REF");
    b->SetIdex(1);
    EXPECT_EQ(b->Name(), "Référence2");
    EXPECT_EQ(b->Abrev(), "REF2");
    b->SetIdex(0);
    // The tag is the reference number; the second tag is "0" for the reference and "1" for a
    // proposed building.
    EXPECT_EQ(b->GetTag(), "3");
    EXPECT_EQ(b->GetTag2(), "0");
    EXPECT_EQ(NewBuilding(buProposed)->GetTag2(), "1");
    // The tag ID joins the rule's abbreviation, the mode ("NC" for pNCref) and the building's
    // abbreviation; an auto-size mode adds "-AS<mode>".
    EXPECT_EQ(b->GetTagID(), "NARU-NC-REF");
    EXPECT_EQ(b->FileName(), "/res/Sim3");
    EXPECT_EQ(b->FileName0(), "Sim3");
    b->SetAutoSizeMode(2);
    EXPECT_EQ(b->GetTagID(), "NARU-NC-REF-AS2");
    EXPECT_EQ(b->FileName(), "/res/Sim3_AS2");
    // FileName follows the auto-size mode, while FileName2 keeps the plain run name.
    EXPECT_EQ(b->FileName2(), "/res/Sim3");
    // The results folder is read once and kept, so this later change is not seen.
    Calc.Results = "/other/";
    EXPECT_EQ(b->PathRES(), "/res/") << "the results folder is kept once known";
    EXPECT_EQ(b->PathCAL(), "/eng/");
    EXPECT_EQ(b->TagLayer(), "LAY");
    EXPECT_EQ(b->TagConst(), "CST");
    EXPECT_EQ(b->GetNbOfTitlesHourlyReports(), 5);
    // With no space, or a space that has no thermal space, the thermal-space tag is empty.
    EXPECT_EQ(b->ThermalSpaceTag(), "") << "no space";
    b->NewSpace(true);
    EXPECT_EQ(b->ThermalSpaceTag(), "") << "a space without thermal space";
    EXPECT_EQ(b->NbOfBuildingSpaces(), 1);
    EXPECT_EQ(b->NbOfThermalSpaces(), 0);
}

TEST_F(TBuildingTest, AutoSizeModeSetsTheSectionFlags)
{
    // Each mode sets the three sections: 0 loads and systems, 1 and 2 systems and plant, 3 plant
    // only, -1 and 4 none; economics are never auto-sized.
    struct {
        int mode;
        bool loads, systems, plant;
    } const cases[] = {{0, true, true, false},  {1, false, true, true},    {2, false, true, true},
                       {3, false, false, true}, {-1, false, false, false}, {4, false, false, false}};
    auto b = NewBuilding();
    for (const auto& c : cases) {
        b->SetAutoSizeMode(c.mode);
        EXPECT_EQ(b->GetAutoSize(dstLOADS), c.loads) << c.mode;
        EXPECT_EQ(b->GetAutoSize(dstSYSTEMS), c.systems) << c.mode;
        EXPECT_EQ(b->GetAutoSize(dstPLANT), c.plant) << c.mode;
        EXPECT_FALSE(b->GetAutoSize(dstECONOMICS));
        EXPECT_EQ(b->IsAutoSize(), c.loads || c.systems || c.plant);
    }
    // Mode 0 counts as full auto-sizing under the new-construction reference but not under pBEref,
    // where mode 1 does.
    b->SetAutoSizeMode(0);
    EXPECT_TRUE(b->AutoSizeALL());
    Rule.Mode = pBEref;
    EXPECT_FALSE(b->AutoSizeALL());
    b->SetAutoSizeMode(1);
    EXPECT_TRUE(b->AutoSizeALL());
}

TEST_F(TBuildingTest, AutoSizeModeNamesTheInputFile)
{
    // Setting the mode renames the loaded library's input file: "/res/" + "Sim1_AS3" + ".inp".
    TTempDir dir;
    dir.Write("lib.txt", "[==HEAD.3==]\nEND\n");
    TXJInputFile& input = SimulationGlobals().LoadTemplateLibrary(dir.Path() + "lib.txt");
    auto b = NewBuilding();
    b->SetAutoSizeMode(3);
    EXPECT_EQ(input.FileName(), "/res/Sim1_AS3.inp");
}

// ---------------------------------------------------------------------------------------------------------
// Input head

TEST_F(TBuildingTest, InputHeadFieldsAndConstructions)
{
    TTempDir dir;
    dir.Write("lib.txt", "[==CONST1==]\nCONST\n[==HEAD.2==]\nHEAD2\n[==HEAD.3==]\nHEAD3\n");
    TXJInputFile& input = SimulationGlobals().LoadTemplateLibrary(dir.Path() + "lib.txt");
    FillView(SimulationGlobals().ProjectView, "V.PROJECT", "COPYR=Copyright Velta");
    auto b = NewBuilding();
    b->ExecuteHead();
    EXPECT_EQ(input.ListVal.Values("VERSION"), "2.1E");
    EXPECT_EQ(input.ListVal.Values("COPYRIGHT"), "Copyright Velta " + std::to_string(XJCurrentYear()));
    EXPECT_EQ(input.ListVal.Values("L2"), "vm840");
    EXPECT_EQ(input.ListVal.Values("L4"), "NARU-NC-REF");
    EXPECT_EQ(input.ListVal.Values("MODE"), "NCref");
    EXPECT_EQ(input.ListVal.Values("RULE"), "NARU");
    EXPECT_EQ(input.ListVal.Values("NSEP"), "-");

    // The run dates come from the calculation's periods; DAT_SPLIT is "0" because the period is
    // not split, and the azimuth is written with a point although the format uses a comma.
    b->ExecuteHeadDates();
    EXPECT_EQ(input.ListVal.Values("DAT2"), "JAN 3");
    EXPECT_EQ(input.ListVal.Values("DAT2_D"), "3");
    EXPECT_EQ(input.ListVal.Values("DAT3_Y"), "2024");
    EXPECT_EQ(input.ListVal.Values("DAT_SPLIT"), "0");
    EXPECT_EQ(input.ListVal.Values("AZIMUTH"), "12.5");

    // A suffix of -1 takes the input file's suffix (3), while 2 overrides it; the prefixes come
    // from TagConst and TagLayer.
    input.Setsuf(3);
    b->ExecuteConstruction("WALL", -1);
    EXPECT_EQ(input.ListVal.Values("CONST_1"), "CST-WALL.3");
    EXPECT_EQ(input.ListVal.Values("CONST_1_LAY"), "LAY-WALL.3");
    b->ExecuteConstruction("WALL", 2);
    EXPECT_EQ(input.ListVal.Values("CONST_1"), "CST-WALL.2");
}

TEST_F(TBuildingTest, InputWritingWithoutTemplateLibraryIsRefused)
{
    auto b = NewBuilding();
    // The fixture's reset leaves no template library loaded, so writing the input end is refused.
    EXPECT_THROW(b->ExecuteHeadEnd(), plat::EInvalidOperation);
}

TEST_F(TBuildingTest, SourceEfficiencyCode)
{
    // The code is the prefix plus the value: no source gives "", an empty value gives "0", or "4"
    // under a Dov or XJ rule, and a source that must be 100 % efficient gives "1" whatever the
    // value.
    class TTestSource : public TXJCustomSource {
    public:
        TTestSource() : TXJCustomSource(nullptr, "SRC") {}
        bool Must = false;
        bool MustHave100pcEfficiency() const override { return Must; }
    };
    auto b = NewBuilding();
    TTestSource src;
    EXPECT_EQ(b->GetSourceEfficiencyCode(nullptr, "E", "7"), "");
    EXPECT_EQ(b->GetSourceEfficiencyCode(&src, "E", "7"), "E7");
    EXPECT_EQ(b->GetSourceEfficiencyCode(&src, "E", ""), "E0");
    Rule.IsDov = true;
    EXPECT_EQ(b->GetSourceEfficiencyCode(&src, "E", ""), "E4");
    Rule.IsDov = false;
    Rule.IsXJ = true;
    EXPECT_EQ(b->GetSourceEfficiencyCode(&src, "E", ""), "E4");
    src.Must = true;
    EXPECT_EQ(b->GetSourceEfficiencyCode(&src, "E", "7"), "E1");
}

TEST_F(TBuildingTest, TagInputTitleStampsTheFourthTitleLine)
{
    auto b = NewBuilding();
    b->slInput().Add("TITLE LINE-1 = *a*");
    b->slInput().Add("  LINE-4 = old title");
    b->slInterm().Add("no title here");
    // Only the text after "LINE-4 =" in the input list is replaced, keeping its indentation; the
    // intermediate list has no such line and is left unchanged.
    b->TagInputTitle();
    EXPECT_EQ(b->slInput().Get(1), "  LINE-4 = *NARU-NC-REF*");
    EXPECT_EQ(b->slInterm().Get(0), "no title here");
}

// ---------------------------------------------------------------------------------------------------------
// Runs and run files

TEST_F(TBuildingTest, ExecuteDoesNothingOnceTheCalculationFailed)
{
    // Once the calculation has failed, Execute returns before clearing the input, binding the
    // input file or naming the rule's current building.
    Calc.RunOK = false;
    auto b = NewBuilding();
    b->slInput().Add("kept");
    b->Execute();
    EXPECT_EQ(b->slInput().Count(), 1);
    EXPECT_EQ(Calc.InputBinds, 0);
    EXPECT_EQ(Rule.Current, nullptr);
}

TEST_F(TBuildingTest, RunErrorFailsTheCalculation)
{
    auto b = NewBuilding();
    // The message is prefixed with the rule's run information; the calculation is marked failed,
    // error 100060 is added with the message as "ErrorCode=…", and no measures can be generated.
    b->AddRunError("42");
    EXPECT_EQ(Calc.RunError, "Règle NARU : 42");
    EXPECT_FALSE(Calc.RunOK);
    ASSERT_EQ(b->Errors().Count(), 1);
    EXPECT_EQ(b->Errors().Codes(0), 100060);
    ASSERT_EQ(Reported.size(), 1u);
    EXPECT_EQ(Reported[0].second, std::vector<std::string>{"ErrorCode=Règle NARU : 42"});
    EXPECT_FALSE(b->Errors().CanGenerateMeasures());

    // An extractor's run error names its reports in words, never as its bit set.
    TXJCustomExtractor ex(b.get());
    // Code 7 sets three bits and gives three report names; code 0 gives the message about results
    // discarded by the reported errors.
    ex.SetErrCode(7);
    b->AddRunError(ex);
    EXPECT_EQ(Calc.RunError, "Règle NARU : Listage de simulation incomplet : rapports gen0 gen1 PSB");
    ex.SetErrCode(0);
    b->AddRunError(ex);
    EXPECT_EQ(Calc.RunError, "Règle NARU : résultats écartés par les erreurs signalées");
}

TEST_F(TBuildingTest, SaveRunFilesByEngine)
{
    TTempDir dir;
    // DOE-2 writes the input as the building's stamped copy followed by the calculation's listing,
    // and the output listing appears twice.
    Calc.Results = dir.Path();
    Calc.Listings[rlInput].Add("  LINE-4 = x");
    Calc.Listings[rlOutput].Add("OUT");
    auto b = NewBuilding();
    b->SaveRunFiles(true);
    plat::TStringList in, out;
    in.LoadFromFile(dir.Path() + "Sim1.inp");
    out.LoadFromFile(dir.Path() + "Sim1.sim");
    // DOE-2.1E: the building's stamped copy, then the calculation's listing.
    EXPECT_EQ(Lines(in), (std::vector<std::string>{"  LINE-4 = *NARU-NC-REF*", "  LINE-4 = x"}));
    EXPECT_EQ(Lines(out), (std::vector<std::string>{"OUT", "OUT"}));

    // EnergyPlus with the flag false writes the listing alone, and the building's own input list
    // stays empty.
    Calc.Type = ctEPlus;
    auto e = NewBuilding(buProposed, 2);
    e->SaveRunFiles(false);
    in.LoadFromFile(dir.Path() + "Sim2.inp");
    EXPECT_EQ(Lines(in), (std::vector<std::string>{"  LINE-4 = x"}));
    EXPECT_EQ(e->slInput().Count(), 0);

    // When the project erases files, no input file is left for the building.
    Project.Erase = true;
    auto n = NewBuilding(buProposed, 4);
    n->SaveRunFiles(true);
    EXPECT_FALSE(fs::exists(dir / "Sim4.inp"));
}

TEST_F(TBuildingTest, DeleteResultFilesTouchesOnlyTheBuildingsOwnPlainFiles)
{
    TTempDir dir, outside;
    Calc.Results = dir.Path();
    // Only plain files whose names start with the run name "Sim1" are removed; another building's
    // file, unrelated files, the contents of a folder named like the run and a link (with its
    // target outside) all remain.
    for (const char* f : {"Sim1.inp", "Sim1.ini", "Sim1hr.xls", "Sim2.inp", "other.txt"}) dir.Write(f, "x");
    fs::create_directory(dir / "Sim1dir");
    dir.Write("Sim1dir/inner.txt", "x");
    outside.Write("target.txt", "keep");
    fs::create_symlink(outside / "target.txt", dir / "Sim1link");

    auto b = NewBuilding();
    b->DeleteResultFiles();
    for (const char* gone : {"Sim1.inp", "Sim1.ini", "Sim1hr.xls"}) EXPECT_FALSE(fs::exists(dir / gone)) << gone;
    for (const char* kept : {"Sim2.inp", "other.txt", "Sim1dir/inner.txt"}) EXPECT_TRUE(fs::exists(dir / kept)) << kept;
    EXPECT_TRUE(fs::is_symlink(dir / "Sim1link"));
    EXPECT_TRUE(fs::exists(outside / "target.txt"));

    // An empty name deletes nothing.
    BuildingLinks().CalculationModifiedFileName = [](const TXJCustomCalculation*, int, const std::string&) {
        return std::string();
    };
    auto e = NewBuilding();
    e->DeleteResultFiles();
    EXPECT_TRUE(fs::exists(dir / "other.txt"));
}

TEST_F(TBuildingTest, StoredRunPathConvertsHourlyReportsWithTheFlagSet)
{
    // Loading the stored run's hourly reports converts them once, with the flag true.
    auto b = NewBuilding();
    b->LoadHourlyReports();
    EXPECT_EQ(b->Converts, std::vector<bool>{true});
}

TEST_F(TBuildingTest, LoadWithoutRunInformationFile)
{
    TTempDir dir;
    Calc.Results = dir.Path();
    auto b = NewBuilding();
    b->NewSpace(true);
    b->NewHvac(sys4, sysNil, false);
    std::string name, msg;
    EXPECT_EQ(b->Load(std::string(), std::string(), true, name, msg), -1);
    EXPECT_EQ(name, dir.Path() + "Sim1");
    EXPECT_EQ(msg, dir.Path() + "Sim1.ini ???");
    EXPECT_FALSE(b->Enabled());
    EXPECT_EQ(b->BuildingSpaces().Count(), 0);
    EXPECT_EQ(b->HvacSystems().Count(), 0);

    Calc.Results = "/new/path/";
    // A new folder is passed to the project and replaces the results folder kept so far.
    EXPECT_EQ(b->Load("/new/path/", msg), -1);
    EXPECT_EQ(Project.PathRES, "/new/path/");
    EXPECT_EQ(msg, "/new/path/Sim1.ini ???") << "the results folder kept before is given up";

    // Without the check the building loads its name only.
    EXPECT_EQ(b->LoadFile("/x/Run.sim"), 0);
    EXPECT_TRUE(b->Enabled());
}

// ---------------------------------------------------------------------------------------------------------
// Checks

TEST_F(TBuildingTest, PostProcessingOfOverloadedHeatingByRule)
{
    // One enabled boiler with 150.4 overloaded heating hours makes error 100015, reported in whole
    // hours.
    auto b = NewBuilding();
    b->Plant().Boilers().Items(0)->SetEnabled(true);
    b->OverHeat = 150.4;
    EXPECT_FALSE(b->ValidPostProcessing());
    ASSERT_EQ(b->Errors().Count(), 1);
    EXPECT_EQ(b->Errors().Codes(0), 100015);
    EXPECT_EQ(Reported.back().second, std::vector<std::string>{"NbHours=150"});

    // Under a Dov rule the same overload is a warning (200215) rather than an error, and 99.9
    // overloaded cooling hours add nothing.
    Rule.IsDov = true;
    auto d = NewBuilding();
    d->Plant().Boilers().Items(0)->SetEnabled(true);
    d->OverHeat = 150.4;
    d->OverCool = 99.9;
    EXPECT_TRUE(d->ValidPostProcessing());
    EXPECT_EQ(d->Errors().Count(), 0);
    ASSERT_EQ(d->Warnings().Count(), 1);
    EXPECT_EQ(d->Warnings().Codes(0), 200215);

    // At 100 cooling hours a second warning, 200004, follows the heating one.
    d->OverCool = 100;
    d->Warnings().Clear();
    EXPECT_TRUE(d->ValidPostProcessing());
    EXPECT_EQ(d->Warnings().Codes(1), 200004);
}

TEST_F(TBuildingTest, PostProcessingRunsEveryCheck)
{
    // Each system gets its static-pressure check even after an earlier one failed, so two systems
    // give two calls.
    int pressureChecks = 0;
    BuildingLinks().SystemCheckStaticPressure = [&](TXJHvacCustomSystem*) {
        ++pressureChecks;
        return false;
    };
    auto b = NewBuilding();
    auto* s1 = dynamic_cast<TTestSpace*>(b->NewSpace(true));
    auto* s2 = dynamic_cast<TTestSpace*>(b->NewSpace(true));
    b->NewHvac(sys4, sysNil, false);
    b->NewHvac(sys4, sysNil, false);
    s1->UnderOK = false;
    s2->Unmet = 120;
    // The first space's failed sizing check makes heating under-sized, and the cooling hours are
    // the 120 of the second space.
    EXPECT_FALSE(b->ValidPostProcessing());
    EXPECT_EQ(pressureChecks, 2);
    EXPECT_TRUE(b->GetIsUnderSizing(etmHeating));
    EXPECT_DOUBLE_EQ(b->GetUnderSizingHours(etmCooling), 120);
}

TEST_F(TBuildingTest, BuildingWithoutSpaceIsInvalid)
{
    // Everything else valid: the hot water's demand schedule is in the template library.
    TTempDir dir;
    // The library holds the section the hot water's schedule "01" needs, so the only error left is
    // 100089 for a building without spaces.
    dir.Write("lib.txt", "[==SY-01-ES==]\nDEMANDE\n");
    SimulationGlobals().LoadTemplateLibrary(dir.Path() + "lib.txt");
    auto b = NewBuilding();
    b->PlantAssign().DomesticHotWater()->SetScheduleIdx("01");
    EXPECT_FALSE(b->IsValid());
    ASSERT_EQ(b->Errors().Count(), 1);
    EXPECT_EQ(b->Errors().Codes(0), 100089);
    EXPECT_FALSE(b->Errors().CanGenerateMeasures());
}

TEST_F(TBuildingTest, SystemAskingToBeDeletedLeavesNoLinkToIt)
{
    auto b = NewBuilding();
    TXJCustomBuildingSpace* s = b->NewSpace(true);
    b->NewSpace(true);
    TXJHvacCustomSystem* keep = b->NewHvac(sys4, sysNil, false);
    auto* sys = dynamic_cast<TTestSystem*>(b->NewHvac(sys0, sys5, false));
    sys->AskDelete = true;
    s->SetHVAC(sys);
    keep->SetsysAirMakeUp(sys);
    // The deleted system leaves the list and the other system's make-up-air link to it is cleared,
    // while its space stays without a system.
    b->IsValid();
    ASSERT_EQ(b->HvacSystems().Count(), 1);
    EXPECT_EQ(b->HvacSystems().Items(0), keep);
    EXPECT_EQ(keep->sysAirMakeUp(), nullptr);
    // Not a multi-zone make-up-air system: its space stays, without a system.
    EXPECT_EQ(b->BuildingSpaces().Count(), 2);
    EXPECT_EQ(s->HvacSystem(), nullptr);
}

TEST_F(TBuildingTest, FailingSystemCheckIsShownAndTheCheckGoesOn)
{
    plat::ScriptedUI ui;
    // One OK answer is queued for the single dialog; the UI is reset before the assertions, so an
    // early return cannot leave it pointing to this local.
    ui.QueueButton(plat::mbOK);
    plat::SetUI(&ui);
    auto b = NewBuilding();
    b->NewSpace(true);
    auto* later = dynamic_cast<TTestSystem*>(b->NewHvac(sys4, sysNil, false));
    auto* first = dynamic_cast<TTestSystem*>(b->NewHvac(sys4, sysNil, false));
    first->Raise = [] { throw plat::EOSError("Vérification impossible"); };
    later->Valid = false;
    // The first system's exception is shown and the check goes on to the second, whose false
    // answer makes the building invalid; no system is removed.
    EXPECT_FALSE(b->IsValid());
    plat::SetUI(nullptr);
    ASSERT_EQ(ui.Dialogs.size(), 1u);
    EXPECT_EQ(ui.Dialogs[0].Instruction, "Vérification impossible");
    EXPECT_EQ(b->HvacSystems().Count(), 2);

    // A check that nobody has written is a fault, not a finding.
    first->Raise = [] { plat::RaiseAbstractError("TTestSystem", "IsValid"); };
    // An abstract-method error is not shown but reaches the caller.
    EXPECT_THROW(b->IsValid(), plat::EAbstractError);
}

TEST_F(TBuildingTest, FreedSpaceIsDetachedFromEverythingThatPointsToIt)
{
    auto b = NewBuilding();
    auto other = NewBuilding(buProposed);
    b->SetOtherBuilding(other.get());
    TXJCustomBuildingSpace* s = b->NewSpace(true);
    TXJCustomBuildingSpace* keep = b->NewSpace(true);
    TXJCustomBuildingSpace* twin = other->NewSpace(true);
    twin->SetOtherBuildingSpace(s);
    keep->SetOtherBuildingSpace(s);
    TXJHvacCustomSystem* sys = b->NewHvac(sys4, sysNil, false);
    s->SetHVAC(sys);
    keep->SetHVAC(sys);
    sys->SetPlenumBuildingSpace(s);
    auto ts = XJCreate<TXJCustomThermalSpace>();
    ts->SetBuildingSpace(s);
    TXJCustomThermalSpace* t = ts.get();
    b->ThermalSpaces().Add(std::move(ts));
    sys->ThermalSpaces().AddRef(t);

    // Freeing the space clears every link to it: the building's and system's space lists, the
    // system's plenum, the thermal space in both the system and the building, and the other-space
    // links from both buildings.
    b->FreeBuildingSpace(s);
    EXPECT_EQ(b->BuildingSpaces().Count(), 1);
    EXPECT_EQ(sys->BuildingSpaces().Count(), 1);
    EXPECT_EQ(sys->BuildingSpaces().Items(0), keep);
    EXPECT_EQ(sys->PlenumBuildingSpace(), nullptr);
    EXPECT_EQ(sys->ThermalSpaces().Count(), 0);
    EXPECT_EQ(b->ThermalSpaces().Count(), 0);
    EXPECT_EQ(twin->OtherBuildingSpace(), nullptr);
    EXPECT_EQ(keep->OtherBuildingSpace(), nullptr);
}

// ---------------------------------------------------------------------------------------------------------
// Results and consumption

TEST_F(TBuildingTest, StoredConsumptionUnderTheEquivalentRatio)
{
    auto b = NewBuilding();
    // With the ratio on and a gas efficiency of 0.8, the 800 kWh set reads back as 800 while 800 /
    // 0.8 = 1000 is stored.
    Project.UseRatio = true;
    Project.Efficiency[etNaturalGas] = 0.8;
    b->SetKwhConsumption(etNaturalGas, 800);
    EXPECT_DOUBLE_EQ(b->GetKwhConsumption(etNaturalGas), 800);
    EXPECT_DOUBLE_EQ(b->StoredKwhConsumption(etNaturalGas), 1000);

    // An efficiency that is not positive converts nothing, rather than storing infinity.
    Project.Efficiency[etPropane] = 0;
    b->SetKwhConsumption(etPropane, 300);
    EXPECT_DOUBLE_EQ(b->StoredKwhConsumption(etPropane), 300);
    EXPECT_DOUBLE_EQ(b->GetKwhConsumption(etPropane), 300);

    Project.UseRatio = false;
    // Without the ratio, values below the calculation's smallest consumption of 1 read as zero:
    // 0.5 and 0.9 give 0, 1.2 stays.
    auto c = NewBuilding();
    c->SetKwhConsumption(etElectricity, 0.5);
    EXPECT_DOUBLE_EQ(c->GetKwhConsumption(etElectricity), 0);
    c->SetKwhConsumption(etElectricity, 1.2);
    EXPECT_DOUBLE_EQ(c->TotalKwhConsumption(), 1.2);
    c->SetKwhConsumption(etElectricity, 0.9);
    EXPECT_DOUBLE_EQ(c->TotalKwhConsumption(), 0);
    EXPECT_DOUBLE_EQ(c->GetMJConsumption(etElectricity), 0);
}

TEST_F(TBuildingTest, ConsumptionFromTheEngineResults)
{
    auto b = NewBuilding();
    // Year slot 12 and January-based months: electricity 8760 for the year and 672 in month 1, gas
    // 100 and 10, propane only 5 in month 1.
    b->Monthly[{etElectricity, 12}] = 8760;
    b->Monthly[{etElectricity, 1}] = 672;
    b->Monthly[{etNaturalGas, 12}] = 100;
    b->Monthly[{etNaturalGas, 1}] = 10;
    b->Monthly[{etPropane, 1}] = 5;
    b->SetBuildingConsumption();
    EXPECT_TRUE(b->GetHasEnergy(etElectricity));
    EXPECT_TRUE(b->GetHasEnergy(etNaturalGas));
    // Propane has a monthly value but no year consumption, so it does not count as an energy of
    // the building.
    EXPECT_FALSE(b->GetHasEnergy(etPropane));
    EXPECT_FALSE(b->IsTae());
    EXPECT_DOUBLE_EQ(b->GetKwhConsumption(etElectricity), 8760);

    EXPECT_DOUBLE_EQ(b->GetMeanDemand(etElectricity, 1), 1);   // 672 hours in February
    EXPECT_DOUBLE_EQ(b->GetMeanDemand(etElectricity, 12), 1);   // 8760 hours in the year
    // The load factor is mean over peak demand: no demand gives 0, and a mean of 1 over a peak of
    // 2 gives 0.5.
    EXPECT_DOUBLE_EQ(b->GetLoadFactor(etElectricity, 1), 0) << "no demand";
    b->Demand[{etElectricity, 1}] = 2;
    EXPECT_DOUBLE_EQ(b->GetLoadFactor(etElectricity, 1), 0.5);
    b->Demand[{etElectricity, 6}] = 50;   // a summer peak
    b->Demand[{etElectricity, 11}] = 3;
    // The winter demand is the 3 of month 11, not the higher summer peak.
    EXPECT_DOUBLE_EQ(b->GetWinterDemand(etElectricity), 3);

    EXPECT_DOUBLE_EQ(b->GetMonthlyEnergy(uElectrical, 1), 672);
    // Fuel in month 1 is gas 10 plus propane 5 = 15, and both groups together 672 + 15 = 687.
    EXPECT_DOUBLE_EQ(b->GetMonthlyEnergy(uFuel, 1), 15);
    EXPECT_DOUBLE_EQ(b->GetMonthlyEnergy(uBoth, 1), 687);
    // 500 billed over a gas year of 100 gives 5; an index that is not an energy, or an energy with
    // no consumption, gives 0.
    EXPECT_DOUBLE_EQ(b->GetBillingToConsumptionRatio(etNaturalGas), 5);
    EXPECT_DOUBLE_EQ(b->GetBillingToConsumptionRatio(12), 0);
    EXPECT_DOUBLE_EQ(b->GetBillingToConsumptionRatio(etPropane), 0) << "no consumption";
}

TEST_F(TBuildingTest, AllElectricBuilding)
{
    auto b = NewBuilding();
    // Electricity with "other" counts as all-electric; adding oil ends it.
    b->SetHasEnergy(etElectricity, true);
    b->SetHasEnergy(etOther, true);
    EXPECT_TRUE(b->IsTae());
    b->SetHasEnergy(etMazoutOil, true);
    EXPECT_FALSE(b->IsTae());
}

TEST_F(TBuildingTest, YearConsumptionIsTheEngineYearUsagePlusWhatItLeavesOut)
{
    auto b = NewBuilding();
    b->YearUsage[{etNaturalGas, ueTotal}] = 1000;
    b->YearUsage[{etNaturalGas, ueSpaceHeat}] = 600;
    b->Added[{etNaturalGas, 12}] = 50;
    // The engine's year total 1000 plus the 50 added for the year gives 1050.
    EXPECT_DOUBLE_EQ(b->GetYearConsumption(etNaturalGas), 1050);
    EXPECT_DOUBLE_EQ(b->GetEnergyYearUsage(etNaturalGas, ueSpaceHeat), 600);
    // Slot 45 (cooking correction) and slot 47 (cooking transfer) are different operations.
    b->Cooking[{etNaturalGas, 3}] = 7;
    // Read through the base class: the cooking transfer reaches the override (7), while the
    // cooking correction is its own value and stays 0.
    const TXJCustomBuilding& base = *b;
    EXPECT_DOUBLE_EQ(base.GetCookingTransfertConsumption(etNaturalGas, 3), 7);
    EXPECT_DOUBLE_EQ(base.GetCookingCorrection(etNaturalGas), 0);
}

TEST_F(TBuildingTest, OtherEndUseIsWhatRemainsAboveTheSmallestConsumption)
{
    auto b = NewBuilding();
    b->Usage[{uElectrical, ueTotal}] = 1000;
    b->Usage[{uElectrical, ueSpaceHeat}] = 400;
    b->Usage[{uElectrical, ueSpaceCool}] = 100;
    b->Usage[{uElectrical, ueVentFans}] = 100;
    b->Usage[{uElectrical, ueAreaLights}] = 200;
    Calc.MinKwh = 1;
    // "Other" is the total less the listed uses: 1000 - 400 - 100 - 100 - 200 = 200.
    EXPECT_DOUBLE_EQ(b->GetUsageYearConsumption(ueOther, uElectrical), 200);
    EXPECT_DOUBLE_EQ(b->GetUsageYearConsumption(ueTotal, uElectrical), 1000);
    EXPECT_DOUBLE_EQ(b->GetUsageYearConsumption(ueSpaceHeat, uElectrical), 400);
    Calc.MinKwh = 250;
    // 200 is below the smallest consumption of 250, so it reads as zero.
    EXPECT_DOUBLE_EQ(b->GetUsageYearConsumption(ueOther, uElectrical), 0);
    // The combined group adds the electrical 400 to a fuel group with no value.
    EXPECT_DOUBLE_EQ(b->GetEnergyUsage(uBoth, ueSpaceHeat), 400);
}

TEST_F(TBuildingTest, PeakMonthFromThePeakDate)
{
    auto b = NewBuilding();
    b->PeakDate = plat::EncodeDate(2024, 7, 15);
    // July gives 6, months being counted from 0; a date far outside any year gives 0.
    EXPECT_EQ(b->GetPeakMonth(etmCooling), 6);
    b->PeakDate = 1e12;
    EXPECT_EQ(b->GetPeakMonth(etmCooling), 0);
}

TEST_F(TBuildingTest, MetersAndLoopValues)
{
    auto b = NewBuilding();
    b->SetDisableMeter(etPropane, true);
    b->SetDisableMeter(etOther, true);
    EXPECT_TRUE(b->GetDisableMeter(etPropane));
    // The etOther meter cannot be disabled; the call leaves it enabled.
    EXPECT_FALSE(b->GetDisableMeter(etOther));
    EXPECT_DOUBLE_EQ(b->GetSimulatedLoopRatedValue(wltCooled, etmHeating), 0);
    EXPECT_DOUBLE_EQ(b->TotalkWhToAreaRatio(), 0) << "no area";
}

// ---------------------------------------------------------------------------------------------------------
// Variable files and the run-information file

TEST_F(TBuildingTest, LoadVarFilesReadsTheBuildingAndItsSpaces)
{
    TTempDir dir;
    // The variable files are read from the project's library folder.
    Project.Base->SetPathLIB(dir.Path());
    Project.InitLoadKAL = 2;
    FillView(SimulationGlobals().BuildingView, "V.BUILDING", "FLOOR_W=0|10|20|30");
    // "heavy" is the fourth floor weight, so its value is the fourth of the view's list, 30; "del"
    // gives LED exit signs; "20,5" is read with the comma of the French Canada format.
    dir.Write("varBUIL0.txt", "NB_ZONES=2\nNB_SYST=0\nNB_EXS=4\nTYPE_EXS=del\nTYPE_FL=heavy\nE1=100\nE2=20,5\n");
    auto b = NewBuilding();
    // The building part is checked before the load reaches a step that throws an abstract-method
    // error.
    UP_TO_MODEL_UNITS(b->LoadVarFiles());
    EXPECT_EQ(b->FloorWeight(), fwtHeavy);
    EXPECT_DOUBLE_EQ(b->FloorWeightValue(), 30);
    EXPECT_EQ(b->ExitSigns().TypeOf(), esLED);
    EXPECT_EQ(b->ExitSigns().NbOfItems(), 4);
    EXPECT_DOUBLE_EQ(b->StoredKwhConsumption(etNaturalGas), 20.5);
    EXPECT_EQ(b->BuildingSpaces().Count(), 2);
}

TEST_F(TBuildingTest, LoadVarFilesFromADrawnFootprintAndSystems)
{
    // The drawn footprint makes two geometric spaces, the second one a plenum, which become the
    // building's spaces in order.
    class TDrawnGeometry : public TTestGeometry {
    public:
        void Execute() override
        {
            for (const char* name : {"Est", "Ouest"}) {
                auto g = XJCreate<TXJGeometricSpace>(&GeometricSpaces());
                g->SetAltName(name);
                g->SetIsPlenum(std::string(name) == "Ouest");
                GeometricSpaces().Add(std::move(g));
            }
        }
    };
    ModelFactories().SetGeometry(bgtRectangle,
                                 [] { return std::unique_ptr<TXJCustomBuildingGeometry>(XJCreate<TDrawnGeometry>()); });
    TTempDir dir;
    Project.Base->SetPathLIB(dir.Path());
    dir.Write("varBUIL1.txt", "NB_ZONES=2\nNB_SYST=2\n");
    // GZON1=5 and GZON2=-3 lie outside the two spaces and are brought back into range, giving 1
    // and 0.
    dir.Write("varGEOM.txt", "GTYP=RECT\nGZON1=5\nGZON2=-3\n");
    // A system read by index 4 becomes sys4 without sub-type; the "psz" type text gives sys0 with
    // sub-type sys4.
    dir.Write("varSyst10.txt", "IDX_SYS=4\n");
    dir.Write("varSyst11.txt", "TYPE_SYS=psz\n");
    auto b = NewBuilding(buProposed);
    UP_TO_MODEL_UNITS(b->LoadVarFiles());
    TXJGeometricSpaces& gs = b->Geometry()->GeometricSpaces();
    ASSERT_EQ(gs.Count(), 2);
    EXPECT_EQ(gs.Items(0)->IdxSpace(), 1) << "kept within the spaces";
    EXPECT_EQ(gs.Items(1)->IdxSpace(), 0);
    ASSERT_EQ(b->BuildingSpaces().Count(), 2);
    EXPECT_EQ(b->BuildingSpaces().Items(0)->Name(), "Est");
    EXPECT_EQ(b->BuildingSpaces().Items(1)->TypeOf(), bstPlenum);
    ASSERT_EQ(b->HvacSystems().Count(), 2);
    EXPECT_EQ(b->HvacSystems().Items(0)->TypeOf(), sys4);
    EXPECT_EQ(b->HvacSystems().Items(0)->SubType(), sysNil);
    EXPECT_EQ(b->HvacSystems().Items(1)->TypeOf(), sys0);
    EXPECT_EQ(b->HvacSystems().Items(1)->SubType(), sys4);

    // A non-numeric index makes the whole load throw a conversion error.
    dir.Write("varSyst10.txt", "IDX_SYS=quatre\n");
    auto c = NewBuilding(buProposed);
    EXPECT_THROW(c->LoadVarFiles(), plat::EConvertError);
}

TEST_F(TBuildingTest, UnknownFloorWeightReadsAsLight)
{
    TTempDir dir;
    Project.Base->SetPathLIB(dir.Path());
    // An unknown floor type reads as light, and the exit signs keep their incandescent default.
    dir.Write("varBUIL0.txt", "TYPE_FL=granite\n");
    auto b = NewBuilding();
    try {
        b->LoadVarFiles();
    } catch (const plat::EAbstractError&) {
        // the plant assignment's loading belongs to the HVAC unit; the building part is done by then
    }
    EXPECT_EQ(b->FloorWeight(), fwtLight);
    EXPECT_EQ(b->ExitSigns().TypeOf(), esIncand);
}

TEST_F(TBuildingTest, RunInformationFileRoundTrip)
{
    TTempDir dir;
    Calc.Results = dir.Path();
    auto b = NewBuilding();
    // Each value set here is written by ExecuteInfo and checked after a fresh building loads it
    // back.
    b->NewSpace(true)->SetName("Bureau");
    b->NewSpace(true)->SetName("Hall");
    b->NewHvac(sys4, sysNil, false)->SetName("Toit");
    b->Errors().AddError(100089, {}, "");
    b->Warnings().AddError(200014, {}, "");
    b->ExitSigns().SetConsumption(87.6);
    b->CookingSimulation().SetPower(1, 2, 1500.7);
    b->BuildingSpaces().SetCookingPower(1, 2500.9);
    b->BuildingSpaces().SetProcessPower(hsPropane, 300);
    b->BuildingSpaces().SetDirWindowsArea(oEast, 12.25);
    b->BuildingSpaces().SetDirWallsArea(oWest, 40.5);
    b->BuildingSpaces().SetPlenumsArea(33);
    b->HvacSystems().SetCorrRefgKwh(3, 4.5);
    b->HvacSystems().SetCorrSpaceHeat(12, -7.25);
    b->ExecuteInfo();

    // The numbers are written with a point, whatever the user's format (here a decimal comma).
    plat::TStringList written;
    written.LoadFromFile(dir.Path() + "Sim1.ini");
    // Numbers are written with a point; the cooking powers 1500.7 and 2500.9 are written as whole
    // numbers, 1500 and 2500.
    EXPECT_EQ(written.Values("P0"), "87.6");
    EXPECT_EQ(written.Values("P23"), "1500");
    EXPECT_EQ(written.Values("P6"), "2500");
    EXPECT_EQ(written.Values("GE"), "12.25");

    auto c = NewBuilding();
    ASSERT_EQ(c->Load(), 0);
    EXPECT_TRUE(c->Enabled());
    ASSERT_EQ(c->BuildingSpaces().Count(), 2);
    EXPECT_EQ(c->BuildingSpaces().Items(1)->Name(), "Hall");
    ASSERT_EQ(c->HvacSystems().Count(), 1);
    EXPECT_EQ(c->HvacSystems().Items(0)->Name(), "Toit");
    EXPECT_EQ(c->HvacSystems().Items(0)->TypeOf(), sys4);
    ASSERT_EQ(c->Errors().Count(), 1);
    // Errors come back with the handler's message, stored as "Titre 100089. Texte".
    EXPECT_EQ(c->Errors().Get(0), "Titre 100089. Texte");
    ASSERT_EQ(c->Warnings().Count(), 1);
    EXPECT_DOUBLE_EQ(c->ExitSigns().GetConsumption(), 87.6);
    EXPECT_DOUBLE_EQ(c->CookingSimulation().GetPower(1, 2), 1500);
    EXPECT_DOUBLE_EQ(c->CookingSimulation().GetTotalPower(1), 1500);
    EXPECT_DOUBLE_EQ(c->BuildingSpaces().GetCookingPower(1), 2500);
    EXPECT_DOUBLE_EQ(c->BuildingSpaces().GetProcessPower(hsPropane), 300);
    EXPECT_DOUBLE_EQ(c->BuildingSpaces().GetDirWindowsArea(oEast), 12.25);
    EXPECT_DOUBLE_EQ(c->BuildingSpaces().GetDirWallsArea(oWest), 40.5);
    EXPECT_DOUBLE_EQ(c->BuildingSpaces().PlenumsArea(), 33);
    EXPECT_DOUBLE_EQ(c->GetCorrRefgKwh(3), 4.5);
    EXPECT_DOUBLE_EQ(c->GetCorrSpaceHeat(12), -7.25);
    // The exit signs add their consumption to the electricity of the building.
    EXPECT_DOUBLE_EQ(c->TXJCustomBuilding::GetAddedConsumption(etElectricity, 12), 87.6);
    // The exit signs' 87.6 kWh is added to the year's electricity and to each month as 87.6 / 12 =
    // 7.3.
    EXPECT_DOUBLE_EQ(c->TXJCustomBuilding::GetAddedConsumption(etElectricity, 0), 7.3);
}

TEST_F(TBuildingTest, RunInformationFileWithGapsOldKeysAndDamage)
{
    TTempDir dir;
    // ZN=2 with names at Z0 and Z3, a non-numeric P6, a huge SN, an unknown system type in T0, a
    // negative error count, a blank warning and a comma in FL all still load.
    dir.Write("info.ini",
              "ZN=2\nZ0=Nord\nZ3=Sud\nP6=mot\nP3=10\nP2=1\nSN=999999999\nT0=77\nS0=Sys\n"
              "ERN=-5\nWAN=1\nWA0=  \nFL=12,5\nHW=42\n");
    auto b = NewBuilding();
    b->LoadInfo(dir.Path() + "info.ini");
    ASSERT_EQ(b->BuildingSpaces().Count(), 2);
    EXPECT_EQ(b->BuildingSpaces().Items(0)->Name(), "Nord");
    EXPECT_EQ(b->BuildingSpaces().Items(1)->Name(), "Sud");
    EXPECT_DOUBLE_EQ(b->BuildingSpaces().GetCookingPower(1), 10);
    // Older keys P3 and P2 give the cooking powers of spaces 1 and 0; P2's value 1 reads back as
    // 3412.969.
    EXPECT_DOUBLE_EQ(b->BuildingSpaces().GetCookingPower(0), 3412.969);
    EXPECT_DOUBLE_EQ(b->BuildingSpaces().FloorArea(), 12.5);
    // The huge system count is bounded, the unknown type gives sysNil and the blank warning is not
    // kept.
    EXPECT_LE(b->HvacSystems().Count(), 10000);
    EXPECT_EQ(b->HvacSystems().Items(0)->TypeOf(), sysNil);
    EXPECT_EQ(b->Warnings().Count(), 0);
    // The older keys of the cooking power also give the cooking simulation's natural-gas row.
    EXPECT_DOUBLE_EQ(b->CookingSimulation().GetPower(1, 1), 10);
    EXPECT_DOUBLE_EQ(b->CookingSimulation().GetPower(1, 0), 3412.969);
}

// ---------------------------------------------------------------------------------------------------------
// Inspection

TEST_F(TBuildingTest, DumpHasNoSideEffects)
{
    // Without calculation: the dump reaches the hourly reports, which ask the calculation itself.
    ModelFactories().SetSpace(ctUndefined, [](TXJCustomBuilding* Owner) {
        return std::unique_ptr<TXJCustomBuildingSpace>(XJCreate<TTestSpace>(Owner));
    });
    auto b = XJCreate<TResultsBuilding>(P(), nullptr, R());
    b->SetTypeOf(buReference);
    b->NewSpace(true);
    b->Errors().AddError(100089, {}, "");
    const std::size_t reported = Reported.size();
    TXJvarList sl;
    // Two passes show the dump changes nothing: errors, warnings, reports, spaces and stored area
    // are the same afterwards.
    for (int pass = 0; pass < 2; ++pass) try {
            b->Vlist(sl);
        } catch (const plat::EAbstractError&) {
            // the dumps of the owned objects belong to their own units
        }
    EXPECT_EQ(b->Errors().Count(), 1);
    EXPECT_EQ(b->Warnings().Count(), 0);
    EXPECT_EQ(Reported.size(), reported);
    EXPECT_EQ(b->BuildingSpaces().Count(), 1);
    EXPECT_DOUBLE_EQ(b->BuildingSpaces().StoredArea(), 0);
    EXPECT_NE(sl.Text().find("ClassName"), std::string::npos);
    // The space's validity is shown, computed without a message.
    EXPECT_NE(sl.Text().find("IsValid="), std::string::npos);
}

TEST_F(TBuildingTest, MonthlyTableHeadAndMonths)
{
    // Eighty captions "S0"… "S79" fill the strings table, so the head names the captions the table
    // picks by index.
    SimulationGlobals().Strings = std::make_unique<plat::TStringList>();
    for (int i = 0; i < 80; ++i) SimulationGlobals().Strings->Add("S" + std::to_string(i));
    auto b = NewBuilding();
    b->Monthly[{etElectricity, 0}] = 1234.5;
    b->Monthly[{etNaturalGas, 0}] = 10;
    b->Monthly[{etNaturalGas, 12}] = 1000;
    b->YearUsage[{etNaturalGas, ueTotal}] = 1000.5;   // within the smallest consumption of the total
    b->Demand[{etElectricity, 0}] = 7;
    plat::TStringList table;
    b->WriteMonthlyTable(table);
    ASSERT_GE(table.Count(), 17);
    // The first row holds the caption S14, the building's name and the rule's abbreviation.
    EXPECT_EQ(table.Get(0), "#\tS14\tRéférence\tNARU");
    EXPECT_EQ(table.Get(1), "");
    EXPECT_EQ(table.Get(2).rfind("\tElectricité\tCombustible\tGazNaturel\tPropane\tMazout\t", 0), 0u);
    EXPECT_NE(table.Get(2).find("\tS8\tS51\t"), std::string::npos);
    std::string units = "\t";
    // Twenty-eight kWh columns followed by one kW column for demand.
    for (int i = 0; i < 28; ++i) units += "kWh\t";
    EXPECT_EQ(table.Get(3), units + "kW\t");
    const std::string jan = table.Get(4);
    // Values have two decimals with the format's comma; the fuel columns stay empty while the gas
    // year usage is within the smallest consumption of its monthly year total (1000.5 against
    // 1000).
    EXPECT_EQ(jan.rfind(std::string(MonthNames(mJan)) + "\t1234,50\t10,00\t\t\t\t", 0), 0u) << jan;
    EXPECT_NE(jan.find("7,00\t"), std::string::npos);
    // Row 16 is the total: four head rows, then the twelve months.
    EXPECT_EQ(table.Get(16).rfind("Total\t", 0), 0u);

    // A difference of 500 is beyond the smallest consumption, so the gas column gets its 10,00.
    b->YearUsage[{etNaturalGas, ueTotal}] = 1500;   // beyond: the fuel columns are filled
    plat::TStringList filled;
    b->WriteMonthlyTable(filled);
    ASSERT_GE(filled.Count(), 5);
    EXPECT_EQ(filled.Get(4).rfind(std::string(MonthNames(mJan)) + "\t1234,50\t10,00\t10,00\t\t\t", 0), 0u);
}

TEST_F(TBuildingTest, GeometryMakesThermalSpacesDrawnOrNot)
{
    class TCountingSpace : public TTestSpace {
    public:
        using TTestSpace::TTestSpace;
        int Adds = 0;
        void AddThermalSpaces() override { ++Adds; }
    };
    // Counting spaces are registered for every engine so AddThermalSpaces can be counted.
    for (TXJCalculationType e : {ctDOE2, ctEPlus, ctDOE22})
        ModelFactories().SetSpace(e, [](TXJCustomBuilding* b) {
            return std::unique_ptr<TXJCustomBuildingSpace>(XJCreate<TCountingSpace>(b));
        });
    for (TXJBuildingGeometryType type : {bgtUndefined, bgtRectangle}) {
        auto b = NewBuilding();
        auto* space = dynamic_cast<TCountingSpace*>(b->NewSpace(true));
        b->NewGeometry(type);
        b->ExecuteGeometry();
        auto* g = dynamic_cast<TTestGeometry*>(b->Geometry());
        // Every space gets its thermal spaces once; an undefined geometry takes the sum path, a
        // drawn one executes.
        EXPECT_EQ(space->Adds, 1) << type;
        EXPECT_EQ(g->Execs, type == bgtUndefined ? 0 : 1);
        EXPECT_EQ(g->Sums, type == bgtUndefined ? 1 : 0);
    }
}

TEST_F(TBuildingTest, FailedRunKeepsItsOwnErrorAndBindsTheRun)
{
    class TFailingBuilding : public TResultsBuilding {
    public:
        using TResultsBuilding::TResultsBuilding;
        // The engine step throws, to check what the run did before it and that the failure reaches
        // the caller.
        void ExecuteBuilding() override { throw plat::EOSError("moteur en panne"); }
    };
    TTempDir dir;
    Calc.Results = dir.Path();
    auto b = XJCreate<TFailingBuilding>(P(), C(), R());
    b->SetTypeOf(buReference);
    b->SetRefNo(1);
    try {
        b->Execute();
        FAIL() << "the run's failure must reach the caller";
    } catch (const plat::EOSError& e) {
        EXPECT_STREQ(e.what(), "moteur en panne");
    }
    // Before the failing step the rule, calculation and project were given the building and the
    // input file was bound once; the run is not marked OK.
    EXPECT_EQ(Rule.Current, b.get());
    EXPECT_EQ(Calc.Current, b.get());
    EXPECT_EQ(Project.Current, b.get());
    EXPECT_EQ(Calc.InputBinds, 1);
    EXPECT_FALSE(b->RunOK());
}

TEST_F(TBuildingTest, RunInformationNeedsARunName)
{
    // An empty run name leaves the run-information file without a name, and ExecuteInfo refuses.
    BuildingLinks().CalculationModifiedFileName = [](const TXJCustomCalculation*, int, const std::string&) {
        return std::string();
    };
    auto b = NewBuilding();
    EXPECT_THROW(b->ExecuteInfo(), plat::EInvalidOperation);
}

TEST_F(TBuildingTest, DefaultsOfTheBuildingAtStartUp)
{
    FillView(SimulationGlobals().BuildingView, "V.BUILDING", "FLOOR_WDEFO=2\nFLOOR_W=0|10|20|30");
    auto b = NewBuilding();
    b->InitVar();   // the start of every session: it must not fail
    // FLOOR_WDEFO=2 gives the third floor weight, medium, and its value is the third entry of
    // "0|10|20|30".
    EXPECT_EQ(b->FloorWeight(), fwtMedium);
    EXPECT_DOUBLE_EQ(b->FloorWeightValue(), 20);
}
