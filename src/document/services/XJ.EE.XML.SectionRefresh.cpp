/*
 * Refreshes a user section's cells from the matching template section. For every template child
 * that is an IXMLElementCoquille, the same-named user cell receives the template's chosen legacy
 * value, both as "Def" and as its value, along with the template's "Min" and "Max" bounds. When
 * Keep is set, protected names keep a value the user has already entered.
 */
#include "XJ.EE.XML.SectionRefresh.h"

#include <string>

#include "Plat.Exceptions.h"
#include "Plat.XmlBinding.h"
#include "XJ.EE.VarConvert.h"
#include "XJ.EE.XML.Basics.interfaces.h"
#include "XJ.EE.XML.Building.TagNames.h"
#include "XJ.EE.XML.LegacyValues.h"

namespace {

// This sentinel stands for a missing or unparsable number, so a cell with no valid value of its
// own is overwritten even when protected.
constexpr double NotSet = -1111111;

bool IsProtected(const std::string& Name, bool FirstVocationOfExisting)
{
    // ExitLightType is protected everywhere; the three zone values are protected only outside the
    // first vocation of an existing building.
    if (Name == "ExitLightType") return true;
    if (FirstVocationOfExisting) return false;
    return Name == tags::zone::ZonesWallIsolation.Name() || Name == tags::zone::ZonesLightingDensity.Name() ||
        Name == tags::zone::ZonesRoofIsolation.Name();
}

void RefreshBound(plat::TXMLNode& User, const plat::TXMLNode& Template, const char* Name)
{
    const plat::Variant bound = Template.GetAttribute(Name);
    if (bound.IsNull())
        User.RemoveAttribute(Name);
    else
        User.SetAttribute(Name, plat::XmlTextToDouble(VarToStringDef(bound, std::string()), 0));
}

}   // namespace

void UpdateSection(const plat::TXMLNode* Template, plat::TXMLNode* User, bool NewConstruction, bool Keep)
{
    if (!Template || !User) throw plat::Exception("Autoupdate - UpdateSection - Template or User = nil");
    // Vocation index 0 of an existing building selects the narrower protection.
    const bool firstOfExisting = GetVocationNumber(*User) == 0 && !NewConstruction;

    const int count = Template->ChildNodeCount();
    for (int i = 0; i < count; ++i) {
        std::shared_ptr<plat::TXMLNode> source = Template->ChildNodeAt(i);
        if (!dynamic_cast<IXMLElementCoquille*>(source.get())) continue;
        const std::string name = source->NodeName();
        const bool isProtected = Keep && IsProtected(name, firstOfExisting);
        std::shared_ptr<plat::TXMLNode> cell = User->ChildNode(name);

        if (auto number = source->FindChildNode("ValueDouble")) {
            const plat::Variant def = GetLegacyValue(*number, NewConstruction);
            if (!def.IsNull()) {
                auto target = cell->ChildNode("ValueDouble");
                target->SetAttribute("Def", def);
                const double own = plat::XmlTextToDouble(target->Text(), NotSet);
                if (!(isProtected && own != NotSet)) target->SetNodeValue(def);
            }
        }
        if (auto text = source->FindChildNode("Value")) {
            const plat::Variant def = GetLegacyValue(*text, NewConstruction);
            if (!def.IsNull()) {
                auto target = cell->ChildNode("Value");
                target->SetAttribute("Def", def);
                if (!(isProtected && !target->Text().empty())) target->SetNodeValue(def);
            }
        }
        RefreshBound(*cell, *source, "Min");
        RefreshBound(*cell, *source, "Max");
    }
}
