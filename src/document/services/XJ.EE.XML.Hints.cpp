/*
 * Loads a hints-and-help XML document and gives typed access to it: hints looked up by ID with
 * bracketed placeholders filled in, named resource texts, named resource files kept as Base64, and
 * help entries (files, base URLs, topics, documents, steps) chosen by matching a project
 * description against each entry's filter attributes. TXMLHintsDoc owns the XML document; LoadFile
 * reads and checks a new copy aside, swaps it in, then binds its "Root" element to TXMLPatch,
 * whose registered child classes make "Hints", "Help", "Documents", "Steps", "RessourceStrings"
 * and "RessourceFiles" come back as the typed containers. While no document is bound, the
 * document's accessors return null. A filter passes only when every one of its numeric bounds,
 * keyword sets and integer lists accepts the given values, and the lookups return the first match
 * in document order.
 */
#include "XJ.EE.XML.Hints.h"

#include <fstream>
#include <initializer_list>
#include <istream>
#include <iterator>
#include <ostream>
#include <utility>

#include "Brel.Base64.h"
#include "Brel.ProgramInfo.h"
#include "Plat.Files.h"
#include "Plat.Format.h"
#include "Plat.Set.h"
#include "Plat.StringList.h"
#include "Plat.Text.h"
#include "Plat.Variant.h"
#include "Plat.XmlDocument.h"
#include "XJ.EE.VarConvert.h"
#include "XJ.EE.XML.RootServices.h"
#include "XJ.EE.kallib.XmlFiles.h"
#include "XJ.EE.kallib.h"

using plat::IntfCast;
using plat::Variant;
using plat::XmlClass;

// Each parameter has the form "name=value", and every "[name]" in the text is replaced by its
// value, letter case ignored. Parameters apply in order, so a later one also sees text that an
// earlier one inserted. Example: "Zone [z] of [n]" with {"z=3", "n=5"} gives "Zone 3 of 5". A
// parameter with no '=' has an empty name, so it replaces "[]" with the whole parameter.
void ReplaceHintParameters(const std::string& Text, const THintParams& Params, std::string& Result)
{
    // Text is copied before any replacement and Result is assigned only at the end, so the caller
    // may pass the same string as Text and Result.
    std::string r = Text;
    for (const std::string& p : Params) {
        // Only the first '=' splits the parameter, so the value may itself hold '=': "a=b=c"
        // replaces "[a]" with "b=c".
        const std::size_t eq = p.find('=');
        const std::string name = eq == std::string::npos ? std::string() : p.substr(0, eq);
        const std::string value = eq == std::string::npos ? p : p.substr(eq + 1);
        r = plat::StringReplace(r, "[" + name + "]", value, plat::rfReplaceAll | plat::rfIgnoreCase);
    }
    Result = std::move(r);
}

// ---------------------------------------------------------------------------------------------------------
// Hints

int TXMLHint::Get_ID() { return VarToIntegerDef(ChildValue("ID"), 0); }
void TXMLHint::Set_ID(int Value) { SetChildValue("ID", Variant(Value)); }
std::string TXMLHint::Get_Title() { return TextOf(ChildValue("Title")); }
void TXMLHint::Set_Title(const std::string& Value) { SetChildValue("Title", Variant(Value)); }
std::string TXMLHint::Get_Text() { return TextOf(ChildValue("Text")); }
void TXMLHint::Set_Text(const std::string& Value) { SetChildValue("Text", Variant(Value)); }
int TXMLHint::Get_Status() { return VarToIntegerDef(ChildValue("Status"), 0); }
void TXMLHint::Set_Status(int Value) { SetChildValue("Status", Variant(Value)); }
std::string TXMLHint::Get_Solution() { return TextOf(ChildValue("Solution")); }
void TXMLHint::Set_Solution(const std::string& Value) { SetChildValue("Solution", Variant(Value)); }
std::string TXMLHint::Get_EnglishTitle() { return TextOf(ChildValue("EnglishTitle")); }
void TXMLHint::Set_EnglishTitle(const std::string& Value) { SetChildValue("EnglishTitle", Variant(Value)); }
std::string TXMLHint::Get_EnglishText() { return TextOf(ChildValue("EnglishText")); }
void TXMLHint::Set_EnglishText(const std::string& Value) { SetChildValue("EnglishText", Variant(Value)); }
std::string TXMLHint::Get_EnglishSolution() { return TextOf(ChildValue("EnglishSolution")); }
void TXMLHint::Set_EnglishSolution(const std::string& Value) { SetChildValue("EnglishSolution", Variant(Value)); }

// Registering "Hint" as the item tag makes this list's items the "Hint" children, bound as
// TXMLHint; Add, Insert and GetItem below rely on this.
void TXMLHintList::AfterConstruction() { SetItemTag("Hint", XmlClass<TXMLHint>()); }
IXMLHintPtr TXMLHintList::Add() { return IntfCast<IXMLHint>(AddItem(-1)); }
IXMLHintPtr TXMLHintList::Insert(int Index) { return IntfCast<IXMLHint>(AddItem(Index)); }
IXMLHintPtr TXMLHintList::GetItem(int Index) { return IntfCast<IXMLHint>(Nodes(Index)); }

// Linear scan. When IDs repeat, the first hint in document order wins. When no hint has the ID,
// xHint keeps whatever it held before the call.
bool TXMLHintList::GetID(int ID, IXMLHintPtr& xHint)
{
    for (int i = 0, n = Count(); i < n; ++i) {
        IXMLHintPtr h = GetItem(i);
        if (h->Get_ID() == ID) {
            xHint = std::move(h);
            return true;
        }
    }
    return false;
}

// ---------------------------------------------------------------------------------------------------------
// Named texts

std::string TXMLRessourceString::Get_Name() { return TextOf(ChildValue("Name")); }
std::string TXMLRessourceString::Get_ResString() { return TextOf(ChildValue("ResString")); }
void TXMLRessourceString::Set_Name(const std::string& Value) { SetChildValue("Name", Variant(Value)); }
void TXMLRessourceString::Set_ResString(const std::string& Value) { SetChildValue("ResString", Variant(Value)); }
// Placeholders are filled into a copy; the stored text keeps its "[name]" markers.
void TXMLRessourceString::GetResString(const THintParams& Params, std::string& Result)
{
    ReplaceHintParameters(Get_ResString(), Params, Result);
}

void TXMLRessourceStringContainer::AfterConstruction()
{
    SetItemTag("RessourceString", XmlClass<TXMLRessourceString>());
}
IXMLRessourceStringPtr TXMLRessourceStringContainer::GetItem(int Index)
{
    return IntfCast<IXMLRessourceString>(Nodes(Index));
}
IXMLRessourceStringPtr TXMLRessourceStringContainer::Add() { return IntfCast<IXMLRessourceString>(AddItem(-1)); }
IXMLRessourceStringPtr TXMLRessourceStringContainer::Insert(int Index)
{
    return IntfCast<IXMLRessourceString>(AddItem(Index));
}
// Names compare with letter case ignored, and the first entry in document order wins. Returns null
// when no entry has the name.
IXMLRessourceStringPtr TXMLRessourceStringContainer::FindByName(const std::string& Name)
{
    for (int i = 0, n = Count(); i < n; ++i) {
        IXMLRessourceStringPtr s = GetItem(i);
        if (plat::SameText(s->Get_Name(), Name)) return s;
    }
    return nullptr;
}
// Result is emptied when no entry has that name, so the caller sees the same empty text for a
// missing name as for a stored empty text.
void TXMLRessourceStringContainer::GetResString(const std::string& Name, const THintParams& Params, std::string& Result)
{
    if (IXMLRessourceStringPtr s = FindByName(Name))
        s->GetResString(Params, Result);
    else
        Result.clear();
}

// ---------------------------------------------------------------------------------------------------------
// Named files

std::string TXMLRessourceFile::Get_Name() { return TextOf(ChildValue("Name")); }
void TXMLRessourceFile::Set_Name(const std::string& Value) { SetChildValue("Name", Variant(Value)); }
void TXMLRessourceFile::Set_File(const std::string& Value) { SetChildValue("File", Variant(Value)); }

// Every line feed not already preceded by a carriage return becomes CR LF, and existing CR LF
// pairs are kept as they are. Example: stored "a\nb\r\nc" reads back as "a\r\nb\r\nc".
std::string TXMLRessourceFile::Get_File()
{
    const std::string stored = TextOf(ChildValue("File"));
    std::string r;
    r.reserve(stored.size());
    for (std::size_t i = 0; i < stored.size(); ++i) {
        if (stored[i] == '\n' && (i == 0 || stored[i - 1] != '\r')) r.push_back('\r');
        r.push_back(stored[i]);
    }
    return r;
}

void TXMLRessourceFileContainer::AfterConstruction() { SetItemTag("RessourceFile", XmlClass<TXMLRessourceFile>()); }
IXMLRessourceFilePtr TXMLRessourceFileContainer::GetItem(int Index)
{
    return IntfCast<IXMLRessourceFile>(Nodes(Index));
}
IXMLRessourceFilePtr TXMLRessourceFileContainer::Add() { return IntfCast<IXMLRessourceFile>(AddItem(-1)); }
IXMLRessourceFilePtr TXMLRessourceFileContainer::Insert(int Index)
{
    return IntfCast<IXMLRessourceFile>(AddItem(Index));
}
IXMLRessourceFilePtr TXMLRessourceFileContainer::FindByName(const std::string& Name)
{
    for (int i = 0, n = Count(); i < n; ++i) {
        IXMLRessourceFilePtr f = GetItem(i);
        if (plat::SameText(f->Get_Name(), Name)) return f;
    }
    return nullptr;
}

// Returns false when the file is missing or cannot be opened. Otherwise it returns the result of
// ImportStream, which also refuses a name already present. Binary mode keeps the bytes exactly as
// they are on disk.
bool TXMLRessourceFileContainer::ImportFile(const std::string& Name, const std::string& FileName)
{
    if (!plat::FileExists(FileName)) return false;
    std::ifstream in(FileName, std::ios::binary);
    if (!in) return false;
    return ImportStream(&in, Name);
}

// Returns false only when no entry has the name. Otherwise the decoded bytes go through
// AtomicWriteFile, and true is returned once that call returns.
bool TXMLRessourceFileContainer::ExportFile(const std::string& Name, const std::string& FileName)
{
    IXMLRessourceFilePtr f = FindByName(Name);
    if (!f) return false;
    plat::AtomicWriteFile(FileName, Base64Decode(f->Get_File()));
    return true;
}

// A null stream is refused. So is a name that FindByName already finds with letter case ignored,
// which keeps names unique in the container. The whole stream is read to its end and stored
// Base64-encoded in a new entry appended at the end.
bool TXMLRessourceFileContainer::ImportStream(std::istream* Stream, const std::string& Name)
{
    if (!Stream || FindByName(Name)) return false;
    // The extra parentheses around the first iterator make this a variable definition rather than
    // a function declaration.
    const std::string bytes((std::istreambuf_iterator<char>(*Stream)), std::istreambuf_iterator<char>());
    IXMLRessourceFilePtr f = Add();
    f->Set_Name(Name);
    f->Set_File(Base64Encode(bytes));
    return true;
}

// A null stream or an unknown name gives false before anything is written.
bool TXMLRessourceFileContainer::ExportStream(std::ostream* Stream, const std::string& Name)
{
    if (!Stream) return false;
    IXMLRessourceFilePtr f = FindByName(Name);
    if (!f) return false;
    const std::string bytes = Base64Decode(f->Get_File());
    Stream->write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    return static_cast<bool>(*Stream);   // a stream that refused the bytes is no success
}

// ---------------------------------------------------------------------------------------------------------
// Help filters

IntArray HelpFilterIntList(const std::string& Text)
{
    // The text is split on '|', and '"' serves as the quote character, so a quoted item may
    // contain '|'.
    plat::TStringList items;
    items.Delimiter = '|';
    items.QuoteChar = '"';
    items.StrictDelimiter = false;
    items.SetDelimitedText(Text);
    IntArray r;
    // Empty items are skipped, and an item that does not convert takes the default 0. Example:
    // "1|5||x" gives {1, 5, 0}.
    for (int i = 0; i < items.Count(); ++i)
        if (!items[i].empty()) r.push_back(plat::StrToIntDef(items[i], 0));
    return r;
}

namespace {

// Ties the attribute keyword, compared with letter case ignored, to the enumeration value it
// selects.
template <class E>
struct TKeyword {
    const char* Text;
    E Value;
};

// The set of an attribute's text: every value when the trimmed text is empty, else the values of the
// keywords that the whole (untrimmed) text equals, letter case ignored. A value outside the enumeration is in
// no set.
template <class E>
bool InKeywordSet(const std::string& Text, E Value, std::initializer_list<TKeyword<E>> Keywords,
                  plat::TSet<E> EmptyMeans)
{
    if (static_cast<std::size_t>(Value) >= plat::EnumCount<E>) return false;
    if (plat::Trim(Text).empty()) return EmptyMeans.Contains(Value);
    plat::TSet<E> set;
    // The text must equal a single keyword as a whole. "nc" selects pkNewConstruction, but "nc|eb"
    // or " nc" equals no keyword, so the set stays empty and no value passes.
    for (const auto& k : Keywords)
        if (plat::SameText(Text, k.Text)) set.Include(k.Value);
    return set.Contains(Value);
}

// Min is inclusive, Max is exclusive, and a Max of 0 means no upper bound. With Min 100 and Max
// 500, the value 100 passes, 499.9 passes and 500 fails. An absent Min reads as 0, so a negative
// value fails even when no lower bound is stored.
bool InBounds(double Value, int Min, int Max)
{
    if (Min > Value) return false;
    return Max == 0 || Max > Value;
}

// An empty list, from an absent or blank attribute, accepts every value; otherwise the value must
// be in the list.
bool InIntList(const std::string& Text, int Value)
{
    const IntArray list = HelpFilterIntList(Text);
    return list.empty() || IntInArray(Value, list);
}

// A missing attribute reads as 0, which InBounds treats as "no bound" for a maximum and as 0 for a
// minimum.
int IntAttribute(const plat::TXMLNode& Node, const char* Name) { return VarToIntegerDef(Node.GetAttribute(Name), 0); }

}   // namespace

// Filter fields live in attributes of the node itself, whereas hint, resource and help-entry
// fields are child elements.
std::string TXMLHelpFilter::Get_ProjectType() { return TextOf(GetAttribute("ProjectType")); }
std::string TXMLHelpFilter::Get_BuildingType() { return TextOf(GetAttribute("BuildingType")); }
std::string TXMLHelpFilter::Get_Programs() { return TextOf(GetAttribute("Programs")); }
std::string TXMLHelpFilter::Get_Engines() { return TextOf(GetAttribute("Engines")); }
int TXMLHelpFilter::Get_MinArea() { return IntAttribute(*this, "MinArea"); }
int TXMLHelpFilter::Get_MaxArea() { return IntAttribute(*this, "MaxArea"); }
int TXMLHelpFilter::Get_MinSavings() { return IntAttribute(*this, "MinSavings"); }
int TXMLHelpFilter::Get_MaxSavings() { return IntAttribute(*this, "MaxSavings"); }
std::string TXMLHelpFilter::Get_Vocations() { return TextOf(GetAttribute("Vocations")); }
std::string TXMLHelpFilter::Get_Measures() { return TextOf(GetAttribute("Measures")); }

// These keyword attributes are stored as given, even when empty. An empty attribute is read by
// InKeywordSet as "every value" (for engines, the default set of the form being checked).
void TXMLHelpFilter::Set_ProjectType(const std::string& Value) { SetAttributeText("ProjectType", Value); }
void TXMLHelpFilter::Set_BuildingType(const std::string& Value) { SetAttributeText("BuildingType", Value); }
void TXMLHelpFilter::Set_Programs(const std::string& Value) { SetAttributeText("Programs", Value); }
void TXMLHelpFilter::Set_Engines(const std::string& Value) { SetAttributeText("Engines", Value); }

namespace {
// A bound of zero or less removes the attribute, so it reads back as 0. For example,
// Set_MaxArea(-5) followed by Get_MaxArea() gives 0, meaning no maximum.
void SetBound(plat::TXMLNode& Node, const char* Name, int Value)
{
    if (Value <= 0)
        Node.RemoveAttribute(Name);
    else
        Node.SetAttribute(Name, Variant(Value));
}
// An empty list removes the attribute, which InIntList then reads as "every value".
void SetList(plat::TXMLNode& Node, const char* Name, const std::string& Value)
{
    if (Value.empty())
        Node.RemoveAttribute(Name);
    else
        Node.SetAttributeText(Name, Value);
}
}   // namespace

void TXMLHelpFilter::Set_MinArea(int Value) { SetBound(*this, "MinArea", Value); }
void TXMLHelpFilter::Set_MaxArea(int Value) { SetBound(*this, "MaxArea", Value); }
void TXMLHelpFilter::Set_MinSavings(int Value) { SetBound(*this, "MinSavings", Value); }
void TXMLHelpFilter::Set_MaxSavings(int Value) { SetBound(*this, "MaxSavings", Value); }
void TXMLHelpFilter::Set_Vocations(const std::string& Value) { SetList(*this, "Vocations", Value); }
void TXMLHelpFilter::Set_Measures(const std::string& Value) { SetList(*this, "Measures", Value); }

// The checks run in order and stop at the first one that fails. RecordForm selects the engine
// rules. In record form, "iie" is an engine keyword and an empty Engines text accepts every
// engine. In the other form, "iie" selects nothing, and an empty text accepts only seManual,
// seKAL, seEE4 and seWizard, so seIIE passes an empty Engines text only in record form.
bool TXMLHelpFilter::CommonMatches(TXJProjectKind PK, TXJBuildingKind BK, TXJEEProgram EEP, TXJSimEngine SE,
                                   double Area, double Savings, int Voc, bool RecordForm)
{
    if (!InBounds(Area, Get_MinArea(), Get_MaxArea())) return false;
    if (!InBounds(Savings, Get_MinSavings(), Get_MaxSavings())) return false;
    if (!InKeywordSet<TXJProjectKind>(Get_ProjectType(), PK, {{"nc", pkNewConstruction}, {"eb", pkExistingBuilding}},
                                      plat::TSet<TXJProjectKind>::All()))
        return false;
    if (!InKeywordSet<TXJBuildingKind>(Get_BuildingType(), BK, {{"rb", bkReference}, {"pb", bkProposed}},
                                       plat::TSet<TXJBuildingKind>::All()))
        return false;
    if (!InKeywordSet<TXJEEProgram>(Get_Programs(), EEP, {{"naru", eepNARU}, {"pebc", eepPEBC}, {"iie", eepIIE}},
                                    plat::TSet<TXJEEProgram>::All()))
        return false;
    const bool engine = RecordForm
        ? InKeywordSet<TXJSimEngine>(
              Get_Engines(), SE, {{"man", seManual}, {"kal", seKAL}, {"ee4", seEE4}, {"iie", seIIE}, {"wiz", seWizard}},
              plat::TSet<TXJSimEngine>::All())
        : InKeywordSet<TXJSimEngine>(Get_Engines(), SE,
                                     {{"man", seManual}, {"kal", seKAL}, {"ee4", seEE4}, {"wiz", seWizard}},
                                     {seManual, seKAL, seEE4, seWizard});
    if (!engine) return false;
    return InIntList(Get_Vocations(), Voc);
}

// Uses the engine rules without "iie" and never looks at the Measures attribute.
bool TXMLHelpFilter::HelpFilterMatches(TXJProjectKind PK, TXJBuildingKind BK, TXJEEProgram EEP, TXJSimEngine SE,
                                       double Area, double Savings, int Voc)
{
    return CommonMatches(PK, BK, EEP, SE, Area, Savings, Voc, false);
}

// Uses the record-form engine rules. The Measures list is checked only for hftMeasure filters, and
// there an empty Measures attribute accepts any MeasureID.
bool TXMLHelpFilter::HelpFilterMatches(const THelpFilter& Filter)
{
    if (!CommonMatches(Filter.PK, Filter.BK, Filter.EEP, Filter.SE, Filter.Area, Filter.Savings, Filter.Voc, true))
        return false;
    if (Filter.FilterType == hftMeasure) return InIntList(Get_Measures(), Filter.MeasureID);
    return true;
}

// ---------------------------------------------------------------------------------------------------------
// Filtered entries

std::string TXMLHelpFile::Get_Name() { return TextOf(ChildValue("Name")); }
void TXMLHelpFile::Set_Name(const std::string& Value) { SetChildValue("Name", Variant(Value)); }
std::string TXMLHelpBaseURL::Get_Name() { return TextOf(ChildValue("Name")); }
void TXMLHelpBaseURL::Set_Name(const std::string& Value) { SetChildValue("Name", Variant(Value)); }

int TXMLHelpTopic::Get_HelpID() { return VarToIntegerDef(ChildValue("HelpID"), 0); }
std::string TXMLHelpTopic::Get_LocalURL() { return TextOf(ChildValue("LocalURL")); }
std::string TXMLHelpTopic::Get_ExternalURL() { return TextOf(ChildValue("ExternalURL")); }
void TXMLHelpTopic::Set_HelpID(int Value) { SetChildValue("HelpID", Variant(Value)); }
void TXMLHelpTopic::Set_LocalURL(const std::string& Value) { SetChildValue("LocalURL", Variant(Value)); }
void TXMLHelpTopic::Set_ExternalURL(const std::string& Value) { SetChildValue("ExternalURL", Variant(Value)); }

std::string TXMLHelpDocument::Get_Name() { return TextOf(ChildValue("Name")); }
std::string TXMLHelpDocument::Get_Caption() { return TextOf(ChildValue("Caption")); }
void TXMLHelpDocument::Set_Name(const std::string& Value) { SetChildValue("Name", Variant(Value)); }
void TXMLHelpDocument::Set_Caption(const std::string& Value) { SetChildValue("Caption", Variant(Value)); }
std::string TXMLHelpStep::Get_Name() { return TextOf(ChildValue("Name")); }
std::string TXMLHelpStep::Get_Caption() { return TextOf(ChildValue("Caption")); }
void TXMLHelpStep::Set_Name(const std::string& Value) { SetChildValue("Name", Variant(Value)); }
void TXMLHelpStep::Set_Caption(const std::string& Value) { SetChildValue("Caption", Variant(Value)); }

// ---------------------------------------------------------------------------------------------------------
// Lists

namespace {

// Result emptied, then every item of the list whose filter matches, in document order.
template <class I, class L>
int Filtered(L& List, std::vector<std::shared_ptr<I>>& Result, TXJProjectKind PK, TXJBuildingKind BK, TXJEEProgram EEP,
             TXJSimEngine SE, double Area, double Savings, int Voc)
{
    Result.clear();
    for (int i = 0, n = List.Count(); i < n; ++i) {
        std::shared_ptr<I> item = List.GetItem(i);
        if (item->HelpFilterMatches(PK, BK, EEP, SE, Area, Savings, Voc)) Result.push_back(std::move(item));
    }
    return static_cast<int>(Result.size());
}

}   // namespace

IXMLHelpFilePtr TXMLHelpFileList::Add() { return IntfCast<IXMLHelpFile>(AddItem(-1)); }
IXMLHelpFilePtr TXMLHelpFileList::Insert(int Index) { return IntfCast<IXMLHelpFile>(AddItem(Index)); }
IXMLHelpFilePtr TXMLHelpFileList::GetItem(int Index) { return IntfCast<IXMLHelpFile>(Nodes(Index)); }

IXMLHelpBaseURLPtr TXMLHelpBaseURLList::Add() { return IntfCast<IXMLHelpBaseURL>(AddItem(-1)); }
IXMLHelpBaseURLPtr TXMLHelpBaseURLList::Insert(int Index) { return IntfCast<IXMLHelpBaseURL>(AddItem(Index)); }
IXMLHelpBaseURLPtr TXMLHelpBaseURLList::GetItem(int Index) { return IntfCast<IXMLHelpBaseURL>(Nodes(Index)); }

IXMLHelpTopicPtr TXMLHelpTopicList::Add() { return IntfCast<IXMLHelpTopic>(AddItem(-1)); }
IXMLHelpTopicPtr TXMLHelpTopicList::Insert(int Index) { return IntfCast<IXMLHelpTopic>(AddItem(Index)); }
IXMLHelpTopicPtr TXMLHelpTopicList::GetItem(int Index) { return IntfCast<IXMLHelpTopic>(Nodes(Index)); }
// Matches with the parameter-list form of HelpFilterMatches, so the engine rules without "iie"
// apply and Measures is ignored; the same holds for documents and steps below.
int TXMLHelpTopicList::GetFiltered(FilteredTopic& Result, TXJProjectKind PK, TXJBuildingKind BK, TXJEEProgram EEP,
                                   TXJSimEngine SE, double Area, double Savings, int Voc)
{
    return Filtered(*this, Result, PK, BK, EEP, SE, Area, Savings, Voc);
}

// The "Topic" class is registered before the collection is built so that the item's "Topic"
// children bind as TXMLHelpTopic. FTopic holds that collection.
void TXMLHelpItem::AfterConstruction()
{
    RegisterChildNode("Topic", XmlClass<TXMLHelpTopic>());
    FTopic = CreateCollection<TXMLHelpTopicList>("Topic", XmlClass<TXMLHelpTopic>());
}
std::string TXMLHelpItem::Get_Name() { return TextOf(ChildValue("Name")); }
void TXMLHelpItem::Set_Name(const std::string& Value) { SetChildValue("Name", Variant(Value)); }

IXMLHelpItemPtr TXMLHelpItemList::Add() { return IntfCast<IXMLHelpItem>(AddItem(-1)); }
IXMLHelpItemPtr TXMLHelpItemList::Insert(int Index) { return IntfCast<IXMLHelpItem>(AddItem(Index)); }
IXMLHelpItemPtr TXMLHelpItemList::GetItem(int Index) { return IntfCast<IXMLHelpItem>(Nodes(Index)); }
// Unlike the resource containers, names here compare exactly, letter case included. When none
// matches, Item keeps its previous value.
bool TXMLHelpItemList::FindByName(const std::string& Name, IXMLHelpItemPtr& Item)
{
    for (int i = 0, n = Count(); i < n; ++i) {
        IXMLHelpItemPtr it = GetItem(i);
        if (it->Get_Name() == Name) {
            Item = std::move(it);
            return true;
        }
    }
    return false;
}

void TXMLHelpDocuments::AfterConstruction() { SetItemTag("Document", XmlClass<TXMLHelpDocument>()); }
IXMLHelpDocumentPtr TXMLHelpDocuments::Add() { return IntfCast<IXMLHelpDocument>(AddItem(-1)); }
IXMLHelpDocumentPtr TXMLHelpDocuments::Insert(int Index) { return IntfCast<IXMLHelpDocument>(AddItem(Index)); }
IXMLHelpDocumentPtr TXMLHelpDocuments::GetItem(int Index) { return IntfCast<IXMLHelpDocument>(Nodes(Index)); }
int TXMLHelpDocuments::GetFiltered(FilteredDocs& Result, TXJProjectKind PK, TXJBuildingKind BK, TXJEEProgram EEP,
                                   TXJSimEngine SE, double Area, double Savings, int Voc)
{
    return Filtered(*this, Result, PK, BK, EEP, SE, Area, Savings, Voc);
}

void TXMLHelpSteps::AfterConstruction() { SetItemTag("Step", XmlClass<TXMLHelpStep>()); }
IXMLHelpStepPtr TXMLHelpSteps::Add() { return IntfCast<IXMLHelpStep>(AddItem(-1)); }
IXMLHelpStepPtr TXMLHelpSteps::Insert(int Index) { return IntfCast<IXMLHelpStep>(AddItem(Index)); }
IXMLHelpStepPtr TXMLHelpSteps::GetItem(int Index) { return IntfCast<IXMLHelpStep>(Nodes(Index)); }
int TXMLHelpSteps::GetFiltered(FilteredSteps& Result, TXJProjectKind PK, TXJBuildingKind BK, TXJEEProgram EEP,
                               TXJSimEngine SE, double Area, double Savings, int Voc)
{
    return Filtered(*this, Result, PK, BK, EEP, SE, Area, Savings, Voc);
}

// ---------------------------------------------------------------------------------------------------------
// The "Help" element

void TXMLHelpContainer::AfterConstruction()
{
    // The File, BaseURL and Item collections each gather the "Help" element's children with that
    // tag, in document order.
    RegisterChildNode("File", XmlClass<TXMLHelpFile>());
    RegisterChildNode("BaseURL", XmlClass<TXMLHelpBaseURL>());
    RegisterChildNode("Item", XmlClass<TXMLHelpItem>());
    FFile = CreateCollection<TXMLHelpFileList>("File", XmlClass<TXMLHelpFile>());
    FBaseURL = CreateCollection<TXMLHelpBaseURLList>("BaseURL", XmlClass<TXMLHelpBaseURL>());
    FItem = CreateCollection<TXMLHelpItemList>("Item", XmlClass<TXMLHelpItem>());
}

namespace {

// Topic is set to null first, so it stays null when no item has the name or when none of its
// topics matches. When item names repeat, only the first such item's topics are searched, and the
// first matching topic in document order is returned.
template <class F>
void FindTopicWith(IXMLHelpItemList& Items, const std::string& Name, IXMLHelpTopicPtr& Topic, F&& Matches)
{
    Topic = nullptr;
    IXMLHelpItemPtr item;
    if (!Items.FindByName(Name, item)) return;
    IXMLHelpTopicListPtr topics = item->Get_Topic();
    for (int i = 0, n = topics->Count(); i < n; ++i) {
        IXMLHelpTopicPtr t = topics->GetItem(i);
        if (Matches(*t)) {
            Topic = std::move(t);
            return;
        }
    }
}

// The "Name" of the first entry whose filter matches; empty text when none does.
template <class L, class F>
std::string FirstMatchingName(L& List, F&& Matches)
{
    for (int i = 0, n = List.Count(); i < n; ++i) {
        auto e = List.GetItem(i);
        if (Matches(*e)) return e->Get_Name();
    }
    return std::string();
}

}   // namespace

// Uses the parameter-list filter form, so a topic's Measures attribute plays no part here.
void TXMLHelpContainer::FindTopic(const std::string& Name, TXJProjectKind PK, TXJBuildingKind BK, TXJEEProgram EEP,
                                  TXJSimEngine SE, double Area, double Savings, int Voc, IXMLHelpTopicPtr& Topic)
{
    FindTopicWith(*FItem, Name, Topic,
                  [&](IXMLHelpFilter& f) { return f.HelpFilterMatches(PK, BK, EEP, SE, Area, Savings, Voc); });
}

// Uses the record-form filter, so for hftMeasure filters a topic must also list the MeasureID, or
// leave Measures empty.
void TXMLHelpContainer::FindTopic(const std::string& Name, const THelpFilter& Filter, IXMLHelpTopicPtr& Topic)
{
    FindTopicWith(*FItem, Name, Topic, [&](IXMLHelpFilter& f) { return f.HelpFilterMatches(Filter); });
}

// FileName is always overwritten, and becomes empty text when no "File" entry matches.
void TXMLHelpContainer::GetFileName(TXJProjectKind PK, TXJBuildingKind BK, TXJEEProgram EEP, TXJSimEngine SE,
                                    double Area, double Savings, int Voc, std::string& FileName)
{
    FileName = FirstMatchingName(
        *FFile, [&](IXMLHelpFilter& f) { return f.HelpFilterMatches(PK, BK, EEP, SE, Area, Savings, Voc); });
}

void TXMLHelpContainer::GetFileName(const THelpFilter& Filter, std::string& FileName)
{
    FileName = FirstMatchingName(*FFile, [&](IXMLHelpFilter& f) { return f.HelpFilterMatches(Filter); });
}

// URL becomes the "Name" of the first "BaseURL" entry whose filter matches, or empty text when
// none does.
void TXMLHelpContainer::GetBaseURL(TXJProjectKind PK, TXJBuildingKind BK, TXJEEProgram EEP, TXJSimEngine SE,
                                   double Area, double Savings, int Voc, std::string& URL)
{
    URL = FirstMatchingName(
        *FBaseURL, [&](IXMLHelpFilter& f) { return f.HelpFilterMatches(PK, BK, EEP, SE, Area, Savings, Voc); });
}

void TXMLHelpContainer::GetBaseURL(const THelpFilter& Filter, std::string& URL)
{
    URL = FirstMatchingName(*FBaseURL, [&](IXMLHelpFilter& f) { return f.HelpFilterMatches(Filter); });
}

// ---------------------------------------------------------------------------------------------------------
// "Root"

void TXMLPatch::AfterConstruction()
{
    // These registrations make each named child of "Root" come back as its typed container through
    // the ChildAs getters below.
    RegisterChildNode("Hints", XmlClass<TXMLHintList>());
    RegisterChildNode("Help", XmlClass<TXMLHelpContainer>());
    RegisterChildNode("Documents", XmlClass<TXMLHelpDocuments>());
    RegisterChildNode("Steps", XmlClass<TXMLHelpSteps>());
    RegisterChildNode("RessourceStrings", XmlClass<TXMLRessourceStringContainer>());
    RegisterChildNode("RessourceFiles", XmlClass<TXMLRessourceFileContainer>());
}
IXMLHintListPtr TXMLPatch::Get_Hints() { return ChildAs<IXMLHintList>("Hints"); }
IXMLHelpContainerPtr TXMLPatch::Get_Help() { return ChildAs<IXMLHelpContainer>("Help"); }
IXMLHelpDocumentsPtr TXMLPatch::Get_Documents() { return ChildAs<IXMLHelpDocuments>("Documents"); }
IXMLHelpStepsPtr TXMLPatch::Get_Steps() { return ChildAs<IXMLHelpSteps>("Steps"); }
IXMLRessourceStringContainerPtr TXMLPatch::Get_RessourceStrings()
{
    return ChildAs<IXMLRessourceStringContainer>("RessourceStrings");
}
IXMLRessourceFileContainerPtr TXMLPatch::Get_RessourceFiles()
{
    return ChildAs<IXMLRessourceFileContainer>("RessourceFiles");
}

// ---------------------------------------------------------------------------------------------------------
// The document

TXMLHintsDoc::TXMLHintsDoc(const std::string& XMLRessourceFile)
    : FDoc(std::make_unique<plat::XmlDocument>()),
      m_sXMLRessourceFile(XMLRessourceFile.empty() ? ProgramFolder() + HintsFileName : XMLRessourceFile)
{}

TXMLHintsDoc::~TXMLHintsDoc() = default;

// Only the folder changes, and the file name is kept: "C:\a\hints.xml" with "D:\b" becomes
// "D:\b\hints.xml". Nothing is reloaded here; the new path is used by the next LoadFile.
void TXMLHintsDoc::ChangePath(const std::string& sPath)
{
    m_sXMLRessourceFile = plat::IncludeTrailingPathDelimiter(sPath) + plat::ExtractFileName(m_sXMLRessourceFile);
}

// Does nothing when the state already matches. On activation, FActive is set only after the load
// returns, so a load that throws leaves the document inactive. On deactivation, the binding is
// dropped before the document is cleared.
void TXMLHintsDoc::SetActive(bool Value)
{
    if (Value == FActive) return;
    if (Value) {
        On_AfterOpen();
        FActive = true;
    } else {
        FHints = nullptr;
        FDoc->Clear();
        FActive = false;
    }
}

void TXMLHintsDoc::On_AfterOpen() { LoadFile(); }

// Loads whether or not the document is active, and marks it active only after the load succeeds. A
// load that throws leaves FActive unchanged.
void TXMLHintsDoc::Reload()
{
    LoadFile();
    FActive = true;
}

// The new content is read aside and takes the place of the old one only once it is a hints document.
void TXMLHintsDoc::LoadFile()
{
    const std::string& path = m_sXMLRessourceFile;
    plat::XmlDocument fresh;
    try {
        // An encrypted file is decrypted with the application key; any other file is parsed from
        // its raw bytes.
        if (IsFileEncrypted(path))
            LoadEncryptedXMLInto(path, fresh, UseApplicationKey);
        else
            fresh.LoadFromBytes(plat::ReadFileBytes(path));
    } catch (plat::EXmlError& e) {
        // The exception is caught by reference, so the message, now prefixed with the file path,
        // is the one carried by the rethrown exception. Errors of other types pass through without
        // the prefix.
        e.SetMessage("Fichier \"" + path + "\" : " + e.Message());
        throw;
    }
    // A document whose root element is not "Root" is rejected before the swap, so the document
    // already loaded and its binding stay in place.
    if (fresh.DocumentElementName() != "Root")
        throw plat::EXmlError("Fichier \"" + path + "\" : ce n'est pas un document de conseils (élément racine \"" +
                              fresh.DocumentElementName() + "\" au lieu de \"Root\").");
    // The old binding is released before the new content moves in, and a fresh binding to the new
    // "Root" is made afterwards.
    FHints = nullptr;
    *FDoc = std::move(fresh);
    FHints = IntfCast<IXMLPatch>(plat::GetDocBinding(*FDoc, "Root", XmlClass<TXMLPatch>()));
}

// Null while no document is bound, either before the first successful load or after deactivation.
IXMLHintListPtr TXMLHintsDoc::Get_HintList() { return FHints ? FHints->Get_Hints() : nullptr; }
IXMLHelpContainerPtr TXMLHintsDoc::Get_Help() { return FHints ? FHints->Get_Help() : nullptr; }
IXMLHelpDocumentsPtr TXMLHintsDoc::Get_Documents() { return FHints ? FHints->Get_Documents() : nullptr; }
IXMLHelpStepsPtr TXMLHintsDoc::Get_Steps() { return FHints ? FHints->Get_Steps() : nullptr; }
IXMLRessourceStringContainerPtr TXMLHintsDoc::Get_RessourceStrings()
{
    return FHints ? FHints->Get_RessourceStrings() : nullptr;
}
IXMLRessourceFileContainerPtr TXMLHintsDoc::Get_RessourceFiles()
{
    return FHints ? FHints->Get_RessourceFiles() : nullptr;
}

// Returns false, leaving xHint as it was, when no document is bound or no hint has the ID. Only
// the title, text, English title and English text of the returned copy get their placeholders
// filled; both solutions stay as stored.
bool TXMLHintsDoc::GetByID(int ID, IXMLHintPtr& xHint, const THintParams& Params)
{
    IXMLHintListPtr list = Get_HintList();
    if (!list) return false;
    IXMLHintPtr found;
    if (!list->GetID(ID, found)) return false;
    // A copy, so that the document keeps its placeholders.
    IXMLHintPtr copy = IntfCast<IXMLHint>(found->CloneNode(true));
    // s is reused for each field, and each call to ReplaceHintParameters overwrites it completely.
    std::string s;
    ReplaceHintParameters(copy->Get_Title(), Params, s);
    copy->Set_Title(s);
    ReplaceHintParameters(copy->Get_Text(), Params, s);
    copy->Set_Text(s);
    ReplaceHintParameters(copy->Get_EnglishTitle(), Params, s);
    copy->Set_EnglishTitle(s);
    ReplaceHintParameters(copy->Get_EnglishText(), Params, s);
    copy->Set_EnglishText(s);
    xHint = std::move(copy);
    return true;
}

// Returns empty text when no document is bound or no hint has the ID. The solution comes back with
// its placeholders as stored.
std::string TXMLHintsDoc::GetSolutionByID(int ID)
{
    IXMLHintListPtr list = Get_HintList();
    IXMLHintPtr found;
    if (!list || !list->GetID(ID, found)) return std::string();
    return found->Get_Solution();
}
