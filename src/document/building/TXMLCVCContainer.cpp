#include "TXMLCVCContainer.h"

IXMLCVCPtr TXMLCVCDataContainer::FindSystemById(const std::string& Id) { return FindItemById(Id); }
