/*
 * Base classes of model objects and their lists, covering titles and tags, a version record,
 * enabling, execution, and writing their state into a TXJvarList tree. TXJObjectList owns
 * TXJObject0 items and TXJObjectListList owns such lists. Execute and Vlist walk down through both
 * levels, skipping disabled entries, and a list counts as enabled when any of its items is.
 * AfterConstruction fills an empty title with ClassName(), while XJClassNameOf turns a type into a
 * short class name. The file also holds the list error helpers.
 */
#include "XJ.basics.h"

#include <cxxabi.h>

#include <cmath>
#include <cstdlib>
#include <typeindex>
#include <unordered_map>

#include "Plat.Exceptions.h"
#include "Plat.Format.h"
#include "Plat.Text.h"
#include "TXJvarList.h"
#include "XJ.typesunit.h"

namespace {

// The tags of a model object or list: Tag is the prefix with "_", TagLogic the lower case of Tag (LogicTag)
// or of the bare prefix; an empty prefix leaves both empty.
void SetTags(const std::string& cTag0, bool LogicTag, std::string& Tag0, std::string& Tag, std::string& TagLogic)
{
    Tag0 = cTag0;
    if (cTag0.empty()) {
        Tag.clear();
        TagLogic.clear();
        return;
    }
    // For example, prefix "Wall" gives Tag "Wall_", and TagLogic "wall_" with LogicTag or "wall"
    // without it.
    Tag = cTag0 + "_";
    TagLogic = plat::LowerCase(LogicTag ? Tag : Tag0);
}

}   // namespace

std::string XJClassNameOf(const std::type_info& type)
{
    // Asked at every object's construction: each class's name is worked out once per thread.
    thread_local std::unordered_map<std::type_index, std::string> known;
    const auto found = known.find(type);
    if (found != known.end()) return found->second;
    int status = 0;
    // A failed demangle (nonzero status or null result) falls back to the raw type name. The
    // buffer returned is released with free.
    char* demangled = abi::__cxa_demangle(type.name(), nullptr, nullptr, &status);
    const std::string full = status == 0 && demangled ? demangled : type.name();
    std::free(demangled);
    // Class names are given without namespace: keep what follows the last "::" outside template arguments.
    std::size_t start = 0;
    int depth = 0;
    // For example, "ns::Outer<a::B>::Inner" gives "Inner", while "ns::List<a::B>" gives
    // "List<a::B>", because a "::" inside angle brackets is ignored.
    for (std::size_t i = 0; i < full.size(); ++i) {
        if (full[i] == '<')
            ++depth;
        else if (full[i] == '>')
            --depth;
        else if (depth == 0 && full.compare(i, 2, "::") == 0)
            start = i + 2;
    }
    // The cache keeps the stripped name, and the caller receives a copy of it.
    return known.emplace(type, full.substr(start)).first->second;
}

void XJRaiseListIndexError(int index)
{
    throw plat::EListError("Indice de liste hors limites (" + std::to_string(index) + ")");
}

void XJRaiseListOwnershipError(bool owning)
{
    // The owning flag picks which of the two messages is thrown.
    throw plat::EInvalidOperation(owning ? "La liste ne possède pas ses objets : ajout par référence seulement"
                                         : "La liste possède ses objets : la référence n'y peut être ajoutée");
}

// ---------------------------------------------------------------------------------------------------------
// TXJClassVersion

void TXJClassVersion::Assign(const TXJClassVersion* Source)
{
    // A null source leaves this version unchanged.
    if (!Source) return;
    FDate = Source->FDate;
    FID = Source->FID;
    FMajor = Source->FMajor;
    FMinor = Source->FMinor;
    FName = Source->FName;
}

std::string TXJClassVersion::GetVersion() const
{
    std::string s;
    // An ID of 0 is left out. For example, ID 3, major 2 and minor 1 give "3:2.1", while ID 0
    // gives "2.1".
    if (FID != 0) s = plat::Format("%d:", {FID});
    return s + plat::Format("%d.%d", {FMajor, FMinor});
}

// ---------------------------------------------------------------------------------------------------------
// TXJObject0

TXJObject0::TXJObject0(const std::string& cTitle) : FVersion(std::make_unique<TXJClassVersion>()), FObjectTitle(cTitle)
{}

TXJObject0::~TXJObject0() = default;

void TXJObject0::AfterConstruction()
{
    // An empty title falls back to the class name.
    if (FObjectTitle.empty()) FObjectTitle = ClassName();
}

bool TXJObject0::GetEnabled() const { return FEnabled; }

void TXJObject0::SetEnabled(bool Value) { FEnabled = Value; }

void TXJObject0::Vlist(TXJvarList& sl)
{
    sl.AddNode(ClassName());
    // This plain Vlist writes a node named by the class and then calls DecLevel(1). The overload
    // with decLev calls DecLevel once more, whatever the flag.
    sl.DecLevel(1);
}

void TXJObject0::Vlist(TXJvarList& sl, bool /*decLev*/)
{
    Vlist(sl);
    sl.DecLevel(1);
}

void TXJObject0::Execute() {}

// ---------------------------------------------------------------------------------------------------------
// TXJObject

TXJObject::TXJObject() : TXJObject0() {}

TXJObject::TXJObject(const std::string& cTag0) : TXJObject(std::string(), cTag0) {}

TXJObject::TXJObject(const std::string& cObjectTitle, const std::string& cTag0) : TXJObject0(cObjectTitle)
{
    // Objects use LogicTag true, so TagLogic keeps the trailing "_".
    InitTags(cTag0, true);
}

void TXJObject::InitTags(const std::string& cTag0, bool LogicTag) { SetTags(cTag0, LogicTag, FTag0, FTag, FTagLogic); }

void TXJObject::Vlist(TXJvarList& sl, const std::string& cName)
{
    sl.AddNodeAndTitle(cName);
    const std::string cls = ClassName();
    // ClassName is written only when it differs from the node name.
    if (cName != cls) sl.addFmt("ClassName", cls);
    sl.addFmt("Enabled", std::string(YesNoTexts(Enabled() ? 1 : 0)));
    sl.SetGoSort(true);
    sl.addFmt("Tag0", GetTag0());
    sl.addFmt("Tag", GetTag());
    sl.addFmt("TagLogic", GetTagLogic());
}

// ---------------------------------------------------------------------------------------------------------
// TXJObjectOfList

TXJObjectOfList::TXJObjectOfList(TXJObjectList* cList) : TXJObject(), FList(cList) {}

std::int32_t TXJObjectOfList::GetRefNo() const
{
    // Without own numbering, the number is the object's current position in its list, so it
    // changes when earlier items are removed. With own numbering, or with no list, the stored
    // FrefNo is returned.
    if (!FOwnNumbering && FList) return FList->IndexOf(this);
    return FrefNo;
}

void TXJObjectOfList::Vlist(TXJvarList& sl)
{
    sl.AddNodeAndTitle(ObjectTitle());
    sl.addFmt("ClassName", ClassName());
    sl.addFmt("Enabled", std::string(YesNoTexts(Enabled() ? 1 : 0)));
    sl.SetGoSort(true);
}

// ---------------------------------------------------------------------------------------------------------
// TXJObjectList

TXJObjectList::TXJObjectList(const std::string& cObjectTitle, const std::string& cTag0, TXJObjectListList* cList)
    : TXJOwningList<TXJObject0>(true), FObjectTitle(cObjectTitle), FVersion(std::make_unique<TXJClassVersion>()),
      FList(cList)
{
    // Lists use LogicTag false, so TagLogic is the lower-cased bare prefix.
    InitTags(cTag0);
}

TXJObjectList::TXJObjectList() : TXJObjectList(std::string(), std::string(), nullptr) {}

TXJObjectList::TXJObjectList(const std::string& cTag0) : TXJObjectList(std::string(), cTag0, nullptr) {}

TXJObjectList::TXJObjectList(const std::string& cObjectTitle, const std::string& cTag0)
    : TXJObjectList(cObjectTitle, cTag0, nullptr)
{}

TXJObjectList::TXJObjectList(TXJObjectListList* cList) : TXJObjectList(std::string(), std::string(), cList) {}

std::unique_ptr<TXJObjectList> TXJObjectList::CreateTitle(const std::string& cTitle)
{
    return XJCreate<TXJObjectList>(cTitle, std::string(), nullptr);
}

// The version record goes first, then the base frees the objects.
TXJObjectList::~TXJObjectList() = default;

void TXJObjectList::AfterConstruction()
{
    if (FObjectTitle.empty()) FObjectTitle = ClassName();
}

void TXJObjectList::InitTags(const std::string& cTag0) { SetTags(cTag0, false, FTag0, FTag, FTagLogic); }

TXJObject0* TXJObjectList::GetItem(int Index) const { return Get(Index); }

int TXJObjectList::GetNbActives() const
{
    int n = 0;
    for (TXJObject0* item : *this)
        if (item->Enabled()) ++n;
    return n;
}

bool TXJObjectList::GetEnabled()
{
    // FEnabled is recomputed from the items on every call, overwriting any value SetEnabled
    // stored. An empty list reads as disabled.
    FEnabled = false;
    for (TXJObject0* item : *this)
        if (item->Enabled()) {
            FEnabled = true;
            break;
        }
    return FEnabled;
}

std::int32_t TXJObjectList::GetRefNo() const
{
    // The number is the position in the owning list of lists when there is one, otherwise the
    // stored FRefNo.
    if (FList) return FList->IndexOf(this);
    return FRefNo;
}

void TXJObjectList::SetEnabled(bool Value) { FEnabled = Value; }

void TXJObjectList::Execute()
{
    // Items run in list order, and disabled ones are skipped.
    for (int i = 0; i < Count(); ++i) {
        TXJObject0* item = Get(i);
        if (item->Enabled()) item->Execute();
    }
}

void TXJObjectList::VlistItems(TXJvarList& sl)
{
    // The node carries the count of enabled items. Each enabled item writes itself, followed by
    // one DecLevel call.
    sl.AddNodeAndTitle(ObjectTitle(), GetNbActives());
    for (int i = 0; i < Count(); ++i) {
        TXJObject0* item = Get(i);
        if (!item->Enabled()) continue;
        item->Vlist(sl);
        sl.DecLevel(1);
    }
}

void TXJObjectList::Vlist(TXJvarList& sl)
{
    VlistItems(sl);
    sl.DecLevel(1);
}

// ---------------------------------------------------------------------------------------------------------
// TXJObjectListList

TXJObjectListList::TXJObjectListList(const std::string& cTitle)
    : TXJOwningList<TXJObjectList>(true), FObjectTitle(cTitle)
{}

void TXJObjectListList::AfterConstruction()
{
    if (FObjectTitle.empty()) FObjectTitle = ClassName();
}

TXJObjectList* TXJObjectListList::GetItem(int Index) const { return Get(Index); }

void TXJObjectListList::Vlist(TXJvarList& sl)
{
    // Only lists with at least one enabled item are counted in the node and written.
    sl.AddNodeAndTitle(ObjectTitle(), GetNbActives());
    for (int i = 0; i < Count(); ++i) {
        TXJObjectList* list = Get(i);
        if (list->GetEnabled()) list->Vlist(sl);
    }
    sl.DecLevel(1);
}

void TXJObjectListList::Execute()
{
    for (int i = 0; i < Count(); ++i) {
        TXJObjectList* list = Get(i);
        // A list runs only when at least one of its items is enabled, and that list's Execute then
        // skips its disabled items.
        if (list->GetEnabled()) list->Execute();
    }
}

int TXJObjectListList::GetNbActives() const
{
    int n = 0;
    for (TXJObjectList* list : *this)
        if (list->GetEnabled()) ++n;
    return n;
}

bool TXJObjectListList::GetEnabled() const
{
    // The list of lists is enabled as soon as any one list is.
    for (TXJObjectList* list : *this)
        if (list->GetEnabled()) return true;
    return false;
}

// ---------------------------------------------------------------------------------------------------------

std::int64_t AzimuthSector(double azimuth) { return static_cast<std::int64_t>(std::trunc(azimuth / 22.5)); }
