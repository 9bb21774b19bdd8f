#include "TXJCustomRule.h"

#include <algorithm>

#include "Plat.Exceptions.h"
#include "Plat.Files.h"
#include "Plat.Format.h"
#include "Plat.StringList.h"
#include "Plat.Text.h"
#include "TXJCustomBuilding.h"
#include "TXJCustomCalculation.h"
#include "TXJEnergyRates.h"
#include "TXJProject.h"
#include "TXJSimulationGlobals.h"
#include "TXJvarFile.h"
#include "TXJvarList.h"
#include "XJ.EE.Sim.Abstract.h"
#include "XJ.EE.Sim.Factory.h"
#include "XJ.typesunit.h"
#include "XJ.utils.h"

namespace {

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

const char* const RunModeNames[3] = {"LOAD", "SYSTEM-PLANT", "-ECONOMICS"};
const char* const RunModeShortNames[3] = {"LOAD", "SYST", "-ECO"};

bool ModeFlag(int Mode, bool Own)
{
    if (Mode == 0) return false;
    if (Mode == 1) return true;
    return Own;
}

void CheckSlotEnergy(int Slot, int Energy)
{
    if (Slot < 0 || Slot > 4 || Energy < 1 || Energy > 4)
        throw plat::ERangeError("Économies hors simulation : case [" + std::to_string(Slot) + ", " +
                                std::to_string(Energy) + "] hors limites");
}

} // namespace

const TXJRuleTypeInfo& RuleTypeInfo(TXJRuleType TypeOf)
{
    return RuleInfos.at(TypeOf);
}

TXJCustomRule::TXJCustomRule(TXJCustomCalculation* cCalculation, TXJRuleType cTypeOf, std::int32_t cRefNo,
                             std::int32_t cNbMaxB)
    : TXJObjectOfList(cCalculation ? &cCalculation->Rules() : nullptr), FTypeOf(cTypeOf), FRefNo(cRefNo),
      FnbMaxBuildings(cNbMaxB), FCalculation(cCalculation)
{
    FProject = cCalculation ? cCalculation->Project() : nullptr;
    InitTags(RuleTypeInfo(cTypeOf).Code, true);
}

TXJCustomRule::TXJCustomRule(TXJCustomCalculation* cCalculation, TXJRuleType cTypeOf)
    : TXJCustomRule(cCalculation, cTypeOf, RuleTypeInfo(cTypeOf).FirstBuildingNumber, RuleTypeInfo(cTypeOf).NumberStep)
{
}

TXJCustomRule::TXJCustomRule(TXJCustomCalculation* cCalculation) : TXJCustomRule(cCalculation, rtFile) {}

TXJCustomRule::~TXJCustomRule()
{
    // The rates go first, then the buildings (which the list frees).
    FEnergyRates.reset();
    FBuildings.reset();
}

void TXJCustomRule::AfterConstruction()
{
    TXJObjectOfList::AfterConstruction();
    FBuildings = XJCreate<TXJBuildings>(this);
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
    const TXJCalculationType engine = FCalculation ? FCalculation->TypeOf() : ctUndefined;
    if (engine != ctDOE2 && engine != ctEPlus && engine != ctDOE22) return nullptr;
    const TXJBuildingCreator* creator = ModelFactories().BuildingCreator(engine);
    if (!creator) return nullptr;
    std::unique_ptr<TXJCustomBuilding> b = (*creator)(FProject, FCalculation, this);
    if (!b) return nullptr;
    const int existing = FBuildings->CountOfType(Kind);
    b->SetTypeOf(Kind);
    b->SetRefNo(existing * FnbMaxBuildings + FRefNo + static_cast<int>(Kind) - 1);
    b->SetIdex(existing);
    TXJCustomBuilding* raw = b.get();
    FBuildings->Add(std::move(b));
    return raw;
}

void TXJCustomRule::Assign(TXJCustomBuilding* Bref, TXJCustomBuilding* Bpro)
{
    FBreference = Bref;
    FBproposed = Bpro;
    if (Bref) Bref->SetOtherBuilding(Bpro);
    if (Bpro) Bpro->SetOtherBuilding(Bref);
}

void TXJCustomRule::Assign()
{
    TXJCustomBuilding* a = FBuildings->Count() > 0 ? FBuildings->Items(0) : nullptr;
    TXJCustomBuilding* b = FBuildings->Count() > 1 ? FBuildings->Items(1) : nullptr;
    Assign(a, b);
}

bool TXJCustomRule::DoEconomics() const
{
    return ModeFlag(FCalculation ? FCalculation->GetEconomicsMode() : 0, FDoEconomics);
}

bool TXJCustomRule::DoHrReports() const
{
    return ModeFlag(FCalculation ? FCalculation->GetHrReportsMode() : 0, FDoHrReports);
}

bool TXJCustomRule::DoEstDemand() const
{
    return ModeFlag(FProject ? FProject->EstDemandMode() : 0, FDoEstDemand);
}

bool TXJCustomRule::DoHrSimAnalysis() const
{
    return ModeFlag(FProject ? FProject->HrSimAnalysisMode() : 0, FDoHrSimAnalysis);
}

double TXJCustomRule::AddOnKwhSavings(int Slot, int Energy) const
{
    CheckSlotEnergy(Slot, Energy);
    return FAddOnKwhSavings[static_cast<std::size_t>(Slot)][static_cast<std::size_t>(Energy)];
}

void TXJCustomRule::SetAddOnKwhSavings(int Slot, int Energy, double Value)
{
    CheckSlotEnergy(Slot, Energy);
    FAddOnKwhSavings[static_cast<std::size_t>(Slot)][static_cast<std::size_t>(Energy)] = Value;
}

void TXJCustomRule::ResetAddon()
{
    FAddOnKwhSavings = {};
}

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
    return FFinancial.at(static_cast<std::size_t>(Pro)).at(static_cast<std::size_t>(Lev));
}

void TXJCustomRule::SetFinancial(int Pro, int Lev, double Value)
{
    FFinancial.at(static_cast<std::size_t>(Pro)).at(static_cast<std::size_t>(Lev)) = Value;
}

double TXJCustomRule::FinDetails(int Pro, int Lev, int k) const
{
    return FFinDetails.at(static_cast<std::size_t>(Pro)).at(static_cast<std::size_t>(Lev)).at(static_cast<std::size_t>(k));
}

void TXJCustomRule::SetFinDetails(int Pro, int Lev, int k, double Value)
{
    FFinDetails.at(static_cast<std::size_t>(Pro)).at(static_cast<std::size_t>(Lev)).at(static_cast<std::size_t>(k)) =
        Value;
}

void TXJCustomRule::MakeCurrent()
{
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
    auto go = [this] { return FCalculation && FCalculation->GetRunGO(); };
    const bool nc = FProject && FProject->TypeOf() == ptNewConstruction;
    TXJCustomBuilding* first = nc ? FBproposed : FBreference;
    TXJCustomBuilding* second = nc ? FBreference : FBproposed;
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
    if (!FBuilding || !FProject) return pUndefined;
    const bool reference = FBuilding->TypeOf() == buReference;
    if (FProject->TypeOf() == ptNewConstruction) return reference ? pNCref : pNCpro;
    return reference ? pBEref : pBEpro;
}

std::string TXJCustomRule::Name() const
{
    return std::string(RuleTypeNames(FTypeOf));
}

std::string TXJCustomRule::Abrev() const
{
    return RuleTypeInfo(FTypeOf).Code;
}

std::string TXJCustomRule::Tag2() const
{
    return std::to_string(FRefNo);
}

std::string TXJCustomRule::RunInfo() const
{
    if (!FBuilding) return std::string();
    const int mode = std::clamp(FCalculation ? FCalculation->RunMode() : 0, 0, 2);
    std::string s = Abrev() + " | " + FBuilding->Name() + " | " + RunModeNames[mode];
    const TXJProjectBuildingType m = GetMode();
    if (mode == 1 && (m == pNCref || m == pNCpro) && FCalculation && FCalculation->GetEconomicsMode() == 1 &&
        !FBuilding->IsAutoSize())
        s += "-ECONOMICS";
    if (FBuilding->IsAutoSize()) s += " | AutoSize" + std::to_string(FBuilding->AutoSizeMode());
    return s;
}

std::string TXJCustomRule::RunAbrvInfo() const
{
    if (!FBuilding) return std::string();
    const int mode = std::clamp(FCalculation ? FCalculation->RunMode() : 0, 0, 2);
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
    SetFinancialAidVersion(plat::StrToFloatDef(plat::Trim(NoVersionKAL), 5.0, FileFormatSettings));
}

void TXJCustomRule::SetFinancialAidVersion(double NoVersionKAL)
{
    FFinancialAidVersion = TXJProject::FindVersionIndexByKalVersion(NoVersionKAL);
}

void TXJCustomRule::DeleteResultFiles()
{
    for (int i = 0; i < FBuildings->Count(); ++i) FBuildings->Items(i)->DeleteResultFiles();
}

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
    if (FCalculation && FCalculation->CustomWeatherFile()) return "Custom";
    if (!FProject) return std::string(WeatherFileIDs[GetWeatherCity()]);
    if (FProject->Province() == pvOstral) return std::string(WeatherFileIDs[GetWeatherCity()]);
    std::string id;
    if (const TXJvarFile* code = SimulationGlobals().CodeView.Get()) id = code->GetVarS(FProject->GetTagR() + "WEAF", 0);
    return id + "w";
}

std::string TXJCustomRule::WeatherFile() const
{
    const TXJCalculationType engine = FCalculation ? FCalculation->TypeOf() : ctUndefined;
    const std::string folder = FCalculation ? FCalculation->GetPathMET() : std::string();
    return folder + "w" + WeatherFileID() + "." + std::string(CalculationWeatherExtensions[engine]);
}

void TXJCustomRule::CopyWeatherFile() const
{
    if (!FCalculation) return;
    CopyFileTo(WeatherFile(), FCalculation->GetPathResults() + FCalculation->FileName() + "weather.bin");
}

void TXJCustomRule::InitVar()
{
    SimulationGlobals().CurrentRuleType = FTypeOf;
    if (FProject && FProject->InitLoadKAL() > 0) FEnergyRates->LoadVar();
    if (FBreference && FBreference->Enabled()) FBreference->InitVar();
    if (FBproposed && FBproposed->Enabled()) FBproposed->InitVar();
}

void TXJCustomRule::LoadVar(const plat::TStringList& sl)
{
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
            if (plat::TryStrToFloat(plat::Trim(sl.Values(name)), v, UserFormatSettings)) {
                FAddOnKwhSavings[static_cast<std::size_t>(s)][static_cast<std::size_t>(e)] = v;
                continue;
            }
            // The older form: a letter from "A" by rule number, then the energy digit, into the "others" slot.
            const int letter = 65 + FRefNo;
            if (letter < 65 || letter > 126) continue;
            const std::string old = std::string(1, static_cast<char>(letter)) + std::to_string(e);
            FAddOnKwhSavings[4][static_cast<std::size_t>(e)] =
                plat::StrToFloatDef(plat::Trim(sl.Values(old)), 0, UserFormatSettings);
        }
}

std::int32_t TXJCustomRule::GetTotalDOE2Runs() const
{
    std::int32_t n = 1;
    if (FBproposed && FBproposed->Enabled()) n += 3;
    if (FBreference && FBreference->Enabled())
        n += FProject && FProject->TypeOf() == ptNewConstruction ? 4 : 3;
    return n;
}

TXJHeatingSource TXJCustomRule::GetBoilersMainSource() const
{
    return hsElectricity;
}

TXJReferenceCity TXJCustomRule::GetWeatherCity() const
{
    if (!FProject) return rcUndefined;
    if (FProject->TypeOf() == ptNewConstruction) {
        switch (FProject->Region()) {
        case RegionNil: return rcUndefined;
        case regionA: return rcMontreal;
        case regionB: return rcOstral;
        case regionC: return rcSchefferville;
        default: break;   // regions beyond C have no city of their own: the project's
        }
    }
    return FProject->ReferenceCity();
}

void TXJCustomRule::ResetFinancialAid()
{
    for (auto& row : FFinancial) std::fill(row.begin(), row.end(), 0.0);
    for (auto& row : FFinDetails)
        for (auto& cell : row) cell = {};
}

void TXJCustomRule::ComputeFinancialAid()
{
    ResetFinancialAid();
}

// The reference derivation, the savings and aid arithmetic and the results table.
void TXJCustomRule::WriteResultsTable(plat::TStringList&) { XJ_ABSTRACT(TXJCustomRule, WriteResultsTable); }
double TXJCustomRule::GetLevelAid(int, int) { XJ_ABSTRACT(TXJCustomRule, GetLevelAid); }
double TXJCustomRule::GetGroupAidByLevels(int) { XJ_ABSTRACT(TXJCustomRule, GetGroupAidByLevels); }
double TXJCustomRule::GetTotalFinancialAid() { XJ_ABSTRACT(TXJCustomRule, GetTotalFinancialAid); }
double TXJCustomRule::GetTotalFinancialAid2() { XJ_ABSTRACT(TXJCustomRule, GetTotalFinancialAid2); }
double TXJCustomRule::GetFullFinancialAid() { XJ_ABSTRACT(TXJCustomRule, GetFullFinancialAid); }
double TXJCustomRule::GetStudyFinancialAid() { XJ_ABSTRACT(TXJCustomRule, GetStudyFinancialAid); }
double TXJCustomRule::GetAllowedCostsFinancialAid() { XJ_ABSTRACT(TXJCustomRule, GetAllowedCostsFinancialAid); }
double TXJCustomRule::GetStudyAidRatio() { XJ_ABSTRACT(TXJCustomRule, GetStudyAidRatio); }
double TXJCustomRule::GetFinancialAidRatio() { XJ_ABSTRACT(TXJCustomRule, GetFinancialAidRatio); }
std::int32_t TXJCustomRule::GetFinancialAidVersion() { XJ_ABSTRACT(TXJCustomRule, GetFinancialAidVersion); }
double TXJCustomRule::GetFinancialAidMax() { XJ_ABSTRACT(TXJCustomRule, GetFinancialAidMax); }
double TXJCustomRule::GetStudyMaximumAid() { XJ_ABSTRACT(TXJCustomRule, GetStudyMaximumAid); }
double TXJCustomRule::GetGroupAid(int) { XJ_ABSTRACT(TXJCustomRule, GetGroupAid); }
double TXJCustomRule::GetFinancialFactor() { XJ_ABSTRACT(TXJCustomRule, GetFinancialFactor); }
double TXJCustomRule::GetFinancialLevels() { XJ_ABSTRACT(TXJCustomRule, GetFinancialLevels); }
double TXJCustomRule::GetFinancialAidMin() { XJ_ABSTRACT(TXJCustomRule, GetFinancialAidMin); }
std::int32_t TXJCustomRule::GetMaxNbOfFinancialProjects() { XJ_ABSTRACT(TXJCustomRule, GetMaxNbOfFinancialProjects); }
double TXJCustomRule::GetEligibleSavings() { XJ_ABSTRACT(TXJCustomRule, GetEligibleSavings); }
bool TXJCustomRule::GetIsEligible() { XJ_ABSTRACT(TXJCustomRule, GetIsEligible); }
bool TXJCustomRule::GetMazoutSavingsOk() { XJ_ABSTRACT(TXJCustomRule, GetMazoutSavingsOk); }
double TXJCustomRule::GetEligibleSavingsRatio() { XJ_ABSTRACT(TXJCustomRule, GetEligibleSavingsRatio); }
double TXJCustomRule::GetElectricalSavings() { XJ_ABSTRACT(TXJCustomRule, GetElectricalSavings); }
double TXJCustomRule::GetReferenceConsumption(TXJEnergyType) { XJ_ABSTRACT(TXJCustomRule, GetReferenceConsumption); }
double TXJCustomRule::GetReportedCostSavings(int) { XJ_ABSTRACT(TXJCustomRule, GetReportedCostSavings); }
void TXJCustomRule::SetBuildingRules(TXJCustomBuilding*) { XJ_ABSTRACT(TXJCustomRule, SetBuildingRules); }
void TXJCustomRule::SetBuildingSpacesRules() { XJ_ABSTRACT(TXJCustomRule, SetBuildingSpacesRules); }
void TXJCustomRule::SetGeometryRules() { XJ_ABSTRACT(TXJCustomRule, SetGeometryRules); }
void TXJCustomRule::SetBuildingSpaceRules(TXJCustomBuildingSpace*) { XJ_ABSTRACT(TXJCustomRule, SetBuildingSpaceRules); }
void TXJCustomRule::SetHvacSystemRules(TXJHvacCustomSystem*) { XJ_ABSTRACT(TXJCustomRule, SetHvacSystemRules); }
void TXJCustomRule::SetPlantAssignmentRules() { XJ_ABSTRACT(TXJCustomRule, SetPlantAssignmentRules); }
void TXJCustomRule::SetPlantRules() { XJ_ABSTRACT(TXJCustomRule, SetPlantRules); }
void TXJCustomRule::SetHvacSystemsTypeRules() { XJ_ABSTRACT(TXJCustomRule, SetHvacSystemsTypeRules); }
void TXJCustomRule::SetHvacSystemsRules() { XJ_ABSTRACT(TXJCustomRule, SetHvacSystemsRules); }
void TXJCustomRule::SetHvacSystemNewTypeRules(TXJHvacCustomSystem*)
{
    XJ_ABSTRACT(TXJCustomRule, SetHvacSystemNewTypeRules);
}
void TXJCustomRule::SetSystemsPlantRules() { XJ_ABSTRACT(TXJCustomRule, SetSystemsPlantRules); }
void TXJCustomRule::SetVentilationRules() { XJ_ABSTRACT(TXJCustomRule, SetVentilationRules); }
void TXJCustomRule::SetHeatingRules(TXJHvacCustomSystem*) { XJ_ABSTRACT(TXJCustomRule, SetHeatingRules); }
void TXJCustomRule::SetRefrigerationRules(TXJObject*, TXJObject*) { XJ_ABSTRACT(TXJCustomRule, SetRefrigerationRules); }
void TXJCustomRule::SetCountersRules(TXJObject*, TXJObject*) { XJ_ABSTRACT(TXJCustomRule, SetCountersRules); }
void TXJCustomRule::SetColdRoomsRules(TXJObject*, TXJObject*) { XJ_ABSTRACT(TXJCustomRule, SetColdRoomsRules); }
TXJMnecbHeatingSource TXJCustomRule::GetMainSourceRules(TXJCustomBuildingSpace*)
{
    XJ_ABSTRACT(TXJCustomRule, GetMainSourceRules);
}
TXJCustomSource* TXJCustomRule::GetBoilerSourceRules() { XJ_ABSTRACT(TXJCustomRule, GetBoilerSourceRules); }

void TXJCustomRule::Vlist(TXJvarList& sl)
{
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
    sl.addFmt("EligibleSavings", GetEligibleSavings(), 4, 15);
    sl.addFmt("IsEligible", GetIsEligible(), "", "");
    sl.addFmt("MazoutSavingsOk", GetMazoutSavingsOk(), "", "");
    sl.addFmt("Abrev", Abrev());
    sl.addFmt("FinancialAidVersionMax", static_cast<int>(FFinancialAidVersionMax));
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
    sl.SetGoSort(false);
    FBuildings->Vlist(sl);
}

// ---- TXJRules

TXJRules::TXJRules(TXJCustomCalculation* cCalculation) : TXJObjectList(), FCalculation(cCalculation) {}

int TXJRules::Add(std::unique_ptr<TXJCustomRule> Rule)
{
    return TXJObjectList::Add(std::move(Rule));
}

TXJCustomRule* TXJRules::Items(int i) const
{
    return static_cast<TXJCustomRule*>(TXJObjectList::Get(i));
}

TXJCustomRule* TXJRules::RuleOfType(TXJRuleType TypeOf) const
{
    for (int i = 0; i < Count(); ++i)
        if (Items(i)->TypeOf() == TypeOf) return Items(i);
    return nullptr;
}

bool TXJRules::GetIsValid() const
{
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
        if (FCalculation && !FCalculation->GetRunGO()) continue;
        TXJCustomRule* r = Items(i);
        if (!r->Enabled()) continue;
        r->Execute();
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
