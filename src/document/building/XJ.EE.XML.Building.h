#pragma once
// The building folder's part of the start-up sequence: registers its element classes under the building
// variant ("Etude", "Zones", "CVC", "Chaudiere", "Refroidisseur") and the value cells of the study, zones,
// systems and groups that the root and the container read, which live in the folder below. Call it
// once, before any document is bound; calling it again changes nothing.
void RegisterBuildingDocumentClasses();
