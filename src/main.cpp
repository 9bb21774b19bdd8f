// The executable of the submission tool: the ordered start-up of its units, the application object, the
// main window on the message loop, and the shut-down in reverse.
//
// Command line: [project file] [/CAQ] [/BDPATH[:folder]] [/VersionEducationnelle] [/StartupCheck] and the
// frame's switches ("-" or "/" and a name, "/name:value"). Without a graphical session the program says so and
// ends with 2. "/StartupCheck" ends once the main window is shown: 0, or 3 when the file of the command line
// could not be opened (its message on standard error).
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <iostream>

#include <QTimer>

#include "Brel.App.h"
#include "Brel.Debug.h"
#include "Brel.Localisation.h"
#include "Brel.ProgramInfo.h"
#include "Plat.Download.h"
#include "Plat.Memory.h"
#include "Plat.QtHttpsOnDemand.h"
#include "Plat.QtPrintOnDemand.h"
#include "Plat.QtTranslations.h"
#include "Plat.QtUI.h"
#include "Plat.Startup.h"
#include "Plat.UIServices.h"
#include "TFrmMergeDlg.View.h"
#include "TFrm_NewHVACDlg.View.h"
#include "TXJKALApplication.h"
#include "TXJSimulationGlobals.h"
#include "TXMLVocationContainer.h"
#include "XJ.Application.h"
#include "XJ.EE.CaptionsRes.h"
#include "XJ.EE.Ctrl.Base.h"
#include "XJ.EE.Ctrl.Looks.h"
#include "XJ.EE.MOR.App.h"
#include "XJ.EE.MOR.QtApplication.h"
#include "XJ.EE.QtDocumentOpener.h"
#include "XJ.EE.Sim.Geom.h"
#include "XJ.EE.Sim.SimulationInput.h"
#include "XJ.EE.TIV.KAL.uTextDlg.h"
#include "XJ.EE.TIV.MOR.KALServices.h"
#include "XJ.EE.TIV.MOR.Main.h"
#include "XJ.EE.XML.Building.h"
#include "XJ.EE.XML.GUIRootContainer.h"
#include "XJ.EE.XML.Mesures.Generation.h"
#include "XJ.EE.XML.Vocation.Consts.h"
#include "XJ.EE.kallib.LockedFiles.h"
#include "XJ.EE.kallib.h"
#include "XJ.Localization.h"
#include "XJ.Wait.h"
#include "XJ.typesunit.h"
#include "XJSkinsPrj.h"

// The empty slots of the interfaces' tables (thousands of them) point here: defined in the program, they are
// bound when it is linked instead of looked up in the C++ runtime at every start. Called only by a fault.
extern "C" [[noreturn]] void __cxa_pure_virtual()
{
    std::fputs("MOR : appel d'une méthode virtuelle pure.\n", stderr);
    std::abort();
}

namespace {

// The units' start-up in dependency order; shut-down runs in reverse.
void RegisterUnits()
{
    plat::RegisterUnit("Brel.Debug", InitializeBrelDebug, FinalizeBrelDebug);
    plat::RegisterUnit(
        "XJ.typesunit", [] { InitTypesUnit(); }, nullptr);
    plat::RegisterUnit("Brel.App", InitializeBrelApp, FinalizeBrelApp);
    plat::RegisterUnit("XJ.Localization", InitializeLocalization, FinalizeLocalization);
    plat::RegisterUnit("XJ.EE.CaptionsRes", InitCaptionsRes, nullptr);
    plat::RegisterUnit("XJ.EE.kallib.LockedFiles", InitializeLockedFiles, FinalizeLockedFiles);
    plat::RegisterUnit("XJ.EE.kallib", InitKallib, DoneKallib);
    plat::RegisterUnit("XJ.EE.Ctrl.Base", InitializeCtrlBase, FinalizeCtrlBase);
    plat::RegisterUnit("XJ.Wait", InitializeXJWait, nullptr);
    plat::RegisterUnit("XJ.Application", InitializeXJApplication, nullptr);
    plat::RegisterUnit("XJ.EE.XML.Building", RegisterBuildingDocumentClasses, nullptr);
    plat::RegisterUnit("XJ.EE.XML.Vocation.Consts", InitializeXMLVocationConsts, FinalizeXMLVocationConsts);
    plat::RegisterUnit("TFrm_NewHVACDlg", InitializeNewHVACDlg, FinalizeNewHVACDlg);
    plat::RegisterUnit("TFrm_NewHVACDlg.View", InstallNewHVACDlgView, UninstallNewHVACDlgView);
    plat::RegisterUnit("TFrmMergeDlg", InitializeMergeDlg, FinalizeMergeDlg);
    plat::RegisterUnit("TFrmMergeDlg.View", InstallMergeDlgView, UninstallMergeDlgView);
    RegisterSimulationGlobals();
    plat::RegisterUnit("XJ.EE.Sim.Geom", InitFootprintTables, FreeFootprintTables);
    // The document conversion, which the project services' TORVA start already asks for.
    plat::RegisterUnit("XJ.EE.Sim.SimulationInput", InstallSimulationInput, UninstallSimulationInput);
    RegisterKALApplicationUnit();
    plat::RegisterUnit("XJ.EE.XML.Mesures.Generation", RegisterMeasureGeneration, UnregisterMeasureGeneration);
    plat::RegisterUnit("XJ.EE.XML.GUIRootContainer", InstallGUIRootContainerFactory,
                       [] { SetProjectContainerFactory(nullptr); });
    plat::RegisterUnit("XJ.EE.MOR.App", InitializeMORApp, nullptr);
    plat::RegisterUnit("XJSkinsPrj", RegisterXJSkins, UnregisterXJSkins);
}

int Run(TMORQtApplication& qapp)
{
    GetDebugInfo().LogUnitUsed(UnitVersionLine("main.cpp"));
    CreateApplicationObject<TXJAppMOR>();
    TXJAppMOR* app = GetMORApplication();
    if (!app) {
        std::cerr << "MOR : l'objet application n'a pas pu être créé.\n";
        return 1;
    }
    app->SetApp(vaaTIV_Evoluation_MOR);
    app->SetAppVersion(2);
    // Relative paths of the installation are read from the program's folder.
    if (::chdir(ProgramFolder().c_str()) != 0) std::cerr << "MOR : dossier du programme inaccessible.\n";
    SelectSkin(qapp, "XJOffice2010Blue");

    TXJKALApplication& kal = KALApplication();
    TMORKALServices services(kal);
    // Exceptions that reach the event loop go to the project services; before it ends the program, the open
    // request is saved to a recovery copy.
    const TXJControlExceptionHandler previous =
        SetControlExceptionHandler([&kal](std::exception_ptr e) { kal.HandleException(nullptr, e); });
    int rc = 0;
    {
        TfrmMORMain window(services);
        kal.SetRules(&window.Rules());
        kal.OnSaveRecoveryCopy = [&window] { return window.LifeCycle().SaveRecoveryCopy(); };
        kal.OnConfirmUpgrade = [&window](bool Validated) { return ConfirmProjectUpgrade(Validated, &window); };
        // The installation is checked once the forms exist; an incomplete one has been said and ends here.
        if (!StartKALApplication(plat::XmlClass<TXMLVocationContainer>())) {
            rc = 1;
        } else {
            window.show();
            // Where the window system never activates the window (offscreen), the first activation's work runs
            // once the loop starts.
            QTimer::singleShot(0, &window, [&window] { GuardControl([&window] { window.FormActivate(); }); });
            // "/StartupCheck": the program ends with 0 as soon as its main window is shown and idle (a check
            // of the installation and the display, and the start-up benchmark).
            // A file of the command line that did not open, whatever stopped it, fails the check with 3.
            if (app->ParamOptions().GetSwitchState("StartupCheck", false))
                QTimer::singleShot(0, &qapp, [&window] {
                    if (!window.StartupFileError().empty()) {
                        std::cerr << "MOR : vérification du démarrage en échec : le fichier de la ligne de commande "
                                     "n'a pas pu être ouvert.\n";
                        QCoreApplication::exit(3);
                        return;
                    }
                    std::cout << "MOR : fenêtre principale affichée.\n";
                    QCoreApplication::quit();
                });
            rc = qapp.exec();
        }
        kal.OnSaveRecoveryCopy = nullptr;
        kal.OnConfirmUpgrade = nullptr;
        kal.SetRules(nullptr);
    }
    SetControlExceptionHandler(previous);
    FreeApplicationObject();
    return rc;
}

}   // namespace

int main(int argc, char** argv)
{
    plat::KeepHeapForDocuments();
    SetProgramArguments(argc, argv);
    if (!HasGraphicalSession(std::vector<std::string>(argv + 1, argv + argc))) {
        std::cerr << NoGraphicalSessionMessage << '\n';
        return 2;
    }
    TMORQtApplication qapp(argc, argv);
    QtUI ui;
    plat::SetUI(&ui);
    // Loaded on the first download, from beside the program.
    TQtHttpsOnDemand https(ProgramFolder() + "mor-https.so");
    plat::SetHttpsTransport(&https);
    // Loaded on the first print, from beside the program.
    TQtPrintOnDemand printing(ProgramFolder() + "mor-print.so");
    SetQtPrinting(&printing);
    // Help pages and addresses open in the desktop's browser.
    TQtDocumentOpener opener;
    SetDocumentOpener(&opener);
    LoadUserLocaleFromEnvironment();
    // Qt's own dialogs speak the language of the program's texts.
    InstallQtTranslations(qapp, GetDefaultLanguage() == blEN ? "en" : "fr");

    int rc = 0;
    try {
        RegisterUnits();
        plat::RunStartup();
        rc = Run(qapp);
    } catch (const std::exception& e) {
        std::cerr << "MOR : " << e.what() << '\n';
        rc = 1;
    }
    try {
        plat::RunShutdown();
    } catch (const std::exception& e) {
        std::cerr << "MOR : " << e.what() << '\n';
        rc = 1;
    }
    SetDocumentOpener(nullptr);
    SetQtPrinting(nullptr);
    plat::SetHttpsTransport(nullptr);
    plat::SetUI(nullptr);
    return rc;
}
