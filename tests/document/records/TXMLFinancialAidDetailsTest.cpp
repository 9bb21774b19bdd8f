// The study's aid details: their shape after Repair, and the totals of a group.
#include <gtest/gtest.h>

#include "RecordsTestSupport.h"
#include "TXMLFinancialAidDetails.h"

using records_test::TDoc;

namespace {

// Walks from Root to the first vocation item's study and returns its aid-details list, so each
// fixture nests FinancialAidDetails under Root/VocationItem/Etude.
std::shared_ptr<IXMLFinancialAidDetails> AidDetails(TDoc& d)
{
    return d.Root->Get_VocationItem()->Get_Item(0)->Get_Etude()->Get_FinancialAidDetails();
}

// Groups × tranches of the element as text ("3,3").
std::string Shape(IXMLFinancialAidDetails& Details)
{
    // Joins each group's tranche count with commas. An empty list gives "", and a single group
    // without tranches gives "0".
    std::string s;
    for (int i = 0; i < Details.Count(); ++i)
        s += (i ? "," : "") + std::to_string(Details.Get_Item(i)->Get_FinancialAidSlices()->Count());
    return s;
}

}   // namespace

TEST(FinancialAidDetails, RepairGivesAtLeastTwoGroupsOfThreeAndKeepsMore)
{
    // Each case holds the XML inside FinancialAidDetails and the shapes before and after Repair.
    // The cases show that missing groups are added up to two and short groups are filled to three
    // tranches. Five tranches and extra groups stay, so "5,0,0,0" becomes "5,3,3,3". A null Xml
    // marks the four groups of five that are built below.
    struct Case {
        const char* Xml;
        const char* Before;
        const char* After;
    } cases[] = {
        {"", "", "3,3"},
        {"<FinancialAidDetail/>", "0", "3,3"},
        {"<FinancialAidDetail><FinancialAidSlices><FinancialAidSlice/></FinancialAidSlices></FinancialAidDetail>", "1",
         "3,3"},
        {"<FinancialAidDetail><FinancialAidSlices><FinancialAidSlice/><FinancialAidSlice/><FinancialAidSlice/>"
         "<FinancialAidSlice/><FinancialAidSlice/></FinancialAidSlices></FinancialAidDetail>"
         "<FinancialAidDetail/><FinancialAidDetail/><FinancialAidDetail/>",
         "5,0,0,0", "5,3,3,3"},
        {nullptr, "5,5,5,5", "5,5,5,5"},   // four groups of five: unchanged
    };
    std::string five = "<FinancialAidDetail><FinancialAidSlices>";
    for (int i = 0; i < 5; ++i) five += "<FinancialAidSlice/>";
    five += "</FinancialAidSlices></FinancialAidDetail>";
    const std::string fourOfFive = five + five + five + five;
    // Takes each case by non-const reference so that the null Xml can point into fourOfFive, which
    // has to outlive the second loop.
    for (Case& c : cases)
        if (!c.Xml) c.Xml = fourOfFive.c_str();
    for (const Case& c : cases) {
        TDoc d(std::string("<Root><VocationItem><Etude><FinancialAidDetails>") + c.Xml +
               "</FinancialAidDetails></Etude></VocationItem></Root>");
        auto details = AidDetails(d);
        EXPECT_EQ(Shape(*details), c.Before);
        details->Repair();
        EXPECT_EQ(Shape(*details), c.After) << c.Xml;
        // A second Repair must leave the shape as it is, so Repair only adds what is missing.
        details->Repair();
        EXPECT_EQ(Shape(*details), c.After) << "a second pass changes nothing";
    }
}

TEST(FinancialAidDetails, TotalsOfAGroup)
{
    // Group 0 has tranches of 1000 and 2500 and one with an empty FinancialAid, so the total of
    // 3500 shows that an absent value counts as 0. Only the first tranche has Savings 12.5. Group
    // 1 has no tranches.
    TDoc d(
        "<Root><VocationItem><Etude><FinancialAidDetails><FinancialAidDetail><FinancialAidSlices>"
        "<FinancialAidSlice><FinancialAid><ValueDouble>1000</ValueDouble></FinancialAid>"
        "<Savings><ValueDouble>12.5</ValueDouble></Savings></FinancialAidSlice>"
        "<FinancialAidSlice><FinancialAid><ValueDouble>2500</ValueDouble></FinancialAid></FinancialAidSlice>"
        "<FinancialAidSlice><FinancialAid/></FinancialAidSlice>"
        "</FinancialAidSlices></FinancialAidDetail><FinancialAidDetail/></FinancialAidDetails></Etude></VocationItem>"
        "</Root>");
    auto details = AidDetails(d);
    EXPECT_EQ(details->Get_Item(0)->GetTotalFinancialAid(), 3500);
    EXPECT_EQ(details->Get_Item(0)->GetTotalSavings(), 12.5);
    EXPECT_EQ(details->Get_Item(1)->GetTotalFinancialAid(), 0);   // no tranche
    auto slice = details->Get_Item(0)->Get_FinancialAidSlices()->Get_Item(0);
    slice->Get_LowPct()->Set_ValueDouble(10);
    slice->Get_HighPct()->Set_ValueDouble(20);
    slice->Get_Rate()->Set_ValueDouble(0.1);
    EXPECT_EQ(slice->Get_LowPct()->Get_ValueDouble() + slice->Get_HighPct()->Get_ValueDouble(), 30);
    // Unlike the federal lists, this list does not grow: index 2 past two groups throws.
    EXPECT_THROW(details->Get_Item(2), plat::EListError);
}
