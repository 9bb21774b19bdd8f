/*
 * Declares every enumeration as an unscoped std::uint8_t type whose values count up from 0 in
 * declaration order, along with the tables the source file fills in that same order, so an
 * enumerator's value is the position of its text. EnergyHeatContents and the conversion functions
 * work on TXJEnergyType. Its lookup accepts only the contiguous run etElectricity to etMazoutOil
 * and raises through XJRaiseNotBilledEnergy for any other value. Adding, removing or reordering an
 * enumerator therefore shifts every table built on that enum, and for TXJEnergyType it can also
 * change which energies count as billed.
 */
#pragma once
// Vocabulary of the simulation model: the enumerations that classify envelopes, spaces, systems, plants,
// loops, energies, rules, cities and reports; the texts written for them (engine keywords, short codes of
// variable names and tags, French and English names); the heat content of the billed energies and the
// routines that map one classification onto another.
//
// Tables follow the conventions of XJ.typesunit.h: "x" or an empty text marks a value without text, and
// trailing blanks are part of the texts.
#include <array>
#include <cstdint>
#include <string_view>

#include "Plat.Set.h"
#include "XJ.typesunit.h"

enum TMsgValidationListType : std::uint8_t { mvltAllPurposed, mvltWarning, mvltError };
PLAT_ENUM_HIGH(TMsgValidationListType, mvltError)
enum TXJIncorrectSimReason : std::uint8_t {
    isrSimError,
    isrUnusedHVAC,
    isrUnusedRoof,
    isrUnusedExtWall,
    isrUnusedBoiler,
    isrUnusedChiller,
    isrUnusedHVACRegulation
};
PLAT_ENUM_HIGH(TXJIncorrectSimReason, isrUnusedHVACRegulation)
enum TXJEnveloppeSurfaceType : std::uint8_t {
    estUndefined,
    estExtWall,
    estWindow,
    estRoof,
    estSoilFloor,
    estUgWall,
    estFloor,
    estCeiling,
    estIntWall,
    estDoor,
    estGlassDoor
};
PLAT_ENUM_HIGH(TXJEnveloppeSurfaceType, estGlassDoor)
enum TXJOrientation : std::uint8_t {
    oUndefined,
    oNorth,
    oEast,
    oSouth,
    oWest,
    oNE,
    oSE,
    oSW,
    oNW,
    oNESW,
    oNESWI,
    oHUG,
    oUG,
    oInternal
};
PLAT_ENUM_HIGH(TXJOrientation, oInternal)
enum TXJThermalSpaceType : std::uint8_t {
    tstUndefined,
    tstNoFloorRoof,
    tstWithFloor,
    tstWithRoof,
    tstWithFloorRoof,
    tstUnderGround,
    tstSplitUnderGround
};
PLAT_ENUM_HIGH(TXJThermalSpaceType, tstSplitUnderGround)
enum TXJEnergyTransfertMode : std::uint8_t { etmHeating, etmCooling };
PLAT_ENUM_HIGH(TXJEnergyTransfertMode, etmCooling)
enum TXJProcessID : std::uint8_t {
    pidUndefined,
    pidHeating,
    pidCooling,
    pidRefrigeration,
    pidCooking,
    pidLighting,
    pidOutlets,
    pidOccupancy,
    pidInfiltration,
    pidProcess
};
PLAT_ENUM_HIGH(TXJProcessID, pidProcess)
enum TXJHeatingSource : std::uint8_t {
    hsNone,
    hsElectricity,
    hsHotWater,
    hsNaturalGas,
    hsPropane,
    hsMazoutOil,
    hsHeatPump,
    hsProcess,
    hsHotLtWater
};
PLAT_ENUM_HIGH(TXJHeatingSource, hsHotLtWater)
enum TXJMnecbHeatingSource : std::uint8_t {
    chsElectricity,
    chsNaturalGas,
    chsPropane,
    chsMazoutOil,
    chsHeatPump,
    chsOther
};
PLAT_ENUM_HIGH(TXJMnecbHeatingSource, chsOther)
enum TXJHeatingType : std::uint8_t { htNone, htElectric, htFuel };
PLAT_ENUM_HIGH(TXJHeatingType, htFuel)
enum TXJHeatingItemType : std::uint8_t {
    hitUndefined,
    hitVentilation,
    hitZoneHeat,
    hitBaseBoard,
    hitPreHeat,
    hitHumidifier
};
PLAT_ENUM_HIGH(TXJHeatingItemType, hitHumidifier)
enum TXJCoolingSourceType : std::uint8_t { cstNone, cstDx, cstHeatPump };
PLAT_ENUM_HIGH(TXJCoolingSourceType, cstHeatPump)
enum TXJBuildingSpaceType : std::uint8_t {
    bstUndefined,
    bstConditioned,
    bstPlenum,
    bstDummy,
    bstUnConditioned,
    bstBis
};
PLAT_ENUM_HIGH(TXJBuildingSpaceType, bstBis)
enum TXJPlantEquipmentType : std::uint8_t { peUndefined, peBoiler, peChiller };
PLAT_ENUM_HIGH(TXJPlantEquipmentType, peChiller)
enum TXJBoilerType : std::uint8_t { btNone, btHotWater, btSteam };
PLAT_ENUM_HIGH(TXJBoilerType, btSteam)
enum TXJBoilerKind : std::uint8_t { bkUndefined, bkCommon, bkCondensation, bkGroundSourceHeatPump };
PLAT_ENUM_HIGH(TXJBoilerKind, bkGroundSourceHeatPump)
enum TXJChillerType : std::uint8_t { ctNone, ctOpenCent, ctOpenRec, ctDbun };
PLAT_ENUM_HIGH(TXJChillerType, ctDbun)
enum TXJBaseBoardControlType : std::uint8_t { bbcUndefined, bbcThermostatic, bbcOutdoorReset };
PLAT_ENUM_HIGH(TXJBaseBoardControlType, bbcOutdoorReset)
enum TXJRuleType : std::uint8_t { rtUndefined, rtNaru, rtNaru2, rtDov, rtXJnc, rtDovAS, rtDovCL, rtFile, rtXJnecb };
PLAT_ENUM_HIGH(TXJRuleType, rtXJnecb)
enum TXJElectricUtility : std::uint8_t {
    euUndefined,
    euVeltaOstral,
    euOther,
    euAutonomous1,
    euAutonomous2,
    euAutonomous3,
    euAutonomous4,
    euAutonomous5
};
PLAT_ENUM_HIGH(TXJElectricUtility, euAutonomous5)
enum TXJBuildingType : std::uint8_t { buUndefined, buReference, buProposed };
PLAT_ENUM_HIGH(TXJBuildingType, buProposed)
enum TXJProjectBuildingType : std::uint8_t { pUndefined, pBEref, pBEpro, pNCref, pNCpro };
PLAT_ENUM_HIGH(TXJProjectBuildingType, pNCpro)
enum TXJBuildingCategory : std::uint8_t { bcUndefined, bcType1, bcType2, bcType3, bcType4, bcType5 };
PLAT_ENUM_HIGH(TXJBuildingCategory, bcType5)
enum TXJBuildingVocation : std::uint8_t {
    bvUndefined,
    bvShoppingCenter,
    bvLongTermHealthCare,
    bvSmallRetailStore,
    bvSportCenter,
    bvIndustrialCondo,
    bvLargeRetailStore,
    bvHotel,
    bvOfficeBuilding,
    bvMURB,
    bvSchool10months,
    bvSchool12months,
    bvSupermarket,
    bvRestaurant,
    bvCityServices,
    bvOther
};
PLAT_ENUM_HIGH(TXJBuildingVocation, bvOther)
enum TXJProvinces : std::uint8_t {
    pvUndefined,
    pvNewfoundland,
    pvPrinceEdwardIsland,
    pvNovaScotia,
    pvNewBrunswick,
    pvOstral,
    pvOntario,
    pvManitoba,
    pvSaskatchewan,
    pvAlberta,
    pvBritishColumbia,
    pvYukon,
    pvNorthWestTerritories
};
PLAT_ENUM_HIGH(TXJProvinces, pvNorthWestTerritories)
enum TXJRegions : std::uint8_t {
    RegionNil,
    regionA,
    regionB,
    regionC,
    regionD,
    regionE,
    regionF,
    regionG,
    regionH,
    regionB1,
    regionB2
};
PLAT_ENUM_HIGH(TXJRegions, regionB2)
enum TXJNecbThermalZone : std::uint8_t { zone0, zone6, zone7a, zone7b, zone8 };
PLAT_ENUM_HIGH(TXJNecbThermalZone, zone8)
enum TXJHvacSystemType : std::uint8_t {
    sys0,
    sys1,
    sys2,
    sys3,
    sys4,
    sys5,
    sys6,
    sys7,
    sys8,
    sys9,
    sys10,
    sys11,
    sys12,
    sys13,
    sysNil
};
PLAT_ENUM_HIGH(TXJHvacSystemType, sysNil)
enum TXJExteriorLightingType : std::uint8_t { elUndefined, elMercuryVapor, elMetalHalide, elHighPressureSodium };
PLAT_ENUM_HIGH(TXJExteriorLightingType, elHighPressureSodium)
enum TXJInteriorLightingType : std::uint8_t {
    ilUnknown,
    ilSusFluor,
    ilIncand,
    ilRecFluorNv,
    ilRecFluorSv,
    ilRecFluorRsv
};
PLAT_ENUM_HIGH(TXJInteriorLightingType, ilRecFluorRsv)
enum TXJInteriorLightingRegulationType : std::uint8_t {
    ilrNone,
    ilrCentral,
    ilrNatGrad,
    ilrNatLev,
    ilrNatOnOff,
    ilrOccupancy,
    ilrOccNatGrad,
    ilrOccNatLev,
    ilrOccNatOnOff
};
PLAT_ENUM_HIGH(TXJInteriorLightingRegulationType, ilrOccNatOnOff)
enum TXJRangeHoodType : std::uint8_t { rhtUndefined, rhtStandard, rhtDualSpeed, rhtVariableSpeed };
PLAT_ENUM_HIGH(TXJRangeHoodType, rhtVariableSpeed)
enum TXJExitSignsType : std::uint8_t { esUndefined, esIncand, esLED };
PLAT_ENUM_HIGH(TXJExitSignsType, esLED)
enum TXJCoolingSystemCondensationType : std::uint8_t {
    csctUndefined,
    csctAirCondenser,
    csctCoolingTower,
    csctGeothermal
};
PLAT_ENUM_HIGH(TXJCoolingSystemCondensationType, csctGeothermal)
enum TXJWaterLoopType : std::uint8_t {
    // Only wltHot and wltHotLT map to a heating source in WaterLoopTypeToHeatingSource; every
    // other loop gives hsNone.
    wltUndefined,
    wltHot,
    wltChilled,
    wltHeatPump,
    wltHotLT,
    wltDHW,
    wltCooled,
    wltChilledDummy,
    wltCooledGeo
};
PLAT_ENUM_HIGH(TXJWaterLoopType, wltCooledGeo)
enum TXJHeatRejectionType : std::uint8_t { hwltUndefined, hwltCoolingTower, hwltGeothermic };
PLAT_ENUM_HIGH(TXJHeatRejectionType, hwltGeothermic)
enum TXJGeothermalLoopType : std::uint8_t { gltUndefined, gltClosedVertical, gltClosedHorizontal, gltOpened };
PLAT_ENUM_HIGH(TXJGeothermalLoopType, gltOpened)
enum TXJCoolingTowerType : std::uint8_t { cttUndefined, cttOpened, cttClosed };
PLAT_ENUM_HIGH(TXJCoolingTowerType, cttClosed)
enum TXJCoolingSystemCompressorType : std::uint8_t { cscUndefined, cscPiston, cscRotary, cscScrew, cscCentrifugal };
PLAT_ENUM_HIGH(TXJCoolingSystemCompressorType, cscCentrifugal)
enum TXJWaterTowerRegulation : std::uint8_t { wtrUndefined, wtrFixedTemperature, wtrWetBulbReset };
PLAT_ENUM_HIGH(TXJWaterTowerRegulation, wtrWetBulbReset)
enum TXJInputAirTemperatureMode : std::uint8_t { iatmUndefined, iatmConstant, iatmSeason, iatmSpaces };
PLAT_ENUM_HIGH(TXJInputAirTemperatureMode, iatmSpaces)
enum TXJHvacRecoveryType : std::uint8_t {
    hrtUndefined,
    hrtThermalWheel,
    hrtCaloduc,
    hrtPlateExchanger,
    hrtWaterLoop,
    hrtOther
};
PLAT_ENUM_HIGH(TXJHvacRecoveryType, hrtOther)
enum TXJHvacRecoveryModeType : std::uint8_t { hrmtUndefined, hrmtSensible, hrmtEnthalpy };
PLAT_ENUM_HIGH(TXJHvacRecoveryModeType, hrmtEnthalpy)
enum TXJVentilatorCurveType : std::uint8_t { vcUndefined, vcRidingCurve, vcFCvanes, vcAFvanes, vcANYvsd, vcByPass };
PLAT_ENUM_HIGH(TXJVentilatorCurveType, vcByPass)
enum TXJZoneThermostatType : std::uint8_t { ztUndefined, ztProportional, ztReserveAction };
PLAT_ENUM_HIGH(TXJZoneThermostatType, ztReserveAction)
enum TXJOutsideAirControlType : std::uint8_t { oacUndefined, oacFixed, oacTemp, oacEnthalpy };
PLAT_ENUM_HIGH(TXJOutsideAirControlType, oacEnthalpy)
enum TXJVentilationFanControlType : std::uint8_t {
    vfcUndefined,
    vfcConstantVolume,
    vfcCycling,
    vfcTwoSpeed,
    vfcEirFplr
};
PLAT_ENUM_HIGH(TXJVentilationFanControlType, vfcEirFplr)
enum TXJVentilationLowSpeedRatiosType : std::uint8_t { vlsrUndefined, vlsrFFFF, vlsrHFHH };
PLAT_ENUM_HIGH(TXJVentilationLowSpeedRatiosType, vlsrHFHH)
enum TXJWaterPumpControlType : std::uint8_t { wpcUndefined, wpcConstant, wpcVariable };
PLAT_ENUM_HIGH(TXJWaterPumpControlType, wpcVariable)
enum TXJStartStopPumpControlType : std::uint8_t { sspcUndefined, sspcStandBy, sspcDemandOnly };
PLAT_ENUM_HIGH(TXJStartStopPumpControlType, sspcDemandOnly)
enum TXJDehumificatorType : std::uint8_t { dhtUndefined, dhtDx, dhtDryotron, dhtOutsideAir, dhtDesiccant, dhtDual };
PLAT_ENUM_HIGH(TXJDehumificatorType, dhtDual)
enum TXJGlassType : std::uint8_t {
    // Values follow the code list of GlassTypeCodes; for example, gt2215 is 4 and holds the code
    // "2215".
    gtUndefined,
    gt2003,
    gt2004,
    gt2005,
    gt2215,
    gt2216,
    gt2217,
    gt2660,
    gt2664,
    gt2665,
    gt2666,
    gt2667,
    gt2668,
    gt3001,
    gt3002,
    gt3601,
    gt3602,
    gt3603,
    gt3621,
    gt3622,
    gt3623
};
PLAT_ENUM_HIGH(TXJGlassType, gt3623)
enum TXJDisplayCabinetType : std::uint8_t {
    rdtUndefined,
    rdtClass1,
    rdtClass2,
    rdtClass3,
    rdtClass4a,
    rdtClass4b,
    rdtClass5,
    rdtClass6,
    rdtClass7a,
    rdtClass7b,
    rdtClass7c,
    rdtClass8a,
    rdtClass8b,
    rdtClass8c
};
PLAT_ENUM_HIGH(TXJDisplayCabinetType, rdtClass8c)
enum TXJDefrostingType : std::uint8_t { rdftNone, rdftElectrical, rdftAirCooled, rdftHotGas };
PLAT_ENUM_HIGH(TXJDefrostingType, rdftHotGas)
enum TXJDefrostingControlType : std::uint8_t { rdfcNone, rdfcTimer, rdfcThermostatic };
PLAT_ENUM_HIGH(TXJDefrostingControlType, rdfcThermostatic)
enum TXJAntiFoggingControlType : std::uint8_t { raftNone, raft50pc, raftProportional };
PLAT_ENUM_HIGH(TXJAntiFoggingControlType, raftProportional)
enum TXJHeatRecoveryType : std::uint8_t {
    rhrtNone,
    rhrtDesuperheat,
    rhrtCondensation50pc,
    rhrtCondensation80pc,
    rhrtCondensation100pc,
    rhrtCustomValue
};
PLAT_ENUM_HIGH(TXJHeatRecoveryType, rhrtCustomValue)
enum TXJCondenserType : std::uint8_t { rctNone, rctAirCooled, rctWaterCooled, rctEvaporative, rctHpLoop };
PLAT_ENUM_HIGH(TXJCondenserType, rctHpLoop)
enum TXJDischargePressureControl : std::uint8_t { rdpcNone, rdpcFixed105F, rdpcVariable90F, rdpcVariable60F };
PLAT_ENUM_HIGH(TXJDischargePressureControl, rdpcVariable60F)
enum TXJTemperatureLevelType : std::uint8_t { rtlNone, rtlLow, rtlMedium, rtlHigh };
PLAT_ENUM_HIGH(TXJTemperatureLevelType, rtlHigh)
enum TXJRefrigerationCstType : std::uint8_t { rktZoneLoad, rktVentilation, rktLighting, rktAntiFogging };
PLAT_ENUM_HIGH(TXJRefrigerationCstType, rktAntiFogging)
enum TXJRefrCondenserControlType : std::uint8_t { rcctUndefined, rcctConstant, rcctTwoSpeed, rcctVSD };
PLAT_ENUM_HIGH(TXJRefrCondenserControlType, rcctVSD)
enum TXJEnergyType : std::uint8_t {
    etOther,
    etElectricity,
    etNaturalGas,
    etPropane,
    etMazoutOil,
    etDieselOil,
    etCoal,
    etChilledWater,
    etSteam,
    etMethanol,
    etSite,
    etSource,
    etTotal
};
PLAT_ENUM_HIGH(TXJEnergyType, etTotal)
enum TXJUsageID : std::uint8_t {
    ueUnknown,
    ueAreaLights,
    ueTaskLights,
    ueExtLights,
    ueMiscEquipmt,
    ueSourceUses,
    ueSpaceHeat,
    ueSpaceCool,
    ueHeatReject,
    uePumpsMisc,
    ueVentFans,
    ueRefrigeration,
    ueSupplmtHeat,
    ueDomHotWater,
    ueExtMisc,
    ueCogeneration,
    ueCooking,
    ueOther,
    ueTotal
};
PLAT_ENUM_HIGH(TXJUsageID, ueTotal)
enum TXJRoofType : std::uint8_t { rUndefined, rTypeI, rTypeII, rTypeIII };
PLAT_ENUM_HIGH(TXJRoofType, rTypeIII)
enum TXJWindowType : std::uint8_t { wtUndefined, wtFixedNoFrame, wtFixedWithFrame };
PLAT_ENUM_HIGH(TXJWindowType, wtFixedWithFrame)
enum TXJRateType : std::uint8_t { ratUndefined, ratG, ratG9, ratM, ratL, ratDM, ratD, ratBT };
PLAT_ENUM_HIGH(TXJRateType, ratBT)
enum TXJDoe2SectionType : std::uint8_t { dstLOADS, dstSYSTEMS, dstPLANT, dstECONOMICS };
PLAT_ENUM_HIGH(TXJDoe2SectionType, dstECONOMICS)
enum TXJScheduleType : std::uint8_t { stOC, stEC, stEQ, stSR, stIN, stVN, stPR, stRF, stPC, stCH, stAN, stES };
PLAT_ENUM_HIGH(TXJScheduleType, stES)
enum TXJScheduleTypeTORVA : std::uint8_t {
    stTORVA_OC,
    stTORVA_EC,
    stTORVA_EQ,
    stTORVA_SR,
    stTORVA_VN,
    stTORVA_PR,
    stTORVA_PC,
    stTORVA_AN,
    stTORVA_ES
};
PLAT_ENUM_HIGH(TXJScheduleTypeTORVA, stTORVA_ES)
enum TXJHourlyReportsFilterStatType : std::uint8_t { hrfsUndefined, hrfsBelow, HrfsAbove };
PLAT_ENUM_HIGH(TXJHourlyReportsFilterStatType, HrfsAbove)
enum TXJCalculationType : std::uint8_t { ctUndefined, ctDOE2, ctEPlus, ctDOE22 };
PLAT_ENUM_HIGH(TXJCalculationType, ctDOE22)
enum TXJReferenceCity : std::uint8_t {
    rcUndefined,
    rcBagotville,
    rcBaieComeau,
    rcGatineau,
    rcMirabel,
    rcMontJoli,
    rcMontreal,
    rcOstral,
    rcRoberval,
    rcSchefferville,
    rcSeptIles,
    rcSherbrooke,
    rcStHubert,
    rcStJovite,
    rcValDor,
    rcSteAgathe
};
PLAT_ENUM_HIGH(TXJReferenceCity, rcSteAgathe)
enum TXJElectricalOrFuel : std::uint8_t { uElectrical, uFuel, uBoth };
PLAT_ENUM_HIGH(TXJElectricalOrFuel, uBoth)
enum TXJFloorWeightType : std::uint8_t { fwtUndefined, fwtLight, fwtMedium, fwtHeavy };
PLAT_ENUM_HIGH(TXJFloorWeightType, fwtHeavy)
enum TXJCurveFitType : std::uint8_t {
    cftUndefined,
    cftLinear,
    cftBiLinear,
    cftBiLinearT,
    cftCubic,
    cftCubicT,
    cftQuadratic,
    cftQuadraticT,
    cftBiQuadratic,
    cftBiQuadraticT,
    cftBiQuadraticDTT,
    cftBiQuadraticRatioDT
};
PLAT_ENUM_HIGH(TXJCurveFitType, cftBiQuadraticRatioDT)
enum TXJLoopUtilizationType : std::uint8_t { lutPeripheral, lutCentral, lutBoth };
PLAT_ENUM_HIGH(TXJLoopUtilizationType, lutBoth)
enum TXJBuildingZoneLayoutType : std::uint8_t { bzlUndefined, bzlPerimeterAndCore, bzlMinimum, bzlSingle };
PLAT_ENUM_HIGH(TXJBuildingZoneLayoutType, bzlSingle)
enum TXJSpaceSurfaceType : std::uint8_t { sstUndefined, sstBuilding, sstFenestration };
PLAT_ENUM_HIGH(TXJSpaceSurfaceType, sstFenestration)
enum TXJBoundaryConditionType : std::uint8_t {
    bctUndefined,
    bctOutDoors,
    bctSurface,
    bctGround,
    bctZone,
    bctAdiabatic,
    bctFCfactorMethod,
    bctOthSideCoeff
};
PLAT_ENUM_HIGH(TXJBoundaryConditionType, bctOthSideCoeff)
enum TXJBuildingGeometryType : std::uint8_t {
    bgtUndefined,
    bgtRectangle,
    bgtCourtYard,
    bgtHshape,
    bgtLshape,
    bgtSshape,
    bgtTshape,
    bgtUshape,
    bgtWshape,
    bgtYshape,
    bgtPlusShape,
    bgtCutRect,
    bgtTrapeze,
    bgtEplus,
    bgtDoe22
};
PLAT_ENUM_HIGH(TXJBuildingGeometryType, bgtDoe22)
enum TXJHourlyReportsItem : std::uint8_t { hriYear, hriMonth, hriDay, hriHour, hriExtTemp };
PLAT_ENUM_HIGH(TXJHourlyReportsItem, hriExtTemp)
enum TXJHeatPumpType : std::uint8_t { hptUndefined, hptWaterToWater, hptWaterToAir, hptAirToAir };
PLAT_ENUM_HIGH(TXJHeatPumpType, hptAirToAir)

extern const TXJTextTable<18> UnitLabels;   // unit labels 0 to 17
extern const TXJEnumTextTable<TXJOrientation> OrientationCodes;
// Several sources share one meter text, so a meter can't be turned back into a single source.
extern const TXJEnumTextTable<TXJHeatingSource> HeatingSourceMeters;
extern const TXJEnumTextTable<TXJHeatingSource> HeatingSourceCodes;
extern const TXJEnumTextTable<TXJHeatingItemType> HeatingItemCodes;
extern const TXJEnumTextTable<TXJChillerType> ChillerTypeKeywords;
extern const TXJEnumTextTable<TXJZoneThermostatType> ZoneThermostatKeywords;
extern const TXJEnumTextTable<TXJBaseBoardControlType> BaseBoardControlKeywords;
// Not one-to-one: several pairs of systems share a keyword.
extern const TXJEnumTextTable<TXJHvacSystemType> HvacSystemKeywords;
extern const TXJEnumTextTable<TXJInteriorLightingType> InteriorLightingKeywords;
extern const TXJEnumTextTable<TXJBuildingSpaceType> BuildingSpaceKeywords;
// A water loop takes 1 with a variable-speed drive, 2 otherwise.
extern const TXJTextTable<3> LoopValveKeywords;
extern const TXJEnumTextTable<TXJVentilationFanControlType> FanControlKeywords;
extern const TXJEnumTextTable<TXJVentilationLowSpeedRatiosType> LowSpeedRatioTexts;
extern const TXJEnumTextTable<TXJGlassType> GlassTypeCodes;
extern const TXJEnumTextTable<TXJProvinces> ProvinceCodes;
extern const TXJEnumTextTable<TXJRuleType> RuleTypeCodes;
extern const TXJEnumTextTable<TXJBuildingType> BuildingTypeCodes;
extern const TXJEnumTextTable<TXJProjectBuildingType> ProjectBuildingTypeCodes;
extern const TXJEnumTextTable<TXJRegions> RegionCodes;
extern const TXJEnumTextTable<TXJNecbThermalZone> NecbThermalZoneCodes;
extern const TXJEnumTextTable<TXJRateType> RateTypeCodes;
extern const TXJEnumTextTable<TXJEnveloppeSurfaceType> SurfaceTypeCodes;
extern const TXJEnumTextTable<TXJEnveloppeSurfaceType> SurfaceTypeShortCodes;
extern const TXJEnumTextTable<TXJWaterLoopType> WaterLoopTypeCodes;
extern const TXJEnumTextTable<TXJWaterLoopType> WaterLoopTypeShortCodes;
extern const TXJEnumTextTable<TXJProcessID> ProcessIDCodes;
extern const TXJEnumTextTable<TXJTemperatureLevelType> TemperatureLevelCodes;
extern const TXJEnumTextTable<TXJRoofType> RoofTypeCodes;
extern const TXJTextTable<8> ScheduleDayCodes;   // Monday to Sunday, then holiday
extern const TXJTextTable<8> ScheduleDayNames;   // Monday to Sunday, then holiday
extern const TXJTextTable<3> ScheduleKindKeywords;   // schedule kinds 0 to 2
extern const TXJEnumTextTable<TXJDisplayCabinetType> DisplayCabinetCodes;
extern const TXJEnumTextTable<TXJEnergyType> EnergyTypeCodes;
extern const TXJEnumTextTable<TXJHeatingType> HeatingTypeFuelNames;
extern const TXJEnumTextTable<TXJHeatingType> HeatingTypeCodes;
extern const TXJEnumTextTable<TXJCoolingSystemCompressorType> CompressorTypeCodes;
extern const TXJEnumTextTable<TXJCoolingSystemCondensationType> CondensationTypeCodes;
extern const TXJTextTable<3> RateKindCodes;   // rate kinds 0 to 2
extern const TXJEnumTextTable<TXJBuildingVocation> BuildingVocationShortNames;
extern const TXJEnumTextTable<TXJDoe2SectionType> Doe2SectionKeywords;
extern const TXJTextTable<4> ReportPeriodKeywords;   // hour, day, month, year
extern const TXJEnumTextTable<TXJScheduleType> ScheduleTypeCodes;
// Nine codes, one per TXJScheduleTypeTORVA value; they aren't the first nine entries of
// ScheduleTypeCodes.
extern const TXJEnumTextTable<TXJScheduleTypeTORVA> ScheduleTypeTORVACodes;
extern const TXJEnumTextTable<TXJEnergyTransfertMode> EnergyTransferModeKeywords;
extern const TXJEnumTextTable<TXJEnergyTransfertMode> EnergyTransferModeCodes;
extern const TXJTextTable<2> SeasonNames;   // winter, summer
extern const TXJEnumTextTable<TXJCalculationType> CalculationTypeCodes;
extern const TXJEnumTextTable<TXJCalculationType> CalculationTypeEngineCodes;
extern const TXJEnumTextTable<TXJCalculationType> CalculationInputExtensions;
extern const TXJEnumTextTable<TXJCalculationType> CalculationLibraryExtensions;
// The empty text is the real prefix of ctDOE2, and ctUndefined holds "?".
extern const TXJEnumTextTable<TXJCalculationType> CalculationFilePrefixes;
extern const TXJEnumTextTable<TXJCalculationType> CalculationWeatherExtensions;
extern const TXJEnumTextTable<TXJReferenceCity> WeatherFileIDs;
extern const TXJEnumTextTable<TXJReferenceCity> ReferenceCityCodes;
extern const TXJEnumTextTable<TXJReferenceCity> ReferenceCityNames;
extern const TXJEnumTextTable<TXJPlantEquipmentType> PlantEquipmentKeywords;
extern const TXJEnumTextTable<TXJPlantEquipmentType> PlantEquipmentListNames;
extern const TXJEnumTextTable<TXJPlantEquipmentType> PlantEquipmentCodes;
extern const TXJTextTable<2> PlantEquipmentEnglishNames;   // boiler, chiller
extern const TXJEnumTextTable<TMsgValidationListType> MsgValidationListCodes;
extern const TXJEnumTextTable<TXJCurveFitType> CurveFitFormulas;
extern const TXJEnumTextTable<TXJCoolingTowerType> CoolingTowerTypeCodes;
extern const TXJTextTable<2> LoopLimitCodes;   // minimum, maximum
extern const TXJTextTable<12> CurveKindNames;   // curve kind 0 to 11
extern const TXJTextTable<12> CurveKindSuffixes;   // curve kind 0 to 11
extern const TXJEnumTextTable<TXJGeothermalLoopType> GeothermalLoopCodes;
extern const TXJEnumTextTable<TXJHeatRejectionType> HeatRejectionCodes;
extern const TXJEnumTextTable<TXJHeatRejectionType> HeatRejectionNames;
extern const TXJEnumTextTable<TXJRefrCondenserControlType> RefrCondenserControlKeywords;
// No control, fixed discharge pressure (rdpcFixed105F), variable (rdpcVariable90F, rdpcVariable60F).
extern const TXJTextTable<3> DischargePressureKeywords;
extern const TXJEnumTextTable<TXJBuildingGeometryType> BuildingGeometryCodes;
extern const TXJEnumTextTable<TXJBuildingZoneLayoutType> ZoneLayoutCodes;
extern const TXJEnumTextTable<TXJBoundaryConditionType> BoundaryConditionKeywords;
extern const TXJEnumTextTable<TXJSpaceSurfaceType> SpaceSurfaceKeywords;
extern const TXJEnumTextTable<TXJSpaceSurfaceType> SpaceSurfaceCodes;
extern const TXJEnumTextTable<TXJHourlyReportsItem> HourlyReportsItemKeywords;
extern const TXJEnumTextTable<TXJHeatPumpType> HeatPumpTypeCodes;
extern const TXJTextTable<2> TagPrefixes;   // layer, construction
// Bilingual tables hold two texts per value, French first and then English.
extern const TXJEnumBilingualTable<TXJOrientation> OrientationNames;
extern const TXJEnumBilingualTable<TXJEnveloppeSurfaceType> SurfaceTypeNames;
extern const TXJEnumBilingualTable<TXJThermalSpaceType> ThermalSpaceTypeNames;
extern const TXJEnumBilingualTable<TXJRuleType> RuleTypeNames;
extern const TXJEnumBilingualTable<TXJBuildingType> BuildingTypeNames;
extern const TXJEnumBilingualTable<TXJHvacSystemType> HvacSystemNames;
extern const TXJEnumBilingualTable<TXJBuildingVocation> BuildingVocationNames;
extern const TXJBilingualTable<3> CookingEnergyNames;   // electricity, natural gas, propane
extern const TXJEnumBilingualTable<TXJMnecbHeatingSource> MnecbHeatingSourceNames;
extern const TXJEnumBilingualTable<TXJProvinces> ProvinceNames;
extern const TXJBilingualTable<4> StatisticNames;   // minimum, maximum, average, sum
extern const TXJBilingualTable<4> StatisticShortNames;   // minimum, maximum, average, sum
extern const TXJBilingualTable<7> PaddedDayNames;   // Monday to Sunday, padded to one width
extern const TXJEnumBilingualTable<TXJProcessID> ProcessIDNames;
extern const TXJEnumBilingualTable<TXJScheduleType> ScheduleTypeNames;
extern const TXJEnumBilingualTable<TXJWindowType> WindowTypeNames;
extern const TXJBilingualTable<3> TypeTotalNames;   // type A, type B, total
extern const TXJBilingualTable<5> SystemGroupNames;   // system groups 0 to 4
extern const TXJBilingualTable<7> InfluenceNames;   // influences 0 to 6
extern const TXJEnumBilingualTable<TXJEnergyTransfertMode> EnergyTransferModeNames;
extern const TXJEnumBilingualTable<TXJEnergyTransfertMode> DuctNames;
extern const TXJEnumBilingualTable<TXJCalculationType> CalculationTypeNames;
extern const TXJEnumBilingualTable<TXJWaterLoopType> WaterLoopTypeNames;
extern const TXJEnumBilingualTable<TXJFloorWeightType> FloorWeightNames;
extern const TXJEnumBilingualTable<TXJLoopUtilizationType> LoopUtilizationNames;
extern const TXJEnumBilingualTable<TXJPlantEquipmentType> PlantEquipmentNames;
extern const TXJEnumBilingualTable<TXJBuildingGeometryType> BuildingGeometryNames;
extern const TXJEnumBilingualTable<TXJBuildingZoneLayoutType> ZoneLayoutNames;
extern const TXJEnumBilingualTable<TXJHourlyReportsItem> HourlyReportsItemNames;

// Always exits by throwing plat::ERangeError, which carries the energy's number. Being
// [[noreturn]] lets EnergyHeatContents::operator[] call it on the rejected path and go on to a
// single return.
[[noreturn]] void XJRaiseNotBilledEnergy(TXJEnergyType energy);

// Heat content of one billing unit, in BTU, of the four billed energies only (etElectricity to
// etMazoutOil); any other energy raises ERangeError.
struct TXJEnergyHeatContents {
    // Heat contents in TXJEnergyType order from etElectricity to etMazoutOil; slot 0 is
    // electricity.
    std::array<double, 4> Values;
    // Rejects values outside etElectricity to etMazoutOil, then shifts by etElectricity, so
    // etPropane (3) reads Values[2], which is 24200. In a constant expression a rejected energy
    // stops compilation because XJRaiseNotBilledEnergy isn't constexpr; at run time it throws.
    constexpr double operator[](TXJEnergyType energy) const
    {
        if (energy < etElectricity || energy > etMazoutOil) XJRaiseNotBilledEnergy(energy);
        return Values[energy - etElectricity];
    }
};
// inline constexpr gives one definition shared by every translation unit and lets a lookup with a
// constant energy be evaluated at compile time.
inline constexpr TXJEnergyHeatContents EnergyHeatContents{{3412.969, 35290, 24200, 36975}};

// A cooking index is the choice of a cooking energy: 0 electricity, 1 natural gas, 2 propane.
TXJHeatingType EnergyTypeToHeatingType(TXJEnergyType energy);
// Agrees with EnergyTypeToHeatingType value for value: htElectric pairs with uElectrical, htFuel
// with uFuel and htNone with uBoth.
TXJElectricalOrFuel EnergyTypeToElectricalOrFuel(TXJEnergyType energy);
// Not a cast, since the enum numbers differ: hsNaturalGas (3) gives etNaturalGas (2).
TXJEnergyType HeatingSourceToEnergyType(TXJHeatingSource source);
// The result is that of EnergyTypeToHeatingType applied to HeatingSourceToEnergyType.
TXJHeatingType HeatingSourceToHeatingType(TXJHeatingSource source);
// The result is that of EnergyTypeToElectricalOrFuel applied to HeatingSourceToEnergyType.
TXJElectricalOrFuel HeatingSourceToElectricalOrFuel(TXJHeatingSource source);
// Maps the four billed energies only; every other energy gives hsNone.
TXJHeatingSource EnergyTypeToHeatingSource(TXJEnergyType energy);
// Any index outside 0 to 2 gives etOther.
TXJEnergyType CookingIndexToEnergyType(int cookingIndex);
// Index 0 gives htElectric, 1 and 2 give htFuel, and any other index gives htNone.
TXJHeatingType CookingIndexToHeatingType(int cookingIndex);
// Gives the same result as CookingIndexToEnergyType followed by EnergyTypeToHeatingSource.
TXJHeatingSource CookingIndexToHeatingSource(int cookingIndex);
// wltHot gives hsHotWater and wltHotLT gives hsHotLtWater; every other loop gives hsNone.
TXJHeatingSource WaterLoopTypeToHeatingSource(TXJWaterLoopType loop);
// kWh in one billing unit of a billed energy (exactly 1 for electricity); ERangeError for any other.
double EnergyUnitToKWh(TXJEnergyType energy);
