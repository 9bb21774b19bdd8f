#include "TXMLVocation.h"

#include "TXMLCVCContainer.h"
#include "TXMLChaudiereContainer.h"
#include "TXMLEtudeContainer.h"
#include "TXMLRefroidisseurContainer.h"
#include "TXMLZoneCategoryContainer.h"
#include "XJ.EE.VarConvert.h"

using plat::IntfCast;
using plat::XmlClass;

void TXMLVocation::AfterConstruction() {
    RegisterChildNode("Etude", XmlClass<TXMLEtudeContainer>());
    RegisterChildNode("Zones", XmlClass<TXMLZoneCategoryContainer>());
    RegisterChildNode("CVC", XmlClass<TXMLCVCContainer>());
    RegisterChildNode("Chaudiere", XmlClass<TXMLChaudiereContainer>());
    RegisterChildNode("Refroidisseur", XmlClass<TXMLRefroidisseurContainer>());
}

int TXMLVocation::Get_Index() { return VarToIntegerDef(ChildValue("Index"), 0); }
void TXMLVocation::Set_Index(int Value) { SetChildValue("Index", Value); }
IXMLEtudeContainerPtr TXMLVocation::Get_Etude() { return ChildAs<IXMLEtudeContainer>("Etude"); }
IXMLZoneCategoryContainerPtr TXMLVocation::Get_Zones() { return ChildAs<IXMLZoneCategoryContainer>("Zones"); }
IXMLCVCContainerPtr TXMLVocation::Get_CVC() { return ChildAs<IXMLCVCContainer>("CVC"); }
IXMLChaudiereContainerPtr TXMLVocation::Get_Chaudiere() { return ChildAs<IXMLChaudiereContainer>("Chaudiere"); }
IXMLRefroidisseurContainerPtr TXMLVocation::Get_Refroidisseur() {
    return ChildAs<IXMLRefroidisseurContainer>("Refroidisseur");
}
