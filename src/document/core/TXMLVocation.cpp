#include "TXMLVocation.h"

#include "XJ.EE.VarConvert.h"

// The classes of "Etude", "Zones", "CVC", "Chaudiere" and "Refroidisseur" belong to the building folder,
// which registers them under this class at start-up (RegisterBuildingDocumentClasses).

int TXMLVocation::Get_Index() { return VarToIntegerDef(FindChildValue("Index"), 0); }
void TXMLVocation::Set_Index(int Value) { SetChildValue("Index", Value); }
IXMLEtudeContainerPtr TXMLVocation::Get_Etude() { return ChildAs<IXMLEtudeContainer>("Etude"); }
IXMLZoneCategoryContainerPtr TXMLVocation::Get_Zones() { return ChildAs<IXMLZoneCategoryContainer>("Zones"); }
IXMLCVCContainerPtr TXMLVocation::Get_CVC() { return ChildAs<IXMLCVCContainer>("CVC"); }
IXMLChaudiereContainerPtr TXMLVocation::Get_Chaudiere() { return ChildAs<IXMLChaudiereContainer>("Chaudiere"); }
IXMLRefroidisseurContainerPtr TXMLVocation::Get_Refroidisseur() {
    return ChildAs<IXMLRefroidisseurContainer>("Refroidisseur");
}
