/*
 * Holds the single non-owning host pointer that the project services install and the root
 * containers read back. It also gives short readers over a parent's value cells: each one finds
 * the child cell by its tag's name, casts it to the cell interface and reads it with the
 * document's default for an empty cell.
 */
#include "XJ.EE.XML.RootServices.h"

#include "XJ.EE.VarConvert.h"

namespace {
IXJRootContainerHost* GHost = nullptr;
}   // namespace

void SetRootContainerHost(IXJRootContainerHost* Host) { GHost = Host; }
IXJRootContainerHost* GetRootContainerHost() { return GHost; }

IXMLElementCoquillePtr CellOf(plat::TXMLNode& Parent, TXmlTag Name)
{
    return plat::IntfCast<IXMLElementCoquille>(Parent.ChildNode(Name.Name()));
}

double CellAsDouble(plat::TXMLNode& Parent, TXmlTag Name) { return CellOf(Parent, Name)->ValueAsDouble(0); }
// Unlike CellAsDouble, reads through Get_ValueDouble and passes no default.
double CellNumber(plat::TXMLNode& Parent, TXmlTag Name) { return CellOf(Parent, Name)->Get_ValueDouble(); }
int CellAsInteger(plat::TXMLNode& Parent, TXmlTag Name) { return CellOf(Parent, Name)->ValueAsInteger(0); }
int CellAsId(plat::TXMLNode& Parent, TXmlTag Name) { return CellOf(Parent, Name)->ValueAsId(0); }
bool CellAsBoolean(plat::TXMLNode& Parent, TXmlTag Name) { return CellOf(Parent, Name)->ValueAsBoolean(false); }
std::string CellAsString(plat::TXMLNode& Parent, TXmlTag Name)
{
    return CellOf(Parent, Name)->ValueAsString(std::string());
}

std::string TextOf(const plat::TXMLNode& Node, std::string_view Name) { return TextOf(Node.FindChildValue(Name)); }
std::string TextOf(const plat::Variant& Value) { return VarToStringDef(Value, std::string()); }
