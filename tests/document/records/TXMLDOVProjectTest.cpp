// The calibration section: children created last on first access, the plain text return code and geometry.
#include <gtest/gtest.h>

#include "RecordsTestSupport.h"
#include "TXMLDOVProject.h"
#include "XJ.EE.XML.Project.h"
#include "XJ.EE.XML.Usage.h"

using records_test::TDoc;

TEST(CalibrationSection, FirstAccessCreatesTheChildLast)
{
    TDoc d("<Root><Project><DOV><SimPeriodeStart/></DOV></Project></Root>");
    auto dov = d.Root->Get_Project()->Get_DOV();
    EXPECT_EQ(dov->Get_ReturnCode(), 0);
    auto code = dov->FindChildNode("ReturnCode");
    ASSERT_TRUE(code);   // an empty element is left behind
    EXPECT_EQ(code->Text(), "");
    EXPECT_EQ(dov->IndexOfChild(*code), 1);

    auto history = dov->Get_BillingHistory();
    EXPECT_EQ(dov->IndexOfChild(*history), 2);
    auto start = dov->Get_SimPeriodeStart();   // the existing one, nothing added
    EXPECT_EQ(dov->IndexOfChild(*start), 0);
    EXPECT_EQ(dov->ChildNodeCount(), 3);

    // The simulated results have the usage family's classes.
    EXPECT_EQ(dov->Get_MonthlyData()->Get_MonthUsage(13)->LocalName(), "TotalUsage");
    EXPECT_EQ(dov->Get_EnergyEndUsage()->Get_MazoutOil()->Get_CatTotal()->LocalName(), "CatTotal");
    EXPECT_EQ(dov->Get_BillingInfo()->Get_Mode()->LocalName(), "Mode");
    EXPECT_EQ(dov->Get_CustomWeatherData()->LocalName(), "CustomWeatherData");
}

TEST(CalibrationSection, PlainTextValues)
{
    struct Case {
        const char* text;
        int code;
    };
    for (const Case& c : {Case{"2.6", 3}, Case{" 7 ", 7}, Case{"abc", 0}, Case{"", 0}}) {
        TDoc d(std::string("<Root><Project><DOV><ReturnCode>") + c.text + "</ReturnCode></DOV></Project></Root>");
        EXPECT_EQ(d.Root->Get_Project()->Get_DOV()->Get_ReturnCode(), c.code) << c.text;
    }
    TDoc d("<Root><Project><DOV/></Project></Root>");
    auto dov = d.Root->Get_Project()->Get_DOV();
    dov->Set_ReturnCode(-1);
    EXPECT_EQ(dov->FindChildNode("ReturnCode")->Text(), "-1");
    EXPECT_EQ(dov->Get_ReturnCode(), -1);

    EXPECT_EQ(dov->Get_EPlusGeoInfo(), "");
    dov->Set_EPlusGeoInfo("<Geo a=\"1\"/>");
    EXPECT_EQ(dov->Get_EPlusGeoInfo(), "<Geo a=\"1\"/>");   // kept as text, not parsed
    EXPECT_EQ(dov->FindChildNode("EPlusGeoInfo")->ChildNodeCount(), 0);
}
