#pragma once
// Typed value cells of the boiler and chiller groups: a change of energy or type refreshes the group's
// efficiency default, and the boilers' and chillers' numbers, types and condensers refresh the hot-water loop
// set point default of the building variant. A cell outside a group (a copy, a template) only stores.
#include "TXMLElementCoquille.h"
#include "XJ.EE.XML.Interfaces.h"

// "BoilersEnergySource": 1530 electricity, 1531 natural gas, 1532 propane, 1533 oil.
class TXMLEC_Boiler_Energy : public TXMLElementCoquille, public virtual IXMLEC_Boiler_Energy {
public:
    void SetValueAsDouble(double X) override;   // a changed number: the group's ApplyDefaultEfficiency
    bool IsElectric() override;
    bool IsFossil() override;
    // Oil, and the reference study of the project the services hold open has an autonomous network (17, 18,
    // 19, 20 or 22); false without an open project.
    bool IsOilOnAutonomousNetwork() override;
};

// "BoilersType": 3803 is the ground-source heat pump, whose efficiency is a coefficient of performance.
class TXMLEC_Boiler_Type : public TXMLElementCoquille, public virtual IXMLEC_Boiler_Type {
public:
    // A changed number: the variant's hot-water set point default, then the group's efficiency default.
    void SetValueAsDouble(double X) override;
};

// "BoilersNumber": a changed text or number refreshes the variant's hot-water set point default.
class TXMLEC_Boiler_Number : public TXMLElementCoquille, public virtual IXMLEC_Boiler_Number {
public:
    void SetValueAsDouble(double X) override;
    void SetValueAsString(const std::string& Text) override;
};

// "ChillersCondenserType": a change to or from 1623 clears the modified mark of "ChillerEficiency".
class TXMLEC_Chiller_CondenserType : public TXMLElementCoquille, public virtual IXMLEC_Chiller_CondenserType {
public:
    // X rounded (half to even; outside the 32-bit range ERangeError before anything is stored); the same ID
    // as stored does nothing at all.
    void SetValueAsDouble(double X) override;
};

// "ChillersNumber": the text always refreshes the hot-water set point default, the number never does.
class TXMLEC_Chiller_Number : public TXMLElementCoquille, public virtual IXMLEC_Chiller_Number {
public:
    void SetValueAsString(const std::string& Text) override;
};

class TXMLEC_Chiller_VariableSpeedCompressor : public TXMLElementCoquille,
                                               public virtual IXMLEC_Chiller_VariableSpeedCompressor {};
