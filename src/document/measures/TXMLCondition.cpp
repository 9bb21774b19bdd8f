/*
 * Maps condition kinds to and from their names and stores a catalogue condition's Compare, Field,
 * ElementIDBefore / ElementIDAfter and TextParam as child values. The kind is parsed once after
 * construction and again on each Set_Compare, then cached in FIntegerCompare. Get_IntegerCompare
 * reads that cache and throws when the stored name matched no kind. The condition list only wraps
 * its nodes as conditions, and Add appends through Insert with -1.
 */
#include "TXMLCondition.h"

#include <array>

#include "Plat.Exceptions.h"
#include "Plat.Text.h"
#include "XJ.EE.VarConvert.h"

using plat::IntfCast;

namespace {

// Indexed by TMeasureCompare: position i must hold the name of kind i. The array size ties the
// last entry to mcDummy, so a kind added to the enum needs its name inserted at the same place.
constexpr std::array<const char*, mcDummy + 1> CompareNames = {"Value",
                                                               "InvValue",
                                                               "Effect",
                                                               "NotNull",
                                                               "Bit",
                                                               "BitNotInExisting",
                                                               "Exact",
                                                               "Is",
                                                               "Diff",
                                                               "PropTrue",
                                                               "NotExTrue",
                                                               "DiffSystem",
                                                               "IsUniqueCVC",
                                                               "IsUniqueChiller",
                                                               "IsUniqueBoiler",
                                                               "Better",
                                                               "SameDouble",
                                                               "NotMesure",
                                                               "IsElectric",
                                                               "3lamps",
                                                               "LowFactBallast",
                                                               "BasementWallIsolation",
                                                               "HeatPumpsType",
                                                               "ChillerChanged",
                                                               "Rezoning",
                                                               "EfficiencyValue",
                                                               "ExtWallExist",
                                                               "WalkInCoolerLow",
                                                               "WalkInCoolerMid",
                                                               "ChilledCounterLow",
                                                               "ChilledCounterMid",
                                                               "ChilledCounterHigh",
                                                               "IsInProp",
                                                               "IsNotInProp",
                                                               "BoilersPresent",
                                                               "IntLightingRegulation",
                                                               "HVACRecoverySystem",
                                                               "ChillersPresent",
                                                               "NotPoolPresent",
                                                               "NotDessiccantSystemPresent",
                                                               "CVCIsUsed",
                                                               "NotZoneNoCo2",
                                                               "NotZoneNoCentralCommand",
                                                               "ChilledCounterPresent",
                                                               "ZoneHasOption",
                                                               "NotZoneHasOption",
                                                               "NewBoilerHeatPump",
                                                               "WalkInCoolerPresent",
                                                               "OilOnAutonomousNetworkOnly",
                                                               "ChillerIsActive",
                                                               "BoilerIsActive",
                                                               "DiffCVCAPeripheral",
                                                               "Dummy"};

// The one error of this file: a Compare name that matches no kind, reported with the text that
// failed.
[[noreturn]] void ConditionNotFound(const std::string& Text)
{
    throw plat::Exception("Measures: Condition not found : " + Text);
}

}   // namespace

// A linear search that ignores letter case. The first match wins, so each name must appear only
// once. "Dummy" also parses, to mcDummy.
std::optional<TMeasureCompare> ParseCompare(const std::string& Text)
{
    for (std::size_t i = 0; i < CompareNames.size(); ++i)
        if (plat::SameText(Text, CompareNames[i])) return static_cast<TMeasureCompare>(i);
    return std::nullopt;
}

// Kinds beyond the table give an empty name instead of reading past its end.
const char* MeasureCompareName(TMeasureCompare Kind) { return Kind < CompareNames.size() ? CompareNames[Kind] : ""; }

// An unknown kind stays as text: one bad condition must not make the whole catalogue unreadable.
void TXMLCondition::AfterConstruction() { FIntegerCompare = ParseCompare(Get_Compare()); }

// The name is checked before it is stored. An unknown name throws and leaves both the stored text
// and the cached kind as they were.
void TXMLCondition::Set_Compare(const std::string& Value)
{
    const auto kind = ParseCompare(Value);
    if (!kind) ConditionNotFound(Value);
    SetChildValue("Compare", Value);
    FIntegerCompare = kind;
}
void TXMLCondition::Set_ElementIDAfter(double Value) { SetChildValue("ElementIDAfter", Value); }
void TXMLCondition::Set_ElementIDBefore(double Value) { SetChildValue("ElementIDBefore", Value); }
void TXMLCondition::Set_Field(const std::string& Value) { SetChildValue("Field", Value); }
void TXMLCondition::Set_TextParam(const std::string& Value) { SetChildValue("TextParam", Value); }
// Absent children read as empty text, and the two numbers read as 0.
std::string TXMLCondition::Get_Compare() { return VarToStringDef(FindChildValue("Compare"), std::string()); }
double TXMLCondition::Get_ElementIDAfter() { return VarToDoubleDef(FindChildValue("ElementIDAfter"), 0); }
double TXMLCondition::Get_ElementIDBefore() { return VarToDoubleDef(FindChildValue("ElementIDBefore"), 0); }
std::string TXMLCondition::Get_Field() { return VarToStringDef(FindChildValue("Field"), std::string()); }
std::string TXMLCondition::Get_TextParam() { return VarToStringDef(FindChildValue("TextParam"), std::string()); }

// Example: "Zone_Options" gives "Options" and "A_B_C" gives "B_C". Without an underscore the whole
// text comes back uncut; only the part after the first underscore is cut to 260 characters.
std::string TXMLCondition::Get_FieldName()
{
    const std::string field = Get_Field();
    const auto underscore = field.find('_');
    if (underscore == std::string::npos) return field;
    return plat::LeftStr(std::string_view(field).substr(underscore + 1), 260);
}

// Throws for a condition loaded with an unknown name, putting the stored text in the message.
TMeasureCompare TXMLCondition::Get_IntegerCompare()
{
    if (!FIntegerCompare) ConditionNotFound(Get_Compare());
    return *FIntegerCompare;
}

IXMLConditionPtr TXMLConditionList::Get_Item(int Index) { return IntfCast<IXMLCondition>(Nodes(Index)); }
// Insert with -1 appends at the end.
IXMLConditionPtr TXMLConditionList::Add() { return Insert(-1); }
IXMLConditionPtr TXMLConditionList::Insert(int Index) { return IntfCast<IXMLCondition>(AddItem(Index)); }
