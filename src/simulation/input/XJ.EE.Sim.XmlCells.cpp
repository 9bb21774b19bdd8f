#include "XJ.EE.Sim.XmlCells.h"

#include <cmath>

#include "TXJCustomBuilding.h"
#include "TXJCustomBuildingSpace.h"
#include "TXMLElementCoquille.h"
#include "XJ.EE.VarConvert.h"

namespace {

// Btu per watt-hour: an energy efficiency ratio over it is a coefficient of performance.
constexpr double BtuPerWh = 3.41214163312794;

std::string XmlIdOf(const std::vector<std::string>& Values)
{
    for (const auto& v : Values)
        if (v.rfind("XMLID=", 0) == 0) return v.substr(6);
    return std::string();
}

}   // namespace

IXMLElementCoquillePtr FindCell(const plat::TXMLNode* Parent, std::string_view Tag)
{
    return FindChildAs<IXMLElementCoquille>(Parent, Tag);
}

double CellDouble(const plat::TXMLNode* Parent, std::string_view Tag)
{
    auto cell = Parent ? Parent->FindChildNode(Tag) : nullptr;
    return cell ? plat::XmlTextToDouble(cell->FindChildRef("ValueDouble").Text(), 0) : 0.0;
}

int CellInteger(const plat::TXMLNode* Parent, std::string_view Tag)
{
    auto cell = Parent ? Parent->FindChildNode(Tag) : nullptr;
    return cell ? CellIntegerOrDefault(*cell, 0) : 0;
}

bool CellBoolean(const plat::TXMLNode* Parent, std::string_view Tag)
{
    auto cell = Parent ? Parent->FindChildNode(Tag) : nullptr;
    if (!cell) return false;
    // A flag is the integer of "Value" (half to even) above 0.
    const double d = plat::XmlTextToDouble(cell->FindChildRef("Value").Text(), 0);
    return std::isfinite(d) && std::nearbyint(d) > 0;
}

int CellId(const plat::TXMLNode* Parent, std::string_view Tag) { return CellInteger(Parent, Tag) & 0xFFFF; }

std::string CellString(const plat::TXMLNode* Parent, std::string_view Tag)
{
    auto cell = Parent ? Parent->FindChildNode(Tag) : nullptr;
    return cell ? std::string(cell->FindChildRef("Value").Text()) : std::string();
}

double CellDefault(const plat::TXMLNode* Parent, std::string_view Tag)
{
    auto cell = Parent ? Parent->FindChildNode(Tag) : nullptr;
    auto value = cell ? cell->FindChildNode("ValueDouble") : nullptr;
    return value ? plat::XmlTextToDouble(VarToStringDef(value->GetAttribute("DefMod"), std::string()), 0) : 0.0;
}

bool PercentToRatio(double Percent, double& Ratio)
{
    if (!(Percent > 0)) return false;
    Ratio = 1 / (Percent / 100);
    return true;
}

bool EerToRatio(double Eer, double& Ratio)
{
    if (!(Eer > 0)) return false;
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
    auto cvc = Vocation ? Vocation->FindChildNode("CVC") : nullptr;
    return std::dynamic_pointer_cast<IXMLCVCDataContainer>(cvc ? cvc->FindChildNode("Data") : nullptr);
}

IXMLCVCPtr CentralSystemOfZone(const plat::TXMLNode* Vocation, IXMLZone& Zone)
{
    const std::string id = Zone.Get_CVC();
    if (id.empty()) return nullptr;
    auto systems = SystemsOfVariant(Vocation);
    return systems ? systems->FindSystemById(id) : nullptr;
}

bool CanServeEquipment(const IXMLCVCPtr& System)
{
    return System && System->IsPackaged() && System->IsMonozone() && !System->IsMakeUpAir() && !System->IsIndirect();
}
