// Rule base and rule set: building numbers and pairs, the rule classes' own defaults, add-on savings in the
// value and run-information lines (the older one-letter form too), modes, run texts, weather files, the
// modes that leave the decision to the rule, and the aid tables' bounds.
#include <gtest/gtest.h>

#include "ModelProjectTestSupport.h"
#include "Plat.Exceptions.h"
#include "Plat.Files.h"
#include "Plat.Text.h"
#include "TXJCustomRule.h"
#include "TXJInputFile.h"
#include "TXJvarFile.h"
#include "XJ.EE.Sim.Rules.h"

namespace {

const std::string Fixtures = std::string(MOR_TEST_FIXTURES) + "/model/";

// A DOE-2 calculation whose economics and hourly-report modes the test sets.
class TModesCalc : public TXJCustomCalculation {
public:
    // Both overrides return the public fields below, so a case can set the calculation's modes
    // directly, and the rule reads them whenever it asks.
    int GetEconomicsMode() const override { return Economics; }
    int GetHrReportsMode() const override { return HrReports; }
    int Economics = 0;
    int HrReports = 0;
};

class TXJCustomRuleTest : public TModelProjectFixture {
protected:
    void SetUp() override
    {
        TModelProjectFixture::SetUp();
        // Registered before any project is made, so the calculation MakeRule finds at index 0 is a
        // TModesCalc, as its static_cast assumes.
        ModelFactories().SetCalculation(ctDOE2, [] { return XJCreate<TModesCalc>(); });
    }

    // Each call builds a new project with one DOE-2 calculation holding one rule of the given
    // type. Assigning it to Project releases the previous project, so settings made on the old
    // project do not carry over.
    TXJCustomRule* MakeRule(TXJRuleType type, TXJProjectType project = ptNewConstruction)
    {
        Project = XJCreate<TXJProject>(project, TXJCalcTypes{ctDOE2}, TXJRuleTypes{type});
        // Kept so that tests can change the modes of the very calculation the rule belongs to.
        Calc = static_cast<TModesCalc*>(Project->Calculations().GetCalculation(0));
        return Calc->Rules().Items(0);
    }

    std::unique_ptr<TXJProject> Project;
    TModesCalc* Calc = nullptr;
};

TEST_F(TXJCustomRuleTest, BuildingsAreNumberedAndPairedByRuleType)
{
    // Each case lists the RefNo values of the rule's buildings, in order.
    struct Case {
        TXJRuleType Type;
        std::vector<int> Numbers;
    } cases[] = {{rtNaru, {0, 1}}, {rtNaru2, {10, 11, 13}}, {rtFile, {98, 99}}, {rtXJnecb, {16, 17}}};
    for (const auto& c : cases) {
        TXJCustomRule* r = MakeRule(c.Type);
        // On a count mismatch this assertion ends the whole test, so the loop below never indexes
        // Numbers past its end.
        ASSERT_EQ(r->Buildings().Count(), static_cast<int>(c.Numbers.size())) << r->Abrev();
        for (int i = 0; i < r->Buildings().Count(); ++i)
            EXPECT_EQ(r->Buildings().Items(i)->RefNo(), c.Numbers[static_cast<std::size_t>(i)]) << r->Abrev() << i;
        EXPECT_EQ(r->Breference()->TypeOf(), buReference);
        EXPECT_EQ(r->Bproposed()->TypeOf(), buProposed);
        EXPECT_EQ(r->Breference()->Rule(), r);
    }
    // NARU2 has a second proposed building with Idex 1. Both proposed buildings point to the
    // reference as their other building, while the reference points back only to the first.
    auto* naru2 = static_cast<TXJNaru2Rule*>(MakeRule(rtNaru2));
    EXPECT_EQ(naru2->Breference()->OtherBuilding(), naru2->Bproposed());
    EXPECT_EQ(naru2->Bproposed()->OtherBuilding(), naru2->Breference());
    ASSERT_NE(naru2->Bproposed2(), nullptr);
    EXPECT_EQ(naru2->Bproposed2()->OtherBuilding(), naru2->Breference());
    EXPECT_EQ(naru2->Bproposed2()->Idex(), 1);
    EXPECT_EQ(naru2->Bproposed2()->TypeOf(), buProposed);
}

TEST_F(TXJCustomRuleTest, RuleClassesSetTheirOwnDefaults)
{
    TXJCustomRule* naru = MakeRule(rtNaru);
    // The highest financial-aid version differs by class: 5 for NARU and 99 for NARU2.
    EXPECT_EQ(naru->FinancialAidVersionMax(), 5);
    EXPECT_TRUE(naru->GoAutoSizeALL());
    EXPECT_DOUBLE_EQ(naru->WindowToWallRatioMax(), 0.4);

    auto* naru2 = static_cast<TXJNaru2Rule*>(MakeRule(rtNaru2));
    EXPECT_EQ(naru2->FinancialAidVersionMax(), 99);
    EXPECT_FALSE(naru2->GoAutoSizeALL());
    EXPECT_FALSE(naru2->PartialBuilding());
    EXPECT_EQ(naru2->GetTotalDOE2Runs(), 1 + 3 + 4 + 3);

    // For DOV the project type decides which building is enabled: only the reference for an
    // existing building, only the proposed for a new construction.
    for (TXJProjectType t : {ptNewConstruction, ptExistingBuilding}) {
        TXJCustomRule* dov = MakeRule(rtDov, t);
        EXPECT_EQ(dov->Breference()->Enabled(), t == ptExistingBuilding);
        EXPECT_EQ(dov->Bproposed()->Enabled(), t == ptNewConstruction);
        EXPECT_EQ(dov->Breference()->OtherBuilding(), nullptr);
        EXPECT_TRUE(dov->IsDov());
        EXPECT_TRUE(dov->DoIdSurface());
        EXPECT_FALSE(dov->GoAutoSizeALL());
        EXPECT_EQ(dov->GetTotalDOE2Runs(), t == ptNewConstruction ? 4 : 4);
    }
    Project->SetEstDemandMode(2);
    Project->SetHrSimAnalysisMode(2);
    EXPECT_TRUE(MakeRule(rtDov)->DoHrSimAnalysis());
    Project->SetHrSimAnalysisMode(2);
    EXPECT_FALSE(MakeRule(rtDovAS)->DoHrSimAnalysis());

    // The file rule enables only its proposed building, and its name is fixed text.
    TXJCustomRule* file = MakeRule(rtFile);
    EXPECT_FALSE(file->Breference()->Enabled());
    EXPECT_TRUE(file->Bproposed()->Enabled());
    EXPECT_EQ(file->Bproposed()->OtherBuilding(), nullptr);
    EXPECT_EQ(file->Name(), "FICHIER");

    TXJCustomRule* xj2 = MakeRule(rtXJnecb);
    EXPECT_TRUE(xj2->IsXJ());
    EXPECT_TRUE(xj2->GoAutoSizeALL());
    EXPECT_EQ(xj2->Name(), "XJcnéb");
}

TEST_F(TXJCustomRuleTest, ModesLeaveTheDecisionToTheRuleOnlyForOtherValues)
{
    TXJCustomRule* r = MakeRule(rtNaru);
    // Mode 0 forces false and mode 1 forces true, whatever the flag; both 2 and -1 pass the rule's
    // own flag through.
    struct Case {
        int Mode;
        bool Flag, Expected;
    } cases[] = {{0, true, false}, {1, false, true}, {2, true, true}, {2, false, false}, {-1, true, true}};
    for (const auto& c : cases) {
        // All four modes get the same value, so one case covers the two held by the calculation
        // and the two held by the project.
        Calc->Economics = c.Mode;
        Calc->HrReports = c.Mode;
        Project->SetEstDemandMode(c.Mode);
        Project->SetHrSimAnalysisMode(c.Mode);
        r->SetDoEconomics(c.Flag);
        r->SetDoHrReports(c.Flag);
        r->SetDoEstDemand(c.Flag);
        r->SetDoHrSimAnalysis(c.Flag);
        EXPECT_EQ(r->DoEconomics(), c.Expected) << c.Mode;
        EXPECT_EQ(r->DoHrReports(), c.Expected) << c.Mode;
        EXPECT_EQ(r->DoEstDemand(), c.Expected) << c.Mode;
        EXPECT_EQ(r->DoHrSimAnalysis(), c.Expected) << c.Mode;
    }
}

TEST_F(TXJCustomRuleTest, AddOnSavingsInValueAndRunInformationLines)
{
    TXJCustomRule* naru = MakeRule(rtNaru);
    // AOS20 lands at AddOnKwhSavings(2, 1) and AOS43 at (4, 4): the first digit is the first
    // index, and the second digit is one less than the second index. A value that is not a number,
    // such as abc, leaves 0.
    naru->LoadVar(List({"AOS20=1500.5", "AOS43=7", "AOS00=abc"}));
    EXPECT_DOUBLE_EQ(naru->AddOnKwhSavings(2, 1), 1500.5);
    EXPECT_DOUBLE_EQ(naru->AddOnKwhSavings(4, 4), 7);
    EXPECT_DOUBLE_EQ(naru->AddOnKwhSavings(0, 1), 0);

    // The older form: "A" for rule number 0, then the energy, into the "others" slot only.
    naru->SetAddOnKwhSavings(0, 1, 5);
    // A1 writes only slot (4, 1). The checks after it show that the 5 set at (0, 1) and the 1500.5
    // loaded at (2, 1) are left as they were.
    naru->LoadInfo(List({"A1=12"}));
    EXPECT_DOUBLE_EQ(naru->AddOnKwhSavings(4, 1), 12);
    EXPECT_DOUBLE_EQ(naru->AddOnKwhSavings(0, 1), 5);
    EXPECT_DOUBLE_EQ(naru->AddOnKwhSavings(2, 1), 1500.5);

    auto* naru2 = static_cast<TXJNaru2Rule*>(MakeRule(rtNaru2));
    naru2->SetAddOnKwhSavings(1, 4, 2.5);
    naru2->SetPartialBuilding(true);
    plat::TStringList sl;
    // Writes the value set at (1, 4) under AS1014 and the partial-building flag under SPB, giving
    // 21 lines in all.
    naru2->ExecuteInfoFinAid(sl);
    EXPECT_EQ(sl.Values("AS1014"), "2,5");   // the user's number format
    EXPECT_EQ(sl.Values("SPB"), "1");
    EXPECT_EQ(sl.Count(), 21);
    naru2->ExecuteInfoFinAid(sl);   // lines are replaced, not added again
    EXPECT_EQ(sl.Count(), 21);

    auto* other = static_cast<TXJNaru2Rule*>(MakeRule(rtNaru2));
    // A fresh NARU2 rule reads back the lines written above, recovering both the add-on value and
    // the flag.
    other->LoadInfo(sl);
    EXPECT_DOUBLE_EQ(other->AddOnKwhSavings(1, 4), 2.5);
    EXPECT_TRUE(other->PartialBuilding());
    other->LoadVar(List({"SPB= 1"}));
    EXPECT_FALSE(other->PartialBuilding());   // the value file needs exactly "1"
    other->ResetAddon();
    EXPECT_DOUBLE_EQ(other->AddOnKwhSavings(1, 4), 0);
    // The first index stops at 4; 5 raises ERangeError instead of reading outside the table.
    EXPECT_THROW(other->AddOnKwhSavings(5, 1), plat::ERangeError);
}

TEST_F(TXJCustomRuleTest, ModeAndRunTexts)
{
    TXJCustomRule* r = MakeRule(rtNaru);
    // A new rule has no building selected, so its mode is undefined and its run text is empty.
    EXPECT_EQ(r->GetMode(), pUndefined);
    EXPECT_EQ(r->RunInfo(), "");
    r->SetBuilding(r->Breference());
    EXPECT_EQ(r->GetMode(), pNCref);
    Calc->Economics = 1;
    // Changing Economics after BeginRun changes the next RunInfo, so the run texts follow the
    // current mode each time they are read.
    Calc->BeginRun(1);
    EXPECT_TRUE(plat::EndsStr("SYSTEM-PLANT-ECONOMICS", r->RunInfo())) << r->RunInfo();
    EXPECT_TRUE(plat::StartsStr("NARU | ", r->RunInfo())) << r->RunInfo();
    EXPECT_TRUE(plat::EndsStr(".SYST-ECO", r->RunAbrvInfo())) << r->RunAbrvInfo();
    Calc->Economics = 0;
    EXPECT_TRUE(plat::EndsStr("SYSTEM-PLANT", r->RunInfo())) << r->RunInfo();

    TXJCustomRule* e = MakeRule(rtNaru, ptExistingBuilding);
    e->SetBuilding(e->Bproposed());
    // For an existing building, selecting the proposed building gives pBEpro.
    EXPECT_EQ(e->GetMode(), pBEpro);
    EXPECT_EQ(e->Tag2(), "0");
}

TEST_F(TXJCustomRuleTest, WeatherCityAndFiles)
{
    TXJCustomRule* r = MakeRule(rtNaru);
    Project->SetPathEXE(Dir / "prog/");
    Project->SetReferenceCity(rcMontreal);
    EXPECT_EQ(r->WeatherCity(), rcMontreal);   // region A of a new construction
    EXPECT_EQ(r->WeatherFileID(), "04770w");
    EXPECT_EQ(r->WeatherFile(), Dir.Path() + "prog/DOE2/meteo/w04770w.bin");
    Project->SetReferenceCity(rcSeptIles);
    EXPECT_EQ(r->WeatherCity(), rcOstral);   // region B
    // The ID becomes "Custom". Before any file exists the expected path uses the lowercase form;
    // once an uppercase file is on disk, that name is returned as written.
    Project->SetCustomWeatherFile(true);
    EXPECT_EQ(r->WeatherFileID(), "Custom");
    // The prepared custom weather is found whatever the letter case of its name.
    EXPECT_EQ(r->WeatherFile(), Dir.Path() + "prog/DOE2/meteo/wCustom.bin");
    // Creates the meteo folder, so WriteFile has a place to put the file.
    plat::ForceDirectories(Dir.Path() + "prog/DOE2/meteo/");
    WriteFile(Dir.Path() + "prog/DOE2/meteo/WCUSTOM.BIN", {"météo"});
    EXPECT_EQ(r->WeatherFile(), Dir.Path() + "prog/DOE2/meteo/WCUSTOM.BIN");
    Project->SetCustomWeatherFile(false);

    // Outside the utility's province the station comes from the code view.
    TXJInputFile& vars = SimulationGlobals().LoadVariableLibrary(Fixtures + "VariableLibrary.project.test.txt");
    SimulationGlobals().CodeView.Fill(XJCreate<TXJvarFile>(&vars, std::vector<std::string>{"V.MNECB-A"}));
    Project->SetProvince(pvOntario);
    Project->SetRegion(regionA);
    EXPECT_EQ(r->WeatherFileID(), "TORw");

    TXJCustomRule* dov = MakeRule(rtDov);
    Project->SetReferenceCity(rcSeptIles);
    EXPECT_EQ(dov->WeatherCity(), rcSeptIles);   // DOV takes the project's city
}

// A new construction's weather comes from its region, except for the rules that always take the project's
// own city.
TEST_F(TXJCustomRuleTest, WeatherOfANewConstructionByRuleType)
{
    struct Case {
        TXJRuleType Type;
        TXJReferenceCity City;
    } cases[] = {{rtNaru, rcOstral},   {rtNaru2, rcOstral},    {rtDov, rcSeptIles}, {rtDovAS, rcSeptIles},
                 {rtXJnc, rcSeptIles}, {rtXJnecb, rcSeptIles}, {rtFile, rcSeptIles}};
    for (const auto& c : cases) {
        TXJCustomRule* r = MakeRule(c.Type);
        // Region and city are set after MakeRule, because each call builds a new project that
        // would drop settings made before it.
        Project->SetRegion(regionB);
        Project->SetReferenceCity(rcSeptIles);
        EXPECT_EQ(r->WeatherCity(), c.City) << r->Abrev();
    }
}

TEST_F(TXJCustomRuleTest, AidTablesLargerThanFiveByFiveAreRefused)
{
    TXJCustomRule* r = MakeRule(rtNaru);
    // Both sizes read 4 while index 4 is still stored, so each direction holds indices 0 to 4.
    EXPECT_EQ(r->AidNpro(), 4);
    EXPECT_EQ(r->AidNlev(), 4);
    r->SetFinancial(4, 4, 12);
    r->SetFinDetails(4, 4, 3, 7);
    // A refused size leaves the table and its contents unchanged, as the two checks after the
    // throws show.
    EXPECT_THROW(r->SetAidTableSize(5, 4), plat::ERangeError);
    EXPECT_THROW(r->SetAidTableSize(4, 5), plat::ERangeError);
    EXPECT_EQ(r->AidNpro(), 4);
    EXPECT_DOUBLE_EQ(r->Financial(4, 4), 12);
    EXPECT_THROW(r->Financial(5, 0), std::out_of_range);
    // The third index of the details stops at 3.
    EXPECT_THROW(r->FinDetails(0, 0, 4), std::out_of_range);
    r->ResetFinancialAid();
    EXPECT_DOUBLE_EQ(r->Financial(4, 4), 0);
    EXPECT_DOUBLE_EQ(r->FinDetails(4, 4, 3), 0);
}

TEST_F(TXJCustomRuleTest, FinancialAidVersionFromKalVersion)
{
    TXJCustomRule* r = MakeRule(rtNaru);
    // Each version text maps to the stored index checked below; text that is not a number, such as
    // abc, gives 8.
    struct Case {
        const char* Text;
        int Index;
    } cases[] = {{"4.1", 6}, {"2.7", 1}, {"4.0", 5}, {"abc", 8}, {"3.5", 0}};
    for (const auto& c : cases) {
        r->SetFinancialAidVersion(std::string(c.Text));
        EXPECT_EQ(r->StoredFinancialAidVersion(), c.Index) << c.Text;
    }
}

TEST_F(TXJCustomRuleTest, RuleSetFindsItsRulesByType)
{
    // The default rule types give seven rules in the fixed order listed below, and the typed
    // accessors return the matching items.
    Project = XJCreate<TXJProject>(ptNewConstruction, TXJCalcTypes{ctDOE2}, TXJProject::DefaultRuleTypes());
    TXJRules& rules = Project->Calculations().GetCalculation(0)->Rules();
    ASSERT_EQ(rules.Count(), 7);
    const TXJRuleType order[] = {rtNaru, rtNaru2, rtDov, rtXJnc, rtDovAS, rtFile, rtXJnecb};
    for (int i = 0; i < 7; ++i) EXPECT_EQ(rules.Items(i)->TypeOf(), order[i]);
    EXPECT_EQ(rules.NARU2(), rules.Items(1));
    EXPECT_EQ(rules.DOVAS(), rules.Items(4));
    EXPECT_NE(dynamic_cast<TXJXJ2Rule*>(rules.XJnecb()), nullptr);
    // MakeCurrent sets both the global current rule type and the project's current rule.
    rules.Items(0)->MakeCurrent();
    EXPECT_EQ(SimulationGlobals().CurrentRuleType, rtNaru);
    EXPECT_EQ(Project->Rule(), rules.Items(0));
}

}   // namespace
