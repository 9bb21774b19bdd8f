#pragma once
// The measures of the family's project document as the root and the building variants register them: the
// template's catalogue "Mesures" (entries "Mesure" with "ID" and "Ancestor") and a building variant's
// "Mesures" (categories "MesureCategoryDataItem", each with its measures "Data" / "DataItem"). The catalogue's
// conditions and sheets, and the measures' costs and rules, come with the measures family; its repair pass
// fills Repair.
#include "XJ.EE.XML.Interfaces.h"

class IXMLMesureCategoryDataContainer;
using IXMLMesureCategoryDataContainerPtr = std::shared_ptr<IXMLMesureCategoryDataContainer>;
using IXMLMesureContainerPtr = std::shared_ptr<IXMLMesureContainer>;
using IXMLMesureDataContainerPtr = std::shared_ptr<IXMLMesureDataContainer>;

// The catalogue: the first entry whose "ID" equals ID; none for an ID of 0 or below. Adds nothing.
class IXMLMesuresContainer : public virtual plat::TXMLNode {
public:
    virtual IXMLMesureItemPtr FindMesureByID(int ID) = 0;
};

class IXMLMesureCategoryContainer : public virtual plat::TXMLNode {
public:
    virtual IXMLMesureCategoryDataContainerPtr Get_MesureCategoryData() = 0;
    // The measures' repair pass, run by the root's Repair on the reference building.
    virtual void Repair() {}
};

class IXMLMesureCategoryDataContainer : public virtual plat::TXMLNodeCollection {
public:
    virtual IXMLMesureContainerPtr Get_Item(int Index) = 0;
};

// Reading a catalogue entry's number and parent; a measure's revision state.
int MesureItemID(const plat::TXMLNode& Entry);         // -1 when absent
int MesureItemAncestor(const plat::TXMLNode& Entry);   // 0 when absent
int MesureRevisionValidate(const plat::TXMLNode& Measure);   // 0 when empty
IXMLMesureDataContainerPtr MesureCategoryData(IXMLMesureContainer& Category);

class TXMLMesureItem : public virtual IXMLMesureItem {};

class TXMLMesuresContainer : public virtual IXMLMesuresContainer {
public:
    IXMLMesureItemPtr FindMesureByID(int ID) override;

protected:
    void AfterConstruction() override;

private:
    std::shared_ptr<plat::TXMLNodeCollection> FMesure;   // the "Mesure" children
};

class TXMLMesure : public virtual IXMLMesure {};

class TXMLMesureDataContainer : public virtual IXMLMesureDataContainer {
protected:
    void AfterConstruction() override;
};

class TXMLMesureContainer : public virtual IXMLMesureContainer {
protected:
    void RegisterChildClasses(plat::TXMLRegistrations& r) const override;
};

class TXMLMesureCategoryDataContainer : public virtual IXMLMesureCategoryDataContainer {
public:
    IXMLMesureContainerPtr Get_Item(int Index) override;

protected:
    void AfterConstruction() override;
};

class TXMLMesureCategoryContainer : public virtual IXMLMesureCategoryContainer {
public:
    IXMLMesureCategoryDataContainerPtr Get_MesureCategoryData() override;

protected:
    void RegisterChildClasses(plat::TXMLRegistrations& r) const override;
};
