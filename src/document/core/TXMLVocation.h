#pragma once
// One building variant "VocationItem" of the family's project document.
#include "XJ.EE.XML.Interfaces.h"

class TXMLVocation : public virtual IXMLVocation {
public:
    int Get_Index() override;
    void Set_Index(int Value) override;
    IXMLEtudeContainerPtr Get_Etude() override;
    IXMLZoneCategoryContainerPtr Get_Zones() override;
    IXMLCVCContainerPtr Get_CVC() override;
    IXMLChaudiereContainerPtr Get_Chaudiere() override;
    IXMLRefroidisseurContainerPtr Get_Refroidisseur() override;

protected:
    void AfterConstruction() override;
};
