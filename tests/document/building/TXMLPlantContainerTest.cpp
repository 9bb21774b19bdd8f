// The plant groups of a new project made from the installation's template: both project kinds get the
// boiler and chiller groups in both buildings, paired by their Ids, without a single dialog; the same through
// the project services, with the oil test and the silent mode; and the variant's chilled-water test.
#include <gtest/gtest.h>

#include "BuildingServicesTestSupport.h"
#include "IXJProjectContainer.h"
#include "KALApplicationTestSupport.h"
#include "TXJKALApplication.h"
#include "TXMLChaudiereContainer.h"
#include "TXMLEC_PlantGroups.h"
#include "TXMLRefroidisseurContainer.h"

namespace {

class PlantProjectTest : public TBuildingServicesTest {
protected:
    // The keys file is written from the test fixtures before the application object is created.
    // The template is loaded last, once the ASSERT has confirmed that the object exists; a failed
    // ASSERT returns from SetUp before the template is loaded.
    void SetUp() override
    {
        TBuildingServicesTest::SetUp();
        inst.WriteFile("XJKeys.ini", plat::ReadFileBytes(std::string(MOR_TEST_FIXTURES) + "/XJKeys.test.ini"));
        ASSERT_TRUE(CreateApplicationObject<TTestApp>());
        host.LoadTemplate(std::string(MOR_INSTALL_DIR) + "/Vocation.xml");
    }
    // Undoes SetUp in reverse order: locked files are finalized while the application object still
    // exists, then the object is freed, and the base fixture tears down last.
    void TearDown() override
    {
        FinalizeLockedFiles();
        FreeApplicationObject();
        TBuildingServicesTest::TearDown();
    }
};

// Collects the text of each node's Id child from index 1 on, so the entry at index 0 is left out.
// The result keeps list order, so two buildings can be compared entry by entry.
std::vector<std::string> Ids(plat::TXMLNodeCollection& List)
{
    std::vector<std::string> ids;
    for (int i = 1; i < List.Count(); ++i) ids.push_back(std::string(List.Nodes(i)->FindChildRef("Id").Text()));
    return ids;
}

}   // namespace

TEST_F(PlantProjectTest, ANewProjectGetsItsGroupsInBothBuildingsWithoutADialog)
{
    // Both project kinds go through the same checks, and SCOPED_TRACE tags any failure with the
    // kind's integer value.
    for (TXJProjectKind kind : {pkNewConstruction, pkExistingBuilding}) {
        SCOPED_TRACE(int(kind));
        TGUIRootContainer c(888, kind);
        ASSERT_TRUE(c.Active());
        auto vocations = c.XMLRoot()->Get_VocationItem();
        ASSERT_EQ(vocations->Count(), 2);
        std::vector<std::string> boilerIds, chillerIds;
        for (int v = 0; v < 2; ++v) {
            // Each building must hold four boiler entries: the read-only mixed-water loop at index
            // 1, then two groups, the first fed by natural gas. Its chiller list holds three
            // entries.
            auto boilers = vocations->Get_Item(v)->Get_Chaudiere()->Get_Data();
            ASSERT_EQ(boilers->Count(), 4);
            EXPECT_TRUE(boilers->Get_Item(1)->IsReadOnly());
            EXPECT_EQ(boilers->Get_Item(1)->Get_DisplayName(), "Boucle d'eau mitigée");
            EXPECT_EQ(boilers->Get_Item(2)->Get_DisplayName(), "Groupe #1");
            EXPECT_EQ(boilers->Get_Item(3)->Get_DisplayName(), "Groupe #2");
            EXPECT_EQ(boilers->Get_Item(2)->Get_BoilersEnergySource()->Get_Value(), "Gaz naturel");
            auto chillers = vocations->Get_Item(v)->Get_Refroidisseur()->Get_Data();
            ASSERT_EQ(chillers->Count(), 3);
            EXPECT_EQ(chillers->Get_Item(2)->Get_DisplayName(), "Groupe #2");
            // The first building's Ids are recorded, and the second building's must match them in
            // the same order. This is what pairs the groups across the two buildings.
            if (v == 0) {
                boilerIds = Ids(*boilers);
                chillerIds = Ids(*chillers);
            } else {
                EXPECT_EQ(Ids(*boilers), boilerIds);
                EXPECT_EQ(Ids(*chillers), chillerIds);
            }
        }
        // Creating the project must not have opened a message dialog or queued an input prompt.
        EXPECT_TRUE(inst.UI.Dialogs.empty());
        EXPECT_TRUE(inst.UI.InputPrompts.empty());
    }
}

namespace {
class ChilledWaterTest : public TBuildingServicesTest {};
}   // namespace

// Each case sets the system type, its central cooling cell, and the zone's terminal cooling flag
// and heating energy, then checks UsesChilledWater. The last two cases show that the zone path
// needs both: 1031 with cooling and 1033 without cooling both give false.
TEST_F(ChilledWaterTest, ACentralSystemWithCoolingOrAWaterCooledZoneUsesChilledWater)
{
    auto system = ref->Get_CVC()->Get_Data()->FindSystemById("s-2");
    auto zone = ref->Get_Zones()->Get_ZoneCategoryData()->FindZoneById("z-epicerie");
    struct Case {
        int SystemType, Cooling;
        bool ZoneCooling;
        int ZoneEnergy;
        bool Expected;
    };
    const Case cases[] = {
        {1218, 1, false, 0, false},   // packaged: not a central system
        {1212, 0, false, 0, false},   // central, no cooling
        {1212, 1, false, 0, true},   // central with cooling
        {1218, 1, true, 1033, true},   // a zone cooled with hot-water terminals
        {1218, 1, true, 1031, false}, {1218, 1, false, 1033, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.SystemType) + " " + std::to_string(c.ZoneEnergy));
        system->Get_SystemType()->Set_ValueDouble(c.SystemType);
        CellOf(*system, tags::cvc::CVCCentralCoolingSystem)->Set_ValueDouble(c.Cooling);
        CellOf(*zone, tags::zone::ZonesCVCTerminalCoolingEnabled)->Set_ValueBoolean(c.ZoneCooling);
        CellOf(*zone, tags::zone::ZonesCVCTerminalHeatingEnergy)->Set_ValueDouble(c.ZoneEnergy);
        EXPECT_EQ(ref->UsesChilledWater(), c.Expected);
    }
}

// ---- Through the project services themselves ------------------------------------------------------------------

namespace {

class PlantServicesTest : public TKALProjectTestBase {
protected:
    PlantServicesTest() : TKALProjectTestBase("plantcfg") {}
    // Fetches the variant through the application's current project on each call, so it reflects
    // the project created inside the test.
    IXMLVocationPtr Variant(int Index)
    {
        return KALApplication().Project()->XMLRoot()->Get_VocationItem()->Get_Item(Index);
    }
};

}   // namespace

TEST_F(PlantServicesTest, TheServicesCreateTheGroupsWithoutADialogAndAnswerTheOilTest)
{
    ASSERT_TRUE(KALApplication().CreateProject(888, pkExistingBuilding));
    EXPECT_TRUE(Inst.UI.Dialogs.empty());
    auto boilers = Variant(0)->Get_Chaudiere()->Get_Data();
    ASSERT_EQ(boilers->Count(), 4);
    ASSERT_EQ(Variant(1)->Get_Chaudiere()->Get_Data()->Count(), 4);

    // Oil on the reference study's network: autonomous for 22, not for 21; the proposed group reads the same.
    auto network = CellOf(*Variant(0)->Get_Etude(), tags::etude::DistributionNetwork);
    // The same checks run on the group at index 2 of the reference building and of the proposed
    // building. Only the reference study's network cell is changed, so the proposed group's
    // results depend on that same cell. The first energy value passes on network 22 only, and the
    // second value fails even there.
    for (auto group : {boilers->Get_Item(2), Variant(1)->Get_Chaudiere()->Get_Data()->Get_Item(2)}) {
        auto energy = plat::IntfCast<IXMLEC_Boiler_Energy>(group->Get_BoilersEnergySource());
        energy->Set_ValueDouble(1533);
        network->Set_ValueDouble(22);
        EXPECT_TRUE(energy->IsOilOnAutonomousNetwork());
        network->Set_ValueDouble(21);
        EXPECT_FALSE(energy->IsOilOnAutonomousNetwork());
        energy->Set_ValueDouble(1532);
        network->Set_ValueDouble(22);
        EXPECT_FALSE(energy->IsOilOnAutonomousNetwork());
    }

    // The services' silent mode: the flag joins the update flags and the silent-update error is raised.
    KALApplication().SetSilentMode(true);
    // With silent mode on, the addition throws eKALException instead of showing a dialog, and
    // ufError joins the update flags. The mode is then turned back off.
    EXPECT_THROW(boilers->AddBoilerGroup("Trois", false, true), eKALException);
    EXPECT_TRUE(KALApplication().UpdateFlags().Contains(ufError));
    EXPECT_TRUE(Inst.UI.Dialogs.empty());
    KALApplication().SetSilentMode(false);
}
