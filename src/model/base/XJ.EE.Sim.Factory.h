#pragma once
// The creation functions of the model's engine classes, by engine and role: the building asks here for its
// spaces, systems, plant, extractors and geometry, the system for its coil specifications, the plant
// assignment for its domestic hot water, the extractor for its listing index, the simulated systems for
// their items, the design days for the engine's input reader. The engines register their own classes from
// their own layer: the model names none of them. The geometry role is keyed by footprint type, as the project's
// GetGeometry chooses it. Registration is an explicit call at start-up (RegisterModelFactories fills the
// defaults); a role without a function for an engine creates nothing. A test can put its own class in a role
// for its own duration (TXJScopedFactory).
#include <cstdint>
#include <functional>
#include <map>
#include <memory>

#include "XJ.EE.Sim.Types.h"

class TXJProject;
class TXJCustomBuilding;
class TXJCustomCalculation;
class TXJCustomRule;
class TXJCustomBuildingSpace;
class TXJCustomThermalSpace;
class TXJCustomThermalZone;
class TXJHvacCustomSystem;
class TXJHvacCustomCoolingSystem;
class TXJHvacCustomHeatingSystem;
class TXJCustomPlant;
class TXJPlantAssignment;
class TXJCustomDomesticHotWater;
class TXJCustomExtractor;
class TXJCustomSimulationReport;
class TXJSimulatedHvacSystem;
class TXJSimulatedHvacSystems;
class TXJInputExpandFile;
class TXJCustomBuildingGeometry;
class TXJCustomBuildingSpace;
class TXJPool;
class TXJRefrigeratedCounter;
class TXJColdRoom;

enum TXJFactoryRole : std::uint8_t {
    frSpace,
    frPlenumSpace,
    frThermalSpace,
    frThermalZone,
    frSystem,
    frCoolingSpec,
    frHeatingSpec,
    frPlant,
    frDomesticHotWater,
    frExtractor,
    frGeometry,
    frCalculation,
    frBuilding,
    frPool,
    frRefrigeratedCounter,
    frColdRoom,
    frSimulationReport,
    frSimulatedSystem,
    frExpandFile
};

using TXJSpaceCreator = std::function<std::unique_ptr<TXJCustomBuildingSpace>(TXJCustomBuilding*)>;
using TXJThermalSpaceCreator = std::function<std::unique_ptr<TXJCustomThermalSpace>()>;
using TXJThermalZoneCreator =
    std::function<std::unique_ptr<TXJCustomThermalZone>(TXJCustomBuildingSpace*, TXJOrientation)>;
// The arguments in the order of the building's NewHvac: the system type, then the sub-type.
using TXJSystemCreator = std::function<std::unique_ptr<TXJHvacCustomSystem>(
    TXJCustomBuilding*, TXJHvacSystemType TypeOfHvac, TXJHvacSystemType SubType)>;
using TXJCoolingSpecCreator = std::function<std::unique_ptr<TXJHvacCustomCoolingSystem>(TXJHvacCustomSystem*)>;
using TXJHeatingSpecCreator = std::function<std::unique_ptr<TXJHvacCustomHeatingSystem>(TXJHvacCustomSystem*)>;
using TXJPlantCreator = std::function<std::unique_ptr<TXJCustomPlant>(TXJCustomBuilding*)>;
using TXJDomesticHotWaterCreator = std::function<std::unique_ptr<TXJCustomDomesticHotWater>(TXJPlantAssignment*)>;
using TXJExtractorCreator = std::function<std::unique_ptr<TXJCustomExtractor>(TXJCustomBuilding*)>;
using TXJGeometryCreator = std::function<std::unique_ptr<TXJCustomBuildingGeometry>()>;
// The index of the engine's listing, for an extractor.
using TXJSimulationReportCreator = std::function<std::unique_ptr<TXJCustomSimulationReport>(TXJCustomExtractor*)>;
// One simulated HVAC system of the engine's reports.
using TXJSimulatedSystemCreator =
    std::function<std::unique_ptr<TXJSimulatedHvacSystem>(TXJSimulatedHvacSystems*, TXJCustomBuilding*)>;
// The block file of the engine's input text, bound to a calculation (none: unbound).
using TXJExpandFileCreator = std::function<std::unique_ptr<TXJInputExpandFile>(TXJCustomCalculation*)>;
// The equipment of a space does not depend on the engine: one function per role.
using TXJPoolCreator = std::function<std::unique_ptr<TXJPool>(TXJCustomBuildingSpace*)>;
using TXJRefrigeratedCounterCreator = std::function<std::unique_ptr<TXJRefrigeratedCounter>(TXJCustomBuildingSpace*)>;
using TXJColdRoomCreator = std::function<std::unique_ptr<TXJColdRoom>(TXJCustomBuildingSpace*)>;
using TXJCalculationCreator = std::function<std::unique_ptr<TXJCustomCalculation>()>;
// The arguments in the building's own order: project, calculation, rule.
using TXJBuildingCreator =
    std::function<std::unique_ptr<TXJCustomBuilding>(TXJProject*, TXJCustomCalculation*, TXJCustomRule*)>;

class TXJModelFactories {
public:
    // Registration; an empty function removes the entry.
    void SetSpace(TXJCalculationType Engine, TXJSpaceCreator f) { Put(FSpace, Engine, std::move(f)); }
    void SetPlenumSpace(TXJCalculationType Engine, TXJSpaceCreator f) { Put(FPlenumSpace, Engine, std::move(f)); }
    void SetThermalSpace(TXJCalculationType Engine, TXJThermalSpaceCreator f)
    {
        Put(FThermalSpace, Engine, std::move(f));
    }
    void SetThermalZone(TXJCalculationType Engine, TXJThermalZoneCreator f) { Put(FThermalZone, Engine, std::move(f)); }
    void SetSystem(TXJCalculationType Engine, TXJSystemCreator f) { Put(FSystem, Engine, std::move(f)); }
    void SetCoolingSpec(TXJCalculationType Engine, TXJCoolingSpecCreator f) { Put(FCoolingSpec, Engine, std::move(f)); }
    void SetHeatingSpec(TXJCalculationType Engine, TXJHeatingSpecCreator f) { Put(FHeatingSpec, Engine, std::move(f)); }
    void SetPlant(TXJCalculationType Engine, TXJPlantCreator f) { Put(FPlant, Engine, std::move(f)); }
    void SetDomesticHotWater(TXJCalculationType Engine, TXJDomesticHotWaterCreator f)
    {
        Put(FDomesticHotWater, Engine, std::move(f));
    }
    void SetExtractor(TXJCalculationType Engine, TXJExtractorCreator f) { Put(FExtractor, Engine, std::move(f)); }
    void SetGeometry(TXJBuildingGeometryType Type, TXJGeometryCreator f) { Put(FGeometry, Type, std::move(f)); }
    void SetSimulationReport(TXJCalculationType Engine, TXJSimulationReportCreator f)
    {
        Put(FSimulationReport, Engine, std::move(f));
    }
    void SetSimulatedSystem(TXJCalculationType Engine, TXJSimulatedSystemCreator f)
    {
        Put(FSimulatedSystem, Engine, std::move(f));
    }
    void SetExpandFile(TXJCalculationType Engine, TXJExpandFileCreator f) { Put(FExpandFile, Engine, std::move(f)); }
    void SetCalculation(TXJCalculationType Engine, TXJCalculationCreator f) { Put(FCalculation, Engine, std::move(f)); }
    void SetBuilding(TXJCalculationType Engine, TXJBuildingCreator f) { Put(FBuilding, Engine, std::move(f)); }

    void SetPool(TXJPoolCreator f) { Put(FPool, 0, std::move(f)); }
    void SetRefrigeratedCounter(TXJRefrigeratedCounterCreator f) { Put(FRefrigeratedCounter, 0, std::move(f)); }
    void SetColdRoom(TXJColdRoomCreator f) { Put(FColdRoom, 0, std::move(f)); }

    // Creation; none when the role has no function for that engine.
    std::unique_ptr<TXJCustomBuildingSpace> NewSpace(TXJCalculationType Engine, TXJCustomBuilding* Building) const;
    std::unique_ptr<TXJCustomBuildingSpace> NewPlenumSpace(TXJCalculationType Engine,
                                                           TXJCustomBuilding* Building) const;
    std::unique_ptr<TXJCustomThermalSpace> NewThermalSpace(TXJCalculationType Engine) const;
    std::unique_ptr<TXJCustomThermalZone> NewThermalZone(TXJCalculationType Engine, TXJCustomBuildingSpace* Space,
                                                         TXJOrientation Dir) const;
    std::unique_ptr<TXJHvacCustomSystem> NewHvac(TXJCalculationType Engine, TXJCustomBuilding* Building,
                                                 TXJHvacSystemType TypeOfHvac, TXJHvacSystemType SubType) const;
    std::unique_ptr<TXJHvacCustomCoolingSystem> NewCoolingSpec(TXJCalculationType Engine,
                                                               TXJHvacCustomSystem* System) const;
    std::unique_ptr<TXJHvacCustomHeatingSystem> NewHeatingSpec(TXJCalculationType Engine,
                                                               TXJHvacCustomSystem* System) const;
    std::unique_ptr<TXJCustomPlant> NewPlant(TXJCalculationType Engine, TXJCustomBuilding* Building) const;
    std::unique_ptr<TXJCustomDomesticHotWater> NewDomesticHotWater(TXJCalculationType Engine,
                                                                   TXJPlantAssignment* PlantAssign) const;
    std::unique_ptr<TXJCustomExtractor> NewExtractor(TXJCalculationType Engine, TXJCustomBuilding* Building) const;
    std::unique_ptr<TXJCustomBuildingGeometry> NewGeometry(TXJBuildingGeometryType Type) const;
    std::unique_ptr<TXJCustomSimulationReport> NewSimulationReport(TXJCalculationType Engine,
                                                                   TXJCustomExtractor* Extractor) const;
    std::unique_ptr<TXJSimulatedHvacSystem>
    NewSimulatedSystem(TXJCalculationType Engine, TXJSimulatedHvacSystems* Systems, TXJCustomBuilding* Building) const;
    std::unique_ptr<TXJInputExpandFile> NewExpandFile(TXJCalculationType Engine,
                                                      TXJCustomCalculation* Calculation) const;
    std::unique_ptr<TXJPool> NewPool(TXJCustomBuildingSpace* Space) const;
    std::unique_ptr<TXJRefrigeratedCounter> NewRefrigeratedCounter(TXJCustomBuildingSpace* Space) const;
    std::unique_ptr<TXJColdRoom> NewColdRoom(TXJCustomBuildingSpace* Space) const;
    // The calculation and building classes belong to the project's units: they call the function
    // themselves (none when the engine has no entry).
    const TXJCalculationCreator* CalculationCreator(TXJCalculationType Engine) const
    {
        return Find(FCalculation, static_cast<int>(Engine));
    }
    const TXJBuildingCreator* BuildingCreator(TXJCalculationType Engine) const
    {
        return Find(FBuilding, static_cast<int>(Engine));
    }

    bool Has(TXJFactoryRole Role, int Key) const;
    void Clear();

private:
    friend class TXJScopedFactory;
    template <class F, class K>
    static void Put(std::map<int, F>& m, K key, F f)
    {
        if (f)
            m[static_cast<int>(key)] = std::move(f);
        else
            m.erase(static_cast<int>(key));
    }
    template <class F>
    static const F* Find(const std::map<int, F>& m, int key)
    {
        const auto it = m.find(key);
        return it == m.end() ? nullptr : &it->second;
    }

    std::map<int, TXJSpaceCreator> FSpace, FPlenumSpace;
    std::map<int, TXJThermalSpaceCreator> FThermalSpace;
    std::map<int, TXJThermalZoneCreator> FThermalZone;
    std::map<int, TXJSystemCreator> FSystem;
    std::map<int, TXJCoolingSpecCreator> FCoolingSpec;
    std::map<int, TXJHeatingSpecCreator> FHeatingSpec;
    std::map<int, TXJPlantCreator> FPlant;
    std::map<int, TXJDomesticHotWaterCreator> FDomesticHotWater;
    std::map<int, TXJExtractorCreator> FExtractor;
    std::map<int, TXJGeometryCreator> FGeometry;
    std::map<int, TXJCalculationCreator> FCalculation;
    std::map<int, TXJBuildingCreator> FBuilding;
    std::map<int, TXJPoolCreator> FPool;
    std::map<int, TXJRefrigeratedCounterCreator> FRefrigeratedCounter;
    std::map<int, TXJColdRoomCreator> FColdRoom;
    std::map<int, TXJSimulationReportCreator> FSimulationReport;
    std::map<int, TXJSimulatedSystemCreator> FSimulatedSystem;
    std::map<int, TXJExpandFileCreator> FExpandFile;
};

// The registry of the process.
TXJModelFactories& ModelFactories();

// Keeps the whole registry as it was and puts it back at the end of its scope, so a test can register its
// own classes in any role.
class TXJScopedFactory {
public:
    TXJScopedFactory() : FSaved(ModelFactories()) {}
    ~TXJScopedFactory() { ModelFactories() = FSaved; }
    TXJScopedFactory(const TXJScopedFactory&) = delete;
    TXJScopedFactory& operator=(const TXJScopedFactory&) = delete;

private:
    TXJModelFactories FSaved;
};

// The default classes of every role: the model's base classes for the three engines, until the engine
// adapters register their own; nothing under ctUndefined, nothing in the roles only an engine fills (the
// listing index, the simulated systems, the input reader, the engines' geometries: the box geometry of a
// building without a drawn footprint and those read from an engine's input). Called at start-up and by test
// fixtures; it first clears the registry.
void RegisterModelFactories();
