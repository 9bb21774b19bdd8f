#pragma once
// The parser's tree under an XmlDocument, for the binding layer only: it includes pugixml. Not to be
// included outside the platform.
#include <pugixml.hpp>

#include "Plat.XmlDocument.h"

namespace plat {

pugi::xml_document& XmlNative(XmlDocument& doc);
const pugi::xml_document& XmlNative(const XmlDocument& doc);

// The binding layer's state of a document (Plat.XmlBinding), created on first use. The document detaches
// every binding when its tree is replaced, cleared or destroyed.
struct XmlBindingState;
XmlBindingState& XmlBindingsOf(XmlDocument& doc);
XmlBindingState* XmlBindingStateNew(XmlDocument& doc);
void XmlBindingStateDelete(XmlBindingState* s);
void XmlBindingStateDetachAll(XmlBindingState* s);
void XmlBindingStateSetDocument(XmlBindingState* s, XmlDocument& doc);

// Bytes of the memory blocks let go by closed documents' bindings and kept for the next ones: allocated, but
// idle (for measurements).
std::size_t XmlBindingPooledBytes();

}   // namespace plat
