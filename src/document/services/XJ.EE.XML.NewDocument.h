#pragma once
// The preparation of a new project document from a copy of the template: the template-only sections go,
// values in the old attribute form are converted, the items of the first building variant get their
// identifiers, and the root repairs its variants.
#include "XJ.EE.XML.Interfaces.h"

// Removes "Mesures", "Moteur", "Ressources", "PrevalidationTemplates" and "RequiredDocumentTemplates" (the
// first of each; a missing one is skipped), converts legacy values, then unless SkipIds gives the first
// variant's items their identifiers and runs the root's Repair.
void PrepareDocumentFromTemplate(IXMLVocationContainer& Root, bool NewConstruction, bool SkipIds);
// Gives an identifier to every HVAC system, zone, boiler group and chiller group (from position 1) whose
// "Id" is empty; an item of Paired with the same display name (sections "§ " ignored) gets the same one,
// and Paired's remaining systems and groups without one get their own. A new identifier never equals one
// the document already holds.
void AssignMissingIds(IXMLVocation& Vocation, IXMLVocation* Paired);
// A zone's "CVC" written as a list position becomes that system's "Id". A text that is not an integer
// raises EConvertError, a position outside the list EListError.
void ConvertZoneHVACReference(IXMLVocation& Vocation, IXMLZone& Zone);
