// The family's project document at scale, built from the installed template (install/Vocation.xml) through the
// container's own API: ten categories with counters and walk-in coolers, N/10 HVAC systems, the proposed
// building copied from the reference one, then N zones added with AddZone (mirrored into the proposed
// building), spread over the categories; each zone, as soon as it is added and as its user would, is assigned
// to a system in both buildings and has every counter and cooler given a size. Built once per size (100,
// 1,000, 5,000 zones) and reused; saved enciphered as the program writes it, and once more as an older (4.0)
// document. Run each size in a process of its own (bench/family.sh): one process holding several sizes hands
// the later ones a heap, a block pool and caches the earlier ones warmed. Each routine stands beside its floor
// in the same run:
// - open as the program does (lock, read, decipher, parse, bind, update with the root repair) then save
//   (serialise, encipher, write through a temporary file): floor = decipher + parse + walk with the
//   libraries alone, then serialise + encipher + the same safe write. Goal: ratio ≤ 2, per-zone time flat.
// - the root repair of the opened document: floor = one walk reading every value cell through the binding
//   layer. Goal: ratio ≤ 3.
// - the open of the older document (the upgrade runs): floor = the open of the current one. Goal: ratio ≤ 3,
//   per-zone time flat.
// - making the document: "addzone_us" per zone added (both buildings), the AddZone calls alone, each on a
//   document holding what the earlier zones were given; flat across sizes.
// - the peak memory of a process holding the document open, beside one holding it parsed by pugixml alone
//   (BM_FamilyMemory below). Goal: ratio ≤ 1.5.
// Counters: "ratio", "work_ms", "floor_ms", "us_per_zone", "addzone_us", "mb" (the enciphered file), "load"
// (the machine's one-minute load average when the figure was taken: the machine is shared); for the upgrade,
// also "cpu_us_per_zone" and "faults_per_zone" (this thread's processor time and minor faults, medians).
#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <pugixml.hpp>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "BenchFloors.h"
#include "BenchSupport.h"
#include "Brel.App.h"
#include "Brel.ProgramInfo.h"
#include "FamilyBenchSupport.h"
#include "Plat.Files.h"
#include "Plat.FormatSettings.h"
#include "Plat.UIServices.h"
#include "Plat.XmlDocument.Native.h"
#include "Plat.XmlDocument.h"
#include "RootHostTestSupport.h"
#include "TXJProject.h"
#include "TXJSimulationGlobals.h"
#include "TXMLVocationContainer.h"
#include "TXMLZoneCategoryContainer.h"
#include "XJ.EE.CaptionsRes.h"
#include "XJ.EE.MOR.App.h"
#include "XJ.EE.Sim.Factory.h"
#include "XJ.EE.Sim.Registration.h"
#include "XJ.EE.XML.Building.h"
#include "XJ.EE.XML.GUIRootContainer.h"
#include "XJ.EE.XML.Interfaces.h"
#include "XJ.EE.XML.RootServices.h"
#include "XJ.EE.kallib.LockedFiles.h"
#include "XJ.EE.kallib.XmlFiles.h"
#include "XJ.EE.kallib.h"
#include "XJ.typesunit.h"

namespace {

using bench::Environment;
using bench::TEnvironment;

constexpr int kCategories = 10;

// What a user gives the z-th zone of a building: one of the building's systems (spread over them), a length
// to each of its counters and an area to its coolers.
void Furnish(IXMLZone& Zone, IXMLCVCDataContainer& Systems, int z)
{
    Zone.AssignCVC(Systems.Get_Item(1 + z % (Systems.Count() - 1))->Get_Id(), false);
    auto counters = Zone.Get_ZonesChilledCounters();
    for (auto level : {counters->Get_LowTempChilledCounter(), counters->Get_MidTempChilledCounter(),
                       counters->Get_HighTempChilledCounter()}) {
        auto list = level->Get_ChilledCounter()->Get_Data();
        for (int i = 1; i < list->Count(); ++i)
            list->Get_Item(i)->Get_ChilledCounterLength()->Set_ValueDouble(3 + (z + i) % 5);
    }
    auto coolers = Zone.Get_ZonesWalkInCoolers();
    coolers->Get_LowTempWalkInCooler()->Get_CoolerArea()->Set_ValueDouble(10 + z % 7);
    coolers->Get_MidTempWalkInCooler()->Get_CoolerArea()->Set_ValueDouble(20);
}

// One document of N zones per building, its files and what its making cost.
struct TFamilyDocument {
    int Zones;
    std::string File, OldFile, Saved, FloorFile;
    double AddZoneUs = 0;   // per zone added with AddZone (mirrored into the proposed building)
    double Megabytes = 0;

    explicit TFamilyDocument(int N) : Zones(N)
    {
        TEnvironment& env = Environment();
        const std::string base = env.Folder + "famille" + std::to_string(N);
        File = base + ".xml";
        OldFile = base + "-4.0.xml";
        Saved = base + "-copie.xml";
        FloorFile = base + "-plancher.xml";

        TGUIRootContainer c(888, pkExistingBuilding);
        auto reference = c.GetVocation(0);
        auto categories = reference->Get_Zones()->Get_ZoneCategoryData();
        for (int k = 1; k <= kCategories; ++k) {
            auto category = plat::IntfCast<IXMLZoneContainer>(categories->Get_Item(0)->CloneNode(true));
            category->Set_Index(100 + k);
            category->Set_DisplayName("Catégorie " + std::to_string(k));
            category->Set_MaxOccurs(9999);
            category->Set_Options("CHILLED_COUNTER=1|WALK_IN_COOLER=1");
            category->RemoveChildNamed("IsTemplate");
            c.ImportZoneCategory(category);
        }
        auto systems = reference->Get_CVC()->Get_Data();
        for (int s = 1; s <= std::max(1, N / 10); ++s) systems->AddSystem("Système " + std::to_string(s), false);
        c.CopyDataToProposedBuilding();

        // Each zone as its user makes it: added (mirrored into the proposed building), then given a system in
        // both buildings, its counters and its cooler sized, before the next one is added. Only the AddZone
        // calls are timed, on a document that holds what the earlier zones were given.
        auto proposedSystems = c.GetVocation(1)->Get_CVC()->Get_Data();
        std::chrono::steady_clock::duration adding{};
        for (int z = 0; z < N; ++z) {
            auto list =
                std::dynamic_pointer_cast<TXMLDataContainer>(categories->Get_Item(1 + z % kCategories)->Get_Data());
            const auto t0 = std::chrono::steady_clock::now();
            auto zone = list->AddZone("Zone " + std::to_string(z + 1), false, true);
            adding += std::chrono::steady_clock::now() - t0;
            if (!zone) throw plat::EInvalidOperation("bench: zone refused");
            Furnish(*zone, *systems, z);
            Furnish(*FindCompanionZone(zone), *proposedSystems, z);
        }
        AddZoneUs = std::chrono::duration<double, std::micro>(adding).count() / N;

        if (!c.SaveVocationtoFile(File, false, false, false, UseApplicationKey))
            throw plat::EInvalidOperation("bench: save refused");
        c.XMLRoot()->Set_Version("4.0");
        if (!c.SaveVocationtoFile(OldFile, false, false, false, UseApplicationKey))
            throw plat::EInvalidOperation("bench: save refused");
        Megabytes = double(plat::ReadFileBytes(File).size()) / 1e6;
    }
};

TFamilyDocument& DocumentOf(int N)
{
    static std::map<int, std::unique_ptr<TFamilyDocument>> made;
    auto& d = made[N];
    if (!d) d = std::make_unique<TFamilyDocument>(N);
    return *d;
}

// ---- the floors, with the libraries alone ----

std::size_t WalkElements(pugi::xml_node n)
{
    std::size_t count = 1;
    for (pugi::xml_node c = n.first_child(); c; c = c.next_sibling())
        count += c.type() == pugi::node_element ? WalkElements(c) : std::size_t(c.value()[0] != 0);
    return count;
}

void FloorOpenSave(const std::string& File, const std::string& Target, const std::string& Key)
{
    std::string plain = bench::Decipher(plat::ReadFileBytes(File), Key);
    pugi::xml_document doc;
    doc.load_buffer_inplace(plain.data(), plain.size(), pugi::parse_full, pugi::encoding_utf8);
    benchmark::DoNotOptimize(WalkElements(doc.document_element()));
    plat::AtomicWriteFile(Target, bench::SerialiseAndEncipher(doc, Key));
}

// Every value cell read as a number and as a text through its binding.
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

bool OpenAndClose(const std::string& File)
{
    TGUIRootContainer c(File, true, UseApplicationKey, false);
    return c.Active();
}

void ReportLoad(benchmark::State& state)
{
    double load[1] = {0};
    if (getloadavg(load, 1) == 1) state.counters["load"] = load[0];
}

void Report(benchmark::State& state, const TFamilyDocument& d, const bench::TFloorTimes& t)
{
    state.counters["us_per_zone"] = t.workSec * 1e6 / d.Zones;
    state.counters["addzone_us"] = d.AddZoneUs;
    state.counters["mb"] = d.Megabytes;
    ReportLoad(state);
}

void BM_FamilyOpenRepairSave(benchmark::State& state)
{
    TFamilyDocument& d = DocumentOf(int(state.range(0)));
    const std::string& key = Environment().Key;
    const auto t = bench::WithFloor(
        state,
        [&] {
            TGUIRootContainer c(d.File, true, UseApplicationKey, false);
            if (!c.Active() || !c.SaveVocationtoFile(d.Saved, false, false, false, UseApplicationKey))
                state.SkipWithError("ouverture ou enregistrement refusé");
        },
        [&] { FloorOpenSave(d.File, d.FloorFile, key); });
    Report(state, d, t);
}

void BM_FamilyRootRepair(benchmark::State& state)
{
    TFamilyDocument& d = DocumentOf(int(state.range(0)));
    TGUIRootContainer c(d.File, true, UseApplicationKey, false);
    auto root = c.XMLRoot();
    const auto t = bench::WithFloor(
        state, [&] { root->Repair(); }, [&] { benchmark::DoNotOptimize(ReadCells(*root)); });
    Report(state, d, t);
}

void BM_FamilyUpgrade(benchmark::State& state)
{
    TFamilyDocument& d = DocumentOf(int(state.range(0)));
    std::vector<double> cpu, faults;
    const auto t = bench::WithFloor(
        state,
        [&] {
            const bench::TThreadUse before = bench::ThreadUse();
            if (!OpenAndClose(d.OldFile)) state.SkipWithError("mise à jour refusée");
            const bench::TThreadUse after = bench::ThreadUse();
            cpu.push_back(after.cpuSec - before.cpuSec);
            faults.push_back(double(after.faults - before.faults));
        },
        [&] { OpenAndClose(d.File); });
    Report(state, d, t);
    state.counters["cpu_us_per_zone"] = bench::Median(cpu) * 1e6 / d.Zones;
    state.counters["faults_per_zone"] = bench::Median(faults) / d.Zones;
}

// The peak resident size of a process of its own (bench_family_memory beside this program) that holds the
// document open as the program does, beside one that holds the same document parsed by pugixml alone (the
// plain text of the open document as saved, written once); each child tells its own peak. Counters "peak_mib", "floor_mib", "ratio" and
// "elements" (both children must count the same). Goal: ratio ≤ 1.5.
struct TPeak {
    double MiB = 0;
    std::string Elements;
};

TPeak PeakOf(const char* Mode, const std::string& File)
{
    std::string probe =
        plat::ExtractFilePath(std::filesystem::read_symlink("/proc/self/exe").string()) + "bench_family_memory";
    const std::string out = File + "." + Mode + ".out";
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    std::string mode = Mode, file = File;
    char* argv[] = {probe.data(), mode.data(), file.data(), nullptr};
    pid_t pid = 0;
    const int failed = posix_spawn(&pid, probe.c_str(), &actions, nullptr, argv, environ);
    posix_spawn_file_actions_destroy(&actions);
    if (failed) throw plat::EInvalidOperation("bench: " + probe + " not started");
    int status = 0;
    if (waitpid(pid, &status, 0) != pid || !WIFEXITED(status) || WEXITSTATUS(status) != 0)
        throw plat::EInvalidOperation(std::string("bench: memory probe failed (") + Mode + ")");
    // The element count, then the peak in KiB.
    const std::string text = plat::ReadFileBytes(out);
    plat::DeleteFile(out);
    TPeak peak;
    const std::size_t eol = text.find('\n');
    peak.Elements = text.substr(0, eol);
    peak.MiB = std::stod(text.substr(eol + 1)) / 1024;
    return peak;
}

void BM_FamilyMemory(benchmark::State& state)
{
    TFamilyDocument& d = DocumentOf(int(state.range(0)));
    // The floor holds the document as the open leaves it (the update adds cells): the open's own save of it.
    {
        TGUIRootContainer c(d.File, true, UseApplicationKey, false);
        if (!c.Active() || !c.SaveVocationtoFile(d.Saved, false, false, false, UseApplicationKey))
            state.SkipWithError("ouverture ou enregistrement refusé");
    }
    const std::string plain = d.File + ".plain";
    plat::AtomicWriteFile(plain, bench::Decipher(plat::ReadFileBytes(d.Saved), Environment().Key));
    TPeak work, floor;
    for (auto _ : state) {
        work = PeakOf("document", d.File);
        floor = PeakOf("pugixml", plain);
    }
    plat::DeleteFile(plain);
    if (work.Elements != floor.Elements) state.SkipWithError("les deux processus ne tiennent pas le même document");
    state.counters["peak_mib"] = work.MiB;
    state.counters["floor_mib"] = floor.MiB;
    state.counters["ratio"] = work.MiB / floor.MiB;
    state.counters["elements"] = std::stod(floor.Elements);
    ReportLoad(state);
}

}   // namespace

BENCHMARK(BM_FamilyOpenRepairSave)->Arg(100)->Arg(1000)->Arg(5000)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_FamilyRootRepair)->Arg(100)->Arg(1000)->Arg(5000)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_FamilyUpgrade)->Arg(100)->Arg(1000)->Arg(5000)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_FamilyMemory)->Arg(1000)->Arg(5000)->Unit(benchmark::kMillisecond)->Iterations(1);
