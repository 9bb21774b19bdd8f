// The binding layer at scale, each figure beside pugixml's own work on the same bytes in the same run:
// - open + bind + read of 10,000 / 100,000 / 1,000,000 value cells (parse, bind every cell, read its number
//   and its text) against pugixml's parse and walk reading the same texts; "ns_per_cell" shows linearity.
// - memory per bound cell against pugixml's own memory per node of the same document (malloc statistics).
// - 250 tags registered on one class, read on 1,000 elements: parse, bind every child by the class's
//   table and read its text, against pugixml's parse and walk reading the same texts.
// - the first recompute of the submission project after an open, 1,000 / 10,000 / 100,000 sites: open,
//   bind, recompute, against pugixml's parse and the same reads and writes; "us_per_site" (wall),
//   "cpu_us_per_site" (this thread's processor time) and "faults_per_site" (minor page faults) show linearity.
// Counters: "work_ms", "floor_ms", "ratio" (work over floor), and the per-unit figures named below.
#include <benchmark/benchmark.h>

#include <malloc.h>
#include <time.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstring>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <pugixml.hpp>

#include "BenchSupport.h"
#include "Plat.XmlBinding.h"
#include "Plat.XmlDocument.Native.h"
#include "Plat.XmlDocument.h"
#include "SubmissionBenchSupport.h"
#include "TXMLElementCoquille.h"
#include "XJ.EE.TIV.MOR.Project.h"

namespace {

// ---- cells ----------------------------------------------------------------------------------------------

class TBenchCells : public plat::TXMLNodeCollection {
protected:
    void AfterConstruction() override { SetItemTag("C", plat::XmlClass<TXMLElementCoquille>()); }
};
class TBenchRoot : public plat::TXMLNode {
protected:
    void RegisterChildClasses(plat::TXMLRegistrations& r) const override
    {
        r.Add("Cellules", plat::XmlClass<TBenchCells>());
    }
};

std::string MakeCells(int cells)
{
    std::string s = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<Essai>\n<Cellules>\n";
    for (int i = 0; i < cells; ++i) {
        const std::string n = std::to_string(i);
        s += "<C Mod=\"0\"><Value>Texte " + n + "</Value><ValueDouble DefMod=\"1.5\">" + n +
            ".25</ValueDouble><NameDisplay>Cellule n\xC2\xB0" + n + "</NameDisplay></C>\n";
    }
    return s + "</Cellules>\n</Essai>\n";
}

const std::string& Cells(int cells)
{
    static const std::string c10k = MakeCells(10000), c100k = MakeCells(100000), c1m = MakeCells(1000000);
    return cells == 10000 ? c10k : cells == 100000 ? c100k : c1m;
}

double BoundRead(plat::XmlDocument& doc)
{
    auto root = plat::GetDocBinding(doc, "Essai", plat::XmlClass<TBenchRoot>());
    auto cells = plat::IntfCast<TBenchCells>(root->ChildNode("Cellules"));
    double sum = 0;
    const int n = cells->Count();
    for (int i = 0; i < n; ++i) {
        auto cell = plat::IntfCast<IXMLElementCoquille>(cells->Nodes(i));
        sum += cell->ValueAsDouble(0) + double(cell->ValueAsString(std::string()).size());
    }
    return sum;
}

double OpenBindRead(const std::string& bytes)
{
    plat::XmlDocument doc;
    doc.LoadFromBytes(std::string_view(bytes));
    return BoundRead(doc);
}

double ReadNumber(const char* t)
{
    double v = 0;
    std::from_chars(t, t + std::strlen(t), v);
    return v;
}

double FloorRead(const pugi::xml_document& doc)
{
    double sum = 0;
    for (pugi::xml_node c : doc.document_element().child("Cellules").children("C"))
        sum += ReadNumber(c.child("ValueDouble").text().get()) + double(std::strlen(c.child("Value").text().get()));
    return sum;
}

double FloorParseRead(const std::string& bytes)
{
    pugi::xml_document doc;
    doc.load_buffer(bytes.data(), bytes.size());
    return FloorRead(doc);
}

void BM_OpenBindReadCells(benchmark::State& state)
{
    const int cells = int(state.range(0));
    const std::string& bytes = Cells(cells);
    if (FloorParseRead(bytes) != OpenBindRead(bytes)) state.SkipWithError("the two readings differ");
    const bench::TFloorTimes t = bench::WithFloor(
        state, [&] { benchmark::DoNotOptimize(OpenBindRead(bytes)); },
        [&] { benchmark::DoNotOptimize(FloorParseRead(bytes)); });
    state.counters["ns_per_cell"] = t.workSec * 1e9 / cells;
    state.counters["floor_ns_per_cell"] = t.floorSec * 1e9 / cells;
}

// Bytes in use, from the heap and from blocks malloc maps on its own (large blocks: the binding map and the
// arena's 2 MB blocks are among them), less the blocks closed documents left idle for the next bindings.
std::size_t Allocated()
{
    const auto m = mallinfo2();
    return m.uordblks + m.hblkhd - plat::XmlBindingPooledBytes();
}

// Bytes the binding adds per bound and read cell, against pugixml's own bytes per node (its copy of the text
// and its nodes), both from malloc's statistics.
void BM_MemoryPerBoundCell(benchmark::State& state)
{
    const int cells = 100000;
    const std::string& bytes = Cells(cells);
    double perCell = 0, perNode = 0;
    for (auto _ : state) {
        const std::size_t a0 = Allocated();
        std::size_t nodes = 0;
        {
            pugi::xml_document raw;
            raw.load_buffer(bytes.data(), bytes.size());
            const std::size_t a1 = Allocated();
            struct Counter : pugi::xml_tree_walker {
                std::size_t n = 0;
                bool for_each(pugi::xml_node&) override
                {
                    ++n;
                    return true;
                }
            } counter;
            raw.traverse(counter);
            nodes = counter.n;
            perNode = double(a1 - a0) / double(nodes);
        }
        plat::XmlDocument doc;
        doc.LoadFromBytes(std::string_view(bytes));
        const std::size_t b0 = Allocated();
        benchmark::DoNotOptimize(BoundRead(doc));
        const std::size_t b1 = Allocated();
        perCell = double(b1 - b0) / cells;
    }
    state.counters["bytes_per_cell"] = perCell;
    state.counters["pugixml_bytes_per_node"] = perNode;
    state.counters["ratio"] = perCell / perNode;
}

// ---- 250 registered tags --------------------------------------------------------------------------------

constexpr int kTags = 250;
constexpr int kElements = 1000;

const std::string& TagName(int i)
{
    static const auto names = [] {
        std::vector<std::string> v;
        for (int t = 0; t < kTags; ++t) v.push_back("Champ" + std::to_string(t) + (t % 2 ? "Valeur" : "Texte"));
        return v;
    }();
    return names[std::size_t(i)];
}

class TWideElement : public plat::TXMLNode {
protected:
    void RegisterChildClasses(plat::TXMLRegistrations& r) const override
    {
        for (int t = 0; t < kTags; ++t) r.Add(TagName(t), plat::XmlClass<TXMLElementCoquille>());
    }
};
class TWideList : public plat::TXMLNodeCollection {
protected:
    void AfterConstruction() override { SetItemTag("E", plat::XmlClass<TWideElement>()); }
};

const std::string& WideBytes()
{
    static const std::string bytes = [] {
        std::string s = "<Liste>";
        for (int e = 0; e < kElements; ++e) {
            s += "<E>";
            for (int t = 0; t < kTags; ++t) s += "<" + TagName(t) + ">" + std::to_string(t) + "</" + TagName(t) + ">";
            s += "</E>";
        }
        return s + "</Liste>";
    }();
    return bytes;
}

std::size_t WideBound()
{
    plat::XmlDocument doc;
    doc.LoadFromBytes(std::string_view(WideBytes()));
    auto list = plat::IntfCast<TWideList>(plat::GetDocBinding(doc, "Liste", plat::XmlClass<TWideList>()));
    std::size_t sum = 0;
    for (int e = 0; e < list->Count(); ++e) {
        auto element = list->Nodes(e);
        const int n = element->ChildNodeCount();
        for (int i = 0; i < n; ++i) {
            auto cell = plat::IntfCast<IXMLElementCoquille>(element->ChildNodeAt(i));
            sum += cell->Text().size();
        }
    }
    return sum;
}

std::size_t WideFloor()
{
    pugi::xml_document doc;
    doc.load_buffer(WideBytes().data(), WideBytes().size());
    std::size_t sum = 0;
    for (pugi::xml_node e : doc.document_element().children("E"))
        for (pugi::xml_node c : e.children())
            if (c.type() == pugi::node_element) sum += std::strlen(c.text().get());
    return sum;
}

void BM_Bind250TagsOn1000Elements(benchmark::State& state)
{
    if (WideBound() != WideFloor()) state.SkipWithError("the two readings differ");
    const bench::TFloorTimes t = bench::WithFloor(
        state, [] { benchmark::DoNotOptimize(WideBound()); }, [] { benchmark::DoNotOptimize(WideFloor()); });
    state.counters["ns_per_child"] = t.workSec * 1e9 / (kTags * kElements);
}

// ---- first recompute after an open ----------------------------------------------------------------------

std::string MakeProject(int sites)
{
    plat::XmlDocument doc;
    auto project = std::make_unique<TXJMORProject>(GetMOR(doc));
    bench::FillSites(*project, sites);
    std::string bytes;
    doc.SaveToBytes(bytes, false);
    return bytes;
}

// Made on first use: running one size does not make the others.
const std::string& Project(int sites)
{
    static std::map<int, std::string> made;
    auto it = made.find(sites);
    if (it == made.end()) it = made.emplace(sites, MakeProject(sites)).first;
    return it->second;
}

void BM_FirstRecomputeAfterOpen(benchmark::State& state)
{
    const int sites = int(state.range(0));
    const std::string& bytes = Project(sites);
    std::vector<double> cpu, faults;
    const bench::TFloorTimes t = bench::WithFloor(
        state,
        [&] {
            const bench::TThreadUse before = bench::ThreadUse();
            {
                plat::XmlDocument doc;
                doc.LoadFromBytes(std::string_view(bytes));
                TXJMORProject project(GetMOR(doc));
                project.RecalculateAid();
            }
            const bench::TThreadUse after = bench::ThreadUse();
            cpu.push_back(after.cpuSec - before.cpuSec);
            faults.push_back(double(after.faults - before.faults));
        },
        [&] {
            pugi::xml_document raw;
            raw.load_buffer(bytes.data(), bytes.size());
            bench::FloorRecompute(raw);
        });
    state.counters["us_per_site"] = t.workSec * 1e6 / sites;
    state.counters["cpu_us_per_site"] = bench::Median(cpu) * 1e6 / sites;
    state.counters["faults_per_site"] = bench::Median(faults) / sites;
}

}   // namespace

BENCHMARK(BM_OpenBindReadCells)->Arg(10000)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MemoryPerBoundCell)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Bind250TagsOn1000Elements)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FirstRecomputeAfterOpen)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);
