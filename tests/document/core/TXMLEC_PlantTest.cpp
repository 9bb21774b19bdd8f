// The study's plant cells over the fixture document: hot-water energy, the plant regulation word (current and
// older layout) and the distribution network.
#include <gtest/gtest.h>

#include "BuildingServicesTestSupport.h"
#include "IXJProjectContainer.h"
#include "Plat.UIServices.h"
#include "ScopedEnv.h"
#include "TXJKALApplication.h"
#include "TXMLEC_Plant.h"

namespace {

// Heating sources: none, electricity, hot water, natural gas, propane, oil.
const std::vector<std::string> Library = {"[== V.BUILDING ==]", "EFF_DEFO=0|1|1|1.25|1.6|3"};

// Fixture over the reference building's study cells. ref, prop, root and UseModel come from
// TBuildingServicesTest.
class PlantCellsTest : public TBuildingServicesTest {
protected:
    IXMLEtudeContainerPtr Study() { return ref->Get_Etude(); }
    IXMLEC_Plant_RegulationPtr Regulation() { return Study()->Get_PlantRegulation(); }
};

}   // namespace

TEST_F(PlantCellsTest, HotWaterEnergyChangeRefreshesTheEfficiencyDefault)
{
    UseModel(Library);
    auto energy = Study()->Get_DHWEnergy();
    auto efficiency = Study()->Get_DHWEfficiency();
    // With this library the default is 100 divided by the energy's ratio: 1002 gives 100 / 1.25 =
    // 80.
    energy->Set_ValueDouble(1002);
    EXPECT_DOUBLE_EQ(efficiency->Get_DefaultValueDouble(), 80);
    efficiency->Set_ValueDouble(90);   // the user's value stays for a fuel
    // 1003 gives 100 / 1.6 = 62.5 as the default. The user's 90 is kept because the energy is a
    // fuel.
    energy->Set_ValueDouble(1003);
    EXPECT_DOUBLE_EQ(efficiency->Get_DefaultValueDouble(), 62.5);
    EXPECT_DOUBLE_EQ(efficiency->Get_ValueDouble(), 90);
    // The same energy again: no refresh, even when the default was moved meanwhile.
    efficiency->Set_DefaultValueDouble(1);
    energy->Set_ValueDouble(1003);
    EXPECT_DOUBLE_EQ(efficiency->Get_DefaultValueDouble(), 1);
    // Electricity replaces the user's value.
    energy->Set_ValueDouble(1001);
    EXPECT_FALSE(efficiency->Get_Modified());
    // Electricity's ratio of 1 gives 100 / 1 = 100, and the user's mark is dropped.
    EXPECT_DOUBLE_EQ(efficiency->Get_ValueDouble(), 100);
    EXPECT_TRUE(energy->IsElectric());
    EXPECT_FALSE(energy->IsFossil());
    // 1004 counts as fossil, where 1001 did not.
    energy->Set_ValueDouble(1004);
    EXPECT_TRUE(energy->IsFossil());
    EXPECT_FALSE(energy->IsOilOnAutonomousNetwork());   // no project open
}

TEST_F(PlantCellsTest, RegulationWordReadsTheOlderLayoutBelowVersion41)
{
    // The fixture stores 33 (bits 0 and 5).
    EXPECT_EQ(Regulation()->Get_Flags(), 33);
    // In the older layout bit 5 reads as bit 7, so 33 reads as 1 + 128 = 129, which sets option 7.
    root->Set_Version("4.0");
    EXPECT_EQ(Regulation()->Get_Flags(), 129);   // bit 5 read as bit 7
    EXPECT_TRUE(Regulation()->Get_Option7());
    // 37 reads as 1 + 4 + 128 = 0x85: bits 0 and 2 stay, and bit 5 moves to bit 7.
    Regulation()->Set_Value("37");   // 0x25: bits 0, 2, 5
    EXPECT_EQ(Regulation()->Get_Flags(), 0x85);
    EXPECT_EQ(Regulation()->Get_Value(), "37");   // the stored text is not rewritten
}

TEST_F(PlantCellsTest, RegulationWritersChangeOneBitAndClearAStaleNumber)
{
    auto r = Regulation();
    r->Set_ValueDoubleNoMod(4);   // a number that the readers prefer to the text
    // The writer starts from the number 4 (bit 2) and sets bit 10, giving 1028. It writes 1028 as
    // the text and clears the number.
    r->Set_Option10(true);
    EXPECT_EQ(r->Get_Flags(), 4 + 1024);
    EXPECT_EQ(r->Get_Value(), "1028");
    EXPECT_TRUE(r->Get_Option10());
    // Option 2 is bit 2, so clearing it leaves 1024.
    r->Set_Option2(false);
    EXPECT_EQ(r->Get_Flags(), 1024);

    struct Case {
        int Word;
        int Mode;
        int After;
        int Reads;
    };
    // The mode writer works on bits 13 and 14. Modes 0 and 1 set bit 13 and clear 14, mode 2 sets
    // 14 and clears 13, and other modes leave the word. With both bits set, the reader returns 1.
    for (Case c : {Case{0, 0, 1 << 13, 1}, Case{1 << 13, 2, 1 << 14, 2}, Case{1 << 14, 1, 1 << 13, 1},
                   Case{1 << 14, 3, 1 << 14, 2}, Case{(1 << 13) | (1 << 14), 7, (1 << 13) | (1 << 14), 1}}) {
        // Each case starts from the text, so the stored word is the case's own.
        r->Set_Value(std::to_string(c.Word));
        r->Set_Mode(static_cast<std::uint8_t>(c.Mode));
        EXPECT_EQ(r->Get_Flags(), c.After) << c.Word << " mode " << c.Mode;
        EXPECT_EQ(r->Get_Mode(), c.Reads);
    }
}

TEST_F(PlantCellsTest, DistributionNetworkTests)
{
    auto network = Study()->Get_DistributionNetwork();
    struct Case {
        int Id;
        bool Listed, Autonomous;
    };
    // IDs 17 to 22 are listed. Of those, only 17 and 22 are autonomous in the cases and 21 is not,
    // while 16 and 23 fall outside.
    for (Case c : {Case{16, false, false}, Case{17, true, true}, Case{21, true, false}, Case{22, true, true},
                   Case{23, false, false}}) {
        network->Set_ValueDoubleNoMod(c.Id);
        EXPECT_EQ(network->IsNetwork17To22(), c.Listed) << c.Id;
        EXPECT_EQ(network->IsAutonomousNetwork(), c.Autonomous) << c.Id;
    }
}

// ---- The open project's network ------------------------------------------------------------------------------

namespace {

// The project the services hold open: the fixture's own document.
class TOpenContainer : public IXJProjectContainer {
public:
    // Holds the fixture's root, so the application reads the test's own document once a project is
    // created.
    explicit TOpenContainer(IXMLVocationContainerPtr Root) : FRoot(std::move(Root)) {}
    // No XML document, file or temp name is given, and the remaining answers are fixed.
    std::shared_ptr<plat::XmlDocument> XMLDoc() const override { return nullptr; }
    bool Active() const override { return true; }
    IXMLVocationContainerPtr XMLRoot() const override { return FRoot; }
    std::string FileName() const override { return ""; }
    std::string TempFileName() const override { return ""; }
    TXJSimEngine SimEngine() const override { return seManual; }
    bool MesuresGenerated() const override { return true; }
    void SetMesuresGenerated(bool) override {}
    // The reference kind maps to the root's first vocation item, and every other kind to the
    // second.
    IXMLVocationPtr GetVocationFromBuildingKind(TXJBuildingKind Kind) override
    {
        return FRoot->Get_VocationItem()->Get_Item(Kind == bkReference ? 0 : 1);
    }
    bool IsNew() override { return false; }
    bool IsProjectValidated() override { return false; }
    void SaveVocationtoFile(const std::string&) override {}

private:
    IXMLVocationContainerPtr FRoot;
};

class TOpenFactory : public IXJProjectContainerFactory {
public:
    explicit TOpenFactory(IXMLVocationContainerPtr Root) : FRoot(std::move(Root)) {}
    // Template creation wraps the fixture root whatever the template and kind. File and stream
    // creation give nothing.
    std::unique_ptr<IXJProjectContainer> CreateFromTemplate(int, TXJProjectKind) override
    {
        return std::make_unique<TOpenContainer>(FRoot);
    }
    std::unique_ptr<IXJProjectContainer> CreateFromFile(const std::string&, bool, const std::string&, bool) override
    {
        return nullptr;
    }
    std::unique_ptr<IXJProjectContainer> CreateFromStream(std::string_view, bool, const std::string&, bool) override
    {
        return nullptr;
    }

private:
    IXMLVocationContainerPtr FRoot;
};

}   // namespace

TEST_F(PlantCellsTest, OilOnAnAutonomousNetworkReadsTheOpenProjectsReferenceStudy)
{
    // Settings go to a temporary directory through XDG_CONFIG_HOME, and any dialog is answered No,
    // so creating the application and the project leaves the user's configuration alone.
    TempDir config{"cellscfg"};
    ScopedEnv xdg{"XDG_CONFIG_HOME", config.Path()};
    inst.UI.DefaultDialogResult = plat::TDialogResult{plat::mrNo};
    CreateKALApplication();
    SetRootContainerHost(&host);
    TOpenFactory factory(root);
    SetProjectContainerFactory(&factory);
    // CreateProject goes through the factory set above, so the open project's root is the fixture.
    ASSERT_TRUE(KALApplication().CreateProject(100, pkExistingBuilding));

    auto dhw = prop->Get_Etude()->Get_DHWEnergy();   // the proposed building asks the reference study
    dhw->Set_ValueDoubleNoMod(1004);
    auto zone = prop->Get_Zones()->Get_ZoneCategoryData()->FindZoneById("z-bureau");
    // A 1442 terminal on energy 1414 in the proposed zone, so the terminal energy's network test
    // has a matching energy to check.
    zone->Get_ZonesCVCTerminalHeatingType()->Set_ValueDoubleNoMod(1442);
    zone->Get_ZonesCVCTerminalHeatingEnergy()->Set_ValueDoubleNoMod(1414);
    auto network = Study()->Get_DistributionNetwork();
    struct Case {
        int Network;
        bool Autonomous;
    };
    // Only the network changes between cases. 22 and 17 read as autonomous and 21 and 0 do not,
    // for the hot-water energy and the terminal energy alike.
    for (Case c : {Case{21, false}, Case{22, true}, Case{17, true}, Case{0, false}}) {
        network->Set_ValueDoubleNoMod(c.Network);
        EXPECT_EQ(dhw->IsOilOnAutonomousNetwork(), c.Autonomous) << c.Network;
        EXPECT_EQ(zone->Get_ZonesCVCTerminalHeatingEnergy()->IsEnergy1414OnAutonomousNetwork(), c.Autonomous);
    }
    // 1003 is not oil, so the network no longer matters.
    dhw->Set_ValueDoubleNoMod(1003);
    EXPECT_FALSE(dhw->IsOilOnAutonomousNetwork());

    // The factory is a local of this test, so it is unset before the application is freed and the
    // test ends.
    SetProjectContainerFactory(nullptr);
    FreeKALApplication();
}
