#pragma once
// "Project" of the family's project document: its derogations and programme sections. The utility section
// carries "VeltaEnabled" and the federal section "IIEEnabled"; their other cells, and the calibration and
// programme-information sections, come with their own families.
#include <memory>
#include <string>

#include "XJ.EE.XML.Interfaces.h"

using IXMLDerogationListPtr = std::shared_ptr<IXMLDerogationList>;
class IXMLVeltaProject;
class IXMLIIEProject;
using IXMLVeltaProjectPtr = std::shared_ptr<IXMLVeltaProject>;
using IXMLIIEProjectPtr = std::shared_ptr<IXMLIIEProject>;

class IXMLDerogation : public virtual plat::TXMLNode {
public:
    virtual std::string Get_ID() = 0;
    virtual int Get_Value() = 0;     // 0 when absent, empty or not a number
    virtual int Get_Version() = 0;
    virtual void Set_ID(const std::string& Value) = 0;
    virtual void Set_Value(int Value) = 0;
    virtual void Set_Version(int Value) = 0;
};
using IXMLDerogationPtr = std::shared_ptr<IXMLDerogation>;

class IXMLVeltaProject : public virtual plat::TXMLNode {
public:
    virtual IXMLElementCoquillePtr Get_VeltaEnabled() = 0;
};
class IXMLIIEProject : public virtual plat::TXMLNode {
public:
    virtual IXMLElementCoquillePtr Get_IIEEnabled() = 0;
};

class IXMLProject : public virtual plat::TXMLNode {
public:
    virtual IXMLDerogationListPtr Get_Derogations() = 0;
    virtual IXMLVeltaProjectPtr Get_Velta() = 0;
    virtual IXMLIIEProjectPtr Get_IIE() = 0;
};

class TXMLDerogation : public virtual IXMLDerogation {
public:
    std::string Get_ID() override;
    int Get_Value() override;
    int Get_Version() override;
    void Set_ID(const std::string& Value) override;
    void Set_Value(int Value) override;
    void Set_Version(int Value) override;
};

class TXMLDerogationList : public virtual IXMLDerogationList {
public:
    IXMLDerogationPtr Get_Item(int Index) override;
    IXMLDerogationPtr FindByID(const std::string& ID) override;   // exact, first in order; adds nothing
    IXMLDerogationPtr Add() override;
    IXMLDerogationPtr Insert(int Index) override;
    void RemoveZeroDerogations() override;
    int GetUsedCount() override;
};

class TXMLVeltaProject : public virtual IXMLVeltaProject {
public:
    IXMLElementCoquillePtr Get_VeltaEnabled() override;

protected:
    void RegisterChildClasses(plat::TXMLRegistrations& r) const override;
};

class TXMLIIEProject : public virtual IXMLIIEProject {
public:
    IXMLElementCoquillePtr Get_IIEEnabled() override;

protected:
    void RegisterChildClasses(plat::TXMLRegistrations& r) const override;
};

class TXMLProject : public virtual IXMLProject {
public:
    IXMLDerogationListPtr Get_Derogations() override { return FDerogations; }
    IXMLVeltaProjectPtr Get_Velta() override;
    IXMLIIEProjectPtr Get_IIE() override;

protected:
    void RegisterChildClasses(plat::TXMLRegistrations& r) const override;
    void AfterConstruction() override;

private:
    IXMLDerogationListPtr FDerogations;   // the list view over this element's "Derogation" children
};
