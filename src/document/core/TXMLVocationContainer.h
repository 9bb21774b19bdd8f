#pragma once
// The document element "Root" of the family's project document and its list of building variants.
#include "XJ.EE.XML.Interfaces.h"

// The "VocationItem" children of the root, each bound as TXMLVocation.
class TXMLVocationList : public virtual IXMLVocationList {
public:
    IXMLVocationPtr Get_Item(int Index) override;
    IXMLVocationPtr Add() override;
    IXMLVocationPtr Insert(int Index) override;
};

class TXMLVocationContainer : public virtual IXMLVocationContainer {
public:
    IXMLVocationListPtr Get_VocationItem() override { return FVocationItem; }

protected:
    void AfterConstruction() override;

private:
    IXMLVocationListPtr FVocationItem;   // created with the node, held for its life
};
