#pragma once
// The validation-templates document "validation.xml", optional in the installation: validation templates
// (named entries with up to four captioned fields, a minimum class and whether the entry can be validated,
// nested to any depth) and statistics per building vocation (reference values for all-electric and other
// buildings by area range, with margins). Document element "Root"; plain or enciphered with the
// application's key.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "Plat.Exceptions.h"
#include "Plat.XmlBinding.h"

namespace plat {
class XmlDocument;
}   // namespace plat

#define XJ_VALIDATION_INTERFACE(Name) \
    class Name; \
    using Name##Ptr = std::shared_ptr<Name>;
XJ_VALIDATION_INTERFACE(IXMLValidationDocument)
XJ_VALIDATION_INTERFACE(IXMLValidationFile)
XJ_VALIDATION_INTERFACE(IXMLValidationTemplateContainer)
XJ_VALIDATION_INTERFACE(IXMLValidationTemplateList)
XJ_VALIDATION_INTERFACE(IXMLValidationTemplate)
XJ_VALIDATION_INTERFACE(IXMLValidationField)
XJ_VALIDATION_INTERFACE(IXMLStatsContainer)
XJ_VALIDATION_INTERFACE(IXMLStatsPerVoc)
XJ_VALIDATION_INTERFACE(IXMLStatsList)
XJ_VALIDATION_INTERFACE(IXMLStats)
#undef XJ_VALIDATION_INTERFACE

// A "validation.xml" that cannot be read, deciphered or parsed, or whose document element is not "Root". The
// message is French and names the file; start-up turns it into the installation message.
class EXJValidationFileError : public plat::Exception {
public:
    using plat::Exception::Exception;
};

class IXMLValidationField : public virtual plat::IXMLNode {
public:
    virtual std::string Get_Caption() = 0;
    virtual bool Get_ReadOnly() = 0;   // absent, empty or not a number: False
    virtual void Set_Caption(const std::string& Value) = 0;
    virtual void Set_ReadOnly(bool Value) = 0;
};

class IXMLValidationTemplateList : public virtual plat::IXMLNodeCollection {
public:
    virtual IXMLValidationTemplatePtr Add() = 0;
    virtual IXMLValidationTemplatePtr Insert(int Index) = 0;
    virtual IXMLValidationTemplatePtr GetItem(int Index) = 0;
};

class IXMLValidationTemplate : public virtual plat::IXMLNode {
public:
    virtual std::string Get_ID() = 0;
    virtual std::string Get_Name() = 0;
    virtual std::string Get_Description() = 0;
    virtual bool Get_CanBeValidated() = 0;   // absent, empty or not a number: True
    virtual std::uint8_t Get_MinClass() = 0;
    virtual IXMLValidationTemplateListPtr Get_ValidationTemplate() = 0;   // the nested templates
    virtual IXMLValidationFieldPtr Get_Field1() = 0;
    virtual IXMLValidationFieldPtr Get_Field2() = 0;
    virtual IXMLValidationFieldPtr Get_Field3() = 0;
    virtual IXMLValidationFieldPtr Get_Field4() = 0;
    virtual void Set_ID(const std::string& Value) = 0;
    virtual void Set_Name(const std::string& Value) = 0;
    virtual void Set_Description(const std::string& Value) = 0;
    virtual void Set_CanBeValidated(bool Value) = 0;
    virtual void Set_MinClass(std::uint8_t Value) = 0;
};

class IXMLValidationTemplateContainer : public virtual plat::IXMLNode {
public:
    virtual IXMLValidationTemplateListPtr Get_ValidationTemplate() = 0;
};

class IXMLStats : public virtual plat::IXMLNode {
public:
    virtual double Get_MinArea() = 0;
    virtual double Get_MaxArea() = 0;
    virtual double Get_AllElectricStat() = 0;
    virtual double Get_NotAllElectricStat() = 0;
    virtual void Set_MinArea(double Value) = 0;
    virtual void Set_MaxArea(double Value) = 0;
    virtual void Set_AllElectricStat(double Value) = 0;
    virtual void Set_NotAllElectricStat(double Value) = 0;
};

// The "Stats" entries of one group of vocations, beside the group's own values.
class IXMLStatsList : public virtual plat::IXMLNodeCollection {
public:
    virtual IXMLStatsPtr Add() = 0;
    virtual IXMLStatsPtr Insert(int Index) = 0;
    virtual bool ContainsVocation(int Vocation) = 0;
    virtual IXMLStatsPtr GetItem(int Index) = 0;
    virtual double Get_AllElectricStat() = 0;
    virtual double Get_NotAllElectricStat() = 0;
    virtual std::string Get_Vocations() = 0;   // vocation numbers separated by "|"
    virtual double Get_TopMargin() = 0;
    virtual double Get_BottomMargin() = 0;
    virtual void Set_AllElectricStat(double Value) = 0;
    virtual void Set_NotAllElectricStat(double Value) = 0;
    virtual void Set_Vocations(const std::string& Value) = 0;
    virtual void Set_TopMargin(double Value) = 0;
    virtual void Set_BottomMargin(double Value) = 0;
};

class IXMLStatsPerVoc : public virtual plat::IXMLNodeCollection {
public:
    virtual IXMLStatsListPtr Add() = 0;
    virtual IXMLStatsListPtr Insert(int Index) = 0;
    virtual IXMLStatsListPtr GetItem(int Index) = 0;
    // The first group (document order) that holds the vocation; none otherwise.
    virtual void FindByVocation(int Vocation, IXMLStatsListPtr& Result) = 0;
};

class IXMLStatsContainer : public virtual plat::IXMLNode {
public:
    virtual IXMLStatsPerVocPtr Get_StatsPerVoc() = 0;
};

class IXMLValidationFile : public virtual plat::IXMLNode {
public:
    virtual IXMLValidationTemplateContainerPtr Get_ValidationTemplateContainer() = 0;
    virtual IXMLStatsContainerPtr Get_StatsContainer() = 0;
};

class IXMLValidationDocument {
public:
    virtual ~IXMLValidationDocument() = default;
    virtual plat::XmlDocument& XMLDocument() = 0;
    virtual IXMLValidationFilePtr GetValidationFile() = 0;
    // Plain, through a temporary file renamed over the target.
    virtual void SaveToFile(const std::string& FileName) = 0;
    // A plain or enciphered file; an empty name raises "FileName cannot be blank". On failure the document
    // is left empty and EXJValidationFileError is raised.
    virtual void LoadFromFile(const std::string& FileName) = 0;
    // Enciphered with the application's key and its client's cipher, or plain.
    virtual void Export(const std::string& FileName, bool Encrypt) = 0;
};

// ---------------------------------------------------------------------------------------------------------
// Binding classes

class TXMLValidationField : public virtual IXMLValidationField {
public:
    std::string Get_Caption() override;
    bool Get_ReadOnly() override;
    void Set_Caption(const std::string& Value) override;
    void Set_ReadOnly(bool Value) override;
};

class TXMLValidationTemplateList : public virtual IXMLValidationTemplateList {
public:
    IXMLValidationTemplatePtr Add() override;
    IXMLValidationTemplatePtr Insert(int Index) override;
    IXMLValidationTemplatePtr GetItem(int Index) override;
};

class TXMLValidationTemplate : public virtual IXMLValidationTemplate {
public:
    std::string Get_ID() override;
    std::string Get_Name() override;
    std::string Get_Description() override;
    bool Get_CanBeValidated() override;
    std::uint8_t Get_MinClass() override;
    IXMLValidationTemplateListPtr Get_ValidationTemplate() override { return FTList; }
    IXMLValidationFieldPtr Get_Field1() override;
    IXMLValidationFieldPtr Get_Field2() override;
    IXMLValidationFieldPtr Get_Field3() override;
    IXMLValidationFieldPtr Get_Field4() override;
    void Set_ID(const std::string& Value) override;
    void Set_Name(const std::string& Value) override;
    void Set_Description(const std::string& Value) override;
    void Set_CanBeValidated(bool Value) override;
    void Set_MinClass(std::uint8_t Value) override;

protected:
    void AfterConstruction() override;

private:
    IXMLValidationTemplateListPtr FTList;
};

class TXMLValidationTemplateContainer : public virtual IXMLValidationTemplateContainer {
public:
    IXMLValidationTemplateListPtr Get_ValidationTemplate() override { return FTList; }

protected:
    void AfterConstruction() override;

private:
    IXMLValidationTemplateListPtr FTList;
};

class TXMLStats : public virtual IXMLStats {
public:
    double Get_MinArea() override;
    double Get_MaxArea() override;
    double Get_AllElectricStat() override;
    double Get_NotAllElectricStat() override;
    void Set_MinArea(double Value) override;
    void Set_MaxArea(double Value) override;
    void Set_AllElectricStat(double Value) override;
    void Set_NotAllElectricStat(double Value) override;
};

// The vocation numbers are parsed when the binding is created: an empty or non-numeric item raises
// plat::EConvertError then (and the group stays unbound).
class TXMLStatsList : public virtual IXMLStatsList {
public:
    IXMLStatsPtr Add() override;
    IXMLStatsPtr Insert(int Index) override;
    bool ContainsVocation(int Vocation) override;
    IXMLStatsPtr GetItem(int Index) override;
    double Get_AllElectricStat() override;
    double Get_NotAllElectricStat() override;
    std::string Get_Vocations() override;
    double Get_TopMargin() override;
    double Get_BottomMargin() override;
    void Set_AllElectricStat(double Value) override;
    void Set_NotAllElectricStat(double Value) override;
    // Also re-parses the numbers, so ContainsVocation follows the new text.
    void Set_Vocations(const std::string& Value) override;
    void Set_TopMargin(double Value) override;
    void Set_BottomMargin(double Value) override;

protected:
    void AfterConstruction() override;

private:
    std::vector<int> FVocationList;
};

class TXMLStatsPerVoc : public virtual IXMLStatsPerVoc {
public:
    IXMLStatsListPtr Add() override;
    IXMLStatsListPtr Insert(int Index) override;
    IXMLStatsListPtr GetItem(int Index) override;
    void FindByVocation(int Vocation, IXMLStatsListPtr& Result) override;

protected:
    void AfterConstruction() override;
};

class TXMLStatsContainer : public virtual IXMLStatsContainer {
public:
    IXMLStatsPerVocPtr Get_StatsPerVoc() override;

protected:
    void AfterConstruction() override;
};

class TXMLValidationFile : public virtual IXMLValidationFile {
public:
    IXMLValidationTemplateContainerPtr Get_ValidationTemplateContainer() override;
    IXMLStatsContainerPtr Get_StatsContainer() override;

protected:
    void AfterConstruction() override;
};

class TXMLValidationDocument final : public IXMLValidationDocument {
public:
    TXMLValidationDocument();
    ~TXMLValidationDocument() override;
    TXMLValidationDocument(const TXMLValidationDocument&) = delete;
    TXMLValidationDocument& operator=(const TXMLValidationDocument&) = delete;

    plat::XmlDocument& XMLDocument() override { return *FDoc; }
    IXMLValidationFilePtr GetValidationFile() override;
    void SaveToFile(const std::string& FileName) override;
    void LoadFromFile(const std::string& FileName) override;
    void Export(const std::string& FileName, bool Encrypt) override;

    // The document filled from XML text. EXJValidationFileError (naming Source) when it is not a validation
    // document; the previous content then stays.
    void LoadFromText(std::string Text, const std::string& Source);

private:
    std::unique_ptr<plat::XmlDocument> FDoc;
};

// The loader of the start-up: the file is read (deciphered when enciphered) and parsed at once, so a damaged
// file is reported here rather than at some later use. EXJValidationFileError on any failure; Doc is set
// only on success.
void LoadValidationDocument(const std::string& FileName, IXMLValidationDocumentPtr& Doc);
void LoadValidationDocumentFromText(const std::string& Text, IXMLValidationDocumentPtr& Doc);
// The document element "Root" of Doc bound as TXMLValidationFile.
void GetValidationFileOf(plat::XmlDocument& Doc, IXMLValidationFilePtr& File);

// The file name of the document in the installation.
inline constexpr const char* ValidationFileName = "validation.xml";
