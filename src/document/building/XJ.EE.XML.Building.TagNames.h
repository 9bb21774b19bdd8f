#pragma once
// The tag names of the tag tables (XJ.EE.XML.Building.Tags.h and the cell lists of the records), one constant
// per line of a table, in a namespace per table: tags::zone::ZonesLightingDensity. Code that must name a child
// takes its name from here, so a misspelt tag fails to compile instead of reaching (or creating) an empty cell;
// the non-creating look-ups of value cells take only these names.
#include <cstddef>
#include <string_view>

#include "XJ.EE.XML.Building.Tags.h"

// A child's tag from a tag table. Built only from a literal at compile time; it reads as the text (a C string
// or a view) wherever a tag is expected. A default tag names nothing (a null C string, an empty view), for
// the unused places of a table of tags.
class TXmlTag {
public:
    constexpr TXmlTag() = default;
    template <std::size_t N>
    consteval explicit TXmlTag(const char (&Name)[N]) : FName(Name), FSize(N - 1)
    {}
    constexpr std::string_view Name() const { return {FName, FSize}; }
    constexpr const char* c_str() const { return FName; }
    constexpr operator std::string_view() const { return Name(); }
    constexpr operator const char*() const { return FName; }
    friend constexpr bool operator==(TXmlTag A, TXmlTag B) { return A.Name() == B.Name(); }
    // Not a comparison of addresses through the C string.
    template <std::size_t N>
    friend bool operator==(TXmlTag, const char (&)[N]) = delete;

private:
    const char* FName = nullptr;
    std::size_t FSize = 0;
};

// One constant per table line, for the five-column building tables...
#define XJ_TAG_NAME(Kind, Tag, Class, Intf, Default) XJ_TAG_NAME_##Kind(Tag)
#define XJ_TAG_NAME_Cell(Tag) inline constexpr TXmlTag Tag{#Tag};
#define XJ_TAG_NAME_Fill(Tag) XJ_TAG_NAME_Cell(Tag)
#define XJ_TAG_NAME_Known(Tag) XJ_TAG_NAME_Cell(Tag)
#define XJ_TAG_NAME_Reg(Tag) XJ_TAG_NAME_Cell(Tag)
#define XJ_TAG_NAME_Again(Tag)
#define XJ_TAG_NAME_Int(Tag) XJ_TAG_NAME_Cell(Tag)
#define XJ_TAG_NAME_Text(Tag) XJ_TAG_NAME_Cell(Tag)
#define XJ_TAG_NAME_Bool(Tag) XJ_TAG_NAME_Cell(Tag)
// ...and for the lists of names only, X(Tag) or X(Tag, Extra).
#define XJ_TAG_NAME1(Tag, ...) XJ_TAG_NAME_Cell(Tag)

namespace tags {
namespace zone {
XJ_ZONE_TAGS(XJ_TAG_NAME)
}   // namespace zone
namespace etude {
XJ_ETUDE_TAGS(XJ_TAG_NAME)
}   // namespace etude
namespace cvc {
XJ_CVC_TAGS(XJ_TAG_NAME)
inline constexpr TXmlTag Id{"Id"};
}   // namespace cvc
namespace zones {
XJ_ZONES_TAGS(XJ_TAG_NAME)
}   // namespace zones
namespace zoneCategory {
XJ_ZONE_CATEGORY_TAGS(XJ_TAG_NAME)
}   // namespace zoneCategory
namespace cvcDuct {
XJ_CVC_DUCT_TAGS(XJ_TAG_NAME)
}   // namespace cvcDuct
namespace chaudiere {
XJ_CHAUDIERE_TAGS(XJ_TAG_NAME)
}   // namespace chaudiere
namespace refroidisseur {
XJ_REFROIDISSEUR_TAGS(XJ_TAG_NAME)
}   // namespace refroidisseur
namespace zonesChilledCounters {
XJ_ZONES_CHILLED_COUNTERS_TAGS(XJ_TAG_NAME)
}   // namespace zonesChilledCounters
namespace chilledCounterType {
XJ_CHILLED_COUNTER_TYPE_TAGS(XJ_TAG_NAME)
}   // namespace chilledCounterType
namespace chilledCounterContainer {
XJ_CHILLED_COUNTER_CONTAINER_TAGS(XJ_TAG_NAME)
}   // namespace chilledCounterContainer
namespace chilledCounter {
XJ_CHILLED_COUNTER_TAGS(XJ_TAG_NAME)
}   // namespace chilledCounter
namespace zonesWalkInCoolers {
XJ_ZONES_WALK_IN_COOLERS_TAGS(XJ_TAG_NAME)
}   // namespace zonesWalkInCoolers
namespace walkInCoolerType {
XJ_WALK_IN_COOLER_TYPE_TAGS(XJ_TAG_NAME)
}   // namespace walkInCoolerType
namespace waterTower {
XJ_WATER_TOWER_TAGS(XJ_TAG_NAME)
}   // namespace waterTower
namespace plenum {
XJ_PLENUM_TAGS(XJ_TAG_NAME)
}   // namespace plenum
// "CVC" of a building variant, and "Chaudiere" and "Refroidisseur": their list "Data" is registered by their
// common template.
namespace cvcContainer {
XJ_CVC_CONTAINER_TAGS(XJ_TAG_NAME)
inline constexpr TXmlTag Data{"Data"};
}   // namespace cvcContainer
namespace plantContainer {
XJ_PLANT_CONTAINER_TAGS(XJ_TAG_NAME)
inline constexpr TXmlTag Data{"Data"};
}   // namespace plantContainer
// The sections and the value cells a building variant ("VocationItem") declares by hand.
namespace vocation {
inline constexpr TXmlTag Etude{"Etude"};
inline constexpr TXmlTag Zones{"Zones"};
inline constexpr TXmlTag Plenums{"Plenums"};
inline constexpr TXmlTag CVC{"CVC"};
inline constexpr TXmlTag Chaudiere{"Chaudiere"};
inline constexpr TXmlTag Refroidisseur{"Refroidisseur"};
inline constexpr TXmlTag Mesures{"Mesures"};
inline constexpr TXmlTag HotWaterLoop{"HotWaterLoop"};
inline constexpr TXmlTag ChilledWaterLoop{"ChilledWaterLoop"};
inline constexpr TXmlTag HPWaterLoop{"HPWaterLoop"};
inline constexpr TXmlTag FromTulvo{"FromTulvo"};
inline constexpr TXmlTag TulvoDifferenceComment{"TulvoDifferenceComment"};
}   // namespace vocation
}   // namespace tags
