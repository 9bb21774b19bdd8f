/*
 * Tests TXJDesignDays, which takes a city's design-day values from one of two sources: the
 * V.DESIGN.DAYS section of the variable library, under the reference city's abbreviation, or a
 * pair of EnergyPlus SizingPeriod:DesignDay objects, one for heating and one for cooling. It then
 * writes those values into an engine input as DD_ and SP_ fields. Custom objects are only stored
 * by LoadCustomValues and are read when LoadValues runs. That read needs both the heating and the
 * cooling object, and the EnergyPlus reader the engines register. Some values are derived rather
 * than read: the temperature difference at index 9, the wind sectors at 10 and 11, and the dew
 * points at 12 and 13.
 */
#include <gtest/gtest.h>

#include "ModelBaseTestSupport.h"
#include "Plat.Exceptions.h"
#include "Plat.StringList.h"
#include "Plat.Text.h"
#include "TXJDesignDays.h"
#include "TXJInputFile.h"
#include "TempDir.h"
#include "XJ.EE.Sim.Factory.h"
#include "XJ.EE.Sim.Links.h"
#include "XJ.EE.Sim.Registration.h"
#include "XJ.UnitConversion.h"

namespace {

plat::TStringList Lines(std::initializer_list<std::string> items)
{
    plat::TStringList sl;
    for (const std::string& s : items) sl.Add(s);
    return sl;
}

// A design-day object of a weather file, one field per line as EnergyPlus writes them.
plat::TStringList DesignDayObject(const std::string& name, const std::string& fields1to6, int day, int month)
{
    plat::TStringList sl;
    sl.Add("SizingPeriod:DesignDay,");
    sl.Add("  " + name + ",   !- Name");
    // After the name come the six "|"-separated fields, then fields 7 to 9 as zeros, then the day
    // and the month; the month ends with ";", which closes the object.
    for (const std::string& f : plat::SplitText(fields1to6, "|")) sl.Add("  " + f + ",   !- field");
    for (int i = 7; i <= 9; ++i) sl.Add("  0,   !- field");
    sl.Add("  " + std::to_string(day) + ",   !- Day of Month");
    sl.Add("  " + std::to_string(month) + ";   !- Month");
    return sl;
}

class TXJDesignDaysTest : public TModelBaseFixture {
protected:
    void SetUp() override
    {
        TModelBaseFixture::SetUp();
        // The custom objects are read by the EnergyPlus reader the engines register.
        RegisterEngineFactories();
        // The reference city selects the MTL line of the library, and the year goes into every
        // run-period text, as in "JAN 21,2009".
        ModelLinks().ProjectReferenceCity = [](const TXJProject*) { return rcMontreal; };
        ModelLinks().ProjectRunPeriodYear = [](const TXJProject*) { return 2009; };
        auto lib = XJCreate<TXJInputFile>();
        // The BAG line sits beside MTL, so the lookup must pick the city's own line. The nine MTL
        // items are returned as GetValue(0) to GetValue(8).
        lib->loadLib(Lines({"[==V.DESIGN.DAYS==]", "BAG=1|2|3", "MTL=-24.1|101000|5|270|29.5|9.8|22.7|4.6|225"}));
        SimulationGlobals().VariableLibrary.Fill(std::move(lib));
    }
    TXJScopedFactory Factories;
    TXJScopedModelLinks Links;
    // Built with no project; the two links above ignore their project argument, so they still
    // supply the city and the year.
    TXJDesignDays Days{nullptr};
};

TEST_F(TXJDesignDaysTest, ReferenceCityFromTheLibrary)
{
    Days.LoadValues();
    EXPECT_FALSE(Days.HaveCustomValues());
    EXPECT_EQ(Days.Abrev(), "MTL");
    EXPECT_EQ(Days.Name(), "Montréal");
    EXPECT_EQ(Days.GetValue(0), -24.1);
    EXPECT_EQ(Days.GetValue(8), 225);
    // Index 9 is item 4 minus item 5: 29.5 - 9.8 = 19.7. Indices 10 and 11 come from the
    // directions 270 and 225; the expected sectors match each direction divided by 22.5.
    EXPECT_DOUBLE_EQ(Days.GetValue(9), 19.7);
    EXPECT_EQ(Days.GetValue(10), 12);
    EXPECT_EQ(Days.GetValue(11), 10);
    EXPECT_DOUBLE_EQ(Days.GetValue(12), DewPointTemperature(29.5, 22.7, 101000));
    EXPECT_DOUBLE_EQ(Days.GetValue(13), DewPointTemperature(19.7, 22.7 - 9.8, 101000));
    // Indices outside 0 to 13, whether above or negative, read as 0 instead of raising.
    EXPECT_EQ(Days.GetValue(14), 0);
    EXPECT_EQ(Days.GetValue(-1), 0);
    EXPECT_EQ(Days.GetDay(etmHeating), 21);
    EXPECT_EQ(Days.GetMonth(etmCooling), 7);
    EXPECT_EQ(Days.GetRunPeriod(etmHeating), "JAN 21,2009");
    EXPECT_EQ(Days.GetRunPeriodWeek(etmCooling, 1), "JUL 8,2009");
    EXPECT_EQ(Days.GetRunPeriodWeek(etmHeating, 0), "JAN 14,2009");
}

TEST_F(TXJDesignDaysTest, WindSectorsAtTheEndOfTheCompass)
{
    auto lib = XJCreate<TXJInputFile>();
    lib->loadLib(Lines({"[==V.DESIGN.DAYS==]", "MTL=0|0|0|360|0|0|0|0|359.9"}));
    SimulationGlobals().VariableLibrary.Reset();
    SimulationGlobals().VariableLibrary.Fill(std::move(lib));
    Days.LoadValues();
    // A direction of 360 gives sector 16, not 0, while 359.9 stays in sector 15.
    EXPECT_EQ(Days.GetValue(10), 16);
    EXPECT_EQ(Days.GetValue(11), 15);
}

TEST_F(TXJDesignDaysTest, CustomWeatherFileDesignDays)
{
    TempDir dir;
    // The objects are saved and then loaded back, so the reader sees them with the file's line
    // ends.
    DesignDayObject("CITYNAME AIRPORT 99.6% Condns DB", "-25.3|0|-25.3|100300|4.9|260", 21, 1)
        .SaveToFile(dir / "DDCH.txt");
    DesignDayObject("CITYNAME AIRPORT .4% Condns DB=>MWB", "30.1|10.2|21.4|100300|5.1|225", 21, 7)
        .SaveToFile(dir / "DDRF.txt");
    for (auto [mode, file] : {std::pair{etmHeating, "DDCH.txt"}, std::pair{etmCooling, "DDRF.txt"}}) {
        plat::TStringList sl;
        sl.LoadFromFile(dir / file);
        Days.LoadCustomValues(mode, sl);
    }
    // Custom values map as follows: heating field 1 gives index 0, field 4 gives 1, fields 5 and 6
    // give 2 and 3. Cooling fields 1, 2 and 3 give indices 4, 5 and 6, and fields 5 and 6 give 7
    // and 8. Field 4 of the cooling object is not used.
    Days.LoadValues();
    EXPECT_TRUE(Days.HaveCustomValues());
    EXPECT_EQ(Days.Name(), "CITYNAME");
    EXPECT_EQ(Days.Abrev(), "CITYNAME");
    EXPECT_EQ(Days.GetValue(0), -25.3);
    EXPECT_EQ(Days.GetValue(1), 100300);
    EXPECT_EQ(Days.GetValue(2), 4.9);
    EXPECT_EQ(Days.GetValue(3), 260);
    EXPECT_EQ(Days.GetValue(4), 30.1);
    EXPECT_EQ(Days.GetValue(5), 10.2);
    EXPECT_EQ(Days.GetValue(6), 21.4);
    EXPECT_EQ(Days.GetValue(7), 5.1);
    EXPECT_EQ(Days.GetValue(8), 225);
    EXPECT_DOUBLE_EQ(Days.GetValue(9), 30.1 - 10.2);
    EXPECT_EQ(Days.GetDay(etmCooling), 21);
    EXPECT_EQ(Days.GetMonth(etmCooling), 7);
    EXPECT_EQ(Days.GetMonth(etmHeating), 1);
}

TEST_F(TXJDesignDaysTest, LongFirstWordAndOneCustomListOnly)
{
    // The heating object's name is the one used: its first word stays whole as Name, while Abrev
    // keeps only its first twelve characters.
    Days.LoadCustomValues(etmHeating, DesignDayObject("ABCDEFGHIJKLMNOPQRST AIRPORT", "1|2|3|4|5|6", 2, 1));
    Days.LoadValues();
    EXPECT_EQ(Days.Abrev(), "MTL");   // one list alone: the reference city
    Days.LoadCustomValues(etmCooling, DesignDayObject("X", "1|2|3|4|5|6", 3, 7));
    Days.LoadValues();
    EXPECT_EQ(Days.Name(), "ABCDEFGHIJKLMNOPQRST");
    EXPECT_EQ(Days.Abrev(), "ABCDEFGHIJKL");
}

TEST_F(TXJDesignDaysTest, CustomObjectsWithoutTheEnginesReaderAreRefusedAndKept)
{
    // With no EnergyPlus reader registered, LoadValues raises an error. The stored custom lists
    // stay, so the later LoadValues reads them without their being loaded again.
    ModelFactories().SetExpandFile(ctEPlus, nullptr);
    Days.LoadCustomValues(etmHeating, DesignDayObject("CITY AIRPORT", "1|2|3|4|5|6", 2, 1));
    Days.LoadCustomValues(etmCooling, DesignDayObject("CITY AIRPORT", "1|2|3|4|5|6", 3, 7));
    try {
        Days.LoadValues();
        FAIL() << "a custom object read without its reader";
    } catch (const plat::Exception& e) {
        EXPECT_NE(std::string(e.what()).find("Aucun lecteur d'entrée EnergyPlus"), std::string::npos) << e.what();
    }
    EXPECT_TRUE(Days.HaveCustomValues());
    // Once the engines are there, the same objects read.
    RegisterEngineFactories();
    Days.LoadValues();
    EXPECT_EQ(Days.Name(), "CITY");
    EXPECT_EQ(Days.GetMonth(etmCooling), 7);
}

TEST_F(TXJDesignDaysTest, FieldsOfTheEngineInput)
{
    Days.LoadValues();
    TXJInputFile input;
    Days.Execute(input);
    EXPECT_EQ(input.ListVal.Values("DD_V"), "Montréal");
    EXPECT_EQ(input.ListVal.Values("DD_W"), "MTL");
    EXPECT_EQ(input.ListVal.Values("DD_RPCH"), "JAN 21,2009");
    EXPECT_EQ(input.ListVal.Values("DD_RPRF1"), "JUL 8,2009");
    EXPECT_EQ(input.ListVal.Values("DD_DRF"), "21");
    EXPECT_EQ(input.ListVal.Values("DD_MRF"), "7");
    // Values are written with a decimal point, not in the user's format.
    EXPECT_EQ(input.ListVal.Values("DD_0"), "-24.1");
    EXPECT_EQ(input.ListVal.Values("DD_10"), "12");
    Days.ExecuteMode(input, etmCooling);
    EXPECT_EQ(input.ListVal.Values("SP_T"), "cooling");
    EXPECT_EQ(input.ListVal.Values("SP_S"), "Summer");
    EXPECT_EQ(input.ListVal.Values("SP_0"), "29.5");
    EXPECT_EQ(input.ListVal.Values("SP_1"), "9.8");
    EXPECT_EQ(input.ListVal.Values("SP_6"), "1.00");
    // ExecuteMode overwrites the same SP_ keys each time, so after the heating call they hold only
    // heating values.
    Days.ExecuteMode(input, etmHeating);
    EXPECT_EQ(input.ListVal.Values("SP_1"), "0");
    EXPECT_EQ(input.ListVal.Values("SP_2"), "-24.1");
    EXPECT_EQ(input.ListVal.Values("SP_6"), "0.00");
}

}   // namespace
