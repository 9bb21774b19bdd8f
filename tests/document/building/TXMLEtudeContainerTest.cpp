// The study's rules over the fixture document: hot-water, roof and wall defaults from a small model library,
// the proposed exterior lighting, the plant-regulation options by equipment, the reset of the control
// options, the size test and the checksum.
#include <gtest/gtest.h>

#include "BuildingServicesTestSupport.h"
#include "Plat.Text.h"
#include "TXMLEtudeContainer.h"

namespace {

// Heating sources: none, electricity, hot water, natural gas, propane, oil.
const std::vector<std::string> Library = {
    "[== V.BUILDING ==]", "EFF_DEFO=0|1|1|1.25|0|3", "EXT_LIGHT=0|0|0.5|0.2|0|0|1|0|0|0",
    "[== V.MNECB-A ==]",  "OL-A.ROF1=0.5",           "OL-A.EWALL=0.25",
};

class StudyTest : public TBuildingServicesTest {
protected:
    IXMLEtudeContainerPtr Study(const IXMLVocationPtr& v) { return v->Get_Etude(); }
    static void Put(const IXMLElementCoquillePtr& Cell, double Number) { Cell->Set_ValueDoubleNoMod(Number); }
    void SetNew(bool New)
    {
        for (auto v : {ref, prop}) Study(v)->Get_New()->Set_ValueBoolean(New);
    }
};

}   // namespace

TEST_F(StudyTest, HotWaterDefaultFromTheModelRatio)
{
    UseModel(Library);
    auto s = Study(ref);
    struct Case {
        int Energy;
        double Default;
    };
    for (Case c : {Case{1002, 80}, Case{1004, 33.33}, Case{1003, 0}, Case{1001, 100}}) {
        Put(s->Get_DHWEnergy(), c.Energy);
        EXPECT_DOUBLE_EQ(s->GetDefaultDHWEfficiency(), c.Default) << c.Energy;
    }
    EXPECT_TRUE(s->IsDHWElectric());
}

TEST_F(StudyTest, ApplyDefaultDHWEfficiencyReplacesTheUsersValueOnlyForElectricity)
{
    UseModel(Library);
    auto s = Study(ref);
    auto efficiency = s->Get_DHWEfficiency();
    Put(s->Get_DHWEnergy(), 1002);
    EXPECT_TRUE(s->ApplyDefaultDHWEfficiency());
    efficiency->Set_ValueDouble(90);
    ASSERT_TRUE(efficiency->Get_Modified());
    Put(s->Get_DHWEnergy(), 1004);
    s->ApplyDefaultDHWEfficiency();
    EXPECT_DOUBLE_EQ(efficiency->Get_DefaultValueDouble(), 33.33);
    EXPECT_DOUBLE_EQ(efficiency->Get_ValueDouble(), 90);
    Put(s->Get_DHWEnergy(), 1001);
    s->ApplyDefaultDHWEfficiency();
    EXPECT_FALSE(efficiency->Get_Modified());
    EXPECT_DOUBLE_EQ(efficiency->Get_ValueDouble(), 100);
}

TEST_F(StudyTest, WithoutAModelTheHotWaterEfficiencyKeepsNoDefault)
{
    auto s = Study(ref);
    Put(s->Get_DHWEnergy(), 1002);
    EXPECT_DOUBLE_EQ(s->GetDefaultDHWEfficiency(), -100);
    s->ApplyDefaultDHWEfficiency();
    EXPECT_FALSE(s->Get_DHWEfficiency()->HasDefaultValueDouble());
}

TEST_F(StudyTest, RoofAndWallDefaultsUseTheStationTableForBoth)
{
    UseModel(Library);
    SetNew(false);
    auto s = Study(ref);
    Put(s->Get_RoofsType(), 3300);
    struct Case {
        int Station;
        double Roof, Wall;
    };
    // Stations 2 and 16 have no city in the study's table: no model value (the weather cell itself would
    // take Montréal and Sainte-Agathe).
    for (Case c : {Case{1, 11.36, 22.71}, Case{13, 11.36, 22.71}, Case{2, -1, -1}, Case{16, -1, -1}}) {
        Put(s->Get_WeatherData(), c.Station);
        EXPECT_DOUBLE_EQ(s->GetDefaultRoofIsolation(), c.Roof) << c.Station;
        EXPECT_DOUBLE_EQ(s->GetDefaultWallIsolation(), c.Wall) << c.Station;
    }
    SetNew(true);
    s->Get_WeatherData()->Set_PEBCValueDoubleNoMod(4051);
    EXPECT_DOUBLE_EQ(s->GetDefaultRoofIsolation(), 11.36);
}

TEST_F(StudyTest, ApplyDefaultRoofIsolationRespectsPropChangedUnlessForced)
{
    UseModel(Library);
    SetNew(false);
    auto s = Study(ref);
    Put(s->Get_RoofsType(), 3300);
    Put(s->Get_WeatherData(), 1);
    auto roof = s->Get_RoofsIsolation();
    Put(roof, 4);
    roof->Set_PropChanged(true);
    EXPECT_TRUE(s->ApplyDefaultRoofIsolation(false));
    EXPECT_DOUBLE_EQ(roof->Get_ValueDouble(), 4);
    EXPECT_TRUE(s->ApplyDefaultRoofIsolation(true));
    EXPECT_DOUBLE_EQ(roof->Get_ValueDouble(), 11.36);
    EXPECT_TRUE(s->ApplyDefaultWallIsolation(false));
    EXPECT_DOUBLE_EQ(s->Get_WallsIsolation()->Get_ValueDouble(), 22.71);
}

TEST_F(StudyTest, ProposedExteriorLightingPower)
{
    UseModel(Library);
    SetNew(false);
    auto r = Study(ref);
    auto p = Study(prop);
    Put(r->Get_ExtLightingPower(), 12.34);
    Put(r->Get_ExtLightingType(), 1);
    Put(p->Get_ExtLightingType(), 1);
    Put(p->Get_ExtLightingPct(), 50);
    EXPECT_TRUE(p->UpdateProposedExteriorLightingPower());   // from either study
    EXPECT_DOUBLE_EQ(p->Get_ExtLightingPower()->Get_ValueDouble(), 12.3);
    EXPECT_DOUBLE_EQ(r->Get_ExtLightingPower()->Get_ValueDouble(), 12.34);
    // Mercury vapour (1) to metal halide (3): index 1 x 2 of the library, 0.5 x 50 % of the power saved.
    Put(p->Get_ExtLightingType(), 3);
    EXPECT_TRUE(r->UpdateProposedExteriorLightingPower());
    EXPECT_DOUBLE_EQ(p->Get_ExtLightingPower()->Get_ValueDouble(), 9.3);   // 9.255 away from zero
    // A replacement factor of 0 with an old type above the new one keeps the power: sodium (2) to metal
    // halide (3), index 3 x 2 of the library, 1 x 100 %.
    Put(r->Get_ExtLightingType(), 2);
    Put(p->Get_ExtLightingType(), 3);
    Put(p->Get_ExtLightingPct(), 100);
    EXPECT_TRUE(r->UpdateProposedExteriorLightingPower());
    EXPECT_DOUBLE_EQ(p->Get_ExtLightingPower()->Get_ValueDouble(), 12.3);
    SetNew(true);
    Put(p->Get_ExtLightingPower(), 1);
    EXPECT_FALSE(r->UpdateProposedExteriorLightingPower());
    EXPECT_DOUBLE_EQ(p->Get_ExtLightingPower()->Get_ValueDouble(), 1);
}

TEST_F(StudyTest, LargeProjectBoundsAreInclusive)
{
    auto s = Study(ref);
    ref->Set_NoSim(1);   // not simulated: the study's own total area
    const double sqftOf2000m2 = 2000 * 10.763910416708912862 + 0.001;
    struct Case {
        double Area, Savings;
        bool Large;
    };
    for (Case c : {Case{sqftOf2000m2, 60000, true}, Case{sqftOf2000m2, 59999.9, false},
                   Case{sqftOf2000m2 - 0.01, 1e9, false}, Case{sqftOf2000m2 * 2, 60000.1, true}}) {
        Put(s->Get_TotalArea(), c.Area);
        Put(s->Get_NetEnergySavings(), c.Savings);
        EXPECT_EQ(s->IsLargeProject(), c.Large) << c.Area << " " << c.Savings;
    }
}

TEST_F(StudyTest, LargeProjectOfASimulatedBuildingCountsItsZones)
{
    auto s = Study(ref);
    Put(s->Get_TotalArea(), 1e6);   // the study's own figure
    Put(s->Get_NetEnergySavings(), 1e9);
    ref->Set_NoSim(0);
    ASSERT_EQ(ref->GetSimEngine(), seKAL);
    EXPECT_FALSE(s->IsLargeProject());   // the fixture's zones are small
    ref->Get_Zones()->Get_ZoneCategoryData()->FindZoneById("z-bureau")->Get_ZonesArea()->Set_ValueDoubleNoMod(30000);
    EXPECT_TRUE(s->IsLargeProject());
    ref->Set_NoSim(1);
    Put(s->Get_TotalArea(), 100);
    EXPECT_FALSE(s->IsLargeProject());
}

TEST_F(StudyTest, PlantRegulationOptionsApplyOnlyWithTheirEquipment)
{
    auto s = Study(ref);
    s->Get_PlantRegulation()->Set_Value(
        std::to_string((1 << 2) | (1 << 3) | (1 << 6) | (1 << 7) | (1 << 8) | (1 << 10) | (1 << 14) | (1 << 15)));
    // The fixture's reference building: boilers, chillers in use, a heat-pump zone with loop type 1630.
    EXPECT_TRUE(s->GetBoilerRegulationFlag3());
    EXPECT_TRUE(s->GetBoilerRegulationFlag2());
    EXPECT_TRUE(s->GetTerminalRegulationFlag10());
    EXPECT_TRUE(s->GetTowerRegulationFlag15());
    EXPECT_EQ(s->GetTowerRegulation(), wtrWetBulbReset);
    // Without heat-pump zones nor tower chillers: no tower, whatever the bits hold.
    auto categories = ref->Get_Zones()->Get_ZoneCategoryData();
    categories->FindZoneById("z-bureau")->Get_ZonesCVCTerminalHeatingType()->Set_ValueDoubleNoMod(0);
    auto chillers = ref->Get_Refroidisseur()->Get_Data();
    for (int i = 0; i < chillers->Count(); ++i)
        chillers->Get_Item(i)->Get_ChillersCondenserType()->Set_ValueDoubleNoMod(1620);
    EXPECT_FALSE(s->GetTerminalRegulationFlag10());
    EXPECT_FALSE(s->GetTowerRegulationFlag15());
    EXPECT_EQ(s->GetTowerRegulation(), wtrUndefined);
    // Chillers: in use from position 0.
    const bool used = chillers->CountUsedGroups() > 0;
    EXPECT_EQ(s->GetChillerRegulationFlag7(), used);
    for (int i = 0; i < chillers->Count(); ++i) chillers->Get_Item(i)->Get_ChillersNumber()->Set_ValueDoubleNoMod(0);
    EXPECT_FALSE(s->GetChillerRegulationFlag7());
    EXPECT_FALSE(s->GetChillerRegulationFlag8());
    EXPECT_FALSE(s->GetChillerRegulationFlag6());
    // Boilers: the model group alone is enough.
    auto boilers = ref->Get_Chaudiere()->Get_Data();
    while (boilers->Count() > 1) boilers->Delete(boilers->Count() - 1);
    EXPECT_TRUE(s->GetBoilerRegulationFlag3());
}

TEST_F(StudyTest, TowerRegulationModeWithNeitherOrBothBits)
{
    auto s = Study(ref);
    for (int word : {0, (1 << 13) | (1 << 14), 1 << 13}) {
        s->Get_PlantRegulation()->Set_Value(std::to_string(word));
        EXPECT_EQ(s->GetTowerRegulation(), wtrFixedTemperature) << word;
    }
}

TEST_F(StudyTest, ResetRegulationOptionsLeavesOnlyTheOtherBits)
{
    auto s = Study(ref);
    s->Get_ExtLightingRegulationCentralized()->Set_ValueBoolean(true);
    s->Get_ExtLightingRegulationCentralizedPct()->Set_ValueDouble(40);
    s->Get_PlantRegulation()->Set_Value(std::to_string((1 << 2) | (1 << 3) | (1 << 10) | (1 << 15) | (1 << 13)));
    s->ResetRegulationOptions();
    EXPECT_EQ(s->Get_PlantRegulation()->Get_Flags(), (1 << 2) | (1 << 13));
    EXPECT_FALSE(s->Get_ExtLightingRegulationCentralized()->Get_ValueBoolean());
    EXPECT_DOUBLE_EQ(s->Get_ExtLightingRegulationCentralizedPct()->Get_ValueDouble(), 0);
}

TEST_F(StudyTest, ChecksumSumsTheWrittenTextAndFolds)
{
    EXPECT_EQ(FoldChecksum(2500000), 500002);
    EXPECT_EQ(FoldChecksum(1000000), 1000000);
    EXPECT_EQ(FoldChecksum(1000001), 2);
    EXPECT_EQ(FoldChecksum(999999999), 999);   // 999 + 999999 = 1000998, then 1 + 998

    auto s = Study(ref);
    int sum = 0;
    for (char16_t u : plat::Utf8ToUtf16(s->XML())) sum += u;
    EXPECT_EQ(s->GetChecksum(), FoldChecksum(sum));
    // An accent counts as one code unit.
    const int before = s->GetChecksum();
    s->Get_ProjectTitle()->Set_Value("Essai é");
    EXPECT_NE(s->GetChecksum(), before);
}

// The value cell's first-default rule, kept as written: a fresh cell that already holds its first default is
// taken as the user's entry (marked), one holding another number follows the default.
TEST_F(StudyTest, FirstDefaultMarksAFreshCellThatAlreadyHoldsIt)
{
    UseModel(Library);
    auto s = Study(ref);
    auto efficiency = s->Get_DHWEfficiency();
    Put(s->Get_DHWEnergy(), 1002);
    struct Case {
        double Held;
        bool Modified;
        double After;
    };
    for (Case c : {Case{80, true, 80}, Case{70, false, 80}}) {
        efficiency->RemoveAttribute("Mod");
        efficiency->ChildNode("ValueDouble")->RemoveAttribute("DefMod");
        Put(efficiency, c.Held);
        s->ApplyDefaultDHWEfficiency();
        EXPECT_EQ(efficiency->Get_Modified(), c.Modified) << c.Held;
        EXPECT_DOUBLE_EQ(efficiency->Get_ValueDouble(), c.After);
    }
}
