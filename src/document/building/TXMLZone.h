#pragma once
// One zone "DataItem" of a zone category: its children from the zone's tag table, each value cell bound to
// the class the table gives it, and the readers that fill a child they have just added; the zone's HVAC
// system, terminal units, category rules and its operations with its companion; its tests.
#include <memory>

#include "XJ.EE.XML.Building.TagImpl.h"

class TXMLZone : public virtual IXMLZone {
public:
    std::string Get_Id() override;   // empty without "Id", which the read does not add
    void Set_Id(const std::string& Value) override;
    IXMLZoneContainerPtr GetZoneCategory() override;   // the parent's parent
    // Five steps up: "Data", "ZoneCategoryDataItem", "ZoneCategoryData", "Zones", "VocationItem".
    IXMLVocationPtr GetVocation() override;

    // The zone repair pass, under the project services' flavour; a missing choice list raises.
    void Repair();
    // The free operations of the repair unit, as members.
    void SetSimplifiedGeometry(int WindowPct, bool PerimeterHeating, double Area, double RoofArea, double SlabArea);
    void ConvertCookingToProcess();

    // Fill-on-create readers: when the zone had no such child, the new cell receives
    //   "ZonesNewAirPerOccupant": the number of "ZonesNewAir" (0 without it);
    //   "ZonesSchedulesGroup": the schedule group of the code in "ZonesScheduleIdx"; an unknown code raises
    //     the converter's French error and leaves the new cell without a number;
    //   "ZonesNbPlace": 0.
    XJ_ZONE_TAGS(XJ_TAG_IMPL)

    // The counters of the zone's three classes, each list from position 1; adds nothing to the zone.
    int GetCounterCount();

    IXMLCVCPtr GetCVC() override;
    bool HasCompanion() override;

    int GetDefaultTerminalHeatingType() override { return 0; }
    int GetDefaultTerminalPerimHeatingType() override { return 0; }
    int GetDefaultTerminalHeatingEnergy() override;
    bool IsTerminalHeatingTypeAllowed() override;
    bool IsTerminalHeatingEnergyAllowed() override;
    bool IsTerminalPerimHeatingTypeAllowed() override;
    // Each writes the ID and the item's text in the interface language (from the list named after the cell's
    // tag; without the list the text is left as it was).
    void SetTerminalHeatingType(int ID) override;
    void SetTerminalHeatingEnergy(int ID) override;
    void SetTerminalPerimHeatingType(int ID) override;
    void AssignCVC(const std::string& SystemId, bool Indirect) override;
    void ApplyCategoryRules() override;
    // Rename, Delete and Merge start in the reference building and repeat on the companion; a proposed zone
    // with a reference companion is left alone.
    bool Rename(const std::string& NewName) override;
    bool Delete(bool Ask) override;
    // Other and its companion first leave their system, so that no system counts or lists a removed zone.
    bool Merge(const IXMLZonePtr& Other) override;
    // The copy gets a fresh "Id" (its companion's copy the same one) and no system.
    void Duplicate(IXMLZonePtr& Copy) override;

    bool DefaultNewAirIsPerOccupant() override;
    bool IsHeatPumpTerminal() override;
    bool IsNightSetBackSchedule() override;
    bool CanHaveNightSetBack() override;
    bool CanHaveLightingRegulation() override;
    bool IsHeated() override;
    bool IsCooled() override;
    // A counter total above 1 also needs a dehumidification other than 3201.
    bool IsElectricOrHotWaterZone() override;
    bool IsElectricTerminal() override;
    bool IsElectricOrHeatPumpTerminal() override;
    bool HasCooking() override;
    double GetElectricCookingPower() override;
    double GetFuelCookingPower() override;
    double GetTotalWallArea() override;
    double GetTotalWindowArea() override;
    double GetGroundContactFloorArea() override;
    double GetReducedLightingDensity() override;
    bool IsNewAirDifferentFromRate() override;
    bool IsWindowNEfficient() override;
    bool IsWindowEEfficient() override;
    bool IsWindowSEfficient() override;
    bool IsWindowWEfficient() override;
    int CountEfficientWindowOrientations() override;
    bool IsPoolZoneOfPackagedSystem() override;
    bool IsFirstPoolZoneOfPackagedSystem() override;
    bool IsFirstCounterZoneOfPackagedSystem() override;
    bool IsWalkInCoolerZoneOfPackagedSystem() override;

    // The system whose zone list holds this zone (a non-owning link that may outlive the system's element):
    // the zone's detach hook takes the zone out of that system's lists.
    void SetListingSystem(const std::shared_ptr<plat::TXMLNode>& System) { FListingSystem = System; }

protected:
    void RegisterChildClasses(plat::TXMLRegistrations& r) const override;
    void Detached() override;

private:
    IXMLZonePtr Self();
    IXMLZoneCategoryDataContainerPtr Categories();   // of the zone's variant; none off the tree
    void WriteChoice(TXmlTag Tag, int ID);
    bool PackagedMonozoneSystem(bool AllowIndirect);   // "CVC" names a packaged monozone system, not make-up air
    bool IsFirstZoneOfPackagedSystemIn(bool (IXMLZoneContainer::*Option)());
    void MergeFrom(IXMLZone& Other, bool CountersServed, bool CoolersServed);

    std::weak_ptr<plat::TXMLNode> FListingSystem;
};
