// Generation of the automatic measures over the building pair of the building fixture, without an open
// project: the measures go to the reference building given.
#include <gtest/gtest.h>

#include "BuildingServicesTestSupport.h"
#include "Plat.Exceptions.h"
#include "Plat.UIServices.h"
#include "IXJProjectContainer.h"
#include "TXJKALApplication.h"
#include "XJ.EE.KAL.Calculation.h"
#include "XJ.EE.XML.Mesures.Generation.h"
#include "XJ.EE.KAL.Types.h"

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
    ref->Get_Refroidisseur()->Get_Data()->Get_Item(1)->ChildAs<IXMLElementCoquille>("ChillersNumber")->Set_ValueDouble(0);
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
    EXPECT_NE(made[0]->Get_DisplayName()->Get_Value(), made[1]->Get_DisplayName()->Get_Value());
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
    TFixtureProject(plat::XmlDocument& Doc, IXMLVocationContainerPtr Root) : FDoc(&Doc, [](plat::XmlDocument*) {}), FRoot(std::move(Root)) {}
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

TEST_F(MeasureGenerationTest, HiddenMeasuresBesideTheExistingOnes)
{
    TFixtureFactory factory;
    factory.Doc = &doc;
    factory.Root = root;
    SetProjectContainerFactory(&factory);
    KALApplication().CreateProject(0, pkExistingBuilding);
    // The zones' and systems' reset reads choice lists the fixture lacks: a study measure needs neither.
    ref->RemoveChildNamed("Zones");
    ref->RemoveChildNamed("CVC");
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
    KALApplication().CloseProject();
    SetProjectContainerFactory(nullptr);
}

TEST_F(MeasureGenerationTest, CalculationGeneratorReachesTheTemplateCatalogue)
{
    TFixtureFactory factory;
    factory.Doc = &doc;
    factory.Root = root;
    SetProjectContainerFactory(&factory);
    KALApplication().CreateProject(0, pkExistingBuilding);
    Add(891, "Etude", {"Dummy"});
    RegisterMeasureGeneration();
    ASSERT_TRUE(MeasureGenerator());
    EXPECT_EQ(MeasureGenerator()(), 1);
    EXPECT_EQ(Created(891).size(), 1u);
    UnregisterMeasureGeneration();
    EXPECT_FALSE(MeasureGenerator());
    KALApplication().CloseProject();
    SetProjectContainerFactory(nullptr);
}

} // namespace
