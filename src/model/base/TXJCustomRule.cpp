/*
 * Implements a rule: a reference and a proposed building simulated under one calculation, the
 * savings between them, the financial aid derived from those savings, and the settings that turn a
 * reference building's data into the rule's reference. AfterConstruction creates the building list
 * with one building of each kind, pairs them and creates the energy rates. Execute makes the rule
 * current in the project, the calculation and the globals, then runs the buildings in an order set
 * by the project type. Savings read both buildings' consumptions plus add-on savings kept by slot
 * (0–4) and energy (1–4), and aid parameters are read from the project view under the rule's code.
 * TXJRules holds one calculation's rules and forwards calls to them, mostly to the enabled ones.
 */
#include "TXJCustomRule.h"

#include <algorithm>
#include <cmath>
#include <functional>

#include "Plat.Exceptions.h"
#include "Plat.Files.h"
#include "Plat.Format.h"
#include "Plat.StringList.h"
#include "Plat.Text.h"
#include "TXJCustomBuilding.h"
#include "TXJCustomBuildingGeometry.h"
#include "TXJCustomBuildingSpace.h"
#include "TXJCustomCalculation.h"
#include "TXJCustomEquipment.h"
#include "TXJCustomOutsideSurface.h"
#include "TXJCustomRefrigerationEquipment.h"
#include "TXJEnergyRates.h"
#include "TXJProcessEquipment.h"
#include "TXJProject.h"
#include "TXJSimulationGlobals.h"
#include "TXJvarFile.h"
#include "TXJvarList.h"
#include "XJ.EE.Sim.Abstract.h"
#include "XJ.EE.Sim.Basics.CoilSpecs.h"
#include "XJ.EE.Sim.Basics.HeatRejection.h"
#include "XJ.EE.Sim.Basics.Heatings.h"
#include "XJ.EE.Sim.Basics.HvacSystem.h"
#include "XJ.EE.Sim.Basics.HvacSystems.h"
#include "XJ.EE.Sim.Basics.Plant.h"
#include "XJ.EE.Sim.Basics.PlantAssignment.h"
#include "XJ.EE.Sim.Basics.PlantEquipment.h"
#include "XJ.EE.Sim.Basics.PlantLists.h"
#include "XJ.EE.Sim.Basics.Ventilation.h"
#include "XJ.EE.Sim.Basics.WaterLoops.h"
#include "XJ.EE.Sim.Doe2.ExtractType.h"
#include "XJ.EE.Sim.Factory.h"
#include "XJ.typesunit.h"
#include "XJ.utils.h"

namespace {

// Indexed by TXJRuleType: the code, the first building number (FRefNo) and the numbering step
// (FnbMaxBuildings) that NewBuilding combines into reference numbers. With a step of 0 ("DOVC"),
// buildings of one kind share one number.
const std::array<TXJRuleTypeInfo, 9> RuleInfos{{
    {"x", -1, -1},
    {"NARU", 0, 1},
    {"NARU2", 10, 2},
    {"DOV", 4, 1},
    {"XJ", 14, 1},
    {"DOVA", 6, 1},
    {"DOVC", 8, 0},
    {"FILE", 98, 1},
    {"XJ2", 16, 1},
}};

// Indexed by the calculation's run mode, which callers clamp to 0..2 before indexing.
const char* const RunModeNames[3] = {"LOAD", "SYSTEM-PLANT", "-ECONOMICS"};
const char* const RunModeShortNames[3] = {"LOAD", "SYST", "-ECO"};

// Mode 0 forces the flag off and 1 forces it on. Any other mode, and a missing calculation or
// project (passed as 0), leaves the decision to the rule's own flag, except that 0 forces off.
bool ModeFlag(int Mode, bool Own)
{
    if (Mode == 0) return false;
    if (Mode == 1) return true;
    return Own;
}

// Guards every access to the add-on table: slots 0..4 and energies 1..4 only. Column 0 of a slot
// is never reached through the accessors.
void CheckSlotEnergy(int Slot, int Energy)
{
    if (Slot < 0 || Slot > 4 || Energy < 1 || Energy > 4)
        throw plat::ERangeError("Économies hors simulation : case [" + std::to_string(Slot) + ", " +
                                std::to_string(Energy) + "] hors limites");
}

}   // namespace

// std::array::at throws std::out_of_range for a type outside the nine entries.
const TXJRuleTypeInfo& RuleTypeInfo(TXJRuleType TypeOf) { return RuleInfos.at(TypeOf); }

// A rule built with a calculation joins that calculation's rule list and takes its project from
// it. Without one, both stay null, and every method below that reads them falls back to defaults.
TXJCustomRule::TXJCustomRule(TXJCustomCalculation* cCalculation, TXJRuleType cTypeOf, std::int32_t cRefNo,
                             std::int32_t cNbMaxB)
    : TXJObjectOfList(cCalculation ? &cCalculation->Rules() : nullptr), FTypeOf(cTypeOf), FRefNo(cRefNo),
      FnbMaxBuildings(cNbMaxB), FCalculation(cCalculation)
{
    FProject = cCalculation ? cCalculation->Project() : nullptr;
    InitTags(RuleTypeInfo(cTypeOf).Code, true);
}

// The rule number and step come from the type's table entry, e.g. NARU2 starts at 10 with step 2.
TXJCustomRule::TXJCustomRule(TXJCustomCalculation* cCalculation, TXJRuleType cTypeOf)
    : TXJCustomRule(cCalculation, cTypeOf, RuleTypeInfo(cTypeOf).FirstBuildingNumber, RuleTypeInfo(cTypeOf).NumberStep)
{}

// The type used when none is given is rtFile: first number 98, step 1.
TXJCustomRule::TXJCustomRule(TXJCustomCalculation* cCalculation) : TXJCustomRule(cCalculation, rtFile) {}

TXJCustomRule::~TXJCustomRule()
{
    // The rates go first, then the buildings (which the list frees).
    FEnergyRates.reset();
    FBuildings.reset();
}

// The building list must exist before NewBuilding, and both buildings before Assign, which pairs
// list items 0 and 1. The aid tables are sized to their maximum before being zeroed. The
// window-to-wall limit of 0.4 is the one the reference geometry rules apply.
void TXJCustomRule::AfterConstruction()
{
    TXJObjectOfList::AfterConstruction();
    FBuildings = XJCreate<TXJBuildings>(this);
    // Without a calculation engine no building is created, and Assign leaves both pair members
    // null.
    NewBuilding(buReference);
    NewBuilding(buProposed);
    Assign();
    FEnergyRates = XJCreate<TXJEnergyRates>(this);
    ResetAddon();
    SetAidTableSize(MaxAidIndex, MaxAidIndex);
    ResetFinancialAid();
    FWindowToWallRatioMax = 0.4;
}

TXJCustomBuilding* TXJCustomRule::NewBuilding(TXJBuildingType Kind)
{
    // Only the three simulation engines have a building creator. Any other calculation type, or a
    // missing calculation, yields no building.
    const TXJCalculationType engine = FCalculation ? FCalculation->TypeOf() : ctUndefined;
    // A calculation without an engine has no buildings.
    if (engine != ctDOE2 && engine != ctEPlus && engine != ctDOE22) return nullptr;
    const TXJBuildingCreator* creator = ModelFactories().BuildingCreator(engine);
    if (!creator) return nullptr;
    std::unique_ptr<TXJCustomBuilding> b = (*creator)(FProject, FCalculation, this);
    if (!b) return nullptr;
    // Counted before the new building is added, so the first building of a kind gets index 0.
    const int existing = FBuildings->CountOfType(Kind);
    b->SetTypeOf(Kind);
    // Example for DOV (first number 4, step 1): the second building of a kind has existing = 1, so
    // its number is 1 + 4 + Kind − 1, which is one more than the first building of that kind.
    b->SetRefNo(existing * FnbMaxBuildings + FRefNo + static_cast<int>(Kind) - 1);
    b->SetIdex(existing);
    TXJCustomBuilding* raw = b.get();
    FBuildings->Add(std::move(b));
    return raw;
}

// Links the pair both ways. Either side may be null, and a null side is then not told about its
// partner.
void TXJCustomRule::Assign(TXJCustomBuilding* Bref, TXJCustomBuilding* Bpro)
{
    FBreference = Bref;
    FBproposed = Bpro;
    if (Bref) Bref->SetOtherBuilding(Bpro);
    if (Bpro) Bpro->SetOtherBuilding(Bref);
}

void TXJCustomRule::Assign()
{
    // Positions matter: the first two buildings in creation order become reference and proposed,
    // and any later ones are not paired here.
    TXJCustomBuilding* a = FBuildings->Count() > 0 ? FBuildings->Items(0) : nullptr;
    TXJCustomBuilding* b = FBuildings->Count() > 1 ? FBuildings->Items(1) : nullptr;
    Assign(a, b);
}

bool TXJCustomRule::DoEconomics() const
{
    // The calculation's economics mode can force the flag either way; see ModeFlag.
    return ModeFlag(FCalculation ? FCalculation->GetEconomicsMode() : 0, FDoEconomics);
}

bool TXJCustomRule::DoHrReports() const
{
    return ModeFlag(FCalculation ? FCalculation->GetHrReportsMode() : 0, FDoHrReports);
}

// Unlike economics and hourly reports, these two modes come from the project rather than from the
// calculation.
bool TXJCustomRule::DoEstDemand() const { return ModeFlag(FProject ? FProject->EstDemandMode() : 0, FDoEstDemand); }

bool TXJCustomRule::DoHrSimAnalysis() const
{
    return ModeFlag(FProject ? FProject->HrSimAnalysisMode() : 0, FDoHrSimAnalysis);
}

double TXJCustomRule::AddOnKwhSavings(int Slot, int Energy) const
{
    // Throws ERangeError outside slots 0..4 and energies 1..4 before the table is indexed.
    CheckSlotEnergy(Slot, Energy);
    return FAddOnKwhSavings[static_cast<std::size_t>(Slot)][static_cast<std::size_t>(Energy)];
}

void TXJCustomRule::SetAddOnKwhSavings(int Slot, int Energy, double Value)
{
    CheckSlotEnergy(Slot, Energy);
    FAddOnKwhSavings[static_cast<std::size_t>(Slot)][static_cast<std::size_t>(Energy)] = Value;
}

// Value-initialisation zeroes every cell of every slot.
void TXJCustomRule::ResetAddon() { FAddOnKwhSavings = {}; }

// nPro and nLev are highest indexes, so each table gets (nPro + 1) × (nLev + 1) cells. Example:
// (2, 3) gives 3 rows of 4. Reassigning discards every stored value. The error text reports the
// sizes, hence the + 1 there.
void TXJCustomRule::SetAidTableSize(int nPro, int nLev)
{
    if (nPro < 0 || nLev < 0 || nPro > MaxAidIndex || nLev > MaxAidIndex)
        throw plat::ERangeError("Tables d'aide financière : " + std::to_string(nPro + 1) + " x " +
                                std::to_string(nLev + 1) + " demandées, au plus " + std::to_string(MaxAidIndex + 1) +
                                " x " + std::to_string(MaxAidIndex + 1));
    FaidNpro = nPro;
    FaidNlev = nLev;
    FFinancial.assign(static_cast<std::size_t>(nPro + 1), std::vector<double>(static_cast<std::size_t>(nLev + 1), 0.0));
    FFinDetails.assign(static_cast<std::size_t>(nPro + 1),
                       std::vector<std::array<double, 4>>(static_cast<std::size_t>(nLev + 1), std::array<double, 4>{}));
}

double TXJCustomRule::Financial(int Pro, int Lev) const
{
    // vector::at throws std::out_of_range for a project or level beyond the current table size.
    return FFinancial.at(static_cast<std::size_t>(Pro)).at(static_cast<std::size_t>(Lev));
}

void TXJCustomRule::SetFinancial(int Pro, int Lev, double Value)
{
    FFinancial.at(static_cast<std::size_t>(Pro)).at(static_cast<std::size_t>(Lev)) = Value;
}

double TXJCustomRule::FinDetails(int Pro, int Lev, int k) const
{
    // The third index picks one of the four detail values of a cell, 0..3.
    return FFinDetails.at(static_cast<std::size_t>(Pro))
        .at(static_cast<std::size_t>(Lev))
        .at(static_cast<std::size_t>(k));
}

void TXJCustomRule::SetFinDetails(int Pro, int Lev, int k, double Value)
{
    FFinDetails.at(static_cast<std::size_t>(Pro)).at(static_cast<std::size_t>(Lev)).at(static_cast<std::size_t>(k)) =
        Value;
}

void TXJCustomRule::MakeCurrent()
{
    // The project and calculation point at this rule, and the calculation's project is set again
    // from the rule's project, so a rule made current carries its own project into the run.
    if (FProject) FProject->SetRule(this);
    if (FCalculation) {
        FCalculation->SetRule(this);
        FCalculation->SetProject(FProject);
    }
    SimulationGlobals().CurrentRuleType = FTypeOf;
}

void TXJCustomRule::ExecuteBuilding(TXJCustomBuilding* B)
{
    if (B) B->Execute();
}

void TXJCustomRule::ExecuteBuildings()
{
    // Read at call time, so a run stopped while the first building executes skips the second.
    auto go = [this] { return FCalculation && FCalculation->GetRunGO(); };
    // New construction runs the proposed building first; every other project type runs the
    // reference first.
    const bool nc = FProject && FProject->TypeOf() == ptNewConstruction;
    TXJCustomBuilding* first = nc ? FBproposed : FBreference;
    TXJCustomBuilding* second = nc ? FBreference : FBproposed;
    // The second building runs after the first only when it is enabled and the run may go on. When
    // the first building is absent or disabled, the second runs with neither check.
    if (first && first->Enabled()) {
        ExecuteBuilding(first);
        if (second && second->Enabled() && go()) ExecuteBuilding(second);
    } else if (second) {
        ExecuteBuilding(second);
    }
}

void TXJCustomRule::Execute()
{
    MakeCurrent();
    ExecuteBuildings();
}

TXJProjectBuildingType TXJCustomRule::GetMode() const
{
    // Based on FBuilding, the building SetBuildingRules is working on, not on the pair. Without
    // one, or without a project, the mode is undefined and every pNCref-only rule is skipped.
    if (!FBuilding || !FProject) return pUndefined;
    const bool reference = FBuilding->TypeOf() == buReference;
    if (FProject->TypeOf() == ptNewConstruction) return reference ? pNCref : pNCpro;
    return reference ? pBEref : pBEpro;
}

std::string TXJCustomRule::Name() const { return std::string(RuleTypeNames(FTypeOf)); }

std::string TXJCustomRule::Abrev() const { return RuleTypeInfo(FTypeOf).Code; }

std::string TXJCustomRule::Tag2() const { return std::to_string(FRefNo); }

std::string TXJCustomRule::RunInfo() const
{
    if (!FBuilding) return std::string();
    // Clamped so that any run mode indexes the three names.
    const int mode = std::clamp(FCalculation ? FCalculation->RunMode() : 0, 0, 2);
    std::string s = Abrev() + " | " + FBuilding->Name() + " | " + RunModeNames[mode];
    const TXJProjectBuildingType m = GetMode();
    // Example: run mode 1 for either new-construction building, with economics mode 1 and no
    // autosizing, reads "… | SYSTEM-PLANT-ECONOMICS".
    if (mode == 1 && (m == pNCref || m == pNCpro) && FCalculation && FCalculation->GetEconomicsMode() == 1 &&
        !FBuilding->IsAutoSize())
        s += "-ECONOMICS";
    // The autosizing suffix carries the building's autosize mode number.
    if (FBuilding->IsAutoSize()) s += " | AutoSize" + std::to_string(FBuilding->AutoSizeMode());
    return s;
}

std::string TXJCustomRule::RunAbrvInfo() const
{
    if (!FBuilding) return std::string();
    const int mode = std::clamp(FCalculation ? FCalculation->RunMode() : 0, 0, 2);
    // The short form joins the same parts with "." and uses the short mode names, e.g. "…
    // .SYST-ECO.AS…" when both suffixes apply.
    std::string s = Abrev() + "." + FBuilding->Abrev() + "." + RunModeShortNames[mode];
    const TXJProjectBuildingType m = GetMode();
    if (mode == 1 && (m == pNCref || m == pNCpro) && FCalculation && FCalculation->GetEconomicsMode() == 1 &&
        !FBuilding->IsAutoSize())
        s += "-ECO";
    if (FBuilding->IsAutoSize()) s += ".AS" + std::to_string(FBuilding->AutoSizeMode());
    return s;
}

void TXJCustomRule::SetFinancialAidVersion(const std::string& NoVersionKAL)
{
    // Trimmed and read in the file format. A text that is not a number counts as version 5.0.
    SetFinancialAidVersion(plat::StrToFloatDef(plat::Trim(NoVersionKAL), 5.0, FileFormatSettings));
}

void TXJCustomRule::SetFinancialAidVersion(double NoVersionKAL)
{
    // Only the index of the matching version is kept, not the number itself.
    FFinancialAidVersion = TXJProject::FindVersionIndexByKalVersion(NoVersionKAL);
}

void TXJCustomRule::DeleteResultFiles()
{
    for (int i = 0; i < FBuildings->Count(); ++i) FBuildings->Items(i)->DeleteResultFiles();
}

// There is no early exit, so each enabled building records its validation messages even after a
// failure.
bool TXJCustomRule::GetIsValid() const
{
    // Every enabled building is asked: asking records its validation messages.
    bool ok = true;
    for (int i = 0; i < FBuildings->Count(); ++i) {
        TXJCustomBuilding* b = FBuildings->Items(i);
        if (b->Enabled() && !b->GetIsValid()) ok = false;
    }
    return ok;
}

std::string TXJCustomRule::WeatherFileID() const
{
    // A custom weather file takes precedence over the city and the project's region.
    if (FCalculation && FCalculation->CustomWeatherFile()) return "Custom";
    if (!FProject) return std::string(WeatherFileIDs[GetWeatherCity()]);
    if (FProject->Province() == pvOstral) return std::string(WeatherFileIDs[GetWeatherCity()]);
    // Read from the code view under the project's region tag followed by "WEAF". Without a code
    // view the id is empty, and the result is "w" alone.
    std::string id;
    if (const TXJvarFile* code = SimulationGlobals().CodeView.Get())
        id = code->GetVarS(FProject->GetTagR() + "WEAF", 0);
    return id + "w";
}

std::string TXJCustomRule::WeatherFile() const
{
    const TXJCalculationType engine = FCalculation ? FCalculation->TypeOf() : ctUndefined;
    const std::string folder = FCalculation ? FCalculation->GetPathMET() : std::string();
    // The name is "w", the id, then the engine's weather extension.
    const std::string name = "w" + WeatherFileID() + "." + std::string(CalculationWeatherExtensions[engine]);
    // Weather files come from installations made where letter case does not matter ("WCUSTOM.BIN").
    if (!folder.empty() && !plat::FileExists(folder + name)) {
        const std::string found = plat::FindFileNoCase(folder, name);
        if (!found.empty()) return found;
    }
    // When neither the exact name nor a case-insensitive match exists, the exact path is still
    // returned.
    return folder + name;
}

void TXJCustomRule::CopyWeatherFile() const
{
    if (!FCalculation) return;
    // The run's own copy, made again at every run.
    plat::CopyFileNoSync(WeatherFile(), FCalculation->GetPathResults() + FCalculation->FileName() + "weather.bin");
}

void TXJCustomRule::InitVar()
{
    // Set before the buildings read their variables, so they see this rule's type.
    SimulationGlobals().CurrentRuleType = FTypeOf;
    // The energy rates are loaded only when the project's load flag is positive.
    if (FProject && FProject->InitLoadKAL() > 0) FEnergyRates->LoadVar();
    if (FBreference && FBreference->Enabled()) FBreference->InitVar();
    if (FBproposed && FBproposed->Enabled()) FBproposed->InitVar();
}

void TXJCustomRule::LoadVar(const plat::TStringList& sl)
{
    // Every slot 0..4 and energy 1..4 is overwritten. The name carries the slot, then the energy
    // minus 1: slot 2, energy 3 reads "AOS22". A missing or unreadable value stores 0.
    for (int s = 0; s <= 4; ++s)
        for (int e = 1; e <= 4; ++e) {
            const std::string name = "AOS" + std::to_string(s) + std::to_string(e - 1);
            FAddOnKwhSavings[static_cast<std::size_t>(s)][static_cast<std::size_t>(e)] =
                plat::StrToFloatDef(plat::Trim(sl.Values(name)), 0, FileFormatSettings);
        }
}

void TXJCustomRule::ExecuteInfo(plat::TStringList& /*sl*/) {}

void TXJCustomRule::ExecuteInfoFinAid(plat::TStringList& sl)
{
    // Written in the user format under "AS", the rule number, the slot and the energy: rule 4,
    // slot 2, energy 3 gives "AS423". The energy is not shifted here, unlike the names LoadVar
    // reads.
    for (int s = 0; s <= 4; ++s)
        for (int e = 1; e <= 4; ++e)
            SetListValue(sl, "AS" + std::to_string(FRefNo) + std::to_string(s) + std::to_string(e),
                         plat::FloatToStr(FAddOnKwhSavings[static_cast<std::size_t>(s)][static_cast<std::size_t>(e)],
                                          UserFormatSettings));
}

void TXJCustomRule::LoadInfo(const plat::TStringList& sl)
{
    for (int s = 0; s <= 4; ++s)
        for (int e = 1; e <= 4; ++e) {
            const std::string name = "AS" + std::to_string(FRefNo) + std::to_string(s) + std::to_string(e);
            double v = 0;
            // Read in the user format, the same names ExecuteInfoFinAid writes.
            if (plat::TryStrToFloat(plat::Trim(sl.Values(name)), v, UserFormatSettings)) {
                FAddOnKwhSavings[static_cast<std::size_t>(s)][static_cast<std::size_t>(e)] = v;
                continue;
            }
            // The older form: a letter from "A" by rule number, then the energy digit, into the "others" slot.
            const int letter = 65 + FRefNo;
            if (letter < 65 || letter > 126) continue;
            const std::string old = std::string(1, static_cast<char>(letter)) + std::to_string(e);
            // The same fallback key is read for every slot whose own value fails. A missing old
            // value stores 0 into slot 4 for that energy.
            FAddOnKwhSavings[4][static_cast<std::size_t>(e)] =
                plat::StrToFloatDef(plat::Trim(sl.Values(old)), 0, UserFormatSettings);
        }
}

std::int32_t TXJCustomRule::GetTotalDOE2Runs() const
{
    // One run, plus 3 for an enabled proposed building, plus 4 (new construction) or 3 for an
    // enabled reference building. Example: new construction with both enabled gives 1 + 3 + 4 = 8.
    std::int32_t n = 1;
    if (FBproposed && FBproposed->Enabled()) n += 3;
    if (FBreference && FBreference->Enabled()) n += FProject && FProject->TypeOf() == ptNewConstruction ? 4 : 3;
    return n;
}

TXJHeatingSource TXJCustomRule::GetBoilersMainSource() const { return hsElectricity; }

TXJReferenceCity TXJCustomRule::GetWeatherCity() const
{
    if (!FProject) return rcUndefined;
    // Only new construction without FWeatherOfProject maps regions A, B and C to their own cities.
    // RegionNil gives no city, and any other region, or any other project type, uses the project's
    // city.
    if (!FWeatherOfProject && FProject->TypeOf() == ptNewConstruction) {
        switch (FProject->Region()) {
        case RegionNil: return rcUndefined;
        case regionA: return rcMontreal;
        case regionB: return rcOstral;
        case regionC: return rcSchefferville;
        default: break;   // regions beyond C have no city of their own: the project's
        }
    }
    return ProjectWeatherCity();
}

TXJReferenceCity TXJCustomRule::ProjectWeatherCity() const
{
    return FProject ? FProject->ReferenceCity() : rcUndefined;
}

void TXJCustomRule::ResetFinancialAid()
{
    // Keeps the table sizes and zeroes the values only.
    for (auto& row : FFinancial) std::fill(row.begin(), row.end(), 0.0);
    for (auto& row : FFinDetails)
        for (auto& cell : row) cell = {};
}

// This class computes no aid beyond clearing the tables.
void TXJCustomRule::ComputeFinancialAid() { ResetFinancialAid(); }

// ---- Savings and financial aid

namespace {

double Cents(double v) { return plat::RoundHalfEven(v, 2); }

// A denominator of zero or below gives 0, so a missing or empty reference never divides.
double RatioOrZero(double Numerator, double Denominator) { return Denominator > 0 ? Numerator / Denominator : 0; }

// The loops below rely on the energies from etElectricity to etMazoutOil being consecutive values.
TXJEnergyType Energy(int e) { return static_cast<TXJEnergyType>(e); }

}   // namespace

double TXJCustomRule::ProjectVarF(const std::string& Suffix, int Index, TXJProjectType TypeProject) const
{
    // Every project variable of the rule is named by its code, "_" and the suffix, e.g. "DOV_FCT".
    // Without a view, or with an unreadable value, the result is 0 (or an empty text for
    // ProjectVarS).
    const TXJvarFile* view = SimulationGlobals().ProjectView.Get();
    if (!view) return 0;
    const std::string v = plat::Trim(view->GetVarS(Abrev() + "_" + Suffix, Index, TypeProject, ctUndefined, FTypeOf));
    return plat::StrToFloatDef(v, 0, FileFormatSettings);
}

int TXJCustomRule::ProjectVarI(const std::string& Suffix, int Index) const
{
    const TXJvarFile* view = SimulationGlobals().ProjectView.Get();
    if (!view) return 0;
    // The project and calculation types are left undefined here. Only ProjectVarF passes a project
    // type.
    const std::string v = plat::Trim(view->GetVarS(Abrev() + "_" + Suffix, Index, ptUndefined, ctUndefined, FTypeOf));
    return plat::StrToIntDef(v, 0);
}

std::string TXJCustomRule::ProjectVarS(const std::string& Suffix, int Index) const
{
    const TXJvarFile* view = SimulationGlobals().ProjectView.Get();
    if (!view) return std::string();
    return plat::Trim(view->GetVarS(Abrev() + "_" + Suffix, Index, ptUndefined, ctUndefined, FTypeOf));
}

std::vector<double> TXJCustomRule::ProjectVarList(const std::string& Suffix, int Count,
                                                  TXJProjectType TypeProject) const
{
    // A negative count gives an empty vector, and the loop does not run.
    std::vector<double> v(static_cast<std::size_t>(std::max(Count, 0)), 0.0);
    for (int i = 0; i < Count; ++i) v[static_cast<std::size_t>(i)] = ProjectVarF(Suffix, i, TypeProject);
    return v;
}

void TXJCustomRule::CheckAidTableSize(int nPro, int nLev) const
{
    // Counts are compared with table sizes, which are the highest indexes + 1. Example: with
    // FaidNpro = 2, up to 3 projects pass.
    if (nPro > FaidNpro + 1 || nLev > FaidNlev + 1)
        throw plat::ERangeError("Aide financière " + Abrev() + " : " + std::to_string(nPro) + " projet(s) et " +
                                std::to_string(nLev) + " niveau(x) demandés, les tables en tiennent au plus " +
                                std::to_string(FaidNpro + 1) + " et " + std::to_string(FaidNlev + 1));
}

double TXJCustomRule::BuildingKwh(const TXJCustomBuilding* B, TXJEnergyType e) const
{
    return B ? B->GetKwhConsumption(e) : 0;
}

double TXJCustomRule::GetEnergySavings(TXJEnergyType e)
{
    // Add-on savings count with the simulated difference. Any result under 1 kWh in magnitude is
    // zeroed. Example: reference 1000, proposed 999.5, no add-on gives 0.5 and then 0.
    const double d = BuildingKwh(FBreference, e) - BuildingKwh(FBproposed, e) + GetEnergyAddOnSavings(e);
    return std::fabs(d) < 1 ? 0 : d;
}

double TXJCustomRule::GetEnergySavingsRatio(TXJEnergyType e)
{
    return RatioOrZero(GetEnergySavings(e), BuildingKwh(FBreference, e));
}

double TXJCustomRule::GetUnitSavings(TXJEnergyType e)
{
    const double ref = FBreference ? FBreference->GetUnitConsumption(e) : 0;
    const double pro = FBproposed ? FBproposed->GetUnitConsumption(e) : 0;
    // Not thresholded, unlike the kWh savings.
    return ref - pro + GetEnergyAddOnUnitSavings(e);
}

double TXJCustomRule::GetUnitSavingsRatio(TXJEnergyType e)
{
    const double ref = FBreference ? FBreference->GetUnitConsumption(e) : 0;
    const double pro = FBproposed ? FBproposed->GetUnitConsumption(e) : 0;
    // A ratio is given only when both buildings consumed that energy; otherwise it is 0.
    return ref > 0 && pro > 0 ? GetUnitSavings(e) / ref : 0;
}

double TXJCustomRule::GetTotalKwhSavings()
{
    const double ref = FBreference ? FBreference->TotalKwhConsumption() : 0;
    const double pro = FBproposed ? FBproposed->TotalKwhConsumption() : 0;
    // Example: reference 100, proposed 0, add-on 50 gives 150, which is capped at the reference's
    // 100. A negative result is not raised by the cap.
    double d = ref - pro + TotalAddOnKwhSavings();
    if (std::fabs(d) < 1) d = 0;
    return std::min(d, ref);
}

double TXJCustomRule::GetTotalSavingsRatio()
{
    const double ref = FBreference ? FBreference->TotalKwhConsumption() : 0;
    const double pro = FBproposed ? FBproposed->TotalKwhConsumption() : 0;
    return ref > 0 && pro > 0 ? GetTotalKwhSavings() / ref : 0;
}

double TXJCustomRule::GetElectricalSavings() { return GetEnergySavings(etElectricity); }

double TXJCustomRule::GetReferenceConsumption(TXJEnergyType e) { return BuildingKwh(FBreference, e); }

double TXJCustomRule::TotalReferenceConsumption()
{
    double t = 0;
    // Sums every energy from etElectricity to etMazoutOil.
    for (int e = etElectricity; e <= etMazoutOil; ++e) t += GetReferenceConsumption(Energy(e));
    return t;
}

double TXJCustomRule::GetEligibleSavings() { return GetTotalKwhSavings(); }

double TXJCustomRule::GetEligibleSavingsRatio()
{
    return RatioOrZero(GetEligibleSavings(), TotalReferenceConsumption());
}

// True when the total savings reach at least the electrical savings.
bool TXJCustomRule::EligibleSavingsIsElectric() { return GetTotalKwhSavings() >= GetElectricalSavings(); }

bool TXJCustomRule::GetMazoutSavingsOk() { return false; }

// The buildings expose no energy-cost report of the engine: every index is one the engine reports none for.
double TXJCustomRule::GetReportedCostSavings(int /*Index*/) { return 0; }

// AddOnKwhSavings checks its energy, so each energy from etElectricity to etMazoutOil must lie in
// 1..4 or these sums throw ERangeError.
double TXJCustomRule::GetEnergyAddOnSavings(TXJEnergyType e) const
{
    double t = 0;
    for (int s = 0; s <= 4; ++s) t += AddOnKwhSavings(s, e);
    return t;
}

double TXJCustomRule::GetEnergyAddOnUnitSavings(TXJEnergyType e) const
{
    // Converts kWh to the energy's own unit. A conversion factor of 0 gives 0 rather than
    // dividing.
    const double unit = EnergyUnitToKWh(e);
    return unit != 0 ? GetEnergyAddOnSavings(e) / unit : 0;
}

double TXJCustomRule::GetSlotAddOnSavings(int Slot) const
{
    double t = 0;
    for (int e = etElectricity; e <= etMazoutOil; ++e) t += AddOnKwhSavings(Slot, e);
    return t;
}

double TXJCustomRule::TotalAddOnKwhSavings() const
{
    double t = 0;
    for (int e = etElectricity; e <= etMazoutOil; ++e) t += GetEnergyAddOnSavings(Energy(e));
    return t;
}

std::int32_t TXJCustomRule::GetFinancialAidVersion()
{
    // 0 means not yet chosen: the project's version index, capped at FFinancialAidVersionMax, is
    // taken. If that is also 0, the lookup repeats on the next call.
    if (FFinancialAidVersion == 0 && FProject)
        FFinancialAidVersion = std::min(FProject->VersionIndex(), FFinancialAidVersionMax);
    return FFinancialAidVersion;
}

double TXJCustomRule::GetFinancialFactor() { return ProjectVarF("FCT", GetFinancialAidVersion()); }

// The level count is read as an integer and returned as a double.
double TXJCustomRule::GetFinancialLevels() { return ProjectVarI("NBL", GetFinancialAidVersion()); }

double TXJCustomRule::GetStudyAidRatio() { return ProjectVarF("STRAT", GetFinancialAidVersion()); }

double TXJCustomRule::GetFinancialAidMin() { return ProjectVarF("MIN", GetFinancialAidVersion()); }

double TXJCustomRule::GetFinancialAidMax() { return ProjectVarF("MAX", GetFinancialAidVersion()); }

double TXJCustomRule::GetStudyMaximumAid()
{
    // Indexed by the project's rate type rather than by the aid version.
    return ProjectVarF("STMAX", FProject ? static_cast<int>(FProject->TypeOfRate()) : 0);
}

std::int32_t TXJCustomRule::GetMaxNbOfFinancialProjects() { return ProjectVarI("PRO", GetFinancialAidVersion()); }

double TXJCustomRule::GetFinancialAidRatio() { return 0; }

// Eligible unless the minimum exceeds the savings: minimum 1000 with savings 1000 is eligible.
bool TXJCustomRule::GetIsEligible() { return !(GetFinancialAidMin() > GetEligibleSavings()); }

double TXJCustomRule::GetFinancialAidAmount(int Pro, int Lev) { return GetFinancialFactor() * Financial(Pro, Lev); }

double TXJCustomRule::GetLevelFinancialAid(int Level)
{
    const double f = GetFinancialFactor();
    double t = 0;
    // The factor applies to each project's cell of that level; the sum is rounded to cents.
    for (int p = 0; p <= FaidNpro; ++p) t += Financial(p, Level) * f;
    return Cents(t);
}

double TXJCustomRule::GetTotalFinancialAid()
{
    const double f = GetFinancialFactor();
    double t = 0;
    for (int p = 0; p <= FaidNpro; ++p)
        for (int l = 0; l <= FaidNlev; ++l) t += Financial(p, l) * f;
    // Example: cells summing to 12000, factor 1, PRO 2 and MAX 5000 give a cap of 10000, so the
    // result is 10000. Negative totals become 0.
    const double cap = GetMaxNbOfFinancialProjects() * GetFinancialAidMax();
    return std::max(0.0, std::min(Cents(t), cap));
}

double TXJCustomRule::GetAllowedCostsFinancialAid()
{
    const double costs = FProject ? FProject->AllowedCosts() : 0;
    // GetFinancialAidRatio returns 0 in this class, so the product, and thus this amount, is 0
    // here.
    return Cents(std::min(GetFinancialAidRatio() * costs, GetMaxNbOfFinancialProjects() * GetFinancialAidMax()));
}

double TXJCustomRule::GetTotalFinancialAid2()
{
    // For existing buildings the aid is also limited by the aid on allowed costs.
    if (FProject && FProject->TypeOf() == ptExistingBuilding)
        return std::min(GetAllowedCostsFinancialAid(), GetTotalFinancialAid());
    return GetTotalFinancialAid();
}

double TXJCustomRule::GetFullFinancialAid()
{
    const double t = GetTotalFinancialAid2();
    // Study aid is added only when some project aid is granted.
    return t > 0 ? t + GetStudyFinancialAid() : t;
}

double TXJCustomRule::BaseStudyFinancialAid()
{
    const double cost = FProject ? FProject->StudyCost() : 0;
    // The study cost times the ratio, capped at the rate type's maximum, then rounded to cents.
    return Cents(std::min(GetStudyMaximumAid(), GetStudyAidRatio() * cost));
}

double TXJCustomRule::GetStudyFinancialAid() { return BaseStudyFinancialAid(); }

std::int32_t TXJCustomRule::GetNumberOfFinancialProjects()
{
    const double m = GetFinancialAidMax();
    if (m == 0) return 1;
    // Example with MAX 5000: a total of 10000 gives 9999 / 5000 → 1, so 2 projects; 10001 gives 3;
    // 0 gives 1. A MAX of 0 gives 1.
    return static_cast<std::int32_t>(std::max(GetTotalFinancialAid2() - 1, 0.0) / m) + 1;
}

// True when the maximum is below the total.
bool TXJCustomRule::GetIsOverMaxFinancialAid() { return !(GetFinancialAidMax() >= GetTotalFinancialAid2()); }

double TXJCustomRule::GetLevelAid(int, int) { return 0; }

double TXJCustomRule::GetGroupAidByLevels(int Group)
{
    double t = 0;
    const int levels = static_cast<int>(GetFinancialLevels());
    // Levels are counted from 1 through the level count. GetLevelAid gives 0 in this class.
    for (int l = 1; l <= levels; ++l) t += GetLevelAid(l, Group);
    return Cents(t);
}

double TXJCustomRule::GetGroupAid(int) { return 0; }

// ---- Results table

double TXJCustomRule::GetSignificantDifference(double Reference, double Proposed) const
{
    const double d = Reference - Proposed;
    const double minKwh = FCalculation ? FCalculation->MinKwh() : 0;
    // Kept only when strictly above the calculation's threshold. Example: MinKwh 10 and a
    // difference of 10 gives 0. Without a calculation the threshold is 0, so any non-zero
    // difference counts.
    return std::fabs(d) > minKwh ? d : 0;
}

namespace {

// Reference minus proposed of one building value, through the significance threshold.
template <class F>
double Difference(const TXJCustomRule& r, F value)
{
    // A missing building counts as 0 on its side.
    const TXJCustomBuilding* ref = r.Breference();
    const TXJCustomBuilding* pro = r.Bproposed();
    return r.GetSignificantDifference(ref ? value(*ref) : 0, pro ? value(*pro) : 0);
}

double ReferenceValue(const TXJCustomRule& r, const std::function<double(const TXJCustomBuilding&)>& value)
{
    // 0 without a reference building, which makes the ratios below 0.
    return r.Breference() ? value(*r.Breference()) : 0;
}

// Unlike RatioOrZero, only a zero denominator is refused, so negative references still divide.
double ZeroRatio(double Numerator, double Denominator) { return Denominator != 0 ? Numerator / Denominator : 0; }

}   // namespace

double TXJCustomRule::GetMonthlyGroupSavings(TXJElectricalOrFuel Group, int Month) const
{
    return Difference(*this, [=](const TXJCustomBuilding& b) { return b.GetMonthlyEnergy(Group, Month); });
}

double TXJCustomRule::GetMonthlyUnitSavings(TXJEnergyType e, int Month) const
{
    return Difference(*this, [=](const TXJCustomBuilding& b) { return b.GetMonthlyConsumption(e, Month); });
}

double TXJCustomRule::GetMonthlyUsageSavings(TXJElectricalOrFuel Group, TXJUsageID EndUse, int Month) const
{
    return Difference(*this, [=](const TXJCustomBuilding& b) { return b.GetUsageConsumption(Group, EndUse, Month); });
}

double TXJCustomRule::GetMonthlyConsumptionSavings(TXJElectricalOrFuel Group, int Month) const
{
    return Difference(*this, [=](const TXJCustomBuilding& b) { return b.GetTotalConsumption(Group, Month); });
}

double TXJCustomRule::GetUsageSavings(TXJElectricalOrFuel Group, TXJUsageID EndUse) const
{
    // Month index 12 is the last of the 0..12 rows that the monthly savings table writes.
    return Difference(*this, [=](const TXJCustomBuilding& b) { return b.GetUsageConsumption(Group, EndUse, 12); });
}

double TXJCustomRule::GetUsageSavingsRatio(TXJElectricalOrFuel Group, TXJUsageID EndUse) const
{
    return ZeroRatio(GetUsageSavings(Group, EndUse), ReferenceValue(*this, [=](const TXJCustomBuilding& b) {
                         return b.GetTotalConsumption(Group, 12);
                     }));
}

double TXJCustomRule::GetGroupTotalSavings(TXJElectricalOrFuel Group) const
{
    return Difference(*this, [=](const TXJCustomBuilding& b) { return b.GetTotalConsumption(Group, 12); });
}

double TXJCustomRule::GetGroupTotalSavingsRatio(TXJElectricalOrFuel Group) const
{
    return ZeroRatio(GetGroupTotalSavings(Group), ReferenceValue(*this, [=](const TXJCustomBuilding& b) {
                         return b.GetTotalConsumption(Group, 12);
                     }));
}

double TXJCustomRule::GetEndUseSavings(TXJEnergyType e, TXJUsageID EndUse) const
{
    return Difference(*this, [=](const TXJCustomBuilding& b) { return b.GetEnergyYearUsage(e, EndUse); });
}

double TXJCustomRule::GetEndUseSavingsRatio(TXJEnergyType e, TXJUsageID EndUse) const
{
    return ZeroRatio(GetEndUseSavings(e, EndUse),
                     ReferenceValue(*this, [=](const TXJCustomBuilding& b) { return b.GetYearConsumption(e); }));
}

double TXJCustomRule::GetYearSavings(TXJEnergyType e) const
{
    return Difference(*this, [=](const TXJCustomBuilding& b) { return b.GetYearConsumption(e); });
}

double TXJCustomRule::GetYearSavingsRatio(TXJEnergyType e) const
{
    return ZeroRatio(GetYearSavings(e),
                     ReferenceValue(*this, [=](const TXJCustomBuilding& b) { return b.GetYearConsumption(e); }));
}

std::string ResultsT2(double v) { return FormatFloatTab(2, 15, v); }

std::string ResultsT0(double v) { return FormatFloatTab(0, 15, v); }

void TXJCustomRule::WriteResultsTable(plat::TStringList& sl)
{
    // Each enabled building writes its monthly table. The savings tables need both.
    const bool refOn = FBreference && FBreference->Enabled();
    const bool proOn = FBproposed && FBproposed->Enabled();
    if (refOn) FBreference->WriteMonthlyTable(sl);
    if (proOn) FBproposed->WriteMonthlyTable(sl);
    if (refOn && proOn) WriteSavingsTables(sl);
}

void TXJCustomRule::WriteSavingsTables(plat::TStringList& sl)
{
    // Both pair members are dereferenced below, so a missing one writes nothing.
    if (!FBreference || !FBproposed) return;
    auto C = [](int k) { return SimulationGlobals().ResultsCaption(k); };
    auto T2 = ResultsT2;
    auto T0 = ResultsT0;
    auto P = RatioToPercentClamped;
    auto energyName = [](int e) { return std::string(EnergyCaptions(static_cast<TXJEnergyType>(e))); };
    const TXJCustomBuilding& ref = *FBreference;
    const TXJCustomBuilding& pro = *FBproposed;

    sl.Add("#\t" + C(15) + "\t" + Abrev());
    sl.Add("");

    // Energies in kWh
    sl.Add(C(5) + "\t" + C(32) + "\t" + C(32) + "\t" + C(6) + "\t" + C(6));
    sl.Add("kWh\t" + C(0) + "\t" + C(1) + "\tkWh\t%");
    // This table uses GetEnergySavings, zeroed under 1 kWh, while the monthly and end-use tables
    // use the calculation's MinKwh threshold.
    for (int e = etElectricity; e <= etMazoutOil; ++e)
        sl.Add(energyName(e) + "\t" + T2(ref.GetKwhConsumption(Energy(e))) + T2(pro.GetKwhConsumption(Energy(e))) +
               T2(GetEnergySavings(Energy(e))) + T2(P(GetEnergySavingsRatio(Energy(e)))));
    sl.Add("Total\t" + T2(ref.TotalKwhConsumption()) + T2(pro.TotalKwhConsumption()) + T2(GetTotalKwhSavings()) +
           T2(P(GetTotalSavingsRatio())));
    sl.Add("");

    // Fuels in their own units
    sl.Add(C(7) + "\t" + C(32) + "\t" + C(32) + "\t" + C(6) + "\t" + C(6));
    sl.Add("\t" + C(0) + "\t" + C(1) + "\t" + C(7) + "\t%");
    for (int e = etNaturalGas; e <= etMazoutOil; ++e)
        sl.Add(energyName(e) + " [" + (e == etNaturalGas ? "m³" : "litres") + "]\t" +
               T0(ref.GetUnitConsumption(Energy(e))) + T0(pro.GetUnitConsumption(Energy(e))) +
               T0(GetUnitSavings(Energy(e))) + T2(P(GetUnitSavingsRatio(Energy(e)))));
    sl.Add("");

    // Monthly savings
    std::string head = "\t" + std::string(ElectricalOrFuelCaptions(uElectrical)) + "\t" +
        std::string(ElectricalOrFuelCaptions(uFuel)) + "\t";
    for (int e = etNaturalGas; e <= etMazoutOil; ++e) head += energyName(e) + "\t";
    for (TXJElectricalOrFuel g : {uElectrical, uFuel})
        for (TXJUsageID u : ReportedEndUses)
            head += std::string(EndUseCaptions(u)) + std::string(ElectricalOrFuelSuffixes[g]) + "\t";
    sl.Add(head + C(8));
    std::string units = "\t";
    // The 27 must equal the value columns written before the total: two groups, the fuel energies,
    // and two per reported end use. It does not follow changes to ReportedEndUses or to the energy
    // range.
    for (int i = 0; i < 27; ++i) units += "kWh\t";
    sl.Add(units + "kWh");
    // Rows 0 to 12, as named by MonthNames.
    for (int m = 0; m <= 12; ++m) {
        std::string line = std::string(MonthNames(static_cast<TXJMonth>(m))) + "\t" +
            T2(GetMonthlyGroupSavings(uElectrical, m)) + T2(GetMonthlyGroupSavings(uFuel, m));
        for (int e = etNaturalGas; e <= etMazoutOil; ++e) line += T2(GetMonthlyUnitSavings(Energy(e), m));
        for (TXJElectricalOrFuel g : {uElectrical, uFuel})
            for (TXJUsageID u : ReportedEndUses) line += T2(GetMonthlyUsageSavings(g, u, m));
        line += T2(GetMonthlyConsumptionSavings(uElectrical, m) + GetMonthlyConsumptionSavings(uFuel, m));
        sl.Add(line);
    }
    sl.Add("");

    // Yearly savings by end use
    std::string head2 = "\t" + std::string(ElectricalOrFuelCaptions(uElectrical)) + "\t\t" +
        std::string(ElectricalOrFuelCaptions(uFuel)) + "\t\t";
    for (int e = etNaturalGas; e <= etMazoutOil; ++e) head2 += energyName(e) + "\t\t";
    sl.Add(head2);
    std::string units2 = "\t";
    // Five kWh/% pairs: one per group and per fuel energy, matching the columns of the header.
    for (int i = 0; i < 5; ++i) units2 += "kWh\t%\t";
    sl.Add(units2);
    for (TXJUsageID u : ReportedEndUses) {
        std::string line = std::string(EndUseCaptions(u)) + "\t";
        for (TXJElectricalOrFuel g : {uElectrical, uFuel})
            line += T2(GetUsageSavings(g, u)) + T2(GetUsageSavingsRatio(g, u) * 100);
        for (int e = etNaturalGas; e <= etMazoutOil; ++e)
            line += T2(GetEndUseSavings(Energy(e), u)) + T2(GetEndUseSavingsRatio(Energy(e), u) * 100);
        sl.Add(line);
    }
    std::string total = C(8) + "\t";
    for (TXJElectricalOrFuel g : {uElectrical, uFuel})
        total += T2(GetGroupTotalSavings(g)) + T2(GetGroupTotalSavingsRatio(g) * 100);
    for (int e = etNaturalGas; e <= etMazoutOil; ++e)
        total += T2(GetYearSavings(Energy(e))) + T2(GetYearSavingsRatio(Energy(e)) * 100);
    sl.Add(total);
    sl.Add("");
}

// ---- Derivation of the reference building

namespace {

// W/(m²·K) to Btu/(h·ft²·°F).
constexpr double UFactorConversion = 5.678263341113064;

TXJOutsideWindow* WindowOf(const TXJCustomBuildingSpace* s, int o)
{
    // A null space gives no window, and callers skip that orientation.
    return s ? s->OutsideWindows().WindowOfOrientation(static_cast<TXJOrientation>(o)) : nullptr;
}

TXJOutsideWall* WallOf(const TXJCustomBuildingSpace* s, int o)
{
    return s ? s->OutsideWalls().WallOfOrientation(static_cast<TXJOrientation>(o)) : nullptr;
}

// Library values below 0 are the look-up's "absent": they never overwrite a quantity.
void SetIfPresent(double Value, const std::function<void(double)>& Set)
{
    // Zero counts as present and is stored.
    if (Value >= 0) Set(Value);
}

}   // namespace

bool TXJCustomRule::InMode(std::initializer_list<TXJProjectBuildingType> Modes) const
{
    const TXJProjectBuildingType m = GetMode();
    // Compared with GetMode, so the result follows the building currently set by SetBuildingRules.
    return std::find(Modes.begin(), Modes.end(), m) != Modes.end();
}

double TXJCustomRule::EnvelopeDefault(const std::string& Tag, int SpaceType, TXJMnecbHeatingSource MainSource) const
{
    const TXJvarFile* view = SimulationGlobals().CodeView.Get();
    if (!view || !FProject) return -1;
    try {
        // The name is the region tag, the tag and the space type, read in the column of the main
        // source. A blank value, a missing view or project, or any exception reading it gives −1,
        // i.e. absent.
        const std::string name =
            TXJProject::BuildRegionTag(FProject->Province(), FProject->Region()) + Tag + std::to_string(SpaceType);
        if (plat::Trim(view->GetVarS(name, MainSource)).empty()) return -1;
        return view->GetVarF(name, MainSource);
    } catch (const std::exception&) {
        return -1;
    }
}

void TXJCustomRule::SetReferenceTowerRules(TXJCoolingTower* Tower)
{
    if (!Tower) return;
    // The stories are zeroed only when the tower was not already open, and before its type is
    // forced to open.
    if (Tower->TypeOf() != cttOpened) Tower->SetStories(0);
    Tower->SetTypeOf(cttOpened);
    Tower->SetRegulationMode(wtrFixedTemperature);
    Tower->SetVariableSpeedDrive(false);
    if (Tower->WaterLoop()) Tower->WaterLoop()->SetVariableSpeedDrive(false);
}

void TXJCustomRule::SetBuildingRules(TXJCustomBuilding* cBuilding)
{
    // Set even when null, so that GetMode reports undefined afterwards. FOtherBuilding then keeps
    // its previous value.
    FBuilding = cBuilding;
    if (!FBuilding) return;
    // The pair the operations work on is the building's own.
    FOtherBuilding = FBuilding->OtherBuilding();
    if (InMode({pNCref, pNCpro})) {
        FBuilding->ExitSigns().SetTypeOf(esUndefined);
        FBuilding->ExitSigns().SetConsumption(0);
    }
    // A geometry object without a footprint draws nothing: there is no ratio of its own to limit.
    if (FBuilding->Geometry() && FBuilding->Geometry()->GetIsDefined()) SetGeometryRules();
}

void TXJCustomRule::SetGeometryRules()
{
    // Only the new-construction reference is limited, scaled from its partner's geometry.
    if (GetMode() != pNCref || !FBuilding || !FOtherBuilding) return;
    TXJCustomBuildingGeometry* geometry = FBuilding->Geometry();
    TXJCustomBuildingGeometry* other = FOtherBuilding->Geometry();
    if (!geometry || !other || !other->GetIsDefined()) return;
    const double w = other->GetTotals(3);
    // Example: limit 0.4 and a partner's total ratio of 0.5 scale each of the five orientation
    // ratios by 0.8. At or under the limit nothing changes.
    if (!(w > FWindowToWallRatioMax) || w <= 0) return;
    for (int e = 0; e <= 4; ++e)
        geometry->SetWindowToWallRatio(e, other->GetWindowToWallRatio(e) * (FWindowToWallRatioMax / w));
}

void TXJCustomRule::SetBuildingSpacesRules()
{
    if (!FBuilding) return;
    TXJBuildingSpaces& spaces = FBuilding->BuildingSpaces();
    // Per-space rules apply only when the calculation's run is OK, and only to spaces that are OK.
    if (FCalculation && FCalculation->RunOK())
        for (int i = 0; i < spaces.Count(); ++i)
            if (TXJCustomBuildingSpace* s = spaces.Items(i); s && s->IsOk()) SetBuildingSpaceRules(s);
    if (GetMode() != pNCref || !FOtherBuilding) return;
    TXJBuildingSpaces& others = FOtherBuilding->BuildingSpaces();
    const double w = others.WindowToWallRatio();
    if (!(w > FWindowToWallRatioMax) || w <= 0) return;
    // Spaces are paired by position here, not by XMLID as in SetBuildingSpaceRules, and only up to
    // the shorter list.
    const int n = std::min(spaces.Count(), others.Count());
    for (int i = 0; i < n; ++i)
        for (int o = 0; o <= 4; ++o) {
            TXJOutsideWindow* window = WindowOf(spaces.Items(i), o);
            const TXJOutsideWindow* otherWindow = WindowOf(others.Items(i), o);
            // Each window becomes its partner's area times limit / ratio. Example: partner window
            // 10, ratio 0.5, limit 0.4 gives 8.
            if (window && otherWindow) window->SetArea((FWindowToWallRatioMax / w) * otherWindow->Area());
        }
}

void TXJCustomRule::SetBuildingSpaceRules(TXJCustomBuildingSpace* BuildingSpace)
{
    if (!BuildingSpace) return;
    if (FOtherBuilding)
        BuildingSpace->SetOtherBuildingSpace(FOtherBuilding->BuildingSpaces().ItemByXMLID(BuildingSpace->XMLID()));
    TXJCustomBuildingSpace* other = BuildingSpace->OtherBuildingSpace();
    const TXJProjectBuildingType mode = GetMode();
    // The proposed building's main source is chosen once and given to both spaces of the pair.
    if (mode == pNCpro) {
        const TXJMnecbHeatingSource s = GetMainSourceRules(BuildingSpace);
        BuildingSpace->SetMainSource(s);
        if (other) other->SetMainSource(s);
    }
    if (mode != pNCref) return;
    for (int o = oNorth; o <= oWest; ++o) {
        TXJOutsideWindow* window = WindowOf(BuildingSpace, o);
        if (!window) continue;
        const TXJOutsideWall* wall = WallOf(BuildingSpace, o);
        // The window is capped at the wall's area times the limit only when the space's ratio for
        // that orientation exceeds the limit.
        if (wall && BuildingSpace->GetWindowToWallRatio(static_cast<TXJOrientation>(o)) > FWindowToWallRatioMax)
            window->SetArea(wall->Area() * FWindowToWallRatioMax);
        const double u = EnvelopeDefault(window->GetSurfaceTag(), BuildingSpace->TypeOf(), BuildingSpace->MainSource());
        // The library value is in W/(m²·K) and is stored converted, e.g. 5.678… gives 1. A value
        // of 0 clears the conductance, and an absent value (−1) leaves it unchanged.
        if (u > 0)
            window->SetGlassConductance(u / UFactorConversion);
        else if (u == 0)
            window->SetGlassConductance(0);
        if (window->GlassType() != gtUndefined && FProject)
            SetIfPresent(FProject->GetGlassCars(window->GlassType(), window->TypeOf()),
                         [window](double v) { window->SetCarsCoeff(v); });
        // Cleared after the glass coefficient is taken, so the coefficient reads the original
        // glass type.
        window->SetGlassType(gtUndefined);
    }
    // Plenums, and spaces without a partner, skip the refrigeration rules.
    if (!other || BuildingSpace->IsPlenum() || !FOtherBuilding) return;
    if (TXJHvacCustomSystem* system = BuildingSpace->HvacSystem()) {
        if (system->HasRefrigeratedCounter())
            SetCountersRules(FBuilding->RefrigeratedCounters().CounterOfSpace(BuildingSpace),
                             FOtherBuilding->RefrigeratedCounters().CounterOfSpace(other));
        if (system->HasColdRoom())
            SetColdRoomsRules(FBuilding->ColdRooms().ColdRoomOfSpace(BuildingSpace),
                              FOtherBuilding->ColdRooms().ColdRoomOfSpace(other));
    }
}

void TXJCustomRule::SetHvacSystemsTypeRules()
{
    if (GetMode() != pNCref || !FBuilding) return;
    TXJHvacSystems& systems = FBuilding->HvacSystems();
    // Heating rules run for every system before any system gets its type rules and reads its
    // variables again.
    for (int j = 0; j < systems.Count(); ++j) SetHeatingRules(systems.Items(j));
    for (int j = 0; j < systems.Count(); ++j) {
        SetHvacSystemNewTypeRules(systems.Items(j));
        systems.Items(j)->InitVar();
    }
}

void TXJCustomRule::SetHvacSystemsRules()
{
    if (!FBuilding) return;
    TXJHvacSystems& systems = FBuilding->HvacSystems();
    for (int j = 0; j < systems.Count(); ++j) SetHvacSystemRules(systems.Items(j));
}

void TXJCustomRule::SetHvacSystemRules(TXJHvacCustomSystem* HvacSystem)
{
    if (GetMode() != pNCref || !HvacSystem) return;
    TXJHvacVentilationSystem& v = HvacSystem->VentilationSystem();
    v.OutsideAirSystem().SetCO2Sensor(false);
    // Enthalpy control is set only for systems that are not air suppliers.
    if (!HvacSystem->IsAirSupplier()) v.OutsideAirSystem().SetControl(oacEnthalpy);
    v.SetCentralizedControl(false);
    v.SetInputAirTemperatureMode(iatmConstant);
    v.SetFanCurve(vcByPass);
    const TXJHvacSystemType type = HvacSystem->TypeOf();
    // Only systems 5, 7 and 9 have their return air system turned on. Others keep theirs as it
    // was.
    if (type == sys5 || type == sys7 || type == sys9) v.ReturnAirSystem().SetEnabled(true);
    v.RecoverySystem().SetEnabled(false);
    if (TXJHvacCustomCoolingSystem* cooling = HvacSystem->CoolingSystem()) cooling->SetEfficiency(0);
    if (HvacSystem->HasPool() && FBuilding && FBuilding->Pools().Count() > 0)
        FBuilding->Pools().Items(0)->SetTypeOfDehum(dhtDryotron);
    TXJHvacCustomHeatingSystem* heating = HvacSystem->HeatingSystem();
    if (!heating) return;
    // Only an unset (0) preheat set point is filled, and only when the system's variables hold a
    // non-blank value named by the preheat tag followed by "T".
    if (TXJPreHeating* pre = heating->PreHeat(); pre && pre->SetPoint() == 0 && HvacSystem->vSyst()) {
        const std::string name = pre->GetTag() + "T";
        if (!plat::Trim(HvacSystem->vSyst()->GetVarS(name, 0)).empty())
            pre->SetSetPoint(HvacSystem->vSyst()->GetVarF(name, 0));
    }
    if (!FProject) return;
    // One efficiency, from the system's common source, goes to ventilation heating, preheat and
    // humidifier. The heating system's own efficiency comes from the ventilation heating's source
    // type.
    const double e = FProject->GetHeatingSystemEfficiency(HvacSystem->CommonSourceTypeOf());
    auto setFuel = [e](TXJCustomHeating* item) {
        if (item) SetIfPresent(e, [item](double x) { item->Source().SetFuelEfficiency(x); });
    };
    setFuel(heating->Ventilation());
    setFuel(heating->PreHeat());
    setFuel(v.HumidifyingSystem());
    if (TXJVentilationHeating* vh = heating->Ventilation())
        SetIfPresent(FProject->GetHeatingSystemEfficiency(vh->Source().TypeOf()),
                     [heating](double x) { heating->SetEfficiency(x); });
}

void TXJCustomRule::SetPlantAssignmentRules()
{
    if (GetMode() != pNCref || !FBuilding) return;
    TXJPlantAssignment& pa = FBuilding->PlantAssign();
    for (TXJCustomWaterLoop* loop : {pa.HotWaterLoop(), pa.ChilledWaterLoop(), pa.HpWaterLoop()})
        if (loop) loop->SetVariableSpeedDrive(false);
    if (TXJCustomDomesticHotWater* dhw = pa.DomesticHotWater(); dhw && FProject)
        SetIfPresent(FProject->GetHeatingSystemEfficiency(dhw->Source().TypeOf()),
                     [dhw](double x) { dhw->Source().SetFuelEfficiency(x); });
    // The tower rules apply both to the plant assignment's tower and, in SetPlantRules, to the
    // plant's own.
    SetReferenceTowerRules(pa.GetCoolingTower());
}

void TXJCustomRule::SetPlantRules()
{
    if (GetMode() != pNCref || !FBuilding) return;
    SetNewBoilersRules();
    if (TXJCoolingTower* tower = FBuilding->Plant().GetCoolingTower()) {
        SetReferenceTowerRules(tower);
        // Free cooling is turned off only on the plant's tower.
        tower->FreeCooling().SetEnabled(false);
    }
}

void TXJCustomRule::SetSystemsPlantRules()
{
    // Systems are sized before the plant, and ventilation fan curves are chosen from flows fixed
    // by the system sizing. Boilers and chillers are then set without forcing autosizing.
    SetSystemsAutoSizeRules();
    SetPlantAutoSizeRules();
    SetVentilationRules();
    SetBoilersRules(false);
    SetChillersRules(false);
    SetPlantAssignmentAutoSizeRules();
}

void TXJCustomRule::SetSystemsAutoSizeRules()
{
    if (!FBuilding) return;
    const TXJProjectBuildingType mode = GetMode();
    const double maxSizing = FCalculation ? FCalculation->MaxAutoSizing() : 0;
    const bool haveRatio = FCalculation && FCalculation->HaveSizingRatio();
    TXJHvacSystems& systems = FBuilding->HvacSystems();
    for (int j = 0; j < systems.Count(); ++j) {
        TXJHvacCustomSystem* sys = systems.Items(j);
        TXJHvacVentilationSystem& v = sys->VentilationSystem();
        // A system that autosizes first records its simulated flow. The flow used is that value or
        // the supply, depending on Autosize.
        if (v.GoAutosize()) v.SetFlowAutoSized(v.SimulatedFlow());
        v.SetFlow(v.Autosize() ? v.FlowAutoSized() : v.Supply());
        std::vector<TXJHvacCustomSpec*> specs;
        if (sys->HeatingSystem()) specs.push_back(sys->HeatingSystem());
        if (sys->CoolingSystem()) specs.push_back(sys->CoolingSystem());
        for (TXJHvacCustomSpec* c : specs) {
            if (c->GetGoAutoSize()) c->SetAutoSizedCoilCapacity(c->SimulatedCoilCapacity());
            c->SetCapacity(c->AutoSize() ? c->AutoSizedCoilCapacity() : c->CoilCapacity());
        }
        if (mode == pBEref || mode == pBEpro) {
            if (sys->GetGoAutoSize()) {
                // Example: autosized flow 1000, maximum sizing 1.2 and flow 1500 give min(1200,
                // 1500) = 1200. Capacities are limited the same way.
                v.SetFlow(std::min(v.FlowAutoSized() * maxSizing, v.Flow()));
                for (TXJHvacCustomSpec* c : specs)
                    c->SetCapacity(std::min(c->AutoSizedCoilCapacity() * maxSizing, c->Capacity()));
            } else if (mode == pBEpro) {
                // An existing-building proposed system that does not autosize copies its partner
                // system's flow and capacities.
                if (TXJHvacCustomSystem* o = sys->OtherSystem()) {
                    v.SetFlow(o->VentilationSystem().Flow());
                    if (sys->HeatingSystem() && o->HeatingSystem())
                        sys->HeatingSystem()->SetCapacity(o->HeatingSystem()->Capacity());
                    if (sys->CoolingSystem() && o->CoolingSystem())
                        sys->CoolingSystem()->SetCapacity(o->CoolingSystem()->Capacity());
                }
            }
        } else if (mode == pNCref && haveRatio) {
            // The new-construction reference takes its sizing ratio times the autosized value, a
            // ratio the proposed branch below records.
            v.SetFlow(v.SizingRatio() * v.FlowAutoSized());
            for (TXJHvacCustomSpec* c : specs) c->SetCapacity(c->SizingRatio() * c->AutoSizedCoilCapacity());
        } else if (FBuilding->TypeOf() == buProposed && !FBuilding->GetAutoSize(dstSYSTEMS) && FOtherBuilding &&
                   haveRatio) {
            TXJHvacSystems& others = FOtherBuilding->HvacSystems();
            // Systems are paired by position j. A proposed system without a counterpart is
            // skipped.
            if (j >= others.Count()) continue;
            TXJHvacCustomSystem* o = others.Items(j);
            if (v.FlowAutoSized() != 0)
                o->VentilationSystem().SetSizingRatio(std::min(v.SimulatedFlow() / v.FlowAutoSized(), maxSizing));
            auto ratio = [maxSizing](TXJHvacCustomSpec* c, TXJHvacCustomSpec* oc) {
                if (c && oc && c->AutoSizedCoilCapacity() != 0)
                    oc->SetSizingRatio(std::min(c->SimulatedCoilCapacity() / c->AutoSizedCoilCapacity(), maxSizing));
            };
            ratio(sys->HeatingSystem(), o->HeatingSystem());
            ratio(sys->CoolingSystem(), o->CoolingSystem());
        }
    }
}

void TXJCustomRule::SetPlantAutoSizeRules()
{
    if (!FBuilding) return;
    const TXJProjectBuildingType mode = GetMode();
    TXJCustomPlant& plant = FBuilding->Plant();
    const bool plantAuto = plant.GetIsAutoSize();
    const double heat = FBuilding->GetEtmWaterLoops(etmHeating).GetAutoSizedCapacity();
    TXJBoilers& boilers = plant.Boilers();
    // The boilers' autosized capacity is recorded in every mode. Only the new-construction
    // proposed building with an autosized plant also resizes the boilers.
    boilers.SetAutoSizedCapacity(heat);
    if (mode == pNCpro && plantAuto)
        for (int i = 0; i < boilers.Count(); ++i) {
            TXJBoiler* b = boilers.Items(i);
            // A boiler without a quantity keeps its power rather than taking an infinite one.
            if (b->Enabled() && b->Autosize() && b->Quantity() > 0) b->Source().SetNominalPower(heat / b->Quantity());
        }
    TXJChillers& chillers = plant.Chillers();
    const TXJCustomWaterLoop* chilled = FBuilding->WaterLoops().LoopOfType(wltChilled);
    const double cool = chilled ? chilled->GetAutoSizedCapacity() : 0;
    chillers.SetAutoSizedCapacity(cool);
    if (mode != pNCpro || !plantAuto) return;
    // Only the first two chillers are resized.
    for (int i = 0; i < std::min(2, chillers.Count()); ++i) {
        TXJChiller* c = chillers.Items(i);
        if (c->Enabled() && c->Autosize() && c->Quantity() > 0) c->Source().SetNominalPower(cool / c->Quantity());
    }
    if (!FOtherBuilding) return;
    TXJChillers& others = FOtherBuilding->Plant().Chillers();
    // The partner's chillers get the total sizing over the autosized capacity, capped at the
    // maximum sizing. Without a capacity or a sizing ratio they get 1.
    if (chillers.AutoSizedCapacity() != 0 && FCalculation && FCalculation->HaveSizingRatio())
        others.SetSizingRatio(
            std::min(chillers.GetTotalSizing() / chillers.AutoSizedCapacity(), FCalculation->MaxAutoSizing()));
    else
        others.SetSizingRatio(1);
}

void TXJCustomRule::SetPlantAssignmentAutoSizeRules()
{
    if (!FBuilding) return;
    TXJBoilerHPloop& boiler = FBuilding->PlantAssign().BoilerHP();
    const TXJCustomWaterLoop* loop = FBuilding->HpWaterLoop();
    // The boiler of the heat-pump loop takes the loop's autosized capacity only when the plant and
    // the boiler both autosize and the loop exists.
    if (FBuilding->Plant().GetIsAutoSize() && boiler.Autosize() && loop)
        boiler.Source().SetNominalPower(loop->GetAutoSizedCapacity());
}

void TXJCustomRule::SetVentilationRules()
{
    if (GetMode() != pNCref || !FBuilding) return;
    TXJHvacSystems& systems = FBuilding->HvacSystems();
    for (int j = 0; j < systems.Count(); ++j) {
        TXJHvacCustomSystem* sys = systems.Items(j);
        if (sys->TypeOf() != sys7 && sys->TypeOf() != sys9) continue;
        const double low = sys->TypeOf() == sys7 ? 9500 : 8700;
        const double high = sys->TypeOf() == sys7 ? 31900 : 29250;
        TXJHvacVentilationSystem& v = sys->VentilationSystem();
        const double flow = v.Flow();
        // Example for system 7: a flow of 9000 gets the riding curve, 9500 up to 31900 inclusive
        // gets AF vanes, and above that FC vanes. System 9 uses 8700 and 29250.
        v.SetFanCurve(flow < low ? vcRidingCurve : flow <= high ? vcAFvanes : vcFCvanes);
    }
}

void TXJCustomRule::SetBoilersRules(bool ForceAutoSize)
{
    if (GetMode() != pNCref || !FBuilding || !FOtherBuilding) return;
    TXJCustomPlant& plant = FBuilding->Plant();
    // Left as designed when not forced, the plant does not autosize and the calculation has sizing
    // ratios.
    if (!ForceAutoSize && !plant.GetIsAutoSize() && FCalculation && FCalculation->HaveSizingRatio()) return;
    TXJBoilers& boilers = plant.Boilers();
    // Every boiler is turned off first, so only those set below run.
    for (int i = 0; i < boilers.Count(); ++i) boilers.Items(i)->SetEnabled(false);
    const double capacity = boilers.AutoSizedCapacity();
    auto set = [&](int index, TXJHeatingSource source, double share, bool autosize) {
        // The plant holds a fixed number of boilers: one it does not hold is not made up.
        if (index >= boilers.Count()) return;
        TXJBoiler* b = boilers.Items(index);
        b->SetEnabled(true);
        b->SetQuantity(1);
        b->SetKindOf(bkCommon);
        b->SetModulation(false);
        b->SetPriority(1);
        b->SetAutosize(autosize);
        b->Source().SetTypeOf(source);
        b->Source().SetNominalPower(share * capacity);
        if (FProject)
            SetIfPresent(FProject->GetHeatingSystemEfficiency(source),
                         [b](double x) { b->Source().SetFuelEfficiency(x); });
    };
    // Shares come from the partner plant's simulated capacity ratios at indexes 0 and 1. Forcing
    // makes the electric share 1 and autosizes it, and the fuel share is still read.
    const double a = ForceAutoSize ? 1 : FOtherBuilding->Plant().GetSimulatedBoilersCapacityRatio(0);
    if (a > 0) set(0, hsElectricity, a, ForceAutoSize);
    const double b = FOtherBuilding->Plant().GetSimulatedBoilersCapacityRatio(1);
    // The fuel boiler takes slot 1 after an electric one, else slot 0. Example: shares 0.6 and 0.4
    // with a capacity of 500 give an electric boiler of 300 and a gas (or mazout) one of 200.
    if (b > 0) set(a > 0 ? 1 : 0, FProject && FProject->GetUtilityWithMazout() ? hsMazoutOil : hsNaturalGas, b, false);
}

void TXJCustomRule::SetChillersRules(bool ForceAutoSize)
{
    if (GetMode() != pNCref || !FBuilding) return;
    TXJCustomPlant& plant = FBuilding->Plant();
    // The same condition that leaves boilers as designed also leaves chillers.
    if (!ForceAutoSize && !plant.GetIsAutoSize() && FCalculation && FCalculation->HaveSizingRatio()) return;
    const TXJvarFile* view = SimulationGlobals().PlantView.Get();
    auto cap = [view](int i) {
        // A blank or missing library value gives −1, i.e. no threshold.
        if (!view || plat::Trim(view->GetVarS("CHILLER_CAP", i)).empty()) return -1.0;
        return view->GetVarF("CHILLER_CAP", i);
    };
    const double c0 = cap(0);
    const double c1 = cap(1);
    TXJChillers& chillers = plant.Chillers();
    const double C = chillers.AutoSizedCapacity() * chillers.SizingRatio();
    // Without a split threshold in the library the capacity stays on one chiller.
    const bool split = c1 >= 0 && C > c1;
    TXJCustomWaterLoop* loop = FBuilding->ChilledWaterLoop();
    auto efficiency = [this](TXJChiller* c) {
        if (FProject)
            SetIfPresent(FProject->GetChillerEfficiency(c->CompressorType(), c->CondensationType()),
                         [c](double x) { c->SetElectricEfficiency(x); });
    };
    if (chillers.Count() > 0) {
        TXJChiller* c = chillers.Items(0);
        // The first chiller is off when the capacity is 0 and autosizing is not forced.
        const bool on = C > 0 || ForceAutoSize;
        c->SetEnabled(on);
        if (on) {
            c->SetTypeOf(ctOpenCent);
            c->SetCondensationType(csctCoolingTower);
            c->SetQuantity(1);
            c->SetVariableSpeedDrive(false);
            c->SetAutosize(ForceAutoSize);
            c->SetWaterLoop(loop);
            c->SetPriority(1);
            // Piston only below the first threshold, when one exists; otherwise centrifugal.
            c->SetCompressorType(c0 >= 0 && C < c0 ? cscPiston : cscCentrifugal);
            c->Source().SetNominalPower(split ? C / 2 : C);
            efficiency(c);
        }
    }
    if (chillers.Count() > 1) {
        TXJChiller* c = chillers.Items(1);
        c->SetEnabled(split);
        if (split) {
            c->SetTypeOf(ctOpenRec);
            c->SetCondensationType(csctCoolingTower);
            c->SetCompressorType(cscCentrifugal);
            c->SetQuantity(1);
            c->SetVariableSpeedDrive(false);
            c->Source().SetNominalPower(C / 2);
            efficiency(c);
            c->SetWaterLoop(loop);
            c->SetAutosize(false);
            c->SetPriority(1);
        }
    }
}

void TXJCustomRule::SetRefrigerationRules(TXJObject* Equipment, TXJObject* /*OtherEquipment*/)
{
    auto* eq = dynamic_cast<TXJCustomRefrigerationEquipment*>(Equipment);
    // The equipment is cast to refrigeration equipment. Other objects and other modes are left
    // unchanged. The partner equipment is not read.
    if (GetMode() != pNCref || !eq) return;
    eq->SetTypeOfCondenser(rctAirCooled);
    eq->SetDischargePressureControl(rdpcVariable90F);
    eq->SetHeatRecovery(rhrtDesuperheat);
    eq->SetHeatRecoveryPower(0);
    TXJTemperatureLevels& levels = eq->TemperatureLevels();
    for (int i = 0; i < levels.Count(); ++i) {
        TXJCustomTemperatureLevel* l = levels.Items(i);
        l->SetSubCooling(false);
        if (FProject)
            SetIfPresent(FProject->GetRefrigerationRecoverySystemEfficiency(l->typeOf()),
                         [l](double x) { l->SetEfficiency(x); });
        l->SetLightingRegulation(false);
        // Low-temperature levels defrost by thermostat, all others by timer.
        l->SetDefrostControl(l->typeOf() == rtlLow ? rdfcThermostatic : rdfcTimer);
    }
}

void TXJCustomRule::SetCountersRules(TXJObject* Equipment, TXJObject* OtherEquipment)
{
    // The common refrigeration rules run first, then the cabinet constants.
    SetRefrigerationRules(Equipment, OtherEquipment);
    auto* eq = dynamic_cast<TXJCustomRefrigerationEquipment*>(Equipment);
    if (GetMode() != pNCref || !eq) return;
    TXJTemperatureLevels& levels = eq->TemperatureLevels();
    for (int i = 0; i < levels.Count(); ++i) {
        TXJDisplayCabinets& cabinets = levels.Items(i)->DisplayCabinets();
        for (int k = 0; k < cabinets.Count(); ++k) {
            TXJDisplayCabinet* c = cabinets.Items(k);
            // Without a project, cabinets keep their constants, but anti-fogging is still set.
            if (!FProject) continue;
            SetIfPresent(FProject->GetDisplayCabinetConstant(c->TypeOf(), rktVentilation),
                         [c](double x) { c->SetVentilation(x); });
            SetIfPresent(FProject->GetDisplayCabinetConstant(c->TypeOf(), rktLighting),
                         [c](double x) { c->SetLighting(x); });
        }
    }
    eq->SetAntiFogging(raftProportional);
}

void TXJCustomRule::SetColdRoomsRules(TXJObject* Equipment, TXJObject* OtherEquipment)
{
    SetRefrigerationRules(Equipment, OtherEquipment);
    auto* eq = dynamic_cast<TXJCustomRefrigerationEquipment*>(Equipment);
    if (GetMode() != pNCref || !eq || !FProject) return;
    TXJTemperatureLevels& levels = eq->TemperatureLevels();
    for (int i = 0; i < levels.Count(); ++i) {
        // Only cold-room levels get area constants. Other level types are skipped.
        auto* l = dynamic_cast<TXJTemperatureLevelColdRoom*>(levels.Items(i));
        if (!l) continue;
        SetIfPresent(FProject->GetColdRoomConstant(l->typeOf(), rktVentilation),
                     [l](double x) { l->SetAreaVentilation(x); });
        SetIfPresent(FProject->GetColdRoomConstant(l->typeOf(), rktLighting), [l](double x) { l->SetAreaLighting(x); });
    }
}

// Empty here, so the reference keeps its heating unless a rule class sets it.
void TXJCustomRule::SetHeatingRules(TXJHvacCustomSystem* /*HvacSystem*/) {}

void TXJCustomRule::SetHvacSystemNewTypeRules(TXJHvacCustomSystem* /*HvacSystem*/) {}

TXJMnecbHeatingSource TXJCustomRule::GetMainSourceRules(TXJCustomBuildingSpace* /*BuildingSpace*/)
{
    // Every space gets electricity in this class.
    return chsElectricity;
}

TXJCustomSource* TXJCustomRule::GetBoilerSourceRules()
{
    // The first boiler's source, or null when there is no building or no boiler.
    if (!FBuilding || FBuilding->Plant().Boilers().Count() == 0) return nullptr;
    return &FBuilding->Plant().Boilers().Items(0)->Source();
}

void TXJCustomRule::Vlist(TXJvarList& sl)
{
    // Makes this rule current, changing the project, calculation and globals, so the values listed
    // below are read in its context.
    MakeCurrent();
    TXJObject::Vlist(sl, Name());
    sl.addFmt("RefNo", static_cast<int>(FRefNo));
    sl.addFmt("Tag2", Tag2());
    sl.addFmt("FinancialFactor", GetFinancialFactor(), 4, 15);
    sl.addFmt("FinancialAidMin", GetFinancialAidMin(), 4, 15);
    sl.addFmt("IsValid", GetIsValid(), "", "");
    sl.addFmt("BoilersMainSource", std::string("ELECTRIC"));
    sl.addFmt("TotalDOE2Runs", static_cast<int>(GetTotalDOE2Runs()));
    sl.addFmt("NbMaxBuildings", static_cast<int>(FnbMaxBuildings));
    sl.addFmt("DoEconomics", DoEconomics(), "", "");
    sl.addFmt("DoHrReports", DoHrReports(), "", "");
    sl.addFmt("TypeOf", Abrev());
    sl.addFmt("Name", Name());
    sl.addFmt("ElectricalSavings", GetElectricalSavings(), 4, 15);
    sl.addFmt("TotalKwhSavings", GetTotalKwhSavings(), 4, 15);
    sl.addFmt("TotalSavingsRatio", GetTotalSavingsRatio(), 4, 15);
    sl.addFmt("TotalFinancialAid", GetTotalFinancialAid(), 4, 15);
    sl.addFmt("TotalFinancialAid2", GetTotalFinancialAid2(), 4, 15);
    sl.addFmt("FullFinancialAid", GetFullFinancialAid(), 4, 15);
    sl.addFmt("EligibleSavings", GetEligibleSavings(), 4, 15);
    sl.addFmt("EligibleSavingsIsElectric", EligibleSavingsIsElectric(), "", "");
    sl.addFmt("EligibleSavingsRatio", GetEligibleSavingsRatio(), 4, 15);
    sl.addFmt("TotalAddOnKwhSavings", TotalAddOnKwhSavings(), 4, 15);
    sl.addFmt("TotalReferenceConsumption", TotalReferenceConsumption(), 4, 15);
    sl.addFmt("IsEligible", GetIsEligible(), "", "");
    sl.addFmt("MazoutSavingsOk", GetMazoutSavingsOk(), "", "");
    sl.addFmt("Abrev", Abrev());
    sl.addFmt("FinancialLevels", GetFinancialLevels(), 4, 15);
    sl.addFmt("StudyFinancialAid", GetStudyFinancialAid(), 4, 15);
    sl.addFmt("AllowedCostsFinancialAid", GetAllowedCostsFinancialAid(), 4, 15);
    sl.addFmt("FinancialAidMax", GetFinancialAidMax(), 4, 15);
    sl.addFmt("FinancialAidRatio", GetFinancialAidRatio(), 4, 15);
    sl.addFmt("FinancialAidVersion", static_cast<int>(GetFinancialAidVersion()));
    sl.addFmt("FinancialAidVersionMax", static_cast<int>(FFinancialAidVersionMax));
    sl.addFmt("NumberOfFinancialProjects", static_cast<int>(GetNumberOfFinancialProjects()));
    sl.addFmt("MaxNbOfFinancialProjects", static_cast<int>(GetMaxNbOfFinancialProjects()));
    sl.addFmt("StudyMaximumAid", GetStudyMaximumAid(), 4, 15);
    sl.addFmt("IsOverMaxFinancialAid", GetIsOverMaxFinancialAid(), "", "");
    sl.addFmt("DoEstDemand", DoEstDemand(), "", "");
    sl.addFmt("DoHrSimAnalysis", DoHrSimAnalysis(), "", "");
    sl.addFmt("Mode", std::string(ProjectBuildingTypeCodes[GetMode()]));
    sl.addFmt("RunInfo", RunInfo());
    sl.addFmt("WeatherCity", std::string(ReferenceCityNames[GetWeatherCity()]));
    sl.addFmt("WeatherFileID", WeatherFileID());
    sl.addFmt("WeatherFile", WeatherFile());
    sl.addFmt("IsDov", IsDov(), "", "");
    sl.addFmt("IsXJ", IsXJ(), "", "");
    sl.addFmt("GoAutoSizeALL", FGoAutoSizeALL, "", "");
    // Sorting is switched off before the buildings append their own entries.
    sl.SetGoSort(false);
    FBuildings->Vlist(sl);
}

// ---- TXJRules

TXJRules::TXJRules(TXJCustomCalculation* cCalculation) : TXJTypedList(), FCalculation(cCalculation) {}

int TXJRules::Add(std::unique_ptr<TXJCustomRule> Rule) { return TXJObjectList::Add(std::move(Rule)); }

TXJCustomRule* TXJRules::RuleOfType(TXJRuleType TypeOf) const
{
    // The first rule of that type in list order, or null.
    for (int i = 0; i < Count(); ++i)
        if (Items(i)->TypeOf() == TypeOf) return Items(i);
    return nullptr;
}

bool TXJRules::GetIsValid() const
{
    // Stops at the first enabled rule found invalid, so later rules record no messages. A rule's
    // own check asks every building.
    for (int i = 0; i < Count(); ++i)
        if (Items(i)->Enabled() && !Items(i)->GetIsValid()) return false;
    return true;
}

std::int32_t TXJRules::TotalDOE2Runs() const
{
    std::int32_t n = 0;
    for (int i = 0; i < Count(); ++i)
        if (Items(i)->Enabled()) n += Items(i)->GetTotalDOE2Runs();
    return n;
}

void TXJRules::Execute()
{
    for (int i = 0; i < Count(); ++i) {
        // The go flag is checked before each rule. Once a run stops, the remaining rules are
        // skipped, not executed.
        if (FCalculation && !FCalculation->GetRunGO()) continue;
        TXJCustomRule* r = Items(i);
        if (!r->Enabled()) continue;
        r->Execute();
        // Each rule's aid is computed right after its own run, before the next rule executes.
        r->ComputeFinancialAid();
    }
}

void TXJRules::ExecuteInfo(plat::TStringList& sl)
{
    for (int i = 0; i < Count(); ++i)
        if (Items(i)->Enabled()) Items(i)->ExecuteInfo(sl);
}

void TXJRules::ExecuteInfoFinAid(plat::TStringList& sl)
{
    for (int i = 0; i < Count(); ++i)
        if (Items(i)->Enabled()) Items(i)->ExecuteInfoFinAid(sl);
}

void TXJRules::ResetFinancialAid()
{
    for (int i = 0; i < Count(); ++i)
        if (Items(i)->Enabled()) Items(i)->ResetFinancialAid();
}

void TXJRules::ComputeFinancialAid()
{
    for (int i = 0; i < Count(); ++i)
        if (Items(i)->Enabled()) Items(i)->ComputeFinancialAid();
}

void TXJRules::LoadInfo(const plat::TStringList& sl)
{
    for (int i = 0; i < Count(); ++i)
        if (Items(i)->Enabled()) Items(i)->LoadInfo(sl);
}

void TXJRules::WriteResultsTable(plat::TStringList& sl)
{
    for (int i = 0; i < Count(); ++i)
        if (Items(i)->Enabled()) Items(i)->WriteResultsTable(sl);
}

void TXJRules::ResetAddon()
{
    // Applies to every rule, enabled or not, as do the calls below.
    for (int i = 0; i < Count(); ++i) Items(i)->ResetAddon();
}

void TXJRules::Assign()
{
    for (int i = 0; i < Count(); ++i) Items(i)->Assign();
}

void TXJRules::InitVar()
{
    for (int i = 0; i < Count(); ++i) Items(i)->InitVar();
}

void TXJRules::LoadVar(const plat::TStringList& sl)
{
    for (int i = 0; i < Count(); ++i) Items(i)->LoadVar(sl);
}

void TXJRules::DeleteResultFiles()
{
    for (int i = 0; i < Count(); ++i) Items(i)->DeleteResultFiles();
}
