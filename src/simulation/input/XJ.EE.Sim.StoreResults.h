#pragma once
// The results of a simulation project written back into the project document it was built from: monthly and
// end-use consumptions, building summaries, success flags and, for the programme's second rule, the study's
// forecasts, savings and aid.
#include "TXJProject.h"   // TXJRuleTypes
#include "XJ.EE.Sim.Types.h"
#include "XJ.EE.XML.Interfaces.h"

// Writes what Engine's calculation of Project computed for the rules of RuleSet into Root (summaries,
// "IsEligible" and the energy history included: always into Root itself). True when the DOE-2.1E results
// were written; an EnergyPlus run writes only its DOV copy, and only after a good run.
bool StoreSimulationResults(TXJProject& Project, IXMLVocationContainer& Root, TXJCalculationType Engine,
                            TXJRuleTypes RuleSet);
