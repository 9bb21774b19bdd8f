#pragma once
// Shared by the DOE-2.2 run tests: the engine sections a run writes, the run-path document's offices drawn on
// a two-storey footprint (DOE-2.2 needs the geometry), and the fake engine's listing of a final run.
#include <fstream>
#include <string>
#include <vector>

#include "../engines/doe2/FakeDoe2Engine.h"
#include "MiniFamilyDocument.h"
#include "Plat.Files.h"
#include "Plat.StringList.h"
#include "RunPathTestSupport.h"
#include "TXJCustomBuilding.h"
#include "TXJInputFile.h"
#include "TXJSimulationGlobals.h"
#include "XJ.EE.Sim.Geom.h"
#include "XJ.EE.Sim.IDConverters.h"

namespace doe22run {

inline constexpr const char* AccentedZone = "Bureaux été";

// Test data: the DOE-2.2 sections a run writes, each echoing what tells the parts of the BDL text apart.
inline constexpr const char* Library = "[==HEAD.1==]\n"
                                       "TITLE <#SECTION>\n"
                                       "[==HEAD.4==]\n"
                                       "$ <#SECTION>\n"
                                       "[==POLYGON.0==]\n"
                                       "\"<#POLY_TAG>\" = POLYGON\n"
                                       "[==POLYGON.1==]\n"
                                       "   V<#VNO> = ( <#VTX>, <#VTY> )\n"
                                       "[==POLYGON.2==]\n"
                                       "   ..\n"
                                       "[==FLR==]\n"
                                       "\"FLR-<#GEOM_LVNO>\" = FLOOR POLYGON = \"FLR-<#FLR_POLY>\" Z = <#FLR_Z> ..\n"
                                       "[==LOAD.Z1==]\n"
                                       "\"<#TAG>\" = SPACE AREA = <#AREA> ..\n"
                                       "[==SYS99==]\n"
                                       "\"<#SNAME>\" = SYSTEM ..\n"
                                       "[==Z99==]\n"
                                       "\"<#TAG_ZN>\" = ZONE NAME = \"<#BZNAME>\" ..\n"
                                       "[==REPORT.0==]\n"
                                       "$ REPORTS\n"
                                       "[==FIN.0==]\n"
                                       "END ..\n"
                                       "COMPUTE ..\n"
                                       "STOP ..\n";

// The run-path document on the archive ArchiveName, its two offices drawn one above the other on a rectangle of
// two storeys, one zone each.
inline minidoc::TXmlElement DrawnDocument(const std::string& ArchiveName)
{
    minidoc::TXmlElement root = runpath::CleanDocument(ArchiveName);
    minidoc::TXmlElement& variant = minidoc::Variant(root, 0);
    variant.Child("Etude").Num("BldgZoneGeoMode", 1);
    minidoc::ZoneById(variant, "z-nord").Scalar("DisplayName", AccentedZone).Scalar("ZonesGeometryIndex", "0");
    minidoc::ZoneById(variant, "z-sud").Scalar("ZonesGeometryIndex", "1");
    root.Child("Project").Child("DOV").Scalar(
        "EPlusGeoInfo",
        "<Root><Info><Forme>1</Forme><TypeZonage>3</TypeZonage><NbEtage>2</NbEtage>"
        "<HauteurMurs>3</HauteurMurs><Longueur1>25</Longueur1><Largeur1>20</Largeur1>"
        "<W2WRatioNorth>0.2</W2WRatioNorth><W2WRatioSouth>0.3</W2WRatioSouth></Info></Root>");
    return root;
}

// One DOE-2.2 listing of the reports the run reads back, written by both programs of Engine.
inline void Listing(fakedoe2::TFakeDoe2Engine& Engine, const std::string& Target)
{
    std::ofstream out(Target, std::ios::binary);
    out << fakedoe2::FixtureMarker << "\n";
    const std::vector<std::string> parts = {std::string(MOR_TEST_FIXTURES) + "/simulation/doe22/final-run.txt"};
    for (const std::string& part : parts) {
        std::string text = plat::ReadFileBytes(part);
        if (text.rfind(fakedoe2::FixtureMarker, 0) == 0) text.erase(0, text.find('\n') + 1);
        out << text;
    }
    out.close();
    for (auto* program : {&Engine.Options().Bdl, &Engine.Options().Sim}) program->Outputs = {{"", Target}};
    Engine.Write();
}

// The schedules the building's zones and hot water name, as DOE-2.2 sections.
inline void AddScheduleSections(const TXJCustomBuilding& Building)
{
    plat::TStringList lib;
    runpath::AddScheduleSections(Building, lib);
    // Looked up in the DOE-2.2 sections by the run and without prefix by the validity checks.
    SimulationGlobals().TemplateLibrary->AddLib(lib, "22.");
    SimulationGlobals().TemplateLibrary->AddLib(lib, "");
}

// The footprint tables and the engine library of a DOE-2.2 run: its sections read from Library.
inline void UseLibrary()
{
    InitFootprintTables();
    SetEngineLibraryReader([](std::string& Text, const std::string& Resource, const std::string&) {
        Text = Resource == "DOE22LIB" ? Library : "";
    });
    ResetEngineLibrariesLoaded();
}

}   // namespace doe22run
