#pragma once
// Test data: a small family project document written in C++. Both building variants hold every zone
// category option the conversion reads, zones with every cell it reads, HVAC systems of the types 0, 1213,
// 2001 to 2006 and an unlisted one, three boiler groups, chillers, the three water loops with their tower and
// ground exchanger, walk-in coolers, refrigerated counters, and a "DOV" section holding a drawn geometry.
// A test changes the elements it needs before binding the document (TMiniDocument).
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "Plat.XmlDocument.h"
#include "XJ.EE.XML.Interfaces.h"

namespace minidoc {

// One element being written: its tag, attributes, text and child elements in order.
class TXmlElement {
public:
    explicit TXmlElement(std::string Tag, std::string Text = std::string());

    const std::string& Tag() const { return FTag; }
    const std::string& Text() const { return FText; }
    void SetText(std::string Text) { FText = std::move(Text); }
    void SetAttribute(const std::string& Name, const std::string& Value);
    std::vector<TXmlElement>& Children() { return FChildren; }
    const std::vector<TXmlElement>& Children() const { return FChildren; }

    // The first child of that tag, added last when missing; Find answers none instead.
    TXmlElement& Child(std::string_view Tag);
    TXmlElement* Find(std::string_view Tag);
    TXmlElement& Add(std::string_view Tag);   // a new child, last
    bool Remove(std::string_view Tag);   // the first child of that tag

    // The family's value cells, each replacing the cell's content: a number (also a choice item ID) in
    // "ValueDouble", a flag or a text in "Value"; a scalar is the element's own text.
    TXmlElement& Num(std::string_view Tag, double Value);
    TXmlElement& Id(std::string_view Tag, int Value) { return Num(Tag, Value); }
    TXmlElement& Flag(std::string_view Tag, bool Value);
    TXmlElement& Str(std::string_view Tag, const std::string& Value);
    TXmlElement& Scalar(std::string_view Tag, const std::string& Value);
    // A number with the template's default (the "DefMod" attribute of "ValueDouble").
    TXmlElement& NumWithDefault(std::string_view Tag, double Value, double Default);

    std::string Xml() const;

private:
    std::string FTag;
    std::string FText;
    std::vector<std::pair<std::string, std::string>> FAttributes;
    std::vector<TXmlElement> FChildren;
};

// The whole mini document ("Root").
TXmlElement MiniFamilyDocument();

// Pieces of it by position or by "Id": the variant (0 reference, 1 proposed), a zone category by its position
// in "ZoneCategoryData", a zone, an HVAC system, the list of a category's zones, of the systems, boilers and
// chillers (each with its template item at position 0).
TXmlElement& Variant(TXmlElement& Root, int Index);
TXmlElement& CategoryAt(TXmlElement& Variant, int Position);
TXmlElement& ZoneById(TXmlElement& Variant, const std::string& Id);
TXmlElement& SystemById(TXmlElement& Variant, const std::string& Id);
TXmlElement& SystemList(TXmlElement& Variant);
TXmlElement& BoilerList(TXmlElement& Variant);
TXmlElement& ChillerList(TXmlElement& Variant);
// A new zone in the category at Position: Id, display name, an area and the default cells of a plain zone.
TXmlElement& AddZone(TXmlElement& Variant, int Position, const std::string& Id, const std::string& Name, double Area);
// A new HVAC system of that "SystemType" item, with no heating source problems.
TXmlElement& AddSystem(TXmlElement& Variant, const std::string& Id, const std::string& Name, int Type);
// Removes every zone of every category (the categories stay).
void ClearZones(TXmlElement& Variant);
// Where a saved document B first differs from A: the line of B there with its neighbours; "" when they are equal.
std::string FirstDifference(const std::string& A, const std::string& B);

// Positions of the categories in "ZoneCategoryData".
enum TMiniCategory : int {
    mcOffices = 1,   // NO_CO2, NO_CENTRAL_COMMAND
    mcCorridors,   // CORRIDOR
    mcPool,   // POOL
    mcColdRooms,   // WALK_IN_COOLER
    mcCounters,   // CHILLED_COUNTER
    mcPlenum   // PLENUM
};

// The document bound with the family's root class (the building document's classes registered).
class TMiniDocument {
public:
    explicit TMiniDocument(const TXmlElement& Root);
    IXMLVocationContainerPtr Root() const { return FRoot; }
    IXMLVocationPtr Vocation(int Index) const;
    IXMLZonePtr Zone(int Variant, const std::string& Id) const;
    std::string Bytes() const { return FDoc->SaveToBytes(); }   // the document as saved

private:
    std::shared_ptr<plat::XmlDocument> FDoc;
    IXMLVocationContainerPtr FRoot;
};

}   // namespace minidoc
