/*
 * Declares the objects a building keeps after a run, each holding a pointer to that building:
 * demand, cooking powers, hourly export, influence table and simulated HVAC systems.
 * TXJSimulatedHvacSystem exposes its listing figures as virtual getters that an engine class
 * overrides. It also links to the model's TXJHvacCustomSystem through a pointer set after
 * construction. TXJSimulatedHvacSystems is a TXJObjectList of such systems and keeps a system
 * count of its own beside the list.
 */
#pragma once
// Result objects of a simulated building: estimated demand, cooking, hourly analysis export, influence table
// and simulated HVAC systems.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "Plat.StringList.h"
#include "XJ.EE.Sim.Types.h"
#include "XJ.basics.h"

// Named only: every use below goes through a pointer, so the full class is not needed here.
class TXJCustomBuilding;
class TXJHvacCustomSystem;
class TXJSimulatedHvacSystems;

// The estimated demand of a building after a run.
class TXJEstimatedDemand : public TXJObject {
public:
    explicit TXJEstimatedDemand(TXJCustomBuilding* cBuilding);

    TXJCustomBuilding* Building() const { return FBuilding; }

    void ExecuteInfo(plat::TStringList& sl) const;
    void LoadInfo(const plat::TStringList& sl);
    double GetPercentile(int Month) const;
    double GetStatisticalMarker(int Index, int Month) const;
    void Execute() override;

protected:
    TXJCustomBuilding* FBuilding;
};

// The cooking powers of a building: 3 x 3 powers by energy, in BTU/h.
class TXJCookingSimulation : public TXJObject {
public:
    explicit TXJCookingSimulation(TXJCustomBuilding* cBuilding);

    TXJCustomBuilding* Building() const { return FBuilding; }

    double Power(int i, int j) const;
    bool HasPower() const;
    double CookingPower() const;
    void ExecuteInfo(plat::TStringList& sl) const;
    void LoadInfo(const plat::TStringList& sl);
    void WriteTable(plat::TStringList& sl) const;

protected:
    TXJCustomBuilding* FBuilding;
    // Zero-filled at construction, so HasPower is false and Power gives 0 until something fills
    // the table.
    std::array<std::array<double, 3>, 3> FPower = {};
    // The three totals that CookingPower adds. They are kept apart from FPower, which CookingPower
    // does not read.
    std::array<double, 3> FTotalPower = {};
};

// The hourly analysis export of a building.
class TXJHourlyReportAnalysisFile : public TXJObject {
public:
    explicit TXJHourlyReportAnalysisFile(TXJCustomBuilding* cBuilding);

    TXJCustomBuilding* Building() const { return FBuilding; }
    const std::string& FileName() const { return FFileName; }
    const std::string& Separator() const { return FSeparator; }

    using TXJObject::Vlist;
    // The using declaration above keeps TXJObject's other Vlist overloads visible; without it this
    // override would hide them.
    void Vlist(TXJvarList& sl) override;
    void Execute() override;

protected:
    TXJCustomBuilding* FBuilding;
    std::string FFileName;
    std::string FSeparator;
    plat::TStringList Titles;
    std::vector<std::int32_t> ItemIndx;
};

// The influence table of a building after a run.
class TXJInfluenceResults : public TXJObject {
public:
    explicit TXJInfluenceResults(TXJCustomBuilding* cBuilding);

    TXJCustomBuilding* Building() const { return FBuilding; }

    std::string FileName() const;
    void Execute() override;

protected:
    TXJCustomBuilding* FBuilding;
};

// The simulated results of one HVAC system.
class TXJSimulatedHvacSystem : public TXJObjectOfList {
public:
    TXJSimulatedHvacSystem(TXJSimulatedHvacSystems* cSystems, TXJCustomBuilding* cBuilding);

    TXJCustomBuilding* Building() const { return FBuilding; }
    const std::string& Name() const { return FName; }
    void SetName(const std::string& v) { FName = v; }
    TXJHvacCustomSystem* HvacSystem() const { return FHvacSystem; }
    void SetHvacSystem(TXJHvacCustomSystem* v) { FHvacSystem = v; }

    // Virtual listing getters. The base answers 0 or an empty text; TXJDoe2SimulatedHvacSystem
    // reads each one from its reports.
    virtual double GetSystemLoad(int Index, int Month) const;
    virtual double GetSystemUtility(int Index, int Month) const;
    virtual double GetDeservedArea() const;
    virtual double GetRefgDefrostEnergy(int Month) const;
    virtual double GetRefgTotalEnergy(int Month) const;
    // Not virtual: built on GetSystemLoad with month mTot.
    double GetAnnualSystemLoad(int Index) const;
    virtual double GetExhaustAirFlow() const;
    virtual double GetFanValue() const;
    virtual double GetMaxPeople() const;
    virtual double GetOutsideAirRatio() const;
    virtual std::string GetTypeOf() const;
    virtual double GetUnitLoad(TXJEnergyTransfertMode Mode) const;
    virtual double GetHCcapacity(TXJEnergyTransfertMode Mode) const;
    virtual double GetDesignHCcapacity(TXJEnergyTransfertMode Mode) const;
    // The two flows have no base answer, only XJ_ABSTRACT.
    virtual double GetVentilationFlow() const;
    virtual double GetVentilationReturnFlow() const;

protected:
    TXJCustomBuilding* FBuilding;
    TXJSimulatedHvacSystems* FSystems;
    std::string FName;
    // Null until SetHvacSystem is called. The DOE-2 unit load answers 0 while it is null.
    TXJHvacCustomSystem* FHvacSystem = nullptr;
};

// The simulated HVAC systems of a building (owned).
class TXJSimulatedHvacSystems : public TXJObjectList {
public:
    explicit TXJSimulatedHvacSystems(TXJCustomBuilding* cBuilding);

    TXJCustomBuilding* Building() const { return FBuilding; }
    // Kept apart from the list's own item count.
    std::int32_t NumberOf() const { return FNumberOf; }

    TXJSimulatedHvacSystem* Items(int i) const;
    void Execute() override;

protected:
    TXJCustomBuilding* FBuilding;
    std::int32_t FNumberOf = 0;
    // Null at construction.
    const plat::TStringList* FNames = nullptr;
};
