#include "TXMLCVCContainer.h"

#include "TXMLCVCDuct.h"
#include "TXMLEC_CVC.h"

void TXMLCVC::RegisterChildClasses(plat::TXMLRegistrations& r) const { XJ_CVC_TAGS(XJ_TAG_REG) }

IXMLCVCPtr TXMLCVCDataContainer::FindSystemById(const std::string& Id) { return FindItemById(Id); }
IXMLCVCPtr TXMLCVCDataContainer::FindSystemByName(const std::string& Name) { return FindItemByName(Name); }
