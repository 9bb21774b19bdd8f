/*
 * Maps validation records onto XML child elements: each getter returns the child value cell
 * registered under its tag, so a tag must be registered before its getter can return a cell of the
 * expected class. TXMLValidation adds its own cells to the five shared ones, and builds its
 * "FileID" collection once, in AfterConstruction. The list holds records under the "Validation"
 * tag. GetValidationByID finds a record or creates one through AddValidation, which marks it not
 * verified and stamps it with the time and user. The container reaches the list through its
 * "ValidationList" child.
 */
#include "XJ.EE.XML.Validation.h"

#include "Plat.Clock.h"
#include "Plat.DateTime.h"
#include "TXMLElementCoquille.h"
#include "XJ.EE.VarConvert.h"
#include "XJ.EE.XML.Vocation.Consts.h"
#include "XJ.EE.kallib.h"

using plat::IntfCast;
using plat::XmlClass;

namespace {
constexpr double UnsetValidationDate = 2.0;   // 1 January 1900
}   // namespace

void TXMLValidationInformation::RegisterChildClasses(plat::TXMLRegistrations& r) const
{
    // These five tags become value cells, which lets each Get_ getter below cast its child to
    // IXMLElementCoquille.
    for (const char* cell : {"Title", "Territory", "Name", "Date", "Comment"})
        r.Add(cell, XmlClass<TXMLElementCoquille>());
}

IXMLElementCoquillePtr TXMLValidationInformation::Get_Title() { return ChildAs<IXMLElementCoquille>("Title"); }
IXMLElementCoquillePtr TXMLValidationInformation::Get_Territory() { return ChildAs<IXMLElementCoquille>("Territory"); }
IXMLElementCoquillePtr TXMLValidationInformation::Get_Name() { return ChildAs<IXMLElementCoquille>("Name"); }
IXMLElementCoquillePtr TXMLValidationInformation::Get_Date() { return ChildAs<IXMLElementCoquille>("Date"); }
IXMLElementCoquillePtr TXMLValidationInformation::Get_Comment() { return ChildAs<IXMLElementCoquille>("Comment"); }

// The comparison is strict, so a date equal to the marker, or any earlier number, reads as not
// verified.
bool TXMLValidationInformation::IsValidated() { return Get_Date()->Get_ValueDouble() > UnsetValidationDate; }

std::string TXMLValidationInformation::GetValidationText()
{
    if (!IsValidated()) return "Non vérifié";
    // The name cell's text comes first, then the formatted date in parentheses, after the fixed
    // "Vérifié par " prefix.
    return "Vérifié par " + Get_Name()->Get_Value() + " (" +
        plat::DateToStr(Get_Date()->Get_ValueDouble(), FrenchCanadaFormatSettings()) + ")";
}

// Only the date changes, so Name, Title and Comment keep their text after a record is marked not
// verified.
void TXMLValidationInformation::SetUnValidated() { Get_Date()->Set_ValueDouble(UnsetValidationDate); }

// ---- File identifiers -------------------------------------------------------------------------------------

std::string TXMLFileIDList::Get_Item(int Index) { return VarToStringDef(Nodes(Index)->NodeValue(), std::string()); }
// Appending is Insert with index -1, the same index the record lists use for Add.
std::shared_ptr<plat::TXMLNode> TXMLFileIDList::Add(const std::string& Text) { return Insert(-1, Text); }
std::shared_ptr<plat::TXMLNode> TXMLFileIDList::Insert(int Index, const std::string& Text)
{
    auto node = AddItem(Index);
    node->SetText(Text);
    return node;
}

// ---- Validations ------------------------------------------------------------------------------------------

void TXMLValidation::RegisterChildClasses(plat::TXMLRegistrations& r) const
{
    // The base tags are registered first, so a validation record also answers Title, Name, Date
    // and the rest.
    TXMLValidationInformation::RegisterChildClasses(r);
    for (const char* cell :
         {"LogonName", "TimeStamp", "ValidatedByStudy", "ValidatedByPlan", "ValidatedByPartner", "Field1Value",
          "Field2Value", "Field3Value", "Field4Value", "Field1Caption", "Field2Caption", "Field3Caption",
          "Field4Caption", "Field1ReadOnly", "Field2ReadOnly", "Field3ReadOnly", "Field4ReadOnly"})
        r.Add(cell, XmlClass<TXMLElementCoquille>());
}
void TXMLValidation::AfterConstruction()
{
    TXMLValidationInformation::AfterConstruction();
    // The base setup runs first, then the "FileID" view is created once and kept in FFileList,
    // which Get_FileID returns as it is.
    FFileList = CreateCollection<TXMLFileIDList>("FileID", XmlClass<plat::TXMLNode>());
}

// A missing ID reads as an empty string, and GetValidationByID never matches an empty string.
std::string TXMLValidation::Get_ID() { return VarToStringDef(FindChildValue("ID"), std::string()); }
void TXMLValidation::Set_ID(const std::string& Value) { SetChildValue("ID", Value); }
// Each expansion defines a getter for the child of the same tag; a new cell needs both this line
// and a tag in RegisterChildClasses.
#define XJ_VALIDATION_CELL(Name) \
    IXMLElementCoquillePtr TXMLValidation::Get_##Name() { return ChildAs<IXMLElementCoquille>(#Name); }
XJ_VALIDATION_CELL(LogonName)
XJ_VALIDATION_CELL(TimeStamp)
XJ_VALIDATION_CELL(ValidatedByStudy)
XJ_VALIDATION_CELL(ValidatedByPlan)
XJ_VALIDATION_CELL(ValidatedByPartner)
XJ_VALIDATION_CELL(Field1Value)
XJ_VALIDATION_CELL(Field2Value)
XJ_VALIDATION_CELL(Field3Value)
XJ_VALIDATION_CELL(Field4Value)
XJ_VALIDATION_CELL(Field1Caption)
XJ_VALIDATION_CELL(Field2Caption)
XJ_VALIDATION_CELL(Field3Caption)
XJ_VALIDATION_CELL(Field4Caption)
XJ_VALIDATION_CELL(Field1ReadOnly)
XJ_VALIDATION_CELL(Field2ReadOnly)
XJ_VALIDATION_CELL(Field3ReadOnly)
XJ_VALIDATION_CELL(Field4ReadOnly)
#undef XJ_VALIDATION_CELL

void TXMLValidationList::AfterConstruction() { SetItemTag("Validation", XmlClass<TXMLValidation>()); }
std::shared_ptr<IXMLValidation> TXMLValidationList::Get_Item(int Index)
{
    return IntfCast<IXMLValidation>(Nodes(Index));
}
std::shared_ptr<IXMLValidation> TXMLValidationList::Add() { return IntfCast<IXMLValidation>(AddItem(-1)); }
std::shared_ptr<IXMLValidation> TXMLValidationList::Insert(int Index)
{
    return IntfCast<IXMLValidation>(AddItem(Index));
}

std::shared_ptr<IXMLValidation> TXMLValidationList::GetValidationByID(const std::string& ID)
{
    // An empty ID returns null and creates nothing.
    if (ID.empty()) return nullptr;
    // A linear scan returns the first exact match, so a later record with the same ID is never
    // returned.
    for (int i = 0; i < Count(); ++i) {
        auto record = Get_Item(i);
        if (record->Get_ID() == ID) return record;
    }
    // A lookup that finds nothing also changes the document: it appends a new, stamped record
    // carrying the ID it was asked for.
    auto record = AddValidation();
    record->Set_ID(ID);
    return record;
}

std::shared_ptr<IXMLValidation> TXMLValidationList::AddValidation()
{
    auto record = Add();
    // The new record starts not verified, then gets the clock's current time and the signed-in
    // user name.
    record->SetUnValidated();
    record->Get_TimeStamp()->Set_ValueDouble(plat::Clock().Now());
    record->Get_LogonName()->Set_Value(GetWindowsUserName());
    return record;
}

void TXMLValidationContainer::RegisterChildClasses(plat::TXMLRegistrations& r) const
{
    r.Add("ValidationList", XmlClass<TXMLValidationList>());
}
std::shared_ptr<IXMLValidationList> TXMLValidationContainer::Get_ValidationList()
{
    return ChildAs<IXMLValidationList>("ValidationList");
}
