#include "XJ.EE.XML.Building.h"

#include "TXMLCVCContainer.h"
#include "TXMLChaudiereContainer.h"
#include "TXMLElementCoquille.h"
#include "TXMLEtudeContainer.h"
#include "TXMLRefroidisseurContainer.h"
#include "TXMLVocation.h"
#include "TXMLZone.h"
#include "TXMLZoneCategoryContainer.h"

namespace {

void RegisterCells(plat::TXMLNodeClass Owner, std::initializer_list<const char*> Names)
{
    for (const char* name : Names) plat::RegisterChildClass(Owner, name, plat::XmlClass<TXMLElementCoquille>());
}

} // namespace

void RegisterBuildingDocumentClasses() {
    using plat::XmlClass;
    const plat::TXMLNodeClass vocation = XmlClass<TXMLVocation>();
    plat::RegisterChildClass(vocation, "Etude", XmlClass<TXMLEtudeContainer>());
    plat::RegisterChildClass(vocation, "Zones", XmlClass<TXMLZoneCategoryContainer>());
    plat::RegisterChildClass(vocation, "CVC", XmlClass<TXMLCVCContainer>());
    plat::RegisterChildClass(vocation, "Chaudiere", XmlClass<TXMLChaudiereContainer>());
    plat::RegisterChildClass(vocation, "Refroidisseur", XmlClass<TXMLRefroidisseurContainer>());

    // The value cells that the root, the building variants and the project container read and write.
    RegisterCells(XmlClass<TXMLEtudeContainer>(),
                  {"New", "Vocation", "AdmProjectPhase", "AdmProjectNo", "ProjectTitle", "ProjectRun",
                   "AdmSoumissionCreationDate", "MesuresGenerated", "NoMesuresGenerated", "AideFinanciere",
                   "NetEnergySavingsPct", "EEnergyElectricityN", "EEnergyNaturalGasN", "EEnergyPropaneN",
                   "EEnergyMazoutN", "EEnergyElectricityR", "EEnergyNaturalGasR", "EEnergyPropaneR",
                   "EEnergyMazoutR", "TotalNetElectricSaving", "TotalNetGazSaving", "TotalNetPropaneSaving",
                   "TotalNetMazoutSaving", "DistributionNetwork", "WorkIsComplete", "WeatherData", "DHWEnergy",
                   "DHWEfficiency", "HeatPumpsType", "EnergyForecastElectricity", "EnergyForecastNaturalGas",
                   "EnergyForecastPropane", "EnergyForecastMazout", "EEMesureInstallationCosts",
                   "EEMesureEquipmentCosts", "EEMesureOtherCosts", "EEMesureTotalCosts", "ExtLightingPower",
                   "BldgAzimuth", "BldgOrientation", "cbxBasementWallsIsolation", "cbxSlabOnGrade", "WindowsType",
                   "cbxWallsIsolation", "cbxRoofsIsolation", "BasementWallIsolation", "BasementThermalFactor",
                   "SlabOnGrade", "SlabOnGradeThermalFactor", "WallsIsolation", "RoofsIsolation", "RoofsType",
                   "WindowTypeN", "WindowTypeE", "WindowTypeS", "WindowTypeW", "WindowUN", "WindowUE", "WindowUS",
                   "WindowUW", "WindowSCN", "WindowSCE", "WindowSCS", "WindowSCW", "WindowCARSN", "WindowCARSE",
                   "WindowCARSS", "WindowCARSW", "WindowsMountType", "ExitLightType"});
    RegisterCells(XmlClass<TXMLZone>(),
                  {"ZonesCVCTerminalHeatingType", "ZonesCVCTerminalPerimHeatingType", "ZonesCVCTerminalHeatingEnergy",
                   "ZonesCVCTerminalHeatingEfficiency", "ZonesCVCTerminalCoolingEnabled", "ZonesNewAir",
                   "ZonesNewAirPerOccupant", "ZonesNewAirPerSurface", "ZonesNewAirIsPerSurface",
                   "ZonesNewAirIsPerOccupant", "ZonesOccupationDensity", "ZonesCookingNaturalGasPower",
                   "ZonesCookingPropanePower", "ZonesBasementWallIsolation", "ZonesBasementWallThermalFactor",
                   "ZonesSlabOnGradeIsolation", "ZonesSlabOnGradeThermalFactor", "ZonesWallIsolation",
                   "ZonesRoofIsolation", "ZonesRoofType", "ZonesLightingDensity", "ZonesWindowTypeN",
                   "ZonesWindowTypeE", "ZonesWindowTypeS", "ZonesWindowTypeW", "ZonesWindowUN", "ZonesWindowUE",
                   "ZonesWindowUS", "ZonesWindowUW", "ZonesWindowSCN", "ZonesWindowSCE", "ZonesWindowSCS",
                   "ZonesWindowSCW", "ZonesWindowCARSN", "ZonesWindowCARSE", "ZonesWindowCARSS", "ZonesWindowCARSW",
                   "ZonesWindowsMountType", "ExitLightType"});
    RegisterCells(XmlClass<TXMLCVC>(),
                  {"SystemType", "CVCCentralPreheatingEnabled", "CVCCentralPreheatingEnergy", "CVCCentralHeatingEnergy",
                   "CVCCentralAirHumidifierEnabled", "CVCCentralAirHumidifierEnergy", "CVCCentralCoolingSystem",
                   "CVCCentralStaticPressure"});
    RegisterCells(XmlClass<TXMLChaudiere>(), {"BoilersEnergySource", "BoilersNumber", "BoilersType"});
    RegisterCells(XmlClass<TXMLRefroidisseur>(), {"ChillersNumber", "ChillersCondenserType"});
}
