// The simulated HVAC systems of a building after a run: matched to the building's systems by tag, reading the
// DOE-2 system reports or the EnergyPlus sizing and equipment reports.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Plat.StringList.h"
#include "TXJBuildingLinks.h"
#include "TXJCustomBuilding.h"
#include "TXJCustomBuildingSpace.h"
#include "TXJCustomThermalSpace.h"
#include "TXJEplusBuilding.h"
#include "TXJEplusCalculation.h"
#include "TXJEplusExtractor.h"
#include "TXJEplusSimulatedHvacSystem.h"
#include "TXJSimulationGlobals.h"
#include "TXJvarList.h"
#include "TempDir.h"
#include "XJ.EE.Sim.Basics.HvacSystem.h"
#include "XJ.EE.Sim.Basics.HvacSystems.h"
#include "XJ.EE.Sim.DOE2.Basics.h"
#include "XJ.EE.Sim.Doe2.ExtractClass.h"
#include "XJ.EE.Sim.Eplus.ExtractClass.h"
#include "XJ.EE.Sim.Factory.h"
#include "XJ.EE.Sim.Links.h"
#include "XJ.EE.Sim.Registration.h"
#include "XJ.EE.Sim.Results.h"

namespace {

// A thermal space whose system tag the test sets.
class TTaggedThermalSpace : public TXJCustomThermalSpace {
public:
    // The tag this thermal space reports through GetTagSystems; each test sets it directly, so a
    // system can be matched through its first thermal space without any model input.
    std::string TagSystems;
    std::string GetTagSystems() const override { return TagSystems; }
};

// Builds a string list in the vector's order; an empty vector gives an empty list, which Execute
// then treats as zero names.
plat::TStringList Names(const std::vector<std::string>& v)
{
    plat::TStringList sl;
    for (const std::string& s : v) sl.Add(s);
    return sl;
}

// A building of an engine's calculation, with the engine's extractors and HVAC systems of the base class.
class TSimulatedSystemsTest : public ::testing::Test {
protected:
    // The registrations come first so that the thermal-space factory set next replaces the
    // registered one for both engines; AddThermalSpace's static_cast depends on that replacement.
    // A null calculation gives ctUndefined and an empty listing extension. The building file name
    // points into the test's temporary folder, where Install puts the EnergyPlus files.
    void SetUp() override
    {
        InitSimulationGlobals();
        RegisterModelFactories();
        RegisterEngineFactories();
        RegisterBuildingModelLinks();
        for (TXJCalculationType e : {ctDOE2, ctEPlus})
            ModelFactories().SetThermalSpace(e, [] { return XJCreate<TTaggedThermalSpace>(); });
        BuildingLinks().CalculationType = [](const TXJCustomCalculation* c) { return c ? c->TypeOf() : ctUndefined; };
        BuildingLinks().CalculationListingExtension = [](const TXJCustomCalculation* c, TXJRunListing) {
            return c ? c->OutputFileExt() : std::string();
        };
        ModelLinks().BuildingFileName = [this](const TXJCustomBuilding*) { return Dir / "Moteur"; };
    }
    // The building goes before the calculation because Make created it with the calculation's raw
    // pointer; the globals are then reset for the next test.
    void TearDown() override
    {
        Building.reset();
        Calculation.reset();
        InitSimulationGlobals();
    }

    // Creates a calculation of class C with the given engine type and a building of class B over
    // it. Ownership goes to the base-class members, and the typed raw pointer is returned for
    // engine-specific calls such as Ex1 or Ex2.
    template <class B, class C>
    B* Make(TXJCalculationType Engine)
    {
        Calculation = XJCreate<C>();
        Calculation->SetTypeOf(Engine);
        auto b = XJCreate<B>(nullptr, Calculation.get(), nullptr);
        B* raw = b.get();
        Building = std::move(b);
        return raw;
    }
    TXJHvacCustomSystem* AddSystem() { return Building->NewHvac(sys5, sysNil, false); }
    // A space served by System, with one thermal space of that system tag.
    void AddThermalSpace(TXJHvacCustomSystem* System, const std::string& TagSystems)
    {
        // The space takes the building's own calculation type, so NewThermalSpace uses the factory
        // registered for that engine in SetUp.
        TXJCustomBuildingSpace* space = Building->NewSpace(XJBuildingCalculationType(Building.get()), false);
        space->SetHVAC(System);
        // The cast holds only because SetUp made TTaggedThermalSpace the thermal space of both
        // engines. A failed ASSERT here returns from this helper only, not from the test.
        auto* ts = static_cast<TTaggedThermalSpace*>(space->NewThermalSpace());
        ASSERT_NE(ts, nullptr);
        ts->TagSystems = TagSystems;
    }
    TXJSimulatedHvacSystems& Simulated() { return Building->SimulatedHvacSystems(); }
    // The names and their count are set before Execute, which builds the simulated list from them;
    // the count is the vector's size.
    void Execute(const std::vector<std::string>& v)
    {
        Simulated().SetNames(Names(v));
        Simulated().SetNumberOf(static_cast<std::int32_t>(v.size()));
        Simulated().Execute();
    }
    // Copies a fixture into the temporary folder under the file name that BuildingFileName gives,
    // so the extractor finds it as a run's output.
    void Install(const std::string& Suffix)
    {
        plat::TStringList sl;
        sl.LoadFromFile(std::string(MOR_TEST_FIXTURES) + "/simulation/eplus/Moteur" + Suffix);
        sl.Delete(0);   // the marker of the test data
        sl.SaveToFile(Dir / ("Moteur" + Suffix));
    }

    TXJScopedFactory Factory;
    TXJScopedModelLinks ModelLinksScope;
    TXJScopedBuildingLinks BuildingLinksScope;
    TempDir Dir;
    std::unique_ptr<TXJCustomCalculation> Calculation;
    std::unique_ptr<TXJCustomBuilding> Building;
};

// A DOE-2 building whose systems extraction read the systems listing.
class TDoe2SimulatedTest : public TSimulatedSystemsTest {
protected:
    // Ex2 is checked before Extract because Extract dereferences it.
    void SetUp() override
    {
        TSimulatedSystemsTest::SetUp();
        Doe2 = Make<TXJDoe2Building, TXJDOE2Calculation>(ctDOE2);
        ASSERT_NE(Doe2->Ex2(), nullptr);
        Extract();
    }
    void Extract()
    {
        plat::TStringList lines;
        lines.LoadFromFile(std::string(MOR_TEST_FIXTURES) + "/simulation/doe2/systems-systems21.txt");
        // Mode 2 extraction of the systems listing; the SV-A reader must exist afterwards, since
        // the tests take names and reports from it.
        Doe2->Ex2()->Extract(lines, 2, "", true);
        ASSERT_NE(Doe2->Ex2()->SVA(), nullptr);
    }

    TXJDoe2Building* Doe2 = nullptr;
};

TEST_F(TDoe2SimulatedTest, SystemsMatchByTagElseByTheirFirstThermalSpace)
{
    TXJHvacCustomSystem* s1 = AddSystem();
    // After this, the next system's tag is SYST-12 rather than SYST-2, as the assertions below
    // check, so s2 can only match through its thermal spaces.
    Building->HvacSystems().SetofsNo(10);
    TXJHvacCustomSystem* s2 = AddSystem();
    ASSERT_EQ(s1->GetTag(), "SYST-1");
    ASSERT_EQ(s2->GetTag(), "SYST-12");
    AddThermalSpace(s1, "SYST-1");
    // s2's first thermal space carries ZONE-SYS, so s2 matches the third name, ZONE-SYS, and
    // SYST-2 stays unmatched even though s2's second thermal space carries that tag.
    AddThermalSpace(s2, "ZONE-SYS");
    AddThermalSpace(s2, "SYST-2");   // not the first thermal space
    // Every name gets an entry, matched or not; RS-1 matches no system and is read only for its
    // refrigeration energies.
    Execute({"SYST-1", "SYST-2", "ZONE-SYS", "RS-1"});
    ASSERT_EQ(Simulated().Count(), 4);
    const TXJSimulatedHvacSystem* sim1 = Simulated().Items(0);
    const TXJSimulatedHvacSystem* unmatched = Simulated().Items(1);
    EXPECT_EQ(sim1->GetTag(), "SYST-1");
    EXPECT_EQ(sim1->HvacSystem(), s1);
    EXPECT_EQ(s1->SimulatedSystem(), sim1);
    EXPECT_EQ(unmatched->HvacSystem(), nullptr);
    EXPECT_EQ(Simulated().Items(2)->HvacSystem(), s2);
    EXPECT_EQ(s2->SimulatedSystem(), Simulated().Items(2));
    EXPECT_NE(dynamic_cast<const TXJDoe2SimulatedHvacSystem*>(sim1), nullptr);

    struct TCase {
        const char* What;
        double Got, Expected;
    };
    const TCase cases[] = {
        {"served area", sim1->GetDeservedArea(), 1200},
        {"people", sim1->GetMaxPeople(), 12},
        {"outside-air ratio", sim1->GetOutsideAirRatio(), 0.2},
        {"supply flow", sim1->GetVentilationFlow(), 4000},
        {"return flow", sim1->GetVentilationReturnFlow(), 3600},
        {"exhaust flow", sim1->GetExhaustAirFlow(), 150},
        {"fan", sim1->GetFanValue(), 0.5},
        {"design heating", sim1->GetDesignHCcapacity(etmHeating), 80200},
        {"design cooling", sim1->GetDesignHCcapacity(etmCooling), 50500},
        {"zones' heating", sim1->GetHCcapacity(etmHeating), 45000},
        {"zones' cooling", sim1->GetHCcapacity(etmCooling), 30000},
        {"system load", sim1->GetSystemLoad(3, mFeb), 21},
        {"annual system load", sim1->GetAnnualSystemLoad(4), 300},
        {"utility", sim1->GetSystemUtility(0, mJan), 16},
        {"unit load of its thermal spaces", sim1->GetUnitLoad(etmCooling), 60},
        // an unmatched system still reads its reports by its tag
        {"unmatched: outside air of SV-A", unmatched->GetVentilationFlow() * unmatched->GetOutsideAirRatio(), 200},
        {"unmatched: no thermal spaces", unmatched->GetUnitLoad(etmCooling), 0},
        {"refrigeration defrost", Simulated().Items(3)->GetRefgDefrostEnergy(mJan), 5.5},
        {"refrigeration total", Simulated().Items(3)->GetRefgTotalEnergy(mTot), 80},
    };
    // Each failure message names the value that differs.
    for (const TCase& c : cases) EXPECT_DOUBLE_EQ(c.Got, c.Expected) << c.What;
    EXPECT_EQ(sim1->GetTypeOf(), "PSZ");
    EXPECT_EQ(unmatched->GetTypeOf(), "VAV");
    EXPECT_EQ(unmatched->GetDeservedArea(), 800);
}

TEST_F(TDoe2SimulatedTest, WithoutReadersEverythingIsZero)
{
    TXJHvacCustomSystem* s1 = AddSystem();
    Execute({"SYST-1"});
    plat::TStringList noSystems;
    noSystems.Add("no report");
    noSystems.Add("in this listing");
    // A listing with no reports still leaves an SV-A reader, but it has no system data, so the
    // area is 0 and the type is empty.
    Doe2->Ex2()->Extract(noSystems, 2, "", true);
    ASSERT_NE(Doe2->Ex2()->SVA(), nullptr);
    const TXJSimulatedHvacSystem* sim = s1->SimulatedSystem();
    ASSERT_NE(sim, nullptr);
    EXPECT_EQ(sim->GetDeservedArea(), 0);
    EXPECT_EQ(sim->GetTypeOf(), "");
    // Once the readers are gone, every getter returns 0 instead of failing.
    Doe2->Ex2()->ClearReports();
    EXPECT_EQ(sim->GetVentilationFlow(), 0);
    EXPECT_EQ(sim->GetSystemLoad(2, mJan), 0);
    EXPECT_EQ(sim->GetRefgTotalEnergy(mJan), 0);
}

TEST_F(TDoe2SimulatedTest, ABuildingWithoutSystemsGetsNoSimulatedSystem)
{
    Execute({"SYST-1", "SYST-2"});
    EXPECT_EQ(Simulated().Count(), 0);
}

TEST_F(TDoe2SimulatedTest, ASecondExecuteLeavesNoStalePointer)
{
    TXJHvacCustomSystem* s1 = AddSystem();
    TXJHvacCustomSystem* s2 = AddSystem();
    // The names of the reader, which the next extraction frees.
    Simulated().SetNames(Doe2->Ex2()->SVA()->slNames);
    Simulated().SetNumberOf(Doe2->Ex2()->SVA()->NbOfSystems());
    Simulated().Execute();
    ASSERT_NE(s1->SimulatedSystem(), nullptr);
    ASSERT_NE(s2->SimulatedSystem(), nullptr);
    // This second extraction frees the names that the list was given above. The Execute that
    // follows, with SYST-2 only, has to clear s1's link to its old entry.
    Extract();
    Execute({"SYST-2"});
    EXPECT_EQ(s1->SimulatedSystem(), nullptr);
    ASSERT_NE(s2->SimulatedSystem(), nullptr);
    EXPECT_EQ(s2->SimulatedSystem()->GetVentilationReturnFlow(), 0);   // SYST-2 has no return line
    Simulated().SetNames(Doe2->Ex2()->SVA()->slNames);
    Simulated().SetNumberOf(2);
    Doe2->Ex2()->ClearReports();
    // The reports are cleared after the names are set, yet both systems still come out, so the
    // list keeps its own copy of the names.
    Simulated().Execute();
    ASSERT_EQ(Simulated().Count(), 2);
    EXPECT_EQ(Simulated().Items(1)->GetTag(), "SYST-2");
    EXPECT_EQ(s1->SimulatedSystem(), Simulated().Items(0));

    // A list that goes takes its systems' pointers with it.
    auto other = XJCreate<TXJSimulatedHvacSystems>(Building.get());
    other->SetNames(Names({"SYST-1"}));
    other->SetNumberOf(1);
    other->Execute();
    // Executing a second list moves s1's link to that list and clears s2's link, because s2's tag
    // is not in the new names.
    ASSERT_EQ(s1->SimulatedSystem(), other->Items(0));
    EXPECT_EQ(s2->SimulatedSystem(), nullptr);
    // Destroying the list clears the links that its systems set.
    other.reset();
    EXPECT_EQ(s1->SimulatedSystem(), nullptr);
}

TEST_F(TDoe2SimulatedTest, ClearingTheBuildingDropsItsSimulatedSystems)
{
    AddSystem();
    Execute({"SYST-1"});
    ASSERT_EQ(Simulated().Count(), 1);
    // Clearing the building also empties its simulated list.
    Building->Clear();
    EXPECT_EQ(Simulated().Count(), 0);
}

TEST_F(TDoe2SimulatedTest, CountBeyondTheNamesStopsAtTheNames)
{
    AddSystem();
    Simulated().SetNames(Names({"SYST-1"}));
    // Three asked for but only one name given: Execute stops at the end of the names, so the count
    // is 1, not 3.
    Simulated().SetNumberOf(3);
    Simulated().Execute();
    EXPECT_EQ(Simulated().Count(), 1);
}

// An EnergyPlus building whose sizing run and main run left their files.
class TEplusSimulatedTest : public TSimulatedSystemsTest {
protected:
    // All four run files are installed before Extract(1), which reads them from the temporary
    // folder. The equipment summary (EquSum) is needed as well as the sizing (Eio) reader, because
    // some values fall back to it.
    void SetUp() override
    {
        TSimulatedSystemsTest::SetUp();
        Eplus = Make<TXJEplusBuilding, TXJEplusCalculation>(ctEPlus);
        ASSERT_NE(Eplus->Ex1(), nullptr);
        for (const char* s : {".eio", "Meter.csv", ".csv", "table.tab"}) Install(s);
        Eplus->Ex1()->Extract(1);
        ASSERT_NE(Eplus->Ex1()->Eio(), nullptr);
        ASSERT_NE(Eplus->Ex1()->EquSum(), nullptr);
    }

    TXJEplusBuilding* Eplus = nullptr;
};

TEST_F(TEplusSimulatedTest, FlowsAndCapacitiesFromSizingElseEquipmentSummary)
{
    for (int i = 0; i < 3; ++i) AddSystem();
    // The names come from the sizing file, in its order, so the three systems match the three
    // added above one to one.
    Simulated().SetNames(Eplus->Ex1()->Eio()->slSystNames);
    Simulated().SetNumberOf(Eplus->Ex1()->Eio()->slSystNames.Count());
    Simulated().Execute();
    ASSERT_EQ(Simulated().Count(), 3);
    for (int i = 0; i < 3; ++i) {
        EXPECT_NE(dynamic_cast<const TXJEplusSimulatedHvacSystem*>(Simulated().Items(i)), nullptr);
        EXPECT_EQ(Building->HvacSystems().Items(i)->SimulatedSystem(), Simulated().Items(i));
    }
    const TXJSimulatedHvacSystem* s1 = Simulated().Items(0);
    const TXJSimulatedHvacSystem* s2 = Simulated().Items(1);
    const TXJSimulatedHvacSystem* s3 = Simulated().Items(2);
    // The fixtures hold metric values, and the getters return them converted. For example, a
    // sizing supply flow of 2.2 becomes 2.2 / 0.0004719474432, about 4661.5, and a heating coil of
    // 15000 becomes 15000 × 3.41214163312794, about 51182.1.
    constexpr double cfm = 0.0004719474432;
    constexpr double btuh = 3.41214163312794;
    struct TCase {
        const char* What;
        double Got, Expected;
    };
    const TCase cases[] = {
        {"sizing supply flow", s1->GetVentilationFlow(), 2.2 / cfm},
        {"sizing return flow", s1->GetVentilationReturnFlow(), 1.8 / cfm},
        {"a return fan alone", s2->GetVentilationFlow(), 0.9 / cfm},
        {"no fan in the sizing file", s3->GetVentilationFlow(), 0.6 / cfm},
        {"no return fan in the sizing file", s3->GetVentilationReturnFlow(), 0.55 / cfm},
        {"sizing heating coil", s1->GetDesignHCcapacity(etmHeating), 15000 * btuh},
        {"equipment heating coil", s2->GetDesignHCcapacity(etmHeating), 6000 * btuh},
        {"coil capacity line", s2->GetDesignHCcapacity(etmCooling), 8000 * btuh},
        {"people", s1->GetMaxPeople(), 0},
        {"served area", s1->GetDeservedArea(), 0},
        {"unit load", s1->GetUnitLoad(etmHeating), 0},
        {"zones' capacity", s1->GetHCcapacity(etmCooling), 0},
    };
    // A tolerance of 1e-6 absorbs the rounding of the conversions.
    for (const TCase& c : cases) EXPECT_NEAR(c.Got, c.Expected, 1e-6) << c.What;
    EXPECT_EQ(s1->GetTypeOf(), "");

    // Vlist writes the system's values as name=value text. Each key is checked, including those
    // whose value is 0, so the dump lists every value whether or not the reports give it one.
    TXJvarList sl;
    Simulated().Items(0)->Vlist(sl);
    const std::string dump = sl.Text();
    for (const char* key : {"SYST-1", "VentilationFlow=", "VentilationReturnFlow=", "RefgDefrostEnergy[mTot]=",
                            "TypeOf=", "MaxPeople=", "UnitLoad[CH]=", "DesignHCcapacity[RF]=", "HCcapacity[RF]="})
        EXPECT_NE(dump.find(key), std::string::npos) << key;

    // Without the extractor's readers the values are 0.
    Eplus->Ex1()->ClearReports();
    // With the readers cleared, even values that were read from the sizing file drop to 0.
    EXPECT_EQ(s1->GetVentilationFlow(), 0);
    EXPECT_EQ(s1->GetDesignHCcapacity(etmHeating), 0);
}

}   // namespace
