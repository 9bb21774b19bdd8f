#pragma once
// The list of HVAC systems of a building.
#include <array>
#include <cstdint>
#include <string>

#include "XJ.EE.Sim.Types.h"
#include "XJ.basics.h"

class TXJCustomBuilding;
class TXJHvacCustomSystem;

// The HVAC systems of a building (owned), or a list that refers to systems (the outside-air-to list of a
// system).
class TXJHvacSystems : public TXJTypedList<TXJHvacCustomSystem> {
public:
    TXJHvacSystems(TXJCustomBuilding* cBuilding, bool cOwnsObjects = true);

    std::int32_t ofsNo() const { return FofsNo; }
    void SetofsNo(std::int32_t v) { FofsNo = v; }
    TXJCustomBuilding* Building() const { return FBuilding; }

    // Both count the removal for the numbering of new systems. The building's list first takes the
    // system out of everything that refers to it, then frees it; a list of references only drops it.
    void DeleteAt(int Index);
    // The system's former position, -1 when the list does not hold it.
    int Remove(TXJHvacCustomSystem* HvacSystem);
    void SetCorrRefgKwh(int Month, double Value);
    void SetCorrSpaceHeat(int Month, double Value);
    double GetCorrRefgKwh(int Month) const;
    double GetCorrSpaceHeat(int Month) const;
    bool NeedAutoSizing() const;
    double Supply() const;
    TXJHvacCustomSystem* ItemByXMLID(const std::string& XMLID) const;
    TXJHvacCustomSystem* FindHvacFromTag(const std::string& Tag) const;
    // Each system whose make-up air index names a system of the list takes its outside air from it.
    void LinkAirMakeUp();
    // The area of the spaces served through a loop: each using system's own (not a multi-zone make-up-air
    // system's) and those of the systems it feeds.
    double AreaServedByLoop(TXJWaterLoopType LoopType, TXJLoopUtilizationType Utilization) const;
    bool LoopInUse(TXJWaterLoopType LoopType) const;
    // The systems' tags in one text, four to a line (continuation lines indented by 16 blanks).
    std::string ListTags() const;
    double HeatPumpCapacity() const;
    bool NeedCoolingFunction() const;
    bool HasHotWaterHeating() const;
    using TXJObjectList::Vlist;
    void Vlist(TXJvarList& sl) override;
    // The systems' part of the engine input: the on and off schedules, the loops in use (the DOE-2.2
    // plant writes its own), the enabled systems, then the schedules and curves they used.
    void Execute() override;
    void ExecuteExpanded();
    // The cooling function, then per system the pool dehumidification or the counters' anti-fogging.
    void AddFunction();
    // The pseudo zone of each multi-zone make-up air system whose engine creates one; once per building
    // write.
    void AddDummySpace();

protected:
    std::int32_t FofsNo = 0;
    std::array<double, 13> FCorrRefgKwh = {};
    std::array<double, 13> FCorrSpaceHeat = {};
    TXJCustomBuilding* FBuilding;
};
