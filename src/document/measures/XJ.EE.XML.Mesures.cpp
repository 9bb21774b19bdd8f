/*
 * Binds the measures part of a building's XML to classes and keeps it consistent: a category list
 * holds categories, each with an "ID" cell and a "Data" list of measures, and each measure holds
 * cells, attributes and a repeated "AddInfo" list. In both lists position 0 is a model that new
 * entries are deep-cloned from, so the walks over real entries start at 1. Measures are matched to
 * the template catalogue by their ID with the sign bit cleared, which supplies names,
 * additional-information captions, type A and the specification fields. Repair fills and bounds
 * the values and runs on a category before its model measure is read, while GenerateMesure builds
 * an automatic measure from a catalogue entry, a building object and a rule table keyed by
 * catalogue ID.
 */
#include "XJ.EE.XML.Mesures.h"

#include <algorithm>

#include "Plat.Format.h"
#include "Plat.Text.h"
#include "TXJProject.h"
#include "TXMLElementCoquille.h"
#include "XJ.EE.Sim.IDConverters.h"
#include "XJ.EE.VarConvert.h"
#include "XJ.EE.XML.RootServices.h"
#include "XJ.EE.XML.Validation.h"
#include "XJ.EE.XML.VersionTexts.h"
#include "XJ.EE.XML.Vocation.Repair.h"
#include "XJ.EE.kallib.h"
#include "XJ.typesunit.h"

using plat::IntfCast;
using plat::XmlClass;

namespace {

// The child is read with FindChildValue, so a missing child is not created; Default is handed to
// the conversion, so MesureItemID gets -1 and the other counters get 0 when the child is missing.
int ChildInteger(const plat::TXMLNode& Node, const char* Tag, int Default)
{
    return VarToIntegerDef(Node.FindChildValue(Tag), Default);
}
bool ChildBoolean(const plat::TXMLNode& Node, const char* Tag)
{
    return VarToBooleanDef(Node.FindChildValue(Tag), false);
}
std::string AttributeText(const plat::TXMLNode& Node, const char* Name)
{
    return VarToStringDef(Node.GetAttribute(Name), std::string());
}

// The additional information a catalogue entry lists, none when it lists none: the template is only read.
IXMLAdditionalInformationContainerPtr KnownAddInfo(IXMLMesureItem& Item)
{
    return Item.HasChild("AdditionalInformations") ? Item.Get_AdditionalInformations() : nullptr;
}

// Null when there is no root host, no template root, or a template root without a "Mesures" child;
// HasChild is tested first so that the template is only read. Callers such as GetCatalogueItem and
// FindCategory then treat the catalogue as absent.
IXMLMesuresContainerPtr TemplateCatalogue()
{
    IXJRootContainerHost* host = GetRootContainerHost();
    IXMLVocationContainerPtr templ = host ? host->TemplateRoot() : nullptr;
    if (!templ || !templ->HasChild("Mesures")) return nullptr;
    return templ->Get_Mesures();
}

}   // namespace

int MesureItemID(const plat::TXMLNode& Entry) { return ChildInteger(Entry, "ID", -1); }
int MesureRevisionValidate(const plat::TXMLNode& Measure) { return ChildInteger(Measure, "RevisionValidate", 0); }
IXMLMesureDataContainerPtr MesureCategoryData(IXMLMesureContainer& Category) { return Category.Get_Data(); }

// ---- "AddInfo" --------------------------------------------------------------------------------------------

void TXMLAddInfoContent::RegisterChildClasses(plat::TXMLRegistrations& r) const
{
    // Registering these five tags makes ChildAs return element cells for the caption, data,
    // comment and both cost children of an entry.
    for (const char* cell : {"Caption", "Data", "Comment", "EquipmentCosts", "InstallationCosts"})
        r.Add(cell, XmlClass<TXMLElementCoquille>());
}
std::string TXMLAddInfoContent::Get_ID() { return TextOf(*this, "ID"); }
IXMLElementCoquillePtr TXMLAddInfoContent::Get_Caption() { return ChildAs<IXMLElementCoquille>("Caption"); }
IXMLElementCoquillePtr TXMLAddInfoContent::Get_Data() { return ChildAs<IXMLElementCoquille>("Data"); }
IXMLElementCoquillePtr TXMLAddInfoContent::Get_Comment() { return ChildAs<IXMLElementCoquille>("Comment"); }
IXMLElementCoquillePtr TXMLAddInfoContent::Get_EquipmentCosts()
{
    return ChildAs<IXMLElementCoquille>("EquipmentCosts");
}
IXMLElementCoquillePtr TXMLAddInfoContent::Get_InstallationCosts()
{
    return ChildAs<IXMLElementCoquille>("InstallationCosts");
}
void TXMLAddInfoContent::Set_ID(const std::string& Value) { SetChildValue("ID", Value); }
// An entry counts as filled only when its "Data" cell holds a nonzero number, so a data value of 0
// is treated like an empty one by the counters and by the duplicate clean-up.
bool TXMLAddInfoContent::IsFilled() { return Get_Data()->Get_ValueDouble() != 0; }

IXMLAddInfoContentPtr TXMLAddInfoContentList::Get_Item(int Index) { return IntfCast<IXMLAddInfoContent>(Nodes(Index)); }
// IDs are compared exactly and the first entry with the same text is returned; otherwise a new
// entry is appended at the end with that ID and returned.
IXMLAddInfoContentPtr TXMLAddInfoContentList::FindOrAddAddInfo(const std::string& ID)
{
    for (int i = 0; i < Count(); ++i)
        if (auto entry = Get_Item(i); entry->Get_ID() == ID) return entry;
    auto entry = Add();
    entry->Set_ID(ID);
    return entry;
}
// N counts from 0 among the entries with this ID; when fewer exist, entries are appended until the
// Nth does. Example: two "X" entries and N = 3 leave found at 2, the loop appends two more and
// returns the second of them, the fourth "X". A negative N matches nothing and appends nothing, so
// the result is null.
IXMLAddInfoContentPtr TXMLAddInfoContentList::FindOrAddNthAddInfo(const std::string& ID, int N)
{
    int found = 0;
    for (int i = 0; i < Count(); ++i) {
        auto entry = Get_Item(i);
        if (entry->Get_ID() != ID) continue;
        if (found == N) return entry;
        ++found;
    }
    IXMLAddInfoContentPtr last;
    for (; found <= N; ++found) {
        last = Add();
        last->Set_ID(ID);
    }
    return last;
}
bool TXMLAddInfoContentList::HasAddInfo(const std::string& ID) { return CountAddInfo(ID) > 0; }
// Counts every entry whose ID equals the text exactly; HasAddInfo and RemoveEmptyDuplicateAddInfo
// rely on this count.
int TXMLAddInfoContentList::CountAddInfo(const std::string& ID)
{
    int n = 0;
    for (int i = 0; i < Count(); ++i)
        if (Get_Item(i)->Get_ID() == ID) ++n;
    return n;
}
// Position -1 appends at the end of the list.
IXMLAddInfoContentPtr TXMLAddInfoContentList::Add() { return Insert(-1); }
IXMLAddInfoContentPtr TXMLAddInfoContentList::Insert(int Position)
{
    return IntfCast<IXMLAddInfoContent>(AddItem(Position));
}
void TXMLAddInfoContentList::SortAddInfo()
{
    // IDs and nodes are collected first because reinserting a node changes the indices a loop over
    // the list would read; stable_sort keeps entries with equal IDs in their current order.
    std::vector<std::pair<std::string, std::shared_ptr<plat::TXMLNode>>> entries;
    for (int i = 0; i < Count(); ++i) entries.emplace_back(Get_Item(i)->Get_ID(), Nodes(i));
    std::stable_sort(entries.begin(), entries.end(),
                     [](const auto& a, const auto& b) { return plat::CompareText(a.first, b.first) < 0; });
    // Each entry moves to the end in turn: they end in sorted order, with their binding objects.
    for (auto& [id, node] : entries) InsertItem(-1, node);
}

// ---- "DataItem" -------------------------------------------------------------------------------------------

void TXMLMesure::RegisterChildClasses(plat::TXMLRegistrations& r) const
{
// XJ_MESURE_CELLS lists the measure's cell tags once: here each is registered as an element cell,
// and below the same list generates one Get_ reader per tag.
#define XJ_REGISTER_CELL(Tag) r.Add(#Tag, XmlClass<TXMLElementCoquille>());
    XJ_MESURE_CELLS(XJ_REGISTER_CELL)
#undef XJ_REGISTER_CELL
    r.Add("SavingsValidation", XmlClass<TXMLValidationInformation>());
    r.Add("CostsValidation", XmlClass<TXMLValidationInformation>());
    r.Add("AddInfo", XmlClass<TXMLAddInfoContent>());
}
void TXMLMesure::AfterConstruction()
{
    // FAddInfo is a collection over the repeated "AddInfo" children, registered as
    // TXMLAddInfoContent above so that its items cast to the add-info interface; Get_AddInfo hands
    // out this same object and Detached drops it.
    FAddInfo = CreateCollection<TXMLAddInfoContentList>("AddInfo", XmlClass<TXMLAddInfoContent>());
}
void TXMLMesure::Detached() { FAddInfo.reset(); }

#define XJ_CELL_READER(Tag) \
    IXMLElementCoquillePtr TXMLMesure::Get_##Tag() { return ChildAs<IXMLElementCoquille>(#Tag); }
XJ_MESURE_CELLS(XJ_CELL_READER)
#undef XJ_CELL_READER

int TXMLMesure::Get_IsTemplate() { return ChildInteger(*this, "IsTemplate", 0); }
int TXMLMesure::Get_Index() { return ChildInteger(*this, "Index", 0); }

// These five values are XML attributes of the measure, not child elements; each reader gives text
// through VarToStringDef with empty text as its default, which IsAutomaticByUniqueID and the
// category look-ups compare against.
#define XJ_MESURE_ATTRIBUTES(X) X(UniqueID) X(ZoneID) X(CVCID) X(ChaudiereID) X(RefroidisseurID)
#define XJ_ATTRIBUTE_ACCESSORS(Name) \
    std::string TXMLMesure::Get_##Name() { return AttributeText(*this, #Name); } \
    void TXMLMesure::Set_##Name(const std::string& Value) { SetAttribute(#Name, Value); }
XJ_MESURE_ATTRIBUTES(XJ_ATTRIBUTE_ACCESSORS)
#undef XJ_ATTRIBUTE_ACCESSORS
#undef XJ_MESURE_ATTRIBUTES

#define XJ_MESURE_VALUES(X) X(SpecFieldEffect1) X(SpecFieldEffect2) X(EconoFieldEffect1) X(EconoFieldEffect2)
#define XJ_VALUE_ACCESSORS(Name) \
    plat::Variant TXMLMesure::Get_##Name() { return FindChildValue(#Name); } \
    void TXMLMesure::Set_##Name(const plat::Variant& Value) { SetChildValue(#Name, Value); }
XJ_MESURE_VALUES(XJ_VALUE_ACCESSORS)
#undef XJ_VALUE_ACCESSORS
#undef XJ_MESURE_VALUES

#define XJ_MESURE_TEXTS(X) \
    X(SpecFieldCaption1) \
    X(SpecFieldCaption2) X(EconoFieldCaption1) X(EconoFieldCaption2) X(SpecSubject) X(SpecMessage) X(EconoMessage)
#define XJ_TEXT_ACCESSORS(Name) \
    std::string TXMLMesure::Get_##Name() { return TextOf(*this, #Name); } \
    void TXMLMesure::Set_##Name(const std::string& Value) { SetChildValue(#Name, Value); }
XJ_MESURE_TEXTS(XJ_TEXT_ACCESSORS)
#undef XJ_TEXT_ACCESSORS
#undef XJ_MESURE_TEXTS

bool TXMLMesure::Get_Obsolete() { return ChildBoolean(*this, "Obsolete"); }
int TXMLMesure::Get_RevisionValidate() { return ChildInteger(*this, "RevisionValidate", 0); }
std::string TXMLMesure::Get_RevisionComment() { return TextOf(*this, "RevisionComment"); }
bool TXMLMesure::Get_Auto() { return ChildBoolean(*this, "Auto"); }
IXMLAddInfoContentListPtr TXMLMesure::Get_AddInfo() { return FAddInfo; }
IXMLValidationInformationPtr TXMLMesure::Get_SavingsValidation()
{
    return ChildAs<IXMLValidationInformation>("SavingsValidation");
}
IXMLValidationInformationPtr TXMLMesure::Get_CostsValidation()
{
    return ChildAs<IXMLValidationInformation>("CostsValidation");
}

void TXMLMesure::Set_IsTemplate(int Value) { SetChildValue("IsTemplate", Value); }
void TXMLMesure::Set_Index(int Value) { SetChildValue("Index", Value); }
// Boolean values are stored as 1 and 0, here and for Hide and Auto below, and ChildBoolean reads
// them back with false for a missing child.
void TXMLMesure::Set_Obsolete(bool Value) { SetChildValue("Obsolete", Value ? 1 : 0); }
void TXMLMesure::Set_RevisionValidate(int Value) { SetChildValue("RevisionValidate", Value); }
void TXMLMesure::Set_RevisionComment(const std::string& Value) { ChildNode("RevisionComment")->SetText(Value); }
void TXMLMesure::Set_Hide(bool Value) { SetChildValue("Hide", Value ? 1 : 0); }
void TXMLMesure::Set_Auto(bool Value) { SetChildValue("Auto", Value ? 1 : 0); }

// Null when the measure has no parent or its parent is not a node collection; IsFirstInList and
// Delete then treat the measure as being in no list.
std::shared_ptr<plat::TXMLNodeCollection> TXMLMesure::OwnerList() const
{
    return std::dynamic_pointer_cast<plat::TXMLNodeCollection>(ParentNode());
}

bool TXMLMesure::HideOf(plat::TXMLNode& Measure) const { return ChildBoolean(Measure, "Hide"); }

// The model measure at position 0 reports the hide flag of the first real measure at position 1,
// and true when its list has no real measure; any other measure, or one outside a list, reads its
// own "Hide" child. Example: a model with one measure whose Hide is 0 reports false.
bool TXMLMesure::Get_Hide()
{
    if (!IsFirstInList()) return HideOf(*this);
    auto list = OwnerList();
    return list->Count() >= 2 ? HideOf(*list->Nodes(1)) : true;
}

// The ID's sign bit is cleared before the catalogue look-up. Example: a stored ID of -2147478504,
// whose bits are 0x80000000 plus 5144, looks up catalogue item 5144; a positive ID is used as is.
// Null when there is no template catalogue.
IXMLMesureItemPtr TXMLMesure::GetCatalogueItem()
{
    auto catalogue = TemplateCatalogue();
    if (!catalogue) return nullptr;
    const auto id = static_cast<std::uint32_t>(Get_ID()->ValueAsInteger(0)) & 0x7FFFFFFFu;
    return catalogue->FindMesureItem(static_cast<int>(id));
}

// False when the measure is in no list, so a measure outside a list never acts as a model.
bool TXMLMesure::IsFirstInList()
{
    auto list = OwnerList();
    return list && list->IndexOf(*this) == 0;
}

bool TXMLMesure::AlwaysTrue() { return true; }

// The four energy savings are summed and shown with digit grouping and no decimals in the user's
// format; an automatic measure, including a model whose list holds an automatic measure, shows
// empty text.
std::string TXMLMesure::GetSavingsText()
{
    const double sum = Get_ElectricityR()->Get_ValueDouble() + Get_NaturalGasR()->Get_ValueDouble() +
        Get_MazoutR()->Get_ValueDouble() + Get_PropaneR()->Get_ValueDouble();
    if (IsAutomatic()) return std::string();
    return plat::FormatFloat("#,###,##0", sum, UserFormatSettings);
}

// The costs text is shown only on the model of an automatic list, with two decimals, since that
// model is the one line standing for the whole category in WalkLines.
std::string TXMLMesure::GetEECostsText()
{
    if (!(IsFirstInList() && IsAutomatic())) return std::string();
    return plat::FormatFloat("#,###,##0.00", Get_CostsEETotal()->ValueAsDouble(0), UserFormatSettings);
}

// From the measure the ancestors are the "Data" list, the category, the category list, the
// "Mesures" element and then the building, so the fifth ancestor is cast; the result is null when
// the chain is shorter or that node is not a vocation.
IXMLVocationPtr TXMLMesure::GetVocation()
{
    std::shared_ptr<plat::TXMLNode> node = ParentNode();   // "Data"
    for (int level = 1; node && level < 5; ++level) node = node->ParentNode();
    return std::dynamic_pointer_cast<IXMLVocation>(node);
}

// The measure with ID 10001 has its type chosen per measure and is of type A only when its
// "MesureType" is 4301; any other measure takes the catalogue's "Nature", compared without case,
// and is not type A when the catalogue has no such item.
bool TXMLMesure::IsTypeA()
{
    if (Get_ID()->Get_ValueInteger() == 10001) return Get_MesureType()->Get_ValueInteger() == 4301;
    auto item = GetCatalogueItem();
    return item && plat::AnsiSameText(item->Get_Nature(), "A");
}

// The root is the topmost ancestor, whose "Version" child decides the rule: when
// CompareDocumentVersion finds it equal to "3.0", a non-empty UniqueID marks an automatic measure,
// otherwise the "Auto" flag does. Under both rules the model at position 0 counts as automatic
// when any real measure of its list is. A measure without a parent reads an empty version.
bool TXMLMesure::IsAutomatic()
{
    std::shared_ptr<plat::TXMLNode> root = ParentNode();
    while (root && root->ParentNode()) root = root->ParentNode();
    const std::string version = root ? VarToStringDef(root->FindChildValue("Version"), std::string()) : std::string();
    if (CompareDocumentVersion(version, "3.0", true) == 0) return IsAutomaticByUniqueID();
    if (!IsFirstInList()) return Get_Auto();
    auto list = OwnerList();
    for (int i = 1; i < list->Count(); ++i)
        if (ChildBoolean(*list->Nodes(i), "Auto")) return true;
    return false;
}

// The 3.0 rule of IsAutomatic on its own: a measure is automatic when its UniqueID attribute is
// non-empty, and the model when any real measure of its list has one.
bool TXMLMesure::IsAutomaticByUniqueID()
{
    if (!IsFirstInList()) return !Get_UniqueID().empty();
    auto list = OwnerList();
    for (int i = 1; i < list->Count(); ++i)
        if (!AttributeText(*list->Nodes(i), "UniqueID").empty()) return true;
    return false;
}

// With Confirm the user is asked in French and a refusal returns false; a measure in no list also
// returns false, and otherwise it is removed from its list and true is returned.
bool TXMLMesure::Delete(bool Confirm)
{
    if (Confirm) {
        const std::string text =
            "Confirmez-vous la suppression de « " + Get_DisplayName()->ValueAsString(std::string()) + " » ?";
        if (FrameMessageDlg(text, plat::mtConfirmation, {plat::mbYes, plat::mbNo}, 0) != plat::mrYes) return false;
    }
    auto list = OwnerList();
    if (!list) return false;
    list->Remove(*this);
    return true;
}

// Implementation text made only of white space counts as none.
bool TXMLMesure::HasImplementation() { return !plat::Trim(Get_Implementation()->ValueAsString(std::string())).empty(); }

// The walk goes backwards so that deleting entry i does not shift entries still to be visited. The
// count is taken again for each entry, so empty entries are removed only while another of the same
// ID remains. Example: of three empty "X" entries, the third and second go while the counts are 3
// and 2, and the first stays with a count of 1.
void TXMLMesure::RemoveEmptyDuplicateAddInfo()
{
    for (int i = FAddInfo->Count() - 1; i >= 0; --i) {
        auto entry = std::dynamic_pointer_cast<TXMLAddInfoContent>(FAddInfo->Nodes(i));
        if (!entry->IsFilled() && FAddInfo->CountAddInfo(entry->Get_ID()) > 1) FAddInfo->Delete(i);
    }
}

// Costs are summed only over entries whose ID the catalogue lists, so blank padding entries and
// unknown IDs add nothing. Example: listed entries with equipment 100 and 50 and installation 20
// give 150, 20 and a total of 170. Without a catalogue item, or when it lists no information, the
// three cells keep their values.
void TXMLMesure::ComputeEECosts()
{
    auto item = GetCatalogueItem();
    if (!item) return;
    auto known = KnownAddInfo(*item);
    if (!known || known->Count() == 0) return;
    double equipment = 0, installation = 0;
    for (int i = 0; i < FAddInfo->Count(); ++i) {
        auto entry = FAddInfo->Get_Item(i);
        if (!known->FindAdditionalInformation(entry->Get_ID())) continue;
        equipment += entry->Get_EquipmentCosts()->Get_ValueDouble();
        installation += entry->Get_InstallationCosts()->Get_ValueDouble();
    }
    Get_EquipmentCostsEE()->Set_ValueDouble(equipment);
    Get_InstallationCostsEE()->Set_ValueDouble(installation);
    Get_CostsEETotal()->Set_ValueDouble(equipment + installation);
}

// Counts the entries that IsFilled accepts; GetAddInfoWithData numbers the same entries.
int TXMLMesure::GetAddInfoWithDataCount()
{
    int n = 0;
    for (int i = 0; i < FAddInfo->Count(); ++i)
        if (std::dynamic_pointer_cast<TXMLAddInfoContent>(FAddInfo->Nodes(i))->IsFilled()) ++n;
    return n;
}

// N counts from 0 over filled entries only. Example: with entries empty, filled, filled, N = 1
// returns the third entry; an N past the last filled entry, or a negative one, returns null.
IXMLAddInfoContentPtr TXMLMesure::GetAddInfoWithData(int N)
{
    int seen = 0;
    for (int i = 0; i < FAddInfo->Count(); ++i) {
        auto entry = std::dynamic_pointer_cast<TXMLAddInfoContent>(FAddInfo->Nodes(i));
        if (!entry->IsFilled()) continue;
        if (seen++ == N) return FAddInfo->Get_Item(i);
    }
    return nullptr;
}

// ---- Lists and categories ---------------------------------------------------------------------------------

void TXMLMesureDataContainer::AfterConstruction() { SetItemTag("DataItem", XmlClass<TXMLMesure>()); }
IXMLMesurePtr TXMLMesureDataContainer::Get_Item(int Index) { return IntfCast<IXMLMesure>(Nodes(Index)); }
IXMLMesurePtr TXMLMesureDataContainer::Add() { return Insert(-1); }
IXMLMesurePtr TXMLMesureDataContainer::Insert(int Index) { return IntfCast<IXMLMesure>(AddItem(Index)); }

void TXMLMesureContainer::RegisterChildClasses(plat::TXMLRegistrations& r) const
{
    r.Add("ID", XmlClass<TXMLElementCoquille>());
    r.Add("Data", XmlClass<TXMLMesureDataContainer>());
}
int TXMLMesureContainer::Get_Index() { return ChildInteger(*this, "Index", 0); }
IXMLElementCoquillePtr TXMLMesureContainer::Get_ID() { return ChildAs<IXMLElementCoquille>("ID"); }
int TXMLMesureContainer::Get_MinOccurs() { return ChildInteger(*this, "MinOccurs", 0); }
// A category without "MaxOccurs" reports 99, and one without "MinOccurs" reports 0.
int TXMLMesureContainer::Get_MaxOccurs() { return ChildInteger(*this, "MaxOccurs", 99); }
IXMLMesureDataContainerPtr TXMLMesureContainer::Get_Data() { return ChildAs<IXMLMesureDataContainer>("Data"); }
void TXMLMesureContainer::Set_Index(int Value) { SetChildValue("Index", Value); }
void TXMLMesureContainer::Set_MinOccurs(int Value) { SetChildValue("MinOccurs", Value); }
void TXMLMesureContainer::Set_MaxOccurs(int Value) { SetChildValue("MaxOccurs", Value); }

void TXMLMesureCategoryDataContainer::AfterConstruction()
{
    // The category list's items are "MesureCategoryDataItem" elements bound to
    // TXMLMesureContainer, item 0 being the model category.
    SetItemTag("MesureCategoryDataItem", XmlClass<TXMLMesureContainer>());
}
IXMLMesureContainerPtr TXMLMesureCategoryDataContainer::Get_Item(int Index)
{
    return IntfCast<IXMLMesureContainer>(Nodes(Index));
}
IXMLMesureContainerPtr TXMLMesureCategoryDataContainer::Add() { return Insert(-1); }
IXMLMesureContainerPtr TXMLMesureCategoryDataContainer::Insert(int Index)
{
    return IntfCast<IXMLMesureContainer>(AddItem(Index));
}

void TXMLMesureCategoryContainer::RegisterChildClasses(plat::TXMLRegistrations& r) const
{
    r.Add("MesureCategoryData", XmlClass<TXMLMesureCategoryDataContainer>());
}
int TXMLMesureCategoryContainer::Get_Index() { return ChildInteger(*this, "Index", 0); }
std::string TXMLMesureCategoryContainer::Get_DisplayName() { return TextOf(*this, "DisplayName"); }
int TXMLMesureCategoryContainer::Get_MinOccurs() { return ChildInteger(*this, "MinOccurs", 0); }
int TXMLMesureCategoryContainer::Get_MaxOccurs() { return ChildInteger(*this, "MaxOccurs", 99); }
IXMLMesureCategoryDataContainerPtr TXMLMesureCategoryContainer::Get_MesureCategoryData()
{
    return ChildAs<IXMLMesureCategoryDataContainer>("MesureCategoryData");
}
void TXMLMesureCategoryContainer::Set_Index(int Value) { SetChildValue("Index", Value); }
void TXMLMesureCategoryContainer::Set_DisplayName(const std::string& Value) { SetChildValue("DisplayName", Value); }
void TXMLMesureCategoryContainer::Set_MinOccurs(int Value) { SetChildValue("MinOccurs", Value); }
void TXMLMesureCategoryContainer::Set_MaxOccurs(int Value) { SetChildValue("MaxOccurs", Value); }

// ---- Repairs ----------------------------------------------------------------------------------------------

namespace {

// The bounds of the repairs: this number exactly, as the documents have always been repaired with it.
constexpr double RepairBound = 1.7e308;

// The study's "New" of a building, read without creating anything (a building without a study is not new).
IXMLElementCoquillePtr StudyNewCell(const IXMLVocationPtr& Vocation)
{
    // Each step uses FindChildNode so that a building without a study stays without one; null when
    // there is no building, no "Etude", no "New" cell, or that cell is not an element cell.
    if (!Vocation) return nullptr;
    auto etude = Vocation->FindChildNode("Etude");
    auto cell = etude ? etude->FindChildNode(tags::etude::New) : nullptr;
    return std::dynamic_pointer_cast<IXMLElementCoquille>(cell);
}

}   // namespace

// Starts from the catalogue item: an empty display name takes the catalogue's, and each additional
// information the catalogue lists gets an entry, found or added by ID, whose caption is copied
// from the catalogue. The list is then padded to at least 10 entries with blank captions, and the
// cost, savings and text cells are bounded or given defaults. A measure without a catalogue item
// skips only the first part.
void TXMLMesure::Repair()
{
    if (auto item = GetCatalogueItem()) {
        auto name = Get_DisplayName();
        if (name->Get_Value().empty()) name->Set_Value(item->Get_DisplayName());
        auto known = KnownAddInfo(*item);
        for (int i = 0; known && i < known->Count(); ++i) {
            auto info = known->Get_Item(i);
            FAddInfo->FindOrAddAddInfo(info->Get_ID())->Get_Caption()->Set_Value(info->Get_Caption());
        }
    }
    while (FAddInfo->Count() < 10) FAddInfo->Add()->Get_Caption()->Set_Value(std::string());

    const IXMLVocationPtr vocation = GetVocation();
    const auto newCell = StudyNewCell(vocation);
    // A study of new construction passes 0 as the upper bound of both costs, so they and their
    // total repair to 0; any other building, or one without a study, uses RepairBound.
    const double costsMax = newCell && newCell->ValueAsBoolean(false) ? 0 : RepairBound;
    RepairNumberCell(*Get_EquipmentCostsEE(), false, 0, 0, costsMax);
    RepairNumberCell(*Get_InstallationCostsEE(), false, 0, 0, costsMax);
    // The total is recomputed from the two repaired costs so that it matches them after every
    // repair.
    Get_CostsEETotal()->Set_ValueDouble(Get_EquipmentCostsEE()->Get_ValueDouble() +
                                        Get_InstallationCostsEE()->Get_ValueDouble());

    // Simulated automatic measures get their savings from the calculation, not from the user.
    const bool zeroSavings = IsAutomatic() && vocation && vocation->Get_NoSim() == 0;
    // Automatic measures of a simulated building have their four savings held at 0; other savings
    // may lie between minus and plus RepairBound, so negative savings are kept.
    for (const auto& cell : {Get_ElectricityR(), Get_NaturalGasR(), Get_PropaneR(), Get_MazoutR()}) {
        if (zeroSavings)
            RepairNumberCell(*cell, false, 0, 0, 0);
        else
            RepairNumberCell(*cell, false, 0, -RepairBound, RepairBound);
    }

    // Only a missing value is set to empty text; an effect or caption already written, for
    // instance by a rule at generation, is kept.
    for (const char* tag : {"SpecFieldEffect1", "SpecFieldEffect2", "SpecFieldCaption1", "SpecFieldCaption2",
                            "SpecSubject", "SpecMessage", "EconoFieldEffect1", "EconoFieldEffect2",
                            "EconoFieldCaption1", "EconoFieldCaption2", "EconoMessage"})
        if (FindChildValue(tag).IsNull()) SetChildValue(tag, std::string());

    // Each of the three comment and implementation cells gets empty text as its default.
    RepairStringCell(*Get_CostsComment(), std::string());
    RepairStringCell(*Get_EnergyComment(), std::string());
    RepairStringCell(*Get_Implementation(), std::string());
    // A missing revision counter starts at 0; an existing one is kept.
    if (FindChildValue("RevisionValidate").IsNull()) Set_RevisionValidate(0);
}

// A data list always keeps its model at position 0, so an empty list gets one before the model and
// every measure are repaired.
void TXMLMesureDataContainer::Repair()
{
    if (Count() == 0) Add();
    for (int i = 0; i < Count(); ++i) Get_Item(i)->Repair();
}

// Position 0 is the model and is skipped; the first measure whose "Index" matches is returned,
// null when none does.
IXMLMesurePtr TXMLMesureDataContainer::FindMesureByIndex(int Index)
{
    for (int i = 1; i < Count(); ++i)
        if (auto measure = Get_Item(i); measure->Get_Index() == Index) return measure;
    return nullptr;
}

// Measure names compare without regard to letter case, every "§ " removed (the shared routine keeps the case).
IXMLMesurePtr TXMLMesureDataContainer::FindMesureByName(const std::string& Name)
{
    // Example: a wanted "§ Isolation 1" is compared as "Isolation 1" and matches a measure named
    // "isolation 1".
    const std::string wanted = plat::StringReplace(Name, "§ ", "");
    for (int i = 1; i < Count(); ++i)
        if (auto measure = Get_Item(i); plat::AnsiSameText(
                plat::StringReplace(measure->Get_DisplayName()->ValueAsString(std::string()), "§ ", ""), wanted))
            return measure;
    return nullptr;
}

void TXMLMesureContainer::Repair() { Get_Data()->Repair(); }

void TXMLMesureCategoryContainer::Repair() { Get_MesureCategoryData()->Repair(); }

// The four totals are reset before AddTotals adds to them, so the values passed in are
// overwritten, not accumulated.
void TXMLMesureCategoryContainer::Get_TotalTypeA(double& Elec, double& GazNat, double& Propane, double& mazout)
{
    Elec = GazNat = Propane = mazout = 0;
    std::dynamic_pointer_cast<TXMLMesureCategoryDataContainer>(Get_MesureCategoryData())
        ->AddTotals(true, Elec, GazNat, Propane, mazout);
}

// The same as Get_TotalTypeA for the measures that are not of type A.
void TXMLMesureCategoryContainer::Get_TotalTypeB(double& Elec, double& GazNat, double& Propane, double& mazout)
{
    Elec = GazNat = Propane = mazout = 0;
    std::dynamic_pointer_cast<TXMLMesureCategoryDataContainer>(Get_MesureCategoryData())
        ->AddTotals(false, Elec, GazNat, Propane, mazout);
}

// Order matters: an empty list first gets its model category, metal-halide measures are moved
// next, every real measure is then deleted from the model category so that categories cloned from
// it start with only a model measure, and the real categories are repaired from the end. The
// deletions pass false, so no confirmation is asked.
void TXMLMesureCategoryDataContainer::Repair()
{
    if (Count() == 0) Add();
    MigrateMetalHalideMesures();
    auto model = Get_Item(0)->Get_Data();
    for (int i = model->Count() - 1; i >= 1; --i) model->Get_Item(i)->Delete(false);
    for (int i = Count() - 1; i >= 1; --i) Get_Item(i)->Repair();
    // The model category's own model measure too, so that every category copied from it starts complete.
    model->Repair();
}

// Measures with ID 7117 whose name contains the metal-halide text are moved to category 7118,
// which is created by cloning the model category when it does not exist. Inserting a node held
// elsewhere moves it, so the inner walk goes backwards; the category count is taken once, so a
// category appended here is not walked.
void TXMLMesureCategoryDataContainer::MigrateMetalHalideMesures()
{
    static const std::string kMetalHalide = "Vapeur de mercure par halogénure métallique";
    // Looking up with Create false adds no category, but FindCategory still renames and repairs
    // one that it finds.
    IXMLMesureContainerPtr target = FindCategory(7118, false);
    const int count = Count();
    for (int c = 1; c < count; ++c) {
        auto data = Get_Item(c)->Get_Data();
        for (int m = data->Count() - 1; m >= 1; --m) {
            auto measure = data->Get_Item(m);
            if (measure->Get_ID()->Get_ValueDouble() != 7117 ||
                measure->Get_DisplayName()->Get_Value().find(kMetalHalide) == std::string::npos)
                continue;
            if (!target) {
                // A new 7118 category is a deep clone of the model category at position 0,
                // appended at the end, with its ID and display name written here rather than by
                // FindCategory.
                target = IntfCast<IXMLMesureContainer>(InsertItem(-1, Nodes(0)->CloneNode(true)));
                target->Get_ID()->Set_ValueDouble(7118);
                target->Get_ID()->Set_NameDisplay("Éclairage-Intérieur-Remplacement");
            }
            // The ID is changed before the move so that the measure matches its new category,
            // where it is appended after the existing measures.
            measure->Get_ID()->Set_ValueDouble(7118);
            target->Get_Data()->InsertItem(-1, measure);
        }
    }
}

// ---- Creating measures ------------------------------------------------------------------------------------

IXMLMesureContainerPtr TXMLMesureCategoryDataContainer::FindCategory(int CategoryID, bool Create)
{
    // The search skips the model category at position 0 and keeps the first category whose ID
    // matches. With Create, a missing category is a deep clone of the model, appended at the end.
    // Every category returned, found or created, then has its ID, catalogue path name, data and
    // model measure rewritten and repaired, so a look-up with Create false still writes.
    IXMLMesureContainerPtr category;
    for (int i = 1; i < Count() && !category; ++i)
        if (auto item = Get_Item(i); item->Get_ID()->ValueAsInteger(0) == CategoryID) category = item;
    if (!category && Create) {
        // Repair adds the model category when the list is empty, so Nodes(0) exists to be cloned.
        if (Count() == 0) Repair();   // there must be a model category to copy
        category = IntfCast<IXMLMesureContainer>(InsertItem(-1, Nodes(0)->CloneNode(true)));
    }
    if (!category) return nullptr;

    auto catalogue = TemplateCatalogue();
    IXMLMesureItemPtr item = catalogue ? catalogue->FindMesureItem(CategoryID) : nullptr;
    category->Get_ID()->Set_ValueDouble(CategoryID);
    // Without a template catalogue the category's display name becomes empty text.
    category->Get_ID()->Set_NameDisplay(catalogue ? catalogue->GetCategoryPath(CategoryID) : std::string());
    // Repairing the category repairs its "Data" list, which gets a model measure when empty, so
    // Get_Item(0) below always finds one.
    category->Repair();
    auto model = category->Get_Data()->Get_Item(0);
    // A catalogue without that measure leaves the model's name and flag as they were.
    if (item) model->Get_DisplayName()->Set_Value(item->Get_DisplayName());
    model->Get_ID()->Set_ValueDouble(CategoryID);
    // The catalogue's flag is stored as the text "1" or "0".
    if (item) model->Get_AddCategoryName()->Set_Value(item->Get_AddCategoryName() ? "1" : "0");
    // The model gets a UniqueID once and keeps it on later look-ups.
    if (model->Get_UniqueID().empty()) model->Set_UniqueID(NewUniqueID());
    model->Repair();
    return category;
}

// The category is found or created first, so the measure always lands in the category of its
// catalogue ID. The new name is the catalogue name followed by the smallest number from 1 not yet
// used, compared as FindMesureByName does. Example: with "Isolation 1" and "Isolation 2" present,
// the new measure is "Isolation 3".
IXMLMesurePtr TXMLMesureCategoryDataContainer::AddMesure(const IXMLMesureItemPtr& CatalogueItem)
{
    auto category = FindCategory(CatalogueItem->Get_ID(), true);
    auto data = category->Get_Data();

    const std::string base = CatalogueItem->Get_DisplayName();
    std::string name;
    for (int n = 1;; ++n) {
        name = base + " " + std::to_string(n);
        if (!data->FindMesureByName(name)) break;
    }
    // The measure goes before the first measure whose name compares greater, and -1 appends it
    // when none does. Example: with "X 1" to "X 9" present, "X 10" compares greater than "X 1" but
    // less than "X 2", so it is inserted at the position of "X 2".
    int position = -1;
    for (int i = 1; i < data->Count() && position < 0; ++i)
        if (plat::AnsiCompareText(data->Get_Item(i)->Get_DisplayName()->ValueAsString(std::string()), name) > 0)
            position = i;

    // The new measure is a deep clone of the model at position 0, so it starts with the model's
    // values before its ID, a new UniqueID, the category-name flag, its name and a repair are
    // written.
    auto measure = IntfCast<IXMLMesure>(data->InsertItem(position, data->Nodes(0)->CloneNode(true)));
    measure->Get_ID()->Set_ValueDouble(CatalogueItem->Get_ID());
    measure->Set_UniqueID(NewUniqueID());
    measure->Get_AddCategoryName()->Set_Value("0");
    measure->Get_DisplayName()->Set_Value(name);
    measure->Repair();
    return measure;
}

// ---- Deleting measures ------------------------------------------------------------------------------------

bool TXMLMesureCategoryDataContainer::DeleteAutomaticMesures(bool Confirm)
{
    // Only a refused confirmation returns false. Categories and measures are walked backwards so
    // that deleting does not shift entries still to be visited; model measures and categories
    // stay.
    if (Confirm &&
        FrameMessageDlg("Confirmez-vous la suppression des mesures automatiques ?", plat::mtConfirmation,
                        {plat::mbYes, plat::mbNo}, 0) != plat::mrYes)
        return false;
    for (int c = Count() - 1; c >= 1; --c) {
        auto data = Get_Item(c)->Get_Data();
        for (int m = data->Count() - 1; m >= 1; --m)
            if (auto measure = data->Get_Item(m); measure->IsAutomatic()) measure->Delete(false);
    }
    return true;
}

// Every real measure goes without confirmation; the model category, the model measures and the now
// empty categories stay.
void TXMLMesureCategoryDataContainer::DeleteAllMesures()
{
    for (int c = Count() - 1; c >= 1; --c) {
        auto data = Get_Item(c)->Get_Data();
        for (int m = data->Count() - 1; m >= 1; --m) data->Get_Item(m)->Delete(false);
    }
}

// ---- Regrouping -------------------------------------------------------------------------------------------

// Old documents gathered measures of several catalogue measures in one category; each goes back to the
// category of its own "ID". The sign bit marks a measure, not another catalogue measure, so it is ignored.
// A measure without an identifier has no category to go to and stays. Categories made here are appended,
// and the walk reaches them too (their measures already belong there). Reads create nothing, so a grouped
// list is left as it was.
int TXMLMesureCategoryDataContainer::RegroupCategoryList()
{
    // The ID cell is found with FindChildNode, so a missing one is not created and reads as 0.
    auto idOf = [](const plat::TXMLNode& Item) {
        auto cell = Item.FindChildNode(tags::mesure::ID);
        return cell ? CellIntegerOrDefault(*cell, 0) : 0;
    };
    int moved = 0;
    for (int c = 1; c < Count(); ++c) {
        auto category = Nodes(c);
        const int categoryID = idOf(*category);
        auto data = std::dynamic_pointer_cast<IXMLMesureDataContainer>(category->FindChildNode("Data"));
        if (!data) continue;
        // m advances only when the measure stays, since moving a measure away pulls the next one
        // into position m.
        for (int m = 1; m < data->Count();) {
            auto measure = data->Nodes(m);
            // Example: a measure with ID -2147478504, the sign bit set over 5144, is treated as
            // 5144 and stays in category 5144.
            const int id = static_cast<int>(static_cast<std::uint32_t>(idOf(*measure)) & 0x7FFFFFFFu);
            if (id <= 0 || id == categoryID) {
                ++m;
                continue;
            }
            FindCategory(id, true)->Get_Data()->InsertItem(-1, measure);
            ++moved;
        }
    }
    return moved;
}

// ---- Lists, lines and totals ------------------------------------------------------------------------------

bool TXMLMesureCategoryDataContainer::IsNewConstruction()
{
    // The list's parent is the "Mesures" element and its parent the building; the result is false
    // when either is missing or the study has no "New" cell, and nothing is created.
    std::shared_ptr<plat::TXMLNode> mesures = ParentNode();
    auto vocation = std::dynamic_pointer_cast<IXMLVocation>(mesures ? mesures->ParentNode() : nullptr);
    auto cell = StudyNewCell(vocation);
    return cell && cell->Get_ValueBoolean();
}

// A line is what the list of measures shows. A category whose model is automatic, chosen by the
// UniqueID rule when ByUniqueID is set, stands as one line, its model, and is skipped in new
// construction; any other category gives one line per real measure. Categories with an empty
// "Data" list are skipped, and Visit returning false stops the walk. Example: outside new
// construction, a manual category with 3 measures and an automatic one with 4 give 4 lines.
template <class F>
void TXMLMesureCategoryDataContainer::WalkLines(bool ByUniqueID, F&& Visit)
{
    const bool isNew = IsNewConstruction();
    for (int c = 1; c < Count(); ++c) {
        auto data = Get_Item(c)->Get_Data();
        if (data->Count() == 0) continue;
        auto model = data->Get_Item(0);
        const bool automatic = ByUniqueID ? model->IsAutomaticByUniqueID() : model->IsAutomatic();
        if (automatic && isNew) continue;
        if (automatic && data->Count() > 1) {
            if (!Visit(model)) return;
            continue;
        }
        for (int m = 1; m < data->Count(); ++m)
            if (!Visit(data->Get_Item(m))) return;
    }
}

// Model measures at position 0 are searched too, while the model category is not; the UniqueID is
// compared exactly and the first match wins.
IXMLMesurePtr TXMLMesureCategoryDataContainer::FindMesureByUniqueID(const std::string& UniqueID)
{
    for (int c = 1; c < Count(); ++c) {
        auto data = Get_Item(c)->Get_Data();
        for (int m = 0; m < data->Count(); ++m)
            if (auto measure = data->Get_Item(m); measure->Get_UniqueID() == UniqueID) return measure;
    }
    return nullptr;
}

int TXMLMesureCategoryDataContainer::GetMesureCount()
{
    int n = 0;
    // max keeps a category with an empty "Data" list from subtracting one. Example: data counts of
    // 3, 1 and 0 give 2 + 0 + 0 = 2.
    for (int c = 1; c < Count(); ++c) n += std::max(0, Get_Item(c)->Get_Data()->Count() - 1);
    return n;
}

// Counts real automatic measures one by one, unlike the lines, where an automatic category counts
// once.
int TXMLMesureCategoryDataContainer::GetAutomaticMesureCount()
{
    int n = 0;
    for (int c = 1; c < Count(); ++c) {
        auto data = Get_Item(c)->Get_Data();
        for (int m = 1; m < data->Count(); ++m)
            if (data->Get_Item(m)->IsAutomatic()) ++n;
    }
    return n;
}

int TXMLMesureCategoryDataContainer::GetLineCount()
{
    int n = 0;
    // Lines are counted with the IsAutomatic rule; GetLineCountByUniqueID below uses the UniqueID
    // rule.
    WalkLines(false, [&](const IXMLMesurePtr&) { return ++n, true; });
    return n;
}

int TXMLMesureCategoryDataContainer::GetLineCountByUniqueID()
{
    int n = 0;
    WalkLines(true, [&](const IXMLMesurePtr&) { return ++n, true; });
    return n;
}

// Searches lines, not measures, so the measures behind an automatic category's model are not seen;
// the walk stops at the first line whose "Index" matches.
IXMLMesurePtr TXMLMesureCategoryDataContainer::FindMesureByIndex(int Index)
{
    IXMLMesurePtr found;
    WalkLines(false, [&](const IXMLMesurePtr& line) {
        if (line->Get_Index() == Index) found = line;
        return !found;
    });
    return found;
}

// N counts lines from 0 in walk order; a negative N, or one past the last line, returns null.
IXMLMesurePtr TXMLMesureCategoryDataContainer::GetLine(int N)
{
    IXMLMesurePtr found;
    int n = 0;
    if (N >= 0)
        WalkLines(false, [&](const IXMLMesurePtr& line) {
            if (n++ == N) found = line;
            return !found;
        });
    return found;
}

// The same as GetLine with lines chosen by the UniqueID rule.
IXMLMesurePtr TXMLMesureCategoryDataContainer::GetLineByUniqueID(int N)
{
    IXMLMesurePtr found;
    int n = 0;
    if (N >= 0)
        WalkLines(true, [&](const IXMLMesurePtr& line) {
            if (n++ == N) found = line;
            return !found;
        });
    return found;
}

// Unlike GetLine, automatic categories are expanded into their measures; N counts real measures
// from 0 across categories, skipping categories with an empty "Data" list and, in new
// construction, those whose model is automatic by UniqueID.
IXMLMesurePtr TXMLMesureCategoryDataContainer::GetListedMesure(int N)
{
    if (N < 0) return nullptr;
    const bool isNew = IsNewConstruction();
    int n = 0;
    for (int c = 1; c < Count(); ++c) {
        auto data = Get_Item(c)->Get_Data();
        if (data->Count() == 0 || (isNew && data->Get_Item(0)->IsAutomaticByUniqueID())) continue;
        for (int m = 1; m < data->Count(); ++m)
            if (n++ == N) return data->Get_Item(m);
    }
    return nullptr;
}

// Model measures are skipped; any real measure with non-blank implementation text gives true.
bool TXMLMesureCategoryDataContainer::HasImplementation()
{
    for (int c = 1; c < Count(); ++c) {
        auto data = Get_Item(c)->Get_Data();
        for (int m = 1; m < data->Count(); ++m)
            if (data->Get_Item(m)->HasImplementation()) return true;
    }
    return false;
}

// FindCategory without Create adds no category but still rewrites and repairs a found one. The
// attribute text must equal ID exactly; no category, or no real measure with it, gives false.
bool TXMLMesureCategoryDataContainer::AnyMesureOfCategory(int CategoryID, const char* Attribute, const std::string& ID)
{
    auto category = FindCategory(CategoryID, false);
    if (!category) return false;
    auto data = category->Get_Data();
    for (int m = 1; m < data->Count(); ++m)
        if (AttributeText(*data->Nodes(m), Attribute) == ID) return true;
    return false;
}

// An empty ObjectID only asks whether the category exists, even with no measures; otherwise any
// real measure holding it in one of the four object attributes gives true.
bool TXMLMesureCategoryDataContainer::IsObjectInCategory(int CategoryID, const std::string& ObjectID)
{
    auto category = FindCategory(CategoryID, false);
    if (!category) return false;
    if (ObjectID.empty()) return true;
    auto data = category->Get_Data();
    for (int m = 1; m < data->Count(); ++m)
        for (const char* attribute : {"CVCID", "ZoneID", "ChaudiereID", "RefroidisseurID"})
            if (AttributeText(*data->Nodes(m), attribute) == ObjectID) return true;
    return false;
}

bool TXMLMesureCategoryDataContainer::IsZoneInCategory(int CategoryID, const std::string& ZoneID)
{
    return AnyMesureOfCategory(CategoryID, "ZoneID", ZoneID);
}
bool TXMLMesureCategoryDataContainer::IsCVCInCategory(int CategoryID, const std::string& CVCID)
{
    return AnyMesureOfCategory(CategoryID, "CVCID", CVCID);
}
bool TXMLMesureCategoryDataContainer::IsChillerInCategory(int CategoryID, const std::string& RefroidisseurID)
{
    return AnyMesureOfCategory(CategoryID, "RefroidisseurID", RefroidisseurID);
}

// True only when the category exists and has at least one real measure beside its model.
bool TXMLMesureCategoryDataContainer::HasMesures(int CategoryID)
{
    auto category = FindCategory(CategoryID, false);
    return category && category->Get_Data()->Count() > 1;
}

// Text reads "validated / lines"; new construction has no lines, giving "0 / 0" and true. Example:
// 3 validated lines out of 5 give "3 / 5" and false.
bool TXMLMesureCategoryDataContainer::GetCostsValidationStatus(std::string& Text)
{
    int lines = 0, validated = 0;
    if (!IsNewConstruction())
        WalkLines(false, [&](const IXMLMesurePtr& line) {
            ++lines;
            if (line->Get_CostsValidation()->IsValidated()) ++validated;
            return true;
        });
    Text = std::to_string(validated) + " / " + std::to_string(lines);
    return lines == validated;
}

bool TXMLMesureCategoryDataContainer::GetSavingsValidationStatus(std::string& Text)
{
    int lines = 0, validated = 0;
    WalkLines(false, [&](const IXMLMesurePtr& line) {
        // Model lines, which stand for automatic categories, are skipped, so only individual
        // measures are counted.
        if (line->IsFirstInList()) return true;
        ++lines;
        if (line->Get_SavingsValidation()->IsValidated()) ++validated;
        return true;
    });
    Text = std::to_string(validated) + " / " + std::to_string(lines);
    return lines == validated;
}

void TXMLMesureCategoryDataContainer::AddTotals(bool TypeA, double& Elec, double& GazNat, double& Propane,
                                                double& mazout)
{
    // Each savings cell is read with 0 as its default and added to the matching total.
    auto add = [&](IXMLMesure& measure) {
        Elec += measure.Get_ElectricityR()->ValueAsDouble(0);
        GazNat += measure.Get_NaturalGasR()->ValueAsDouble(0);
        Propane += measure.Get_PropaneR()->ValueAsDouble(0);
        mazout += measure.Get_MazoutR()->ValueAsDouble(0);
    };
    for (int c = 1; c < Count(); ++c) {
        auto data = Get_Item(c)->Get_Data();
        if (data->Count() == 0) continue;
        auto model = data->Get_Item(0);
        // The model's type is read once per category and used for every measure except those with
        // ID 10001.
        const bool modelIsA = model->IsTypeA();
        // A measure of a chosen type is of type A only with 4301; any other type, known or not, is not.
        auto isTypeA = [&](IXMLMesure& measure) {
            if (measure.Get_ID()->ValueAsInteger(0) == 10001) return measure.Get_MesureType()->ValueAsId(0) == 4301;
            return modelIsA;
        };
        // An automatic category adds its model's savings only, matching the single line WalkLines
        // shows for it. Example: a manual type A category with electricity savings of 100 and 50
        // adds 150 to Elec when type A is asked for.
        if (model->IsAutomatic()) {
            if (isTypeA(*model) == TypeA) add(*model);
            continue;
        }
        for (int m = 1; m < data->Count(); ++m)
            if (auto measure = data->Get_Item(m); isTypeA(*measure) == TypeA) add(*measure);
    }
}

// ---- Automatic measures -----------------------------------------------------------------------------------

namespace {

// What a value rule of an automatic measure reads and writes.
struct TMesureRuleContext {
    // The references and the raw Object are borrowed from GenerateMesure for a single rule call;
    // the context is built there, used once and not kept.
    IXMLMesureItem& Item;
    IXMLMesure& Measure;
    plat::TXMLNode* Object;   // the building object given by the generator; none for rules without one
    std::shared_ptr<plat::TXMLNode> Found;   // the object of the proposed building found by its identifier
    TXJProject* Engine;   // the simulation model; none before start-up

    // The caption of a field of the catalogue's specification sheet; false when there is no such field.
    bool SpecCaption(int Index, std::string& Caption)
    {
        // False when the catalogue's specification has no field at this index; the caption is then
        // left as it was and the rule writes nothing for it.
        auto field = Item.Get_Spec()->Get_Field()->FindField(Index);
        if (field) Caption = field->Get_Caption();
        return field != nullptr;
    }
    // Without a building object each read gives 0 or empty text, so a rule that writes such a read
    // puts 0 or empty text over the default.
    double ObjectDouble(TXmlTag Tag) { return Object ? CellOf(*Object, Tag)->ValueAsDouble(0) : 0; }
    int ObjectInteger(TXmlTag Tag) { return Object ? CellOf(*Object, Tag)->ValueAsInteger(0) : 0; }
    std::string ObjectString(TXmlTag Tag)
    {
        return Object ? CellOf(*Object, Tag)->ValueAsString(std::string()) : std::string();
    }
};

using TMesureRule = void (*)(TMesureRuleContext&);

// The engine's recovery efficiency is multiplied by 100; without an engine the catalogue default
// written before the rule stays.
void RecoveryRule(TMesureRuleContext& c, TXJHvacRecoveryType Type)
{
    if (c.Engine) c.Measure.Set_SpecFieldEffect1(c.Engine->GetRecoverySystemEfficiency(Type) * 100);
}

// The engine computes a power from 1.0 and 100 for the old and new lighting types, and (1 - power)
// × 100 is written. Example: a power of 0.6 gives an economic effect of 40. The specification
// effect is the study's exterior lighting percentage and is written even without an engine.
void ExteriorLightingRule(TMesureRuleContext& c, std::uint16_t OldItem, std::uint16_t NewItem)
{
    if (c.Engine) {
        const double power = c.Engine->GetComputedExteriorLightingPower(
            1.0, 100, GetExteriorLightingTypeFromID(OldItem), GetExteriorLightingTypeFromID(NewItem));
        c.Measure.Set_EconoFieldEffect1((1 - power) * 100);
    }
    c.Measure.Set_SpecFieldEffect1(c.ObjectInteger(tags::etude::ExtLightingPct));
}

// The new hood's flow is computed against the standard hood from 1.0. Example: a computed flow of
// 0.75 gives 25.
void RangeHoodRule(TMesureRuleContext& c, TXJRangeHoodType NewType)
{
    if (c.Engine)
        c.Measure.Set_SpecFieldEffect1((1 - c.Engine->GetComputedRangeHoodFlow(1.0, rhtStandard, NewType)) * 100);
}

// Rule 9201 passes 0 and 100 with the new convection flag, rule 9202 passes 100 and 0 with the new
// induction flag; (1 - power) × 100 is written, and nothing without an engine.
void CookingRule(TMesureRuleContext& c, double Plates, double Ranges, bool NewInduction, bool NewConvection)
{
    if (c.Engine) {
        const double power =
            c.Engine->GetComputedElectricalCookingPower(1.0, Plates, Ranges, false, false, NewInduction, NewConvection);
        c.Measure.Set_SpecFieldEffect1((1 - power) * 100);
    }
}

// Interior lighting: the share of the lighting density that the measure saves. The model's density takes no
// distribution, so only the zone's regulation (7130 to 7140) changes the result.
void InteriorLightingRule(TMesureRuleContext& c, bool ZoneRegulation)
{
    // Without an engine the catalogue default stays.
    if (!c.Engine) return;
    TXJInteriorLightingRegulationType regulation = ilrNone;
    double controlled = 0;
    if (ZoneRegulation) {
        // The zone's lighting control type is converted to a regulation and taken as fully
        // controlled at 100; rules called without the zone regulation keep no regulation and 0.
        regulation = GetLightingRegulationFromID(
            static_cast<std::uint16_t>(c.ObjectInteger(tags::zone::ZonesLightingCtrlsType)));
        controlled = 100;
    }
    const double density = c.Engine->GetComputedLightingDensity(1.0, 0, regulation, controlled);
    // Example: a computed density of 0.8 gives 20.
    c.Measure.Set_SpecFieldEffect1((1 - density) * 100);
}

// Needs the found proposed object to be a CVC system, otherwise nothing is written. "[OldSystem]"
// in field 0's caption becomes the companion system's type, empty when there is no companion, and
// "[NewSystem]" in field 1's caption becomes the found system's type; each caption is written only
// when its field exists.
void SystemChangeRule(TMesureRuleContext& c)   // 5153
{
    auto system = std::dynamic_pointer_cast<IXMLCVC>(c.Found);
    if (!system) return;
    std::string caption;
    if (c.SpecCaption(0, caption)) {
        auto companion = FindCompanionCVC(system);
        const std::string old = companion ? CellAsString(*companion, tags::cvc::SystemType) : std::string();
        c.Measure.Set_SpecFieldCaption1(plat::StringReplace(caption, "[OldSystem]", old));
    }
    if (c.SpecCaption(1, caption))
        c.Measure.Set_SpecFieldCaption2(
            plat::StringReplace(caption, "[NewSystem]", CellAsString(*system, tags::cvc::SystemType)));
}

// The zone's "CVC" text names its system: empty text gives "Aucun", an identifier found in the
// zone's building gives that system's type, and one not found leaves the caption unwritten, as do
// a missing zone or field.
void ZoneSystemRule(TMesureRuleContext& c)   // 5155
{
    auto zone = std::dynamic_pointer_cast<IXMLZone>(c.Found);
    std::string caption;
    if (!zone || !c.SpecCaption(0, caption)) return;
    const std::string systemId = TextOf(*zone, "CVC");
    std::string name = "Aucun";
    if (!systemId.empty()) {
        auto vocation = zone->GetVocation();
        auto system = vocation ? vocation->Get_CVC()->Get_Data()->FindSystemById(systemId) : nullptr;
        if (!system) return;
        name = CellAsString(*system, tags::cvc::SystemType);
    }
    c.Measure.Set_SpecFieldCaption1(plat::StringReplace(caption, "[NewSystemName]", name));
}

// The caption of field 0 is copied as is. The four placeholders are then replaced one by one in
// the specification effect, read again each time so that the replacements add up; that effect
// starts as the catalogue default. Example: "[WindowTypeNText]" becomes the object's
// ZonesWindowTypeN text.
void WindowRule(TMesureRuleContext& c)   // 6001
{
    std::string caption;
    if (c.SpecCaption(0, caption)) c.Measure.Set_SpecFieldCaption1(caption);
    for (const auto& [placeholder, tag] : {std::pair{"[WindowTypeNText]", tags::zone::ZonesWindowTypeN},
                                           std::pair{"[WindowTypeSText]", tags::zone::ZonesWindowTypeS},
                                           std::pair{"[WindowTypeEText]", tags::zone::ZonesWindowTypeE},
                                           std::pair{"[WindowTypeWText]", tags::zone::ZonesWindowTypeW}}) {
        const std::string text = VarToStringDef(c.Measure.Get_SpecFieldEffect1(), std::string());
        c.Measure.Set_SpecFieldEffect1(plat::StringReplace(text, placeholder, c.ObjectString(tag)));
    }
}

// The count is truncated to an integer and replaces "[ExitLightNb]" without regard to case. With
// an engine, the LED power is taken as a share of the incandescent one; a zero incandescent power
// writes nothing, which keeps the division defined. Example: powers of 20 and 2 give 90.
void ExitSignsRule(TMesureRuleContext& c)   // 7116
{
    const int count = static_cast<int>(c.ObjectDouble(tags::etude::ExitLightQuantity));
    const std::string text = VarToStringDef(c.Measure.Get_SpecFieldEffect1(), std::string());
    c.Measure.Set_SpecFieldEffect1(
        plat::StringReplace(text, "[ExitLightNb]", std::to_string(count), plat::rfIgnoreCase));
    if (c.Engine) {
        const double incandescent = c.Engine->GetExitSignsPower(esIncand);
        if (incandescent != 0)
            c.Measure.Set_EconoFieldEffect1((1 - c.Engine->GetExitSignsPower(esLED) / incandescent) * 100);
    }
}

// The zone terminal's heating and cooling efficiencies go to the two specification effects;
// without an object both become 0.
void TerminalRule(TMesureRuleContext& c)   // 5211, 5213, 5231
{
    c.Measure.Set_SpecFieldEffect1(c.ObjectDouble(tags::zone::ZonesCVCTerminalHeatingEfficiency));
    c.Measure.Set_SpecFieldEffect2(c.ObjectDouble(tags::zone::ZonesCVCTerminalCoolingEfficiency));
}

// FirstID and LastID are both inclusive, so a single ID is a range of one.
struct TMesureRuleEntry {
    int FirstID, LastID;
    TMesureRule Rule;
};

// The values each catalogue measure takes from the building and the model; an ID not listed takes none.
const TMesureRuleEntry MesureRules[] = {
    {5144, 5144, [](TMesureRuleContext& c) { RecoveryRule(c, hrtThermalWheel); }},
    {5145, 5145, [](TMesureRuleContext& c) { RecoveryRule(c, hrtCaloduc); }},
    {5146, 5146, [](TMesureRuleContext& c) { RecoveryRule(c, hrtPlateExchanger); }},
    {5147, 5147, [](TMesureRuleContext& c) { RecoveryRule(c, hrtWaterLoop); }},
    {5153, 5153, SystemChangeRule},
    {5155, 5155, ZoneSystemRule},
    {5156, 5156,
     [](TMesureRuleContext& c) {
         c.Measure.Set_SpecFieldEffect1(c.ObjectDouble(tags::cvc::CVCCentralCoolingEfficiency));
     }},
    {5211, 5211, TerminalRule},
    {5213, 5213, TerminalRule},
    {5231, 5231, TerminalRule},
    {5233, 5233,
     [](TMesureRuleContext& c) {
         c.Measure.Set_SpecFieldEffect1(c.ObjectDouble(tags::zone::ZonesCVCTerminalCoolingEfficiency));
     }},
    {6001, 6001, WindowRule},
    {6101, 6101,
     [](TMesureRuleContext& c) { c.Measure.Set_SpecFieldEffect1(c.ObjectDouble(tags::zone::ZonesWallIsolation)); }},
    {6102, 6102,
     [](TMesureRuleContext& c) { c.Measure.Set_SpecFieldEffect1(c.ObjectDouble(tags::zone::ZonesRoofIsolation)); }},
    {6104, 6104,
     [](TMesureRuleContext& c) {
         // Basement wall insulation is read as text, unlike the numeric wall and roof values of
         // 6101 and 6102.
         c.Measure.Set_SpecFieldEffect1(c.ObjectString(tags::zone::ZonesBasementWallIsolation));
     }},
    {7111, 7112, [](TMesureRuleContext& c) { InteriorLightingRule(c, false); }},
    {7116, 7116, ExitSignsRule},
    {7117, 7120, [](TMesureRuleContext& c) { InteriorLightingRule(c, false); }},
    {7122, 7122, [](TMesureRuleContext& c) { InteriorLightingRule(c, false); }},
    {7130, 7140, [](TMesureRuleContext& c) { InteriorLightingRule(c, true); }},
    {7150, 7154, [](TMesureRuleContext& c) { InteriorLightingRule(c, false); }},
    {7211, 7211, [](TMesureRuleContext& c) { ExteriorLightingRule(c, 1, 2); }},
    {7212, 7212, [](TMesureRuleContext& c) { ExteriorLightingRule(c, 1, 3); }},
    {7213, 7213, [](TMesureRuleContext& c) { ExteriorLightingRule(c, 3, 2); }},
    {7221, 7221,
     [](TMesureRuleContext& c) {
         // The centralized regulation percentage is read as an integer.
         c.Measure.Set_SpecFieldEffect1(c.ObjectInteger(tags::etude::ExtLightingRegulationCentralizedPct));
     }},
    {8203, 8203,
     [](TMesureRuleContext& c) {
         c.Measure.Set_SpecFieldEffect1(c.ObjectDouble(tags::refroidisseur::ChillerEficiency));
     }},
    {9101, 9101, [](TMesureRuleContext& c) { RangeHoodRule(c, rhtDualSpeed); }},
    {9102, 9102, [](TMesureRuleContext& c) { RangeHoodRule(c, rhtVariableSpeed); }},
    {9201, 9201, [](TMesureRuleContext& c) { CookingRule(c, 0, 100, false, true); }},
    {9202, 9202, [](TMesureRuleContext& c) { CookingRule(c, 100, 0, true, false); }},
};

// The object of the proposed building that the catalogue measure's location names, with its placeholder.
std::shared_ptr<plat::TXMLNode> FindProposedObject(const IXMLVocationPtr& Proposed, const std::string& Location,
                                                   const std::string& ObjectID, std::string& Placeholder)
{
    // The location is compared with plat::SameText; all eight zone-like locations search the
    // proposed building's zones and use "[ZoneName]". The placeholder is set even when there is no
    // proposed building, and an unlisted location leaves it unchanged and returns null.
    static const char* const kZoneLocations[] = {"Zones",
                                                 "ChilledCounters",
                                                 "WalkInCoolers",
                                                 "ChilledCountersLowTemp",
                                                 "ChilledCountersMidTemp",
                                                 "ChilledCountersHighTemp",
                                                 "WalkInCoolersLowTemp",
                                                 "WalkInCoolersMidTemp"};
    for (const char* zoneLocation : kZoneLocations)
        if (plat::SameText(Location, zoneLocation)) {
            Placeholder = "[ZoneName]";
            return Proposed ? Proposed->Get_Zones()->Get_ZoneCategoryData()->FindZoneById(ObjectID) : nullptr;
        }
    if (plat::SameText(Location, "CVC")) {
        Placeholder = "[SystemName]";
        return Proposed ? Proposed->Get_CVC()->Get_Data()->FindSystemById(ObjectID) : nullptr;
    }
    if (plat::SameText(Location, "Chaudiere")) {
        Placeholder = "[BoilerName]";
        return Proposed ? Proposed->Get_Chaudiere()->Get_Data()->FindGroupById(ObjectID) : nullptr;
    }
    if (plat::SameText(Location, "Refroidisseur")) {
        Placeholder = "[ChillerName]";
        return Proposed ? Proposed->Get_Refroidisseur()->Get_Data()->FindGroupById(ObjectID) : nullptr;
    }
    return nullptr;
}

}   // namespace

// Always returns true. The measure is added through AddMesure, creating its category when needed,
// then marked automatic with the given hidden flag and tied to the building object by an attribute
// such as "ZoneID" when AttributeName is given, which the category look-ups read. Its subject,
// field defaults and rule values follow.
bool TXMLMesureCategoryDataContainer::GenerateMesure(const IXMLMesureItemPtr& CatalogueItem,
                                                     const std::shared_ptr<plat::TXMLNode>& BuildingObject,
                                                     const std::string& /*Unused*/, const std::string& AttributeName,
                                                     const std::string& ObjectID, bool Hidden)
{
    auto measure = AddMesure(CatalogueItem);
    measure->Get_Implementation()->Set_Value(std::string());
    measure->Get_CostsComment()->Set_Value(std::string());
    measure->Set_Hide(Hidden);
    measure->Set_Auto(true);
    if (!AttributeName.empty()) measure->SetAttribute(AttributeName, ObjectID);

    // The proposed building is the second variant of the document that holds this list: the generators
    // work on the open project's reference building.
    IXMLVocationPtr proposed;
    // Measure list, "Mesures" element, building, then its parent: only when that parent is a
    // vocation container is item 1 of its vocation items taken as the proposed building; otherwise
    // no object is found and no placeholder is replaced.
    std::shared_ptr<plat::TXMLNode> vocation = ParentNode() ? ParentNode()->ParentNode() : nullptr;
    if (auto root = std::dynamic_pointer_cast<IXMLVocationContainer>(vocation ? vocation->ParentNode() : nullptr))
        proposed = root->Get_VocationItem()->Get_Item(1);

    // Example: a subject "Isoler [ZoneName]" with a found zone named "Bureau" becomes "Isoler
    // Bureau"; every occurrence is replaced, without regard to case.
    std::string subject = CatalogueItem->Get_Spec()->Get_Subject();
    std::string placeholder;
    auto found = FindProposedObject(proposed, CatalogueItem->Get_FieldLocation(), ObjectID, placeholder);
    if (found) {
        const std::string name = TextOf(*found, "DisplayName");
        subject = plat::StringReplace(subject, placeholder, name, plat::rfReplaceAll | plat::rfIgnoreCase);
    }
    measure->Set_SpecSubject(subject);

    // A field missing at that index gives empty text as its default.
    auto fieldDefault = [](const IXMLFieldListPtr& Fields, int Index) {
        auto field = Fields->FindField(Index);
        return field ? field->Get_Default() : std::string();
    };
    auto spec = CatalogueItem->Get_Spec()->Get_Field();
    auto econo = CatalogueItem->Get_Econo()->Get_Field();
    // Defaults are written before the rules, so a rule that writes nothing, or stops without an
    // engine, leaves the catalogue default, while a value a rule writes replaces it.
    measure->Set_SpecFieldEffect1(fieldDefault(spec, 0));
    measure->Set_SpecFieldEffect2(fieldDefault(spec, 1));
    measure->Set_EconoFieldEffect1(fieldDefault(econo, 0));
    measure->Set_EconoFieldEffect2(fieldDefault(econo, 1));

    const int id = CatalogueItem->Get_ID();
    // The table is walked in order and only the first range holding the ID is applied; an ID in no
    // range keeps its defaults.
    for (const auto& entry : MesureRules)
        if (id >= entry.FirstID && id <= entry.LastID) {
            // The simulation project may be absent; each rule tests Engine before using it.
            IXJRootContainerHost* host = GetRootContainerHost();
            // Found is the proposed building's object, null when none was located, and
            // BuildingObject stays owned by the caller for the call.
            TMesureRuleContext context{*CatalogueItem, *measure, BuildingObject.get(), found,
                                       host ? host->SimulationProject() : nullptr};
            entry.Rule(context);
            break;
        }
    return true;
}
