#pragma once
// Enumerations of the project document, the exception for an unknown building variant and the names of
// the documentation files.
#include <cstdint>
#include <string_view>

#include "Plat.Exceptions.h"
#include "Plat.Set.h"

enum TXJProjectKind : std::uint8_t { pkNewConstruction, pkExistingBuilding };
PLAT_ENUM_HIGH(TXJProjectKind, pkExistingBuilding)

enum TXJBuildingKind : std::uint8_t { bkReference, bkProposed };
PLAT_ENUM_HIGH(TXJBuildingKind, bkProposed)

enum TXJEEProgram : std::uint8_t { eepNARU, eepPEBC, eepIIE };
PLAT_ENUM_HIGH(TXJEEProgram, eepIIE)

enum TXJSimEngine : std::uint8_t { seManual, seKAL, seEE4, seIIE, seWizard };
PLAT_ENUM_HIGH(TXJSimEngine, seWizard)

enum TXJBuildingForm : std::uint8_t { bfNone, bfNormal, bfSummary };
PLAT_ENUM_HIGH(TXJBuildingForm, bfSummary)

enum TXJValidationObjectPointerType : std::uint8_t {
    voptUndefined,
    voptControl,
    voptMesure,
    voptPreValidation,
    voptDocumentRequis,
    voptGroup
};
PLAT_ENUM_HIGH(TXJValidationObjectPointerType, voptGroup)

// Ordered from the mildest to the most severe.
enum TXJValidationStateLevel : std::uint8_t {
    vslOk,
    vslMessage,
    vslWarningOverride,
    vslErrorOverride,
    vslWarning,
    vslError
};
PLAT_ENUM_HIGH(TXJValidationStateLevel, vslError)

enum TXJValidationGroup : std::uint8_t {
    vgUndefined,
    vgRequiredConditions,
    vgRequiredField,
    vgMeasure,
    vgPreValidation,
    vgRequiredDoc
};
PLAT_ENUM_HIGH(TXJValidationGroup, vgRequiredDoc)

enum TXJValidationDocType : std::uint8_t { vdtStandard, vdtMesureDoc, vdtMesureInfo };
PLAT_ENUM_HIGH(TXJValidationDocType, vdtMesureInfo)

// Raised when a building variant (vocation) of an unknown number is asked for.
class Ex_VocationNotFound : public plat::Exception {
public:
    Ex_VocationNotFound();
    explicit Ex_VocationNotFound(std::string message) : plat::Exception(std::move(message)) {}
};

// Documentation files, looked up in the program folder.
inline constexpr std::string_view HelpFileName = "XJ-KAL.CHM";
inline constexpr std::string_view MethodGuideFileName = "Guide Méthodologique.chm";
inline constexpr std::string_view ParticipantGuideFileName = "GParticipant.pdf";
