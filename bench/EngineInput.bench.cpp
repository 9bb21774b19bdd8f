// Engine input at scale. The document: the tests' mini family document (tests/simulation/input), its reference
// variant holding N offices served by N/10 single-zone systems (N = 10, 100, 1,000, 5,000). The conversion
// makes the model building once per engine and size; the template library has a section for each name the
// writers ask for (found by writing until no new name comes) and the zones' schedules; each section writes a
// line for each field its writer set before it (its own tags, as an installed library has them). Each routine
// stands beside its floor in the same run:
// - the engine input (DOE-2.1E up to 1,000 spaces, its loads run taking at most 1,024 thermal spaces; DOE-2.2,
//   EnergyPlus): every input section written by a run without engine (NoSimulation), as the calculation entry
//   does it (run files, inputs, sizing inputs, totals). Floor: the same number of lines and bytes as each input the run
//   saved, formatted by a plain ostringstream loop and written the same way. Goals: at most 5× the floor at
//   1,000 spaces; the time per space from 100 to 5,000 spaces within 1.3×.
// - the conversion alone (the document into the simulation project, DOE-2.1E; the project released outside
//   the timed part): "ms_per_zone" from 100 to 5,000 zones within 1.3×. Floor: a walk reading every cell of
//   the building variant through the binding.
// Counters: "work_ms", "floor_ms", "ratio", "ms_per_space" (or "ms_per_zone"), "inputs" and "input_kb" (what
// the run saved), "values" (the longest list of template values a section met), "load" (the machine's
// one-minute load average when the figure was taken: it is shared).
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <map>
#include <memory>
#include <set>
#include <sstream>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "BenchSupport.h"
#include "MiniFamilyDocument.h"
#include "Plat.Files.h"
#include "Plat.StringList.h"
#include "TXJBuildingLinks.h"
#include "TXJCustomBuilding.h"
#include "TXJCustomBuildingSpace.h"
#include "TXJCustomCalculation.h"
#include "TXJCustomRule.h"
#include "TXJInputFile.h"
#include "TXJKALApplication.h"
#include "TXJPageProducer.h"
#include "TXJProject.h"
#include "TXJSimulationGlobals.h"
#include "XJ.EE.Sim.Basics.PlantAssignment.h"
#include "XJ.EE.Sim.IDConverters.h"
#include "XJ.EE.Sim.Registration.h"
#include "XJ.EE.Sim.SimulationProject.h"
#include "XJ.EE.XML.Interfaces.h"

namespace {

// The model, the project services and a scratch folder, once for the program.
struct TEngineEnvironment {
    std::string Folder;

    TEngineEnvironment()
    {
        Folder = plat::CreateUniqueTempFolder("bench-engine-input");
        plat::ForceDirectories(Folder + "config/");
        ::setenv("XDG_CONFIG_HOME", (Folder + "config").c_str(), 1);
        RegisterSimulationModel();
        InitSimulationGlobals();
        CreateKALApplication();
    }
    ~TEngineEnvironment()
    {
        FreeKALApplication();
        plat::DeleteTree(Folder);
    }
};

TEngineEnvironment& Environment()
{
    static TEngineEnvironment e;
    return e;
}

// Bench data: the mini document's reference variant with N offices and N/10 single-zone systems.
minidoc::TXmlElement SizedDocument(int Zones)
{
    minidoc::TXmlElement root = minidoc::MiniFamilyDocument();
    minidoc::TXmlElement& variant = minidoc::Variant(root, 0);
    variant.Child("Etude").Num("WeatherData", -1);
    minidoc::ClearZones(variant);
    auto& systems = minidoc::SystemList(variant).Children();
    systems.erase(systems.begin() + 1, systems.end());
    const int nsys = std::max(1, Zones / 10);
    for (int s = 0; s < nsys; ++s)
        minidoc::AddSystem(variant, "s-" + std::to_string(s), "Unizone " + std::to_string(s), 2001)
            .Flag("CVCCentralHeatingCapacityAutosize", true)
            .Flag("CVCCentralCoolingCapacityAutosize", true);
    for (int z = 0; z < Zones; ++z)
        minidoc::AddZone(variant, minidoc::mcOffices, "z-" + std::to_string(z), "Bureau " + std::to_string(z),
                         200 + z % 7 * 50)
            .Scalar("CVC", "s-" + std::to_string(z % nsys));
    return root;
}

struct TFolders {
    TXJSimulationBuild How;
    explicit TFolders(TXJCalculationType Engine, const std::string& Base)
    {
        How.Engine = Engine;
        How.ProgramFolder = Base + "prog/";
        How.Doe2Path = Base + "doe2/";
        How.Doe22Path = Base + "doe22/";
        How.EplusPath = Base + "eplus/";
        How.ProjectFileName = Base + "projet.wqa";
        for (const char* f : {"prog/", "doe2/", "doe22/", "eplus/"}) plat::ForceDirectories(Base + f);
    }
};

// The project of the document; the codes of the errors it was given (below 200000) go to Errors.
std::unique_ptr<TXJProject> Convert(const TXJSimulationBuild& How, minidoc::TMiniDocument& Doc,
                                    std::string* Errors = nullptr)
{
    return BuildSimulationProject(
        How, nullptr, *Doc.Root(),
        [Errors](TXJMsgValidationList*, int ErrNo, const std::vector<std::string>&, const std::string&, std::string&) {
            if (Errors && ErrNo < 200000) *Errors += " " + std::to_string(ErrNo);
        },
        TXJRuleTypes{rtDov});
}

constexpr const char* FieldsTag = "CHAMPS";

// A section of the bench library: its name, then a line for each field given (the fields its writer set
// before it), or the tag that notes them while the library is being found.
std::string Section(const std::string& Name, const std::vector<std::string>* Fields = nullptr)
{
    std::string s = "[==" + Name + "==]\n$ " + Name + "\n";
    if (!Fields) return s + "<#" + FieldsTag + " " + Name + ">\n";
    for (const std::string& f : *Fields) s += "   " + f + " = <#" + f + ">\n";
    return s;
}

// The names of the sections a text says are missing.
void MissingSections(const std::string& Text, std::set<std::string>& Names)
{
    for (std::size_t at = 0; (at = Text.find(" ??? ***", at)) != std::string::npos; ++at) {
        const char quote = at > 0 ? Text[at - 1] : 0;
        if (quote != '"' && quote != '_') continue;
        const std::size_t open = Text.rfind(quote, at - 2);
        if (open == std::string::npos || open < 7 || Text.compare(open - 7, 7, "ection ") != 0) continue;
        Names.insert(Text.substr(open + 1, at - 2 - open));
    }
}

// One input a run saved: its lines and bytes.
struct TSaved {
    int Lines = 0;
    std::size_t Bytes = 0;
};

// A model building of N spaces ready to write its input, and what a run saves.
struct TInputCase {
    std::unique_ptr<TFolders> Folders;
    std::unique_ptr<minidoc::TMiniDocument> Doc;
    std::unique_ptr<TXJProject> Project;
    std::vector<TSaved> Saved;
    std::string FloorFolder;
    plat::TStringList Schedules;   // the schedules' sections
    int Values = 0;   // the longest list of template values a section met
    std::string Errors;   // the codes of the building's errors, from the conversion on

    TInputCase(TXJCalculationType Engine, int Zones)
    {
        const std::string base = plat::CreateUniqueTempFolder("input", Environment().Folder);
        Folders = std::make_unique<TFolders>(Engine, base);
        FloorFolder = base + "floor/";
        plat::ForceDirectories(FloorFolder);
        Doc = std::make_unique<minidoc::TMiniDocument>(SizedDocument(Zones));
        InitSimulationGlobals();
        // The variable library holds the window limit the spaces are checked against, the others nothing.
        SetEngineLibraryReader([](std::string& Text, const std::string& Resource, const std::string&) {
            Text = Resource == "VARLIB" ? "[== V.BUILDING ==]\nGLA_MAX=0.4\n" : "";
        });
        ResetEngineLibrariesLoaded();
        Project = Convert(Folders->How, *Doc, &Errors);
        Project->SetNoSimulation(true);
        TXJInputFile& input = *SimulationGlobals().TemplateLibrary.Get();
        // The zones' schedules.
        TXJCustomBuilding& b = *Building();
        std::set<std::string> scheduleNames{b.PlantAssign().DomesticHotWater()->DemandScheduleName()};
        for (int i = 0; i < b.NbOfBuildingSpaces(); ++i)
            for (int t = stOC; t <= stAN; ++t) {
                const std::string n =
                    b.BuildingSpaces().Items(i)->GetScheduleSectionName(static_cast<TXJScheduleType>(t));
                if (!n.empty()) scheduleNames.insert(n);
            }
        // Under the engine's prefix and without it (the validity checks look them up plain).
        const std::string prefix = TXJInputFile::SectionPrefixOf(Engine);
        static const std::vector<std::string> none;
        for (const std::string& n : scheduleNames) {
            Schedules.SetText(Schedules.Text() + Section(prefix + n, &none));
            if (!prefix.empty()) Schedules.SetText(Schedules.Text() + Section(n, &none));
        }
        input.loadLib(Schedules);
        // A building the engine cannot take writes nothing: said, rather than timed.
        if (!Project->GetIsValid()) throw std::runtime_error("bâtiment refusé par la validation, erreurs" + Errors);
        // Until the library has every section the writers ask for: each section notes the fields written
        // since the section before it (its own, the first time it is written).
        std::map<std::string, std::vector<std::string>> fields;
        std::map<std::string, std::string> seen;   // the values as the last section found them
        const auto handler = input.PP().OnHTMLTag;
        input.PP().OnHTMLTag = [&](const std::string& Name, const std::vector<std::string>& Params) {
            if (Name != FieldsTag || Params.empty()) return handler(Name, Params);
            std::vector<std::string> fresh;
            std::map<std::string, std::string> now;
            for (int i = 0; i < input.ListVal.Count(); ++i) {
                const std::string name = input.ListVal.Names(i);
                const std::string value = input.ListVal.ValueFromIndex(i);
                const auto was = seen.find(name);
                if (was == seen.end() || was->second != value) fresh.push_back(name);
                now[name] = value;
            }
            seen = std::move(now);
            Values = std::max(Values, input.ListVal.Count());
            fields.emplace(Params[0], std::move(fresh));
            return std::string();
        };
        // Each round writes the sections found so far, those met before with their fields; it ends when no
        // section is missing and every one has its fields.
        std::set<std::string> sections;
        for (int round = 0;; ++round) {
            plat::TStringList lib(Schedules);
            bool complete = true;
            for (const std::string& n : sections) {
                const auto f = fields.find(n);
                complete = complete && f != fields.end();
                lib.SetText(lib.Text() + Section(n, f != fields.end() ? &f->second : nullptr));
            }
            input.loadLib(lib);
            std::set<std::string> missing;
            seen.clear();
            Saved = Run(&missing);
            const std::size_t before = sections.size();
            sections.insert(missing.begin(), missing.end());
            if (sections.size() == before && complete) break;
            if (round == 10) throw std::runtime_error("bibliothèque incomplète après dix passes");
        }
        input.PP().OnHTMLTag = handler;
    }

    TXJCustomBuilding* Building() const
    {
        return Project->Calculations().CalculationOfType(Folders->How.Engine)->Rules().DOV()->Bproposed();
    }

    // A run; with Missing, one that notes each input it saves and the sections it lacks (the timed runs only
    // write).
    std::vector<TSaved> Run(std::set<std::string>* Missing)
    {
        if (!Missing) {
            Project->Execute();
            return Saved;
        }
        std::vector<TSaved> saved;
        TXJBuildingLinks& links = ::BuildingLinks();
        const auto run = links.CalculationRun;
        links.CalculationRun = [&](TXJCustomCalculation* c, int Mode) {
            const std::string file = c->Building()->FileName() + c->InputFileExt();
            if (plat::FileExists(file)) {
                const std::string text = plat::ReadFileBytes(file);
                plat::TStringList lines;
                lines.SetText(text);
                saved.push_back({lines.Count(), text.size()});
                MissingSections(text, *Missing);
            }
            run(c, Mode);
        };
        Project->Execute();
        links.CalculationRun = run;
        return saved;
    }

    // The floor: the same lines and bytes formatted by a plain loop, each input written the same way.
    void Floor() const
    {
        int k = 0;
        for (const TSaved& s : Saved) {
            std::ostringstream os;
            const std::size_t width = s.Lines > 0 ? s.Bytes / std::size_t(s.Lines) : 0;
            for (int i = 0; i < s.Lines; ++i) {
                const std::size_t start = std::size_t(os.tellp());
                os << "   FIELD-" << i << " = " << i * 0.25;
                const std::size_t used = std::size_t(os.tellp()) - start + 2;
                if (used < width) os << std::string(width - used, ' ');
                os << "\r\n";
            }
            plat::AtomicWriteFileNoSync(FloorFolder + "floor" + std::to_string(k++) + ".inp", os.str());
        }
    }
};

void ReportLoad(benchmark::State& state)
{
    double load[1] = {0};
    if (getloadavg(load, 1) == 1) state.counters["load"] = load[0];
}

void EngineInput(benchmark::State& state, TXJCalculationType Engine)
{
    Environment();
    const int zones = static_cast<int>(state.range(0));
    TInputCase c(Engine, zones);
    const auto t = bench::WithFloor(
        state, [&] { c.Run(nullptr); }, [&] { c.Floor(); });
    std::size_t bytes = 0;
    for (const TSaved& s : c.Saved) bytes += s.Bytes;
    state.counters["ms_per_space"] = t.workSec * 1e3 / zones;
    state.counters["inputs"] = double(c.Saved.size());
    state.counters["input_kb"] = double(bytes) / 1e3;
    state.counters["values"] = c.Values;
    ReportLoad(state);
}

void BM_EngineInputDOE21E(benchmark::State& state) { EngineInput(state, ctDOE2); }
void BM_EngineInputDOE22(benchmark::State& state) { EngineInput(state, ctDOE22); }
void BM_EngineInputEnergyPlus(benchmark::State& state) { EngineInput(state, ctEPlus); }

// Every cell under a node read as a number and as a text.
double ReadCells(plat::TXMLNode& Node)
{
    double sum = 0;
    const int n = Node.ChildNodeCount();
    for (int i = 0; i < n; ++i) {
        auto child = Node.ChildNodeAt(i);
        if (auto cell = std::dynamic_pointer_cast<IXMLElementCoquille>(child))
            sum += cell->ValueAsDouble(0) + double(cell->ValueAsString(std::string()).size());
        else
            sum += ReadCells(*child);
    }
    return sum;
}

void BM_DocumentToModel(benchmark::State& state)
{
    using Clock = std::chrono::steady_clock;
    Environment();
    const int zones = static_cast<int>(state.range(0));
    const TFolders folders(ctDOE2, plat::CreateUniqueTempFolder("convert", Environment().Folder));
    minidoc::TMiniDocument doc(SizedDocument(zones));
    SetEngineLibraryReader([](std::string& Text, const std::string&, const std::string&) { Text.clear(); });
    // The conversion alone: the project it makes is released outside the timed part.
    std::unique_ptr<TXJProject> made;
    const auto convert = [&] {
        InitSimulationGlobals();
        ResetEngineLibrariesLoaded();
        const auto t0 = Clock::now();
        made = Convert(folders.How, doc);
        const double sec = std::chrono::duration<double>(Clock::now() - t0).count();
        made.reset();
        return sec;
    };
    const auto floor = [&] {
        const auto t0 = Clock::now();
        auto variant = doc.Vocation(0);
        benchmark::DoNotOptimize(ReadCells(*variant));
        return std::chrono::duration<double>(Clock::now() - t0).count();
    };
    for (auto _ : state) convert();
    // Routine and floor in turns, at least five, medians.
    const auto n = std::max<benchmark::IterationCount>(state.iterations(), 5);
    std::vector<double> works, floors;
    for (benchmark::IterationCount i = 0; i < n; ++i) {
        floors.push_back(floor());
        works.push_back(convert());
    }
    const double work = bench::Median(works);
    const double floorSec = bench::Median(floors);
    state.counters["work_ms"] = work * 1e3;
    state.counters["floor_ms"] = floorSec * 1e3;
    state.counters["ratio"] = work / floorSec;
    state.counters["ms_per_zone"] = work * 1e3 / zones;
    ReportLoad(state);
}

}   // namespace

// DOE-2.1E takes at most 1,024 thermal spaces: a building of 5,000 spaces stops at its loads run, nothing
// more is written.
BENCHMARK(BM_EngineInputDOE21E)->Arg(10)->Arg(100)->Arg(1000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_EngineInputDOE22)->Arg(10)->Arg(100)->Arg(1000)->Arg(5000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_EngineInputEnergyPlus)->Arg(10)->Arg(100)->Arg(1000)->Arg(5000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DocumentToModel)->Arg(100)->Arg(1000)->Arg(5000)->Unit(benchmark::kMillisecond);
