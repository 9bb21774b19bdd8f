/*
 * Models the air side of an HVAC system: a ventilation system that owns exhaust, heat-recovery,
 * return-air and outside-air parts plus its own schedule, and writes their settings into the
 * template input file. Flows and pressures are derived from the owning system. Air-supplier
 * systems take their flow from the outside air of the spaces they feed. When the system reports
 * IsSysAmAndHasRecovery, the flow uses the spaces' recovery outside-air flows and static pressures
 * are scaled by FlowAmRatio. Keywords for night cycle, fan curve, economizer and recovery mode are
 * picked by the building's engine.
 */
#include "XJ.EE.Sim.Basics.Ventilation.h"

#include <algorithm>

#include "TXJCustomBuilding.h"
#include "TXJCustomBuildingSpace.h"
#include "TXJInputFile.h"
#include "TXJProject.h"
#include "TXJSimulationGlobals.h"
#include "TXJscheduleList.h"
#include "TXJvarFile.h"
#include "TXJvarList.h"
#include "XJ.EE.Sim.Abstract.h"
#include "XJ.EE.Sim.Basics.CoilSpecs.h"
#include "XJ.EE.Sim.Basics.Heatings.h"
#include "XJ.EE.Sim.Basics.HvacSystem.h"
#include "XJ.EE.Sim.Basics.HvacSystems.h"
#include "XJ.EE.Sim.Keywords.h"
#include "XJ.EE.Sim.Links.h"
#include "XJ.EE.Sim.Results.h"

namespace {

// The engine of the building whose system owns the ventilation; ctUndefined without one.
TXJCalculationType EngineOf(const TXJHvacVentilationSystem* Ventilation)
{
    const TXJHvacCustomSystem* sys = Ventilation ? Ventilation->HvacSystem() : nullptr;
    return XJBuildingCalculationType(sys ? sys->Building() : nullptr);
}

}   // namespace

// ---------------------------------------------------------------------------------------------------------
// TXJHvacVentilationExhaustSystem

TXJHvacVentilationExhaustSystem::TXJHvacVentilationExhaustSystem(TXJHvacVentilationSystem* cVentilationSystem)
    : TXJObject("EVAC"), FVentilationSystem(cVentilationSystem)
{}

// ---------------------------------------------------------------------------------------------------------
// TXJHvacVentilationRecoverySystem

TXJHvacVentilationRecoverySystem::TXJHvacVentilationRecoverySystem(TXJHvacVentilationSystem* cVentilationSystem)
    : TXJObject("RECUP"), FVentilationSystem(cVentilationSystem)
{
    // Recovery starts off.
    SetEnabled(false);
}

bool TXJHvacVentilationRecoverySystem::GetEnabled() const
{
    // The stored flag alone is not enough: recovery counts as enabled only while the owning
    // ventilation's return-air system is enabled. PeekEnabled reads the raw flag.
    return PeekEnabled() && FVentilationSystem && FVentilationSystem->ReturnAirSystem().Enabled();
}

double TXJHvacVentilationRecoverySystem::Efficiency() const
{
    // Only the hrtOther type uses the entered efficiency; every other type takes the project's
    // value for that type, or 0 when no project can be reached.
    if (FTypeOf == hrtOther) return Fefficiency;
    const TXJHvacCustomSystem* sys = FVentilationSystem ? FVentilationSystem->HvacSystem() : nullptr;
    const TXJProject* project = sys && sys->Building() ? sys->Building()->Project() : nullptr;
    return project ? project->GetRecoverySystemEfficiency(FTypeOf) : 0;
}

std::string TXJHvacVentilationRecoverySystem::ModeTag() const
{
    return std::string(RecoveryModeKeyword(EngineOf(FVentilationSystem), FMode));
}

// ---------------------------------------------------------------------------------------------------------
// TXJHvacVentilationReturnAirSystem

TXJHvacVentilationReturnAirSystem::TXJHvacVentilationReturnAirSystem(TXJHvacVentilationSystem* cVentilationSystem)
    : TXJObject("RET"), FVentilationSystem(cVentilationSystem)
{
    // Return air starts off, and because the recovery's GetEnabled depends on it, recovery stays
    // off until both flags are set.
    SetEnabled(false);
}

// ---------------------------------------------------------------------------------------------------------
// TXJHvacVentilationOutsideAirSystem

TXJHvacVentilationOutsideAirSystem::TXJHvacVentilationOutsideAirSystem(TXJHvacVentilationSystem* cVentilationSystem)
    : TXJObject("AN"),
      FScheduleAN(XJCreate<TXJScheduleListOA>(cVentilationSystem ? cVentilationSystem->HvacSystem() : nullptr, "AN")),
      FScheduleDA(XJCreate<TXJScheduleListDA>(cVentilationSystem ? cVentilationSystem->HvacSystem() : nullptr, "DA")),
      FVentilationSystem(cVentilationSystem)
{
    // the outside-air schedule follows the ventilation schedule
    if (cVentilationSystem) FScheduleAN->SetLinkedSchedule(&cVentilationSystem->Schedule());
}

TXJHvacVentilationOutsideAirSystem::~TXJHvacVentilationOutsideAirSystem() = default;

std::string TXJHvacVentilationOutsideAirSystem::ControlTag() const
{
    // The economizer keyword depends on the engine as well as on the control setting.
    return std::string(EconomizerKeyword(EngineOf(FVentilationSystem), FControl));
}

// ---------------------------------------------------------------------------------------------------------
// TXJHvacVentilationSystem

TXJHvacVentilationSystem::TXJHvacVentilationSystem(TXJHvacCustomSystem* cHvacSystem)
    : TXJObject("VENT"), FExhaustSystem(XJCreate<TXJHvacVentilationExhaustSystem>(this)),
      FRecoverySystem(XJCreate<TXJHvacVentilationRecoverySystem>(this)),
      FReturnAirSystem(XJCreate<TXJHvacVentilationReturnAirSystem>(this)), FHvacSystem(cHvacSystem),
      FSchedule(XJCreate<TXJScheduleListVN>(cHvacSystem)),
      FOutsideAirSystem(XJCreate<TXJHvacVentilationOutsideAirSystem>(this))
{}

TXJHvacVentilationSystem::~TXJHvacVentilationSystem() = default;

void TXJHvacVentilationSystem::SetSupply(double Value)
{
    // Setting the supply also resets the stored flow, which Flow() starts from for systems that
    // are not air suppliers.
    FSupply = Value;
    FFlow = Value;
}

// Air-supplier systems always autosize, whatever the stored flag says.
bool TXJHvacVentilationSystem::Autosize() const { return (FHvacSystem && FHvacSystem->IsAirSupplier()) || FAutosize; }

bool TXJHvacVentilationSystem::GoAutosize() const
{
    const TXJCustomBuilding* building = FHvacSystem ? FHvacSystem->Building() : nullptr;
    // Autosizing applies only when the building asks for systems to be autosized and Autosize()
    // holds; without a building it is off.
    return building && building->GetAutoSize(dstSYSTEMS) && Autosize();
}

double TXJHvacVentilationSystem::SimulatedFlow() const
{
    const TXJSimulatedHvacSystem* simulated = FHvacSystem ? FHvacSystem->SimulatedSystem() : nullptr;
    // Returns 0 until the owning system has a simulated counterpart.
    return simulated ? simulated->GetVentilationFlow() : 0;
}

double TXJHvacVentilationSystem::Flow() const
{
    double flow = FFlow;
    // Air suppliers ignore the stored flow and take it from the spaces they feed, using the
    // recovery flows when the system has recovery.
    if (FHvacSystem && FHvacSystem->IsAirSupplier())
        flow = FHvacSystem->IsSysAmAndHasRecovery() ? FlowToRec() : FlowTo();
    // Every result is kept between 10 and 9999999, so a stored flow of 0 gives 10.
    return std::clamp(flow, 10.0, 9999999.0);
}

namespace {

// The outside air of the spaces a system feeds, through one of the spaces' flows.
double FedOutsideAir(const TXJHvacCustomSystem* System, double (TXJCustomBuildingSpace::*SpaceFlow)() const)
{
    // Without a system, the floor value of 10 is returned directly.
    if (!System) return 10;
    auto sum = [SpaceFlow](const TXJBuildingSpaces& spaces) {
        double v = 0;
        for (int i = 0; i < spaces.Count(); ++i) v += (spaces.Items(i)->*SpaceFlow)();
        return v;
    };
    // A system whose IsSysAm holds leaves out its own spaces and counts only the spaces of the
    // systems it sends outside air to.
    double flow = System->IsSysAm() ? 0 : sum(System->BuildingSpaces());
    const TXJHvacSystems& fed = System->sysOutsideAirTo();
    for (int i = 0; i < fed.Count(); ++i) flow += sum(fed.Items(i)->BuildingSpaces());
    // 0.05 is added before the floor of 10 is applied: spaces summing to 7 give 10, and spaces
    // summing to 500 give 500.05.
    return std::max(flow + 0.05, 10.0);
}

}   // namespace

double TXJHvacVentilationSystem::FlowTo() const
{
    return FedOutsideAir(FHvacSystem, &TXJCustomBuildingSpace::OutsideAirFlow);
}

double TXJHvacVentilationSystem::FlowToRec() const
{
    return FedOutsideAir(FHvacSystem, &TXJCustomBuildingSpace::OutsideAirFlowRec);
}

// Both flows are floored at 10, so the divisor is never zero; for example, 1000 / 800 gives 1.25.
double TXJHvacVentilationSystem::FlowAmRatio() const { return FlowTo() / FlowToRec(); }

double TXJHvacVentilationSystem::ComputedStaticPressure() const
{
    // The corrected pressure is capped at the entered maximum.
    return std::min(CorrectedStaticPressure(), FMaxStaticPressure);
}

double TXJHvacVentilationSystem::ComputedDeltaT() const
{
    const double efficiency = Efficiency();
    // Zero efficiency gives 0 instead of a division; otherwise, for example, pressure 1.5 at
    // efficiency 0.6 gives 1.5 / 0.6 × 0.363 = 0.9075.
    return efficiency == 0 ? 0 : CorrectedStaticPressure() / efficiency * 0.363;
}

double TXJHvacVentilationSystem::DeltaT() const
{
    // The entered temperature rise is scaled by the system's supply correction, or kept as entered
    // when there is no system.
    return (FHvacSystem ? FHvacSystem->SupplyCorrection() : 1) * FDeltaT;
}

double TXJHvacVentilationSystem::PowerFlowRatio() const
{
    if (!FHvacSystem) return -1;
    // The reference building reads index 0, the proposed one 1; an undefined building reads as missing.
    const TXJCustomBuilding* building = FHvacSystem->Building();
    const int index = building ? static_cast<int>(building->TypeOf()) - 1 : -1;
    const TXJvarFile* view = FHvacSystem->vSyst();
    // A missing ratio reads as -1 and is still multiplied by the supply correction below.
    const double ratio = index >= 0 && view ? view->GetVarF("RATIO_KW_CFM", index) : -1;
    return ratio * FHvacSystem->SupplyCorrection();
}

double TXJHvacVentilationSystem::MinFanRatio() const
{
    const TXJvarFile* view = FHvacSystem ? FHvacSystem->vSyst() : nullptr;
    // Reads the variable named by this object's tag plus RATIO_MIN, indexed by the fan curve;
    // returns -1 without a view.
    return view ? view->GetVarF(GetTag() + "RATIO_MIN", FFanCurve) : -1;
}

std::string TXJHvacVentilationSystem::NightCycleTag() const
{
    return std::string(NightCycleKeyword(EngineOf(this), NightCycle()));
}

std::string TXJHvacVentilationSystem::FanCurveTag() const
{
    return std::string(FanControlKeyword(EngineOf(this), FFanCurve));
}

// Copies only the control settings and the parts' flags; efficiencies, pressures, fan control, the
// autosize flag and schedules stay as they are in Dest.
void TXJHvacVentilationSystem::AssignTo(TXJHvacVentilationSystem& Dest) const
{
    Dest.FInputAirTemperatureMode = FInputAirTemperatureMode;
    Dest.FFanCurve = FFanCurve;
    Dest.FSupply = FSupply;
    Dest.FFlow = FFlow;
    Dest.FSetPointReset = FSetPointReset;
    Dest.FCentralizedControl = FCentralizedControl;
    TXJHvacVentilationOutsideAirSystem& oa = *Dest.FOutsideAirSystem;
    oa.SetCO2Sensor(FOutsideAirSystem->CO2Sensor());
    oa.SetControl(FOutsideAirSystem->Control());
    oa.SetNoLocalOutsideAir(FOutsideAirSystem->NoLocalOutsideAir());
    TXJHvacVentilationRecoverySystem& rec = *Dest.FRecoverySystem;
    // Copies the raw recovery flag rather than GetEnabled, so the copy keeps it even when the
    // source's return air is off.
    rec.SetEnabled(FRecoverySystem->PeekEnabled());
    rec.SetTypeOf(FRecoverySystem->TypeOf());
    rec.SetMode(FRecoverySystem->Mode());
    Dest.FReturnAirSystem->SetEnabled(FReturnAirSystem->Enabled());
    Dest.FExhaustSystem->SetEnabled(FExhaustSystem->Enabled());
}

TXJHumidifyingSystem* TXJHvacVentilationSystem::HumidifyingSystem() const
{
    const TXJHvacCustomHeatingSystem* heating = FHvacSystem ? FHvacSystem->HeatingSystem() : nullptr;
    // Reached through the heating system's humidifier; null when either one is missing.
    return heating ? heating->Humidifier() : nullptr;
}

void TXJHvacVentilationSystem::Vlist(TXJvarList& sl)
{
    TXJObject::Vlist(sl, ClassName());
    sl.addFmt("Supply", FSupply, 0, 0);
    sl.addFmt("Flow", FFlow, 0, 0);
    sl.addFmt("FlowAutoSized", FFlowAutoSized, 0, 0);
    sl.addFmt("Autosize", TXJBool(Autosize()), "", "");
    sl.addFmt("InputAirTemperatureMode", static_cast<int>(FInputAirTemperatureMode), "[]");
    sl.addFmt("MechEfficiency", FMechEfficiency, 4, 0);
    sl.addFmt("MotorEfficiency", FMotorEfficiency, 4, 0);
    sl.addFmt("Efficiency", Efficiency(), 4, 0);
    sl.addFmt("StaticPressure", FStaticPressure, 4, 0);
    sl.addFmt("MaxStaticPressure", FMaxStaticPressure, 4, 0);
    sl.addFmt("DeltaT", FDeltaT, 2, 0);
    sl.addFmt("MotorPlacement", FMotorPlacement);
    sl.addFmt("CrankcaseHeat", FCrankcaseHeat, 2, 0);
    sl.addFmt("FanControl", static_cast<int>(FFanControl), "[]");
    sl.addFmt("LowSpeedRatios", static_cast<int>(FLowSpeedRatios), "[]");
    sl.addFmt("FanCurve", static_cast<int>(FFanCurve), "[]");
    sl.addFmt("FanCurveTag", FanCurveTag());
    sl.addFmt("SetPointReset", TXJBool(FSetPointReset), "", "");
    sl.addFmt("NightCycleTag", NightCycleTag());
    sl.addFmt("CentralizedControl", TXJBool(FCentralizedControl), "", "");
    sl.addFmt("AreaMinFlow", FAreaMinFlow, 4, 0);
    sl.addFmt("VavBoxMinAperture", FVavBoxMinAperture, 4, 0);
    sl.addFmt("SizingRatio", FSizingRatio, 4, 0);
    // Sorting is turned off for the parts that follow; each part is listed under its own node,
    // which DecLevel(1) closes.
    sl.SetGoSort(false);
    for (TXJObject* part :
         {static_cast<TXJObject*>(FRecoverySystem.get()), static_cast<TXJObject*>(FReturnAirSystem.get()),
          static_cast<TXJObject*>(FExhaustSystem.get()), static_cast<TXJObject*>(FOutsideAirSystem.get())}) {
        // The qualified call runs TXJObject's Vlist for each part, which bypasses any override a
        // part may have.
        part->TXJObject::Vlist(sl, part->ClassName());
        sl.SetGoSort(false);
        sl.DecLevel(1);
    }
}

void TXJHvacVentilationSystem::Execute()
{
    // The schedule is written either way, in its normal form when enabled and its OFF form
    // otherwise, and this happens before the input file is checked.
    if (Enabled())
        FSchedule->Execute();
    else
        FSchedule->ExecuteOFF();
    TXJInputFile* input = SimulationGlobals().TemplateLibrary.Get();
    if (!input) return;
    // The exhaust writes only its power-to-flow ratio, whether enabled or not.
    input->addValue(FExhaustSystem->GetTag() + "KW_CFM_Z", FExhaustSystem->PowerFlowRatio());
    TXJHvacVentilationOutsideAirSystem& air = *FOutsideAirSystem;
    // The outside-air schedules and limits are written only while outside air is enabled.
    if (air.Enabled()) {
        air.ScheduleAN().Execute();
        air.ScheduleDA().Execute();
        const std::string tag = air.GetTag();
        input->addValue(tag + "MAX", air.MaxFraction());
        input->addText(tag + "CTRL", air.ControlTag());
        input->addValue(tag + "MAX_T", air.OutsideMaximumTemp());
        input->addValue(tag + "MIN_T", air.OutsideMinimumTemp());
    }
    // the recovery's figures are written enabled or not
    input->addText(FRecoverySystem->GetTag() + "MODE", FRecoverySystem->ModeTag());
    input->addValue(FRecoverySystem->GetTag() + "EFF", FRecoverySystem->Efficiency());
    input->addValue(FReturnAirSystem->GetTag() + "EFF", FReturnAirSystem->Efficiency());
    input->addValue(FReturnAirSystem->GetTag() + "PRES_STAT", FReturnAirSystem->ComputedStaticPressure());
    const std::string tag = GetTag();
    input->addText(tag + "OPT_NUIT", NightCycleTag());
    input->addText(tag + "CTRL", std::string(FanControlKeywords.at(FFanControl)));
    input->addText(tag + "CTRL_RAT", std::string(LowSpeedRatioTexts.at(FLowSpeedRatios)));
    input->addText(tag + "FAN_CURV", FanCurveTag());
    input->addText(tag + "EMPLACEMENT", FMotorPlacement);
    // Air goes through plenum zones when the system has a plenum space, and through ducts
    // otherwise.
    input->addText(tag + "PATH", FHvacSystem && FHvacSystem->PlenumBuildingSpace() ? "PLENUM-ZONES" : "DUCT");
    input->addValue(tag + "FLOW", Flow(), 0);
    input->addValue(tag + "DT", DeltaT());
    input->addValue(tag + "RATIO_MIN", MinFanRatio());
    // These fan figures use fixed names without the object's tag.
    input->addValue("EFF_ALI_MEC", FMechEfficiency);
    input->addValue("EFF_ALI", Efficiency());
    input->addValue("EFF_ALI_MOT", FMotorEfficiency);
    input->addValue("PRES_STAT_ALI", ComputedStaticPressure());
    input->addValue("PUIS_CH_BLOC", FCrankcaseHeat);
    input->addValue("RATIO_KW_CFM", PowerFlowRatio());
    // One decision feeds both the $ marker in the template and the logic flag, so the two always
    // agree.
    const bool autosize = GoAutosize();
    input->addText(tag + "AUTOSIZE", autosize ? "$" : "");
    input->addValue(GetTagLogic() + "_autosize", autosize);
}

// ---------------------------------------------------------------------------------------------------------
// Static pressures

namespace {

double ResolvedPressure(double Entered, const TXJHvacCustomSystem* System, bool Return)
{
    // A negative entry means the building default for this system type is used; without a system
    // it becomes 0. For example, 2.5 stays 2.5, while -1 gives the default, or 0 when there is no
    // system.
    if (Entered >= 0 || !System) return std::max(Entered, 0.0);
    return XJBuildingDefaultStaticPressure(System->Building(), System->TypeOf(), System->ValueIndex(), Return);
}

double Corrected(double Pressure, const TXJHvacCustomSystem* System)
{
    // For systems with recovery, the pressure scales with FlowAmRatio; for example, 2.0 × 1.25
    // gives 2.5.
    if (System && System->IsSysAmAndHasRecovery()) return Pressure * System->VentilationSystem().FlowAmRatio();
    return Pressure;
}

}   // namespace

double TXJHvacVentilationSystem::GetStaticPressure() const
{
    return ResolvedPressure(FStaticPressure, FHvacSystem, false);
}

double TXJHvacVentilationSystem::CorrectedStaticPressure() const { return Corrected(GetStaticPressure(), FHvacSystem); }

double TXJHvacVentilationReturnAirSystem::GetStaticPressure() const
{
    // Follows the same rule as the supply side, but asks for the return default.
    return ResolvedPressure(FStaticPressure, FVentilationSystem ? FVentilationSystem->HvacSystem() : nullptr, true);
}

double TXJHvacVentilationReturnAirSystem::CorrectedStaticPressure() const
{
    return Corrected(GetStaticPressure(), FVentilationSystem ? FVentilationSystem->HvacSystem() : nullptr);
}

double TXJHvacVentilationReturnAirSystem::ComputedStaticPressure() const
{
    // Capped at the return air's own maximum.
    return std::min(CorrectedStaticPressure(), FMaxStaticPressure);
}
