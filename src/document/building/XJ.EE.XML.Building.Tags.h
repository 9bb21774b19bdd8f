/*
 * Holds X-macro tables only: each XJ_..._TAGS(X) macro expands X once per child element, and the
 * expander chosen decides what comes out. With XJ_TAG_NAME it gives TXmlTag constants in a
 * namespace per table, with XJ_TAG_IMPL the accessor overrides of a binding class, and with
 * XJ_TAG_REG the r.Add registrations, so one line keeps a tag's name, reader and registration in
 * step. The order of the lines is the order of the generated members. XJ_ZONE_CATEGORY_OPTIONS
 * uses a two-argument X(Kind, Key) shape, so it cannot be handed to those five-argument expanders.
 */
#pragma once
// The tag tables of the building elements: one line per child element, written once, from which the
// interfaces declare their accessors, the binding classes implement them and register their classes.
//   X(Kind, Tag, Class, Interface, Default)
// Kinds: Cell  a registered child, its reader answers the child through Interface (created when missing);
//        Fill  the same, with a hand-written reader that fills the child it has just added;
//        Known a registered child whose reader the interface declares by hand (existing members);
//        Reg   registered only, without a reader;
//        Again registered only, replaced by a later line of the same tag (no reader, no name of its own);
//        Int, Text, Bool  a scalar child (not registered): reader with Default, read without adding the
//        child, and writer of its node value (booleans as 1 and 0).
// Order: the declaration order of the readers; scalars' writers follow their readers here.
// No includes: the names are only tokens until a generator expands them.

// "DataItem" of a zone list: 164 registrations ("ZonesChilledCounters" twice, the later wins).
#define XJ_ZONE_TAGS(X) \
    X(Cell, ZonesWallAreaN, TXMLElementCoquille, IXMLElementCoquille, 0) \
    X(Cell, ZonesWallAreaE, TXMLElementCoquille, IXMLElementCoquille, 0) \
    X(Cell, ZonesWallAreaS, TXMLElementCoquille, IXMLElementCoquille, 0) \
    X(Cell, ZonesWallAreW, TXMLElementCoquille, IXMLElementCoquille, 0) \
    X(Cell, ZonesWallIsolation, TXMLElementCoquille, IXMLElementCoquille, 0) \
    X(Cell, ZonesWallInfiltration, TXMLElementCoquille, IXMLElementCoquille, 0) \
    X(Cell, ZonesBasementWallHeight, TXMLElementCoquille, IXMLElementCoquille, 0) \
    X(Cell, ZonesWindowAreaN, TXMLElementCoquille, IXMLElementCoquille, 0) \
    X(Cell, ZonesWindowAreaE, TXMLElementCoquille, IXMLElementCoquille, 0) \
    X(Cell, ZonesWindowAreaS, TXMLElementCoquille, IXMLElementCoquille, 0) \
    X(Cell, ZonesWindowAreaW, TXMLElementCoquille, IXMLElementCoquille, 0) \
    X(Cell, ZonesWindowTypeN, TXMLEC_ZonesWindowType, IXMLElementCoquille, 0) \
    X(Cell, ZonesWindowTypeE, TXMLEC_ZonesWindowType, IXMLElementCoquille, 0) \
    X(Cell, ZonesWindowTypeS, TXMLEC_ZonesWindowType, IXMLElementCoquille, 0) \
    X(Cell, ZonesWindowTypeW, TXMLEC_ZonesWindowType, IXMLElementCoquille, 0) \
    X(Cell, ZonesWindowUN, TXMLElementCoquille, IXMLElementCoquille, 0) \
    X(Cell, ZonesWindowUE, TXMLElementCoquille, IXMLElementCoquille, 0) \
    X(Cell, ZonesWindowUS, TXMLElementCoquille, IXMLElementCoquille, 0) \
    X(Cell, ZonesWindowUW, TXMLElementCoquille, IXMLElementCoquille, 0) \
    X(Cell, ZonesWindowSCN, TXMLElementCoquille, IXMLElementCoquille, 0) \
    X(Cell, ZonesWindowSCE, TXMLElementCoquille, IXMLElementCoquille, 0) \
    X(Cell, ZonesWindowSCS, TXMLElementCoquille, IXMLElementCoquille, 0) \
    X(Cell, ZonesWindowSCW, TXMLElementCoquille, IXMLElementCoquille, 0) \
    X(Cell, ZonesWindowCARSN, TXMLElementCoquille, IXMLElementCoquille, 0) \
    X(Cell, ZonesWindowCARSE, TXMLElementCoquille, IXMLElementCoquille, 0) \
    X(Cell, ZonesWindowCARSS, TXMLElementCoquille, IXMLElementCoquille, 0) \
    X(Cell, ZonesWindowCARSW, TXMLElementCoquille, IXMLElementCoquille, 0) \
    X(Cell, ZonesWindowsMountType, TXMLElementCoquille, IXMLElementCoquille, 0) \
    X(Cell, ZonesSingleThermal, TXMLElementCoquille, IXMLElementCoquille, 0) \
    X(Cell, ZonesRoofArea, TXMLElementCoquille, IXMLElementCoquille, 0) \
    X(Cell, ZonesRoofType, TXMLElementCoquille, IXMLElementCoquille, 0) \
    X(Cell, ZonesRoofIsolation, TXMLElementCoquille, IXMLElementCoquille, 0) \
    X(Cell, ZonesBasementWallArea, TXMLElementCoquille, IXMLElementCoquille, 0) \
    X(Cell, ZonesBasementFloorArea, TXMLElementCoquille, IXMLElementCoquille, 0) \
    X(Cell, ZonesBasementWallThermalFactor, TXMLElementCoquille, IXMLElementCoquille, 0) \
    X(Cell, ZonesBasementWallIsolation, TXMLEC_ZonesBasementWallIsolation, IXMLElementCoquille, 0) \
    X(Cell, ZonesSlabOnGradeArea, TXMLElementCoquille, IXMLElementCoquille, 0) \
    X(Cell, ZonesSlabOnGradeIsolation, TXMLEC_ZonesSlabOnGradeIsolation, IXMLElementCoquille, 0) \
    X(Cell, ZonesSlabOnGradeThermalFactor, TXMLElementCoquille, IXMLElementCoquille, 0) \
    X(Cell, ZonesSoilContactNone, TXMLElementCoquille, IXMLElementCoquille, 0) \
    X(Cell, ZonesSoilContactSlab, TXMLElementCoquille, IXMLElementCoquille, 0) \
    X(Cell, ZonesSoilContactBasement, TXMLElementCoquille, IXMLElementCoquille, 0) \
    X(Cell, ZonesLightingDensity, TXMLElementCoquille, IXMLElementCoquille, 0) \
    X(Cell, ZonesLightingIncandescent, TXMLElementCoquille, IXMLElementCoquille, 0) \
    X(Cell, ZonesLightingFluorescent, TXMLElementCoquille, IXMLElementCoquille, 0) \
    X(Cell, ZonesLightingHighPressure, TXMLElementCoquille, IXMLElementCoquille, 0) \
    X(Cell, ZonesLightingScrewedCompactFluorescent, TXMLElementCoquille, IXMLElementCoquille, 0) \
    X(Cell, ZonesLightingHalogenPARIR, TXMLElementCoquille, IXMLElementCoquille, 0) \
    X(Cell, ZonesLightingOther, TXMLElementCoquille, IXMLElementCoquille, 0) \
    X(Cell, ZonesLightingTotal, TXMLElementCoquille, IXMLElementCoquille, 0) \
    X(Cell, ZonesReplacementFluorescentCompact, TXMLElementCoquille, IXMLElementCoquille, 0) \
    X(Cell, ZonesReplacementHalogen, TXMLElementCoquille, IXMLElementCoquille, 0) \
    X(Cell, ZonesReplacementT8, TXMLElementCoquille, IXMLElementCoquille, 0) \
    X(Cell, ZonesReplacement3lamps, TXMLElementCoquille, IXMLElementCoquille, 0) \
    X(Cell, ZonesReplacementMetalicHalogen, TXMLElementCoquille, IXMLElementCoquille, 0) \
    X(Cell, ZonesReplacementSodiumHighPressure, TXMLElementCoquille, IXMLElementCoquille, 0) \
    X(Cell, ZonesPresentIncandescentRepartition, TXMLElementCoquille, IXMLElementCoquille, 0) \
    X(Cell, ZonesPresentCompactFluorescentRepartition, TXMLElementCoquille, IXMLElementCoquille, 0) \
    X(Cell, ZonesPresentHalogenPARIRRepartition, TXMLElementCoquille, IXMLElementCoquille, 0) \
    X(Cell, ZonesFinalIncandescentRepartition, TXMLElementCoquille, IXMLElementCoquille, 0) \
    X(Cell, ZonesFinalCompactFluorescentRepartition, TXMLElementCoquille, IXMLElementCoquille, 0) \
    X(Cell, ZonesFinalHalogenPARIRRepartition, TXMLElementCoquille, IXMLElementCoquille, 0) \
    X(Cell, ZonesReplacementIncandescentByCompactFluorescent, TXMLElementCoquille, IXMLElementCoquille, 0) \
    X(Cell, ZonesReplacementIncandescentByHalogenPARIR, TXMLElementCoquille, IXMLElementCoquille, 0) \
    X(Cell, ZonesPresentT12Repartition, TXMLElementCoquille, IXMLElementCoquille, 0) \
    X(Cell, ZonesPresentT8Repartition, TXMLElementCoquille, IXMLElementCoquille, 0) \
    X(Cell, ZonesPresentT5Repartition, TXMLElementCoquille, IXMLElementCoquille, 0) \
    X(Cell, ZonesFinalT12Repartition, TXMLElementCoquille, IXMLElementCoquille, 0) \
    X(Cell, ZonesFinalT8Repartition, TXMLElementCoquille, IXMLElementCoquille, 0) \
    X(Cell, ZonesFinalT5Repartition, TXMLElementCoquille, IXMLElementCoquille, 0) \
    X(Cell, ZonesReplacementT12ByT8, TXMLElementCoquille, IXMLElementCoquille, 0) \
    X(Cell, ZonesReplacementT12ByT5, TXMLElementCoquille, IXMLElementCoquille, 0) \
    X(Cell, ZonesReplacementT8ByT5, TXMLElementCoquille, IXMLElementCoquille, 0) \
    X(Cell, ZonesAddedReflectorOnT12, TXMLElementCoquille, IXMLElementCoquille, 0) \
    X(Cell, ZonesAddedReflectorOnT8, TXMLElementCoquille, IXMLElementCoquille, 0) \
    X(Cell, ZonesAddedReflectorOnT5, TXMLElementCoquille, IXMLElementCoquille, 0) \
    X(Cell, ZonesAddedLowFactBallastOnT8, TXMLElementCoquille, IXMLElementCoquille, 0) \
    X(Cell, ZonesPresentMercuryVaporRepartition, TXMLElementCoquille, IXMLElementCoquille, 0) \
    X(Cell, ZonesPresentMetalicHalogenRepartition, TXMLElementCoquille, IXMLElementCoquille, 0) \
    X(Cell, ZonesPresentSodiumHighPressureRepartition, TXMLElementCoquille, IXMLElementCoquille, 0) \
    X(Cell, ZonesPresentT5HORepartition, TXMLElementCoquille, IXMLElementCoquille, 0) \
    X(Cell, ZonesFinalMercuryVaporRepartition, TXMLElementCoquille, IXMLElementCoquille, 0) \
    X(Cell, ZonesFinalMetalicHalogenRepartition, TXMLElementCoquille, IXMLElementCoquille, 0) \
    X(Cell, ZonesFinalSodiumHighPressureRepartition, TXMLElementCoquille, IXMLElementCoquille, 0) \
    X(Cell, ZonesFinalT5HORepartition, TXMLElementCoquille, IXMLElementCoquille, 0) \
    X(Cell, ZonesReplacementMercuryVaporByMetalicHalogen, TXMLElementCoquille, IXMLElementCoquille, 0) \
    X(Cell, ZonesReplacementMercuryVaporBySodiumHighPressure, TXMLElementCoquille, IXMLElementCoquille, 0) \
    X(Cell, ZonesReplacementMercuryVaporByT5HO, TXMLElementCoquille, IXMLElementCoquille, 0) \
    X(Cell, ZonesReplacementMetalicHalogenBySodiumHighPressure, TXMLElementCoquille, IXMLElementCoquille, 0) \
    X(Cell, ZonesReplacementMetalicHalogenByT5HO, TXMLElementCoquille, IXMLElementCoquille, 0) \
    X(Cell, ZonesReplacementSodiumHighPressureByT5HO, TXMLElementCoquille, IXMLElementCoquille, 0) \
    X(Cell, ZonesCookingElectricPower, TXMLElementCoquille, IXMLElementCoquille, 0) \
    X(Cell, ZonesCookingNaturalGasPower, TXMLElementCoquille, IXMLElementCoquille, 0) \
    X(Cell, ZonesCookingPropanePower, TXMLElementCoquille, IXMLElementCoquille, 0) \
    X(Cell, ZonesCookingElectricInduction, TXMLElementCoquille, IXMLElementCoquille, 0) \
    X(Cell, ZonesCookingElectricInductionPct, TXMLElementCoquille, IXMLElementCoquille, 0) \
    X(Cell, ZonesCookingElectricForcedConv, TXMLElementCoquille, IXMLElementCoquille, 0) \
    X(Cell, ZonesCookingElectricForcedConvPct, TXMLElementCoquille, IXMLElementCoquille, 0) \
    X(Cell, ZonesCookingExhaustDevicesFlow, TXMLElementCoquille, IXMLElementCoquille, 0) \
    X(Cell, ZonesCookingExhaustDevicesType1, TXMLElementCoquille, IXMLElementCoquille, 0) \
    X(Cell, ZonesCookingExhaustDevicesType2, TXMLElementCoquille, IXMLElementCoquille, 0) \
    X(Cell, ZonesCookingExhaustDevicesType3, TXMLElementCoquille, IXMLElementCoquille, 0) \
    X(Cell, ZonesProcessPower, TXMLElementCoquille, IXMLElementCoquille, 0) \
    X(Cell, ZonesProcessEnergy, TXMLElementCoquille, IXMLElementCoquille, 0) \
    X(Cell, ZonesProcessHeatGainSens, TXMLElementCoquille, IXMLElementCoquille, 0) \
    X(Cell, ZonesProcessHeatGainLat, TXMLElementCoquille, IXMLElementCoquille, 0) \
    X(Cell, ZonesEshaustDevicesFlow, TXMLElementCoquille, IXMLElementCoquille, 0) \
    X(Text, CVC, _, _, "") \
    X(Cell, ZonesCVCTerminalHeatingType, TXMLEC_CVCA_TERMINAL, IXMLEC_CVCA_TERMINAL, 0) \
    X(Cell, ZonesCVCTerminalHeatingEnabled, TXMLElementCoquille, IXMLElementCoquille, 0) \
    X(Cell, ZonesCVCTerminalHeatingEnergy, TXMLEC_CVCA_TERMINAL_ENERGY, IXMLEC_CVCA_TERMINAL_ENERGY, 0) \
    X(Cell, ZonesCVCTerminalHeatingEfficiency, TXMLElementCoquille, IXMLElementCoquille, 0) \
    X(Cell, ZonesCVCTerminalCoolingEnabled, TXMLElementCoquille, IXMLElementCoquille, 0) \
    X(Cell, ZonesCVCTerminalCoolingEfficiency, TXMLElementCoquille, IXMLElementCoquille, 0) \
    X(Cell, ZonesCVCTerminalPerimHeatingType, TXMLEC_CVCA_PERIPHERAL, IXMLEC_CVCA_PERIPHERAL, 0) \
    X(Cell, ZonesCVCTerminalPerimRadiant, TXMLElementCoquille, IXMLElementCoquille, 0) \
    X(Cell, ZonesCVCTerminalLocalNewAir, TXMLElementCoquille, IXMLElementCoquille, 0) \
    X(Cell, ZonesCVCMainEnergyType, TXMLElementCoquille, IXMLElementCoquille, 0) \
    X(Cell, ZonesHeatingSetPointSetBack, TXMLElementCoquille, IXMLElementCoquille, 0) \
    X(Cell, ZonesHeatingSetPointSCR, TXMLElementCoquille, IXMLElementCoquille, 0) \
    X(Cell, ZonesHeatingSetPointElectronicThermostats, TXMLElementCoquille, IXMLElementCoquille, 0) \
    X(Cell, ZonesLightingCtrlsType, TXMLElementCoquille, IXMLElementCoquille, 0) \
    X(Cell, ZonesLightingCtrlsFraction, TXMLElementCoquille, IXMLElementCoquille, 0) \
    X(Again, ZonesChilledCounters, TXMLElementCoquille, IXMLElementCoquille, 0) \
    X(Known, ZonesChilledCounters, TXMLZonesChilledCounters, IXMLZonesChilledCounters, 0) \
    X(Known, ZonesWalkInCoolers, TXMLZonesWalkInCoolers, IXMLZonesWalkInCoolers, 0) \
    X(Cell, ZonesPoolArea, TXMLElementCoquille, IXMLElementCoquille, 0) \
    X(Cell, ZonesPoolDeshumidificationType, TXMLElementCoquille, IXMLElementCoquille, 0) \
    X(Cell, ZonesNewAirIsPerOccupant, TXMLElementCoquille, IXMLElementCoquille, 0) \
    X(Cell, ZonesNewAirIsPerSurface, TXMLElementCoquille, IXMLElementCoquille, 0) \
    X(Fill, ZonesNewAirPerOccupant, TXMLEC_NewAirPerOccupant, IXMLEC_NewAirPerOccupant, 0) \
    X(Cell, ZonesNewAirPerSurface, TXMLEC_NewAirPerSurface, IXMLEC_NewAirPerSurface, 0) \
    X(Fill, ZonesSchedulesGroup, TXMLElementCoquille, IXMLElementCoquille, 0) \
    X(Int, ZonesGeometryIndex, _, _, -1) \
    X(Fill, ZonesNbPlace, TXMLElementCoquille, IXMLElementCoquille, 0) \
    X(Cell, MainEnergySource, TXMLElementCoquille, IXMLElementCoquille, 0) \
    X(Int, IsTemplate, _, _, 0) \
    X(Int, NoSim, _, _, 0) \
    X(Int, ReadOnly, _, _, 0) \
    X(Int, Index, _, _, 0) \
    X(Text, DisplayName, _, _, "") \
    X(Cell, ZonesArea, TXMLElementCoquille, IXMLElementCoquille, 0) \
    X(Cell, ZonesHeight, TXMLElementCoquille, IXMLElementCoquille, 0) \
    X(Cell, ZonesWallHeight, TXMLElementCoquille, IXMLElementCoquille, 0) \
    X(Cell, ZonesOccupationDensity, TXMLEC_OccupationDensity, IXMLEC_OccupationDensity, 0) \
    X(Cell, ZonesNewAir, TXMLElementCoquille, IXMLElementCoquille, 0) \
    X(Cell, ZonesPlugsLoad, TXMLElementCoquille, IXMLElementCoquille, 0) \
    X(Cell, ZonesTHZ1MinArea, TXMLElementCoquille, IXMLElementCoquille, 0) \
    X(Cell, ZonesTHZ2MinArea, TXMLElementCoquille, IXMLElementCoquille, 0) \
    X(Cell, ZonesTHZMaxDepth, TXMLElementCoquille, IXMLElementCoquille, 0) \
    X(Cell, ZonesTHZNormDepth, TXMLElementCoquille, IXMLElementCoquille, 0) \
    X(Cell, ZonesCVCTerminalHeatingPower, TXMLElementCoquille, IXMLElementCoquille, 0) \
    X(Cell, ZonesCVCTerminalCoolingPower, TXMLElementCoquille, IXMLElementCoquille, 0) \
    X(Cell, ChauffageConsigne, TXMLElementCoquille, IXMLElementCoquille, 0) \
    X(Cell, ZonesCVCTerminalPerimHeatingPower, TXMLElementCoquille, IXMLElementCoquille, 0) \
    X(Cell, ZonesHeatingSetPoint, TXMLElementCoquille, IXMLElementCoquille, 0) \
    X(Cell, ZonesCoolingSetPoint, TXMLElementCoquille, IXMLElementCoquille, 0) \
    X(Cell, ZonesLightingType, TXMLElementCoquille, IXMLElementCoquille, 0) \
    X(Cell, ZonesSchedule, TXMLElementCoquille, IXMLElementCoquille, 0) \
    X(Cell, ZonesScheduleIdx, TXMLElementCoquille, IXMLElementCoquille, 0) \
    X(Cell, ZonesPeopleHeatGainSens, TXMLElementCoquille, IXMLElementCoquille, 0) \
    X(Cell, ZonesPeopleHeatGainLat, TXMLElementCoquille, IXMLElementCoquille, 0) \
    X(Cell, ZonesScheduleOccupation, TXMLElementCoquille, IXMLElementCoquille, 0) \
    X(Cell, ZonesScheduleLighting, TXMLElementCoquille, IXMLElementCoquille, 0) \
    X(Cell, ZonesSchedulePlugsLoad, TXMLElementCoquille, IXMLElementCoquille, 0) \
    X(Cell, ZonesScheduleHeatingSetPoint, TXMLElementCoquille, IXMLElementCoquille, 0) \
    X(Cell, ZonesScheduleCoolingSetPoint, TXMLElementCoquille, IXMLElementCoquille, 0) \
    X(Cell, ZonesScheduleVentilation, TXMLElementCoquille, IXMLElementCoquille, 0) \
    X(Cell, ZonesScheduleNewAir, TXMLElementCoquille, IXMLElementCoquille, 0) \
    X(Cell, ZonesScheduleProcess, TXMLElementCoquille, IXMLElementCoquille, 0) \
    X(Cell, Comment, TXMLElementCoquille, IXMLElementCoquille, 0) \
    X(Int, IsIndirectCVC, _, _, 0)

// "Etude": 259 registered tags and ten scalars.
#define XJ_ETUDE_TAGS(X) \
    X(Int, Index, _, _, 0) \
    X(Cell, GenericElement1, TXMLElementCoquille, IXMLElementCoquille, 0) \
    X(Cell, AdmProjectNo, TXMLElementCoquille, IXMLElementCoquille, 0) \
    X(Cell, AdmSoumissionCreationDate, TXMLElementCoquille, IXMLElementCoquille, 0) \
    X(Cell, AdmProjectPhase, TXMLElementCoquille, IXMLElementCoquille, 0) \
    X(Cell, AdmSimToolUsed, TXMLElementCoquille, IXMLElementCoquille, 0) \
    X(Cell, AdmSoummisionReceptionDate, TXMLElementCoquille, IXMLElementCoquille, 0) \
    X(Text, AdmVerificationComment, _, _, "") \
    X(Text, AdmReviewerName, _, _, "") \
    X(Text, AdmReviewerTelephone, _, _, "") \
    X(Text, AdmReviewerExtension, _, _, "") \
    X(Text, AdmReviewerEmail, _, _, "") \
    X(Text, AdmReviewerFirm, _, _, "") \
    X(Bool, AdmTechicalValidated, _, _, false) \
    X(Bool, AdmAdminValidated, _, _, false) \
    X(Bool, AdmRequestChanges, _, _, false) \
    X(Cell, ProjectClass, TXMLElementCoquille, IXMLElementCoquille, 0) \
    X(Cell, ProjectTitle, TXMLElementCoquille, IXMLElementCoquille, 0) \
    X(Cell, Vocation, TXMLElementCoquille, IXMLElementCoquille, 0) \
    X(Cell, RealVocation, TXMLElementCoquille, IXMLElementCoquille, 0) \
    X(Cell, New, TXMLElementCoquille, IXMLElementCoquille, 0) \
    X(Cell, Renovation, TXMLElementCoquille, IXMLElementCoquille, 0) \
    X(Cell, Expansion, TXMLElementCoquille, IXMLElementCoquille, 0) \
    X(Cell, Maintenance, TXMLElementCoquille, IXMLElementCoquille, 0) \
    X(Cell, ProjectAdress1, TXMLElementCoquille, IXMLElementCoquille, 0) \
    X(Cell, ProjectAdress2, TXMLElementCoquille, IXMLElementCoquille, 0) \
    X(Cell, ProjectProvince, TXMLElementCoquille, IXMLElementCoquille, 0) \
    X(Cell, ProjectPostalCode, TXMLElementCoquille, IXMLElementCoquille, 0) \
    X(Cell, CodeSCIAN, TXMLElementCoquille, IXMLElementCoquille, 0) \
    X(Cell, ProjectConstruction, TXMLElementCoquille, IXMLElementCoquille, 0) \
    X(Cell, ClientXJAccountProject, TXMLElementCoquille, IXMLElementCoquille, 0) \
    X(Cell, ClientAccountProject, TXMLElementCoquille, IXMLElementCoquille, 0) \
    X(Cell, ProjectOtherOrgOther, TXMLElementCoquille, IXMLElementCoquille, 0) \
    X(Cell, ProjectOtherEnergyOth, TXMLElementCoquille, IXMLElementCoquille, 0) \
    X(Cell, ProjectTown, TXMLElementCoquille, IXMLElementCoquille, 0) \
    X(Cell, ClientXJAccountProjectTarif, TXMLElementCoquille, IXMLElementCoquille, 0) \
    X(Cell, ClientXJAccountNumber, TXMLElementCoquille, IXMLElementCoquille, 0) \
    X(Cell, ClientXJContractNumber, TXMLElementCoquille, IXMLElementCoquille, 0) \
    X(Cell, BTRateAvailable, TXMLElementCoquille, IXMLElementCoquille, 0) \
    X(Cell, ProjectRun, TXMLElementCoquille, IXMLElementCoquille, 0) \
    X(Cell, ProjectOtherOrg, TXMLElementCoquille, IXMLElementCoquille, 0) \
    X(Cell, ProjectOEECaseNumber, TXMLElementCoquille, IXMLElementCoquille, 0) \
    X(Cell, ProjectOEEDateSubmission, TXMLElementCoquille, IXMLElementCoquille, 0) \
    X(Cell, ProjectOtherEnergy, TXMLElementCoquille, IXMLElementCoquille, 0) \
    X(Cell, WorkStatement, TXMLElementCoquille, IXMLElementCoquille, 0) \
    X(Cell, WorkStartDate, TXMLElementCoquille, IXMLElementCoquille, 0) \
    X(Cell, ClientName, TXMLElementCoquille, IXMLElementCoquille, 0) \
    X(Cell, ClientNumber, TXMLElementCoquille, IXMLElementCoquille, 0) \
    X(Cell, ClientKVRNumber, TXMLElementCoquille, IXMLElementCoquille, 0) \
    X(Cell, BldgManager, TXMLElementCoquille, IXMLElementCoquille, 0) \
    X(Cell, ClientAdmRecipientNameGender, TXMLElementCoquille, IXMLElementCoquille, 0) \
    X(Cell, ClientAdmRecipientName, TXMLElementCoquille, IXMLElementCoquille, 0) \
    X(Cell, ClientAdmRecipientTtile, TXMLElementCoquille, IXMLElementCoquille, 0) \
    X(Cell, ClientAdmRecipientEmail, TXMLElementCoquille, IXMLElementCoquille, 0) \
    X(Cell, ClientAdmRecipientTel, TXMLElementCoquille, IXMLElementCoquille, 0) \
    X(Cell, ClientAdmRecipientTelExt, TXMLElementCoquille, IXMLElementCoquille, 0) \
    X(Cell, ClientTechnicalManagerNameGender, TXMLElementCoquille, IXMLElementCoquille, 0) \
    X(Cell, ClientTechnicalManagerName, TXMLElementCoquille, IXMLElementCoquille, 0) \
    X(Cell, ClientTechnicalManagerTitle, TXMLElementCoquille, IXMLElementCoquille, 0) \
    X(Cell, ClientTechnicalManagerTel, TXMLElementCoquille, IXMLElementCoquille, 0) \
    X(Cell, ClientTechnicalManagerTelExt, TXMLElementCoquille, IXMLElementCoquille, 0) \
    X(Cell, ClientTechnicalManagerEmail, TXMLElementCoquille, IXMLElementCoquille, 0) \
    X(Cell, ClientMailingAdress1, TXMLElementCoquille, IXMLElementCoquille, 0) \
    X(Cell, ClientMailingAdress2, TXMLElementCoquille, IXMLElementCoquille, 0) \
    X(Cell, ClientMailingAdressProv, TXMLElementCoquille, IXMLElementCoquille, 0) \
    X(Cell, ClientMailingAdressPostalCode, TXMLElementCoquille, IXMLElementCoquille, 0) \
    X(Cell, ClientMailingAdressTown, TXMLElementCoquille, IXMLElementCoquille, 0) \
    X(Cell, ClientMailingAdressIsSite, TXMLElementCoquille, IXMLElementCoquille, 0) \
    X(Cell, ClientTechMailingAdress1, TXMLElementCoquille, IXMLElementCoquille, 0) \
    X(Cell, ClientTechMailingAdress2, TXMLElementCoquille, IXMLElementCoquille, 0) \
    X(Cell, ClientTechMailingAdressProv, TXMLElementCoquille, IXMLElementCoquille, 0) \
    X(Cell, ClientTechMailingAdressPostalCode, TXMLElementCoquille, IXMLElementCoquille, 0) \
    X(Cell, ClientTechMailingAdressTown, TXMLElementCoquille, IXMLElementCoquille, 0) \
    X(Cell, ClientTechMailingAdressIsSite, TXMLElementCoquille, IXMLElementCoquille, 0) \
    X(Cell, ClientTechMailingAdressIsClientAdm, TXMLElementCoquille, IXMLElementCoquille, 0) \
    X(Cell, PrescNo, TXMLElementCoquille, IXMLElementCoquille, 0) \
    X(Cell, PrescNatureActivite, TXMLElementCoquille, IXMLElementCoquille, 0) \
    X(Cell, PrescCompanyName, TXMLElementCoquille, IXMLElementCoquille, 0) \
    X(Cell, PrescRespName, TXMLElementCoquille, IXMLElementCoquille, 0) \
    X(Cell, PrescRespFonction, TXMLElementCoquille, IXMLElementCoquille, 0) \
    X(Cell, PrescRespTel, TXMLElementCoquille, IXMLElementCoquille, 0) \
    X(Cell, PrescRespTelExt, TXMLElementCoquille, IXMLElementCoquille, 0) \
    X(Cell, PrescRespEMail, TXMLElementCoquille, IXMLElementCoquille, 0) \
    X(Cell, PrescRespGender, TXMLElementCoquille, IXMLElementCoquille, 0) \
    X(Cell, PrescRespTitle, TXMLElementCoquille, IXMLElementCoquille, 0) \
    X(Cell, PrescRespNumber, TXMLElementCoquille, IXMLElementCoquille, 0) \
    X(Cell, PrescMailingAdress1, TXMLElementCoquille, IXMLElementCoquille, 0) \
    X(Cell, PrescMailingAdress2, TXMLElementCoquille, IXMLElementCoquille, 0) \
    X(Cell, PrescMailingAdressProv, TXMLElementCoquille, IXMLElementCoquille, 0) \
    X(Cell, PrescMailingAdressPostalCode, TXMLElementCoquille, IXMLElementCoquille, 0) \
    X(Cell, PrescMailingAdressTown, TXMLElementCoquille, IXMLElementCoquille, 0) \
    X(Cell, PrescMailingAdressIsSite, TXMLElementCoquille, IXMLElementCoquille, 0) \
    X(Cell, BldgAzimuth, TXMLEC_BldgAzimuth, IXMLEC_BldgAzimuth, 0) \
    X(Cell, BldgOrientation, TXMLEC_BldgOrientation, IXMLEC_BldgOrientation, 0) \
    X(Cell, BldgConstructionType, TXMLElementCoquille, IXMLElementCoquille, 0) \
    X(Cell, BldgZoneInputMode, TXMLElementCoquille, IXMLElementCoquille, 0) \
    X(Cell, BldgZoneGeoMode, TXMLElementCoquille, IXMLElementCoquille, 0) \
    X(Cell, DHWPower, TXMLElementCoquille, IXMLElementCoquille, 0) \
    X(Cell, DHWEfficiency, TXMLElementCoquille, IXMLElementCoquille, 0) \
    X(Cell, DHWCapacity, TXMLElementCoquille, IXMLElementCoquille, 0) \
    X(Cell, DHWConsumption, TXMLElementCoquille, IXMLElementCoquille, 0) \
    X(Cell, DHWSchedule, TXMLElementCoquille, IXMLElementCoquille, 0) \
    X(Cell, DHWScheduleIdx, TXMLElementCoquille, IXMLElementCoquille, 0) \
    X(Cell, ExtLightingPower, TXMLElementCoquille, IXMLElementCoquille, 0) \
    X(Cell, DHWEnergy, TXMLEC_DHW_Energy, IXMLEC_DHW_Energy, 0) \
    X(Cell, WeatherData, TXMLEC_WeatherData, IXMLElementCoquille, 0) \
    X(Cell, ExtLightingType, TXMLElementCoquille, IXMLElementCoquille, 0) \
    X(Cell, ExtLightingPhotoelectric, TXMLElementCoquille, IXMLElementCoquille, 0) \
    X(Cell, ExtLightingRegulationCentralized, TXMLElementCoquille, IXMLElementCoquille, 0) \
    X(Cell, ExtLightingRegulationCentralizedPct, TXMLElementCoquille, IXMLElementCoquille, 0) \
    X(Cell, ExitLightType, TXMLElementCoquille, IXMLElementCoquille, 0) \
    X(Cell, ExitLightQuantity, TXMLElementCoquille, IXMLElementCoquille, 0) \
    X(Cell, ExtLightingPct, TXMLElementCoquille, IXMLElementCoquille, 0) \
    X(Cell, ExtLightingEffect, TXMLElementCoquille, IXMLElementCoquille, 0) \
    X(Cell, cbxWallsIsolation, TXMLElementCoquille, IXMLElementCoquille, 0) \
    X(Cell, cbxRoofsIsolation, TXMLElementCoquille, IXMLElementCoquille, 0) \
    X(Cell, cbxBasementWallsIsolation, TXMLElementCoquille, IXMLElementCoquille, 0) \
    X(Cell, cbxSlabOnGrade, TXMLElementCoquille, IXMLElementCoquille, 0) \
    X(Cell, WindowsType, TXMLElementCoquille, IXMLElementCoquille, 0) \
    X(Cell, WallsIsolation, TXMLElementCoquille, IXMLElementCoquille, 0) \
    X(Cell, RoofsIsolation, TXMLElementCoquille, IXMLElementCoquille, 0) \
    X(Cell, RoofsType, TXMLElementCoquille, IXMLElementCoquille, 0) \
    X(Cell, BasementWallIsolation, TXMLEC_BasementWallIsolation, IXMLElementCoquille, 0) \
    X(Cell, BasementThermalFactor, TXMLElementCoquille, IXMLElementCoquille, 0) \
    X(Cell, SlabOnGradeThermalFactor, TXMLElementCoquille, IXMLElementCoquille, 0) \
    X(Cell, SlabOnGrade, TXMLEC_SlabOnGradeIsolation, IXMLElementCoquille, 0) \
    X(Cell, WindowTypeN, TXMLEC_WindowType, IXMLElementCoquille, 0) \
    X(Cell, WindowTypeE, TXMLEC_WindowType, IXMLElementCoquille, 0) \
    X(Cell, WindowTypeS, TXMLEC_WindowType, IXMLElementCoquille, 0) \
    X(Cell, WindowTypeW, TXMLEC_WindowType, IXMLElementCoquille, 0) \
    X(Cell, WindowUN, TXMLElementCoquille, IXMLElementCoquille, 0) \
    X(Cell, WindowUE, TXMLElementCoquille, IXMLElementCoquille, 0) \
    X(Cell, WindowUS, TXMLElementCoquille, IXMLElementCoquille, 0) \
    X(Cell, WindowUW, TXMLElementCoquille, IXMLElementCoquille, 0) \
    X(Cell, WindowSCN, TXMLElementCoquille, IXMLElementCoquille, 0) \
    X(Cell, WindowSCE, TXMLElementCoquille, IXMLElementCoquille, 0) \
    X(Cell, WindowSCS, TXMLElementCoquille, IXMLElementCoquille, 0) \
    X(Cell, WindowSCW, TXMLElementCoquille, IXMLElementCoquille, 0) \
    X(Cell, WindowCARSN, TXMLElementCoquille, IXMLElementCoquille, 0) \
    X(Cell, WindowCARSE, TXMLElementCoquille, IXMLElementCoquille, 0) \
    X(Cell, WindowCARSS, TXMLElementCoquille, IXMLElementCoquille, 0) \
    X(Cell, WindowCARSW, TXMLElementCoquille, IXMLElementCoquille, 0) \
    X(Cell, WindowsMountType, TXMLElementCoquille, IXMLElementCoquille, 0) \
    X(Cell, HeatPumpsType, TXMLElementCoquille, IXMLElementCoquille, 0) \
    X(Cell, GeoType, TXMLElementCoquille, IXMLElementCoquille, 0) \
    X(Cell, GeoDwellPumpFlow, TXMLElementCoquille, IXMLElementCoquille, 0) \
    X(Cell, GeoDwellPumpHead, TXMLElementCoquille, IXMLElementCoquille, 0) \
    X(Cell, CoolingTowerType, TXMLElementCoquille, IXMLElementCoquille, 0) \
    X(Cell, CoolingTowerHeight, TXMLElementCoquille, IXMLElementCoquille, 0) \
    X(Cell, HeatPumpWaterTower, TXMLHeatPumpWaterTower, IXMLWaterTower, 0) \
    X(Cell, ChillerWaterTower, TXMLChillerWaterTower, IXMLWaterTower, 0) \
    X(Cell, RegulationChaudiereAjustementTempExt, TXMLEC_Plant_Regulation, IXMLEC_Plant_Regulation, 0) \
    X(Cell, RegulationChaudiereMoteursVitesseVar, TXMLElementCoquille, IXMLElementCoquille, 0) \
    X(Cell, RegulationRefroidisseurMoteursVitesseVar, TXMLElementCoquille, IXMLElementCoquille, 0) \
    X(Cell, RegulationThermoMoteurVitesseVar, TXMLElementCoquille, IXMLElementCoquille, 0) \
    X(Cell, RegulationTourEauTempFixe, TXMLElementCoquille, IXMLElementCoquille, 0) \
    X(Cell, RegulationTourEauTempHumide, TXMLElementCoquille, IXMLElementCoquille, 0) \
    X(Cell, RegulationTourEauMoteurVitesseVar, TXMLElementCoquille, IXMLElementCoquille, 0) \
    X(Cell, EnergyHistoryElectricity, TXMLElementCoquille, IXMLElementCoquille, 0) \
    X(Cell, EnergyHistoryNaturalGas, TXMLElementCoquille, IXMLElementCoquille, 0) \
    X(Cell, EnergyHistoryPropane, TXMLElementCoquille, IXMLElementCoquille, 0) \
    X(Cell, EnergyHistoryMazout2, TXMLElementCoquille, IXMLElementCoquille, 0) \
    X(Cell, EnergyHistoryMazout6, TXMLElementCoquille, IXMLElementCoquille, 0) \
    X(Cell, EnergyHistoryElectricityCosts, TXMLElementCoquille, IXMLElementCoquille, 0) \
    X(Cell, EnergyHistoryNaturalGasCosts, TXMLElementCoquille, IXMLElementCoquille, 0) \
    X(Cell, EnergyHistoryPropaneCosts, TXMLElementCoquille, IXMLElementCoquille, 0) \
    X(Cell, EnergyHistoryMazout2Costs, TXMLElementCoquille, IXMLElementCoquille, 0) \
    X(Cell, EnergyHistoryMazout6Costs, TXMLElementCoquille, IXMLElementCoquille, 0) \
    X(Cell, EEnergyElectricityR, TXMLElementCoquille, IXMLElementCoquille, 0) \
    X(Cell, EEnergyNaturalGasR, TXMLElementCoquille, IXMLElementCoquille, 0) \
    X(Cell, EEnergyPropaneR, TXMLElementCoquille, IXMLElementCoquille, 0) \
    X(Cell, EEnergyMazoutR, TXMLElementCoquille, IXMLElementCoquille, 0) \
    X(Cell, EEnergyElectricityX, TXMLElementCoquille, IXMLElementCoquille, 0) \
    X(Cell, EEnergyNaturalGasX, TXMLElementCoquille, IXMLElementCoquille, 0) \
    X(Cell, EEnergyPropaneX, TXMLElementCoquille, IXMLElementCoquille, 0) \
    X(Cell, EEnergyMazoutX, TXMLElementCoquille, IXMLElementCoquille, 0) \
    X(Cell, EEnergyElectricityN, TXMLElementCoquille, IXMLElementCoquille, 0) \
    X(Cell, EEnergyElectricityNCorrected, TXMLElementCoquille, IXMLElementCoquille, 0) \
    X(Cell, EEnergyNaturalGasN, TXMLElementCoquille, IXMLElementCoquille, 0) \
    X(Cell, EEnergyNaturalGasNCorrected, TXMLElementCoquille, IXMLElementCoquille, 0) \
    X(Cell, EEnergyPropaneN, TXMLElementCoquille, IXMLElementCoquille, 0) \
    X(Cell, EEnergyPropaneNCorrected, TXMLElementCoquille, IXMLElementCoquille, 0) \
    X(Cell, EEnergyMazoutN, TXMLElementCoquille, IXMLElementCoquille, 0) \
    X(Cell, EEnergyMazoutNCorrected, TXMLElementCoquille, IXMLElementCoquille, 0) \
    X(Cell, EnergyForecastElectricity, TXMLElementCoquille, IXMLElementCoquille, 0) \
    X(Cell, EnergyForecastNaturalGas, TXMLElementCoquille, IXMLElementCoquille, 0) \
    X(Cell, EnergyForecastPropane, TXMLElementCoquille, IXMLElementCoquille, 0) \
    X(Cell, EnergyForecastMazout, TXMLElementCoquille, IXMLElementCoquille, 0) \
    X(Cell, EEMesureOtherCosts, TXMLElementCoquille, IXMLElementCoquille, 0) \
    X(Cell, EEMesureEquipmentCosts, TXMLElementCoquille, IXMLElementCoquille, 0) \
    X(Cell, EEMesureInstallationCosts, TXMLElementCoquille, IXMLElementCoquille, 0) \
    X(Cell, EEMesureTotalCosts, TXMLElementCoquille, IXMLElementCoquille, 0) \
    X(Cell, TotalCosts, TXMLElementCoquille, IXMLElementCoquille, 0) \
    X(Cell, AideFinanciere, TXMLElementCoquille, IXMLElementCoquille, 0) \
    X(Cell, AideFinanciere2, TXMLElementCoquille, IXMLElementCoquille, 0) \
    X(Cell, AidekWh, TXMLElementCoquille, IXMLElementCoquille, 0) \
    X(Cell, AidekWhAutre, TXMLElementCoquille, IXMLElementCoquille, 0) \
    X(Cell, AidekWhTotal, TXMLElementCoquille, IXMLElementCoquille, 0) \
    X(Cell, NetEnergySavings, TXMLElementCoquille, IXMLElementCoquille, 0) \
    X(Cell, NetEnergySavingsPct, TXMLElementCoquille, IXMLElementCoquille, 0) \
    X(Cell, TotalConsumption, TXMLElementCoquille, IXMLElementCoquille, 0) \
    X(Cell, ProjectCosts, TXMLElementCoquille, IXMLElementCoquille, 0) \
    X(Cell, EEMesureOtherCostsData, TXMLElementCoquille, IXMLElementCoquille, 0) \
    X(Cell, ProjectCostsData, TXMLElementCoquille, IXMLElementCoquille, 0) \
    X(Cell, EnergyHistoryElectricityFrom, TXMLElementCoquille, IXMLElementCoquille, 0) \
    X(Cell, EnergyHistoryNaturalGasFrom, TXMLElementCoquille, IXMLElementCoquille, 0) \
    X(Cell, EnergyHistoryPropaneFrom, TXMLElementCoquille, IXMLElementCoquille, 0) \
    X(Cell, EnergyHistoryMazout2From, TXMLElementCoquille, IXMLElementCoquille, 0) \
    X(Cell, EnergyHistoryMazout6From, TXMLElementCoquille, IXMLElementCoquille, 0) \
    X(Cell, EnergyHistoryElectricityTo, TXMLElementCoquille, IXMLElementCoquille, 0) \
    X(Cell, EnergyHistoryNaturalGasTo, TXMLElementCoquille, IXMLElementCoquille, 0) \
    X(Cell, EnergyHistoryPropaneTo, TXMLElementCoquille, IXMLElementCoquille, 0) \
    X(Cell, EnergyHistoryMazout2To, TXMLElementCoquille, IXMLElementCoquille, 0) \
    X(Cell, EnergyHistoryMazout6To, TXMLElementCoquille, IXMLElementCoquille, 0) \
    X(Cell, MesuresGenerated, TXMLElementCoquille, IXMLElementCoquille, 0) \
    X(Cell, NoMesuresGenerated, TXMLElementCoquille, IXMLElementCoquille, 0) \
    X(Cell, GeneratedNetElectricSaving, TXMLElementCoquille, IXMLElementCoquille, 0) \
    X(Cell, GeneratedNetGazSaving, TXMLElementCoquille, IXMLElementCoquille, 0) \
    X(Cell, GeneratedNetPropaneSaving, TXMLElementCoquille, IXMLElementCoquille, 0) \
    X(Cell, GeneratedNetMazoutSaving, TXMLElementCoquille, IXMLElementCoquille, 0) \
    X(Cell, TotalNetElectricSaving, TXMLElementCoquille, IXMLElementCoquille, 0) \
    X(Cell, TotalNetGazSaving, TXMLElementCoquille, IXMLElementCoquille, 0) \
    X(Cell, TotalNetPropaneSaving, TXMLElementCoquille, IXMLElementCoquille, 0) \
    X(Cell, TotalNetMazoutSaving, TXMLElementCoquille, IXMLElementCoquille, 0) \
    X(Cell, DistributionNetwork, TXMLEC_DistributionNetwork, IXMLEC_DistributionNetwork, 0) \
    X(Cell, RangeHoodFactor, TXMLElementCoquille, IXMLElementCoquille, 0) \
    X(Cell, CookingPowerFactor, TXMLElementCoquille, IXMLElementCoquille, 0) \
    X(Cell, FinancialAidBaseOnSurveyCost, TXMLElementCoquille, IXMLElementCoquille, 0) \
    X(Cell, TotalFinancialAid, TXMLElementCoquille, IXMLElementCoquille, 0) \
    X(Cell, FinancialAidMax, TXMLElementCoquille, IXMLElementCoquille, 0) \
    X(Cell, StudyMaximumAid, TXMLElementCoquille, IXMLElementCoquille, 0) \
    X(Cell, FinancialAidRatio, TXMLElementCoquille, IXMLElementCoquille, 0) \
    X(Cell, StudyMinAid, TXMLElementCoquille, IXMLElementCoquille, 0) \
    X(Cell, StudyAidRatio, TXMLElementCoquille, IXMLElementCoquille, 0) \
    X(Cell, StudyBonusAid, TXMLElementCoquille, IXMLElementCoquille, 0) \
    X(Cell, Stories, TXMLElementCoquille, IXMLElementCoquille, 0) \
    X(Cell, HousingUnits, TXMLElementCoquille, IXMLElementCoquille, 0) \
    X(Cell, ProjectType, TXMLElementCoquille, IXMLElementCoquille, 0) \
    X(Cell, PlantComment, TXMLElementCoquille, IXMLElementCoquille, 0) \
    X(Cell, TotalArea, TXMLElementCoquille, IXMLElementCoquille, 0) \
    X(Cell, WorkIsComplete, TXMLElementCoquille, IXMLElementCoquille, 0) \
    X(Cell, ConfirmationLetter, TXMLElementCoquille, IXMLElementCoquille, 0) \
    X(Cell, ConfirmationLetterRequired, TXMLElementCoquille, IXMLElementCoquille, 0) \
    X(Cell, ConfirmationLetterIsExact, TXMLElementCoquille, IXMLElementCoquille, 0) \
    X(Cell, AverageAllElectricConsumption, TXMLElementCoquille, IXMLElementCoquille, 0) \
    X(Cell, AverageNonAllElectricConsumption, TXMLElementCoquille, IXMLElementCoquille, 0) \
    X(Cell, AverageAllElectricMargin, TXMLElementCoquille, IXMLElementCoquille, 0) \
    X(Cell, AverageNonAllElectricMargin, TXMLElementCoquille, IXMLElementCoquille, 0) \
    X(Cell, FirmResponsibleName, TXMLElementCoquille, IXMLElementCoquille, 0) \
    X(Cell, FirmResponsibleTitle, TXMLElementCoquille, IXMLElementCoquille, 0) \
    X(Cell, FirmResponsibleTel, TXMLElementCoquille, IXMLElementCoquille, 0) \
    X(Cell, FirmResponsibleTelExt, TXMLElementCoquille, IXMLElementCoquille, 0) \
    X(Cell, FirmResponsibleEmail, TXMLElementCoquille, IXMLElementCoquille, 0) \
    X(Cell, FirmResponsibleGender, TXMLElementCoquille, IXMLElementCoquille, 0) \
    X(Cell, FirmResponsibleFunction, TXMLElementCoquille, IXMLElementCoquille, 0) \
    X(Cell, FirmResponsibleNumber, TXMLElementCoquille, IXMLElementCoquille, 0) \
    X(Cell, PartialEntry, TXMLElementCoquille, IXMLElementCoquille, 0) \
    X(Cell, WizElectricityConsumption, TXMLElementCoquille, IXMLElementCoquille, 0) \
    X(Cell, WizMazoutConsumption, TXMLElementCoquille, IXMLElementCoquille, 0) \
    X(Cell, WizNaturalGasConsumption, TXMLElementCoquille, IXMLElementCoquille, 0) \
    X(Cell, WizPropaneConsumption, TXMLElementCoquille, IXMLElementCoquille, 0) \
    X(Cell, WizProjectName, TXMLElementCoquille, IXMLElementCoquille, 0) \
    X(Cell, WizUserName, TXMLElementCoquille, IXMLElementCoquille, 0) \
    X(Cell, WizElectricityNormalizedConsumption, TXMLElementCoquille, IXMLElementCoquille, 0) \
    X(Cell, WizMazoutNormalizedConsumption, TXMLElementCoquille, IXMLElementCoquille, 0) \
    X(Cell, WizNaturalGasNormalizedConsumption, TXMLElementCoquille, IXMLElementCoquille, 0) \
    X(Cell, WizPropaneNormalizedConsumption, TXMLElementCoquille, IXMLElementCoquille, 0) \
    X(Cell, Comment, TXMLElementCoquille, IXMLElementCoquille, 0) \
    X(Cell, FinancialAidDetails, TXMLFinancialAidDetails, IXMLFinancialAidDetails, 0)

// "DataItem" of the HVAC list: 44 registered tags and the scalars ("Id" apart).
#define XJ_CVC_TAGS(X) \
    X(Int, IsTemplate, _, _, 0) \
    X(Int, Index, _, _, 0) \
    X(Text, DisplayName, _, _, "") \
    X(Cell, SystemType, TXMLEC_CVC_SystemType, IXMLElementCoquille, 0) \
    X(Cell, CVCCentralPreheatingEnabled, TXMLElementCoquille, IXMLElementCoquille, 0) \
    X(Cell, CVCCentralHeatingEnabled, TXMLElementCoquille, IXMLElementCoquille, 0) \
    X(Cell, CVCCentralCoolingEnabled, TXMLElementCoquille, IXMLElementCoquille, 0) \
    X(Cell, CVCCentralCoolingSystem, TXMLEC_CVC_COOLING_SYSTEM, IXMLEC_CVC_COOLING_SYSTEM, 0) \
    X(Cell, CVCCentralCoolingDeshumidification, TXMLElementCoquille, IXMLElementCoquille, 0) \
    X(Cell, CVCCentralExhaustAirVentilator, TXMLElementCoquille, IXMLElementCoquille, 0) \
    X(Text, CVCCentralExhaustAirPlenumID, _, _, "") \
    X(Cell, CVCCentralAirHeatRecoveryEnabled, TXMLElementCoquille, IXMLElementCoquille, 0) \
    X(Cell, CVCCentralAirHumidifierEnabled, TXMLElementCoquille, IXMLElementCoquille, 0) \
    X(Cell, CVCCentralPreheatingCapacity, TXMLElementCoquille, IXMLElementCoquille, 0) \
    X(Cell, CVCCentralPreheatingEfficiency, TXMLEC_CVC_PREHEATING_EFFICIENCY, IXMLEC_CVC_PREHEATING_EFFICIENCY, 0) \
    X(Cell, CVCCentralPreheatingSetpoint, TXMLElementCoquille, IXMLElementCoquille, 0) \
    X(Cell, CVCCentralHeatingCapacity, TXMLElementCoquille, IXMLElementCoquille, 0) \
    X(Cell, CVCCentralHeatingCapacityAutosize, TXMLElementCoquille, IXMLElementCoquille, 0) \
    X(Cell, CVCCentralHeatingEfficiency, TXMLEC_CVC_HEATING_EFFICIENCY, IXMLEC_CVC_HEATING_EFFICIENCY, 0) \
    X(Cell, CVCCentralCoolingPower, TXMLElementCoquille, IXMLElementCoquille, 0) \
    X(Cell, CVCCentralCoolingEfficiency, TXMLElementCoquille, IXMLElementCoquille, 0) \
    X(Cell, CVCCentralCoolingDeshumidificationSetpoint, TXMLElementCoquille, IXMLElementCoquille, 0) \
    X(Cell, CVCCentralCoolingCapacity, TXMLElementCoquille, IXMLElementCoquille, 0) \
    X(Cell, CVCCentralCoolingCapacityAutosize, TXMLElementCoquille, IXMLElementCoquille, 0) \
    X(Cell, CVCCentralAirFlowRate, TXMLElementCoquille, IXMLElementCoquille, 0) \
    X(Cell, CVCCentralAutomaticAirFlowRate, TXMLElementCoquille, IXMLElementCoquille, 0) \
    X(Cell, CVCCentralFreshAir, TXMLElementCoquille, IXMLElementCoquille, 0) \
    X(Cell, CVCCentralAirHumidifierSetPoint, TXMLElementCoquille, IXMLElementCoquille, 0) \
    X(Cell, CVCCentralPreheatingEnergy, TXMLEC_CVC_PREHEATING_ENERGY, IXMLEC_CVC_PREHEATING_ENERGY, 0) \
    X(Cell, CVCCentralHeatingEnergy, TXMLEC_CVC_HEATING_ENERGY, IXMLEC_CVC_HEATING_ENERGY, 0) \
    X(Cell, CVCCentralAirHeatRecoveryType, TXMLEC_CVC_AIR_HEAT_RECOVERY_TYPE, IXMLEC_CVC_AIR_HEAT_RECOVERY_TYPE, 0) \
    X(Cell, CVCCentralAirHumidifierEnergy, TXMLEC_CVC_HUMIDIFIER_ENERGY, IXMLEC_CVC_HUMIDIFIER_ENERGY, 0) \
    X(Cell, CVCCentralAirHumidifierEfficiency, TXMLEC_CVC_HUMIDIFIER_EFFICIENCY, IXMLEC_CVC_HUMIDIFIER_EFFICIENCY, 0) \
    X(Cell, CVCCentralRegulation, TXMLEC_CVC_Regulation, IXMLEC_CVC_Regulation, 0) \
    X(Cell, CVCCentralHeatingIntakeTemperature, TXMLElementCoquille, IXMLElementCoquille, 0) \
    X(Cell, CVCCentralCoolingIntakeTemperature, TXMLElementCoquille, IXMLElementCoquille, 0) \
    X(Cell, CVCCentralStaticPressure, TXMLElementCoquille, IXMLElementCoquille, 0) \
    X(Cell, CVCCentralReturnStaticPressure, TXMLElementCoquille, IXMLElementCoquille, 0) \
    X(Cell, CVCCentralAirHeatRecoveryEfficiency, TXMLElementCoquille, IXMLElementCoquille, 0) \
    X(Cell, CVCCentralAirMinimumRelativeHumidity, TXMLElementCoquille, IXMLElementCoquille, 0) \
    X(Cell, CVCCentralDuct1, TXMLCVCDuct, IXMLCVCDuct, 0) \
    X(Cell, CVCCentralDuct2, TXMLCVCDuct, IXMLCVCDuct, 0) \
    X(Cell, CVCCentralInputAirTemperatureMode, TXMLElementCoquille, IXMLElementCoquille, 0) \
    X(Cell, CVCCentralOutSideAirCO2Sensor, TXMLElementCoquille, IXMLElementCoquille, 0) \
    X(Cell, CVCCentralOutsideAirControl, TXMLElementCoquille, IXMLElementCoquille, 0) \
    X(Cell, CVCCentralVentilationSetPointReset, TXMLElementCoquille, IXMLElementCoquille, 0) \
    X(Cell, CVCCentralVentilationFanCurve, TXMLElementCoquille, IXMLElementCoquille, 0) \
    X(Int, IsIndirectAssigned, _, _, 0) \
    X(Int, IsAssigned, _, _, 0) \
    X(Int, ProposedChanged, _, _, 0) \
    X(Cell, Comment, TXMLElementCoquille, IXMLElementCoquille, 0) \
// "Zones" of a building variant.
#define XJ_ZONES_TAGS(X) \
    X(Int, Index, _, _, 0) \
    X(Int, MinOccurs, _, _, 0) \
    X(Int, MaxOccurs, _, _, 9999) \
    X(Known, ZoneCategoryData, TXMLZoneCategoryDataContainer, IXMLZoneCategoryDataContainer, 0)

// "ZoneCategoryDataItem": one zone category ("Index" is declared by hand).
#define XJ_ZONE_CATEGORY_TAGS(X) \
    X(Text, DisplayName, _, _, "") \
    X(Text, DisplayNameEn, _, _, "") \
    X(Int, MinOccurs, _, _, 0) \
    X(Int, MaxOccurs, _, _, 9999) \
    X(Known, Data, TXMLDataContainer, IXMLDataContainer, 0) \
    X(Text, Options, _, _, "")

// The option flags of a category's "Options": X(Kind, Key).
#define XJ_ZONE_CATEGORY_OPTIONS(X) \
    X(Bool, POOL) \
    X(Bool, CORRIDOR) \
    X(Bool, CHAMBRE) \
    X(Bool, CHILLED_COUNTER) \
    X(Bool, WALK_IN_COOLER) \
    X(Bool, NOCOOKING) \
    X(Bool, COOKING) \
    X(Bool, NOEXHAUST) \
    X(Bool, NO_HVAC_SHARING) \
    X(Bool, NO_CO2) \
    X(Bool, NO_CENTRAL_COMMAND) \
    X(Bool, NO_PEBC) \
    X(Bool, NO_LIGHTING_REG) \
    X(Bool, NO_NIGHT_SET_BACK) \
    X(Bool, EXPLOITATION) \
    X(Int, SCHEDULE_GRP) \
    X(Bool, NB_PLACE) \
    X(Bool, NO_LIGHTING_CENTRAL_COMMAND) \
    X(Bool, PLENUM) \
    X(Bool, CUSTOM)

// "CVC", "Chaudiere" and "Refroidisseur" ("Data" is registered by their common template).
#define XJ_CVC_CONTAINER_TAGS(X) \
    X(Int, Index, _, _, 0) \
    X(Int, MinOccurs, _, _, 0) \
    X(Int, MaxOccurs, _, _, 9999)

// The same three scalars as XJ_CVC_CONTAINER_TAGS, except that MaxOccurs defaults to 2 instead of
// 9999. All its lines are scalars, so XJ_TAG_REG adds no registration, and the Data constant of
// tags::plantContainer is declared by hand. Example: if the element has no MaxOccurs child,
// Get_MaxOccurs() returns 2 through XmlScalarInt and adds no child; Set_MaxOccurs(3) writes the
// child's value through SetChildValue.
#define XJ_PLANT_CONTAINER_TAGS(X) \
    X(Int, Index, _, _, 0) \
    X(Int, MinOccurs, _, _, 0) \
    X(Int, MaxOccurs, _, _, 2)

// "CVCCentralDuct1" and "CVCCentralDuct2".
#define XJ_CVC_DUCT_TAGS(X) \
    X(Cell, HighIntakeTemperature, TXMLElementCoquille, IXMLElementCoquille, 0) \
    X(Cell, LowIntakeTemperature, TXMLElementCoquille, IXMLElementCoquille, 0) \
    X(Cell, HighExteriorTemperature, TXMLElementCoquille, IXMLElementCoquille, 0) \
    X(Cell, LowExteriorTemperature, TXMLElementCoquille, IXMLElementCoquille, 0)

// A boiler group "DataItem" ("Id" by hand).
#define XJ_CHAUDIERE_TAGS(X) \
    X(Int, IsTemplate, _, _, 0) \
    X(Bool, ReadOnly, _, _, false) \
    X(Int, Index, _, _, 0) \
    X(Text, DisplayName, _, _, "") \
    X(Cell, BoilersCapacity, TXMLElementCoquille, IXMLElementCoquille, 0) \
    X(Cell, BoilersEfficiency, TXMLElementCoquille, IXMLElementCoquille, 0) \
    X(Cell, BoilersEnergySource, TXMLEC_Boiler_Energy, IXMLEC_Boiler_Energy, 0) \
    X(Cell, BoilersModulation, TXMLElementCoquille, IXMLElementCoquille, 0) \
    X(Cell, BoilersNumber, TXMLEC_Boiler_Number, IXMLEC_Boiler_Number, 0) \
    X(Cell, BoilersPriority, TXMLElementCoquille, IXMLElementCoquille, 0) \
    X(Cell, BoilersType, TXMLEC_Boiler_Type, IXMLEC_Boiler_Type, 0) \
    X(Cell, BoilersHaveModulation, TXMLElementCoquille, IXMLElementCoquille, 0) \
    X(Cell, BoilersSchedule, TXMLElementCoquille, IXMLElementCoquille, 0) \
    X(Cell, BoilersAutoSize, TXMLElementCoquille, IXMLElementCoquille, 0) \
    X(Int, ProposedChanged, _, _, 0)

// A chiller group "DataItem" ("Id" by hand).
#define XJ_REFROIDISSEUR_TAGS(X) \
    X(Int, IsTemplate, _, _, 0) \
    X(Int, Index, _, _, 0) \
    X(Text, DisplayName, _, _, "") \
    X(Cell, ChillerCapacity, TXMLElementCoquille, IXMLElementCoquille, 0) \
    X(Cell, ChillerEficiency, TXMLElementCoquille, IXMLElementCoquille, 0) \
    X(Cell, ChillersType, TXMLElementCoquille, IXMLElementCoquille, 0) \
    X(Cell, ChillersCondenserType, TXMLEC_Chiller_CondenserType, IXMLEC_Chiller_CondenserType, 0) \
    X(Cell, ChillersNumber, TXMLEC_Chiller_Number, IXMLEC_Chiller_Number, 0) \
    X(Int, ProposedChanged, _, _, 0) \
    X(Cell, ChillersPriority, TXMLElementCoquille, IXMLElementCoquille, 0) \
    X(Cell, ChillersVariableSpeedCompressor, TXMLEC_Chiller_VariableSpeedCompressor, IXMLElementCoquille, 0) \
    X(Cell, ChillersSchedule, TXMLElementCoquille, IXMLElementCoquille, 0) \
    X(Cell, ChillersAutoSize, TXMLElementCoquille, IXMLElementCoquille, 0)

// "ZonesChilledCounters" of a zone.
#define XJ_ZONES_CHILLED_COUNTERS_TAGS(X) \
    X(Cell, CompressorCondensingType, TXMLElementCoquille, IXMLElementCoquille, 0) \
    X(Cell, PressureControl, TXMLElementCoquille, IXMLElementCoquille, 0) \
    X(Cell, ChilledCountersDehumidification, TXMLElementCoquille, IXMLElementCoquille, 0) \
    X(Cell, CoolingRecoveryType, TXMLElementCoquille, IXMLElementCoquille, 0) \
    X(Cell, CoolingRecoveryValue, TXMLElementCoquille, IXMLElementCoquille, 0) \
    X(Cell, AntiCondensationControlType, TXMLElementCoquille, IXMLElementCoquille, 0) \
    X(Known, LowTempChilledCounter, TXMLChilledCounterLowTemperature, IXMLChilledCounterType, 0) \
    X(Known, MidTempChilledCounter, TXMLChilledCounterMidTemperature, IXMLChilledCounterType, 0) \
    X(Known, HighTempChilledCounter, TXMLChilledCounterHighTemperature, IXMLChilledCounterType, 0)

// A temperature class of counters.
#define XJ_CHILLED_COUNTER_TYPE_TAGS(X) \
    X(Cell, DefrostingType, TXMLElementCoquille, IXMLElementCoquille, 0) \
    X(Cell, DefrostingControlType, TXMLElementCoquille, IXMLElementCoquille, 0) \
    X(Cell, AntiCondensationControlType, TXMLElementCoquille, IXMLElementCoquille, 0) \
    X(Cell, Efficiency, TXMLElementCoquille, IXMLElementCoquille, 0) \
    X(Cell, MechanicUnderCooling, TXMLElementCoquille, IXMLElementCoquille, 0) \
    X(Cell, CoolingRecoveryType, TXMLElementCoquille, IXMLElementCoquille, 0) \
    X(Cell, CoolingRecoveryValue, TXMLElementCoquille, IXMLElementCoquille, 0) \
    X(Cell, CoolingLightingRegulation, TXMLElementCoquille, IXMLElementCoquille, 0) \
    X(Known, ChilledCounter, TXMLChilledCounterContainer, IXMLChilledCounterContainer, 0)

// "ChilledCounter" of a class.
#define XJ_CHILLED_COUNTER_CONTAINER_TAGS(X) \
    X(Int, MinOccurs, _, _, 0) \
    X(Int, MaxOccurs, _, _, 99) \
    X(Known, Data, TXMLChilledCounterContainerData, IXMLChilledCounterContainerData, 0)

// A counter "DataItem" ("Id" by hand).
#define XJ_CHILLED_COUNTER_TAGS(X) \
    X(Known, ChilledCounterClass, TXMLElementCoquille, IXMLElementCoquille, 0) \
    X(Cell, ChilledCounterLength, TXMLElementCoquille, IXMLElementCoquille, 0) \
    X(Cell, ChilledCounterAirFlow, TXMLElementCoquille, IXMLElementCoquille, 0) \
    X(Cell, ChilledCounterLightingDensity, TXMLElementCoquille, IXMLElementCoquille, 0) \
    X(Cell, ChilledCounterAntiCondensation, TXMLElementCoquille, IXMLElementCoquille, 0) \
    X(Text, DisplayName, _, _, "") \
    X(Bool, ProposedChanged, _, _, false)

// "ZonesWalkInCoolers" of a zone.
#define XJ_ZONES_WALK_IN_COOLERS_TAGS(X) \
    X(Cell, CompressorCondensingType, TXMLElementCoquille, IXMLElementCoquille, 0) \
    X(Cell, PressureControl, TXMLElementCoquille, IXMLElementCoquille, 0) \
    X(Reg, LightingRegulation, TXMLElementCoquille, IXMLElementCoquille, 0) \
    X(Cell, CoolingRecoveryType, TXMLElementCoquille, IXMLElementCoquille, 0) \
    X(Cell, CoolingRecoveryValue, TXMLElementCoquille, IXMLElementCoquille, 0) \
    X(Known, LowTempWalkInCooler, TXMLWalkInCoolerType, IXMLWalkInCoolerType, 0) \
    X(Known, MidTempWalkInCooler, TXMLWalkInCoolerType, IXMLWalkInCoolerType, 0)

// A class of walk-in coolers.
#define XJ_WALK_IN_COOLER_TYPE_TAGS(X) \
    X(Cell, DefrostingType, TXMLElementCoquille, IXMLElementCoquille, 0) \
    X(Cell, DefrostingControlType, TXMLElementCoquille, IXMLElementCoquille, 0) \
    X(Cell, Efficiency, TXMLElementCoquille, IXMLElementCoquille, 0) \
    X(Cell, MechanicUnderCooling, TXMLElementCoquille, IXMLElementCoquille, 0) \
    X(Cell, CoolingRecoveryType, TXMLElementCoquille, IXMLElementCoquille, 0) \
    X(Cell, CoolingRecoveryValue, TXMLElementCoquille, IXMLElementCoquille, 0) \
    X(Cell, CoolerArea, TXMLElementCoquille, IXMLElementCoquille, 0) \
    X(Cell, CoolerLighting, TXMLElementCoquille, IXMLElementCoquille, 0) \
    X(Cell, CoolerAirFlow, TXMLElementCoquille, IXMLElementCoquille, 0) \
    X(Cell, CoolerLightingRegulation, TXMLElementCoquille, IXMLElementCoquille, 0)

// "HeatPumpWaterTower" and "ChillerWaterTower" of the study.
#define XJ_WATER_TOWER_TAGS(X) \
    X(Cell, CoolingTowerType, TXMLElementCoquille, IXMLElementCoquille, 0) \
    X(Cell, CoolingTowerHeight, TXMLElementCoquille, IXMLElementCoquille, 0)

// A "Plenum" of "Plenums".
#define XJ_PLENUM_TAGS(X) \
    X(Text, DisplayName, _, _, "") \
    X(Text, Id, _, _, "") \
    X(Int, GeometryIndex, _, _, -1)
