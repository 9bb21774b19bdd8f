#pragma once
// The implementing side of the tag tables (XJ.EE.XML.Building.Tags.h): a binding class expands
//   XJ_..._TAGS(XJ_TAG_IMPL)   inside its body, for its accessors, and
//   XJ_..._TAGS(XJ_TAG_REG)    inside its RegisterChildClasses(r), for its registrations.
// Scalars are read without adding their element; cells and sub-elements are created when missing.
#include <string>

#include "XJ.EE.XML.Building.TagNames.h"
#include "XJ.EE.XML.Interfaces.h"

// Scalar children read as the document stores them: integers and booleans through the Variant conversions
// with the default for an empty or unreadable value, texts as the element's text.
int XmlScalarInt(const plat::TXMLNode& Element, const char* Tag, int Default);
bool XmlScalarBool(const plat::TXMLNode& Element, const char* Tag, bool Default);
std::string XmlScalarText(const plat::TXMLNode& Element, const char* Tag);
// Booleans are written as 1 and 0.
void XmlSetScalarBool(plat::TXMLNode& Element, const char* Tag, bool Value);

#define XJ_TAG_IMPL(Kind, Tag, Class, Intf, Default) XJ_TAG_IMPL_##Kind(Tag, Intf, Default)
#define XJ_TAG_IMPL_Cell(Tag, Intf, Default) \
    Intf##Ptr Get_##Tag() override { return this->template ChildAs<Intf>(#Tag); }
#define XJ_TAG_IMPL_Known(Tag, Intf, Default) XJ_TAG_IMPL_Cell(Tag, Intf, Default)
#define XJ_TAG_IMPL_Fill(Tag, Intf, Default) Intf##Ptr Get_##Tag() override;
#define XJ_TAG_IMPL_Reg(Tag, Intf, Default)
#define XJ_TAG_IMPL_Again(Tag, Intf, Default)
#define XJ_TAG_IMPL_Int(Tag, Intf, Default) \
    int Get_##Tag() override { return XmlScalarInt(*this, #Tag, Default); } \
    void Set_##Tag(int Value) override { this->SetChildValue(#Tag, Value); }
#define XJ_TAG_IMPL_Text(Tag, Intf, Default) \
    std::string Get_##Tag() override { return XmlScalarText(*this, #Tag); } \
    void Set_##Tag(const std::string& Value) override { this->SetChildValue(#Tag, Value); }
#define XJ_TAG_IMPL_Bool(Tag, Intf, Default) \
    bool Get_##Tag() override { return XmlScalarBool(*this, #Tag, Default); } \
    void Set_##Tag(bool Value) override { XmlSetScalarBool(*this, #Tag, Value); }

#define XJ_TAG_REG(Kind, Tag, Class, Intf, Default) XJ_TAG_REG_##Kind(Tag, Class)
#define XJ_TAG_REG_Cell(Tag, Class) r.Add(#Tag, plat::XmlClass<Class>());
#define XJ_TAG_REG_Fill(Tag, Class) XJ_TAG_REG_Cell(Tag, Class)
#define XJ_TAG_REG_Known(Tag, Class) XJ_TAG_REG_Cell(Tag, Class)
#define XJ_TAG_REG_Reg(Tag, Class) XJ_TAG_REG_Cell(Tag, Class)
#define XJ_TAG_REG_Again(Tag, Class) XJ_TAG_REG_Cell(Tag, Class)
#define XJ_TAG_REG_Int(Tag, Class)
#define XJ_TAG_REG_Text(Tag, Class)
#define XJ_TAG_REG_Bool(Tag, Class)

// Names compared as the building's finders by name do: every "§ " dropped from both, ASCII case ignored.
bool SameNameIgnoringSection(const std::string& A, const std::string& B);

// A value cell's number ("ValueDouble") and integer (as ValueAsInteger reads it) by the cell's tag under
// Element, without adding the cell or its children; the default when the cell is missing or holds none.
double CellNumberOf(const plat::TXMLNode& Element, TXmlTag Tag, double Default);
int CellIntOf(const plat::TXMLNode& Element, TXmlTag Tag, int Default);
// A value cell's boolean (its "Value" above 0) by tag, without adding anything; the default when absent.
bool CellBoolOf(const plat::TXMLNode& Element, TXmlTag Tag, bool Default);
