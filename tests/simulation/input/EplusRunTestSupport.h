#pragma once
// Shared by the EnergyPlus console runs: the run-path weather archive with the EnergyPlus format, the template
// sections a run writes and the fake wrappers of a complete run.
#include <memory>
#include <string>

#include "../engines/eplus/FakeEplusEngine.h"
#include "Brel.Base64.h"
#include "Plat.DateTime.h"
#include "Plat.FormatSettings.h"
#include "Plat.StringList.h"
#include "RunPathTestSupport.h"
#include "TXJInputFile.h"
#include "TXJSimulationGlobals.h"
#include "ZipTestSupport.h"

namespace epluscrun {

inline const std::string Fixtures = std::string(MOR_TEST_FIXTURES) + "/simulation/eplus/";

// The weather archive of the run-path tests, with the EnergyPlus format beside the DOE-2 one.
inline void WriteEplusArchive(const std::string& FileName)
{
    const auto date = [](double D) {
        return plat::FormatDateTime("yyyy.mm.dd", D, plat::TFormatSettings::Invariant());
    };
    std::string formats;
    for (int type : {2, 4})
        formats += "<Format><Type>" + std::to_string(type) + "</Type><Data>" + Base64Encode(runpath::WeatherBytes) +
            "</Data></Format>";
    WriteZipArchive(
        FileName,
        {{"TorvaInfo.xml",
          "<?xml version=\"1.0\"?>\n<TorvaMeteo><Periode><Debut>" + date(runpath::Start()) + "</Debut><Fin>" +
              date(runpath::End()) + "</Fin></Periode><Formats>" + formats + "</Formats></TorvaMeteo>"}});
}

// The EnergyPlus sections of a run: the zones, loads, systems and plant each write one object; the others
// write nothing.
inline std::string RunSections()
{
    std::string lib = "[==HEAD.1==]\nVersion,\n  9.4;  !- Version Identifier\n"
                      "[==ZONE==]\nZone,\n  <#TAG>;  !- Name\n"
                      "[==LOAD.OC==]\nPeople,\n  <#TAG> People;  !- Name\n"
                      "[==LOAD.EC==]\nLights,\n  <#TAG> Lights;  !- Name\n"
                      "[==SYS4==]\nAirLoopHVAC,\n  SYS4;  !- Name\n"
                      "[==PLANT==]\nPlantLoop,\n  PLANT;  !- Name\n";
    for (const char* empty : {"BSURF",
                              "HEAD.2",
                              "HEAD.3",
                              "LAY3RO",
                              "LAY3UF",
                              "LAY4EW",
                              "LOAD-MANAGEMENT",
                              "LOAD.EQ",
                              "LOAD.IN",
                              "LOOP",
                              "MAT1",
                              "MAT2",
                              "MATB",
                              "OUTPUT.0",
                              "OUTPUT.MTR",
                              "OUTPUT.VAR",
                              "Plant_Assignment",
                              "SCH.COMP",
                              "SCH.SD0",
                              "SCH.SW0",
                              "SCH.SY0",
                              "SCH.SY1",
                              "SY-OFF",
                              "SY-ON",
                              "SYS.TH",
                              "VERTI",
                              "Z4"})
        lib += "[==" + std::string(empty) + "==]\n\n";
    return lib;
}

// The fake EnergyPlus wrappers of the engine folder Folder: the second writes the result files of a complete run
// over a whole year (the meters and the hours of the year, made from the fixtures into the folder Scratch).
inline std::unique_ptr<fakeeplus::TFakeEplusEngine> CompleteRunEngine(const std::string& Folder,
                                                                      const std::string& Scratch)
{
    auto engine = std::make_unique<fakeeplus::TFakeEplusEngine>(Folder);
    const std::string meters = plat::IncludeTrailingPathDelimiter(Scratch) + "AnneeMeter.csv";
    const std::string hours = plat::IncludeTrailingPathDelimiter(Scratch) + "Annee.csv";
    fakeeplus::WriteYearMeterFile(Fixtures + "MoteurMeter.csv", meters);
    fakeeplus::WriteYearHourlyFile(Fixtures + "Moteur.csv", hours);
    engine->Options().Run2.Outputs = {{".eio", Fixtures + "Moteur.eio"},
                                      {"Meter.csv", meters},
                                      {".csv", hours},
                                      {"table.tab", Fixtures + "Moteurtable.tab"}};
    engine->Options().Run2.Files = {{"eplusout.end", Fixtures + "eplusout.end"}};
    engine->Options().Run2.Lines = {"Starting Simulation at 01/01 for RUN PERIOD 1"};
    engine->Write();
    return engine;
}

// The EnergyPlus sections of a run, added to the engine's template library.
inline void AddRunSections()
{
    plat::TStringList lib;
    lib.SetText(RunSections());
    SimulationGlobals().TemplateLibrary->AddLib(lib, "EP.");
}

}   // namespace epluscrun
