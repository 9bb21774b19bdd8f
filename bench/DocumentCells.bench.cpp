// Value cells of a bound document: open, bind and read every cell of a generated document of 10,000 cells,
// then write them all, each beside pugixml's own parse and traversal of the same bytes (reading, then writing
// the same texts) measured in the same run. The counter "ratio" is the bound work's time over pugixml's.
#include <benchmark/benchmark.h>

#include <charconv>
#include <chrono>
#include <cstring>
#include <memory>
#include <string>

#include <pugixml.hpp>

#include "Plat.XmlBinding.h"
#include "Plat.XmlDocument.h"
#include "TXMLElementCoquille.h"
#include "XJ.EE.XML.FileWrapper.h"
#include "XJ.EE.kallib.XmlFiles.h"

namespace {

using Clock = std::chrono::steady_clock;
constexpr int kCells = 10000;

// The document: "Essai" / "Cellules" / 10,000 cells "C", each with a text, a number and a display name.
class TBenchCells : public plat::TXMLNodeCollection {
protected:
    void AfterConstruction() override { SetItemTag("C", plat::XmlClass<TXMLElementCoquille>()); }
};
class TBenchRoot : public plat::TXMLNode {
protected:
    void AfterConstruction() override { RegisterChildNode("Cellules", plat::XmlClass<TBenchCells>()); }
};

std::string MakeDocument()
{
    std::string s = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<Essai>\n<Cellules>\n";
    for (int i = 0; i < kCells; ++i) {
        s += "<C Mod=\"0\"><Value>Texte " + std::to_string(i) + "</Value><ValueDouble DefMod=\"1.5\">" +
             std::to_string(i) + ".25</ValueDouble><NameDisplay>Cellule n\xC2\xB0" + std::to_string(i) +
             "</NameDisplay></C>\n";
    }
    return s + "</Cellules>\n</Essai>\n";
}

const std::string& Bytes()
{
    static const std::string bytes = MakeDocument();
    return bytes;
}

std::shared_ptr<TBenchCells> CellsOf(TXMLFileWrapper& w)
{
    return plat::IntfCast<TBenchCells>(w.XMLRoot()->ChildNode("Cellules"));
}

TXMLFileWrapper& NewWrapper(TXMLFileWrapper& w)
{
    w.SetClassXMLRoot(plat::XmlClass<TBenchRoot>());
    w.SetRootNodeName("Essai");
    return w;
}

// Bound: open (plain bytes through the file layer), bind, read the number and the text of every cell.
double OpenBindRead()
{
    TXMLFileWrapper w;
    NewWrapper(w).QuickLoadFromStream(Bytes(), UseApplicationKey);
    auto cells = CellsOf(w);
    double sum = 0;
    const int n = cells->Count();
    for (int i = 0; i < n; ++i) {
        auto cell = plat::IntfCast<IXMLElementCoquille>(cells->Nodes(i));
        sum += cell->ValueAsDouble(0) + double(cell->ValueAsString(std::string()).size());
    }
    return sum;
}

// pugixml alone: parse the same bytes and read the same texts.
double FloorParseRead()
{
    pugi::xml_document doc;
    doc.load_buffer(Bytes().data(), Bytes().size());
    double sum = 0;
    for (pugi::xml_node c : doc.document_element().child("Cellules").children("C")) {
        sum += c.child("ValueDouble").text().as_double() + double(std::strlen(c.child("Value").text().get()));
    }
    return sum;
}

void BM_OpenBindReadCells(benchmark::State& state)
{
    if (FloorParseRead() != OpenBindRead()) state.SkipWithError("the two readings differ");
    for (auto _ : state) benchmark::DoNotOptimize(OpenBindRead());
    const auto n = state.iterations();
    const auto t0 = Clock::now();
    for (benchmark::IterationCount i = 0; i < n; ++i) benchmark::DoNotOptimize(FloorParseRead());
    const double floorSec = std::chrono::duration<double>(Clock::now() - t0).count() / double(n);
    const auto t1 = Clock::now();
    for (benchmark::IterationCount i = 0; i < n; ++i) benchmark::DoNotOptimize(OpenBindRead());
    const double workSec = std::chrono::duration<double>(Clock::now() - t1).count() / double(n);
    state.counters["work_ms"] = workSec * 1e3;
    state.counters["floor_ms"] = floorSec * 1e3;
    state.counters["ratio"] = workSec / floorSec;
}

// Writing every cell of an open document: its number (through the cell's setter, which compares, flags and
// fires) and its text; the floor writes the same texts straight into the parsed tree.
void WriteAll(TBenchCells& cells, double delta)
{
    const int n = cells.Count();
    for (int i = 0; i < n; ++i) {
        auto cell = plat::IntfCast<IXMLElementCoquille>(cells.Nodes(i));
        cell->Set_ValueDouble(i + delta);
        cell->Set_Value(delta > 0 ? "Nouveau" : "Ancien");
    }
}

void FloorWriteAll(pugi::xml_document& doc, double delta)
{
    char buf[32];
    int i = 0;
    for (pugi::xml_node c : doc.document_element().child("Cellules").children("C")) {
        const auto r = std::to_chars(buf, buf + sizeof buf - 1, i + delta);
        *r.ptr = '\0';
        c.child("ValueDouble").text().set(buf);
        c.child("Value").text().set(delta > 0 ? "Nouveau" : "Ancien");
        c.attribute("Mod").set_value("1");
        ++i;
    }
}

void BM_WriteAllCells(benchmark::State& state)
{
    TXMLFileWrapper w;
    NewWrapper(w).QuickLoadFromStream(Bytes(), UseApplicationKey);
    auto cells = CellsOf(w);
    pugi::xml_document doc;
    doc.load_buffer(Bytes().data(), Bytes().size());
    double delta = 0.5;
    for (auto _ : state) {
        WriteAll(*cells, delta);
        delta = -delta;   // every write changes the value
    }
    const auto n = state.iterations();
    const auto t0 = Clock::now();
    for (benchmark::IterationCount i = 0; i < n; ++i) {
        FloorWriteAll(doc, delta);
        delta = -delta;
    }
    const double floorSec = std::chrono::duration<double>(Clock::now() - t0).count() / double(n);
    const auto t1 = Clock::now();
    for (benchmark::IterationCount i = 0; i < n; ++i) {
        WriteAll(*cells, delta);
        delta = -delta;
    }
    const double workSec = std::chrono::duration<double>(Clock::now() - t1).count() / double(n);
    state.counters["work_ms"] = workSec * 1e3;
    state.counters["floor_ms"] = floorSec * 1e3;
    state.counters["ratio"] = workSec / floorSec;
}

} // namespace

BENCHMARK(BM_OpenBindReadCells)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WriteAllCells)->Unit(benchmark::kMillisecond);
