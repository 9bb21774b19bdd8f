#pragma once
// The prevalidation templates ("PrevalidationTemplates") of the template document: each template names a
// criterion, its reference value and tolerance; evaluating them against a project fills its prevalidation
// items. Templates nest in their own items like the items they produce.
#include <string>

#include "XJ.EE.XML.Interfaces.h"

class IXMLPrevalidationTemplate;
using IXMLPrevalidationTemplatePtr = std::shared_ptr<IXMLPrevalidationTemplate>;

class IXMLPrevalidationTemplateList : public virtual plat::TXMLNodeCollection {
public:
    virtual IXMLPrevalidationTemplatePtr Get_Item(int Index) = 0;   // EListError out of range
    virtual IXMLPrevalidationTemplatePtr Add() = 0;
    virtual IXMLPrevalidationTemplatePtr Insert(int Index) = 0;
};

class IXMLPrevalidationTemplates : public virtual plat::TXMLNode {
public:
    virtual std::shared_ptr<IXMLPrevalidationTemplateList> Get_PrevalidationTemplate() = 0;
    // Depth first: each template, then its nested templates, before the next one.
    virtual IXMLPrevalidationTemplatePtr FindTemplateByID(int ID) = 0;
    // One item per template in Items (none: the open project's). Raises eKALException without a project.
    virtual void Evaluate(IXMLPrevalidationItemsPtr Items) = 0;
};

class IXMLPrevalidationTemplate : public virtual plat::TXMLNode {
public:
    virtual int Get_ID() = 0;
    virtual void Set_ID(int Value) = 0;
    virtual std::string Get_Name() = 0;
    virtual void Set_Name(const std::string& Value) = 0;
    virtual std::string Get_Description() = 0;
    virtual void Set_Description(const std::string& Value) = 0;
    virtual std::string Get_Solution() = 0;
    virtual void Set_Solution(const std::string& Value) = 0;
    virtual std::uint8_t Get_MessageType() = 0;
    virtual void Set_MessageType(std::uint8_t Value) = 0;
    virtual std::string Get_Vocations() = 0;
    virtual void Set_Vocations(const std::string& Value) = 0;
    virtual std::string Get_Location() = 0;
    virtual void Set_Location(const std::string& Value) = 0;
    virtual double Get_Difference() = 0;   // a fraction: 0.15 for 15 %
    virtual void Set_Difference(double Value) = 0;
    virtual double Get_Value() = 0;
    virtual void Set_Value(double Value) = 0;
    virtual bool Get_NoSim() = 0;
    virtual void Set_NoSim(bool Value) = 0;
    virtual IXMLPrevalidationTemplatesPtr Get_PrevalidationTemplates() = 0;
    virtual IXMLPrevalidationTemplatePtr Get_ParentTemplate() = 0;   // none at the top
};

class TXMLPrevalidationTemplate : public virtual IXMLPrevalidationTemplate {
public:
    int Get_ID() override;
    void Set_ID(int Value) override;
    std::string Get_Name() override;
    void Set_Name(const std::string& Value) override;
    std::string Get_Description() override;
    void Set_Description(const std::string& Value) override;
    std::string Get_Solution() override;
    void Set_Solution(const std::string& Value) override;
    std::uint8_t Get_MessageType() override;
    void Set_MessageType(std::uint8_t Value) override;
    std::string Get_Vocations() override;
    void Set_Vocations(const std::string& Value) override;
    std::string Get_Location() override;
    void Set_Location(const std::string& Value) override;
    double Get_Difference() override;
    void Set_Difference(double Value) override;
    double Get_Value() override;
    void Set_Value(double Value) override;
    bool Get_NoSim() override;
    void Set_NoSim(bool Value) override;
    IXMLPrevalidationTemplatesPtr Get_PrevalidationTemplates() override;
    IXMLPrevalidationTemplatePtr Get_ParentTemplate() override;

protected:
    void RegisterChildClasses(plat::TXMLRegistrations& r) const override;
};

class TXMLPrevalidationTemplateList : public virtual IXMLPrevalidationTemplateList {
public:
    IXMLPrevalidationTemplatePtr Get_Item(int Index) override;
    IXMLPrevalidationTemplatePtr Add() override;
    IXMLPrevalidationTemplatePtr Insert(int Index) override;
};

class TXMLPrevalidationTemplates : public virtual IXMLPrevalidationTemplates {
public:
    std::shared_ptr<IXMLPrevalidationTemplateList> Get_PrevalidationTemplate() override { return FTemplateList; }
    IXMLPrevalidationTemplatePtr FindTemplateByID(int ID) override;
    void Evaluate(IXMLPrevalidationItemsPtr Items) override;
    // Criterion 3: the billing history against the forecast, read from the open project.
    void EvaluateHistoryGap(const std::shared_ptr<IXMLPrevalidationItem>& Item, const IXMLPrevalidationTemplatePtr& Template);
    // Criterion 4: one sub-item per measure with its three completeness checks.
    void EvaluateMeasures(const std::shared_ptr<IXMLPrevalidationItem>& Item);

protected:
    void AfterConstruction() override;
    void Detached() override;

private:
    std::shared_ptr<TXMLPrevalidationTemplateList> FTemplateList;
};
