// The summary element: numbers written with "." whatever the user's locale, absent values read 0.
#include <gtest/gtest.h>

#include "RecordsTestSupport.h"
#include "XJ.EE.XML.EnergyHistory.h"
#include "XJ.EE.XML.Usage.h"

using records_test::TDoc;
using records_test::TUserLocale;

TEST(SummaryElement, PointDecimalsAndDefaults)
{
    // The French (Canada) locale uses a decimal comma, yet Set_Value1 below must still store
    // "0.25", so writing ignores the user's locale.
    TUserLocale locale("fr_CA");
    TDoc d("<Root><EnergyHistory><HistorySummary><SpecificConsumption><Value2>1,5</Value2></SpecificConsumption>"
           "</HistorySummary></EnergyHistory></Root>");
    // Value1 is missing from the source XML and reads 0, while Value2 holds "1,5".
    auto summary = d.Root->Get_EnergyHistory()->Get_HistorySummary();
    auto specific = summary->Get_SpecificConsumption();
    EXPECT_EQ(specific->Get_Value1(), 0);
    EXPECT_EQ(specific->Get_Value2(), 1.5);   // an older comma-written value still reads
    specific->Set_Value1(0.25);
    EXPECT_EQ(specific->FindChildNode("Value1")->Text(), "0.25");
    specific->Set_ZoneID("Z-1");
    specific->Set_Name("Zone 1");
    EXPECT_EQ(specific->Get_ZoneID(), "Z-1");
    EXPECT_EQ(specific->Get_Name(), "Zone 1");
    // The source has no TotalConsumption element, yet the getter still returns an element of that
    // name.
    EXPECT_EQ(summary->Get_TotalConsumption()->LocalName(), "TotalConsumption");
}
