/*
 * Converts numeric IDs read from input into enum values or integer indices, reads and writes
 * base-36 codes, maps DOV schedule codes to and from schedule group IDs, and loads the engine's
 * text libraries into the shared simulation globals. Each ID table is a TXJIdConverter that holds
 * a name, ID-to-value entries, a default and an error code. TXJIdConverter::Lookup scans the
 * entries. On a miss it adds the error code to the building last passed to SetCurrentBuilding, so
 * that building must be set before conversions whose misses should be recorded.
 * SetEngineLibraryReader, when called before LoadEngineLibraries, replaces the application's
 * resource lookup for the library texts.
 */
#include "XJ.EE.Sim.IDConverters.h"

#include <cmath>
#include <memory>
#include <sstream>

#include "Plat.Exceptions.h"
#include "Plat.Text.h"
#include "TXJCustomBuilding.h"
#include "TXJInputFile.h"
#include "TXJMsgValidationList.h"
#include "TXJSimulationGlobals.h"
#include "XJ.Application.h"

namespace {

// Building that Lookup reports unmatched IDs to. It is a plain pointer set through
// SetCurrentBuilding and never freed here. While it is null, converters still return their
// defaults, but no error is recorded anywhere.
TXJCustomBuilding* GCurrentBuilding = nullptr;

// Ranges of consecutive IDs mapped to consecutive values.
std::vector<TXJIdMapEntry> Run(std::uint16_t FirstID, std::uint16_t LastID, int FirstValue)
{
    std::vector<TXJIdMapEntry> r;
    // Maps FirstID..LastID inclusive to FirstValue, FirstValue+1 and so on; for example, Run(1310,
    // 1323, 1) gives 1310→1 up to 1323→14. The counter is an int, so a LastID of 65535 ends the
    // loop instead of wrapping. A FirstID greater than LastID yields no entries.
    for (int id = FirstID; id <= LastID; ++id) r.push_back({std::uint16_t(id), FirstValue + (id - FirstID)});
    return r;
}
// Gives every listed ID the same Value, for tables where several IDs share one result, such as IDs
// 2 to 16 in the electric utility table.
std::vector<TXJIdMapEntry> Same(std::initializer_list<std::uint16_t> IDs, int Value)
{
    std::vector<TXJIdMapEntry> r;
    for (std::uint16_t id : IDs) r.push_back({id, Value});
    return r;
}
// Concatenates the parts in order. Because Lookup returns the first matching entry, an ID repeated
// across parts resolves to its earliest occurrence.
std::vector<TXJIdMapEntry> Join(std::initializer_list<std::vector<TXJIdMapEntry>> Parts)
{
    std::vector<TXJIdMapEntry> r;
    for (const auto& p : Parts) r.insert(r.end(), p.begin(), p.end());
    return r;
}

// Without building error.
const TXJIdConverter CRateType{"GetRateTypeFromID",
                               {{1, ratG}, {2, ratG9}, {3, ratM}, {4, ratL}, {5, ratDM}, {6, ratBT}, {7, ratD}},
                               ratUndefined,
                               0};
// Each converter is built from its name, its entries, the default returned on a miss and an error
// code. The error code 0 used by this group makes Lookup skip error reporting, so an unknown
// process energy ID silently yields hsNone.
const TXJIdConverter CProcessEnergy{
    "GetHeatingSourceFromProcessEnergyID",
    {{1, hsElectricity}, {2, hsNaturalGas}, {3, hsPropane}, {4, hsMazoutOil}, {9, hsProcess}},
    hsNone,
    0};
const TXJIdConverter CFloorWeight{
    "GetFloorWeightFromID", {{1, fwtLight}, {2, fwtMedium}, {3, fwtHeavy}}, fwtUndefined, 0};
const TXJIdConverter CFanCurve{
    "GetFanCurveFromID", {{1, vcByPass}, {2, vcRidingCurve}, {3, vcFCvanes}, {4, vcANYvsd}}, vcUndefined, 0};
const TXJIdConverter CCoolingSource{"GetCoolingSourceFromID", {{1, cstDx}, {2, cstHeatPump}}, cstNone, 0};
const TXJIdConverter CInputAirMode{
    "GetInputAirTemperatureModeFromID", {{1, iatmConstant}, {2, iatmSeason}, {3, iatmSpaces}}, iatmUndefined, 0};
// Unlike most tables here, ID 0 is a real entry mapping to oacFixed, so a zero ID is not a miss.
const TXJIdConverter COutsideAir{
    "GetOutsideAirControlFromID", {{0, oacFixed}, {1, oacTemp}, {2, oacEnthalpy}}, oacUndefined, 0};
// ID 1 has its own value and IDs 2 through 16 all collapse to euOther. IDs 17 to 22 split among
// three autonomous values, with 19 and 21 singled out. Any other ID, including 0, gives
// euUndefined.
const TXJIdConverter CElectricUtility{"GetElectricUtilityFromID",
                                      Join({{{1, euVeltaOstral}},
                                            Same({2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16}, euOther),
                                            Same({17, 18, 20, 22}, euAutonomous1),
                                            Same({19}, euAutonomous2),
                                            Same({21}, euAutonomous3)}),
                                      euUndefined, 0};
// Keyed by the same weather region IDs as CRegion, so one ID yields both a province and a region.
// For example, 4102 gives pvBritishColumbia here and regionB1 there. An unlisted ID gives
// pvUndefined with no error.
const TXJIdConverter CProvince{
    "GetProvinceFromWeatherRegionID",
    Join({Same({4011, 4012, 4013, 4014}, pvNewfoundland), Same({4021}, pvPrinceEdwardIsland),
          Same({4031}, pvNovaScotia), Same({4041}, pvNewBrunswick), Same({4051, 4052, 4053}, pvOstral),
          Same({4061, 4062}, pvOntario), Same({4071, 4072}, pvManitoba), Same({4081}, pvSaskatchewan),
          Same({4091, 4092, 4093}, pvAlberta), Same({4101, 4102, 4103, 4104, 4105, 4106}, pvBritishColumbia),
          Same({4111, 4112, 4113}, pvYukon),
          Same({4121, 4122, 4123, 4124, 4125, 4126, 4127, 4128}, pvNorthWestTerritories)}),
    pvUndefined, 0};
// One region value spans many provinces, for example 4011, 4021 and 4031 all give regionA. The IDs
// of one province can also fall into several regions, as 4102, 4103 and 4106 show.
const TXJIdConverter CRegion{
    "GetRegionFromWeatherRegionID",
    Join({Same({4011, 4021, 4031, 4041, 4051, 4061, 4071, 4081, 4091, 4101, 4111, 4121}, regionA),
          Same({4012, 4052, 4062, 4072, 4092, 4112, 4122}, regionB),
          Same({4013, 4053, 4093, 4104, 4113, 4123}, regionC), Same({4014, 4105, 4124}, regionD),
          Same({4102}, regionB1), Same({4103}, regionB2), Same({4106, 4125}, regionE), Same({4126}, regionF),
          Same({4127}, regionG), Same({4128}, regionH)}),
    RegionNil, 0};
// IDs are sparse (3, 4, 6 to 17 and 22 are absent). Every absent ID falls to bvOther, so the
// returned value alone cannot tell an unmapped ID from one meant as bvOther.
const TXJIdConverter CVocation{"GetBuildingVocationFromID",
                               {{1, bvSupermarket},
                                {2, bvLongTermHealthCare},
                                {5, bvOfficeBuilding},
                                {18, bvShoppingCenter},
                                {19, bvRestaurant},
                                {20, bvSportCenter},
                                {21, bvHotel},
                                {23, bvMURB},
                                {24, bvSchool10months},
                                {25, bvSchool12months},
                                {26, bvIndustrialCondo},
                                {27, bvLargeRetailStore},
                                {28, bvSmallRetailStore}},
                               bvOther,
                               0};
// Only IDs 3 to 16 are listed. Anything else, including 1 and 2, falls back to rcMontreal with no
// error.
const TXJIdConverter CReferenceCity{"GetReferenceCityFromWeatherID",
                                    {{3, rcSherbrooke},
                                     {4, rcOstral},
                                     {5, rcRoberval},
                                     {6, rcBagotville},
                                     {7, rcBaieComeau},
                                     {8, rcSeptIles},
                                     {9, rcValDor},
                                     {10, rcMirabel},
                                     {11, rcStJovite},
                                     {12, rcStHubert},
                                     {13, rcGatineau},
                                     {14, rcMontJoli},
                                     {15, rcSchefferville},
                                     {16, rcSteAgathe}},
                                    rcMontreal,
                                    0};

// With building error.
const TXJIdConverter CZoneHeating{"GetHeatingSourceFromZoneHeatingID",
                                  {{0, hsNone},
                                   {1411, hsElectricity},
                                   {1412, hsNaturalGas},
                                   {1413, hsPropane},
                                   {1414, hsMazoutOil},
                                   {1415, hsHotWater},
                                   {1416, hsHeatPump}},
                                  hsNone,
                                  100017};
// Window type IDs 1310 to 1323 map to indices 1 to 14, and 1399 maps to 0. An unlisted ID also
// returns 0 but first records error 100018, so a 0 result can mean either case.
const TXJIdConverter CGlassIndex{"GetGlassIndexFromWindowTypeID", Join({Run(1310, 1323, 1), {{1399, 0}}}), 0, 100018};
const TXJIdConverter CFuel{"GetHeatingSourceFromFuelID",
                           {{1001, hsElectricity}, {1002, hsNaturalGas}, {1003, hsPropane}, {1004, hsMazoutOil}},
                           hsNone,
                           100022};
const TXJIdConverter CExteriorLighting{"GetExteriorLightingTypeFromID",
                                       {{1, elMercuryVapor}, {2, elHighPressureSodium}, {3, elMetalHalide}},
                                       elUndefined,
                                       100023};
// 1662 maps to cttUndefined without error, while an unlisted ID gives the same value plus error
// 100024.
const TXJIdConverter CCoolingTower{
    "GetCoolingTowerTypeFromID", {{1660, cttOpened}, {1661, cttClosed}, {1662, cttUndefined}}, cttUndefined, 100024};
const TXJIdConverter CBoilerFuel{"GetHeatingSourceFromBoilerFuelID",
                                 {{1530, hsElectricity}, {1531, hsNaturalGas}, {1532, hsPropane}, {1533, hsMazoutOil}},
                                 hsNone,
                                 100026};
const TXJIdConverter CCompressor{"GetCompressorTypeFromID",
                                 {{1600, cscRotary}, {1601, cscCentrifugal}, {1602, cscPiston}, {1603, cscScrew}},
                                 cscUndefined,
                                 100027};
// ID 0 is listed as hsNone, so it returns without error. An unlisted ID such as 1034 also returns
// hsNone, but first adds error 100032 to the current building; the two cases differ only in that
// side effect.
const TXJIdConverter CPreHeat{
    "GetHeatingSourceFromPreHeatID",
    {{0, hsNone}, {1030, hsElectricity}, {1031, hsNaturalGas}, {1032, hsPropane}, {1033, hsHotWater}},
    hsNone,
    100032};
// Shares IDs 1030 to 1033 with CPreHeat and adds 1034 for hsHeatPump. ID 0 is not listed here, so
// a zero ID records error 100033.
const TXJIdConverter CVentilation{
    "GetHeatingSourceFromVentilationID",
    {{1030, hsElectricity}, {1031, hsNaturalGas}, {1032, hsPropane}, {1033, hsHotWater}, {1034, hsHeatPump}},
    hsNone,
    100033};
const TXJIdConverter CHumidifier{
    "GetHeatingSourceFromHumidifierID",
    {{0, hsNone}, {1090, hsElectricity}, {1091, hsHotWater}, {1092, hsNaturalGas}, {1093, hsPropane}},
    hsNone,
    100034};
const TXJIdConverter CRecovery{"GetRecoveryTypeFromID",
                               {{1161, hrtThermalWheel},
                                {1162, hrtCaloduc},
                                {1163, hrtPlateExchanger},
                                {1164, hrtWaterLoop},
                                {1165, hrtOther},
                                {1166, hrtUndefined}},
                               hrtUndefined,
                               100035};
const TXJIdConverter CInteriorLighting{
    "GetInteriorLightingTypeFromID", {{0, ilUnknown}, {1801, ilRecFluorNv}, {1802, ilSusFluor}}, ilUnknown, 100036};
const TXJIdConverter CLightingRegulation{"GetLightingRegulationFromID",
                                         {{0, ilrNone},
                                          {1481, ilrCentral},
                                          {1482, ilrNatGrad},
                                          {1483, ilrNatLev},
                                          {1484, ilrNatOnOff},
                                          {1485, ilrOccupancy},
                                          {1486, ilrOccNatGrad},
                                          {1487, ilrOccNatLev},
                                          {1488, ilrOccNatOnOff}},
                                         ilrNone,
                                         100037};
// Run(1680, 1694, 0) maps 1680→0 through 1694→14. The default is also 0, so an unlisted ID returns
// the same index as 1680, and only error 100038 on the current building tells them apart.
const TXJIdConverter CSlab{"GetSlabOnGradeIsolationIndex", Run(1680, 1694, 0), 0, 100038};
// IDs 1570 to 1581 map to indices 0 to 11 the same way, and a miss returns 0 with error 100040.
const TXJIdConverter CBasement{"GetBasementWallIsolationIndex", Run(1570, 1581, 0), 0, 100040};
const TXJIdConverter CPoolDehumidifier{
    "GetPoolDehumidifierFromID", {{2201, dhtOutsideAir}, {2202, dhtDx}, {2203, dhtDryotron}}, dhtUndefined, 100041};
const TXJIdConverter CCondenser{
    "GetCondenserTypeFromID", {{2600, rctAirCooled}, {2601, rctWaterCooled}, {2602, rctEvaporative}}, rctNone, 100062};
const TXJIdConverter CDischarge{"GetDischargePressureControlFromID",
                                {{2700, rdpcFixed105F}, {2701, rdpcVariable90F}, {2702, rdpcVariable60F}},
                                rdpcNone,
                                100063};
// Returns the same enum type as CPoolDehumidifier but from a separate ID range, 3200 to 3202
// instead of 2201 to 2203, and dhtDx appears in both tables.
const TXJIdConverter CCounterDehumidifier{
    "GetCounterDehumidifierFromID", {{3200, dhtDx}, {3201, dhtDesiccant}, {3202, dhtUndefined}}, dhtUndefined, 100064};
// Values do not follow ID order at the end: 3112 maps to rdtClass7c, after the class 8 IDs.
const TXJIdConverter CDisplayCabinet{"GetDisplayCabinetTypeFromID",
                                     {{3100, rdtClass1},
                                      {3101, rdtClass2},
                                      {3102, rdtClass3},
                                      {3103, rdtClass4a},
                                      {3104, rdtClass4b},
                                      {3105, rdtClass5},
                                      {3106, rdtClass6},
                                      {3107, rdtClass7a},
                                      {3108, rdtClass7b},
                                      {3109, rdtClass8a},
                                      {3110, rdtClass8b},
                                      {3111, rdtClass8c},
                                      {3112, rdtClass7c}},
                                     rdtUndefined,
                                     100065};
const TXJIdConverter CDefrosting{"GetDefrostingTypeFromID",
                                 {{0, rdftNone}, {2301, rdftElectrical}, {2302, rdftAirCooled}, {2303, rdftHotGas}},
                                 rdftNone,
                                 100067};
// The default rdfcTimer equals the value for 2400, so a miss can be seen only through error
// 100068.
const TXJIdConverter CDefrostingControl{
    "GetDefrostingControlFromID", {{2400, rdfcTimer}, {2401, rdfcThermostatic}}, rdfcTimer, 100068};
const TXJIdConverter CAntiFogging{
    "GetAntiFoggingControlFromID", {{0, raftNone}, {2801, raft50pc}, {2802, raftProportional}}, raftNone, 100069};
const TXJIdConverter CRoofType{
    "GetRoofTypeFromID", {{3300, rTypeI}, {3301, rTypeII}, {3302, rTypeIII}}, rUndefined, 100075};
const TXJIdConverter CWindowType{
    "GetWindowTypeFromID", {{3401, wtFixedNoFrame}, {3402, wtFixedWithFrame}}, wtUndefined, 100076};
const TXJIdConverter CBoilerKind{"GetBoilerKindFromID",
                                 {{3801, bkCommon}, {3802, bkCondensation}, {3803, bkGroundSourceHeatPump}},
                                 bkUndefined,
                                 100091};

// Optional reader installed by SetEngineLibraryReader. When it is set, ReadLibrary uses it instead
// of the application's resources.
TXJResourceReader GReader;
// Set only at the end of a LoadEngineLibraries call in which every read and load succeeded, and
// cleared by ResetEngineLibrariesLoaded.
bool GLibrariesLoaded = false;

// Fills Text with the named library, preferring an installed reader and otherwise asking the
// application. With neither available it throws plat::Exception, which LoadEngineLibraries lets
// propagate.
void ReadLibrary(std::string& Text, const std::string& ResourceName, const std::string& FileName)
{
    if (GReader) {
        GReader(Text, ResourceName, FileName);
        return;
    }
    TVeltaApplication* app = GetVeltaApplication();
    if (!app) throw plat::Exception("Ressources introuvables");
    app->LoadRessource(Text, ResourceName, FileName);
}

}   // namespace

// Returns whatever building was last passed to SetCurrentBuilding, possibly null.
TXJCustomBuilding* GetCurrentBuilding() { return GCurrentBuilding; }
// Set this before converting a building's IDs so that misses are recorded on it; passing null
// stops error recording.
void SetCurrentBuilding(TXJCustomBuilding* Building) { GCurrentBuilding = Building; }

// Scans Entries linearly and returns the value of the first entry whose ID matches. On a miss, the
// error is added only when ErrorCode is nonzero and a current building exists; Default is returned
// in either case. For example, CFuel.Lookup(1002) gives hsNaturalGas with no side effect, while
// CFuel.Lookup(1005) adds 100022 and returns hsNone.
int TXJIdConverter::Lookup(std::uint16_t ID) const
{
    for (const TXJIdMapEntry& e : Entries)
        if (e.ID == ID) return e.Value;
    if (ErrorCode != 0 && GCurrentBuilding) GCurrentBuilding->Errors().AddError(ErrorCode, {}, std::string());
    return Default;
}

// Built once, on the first call, as a function-local static. Each converter defined above appears
// once, in declaration order, which is also the order FindIdConverter searches.
const std::vector<const TXJIdConverter*>& AllIdConverters()
{
    static const std::vector<const TXJIdConverter*> all = {&CRateType,
                                                           &CProcessEnergy,
                                                           &CFloorWeight,
                                                           &CFanCurve,
                                                           &CCoolingSource,
                                                           &CInputAirMode,
                                                           &COutsideAir,
                                                           &CElectricUtility,
                                                           &CProvince,
                                                           &CRegion,
                                                           &CVocation,
                                                           &CReferenceCity,
                                                           &CZoneHeating,
                                                           &CGlassIndex,
                                                           &CFuel,
                                                           &CExteriorLighting,
                                                           &CCoolingTower,
                                                           &CBoilerFuel,
                                                           &CCompressor,
                                                           &CPreHeat,
                                                           &CVentilation,
                                                           &CHumidifier,
                                                           &CRecovery,
                                                           &CInteriorLighting,
                                                           &CLightingRegulation,
                                                           &CSlab,
                                                           &CBasement,
                                                           &CPoolDehumidifier,
                                                           &CCondenser,
                                                           &CDischarge,
                                                           &CCounterDehumidifier,
                                                           &CDisplayCabinet,
                                                           &CDefrosting,
                                                           &CDefrostingControl,
                                                           &CAntiFogging,
                                                           &CRoofType,
                                                           &CWindowType,
                                                           &CBoilerKind};
    return all;
}

// Compares Name exactly with each converter's Name, which matches the wrapper function below that
// uses it, for example "GetFanCurveFromID". Returns nullptr when nothing matches.
const TXJIdConverter* FindIdConverter(const std::string& Name)
{
    for (const TXJIdConverter* c : AllIdConverters())
        if (Name == c->Name) return c;
    return nullptr;
}

// Each wrapper casts the int from Lookup back to its own enum type, so a converter's values and
// default must be members of that enum. Misses carry the same error recording as Lookup.
TXJRateType GetRateTypeFromID(std::uint16_t ID) { return TXJRateType(CRateType.Lookup(ID)); }
TXJHeatingSource GetHeatingSourceFromProcessEnergyID(std::uint16_t ID)
{
    return TXJHeatingSource(CProcessEnergy.Lookup(ID));
}
TXJFloorWeightType GetFloorWeightFromID(std::uint16_t ID) { return TXJFloorWeightType(CFloorWeight.Lookup(ID)); }
TXJVentilatorCurveType GetFanCurveFromID(std::uint16_t ID) { return TXJVentilatorCurveType(CFanCurve.Lookup(ID)); }
TXJCoolingSourceType GetCoolingSourceFromID(std::uint16_t ID)
{
    return TXJCoolingSourceType(CCoolingSource.Lookup(ID));
}
TXJInputAirTemperatureMode GetInputAirTemperatureModeFromID(std::uint16_t ID)
{
    return TXJInputAirTemperatureMode(CInputAirMode.Lookup(ID));
}
TXJOutsideAirControlType GetOutsideAirControlFromID(std::uint16_t ID)
{
    return TXJOutsideAirControlType(COutsideAir.Lookup(ID));
}
TXJElectricUtility GetElectricUtilityFromID(std::uint16_t ID)
{
    return TXJElectricUtility(CElectricUtility.Lookup(ID));
}
TXJProvinces GetProvinceFromWeatherRegionID(std::uint16_t ID) { return TXJProvinces(CProvince.Lookup(ID)); }
TXJRegions GetRegionFromWeatherRegionID(std::uint16_t ID) { return TXJRegions(CRegion.Lookup(ID)); }
TXJBuildingVocation GetBuildingVocationFromID(std::uint16_t ID) { return TXJBuildingVocation(CVocation.Lookup(ID)); }
TXJReferenceCity GetReferenceCityFromWeatherID(std::uint16_t ID)
{
    // When an application exists and its Client() is vakNUV, the ID is ignored and rcMontreal is
    // returned without consulting the table. With no application, the normal lookup runs.
    const TVeltaApplication* app = GetVeltaApplication();
    if (app && app->Client() == vakNUV) return rcMontreal;
    return TXJReferenceCity(CReferenceCity.Lookup(ID));
}

TXJHeatingSource GetHeatingSourceFromZoneHeatingID(std::uint16_t ID)
{
    return TXJHeatingSource(CZoneHeating.Lookup(ID));
}
// Returns the raw glass index rather than an enum. The slab and basement getters below likewise
// return plain int indices.
int GetGlassIndexFromWindowTypeID(std::uint16_t ID) { return CGlassIndex.Lookup(ID); }
TXJHeatingSource GetHeatingSourceFromFuelID(std::uint16_t ID) { return TXJHeatingSource(CFuel.Lookup(ID)); }
TXJExteriorLightingType GetExteriorLightingTypeFromID(std::uint16_t ID)
{
    return TXJExteriorLightingType(CExteriorLighting.Lookup(ID));
}
TXJCoolingTowerType GetCoolingTowerTypeFromID(std::uint16_t ID)
{
    return TXJCoolingTowerType(CCoolingTower.Lookup(ID));
}
TXJHeatingSource GetHeatingSourceFromBoilerFuelID(std::uint16_t ID) { return TXJHeatingSource(CBoilerFuel.Lookup(ID)); }
TXJCoolingSystemCompressorType GetCompressorTypeFromID(std::uint16_t ID)
{
    return TXJCoolingSystemCompressorType(CCompressor.Lookup(ID));
}
TXJHeatingSource GetHeatingSourceFromPreHeatID(std::uint16_t ID) { return TXJHeatingSource(CPreHeat.Lookup(ID)); }
TXJHeatingSource GetHeatingSourceFromVentilationID(std::uint16_t ID)
{
    return TXJHeatingSource(CVentilation.Lookup(ID));
}
TXJHeatingSource GetHeatingSourceFromHumidifierID(std::uint16_t ID) { return TXJHeatingSource(CHumidifier.Lookup(ID)); }
TXJHvacRecoveryType GetRecoveryTypeFromID(std::uint16_t ID) { return TXJHvacRecoveryType(CRecovery.Lookup(ID)); }
TXJInteriorLightingType GetInteriorLightingTypeFromID(std::uint16_t ID)
{
    return TXJInteriorLightingType(CInteriorLighting.Lookup(ID));
}
TXJInteriorLightingRegulationType GetLightingRegulationFromID(std::uint16_t ID)
{
    return TXJInteriorLightingRegulationType(CLightingRegulation.Lookup(ID));
}
int GetSlabOnGradeIsolationIndex(std::uint16_t ID) { return CSlab.Lookup(ID); }
int GetBasementWallIsolationIndex(std::uint16_t ID) { return CBasement.Lookup(ID); }
TXJDehumificatorType GetPoolDehumidifierFromID(std::uint16_t ID)
{
    return TXJDehumificatorType(CPoolDehumidifier.Lookup(ID));
}
TXJCondenserType GetCondenserTypeFromID(std::uint16_t ID) { return TXJCondenserType(CCondenser.Lookup(ID)); }
TXJDischargePressureControl GetDischargePressureControlFromID(std::uint16_t ID)
{
    return TXJDischargePressureControl(CDischarge.Lookup(ID));
}
TXJDehumificatorType GetCounterDehumidifierFromID(std::uint16_t ID)
{
    return TXJDehumificatorType(CCounterDehumidifier.Lookup(ID));
}
TXJDisplayCabinetType GetDisplayCabinetTypeFromID(std::uint16_t ID)
{
    return TXJDisplayCabinetType(CDisplayCabinet.Lookup(ID));
}
TXJDefrostingType GetDefrostingTypeFromID(std::uint16_t ID) { return TXJDefrostingType(CDefrosting.Lookup(ID)); }
TXJDefrostingControlType GetDefrostingControlFromID(std::uint16_t ID)
{
    return TXJDefrostingControlType(CDefrostingControl.Lookup(ID));
}
TXJAntiFoggingControlType GetAntiFoggingControlFromID(std::uint16_t ID)
{
    return TXJAntiFoggingControlType(CAntiFogging.Lookup(ID));
}
TXJRoofType GetRoofTypeFromID(std::uint16_t ID) { return TXJRoofType(CRoofType.Lookup(ID)); }
TXJWindowType GetWindowTypeFromID(std::uint16_t ID) { return TXJWindowType(CWindowType.Lookup(ID)); }
TXJBoilerKind GetBoilerKindFromID(std::uint16_t ID) { return TXJBoilerKind(CBoilerKind.Lookup(ID)); }

// ---- Base 36 ------------------------------------------------------------------------------------------------

int Base36ToInt(const std::string& Text)
{
    // Reads digits from the rightmost character, multiplying the weight by 36 at each step, and
    // accepts both upper- and lower-case letters. For example, "1z" gives 35×1 and then 1×36, for
    // 71. At most six characters are allowed, since six digits can already reach 2176782335. An
    // empty string returns 0.
    if (Text.size() >= 7) throw plat::ERangeError("Nombre en base 36 trop long : " + Text);
    long long result = 0;
    long long weight = 1;
    for (auto it = Text.rbegin(); it != Text.rend(); ++it) {
        const char c = *it;
        int digit;
        if (c >= '0' && c <= '9')
            digit = c - '0';
        else if (c >= 'A' && c <= 'Z')
            digit = c - 'A' + 10;
        else if (c >= 'a' && c <= 'z')
            digit = c - 'a' + 10;
        else
            throw plat::Exception("Caractère invalide pour nombre en base 36");
        // Weight is at most 36^5 here, so the product and the sum fit in long long.
        result += digit * weight;
        weight *= 36;
    }
    // Six-digit values above the int limit, such as "ZZZZZZ", are rejected here rather than
    // wrapping when narrowed to int.
    if (result > 2147483647LL) throw plat::ERangeError("Nombre en base 36 hors limites : " + Text);
    return int(result);
}

// Accepts 0 to 1679615 (36^4 − 1), so the output has at most four digits, most significant first.
// Leading zero digits are dropped unless their position is at or below MinDigits. For
// IntToBase36(71, 2), positions 4 and 3 are zero and above 2, so they are skipped; position 2
// gives "1" and position 1 gives "Z", for "1Z". IntToBase36(5, 2) gives "05". With MinDigits 0, a
// Value of 0 emits no digit and returns an empty string.
std::string IntToBase36(int Value, int MinDigits)
{
    if (Value < 0 || Value > 36 * 36 * 36 * 36 - 1)
        throw plat::ERangeError("Valeur hors limites pour un code en base 36 : " + std::to_string(Value));
    static const char digits[] = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ";
    std::string r;
    int rest = Value;
    int weight = 36 * 36 * 36;
    for (int position = 4; position >= 1; --position, weight /= 36) {
        const int digit = rest / weight;
        rest %= weight;
        // Once a digit has been emitted, r is non-empty and later zeros are kept, so 1296 gives
        // "100".
        if (digit != 0 || !r.empty() || position <= MinDigits) r += digits[digit];
    }
    return r;
}

// Always yields at least two characters; for example, 0 gives "00".
std::string IntToBase36Pad2(int Value) { return IntToBase36(Value, 2); }

// ---- DOV schedule codes -------------------------------------------------------------------------------------

std::uint16_t GetScheduleGroupFromDovCode(const std::string& Code)
{
    // Several codes share a group (A1 and A5 → 4201, D1 and D3 → 4205, A3 and A4 → 4211, D2 and D4
    // → 4216), so the code cannot be recovered from the group alone. GetDovCodeFromScheduleGroup
    // resolves those pairs from the category. Codes are compared with plat::SameText, and an
    // unknown code throws rather than returning a default.
    static const struct {
        const char* code;
        std::uint16_t group;
    } table[] = {{"A1", 4201}, {"A2", 4202}, {"B1", 4203}, {"C1", 4204}, {"D1", 4205}, {"D3", 4205},
                 {"F1", 4206}, {"G1", 4207}, {"H1", 4208}, {"J1", 4209}, {"K1", 4210}, {"A3", 4211},
                 {"A4", 4211}, {"C3", 4212}, {"F2", 4213}, {"G2", 4214}, {"G3", 4219}, {"C2", 4215},
                 {"D2", 4216}, {"D4", 4216}, {"J2", 4217}, {"C4", 4218}, {"A5", 4201}};
    for (const auto& e : table)
        if (plat::SameText(Code, e.code)) return e.group;
    throw plat::Exception("Horaire inconnu pour le DOV : " + Code);
}

// Groups with a single code return it directly. The four shared groups pick one of their two codes
// from CategoryIndex, which is called only for those groups.
std::string GetDovCodeFromScheduleGroup(const std::function<int()>& CategoryIndex, std::uint16_t GroupID)
{
    switch (GroupID) {
    case 4202: return "A2";
    case 4203: return "B1";
    case 4204: return "C1";
    case 4206: return "F1";
    case 4207: return "G1";
    case 4208: return "H1";
    case 4209: return "J1";
    case 4210: return "K1";
    case 4212: return "C3";
    case 4213: return "F2";
    case 4214: return "G2";
    case 4215: return "C2";
    case 4217: return "J2";
    case 4218: return "C4";
    case 4219: return "G3";
    case 4201:
    case 4205:
    case 4211:
    case 4216: {
        // Compares the thousands of the category index with 24. For example, 24003 gives 24, so
        // 4201 returns "A5". A CategoryIndex of 5001, or an empty function, gives "A1".
        const bool school = CategoryIndex && CategoryIndex() / 1000 == 24;
        switch (GroupID) {
        case 4201: return school ? "A5" : "A1";
        case 4205: return school ? "D1" : "D3";
        case 4211: return school ? "A4" : "A3";
        // Only 4216 can reach this branch, because the outer cases limit GroupID to the four
        // shared groups.
        default: return school ? "D2" : "D4";
        }
    }
    // Any other group throws, including IDs in the same range that the forward table never
    // produces, such as 4220.
    default: throw plat::Exception("horaire DOV  #" + std::to_string(GroupID) + " invalide");
    }
}

// ---- Engine libraries and project type ----------------------------------------------------------------------

void SetEngineLibraryReader(TXJResourceReader Reader) { GReader = std::move(Reader); }
// Reports the flag only; it does not check whether SimulationGlobals still holds the libraries.
bool EngineLibrariesLoaded() { return GLibrariesLoaded; }
// Clears only the flag and keeps the libraries already in SimulationGlobals. The next
// LoadEngineLibraries then re-reads every text, calls AddLib again on the kept template library
// and leaves VariableLibrary unchanged.
void ResetEngineLibrariesLoaded() { GLibrariesLoaded = false; }

bool LoadEngineLibraries()
{
    // Repeated calls after a successful load do nothing and read no resources.
    if (GLibrariesLoaded) return true;
    TXJSimulationGlobals& g = SimulationGlobals();
    // Everything is read first: a library that cannot be found stops the load before anything changed.
    std::string doe, eplus, doe22, pelkor, var;
    ReadLibrary(doe, "DOELIB", "doelib.txt");
    ReadLibrary(eplus, "EPLUSLIB", "epluslib.txt");
    ReadLibrary(doe22, "DOE22LIB", "doe22lib.txt");
    // The report library is read and loaded only when the globals already hold one; otherwise
    // PELKORLIB is neither read nor required.
    const bool withReports = static_cast<bool>(g.ReportAnalysisLibrary);
    if (withReports) ReadLibrary(pelkor, "PELKORLIB", "PelkorLib.txt");
    ReadLibrary(var, "VARLIB", "varlib.txt");

    // A library start-up loaded stays: model objects point at it and hold what it gave them.
    if (!g.TemplateLibrary) {
        // A new template library is built from the DOE text only when none exists yet.
        auto lib = XJCreate<TXJInputFile>();
        std::istringstream s(doe);
        lib->loadLib(s);
        g.TemplateLibrary.Fill(std::move(lib));
    }
    {
        // The EPLUSLIB and DOE22LIB texts are added into the same template library under the
        // prefixes "EP." and "22.", so this needs the template library created above or kept from
        // earlier.
        std::istringstream s(eplus);
        g.TemplateLibrary->AddLib(s, "EP.");
    }
    {
        std::istringstream s(doe22);
        g.TemplateLibrary->AddLib(s, "22.");
    }
    if (withReports) {
        std::istringstream s(pelkor);
        g.ReportAnalysisLibrary->loadLib(s);
    }
    if (!g.VariableLibrary) {
        auto lib = XJCreate<TXJInputFile>();
        std::istringstream s(var);
        lib->loadLib(s);
        g.VariableLibrary.Fill(std::move(lib));
    }
    // Reached only when no read or load above threw; after an exception the flag stays false, so a
    // later call tries again. Failures are reported by exception, never by a false return.
    GLibrariesLoaded = true;
    return true;
}

void SetEngineProjectType(bool NewConstruction)
{
    // True selects ptNewConstruction and false selects ptExistingBuilding in the shared simulation
    // globals.
    SimulationGlobals().CurrentProjectType = NewConstruction ? ptNewConstruction : ptExistingBuilding;
}
