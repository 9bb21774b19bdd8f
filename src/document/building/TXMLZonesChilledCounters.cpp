#include "TXMLZonesChilledCounters.h"

#include "TXMLElementCoquille.h"
#include "TXMLPlantContainer.h"
#include "XJ.EE.VarConvert.h"

using plat::IntfCast;
using plat::XmlClass;

void TXMLZonesChilledCounters::RegisterChildClasses(plat::TXMLRegistrations& r) const {
    r.Add("LowTempChilledCounter", XmlClass<TXMLChilledCounterLowTemperature>());
    r.Add("MidTempChilledCounter", XmlClass<TXMLChilledCounterMidTemperature>());
    r.Add("HighTempChilledCounter", XmlClass<TXMLChilledCounterHighTemperature>());
}

IXMLChilledCounterTypePtr TXMLZonesChilledCounters::Get_LowTempChilledCounter() {
    return ChildAs<IXMLChilledCounterType>("LowTempChilledCounter");
}
IXMLChilledCounterTypePtr TXMLZonesChilledCounters::Get_MidTempChilledCounter() {
    return ChildAs<IXMLChilledCounterType>("MidTempChilledCounter");
}
IXMLChilledCounterTypePtr TXMLZonesChilledCounters::Get_HighTempChilledCounter() {
    return ChildAs<IXMLChilledCounterType>("HighTempChilledCounter");
}

void TXMLChilledCounterType::RegisterChildClasses(plat::TXMLRegistrations& r) const {
    r.Add("ChilledCounter", XmlClass<TXMLChilledCounterContainer>());
}

IXMLChilledCounterContainerPtr TXMLChilledCounterType::Get_ChilledCounter() {
    return ChildAs<IXMLChilledCounterContainer>("ChilledCounter");
}

std::string TXMLChilledCounterType::GetCaption() { plat::RaiseAbstractError("TXMLChilledCounterType", "GetCaption"); }
int TXMLChilledCounterType::GetLevel() { plat::RaiseAbstractError("TXMLChilledCounterType", "GetLevel"); }

std::string TXMLChilledCounterLowTemperature::GetCaption() { return "Comptoir basse température"; }
std::string TXMLChilledCounterMidTemperature::GetCaption() { return "Comptoir moyenne température"; }
std::string TXMLChilledCounterHighTemperature::GetCaption() { return "Comptoir haute température"; }

void TXMLChilledCounterContainer::RegisterChildClasses(plat::TXMLRegistrations& r) const {
    r.Add("Data", XmlClass<TXMLChilledCounterContainerData>());
}

IXMLChilledCounterContainerDataPtr TXMLChilledCounterContainer::Get_Data() {
    return ChildAs<IXMLChilledCounterContainerData>("Data");
}

void TXMLChilledCounterContainerData::AfterConstruction() { SetItemTag("DataItem", XmlClass<TXMLChilledCounter>()); }

IXMLChilledCounterPtr TXMLChilledCounterContainerData::Get_Item(int Index) {
    return IntfCast<IXMLChilledCounter>(Nodes(Index));
}
IXMLChilledCounterPtr TXMLChilledCounterContainerData::Add() { return IntfCast<IXMLChilledCounter>(AddItem(-1)); }
IXMLChilledCounterPtr TXMLChilledCounterContainerData::Insert(int Index) {
    return IntfCast<IXMLChilledCounter>(AddItem(Index));
}

IXMLChilledCounterPtr TXMLChilledCounterContainerData::FindCounterByClass(int ClassId) {
    for (int i = 0; i < Count(); ++i) {
        auto counter = Get_Item(i);
        const auto cell = counter->FindChildNode("ChilledCounterClass");
        if ((cell ? CellIntegerOrDefault(*cell, 0) : 0) == ClassId) return counter;
    }
    return nullptr;
}

void TXMLChilledCounter::RegisterChildClasses(plat::TXMLRegistrations& r) const {
    for (const char* cell : {"ChilledCounterClass", "ChilledCounterLength", "ChilledCounterAirFlow",
                             "ChilledCounterLightingDensity", "ChilledCounterAntiCondensation"})
        r.Add(cell, XmlClass<TXMLElementCoquille>());
}

IXMLElementCoquillePtr TXMLChilledCounter::Get_ChilledCounterClass() {
    return ChildAs<IXMLElementCoquille>("ChilledCounterClass");
}
std::string TXMLChilledCounter::Get_Id() { return ElementId(*this); }
void TXMLChilledCounter::Set_Id(const std::string& Value) { SetChildValue("Id", Value); }
