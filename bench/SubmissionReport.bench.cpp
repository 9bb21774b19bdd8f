// The input report of a 100-site request, beside its floor measured in the same run: the same cells read
// straight from the parser's tree, their numbers written with to_chars, and the finished lines of the page
// appended to a new list. Counters: "us_per_site" for the report, "floor_us_per_site", "ratio".
#include <benchmark/benchmark.h>

#include <charconv>
#include <memory>
#include <string>
#include <vector>

#include <pugixml.hpp>

#include "BenchSupport.h"
#include "Plat.FormatSettings.h"
#include "Plat.StringList.h"
#include "Plat.XmlDocument.h"
#include "TXMLElementCoquille.h"
#include "XJ.EE.TIV.MOR.InputReport.h"
#include "XJ.EE.TIV.MOR.Project.h"

namespace {

// Sets both the fixture's size and the divisor of the per-site counters.
constexpr int SiteCount = 100;

struct ReportFixture {
    plat::XmlDocument doc;
    std::unique_ptr<TXJMORProject> project;
    // French Canadian settings, used both for the page built here and for every timed report.
    plat::TFormatSettings settings = plat::TFormatSettings::ForLocale("fr_CA");
    std::string bytes;
    pugi::xml_document raw;
    // Built once in the constructor. The floor copies these lines so that it appends as many lines
    // as the report does.
    std::vector<std::string> page;   // the finished lines, for the floor

    ReportFixture()
    {
        project = std::make_unique<TXJMORProject>(GetMOR(doc));
        project->InitNewProject(true);
        project->Projet()->Get_SiteMain()->Get_NoDossier()->Set_Value("ABC1-12345");
        // Sites are added up to SiteCount; none of this building is timed.
        for (int i = 1; i < SiteCount; ++i) project->AddSite();
        for (int i = 0; i < SiteCount; ++i) {
            const auto site = project->Site(i);
            site->Get_Lieu()->Get_Adresse1()->Set_Value(std::to_string(100 + i) + " rue des Érables");
            site->Get_Lieu()->Get_Ville()->Set_Value("Montréal");
            site->Get_Lieu()->Get_CodePostal()->Set_Value("H2X 1Y4");
            site->Get_Superficie()->Set_ValueDouble(25000 + 10.5 * i);
            const auto c = site->Get_Consommation();
            c->Get_BatimentAvant()->Get_Electricite()->Set_ValueDouble(400000 + 137 * i);
            c->Get_BatimentAvant()->Get_GazNaturel()->Set_ValueDouble(120000);
            c->Get_BatimentApres()->Get_Electricite()->Set_ValueDouble(250000 + 97 * i);
            c->Get_BatimentApres()->Get_GazNaturel()->Set_ValueDouble(100000);
        }
        // The recompute must come before the save, so that the bytes the floor parses hold the
        // savings cells it reads.
        project->RecalculateAid();
        bytes = doc.SaveToBytes();
        raw.load_buffer(bytes.data(), bytes.size());
        plat::TStringList lines;
        // The report is built once here only to capture its lines for the floor and the "lines"
        // counter.
        BuildInputReport(*project->Projet(), lines, settings);
        page = lines.ToVector();
    }
};

ReportFixture& Fixture()
{
    // Built on first call and shared by every run of the benchmark.
    static ReportFixture f;
    return f;
}

void Read(pugi::xml_node cell, std::string& out)
{
    // as_double yields 0 for a missing cell, so absent cells still cost a read and a write.
    double v = cell.child("ValueDouble").text().as_double();
    char buf[32];
    // to_chars writes the shortest form without a terminator; the returned pointer marks the end
    // of the appended text.
    out.append(buf, std::to_chars(buf, buf + sizeof buf, v).ptr);
}

void FloorReport(const ReportFixture& f, plat::TStringList& lines)
{
    std::string numbers;
    pugi::xml_node projet = f.raw.child("MOR").child("Projet");
    for (pugi::xml_node s = projet.child("SiteMain").child("Site"); s; s = s.next_sibling("Site")) {
        // child_value gives an empty text when the name is absent.
        numbers.append(s.child("Nom").child_value("Value"));
        Read(s.child("Superficie"), numbers);
        pugi::xml_node c = s.child("Consommation");
        // With 2 × 5 building cells, the floor reads 14 numbers per site: the area, ten building
        // cells and three savings. That is 1,400 for 100 sites.
        for (const char* b : {"BatimentAvant", "BatimentApres"})
            for (const char* e : {"Electricite", "GazNaturel", "Propane", "Mazout", "Total"})
                Read(c.child(b).child(e), numbers);
        for (const char* e : {"EconomiesElectrique", "EconomiesBatiment", "EconomiesAdmissibles"})
            Read(c.child(e), numbers);
    }
    // Keeps the built text from being dropped as unused.
    benchmark::DoNotOptimize(numbers);
    for (const auto& l : f.page) lines.Add(l);
}

void BM_InputReport(benchmark::State& state)
{
    ReportFixture& f = Fixture();
    const bench::TFloorTimes t = bench::MeasureBesideFloor(
        state,
        [&] {
            plat::TStringList lines;
            BuildInputReport(*f.project->Projet(), lines, f.settings);
            benchmark::DoNotOptimize(lines);
        },
        [&] {
            plat::TStringList lines;
            FloorReport(f, lines);
            benchmark::DoNotOptimize(lines);
        });
    state.counters["work_ms"] = t.workSec * 1e3;
    // 2 ms of work over 100 sites reads as 20 µs per site.
    state.counters["us_per_site"] = t.workSec * 1e6 / SiteCount;
    state.counters["floor_us_per_site"] = t.floorSec * 1e6 / SiteCount;
    // Above 1 when the report is slower than the floor: 2 ms against 0.5 ms gives 4.
    state.counters["ratio"] = t.workSec / t.floorSec;
    state.counters["lines"] = double(f.page.size());
}

}   // namespace

BENCHMARK(BM_InputReport)->Unit(benchmark::kMillisecond);
