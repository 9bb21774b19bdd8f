/*
 * TXJProject owns a set of calculations, each with rules and buildings, along with billing dates,
 * design days and project info. It answers default values from the library views shared in
 * SimulationGlobals. The constructors create the owned parts; AfterConstruction then adds one
 * calculation per requested engine with the requested rules. In input-file mode it also chooses
 * the current calculation, its file rule and that rule's proposed building. InitVar opens the
 * library views and may call LoadVar, and Execute then runs either the single input file or every
 * calculation. RegisterProjectLinks fills the ModelLinks and BuildingLinks callbacks, through
 * which other model code reaches the project, its calculations and rules.
 */
#include "TXJProject.h"

#include <algorithm>
#include <cmath>

#include "Brel.ValEdit.h"
#include "Plat.DateTime.h"
#include "Plat.Debug.h"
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
#include "TXJCustomRule.h"
#include "TXJCustomThermalSpace.h"
#include "TXJDesignDays.h"
#include "TXJInputFile.h"
#include "TXJSimulationGlobals.h"
#include "TXJvarFile.h"
#include "TXJvarList.h"
#include "XJ.EE.Sim.Factory.h"
#include "XJ.EE.Sim.LibraryCheck.h"
#include "XJ.EE.Sim.Links.h"
#include "XJ.EE.Sim.Utils.h"
#include "XJ.typesunit.h"
#include "XJ.utils.h"

// These three tables are indexed by TXJCalculationType, with slot 0 for the undefined type.
// AddCalculation reads a new calculation's tag, section prefix and minimum from them.
XJ_TEXT_TABLE(EngineTags, "", "DOE2", "EPLUS", "DOE22");
XJ_TEXT_TABLE(EngineSectionPrefixes, "?", "", "EP.", "22.");
const std::array<double, 4> EngineMinKwh{0, 32.65322493243989, 14.6500012159501, 293.87902439195904};
// FindVersionIndexByKalVersion searches from index 1, so slot 0 serves only as the "unknown"
// answer.
const std::array<double, 9> KnownProjectVersions{0.0, 2.7, 2.8, 3.0, 3.1, 4.0, 4.1, 4.2, 5.0};
// This table and ReferenceCityZones are indexed by TXJReferenceCity; each is read through at(),
// which throws std::out_of_range past its 16 entries.
const std::array<TXJRegions, 16> ReferenceCityRegions{RegionNil, regionB, regionB, regionA, regionA, regionB,
                                                      regionA,   regionB, regionB, regionC, regionB, regionA,
                                                      regionA,   regionB, regionB, regionA};
const std::array<TXJNecbThermalZone, 16> ReferenceCityZones{zone0, zone7a, zone0,  zone6, zone0,  zone7a,
                                                            zone6, zone7a, zone7a, zone8, zone7b, zone6,
                                                            zone0, zone0,  zone7b, zone7a};
// LoadBillingDatesFile matches the first letter of a line here; position 0 stands for energy type
// 1, so "G" gives type 2.
XJ_TEXT_TABLE(BillingEnergyCodes, "E", "G", "P", "M");
// For energies 1 to 4, ExportValues and Vlist read names through the call form with index i - 1
// and units by subscript i - 1.
XJ_TEXT_TABLE(ProjectEnergyNames, "Electricité", "Electricity", "GazNaturel", "NaturalGas", "Propane", "Propane",
              "Mazout", "MazoutOil");
XJ_TEXT_TABLE(ProjectEnergyUnits, "kWh", "m³", "L", "L");

namespace {

// W/(m²·K) in one Btu/(h·ft²·°F).
constexpr double UFactorConversion = 5.678263341113064;

// A value read from a file as an enumeration: anything outside it is the undefined value.
template <class E>
E EnumOr(int v, E def = E{})
{
    // Any value outside 0..High maps to def. For an enumeration whose highest value is 3, both 5
    // and -1 give E{}, the value 0.
    return v >= 0 && v <= static_cast<int>(plat::High<E>()) ? static_cast<E>(v) : def;
}

const TXJvarFile* SystemView(TXJHvacSystemType TypeOfSys)
{
    // Any type at or past NbSystemViews uses the last system view.
    const int i = std::min<int>(TypeOfSys, TXJSimulationGlobals::NbSystemViews - 1);
    return SimulationGlobals().SystemViews[static_cast<std::size_t>(i)].Get();
}

double VarF(const TXJvarFile* v, const std::string& Name, int Indx, TXJProjectType P = ptUndefined,
            TXJRuleType R = rtUndefined)
{
    // Without a view these helpers return -1, and many default getters pass that on.
    return v ? v->GetVarF(Name, Indx, P, ctUndefined, R) : -1;
}

int VarI(const TXJvarFile* v, const std::string& Name, int Indx) { return v ? v->GetVarI(Name, Indx) : -1; }

// FileNumber parses with FileFormatSettings for library and config lines. UserNumber uses
// UserFormatSettings, matching what SaveInfo writes.
double FileNumber(const plat::TStringList& Lines, const std::string& Name, double Def = 0)
{
    return plat::StrToFloatDef(plat::Trim(Lines.Values(Name)), Def, FileFormatSettings);
}

double UserNumber(const plat::TStringList& Lines, const std::string& Name, double Def = 0)
{
    return plat::StrToFloatDef(plat::Trim(Lines.Values(Name)), Def, UserFormatSettings);
}

int IntValue(const plat::TStringList& Lines, const std::string& Name, int Def)
{
    return plat::StrToIntDef(plat::Trim(Lines.Values(Name)), Def);
}

// Billed dates of an energy, as many as the lines can hold.
int DateCount(const plat::TStringList& Lines, const std::string& Name)
{
    // The count is clamped to the number of lines. DATE1=500 in a 40-line list gives 40, and a
    // missing, negative or non-numeric value gives 0.
    return std::clamp(IntValue(Lines, Name, 0), 0, Lines.Count());
}

std::unique_ptr<plat::TStringList> LinesOfFile(const std::string& FileName)
{
    // A missing file gives an empty list, not an error.
    auto sl = std::make_unique<plat::TStringList>();
    if (plat::FileExists(FileName)) sl->LoadFromFile(FileName);
    return sl;
}

}   // namespace

// ---- Construction

TXJCalcTypes TXJProject::DefaultCalcTypes() { return {ctDOE2, ctEPlus, ctDOE22}; }

TXJRuleTypes TXJProject::DefaultRuleTypes() { return {rtNaru, rtNaru2, rtDov, rtXJnc, rtDovAS, rtFile, rtXJnecb}; }

TXJProject::TXJProject() : TXJProject(ptNewConstruction, DefaultCalcTypes(), DefaultRuleTypes()) {}

TXJProject::TXJProject(TXJCalcTypes cCalcs, TXJRuleTypes cRules) : TXJProject(ptNewConstruction, cCalcs, cRules) {}

// The owned parts are created with this project as owner. Calculations are added later, in
// AfterConstruction, from FInitCalcs and FInitRules.
TXJProject::TXJProject(TXJProjectType TypeOfProject, TXJCalcTypes cCalcs, TXJRuleTypes cRules)
    : TXJCustomProject(TypeOfProject), FslInputFile(std::make_unique<plat::TStringList>()), FInitCalcs(cCalcs),
      FInitRules(cRules)
{
    FinfoKAL = XJCreate<TXJinfoKAL>(this);
    FBillingDates = XJCreate<TXJBillingDates>(this);
    FDesignDays = XJCreate<TXJDesignDays>(this);
    FCalculations = XJCreate<TXJCalculations>(this);
}

// An input-file project has exactly one calculation, of the file's type, with only the rtFile
// rule. FInputFileMode becomes 1 for a modified run and 2 otherwise; any value above 0 switches
// AfterConstruction and Execute to the single-file path.
TXJProject::TXJProject(const plat::TStringList& cSLinputFile, TXJReferenceCity cWeatherCity, bool cModif)
    : TXJProject(ptNewConstruction, TXJCalcTypes{InputFileCalculationType(cSLinputFile)}, TXJRuleTypes{rtFile})
{
    FInputFileMode = cModif ? 1 : 2;
    FInputFileType = InputFileCalculationType(cSLinputFile);
    FInputFileCity = cWeatherCity;
    FslInputFile->Assign(cSLinputFile);
}

// The list from LinesOfFile lives until the delegated constructor finishes, and that constructor
// copies it with Assign.
TXJProject::TXJProject(const std::string& cInputFileName, TXJReferenceCity cWeatherCity, bool cModif)
    : TXJProject(*LinesOfFile(cInputFileName), cWeatherCity, cModif)
{}

TXJProject::~TXJProject()
{
    // The calculations (with their rules and buildings) go before what they point at.
    FCalculations.reset();
    // The rest follow the calculations; FslInputFile goes last.
    FinfoKAL.reset();
    FBillingDates.reset();
    FDesignDays.reset();
    FslInputFile.reset();
}

// Path arrays are cleared here. SetPathEXE and SetPathDATA fill them.
void TXJProject::AfterConstruction()
{
    TXJCustomProject::AfterConstruction();
    for (auto& p : FPathCAL) p.clear();
    for (auto& p : FPathRES) p.clear();
    // ctUndefined is listed but AddCalculation returns nothing for it, so at most three
    // calculations are created.
    for (TXJCalculationType t : {ctUndefined, ctDOE2, ctEPlus, ctDOE22})
        if (FInitCalcs.Contains(t)) AddCalculation(t, FInitRules);
    ResetBillingConsumptions();
    FUseEquivalentRatio = false;
    FEstDemandMode = 2;
    FHrSimAnalysisMode = 2;
    // Files are erased by default only when a given executable is absent from PathEXE. The ERAS
    // value in LoadVar or the ERAS markers in LoadRunSwitches can override this.
    FEraseFiles = !plat::FileExists(PathEXE() + "Pelkor.exe");
    FEraseBeforeFiles = true;
    FEraseDataFiles = true;

    // Each link is chosen only if the one before it exists, and the calculation and rule are told
    // of the building so all three agree.
    if (FInputFileMode > 0) {
        SetReferenceCity(FInputFileCity);
        SetCustomWeatherFile(FInputFileCity == rcUndefined);
        FCalculation = FCalculations->CalculationOfType(FInputFileType);
        FRule = FCalculation ? FCalculation->Rules().RuleOfType(rtFile) : nullptr;
        FBuilding = FRule ? FRule->Bproposed() : nullptr;
        if (FCalculation) {
            FCalculation->SetRule(FRule);
            FCalculation->SetBuilding(FBuilding);
        }
        if (FRule) FRule->SetBuilding(FBuilding);
    }
}

// Returns nullptr, adding nothing, for the undefined type or when the factory has no creator or
// the creator yields nothing.
TXJCustomCalculation* TXJProject::AddCalculation(TXJCalculationType TypeOf, TXJRuleTypes cRules)
{
    if (TypeOf == ctUndefined) return nullptr;
    const TXJCalculationCreator* creator = ModelFactories().CalculationCreator(TypeOf);
    if (!creator) return nullptr;
    std::unique_ptr<TXJCustomCalculation> c = (*creator)();
    if (!c) return nullptr;
    c->SetProject(this);
    c->SetTypeOf(TypeOf);
    // EngineTags provides both the tag and the title.
    c->SetTag(std::string(EngineTags[TypeOf]));
    c->SetAbrev(std::string(EngineSectionPrefixes[TypeOf]));
    c->SetMinKwh(EngineMinKwh[TypeOf]);
    c->SetObjectTitle(std::string(EngineTags[TypeOf]));
    // A new calculation takes the project's current custom weather flag, since
    // SetCustomWeatherFile reaches only calculations that already exist.
    c->SetCustomWeatherFile(FCustomWeatherFile);
    TXJCustomCalculation* raw = c.get();
    // FCalculations now owns the calculation; raw stays valid for adding rules, which are added in
    // enumeration order.
    FCalculations->Add(std::move(c));
    for (TXJRuleType r : plat::EnumValues<TXJRuleType>())
        if (cRules.Contains(r)) raw->AddRule(r);
    return raw;
}

std::unique_ptr<TXJCustomThermalSpace> TXJProject::GetThermalSpace(TXJCalculationType TypeOf) const
{
    return ModelFactories().NewThermalSpace(TypeOf);
}

std::unique_ptr<TXJCustomBuildingGeometry> TXJProject::GetGeometry(TXJBuildingGeometryType cTypeOf)
{
    // A null result from the factory is returned as it is, without type or project.
    std::unique_ptr<TXJCustomBuildingGeometry> g = ModelFactories().NewGeometry(cTypeOf);
    if (g) {
        g->SetTypeOf(cTypeOf);
        g->SetProject(this);
    }
    return g;
}

TXJCalculationType TXJProject::FindCalculationType(const plat::TStringList& Lines)
{
    return InputFileCalculationType(Lines);
}

TXJCalculationType TXJProject::FindCalculationType(const std::string& FileName)
{
    return InputFileCalculationType(*LinesOfFile(FileName));
}

// ---- Paths and settings

void TXJProject::SetPathEXE(const std::string& Value)
{
    // Every FPathCAL entry becomes PathEXE plus the engine tag and a trailing delimiter,
    // overwriting any folder set through SetPathCAL. The undefined type's empty tag gives PathEXE
    // itself.
    TXJCustomProject::SetPathEXE(Value);
    for (TXJCalculationType t : plat::EnumValues<TXJCalculationType>())
        FPathCAL[t] = plat::IncludeTrailingPathDelimiter(PathEXE() + std::string(EngineTags[t]));
}

void TXJProject::SetPathDATA(const std::string& Value)
{
    // PathDATA gets the same treatment for FPathRES, overwriting any folder set through
    // SetPathRES.
    TXJCustomProject::SetPathDATA(Value);
    for (TXJCalculationType t : plat::EnumValues<TXJCalculationType>())
        FPathRES[t] = plat::IncludeTrailingPathDelimiter(PathDATA() + std::string(EngineTags[t]));
}

// An empty folder stays empty: it must never become the root of the file system.
void TXJProject::SetPathCAL(TXJCalculationType TypeOf, const std::string& Folder)
{
    // at() throws std::out_of_range for a type outside the array.
    FPathCAL.at(TypeOf) = Folder.empty() ? std::string() : plat::IncludeTrailingPathDelimiter(Folder);
}

void TXJProject::SetPathRES(TXJCalculationType TypeOf, const std::string& Folder)
{
    FPathRES.at(TypeOf) = Folder.empty() ? std::string() : plat::IncludeTrailingPathDelimiter(Folder);
}

std::string TXJProject::GetPathCAL(TXJCalculationType TypeOf) const { return FPathCAL.at(TypeOf); }

std::string TXJProject::GetPathRES(TXJCalculationType TypeOf) const { return FPathRES.at(TypeOf); }

void TXJProject::SetReferenceCity(TXJReferenceCity Value)
{
    // The region and thermal zone follow the city from the tables, and the province is always set
    // to pvOstral.
    FReferenceCity = Value;
    FRegion = ReferenceCityRegions.at(Value);
    FThermalZone = ReferenceCityZones.at(Value);
    FProvince = pvOstral;
}

void TXJProject::SetCustomWeatherFile(bool Value)
{
    FCustomWeatherFile = Value;
    // The flag reaches every existing calculation.
    for (int i = 0; i < FCalculations->Count(); ++i) FCalculations->GetCalculation(i)->SetCustomWeatherFile(Value);
}

// Only the value read is clamped; 400 reads as 360, while FAzimuth keeps 400.
double TXJProject::GetAzimuth() const { return std::clamp(FAzimuth, -360.0, 360.0); }

std::string TXJProject::BuildRegionTag(TXJProvinces Province, TXJRegions Region)
{
    // The province code, "-", the region code and a final "." form the prefix that
    // GetRoofIsolation and GetWallIsolation put before library variable names.
    return std::string(ProvinceCodes.at(Province)) + "-" + std::string(RegionCodes.at(Region)) + ".";
}

std::string TXJProject::GetTagR() const { return BuildRegionTag(FProvince, FRegion); }

std::string TXJProject::GetRegionName() const
{
    return std::string(ProvinceNames(FProvince)) + "-" + std::string(RegionCodes.at(FRegion));
}

std::string TXJProject::GetThermalZoneName() const { return std::string(NecbThermalZoneCodes.at(FThermalZone)); }

std::int32_t TXJProject::GetVersionIndex() { return FindVersionIndexByKalVersion(GetVersionNumber()); }

// Matches within 1e-9, so 4.1 gives index 6 and any unknown version gives 0.
std::int32_t TXJProject::FindVersionIndexByKalVersion(double Version)
{
    for (std::size_t i = 1; i < KnownProjectVersions.size(); ++i)
        if (plat::SameValue(KnownProjectVersions[i], Version, 1e-9)) return static_cast<std::int32_t>(i);
    return 0;
}

// Computed once from FCalculations; after that the cached answer is returned as long as
// FIsValidated stays set.
bool TXJProject::GetIsValid()
{
    if (!FIsValidated) {
        FIsValid = FCalculations->GetIsValid();
        FIsValidated = true;
    }
    return FIsValid;
}

double TXJProject::GetAnnualEfficiency(int i) const
{
    // Energies are numbered 1 to 4, and slot 0 of each array is unused.
    return i >= 1 && i <= 4 ? FAnnualEfficiency[static_cast<std::size_t>(i)] : 0;
}

double TXJProject::GetBillingEnergyConsumption(int i) const
{
    return i >= 1 && i <= 4 ? FBillingConsumption[static_cast<std::size_t>(i)] : 0;
}

void TXJProject::SetBillingEnergyConsumption(int i, double Value)
{
    if (i < 1 || i > 4)
        throw plat::ERangeError("Consommation facturée : énergie hors limites (" + std::to_string(i) + ")");
    FBillingConsumption[static_cast<std::size_t>(i)] = Value;
}

double TXJProject::GetBillingKwhConsumption(int i) const
{
    // Index 12 asks for the sum of the four energies, each converted as below.
    if (i == 12) {
        double sum = 0;
        for (int k = 1; k <= 4; ++k) sum += GetBillingKwhConsumption(k);
        return sum;
    }
    if (i < 1 || i > 4) return 0;
    // With the equivalent ratio on, a consumption of 1000 units at 10 kWh per unit and an
    // efficiency of 0.8 gives 8000 kWh; with it off, 10000 kWh.
    const double ratio = FUseEquivalentRatio ? FAnnualEfficiency[static_cast<std::size_t>(i)] : 1;
    return FBillingConsumption[static_cast<std::size_t>(i)] * EnergyUnitToKWh(static_cast<TXJEnergyType>(i)) * ratio;
}

void TXJProject::ResetBillingConsumptions() { FBillingConsumption = {}; }

// ---- Initialisation and values

void TXJProject::InitVar()
{
    TXJSimulationGlobals& g = SimulationGlobals();
    if (TXJInputFile* lib = g.VariableLibrary.Get()) {
        auto open = [lib](TXJGlobalSlot<TXJvarFile>& slot, std::vector<std::string> sections) {
            if (!slot) slot.Fill(XJCreate<TXJvarFile>(lib, sections));
        };
        open(g.ProjectView, {"V.PROJECT"});
        open(g.BuildingView, {"V.BUILDING"});
        open(g.LoadView, {"V.LOAD"});
        open(g.CodeView, {"V.MNECB-A"});
        open(g.PlantView, {"V.PLANT"});
        open(g.PlantAssignmentView, {"V.PLANT_ASSIGNMENT"});
        for (int i = 0; i < TXJSimulationGlobals::NbSystemViews; ++i)
            open(g.SystemViews[static_cast<std::size_t>(i)], {"V.SYS", "V.SYS" + std::to_string(i)});
        // The strings section is chosen by the letter of the current language.
        if (!g.Strings) g.Strings = lib->GetStrings("V.STRG-" + std::string(LanguageLetters[Language()]));
    }
    // Runs even without a variable library; every variable is then reported missing against a null
    // view.
    CheckLibraryVariables();
    if (TXJInputFile* rates = g.RatesLibrary.Get())
        if (!g.RatesView) g.RatesView.Fill(XJCreate<TXJvarFile>(rates, std::vector<std::string>{"XJ"}));
    SetLanguage(Language());
    const TXJvarFile* pv = g.ProjectView.Get();
    const std::string line = pv ? pv->GetLine("EFF_COMB") : std::string();
    // Without a project view every efficiency is -1.
    for (int i = 1; i <= 4; ++i) FAnnualEfficiency[static_cast<std::size_t>(i)] = pv ? pv->GetVarFL(line, i) : -1;
    const plat::TStringList none;
    // Empty lists reset both design-day modes before LoadVar may load custom files.
    FDesignDays->LoadCustomValues(etmHeating, none);
    FDesignDays->LoadCustomValues(etmCooling, none);
    // LoadVar runs only when FInitLoadKAL is above 0, and the calculations' settings are
    // initialised after it.
    if (FInitLoadKAL > 0) LoadVar();
    FCalculations->InitSettings();
}

// Only four sections have a view; any other section listed is checked against nullptr. Entries are
// remembered in FMissingVariables, so each missing variable is reported once per project even when
// InitVar runs again.
void TXJProject::CheckLibraryVariables()
{
    const TXJSimulationGlobals& g = SimulationGlobals();
    for (const std::string& section : LibraryVariableSections()) {
        const TXJCustomVarFile* view = section == "V.LOAD" ? g.LoadView.Get()
            : section == "V.BUILDING"                      ? g.BuildingView.Get()
            : section == "V.PROJECT"                       ? g.ProjectView.Get()
            : section == "V.PLANT"                         ? g.PlantView.Get()
                                                           : nullptr;
        for (const std::string& name : MissingLibraryVariables(section, view)) {
            const std::string entry = section + " " + name;
            if (std::find(FMissingVariables.begin(), FMissingVariables.end(), entry) != FMissingVariables.end())
                continue;
            FMissingVariables.push_back(entry);
            plat::DebugOutput("Variable absente de la bibliothèque : " + entry);
        }
    }
}

void TXJProject::LoadVar()
{
    // The shared editor reloads its configuration section first, and only when it has a
    // configuration file.
    if (SharedValueListEditor && !SharedValueListEditor->ConfigFileName().empty())
        SharedValueListEditor->LoadConfig("G.PROJECT");
    plat::TStringList lines;
    const std::string file = PathLIB() + "varPROJ.txt";
    // A varPROJ.txt in PathLIB takes precedence over the analysis library's section. With neither,
    // every value takes its default.
    if (plat::FileExists(file))
        lines.LoadFromFile(file);
    else if (SimulationGlobals().ReportAnalysisLibrary)
        lines.Assign(*SimulationGlobals().ReportAnalysisLibrary->GetStrings2("G.PROJECT"));
    LoadVar(lines);
}

void TXJProject::LoadVar(const plat::TStringList& Lines)
{
    FinfoKAL->SetProjet(Lines.Values("DESC"));
    // EnumOr sends any index outside an enumeration to its value 0.
    FBuildingVocation = EnumOr<TXJBuildingVocation>(PickListValueIndex(Lines, "VOC", 0));
    FAzimuth = FileNumber(Lines, "AZIMUTH");
    FStudyCost = FileNumber(Lines, "STUDY");
    FAllowedCosts = FileNumber(Lines, "COSTS");
    FBuildingCategory = EnumOr<TXJBuildingCategory>(IntValue(Lines, "TYPE", 0));
    FProvince = EnumOr<TXJProvinces>(PickListValueIndex(Lines, "PROVINCE", 1));
    FRegion = EnumOr<TXJRegions>(PickListValueIndex(Lines, "REGION", 1));
    FThermalZone = EnumOr<TXJNecbThermalZone>(PickListValueIndex(Lines, "ZONE", 1));
    FTypeOfRate = EnumOr<TXJRateType>(PickListValueIndex(Lines, "RATE", 1));
    FElectricUtility = EnumOr<TXJElectricUtility>(PickListValueIndex(Lines, "RESO", 1));
    SetReferenceCity(EnumOr<TXJReferenceCity>(PickListValueIndex(Lines, "CITY", 0)));
    // Only pick index 1 turns the custom weather file on; it also reaches every calculation.
    SetCustomWeatherFile(PickListValueIndex(Lines, "WCUST", 0) == 1);
    if (FCustomWeatherFile) {
        plat::TStringList dd;
        for (TXJEnergyTransfertMode mode : {etmHeating, etmCooling}) {
            // The design-day file of each mode is DD, the mode code and ".txt" in PathDATA.
            const std::string file = PathDATA() + "DD" + std::string(EnergyTransferModeCodes[mode]) + ".txt";
            if (plat::FileExists(file)) dd.LoadFromFile(file);
            FDesignDays->LoadCustomValues(mode, dd);
        }
    }
    // Energy i reads its consumption from Hi, its date count from DATEi and each date from DATEi
    // followed by k, such as DATE10 and DATE11.
    for (int i = 1; i <= 4; ++i) {
        FBillingConsumption[static_cast<std::size_t>(i)] = FileNumber(Lines, "H" + std::to_string(i));
        TXJBillingDate* dates = FBillingDates->DatesOfEnergy(static_cast<TXJEnergyType>(i));
        const int n = DateCount(Lines, "DATE" + std::to_string(i));
        for (int k = 0; k < n && dates; ++k)
            dates->AddDate(Lines.Values("DATE" + std::to_string(i) + std::to_string(k)));
    }
    FEstDemandMode = PickListValueIndex(Lines, "EDON", 0);
    FHrSimAnalysisMode = PickListValueIndex(Lines, "ASHON", 0);
    const int eras = PickListValueIndex(Lines, "ERAS", 0);
    // ERAS index 2 keeps the current FEraseFiles; 1 turns erasing on and 0 turns it off.
    if (eras != 2) FEraseFiles = eras == 1;
    // Any value other than "0", a missing key included, keeps erasing on.
    FEraseBeforeFiles = plat::Trim(Lines.Values("ERASB")) != "0";
    FEraseDataFiles = plat::Trim(Lines.Values("ERASD")) != "0";
    plat::TStringList copy;
    copy.Assign(Lines);
    // The calculations read their own keys from a copy of the same lines.
    FCalculations->LoadVar(copy);
}

// The caption numbers select texts from SimulationGlobals().ResultsCaption.
void TXJProject::ExportValues(plat::TStringList& sl) const
{
    auto cap = [](int n) { return SimulationGlobals().ResultsCaption(n); };
    sl.Add(cap(55) + "-Export\t102");
    FinfoKAL->ExportValues(sl);
    sl.Add(cap(18) + "\t" + std::string(ProjectTypeNames(TypeOf())));
    sl.Add(cap(59) + "\t" + std::string(RateTypeCodes.at(FTypeOfRate)));
    if (TypeOf() == ptExistingBuilding) {
        sl.Add(cap(40) + " [$]\t" + FormatFloatTab(2, 15, FAllowedCosts));
        sl.Add(cap(58));
        for (int i = 1; i <= 4; ++i)
            sl.Add(" " + std::string(ProjectEnergyNames(static_cast<std::size_t>(i - 1))) + " [" +
                   std::string(ProjectEnergyUnits[static_cast<std::size_t>(i - 1)]) + "]\t" +
                   FormatFloatTab(2, 15, FBillingConsumption[static_cast<std::size_t>(i)]));
    } else {
        // Six empty lines stand in for the allowed-costs line, the consumption header and the four
        // energy lines. Both project types therefore keep the same layout before the calculations'
        // part.
        for (int i = 0; i < 6; ++i) sl.Add(std::string());
    }
    sl.Add(std::string());
    FCalculations->ExportValues(sl);
}

void TXJProject::Vlist(TXJvarList& sl)
{
    TXJCustomProject::Vlist(sl);
    // Sorting is on only while the project's own entries are added; the owned parts append theirs
    // unsorted afterwards.
    sl.SetGoSort(true);
    for (int i = 1; i <= 4; ++i) {
        const std::string name = std::string(ProjectEnergyNames(static_cast<std::size_t>(i - 1)));
        sl.addFmt("AnnualEfficiency - " + name, FAnnualEfficiency[static_cast<std::size_t>(i)], 4, 15);
        sl.addFmt("BillingKwhConsumption - " + name, GetBillingKwhConsumption(i), 4, 15);
        sl.addFmt("BillingEnergyConsumption - " + name, FBillingConsumption[static_cast<std::size_t>(i)], 4, 15);
    }
    for (TXJCalculationType t : plat::EnumValues<TXJCalculationType>()) {
        sl.addFmt("PathCAL[" + std::string(EngineTags[t]) + "]", FPathCAL[t]);
        sl.addFmt("PathRES[" + std::string(EngineTags[t]) + "]", FPathRES[t]);
    }
    sl.addFmt("PathEXE", PathEXE());
    sl.addFmt("PathDATA", PathDATA());
    sl.addFmt("TagR", GetTagR());
    sl.addFmt("RegionName", GetRegionName());
    sl.addFmt("BuildingCategory", static_cast<int>(FBuildingCategory));
    sl.addFmt("StudyCost", FStudyCost, 4, 15);
    sl.addFmt("AllowedCosts", FAllowedCosts, 4, 15);
    sl.addFmt("UseEquivalentRatio", FUseEquivalentRatio, "", "");
    sl.addFmt("EstDemandMode", static_cast<int>(FEstDemandMode));
    sl.addFmt("HrSimAnalysisMode", static_cast<int>(FHrSimAnalysisMode));
    sl.addFmt("EraseFiles", FEraseFiles, "", "");
    sl.addFmt("BuildingVocation", std::string(BuildingVocationNames(FBuildingVocation)));
    sl.addFmt("ReferenceCity", std::string(ReferenceCityNames.at(FReferenceCity)));
    sl.addFmt("Region", std::string(RegionCodes.at(FRegion)));
    sl.addFmt("ThermalZoneName", GetThermalZoneName());
    sl.addFmt("Province", std::string(ProvinceNames(FProvince)));
    sl.addFmt("BuildingArea", FBuildingArea, 4, 15);
    sl.addFmt("Azimuth", GetAzimuth(), 4, 15);
    sl.addFmt("TypeOfRate", std::string(RateTypeCodes.at(FTypeOfRate)));
    sl.addFmt("ElectricUtility", static_cast<int>(FElectricUtility));
    sl.addFmt("IsValid", FIsValid, "", "");
    sl.addFmt("IsValidated", FIsValidated, "", "");
    sl.addFmt("InputFileMode", static_cast<int>(FInputFileMode));
    sl.addFmt("NoSimulation", FNosimulation, "", "");
    sl.SetGoSort(false);
    FinfoKAL->Vlist(sl);
    FBillingDates->Vlist(sl);
    FDesignDays->Vlist(sl);
    FCalculations->Vlist(sl);
}

// ---- Run

void TXJProject::Execute()
{
    // Billing dates and run periods are set up before any cleanup or run.
    LoadBillingDatesFile();
    FCalculations->InitRunPeriods();
    // Design days come from the library only for a normal project; an input-file project uses its
    // file.
    if (FInputFileMode == 0) FDesignDays->LoadValues();
    if (FEraseBeforeFiles) CleanUpFiles();
    if (FInputFileMode > 0) {
        // In input-file mode, a missing calculation, rule or building ends the run after cleanup,
        // without error.
        if (!FCalculation || !FRule || !FBuilding) return;
        FCalculation->BeginCalc();
        FRule->CopyWeatherFile();
        // The input file is written after the weather file is copied and before the building runs.
        WriteInputFile();
        FBuilding->RunCalculation(1);
        FBuilding->ExecuteSimulation();
        FBuilding->ExecuteInfo();
        FCalculation->EndCalc();
        FBuilding->Load();
    } else if (GetIsValid()) {
        FCalculations->Execute();
    }
}

void TXJProject::WriteInputFile()
{
    // The input is built before the shared template library is saved under the building's file
    // name plus the calculation's input extension. Without that library or a building, the built
    // input is not saved.
    if (!FCalculation) return;
    FCalculation->BuildInput();
    TXJInputFile* input = SimulationGlobals().TemplateLibrary.Get();
    if (!input || !FBuilding) return;
    input->SetFileName(FBuilding->FileName() + FCalculation->InputFileExt());
    input->save();
}

// Each tab-separated line of fbd.txt holds an energy letter, year, month and day. A line is
// skipped when it has fewer than four fields, an unknown letter, a non-integer field or an
// impossible date. UpdatePeriod runs even when the file is absent.
void TXJProject::LoadBillingDatesFile()
{
    const std::string file = PathDATA() + "fbd.txt";
    if (plat::FileExists(file)) {
        plat::TStringList lines;
        lines.LoadFromFile(file);
        for (int i = 0; i < lines.Count(); ++i) {
            const std::vector<std::string> f = plat::SplitText(lines.Get(i), "\t");
            if (f.size() < 4) continue;
            // Only the first letter of the first field counts, case aside, so "gaz" matches "G".
            const std::string code = plat::UpperCase(plat::LeftStr(plat::Trim(f[0]), 1));
            const int e = IndexOfText(std::span<const std::string_view>(BillingEnergyCodes), code, -1);
            int y = 0, m = 0, d = 0;
            if (e < 0 || !plat::TryStrToInt(plat::Trim(f[1]), y) || !plat::TryStrToInt(plat::Trim(f[2]), m) ||
                !plat::TryStrToInt(plat::Trim(f[3]), d))
                continue;
            double date = 0;
            if (!plat::TryEncodeDate(y, m, d, date)) continue;
            if (TXJBillingDate* dates = FBillingDates->DatesOfEnergy(static_cast<TXJEnergyType>(e + 1)))
                dates->AddDate(date);
        }
    }
    FBillingDates->UpdatePeriod();
}

void TXJProject::LoadRunSwitches(const std::string& Prefix)
{
    // Each switch is a marker file whose name is Prefix plus a word.
    auto has = [&](const char* word) { return plat::FileExists(Prefix + word); };
    // Both modes reset to 2 on every call unless a marker sets them.
    FEstDemandMode = 2;
    FHrSimAnalysisMode = 2;
    // When both markers of a pair exist, the "1" or "GOSIM" side is not preferred throughout: the
    // first test in each chain wins.
    if (has("ERAS1"))
        FEraseFiles = true;
    else if (has("ERAS0"))
        FEraseFiles = false;
    if (has("SIMFIC1"))
        FHrSimAnalysisMode = 1;
    else if (has("SIMFIC0"))
        FHrSimAnalysisMode = 0;
    if (has("ESTDEM1"))
        FEstDemandMode = 1;
    else if (has("ESTDEM0"))
        FEstDemandMode = 0;
    // This marker can only turn erasing before a run off; nothing here turns it back on.
    if (has("ERASB0")) FEraseBeforeFiles = false;
    if (has("NOSIM"))
        FNosimulation = true;
    else if (has("GOSIM"))
        FNosimulation = false;
}

void TXJProject::CleanUpFiles()
{
    // A temporary project with every default calculation and rule clears the run files under this
    // PathDATA, so files of engines this project lacks are cleared too.
    auto temp = XJCreate<TXJProject>(TypeOf(), DefaultCalcTypes(), DefaultRuleTypes());
    temp->SetPathDATA(PathDATA());
    temp->Calculations().ClearRunFiles();
    SimulationGlobals().CurrentProjectType = TypeOf();
}

void TXJProject::Load()
{
    // Loads every building of every rule of every calculation in turn.
    for (int c = 0; c < FCalculations->Count(); ++c) {
        TXJRules& rules = FCalculations->GetCalculation(c)->Rules();
        for (int r = 0; r < rules.Count(); ++r) {
            TXJBuildings& buildings = rules.Items(r)->Buildings();
            for (int b = 0; b < buildings.Count(); ++b) buildings.Items(b)->Load();
        }
    }
}

void TXJProject::Load(const std::string& cPath)
{
    SetPathDATA(cPath);
    Load();
}

void TXJProject::SaveInfo(plat::TStringList& sl) const
{
    FinfoKAL->SaveInfo(sl);
    // The keys written here are the ones LoadInfo reads back with UserNumber and IntValue.
    sl.Add("BV=" + std::to_string(static_cast<int>(FBuildingVocation)));
    sl.Add("BC=" + std::to_string(static_cast<int>(FBuildingCategory)));
    sl.Add("EU=" + std::to_string(static_cast<int>(FElectricUtility)));
    sl.Add("TR=" + std::to_string(static_cast<int>(FTypeOfRate)));
    sl.Add("AC=" + plat::FloatToStr(FAllowedCosts, UserFormatSettings));
    sl.Add("SC=" + plat::FloatToStr(FStudyCost, UserFormatSettings));
    for (int i = 1; i <= 4; ++i) {
        const std::string n = std::to_string(i);
        sl.Add("H" + n + "=" + plat::FloatToStr(FBillingConsumption[static_cast<std::size_t>(i)], UserFormatSettings));
        const TXJBillingDate* dates = FBillingDates->DatesOfEnergy(static_cast<TXJEnergyType>(i));
        const int count = dates ? dates->NbDates() : 0;
        sl.Add("DATE" + n + "=" + std::to_string(count));
        for (int k = 0; k < count; ++k) sl.Add("DATE" + n + std::to_string(k) + "=" + dates->DateString(k));
    }
}

void TXJProject::SaveCosts(plat::TStringList& sl) const
{
    // Only the two cost values and the manual measures are written.
    SetListValue(sl, "AC", plat::FloatToStr(FAllowedCosts, UserFormatSettings));
    SetListValue(sl, "SC", plat::FloatToStr(FStudyCost, UserFormatSettings));
    FinfoKAL->SaveManualMeasures(sl);
}

void TXJProject::LoadInfo(const plat::TStringList& sl)
{
    FinfoKAL->LoadInfo(sl);
    // Missing or out-of-range values fall back to these defaults: vocation 2, category 1, utility
    // 1, rate 1.
    FBuildingVocation = EnumOr<TXJBuildingVocation>(IntValue(sl, "BV", 2));
    FBuildingCategory = EnumOr<TXJBuildingCategory>(IntValue(sl, "BC", 1));
    FElectricUtility = EnumOr<TXJElectricUtility>(IntValue(sl, "EU", 1));
    FTypeOfRate = EnumOr<TXJRateType>(IntValue(sl, "TR", 1));
    FStudyCost = UserNumber(sl, "SC");
    FAllowedCosts = UserNumber(sl, "AC");
    for (int i = 1; i <= 4; ++i)
        FBillingConsumption[static_cast<std::size_t>(i)] = UserNumber(sl, "H" + std::to_string(i));
    // Electricity dates are cleared in both layouts; other energies are cleared only in the
    // per-energy layout.
    if (TXJBillingDate* e = FBillingDates->DatesOfEnergy(etElectricity)) e->ClearDates();
    // A plain DATE count of 1 or more marks a single date list that belongs to electricity.
    // Otherwise each energy reads its DATEi list as LoadVar does.
    if (IntValue(sl, "DATE", 0) < 1) {
        for (int i = 1; i <= 4; ++i) {
            TXJBillingDate* dates = FBillingDates->DatesOfEnergy(static_cast<TXJEnergyType>(i));
            if (!dates) continue;
            dates->ClearDates();
            const int n = DateCount(sl, "DATE" + std::to_string(i));
            for (int k = 0; k < n; ++k) dates->AddDate(sl.Values("DATE" + std::to_string(i) + std::to_string(k)));
        }
    } else if (TXJBillingDate* dates = FBillingDates->DatesOfEnergy(etElectricity)) {
        const int n = DateCount(sl, "DATE");
        for (int k = 0; k < n; ++k) dates->AddDate(sl.Values("DATE" + std::to_string(k)));
    }
    FBillingDates->UpdatePeriod();
}

// ---- Default values

TXJRegions TXJProject::GetOstralRegion(TXJReferenceCity ReferenceCity)
{
    return ReferenceCityRegions.at(ReferenceCity);
}

TXJNecbThermalZone TXJProject::GetOstralThermalZone(TXJReferenceCity ReferenceCity)
{
    return ReferenceCityZones.at(ReferenceCity);
}

double TXJProject::GetStaticPressure(TXJHvacSystemType TypeOfSys, TXJHvacSystemType TypeOfSubSys, bool Indirect) const
{
    // For sys0 the column is the subsystem value minus 4, never below 0, so 6 gives 2 and 3 gives
    // 0. Other systems use column 2 when indirect and 0 otherwise.
    const int idex = TypeOfSys == sys0 ? std::max(0, static_cast<int>(TypeOfSubSys) - 4) : (Indirect ? 2 : 0);
    return GetStaticPressure(TypeOfSys, idex);
}

double TXJProject::GetStaticPressure(TXJHvacSystemType TypeOfSys, int idex) const
{
    return VarF(SystemView(TypeOfSys), "PRES_STAT_ALI", idex);
}

double TXJProject::GetReturnStaticPressure(TXJHvacSystemType TypeOfSys, TXJHvacSystemType TypeOfSubSys,
                                           bool Indirect) const
{
    const int idex = TypeOfSys == sys0 ? std::max(0, static_cast<int>(TypeOfSubSys) - 4) : (Indirect ? 2 : 0);
    return GetReturnStaticPressure(TypeOfSys, idex);
}

double TXJProject::GetReturnStaticPressure(TXJHvacSystemType TypeOfSys, int idex) const
{
    return VarF(SystemView(TypeOfSys), "RET_PRES_STAT", idex);
}

double TXJProject::GetMotorEfficiency() const { return GetMotorEfficiency(TypeOf()); }

double TXJProject::GetMotorEfficiency(TXJProjectType TypeOfProject) const
{
    return VarF(SimulationGlobals().BuildingView.Get(), "EFF_MOT", 0, TypeOfProject);
}

bool TXJProject::GetMustHave100pcEfficiency(TXJRuleType TypeOfRule, TXJElectricUtility Utility,
                                            TXJHeatingSource TypeOfFuel) const
{
    // Electricity always requires it, Dov rules never do, and otherwise the utility's column of
    // EU_<fuel code> must equal 1. Without a project view VarI gives -1, hence false.
    if (TypeOfFuel == hsElectricity) return true;
    if (TypeOfRule == rtDov || TypeOfRule == rtDovAS || TypeOfRule == rtDovCL) return false;
    return VarI(SimulationGlobals().ProjectView.Get(), "EU_" + std::string(HeatingSourceCodes.at(TypeOfFuel)),
                Utility) == 1;
}

bool TXJProject::GetMustHave100pcEfficiency(TXJElectricUtility /*Utility*/, TXJHeatingSource TypeOfFuel) const
{
    // The Utility argument is not used; the project's FElectricUtility and the current rule type
    // from SimulationGlobals decide.
    return GetMustHave100pcEfficiency(SimulationGlobals().CurrentRuleType, FElectricUtility, TypeOfFuel);
}

bool TXJProject::GetMustHave100pcEfficiency(TXJHeatingSource TypeOfFuel) const
{
    return GetMustHave100pcEfficiency(FElectricUtility, TypeOfFuel);
}

bool TXJProject::GetUtilityWithMazout() const { return GetUtilityWithMazout(FElectricUtility); }

bool TXJProject::GetUtilityWithMazout(TXJElectricUtility Utility) const
{
    // Without a project view VarI gives -1, so the answer is false.
    return VarI(SimulationGlobals().ProjectView.Get(), "EU_MAZO", Utility) == 0;
}

TXJMnecbHeatingSource TXJProject::GetMainSource(TXJCustomBuildingSpace* BuildingSpace) const
{
    // A missing space, building or rule, or a std::exception from the rule, gives chsOther.
    try {
        TXJCustomBuilding* b = BuildingSpace ? BuildingSpace->Building() : nullptr;
        TXJCustomRule* r = b ? b->Rule() : nullptr;
        if (!r) return chsOther;
        return r->GetMainSourceRules(BuildingSpace);
    } catch (const std::exception&) {
        return chsOther;
    }
}

TXJMnecbHeatingSource TXJProject::GetMainSource(TXJCustomBuilding* Building, const std::string& XMLID) const
{
    if (!Building) return chsOther;
    return GetMainSource(Building->BuildingSpaces().ItemByXMLID(XMLID));
}

double TXJProject::GetRoofIsolation(TXJProvinces Province, TXJRegions Region, int TypeOf,
                                    TXJMnecbHeatingSource MainSource) const
{
    try {
        const double v = VarF(SimulationGlobals().CodeView.Get(),
                              BuildRegionTag(Province, Region) + "ROF" + std::to_string(TypeOf), MainSource);
        // A positive library value v becomes 5.678263341113064 / v, so v = 20 gives about 0.284.
        // Zero, negative values and -1 pass through as read.
        return v > 0 ? UFactorConversion / v : v;
    } catch (const std::exception&) {
        return -1;
    }
}

double TXJProject::GetRoofIsolation(int TypeOf, TXJMnecbHeatingSource MainSource) const
{
    return GetRoofIsolation(FProvince, FRegion, TypeOf, MainSource);
}

double TXJProject::GetWallIsolation(TXJProvinces Province, TXJRegions Region, TXJMnecbHeatingSource MainSource) const
{
    try {
        const double v =
            VarF(SimulationGlobals().CodeView.Get(), BuildRegionTag(Province, Region) + "EWALL", MainSource);
        // The same conversion as for roofs: for example, v = 10 gives about 0.568.
        return v > 0 ? UFactorConversion / v : v;
    } catch (const std::exception&) {
        return -1;
    }
}

double TXJProject::GetWallIsolation(TXJMnecbHeatingSource MainSource) const
{
    return GetWallIsolation(FProvince, FRegion, MainSource);
}

double TXJProject::GetWaterloopTemperature(TXJWaterLoopType wlt, TXJEnergyTransfertMode etm) const
{
    return VarF(SimulationGlobals().PlantAssignmentView.Get(), std::string(WaterLoopTypeShortCodes.at(wlt)) + "_T_ALIM",
                etm);
}

double TXJProject::GetChillerEfficiency(TXJProjectType TypeOfProject, TXJCoolingSystemCompressorType Compressor,
                                        TXJCoolingSystemCondensationType /*Condensation*/) const
{
    try {
        // The Condensation argument is not used; the row comes from the compressor and project
        // type.
        return VarF(SimulationGlobals().PlantView.Get(), "CHILLER_EIR", Compressor, TypeOfProject, rtNaru);
    } catch (const std::exception&) {
        return -1;
    }
}

double TXJProject::GetChillerEfficiency(TXJCoolingSystemCompressorType Compressor,
                                        TXJCoolingSystemCondensationType Condensation) const
{
    return GetChillerEfficiency(TypeOf(), Compressor, Condensation);
}

double TXJProject::GetHeatingSystemEfficiency(TXJProjectType TypeOfProject, TXJHeatingSource Source) const
{
    try {
        return VarF(SimulationGlobals().BuildingView.Get(), "EFF_HEIR", Source, TypeOfProject, rtNaru);
    } catch (const std::exception&) {
        return -1;
    }
}

double TXJProject::GetHeatingSystemEfficiency(TXJHeatingSource Source) const
{
    return GetHeatingSystemEfficiency(TypeOf(), Source);
}

double TXJProject::GetDefaultHeatingSystemEfficiency(TXJProjectType TypeOfProject, TXJHeatingSource Source) const
{
    try {
        return VarF(SimulationGlobals().BuildingView.Get(), "EFF_DEFO", Source, TypeOfProject, rtNaru);
    } catch (const std::exception&) {
        return -1;
    }
}

double TXJProject::GetDefaultHeatingSystemEfficiency(TXJHeatingSource Source) const
{
    return GetDefaultHeatingSystemEfficiency(TypeOf(), Source);
}

double TXJProject::GetCoolingSystemEfficiency(TXJProjectType TypeOfProject, int TypeOfC) const
{
    try {
        return VarF(SystemView(sysNil), "RF_EIR", TypeOfC, TypeOfProject, rtNaru);
    } catch (const std::exception&) {
        return -1;
    }
}

double TXJProject::GetCoolingSystemEfficiency(int TypeOfC) const
{
    return GetCoolingSystemEfficiency(TypeOf(), TypeOfC);
}

double TXJProject::GetHeatPumpHeatingEfficiency(TXJProjectType TypeOfProject, bool Geothermal) const
{
    try {
        return VarF(SystemView(sys3), "CH_EIR", Geothermal ? 1 : 0, TypeOfProject, rtNaru);
    } catch (const std::exception&) {
        return -1;
    }
}

double TXJProject::GetHeatPumpCoolingEfficiency(TXJProjectType TypeOfProject, bool Geothermal) const
{
    try {
        return VarF(SystemView(sys3), "RF_EIR", Geothermal ? 1 : 0, TypeOfProject, rtNaru);
    } catch (const std::exception&) {
        return -1;
    }
}

double TXJProject::GetGeothermicHeatPumpEfficiency(TXJProjectType TypeOfProject) const
{
    try {
        return VarF(SimulationGlobals().PlantView.Get(), "BOILER_HP_HIR", 0, TypeOfProject, rtNaru);
    } catch (const std::exception&) {
        return -1;
    }
}

double TXJProject::GetGeothermicHeatPumpEfficiency() const { return GetGeothermicHeatPumpEfficiency(TypeOf()); }

double TXJProject::GetGlassConductance(int indexGlass, int TypeOfFrame) const
{
    const double v = VarF(SimulationGlobals().LoadView.Get(), "GLA_COND" + std::to_string(TypeOfFrame), indexGlass);
    // Divides by the factor, so 5.678263341113064 gives 1; zero stays zero.
    return v != 0 ? v / UFactorConversion : 0;
}

double TXJProject::GetGlassCars(int indexGlass, int TypeOfFrame) const
{
    return VarF(SimulationGlobals().LoadView.Get(), "GLA_CARS" + std::to_string(TypeOfFrame), indexGlass);
}

double TXJProject::GetRecoverySystemEfficiency(TXJHvacRecoveryType TypeOf) const
{
    return VarF(SystemView(sysNil), "RECUP_EFF", TypeOf);
}

double TXJProject::GetRefrigerationRecoverySystemEfficiency(TXJTemperatureLevelType TypeOf) const
{
    return VarF(SystemView(sysNil), "EFF_REFR", TypeOf);
}

double TXJProject::GetExitSignsPower(TXJExitSignsType TypeOf) const
{
    return VarF(SimulationGlobals().BuildingView.Get(), "EXIT_EC", TypeOf);
}

double TXJProject::GetOutsideSurfaceThermTransFactor(TXJEnveloppeSurfaceType SurfaceType, int IsolationType) const
{
    return VarF(SimulationGlobals().LoadView.Get(), std::string(SurfaceTypeCodes.at(SurfaceType)) + "_TF",
                IsolationType);
}

double TXJProject::GetDisplayCabinetConstant(int TypeOfCabinet, int TypeOfConstant) const
{
    return VarF(SimulationGlobals().BuildingView.Get(), "REFR" + std::to_string(TypeOfConstant), TypeOfCabinet);
}

double TXJProject::GetColdRoomConstant(int TypeOfLevel, int TypeOfConstant) const
{
    return VarF(SimulationGlobals().BuildingView.Get(), "COLD" + std::to_string(TypeOfConstant), TypeOfLevel);
}

double TXJProject::GetFuelEquivalentRatio(TXJEnergyType EnergyID)
{
    // Energies outside electricity to fuel oil give 0.
    if (EnergyID < etElectricity || EnergyID > etMazoutOil) return 0;
    return EnergyUnitToKWh(EnergyID);
}

// An old equipment that removed the whole load leaves nothing to scale from: the value stays as it is.
double TXJProject::GetComputedRangeHoodFlow(double Flow, TXJRangeHoodType OldType, TXJRangeHoodType NewType) const
{
    const TXJvarFile* v = SimulationGlobals().LoadView.Get();
    const double rOld = VarF(v, "EXHAUST_REP", OldType);
    const double rNew = VarF(v, "EXHAUST_REP", NewType);
    // Scales by what each equipment leaves in place. With an old share of 0.5, a new share of 0.8
    // and a flow of 100, the result is 0.2 × 100 / 0.5 = 40.
    if (1 - rOld == 0) return Flow;
    return (1 - rNew) * Flow / (1 - rOld);
}

double TXJProject::GetComputedExteriorLightingPower(double Power, double ReplacementPourcentage,
                                                    TXJExteriorLightingType OldType,
                                                    TXJExteriorLightingType NewType) const
{
    // Same type leaves the power as is; the library column is OldType × NewType.
    if (OldType == NewType) return Power;
    const double v = VarF(SimulationGlobals().BuildingView.Get(), "EXT_LIGHT", OldType * NewType);
    const double a = 1 - v * ReplacementPourcentage / 100;
    // With a value of 0.5 and 40 % replaced, a = 0.8. Moving to a lower type gives Power / 0.8 and
    // to a higher type Power × 0.8; a = 0 keeps Power.
    if (OldType > NewType) return a == 0 ? Power : Power / a;
    return Power * a;
}

double TXJProject::GetComputedLightingDensity(double Density, double /*Repartition*/,
                                              TXJInteriorLightingRegulationType RegulationType,
                                              double PctControled) const
{
    const double v = VarF(SimulationGlobals().LoadView.Get(), "LIGHT_REG", RegulationType);
    // With a value of 0.3 and 50 % controlled, the density becomes 0.85 times the input. The
    // Repartition argument is not used.
    return (1 - v * PctControled / 100) * Density;
}

double TXJProject::GetComputedElectricalCookingPower(double Power, double PlatesRepartition, double RangesRepartition,
                                                     bool OldInductionPlate, bool OldConvectionRange,
                                                     bool NewInductionPlate, bool NewConvectionRange) const
{
    const TXJvarFile* v = SimulationGlobals().LoadView.Get();
    const std::string line = v ? v->GetLine("SR_REP") : std::string();
    // Field 0 is the plates' factor and field 1 the ranges' factor; without a view both are -1.
    const double f0 = v ? v->GetVarFL(line, 0) : -1;
    const double f1 = v ? v->GetVarFL(line, 1) : -1;
    const double a = f0 * PlatesRepartition / 100;
    const double b = f1 * RangesRepartition / 100;
    const double oldTerm = 1 - ((OldInductionPlate ? a : 0) + (OldConvectionRange ? b : 0));
    const double newTerm = 1 - ((NewInductionPlate ? a : 0) + (NewConvectionRange ? b : 0));
    // With factor 0.2 and plates at 50 %, a = 0.1. An old induction plate with no new one gives
    // Power × 1 / 0.9; an old term of 0 leaves Power unchanged.
    if (oldTerm == 0) return Power;
    return newTerm * Power / oldTerm;
}

// The lighting record keeps four entries for the type share and the reduction; the project's lighting uses
// the first of each.
void TXJProject::GetLightingFinalRepartition(TXJInteriorLighting& Repartition) const
{
    // The six ordered pairs of the four lighting types, in the order of fields 2 to 7 of each
    // library line.
    static constexpr int pairs[6][2] = {{0, 1}, {0, 2}, {0, 3}, {1, 2}, {1, 3}, {2, 3}};
    const TXJvarFile* v = SimulationGlobals().LoadView.Get();
    for (std::size_t k = 0; k < Repartition.size(); ++k) {
        rInteriorLighting& r = Repartition[k];
        // Entry k reads its own line LIGHT_REP followed by k.
        const std::string line = v ? v->GetLine("LIGHT_REP" + std::to_string(k)) : std::string();
        auto field = [&](int i) { return v ? v->GetVarFL(line, i) : -1.0; };
        const double a = field(0);
        const double b = field(1);
        r.FinalRepartition = r.InitialRepartition;
        for (int p = 0; p < 6; ++p) {
            const auto j = static_cast<std::size_t>(pairs[p][0]);
            const auto m = static_cast<std::size_t>(pairs[p][1]);
            const double c = field(2 + p);
            // Remplacement1[j][m] is the percentage of type j replaced by type m, and field c is
            // the share lost in the move. With InitialRepartition[0] = 60 and Remplacement1[0][1]
            // = 50, d = 30: type 0 drops by 30 and type 1 gains 30 × (1 − c).
            const double d = r.Remplacement1[j][m] * r.InitialRepartition[j] / 100;
            r.FinalRepartition[j] -= d;
            r.FinalRepartition[m] += d * (1 - c);
        }
        double ratio = 0;
        // Each type's share is weighted by its ballast and second-replacement reductions, using
        // library fields 1 and 0.
        for (std::size_t n = 0; n < 4; ++n)
            ratio += (1 - r.BallastRemplacement[n] / 100 * b) * (r.FinalRepartition[n] / 100) *
                (1 - r.Remplacement2[n] / 100 * a);
        r.ReductionRatio[0] = ratio;
        double sum = 0;
        for (double x : r.FinalRepartition) sum += x;
        // The shares are scaled back to a total of 100, so 30 and 40 become about 42.86 and 57.14;
        // all zeros stay zeros.
        for (double& x : r.FinalRepartition) x = sum == 0 ? 0 : x / sum * 100;
    }
}

void TXJProject::ResetRemplacement(TXJInteriorLighting& Repartition, bool ResetRepartition)
{
    for (rInteriorLighting& r : Repartition) {
        // With ResetRepartition every share and ratio ends at 0. Without it the entry returns to
        // 100 % of the first type with a ratio of 1.
        if (ResetRepartition) {
            r.TypeRepartition[0] = 0;
            r.ReductionRatio[0] = 0;
        }
        r.InitialRepartition = {};
        r.FinalRepartition = {};
        r.Remplacement2 = {};
        r.BallastRemplacement = {};
        for (auto& row : r.Remplacement1) row = {};
        if (!ResetRepartition) {
            r.InitialRepartition[0] = 100;
            r.ReductionRatio[0] = 1;
        }
    }
}

double TXJProject::GetNaruFinancialAid(TXJProjectType TypeOfProject, const std::string& KALVersion,
                                       double ElectricalSavings, double MazoutSavings, double TotalKwhSavings,
                                       double ReferenceConsumption, double AllowedCosts, TXJElectricUtility /*Utility*/,
                                       int BuildingCategory, double& FinancialAidSavings,
                                       double& FinancialAidCosts) const
{
    // Both outputs are zeroed first, so every early return leaves them at 0.
    FinancialAidSavings = 0;
    FinancialAidCosts = 0;
    // A reference consumption that is not positive, NaN included, gives no aid.
    if (!(ReferenceConsumption > 0)) return 0;
    const TXJvarFile* v = SimulationGlobals().ProjectView.Get();
    if (!v) return 0;
    const std::string p = "NARU_";
    const int ver = FindVersionIndexByKalVersion(plat::StrToFloatDef(plat::Trim(KALVersion), 0, FileFormatSettings));
    const int autonomous = v->GetVarI(p + "AUTE", FElectricUtility);
    // Fuel-oil savings count only when the utility's AUTE flag is 1, and never beyond the total
    // kWh savings.
    const double s = std::min(TotalKwhSavings, ElectricalSavings + (autonomous == 1 ? MazoutSavings : 0));
    if (s < v->GetVarF(p + "MIN", ver)) return 0;
    const std::string t = plat::Trim(v->GetVarS(p + "BATV", ver));
    const std::string lv = plat::Trim(v->GetVarS(p + "BAN" + t, BuildingCategory));
    // The aid line's number is the category's BAT value plus the utility's AUTO value.
    const int aidNo = v->GetVarI(p + "BAT" + t, BuildingCategory) + v->GetVarI(p + "AUTO", FElectricUtility);
    const int P = std::max(0, v->GetVarI(p + "PRO", ver));
    const int N = std::max(0, v->GetVarI(p + "NBL", ver));
    const double MAX = v->GetVarF(p + "MAX", ver);
    const int rv = v->GetVarI(p + "RATV", ver);
    const double F = v->GetVarF(p + "RAT" + std::to_string(rv), BuildingCategory);
    // Index 0 of each level array is read but never used; the passes run j from 1 to N.
    std::vector<double> AID(static_cast<std::size_t>(N) + 1), LEV(static_cast<std::size_t>(N) + 1);
    const std::string aidLine = v->GetLine(p + "AID" + std::to_string(aidNo));
    const std::string levLine = v->GetLine(p + "NIV" + lv);
    for (int j = 0; j <= N; ++j) {
        AID[static_cast<std::size_t>(j)] = v->GetVarFL(aidLine, j);
        LEV[static_cast<std::size_t>(j)] = v->GetVarFL(levLine, j, TypeOfProject);
    }
    // Worked case: with a reference of 100000, savings of 30000, one level at 10 % paying 0.05, a
    // maximum of 1000 and P = 2, r starts at 0.3. Each pass takes L = min(10000, 1000 / 0.05) =
    // 10000 and pays 500, and r drops to 0.2 after the first pass. The total comes to 1000, capped
    // at P × MAX = 2000.
    double r = s / ReferenceConsumption;
    double total = 0;
    for (int i = 1; i <= P; ++i) {
        double aid = 0, K = 0;
        for (int j = 1; j <= N; ++j) {
            const double a = AID[static_cast<std::size_t>(j)];
            // A level with a rate of 0 adds nothing and is skipped, which also keeps the division
            // below clear of zero.
            if (a == 0) continue;
            // A level fills up to its share of the reference minus what lower levels already took,
            // and no further than what would bring this pass's aid to MAX.
            const double L = std::min(std::min(LEV[static_cast<std::size_t>(j)] / 100, r) * ReferenceConsumption - K,
                                      (MAX - aid) / a);
            aid += L * a;
            K += L;
        }
        total += aid;
        // The next pass starts from the savings ratio left after this pass's counted kWh.
        r = (ReferenceConsumption * r - K) / ReferenceConsumption;
    }
    FinancialAidSavings = std::min(total, P * MAX);
    if (TypeOfProject == ptExistingBuilding) {
        // For existing buildings the aid is further limited by the allowed costs times the
        // category's rate F.
        FinancialAidCosts = std::min(P * MAX, AllowedCosts * F);
        return std::min(FinancialAidCosts, FinancialAidSavings);
    }
    return FinancialAidSavings;
}

// ---- Links

namespace {

// Removes const so the building setters below can be called through a rule pointer.
TXJCustomRule* RuleOf(const TXJCustomRule* r) { return const_cast<TXJCustomRule*>(r); }

}   // namespace

// Each callback tests its object for null. A null object yields a neutral answer — 0, an empty
// string, false, nullptr or an undefined value — or, for cooking power, the power passed in.
void RegisterProjectLinks()
{
    TXJModelLinks& m = ModelLinks();
    m.BuildingDefaultStaticPressure = [](const TXJCustomBuilding* b, TXJHvacSystemType t, int i, bool ret) {
        const TXJProject* p = b ? b->Project() : nullptr;
        // The ret flag picks the return-air pressure; otherwise the supply pressure.
        return !p ? 0.0 : ret ? p->GetReturnStaticPressure(t, i) : p->GetStaticPressure(t, i);
    };
    m.BuildingDefaultMotorEfficiency = [](const TXJCustomBuilding* b) {
        return b && b->Project() ? b->Project()->GetMotorEfficiency() : 0.0;
    };
    m.ProjectReferenceCity = [](const TXJProject* p) { return p ? p->ReferenceCity() : rcUndefined; };
    m.ProjectRunPeriodYear = [](const TXJProject* p) {
        return p && p->Calculation() ? p->Calculation()->RunPeriodYear(0) : 0;
    };
    m.CalculationType = [](const TXJCustomCalculation* c) { return c ? c->TypeOf() : ctUndefined; };
    m.CalculationInputFileName = [](const TXJCustomCalculation* c) {
        return c && c->Building() ? c->Building()->FileName() + c->InputFileExt() : std::string();
    };
    m.TransformSchedule = [](TXJCustomCalculation* c, const std::string& Field, const std::string& SchName,
                             const std::string& Section, const std::string& Title) {
        if (c) c->TransformSchedule(Field, SchName, Section, Title);
    };
    m.TransformCurve = [](TXJCustomCalculation* c, const std::string& Name) {
        if (c) c->TransformCurve(Name);
    };

    TXJBuildingLinks& b = BuildingLinks();
    b.ProjectBuildingErrorHandler = [](const TXJProject* p) -> const TXJBuildingErrorEvent* {
        // A pointer to the handler is returned only when one is set.
        return p && p->OnBuildingError ? &p->OnBuildingError : nullptr;
    };
    b.ProjectBase = [](TXJProject* p) -> TXJCustomProject* { return p; };
    b.ProjectInitLoadKAL = [](const TXJProject* p) { return p ? static_cast<int>(p->InitLoadKAL()) : 0; };
    b.ProjectInputFileMode = [](const TXJProject* p) { return p ? static_cast<int>(p->InputFileMode()) : 0; };
    b.ProjectUseEquivalentRatio = [](const TXJProject* p) { return p && p->UseEquivalentRatio(); };
    b.ProjectAnnualEfficiency = [](const TXJProject* p, TXJEnergyType e) { return p ? p->GetAnnualEfficiency(e) : 0; };
    b.ProjectBillingKwhConsumption = [](const TXJProject* p, TXJEnergyType e) {
        return p ? p->GetBillingKwhConsumption(e) : 0;
    };
    b.ProjectSetBuildingArea = [](TXJProject* p, double a) {
        if (p) p->SetBuildingArea(a);
    };
    b.ProjectDesignDays = [](TXJProject* p) { return p ? &p->DesignDays() : nullptr; };
    b.ProjectBillingDates = [](TXJProject* p) { return p ? &p->BillingDates() : nullptr; };
    b.ProjectInfo = [](TXJProject* p) { return p ? &p->InfoKAL() : nullptr; };
    b.ProjectAzimuth = [](const TXJProject* p) { return p ? p->GetAzimuth() : 0; };
    b.ProjectEraseFiles = [](const TXJProject* p) { return p && p->EraseFiles(); };
    b.ProjectSetPathRES = [](TXJProject* p, TXJCalculationType t, const std::string& f) {
        if (p) p->SetPathRES(t, f);
    };
    b.ProjectSetCurrentBuilding = [](TXJProject* p, TXJCustomBuilding* bu) {
        if (p) p->SetBuilding(bu);
    };
    b.ProjectBuildingVocation = [](const TXJProject* p) { return p ? p->BuildingVocation() : bvUndefined; };
    b.ProjectExitSignsPower = [](const TXJProject* p, TXJExitSignsType t) { return p ? p->GetExitSignsPower(t) : 0.0; };
    b.ProjectComputedElectricalCookingPower = [](const TXJProject* p, double Power, double Plates, double Ranges,
                                                 bool OldPlate, bool OldRange, bool NewPlate, bool NewRange) {
        return p ? p->GetComputedElectricalCookingPower(Power, Plates, Ranges, OldPlate, OldRange, NewPlate, NewRange)
                 : Power;
    };

    b.CalculationType = [](const TXJCustomCalculation* c) { return c ? c->TypeOf() : ctUndefined; };
    b.CalculationRunOK = [](const TXJCustomCalculation* c) { return c && c->RunOK(); };
    b.CalculationSetRunOK = [](TXJCustomCalculation* c, bool v) {
        if (c) c->SetRunOK(v);
    };
    b.CalculationSetRunError = [](TXJCustomCalculation* c, const std::string& v) {
        if (c) c->SetRunError(v);
    };
    b.CalculationRun = [](TXJCustomCalculation* c, int mode) {
        if (c) c->Run(mode);
    };
    b.CalculationSetCurrentBuilding = [](TXJCustomCalculation* c, TXJCustomBuilding* bu) {
        if (c) c->SetBuilding(bu);
    };
    b.CalculationInitInputFile = [](TXJCustomCalculation* c, TXJCustomBuilding* bu) {
        if (!c) return;
        c->SetBuilding(bu);
        c->InitInputFile(true);
    };
    b.CalculationLoadInfo = [](TXJCustomCalculation* c) {
        if (c) c->LoadInfo();
    };
    b.CalculationResultsFolder = [](const TXJCustomCalculation* c) { return c ? c->GetPathResults() : std::string(); };
    b.CalculationEngineFolder = [](const TXJCustomCalculation* c) { return c ? c->GetPathExecute() : std::string(); };
    b.CalculationModifiedFileName = [](const TXJCustomCalculation* c, int mode, const std::string& tag) {
        return c ? c->GetModifyFileName(mode, tag) : std::string();
    };
    b.CalculationModifierFileName = [](const TXJCustomCalculation* c) {
        return c ? c->GetModifFileName() : std::string();
    };
    b.CalculationInputExtension = [](const TXJCustomCalculation* c) { return c ? c->InputFileExt() : std::string(); };
    b.CalculationVersionText = [](const TXJCustomCalculation* c) { return c ? c->Version() : std::string(); };
    b.CalculationMeterKeyword = [](const TXJCustomCalculation* c, TXJHeatingSource s) {
        return c ? c->GetMeterKeyword(s) : std::string();
    };
    b.CalculationTagSpace = [](const TXJCustomCalculation* c) { return c ? c->TagSpace() : std::string(); };
    b.CalculationTagZone = [](const TXJCustomCalculation* c) { return c ? c->TagZone() : std::string(); };
    b.CalculationTag = [](const TXJCustomCalculation* c) {
        return c ? std::string(EngineTags[c->TypeOf()]) : std::string();
    };
    b.CalculationRunPeriod = [](const TXJCustomCalculation* c, int i) {
        TXJRunPeriodDate d;
        // Only periods 0 to 3 exist; any other index, or no calculation, gives a default date.
        if (!c || i < 0 || i > 3) return d;
        int y = 0, mo = 0, da = 0;
        plat::DecodeDate(c->GetRunPeriodDate(i), y, mo, da);
        d.Text = c->GetRunPeriod(i);
        d.Day = da;
        d.Month = mo;
        d.Year = y;
        d.WeekDay = c->GetRunPeriodDayName(i);
        return d;
    };
    b.CalculationRunPeriodSplit = [](const TXJCustomCalculation* c) { return c && c->GetHaveSplitYear(); };
    b.CalculationListing = [](TXJCustomCalculation* c, TXJRunListing l) -> plat::TStringList* {
        if (!c) return nullptr;
        // Any listing other than input or intermediate is taken as the output listing.
        return l == rlInput ? &c->slInput() : l == rlInterm ? &c->slInterm() : &c->slOutput();
    };
    b.CalculationListingExtension = [](const TXJCustomCalculation* c, TXJRunListing l) {
        if (!c) return std::string();
        return l == rlInput ? c->InputFileExt() : l == rlInterm ? c->IntermFileExt() : c->OutputFileExt();
    };
    b.CalculationMinKwh = [](const TXJCustomCalculation* c) { return c ? c->MinKwh() : 0.0; };

    b.RuleMode = [](const TXJCustomRule* r) { return r ? r->GetMode() : pUndefined; };
    b.RuleType = [](const TXJCustomRule* r) { return r ? r->TypeOf() : rtUndefined; };
    b.RuleAbrev = [](const TXJCustomRule* r) { return r ? r->Abrev() : std::string(); };
    b.RuleTag2 = [](const TXJCustomRule* r) { return r ? r->Tag2() : std::string(); };
    b.RuleRunInfo = [](const TXJCustomRule* r) { return r ? r->RunInfo() : std::string(); };
    b.RuleDoEstDemand = [](const TXJCustomRule* r) { return r && r->DoEstDemand(); };
    b.RuleDoHrReports = [](const TXJCustomRule* r) { return r && r->DoHrReports(); };
    b.RuleIsXJ = [](const TXJCustomRule* r) { return r && r->IsXJ(); };
    b.RuleIsDov = [](const TXJCustomRule* r) { return r && r->IsDov(); };
    b.RuleSetCurrentBuilding = [](TXJCustomRule* r, TXJCustomBuilding* bu) {
        if (r) RuleOf(r)->SetBuilding(bu);
    };
    b.RuleSetOtherBuilding = [](TXJCustomRule* r, TXJCustomBuilding* bu) {
        if (r) RuleOf(r)->SetOtherBuilding(bu);
    };
}
