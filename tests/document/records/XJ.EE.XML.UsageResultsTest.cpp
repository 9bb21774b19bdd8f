// The simulated results of a building variant: the usage-identifier and month mappings with their English
// errors, the adjusted demand that writes the kVA demand, and the per-zone lists of the summary.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <typeinfo>
#include <vector>

#include "Plat.Exceptions.h"
#include "RecordsTestSupport.h"
#include "XJ.EE.Sim.Types.h"
#include "XJ.EE.XML.Usage.h"

using records_test::TDoc;
using records_test::TUserLocale;

namespace {

// The message of the base exception the call raises; "" when it raises nothing.
std::string BaseErrorOf(const std::function<void()>& Call)
{
    // Catches plat::Exception by reference. The typeid check fails the test when a derived
    // exception comes instead, but its message is still returned. Exceptions outside
    // plat::Exception are not caught.
    try {
        Call();
    } catch (const plat::Exception& e) {
        EXPECT_EQ(typeid(e), typeid(plat::Exception)) << e.what();
        return e.Message();
    }
    return "";
}

// The first VocationItem, which each document below holds.
IXMLVocationPtr Variant(TDoc& d) { return d.Root->Get_VocationItem()->Get_Item(0); }

}   // namespace

TEST(SimulatedUsage, GetCatMapsTheThirteenEndUsesAndRaisesForTheOthers)
{
    TDoc d("<Root><VocationItem/></Root>");
    // Two containers of a different kind, the propane end use and May's natural-gas usage, must
    // map every identifier to the same Cat element.
    auto endUse = Variant(d)->Get_EnergyEndUsage()->Get_Propane();
    auto source = Variant(d)->Get_MonthlyUsage()->Get_MonthUsage(5)->Get_NaturalGasUsage();
    struct Case {
        TXJUsageID id;
        const char* tag;
    };
    for (const Case& c : std::vector<Case>{{ueAreaLights, "CatAreaLights"},
                                           {ueExtLights, "CatExtLights"},
                                           {ueMiscEquipmt, "CatMiscEquipmt"},
                                           {ueHeatReject, "CatHeatReject"},
                                           {ueVentFans, "CatVentFans"},
                                           {ueSpaceHeat, "CatSpaceHeat"},
                                           {ueSpaceCool, "CatSpaceCool"},
                                           {uePumpsMisc, "CatPumpsMisc"},
                                           {ueRefrigeration, "CatRefrigeration"},
                                           {ueDomHotWater, "CatDomHotWater"},
                                           {ueCooking, "CatCooking"},
                                           {ueOther, "CatOther"},
                                           {ueTotal, "CatTotal"}}) {
        EXPECT_EQ(endUse->Get_Cat(c.id)->LocalName(), c.tag);
        EXPECT_EQ(source->Get_Cat(c.id)->LocalName(), c.tag);
    }
    // The mapped cell is the one the named accessor answers.
    EXPECT_TRUE(plat::SameNode(endUse->Get_Cat(ueHeatReject).get(), endUse->Get_CatHeatReject().get()));
    EXPECT_EQ(endUse->ParentNode()->LocalName(), "EnergyEndUsage");

    // These six identifiers fall inside the range but have no cell, so both containers raise the
    // same "unsupported" message.
    for (TXJUsageID id : {ueUnknown, ueTaskLights, ueSourceUses, ueSupplmtHeat, ueExtMisc, ueCogeneration}) {
        EXPECT_EQ(BaseErrorOf([&] { endUse->Get_Cat(id); }), "unsupported Option : Get_cat(x)") << int(id);
        EXPECT_EQ(BaseErrorOf([&] { source->Get_Cat(id); }), "unsupported Option : Get_cat(x)") << int(id);
    }
    // The first value after ueTotal, which both containers reject with the "unknown" message.
    const auto beyond = static_cast<TXJUsageID>(ueTotal + 1);
    EXPECT_EQ(BaseErrorOf([&] { endUse->Get_Cat(beyond); }), "unknown Option : Get_cat()");
    EXPECT_EQ(BaseErrorOf([&] { source->Get_Cat(beyond); }), "unknown Option : Get_cat()");
}

TEST(SimulatedUsage, MonthAndSourceMappings)
{
    TDoc d("<Root><VocationItem/></Root>");
    auto months = Variant(d)->Get_MonthlyUsage();
    EXPECT_EQ(months->Get_MonthUsage(1)->LocalName(), "JanuaryUsage");
    EXPECT_EQ(months->Get_MonthUsage(12)->LocalName(), "DecemberUsage");
    // Index 13 maps to TotalUsage. The valid range is 1 to 13, so 0, -1 and 14 raise.
    EXPECT_EQ(months->Get_MonthUsage(13)->LocalName(), "TotalUsage");
    EXPECT_TRUE(plat::SameNode(months->Get_MonthUsage(2).get(), months->Get_FebruaryUsage().get()));
    for (int bad : {0, -1, 14})
        EXPECT_EQ(BaseErrorOf([&] { months->Get_MonthUsage(bad); }), "Idx out of bound pour Get_MonthUsage") << bad;

    auto year = months->Get_TotalUsage();
    EXPECT_EQ(year->Get_ElectricalOrFuel(uElectrical)->LocalName(), "ElectricityUsage");
    // uElectrical maps to ElectricityUsage and uFuel to FuelUsage. uBoth raises "Not yet
    // supported", and the value after it raises "unknown option".
    EXPECT_EQ(year->Get_ElectricalOrFuel(uFuel)->LocalName(), "FuelUsage");   // not "MazoutUsage"
    EXPECT_EQ(BaseErrorOf([&] { year->Get_ElectricalOrFuel(uBoth); }),
              "Not yet supported : Get_ElectricalOrFul(uBoth)");
    EXPECT_EQ(BaseErrorOf([&] { year->Get_ElectricalOrFuel(static_cast<TXJElectricalOrFuel>(uBoth + 1)); }),
              "unknown option : Get_ElectricalOrFul()");
}

TEST(SimulatedUsage, AdjustedDemandWritesTheKvaDemandRawAndNotTheReverse)
{
    TUserLocale locale("fr_CA");
    TDoc d("<Root><VocationItem/></Root>");
    auto source = Variant(d)->Get_MonthlyUsage()->Get_MarchUsage()->Get_ElectricityUsage();
    auto kva = source->Get_kVADemand();
    auto adjusted = source->Get_AjustedDemand();
    kva->Set_DefaultValueDouble(0);   // both carry a default: an ordinary write would mark them modified
    adjusted->Set_DefaultValueDouble(0);
    int kvaEvents = 0;
    // Counts the change events of the kVA cell, to show that the raw write still notifies.
    kva->Set_OnChange([&](plat::TXMLNode*) { ++kvaEvents; });

    // Setting the adjusted demand writes 250.5 into the kVA cell as "250.5" without marking it
    // modified, and fires one change event.
    adjusted->Set_ValueDouble(250.5);
    EXPECT_EQ(adjusted->Get_ValueDouble(), 250.5);
    EXPECT_TRUE(adjusted->Get_Modified());   // its own setter behaves as any cell's
    EXPECT_EQ(kva->Get_ValueDouble(), 250.5);
    EXPECT_EQ(kva->FindChildNode("ValueDouble")->Text(), "250.5");
    EXPECT_FALSE(kva->Get_Modified());
    EXPECT_EQ(kvaEvents, 1);
    adjusted->Set_ValueDouble(250.5);   // the raw write fires even when nothing changed
    EXPECT_EQ(kvaEvents, 2);

    // Writing the kVA cell leaves the adjusted demand at 250.5: the copy runs one way only.
    kva->Set_ValueDouble(99);
    EXPECT_EQ(adjusted->Get_ValueDouble(), 250.5);
}

TEST(SimulatedUsage, SummaryValuesAndPerZoneLists)
{
    TUserLocale locale("fr_CA");
    // The per-zone elements are interleaved with other siblings, so each list must pick out only
    // its own tag, in document order.
    TDoc d("<Root><VocationItem><VocationSummary>"
           "<RoofArea><Value1>10</Value1></RoofArea>"
           "<RoofAreaPerZone><ZoneID>A</ZoneID></RoofAreaPerZone>"
           "<FloorPerZone><ZoneID>F</ZoneID></FloorPerZone>"
           "<RoofAreaPerZone><ZoneID>B</ZoneID></RoofAreaPerZone>"
           "<FloorArea/>"
           "<RoofAreaPerZone><ZoneID>C</ZoneID></RoofAreaPerZone>"
           "</VocationSummary></VocationItem></Root>");
    auto summary = Variant(d)->Get_VocationSummary();
    auto roofs = summary->Get_RoofAreaPerZone();
    ASSERT_EQ(roofs->Count(), 3);
    EXPECT_EQ(roofs->Get_Item(0)->Get_ZoneID(), "A");
    EXPECT_EQ(roofs->Get_Item(1)->Get_ZoneID(), "B");
    EXPECT_EQ(roofs->Get_Item(2)->Get_ZoneID(), "C");
    EXPECT_EQ(summary->Get_FloorPerZone()->Count(), 1);
    EXPECT_EQ(summary->Get_SoilContactPerZone()->Count(), 0);
    EXPECT_THROW(roofs->Get_Item(3), plat::EListError);

    // Add appends a RoofAreaPerZone as the summary's last child, after FloorArea and the others.
    auto added = roofs->Add();
    EXPECT_EQ(added->LocalName(), "RoofAreaPerZone");
    EXPECT_EQ(roofs->Count(), 4);
    EXPECT_EQ(summary->IndexOfChild(*added), summary->ChildNodeCount() - 1);

    EXPECT_EQ(summary->Get_RoofArea()->Get_Value1(), 10);
    auto floor = summary->Get_FloorArea();
    // An absent Value1 reads 0. Setting it writes "0.25" with "." under the comma locale.
    EXPECT_EQ(floor->Get_Value1(), 0);   // absent
    floor->Set_Value1(0.25);
    EXPECT_EQ(floor->FindChildNode("Value1")->Text(), "0.25");   // "." under a comma locale
    EXPECT_EQ(floor->Get_Value1(), 0.25);
    // A missing summary element is created last.
    auto hvac = summary->Get_HVACNumber();
    EXPECT_EQ(summary->IndexOfChild(*hvac), summary->ChildNodeCount() - 1);
}
