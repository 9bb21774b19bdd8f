#include "XJ.EE.XML.Building.h"

#include "TXMLCVCContainer.h"
#include "TXMLChaudiereContainer.h"
#include "TXMLEtudeContainer.h"
#include "TXMLRefroidisseurContainer.h"
#include "TXMLVocation.h"
#include "TXMLZoneCategoryContainer.h"

void RegisterBuildingDocumentClasses() {
    using plat::XmlClass;
    const plat::TXMLNodeClass vocation = XmlClass<TXMLVocation>();
    plat::RegisterChildClass(vocation, "Etude", XmlClass<TXMLEtudeContainer>());
    plat::RegisterChildClass(vocation, "Zones", XmlClass<TXMLZoneCategoryContainer>());
    plat::RegisterChildClass(vocation, "CVC", XmlClass<TXMLCVCContainer>());
    plat::RegisterChildClass(vocation, "Chaudiere", XmlClass<TXMLChaudiereContainer>());
    plat::RegisterChildClass(vocation, "Refroidisseur", XmlClass<TXMLRefroidisseurContainer>());
}
