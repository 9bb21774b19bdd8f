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

class TXJCustomBuilding;
class TXJHvacCustomSystem;
class TXJSimulatedHvacSystems;

// The estimated demand of a building after a run.
class TXJEstimatedDemand : public TXJObject {
public:
    explicit TXJEstimatedDemand(TXJCustomBuilding* cBuilding);

    TXJCustomBuilding* Building() const { return FBuilding; }

    bool HaveResults() const { return FHaveResults; }
    // Lines "BPPOK" and "BPP" + percentile + month; markers with two decimals and a point.
    void ExecuteInfo(plat::TStringList& sl) const;
    // The markers and the results flag; the percentiles are not kept in the file.
    void LoadInfo(const plat::TStringList& sl);
    // Month 0 to 11; 0 outside.
    double GetPercentile(int Month) const;
    // Marker 0 to 2 (percentiles 25, 50, 75), month 0 to 11; 0 outside.
    double GetStatisticalMarker(int Index, int Month) const;
    bool GetEnabled() const override { return FHaveResults; }
    void Execute() override;

protected:
    TXJCustomBuilding* FBuilding;
    std::array<double, 12> FPercentile = {};
    std::array<std::array<double, 12>, 3> FStatisticalMarker = {};
    bool FHaveResults = false;
};

// The cooking powers of a building: 3 x 3 powers by energy, in BTU/h.
class TXJCookingSimulation : public TXJObject {
public:
    explicit TXJCookingSimulation(TXJCustomBuilding* cBuilding);

    TXJCustomBuilding* Building() const { return FBuilding; }

    double Power(int i, int j) const;
    double GetPower(int i, int j) const { return Power(i, j); }
    // Stores one power and brings its row's total up to date.
    void SetPower(int i, int j, double Value);
    double GetTotalPower(int i) const;
    bool HasPower() const;
    double CookingPower() const;
    void Reset();
    // Share of power (i, j) in row i's total; natural gas and propane share one total. 0 without power.
    double GetRatio(int i, int j) const;
    // Share of the columns b (1: both fuels, else electricity) in the rows a (1: both fuels, else electricity).
    double GetEnergyRatio(int a, int b) const;
    void ExecuteInfo(plat::TStringList& sl) const;
    void LoadInfo(const plat::TStringList& sl);
    void WriteTable(plat::TStringList& sl) const;
    using TXJObject::Vlist;
    void Vlist(TXJvarList& sl) override;

protected:
    TXJCustomBuilding* FBuilding;
    std::array<std::array<double, 3>, 3> FPower = {};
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
    void Vlist(TXJvarList& sl) override;
    void Execute() override;

protected:
    TXJCustomBuilding* FBuilding;
    std::string FFileName;
    std::string FSeparator;
    plat::TStringList Titles;
    std::vector<std::int32_t> ItemIndx;
};

// The influence table of a building after a run: how much each envelope and load component weighs in the
// heating and cooling energy of electricity, natural gas, propane and fuel oil.
class TXJInfluenceResults : public TXJObject {
public:
    explicit TXJInfluenceResults(TXJCustomBuilding* cBuilding);

    TXJCustomBuilding* Building() const { return FBuilding; }

    // The building's file name followed by the suffix of the variable library ("INFLUFIC").
    std::string FileName() const;
    // Writes the table (Windows-1252). A suffix that is not a plain name writes nothing.
    void Execute() override;
    // Electricity has a heating and a cooling column, the fuels a heating one.
    static bool IncludeColumn(TXJEnergyType Energy, TXJEnergyTransfertMode Mode);
    // Row 0 to 6: roof, walls, windows, floor, occupation, internal gains, infiltration.
    double GetInfluence(TXJEnergyType Energy, TXJEnergyTransfertMode Mode, int Row) const;
    static TXJUsageID GetEndUseOfMode(TXJEnergyTransfertMode Mode);

protected:
    TXJCustomBuilding* FBuilding;
};

// The simulated results of one HVAC system, read from the engine's reports through its tag (the engine's name
// of the system) and matched to the building's HVAC system of that tag.
class TXJSimulatedHvacSystem : public TXJObjectOfList {
public:
    TXJSimulatedHvacSystem(TXJSimulatedHvacSystems* cSystems, TXJCustomBuilding* cBuilding);

    TXJCustomBuilding* Building() const { return FBuilding; }
    TXJSimulatedHvacSystems* Systems() const { return FSystems; }
    const std::string& Name() const { return FName; }
    void SetName(const std::string& v) { FName = v; }
    TXJHvacCustomSystem* HvacSystem() const { return FHvacSystem; }
    void SetHvacSystem(TXJHvacCustomSystem* v) { FHvacSystem = v; }
    double DeservedArea() const { return GetDeservedArea(); }
    double ExhaustAirFlow() const { return GetExhaustAirFlow(); }
    double FanValue() const { return GetFanValue(); }
    double MaxPeople() const { return GetMaxPeople(); }
    double OutsideAirRatio() const { return GetOutsideAirRatio(); }
    std::string TypeOf() const { return GetTypeOf(); }
    double VentilationFlow() const { return GetVentilationFlow(); }
    double VentilationReturnFlow() const { return GetVentilationReturnFlow(); }

    virtual double GetSystemLoad(int Index, int Month) const;
    virtual double GetSystemUtility(int Index, int Month) const;
    virtual double GetDeservedArea() const;
    virtual double GetRefgDefrostEnergy(int Month) const;
    virtual double GetRefgTotalEnergy(int Month) const;
    double GetAnnualSystemLoad(int Index) const;
    virtual double GetExhaustAirFlow() const;
    virtual double GetFanValue() const;
    virtual double GetMaxPeople() const;
    virtual double GetOutsideAirRatio() const;
    virtual std::string GetTypeOf() const;
    virtual double GetUnitLoad(TXJEnergyTransfertMode Mode) const;
    virtual double GetHCcapacity(TXJEnergyTransfertMode Mode) const;
    virtual double GetDesignHCcapacity(TXJEnergyTransfertMode Mode) const;
    virtual double GetVentilationFlow() const;
    virtual double GetVentilationReturnFlow() const;

    using TXJObjectOfList::Vlist;
    void Vlist(TXJvarList& sl) override;

protected:
    TXJCustomBuilding* FBuilding;
    TXJSimulatedHvacSystems* FSystems;
    std::string FName;
    TXJHvacCustomSystem* FHvacSystem = nullptr;
};

// The simulated HVAC systems of a building (owned), rebuilt by each Execute from the engine's system names.
class TXJSimulatedHvacSystems : public TXJTypedList<TXJSimulatedHvacSystem> {
public:
    explicit TXJSimulatedHvacSystems(TXJCustomBuilding* cBuilding);
    ~TXJSimulatedHvacSystems() override;

    TXJCustomBuilding* Building() const { return FBuilding; }
    std::int32_t NumberOf() const { return FNumberOf; }
    void SetNumberOf(std::int32_t v) { FNumberOf = v; }
    // A copy of the engine reader's names: the reader goes with the next extraction.
    const plat::TStringList& Names() const { return FNames; }
    void SetNames(const plat::TStringList& v) { FNames.Assign(v); }

    // One simulated system per name, matched to the HVAC system of its tag, or else of its first thermal
    // space's system tag.
    void Execute() override;

protected:
    TXJCustomBuilding* FBuilding;
    std::int32_t FNumberOf = 0;
    plat::TStringList FNames;

private:
    // No HVAC system keeps a pointer to a simulated system about to be freed.
    void ReleaseHvacSystems();
};
