// The simulation project of a document: which rule sets are refused, which variant fills which building, the
// weather city or the custom weather, folders, language, and the current building after a build and after a
// failed one.
#include <gtest/gtest.h>

#include <string>

#include "MiniFamilyDocument.h"
#include "Plat.Exceptions.h"
#include "RunPathTestSupport.h"
#include "ScopedEnv.h"
#include "TXJBuildingLinks.h"
#include "TXJCustomBuilding.h"
#include "TXJCustomBuildingSpace.h"
#include "TXJCustomCalculation.h"
#include "TXJCustomRule.h"
#include "TXJCustomThermalSpace.h"
#include "TXJKALApplication.h"
#include "TXJSimulationGlobals.h"
#include "TempDir.h"
#include "XJ.EE.Sim.Basics.CoilSpecs.h"
#include "XJ.EE.Sim.Basics.HvacSystem.h"
#include "XJ.EE.Sim.Factory.h"
#include "XJ.EE.Sim.IDConverters.h"
#include "XJ.EE.Sim.Links.h"
#include "XJ.EE.Sim.Registration.h"
#include "XJ.EE.Sim.Rules.h"
#include "XJ.EE.Sim.SimulationProject.h"

namespace {

// Buildings, spaces and systems of the model's own classes under every engine; systems skip the variable
// library.
class TPlainSystem : public TXJHvacCustomSystem {
public:
    using TXJHvacCustomSystem::TXJHvacCustomSystem;
    // The empty override replaces the base class's variable set-up, so a system created by the
    // factory below needs no filled variable library.
    void InitVar() override {}
};
class TPlainBuilding : public TXJCustomBuilding {
public:
    using TXJCustomBuilding::TXJCustomBuilding;
};

// Root, Doc, How and Dir come from the base class. Each test edits Root or How first and then
// builds, and every build starts from a fresh copy of Root.
class TSimulationProjectTest : public runpath::TProjectBuildTestBase {
protected:
    TSimulationProjectTest() : TProjectBuildTestBase("simconfig", "simprojet") {}
    // The model is registered and the globals initialised before the factories are replaced, so
    // the plain classes below are what every engine hands out during the build.
    void SetUp() override
    {
        RegisterSimulationModel();
        InitSimulationGlobals();
        CreateKALApplication();   // the conversion asks the project services for the engine
        TXJModelFactories& f = ModelFactories();
        // All three engines get the same plain classes, so a test can switch How.Engine and still
        // get buildings whose spaces can be counted.
        for (TXJCalculationType e : {ctDOE2, ctEPlus, ctDOE22}) {
            f.SetBuilding(e, [](TXJProject* p, TXJCustomCalculation* c, TXJCustomRule* r) {
                return std::unique_ptr<TXJCustomBuilding>(XJCreate<TPlainBuilding>(p, c, r));
            });
            f.SetSpace(e, [](TXJCustomBuilding* b) { return XJCreate<TXJCustomBuildingSpace>(b); });
            f.SetPlenumSpace(e, [](TXJCustomBuilding* b) { return XJCreate<TXJCustomBuildingSpace>(b); });
            f.SetThermalSpace(e, [] { return XJCreate<TXJCustomThermalSpace>(); });
            // The factory receives the main type and the subtype. It passes them on to the plain
            // system, subtype first.
            f.SetSystem(e, [](TXJCustomBuilding* b, TXJHvacSystemType Type, TXJHvacSystemType SubType) {
                return XJCreate<TPlainSystem>(b, SubType, Type);
            });
            f.SetCoolingSpec(e, [](TXJHvacCustomSystem* s) { return XJCreate<TXJHvacCustomCoolingSystem>(s); });
            f.SetHeatingSpec(e, [](TXJHvacCustomSystem* s) { return XJCreate<TXJHvacCustomHeatingSystem>(s); });
        }
        // Empty engine libraries: the build loads them once per process.
        SetEngineLibraryReader([](std::string& Text, const std::string&, const std::string&) { Text.clear(); });
        // Engine libraries are loaded only once per process, so the flag is cleared here. That way
        // each test's build goes through the empty reader installed just above.
        ResetEngineLibrariesLoaded();
        // Root is rebuilt for every test, so edits such as the removed variant or the changed
        // weather never carry over to another test.
        Root = minidoc::MiniFamilyDocument();
        // The proposed variant has one zone more than the reference.
        minidoc::AddZone(minidoc::Variant(Root, 1), minidoc::mcOffices, "extra", "Extra", 50);
        // Tests later check the program folder as the project's PathLIB and the DOE-2 path as the
        // calculation's PathExecute, which gains a trailing slash.
        How.ProgramFolder = Dir.Path();
        How.Doe2Path = Dir / "doe2";
    }
    // Each call copies Root into a new mini document held in Doc, which keeps it alive after the
    // call. The previous copy is dropped, so one build's document is never reused by the next.
    std::unique_ptr<TXJProject> Build(TXJRuleTypes Rules)
    {
        Doc = std::make_unique<minidoc::TMiniDocument>(Root);
        return BuildSimulationProject(How, nullptr, *Doc->Root(), nullptr, Rules);
    }
    // Always reads the DOE-2 calculation's rules, so the tests that use it keep the default
    // engine.
    static TXJRules& Rules(TXJProject& p) { return p.Calculations().CalculationOfType(ctDOE2)->Rules(); }
    // A missing building gives -1 rather than a crash, so a comparison fails cleanly. For example,
    // ASSERT_GT(reference, 0) rejects an absent DOV building.
    static int Spaces(TXJCustomBuilding* b) { return b ? b->NbOfBuildingSpaces() : -1; }
};

// Each refused set must throw the given message and leave the current building exactly as it was
// before the build.
TEST_F(TSimulationProjectTest, RuleSetsWithoutAReferenceRuleAreRefused)
{
    // Built with null project, calculation and rule. Only its address is compared, to show that a
    // failed build does not touch the current building.
    TPlainBuilding sentinel(nullptr, nullptr, nullptr);
    // The three refused sets are NARU alone, NARU with NARU2, and the empty set. None of them
    // holds rtDov or rtXJnc, the rules accepted in the other tests.
    for (TXJRuleTypes rules : {TXJRuleTypes{rtNaru}, TXJRuleTypes{rtNaru, rtNaru2}, TXJRuleTypes{}}) {
        SetCurrentBuilding(&sentinel);
        try {
            Build(rules);
            // Reached only if the build returns instead of throwing.
            FAIL() << "refused set expected";
        } catch (const plat::Exception& e) {
            EXPECT_EQ(e.Message(), "Règle de calcul non prévue");
        }
        EXPECT_EQ(GetCurrentBuilding(), &sentinel);
    }
    // Engine value 4 is outside the three engines set up. Even with the accepted DOV rule set, the
    // build throws a range error.
    How.Engine = static_cast<TXJCalculationType>(4);
    EXPECT_THROW(Build(TXJRuleTypes{rtDov}), plat::ERangeError);
}

// The DOV building and the NARU2 reference are filled from variant 0. Both NARU2 proposed
// buildings are filled from variant 1, which has one extra zone. So if the reference has N spaces,
// each proposed one has N + 1.
TEST_F(TSimulationProjectTest, EachRuleFillsItsBuildingsFromItsVariants)
{
    auto project = Build(TXJRuleTypes{rtDov, rtNaru2});
    // A successful build records the requested rule set and leaves no current building behind.
    EXPECT_EQ(CurrentRuleSet(), (TXJRuleTypes{rtDov, rtNaru2}));
    EXPECT_EQ(GetCurrentBuilding(), nullptr);
    TXJRules& rules = Rules(*project);
    const int reference = Spaces(rules.DOV()->Bproposed());
    ASSERT_GT(reference, 0);
    // NARU2() is cast to reach the programme's three buildings, including Bproposed2.
    auto* naru2 = static_cast<TXJNaru2Rule*>(rules.NARU2());
    EXPECT_EQ(Spaces(naru2->Breference()), reference);
    EXPECT_EQ(Spaces(naru2->Bproposed()), reference + 1);
    EXPECT_EQ(Spaces(naru2->Bproposed2()), reference + 1);

    // The utility's new-construction rule fills both its buildings from the reference variant.
    auto nc = Build(TXJRuleTypes{rtXJnc});
    // Both XJNC buildings have the reference count. The extra zone of variant 1 never reaches
    // them.
    EXPECT_EQ(Spaces(Rules(*nc).XJNC()->Breference()), reference);
    EXPECT_EQ(Spaces(Rules(*nc).XJNC()->Bproposed()), reference);
}

// Numbers outside the listed ones, such as 0, 17 and -1, fall back to Montreal, and so does 2.
TEST_F(TSimulationProjectTest, WeatherCityOrCustomWeather)
{
    const std::pair<int, TXJReferenceCity> table[] = {
        {1, rcMontreal},       {2, rcMontreal},   {3, rcSherbrooke}, {6, rcBagotville}, {13, rcGatineau},
        {15, rcSchefferville}, {16, rcSteAgathe}, {0, rcMontreal},   {17, rcMontreal},  {-1, rcMontreal}};
    for (const auto& [number, city] : table) EXPECT_EQ(WeatherCityOf(number), city) << number;

    // Custom is the project's CustomWeatherData and Weather is variant 0's WeatherData. City is
    // the expected reference city, and Prepared is whether a custom weather file is expected.
    const struct {
        int Custom, Weather;
        TXJReferenceCity City;
        bool Prepared;
    } cases[] = {{13, -6, rcGatineau, false}, {0, -6, rcBagotville, false}, {0, 0, rcMontreal, true},
                 {0, -2, rcMontreal, true},   {-3, -17, rcMontreal, true},  {0, -16, rcSteAgathe, false}};
    for (const auto& c : cases) {
        // Both cells are set on every pass, so the previous case's values never leak into the next
        // build.
        Root.Child("Project").Child("DOV").Num("CustomWeatherData", c.Custom);
        minidoc::Variant(Root, 0).Child("Etude").Num("WeatherData", c.Weather);
        auto project = Build(TXJRuleTypes{rtDov});
        EXPECT_EQ(project->ReferenceCity(), c.City) << c.Custom << " " << c.Weather;
        TXJCustomCalculation* calc = project->Calculations().CalculationOfType(ctDOE2);
        EXPECT_EQ(calc->CustomWeatherFile(), c.Prepared) << c.Custom << " " << c.Weather;
        // Without an archive beside an unsaved project the preparation reports the missing weather file.
        const TXJErrorList& errors = Rules(*project).DOV()->Bproposed()->Errors();
        bool missing = false;
        // Scans every error of the DOV building. A single matching code is enough to count the
        // file as missing.
        for (int i = 0; i < errors.Count(); ++i) missing = missing || errors.Codes(i) == 100020;
        EXPECT_EQ(missing, c.Prepared) << c.Custom << " " << c.Weather;
    }
}

// The azimuth comes from variant 0's BldgAzimuth. The language comes from How unless KeepLanguage
// is set.
TEST_F(TSimulationProjectTest, FoldersLanguageAndSettings)
{
    minidoc::Variant(Root, 0).Child("Etude").Num("BldgAzimuth", 37.5);
    How.Language = lgEnglish;
    auto project = Build(TXJRuleTypes{rtDov});
    EXPECT_EQ(project->Language(), lgEnglish);
    EXPECT_DOUBLE_EQ(project->Azimuth(), 37.5);
    EXPECT_FALSE(project->EraseBeforeFiles());
    EXPECT_EQ(project->PathLIB(), Dir.Path());
    TXJCustomCalculation* calc = project->Calculations().CalculationOfType(ctDOE2);
    // The calculation's execution path is the DOE-2 path from SetUp with a trailing separator
    // added.
    EXPECT_EQ(calc->PathExecute(), Dir / "doe2/");

    // How.Language is still lgEnglish here, yet the project reports French.
    How.KeepLanguage = true;   // a language the model does not know: its own stays
    auto kept = Build(TXJRuleTypes{rtDov});
    EXPECT_EQ(kept->Language(), lgFrench);   // the model's own default
}

// Each of the three engines is combined with each of the three rule sets. The document is
// serialised before and after the build, and FirstDifference returns an empty string when the two
// byte strings match.
TEST_F(TSimulationProjectTest, TheBuildOnlyReadsTheDocument)
{
    // The mini document runs on its custom weather (no reference city), without the archive.
    const TXJRuleTypes ruleSets[] = {TXJRuleTypes{rtDov, rtNaru2}, TXJRuleTypes{rtXJnc}, TXJRuleTypes{rtDovAS}};
    for (TXJCalculationType engine : {ctDOE2, ctEPlus, ctDOE22})
        for (const TXJRuleTypes& rules : ruleSets) {
            // Only the engine is traced, so a failure does not say which rule set was being built.
            SCOPED_TRACE(int(engine));
            How.Engine = engine;
            // Must match How.Engine, because the conversion asks the application for the engine.
            KALApplication().SetCurrentCalculation(engine);
            Doc = std::make_unique<minidoc::TMiniDocument>(Root);
            const std::string before = Doc->Bytes();
            auto project = BuildSimulationProject(How, nullptr, *Doc->Root(), nullptr, rules);
            ASSERT_TRUE(project);
            EXPECT_EQ(minidoc::FirstDifference(before, Doc->Bytes()), "");
        }

    // A build whose conversion fails (dual duct on direct expansion) leaves it as it was, too.
    minidoc::SystemById(minidoc::Variant(Root, 0), "s-2005").Id("CVCCentralCoolingSystem", 1);
    How.Engine = ctDOE2;
    KALApplication().SetCurrentCalculation(ctDOE2);
    Doc = std::make_unique<minidoc::TMiniDocument>(Root);
    const std::string before = Doc->Bytes();
    // Any std::exception is accepted. Only the untouched bytes matter afterwards.
    EXPECT_THROW(BuildSimulationProject(How, nullptr, *Doc->Root(), nullptr, TXJRuleTypes{rtDov}), std::exception);
    EXPECT_EQ(minidoc::FirstDifference(before, Doc->Bytes()), "");
}

// After the second variant is removed, DOV with NARU2 fails but DOV alone still builds. Both
// outcomes leave the current building as they found it.
TEST_F(TSimulationProjectTest, AFailedLoadLeavesTheCurrentBuildingAsItWas)
{
    // The programme's rule needs the proposed variant, which is gone.
    auto& variants = Root.Children();
    // Removes the first VocationItem that is not variant 0. The break is required because erase
    // invalidates the iterator being advanced.
    for (auto it = variants.begin(); it != variants.end(); ++it)
        if (it->Tag() == "VocationItem" && &*it != &minidoc::Variant(Root, 0)) {
            variants.erase(it);
            break;
        }
    TPlainBuilding sentinel(nullptr, nullptr, nullptr);
    SetCurrentBuilding(&sentinel);
    EXPECT_THROW(Build(TXJRuleTypes{rtDov, rtNaru2}), plat::Exception);
    EXPECT_EQ(GetCurrentBuilding(), &sentinel);
    // Cleared so the check after the successful build shows that the build itself leaves no
    // building current.
    SetCurrentBuilding(nullptr);
    auto project = Build(TXJRuleTypes{rtDov});
    EXPECT_EQ(GetCurrentBuilding(), nullptr);
}

}   // namespace
