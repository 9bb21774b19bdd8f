/*
 * Gets and sets the engine library texts as the whole text of named child elements.
 */
#include "TXMLMoteurContainer.h"

std::string TXMLMoteurContainer::Text(const char* Tag) const
{
    auto element = FindChildNode(Tag);
    return element ? element->TextContent() : std::string();
}

void TXMLMoteurContainer::SetText(const char* Tag, const std::string& Value) { ChildNode(Tag)->SetTextContent(Value); }
