// The family's project document at scale, built from the installed template (install/Vocation.xml) through the
// container's own API: ten categories with counters and walk-in coolers, N/10 HVAC systems, the proposed
// building copied from the reference one, then N zones added to both buildings with AddZone, spread over the
// categories, each assigned to a system, every counter and cooler given a size. Built once per size (100,
// 1,000, 5,000 zones) and reused; saved enciphered as the program writes it, and once more as an older (4.0)
// document. Each routine stands beside its floor in the same run:
// - open as the program does (lock, read, decipher, parse, bind, update with the root repair) then save
//   (serialise, encipher, write through a temporary file): floor = decipher + parse + walk with the
//   libraries alone, then serialise + encipher + the same safe write. Goal: ratio ≤ 2, per-zone time flat.
// - the root repair of the opened document: floor = one walk reading every value cell through the binding
//   layer. Goal: ratio ≤ 3.
// - the open of the older document (the upgrade runs): floor = the open of the current one. Goal: ratio ≤ 3.
// - making the document: "addzone_us" per zone added (both buildings), from the build; flat across sizes.
// Counters: "ratio", "work_ms", "floor_ms", "us_per_zone", "addzone_us", "mb" (the enciphered file).
#include <benchmark/benchmark.h>

#include <pugixml.hpp>

#include <chrono>
#include <map>
#include <memory>
#include <string>

#include "BenchFloors.h"
#include "BenchSupport.h"
#include "Brel.App.h"
#include "Brel.ProgramInfo.h"
#include "Plat.Files.h"
#include "Plat.FormatSettings.h"
#include "Plat.UIServices.h"
#include "Plat.XmlDocument.Native.h"
#include "Plat.XmlDocument.h"
#include "RootHostTestSupport.h"
#include "TXJProject.h"
#include "TXJSimulationGlobals.h"
#include "TXMLVocationContainer.h"
#include "TXMLZoneCategoryContainer.h"
#include "XJ.EE.CaptionsRes.h"
#include "XJ.EE.MOR.App.h"
#include "XJ.EE.Sim.Factory.h"
#include "XJ.EE.Sim.Registration.h"
#include "XJ.EE.XML.Building.h"
#include "XJ.EE.XML.GUIRootContainer.h"
#include "XJ.EE.XML.Interfaces.h"
#include "XJ.EE.XML.RootServices.h"
#include "XJ.EE.kallib.LockedFiles.h"
#include "XJ.EE.kallib.XmlFiles.h"
#include "XJ.EE.kallib.h"
#include "XJ.typesunit.h"

namespace {

constexpr int kCategories = 10;

// The template's lists, the model for the defaults, upgrades agreed to, nothing asked.
class TFamilyHost : public TTemplateRootHost {
public:
    TXJProject* SimulationProject() override { return Model.get(); }
    bool ConfirmUpgrade(bool) override { return true; }
    bool SilentMode() override { return true; }
    std::unique_ptr<TXJProject> Model;
};

// Bench data: a variable library written for this benchmark.
const char* const VariableLibrary = "; Bench data: a variable library written for the family benchmark.\n"
                                    "[== V.BUILDING ==]\n"
                                    "EFF_DEFO=0|1|1|1.6|1.25|3|0.3\n"
                                    "[== V.SYS3 ==]\n"
                                    "CH_EIR=0.3|0.25\n"
                                    "RF_EIR=0.28|0.22\n"
                                    "[== V.MNECB-A ==]\n"
                                    "OL-A.ROF1=0.5|0.4\n"
                                    "OL-A.EWALL=0.25|0.2\n"
                                    "[== V.LOAD ==]\n"
                                    "LIGHT_REG=0|0.5|0.5\n";

struct TEnvironment {
    std::string Folder;
    plat::ScriptedUI UI;
    TFamilyHost Host;
    std::string Key;   // the application's, its first 16 characters for Blowfish
    bool OwnsApplication = false;   // released here, before the captions it listens to go

    TEnvironment()
    {
        Folder = plat::CreateUniqueTempFolder("bench-family");
        if (!AppInstance()) {
            plat::AtomicWriteFile(Folder + "XJKeys.ini",
                                  plat::ReadFileBytes(plat::ExtractFilePath(__FILE__) + "../install/XJKeys.ini"));
            plat::AtomicWriteFile(Folder + "mor", "");
            SetProgramFileName(Folder + "mor");
            OwnsApplication = CreateApplicationObject<TXJAppMOR>();
            GetMORApplication()->SetAppVersion(2);
        }
        plat::SetUI(&UI);
        UI.DefaultDialogResult = plat::TDialogResult{plat::mrOk};
        InitTypesUnit(plat::TFormatSettings::ForLocale("fr_CA"));
        InitSimulationGlobals();
        InitCaptionsRes();
        RegisterSimulationModel();
        RegisterBuildingDocumentClasses();
        plat::AtomicWriteFile(Folder + "varlib.txt", VariableLibrary);
        SimulationGlobals().LoadVariableLibrary(Folder + "varlib.txt");
        Host.Model = XJCreate<TXJProject>(ptExistingBuilding, TXJCalcTypes{}, TXJRuleTypes{});
        Host.Model->InitVar();
        Host.LoadTemplate(plat::ExtractFilePath(__FILE__) + "../install/Vocation.xml");
        SetRootContainerHost(&Host);
        Key = ResolveEncryptionKey(UseApplicationKey).substr(0, 16);
    }
    ~TEnvironment()
    {
        SetRootContainerHost(nullptr);
        plat::SetUI(nullptr);
        if (OwnsApplication) FreeApplicationObject();
        plat::DeleteTree(Folder);
    }
};

TEnvironment& Environment()
{
    static TEnvironment e;
    return e;
}

// One document of N zones per building, its files and what its making cost.
struct TFamilyDocument {
    int Zones;
    std::string File, OldFile, Saved, FloorFile;
    double AddZoneUs = 0;   // per zone added with AddZone (mirrored into the proposed building)
    double Megabytes = 0;

    explicit TFamilyDocument(int N) : Zones(N)
    {
        TEnvironment& env = Environment();
        const std::string base = env.Folder + "famille" + std::to_string(N);
        File = base + ".xml";
        OldFile = base + "-4.0.xml";
        Saved = base + "-copie.xml";
        FloorFile = base + "-plancher.xml";

        TGUIRootContainer c(888, pkExistingBuilding);
        auto reference = c.GetVocation(0);
        auto categories = reference->Get_Zones()->Get_ZoneCategoryData();
        for (int k = 1; k <= kCategories; ++k) {
            auto category = plat::IntfCast<IXMLZoneContainer>(categories->Get_Item(0)->CloneNode(true));
            category->Set_Index(100 + k);
            category->Set_DisplayName("Catégorie " + std::to_string(k));
            category->Set_MaxOccurs(9999);
            category->Set_Options("CHILLED_COUNTER=1|WALK_IN_COOLER=1");
            category->RemoveChildNamed("IsTemplate");
            c.ImportZoneCategory(category);
        }
        auto systems = reference->Get_CVC()->Get_Data();
        for (int s = 1; s <= std::max(1, N / 10); ++s) systems->AddSystem("Système " + std::to_string(s), false);
        c.CopyDataToProposedBuilding();

        const auto t0 = std::chrono::steady_clock::now();
        for (int z = 0; z < N; ++z) {
            auto list =
                std::dynamic_pointer_cast<TXMLDataContainer>(categories->Get_Item(1 + z % kCategories)->Get_Data());
            list->AddZone("Zone " + std::to_string(z + 1), false, true);
        }
        AddZoneUs = std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - t0).count() / N;

        // Systems, counters and coolers, the same in both buildings.
        for (int b = 0; b < 2; ++b) {
            auto building = c.GetVocation(b);
            auto buildingSystems = building->Get_CVC()->Get_Data();
            int z = 0;
            WalkZones(*building->Get_Zones()->Get_ZoneCategoryData(), [&](IXMLZoneContainer&, const IXMLZonePtr& zone) {
                zone->AssignCVC(buildingSystems->Get_Item(1 + z % (buildingSystems->Count() - 1))->Get_Id(), false);
                auto counters = zone->Get_ZonesChilledCounters();
                for (auto level : {counters->Get_LowTempChilledCounter(), counters->Get_MidTempChilledCounter(),
                                   counters->Get_HighTempChilledCounter()}) {
                    auto list = level->Get_ChilledCounter()->Get_Data();
                    for (int i = 1; i < list->Count(); ++i)
                        list->Get_Item(i)->Get_ChilledCounterLength()->Set_ValueDouble(3 + (z + i) % 5);
                }
                auto coolers = zone->Get_ZonesWalkInCoolers();
                coolers->Get_LowTempWalkInCooler()->Get_CoolerArea()->Set_ValueDouble(10 + z % 7);
                coolers->Get_MidTempWalkInCooler()->Get_CoolerArea()->Set_ValueDouble(20);
                ++z;
                return false;
            });
        }
        if (!c.SaveVocationtoFile(File, false, false, false, UseApplicationKey))
            throw plat::EInvalidOperation("bench: save refused");
        c.XMLRoot()->Set_Version("4.0");
        if (!c.SaveVocationtoFile(OldFile, false, false, false, UseApplicationKey))
            throw plat::EInvalidOperation("bench: save refused");
        Megabytes = double(plat::ReadFileBytes(File).size()) / 1e6;
    }
};

TFamilyDocument& DocumentOf(int N)
{
    static std::map<int, std::unique_ptr<TFamilyDocument>> made;
    auto& d = made[N];
    if (!d) d = std::make_unique<TFamilyDocument>(N);
    return *d;
}

// ---- the floors, with the libraries alone ----

std::size_t WalkElements(pugi::xml_node n)
{
    std::size_t count = 1;
    for (pugi::xml_node c = n.first_child(); c; c = c.next_sibling())
        count += c.type() == pugi::node_element ? WalkElements(c) : std::size_t(c.value()[0] != 0);
    return count;
}

void FloorOpenSave(const std::string& File, const std::string& Target, const std::string& Key)
{
    std::string plain = bench::Decipher(plat::ReadFileBytes(File), Key);
    pugi::xml_document doc;
    doc.load_buffer_inplace(plain.data(), plain.size(), pugi::parse_full, pugi::encoding_utf8);
    benchmark::DoNotOptimize(WalkElements(doc.document_element()));
    plat::AtomicWriteFile(Target, bench::SerialiseAndEncipher(doc, Key));
}

// Every value cell read as a number and as a text through its binding.
double ReadCells(plat::TXMLNode& Node)
{
    double sum = 0;
    const int n = Node.ChildNodeCount();
    for (int i = 0; i < n; ++i) {
        auto child = Node.ChildNodeAt(i);
        if (auto cell = std::dynamic_pointer_cast<IXMLElementCoquille>(child))
            sum += cell->ValueAsDouble(0) + double(cell->ValueAsString(std::string()).size());
        else
            sum += ReadCells(*child);
    }
    return sum;
}

bool OpenAndClose(const std::string& File)
{
    TGUIRootContainer c(File, true, UseApplicationKey, false);
    return c.Active();
}

void Report(benchmark::State& state, const TFamilyDocument& d, const bench::TFloorTimes& t)
{
    state.counters["us_per_zone"] = t.workSec * 1e6 / d.Zones;
    state.counters["addzone_us"] = d.AddZoneUs;
    state.counters["mb"] = d.Megabytes;
}

void BM_FamilyOpenRepairSave(benchmark::State& state)
{
    TFamilyDocument& d = DocumentOf(int(state.range(0)));
    const std::string& key = Environment().Key;
    const auto t = bench::WithFloor(
        state,
        [&] {
            TGUIRootContainer c(d.File, true, UseApplicationKey, false);
            if (!c.Active() || !c.SaveVocationtoFile(d.Saved, false, false, false, UseApplicationKey))
                state.SkipWithError("ouverture ou enregistrement refusé");
        },
        [&] { FloorOpenSave(d.File, d.FloorFile, key); });
    Report(state, d, t);
}

void BM_FamilyRootRepair(benchmark::State& state)
{
    TFamilyDocument& d = DocumentOf(int(state.range(0)));
    TGUIRootContainer c(d.File, true, UseApplicationKey, false);
    auto root = c.XMLRoot();
    const auto t = bench::WithFloor(
        state, [&] { root->Repair(); }, [&] { benchmark::DoNotOptimize(ReadCells(*root)); });
    Report(state, d, t);
}

void BM_FamilyUpgrade(benchmark::State& state)
{
    TFamilyDocument& d = DocumentOf(int(state.range(0)));
    const auto t = bench::WithFloor(
        state,
        [&] {
            if (!OpenAndClose(d.OldFile)) state.SkipWithError("mise à jour refusée");
        },
        [&] { OpenAndClose(d.File); });
    Report(state, d, t);
}

}   // namespace

BENCHMARK(BM_FamilyOpenRepairSave)->Arg(100)->Arg(1000)->Arg(5000)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_FamilyRootRepair)->Arg(100)->Arg(1000)->Arg(5000)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_FamilyUpgrade)->Arg(100)->Arg(1000)->Arg(5000)->Unit(benchmark::kMillisecond)->Iterations(1);
