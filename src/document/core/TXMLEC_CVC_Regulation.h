#pragma once
// "CVCCentralRegulation" of an HVAC system: one integer of flags, stored as text, for the system types 1211
// to 1224. Documents older than "4.1" stored the fan-curve bits one place lower for the types 1218, 1220
// and 1222: readers see them in the current layout, the stored text is left as it is.
#include <cstdint>

#include "TXMLElementCoquille.h"
#include "XJ.EE.XML.Interfaces.h"

// The sets of "SystemType" IDs the system's rules and this cell test.
bool IsPolyzoneSystemType(int TypeId);   // 1211, 1212, 1217 - 1222, 2004 - 2006
bool IsMakeUpAirSystemType(int TypeId);   // 1211, 1212, 1223, 1224, 2002, 2006
bool IsIndirectSystemType(int TypeId);   // 1214, 1216, 2003
bool IsDualDuctSystemType(int TypeId);   // 1221, 1222, 2005
bool IsRegulationSystemType(int TypeId);   // 1211 - 1224: their options are packed into the regulation word

class TXMLEC_CVC_Regulation : public TXMLElementCoquille, public virtual IXMLEC_CVC_Regulation {
public:
    // The stored word, in the current layout.
    int Get_Flags() override;
    // bit 14 gives 0, 15 gives 5, 16 gives 1, 17 gives 3, 18 gives 2, 19 gives 4 (the first set, in that order).
    std::uint8_t Get_FanCurveType() override;
    bool Get_OptionBit11() override;
    bool Get_SetPointReset() override;   // bit 12
    std::uint8_t Get_OutsideAirControl() override;   // 1 without bit 6; 2 with 6 and 7; 3 with 6 and 8; else 1
    std::uint8_t Get_InputAirTemperatureMode() override;   // bit 1 gives 1, 2 gives 2, 3 gives 3; else 1
    bool Get_CO2Sensor() override;   // bit 5

    // The writers change the stored word as it is (no legacy conversion) and leave "ValueDouble" empty, so
    // that every reader sees the text they wrote. The fan curve is written raw (no companion rule).
    void Set_FanCurveType(std::uint8_t Value) override;
    void Set_OptionBit11(bool Value) override;
    void Set_SetPointReset(bool Value) override;
    void Set_OutsideAirControl(std::uint8_t Value) override;   // above 3: no change
    void Set_InputAirTemperatureMode(std::uint8_t Value) override;   // above 3: no change
    void Set_CO2Sensor(bool Value) override;

    bool FanCurveAvailable() override;   // the system is polyzone and not make-up air
    // The four option tests: the system is neither make-up air nor indirect.
    bool OptionAvailable1() override;
    bool OptionAvailable2() override;
    bool OptionAvailable3() override;
    bool OptionAvailable4() override;
    // The ID of the system's "CVCCentralVentilationFanCurve" when the fan curve is available; else 0.
    int VariableFlowFanCurve() override;

    // A reference system's outside-air control (bit 6) is switched on in its proposed companion too.
    void SetValueAsString(const std::string& Text) override;

private:
    int SystemTypeId();   // of the owning system; 0 outside one
    bool LegacyLayout();   // the root's "Version" is below "4.1" and the type is 1218, 1220 or 1222
    void WriteFlags(int Flags);
};
