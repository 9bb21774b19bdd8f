/*
 * Defines the text tables the header declares: DOE-2 report names to look up, French and English
 * captions, short captions, letters, suffixes and report codes. Each typed table is declared over
 * an enumeration, and its entries appear to follow that enumeration's order. If so, adding a value
 * means adding a text at the same position in every table of that type.
 */
#include "XJ.EE.Sim.Doe2.ExtractType.h"

XJ_TEXT_TABLE(DOE2EnergyNames, "OTHER-FUEL", "ELECTRICITY", "NATURAL-GAS", "LPG", "FUEL-OIL", "DIESEL-OIL", "COAL",
              "CHILLED-WATER", "STEAM", "METHANOL", "SITE", "SOURCE", "TOTAL");
// Bilingual tables take two texts per value, French then English, so EnergyCaptions holds 26 texts
// for the 13 names of DOE2EnergyNames.
XJ_TEXT_TABLE(EnergyCaptions, "Autre", "Other", "Electricité", "Electricity", "GazNaturel", "NaturalGas", "Propane",
              "Propane", "Mazout", "MazoutOil", "Essence", "DieselOil", "Charbon", "Coal", "EauRefroidie",
              "ChilledWater", "VapeurEau", "Steam", "Méthanol", "Methanol", "Site", "Site", "Source", "Source", "Total",
              "Total");
// "x" and "y" match no report line.
XJ_TEXT_TABLE(DOE2EndUseNames, "W.T.F.", "AREA LIGHTS", "TASK LIGHTS", "EXT LIGHTS", "MISC EQUIPMT", "SOURCE USES",
              "SPACE HEAT", "SPACE COOL", "HEAT REJECT", "PUMPS & MISC", "VENT FANS", "REFRIGERATN", "SUPPLMT HEAT",
              "DOMHOT WATER", "EXT MISC", "COGENERATION", "x", "y", "TOTAL");
// These 19 pairs line up with the 19 report names above, both tables being typed by TXJUsageID;
// position 13 pairs "SUPPLMT HEAT" with Humidification.
XJ_TEXT_TABLE(EndUseCaptions, "Inconnu", "Unknown", "Éclairage int.", "AreaLights", "ÉclairageTâche", "TaskLights",
              "Éclairage ext.", "ExtLights", "Équipements", "MiscEquipmt", "SourceUses", "SourceUses", "Chauffage",
              "SpaceHeat", "Climatisation", "SpaceCool", "Rej. chaleur", "HeatReject", "Pompes div.", "PumpsMisc",
              "Ventilateurs", "VentFans", "Réfrigération", "Refrigeration", "Humidification", "Humidifier",
              "Eau chaude san.", "DomHotWater", "ExtDivers", "ExtMisc", "Cogénération", "Cogeneration", "Procédés",
              "Process", "Autre", "Other", "Total", "Total");
XJ_TEXT_TABLE(EndUseShortCaptions, "?", "?", "ÉclInt", "AreaLights", "ÉclTch", "TaskLights", "ÉclExt", "ExtLights",
              "Équipm", "MiscEquipmt", "SrcUse", "SourceUses", "Chauff", "SpaceHeat", "Climat", "SpaceCool", "RejCha",
              "HeatReject", "PompDi", "PumpsMisc", "Ventil", "VentFans", "Réfrig", "Refrigeration", "Humidi",
              "Humidifier", "EauChS", "DomHotWater", "ExtDiv", "ExtMisc", "Cogéne", "Cogeneration", "Procéd", "Process",
              "Autre", "Other", "Total", "Total");
XJ_TEXT_TABLE(ElectricalOrFuelCaptions, "Electricité", "Electricity", "Combustible", "Fuel", "Total", "Total");
XJ_TEXT_TABLE(ElectricalOrFuelLetters, "E", "E", "C", "F", "T", "T");
XJ_TEXT_TABLE(ElectricalOrFuelSuffixes, "", " \u00A9", " tot");
// There are 26 codes, matching the size the header gives the TXJTextTable.
XJ_TEXT_TABLE(DOE2ReportCodes, "gen0", "gen1", "PSB", "PSE", "BEPS", "BEPU", "LVB", "LSB", "LSA", "info", "mess", "SSF",
              "PSD", "SVA", "PVA", "SSP", "SSD", "ESE", "ESD", "HR", "LVD", "SSB", "PSF", "SSA", "LSC", "REFG");
