#include "XJ.EE.Sim.Basics.HvacSystems.h"

#include "Plat.Text.h"
#include "TXJCustomBuildingSpace.h"
#include "XJ.EE.Sim.Abstract.h"
#include "XJ.EE.Sim.Basics.HvacSystem.h"
#include "XJ.EE.Sim.Basics.Ventilation.h"

// ---------------------------------------------------------------------------------------------------------
// TXJHvacSystems

TXJHvacSystems::TXJHvacSystems(TXJCustomBuilding* cBuilding, bool cOwnsObjects) : FBuilding(cBuilding)
{
    SetOwnsObjects(cOwnsObjects);
}

TXJHvacCustomSystem* TXJHvacSystems::Items(int i) const { return static_cast<TXJHvacCustomSystem*>(Get(i)); }

void TXJHvacSystems::DeleteAt(int Index)
{
    if (OwnsObjects()) Items(Index)->DetachLinks();
    Delete(Index);
    ++FofsNo;
}

int TXJHvacSystems::Remove(TXJHvacCustomSystem* HvacSystem)
{
    const int index = IndexOf(HvacSystem);
    if (index < 0) return -1;
    DeleteAt(index);
    return index;
}

void TXJHvacSystems::SetCorrRefgKwh(int Month, double Value)
{
    FCorrRefgKwh.at(static_cast<std::size_t>(Month)) = Value;
}

void TXJHvacSystems::SetCorrSpaceHeat(int Month, double Value)
{
    FCorrSpaceHeat.at(static_cast<std::size_t>(Month)) = Value;
}

double TXJHvacSystems::GetCorrRefgKwh(int Month) const
{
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
    for (int i = 0; i < Count(); ++i)
        if (plat::SameText(Items(i)->XMLID(), XMLID)) return Items(i);
    return nullptr;
}

TXJHvacCustomSystem* TXJHvacSystems::FindHvacFromTag(const std::string& Tag) const
{
    for (int i = 0; i < Count(); ++i)
        if (Items(i)->GetTag() == Tag) return Items(i);
    return nullptr;
}

void TXJHvacSystems::LinkAirMakeUp()
{
    for (int j = 0; j < Count(); ++j) {
        TXJHvacCustomSystem* sys = Items(j);
        const int i = sys->IdxAirMakeUp();
        if (i < 0 || i >= Count() || i > 255) continue;
        TXJHvacCustomSystem* makeUp = Items(i);
        makeUp->AddOutSideAirto(sys);
        // A make-up air system gives all its air to the systems it feeds.
        TXJHvacVentilationSystem& vent = makeUp->VentilationSystem();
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
        if (!sys->IsSysAm()) area += sys->BuildingSpaces().Area();
        const TXJHvacSystems& fed = sys->sysOutsideAirTo();
        for (int k = 0; k < fed.Count(); ++k) area += fed.Items(k)->BuildingSpaces().Area();
    }
    return area;
}

bool TXJHvacSystems::LoopInUse(TXJWaterLoopType LoopType) const { return AreaServedByLoop(LoopType, lutBoth) > 0; }

void TXJHvacSystems::Vlist(TXJvarList& /*sl*/) { XJ_ABSTRACT(TXJHvacSystems, Vlist); }

std::string TXJHvacSystems::ListTags() const
{
    std::string text = " ";
    for (int i = 0; i < Count(); ++i) {
        if (i > 0 && i % 4 == 0) text += "\r\n" + std::string(16, ' ');
        if (i > 0) text += " ";
        text += Items(i)->GetTag();
    }
    return text + " ";
}
