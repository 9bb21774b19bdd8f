#pragma once
// The unit supports of the root ("AppuisUnitaire", items "AppuiUnitaire"): amounts by type with a maximum
// area and a nature ID, plain text children.
#include "XJ.EE.XML.Interfaces.h"

class TXMLAppuiUnitaire : public virtual IXMLAppuiUnitaire {
public:
    std::string Get_Type() override;
    double Get_AppuiUnitaire() override;   // 0 when empty or not a number
    double Get_SuperficieMax() override;
    int Get_NatureID() override;
    void Set_Type(const std::string& Value) override;
    void Set_AppuiUnitaire(double Value) override;   // "." whatever the locale
    void Set_SuperficieMax(double Value) override;
    void Set_NatureID(int Value) override;
};

class TXMLListeAppuiUnitaire : public virtual IXMLListeAppuiUnitaire {
public:
    std::shared_ptr<IXMLAppuiUnitaire> Get_Item(int Index) override;
    std::shared_ptr<IXMLAppuiUnitaire> Add() override;
    std::shared_ptr<IXMLAppuiUnitaire> Insert(int Index) override;
    int SetDefaults() override;
    std::shared_ptr<IXMLAppuiUnitaire> FindByType(const std::string& Type) override;

protected:
    void AfterConstruction() override;
};
