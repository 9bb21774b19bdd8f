/*
 * Decides whether each kind of cooling tower is required by climbing from the tower to the
 * variant. The heat-pump tower checks the variant's heat-pump zones and the study's HeatPumpsType,
 * and the chiller tower asks the chiller list under the variant's "Refroidisseur" node. Repair
 * keeps the height within range and the type within its choice list.
 */
#include "TXMLWaterTower.h"

#include "TXMLElementCoquille.h"
#include "XJ.EE.XML.Vocation.Repair.h"

void TXMLWaterTower::RegisterChildClasses(plat::TXMLRegistrations& r) const { XJ_WATER_TOWER_TAGS(XJ_TAG_REG) }

void TXMLWaterTower::Repair()
{
    RepairNumberCell(*Get_CoolingTowerHeight(), false, 0, 0, 100);
    RepairChoiceCell(*Get_CoolingTowerType(), "CoolingTowerType", false);
}

bool TXMLWaterTower::IsRequired() { plat::RaiseAbstractError("TXMLWaterTower", "IsRequired"); }

IXMLVocationPtr TXMLWaterTower::Vocation()
{
    auto study = ParentNode();
    // The tower's parent is the study and the study's parent is the variant, so a break at either
    // level gives none.
    return std::dynamic_pointer_cast<IXMLVocation>(study ? study->ParentNode() : nullptr);
}

bool TXMLHeatPumpWaterTower::IsRequired()
{
    auto vocation = Vocation();
    if (!vocation || !vocation->HasHeatPumpZones()) return false;
    auto study = ParentNode();
    // A missing HeatPumpsType reads as 0 and never matches.
    return CellIntOf(*study, tags::etude::HeatPumpsType, 0) == 1630;
}

bool TXMLChillerWaterTower::IsRequired()
{
    auto vocation = Vocation();
    auto container = vocation ? vocation->FindChildNode("Refroidisseur") : nullptr;
    auto list = std::dynamic_pointer_cast<IXMLRefroidisseurDataContainer>(container ? container->FindChildNode("Data")
                                                                                    : nullptr);
    return list && list->HasTowerCondenserChiller();
}
