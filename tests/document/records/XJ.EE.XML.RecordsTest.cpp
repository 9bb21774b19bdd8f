// The main road: the hidden family project (vocation 888) made from the installed template runs the root's
// Repair through the records: the averages of an empty history, "VeltaEnabled", the study's aid details; the
// installed "BuildingCategory" list repairs the utility section, and the section forwards to that project.
#include <gtest/gtest.h>

#include "KALApplicationTestSupport.h"
#include "Plat.Files.h"
#include "RecordsTestSupport.h"
#include "XJ.EE.XML.Project.h"
#include "XJ.EE.XML.Records.h"
#include "XJ.EE.XML.Vocation.Repair.h"

namespace {

class MainRoadTest : public TKALProjectTestBase {
protected:
    MainRoadTest() : TKALProjectTestBase("recroad") {}
    void SetUp() override
    {
        TKALProjectTestBase::SetUp();
        if (HasFatalFailure()) return;
        SetRepairListLookup([](const std::string& Name) { return KALApplication().GetList(Name); });
    }
    void TearDown() override
    {
        SetRepairListLookup(nullptr);
        TKALProjectTestBase::TearDown();
    }
};

}   // namespace

TEST_F(MainRoadTest, The888ProjectRunsTheRecordsRepairs)
{
    for (TXJProjectKind kind : {pkNewConstruction, pkExistingBuilding}) {
        ASSERT_TRUE(KALApplication().CreateProject(888, kind));
        IXMLVocationContainerPtr root = KALApplication().Project()->XMLRoot();
        ASSERT_NE(root, nullptr);

        IXMLVeltaProjectPtr velta = root->Get_Project()->Get_Velta();
        EXPECT_EQ(velta->Get_VeltaEnabled()->Get_Value(), "1");
        auto history = root->Get_EnergyHistory();
        for (const auto& cell :
             {history->Get_AverageAnnualElectricityConsumption(), history->Get_AverageAnnualGasConsumption(),
              history->Get_AverageAnnualPropaneConsumption(), history->Get_AverageAnnualMazoutConsumption()}) {
            ASSERT_NE(cell->FindChildNode("ValueDouble"), nullptr) << cell->LocalName();
            EXPECT_EQ(cell->Get_ValueDouble(), 0) << cell->LocalName();
            EXPECT_EQ(cell->Get_PEBCValueDouble(), 0) << cell->LocalName();
        }

        auto aid = root->Get_VocationItem()->Get_Item(0)->Get_Etude()->Get_FinancialAidDetails();
        aid->Repair();
        ASSERT_EQ(aid->Count(), 2);
        for (int i = 0; i < 2; ++i) EXPECT_EQ(aid->Get_Item(i)->Get_FinancialAidSlices()->Count(), 3);

        // The installed list repairs the building category; the facade reads this project.
        velta->Repair();
        EXPECT_EQ(velta->Get_BuildingCategory()->Get_ValueDouble(), 3501);
        EXPECT_EQ(velta->Get_BuildingCategory()->Get_Value(), "Bâtiment commercial");
        velta->Get_BuildingCategory()->Set_ValueDouble(3504);
        velta->Repair();
        EXPECT_EQ(velta->Get_BuildingCategory()->Get_Value(), "Bâtiment industriel");
        EXPECT_TRUE(plat::SameNode(velta->Get_ProjectTitle().get(),
                                   root->Get_VocationItem()->Get_Item(0)->Get_Etude()->Get_ProjectTitle().get()));
    }
}
