/*
 * Drives one EnergyPlus building through writing its input, running the engine and reading results
 * back. ExecuteBuilding applies the rules and writes geometry. When autosizing, it first runs a
 * sizing pass whose .eio sizes feed the system-plant rules, then the final pass. Each pass writes
 * head, spaces, systems and plant into the shared input file and runs the engine in two steps,
 * patching the expanded input between them. Results come through the first extractor, Ex1, after
 * CheckResultFiles accepts them: consumption, demand and sizes come from its meter, .eio and
 * summary reports. FillHourlyResults turns hourly and meter lines into hourly series, and
 * ExecuteGeothermalHeatPumps rewrites heat-pump blocks into a geothermal loop.
 */
#include "TXJEplusBuilding.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "Plat.DateTime.h"
#include "Plat.Exceptions.h"
#include "Plat.Files.h"
#include "Plat.Format.h"
#include "Plat.StringList.h"
#include "Plat.Text.h"
#include "TXJBillingDates.h"
#include "TXJBuildingLinks.h"
#include "TXJCustomBuilding.h"
#include "TXJCustomBuildingGeometry.h"
#include "TXJCustomBuildingSpace.h"
#include "TXJCustomCalculation.h"
#include "TXJCustomInputFile.h"
#include "TXJCustomOutsideSurface.h"
#include "TXJCustomReport.h"
#include "TXJCustomRule.h"
#include "TXJCustomThermalSpace.h"
#include "TXJDesignDays.h"
#include "TXJEplusCalculation.h"
#include "TXJEplusExpandFile.h"
#include "TXJEplusExtractor.h"
#include "TXJFileBuildingGeometry.h"
#include "TXJHourlyReports.h"
#include "TXJProcessEquipment.h"
#include "TXJProject.h"
#include "XJ.EE.Sim.Basics.CoilSpecs.h"
#include "XJ.EE.Sim.Basics.HeatPumps.h"
#include "XJ.EE.Sim.Basics.HeatRejection.h"
#include "XJ.EE.Sim.Basics.Heatings.h"
#include "XJ.EE.Sim.Basics.HvacSystem.h"
#include "XJ.EE.Sim.Basics.HvacSystems.h"
#include "XJ.EE.Sim.Basics.Plant.h"
#include "XJ.EE.Sim.Basics.PlantAssignment.h"
#include "XJ.EE.Sim.Basics.PlantEquipment.h"
#include "XJ.EE.Sim.Basics.PlantLists.h"
#include "XJ.EE.Sim.Basics.WaterLoops.h"
#include "XJ.EE.Sim.Eplus.ExtractClass.h"
#include "XJ.EE.Sim.Eplus.Types.h"
#include "XJ.EE.Sim.Results.h"
#include "XJ.typesunit.h"
#include "XJ.utils.h"

// ---------------------------------------------------------------------------------------------------------
// TXJEplusBuilding

namespace {

// Converts the extractor's building area from m² to ft².
constexpr double SquareFeetPerSquareMetre = 10.763910416708912862;

// Watts to millions of BTU per hour.
double WattsToMBtuh(double Watts) { return Watts / 1000 * 3412.14163312794 / 1000000; }

// Returns the link when it is set. An unset link is reported through RaiseAbstractError with the
// link's own name, which XJ_LINK passes as text.
template <class T>
T Need(const T& Link, const char* Name)
{
    if (!Link) plat::RaiseAbstractError("TXJBuildingLinks", Name);
    return Link;
}

// The words of a result name: its ":" are blanks.
std::vector<std::string> SplitWords(std::string Name)
{
    // The name is taken by value so its colons can be replaced in place. Empty pieces from doubled
    // blanks are dropped, e.g. "A:B  C" gives A, B, C.
    std::replace(Name.begin(), Name.end(), ':', ' ');
    std::vector<std::string> words;
    for (const std::string& w : plat::SplitText(Name, " "))
        if (!w.empty()) words.push_back(w);
    return words;
}

}   // namespace

// Reads the named function pointer from the building links and checks it before the call; #name
// gives the check the link's name.
#define XJ_LINK(name) Need(BuildingLinks().name, #name)

TXJEplusBuilding::TXJEplusBuilding(TXJProject* cProject, TXJCustomCalculation* cCalculation, TXJCustomRule* cRule)
    : TXJCustomBuilding(cProject, cCalculation, cRule)
{}

// Returns null when there is no first extractor or it is not an EnergyPlus one; the result getters
// below test for this.
TXJEplusExtractor* TXJEplusBuilding::Ex1() const { return dynamic_cast<TXJEplusExtractor*>(Extractor1()); }

// Unlike Ex1, a missing or non-EnergyPlus calculation throws EInvalidOperation instead of
// returning null.
TXJEplusCalculation& TXJEplusBuilding::EplusCalculation() const
{
    auto* calculation = dynamic_cast<TXJEplusCalculation*>(FCalculation);
    if (!calculation)
        throw plat::EInvalidOperation("Le bâtiment EnergyPlus « " + GetTag() + " » n'a pas de calcul EnergyPlus.");
    return *calculation;
}

// False without a calculation, before the link is even looked up.
bool TXJEplusBuilding::CalculationRunOK() const { return FCalculation && XJ_LINK(CalculationRunOK)(FCalculation); }

// Gives 0 without a project; RunCalculation patches the expanded input only in mode 0.
int TXJEplusBuilding::InputFileMode() const { return FProject ? XJ_LINK(ProjectInputFileMode)(FProject) : 0; }

void TXJEplusBuilding::ExecuteBuilding()
{
    TXJCustomBuilding::ExecuteBuilding();
    // InitAutoSize sets the FGoAutoSize flags that the autosize mode choice just below reads.
    InitAutoSize();
    // Geothermal equipment is sized from the pre-run's heat pumps, whatever the systems ask.
    if (FGoAutoSize[dstSYSTEMS] || (FPlant && FPlant->Equipments().HaveGeothermy())) SetAutoSizeMode(2);
    // The input file is initialised here, before the rules run, and again after the sizing pass,
    // before the final pass writes into it.
    if (FCalculation) XJ_LINK(CalculationInitInputFile)(FCalculation, this);
    // Rule order: building, system types, spaces, systems, plant assignment, plant. The
    // system-plant rules wait until a run has produced sizes.
    if (FRule) {
        FRule->SetBuildingRules(this);
        FRule->SetHvacSystemsTypeRules();
        FRule->SetBuildingSpacesRules();
        FRule->SetHvacSystemsRules();
        FRule->SetPlantAssignmentRules();
        FRule->SetPlantRules();
    }
    ExecuteGeometry();
    if (FPlant) FPlant->Execute0();
    // Sizing pass: write and run in mode 0, extract its results and copy the simulated systems. If
    // the run or its files fail, the whole building stops there. Otherwise the system-plant rules
    // take the sizes, and autosizing is switched off with -1 before the final write.
    if (IsAutoSize()) {
        WriteAndRun(0);
        if (TXJEplusExtractor* ex = Ex1()) ex->Extract(0);
        ExecuteSimulatedSystems();
        if (!CalculationRunOK() || !CheckResultFiles()) return;
        if (FRule) FRule->SetSystemsPlantRules();
        SetAutoSizeMode(-1);
        if (FCalculation) XJ_LINK(CalculationInitInputFile)(FCalculation, this);
    }
    // Final pass, run in mode 1.
    WriteAndRun(1);
}

void TXJEplusBuilding::WriteAndRun(int a)
{
    // Writes the whole input in a fixed order: head, dates, head end, spaces, systems, plant
    // assignment, plant. FindEnergies and SetHourlyReports run before ExecuteSwitches, which reads
    // GetHasEnergy and the equipment flags. The input is then saved under FileName and run.
    ExecuteHead();
    ExecuteHeadDates();
    ExecuteHeadEnd();
    ExecuteInput();
    FHvacSystems->Execute();
    FPlantAssign->Execute();
    if (FPlant) FPlant->Execute();
    FindEnergies(true);
    SetHourlyReports();
    ExecuteSwitches(0);
    EplusCalculation().SaveInputFile();
    InputFile().SaveTot(FileName());
    RunCalculation(a);
}

void TXJEplusBuilding::RunCalculation(int Mode)
{
    if (!FCalculation) return;
    // Each pass is two engine calls, 2·Mode and 2·Mode+1: the sizing pass makes calls 0 and 1, the
    // final pass calls 2 and 3. Between them, in input-file mode 0, the expanded input is patched.
    XJ_LINK(CalculationRun)(FCalculation, 2 * Mode);
    if (InputFileMode() == 0) PatchExpandedInput();
    XJ_LINK(CalculationRun)(FCalculation, 2 * Mode + 1);
    // The expanded input that was simulated becomes the input; the generated one stays beside it.
    // Without a simulated input (a failed run) the generated one stays the input.
    const std::string F = FileName();
    if (plat::FileExists(F + ".expidf")) {
        if (plat::FileExists(F + ".idf")) plat::RenameFile(F + ".idf", F + "tem.idf");
        plat::RenameFile(F + ".expidf", F + ".idf");
    }
    // The run copy of the input is removed whether or not the run succeeded.
    if (plat::FileExists(F + "run.idf")) plat::DeleteFile(F + "run.idf");
}

void TXJEplusBuilding::PatchExpandedInput()
{
    // The expand file is bound to this building and read first. Enabled systems then write their
    // expanded objects, followed by the geothermal heat pumps and the plant, and Save writes
    // everything back once.
    TXJEplusExpandFile& expand = EplusCalculation().Expand();
    expand.SetBuilding(this);
    expand.Execute();
    for (int i = 0; i < FHvacSystems->Count(); ++i)
        if (TXJHvacCustomSystem* sys = FHvacSystems->Items(i); sys->Enabled()) sys->ExecuteExpanded();
    ExecuteGeothermalHeatPumps();
    if (FPlant) FPlant->ExecuteExpanded();
    expand.Save();
}

void TXJEplusBuilding::ExecuteHead()
{
    TXJCustomBuilding::ExecuteHead();
    TXJCustomInputFile& input = InputFile();
    // "plant" is Yes when a plant is needed or the heat-pump water loop is in use.
    input.addText("plant", NeedPlant() || FHvacSystems->LoopInUse(wltHeatPump) ? "Yes" : "No");
    // "wfile" is Yes only while FAutoSizeMode is negative, as it is after the sizing pass sets it
    // to -1.
    input.addText("wfile", FAutoSizeMode >= 0 ? "No" : "Yes");
    input.addValue("wcoord", FGeometry && FGeometry->WorldCoordinates());
    input.AddSection("HEAD.1");
}

void TXJEplusBuilding::ExecuteHeadEnd()
{
    TXJCustomInputFile& input = InputFile();
    TXJDesignDays* days = FProject ? XJ_LINK(ProjectDesignDays)(FProject) : nullptr;
    // HEAD.3 is added twice, heating then cooling. Each follows that mode's design days when the
    // project has them; without design days both sections are still written.
    for (TXJEnergyTransfertMode mode : {etmHeating, etmCooling}) {
        if (days) days->ExecuteMode(input, mode);
        input.AddSection("HEAD.3");
    }
}

void TXJEplusBuilding::ExecuteInput()
{
    // For each adiabatic surface kind in the geometry, the first building space writes one
    // adiabatic material before the geometry's materials and every space are executed. The north
    // wall is written with its orientation undefined and then restored. The underground wall and
    // soil floor clear their direction tags instead, and the soil floor's resistance is set to 1.0
    // first.
    if (FBuildingSpaces->Count() > 0 && FGeometry) {
        TXJCustomBuildingSpace* first = FBuildingSpaces->Items(0);
        if (FGeometry->Surfaces().HasAdiabatic(estRoof)) first->Roof().ExecuteMat(true, false);
        if (FGeometry->Surfaces().HasAdiabatic(estExtWall))
            if (TXJOutsideWall* north = first->OutsideWalls().WallOfOrientation(oNorth)) {
                north->SetOrientation(oUndefined);
                north->ExecuteMat(true, false);
                north->SetOrientation(oNorth);
            }
        if (FGeometry->Surfaces().HasAdiabatic(estUgWall)) {
            first->UnderGround().SetTagDir(std::string());
            first->UnderGround().ExecuteMat(true, false);
        }
        if (FGeometry->Surfaces().HasAdiabatic(estSoilFloor)) {
            first->Floor().SetMaterialResistance(1.0);
            first->Floor().SetTagDir(std::string());
            first->Floor().ExecuteMat(true, false);
        }
    }
    if (FGeometry) FGeometry->ExecuteMaterials();
    for (int i = 0; i < FBuildingSpaces->Count(); ++i) FBuildingSpaces->Items(i)->Execute();
}

void TXJEplusBuilding::ExecuteSwitches(int Mode)
{
    TXJCustomInputFile& input = InputFile();
    input.addValue("ALLON", Mode == 1);
    // The zone switch is on only below six spaces, e.g. 5 gives true and 6 gives false.
    input.addValue("ZONE_ON", NbOfBuildingSpaces() < 6);
    input.addValue("humidifier", HasElectricalHumidifier() || HasHotWaterHumidifier());
    input.addValue("refrigeration", HasRefrigeration());
    const TXJCoolingTower* plantTower = FPlant ? FPlant->GetCoolingTower() : nullptr;
    const TXJCoolingTower* loopTower = FPlantAssign->GetCoolingTower();
    // The tower is on when either the plant's or the plant assignment's cooling tower exists and
    // is enabled.
    input.addValue("tower", (plantTower && plantTower->Enabled()) || (loopTower && loopTower->Enabled()));
    const TXJExteriorLighting& lighting = FPlantAssign->ExteriorLighting();
    input.addValue(lighting.Tag() + "ON", lighting.Enabled());
    input.addValue("pumps", HasPumps());
    input.addValue("process", HasProcess());
    input.addValue("cooling", HasCooling());
    input.addValue("ELEC", GetHasEnergy(etElectricity));
    input.addValue("NGAS", GetHasEnergy(etNaturalGas));
    input.addValue("PROP", GetHasEnergy(etPropane));
    input.addValue("MAZO", GetHasEnergy(etMazoutOil));
    if (FPlant) {
        const TXJBoilers& boilers = FPlant->Boilers();
        // Boilers past the second are always written off. The first is on when enabled. The second
        // is on only when enabled and when the first is disabled or uses a different source. Every
        // boiler still gets its fuel name.
        for (int i = 0; i < boilers.Count(); ++i) {
            const TXJBoiler* b = boilers.Items(i);
            bool counts = i == 0;
            // A second boiler of the first one's source adds nothing to the engine's output.
            if (i == 1) {
                const TXJBoiler* b0 = boilers.Items(0);
                counts = !b0->Enabled() || b0->Source().TypeOf() != b->Source().TypeOf();
            }
            input.addValue(b->Tag() + "ON", b->Enabled() && counts);
            input.addText(b->Tag() + "E", std::string(EplusEquipmentFuelNames[b->Source().TypeOf()]));
        }
        input.addValue("chillers", FPlant->Chillers().Enabled());
    } else {
        input.addValue("chillers", false);
    }
    if (const TXJCustomDomesticHotWater* dhw = FPlantAssign->DomesticHotWater()) {
        const TXJHeatingSource source = dhw->Source().TypeOf();
        input.addValue(dhw->Tag() + "ON", dhw->Enabled());
        input.addText(dhw->Tag() + "E", std::string(EplusEquipmentFuelNames[source]));
        // In mode 1 the hot water meter field is "*"; otherwise it names the fuel that the source
        // maps to.
        input.addText(dhw->Tag() + "EM",
                      Mode == 1 ? std::string("*") : std::string(EplusFuelNames[HeatingSourceToEnergyType(source)]));
    }
    // OUTPUT.0 is written only in mode 0; both modes add the variable and meter output sections.
    if (Mode == 0) input.AddSection("OUTPUT.0");
    input.AddSection("OUTPUT.VAR");
    input.AddSection("OUTPUT.MTR");
}

// Every section type writes the same head.
void TXJEplusBuilding::ExecuteSectionHead(TXJDoe2SectionType /*Section*/) { ExecuteHead(); }

bool TXJEplusBuilding::CheckResultFiles()
{
    const TXJEplusExtractor* ex = Ex1();
    // Without simulation the engine leaves no result: nothing to ask of them.
    if (!ex || !CalculationRunOK() || (FProject && FProject->NoSimulation())) return true;
    // After the final run the files must also cover the run period the input gave the engine, and the engine
    // must have written its completion line: a run cut short leaves files that read as a shorter year.
    const auto* calculation = dynamic_cast<const TXJEplusCalculation*>(FCalculation);
    std::string lacks;
    if (calculation) {
        TXJEplusRunPeriod period;
        // Run-period months and days come from the calculation's run-period texts 0 to 3; a text
        // that is not an integer reads as 0.
        period.FirstMonth = plat::StrToIntDef(calculation->GetRunPeriod(0), 0);
        period.FirstDay = plat::StrToIntDef(calculation->GetRunPeriod(1), 0);
        period.LastMonth = plat::StrToIntDef(calculation->GetRunPeriod(2), 0);
        period.LastDay = plat::StrToIntDef(calculation->GetRunPeriod(3), 0);
        lacks = ex->IncompleteFiles(period, calculation->GetPathResults() + "eplusout.end");
    } else {
        // Without an EnergyPlus calculation there is no run period to compare, so the extractor's
        // MissingFiles answer is used.
        lacks = ex->MissingFiles();
    }
    if (lacks.empty()) return true;
    // The reason is recorded as a run error before reporting failure.
    AddRunError(lacks);
    return false;
}

void TXJEplusBuilding::ExecuteSimulation()
{
    // Extracts the final-pass results, mode 1.
    if (TXJEplusExtractor* ex = Ex1()) ex->Extract(1);
    // A run whose results lack a file, a month or an hour of the period, or whose engine did not say it
    // completed, is a failed run: nothing of it stands for a result.
    if (!CheckResultFiles()) return;
    ExecuteSimulatedSystems();
    if (FCalculation) {
        const bool valid = ValidPostProcessing();
        // The run-OK flag can only be lowered here: a valid run can be marked failed when
        // post-processing is not valid, but a failed run is never revived.
        XJ_LINK(CalculationSetRunOK)(FCalculation, CalculationRunOK() && valid);
    }
    SetBuildingConsumption();
    LoadHourlyResults();
    // Estimated demand is computed only when the rule asks for it; the system-plant rules run
    // last, on the final results.
    if (FRule && XJ_LINK(RuleDoEstDemand)(FRule)) FEstimatedDemand->Execute();
    if (FRule) FRule->SetSystemsPlantRules();
}

void TXJEplusBuilding::ReadHourlyFiles()
{
    TXJEplusExtractor* ex = Ex1();
    // Hourly results go first, from series 0 with the four date series. Meter results follow,
    // starting at the count the first call returns. If the hourly report is missing, that count is
    // 0, so the meter call writes the date series itself.
    const int n = FillHourlyResults(ex ? ex->Res() : nullptr, 0);
    FillHourlyResults(ex ? ex->ResM() : nullptr, n);
    ConvertHourlyReports(false);
}

int TXJEplusBuilding::FillHourlyResults(TXJEplusResultsReport* Report, int Start)
{
    // Appends one series per report column after Start, preceded on a first call (Start 0) by four
    // lead series. It returns the number of series it added. An undefined or column-less report
    // adds nothing and leaves the earlier series untouched.
    if (!Report || !Report->Defined() || Report->ColIndex.empty()) return 0;
    TXJHourlyReports& reports = *FHourlyReports;
    const int columns = static_cast<int>(Report->ColIndex.size());
    const int rows = Report->slValues.Count();
    const bool first = Start == 0;
    const int lead = first ? 4 : 0;
    // The series read before stay as they are: taken over, not copied.
    std::vector<rHourlyReportResults> results = std::move(reports.Results);
    std::vector<std::int32_t> months = std::move(reports.Months);
    // Resizing to Start + lead + columns drops any series past this report, e.g. Start 10, lead 0
    // and 5 columns keep 15.
    results.resize(static_cast<std::size_t>(Start + lead + columns));
    months.resize(static_cast<std::size_t>(rows));
    // Only series from Start on are reset; those before it, from an earlier report, keep their
    // values.
    for (std::size_t r = static_cast<std::size_t>(Start); r < results.size(); ++r) {
        // Nothing of an earlier reading stays in a column that is read again.
        results[r] = rHourlyReportResults{};
        results[r].index = static_cast<std::int32_t>(r);
        results[r].nbValues = rows;
        results[r].values.assign(static_cast<std::size_t>(rows), 0.0);
    }
    const int T = reports.NbTitles();
    // An out-of-range title slot writes into a throwaway string, so a name with more parts than
    // slots loses the extras.
    auto title = [&](rHourlyReportResults& r, int j) -> std::string& {
        static std::string none;
        none.clear();
        return j >= 0 && j < T ? r.title[static_cast<std::size_t>(j)] : none;
    };
    if (first)
        for (int g = 0; g < 4; ++g) {
            rHourlyReportResults& r = results[static_cast<std::size_t>(g)];
            const std::vector<std::string> parts =
                plat::SplitText(std::string(HourlyReportsItemKeywords[static_cast<TXJHourlyReportsItem>(g)]), "|");
            r.titles.clear();
            for (std::size_t j = 0; j < parts.size(); ++j) {
                title(r, static_cast<int>(j)) = parts[j];
                r.titles += parts[j] + " ";
            }
        }
    // Column k takes its name and unit from the report's title list; the unit always goes in the
    // last slot.
    for (int k = 0; k < columns && k < Report->slTitle.Count(); ++k) {
        rHourlyReportResults& r = results[static_cast<std::size_t>(Start + lead + k)];
        std::string name = Report->slTitle.Names(k);
        title(r, T - 1) = Report->slTitle.ValueFromIndex(k);
        r.titles = name;
        std::vector<std::string> words = SplitWords(name);
        // A name with no more words than the slots before the unit is stored word by word. For
        // example, "Site Outdoor Temp" with five slots fills slots 0 to 2.
        if (T - 1 >= static_cast<int>(words.size())) {
            for (std::size_t j = 0; j < words.size(); ++j) title(r, static_cast<int>(j)) = words[j];
            continue;
        }
        int c = 0;
        // In a longer name, the part before the colon is a key. An INLET or OUTLET inside it
        // splits off a node name, and the first word of what remains becomes a prefix. This gives
        // up to three leading slots: prefix, key, node.
        if (const std::size_t colon = name.find(':'); colon != std::string::npos) {
            std::string key = plat::Trim(name.substr(0, colon));
            std::string node, prefix;
            std::size_t at = key.find("INLET");
            const std::size_t pipe = key.find("PIPE");
            // OUTLET is searched instead when INLET is absent, starts the key, or comes after
            // PIPE.
            if (at == 0 || at == std::string::npos || (pipe != std::string::npos && pipe < at)) at = key.find("OUTLET");
            // For example, "AHU1 SUPPLY INLET NODE" splits at INLET: node "INLET NODE", prefix
            // "AHU1", key "SUPPLY".
            if (at != std::string::npos && at > 0) {
                node = plat::Trim(key.substr(at));
                key = plat::Trim(key.substr(0, at));
                if (const std::size_t blank = key.find(' '); blank != std::string::npos) {
                    prefix = key.substr(0, blank);
                    key = plat::Trim(key.substr(blank + 1));
                }
            }
            if (!prefix.empty()) title(r, c++) = prefix;
            title(r, c++) = key;
            if (!node.empty()) title(r, c++) = node;
            name = plat::Trim(name.substr(colon + 1));
        }
        // A name that reads "System Node Temp" after the colon takes a single slot right after the
        // key parts.
        if (name == "System Node Temp") {
            title(r, c) = name;
            continue;
        }
        words = SplitWords(name);
        for (int j = c; j <= T - 3; ++j)
            title(r, j) = j < static_cast<int>(words.size()) ? words[static_cast<std::size_t>(j)] : std::string();
        std::string last;
        // All words from index T-2 on are joined into slot T-2; with five slots, words 3 and later
        // form one title.
        for (std::size_t j = static_cast<std::size_t>(std::max(T - 2, 0)); j < words.size(); ++j)
            last += words[j] + " ";
        title(r, T - 2) = plat::Trim(last);
    }
    const TXJBillingDates* billing = FProject ? XJ_LINK(ProjectBillingDates)(FProject) : nullptr;
    const double firstDate = billing ? billing->FirstDate() : 0;
    // Each row is one hour after the first billing date, counted from the row's index. From a date of 0 on
    // the date decoded never goes back as the rows go on: rows between two of the same day are of that day,
    // and a day of rows is decoded twice, not once per hour.
    const auto rowDate = [firstDate](int Row) { return firstDate + Row / 24.0; };
    // Only a non-negative first date whose last row stays under 1e9 searches for day boundaries;
    // otherwise every row decodes its own day.
    const bool ordered = firstDate >= 0 && rowDate(rows) < 1e9;
    std::array<int, 3> day{};
    int dayEnd = -1;   // the last row known to be of that day
    // Compares the decoded date of a row with the current day.
    const auto sameDay = [&](int Row) {
        std::array<int, 3> d{};
        plat::DecodeDate(rowDate(Row), d[0], d[1], d[2]);
        return d == day;
    };
    std::vector<double*> columnValues;
    for (int k = 0; k < columns; ++k)
        columnValues.push_back(results[static_cast<std::size_t>(Start + lead + k)].values.data());
    const char decimal = PlainDecimalSeparator(FileFormatSettings);
    for (int i = 0; i < rows; ++i) {
        // The fields of the line are walked in place: a year of hourly lines is not split into copies.
        const std::string_view line = Report->slValues.View(i);
        const char* const end = line.data() + line.size();
        const auto fieldEnd = [end](const char* From) {
            const void* comma = std::memchr(From, ',', static_cast<std::size_t>(end - From));
            return comma ? static_cast<const char*>(comma) : end;
        };
        if (first) {
            // Months are read from the first field of each line, only on the first call; an empty
            // line gets month 0.
            months[static_cast<std::size_t>(i)] = line.empty()
                ? 0
                : MonthIndexOfDateText(
                      std::string_view(line.data(), static_cast<std::size_t>(fieldEnd(line.data()) - line.data())),
                      UserPlainFormatSettings);
            // A day is decoded when a row passes the known end of the current day. If the row 23
            // ahead, clipped to the last row, is still the same day, it ends the day. Otherwise a
            // binary search finds the day's last row. With a first date at noon, row 23 is the
            // next day and the search returns row 11.
            if (i > dayEnd) {
                plat::DecodeDate(rowDate(i), day[0], day[1], day[2]);
                dayEnd = i;
                if (ordered) {
                    int last = std::min(i + 23, rows - 1);
                    if (!sameDay(last)) {
                        // The day ends between row i and that one.
                        int lo = i, hi = last - 1;
                        while (lo < hi) {
                            // Rounding mid up makes the lo = mid step always move, so the loop
                            // ends.
                            const int mid = (lo + hi + 1) / 2;
                            if (sameDay(mid))
                                lo = mid;
                            else
                                hi = mid - 1;
                        }
                        last = lo;
                    }
                    dayEnd = last;
                }
            }
            // The lead values are the three decoded date parts and the hour 1 to 24 from the row
            // index, e.g. row 25 gives hour 2.
            const std::array<double, 4> lead4{double(day[0]), double(day[1]), double(day[2]), double(i % 24 + 1)};
            for (std::size_t g = 0; g < 4; ++g) results[g].values[static_cast<std::size_t>(i)] = lead4[g];
        }
        // Field `field` of the line starts at `at` (none past the last one; an empty line has none).
        const char* at = line.data();
        std::size_t field = 0;
        bool more = !line.empty();
        for (int k = 0; k < columns; ++k) {
            const auto wanted = static_cast<std::size_t>(Report->ColIndex[static_cast<std::size_t>(k)]);
            // Columns are read in ColIndex order. A wanted field that lies before the current one
            // restarts the walk from the start of the line.
            if (wanted < field) {
                at = line.data();
                field = 0;
                more = !line.empty();
            }
            // The fields passed over are short (the empty monthly fields between the hourly ones of a meter
            // file): walked, not searched.
            for (; field < wanted && more; ++field) {
                while (at != end && *at != ',') ++at;
                more = at != end;
                ++at;
            }
            if (!more) continue;   // past the line's last field: 0
            double v = 0;
            // The fast reader is tried first. When it returns null, the field up to the next comma
            // is read with the general float reader, and a field neither can read is 0.
            const char* stop = ReadPlainDecimalField(at, end, ',', decimal, v);
            if (!stop) {
                // Any other form: the full reader, which reads past the blanks around the number.
                stop = fieldEnd(at);
                if (!plat::TryStrToFloat(std::string_view(at, static_cast<std::size_t>(stop - at)), v,
                                         FileFormatSettings))
                    v = 0;
            }
            columnValues[static_cast<std::size_t>(k)][i] = v;
            // stop is at the comma after the field or at the line's end. Stepping past it leaves
            // at on the next field, and field holds its index.
            more = stop != end;
            at = stop + 1;
            ++field;
        }
    }
    // The report's values are cleared once they are handed over, so a second call on it finds no
    // rows.
    reports.SetResults(std::move(results), std::move(months));
    Report->ClearValues();
    // The count includes the four lead series on a first call: 10 columns at Start 0 return 14,
    // which becomes the meter report's Start.
    return lead + columns;
}

void TXJEplusBuilding::ConvertHourlyReports(bool Flag)
{
    TXJHourlyReports& reports = *FHourlyReports;
    const int T = reports.NbTitles();
    // Reports without title slots have no unit slot to test, so nothing is converted.
    if (T <= 0) return;
    for (int i = 0; i < static_cast<int>(reports.Results.size()); ++i) {
        rHourlyReportResults& r = reports.Results[static_cast<std::size_t>(i)];
        // The unit is copied because, with Flag, the same slot is rewritten inside the loop below.
        const std::string unit = r.title[static_cast<std::size_t>(T - 1)];
        std::vector<std::pair<int, std::string>> conversions;
        // [W] series get conversion code 8 to kW. [J] series are matched by the fuel named in
        // their full title to m³ or L. Any other [J] series gets code 7 to kW, and other units are
        // left as they are.
        if (unit == "[W]") {
            conversions.push_back({8, "kW"});
        } else if (unit == "[J]") {
            if (r.titles.find("Gas") != std::string::npos) conversions.push_back({22, "m³"});
            if (r.titles.find("Propane") != std::string::npos) conversions.push_back({23, "L"});
            if (r.titles.find("FuelOil#2") != std::string::npos) conversions.push_back({24, "L"});
            if (conversions.empty()) conversions.push_back({7, "kW"});
        }
        for (const auto& [code, untg] : conversions) {
            // The stored results were converted when they were read: only their unit titles are set again.
            if (Flag)
                r.title[static_cast<std::size_t>(T - 1)] = "[" + untg + "]";
            else
                reports.ConvertValues(i, code, false, untg);
        }
    }
}

void TXJEplusBuilding::DeleteResultFiles()
{
    // Calls the base once with FAutoSizeMode 1 and once with -1, so both passes' files are
    // covered; the mode is left at -1.
    FAutoSizeMode = 1;
    TXJCustomBuilding::DeleteResultFiles();
    FAutoSizeMode = -1;
    TXJCustomBuilding::DeleteResultFiles();
}

void TXJEplusBuilding::ExecuteSimulatedSystems()
{
    const TXJEplusExtractor* ex = Ex1();
    // Simulated systems follow the .eio system names one to one. Without an .eio the list is
    // emptied before the base runs, so nothing from an earlier extraction remains.
    if (ex && ex->Eio()) {
        FSimulatedHvacSystems->SetNumberOf(ex->Eio()->slSystNames.Count());
        FSimulatedHvacSystems->SetNames(ex->Eio()->slSystNames);
    } else {
        FSimulatedHvacSystems->SetNumberOf(0);
        FSimulatedHvacSystems->SetNames(plat::TStringList());
    }
    TXJCustomBuilding::ExecuteSimulatedSystems();
}

void TXJEplusBuilding::InitAutoSize()
{
    TXJCustomBuilding::InitAutoSize();
    // The plant needs autosizing when the plant or the plant assignment asks for it.
    FGoAutoSize[dstPLANT] = (FPlant && FPlant->GetNeedAutoSizing()) || FPlantAssign->NeedAutoSizing();
}

void TXJEplusBuilding::LoadFileGeometry(const std::string& FileName)
{
    TXJCustomBuilding::LoadFileGeometry(FileName);
    // Nothing more is done when NewGeometry returns null.
    if (TXJCustomBuildingGeometry* geometry = NewGeometry(bgtEplus)) {
        geometry->SetFileName(FileName);
        geometry->SetGoPelkor(true);
        geometry->Execute();
    }
}

double TXJEplusBuilding::GetSimulatedPlantEquipmentsMaxLoad(TXJEnergyTransfertMode Mode) const
{
    const TXJEplusExtractor* ex = Ex1();
    if (!ex) return 0;
    // The .eio plant value is preferred; only a zero falls back to the equipment summary's
    // autosized power. For example, 293071 W gives about 1.0 MBtu/h.
    double watts = ex->Eio() ? ex->Eio()->GetPlantEquipmentValue(Mode) : 0;
    if (watts == 0 && ex->EquSum()) watts = ex->EquSum()->GetAutosizedPower(Mode);
    return WattsToMBtuh(watts);
}

double TXJEplusBuilding::GetSimulatedBoilerSize() const
{
    const TXJEplusExtractor* ex = Ex1();
    if (!ex) return 0;
    // Same fallback as the plant load: the .eio boiler value first, the summary's autosized boiler
    // power only when that is zero.
    double watts = ex->Eio() ? ex->Eio()->EmBoilerValue() : 0;
    if (watts == 0 && ex->EquSum()) watts = ex->EquSum()->AutoSizedBoilerPower();
    return WattsToMBtuh(watts);
}

double TXJEplusBuilding::GetComputedArea() const
{
    const TXJEplusExtractor* ex = Ex1();
    return ex && ex->Abup() ? ex->Abup()->BuildingArea() * SquareFeetPerSquareMetre : 0;
}

double TXJEplusBuilding::GetMonthlyConsumption(TXJEnergyType Energy, int Month) const
{
    const TXJEplusExtractor* ex = Ex1();
    // GetEnergyYearUsage passes month 12 to the same meter.
    return ex && ex->Meter() ? ex->Meter()->GetMeterValue(Energy, ueTotal, Month) : 0;
}

double TXJEplusBuilding::GetMonthlyDemand(TXJEnergyType Energy, int Month) const
{
    const int idx = FHourlyReports->FindItem(Energy);
    if (idx < 0) return 0;
    // Demand is the hourly report's statistic 1 for the month. A negative value is clamped to 0,
    // and an energy without a series gives 0.
    return std::max(0.0, FHourlyReports->GetStat(idx, Month, 1));
}

double TXJEplusBuilding::GetUsageConsumption(TXJElectricalOrFuel Group, TXJUsageID EndUse, int Month) const
{
    const TXJEplusExtractor* ex = Ex1();
    if (!ex || !ex->Meter()) return 0;
    double v = ex->Meter()->GetUsageValue(Group, EndUse, Month);
    // Space heating also counts the supplemental heating of the same group and month;
    // GetEnergyYearUsage does the same by energy.
    if (EndUse == ueSpaceHeat) v += ex->Meter()->GetUsageValue(Group, ueSupplmtHeat, Month);
    return v;
}

double TXJEplusBuilding::GetEnergyYearUsage(TXJEnergyType Energy, TXJUsageID EndUse) const
{
    const TXJEplusExtractor* ex = Ex1();
    if (!ex || !ex->Meter()) return 0;
    double v = ex->Meter()->GetMeterValue(Energy, EndUse, 12);
    if (EndUse == ueSpaceHeat) v += ex->Meter()->GetMeterValue(Energy, ueSupplmtHeat, 12);
    return v;
}

double TXJEplusBuilding::GetUnderSizingHours(TXJEnergyTransfertMode Mode) const
{
    const TXJEplusExtractor* ex = Ex1();
    // Reads the hours not met of the "Facility" row in the system summary.
    return ex && ex->SysSum() ? ex->SysSum()->GetHoursNotMet(Mode, "Facility") : 0;
}

std::string TXJEplusBuilding::GetTagLayer() const
{
    // Drawn surfaces name their layers as the constructions they belong to.
    if (!FGeometry || FGeometry->IsNonGeometric()) return TXJCustomBuilding::GetTagLayer();
    return TXJCustomBuilding::GetTagConst();
}

// Both tags return the layer tag. GetTagLayer calls the base GetTagConst explicitly, not this
// override, so the two do not call each other in a loop.
std::string TXJEplusBuilding::GetTagConst() const { return GetTagLayer(); }

// Sums the ventilation flow of non-baseboard systems that have a simulated system, per ft² of
// computed area; 0 when no area was computed.
double TXJEplusBuilding::GetFlowToAreaRatio() const
{
    const double area = GetComputedArea();
    if (area == 0) return 0;
    double flow = 0;
    for (int i = 0; i < FHvacSystems->Count(); ++i) {
        const TXJHvacCustomSystem* sys = FHvacSystems->Items(i);
        if (!sys->IsBaseBoard() && sys->SimulatedSystem()) flow += sys->SimulatedSystem()->GetVentilationFlow();
    }
    return flow / area;
}

int TXJEplusBuilding::Load(const std::string& cPath, const std::string& cFileName, bool CheckIni, std::string& oName,
                           std::string& ErrMsg)
{
    oName.clear();
    ErrMsg.clear();
    if (const int code = TXJCustomBuilding::Load(cPath, cFileName, CheckIni, oName, ErrMsg); code != 0) return code;
    // A successful base load always leaves the building disabled. A CheckIni load with no spaces,
    // or a missing .idf, still returns 0 without reading results.
    SetEnabled(false);
    if (CheckIni && FBuildingSpaces->Count() == 0) return 0;
    const std::string input = oName + ".idf";
    if (!plat::FileExists(input)) return 0;
    // The .idf beside the name is extracted, its geometry loaded and its results executed; the
    // thermal space count then follows the geometric spaces.
    if (TXJEplusExtractor* ex = Ex1()) ex->Extract(input, 1, true);
    LoadFileGeometry(input);
    ExecuteResults();
    if (FGeometry) FNbOfThermalSpaces = FGeometry->GeometricSpaces().Count();
    return 0;
}

void TXJEplusBuilding::ExecuteGeothermalHeatPumps()
{
    TXJCustomWaterLoop* loop = HpWaterLoop();
    // Runs only for a valid heat-pump water loop with geothermal exchange. Each heat pump's coil
    // and heat-pump blocks are deleted, then templates SYS3.EXP.0 to .23 are added in order, each
    // after its list values are set. With an .eio, per-mode powers and water flows are summed to
    // size the loop. Without one, placeholder values are written.
    if (!loop || !loop->IsValid() || !loop->UseGeothermalExchange()) return;
    // Index 0 is heating and 1 is cooling, the same indices the mode takes in power, flow and
    // LoopSides; Condenser is the loop's third side.
    static constexpr std::array<const char*, 2> CoilPrefixes{"HP ", ""};
    static constexpr std::array<const char*, 3> LoopSides{"Heating", "Cooling", "Condenser"};
    static constexpr std::array<double, 2> WaterToWaterCop{3.0, 4.57};
    static constexpr std::array<double, 2> Geo7Exp17{100.0, 98.0};
    static constexpr std::array<double, 2> Geo8Exp17{10.0, 1.0};
    static constexpr std::array<double, 2> Geo6Exp21{55.0, 7.9};
    static constexpr std::array<double, 3> Geo7Exp22{55.0, 7.6, 29.4};
    static constexpr std::array<double, 3> Geo8Exp22{11.0, 3.67, 5.6};

    TXJEplusExpandFile& E = EplusCalculation().Expand();
    E.ClearList();
    const TXJEplusExtractor* ex = Ex1();
    const TXJEplusExEioReport* eio = ex ? ex->Eio() : nullptr;
    const bool sized = eio != nullptr;
    std::array<double, 2> power{}, flow{};
    std::vector<TXJHvacCustomSystem*> heatPumps;
    for (int i = 0; i < FHvacSystems->Count(); ++i)
        if (FHvacSystems->Items(i)->IsHP()) heatPumps.push_back(FHvacSystems->Items(i));
    auto zoneTag = [](const TXJHvacCustomSystem* sys) {
        return sys->ThermalSpaces().Count() > 0 ? sys->ThermalSpaces().Items(0)->GetTagSystems() : std::string();
    };

    for (TXJHvacCustomSystem* sys : heatPumps) {
        // For system AHU2 this deletes "AHU2 HP Heating Coil", "AHU2 Cooling Coil" and "AHU2 Heat
        // Pump".
        for (std::size_t k = 0; k < 2; ++k) E.DeleteBlock(sys->Tag() + " " + CoilPrefixes[k] + LoopSides[k] + " Coil");
        E.DeleteBlock(sys->Tag() + " Heat Pump");
    }
    E.extract();
    for (TXJHvacCustomSystem* sys : heatPumps) {
        const std::string name = sys->Tag();
        E.AddListVal("TAG", name);
        E.AddListVal("TAG_ZN", zoneTag(sys));
        E.AddStringsPP("SYS3.EXP.0", false);
        E.FindGetSetSaveBlock(name + " Main Branch", std::string(), 8, "AirLoopHVAC:UnitaryHeatPump:WaterToAir");
        E.FindGetSetSaveBlock(zoneTag(sys), "Sizing:Zone", 7, "0.0008");
        E.FindGetSetSaveBlock(name, "Sizing:System", 13, "0.0008");
    }
    E.AddListVal("GEO3", loop->Tag());
    for (TXJHvacCustomSystem* sys : heatPumps) {
        const std::string name = sys->Tag();
        E.AddListVal("TAG", name);
        const int row = sized ? eio->slSystNames.IndexOf(name) : -1;
        for (TXJEnergyTransfertMode mode : {etmHeating, etmCooling}) {
            TXJHeatPumps& wa = GetHeatPumpsOf(hptWaterToAir, mode);
            E.AddListVal("GEO2", plat::LowerCase(wa.SMode()));
            if (!sized) {
                // Without an .eio, the water-to-air values are -1 placeholders with the nominal
                // COP.
                wa.SetWAvalues(-1, -1, -1, -1, wa.NominalCOP());
            } else {
                TXJHvacCustomSpec* coil = mode == etmHeating ? static_cast<TXJHvacCustomSpec*>(sys->HeatingSystem())
                                                             : static_cast<TXJHvacCustomSpec*>(sys->CoolingSystem());
                // The COP comes from the system's coil for the mode when it has one, otherwise the
                // nominal COP.
                const double cop = coil ? coil->COP() : wa.NominalCOP();
                wa.SetWAvalues(eio->GetWAHPValue(row, mode, 0), eio->GetWAHPValue(row, mode, 1),
                               eio->GetWAHPValue(row, mode, 2), eio->GetWAHPValue(row, mode, 3), cop);
            }
            wa.ExecuteWA();
            // Only sized runs add each heat pump's power and rated water flow to the mode's
            // totals.
            if (sized) {
                power[mode] += wa.HpPower(0);
                flow[mode] += wa.RatedWaterFlowRate();
            }
            wa.ExecuteExpandedWA(E, name);
            E.AddStringsPP("SYS3.EXP.6", false);
        }
    }
    // B is the larger of the heating and cooling flow sums, e.g. 2.0 and 3.5 give 3.5; it is -1
    // without an .eio.
    const double B = sized ? std::max(flow[0], flow[1]) : -1;
    for (std::size_t s = 0; s < 2; ++s) {
        E.AddListVal("GEO2", LoopSides[s]);
        E.AddStringsPP("SYS3.EXP.7", false);
    }
    E.AddStringsPP("SYS3.EXP.8", false);
    // An object opened from its first section, one piece per heat pump, closed by its last section.
    auto pieces = [&](const std::string& Section, int Counter, bool WithCloseNext) {
        // Counter numbers each heat pump's piece from its start value. After the loop, GEO6 holds
        // the next number and GEO7, when asked, the one after. Start 2 with three heat pumps gives
        // pieces 2, 3, 4, then GEO6 5 and GEO7 6.
        if (E.GetSection(Section + ".0", false)) E.AddBlockPP(true, false);
        for (TXJHvacCustomSystem* sys : heatPumps) {
            E.AddListVal("GEO1", sys->Tag());
            E.AddListVal("GEO6", Counter++);
            if (E.GetSection(Section + ".1", true)) E.AddBlockPP(false, false);
        }
        E.AddListVal("GEO6", Counter);
        if (WithCloseNext) E.AddListVal("GEO7", Counter + 1);
        if (E.GetSection(Section + ".2", true)) E.AddBlockPP(false, true);
    };
    for (std::size_t s = 0; s < 2; ++s) {
        E.AddListVal("GEO2", LoopSides[s]);
        pieces("SYS3.EXP.9", 2, true);
        E.AddStringsPP("SYS3.EXP.10", false);
        pieces("SYS3.EXP.11", 1, false);
    }
    E.AddStringsPP("SYS3.EXP.12", false);
    for (std::size_t s = 0; s < 2; ++s) {
        E.AddListVal("GEO2", LoopSides[s]);
        pieces("SYS3.EXP.13", 1, false);
        E.AddStringsPP("SYS3.EXP.14", false);
    }
    E.AddStringsPP("SYS3.EXP.15", false);
    for (std::size_t s = 0; s < 3; ++s) {
        E.AddListVal("GEO2", LoopSides[s]);
        // Only the condenser side gets flow B, with 6 decimals; the heating and cooling sides are
        // written as autosize.
        if (s == 2)
            E.AddListVal("GEO4", B, 6);
        else
            E.AddListVal("GEO4", "autosize");
        E.AddStringsPP("SYS3.EXP.16", false);
    }
    for (TXJEnergyTransfertMode mode : {etmHeating, etmCooling}) {
        TXJHeatPumps& ww = GetHeatPumpsOf(hptWaterToWater, mode);
        // When sized, each mode's water-to-water unit takes the summed heat-pump power, its fixed
        // COP from the table, and flow B. Unsized runs write power 1.0 with the nominal COP and
        // flow 0.
        if (sized)
            ww.SetWWvalues(0, power[mode], WaterToWaterCop[mode], B);
        else
            ww.SetWWvalues(0, 1.0, ww.NominalCOP(), 0);
        ww.ExecuteWW(1);
        ww.ExecuteExpandedWW(E, loop->Tag() + " " + LoopSides[mode], 0, 0);
    }
    const std::string ghx = loop->Tag() + " GHX";
    // The ground heat exchanger is written through the cooling water-to-water pumps with flow B,
    // and its name goes to GEO5.
    GetHeatPumpsOf(hptWaterToWater, etmCooling).ExecuteExpandedGHX(E, ghx, B);
    E.AddListVal("GEO5", ghx);
    for (std::size_t s = 0; s < 2; ++s) {
        E.AddListVal("GEO2", LoopSides[s]);
        // Per-side field values from the constant tables are written with one decimal before each
        // template.
        E.AddListVal("GEO7", Geo7Exp17[s], 1);
        E.AddListVal("GEO8", Geo8Exp17[s], 1);
        E.AddStringsPP("SYS3.EXP.17", false);
    }
    E.AddStringsPP("SYS3.EXP.18", false);
    for (std::size_t s = 0; s < 3; ++s) {
        E.AddListVal("GEO2", LoopSides[s]);
        E.AddStringsPP("SYS3.EXP.19", false);
    }
    E.AddStringsPP("SYS3.EXP.20", false);
    for (std::size_t s = 0; s < 2; ++s) {
        E.AddListVal("GEO2", LoopSides[s]);
        E.AddListVal("GEO6", Geo6Exp21[s], 2);
        E.AddStringsPP("SYS3.EXP.21", false);
    }
    for (std::size_t s = 0; s < 3; ++s) {
        E.AddListVal("GEO2", LoopSides[s]);
        E.AddListVal("GEO7", Geo7Exp22[s], 1);
        E.AddListVal("GEO8", Geo8Exp22[s], 1);
        E.AddStringsPP("SYS3.EXP.22", false);
    }
    E.AddStringsPP("SYS3.EXP.23", false);
}

#undef XJ_LINK
