#pragma once
// The parser's tree under an XmlDocument, for the binding layer only: it includes pugixml.
#include <pugixml.hpp>

#include "Plat.XmlDocument.h"

namespace plat {

pugi::xml_document& XmlNative(XmlDocument& doc);
const pugi::xml_document& XmlNative(const XmlDocument& doc);

} // namespace plat
