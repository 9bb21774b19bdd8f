// The calibration classes: water loops created in a chain, the simulation runs by calculation type and the
// programme information with its checked 32-bit total.
#include <gtest/gtest.h>

#include <climits>
#include <string>

#include "Plat.Exceptions.h"
#include "RecordsTestSupport.h"
#include "XJ.EE.XML.Project.h"
#include "XJ.EE.XML.TORVA.Classes.h"

using records_test::TDoc;
using records_test::TUserLocale;

TEST(WaterLoops, CreatedInAChainWithTwoDistinctTowers)
{
    TDoc d("<Root><VocationItem><Index>1</Index></VocationItem></Root>");
    auto variant = d.Root->Get_VocationItem()->Get_Item(0);
    // Reading Stories creates the whole chain ChilledWaterLoop, CoolingTower, Stories, each level
    // empty.
    auto stories = variant->Get_ChilledWaterLoop()->Get_CoolingTower()->Get_Stories();
    EXPECT_EQ(stories->XML(), "<Stories/>");
    auto chilled = variant->FindChildNode("ChilledWaterLoop");
    ASSERT_TRUE(chilled);
    // The created chain is appended as the variant's last child.
    EXPECT_EQ(variant->IndexOfChild(*chilled), variant->ChildNodeCount() - 1);
    EXPECT_EQ(chilled->XML(), "<ChilledWaterLoop><CoolingTower><Stories/></CoolingTower></ChilledWaterLoop>");

    auto chilledTower = variant->Get_ChilledWaterLoop()->Get_CoolingTower();
    // Each loop gets its own tower element, and the heat-pump loop's tower is a
    // TXMLDOVCoolingTower.
    auto hpTower = variant->Get_HPWaterLoop()->Get_CoolingTower();
    EXPECT_FALSE(plat::SameNode(chilledTower.get(), hpTower.get()));
    EXPECT_NE(dynamic_cast<TXMLDOVCoolingTower*>(hpTower.get()), nullptr);
    EXPECT_EQ(hpTower->Get_FreeCooling()->LocalName(), "FreeCooling");
    EXPECT_EQ(variant->Get_HPWaterLoop()->Get_GeothermalExchange()->Get_WellDepth()->LocalName(), "WellDepth");
    EXPECT_EQ(variant->Get_HPWaterLoop()->Get_TypeOf()->LocalName(), "TypeOf");
}

TEST(WaterLoops, HotWaterLoopIsAlwaysValid)
{
    TDoc d("<Root><VocationItem><HotWaterLoop><SetPoint><ValueDouble>-999</ValueDouble></SetPoint>"
           "</HotWaterLoop></VocationItem></Root>");
    auto loop = d.Root->Get_VocationItem()->Get_Item(0)->Get_HotWaterLoop();
    auto check = plat::IntfCast<IXMLDOVHotWaterLoopCheck>(loop);
    // A snapshot taken so the check can show that Init and Repair leave the loop's XML untouched,
    // even with a set point of -999.
    const std::string before = loop->XML();
    check->Init();
    check->Repair();
    EXPECT_TRUE(check->IsValid());
    EXPECT_EQ(loop->XML(), before);
    EXPECT_EQ(loop->Get_SetPoint()->Get_ValueDouble(), -999);
}

TEST(SimulationRuns, GetItemByCalcTypeCreatesOnceAndTakesTheFirstOfDuplicates)
{
    TDoc d("<Root><VocationItem/></Root>");
    auto runs = d.Root->Get_VocationItem()->Get_Item(0)->Get_Simulations();
    // With true, a missing run is created with CalcType 3, Active 0 and Status 0. With false the
    // same node is found again, so the count stays 1.
    auto run = runs->GetItemByCalcType(3, true);
    ASSERT_EQ(runs->Count(), 1);
    EXPECT_EQ(run->XML(), "<Sim><CalcType>3</CalcType><Active>0</Active><Status>0</Status></Sim>");
    EXPECT_TRUE(plat::SameNode(runs->GetItemByCalcType(3, false).get(), run.get()));
    EXPECT_EQ(runs->Count(), 1);
    // Index 1 is past the single run, so GetItem raises EListError.
    EXPECT_THROW(runs->GetItem(1), plat::EListError);

    TDoc dup("<Root><VocationItem><Simulations><Sim><CalcType>1</CalcType></Sim>"
             "<Sim><CalcType>2</CalcType><Status>7</Status></Sim><Sim><CalcType>2</CalcType><Status>8</Status></Sim>"
             "</Simulations></VocationItem></Root>");
    auto dupRuns = dup.Root->Get_VocationItem()->Get_Item(0)->Get_Simulations();
    // Of the two runs with CalcType 2, the first (Status 7) is returned, and nothing is added
    // because one was found.
    EXPECT_EQ(dupRuns->GetItemByCalcType(2, true)->GetStatus(), 7);
    EXPECT_EQ(dupRuns->Count(), 3);
}

TEST(SimulationRuns, PlainTextValues)
{
    TUserLocale locale("fr_CA");
    struct Case {
        const char* text;
        bool active;
    };
    // Under fr_CA, "2" and "-1" read as active, while "0.4", "0", "x" and the empty text read as
    // inactive.
    for (const Case& c :
         {Case{"2", true}, Case{"0.4", false}, Case{"-1", true}, Case{"0", false}, Case{"x", false}, Case{"", false}}) {
        TDoc d(std::string("<Root><VocationItem><Simulations><Sim><Active>") + c.text +
               "</Active></Sim></Simulations></VocationItem></Root>");
        EXPECT_EQ(d.Root->Get_VocationItem()->Get_Item(0)->Get_Simulations()->GetItem(0)->GetActive(), c.active)
            << c.text;
    }
    TDoc d("<Root><VocationItem/></Root>");
    auto run = d.Root->Get_VocationItem()->Get_Item(0)->Get_Simulations()->Add();
    run->SetLastRun(45292.5);
    // SetLastRun writes 45292.5 with "." even though the user's locale uses ",".
    EXPECT_EQ(run->FindChildNode("LastRun")->Text(), "45292.5");   // "." under a comma locale
    EXPECT_EQ(run->GetLastRun(), 45292.5);
    // SetActive writes "1" and leaves LastRun as it was.
    run->SetActive(true);
    EXPECT_EQ(run->FindChildNode("Active")->Text(), "1");
    EXPECT_EQ(run->GetLastRun(), 45292.5);
}

TEST(ProgrammeInformation, EmptyClearedAndTotals)
{
    TDoc d("<Root><Project/></Root>");
    auto info = d.Root->Get_Project()->Get_ProgXJInfo();
    // A fresh ProgXJInfo reads return code 0 and reports the simulation as OK.
    EXPECT_EQ(info->Get_SimReturnCode(), 0);
    EXPECT_TRUE(info->Get_IsSimOk());
    auto before = info->Get_BuildingBefore();
    before->Set_Electricity(100);
    before->Set_NaturalGas(20);
    before->Set_Propane(3);
    before->Set_MazoutOil(-4);
    // Summed in the order electricity, gas, fuel oil, propane: 100 + 20 = 120, then 116, then 119.
    EXPECT_EQ(before->TotalConsumption(), 119);

    // Clear writes "-1" as the return code, so IsSimOk turns false, and writes "0" into each
    // consumption value of the before and after buildings.
    info->Clear();
    EXPECT_EQ(info->Get_SimReturnCode(), -1);
    EXPECT_EQ(info->FindChildNode("SimReturnCode")->Text(), "-1");
    EXPECT_FALSE(info->Get_IsSimOk());
    EXPECT_EQ(before->TotalConsumption(), 0);
    EXPECT_EQ(info->Get_BuildingAfter()->TotalConsumption(), 0);
    EXPECT_EQ(before->FindChildNode("MazoutOil")->Text(), "0");
    EXPECT_EQ(info->Get_WindowsMountType()->LocalName(), "WindowsMountType");
}

TEST(ProgrammeInformation, TotalRaisesOnOverflowInItsOrder)
{
    TDoc d("<Root><Project/></Root>");
    auto c = d.Root->Get_Project()->Get_ProgXJInfo()->Get_BuildingAfter();
    // INT_MAX + 1 overflows at the first partial sum, electricity plus gas.
    c->Set_Electricity(INT_MAX);
    c->Set_NaturalGas(1);
    EXPECT_THROW(c->TotalConsumption(), plat::EIntOverflow);
    c->Set_MazoutOil(-5);   // the total would fit, but the first partial sum does not
    EXPECT_THROW(c->TotalConsumption(), plat::EIntOverflow);
    // Electricity, natural gas, fuel oil, then propane: fuel oil comes back under the limit before propane.
    c->Set_NaturalGas(0);
    // INT_MAX + 0 = INT_MAX, then INT_MAX - 1 after fuel oil, then INT_MAX again after propane, so
    // no partial sum overflows.
    c->Set_MazoutOil(-1);
    c->Set_Propane(1);
    EXPECT_EQ(c->TotalConsumption(), INT_MAX);
    c->Set_Electricity(INT_MIN);
    // INT_MIN + (-1) overflows at the first partial sum.
    c->Set_NaturalGas(-1);
    EXPECT_THROW(c->TotalConsumption(), plat::EIntOverflow);
}
