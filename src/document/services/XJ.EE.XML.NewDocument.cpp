/*
 * Prepares a project document from a template copy and gives HVAC systems, zones, boiler groups
 * and chiller groups their identifiers. A single TXJIdSource, built from the vocation's root,
 * serves the whole pass, so identifiers stay distinct across all lists. Items are matched to a
 * paired vocation by display name, and the matched item receives the same identifier. Zones also
 * have their "CVC" position turned into a system's Id, which requires the systems to be numbered
 * first.
 */
#include "XJ.EE.XML.NewDocument.h"

#include <set>
#include <string>

#include "Plat.Format.h"
#include "XJ.EE.VarConvert.h"
#include "XJ.EE.XML.IdSource.h"
#include "XJ.EE.XML.LegacyValues.h"
#include "XJ.EE.XML.RootServices.h"
#include "XJ.EE.kallib.h"

namespace {

plat::TXMLNode& RootOf(IXMLVocation& Vocation)
{
    auto root = Vocation.ParentNode();
    // A vocation with no parent is treated as its own root, so the id source still scans its
    // subtree.
    return root ? *root : static_cast<plat::TXMLNode&>(Vocation);
}

template <class IList>
std::shared_ptr<plat::TXMLNode> FindByName(IList& List, const std::string& Name)
{
    if (Name.empty()) return nullptr;
    // Item 0 is skipped in every list handled here; only positions from 1 are matched or numbered.
    for (int i = 1; i < List.Count(); ++i) {
        auto item = List.Nodes(i);
        if (SameTextIgnoringSection(TextOf(*item, "DisplayName"), Name)) return item;
    }
    return nullptr;
}

// Steps 1, 3 and 4 of the pass over one list of items ("Data" of "CVC", "Chaudiere", "Refroidisseur").
void AssignList(plat::TXMLNodeCollection& List, plat::TXMLNodeCollection* PairedList, TXJIdSource& Ids)
{
    for (int i = 1; i < List.Count(); ++i) {
        auto item = List.Nodes(i);
        // An item that is already numbered is left alone, and so is its paired item.
        if (!TextOf(*item, "Id").empty()) continue;
        auto paired = PairedList ? FindByName(*PairedList, TextOf(*item, "DisplayName")) : nullptr;
        const std::string id = Ids.Next();
        item->SetChildValue("Id", id);
        // The paired item's Id is overwritten even if it already had one.
        if (paired) paired->SetChildValue("Id", id);
    }
}

void AssignOwn(plat::TXMLNodeCollection& List, TXJIdSource& Ids)
{
    for (int i = 1; i < List.Count(); ++i) {
        auto item = List.Nodes(i);
        if (TextOf(*item, "Id").empty()) item->SetChildValue("Id", Ids.Next());
    }
}

IXMLZonePtr FindZoneByName(IXMLVocation& Vocation, const std::string& Name)
{
    if (Name.empty()) return nullptr;
    auto categories = Vocation.Get_Zones()->Get_ZoneCategoryData();
    for (int c = 1; c < categories->Count(); ++c) {
        auto zones = categories->Get_Item(c)->Get_Data();
        for (int z = 1; z < zones->Count(); ++z) {
            auto zone = zones->Get_Item(z);
            if (SameTextIgnoringSection(TextOf(*zone, "DisplayName"), Name)) return zone;
        }
    }
    return nullptr;
}

}   // namespace

void ConvertZoneHVACReference(IXMLVocation& Vocation, IXMLZone& Zone)
{
    const std::string text = TextOf(Zone, "CVC");
    if (text.empty()) return;
    const int position = plat::StrToInt(text);
    auto systems = Vocation.Get_CVC()->Get_Data();
    Zone.SetChildValue("CVC", systems->Get_Item(position)->Get_Id());
}

void AssignMissingIds(IXMLVocation& Vocation, IXMLVocation* Paired)
{
    TXJIdSource ids(RootOf(Vocation));
    auto systems = Vocation.Get_CVC()->Get_Data();
    IXMLCVCDataContainerPtr pairedSystems = Paired ? Paired->Get_CVC()->Get_Data() : nullptr;
    // Systems are numbered before zones because ConvertZoneHVACReference reads each system's Id by
    // its position.
    AssignList(*systems, pairedSystems.get(), ids);

    auto categories = Vocation.Get_Zones()->Get_ZoneCategoryData();
    for (int c = 1; c < categories->Count(); ++c) {
        auto zones = categories->Get_Item(c)->Get_Data();
        for (int z = 1; z < zones->Count(); ++z) {
            auto zone = zones->Get_Item(z);
            if (!zone->Get_Id().empty()) continue;
            auto paired = Paired ? FindZoneByName(*Paired, TextOf(*zone, "DisplayName")) : nullptr;
            const std::string id = ids.Next();
            zone->Set_Id(id);
            // The conversion runs only for a zone that just got its Id, so a "CVC" that already
            // holds an Id is never reread as a position.
            ConvertZoneHVACReference(Vocation, *zone);
            if (paired) {
                paired->Set_Id(id);
                ConvertZoneHVACReference(*Paired, *paired);
            }
        }
    }

    auto boilers = Vocation.Get_Chaudiere()->Get_Data();
    IXMLChaudiereDataContainerPtr pairedBoilers = Paired ? Paired->Get_Chaudiere()->Get_Data() : nullptr;
    AssignList(*boilers, pairedBoilers.get(), ids);
    auto chillers = Vocation.Get_Refroidisseur()->Get_Data();
    IXMLRefroidisseurDataContainerPtr pairedChillers = Paired ? Paired->Get_Refroidisseur()->Get_Data() : nullptr;
    AssignList(*chillers, pairedChillers.get(), ids);

    // This runs after all matching, so paired items left unmatched still get fresh Ids; the three
    // paired lists are non-null here because Paired is.
    if (Paired) {
        AssignOwn(*pairedSystems, ids);
        AssignOwn(*pairedBoilers, ids);
        AssignOwn(*pairedChillers, ids);
    }
}

void PrepareDocumentFromTemplate(IXMLVocationContainer& Root, bool NewConstruction, bool SkipIds)
{
    for (const char* section :
         {"Mesures", "Moteur", "Ressources", "PrevalidationTemplates", "RequiredDocumentTemplates"})
        Root.RemoveChildNamed(section);
    ConvertLegacyValues(Root, NewConstruction);
    if (SkipIds) return;
    // No paired vocation is given, so only the first variant is numbered.
    if (auto first = Root.Get_VocationItem()->Get_Item(0)) AssignMissingIds(*first, nullptr);
    Root.Repair();
}
