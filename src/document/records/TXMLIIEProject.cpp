/*
 * Binds the federal section, its building groups, and each group's chillers and exploitation
 * schedules. AfterConstruction builds collection views over the repeated children and stores them
 * in fields that the list getters return. Get_Item on each of the three lists goes through
 * GrowingItem, so reading past the end appends empty items. Rename, create and delete of a group
 * go through the frame's dialogs. The hour counts are summed in 64 bits, and any result outside
 * int collapses to 0.
 */
#include "TXMLIIEProject.h"

#include <cstdint>
#include <limits>

#include "Plat.Format.h"
#include "Plat.Text.h"
#include "Plat.UIServices.h"
#include "TXMLElementCoquille.h"
#include "XJ.EE.CaptionsRes.h"
#include "XJ.EE.VarConvert.h"
#include "XJ.EE.kallib.h"
#include "XJ.Localization.h"

using plat::IntfCast;
using plat::XmlClass;

namespace {

// The item at Index, after appending empty items up to it; a negative index raises the list's error.
template <class I>
std::shared_ptr<I> GrowingItem(plat::TXMLNodeCollection& List, int Index)
{
    while (Index >= 0 && List.Count() - 1 < Index) List.AddItem(-1);
    // Example: with 2 items and Index 4, the loop appends three items (indexes 2, 3 and 4), then
    // returns the fifth. A negative Index skips the loop and reaches Nodes unchanged.
    return IntfCast<I>(List.Nodes(Index));
}

// Pairs every name in Cells with the TXMLElementCoquille class.
void RegisterCells(plat::TXMLRegistrations& r, std::initializer_list<const char*> Cells)
{
    for (const char* cell : Cells) r.Add(cell, XmlClass<TXMLElementCoquille>());
}

// Guards the narrowing casts of the 64-bit hour sums.
bool FitsInt(std::int64_t X) { return X >= std::numeric_limits<int>::min() && X <= std::numeric_limits<int>::max(); }

}   // namespace

// ---- Federal section ---------------------------------------------------------------------------------------

void TXMLIIEProject::RegisterChildClasses(plat::TXMLRegistrations& r) const
{
    // The federal values are cells; "BuildingGroup" is repeated and is also viewed as a list by
    // AfterConstruction.
    RegisterCells(r, {"IIEEnabled", "CanTransmit", "OtherSourceCosts", "OtherAdmissibleCosts"});
    r.Add("BuildingGroup", XmlClass<TXMLIIEBuildingGroup>());
    RegisterCells(r, {"IsEligible"});
}
void TXMLIIEProject::AfterConstruction()
{
    // The list is a view over this element's "BuildingGroup" children, built once here.
    // Get_BuildingGroups returns it, so it is empty before construction completes.
    FBuildingGroups = CreateCollection<TXMLIIEBuildingGroupList>("BuildingGroup", XmlClass<TXMLIIEBuildingGroup>());
}
IXMLElementCoquillePtr TXMLIIEProject::Get_IIEEnabled() { return ChildAs<IXMLElementCoquille>("IIEEnabled"); }
IXMLElementCoquillePtr TXMLIIEProject::Get_CanTransmit() { return ChildAs<IXMLElementCoquille>("CanTransmit"); }
IXMLElementCoquillePtr TXMLIIEProject::Get_OtherSourceCosts()
{
    return ChildAs<IXMLElementCoquille>("OtherSourceCosts");
}
IXMLElementCoquillePtr TXMLIIEProject::Get_OtherAdmissibleCosts()
{
    return ChildAs<IXMLElementCoquille>("OtherAdmissibleCosts");
}
IXMLElementCoquillePtr TXMLIIEProject::Get_IsEligible() { return ChildAs<IXMLElementCoquille>("IsEligible"); }
// "Warning" is not registered, so it is read as plain text with FindChildValue rather than as a
// cell.
bool TXMLIIEProject::Get_Warning() { return VarToBooleanDef(FindChildValue("Warning"), false); }
// Stored as the text "1" or "0".
void TXMLIIEProject::Set_Warning(bool Value) { SetChildValue("Warning", std::string(Value ? "1" : "0")); }

// ---- Building groups ---------------------------------------------------------------------------------------

void TXMLIIEBuildingGroup::RegisterChildClasses(plat::TXMLRegistrations& r) const
{
    // "DisplayName" is registered as a cell, but its accessors keep it a plain text element.
    RegisterCells(r,
                  {"DisplayName", "MonthUsed", "TotalArea", "IsLightingMeasures", "IsChillersReplacement",
                   "LightingMeasuresPct"});
    // Chillers and schedules repeat inside a group and are viewed as lists below.
    r.Add("Chiller", XmlClass<TXMLIIEChiller>());
    r.Add("ExploitationSchedule", XmlClass<TXMLIIEExploitationSchedule>());
}
void TXMLIIEBuildingGroup::AfterConstruction()
{
    // Both views are built once and returned by Get_Chillers and Get_ExploitationSchedules.
    FChillers = CreateCollection<TXMLIIEChillerList>("Chiller", XmlClass<TXMLIIEChiller>());
    FExploitationSchedules = CreateCollection<TXMLIIEExploitationScheduleList>("ExploitationSchedule",
                                                                               XmlClass<TXMLIIEExploitationSchedule>());
}
// Reads the text through FindChildValue, giving an empty string when no value is found.
std::string TXMLIIEBuildingGroup::Get_DisplayName()
{
    return VarToStringDef(FindChildValue("DisplayName"), std::string());
}
void TXMLIIEBuildingGroup::Set_DisplayName(const std::string& Value) { SetChildValue("DisplayName", Value); }
IXMLElementCoquillePtr TXMLIIEBuildingGroup::Get_MonthUsed() { return ChildAs<IXMLElementCoquille>("MonthUsed"); }
IXMLElementCoquillePtr TXMLIIEBuildingGroup::Get_TotalArea() { return ChildAs<IXMLElementCoquille>("TotalArea"); }
IXMLElementCoquillePtr TXMLIIEBuildingGroup::Get_IsLightingMeasures()
{
    return ChildAs<IXMLElementCoquille>("IsLightingMeasures");
}
IXMLElementCoquillePtr TXMLIIEBuildingGroup::Get_IsChillersReplacement()
{
    return ChildAs<IXMLElementCoquille>("IsChillersReplacement");
}
IXMLElementCoquillePtr TXMLIIEBuildingGroup::Get_LightingMeasuresPct()
{
    return ChildAs<IXMLElementCoquille>("LightingMeasuresPct");
}

bool TXMLIIEBuildingGroup::RenameGroup(const std::string& NewName)
{
    // A given name is used as is; only an empty one leads to the dialog.
    std::string answer = NewName;
    if (answer.empty()) {
        // The dialog starts from the current name, which also appears in its caption.
        answer = Get_DisplayName();
        // Cancelling leaves the name untouched and reports false.
        if (!InputQueryDlg("Renommer le groupe de bâtiment : " + answer,
                           "Entrez le nouveau nom du groupe de bâtiment :", answer))
            return false;
    }
    // The given name and the typed one are both trimmed: "  Hall A " becomes "Hall A".
    Set_DisplayName(plat::Trim(answer));
    return true;
}

bool TXMLIIEBuildingGroup::DeleteGroup(bool Confirm)
{
    // Without Confirm, no dialog is shown and removal proceeds; with it, any answer other than Yes
    // stops here.
    if (Confirm &&
        FrameMessageDlg("Confirmez la suppression de « " + Get_DisplayName() + " » s'il vous plaît.",
                        plat::mtConfirmation, {plat::mbYes, plat::mbNo}, 0) != plat::mrYes)
        return false;
    auto parent = ParentNode();
    if (!parent) return false;   // a copy outside the tree has nothing to leave
    auto self = shared_from_this();   // the removal detaches this object; keep it for the rest of the call
    // Removes the group's element from its parent.
    parent->RemoveChild(*self);
    return true;
}

IXMLIIEBuildingGroupPtr TXMLIIEBuildingGroupList::Get_Item(int Index)
{
    // Grows the list up to Index, so callers checking bounds must compare with Count first.
    return GrowingItem<IXMLIIEBuildingGroup>(*this, Index);
}
IXMLIIEBuildingGroupPtr TXMLIIEBuildingGroupList::Add() { return IntfCast<IXMLIIEBuildingGroup>(AddItem(-1)); }
IXMLIIEBuildingGroupPtr TXMLIIEBuildingGroupList::Insert(int Index)
{
    return IntfCast<IXMLIIEBuildingGroup>(AddItem(Index));
}

// An empty Name proposes the localized STRSanstitre resource in the dialog.
IXMLIIEBuildingGroupPtr TXMLIIEBuildingGroupList::NewBuildingGroup(const std::string& Name)
{
    std::string answer = Name.empty() ? GetLocalizer().GetRessString(&STRSanstitre) : Name;
    // On cancel no group is added.
    if (!InputQueryDlg("Création d'un nouveau groupe de bâtiment", "Entrez le nom du groupe de bâtiment :", answer))
        return nullptr;
    // The group is appended only after the dialog succeeds, and the answer is stored as entered.
    IXMLIIEBuildingGroupPtr group = Add();
    group->Set_DisplayName(answer);
    return group;
}

bool TXMLIIEBuildingGroupList::DeleteBuildingGroup(int Index, bool Confirm)
{
    // Reading past the end would append empty groups only to delete one of them.
    if (Index < 0 || Index >= Count()) return false;
    // The index is known to be in range here, so GrowingItem appends nothing.
    return Get_Item(Index)->DeleteGroup(Confirm);
}

double TXMLIIEBuildingGroupList::GetTotalArea()
{
    double total = 0;
    // Counts up to Count(), so no group is appended. An unreadable area counts as 0: areas of
    // 120.5 and 80 give 200.5.
    for (int i = 0; i < Count(); ++i) total += Get_Item(i)->Get_TotalArea()->ValueAsDouble(0);
    return total;
}

// ---- Chillers and exploitation schedules -------------------------------------------------------------------

void TXMLIIEChiller::RegisterChildClasses(plat::TXMLRegistrations& r) const
{
    // Chiller values are plain cells.
    RegisterCells(r, {"Efficiency", "NominalLoad"});
}
IXMLElementCoquillePtr TXMLIIEChiller::Get_Efficiency() { return ChildAs<IXMLElementCoquille>("Efficiency"); }
IXMLElementCoquillePtr TXMLIIEChiller::Get_NominalLoad() { return ChildAs<IXMLElementCoquille>("NominalLoad"); }

IXMLIIEChillerPtr TXMLIIEChillerList::Get_Item(int Index) { return GrowingItem<IXMLIIEChiller>(*this, Index); }
IXMLIIEChillerPtr TXMLIIEChillerList::Add() { return IntfCast<IXMLIIEChiller>(AddItem(-1)); }
IXMLIIEChillerPtr TXMLIIEChillerList::Insert(int Index) { return IntfCast<IXMLIIEChiller>(AddItem(Index)); }

void TXMLIIEExploitationSchedule::RegisterChildClasses(plat::TXMLRegistrations& r) const
{
    // Day and time bounds are plain cells read by GetHourCount.
    RegisterCells(r, {"Active", "FromDay", "ToDay", "FromTime", "ToTime"});
}
IXMLElementCoquillePtr TXMLIIEExploitationSchedule::Get_Active() { return ChildAs<IXMLElementCoquille>("Active"); }
IXMLElementCoquillePtr TXMLIIEExploitationSchedule::Get_FromDay() { return ChildAs<IXMLElementCoquille>("FromDay"); }
IXMLElementCoquillePtr TXMLIIEExploitationSchedule::Get_ToDay() { return ChildAs<IXMLElementCoquille>("ToDay"); }
IXMLElementCoquillePtr TXMLIIEExploitationSchedule::Get_FromTime() { return ChildAs<IXMLElementCoquille>("FromTime"); }
IXMLElementCoquillePtr TXMLIIEExploitationSchedule::Get_ToTime() { return ChildAs<IXMLElementCoquille>("ToTime"); }

int TXMLIIEExploitationSchedule::GetHourCount()
{
    // An inactive or unreadable "Active" cell yields no hours.
    if (!Get_Active()->ValueAsBoolean(false)) return 0;
    int to = 0;
    int from = 0;
    // Both times must parse as whole numbers; "8.5" or an empty cell gives 0.
    if (!plat::TryStrToInt(Get_ToTime()->ValueAsString(""), to) ||
        !plat::TryStrToInt(Get_FromTime()->ValueAsString(""), from))
        return 0;
    // An overnight schedule (22 to 6) runs past midnight.
    std::int64_t hours = std::int64_t{to} - from + 1;
    // From 22 to 6: 6 - 22 + 1 is -15, plus 24 gives 9. From 8 to 17 gives 10 with no wrap, and
    // equal times give 1.
    if (to < from) hours += 24;
    // The 64-bit arithmetic keeps extreme inputs from overflowing. From the smallest int to the
    // largest gives 2^32, which fails FitsInt and returns 0.
    return FitsInt(hours) ? static_cast<int>(hours) : 0;
}

IXMLIIEExploitationSchedulePtr TXMLIIEExploitationScheduleList::Get_Item(int Index)
{
    return GrowingItem<IXMLIIEExploitationSchedule>(*this, Index);
}
IXMLIIEExploitationSchedulePtr TXMLIIEExploitationScheduleList::Add()
{
    return IntfCast<IXMLIIEExploitationSchedule>(AddItem(-1));
}
IXMLIIEExploitationSchedulePtr TXMLIIEExploitationScheduleList::Insert(int Index)
{
    return IntfCast<IXMLIIEExploitationSchedule>(AddItem(Index));
}

int TXMLIIEExploitationScheduleList::GetTotalHourCount()
{
    std::int64_t total = 0;
    // Each term is at most an int, so the 64-bit sum cannot overflow over any realistic count.
    // Reading by Count() appends nothing.
    for (int i = 0; i < Count(); ++i) total += Get_Item(i)->GetHourCount();
    // A total beyond int is reported as 0 rather than truncated.
    return FitsInt(total) ? static_cast<int>(total) : 0;
}
