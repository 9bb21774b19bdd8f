/*
 * Keeps the HVAC systems of a building, or a list that only refers to systems, and answers
 * questions about the whole set: supply, heat-pump capacity, monthly corrections and the area
 * served through each water loop. LinkAirMakeUp uses each system's IdxAirMakeUp to fill the
 * make-up system's outside-air-to list, and AreaServedByLoop relies on those links. Execute writes
 * the on and off schedules, the loops in use, then each enabled system, and ends with addList.
 * AddFunction and AddDummySpace add their sections separately. FofsNo counts removals, owning list
 * or not.
 */
#include "XJ.EE.Sim.Basics.HvacSystems.h"

#include "Plat.Text.h"
#include "TXJCustomBuilding.h"
#include "TXJCustomBuildingSpace.h"
#include "TXJCustomEquipment.h"
#include "TXJCustomRefrigerationEquipment.h"
#include "TXJCustomThermalSpace.h"
#include "TXJInputFile.h"
#include "TXJSimulationGlobals.h"
#include "TXJscheduleList.h"
#include "TXJvarFile.h"
#include "TXJvarList.h"
#include "XJ.EE.Sim.Abstract.h"
#include "XJ.EE.Sim.Basics.CoilSpecs.h"
#include "XJ.EE.Sim.Basics.HvacSystem.h"
#include "XJ.EE.Sim.Basics.Ventilation.h"
#include "XJ.EE.Sim.Basics.WaterLoops.h"
#include "XJ.EE.Sim.Links.h"
#include "XJ.EE.Sim.Utils.h"
#include "XJ.utils.h"

// ---------------------------------------------------------------------------------------------------------
// TXJHvacSystems

TXJHvacSystems::TXJHvacSystems(TXJCustomBuilding* cBuilding, bool cOwnsObjects) : FBuilding(cBuilding)
{
    // The ownership flag decides whether DeleteAt detaches a system before removing it.
    SetOwnsObjects(cOwnsObjects);
}

void TXJHvacSystems::DeleteAt(int Index)
{
    // Only the owning list detaches, because a reference list such as an outside-air-to list must
    // not unlink a system that is still in the building.
    if (OwnsObjects()) Items(Index)->DetachLinks();
    Delete(Index);
    // Counted after every removal, so the numbering of later systems sees it whichever list
    // removed the entry.
    ++FofsNo;
}

int TXJHvacSystems::Remove(TXJHvacCustomSystem* HvacSystem)
{
    const int index = IndexOf(HvacSystem);
    // An absent system leaves the list and FofsNo untouched.
    if (index < 0) return -1;
    DeleteAt(index);
    return index;
}

void TXJHvacSystems::SetCorrRefgKwh(int Month, double Value)
{
    // at() throws std::out_of_range for a month outside 0..12, where 12 is the year slot.
    FCorrRefgKwh.at(static_cast<std::size_t>(Month)) = Value;
}

void TXJHvacSystems::SetCorrSpaceHeat(int Month, double Value)
{
    FCorrSpaceHeat.at(static_cast<std::size_t>(Month)) = Value;
}

double TXJHvacSystems::GetCorrRefgKwh(int Month) const
{
    // The stored correction plus each system's kind-3 refrigeration energy. For example, stored 5
    // and two systems giving 1.5 and 2 return 8.5.
    double v = FCorrRefgKwh.at(static_cast<std::size_t>(Month));
    for (int i = 0; i < Count(); ++i) v += Items(i)->GetRefrigerationEnergy(Month, 3);
    return v;
}

double TXJHvacSystems::GetCorrSpaceHeat(int Month) const
{
    double v = FCorrSpaceHeat.at(static_cast<std::size_t>(Month));
    for (int i = 0; i < Count(); ++i) v += Items(i)->GetSpaceHeatCorrection(Month);
    return v;
}

bool TXJHvacSystems::NeedAutoSizing() const
{
    // Stops at the first system that wants auto-sizing.
    for (int i = 0; i < Count(); ++i)
        if (Items(i)->GetGoAutoSize()) return true;
    return false;
}

double TXJHvacSystems::Supply() const
{
    double v = 0;
    for (int i = 0; i < Count(); ++i) v += Items(i)->VentilationSystem().Supply();
    return v;
}

TXJHvacCustomSystem* TXJHvacSystems::ItemByXMLID(const std::string& XMLID) const
{
    // Case-insensitive comparison; the first match wins.
    for (int i = 0; i < Count(); ++i)
        if (plat::SameText(Items(i)->XMLID(), XMLID)) return Items(i);
    return nullptr;
}

TXJHvacCustomSystem* TXJHvacSystems::FindHvacFromTag(const std::string& Tag) const
{
    // Exact, case-sensitive tag comparison; the first match wins.
    for (int i = 0; i < Count(); ++i)
        if (Items(i)->GetTag() == Tag) return Items(i);
    return nullptr;
}

void TXJHvacSystems::LinkAirMakeUp()
{
    for (int j = 0; j < Count(); ++j) {
        TXJHvacCustomSystem* sys = Items(j);
        const int i = sys->IdxAirMakeUp();
        // An index of -1 (the default), one outside the list, or one above 255 leaves the system
        // without a make-up link.
        if (i < 0 || i >= Count() || i > 255) continue;
        TXJHvacCustomSystem* makeUp = Items(i);
        // The fed system joins the make-up system's outside-air-to list, which AreaServedByLoop
        // and HasOutsideAirTo read.
        makeUp->AddOutSideAirto(sys);
        // A make-up air system gives all its air to the systems it feeds.
        TXJHvacVentilationSystem& vent = makeUp->VentilationSystem();
        // Once zeroed, later systems fed by the same make-up system find a supply of 0 and skip
        // this step.
        if (vent.Supply() > 0) {
            vent.SetSupply(0);
            vent.SetFlow(0);
        }
    }
}

double TXJHvacSystems::AreaServedByLoop(TXJWaterLoopType LoopType, TXJLoopUtilizationType Utilization) const
{
    double area = 0;
    for (int i = 0; i < Count(); ++i) {
        const TXJHvacCustomSystem* sys = Items(i);
        if (!sys->UsesLoop(LoopType, Utilization)) continue;
        // Example: a system using the loop with 100 of its own area feeds two systems of 50 and
        // 30, giving 180. As a multi-zone make-up-air system it gives 80. The fed systems count
        // whether or not they use the loop themselves.
        if (!sys->IsSysAm()) area += sys->BuildingSpaces().Area();
        const TXJHvacSystems& fed = sys->sysOutsideAirTo();
        for (int k = 0; k < fed.Count(); ++k) area += fed.Items(k)->BuildingSpaces().Area();
    }
    return area;
}

// lutBoth counts a system whatever its utilization, so any served area marks the loop as used.
bool TXJHvacSystems::LoopInUse(TXJWaterLoopType LoopType) const { return AreaServedByLoop(LoopType, lutBoth) > 0; }

double TXJHvacSystems::HeatPumpCapacity() const
{
    double v = 0;
    for (int i = 0; i < Count(); ++i)
        if (Items(i)->IsHP()) v += Items(i)->HeatingCapacity();
    return v;
}

bool TXJHvacSystems::NeedCoolingFunction() const
{
    for (int i = 0; i < Count(); ++i)
        if (Items(i)->BuildingSpaces().NeedCoolingFunction()) return true;
    return false;
}

bool TXJHvacSystems::HasHotWaterHeating() const
{
    for (int i = 0; i < Count(); ++i)
        if (Items(i)->HasHotWaterHeating()) return true;
    return false;
}

void TXJHvacSystems::Vlist(TXJvarList& sl)
{
    // The systems come first, then a "*Total*" node in insertion order.
    VlistItems(sl);
    sl.AddNodeAndTitle("*Total*");
    sl.SetGoSort(false);
    auto flag = [&sl](const std::string& Key, bool Value) { sl.addFmt(Key, TXJBool(Value), "", ""); };
    sl.addFmt("HeatPumpCapacity", HeatPumpCapacity(), 0, 0);
    sl.addFmt("OfsNo", static_cast<int>(FofsNo));
    sl.addFmt("Supply", Supply(), 0, 0);
    flag("NeedCoolingFunction", NeedCoolingFunction());
    flag("NeedAutoSizing", NeedAutoSizing());
    flag("HasHotWaterHeating", HasHotWaterHeating());
    // Loop types 1 to 8. The area key takes the first letter of the utilization name, one entry
    // per peripheral, central and both.
    for (int t = 1; t <= 8; ++t) {
        const auto type = static_cast<TXJWaterLoopType>(t);
        const std::string code(WaterLoopTypeCodes.at(type));
        flag("NeedWaterLoop[" + code + "]", LoopInUse(type));
        for (TXJLoopUtilizationType u : {lutPeripheral, lutCentral, lutBoth})
            sl.addFmt("AreaWaterLoop[" + code + "." + std::string(LoopUtilizationNames(u)).substr(0, 1) + "]",
                      AreaServedByLoop(type, u), 0, 0);
    }
    sl.DecLevel(1);
    sl.DecLevel(1);
}

void TXJHvacSystems::Execute()
{
    TXJCustomInputFile& input = TXJCustomBuilding::InputFile();
    // Each state sets SY_TAG and writes its section once. Registering the section in both schedule
    // lists keeps it from being written a second time later.
    for (const char* state : {"ON", "OFF"}) {
        const std::string section = std::string("SY-") + state;
        input.addText("SY_TAG", state);
        input.addSectionOnce(section);
        // Written now: neither the library schedules nor the schedules supplied as text emit it again.
        if (input.ListSCHinput.IndexOf(section) < 0) input.ListSCHinput.Add(section);
        if (input.ListSCH2input.IndexOf(section) < 0) input.ListSCH2input.Add(section);
    }
    // The DOE-2.2 plant writes the loops itself.
    if (FBuilding && XJBuildingCalculationType(FBuilding) != ctDOE22)
        for (int t = 0; t <= 8; ++t) {
            // Every loop type from 0 to 8 is tried. Only loops in use and present in the building
            // write their input.
            const auto type = static_cast<TXJWaterLoopType>(t);
            if (!LoopInUse(type)) continue;
            if (TXJCustomWaterLoop* loop = FBuilding->WaterLoops().LoopOfType(type)) loop->Execute();
        }
    // Disabled systems write nothing.
    for (int i = 0; i < Count(); ++i)
        if (Items(i)->Enabled()) Items(i)->Execute();
    input.addList();
}

void TXJHvacSystems::ExecuteExpanded()
{
    for (int i = 0; i < Count(); ++i)
        if (Items(i)->Enabled()) Items(i)->ExecuteExpanded();
}

void TXJHvacSystems::AddDummySpace()
{
    TXJCustomInputFile& input = TXJCustomBuilding::InputFile();
    for (int i = 0; i < Count(); ++i) {
        TXJHvacCustomSystem* sys = Items(i);
        // Skipped unless this is a multi-zone make-up-air system whose NewAirMakeUpSpace gives a
        // space and which has at least one building space.
        if (!sys->IsSysAm() || !sys->NewAirMakeUpSpace() || sys->BuildingSpaces().Count() == 0) continue;
        const TXJCustomBuildingSpace* space = sys->BuildingSpaces().Items(0);
        const TXJThermalSpaces& zones = space->ThermalSpaces();
        // The tag comes from the first thermal zone of the first space, and is empty when that
        // space has no zones.
        input.addText("TAG", zones.Count() > 0 ? zones.Items(0)->GetTagLoads() : std::string());
        input.addText("TZNAME", space->Name());
        input.AddSection("LOAD.Z3");
    }
}

namespace {

// The cooling function's set point and maximum, from the first system's view.
void ExecuteFunctionLimits(TXJCustomInputFile& Input, const TXJHvacCustomSystem& First)
{
    const TXJHvacCustomCoolingSystem* cooling = First.CoolingSystem();
    // Without a cooling specification the keys fall back to the "RF_" prefix. Without a view both
    // values are -1.
    const std::string tag = cooling ? cooling->GetTag() : std::string("RF_");
    const TXJvarFile* view = First.vSyst();
    // Entry 0 of the function variable is the set point, entry 1 the maximum.
    Input.addValue(tag + "SET", view ? view->GetVarF(tag + "FCT", 0) : -1.0);
    Input.addValue(tag + "MAX", view ? view->GetVarF(tag + "FCT", 1) : -1.0);
}

}   // namespace

void TXJHvacSystems::AddFunction()
{
    // An empty list writes no function at all, not even the cooling one.
    if (Count() == 0) return;
    TXJCustomInputFile& input = TXJCustomBuilding::InputFile();
    const TXJHvacCustomSystem& first = *Items(0);
    // The cooling function is written at most once for the building, whichever system needs it.
    if (NeedCoolingFunction()) {
        ExecuteFunctionLimits(input, first);
        input.AddSection("COOLING.1");
    }
    for (int i = 0; i < Count(); ++i) {
        const TXJHvacCustomSystem* sys = Items(i);
        // Pool dehumidification takes precedence: a system with it never gets the anti-fogging
        // section.
        if (sys->HasPoolOA()) {
            input.addValue("IDX_DSYS", static_cast<int>(sys->RefNo()));
            const TXJPools& pools = FBuilding->Pools();
            // Only the first pool's outside-air ratio is used, and 0 when the building has no
            // pools.
            input.addValue("POURC_AN", pools.Count() > 0 ? pools.Items(0)->GetRatioOA() : 0.0);
            const TXJHvacDehumidificationSystem& dehum = sys->CoolingSystem()->DehumidificationSystem();
            input.addValue(dehum.GetTag() + "MAX", dehum.SetPoint());
            input.addText(SystemTag("DA"), sys->VentilationSystem().OutsideAirSystem().ScheduleDA().Name());
            input.AddSection("POOL.2");
        } else if (sys->NeedAntiFoggingFunction()) {
            ExecuteFunctionLimits(input, first);
            // The system's RefNo as a two-character code.
            input.addText("IDS", IntToCodeStr(sys->RefNo(), 2, false));
            // The levels of the counter this system serves, the same that asked for the function.
            const TXJCustomRefrigerationEquipment* counter = FBuilding->RefrigeratedCounters().CounterOfSystem(sys);
            // Without a counter for this system, only the limits and IDS are written before the
            // section.
            if (counter) {
                const TXJAntiFoggingControlType control = counter->AntiFogging();
                const TXJTemperatureLevels& levels = counter->TemperatureLevels();
                for (int k = 0; k < levels.Count(); ++k) {
                    const TXJCustomTemperatureLevel* level = levels.Items(k);
                    const std::string tag = level->Tag();
                    const bool on = level->Enabled();
                    // Each level gets " " on one of its two keys when it is enabled and the
                    // control matches that key (proportional for 1, 50 percent for 2), else "c".
                    input.addText(tag + "1", on && control == raftProportional ? " " : "c");
                    input.addText(tag + "2", on && control == raft50pc ? " " : "c");
                    input.addValue("RAC_" + tag, level->GetAntiFoggingRatio(), 2);
                    input.addValue("RNL_" + tag, level->GetNoLightingRatio(), 2);
                }
            }
            input.AddSection("COUNTER.2");
        }
    }
}

std::string TXJHvacSystems::ListTags() const
{
    std::string text = " ";
    for (int i = 0; i < Count(); ++i) {
        // Trace with five tags: " T0 T1 T2 T3", then at i = 4 a CRLF and 16 blanks, plus the
        // separating blank, so T4 follows 17 blanks; a final blank ends the text.
        if (i > 0 && i % 4 == 0) text += "\r\n" + std::string(16, ' ');
        if (i > 0) text += " ";
        text += Items(i)->GetTag();
    }
    return text + " ";
}
