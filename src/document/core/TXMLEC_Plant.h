#pragma once
// Typed value cells of the plant: boiler and chiller groups, and the study's hot water, plant regulation and
// distribution network. Each behaves as the plain cell until its rules come with its element's operations.
#include "TXMLElementCoquille.h"
#include "XJ.EE.XML.Interfaces.h"

class TXMLEC_Boiler_Energy : public TXMLElementCoquille, public virtual IXMLEC_Boiler_Energy {};
class TXMLEC_Boiler_Type : public TXMLElementCoquille, public virtual IXMLEC_Boiler_Type {};
class TXMLEC_Boiler_Number : public TXMLElementCoquille, public virtual IXMLEC_Boiler_Number {};
class TXMLEC_Chiller_CondenserType : public TXMLElementCoquille, public virtual IXMLEC_Chiller_CondenserType {};
class TXMLEC_Chiller_Number : public TXMLElementCoquille, public virtual IXMLEC_Chiller_Number {};
class TXMLEC_Chiller_VariableSpeedCompressor : public TXMLElementCoquille,
                                               public virtual IXMLEC_Chiller_VariableSpeedCompressor {};
class TXMLEC_DHW_Energy : public TXMLElementCoquille, public virtual IXMLEC_DHW_Energy {};
class TXMLEC_Plant_Regulation : public TXMLElementCoquille, public virtual IXMLEC_Plant_Regulation {};
class TXMLEC_DistributionNetwork : public TXMLElementCoquille, public virtual IXMLEC_DistributionNetwork {};
