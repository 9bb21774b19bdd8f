// The engine inputs of test buildings converted from the mini family document, kept byte for byte for the
// three engines: systems of several kinds, boilers, chillers and loops, pools, cold rooms and counters, zone
// schedules, with or without a drawn geometry. Every input section is written as a run without engine writes
// it; each input handed to a run is kept, then the schedule and curve totals.
//
// The template library has one section for each name the writers ask for (found by writing until no new name
// comes). Each section shows the template values as they stand when it is written: the lines added or changed
// since the section before, the names gone, the count and a hash of the whole list in its order. So the
// expected files hold the values as well as the text.
//
// The expected files lie under tests/fixtures/simulation/<engine>/engine-input/; MOR_WRITE_GOLDEN=1 writes them
// anew from the code as it stands (to be read over before they are kept).
#include <gtest/gtest.h>

#include <cctype>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "Plat.Clock.h"
#include "Plat.DateTime.h"
#include "Plat.Files.h"
#include "Plat.StringList.h"
#include "RunPathTestSupport.h"
#include "TXJBuildingLinks.h"
#include "TXJCustomBuilding.h"
#include "TXJCustomCalculation.h"
#include "TXJCustomRule.h"
#include "TXJInputFile.h"
#include "TXJPageProducer.h"
#include "TXJSimulationGlobals.h"
#include "XJ.EE.Sim.Geom.h"
#include "XJ.EE.Sim.Registration.h"
#include "XJ.EE.Sim.SimulationProject.h"

namespace {

struct TInputCase {
    const char* Name;   // the expected file's
    TXJCalculationType Engine;
    bool Geometry;   // zones drawn on a two-storey footprint
    bool Refrigeration;   // the cold rooms and the counters (DOE-2.2 writes no refrigeration schedule)
};

const TInputCase InputCases[] = {
    {"doe2/engine-input/mini", ctDOE2, false, true},    {"doe2/engine-input/geometry", ctDOE2, true, true},
    {"doe22/engine-input/mini", ctDOE22, false, false}, {"doe22/engine-input/geometry", ctDOE22, true, false},
    {"eplus/engine-input/mini", ctEPlus, false, true},  {"eplus/engine-input/geometry", ctEPlus, true, true},
};

constexpr const char* DumpTag = "VALEURS";
constexpr const char* GoldenMarker = "test data: engine input written by this project's writers";

std::string Hex(std::uint64_t v)
{
    char b[17];
    std::snprintf(b, sizeof b, "%016llx", static_cast<unsigned long long>(v));
    return b;
}

// Line breaks of a value shown on one line.
std::string OneLine(std::string s)
{
    for (std::size_t at = 0; (at = s.find_first_of("\r\n", at)) != std::string::npos;) s.replace(at, 1, "\\n");
    return s;
}

// The values as they stand, against the last time they were shown.
class TValuesView {
public:
    std::string Show(const plat::TStringList& Values)
    {
        std::map<std::string, std::string> now;
        std::uint64_t hash = 0xCBF29CE484222325ull;
        std::string added;
        for (int i = 0; i < Values.Count(); ++i) {
            const std::string& line = Values.Get(i);
            for (char c : line) hash = (hash ^ static_cast<unsigned char>(c)) * 0x100000001B3ull;
            hash = (hash ^ 0x0Au) * 0x100000001B3ull;
            const std::size_t eq = line.find('=');
            const std::string name = line.substr(0, eq);
            now[name] = line;
            const auto was = FLast.find(name);
            if (was == FLast.end() || was->second != line) added += "$ + " + OneLine(line) + "\r\n";
        }
        std::string gone;
        for (const auto& [name, line] : FLast)
            if (!now.count(name)) gone += "$ - " + OneLine(name) + "\r\n";
        FLast = std::move(now);
        return added + gone + "$ = " + std::to_string(Values.Count()) + " " + Hex(hash);
    }

private:
    std::map<std::string, std::string> FLast;
};

class TEngineInputTest : public runpath::TRunPathTestBase, public ::testing::WithParamInterface<TInputCase> {
protected:
    TEngineInputTest() : TRunPathTestBase("inputconfig", "engineinput") {}
    void SetUp() override
    {
        plat::SetClock(&FClock);
        RegisterSimulationModel();
        InitFootprintTables();
        InitSimulationGlobals();
        CreateKALApplication();
        FCase = GetParam();
        How.Engine = FCase.Engine;
        How.ProgramFolder = Dir / "prog/";
        How.Doe2Path = Dir / "doe2/";
        How.Doe22Path = Dir / "doe22/";
        How.EplusPath = Dir / "eplus/";
        How.ProjectFileName = Dir / "projet.wqa";
        for (const char* f : {"prog/", "doe2/", "doe22/", "eplus/"}) plat::ForceDirectories(Dir / f);
        Root = TestDocument();
    }
    void TearDown() override
    {
        TRunPathTestBase::TearDown();
        FreeFootprintTables();
        plat::SetClock(nullptr);
    }

    // The mini document's reference variant reduced to what validates: no system without a type the model
    // writes, every zone served, capacities sized by the engine; a weather city of the engine's own.
    minidoc::TXmlElement TestDocument() const
    {
        minidoc::TXmlElement root = minidoc::MiniFamilyDocument();
        minidoc::TXmlElement& v = minidoc::Variant(root, 0);
        v.Child("Etude").Num("WeatherData", -1);
        auto& systems = minidoc::SystemList(v).Children();
        std::erase_if(systems, [](minidoc::TXmlElement& s) {
            const minidoc::TXmlElement* id = s.Find("Id");
            return id &&
                (id->Text() == "s-0" || id->Text() == "s-1213" || id->Text() == "s-2003" || id->Text() == "s-1500");
        });
        for (minidoc::TXmlElement& s : systems)
            if (s.Find("Id"))
                s.Flag("CVCCentralHeatingCapacityAutosize", true).Flag("CVCCentralCoolingCapacityAutosize", true);
        minidoc::ZoneById(v, "z-froid").Scalar("CVC", "s-2001");
        minidoc::ZoneById(v, "z-comptoir").Scalar("CVC", "s-2001");
        minidoc::ZoneById(v, "z-plenum").Scalar("CVC", "s-2004");
        if (!FCase.Refrigeration) {
            auto& categories = v.Child("Zones").Child("ZoneCategoryData").Children();
            for (int c : {minidoc::mcColdRooms, minidoc::mcCounters}) {
                auto& zones = categories[std::size_t(c)].Child("Data").Children();
                zones.erase(zones.begin() + 1, zones.end());
            }
        }
        if (FCase.Geometry) {
            if (!FCase.Refrigeration) minidoc::ZoneById(v, "z-plenum").Scalar("ZonesGeometryIndex", "4");
            v.Child("Etude").Num("BldgZoneGeoMode", 1);
            root.Child("Project").Child("DOV").Scalar(
                "EPlusGeoInfo",
                "<Root><Info><Forme>1</Forme><TypeZonage>3</TypeZonage><NbEtage>2</NbEtage>"
                "<HauteurMurs>3</HauteurMurs><Longueur1>25</Longueur1><Largeur1>20</Largeur1>"
                "<W2WRatioNorth>0.2</W2WRatioNorth><W2WRatioSouth>0.3</W2WRatioSouth></Info></Root>");
        }
        return root;
    }

    // The library: a section per name, each showing the values.
    static std::string Library(const std::set<std::string>& Names)
    {
        std::string lib;
        for (const std::string& n : Names) lib += Section(n);
        return lib;
    }
    static std::string Section(const std::string& Name)
    {
        return "[==" + Name + "==]\n$ " + Name + "\n<#" + DumpTag + ">\n";
    }

    // Every input the runs are handed, then the totals; the engine's names of missing sections go to Missing.
    std::string WriteInputs(const std::string& Lib, std::set<std::string>& Missing)
    {
        InitSimulationGlobals();
        SetEngineLibraryReader([&Lib](std::string& Text, const std::string& Resource, const std::string&) {
            Text = Resource == "DOELIB" ? Lib : Resource == "VARLIB" ? runpath::VariableLibrary : std::string();
        });
        ResetEngineLibrariesLoaded();
        std::vector<std::string> errors;
        auto project = Build(errors);
        if (!project) {
            ADD_FAILURE() << "no project";
            return std::string();
        }
        TXJCustomCalculation* calc = project->Calculations().CalculationOfType(FCase.Engine);
        TXJCustomBuilding* building = calc->Rules().DOV()->Bproposed();
        // The zones' schedules, under the engine's prefix and without it (the validity checks look them up
        // plain).
        plat::TStringList schedules;
        runpath::AddScheduleSections(*building, schedules);
        plat::TStringList sections;
        for (int i = 0; i < schedules.Count(); ++i) {
            const std::string& marker = schedules.Get(i);
            sections.SetText(sections.Text() + Section(marker.substr(3, marker.size() - 6)));
        }
        SimulationGlobals().TemplateLibrary->AddLib(sections, TXJInputFile::SectionPrefixOf(FCase.Engine));
        if (FCase.Engine != ctDOE2) SimulationGlobals().TemplateLibrary->AddLib(sections, std::string());
        project->SetNoSimulation(true);
        TXJInputFile& input = *SimulationGlobals().TemplateLibrary.Get();
        TValuesView view;
        const auto handler = input.PP().OnHTMLTag;
        input.PP().OnHTMLTag = [&](const std::string& Name, const std::vector<std::string>& Params) {
            return Name == DumpTag ? view.Show(input.ListVal) : handler(Name, Params);
        };
        std::string out;
        TXJBuildingLinks& links = ::BuildingLinks();
        const auto run = links.CalculationRun;
        links.CalculationRun = [&](TXJCustomCalculation* c, int Mode) {
            const std::string file = c->Building()->FileName() + c->InputFileExt();
            out += "=== run " + std::to_string(Mode) + " " + plat::ExtractFileName(file) + "\r\n";
            if (plat::FileExists(file)) out += plat::ReadFileBytes(file);
            run(c, Mode);
        };
        if (project->GetIsValid())
            project->Execute();
        else
            ADD_FAILURE() << ::testing::PrintToString(errors);
        links.CalculationRun = run;
        input.PP().OnHTMLTag = handler;
        const std::pair<const char*, const plat::TStringList*> totals[] = {{"si", &input.ListSCHtotIdx},
                                                                           {"ss", &input.ListSCHtotGra},
                                                                           {"st", &input.ListSCHtotTxt},
                                                                           {"ci", &input.ListCrvtotIdx},
                                                                           {"ct", &input.ListCRVtot}};
        for (const auto& [suffix, list] : totals) {
            out += std::string("=== totals ") + suffix + "\r\n";
            for (int i = 0; i < list->Count(); ++i) out += list->Get(i) + "\r\n";
        }
        // A missing section's text (also cut or with its quotes changed by a schedule's translation).
        for (std::size_t at = 0; (at = out.find(" ??? ***", at)) != std::string::npos; ++at) {
            const char quote = at > 0 ? out[at - 1] : 0;
            if (quote != '"' && quote != '_') continue;
            const std::size_t open = out.rfind(quote, at - 2);
            if (open == std::string::npos || open < 7 || out.compare(open - 7, 7, "ection ") != 0) continue;
            Missing.insert(out.substr(open + 1, at - 2 - open));
        }
        // The test's folder stands for the folder of the project.
        for (std::size_t at = 0; (at = out.find(Dir.Path(), at)) != std::string::npos;)
            out.replace(at, Dir.Path().size(), "<dossier>/");
        return out;
    }

    TInputCase FCase{};
    plat::FixedClock FClock{plat::EncodeDate(2024, 3, 15) + 0.5};
};

TEST_P(TEngineInputTest, WritesTheExpectedInput)
{
    std::set<std::string> names;
    std::string written;
    // Until every section the writers ask for is in the library.
    for (int round = 0; round < 8; ++round) {
        std::set<std::string> missing;
        written = WriteInputs(Library(names), missing);
        if (HasFailure()) return;
        const std::size_t before = names.size();
        names.insert(missing.begin(), missing.end());
        if (names.size() == before && round > 0) break;
    }
    ASSERT_FALSE(written.empty());
    EXPECT_EQ(written.find("??? ***"), std::string::npos) << "a tag or a section the library lacks";

    const std::string file = std::string(MOR_TEST_FIXTURES) + "/simulation/" + FCase.Name + ".golden.txt";
    if (std::getenv("MOR_WRITE_GOLDEN")) {
        plat::ForceDirectories(plat::ExtractFilePath(file));
        plat::AtomicWriteFile(file, std::string(GoldenMarker) + "\r\n" + written);
    }
    std::string expected = plat::ReadFileBytes(file);
    ASSERT_EQ(expected.rfind(GoldenMarker, 0), 0u);
    expected.erase(0, expected.find('\n') + 1);
    // Compared by lines first, for a readable difference.
    plat::TStringList want, got;
    want.SetText(expected);
    got.SetText(written);
    ASSERT_EQ(got.ToVector(), want.ToVector());
    EXPECT_TRUE(written == expected) << "the same lines, other bytes";
}

// The files of a run (inputs and their run copies, the lock, the run information, the schedule and curve
// totals) are made again at every run and hold none of the user's data: none of them waits for the disk.
TEST_P(TEngineInputTest, RunFilesAreNotSynced)
{
    std::set<std::string> missing;
    const std::uint64_t before = plat::FileSyncCount();
    const std::string written = WriteInputs(Library({}), missing);
    EXPECT_NE(written.find("=== run"), std::string::npos);
    EXPECT_EQ(plat::FileSyncCount(), before);
}

INSTANTIATE_TEST_SUITE_P(Engines, TEngineInputTest, ::testing::ValuesIn(InputCases),
                         [](const ::testing::TestParamInfo<TInputCase>& Info) {
                             std::string n = Info.param.Name;
                             for (char& c : n)
                                 if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
                             return n;
                         });

}   // namespace
