/*
 * Implements the walk-in cooler classes. The zone-level container lists the two class tags and
 * sizes each class by its CoolerArea. Each class element takes its level and caption from its own
 * tag. Repair first normalizes the class's cells. In a reference zone it then bounds the area by
 * the zone's area and sets lighting and air-flow defaults from the model's cold-room constants; in
 * any other zone it copies those cells from the companion zone's matching class.
 */
#include "TXMLZonesWalkInCoolers.h"

#include <algorithm>

#include "TXJProject.h"
#include "TXMLElementCoquille.h"
#include "TXMLPlantContainer.h"
#include "XJ.EE.XML.Vocation.Repair.h"

namespace {

// Both class tags the container walks; GetLevel maps the same two tags to 0 and 1.
constexpr const char* ClassTagList[] = {"LowTempWalkInCooler", "MidTempWalkInCooler"};

IXMLZonePtr ZoneAbove(const plat::TXMLNode& Coolers)
{
    // Null when the node's parent is not a zone.
    return std::dynamic_pointer_cast<IXMLZone>(Coolers.ParentNode());
}
}   // namespace

std::span<const char* const> TXMLZonesWalkInCoolers::ClassTags() const { return ClassTagList; }

double TXMLZonesWalkInCoolers::ClassSize(const plat::TXMLNode* Class)
{
    // A null class counts as 0, and 0 is passed as the default for its CoolerArea.
    return Class ? CellNumberOf(*Class, tags::walkInCoolerType::CoolerArea, 0) : 0;
}

void TXMLZonesWalkInCoolers::RegisterChildClasses(plat::TXMLRegistrations& r) const
{
    XJ_ZONES_WALK_IN_COOLERS_TAGS(XJ_TAG_REG)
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

void TXMLWalkInCoolerType::Repair()
{
    auto coolers = ParentNode();
    // Builds the companion from the zone above the parent, or from null when there is no parent.
    TXJCompanionZone companion(coolers ? ZoneAbove(*coolers) : nullptr);
    Repair(companion);
}

void TXMLWalkInCoolerType::Repair(TXJCompanionZone& Companion)
{
    const int level = GetLevel();
    RepairChoiceCell(*Get_DefrostingType(), "DefrostingType", false);
    // Only the two known tags give level 0 or 1, so an element with any other tag skips the
    // defrost-control repair.
    if (level == 0 || level == 1)
        RepairChoiceCellWithMessage(*Get_DefrostingControlType(), "DefrostingControlType", 2400, "");
    RepairEfficiency();
    RepairChoiceCell(*Get_CoolingRecoveryType(), "CoolingRecoveryType", false);
    RepairNumberCell(*Get_CoolingRecoveryValue(), false, 0, 0, 40000000);
    RepairBooleanCell(*Get_CoolerLightingRegulation(), false);

    auto coolers = ParentNode();
    auto zone = coolers ? ZoneAbove(*coolers) : nullptr;
    if (zone && IsReferenceZone(*zone)) {
        // A negative zone area would force a negative cooler area: the bound never goes below 0.
        const double area = std::max(0.0, zone->Get_ZonesArea()->ValueAsDouble(0));
        RepairNumberCell(*Get_CoolerArea(), false, 0, 0, area);
        // Any level other than 0 or 1 asks the model for rtlNone constants.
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
            // A negative constant means the model has none for this level and kind: the flag goes
            // false and the default falls to 0, still bounded 0..Max (10 for lighting, 20 for air
            // flow).
            const bool constant = value >= 0;
            RepairNumberCell(*d.Cell, constant, constant ? value : 0, 0, d.Max);
        }
        // A reference zone never copies from its companion.
        return;
    }
    if (auto companion =
            FindCompanionWalkInCoolerType(plat::IntfCast<IXMLWalkInCoolerType>(shared_from_this()), Companion)) {
        Get_CoolerArea()->Assign(*companion->Get_CoolerArea());
        Get_CoolerLighting()->Assign(*companion->Get_CoolerLighting());
        Get_CoolerAirFlow()->Assign(*companion->Get_CoolerAirFlow());
    }
}
