#pragma once
// The HVAC systems "CVC", their list "Data" and one system.
#include "TXMLPlantContainer.h"

class TXMLCVC : public TXMLPlantItem<IXMLCVC> {};

class TXMLCVCDataContainer : public TXMLPlantData<IXMLCVCDataContainer, IXMLCVC, TXMLCVC> {
public:
    IXMLCVCPtr FindSystemById(const std::string& Id) override;   // from position 1, exact, none for ""
};

class TXMLCVCContainer : public TXMLPlantContainer<IXMLCVCContainer, IXMLCVCDataContainer, TXMLCVCDataContainer> {};
