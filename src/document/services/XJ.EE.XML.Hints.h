#pragma once
// The hints document "Hints.xml" of the installation, read-only: numbered messages ("hints") whose texts hold
// placeholders such as [Value], the help section (help files, base addresses, help items with their topics),
// the lists of documents and steps, named texts and named embedded files (Base64).
//
// Help entries carry a filter (project kind, building kind, programme, engine, area and savings ranges,
// vocations, measures), because one hints document serves every member of the family; the first entry
// whose filter matches the caller's situation wins.
//
// The document element is "Root". Reading follows the binding layer: a missing child element reads as
// empty and is added, empty, to the document in memory; integers read as VarToIntegerDef with default 0.
#include <cstdint>
#include <iosfwd>
#include <memory>
#include <string>
#include <vector>

#include "Plat.XmlBinding.h"
#include "XJ.EE.StaticDeclaration.h"

namespace plat {
class XmlDocument;
}   // namespace plat

#define XJ_HINTS_INTERFACE(Name) \
    class Name; \
    using Name##Ptr = std::shared_ptr<Name>;
XJ_HINTS_INTERFACE(IXMLPatch)
XJ_HINTS_INTERFACE(IXMLHint)
XJ_HINTS_INTERFACE(IXMLHintList)
XJ_HINTS_INTERFACE(IXMLRessourceString)
XJ_HINTS_INTERFACE(IXMLRessourceStringContainer)
XJ_HINTS_INTERFACE(IXMLRessourceFile)
XJ_HINTS_INTERFACE(IXMLRessourceFileContainer)
XJ_HINTS_INTERFACE(IXMLHelpFilter)
XJ_HINTS_INTERFACE(IXMLHelpFile)
XJ_HINTS_INTERFACE(IXMLHelpFileList)
XJ_HINTS_INTERFACE(IXMLHelpBaseURL)
XJ_HINTS_INTERFACE(IXMLHelpBaseURLList)
XJ_HINTS_INTERFACE(IXMLHelpTopic)
XJ_HINTS_INTERFACE(IXMLHelpTopicList)
XJ_HINTS_INTERFACE(IXMLHelpItem)
XJ_HINTS_INTERFACE(IXMLHelpItemList)
XJ_HINTS_INTERFACE(IXMLHelpContainer)
XJ_HINTS_INTERFACE(IXMLHelpDocument)
XJ_HINTS_INTERFACE(IXMLHelpDocuments)
XJ_HINTS_INTERFACE(IXMLHelpStep)
XJ_HINTS_INTERFACE(IXMLHelpSteps)
#undef XJ_HINTS_INTERFACE

// Parameter names of the findings whose texts live in this document, ready to be joined with a value.
inline constexpr const char* HintParamChillerName = "ChillerName=";
inline constexpr const char* HintParamBoilerName = "BoilerName=";
inline constexpr const char* HintParamHvacSystemName = "HvacSystemName=";
inline constexpr const char* HintParamSpaceName = "SpaceName=";
inline constexpr const char* HintParamXMLID = "XMLID=";
inline constexpr const char* HintParamOrientation = "Orientation=";
inline constexpr const char* HintParamMaxThermalSpace = "MaxThermalSpace=";
inline constexpr const char* HintParamWindowLimitPct = "WindowLimitPct=";
inline constexpr const char* HintParamErrorCode = "ErrorCode=";
inline constexpr const char* HintParamNbHours = "NbHours=";
inline constexpr const char* HintParamWeatherFile = "WeatherFile=";
inline constexpr const char* HintParamRegion = "Region=";
inline constexpr const char* HintParamFuel = "Fuel=";
inline constexpr const char* HintParamScheduleName = "ScheduleName=";
inline constexpr const char* HintParamScheduleID = "ScheduleID=";
inline constexpr const char* HintParamDuctType = "DuctType=";
inline constexpr const char* HintParamValue = "Value=";
inline constexpr const char* HintParamMinValue = "MinValue=";
inline constexpr const char* HintParamFeature = "Feature=";
inline constexpr const char* HintParamMaxValue = "MaxValue=";

// "Name=Value" texts, in the order they are applied.
using THintParams = std::vector<std::string>;

// Result: Text with, for each parameter in turn, every "[Name]" (letter case ignored) replaced by its value.
// A parameter is split at its first "="; one without "=" has an empty name ("[]"). Later parameters act on
// text inserted by earlier ones; placeholders without a parameter stay.
void ReplaceHintParameters(const std::string& Text, const THintParams& Params, std::string& Result);

// ---------------------------------------------------------------------------------------------------------
// Hints and named resources

class IXMLHint : public virtual plat::IXMLNode {
public:
    virtual int Get_ID() = 0;
    virtual void Set_ID(int Value) = 0;
    virtual std::string Get_Title() = 0;
    virtual void Set_Title(const std::string& Value) = 0;
    virtual std::string Get_Text() = 0;
    virtual void Set_Text(const std::string& Value) = 0;
    virtual int Get_Status() = 0;   // stored, never interpreted
    virtual void Set_Status(int Value) = 0;
    virtual std::string Get_Solution() = 0;
    virtual void Set_Solution(const std::string& Value) = 0;
    virtual std::string Get_EnglishTitle() = 0;
    virtual void Set_EnglishTitle(const std::string& Value) = 0;
    virtual std::string Get_EnglishText() = 0;
    virtual void Set_EnglishText(const std::string& Value) = 0;
    virtual std::string Get_EnglishSolution() = 0;
    virtual void Set_EnglishSolution(const std::string& Value) = 0;
};

class IXMLHintList : public virtual plat::IXMLNodeCollection {
public:
    virtual IXMLHintPtr Add() = 0;
    virtual IXMLHintPtr Insert(int Index) = 0;
    virtual IXMLHintPtr GetItem(int Index) = 0;
    // The first hint of that number in document order; False leaves xHint as it was.
    virtual bool GetID(int ID, IXMLHintPtr& xHint) = 0;
};

class IXMLRessourceString : public virtual plat::IXMLNode {
public:
    virtual std::string Get_Name() = 0;
    virtual std::string Get_ResString() = 0;
    virtual void Set_Name(const std::string& Value) = 0;
    virtual void Set_ResString(const std::string& Value) = 0;
    virtual void GetResString(const THintParams& Params, std::string& Result) = 0;
};

class IXMLRessourceStringContainer : public virtual plat::IXMLNodeCollection {
public:
    virtual IXMLRessourceStringPtr GetItem(int Index) = 0;
    virtual IXMLRessourceStringPtr Add() = 0;
    virtual IXMLRessourceStringPtr Insert(int Index) = 0;
    // The first entry whose "Name" equals Name, letter case ignored; none otherwise.
    virtual IXMLRessourceStringPtr FindByName(const std::string& Name) = 0;
    // That entry's text with its placeholders filled in; empty when no entry has the name.
    virtual void GetResString(const std::string& Name, const THintParams& Params, std::string& Result) = 0;
};

class IXMLRessourceFile : public virtual plat::IXMLNode {
public:
    virtual std::string Get_Name() = 0;
    // The stored Base64 text, every bare line feed turned into CR LF.
    virtual std::string Get_File() = 0;
    virtual void Set_Name(const std::string& Value) = 0;
    virtual void Set_File(const std::string& Value) = 0;
};

// Streams: reading starts at the stream's current position and goes to its end; writing starts at its
// current position. A null stream is "no stream".
class IXMLRessourceFileContainer : public virtual plat::IXMLNodeCollection {
public:
    virtual IXMLRessourceFilePtr GetItem(int Index) = 0;
    virtual IXMLRessourceFilePtr FindByName(const std::string& Name) = 0;   // letter case ignored
    virtual IXMLRessourceFilePtr Add() = 0;
    virtual IXMLRessourceFilePtr Insert(int Index) = 0;
    // False when the file does not exist or an entry of that name exists already.
    virtual bool ImportFile(const std::string& Name, const std::string& FileName) = 0;
    // False, and no file touched, when no entry has the name. The file is replaced whole (written beside it
    // and renamed), so a text that does not decode leaves an existing file as it was.
    virtual bool ExportFile(const std::string& Name, const std::string& FileName) = 0;
    virtual bool ImportStream(std::istream* Stream, const std::string& Name) = 0;
    // A stored text that is not Base64 raises plat::EConvertError and writes nothing.
    virtual bool ExportStream(std::ostream* Stream, const std::string& Name) = 0;
};

// ---------------------------------------------------------------------------------------------------------
// Help filters

enum THelpFilterType : std::uint8_t { hftGeneric, hftMeasure };

// The situation a caller asks help for.
struct THelpFilter {
    TXJProjectKind PK = pkNewConstruction;
    TXJBuildingKind BK = bkReference;
    TXJEEProgram EEP = eepNARU;
    TXJSimEngine SE = seManual;
    double Area = 0;
    double Savings = 0;
    int Voc = -1;
    THelpFilterType FilterType = hftGeneric;
    int MeasureID = 0;
};

using FilteredTopic = std::vector<IXMLHelpTopicPtr>;
using FilteredDocs = std::vector<IXMLHelpDocumentPtr>;
using FilteredSteps = std::vector<IXMLHelpStepPtr>;
using IntArray = std::vector<int>;

// The integers of a "Vocations" or "Measures" text: items split at "|" and blanks (a double-quoted item may
// hold blanks), empty items dropped, an item that is not an integer read as 0.
IntArray HelpFilterIntList(const std::string& Text);

// The ten filter attributes of an entry and the matching rule. Two forms: the value form, whose "Engines"
// vocabulary has no "iie" and whose empty "Engines" leaves out seIIE, and the record form, which knows all
// five engines and also tests "Measures" for help on a measure.
class IXMLHelpFilter : public virtual plat::IXMLNode {
public:
    virtual std::string Get_ProjectType() = 0;
    virtual std::string Get_BuildingType() = 0;
    virtual std::string Get_Programs() = 0;
    virtual std::string Get_Engines() = 0;
    virtual int Get_MinArea() = 0;
    virtual int Get_MaxArea() = 0;
    virtual int Get_MinSavings() = 0;
    virtual int Get_MaxSavings() = 0;
    virtual std::string Get_Vocations() = 0;
    virtual std::string Get_Measures() = 0;
    virtual void Set_ProjectType(const std::string& Value) = 0;
    virtual void Set_BuildingType(const std::string& Value) = 0;
    virtual void Set_Programs(const std::string& Value) = 0;
    virtual void Set_Engines(const std::string& Value) = 0;
    virtual void Set_MinArea(int Value) = 0;   // 0 or less removes the attribute
    virtual void Set_MaxArea(int Value) = 0;
    virtual void Set_MinSavings(int Value) = 0;
    virtual void Set_MaxSavings(int Value) = 0;
    virtual void Set_Vocations(const std::string& Value) = 0;   // empty removes the attribute
    virtual void Set_Measures(const std::string& Value) = 0;
    virtual bool HelpFilterMatches(TXJProjectKind PK, TXJBuildingKind BK, TXJEEProgram EEP, TXJSimEngine SE,
                                   double Area, double Savings, int Voc) = 0;
    virtual bool HelpFilterMatches(const THelpFilter& Filter) = 0;
};

class IXMLHelpFile : public virtual IXMLHelpFilter {
public:
    virtual std::string Get_Name() = 0;
    virtual void Set_Name(const std::string& Value) = 0;
};

class IXMLHelpBaseURL : public virtual IXMLHelpFilter {
public:
    virtual std::string Get_Name() = 0;
    virtual void Set_Name(const std::string& Value) = 0;
};

class IXMLHelpTopic : public virtual IXMLHelpFilter {
public:
    virtual int Get_HelpID() = 0;
    virtual std::string Get_LocalURL() = 0;   // a page of the help, relative to the installation's help
    virtual std::string Get_ExternalURL() = 0;   // an address outside (http or https only are opened)
    virtual void Set_HelpID(int Value) = 0;
    virtual void Set_LocalURL(const std::string& Value) = 0;
    virtual void Set_ExternalURL(const std::string& Value) = 0;
};

class IXMLHelpDocument : public virtual IXMLHelpFilter {
public:
    virtual std::string Get_Name() = 0;
    virtual std::string Get_Caption() = 0;
    virtual void Set_Name(const std::string& Value) = 0;
    virtual void Set_Caption(const std::string& Value) = 0;
};

class IXMLHelpStep : public virtual IXMLHelpFilter {
public:
    virtual std::string Get_Name() = 0;
    virtual std::string Get_Caption() = 0;
    virtual void Set_Name(const std::string& Value) = 0;
    virtual void Set_Caption(const std::string& Value) = 0;
};

class IXMLHelpFileList : public virtual plat::IXMLNodeCollection {
public:
    virtual IXMLHelpFilePtr Add() = 0;
    virtual IXMLHelpFilePtr Insert(int Index) = 0;
    virtual IXMLHelpFilePtr GetItem(int Index) = 0;
};

class IXMLHelpBaseURLList : public virtual plat::IXMLNodeCollection {
public:
    virtual IXMLHelpBaseURLPtr Add() = 0;
    virtual IXMLHelpBaseURLPtr Insert(int Index) = 0;
    virtual IXMLHelpBaseURLPtr GetItem(int Index) = 0;
};

class IXMLHelpTopicList : public virtual plat::IXMLNodeCollection {
public:
    virtual IXMLHelpTopicPtr Add() = 0;
    virtual IXMLHelpTopicPtr Insert(int Index) = 0;
    virtual IXMLHelpTopicPtr GetItem(int Index) = 0;
    // Result emptied, then every topic whose filter matches (value form), in document order; the count.
    virtual int GetFiltered(FilteredTopic& Result, TXJProjectKind PK, TXJBuildingKind BK, TXJEEProgram EEP,
                            TXJSimEngine SE, double Area, double Savings, int Voc) = 0;
};

class IXMLHelpItem : public virtual plat::IXMLNode {
public:
    virtual std::string Get_Name() = 0;
    virtual IXMLHelpTopicListPtr Get_Topic() = 0;
    virtual void Set_Name(const std::string& Value) = 0;
};

class IXMLHelpItemList : public virtual plat::IXMLNodeCollection {
public:
    virtual IXMLHelpItemPtr Add() = 0;
    virtual IXMLHelpItemPtr Insert(int Index) = 0;
    virtual IXMLHelpItemPtr GetItem(int Index) = 0;
    // The first item whose "Name" equals Name, letter case included; False leaves Item as it was.
    virtual bool FindByName(const std::string& Name, IXMLHelpItemPtr& Item) = 0;
};

class IXMLHelpDocuments : public virtual plat::IXMLNodeCollection {
public:
    virtual IXMLHelpDocumentPtr Add() = 0;
    virtual IXMLHelpDocumentPtr Insert(int Index) = 0;
    virtual IXMLHelpDocumentPtr GetItem(int Index) = 0;
    virtual int GetFiltered(FilteredDocs& Result, TXJProjectKind PK, TXJBuildingKind BK, TXJEEProgram EEP,
                            TXJSimEngine SE, double Area, double Savings, int Voc) = 0;
};

class IXMLHelpSteps : public virtual plat::IXMLNodeCollection {
public:
    virtual IXMLHelpStepPtr Add() = 0;
    virtual IXMLHelpStepPtr Insert(int Index) = 0;
    virtual IXMLHelpStepPtr GetItem(int Index) = 0;
    virtual int GetFiltered(FilteredSteps& Result, TXJProjectKind PK, TXJBuildingKind BK, TXJEEProgram EEP,
                            TXJSimEngine SE, double Area, double Savings, int Voc) = 0;
};

// The "Help" element. Topic, file name and base address: the first entry (in document order) whose filter
// matches; none or empty text otherwise.
class IXMLHelpContainer : public virtual plat::IXMLNode {
public:
    virtual IXMLHelpFileListPtr Get_File() = 0;
    virtual IXMLHelpBaseURLListPtr Get_BaseURL() = 0;
    virtual IXMLHelpItemListPtr Get_Item() = 0;
    virtual void FindTopic(const std::string& Name, TXJProjectKind PK, TXJBuildingKind BK, TXJEEProgram EEP,
                           TXJSimEngine SE, double Area, double Savings, int Voc, IXMLHelpTopicPtr& Topic) = 0;
    virtual void FindTopic(const std::string& Name, const THelpFilter& Filter, IXMLHelpTopicPtr& Topic) = 0;
    virtual void GetFileName(TXJProjectKind PK, TXJBuildingKind BK, TXJEEProgram EEP, TXJSimEngine SE, double Area,
                             double Savings, int Voc, std::string& FileName) = 0;
    virtual void GetFileName(const THelpFilter& Filter, std::string& FileName) = 0;
    virtual void GetBaseURL(TXJProjectKind PK, TXJBuildingKind BK, TXJEEProgram EEP, TXJSimEngine SE, double Area,
                            double Savings, int Voc, std::string& URL) = 0;
    virtual void GetBaseURL(const THelpFilter& Filter, std::string& URL) = 0;
};

class IXMLPatch : public virtual plat::IXMLNode {
public:
    virtual IXMLHintListPtr Get_Hints() = 0;
    virtual IXMLHelpContainerPtr Get_Help() = 0;
    virtual IXMLHelpDocumentsPtr Get_Documents() = 0;
    virtual IXMLHelpStepsPtr Get_Steps() = 0;
    virtual IXMLRessourceStringContainerPtr Get_RessourceStrings() = 0;
    virtual IXMLRessourceFileContainerPtr Get_RessourceFiles() = 0;
};

// ---------------------------------------------------------------------------------------------------------
// The document

// The sections answer none while no file is loaded.
class IXMLHintsDoc {
public:
    virtual ~IXMLHintsDoc() = default;
    virtual plat::XmlDocument& XMLDocument() = 0;
    virtual IXMLHintListPtr Get_HintList() = 0;
    virtual IXMLHelpContainerPtr Get_Help() = 0;
    virtual IXMLHelpDocumentsPtr Get_Documents() = 0;
    virtual IXMLHelpStepsPtr Get_Steps() = 0;
    virtual IXMLRessourceStringContainerPtr Get_RessourceStrings() = 0;
    virtual IXMLRessourceFileContainerPtr Get_RessourceFiles() = 0;
    virtual int Get_Language() = 0;
    virtual void Set_Language(int Value) = 0;
    // Reads the file again; on failure the error is raised and the document keeps what it held.
    virtual void Reload() = 0;
    // xHint becomes a copy of the first hint of that number, detached from the document, with the
    // placeholders of its titles and texts (not of its solutions) filled in; False leaves xHint as it was.
    virtual bool GetByID(int ID, IXMLHintPtr& xHint, const THintParams& Params) = 0;
    // The stored French solution of that hint, placeholders kept; empty when there is none.
    virtual std::string GetSolutionByID(int ID) = 0;
};

// Owned by its creator (the project-services object): interfaces handed out never keep it alive; once it is
// freed, their later use raises plat::EXmlError.
class TXMLHintsDoc final : public IXMLHintsDoc {
public:
    // An empty path means "Hints.xml" in the program's folder. Nothing is read yet.
    explicit TXMLHintsDoc(const std::string& XMLRessourceFile = std::string());
    ~TXMLHintsDoc() override;
    TXMLHintsDoc(const TXMLHintsDoc&) = delete;
    TXMLHintsDoc& operator=(const TXMLHintsDoc&) = delete;

    // Keeps the file name, moves it to the folder sPath.
    void ChangePath(const std::string& sPath);
    const std::string& FileName() const { return m_sXMLRessourceFile; }

    // Activation reads the file the first time (On_AfterOpen). A missing, unreadable, undecipherable or
    // malformed file, or a document element other than "Root", raises a French error naming the file
    // (plat::EFOpenError or plat::EXmlError) and leaves the document inactive.
    bool Active() const { return FActive; }
    void SetActive(bool Value);
    void On_AfterOpen();

    plat::XmlDocument& XMLDocument() override { return *FDoc; }
    IXMLHintListPtr Get_HintList() override;
    IXMLHelpContainerPtr Get_Help() override;
    IXMLHelpDocumentsPtr Get_Documents() override;
    IXMLHelpStepsPtr Get_Steps() override;
    IXMLRessourceStringContainerPtr Get_RessourceStrings() override;
    IXMLRessourceFileContainerPtr Get_RessourceFiles() override;
    int Get_Language() override { return FLanguage; }
    void Set_Language(int Value) override { FLanguage = Value; }
    void Reload() override;
    bool GetByID(int ID, IXMLHintPtr& xHint, const THintParams& Params) override;
    std::string GetSolutionByID(int ID) override;

private:
    std::unique_ptr<plat::XmlDocument> FDoc;
    IXMLPatchPtr FHints;
    std::string m_sXMLRessourceFile;
    int FLanguage = 1;
    bool FActive = false;
    bool FAfterOpenPending = true;

    void LoadFile();
};

// The file name of the hints document in the installation.
inline constexpr const char* HintsFileName = "Hints.xml";

// ---------------------------------------------------------------------------------------------------------
// Binding classes. Each registers the classes of its children in AfterConstruction.

class TXMLHint : public virtual IXMLHint {
public:
    int Get_ID() override;
    void Set_ID(int Value) override;
    std::string Get_Title() override;
    void Set_Title(const std::string& Value) override;
    std::string Get_Text() override;
    void Set_Text(const std::string& Value) override;
    int Get_Status() override;
    void Set_Status(int Value) override;
    std::string Get_Solution() override;
    void Set_Solution(const std::string& Value) override;
    std::string Get_EnglishTitle() override;
    void Set_EnglishTitle(const std::string& Value) override;
    std::string Get_EnglishText() override;
    void Set_EnglishText(const std::string& Value) override;
    std::string Get_EnglishSolution() override;
    void Set_EnglishSolution(const std::string& Value) override;
};

class TXMLHintList : public virtual IXMLHintList {
public:
    IXMLHintPtr Add() override;
    IXMLHintPtr Insert(int Index) override;
    IXMLHintPtr GetItem(int Index) override;
    bool GetID(int ID, IXMLHintPtr& xHint) override;

protected:
    void AfterConstruction() override;
};

class TXMLRessourceString : public virtual IXMLRessourceString {
public:
    std::string Get_Name() override;
    std::string Get_ResString() override;
    void Set_Name(const std::string& Value) override;
    void Set_ResString(const std::string& Value) override;
    void GetResString(const THintParams& Params, std::string& Result) override;
};

class TXMLRessourceStringContainer : public virtual IXMLRessourceStringContainer {
public:
    IXMLRessourceStringPtr GetItem(int Index) override;
    IXMLRessourceStringPtr Add() override;
    IXMLRessourceStringPtr Insert(int Index) override;
    IXMLRessourceStringPtr FindByName(const std::string& Name) override;
    void GetResString(const std::string& Name, const THintParams& Params, std::string& Result) override;

protected:
    void AfterConstruction() override;
};

class TXMLRessourceFile : public virtual IXMLRessourceFile {
public:
    std::string Get_Name() override;
    std::string Get_File() override;
    void Set_Name(const std::string& Value) override;
    void Set_File(const std::string& Value) override;
};

class TXMLRessourceFileContainer : public virtual IXMLRessourceFileContainer {
public:
    IXMLRessourceFilePtr GetItem(int Index) override;
    IXMLRessourceFilePtr FindByName(const std::string& Name) override;
    IXMLRessourceFilePtr Add() override;
    IXMLRessourceFilePtr Insert(int Index) override;
    bool ImportFile(const std::string& Name, const std::string& FileName) override;
    bool ExportFile(const std::string& Name, const std::string& FileName) override;
    bool ImportStream(std::istream* Stream, const std::string& Name) override;
    bool ExportStream(std::ostream* Stream, const std::string& Name) override;

protected:
    void AfterConstruction() override;
};

// The base of every filtered entry.
class TXMLHelpFilter : public virtual IXMLHelpFilter {
public:
    std::string Get_ProjectType() override;
    std::string Get_BuildingType() override;
    std::string Get_Programs() override;
    std::string Get_Engines() override;
    int Get_MinArea() override;
    int Get_MaxArea() override;
    int Get_MinSavings() override;
    int Get_MaxSavings() override;
    std::string Get_Vocations() override;
    std::string Get_Measures() override;
    void Set_ProjectType(const std::string& Value) override;
    void Set_BuildingType(const std::string& Value) override;
    void Set_Programs(const std::string& Value) override;
    void Set_Engines(const std::string& Value) override;
    void Set_MinArea(int Value) override;
    void Set_MaxArea(int Value) override;
    void Set_MinSavings(int Value) override;
    void Set_MaxSavings(int Value) override;
    void Set_Vocations(const std::string& Value) override;
    void Set_Measures(const std::string& Value) override;
    bool HelpFilterMatches(TXJProjectKind PK, TXJBuildingKind BK, TXJEEProgram EEP, TXJSimEngine SE, double Area,
                           double Savings, int Voc) override;
    bool HelpFilterMatches(const THelpFilter& Filter) override;

private:
    bool CommonMatches(TXJProjectKind PK, TXJBuildingKind BK, TXJEEProgram EEP, TXJSimEngine SE, double Area,
                       double Savings, int Voc, bool RecordForm);
};

class TXMLHelpFile : public TXMLHelpFilter, public virtual IXMLHelpFile {
public:
    std::string Get_Name() override;
    void Set_Name(const std::string& Value) override;
};

class TXMLHelpBaseURL : public TXMLHelpFilter, public virtual IXMLHelpBaseURL {
public:
    std::string Get_Name() override;
    void Set_Name(const std::string& Value) override;
};

class TXMLHelpTopic : public TXMLHelpFilter, public virtual IXMLHelpTopic {
public:
    int Get_HelpID() override;
    std::string Get_LocalURL() override;
    std::string Get_ExternalURL() override;
    void Set_HelpID(int Value) override;
    void Set_LocalURL(const std::string& Value) override;
    void Set_ExternalURL(const std::string& Value) override;
};

class TXMLHelpDocument : public TXMLHelpFilter, public virtual IXMLHelpDocument {
public:
    std::string Get_Name() override;
    std::string Get_Caption() override;
    void Set_Name(const std::string& Value) override;
    void Set_Caption(const std::string& Value) override;
};

class TXMLHelpStep : public TXMLHelpFilter, public virtual IXMLHelpStep {
public:
    std::string Get_Name() override;
    std::string Get_Caption() override;
    void Set_Name(const std::string& Value) override;
    void Set_Caption(const std::string& Value) override;
};

class TXMLHelpFileList : public virtual IXMLHelpFileList {
public:
    IXMLHelpFilePtr Add() override;
    IXMLHelpFilePtr Insert(int Index) override;
    IXMLHelpFilePtr GetItem(int Index) override;
};

class TXMLHelpBaseURLList : public virtual IXMLHelpBaseURLList {
public:
    IXMLHelpBaseURLPtr Add() override;
    IXMLHelpBaseURLPtr Insert(int Index) override;
    IXMLHelpBaseURLPtr GetItem(int Index) override;
};

class TXMLHelpTopicList : public virtual IXMLHelpTopicList {
public:
    IXMLHelpTopicPtr Add() override;
    IXMLHelpTopicPtr Insert(int Index) override;
    IXMLHelpTopicPtr GetItem(int Index) override;
    int GetFiltered(FilteredTopic& Result, TXJProjectKind PK, TXJBuildingKind BK, TXJEEProgram EEP, TXJSimEngine SE,
                    double Area, double Savings, int Voc) override;
};

class TXMLHelpItem : public virtual IXMLHelpItem {
public:
    std::string Get_Name() override;
    IXMLHelpTopicListPtr Get_Topic() override { return FTopic; }
    void Set_Name(const std::string& Value) override;

protected:
    void AfterConstruction() override;

private:
    IXMLHelpTopicListPtr FTopic;   // the "Topic" children, created with the node
};

class TXMLHelpItemList : public virtual IXMLHelpItemList {
public:
    IXMLHelpItemPtr Add() override;
    IXMLHelpItemPtr Insert(int Index) override;
    IXMLHelpItemPtr GetItem(int Index) override;
    bool FindByName(const std::string& Name, IXMLHelpItemPtr& Item) override;
};

class TXMLHelpDocuments : public virtual IXMLHelpDocuments {
public:
    IXMLHelpDocumentPtr Add() override;
    IXMLHelpDocumentPtr Insert(int Index) override;
    IXMLHelpDocumentPtr GetItem(int Index) override;
    int GetFiltered(FilteredDocs& Result, TXJProjectKind PK, TXJBuildingKind BK, TXJEEProgram EEP, TXJSimEngine SE,
                    double Area, double Savings, int Voc) override;

protected:
    void AfterConstruction() override;
};

class TXMLHelpSteps : public virtual IXMLHelpSteps {
public:
    IXMLHelpStepPtr Add() override;
    IXMLHelpStepPtr Insert(int Index) override;
    IXMLHelpStepPtr GetItem(int Index) override;
    int GetFiltered(FilteredSteps& Result, TXJProjectKind PK, TXJBuildingKind BK, TXJEEProgram EEP, TXJSimEngine SE,
                    double Area, double Savings, int Voc) override;

protected:
    void AfterConstruction() override;
};

class TXMLHelpContainer : public virtual IXMLHelpContainer {
public:
    IXMLHelpFileListPtr Get_File() override { return FFile; }
    IXMLHelpBaseURLListPtr Get_BaseURL() override { return FBaseURL; }
    IXMLHelpItemListPtr Get_Item() override { return FItem; }
    void FindTopic(const std::string& Name, TXJProjectKind PK, TXJBuildingKind BK, TXJEEProgram EEP, TXJSimEngine SE,
                   double Area, double Savings, int Voc, IXMLHelpTopicPtr& Topic) override;
    void FindTopic(const std::string& Name, const THelpFilter& Filter, IXMLHelpTopicPtr& Topic) override;
    void GetFileName(TXJProjectKind PK, TXJBuildingKind BK, TXJEEProgram EEP, TXJSimEngine SE, double Area,
                     double Savings, int Voc, std::string& FileName) override;
    void GetFileName(const THelpFilter& Filter, std::string& FileName) override;
    void GetBaseURL(TXJProjectKind PK, TXJBuildingKind BK, TXJEEProgram EEP, TXJSimEngine SE, double Area,
                    double Savings, int Voc, std::string& URL) override;
    void GetBaseURL(const THelpFilter& Filter, std::string& URL) override;

protected:
    void AfterConstruction() override;

private:
    IXMLHelpFileListPtr FFile;
    IXMLHelpBaseURLListPtr FBaseURL;
    IXMLHelpItemListPtr FItem;
};

class TXMLPatch : public virtual IXMLPatch {
public:
    IXMLHintListPtr Get_Hints() override;
    IXMLHelpContainerPtr Get_Help() override;
    IXMLHelpDocumentsPtr Get_Documents() override;
    IXMLHelpStepsPtr Get_Steps() override;
    IXMLRessourceStringContainerPtr Get_RessourceStrings() override;
    IXMLRessourceFileContainerPtr Get_RessourceFiles() override;

protected:
    void AfterConstruction() override;
};
