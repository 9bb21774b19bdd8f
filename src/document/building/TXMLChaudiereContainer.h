#pragma once
// The boiler groups "Chaudiere", their list "Data" and one group, its children from the group's tag table.
// Queries walk the groups from position 1 (position 0 is the model group) and add nothing.
#include "TXMLPlantContainer.h"

class TXMLChaudiere : public TXMLPlantItem<IXMLChaudiere> {
public:
    XJ_CHAUDIERE_TAGS(XJ_TAG_IMPL)
    void SetReadOnlyFlag(bool Value) override { Set_ReadOnly(Value); }
    bool IsReadOnly() override { return Get_ReadOnly(); }
    bool IsProposedChanged() override { return Get_ProposedChanged() != 0; }
    bool IsElectric() override;   // "BoilersEnergySource" 1530
    bool IsInUse() override;      // "BoilersNumber" above 0
    void SetProposedChangedFlag(bool Value) override { Set_ProposedChanged(Value ? 1 : 0); }

protected:
    void RegisterChildClasses(plat::TXMLRegistrations& r) const override;
};

class TXMLChaudiereDataContainer : public TXMLPlantData<IXMLChaudiereDataContainer, IXMLChaudiere, TXMLChaudiere> {
public:
    IXMLChaudierePtr FindGroupById(const std::string& Id) override;   // from position 1, exact, none for ""
    IXMLChaudierePtr FindGroupByName(const std::string& Name) override;
    bool IsAllElectric() override;   // the read-only group included; true without groups
    bool HasReadOnlyGroup() override;
    IXMLChaudierePtr GetReadOnlyGroup() override;
    bool HasGroundSourceHeatPump() override;   // a "BoilersType" number of 3803
    // Number of boilers times the capacity of one, over the ordinary groups of type 3801 or 3802 that are not
    // electric, respectively of type 3801 that are electric.
    double GetFuelBoilerCapacity() override;
    double GetElectricBoilerCapacity() override;
    int CountUsedGroups() override;   // ordinary groups in use
};

class TXMLChaudiereContainer
    : public TXMLPlantContainer<IXMLChaudiereContainer, IXMLChaudiereDataContainer, TXMLChaudiereDataContainer> {
public:
    XJ_PLANT_CONTAINER_TAGS(XJ_TAG_IMPL)
};
