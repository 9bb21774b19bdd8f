#include "XJ.EE.Sim.Basics.HvacSystems.h"

#include "XJ.EE.Sim.Abstract.h"
#include "XJ.EE.Sim.Basics.HvacSystem.h"

// ---------------------------------------------------------------------------------------------------------
// TXJHvacSystems

TXJHvacSystems::TXJHvacSystems(TXJCustomBuilding* cBuilding, bool cOwnsObjects) : FBuilding(cBuilding)
{
    SetOwnsObjects(cOwnsObjects);
}

TXJHvacCustomSystem* TXJHvacSystems::Items(int i) const
{
    return static_cast<TXJHvacCustomSystem*>(Get(i));
}

void TXJHvacSystems::DeleteAt(int Index)
{
    Delete(Index);
    ++FofsNo;
}

void TXJHvacSystems::SetCorrRefgKwh(int Month, double Value)
{
    FCorrRefgKwh.at(static_cast<std::size_t>(Month)) = Value;
}

void TXJHvacSystems::SetCorrSpaceHeat(int Month, double Value)
{
    FCorrSpaceHeat.at(static_cast<std::size_t>(Month)) = Value;
}

double TXJHvacSystems::GetCorrRefgKwh(int /*Month*/) const
{
    XJ_ABSTRACT(TXJHvacSystems, GetCorrRefgKwh);
}

double TXJHvacSystems::GetCorrSpaceHeat(int /*Month*/) const
{
    XJ_ABSTRACT(TXJHvacSystems, GetCorrSpaceHeat);
}

bool TXJHvacSystems::NeedAutoSizing() const
{
    XJ_ABSTRACT(TXJHvacSystems, GetNeedAutoSizing);
}

double TXJHvacSystems::Supply() const
{
    XJ_ABSTRACT(TXJHvacSystems, GetSupply);
}

TXJHvacCustomSystem* TXJHvacSystems::ItemByXMLID(const std::string& XMLID) const
{
    for (int i = 0; i < Count(); ++i)
        if (Items(i)->XMLID() == XMLID)
            return Items(i);
    return nullptr;
}

TXJHvacCustomSystem* TXJHvacSystems::FindHvacFromTag(const std::string& /*Tag*/) const
{
    XJ_ABSTRACT(TXJHvacSystems, FindHvacFromTag);
}

void TXJHvacSystems::LinkAirMakeUp()
{
    XJ_ABSTRACT(TXJHvacSystems, LinkAirMakeUp);
}

bool TXJHvacSystems::LoopInUse(TXJWaterLoopType /*LoopType*/) const
{
    XJ_ABSTRACT(TXJHvacSystems, LoopInUse);
}

void TXJHvacSystems::Vlist(TXJvarList& /*sl*/)
{
    XJ_ABSTRACT(TXJHvacSystems, Vlist);
}
