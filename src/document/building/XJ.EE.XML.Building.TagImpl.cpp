/*
 * Reads and writes scalar values kept in child elements of XML nodes, passing the caller's default
 * to the VarTo*Def converters. The cell getters first find a named child node, then read its inner
 * "ValueDouble" or "Value" child, returning the default outright when that cell is absent. A name
 * comparison strips "§ " markers and ignores ASCII case.
 */
#include "XJ.EE.XML.Building.TagImpl.h"

#include "TXMLElementCoquille.h"
#include "XJ.EE.VarConvert.h"

int XmlScalarInt(const plat::TXMLNode& Element, const char* Tag, int Default)
{
    return VarToIntegerDef(Element.FindChildValue(Tag), Default);
}

bool XmlScalarBool(const plat::TXMLNode& Element, const char* Tag, bool Default)
{
    return VarToBooleanDef(Element.FindChildValue(Tag), Default);
}

std::string XmlScalarText(const plat::TXMLNode& Element, const char* Tag)
{
    return std::string(Element.FindChildRef(Tag).Text());
}

void XmlSetScalarBool(plat::TXMLNode& Element, const char* Tag, bool Value)
{
    // Booleans are stored as the integers 1 and 0.
    Element.SetChildValue(Tag, Value ? 1 : 0);
}

namespace {

std::string WithoutSection(const std::string& Text)
{
    static const std::string section = "\xC2\xA7 ";   // "§ "
    std::string out;
    out.reserve(Text.size());
    for (std::size_t i = 0; i < Text.size();) {
        // Drops each section sign followed by a space, wherever it occurs, so "§ 12" becomes "12";
        // a "§" without the trailing space is kept.
        if (Text.compare(i, section.size(), section) == 0) {
            i += section.size();
            continue;
        }
        out += Text[i++];
    }
    return out;
}

bool SameAsciiText(const std::string& A, const std::string& B)
{
    if (A.size() != B.size()) return false;
    for (std::size_t i = 0; i < A.size(); ++i) {
        // Only A to Z are folded; non-ASCII bytes must match exactly.
        auto lower = [](char c) { return (c >= 'A' && c <= 'Z') ? char(c - 'A' + 'a') : c; };
        if (lower(A[i]) != lower(B[i])) return false;
    }
    return true;
}

}   // namespace

bool SameNameIgnoringSection(const std::string& A, const std::string& B)
{
    // Stripping happens before the length check, so "§ a" and "A" compare equal.
    return SameAsciiText(WithoutSection(A), WithoutSection(B));
}

namespace {

double NumberIn(const plat::TXMLNode& Element, std::string_view Tag, double Default)
{
    auto cell = Element.FindChildNode(Tag);
    return cell ? VarToDoubleDef(cell->FindChildValue("ValueDouble"), Default) : Default;
}

int IntIn(const plat::TXMLNode& Element, std::string_view Tag, int Default)
{
    auto cell = Element.FindChildNode(Tag);
    return cell ? CellIntegerOrDefault(*cell, Default) : Default;
}

}   // namespace

double CellNumberOf(const plat::TXMLNode& Element, TXmlTag Tag, double Default)
{
    return NumberIn(Element, Tag, Default);
}
int CellIntOf(const plat::TXMLNode& Element, TXmlTag Tag, int Default) { return IntIn(Element, Tag, Default); }

bool CellBoolOf(const plat::TXMLNode& Element, TXmlTag Tag, bool Default)
{
    auto cell = Element.FindChildNode(Tag);
    return cell ? VarToBooleanDef(cell->FindChildValue("Value"), Default) : Default;
}
