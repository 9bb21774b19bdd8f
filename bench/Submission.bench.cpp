// Savings and aid of a request: the whole recompute (building totals, the five results of every site, the
// project totals) for projects of 10, 100 and 1,000 sites, beside the floor of the same work done straight on
// pugixml over the same document in the same run (find the cells, read the eight energies, write the eleven
// results as text). Counters: "us_per_site" for the bound recompute, "floor_ms", "ratio" (bound over floor).
// Goal: 1,000 sites under 5 ms.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <memory>
#include <string>

#include <pugixml.hpp>

#include "BenchSupport.h"
#include "Plat.XmlDocument.h"
#include "SubmissionBenchSupport.h"
#include "TXMLElementCoquille.h"
#include "XJ.EE.TIV.MOR.Project.h"

namespace {

struct Fixture {
    plat::XmlDocument doc;
    std::unique_ptr<TXJMORProject> project;
    std::string bytes;
    pugi::xml_document raw;   // the same document for the floor

    explicit Fixture(int sites)
    {
        project = std::make_unique<TXJMORProject>(GetMOR(doc));
        bench::FillSites(*project, sites);
        bytes = doc.SaveToBytes();
        raw.load_buffer(bytes.data(), bytes.size());
    }
};

Fixture& FixtureOf(int sites)
{
    static Fixture f10(10), f100(100), f1000(1000);
    return sites == 10 ? f10 : sites == 100 ? f100 : f1000;
}

void BM_RecalculateAid(benchmark::State& state)
{
    const int sites = int(state.range(0));
    Fixture& f = FixtureOf(sites);
    const bench::TFloorTimes t = bench::WithFloor(
        state, [&] { f.project->RecalculateAid(); }, [&] { bench::FloorRecompute(f.raw); });
    state.counters["us_per_site"] = t.workSec * 1e6 / sites;
}

// Part of the above: reaching every site of the list by position, as the recompute does.
void BM_WalkSites(benchmark::State& state)
{
    const int sites = int(state.range(0));
    Fixture& f = FixtureOf(sites);
    const auto list = f.project->Projet()->Get_SiteMain()->Get_Site();
    for (auto _ : state) {
        const int count = list->Count();
        for (int i = 0; i < count; ++i) benchmark::DoNotOptimize(list->Get_Item(i).get());
    }
}

}   // namespace

BENCHMARK(BM_RecalculateAid)->Arg(10)->Arg(100)->Arg(1000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WalkSites)->Arg(10)->Arg(100)->Arg(1000)->Unit(benchmark::kMillisecond);
