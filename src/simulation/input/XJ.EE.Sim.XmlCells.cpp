/*
 * Reads cells of the family document without adding elements, so a missing parent or cell reads as
 * 0, false or empty. It also turns entered efficiencies into heat-input ratios. It builds message
 * values and files them as building errors or warnings, keyed by the text after "XMLID=". It finds
 * a variant's systems and a zone's central system. For regulated system types it reads the
 * CO2-sensor and centralized-control flags from the regulation word.
 */
#include "XJ.EE.Sim.XmlCells.h"

#include "TXJCustomBuilding.h"
#include "TXJCustomBuildingSpace.h"
#include "TXMLEC_CVC_Regulation.h"
#include "TXMLElementCoquille.h"

namespace {

// Btu per watt-hour: an energy efficiency ratio over it is a coefficient of performance.
constexpr double BtuPerWh = 3.41214163312794;

// Takes the first value that starts with the prefix, so "XMLID=abc" gives "abc". With no such
// value the result is empty.
std::string XmlIdOf(const std::vector<std::string>& Values)
{
    for (const auto& v : Values)
        if (v.rfind("XMLID=", 0) == 0) return v.substr(6);
    return std::string();
}

// The regulated types pack their options into the regulation word; those bits stand below the part an older
// document's word lays out otherwise, so they read alike in both layouts.
constexpr int RegulationCO2SensorBit = 1 << 5;
constexpr int RegulationCentralizedControlBit = 1 << 11;

// A missing regulation cell reads as 0, so every flag reads false.
bool RegulationFlag(IXMLCVC& System, int Bit)
{
    return (CellInteger(&System, tags::cvc::CVCCentralRegulation) & Bit) != 0;
}

}   // namespace

IXMLElementCoquillePtr FindCell(const plat::TXMLNode* Parent, TXmlTag Tag)
{
    return FindChildAs<IXMLElementCoquille>(Parent, Tag);
}

double CellDouble(const plat::TXMLNode* Parent, TXmlTag Tag)
{
    // A null parent is checked before the look-up, the same as in each reader below.
    auto cell = Parent ? Parent->FindChildNode(Tag) : nullptr;
    return cell ? CellNumberOrDefault(*cell, 0) : 0.0;
}

int CellInteger(const plat::TXMLNode* Parent, TXmlTag Tag)
{
    auto cell = Parent ? Parent->FindChildNode(Tag) : nullptr;
    return cell ? CellIntegerOrDefault(*cell, 0) : 0;
}

bool CellBoolean(const plat::TXMLNode* Parent, TXmlTag Tag)
{
    auto cell = Parent ? Parent->FindChildNode(Tag) : nullptr;
    return cell && CellBooleanOrDefault(*cell, false);
}

// Keeps the low 16 bits, the choice's item ID, so 0x12345 gives 0x2345.
int CellId(const plat::TXMLNode* Parent, TXmlTag Tag) { return CellInteger(Parent, Tag) & 0xFFFF; }

std::string CellString(const plat::TXMLNode* Parent, TXmlTag Tag)
{
    auto cell = Parent ? Parent->FindChildNode(Tag) : nullptr;
    return cell ? CellTextOrEmpty(*cell) : std::string();
}

double CellDefault(const plat::TXMLNode* Parent, TXmlTag Tag)
{
    auto cell = Parent ? Parent->FindChildNode(Tag) : nullptr;
    return cell ? CellDefaultNumberOrZero(*cell) : 0.0;
}

bool PercentToRatio(double Percent, double& Ratio)
{
    // The negated test also turns down NaN along with zero and negatives.
    if (!(Percent > 0)) return false;
    Ratio = 1 / (Percent / 100);
    return true;
}

bool EerToRatio(double Eer, double& Ratio)
{
    if (!(Eer > 0)) return false;
    // Dividing the EER by Btu per watt-hour gives the COP, and the ratio is its inverse. For
    // example, an EER of 10.24 gives a COP of about 3.0 and a ratio of about 0.333.
    Ratio = 1 / (Eer / BtuPerWh);
    return true;
}

std::vector<std::string> SpaceValues(const TXJCustomBuildingSpace& Space)
{
    return {"SpaceName=" + Space.Name(), "XMLID=" + Space.XMLID()};
}

std::vector<std::string> SystemValues(IXMLCVC& System)
{
    return {"HvacSystemName=" + System.Get_DisplayName(), "XMLID=" + System.Get_Id()};
}

void AddBuildingError(TXJCustomBuilding& Building, int Code, const std::vector<std::string>& Values)
{
    Building.Errors().AddError(Code, Values, XmlIdOf(Values));
}

void AddBuildingWarning(TXJCustomBuilding& Building, int Code, const std::vector<std::string>& Values)
{
    Building.Warnings().AddError(Code, Values, XmlIdOf(Values));
}

IXMLCVCDataContainerPtr SystemsOfVariant(const plat::TXMLNode* Vocation)
{
    return FindChildAs<IXMLCVCDataContainer>(FindChildAs<plat::TXMLNode>(Vocation, tags::vocation::CVC),
                                             tags::cvcContainer::Data);
}

IXMLCVCPtr CentralSystemOfZone(const plat::TXMLNode* Vocation, IXMLZone& Zone)
{
    const std::string id = Zone.Get_CVC();
    // An empty CVC text returns at once, before the variant's systems are looked up.
    if (id.empty()) return nullptr;
    auto systems = SystemsOfVariant(Vocation);
    return systems ? systems->FindSystemById(id) : nullptr;
}

bool SystemHasCO2Sensor(IXMLCVC& System)
{
    const int type = CellId(&System, tags::cvc::SystemType);
    // Types outside the regulated range use the system's own sensor getter. Indirect and
    // make-up-air types report no sensor.
    if (!IsRegulationSystemType(type)) return System.GetCO2Sensor();
    if (IsIndirectSystemType(type) || IsMakeUpAirSystemType(type)) return false;
    return RegulationFlag(System, RegulationCO2SensorBit);
}

bool SystemHasCentralizedControl(IXMLCVC& System)
{
    const int type = CellId(&System, tags::cvc::SystemType);
    // Only regulated types that are neither indirect nor make-up air can have centralized control.
    if (IsIndirectSystemType(type) || IsMakeUpAirSystemType(type) || !IsRegulationSystemType(type)) return false;
    return RegulationFlag(System, RegulationCentralizedControlBit);
}

bool CanServeEquipment(const IXMLCVCPtr& System)
{
    // A null system is rejected before any member is called.
    return System && System->IsPackaged() && System->IsMonozone() && !System->IsMakeUpAir() && !System->IsIndirect();
}
