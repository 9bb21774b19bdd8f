/*
 * Tests of the billing dates: one date list per energy, each enabled only once it holds enough
 * dates, split at the new year when its dates cross it, and read in "y,m,d" text or tab-separated
 * input form. The set gathers the enabled lists into one simulation period and its run-period
 * bounds. Each test starts from the fixture's reset globals and French Canada format, so text
 * parsing and defaults do not depend on the machine. The Elec and Gas helpers reach the set's own
 * entries, so dates added through them are what UpdatePeriod later reads.
 */
#include <gtest/gtest.h>

#include "ModelBaseTestSupport.h"
#include "Plat.DateTime.h"
#include "Plat.Exceptions.h"
#include "TXJBillingDates.h"
#include "TXJvarList.h"

namespace {

// Gives the same date-time double the accessors return, so equality checks compare exact values.
double D(int y, int m, int d) { return plat::EncodeDate(y, m, d); }

class TXJBillingDatesTest : public TModelBaseFixture {
protected:
    TXJBillingDates Dates;
    // Dereferenced without a check: the set holds electricity and natural-gas entries from its
    // creation, as the first test pins down.
    TXJBillingDate& Elec() { return *Dates.DatesOfEnergy(etElectricity); }
    TXJBillingDate& Gas() { return *Dates.DatesOfEnergy(etNaturalGas); }
};

TEST_F(TXJBillingDatesTest, CreationGivesFourEmptyEntriesOverTheDefaultYear)
{
    // The four entries come in a fixed energy order, and etOther has none, so asking for it gives
    // null rather than a new entry.
    ASSERT_EQ(Dates.Count(), 4);
    const TXJEnergyType order[] = {etElectricity, etNaturalGas, etPropane, etMazoutOil};
    for (int i = 0; i < 4; ++i) EXPECT_EQ(Dates.Items(i)->TypeOf(), order[i]);
    EXPECT_EQ(Dates.DatesOfEnergy(etOther), nullptr);
    EXPECT_EQ(Dates.FirstDate(), D(2007, 1, 1));
    EXPECT_EQ(Dates.LastDate(), D(2007, 12, 31));
    EXPECT_FALSE(Dates.GetEnabled());
}

TEST_F(TXJBillingDatesTest, OneDateIsNotEnabledAndReadsTheDefaults)
{
    // A single date makes no period: the entry stays disabled and keeps the 2007 defaults, and
    // UpdatePeriod leaves the set's period alone.
    Elec().AddDate(2009, 1, 15);
    EXPECT_FALSE(Elec().GetEnabled());
    EXPECT_EQ(Elec().FirstDate(), D(2007, 1, 1));
    EXPECT_EQ(Elec().LastDate(), D(2007, 12, 31));
    Dates.UpdatePeriod();
    EXPECT_EQ(Dates.FirstDate(), D(2007, 1, 1));
}

TEST_F(TXJBillingDatesTest, ThreeDatesMakeTwoPeriodsWithoutSplit)
{
    Elec().AddDate(2009, 1, 15);
    Elec().AddDate(2009, 2, 14);
    Elec().AddDate(2009, 3, 16);
    EXPECT_TRUE(Elec().GetEnabled());
    EXPECT_EQ(Elec().NbDates(), 3);
    // 2009-01-15 to 2009-03-16 is 60 days apart; the total of 61 counts both end days.
    EXPECT_EQ(Elec().NbDaysTotal(), 61);
    EXPECT_FALSE(Elec().HaveSplitYear());
    EXPECT_EQ(Elec().SplitLastDate(), Elec().LastDate());
    EXPECT_EQ(Elec().SplitFirstDate(), Elec().FirstDate());
    EXPECT_EQ(Elec().DateString(2), "2009,3,16");
    EXPECT_EQ(Elec().DateInputHR(0), "D\t2009\t1\t15");
}

TEST_F(TXJBillingDatesTest, DatesOverNewYearAreSplit)
{
    // The dates cross December 31, so the entry splits: the first part ends 2008-12-31 and the
    // second starts 2009-01-01.
    Elec().AddDate(2008, 11, 20);
    Elec().AddDate(2009, 2, 19);
    EXPECT_TRUE(Elec().HaveSplitYear());
    EXPECT_EQ(Elec().SplitLastDate(), D(2008, 12, 31));
    EXPECT_EQ(Elec().SplitFirstDate(), D(2009, 1, 1));
    // An index past the stored dates reads -1.
    EXPECT_EQ(Elec().GetIndexedDate(4), -1);
}

TEST_F(TXJBillingDatesTest, DatesKeepTheirOrderAndAreStoredOnce)
{
    // Dates keep their insertion order, so the first date stays March 1 although January 1 is
    // earlier; the repeated March 1 is dropped, leaving two.
    Elec().AddDate(2009, 3, 1);
    Elec().AddDate(2009, 1, 1);
    Elec().AddDate(2009, 3, 1);
    EXPECT_EQ(Elec().NbDates(), 2);
    EXPECT_EQ(Elec().FirstDate(), D(2009, 3, 1));
    EXPECT_EQ(Elec().GetDate(2), -1);
    EXPECT_EQ(Elec().GetDate(-1), -1);
    EXPECT_EQ(plat::YearOf(Elec().GetDate(5)), 1899);
}

TEST_F(TXJBillingDatesTest, DateTexts)
{
    // A well-formed text naming an impossible day throws; texts without exactly three numeric
    // fields, the empty text included, are skipped and add nothing.
    EXPECT_THROW(Elec().AddDate(std::string("2009,2,30")), plat::EConvertError);
    for (const char* ignored : {"2009,2", "a,b,c", "2009,2,3,4", ""}) {
        Elec().AddDate(std::string(ignored));
        EXPECT_EQ(Elec().NbDates(), 0) << ignored;
    }
    // Spaces as separators and quoted fields are both accepted.
    Elec().AddDate(std::string("2009 3 31"));
    Elec().AddDate(std::string("\"2009\",4,30"));
    ASSERT_EQ(Elec().NbDates(), 2);
    EXPECT_EQ(Elec().GetDate(0), D(2009, 3, 31));
    EXPECT_EQ(Elec().GetDate(1), D(2009, 4, 30));
}

TEST_F(TXJBillingDatesTest, UpdatePeriodSpansTheEnabledEnergies)
{
    // Electricity and gas each get two dates and so are enabled; the period runs from the earliest
    // first date (gas, 2008-12-01) to the latest last date (electricity, 2009-12-14). Gas crosses
    // the new year, so its split-first date 2009-01-01 is the earliest one.
    Elec().AddDate(2009, 1, 15);
    Elec().AddDate(2009, 12, 14);
    Gas().AddDate(2008, 12, 1);
    Gas().AddDate(2009, 11, 30);
    Dates.DatesOfEnergy(etPropane)->AddDate(2001, 1, 1);   // not enabled: ignored
    Dates.UpdatePeriod();
    EXPECT_EQ(Dates.FirstDate(), D(2008, 12, 1));
    EXPECT_EQ(Dates.LastDate(), D(2009, 12, 14));
    EXPECT_EQ(Dates.RunPeriodDate(1), D(2009, 12, 14));   // the latest split-last date
    EXPECT_EQ(Dates.RunPeriodDate(2), D(2009, 1, 1));   // the earliest split-first date
}

TEST_F(TXJBillingDatesTest, DumpListsEveryDateWithoutChangingThem)
{
    Elec().AddDate(2009, 1, 15);
    Elec().AddDate(2009, 2, 14);
    // The dump writes each date under "DatesString - <index>", the energy's name under TypeOf and
    // the day total, 31 for January 15 to February 14 counted inclusively.
    TXJvarList sl;
    Elec().Vlist(sl);
    EXPECT_EQ(sl.GetVarS("DatesString - 1", ""), "2009,2,14");
    EXPECT_EQ(sl.GetVarS("TypeOf", ""), "Electricité");
    EXPECT_EQ(sl.GetVarI("NbDaysTotal", 0), 31);
    EXPECT_EQ(Elec().NbDates(), 2);
}

}   // namespace
