// The rules' results table: which tables are written, significance of monthly differences, clamped and
// unclamped ratios, and the add-on, eligible-savings and aid lines of the NARU family.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>

#include "ModelProjectTestSupport.h"
#include "Plat.Exceptions.h"
#include "TXJCustomRule.h"
#include "TXJvarFile.h"
#include "XJ.EE.Sim.Rules.h"

namespace {

// A building whose engine results the test writes.
class TTableBuilding : public TXJCustomBuilding {
public:
    using TXJCustomBuilding::TXJCustomBuilding;
    double GetMonthlyConsumption(TXJEnergyType e, int m) const override
    {
        auto it = Monthly.find({e, m});
        return it == Monthly.end() ? 0 : it->second;
    }
    double GetEnergyYearUsage(TXJEnergyType e, TXJUsageID u) const override
    {
        auto it = Year.find({e, u});
        return it == Year.end() ? 0 : it->second;
    }
    // No exit signs, cooking or process: their powers come from the building description.
    double GetAddedConsumption(TXJEnergyType, int) const override { return 0; }
    std::map<std::pair<int, int>, double> Monthly;
    std::map<std::pair<int, int>, double> Year;
};

class TRuleResultsTest : public TModelProjectFixture {
protected:
    void SetUp() override
    {
        TModelProjectFixture::SetUp();
        ModelFactories().SetBuilding(ctDOE2, [](TXJProject* p, TXJCustomCalculation* c, TXJCustomRule* r) {
            return XJCreate<TTableBuilding>(p, c, r);
        });
        auto strings = std::make_unique<plat::TStringList>();
        for (int k = 0; k <= 60; ++k) strings->Add("C" + std::to_string(k));
        SimulationGlobals().Strings = std::move(strings);
    }

    TXJCustomRule* MakeRule(TXJRuleType type)
    {
        Project = XJCreate<TXJProject>(ptNewConstruction, TXJCalcTypes{ctDOE2}, TXJRuleTypes{type});
        TXJCustomRule* r = Project->Calculations().GetCalculation(0)->Rules().Items(0);
        r->Breference()->SetEnabled(true);
        r->Bproposed()->SetEnabled(true);
        r->SetDoEstDemand(false);   // the estimated demand is an engine's
        return r;
    }
    static TTableBuilding& B(TXJCustomBuilding* b) { return *static_cast<TTableBuilding*>(b); }

    static int Find(const plat::TStringList& sl, const std::string& start)
    {
        for (int i = 0; i < sl.Count(); ++i)
            if (sl.Get(i).rfind(start, 0) == 0) return i;
        return -1;
    }

    std::unique_ptr<TXJProject> Project;
};

TEST_F(TRuleResultsTest, WithTheProposedBuildingDisabledOnlyTheReferenceTableIsWritten)
{
    TXJCustomRule* r = MakeRule(rtDov);
    r->Bproposed()->SetEnabled(false);
    plat::TStringList sl;
    try {
        r->WriteResultsTable(sl);
    } catch (const plat::EAbstractError&) {
        // the cooking powers at the end of a building's table come from the building description
    }
    EXPECT_GE(Find(sl, "#\tC14\t" + r->Breference()->Name()), 0);
    EXPECT_LT(Find(sl, "#\tC14\t" + r->Bproposed()->Name()), 0);
    EXPECT_LT(Find(sl, "#\tC15"), 0);
}

TEST_F(TRuleResultsTest, TablesCompareTheBuildings)
{
    TXJCustomRule* r = MakeRule(rtDov);
    Project->Calculations().GetCalculation(0)->SetMinKwh(1);
    TTableBuilding& ref = B(r->Breference());
    TTableBuilding& pro = B(r->Bproposed());
    for (int m = 0; m < 12; ++m) {
        ref.Monthly[{etElectricity, m}] = 1000;
        pro.Monthly[{etElectricity, m}] = 1000;
    }
    pro.Monthly[{etElectricity, 0}] = 999.5;   // below MinKwh
    pro.Monthly[{etElectricity, 1}] = 900;
    ref.Year[{etNaturalGas, ueSpaceHeat}] = 200;
    pro.Year[{etNaturalGas, ueSpaceHeat}] = 100;
    ref.Year[{etNaturalGas, ueTotal}] = 2;
    ref.SetKwhConsumption(etElectricity, 100);
    pro.SetKwhConsumption(etElectricity, 100);
    r->SetAddOnKwhSavings(4, etElectricity, 1250);   // 12.5 times the reference

    plat::TStringList sl;   // numbers in the user's format (a decimal comma here)
    r->WriteSavingsTables(sl);
    const int head = Find(sl, "#\tC15\tDOV");
    ASSERT_GE(head, 0);
    EXPECT_EQ(sl.Get(head + 2), "C5\tC32\tC32\tC6\tC6");
    EXPECT_EQ(sl.Get(head + 3), "kWh\tC0\tC1\tkWh\t%");
    EXPECT_EQ(sl.Get(head + 4), "Electricité\t100,00\t100,00\t1250,00\t999,99\t");   // clamped

    const int months = Find(sl, "\tElectricité\tCombustible\tGazNaturel");
    ASSERT_GT(months, head);
    const std::string h = sl.Get(months);
    EXPECT_EQ(std::count(h.begin(), h.end(), '\t'), 28);
    // January: half a kWh is no difference; February: 100 kWh.
    EXPECT_EQ(sl.Get(months + 2).substr(0, 9), "Janvier\t\t");
    EXPECT_EQ(sl.Get(months + 3).substr(0, 16), "Février\t100,00\t");

    const int heat = Find(sl, "Chauffage\t");
    ASSERT_GT(heat, months);
    // Groups empty, then natural gas: 100 kWh over a reference year of 2 kWh, not clamped.
    EXPECT_EQ(sl.Get(heat), "Chauffage\t\t\t\t\t100,00\t5000,00\t\t\t\t\t");
}

TEST_F(TRuleResultsTest, NaruAddsAddOnEligibleSavingsAndAidLines)
{
    plat::TStringList lib;
    lib.SetText("[V.PROJECT]\nNARU_FCT=1\nNARU_NBL=2\nNARU_PRO=1\nNARU_MAX=1000");
    SimulationGlobals().ProjectView.Reset();
    SimulationGlobals().ProjectView.Fill(std::make_unique<TXJvarFile>(lib, "V.PROJECT"));
    auto* r = static_cast<TXJNaruRule*>(MakeRule(rtNaru));
    r->SetAddOnKwhSavings(1, etNaturalGas, 300);
    r->SetFinancial(0, 1, 123.456);
    r->SetFinDetails(0, 1, 0, 10);
    r->SetFinDetails(0, 1, 1, 20);

    plat::TStringList sl;
    r->WriteAidTables(sl);
    const int addOn = Find(sl, "C6-C60\t");
    ASSERT_GE(addOn, 0);
    EXPECT_EQ(sl.Get(addOn), "C6-C60\tElectricité\tGazNaturel\tPropane\tMazout\tC8\tkWh");
    EXPECT_EQ(sl.Get(addOn + 2), " Ventilation\t\t300,00\t\t\t300,00\t");
    EXPECT_EQ(sl.Get(addOn + 6), "C8\t\t300,00\t\t\t300,00\t");
    EXPECT_EQ(sl.Get(addOn + 8), "C9\t\tkWh");
    EXPECT_EQ(sl.Get(addOn + 10), "C11 1\t\t\t\t\t\t\t");
    EXPECT_EQ(sl.Get(addOn + 11), "C11 2\t123,46\t10,00\t20,00\t\t\t123,46\t");
    EXPECT_EQ(sl.Get(addOn + 12), "C8\t123,46\t$");
    EXPECT_EQ(sl.Get(addOn + 15), "C11-C8\t123,46\t$");
}

}   // namespace
