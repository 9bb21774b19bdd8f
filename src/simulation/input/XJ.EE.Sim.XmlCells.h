#pragma once
// Reads of the family document for the conversion into the model, and the building messages it adds. The
// conversion only reads the document: a cell is looked up without adding it, and a missing one reads as the
// default (0, False or empty).
#include <memory>
#include <string>
#include <vector>

#include "XJ.EE.XML.Interfaces.h"
#include "XJ.EE.XML.Project.h"

class TXJCustomBuilding;
class TXJCustomBuildingSpace;

// Children are named by the document's tag constants (tags::zone::ZonesArea ...), never by a text: a name
// the document's tables do not hold fails to compile.

// The child element Tag of Parent bound as I; none when Parent is none, the child is missing or not an I.
template <class I>
std::shared_ptr<I> FindChildAs(const plat::TXMLNode* Parent, TXmlTag Tag)
{
    return Parent ? std::dynamic_pointer_cast<I>(Parent->FindChildNode(Tag)) : nullptr;
}
template <class I, class P>
std::shared_ptr<I> FindChildAs(const std::shared_ptr<P>& Parent, TXmlTag Tag)
{
    return FindChildAs<I>(static_cast<const plat::TXMLNode*>(Parent.get()), Tag);
}

// The value cell Tag of Parent, none when it is missing. The readers below read a cell as the cell's own
// readers do (numbers with "." or ",", integers half to even, a choice's item ID in the low 16 bits, a flag
// the integer of its "Value" above 0), without adding any element: a missing cell, or a missing part of one,
// reads as an empty cell does (0, False or empty).
IXMLElementCoquillePtr FindCell(const plat::TXMLNode* Parent, TXmlTag Tag);
double CellDouble(const plat::TXMLNode* Parent, TXmlTag Tag);
int CellInteger(const plat::TXMLNode* Parent, TXmlTag Tag);
bool CellBoolean(const plat::TXMLNode* Parent, TXmlTag Tag);
int CellId(const plat::TXMLNode* Parent, TXmlTag Tag);
std::string CellString(const plat::TXMLNode* Parent, TXmlTag Tag);
// The template's default number of the cell ("DefMod" of its "ValueDouble").
double CellDefault(const plat::TXMLNode* Parent, TXmlTag Tag);

// Heat-input ratios of entered efficiencies; false for an entry of 0 or less, which has no ratio (the model's
// default then stays).
bool PercentToRatio(double Percent, double& Ratio);   // 1 / (Percent / 100)
bool EerToRatio(double Eer, double& Ratio);   // 1 / (Eer / 3.41214163312794)

// The message values of a space and of a document system.
std::vector<std::string> SpaceValues(const TXJCustomBuildingSpace& Space);
std::vector<std::string> SystemValues(IXMLCVC& System);
// Adds a building message to the errors or the warnings; the XML ID is the value named "XMLID=".
void AddBuildingError(TXJCustomBuilding& Building, int Code, const std::vector<std::string>& Values);
void AddBuildingWarning(TXJCustomBuilding& Building, int Code, const std::vector<std::string>& Values);

// The variant's HVAC systems ("CVC" / "Data"), none when it has none; the system a zone names by its "CVC"
// text, none for an empty text or one that names no system.
IXMLCVCDataContainerPtr SystemsOfVariant(const plat::TXMLNode* Vocation);
IXMLCVCPtr CentralSystemOfZone(const plat::TXMLNode* Vocation, IXMLZone& Zone);

// A system's outside-air CO2 sensor and centralized control, as the system's own tests give them; the flags of
// the regulated types (1211 .. 1224) are read from their "CVCCentralRegulation" word in place.
bool SystemHasCO2Sensor(IXMLCVC& System);
bool SystemHasCentralizedControl(IXMLCVC& System);

// The four energies' forecasts, electricity, natural gas, propane, fuel oil: the study and the second proposed
// building's information name them alike.
static_assert(tags::etude::EnergyForecastElectricity == tags::veltaBuildingInfo::EnergyForecastElectricity &&
              tags::etude::EnergyForecastNaturalGas == tags::veltaBuildingInfo::EnergyForecastNaturalGas &&
              tags::etude::EnergyForecastPropane == tags::veltaBuildingInfo::EnergyForecastPropane &&
              tags::etude::EnergyForecastMazout == tags::veltaBuildingInfo::EnergyForecastMazout);
inline constexpr TXmlTag ForecastCells[] = {tags::etude::EnergyForecastElectricity,
                                            tags::etude::EnergyForecastNaturalGas, tags::etude::EnergyForecastPropane,
                                            tags::etude::EnergyForecastMazout};

// The zone's system that can carry its pool, cold rooms and counters: a packaged monozone system that is neither
// make-up air nor indirect (the "SystemType" item 1213, or 2001 without heat-pump cooling nor preheating).
bool CanServeEquipment(const IXMLCVCPtr& System);
