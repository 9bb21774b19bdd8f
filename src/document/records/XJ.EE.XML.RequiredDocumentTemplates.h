#pragma once
// The required-document templates ("RequiredDocumentTemplates"): under the template's root and under each
// catalogue measure, each template ("RequiredDocumentTemplate") with its conditions and, as its last child,
// the templates of its nested documents. Flags read "1"/"0", numbers are written with ".".
#include <string>

#include "XJ.EE.XML.Interfaces.h"
#include "XJ.EE.XML.Prevalidation.h"

class IXMLRequiredDocumentTemplate;
using IXMLRequiredDocumentTemplatePtr = std::shared_ptr<IXMLRequiredDocumentTemplate>;

class IXMLRequiredDocumentTemplateList : public IXMLTemplateListOf<IXMLRequiredDocumentTemplate> {};

// Evaluate makes one document per template, visible when the project of the root above the documents
// needs it.
class IXMLRequiredDocumentTemplates : public IXMLTemplatesOf<IXMLRequiredDocumentTemplate, IXMLRequiredDocuments> {
public:
    virtual std::shared_ptr<IXMLRequiredDocumentTemplateList> Get_RequiredDocumentTemplate() = 0;
};

class IXMLRequiredDocumentTemplate : public IXMLTemplateOf<IXMLRequiredDocumentTemplate> {
public:
    virtual std::string Get_NiveauService() = 0;
    virtual void Set_NiveauService(const std::string& Value) = 0;
    virtual bool Get_InNew() = 0;
    virtual void Set_InNew(bool Value) = 0;
    virtual bool Get_InExisting() = 0;
    virtual void Set_InExisting(bool Value) = 0;
    virtual bool Get_InWorkNotCompleted() = 0;
    virtual void Set_InWorkNotCompleted(bool Value) = 0;
    virtual bool Get_InWorkCompleted() = 0;
    virtual void Set_InWorkCompleted(bool Value) = 0;
    virtual double Get_MinArea() = 0;   // 0: no minimum
    virtual void Set_MinArea(double Value) = 0;
    virtual double Get_MinAnnualElectricSavings() = 0;
    virtual void Set_MinAnnualElectricSavings(double Value) = 0;
    virtual double Get_MinFinancialAid() = 0;
    virtual void Set_MinFinancialAid(double Value) = 0;
    virtual bool Get_TulvoOnly() = 0;
    virtual void Set_TulvoOnly(bool Value) = 0;
    virtual IXMLRequiredDocumentTemplatesPtr Get_RequiredDocumentTemplates() = 0;
};

class TXMLRequiredDocumentTemplate : public TXMLTemplateOf<IXMLRequiredDocumentTemplate> {
public:
    std::string Get_NiveauService() override;
    void Set_NiveauService(const std::string& Value) override;
    bool Get_InNew() override;
    void Set_InNew(bool Value) override;
    bool Get_InExisting() override;
    void Set_InExisting(bool Value) override;
    bool Get_InWorkNotCompleted() override;
    void Set_InWorkNotCompleted(bool Value) override;
    bool Get_InWorkCompleted() override;
    void Set_InWorkCompleted(bool Value) override;
    double Get_MinArea() override;
    void Set_MinArea(double Value) override;
    double Get_MinAnnualElectricSavings() override;
    void Set_MinAnnualElectricSavings(double Value) override;
    double Get_MinFinancialAid() override;
    void Set_MinFinancialAid(double Value) override;
    bool Get_TulvoOnly() override;
    void Set_TulvoOnly(bool Value) override;
    IXMLRequiredDocumentTemplatesPtr Get_RequiredDocumentTemplates() override;

protected:
    void RegisterChildClasses(plat::TXMLRegistrations& r) const override;
};

class TXMLRequiredDocumentTemplateList : public TXMLTemplateListOf<IXMLRequiredDocumentTemplateList> {};

class TXMLRequiredDocumentTemplates
    : public TXMLTemplatesOf<IXMLRequiredDocumentTemplates, TXMLRequiredDocumentTemplateList,
                             TXMLRequiredDocumentTemplate> {
public:
    TXMLRequiredDocumentTemplates() : TXMLTemplatesOf("RequiredDocumentTemplate", "RequiredDocumentTemplates") {}
    std::shared_ptr<IXMLRequiredDocumentTemplateList> Get_RequiredDocumentTemplate() override { return FTemplateList; }
    void Evaluate(IXMLRequiredDocumentsPtr Documents) override;
    // One visible document per measure of Reference with catalogue templates, each holding one visible
    // document per template; the catalogue is that of the root holding these templates.
    void EvaluateMeasureDocuments(const IXMLRequiredDocumentsPtr& Documents, const IXMLVocationPtr& Reference);
    // The rule of document 1700: an operated system or zone of the project changed from its defaults.
    static bool HasOperatedSystemChanges(const IXMLVocationPtr& Reference, const IXMLVocationPtr& Proposed, bool IsNew);
};
