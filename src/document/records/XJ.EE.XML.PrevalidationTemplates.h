#pragma once
// The prevalidation templates ("PrevalidationTemplates") of the template document: each template names a
// criterion, its reference value and tolerance; evaluating them against a project fills its prevalidation
// items. Templates nest in their own items like the items they produce.
#include <string>

#include "XJ.EE.XML.Interfaces.h"
#include "XJ.EE.XML.Prevalidation.h"

class IXMLPrevalidationTemplate;
using IXMLPrevalidationTemplatePtr = std::shared_ptr<IXMLPrevalidationTemplate>;

class IXMLPrevalidationTemplateList : public IXMLTemplateListOf<IXMLPrevalidationTemplate> {};

// Evaluate makes one item per template.
class IXMLPrevalidationTemplates : public IXMLTemplatesOf<IXMLPrevalidationTemplate, IXMLPrevalidationItems> {
public:
    virtual std::shared_ptr<IXMLPrevalidationTemplateList> Get_PrevalidationTemplate() = 0;
};

class IXMLPrevalidationTemplate : public IXMLTemplateOf<IXMLPrevalidationTemplate> {
public:
    virtual std::string Get_Solution() = 0;
    virtual void Set_Solution(const std::string& Value) = 0;
    virtual std::uint8_t Get_MessageType() = 0;
    virtual void Set_MessageType(std::uint8_t Value) = 0;
    virtual std::string Get_Location() = 0;
    virtual void Set_Location(const std::string& Value) = 0;
    virtual double Get_Difference() = 0;   // a fraction: 0.15 for 15 %
    virtual void Set_Difference(double Value) = 0;
    virtual double Get_Value() = 0;
    virtual void Set_Value(double Value) = 0;
    virtual bool Get_NoSim() = 0;
    virtual void Set_NoSim(bool Value) = 0;
    virtual IXMLPrevalidationTemplatesPtr Get_PrevalidationTemplates() = 0;
};

class TXMLPrevalidationTemplate : public TXMLTemplateOf<IXMLPrevalidationTemplate> {
public:
    std::string Get_Solution() override;
    void Set_Solution(const std::string& Value) override;
    std::uint8_t Get_MessageType() override;
    void Set_MessageType(std::uint8_t Value) override;
    std::string Get_Location() override;
    void Set_Location(const std::string& Value) override;
    double Get_Difference() override;
    void Set_Difference(double Value) override;
    double Get_Value() override;
    void Set_Value(double Value) override;
    bool Get_NoSim() override;
    void Set_NoSim(bool Value) override;
    IXMLPrevalidationTemplatesPtr Get_PrevalidationTemplates() override;

protected:
    void RegisterChildClasses(plat::TXMLRegistrations& r) const override;
};

class TXMLPrevalidationTemplateList : public TXMLTemplateListOf<IXMLPrevalidationTemplateList> {};

class TXMLPrevalidationTemplates
    : public TXMLTemplatesOf<IXMLPrevalidationTemplates, TXMLPrevalidationTemplateList, TXMLPrevalidationTemplate> {
public:
    TXMLPrevalidationTemplates() : TXMLTemplatesOf("PrevalidationTemplate", "PrevalidationTemplates") {}
    std::shared_ptr<IXMLPrevalidationTemplateList> Get_PrevalidationTemplate() override { return FTemplateList; }
    void Evaluate(IXMLPrevalidationItemsPtr Items) override;
    // Criterion 3: the billing history against the forecast, read from the open project.
    void EvaluateHistoryGap(const std::shared_ptr<IXMLPrevalidationItem>& Item,
                            const IXMLPrevalidationTemplatePtr& Template);
    // Criterion 4: one sub-item per measure with its three completeness checks.
    void EvaluateMeasures(const std::shared_ptr<IXMLPrevalidationItem>& Item);
};
