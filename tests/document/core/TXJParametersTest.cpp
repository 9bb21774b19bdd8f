/*
 * Tests how TXJParameters reads its settings from two INI files: the installation's copy beside
 * the program and the user's copy in a configuration folder. The user's copy wins key by key, and
 * changes are written only to the user's copy. The Parameters fixture creates an empty program
 * file in a temporary folder. Each test writes the INI text it needs before calling Make, so the
 * object is built from that text. FakeForm records the placement that the parameters read and
 * write. SavePref decides whether MRU entries and form placements are stored or restored.
 * Marker-file names and the real installation's defaults are checked through free functions and a
 * separate suite.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "FrameTestInstall.h"
#include "Plat.Exceptions.h"
#include "Plat.Files.h"
#include "Plat.IniFile.h"
#include "ScopedEnv.h"
#include "TXJParameters.h"
#include "TempDir.h"
#include "XJ.EE.HelpLinks.h"

namespace {

// A window as the parameters see it.
class FakeForm : public IXJFormPlacement {
public:
    // The placement starts at 10, 20, 300 high and 400 wide, so a test can tell a restored value
    // from an untouched one. The sizeable flag decides whether height and width are saved and
    // loaded.
    FakeForm(std::string name, bool sizeable) : FName(std::move(name)), FSizeable(sizeable) {}
    std::string Name() const override { return FName; }
    int Left() const override { return left; }
    int Top() const override { return top; }
    int Height() const override { return height; }
    int Width() const override { return width; }
    void SetLeft(int v) override { left = v; }
    void SetTop(int v) override { top = v; }
    void SetHeight(int v) override { height = v; }
    void SetWidth(int v) override { width = v; }
    bool IsSizeable() const override { return FSizeable; }
    // Only records the call; the round-trip test expects it after a stored sizeable form is
    // loaded.
    void SetDesignedPlacement() override { designed = true; }
    int left = 10, top = 20, height = 300, width = 400;
    bool designed = false;

private:
    std::string FName;
    bool FSizeable;
};

// A program "installed" in a folder of its own, with the user's configuration folder beside it.
class Parameters : public ::testing::Test {
protected:
    // Only the program file is created and the configuration folder is left absent, so tests can
    // check that nothing is created when nothing needs writing.
    void SetUp() override
    {
        plat::ForceDirectories(dir / "prog");
        plat::AtomicWriteFile(program, "");
    }
    // Each call builds a new object from the files as they stand, so a loop that rewrites an INI
    // must call Make again to see the change.
    std::unique_ptr<TXJParameters> Make() { return std::make_unique<TXJParameters>(program, config); }
    void WriteInstall(const std::string& text) { plat::AtomicWriteFile(dir / "prog/mor.INI", text); }
    void WriteUser(const std::string& text)
    {
        // SetUp leaves the configuration folder absent, so it is created here first.
        plat::ForceDirectories(config);
        plat::AtomicWriteFile(config + "/mor.INI", text);
    }

    TempDir dir;
    std::string program = dir / "prog/mor";
    std::string config = dir / "config";
};

TEST_F(Parameters, WithoutAnyFileTheDefaultsHold)
{
    auto p = Make();
    EXPECT_EQ(p->UserIniFileName(), config + "/mor.INI");
    EXPECT_EQ(p->InstallIniFileName(), dir / "prog/mor.INI");
    EXPECT_EQ(p->AutoSaveDelay(), 5);
    EXPECT_FALSE(p->AutoFill());
    EXPECT_FALSE(p->HideWizards());
    EXPECT_EQ(p->InternetAddress(), "");
    EXPECT_EQ(p->DOEPath(), dir / "prog/DOE2/");
    EXPECT_EQ(p->DOE22Path(), dir / "prog/DOE22/");
    EXPECT_EQ(p->EPLUSPath(), dir / "prog/EPLUS/");
    EXPECT_EQ(p->CalculatorApplication(), DefaultCalculatorApplication);
    EXPECT_FALSE(p->AutoDeleteMeasuresBeforeCalculate());
    EXPECT_FALSE(p->HelpExists());
    EXPECT_EQ(p->ValidatorInfo().Name, "");
    p.reset();
    EXPECT_FALSE(plat::FileExists(config + "/mor.INI"));   // nothing written, nothing created
}

TEST_F(Parameters, TheUsersFileWinsKeyByKeyOverTheInstallations)
{
    // AutoSaveDelay=abc in the user file is not an integer, so the lookup falls back to the
    // installation's 9 rather than to the default 5. Keys that are only in the installation file,
    // such as Calc and ModuleEnvoi, are taken from it.
    WriteInstall("[Options]\nAutoFill=1\nAutoSaveDelay=9\nShowWizards=1\nDOEPath=Moteur\n"
                 "[HelpInfo]\nInternetLink1=https://installation.example/\nModuleEnvoi=https://envoi.example/\n"
                 "[Tools]\nCalc=/usr/bin/installe\n");
    WriteUser("[Options]\nAutoFill=0\nAutoSaveDelay=abc\nDOE22Path=/opt/doe22\nEPLUSPath=..\\EPLUS\n"
              "AutoDeleteMeasuresBeforeCalculate=1\n[HelpInfo]\nInternetLink1=https://utilisateur.example/\n");
    auto p = Make();
    EXPECT_FALSE(p->AutoFill());   // the user's 0
    EXPECT_EQ(p->AutoSaveDelay(), 9);   // the user's text is no integer: the installation's
    EXPECT_TRUE(p->HideWizards());   // "ShowWizards"=1 hides them
    EXPECT_EQ(p->InternetAddress(), "https://utilisateur.example/");
    EXPECT_EQ(p->LinkModuleEnvoi(), "https://envoi.example/");
    // Relative engine folders resolve against the program folder: Moteur becomes prog/Moteur/, and
    // ..\\EPLUS, with a backslash, climbs one level to dir/EPLUS/. An absolute path only gains the
    // trailing slash.
    EXPECT_EQ(p->DOEPath(), dir / "prog/Moteur/");
    EXPECT_EQ(p->DOE22Path(), "/opt/doe22/");
    EXPECT_EQ(p->EPLUSPath(), dir / "EPLUS/");
    EXPECT_EQ(p->CalculatorApplication(), "/usr/bin/installe");
    EXPECT_TRUE(p->AutoDeleteMeasuresBeforeCalculate());
}

// Backslash separators are accepted, . and .. are resolved, and a trailing slash is added in every
// case. An empty setting gives the program folder itself.
TEST_F(Parameters, EngineFoldersBecomeAbsoluteFromTheProgramFolder)
{
    const struct {
        const char* setting;
        std::string expected;
    } cases[] = {
        {"Moteur", dir / "prog/Moteur/"}, {".\\DOE2\\", dir / "prog/DOE2/"},
        {"..\\DOE2", dir / "DOE2/"},      {"/opt/doe2", "/opt/doe2/"},
        {"/opt/doe2/", "/opt/doe2/"},     {"", dir / "prog/"},   // not the root of the disk
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.setting);
        // WriteUser replaces the whole user file on each pass, so only the current case's DOEPath
        // is present.
        WriteUser(std::string("[Options]\nDOEPath=") + c.setting + "\n");
        EXPECT_EQ(Make()->DOEPath(), c.expected);
    }
}

TEST_F(Parameters, OptionsRoundTripThroughTheUsersFileOnly)
{
    // SavePref is set only in the installation copy, yet it still enables storage; this file's
    // bytes are compared at the end to show it was not rewritten.
    const std::string install = "[Options]\nSavePref=1\n";
    WriteInstall(install);
    FakeForm sizeable("frmMain", true);
    FakeForm fixed("dlgAbout", false);
    {
        auto p = Make();
        EXPECT_TRUE(p->AddToMRU("/projets/Ecole.wqa"));
        sizeable.left = 11, sizeable.top = 22, sizeable.height = 333, sizeable.width = 444;
        fixed.left = 5, fixed.top = 6, fixed.height = 70, fixed.width = 80;
        EXPECT_TRUE(p->SaveFormInfo(sizeable));
        EXPECT_TRUE(p->SaveFormInfo(fixed));
        p->SetInternetAddress("https://nouveau.example/");
    }
    EXPECT_EQ(plat::ReadFileBytes(dir / "prog/mor.INI"), install);   // the installation's copy is never written

    plat::TMemIniFile user(config + "/mor.INI");
    EXPECT_EQ(user.ReadString("MRU", "1", ""), "/projets/Ecole.wqa");
    EXPECT_EQ(user.ReadString("HelpInfo", "InternetLink1", ""), "https://nouveau.example/");
    EXPECT_FALSE(user.ValueExists("Form - dlgAbout", "Height"));   // a fixed border keeps its size

    auto p = Make();
    EXPECT_EQ(p->GetLastOpen(), "/projets/Ecole.wqa");
    EXPECT_EQ(p->InternetAddress(), "https://nouveau.example/");
    FakeForm main2("frmMain", true);
    FakeForm about2("dlgAbout", false);
    // The sizeable form gets all four values back. The fixed one gets only Left and Top and keeps
    // its own height of 300 and width of 400.
    EXPECT_TRUE(p->LoadFormInfo(main2));
    EXPECT_TRUE(p->LoadFormInfo(about2));
    EXPECT_TRUE(main2.designed);
    EXPECT_EQ(main2.left, 11);
    EXPECT_EQ(main2.top, 22);
    EXPECT_EQ(main2.height, 333);
    EXPECT_EQ(main2.width, 444);
    EXPECT_EQ(about2.left, 5);
    EXPECT_EQ(about2.top, 6);
    EXPECT_EQ(about2.height, 300);   // untouched
    EXPECT_EQ(about2.width, 400);

    // A form never stored keeps its own place.
    FakeForm other("frmAutre", true);
    // LoadFormInfo still returns true when the user file has no section for the form.
    EXPECT_TRUE(p->LoadFormInfo(other));
    EXPECT_EQ(other.left, 10);
    EXPECT_EQ(other.width, 400);
}

// SavePref is absent from both files, so the MRU entry and form section already in the user file
// are ignored on load and saves return false. After destruction the file is left exactly as it was
// written.
TEST_F(Parameters, WithoutSavePrefNothingIsStoredOrRestored)
{
    WriteUser("[MRU]\n1=/projets/Ecole.WQA\n[Form - frmMain]\nLeft=99\n");
    auto p = Make();
    FakeForm form("frmMain", true);
    EXPECT_FALSE(p->AddToMRU("/projets/Autre.wqa"));
    EXPECT_FALSE(p->SaveFormInfo(form));
    EXPECT_FALSE(p->LoadFormInfo(form));
    EXPECT_FALSE(form.designed);
    EXPECT_EQ(form.left, 10);
    EXPECT_EQ(p->GetLastOpen(), "");
    p.reset();
    EXPECT_EQ(plat::ReadFileBytes(config + "/mor.INI"), "[MRU]\n1=/projets/Ecole.WQA\n[Form - frmMain]\nLeft=99\n");
}

// The first MRU entry is offered only when its extension is WQA, in either case. Any other
// extension, or none, gives an empty string.
TEST_F(Parameters, OnlyProjectsOfThePreparationToolsAreOfferedAgain)
{
    const struct {
        const char* file;
        const char* expected;
    } cases[] = {
        {"/p/Ecole.WQA", "/p/Ecole.WQA"},
        {"/p/Ecole.wqa", "/p/Ecole.wqa"},
        {"/p/Ecole.WQV", ""},
        {"/p/Ecole.xjicc", ""},
        {"/p/Ecole", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        WriteUser(std::string("[Options]\nSavePref=1\n[MRU]\n1=") + c.file + "\n");
        EXPECT_EQ(Make()->GetLastOpen(), c.expected);
    }
}

// Passing a file as the configuration folder makes folder creation fail. AddToMRU still succeeds
// in memory and an explicit Flush throws EFileError, but destruction does not throw.
TEST_F(Parameters, AConfigurationThatCannotBeWrittenDoesNotStopTheWork)
{
    plat::AtomicWriteFile(dir / "fichier", "");   // a file where the folder should be: nothing can be created
    WriteInstall("[Options]\nSavePref=1\n");
    auto p = std::make_unique<TXJParameters>(program, dir / "fichier");
    EXPECT_TRUE(p->AddToMRU("/p/Ecole.wqa"));
    EXPECT_EQ(p->GetLastOpen(), "/p/Ecole.wqa");   // kept in memory
    EXPECT_THROW(p->Flush(), plat::EFileError);
    EXPECT_NO_THROW(p.reset());
}

// Two of the help files are created and the third is not, so MethExists stays false. The
// validator's name, title and firm come from the [Validator] section of Validator.INI, non-ASCII
// text included.
TEST_F(Parameters, HelpFilesAndTheValidatorComeFromTheProgramFolder)
{
    plat::AtomicWriteFile(dir / "prog/XJ-KAL.CHM", "");
    plat::AtomicWriteFile(dir / "prog/GParticipant.pdf", "");
    plat::AtomicWriteFile(dir / "prog/Validator.INI", "[Validator]\nName=Anne Leclerc\nTitle=ing.\nFirm=Étude A\n");
    auto p = Make();
    EXPECT_TRUE(p->HelpExists());
    EXPECT_FALSE(p->MethExists());
    EXPECT_TRUE(p->PartExists());
    EXPECT_EQ(p->ValidatorInfo().Name, "Anne Leclerc");
    EXPECT_EQ(p->ValidatorInfo().Title, "ing.");
    EXPECT_EQ(p->ValidatorInfo().Firm, "Étude A");
}

// With no arguments, the program path comes from the install set up by TFrameTestInstall, and the
// user folder comes from XDG_CONFIG_HOME, which ScopedEnv sets for this scope.
TEST_F(Parameters, TheDefaultConstructorUsesTheXdgConfigurationFolder)
{
    TFrameTestInstall install;   // the program "mor" in a folder of its own
    ScopedEnv xdg("XDG_CONFIG_HOME", config);
    WriteUser("[Options]\nAutoFill=1\n");
    TXJParameters p;
    EXPECT_EQ(p.InstallIniFileName(), install.Folder() + "mor.INI");
    EXPECT_EQ(p.UserIniFileName(), config + "/mor.INI");
    EXPECT_TRUE(p.AutoFill());
}

// A marker name is accepted only in its exact lowercase form, with the digit count of the valid
// case, the .flg extension and no path part. A rejected name gives an empty string.
TEST_F(Parameters, MarkerFileNamesMustHaveTheirFormAndComeFromTheInstallation)
{
    const struct {
        const char* admin;
        const char* other;
        bool adminOk;
        bool otherOk;
    } cases[] = {
        {"adminxjmor001.flg", "prevalxj1.flg", true, true},
        {"adminxjmor01.flg", "prevalxj12.flg", false, false},   // wrong lengths
        {"AdminXJmor001.flg", "prevalxj1.FLG", false, false},   // upper case
        {"../xjmor00001.flg", "prev/lxj1.flg", false, false},   // paths
        {"adminxjmor001flg.", "prevalxj1-flg", false, false},
        {"mor.INI", "", false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.admin);
        WriteInstall(std::string("[MarkerFiles]\nAdministration=") + c.admin + "\nPreValidation=" + c.other + "\n");
        EXPECT_EQ(MarkerFileName(program, mfAdministration), c.adminOk ? c.admin : "");
        EXPECT_EQ(MarkerFileName(program, mfPreValidation), c.otherOk ? c.other : "");
    }

    WriteInstall(
        "[MarkerFiles]\nAdministration=adminxjmor001.flg\nValidation=validxj01.flg\nDerogation=derogxj01.flg\n");
    WriteUser("[MarkerFiles]\nPreValidation=prevalxj1.flg\n");   // the user's copy is not read for these
    plat::AtomicWriteFile(dir / "prog/adminxjmor001.flg", "");
    plat::AtomicWriteFile(dir / "prog/prevalxj1.flg", "");
    plat::AtomicWriteFile(dir / "prog/derogxj01.flg", "");
    // A marker counts only when the installation file names it and the file exists: PreValidation
    // is named only in the user copy.
    const TXJMarkerFilePresence m = TestMarkerFiles(program);
    EXPECT_TRUE(m.AdminModeAllowed);
    EXPECT_FALSE(m.PreValidationAllowed);
    EXPECT_FALSE(m.ValidationModeAllowed);   // named but absent
    EXPECT_TRUE(m.DerogationAllowed);
}

// Runs against the real installed INI under MOR_INSTALL_DIR with an empty temporary configuration,
// so every value comes from the installation's defaults.
TEST(InstalledParameters, TheInstallationsDefaultsAreComplete)
{
    TempDir config;
    TXJParameters p(std::string(MOR_INSTALL_DIR) + "/mor", config.Path());
    EXPECT_EQ(p.AutoSaveDelay(), 5);
    EXPECT_EQ(p.DOEPath(), std::string(MOR_INSTALL_DIR) + "/DOE2/");
    // Each link and service address must be a web address, and every marker name must pass
    // MarkerFileName's checks.
    for (const std::string& url : {p.InternetAddress(), p.LinkModuleEnvoi(), p.IIEAddress(), p.PEBCddress()}) {
        SCOPED_TRACE(url);
        EXPECT_TRUE(IsWebAddress(url));
    }
    for (TXJMarkerFile m : {mfAdministration, mfPreValidation, mfValidation, mfDerogation})
        EXPECT_NE(MarkerFileName(std::string(MOR_INSTALL_DIR) + "/mor", m), "") << int(m);
}

}   // namespace
