#pragma once
// Typed value cells of the plant: the study's hot water, plant regulation and distribution network; the
// boiler and chiller group cells are in TXMLEC_PlantGroups.h.
#include <cstdint>

#include "TXMLEC_PlantGroups.h"
#include "TXMLElementCoquille.h"
#include "XJ.EE.XML.Interfaces.h"

// A new energy makes the study refresh its hot-water efficiency default.
class TXMLEC_DHW_Energy : public TXMLElementCoquille, public virtual IXMLEC_DHW_Energy {
public:
    void SetValueAsDouble(double X) override;
    bool IsElectric() override;
    bool IsFossil() override;
    bool IsOilOnAutonomousNetwork() override;
};

// The plant regulation word. Writers clear "ValueDouble" too: the integer read prefers it, so a stale number
// there would hide every bit written into the text.
class TXMLEC_Plant_Regulation : public TXMLElementCoquille, public virtual IXMLEC_Plant_Regulation {
public:
    int Get_Flags() override;
    bool Get_Option10() override { return Bit(10); }
    bool Get_Option3() override { return Bit(3); }
    bool Get_Option2() override { return Bit(2); }
    bool Get_Option7() override { return Bit(7); }
    bool Get_Option8() override { return Bit(8); }
    bool Get_Option6() override { return Bit(6); }
    bool Get_Option15() override { return Bit(15); }
    std::uint8_t Get_Mode() override;
    void Set_Option10(bool Value) override { SetBit(10, Value); }
    void Set_Option3(bool Value) override { SetBit(3, Value); }
    void Set_Option2(bool Value) override { SetBit(2, Value); }
    void Set_Option7(bool Value) override { SetBit(7, Value); }
    void Set_Option8(bool Value) override { SetBit(8, Value); }
    void Set_Option6(bool Value) override { SetBit(6, Value); }
    void Set_Option15(bool Value) override { SetBit(15, Value); }
    void Set_Mode(std::uint8_t Value) override;

private:
    bool Bit(int N) { return (Get_Flags() >> N) & 1; }
    void SetBit(int N, bool Value);
    void WriteWord(int Word);
    bool LegacyLayout();
};

class TXMLEC_DistributionNetwork : public TXMLElementCoquille, public virtual IXMLEC_DistributionNetwork {
public:
    bool IsNetwork17To22() override;
    bool IsAutonomousNetwork() override;
};
