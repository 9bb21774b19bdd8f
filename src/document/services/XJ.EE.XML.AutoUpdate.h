#pragma once
// The version steps that bring a project document written by an older version up to the installed template,
// one routine per part of the document, and the driver that runs them in order. Every step is guarded by
// CompareDocumentVersion with the template flag: a step newer than the template never runs.
#include <cstdint>
#include <string>

#include "XJ.EE.XML.Interfaces.h"

// Inserts Count zero bits at Position: the bits from Position up move up by Count.
std::uint32_t InsertZeroBits(std::uint32_t Value, int Position, int Count);

// The study: section refresh, hot-water default (below 3.0), regulation bits and water towers (below 4.1).
void UpgradeStudy(IXMLEtudeContainer& TemplateStudy, IXMLEtudeContainer& UserStudy, bool NewConstruction,
                  const std::string& Version);
// The zone categories and their zones of one building variant. The template is only read. A category that
// must hold a read-only zone and holds none gets one in the reference building, mirrored into the proposed one;
// a category of another vocation that the template lacks is kept as it is.
void UpgradeZoneCategories(IXMLZoneCategoryDataContainer& TemplateCategories,
                           IXMLZoneCategoryDataContainer& UserCategories, bool NewConstruction,
                           IXMLVocationContainer& TemplateRoot, const std::string& Version);
// Breaks the zone's system assignment when the system also serves a zone of another category; True when it did.
bool CheckZoneHVACSharing(IXMLZone& Zone);
// The lighting replacement cells moved to their successors (below 2.8).
void UpgradeZoneLighting(IXMLZone& Zone);
// Bit insertions and the type renumbering write the stored values as they are, bypassing the typed setters.
void UpgradeHVACSystems(IXMLCVCContainer& Systems, const std::string& Version, bool NewConstruction);
// For the proposed building's list, its groups that the reference building lacks are copied there (below 4.1)
// at the same position, appended past its end, with no unit.
void UpgradeBoilerGroups(IXMLChaudiereContainer& Boilers, const std::string& Version);
void UpgradeChillerGroups(IXMLRefroidisseurContainer& Chillers, const std::string& Version);
void UpgradeMeasures(IXMLMesureCategoryDataContainer& Categories, IXMLVocationContainer& TemplateRoot,
                     bool NewConstruction, const std::string& Version);
// A system of the reference building carried into the proposed building (below 2.1). A companion of another
// type takes an identifier the document does not hold and "Nouveau " before its name (40 characters at most).
void ImportHVACSystem(IXMLCVC& System);
// Every zone of Vocation whose "CVC" holds OldId takes NewId.
void CopyHVACReferences(IXMLVocation& Vocation, const std::string& OldId, const std::string& NewId);
// The user's categories take the template's "Index" of the category with the same name (case ignored).
void CopyZoneCategoryIndexes(IXMLVocationContainer& UserRoot, IXMLVocationContainer& TemplateRoot);

// Brings UserRoot up to TemplateRoot: 0 when done, -1 when a building variant of the user's document has no
// variant with the same "Index" in the template (the document is then left half upgraded). Step errors raise.
int UpdateVocationDocument(IXMLVocationContainer& TemplateRoot, IXMLVocationContainer& UserRoot, bool Force);
