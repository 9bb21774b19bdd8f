#pragma once
// The chiller groups "Refroidisseur", their list "Data" and one group.
#include "XJ.EE.XML.Interfaces.h"

class TXMLRefroidisseurContainer : public virtual IXMLRefroidisseurContainer {
public:
    IXMLRefroidisseurDataContainerPtr Get_Data() override;

protected:
    void AfterConstruction() override;
};

class TXMLRefroidisseurDataContainer : public virtual IXMLRefroidisseurDataContainer {
public:
    IXMLRefroidisseurPtr Get_Item(int Index) override;
    IXMLRefroidisseurPtr Add() override;
    IXMLRefroidisseurPtr Insert(int Index) override;
    // The first item from position 1 (the model item is never found) whose "Id" equals Id exactly; none for
    // an empty Id.
    IXMLRefroidisseurPtr FindGroupById(const std::string& Id) override;

protected:
    void AfterConstruction() override;
};

class TXMLRefroidisseur : public virtual IXMLRefroidisseur {
public:
    std::string Get_Id() override;
    void Set_Id(const std::string& Value) override;
    // Three steps up: "Data", "Refroidisseur", "VocationItem".
    IXMLVocationPtr GetVocation() override;
};
