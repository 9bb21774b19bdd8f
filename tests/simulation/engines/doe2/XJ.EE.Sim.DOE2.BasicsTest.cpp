/*
 * Checks what RegisterEngineFactories sets up: the model factories map each calculation type to
 * creators for its calculation and building classes, and undefined types get no creator. Projects
 * created with the DOE-2 calculation then hold DOE-2 buildings wired to each other and to their
 * rule. Other tests check each calculation's starting settings and how run file names are built
 * from the name kind, mode and tag. They also check how marker files beside ModifFileName switch
 * options in LoadRunOptions, and how the rule reads the economics and hourly report modes from its
 * calculation.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <typeinfo>

#include "../../../model/base/ModelProjectTestSupport.h"
#include "TXJCustomRule.h"
#include "TXJEplusBuilding.h"
#include "TXJEplusCalculation.h"
#include "TXJEplusExpandFile.h"
#include "XJ.EE.Sim.DOE22.Basics.h"
#include "XJ.EE.Sim.Registration.h"

namespace {

// The start-up registrations in their documented order, engine classes last.
class TEngineClassesTest : public TModelProjectFixture {
protected:
    void SetUp() override
    {
        TModelProjectFixture::SetUp();
        // The registration runs in SetUp, so every test finds the creators in ModelFactories.
        RegisterEngineFactories();
    }

    // The tests below only create these files; the content is a single "x".
    static void Touch(const std::string& FileName) { std::ofstream(FileName) << "x"; }
};

// A DOE-2.1E calculation whose inherited file name the test sets.
class TNamedDoe2Calculation : public TXJDOE2Calculation {
public:
    // FFileName is the inherited field, set directly so coded names have a known ten-letter base.
    void SetInheritedFileName(const std::string& v) { FFileName = v; }
};

TEST_F(TEngineClassesTest, EachEngineGetsItsBuildingAndCalculationClass)
{
    struct TCase {
        TXJCalculationType Engine;
        const std::type_info& Building;
        const std::type_info& Calculation;
    };
    const TCase cases[] = {
        {ctDOE2, typeid(TXJDoe2Building), typeid(TXJDOE2Calculation)},
        {ctEPlus, typeid(TXJEplusBuilding), typeid(TXJEplusCalculation)},
        {ctDOE22, typeid(TXJDoe22Building), typeid(TXJDOE22Calculation)},
    };
    for (const TCase& c : cases) {
        const TXJCalculationCreator* calc = ModelFactories().CalculationCreator(c.Engine);
        const TXJBuildingCreator* building = ModelFactories().BuildingCreator(c.Engine);
        // Both creators must exist for each of the three engines.
        ASSERT_TRUE(calc && building) << int(c.Engine);
        auto cc = (*calc)();
        // The building creator receives the calculation, and the building must point back to it.
        auto bb = (*building)(nullptr, cc.get(), nullptr);
        ASSERT_TRUE(cc && bb);
        EXPECT_EQ(typeid(*cc), c.Calculation) << int(c.Engine);
        EXPECT_EQ(typeid(*bb), c.Building) << int(c.Engine);
        EXPECT_EQ(bb->Calculation(), cc.get());
    }
    // An undefined type has no creator, and the lookup gives null.
    EXPECT_EQ(ModelFactories().CalculationCreator(ctUndefined), nullptr);
    EXPECT_EQ(ModelFactories().BuildingCreator(ctUndefined), nullptr);
}

TEST_F(TEngineClassesTest, ProjectWithTheDoe2CalculationBuildsDoe2Buildings)
{
    auto p = XJCreate<TXJProject>(ptUndefined, TXJCalcTypes{ctDOE2}, TXJRuleTypes{rtNaru2});
    p->SetLanguage(lgFrench);
    p->InitVar();
    TXJCustomCalculation* calc = p->Calculations().CalculationOfType(ctDOE2);
    ASSERT_NE(calc, nullptr);
    EXPECT_EQ(typeid(*calc), typeid(TXJDOE2Calculation));
    EXPECT_EQ(calc->Project(), p.get());
    TXJCustomRule* rule = calc->Rules().RuleOfType(rtNaru2);
    ASSERT_NE(rule, nullptr);
    for (TXJCustomBuilding* b : {rule->Breference(), rule->Bproposed()}) {
        ASSERT_NE(b, nullptr);
        EXPECT_EQ(typeid(*b), typeid(TXJDoe2Building));
        ASSERT_NE(b->NewSpace(true), nullptr);
        EXPECT_EQ(b->NbOfBuildingSpaces(), 1);
        // The run files take the DOE-2 names.
        EXPECT_EQ(b->FileName0(), "Moteur" + b->GetTag());
    }
    // The reference building's other building is the proposed one.
    EXPECT_EQ(rule->Breference()->OtherBuilding(), rule->Bproposed());
}

TEST_F(TEngineClassesTest, CalculationsStartWithTheirEngineSettings)
{
    auto doe2 = XJCreate<TXJDOE2Calculation>();
    EXPECT_EQ(doe2->InputFileExt(), ".inp");
    EXPECT_EQ(doe2->IntermFileExt(), ".bdl");
    EXPECT_EQ(doe2->OutputFileExt(), ".sim");
    // DOE-2.1E uses one tag for spaces and zones; DOE-2.2 below uses "SP" for spaces and something
    // else for zones.
    EXPECT_EQ(doe2->TagSpace(), doe2->TagZone());
    EXPECT_FALSE(doe2->PlenumEnabled());
    EXPECT_EQ(doe2->FileNameKind(), dfnKAL);
    EXPECT_FALSE(doe2->MetricOutputs());
    EXPECT_FALSE(doe2->DoCommonSys());
    // The three modes start at 2, which LoadRunOptions also restores when no marker is present.
    EXPECT_EQ(doe2->EconomicsMode(), 2);
    EXPECT_EQ(doe2->IdSurfaceMode(), 2);
    EXPECT_EQ(doe2->HrReportsMode(), 2);
    EXPECT_EQ(doe2->FileName(), "Moteur");

    auto doe22 = XJCreate<TXJDOE22Calculation>();
    EXPECT_EQ(doe22->InputFileExt(), ".inp");
    EXPECT_EQ(doe22->TagSpace(), "SP");
    EXPECT_NE(doe22->TagZone(), "SP");
    EXPECT_TRUE(doe22->PlenumEnabled());

    auto eplus = XJCreate<TXJEplusCalculation>();
    EXPECT_EQ(eplus->FileName(), "Moteur");
    EXPECT_EQ(eplus->InputFileExt(), ".idf");
    EXPECT_EQ(eplus->IntermFileExt(), ".expidf");
    EXPECT_EQ(eplus->OutputFileExt(), "table.tab");
    EXPECT_EQ(eplus->TagSpace(), eplus->TagZone());
    EXPECT_TRUE(eplus->PlenumEnabled());
    EXPECT_EQ(eplus->Expand().Calculation(), eplus.get());
}

TEST_F(TEngineClassesTest, RunFileNamesOfTheSizingSequence)
{
    TNamedDoe2Calculation doe2;
    struct TCase {
        TXJDoeFileNameType Kind;
        int Mode;
        const char* Expected;
    };
    // With dfnKAL, a mode of 0 or more gives "AutoSize" + tag + mode, and -1 gives "Moteur" + tag.
    // With dfnCode, the tag is dropped and the base gets a letter: 0 gives A, 2 gives C and -1
    // gives M.
    const TCase cases[] = {
        {dfnKAL, 2, "AutoSizex2"},   {dfnKAL, 0, "AutoSizex0"},   {dfnKAL, -1, "Moteurx"},
        {dfnCode, 2, "ABCDEFGHIJC"}, {dfnCode, 0, "ABCDEFGHIJA"}, {dfnCode, -1, "ABCDEFGHIJM"},
    };
    doe2.SetInheritedFileName("ABCDEFGHIJ");
    for (const TCase& c : cases) {
        doe2.SetFileNameKind(c.Kind);
        EXPECT_EQ(doe2.GetModifyFileName(c.Mode, "x"), c.Expected) << c.Kind << " " << c.Mode;
    }

    TXJEplusCalculation eplus;
    // EnergyPlus adds no mode digit: mode 1 gives "AutoSizeREF".
    EXPECT_EQ(eplus.GetModifyFileName(1, "REF"), "AutoSizeREF");
    EXPECT_EQ(eplus.GetModifyFileName(-1, "REF"), "MoteurREF");
}

TEST_F(TEngineClassesTest, CodedFileNameIsDrawnOnceAndErasesTheRunFiles)
{
    auto p = XJCreate<TXJProject>(ptUndefined, TXJCalcTypes{ctDOE2}, TXJRuleTypes{rtNaru2});
    auto* calc = dynamic_cast<TXJDOE2Calculation*>(p->Calculations().CalculationOfType(ctDOE2));
    ASSERT_NE(calc, nullptr);
    p->SetEraseFiles(false);
    calc->SetFileNameKind(dfnCode);
    // Choosing coded names turns file erasing back on, even after SetEraseFiles(false).
    EXPECT_TRUE(p->EraseFiles());
    const std::string code = calc->FileName();
    EXPECT_EQ(code.size(), 10u);
    // A second call returns the same ten-character code.
    EXPECT_EQ(calc->FileName(), code);
    EXPECT_EQ(calc->GetModifyFileName(-1, "REF"), code + "M");
}

TEST_F(TEngineClassesTest, RuleReadsTheDoe2EconomicsAndHourlyReportModes)
{
    auto p = XJCreate<TXJProject>(ptUndefined, TXJCalcTypes{ctDOE2}, TXJRuleTypes{rtNaru2});
    auto* calc = dynamic_cast<TXJDOE2Calculation*>(p->Calculations().CalculationOfType(ctDOE2));
    ASSERT_NE(calc, nullptr);
    TXJCustomRule* rule = calc->Rules().RuleOfType(rtNaru2);
    calc->SetEconomicsMode(1);
    calc->SetHrReportsMode(1);
    // Mode 1 turns the rule's economics and hourly reports on, and mode 0 turns them off.
    EXPECT_TRUE(rule->DoEconomics());
    EXPECT_TRUE(rule->DoHrReports());
    calc->SetEconomicsMode(0);
    calc->SetHrReportsMode(0);
    EXPECT_FALSE(rule->DoEconomics());
    EXPECT_FALSE(rule->DoHrReports());
}

TEST_F(TEngineClassesTest, MarkerFilesSwitchTheDoe2RunOptions)
{
    auto p = XJCreate<TXJProject>(ptUndefined, TXJCalcTypes{ctDOE2}, TXJRuleTypes{rtNaru2});
    p->SetPathDATA(Dir.Path());
    auto* calc = dynamic_cast<TXJDOE2Calculation*>(p->Calculations().CalculationOfType(ctDOE2));
    ASSERT_NE(calc, nullptr);
    const std::string m = calc->ModifFileName();
    // The marker files are named from ModifFileName, which lies under the data path.
    ASSERT_EQ(m.rfind(Dir.Path(), 0), 0u) << m;

    // Left over from an earlier run, reset when no marker is there.
    calc->SetMetricOutputs(true);
    calc->SetEconomicsMode(0);
    calc->SetFileNameKind(dfnCode);
    // With no marker file present, the name kind, metric outputs and economics mode are reset.
    calc->LoadRunOptions();
    EXPECT_EQ(calc->FileNameKind(), dfnKAL);
    EXPECT_FALSE(calc->MetricOutputs());
    EXPECT_EQ(calc->EconomicsMode(), 2);

    // CODE gives dfnCode; ECON, IDSON and HRREP each set their mode to 1; METRIC turns on metric
    // outputs.
    for (const char* marker : {"CODE", "ECON", "IDSON", "HRREP", "METRIC"}) Touch(m + marker);
    calc->LoadRunOptions();
    EXPECT_EQ(calc->FileNameKind(), dfnCode);
    EXPECT_EQ(calc->EconomicsMode(), 1);
    EXPECT_EQ(calc->IdSurfaceMode(), 1);
    EXPECT_EQ(calc->HrReportsMode(), 1);
    EXPECT_TRUE(calc->MetricOutputs());
}

}   // namespace
