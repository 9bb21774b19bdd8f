#include "TXMLEtudeContainer.h"

#include "TXMLEC_Building.h"
#include "TXMLEC_Plant.h"
#include "TXMLFinancialAidDetails.h"
#include "TXMLWaterTower.h"

void TXMLEtudeContainer::RegisterChildClasses(plat::TXMLRegistrations& r) const { XJ_ETUDE_TAGS(XJ_TAG_REG) }
