// The measure catalogue: entries, sheets and additional information, visibility flags, vocations, ancestry
// and the look-ups; the conditions' kinds as text.
#include <gtest/gtest.h>

#include "KALApplicationTestSupport.h"
#include "MeasuresTestSupport.h"
#include "Plat.Exceptions.h"
#include "Plat.Files.h"
#include "TXJKALApplication.h"
#include "TXJProject.h"
#include "TXMLCondition.h"

namespace {

class CatalogueTest : public TMeasuresTest {};

// Entry 111 sets most fields in the fixture catalogue. Entry 120 leaves them out, so its getters
// show the defaults: type 0, effect 0, no category name, not custom, no flags and an empty nature.
TEST_F(CatalogueTest, EntriesReadTheirFieldsWithTheirDefaults)
{
    auto wall = catalogue->FindMesureItem(111);
    ASSERT_NE(wall, nullptr);
    EXPECT_EQ(wall->Get_DisplayName(), "Isolation des murs");
    EXPECT_EQ(wall->Get_CategoryName(), "Murs");
    EXPECT_EQ(wall->Get_FieldLocation(), "Zone");
    EXPECT_DOUBLE_EQ(wall->Get_Effect(), 2.5);
    EXPECT_EQ(wall->Get_MesureType(), 0);
    EXPECT_TRUE(wall->Get_AddCategoryName());
    EXPECT_EQ(wall->Get_Ancestor(), 110);
    EXPECT_EQ(wall->Get_SavingsCaption(), "Économies");
    EXPECT_EQ(wall->Get_Condition()->Count(), 1);

    auto loop = catalogue->FindMesureItem(120);
    EXPECT_EQ(loop->Get_MesureType(), 0);
    EXPECT_DOUBLE_EQ(loop->Get_Effect(), 0);
    EXPECT_FALSE(loop->Get_AddCategoryName());
    EXPECT_FALSE(loop->Get_CustomMeasure());
    EXPECT_EQ(loop->Get_ShowInFlags(), 0);
    EXPECT_EQ(loop->Get_Nature(), "");

    // A freshly added entry reads -1 for both its ID and its ancestor, so -1 rather than 0 marks a
    // number that was never set.
    auto fresh = catalogue->Get_Mesure()->Add();
    EXPECT_EQ(fresh->Get_ID(), -1);
    EXPECT_EQ(fresh->Get_Ancestor(), -1);
    EXPECT_EQ(fresh->Get_ActiveCount(), 0);
}

TEST_F(CatalogueTest, FieldSheetsAndAdditionalInformation)
{
    auto wall = catalogue->FindMesureItem(111);
    auto spec = wall->Get_Spec();
    EXPECT_EQ(spec->Get_Subject(), "Isoler les murs de [ZONE]");
    auto thickness = spec->Get_Field()->FindField(1);
    ASSERT_NE(thickness, nullptr);
    // A field that has no type reads as "Edit", while field 2 keeps the "Combo" written for it.
    EXPECT_EQ(thickness->Get_Type(), "Edit");   // empty "Type"
    EXPECT_FALSE(thickness->Get_ReadOnly());
    auto material = spec->Get_Field()->FindField(2);
    EXPECT_EQ(material->Get_Type(), "Combo");
    EXPECT_TRUE(material->Get_ReadOnly());
    EXPECT_FALSE(material->Get_LabelOnly());
    EXPECT_EQ(material->Get_ContentType(), 3);
    // Look-ups are made per sheet. Field 7 exists only on the savings sheet, so the specification
    // sheet returns null for it.
    EXPECT_EQ(spec->Get_Field()->FindField(7), nullptr);
    EXPECT_EQ(wall->Get_Econo()->Get_Field()->FindField(7)->Get_Caption(), "Durée");

    // An added field has no index yet and reads -1. Its flags can be written and read back at
    // once.
    auto added = spec->Get_Field()->Add();
    EXPECT_EQ(added->Get_Index(), -1);
    added->Set_ReadOnly(true);
    EXPECT_TRUE(added->Get_ReadOnly());

    auto infos = wall->Get_AdditionalInformations();
    ASSERT_EQ(infos->Count(), 2);
    auto surface = infos->FindAdditionalInformation("AI1");
    ASSERT_NE(surface, nullptr);
    EXPECT_EQ(surface->Get_Input(), 2);
    EXPECT_TRUE(surface->Get_Mandatory());
    EXPECT_TRUE(surface->Get_ShowEqCosts());   // true when empty
    EXPECT_TRUE(surface->Get_ShowInsCosts());
    EXPECT_FALSE(infos->FindAdditionalInformation("AI2")->Get_ShowEqCosts());
    // Identifiers are compared by exact text, so "ai1" does not find "AI1".
    EXPECT_EQ(infos->FindAdditionalInformation("ai1"), nullptr);   // exact comparison
}

// Each kind and engine pair owns one bit, 1, 2, 4 or 8. Clearing the same pair brings the flags
// back to 0, so no pair touches another's bit.
TEST_F(CatalogueTest, VisibilityFlagsReadAndWriteByTheirTables)
{
    auto entry = catalogue->Get_Mesure()->Add();
    struct Case {
        std::uint8_t kind, engine;
        int written;
    };
    // Bits written by each pair: EE4 in a new construction writes bit 8 though it reads bit 4.
    for (Case c :
         {Case{pkExistingBuilding, seKAL, 1}, Case{pkExistingBuilding, seEE4, 2}, Case{pkNewConstruction, seKAL, 4},
          Case{pkNewConstruction, seEE4, 8}, Case{pkNewConstruction, seIIE, 8}}) {
        entry->Set_ShowInFlags(0);
        entry->SetShownIn(c.kind, c.engine, true);
        EXPECT_EQ(entry->Get_ShowInFlags(), c.written) << int(c.kind) << "/" << int(c.engine);
        entry->SetShownIn(c.kind, c.engine, false);
        EXPECT_EQ(entry->Get_ShowInFlags(), 0);
    }
    // Writing 0 removes the attribute rather than storing "0", and an absent attribute reads as 0.
    entry->Set_ShowInFlags(5);
    EXPECT_TRUE(entry->HasAttribute("ShowInFlags"));
    entry->Set_ShowInFlags(0);
    EXPECT_FALSE(entry->HasAttribute("ShowInFlags"));
    EXPECT_EQ(entry->Get_ShowInFlags(), 0);
}

TEST_F(CatalogueTest, IsShownInNeedsAnOpenProject)
{
    // Without an open project no entry is shown, whatever its flags.
    EXPECT_FALSE(catalogue->FindMesureItem(111)->IsShownIn(pkExistingBuilding, seKAL));
    // Even an entry marked for EE4 is hidden without an open project, because visibility also
    // depends on the project's vocation.
    auto ee4 = catalogue->Get_Mesure()->Add();
    ee4->Set_ShowInEE4(true);
    EXPECT_FALSE(ee4->IsShownIn(pkNewConstruction, seEE4));
}

TEST_F(CatalogueTest, VocationsAreParsedOnBindingAndOnWriting)
{
    // Entry 111 accepts 888 and 886 but not 887.
    EXPECT_TRUE(catalogue->FindMesureItem(100)->IsForVocation(5));   // empty: every vocation
    auto wall = catalogue->FindMesureItem(111);
    EXPECT_TRUE(wall->IsForVocation(888));
    EXPECT_TRUE(wall->IsForVocation(886));
    EXPECT_FALSE(wall->IsForVocation(887));
    auto light = catalogue->FindMesureItem(200);   // "12 x": 12 and 0
    EXPECT_TRUE(light->IsForVocation(12));
    EXPECT_TRUE(light->IsForVocation(0));
    EXPECT_FALSE(light->IsForVocation(888));

    // Writing the vocations parses them again at once. After "7", 888 is refused, and the empty
    // text restores "every vocation".
    wall->Set_Vocations("7");
    EXPECT_TRUE(wall->IsForVocation(7));
    EXPECT_FALSE(wall->IsForVocation(888));
    wall->Set_Vocations("");
    EXPECT_TRUE(wall->IsForVocation(888));
}

TEST_F(CatalogueTest, KindsAndAutomaticMeasures)
{
    // Group 100 is never available. Entry 111 also needs an open project, while 212 is offered
    // without one.
    EXPECT_TRUE(catalogue->FindMesureItem(100)->IsGroup());
    EXPECT_FALSE(catalogue->FindMesureItem(100)->IsAvailable());
    EXPECT_TRUE(catalogue->FindMesureItem(212)->IsAvailable());   // always offered
    EXPECT_FALSE(catalogue->FindMesureItem(111)->IsAvailable());   // no open project
    // Type 0 makes an entry automatic. When an ID appears twice, its first entry decides. An
    // unknown number gives false instead of raising.
    EXPECT_TRUE(catalogue->IsAutomaticMeasure(111));
    EXPECT_FALSE(catalogue->IsAutomaticMeasure(212));
    EXPECT_TRUE(catalogue->IsAutomaticMeasure(230));   // the first of the two has type 0
    EXPECT_FALSE(catalogue->IsAutomaticMeasure(999));
}

TEST_F(CatalogueTest, AncestryAndCategoryPath)
{
    EXPECT_EQ(catalogue->FindMesureItem(111)->GetAncestorItem()->Get_ID(), 110);
    EXPECT_EQ(catalogue->FindMesureItem(100)->GetAncestorItem(), nullptr);
    // The path joins names outermost first with "-". For example, 111 gives "Enveloppe-Murs"
    // through its ancestor 110, and 110 alone gives "Enveloppe". Entry 100, which has no ancestor,
    // and the unknown 999 both give the empty text.
    EXPECT_EQ(catalogue->GetCategoryPath(111), "Enveloppe-Murs");
    EXPECT_EQ(catalogue->GetCategoryPath(110), "Enveloppe");
    EXPECT_EQ(catalogue->GetCategoryPath(100), "");
    EXPECT_EQ(catalogue->GetCategoryPath(999), "");
    // A loop ends where it comes back.
    EXPECT_EQ(catalogue->GetCategoryPath(120), "Boucle deux");
    EXPECT_EQ(catalogue->GetCategoryPath(121), "Boucle un");

    // An entry without "Ancestor" takes the one of the template's entry of the same number.
    plat::XmlDocument other;
    // The loaded entry 111 has no ancestor of its own (-1). The ancestor number 110 comes from the
    // template's 111, but the entry is looked up in this document's own catalogue, which is why
    // the result reads "Autres murs".
    other.LoadFromBytes("<Root><Mesures><Mesure><ID>111</ID></Mesure><Mesure><ID>110</ID><DisplayName>Autres "
                        "murs</DisplayName></Mesure></Mesures></Root>");
    auto otherRoot = GetVocationRoot(other, plat::XmlClass<TXMLVocationContainer>());
    auto copy = otherRoot->Get_Mesures()->FindMesureItem(111);
    EXPECT_EQ(copy->Get_Ancestor(), -1);
    EXPECT_EQ(copy->GetAncestorItem()->Get_DisplayName(), "Autres murs");
}

TEST_F(CatalogueTest, LookUps)
{
    // Zero and negative numbers find nothing. For the duplicated 230, the single look-up returns
    // the first entry.
    EXPECT_EQ(catalogue->FindMesureItem(0), nullptr);
    EXPECT_EQ(catalogue->FindMesureItem(-5), nullptr);
    EXPECT_EQ(catalogue->FindMesureItem(230)->Get_DisplayName(), "Première 230");

    // This look-up returns the last entry matching both the ID and the field. An empty field, ID
    // 0, or a field that the entry's conditions do not name all give null.
    EXPECT_EQ(catalogue->FindItemByIDAndField(230, "CVC_SYSTEMTYPE")->Get_DisplayName(), "Seconde 230");   // the last
    EXPECT_EQ(catalogue->FindItemByIDAndField(230, ""), nullptr);
    EXPECT_EQ(catalogue->FindItemByIDAndField(0, "X"), nullptr);
    EXPECT_EQ(catalogue->FindItemByIDAndField(111, "Zone_ZonesWindowType"), nullptr);

    // The list is given entry 100 in advance. The look-up empties the list first, leaving only its
    // own matches.
    TMesureItemList list;
    list.Add(catalogue->FindMesureItem(100));
    // 4.5 rounds to 4 (halves to even); the scan stops at the first match.
    EXPECT_EQ(catalogue->FindItemsByConditionValue("ZONE_ZONESWINDOWTYPE", 4, &list), 1);
    EXPECT_EQ(list.Items(0)->Get_ID(), 210);
    EXPECT_EQ(catalogue->FindItemsByConditionValue("Zone_ZonesWindowType", 5, &list), 0);
    EXPECT_EQ(list.Count(), 0);
    EXPECT_EQ(catalogue->FindItemsByConditionValue("Zone_ZonesWindowType", 4, nullptr), 0);

    // Several, the always-offered entry left out.
    EXPECT_EQ(catalogue->FindItemsByConditionField("Zone_ZonesWindowType", &list), 2);
    // Matches come back in catalogue order.
    EXPECT_EQ(list.Items(0)->Get_ID(), 210);
    EXPECT_EQ(list.Items(1)->Get_ID(), 211);
}

TEST_F(CatalogueTest, ProgressionEventLivesOnTheObject)
{
    int calls = 0;
    // The handler is held only in memory: once it is set and called, the saved template still
    // contains no "Progression" element.
    catalogue->Set_OnProgressionEvent([&](plat::TXMLNode*, int, int) { ++calls; });
    ASSERT_TRUE(catalogue->Get_OnProgressionEvent());
    catalogue->Get_OnProgressionEvent()(nullptr, 1, 2);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(templateDoc.SaveToBytes().find("Progression"), std::string::npos);
}

class ConditionTest : public TMeasuresTest {};

// Kind names are matched whatever their case. They must be exact: no "mc" prefix and no plural.
// The empty text gives an empty result.
TEST_F(ConditionTest, KindsParseWhateverTheCase)
{
    struct Case {
        const char* text;
        TMeasureCompare kind;
    };
    for (Case c :
         {Case{"value", mcValue}, Case{"VALUE", mcValue}, Case{"3Lamps", mc3lamps}, Case{"3lamps", mc3lamps},
          Case{"dummy", mcDummy}, Case{"DiffCVCAPeripheral", mcDiffCVCAPeripheral}, Case{"notnull", mcNotNull}})
        EXPECT_EQ(ParseCompare(c.text), c.kind) << c.text;
    EXPECT_FALSE(ParseCompare(""));
    EXPECT_FALSE(ParseCompare("mcValue"));
    EXPECT_FALSE(ParseCompare("Values"));
    // Every kind from 0 through mcDummy goes through its name and back to itself.
    for (int k = 0; k <= mcDummy; ++k)
        EXPECT_EQ(ParseCompare(MeasureCompareName(static_cast<TMeasureCompare>(k))), static_cast<TMeasureCompare>(k));
}

TEST_F(ConditionTest, AnUnknownKindBindsAndRaisesWhereItIsUsed)
{
    // Binding keeps any text. Only converting it to a kind raises, with a message that names the
    // text.
    auto bad = catalogue->FindMesureItem(220)->Get_Condition()->Get_Item(0);   // reading it raises nothing
    EXPECT_EQ(bad->Get_Compare(), "NoSuchKind");
    try {
        bad->Get_IntegerCompare();
        FAIL() << "no exception";
    } catch (const plat::Exception& e) {
        EXPECT_EQ(e.Message(), "Measures: Condition not found : NoSuchKind");
    }
    // A bad text written is refused and changes nothing; a good one is parsed.
    auto good = catalogue->FindMesureItem(211)->Get_Condition()->Get_Item(0);
    EXPECT_EQ(good->Get_IntegerCompare(), mcValue);
    // The refused text leaves the stored "VALUE" with its case as it was loaded.
    EXPECT_THROW(good->Set_Compare("Nothing"), plat::Exception);
    EXPECT_EQ(good->Get_Compare(), "VALUE");
    EXPECT_EQ(good->Get_IntegerCompare(), mcValue);
    good->Set_Compare("bit");
    EXPECT_EQ(good->Get_IntegerCompare(), mcBit);
    // A condition that cannot be parsed becomes usable again once a valid kind is written to it.
    bad->Set_Compare("Dummy");
    EXPECT_EQ(bad->Get_IntegerCompare(), mcDummy);

    // A new empty condition can be added.
    auto fresh = catalogue->FindMesureItem(111)->Get_Condition()->Add();
    EXPECT_EQ(fresh->Get_Compare(), "");
    EXPECT_EQ(catalogue->FindMesureItem(111)->Get_Condition()->Count(), 2);
}

TEST_F(ConditionTest, FieldNameAndParameters)
{
    auto c = catalogue->FindMesureItem(111)->Get_Condition()->Get_Item(0);
    EXPECT_EQ(c->Get_FieldName(), "ZonesWallIsolation");
    c->Set_Field("ZonesLighting");
    EXPECT_EQ(c->Get_FieldName(), "ZonesLighting");
    // The field name drops everything up to the first underscore, so "A_B_C" gives "B_C", and a
    // name without an underscore stays whole.
    c->Set_Field("A_B_C");
    EXPECT_EQ(c->Get_FieldName(), "B_C");
    // The result is capped at 260 characters. For example, "X_" followed by 300 characters gives
    // 260.
    c->Set_Field("X_" + std::string(300, 'n'));
    EXPECT_EQ(c->Get_FieldName().size(), 260u);

    // An unset element ID reads 0. Values keep their fraction and are written as element text.
    EXPECT_DOUBLE_EQ(c->Get_ElementIDBefore(), 0);
    c->Set_ElementIDAfter(1521.5);
    c->Set_ElementIDBefore(1520);
    c->Set_TextParam("POOL");
    EXPECT_DOUBLE_EQ(c->Get_ElementIDAfter(), 1521.5);
    EXPECT_DOUBLE_EQ(c->Get_ElementIDBefore(), 1520);
    EXPECT_EQ(c->Get_TextParam(), "POOL");
    EXPECT_NE(c->XML().find("<ElementIDAfter>1521.5</ElementIDAfter>"), std::string::npos);
}

// Visibility and availability read the open project: the installed template's family project (vocation 888).
class CatalogueWithProjectTest : public TKALProjectTestBase {
protected:
    CatalogueWithProjectTest() : TKALProjectTestBase("catproj") {}
    void SetUp() override
    {
        TKALProjectTestBase::SetUp();
        // Loading the catalogue is skipped when the base setup has already failed fatally.
        if (HasFatalFailure()) return;
        // This catalogue is bound only to Mesures and is not the host's template. Entry 1 uses bit
        // 1 with vocation 888, entry 2 uses all four bits with vocation 12, entry 3 uses only
        // "ShowInEE4", and entry 4 uses bit 8.
        Catalogue.LoadFromBytes("<Root><Mesures><Mesure ShowInFlags=\"1\"><ID>1</ID><Vocations>888</Vocations></Mesure>"
                                "<Mesure ShowInFlags=\"15\"><ID>2</ID><Vocations>12</Vocations></Mesure>"
                                "<Mesure><ID>3</ID><ShowInEE4>1</ShowInEE4></Mesure>"
                                "<Mesure ShowInFlags=\"8\"><ID>4</ID></Mesure></Mesures></Root>");
        Mesures = GetVocationRoot(Catalogue, plat::XmlClass<TXMLVocationContainer>())->Get_Mesures();
    }
    plat::XmlDocument Catalogue;
    IXMLMesuresContainerPtr Mesures;
};

TEST_F(CatalogueWithProjectTest, ShownForTheOpenProjectsVocation)
{
    ASSERT_TRUE(KALApplication().CreateProject(888, pkExistingBuilding));
    ASSERT_EQ(KALApplication().Project()->XMLRoot()->Get_VocationItem()->Get_Item(0)->Get_Index(), 888);
    EXPECT_TRUE(Mesures->FindMesureItem(1)->IsShownIn(pkExistingBuilding, seKAL));
    EXPECT_FALSE(Mesures->FindMesureItem(1)->IsShownIn(pkExistingBuilding, seEE4));   // bit 2 not set
    // All of entry 2's bits are set, but its vocation 12 is not the project's 888.
    EXPECT_FALSE(Mesures->FindMesureItem(2)->IsShownIn(pkExistingBuilding, seKAL));   // another vocation
    // EE4 in a new construction reads bit 4 or "ShowInEE4", though writing sets bit 8.
    EXPECT_TRUE(Mesures->FindMesureItem(3)->IsShownIn(pkNewConstruction, seEE4));
    // Bit 8 alone is ignored by EE4 in a new construction, but IIE reads it.
    EXPECT_FALSE(Mesures->FindMesureItem(4)->IsShownIn(pkNewConstruction, seEE4));
    EXPECT_TRUE(Mesures->FindMesureItem(4)->IsShownIn(pkNewConstruction, seIIE));
}

TEST_F(CatalogueWithProjectTest, AvailabilityFollowsTheReferenceBuilding)
{
    ASSERT_TRUE(KALApplication().CreateProject(888, pkExistingBuilding));
    auto reference = KALApplication().Project()->XMLRoot()->Get_VocationItem()->Get_Item(0);
    auto entry = Mesures->FindMesureItem(1);
    // The project must not be new for the building to decide availability.
    ASSERT_FALSE(KALApplication().Project()->IsNew());
    // With no reference building the entry is available, and it is not available once the building
    // is back. An entry of type 1 is available either way.
    reference->Set_NoBuilding(true);
    EXPECT_TRUE(entry->IsAvailable());
    reference->Set_NoBuilding(false);
    EXPECT_FALSE(entry->IsAvailable());
    auto always = Mesures->Get_Mesure()->Add();
    always->Set_MesureType(1);
    EXPECT_TRUE(always->IsAvailable());
}

}   // namespace
