// The regulation word of an HVAC system over the building fixture (test data): its readers and writers, the
// older documents' layout and the outside-air rule that reaches the proposed companion.
#include <gtest/gtest.h>

#include "BuildingServicesTestSupport.h"
#include "TXMLEC_CVC_Regulation.h"
#include "TXMLElementCoquille.h"

namespace {

// Fixture whose helpers reach a system and its regulation word in either building: ref for the
// reference, prop for the proposed, both from TBuildingServicesTest.
class RegulationTest : public TBuildingServicesTest {
protected:
    IXMLCVCPtr System(const IXMLVocationPtr& v, const char* id) { return v->Get_CVC()->Get_Data()->FindSystemById(id); }
    IXMLEC_CVC_RegulationPtr Regulation(const IXMLVocationPtr& v, const char* id)
    {
        return System(v, id)->Get_CVCCentralRegulation();
    }
    // The stored word: the text when "ValueDouble" is empty, as the readers take it.
    static int Stored(const IXMLEC_CVC_RegulationPtr& cell) { return cell->ValueAsInteger(0); }
};

}   // namespace

TEST_F(RegulationTest, ReadersTakeTheFirstFlagOfEachGroup)
{
    struct TCase {
        int Word;
        int Fan, OutsideAir, Supply;
        bool Bit11, Reset, CO2;
    };
    // Each row gives a stored word and each reader's answer. The fan curve reads 1 from bit 16, 2
    // from bit 18, 3 from bit 17, 4 from bit 19, 5 from bit 15, and 0 from bit 14 or from no fan
    // bit. Outside air reads 2 from bits 6+7+8, 3 from bits 6+8, and 1 otherwise. The supply mode
    // reads 2 from bits 2+3, 3 from bit 3 alone, and 1 from neither.
    const TCase cases[] = {
        {0, 0, 1, 1, false, false, false},
        {1 << 14, 0, 1, 1, false, false, false},
        {(1 << 15) | (1 << 16), 5, 1, 1, false, false, false},   // bit 15 is tested before 16
        {1 << 16, 1, 1, 1, false, false, false},
        {1 << 17, 3, 1, 1, false, false, false},
        {1 << 18, 2, 1, 1, false, false, false},
        {1 << 19, 4, 1, 1, false, false, false},
        {(1 << 6) | (1 << 7) | (1 << 8), 0, 2, 1, false, false, false},
        {(1 << 6) | (1 << 8), 0, 3, 1, false, false, false},
        {1 << 6, 0, 1, 1, false, false, false},
        {(1 << 7) | (1 << 8), 0, 1, 1, false, false, false},   // without bit 6 the economiser is fixed
        {(1 << 2) | (1 << 3), 0, 1, 2, false, false, false},
        {1 << 3, 0, 1, 3, false, false, false},
        {(1 << 11) | (1 << 12) | (1 << 5), 0, 1, 1, true, true, true},
    };
    auto cell = Regulation(ref, "s-1");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Word);
        // The integer write stores the word, and in the current layout Get_Flags gives it back
        // unchanged.
        cell->Set_ValueInteger(c.Word);
        EXPECT_EQ(cell->Get_Flags(), c.Word);
        EXPECT_EQ(cell->Get_FanCurveType(), c.Fan);
        EXPECT_EQ(cell->Get_OutsideAirControl(), c.OutsideAir);
        EXPECT_EQ(cell->Get_InputAirTemperatureMode(), c.Supply);
        EXPECT_EQ(cell->Get_OptionBit11(), c.Bit11);
        EXPECT_EQ(cell->Get_SetPointReset(), c.Reset);
        EXPECT_EQ(cell->Get_CO2Sensor(), c.CO2);
    }
}

TEST_F(RegulationTest, WritersChangeOnlyTheirBitsAndWinOverANumber)
{
    // The proposed building's "s-1", so the outside-air rule tested below cannot write into the
    // reference.
    auto cell = Regulation(prop, "s-1");
    // A number in "ValueDouble" would hide the text the writers produce: they empty it.
    cell->Set_ValueDouble(1 << 20);
    cell->Set_CO2Sensor(true);
    // CO2 is bit 5, set on top of bit 20, which came from the number cell.
    EXPECT_EQ(Stored(cell), (1 << 20) | (1 << 5));
    EXPECT_TRUE(cell->Get_CO2Sensor());

    // fanBits[curve] is the bit each curve writes: curve 0 sets bit 14, curve 5 sets bit 15. Each
    // expected word holds one fan bit, so every write clears the previous curve's bit.
    const int fanBits[] = {14, 16, 18, 17, 19, 15};
    for (int curve = 0; curve <= 5; ++curve) {
        cell->Set_FanCurveType(static_cast<std::uint8_t>(curve));
        EXPECT_EQ(Stored(cell), (1 << 20) | (1 << 5) | (1 << fanBits[curve]));
        EXPECT_EQ(cell->Get_FanCurveType(), curve);
    }
    cell->Set_FanCurveType(0);
    // Bit 17 is added by hand, so the word holds bits 14 and 17 before the out-of-range curve is
    // written.
    cell->Set_ValueInteger(Stored(cell) | (1 << 17));
    cell->Set_FanCurveType(9);   // any other value clears 15 to 19 and keeps bit 14
    EXPECT_EQ(Stored(cell), (1 << 20) | (1 << 5) | (1 << 14));

    // The outside-air writer: 0 clears only bit 6, leaving bits 7 and 8, which read as 1 without
    // it. 2 sets bits 6 and 7 and clears 8. 3 sets bits 6 and 8 and clears 7.
    cell->Set_ValueInteger((1 << 7) | (1 << 8) | (1 << 6));
    cell->Set_OutsideAirControl(0);   // clears bit 6 only
    EXPECT_EQ(Stored(cell), (1 << 7) | (1 << 8));
    EXPECT_EQ(cell->Get_OutsideAirControl(), 1);
    cell->Set_OutsideAirControl(2);
    EXPECT_EQ(Stored(cell), (1 << 6) | (1 << 7));
    cell->Set_OutsideAirControl(3);
    EXPECT_EQ(Stored(cell), (1 << 6) | (1 << 8));
    cell->Set_OutsideAirControl(4);   // above 3: no change
    EXPECT_EQ(Stored(cell), (1 << 6) | (1 << 8));

    // The supply-mode writer keeps one of bits 1 to 3: 0 sets bit 1, 3 sets bit 3 and 2 sets bit
    // 2, each clearing the other two. 7 leaves the word alone.
    cell->Set_ValueInteger(0);
    cell->Set_InputAirTemperatureMode(0);
    EXPECT_EQ(Stored(cell), 1 << 1);
    cell->Set_InputAirTemperatureMode(3);
    EXPECT_EQ(Stored(cell), 1 << 3);
    cell->Set_InputAirTemperatureMode(2);
    EXPECT_EQ(Stored(cell), 1 << 2);
    cell->Set_InputAirTemperatureMode(7);
    EXPECT_EQ(Stored(cell), 1 << 2);
    // Option 11 adds bit 11. The set-point reset (bit 12) is set and then cleared, so only bits 2
    // and 11 remain.
    cell->Set_OptionBit11(true);
    cell->Set_SetPointReset(true);
    cell->Set_SetPointReset(false);
    EXPECT_EQ(Stored(cell), (1 << 2) | (1 << 11));
}

TEST_F(RegulationTest, OlderDocumentsReadTheFanCurveOnePlaceHigherForThreeTypes)
{
    // Below version 4.1 the readers use the older layout. The stored word 0x4021 is 16417, bits 0,
    // 5 and 14.
    root->Set_Version("4.0");
    auto system = System(ref, "s-1");
    auto cell = system->Get_CVCCentralRegulation();
    cell->Set_ValueInteger(0x4000 | 0x21);
    const std::pair<int, int> cases[] = {{1220, 0x8000 | 0x21},
                                         {1218, 0x8000 | 0x21},
                                         {1222, 0x8000 | 0x21},
                                         {1217, 0x4000 | 0x21},
                                         {1211, 0x4000 | 0x21}};
    for (const auto& [type, flags] : cases) {
        SCOPED_TRACE(type);
        // Each type is written raw, so no type rule runs. For 1220, 1218 and 1222 the older layout
        // reads bit 14 as bit 15; for 1217 and 1211 it reads the word as stored.
        system->Get_SystemType()->Set_ValueDoubleNoMod(type);
        EXPECT_EQ(cell->Get_Flags(), flags);
    }
    system->Get_SystemType()->Set_ValueDoubleNoMod(1220);
    EXPECT_EQ(cell->Get_FanCurveType(), 5);   // 0x8000 is vcByPass
    EXPECT_EQ(cell->Get_Value(), "16417");   // the stored text is not rewritten
    // Back on 4.1, the same text reads bit 14 again, giving curve 0.
    root->Set_Version("4.1");
    EXPECT_EQ(cell->Get_FanCurveType(), 0);
}

TEST_F(RegulationTest, OutsideAirControlReachesTheProposedCompanionOnly)
{
    auto reference = Regulation(ref, "s-2");
    auto proposed = Regulation(prop, "s-2");
    proposed->Set_ValueDouble(1 << 12);   // a number the rule must not hide its bit behind
    // Writing 2 sets bits 6 and 7 in the reference. The proposed word gains only bit 6, giving
    // 4096 + 64, and its bit 12 still reads as a set-point reset.
    reference->Set_OutsideAirControl(2);
    EXPECT_EQ(proposed->Get_OutsideAirControl(), 1);   // only bit 6 goes over: 6 without 7 or 8 reads 1
    EXPECT_EQ(Stored(proposed), (1 << 12) | (1 << 6));
    EXPECT_TRUE(proposed->Get_SetPointReset());

    // Never the other way, and a word without bit 6 sends nothing.
    reference->Set_ValueInteger(0);
    // Writing bit 6 into the proposed word leaves the reference at 0, since the rule runs from
    // reference to proposed only.
    proposed->Set_Value("64");
    EXPECT_EQ(Stored(reference), 0);
    proposed->Set_ValueInteger(0);
    // 4096 lacks bit 6, and a non-numeric text gives no word holding it, so the proposed word
    // stays 0 after both writes.
    reference->Set_Value("4096");
    EXPECT_EQ(Stored(proposed), 0);
    reference->Set_Value("not a number");
    EXPECT_EQ(Stored(proposed), 0);
}

TEST_F(RegulationTest, AvailabilityFollowsTheSystemType)
{
    // The fan curve number is 3 | 0x10000 = 65539. Where a variable-flow curve is available, both
    // readers give back 3, and 0 elsewhere.
    auto system = System(ref, "s-1");
    auto cell = system->Get_CVCCentralRegulation();
    system->Get_CVCCentralVentilationFanCurve()->Set_ValueDouble(3 | 0x10000);
    struct TCase {
        int Type;
        bool Fan, Options;
        int Curve;
    };
    const TCase cases[] = {{1217, true, true, 3},   {2005, true, true, 3},   {1211, false, false, 0},
                           {2006, false, false, 0}, {1214, false, false, 0}, {1213, false, true, 0},
                           {0, false, true, 0}};
    // From the cases: the fan curve is available for 1217 and 2005. Both option tests pass for
    // those and for 1213 and type 0, but not for 1211, 2006 or 1214.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Type);
        system->Get_SystemType()->Set_ValueDoubleNoMod(c.Type);
        EXPECT_EQ(cell->FanCurveAvailable(), c.Fan);
        EXPECT_EQ(cell->OptionAvailable1(), c.Options);
        EXPECT_EQ(cell->OptionAvailable4(), c.Options);
        EXPECT_EQ(cell->VariableFlowFanCurve(), c.Curve);
        EXPECT_EQ(system->GetVariableFlowFanCurve(), c.Curve);
    }
}
