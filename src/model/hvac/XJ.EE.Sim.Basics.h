#pragma once
// The whole HVAC, plant and loop model in one include, for the few units that need all of it; the others
// include the sub-unit they use.
#include "XJ.EE.Sim.Basics.CoilSpecs.h"
#include "XJ.EE.Sim.Basics.HeatPumps.h"
#include "XJ.EE.Sim.Basics.HeatRejection.h"
#include "XJ.EE.Sim.Basics.Heatings.h"
#include "XJ.EE.Sim.Basics.HvacSystem.h"
#include "XJ.EE.Sim.Basics.HvacSystems.h"
#include "XJ.EE.Sim.Basics.Plant.h"
#include "XJ.EE.Sim.Basics.PlantAssignment.h"
#include "XJ.EE.Sim.Basics.PlantEquipment.h"
#include "XJ.EE.Sim.Basics.PlantLists.h"
#include "XJ.EE.Sim.Basics.Ventilation.h"
#include "XJ.EE.Sim.Basics.WaterLoops.h"
