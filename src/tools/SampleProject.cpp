// Writes the sample request beside the program at build time: the program's own classes fill and save it,
// so it always opens in the version just built. The key table is the installation's, found in this
// program's folder as in the application's.
//
// Usage: mor_sample <file.xjicc>
#include <exception>
#include <iostream>

#include "Brel.App.h"
#include "Brel.ProgramInfo.h"
#include "Plat.Exceptions.h"
#include "Plat.Files.h"
#include "XJ.EE.CaptionsRes.h"
#include "XJ.EE.MOR.App.h"
#include "XJ.EE.TIV.MOR.LifeCycle.h"
#include "XJ.EE.TIV.MOR.ProjectServices.h"
#include "XJ.EE.TIV.MOR.Sample.h"
#include "XJ.EE.kallib.LockedFiles.h"
#include "XJ.KeyTable.h"

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::cerr << "Usage : mor_sample <fichier.xjicc>\n";
        return 2;
    }
    SetProgramArguments(argc, argv);
    // Without the table the project would be written in clear: a file the application refuses.
    const std::string keys = ProgramFolder() + KeyTableFileName;
    if (!plat::FileExists(keys)) {
        std::cerr << "Projet exemple : table des clés introuvable (" << keys << ").\n";
        return 1;
    }
    int rc = 0;
    InitCaptionsRes();
    InitializeLockedFiles();
    try {
        if (!CreateApplicationObject<TXJAppMOR>()) throw plat::Exception("l'objet application n'a pas pu être créé.");
        GetMORApplication()->SetApp(vaaTIV_Evoluation_MOR);
        GetMORApplication()->SetAppVersion(2);
        TMORProjectServices services;
        services.Install();
        TMORProjectLifeCycle lifeCycle(services);
        WriteMORSampleProject(lifeCycle, argv[1]);
        lifeCycle.CloseFile(false, true);
    } catch (const std::exception& e) {
        std::cerr << "Projet exemple : " << e.what() << '\n';
        rc = 1;
    }
    FreeApplicationObject();
    FinalizeLockedFiles();
    return rc;
}
