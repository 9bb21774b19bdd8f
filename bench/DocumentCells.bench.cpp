// Value cells of a bound document: open, bind and read every cell of a generated document of 10,000 cells,
// then write them all, each beside pugixml's own parse and traversal of the same bytes (reading, then writing
// the same texts) measured in the same run. The counter "ratio" is the bound work's time over pugixml's.
#include <benchmark/benchmark.h>

#include <charconv>
#include <cstring>
#include <memory>
#include <string>

#include <pugixml.hpp>

#include "BenchSupport.h"
#include "Plat.XmlBinding.h"
#include "Plat.XmlDocument.h"
#include "TXMLElementCoquille.h"
#include "XJ.EE.XML.FileWrapper.h"
#include "XJ.EE.kallib.XmlFiles.h"

namespace {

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
    bench::WithFloor(
        state, [] { benchmark::DoNotOptimize(OpenBindRead()); }, [] { benchmark::DoNotOptimize(FloorParseRead()); });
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
    bench::WithFloor(
        state,
        [&] {
            WriteAll(*cells, delta);
            delta = -delta;   // every write changes the value
        },
        [&] {
            FloorWriteAll(doc, delta);
            delta = -delta;
        });
}

}   // namespace

BENCHMARK(BM_OpenBindReadCells)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WriteAllCells)->Unit(benchmark::kMillisecond);
