#pragma once
// Shared by the run-path tests: a project document that runs clean on a custom weather archive (one single-zone
// system, two offices), the archive, the fake engine's listing, the template sections a run needs and the
// fixture that builds the project from the document.
#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "../engines/doe2/FakeDoe2Engine.h"
#include "Brel.Base64.h"
#include "MiniFamilyDocument.h"
#include "Plat.DateTime.h"
#include "Plat.Files.h"
#include "Plat.FormatSettings.h"
#include "Plat.StringList.h"
#include "ScopedEnv.h"
#include "TXJBuildingLinks.h"
#include "TXJCustomBuilding.h"
#include "TXJCustomBuildingSpace.h"
#include "TXJInputFile.h"
#include "TXJKALApplication.h"
#include "TXJSimulationGlobals.h"
#include "TempDir.h"
#include "XJ.EE.Sim.Basics.PlantAssignment.h"
#include "XJ.EE.Sim.Factory.h"
#include "XJ.EE.Sim.IDConverters.h"
#include "XJ.EE.Sim.Links.h"
#include "XJ.EE.Sim.SimulationProject.h"
#include "ZipTestSupport.h"

namespace runpath {

inline std::string Fixture(const std::string& Name)
{
    return std::string(MOR_TEST_FIXTURES) + "/simulation/doe2/" + Name;
}

// Test data: the variable library of a run, holding only the window limit the spaces' check needs.
inline constexpr const char* VariableLibrary = "[== V.BUILDING ==]\nGLA_MAX=0.4\n";

// The engine libraries of a run: the variable library above, the others empty.
inline void ReadRunLibrary(std::string& Text, const std::string& Resource, const std::string&)
{
    Text = Resource == "VARLIB" ? VariableLibrary : "";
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

// The report fixtures of a clean loads, systems and plant run, in the listing's order.
inline std::vector<std::string> CleanListingParts()
{
    return {"run-loads21.txt",   "systems-systems21.txt", "energy-bep-21.txt", "energy-psb-21.txt",
            "energy-psd-21.txt", "energy-pse-21.txt",     "energy-psf-21.txt"};
}

// The text of one report fixture without its marker line and its engine messages, followed by the blank lines
// the engine leaves before the next report.
inline std::string ListingPart(const std::string& Part)
{
    std::string text = plat::ReadFileBytes(Fixture(Part));
    if (text.rfind(fakedoe2::FixtureMarker, 0) == 0) text.erase(0, text.find('\n') + 1);
    for (std::size_t at; (at = text.find("MESSAGE LIST")) != std::string::npos;) {
        const std::size_t next = text.find("REPORT-", at);
        text.erase(text.rfind('\n', at) + 1, next == std::string::npos ? std::string::npos : next - at);
    }
    if (!text.empty() && text.back() != '\n') text += '\n';
    return text + "\n\n\n";
}

// Writes Text as the listing Target, marked as test data like each fixture.
inline void WriteListing(const std::string& Target, const std::string& Text)
{
    std::ofstream out(Target, std::ios::binary);
    out << fakedoe2::FixtureMarker << "\n" << Text;
}

// One listing of a loads, systems and plant run made of the report fixtures, without their engine messages
// (a clean run), marked as test data like each of them; both programs of Engine write it.
inline void CleanListing(fakedoe2::TFakeDoe2Engine& Engine, const std::string& Target)
{
    std::string text;
    for (const std::string& part : CleanListingParts()) text += ListingPart(part);
    WriteListing(Target, text);
    for (auto* program : {&Engine.Options().Bdl, &Engine.Options().Sim}) program->Outputs = {{"", Target}};
    Engine.Write();
}

// Into Lib: an empty section for each schedule Building's zones and hot water name.
inline void AddScheduleSections(const TXJCustomBuilding& Building, plat::TStringList& Lib)
{
    Lib.Add("[==" + Building.PlantAssign().DomesticHotWater()->DemandScheduleName() + "==]");
    for (int i = 0; i < Building.NbOfBuildingSpaces(); ++i)
        for (int t = stOC; t <= stAN; ++t) {
            const std::string name =
                Building.BuildingSpaces().Items(i)->GetScheduleSectionName(static_cast<TXJScheduleType>(t));
            if (!name.empty()) Lib.Add("[==" + name + "==]");
        }
}

// Into the engine's template library: the schedules Building's zones and hot water name, and sections that
// write the zones' areas, the system's name and the report requests.
inline void AddRunSections(const TXJCustomBuilding& Building)
{
    plat::TStringList lib;
    AddScheduleSections(Building, lib);
    for (const char* line : {"[==LOAD.Z1==]", "SPACE AREA <#AREA>", "[==SYS4==]", "SYSTEM <#SNAME>", "[==REPORT.0==]",
                             "REPORTS <#SECTION>"})
        lib.Add(line);
    SimulationGlobals().TemplateLibrary->loadLib(lib);
}

// The model registered with its links, a scratch configuration and folder, and the document the test prepares
// in SetUp with how its project is built.
class TProjectBuildTestBase : public ::testing::Test {
protected:
    TProjectBuildTestBase(const std::string& ConfigName, const std::string& DirName) : Config(ConfigName), Dir(DirName)
    {}

    void TearDown() override
    {
        FreeKALApplication();
        SetCurrentBuilding(nullptr);
        SetEngineLibraryReader(nullptr);
        ResetEngineLibrariesLoaded();
        InitSimulationGlobals();
    }

    TXJScopedFactory Factories;
    TXJScopedModelLinks ModelLinks;
    TXJScopedBuildingLinks BuildingLinks;
    TempDir Config;
    ScopedEnv Xdg{"XDG_CONFIG_HOME", Config.Path()};
    TempDir Dir;
    minidoc::TXmlElement Root{"Root"};
    std::unique_ptr<minidoc::TMiniDocument> Doc;
    TXJSimulationBuild How;
};

// Beside it, the fake engine the test installs; Build makes the project of the document as the project services
// do.
class TRunPathTestBase : public TProjectBuildTestBase {
protected:
    using TProjectBuildTestBase::TProjectBuildTestBase;

    // The project of Root as How asks, the validation messages (number and values) gathered into Errors.
    std::unique_ptr<TXJProject> Build(std::vector<std::string>& Errors)
    {
        Doc = std::make_unique<minidoc::TMiniDocument>(Root);
        return BuildSimulationProject(
            How, nullptr, *Doc->Root(),
            [&](TXJMsgValidationList*, int ErrNo, const std::vector<std::string>& Values, const std::string&,
                std::string&) {
                std::string text = std::to_string(ErrNo);
                for (const std::string& v : Values) text += " " + v;
                Errors.push_back(text);
            },
            TXJRuleTypes{rtDov});
    }

    std::unique_ptr<fakedoe2::TFakeDoe2Engine> Engine;
};

}   // namespace runpath
