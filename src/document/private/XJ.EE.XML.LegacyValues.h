#pragma once
// Values written by the first versions of the family's tools: a leaf kept its value in the attributes "New"
// (new construction), "Exist" (existing building) and "Def" (default) instead of its text. Current documents
// keep the value as the text and the default in "Def".
#include "Plat.Variant.h"

namespace plat {
class TXMLNode;
}   // namespace plat

// The legacy value of one element: the first attribute present of "New", "Exist", "Def" (new construction)
// or "Exist", "New", "Def" (existing building); an empty one still counts as present. Null when none is
// present or the one taken is empty.
plat::Variant GetLegacyValue(const plat::TXMLNode& Node, bool NewConstruction);
// Every element at or below Node without child nodes that has a legacy value: "New" and "Exist" removed,
// "Def" and the text set to the value. Elements holding text are left as they are.
void ConvertLegacyValues(plat::TXMLNode& Node, bool NewConstruction);
// The position of the enclosing "VocationItem" among all child elements of the root. A node in no vocation
// raises "Autoupdate - GetVocationNumber - Node = nil".
int GetVocationNumber(const plat::TXMLNode& Node);
