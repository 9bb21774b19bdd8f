#pragma once
// The study "Etude" of a building variant: its children from the study's tag table.
#include "XJ.EE.XML.Building.TagImpl.h"

class TXMLEtudeContainer : public virtual IXMLEtudeContainer {
public:
    XJ_ETUDE_TAGS(XJ_TAG_IMPL)
    IXMLEC_Plant_RegulationPtr Get_PlantRegulation() override { return Get_RegulationChaudiereAjustementTempExt(); }

protected:
    void RegisterChildClasses(plat::TXMLRegistrations& r) const override;
};
