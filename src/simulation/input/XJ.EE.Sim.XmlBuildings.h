#pragma once
// One building variant of the family document into one model building. The steps (geometry, plant, central
// systems, zones with their pools, refrigeration and zone systems) share one context for the call.
#include <vector>

#include "XJ.EE.Sim.Types.h"
#include "XJ.EE.Sim.XmlSystemIndex.h"

class IXMLVocation;
class TXJCustomBuilding;
class TXJHvacCustomSystem;
class TXJProject;

struct TXJXmlBuildingContext {
    IXMLVocation* Vocation = nullptr;
    TXJCustomBuilding* Building = nullptr;
    TXJRuleType RuleType = rtUndefined;
    // The study's "BldgZoneGeoMode" >= 1: spaces follow the drawn geometry.
    bool GeometryMode = false;
    TXJCalculationType Engine = ctUndefined;
    // Central systems whose humidifier is fed by hot water (non-owning).
    std::vector<TXJHvacCustomSystem*> HotWaterHumidifiers;
    bool NoHotWaterHeating = true;
    bool HeatPumpLoopUsed = false;
    // The zones' look-ups in the system lists.
    TXJModelSystemIndex ModelSystems;
    TXJExhaustPlenumIndex ExhaustPlenums;
};

// Fills Building from Vocation; true when it completes, any failure raises. Leaves the current building set.
bool LoadBuildingsFromXML(TXJProject* Project, IXMLVocation& Vocation, TXJCustomBuilding& Building,
                          TXJRuleType RuleType);
