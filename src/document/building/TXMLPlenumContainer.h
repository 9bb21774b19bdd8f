#pragma once
// "Plenums" of a building variant: the plenum spaces ("Plenum") that HVAC systems name by "Id".
#include "XJ.EE.XML.Building.TagImpl.h"

class TXMLPlenumContainer : public virtual IXMLPlenumContainer {
public:
    IXMLPlenumPtr Get_Item(int Index) override;
    IXMLPlenumPtr Add() override;
    IXMLPlenumPtr Insert(int Index) override;

protected:
    void AfterConstruction() override;
};

// "GeometryIndex" reads -1 when empty or not a number.
class TXMLPlenum : public virtual IXMLPlenum {
public:
    XJ_PLENUM_TAGS(XJ_TAG_IMPL)
};
