#pragma once
// The HVAC systems "CVC", their list "Data" and one system, its children from the system's tag table.
#include "TXMLPlantContainer.h"
#include "XJ.EE.XML.Building.TagImpl.h"

class TXMLCVC : public TXMLPlantItem<IXMLCVC> {
public:
    XJ_CVC_TAGS(XJ_TAG_IMPL)
    bool IsProposedChanged() override { return Get_ProposedChanged() != 0; }
    void SetProposedChangedFlag(bool Value) override { Set_ProposedChanged(Value ? 1 : 0); }

protected:
    void RegisterChildClasses(plat::TXMLRegistrations& r) const override;
};

class TXMLCVCDataContainer : public TXMLPlantData<IXMLCVCDataContainer, IXMLCVC, TXMLCVC> {
public:
    IXMLCVCPtr FindSystemById(const std::string& Id) override;   // from position 1, exact, none for ""
    IXMLCVCPtr FindSystemByName(const std::string& Name) override;
};

class TXMLCVCContainer : public TXMLPlantContainer<IXMLCVCContainer, IXMLCVCDataContainer, TXMLCVCDataContainer> {
public:
    XJ_CVC_CONTAINER_TAGS(XJ_TAG_IMPL)
};
