#pragma once
// The record sections of the family's project document that the root and the building variants register.
// Each family has its unit (energy history, unit supports, validation records and validations, aid
// details, simulated usage and summaries, warnings, attached files, prevalidation items and required
// documents and their templates, the calibration classes), included here for the root's and the variants'
// registrations.
#include "TXMLFinancialAidDetails.h"
#include "XJ.EE.XML.AppuiUnitaire.h"
#include "XJ.EE.XML.EnergyHistory.h"
#include "XJ.EE.XML.Files.h"
#include "XJ.EE.XML.Interfaces.h"
#include "XJ.EE.XML.Prevalidation.h"
#include "XJ.EE.XML.PrevalidationTemplates.h"
#include "XJ.EE.XML.RequiredDocumentTemplates.h"
#include "XJ.EE.XML.TORVA.Classes.h"
#include "XJ.EE.XML.Usage.h"
#include "XJ.EE.XML.Validation.h"
#include "XJ.EE.XML.Warnings.h"
