#include "TXMLFinancialAidDetails.h"

void TXMLFinancialAidDetails::AfterConstruction() { SetItemTag("FinancialAidDetail", plat::XmlClass<plat::TXMLNode>()); }
