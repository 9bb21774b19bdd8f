/*
 * Keeps the 2.8 reclassification table, which maps an old vocation to a reference vocation, and
 * applies it to a user document. TMappingList selects the row for the given vocation, shows the
 * matching notice (which may let the user pick the target), and turns each category pair into full
 * numbers of the form vocation × 1000 + k. RemapVocations checks that the target vocation and
 * every target category exist in the template, then imports a copy of that vocation stripped of
 * zones. ReplaceVocation then moves each user variant's carried parts, title and mapped category
 * zones into a fresh clone, which takes the old variant's place.
 */
#include "TMappingList.h"

#include "Plat.Exceptions.h"
#include "Plat.Format.h"
#include "TFrmMergeDlg.h"
#include "TXMLZoneCategoryContainer.h"
#include "XJ.EE.XML.VersionTexts.h"

namespace {

// One row of the table: category numbers are the k of vocation x 1000 + k.
enum TMappingNotice { mnVocationChange, mnChoice, mnZoneCategoryMerge };
// Maps category K of the old vocation to category M of the new one. ResetReadOnly clears the
// ReadOnly flag on the target category's zones once they are copied.
struct TRowPair {
    int K = 0;
    int M = 0;
    bool ResetReadOnly = false;
};
// OtherVoc is read only for mnChoice rows, where it is the second candidate passed to the choice.
struct TMappingRow {
    int FromVoc = 0;
    int ToVoc = 0;
    int OtherVoc = 0;   // the second candidate of a choice
    TMappingNotice Notice = mnVocationChange;
    std::vector<TRowPair> Pairs;
};

// Pairs each category with itself from 1 to Last, e.g. SameCategories(3) gives {1,1}, {2,2},
// {3,3}. A Last below 1 gives no pairs.
std::vector<TRowPair> SameCategories(int Last)
{
    std::vector<TRowPair> pairs;
    for (int k = 1; k <= Last; ++k) pairs.push_back({k, k, false});
    return pairs;
}

// Pairs is taken by value so it can be extended and returned without changing the caller's vector.
std::vector<TRowPair> Joined(std::vector<TRowPair> Pairs, const std::vector<TRowPair>& More)
{
    Pairs.insert(Pairs.end(), More.begin(), More.end());
    return Pairs;
}

// The changes of the classification in version 2.8. Old vocations 0, 2, 5, 18 to 21 and above 23 stay put.
const std::vector<TMappingRow>& MappingRows()
{
    // Built once, on the first call. Rows are matched on FromVoc, and the constructor uses the
    // first match. Example: row 6's pair {5, 7} becomes 6005 → 27007.
    static const std::vector<TMappingRow> rows = {
        {1, 1, 0, mnZoneCategoryMerge, {{1, 1}, {2, 2}, {3, 3}, {4, 1}, {5, 1}}},
        {3, 24, 25, mnChoice, SameCategories(9)},
        {4, 24, 25, mnChoice, SameCategories(11)},
        {6, 27, 0, mnVocationChange, {{1, 1, true}, {2, 3}, {3, 4}, {4, 5}, {5, 7}, {6, 8}, {7, 9}}},
        {7, 27, 0, mnVocationChange, {{1, 2, true}, {2, 3}, {3, 4}, {4, 5}, {5, 6}, {6, 7}, {7, 8}, {8, 9}}},
        {8, 28, 0, mnVocationChange, {{1, 4, true}, {2, 9}, {3, 6}, {4, 7}, {5, 8}}},
        {9, 28, 0, mnVocationChange, {{1, 1, true}, {2, 6}, {3, 7}, {4, 11}, {5, 8}}},
        {10, 28, 0, mnVocationChange, {{1, 2, true}, {2, 6}, {3, 7}, {4, 8}}},
        {11, 28, 0, mnVocationChange, {{1, 3, true}, {2, 6}, {3, 10}, {4, 7}, {5, 8}}},
        {12, 28, 0, mnVocationChange, {{1, 5, true}, {2, 6}, {3, 12}, {4, 7}, {5, 8}}},
        {13, 26, 0, mnVocationChange, {{1, 1, true}, {2, 6}, {3, 7}, {4, 8}}},
        {14, 26, 0, mnVocationChange, {{1, 2, true}, {2, 6}, {3, 7}, {4, 8}}},
        {15, 26, 0, mnVocationChange, {{1, 3, true}, {2, 6}, {3, 7}, {4, 8}}},
        {16, 26, 0, mnVocationChange, {{1, 4, true}, {2, 6}, {3, 7}, {4, 8}}},
        {17, 26, 0, mnVocationChange, {{1, 5, true}, {2, 6}, {3, 7}, {4, 8}}},
        {22, 24, 25, mnChoice, SameCategories(19)},
        {23, 23, 0, mnZoneCategoryMerge, Joined(SameCategories(14), {{15, 13}, {16, 14}})},
    };
    return rows;
}

// The zones section and its category list are read without null checks, so callers must pass a
// vocation that has them.
IXMLZoneCategoryDataContainerPtr CategoriesOf(IXMLVocation& Vocation)
{
    return Vocation.Get_Zones()->Get_ZoneCategoryData();
}

void StripVocationZones(IXMLVocation& Vocation)
{
    auto categories = CategoriesOf(Vocation);
    // Position 0 is kept, both among the categories and among each category's zones. Zones are
    // deleted from the end so that indices not yet visited stay valid; a category with 4 zones
    // loses positions 3, 2 and 1.
    for (int c = 1; c < categories->Count(); ++c) {
        auto zones = categories->Get_Item(c)->Get_Data();
        for (int z = zones->Count() - 1; z >= 1; --z) zones->Delete(z);
    }
}

// The parts of a building that go with the project into its new vocation, in the order they are replaced.
const char* const CarriedParts[] = {"Etude",   "CVC",      "Chaudiere",   "Refroidisseur",
                                    "Mesures", "Warnings", "MonthlyUsage"};

}   // namespace

TMappingList::TMappingList(const std::string& Version, int From)
{
    // Kept as the table was always built: the test asks for the step version itself.
    if (CompareDocumentVersion(Version, "2.8", true) != 0) return;
    for (const TMappingRow& row : MappingRows()) {
        // Only the first row for From is used, because the loop returns after building its
        // mapping.
        if (row.FromVoc != From) continue;
        TVocMapping mapping;
        mapping.FromVoc = row.FromVoc;
        mapping.ToVoc = row.ToVoc;
        switch (row.Notice) {
        case mnVocationChange: FrmMergeDlg().ShowVocationChange(row.FromVoc, row.ToVoc); break;
        // mapping.ToVoc is passed as Chosen, so the user's pick becomes the target before the
        // category numbers are computed below.
        case mnChoice: FrmMergeDlg().ChooseVocation(mapping.ToVoc, row.FromVoc, row.ToVoc, row.OtherVoc); break;
        case mnZoneCategoryMerge: FrmMergeDlg().ShowZoneCategoryMerge(row.FromVoc); break;
        }
        for (const TRowPair& p : row.Pairs)
            mapping.ZoneMapping.push_back({row.FromVoc * 1000 + p.K, mapping.ToVoc * 1000 + p.M, p.ResetReadOnly});
        FList.push_back(std::move(mapping));
        return;
    }
}

void StripTemplateZones(IXMLVocationContainer& Root)
{
    auto vocations = Root.Get_VocationItem();
    // Strips every vocation, including the one at position 0.
    for (int v = 0; v < vocations->Count(); ++v) StripVocationZones(*vocations->Get_Item(v));
}

void CopyZonesToCategory(const IXMLZoneContainerPtr& OldCategory, const IXMLZoneContainerPtr& NewCategory,
                         const TZonePair& Pair)
{
    auto from = OldCategory->Get_Data();
    // ImportZone exists only on the concrete TXMLDataContainer, so any other implementation of the
    // zone list stops here with a cast error.
    auto to = std::dynamic_pointer_cast<TXMLDataContainer>(NewCategory->Get_Data());
    if (!to) throw plat::EIntfCastError("Interface non prise en charge");
    // Several old categories may feed one new category: what is there already stays.
    for (int z = 1; z < from->Count(); ++z) to->ImportZone(from->Get_Item(z), false, false);
    if (!Pair.ResetReadOnly) return;
    // Clears ReadOnly on every zone of the target from position 1, including zones that were there
    // before this import.
    for (int z = 1; z < to->Count(); ++z) to->Get_Item(z)->Set_ReadOnly(0);
}

void ReplaceVocation(const IXMLVocationPtr& OldVocation, const IXMLVocationPtr& NewVocation,
                     const TZoneMergeMapping& Pairs)
{
    // The study's vocation text is set on the old variant first, so the study copied below already
    // carries the new name.
    OldVocation->Get_Etude()->Get_Vocation()->Set_Value(NewVocation->Get_DisplayName());
    for (const char* name : CarriedParts) {
        // Parts are processed in CarriedParts order. A part the user lacks leaves the template's
        // part in place; one the template lacks is appended at the end.
        auto part = OldVocation->FindChildNode(name);
        if (!part) continue;   // the template's own part stays
        // A deep clone is inserted, so the old variant keeps its own node until it is swapped out
        // below.
        auto copy = part->CloneNode(true);
        if (auto place = NewVocation->FindChildNode(name))
            NewVocation->ReplaceChild(copy, *place);
        else
            NewVocation->AppendNode(copy);
    }
    NewVocation->Set_ProjectTitle(OldVocation->Get_ProjectTitle());
    auto oldCategories = CategoriesOf(*OldVocation);
    auto newCategories = CategoriesOf(*NewVocation);
    // A pair whose category is missing on either side is skipped. RemapVocations has already
    // required the target categories to exist.
    for (const TZonePair& pair : Pairs) {
        auto from = oldCategories->FindCategoryByIndex(pair.FromZone);
        auto to = newCategories->FindCategoryByIndex(pair.ToZone);
        if (from && to) CopyZonesToCategory(from, to, pair);
    }
    // The new variant takes the old one's place in the parent. If the old variant has no parent,
    // the new one is not inserted anywhere.
    if (auto parent = OldVocation->ParentNode()) parent->ReplaceChild(NewVocation, *OldVocation);
}

void RemapVocations(IXMLVocationContainer& UserRoot, IXMLVocationContainer& TemplateRoot)
{
    auto vocations = UserRoot.Get_VocationItem();
    auto first = vocations->Get_Item(0);
    // A document with no vocations is left unchanged.
    if (!first) return;
    // A document already at 2.8 or later (bounded by the template's version) is left unchanged.
    if (CompareDocumentVersionWith(UserRoot.Get_Version(), "2.8", TemplateRoot.Get_Version()) >= 0) return;
    const int from = first->Get_Index();
    // Built for the step "2.8" itself so the constructor's version test always passes; any notice
    // or choice dialog is shown at this point.
    TMappingList list("2.8", from);
    // The list holds at most one mapping, because the constructor stops at the first matching row.
    for (const TVocMapping& mapping : list.List()) {
        // The row is checked before anything moves: a half-moved document cannot be opened.
        auto target = TemplateRoot.Get_VocationItem()->FindByIndex(mapping.ToVoc);
        if (!target)
            throw plat::EInvalidOperation(plat::Format(
                "La vocation de référence %d, qui remplace la vocation %d de ce projet, est absente du gabarit.",
                {mapping.ToVoc, mapping.FromVoc}));
        // Only the vocation asked for is copied out of the template, into the user's document.
        auto fresh = plat::IntfCast<IXMLVocation>(target->ImportNode(UserRoot.OwnerDocument(), true));
        // Stripped so that the variants end up holding only the user's zones, copied in by
        // ReplaceVocation.
        StripVocationZones(*fresh);
        auto categories = CategoriesOf(*fresh);
        for (const TZonePair& pair : mapping.ZoneMapping)
            if (!categories->FindCategoryByIndex(pair.ToZone))
                throw plat::EInvalidOperation(
                    plat::Format("La catégorie de zones %d est absente de la vocation de référence %d du gabarit.",
                                 {pair.ToZone, mapping.ToVoc}));
        // The reference and the proposed building alike.
        for (int v = 0; v < vocations->Count(); ++v)
            ReplaceVocation(vocations->Get_Item(v), plat::IntfCast<IXMLVocation>(fresh->CloneNode(true)),
                            mapping.ZoneMapping);
    }
}
