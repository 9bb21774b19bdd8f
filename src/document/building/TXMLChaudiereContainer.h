#pragma once
// The boiler groups "Chaudiere", their list "Data" and one group.
#include "TXMLPlantContainer.h"

class TXMLChaudiere : public TXMLPlantItem<IXMLChaudiere> {};

class TXMLChaudiereDataContainer : public TXMLPlantData<IXMLChaudiereDataContainer, IXMLChaudiere, TXMLChaudiere> {
public:
    IXMLChaudierePtr FindGroupById(const std::string& Id) override;   // from position 1, exact, none for ""
};

class TXMLChaudiereContainer : public TXMLPlantContainer<IXMLChaudiereContainer, IXMLChaudiereDataContainer, TXMLChaudiereDataContainer> {};
