#pragma once
// Item IDs of the project document's choice lists turned into the model's enumerations, and the small
// services kept beside them: base-36 codes, the DOV schedule codes, the one-time load of the engine
// libraries and the model's current project type.
//
// Every converter is a table of one lookup type: ID -> value, a default for an unlisted ID and, for some, a
// building-error code. An unlisted ID never raises: it gives the default and, when the table has an error
// code and a building is being filled (SetCurrentBuilding), adds that error to the building's errors.
// The document's value cells call these at edit time, so they live in the model, below the document.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "XJ.EE.Sim.Types.h"
#include "XJ.typesunit.h"

class TXJCustomBuilding;

// ---- The building being filled (not owned; none outside a conversion) ----------------------------------
TXJCustomBuilding* GetCurrentBuilding();
void SetCurrentBuilding(TXJCustomBuilding* Building);

// ---- The lookup type --------------------------------------------------------------------------------------
struct TXJIdMapEntry {
    std::uint16_t ID;
    int Value;   // the enumeration's ordinal, or a plain index
};

struct TXJIdConverter {
    const char* Name;
    std::vector<TXJIdMapEntry> Entries;
    int Default;
    int ErrorCode;   // 0: an unlisted ID is silent
    // The value of ID; an unlisted one gives Default and reports ErrorCode on the current building.
    int Lookup(std::uint16_t ID) const;
};

// Every converter table, by its operation's name (for listings and tests).
const std::vector<const TXJIdConverter*>& AllIdConverters();
const TXJIdConverter* FindIdConverter(const std::string& Name);

// Without building error.
TXJRateType GetRateTypeFromID(std::uint16_t ID);
TXJHeatingSource GetHeatingSourceFromProcessEnergyID(std::uint16_t ID);
TXJFloorWeightType GetFloorWeightFromID(std::uint16_t ID);
TXJVentilatorCurveType GetFanCurveFromID(std::uint16_t ID);
TXJCoolingSourceType GetCoolingSourceFromID(std::uint16_t ID);
TXJInputAirTemperatureMode GetInputAirTemperatureModeFromID(std::uint16_t ID);
TXJOutsideAirControlType GetOutsideAirControlFromID(std::uint16_t ID);
TXJElectricUtility GetElectricUtilityFromID(std::uint16_t ID);
TXJProvinces GetProvinceFromWeatherRegionID(std::uint16_t ID);
TXJRegions GetRegionFromWeatherRegionID(std::uint16_t ID);
TXJBuildingVocation GetBuildingVocationFromID(std::uint16_t ID);
// rcMontreal for every ID when the application's client is vakNUV.
TXJReferenceCity GetReferenceCityFromWeatherID(std::uint16_t ID);

// With building error.
TXJHeatingSource GetHeatingSourceFromZoneHeatingID(std::uint16_t ID);
int GetGlassIndexFromWindowTypeID(std::uint16_t ID);
TXJHeatingSource GetHeatingSourceFromFuelID(std::uint16_t ID);
TXJExteriorLightingType GetExteriorLightingTypeFromID(std::uint16_t ID);
TXJCoolingTowerType GetCoolingTowerTypeFromID(std::uint16_t ID);
TXJHeatingSource GetHeatingSourceFromBoilerFuelID(std::uint16_t ID);
TXJCoolingSystemCompressorType GetCompressorTypeFromID(std::uint16_t ID);
TXJHeatingSource GetHeatingSourceFromPreHeatID(std::uint16_t ID);
TXJHeatingSource GetHeatingSourceFromVentilationID(std::uint16_t ID);
TXJHeatingSource GetHeatingSourceFromHumidifierID(std::uint16_t ID);
TXJHvacRecoveryType GetRecoveryTypeFromID(std::uint16_t ID);
TXJInteriorLightingType GetInteriorLightingTypeFromID(std::uint16_t ID);
TXJInteriorLightingRegulationType GetLightingRegulationFromID(std::uint16_t ID);
int GetSlabOnGradeIsolationIndex(std::uint16_t ID);
int GetBasementWallIsolationIndex(std::uint16_t ID);
TXJDehumificatorType GetPoolDehumidifierFromID(std::uint16_t ID);
TXJCondenserType GetCondenserTypeFromID(std::uint16_t ID);
TXJDischargePressureControl GetDischargePressureControlFromID(std::uint16_t ID);
TXJDehumificatorType GetCounterDehumidifierFromID(std::uint16_t ID);
TXJDisplayCabinetType GetDisplayCabinetTypeFromID(std::uint16_t ID);
TXJDefrostingType GetDefrostingTypeFromID(std::uint16_t ID);
TXJDefrostingControlType GetDefrostingControlFromID(std::uint16_t ID);
TXJAntiFoggingControlType GetAntiFoggingControlFromID(std::uint16_t ID);
TXJRoofType GetRoofTypeFromID(std::uint16_t ID);
TXJWindowType GetWindowTypeFromID(std::uint16_t ID);
TXJBoilerKind GetBoilerKindFromID(std::uint16_t ID);

// ---- Base 36 ------------------------------------------------------------------------------------------------
// "0".."9", "A".."Z" (either case). An invalid character raises "Caractère invalide pour nombre en base 36";
// seven characters or more, or a value above 2147483647, raise plat::ERangeError. "" gives 0.
int Base36ToInt(const std::string& Text);
// At most four digits: a value outside 0 .. 36^4 - 1 raises plat::ERangeError instead of giving a wrong code.
std::string IntToBase36(int Value, int MinDigits);
std::string IntToBase36Pad2(int Value);

// ---- DOV schedule codes -------------------------------------------------------------------------------------
// An unknown code raises "Horaire inconnu pour le DOV : " and the code.
std::uint16_t GetScheduleGroupFromDovCode(const std::string& Code);
// Four groups have a school variant, given when the zone's category "Index" div 1000 is 24; the category is
// asked for only for them (the callback gives it). An unknown group raises "horaire DOV  #<n> invalide".
std::string GetDovCodeFromScheduleGroup(const std::function<int()>& CategoryIndex, std::uint16_t GroupID);

// ---- Engine libraries and project type ----------------------------------------------------------------------
// Where a library's text is read from: the file in the resources folder, else the resource (the
// application's LoadRessource by default); raises when neither holds it.
using TXJResourceReader =
    std::function<void(std::string& Text, const std::string& ResourceName, const std::string& FileName)>;
void SetEngineLibraryReader(TXJResourceReader Reader);   // empty: the application's own
// Loads the engine template library (with its EnergyPlus and DOE-2.2 sections), the report-analysis library
// when it exists, and the variable library, once per process. A library start-up already loaded is kept (the
// model points at it). Every text is read before anything is loaded: a missing one raises, leaves the flag
// unset and changes nothing. Always True otherwise.
bool LoadEngineLibraries();
bool EngineLibrariesLoaded();
void ResetEngineLibrariesLoaded();   // the process's start state (tests, model reset)
// The model's current project type: ptNewConstruction or ptExistingBuilding.
void SetEngineProjectType(bool NewConstruction);
