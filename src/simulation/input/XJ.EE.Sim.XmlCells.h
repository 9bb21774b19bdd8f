#pragma once
// Reads of the family document for the conversion into the model, and the building messages it adds. The
// conversion only reads the document: a cell is looked up without adding it, and a missing one reads as the
// default (0, False or empty).
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "XJ.EE.XML.Interfaces.h"

class TXJCustomBuilding;
class TXJCustomBuildingSpace;

// The child element Tag of Parent bound as I; none when Parent is none, the child is missing or not an I.
template <class I>
std::shared_ptr<I> FindChildAs(const plat::TXMLNode* Parent, std::string_view Tag)
{
    return Parent ? std::dynamic_pointer_cast<I>(Parent->FindChildNode(Tag)) : nullptr;
}

// The value cell Tag of Parent, none when it is missing. The readers below read a cell as the cell's own
// readers do (numbers with "." or ",", integers half to even, a choice's item ID in the low 16 bits, a flag
// the integer of its "Value" above 0), without adding any element.
IXMLElementCoquillePtr FindCell(const plat::TXMLNode* Parent, std::string_view Tag);
double CellDouble(const plat::TXMLNode* Parent, std::string_view Tag);
int CellInteger(const plat::TXMLNode* Parent, std::string_view Tag);
bool CellBoolean(const plat::TXMLNode* Parent, std::string_view Tag);
int CellId(const plat::TXMLNode* Parent, std::string_view Tag);
std::string CellString(const plat::TXMLNode* Parent, std::string_view Tag);
// The template's default number of the cell ("DefMod" of its "ValueDouble").
double CellDefault(const plat::TXMLNode* Parent, std::string_view Tag);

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

// The zone's system that can carry its pool, cold rooms and counters: a packaged monozone system that is neither
// make-up air nor indirect (the "SystemType" item 1213, or 2001 without heat-pump cooling nor preheating).
bool CanServeEquipment(const IXMLCVCPtr& System);
