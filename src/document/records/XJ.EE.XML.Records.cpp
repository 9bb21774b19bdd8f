#include "XJ.EE.XML.Records.h"

#include "TXMLElementCoquille.h"

using plat::XmlClass;

void TXMLHistoryDataContainer::AfterConstruction() { SetItemTag("DataItem", XmlClass<TXMLHistory>()); }

void TXMLHistory::RegisterChildClasses(plat::TXMLRegistrations& r) const
{
    r.Add("DayCount", XmlClass<TXMLElementCoquille>());
    r.Add("Quantity", XmlClass<TXMLElementCoquille>());
    r.Add("Power", XmlClass<TXMLElementCoquille>());
}

void TXMLHistoryContainer::RegisterChildClasses(plat::TXMLRegistrations& r) const
{
    for (const char* list : {"ElectricityHistory", "PropaneHistory", "GazHistory", "Mazout2History", "Mazout6History"})
        r.Add(list, XmlClass<TXMLHistoryDataContainer>());
    for (const char* cell : {"AverageAnnualElectricityConsumption", "AverageAnnualGasConsumption",
                             "AverageAnnualPropaneConsumption", "AverageAnnualMazoutConsumption"})
        r.Add(cell, XmlClass<TXMLElementCoquille>());
}

IXMLHistoryDataContainerPtr TXMLHistoryContainer::Get_ElectricityHistory()
{
    return ChildAs<IXMLHistoryDataContainer>("ElectricityHistory");
}
IXMLHistoryDataContainerPtr TXMLHistoryContainer::Get_PropaneHistory()
{
    return ChildAs<IXMLHistoryDataContainer>("PropaneHistory");
}
IXMLHistoryDataContainerPtr TXMLHistoryContainer::Get_GazHistory() { return ChildAs<IXMLHistoryDataContainer>("GazHistory"); }
IXMLHistoryDataContainerPtr TXMLHistoryContainer::Get_Mazout2History()
{
    return ChildAs<IXMLHistoryDataContainer>("Mazout2History");
}
IXMLHistoryDataContainerPtr TXMLHistoryContainer::Get_Mazout6History()
{
    return ChildAs<IXMLHistoryDataContainer>("Mazout6History");
}

template <class I>
void TXMLDOVWaterLoop<I>::RegisterChildClasses(plat::TXMLRegistrations& r) const
{
    r.Add("SetPoint", XmlClass<TXMLElementCoquille>());
}
template class TXMLDOVWaterLoop<IXMLDOVHotWaterLoop>;
template class TXMLDOVWaterLoop<IXMLDOVChilledWaterLoop>;
template class TXMLDOVWaterLoop<IXMLDOVHPWaterLoop>;
