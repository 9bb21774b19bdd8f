// Variable library lookups: 100,000 typed lookups with variant selection (project type, engine, rule type,
// index) through a view on a library section, beside the floor measured in the same run: a hash map from
// each name to its value text, built once, with the first number of the value read. The counter "ratio" is
// the lookups' time over the floor's (the floor does no variant selection, so it is a lower bound). Bench
// data: a section of variables generated here.
#include <benchmark/benchmark.h>

#include <charconv>
#include <memory>
#include <string>
#include <unordered_map>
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
    std::unordered_map<std::string, std::string> hashed;   // the floor's index: name -> value text
    std::vector<std::string> names;   // the names asked for, in the order of the lookups
    explicit Library(int variables)
    {
        plat::TStringList text;
        text.Add("[== V.PROJECT ==]");
        for (int i = 0; i < variables; ++i) {
            const std::string line = "VAR_" + std::to_string(i) + "=1." + std::to_string(i % 10) + "|2.5;0.9!0." +
                std::to_string(i % 7) + "|0.25!0.75 // valeur " + std::to_string(i);
            text.Add(line);
            hashed.emplace("VAR_" + std::to_string(i), line.substr(line.find('=') + 1));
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

// The floor: the hashed look-up of the name, then its first number.
double Floor(const Library& l)
{
    double sum = 0;
    for (const std::string& name : l.names) {
        const auto it = l.hashed.find(name);
        if (it == l.hashed.end()) continue;
        double v = 0;
        std::from_chars(it->second.data(), it->second.data() + it->second.size(), v);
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

}   // namespace
