#include "TXMLPlantContainer.h"

std::string ElementId(const plat::TXMLNode& Element) { return std::string(Element.FindChildRef("Id").Text()); }
