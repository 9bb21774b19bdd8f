// The sample project the build writes beside the program: it opens in this version with the installation's
// keys, and holds both sites with both buildings' values, totals and aid as the window computes them.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "FrameTestInstall.h"
#include "Plat.Exceptions.h"
#include "Plat.Files.h"
#include "TXMLElementCoquille.h"
#include "XJ.EE.CaptionsRes.h"
#include "XJ.EE.MOR.App.h"
#include "XJ.EE.TIV.MOR.LifeCycle.h"
#include "XJ.EE.TIV.MOR.Project.h"
#include "XJ.EE.TIV.MOR.ProjectServices.h"
#include "XJ.EE.TIV.MOR.Sample.h"
#include "XJ.EE.XML.TIV.MOR.h"
#include "XJ.EE.kallib.LockedFiles.h"

namespace {

// Each test runs in a test installation holding the build's key file, with a MOR application
// object at version 2, a fresh temporary folder, installed project services and a life cycle built
// on them.
class SampleProjectTest : public ::testing::Test {
protected:
    TFrameTestInstall inst;
    std::string dir;
    TMORProjectServices services;
    std::unique_ptr<TMORProjectLifeCycle> lc;

    void SetUp() override
    {
        // The static local runs InitCaptionsRes once per test process, however many tests set up;
        // the comma expression only gives it a bool to initialise.
        static const bool captions = (InitCaptionsRes(), true);
        (void)captions;
        // The keys the build wrote the sample with.
        inst.WriteFile("XJKeys.ini", plat::ReadFileBytes(std::string(MOR_INSTALL_DIR) + "/XJKeys.ini"));
        ASSERT_TRUE(CreateApplicationObject<TXJAppMOR>());
        GetMORApplication()->SetAppVersion(2);
        dir = plat::CreateUniqueTempFolder("sample");
        services.Install();
        lc = std::make_unique<TMORProjectLifeCycle>(services);
    }
    void TearDown() override
    {
        // Teardown runs in reverse of SetUp: the life cycle goes first, then locked files are
        // finalised, the application object is freed, and the folder is deleted last.
        lc.reset();
        FinalizeLockedFiles();
        FreeApplicationObject();
        plat::DeleteTree(dir);
    }
};

TEST_F(SampleProjectTest, BuiltSampleOpensWithBothSitesAndBothBuildingsValues)
{
    const std::string copy = dir + "exemple.xjicc";
    // The test works on a copy in the temporary folder, not on the built sample file.
    plat::AtomicWriteFile(copy, plat::ReadFileBytes(MOR_SAMPLE_PROJECT));
    ASSERT_TRUE(lc->OpenProjectFileByName(copy));
    // gtest evaluates the streamed message only when the expectation fails, so front() is read
    // only when some dialog was shown.
    EXPECT_TRUE(inst.UI.Dialogs.empty()) << inst.UI.Dialogs.front().Instruction;
    // Opening alone leaves the project unmodified.
    EXPECT_FALSE(lc->ProjectModified());
    EXPECT_EQ(lc->Project()->ProjectKind(), pkNewConstruction);
    EXPECT_EQ(lc->Caption(), std::string("XJ-MOR :: ") + MORSampleFileNumber);
    EXPECT_EQ(lc->Projet()->Get_Titre()->ValueAsString(""), MORSampleTitle);

    const auto& sites = MORSampleSites();
    ASSERT_EQ(sites.size(), 2u);
    ASSERT_EQ(lc->Project()->SiteCount(), 2);
    double admissible = 0;
    for (int i = 0; i < 2; ++i) {
        SCOPED_TRACE(i);
        const TMORSampleSite& s = sites[std::size_t(i)];
        const IXMLMORSitePtr site = lc->Project()->Site(i);
        EXPECT_EQ(site->Get_Nom()->ValueAsString(""), s.Nom);
        EXPECT_EQ(site->Get_Lieu()->Get_Ville()->ValueAsString(""), s.Ville);
        EXPECT_EQ(site->Get_Lieu()->Get_CodePostal()->ValueAsString(""), s.CodePostal);
        EXPECT_EQ(site->Get_Superficie()->ValueAsDouble(0), s.Superficie);
        const auto c = site->Get_Consommation();
        for (int b = 0; b < 2; ++b) {
            const auto building = b == 0 ? c->Get_BatimentAvant() : c->Get_BatimentApres();
            const auto& want = b == 0 ? s.Avant : s.Apres;
            // The energies are in the order electricity, natural gas, propane and fuel oil,
            // matching the indexes of the table's Avant and Apres arrays.
            const double got[4] = {building->Get_Electricite()->ValueAsDouble(0),
                                   building->Get_GazNaturel()->ValueAsDouble(0),
                                   building->Get_Propane()->ValueAsDouble(0), building->Get_Mazout()->ValueAsDouble(0)};
            double sum = 0;
            for (int e = 0; e < 4; ++e) {
                EXPECT_EQ(got[e], want[std::size_t(e)]) << "bâtiment " << b << ", énergie " << e;
                sum += want[std::size_t(e)];
            }
            // Every building has some consumption, so an unwritten or zero total cannot pass.
            EXPECT_GT(sum, 0);
            // The stored total must equal the sum of the four table values; the -1 default makes a
            // missing total fail.
            EXPECT_EQ(building->Get_Total()->ValueAsDouble(-1), sum) << "bâtiment " << b;
        }
        // Electricity savings are the table's electricity before the works minus after.
        EXPECT_EQ(c->Get_EconomiesElectrique()->ValueAsDouble(-1), s.Avant[0] - s.Apres[0]);
        EXPECT_GT(c->Get_AppuiFinancier()->ValueAsDouble(0), 0);
        // Each site's admissible savings are summed for the project total check below.
        admissible += c->Get_EconomiesAdmissibles()->ValueAsDouble(0);
    }
    // The aid was computed before the save: the totals are in the file, above the minimum.
    EXPECT_EQ(lc->Projet()->Get_EconomiesAdmissibleTotal()->ValueAsDouble(-1), admissible);
    EXPECT_FALSE(lc->Project()->BelowMinimum());
}

TEST_F(SampleProjectTest, UnwritableTargetRaisesWithTheCauseAndGivesTheServicesBack)
{
    // The subfolder absent is never created, so the write has no place to go.
    const std::string target = dir + "absent/exemple.xjicc";
    try {
        WriteMORSampleProject(*lc, target);
        // Reached only if WriteMORSampleProject returns without throwing.
        FAIL() << "aucune erreur";
    } catch (const plat::Exception& e) {
        const std::string what = e.what();
        // The message must carry both the target path and the text of the cause.
        EXPECT_NE(what.find(target), std::string::npos) << what;
        EXPECT_NE(what.find("Impossible d'enregister le fichier."), std::string::npos) << what;
    }
    EXPECT_FALSE(plat::FileExists(target));
    // After the failure, plat::UI() is the test installation's UI again.
    EXPECT_EQ(&plat::UI(), &inst.UI);
}

}   // namespace
