/*
 * Handles values kept in the older attribute form, where a leaf carries "New", "Exist" and "Def".
 * GetLegacyValue picks one of them for the construction type, ConvertLegacyValues folds it into
 * "Def" and the node's value across a subtree, and GetVocationNumber gives the index of a node's
 * vocation among its container's children.
 */
#include "XJ.EE.XML.LegacyValues.h"

#include "Plat.Exceptions.h"
#include "Plat.XmlBinding.h"
#include "XJ.EE.XML.Interfaces.h"

plat::Variant GetLegacyValue(const plat::TXMLNode& Node, bool NewConstruction)
{
    static const char* const newOrder[] = {"New", "Exist", "Def"};
    static const char* const existOrder[] = {"Exist", "New", "Def"};
    // The first attribute present in the order decides, even when it is empty: with Exist="" and
    // New="3", an existing building gets Null, not 3.
    for (const char* name : NewConstruction ? newOrder : existOrder) {
        if (!Node.HasAttribute(name)) continue;
        plat::Variant v = Node.GetAttribute(name);
        if (v.IsNull() || v.IsEmpty()) return plat::Variant::Null();
        return v;
    }
    return plat::Variant::Null();
}

void ConvertLegacyValues(plat::TXMLNode& Node, bool NewConstruction)
{
    // Only leaves carry legacy values; inner nodes just recurse.
    if (Node.HasChildNodes()) {
        const int count = Node.ChildNodeCount();
        for (int i = 0; i < count; ++i) ConvertLegacyValues(*Node.ChildNodeAt(i), NewConstruction);
        return;
    }
    const plat::Variant value = GetLegacyValue(Node, NewConstruction);
    if (value.IsNull()) return;
    Node.RemoveAttribute("New");
    Node.RemoveAttribute("Exist");
    Node.SetAttribute("Def", value);
    Node.SetNodeValue(value);
}

int GetVocationNumber(const plat::TXMLNode& Node)
{
    std::shared_ptr<const plat::TXMLNode> vocation;
    try {
        std::shared_ptr<const plat::TXMLNode> p = Node.shared_from_this();
        while (p && !dynamic_cast<const IXMLVocation*>(p.get())) p = p->ParentNode();
        vocation = p;
    } catch (const plat::Exception&) {
        throw plat::Exception("Autoupdate - GetVocationNumber - Exception");
    }
    if (!vocation) throw plat::Exception("Autoupdate - GetVocationNumber - Node = nil");
    try {
        auto root = vocation->ParentNode();
        // The empty message never reaches the caller, because the handler below replaces it with
        // the generic one.
        if (!dynamic_cast<IXMLVocationContainer*>(root.get())) throw plat::Exception("");
        return root->IndexOfChild(*vocation);
    } catch (const plat::Exception&) {
        throw plat::Exception("Autoupdate - GetVocationNumber - Exception");
    }
}
