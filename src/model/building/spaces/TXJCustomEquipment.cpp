#include "TXJCustomEquipment.h"

#include "TXJCustomBuilding.h"
#include "TXJCustomBuildingSpace.h"
#include "TXJCustomInputFile.h"
#include "TXJCustomRefrigerationEquipment.h"
#include "XJ.EE.Sim.Abstract.h"
#include "XJ.EE.Sim.Basics.CoilSpecs.h"
#include "XJ.EE.Sim.Basics.HvacSystem.h"

// ---------------------------------------------------------------------------------------------------------
// TXJCustomEquipment

TXJCustomEquipment::TXJCustomEquipment(TXJCustomBuildingSpace* cBuildingSpace)
    : TXJObjectOfList(nullptr), FBuildingSpace(cBuildingSpace)
{}

TXJHvacCustomSystem* TXJCustomEquipment::HvacSystem() const
{
    return FBuildingSpace ? FBuildingSpace->HvacSystem() : nullptr;
}

bool TXJCustomEquipment::GetEnabled() const { return HvacSystem() != nullptr; }

void TXJCustomEquipment::Vlist(TXJvarList& /*sl*/) { XJ_ABSTRACT(TXJCustomEquipment, Vlist); }

void TXJCustomEquipment::ExecuteLoad() { TXJCustomBuilding::InputFile().addText(TagLogic(), "1"); }

void TXJCustomEquipment::ExecuteSystem()
{
    TXJHvacCustomSystem* system = HvacSystem();
    if (system && system->CoolingSystem()) system->CoolingSystem()->DehumidificationSystem().SetTypeOf(FTypeOfDehum);
    TXJCustomInputFile& input = TXJCustomBuilding::InputFile();
    input.addText(TagLogic(), "1");
    input.addValue("deshum", static_cast<int>(FTypeOfDehum) + 1);
}

// ---------------------------------------------------------------------------------------------------------
// TXJPool

TXJPool::TXJPool(TXJCustomBuildingSpace* cBuildingSpace) : TXJCustomEquipment(cBuildingSpace)
{
    InitTags("POOL");
    SetTagLogic("pool");
    Ftag2 = "DESH";
}

bool TXJPool::GetEnabled() const { XJ_ABSTRACT(TXJPool, GetEnabled); }

void TXJPool::Vlist(TXJvarList& /*sl*/) { XJ_ABSTRACT(TXJPool, Vlist); }

void TXJPool::ExecuteLoad() { XJ_ABSTRACT(TXJPool, ExecuteLoad); }

void TXJPool::ExecuteSystem() { XJ_ABSTRACT(TXJPool, ExecuteSystem); }

// ---------------------------------------------------------------------------------------------------------
// TXJCustomEquipments

TXJCustomEquipments::TXJCustomEquipments(TXJCustomBuilding* cBuilding) : FBuilding(cBuilding) {}

TXJCustomEquipment* TXJCustomEquipments::Items(int i) const { return static_cast<TXJCustomEquipment*>(Get(i)); }

bool TXJCustomEquipments::GetEnabledItems() const
{
    for (int i = 0; i < Count(); ++i)
        if (Items(i)->Enabled()) return true;
    return false;
}

void TXJCustomEquipments::ExecuteLoad(const TXJCustomBuildingSpace* Space) const
{
    if (TXJCustomEquipment* e = EquipmentOfSpace(Space)) e->ExecuteLoad();
}

void TXJCustomEquipments::ExecuteSystem(const TXJHvacCustomSystem* System) const
{
    if (TXJCustomEquipment* e = EquipmentOfSystem(System)) e->ExecuteSystem();
}

TXJCustomEquipment* TXJCustomEquipments::EquipmentOfSpace(const TXJCustomBuildingSpace* Space) const
{
    for (int i = 0; i < Count(); ++i) {
        TXJCustomEquipment* e = Items(i);
        if (e->Enabled() && e->BuildingSpace() == Space) return e;
    }
    return nullptr;
}

TXJCustomEquipment* TXJCustomEquipments::EquipmentOfSystem(const TXJHvacCustomSystem* System) const
{
    for (int i = 0; i < Count(); ++i) {
        TXJCustomEquipment* e = Items(i);
        if (e->Enabled() && e->BuildingSpace() && e->BuildingSpace()->HvacSystem() == System) return e;
    }
    return nullptr;
}

// ---------------------------------------------------------------------------------------------------------
// TXJPools

TXJPools::TXJPools(TXJCustomBuilding* cBuilding) : TXJCustomEquipments(cBuilding) {}

TXJPool* TXJPools::Items(int i) const { return static_cast<TXJPool*>(Get(i)); }

// ---------------------------------------------------------------------------------------------------------
// TXJCustomRefrigerationEquipments

TXJCustomRefrigerationEquipments::TXJCustomRefrigerationEquipments(TXJCustomBuilding* cBuilding)
    : TXJCustomEquipments(cBuilding)
{
    InitTags("REFR");
}

TXJCustomRefrigerationEquipment* TXJCustomRefrigerationEquipments::Items(int i) const
{
    return static_cast<TXJCustomRefrigerationEquipment*>(Get(i));
}

// ---------------------------------------------------------------------------------------------------------
// TXJRefrigeratedCounters

TXJRefrigeratedCounters::TXJRefrigeratedCounters(TXJCustomBuilding* cBuilding)
    : TXJCustomRefrigerationEquipments(cBuilding)
{}

TXJRefrigeratedCounter* TXJRefrigeratedCounters::CounterOfSpace(const TXJCustomBuildingSpace* Space) const
{
    return static_cast<TXJRefrigeratedCounter*>(EquipmentOfSpace(Space));
}

TXJRefrigeratedCounter* TXJRefrigeratedCounters::CounterOfSystem(const TXJHvacCustomSystem* System) const
{
    return static_cast<TXJRefrigeratedCounter*>(EquipmentOfSystem(System));
}

// ---------------------------------------------------------------------------------------------------------
// TXJColdRooms

TXJColdRooms::TXJColdRooms(TXJCustomBuilding* cBuilding) : TXJCustomRefrigerationEquipments(cBuilding) {}

TXJColdRoom* TXJColdRooms::ColdRoomOfSpace(const TXJCustomBuildingSpace* Space) const
{
    return static_cast<TXJColdRoom*>(EquipmentOfSpace(Space));
}

TXJColdRoom* TXJColdRooms::ColdRoomOfSystem(const TXJHvacCustomSystem* System) const
{
    return static_cast<TXJColdRoom*>(EquipmentOfSystem(System));
}

// ---------------------------------------------------------------------------------------------------------
// TXJRefrigerationEquipmentsList

TXJRefrigerationEquipmentsList::TXJRefrigerationEquipmentsList(TXJCustomBuilding* cBuilding) : FBuilding(cBuilding) {}

TXJCustomRefrigerationEquipments* TXJRefrigerationEquipmentsList::Items(int i) const
{
    return static_cast<TXJCustomRefrigerationEquipments*>(Get(i));
}

bool TXJRefrigerationEquipmentsList::IsValid() const { return true; }

// A refrigeration system's own Execute writes nothing: its writing runs through ExecuteSystem.
void TXJRefrigerationEquipmentsList::Execute()
{
    for (int i = 0; i < Count(); ++i)
        if (TXJCustomRefrigerationEquipments* list = Items(i); list->Enabled()) list->Execute();
}
