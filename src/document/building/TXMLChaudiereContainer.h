#pragma once
// The boiler groups "Chaudiere", their list "Data" and one group.
#include "XJ.EE.XML.Interfaces.h"

class TXMLChaudiereContainer : public virtual IXMLChaudiereContainer {
public:
    IXMLChaudiereDataContainerPtr Get_Data() override;

protected:
    void AfterConstruction() override;
};

class TXMLChaudiereDataContainer : public virtual IXMLChaudiereDataContainer {
public:
    IXMLChaudierePtr Get_Item(int Index) override;
    IXMLChaudierePtr Add() override;
    IXMLChaudierePtr Insert(int Index) override;
    // The first item from position 1 (the model item is never found) whose "Id" equals Id exactly; none for
    // an empty Id.
    IXMLChaudierePtr FindGroupById(const std::string& Id) override;

protected:
    void AfterConstruction() override;
};

class TXMLChaudiere : public virtual IXMLChaudiere {
public:
    std::string Get_Id() override;
    void Set_Id(const std::string& Value) override;
    // Three steps up: "Data", "Chaudiere", "VocationItem".
    IXMLVocationPtr GetVocation() override;
};
