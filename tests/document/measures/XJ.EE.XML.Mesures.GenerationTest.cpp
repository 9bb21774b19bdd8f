// Generation of the automatic measures over the building pair of the building fixture, without an open
// project: the measures go to the reference building given.
#include <gtest/gtest.h>

#include <algorithm>
#include <utility>

#include "BuildingServicesTestSupport.h"
#include "IXJProjectContainer.h"
#include "Plat.Exceptions.h"
#include "Plat.UIServices.h"
#include "TXJKALApplication.h"
#include "TXMLVocation.h"
#include "XJ.EE.KAL.Calculation.h"
#include "XJ.EE.KAL.Types.h"
#include "XJ.EE.XML.Mesures.Generation.h"

namespace {

// Test data: one measure group; each test adds its catalogue measures under it.
const char* const Catalogue = R"(<?xml version="1.0" encoding="utf-8"?>
<Root><Version>3.0</Version><Mesures>
  <Mesure ShowInFlags="15"><ID>800</ID><DisplayName>Groupe</DisplayName><MesureType>-1</MesureType></Mesure>
</Mesures></Root>)";

class MeasureGenerationTest : public TBuildingServicesTest {
protected:
    void SetUp() override
    {
        TBuildingServicesTest::SetUp();
        catalogueDoc.LoadFromBytes(Catalogue);
        host.Template = GetVocationRoot(catalogueDoc, plat::XmlClass<TXMLVocationContainer>());
        catalogue = host.Template->Get_Mesures();
        CreateKALApplication();
        SetRootContainerHost(&host);   // the test's template, not the installation's
    }
    void TearDown() override
    {
        FreeKALApplication();
        TBuildingServicesTest::TearDown();
    }

    IXMLMesureItemPtr Add(int ID, const std::string& Location, const std::vector<std::string>& Compares,
                          int ShowInFlags = 15, const std::string& Field = std::string())
    {
        auto item = catalogue->Get_Mesure()->Add();
        item->Set_ID(ID);
        item->Set_DisplayName("Mesure " + std::to_string(ID));
        item->Set_Ancestor(800);
        item->Set_FieldLocation(Location);
        item->Set_ShowInFlags(ShowInFlags);
        for (const auto& c : Compares) {
            auto condition = item->Get_Condition()->Add();
            condition->Set_Compare(c);
            condition->Set_Field(Field);
        }
        return item;
    }
    // The project measures of the reference building with that catalogue number.
    std::vector<IXMLMesurePtr> Created(int ID)
    {
        std::vector<IXMLMesurePtr> found;
        auto categories = ref->Get_Mesures()->Get_MesureCategoryData();
        for (int c = 1; c < categories->Count(); ++c) {
            auto data = categories->Get_Item(c)->Get_Data();
            for (int m = 1; m < data->Count(); ++m)
                if (data->Get_Item(m)->Get_ID()->ValueAsInteger(0) == ID) found.push_back(data->Get_Item(m));
        }
        return found;
    }
    int Generate(bool Hide = false) { return catalogue->GenerateMeasures(ref, prop, Hide); }
    int ZonePairs()
    {
        int n = 0;
        auto categories = ref->Get_Zones()->Get_ZoneCategoryData();
        for (int c = 1; c < categories->Count(); ++c)
            for (int z = 1; z < categories->Get_Item(c)->Get_Data()->Count(); ++z)
                n += FindCompanionZone(categories->Get_Item(c)->Get_Data()->Get_Item(z), prop) ? 1 : 0;
        return n;
    }

    plat::XmlDocument catalogueDoc;
    IXMLMesuresContainerPtr catalogue;
};

TEST_F(MeasureGenerationTest, GeneratedStudyStopsEverything)
{
    Add(801, "Zones", {"Dummy"});
    ref->Get_Etude()->ChildAs<IXMLElementCoquille>("MesuresGenerated")->Set_ValueBoolean(true);
    const auto cursors = inst.UI.CursorHistory.size();
    EXPECT_EQ(Generate(), 0);
    EXPECT_TRUE(Created(801).empty());
    EXPECT_EQ(inst.UI.CursorHistory.size(), cursors);
}

TEST_F(MeasureGenerationTest, ShowInFlagsAgainstAnExistingBuilding)
{
    const int pairs = ZonePairs();
    ASSERT_GT(pairs, 0);
    struct TCase {
        int Flags;
        bool Generated;
    };
    int id = 810;
    for (const TCase& c : {TCase{8, false}, TCase{3, true}, TCase{7, true}, TCase{11, true}, TCase{15, true},
                           TCase{1, false}, TCase{2, false}}) {
        Add(++id, "Zones", {"Dummy"}, c.Flags);
        Generate();
        EXPECT_EQ(static_cast<int>(Created(id).size()), c.Generated ? pairs : 0) << c.Flags;
    }
}

TEST_F(MeasureGenerationTest, LocationsInSmallLettersGoToTheZoneRoutine)
{
    const int pairs = ZonePairs();
    Add(821, "zones", {"Dummy"});
    Add(822, "chilledcounters", {"Dummy"});
    Add(823, "Nowhere", {"Dummy"});
    Add(824, "Zones", {});   // no condition: never generated
    EXPECT_EQ(Generate(), 2 * pairs);
    EXPECT_EQ(static_cast<int>(Created(821).size()), pairs);
    EXPECT_EQ(static_cast<int>(Created(822).size()), pairs);
    EXPECT_TRUE(Created(823).empty());
    EXPECT_TRUE(Created(824).empty());
}

TEST_F(MeasureGenerationTest, CountersCreatedEverywhereCountedInCounterZonesOnly)
{
    Add(831, "ChilledCounters", {"Dummy"});
    int counted = 0;
    auto categories = ref->Get_Zones()->Get_ZoneCategoryData();
    for (int c = 1; c < categories->Count(); ++c)
        for (int z = 1; z < categories->Get_Item(c)->Get_Data()->Count(); ++z) {
            auto zone = categories->Get_Item(c)->Get_Data()->Get_Item(z);
            if (FindCompanionZone(zone, prop) && zone->IsFirstCounterZoneOfPackagedSystem()) ++counted;
        }
    EXPECT_EQ(Generate(), counted);
    EXPECT_EQ(static_cast<int>(Created(831).size()), ZonePairs());
}

TEST_F(MeasureGenerationTest, ChillerGroupWithoutReferenceGetsOnlyTheAllowedMeasures)
{
    ref->Get_Refroidisseur()
        ->Get_Data()
        ->Get_Item(1)
        ->ChildAs<IXMLElementCoquille>("ChillersNumber")
        ->Set_ValueDouble(0);
    Add(8206, "Refroidisseur", {"Dummy"});
    Add(8301, "Refroidisseur", {"Dummy"});
    Generate(true);
    const auto allowed = Created(8206);
    ASSERT_EQ(allowed.size(), 2u);
    ASSERT_EQ(Created(8301).size(), 1u);
    EXPECT_EQ(Created(8301)[0]->Get_RefroidisseurID(), "r-2");
    EXPECT_FALSE(allowed[0]->Get_Hide());   // chiller measures are visible whatever Hide says
}

TEST_F(MeasureGenerationTest, ChillerReplacementDeletesTheTwoMeasures)
{
    Add(8203, "Refroidisseur", {"Dummy"});
    Add(8204, "Refroidisseur", {"Dummy"});
    Add(8205, "Refroidisseur", {"ChillersPresent"});   // never reached: 8203 and 8204 decide
    // Two groups: 4 created, 4 deleted, 2 replacing.
    EXPECT_EQ(Generate(), 2);
    EXPECT_TRUE(Created(8203).empty());
    EXPECT_TRUE(Created(8204).empty());
    ASSERT_EQ(Created(8205).size(), 2u);
}

TEST_F(MeasureGenerationTest, ReplacementSkippedWhenTheCatalogueLacksAMeasure)
{
    Add(8203, "Refroidisseur", {"Dummy"});
    Add(8204, "Refroidisseur", {"Dummy"});
    EXPECT_EQ(Generate(), 4);
    EXPECT_EQ(Created(8203).size(), 2u);
}

TEST_F(MeasureGenerationTest, TwoCallsDuplicate)
{
    Add(841, "Etude", {"Dummy"});
    EXPECT_EQ(Generate(), 1);
    EXPECT_EQ(Generate(), 1);
    const auto made = Created(841);
    ASSERT_EQ(made.size(), 2u);
    std::vector<std::string> names = {made[0]->Get_DisplayName()->Get_Value(), made[1]->Get_DisplayName()->Get_Value()};
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::string>{"Mesure 841 1", "Mesure 841 2"}));
}

TEST_F(MeasureGenerationTest, ExceptionRestoresTheCursorAndKeepsEarlierMeasures)
{
    Add(851, "Etude", {"Dummy"});
    Add(852, "Zones", {"IsUniqueCVC"});   // a system kind on zones
    const plat::TCursor before = inst.UI.GetCursor();
    EXPECT_THROW(Generate(), plat::EIntfCastError);
    EXPECT_EQ(inst.UI.GetCursor(), before);
    EXPECT_EQ(Created(851).size(), 1u);
}

TEST_F(MeasureGenerationTest, ProgressOncePerCatalogueMeasure)
{
    Add(861, "Etude", {"Dummy"});
    std::vector<std::pair<int, int>> calls;
    catalogue->Set_OnProgressionEvent([&](plat::TXMLNode*, int Current, int Max) { calls.emplace_back(Current, Max); });
    Generate();
    ASSERT_EQ(calls.size(), 2u);
    EXPECT_EQ(calls[1], std::make_pair(1, 2));
}

TEST_F(MeasureGenerationTest, ConditionsOnMissingCellsAddNoElement)
{
    Add(871, "Zones", {"NotNull"}, 15, "Zone_ZonesWallAreaS");
    EXPECT_EQ(Generate(), 0);
    auto zone = prop->Get_Zones()->Get_ZoneCategoryData()->FindZoneById("z-bureau");
    EXPECT_FALSE(zone->FindChildNode("ZonesWallAreaS"));
    EXPECT_FALSE(ref->Get_Zones()->Get_ZoneCategoryData()->FindZoneById("z-bureau")->FindChildNode("ZonesWallAreaS"));
}

TEST_F(MeasureGenerationTest, HiddenGenerationNeedsAnOpenProject)
{
    EXPECT_THROW(catalogue->GenerateHiddenMeasures(), eKALException);
}

// The building fixture as the open project.
class TFixtureProject : public IXJProjectContainer {
public:
    TFixtureProject(plat::XmlDocument& Doc, IXMLVocationContainerPtr Root)
        : FDoc(&Doc, [](plat::XmlDocument*) {}), FRoot(std::move(Root))
    {}
    std::shared_ptr<plat::XmlDocument> XMLDoc() const override { return FDoc; }
    bool Active() const override { return true; }
    IXMLVocationContainerPtr XMLRoot() const override { return FRoot; }
    std::string FileName() const override { return ""; }
    std::string TempFileName() const override { return ""; }
    TXJSimEngine SimEngine() const override { return seManual; }
    bool MesuresGenerated() const override { return false; }
    void SetMesuresGenerated(bool) override {}
    IXMLVocationPtr GetVocationFromBuildingKind(TXJBuildingKind Kind) override
    {
        return FRoot->Get_VocationItem()->Get_Item(Kind == bkReference ? 0 : 1);
    }
    bool IsNew() override { return false; }
    bool IsProjectValidated() override { return false; }
    void SaveVocationtoFile(const std::string&) override {}

private:
    std::shared_ptr<plat::XmlDocument> FDoc;
    IXMLVocationContainerPtr FRoot;
};

class TFixtureFactory : public IXJProjectContainerFactory {
public:
    std::unique_ptr<IXJProjectContainer> CreateFromTemplate(int, TXJProjectKind) override
    {
        return std::make_unique<TFixtureProject>(*Doc, Root);
    }
    std::unique_ptr<IXJProjectContainer> CreateFromFile(const std::string&, bool, const std::string&, bool) override
    {
        return nullptr;
    }
    std::unique_ptr<IXJProjectContainer> CreateFromStream(std::string_view, bool, const std::string&, bool) override
    {
        return nullptr;
    }
    plat::XmlDocument* Doc = nullptr;
    IXMLVocationContainerPtr Root;
};

// The fixture document open as the application's project for the test's length (closed however it ends).
class TFixtureAsProject {
public:
    TFixtureAsProject(plat::XmlDocument& Doc, IXMLVocationContainerPtr Root)
    {
        FFactory.Doc = &Doc;
        FFactory.Root = std::move(Root);
        SetProjectContainerFactory(&FFactory);
        KALApplication().CreateProject(0, pkExistingBuilding);
    }
    ~TFixtureAsProject()
    {
        KALApplication().CloseProject();
        SetProjectContainerFactory(nullptr);
    }
    TFixtureAsProject(const TFixtureAsProject&) = delete;
    TFixtureAsProject& operator=(const TFixtureAsProject&) = delete;

private:
    TFixtureFactory FFactory;
};

TEST_F(MeasureGenerationTest, HiddenMeasuresBesideTheExistingOnes)
{
    const TFixtureAsProject project(doc, root);
    Add(881, "Etude", {"Dummy"});
    EXPECT_EQ(catalogue->GenerateMeasures(nullptr, nullptr, false), 1);   // the open project's buildings
    const int made = catalogue->GenerateHiddenMeasures();
    EXPECT_EQ(made, 1);
    const auto all = Created(881);
    ASSERT_EQ(all.size(), 2u);
    EXPECT_FALSE(all[0]->Get_Hide());
    EXPECT_TRUE(all[1]->Get_Hide());
    // Generated already: the automatic measures go and the copy stops the generation.
    ref->Get_Etude()->ChildAs<IXMLElementCoquille>("MesuresGenerated")->Set_ValueBoolean(true);
    EXPECT_EQ(catalogue->GenerateHiddenMeasures(), 0);
    EXPECT_TRUE(Created(881).empty());
}

TEST_F(MeasureGenerationTest, CalculationGeneratorReachesTheTemplateCatalogue)
{
    const TFixtureAsProject project(doc, root);
    Add(891, "Etude", {"Dummy"});
    RegisterMeasureGeneration();
    ASSERT_TRUE(MeasureGenerator());
    EXPECT_EQ(MeasureGenerator()(), 1);
    EXPECT_EQ(Created(891).size(), 1u);
    UnregisterMeasureGeneration();
    EXPECT_FALSE(MeasureGenerator());
}

// ---- Cases by location and fixed catalogue number ------------------------------------------------------------

class GenerationCasesTest : public MeasureGenerationTest {
protected:
    // A catalogue measure with one condition.
    IXMLMesureItemPtr AddWith(int ID, const std::string& Location, const std::string& Compare,
                              const std::string& Field = std::string(), double After = 0, double Before = 0)
    {
        auto item = Add(ID, Location, {});
        auto condition = item->Get_Condition()->Add();
        condition->Set_Compare(Compare);
        condition->Set_Field(Field);
        condition->Set_ElementIDAfter(After);
        condition->Set_ElementIDBefore(Before);
        return item;
    }
    // The objects the measures of that catalogue number were made for, sorted.
    std::vector<std::string> Objects(int ID, std::string (IXMLMesure::*Attribute)())
    {
        std::vector<std::string> ids;
        for (const auto& m : Created(ID)) ids.push_back(((*m).*Attribute)());
        std::sort(ids.begin(), ids.end());
        return ids;
    }
    void SetNumber(const std::shared_ptr<plat::TXMLNode>& X, const std::string& Tag, double Value)
    {
        X->ChildAs<IXMLElementCoquille>(Tag)->Set_ValueDouble(Value);
    }
    // Both buildings' grocery system made a packaged single-zone one (or the fixture's multizone one).
    void GroceryOnPackagedSystem(bool Packaged)
    {
        for (const auto& v : {ref, prop}) {
            SetNumber(v->Get_CVC()->Get_Data()->FindSystemById("s-2"), "SystemType", Packaged ? 1213 : 1218);
            Zone(v, "z-epicerie")->Set_CVC("s-2");   // a new type takes the system off its zones
        }
    }
    IXMLZonePtr Zone(const IXMLVocationPtr& V, const std::string& Id)
    {
        return V->Get_Zones()->Get_ZoneCategoryData()->FindZoneById(Id);
    }
};

TEST_F(GenerationCasesTest, FlagEightInANewConstruction)
{
    ref->Get_Etude()->Get_New()->Set_ValueBoolean(true);
    const int pairs = ZonePairs();
    struct TCase {
        int Flags;
        bool Generated;
    };
    int id = 900;
    for (const TCase& c : {TCase{8, true}, TCase{3, false}, TCase{7, false}, TCase{15, true}, TCase{9, true}}) {
        auto item = Add(++id, "Zones", {"Dummy"}, c.Flags);
        EXPECT_EQ(Generate(), c.Generated ? pairs : 0) << c.Flags;
        EXPECT_EQ(static_cast<int>(Created(id).size()), c.Generated ? pairs : 0) << c.Flags;
        item->Set_MesureType(-1);   // out of the next rounds
    }
}

// Counter and cooler locations create in every zone pair whose conditions hold and count only where the
// reference zone is served as the location asks.
TEST_F(GenerationCasesTest, CounterAndCoolerLocationsCountTheirServedZones)
{
    const int pairs = ZonePairs();
    struct TCase {
        const char* Location;
        bool Packaged;
        int Counted;
    };
    const TCase cases[] = {
        {"ChilledCounters", true, 1},         {"ChilledCounters", false, 0},        {"WalkInCoolers", true, 1},
        {"WalkInCoolers", false, 1},   // the category decides
        {"ChilledCountersLowTemp", true, 1},  {"ChilledCountersLowTemp", false, 0}, {"ChilledCountersMidTemp", true, 1},
        {"ChilledCountersHighTemp", true, 1}, {"WalkInCoolersLowTemp", true, 1},    {"WalkInCoolersLowTemp", false, 0},
        {"WalkInCoolersMidTemp", true, 1},
    };
    int id = 910;
    for (const auto& c : cases) {
        GroceryOnPackagedSystem(c.Packaged);
        auto item = Add(++id, c.Location, {"Dummy"});
        EXPECT_EQ(Generate(), c.Counted) << c.Location << " " << c.Packaged;
        EXPECT_EQ(static_cast<int>(Created(id).size()), pairs) << c.Location << " " << c.Packaged;
        item->Set_MesureType(-1);
    }
    // A reference class without length or area is not counted.
    GroceryOnPackagedSystem(true);
    auto counters = Zone(ref, "z-epicerie")
                        ->Get_ZonesChilledCounters()
                        ->Get_HighTempChilledCounter()
                        ->Get_ChilledCounter()
                        ->Get_Data();
    for (int i = 0; i < counters->Count(); ++i) SetNumber(counters->Get_Item(i), "ChilledCounterLength", 0);
    SetNumber(Zone(ref, "z-epicerie")->Get_ZonesWalkInCoolers()->Get_MidTempWalkInCooler(), "CoolerArea", 0);
    Add(931, "ChilledCountersHighTemp", {"Dummy"});
    Add(932, "WalkInCoolersMidTemp", {"Dummy"});
    EXPECT_EQ(Generate(), 0);
    EXPECT_EQ(static_cast<int>(Created(931).size() + Created(932).size()), 2 * pairs);
}

// The conditions of each location read the objects of that location: the zones' counters or coolers, or one
// of their classes; the measure names the zone.
TEST_F(GenerationCasesTest, CounterAndCoolerConditionsReadTheirOwnObjects)
{
    GroceryOnPackagedSystem(true);
    auto counters = Zone(prop, "z-epicerie")->Get_ZonesChilledCounters();
    auto coolers = Zone(prop, "z-epicerie")->Get_ZonesWalkInCoolers();
    SetNumber(counters->Get_MidTempChilledCounter(), "DefrostingType", 2302);
    SetNumber(coolers->Get_LowTempWalkInCooler(), "DefrostingType", 2302);
    AddWith(941, "ChilledCounters", "ChilledCounterMid");
    AddWith(942, "WalkInCoolers", "WalkInCoolerLow");
    AddWith(943, "ChilledCountersLowTemp", "NotNull", "Comptoir_Efficiency");
    AddWith(944, "WalkInCoolersMidTemp", "NotNull", "Chambre_CoolerArea");
    AddWith(945, "ChilledCounters", "ChilledCounterPresent");
    EXPECT_EQ(Generate(), 5);
    for (int id = 941; id <= 945; ++id)
        EXPECT_EQ(Objects(id, &IXMLMesure::Get_ZoneID), std::vector<std::string>{"z-epicerie"}) << id;
}

// HVAC measures need a system serving zones on both sides; 5154 only needs the proposed one to serve a zone,
// and a condition that reads the missing reference system is false.
TEST_F(GenerationCasesTest, SystemsWithoutReferenceOnlyFor5154)
{
    auto added = prop->Get_CVC()->Get_Data()->Add();
    added->Set_Id("s-neuf");
    Zone(prop, "z-cuisine")->Set_CVC("s-neuf");
    Zone(ref, "z-bureau")->Set_CVC("");   // the reference s-1 serves nothing
    auto idle = prop->Get_CVC()->Get_Data()->Add();
    idle->Set_Id("s-vide");   // serves nothing in the proposed building
    Add(5154, "CVC", {"Dummy"});
    Add(5160, "CVC", {"Dummy"});
    EXPECT_EQ(Generate(), 4);
    EXPECT_EQ(Objects(5154, &IXMLMesure::Get_CVCID), (std::vector<std::string>{"s-1", "s-2", "s-neuf"}));
    EXPECT_EQ(Objects(5160, &IXMLMesure::Get_CVCID), std::vector<std::string>{"s-2"});
}

TEST_F(GenerationCasesTest, System5154WithAReferenceConditionSkipsTheNewSystem)
{
    auto added = prop->Get_CVC()->Get_Data()->Add();
    added->Set_Id("s-neuf");
    Zone(prop, "z-cuisine")->Set_CVC("s-neuf");
    SetNumber(prop->Get_CVC()->Get_Data()->FindSystemById("s-2"), "SystemType", 1213);
    SetNumber(added, "SystemType", 1213);
    Zone(prop, "z-epicerie")->Set_CVC("s-2");   // a new type takes the system off its zones
    Zone(prop, "z-cuisine")->Set_CVC("s-neuf");
    AddWith(5154, "CVC", "Diff", "CVC_SystemType");
    EXPECT_EQ(Generate(), 1);
    EXPECT_EQ(Objects(5154, &IXMLMesure::Get_CVCID), std::vector<std::string>{"s-2"});
}

// Boiler measures need an active reference group except 8121, whose missing reference is the proposed group
// itself; they are visible whatever Hide says.
TEST_F(GenerationCasesTest, BoilersWithoutActiveReferenceOnlyFor8121)
{
    SetNumber(ref->Get_Chaudiere()->Get_Data()->FindGroupById("b-2"), "BoilersNumber", 0);
    AddWith(8121, "Chaudiere", "SameDouble", "Chaudiere_BoilersCapacity");
    AddWith(8130, "Chaudiere", "SameDouble", "Chaudiere_BoilersCapacity");
    EXPECT_EQ(Generate(true), 3);
    EXPECT_EQ(Objects(8121, &IXMLMesure::Get_ChaudiereID), (std::vector<std::string>{"b-1", "b-2"}));
    EXPECT_EQ(Objects(8130, &IXMLMesure::Get_ChaudiereID), std::vector<std::string>{"b-1"});
    for (const auto& m : Created(8121)) EXPECT_FALSE(m->Get_Hide());

    // A proposed group without companion compares with itself: equal capacities for 8121, nothing for others.
    auto b2 = prop->Get_Chaudiere()->Get_Data()->FindGroupById("b-2");
    b2->Set_Id("b-9");
    SetNumber(b2, "BoilersCapacity", 75);
    EXPECT_EQ(Generate(), 3);
    EXPECT_EQ(Objects(8121, &IXMLMesure::Get_ChaudiereID), (std::vector<std::string>{"b-1", "b-1", "b-2", "b-9"}));
    // A proposed group without boilers gets nothing, even 8121.
    SetNumber(b2, "BoilersNumber", 0);
    EXPECT_EQ(Generate(), 2);
    EXPECT_EQ(Created(8121).size(), 5u);
}

TEST_F(GenerationCasesTest, ChillersWithoutActiveReferenceOnlyFor8206And8208)
{
    SetNumber(ref->Get_Refroidisseur()->Get_Data()->FindGroupById("r-1"), "ChillersNumber", 0);
    SetNumber(prop->Get_Refroidisseur()->Get_Data()->FindGroupById("r-2"), "ChillersNumber", 0);   // skipped
    Add(8206, "Refroidisseur", {"Dummy"});
    Add(8208, "Refroidisseur", {"Dummy"});
    Add(8301, "Refroidisseur", {"Dummy"});
    EXPECT_EQ(Generate(true), 2);
    EXPECT_EQ(Objects(8206, &IXMLMesure::Get_RefroidisseurID), std::vector<std::string>{"r-1"});
    EXPECT_EQ(Objects(8208, &IXMLMesure::Get_RefroidisseurID), std::vector<std::string>{"r-1"});
    EXPECT_TRUE(Created(8301).empty());
    EXPECT_FALSE(Created(8208)[0]->Get_Hide());
}

TEST_F(GenerationCasesTest, ChillerWithoutReferenceAnswersFalseToReferenceKinds)
{
    prop->Get_Refroidisseur()->Get_Data()->FindGroupById("r-1")->Set_Id("r-9");
    AddWith(8206, "Refroidisseur", "ChillerIsActive");   // reads the proposed group only
    AddWith(8208, "Refroidisseur", "ChillerChanged");   // needs the reference group
    SetNumber(prop->Get_Refroidisseur()->Get_Data()->FindGroupById("r-2"), "ChillerCapacity", 175);
    EXPECT_EQ(Generate(), 3);
    EXPECT_EQ(Objects(8206, &IXMLMesure::Get_RefroidisseurID), (std::vector<std::string>{"r-2", "r-9"}));
    EXPECT_EQ(Objects(8208, &IXMLMesure::Get_RefroidisseurID), std::vector<std::string>{"r-2"});
}

// The replacement handles each reference group with its companion: only that chiller's 8203 and 8204 go,
// and the 8205 made takes Hide.
TEST_F(GenerationCasesTest, ReplacementPerChillerGroup)
{
    Add(8203, "Refroidisseur", {"Dummy"});
    AddWith(8204, "Refroidisseur", "IsInProp", "Refroidisseur_ChillerCapacity", 200);   // r-1 only
    AddWith(8205, "Refroidisseur", "IsInProp", "Refroidisseur_ChillerCapacity", 999);   // never
    // Made: 8203 twice and 8204 once; r-1 replaced: two deleted, one made.
    EXPECT_EQ(Generate(true), 2);
    EXPECT_EQ(Objects(8203, &IXMLMesure::Get_RefroidisseurID), std::vector<std::string>{"r-2"});
    EXPECT_TRUE(Created(8204).empty());
    ASSERT_EQ(Objects(8205, &IXMLMesure::Get_RefroidisseurID), std::vector<std::string>{"r-1"});
    EXPECT_TRUE(Created(8205)[0]->Get_Hide());
    EXPECT_FALSE(Created(8203)[0]->Get_Hide());
}

TEST_F(GenerationCasesTest, ReplacementByItsOwnConditionsAndWithoutCompanion)
{
    Add(8203, "Refroidisseur", {"Dummy"});
    AddWith(8204, "Refroidisseur", "IsInProp", "Refroidisseur_ChillerCapacity", 999);   // never
    AddWith(8205, "Refroidisseur", "IsInProp", "Refroidisseur_ChillerCapacity", 150);   // r-2
    // The reference r-1 has no companion: neither its measures nor the replacement reach it.
    prop->Get_Refroidisseur()->Get_Data()->FindGroupById("r-1")->Set_Id("r-9");
    EXPECT_EQ(Generate(), 1);   // 8203 for r-2, deleted, one 8205
    EXPECT_TRUE(Created(8203).empty());
    EXPECT_EQ(Objects(8205, &IXMLMesure::Get_RefroidisseurID), std::vector<std::string>{"r-2"});
}

// The hidden generation with the zones and systems in place: the copy's reset values play the reference, the
// reference building itself is left as it was.
TEST_F(GenerationCasesTest, HiddenGenerationComparesWithTheResetCopy)
{
    const TFixtureAsProject project(doc, root);
    auto bureau = Zone(ref, "z-bureau");
    SetNumber(bureau, "ZonesLightingCtrlsType", 1483);
    AddWith(951, "Zones", "Exact", "Zone_ZonesLightingCtrlsType", 1483, 0);
    Add(952, "CVC", {"Dummy"});
    Add(953, "Etude", {"Dummy"});
    EXPECT_EQ(Generate(), 3);   // the proposed z-bureau keeps no control: 951 is not met
    ASSERT_TRUE(Created(951).empty());
    const std::string proposedBefore = prop->XML();

    EXPECT_EQ(catalogue->GenerateHiddenMeasures(), 4);
    ASSERT_EQ(Objects(951, &IXMLMesure::Get_ZoneID), std::vector<std::string>{"z-bureau"});
    EXPECT_TRUE(Created(951)[0]->Get_Hide());
    EXPECT_EQ(Created(952).size(), 4u);
    EXPECT_EQ(Created(953).size(), 2u);
    EXPECT_EQ(bureau->ChildAs<IXMLElementCoquille>("ZonesLightingCtrlsType")->ValueAsInteger(0), 1483);
    EXPECT_EQ(prop->XML(), proposedBefore);
}

// Without an open project the measures go to the reference building given, which must sit in a document.
TEST_F(GenerationCasesTest, DetachedReferenceWithoutProjectRaises)
{
    Add(961, "Etude", {"Dummy"});
    auto copy = plat::IntfCast<IXMLVocation>(ref->CloneNodeAs(plat::XmlClass<TXMLVocation>(), true));
    const plat::TCursor before = inst.UI.GetCursor();
    EXPECT_THROW(catalogue->GenerateMeasures(copy, prop, false), eKALException);
    EXPECT_EQ(inst.UI.GetCursor(), before);
    EXPECT_TRUE(Created(961).empty());
}

// The whole road over the catalogue fixture: every condition kind at its location, every location and the fixed
// numbers, on the building pair with a renovated office, a served grocery, a new system and changed groups.
class FullCatalogueTest : public GenerationCasesTest {
protected:
    void SetUp() override
    {
        GenerationCasesTest::SetUp();
        catalogueDoc.LoadFromBytes(
            plat::ReadFileBytes(std::string(MOR_TEST_FIXTURES) + "/document/generation-catalogue.xml"));
        host.Template = GetVocationRoot(catalogueDoc, plat::XmlClass<TXMLVocationContainer>());
        catalogue = host.Template->Get_Mesures();
    }
    void SetBoolean(const std::shared_ptr<plat::TXMLNode>& X, const std::string& Tag, bool Value)
    {
        X->ChildAs<IXMLElementCoquille>(Tag)->Set_ValueBoolean(Value);
    }
};

TEST_F(FullCatalogueTest, EveryKindAtItsLocation)
{
    // Test data, not the product's library: round factors by regulation and recovery type.
    UseModel({"[== V.SYS ==]", "RECUP_EFF=0|0.5|0.6|0.7|0.8", "[== V.LOAD ==]",
              "LIGHT_REG=0.10|0.20|0.30|0.40|0.50|0.60|0.70|0.80|0.90"});
    // The grocery on a packaged single-zone system in both buildings; the school moves to it in the proposed
    // building, maintenance goes to a system of its own there.
    GroceryOnPackagedSystem(true);
    Zone(prop, "z-ecole")->Set_CVC("s-2");
    auto added = prop->Get_CVC()->Get_Data()->Add();
    added->Set_Id("s-neuf");
    Zone(prop, "z-entretien")->Set_CVC("s-neuf");

    // The office: (cell, reference, proposed).
    struct TCell {
        const char* Tag;
        double Ref, Prop;
    };
    const TCell office[] = {
        {"ZonesLightingDensity", 10, 12},
        {"ZonesNewAir", 7.5, 5},
        {"ZonesWallIsolation", 1520, 1521},
        {"ZonesProcessPower", 2, 7},
        {"ZonesPlugsLoad", 5, 5},
        {"ZonesNbPlace", 10, 20},
        {"ZonesHeatingSetPoint", 20, 21},
        {"ZonesCoolingSetPoint", 24, 26},
        {"ZonesHeight", 3, 4},
        {"ZonesWallHeight", 3, 0},
        {"ZonesArea", 100, 120},
        {"ZonesBasementWallIsolation", 1570, 1576},
        {"ZonesAddedReflectorOnT8", 0, 1},
        {"ZonesFinalT8Repartition", 0, 0.5},
        {"ZonesAddedLowFactBallastOnT8", 0, 1},
        {"ZonesCVCTerminalHeatingEfficiency", 0.8, 0.95},
        {"ZonesWallAreaN", 0, 30},
        {"ZonesLightingCtrlsType", 1481, 1482},
        {"ZonesCookingElectricPower", 1163, 1164},
    };
    auto refOffice = Zone(ref, "z-bureau");
    auto propOffice = Zone(prop, "z-bureau");
    for (const auto& c : office) {
        SetNumber(refOffice, c.Tag, c.Ref);
        SetNumber(propOffice, c.Tag, c.Prop);
    }
    SetBoolean(propOffice, "ZonesNewAirIsPerOccupant", true);
    SetBoolean(refOffice, "ZonesNewAirIsPerSurface", true);
    SetBoolean(refOffice, "ZonesCVCTerminalHeatingEnabled", true);
    SetBoolean(propOffice, "ZonesCVCTerminalHeatingEnabled", true);
    SetBoolean(propOffice, "ZonesCVCTerminalPerimRadiant", true);
    SetNumber(ref->Get_Etude(), "DistributionNetwork", 18);

    // The grocery: a low-temperature defrost, a high-temperature efficiency, a low cooler air flow, desiccant
    // dehumidification and no CO2 control in the proposed building.
    auto grocery = Zone(prop, "z-epicerie");
    SetNumber(grocery->Get_ZonesChilledCounters()->Get_LowTempChilledCounter(), "DefrostingType", 2302);
    SetNumber(grocery->Get_ZonesChilledCounters()->Get_HighTempChilledCounter(), "Efficiency", 12);
    SetNumber(grocery->Get_ZonesWalkInCoolers()->Get_LowTempWalkInCooler(), "CoolerAirFlow", 3);
    SetNumber(grocery->Get_ZonesChilledCounters(), "ChilledCountersDehumidification", 3201);
    grocery->GetZoneCategory()->Set_Options("CHILLED_COUNTER=1|WALK_IN_COOLER=1|NO_CO2=1");

    // Groups: a larger second chiller, an idle reference second boiler, a ground-source heat pump and the
    // geothermal heat-pump type in the proposed building.
    SetNumber(prop->Get_Refroidisseur()->Get_Data()->FindGroupById("r-2"), "ChillerCapacity", 175);
    SetNumber(ref->Get_Chaudiere()->Get_Data()->FindGroupById("b-2"), "BoilersNumber", 0);
    SetNumber(prop->Get_Chaudiere()->Get_Data()->FindGroupById("b-1"), "BoilersType", 3803);
    SetNumber(prop->Get_Etude(), "HeatPumpsType", 1631);

    const std::vector<std::string> others = {"z-cuisine", "z-ecole", "z-entretien", "z-epicerie", "z-piscine"};
    const std::vector<std::string> all = {"z-bureau", "z-cuisine", "z-ecole", "z-entretien", "z-epicerie", "z-piscine"};
    const std::vector<std::string> office1 = {"z-bureau"}, grocery1 = {"z-epicerie"}, none;
    struct TExpected {
        int ID;
        std::vector<std::string> Objects;
    };
    const TExpected zones[] = {
        {7000, office1},
        {7001, office1},
        {7002, office1},
        {7003, all},
        {7004, office1},
        {7005, others},
        {7006, office1},
        {7007, office1},
        {7008, office1},
        {7009, office1},
        {7010, others},
        {7011, office1},
        {7015, office1},
        {7016, others},
        {7017, others},
        {7018, office1},
        {7019, office1},
        {7020, office1},
        {7021, office1},
        {7024, {"z-ecole"}},
        {7025, office1},
        {7026, office1},
        {7032, {"z-piscine"}},
        {7033, {"z-cuisine", "z-piscine"}},
        {7035, office1},
        {7036, office1},
        {7044, {"z-piscine"}},
        {7045, {"z-bureau", "z-cuisine", "z-ecole", "z-entretien", "z-epicerie"}},
        {7048, all},
        {7051, office1},
        {7052, all},
        // Counters and coolers, their classes.
        {7027, grocery1},
        {7028, none},
        {7047, grocery1},
        {7029, grocery1},
        {7030, none},
        {7031, grocery1},
        {7043, grocery1},
        {7060, grocery1},
        {7062, grocery1},
        {7063, grocery1},
        {7064, grocery1},
        {7061, grocery1},
    };
    const TExpected systems[] = {{5154, {"s-neuf"}},     {7038, {"s-1", "s-2"}}, {7039, {"s-1"}},
                                 {7040, {"s-1", "s-2"}}, {7041, {"s-1"}},        {7042, {"s-1", "s-2"}}};
    // 8203 and 8204 of r-2 give way to 8205.
    const TExpected chillers[] = {{8203, {"r-1"}}, {8204, none}, {8205, {"r-2"}}, {8206, {"r-1", "r-2"}}, {8208, none}};
    const TExpected boilers[] = {{8121, {"b-2"}}, {7050, {"b-1"}}};

    // The building objects as they stand; the measures' own rules may write to the proposed chillers only.
    auto snapshot = [&] {
        std::vector<std::string> parts;
        for (const char* tag : {"Etude", "Zones", "CVC", "Chaudiere", "Refroidisseur"})
            parts.push_back(ref->FindChildNode(tag)->XML());
        for (const char* tag : {"Etude", "Zones", "CVC", "Chaudiere"}) parts.push_back(prop->FindChildNode(tag)->XML());
        return parts;
    };
    const auto before = snapshot();

    // Zones 67, counters and coolers 10, systems 9, studies 4, chillers 5 made less 2 deleted plus 1, boilers 2.
    EXPECT_EQ(Generate(), 96);
    EXPECT_EQ(snapshot(), before);
    for (const auto& e : zones) EXPECT_EQ(Objects(e.ID, &IXMLMesure::Get_ZoneID), e.Objects) << e.ID;
    for (const auto& e : systems) EXPECT_EQ(Objects(e.ID, &IXMLMesure::Get_CVCID), e.Objects) << e.ID;
    for (const auto& e : chillers) EXPECT_EQ(Objects(e.ID, &IXMLMesure::Get_RefroidisseurID), e.Objects) << e.ID;
    for (const auto& e : boilers) EXPECT_EQ(Objects(e.ID, &IXMLMesure::Get_ChaudiereID), e.Objects) << e.ID;
    for (int id : {7022, 7034, 7037, 7046}) EXPECT_EQ(Created(id).size(), 1u) << id;
    EXPECT_TRUE(Created(7100).empty());
}

}   // namespace
