#include "TXMLChaudiereContainer.h"

IXMLChaudierePtr TXMLChaudiereDataContainer::FindGroupById(const std::string& Id) { return FindItemById(Id); }
