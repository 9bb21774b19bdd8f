/*
 * These tests cover the KAL application object: starting it over a test installation, and
 * reporting every broken installation with one installation message. The fixture base creates the
 * installation under the "kalcfg" prefix. Start initialises the application with the vocation
 * container class and builds the lists, hints, template and engine libraries, while the engine
 * model is built when it is first asked for. Other tests construct a bare TXJKALApplication to
 * check command-line parsing, nesting counters, the list registry, the value providers, the
 * failure handler, events, update flags and help keys. Free functions for recovery file names and
 * simulation time text are tested alone.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "FrameTestInstall.h"
#include "KALApplicationTestSupport.h"
#include "Plat.Files.h"
#include "Plat.FormatSettings.h"
#include "Plat.UIServices.h"
#include "ScopedEnv.h"
#include "TXJBuildingLinks.h"
#include "TXJCustomBuilding.h"
#include "TXJCustomBuildingSpace.h"
#include "TXJCustomCalculation.h"
#include "TXJInputFile.h"
#include "TXJKALApplication.h"
#include "TXJParameters.h"
#include "TXJProject.h"
#include "TXJSimulationGlobals.h"
#include "TXMLVocationContainer.h"
#include "TempDir.h"
#include "XJ.EE.CaptionsRes.h"
#include "XJ.EE.Sim.Factory.h"
#include "XJ.EE.Sim.Links.h"
#include "XJ.EE.XML.Building.h"
#include "XJ.EE.kallib.h"
#include "XJ.typesunit.h"

namespace {

// Both macros must be string literals, since they are joined to "/" by literal concatenation at
// compile time.
const std::string Install = MOR_INSTALL_DIR "/";
const std::string Fixtures = MOR_TEST_FIXTURES "/";

std::string ReadAll(const std::string& FileName) { return plat::ReadFileBytes(FileName); }

class KALApplicationTest : public TKALApplicationTestBase {
protected:
    KALApplicationTest() : TKALApplicationTestBase("kalcfg") {}

    bool Start() { return StartKALApplication(plat::XmlClass<TXMLVocationContainer>()); }
    // The instructions of the dialogs shown so far.
    std::vector<std::string> Messages() const
    {
        std::vector<std::string> m;
        // Only the instruction of each dialog is kept, in the order the dialogs were shown.
        for (const auto& d : Inst.UI.Dialogs) m.push_back(d.Instruction);
        return m;
    }
};

TEST_F(KALApplicationTest, GoodInstallationInitialisesListsHintsAndModel)
{
    ASSERT_TRUE(Start()) << (Messages().empty() ? "" : Messages()[0]);
    EXPECT_TRUE(Messages().empty());
    TXJKALApplication& k = KALApplication();

    // List names are matched regardless of letter case.
    TXJItemList* orientation = k.GetList("bldgorientation");   // letter case ignored
    ASSERT_NE(orientation, nullptr);
    EXPECT_EQ(orientation->Count(), 8);
    EXPECT_EQ(orientation->DefaultItem().Description, "Nord");
    EXPECT_EQ(orientation->GetItemByID(3705).DescriptionEn, "South");
    EXPECT_EQ(orientation->GetItemByID(3705).ReplacedByID, -1);
    ASSERT_NE(k.GetList("WeatherRegions"), nullptr);

    ASSERT_NE(k.Hints(), nullptr);
    IXMLHintPtr hint;
    // The extra argument supplies ChillerName, which appears in the title as "Refroidisseur R-1".
    ASSERT_TRUE(k.Hints()->GetByID(1001, hint, {"ChillerName=R-1"}));
    EXPECT_EQ(hint->Get_Title(), "Refroidisseur R-1");

    ASSERT_NE(k.TemplateRoot(), nullptr);
    EXPECT_EQ(k.TemplateRoot()->Get_VocationItem()->Get_Item(0)->Get_Index(), 888);
    EXPECT_EQ(k.Flavour(), flKAL);

    // The model: libraries from the template's engine section at the start; the model itself, with the
    // project's views and two linked spaces, when first asked for.
    EXPECT_TRUE(k.EngineInitialized());
    // No DOE-2 programs are written in this test, so the engine is initialised but reported as
    // absent.
    EXPECT_FALSE(k.EnginePresent());
    ASSERT_TRUE(SimulationGlobals().VariableLibrary);
    EXPECT_FALSE(SimulationGlobals().ProjectView);
    // This first Engine call builds the model, which is why ProjectView is unset before it and set
    // after it. The efficiency of 0.8 comes from the template's library.
    EXPECT_DOUBLE_EQ(k.Engine()->GetAnnualEfficiency(2), 0.8);
    ASSERT_TRUE(SimulationGlobals().ProjectView);
    ASSERT_NE(k.EngineSpaceRef(), nullptr);
    ASSERT_NE(k.EngineSpaceProp(), nullptr);
    // The two spaces point at each other.
    EXPECT_EQ(k.EngineSpaceRef()->OtherBuildingSpace(), k.EngineSpaceProp());
    EXPECT_EQ(k.EngineSpaceProp()->OtherBuildingSpace(), k.EngineSpaceRef());
    EXPECT_EQ(k.Engine()->GetPathCAL(ctDOE2), k.Parameters().DOEPath());
    EXPECT_EQ(k.XMLValidation(), nullptr);   // none shipped
}

// The start-up check finds the DOE-2.1E programs installed in lower case, as the installation puts them.
TEST_F(KALApplicationTest, StartUpFindsTheEngineProgramsWhateverTheirLetterCase)
{
    Inst.WriteFile("DOE2/doebdl.exe", "#!/bin/sh\n");
    Inst.WriteFile("DOE2/doesim.exe", "#!/bin/sh\n");
    ASSERT_TRUE(Start());
    // The DOE path is the install folder's DOE2 subfolder, with a trailing slash.
    EXPECT_EQ(KALApplication().Parameters().DOEPath(), Inst.Folder() + "DOE2/");
    EXPECT_TRUE(KALApplication().EnginePresent());
}

TEST_F(KALApplicationTest, LibraryFileBesideTheProgramWinsAndSecondInitDoesNothing)
{
    // The row is read as 0, 1, 0.5, 0.5, 0.5, so index 2 gives 0.5 and overrides the template's
    // 0.8.
    Inst.WriteFile("varlib.txt", "[== V.PROJECT ==]\nEFF_COMB=0|1|0.5|0.5|0.5\n");
    ASSERT_TRUE(Start());
    TXJKALApplication& k = KALApplication();
    EXPECT_DOUBLE_EQ(k.Engine()->GetAnnualEfficiency(2), 0.5);
    TXJCustomBuildingSpace* space = k.EngineSpaceRef();
    // A second InitMoteur succeeds and keeps the same reference space object.
    EXPECT_TRUE(k.InitMoteur(nullptr));
    EXPECT_EQ(k.EngineSpaceRef(), space);
}

// Each broken installation ends with the installation message, without a crash.
TEST_F(KALApplicationTest, BrokenInstallationsGiveTheInstallationMessage)
{
    const std::string vocation = ReadAll(Install + "Vocation.xml");
    const std::string dupList = "<Lists>\n      <ItemList Name=\"WEATHERREGIONS\" DefaultID=\"1\"/>";
    std::string duplicated = vocation;
    // The seven characters of "<Lists>" are replaced by the tag followed by a WEATHERREGIONS list.
    // The template then carries that list twice, since list names ignore case.
    duplicated.replace(duplicated.find("<Lists>"), 7, dupList);
    struct Case {
        const char* Name;
        std::function<void(TFrameTestInstall&)> Break;
    };
    const Case cases[] = {
        {"template missing", [](TFrameTestInstall& i) { plat::DeleteFile(i.Folder() + "Vocation.xml"); }},
        {"hints missing", [](TFrameTestInstall& i) { plat::DeleteFile(i.Folder() + "Hints.xml"); }},
        {"template malformed",
         [](TFrameTestInstall& i) { i.WriteFile("Vocation.xml", "<?xml version=\"1.0\"?><Root><Lists>"); }},
        {"template not a template",
         [](TFrameTestInstall& i) { i.WriteFile("Vocation.xml", "<?xml version=\"1.0\"?><Autre/>"); }},
        {"hints malformed",
         [](TFrameTestInstall& i) { i.WriteFile("Hints.xml", "<?xml version=\"1.0\"?><Root><Hints>"); }},
        {"duplicated list", [&](TFrameTestInstall& i) { i.WriteFile("Vocation.xml", duplicated); }},
        {"validation unreadable",
         [](TFrameTestInstall& i) { i.WriteFile("validation.xml", "<?xml version=\"1.0\"?><Root"); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        // Each case starts from a fresh installation. FreeKALApplication and InitSimulationGlobals
        // at the end of the loop undo what Start built.
        SetUp();
        c.Break(Inst);
        Inst.UI.Reset();
        Inst.UI.DefaultDialogResult = plat::TDialogResult{plat::mrOk};
        EXPECT_FALSE(Start());
        EXPECT_EQ(Messages(), std::vector<std::string>{InstallationIncompleteMessage});
        // When no dialog was shown, mtInformation is compared against mtError, so the check fails
        // instead of indexing an empty list.
        EXPECT_EQ(Inst.UI.Dialogs.empty() ? plat::mtInformation : Inst.UI.Dialogs[0].DlgType, plat::mtError);
        FreeKALApplication();
        InitSimulationGlobals();
    }
}

TEST_F(KALApplicationTest, MissingHintsLoadsNoTemplateButStillTheValidationTemplates)
{
    plat::DeleteFile(Inst.Folder() + "Hints.xml");
    Inst.WriteFile("validation.xml", ReadAll(Fixtures + "services/validation.test.xml"));
    CreateKALApplication();
    TXJKALApplication& k = KALApplication();
    // Without hints, Initialize fails and leaves no template, lists or engine, but the validation
    // templates are still loaded.
    EXPECT_FALSE(k.Initialize(plat::XmlClass<TXMLVocationContainer>(), flKAL, ""));
    EXPECT_EQ(k.TemplateDoc(), nullptr);
    EXPECT_EQ(k.ListCount(), 0);
    EXPECT_FALSE(k.EngineInitialized());
    EXPECT_NE(k.XMLValidation(), nullptr);
}

TEST_F(KALApplicationTest, CommandLine)
{
    const std::string existing = Inst.Folder() + "Vocation.xml";   // an absolute path, beginning with "/"
    struct Case {
        std::vector<std::string> Args;
        std::string AutoLoaded;
        bool CalculateAndQuit;
    };
    // An absolute path beginning with "/" is taken as the project, while "/VersionEducationnelle"
    // loads nothing and "/CAQX" does not turn on calculate-and-quit.
    const Case cases[] = {
        {{}, "", false},
        {{"projet.xjicc"}, "projet.xjicc", false},
        {{"/VersionEducationnelle"}, "", false},
        {{existing, "/caq"}, existing, true},
        {{"projet.xjicc", "/CAQX"}, "projet.xjicc", false},
    };
    for (const Case& c : cases) {
        Inst.SetArgs(c.Args);
        // Each application is constructed after SetArgs, so its constructor sees that case's
        // arguments.
        TXJKALApplication k;
        EXPECT_EQ(k.ProjectAutoLoaded(), c.AutoLoaded);
        EXPECT_EQ(k.CalculateAndQuit(), c.CalculateAndQuit);
    }
}

TEST_F(KALApplicationTest, CountersRaiseAtZeroAndKeepZero)
{
    TXJKALApplication k;
    struct Case {
        const char* Message;
        std::function<void(bool)> Set;
        std::function<int()> Count;
    };
    const Case cases[] = {
        {"ERREUR : ProjectLoading à Zero !!!", [&](bool v) { k.SetIsProjectLoading(v); },
         [&] { return k.ProjectLoadingCount(); }},
        {"ERREUR : UpdatingData à Zero !!!", [&](bool v) { k.SetIsUpdatingData(v); },
         [&] { return k.UpdatingDataCount(); }},
        {"ERREUR : ComponentUpdatingData à Zero !!!", [&](bool v) { k.SetIsComponentUpdatingData(v); },
         [&] { return k.ComponentUpdatingDataCount(); }},
        {"ERREUR : UpdatingTerminalHVAC à Zero !!!", [&](bool v) { k.SetIsUpdatingTerminalHVAC(v); },
         [&] { return k.UpdatingTerminalHVACCount(); }},
        {"ERREUR : UpdatingTerminalHVACBP à Zero !!!", [&](bool v) { k.SetIsUpdatingTerminalHVACBP(v); },
         [&] { return k.UpdatingTerminalHVACBPCount(); }},
        {"ERREUR : DisplayingData à Zero !!!", [&](bool v) { k.SetDisplayingData(v); },
         [&] { return k.DisplayingDataCount(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Message);
        // Two raises and one lower leave the count at 1, and the next lower brings it to 0. A
        // further lower throws the case's message and the count stays at 0.
        c.Set(true);
        c.Set(true);
        c.Set(false);
        EXPECT_EQ(c.Count(), 1);
        c.Set(false);
        try {
            c.Set(false);
            ADD_FAILURE() << "no error";
        } catch (const plat::Exception& e) {
            EXPECT_EQ(e.Message(), c.Message);
        }
        EXPECT_EQ(c.Count(), 0);
    }
}

TEST_F(KALApplicationTest, ListsByNameAndDuplicates)
{
    TXJKALApplication k;
    k.AddList("Energie", std::make_unique<TXJItemList>("Energie"));
    try {
        // The duplicate name differs only in letter case. It throws, and the list is not added, so
        // the count stays at 1.
        k.AddList("ENERGIE", std::make_unique<TXJItemList>("ENERGIE"));
        ADD_FAILURE() << "duplicate accepted";
    } catch (const plat::Exception& e) {
        EXPECT_EQ(e.Message(), "Erreur, 2 listes avec le meme nom ENERGIE");
    }
    EXPECT_EQ(k.ListCount(), 1);
    EXPECT_NE(k.GetList("energie"), nullptr);
    EXPECT_TRUE(Messages().empty());
    // An unknown list returns null and shows one dialog whose text joins the name without spaces.
    EXPECT_EQ(k.GetList("Inconnue"), nullptr);
    EXPECT_EQ(Messages(), std::vector<std::string>{"Liste :Inconnueest inexistante"});
}

TEST_F(KALApplicationTest, ValueProvidersWithoutATemplateReportInsteadOfCrashing)
{
    TXJKALApplication k;   // never initialised: no template
    plat::Variant value;
    bool handled = true;
    // Without a template, each provider clears handled and shows one message instead of reading
    // values.
    k.GetVocationValue("RToit", "888", "1", value, handled);
    EXPECT_FALSE(handled);
    handled = true;
    k.GetZoneValue("AirNeuf", "888", "1", "888001", value, handled);
    EXPECT_FALSE(handled);
    EXPECT_EQ(Messages().size(), 2u);
}

TEST_F(KALApplicationTest, FailureHandlerGoesOnForKALExceptionsAndEndsOtherwise)
{
    ASSERT_TRUE(Start());
    TXJKALApplication& k = KALApplication();

    // A KAL exception is shown and the application goes on: the call returns true and no
    // termination is requested.
    EXPECT_TRUE(k.HandleException(nullptr, eKALException("Région invalide pour le Ostral")));
    EXPECT_FALSE(Inst.UI.TerminateRequested);
    EXPECT_EQ(Messages(), std::vector<std::string>{"Région invalide pour le Ostral"});

    const std::string kal = "Une erreur interne s'est produite lors de l'exécution du KAL. Celui-ci sera donc fermé.";
    struct Case {
        const char* Name;
        std::exception_ptr Error;
        std::function<std::string()> Hook;
        std::string Expected;
    };
    // Any other error ends the application with the internal-error text. A hook that returns a
    // path adds the saved file's name, a hook that throws adds nothing, and the same holds for an
    // error that is not a std::exception.
    const Case cases[] = {
        {"no hook", std::make_exception_ptr(std::runtime_error("x")), nullptr, kal},
        {"platform error, copy saved", std::make_exception_ptr(plat::EListError("x")),
         [] { return std::string("/tmp/Recup.xjicc"); },
         kal + "\n\nVotre fichier a été enregistré sous le nom:/tmp/Recup.xjicc"},
        {"hook raises", std::make_exception_ptr(plat::EConvertError("x")),
         []() -> std::string { throw std::runtime_error("disque plein"); }, kal},
        {"not a std::exception", std::make_exception_ptr(42), nullptr, kal},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        Inst.UI.Reset();
        Inst.UI.DefaultDialogResult = plat::TDialogResult{plat::mrOk};
        k.OnSaveRecoveryCopy = c.Hook;
        EXPECT_FALSE(k.HandleException(nullptr, c.Error));
        EXPECT_TRUE(Inst.UI.TerminateRequested);
        EXPECT_EQ(Messages(), std::vector<std::string>{c.Expected});
    }
    // A dialog that cannot be shown still ends the application.
    Inst.UI.Reset();
    // After Reset no default dialog result is set, so the dialog cannot be shown, yet termination
    // is still requested.
    EXPECT_FALSE(k.HandleException(nullptr, std::runtime_error("x")));
    EXPECT_TRUE(Inst.UI.TerminateRequested);
}

TEST(RecoveryFileName, NeverTakesAnExistingFile)
{
    TempDir dir{"recup"};
    plat::AtomicWriteFile(dir / "Recup.WQA", "earlier");
    // An existing Recup.WQA makes numbering start at 1. The second call gives 2 although the test
    // wrote no Recup1.WQA, so the first call leaves that name taken.
    const std::string first = ReserveRecoveryFileName(dir.Path(), "Recup", ".WQA");
    EXPECT_EQ(first, dir / "Recup1.WQA");
    EXPECT_EQ(ReserveRecoveryFileName(dir.Path(), "Recup", ".WQA"), dir / "Recup2.WQA");
    EXPECT_EQ(ReadAll(dir / "Recup.WQA"), "earlier");
    // A folder that does not exist gives "".
    EXPECT_EQ(ReserveRecoveryFileName(dir / "absent", "Recup", ".WQA"), "");
}

TEST(SimulationTime, WholeHoursCountAsMinutes)
{
    // Hours fold into minutes. For example, 3600000 + 180000 + 12345 ms gives 63 minutes, 12
    // seconds and 345 milliseconds, and a negative time prints all zeros.
    const std::pair<std::int64_t, const char*> cases[] = {
        {0, "Temps de simulation: 0 minutes, 0 secondes et 0 millisecondes"},
        {3 * 60000 + 12345, "Temps de simulation: 3 minutes, 12 secondes et 345 millisecondes"},
        {2 * 3600000, "Temps de simulation: 120 minutes, 0 secondes et 0 millisecondes"},
        {3600000 + 3 * 60000 + 12345, "Temps de simulation: 63 minutes, 12 secondes et 345 millisecondes"},
        {-5, "Temps de simulation: 0 minutes, 0 secondes et 0 millisecondes"},
    };
    for (const auto& [ms, text] : cases) EXPECT_EQ(FormatSimulationTime(ms), text) << ms;
}

TEST_F(KALApplicationTest, EventsFileTypeAndUpdateFlags)
{
    TXJKALApplication k;
    std::vector<std::string> fired;
    k.OnDataChange = [&](void*) { fired.push_back("data"); };
    k.OnSimDataChange = [&](void*) { fired.push_back("sim"); };
    k.OnMeasureDataChange = [&](void*) { fired.push_back("measure"); };
    // The project-changed event fires the data handler and the sim-data event fires the sim
    // handler, in that order whatever the order of the set. The measure event fires nothing here,
    // while MeasureDataChange fires its handler directly.
    k.HandleEvents(nullptr, {aeSimDataChanged, aeProjectChanged, aeMeasureDataChanged});
    EXPECT_EQ(fired, (std::vector<std::string>{"data", "sim"}));
    k.MeasureDataChange(nullptr);
    EXPECT_EQ(fired.back(), "measure");

    EXPECT_EQ(k.FileType(), ftUndefined);
    EXPECT_EQ(k.SimEngine(), seManual);
    EXPECT_FALSE(k.Simulation());
    EXPECT_FALSE(k.NoSimulation());
    EXPECT_EQ(k.EngineProjectType(), ptUndefined);
    // Creating a project with no container installed throws.
    EXPECT_THROW(k.CreateProject(888, pkNewConstruction), eKALException);   // no container installed

    // The file is valid with no flags or with ufPropFoncier alone. Any one of ufError,
    // ufVocationChange, ufHVACSharing or ufCF_CR_Option makes it invalid.
    const std::pair<TXJUpdateFlags, bool> flags[] = {{{}, true},
                                                     {{ufPropFoncier}, true},
                                                     {{ufPropFoncier, ufError}, false},
                                                     {{ufVocationChange}, false},
                                                     {{ufHVACSharing}, false},
                                                     {{ufCF_CR_Option}, false}};
    for (const auto& [f, valid] : flags) {
        k.SetUpdateFlags(f);
        EXPECT_EQ(k.UpdateFileIsValid(), valid);
    }
}

class FakeControl : public IXJHelpControl {
public:
    // The same owner is returned as both Owner and Parent, and a page control always reports
    // "tsSites" as its active page.
    FakeControl(std::string cls, std::string name, const IXJHelpControl* owner, bool form = false, bool pages = false)
        : FClass(std::move(cls)), FName(std::move(name)), FOwner(owner), FForm(form), FPages(pages)
    {}
    std::string ClassName() const override { return FClass; }
    std::string Name() const override { return FName; }
    bool IsForm() const override { return FForm; }
    bool IsPageControl() const override { return FPages; }
    std::string ActivePageName() const override { return "tsSites"; }
    const IXJHelpControl* Owner() const override { return FOwner; }
    const IXJHelpControl* Parent() const override { return FOwner; }

private:
    std::string FClass, FName;
    const IXJHelpControl* FOwner;
    bool FForm, FPages;
};

TEST(HelpKey, ByKindOfControl)
{
    FakeControl form("TfrmMORMain", "frmMORMain", nullptr, true);
    FakeControl pages("TPageControl", "pcMain", &form, false, true);
    FakeControl edit("TEdit", "edTitre", &form);
    FakeControl alone("TEdit", "edSeul", nullptr);
    // A form gives its class name, and a page control gives its owner's class with the active
    // page. Any other control gives its owner's class with its own name, or its name alone when it
    // has no owner.
    EXPECT_EQ(TXJKALApplication::HelpKey(form), "TfrmMORMain");
    EXPECT_EQ(TXJKALApplication::HelpKey(pages), "TfrmMORMain.tsSites");
    EXPECT_EQ(TXJKALApplication::HelpKey(edit), "TfrmMORMain.edTitre");
    EXPECT_EQ(TXJKALApplication::HelpKey(alone), "edSeul");
}

}   // namespace
