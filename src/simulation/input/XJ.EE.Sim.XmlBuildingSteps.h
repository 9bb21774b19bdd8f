#pragma once
// The steps of one building's conversion that belong to no part of the building: the shared context made at
// the start, the building's general values from the study, and the closing steps once the zones are in.
#include "XJ.EE.Sim.Types.h"
#include "XJ.EE.Sim.XmlBuildings.h"

// The rule type of the building being converted (module state beside the current building).
TXJRuleType GetCurrentRuleType();
void SetCurrentRuleType(TXJRuleType RuleType);

// The context of one call: the flags at their start values and the geometry mode from the study's
// "BldgZoneGeoMode" (>= 1).
TXJXmlBuildingContext MakeBuildingContext(IXMLVocation& Vocation, TXJCustomBuilding& Building, TXJRuleType RuleType,
                                          TXJCalculationType Engine);

// Floor weight, domestic hot water and exterior lighting from the study ("Etude").
void LoadGeneralValuesFromXML(TXJXmlBuildingContext& Ctx);

// Without a heat-pump zone system the heat-pump loop has no cooling loop type; under DOE-2.2 without any
// hot-water heating, the hot-water humidifiers become electric (warning 402001). The humidifier list is
// emptied.
void CloseBuildingFromXML(TXJXmlBuildingContext& Ctx);
