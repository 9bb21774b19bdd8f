#pragma once
// The chiller groups "Refroidisseur", their list "Data" and one group, its children from the group's tag
// table. Queries walk the groups from position 1, except where stated, and add nothing.
#include "TXMLPlantContainer.h"

class TXMLRefroidisseur : public TXMLPlantItem<IXMLRefroidisseur> {
public:
    XJ_REFROIDISSEUR_TAGS(XJ_TAG_IMPL)
    bool IsProposedChanged() override { return Get_ProposedChanged() != 0; }
    bool IsInUse() override;   // "ChillersNumber" above 0
    void SetProposedChangedFlag(bool Value) override { Set_ProposedChanged(Value ? 1 : 0); }

protected:
    void RegisterChildClasses(plat::TXMLRegistrations& r) const override;
};

class TXMLRefroidisseurDataContainer
    : public TXMLPlantData<IXMLRefroidisseurDataContainer, IXMLRefroidisseur, TXMLRefroidisseur> {
public:
    IXMLRefroidisseurPtr FindGroupById(const std::string& Id) override;   // from position 1, exact, none for ""
    bool HasNonAirCooledChiller() override;   // in use with a condenser other than 1620
    IXMLRefroidisseurPtr FindGroupByName(const std::string& Name) override;
    int CountUsedGroups() override;           // from position 0, the model group included
    double GetTotalCapacity() override;
    // From position 0: groups in use with that condenser type, Except not counted.
    int CountGroupsWithCondenser(int CondenserType, const IXMLRefroidisseurPtr& Except) override;
    bool HasTowerCondenserChiller() override;   // in use with condenser 1621 or 1622
};

class TXMLRefroidisseurContainer : public TXMLPlantContainer<IXMLRefroidisseurContainer, IXMLRefroidisseurDataContainer,
                                                             TXMLRefroidisseurDataContainer> {
public:
    XJ_PLANT_CONTAINER_TAGS(XJ_TAG_IMPL)
};
