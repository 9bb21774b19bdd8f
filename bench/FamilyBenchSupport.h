#pragma once
// The family benchmark's surroundings, shared by the benchmark and its memory probe: the application object
// (with its keys) in a temporary folder, the installed template's lists, a small model with a variable
// library written for the benchmark, upgrades agreed to and nothing asked.
#include <memory>
#include <string>

#include "Brel.App.h"
#include "Brel.ProgramInfo.h"
#include "Plat.Files.h"
#include "Plat.FormatSettings.h"
#include "Plat.UIServices.h"
#include "RootHostTestSupport.h"
#include "TXJProject.h"
#include "TXJSimulationGlobals.h"
#include "XJ.EE.CaptionsRes.h"
#include "XJ.EE.MOR.App.h"
#include "XJ.EE.Sim.Factory.h"
#include "XJ.EE.Sim.Registration.h"
#include "XJ.EE.XML.Building.h"
#include "XJ.EE.XML.RootServices.h"
#include "XJ.EE.kallib.XmlFiles.h"
#include "XJ.EE.kallib.h"
#include "XJ.typesunit.h"

namespace bench {

// The template's lists, the model for the defaults, upgrades agreed to, nothing asked.
class TFamilyHost : public TTemplateRootHost {
public:
    TXJProject* SimulationProject() override { return Model.get(); }
    bool ConfirmUpgrade(bool) override { return true; }
    bool SilentMode() override { return true; }
    std::unique_ptr<TXJProject> Model;
};

// Bench data: a variable library written for this benchmark.
inline const char* const VariableLibrary = "; Bench data: a variable library written for the family benchmark.\n"
                                           "[== V.BUILDING ==]\n"
                                           "EFF_DEFO=0|1|1|1.6|1.25|3|0.3\n"
                                           "[== V.SYS3 ==]\n"
                                           "CH_EIR=0.3|0.25\n"
                                           "RF_EIR=0.28|0.22\n"
                                           "[== V.MNECB-A ==]\n"
                                           "OL-A.ROF1=0.5|0.4\n"
                                           "OL-A.EWALL=0.25|0.2\n"
                                           "[== V.LOAD ==]\n"
                                           "LIGHT_REG=0|0.5|0.5\n";

struct TEnvironment {
    std::string Folder;
    plat::ScriptedUI UI;
    TFamilyHost Host;
    std::string Key;   // the application's, its first 16 characters for Blowfish
    bool OwnsApplication = false;   // released here, before the captions it listens to go

    TEnvironment()
    {
        Folder = plat::CreateUniqueTempFolder("bench-family");
        if (!AppInstance()) {
            plat::AtomicWriteFile(Folder + "XJKeys.ini",
                                  plat::ReadFileBytes(plat::ExtractFilePath(__FILE__) + "../install/XJKeys.ini"));
            plat::AtomicWriteFile(Folder + "mor", "");
            SetProgramFileName(Folder + "mor");
            OwnsApplication = CreateApplicationObject<TXJAppMOR>();
            GetMORApplication()->SetAppVersion(2);
        }
        plat::SetUI(&UI);
        UI.DefaultDialogResult = plat::TDialogResult{plat::mrOk};
        InitTypesUnit(plat::TFormatSettings::ForLocale("fr_CA"));
        InitSimulationGlobals();
        InitCaptionsRes();
        RegisterSimulationModel();
        RegisterBuildingDocumentClasses();
        plat::AtomicWriteFile(Folder + "varlib.txt", VariableLibrary);
        SimulationGlobals().LoadVariableLibrary(Folder + "varlib.txt");
        Host.Model = XJCreate<TXJProject>(ptExistingBuilding, TXJCalcTypes{}, TXJRuleTypes{});
        Host.Model->InitVar();
        Host.LoadTemplate(plat::ExtractFilePath(__FILE__) + "../install/Vocation.xml");
        SetRootContainerHost(&Host);
        Key = ResolveEncryptionKey(UseApplicationKey).substr(0, 16);
    }
    ~TEnvironment()
    {
        SetRootContainerHost(nullptr);
        plat::SetUI(nullptr);
        if (OwnsApplication) FreeApplicationObject();
        plat::DeleteTree(Folder);
    }
};

inline TEnvironment& Environment()
{
    static TEnvironment e;
    return e;
}

}   // namespace bench
