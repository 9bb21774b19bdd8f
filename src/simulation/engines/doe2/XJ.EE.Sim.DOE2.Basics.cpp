#include "XJ.EE.Sim.DOE2.Basics.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <filesystem>
#include <string_view>
#include <system_error>
#include <vector>

#include "Plat.DateTime.h"
#include "Plat.Debug.h"
#include "Plat.Files.h"
#include "Plat.StringList.h"
#include "Plat.Text.h"
#include "TXJBillingDates.h"
#include "TXJCustomRule.h"
#include "TXJCustomThermalSpace.h"
#include "TXJInputFile.h"
#include "TXJProject.h"
#include "TXJSimulationGlobals.h"
#include "TXJvarList.h"
#include "XJ.EE.Sim.Abstract.h"
#include "XJ.EE.Sim.Basics.Ventilation.h"
#include "XJ.EE.Sim.Basics.WaterLoops.h"
#include "XJ.EE.Sim.Doe2.ExtractClass.h"
#include "XJ.EE.Sim.Doe2.Types.h"
#include "XJ.EE.Sim.Utils.h"
#include "XJ.typesunit.h"
#include "XJ.utils.h"

// ---------------------------------------------------------------------------------------------------------
// TXJDoe2BuildingSpace

TXJDoe2BuildingSpace::TXJDoe2BuildingSpace(TXJCustomBuilding* cBuilding) : TXJCustomBuildingSpace(cBuilding) {}

bool TXJDoe2BuildingSpace::CheckUnderSizing() { XJ_ABSTRACT(TXJDoe2BuildingSpace, CheckUnderSizing); }

double TXJDoe2BuildingSpace::GetUnderSizingHours(TXJEnergyTransfertMode /*Mode*/) const
{
    XJ_ABSTRACT(TXJDoe2BuildingSpace, GetUnderSizingHours);
}

void TXJDoe2BuildingSpace::Execute() { XJ_ABSTRACT(TXJDoe2BuildingSpace, Execute); }

// ---------------------------------------------------------------------------------------------------------
// TXJDoe2ThermalSpace

TXJDoe2ThermalSpace::TXJDoe2ThermalSpace() {}

double TXJDoe2ThermalSpace::GetOutsideWindowsArea(TXJOrientation /*Orientation*/) const
{
    XJ_ABSTRACT(TXJDoe2ThermalSpace, GetOutsideWindowsArea);
}

double TXJDoe2ThermalSpace::GetSimulatedPeakLoad(TXJEnergyTransfertMode /*Mode*/) const
{
    XJ_ABSTRACT(TXJDoe2ThermalSpace, GetSimulatedPeakLoad);
}

double TXJDoe2ThermalSpace::GetThrottlingRange() const { XJ_ABSTRACT(TXJDoe2ThermalSpace, GetThrottlingRange); }

void TXJDoe2ThermalSpace::ExecuteLoad() { XJ_ABSTRACT(TXJDoe2ThermalSpace, ExecuteLoad); }

void TXJDoe2ThermalSpace::ExecuteSystem() { XJ_ABSTRACT(TXJDoe2ThermalSpace, ExecuteSystem); }

// ---------------------------------------------------------------------------------------------------------
// TXJDoe2HvacSystem

namespace {

// By TXJHvacSystemType.
constexpr std::array<std::string_view, 15> DOE2SystemTypeNames = {"SysAM", "FPFC",  "PTAC",  "HP",   "PSZ",
                                                                  "SZRH",  "PVAVS", "PVAVS", "RHFS", "VAVS",
                                                                  "DDS",   "DDS",   "FPFC",  "PTAC", "NONE"};
// By TXJZoneThermostatType.
constexpr std::array<std::string_view, 3> DOE2ThermostatTypeNames = {"x", "PROPORTIONAL", "REVERSE-ACTION"};

std::string SystemTypeName(TXJHvacSystemType Type)
{
    const auto i = static_cast<std::size_t>(Type);
    return i < DOE2SystemTypeNames.size() ? std::string(DOE2SystemTypeNames[i]) : std::string("NONE");
}

}   // namespace

TXJDoe2HvacSystem::TXJDoe2HvacSystem(TXJCustomBuilding* cBuilding, TXJHvacSystemType TypeOfSys, TXJHvacSystemType SType)
    : TXJHvacCustomSystem(cBuilding, TypeOfSys, SType)
{}

std::string TXJDoe2HvacSystem::GetDoe2Type() const { return SystemTypeName(IsSysAm() ? SubType() : TypeOf()); }

void TXJDoe2HvacSystem::Vlist(TXJvarList& sl)
{
    TXJHvacCustomSystem::Vlist(sl);
    sl.addFmt("Doe2Type", GetDoe2Type());
}

void TXJDoe2HvacSystem::ExecuteHeader()
{
    TXJHvacCustomSystem::ExecuteHeader();
    ExecuteDoe2HeaderFields();
}

void TXJDoe2HvacSystem::ExecuteDoe2HeaderFields()
{
    TXJInputFile* input = SimulationGlobals().TemplateLibrary.Get();
    if (!input) return;
    input->addText("TYPE_SYS", GetDoe2Type());
    input->addText("SUB_SYS", SystemTypeName(SubType()));
    const auto thermostat = static_cast<std::size_t>(GetThermostatType());
    input->addText(
        "TYPE_THERMOSTAT",
        std::string(thermostat < DOE2ThermostatTypeNames.size() ? DOE2ThermostatTypeNames[thermostat] : "x"));
    const TXJCustomCalculation* calc = FBuilding ? FBuilding->Calculation() : nullptr;
    input->addText("CH_METER", calc ? calc->GetMeterKeyword(CommonSourceTypeOf()) : std::string("x"));
}

void TXJDoe2HvacSystem::AdjustComponents()
{
    TXJHvacCustomSystem::AdjustComponents();
    // The engine sizes the baseboards from each space's simulated heating peak.
    ThermalSpaces().SetBaseBoardHeating(-1);
}

void TXJDoe2HvacSystem::ExecuteSys3()
{
    TXJHvacCustomSystem::ExecuteSys3();
    if (TXJCustomWaterLoop* loop = FBuilding ? FBuilding->HpWaterLoop() : nullptr) loop->Execute();
}

void TXJDoe2HvacSystem::ExecuteMultiZone()
{
    TXJHvacCustomSystem::ExecuteMultiZone();
    if (TXJInputFile* input = SimulationGlobals().TemplateLibrary.Get())
        input->AddCurve("FAN_EIR", VentilationSystem().FanCurveTag());
}

std::string TXJDoe2HvacSystem::GetNameSection() const
{
    const auto* calc = FBuilding ? dynamic_cast<const TXJDOE2Calculation*>(FBuilding->Calculation()) : nullptr;
    if (calc && calc->DoCommonSys() && sysCentral()) return "99";
    return TXJHvacCustomSystem::GetNameSection();
}

bool TXJDoe2HvacSystem::GetGoAutoSize() const
{
    const TXJCustomRule* rule = FBuilding ? FBuilding->Rule() : nullptr;
    switch (rule ? rule->Mode() : pUndefined) {
    case pNCref:
    case pNCpro: return true;
    case pBEref: return !HasPool() && !HasRefrigeration();
    case pBEpro: return !HasSameSpaces() && !HasPool() && !HasRefrigeration();
    default: return false;
    }
}

TXJCustomBuildingSpace* TXJDoe2HvacSystem::NewAirMakeUpSpace()
{
    if (!FBuilding) return nullptr;
    TXJCustomBuildingSpace* space = FBuilding->NewSpace(true);
    if (!space) return nullptr;
    space->SetName("Air Make-Up - " + GetTag());
    space->SetTypeOf(bstDummy);
    space->SetScheduleIdx("AM");
    TXJCustomThermalZone* zone = space->NewThermalZone(oUndefined);
    // The building's list owns the pseudo zone; the zone, the space and the system only refer to it.
    std::unique_ptr<TXJDoe2ThermalSpace> owned = XJCreate<TXJDoe2ThermalSpace>();
    TXJDoe2ThermalSpace* pseudo = owned.get();
    pseudo->SetThermalZone(zone);
    pseudo->SetBuildingSpace(space);
    pseudo->SetBuilding(FBuilding);
    if (zone) zone->ThermalSpaces().AddRef(pseudo);
    space->ThermalSpaces().AddRef(pseudo);
    FThermalSpaces->AddRef(pseudo);
    FBuilding->ThermalSpaces().Add(std::move(owned));
    pseudo->SetSpaces(FThermalSpaces.get());
    space->SetHVAC(this);
    return space;
}

// ---------------------------------------------------------------------------------------------------------
// TXJDoe2HvacCoolingSystem

TXJDoe2HvacCoolingSystem::TXJDoe2HvacCoolingSystem(TXJHvacCustomSystem* cHvacSystem)
    : TXJHvacCustomCoolingSystem(cHvacSystem)
{}

int TXJDoe2HvacCoolingSystem::GetTemperatureControl() const
{
    if (!HvacSystem()) return 0;
    switch (HvacSystem()->VentilationSystem().InputAirTemperatureMode()) {
    case iatmConstant: return 1;
    case iatmSeason: return 4;
    case iatmSpaces: return 3;
    default: return 0;
    }
}

// ---------------------------------------------------------------------------------------------------------
// TXJDoe2HvacHeatingSystem

TXJDoe2HvacHeatingSystem::TXJDoe2HvacHeatingSystem(TXJHvacCustomSystem* cHvacSystem)
    : TXJHvacCustomHeatingSystem(cHvacSystem)
{}

int TXJDoe2HvacHeatingSystem::GetTemperatureControl() const
{
    if (!HvacSystem()) return 0;
    const TXJHvacSystemType type = HvacSystem()->TypeOf();
    if (type >= sys6 && type <= sys9) return 2;
    switch (HvacSystem()->VentilationSystem().InputAirTemperatureMode()) {
    case iatmConstant:
    case iatmSeason: return 4;
    case iatmSpaces: return 2;
    default: return 0;
    }
}

// ---------------------------------------------------------------------------------------------------------
// TXJDoe2Extractor

namespace {

// A reader of key Key, read as soon as it exists.
template <class R>
R* CreateReader(std::unique_ptr<R>& Field, TXJCustomExtractor* Extractor, const char* Key)
{
    Field = XJCreate<R>(Extractor, Key);
    Field->ReadReport();
    return Field.get();
}

}   // namespace

TXJDoe2Extractor::TXJDoe2Extractor(TXJCustomBuilding* cBuilding) : TXJCustomExtractor(cBuilding) {}

// The base destructor cannot reach this class's readers.
TXJDoe2Extractor::~TXJDoe2Extractor() { TXJDoe2Extractor::FreeReports(); }

bool TXJDoe2Extractor::MessOK() const { return FMess && FMess->Defined(); }

double TXJDoe2Extractor::FacteurUtilisation(TXJEnergyType Energie, TXJMonth Mois) const
{
    if (!FPSB || Mois > mTot) return -1;
    if (Mois != mTot) {
        const double hours = 24.0 * DaysOfMonth[Mois];
        const double demand = FPSB->GetPeakDemand(Energie, Mois) * hours;
        return demand > 0 ? FPSB->GetEnergyConsumption(Energie, Mois) / demand : -1;
    }
    double sum = 0;
    for (int m = mJan; m <= mDec; ++m) sum += FacteurUtilisation(Energie, static_cast<TXJMonth>(m));
    return sum > 0 ? sum / 12 : -1;
}

void TXJDoe2Extractor::Execute()
{
    FreeReports();
    TXJCustomExtractor::Execute();
    if (FSimReport && FSimReport->Defined()) {
        if (Fmode < 0 || Fmode >= static_cast<std::int32_t>(DOE2ExtractionModes.size()))
            plat::DebugOutput("Mode d'extraction inconnu : " + std::to_string(Fmode));
        else {
            const auto& wanted = DOE2ExtractionModes[static_cast<std::size_t>(Fmode)];
            for (int bit = 2; bit < DOE2ReportBits; ++bit) {
                if (wanted[static_cast<std::size_t>(bit)] != 1) continue;
                const TXJCustomReport* r = nullptr;
                switch (bit) {
                case 2: r = CreateReader(FPSB, this, "PS-B"); break;
                case 3: r = CreateReader(FPSE, this, "PS-E"); break;
                case 4: r = CreateReader(FBEPS, this, "BEPS"); break;
                case 5: r = CreateReader(FBEPU, this, "BEPU"); break;
                case 6: r = CreateReader(FLVB, this, "LV-B"); break;
                case 7: r = CreateReader(FLSB, this, "LS-B"); break;
                case 8: r = CreateReader(FLSA, this, "LS-A"); break;
                case 9: r = CreateReader(FInfo, this, ""); break;   // the whole listing
                case 10: r = CreateReader(FMess, this, ""); break;   // the message lists
                case 11: r = CreateReader(FSSF, this, "SS-F"); break;
                case 12: r = CreateReader(FPSD, this, "PS-D"); break;
                case 13: r = CreateReader(FSVA, this, "SV-A"); break;
                case 14: r = CreateReader(FPVA, this, "PV-A"); break;
                case 15: r = CreateReader(FSSP, this, "SS-P"); break;
                case 16: r = CreateReader(FSSD, this, "SS-D"); break;
                case 17: r = CreateReader(FESE, this, "ES-E"); break;
                case 18: r = CreateReader(FESD, this, "ES-D"); break;
                case 19: r = CreateReader(FHR, this, "HR"); break;   // its sections' pages
                case 20: r = CreateReader(FLVD, this, "LV-D"); break;
                case 21: r = CreateReader(FSSB, this, "SS-B"); break;
                case 22: r = CreateReader(FPSF, this, "PS-F"); break;
                case 23: r = CreateReader(FSSA, this, "SS-A"); break;
                case 24: r = CreateReader(FLSC, this, "LS-C"); break;
                case 25: r = CreateReader(FREFG, this, "REFG"); break;
                case 26: r = CreateReader(FSSH, this, "SS-H"); break;
                case 27: r = CreateReader(FPSH, this, "PS-H"); break;
                default: break;
                }
                AddErr(bit, r && r->Defined());
            }
            FDefined = true;
        }
    }
    AddErr(0, FDefined);
}

void TXJDoe2Extractor::FreeReports()
{
    FInfo.reset();
    FMess.reset();
    FLSA.reset();
    FLSB.reset();
    FLSC.reset();
    FLVB.reset();
    FLVD.reset();
    FPSB.reset();
    FPSD.reset();
    FPSE.reset();
    FPSF.reset();
    FPSH.reset();
    FSVA.reset();
    FPVA.reset();
    FSSA.reset();
    FSSB.reset();
    FSSD.reset();
    FSSF.reset();
    FSSH.reset();
    FSSP.reset();
    FESD.reset();
    FESE.reset();
    FHR.reset();
    FBEPS.reset();
    FBEPU.reset();
    FREFG.reset();
}

// ---------------------------------------------------------------------------------------------------------
// TXJDoe2SimulatedHvacSystem

TXJDoe2SimulatedHvacSystem::TXJDoe2SimulatedHvacSystem(TXJSimulatedHvacSystems* cSystems, TXJCustomBuilding* cBuilding)
    : TXJSimulatedHvacSystem(cSystems, cBuilding), FDoe2Building(dynamic_cast<TXJDoe2Building*>(cBuilding))
{}

TXJDoe2Extractor* TXJDoe2SimulatedHvacSystem::Extractor() const
{
    return FDoe2Building ? FDoe2Building->Ex2() : nullptr;
}

double TXJDoe2SimulatedHvacSystem::DesignValue(int Column) const
{
    const TXJDoe2Extractor* ex = Extractor();
    return ex && ex->SVA() ? ex->SVA()->GetSystemValue(GetTag(), Column) : 0;
}

double TXJDoe2SimulatedHvacSystem::GetSystemLoad(int Index, int Month) const
{
    const TXJDoe2Extractor* ex = Extractor();
    return ex && ex->SSB() ? std::fabs(ex->SSB()->GetSystemLoad(GetTag(), Index, Month)) : 0;
}

double TXJDoe2SimulatedHvacSystem::GetSystemUtility(int Index, int Month) const
{
    const TXJDoe2Extractor* ex = Extractor();
    return ex && ex->SSH() ? ex->SSH()->GetSystemValue(GetTag(), Index, Month) : 0;
}

double TXJDoe2SimulatedHvacSystem::GetDeservedArea() const { return DesignValue(0); }

double TXJDoe2SimulatedHvacSystem::GetRefgDefrostEnergy(int Month) const
{
    const TXJDoe2Extractor* ex = Extractor();
    return ex && ex->REFG() ? ex->REFG()->GetSystemValue(GetTag(), Month, 0) : 0;
}

double TXJDoe2SimulatedHvacSystem::GetRefgTotalEnergy(int Month) const
{
    const TXJDoe2Extractor* ex = Extractor();
    return ex && ex->REFG() ? ex->REFG()->GetSystemValue(GetTag(), Month, 1) : 0;
}

double TXJDoe2SimulatedHvacSystem::GetExhaustAirFlow() const { return DesignValue(8); }

double TXJDoe2SimulatedHvacSystem::GetFanValue() const { return DesignValue(9); }

double TXJDoe2SimulatedHvacSystem::GetMaxPeople() const { return DesignValue(1); }

double TXJDoe2SimulatedHvacSystem::GetOutsideAirRatio() const { return DesignValue(2); }

std::string TXJDoe2SimulatedHvacSystem::GetTypeOf() const
{
    const TXJDoe2Extractor* ex = Extractor();
    return ex && ex->SVA() ? ex->SVA()->GetSystemType(GetTag()) : std::string();
}

double TXJDoe2SimulatedHvacSystem::GetUnitLoad(TXJEnergyTransfertMode Mode) const
{
    const TXJDoe2Extractor* ex = Extractor();
    if (!FHvacSystem || !ex || !ex->SSP()) return 0;
    double sum = 0;
    const TXJThermalSpaces& spaces = FHvacSystem->ThermalSpaces();
    for (int i = 0; i < spaces.Count(); ++i) sum += ex->SSP()->GetModeUnitLoad(spaces.Items(i)->GetTagSystems(), Mode);
    return sum;
}

double TXJDoe2SimulatedHvacSystem::GetHCcapacity(TXJEnergyTransfertMode Mode) const
{
    const TXJDoe2Extractor* ex = Extractor();
    return ex && ex->SVA() ? ex->SVA()->GetZoneCapacity(GetTag(), Mode) : 0;
}

double TXJDoe2SimulatedHvacSystem::GetDesignHCcapacity(TXJEnergyTransfertMode Mode) const
{
    const TXJDoe2Extractor* ex = Extractor();
    return ex && ex->SVA() ? ex->SVA()->GetSystemCapacity(GetTag(), Mode) : 0;
}

double TXJDoe2SimulatedHvacSystem::GetVentilationFlow() const { return DesignValue(5); }

double TXJDoe2SimulatedHvacSystem::GetVentilationReturnFlow() const { return DesignValue(6); }

// ---------------------------------------------------------------------------------------------------------
// TXJDOE2Calculation

TXJDOE2Calculation::TXJDOE2Calculation()
{
    FInputFileExt = ".inp";
    FIntermFileExt = ".bdl";
    FOutputFileExt = ".sim";
    FTagSpace = FTagZone;
}

void TXJDOE2Calculation::SetFileNameKind(TXJDoeFileNameType Value)
{
    FFileNameKind = Value;
    if (Value == dfnCode && Project()) Project()->SetEraseFiles(true);
}

void TXJDOE2Calculation::LoadVar(plat::TStringList& sl)
{
    TXJCustomCalculation::LoadVar(sl);
    const std::string tag = GetTag();
    SetFileNameKind(PickListValueIndex(sl, tag + ".FDOE", 0) == 1 ? dfnCode : dfnKAL);
    FEconomicsMode = PickListValueIndex(sl, tag + ".ECON", 0);
    FHrReportsMode = PickListValueIndex(sl, tag + ".HRON", 0);
    FMetricOutputs = PickListValueIndex(sl, tag + ".REPSI", 0) == 1;
    FDoCommonSys = PickListValueIndex(sl, tag + ".CSYS", 0) == 1;
}

void TXJDOE2Calculation::LoadRunOptions()
{
    TXJCustomCalculation::LoadRunOptions();
    SetFileNameKind(dfnKAL);
    FMetricOutputs = false;
    FEconomicsMode = 2;
    FIdSurfaceMode = 2;
    FHrReportsMode = 2;
    // Marker files beside the data switch the settings on.
    const std::string m = GetModifFileName();
    if (plat::FileExists(m + "CODE")) SetFileNameKind(dfnCode);
    if (plat::FileExists(m + "ECON")) FEconomicsMode = 1;
    if (plat::FileExists(m + "IDSON")) FIdSurfaceMode = 1;
    if (plat::FileExists(m + "HRREP")) FHrReportsMode = 1;
    if (plat::FileExists(m + "METRIC")) FMetricOutputs = true;
}

std::string TXJDOE2Calculation::GetFileName() const
{
    const std::string inherited = TXJCustomCalculation::GetFileName();
    if (!inherited.empty()) return inherited;
    if (FFileNameKind == dfnKAL) return "Moteur";
    // Drawn once: every run file of the calculation carries the same code.
    if (FCodeName.empty()) FCodeName = NewUniqueCode(nullptr);
    return FCodeName;
}

std::string TXJDOE2Calculation::GetModifyFileName(int autoSizeMode, const std::string& suffix) const
{
    if (FFileNameKind == dfnCode)
        return GetFileName() + std::string(1, autoSizeMode == -1 ? 'M' : static_cast<char>('A' + autoSizeMode));
    if (autoSizeMode >= 0) return "AutoSize" + suffix + std::to_string(autoSizeMode);
    return "Moteur" + suffix;
}

namespace {

// Header commands of the input: a flagged command keeps only its last block in LOADS, "INPUT LOADS" its first.
constexpr std::array<std::string_view, 5> DOE2HeaderCommands = {"TITLE", "SAVE-FILES ON", "INPUT LOADS", "ABORT ERRORS",
                                                                "DIAGNOSTIC CAUTIONS"};
constexpr std::array<bool, 5> DOE2HeaderInLoads = {true, true, false, true, true};
constexpr std::array<std::string_view, 4> DOE2SectionNames = {"LOADS", "SYSTEMS", "PLANT", "ECONOMICS"};

// The same folder on disk (or the same text): the engine's own folder is never cleaned as a results folder.
bool SameFolder(const std::string& a, const std::string& b)
{
    if (a == b) return true;
    return plat::SameFile(plat::ExcludeTrailingPathDelimiter(a), plat::ExcludeTrailingPathDelimiter(b));
}

void DeleteIfExists(const std::string& FileName)
{
    if (plat::FileExists(FileName)) plat::DeleteFile(FileName);
}

// The block's command, name and section from its entry in the block list ("name=command.SECTION", or the
// command line itself for a command without name).
struct TBdlEntry {
    std::string Name;
    std::string Command;
    std::string Section;
};

TBdlEntry SplitBdlEntry(const std::string& Entry)
{
    TBdlEntry e;
    std::string rest = Entry;
    const std::size_t eq = rest.find('=');
    if (eq != std::string::npos) {
        e.Name = plat::Trim(std::string_view(rest).substr(0, eq));
        rest = plat::Trim(std::string_view(rest).substr(eq + 1));
    }
    // The section is the suffix the block list added: the text after the last ".", when it is a section.
    const std::size_t dot = rest.rfind('.');
    if (dot != std::string::npos) {
        const std::string section = rest.substr(dot + 1);
        if (std::find(DOE2SectionNames.begin(), DOE2SectionNames.end(), section) != DOE2SectionNames.end()) {
            e.Section = section;
            rest = plat::Trim(std::string_view(rest).substr(0, dot));
        }
    }
    e.Command = rest;
    return e;
}

// The command is Command itself or begins with it followed by a blank (a command line with its values).
bool IsCommand(const std::string& Text, std::string_view Command)
{
    if (!plat::StartsStr(Command, Text)) return false;
    return Text.size() == Command.size() || Text[Command.size()] == ' ' || Text[Command.size()] == '\t';
}

// The blocks of a command, in file order; of one section unless Section is empty.
std::vector<int> BlocksOf(const TXJDoe2ExpandFile& File, std::string_view Command, const std::string& Section)
{
    std::vector<int> blocks;
    for (int i = 0; i < File.NbBlocks(); ++i) {
        const TBdlEntry e = SplitBdlEntry(File.slList.Get(i));
        if (IsCommand(e.Command, Command) && (Section.empty() || e.Section == Section)) blocks.push_back(i);
    }
    return blocks;
}

// The block of that name and command in the section; -1 when none.
int NamedBlock(const TXJDoe2ExpandFile& File, const std::string& Name, std::string_view Command,
               const std::string& Section)
{
    for (int i = 0; i < File.NbBlocks(); ++i) {
        const TBdlEntry e = SplitBdlEntry(File.slList.Get(i));
        if (e.Name == Name && IsCommand(e.Command, Command) && e.Section == Section) return i;
    }
    return -1;
}

// "doebdl.exe" as installed, whatever its letter case; the plain name when none is there, so that the start
// fails with the system's file-not-found code.
std::string InstalledProgram(const std::string& Folder, const std::string& Name)
{
    const std::string found = plat::FindFileNoCase(Folder, Name);
    return found.empty() ? Name : plat::ExtractFileName(found);
}

// The date of the substitute year with the month and day of Date; a 29 February becomes 1 March.
double DateInYear(int Year, double Date)
{
    int y = 0, m = 0, d = 0;
    plat::DecodeDate(Date, y, m, d);
    if (m == 2 && d == 29 && !plat::IsLeapYear(Year)) return plat::EncodeDate(Year, 3, 1);
    return plat::EncodeDate(Year, m, d);
}

}   // namespace

void TXJDOE2Calculation::CopyFiles()
{
    TXJProject* p = Project();
    if (!p || p->NoSimulation() || p->SamePath()) return;
    const std::string exe = GetPathExecute();
    const std::string res = GetPathResults();
    if (exe.empty() || res.empty() || SameFolder(exe, res)) return;
    std::vector<std::string> names;
    for (int i = 0; i <= rDOE2FIC.nb; ++i) names.emplace_back(rDOE2FIC.B[static_cast<std::size_t>(i)]);
    for (int i = 0; i <= rDOE2FIC.np; ++i)
        names.push_back(std::string(rDOE2FIC.P[static_cast<std::size_t>(i)]) + ".exe");
    // Copied under the names the run looks for; CopyFile keeps the exec bits.
    for (const std::string& name : names) {
        const std::string source = plat::FindFileNoCase(exe, name);
        if (!source.empty()) plat::CopyFile(source, res + name);
    }
}

void TXJDOE2Calculation::DeleteSimFiles(bool Flag)
{
    TXJCustomCalculation::DeleteSimFiles(Flag);
    const std::string res = GetPathResults();
    // Without a results folder the names would be those of the process's own folder.
    if (res.empty()) return;
    const bool engineFolder = SameFolder(res, GetPathExecute());
    for (int i = 0; i <= rDOE2FIC.nt; ++i) DeleteIfExists(res + std::string(rDOE2FIC.T[static_cast<std::size_t>(i)]));
    TXJProject* p = Project();
    if (!(p && p->SamePath()) && !engineFolder) {
        for (int i = 0; i <= rDOE2FIC.nb; ++i)
            DeleteIfExists(res + std::string(rDOE2FIC.B[static_cast<std::size_t>(i)]));
        for (int i = 0; i <= rDOE2FIC.np; ++i)
            DeleteIfExists(res + std::string(rDOE2FIC.P[static_cast<std::size_t>(i)]) + ".exe");
    }
    if ((Flag || (p && p->EraseDataFiles())) && !engineFolder) {
        // Plain files directly in the results folder: no sub-folder, and a link is left as it is.
        for (const std::string& name : plat::FindFiles(res, rDOE2FIC.D, plat::fkFiles)) {
            std::error_code ec;
            if (std::filesystem::is_regular_file(std::filesystem::symlink_status(res + name, ec)))
                plat::DeleteFile(res + name);
        }
    }
    DeleteIfExists(res + GetFileName() + std::string(rDOE2FIC.W));
}

void TXJDOE2Calculation::InitRunPeriod()
{
    TXJCustomCalculation::InitRunPeriod();
    TXJProject* p = Project();
    if (!p || !p->BillingDates().GetEnabled()) return;
    int leapYear = 0;
    for (int i : {0, 1})
        if (const int y = plat::YearOf(GetRunPeriodDate(i)); plat::IsLeapYear(y)) leapYear = y;
    if (leapYear == 0) return;
    const double F = plat::EncodeDate(leapYear, 2, 29);
    const double D = plat::EncodeDate(leapYear, 12, 30);
    // Non-leap years whose 1 January falls on the weekday of the leap year's 31 December (1 = Sunday).
    static constexpr int Substitutes[] = {2006, 2007, 2002, 2003, 2009, 1999, 2005};
    const int Y = Substitutes[plat::DayOfWeek(plat::EncodeDate(leapYear, 12, 31)) - 1];
    const double J = plat::EncodeDate(Y, 1, 1);
    const auto Shift = [Y](double x) { return DateInYear(Y, x + 1); };
    const double S = GetRunPeriodDate(0);
    const double E = GetRunPeriodDate(3);
    const bool split = GetHaveSplitYear();
    if (S < F) {
        if (E >= F && E <= D) {
            SetRunPeriodDate(3, E + 1);
            if (!split) SetRunPeriodDate(1, E + 1);
        } else if (E > D) {
            SetRunPeriodDate(1, D + 1);
            SetRunPeriodDate(2, J);
            SetRunPeriodDate(3, Shift(E));
        }
    } else if (S <= D) {
        SetRunPeriodDate(0, S + 1);
        if (E > D) {
            SetRunPeriodDate(1, D + 1);
            SetRunPeriodDate(2, J);
            SetRunPeriodDate(3, Shift(E));
        } else {
            SetRunPeriodDate(3, E + 1);
            SetRunPeriodDate(1, GetRunPeriodDate(3));
            SetRunPeriodDate(2, GetRunPeriodDate(0));
        }
    } else {
        SetRunPeriodDate(0, Shift(S));
        SetRunPeriodDate(3, Shift(E));
        SetRunPeriodDate(1, GetRunPeriodDate(3));
        SetRunPeriodDate(2, GetRunPeriodDate(0));
    }
}

void TXJDOE2Calculation::BuildInput()
{
    TXJCustomCalculation::BuildInput();
    TXJProject* p = Project();
    if (GetIsDoe22() || (p && p->InputFileMode() == 2)) return;
    TXJInputFile* input = SimulationGlobals().TemplateLibrary.Get();
    if (!input) return;
    auto file = XJCreate<TXJDoe2ExpandFile>(this, input->ListInput);
    file->SetBuilding(Building());

    // The header commands written twice: the first of a flagged command in LOADS goes, the second
    // "INPUT LOADS" goes.
    for (std::size_t c = 0; c < DOE2HeaderCommands.size(); ++c) {
        if (DOE2HeaderInLoads[c]) {
            const std::vector<int> blocks = BlocksOf(*file, DOE2HeaderCommands[c], "LOADS");
            if (!blocks.empty()) file->DeleteBlock(blocks.front());
        } else {
            const std::vector<int> blocks = BlocksOf(*file, DOE2HeaderCommands[c], std::string());
            if (blocks.size() >= 2) file->DeleteBlock(blocks[1]);
        }
    }

    // Report blocks become the building's hourly report definitions.
    plat::TStringList definitions;
    for (int b : BlocksOf(*file, "REPORT-BLOCK", std::string())) {
        const std::string section = SplitBdlEntry(file->slList.Get(b)).Section;
        const std::string letter = section.substr(0, 1);
        file->GetBlock(b);
        const std::string type = file->GetValue(std::string("VARIABLE-TYPE"));
        std::string list = file->GetValue(std::string("VARIABLE-LIST"));
        std::replace(list.begin(), list.end(), '(', ' ');
        std::replace(list.begin(), list.end(), ')', ' ');
        if (!type.empty() && !list.empty()) definitions.Add(letter + "\t" + type + "\t" + list);
        if (letter == "P" && Building()) Building()->SetNeedPlant(true);
        file->DeleteBlock(b);
    }
    if (Building()) Building()->SetHourlyReports(definitions);

    // The sections' own report commands and hourly reports (with their schedules) go.
    for (std::string_view sv : DOE2SectionNames) {
        const std::string section(sv);
        file->DeleteBlock(section + "-REPORT." + section);
        for (int b : BlocksOf(*file, "HOURLY-REPORT", section)) {
            file->GetBlock(b);
            const std::string schedule = file->GetValue(std::string("REPORT-SCHEDULE"));
            if (!schedule.empty()) file->DeleteBlock(NamedBlock(*file, schedule, "SCHEDULE", section));
            file->DeleteBlock(b);
        }
    }

    // The hourly report requests of each section, before its END.
    file->AddListVal("RFRQ", "HOURLY");
    auto* doe2 = dynamic_cast<TXJDoe2Building*>(Building());
    for (int s = dstECONOMICS; s >= dstLOADS; --s) {
        const std::string section(DOE2SectionNames[static_cast<std::size_t>(s)]);
        const int end = file->FindBlock("END." + section, std::string());
        if (end < 0) continue;
        file->InsertBlock(end, plat::TStringList());
        input->ListInput.Clear();
        if (doe2) doe2->ExecuteHourlyReports(static_cast<TXJDoe2SectionType>(s));
        if (input->ListInput.Count() > 0) file->InsertBlock(end, input->ListInput);
        file->AddListVal("SECTION", section);
        if (file->GetSectionPP("REPORT.0")) file->InsertBlock(end);
    }
    input->ListInput.Assign(file->slFile);
}

std::int32_t TXJDOE2Calculation::GetTotalRuns() const { return Rules().TotalDOE2Runs() + 1; }

std::string TXJDOE2Calculation::GetRunPeriod(int idx) const
{
    int y = 0, m = 0, d = 0;
    plat::DecodeDate(GetRunPeriodDate(idx), y, m, d);
    return std::string(MonthCodes[static_cast<std::size_t>(m - 1)]) + " " + std::to_string(d) + "," + std::to_string(y);
}

std::string TXJDOE2Calculation::FindInternalError(const plat::TStringList& sl)
{
    if (sl.Count() == 0) return std::string();
    const std::string& last = sl.Get(sl.Count() - 1);
    return last.find("*ERR*") != std::string::npos ? last : std::string();
}

void TXJDOE2Calculation::Run(std::int32_t cRunMode)
{
    BeginRun(cRunMode);
    TXJProject* p = Project();
    TXJCustomBuilding* b = Building();
    if (!(p && p->NoSimulation()) && RunOK() && b) {
        try {
            const std::string res = GetPathResults();
            const std::string bld = plat::ExtractFileName(b->FileName2());
            const std::string base = BaseName();
            const auto program = [](int i) { return std::string(rDOE2FIC.P[static_cast<std::size_t>(i)]); };
            const auto kept = [](int i) { return std::string(rDOE2FIC.A[static_cast<std::size_t>(i)]) + ".tmp"; };
            std::string env;
            const auto entry = [&env](const std::string& Name, const std::string& Value) {
                env += Name + "=" + Value + '\0';
            };
            entry(std::string(rDOE2FIC.I), base + InputFileExt());
            entry(program(0) + ".out", base + IntermFileExt());
            entry(program(1) + ".out", base + OutputFileExt());
            entry(std::string(rDOE2FIC.W), GetFileName() + std::string(rDOE2FIC.W));
            for (int j = 0; j <= rDOE2FIC.np; ++j) entry(program(j) + ".log", bld + program(j) + ".log");
            for (int j = 0; j <= 1; ++j) entry(kept(j), bld + kept(j));
            for (int i = 0; i <= rDOE2FIC.np; ++i) RunProcess(res, InstalledProgram(res, program(i) + ".exe"), env);

            DeleteTempFiles(RunMode() == 1, {bld + kept(0), bld + kept(1)});

            if (RunStop()) {
                SetRunOK(false);
            } else {
                const std::string file = b->FileName();
                if (plat::FileExists(file + IntermFileExt())) slInterm().LoadFromFile(file + IntermFileExt());
                if (plat::FileExists(file + OutputFileExt())) slOutput().LoadFromFile(file + OutputFileExt());
                plat::TStringList log;
                if (plat::FileExists(file + ".log")) log.LoadFromFile(file + ".log");
                for (int j = 0; j <= rDOE2FIC.np; ++j) {
                    const std::string programLog = res + bld + program(j) + ".log";
                    if (!plat::FileExists(programLog)) continue;
                    plat::TStringList lines;
                    lines.LoadFromFile(programLog);
                    log.AddStrings(lines);
                    plat::DeleteFile(programLog);
                }
                // Every line counts, whatever the number of them.
                for (int i = 0; i < log.Count(); ++i)
                    if (log.Get(i).find("ERRORS NO SIMULATION") != std::string::npos) {
                        AddRunError(777, "BDL");
                        SetRunOK(false);
                    }
                log.Add(std::string());
                log.Add(InternalError());
                log.SaveToFile(file + ".log");
            }
        } catch (const std::exception&) {
            AddRunError(888, "DOE2calculation.run");
            SetRunOK(false);
        }
    }
    if (p && p->OnCalcRunEnd) p->OnCalcRunEnd(this, std::string());
}

// ---------------------------------------------------------------------------------------------------------
// TXJDoe2Building

TXJDoe2Building::TXJDoe2Building(TXJProject* cProject, TXJCustomCalculation* cCalculation, TXJCustomRule* cRule)
    : TXJCustomBuilding(cProject, cCalculation, cRule)
{}

TXJDoe2Extractor* TXJDoe2Building::Ex1() const { return dynamic_cast<TXJDoe2Extractor*>(Extractor1()); }

TXJDoe2Extractor* TXJDoe2Building::Ex2() const { return dynamic_cast<TXJDoe2Extractor*>(Extractor2()); }

#define XJ_DOE2B(op) XJ_ABSTRACT(TXJDoe2Building, op)

void TXJDoe2Building::ExecuteHourlyReports(TXJDoe2SectionType /*mode*/) { XJ_DOE2B(ExecuteHourlyReports); }
void TXJDoe2Building::ExecuteGeometryInput() { XJ_DOE2B(ExecuteGeometryInput); }
void TXJDoe2Building::ExecuteAutoSizeRuns() { XJ_DOE2B(ExecuteAutoSizeRuns); }
void TXJDoe2Building::ExecuteSystemsInput(bool /*WithPlant*/, bool /*WithEconomics*/) { XJ_DOE2B(ExecuteSystemsInput); }
void TXJDoe2Building::ExecuteReportHead(TXJDoe2SectionType /*Section*/) { XJ_DOE2B(ExecuteReportHead); }
void TXJDoe2Building::ExecuteSectionEnd(TXJDoe2SectionType /*Section*/) { XJ_DOE2B(ExecuteSectionEnd); }
void TXJDoe2Building::ExecuteBuilding() { XJ_DOE2B(ExecuteBuilding); }
void TXJDoe2Building::ExecuteSimulation() { XJ_DOE2B(ExecuteSimulation); }
void TXJDoe2Building::ExecuteInput() { XJ_DOE2B(ExecuteInput); }
void TXJDoe2Building::ExecuteSectionHead(TXJDoe2SectionType /*Section*/) { XJ_DOE2B(ExecuteSectionHead); }
void TXJDoe2Building::ExecuteRun() { XJ_DOE2B(ExecuteRun); }
void TXJDoe2Building::ReadHourlyReports() { XJ_DOE2B(ReadHourlyReports); }
void TXJDoe2Building::ReadHourlyFiles() { XJ_DOE2B(ReadHourlyFiles); }
void TXJDoe2Building::ConvertHourlyReports(bool /*Flag*/) { XJ_DOE2B(ConvertHourlyReports); }
void TXJDoe2Building::ReadHourlyFile(const std::string& /*FileName*/, int /*Counter*/, int /*Limit*/)
{
    XJ_DOE2B(ReadHourlyFile);
}
void TXJDoe2Building::DeleteResultFiles() { XJ_DOE2B(DeleteResultFiles); }
bool TXJDoe2Building::CheckRunMessage(const std::string& /*Text*/) { XJ_DOE2B(CheckRunMessage); }
bool TXJDoe2Building::CheckRunWarning(const std::string& /*Text*/) { XJ_DOE2B(CheckRunWarning); }
bool TXJDoe2Building::CheckRunMessages() { XJ_DOE2B(CheckRunMessages); }
void TXJDoe2Building::ExecuteSimulatedSystems() { XJ_DOE2B(ExecuteSimulatedSystems); }
void TXJDoe2Building::InitAutoSize() { XJ_DOE2B(InitAutoSize); }
double TXJDoe2Building::GetSimulatedPeakLoad(TXJEnergyTransfertMode /*Mode*/) const { XJ_DOE2B(GetSimulatedPeakLoad); }
double TXJDoe2Building::GetSimulatedEnvelopeValue(int /*Index*/) const { XJ_DOE2B(GetSimulatedEnvelopeValue); }
double TXJDoe2Building::GetSimulatedPeakComponent(int /*Index*/, int /*a*/, int /*b*/) const
{
    XJ_DOE2B(GetSimulatedPeakComponent);
}
double TXJDoe2Building::GetSimulatedModeMonthlyLoad(TXJEnergyTransfertMode /*Mode*/, int /*Month*/) const
{
    XJ_DOE2B(GetSimulatedModeMonthlyLoad);
}
double TXJDoe2Building::GetSimulatedPeakModeDate(TXJEnergyTransfertMode /*Mode*/) const
{
    XJ_DOE2B(GetSimulatedPeakModeDate);
}
double TXJDoe2Building::GetSimulatedPlantEquipmentsMaxLoad(TXJEnergyTransfertMode /*Mode*/) const
{
    XJ_DOE2B(GetSimulatedPlantEquipmentsMaxLoad);
}
double TXJDoe2Building::GetSimulatedBoilerSize() const { XJ_DOE2B(GetSimulatedBoilerSize); }
double TXJDoe2Building::GetSimulatedBoilerLoad() const { XJ_DOE2B(GetSimulatedBoilerLoad); }
double TXJDoe2Building::GetSimulatedPlantValue(const std::string& /*Text*/, int /*Index*/) const
{
    XJ_DOE2B(GetSimulatedPlantValue);
}
double TXJDoe2Building::GetComputedArea() const { XJ_DOE2B(GetComputedArea); }
double TXJDoe2Building::GetTotalExhaustAir() const { XJ_DOE2B(GetTotalExhaustAir); }
double TXJDoe2Building::GetTotalOutsideAirRatio() const { XJ_DOE2B(GetTotalOutsideAirRatio); }
double TXJDoe2Building::GetTotalOutsideAirByPers() const { XJ_DOE2B(GetTotalOutsideAirByPers); }
double TXJDoe2Building::GetDhwCorrection(TXJEnergyType /*Energy*/) const { XJ_DOE2B(GetDhwCorrection); }
double TXJDoe2Building::GetCookingCorrection(TXJEnergyType /*Energy*/) const { XJ_DOE2B(GetCookingCorrection); }
double TXJDoe2Building::GetProcessCorrection(TXJEnergyType /*Energy*/) const { XJ_DOE2B(GetProcessCorrection); }
double TXJDoe2Building::GetCookingTransfertConsumption(TXJEnergyType /*Energy*/, int /*Month*/) const
{
    XJ_DOE2B(GetCookingTransfertConsumption);
}
double TXJDoe2Building::GetTotalCharge(TXJEnergyType /*Energy*/) const { XJ_DOE2B(GetTotalCharge); }
double TXJDoe2Building::GetMonthlyCharge(TXJEnergyType /*Energy*/, int /*Month*/) const { XJ_DOE2B(GetMonthlyCharge); }
double TXJDoe2Building::GetTotalEnergyMonthlyCharge(int /*Month*/) const { XJ_DOE2B(GetTotalEnergyMonthlyCharge); }
double TXJDoe2Building::GetMonthlyConsumption(TXJEnergyType /*Energy*/, int /*Month*/) const
{
    XJ_DOE2B(GetMonthlyConsumption);
}
double TXJDoe2Building::GetMonthlyDemand(TXJEnergyType /*Energy*/, int /*Month*/) const { XJ_DOE2B(GetMonthlyDemand); }
double TXJDoe2Building::GetUsageConsumption(TXJElectricalOrFuel /*Group*/, TXJUsageID /*EndUse*/, int /*Month*/) const
{
    XJ_DOE2B(GetUsageConsumption);
}
double TXJDoe2Building::GetEnergyYearUsage(TXJEnergyType /*Energy*/, TXJUsageID /*EndUse*/) const
{
    XJ_DOE2B(GetEnergyYearUsage);
}
double TXJDoe2Building::GetPeakBreakDownPourcentage(TXJEnergyType /*Energy*/, TXJUsageID /*EndUse*/,
                                                    int /*Month*/) const
{
    XJ_DOE2B(GetPeakBreakDownPourcentage);
}
double TXJDoe2Building::GetAddedConsumption(TXJEnergyType /*Energy*/, int /*Month*/) const
{
    XJ_DOE2B(GetAddedConsumption);
}
double TXJDoe2Building::GetOverLoadedHours(TXJEnergyTransfertMode /*Mode*/) const { XJ_DOE2B(GetOverLoadedHours); }
bool TXJDoe2Building::GetCoolingTowerDualUse() const { XJ_DOE2B(GetCoolingTowerDualUse); }
int TXJDoe2Building::GetNbOfTitlesHourlyReports() const { XJ_DOE2B(GetNbOfTitlesHourlyReports); }
double TXJDoe2Building::GetMonthlyEnergyUsage(TXJEnergyType /*Energy*/, TXJUsageID /*EndUse*/, int /*Month*/) const
{
    XJ_DOE2B(GetMonthlyEnergyUsage);
}
int TXJDoe2Building::Load(const std::string& /*cPath*/, const std::string& /*cFileName*/, bool /*CheckIni*/,
                          std::string& /*oName*/, std::string& /*ErrMsg*/)
{
    XJ_DOE2B(Load);
}

#undef XJ_DOE2B

// ---------------------------------------------------------------------------------------------------------
// TXJDoe2ExpandFile

namespace {

bool IsBdlComment(const std::string& trimmed) { return trimmed.empty() || trimmed[0] == '$'; }

// The name as written (quotes kept: BDL needs them for names with blanks) and the value of an item.
bool SplitBdlItem(const std::string& item, std::string& name, std::string& value)
{
    if (item.find('=') == std::string::npos) return false;
    SplitNameValue(item, '=', true, false, name, value);
    return true;
}

}   // namespace

TXJDoe2ExpandFile::TXJDoe2ExpandFile(TXJCustomCalculation* cCalculation) : TXJInputExpandFile(cCalculation) {}

TXJDoe2ExpandFile::TXJDoe2ExpandFile(TXJCustomCalculation* cCalculation, const plat::TStringList& cStrings)
    : TXJInputExpandFile(cCalculation, cStrings)
{}

std::string TXJDoe2ExpandFile::NormalizeLine(const std::string& line)
{
    const std::size_t eq = line.find('=');
    if (eq == std::string::npos) return plat::Trim(line);
    return plat::Trim(std::string_view(line).substr(0, eq)) + " = " + plat::Trim(std::string_view(line).substr(eq + 1));
}

int TXJDoe2ExpandFile::GetNamesLengthBlok()
{
    std::size_t longest = 0;
    std::string name, value;
    for (int i = 1; i < slBlok.Count(); ++i)
        if (SplitBdlItem(slBlok.Get(i), name, value)) longest = std::max(longest, plat::CharLength(name));
    return static_cast<int>(longest);
}

std::vector<std::string> TXJDoe2ExpandFile::GetBlockLines(bool /*withoutEnd*/)
{
    std::vector<std::string> lines;
    FTitleBlok = GetInfoBlok();
    if (!FTitleBlok.empty()) lines.push_back("$ " + FTitleBlok);
    const std::size_t width = static_cast<std::size_t>(GetNamesLengthBlok());
    std::string name, value;
    for (int i = 0; i < slBlok.Count(); ++i) {
        const std::string& item = slBlok.Get(i);
        if (SplitBdlItem(item, name, value)) {
            const std::size_t length = plat::CharLength(name);
            lines.push_back(name + std::string(width > length ? width - length : 0, ' ') + " = " + value);
        } else if (i < slBlok.Count() - 1) {
            lines.push_back(std::string(width + 3, ' ') + item);
        } else {
            lines.push_back(item);
        }
    }
    return lines;
}

void TXJDoe2ExpandFile::extract()
{
    TXJInputExpandFile::extract();
    BegBlk.clear();
    EndBlk.clear();
    std::string suffix;   // "." + the section of the last "INPUT" command
    bool open = false;   // inside a block that runs over several lines
    for (int j = 0; j < slFile.Count(); ++j) {
        std::string r = plat::Trim(slFile.Get(j));
        if (IsBdlComment(r)) continue;
        if (open) {
            if (r == BlockEnd) {
                EndBlk.back() = j;
                open = false;
            }
            continue;
        }
        const std::size_t eq = r.find('=');
        if (eq != std::string::npos)
            r = plat::Trim(plat::StringReplace(r.substr(0, eq), "\"", "")) + "=" + plat::Trim(r.substr(eq + 1));
        const bool oneLine = plat::EndsStr(BlockEnd, r);
        if (oneLine) r = plat::Trim(std::string_view(r).substr(0, r.size() - BlockEnd.size()));
        // The section command alone, or followed by a blank: a name such as "INPUT-ZONE" opens none.
        const bool section = plat::StartsStr(SectionCommand, r) &&
            (r.size() == SectionCommand.size() || r[SectionCommand.size()] == ' ' || r[SectionCommand.size()] == '\t');
        if (section) {
            const std::size_t blank = r.find_first_of(" \t");
            suffix =
                blank == std::string::npos ? std::string() : "." + plat::Trim(std::string_view(r).substr(blank + 1));
            slList.Add(r);
        } else {
            slList.Add(r + suffix);
        }
        BegBlk.push_back(j);
        EndBlk.push_back(j);
        open = !oneLine;
    }
    // a block left open runs to the end of the text
    if (open) EndBlk.back() = slFile.Count() - 1;
}

std::string TXJDoe2ExpandFile::GetInfoBlok()
{
    if (FNoBlok < 0 || static_cast<std::size_t>(FNoBlok) >= BegBlk.size()) return std::string();
    const int first = BegBlk[static_cast<std::size_t>(FNoBlok)];
    std::string title;
    for (int line = first - 1; line >= first - 2; --line) {
        if (line < 0 || line >= slFile.Count()) continue;
        const std::string text = plat::Trim(slFile.Get(line));
        if (!text.empty() && text[0] == '$') title = plat::Trim(plat::LeftStr(std::string_view(text).substr(1), 80));
    }
    return title;
}

int TXJDoe2ExpandFile::FindReferences(const std::string& BlockName)
{
    std::vector<TXJBlockReference> references;
    return FindReferences(BlockName, references, 0);
}

int TXJDoe2ExpandFile::FindReferences(const std::string& BlockName, std::vector<TXJBlockReference>& References,
                                      int MaxCount)
{
    References.clear();
    int count = 0;
    const std::size_t blocks = std::min(BegBlk.size(), EndBlk.size());
    for (std::size_t b = 0; b < blocks; ++b) {
        const int last = std::min(EndBlk[b], slFile.Count() - 1);
        for (int line = std::max(BegBlk[b], 0); line <= last; ++line) {
            const std::string& text = slFile.Get(line);
            const std::size_t eq = text.find('=');
            if (eq == std::string::npos || plat::Trim(std::string_view(text).substr(eq + 1)) != BlockName) continue;
            ++count;
            if (static_cast<int>(References.size()) < MaxCount) References.push_back({static_cast<int>(b), line});
        }
    }
    return count;
}
