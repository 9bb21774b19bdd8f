// The billing periods of the calibration section: the sort by first day (moving elements with their
// bindings), the coverage and chaining checks over a period, and the billing-information lists.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Plat.Exceptions.h"
#include "RecordsTestSupport.h"
#include "TXMLDOVBillingHistory.h"
#include "TXMLDOVBillingInfo.h"
#include "TXMLDOVProject.h"
#include "XJ.EE.XML.Project.h"

using records_test::TDoc;

namespace {

// Day d of January 2024 as a date number.
constexpr double Jan(double Day) { return 45291 + Day; }

// A billing period's first and last day, as date numbers.
struct TPeriod {
    double First;
    double Last;
};

// Fixture for billing history tests; each test reads its own document with an empty project.
class BillingHistory : public ::testing::Test {
protected:
    // Clears the electricity list and refills it, so repeated calls in one test reuse the same
    // list element.
    std::shared_ptr<IXMLDOVElectricBillingHistoryDataContainer> List(const std::vector<TPeriod>& Periods)
    {
        auto list = Doc.Root->Get_Project()->Get_DOV()->Get_BillingHistory()->Get_Electricity();
        list->Clear();
        for (const TPeriod& p : Periods) {
            auto item = list->Add();
            item->Get_FirstDate()->Set_ValueDouble(p.First);
            item->Get_LastDate()->Set_ValueDouble(p.Last);
        }
        return list;
    }
    // Works on any list that offers Count and GetItem.
    template <class L>
    static std::vector<double> FirstDates(L& List)
    {
        std::vector<double> dates;
        for (int i = 0; i < List.Count(); ++i) dates.push_back(List.GetItem(i)->Get_FirstDate()->Get_ValueDouble());
        return dates;
    }
    TDoc Doc{"<Root><Project/></Root>"};
};

}   // namespace

TEST_F(BillingHistory, CoveredAndContiguousOverJanuary)
{
    struct Case {
        const char* name;
        std::vector<TPeriod> periods;
        bool covered;
        bool contiguous;
    };
    // Each case checks January 1 to 31; "reversed" still passes because both checks sort the list
    // first.
    for (const Case& c : std::vector<Case>{
             {"chained", {{Jan(1), Jan(10)}, {Jan(11), Jan(31)}}, true, true},
             {"11 missing", {{Jan(1), Jan(10)}, {Jan(12), Jan(31)}}, false, false},
             {"overlapping", {{Jan(1), Jan(15)}, {Jan(10), Jan(31)}}, true, false},
             {"reversed", {{Jan(12), Jan(31)}, {Jan(1), Jan(11)}}, true, true},
             {"none starts on the 1st", {{Jan(-1), Jan(15)}, {Jan(16), Jan(31)}}, true, false},
             {"one period", {{Jan(1), Jan(31)}}, true, true},
             {"ends early", {{Jan(1), Jan(10)}, {Jan(11), Jan(30)}}, false, false},
         }) {
        // The list is rebuilt for each check, so the first check's sort does not carry over to the
        // second.
        EXPECT_EQ(List(c.periods)->IsPeriodCovered(Jan(1), Jan(31)), c.covered) << c.name;
        EXPECT_EQ(List(c.periods)->IsPeriodContiguous(Jan(1), Jan(31)), c.contiguous) << c.name;
    }
}

TEST_F(BillingHistory, ChecksLeaveTheListSortedWithItsBindings)
{
    for (bool contiguous : {false, true}) {
        auto list = List({{Jan(12), Jan(31)}, {Jan(1), Jan(11)}});
        auto early = list->GetItem(1);
        auto late = list->GetItem(0);
        const bool answer =
            contiguous ? list->IsPeriodContiguous(Jan(1), Jan(31)) : list->IsPeriodCovered(Jan(1), Jan(31));
        EXPECT_TRUE(answer);
        // The checks sort the list: the early period moves to index 0 as the same bound object,
        // and its element moves first in the document too.
        EXPECT_TRUE(plat::SameNode(list->GetItem(0).get(), early.get()));   // moved, same object
        EXPECT_TRUE(plat::SameNode(list->GetItem(1).get(), late.get()));
        EXPECT_TRUE(early->IsBound());
        EXPECT_EQ(list->IndexOfChild(*early), 0);   // first in the document too
    }
}

TEST_F(BillingHistory, DaysAndTimeOfDay)
{
    // The dates step by whole days from the start while they stay at or before the end.
    EXPECT_TRUE(List({{Jan(1), Jan(2)}})->IsPeriodCovered(Jan(1) + 0.5, Jan(3)));
    // Days step from Jan 1.5: first 2.5, then 3.5, which is not after Jan 3.5, so day 3 must be
    // covered too, and the period ends on day 2.
    EXPECT_FALSE(List({{Jan(1), Jan(2)}})->IsPeriodCovered(Jan(1) + 0.5, Jan(3) + 0.5));
    // A first day with a time of day still starts on that day, but sorts after midnight.
    auto list = List({{Jan(1) + 0.75, Jan(5)}, {Jan(1), Jan(3)}});
    list->SortByFirstDate();
    // Jan 1 at midnight sorts ahead of Jan 1 + 0.75.
    EXPECT_EQ(FirstDates(*list), (std::vector<double>{Jan(1), Jan(1) + 0.75}));
    // Days are compared whole, so the times of day on either end do not matter.
    EXPECT_TRUE(List({{Jan(1) + 0.75, Jan(31) + 0.2}})->IsPeriodContiguous(Jan(1), Jan(31) + 0.9));
    EXPECT_TRUE(List({{Jan(1) + 0.75, Jan(5)}})->HasPeriodStartingOn(Jan(1) + 0.1));
}

TEST_F(BillingHistory, EmptyListAndStartAfterEnd)
{
    auto list = List({});
    // A start after the end leaves no day to check; a one-day period still needs a period covering
    // that day.
    EXPECT_TRUE(list->IsPeriodCovered(Jan(5), Jan(1)));
    EXPECT_FALSE(list->IsPeriodCovered(Jan(1), Jan(1)));
    EXPECT_FALSE(list->IsPeriodContiguous(Jan(1), Jan(1)));
    EXPECT_FALSE(list->HasPeriodStartingOn(Jan(1)));
    EXPECT_FALSE(list->HasPeriodEndingOn(Jan(1)));
    // Asking for an item that is not there raises EListError rather than returning null.
    EXPECT_THROW(list->GetItem(0), plat::EListError);
}

TEST_F(BillingHistory, SortKeepsTheZeroSentinel)
{
    struct Case {
        std::vector<double> in;
        std::vector<double> out;
    };
    for (const Case& c :
         std::vector<Case>{{{0, 5, 3}, {3, 5, 0}}, {{5, 0}, {0, 5}}, {{5, 3, 3, 1}, {1, 3, 3, 5}}, {{2, 9}, {2, 9}}}) {
        std::vector<TPeriod> periods;
        for (double first : c.in) periods.push_back({first, first});
        auto list = List(periods);
        list->SortByFirstDate();
        EXPECT_EQ(FirstDates(*list), c.out);
    }
    // Equal first days keep their order.
    auto list = List({{Jan(3), Jan(4)}, {Jan(3), Jan(9)}, {Jan(1), Jan(2)}});
    auto second = list->GetItem(1);
    list->SortByFirstDate();
    // The sort is stable: Jan 1 moves ahead, and the two Jan 3 periods keep their order, so the
    // former item 1 ends at index 2.
    EXPECT_TRUE(plat::SameNode(list->GetItem(2).get(), second.get()));
}

TEST_F(BillingHistory, StartingAndEndingOnDoNotSort)
{
    auto list = List({{Jan(12), Jan(31)}, {Jan(1), Jan(11)}});
    // Matching ignores the time of day; neither search sorts, so the list keeps its loaded order.
    EXPECT_TRUE(list->HasPeriodStartingOn(Jan(1) + 0.9));
    EXPECT_TRUE(list->HasPeriodEndingOn(Jan(11)));
    EXPECT_FALSE(list->HasPeriodStartingOn(Jan(11)));
    EXPECT_FALSE(list->HasPeriodEndingOn(Jan(12)));
    EXPECT_EQ(FirstDates(*list), (std::vector<double>{Jan(12), Jan(1)}));
}

TEST_F(BillingHistory, EachEnergyHasItsListOfDataItems)
{
    auto history = Doc.Root->Get_Project()->Get_DOV()->Get_BillingHistory();
    auto mazout = history->Get_Mazout();
    auto item = mazout->Add();
    // Items are named DataItem under an element named after the energy, and have the class for
    // that energy.
    EXPECT_EQ(item->LocalName(), "DataItem");
    EXPECT_EQ(mazout->LocalName(), "Mazout");
    EXPECT_TRUE(plat::Supports<IXMLDOVMazoutBillingHistoryData>(item));
    EXPECT_EQ(history->Get_NaturalGas()->Count(), 0);
    // Insert works on an empty list and gives an item with its cost fields.
    EXPECT_EQ(history->Get_Propane()->Insert(0)->Get_TotalCost()->LocalName(), "TotalCost");
}

TEST(BillingInfo, GasItemsAreElectricityItemsBesideTheRateDate)
{
    TDoc d("<Root><Project/></Root>");
    auto info = d.Root->Get_Project()->Get_DOV()->Get_BillingInfo();
    auto gas = info->Get_NaturalGas();
    auto rateDate = gas->Get_RateDate();
    auto item = gas->Add();
    // RateDate sits beside the items, at child index 0, and is not counted; the new item becomes
    // item 0.
    EXPECT_EQ(gas->Count(), 1);   // "RateDate" is not an item
    EXPECT_TRUE(plat::SameNode(gas->GetItem(0).get(), item.get()));
    // A natural gas item has the electricity item's class and fields.
    EXPECT_NE(dynamic_cast<TXMLDOVBillingInfoElectricityData*>(item.get()), nullptr);
    EXPECT_EQ(item->Get_WinterPenality()->LocalName(), "WinterPenality");
    EXPECT_EQ(gas->IndexOfChild(*rateDate), 0);

    auto propane = info->Get_Propane()->Add();
    // Propane and mazout items have their own fields; electricity items have the electricity
    // class.
    EXPECT_NE(dynamic_cast<TXMLDOVBillingInfoPropaneData*>(propane.get()), nullptr);
    EXPECT_EQ(propane->Get_FournitureCost()->LocalName(), "FournitureCost");
    EXPECT_EQ(info->Get_Mazout()->Insert(0)->Get_AverageCost()->LocalName(), "AverageCost");
    EXPECT_NE(dynamic_cast<TXMLDOVBillingInfoElectricityData*>(info->Get_Electricity()->Add().get()), nullptr);
}
