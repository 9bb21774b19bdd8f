/*
 * Pins the enumeration ordinals and counts, the vocation-not-found exception and the documentation
 * file names declared in XJ.EE.StaticDeclaration.h. Each enumeration row checks one enumerator's
 * ordinal together with the size of its type.
 */
#include "XJ.EE.StaticDeclaration.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// Ordinals are stored in files and serve as bit numbers of keyword sets: the order must not move.
TEST(StaticDeclaration, EnumerationsKeepTheirOrdinals)
{
    struct Case {
        const char* name;
        int ordinal;
        int want;
        std::size_t count;
        std::size_t wantCount;
    };
    const std::vector<Case> cases = {
        {"pkExistingBuilding", pkExistingBuilding, 1, plat::EnumCount<TXJProjectKind>, 2},
        {"bkProposed", bkProposed, 1, plat::EnumCount<TXJBuildingKind>, 2},
        {"eepIIE", eepIIE, 2, plat::EnumCount<TXJEEProgram>, 3},
        {"seWizard", seWizard, 4, plat::EnumCount<TXJSimEngine>, 5},
        {"bfSummary", bfSummary, 2, plat::EnumCount<TXJBuildingForm>, 3},
        {"voptGroup", voptGroup, 5, plat::EnumCount<TXJValidationObjectPointerType>, 6},
        {"vslWarning", vslWarning, 4, plat::EnumCount<TXJValidationStateLevel>, 6},
        {"vgRequiredDoc", vgRequiredDoc, 5, plat::EnumCount<TXJValidationGroup>, 6},
        {"vdtMesureInfo", vdtMesureInfo, 2, plat::EnumCount<TXJValidationDocType>, 3},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.ordinal, c.want) << c.name;
        EXPECT_EQ(c.count, c.wantCount) << c.name;
    }
    // Fails the build, not the run, if either enumeration stops fitting in one byte.
    static_assert(sizeof(TXJValidationStateLevel) == 1 && sizeof(TXJSimEngine) == 1);
}

TEST(StaticDeclaration, VocationNotFoundIsAPlatformExceptionWithItsMessage)
{
    // Catching through plat::Exception proves Ex_VocationNotFound derives from it, and the
    // dynamic_cast shows the caught object keeps its own type.
    try {
        throw Ex_VocationNotFound();
    } catch (const plat::Exception& e) {
        EXPECT_EQ(e.Message(), "Numéro de vocation invalide!");
        EXPECT_NE(dynamic_cast<const Ex_VocationNotFound*>(&e), nullptr);
    }
}

TEST(StaticDeclaration, DocumentationFileNames)
{
    EXPECT_EQ(HelpFileName, "XJ-KAL.CHM");
    EXPECT_EQ(MethodGuideFileName, "Guide Méthodologique.chm");
    EXPECT_EQ(ParticipantGuideFileName, "GParticipant.pdf");
}

}   // namespace
