#pragma once
// The HVAC systems "CVC", their list "Data" and one system, its children from the system's tag table.
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "TXMLPlantContainer.h"
#include "XJ.EE.XML.Building.TagImpl.h"

// The zones of a variant by the "CVC" that serves them, in the order of a walk over categories and zones,
// gathered in one walk for a pass over every system.
struct TXJServedZones {
    struct Entry {
        IXMLZonePtr Zone;
        bool Indirect;
    };
    std::unordered_map<std::string, std::vector<Entry>> BySystem;
    explicit TXJServedZones(IXMLZoneCategoryDataContainer& Categories);
    const std::vector<Entry>& Of(const std::string& SystemId) const;
};

// One HVAC system. Besides its element it keeps, in memory only, the zones it serves directly and
// indirectly. The lists are built from the document on first use (and by RefreshZoneLists), kept by the
// zones' AssignCVC, and a zone whose element goes leaves them through its detach hook; they are emptied
// when the system's own element goes.
class TXMLCVC : public TXMLPlantItem<IXMLCVC> {
public:
    XJ_CVC_TAGS(XJ_TAG_IMPL)
    bool IsProposedChanged() override { return Get_ProposedChanged() != 0; }
    void SetProposedChangedFlag(bool Value) override { Set_ProposedChanged(Value ? 1 : 0); }

    bool AreEnergiesCompatible() override;
    bool IsPackaged() override;
    bool IsBuiltUp() override;
    bool IsConstantVolume() override;
    bool IsVariableVolume() override;
    bool IsMakeUpAir() override;
    bool IsDualDuct() override;
    bool IsIndirect() override;
    bool IsPolyzone() override;
    bool IsMonozone() override;
    bool IsUndefined() override;
    bool IsNotDirectExpansion() override;
    bool IsNotType2006() override;
    bool IsCentralSystem() override;
    int GetVariableFlowFanCurve() override;

    bool HasCompanion() override;
    int GetDirectZoneCount() override;
    int GetIndirectZoneCount() override;
    bool IsElectric() override;
    IXMLZonePtr GetDirectZone(int Index) override;
    IXMLZonePtr GetIndirectZone(int Index) override;
    double GetAirFlowPerArea() override;   // rounded to 2 decimals, halves away from zero
    bool IsMakeUpAirOrIndirect() override;
    bool ServesOnlyExploitationZones() override;

    TXJVentilatorCurveType GetFanCurve() override;
    bool GetCentralizedControl() override;
    bool IsSetPointResetOn() override;
    TXJOutsideAirControlType GetOutsideAirControl() override;
    TXJInputAirTemperatureMode GetInputAirTemperatureMode() override;
    bool GetCO2Sensor() override;
    bool HasModifiedStaticPressure() override;
    bool HasPreheating() override;
    bool HasCooling() override;
    bool HasHumidifier() override;
    bool HasSameConfiguration(IXMLCVC& Other) override;
    std::string GetDescription() override;
    bool HasHeatRecovery() override;

    bool IsUsedByOtherZone(const IXMLZonePtr& Zone) override;
    bool DeleteSystem(bool DeleteCompanion, bool Ask) override;
    bool RenameSystem(const std::string& NewName) override;
    int IncAssigned() override;
    int DecAssigned() override;
    int IncIndirectAssigned() override;
    int DecIndirectAssigned() override;
    std::string UpdateSystemCode() override;
    // The indirect zones are compared by their number only; direct zones by "Id", ignoring case.
    bool HasSameZones(IXMLCVC& Other) override;
    void RefreshZoneLists() override;
    // Append unless an entry has the zone's "Id"; Remove moves the last entry into the freed place.
    void AddDirectZone(const IXMLZonePtr& Zone) override;
    void AddIndirectZone(const IXMLZonePtr& Zone) override;
    void RemoveDirectZone(const IXMLZonePtr& Zone) override;
    void RemoveIndirectZone(const IXMLZonePtr& Zone) override;
    IXMLCVCPtr CloneSystem() override;
    // The system's own pass: bounds, choice lists and upgrades of its cells.
    void Repair() override;

    // As the counts and RefreshZoneLists, from zones gathered beforehand (the same answers while no zone
    // changes its system).
    int CountServedZones(const TXJServedZones& Served, bool Indirect);
    void RefreshZoneLists(const TXJServedZones& Served);
    // The zone's element went: its entries leave both lists (it is compared as an object, not by "Id").
    void ForgetZone(const plat::TXMLNode* Zone);

protected:
    void RegisterChildClasses(plat::TXMLRegistrations& r) const override;
    void Detached() override;

private:
    int TypeId();   // low 16 bits of "SystemType", 0 when empty
    int CellId(TXmlTag Tag);   // low 16 bits of a cell's integer, 0 when empty
    int CellInt(TXmlTag Tag);
    bool CellBool(TXmlTag Tag);   // the cell's "Value" above 0
    IXMLZoneCategoryDataContainerPtr Categories();   // of the system's variant; none off the tree
    void EnsureZoneLists();
    void AddZone(std::vector<IXMLZonePtr>& List, const IXMLZonePtr& Zone);
    void RemoveZone(std::vector<IXMLZonePtr>& List, const IXMLZonePtr& Zone);

    std::vector<IXMLZonePtr> FDirectZoneList;
    std::vector<IXMLZonePtr> FIndirectZoneList;
    bool FZoneListsBuilt = false;
};

class TXMLCVCDataContainer : public TXMLPlantData<IXMLCVCDataContainer, IXMLCVC, TXMLCVC> {
public:
    IXMLCVCPtr FindSystemById(const std::string& Id) override;   // from position 1, exact, none for ""
    IXMLCVCPtr FindSystemByName(const std::string& Name) override;
    bool IsAllElectric() override;
    int CountSystemsOfType(int TypeId) override;
    IXMLCVCPtr AddSystem(const std::string& Name, bool Mirror) override;
    bool DeleteSystemById(const std::string& Id, bool DeleteCompanion, bool Ask) override;
    bool CanAddSystem() override;   // False for a list without its model item
    // A blank model into an empty list, each system's Repair, then every system's zone lists rebuilt.
    void RepairSystems() override;
    void RefreshAllZoneLists() override;
};

class TXMLCVCContainer : public TXMLPlantContainer<IXMLCVCContainer, IXMLCVCDataContainer, TXMLCVCDataContainer> {
public:
    XJ_CVC_CONTAINER_TAGS(XJ_TAG_IMPL)
};

// The system code of a system without writing it anywhere: "Non défini", or "PZ"/"MZ", "Air", "-MB"/"-Assem",
// "-Var"/"-Con", "-Ind", "-DDuct".
std::string SystemCodeOf(IXMLCVC& System);
