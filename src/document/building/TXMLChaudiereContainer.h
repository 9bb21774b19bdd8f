#pragma once
// The boiler groups "Chaudiere", their list "Data" and one group, its children from the group's tag table.
// Queries walk the groups from position 1 (position 0 is the model group) and add nothing. At most two
// ordinary groups exist beside the read-only group of the mixed-water loop; the two buildings' lists stay
// paired by "Id".
#include "TXMLPlantContainer.h"

class TXMLChaudiere : public TXMLPlantItem<IXMLChaudiere> {
public:
    XJ_CHAUDIERE_TAGS(XJ_TAG_IMPL)
    void SetReadOnlyFlag(bool Value) override { Set_ReadOnly(Value); }
    bool IsReadOnly() override { return Get_ReadOnly(); }
    bool IsProposedChanged() override { return Get_ProposedChanged() != 0; }
    bool IsElectric() override;   // "BoilersEnergySource" 1530
    bool IsInUse() override;   // "BoilersNumber" above 0
    void SetProposedChangedFlag(bool Value) override { Set_ProposedChanged(Value ? 1 : 0); }
    bool HasCompanion() override;
    // Refused (False, nothing asked) for the read-only group while the variant has the 1630 heat-pump loop,
    // and for a proposed group that has a companion. Ask: the confirmation, then whether to delete a
    // companion the user changed. The remaining priorities are limited afterwards.
    bool DeleteGroup(bool DeleteCompanion, bool Ask) override;
    // An empty NewName asks for one; the trimmed name goes to the group and its companion. A read-only group
    // keeps its "§ " prefix.
    bool RenameGroup(const std::string& NewName) override;
    // 100 / the model's default heating efficiency of the energy, or for type 3803 1 / its ground-source heat
    // pump value, to two decimals (half to even); 0 from the model stays 0.
    double GetDefaultEfficiency() override;
    // The default recorded on "BoilersEfficiency" (an electric group is unmarked first, so it always takes
    // it). A value the model does not have (its -1) records no default.
    bool ApplyDefaultEfficiency() override;
    // From or to 3803: the efficiency is unmarked and takes the default of the new kind.
    void BoilerTypeChanged(double PreviousType) override;
    IXMLChaudierePtr CloneGroup() override;   // appended to the same list with a fresh "Id"
    void Repair() override;

protected:
    void RegisterChildClasses(plat::TXMLRegistrations& r) const override;

private:
    bool ModelEfficiency(double& Value);   // false when the model has none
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
    // Documents of version 4.1 and later: the reference list gets its read-only group and two ordinary
    // groups (mirrored into the companion), the proposed list its read-only group; the read-only group
    // moves to position 1, every group is repaired and named by its position. Adding stops at the first
    // refusal.
    void RepairGroups() override;
    // A copy of the model group; a read-only group pairs with the companion's, an ordinary one is copied
    // into the companion list when Mirror. None when refused or cancelled.
    IXMLChaudierePtr AddBoilerGroup(const std::string& Name, bool ReadOnly, bool Mirror) override;
    void LimitPriorities() override;   // no ordinary group's priority above their number
    bool DeleteGroupById(const std::string& Id, bool DeleteCompanion, bool Ask) override;
    bool CanAddGroup() override;   // fewer than two ordinary groups ("MaxOccurs" is not read)

private:
    int OrdinaryCount();
};

class TXMLChaudiereContainer
    : public TXMLPlantContainer<IXMLChaudiereContainer, IXMLChaudiereDataContainer, TXMLChaudiereDataContainer> {
public:
    XJ_PLANT_CONTAINER_TAGS(XJ_TAG_IMPL)
};
