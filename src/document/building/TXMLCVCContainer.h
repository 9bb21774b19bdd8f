#pragma once
// The HVAC systems "CVC", their list "Data" and one system.
#include "XJ.EE.XML.Interfaces.h"

class TXMLCVCContainer : public virtual IXMLCVCContainer {
public:
    IXMLCVCDataContainerPtr Get_Data() override;

protected:
    void AfterConstruction() override;
};

class TXMLCVCDataContainer : public virtual IXMLCVCDataContainer {
public:
    IXMLCVCPtr Get_Item(int Index) override;
    IXMLCVCPtr Add() override;
    IXMLCVCPtr Insert(int Index) override;
    // The first item from position 1 (the model item is never found) whose "Id" equals Id exactly; none for
    // an empty Id.
    IXMLCVCPtr FindSystemById(const std::string& Id) override;

protected:
    void AfterConstruction() override;
};

class TXMLCVC : public virtual IXMLCVC {
public:
    std::string Get_Id() override;
    void Set_Id(const std::string& Value) override;
    // Three steps up: "Data", "CVC", "VocationItem".
    IXMLVocationPtr GetVocation() override;
};
