/*
 * Decides which required documents of a project are shown by walking a tree of document templates
 * against facts read from the project's reference building. Each template stores its conditions as
 * child values: flags as "1"/"0" and numbers through DoubleToPointStr, read back with
 * ChildNumberOf. Evaluate hides every document in the target list and reads the facts once. Then,
 * for each template, it finds or adds the document with that ID, copies its text and narrows its
 * visibility through a chain of conditions, with extra rules for a few IDs. ID 5000 builds one
 * document per listed measure from the catalogue's templates, and nested templates recurse into
 * the document's own sub-documents.
 */
#include "XJ.EE.XML.RequiredDocumentTemplates.h"

#include <algorithm>
#include <vector>

#include "IXJProjectContainer.h"
#include "TXJKALApplication.h"
#include "XJ.EE.KAL.Types.h"
#include "XJ.EE.VarConvert.h"
#include "XJ.EE.XML.Building.Defaults.h"
#include "XJ.EE.XML.Building.TagImpl.h"
#include "XJ.EE.XML.Mesures.h"
#include "XJ.EE.XML.Prevalidation.h"
#include "XJ.EE.XML.Project.h"
#include "XJ.EE.kallib.h"

using plat::IntfCast;
using plat::XmlClass;

namespace {

// Any non-zero number reads as true, not only the "1" that SetFlag writes.
bool FlagOf(const plat::TXMLNode& Node, const char* Name) { return ChildNumberOf(Node, Name) != 0; }
void SetFlag(plat::TXMLNode& Node, const char* Name, bool Value) { Node.SetChildValue(Name, Value ? "1" : "0"); }
// Writes through DoubleToPointStr, and the matching getter reads the value back through
// ChildNumberOf.
void SetNumber(plat::TXMLNode& Node, const char* Name, double Value)
{
    Node.SetChildValue(Name, DoubleToPointStr(Value));
}

}   // namespace

// Maps a nested "RequiredDocumentTemplates" element to TXMLRequiredDocumentTemplates, the class
// that Get_RequiredDocumentTemplates and Evaluate's recursion cast it to; this is what lets
// templates nest.
void TXMLRequiredDocumentTemplate::RegisterChildClasses(plat::TXMLRegistrations& r) const
{
    r.Add("RequiredDocumentTemplates", XmlClass<TXMLRequiredDocumentTemplates>());
}

// Kept as text because Evaluate parses it as a list of integers with ListAdmits; an empty value
// admits every service level.
std::string TXMLRequiredDocumentTemplate::Get_NiveauService() { return TextOf(*this, "NiveauService"); }
void TXMLRequiredDocumentTemplate::Set_NiveauService(const std::string& Value)
{
    SetChildValue("NiveauService", Value);
}
// Evaluate starts a document's visibility from InNew for a new building and from InExisting
// otherwise.
bool TXMLRequiredDocumentTemplate::Get_InNew() { return FlagOf(*this, "InNew"); }
void TXMLRequiredDocumentTemplate::Set_InNew(bool Value) { SetFlag(*this, "InNew", Value); }
bool TXMLRequiredDocumentTemplate::Get_InExisting() { return FlagOf(*this, "InExisting"); }
void TXMLRequiredDocumentTemplate::Set_InExisting(bool Value) { SetFlag(*this, "InExisting", Value); }
// Evaluate uses InWorkCompleted when the study's WorkIsComplete is 2, and InWorkNotCompleted for
// any other value, including the default 0.
bool TXMLRequiredDocumentTemplate::Get_InWorkNotCompleted() { return FlagOf(*this, "InWorkNotCompleted"); }
void TXMLRequiredDocumentTemplate::Set_InWorkNotCompleted(bool Value) { SetFlag(*this, "InWorkNotCompleted", Value); }
bool TXMLRequiredDocumentTemplate::Get_InWorkCompleted() { return FlagOf(*this, "InWorkCompleted"); }
void TXMLRequiredDocumentTemplate::Set_InWorkCompleted(bool Value) { SetFlag(*this, "InWorkCompleted", Value); }
// A minimum of 0 or less sets no condition in Evaluate.
double TXMLRequiredDocumentTemplate::Get_MinArea() { return ChildNumberOf(*this, "MinArea"); }
void TXMLRequiredDocumentTemplate::Set_MinArea(double Value) { SetNumber(*this, "MinArea", Value); }
double TXMLRequiredDocumentTemplate::Get_MinAnnualElectricSavings()
{
    return ChildNumberOf(*this, "MinAnnualElectricSavings");
}
void TXMLRequiredDocumentTemplate::Set_MinAnnualElectricSavings(double Value)
{
    SetNumber(*this, "MinAnnualElectricSavings", Value);
}
double TXMLRequiredDocumentTemplate::Get_MinFinancialAid() { return ChildNumberOf(*this, "MinFinancialAid"); }
void TXMLRequiredDocumentTemplate::Set_MinFinancialAid(double Value) { SetNumber(*this, "MinFinancialAid", Value); }
// When set, Evaluate shows the document only if FromTulvo is set on the reference building.
bool TXMLRequiredDocumentTemplate::Get_TulvoOnly() { return FlagOf(*this, "TulvoOnly"); }
void TXMLRequiredDocumentTemplate::Set_TulvoOnly(bool Value) { SetFlag(*this, "TulvoOnly", Value); }
IXMLRequiredDocumentTemplatesPtr TXMLRequiredDocumentTemplate::Get_RequiredDocumentTemplates()
{
    return ChildAs<IXMLRequiredDocumentTemplates>("RequiredDocumentTemplates");
}
// ---- Evaluation -------------------------------------------------------------------------------------------

namespace {

// What the templates' conditions read from the project: the reference building, without adding anything.
struct TProjectFacts {
    bool IsNew = false;
    // The raw WorkIsComplete cell; only 2 counts as completed.
    int WorkState = 0;
    // The reference building's index. It is matched against each template's vocation list, and a
    // value below 50 selects ZoneArea rather than TotalArea for the area minimum.
    int VocationNo = 0;
    int ServiceLevel = 0;
    // The sum over the zone categories; stays 0 when the building has no Zones child.
    double ZoneArea = 0;
    double TotalArea = 0;
    double ElecSavings = 0;
    double Aid = 0;
    bool FromTulvo = false;
};

// Every lookup goes through FindChildNode and cell readers with defaults, so a missing Etude,
// Zones, Project or Velta leaves its fields at 0 or false, and with a positive minimum those zeros
// hide a document. The service level comes from this root's own Velta section, not from the open
// project that the Velta forwarders use.
TProjectFacts ReadFacts(IXMLVocationContainer& Root, IXMLVocation& Reference)
{
    TProjectFacts f;
    f.VocationNo = Reference.Get_Index();
    f.FromTulvo = CellBoolOf(Reference, tags::vocation::FromTulvo, false);
    if (auto study = Reference.FindChildNode("Etude")) {
        f.IsNew = CellBoolOf(*study, tags::etude::New, false);
        f.WorkState = CellIntOf(*study, tags::etude::WorkIsComplete, 0);
        f.TotalArea = CellNumberOf(*study, tags::etude::TotalArea, 0);
        f.ElecSavings = CellNumberOf(*study, tags::etude::TotalNetElectricSaving, 0);
        f.Aid = CellNumberOf(*study, tags::etude::TotalFinancialAid, 0);
    }
    if (auto zones = IntfCast<IXMLZoneCategoryContainer>(Reference.FindChildNode("Zones")))
        f.ZoneArea = zones->Get_ZoneCategoryData()->GetTotalZonesArea();
    if (auto project = Root.FindChildNode("Project"))
        if (auto velta = project->FindChildNode("Velta"))
            f.ServiceLevel = CellIntOf(*velta, tags::velta::NiveauService, 0);
    return f;
}

// An empty list sets no condition.
bool ListAdmits(const std::string& Ranges, int Number)
{
    // When parsing yields 0, every number is admitted; otherwise Number must be one of the parsed
    // values.
    std::vector<int> numbers;
    if (ParseIntegerRanges(Ranges, numbers) == 0) return true;
    return std::find(numbers.begin(), numbers.end(), Number) != numbers.end();
}

bool StaticPressureChanged(const IXMLCVCPtr& System)
{
    // An exact comparison with the system's default pressure, so any difference, however small,
    // counts as a change.
    return CellNumberOf(*System, tags::cvc::CVCCentralStaticPressure, 0) != GetDefaultStaticPressure(System, 0);
}

// The HVAC systems of a building variant, the model system left out.
std::vector<IXMLCVCPtr> SystemsOf(IXMLVocation& Building)
{
    std::vector<IXMLCVCPtr> result;
    auto cvc = IntfCast<IXMLCVCContainer>(Building.FindChildNode("CVC"));
    if (!cvc) return result;
    auto data = cvc->Get_Data();
    // Starts at 1, so a list holding only the model system yields an empty vector.
    for (int i = 1; i < data->Count(); ++i) result.push_back(data->Get_Item(i));
    return result;
}

}   // namespace

// Looks for a change in three passes, and a later pass runs only while nothing has been found.
// First come reference systems with a changed static pressure that serve only exploitation zones;
// for an existing building, their FindCompanionCVC companion must also serve only such zones.
// Next, for an existing building, proposed systems with no companion that pass the same two tests.
// Last, in each EXPLOITATION zone category, any zone whose fresh-air value differs from its rate
// cell.
bool TXMLRequiredDocumentTemplates::HasOperatedSystemChanges(const IXMLVocationPtr& Reference,
                                                             const IXMLVocationPtr& Proposed, bool IsNew)
{
    if (!Reference) return false;
    bool result = false;
    for (const auto& system : SystemsOf(*Reference)) {
        // Both tests must hold; a changed pressure on a system that also serves other zones is
        // ignored.
        if (!StaticPressureChanged(system) || !system->ServesOnlyExploitationZones()) continue;
        if (IsNew) {
            result = true;
        } else {
            auto companion = FindCompanionCVC(system);
            if (companion && companion->ServesOnlyExploitationZones()) result = true;
        }
    }
    // Only proposed systems without a companion are tested here; those with one count only through
    // the reference pass above.
    if (!result && !IsNew && Proposed)
        for (const auto& system : SystemsOf(*Proposed))
            if (!FindCompanionCVC(system) && StaticPressureChanged(system) && system->ServesOnlyExploitationZones())
                result = true;
    if (!result)
        if (auto zones = IntfCast<IXMLZoneCategoryContainer>(Reference->FindChildNode("Zones"))) {
            auto categories = zones->Get_ZoneCategoryData();
            // Both loops start at index 1, skipping item 0 of each list.
            for (int c = 1; c < categories->Count() && !result; ++c) {
                auto category = categories->Get_Item(c);
                if (!GetFlagBool(TextOf(*category, "Options"), "EXPLOITATION")) continue;
                auto list = category->Get_Data();
                for (int z = 1; z < list->Count() && !result; ++z) {
                    auto zone = list->Get_Item(z);
                    const double newAir = CellNumberOf(*zone, tags::zone::ZonesNewAir, 0);
                    // A density below 10000 compares against the per-occupant rate, otherwise the
                    // per-surface rate: a zone with density 500 uses ZonesNewAirPerOccupant, one
                    // with 12000 uses ZonesNewAirPerSurface.
                    const TXmlTag rate = CellNumberOf(*zone, tags::zone::ZonesOccupationDensity, 0) < 10000
                        ? tags::zone::ZonesNewAirPerOccupant
                        : tags::zone::ZonesNewAirPerSurface;
                    result = CellNumberOf(*zone, rate, 0) != newAir;
                }
            }
        }
    return result;
}

// Fills one document per listed measure of the reference building whose catalogue entry has at
// least one template. Measures with an ID of 0 or below, missing from the catalogue, or without
// templates get none. Every template's sub-document is shown, with no condition read.
void TXMLRequiredDocumentTemplates::EvaluateMeasureDocuments(const IXMLRequiredDocumentsPtr& Documents,
                                                             const IXMLVocationPtr& Reference)
{
    // The catalogue is that of the template document, the root holding this list.
    auto root = std::dynamic_pointer_cast<IXMLVocationContainer>(ParentNode());
    auto catalogue = root ? IntfCast<IXMLMesuresContainer>(root->FindChildNode("Mesures")) : nullptr;
    if (!catalogue || !Reference) return;
    for (const auto& mesure : ListedMesures(*Reference)) {
        const int catalogueID = CellIntOf(*mesure, tags::mesure::ID, 0);
        auto entry = catalogueID > 0 ? catalogue->FindMesureItem(catalogueID) : nullptr;
        if (!entry) continue;
        auto templates = IntfCast<IXMLRequiredDocumentTemplates>(entry->FindChildNode("RequiredDocumentTemplates"));
        if (!templates || templates->Get_RequiredDocumentTemplate()->Count() == 0) continue;
        const std::string uid = mesure->Get_UniqueID();
        // The measure's unique ID keys this document and is copied onto each of its sub-documents.
        auto doc = Documents->FindByUID(uid, true);
        std::string name;
        if (auto cell = mesure->FindChildNode(tags::mesure::DisplayName)) name = TextOf(*cell, "Value");
        // With AddCategoryName set, the enclosing category's display name is appended: a measure
        // shown as "A" in category "B" becomes "A - B".
        if (CellBoolOf(*mesure, tags::mesure::AddCategoryName, false))
            if (auto category = ParentItemOf<IXMLMesureContainer>(*mesure))
                name += " - " + category->Get_ID()->Get_NameDisplay();
        doc->Set_Name(name);
        doc->Set_Visible(true);
        auto nested = doc->Get_RequiredDocuments();
        auto list = templates->Get_RequiredDocumentTemplate();
        for (int i = 0; i < list->Count(); ++i) {
            auto e = list->Get_Item(i);
            // Sub-documents are keyed by template ID within this measure's document, so the same
            // template under two measures gives two separate entries.
            auto sub = nested->FindOrAddByID(e->Get_ID(), false);
            sub->Set_Name(e->Get_Name());
            sub->Set_Description(e->Get_Description());
            sub->Set_UID(uid);
            sub->Set_Visible(true);
        }
    }
}

// Without a list, the open project's required documents are used; when no project is open, it
// throws before changing anything.
void TXMLRequiredDocumentTemplates::Evaluate(IXMLRequiredDocumentsPtr Documents)
{
    if (!Documents) {
        IXJProjectContainer* project = KALApplicationExists() ? KALApplication().Project() : nullptr;
        auto projectRoot = project ? project->XMLRoot() : nullptr;
        if (!projectRoot) throw eKALException("Aucun projet ouvert.");
        Documents = projectRoot->Get_RequiredDocuments();
    }
    // Everything is hidden first, so a document that no template reaches stays hidden after
    // evaluation.
    Documents->HideAll();
    auto root = Documents->Get_VocationContainer();
    if (!root) throw eKALException("Les documents requis ne font partie d'aucun projet.");
    auto buildings = root->Get_VocationItem();
    if (buildings->Count() == 0) throw eKALException("Le projet ne contient aucun bâtiment.");
    // Item 0 is the reference building and item 1 the proposed one when present; the facts are
    // read once and shared by all templates.
    auto reference = buildings->Get_Item(0);
    auto proposed = buildings->Count() > 1 ? buildings->Get_Item(1) : nullptr;
    const TProjectFacts facts = ReadFacts(*root, *reference);

    for (int i = 0; i < FTemplateList->Count(); ++i) {
        auto t = FTemplateList->Get_Item(i);
        auto doc = Documents->FindOrAddByID(t->Get_ID(), true);
        doc->Set_Name(t->Get_Name());
        doc->Set_Description(t->Get_Description());
        bool visible = facts.IsNew ? t->Get_InNew() : t->Get_InExisting();
        doc->Set_Visible(visible);
        // Each condition is read only while the document is still visible, and written at once.
        auto require = [&](auto&& Condition) {
            if (visible) visible = Condition();
            doc->Set_Visible(visible);
        };
        require([&] { return facts.WorkState == 2 ? t->Get_InWorkCompleted() : t->Get_InWorkNotCompleted(); });
        require([&] { return ListAdmits(t->Get_Vocations(), facts.VocationNo); });
        require([&] { return ListAdmits(t->Get_NiveauService(), facts.ServiceLevel); });
        const double minArea = t->Get_MinArea();
        if (minArea > 0)
            require([&] { return !(minArea > (facts.VocationNo < 50 ? facts.ZoneArea : facts.TotalArea)); });
        const double minSavings = t->Get_MinAnnualElectricSavings();
        if (minSavings > 0) require([&] { return !(minSavings > facts.ElecSavings); });
        const double minAid = t->Get_MinFinancialAid();
        if (minAid > 0) require([&] { return !(minAid > facts.Aid); });
        if (t->Get_TulvoOnly()) require([&] { return facts.FromTulvo; });

        // A few IDs carry rules of their own on top of the template's conditions.
        switch (doc->Get_ID()) {
        case 200:
        case 400:
        case 500:
            // For an existing building, these documents are hidden when FromTulvo is set; for a
            // new building, this rule does not apply.
            if (!facts.IsNew) require([&] { return !facts.FromTulvo; });
            break;
        case 1700:
            require([&] {
                // Shown only when the reference building has an exploitation category and
                // HasOperatedSystemChanges finds a change.
                return reference->HasExploitationCategory() &&
                    HasOperatedSystemChanges(reference, proposed, facts.IsNew);
            });
            break;
        case 5000:
            // Below another template there is no root to read the catalogue from: steps above decide.
            if (!std::dynamic_pointer_cast<IXMLVocationContainer>(ParentNode())) break;
            // With no listed measures, the document is hidden outright, whatever the conditions
            // above decided. Otherwise its sub-documents are filled from the measures' catalogue
            // templates.
            if (ListedMesures(*reference).empty())
                doc->Set_Visible(false);
            else
                EvaluateMeasureDocuments(doc->Get_RequiredDocuments(), reference);
            break;
        default: break;
        }

        // Nested templates evaluate into this document's own sub-document list, which that call
        // hides first. This runs whether or not the document itself ended up visible.
        if (auto nested = IntfCast<IXMLRequiredDocumentTemplates>(t->FindChildNode("RequiredDocumentTemplates")))
            if (nested->Get_RequiredDocumentTemplate()->Count() > 0) nested->Evaluate(doc->Get_RequiredDocuments());
    }
}
