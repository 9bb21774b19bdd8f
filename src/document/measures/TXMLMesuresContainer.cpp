/*
 * Implements the measure catalogue: measure entries with their conditions, spec, costs, field
 * sheets and additional information, all stored as XML child values or attributes and read back
 * with defaults. The container finds entries by ID, by a condition's field, or by the first
 * condition's field and value. It also evaluates an entry's conditions for a reference / proposed
 * pair, builds category paths from Ancestor links and refreshes active counts from a building
 * variant. Entries decide visibility and availability from ShowInFlags, Vocations and the open
 * project's first variant.
 */
#include "TXMLMesuresContainer.h"

#include <algorithm>
#include <cmath>
#include <set>

#include "IXJProjectContainer.h"
#include "Plat.Text.h"
#include "TXJKALApplication.h"
#include "TXMLCondition.h"
#include "XJ.EE.VarConvert.h"
#include "XJ.EE.XML.Conditions.h"
#include "XJ.EE.XML.Mesures.Generation.h"
#include "XJ.EE.XML.Records.h"
#include "XJ.EE.XML.RootServices.h"

using plat::IntfCast;
using plat::XmlClass;

namespace {

int ChildInteger(const plat::TXMLNode& Node, const char* Tag, int Default)
{
    return VarToIntegerDef(Node.FindChildValue(Tag), Default);
}
bool ChildBoolean(const plat::TXMLNode& Node, const char* Tag, bool Default)
{
    return VarToBooleanDef(Node.FindChildValue(Tag), Default);
}
// Booleans are stored as 1 / 0.
void SetChildBoolean(plat::TXMLNode& Node, const char* Tag, bool Value) { Node.SetChildValue(Tag, Value ? 1 : 0); }

// The bit of "ShowInFlags" for a project kind and an engine; Reading tells the reader's table from the
// writer's (they differ for EE4 in a new construction).
int ShowInBit(std::uint8_t ProjectKind, std::uint8_t Engine, bool Reading)
{
    // Trace: for an existing building, KAL gives 1 and other engines give 2. For a new
    // construction, KAL gives 4 and other engines give 8, except that EE4 is read from 4 and
    // written to 8.
    if (ProjectKind == pkExistingBuilding) return Engine == seKAL ? 1 : 2;
    if (Engine == seKAL) return 4;
    if (Engine == seEE4) return Reading ? 4 : 8;
    return 8;
}

// The first building variant of the open project; none without one.
IXMLVocationPtr OpenProjectReference(IXJProjectContainer*& Project)
{
    // Project is set even when no variant is found. It is null only without an application or a
    // project, and callers use it only when a variant came back.
    Project = KALApplicationExists() ? KALApplication().Project() : nullptr;
    IXMLVocationContainerPtr root = Project ? Project->XMLRoot() : nullptr;
    if (!root) return nullptr;
    auto variants = root->Get_VocationItem();
    return variants->Count() > 0 ? variants->Get_Item(0) : nullptr;
}

IXMLMesuresContainerPtr TemplateCatalogue()
{
    IXJRootContainerHost* host = GetRootContainerHost();
    IXMLVocationContainerPtr templ = host ? host->TemplateRoot() : nullptr;
    // No host, no template root, or no "Mesures" child in the template all give none.
    if (!templ || !templ->HasChild("Mesures")) return nullptr;
    return templ->Get_Mesures();
}

// The nearest integer, halves to the even neighbour.
double RoundHalfEven(double Value) { return std::nearbyint(Value); }

}   // namespace

// ---- The catalogue ----------------------------------------------------------------------------------------

TXMLMesuresContainer::~TXMLMesuresContainer() { FOnProgressionEvent = nullptr; }
// The entry collection must exist before any finder runs, and Detached drops it.
void TXMLMesuresContainer::AfterConstruction()
{
    FMesure = CreateCollection<TXMLMesureList>("Mesure", XmlClass<TXMLMesureItem>());
    FOnProgressionEvent = nullptr;
}
void TXMLMesuresContainer::Detached() { FMesure.reset(); }
IXMLMesureListPtr TXMLMesuresContainer::Get_Mesure() { return FMesure; }

namespace {

// The measures whose conditions are being evaluated, with their pair: a measure that names itself through
// "NotMesure", directly or not, is met again here and does not apply instead of recursing without end.
struct TEvaluation {
    // Identity only: the three pointers are compared and never dereferenced.
    const void* Item;
    const void* Reference;
    const void* Proposed;
    bool operator==(const TEvaluation&) const = default;
};
// Kept per thread, so evaluations running on two threads never see each other's entries.
thread_local std::vector<TEvaluation> EvaluationsUnderWay;

}   // namespace

bool TXMLMesuresContainer::EvaluateConditions(const std::shared_ptr<plat::TXMLNode>& Reference,
                                              const std::shared_ptr<plat::TXMLNode>& Proposed,
                                              const IXMLMesureItemPtr& Item)
{
    if (!Item) return false;
    // A measure counts as met again only with the same pair. The same measure under another pair
    // is evaluated normally.
    const TEvaluation key{Item.get(), Reference.get(), Proposed.get()};
    if (std::find(EvaluationsUnderWay.begin(), EvaluationsUnderWay.end(), key) != EvaluationsUnderWay.end())
        return false;
    EvaluationsUnderWay.push_back(key);
    // Pops the key on every way out, returns and exceptions alike, so the stack always matches the
    // current nesting.
    struct TPop {
        ~TPop() { EvaluationsUnderWay.pop_back(); }
    } pop;

    auto conditions = Item->Get_Condition();
    const int count = conditions->Count();
    // An entry without conditions never applies.
    if (count == 0) return false;
    // All conditions must hold, and evaluation stops at the first one that fails.
    for (int i = 0; i < count; ++i)
        if (!EvaluateCondition(conditions->Get_Item(i), Reference, Proposed)) return false;
    return true;
}

IXMLMesureItemPtr TXMLMesuresContainer::FindMesureItem(int ID)
{
    // IDs of 0 and below are never looked up. The ID is read from the raw node, and the first
    // entry carrying it wins.
    if (ID <= 0) return nullptr;
    for (int i = 0; i < FMesure->Count(); ++i)
        if (ChildInteger(*FMesure->Nodes(i), "ID", -1) == ID) return FMesure->Get_Item(i);
    return nullptr;
}

IXMLMesureItemPtr TXMLMesuresContainer::FindItemByIDAndField(int ID, const std::string& FieldName)
{
    // The inner break leaves only the condition loop. When several entries share the ID, the last
    // one in catalogue order with a matching field is returned.
    if (ID <= 0 || FieldName.empty()) return nullptr;
    IXMLMesureItemPtr found;
    for (int i = 0; i < FMesure->Count(); ++i) {
        auto item = FMesure->Get_Item(i);
        if (item->Get_ID() != ID) continue;
        auto conditions = item->Get_Condition();
        for (int c = 0; c < conditions->Count(); ++c)
            if (plat::SameText(conditions->Get_Item(c)->Get_Field(), FieldName)) {
                found = item;
                break;
            }
    }
    return found;
}

// Visits only automatic entries (MesureType 0) with an ID of 0 or more and at least one condition,
// passing their first condition. Visit returning false ends the walk.
template <class F>
void TXMLMesuresContainer::ForEachFirstCondition(F&& Visit)
{
    for (int i = 0; i < FMesure->Count(); ++i) {
        auto item = FMesure->Get_Item(i);
        if (item->Get_ID() < 0 || item->Get_MesureType() != 0) continue;
        auto conditions = item->Get_Condition();
        if (conditions->Count() == 0) continue;
        if (!Visit(item, *conditions->Get_Item(0))) return;
    }
}

int TXMLMesuresContainer::FindItemsByConditionValue(const std::string& FieldName, std::uint32_t Value,
                                                    TMesureItemList* List)
{
    // A null list gives 0, and the list is cleared before the walk.
    if (!List) return 0;
    List->Clear();
    // The stored number is rounded before comparing. In the default rounding mode 12.4 and 11.6
    // both match 12, 12.5 rounds to 12 and 13.5 rounds to 14.
    ForEachFirstCondition([&](const IXMLMesureItemPtr& item, IXMLCondition& first) {
        if (plat::SameText(first.Get_Field(), FieldName) &&
            RoundHalfEven(first.Get_ElementIDAfter()) == static_cast<double>(Value)) {
            List->Add(item);
            // Returning false stops at the first match, so the list ends with at most one entry.
            return false;
        }
        return true;
    });
    return List->Count();
}

int TXMLMesuresContainer::FindItemsByConditionField(const std::string& FieldName, TMesureItemList* List)
{
    if (!List) return 0;
    List->Clear();
    ForEachFirstCondition([&](const IXMLMesureItemPtr& item, IXMLCondition& first) {
        // Every matching entry is kept, in catalogue order.
        if (plat::SameText(first.Get_Field(), FieldName)) List->Add(item);
        return true;
    });
    return List->Count();
}

void TXMLMesuresContainer::UpdateActiveCounts(const IXMLVocationPtr& Vocation)
{
    for (int i = 0; i < FMesure->Count(); ++i) {
        auto item = FMesure->Get_Item(i);
        // Groups keep whatever count they had. With no vocation, every other entry is set to 0.
        if (item->IsGroup()) continue;
        if (Vocation)
            item->UpdateActiveCount(Vocation);
        else
            item->Set_ActiveCount(0);
    }
}

// True when any entry with this ID is automatic, even if another entry shares the ID.
bool TXMLMesuresContainer::IsAutomaticMeasure(int ID)
{
    for (int i = 0; i < FMesure->Count(); ++i) {
        auto item = FMesure->Get_Item(i);
        if (item->Get_ID() == ID && item->Get_MesureType() == 0) return true;
    }
    return false;
}

std::string TXMLMesuresContainer::GetCategoryPath(int ID)
{
    auto item = FindMesureItem(ID);
    if (!item) return std::string();
    // IDs already met stop the walk, so an Ancestor cycle ends instead of looping. The entry's own
    // name is not part of the path.
    std::set<int> met{item->Get_ID()};
    std::string path;
    for (auto ancestor = item->GetAncestorItem(); ancestor; ancestor = ancestor->GetAncestorItem()) {
        if (!met.insert(ancestor->Get_ID()).second) break;
        // Each ancestor goes in front: entry 30 under 20 ("B") under 10 ("A") gives "A-B".
        path = path.empty() ? ancestor->Get_DisplayName() : ancestor->Get_DisplayName() + "-" + path;
    }
    return path;
}

IXMLMesureItemPtr TXMLMesureList::Get_Item(int Index) { return IntfCast<IXMLMesureItem>(Nodes(Index)); }
IXMLMesureItemPtr TXMLMesureList::Add() { return Insert(-1); }
IXMLMesureItemPtr TXMLMesureList::Insert(int Index) { return IntfCast<IXMLMesureItem>(AddItem(Index)); }

// ---- One entry --------------------------------------------------------------------------------------------

void TXMLMesureItem::RegisterChildClasses(plat::TXMLRegistrations& r) const
{
    r.Add("Spec", XmlClass<TXMLSpec>());
    r.Add("Econo", XmlClass<TXMLEcono>());
    r.Add("Condition", XmlClass<TXMLCondition>());
    r.Add("AdditionalInformations", XmlClass<TXMLAdditionalInformationContainer>());
    r.Add("RequiredDocumentTemplates", XmlClass<TXMLRequiredDocumentTemplates>());
}
void TXMLMesureItem::AfterConstruction()
{
    // Vocations are parsed here and again in Set_Vocations, so IsForVocation follows the stored
    // text after construction and after each change made through the setter.
    FCondition = CreateCollection<TXMLConditionList>("Condition", XmlClass<TXMLCondition>());
    FActiveCount = 0;
    ParseVocations();
}
void TXMLMesureItem::Detached() { FCondition.reset(); }

// Splits on '|' and on any character up to space, drops empty pieces, and reads each piece as an
// integer with 0 as the default: "1|3 7" gives 1, 3, 7.
void TXMLMesureItem::ParseVocations()
{
    FVocations.clear();
    std::string piece;
    auto flush = [&] {
        if (!piece.empty()) FVocations.push_back(VarToIntegerDef(plat::Variant(piece), 0));
        piece.clear();
    };
    for (char c : Get_Vocations()) {
        if (c == '|' || static_cast<unsigned char>(c) <= ' ')
            flush();
        else
            piece += c;
    }
    flush();
}

// A missing ID reads as -1. FindMesureItem never matches it and ForEachFirstCondition skips it.
int TXMLMesureItem::Get_ID() { return ChildInteger(*this, "ID", -1); }
std::string TXMLMesureItem::Get_DisplayName() { return TextOf(*this, "DisplayName"); }
std::string TXMLMesureItem::Get_CategoryName() { return TextOf(*this, "CategoryName"); }
std::string TXMLMesureItem::Get_FieldLocation() { return TextOf(*this, "FieldLocation"); }
IXMLSpecPtr TXMLMesureItem::Get_Spec() { return ChildAs<IXMLSpec>("Spec"); }
IXMLEconoPtr TXMLMesureItem::Get_Econo() { return ChildAs<IXMLEcono>("Econo"); }
double TXMLMesureItem::Get_Effect() { return VarToDoubleDef(FindChildValue("Effect"), 0); }
IXMLConditionListPtr TXMLMesureItem::Get_Condition() { return FCondition; }
int TXMLMesureItem::Get_MesureType() { return ChildInteger(*this, "MesureType", 0); }
bool TXMLMesureItem::Get_AddCategoryName() { return ChildBoolean(*this, "AddCategoryName", false); }
int TXMLMesureItem::Get_Ancestor() { return ChildInteger(*this, "Ancestor", -1); }
// ShowInFlags is an attribute, not a child, and an absent attribute reads as 0.
int TXMLMesureItem::Get_ShowInFlags() { return VarToIntegerDef(GetAttribute("ShowInFlags"), 0); }
IXMLAdditionalInformationContainerPtr TXMLMesureItem::Get_AdditionalInformations()
{
    return ChildAs<IXMLAdditionalInformationContainer>("AdditionalInformations");
}
std::string TXMLMesureItem::Get_Vocations() { return TextOf(*this, "Vocations"); }
bool TXMLMesureItem::Get_CustomMeasure() { return ChildBoolean(*this, "CustomMeasure", false); }
bool TXMLMesureItem::Get_ShowInEE4() { return ChildBoolean(*this, "ShowInEE4", false); }
std::string TXMLMesureItem::Get_SavingsCaption() { return TextOf(*this, "SavingsCaption"); }
IXMLRequiredDocumentTemplatesPtr TXMLMesureItem::Get_RequiredDocumentTemplates()
{
    return ChildAs<IXMLRequiredDocumentTemplates>("RequiredDocumentTemplates");
}
std::string TXMLMesureItem::Get_Nature() { return TextOf(*this, "Nature"); }

void TXMLMesureItem::Set_ID(int Value) { SetChildValue("ID", Value); }
void TXMLMesureItem::Set_DisplayName(const std::string& Value) { SetChildValue("DisplayName", Value); }
void TXMLMesureItem::Set_CategoryName(const std::string& Value) { SetChildValue("CategoryName", Value); }
void TXMLMesureItem::Set_FieldLocation(const std::string& Value) { SetChildValue("FieldLocation", Value); }
void TXMLMesureItem::Set_Effect(double Value) { SetChildValue("Effect", Value); }
void TXMLMesureItem::Set_MesureType(int Value) { SetChildValue("MesureType", Value); }
void TXMLMesureItem::Set_Ancestor(int Value) { SetChildValue("Ancestor", Value); }
void TXMLMesureItem::Set_ShowInFlags(int Value)
{
    // 0 removes the attribute, so an entry shown nowhere carries none.
    if (Value != 0)
        SetAttribute("ShowInFlags", Value);
    else
        RemoveAttribute("ShowInFlags");
}
void TXMLMesureItem::Set_Vocations(const std::string& Value)
{
    SetChildValue("Vocations", Value);
    ParseVocations();
}
void TXMLMesureItem::Set_CustomMeasure(bool Value) { SetChildBoolean(*this, "CustomMeasure", Value); }
void TXMLMesureItem::Set_ShowInEE4(bool Value) { SetChildBoolean(*this, "ShowInEE4", Value); }
void TXMLMesureItem::Set_SavingsCaption(const std::string& Value) { SetChildValue("SavingsCaption", Value); }
void TXMLMesureItem::Set_Nature(const std::string& Value) { SetChildValue("Nature", Value); }

bool TXMLMesureItem::IsShownIn(std::uint8_t ProjectKind, std::uint8_t Engine)
{
    // Either the reading bit is set, or the entry is marked ShowInEE4 and the project is a new EE4
    // one. In both cases the open project's first variant must also be listed in Vocations, and no
    // open project means not shown.
    const bool shown = (Get_ShowInFlags() & ShowInBit(ProjectKind, Engine, true)) != 0 ||
        (ProjectKind != pkExistingBuilding && Engine == seEE4 && Get_ShowInEE4());
    if (!shown) return false;
    IXJProjectContainer* project = nullptr;
    auto reference = OpenProjectReference(project);
    return reference && IsForVocation(reference->Get_Index());
}

void TXMLMesureItem::SetShownIn(std::uint8_t ProjectKind, std::uint8_t Engine, bool Value)
{
    // Uses the writer's bit. For EE4 in a new construction that is 8, while IsShownIn tests 4
    // together with ShowInEE4.
    const int bit = ShowInBit(ProjectKind, Engine, false);
    const int flags = Get_ShowInFlags();
    Set_ShowInFlags(Value ? flags | bit : flags & ~bit);
}

// A negative MesureType marks a group.
bool TXMLMesureItem::IsGroup() { return Get_MesureType() < 0; }

bool TXMLMesureItem::IsAvailable()
{
    const int type = Get_MesureType();
    // Groups are never available and MesureType 1 always is. Any other type needs an open project
    // variant: a new project on an engine other than KAL accepts it, and otherwise the variant's
    // NoBuilding decides.
    if (type < 0) return false;
    if (type == 1) return true;
    IXJProjectContainer* project = nullptr;
    auto reference = OpenProjectReference(project);
    if (!reference) return false;
    if (project->SimEngine() != seKAL && project->IsNew()) return true;
    return reference->Get_NoBuilding();
}

IXMLMesureItemPtr TXMLMesureItem::GetAncestorItem()
{
    int ancestor = Get_Ancestor();
    // Without its own Ancestor, the entry borrows the one of the same ID in the template
    // catalogue. The ancestor itself is still looked up in the catalogue that owns this entry.
    if (ancestor < 0) {
        auto catalogue = TemplateCatalogue();
        auto self = catalogue ? catalogue->FindMesureItem(Get_ID()) : nullptr;
        if (self) ancestor = self->Get_Ancestor();
    }
    // 0 or below means no ancestor, matching FindMesureItem, which never finds such IDs.
    if (ancestor <= 0) return nullptr;
    auto owner = std::dynamic_pointer_cast<IXMLMesuresContainer>(ParentNode());
    return owner ? owner->FindMesureItem(ancestor) : nullptr;
}

// The category is found through FindCategory, which refreshes it from the catalogue as every find does.
int TXMLMesureItem::UpdateActiveCount(const IXMLVocationPtr& Vocation)
{
    FActiveCount = 0;
    if (IsGroup() || !Vocation) return FActiveCount;
    if (auto category = Vocation->Get_Mesures()->Get_MesureCategoryData()->FindCategory(Get_ID(), false))
        FActiveCount = std::max(0, category->Get_Data()->Count() - 1);
    return FActiveCount;
}

bool TXMLMesureItem::IsForVocation(int Index)
{
    // An empty Vocations list means every vocation.
    return FVocations.empty() || std::find(FVocations.begin(), FVocations.end(), Index) != FVocations.end();
}

// ---- Field sheets, fields, additional information ---------------------------------------------------------

void TXMLFieldSheet::RegisterChildClasses(plat::TXMLRegistrations& r) const { r.Add("Field", XmlClass<TXMLField>()); }
void TXMLFieldSheet::AfterConstruction() { FField = CreateCollection<TXMLFieldList>("Field", XmlClass<TXMLField>()); }
void TXMLFieldSheet::Detached() { FField.reset(); }
std::string TXMLFieldSheet::Get_Subject() { return TextOf(*this, "Subject"); }
std::string TXMLFieldSheet::Get_Message() { return TextOf(*this, "Message"); }
IXMLFieldListPtr TXMLFieldSheet::Get_Field() { return FField; }
void TXMLFieldSheet::Set_Subject(const std::string& Value) { SetChildValue("Subject", Value); }
void TXMLFieldSheet::Set_Message(const std::string& Value) { SetChildValue("Message", Value); }

IXMLFieldPtr TXMLFieldList::FindField(int Index)
{
    // Returns the first field whose Index child matches; fields without Index read as -1.
    for (int i = 0; i < Count(); ++i)
        if (ChildInteger(*Nodes(i), "Index", -1) == Index) return IntfCast<IXMLField>(Nodes(i));
    return nullptr;
}
IXMLFieldPtr TXMLFieldList::Add() { return Insert(-1); }
IXMLFieldPtr TXMLFieldList::Insert(int Index) { return IntfCast<IXMLField>(AddItem(Index)); }

bool TXMLField::Get_ReadOnly() { return VarToBooleanDef(GetAttribute("ReadOnly"), false); }
bool TXMLField::Get_LabelOnly() { return VarToBooleanDef(GetAttribute("LabelOnly"), false); }
int TXMLField::Get_Index() { return ChildInteger(*this, "Index", -1); }
std::string TXMLField::Get_Caption() { return TextOf(*this, "Caption"); }
std::string TXMLField::Get_Unit() { return TextOf(*this, "Unit"); }
std::string TXMLField::Get_Value() { return TextOf(*this, "Value"); }
std::string TXMLField::Get_Default() { return TextOf(*this, "Default"); }
std::string TXMLField::Get_Type()
{
    const std::string type = TextOf(*this, "Type");
    // An empty or missing Type means an edit field.
    return type.empty() ? "Edit" : type;
}
int TXMLField::Get_ContentType() { return ChildInteger(*this, "ContentType", 0); }
// ReadOnly and LabelOnly are attributes stored as 1 / 0.
void TXMLField::Set_ReadOnly(bool Value) { SetAttribute("ReadOnly", Value ? 1 : 0); }
void TXMLField::Set_LabelOnly(bool Value) { SetAttribute("LabelOnly", Value ? 1 : 0); }
void TXMLField::Set_Index(int Value) { SetChildValue("Index", Value); }
void TXMLField::Set_Caption(const std::string& Value) { SetChildValue("Caption", Value); }
void TXMLField::Set_Unit(const std::string& Value) { SetChildValue("Unit", Value); }
void TXMLField::Set_Value(const std::string& Value) { SetChildValue("Value", Value); }
void TXMLField::Set_Default(const std::string& Value) { SetChildValue("Default", Value); }
void TXMLField::Set_Type(const std::string& Value) { SetChildValue("Type", Value); }
void TXMLField::Set_ContentType(int Value) { SetChildValue("ContentType", Value); }

void TXMLAdditionalInformationContainer::AfterConstruction()
{
    SetItemTag("AdditionalInformation", XmlClass<TXMLAdditionalInformation>());
}
IXMLAdditionalInformationPtr TXMLAdditionalInformationContainer::Get_Item(int Index)
{
    return IntfCast<IXMLAdditionalInformation>(Nodes(Index));
}
IXMLAdditionalInformationPtr TXMLAdditionalInformationContainer::FindAdditionalInformation(const std::string& ID)
{
    for (int i = 0; i < Count(); ++i)
        if (TextOf(*Nodes(i), "ID") == ID) return Get_Item(i);
    return nullptr;
}
IXMLAdditionalInformationPtr TXMLAdditionalInformationContainer::Add() { return Insert(-1); }
IXMLAdditionalInformationPtr TXMLAdditionalInformationContainer::Insert(int Index)
{
    return IntfCast<IXMLAdditionalInformation>(AddItem(Index));
}

std::string TXMLAdditionalInformation::Get_ID() { return TextOf(*this, "ID"); }
std::string TXMLAdditionalInformation::Get_Caption() { return TextOf(*this, "Caption"); }
int TXMLAdditionalInformation::Get_Input() { return ChildInteger(*this, "Input", 0); }
std::string TXMLAdditionalInformation::Get_ListName() { return TextOf(*this, "ListName"); }
bool TXMLAdditionalInformation::Get_ShowDescription() { return ChildBoolean(*this, "ShowDescription", false); }
// Both cost columns are shown unless a child says otherwise.
bool TXMLAdditionalInformation::Get_ShowEqCosts() { return ChildBoolean(*this, "ShowEqCosts", true); }
bool TXMLAdditionalInformation::Get_ShowInsCosts() { return ChildBoolean(*this, "ShowInsCosts", true); }
bool TXMLAdditionalInformation::Get_Mandatory() { return ChildBoolean(*this, "Mandatory", false); }
int TXMLAdditionalInformation::Get_MandatoryGroup() { return ChildInteger(*this, "MandatoryGroup", 0); }
void TXMLAdditionalInformation::Set_ID(const std::string& Value) { SetChildValue("ID", Value); }
void TXMLAdditionalInformation::Set_Caption(const std::string& Value) { SetChildValue("Caption", Value); }
void TXMLAdditionalInformation::Set_Input(std::uint8_t Value) { SetChildValue("Input", static_cast<int>(Value)); }
void TXMLAdditionalInformation::Set_ListName(const std::string& Value) { SetChildValue("ListName", Value); }
void TXMLAdditionalInformation::Set_ShowDescription(bool Value) { SetChildBoolean(*this, "ShowDescription", Value); }
void TXMLAdditionalInformation::Set_ShowEqCosts(bool Value) { SetChildBoolean(*this, "ShowEqCosts", Value); }
void TXMLAdditionalInformation::Set_ShowInsCosts(bool Value) { SetChildBoolean(*this, "ShowInsCosts", Value); }
void TXMLAdditionalInformation::Set_Mandatory(bool Value) { SetChildBoolean(*this, "Mandatory", Value); }
void TXMLAdditionalInformation::Set_MandatoryGroup(int Value) { SetChildValue("MandatoryGroup", Value); }

// Generation lives in the generation unit; the catalogue only hands itself over with the two
// variants and Hide.
int TXMLMesuresContainer::GenerateMeasures(const IXMLVocationPtr& Reference, const IXMLVocationPtr& Proposed, bool Hide)
{
    return GenerateCatalogueMeasures(*this, Reference, Proposed, Hide);
}

int TXMLMesuresContainer::GenerateHiddenMeasures() { return GenerateCatalogueHiddenMeasures(*this); }
