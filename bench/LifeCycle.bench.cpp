// Opening and saving a request of 100 and of 10,000 sites through the life-cycle entry the window uses (lock,
// read, decipher, parse, bind and show the document without a window; stamp, serialise, encipher, write to a
// temporary file, flush, rename, keep locked), each beside its raw floor in the same run: read + decipher +
// parse with the libraries alone, and serialise + encipher + write + flush + rename. Counters: "ratio" (the
// entry over the floor), "us_per_site". Goal: ratio at most 2, time linear in sites.
#include <benchmark/benchmark.h>

#include <pugixml.hpp>

#include <memory>
#include <string>

#include "BenchFloors.h"
#include "BenchSupport.h"
#include "Brel.ProgramInfo.h"
#include "Plat.Files.h"
#include "Plat.UIServices.h"
#include "Plat.XmlDocument.h"
#include "TXMLElementCoquille.h"
#include "XJ.EE.MOR.App.h"
#include "XJ.EE.TIV.MOR.LifeCycle.h"
#include "XJ.EE.TIV.MOR.Project.h"
#include "XJ.EE.TIV.MOR.ProjectServices.h"
#include "XJ.EE.kallib.XmlFiles.h"

namespace {

// The program "installed" in a folder of its own with the installation's key table, so the files are
// enciphered with the application's key as the program writes them.
struct Installation {
    std::string folder;
    plat::ScriptedUI ui;
    Installation()
    {
        folder = plat::CreateUniqueTempFolder("bench-mor");
        const std::string source = plat::ExtractFilePath(__FILE__) + "../install/XJKeys.ini";
        plat::AtomicWriteFile(folder + "XJKeys.ini", plat::ReadFileBytes(source));
        plat::AtomicWriteFile(folder + "mor", "");
        SetProgramFileName(folder + "mor");
        plat::SetUI(&ui);
        CreateApplicationObject<TXJAppMOR>();
        GetMORApplication()->SetAppVersion(2);
    }
};

Installation& Install()
{
    static Installation i;
    return i;
}

struct Fixture {
    std::string file;
    std::string floorFile;
    std::string key;   // Blowfish takes the first 16 characters
    TMORProjectServices services;
    std::unique_ptr<TMORProjectLifeCycle> lc;

    explicit Fixture(int sites)
    {
        Install();
        key = ResolveEncryptionKey(UseApplicationKey).substr(0, 16);
        file = Install().folder + "demande" + std::to_string(sites) + ".xjicc";
        floorFile = Install().folder + "plancher" + std::to_string(sites) + ".xjicc";
        lc = std::make_unique<TMORProjectLifeCycle>(services);
        lc->NewProject(false);
        TXJMORProject& p = *lc->Project();
        const auto list = p.Projet()->Get_SiteMain()->Get_Site();
        for (int i = 1; i < sites; ++i) list->Add()->Get_Nom()->Set_Value("Site " + std::to_string(i + 1));
        for (int i = 0; i < sites; ++i) {
            const auto site = p.Site(i);
            site->Get_Lieu()->Get_Adresse1()->Set_Value(std::to_string(i + 1) + " rue de l'Église");
            site->Get_Lieu()->Get_Ville()->Set_Value("Trois-Rivières");
            site->Get_Lieu()->Get_CodePostal()->Set_Value("G9A 5H7");
            site->Get_Superficie()->Set_ValueDouble(1000 + i);
            const auto c = site->Get_Consommation();
            c->Get_BatimentAvant()->Get_Electricite()->Set_ValueDouble(400000 + 137 * i);
            c->Get_BatimentAvant()->Get_GazNaturel()->Set_ValueDouble(120000);
            c->Get_BatimentApres()->Get_Electricite()->Set_ValueDouble(250000 + 97 * i);
            c->Get_BatimentApres()->Get_GazNaturel()->Set_ValueDouble(100000);
        }
        p.RecalculateAid();
        Install().ui.QueueFile(file);
        lc->SaveProjectFile(false);
    }
};

Fixture& FixtureOf(int sites)
{
    static Fixture f100(100), f10000(10000);
    return sites == 100 ? f100 : f10000;
}

// ---- the floors, with the libraries alone ----

void FloorReadDecipherParse(const std::string& file, const std::string& key)
{
    std::string plain = bench::Decipher(plat::ReadFileBytes(file), key);
    pugi::xml_document doc;
    doc.load_buffer_inplace(plain.data(), plain.size(), pugi::parse_full, pugi::encoding_utf8);
    benchmark::DoNotOptimize(doc.first_child());
}

void FloorSerialiseEncipherWrite(const pugi::xml_document& doc, const std::string& key, const std::string& file)
{
    // temporary file, flush, rename: the safe write's own cost
    plat::AtomicWriteFile(file, bench::SerialiseAndEncipher(doc, key, true));
}

void Report(benchmark::State& state, const bench::TFloorTimes& t, int sites)
{
    state.counters["us_per_site"] = t.workSec * 1e6 / sites;
}

void BM_LifeCycleOpen(benchmark::State& state)
{
    const int sites = int(state.range(0));
    Fixture& f = FixtureOf(sites);
    f.lc->CloseFile(false, false);
    TMORProjectServices services;
    TMORProjectLifeCycle lc(services);
    const auto t = bench::WithFloor(
        state,
        [&] {
            if (!lc.OpenProjectFile(f.file)) state.SkipWithError("ouverture refusée");
            lc.CloseFile(false, false);
        },
        [&] { FloorReadDecipherParse(f.file, f.key); });
    Report(state, t, sites);
}

void BM_LifeCycleSave(benchmark::State& state)
{
    const int sites = int(state.range(0));
    Fixture& f = FixtureOf(sites);
    if (!f.lc->ProjectOpen()) f.lc->OpenProjectFile(f.file);
    pugi::xml_document raw;
    {
        std::string plain;
        DecryptFileToString(f.file, UseApplicationKey, plain);
        raw.load_buffer(plain.data(), plain.size());
    }
    const auto t = bench::WithFloor(
        state,
        [&] {
            if (!f.lc->SaveProjectFile(false)) state.SkipWithError("enregistrement refusé");
        },
        [&] { FloorSerialiseEncipherWrite(raw, f.key, f.floorFile); });
    Report(state, t, sites);
}

}   // namespace

BENCHMARK(BM_LifeCycleOpen)->Arg(100)->Arg(10000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LifeCycleSave)->Arg(100)->Arg(10000)->Unit(benchmark::kMillisecond);
