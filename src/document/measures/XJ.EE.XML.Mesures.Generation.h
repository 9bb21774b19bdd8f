#pragma once
// The catalogue's generation of the project's automatic measures: every catalogue measure the project may
// use is tried on each pair of a reference object and its companion, walked by the measure's "FieldLocation",
// and created in the measures of the reference building when its conditions hold.
#include "XJ.EE.XML.Interfaces.h"

// Created less deleted. Missing buildings: the open project's reference and proposed buildings.
int GenerateCatalogueMeasures(IXMLMesuresContainer& Catalogue, IXMLVocationPtr Reference, IXMLVocationPtr Proposed,
                              bool Hide);
// Hidden measures of the open project against a copy of its reference building with its regulation reset.
int GenerateCatalogueHiddenMeasures(IXMLMesuresContainer& Catalogue);

// Start-up: the calculation's measure generation becomes the template catalogue's GenerateMeasures for the
// open project (no buildings given, Hide false). Shut-down clears it.
void RegisterMeasureGeneration();
void UnregisterMeasureGeneration();
