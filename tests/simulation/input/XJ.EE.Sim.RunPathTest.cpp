// The run path end to end, as the project services take it: the family document becomes a simulation
// project on a custom weather archive, the DOE-2.1E input is written and run through the fake engine, and
// the listing's figures come back into the document.
#include <gtest/gtest.h>

#include <fstream>
#include <string>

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
#include "TXJCustomCalculation.h"
#include "TXJCustomRule.h"
#include "TXJInputFile.h"
#include "TXJKALApplication.h"
#include "TXJSimulationGlobals.h"
#include "TempDir.h"
#include "XJ.EE.Sim.Basics.PlantAssignment.h"
#include "XJ.EE.Sim.Factory.h"
#include "XJ.EE.Sim.IDConverters.h"
#include "XJ.EE.Sim.Links.h"
#include "XJ.EE.Sim.Registration.h"
#include "XJ.EE.Sim.SimulationProject.h"
#include "XJ.EE.Sim.StoreResults.h"
#include "XJ.EE.XML.Project.h"
#include "XJ.EE.XML.Usage.h"
#include "ZipTestSupport.h"

namespace {

std::string Fixture(const std::string& Name) { return std::string(MOR_TEST_FIXTURES) + "/simulation/doe2/" + Name; }

// One listing made of several report fixtures, marked as test data like each of them.
void Listing(const std::string& Target, std::initializer_list<const char*> Parts)
{
    std::ofstream out(Target, std::ios::binary);
    out << fakedoe2::FixtureMarker << "\n";
    for (const char* part : Parts) {
        std::string text = plat::ReadFileBytes(Fixture(part));
        if (text.rfind(fakedoe2::FixtureMarker, 0) == 0) text.erase(0, text.find('\n') + 1);
        // A clean run: the fixtures' engine messages are left out.
        for (std::size_t at; (at = text.find("MESSAGE LIST")) != std::string::npos;) {
            const std::size_t next = text.find("REPORT-", at);
            text.erase(text.rfind('\n', at) + 1, next == std::string::npos ? std::string::npos : next - at);
        }
        out << text;
    }
}

std::string Date(double D) { return plat::FormatDateTime("yyyy.mm.dd", D, plat::TFormatSettings::Invariant()); }

class TRunPathTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        RegisterSimulationModel();
        InitSimulationGlobals();
        CreateKALApplication();
        SetEngineLibraryReader([](std::string& Text, const std::string&, const std::string&) { Text.clear(); });
        ResetEngineLibrariesLoaded();

        // The project file's folder holds its weather archive, covering the whole of 2009.
        const double start = plat::EncodeDate(2009, 1, 1), end = plat::EncodeDate(2009, 12, 31);
        WriteZipArchive(Dir / "meteo.twdf",
                        {{"TorvaInfo.xml",
                          "<?xml version=\"1.0\"?>\n<TorvaMeteo><Periode><Debut>" + Date(start) + "</Debut><Fin>" +
                              Date(end) + "</Fin></Periode><Formats><Format><Type>2</Type><Data>" +
                              Base64Encode("météo sur mesure") + "</Data></Format></Formats></TorvaMeteo>"}});
        Root = minidoc::MiniFamilyDocument();
        auto& dov = Root.Child("Project").Child("DOV");
        dov.Num("CustomWeatherData", 0);
        dov.Str("CustomWeatherData", "meteo.twdf");
        dov.Num("SimPeriodeStart", start);
        dov.Num("SimPeriodeEnd", end);
        // The reference variant reduced to what a clean run needs: one single-zone system and two offices.
        minidoc::TXmlElement& variant = minidoc::Variant(Root, 0);
        variant.Child("Etude").Num("WeatherData", 0);
        minidoc::ClearZones(variant);
        auto& systems = minidoc::SystemList(variant).Children();
        systems.erase(systems.begin() + 1, systems.end());
        minidoc::AddSystem(variant, "s-unizone", "Unizone", 2001)
            .Flag("CVCCentralHeatingCapacityAutosize", true)
            .Flag("CVCCentralCoolingCapacityAutosize", true);
        minidoc::AddZone(variant, minidoc::mcOffices, "z-nord", "Bureaux nord", 500).Scalar("CVC", "s-unizone");
        minidoc::AddZone(variant, minidoc::mcOffices, "z-sud", "Bureaux sud", 300).Scalar("CVC", "s-unizone");

        How.ProgramFolder = Dir / "prog/";
        How.Doe2Path = Dir / "doe2/";
        How.Torva = true;
        How.ProjectFileName = Dir / "projet.wqa";
        Engine = std::make_unique<fakedoe2::TFakeDoe2Engine>(How.Doe2Path);
        Listing(Dir / "listing.txt",
                {"run-loads21.txt", "systems-systems21.txt", "energy-bep-21.txt", "energy-psb-21.txt",
                 "energy-psd-21.txt", "energy-pse-21.txt", "energy-psf-21.txt"});
        for (auto* program : {&Engine->Options().Bdl, &Engine->Options().Sim})
            program->Outputs = {{"", Dir / "listing.txt"}};
        Engine->Write();
    }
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
    TempDir Config{"runconfig"};
    ScopedEnv Xdg{"XDG_CONFIG_HOME", Config.Path()};
    TempDir Dir{"runpath"};
    minidoc::TXmlElement Root{"Root"};
    std::unique_ptr<minidoc::TMiniDocument> Doc;
    TXJSimulationBuild How;
    std::unique_ptr<fakedoe2::TFakeDoe2Engine> Engine;
};

TEST_F(TRunPathTest, DocumentToEngineToDocument)
{
    Doc = std::make_unique<minidoc::TMiniDocument>(Root);
    std::vector<std::string> errors;
    auto project = BuildSimulationProject(
        How, nullptr, *Doc->Root(),
        [&](TXJMsgValidationList*, int ErrNo, const std::vector<std::string>& Values, const std::string&,
            std::string&) {
            std::string text = std::to_string(ErrNo);
            for (const std::string& v : Values) text += " " + v;
            errors.push_back(text);
        },
        TXJRuleTypes{rtDov});
    ASSERT_TRUE(project);
    TXJCustomCalculation* calc = project->Calculations().CalculationOfType(ctDOE2);
    EXPECT_TRUE(calc->CustomWeatherFile());
    EXPECT_EQ(plat::ReadFileBytes(calc->PathMET() + "WCUSTOM.BIN"), "météo sur mesure");
    TXJCustomBuilding* building = calc->Rules().DOV()->Bproposed();
    ASSERT_GT(building->NbOfBuildingSpaces(), 0);
    // The engine's template library holds the schedules the zones and the hot water name.
    std::vector<std::string> schedules{building->PlantAssign().DomesticHotWater()->DemandScheduleName()};
    for (int i = 0; i < building->NbOfBuildingSpaces(); ++i)
        for (int t = stOC; t <= stAN; ++t)
            schedules.push_back(
                building->BuildingSpaces().Items(i)->GetScheduleSectionName(static_cast<TXJScheduleType>(t)));
    plat::TStringList library;
    for (const std::string& name : schedules)
        if (!name.empty()) library.Add("[==" + name + "==]");
    // Spaces, the system and the report requests write their names.
    for (const char* line : {"[==LOAD.Z1==]", "SPACE <#TZNAME> AREA <#AREA>", "[==SYS4==]", "SYSTEM <#SNAME>",
                             "[==REPORT.0==]", "REPORTS <#SECTION>"})
        library.Add(line);
    SimulationGlobals().TemplateLibrary->loadLib(library);
    ASSERT_TRUE(project->GetIsValid()) << ::testing::PrintToString(errors);

    EXPECT_EQ(calc->Rules().DOV()->WeatherFile(), calc->PathMET() + "WCUSTOM.BIN");
    project->Execute();
    const auto calls = Engine->Calls();
    ASSERT_FALSE(calls.empty()) << ::testing::PrintToString(errors);
    EXPECT_TRUE(calc->RunOK()) << calc->ErrorCode() << " " << calc->InternalError() << " "
                               << ::testing::PrintToString(Engine->Programs()) << ::testing::PrintToString(errors);
    // The engine was given the run's copy of the custom weather (removed with the run's files).
    EXPECT_EQ(calls.back().Value("weather.bin"), calc->FileName() + "weather.bin");
    // The input holds the document's two zones (by their areas), its system and the report requests.
    std::string input;   // loads then systems: each run gives its own input
    for (const auto& c : calls) input += c.Input;
    for (const char* text : {"AREA 500", "AREA 300", "SYSTEM Unizone", "REPORTS LOADS", "REPORTS SYSTEMS"})
        EXPECT_NE(input.find(text), std::string::npos) << text;
    // The listing comes back as consumptions, peaks and system flows.
    EXPECT_GT(building->GetMonthlyConsumption(etElectricity, 0), 0);
    EXPECT_GT(building->GetSimulatedPeakLoad(etmCooling), 0);
    EXPECT_GT(building->GetFlowToAreaRatio(), 0);

    ASSERT_TRUE(StoreSimulationResults(*project, *Doc->Root(), ctDOE2, TXJRuleTypes{rtDov}));
    auto dov = plat::IntfCast<IXMLProject>(Doc->Root()->ChildNode("Project"))->Get_DOV();
    EXPECT_EQ(dov->Get_ReturnCode(), 0);
    EXPECT_TRUE(Doc->Vocation(0)->Get_SimOk());
    const double january =
        dov->Get_MonthlyData()->Get_MonthUsage(1)->Get_ElectricityUsage()->Get_kWhConsumption()->ValueAsDouble(0);
    EXPECT_DOUBLE_EQ(january, building->GetMonthlyConsumption(etElectricity, 0));
    auto power = dov->Get_EnergyEndUsage()->Get_Electricity();
    EXPECT_DOUBLE_EQ(power->Get_CatAreaLights()->ValueAsDouble(-1),
                     building->GetEnergyYearUsage(etElectricity, ueAreaLights));
    EXPECT_GT(power->Get_CatAreaLights()->ValueAsDouble(0), 0);
    EXPECT_GT(Doc->Vocation(0)->Get_VocationSummary()->Get_FloorPerZone()->Count(), 0);
}

}   // namespace
