// The building elements over the fixture document (tests/fixtures/document/building.xml, test data: two
// building variants paired by their Ids).
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "FrameTestInstall.h"
#include "Plat.Exceptions.h"
#include "Plat.XmlBinding.h"
#include "Plat.XmlDocument.h"
#include "TXMLCVCDuct.h"
#include "TXMLElementCoquille.h"
#include "TXMLVocationContainer.h"
#include "TXMLZone.h"
#include "XJ.EE.Sim.IDConverters.h"
#include "XJ.EE.XML.Building.h"
#include "XJ.EE.XML.Interfaces.h"
#include "XJ.EE.XML.Vocation.Repair.h"
#include "XJ.EE.kallib.h"

using plat::IntfCast;

namespace {

// The fixture is read in binary so its bytes, accented text included, reach LoadFromBytes
// unchanged.
std::string Fixture()
{
    std::ifstream in(std::string(MOR_TEST_FIXTURES) + "/document/building.xml", std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

class BuildingTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Registration comes before loading so that GetVocationRoot binds the building classes.
        RegisterBuildingDocumentClasses();
        doc.LoadFromBytes(Fixture());
        root = GetVocationRoot(doc, plat::XmlClass<TXMLVocationContainer>());
        // The first vocation item is used as the reference variant and the second as the proposed
        // one; the companion tests pair them by Ids.
        ref = root->Get_VocationItem()->Get_Item(0);
        prop = root->Get_VocationItem()->Get_Item(1);
    }
    static IXMLZoneCategoryDataContainerPtr Categories(const IXMLVocationPtr& v)
    {
        return v->Get_Zones()->Get_ZoneCategoryData();
    }
    static IXMLZonePtr ZoneById(const IXMLVocationPtr& v, const std::string& id)
    {
        return Categories(v)->FindZoneById(id);
    }

    TFrameTestInstall inst;
    plat::XmlDocument doc;
    IXMLVocationContainerPtr root;
    IXMLVocationPtr ref, prop;
};

}   // namespace

// Each companion routine is given a node of the reference variant and must return the proposed
// variant's node with the same Id or index.
TEST_F(BuildingTest, CompanionRoutinesFindEveryKindInTheFixture)
{
    auto zone = ZoneById(ref, "z-epicerie");
    ASSERT_TRUE(zone);
    EXPECT_EQ(FindCompanionZone(zone), ZoneById(prop, "z-epicerie"));
    // Categories are paired by their index, 100003 here, rather than by an Id.
    EXPECT_EQ(FindCompanionZoneCategory(zone->GetZoneCategory()), Categories(prop)->FindCategoryByIndex(100003));
    EXPECT_EQ(FindCompanionEtude(ref->Get_Etude()), prop->Get_Etude());
    auto system = ref->Get_CVC()->Get_Data()->FindSystemById("s-2");
    EXPECT_EQ(FindCompanionCVC(system), prop->Get_CVC()->Get_Data()->FindSystemById("s-2"));
    auto boiler = ref->Get_Chaudiere()->Get_Data()->FindGroupById("b-1");
    EXPECT_EQ(FindCompanionChaudiere(boiler), prop->Get_Chaudiere()->Get_Data()->FindGroupById("b-1"));
    auto chiller = ref->Get_Refroidisseur()->Get_Data()->FindGroupById("r-1");
    EXPECT_EQ(FindCompanionRefroidisseur(chiller), prop->Get_Refroidisseur()->Get_Data()->FindGroupById("r-1"));
    auto counters = zone->Get_ZonesChilledCounters();
    auto propCounters = ZoneById(prop, "z-epicerie")->Get_ZonesChilledCounters();
    EXPECT_EQ(FindCompanionZonesChilledCounters(counters), propCounters);
    EXPECT_EQ(FindCompanionChilledCounterType(counters->Get_HighTempChilledCounter()),
              propCounters->Get_HighTempChilledCounter());
    auto low = IntfCast<IXMLChilledCounterLowTemperature>(counters->Get_LowTempChilledCounter());
    auto propLow = IntfCast<IXMLChilledCounterLowTemperature>(propCounters->Get_LowTempChilledCounter());
    // Class5 is reached through the low-temperature interface, so both classes are cast before
    // they are compared.
    EXPECT_EQ(FindCompanionChilledCounter(low->Get_Class5()), propLow->Get_Class5());
    auto coolers = zone->Get_ZonesWalkInCoolers();
    EXPECT_EQ(FindCompanionWalkInCoolerType(coolers->Get_MidTempWalkInCooler()),
              ZoneById(prop, "z-epicerie")->Get_ZonesWalkInCoolers()->Get_MidTempWalkInCooler());
    EXPECT_EQ(FindCompanionWaterTower(ref->Get_Etude()->Get_ChillerWaterTower()),
              prop->Get_Etude()->Get_ChillerWaterTower());
}

TEST_F(BuildingTest, ZoneTreeFindersAndCounts)
{
    auto categories = Categories(ref);
    EXPECT_EQ(categories->FindCategoryByIndex(0), nullptr);   // the model category carries Index 0
    EXPECT_EQ(categories->FindCategoryByIndex(24001)->Get_DisplayName(), "École");
    // Id lookup respects letter case: "Z-BUREAU" does not find z-bureau, and an empty Id finds
    // nothing.
    EXPECT_EQ(categories->FindZoneById("Z-BUREAU"), nullptr);
    EXPECT_EQ(categories->FindZoneById(""), nullptr);
    // Names, unlike Ids, are matched here regardless of ASCII letter case.
    EXPECT_EQ(categories->FindZoneByName("§ BUREAU"), ZoneById(ref, "z-bureau"));
    EXPECT_EQ(categories->FindZoneByName("cuisine"), ZoneById(ref, "z-cuisine"));
    EXPECT_EQ(categories->FindZoneByName("Modèle"), nullptr);   // model zones are never found
    EXPECT_EQ(categories->GetZoneCount(), 6);
    // The argument names a zone left out of the count. Every counter is in z-epicerie, which holds
    // 10 (see the last line), so leaving that zone out gives 0 on the next line.
    EXPECT_EQ(categories->GetChilledCounterCount(""), 10);   // 4 + 5 + 4 counters less each list's first
    EXPECT_EQ(categories->GetChilledCounterCount("z-epicerie"), 0);
    EXPECT_EQ(ZoneById(ref, "z-epicerie")->Get_ZonesChilledCounters()->GetCounterCount(), 10);
}

// POOL, CORRIDOR and SCHEDULE_GRP are read and written independently. Setting one must leave the
// others as they were, for example POOL stays true after SCHEDULE_GRP goes from 4205 to 4210.
TEST_F(BuildingTest, CategoryOptionsKeepTheOtherPairs)
{
    auto category = Categories(ref)->FindCategoryByIndex(100001);
    EXPECT_EQ(category->Get_SCHEDULE_GRP(), 4205);
    EXPECT_FALSE(category->Get_POOL());
    category->Set_POOL(true);
    EXPECT_TRUE(category->Get_POOL());
    EXPECT_FALSE(category->Get_CORRIDOR());
    EXPECT_EQ(category->Get_SCHEDULE_GRP(), 4205);
    category->Set_SCHEDULE_GRP(4210);
    EXPECT_TRUE(category->Get_POOL());
    EXPECT_EQ(category->Get_SCHEDULE_GRP(), 4210);
    EXPECT_EQ(category->Get_MaxOccurs(), 20);
    // Get_Item(0) is read through a fresh Categories call and must give the same MaxOccurs of 20.
    EXPECT_EQ(Categories(ref)->Get_Item(0)->Get_MaxOccurs(), 20);
    EXPECT_TRUE(Categories(ref)->FindCategoryByIndex(100002)->Get_POOL());
    EXPECT_TRUE(Categories(ref)->FindCategoryByIndex(100004)->Get_EXPLOITATION());
}

// Deleting a reference category also removes its companion in the proposed variant, but deleting
// in the proposed variant touches only that variant.
TEST_F(BuildingTest, DeletingAReferenceCategoryDeletesItsCompanion)
{
    // "Version" comes before the variants under the root: the reference test still holds.
    Categories(ref)->FindCategoryByIndex(100002)->DeleteCategory();
    EXPECT_EQ(Categories(ref)->FindCategoryByIndex(100002), nullptr);
    EXPECT_EQ(Categories(prop)->FindCategoryByIndex(100002), nullptr);
    // A proposed category goes alone.
    Categories(prop)->FindCategoryByIndex(100004)->DeleteCategory();
    EXPECT_EQ(Categories(prop)->FindCategoryByIndex(100004), nullptr);
    // After the proposed 100004 is gone, the reference 100004 has no companion left, which sets up
    // the last case.
    EXPECT_TRUE(Categories(ref)->FindCategoryByIndex(100004));
    // A reference category without companion goes alone.
    Categories(ref)->FindCategoryByIndex(100004)->DeleteCategory();
    EXPECT_EQ(Categories(ref)->FindCategoryByIndex(100004), nullptr);
}

// A fill-on-create reader fills its cell the first time and keeps that value afterwards. Setting
// ZonesNewAir to 9 therefore leaves NewAirPerOccupant at 7.5.
TEST_F(BuildingTest, FillOnCreateReadersFillOnce)
{
    auto zone = ZoneById(ref, "z-bureau");
    EXPECT_EQ(zone->Get_ZonesNewAirPerOccupant()->Get_ValueDouble(), 7.5);
    zone->Get_ZonesNewAir()->Set_ValueDouble(9);
    EXPECT_EQ(zone->Get_ZonesNewAirPerOccupant()->Get_ValueDouble(), 7.5);
    // The schedule group is derived from the zone's schedule code "D2" through
    // GetScheduleGroupFromDovCode, which gives 4216 as an integer.
    EXPECT_EQ(zone->Get_ZonesSchedulesGroup()->Get_ValueDouble(), GetScheduleGroupFromDovCode("D2"));
    EXPECT_EQ(zone->Get_ZonesSchedulesGroup()->ValueAsInteger(0), 4216);
    zone->Get_ZonesNbPlace()->Set_ValueDouble(12);
    EXPECT_EQ(zone->Get_ZonesNbPlace()->Get_ValueDouble(), 12);
    auto fresh = ZoneById(ref, "z-piscine");
    // A newly filled cell has an empty Value while its ValueDouble child reads "0".
    EXPECT_EQ(fresh->Get_ZonesNbPlace()->Get_Value(), "");
    EXPECT_EQ(fresh->Get_ZonesNbPlace()->FindChildValue("ValueDouble").ToString({}), "0");
    // An unknown schedule code raises and leaves the new cell without a number.
    auto other = ZoneById(ref, "z-ecole");
    // With an unknown code such as "Q9", the reader throws. The cell has already been added by
    // then and stays empty, as the next two checks show.
    other->Get_ZonesScheduleIdx()->Set_Value("Q9");
    EXPECT_THROW(other->Get_ZonesSchedulesGroup(), plat::Exception);
    ASSERT_TRUE(other->HasChild("ZonesSchedulesGroup"));
    EXPECT_TRUE(IsEmptyElement(*other->FindChildNode("ZonesSchedulesGroup")));
}

TEST_F(BuildingTest, ZoneScalars)
{
    auto zone = ZoneById(ref, "z-bureau");
    EXPECT_EQ(zone->Get_ZonesGeometryIndex(), 2);
    // An index stored as "x" reads as -1.
    EXPECT_EQ(ZoneById(ref, "z-cuisine")->Get_ZonesGeometryIndex(), -1);   // "x"
    zone->Set_ZonesGeometryIndex(5);
    EXPECT_EQ(zone->Get_ZonesGeometryIndex(), 5);
    EXPECT_EQ(zone->Get_CVC(), "s-1");
    EXPECT_EQ(ZoneById(ref, "z-cuisine")->Get_ReadOnly(), 1);
    auto model = Categories(ref)->Get_Item(1)->Get_Data()->Get_Item(0);
    // Once the Id child is removed, Get_Id returns "" and does not re-create the child.
    model->RemoveChildNamed("Id");
    EXPECT_EQ(model->Get_Id(), "");
    EXPECT_FALSE(model->HasChild("Id"));
}

TEST_F(BuildingTest, StudyScalars)
{
    auto study = ref->Get_Etude();
    EXPECT_EQ(study->Get_Index(), 1);
    // A stored 2 reads as true, while -1 and a missing child both read as false. Reading a missing
    // flag does not add it, and setting it to true writes "1".
    EXPECT_TRUE(study->Get_AdmTechicalValidated());   // 2
    EXPECT_FALSE(study->Get_AdmAdminValidated());   // -1
    EXPECT_FALSE(study->Get_AdmRequestChanges());   // absent
    EXPECT_FALSE(study->HasChild("AdmRequestChanges"));
    study->Set_AdmRequestChanges(true);
    EXPECT_EQ(study->FindChildValue("AdmRequestChanges").ToString({}), "1");
    study->SetChildValue("Index", "abc");
    // A non-numeric Index reads as 0.
    EXPECT_EQ(study->Get_Index(), 0);
    EXPECT_EQ(study->Get_ProjectTitle()->Get_Value(), "Essai");
}

TEST_F(BuildingTest, DuctEdgeCases)
{
    auto system = ref->Get_CVC()->Get_Data()->FindSystemById("s-1");
    auto second = system->Get_CVCCentralDuct2();
    // Repair raises the second duct's low exterior temperature from 10 to 20. It fills the empty
    // high exterior temperature with 70.
    second->Get_LowExteriorTemperature()->Set_ValueDouble(10);
    second->Repair();
    EXPECT_EQ(second->Get_LowExteriorTemperature()->Get_ValueDouble(), 20);
    EXPECT_EQ(second->Get_HighExteriorTemperature()->Get_ValueDouble(), 70);   // empty: the second duct's default
    auto first = system->Get_CVCCentralDuct1();
    // On the first duct, Repair lowers an intake temperature of 130 to 120 and leaves the low
    // exterior temperature at 55.
    first->Get_HighIntakeTemperature()->Set_ValueDouble(130);
    first->Repair();
    EXPECT_EQ(first->Get_HighIntakeTemperature()->Get_ValueDouble(), 120);
    EXPECT_EQ(first->Get_LowExteriorTemperature()->Get_ValueDouble(), 55);
    first->Get_LowIntakeTemperature()->Set_ValueDouble(40);
    // ApplyDefaultTemperatures replaces 40 with 55 even though the cell is marked changed, and it
    // clears that mark.
    first->Get_LowIntakeTemperature()->Set_PropChanged(true);
    first->ApplyDefaultTemperatures();
    EXPECT_EQ(first->Get_LowIntakeTemperature()->Get_ValueDouble(), 55);
    EXPECT_FALSE(first->Get_LowIntakeTemperature()->Get_PropChanged());
    // A tag differing only in letter case is the first duct.
    auto odd = IntfCast<TXMLCVCDuct>(system->CloneNodeAs(plat::XmlClass<TXMLCVCDuct>(), false));
    EXPECT_FALSE(odd->IsFirstDuct());
    plat::XmlDocument d;
    d.LoadFromBytes("<cvccentralduct1/>");
    EXPECT_TRUE(
        IntfCast<TXMLCVCDuct>(plat::GetDocBinding(d, "cvccentralduct1", plat::XmlClass<TXMLCVCDuct>()))->IsFirstDuct());
}

TEST_F(BuildingTest, TowersRepairAndRequirement)
{
    // A one-item CoolingTowerType list whose default is id 1. It is installed as the repair lookup
    // so that Repair can find it.
    TXJItemList types{"CoolingTowerType"};
    types.AddItem(1, "Ouverte", "Open", 0);
    types.SetDefaultID(1);
    SetRepairListLookup([&](const std::string& name) { return name == "CoolingTowerType" ? &types : nullptr; });
    auto study = ref->Get_Etude();
    struct Case {
        const char* height;
        double repaired;
    };
    // Heights are traced through Repair: "150" becomes 100, "-3" and "" become 0, and "42" stays
    // 42. The tower type is set to the list default, 1, every time.
    for (const Case& c : {Case{"150", 100}, Case{"-3", 0}, Case{"", 0}, Case{"42", 42}}) {
        SCOPED_TRACE(c.height);
        auto tower = study->Get_ChillerWaterTower();
        tower->Get_CoolingTowerHeight()->SetChildValue("ValueDouble", c.height);
        tower->Repair();
        EXPECT_EQ(tower->Get_CoolingTowerHeight()->Get_ValueDouble(), c.repaired);
        EXPECT_EQ(tower->Get_CoolingTowerType()->ValueAsInteger(0), 1);
    }
    // The lookup is cleared so that later tests do not see a list pointing into this test's stack.
    SetRepairListLookup(nullptr);

    EXPECT_TRUE(study->Get_HeatPumpWaterTower()->IsRequired());
    EXPECT_TRUE(study->Get_ChillerWaterTower()->IsRequired());
    // Setting the heat pumps type to 1631 makes the heat pump tower not required. After going back
    // to 1630, a zone terminal heating type of 1441 also makes it not required.
    study->Get_HeatPumpsType()->Set_ValueDouble(1631);
    EXPECT_FALSE(study->Get_HeatPumpWaterTower()->IsRequired());
    study->Get_HeatPumpsType()->Set_ValueDouble(1630);
    ZoneById(ref, "z-bureau")->Get_ZonesCVCTerminalHeatingType()->Set_ValueDouble(1441);
    EXPECT_FALSE(study->Get_HeatPumpWaterTower()->IsRequired());
    // With no chillers in r-1, the chiller tower is no longer required.
    ref->Get_Refroidisseur()->Get_Data()->FindGroupById("r-1")->Get_ChillersNumber()->Set_ValueDouble(0);
    EXPECT_FALSE(study->Get_ChillerWaterTower()->IsRequired());
}

TEST_F(BuildingTest, PlantQueries)
{
    auto boilers = ref->Get_Chaudiere()->Get_Data();
    EXPECT_FALSE(boilers->IsAllElectric());
    EXPECT_EQ(boilers->GetReadOnlyGroup(), boilers->FindGroupById("b-ro"));
    EXPECT_TRUE(boilers->HasReadOnlyGroup());
    EXPECT_FALSE(boilers->HasGroundSourceHeatPump());
    EXPECT_EQ(boilers->GetFuelBoilerCapacity(), 200);
    EXPECT_EQ(boilers->GetElectricBoilerCapacity(), 50);
    // Two boiler groups are counted as used, while b-ro is not in use.
    EXPECT_EQ(boilers->CountUsedGroups(), 2);
    EXPECT_EQ(boilers->FindGroupById("model"), nullptr);
    // Group Ids respect letter case, and the model group is never found by Id.
    EXPECT_EQ(boilers->FindGroupById("B-1"), nullptr);
    EXPECT_EQ(boilers->FindGroupByName("boucle d'eau MITIGÉE"), nullptr);   // accents are not ASCII
    EXPECT_EQ(boilers->FindGroupByName("§ GROUPE #2"), boilers->FindGroupById("b-2"));
    EXPECT_TRUE(boilers->FindGroupById("b-2")->IsElectric());
    EXPECT_FALSE(boilers->FindGroupById("b-ro")->IsInUse());
    // Setting b-1's boilers type to 3803 makes the plant report a ground-source heat pump.
    boilers->FindGroupById("b-1")->Get_BoilersType()->Set_ValueDouble(3803);
    EXPECT_TRUE(boilers->HasGroundSourceHeatPump());

    auto chillers = ref->Get_Refroidisseur()->Get_Data();
    EXPECT_TRUE(chillers->HasTowerCondenserChiller());
    EXPECT_TRUE(chillers->HasNonAirCooledChiller());
    EXPECT_EQ(chillers->CountUsedGroups(), 3);   // the model group counts
    // The second argument names a group left out of the count. Leaving out r-2 drops the count
    // from 2 to 1, while leaving out r-1 changes nothing, so r-1 is not counted for 1620 here.
    EXPECT_EQ(chillers->CountGroupsWithCondenser(1620, nullptr), 2);
    EXPECT_EQ(chillers->CountGroupsWithCondenser(1620, chillers->FindGroupById("r-2")), 1);
    EXPECT_EQ(chillers->CountGroupsWithCondenser(1620, chillers->FindGroupById("r-1")), 2);
    EXPECT_EQ(chillers->GetTotalCapacity(), 500);
    EXPECT_EQ(chillers->FindGroupByName("groupe #1"), chillers->FindGroupById("r-1"));

    auto systems = ref->Get_CVC()->Get_Data();
    // Accented letters are not folded, so "épicerie" finds no system; "TOIT" finds s-1 regardless
    // of case.
    EXPECT_EQ(systems->FindSystemByName("épicerie"), nullptr);
    EXPECT_EQ(systems->FindSystemByName("TOIT"), systems->FindSystemById("s-1"));
    EXPECT_EQ(systems->FindSystemByName("Modèle"), nullptr);
    EXPECT_EQ(systems->FindSystemById("s-1")->Get_CVCCentralExhaustAirPlenumID(), "p-1");
    // The collections cap their item counts at 9999 systems, 2 boiler groups and 2 chiller groups.
    EXPECT_EQ(ref->Get_CVC()->Get_MaxOccurs(), 9999);
    EXPECT_EQ(ref->Get_Chaudiere()->Get_MaxOccurs(), 2);
    EXPECT_EQ(ref->Get_Refroidisseur()->Get_MaxOccurs(), 2);
}

TEST_F(BuildingTest, RefrigerationQueries)
{
    auto zone = ZoneById(ref, "z-epicerie");
    auto counters = zone->Get_ZonesChilledCounters();
    // The counter lengths of the zone add up to 25.
    EXPECT_EQ(counters->GetTotalCounterLength(), 25);
    EXPECT_EQ(counters->FindCounterById("lt1"), nullptr);   // position 0 of its list
    ASSERT_TRUE(counters->FindCounterById("ht3"));
    EXPECT_EQ(counters->FindCounterById("ht3")->GetZone(), zone);
    // GetUsedClass(i) returns the i-th class that is counted as used. Index 0 is the low class and
    // index 2 the high class, and there is no fourth.
    EXPECT_EQ(counters->GetUsedClass(0), counters->Get_LowTempChilledCounter());
    EXPECT_EQ(counters->GetUsedClass(2), counters->Get_HighTempChilledCounter());
    EXPECT_EQ(counters->GetUsedClass(3), nullptr);
    counters->FindCounterById("lt3")->Get_ChilledCounterLength()->Set_ValueDouble(0);
    counters->Get_LowTempChilledCounter()
        ->Get_ChilledCounter()
        ->Get_Data()
        ->Get_Item(0)
        ->Get_ChilledCounterLength()
        ->Set_ValueDouble(0);
    // Once lt3 and the first item of the low list have zero length, the low class no longer counts
    // as used, so index 0 moves to the mid class.
    EXPECT_EQ(counters->GetUsedClass(0), counters->Get_MidTempChilledCounter());
    auto mid = IntfCast<IXMLChilledCounterMidTemperature>(counters->Get_MidTempChilledCounter());
    EXPECT_EQ(mid->Get_Class8b(), counters->FindCounterById("mt5"));
    // Three mid counters are counted as used, and the second of them is mt3.
    EXPECT_EQ(mid->Get_ChilledCounter()->Get_Data()->CountUsedCounters(), 3);
    EXPECT_EQ(mid->Get_ChilledCounter()->Get_Data()->GetUsedCounter(1), counters->FindCounterById("mt3"));
    EXPECT_EQ(mid->Get_ChilledCounter()->Get_MaxOccurs(), 99);
    auto high = IntfCast<IXMLChilledCounterHighTemperature>(counters->Get_HighTempChilledCounter());
    EXPECT_EQ(high->Get_Class7a()->Get_Id(), "ht1");
    auto counter = counters->FindCounterById("mt3");
    counter->Set_ProposedChanged(true);
    EXPECT_TRUE(counter->Get_ProposedChanged());
    EXPECT_EQ(zone->Get_ZonesWalkInCoolers()->GetTotalCoolerArea(), 32.5);
}

TEST_F(BuildingTest, QueriesAddNothing)
{
    // The whole document is saved before and after the calls. Equal bytes show that none of these
    // readers, finders or counts adds a node or a value.
    const std::string before = doc.SaveToBytes();
    auto categories = Categories(ref);
    categories->GetChilledCounterCount("");
    categories->FindZoneByName("nulle part");
    categories->FindZoneById("nulle part");
    ZoneById(ref, "z-bureau")->Get_Id();
    auto boilers = ref->Get_Chaudiere()->Get_Data();
    boilers->GetFuelBoilerCapacity();
    boilers->HasGroundSourceHeatPump();
    boilers->CountUsedGroups();
    auto chillers = ref->Get_Refroidisseur()->Get_Data();
    chillers->GetTotalCapacity();
    chillers->CountGroupsWithCondenser(1621, nullptr);
    auto zone = ZoneById(ref, "z-epicerie");
    zone->Get_ZonesChilledCounters()->GetUsedClass(1);
    zone->Get_ZonesWalkInCoolers()->GetTotalCoolerArea();
    ref->Get_Etude()->Get_ChillerWaterTower()->IsRequired();
    EXPECT_EQ(doc.SaveToBytes(), before);
}

TEST_F(BuildingTest, OneBindingObjectPerElement)
{
    auto zone = ZoneById(ref, "z-bureau");
    auto category = Categories(ref)->FindCategoryByIndex(100001);
    // The same element reached through Get_Item and through a parent walk must be the same binding
    // object.
    EXPECT_EQ(category->Get_Data()->Get_Item(1), zone);
    EXPECT_EQ(category->Get_Data()->FindChildNode("DataItem")->ParentNode()->ChildNodeAt(1), zone);
    auto cell = zone->Get_ZonesArea();
    int changes = 0;
    // The handler is attached to one cell object. The change made through a second Get_ZonesArea
    // call fires it exactly once, which shows both calls return that object.
    cell->Set_OnChange([&](plat::TXMLNode*) { ++changes; });
    EXPECT_EQ(zone->ChildNode("ZonesArea"), cell);
    EXPECT_EQ(cell->ParentNode(), zone);
    zone->Get_ZonesArea()->Set_ValueDouble(250);
    EXPECT_EQ(changes, 1);
    auto plenums = ref->Get_Plenums();
    EXPECT_EQ(plenums->Get_Item(0)->Get_GeometryIndex(), 4);
    // A plenum with no readable index reads -1, and setting 3 writes "3".
    EXPECT_EQ(plenums->Get_Item(1)->Get_GeometryIndex(), -1);
    plenums->Get_Item(1)->Set_GeometryIndex(3);
    EXPECT_EQ(plenums->Get_Item(1)->FindChildValue("GeometryIndex").ToString({}), "3");
    EXPECT_EQ(plenums->Get_Item(1)->Get_Id(), "p-2");
}
