/*
 * Reads and writes the flag word of a system's "CVCCentralRegulation" cell, finding the system
 * type through the cell's parent system. Every reader goes through Get_Flags, which rebuilds the
 * current layout from the stored word for old documents, while every writer starts from the raw
 * stored word given by ValueAsInteger. All writers but the fan curve store through WriteFlags and
 * so through this class's SetValueAsString, where a reference system switching on bit 6 switches
 * it on in its companion too; the fan-curve writer stores through Set_ValueInteger, which skips
 * that rule.
 */
#include "TXMLEC_CVC_Regulation.h"

#include <initializer_list>

#include "Plat.Format.h"
#include "XJ.EE.XML.VersionTexts.h"
#include "XJ.EE.kallib.h"

namespace {

constexpr int Bit(int n) { return 1 << n; }
// The fan-curve bits by curve ordinal (0 .. 5).
constexpr int FanCurveBit[6] = {14, 16, 18, 17, 19, 15};
// Bits 14 to 19 together, 0xFC000; a written curve clears them all so that only one stays set.
constexpr int AllFanCurveBits = (1 << 14) | (1 << 15) | (1 << 16) | (1 << 17) | (1 << 18) | (1 << 19);

// Null when the parent is not a system, which makes SystemTypeId 0 and every availability test
// false.
IXMLCVCPtr OwningSystem(const plat::TXMLNode& Cell) { return std::dynamic_pointer_cast<IXMLCVC>(Cell.ParentNode()); }

}   // namespace

bool IsPolyzoneSystemType(int TypeId)
{
    return IntInArray(TypeId, {1211, 1212, 1217, 1218, 1219, 1220, 1221, 1222, 2004, 2005, 2006});
}
bool IsMakeUpAirSystemType(int TypeId) { return IntInArray(TypeId, {1211, 1212, 1223, 1224, 2002, 2006}); }
bool IsIndirectSystemType(int TypeId) { return IntInArray(TypeId, {1214, 1216, 2003}); }
bool IsDualDuctSystemType(int TypeId) { return IntInArray(TypeId, {1221, 1222, 2005}); }
bool IsRegulationSystemType(int TypeId) { return TypeId >= 1211 && TypeId <= 1224; }

int TXMLEC_CVC_Regulation::SystemTypeId()
{
    auto system = OwningSystem(*this);
    if (!system) return 0;
    auto type = system->FindChildNode(tags::cvc::SystemType);
    // Only the low 16 bits are the ID: a stored 66754 (0x104C2) gives 1218.
    return type ? (CellIntegerOrDefault(*type, 0) & 0xFFFF) : 0;
}

bool TXMLEC_CVC_Regulation::LegacyLayout()
{
    if (!IntInArray(SystemTypeId(), {1218, 1220, 1222})) return false;
    auto system = OwningSystem(*this);
    auto vocation = system ? system->GetVocation() : nullptr;
    auto root = std::dynamic_pointer_cast<IXMLVocationContainer>(vocation ? vocation->ParentNode() : nullptr);
    return root && CompareDocumentVersion(root->Get_Version(), "4.1", false) < 0;
}

int TXMLEC_CVC_Regulation::Get_Flags()
{
    const int word = ValueAsInteger(0);
    if (!LegacyLayout()) return word;
    // Bits 0 to 13 stay put and every higher bit moves up one: a stored 0x4000 (bit 14) reads as
    // 0x8000 (bit 15), curve 5, while 0x2020 reads unchanged.
    const unsigned low = static_cast<unsigned>(word) & 0x3FFFu;
    const unsigned high = static_cast<unsigned>(word) & ~0x3FFFu;
    return static_cast<int>((high << 1) | low);
}

std::uint8_t TXMLEC_CVC_Regulation::Get_FanCurveType()
{
    const int flags = Get_Flags();
    // Tested in the order of the bits; the first set one wins.
    static constexpr std::pair<int, std::uint8_t> order[] = {{14, 0}, {15, 5}, {16, 1}, {17, 3}, {18, 2}, {19, 4}};
    // With bits 15 and 16 both set, bit 15 is met first and 5 is returned; no curve bit at all
    // gives 0, the same as bit 14.
    for (const auto& [bit, curve] : order)
        if (flags & Bit(bit)) return curve;
    return 0;
}

bool TXMLEC_CVC_Regulation::Get_OptionBit11() { return (Get_Flags() & Bit(11)) != 0; }
bool TXMLEC_CVC_Regulation::Get_SetPointReset() { return (Get_Flags() & Bit(12)) != 0; }
bool TXMLEC_CVC_Regulation::Get_CO2Sensor() { return (Get_Flags() & Bit(5)) != 0; }

std::uint8_t TXMLEC_CVC_Regulation::Get_OutsideAirControl()
{
    const int flags = Get_Flags();
    if (!(flags & Bit(6))) return 1;
    // Bit 7 is tested before bit 8, so a word with bits 6, 7 and 8 reads 2.
    if (flags & Bit(7)) return 2;
    if (flags & Bit(8)) return 3;
    return 1;
}

std::uint8_t TXMLEC_CVC_Regulation::Get_InputAirTemperatureMode()
{
    const int flags = Get_Flags();
    if (flags & Bit(1)) return 1;
    if (flags & Bit(2)) return 2;
    if (flags & Bit(3)) return 3;
    return 1;
}

void TXMLEC_CVC_Regulation::WriteFlags(int Flags)
{
    // "ValueDouble" goes first: the integer readers prefer it to the text.
    if (HasChild("ValueDouble")) ChildRef("ValueDouble").SetText("");
    // Goes through this class's override, so the companion rule on bit 6 applies; a handler fires
    // only when the text changes, ignoring case.
    SetValueAsString(plat::IntToStr(Flags));
}

void TXMLEC_CVC_Regulation::Set_FanCurveType(std::uint8_t Value)
{
    int word = ValueAsInteger(0);
    if (Value <= 5) {
        // Ordinal 2, for example, clears bits 14 to 19 and sets bit 18.
        word = (word & ~AllFanCurveBits) | Bit(FanCurveBit[Value]);
    } else {
        // An ordinal above 5 clears bits 15 to 19 and leaves bit 14 as it is.
        word &= ~(AllFanCurveBits & ~Bit(14));
    }
    if (HasChild("ValueDouble")) ChildRef("ValueDouble").SetText("");
    // Set_ValueInteger fires the change handler even when the word is unchanged.
    Set_ValueInteger(word);
}

namespace {
int WithBit(int Word, int BitNo, bool On) { return On ? (Word | (1 << BitNo)) : (Word & ~(1 << BitNo)); }
}   // namespace

void TXMLEC_CVC_Regulation::Set_OptionBit11(bool Value) { WriteFlags(WithBit(ValueAsInteger(0), 11, Value)); }
void TXMLEC_CVC_Regulation::Set_SetPointReset(bool Value) { WriteFlags(WithBit(ValueAsInteger(0), 12, Value)); }
void TXMLEC_CVC_Regulation::Set_CO2Sensor(bool Value) { WriteFlags(WithBit(ValueAsInteger(0), 5, Value)); }

void TXMLEC_CVC_Regulation::Set_OutsideAirControl(std::uint8_t Value)
{
    int word = ValueAsInteger(0);
    switch (Value) {
    case 0:
    // 0 counts as 1: only bit 6 is cleared; bits 7 and 8 stay, and readers ignore them without bit
    // 6.
    case 1: word &= ~Bit(6); break;
    case 2: word = (word | Bit(6) | Bit(7)) & ~Bit(8); break;
    case 3: word = (word | Bit(6) | Bit(8)) & ~Bit(7); break;
    // Values above 3 store nothing and fire no handler.
    default: return;
    }
    WriteFlags(word);
}

void TXMLEC_CVC_Regulation::Set_InputAirTemperatureMode(std::uint8_t Value)
{
    if (Value > 3) return;
    int word = ValueAsInteger(0) & ~(Bit(1) | Bit(2) | Bit(3));
    // Exactly one of bits 1 to 3 remains: 0 and 1 both set bit 1, 2 sets bit 2, 3 sets bit 3.
    word |= Bit(Value < 2 ? 1 : Value);
    WriteFlags(word);
}

bool TXMLEC_CVC_Regulation::FanCurveAvailable()
{
    const int type = SystemTypeId();
    return IsPolyzoneSystemType(type) && !IsMakeUpAirSystemType(type);
}

namespace {
bool OptionAvailable(int Type) { return !IsMakeUpAirSystemType(Type) && !IsIndirectSystemType(Type); }
}   // namespace

bool TXMLEC_CVC_Regulation::OptionAvailable1() { return OptionAvailable(SystemTypeId()); }
bool TXMLEC_CVC_Regulation::OptionAvailable2() { return OptionAvailable(SystemTypeId()); }
bool TXMLEC_CVC_Regulation::OptionAvailable3() { return OptionAvailable(SystemTypeId()); }
bool TXMLEC_CVC_Regulation::OptionAvailable4() { return OptionAvailable(SystemTypeId()); }

int TXMLEC_CVC_Regulation::VariableFlowFanCurve()
{
    if (!FanCurveAvailable()) return 0;
    auto system = OwningSystem(*this);
    // The system is there: a missing system gives type 0, for which FanCurveAvailable is false.
    auto curve = system->FindChildNode(tags::cvc::CVCCentralVentilationFanCurve);
    return curve ? (CellIntegerOrDefault(*curve, 0) & 0xFFFF) : 0;
}

void TXMLEC_CVC_Regulation::SetValueAsString(const std::string& Text)
{
    auto system = OwningSystem(*this);
    // Only switching on propagates, never switching off; text that does not parse reads as 0 and
    // propagates nothing.
    if (system && system->GetVocation() && IsReferenceCVC(*system) && (plat::StrToIntDef(Text, 0) & Bit(6))) {
        if (auto companion = FindCompanionCVC(system)) {
            // A companion whose regulation cell is not of this class is left alone.
            auto cell = std::dynamic_pointer_cast<TXMLEC_CVC_Regulation>(companion->Get_CVCCentralRegulation());
            if (cell) cell->WriteFlags(cell->ValueAsInteger(0) | Bit(6));
        }
    }
    // The companion is written first, so its handlers run before this cell's text is stored.
    TXMLElementCoquille::SetValueAsString(Text);
}
