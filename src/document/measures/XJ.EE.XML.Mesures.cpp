#include "XJ.EE.XML.Mesures.h"

#include "XJ.EE.VarConvert.h"

using plat::IntfCast;
using plat::XmlClass;

int MesureItemID(const plat::TXMLNode& Entry) { return VarToIntegerDef(Entry.FindChildValue("ID"), -1); }
int MesureItemAncestor(const plat::TXMLNode& Entry) { return VarToIntegerDef(Entry.FindChildValue("Ancestor"), 0); }
int MesureRevisionValidate(const plat::TXMLNode& Measure)
{
    return VarToIntegerDef(Measure.FindChildValue("RevisionValidate"), 0);
}
IXMLMesureDataContainerPtr MesureCategoryData(IXMLMesureContainer& Category)
{
    return Category.ChildAs<IXMLMesureDataContainer>("Data");
}

void TXMLMesuresContainer::AfterConstruction()
{
    FMesure = CreateCollection<plat::TXMLNodeCollection>("Mesure", XmlClass<TXMLMesureItem>());
}

IXMLMesureItemPtr TXMLMesuresContainer::FindMesureByID(int ID)
{
    if (ID <= 0) return nullptr;
    for (int i = 0; i < FMesure->Count(); ++i) {
        auto entry = FMesure->Nodes(i);
        if (MesureItemID(*entry) == ID) return IntfCast<IXMLMesureItem>(entry);
    }
    return nullptr;
}

void TXMLMesureDataContainer::AfterConstruction() { SetItemTag("DataItem", XmlClass<TXMLMesure>()); }

void TXMLMesureContainer::RegisterChildClasses(plat::TXMLRegistrations& r) const
{
    r.Add("Data", XmlClass<TXMLMesureDataContainer>());
}

void TXMLMesureCategoryDataContainer::AfterConstruction()
{
    SetItemTag("MesureCategoryDataItem", XmlClass<TXMLMesureContainer>());
}
IXMLMesureContainerPtr TXMLMesureCategoryDataContainer::Get_Item(int Index)
{
    return IntfCast<IXMLMesureContainer>(Nodes(Index));
}

void TXMLMesureCategoryContainer::RegisterChildClasses(plat::TXMLRegistrations& r) const
{
    r.Add("MesureCategoryData", XmlClass<TXMLMesureCategoryDataContainer>());
}
IXMLMesureCategoryDataContainerPtr TXMLMesureCategoryContainer::Get_MesureCategoryData()
{
    return ChildAs<IXMLMesureCategoryDataContainer>("MesureCategoryData");
}
