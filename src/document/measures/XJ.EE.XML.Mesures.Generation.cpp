/*
 * Generates a catalogue's automatic measures for a reference and a proposed building.
 * GenerateCatalogueMeasures resolves the two buildings, from its arguments or from the open
 * project. It returns 0 when the reference study marks measures as generated, and otherwise builds
 * a show-in mask from whether the project is new. TGeneration::Run then walks the catalogue items
 * and sends each one, by its field location, to a generator. Each generator pairs an object with
 * its companion in the other building, tests the item's conditions on the pair and adds the
 * measure to the reference building's measure categories. Once the loop ends, a replacement step
 * swaps 8203/8204 chiller measures for 8205. GenerateCatalogueHiddenMeasures runs the same
 * generation with a copy of the project's reference building, its control options reset, as
 * Reference and the real building as Proposed.
 */
#include "XJ.EE.XML.Mesures.Generation.h"

#include <type_traits>

#include "IXJProjectContainer.h"
#include "Plat.Text.h"
#include "TXJKALApplication.h"
#include "TXMLVocation.h"
#include "XJ.EE.KAL.Calculation.h"
#include "XJ.EE.KAL.Types.h"
#include "XJ.EE.XML.Basics.interfaces.h"
#include "XJ.EE.XML.Building.Defaults.h"
#include "XJ.EE.XML.Conditions.h"
#include "XJ.EE.XML.Mesures.h"
#include "XJ.EE.XML.RootServices.h"
#include "XJ.EE.kallib.h"

using NodePtr = std::shared_ptr<plat::TXMLNode>;

namespace {

// Measure IDs that the generators compare against Get_ID: the chiller replacement step and the
// without-reference exceptions of the chiller, boiler and CVC paths.
constexpr int ReplacedChiller1 = 8203, ReplacedChiller2 = 8204, ReplacingChiller = 8205;
constexpr int ChillerWithoutReference1 = 8206, ChillerWithoutReference2 = 8208;
constexpr int BoilerWithoutReference = 8121;
constexpr int CVCWithoutReference = 5154;

// Null whenever no application exists, so callers fall back on the buildings they were handed.
IXJProjectContainer* OpenProject() { return KALApplicationExists() ? KALApplication().Project() : nullptr; }

// Reads a value cell without adding anything to it.
template <class T>
T CellValue(const NodePtr& X, TXmlTag Name)
{
    // bool and int pick their own readers; any other T is read as a double.
    if constexpr (std::is_same_v<T, bool>)
        return ReadCellBoolean(X, Name);
    else if constexpr (std::is_same_v<T, int>)
        return ReadCellInteger(X, Name);
    else
        return ReadCellNumber(X, Name);
}

// False when the zone, its category or the Options flag is missing; only a category whose Options
// carry the flag answers true.
bool CategoryHas(const IXMLZonePtr& Zone, const char* Option)
{
    auto category = Zone ? Zone->GetZoneCategory() : nullptr;
    return category && GetFlagBool(category->Get_Options(), Option);
}

// One generation: the two buildings, the Hide flag and where the measures go.
class TGeneration {
public:
    // The catalogue is held by reference and must outlive the generation; Target is where every
    // created measure goes.
    TGeneration(IXMLMesuresContainer& Catalogue, IXMLVocationPtr Reference, IXMLVocationPtr Proposed, bool Hide,
                IXMLMesureCategoryDataContainerPtr Target)
        : FCatalogue(Catalogue), FReference(std::move(Reference)), FProposed(std::move(Proposed)), FHide(Hide),
          FTarget(std::move(Target))
    {}

    // An item is taken only when every bit of Mask is set in its ShowInFlags: with Mask 3, flags 7
    // pass and flags 2 fail. Items with ID <= 0 or a nonzero MesureType are skipped. The result is
    // a net count, since the replacement step subtracts the measures it deletes.
    int Run(int Mask)
    {
        int result = 0;
        auto list = FCatalogue.Get_Mesure();
        const int count = list->Count();
        for (int i = 0; i < count; ++i) {
            // Progress is reported for every item, skipped ones included, as index i out of count.
            if (const auto& progress = FCatalogue.Get_OnProgressionEvent()) progress(&FCatalogue, i, count);
            auto item = list->Get_Item(i);
            if (item->Get_ID() <= 0 || item->Get_MesureType() != 0 || (item->Get_ShowInFlags() & Mask) != Mask)
                continue;
            // "Zones" must match exactly, ignoring case. Any location starting with
            // ChilledCounters or WalkInCoolers also goes to the zone path, which tells the exact
            // names apart. A location matching no branch adds nothing.
            const std::string location = item->Get_FieldLocation();
            if (plat::SameText(location, "Zones") || plat::StartsText("ChilledCounters", location) ||
                plat::StartsText("WalkInCoolers", location))
                result += GenerateZoneMeasures(item, location);
            else if (plat::SameText(location, "CVC"))
                result += GenerateCVCMeasures(item);
            else if (plat::SameText(location, "Etude"))
                result += GenerateStudyMeasure(item);
            else if (plat::SameText(location, "Refroidisseur"))
                result += GenerateChillerMeasures(item);
            else if (plat::SameText(location, "Chaudiere"))
                result += GenerateBoilerMeasures(item);
        }
        // Runs once after every item, so it sees the 8203 and 8204 measures that the loop created.
        return result + ReplaceChillerMeasures();
    }

private:
    IXMLMesuresContainer& FCatalogue;   // not owned
    IXMLVocationPtr FReference, FProposed;
    bool FHide;
    IXMLMesureCategoryDataContainerPtr FTarget;

    // Always counts one, whatever GenerateMesure does; the measure's key goes under Attribute.
    int Create(const IXMLMesureItemPtr& Item, const NodePtr& Object, const char* Attribute, const std::string& Id,
               bool Hidden)
    {
        FTarget->GenerateMesure(Item, Object, std::string(), Attribute, Id, Hidden);
        return 1;
    }
    // Conditions are tested on Ref and Prop, but the measure is attached to Object, which can be a
    // different node, for example the proposed zone rather than its counter group.
    int TryCreate(const IXMLMesureItemPtr& Item, const NodePtr& Ref, const NodePtr& Prop, const NodePtr& Object,
                  const char* Attribute, const std::string& Id, bool Hidden)
    {
        return FCatalogue.EvaluateConditions(Ref, Prop, Item) ? Create(Item, Object, Attribute, Id, Hidden) : 0;
    }

    // Walks the reference zones from index 1 in both loops, so item 0 of each list is never
    // visited. Zones without a companion in the proposed building get nothing.
    int GenerateZoneMeasures(const IXMLMesureItemPtr& Item, const std::string& Location)
    {
        int count = 0;
        if (!FReference->FindChildNode("Zones")) return 0;
        auto categories = FReference->Get_Zones()->Get_ZoneCategoryData();
        for (int c = 1; c < categories->Count(); ++c) {
            auto zones = categories->Get_Item(c)->Get_Data();
            for (int z = 1; z < zones->Count(); ++z) {
                auto zone = zones->Get_Item(z);
                auto companion = FindCompanionZone(zone, FProposed);
                if (companion) count += ZonePair(Item, Location, zone, companion);
            }
        }
        return count;
    }

    int ZonePair(const IXMLMesureItemPtr& Item, const std::string& Location, const IXMLZonePtr& Z,
                 const IXMLZonePtr& ZC)
    {
        // The generator runs for every zone pair, but its count is kept only when Z is the first
        // counter zone of a packaged system.
        if (Location == "ChilledCounters") {
            const int r = GenerateChilledCountersMeasure(Item, Z, ZC);
            return Z->IsFirstCounterZoneOfPackagedSystem() ? r : 0;
        }
        if (Location == "WalkInCoolers") {
            const int r = GenerateWalkInCoolersMeasure(Item, Z, ZC);
            return CategoryHas(Z, "WALK_IN_COOLER") ? r : 0;
        }
        // Each exact class location selects a temperature-class tag under the zone's
        // chilled-counters group; the first matching entry returns.
        static constexpr std::pair<const char*, TXmlTag> CounterClasses[] = {
            {"ChilledCountersLowTemp", tags::zonesChilledCounters::LowTempChilledCounter},
            {"ChilledCountersMidTemp", tags::zonesChilledCounters::MidTempChilledCounter},
            {"ChilledCountersHighTemp", tags::zonesChilledCounters::HighTempChilledCounter}};
        for (const auto& [location, tag] : CounterClasses) {
            if (Location != location) continue;
            auto refClass = ClassOf(Z, tags::zone::ZonesChilledCounters, tag);
            const int r = GenerateChilledCounterClassMeasure(
                Item, refClass, ClassOf(ZC, tags::zone::ZonesChilledCounters, tag), Z->Get_Id());
            auto counterClass = std::dynamic_pointer_cast<IXMLChilledCounterType>(refClass);
            // The count is kept only for the first counter zone of a packaged system whose
            // reference class exists as a chilled-counter type with a total length above 0. A
            // missing class gives null here and so a count of 0.
            return Z->IsFirstCounterZoneOfPackagedSystem() && counterClass && counterClass->GetTotalLength() > 0 ? r
                                                                                                                 : 0;
        }
        static constexpr std::pair<const char*, TXmlTag> CoolerClasses[] = {
            {"WalkInCoolersLowTemp", tags::zonesWalkInCoolers::LowTempWalkInCooler},
            {"WalkInCoolersMidTemp", tags::zonesWalkInCoolers::MidTempWalkInCooler}};
        for (const auto& [location, tag] : CoolerClasses) {
            if (Location != location) continue;
            auto refClass = ClassOf(Z, tags::zone::ZonesWalkInCoolers, tag);
            const int r = GenerateWalkInCoolerClassMeasure(
                Item, refClass, ClassOf(ZC, tags::zone::ZonesWalkInCoolers, tag), Z->Get_Id());
            // A missing reference class reads CoolerArea as 0, so the count is 0 then as well.
            return Z->IsWalkInCoolerZoneOfPackagedSystem() &&
                    CellValue<double>(refClass, tags::walkInCoolerType::CoolerArea) > 0
                ? r
                : 0;
        }
        // "Zones", and any prefixed location that matched no class above, tests the zone pair
        // itself. The measure goes on the proposed zone, keyed by the reference zone's Id.
        return TryCreate(Item, Z, ZC, ZC, "ZoneID", Z->Get_Id(), FHide);
    }

    // The zones' counters or coolers as the pair; the measure goes to the proposed zone.
    int GenerateChilledCountersMeasure(const IXMLMesureItemPtr& Item, const IXMLZonePtr& Z, const IXMLZonePtr& ZC)
    {
        // A zone lacking the group yields null for its side of the pair; per the condition header,
        // kinds that need that object answer false.
        return TryCreate(Item, Z->FindChildNode(tags::zone::ZonesChilledCounters),
                         ZC->FindChildNode(tags::zone::ZonesChilledCounters), ZC, "ZoneID", Z->Get_Id(), FHide);
    }
    int GenerateWalkInCoolersMeasure(const IXMLMesureItemPtr& Item, const IXMLZonePtr& Z, const IXMLZonePtr& ZC)
    {
        return TryCreate(Item, Z->FindChildNode(tags::zone::ZonesWalkInCoolers),
                         ZC->FindChildNode(tags::zone::ZonesWalkInCoolers), ZC, "ZoneID", Z->Get_Id(), FHide);
    }
    // One temperature class as the pair; the measure goes to the proposed class. A class the zone lacks is
    // not created, so the zone's Id comes with it.
    int GenerateChilledCounterClassMeasure(const IXMLMesureItemPtr& Item, const NodePtr& RC, const NodePtr& PC,
                                           const std::string& ZoneId)
    {
        return TryCreate(Item, RC, PC, PC, "ZoneID", ZoneId, FHide);
    }
    int GenerateWalkInCoolerClassMeasure(const IXMLMesureItemPtr& Item, const NodePtr& RC, const NodePtr& PC,
                                         const std::string& ZoneId)
    {
        return TryCreate(Item, RC, PC, PC, "ZoneID", ZoneId, FHide);
    }

    // A class element of a zone's counters or coolers, not created.
    static NodePtr ClassOf(const IXMLZonePtr& Zone, TXmlTag Group, TXmlTag Tag)
    {
        // Looked up with FindChildNode only, so neither the group nor the class is added to the
        // zone.
        auto group = Zone->FindChildNode(Group);
        return group ? group->FindChildNode(Tag) : nullptr;
    }

    // Walks the proposed systems and looks each one up in the reference building, the reverse of
    // the zone path.
    int GenerateCVCMeasures(const IXMLMesureItemPtr& Item)
    {
        int count = 0;
        if (!FProposed->FindChildNode("CVC")) return 0;
        auto systems = FProposed->Get_CVC()->Get_Data();
        for (int i = 1; i < systems->Count(); ++i) {
            auto system = systems->Get_Item(i);
            auto reference = FindCompanionCVC(system, FReference);
            // A proposed system not used by another zone is always skipped.
            if (!system->IsUsedByOtherZone(nullptr)) continue;
            // The reference system must exist and be in use, except for item 5154, which may pass
            // a null or unused reference as Ref.
            if (!(reference && reference->IsUsedByOtherZone(nullptr)) && Item->Get_ID() != CVCWithoutReference)
                continue;
            count += TryCreate(Item, reference, system, system, "CVCID", system->Get_Id(), FHide);
        }
        return count;
    }

    int GenerateStudyMeasure(const IXMLMesureItemPtr& Item)
    {
        auto propStudy = FProposed->FindChildNode("Etude");
        // At most one study measure, with an empty attribute and Id; either study may be null.
        return TryCreate(Item, FReference->FindChildNode("Etude"), propStudy, propStudy, "", std::string(), FHide);
    }

    int GenerateChillerMeasures(const IXMLMesureItemPtr& Item)
    {
        const int id = Item->Get_ID();
        // 8205 is never generated by the item loop; only ReplaceChillerMeasures creates it.
        if (id == ReplacingChiller || !FProposed->FindChildNode("Refroidisseur")) return 0;
        int count = 0;
        auto groups = FProposed->Get_Refroidisseur()->Get_Data();
        for (int i = 1; i < groups->Count(); ++i) {
            auto group = groups->Get_Item(i);
            auto reference = FindCompanionRefroidisseur(group, FReference);
            // A missing ChillersNumber cell reads 0, so such groups are skipped.
            if (CellValue<int>(group, tags::refroidisseur::ChillersNumber) <= 0) continue;
            // For example, a proposed group with 2 chillers and no companion is taken only for
            // items 8206 and 8208; with a companion holding 1 chiller, it is taken for any item.
            const bool taken = (reference && CellValue<int>(reference, tags::refroidisseur::ChillersNumber) > 0) ||
                id == ChillerWithoutReference1 || id == ChillerWithoutReference2;
            // Chiller measures are created visible whatever FHide says.
            if (taken) count += TryCreate(Item, reference, group, group, "RefroidisseurID", group->Get_Id(), false);
        }
        return count;
    }

    int GenerateBoilerMeasures(const IXMLMesureItemPtr& Item)
    {
        if (!FProposed->FindChildNode("Chaudiere")) return 0;
        int count = 0;
        auto groups = FProposed->Get_Chaudiere()->Get_Data();
        for (int i = 1; i < groups->Count(); ++i) {
            auto group = groups->Get_Item(i);
            NodePtr reference = FindCompanionChaudiere(group, FReference);
            // A proposed group needs at least one boiler; a missing cell reads 0.
            if (CellValue<int>(group, tags::chaudiere::BoilersNumber) < 1) continue;
            const bool active = reference && CellValue<int>(reference, tags::chaudiere::BoilersNumber) > 0;
            // Without an active reference, only item 8121 goes on.
            if (!active && Item->Get_ID() != BoilerWithoutReference) continue;
            // When there is no companion, the proposed group is passed as Ref too, so conditions
            // on Ref read the proposed group's cells.
            if (!reference) reference = group;
            count += TryCreate(Item, reference, group, group, "ChaudiereID", group->Get_Id(), false);
        }
        return count;
    }

    // 8203 and 8204 together on a chiller pair give way to one 8205.
    int ReplaceChillerMeasures()
    {
        // All three items must exist in the catalogue and the reference building must have
        // chillers; otherwise nothing changes.
        auto m3 = FCatalogue.FindMesureItem(ReplacedChiller1);
        auto m4 = FCatalogue.FindMesureItem(ReplacedChiller2);
        auto m5 = FCatalogue.FindMesureItem(ReplacingChiller);
        if (!m3 || !m4 || !m5 || !FReference->FindChildNode("Refroidisseur")) return 0;
        int result = 0;
        auto groups = FReference->Get_Refroidisseur()->Get_Data();
        for (int i = 1; i < groups->Count(); ++i) {
            auto group = groups->Get_Item(i);
            auto companion = FindCompanionRefroidisseur(group, FProposed);
            if (!companion) continue;
            // A pair passing both 8203 and 8204, or 8205 alone, loses every 8203/8204 measure on
            // the proposed group and gains one 8205. For example, two deletions and one creation
            // add -1 to the result. Create does not test 8205 again.
            if ((FCatalogue.EvaluateConditions(group, companion, m3) &&
                 FCatalogue.EvaluateConditions(group, companion, m4)) ||
                FCatalogue.EvaluateConditions(group, companion, m5)) {
                result -= DeleteChillerMeasures(companion->Get_Id());
                result += Create(m5, companion, "RefroidisseurID", companion->Get_Id(), FHide);
            }
        }
        return result;
    }

    int DeleteChillerMeasures(const std::string& Id)
    {
        int count = 0;
        // Both loops run backwards down to index 1, so a deletion never shifts the items still to
        // visit.
        for (int c = FTarget->Count() - 1; c >= 1; --c) {
            auto measures = FTarget->Get_Item(c)->Get_Data();
            for (int m = measures->Count() - 1; m >= 1; --m) {
                auto measure = measures->Get_Item(m);
                // The ID is read from the measure's own ID cell without creating it.
                const int id = CellValue<int>(measure, tags::mesure::ID);
                if ((id == ReplacedChiller1 || id == ReplacedChiller2) && measure->Get_RefroidisseurID() == Id) {
                    measure->Delete(false);
                    ++count;
                }
            }
        }
        return count;
    }
};

// The project's measures: the open project's reference building; without an open project (a building pair
// handled on its own), the reference building given.
IXMLMesureCategoryDataContainerPtr TargetMeasures(const IXMLVocationPtr& Reference)
{
    IXJProjectContainer* project = OpenProject();
    // With a project open, its reference building is used even when Reference was given.
    IXMLVocationPtr building = project ? project->GetVocationFromBuildingKind(bkReference) : Reference;
    // The building must be attached to a parent node; otherwise generation stops with an
    // exception.
    if (!building || !building->ParentNode())
        throw eKALException("Génération des mesures : aucun bâtiment de référence dans le document.");
    return building->Get_Mesures()->Get_MesureCategoryData();
}

// The wait cursor for the generation's length, given back even when an exception ends it.
class TWaitCursor {
public:
    // The cursor is set only when an application exists, and the destructor restores only what was
    // set; with copying deleted, the restore happens exactly once.
    TWaitCursor()
    {
        if (KALApplicationExists()) {
            KALApplication().SetCursor(curWait);
            FPushed = true;
        }
    }
    ~TWaitCursor()
    {
        if (FPushed) KALApplication().RestoreCursor();
    }
    TWaitCursor(const TWaitCursor&) = delete;
    TWaitCursor& operator=(const TWaitCursor&) = delete;

private:
    bool FPushed = false;
};

// The building's control options brought back to their reference settings.
void ResetRegulations(const IXMLVocationPtr& Vocation)
{
    // The study's options are reset first, then each zone from index 1, then each CVC system from
    // index 1; absent groups are skipped.
    Vocation->Get_Etude()->ResetRegulationOptions();
    if (Vocation->FindChildNode("Zones")) {
        auto categories = Vocation->Get_Zones()->Get_ZoneCategoryData();
        for (int c = 1; c < categories->Count(); ++c) {
            auto zones = categories->Get_Item(c)->Get_Data();
            for (int z = 1; z < zones->Count(); ++z) ResetToReferenceValues(zones->Get_Item(z));
        }
    }
    if (Vocation->FindChildNode("CVC")) {
        auto systems = Vocation->Get_CVC()->Get_Data();
        for (int i = 1; i < systems->Count(); ++i) ResetRegulation(systems->Get_Item(i));
    }
}

}   // namespace

// If either building is missing, both are replaced by the open project's buildings. An exception
// is thrown when no project is open or it lacks either building.
int GenerateCatalogueMeasures(IXMLMesuresContainer& Catalogue, IXMLVocationPtr Reference, IXMLVocationPtr Proposed,
                              bool Hide)
{
    IXJProjectContainer* project = OpenProject();
    if (!Reference || !Proposed) {
        if (!project) throw eKALException("Aucun projet ouvert.");
        Reference = project->GetVocationFromBuildingKind(bkReference);
        Proposed = project->GetVocationFromBuildingKind(bkProposed);
        if (!Reference || !Proposed) throw eKALException("Aucun projet ouvert.");
    }
    // Measures already generated: returns 0 and changes nothing. A missing study or cell reads
    // false.
    if (CellValue<bool>(Reference->FindChildNode("Etude"), tags::etude::MesuresGenerated)) return 0;
    // Without an open project the reference study tells, read without adding its cell.
    const bool isNew =
        project ? project->IsNew() : CellValue<bool>(Reference->FindChildNode("Etude"), tags::etude::New);
    // New projects take items carrying flag bit 8; others need bits 1 and 2 together.
    const int mask = isNew ? 8 : 3;
    // Set before TargetMeasures, so the cursor is restored when that call throws.
    TWaitCursor cursor;
    TGeneration generation(Catalogue, Reference, Proposed, Hide, TargetMeasures(Reference));
    return generation.Run(mask);
}

int GenerateCatalogueHiddenMeasures(IXMLMesuresContainer& Catalogue)
{
    IXJProjectContainer* project = OpenProject();
    IXMLVocationPtr building = project ? project->GetVocationFromBuildingKind(bkReference) : nullptr;
    if (!building) throw eKALException("Aucun projet ouvert.");
    auto measures = building->Get_Mesures()->Get_MesureCategoryData();
    // Existing automatic measures are deleted before regenerating, but only when the study says
    // they were generated.
    if (CellValue<bool>(building->FindChildNode("Etude"), tags::etude::MesuresGenerated))
        measures->DeleteAutomaticMesures(false);
    // The copy is cloned as a TXMLVocation and then has its control options reset; it becomes
    // Reference while the real building is Proposed.
    auto copy = plat::IntfCast<IXMLVocation>(building->CloneNodeAs(plat::XmlClass<TXMLVocation>(), true));
    ResetRegulations(copy);
    IXJRootContainerHost* host = GetRootContainerHost();
    IXMLVocationContainerPtr templ = host ? host->TemplateRoot() : nullptr;
    // The template root's catalogue is used when there is one; otherwise the catalogue given.
    IXMLMesuresContainer& catalogue = templ ? *templ->Get_Mesures() : Catalogue;
    // Every measure from this path is created hidden except chiller and boiler measures, which
    // ignore Hide.
    return GenerateCatalogueMeasures(catalogue, copy, building, true);
}

void RegisterMeasureGeneration()
{
    // The installed generator returns 0 when there is no template root or it has no Mesures child;
    // otherwise it passes null buildings and Hide false to the template catalogue.
    SetMeasureGenerator([] {
        IXJRootContainerHost* host = GetRootContainerHost();
        IXMLVocationContainerPtr templ = host ? host->TemplateRoot() : nullptr;
        if (!templ || !templ->HasChild("Mesures")) return 0;
        return templ->Get_Mesures()->GenerateMeasures(nullptr, nullptr, false);
    });
}

// Clears the generator installed by RegisterMeasureGeneration.
void UnregisterMeasureGeneration() { SetMeasureGenerator(nullptr); }
