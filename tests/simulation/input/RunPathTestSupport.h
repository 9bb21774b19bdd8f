#pragma once
// Shared by the run-path tests: a project document that runs clean on a custom weather archive (one single-zone
// system, two offices), the archive, the fake engine's listing and the template sections a run needs.
#include <fstream>
#include <string>

#include "../engines/doe2/FakeDoe2Engine.h"
#include "Brel.Base64.h"
#include "MiniFamilyDocument.h"
#include "Plat.DateTime.h"
#include "Plat.Files.h"
#include "Plat.FormatSettings.h"
#include "Plat.StringList.h"
#include "TXJCustomBuilding.h"
#include "TXJCustomBuildingSpace.h"
#include "TXJInputFile.h"
#include "TXJSimulationGlobals.h"
#include "XJ.EE.Sim.Basics.PlantAssignment.h"
#include "ZipTestSupport.h"

namespace runpath {

inline std::string Fixture(const std::string& Name)
{
    return std::string(MOR_TEST_FIXTURES) + "/simulation/doe2/" + Name;
}

inline double Start() { return plat::EncodeDate(2009, 1, 1); }
inline double End() { return plat::EncodeDate(2009, 12, 31); }
inline constexpr const char* WeatherBytes = "météo sur mesure";

// A weather archive covering 2009 whose DOE-2 format holds WeatherBytes.
inline void WriteArchive(const std::string& FileName)
{
    const auto date = [](double D) {
        return plat::FormatDateTime("yyyy.mm.dd", D, plat::TFormatSettings::Invariant());
    };
    WriteZipArchive(FileName,
                    {{"TorvaInfo.xml",
                      "<?xml version=\"1.0\"?>\n<TorvaMeteo><Periode><Debut>" + date(Start()) + "</Debut><Fin>" +
                          date(End()) + "</Fin></Periode><Formats><Format><Type>2</Type><Data>" +
                          Base64Encode(WeatherBytes) + "</Data></Format></Formats></TorvaMeteo>"}});
}

// The mini document on the archive ArchiveName over 2009, its reference variant reduced to what a clean run
// needs: one single-zone system and two offices of 500 and 300.
inline minidoc::TXmlElement CleanDocument(const std::string& ArchiveName)
{
    minidoc::TXmlElement root = minidoc::MiniFamilyDocument();
    auto& dov = root.Child("Project").Child("DOV");
    dov.Str("CustomWeatherData", ArchiveName);
    dov.Num("SimPeriodeStart", Start());
    dov.Num("SimPeriodeEnd", End());
    minidoc::TXmlElement& variant = minidoc::Variant(root, 0);
    variant.Child("Etude").Num("WeatherData", 0);
    minidoc::ClearZones(variant);
    auto& systems = minidoc::SystemList(variant).Children();
    systems.erase(systems.begin() + 1, systems.end());
    minidoc::AddSystem(variant, "s-unizone", "Unizone", 2001)
        .Flag("CVCCentralHeatingCapacityAutosize", true)
        .Flag("CVCCentralCoolingCapacityAutosize", true);
    minidoc::AddZone(variant, minidoc::mcOffices, "z-nord", "Bureaux nord", 500).Scalar("CVC", "s-unizone");
    minidoc::AddZone(variant, minidoc::mcOffices, "z-sud", "Bureaux sud", 300).Scalar("CVC", "s-unizone");
    return root;
}

// One listing of a loads, systems and plant run made of the report fixtures, without their engine messages
// (a clean run), marked as test data like each of them; both programs of Engine write it.
inline void CleanListing(fakedoe2::TFakeDoe2Engine& Engine, const std::string& Target)
{
    std::ofstream out(Target, std::ios::binary);
    out << fakedoe2::FixtureMarker << "\n";
    for (const char* part : {"run-loads21.txt", "systems-systems21.txt", "energy-bep-21.txt", "energy-psb-21.txt",
                             "energy-psd-21.txt", "energy-pse-21.txt", "energy-psf-21.txt"}) {
        std::string text = plat::ReadFileBytes(Fixture(part));
        if (text.rfind(fakedoe2::FixtureMarker, 0) == 0) text.erase(0, text.find('\n') + 1);
        for (std::size_t at; (at = text.find("MESSAGE LIST")) != std::string::npos;) {
            const std::size_t next = text.find("REPORT-", at);
            text.erase(text.rfind('\n', at) + 1, next == std::string::npos ? std::string::npos : next - at);
        }
        out << text;
    }
    out.close();
    for (auto* program : {&Engine.Options().Bdl, &Engine.Options().Sim}) program->Outputs = {{"", Target}};
    Engine.Write();
}

// Into the engine's template library: the schedules Building's zones and hot water name, and sections that
// write the zones' areas, the system's name and the report requests.
inline void AddRunSections(const TXJCustomBuilding& Building)
{
    plat::TStringList lib;
    lib.Add("[==" + Building.PlantAssign().DomesticHotWater()->DemandScheduleName() + "==]");
    for (int i = 0; i < Building.NbOfBuildingSpaces(); ++i)
        for (int t = stOC; t <= stAN; ++t) {
            const std::string name =
                Building.BuildingSpaces().Items(i)->GetScheduleSectionName(static_cast<TXJScheduleType>(t));
            if (!name.empty()) lib.Add("[==" + name + "==]");
        }
    for (const char* line : {"[==LOAD.Z1==]", "SPACE AREA <#AREA>", "[==SYS4==]", "SYSTEM <#SNAME>", "[==REPORT.0==]",
                             "REPORTS <#SECTION>"})
        lib.Add(line);
    SimulationGlobals().TemplateLibrary->loadLib(lib);
}

}   // namespace runpath
