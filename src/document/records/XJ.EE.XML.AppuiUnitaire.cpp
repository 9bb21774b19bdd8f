/*
 * Gives typed access to the unit support entries, each a set of text children read with numeric
 * defaults and written with "." decimals. The list registers "AppuiUnitaire" as its item tag at
 * construction, after which Add and Insert create items of that class. SetDefaults rebuilds the
 * list from scratch, and FindByType searches it by type without regard to case.
 */
#include "XJ.EE.XML.AppuiUnitaire.h"

#include "Plat.Text.h"
#include "XJ.EE.VarConvert.h"

using plat::IntfCast;
using plat::XmlClass;

std::string TXMLAppuiUnitaire::Get_Type() { return VarToStringDef(FindChildValue("Type"), std::string()); }
double TXMLAppuiUnitaire::Get_AppuiUnitaire() { return VarToDoubleDef(FindChildValue("AppuiUnitaire"), 0); }
double TXMLAppuiUnitaire::Get_SuperficieMax() { return VarToDoubleDef(FindChildValue("SuperficieMax"), 0); }
int TXMLAppuiUnitaire::Get_NatureID() { return VarToIntegerDef(FindChildValue("NatureID"), 0); }
void TXMLAppuiUnitaire::Set_Type(const std::string& Value) { SetChildValue("Type", Value); }
void TXMLAppuiUnitaire::Set_AppuiUnitaire(double Value) { SetChildValue("AppuiUnitaire", DoubleToPointStr(Value)); }
void TXMLAppuiUnitaire::Set_SuperficieMax(double Value) { SetChildValue("SuperficieMax", DoubleToPointStr(Value)); }
// The integer goes through the same point-decimal formatting as the amounts.
void TXMLAppuiUnitaire::Set_NatureID(int Value) { SetChildValue("NatureID", DoubleToPointStr(Value)); }

void TXMLListeAppuiUnitaire::AfterConstruction() { SetItemTag("AppuiUnitaire", XmlClass<TXMLAppuiUnitaire>()); }
std::shared_ptr<IXMLAppuiUnitaire> TXMLListeAppuiUnitaire::Get_Item(int Index)
{
    return IntfCast<IXMLAppuiUnitaire>(Nodes(Index));
}
std::shared_ptr<IXMLAppuiUnitaire> TXMLListeAppuiUnitaire::Add() { return IntfCast<IXMLAppuiUnitaire>(AddItem(-1)); }
std::shared_ptr<IXMLAppuiUnitaire> TXMLListeAppuiUnitaire::Insert(int Index)
{
    return IntfCast<IXMLAppuiUnitaire>(AddItem(Index));
}

int TXMLListeAppuiUnitaire::SetDefaults()
{
    // Clearing first means a filled list is left with exactly the two default items, types "A" and
    // "B", and the call returns 2. Their area and nature stay unset and read as 0.
    Clear();
    auto a = Add();
    a->Set_Type("A");
    a->Set_AppuiUnitaire(0.05);
    auto b = Add();
    b->Set_Type("B");
    b->Set_AppuiUnitaire(0.15);
    return Count();
}

std::shared_ptr<IXMLAppuiUnitaire> TXMLListeAppuiUnitaire::FindByType(const std::string& Type)
{
    std::shared_ptr<IXMLAppuiUnitaire> result;
    for (int i = 0; i < Count(); ++i) {
        auto item = Get_Item(i);
        // The loop does not stop at a match, so when several items share a type the last one is
        // returned; the result is null when none matches.
        if (plat::SameText(item->Get_Type(), Type)) result = item;
    }
    return result;
}
