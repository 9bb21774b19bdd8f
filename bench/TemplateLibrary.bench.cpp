// Template library. First, writing template values (the model fills them by the thousand per run): 1,000
// and 10,000 distinct names written into the builder, beside the floor of inserting the same pairs into a
// hash map in the same run; the counter "ns_per_value" shows whether the writes stay linear. Then expanding
// a library of 1,000 sections into an engine input (section lookup, tag
// filling with variables, a condition, a nested section, a unit conversion, a choice and a bound, then the
// line clean-up and append), beside the floor of a plain string scan over the same section texts in the
// same run (each "<#...>" found and replaced by a fixed text). The counter "ratio" is the builder's time
// over the floor's.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "BenchSupport.h"
#include "Plat.FormatSettings.h"
#include "Plat.StringList.h"
#include "TXJCustomInputFile.h"
#include "XJ.typesunit.h"

namespace {

constexpr int kSections = 1000;

std::string SectionName(int i)
{
    std::string n = std::to_string(i);
    return "ZONE-" + std::string(4 - n.size(), '0') + n;
}

// Bench data: one section per zone, and a common section the condition pulls in.
plat::TStringList MakeLibrary()
{
    plat::TStringList sl;
    sl.Add("[== COMMON ==]");
    sl.Add("   INF-METHOD = AIR-CHANGE  INF-CFM/SQFT = <#INF>");
    for (int i = 0; i < kSections; ++i) {
        sl.Add("[== " + SectionName(i) + " ==]");
        sl.Add("\"<#ID>\" = SPACE");
        sl.Add("   AREA = <#CV 0 AREA 2>  HEIGHT = <#H>  VOLUME = <#VOL>");
        sl.Add("   <#IF FUEL=GAS AND ( N=1 OR N=2 ) THEN \"<#LOAD0 COMMON>\">");
        sl.Add("   PEOPLE-SCHEDULE = <#TEST OCC SY-01-OC SY-02-OC>  MULTIPLIER = <#MIN MULT 1 0>");
        sl.Add("   LIGHTING-W/SQFT = <#LPD>  EQUIPMENT-W/SQFT = <#EPD>");
        sl.Add("   ..");
        sl.Add("");
    }
    return sl;
}

struct Fixture {
    plat::TStringList lib = MakeLibrary();
    std::unique_ptr<TXJCustomInputFile> builder;
    std::string sections;   // the section texts as the builder reads them

    Fixture()
    {
        InitTypesUnit(plat::TFormatSettings::ForLocale("fr_CA"));
        builder = XJCreate<TXJCustomInputFile>();
        builder->loadLib(lib);
        for (int i = 0; i < kSections; ++i) sections += builder->GetSection(SectionName(i)) + "\r\n";
    }

    void Fill()
    {
        builder->InitAll("bench.inp", "", 0, true);
        // A value list of a realistic size: the model fills a few dozen fields before a section.
        for (int k = 0; k < 40; ++k) builder->addText("FIELD" + std::to_string(k), std::to_string(k));
        builder->addText("FUEL", "GAS");
        builder->addValue("N", 2);
        builder->addValue("AREA", 1250.0);
        builder->addValue("H", 9.5);
        builder->addValue("VOL", 11875.0);
        builder->addValue("OCC", 1);
        builder->addValue("MULT", 3);
        builder->addValue("INF", 0.05);
        builder->addValue("LPD", 1.1);
        builder->addValue("EPD", 0.75);
    }
};

Fixture& TheFixture()
{
    static Fixture f;
    return f;
}

// The floor: one scan over the same text, every tag replaced by a fixed text.
std::string ScanAndReplace(const std::string& text)
{
    std::string out;
    out.reserve(text.size());
    std::size_t i = 0;
    while (true) {
        const std::size_t lt = text.find("<#", i);
        if (lt == std::string::npos) break;
        out.append(text, i, lt - i);
        const std::size_t gt = text.find('>', lt);
        if (gt == std::string::npos) {
            i = text.size();
            break;
        }
        out += "1.0";
        i = gt + 1;
    }
    out.append(text, i, std::string::npos);
    return out;
}

void BM_ExpandTemplateLibrary(benchmark::State& state)
{
    Fixture& f = TheFixture();
    bench::WithFloor(
        state,
        [&] {
            f.Fill();
            for (int i = 0; i < kSections; ++i) f.builder->AddSection(SectionName(i));
            benchmark::DoNotOptimize(f.builder->ListInput.Count());
        },
        [&] { benchmark::DoNotOptimize(ScanAndReplace(f.sections)); });
    state.counters["sections"] = kSections;
    state.counters["input_lines"] = f.builder->ListInput.Count();
}
BENCHMARK(BM_ExpandTemplateLibrary)->Unit(benchmark::kMillisecond);

// Bench data: field names of the model's form (a tag and a key), with numbers as values.
std::vector<std::pair<std::string, std::string>> MakeValues(int n)
{
    std::vector<std::pair<std::string, std::string>> v;
    v.reserve(static_cast<std::size_t>(n));
    for (int i = 0; i < n; ++i)
        v.emplace_back("SYS" + std::to_string(i % 15) + "_FIELD_" + std::to_string(i), std::to_string(i * 0.25));
    return v;
}

void BM_WriteTemplateValues(benchmark::State& state)
{
    InitTypesUnit(plat::TFormatSettings::ForLocale("fr_CA"));
    const int n = static_cast<int>(state.range(0));
    const auto values = MakeValues(n);
    auto builder = XJCreate<TXJCustomInputFile>();
    std::unordered_map<std::string, std::string> map;
    const bench::TFloorTimes t = bench::WithFloor(
        state,
        [&] {
            builder->clear();
            for (const auto& [name, value] : values) builder->addText(name, value);
            benchmark::DoNotOptimize(builder->ListVal.Count());
        },
        [&] {
            map.clear();
            for (const auto& [name, value] : values) map.insert_or_assign(name, value);
            benchmark::DoNotOptimize(map.size());
        });
    state.counters["values"] = n;
    state.counters["ns_per_value"] = t.workSec * 1e9 / n;
}
BENCHMARK(BM_WriteTemplateValues)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);

}   // namespace
