// The root repair of a building project: a generated document of two variants (reference and proposed) of
// 500 zones each, every zone with its chilled counters and walk-in coolers, and 40 HVAC systems each, the
// choice lists answered from the installed template and the defaults from a small model library. Beside it in
// the same run, the floor: one walk reading every value cell of the same document through the binding layer.
// The document is repaired once before timing (that repair adds the cells the passes read), so both sides
// see the same cells. Counters: "ratio" (the repair over the walk), "cells", "zones", "first_ms" (that first
// repair).
#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "BenchSupport.h"
#include "Plat.Files.h"
#include "Plat.FormatSettings.h"
#include "Plat.UIServices.h"
#include "Plat.XmlDocument.h"
#include "RootHostTestSupport.h"
#include "TXJProject.h"
#include "TXJSimulationGlobals.h"
#include "TXMLVocationContainer.h"
#include "XJ.EE.CaptionsRes.h"
#include "XJ.EE.Sim.Factory.h"
#include "XJ.EE.Sim.Registration.h"
#include "XJ.EE.XML.Building.h"
#include "XJ.EE.XML.Interfaces.h"
#include "XJ.EE.XML.RootServices.h"
#include "XJ.EE.kallib.h"
#include "XJ.typesunit.h"

namespace {

constexpr int kZones = 500;   // per variant
constexpr int kCategories = 10;   // zones spread evenly over them
constexpr int kSystems = 40;   // per variant

// The lists of the installed template, as the project services answer them (a missing one counted), and the
// model for the defaults.
class TBenchHost : public TTemplateRootHost {
public:
    TXJItemList* GetList(const std::string& Name) override
    {
        TXJItemList* list = TTemplateRootHost::GetList(Name);
        if (!list) ++MissingLists;
        return list;
    }
    TXJProject* SimulationProject() override { return Model.get(); }

    std::unique_ptr<TXJProject> Model;
    int MissingLists = 0;
};

// Bench data: heating sources, heat-pump ratios, insulation tables and lighting, authored for this bench.
const char* const VariableLibrary = "; Bench data: a variable library written for the repair benchmark.\n"
                                    "[== V.BUILDING ==]\n"
                                    "EFF_DEFO=0|1|1|1.6|1.25|3|0.3\n"
                                    "[== V.SYS14 ==]\n"
                                    "RF_EIR=0|0.341214163312794|0.5\n"
                                    "RECUP_EFF=0|0.7|0.6|0.65|0.5|0.4\n"
                                    "[== V.SYS3 ==]\n"
                                    "CH_EIR=0.3|0.25\n"
                                    "RF_EIR=0.28|0.22\n"
                                    "[== V.MNECB-A ==]\n"
                                    "OL-A.ROF1=0.5|0.4\n"
                                    "OL-A.EWALL=0.25|0.2\n"
                                    "[== V.LOAD ==]\n"
                                    "LIGHT_REG=0|0.5|0.5\n";

std::string Cell(const char* Tag, const std::string& Number)
{
    return std::string("<") + Tag + "><ValueDouble>" + Number + "</ValueDouble></" + Tag + ">";
}

// One counter of each class of a temperature level, as the lists hold them.
std::string Counters(const char* Level, std::initializer_list<int> Classes, int Zone)
{
    std::string s = std::string("<") + Level + ">" + Cell("Efficiency", "10") +
        "<ChilledCounter><MinOccurs>0</MinOccurs><MaxOccurs>99</MaxOccurs><Data>"
        "<DataItem><Id/><DisplayName>Modèle</DisplayName></DataItem>";
    for (int c : Classes) {
        s += "<DataItem><Id>c" + std::to_string(Zone) + "-" + std::to_string(c) + "</Id><DisplayName>Comptoir " +
            std::to_string(c) + "</DisplayName>" + Cell("ChilledCounterClass", std::to_string(c)) +
            Cell("ChilledCounterLength", std::to_string(5 + Zone % 7)) + "</DataItem>";
    }
    return s + "</Data></ChilledCounter></" + Level + ">";
}

std::string ZoneXml(int Zone, int Category)
{
    const std::string n = std::to_string(Zone);
    std::string s = "<DataItem><Id>z-" + n + "</Id><DisplayName>Zone " + n +
        "</DisplayName><ReadOnly>0</ReadOnly>"
        "<CVC>s-" +
        std::to_string(Zone % kSystems + 1) + "</CVC><IsIndirectCVC>0</IsIndirectCVC>" +
        Cell("ZonesArea", std::to_string(100 + Zone % 50)) + Cell("ZonesNewAir", "7.5") +
        "<ZonesScheduleIdx><Value>D2</Value></ZonesScheduleIdx>" + Cell("ZonesWallAreaN", "300") +
        Cell("ZonesWindowAreaN", "120") + Cell("ZonesRoofType", "3300") +
        Cell("ZonesCVCTerminalHeatingType", Category % 2 ? "1440" : "0") + Cell("ZonesCVCMainEnergyType", "1411") +
        Cell("ZonesLightingDensity", "1.1");
    s += "<ZonesChilledCounters>" + Cell("CompressorCondensingType", "2600") +
        Counters("LowTempChilledCounter", {3100, 3103, 3105, 3109}, Zone) +
        Counters("MidTempChilledCounter", {3101, 3102, 3104, 3106, 3110}, Zone) +
        Counters("HighTempChilledCounter", {3107, 3108, 3112, 3111}, Zone) + "</ZonesChilledCounters>";
    s += "<ZonesWalkInCoolers>" + Cell("PressureControl", "2700") + "<LowTempWalkInCooler>" +
        Cell("CoolerArea", "12.5") + "</LowTempWalkInCooler><MidTempWalkInCooler>" + Cell("CoolerArea", "20") +
        "</MidTempWalkInCooler></ZonesWalkInCoolers>";
    return s + "</DataItem>";
}

std::string VariantXml(const char* Name)
{
    std::string s = std::string("<VocationItem><Index>888</Index><DisplayName>") + Name +
        "</DisplayName>"
        "<Etude><New><Value>0</Value><ValueDouble>0</ValueDouble></New>"
        "<WeatherData><Value>Montréal</Value><ValueDouble>1</ValueDouble></WeatherData>" +
        Cell("HeatPumpsType", "1630") + "</Etude>";
    s += "<Zones><ZoneCategoryData><ZoneCategoryDataItem><Index>0</Index><DisplayName>Modèle</DisplayName>"
         "<MaxOccurs>9999</MaxOccurs><Options/><Data><DataItem><Id/><DisplayName>Modèle</DisplayName></DataItem>"
         "</Data></ZoneCategoryDataItem>";
    int zone = 0;
    for (int c = 1; c <= kCategories; ++c) {
        s += "<ZoneCategoryDataItem><Index>" + std::to_string(100000 + c) + "</Index><DisplayName>Catégorie " +
            std::to_string(c) +
            "</DisplayName><MaxOccurs>9999</MaxOccurs>"
            "<Options>CHILLED_COUNTER=1|WALK_IN_COOLER=1</Options><Data>"
            "<DataItem><Id/><DisplayName>Modèle</DisplayName></DataItem>";
        for (int z = 0; z < kZones / kCategories; ++z) s += ZoneXml(++zone, c);
        s += "</Data></ZoneCategoryDataItem>";
    }
    s += "</ZoneCategoryData></Zones>";
    s += "<CVC><MaxOccurs>9999</MaxOccurs><Data><DataItem><Id>model</Id><DisplayName>Modèle</DisplayName></DataItem>";
    for (int k = 1; k <= kSystems; ++k) {
        s += "<DataItem><Id>s-" + std::to_string(k) + "</Id><DisplayName>Système " + std::to_string(k) +
            "</DisplayName>" + Cell("SystemType", std::to_string(1211 + k % 14)) +
            Cell("CVCCentralHeatingEnergy", k % 3 ? "1031" : "1030") + Cell("CVCCentralAirFlowRate", "5000") +
            "</DataItem>";
    }
    s += "</Data></CVC>";
    s += "<Chaudiere><Data><DataItem><Id>model</Id></DataItem></Data></Chaudiere>"
         "<Refroidisseur><Data><DataItem><Id>model</Id></DataItem></Data></Refroidisseur>"
         "<Mesures><MesureCategoryData><MesureCategoryDataItem><Data><DataItem/></Data></MesureCategoryDataItem>"
         "</MesureCategoryData></Mesures>";
    return s + "</VocationItem>";
}

std::string ProjectXml()
{
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<Root><Version>4.2</Version>"
           "<Project><Velta><VeltaEnabled><Value>0</Value><ValueDouble>0</ValueDouble></VeltaEnabled></Velta>"
           "</Project><EnergyHistory><ElectricityHistory/><PropaneHistory/><GazHistory/><Mazout2History/>"
           "<Mazout6History/></EnergyHistory>" +
        VariantXml("Référence") + VariantXml("Proposé") + "</Root>\n";
}

// The floor: every value cell below Node read as a number and as a text through its binding.
double ReadCells(plat::TXMLNode& Node, int& Cells)
{
    double sum = 0;
    const int n = Node.ChildNodeCount();
    for (int i = 0; i < n; ++i) {
        auto child = Node.ChildNodeAt(i);
        if (auto cell = std::dynamic_pointer_cast<IXMLElementCoquille>(child)) {
            sum += cell->ValueAsDouble(0) + double(cell->ValueAsString(std::string()).size());
            ++Cells;
        } else {
            sum += ReadCells(*child, Cells);
        }
    }
    return sum;
}

struct TRepairFixture {
    plat::ScriptedUI UI;
    std::string Folder;
    TBenchHost Host;
    plat::XmlDocument Doc;
    IXMLVocationContainerPtr Root;
    int Cells = 0;
    double FirstMs = 0;   // the first repair, of the document as generated

    TRepairFixture()
    {
        plat::SetUI(&UI);
        InitTypesUnit(plat::TFormatSettings::ForLocale("fr_CA"));
        InitSimulationGlobals();
        static const bool captions = (InitCaptionsRes(), true);   // once: the localizer keeps them
        (void)captions;
        RegisterSimulationModel();   // as the program starts: the engines' classes too
        RegisterBuildingDocumentClasses();

        Folder = plat::CreateUniqueTempFolder("bench-repair");
        plat::AtomicWriteFile(Folder + "varlib.txt", VariableLibrary);
        SimulationGlobals().LoadVariableLibrary(Folder + "varlib.txt");
        Host.Model = XJCreate<TXJProject>(ptExistingBuilding, TXJCalcTypes{}, TXJRuleTypes{});
        Host.Model->InitVar();

        Host.LoadTemplate(plat::ExtractFilePath(__FILE__) + "../install/Vocation.xml");
        SetRootContainerHost(&Host);

        Doc.LoadFromBytes(ProjectXml());
        Root = GetVocationRoot(Doc, plat::XmlClass<TXMLVocationContainer>());
        const auto t0 = std::chrono::steady_clock::now();
        Root->Repair();   // adds the cells the passes read: from here on both sides see the same document
        FirstMs = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
        ReadCells(*Root, Cells);
    }
    ~TRepairFixture()
    {
        SetRootContainerHost(nullptr);
        plat::SetUI(nullptr);
        plat::DeleteTree(Folder);
    }
};

void BM_RootRepair(benchmark::State& state)
{
    TRepairFixture f;
    if (f.Host.MissingLists > 0 || !f.UI.Dialogs.empty()) {
        state.SkipWithError("the repair asked for a list the template lacks, or showed a dialog");
        return;
    }
    bench::WithFloor(
        state, [&] { f.Root->Repair(); },
        [&] {
            int cells = 0;
            benchmark::DoNotOptimize(ReadCells(*f.Root, cells));
        });
    state.counters["cells"] = f.Cells;
    state.counters["zones"] = 2 * kZones;
    state.counters["first_ms"] = f.FirstMs;
}

}   // namespace

BENCHMARK(BM_RootRepair)->Unit(benchmark::kMillisecond);
