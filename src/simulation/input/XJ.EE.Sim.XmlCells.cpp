#include "XJ.EE.Sim.XmlCells.h"

#include "TXJCustomBuilding.h"
#include "TXJCustomBuildingSpace.h"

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
    auto cell = FindCell(Parent, Tag);
    return cell ? cell->ValueAsDouble(0) : 0.0;
}

int CellInteger(const plat::TXMLNode* Parent, std::string_view Tag)
{
    auto cell = FindCell(Parent, Tag);
    return cell ? cell->ValueAsInteger(0) : 0;
}

bool CellBoolean(const plat::TXMLNode* Parent, std::string_view Tag)
{
    auto cell = FindCell(Parent, Tag);
    return cell ? cell->ValueAsBoolean(false) : false;
}

int CellId(const plat::TXMLNode* Parent, std::string_view Tag)
{
    auto cell = FindCell(Parent, Tag);
    return cell ? cell->ValueAsId(0) : 0;
}

std::string CellString(const plat::TXMLNode* Parent, std::string_view Tag)
{
    auto cell = FindCell(Parent, Tag);
    return cell ? cell->ValueAsString(std::string()) : std::string();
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
