/*
 * Defines each text table declared in the header, one text per enumeration value in declaration
 * order, and implements the conversions between energy types, heating sources, heating types,
 * cooking indexes and water loops. Bilingual tables take a French text and then its English
 * counterpart for each value. The composite conversions first go through HeatingSourceToEnergyType
 * or CookingIndexToEnergyType, then through EnergyTypeToHeatingType or
 * EnergyTypeToElectricalOrFuel, so a change to how one energy is classified reaches all of them.
 * Only electricity, natural gas, propane and mazout oil get a real classification, and any other
 * input falls to htNone, uBoth, hsNone or etOther. EnergyUnitToKWh is the exception: it throws
 * through XJRaiseNotBilledEnergy.
 */
#include "XJ.EE.Sim.Types.h"

#include <string>

#include "Plat.Exceptions.h"

// Eighteen labels read by plain index rather than by an enumeration; "kW" sits at both index 9 and
// index 15, so the text alone doesn't tell those two positions apart.
XJ_TEXT_TABLE(UnitLabels, "kWh", "kWh Eq", "%", "m³", "litres", "$", "cfm", "pers", "MJ", "kW", "pi²", "m³/h", "l/h",
              "kW", "L", "BTU/H", "people", "sqft");
// Positions follow TXJOrientation; oNESW and oNESWI both write "A", and oUndefined holds the "x"
// placeholder.
XJ_TEXT_TABLE(OrientationCodes, "x", "N", "E", "S", "W", "NE", "SE", "SW", "NW", "A", "A", "HUG", "UG", "I");
// Meter per heating source: electricity, natural gas and process all share "M1", propane has "M2"
// and mazout oil "M3", while none, hot water, heat pump and low-temperature hot water hold "x".
XJ_TEXT_TABLE(HeatingSourceMeters, "x", "M1", "x", "M1", "M2", "M3", "x", "M1", "x");
XJ_TEXT_TABLE(HeatingSourceCodes, "x", "ELEC", "HOTW", "NGAS", "PROP", "MAZO", "HP", "PROC", "HWHT");
XJ_TEXT_TABLE(HeatingItemCodes, "x", "VN", "ZH", "BB", "PH", "HUMD");
// Unlike most tables here, the first value ctNone has the text "NONE" instead of the "x"
// placeholder; InteriorLightingKeywords does the same for ilUnknown.
XJ_TEXT_TABLE(ChillerTypeKeywords, "NONE", "OPEN-CENT-CHLR", "OPEN-REC-CHLR", "DBUN-CHLR");
XJ_TEXT_TABLE(ZoneThermostatKeywords, "x", "PROPORTIONAL", "REVERSE-ACTION");
XJ_TEXT_TABLE(BaseBoardControlKeywords, "x", "THERMOSTATIC", "OUTDOOR-RESET");
// Fifteen keywords for sys0 through sysNil, and not one-to-one: sys6 and sys7 share "PVAVS", sys10
// and sys11 share "DDS", and sys12 and sys13 reuse the keywords of sys1 and sys2. A keyword
// therefore can't be turned back into a single system.
XJ_TEXT_TABLE(HvacSystemKeywords, "SysAM", "FPFC", "PTAC", "HP", "PSZ", "SZRH", "PVAVS", "PVAVS", "RHFS", "VAVS", "DDS",
              "DDS", "FPFC", "PTAC", "NONE");
XJ_TEXT_TABLE(InteriorLightingKeywords, "NONE", "SUS-FLUOR", "INCAND", "REC-FLUOR-NV", "REC-FLUOR-SV", "REC-FLUOR-RSV");
// bstDummy and bstBis carry the same "CONDITIONED" text as bstConditioned, so the keyword doesn't
// tell these three values apart.
XJ_TEXT_TABLE(BuildingSpaceKeywords, "x", "CONDITIONED", "PLENUM", "CONDITIONED", "UNCONDITIONED", "CONDITIONED");
XJ_TEXT_TABLE(LoopValveKeywords, "x", "TWO-WAY", "THREE-WAY");
XJ_TEXT_TABLE(FanControlKeywords, "x", "CONSTANT-VOLUME", "CYCLING", "TWO-SPEED", "FAN-EIR-FPLR");
// Each text is a parenthesized list of four ratios kept as one string; vlsrUndefined holds the
// placeholder.
XJ_TEXT_TABLE(LowSpeedRatioTexts, "x", "(1, 1, 1, 1)", "(0.5, 1.0, 0.5, 0.5)");
// Twenty-one codes, one per TXJGlassType value; gtUndefined is "0" rather than "x".
XJ_TEXT_TABLE(GlassTypeCodes, "0", "2003", "2004", "2005", "2215", "2216", "2217", "2660", "2664", "2665", "2666",
              "2667", "2668", "3001", "3002", "3601", "3602", "3603", "3621", "3622", "3623");
XJ_TEXT_TABLE(ProvinceCodes, "x", "NF", "PE", "NS", "NB", "OL", "ON", "MB", "SK", "AB", "BC", "YK", "NW");
// rtXJnc writes "XJ" and rtXJnecb writes "XJ2"; the order must stay that of TXJRuleType.
XJ_TEXT_TABLE(RuleTypeCodes, "x", "NARU", "NARU2", "DOV", "XJ", "DOVA", "DOVC", "FILE", "XJ2");
XJ_TEXT_TABLE(BuildingTypeCodes, "x", "REF", "PRO");
XJ_TEXT_TABLE(ProjectBuildingTypeCodes, "x", "BEref", "BEpro", "NCref", "NCpro");
XJ_TEXT_TABLE(RegionCodes, "x", "A", "B", "C", "D", "E", "F", "G", "H", "B1", "B2");
// TXJNecbThermalZone has no undefined value, so index 0 holds the real code "ZT0" and the table
// has no placeholder.
XJ_TEXT_TABLE(NecbThermalZoneCodes, "ZT0", "ZT6", "ZT7A", "ZT7B", "ZT8");
XJ_TEXT_TABLE(RateTypeCodes, "x", "G", "G9", "M", "L", "DM", "D", "BT");
XJ_TEXT_TABLE(SurfaceTypeCodes, "x", "EWALL", "GLA", "ROF", "UGFL", "UGWA", "FLOR", "CEIL", "IWALL", "DOOR", "GDOOR");
XJ_TEXT_TABLE(SurfaceTypeShortCodes, "x", "EW", "WD", "RO", "UF", "UW", "FL", "CL", "IW", "DR", "GD");
// Loop codes repeat: wltHot and wltHotLT share "HW", wltChilled and wltChilledDummy share "CHW",
// and wltCooled and wltCooledGeo share "CW". WaterLoopTypeShortCodes on the next line is the table
// whose nine texts are all distinct.
XJ_TEXT_TABLE(WaterLoopTypeCodes, "x", "HW", "CHW", "WLHP", "HW", "DHW", "CW", "CHW", "CW");
XJ_TEXT_TABLE(WaterLoopTypeShortCodes, "x", "EC", "EF", "EM", "EB", "ES", "ER", "EFY", "ERG");
// pidCooking and pidProcess both write "SR", so this code alone doesn't tell cooking from process.
XJ_TEXT_TABLE(ProcessIDCodes, "x", "HT", "CL", "REFG", "SR", "EC", "EQ", "OC", "IN", "SR");
XJ_TEXT_TABLE(TemperatureLevelCodes, "x", "BT", "MT", "HT");
XJ_TEXT_TABLE(RoofTypeCodes, "x", "TypeI", "TypeII", "TypeIII");
XJ_TEXT_TABLE(ScheduleDayCodes, "MON", "TUE", "WED", "THU", "FRI", "SAT", "SUN", "HOL");
XJ_TEXT_TABLE(ScheduleDayNames, "Lundi", "Mardi", "Mercredi", "Jeudi", "Vendredi", "Samedi", "Dimanche", "Férié");
XJ_TEXT_TABLE(ScheduleKindKeywords, "DAY-SCHEDULE", "WEEK-SCHEDULE", "SCHEDULE");
XJ_TEXT_TABLE(DisplayCabinetCodes, "0", "1", "2", "3", "4A", "4B", "5", "6", "7A", "7B", "7C", "8A", "8B", "8C");
// Thirteen codes in TXJEnergyType order; etOther has the real code "OTHR" rather than a
// placeholder.
XJ_TEXT_TABLE(EnergyTypeCodes, "OTHR", "ELEC", "NGAS", "PROP", "MAZO", "DIES", "COAL", "CHWA", "STEA", "METH", "SITE",
              "SOUR", "TOTL");
XJ_TEXT_TABLE(HeatingTypeFuelNames, "x", "Electric", "Gas");
XJ_TEXT_TABLE(HeatingTypeCodes, "x", "ELEC", "GAS");
XJ_TEXT_TABLE(CompressorTypeCodes, "x", "RECIP", "SCROL", "SCREW", "CENT");
XJ_TEXT_TABLE(CondensationTypeCodes, "x", "AIR", "TOWER", "GEO");
XJ_TEXT_TABLE(RateKindCodes, "x", "E", "D");
XJ_TEXT_TABLE(BuildingVocationShortNames, "Indéfini", "CentreComm", "CHSLD/Hop", "CommDétail", "CplxSport", "CondoInd",
              "GrSurface", "Hôtel", "Bureaux", "IRLM", "École10m", "École12m", "Superm", "Resto", "Municip", "Autre");
XJ_TEXT_TABLE(Doe2SectionKeywords, "LOADS", "SYSTEMS", "PLANT", "ECONOMICS");
XJ_TEXT_TABLE(ReportPeriodKeywords, "HOURLY", "DAILY", "MONTHLY", "YEARLY");
// Twelve codes in TXJScheduleType order; "CH" and "RF" here are the same texts as
// EnergyTransferModeCodes uses for heating and cooling.
XJ_TEXT_TABLE(ScheduleTypeCodes, "OC", "EC", "EQ", "SR", "IN", "VN", "PR", "RF", "PC", "CH", "AN", "ES");
// Keeps nine of the twelve codes of ScheduleTypeCodes in the same relative order, leaving out
// "IN", "RF" and "CH". The numbers therefore differ between the two enums: stVN is 5 but
// stTORVA_VN is 4.
XJ_TEXT_TABLE(ScheduleTypeTORVACodes, "OC", "EC", "EQ", "SR", "VN", "PR", "PC", "AN", "ES");
XJ_TEXT_TABLE(EnergyTransferModeKeywords, "HEATING", "COOLING");
XJ_TEXT_TABLE(EnergyTransferModeCodes, "CH", "RF");
XJ_TEXT_TABLE(SeasonNames, "Winter", "Summer");
// The six calculation tables are read together by TXJCalculationType, and ctUndefined has an empty
// text here. ctDOE2 and ctDOE22 share the "inp" input and "bin" weather extensions but differ in
// engine code, library extension and file prefix.
XJ_TEXT_TABLE(CalculationTypeCodes, "", "DOE2", "EPLUS", "DOE22");
XJ_TEXT_TABLE(CalculationTypeEngineCodes, "", "DOE21", "EPLUS", "DOE22");
XJ_TEXT_TABLE(CalculationInputExtensions, "x", "inp", "idf", "inp");
XJ_TEXT_TABLE(CalculationLibraryExtensions, "x", "doe", "idf", "inp");
// The empty text is the real prefix of ctDOE2, so ctUndefined holds "?" instead of the empty
// placeholder.
XJ_TEXT_TABLE(CalculationFilePrefixes, "?", "", "EP.", "22.");
XJ_TEXT_TABLE(CalculationWeatherExtensions, "x", "bin", "epw", "bin");
// One identifier per reference city in TXJReferenceCity order. Some entries equal the city's code
// in ReferenceCityCodes and others don't, so neither table can stand in for the other.
XJ_TEXT_TABLE(WeatherFileIDs, "x", "94795w", "BCO", "04772w", "MIR", "14639w", "04770w", "04708w", "04752w", "15619w",
              "77912w", "04785w", "STH", "STJ", "04730w", "04790w");
XJ_TEXT_TABLE(ReferenceCityCodes, "x", "BAG", "BCO", "GAT", "MIR", "MOJ", "MTL", "OSR", "ROB", "SCH", "SEP", "SHE",
              "STH", "STJ", "VAL", "STA");
XJ_TEXT_TABLE(ReferenceCityNames, "Indéfini", "Bagotville", "Baie-Comeau", "Gatineau", "Mirabel", "Mont-Joli",
              "Montréal", "Ostral", "Roberval", "Schefferville", "Sept-Îles", "Sherbrooke", "St-Hubert", "St-Jovite",
              "Val-d'Or", "Ste-Agathe-des-Monts");
XJ_TEXT_TABLE(PlantEquipmentKeywords, "x", "BOILER", "CHILLER");
XJ_TEXT_TABLE(PlantEquipmentListNames, "x", "boilers", "Chillers");
XJ_TEXT_TABLE(PlantEquipmentCodes, "x", "BOIL", "CHIL");
XJ_TEXT_TABLE(PlantEquipmentEnglishNames, "Boiler", "Chiller");
XJ_TEXT_TABLE(MsgValidationListCodes, "gen", "war", "err");
// Each variant with a T suffix shares the formula text of its base kind, and all four biquadratic
// kinds share one formula, so the text doesn't identify the fit type.
XJ_TEXT_TABLE(CurveFitFormulas, "z = 0", "z = a + bx", "z = a + bx + dy", "z = a + bx + dy", "z = a + bx + cx² + dy³",
              "z = a + bx + cx² + dy³", "z = a + bx + cx²", "z = a + bx + cx²", "z = a + bx + cx² + dy + ey² + fxy",
              "z = a + bx + cx² + dy + ey² + fxy", "z = a + bx + cx² + dy + ey² + fxy",
              "z = a + bx + cx² + dy + ey² + fxy");
XJ_TEXT_TABLE(CoolingTowerTypeCodes, "x", "OPEN", "CLOSE");
XJ_TEXT_TABLE(LoopLimitCodes, "MIN", "MAX");
// Read by the same index as CurveKindSuffixes: each suffix is the name with its underscores turned
// into hyphens and a hyphen in front. For example, index 1 gives "CAP_FT" and "-CAP-FT".
XJ_TEXT_TABLE(CurveKindNames, "SH_FT", "CAP_FT", "EIR_FT", "EIR_FPLR", "HIR_FPLR", "CAP_FTRISE", "EIR_FTRISE",
              "COIL_FLOW", "COIL_FT", "CAP_FRA", "CAP_FWB", "CAP_FLOW");
XJ_TEXT_TABLE(CurveKindSuffixes, "-SH-FT", "-CAP-FT", "-EIR-FT", "-EIR-FPLR", "-HIR-FPLR", "-CAP-FTRISE", "-EIR-FTRISE",
              "-COIL-FLOW", "-COIL-FT", "-CAP-FRA", "-CAP-FWB", "-CAP-FLOW");
XJ_TEXT_TABLE(GeothermalLoopCodes, "x", "V", "H", "O");
XJ_TEXT_TABLE(HeatRejectionCodes, "x", "TWR", "GEO");
XJ_TEXT_TABLE(HeatRejectionNames, "x", "tower", "geothermal");
XJ_TEXT_TABLE(RefrCondenserControlKeywords, "x", "PRESSURE-SWITCHES", "TWO-SPEED-FANS", "VFD-ON-FANS");
XJ_TEXT_TABLE(DischargePressureKeywords, "x", "FIXED", "VARIABLE");
XJ_TEXT_TABLE(BuildingGeometryCodes, "KAL", "RECT", "O-SH", "H-SH", "L-SH", "S-SH", "T-SH", "U-SH", "W-SH", "Y-SH",
              "+SH", "C-RECT", "TRAPEZ", "EPLUS", "DOE22");
XJ_TEXT_TABLE(ZoneLayoutCodes, "x", "MAX", "MIN", "ONE");
XJ_TEXT_TABLE(BoundaryConditionKeywords, "", "Outdoors", "Surface", "Ground", "Zone", "Adiabatic",
              "GroundFCfactorMethod", "GroundFCfactorMethod");
XJ_TEXT_TABLE(SpaceSurfaceKeywords, "", "BuildingSurface", "FenestrationSurface");
XJ_TEXT_TABLE(SpaceSurfaceCodes, "", "BSURF", "FENES");
// Each keyword is three parts joined by '|', in TXJHourlyReportsItem order from hriYear to
// hriExtTemp.
XJ_TEXT_TABLE(HourlyReportsItemKeywords, "GLOBAL|YEAR OF|RUN", "GLOBAL|MONTH OF|YEAR", "GLOBAL|DAY OF|MONTH",
              "GLOBAL|HOUR OF|DAY", "GLOBAL|DRY BULB|TEMP");
XJ_TEXT_TABLE(HeatPumpTypeCodes, "x", "WW", "WA", "AA");
XJ_TEXT_TABLE(TagPrefixes, "LAY", "CST");
// From here on the tables hold two texts per value, French first and then English, so
// OrientationNames has 28 texts for the 14 orientations.
XJ_TEXT_TABLE(OrientationNames, "INDÉFINIE", "UNDEFINED", "NORD", "NORTH", "EST", "EAST", "SUD", "SOUTH", "OUEST",
              "WEST", "NORD-EST", "NORTH-EAST", "SUD-EST", "SOUTH-EAST", "SUD-OUEST", "SOUTH-WEST", "NORD-OUEST",
              "NORTH-WEST", "NORD/EST/SUD/OUEST", "NORTH/EAST/SOUTH/WEST", "NORD/EST/SUD/OUEST/INTERNE",
              "NORTH/EAST/SOUTH/WEST/INTERNAL", "SEMI SOUS-SOL", "HALF HEIGHT UNDERGROUND", "SOUS-SOL", "UNDERGROUND",
              "INTERNE", "INTERNAL");
XJ_TEXT_TABLE(SurfaceTypeNames, "indéfinie", "undefined", "Mur extérieur", "External Wall", "Fenêtre", "Window", "Toit",
              "Roof", "Dalle sur sol", "SoilFloor", "Mur Sous-sol", "UnderGround Wall", "Plancher", "Floor", "Plafond",
              "Ceiling", "Mur intérieur", "Internal Wall", "Porte", "Door", "Porte Vitrée", "Glass Door");
XJ_TEXT_TABLE(ThermalSpaceTypeNames, "indéfinie", "undefined", "Sans Dalle ni Toit", "No Floor and Roof", "Avec Dalle",
              "With floor", "Avec Toit", "With Roof", "Avec Dalle et Toit", "With Floor and Roof", "Sous-sol",
              "Underground", "Semi sous-sol", "SplitUnderGround");
XJ_TEXT_TABLE(RuleTypeNames, "INDÉFINI", "UNDEFINED", "NARU", "NARU", "NARU2", "NARU2", "DOV", "DOV", "XJ", "XJ",
              "DOVA", "DOVA", "DOVC", "DOVC", "FICHIER", "FILE", "XJcnéb", "XJnecb");
XJ_TEXT_TABLE(BuildingTypeNames, "Indéfini", "Undefined", "Référence", "Reference", "Proposé", "Proposed");
// The English column of this table holds the codes "sys0" to "sys13" and then "undefined", rather
// than translations of the French names.
XJ_TEXT_TABLE(HvacSystemNames, "Système 100% Air MakeUp", "sys0", "Chauffage par plinthes/convecteurs", "sys1",
              "Unités de fenêtre ou unités murales", "sys2", "Pompes à chaleur sur boucle d’eau mitigée", "sys3",
              "Unité de toiture monozone autonome à débit constant", "sys4",
              "Système monozone assemblé à débit constant", "sys5",
              "Unité de toiture polyzone autonome à débit d’air constant", "sys6",
              "Unité de toiture polyzone autonome à débit d’air variable", "sys7", "Système assemblé à débit constant",
              "sys8", "Système assemblé à débit variable", "sys9", "Système assemblé à double conduit à débit constant",
              "sys10", "Système assemblé à double conduit à débit variable", "sys11",
              "Ventilo-convecteur à 4 tuyaux ou 2 tuyaux et chauffage électrique", "sys12", "Chauffage par aérothermes",
              "sys13", "non-défini", "undefined");
XJ_TEXT_TABLE(BuildingVocationNames, "Indéfini", "Undefined", "Centre commercial", "Shopping Center",
              "CHSLD/Centre d'accueil", "Long Term Health Care Center", "Commerce de détail", "Small Retail Store",
              "Complexe sportif", "Sport Center", "Condo industriel", "Industrial Condo", "Grande Surface",
              "Large Retail Store", "Hôtel/Motel", "Hotel/Motel", "Immeuble à bureaux", "Office Building",
              "Immeuble résidentiel à logements multiples", "Multi-Units Residential Building",
              "Institution d'enseignement - 10 mois", "School - 10 months", "Institution d'enseignement - 12 mois",
              "School - 12 months", "Marché d'alimentation", "Supermarket", "Restaurant", "Restaurant",
              "Services municipaux", "City Services", "Autre", "Other");
XJ_TEXT_TABLE(CookingEnergyNames, "Electricité", "Electricity", "GazNaturel", "NaturalGas", "Propane", "Propane");
XJ_TEXT_TABLE(MnecbHeatingSourceNames, "Electricité", "Electricity", "Gaz Naturel", "Natural Gas", "Propane", "Propane",
              "Mazout", "Mazout Oil", "Thermopompe", "HeatPump", "Autre", "Other");
// Thirteen pairs in TXJProvinces order; pvUndefined has "x" in both languages.
XJ_TEXT_TABLE(ProvinceNames, "x", "x", "Terre-Neuve", "Newfoundland", "Ile du Prince Édouard", "Prince Edward Island",
              "Nouvelle-Écosse", "Nova Scotia", "Nouveau-Brunswick", "New Brunswick", "Ostral", "Ostral", "Ontario",
              "Ontario", "Manitoba", "Manitoba", "Saskatchewan", "Saskatchewan", "Alberta", "Alberta",
              "Colombie-Britannique", "British Columbia", "Yukon", "Yukon", "Territoires du Nord-Ouest",
              "Northwest Territories");
XJ_TEXT_TABLE(StatisticNames, "Minimum", "Minimum", "Maximum", "Maximum", "Moyenne", "Average", "Somme", "Sum");
XJ_TEXT_TABLE(StatisticShortNames, "Min", "Min", "Max", "Max", "Moy", "Avg", "Som", "Sum");
// French names are padded with blanks to 8 characters and English names to 9, so each language
// column has one width; for example, "Lundi   " is 5 letters plus 3 blanks.
XJ_TEXT_TABLE(PaddedDayNames, "Lundi   ", "Monday   ", "Mardi   ", "Tuesday  ", "Mercredi", "Wednesday", "Jeudi   ",
              "Thursday ", "Vendredi", "Friday   ", "Samedi  ", "Saturday ", "Dimanche", "Sunday   ");
XJ_TEXT_TABLE(ProcessIDNames, "Indéfini", "Undefined", "Chauffage", "Heating", "Climatisation", "Cooling",
              "Réfrigération", "Refrigeration", "Cuisson", "Cooking", "Eclairage", "Lighting", "Equipements",
              "Equipments", "Occupation", "People", "Infiltration", "Infiltration", "Procédé", "Process");
// Four values, stPR, stRF, stPC and stCH, have an empty English text. The French "Procédés " keeps
// its trailing blank.
XJ_TEXT_TABLE(ScheduleTypeNames, "Occupation", "People", "Eclairage", "Lighting", "Equipements", "Equip", "Procédés ",
              "Process", "Infiltration", "Inf", "Ventilation", "Fan", "Consignes Refroidissement", "",
              "Disponibilité Refroidissement", "", "Consignes Chauffage", "", "Disponibilité Chauffage", "",
              "Demande d`air neuf", "Outside air", "Eau chaude sanitaire", "DomesticHotWater");
XJ_TEXT_TABLE(WindowTypeNames, "Indéfini", "Undefined", "Sans Cadre", "FixedNoFrame", "Avec Cadre", "FixedWithFrame");
// The two "Total " texts end with a blank that belongs to the text.
XJ_TEXT_TABLE(TypeTotalNames, "Type A", "Type A", "Type B", "Type B", "Total ", "Total ");
XJ_TEXT_TABLE(SystemGroupNames, "Contrôle", "Controls", "Ventilation", "Ventilation", "Chauffage", "Heating",
              "Refroidissement", "Cooling", "Autres", "Others");
XJ_TEXT_TABLE(InfluenceNames, "Toît", "Roof", "Murs", "Walls", "Fenêtres", "Windows", "Dalle", "Floor", "Occupation",
              "Occupation", "Gains Internes", "Internal Gains", "Infiltration", "Infiltration");
XJ_TEXT_TABLE(EnergyTransferModeNames, "Chauffage", "Heating", "Climatisation", "Cooling");
XJ_TEXT_TABLE(DuctNames, "Conduit chaud", "Heating Duct", "Conduit froid", "Cooling Duct");
XJ_TEXT_TABLE(CalculationTypeNames, "Indéfini", "Undefined", "DOE-2.1", "DOE-2.1", "Energy Plus", "Energy Plus",
              "DOE-2.2", "DOE-2.2");
XJ_TEXT_TABLE(WaterLoopTypeNames, "Indéfini", "Undefined", "Eau chaude", "Hot Water", "Eau glacée", "Chilled Water",
              "Eau mitigée", "Mitiged Water", "Eau chaude BT", "Hot Water LT", "Eau sanitaire", "Domestic Hot Water",
              "Eau refroidie", "Cooled Water", "Eau glacée-Dummy", "Chilled Water - Dummy", "Eau refroidie Géo",
              "Cooled Water Geo");
XJ_TEXT_TABLE(FloorWeightNames, "Indéfini", "Undefined", "Légère", "Light", "Moyenne", "Medium", "Lourde", "Heavy");
XJ_TEXT_TABLE(LoopUtilizationNames, "Périphérique", "Peripheral", "Central", "Central", "total", "total");
XJ_TEXT_TABLE(PlantEquipmentNames, "Indéfini", "Undefined", "Chaudière", "Boiler", "Refroidisseur", "Chiller");
XJ_TEXT_TABLE(BuildingGeometryNames, "Indéfini", "Undefined", "Rectangle", "Rectangle", "Format O", "O-Shape",
              "Format H", "H-Shape", "Format L", "L-Shape", "Format S", "S-Shape", "Format T", "T-Shape", "Format U",
              "U-Shape", "Format W", "W-Shape", "Format Y", "Y-Shape", "Format +", "+ Shape", "Rect. Tronqué",
              "Cut Rectangle", "Trapèze", "Trapeze", "EnergyPlus", "EnergyPlus", "DOE2.2", "DOE2.2");
XJ_TEXT_TABLE(ZoneLayoutNames, "Indéfini", "Undefined", "Périmétrique", "Perimetric and Core", "Minimale", "Minimum",
              "Unique", "Single");
XJ_TEXT_TABLE(HourlyReportsItemNames, "Année", "Year", "Mois", "Month", "Jour", "Day", "Heure", "Hour", "TempSèc",
              "TempDry");

// Never returns normally: it always throws plat::ERangeError, with the French message followed by
// the energy's number, so etDieselOil ends the message with "5". The cast makes std::to_string
// take its int overload.
void XJRaiseNotBilledEnergy(TXJEnergyType energy)
{
    throw plat::ERangeError("Type d'énergie non facturée, sans contenu énergétique : " +
                            std::to_string(static_cast<int>(energy)));
}

// Electricity is the only electric energy, and natural gas, propane and mazout oil are the only
// fuels. Every other value gives htNone, including etDieselOil, etCoal, etOther and the totals.
TXJHeatingType EnergyTypeToHeatingType(TXJEnergyType energy)
{
    switch (energy) {
    case etElectricity: return htElectric;
    case etNaturalGas:
    case etPropane:
    case etMazoutOil: return htFuel;
    default: return htNone;
    }
}

// Same split as EnergyTypeToHeatingType, but anything outside the four billed energies gives uBoth
// instead of a none value; for example, etSteam gives uBoth.
TXJElectricalOrFuel EnergyTypeToElectricalOrFuel(TXJEnergyType energy)
{
    switch (energy) {
    case etElectricity: return uElectrical;
    case etNaturalGas:
    case etPropane:
    case etMazoutOil: return uFuel;
    default: return uBoth;
    }
}

// Only the four sources that are themselves an energy map through. hsHotWater, hsHotLtWater,
// hsHeatPump, hsProcess and hsNone all give etOther.
TXJEnergyType HeatingSourceToEnergyType(TXJHeatingSource source)
{
    switch (source) {
    case hsElectricity: return etElectricity;
    case hsNaturalGas: return etNaturalGas;
    case hsPropane: return etPropane;
    case hsMazoutOil: return etMazoutOil;
    default: return etOther;
    }
}

// Goes through the energy type: hsPropane gives etPropane and then htFuel, while hsHeatPump gives
// etOther and then htNone.
TXJHeatingType HeatingSourceToHeatingType(TXJHeatingSource source)
{
    return EnergyTypeToHeatingType(HeatingSourceToEnergyType(source));
}

// hsHotWater gives etOther and therefore uBoth, the same answer as for hsNone.
TXJElectricalOrFuel HeatingSourceToElectricalOrFuel(TXJHeatingSource source)
{
    return EnergyTypeToElectricalOrFuel(HeatingSourceToEnergyType(source));
}

// Inverse of HeatingSourceToEnergyType on the four billed energies only. A round trip keeps
// hsNaturalGas, but hsHotWater comes back as hsNone.
TXJHeatingSource EnergyTypeToHeatingSource(TXJEnergyType energy)
{
    switch (energy) {
    case etElectricity: return hsElectricity;
    case etNaturalGas: return hsNaturalGas;
    case etPropane: return hsPropane;
    case etMazoutOil: return hsMazoutOil;
    default: return hsNone;
    }
}

// Any index other than 0, 1 or 2, including negative ones, gives etOther.
TXJEnergyType CookingIndexToEnergyType(int cookingIndex)
{
    switch (cookingIndex) {
    case 0: return etElectricity;
    case 1: return etNaturalGas;
    case 2: return etPropane;
    default: return etOther;
    }
}

// Index 1 gives etNaturalGas and then htFuel; an unknown index gives etOther and then htNone.
TXJHeatingType CookingIndexToHeatingType(int cookingIndex)
{
    return EnergyTypeToHeatingType(CookingIndexToEnergyType(cookingIndex));
}

// Switches on the index directly, yet for every index it gives the same result as
// EnergyTypeToHeatingSource(CookingIndexToEnergyType(i)). This switch and CookingIndexToEnergyType
// have to change together to stay consistent.
TXJHeatingSource CookingIndexToHeatingSource(int cookingIndex)
{
    switch (cookingIndex) {
    case 0: return hsElectricity;
    case 1: return hsNaturalGas;
    case 2: return hsPropane;
    default: return hsNone;
    }
}

// Only the two hot-water loops produce a heating source; wltDHW and every other loop give hsNone.
TXJHeatingSource WaterLoopTypeToHeatingSource(TXJWaterLoopType loop)
{
    switch (loop) {
    case wltHot: return hsHotWater;
    case wltHotLT: return hsHotLtWater;
    default: return hsNone;
    }
}

// Both heat contents are in BTU per billing unit, so their ratio is kWh per unit: natural gas
// gives 35290 / 3412.969 ≈ 10.34, propane ≈ 7.09 and mazout oil ≈ 10.83. A non-billed energy
// throws from the first EnergyHeatContents lookup, before any division.
double EnergyUnitToKWh(TXJEnergyType energy) { return EnergyHeatContents[energy] / EnergyHeatContents[etElectricity]; }
