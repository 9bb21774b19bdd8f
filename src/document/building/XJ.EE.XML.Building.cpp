#include "XJ.EE.XML.Building.h"

#include "TXMLCVCContainer.h"
#include "TXMLChaudiereContainer.h"
#include "TXMLElementCoquille.h"
#include "TXMLEtudeContainer.h"
#include "TXMLPlenumContainer.h"
#include "TXMLRefroidisseurContainer.h"
#include "TXMLVocation.h"
#include "TXMLZone.h"
#include "TXMLZoneCategoryContainer.h"

void RegisterBuildingDocumentClasses()
{
    using plat::XmlClass;
    const plat::TXMLNodeClass vocation = XmlClass<TXMLVocation>();
    plat::RegisterChildClass(vocation, "Etude", XmlClass<TXMLEtudeContainer>());
    plat::RegisterChildClass(vocation, "Zones", XmlClass<TXMLZoneCategoryContainer>());
    plat::RegisterChildClass(vocation, "Plenums", XmlClass<TXMLPlenumContainer>());
    plat::RegisterChildClass(vocation, "CVC", XmlClass<TXMLCVCContainer>());
    plat::RegisterChildClass(vocation, "Chaudiere", XmlClass<TXMLChaudiereContainer>());
    plat::RegisterChildClass(vocation, "Refroidisseur", XmlClass<TXMLRefroidisseurContainer>());

    // The zones' "ExitLightType" is not one of the zone's own children; older documents may carry it, and the
    // section refresh treats it as a protected cell wherever it finds it.
    plat::RegisterChildClass(XmlClass<TXMLZone>(), "ExitLightType", XmlClass<TXMLElementCoquille>());
}
