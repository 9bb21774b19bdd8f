// The executable of the submission tool. Its main window is not built yet: until then the program starts
// its services in order, says so and shuts them down again.
#include <QApplication>

#include <iostream>

#include "Brel.App.h"
#include "Brel.Debug.h"
#include "Brel.Localisation.h"
#include "Brel.ProgramInfo.h"
#include "Plat.Download.h"
#include "Plat.QtHttps.h"
#include "Plat.QtUI.h"
#include "Plat.Startup.h"
#include "Plat.UIServices.h"
#include "TXJSimulationGlobals.h"
#include "XJ.Application.h"
#include "XJ.EE.CaptionsRes.h"
#include "XJ.EE.Ctrl.Base.h"
#include "XJ.EE.XML.Building.h"
#include "XJ.EE.kallib.LockedFiles.h"
#include "XJ.EE.kallib.h"
#include "XJ.Localization.h"
#include "XJ.Wait.h"
#include "XJ.typesunit.h"

namespace {

// The units' start-up in dependency order; shut-down runs in reverse.
void RegisterUnits()
{
    plat::RegisterUnit("Brel.Debug", InitializeBrelDebug, FinalizeBrelDebug);
    plat::RegisterUnit("XJ.typesunit", [] { InitTypesUnit(); }, nullptr);
    plat::RegisterUnit("Brel.App", InitializeBrelApp, FinalizeBrelApp);
    plat::RegisterUnit("XJ.Localization", InitializeLocalization, FinalizeLocalization);
    plat::RegisterUnit("XJ.EE.CaptionsRes", InitCaptionsRes, nullptr);
    plat::RegisterUnit("XJ.EE.kallib.LockedFiles", InitializeLockedFiles, FinalizeLockedFiles);
    plat::RegisterUnit("XJ.EE.kallib", InitKallib, DoneKallib);
    plat::RegisterUnit("XJ.EE.Ctrl.Base", InitializeCtrlBase, FinalizeCtrlBase);
    plat::RegisterUnit("XJ.Wait", InitializeXJWait, nullptr);
    plat::RegisterUnit("XJ.Application", InitializeXJApplication, nullptr);
    plat::RegisterUnit("XJ.EE.XML.Building", RegisterBuildingDocumentClasses, nullptr);
    RegisterSimulationGlobals();
}

} // namespace

int main(int argc, char** argv)
{
    SetProgramArguments(argc, argv);
    QApplication qapp(argc, argv);
    QtUI ui;
    plat::SetUI(&ui);
    TQtHttpsTransport https;
    plat::SetHttpsTransport(&https);
    LoadUserLocaleFromEnvironment();

    int rc = 0;
    try {
        RegisterUnits();
        plat::RunStartup();
        std::cout << "MOR : les services de l'application sont démarrés ; la fenêtre principale "
                     "n'est pas encore construite.\n";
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
    plat::SetHttpsTransport(nullptr);
    plat::SetUI(nullptr);
    return rc;
}
