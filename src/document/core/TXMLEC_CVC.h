#pragma once
// Typed value cells of an HVAC system and of a zone's terminal heating. Each is a value cell bound to its tag
// by the element that owns it; the rules that keep dependent cells in step come with their elements'
// operations. Until then each behaves as the plain cell and only tells its kind by its interface.
#include "TXMLElementCoquille.h"
#include "XJ.EE.XML.Interfaces.h"

class TXMLEC_CVC_SystemType : public TXMLElementCoquille {};
class TXMLEC_CVC_Regulation : public TXMLElementCoquille, public virtual IXMLEC_CVC_Regulation {};
class TXMLEC_CVC_COOLING_SYSTEM : public TXMLElementCoquille, public virtual IXMLEC_CVC_COOLING_SYSTEM {};
// The base of the three energies, bound to no tag.
class TXMLEC_CVC_Energy : public TXMLElementCoquille, public virtual IXMLEC_CVC_ENERGY {};
class TXMLEC_CVC_HEATING_ENERGY : public TXMLEC_CVC_Energy, public virtual IXMLEC_CVC_HEATING_ENERGY {};
class TXMLEC_CVC_PREHEATING_ENERGY : public TXMLEC_CVC_Energy, public virtual IXMLEC_CVC_PREHEATING_ENERGY {};
class TXMLEC_CVC_HUMIDIFIER_ENERGY : public TXMLEC_CVC_Energy, public virtual IXMLEC_CVC_HUMIDIFIER_ENERGY {};
class TXMLEC_CVC_HEATING_EFFICIENCY : public TXMLElementCoquille, public virtual IXMLEC_CVC_HEATING_EFFICIENCY {};
class TXMLEC_CVC_PREHEATING_EFFICIENCY : public TXMLElementCoquille,
                                         public virtual IXMLEC_CVC_PREHEATING_EFFICIENCY {};
class TXMLEC_CVC_HUMIDIFIER_EFFICIENCY : public TXMLElementCoquille,
                                         public virtual IXMLEC_CVC_HUMIDIFIER_EFFICIENCY {};
class TXMLEC_CVC_AIR_HEAT_RECOVERY_TYPE : public TXMLElementCoquille,
                                          public virtual IXMLEC_CVC_AIR_HEAT_RECOVERY_TYPE {};
class TXMLEC_CVCA_TERMINAL : public TXMLElementCoquille, public virtual IXMLEC_CVCA_TERMINAL {};
class TXMLEC_CVCA_TERMINAL_ENERGY : public TXMLElementCoquille, public virtual IXMLEC_CVCA_TERMINAL_ENERGY {};
class TXMLEC_CVCA_PERIPHERAL : public TXMLElementCoquille, public virtual IXMLEC_CVCA_PERIPHERAL {};
