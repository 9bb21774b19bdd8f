#pragma once
// The chiller groups "Refroidisseur", their list "Data" and one group.
#include "TXMLPlantContainer.h"

class TXMLRefroidisseur : public TXMLPlantItem<IXMLRefroidisseur> {};

class TXMLRefroidisseurDataContainer : public TXMLPlantData<IXMLRefroidisseurDataContainer, IXMLRefroidisseur, TXMLRefroidisseur> {
public:
    IXMLRefroidisseurPtr FindGroupById(const std::string& Id) override;   // from position 1, exact, none for ""
};

class TXMLRefroidisseurContainer : public TXMLPlantContainer<IXMLRefroidisseurContainer, IXMLRefroidisseurDataContainer, TXMLRefroidisseurDataContainer> {};
