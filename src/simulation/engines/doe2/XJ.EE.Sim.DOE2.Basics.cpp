#include "XJ.EE.Sim.DOE2.Basics.h"

#include <cmath>

#include "Plat.Debug.h"
#include "Plat.Files.h"
#include "Plat.StringList.h"
#include "Plat.Text.h"
#include "TXJCustomThermalSpace.h"
#include "TXJProject.h"
#include "XJ.EE.Sim.Abstract.h"
#include "XJ.EE.Sim.Doe2.ExtractClass.h"
#include "XJ.EE.Sim.Utils.h"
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

TXJDoe2HvacSystem::TXJDoe2HvacSystem(TXJCustomBuilding* cBuilding, TXJHvacSystemType TypeOfSys, TXJHvacSystemType SType)
    : TXJHvacCustomSystem(cBuilding, TypeOfSys, SType)
{}

void TXJDoe2HvacSystem::Execute() { XJ_ABSTRACT(TXJDoe2HvacSystem, Execute); }

TXJCustomBuildingSpace* TXJDoe2HvacSystem::NewAirMakeUpSpace() { XJ_ABSTRACT(TXJDoe2HvacSystem, NewAirMakeUpSpace); }

// ---------------------------------------------------------------------------------------------------------
// TXJDoe2HvacCoolingSystem

TXJDoe2HvacCoolingSystem::TXJDoe2HvacCoolingSystem(TXJHvacCustomSystem* cHvacSystem)
    : TXJHvacCustomCoolingSystem(cHvacSystem)
{}

void TXJDoe2HvacCoolingSystem::Execute() { XJ_ABSTRACT(TXJDoe2HvacCoolingSystem, Execute); }

// ---------------------------------------------------------------------------------------------------------
// TXJDoe2HvacHeatingSystem

TXJDoe2HvacHeatingSystem::TXJDoe2HvacHeatingSystem(TXJHvacCustomSystem* cHvacSystem)
    : TXJHvacCustomHeatingSystem(cHvacSystem)
{}

void TXJDoe2HvacHeatingSystem::Execute() { XJ_ABSTRACT(TXJDoe2HvacHeatingSystem, Execute); }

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

void TXJDOE2Calculation::CopyFiles() { XJ_ABSTRACT(TXJDOE2Calculation, CopyFiles); }

void TXJDOE2Calculation::DeleteSimFiles(bool /*Flag*/) { XJ_ABSTRACT(TXJDOE2Calculation, DeleteSimFiles); }

void TXJDOE2Calculation::InitRunPeriod() { XJ_ABSTRACT(TXJDOE2Calculation, InitRunPeriod); }

void TXJDOE2Calculation::BuildInput() { XJ_ABSTRACT(TXJDOE2Calculation, BuildInput); }

std::int32_t TXJDOE2Calculation::GetTotalRuns() const { XJ_ABSTRACT(TXJDOE2Calculation, GetTotalRuns); }

std::string TXJDOE2Calculation::GetRunPeriod(int /*idx*/) const { XJ_ABSTRACT(TXJDOE2Calculation, GetRunPeriod); }

std::string TXJDOE2Calculation::FindInternalError(const plat::TStringList& /*sl*/)
{
    XJ_ABSTRACT(TXJDOE2Calculation, FindInternalError);
}

void TXJDOE2Calculation::Run(std::int32_t /*cRunMode*/) { XJ_ABSTRACT(TXJDOE2Calculation, Run); }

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
