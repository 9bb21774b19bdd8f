#pragma once
// The DOE-2.2 classes of the model: calculation, building, thermal space, HVAC system and cooling coil, plant,
// imported geometry.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "Plat.Exceptions.h"
#include "Plat.StringList.h"
#include "TXJCustomBuildingGeometry.h"
#include "TXJFileBuildingGeometry.h"
#include "TXJscheduleList.h"
#include "XJ.EE.Sim.Basics.CoilSpecs.h"
#include "XJ.EE.Sim.Basics.HvacSystem.h"
#include "XJ.EE.Sim.Basics.Plant.h"
#include "XJ.EE.Sim.DOE2.Basics.h"

struct rTXJxyzValues;

// The thermal space of DOE-2.2.
class TXJDoe22ThermalSpace : public TXJDoe2ThermalSpace {
public:
    TXJDoe22ThermalSpace();

    // The suffix of the geometric space ("-" level "-" section); without one, the DOE-2 tag.
    std::string GetTag2() const override;
    // With drawn geometry: the FLOOR command of the space's level, once per level, then the space's polygon.
    void ExecuteFloorPolygon() override;
    // With drawn geometry: the space's indoor surfaces; a template geometry writes each shared surface once.
    void ExecuteInteriorSurfaces() override;
};

// The HVAC system of DOE-2.2: every system writes the shared section "99".
class TXJDoe22HvacSystem : public TXJDoe2HvacSystem {
public:
    TXJDoe22HvacSystem(TXJCustomBuilding* cBuilding, TXJHvacSystemType TypeOfSys, TXJHvacSystemType SType);

    void Execute() override;
    void AdjustComponents() override;
    void ExecuteMultiZoneConstant() override;
    void ExecuteMultiZoneVariable() override;
    void ExecuteMultiZone() override;
    std::string GetNameSection() const override;
    TXJZoneThermostatType GetThermostatType() const override;
    std::string GetDoe2Type() const override;
};

// The cooling coil of DOE-2.2.
class TXJDoe22HvacCoolingSystem : public TXJDoe2HvacCoolingSystem {
public:
    explicit TXJDoe22HvacCoolingSystem(TXJHvacCustomSystem* cHvacSystem);

    // The chilled-water loop when the system cools, any other loop when it does not.
    bool UsesLoop(TXJWaterLoopType LoopType, TXJLoopUtilizationType Utilization) const override;
};

// The plant of DOE-2.2: the engine's dummy chiller (index 2) and free-cooling chiller (index 3).
class TXJDoe22Plant : public TXJCustomPlant {
public:
    explicit TXJDoe22Plant(TXJCustomBuilding* cBuilding);

    bool GetNeedFreeChiller() const override;
    int GetNbOfEquipmentsVSD(TXJEnergyTransfertMode Mode) const override;
    void Execute0() override;

private:
    // The fields the dummy and free-cooling chillers share.
    void SetEngineChiller(int Index, const char* XMLID);
};

// A geometry read from a DOE-2.2 input: a level per FLOOR command, a geometric space per SPACE command and the
// surfaces and windows written after each space, the lengths of the file in feet converted to metres.
class TXJDoe22BuildingGeometry : public TXJFileBuildingGeometry {
public:
    TXJDoe22BuildingGeometry();
    ~TXJDoe22BuildingGeometry() override;

    // The number of collected blocks.
    std::int32_t NbBlc() const { return FNbBlc; }

    // Per collected block: its number in the input, and its kind (1 floor, 2 space, 3 surface).
    std::vector<std::int32_t> IdxBlc;
    std::vector<std::int32_t> TypBlc;
    // The POLYGON blocks of the input, one "name=block number" line each.
    std::unique_ptr<plat::TStringList> slPoly;

    // Collects the floors, lowest first, each followed by its spaces and their surfaces, and copies them (and
    // the materials, when they are imported, and the polygons) into the imported text; false without POLYGON.
    bool LoadBlocks();
    using TXJFileBuildingGeometry::Load;
    void Load(const plat::TStringList& sl) override;

private:
    struct TLoadState;

    // The points of the POLYGON block of that name, in metres; false when there is no such block.
    bool ReadPolygon(const TLoadState& st, const std::string& cName, aTXJxyzValues& Points);
    void ReadFloor(TLoadState& st);
    void ReadSpace(TLoadState& st);
    void ReadSurface(TLoadState& st);
    // A floor whose plenums are not all first: its occupied spaces numbered from 1, its plenums after them.
    void FinishSections(const TLoadState& st);

    std::int32_t FNbBlc = 0;
};

// The DOE-2.2 calculation: the DOE-2.1E one with the DOE-2.2 files, names and input rework. The engine's
// GetPlantHourlyVariable is the calculation's GetTotalItemKeyword, GetEndUseHourlyVariable its
// GetUsageItemKeyword.
class TXJDOE22Calculation : public TXJDOE2Calculation {
public:
    TXJDOE22Calculation();

    void CopyFiles() override;
    void DeleteSimFiles(bool Flag) override;
    void BuildInput() override;
    std::string GetTotalItemKeyword(int i) const override;
    std::string GetUsageItemKeyword(TXJUsageID u) const override;
    std::string GetMeterKeyword(TXJHeatingSource Source) const override;
    void Run(std::int32_t cRunMode) override;
    using TXJDOE2Calculation::TransformSchedule;
    void TransformSchedule(const std::string& Field, const std::string& SchName, const std::string& Section,
                           const std::string& Title) override;
    void TransformCurve(const std::string& CrvName) override;
};

// A schedule that DOE-2.2 cannot take: a system schedule whose name gives no type, or more periods than its
// text holds.
class EXJDoe22ScheduleError : public plat::Exception {
public:
    using plat::Exception::Exception;
};

// A schedule written in DOE-2.2 form, made by the DOE-2.2 calculation from a DOE-2 schedule.
class TXJDoe22ScheduleList : public TXJscheduleList {
public:
    // The periods with a week that one DOE-2.2 schedule holds: three groups of four.
    static constexpr int MaxWeekPeriods = 12;

    // The schedule of type id cId (two letters); the calculation is not owned.
    TXJDoe22ScheduleList(const std::string& cId, TXJCustomCalculation* cCalculation);

    TXJCustomCalculation* Calculation() const { return Fcalculation; }
    // The DOE-2.2 value kind of the schedule's type; a fraction above 1 is a temperature.
    std::string TypeOfValue() const;

    using TXJscheduleList::Vlist;
    void Vlist(TXJvarList& sl) override;

    // EXJDoe22ScheduleError when the periods with a week go beyond what the text holds.
    void CheckDoe22Periods(const std::string& SchName) const;
    // The DOE-2.2 commands of the schedule named SchName, each library section appended to the input as it is
    // expanded; the produced lines (the caller's). The template library must be loaded.
    std::unique_ptr<plat::TStringList> BuildDoe22Text(const std::string& SchName) const;

private:
    // A value in the schedule's number format.
    std::string FormatDoe22Value(double Value) const;

    TXJCustomCalculation* Fcalculation;
};

// The reports a DOE-2.2 input asks the engine for, read from its report commands (LOADS-REPORT, SYSTEMS-REPORT,
// PLANT-REPORT, ECONOMICS-REPORT): the codes they list, and every report of a command that lists "ALL-SUMMARY"
// or "ALL-REPORTS". Comments ("$" to the next "$" or the end of the line), conditional blocks and macros' bodies
// ask for nothing.
class TXJDoe22ReportRequests {
public:
    explicit TXJDoe22ReportRequests(const plat::TStringList& Input);
    // The report of that code ("PS-H", "BEPU"...) is asked for.
    bool Asks(std::string_view Code) const;

private:
    std::vector<std::string> FCodes;
    // The commands that ask for all their reports.
    std::vector<std::string> FAllOf;
};

// The names a DOE-2.2 input gives its commands ("EQU-EC-1" = BOILER .., "Elec Rate" = UTILITY-RATE ..): what
// the run defines. A quoted name keeps its blanks; names compare without regard to case or to the blanks
// between their words. A command in a conditional block or a macro's body defines nothing.
class TXJDoe22InputNames {
public:
    explicit TXJDoe22InputNames(const plat::TStringList& Input);
    // A command of that name.
    bool Defines(std::string_view Name) const;
    // The names of the commands of that type ("UTILITY-RATE"), in input order.
    std::vector<std::string> NamesOf(std::string_view Type) const;

private:
    struct TCommand {
        std::string Name;
        std::string Type;
    };
    std::vector<TCommand> FCommands;
};

// A simulated building of a DOE-2.2 calculation: one input for every section. GetLoopAutoSizedCapacity is the
// building's GetSimulatedLoopRatedValue; the other engine names map as for the DOE-2.1E building.
class TXJDoe22Building : public TXJDoe2Building {
public:
    TXJDoe22Building(TXJProject* cProject, TXJCustomCalculation* cCalculation, TXJCustomRule* cRule);

    // One entry per floor level: the FLOOR command of that level has been written.
    std::vector<bool> FloorDefined;

    // A POLYGON command named cTag through the given points (metres).
    void AddPolygon(const std::string& cTag, const std::vector<rTXJxyzValues>& Points) override;

    void ExecuteSectionHead(TXJDoe2SectionType Section) override;
    void ExecuteRun() override;
    void ReadHourlyFiles() override;
    void ConvertHourlyReports(bool Flag) override;
    bool CheckRunMessage(const std::string& Text) override;
    bool CheckRunMessages() override;
    void InitAutoSize() override;
    void LoadFileGeometry(const std::string& FileName) override;
    double GetSimulatedBoilerSize() const override;
    double GetSimulatedBoilerLoad() const override;
    double GetSimulatedPlantValue(const std::string& Text, int Index) const override;
    double GetSimulatedLoopRatedValue(TXJWaterLoopType LoopType, TXJEnergyTransfertMode Mode) const override;
    double GetDhwCorrection(TXJEnergyType Energy) const override;
    double GetOverLoadedHours(TXJEnergyTransfertMode Mode) const override;
    bool GetCoolingTowerDualUse() const override;
    void ExecuteGeometryInput() override;
    void ExecuteAutoSizeRuns() override;
    void ExecuteSystemsInput(bool WithPlant, bool WithEconomics) override;
    void ExecuteSectionEnd(TXJDoe2SectionType Section) override;
    // A DOE-2.2 reader takes an absent report as read: the final reading needs the yearly summaries and the
    // utility use always; the end uses when the input asks for them; when it asks for them too, a page of each
    // plant component the building reads that the run has, and the charges of each utility rate it defines.
    void NeedFinalReports(TXJDoe2Extractor& Ex) const override;
    // The plant components whose PS-H page the building reads, by the names it gives them: each unit of its
    // boilers and chillers, and the heat-pump loop's boiler.
    std::vector<std::string> PlantComponentsRead() const;

private:
    // One sizing run: the loads part with the systems and plant parts in that auto-size mode, then its checks.
    void ExecuteSizingStep(int Mode);
    // The input starts again from the building's loads part.
    void RestoreLoadsInput();
    // The result rows of the loads section: the columns of the first hourly data file.
    int LoadsHourlyRows() const;
};
