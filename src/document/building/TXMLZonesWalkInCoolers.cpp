#include "TXMLZonesWalkInCoolers.h"

#include <algorithm>

#include "Plat.Format.h"
#include "TXJProject.h"
#include "TXMLElementCoquille.h"
#include "TXMLPlantContainer.h"
#include "XJ.EE.XML.Vocation.Repair.h"

namespace {

double AreaOf(const plat::TXMLNode* Class) { return Class ? CellNumberOf(*Class, "CoolerArea", 0) : 0; }

IXMLZonePtr ZoneAbove(const plat::TXMLNode& Coolers)
{
    return std::dynamic_pointer_cast<IXMLZone>(Coolers.ParentNode());
}
}   // namespace

void TXMLZonesWalkInCoolers::RegisterChildClasses(plat::TXMLRegistrations& r) const
{
    XJ_ZONES_WALK_IN_COOLERS_TAGS(XJ_TAG_REG)
}

double TXMLZonesWalkInCoolers::GetTotalCoolerArea()
{
    double total = 0;
    for (const char* tag : {"LowTempWalkInCooler", "MidTempWalkInCooler"})
        if (auto cls = FindChildNode(tag)) total += CellNumberOf(*cls, "CoolerArea", 0);
    return total;
}

void TXMLWalkInCoolerType::RegisterChildClasses(plat::TXMLRegistrations& r) const
{
    XJ_WALK_IN_COOLER_TYPE_TAGS(XJ_TAG_REG)
}

int TXMLWalkInCoolerType::GetLevel()
{
    const std::string tag = LocalName();
    if (tag == "LowTempWalkInCooler") return 0;
    if (tag == "MidTempWalkInCooler") return 1;
    return -1;
}

std::string TXMLWalkInCoolerType::GetCaption()
{
    switch (GetLevel()) {
    case 0: return "Chambre froide basse température";
    case 1: return "Chambre froide moyenne température";
    default: return "";
    }
}

int TXMLZonesWalkInCoolers::CountServedClasses()
{
    auto zone = ZoneAbove(*this);
    auto category = zone ? zone->GetZoneCategory() : nullptr;
    if (!category || !category->Get_WALK_IN_COOLER() || !plant::PackagedMonozoneSystem(zone)) return 0;
    int n = 0;
    for (const char* tag : {"LowTempWalkInCooler", "MidTempWalkInCooler"})
        if (AreaOf(FindChildNode(tag).get()) > 0) ++n;
    return n;
}

IXMLWalkInCoolerTypePtr TXMLZonesWalkInCoolers::GetUsedClass(int Index)
{
    int used = -1;
    for (const char* tag : {"LowTempWalkInCooler", "MidTempWalkInCooler"}) {
        auto cls = FindChildNode(tag);
        if (AreaOf(cls.get()) > 0 && ++used == Index) return plat::IntfCast<IXMLWalkInCoolerType>(cls);
    }
    return nullptr;
}

bool TXMLZonesWalkInCoolers::CoolersServedBySystem()
{
    if (GetTotalCoolerArea() <= 0) return false;
    auto system = plant::PackagedMonozoneSystem(ZoneAbove(*this));
    return system && !system->IsIndirect();
}

void TXMLZonesWalkInCoolers::Repair()
{
    RepairChoiceCell(*Get_CompressorCondensingType(), "CompressorCondensingType", false);
    RepairChoiceCell(*Get_PressureControl(), "PressureControl", false);
    RepairChoiceCellWithMessage(*Get_CoolingRecoveryType(), "CoolingRecoveryType",
                                plant::RefrigerationRecoveryDefault(ZoneAbove(*this)), "");
    RepairNumberCell(*Get_CoolingRecoveryValue(), false, 0, 0, 40000000);
    Get_LowTempWalkInCooler()->Repair();
    Get_MidTempWalkInCooler()->Repair();
}

double TXMLWalkInCoolerType::GetDefaultEfficiency()
{
    const TXJTemperatureLevelType level = plant::RefrigerationLevelType(GetLevel());
    const double x =
        plant::FromModel([level](TXJProject& m) { return m.GetRefrigerationRecoverySystemEfficiency(level); });
    return plat::RoundTo(x, -2);
}

bool TXMLWalkInCoolerType::ApplyDefaultEfficiency()
{
    Get_Efficiency()->Set_ValueDouble(GetDefaultEfficiency());
    return true;
}

void TXMLWalkInCoolerType::Repair()
{
    const int level = GetLevel();
    RepairChoiceCell(*Get_DefrostingType(), "DefrostingType", false);
    if (level == 0 || level == 1)
        RepairChoiceCellWithMessage(*Get_DefrostingControlType(), "DefrostingControlType", 2400, "");
    const double efficiency = GetDefaultEfficiency();
    const bool known = efficiency >= 0;   // the model's -1 records nothing
    RepairNumberCell(*Get_Efficiency(), known, known ? efficiency : 0, 4, 30);
    RepairBooleanCell(*Get_MechanicUnderCooling(), false);
    RepairChoiceCell(*Get_CoolingRecoveryType(), "CoolingRecoveryType", false);
    RepairNumberCell(*Get_CoolingRecoveryValue(), false, 0, 0, 40000000);
    RepairBooleanCell(*Get_CoolerLightingRegulation(), false);

    auto coolers = ParentNode();
    auto zone = coolers ? ZoneAbove(*coolers) : nullptr;
    if (zone && IsReferenceZone(*zone)) {
        // A negative zone area would force a negative cooler area: the bound never goes below 0.
        const double area = std::max(0.0, zone->Get_ZonesArea()->ValueAsDouble(0));
        RepairNumberCell(*Get_CoolerArea(), false, 0, 0, area);
        const TXJTemperatureLevelType levelType = level == 0 ? rtlLow : level == 1 ? rtlMedium : rtlNone;
        struct TDefault {
            IXMLElementCoquillePtr Cell;
            TXJRefrigerationCstType Kind;
            double Max;
        };
        for (const TDefault& d :
             {TDefault{Get_CoolerLighting(), rktLighting, 10}, TDefault{Get_CoolerAirFlow(), rktVentilation, 20}}) {
            const TXJRefrigerationCstType kind = d.Kind;
            const double value =
                plant::FromModel([levelType, kind](TXJProject& m) { return m.GetColdRoomConstant(levelType, kind); });
            const bool constant = value >= 0;
            RepairNumberCell(*d.Cell, constant, constant ? value : 0, 0, d.Max);
        }
        return;
    }
    if (auto companion = FindCompanionWalkInCoolerType(plat::IntfCast<IXMLWalkInCoolerType>(shared_from_this()))) {
        Get_CoolerArea()->Assign(*companion->Get_CoolerArea());
        Get_CoolerLighting()->Assign(*companion->Get_CoolerLighting());
        Get_CoolerAirFlow()->Assign(*companion->Get_CoolerAirFlow());
    }
}
