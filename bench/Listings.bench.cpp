// Engine listings and result files read back, at 1, 10 and 100 MB:
// - a DOE-2.1E and a DOE-2.2 listing made from the tests' full listings (tests/fixtures/simulation,
//   run-full21.txt and run-full22.txt): their header and the reports a run prints once, then the reports printed
//   per system, zone, space or plant equipment (SV-A, SS-A, SS-B, SS-H, SS-F, SS-P, LS-B, REFG, PS-H) and a page
//   of hourly values, again and again with the systems, zones and equipment of each repetition named apart;
//   read from the file through the extractor in mode 0: the index and every reader;
// - an EnergyPlus meter file and a variables file of a year of hourly values (8,760 lines, one monthly line at
//   each month's end) for 1, 10 and 100 meters (and as many variables), read by the meter and results readers,
//   made into the building's hourly result tables with their statistics; then those tables read back from the
//   file the building writes after a run, as a stored run reads them.
// The floor reads the same file(s) into one buffer and splits them into lines (the start and end of each). Goal: ratio ≤ 5 and
// a time per line (listings) or per value (result files) within 1.3× across sizes. Counters: "ratio",
// "work_ms", "floor_ms", "ns_per_line" (or "ns_per_value"), "floor_ns_per_line", "mb", "lines", "load"; for the
// listings also "cpu_ns_per_line" (this thread's processor time) and the minor page faults per thousand lines
// of the routine and of the floor ("faults_per_kline", "floor_faults_per_kline"): a listing of 100 MB holds
// more memory than the heap keeps between runs (README, the process's heap), so each of its runs, the floor's
// too, takes fresh pages from the system. The result files are numbers, which the line-splitting floor never
// reads: beside it "parse_floor_ms" and "parse_ratio" compare them with a floor that also reads every field
// as a number (std::from_chars), median of five runs taken after the others.
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <algorithm>
#include <charconv>
#include <chrono>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "BenchSupport.h"
#include "Plat.Files.h"
#include "Plat.StringList.h"
#include "TXJBuildingLinks.h"
#include "TXJCustomBuilding.h"
#include "TXJCustomCalculation.h"
#include "TXJCustomReport.h"
#include "TXJEplusBuilding.h"
#include "TXJEplusCalculation.h"
#include "TXJEplusExtractor.h"
#include "TXJHourlyReports.h"
#include "TXJSimulationGlobals.h"
#include "XJ.EE.Sim.DOE2.Basics.h"
#include "XJ.EE.Sim.Eplus.ExtractClass.h"
#include "XJ.EE.Sim.Factory.h"
#include "XJ.EE.Sim.Links.h"
#include "XJ.EE.Sim.Registration.h"

namespace {

namespace fs = std::filesystem;

fs::path WorkFolder()
{
    // A folder of its own (two runs side by side never share it), removed at exit: the removal is asked for
    // once the folder's name is made, so that it runs before the name is destroyed.
    static const fs::path dir = plat::CreateUniqueTempFolder("mor-bench-listings-");
    static const bool removed = [] {
        return std::atexit([] {
                   std::error_code ec;
                   fs::remove_all(dir, ec);
               }) == 0;
    }();
    (void)removed;
    return dir;
}

// A routine timed by turns, with the medians of its processor time and faults.
template <class F>
struct TCounted {
    F Run;
    std::vector<double> Cpu, Faults;
    void operator()()
    {
        const bench::TThreadUse before = bench::ThreadUse();
        Run();
        const bench::TThreadUse after = bench::ThreadUse();
        Cpu.push_back(after.cpuSec - before.cpuSec);
        Faults.push_back(double(after.faults - before.faults));
    }
};
template <class F>
TCounted<F> Counted(F f)
{
    return TCounted<F>{std::move(f), {}, {}};
}

void ReportLoad(benchmark::State& state)
{
    double load[1] = {0};
    if (getloadavg(load, 1) == 1) state.counters["load"] = load[0];
}

// The floor: the file read whole into one buffer, then cut into lines at LF (a CR before it dropped), the
// start and end of each recorded. No string per line: that would add an allocation per line (and, at 100 MB,
// the fresh pages of the heap and the freeing of millions of blocks) which no reader of the file needs, and
// the floor must stay a lower bound. For the same reason its room is the listing's own (TXJListingAllocator):
// left unfilled before the read, its blocks of 4 MB and more mapped in huge pages and kept for the next read,
// as the listing's are; in fresh pages of 4 KB a block of 100 MB costs tens of thousands of page faults, which
// the floor would count and the routine not.
std::size_t ReadAndSplit(const std::string& File)
{
    std::ifstream in(File, std::ios::binary);
    std::vector<char, TXJListingAllocator<char>> text(static_cast<std::size_t>(fs::file_size(File)));
    in.read(text.data(), static_cast<std::streamsize>(text.size()));
    std::vector<std::string_view, TXJListingAllocator<std::string_view>> lines;
    lines.reserve(static_cast<std::size_t>(std::count(text.begin(), text.end(), '\n')) + 1);
    const std::string_view all(text.data(), text.size());
    std::size_t start = 0;
    while (start < all.size()) {
        std::size_t end = all.find('\n', start);
        if (end == std::string_view::npos) end = all.size();
        std::size_t stop = end;
        if (stop > start && all[stop - 1] == '\r') --stop;
        lines.push_back(all.substr(start, stop - start));
        start = end + 1;
    }
    benchmark::DoNotOptimize(lines.data());
    return lines.size();
}

// A second floor for the result files, which are numbers: the same read and split (views), then every field of every
// line cut at the separator and read as a number by std::from_chars (blanks passed); the sum of the numbers.
double ReadSplitAndParse(const std::string& File, char Separator)
{
    std::ifstream in(File, std::ios::binary);
    std::string text(static_cast<std::size_t>(fs::file_size(File)), '\0');
    in.read(text.data(), static_cast<std::streamsize>(text.size()));
    std::vector<std::string_view> lines;
    lines.reserve(static_cast<std::size_t>(std::count(text.begin(), text.end(), '\n')) + 1);
    const std::string_view all(text);
    for (std::size_t start = 0; start < all.size();) {
        std::size_t end = all.find('\n', start);
        if (end == std::string_view::npos) end = all.size();
        lines.push_back(all.substr(start, end - start));
        start = end + 1;
    }
    double sum = 0;
    for (const std::string_view line : lines)
        for (std::size_t start = 0; start <= line.size();) {
            std::size_t end = line.find(Separator, start);
            if (end == std::string_view::npos) end = line.size();
            std::size_t from = start;
            while (from < end && line[from] == ' ') ++from;
            double v = 0;
            if (std::from_chars(line.data() + from, line.data() + end, v).ec == std::errc()) sum += v;
            start = end + 1;
        }
    return sum;
}

// The median time of a few runs of a routine, in seconds.
template <class F>
double MedianSeconds(F f)
{
    std::vector<double> runs;
    for (int i = 0; i < 5; ++i) {
        const auto t0 = std::chrono::steady_clock::now();
        f();
        runs.push_back(std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count());
    }
    return bench::Median(std::move(runs));
}

std::string Replace(std::string s, const std::string& From, const std::string& To)
{
    for (std::size_t at = s.find(From); at != std::string::npos; at = s.find(From, at + To.size()))
        s.replace(at, From.size(), To);
    return s;
}

// ---------------------------------------------------------------------------------------------------------
// DOE-2 listings

struct TListing {
    std::string File;
    int Lines = 0;
    double Megabytes = 0;
};

// A report of the fixture: its title line's key ("SV-A") and its lines up to the next report's title.
struct TSegment {
    std::string Key;
    std::string Text;
};

// The reports printed once per system, zone, space or plant equipment: those a large building repeats.
bool PerObject(const std::string& Key)
{
    for (const char* k : {"SV-A", "SS-A", "SS-B", "SS-H", "SS-F", "SS-P", "LS-B", "REFG", "PS-H"})
        if (Key == k) return true;
    return false;
}

// One page of an hourly report: 24 hours of three values (a page other than the first of its report, which the
// hourly titles reader passes over, as it passes every page but the first).
std::string HourlyPage(int Page)
{
    std::string t = "\n\n\nHOURLY REPORT- REPORT-HR1  PAGE " + std::to_string(Page * 10 + 1) +
        "\ncaption line\nMMDDHH   ELEC    GAS     DRY\n         TOTAL   TOTAL   BULB\n------   ----(1) ----(2) "
        "----(5)\n";
    for (int h = 1; h <= 24; ++h) t += "0101" + std::to_string(h) + "   10.0    2.0     30.0\n";
    return t;
}

// The fixture's header (the lines above its first report) and the reports printed once, then the reports of
// each object and a page of hourly values again and again, the systems, zones and equipment of each repetition
// named apart, until the file holds Megabytes.
TListing MakeListing(const std::string& Fixture, int Megabytes)
{
    TListing l;
    l.File = (WorkFolder() / (fs::path(Fixture).stem().string() + "-" + std::to_string(Megabytes) + "mb.sim")).string();
    plat::TStringList source;
    source.LoadFromFile(std::string(MOR_TEST_FIXTURES) + "/simulation/" + Fixture);
    std::string text;
    std::vector<TSegment> segments;
    for (int i = 0; i < source.Count(); ++i) {
        const std::string& line = source.Get(i);
        if (line.rfind("REPORT-", 0) == 0) {
            const std::size_t at = line.find_first_not_of(' ', 7);
            segments.push_back({line.substr(at, line.find(' ', at) - at), std::string()});
        }
        (segments.empty() ? text : segments.back().Text) += line + "\n";
    }
    std::string block;
    for (const TSegment& seg : segments) (PerObject(seg.Key) ? block : text) += seg.Text;
    const std::size_t target = static_cast<std::size_t>(Megabytes) << 20;
    for (int k = 1; text.size() < target; ++k) {
        const std::string n = std::to_string(k);
        text += Replace(Replace(Replace(block, "SYST-", "SYST-" + n + "-"), "ZC-", "ZC-" + n + "-"), "EQU-",
                        "EQU-" + n + "-");
        text += HourlyPage(k);
    }
    for (char c : text) l.Lines += c == '\n';
    std::ofstream(l.File, std::ios::binary) << text;
    l.Megabytes = static_cast<double>(text.size()) / (1 << 20);
    return l;
}

const TListing& ListingOf(const std::string& Fixture, int Megabytes)
{
    static std::map<std::pair<std::string, int>, TListing> made;
    auto it = made.find({Fixture, Megabytes});
    if (it == made.end()) it = made.emplace(std::make_pair(Fixture, Megabytes), MakeListing(Fixture, Megabytes)).first;
    return it->second;
}

// A building of the engine's calculation type, as far as the extractor asks.
TXJCalculationType CurrentEngine = ctDOE2;
alignas(16) unsigned char BuildingStorage[16] = {};

int ReadListing(const std::string& File, TXJCalculationType Engine)
{
    CurrentEngine = Engine;
    ModelLinks().BuildingCalculationType = [](const TXJCustomBuilding*) { return CurrentEngine; };
    TXJDoe2Extractor ex(reinterpret_cast<TXJCustomBuilding*>(&BuildingStorage));
    ex.Extract(File, 0, true);
    const TXJDOE2rapportSVA* sva = ex.SVA();
    return static_cast<int>(ex.ErrCode()) + (sva ? sva->NbOfSystems() : 0) +
        (ex.Mess() ? ex.Mess()->Warnings.Count() : 0);
}

void ListingBench(benchmark::State& state, const std::string& Fixture, TXJCalculationType Engine)
{
    InitSimulationGlobals();
    const TListing& l = ListingOf(Fixture, static_cast<int>(state.range(0)));
    auto work = Counted([&] { benchmark::DoNotOptimize(ReadListing(l.File, Engine)); });
    auto floor = Counted([&] { benchmark::DoNotOptimize(ReadAndSplit(l.File)); });
    const bench::TFloorTimes t = bench::WithFloor(state, std::ref(work), std::ref(floor));
    state.counters["ns_per_line"] = t.workSec * 1e9 / l.Lines;
    state.counters["floor_ns_per_line"] = t.floorSec * 1e9 / l.Lines;
    state.counters["cpu_ns_per_line"] = bench::Median(work.Cpu) * 1e9 / l.Lines;
    state.counters["faults_per_kline"] = bench::Median(work.Faults) * 1e3 / l.Lines;
    state.counters["floor_faults_per_kline"] = bench::Median(floor.Faults) * 1e3 / l.Lines;
    state.counters["lines"] = l.Lines;
    state.counters["mb"] = l.Megabytes;
    ReportLoad(state);
}

void BM_Doe21Listing(benchmark::State& state) { ListingBench(state, "doe2/run-full21.txt", ctDOE2); }
void BM_Doe22Listing(benchmark::State& state) { ListingBench(state, "doe22/run-full22.txt", ctDOE22); }
BENCHMARK(BM_Doe21Listing)->Arg(1)->Arg(10)->Arg(100)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Doe22Listing)->Arg(1)->Arg(10)->Arg(100)->Unit(benchmark::kMillisecond);

// ---------------------------------------------------------------------------------------------------------
// EnergyPlus result files

const char* const MeterNames[] = {"InteriorLights:Electricity",   "Fans:Electricity",  "Heating:Gas",
                                  "Cooling:Electricity",          "Pumps:Electricity", "WaterSystems:Gas",
                                  "InteriorEquipment:Electricity"};
const char* const MonthNamesEn[] = {"January", "February", "March",     "April",   "May",      "June",
                                    "July",    "August",   "September", "October", "November", "December"};
constexpr int DaysIn[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};

// A year of hourly lines of Columns values each; for meters each column has its monthly twin, filled on a line
// at each month's end.
std::string HourlyFile(int Columns, bool Meters)
{
    std::string head = "Date/Time";
    for (int c = 0; c < Columns; ++c) {
        const std::string name =
            Meters ? std::string(MeterNames[c % 7]) : "ZONE " + std::to_string(c) + ":Zone Mean Air Temperature";
        head += "," + name + (Meters ? " [J](Hourly)" : " [C](Hourly)");
        if (Meters) head += "," + name + " [J](Monthly)";
    }
    std::string text = head + "\n";
    char stamp[32];
    int hourOfYear = 0;
    for (int m = 0; m < 12; ++m) {
        for (int d = 1; d <= DaysIn[m]; ++d)
            for (int h = 1; h <= 24; ++h, ++hourOfYear) {
                std::snprintf(stamp, sizeof stamp, " %02d/%02d  %02d:00:00", m + 1, d, h);
                text += stamp;
                for (int c = 0; c < Columns; ++c) {
                    text += "," + std::to_string(3600000 + 1000 * ((hourOfYear + 7 * c) % 997));
                    if (Meters) text += ",";
                }
                text += "\n";
            }
        if (!Meters) continue;
        text += std::string(" ") + MonthNamesEn[m];
        for (int c = 0; c < Columns; ++c) text += ",," + std::to_string(2678400000LL + 1000LL * c);
        text += "\n";
    }
    return text;
}

// An EnergyPlus building whose files are "Moteur" + suffix in a folder of its own.
struct TEplusRun {
    fs::path Dir;
    std::string Meter, Variables;
    double Megabytes = 0;
    long long Values = 0;
    std::unique_ptr<TXJEplusCalculation> Calculation;
    std::unique_ptr<TXJEplusBuilding> Building;

    explicit TEplusRun(int Columns)
    {
        Dir = WorkFolder() / ("eplus-" + std::to_string(Columns));
        fs::create_directories(Dir);
        Meter = (Dir / "MoteurMeter.csv").string();
        Variables = (Dir / "Moteur.csv").string();
        const std::string meters = HourlyFile(Columns, true), variables = HourlyFile(Columns, false);
        std::ofstream(Meter, std::ios::binary) << meters;
        std::ofstream(Variables, std::ios::binary) << variables;
        Megabytes = static_cast<double>(meters.size() + variables.size()) / (1 << 20);
        Values = 2LL * 8760 * Columns;
    }
};

TEplusRun& RunOf(int Columns)
{
    static std::map<int, std::unique_ptr<TEplusRun>> made;
    auto& r = made[Columns];
    if (!r) r = std::make_unique<TEplusRun>(Columns);
    return *r;
}

// The factories, the engines and the building links, once; the building's files those of the current run.
fs::path CurrentDir;
void PrepareEplus()
{
    static const bool once = [] {
        InitSimulationGlobals();
        RegisterModelFactories();
        RegisterEngineFactories();
        RegisterBuildingModelLinks();
        BuildingLinks().CalculationType = [](const TXJCustomCalculation* c) { return c ? c->TypeOf() : ctUndefined; };
        BuildingLinks().CalculationListingExtension = [](const TXJCustomCalculation* c, TXJRunListing) {
            return c ? c->OutputFileExt() : std::string();
        };
        ModelLinks().BuildingFileName = [](const TXJCustomBuilding*) { return (CurrentDir / "Moteur").string(); };
        return true;
    }();
    (void)once;
}

double ReadResults(TEplusRun& Run)
{
    CurrentDir = Run.Dir;
    ModelLinks().BuildingCalculationType = [](const TXJCustomBuilding* b) {
        return b && b->Calculation() ? b->Calculation()->TypeOf() : ctUndefined;
    };
    Run.Calculation = XJCreate<TXJEplusCalculation>();
    Run.Calculation->SetTypeOf(ctEPlus);
    Run.Building = XJCreate<TXJEplusBuilding>(nullptr, Run.Calculation.get(), nullptr);
    Run.Building->Ex1()->Extract(1);
    Run.Building->ReadHourlyFiles();
    TXJHourlyReports& hr = Run.Building->HourlyReports();
    hr.ExecuteStats();
    return hr.GetStat(4, 12, 3) + Run.Building->Ex1()->Meter()->TotalValue(12);
}

void BM_EplusResultFiles(benchmark::State& state)
{
    PrepareEplus();
    TEplusRun& run = RunOf(static_cast<int>(state.range(0)));
    const bench::TFloorTimes t = bench::WithFloor(
        state, [&] { benchmark::DoNotOptimize(ReadResults(run)); },
        [&] { benchmark::DoNotOptimize(ReadAndSplit(run.Meter) + ReadAndSplit(run.Variables)); });
    state.counters["ns_per_value"] = t.workSec * 1e9 / static_cast<double>(run.Values);
    state.counters["floor_ns_per_value"] = t.floorSec * 1e9 / static_cast<double>(run.Values);
    const double parse = MedianSeconds(
        [&] { benchmark::DoNotOptimize(ReadSplitAndParse(run.Meter, ',') + ReadSplitAndParse(run.Variables, ',')); });
    state.counters["parse_floor_ms"] = parse * 1e3;
    state.counters["parse_ratio"] = t.workSec / parse;
    state.counters["mb"] = run.Megabytes;
    ReportLoad(state);
    run.Building.reset();
    run.Calculation.reset();
}
BENCHMARK(BM_EplusResultFiles)->Arg(1)->Arg(10)->Arg(100)->Unit(benchmark::kMillisecond);

// The hourly tables read back as a stored run reads them (its text form, then the statistics and the billing
// periods'), from the files the building writes after a run (written once, before the timing).
void BM_HourlyTablesLoad(benchmark::State& state)
{
    PrepareEplus();
    TEplusRun& run = RunOf(static_cast<int>(state.range(0)));
    ReadResults(run);
    TXJHourlyReports& hr = run.Building->HourlyReports();
    hr.Execute();
    const std::string textForm = hr.GetHourlyFilename(true);
    const double values = static_cast<double>(hr.NbValues()) * hr.NbResults();
    const bench::TFloorTimes t = bench::WithFloor(
        state,
        [&] {
            hr.Load();
            benchmark::DoNotOptimize(hr.NbValues());
        },
        [&] { benchmark::DoNotOptimize(ReadAndSplit(textForm)); });
    state.counters["ns_per_value"] = t.workSec * 1e9 / values;
    state.counters["floor_ns_per_value"] = t.floorSec * 1e9 / values;
    const double parse = MedianSeconds([&] { benchmark::DoNotOptimize(ReadSplitAndParse(textForm, '\t')); });
    state.counters["parse_floor_ms"] = parse * 1e3;
    state.counters["parse_ratio"] = t.workSec / parse;
    state.counters["mb"] = static_cast<double>(fs::file_size(textForm)) / (1 << 20);
    ReportLoad(state);
    run.Building.reset();
    run.Calculation.reset();
}
BENCHMARK(BM_HourlyTablesLoad)->Arg(1)->Arg(10)->Arg(100)->Unit(benchmark::kMillisecond);

}   // namespace
