#pragma once
// The study "Etude" of a building variant.
#include "XJ.EE.XML.Interfaces.h"

class TXMLEtudeContainer : public virtual IXMLEtudeContainer {
protected:
    void RegisterChildClasses(plat::TXMLRegistrations& r) const override;
};
