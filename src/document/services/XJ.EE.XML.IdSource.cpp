/*
 * Collects every identifier already used anywhere in a node's whole tree, meaning the "UniqueID"
 * attributes and the texts of "Id" children, so that Next can draw fresh ones from NewUniqueID
 * that repeat neither those nor each other.
 */
#include "XJ.EE.XML.IdSource.h"

#include "Plat.XmlBinding.h"
#include "XJ.EE.VarConvert.h"
#include "XJ.EE.kallib.h"

TXJIdSource::TXJIdSource(const plat::TXMLNode& AnyNode)
{
    const plat::TXMLNode* top = &AnyNode;
    while (auto parent = top->ParentNode()) top = parent.get();
    Collect(*top);
}

std::string TXJIdSource::Next()
{
    std::string id;
    do id = NewUniqueID();
    while (!FUsed.insert(id).second);
    return id;
}

void TXJIdSource::Collect(const plat::TXMLNode& Node)
{
    if (Node.HasAttribute("UniqueID")) FUsed.insert(VarToStringDef(Node.GetAttribute("UniqueID"), std::string()));
    for (int i = 0; i < Node.ChildNodeCount(); ++i) {
        auto child = Node.ChildNodeAt(i);
        // An "Id" child is recorded as it is and is not descended into.
        if (child->NodeName() == "Id")
            FUsed.insert(child->Text());
        else if (child->ChildNodeCount() > 0 || child->HasAttribute("UniqueID"))
            Collect(*child);
    }
}
