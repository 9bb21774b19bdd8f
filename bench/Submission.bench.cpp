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
#include "TXMLElementCoquille.h"
#include "XJ.EE.TIV.MOR.Project.h"

namespace {

struct Fixture {
    plat::XmlDocument doc;
    std::unique_ptr<TXJMORProject> project;
    std::string bytes;
    pugi::xml_document raw;   // the same document for the floor

    explicit Fixture(int sites) {
        project = std::make_unique<TXJMORProject>(GetMOR(doc));
        project->InitNewProject(false);
        // Appended straight to the list: AddSite recomputes the totals at every addition.
        const auto list = project->Projet()->Get_SiteMain()->Get_Site();
        for (int i = 1; i < sites; ++i) list->Add()->Get_Nom()->Set_Value("Site " + std::to_string(i + 1));
        for (int i = 0; i < sites; ++i) {
            const auto c = project->Site(i)->Get_Consommation();
            const auto avant = c->Get_BatimentAvant();
            const auto apres = c->Get_BatimentApres();
            avant->Get_Electricite()->Set_ValueDouble(400000 + 137 * i);
            avant->Get_GazNaturel()->Set_ValueDouble(120000 + 11 * i);
            avant->Get_Propane()->Set_ValueDouble(3000);
            avant->Get_Mazout()->Set_ValueDouble(1500.5);
            apres->Get_Electricite()->Set_ValueDouble(250000 + 97 * i);
            apres->Get_GazNaturel()->Set_ValueDouble(100000);
            apres->Get_Propane()->Set_ValueDouble(2500);
            apres->Get_Mazout()->Set_ValueDouble(0);
        }
        project->RecalculateAid();
        bytes = doc.SaveToBytes();
        raw.load_buffer(bytes.data(), bytes.size());
    }
};

Fixture& FixtureOf(int sites) {
    static Fixture f10(10), f100(100), f1000(1000);
    return sites == 10 ? f10 : sites == 100 ? f100 : f1000;
}

// ---- the floor: the same reads and writes, straight on the parser's tree ----

double Read(pugi::xml_node cell) {
    const char* t = cell.child("ValueDouble").text().get();
    double v = 0;
    std::from_chars(t, t + std::char_traits<char>::length(t), v);
    return v;
}

void Write(pugi::xml_node cell, double v) {
    char buf[32];
    const auto r = std::to_chars(buf, buf + sizeof buf, v);
    *r.ptr = '\0';
    pugi::xml_node n = cell.child("ValueDouble");
    if (!n) n = cell.append_child("ValueDouble");
    n.text().set(buf);
}

double BuildingTotal(pugi::xml_node b) {
    const double t = Read(b.child("Electricite")) + Read(b.child("GazNaturel")) + Read(b.child("Propane")) +
                     Read(b.child("Mazout"));
    Write(b.child("Total"), t);
    return t;
}

void FloorRecompute(pugi::xml_document& d) {
    pugi::xml_node projet = d.child("MOR").child("Projet");
    std::int64_t elec = 0, before = 0, adm = 0;
    double aid = 0;
    for (pugi::xml_node s = projet.child("SiteMain").child("Site"); s; s = s.next_sibling("Site")) {
        pugi::xml_node c = s.child("Consommation");
        pugi::xml_node av = c.child("BatimentAvant"), ap = c.child("BatimentApres");
        const double tAv = BuildingTotal(av), tAp = BuildingTotal(ap);
        const double eAv = Read(av.child("Electricite"));
        const double e = eAv - Read(ap.child("Electricite"));
        const double b = tAv - tAp;
        const double a = std::max(0.0, std::min(e, b));
        const double r = tAv != 0 ? a / tAv * 100 : 0;
        const double x = 0.10 * a + 0.15 * std::min(a, a * r / 100);   // same amount of arithmetic
        Write(c.child("EconomiesElectrique"), e);
        Write(c.child("EconomiesBatiment"), b);
        Write(c.child("EconomiesAdmissibles"), a);
        Write(c.child("EconomiesRelatives"), r);
        Write(c.child("AppuiFinancier"), x);
        elec += std::llround(e);
        before += std::llround(eAv);
        adm += std::llround(a);
        aid += x;
    }
    Write(projet.child("AppuiFinancierTotal"), aid);
    Write(projet.child("EconomiesAdmissibleTotal"), double(adm));
    Write(projet.child("EconomiesElectriqueTotal"), double(elec));
    Write(projet.child("ConsommationTotaleElectriqueAvant"), double(before));
}

void BM_RecalculateAid(benchmark::State& state) {
    const int sites = int(state.range(0));
    Fixture& f = FixtureOf(sites);
    const bench::TFloorTimes t =
        bench::WithFloor(state, [&] { f.project->RecalculateAid(); }, [&] { FloorRecompute(f.raw); });
    state.counters["us_per_site"] = t.workSec * 1e6 / sites;
}

// Part of the above: reaching every site of the list by position, as the recompute does.
void BM_WalkSites(benchmark::State& state) {
    const int sites = int(state.range(0));
    Fixture& f = FixtureOf(sites);
    const auto list = f.project->Projet()->Get_SiteMain()->Get_Site();
    for (auto _ : state) {
        const int count = list->Count();
        for (int i = 0; i < count; ++i) benchmark::DoNotOptimize(list->Get_Item(i).get());
    }
}

} // namespace

BENCHMARK(BM_RecalculateAid)->Arg(10)->Arg(100)->Arg(1000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WalkSites)->Arg(10)->Arg(100)->Arg(1000)->Unit(benchmark::kMillisecond);
