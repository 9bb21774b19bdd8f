// The energy history: cleaning of the periods (days to digits, quantities keeping their decimals under
// either locale), the totals, and the four averages with their second values.
#include <gtest/gtest.h>

#include "RecordsTestSupport.h"
#include "XJ.EE.Sim.Types.h"
#include "XJ.EE.XML.EnergyHistory.h"

using records_test::TDoc;
using records_test::TUserLocale;

namespace {

// Builds one history period with DayCount, Quantity and Power cells. Power is left empty when it
// is not given.
std::string Period(const char* Days, const char* Quantity, const char* Power = "")
{
    return std::string("<DataItem><DayCount><Value>") + Days + "</Value></DayCount><Quantity><Value>" + Quantity +
        "</Value></Quantity><Power><Value>" + Power + "</Value></Power></DataItem>";
}

// Wraps the given list elements in Root/EnergyHistory.
TDoc History(const std::string& Lists) { return TDoc("<Root><EnergyHistory>" + Lists + "</EnergyHistory></Root>"); }

}   // namespace

TEST(EnergyHistory, CleaningKeepsDecimalsUnderEitherLocale)
{
    // Number is the expected cleaned Quantity and Power, and Days the expected DayCount. Under
    // fr_CA, spaces are dropped and a comma or a point is the decimal mark, so "1 200" gives 1200.
    // Only the first separator survives, so "1,2,3" gives 1.23. A minus sign is dropped, and "kWh"
    // gives "". Under en_CA the comma groups, so "12,5" gives 125. DayCount keeps digits only.
    struct Case {
        const char* Locale;
        const char* Text;
        const char* Number;   // "Quantity" and "Power"
        const char* Days;   // "DayCount": digits only
    } cases[] = {
        {"fr_CA", "1 200", "1200", "1200"},
        {"fr_CA",
         "1\xC2\xA0"
         "200,75",
         "1200.75", "120075"},
        {"fr_CA", "12,5", "12.5", "125"},
        {"fr_CA", "12.5", "12.5", "125"},
        {"fr_CA", "30 j", "30", "30"},
        {"fr_CA", "-4,5", "4.5", "45"},
        {"fr_CA", "1,2,3", "1.23", "123"},
        {"fr_CA", "kWh", "", ""},
        {"en_CA", "12.5", "12.5", "125"},
        {"en_CA", "1,200.5", "1200.5", "12005"},
        {"en_CA", "12,5", "125", "125"},
        {"en_CA", "30 d", "30", "30"},
    };
    for (const Case& c : cases) {
        TUserLocale locale(c.Locale);
        // The same text goes into all three cells, so one CleanValues call shows both cleaning
        // rules.
        TDoc d = History("<ElectricityHistory>" + Period(c.Text, c.Text, c.Text) + "</ElectricityHistory>");
        auto period = d.Root->Get_EnergyHistory()->Get_ElectricityHistory()->Get_Item(0);
        period->CleanValues();
        EXPECT_EQ(period->Get_Quantity()->Get_Value(), c.Number) << c.Locale << " " << c.Text;
        EXPECT_EQ(period->Get_Power()->Get_Value(), c.Number) << c.Locale << " " << c.Text;
        EXPECT_EQ(period->Get_DayCount()->Get_Value(), c.Days) << c.Locale << " " << c.Text;
    }
}

TEST(EnergyHistory, TotalsReadPointOrTheUsersSeparator)
{
    TUserLocale locale("fr_CA");
    // Under fr_CA both "12.5" and "2,5" read, and "" reads as 0, which gives 15. Power "1,5" reads
    // while "abc" gives 0. Days "x" gives 0, so the total is 30. The annual figures are the total
    // divided by the days, times 365.
    TDoc d = History("<GazHistory>" + Period("10", "12.5", "1,5") + Period("20", "2,5", "") + Period("x", "", "abc") +
                     "</GazHistory>");
    auto gas = d.Root->Get_EnergyHistory()->Get_GazHistory();
    EXPECT_EQ(gas->TotalDays(), 30);
    EXPECT_DOUBLE_EQ(gas->TotalQuantity(), 15);
    EXPECT_DOUBLE_EQ(gas->TotalPower(), 1.5);
    EXPECT_DOUBLE_EQ(gas->AnnualQuantity(), 15.0 / 30 * 365);
    EXPECT_DOUBLE_EQ(gas->AnnualPower(), 1.5 / 30 * 365);
    // A list with no periods gives an annual value of 0 rather than dividing by zero days, and
    // Get_Item does not grow it.
    auto empty = d.Root->Get_EnergyHistory()->Get_PropaneHistory();
    EXPECT_EQ(empty->AnnualQuantity(), 0);
    EXPECT_THROW(empty->Get_Item(0), plat::EListError);
}

TEST(EnergyHistory, AveragesOfEachSource)
{
    TUserLocale locale("fr_CA");
    // The oil factor is applied to both oil lists, which add into one mazout average.
    const double oil = EnergyUnitToKWh(etMazoutOil);
    struct Case {
        const char* Name;
        std::string Lists;
        double Electricity, Gas, Propane, Mazout;
    } cases[] = {
        {"empty", "", 0, 0, 0, 0},
        {"electricity", "<ElectricityHistory>" + Period("30", "3 000") + "</ElectricityHistory>", 36500, 0, 0, 0},
        {"gas and propane",
         "<GazHistory>" + Period("365", "100") + "</GazHistory><PropaneHistory>" + Period("73", "10") +
             "</PropaneHistory>",
         0, 100 * EnergyUnitToKWh(etNaturalGas), 0, 0},
        {"oil 6 alone",
         "<Mazout2History>" + Period("0", "500") + "</Mazout2History><Mazout6History>" + Period("365", "1000") +
             "</Mazout6History>",
         0, 0, 0, 1000 * 0.9074986614394743768 * oil},
        {"both oils",
         "<Mazout2History>" + Period("365", "200") + "</Mazout2History><Mazout6History>" + Period("365", "1000") +
             "</Mazout6History>",
         0, 0, 0, 200 * oil + 1000 * 0.9074986614394743768 * oil},
        {"decimal quantity", "<ElectricityHistory>" + Period("365", "12,5") + "</ElectricityHistory>", 12.5, 0, 0, 0},
    };
    // Propane, 10 over 73 days, gives 10/73*365 = 50 per year, times the propane factor.
    cases[2].Propane = 10.0 / 73 * 365 * EnergyUnitToKWh(etPropane);
    for (const Case& c : cases) {
        TDoc d = History(c.Lists);
        auto history = d.Root->Get_EnergyHistory();
        history->ComputeAverages();
        const double expected[] = {c.Electricity, c.Gas, c.Propane, c.Mazout};
        const IXMLElementCoquillePtr cells[] = {
            history->Get_AverageAnnualElectricityConsumption(), history->Get_AverageAnnualGasConsumption(),
            history->Get_AverageAnnualPropaneConsumption(), history->Get_AverageAnnualMazoutConsumption()};
        for (int i = 0; i < 4; ++i) {
            // The tolerance is relative to the expected value, with 1 added so that it still works
            // for the zero averages. The second value is 3.6 times the first.
            EXPECT_NEAR(cells[i]->Get_ValueDouble(), expected[i], 1e-9 * (1 + expected[i])) << c.Name << " " << i;
            EXPECT_NEAR(cells[i]->Get_PEBCValueDouble(), expected[i] * 3.6, 1e-9 * (1 + expected[i]))
                << c.Name << " " << i;
        }
    }
}

TEST(EnergyHistory, ElectricityOfThirtyDaysGivesExactFigures)
{
    TUserLocale locale("en_CA");
    TDoc d = History("<ElectricityHistory>" + Period("30", "3000") + "</ElectricityHistory>");
    auto history = d.Root->Get_EnergyHistory();
    history->ComputeAverages();
    // Under en_CA the figures are compared exactly: 36500, and 36500*3.6 = 131400.
    EXPECT_EQ(history->Get_AverageAnnualElectricityConsumption()->Get_ValueDouble(), 36500);
    EXPECT_EQ(history->Get_AverageAnnualElectricityConsumption()->Get_PEBCValueDouble(), 131400);
}

TEST(EnergyHistory, PlainChildrenAndTheirDefaults)
{
    TDoc d = History("<Index>2</Index><MinOccurs>abc</MinOccurs>"
                     "<ElectricityHistory>" +
                     Period("1", "1") + "</ElectricityHistory>");
    auto history = d.Root->Get_EnergyHistory();
    // A non-numeric MinOccurs reads as 0, and an absent MaxOccurs reads as 99 until it is set.
    EXPECT_EQ(history->Get_Index(), 2);
    EXPECT_EQ(history->Get_MinOccurs(), 0);
    EXPECT_EQ(history->Get_MaxOccurs(), 99);
    history->Set_MaxOccurs(12);
    EXPECT_EQ(history->Get_MaxOccurs(), 12);
    auto period = history->Get_ElectricityHistory()->Get_Item(0);
    // An absent IsTemplate reads as 0.
    EXPECT_EQ(period->Get_IsTemplate(), 0);
    period->Set_DisplayName("Janvier");
    period->Set_Index(4);
    EXPECT_EQ(period->Get_DisplayName(), "Janvier");
    EXPECT_EQ(period->Get_Index(), 4);
    history->Get_HistorySummary()->Get_TotalConsumption()->Set_Value1(0.25);
    EXPECT_EQ(history->Get_HistorySummary()->Get_TotalConsumption()->Get_Value1(), 0.25);
}
