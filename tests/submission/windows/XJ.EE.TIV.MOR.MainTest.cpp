// The real main window, offscreen, started on the installation's files: a whole request typed in, the support
// summary and the threshold indicator following, units switched, saved, closed with and without changes
// through the save question, reopened with every value; the command-line file and "/CAQ"; the rules of the
// commands; the finding that leads to its site; exceptions kept out of the event loop.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPrinter>
#include <QPushButton>
#include <QScreen>
#include <QStatusBar>
#include <QTableWidget>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextDocument>
#include <QTextFragment>
#include <QTimer>
#include <QToolButton>
#include <QTreeWidget>
#include <QtTest/QTest>

#include <filesystem>
#include <functional>
#include <iostream>
#include <map>
#include <memory>
#include <new>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include <sys/stat.h>
#include <unistd.h>

#include "Brel.ProgramInfo.h"
#include "FailingReads.h"
#include "FrameTestInstall.h"
#include "Plat.Files.h"
#include "Plat.Process.h"
#include "Plat.Text.h"
#include "QtTestApp.h"
#include "RefusalTexts.h"
#include "ScopedEnv.h"
#include "TXJBuildingLinks.h"
#include "TXJCustomBuilding.h"
#include "TXJCustomCalculation.h"
#include "TXJKALApplication.h"
#include "TXJParameters.h"
#include "TXJProject.h"
#include "TXMLElementCoquille.h"
#include "TXMLVocationContainer.h"
#include "WindowsTestSupport.h"
#include "XJ.EE.CaptionsRes.h"
#include "XJ.EE.Ctrl.BitBtn.h"
#include "XJ.EE.HTMLReportViewer.h"
#include "XJ.EE.HelpLinks.h"
#include "XJ.EE.MOR.App.h"
#include "XJ.EE.MOR.QtApplication.h"
#include "XJ.EE.Sim.Factory.h"
#include "XJ.EE.TIV.KAL.uTextDlg.h"
#include "XJ.EE.TIV.MOR.KALServices.h"
#include "XJ.EE.TIV.MOR.Main.h"
#include "XJ.EE.TIV.MOR.Project.h"
#include "XJ.EE.TIV.MOR.ProjectServices.h"
#include "XJ.EE.XML.Building.h"
#include "XJ.EE.XML.FileInfo.h"
#include "XJ.EE.XML.GUIRootContainer.h"
#include "XJ.EE.kallib.DocumentFile.h"
#include "XJ.EE.kallib.LockedFiles.h"
#include "XJ.EE.kallib.XmlFiles.h"
#include "XJ.typesunit.h"

namespace {

class MainWindowTest : public ::testing::Test {
protected:
    std::unique_ptr<TFrameTestInstall> inst;
    std::string dir;
    std::unique_ptr<ScopedEnv> config;
    std::unique_ptr<TMORKALServices> services;
    std::unique_ptr<TfrmMORMain> w;
    std::vector<std::string> Reported;   // exceptions that reached the control exception handler
    TXJControlExceptionHandler FPrevious;

    void SetUp() override
    {
        App();
        InitTypesUnit(plat::TFormatSettings::ForLocale("en_CA"));
        static const bool captions = (InitCaptionsRes(), true);
        (void)captions;
        InitializeCtrlBase();
        RegisterBuildingDocumentClasses();
        RegisterModelFactories();
        RegisterBuildingFactories();
        RegisterCalculationFactories();
        RegisterBuildingModelLinks();
        RegisterProjectLinks();
        dir = plat::CreateUniqueTempFolder("mainwin");
        // The user's own options stay out of the test.
        config = std::make_unique<ScopedEnv>("XDG_CONFIG_HOME", dir + "config");
        inst = std::make_unique<TFrameTestInstall>();
        // The program starts on its installation: every file of install/ beside it.
        for (const std::string& f : plat::FindFiles(MOR_INSTALL_DIR, "*"))
            inst->WriteFile(f, plat::ReadFileBytes(std::string(MOR_INSTALL_DIR) + "/" + f));
        ASSERT_TRUE(CreateApplicationObject<TXJAppMOR>());
        GetMORApplication()->SetApp(vaaTIV_Evoluation_MOR);
        GetMORApplication()->SetAppVersion(2);
        InstallGUIRootContainerFactory();
        SetQtPrinting(&ProgramPrinting());
        FPrevious = SetControlExceptionHandler([this](std::exception_ptr e) {
            try {
                std::rethrow_exception(e);
            } catch (const std::exception& x) {
                Reported.push_back(x.what());
            }
        });
    }
    void TearDown() override
    {
        w.reset();
        services.reset();
        FreeKALApplication();
        SetProjectContainerFactory(nullptr);
        SetQtPrinting(nullptr);
        SetControlExceptionHandler(FPrevious);
        EXPECT_EQ(Reported, std::vector<std::string>{});
        FinalizeLockedFiles();
        FreeApplicationObject();
        inst.reset();
        config.reset();
        FinalizeCtrlBase();
        plat::DeleteTree(dir);
    }

    // The program's start with these arguments: the project services on the installation, then the window.
    void Open(std::vector<std::string> args = {})
    {
        w.reset();
        services.reset();
        FreeKALApplication();
        inst->SetArgs(args);
        ASSERT_TRUE(StartKALApplication(plat::XmlClass<TXMLVocationContainer>()));
        services = std::make_unique<TMORKALServices>(KALApplication());
        w = std::make_unique<TfrmMORMain>(*services);
        w->show();
        w->FormActivate();
        Idle();
    }
    void Idle()
    {
        QApplication::processEvents();
        w->AppIdle();
    }
    void Do(const char* action)
    {
        QAction* a = w->Action(action);
        ASSERT_NE(a, nullptr) << action;
        ASSERT_TRUE(a->isEnabled()) << action;
        a->trigger();
        Idle();
    }
    QLineEdit& Edit(const char* name)
    {
        auto* e = qobject_cast<QLineEdit*>(w->Field(name));
        EXPECT_NE(e, nullptr) << name;
        return *e;
    }
    void Type(const char* name, const QString& text)
    {
        QLineEdit& e = Edit(name);
        e.setFocus();
        e.selectAll();
        if (text.isEmpty())
            PressKey(e, Qt::Key_Backspace, QString(QChar('\b')));
        else
            TypeText(e, text);
        LeaveField(e);
    }
    TXJMORProject& Project() { return *w->LifeCycle().Project(); }
    // A new project saved under this name in the test's folder by a first window, which is then closed.
    std::string ProjectOnDisk(const std::string& Name)
    {
        Open();
        Do("actNewProjBatExist");
        inst->UI.QueueFile(dir + Name);
        Do("SaveProjectACT");
        w.reset();
        return dir + Name;
    }
    std::string Dialog() const { return inst->UI.Dialogs.empty() ? "" : inst->UI.Dialogs.back().Instruction; }

    // Title, address, city, postal code, area and the electricity before and after the works.
    void FillSite(const QString& title, const QString& address, const QString& city, const QString& postal,
                  const QString& area, const QString& before, const QString& after)
    {
        Type("edMultiSiteTitle", title);
        Type("edMultiSiteLieuxAdresse1", address);
        Type("edMultiSiteLieuxVille", city);
        Type("meMultiSiteLieuxCodePostal", postal);
        Type("edMultiSiteTotalArea", area);
        Type("edMultiSiteExtSimBat1ElectricConsumption", before);
        Type("edMultiSiteExtSimBat2ElectricConsumption", after);
        Idle();
    }
};

TEST_F(MainWindowTest, AWholeRequestTypedInSavedClosedAndReopened)
{
    Open();
    EXPECT_EQ(w->Page(), w->PageByName("lcFond"));
    EXPECT_EQ(w->windowTitle(), "XJ-MOR");
    // Without a project the commands are there and disabled; the version panel still shows.
    for (const char* a : {"SaveProjectACT", "SaveAsProjectACT", "mnuFermer1", "ActRappSaisie", "ChangeUnitsACT",
                          "actUnitSI", "actUnitIP", "SubmitProjectACT"}) {
        EXPECT_TRUE(w->Action(a)->isVisible()) << a;
        EXPECT_FALSE(w->Action(a)->isEnabled()) << a;
    }
    EXPECT_FALSE(w->StatusPanel(3)->text().isEmpty());
    EXPECT_EQ(w->Indicator(), miOff);
    w->ShowBackstage(true);
    EXPECT_EQ(w->BackstageTabs()->tabText(w->BackstageTabs()->currentIndex()), "Nouveau projet");

    Do("actNewProjNouvBat");
    EXPECT_EQ(w->Page(), w->PageByName("lcTechnicalData"));
    EXPECT_EQ(w->ConsumptionHeading()->text(), "Bâtiment de référence");
    ASSERT_EQ(w->Navigator()->count(), 1);
    EXPECT_EQ(w->Navigator()->item(0)->text(), "Site 1");
    EXPECT_TRUE(w->LifeCycle().ProjectModified());
    EXPECT_EQ(w->StatusPanel(0)->text(), "Nouveau projet");
    EXPECT_EQ(w->StatusPanel(1)->text(), "Nouveau bâtiment");
    EXPECT_EQ(w->windowTitle(), "XJ-MOR :: Sans titre");
    EXPECT_FALSE(w->Action("actDelMultiSites")->isEnabled());
    EXPECT_TRUE(w->Action("SaveProjectACT")->isEnabled());
    // A new project shows metric; the areas below are typed in square feet.
    EXPECT_EQ(services->UnitMode(), umSi);
    EXPECT_EQ(qobject_cast<QLabel*>(w->Field("lcTechnicalDataLabeledItem1"))->text(), "m²");
    Do("actUnitIP");

    // The file number: completed to five digits when the field is left, and shown in the caption.
    Type("edMultiSiteNumeroDossier", "abc11234");
    EXPECT_EQ(Project().Projet()->Get_SiteMain()->Get_NoDossier()->ValueAsString(""), "ABC1-01234");
    EXPECT_EQ(w->windowTitle(), "XJ-MOR :: ABC1-01234");

    FillSite("Siège social", "1 rue Principale", "Laval", "h7n1a1", "1000", "100000", "80000");
    EXPECT_EQ(w->Navigator()->item(0)->text(), "Siège social");
    // Below 25,000 kWh of admissible savings: red, and the message under the summary.
    EXPECT_EQ(Project().Projet()->Get_EconomiesAdmissibleTotal()->ValueAsDouble(0), 20000);
    EXPECT_EQ(w->Indicator(), miRed);
    EXPECT_EQ(Edit("edMultiSiteExtSimBat1Total").text(), "100,000");

    Do("actAddMultiSites");
    ASSERT_EQ(w->Navigator()->count(), 2);
    EXPECT_EQ(w->SelectedSite(), 1);
    EXPECT_EQ(w->Navigator()->item(1)->text(), "Site 2");
    EXPECT_TRUE(w->Action("actDelMultiSites")->isEnabled());
    FillSite("Entrepôt", "25 boulevard Nord", "Québec", "G1K2B2", "2500", "20000", "10000");
    Type("edMultiSiteExtSimBat2NaturalGasConsumption", "500");
    Idle();
    EXPECT_EQ(Edit("edMultiSiteExtSimBat2Total").text(), "10,500");
    EXPECT_EQ(Project().Projet()->Get_EconomiesAdmissibleTotal()->ValueAsDouble(0), 29500);
    EXPECT_EQ(w->Indicator(), miGreen);

    Do("actShowSavings");
    QTableWidget* grid = w->SupportSummary();
    ASSERT_EQ(grid->rowCount(), 2);
    EXPECT_EQ(grid->item(0, 0)->text(), "Siège social");
    EXPECT_EQ(grid->item(0, 1)->text(), "20,000");
    EXPECT_EQ(grid->item(1, 0)->text(), "Entrepôt");
    EXPECT_EQ(grid->item(1, 2)->text(), "9,500");
    EXPECT_EQ(grid->item(1, 3)->text(), "9,500");
    EXPECT_EQ(w->SummaryFooter()->text(), "29,500");
    EXPECT_FALSE(w->BelowMinimumMessage()->isVisibleTo(w.get()));

    // Units: the area is shown in m² in metric mode and stays stored in square feet.
    Do("actShowInformations");
    w->SelectSite(0);
    EXPECT_EQ(services->UnitMode(), umIP);
    EXPECT_EQ(Edit("edMultiSiteTotalArea").text(), "1,000.0");
    EXPECT_EQ(w->Action("ChangeUnitsACT")->text(), "Utiliser unités SI");
    EXPECT_EQ(qobject_cast<QLabel*>(w->Field("lcTechnicalDataLabeledItem1"))->text(), "pi²");
    Do("ChangeUnitsACT");
    EXPECT_EQ(services->UnitMode(), umSi);
    EXPECT_EQ(Edit("edMultiSiteTotalArea").text(), "92.9");
    EXPECT_EQ(qobject_cast<QLabel*>(w->Field("lcTechnicalDataLabeledItem1"))->text(), "m²");
    EXPECT_TRUE(w->Action("actUnitSI")->isChecked());
    EXPECT_EQ(Project().Site(0)->Get_Superficie()->ValueAsDouble(0), 1000);

    // Save under a name.
    const std::string file = dir + "demande.xjicc";
    inst->UI.QueueFile(file);
    Do("SaveProjectACT");
    EXPECT_FALSE(w->LifeCycle().ProjectModified());
    EXPECT_EQ(w->StatusPanel(4)->text().toStdString(), file);
    EXPECT_FALSE(w->Action("SaveProjectACT")->isEnabled());

    // A change, then close answering No: the file keeps the saved value.
    Type("edMultiSiteLieuxVille", "Montréal");
    Idle();
    EXPECT_TRUE(w->LifeCycle().ProjectModified());
    EXPECT_EQ(w->StatusPanel(0)->text(), "Données modifiées");
    EXPECT_TRUE(w->Action("SaveProjectACT")->isEnabled());
    inst->UI.QueueButton(plat::mbNo);
    Do("mnuFermer1");
    EXPECT_EQ(Dialog(), "Voulez-vous enregistrer vos modifications?");
    EXPECT_FALSE(w->LifeCycle().ProjectOpen());
    EXPECT_EQ(w->Page(), w->PageByName("lcFond"));
    EXPECT_EQ(w->Indicator(), miOff);

    ASSERT_TRUE(w->LifeCycle().OpenProjectFileByName(file));
    Idle();
    EXPECT_EQ(Edit("edMultiSiteLieuxVille").text(), "Laval");
    // A change, then close answering Yes: saved.
    Type("edMultiSiteLieuxVille", "Gatineau");
    inst->UI.QueueButton(plat::mbYes);
    Do("mnuFermer1");
    EXPECT_FALSE(w->LifeCycle().ProjectOpen());
    // Closing without changes asks nothing.
    ASSERT_TRUE(w->LifeCycle().OpenProjectFileByName(file));
    Idle();
    const std::size_t asked = inst->UI.Dialogs.size();
    Do("mnuFermer1");
    EXPECT_EQ(inst->UI.Dialogs.size(), asked);

    // Reopened: every value is there.
    ASSERT_TRUE(w->LifeCycle().OpenProjectFileByName(file));
    Idle();
    EXPECT_FALSE(w->LifeCycle().ProjectModified());
    ASSERT_EQ(w->Navigator()->count(), 2);
    EXPECT_EQ(Edit("edMultiSiteTitle").text(), "Siège social");
    EXPECT_EQ(Edit("edMultiSiteLieuxAdresse1").text(), "1 rue Principale");
    EXPECT_EQ(Edit("edMultiSiteLieuxVille").text(), "Gatineau");
    EXPECT_EQ(Edit("meMultiSiteLieuxCodePostal").text(), "H7N 1A1");
    EXPECT_EQ(Edit("edMultiSiteTotalArea").text(), "92.9");   // metric is kept when a project is opened
    EXPECT_EQ(Edit("edMultiSiteExtSimBat1ElectricConsumption").text(), "100,000");
    EXPECT_EQ(Edit("edMultiSiteExtSimBat2ElectricConsumption").text(), "80,000");
    w->SelectSite(1);
    EXPECT_EQ(Edit("edMultiSiteTitle").text(), "Entrepôt");
    EXPECT_EQ(Edit("edMultiSiteLieuxVille").text(), "Québec");
    EXPECT_EQ(Edit("meMultiSiteLieuxCodePostal").text(), "G1K 2B2");
    EXPECT_EQ(Edit("edMultiSiteExtSimBat2NaturalGasConsumption").text(), "500");
    EXPECT_EQ(Edit("edMultiSiteExtSimBat2Total").text(), "10,500");
    EXPECT_EQ(w->Indicator(), miGreen);
    EXPECT_EQ(Project().Site(1)->Get_Superficie()->ValueAsDouble(0), 2500);
}

TEST_F(MainWindowTest, FileOfTheCommandLineIsOpenedAndCAQSavesWithoutAsking)
{
    const std::string file = ProjectOnDisk("ligne.xjicc");

    Open({file, "/CAQ"});
    ASSERT_TRUE(w->LifeCycle().ProjectOpen());
    EXPECT_EQ(w->LifeCycle().FileName(), file);
    EXPECT_EQ(w->ConsumptionHeading()->text(), "Bâtiment existant");
    Type("edMultiSiteTitle", "Sans question");
    const std::size_t asked = inst->UI.Dialogs.size();
    EXPECT_TRUE(w->close());
    EXPECT_EQ(inst->UI.Dialogs.size(), asked);
    w.reset();

    Open({file});
    EXPECT_EQ(Edit("edMultiSiteTitle").text(), "Sans question");
    w.reset();

    // A missing file says so and the window stays on the start page; another extension is refused.
    inst->UI.QueueButton(plat::mbOK);
    Open({dir + "absent.xjicc"});
    EXPECT_EQ(Dialog(), "Le fichier \"" + dir + "absent.xjicc\" n'existe pas !");
    EXPECT_EQ(w->Page(), w->PageByName("lcFond"));
    w.reset();
    plat::AtomicWriteFile(dir + "notes.txt", "x");
    inst->UI.QueueButton(plat::mbOK);
    Open({dir + "notes.txt"});
    EXPECT_EQ(Dialog(), "Invalide File Extension");
    EXPECT_FALSE(w->LifeCycle().ProjectOpen());
}

TEST_F(MainWindowTest, CancellingTheSaveQuestionKeepsTheWindowOpen)
{
    Open();
    Do("actNewProjBatExist");
    inst->UI.QueueButton(plat::mbCancel);
    EXPECT_FALSE(w->close());
    EXPECT_TRUE(w->LifeCycle().ProjectOpen());
    // Yes, then cancelling the save dialog: still open and modified.
    inst->UI.QueueButton(plat::mbYes);
    inst->UI.QueueFile(std::nullopt);
    EXPECT_FALSE(w->close());
    EXPECT_TRUE(w->LifeCycle().ProjectModified());
    inst->UI.QueueButton(plat::mbNo);
    EXPECT_TRUE(w->close());
}

TEST_F(MainWindowTest, DoubleClickOnAFindingGoesToItsSite)
{
    Open();
    Do("actNewProjBatExist");
    FillSite("Premier", "1 rue A", "Laval", "H7N1A1", "1000", "100000", "50000");
    Do("actAddMultiSites");
    // Site 2 lacks its city; the navigator is left on site 1 before validating.
    FillSite("Deuxième", "2 rue B", "", "H7N1A2", "1000", "100000", "50000");
    w->SelectSite(0);
    Do("SubmitProjectACT");
    EXPECT_EQ(w->Page(), w->PageByName("lcSubmitProject"));
    // The tree comes collapsed; with Ctrl held during the run, expanded.
    ASSERT_GT(w->ValidationTree()->topLevelItemCount(), 0);
    EXPECT_FALSE(w->ValidationTree()->topLevelItem(0)->isExpanded());
    inst->UI.CtrlDown = true;
    Do("SubmitProjectACT");
    inst->UI.CtrlDown = false;
    EXPECT_TRUE(w->ValidationTree()->topLevelItem(0)->isExpanded());
    EXPECT_EQ(w->ValidationStatus()->text(), "Projet non valide. 2 erreurs");
    QTreeWidgetItem* city = nullptr;
    for (QTreeWidgetItem* it : w->ValidationTree()->findItems("", Qt::MatchContains | Qt::MatchRecursive))
        if (it->text(0).contains("Ville")) city = it;
    ASSERT_NE(city, nullptr);
    w->tvValidationDblClick(city);
    // A finding followed: the project waits for a new validation.
    EXPECT_EQ(w->ValidationStatus()->text(), "Validation requise.");
    w->activateWindow();
    Idle();
    EXPECT_EQ(w->Page(), w->PageByName("lcTechnicalData"));
    EXPECT_EQ(w->SelectedSite(), 1);
    EXPECT_EQ(Edit("edMultiSiteTitle").text(), "Deuxième");
}

TEST_F(MainWindowTest, DeletingSitesFollowsTheQuestionAndSelectsTheNeighbour)
{
    Open();
    Do("actNewProjBatExist");
    Do("actAddMultiSites");
    Do("actAddMultiSites");
    w->SelectSite(2);
    inst->UI.QueueButton(plat::mbNo);
    Do("actDelMultiSites");
    EXPECT_EQ(Dialog(), "Supprimer le Site 3 (Site 3) ?");
    EXPECT_EQ(w->Navigator()->count(), 3);
    inst->UI.QueueButton(plat::mbYes);
    Do("actDelMultiSites");
    ASSERT_EQ(w->Navigator()->count(), 2);
    EXPECT_EQ(w->SelectedSite(), 1);
    EXPECT_EQ(Edit("edMultiSiteTitle").text(), "Site 2");

    // A new project shows metric again even when the previous one was shown in imperial units.
    Do("actUnitIP");
    inst->UI.QueueButton(plat::mbNo);
    Do("actNewProjNouvBat");
    EXPECT_EQ(services->UnitMode(), umSi);
    EXPECT_EQ(qobject_cast<QLabel*>(w->Field("lcTechnicalDataLabeledItem1"))->text(), "m²");
    EXPECT_EQ(w->Navigator()->count(), 1);
}

TEST_F(MainWindowTest, CalculatorStartsFromAnArgumentVectorOfTheSettingAndFailuresStayInTheWindow)
{
    inst->WriteFile("mor.INI", "[Tools]\nCalc=/opt/outils/calc; rm -rf ~\n");
    Open();
    std::vector<std::string> started;
    w->OnStartProgram = [&](const std::vector<std::string>& args) {
        started = args;
        return true;
    };
    Do("actShowCalculator");
    // The whole setting is the program's name: nothing of it reaches a shell.
    ASSERT_EQ(started.size(), 1u);
    EXPECT_EQ(started[0], "/opt/outils/calc; rm -rf ~");

    // A command that raises hands its exception to the installed handler; the window goes on.
    std::vector<std::string> reported;
    const auto previous = SetControlExceptionHandler([&](std::exception_ptr e) {
        try {
            std::rethrow_exception(e);
        } catch (const std::exception& x) {
            reported.push_back(x.what());
        }
    });
    w->OnStartProgram = [](const std::vector<std::string>&) -> bool { throw std::runtime_error("panne"); };
    Do("actShowCalculator");
    SetControlExceptionHandler(previous);
    ASSERT_EQ(reported, std::vector<std::string>{"panne"});
    Do("actNewProjBatExist");
    EXPECT_TRUE(w->LifeCycle().ProjectOpen());
}

TEST_F(MainWindowTest, AFatalErrorSavesTheRequestToARecoveryCopyBeforeTheProgramEnds)
{
    Open();
    TXJKALApplication& kal = KALApplication();
    kal.OnSaveRecoveryCopy = [this] { return w->LifeCycle().SaveRecoveryCopy(); };
    Do("actNewProjBatExist");
    const std::string file = dir + "travail.xjicc";
    inst->UI.QueueFile(file);
    Do("SaveProjectACT");
    const std::string saved = plat::ReadFileBytes(file);
    Type("edMultiSiteTitle", "Non enregistré");

    // A user error: its message, and the work goes on.
    inst->UI.QueueButton(plat::mbOK);
    EXPECT_TRUE(kal.HandleException(nullptr, std::make_exception_ptr(eKALException("Valeur refusée"))));
    EXPECT_EQ(Dialog(), "Valeur refusée");
    EXPECT_FALSE(inst->UI.TerminateRequested);

    // Anything else ends the program, after the request went to a new file beside it.
    inst->UI.QueueButton(plat::mbOK);
    EXPECT_FALSE(kal.HandleException(nullptr, std::make_exception_ptr(std::runtime_error("panne"))));
    EXPECT_TRUE(inst->UI.TerminateRequested);
    const std::string copy = dir + "Recup - travail.xjicc";
    EXPECT_NE(Dialog().find("Votre fichier a été enregistré sous le nom:"), std::string::npos) << Dialog();
    EXPECT_NE(Dialog().find(copy), std::string::npos) << Dialog();
    EXPECT_EQ(plat::ReadFileBytes(file), saved);
    TMORProjectServices other;
    TMORProjectLifeCycle reader(other);
    ASSERT_TRUE(reader.OpenProjectFile(copy));
    EXPECT_EQ(reader.Project()->Site(0)->Get_Nom()->ValueAsString(""), "Non enregistré");
    reader.CloseFile(false, true);
    kal.OnSaveRecoveryCopy = nullptr;
}

// exit() while the window lives (the window system ends the program so when its display goes away): the program
// ends with the code given, and nothing on disk changes, not even a modified project that "/CAQ" saves on a close.
TEST_F(MainWindowTest, AnExitWithAModifiedProjectOpenEndsWithItsCodeAndSavesNothing)
{
    const std::string file = ProjectOnDisk("ouvert.xjicc");
    Open({file, "/CAQ"});
    ASSERT_TRUE(w->LifeCycle().ProjectOpen());
    Type("edMultiSiteTitle", "Jamais enregistré");
    ASSERT_TRUE(w->LifeCycle().ProjectModified());

    // Every file of the test's folder, the project and the user's options among them.
    const auto onDisk = [this] {
        std::map<std::string, std::string> files;
        for (const auto& e : std::filesystem::recursive_directory_iterator(dir))
            if (e.is_regular_file()) files[e.path().string()] = plat::ReadFileBytes(e.path().string());
        return files;
    };
    const std::map<std::string, std::string> before = onDisk();
    ASSERT_TRUE(before.contains(file));
    EXPECT_EXIT(std::exit(1), ::testing::ExitedWithCode(1), "");
    EXPECT_EQ(onDisk(), before);
    EXPECT_TRUE(w->LifeCycle().ProjectModified());
}

TEST_F(MainWindowTest, SubmissionFileIsReadOnlyUntilSavedAsAProject)
{
    Open();
    Do("actNewProjBatExist");
    FillSite("Usine", "3 rue C", "Laval", "H7N1A1", "1000", "100000", "50000");
    // The submission file as the submission step writes it: the same document flagged "Valide".
    TMORProjectLifeCycle& lc = w->LifeCycle();
    lc.Root()->Get_FileInfo()->Set_Valide(true);
    const std::string submission = dir + "envoi.xjvcc";
    ASSERT_TRUE(lc.File().SaveToFile(submission, true, UseApplicationKey));
    inst->UI.QueueButton(plat::mbNo);
    Do("mnuFermer1");

    ASSERT_TRUE(lc.OpenProjectFileByName(submission));
    Idle();
    EXPECT_EQ(services->FileType(), ftValidated);
    EXPECT_FALSE(w->Action("SaveProjectACT")->isEnabled());
    EXPECT_FALSE(w->Action("SubmitProjectACT")->isEnabled());
    EXPECT_TRUE(w->Action("SaveAsProjectACT")->isEnabled());
    EXPECT_FALSE(w->Action("actAddMultiSites")->isEnabled());
    EXPECT_TRUE(Edit("edMultiSiteLieuxVille").isReadOnly());
    EXPECT_EQ(w->ValidationStatus()->text(), "Fichier soumission.");
    EXPECT_EQ(w->ValidationStatusImage(), 0);
    EXPECT_FALSE(w->Action("actPreparerFichierSoumission")->isEnabled());
    EXPECT_FALSE(w->InformationConfirmed()->isEnabled());
    Type("edMultiSiteLieuxVille", "Autre");
    EXPECT_EQ(Project().Site(0)->Get_Lieu()->Get_Ville()->ValueAsString(""), "Laval");

    // Saved as a project file: the flag goes, the pages open again.
    inst->UI.QueueFile(dir + "repris.xjicc");
    Do("SaveAsProjectACT");
    EXPECT_EQ(services->FileType(), ftProject);
    EXPECT_FALSE(lc.Root()->Get_FileInfo()->Get_Valide());
    EXPECT_FALSE(Edit("edMultiSiteLieuxVille").isReadOnly());
    EXPECT_TRUE(w->Action("SubmitProjectACT")->isEnabled());
    EXPECT_TRUE(w->InformationConfirmed()->isEnabled());
    EXPECT_EQ(w->ValidationStatus()->text(), "Validation requise.");
}

TEST_F(MainWindowTest, InTheAdministrationModeAModifiedSubmissionFileMayBeSaved)
{
    Open();
    Do("actNewProjBatExist");
    TMORProjectLifeCycle& lc = w->LifeCycle();
    lc.Root()->Get_FileInfo()->Set_Valide(true);
    const std::string submission = dir + "admin.xjvcc";
    ASSERT_TRUE(lc.File().SaveToFile(submission, true, UseApplicationKey));
    inst->UI.QueueButton(plat::mbNo);
    Do("mnuFermer1");
    ASSERT_TRUE(lc.OpenProjectFileByName(submission));
    lc.SetProjectModified(true);
    Idle();
    EXPECT_FALSE(w->Action("SaveProjectACT")->isEnabled());
    KALApplication().SetAdminMode(true);
    Idle();
    EXPECT_TRUE(w->Action("SaveProjectACT")->isEnabled());
    // Still a submission file: neither validated nor prepared again.
    EXPECT_FALSE(w->Action("SubmitProjectACT")->isEnabled());
    EXPECT_FALSE(w->Action("actPreparerFichierSoumission")->isEnabled());
    KALApplication().SetAdminMode(false);
    inst->UI.QueueButton(plat::mbNo);
    Do("mnuFermer1");
}

// Every caption of a tree, depth first, indented by two blanks a level.
std::vector<std::string> TreeCaptions(QTreeWidget& tree)
{
    std::vector<std::string> out;
    std::function<void(QTreeWidgetItem*, int)> walk = [&](QTreeWidgetItem* it, int level) {
        out.push_back(std::string(std::size_t(level) * 2, ' ') + it->text(0).toStdString());
        for (int i = 0; i < it->childCount(); ++i) walk(it->child(i), level + 1);
    };
    for (int i = 0; i < tree.topLevelItemCount(); ++i) walk(tree.topLevelItem(i), 0);
    return out;
}

TEST_F(MainWindowTest, ValidatedWrittenAsASubmissionFileThenReportedSavedAndPrinted)
{
    Open();
    Do("actNewProjBatExist");
    // An incomplete request: no file number, no city, a postal code without its blank, savings below the minimum.
    FillSite("Usine", "3 rue C", "", "", "1000", "100000", "90000");
    QAction* prepare = w->Action("actPreparerFichierSoumission");
    EXPECT_EQ(w->ValidationStatus()->text(), "Validation requise.");
    EXPECT_EQ(w->ValidationStatusImage(), 2);
    EXPECT_FALSE(prepare->isEnabled());

    Do("SubmitProjectACT");
    EXPECT_EQ(w->Page(), w->PageByName("lcSubmitProject"));
    EXPECT_EQ(TreeCaptions(*w->ValidationTree()),
              (std::vector<std::string>{"Conditions obligatoires",
                                        "  Le projet n'atteint pas le seuil minimum d'économie d'énergie.",
                                        "Données obligatoires", "  Numéro de dossier", "  Sites", "    Usine",
                                        "      Ville", "      Code postal"}));
    EXPECT_EQ(w->ValidationStatus()->text(), "Projet non valide. 4 erreurs");
    EXPECT_EQ(w->ValidationStatusImage(), 3);
    EXPECT_FALSE(prepare->isEnabled());
    EXPECT_FALSE(w->ValidationTree()->topLevelItem(0)->icon(0).isNull());

    // Completed, then validated again: no finding, and the submission file may be prepared.
    Do("actShowInformations");
    Type("edMultiSiteNumeroDossier", "ABC112345");
    Type("edMultiSiteLieuxVille", "Laval");
    Type("meMultiSiteLieuxCodePostal", "H7N1A1");
    Type("edMultiSiteExtSimBat2ElectricConsumption", "60000");
    Idle();
    Do("SubmitProjectACT");
    EXPECT_EQ(w->ValidationTree()->topLevelItemCount(), 0);
    EXPECT_EQ(w->ValidationStatus()->text(), "Projet valide. ");
    EXPECT_EQ(w->ValidationStatusImage(), 0);
    EXPECT_TRUE(prepare->isEnabled());

    // Saved as a project first: the submission dialog proposes its name.
    const std::string project = dir + "ABC1-12345.xjicc";
    inst->UI.QueueFile(project);
    Do("SaveProjectACT");
    Idle();
    EXPECT_TRUE(prepare->isEnabled());

    // Without the confirmation: the message, and no dialog.
    const std::size_t fileDialogs = inst->UI.FileDialogs.size();
    inst->UI.QueueButton(plat::mbOK);
    Do("actPreparerFichierSoumission");
    EXPECT_EQ(Dialog(), "Vous devez confirmer l'exactitude des informations.");
    EXPECT_EQ(inst->UI.FileDialogs.size(), fileDialogs);

    ASSERT_TRUE(w->InformationConfirmed()->isEnabled());
    w->InformationConfirmed()->setChecked(true);
    const std::string submission = dir + "envoi.xjvcc";
    inst->UI.QueueFile(submission);
    Do("actPreparerFichierSoumission");
    ASSERT_EQ(inst->UI.FileDialogs.size(), fileDialogs + 1);
    EXPECT_EQ(inst->UI.FileDialogs.back().FileName, "ABC1-12345");
    EXPECT_EQ(inst->UI.FileDialogs.back().Filter, "Fichier soumission (*.xjvcc)|*.xjvcc");
    ASSERT_TRUE(plat::FileExists(submission));
    // The dialog started in the project's folder, and the status bar says where the file went.
    EXPECT_EQ(inst->UI.FileDialogs.back().InitialFolder, plat::ExcludeTrailingPathDelimiter(dir));
    EXPECT_EQ(w->StatusPanel(0)->text().toStdString(), "Fichier soumission enregistré : " + submission);
    // The open project is the project still: its name, its mark, its header, its status.
    EXPECT_EQ(w->LifeCycle().FileName(), project);
    EXPECT_FALSE(w->LifeCycle().ProjectModified());
    EXPECT_EQ(w->windowTitle(), "XJ-MOR :: ABC1-12345");
    EXPECT_FALSE(w->LifeCycle().Root()->Get_FileInfo()->Get_Valide());
    EXPECT_EQ(w->ValidationStatus()->text(), "Projet valide. ");
    EXPECT_EQ(services->FileType(), ftProject);

    // Opened back, the submission file carries "Valide" 1 and the program version.
    {
        TMORProjectServices other;
        TMORProjectLifeCycle reader(other);
        ASSERT_TRUE(reader.OpenProjectFile(submission));
        EXPECT_TRUE(reader.Root()->Get_FileInfo()->Get_Valide());
        EXPECT_EQ(reader.Root()->Get_FileInfo()->Get_AppVersionValidee(), ProgramVersionText());
        EXPECT_EQ(reader.Project()->Site(0)->Get_Lieu()->Get_Ville()->ValueAsString(""), "Laval");
        reader.CloseFile(false, true);
    }

    // A change of a field: validation required again, the submission disabled at the next idle.
    Type("edMultiSiteLieuxVille", "Montréal");
    Idle();
    EXPECT_EQ(w->ValidationStatus()->text(), "Validation requise.");
    EXPECT_EQ(w->ValidationStatusImage(), 2);
    EXPECT_FALSE(prepare->isEnabled());
    // So does a change of a work date.
    Do("SubmitProjectACT");
    EXPECT_TRUE(prepare->isEnabled());
    auto* date = qobject_cast<QDateEdit*>(w->Field("dtpDateFinTravauxPrevue"));
    ASSERT_NE(date, nullptr);
    date->setDate(QDate(2027, 6, 30));
    Idle();
    EXPECT_EQ(Project().Projet()->Get_DateFinTravauxPrevue()->ValueAsString(""), "2027.06.30");
    EXPECT_EQ(w->ValidationStatus()->text(), "Validation requise.");
    EXPECT_FALSE(prepare->isEnabled());

    // The input report: shown, saved as HTML, printed to a PDF file.
    const std::string html = dir + "rapport";
    const std::string pdf = dir + "rapport.pdf";
    std::string shown;
    std::string page;
    // Once the viewer shows (it is modal): read, save, print, close.
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        TfrmHTMLReportView* v = w->ReportViewer();
        if (!v || !v->isVisible()) return;
        poll.stop();
        shown = v->Browser()->toPlainText().toStdString();
        page = v->PageText();
        inst->UI.QueueFile(html);
        v->mi_SaveClick();
        v->OnPrintDialog = [&](QPrinter& p) {
            p.setOutputFormat(QPrinter::PdfFormat);
            p.setOutputFileName(QString::fromStdString(pdf));
            return true;
        };
        v->PrintButton()->click();
        v->close();
    });
    poll.start(5);
    Do("ActRappSaisie");
    poll.stop();
    ASSERT_NE(w->ReportViewer(), nullptr);
    EXPECT_EQ(w->ReportViewer()->windowTitle(), "Rapport de saisie");
    EXPECT_NE(shown.find("Informations sur le projet"), std::string::npos) << shown;
    EXPECT_NE(shown.find("ABC1-12345"), std::string::npos);
    EXPECT_NE(shown.find("Montréal"), std::string::npos);
    EXPECT_NE(shown.find("Bâtiment existant"), std::string::npos);
    EXPECT_EQ(page.substr(0, 8), "<html>\r\n");
    ASSERT_TRUE(plat::FileExists(html + ".html"));
    EXPECT_EQ(inst->UI.FileDialogs.back().InitialFolder, plat::ExcludeTrailingPathDelimiter(dir));
    EXPECT_EQ(w->StatusPanel(0)->text().toStdString(), "Rapport de saisie enregistré : " + html + ".html");
    EXPECT_EQ(plat::ReadFileBytes(html + ".html"), page);
    ASSERT_TRUE(plat::FileExists(pdf));
    EXPECT_EQ(plat::ReadFileBytes(pdf).substr(0, 5), "%PDF-");
    // The wait indication came and went before the viewer showed.
    EXPECT_FALSE(inst->UI.WaitFormVisible);

    // A second report reuses the viewer and shows its own content only.
    TfrmHTMLReportView* first = w->ReportViewer();
    Type("edMultiSiteTitle", "Usine neuve");
    QTimer again;
    QObject::connect(&again, &QTimer::timeout, [&] {
        TfrmHTMLReportView* v = w->ReportViewer();
        if (!v || !v->isVisible()) return;
        again.stop();
        shown = v->Browser()->toPlainText().toStdString();
        v->close();
    });
    again.start(5);
    Do("ActRappSaisie");
    again.stop();
    EXPECT_EQ(w->ReportViewer(), first);
    EXPECT_NE(shown.find("Usine neuve"), std::string::npos);
}

TEST_F(MainWindowTest, FileDialogsStartInTheProjectFolderElseTheLastFolderElseTheDocuments)
{
    const std::string documents = dir + "Mes documents";
    const std::string projects = dir + "projets";
    ASSERT_TRUE(plat::ForceDirectories(documents));
    ASSERT_TRUE(plat::ForceDirectories(projects));
    ASSERT_TRUE(plat::ForceDirectories(dir + "config"));
    plat::AtomicWriteFile(dir + "config/user-dirs.dirs", "XDG_DOCUMENTS_DIR=\"" + documents + "\"\n");
    Open();
    auto startedIn = [this](const char* action) {
        inst->UI.QueueFile(std::nullopt);
        Do(action);
        return inst->UI.FileDialogs.empty() ? std::string("(aucun dialogue)")
                                            : inst->UI.FileDialogs.back().InitialFolder;
    };
    // Nothing open, no folder used yet: the documents, not the program's folder (the current one).
    EXPECT_EQ(startedIn("OpenProjectACT"), documents);
    Do("actNewProjBatExist");
    inst->UI.QueueFile(projects + "/demande.xjicc");
    Do("SaveProjectACT");
    EXPECT_EQ(inst->UI.FileDialogs.back().InitialFolder, documents);
    // A project open: its folder.
    EXPECT_EQ(startedIn("SaveAsProjectACT"), projects);
    Do("mnuFermer1");

    // Closed, and the program started again: the last folder used, from the user's options.
    w.reset();
    Open();
    EXPECT_EQ(startedIn("OpenProjectACT"), projects);
    // That folder gone: the documents again.
    plat::DeleteTree(projects);
    EXPECT_EQ(startedIn("OpenProjectACT"), documents);
}

// "Save as" has no key on some platforms (offscreen among them): Ctrl+Shift+S there.
QKeySequence SaveAsKeys()
{
    const QList<QKeySequence> keys = QKeySequence::keyBindings(QKeySequence::SaveAs);
    return keys.isEmpty() ? QKeySequence("Ctrl+Shift+S") : keys.first();
}

TEST_F(MainWindowTest, SystemKeysRunTheFileCommandsAndThePrint)
{
    Open();
    QApplication::setActiveWindow(w.get());
    const std::size_t before = inst->UI.FileDialogs.size();
    QTest::keySequence(w.get(), QKeySequence::New);
    EXPECT_EQ(w->Page(), w->Backstage());
    EXPECT_EQ(w->BackstageTabs()->tabText(w->BackstageTabs()->currentIndex()), "Nouveau projet");
    inst->UI.QueueFile(std::nullopt);
    QTest::keySequence(w.get(), QKeySequence::Open);
    ASSERT_EQ(inst->UI.FileDialogs.size(), before + 1);
    EXPECT_FALSE(inst->UI.FileDialogs.back().Save);

    Do("actNewProjBatExist");
    // Never saved: Ctrl+S asks for a name; once named, it writes without asking; Ctrl+Shift+S always asks.
    const std::string file = dir + "clavier.xjicc";
    inst->UI.QueueFile(file);
    QTest::keySequence(w.get(), QKeySequence::Save);
    ASSERT_EQ(inst->UI.FileDialogs.size(), before + 2);
    EXPECT_TRUE(inst->UI.FileDialogs.back().Save);
    EXPECT_TRUE(plat::FileExists(file));
    Type("edMultiSiteLieuxVille", "Laval");
    Idle();
    ASSERT_TRUE(w->LifeCycle().ProjectModified());
    QApplication::setActiveWindow(w.get());
    QTest::keySequence(w.get(), QKeySequence::Save);
    EXPECT_FALSE(w->LifeCycle().ProjectModified());
    EXPECT_EQ(inst->UI.FileDialogs.size(), before + 2);
    inst->UI.QueueFile(std::nullopt);
    QTest::keySequence(w.get(), SaveAsKeys());
    ASSERT_EQ(inst->UI.FileDialogs.size(), before + 3);
    EXPECT_EQ(inst->UI.FileDialogs.back().Title, "Enregistrer sous");

    // In the report's viewer: Ctrl+P prints, Ctrl+Shift+S saves the page.
    bool printAsked = false;
    std::size_t viewerDialogs = 0;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        TfrmHTMLReportView* v = w->ReportViewer();
        if (!v || !v->isVisible()) return;
        poll.stop();
        QApplication::setActiveWindow(v);
        v->OnPrintDialog = [&](QPrinter&) {
            printAsked = true;
            return false;
        };
        QTest::keySequence(v, QKeySequence::Print);
        inst->UI.QueueFile(std::nullopt);
        const std::size_t n = inst->UI.FileDialogs.size();
        QTest::keySequence(v, SaveAsKeys());
        viewerDialogs = inst->UI.FileDialogs.size() - n;
        v->close();
    });
    poll.start(5);
    Do("ActRappSaisie");
    poll.stop();
    EXPECT_TRUE(printAsked);
    EXPECT_EQ(viewerDialogs, 1u);
}

TEST_F(MainWindowTest, CommandsWithoutWorkAreShownDisabled)
{
    Open();
    Do("actNewProjBatExist");
    Do("actShowInformations");
    for (const char* name : {"actNouvellePhase", "actSupprimerPhase", "mnuWebsite", "mnuAbout", "actImporter",
                             "actImportOldProjet", "actCreerProjet", "WQVOpenACT"})
        EXPECT_FALSE(w->Action(name)->isEnabled()) << name;
    // Their buttons on the ribbon too, beside the enabled "Nouveau site".
    std::map<QString, bool> buttons;
    for (auto* b : w->findChildren<QToolButton*>()) buttons[b->text()] = b->isEnabled();
    EXPECT_FALSE(buttons.at("Nouvelle phase"));
    EXPECT_FALSE(buttons.at("Supprimer phase"));
    EXPECT_TRUE(buttons.at("Nouveau site"));
}

TEST_F(MainWindowTest, WidgetsCarryTheNamesOfTheirRoles)
{
    Open();
    Do("actNewProjBatExist");
    for (const char* name :
         {"nbSites", "tvSommaireAppui", "cxGrid1", "tvValidation", "lbValidationStatus", "imgProjectValid",
          "chkInformationConfirmed", "dxRibbonStatusBar1", "lcFond", "lcTechnicalData", "lcIncentive",
          "lcSubmitProject", "edMultiSiteNumeroDossier", "edMultiSiteTitle", "edMultiSiteLieuxAdresse1",
          "edMultiSiteLieuxVille", "meMultiSiteLieuxCodePostal", "edMultiSiteTotalArea"})
        EXPECT_NE(w->Field(name), nullptr) << name;
    EXPECT_EQ(w->Field("tvSommaireAppui"), w->SupportSummary());
    const char* columns[] = {"gcSitesPhases", "gcEconomieEnergieElec", "gcEconomieEnergieBatiment",
                             "gcEconomieEnergieAdmisible"};
    for (int c = 0; c < 4; ++c) EXPECT_EQ(w->SummaryColumn(columns[c]), c) << columns[c];
    EXPECT_EQ(w->SupportSummary()->horizontalHeaderItem(w->SummaryColumn("gcEconomieEnergieAdmisible"))->text(),
              "Économies d'énergie admissibles (kWh)");
    // The consumption fields: both buildings, four energies and the total.
    for (const char* building : {"Bat1", "Bat2"})
        for (const char* energy :
             {"ElectricConsumption", "NaturalGasConsumption", "PropaneConsumption", "MazoutConsumption", "Total"}) {
            const std::string name = std::string("edMultiSiteExtSim") + building + energy;
            EXPECT_NE(qobject_cast<QLineEdit*>(w->Field(name)), nullptr) << name;
        }
}

TEST_F(MainWindowTest, TheSiteTotalOfACappedElectricityIsTheExactSum)
{
    Open();
    Do("actNewProjNouvBat");
    Type("edMultiSiteExtSimBat1NaturalGasConsumption", "20000");
    Type("edMultiSiteExtSimBat1PropaneConsumption", "20000");
    Type("edMultiSiteExtSimBat1MazoutConsumption", "10000");
    // Typed past the cap: 999,999,999,999 on the way, then capped at 1,000,000,000,000.
    Type("edMultiSiteExtSimBat1ElectricConsumption", "9999999999999");
    Idle();
    EXPECT_EQ(Edit("edMultiSiteExtSimBat1ElectricConsumption").text(), "1,000,000,000,000");
    const auto avant = Project().Site(0)->Get_Consommation()->Get_BatimentAvant();
    EXPECT_EQ(avant->Get_Total()->ValueAsDouble(0), 1000000050000.0);
    EXPECT_EQ(Edit("edMultiSiteExtSimBat1Total").text().toStdString(), "1,000,000,050,000");
}

TEST_F(MainWindowTest, AFileOfTheCommandLineThatCannotBeOpenedIsSaidOnStandardErrorToo)
{
    plat::AtomicWriteFile(dir + "notes.txt", "x");
    plat::AtomicWriteFile(dir + "faux.xjicc", "pas un projet");
    ASSERT_EQ(::mkfifo((dir + "tube.xjicc").c_str(), 0666), 0);
    ASSERT_TRUE(plat::ForceDirectories(dir + "dossier.xjicc"));
    plat::AtomicWriteFile(dir + "grand.xjicc", "<?xml version=\"1.0\"?><MOR>");
    ASSERT_EQ(::truncate((dir + "grand.xjicc").c_str(), off_t(2) << 30), 0);
    // The process's memory, read at address 0: EIO, as from a failing disk.
    ASSERT_EQ(::symlink("/proc/self/mem", (dir + "x.xjicc").c_str()), 0);
    plat::AtomicWriteFile(dir + "gourmand.xjicc", "<?xml version=\"1.0\"?><MOR/>");
    struct Case {
        std::string File;
        std::string Message;
        TXJLockedFiles::TReader Reader = nullptr;
    };
    const Case cases[] = {{dir + "absent.xjicc", "Le fichier \"" + dir + "absent.xjicc\" n'existe pas !"},
                          {dir + "notes.txt", "Invalide File Extension"},
                          {dir + "faux.xjicc", "Le format de ce fichier est inconnu !"},
                          {dir + "tube.xjicc", NotRegularFileText(dir + "tube.xjicc")},
                          {dir + "dossier.xjicc", NotRegularFileText(dir + "dossier.xjicc")},
                          {dir + "grand.xjicc", TooLargeText(dir + "grand.xjicc", "2 Go")},
                          {dir + "x.xjicc", DiskFailsText(dir + "x.xjicc")},
                          {dir + "gourmand.xjicc", NoMemoryText(dir + "gourmand.xjicc"), MemoryRunsOut}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.File);
        std::ostringstream err;
        std::streambuf* old = std::cerr.rdbuf(err.rdbuf());
        inst->UI.QueueButton(plat::mbOK);
        LockedFiles().SetReader(c.Reader);
        Open({c.File});
        LockedFiles().SetReader(nullptr);
        std::cerr.rdbuf(old);
        EXPECT_EQ(Dialog(), c.Message);
        EXPECT_EQ(w->StartupFileError(), c.Message);
        EXPECT_NE(err.str().find("MOR : " + c.Message + "\n"), std::string::npos) << err.str();
        EXPECT_FALSE(w->LifeCycle().ProjectOpen());
    }
}

// Under the start-up check nobody reads an error box: an exception of the open of the command-line file is
// its failure, said on standard error, and never reaches the event loop. In the window it is an internal
// error as before.
TEST_F(MainWindowTest, UnderTheStartupCheckAnExceptionOfTheOpenIsTheFilesFailure)
{
    const std::string file = dir + "projet.xjicc";
    plat::AtomicWriteFile(file, "<?xml version=\"1.0\"?><MOR/>");
    const TXJLockedFiles::TReader broken = [](int Fd, const std::string& Name, std::size_t Max) -> std::string {
        return FirstBytesOr(Fd, Name, Max, std::make_exception_ptr(std::logic_error("lecteur en panne")));
    };
    LockedFiles().SetReader(broken);
    std::ostringstream err;
    std::streambuf* old = std::cerr.rdbuf(err.rdbuf());
    GetMORApplication()->ParamOptions().SetSwitchState("StartupCheck", true);
    Open({file, "/StartupCheck"});
    GetMORApplication()->ParamOptions().SetSwitchState("StartupCheck", false);
    std::cerr.rdbuf(old);
    const std::string said = "Le fichier \"" + file + "\" n'a pas pu être ouvert : lecteur en panne";
    EXPECT_EQ(w->StartupFileError(), said);
    EXPECT_NE(err.str().find("MOR : " + said + "\n"), std::string::npos) << err.str();
    EXPECT_FALSE(w->LifeCycle().ProjectOpen());
    EXPECT_EQ(LockedFiles().Count(), 0);
    EXPECT_THROW(Open({file}), std::logic_error);
    LockedFiles().SetReader(nullptr);
    EXPECT_EQ(LockedFiles().Count(), 0);
}

namespace {

// The program itself, offscreen, with Args and "/StartupCheck": its exit code, and what it wrote.
int RunStartupCheck(const std::string& Dir, const std::vector<std::string>& Args, std::string& Out, std::string& Err)
{
    plat::TProcessOptions o;
    o.Args = {MOR_PROGRAM};
    o.Args.insert(o.Args.end(), Args.begin(), Args.end());
    o.Args.push_back("/StartupCheck");
    o.Environment = {"QT_QPA_PLATFORM=offscreen", "XDG_CONFIG_HOME=" + Dir + "config"};
    o.CaptureOutput = true;
    o.CaptureError = true;
    return plat::RunProcess(o, 60000, &Out, &Err);
}

}   // namespace

// The program itself, offscreen, with "/StartupCheck": 0 once its window shows, 3 and why when the file of
// the command line cannot be opened.
TEST_F(MainWindowTest, StartupCheckEndsWithThreeAndSaysWhyForAFileThatCannotBeOpened)
{
    plat::AtomicWriteFile(dir + "notes.txt", "x");
    plat::AtomicWriteFile(dir + "faux.xjicc", "pas un projet");
    ASSERT_EQ(::mkfifo((dir + "tube.xjicc").c_str(), 0666), 0);
    plat::AtomicWriteFile(dir + "zeros.xjicc", std::string(std::size_t(4) << 20, '\0'));
    // The size that, read whole, ran the memory out.
    plat::AtomicWriteFile(dir + "grand.xjicc", "<?xml version=\"1.0\"?><MOR>");
    ASSERT_EQ(::truncate((dir + "grand.xjicc").c_str(), off_t(2) << 30), 0);
    // The program's own memory, read at address 0: EIO, as from a failing disk.
    ASSERT_EQ(::symlink("/proc/self/mem", (dir + "x.xjicc").c_str()), 0);
    struct Case {
        std::vector<std::string> Args;
        int ExitCode;
        std::string Said;   // on standard error, or on standard output for a success
    };
    const Case cases[] = {
        {{}, 0, "MOR : fenêtre principale affichée."},
        {{dir + "absent.xjicc"}, 3, "MOR : Le fichier \"" + dir + "absent.xjicc\" n'existe pas !"},
        {{dir + "notes.txt"}, 3, "MOR : Invalide File Extension"},
        {{dir + "faux.xjicc"}, 3, "MOR : Le format de ce fichier est inconnu !"},
        // Refused at once: the program does not wait on a named pipe.
        {{dir + "tube.xjicc"}, 3, "MOR : " + NotRegularFileText(dir + "tube.xjicc")},
        {{dir + "zeros.xjicc"}, 3, "MOR : Le format de ce fichier est inconnu !"},
        {{dir + "grand.xjicc"}, 3, "MOR : " + TooLargeText(dir + "grand.xjicc", "2 Go")},
        {{dir + "x.xjicc"}, 3, "MOR : " + DiskFailsText(dir + "x.xjicc")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Args.empty() ? std::string() : c.Args[0]);
        std::string out, err;
        const int rc = RunStartupCheck(dir, c.Args, out, err);
        EXPECT_EQ(rc, c.ExitCode) << err;
        EXPECT_NE((c.ExitCode == 0 ? out : err).find(c.Said), std::string::npos) << out << err;
        if (c.ExitCode == 3) {
            EXPECT_NE(err.find("vérification du démarrage en échec"), std::string::npos) << err;
            EXPECT_EQ(out.find("fenêtre principale affichée"), std::string::npos) << out;
        }
    }
}

// The program itself under "/StartupCheck": its debug lines reach standard error only when "/BDPATH" asks for
// them, and a debugging folder that does not exist is said there instead of in a box nobody answers.
TEST_F(MainWindowTest, StartupCheckShowsDebugLinesOnlyWhenAskedAndNeverWaitsOnTheDebuggingFolder)
{
    plat::AtomicWriteFile(dir + "faux.xjicc", "pas un projet");
    const std::string debugLine = "Ouverture de « " + dir + "faux.xjicc » avec ";
    struct Case {
        std::vector<std::string> Args;
        int ExitCode;
        std::string Said;   // on standard error
        bool DebugLines;
    };
    const Case cases[] = {
        {{dir + "faux.xjicc"}, 3, "MOR : Le format de ce fichier est inconnu !", false},
        {{dir + "faux.xjicc", "/BDPATH:" + dir}, 3, "MOR : Le format de ce fichier est inconnu !", true},
        {{"/BDPATH:" + dir + "absent"},
         0,
         "Dossier pour debuggage (" + dir + "absent) inexistant ! Debuggage désactivé\n",
         false},
    };
    for (const Case& c : cases) {
        std::string out, err;
        const int rc = RunStartupCheck(dir, c.Args, out, err);
        EXPECT_EQ(rc, c.ExitCode) << err;
        EXPECT_NE(err.find(c.Said), std::string::npos) << err;
        EXPECT_EQ(err.find(debugLine) != std::string::npos, c.DebugLines) << err;
        if (c.ExitCode == 0) {
            EXPECT_NE(out.find("MOR : fenêtre principale affichée."), std::string::npos) << out;
        }
    }
}

// A file named relative to the folder the program was started in opens, though the program works from its own
// folder: in the window (the start folder as main records it) and in the program itself, started elsewhere.
TEST_F(MainWindowTest, ARelativeFileOfTheCommandLineIsTakenFromTheFolderTheProgramStartedIn)
{
    ProjectOnDisk("ligne.xjicc");

    SetStartFolder(dir);
    Open({"ligne.xjicc"});
    EXPECT_TRUE(w->StartupFileError().empty()) << w->StartupFileError();
    ASSERT_TRUE(w->LifeCycle().ProjectOpen());
    EXPECT_EQ(w->LifeCycle().FileName(), dir + "ligne.xjicc");
    w.reset();

    const std::string realDir = plat::IncludeTrailingPathDelimiter(std::filesystem::canonical(dir).string());
    struct Case {
        std::string File;
        int ExitCode;
        std::string Said;
    };
    const Case cases[] = {{"ligne.xjicc", 0, "MOR : fenêtre principale affichée."},
                          {"./ligne.xjicc", 0, "MOR : fenêtre principale affichée."},
                          {"absent.xjicc", 3, "MOR : Le fichier \"" + realDir + "absent.xjicc\" n'existe pas !"}};
    for (const Case& c : cases) {
        plat::TProcessOptions o;
        o.Args = {MOR_PROGRAM, c.File, "/StartupCheck"};
        o.WorkingFolder = dir;
        o.Environment = {"QT_QPA_PLATFORM=offscreen", "XDG_CONFIG_HOME=" + dir + "config"};
        o.CaptureOutput = true;
        o.CaptureError = true;
        std::string out, err;
        const int rc = plat::RunProcess(o, 60000, &out, &err);
        EXPECT_EQ(rc, c.ExitCode) << c.File << "\n" << err;
        EXPECT_NE((c.ExitCode == 0 ? out : err).find(c.Said), std::string::npos) << out << err;
    }
}

// Run in a child process whose offscreen screen is 1366×768 (see below).
TEST_F(MainWindowTest, ScreenChildWindowLiesInsideItsScreen)
{
    if (!std::getenv("MOR_SCREEN_CHILD")) GTEST_SKIP() << "lancé par OpensInsideA1366x768Screen";
    // Twice: as designed, then from a stored placement larger than the screen and partly off it.
    for (bool stored : {false, true}) {
        if (stored && plat::ForceDirectories(dir + "config"))
            plat::AtomicWriteFile(dir + "config/mor.INI",
                                  "[Options]\nSavePref=1\n[Form - frmMORMain]\nLeft=900\n"
                                  "Top=500\nWidth=1700\nHeight=1100\n");
        Open();
        Do("actNewProjBatExist");
        QScreen* screen = w->screen();
        ASSERT_NE(screen, nullptr);
        ASSERT_EQ(screen->geometry(), QRect(0, 0, 1366, 768));
        const QRect area = screen->availableGeometry();
        EXPECT_TRUE(area.contains(w->frameGeometry())) << stored;
        // Nothing is cut: the layout's minimum fits the window, the minimum fits the screen.
        EXPECT_GE(w->width(), w->minimumSizeHint().width()) << stored;
        EXPECT_GE(w->height(), w->minimumSizeHint().height()) << stored;
        EXPECT_LE(w->minimumWidth(), area.width());
        EXPECT_LE(w->minimumHeight(), area.height());
        // The status bar and its indicator are on the screen.
        QStatusBar* bar = w->statusBar();
        ASSERT_TRUE(bar->isVisible());
        const QRect barOnScreen(bar->mapToGlobal(QPoint(0, 0)), bar->size());
        EXPECT_TRUE(area.contains(barOnScreen)) << stored;
        QLabel* indicator = w->StatusPanel(5);
        EXPECT_TRUE(indicator->isVisible());
        EXPECT_TRUE(area.contains(QRect(indicator->mapToGlobal(QPoint(0, 0)), indicator->size()))) << stored;
        inst->UI.QueueButton(plat::mbNo);
        w->close();
        w.reset();
    }
}

TEST_F(MainWindowTest, OpensInsideA1366x768Screen)
{
    if (std::getenv("MOR_SCREEN_CHILD")) GTEST_SKIP();
    const std::string config = dir + "ecran.json";
    plat::AtomicWriteFile(config, R"({"screens": [{"name": "ecran", "x": 0, "y": 0, "width": 1366, "height": 768,
                                      "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]})");
    plat::TProcessOptions o;
    o.Args = {std::filesystem::read_symlink("/proc/self/exe").string(),
              "--gtest_filter=MainWindowTest.ScreenChildWindowLiesInsideItsScreen"};
    o.Environment = {"QT_QPA_PLATFORM=offscreen:configfile=" + config, "MOR_SCREEN_CHILD=1"};
    o.MergeErrorIntoOutput = true;
    o.CaptureOutput = true;
    std::string out;
    EXPECT_EQ(plat::RunProcess(o, 120000, &out), 0) << out;
    EXPECT_NE(out.find("[  PASSED  ] 1 test"), std::string::npos) << out;
}

// What the help asked the desktop to open.
class TRecordingOpener final : public IXJDocumentOpener {
public:
    std::vector<std::string> Opened;
    bool OpenLocalFile(const std::string& FileName) override
    {
        Opened.push_back(FileName);
        return true;
    }
    bool OpenURL(const std::string& URL) override
    {
        Opened.push_back(URL);
        return true;
    }
};

TEST_F(MainWindowTest, MessageDialogTakesItsTextFromTheHintsAndItsDetailsFromTheHelp)
{
    inst->WriteFile("Aide/885.htm", "<html><body>Mise à jour</body></html>");
    inst->WriteFile("Aide/index.html", "<html><body>Sommaire</body></html>");
    Open();
    TRecordingOpener opener;
    SetDocumentOpener(&opener);
    TTextDlg d;
    // No file beside the program: the resource of "Hints.xml".
    std::string text;
    bool bold = false;
    QTimer::singleShot(0, &d, [&] {
        text = d.Message()->toPlainText().toStdString();
        for (QTextBlock b = d.Message()->document()->begin(); b.isValid(); b = b.next())
            for (auto it = b.begin(); !it.atEnd(); ++it)
                if (it.fragment().text() == "Aucune mesure")
                    bold = it.fragment().charFormat().fontWeight() >= QFont::DemiBold;
        d.close();
    });
    d.ShowMessage(XJTM_HELP_WHY_NO_MEASURE);
    EXPECT_EQ(text.substr(0, 14), "Aucune mesure\n") << text;
    EXPECT_TRUE(bold);

    // The details of a confirmation open its topic; those of a message without topic open the contents.
    QTimer::singleShot(0, &d, [&] {
        d.DetailButton()->click();
        PressKey(d, Qt::Key_F1);
        d.NoButton()->click();
    });
    EXPECT_EQ(d.AskConfirm(XJCM_UPDATE), plat::mrNo);
    QTimer::singleShot(0, &d, [&] {
        d.DetailButton()->click();
        d.close();
    });
    d.ShowMessage(XJTM_HELP_NO_PEBC_POOL);
    SetDocumentOpener(nullptr);
    ASSERT_EQ(opener.Opened.size(), 3u);
    EXPECT_EQ(opener.Opened[0], inst->Folder() + "Aide/885.htm");
    EXPECT_EQ(opener.Opened[1], opener.Opened[0]);
    EXPECT_EQ(opener.Opened[2], inst->Folder() + "Aide/index.html");
}

TEST_F(MainWindowTest, DiagnosticKeyShowsTheSixCountersOfTheProjectServices)
{
    Open();
    inst->UI.QueueButton(plat::mbOK);
    PressKey(*w, Qt::Key_F2, QString(), Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(Dialog(),
              "DisplayingDataCount : 0\nProjectLoadingCount : 0\nUpdatingDataCount : 0\n"
              "ComponentUpdatingDataCount: 0\nUpdatingTerminalHVACCount : 0\nUpdatingTerminalHVACBPCount : 0");
}

TEST(MainProgram, WithoutADisplayTheProgramSaysSo)
{
    const char* names[] = {"QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY"};
    std::vector<std::pair<std::string, std::string>> saved;
    for (const char* n : names)
        if (const char* v = std::getenv(n)) saved.emplace_back(n, v);
    for (const char* n : names) ::unsetenv(n);
    EXPECT_FALSE(HasGraphicalSession({}));
    EXPECT_TRUE(HasGraphicalSession({"-platform", "offscreen"}));
    ::setenv("WAYLAND_DISPLAY", "wayland-0", 1);
    EXPECT_TRUE(HasGraphicalSession({}));
    ::unsetenv("WAYLAND_DISPLAY");
    for (const auto& [n, v] : saved) ::setenv(n.c_str(), v.c_str(), 1);
    EXPECT_EQ(std::string(NoGraphicalSessionMessage).find('\n'), std::string::npos);
}

}   // namespace
