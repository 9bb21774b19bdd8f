// Savings and financial aid of the rules: savings thresholds, the NARU levels spread over financial
// projects, the NARU2 parts, study aid, money rounded to the cent (halves to even), tables that cannot hold
// what the library asks, and the rules that give no aid.
#include <gtest/gtest.h>

#include "ModelProjectTestSupport.h"
#include "Plat.Exceptions.h"
#include "TXJCustomRule.h"
#include "TXJvarFile.h"
#include "XJ.EE.Sim.Rules.h"

namespace {

// Each test builds its project through MakeRule and sets the V.PROJECT library through Library
// before asking for aid.
class TRulesAidTest : public TModelProjectFixture {
protected:
    // Replaces Project on each call, so rules from an earlier call no longer exist; the cast is
    // unchecked, so R must match the rule type asked for.
    template <class R = TXJCustomRule>
    R* MakeRule(TXJRuleType type, TXJProjectType project = ptNewConstruction)
    {
        Project = XJCreate<TXJProject>(project, TXJCalcTypes{ctDOE2}, TXJRuleTypes{type});
        // The project holds one calculation with one rule, so item 0 of calculation 0 is the rule
        // just built.
        return static_cast<R*>(Project->Calculations().GetCalculation(0)->Rules().Items(0));
    }

    // The section "V.PROJECT" of the variable library.
    static void Library(const std::string& text)
    {
        // Each call replaces the whole library: Reset drops the previous file before Fill installs
        // the new one, so keys from an earlier call do not linger.
        plat::TStringList sl;
        sl.SetText("[V.PROJECT]\n" + text);
        SimulationGlobals().ProjectView.Reset();
        SimulationGlobals().ProjectView.Fill(std::make_unique<TXJvarFile>(sl, "V.PROJECT"));
    }

    // kWh by energy 1..4 of a building.
    static void Consumption(TXJCustomBuilding* b, double elec, double gas = 0, double propane = 0, double fuel = 0)
    {
        // All four energies are set every time, so any left out return to zero.
        b->SetKwhConsumption(etElectricity, elec);
        b->SetKwhConsumption(etNaturalGas, gas);
        b->SetKwhConsumption(etPropane, propane);
        b->SetKwhConsumption(etMazoutOil, fuel);
    }

    std::unique_ptr<TXJProject> Project;
};

TEST_F(TRulesAidTest, SavingsBelowOneKwhCountAsNoneAndNeverExceedTheReference)
{
    TXJCustomRule* r = MakeRule(rtDov);
    // Electricity saves 0.6 kWh and gas loses 0.4 kWh; both stay under 1 kWh, so each counts as no
    // saving.
    Consumption(r->Breference(), 1000.6, 500);
    Consumption(r->Bproposed(), 1000, 500.4);
    EXPECT_DOUBLE_EQ(r->GetEnergySavings(etElectricity), 0);   // 0.6 kWh
    EXPECT_DOUBLE_EQ(r->GetTotalKwhSavings(), 0);   // 0.2 kWh in all
    Consumption(r->Bproposed(), 1001, 500);
    EXPECT_DOUBLE_EQ(r->GetTotalKwhSavings(), 0);   // -0.4 kWh

    Consumption(r->Bproposed(), 800, 500);
    // 200.6 kWh is above 1 kWh and kept as is; the ratio divides by the reference, 200.6 / 1000.6.
    EXPECT_NEAR(r->GetEnergySavings(etElectricity), 200.6, 1e-9);
    EXPECT_NEAR(r->GetEnergySavingsRatio(etElectricity), 200.6 / 1000.6, 1e-12);
    // Add-on savings go in slot 2 for electricity; 200.6 + 50,000 would pass the reference total
    // of 1,000.6 + 500 = 1,500.6, so the total stops there.
    r->SetAddOnKwhSavings(2, etElectricity, 50000);
    EXPECT_DOUBLE_EQ(r->TotalAddOnKwhSavings(), 50000);
    EXPECT_NEAR(r->GetTotalKwhSavings(), 1500.6, 1e-9);   // capped at the reference total
    EXPECT_DOUBLE_EQ(r->GetSlotAddOnSavings(2), 50000);

    // Zero quantities give the neutral value, not a division by zero.
    Consumption(r->Breference(), 0);
    Consumption(r->Bproposed(), 0);
    // Add-ons are cleared so the zero quantities give zero totals too.
    r->ResetAddon();
    for (int e = etElectricity; e <= etMazoutOil; ++e) {
        EXPECT_DOUBLE_EQ(r->GetEnergySavingsRatio(static_cast<TXJEnergyType>(e)), 0);
        EXPECT_DOUBLE_EQ(r->GetUnitSavingsRatio(static_cast<TXJEnergyType>(e)), 0);
    }
    EXPECT_DOUBLE_EQ(r->GetTotalSavingsRatio(), 0);
    EXPECT_DOUBLE_EQ(r->GetEligibleSavingsRatio(), 0);
}

// Two financial projects of at most 100 $, one level from 0 to 100 % at 0.1 $/kWh, 10,000 kWh of reference
// and half of it eligible: each project takes 1,000 kWh and the rest is left over.
TEST_F(TRulesAidTest, NaruLevelsFillOneFinancialProjectAfterTheOther)
{
    // With 5,000 kWh eligible at 0.1 $/kWh the level is worth 500 $, but each project stops at 100
    // $, which is 1,000 kWh, so two projects take 2,000 kWh and 3,000 kWh are left.
    Library("NARU_FCT=1\nNARU_NBL=1\nNARU_MAX=100\nNARU_PRO=2\nNARU_BATV=1\nNARU_BAN1=X|A\nNARU_BAT1=3\n"
            "NARU_AUTO=0|1\nNARU_AID3=0|0.1\nNARU_AID4=0|0.2\nNARU_NIVA=0|100");
    auto* r = MakeRule<TXJNaruRule>(rtNaru);
    Project->SetBuildingCategory(static_cast<TXJBuildingCategory>(1));
    Consumption(r->Breference(), 10000);
    Consumption(r->Bproposed(), 5000);
    ASSERT_DOUBLE_EQ(r->EligibleSavingsRatio(), 0.5);
    r->ComputeFinancialAid();

    struct Row {
        int Project;
        double Lower, Upper, Kwh, Rate, Aid;
    } rows[] = {{0, 0, 100, 1000, 0.1, 100}, {1, 0, 100, 1000, 0.1, 100}, {2, 0, 0, 0, 0, 0}};
    for (const Row& w : rows) {
        EXPECT_DOUBLE_EQ(r->GetFinDetail(w.Project, 0, 0), w.Lower) << w.Project;
        EXPECT_DOUBLE_EQ(r->GetFinDetail(w.Project, 0, 1), w.Upper) << w.Project;
        EXPECT_NEAR(r->GetFinDetail(w.Project, 0, 2), w.Kwh, 1e-9) << w.Project;
        EXPECT_DOUBLE_EQ(r->GetFinDetail(w.Project, 0, 3), w.Rate) << w.Project;
        EXPECT_NEAR(r->GetFinancialAidAmount(w.Project, 0), w.Aid, 1e-9) << w.Project;
    }
    EXPECT_DOUBLE_EQ(r->GetLevelFinancialAid(0), 200);
    EXPECT_DOUBLE_EQ(r->TotalFinancialAid(), 200);
    EXPECT_DOUBLE_EQ(r->TotalFinancialAid2(), 200);   // new construction: no allowed-costs cap
    EXPECT_EQ(r->NumberOfFinancialProjects(), 2);
    // 500 $ were possible but only 200 $ are paid, so the maximum is reached.
    EXPECT_TRUE(r->IsOverMaxFinancialAid());

    // The utility adds to the table number: table 4 pays twice as much, still capped by the projects.
    Project->SetElectricUtility(static_cast<TXJElectricUtility>(1));
    r->ComputeFinancialAid();
    EXPECT_NEAR(r->GetFinDetail(0, 0, 2), 500, 1e-9);
    EXPECT_DOUBLE_EQ(r->TotalFinancialAid(), 200);
}

TEST_F(TRulesAidTest, MoneyIsRoundedToTheCentHalvesToEven)
{
    Library("NARU_FCT=1\nNARU_MAX=1000\nNARU_PRO=1\nNARU_STMAX=5000\nNARU_STRAT=0.5");
    auto* r = MakeRule<TXJNaruRule>(rtNaru);
    r->SetFinancialAidVersionIndex(3);   // base study aid
    struct Case {
        double Cell, Total;
    } cases[] = {{10.125, 10.12}, {10.375, 10.38}, {10.135, 10.13}, {-2.5, 0}};
    for (const Case& c : cases) {
        // Cleared each round so only the one cell set here counts.
        r->ResetFinancialAid();
        r->SetFinancial(0, 0, c.Cell);
        EXPECT_DOUBLE_EQ(r->TotalFinancialAid(), c.Total) << c.Cell;
        EXPECT_DOUBLE_EQ(r->GetLevelFinancialAid(0), c.Cell < 0 ? -2.5 : c.Total) << c.Cell;
    }
    Project->SetStudyCost(20.25);   // half of it is 10.125
    EXPECT_DOUBLE_EQ(r->StudyFinancialAid(), 10.12);
    // 20.75 × 0.5 = 10.375, a tie that goes to the even 10.38.
    Project->SetStudyCost(20.75);
    EXPECT_DOUBLE_EQ(r->StudyFinancialAid(), 10.38);
}

TEST_F(TRulesAidTest, LibraryAskingForMoreLevelsOrProjectsThanTheTablesHoldIsRefused)
{
    struct Case {
        const char* Text;
    } cases[] = {{"NARU_NBL=6\nNARU_PRO=1\nNARU_AID0=0|1\nNARU_NIV=0|100"},
                 {"NARU_NBL=1\nNARU_PRO=6\nNARU_AID0=0|1\nNARU_NIV=0|100"}};
    for (const Case& c : cases) {
        Library(std::string("NARU_FCT=1\nNARU_MAX=100\n") + c.Text);
        // A fresh project and rule per case, since MakeRule replaces the previous one.
        auto* r = MakeRule<TXJNaruRule>(rtNaru);
        Consumption(r->Breference(), 10000);
        Consumption(r->Bproposed(), 5000);
        EXPECT_THROW(r->ComputeFinancialAid(), plat::ERangeError) << c.Text;
    }
    // The same limit holds for NARU2: six levels are refused.
    Library("NARU2_NBL=6\nNARU2_NIV0=0|100\nNARU2_AIDA=0|1");
    auto* r2 = MakeRule<TXJNaru2Rule>(rtNaru2);
    Consumption(r2->Breference(), 10000);
    Consumption(r2->Bproposed(), 5000);
    Consumption(r2->Bproposed2(), 8000);
    EXPECT_THROW(r2->ComputeFinancialAid(), plat::ERangeError);
}

// Without the library every amount is 0: a missing maximum or ratio never turns into a negative aid.
TEST_F(TRulesAidTest, MissingLibraryValuesGiveNoAidNotNegativeAmounts)
{
    // Empty library: every maximum, ratio and rate reads 0, yet there is still one financial
    // project and the rule is eligible.
    Library("");
    auto* r = MakeRule<TXJNaruRule>(rtNaru, ptExistingBuilding);
    Project->SetStudyCost(10000);
    Project->SetAllowedCosts(10000);
    Consumption(r->Breference(), 10000);
    Consumption(r->Bproposed(), 5000);
    r->ComputeFinancialAid();
    EXPECT_DOUBLE_EQ(r->TotalFinancialAid(), 0);
    EXPECT_DOUBLE_EQ(r->StudyFinancialAid(), 0);
    EXPECT_DOUBLE_EQ(r->AllowedCostsFinancialAid(), 0);
    EXPECT_DOUBLE_EQ(r->FullFinancialAid(), 0);
    EXPECT_EQ(r->NumberOfFinancialProjects(), 1);
    EXPECT_TRUE(r->IsEligible());
}

TEST_F(TRulesAidTest, NaruStudyAidDependsOnVersionAreaAndSavings)
{
    Library("NARU_FCT=1\nNARU_MAX=100000\nNARU_PRO=1\nNARU_STMAX=8000\nNARU_STRAT=0.5\nNARU_STMIN=1000\n"
            "NARU_STMRA=0.1\nNARU_STVLD=1000|20000\nNARU_AUTE=0");
    auto* r = MakeRule<TXJNaruRule>(rtNaru);
    Project->SetStudyCost(10000);   // base 5,000
    Consumption(r->Breference(), 100000);
    Consumption(r->Bproposed(), 70000);   // 30,000 kWh eligible
    r->SetFinancial(0, 0, 30000);   // total aid 30,000: share 3,000
    Project->SetBuildingArea(20000);   // 1,858 m²

    // Version 3 pays half the study cost, 10,000 × 0.5 = 5,000, within the 8,000 cap.
    r->SetFinancialAidVersionIndex(3);
    EXPECT_DOUBLE_EQ(r->StudyFinancialAid(), 5000);
    // Version 5 pays 10 % of the total aid instead, 30,000 × 0.1 = 3,000, and the full aid adds it
    // to the total: 33,000.
    r->SetFinancialAidVersionIndex(5);
    EXPECT_DOUBLE_EQ(r->StudyFinancialAid(), 3000);
    EXPECT_DOUBLE_EQ(r->FullFinancialAid(), 33000);
    // Below the area threshold, or with too few kWh saved further down, only the 1,000 minimum is
    // paid.
    Project->SetBuildingArea(10000);   // 929 m²: too small
    EXPECT_DOUBLE_EQ(r->StudyFinancialAid(), 1000);
    Project->SetBuildingArea(20000);
    Consumption(r->Bproposed(), 90000);   // 10,000 kWh: too little
    EXPECT_DOUBLE_EQ(r->StudyFinancialAid(), 1000);
}

TEST_F(TRulesAidTest, NaruEligibleSavingsAreElectricWithFuelOilWhenTheUtilitySaysSo)
{
    Library("NARU_AUTE=0|1");
    auto* r = MakeRule<TXJNaruRule>(rtNaru);
    // Savings are 2,000 kWh of electricity, 4,000 of gas and 3,000 of fuel oil.
    Consumption(r->Breference(), 10000, 5000, 0, 4000);
    Consumption(r->Bproposed(), 8000, 1000, 0, 1000);
    // Utility 0 leaves fuel oil out, so only the 2,000 electric kWh are eligible.
    EXPECT_FALSE(r->MazoutSavingsOk());
    EXPECT_DOUBLE_EQ(r->ElectricalSavings(), 2000);
    EXPECT_DOUBLE_EQ(r->EligibleSavings(), 2000);
    Project->SetElectricUtility(static_cast<TXJElectricUtility>(1));
    // Utility 1 adds fuel oil: 2,000 + 3,000 = 5,000 kWh.
    EXPECT_TRUE(r->MazoutSavingsOk());
    EXPECT_DOUBLE_EQ(r->EligibleSavings(), 5000);
    EXPECT_TRUE(r->EligibleSavingsIsElectric());   // 9,000 kWh in all
    // Consumption also zeroes gas and oil here; electricity rises by 2,000 kWh, and eligible
    // savings stay at 0.
    Consumption(r->Bproposed(), 12000);   // more electricity: nothing eligible, never negative
    Project->SetElectricUtility(static_cast<TXJElectricUtility>(0));
    EXPECT_DOUBLE_EQ(r->EligibleSavings(), 0);
}

TEST_F(TRulesAidTest, ExistingBuildingAidIsCappedByAllowedCosts)
{
    Library("NARU_FCT=1\nNARU_MAX=1000\nNARU_PRO=2\nNARU_RATV=2\nNARU_RAT2=0|0.25");
    auto* r = MakeRule<TXJNaruRule>(rtNaru, ptExistingBuilding);
    Project->SetBuildingCategory(static_cast<TXJBuildingCategory>(1));
    // A ratio of 0.25 on 2,000.5 gives 500.125, a tie rounded to the even cent.
    Project->SetAllowedCosts(2000.5);
    r->SetFinancial(0, 0, 1500);
    EXPECT_DOUBLE_EQ(r->FinancialAidRatio(), 0.25);
    EXPECT_DOUBLE_EQ(r->AllowedCostsFinancialAid(), 500.12);   // 500.125
    EXPECT_DOUBLE_EQ(r->TotalFinancialAid2(), 500.12);
    // With huge allowed costs the cap is the projects' maximum, 2 × 1,000, and the total keeps the
    // 1,500 cell under it.
    Project->SetAllowedCosts(1e7);
    EXPECT_DOUBLE_EQ(r->AllowedCostsFinancialAid(), 2000);   // two projects of 1,000
    EXPECT_DOUBLE_EQ(r->TotalFinancialAid2(), 1500);
}

// Reference 100,000 kWh, proposed 60,000, second proposed 80,000: 40 % saved, 20,000 kWh in each part.
TEST_F(TRulesAidTest, Naru2SplitsTheAidBetweenItsTwoParts)
{
    Library("NARU2_FCT=1\nNARU2_NBL=2\nNARU2_STMIN=500\nNARU2_STRAT=0.1\nNARU2_STMAX=100000\nNARU2_RAT=0.2\n"
            "NARU2_AIDEU=X\nNARU2_AIDAX=0|0.1|0.2\nNARU2_AIDBX=0|0.3|0.4\nNARU2_NIV0=0|25|100\nNARU2_MIN=25000");
    auto* r = MakeRule<TXJNaru2Rule>(rtNaru2);
    r->SetFinancialAidVersionIndex(5);
    // Part A is reference minus second proposed, 100,000 − 80,000; part B is second proposed minus
    // proposed, 80,000 − 60,000; part 2 is their sum.
    Consumption(r->Breference(), 100000);
    Consumption(r->Bproposed(), 60000);
    Consumption(r->Bproposed2(), 80000);
    ASSERT_DOUBLE_EQ(r->EligibleSavings(), 40000);
    EXPECT_DOUBLE_EQ(r->GetPartSavings(0), 20000);
    EXPECT_DOUBLE_EQ(r->GetPartSavings(1), 20000);
    EXPECT_DOUBLE_EQ(r->GetPartSavings(2), 40000);
    r->ComputeFinancialAid();
    // Level 0 up to 25 %: 25,000 kWh; level 1: the remaining 15,000 kWh.
    EXPECT_DOUBLE_EQ(r->GetFinDetail(0, 0, 2), 12500);
    EXPECT_DOUBLE_EQ(r->GetFinDetail(1, 1, 2), 7500);
    EXPECT_DOUBLE_EQ(r->GetFinDetail(1, 1, 1), 100);
    // Part A gets 1,250 + 1,500 = 2,750 and part B 3,750 + 3,000 = 6,750, together 9,500.
    EXPECT_DOUBLE_EQ(r->GetGroupAid(0), 12500 * 0.1 + 7500 * 0.2);
    EXPECT_DOUBLE_EQ(r->GetGroupAid(1), 12500 * 0.3 + 7500 * 0.4);
    EXPECT_DOUBLE_EQ(r->TotalFinancialAid(), 2750 + 6750);
    EXPECT_DOUBLE_EQ(r->FullFinancialAid(), 9500);
    EXPECT_DOUBLE_EQ(r->FinancialAidMax(), 8000);
    EXPECT_DOUBLE_EQ(r->StudyMinAid(), 500);
    // Study aid is 10 % of 9,500 plus the 500 minimum.
    EXPECT_DOUBLE_EQ(r->StudyFinancialAid(), 950 + 500);

    // Below the minimum the rule is not eligible: no parts, no study aid.
    Consumption(r->Bproposed(), 80000);
    Consumption(r->Bproposed2(), 90000);
    EXPECT_FALSE(r->IsEligible());
    EXPECT_DOUBLE_EQ(r->GetPartSavings(0), 0);
    EXPECT_DOUBLE_EQ(r->StudyFinancialAid(), 0);
}

TEST_F(TRulesAidTest, Naru2PartialBuildingPutsEveryEligibleKwhInTheFirstLevel)
{
    Library("NARU2_NBL=2\nNARU2_AIDEU=X\nNARU2_AIDAX=0|0.1|0.2\nNARU2_AIDBX=0|0.1|0.2\nNARU2_NIV0=0|25|100");
    auto* r = MakeRule<TXJNaru2Rule>(rtNaru2);
    r->SetFinancialAidVersionIndex(5);
    Consumption(r->Breference(), 100000);
    Consumption(r->Bproposed(), 60000);
    // Part A saves nothing, so all 40,000 kWh belong to part B.
    Consumption(r->Bproposed2(), 60000);   // everything in part B
    // A partial building puts all eligible kWh in level 0, whose upper bound becomes 100 %.
    r->SetPartialBuilding(true);
    r->ComputeFinancialAid();
    EXPECT_DOUBLE_EQ(r->GetFinDetail(1, 0, 2), 40000);
    EXPECT_DOUBLE_EQ(r->GetFinDetail(1, 0, 1), 100);
    EXPECT_DOUBLE_EQ(r->GetFinDetail(1, 1, 1), 100);
    EXPECT_DOUBLE_EQ(r->GetFinDetail(1, 1, 2), 0);   // below 1 kWh left: none
    EXPECT_DOUBLE_EQ(r->GetFinDetail(0, 0, 2), 0);
}

TEST_F(TRulesAidTest, DovAndXjRulesGiveNoAid)
{
    // Libraries for both rule kinds are filled, yet neither rule pays.
    Library("DOV_FCT=1\nDOV_NBL=3\nDOV_MAX=100\nDOV_PRO=2\nXJ_FCT=1\nXJ_MAX=100\nXJ_PRO=1");
    auto* dov = MakeRule(rtDov);
    Consumption(dov->Breference(), 100000);
    dov->SetFinancial(0, 0, 50);
    // The DOV rule returns zero aid, zero levels and a zero maximum, even with a cell set and
    // levels in its library.
    EXPECT_DOUBLE_EQ(dov->TotalFinancialAid(), 0);
    EXPECT_DOUBLE_EQ(dov->FinancialLevels(), 0);
    EXPECT_DOUBLE_EQ(dov->FinancialAidMax(), 0);

    auto* xj = MakeRule(rtXJnc);
    Consumption(xj->Breference(), 100000);
    Consumption(xj->Bproposed(), 50000);
    xj->SetFinancial(0, 0, 50);
    // For the XJ rule ComputeFinancialAid does not touch the cells, and its savings and study aid
    // stay 0.
    xj->ComputeFinancialAid();
    EXPECT_DOUBLE_EQ(xj->Financial(0, 0), 50);   // left as it was
    EXPECT_DOUBLE_EQ(xj->EligibleSavings(), 0);
    EXPECT_DOUBLE_EQ(xj->StudyFinancialAid(), 0);
    EXPECT_DOUBLE_EQ(xj->ElectricalSavings(), 0);
    EXPECT_FALSE(xj->MazoutSavingsOk());
}

TEST_F(TRulesAidTest, AidVersionIsChosenOnceFromTheProject)
{
    auto* r = MakeRule(rtNaru);
    // The first read takes the version from the project's version string and stores it.
    Project->SetVersionString("3.0");
    EXPECT_EQ(r->FinancialAidVersion(), 3);
    Project->SetVersionString("5.0");
    EXPECT_EQ(r->FinancialAidVersion(), 3);   // kept until set again
    // Index 0 clears the stored choice, so the next read looks at the project again.
    r->SetFinancialAidVersionIndex(0);
    EXPECT_EQ(r->FinancialAidVersion(), 5);   // capped by the rule's maximum (KAL 4.0)
}

}   // namespace
