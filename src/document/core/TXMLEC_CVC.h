#pragma once
// Typed value cells of an HVAC system and of a zone's terminal heating. Each is bound to its tag by the
// element that owns it; its number writer keeps the dependent cells of the same system or zone in step.
#include "TXMLEC_CVC_Regulation.h"
#include "TXMLElementCoquille.h"
#include "XJ.EE.XML.Interfaces.h"

// A new type refreshes the system's pressure and intake defaults and takes every zone off the system.
class TXMLEC_CVC_SystemType : public TXMLElementCoquille {
public:
    void SetValueAsDouble(double X) override;
};
// Any write refreshes the system's pressure and intake defaults.
class TXMLEC_CVC_COOLING_SYSTEM : public TXMLElementCoquille, public virtual IXMLEC_CVC_COOLING_SYSTEM {
public:
    void SetValueAsDouble(double X) override;
};
// The base of the three energies, bound to no tag: a new energy takes over the efficiency already entered
// for that fuel in the system (natural gas and propane standing in for each other), else the model's
// default, then the other components are harmonised.
class TXMLEC_CVC_Energy : public TXMLElementCoquille, public virtual IXMLEC_CVC_ENERGY {
public:
    void SetValueAsDouble(double X) override;
    bool IsElectric() override;
    bool IsGasOrPropane() override;

protected:
    struct TEnergyKind {
        int Empty;   // what an empty cell reads as
        int Gas, Propane;   // the retry pair
        int Electricity;
        TXmlTag Efficiency;
        int Kind;   // 0 preheating, 1 heating, 2 humidifier
    };
    virtual const TEnergyKind& EnergyKind() const = 0;
};
class TXMLEC_CVC_HEATING_ENERGY : public TXMLEC_CVC_Energy, public virtual IXMLEC_CVC_HEATING_ENERGY {
protected:
    const TEnergyKind& EnergyKind() const override;
};
class TXMLEC_CVC_PREHEATING_ENERGY : public TXMLEC_CVC_Energy, public virtual IXMLEC_CVC_PREHEATING_ENERGY {
protected:
    const TEnergyKind& EnergyKind() const override;
};
class TXMLEC_CVC_HUMIDIFIER_ENERGY : public TXMLEC_CVC_Energy, public virtual IXMLEC_CVC_HUMIDIFIER_ENERGY {
protected:
    const TEnergyKind& EnergyKind() const override;
};
// The three efficiencies: a new number is first copied raw into the efficiency of each other component
// burning the same fuel (with this cell's mark for the first value set).
class TXMLEC_CVC_EfficiencyBase : public TXMLElementCoquille {
public:
    void SetValueAsDouble(double X) override;
    void SetPEBCValueAsDouble(double X) override;

protected:
    struct TEfficiencyKind {
        TXmlTag OwnEnergy;
        TXmlTag OtherEnergy[2];   // the other two components, in order
        TXmlTag OtherEfficiency[2];
    };
    virtual const TEfficiencyKind& EfficiencyKind() const = 0;

private:
    void CopyToSameFuel(double X, bool Second);
};
class TXMLEC_CVC_HEATING_EFFICIENCY : public TXMLEC_CVC_EfficiencyBase, public virtual IXMLEC_CVC_HEATING_EFFICIENCY {
public:
    bool IsHeatPump() override;

protected:
    const TEfficiencyKind& EfficiencyKind() const override;
};
class TXMLEC_CVC_PREHEATING_EFFICIENCY : public TXMLEC_CVC_EfficiencyBase,
                                         public virtual IXMLEC_CVC_PREHEATING_EFFICIENCY {
protected:
    const TEfficiencyKind& EfficiencyKind() const override;
};
class TXMLEC_CVC_HUMIDIFIER_EFFICIENCY : public TXMLEC_CVC_EfficiencyBase,
                                         public virtual IXMLEC_CVC_HUMIDIFIER_EFFICIENCY {
protected:
    const TEfficiencyKind& EfficiencyKind() const override;
};
// A new recovery type sets the default of the system's recovery efficiency from the model.
class TXMLEC_CVC_AIR_HEAT_RECOVERY_TYPE : public TXMLElementCoquille, public virtual IXMLEC_CVC_AIR_HEAT_RECOVERY_TYPE {
public:
    void SetValueAsDouble(double X) override;
};
class TXMLEC_CVCA_TERMINAL : public TXMLElementCoquille, public virtual IXMLEC_CVCA_TERMINAL {
public:
    bool TerminalAllowed() override;
    bool HasTerminal() override;
    bool IsTerminal1442Or1444Or1445() override;
    bool HasTerminalType() override;
    bool IsTerminal1445() override;
    bool IsTerminal1442Or1444With1416() override;
    bool IsTerminal1442Or1444() override;
    bool IsStandaloneTerminal() override;
};
// A move across the fuel group (1412..1414) clears the mark of the zone's terminal efficiency.
class TXMLEC_CVCA_TERMINAL_ENERGY : public TXMLElementCoquille, public virtual IXMLEC_CVCA_TERMINAL_ENERGY {
public:
    void SetValueAsDouble(double X) override;
    bool IsEnergy1411() override;
    bool IsEnergy1412To1414() override;
    bool IsEnergy1414OnAutonomousNetwork() override;
};
class TXMLEC_CVCA_PERIPHERAL : public TXMLElementCoquille, public virtual IXMLEC_CVCA_PERIPHERAL {
public:
    bool PeripheralAllowed() override { return true; }
};

// The "DistributionNetwork" of the reference study of the project the project-services object holds open;
// none without an open project.
IXMLEC_DistributionNetworkPtr OpenProjectDistributionNetwork();
