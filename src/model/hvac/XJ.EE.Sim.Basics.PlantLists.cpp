#include "XJ.EE.Sim.Basics.PlantLists.h"

#include "Plat.Text.h"
#include "XJ.EE.Sim.Abstract.h"
#include "XJ.EE.Sim.Basics.PlantEquipment.h"

// ---------------------------------------------------------------------------------------------------------
// TXJCustomPlantEquipments

TXJCustomPlantEquipments::TXJCustomPlantEquipments(TXJPlantEquipmentType cTypeOf, TXJCustomPlant* cPlant,
                                                   const std::string& SufLogic)
    : FTypeOf(cTypeOf), FPlant(cPlant)
{
    InitTags(cTypeOf == peBoiler ? "BOILER" : cTypeOf == peChiller ? "CHILLER" : "x");
    SetTagLogic(std::string(cTypeOf == peBoiler ? "boilers" : cTypeOf == peChiller ? "Chillers" : "x") + SufLogic);
    FTypeOfETM = cTypeOf == peChiller ? etmCooling : etmHeating;
}

TXJPlantEquipment* TXJCustomPlantEquipments::Items(int i) const { return static_cast<TXJPlantEquipment*>(Get(i)); }

TXJPlantEquipment* TXJCustomPlantEquipments::ItemByXMLID(const std::string& XMLID) const
{
    TXJPlantEquipment* found = nullptr;
    for (int i = 0; i < Count(); ++i)
        if (plat::SameText(Items(i)->XMLID(), XMLID)) found = Items(i);
    return found;
}

double TXJCustomPlantEquipments::GetTotalSizing() const { XJ_ABSTRACT(TXJCustomPlantEquipments, GetTotalSizing); }

bool TXJCustomPlantEquipments::GetIsEnabled() const { XJ_ABSTRACT(TXJCustomPlantEquipments, GetIsEnabled); }

void TXJCustomPlantEquipments::Vlist(TXJvarList& /*sl*/) { XJ_ABSTRACT(TXJCustomPlantEquipments, Vlist); }

void TXJCustomPlantEquipments::Execute() { XJ_ABSTRACT(TXJCustomPlantEquipments, Execute); }

// ---------------------------------------------------------------------------------------------------------
// TXJBoilers

TXJBoilers::TXJBoilers(TXJCustomPlant* cPlant, const std::string& SufLogic)
    : TXJCustomPlantEquipments(peBoiler, cPlant, SufLogic)
{}

TXJBoiler* TXJBoilers::Items(int i) const { return static_cast<TXJBoiler*>(Get(i)); }

// ---------------------------------------------------------------------------------------------------------
// TXJChillers

TXJChillers::TXJChillers(TXJCustomPlant* cPlant) : TXJCustomPlantEquipments(peChiller, cPlant, std::string()) {}

TXJChiller* TXJChillers::Items(int i) const { return static_cast<TXJChiller*>(Get(i)); }

// ---------------------------------------------------------------------------------------------------------
// TXJPlantEquipmentsList

TXJPlantEquipmentsList::TXJPlantEquipmentsList(TXJCustomPlant* cPlant) : FPlant(cPlant) { SetOwnsObjects(false); }

bool TXJPlantEquipmentsList::IsValid() const
{
    // Every enabled equipment is checked, so each adds its own message.
    bool valid = true;
    for (int l = 0; l < Count(); ++l) {
        const auto* list = static_cast<const TXJCustomPlantEquipments*>(Items(l));
        for (int i = 0; i < list->Count(); ++i) {
            TXJPlantEquipment* e = list->Items(i);
            if (e->Enabled()) valid = e->GetIsValid() && valid;
        }
    }
    return valid;
}

bool TXJPlantEquipmentsList::HaveGeothermy() const { XJ_ABSTRACT(TXJPlantEquipmentsList, HaveGeothermy); }
