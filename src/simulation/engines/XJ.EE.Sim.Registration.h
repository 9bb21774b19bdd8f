#pragma once
// The engine adapters' own classes in the model's factory registry.
//
// Start-up order (each step may replace what the one before registered):
//   1. RegisterModelFactories()       clears the registry and fills every role with the model's defaults;
//   2. RegisterBuildingFactories()    the base building in the building role of the three engines;
//   3. RegisterCalculationFactories() the base calculation in the calculation role of the three engines;
//   4. RegisterEngineFactories()      the engine buildings and calculations in those two roles, the engines'
//                                     extractors, listing indexes, simulated systems, input block files and
//                                     the geometries read from an engine's input.

// Puts TXJDoe2Building/TXJDOE2Calculation (ctDOE2), TXJEplusBuilding/TXJEplusCalculation (ctEPlus) and
// TXJDoe22Building/TXJDOE22Calculation (ctDOE22) in the building and calculation roles, and TXJDoe2Extractor in
// the extractor role of ctDOE2 and ctDOE22; the DOE-2.1E system and cooling coil (ctDOE2) and heating
// specification (ctDOE2, ctDOE22); each engine's listing index, simulated system and input block file; the
// EnergyPlus and DOE-2.2 geometries read from an input (bgtEplus, bgtDoe22). Nothing under ctUndefined.
void RegisterEngineFactories();

// The whole start-up of the model's registry and links, in the order above, then the building's and the
// project's links: the one call the program's start-up makes.
void RegisterSimulationModel();
