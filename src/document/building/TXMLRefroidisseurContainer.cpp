#include "TXMLRefroidisseurContainer.h"

IXMLRefroidisseurPtr TXMLRefroidisseurDataContainer::FindGroupById(const std::string& Id) { return FindItemById(Id); }
