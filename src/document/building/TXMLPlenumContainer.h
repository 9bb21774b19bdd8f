#pragma once
// "Plenums" of a building variant, bound under its name; the plenums' content comes with their family.
#include "XJ.EE.XML.Interfaces.h"

class IXMLPlenumContainer : public virtual plat::TXMLNode {};
class TXMLPlenumContainer : public virtual IXMLPlenumContainer {};
