// Variable library lookups: 100,000 typed lookups with variant selection (project type, engine, rule type,
// index) through a view on a library section, beside the floor measured in the same run: a plain scan of the
// same section text for "\nNAME=" with the value read up to the end of its line. The counter "ratio" is the
// lookups' time over the floor's. Bench data: a section of variables generated here.
#include <benchmark/benchmark.h>

#include <charconv>
#include <memory>
#include <string>
#include <vector>

#include "BenchSupport.h"
#include "Plat.StringList.h"
#include "TXJCustomInputFile.h"
#include "TXJvarFile.h"
#include "XJ.basics.h"

namespace {

constexpr int kLookups = 100000;

struct Library {
    std::unique_ptr<TXJCustomInputFile> lib;
    std::unique_ptr<TXJvarFile> view;
    std::string sectionText;          // the section's lines joined by line feeds, a line feed first
    std::vector<std::string> names;   // the names asked for, in the order of the lookups
    explicit Library(int variables)
    {
        plat::TStringList text;
        text.Add("[== V.PROJECT ==]");
        sectionText = "\n";
        for (int i = 0; i < variables; ++i) {
            const std::string line = "VAR_" + std::to_string(i) + "=1." + std::to_string(i % 10) + "|2.5;0.9!0." +
                                     std::to_string(i % 7) + "|0.25!0.75 // valeur " + std::to_string(i);
            text.Add(line);
            sectionText += line + "\n";
        }
        text.Add("[== V.BUILDING ==]");
        text.Add("OTHER=1");
        lib = XJCreate<TXJCustomInputFile>();
        lib->loadLib(text);
        view = std::make_unique<TXJvarFile>(lib.get(), std::string("V.PROJECT"));
        names.reserve(kLookups);
        for (int k = 0; k < kLookups; ++k) names.push_back("VAR_" + std::to_string((k * 7919) % variables));
    }
};

Library& LibraryOf(int variables)
{
    static Library small(100), medium(500), large(2000);
    return variables == 100 ? small : variables == 500 ? medium : large;
}

double Lookups(const Library& l)
{
    double sum = 0;
    for (const std::string& name : l.names) sum += l.view->GetVarF(name, 1, ptExistingBuilding, ctEPlus);
    return sum;
}

// The floor: find the line, read its first number.
double Floor(const Library& l)
{
    double sum = 0;
    std::string key;
    for (const std::string& name : l.names) {
        key.assign("\n").append(name).append("=");
        const std::size_t at = l.sectionText.find(key);
        if (at == std::string::npos) continue;
        const char* first = l.sectionText.data() + at + key.size();
        const char* last = l.sectionText.data() + l.sectionText.find('\n', at + key.size());
        double v = 0;
        std::from_chars(first, last, v);
        sum += v;
    }
    return sum;
}

void BM_VariableLookups(benchmark::State& state)
{
    const Library& l = LibraryOf(static_cast<int>(state.range(0)));
    bench::WithFloor(
        state, [&] { benchmark::DoNotOptimize(Lookups(l)); }, [&] { benchmark::DoNotOptimize(Floor(l)); });
    state.SetItemsProcessed(state.iterations() * kLookups);
}
BENCHMARK(BM_VariableLookups)->Arg(100)->Arg(500)->Arg(2000)->Unit(benchmark::kMillisecond);

} // namespace
