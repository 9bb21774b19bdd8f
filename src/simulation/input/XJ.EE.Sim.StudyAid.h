#pragma once
// The study's eligible savings and financial aid under the programme's second rule, computed without an engine
// run from the study's forecasts and the project's measures, and written back into the reference study.
#include "XJ.EE.Sim.Types.h"
#include "XJ.EE.StaticDeclaration.h"
#include "XJ.EE.XML.Interfaces.h"

class TXJProject;

// Fills Project's settings and its second programme rule (in Engine's calculation) from Root's reference
// variant, the reference study Ref and the proposed study Prop (read only with the detailed engine). Without
// that rule nothing is written.
void LoadStudyIntoProject(TXJProject& Project, TXJCalculationType Engine, IXMLVocationContainer& Root,
                          IXMLEtudeContainer& Ref, IXMLEtudeContainer* Prop);

// With Engine DOE-2.1E and no project being loaded: a temporary project of Kind computes the aid of Root's
// studies, written into Root's reference study and its "Project" / "Velta" / "IsEligible". False when nothing
// was written.
bool UpdateStudyFinancialAid(IXMLVocationContainer& Root, TXJCalculationType Engine, TXJProjectKind Kind,
                             bool ProjectLoading);
