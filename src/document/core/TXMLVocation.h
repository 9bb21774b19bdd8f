#pragma once
// One building variant "VocationItem" of the family's project document.
#include "XJ.EE.XML.Interfaces.h"

// Its children's classes are registered from the building folder (RegisterBuildingDocumentClasses).
class TXMLVocation : public virtual IXMLVocation {
public:
    int Get_Index() override;   // 0 when absent; the read adds nothing
    void Set_Index(int Value) override;
    IXMLEtudeContainerPtr Get_Etude() override;
    IXMLZoneCategoryContainerPtr Get_Zones() override;
    IXMLCVCContainerPtr Get_CVC() override;
    IXMLChaudiereContainerPtr Get_Chaudiere() override;
    IXMLRefroidisseurContainerPtr Get_Refroidisseur() override;
};
