#include "XJ.EE.XML.Project.h"

#include "TXMLElementCoquille.h"
#include "XJ.EE.VarConvert.h"

using plat::IntfCast;
using plat::XmlClass;

std::string TXMLDerogation::Get_ID() { return VarToStringDef(FindChildValue("ID"), std::string()); }
int TXMLDerogation::Get_Value() { return VarToIntegerDef(FindChildValue("Value"), 0); }
int TXMLDerogation::Get_Version() { return VarToIntegerDef(FindChildValue("Version"), 0); }
void TXMLDerogation::Set_ID(const std::string& Value) { SetChildValue("ID", Value); }
void TXMLDerogation::Set_Value(int Value) { SetChildValue("Value", Value); }
void TXMLDerogation::Set_Version(int Value) { SetChildValue("Version", Value); }

IXMLDerogationPtr TXMLDerogationList::Get_Item(int Index) { return IntfCast<IXMLDerogation>(Nodes(Index)); }
IXMLDerogationPtr TXMLDerogationList::Add() { return IntfCast<IXMLDerogation>(AddItem(-1)); }
IXMLDerogationPtr TXMLDerogationList::Insert(int Index) { return IntfCast<IXMLDerogation>(AddItem(Index)); }

IXMLDerogationPtr TXMLDerogationList::FindByID(const std::string& ID)
{
    for (int i = 0; i < Count(); ++i) {
        auto item = Get_Item(i);
        if (item->Get_ID() == ID) return item;
    }
    return nullptr;
}

void TXMLDerogationList::RemoveZeroDerogations()
{
    for (int i = Count() - 1; i >= 0; --i)
        if (Get_Item(i)->Get_Value() == 0) Delete(i);
}

int TXMLDerogationList::GetUsedCount()
{
    int n = 0;
    for (int i = 0; i < Count(); ++i)
        if (Get_Item(i)->Get_Value() > 0) ++n;
    return n;
}

void TXMLVeltaProject::RegisterChildClasses(plat::TXMLRegistrations& r) const
{
    r.Add("VeltaEnabled", XmlClass<TXMLElementCoquille>());
}
IXMLElementCoquillePtr TXMLVeltaProject::Get_VeltaEnabled() { return ChildAs<IXMLElementCoquille>("VeltaEnabled"); }

void TXMLIIEProject::RegisterChildClasses(plat::TXMLRegistrations& r) const
{
    r.Add("IIEEnabled", XmlClass<TXMLElementCoquille>());
}
IXMLElementCoquillePtr TXMLIIEProject::Get_IIEEnabled() { return ChildAs<IXMLElementCoquille>("IIEEnabled"); }

void TXMLProject::RegisterChildClasses(plat::TXMLRegistrations& r) const
{
    r.Add("Velta", XmlClass<TXMLVeltaProject>());
    r.Add("IIE", XmlClass<TXMLIIEProject>());
}

void TXMLProject::AfterConstruction()
{
    FDerogations = CreateCollection<TXMLDerogationList>("Derogation", XmlClass<TXMLDerogation>());
}

IXMLVeltaProjectPtr TXMLProject::Get_Velta() { return ChildAs<IXMLVeltaProject>("Velta"); }
IXMLIIEProjectPtr TXMLProject::Get_IIE() { return ChildAs<IXMLIIEProject>("IIE"); }
