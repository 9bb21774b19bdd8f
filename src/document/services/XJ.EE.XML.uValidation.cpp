/*
 * Binds the validation file's XML to typed nodes and loads it. Each binding class registers its
 * child tags in AfterConstruction, so access through ChildAs and through the collections returns
 * typed nodes. Getters read a child element's text, with a default when it is absent or
 * unparsable, and setters write it back. TXMLValidationDocument owns one XmlDocument. Loading
 * reads the file, deciphers it when needed and parses it into a fresh document that replaces the
 * held content only on success; read and parse failures become EXJValidationFileError.
 */
#include "XJ.EE.XML.uValidation.h"

#include <utility>

#include "Plat.Files.h"
#include "Plat.Format.h"
#include "Plat.StringList.h"
#include "Plat.Variant.h"
#include "Plat.XmlDocument.h"
#include "XJ.EE.VarConvert.h"
#include "XJ.EE.XML.RootServices.h"
#include "XJ.EE.kallib.XmlFiles.h"
#include "XJ.EE.kallib.h"

using plat::IntfCast;
using plat::Variant;
using plat::XmlClass;

namespace {

// Booleans are stored as 1 and 0, which the getters read back through VarToIntegerDef as "> 0".
Variant BoolVariant(bool B) { return Variant(B ? 1 : 0); }

}   // namespace

// ---------------------------------------------------------------------------------------------------------
// Templates

std::string TXMLValidationField::Get_Caption() { return TextOf(ChildValue("Caption")); }
// Any value above 0 is true, so a stored -1 reads as false.
bool TXMLValidationField::Get_ReadOnly() { return VarToIntegerDef(ChildValue("ReadOnly"), 0) > 0; }
void TXMLValidationField::Set_Caption(const std::string& Value) { SetChildValue("Caption", Variant(Value)); }
void TXMLValidationField::Set_ReadOnly(bool Value) { SetChildValue("ReadOnly", BoolVariant(Value)); }

IXMLValidationTemplatePtr TXMLValidationTemplateList::Add() { return IntfCast<IXMLValidationTemplate>(AddItem(-1)); }
IXMLValidationTemplatePtr TXMLValidationTemplateList::Insert(int Index)
{
    return IntfCast<IXMLValidationTemplate>(AddItem(Index));
}
IXMLValidationTemplatePtr TXMLValidationTemplateList::GetItem(int Index)
{
    return IntfCast<IXMLValidationTemplate>(Nodes(Index));
}

void TXMLValidationTemplate::AfterConstruction()
{
    // Field1 to Field4 bind as TXMLValidationField, which is what lets ChildAs cast them to the
    // interface in the Get_Field getters.
    RegisterChildNode("Field1", XmlClass<TXMLValidationField>());
    RegisterChildNode("Field2", XmlClass<TXMLValidationField>());
    RegisterChildNode("Field3", XmlClass<TXMLValidationField>());
    RegisterChildNode("Field4", XmlClass<TXMLValidationField>());
    RegisterChildNode("ValidationTemplate", XmlClass<TXMLValidationTemplate>());
    // A template registers its own class for "ValidationTemplate", so nesting recurses to any
    // depth through FTList.
    FTList = CreateCollection<TXMLValidationTemplateList>("ValidationTemplate", XmlClass<TXMLValidationTemplate>());
}
std::string TXMLValidationTemplate::Get_ID() { return TextOf(ChildValue("ID")); }
std::string TXMLValidationTemplate::Get_Name() { return TextOf(ChildValue("Name")); }
std::string TXMLValidationTemplate::Get_Description() { return TextOf(ChildValue("Description")); }
bool TXMLValidationTemplate::Get_CanBeValidated() { return VarToIntegerDef(ChildValue("CanBeValidated"), 1) > 0; }
std::uint8_t TXMLValidationTemplate::Get_MinClass()
{
    // The value is cut to 8 bits, so a stored 300 reads as 44.
    return static_cast<std::uint8_t>(VarToIntegerDef(ChildValue("MinClass"), 0));
}
IXMLValidationFieldPtr TXMLValidationTemplate::Get_Field1() { return ChildAs<IXMLValidationField>("Field1"); }
IXMLValidationFieldPtr TXMLValidationTemplate::Get_Field2() { return ChildAs<IXMLValidationField>("Field2"); }
IXMLValidationFieldPtr TXMLValidationTemplate::Get_Field3() { return ChildAs<IXMLValidationField>("Field3"); }
IXMLValidationFieldPtr TXMLValidationTemplate::Get_Field4() { return ChildAs<IXMLValidationField>("Field4"); }
void TXMLValidationTemplate::Set_ID(const std::string& Value) { SetChildValue("ID", Variant(Value)); }
void TXMLValidationTemplate::Set_Name(const std::string& Value) { SetChildValue("Name", Variant(Value)); }
void TXMLValidationTemplate::Set_Description(const std::string& Value) { SetChildValue("Description", Variant(Value)); }
void TXMLValidationTemplate::Set_CanBeValidated(bool Value) { SetChildValue("CanBeValidated", BoolVariant(Value)); }
void TXMLValidationTemplate::Set_MinClass(std::uint8_t Value)
{
    SetChildValue("MinClass", Variant(static_cast<int>(Value)));
}

void TXMLValidationTemplateContainer::AfterConstruction()
{
    RegisterChildNode("ValidationTemplate", XmlClass<TXMLValidationTemplate>());
    // The container registers the same class and collection as a template's nested list, so
    // top-level and nested templates are handled alike.
    FTList = CreateCollection<TXMLValidationTemplateList>("ValidationTemplate", XmlClass<TXMLValidationTemplate>());
}

// ---------------------------------------------------------------------------------------------------------
// Statistics

namespace {

// Shared by stats entries and stats lists: a missing or non-numeric child reads as 0.
double DoubleOf(plat::TXMLNode& Node, const char* Name) { return VarToDoubleDef(Node.ChildValue(Name), 0); }

// The numbers of a "Vocations" text: items at "|" and blanks (a double-quoted item may hold blanks); every
// item must be an integer.
std::vector<int> ParseVocations(const std::string& Text)
{
    std::vector<int> r;
    // An empty text gives no vocations instead of one failing item.
    if (Text.empty()) return r;
    plat::TStringList items;
    items.Delimiter = '|';
    items.QuoteChar = '"';
    items.StrictDelimiter = false;
    items.SetDelimitedText(Text);
    for (int i = 0; i < items.Count(); ++i) r.push_back(plat::StrToInt(items[i]));
    return r;
}

}   // namespace

double TXMLStats::Get_MinArea() { return DoubleOf(*this, "MinArea"); }
double TXMLStats::Get_MaxArea() { return DoubleOf(*this, "MaxArea"); }
double TXMLStats::Get_AllElectricStat() { return DoubleOf(*this, "AllElectricStat"); }
double TXMLStats::Get_NotAllElectricStat() { return DoubleOf(*this, "NotAllElectricStat"); }
void TXMLStats::Set_MinArea(double Value) { SetChildValue("MinArea", Variant(Value)); }
void TXMLStats::Set_MaxArea(double Value) { SetChildValue("MaxArea", Variant(Value)); }
void TXMLStats::Set_AllElectricStat(double Value) { SetChildValue("AllElectricStat", Variant(Value)); }
void TXMLStats::Set_NotAllElectricStat(double Value) { SetChildValue("NotAllElectricStat", Variant(Value)); }

void TXMLStatsList::AfterConstruction()
{
    // Each "Stats" child binds as TXMLStats; the list's own values are read as plain children
    // beside those entries.
    SetItemTag("Stats", XmlClass<TXMLStats>());
    // The numbers are parsed once and cached here. ContainsVocation consults only the cache, so a
    // change to the "Vocations" child made without Set_Vocations is not seen.
    FVocationList = ParseVocations(Get_Vocations());
}
IXMLStatsPtr TXMLStatsList::Add() { return IntfCast<IXMLStats>(AddItem(-1)); }
IXMLStatsPtr TXMLStatsList::Insert(int Index) { return IntfCast<IXMLStats>(AddItem(Index)); }
IXMLStatsPtr TXMLStatsList::GetItem(int Index) { return IntfCast<IXMLStats>(Nodes(Index)); }
bool TXMLStatsList::ContainsVocation(int Vocation) { return IntInArray(Vocation, FVocationList); }
double TXMLStatsList::Get_AllElectricStat() { return DoubleOf(*this, "AllElectricStat"); }
double TXMLStatsList::Get_NotAllElectricStat() { return DoubleOf(*this, "NotAllElectricStat"); }
std::string TXMLStatsList::Get_Vocations() { return TextOf(ChildValue("Vocations")); }
double TXMLStatsList::Get_TopMargin() { return DoubleOf(*this, "TopMargin"); }
double TXMLStatsList::Get_BottomMargin() { return DoubleOf(*this, "BottomMargin"); }
void TXMLStatsList::Set_AllElectricStat(double Value) { SetChildValue("AllElectricStat", Variant(Value)); }
void TXMLStatsList::Set_NotAllElectricStat(double Value) { SetChildValue("NotAllElectricStat", Variant(Value)); }
void TXMLStatsList::Set_Vocations(const std::string& Value)
{
    // Parsing comes before writing so that a raise leaves both the "Vocations" child and the cache
    // unchanged.
    std::vector<int> parsed = ParseVocations(Value);   // a bad text changes nothing
    SetChildValue("Vocations", Variant(Value));
    FVocationList = std::move(parsed);
}
void TXMLStatsList::Set_TopMargin(double Value) { SetChildValue("TopMargin", Variant(Value)); }
void TXMLStatsList::Set_BottomMargin(double Value) { SetChildValue("BottomMargin", Variant(Value)); }

void TXMLStatsPerVoc::AfterConstruction() { SetItemTag("StatsList", XmlClass<TXMLStatsList>()); }
IXMLStatsListPtr TXMLStatsPerVoc::Add() { return IntfCast<IXMLStatsList>(AddItem(-1)); }
IXMLStatsListPtr TXMLStatsPerVoc::Insert(int Index) { return IntfCast<IXMLStatsList>(AddItem(Index)); }
IXMLStatsListPtr TXMLStatsPerVoc::GetItem(int Index) { return IntfCast<IXMLStatsList>(Nodes(Index)); }
void TXMLStatsPerVoc::FindByVocation(int Vocation, IXMLStatsListPtr& Result)
{
    // Result is cleared first, so a caller's previous value never survives a miss.
    Result = nullptr;
    for (int i = 0, n = Count(); i < n; ++i) {
        IXMLStatsListPtr l = GetItem(i);
        if (l->ContainsVocation(Vocation)) {
            Result = std::move(l);
            return;
        }
    }
}

void TXMLStatsContainer::AfterConstruction() { RegisterChildNode("StatsPerVoc", XmlClass<TXMLStatsPerVoc>()); }
IXMLStatsPerVocPtr TXMLStatsContainer::Get_StatsPerVoc() { return ChildAs<IXMLStatsPerVoc>("StatsPerVoc"); }

void TXMLValidationFile::AfterConstruction()
{
    RegisterChildNode("ValidationTemplateContainer", XmlClass<TXMLValidationTemplateContainer>());
    RegisterChildNode("StatsContainer", XmlClass<TXMLStatsContainer>());
}
IXMLValidationTemplateContainerPtr TXMLValidationFile::Get_ValidationTemplateContainer()
{
    return ChildAs<IXMLValidationTemplateContainer>("ValidationTemplateContainer");
}
IXMLStatsContainerPtr TXMLValidationFile::Get_StatsContainer() { return ChildAs<IXMLStatsContainer>("StatsContainer"); }

// ---------------------------------------------------------------------------------------------------------
// The document

namespace {

[[noreturn]] void RaiseFileError(const std::string& Source, const std::string& Why)
{
    // Why is appended after the colon, for example the parser's message or the complaint about the
    // root name.
    throw EXJValidationFileError("Le fichier de validation \"" + Source + "\" est illisible ou mal formé : " + Why);
}

// The file's text, deciphered with the application's key when it is enciphered.
std::string ReadValidationText(const std::string& FileName)
{
    // Only plat::Exception is caught and rewrapped; any other exception passes through unchanged.
    try {
        if (IsFileEncrypted(FileName)) {
            std::string text;
            DecryptFileToString(FileName, UseApplicationKey, text);
            return text;
        }
        return plat::ReadFileBytes(FileName);
    } catch (const plat::Exception& e) {
        // RaiseFileError never returns, so no return is needed after the handler.
        RaiseFileError(FileName, e.Message());
    }
}

}   // namespace

// The document is created empty. XMLDocument always refers to this same object, because loading
// moves content into it instead of replacing the pointer.
TXMLValidationDocument::TXMLValidationDocument() : FDoc(std::make_unique<plat::XmlDocument>()) {}
TXMLValidationDocument::~TXMLValidationDocument() = default;

IXMLValidationFilePtr TXMLValidationDocument::GetValidationFile()
{
    // Goes through GetValidationFileOf, so both paths bind the document element the same way.
    IXMLValidationFilePtr file;
    GetValidationFileOf(*FDoc, file);
    return file;
}

void TXMLValidationDocument::LoadFromText(std::string Text, const std::string& Source)
{
    plat::XmlDocument fresh;
    try {
        // Text is taken by value and moved into the parser.
        fresh.LoadFromBytes(std::move(Text));
    } catch (const plat::Exception& e) {
        RaiseFileError(Source, e.Message());
    }
    // The root check comes before the move, so a well-formed file with another root is rejected
    // without touching FDoc.
    if (fresh.DocumentElementName() != "Root")
        RaiseFileError(Source, "l'élément racine est \"" + fresh.DocumentElementName() + "\" au lieu de \"Root\".");
    *FDoc = std::move(fresh);
}

void TXMLValidationDocument::LoadFromFile(const std::string& FileName)
{
    // FDoc is cleared before the name check and the read, so any failure here leaves the document
    // empty, unlike a call to LoadFromText alone.
    FDoc->Clear();
    if (FileName.empty()) throw plat::EArgumentError("FileName cannot be blank");
    LoadFromText(ReadValidationText(FileName), FileName);
}

void TXMLValidationDocument::Export(const std::string& FileName, bool Encrypt)
{
    if (Encrypt)
        SaveEncryptedXMLFile(FileName, *FDoc, UseApplicationKey);
    else
        SaveXMLFileAs(FileName, *FDoc, etNone, UseApplicationKey);
}

void TXMLValidationDocument::SaveToFile(const std::string& FileName) { Export(FileName, false); }

void LoadValidationDocument(const std::string& FileName, IXMLValidationDocumentPtr& Doc)
{
    // Unlike LoadFromFile, there is no blank-name check here; the name goes straight to
    // ReadValidationText.
    auto doc = std::make_shared<TXMLValidationDocument>();
    doc->LoadFromText(ReadValidationText(FileName), FileName);
    Doc = std::move(doc);
}

void LoadValidationDocumentFromText(const std::string& Text, IXMLValidationDocumentPtr& Doc)
{
    auto doc = std::make_shared<TXMLValidationDocument>();
    // "(texte)" takes the place of a file name in any error message.
    doc->LoadFromText(Text, "(texte)");
    Doc = std::move(doc);
}

void GetValidationFileOf(plat::XmlDocument& Doc, IXMLValidationFilePtr& File)
{
    File = IntfCast<IXMLValidationFile>(plat::GetDocBinding(Doc, "Root", XmlClass<TXMLValidationFile>()));
}
