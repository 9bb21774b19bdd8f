#pragma once
// The chiller groups "Refroidisseur", their list "Data" and one group, its children from the group's tag
// table. Queries walk the groups from position 1, except where stated, and add nothing. At most two groups
// unless forced; the two buildings' lists stay paired by "Id".
#include "TXMLPlantContainer.h"

class TXMLRefroidisseur : public TXMLPlantItem<IXMLRefroidisseur> {
public:
    XJ_REFROIDISSEUR_TAGS(XJ_TAG_IMPL)
    bool IsProposedChanged() override { return Get_ProposedChanged() != 0; }
    bool IsInUse() override;   // "ChillersNumber" above 0
    void SetProposedChangedFlag(bool Value) override { Set_ProposedChanged(Value ? 1 : 0); }
    bool HasCompanion() override;
    // A proposed group with a companion is neither renamed nor deleted (False, nothing asked).
    bool RenameGroup(const std::string& NewName) override;
    bool DeleteGroup(bool DeleteCompanion, bool Ask) override;
    // 3.41214163312794 / the model's chiller value for the compressor and condensation, to two decimals.
    double GetDefaultEfficiency() override;
    // Into "ChillerEficiency" as the second value and as the default; a value the model does not have (its
    // -1) records nothing.
    bool ApplyDefaultEfficiency() override;
    IXMLRefroidisseurPtr CloneGroup() override;   // appended to the same list with a fresh "Id"
    void Repair() override;

protected:
    void RegisterChildClasses(plat::TXMLRegistrations& r) const override;

private:
    bool ModelEfficiency(double& Value);   // false when the model has none
};

class TXMLRefroidisseurDataContainer
    : public TXMLPlantData<IXMLRefroidisseurDataContainer, IXMLRefroidisseur, TXMLRefroidisseur> {
public:
    IXMLRefroidisseurPtr FindGroupById(const std::string& Id) override;   // from position 1, exact, none for ""
    bool HasNonAirCooledChiller() override;   // in use with a condenser other than 1620
    IXMLRefroidisseurPtr FindGroupByName(const std::string& Name) override;
    int CountUsedGroups() override;   // from position 0, the model group included
    double GetTotalCapacity() override;
    // From position 0: groups in use with that condenser type, Except not counted.
    int CountGroupsWithCondenser(int CondenserType, const IXMLRefroidisseurPtr& Except) override;
    bool HasTowerCondenserChiller() override;   // in use with condenser 1621 or 1622
    // Documents of version 4.1 and later: the reference list gets two groups, mirrored into the companion
    // (which first gets its model); every group is repaired and named by its position. Adding stops at the
    // first refusal.
    void RepairGroups() override;
    // A copy of the model group, copied into the companion list when Mirror. Force passes the limit and
    // marks the new group's node read-only (in memory only). None when refused or cancelled.
    IXMLRefroidisseurPtr AddChillerGroup(const std::string& Name, bool Force, bool Mirror) override;
    void LimitPriorities() override;   // no priority above the number of groups
    bool DeleteGroupById(const std::string& Id, bool DeleteCompanion, bool Ask) override;
    bool CanAddGroup() override;   // fewer than two groups
};

class TXMLRefroidisseurContainer : public TXMLPlantContainer<IXMLRefroidisseurContainer, IXMLRefroidisseurDataContainer,
                                                             TXMLRefroidisseurDataContainer> {
public:
    XJ_PLANT_CONTAINER_TAGS(XJ_TAG_IMPL)
};
