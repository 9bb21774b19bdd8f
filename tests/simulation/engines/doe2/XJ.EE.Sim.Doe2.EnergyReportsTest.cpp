// The DOE-2 energy report readers (PS-B, PS-D, PS-E, PS-F, PS-H, BEPS, BEPU) on hand-written listings of
// both engines.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "Plat.Debug.h"
#include "Plat.StringList.h"
#include "Plat.Text.h"
#include "TXJCustomReport.h"
#include "XJ.EE.Sim.Doe2.ExtractClass.h"
#include "XJ.EE.Sim.Factory.h"
#include "XJ.EE.Sim.Links.h"
#include "XJ.EE.Sim.Registration.h"
#include "XJ.basics.h"

namespace {

// Builds the path of a listing under the doe2 fixture folder. The root comes from the
// MOR_TEST_FIXTURES macro, so the build must define it. Read and the cut-listing test both go
// through here, so they load the same files.
std::string Fixture(const std::string& Name) { return std::string(MOR_TEST_FIXTURES) + "/simulation/doe2/" + Name; }

// Every read builds a fresh extractor over its listing and a reader for one report key. The engine
// the extractor sees comes from the Engine member, which each read sets before indexing.
class TEnergyReportsTest : public ::testing::Test {
protected:
    // The model link returns whatever Engine holds when it is called, not its value at SetUp. So
    // ReadLines can switch between DOE-2.1E and DOE-2.2 from one read to the next within the same
    // test.
    void SetUp() override
    {
        // The lambda captures this and ignores the building it is given. It stays valid only while
        // the fixture lives, which Links spans as a member.
        ModelLinks().BuildingCalculationType = [this](const TXJCustomBuilding*) { return Engine; };
        // The engine's listing index comes with the engines' registration.
        RegisterEngineFactories();
    }
    // Hands the extractor a building pointer without constructing a building: sixteen zeroed bytes
    // aligned to 16. The calculation-type link is the only shown code that receives it, and it
    // never looks at it.
    TXJCustomBuilding* Building() { return reinterpret_cast<TXJCustomBuilding*>(&FStorage); }

    // The reader of Key over the listing's lines, indexed by the engine's own index.
    template <class R>
    std::unique_ptr<R> ReadLines(TXJCalculationType engine, const plat::TStringList& lines, const std::string& Key)
    {
        // Set before Extract and ReadReport, because both may ask the link for the engine. Reading
        // DOE-2.2 text with the engine left at ctDOE2 reads it the DOE-2.1E way, as the PS-H test
        // shows.
        Engine = engine;
        // Replaces the previous extractor, if any, so Ex owns only the latest read's extractor.
        Ex = std::make_unique<TXJCustomExtractor>(Building());
        // The listing is indexed here, before the reader exists; the reader is then created
        // against this index under Key.
        Ex->Extract(lines, 0, "", false);
        // XJCreate makes the reader of type R for Key over the extractor. ReadReport then fills
        // it, and its Defined and Cut flags tell whether the report was found whole.
        auto r = XJCreate<R>(Ex.get(), Key);
        r->ReadReport();
        return r;
    }
    // Splits Text into lines, so hand-written listings in this file run through the same path as
    // fixture files.
    template <class R>
    std::unique_ptr<R> ReadText(TXJCalculationType engine, const std::string& Text, const std::string& Key)
    {
        plat::TStringList lines;
        lines.SetText(Text);
        return ReadLines<R>(engine, lines, Key);
    }
    // Loads a fixture file by its bare name, as Fixture resolves it.
    template <class R>
    std::unique_ptr<R> Read(TXJCalculationType engine, const std::string& File, const std::string& Key)
    {
        plat::TStringList lines;
        lines.LoadFromFile(Fixture(File));
        return ReadLines<R>(engine, lines, Key);
    }

    // Both scoped objects are members, so they are constructed before SetUp and destroyed after
    // each test, bracketing the factory registration and the link set in SetUp.
    TXJScopedFactory Factories;
    TXJScopedModelLinks Links;
    // Stays ctDOE2 until the first read sets it; afterwards it keeps the engine of the last read.
    TXJCalculationType Engine = ctDOE2;
    // Owner of the last read's extractor; reset on each read.
    std::unique_ptr<TXJCustomExtractor> Ex;

private:
    // Backing bytes for Building(); never written after zero-initialisation.
    alignas(16) unsigned char FStorage[16] = {};
};

// Used only to label traces: any engine other than ctDOE2 is named DOE-2.2.
const char* EngineName(TXJCalculationType e) { return e == ctDOE2 ? "DOE-2.1E" : "DOE-2.2"; }

using TRenames = std::vector<std::pair<std::string, std::string>>;

// The listing's lines up to the first one that starts (blanks aside) with CutBefore, without the lines that start
// with Drop, a line starting with a rename's first word starting with its second; "" changes nothing.
std::string Edited(const std::string& Text, const std::string& CutBefore, const std::string& Drop = "",
                   const TRenames& Renames = {})
{
    // Each output line ends with "\n", so a text without a final newline gains one. An empty
    // CutBefore and Drop with no renames gives the text back line for line.
    plat::TStringList in;
    in.SetText(Text);
    std::string out;
    for (int i = 0; i < in.Count(); ++i) {
        std::string line = in.Get(i);
        // The cut and drop tests look at the trimmed line, so indentation does not matter to them.
        // Renames look at the raw line, so they only hit a name in the first column.
        const std::string trimmed = plat::Trim(line);
        // Breaks before adding the matching line, so the cut line and everything after it are
        // gone. An example is "MON/DY" in the PS-F listing, which stops inside the electric year
        // block.
        if (!CutBefore.empty() && trimmed.starts_with(CutBefore)) break;
        if (!Drop.empty() && trimmed.starts_with(Drop)) continue;
        // Renames run in order on the same line, so a later rename can match what an earlier one
        // wrote. A shorter new name is padded to the old length so the columns keep their offsets.
        // For example, "M-ELEC" becomes "EM1" followed by 3 blanks. A longer one shifts the rest
        // right.
        for (const auto& [from, to] : Renames)
            if (line.starts_with(from + " "))
                line = to + std::string(from.size() > to.size() ? from.size() - to.size() : 0, ' ') +
                    line.substr(from.size());
        out += line + "\n";
    }
    return out;
}

// A DOE-2.2 utility summary, two meters of the project's names, the gas demand in THERM/HR.
const char* const Doe22PsbListing = R"(test data, hand-written for this project
SMALL OFFICE                                                            DOE-2.2-48z    2/03/2019    13:58:04  BDL RUN  1

REPORT- PS-B Utility and Fuel Use Summary                                                      WEATHER FILE- CHICAGO, IL
---------------------------------------------------------------------------------------------------------------------------------


                     JAN      FEB      MAR      APR      MAY      JUN      JUL      AUG      SEP      OCT      NOV      DEC    TOTAL
                -------- -------- -------- -------- -------- -------- -------- -------- -------- -------- -------- -------- --------
M-ELEC        ELECTRICITY
KWH              98500.0 113268.0      0.0      0.0      0.0      0.0      0.0      0.0      0.0      0.0      0.0      0.0 211768.0
MAX KW             245.0    285.0      0.0      0.0      0.0      0.0      0.0      0.0      0.0      0.0      0.0      0.0    285.0
DAY/HR             23/ 9    14/15     0/ 0     0/ 0     0/ 0     0/ 0     0/ 0     0/ 0     0/ 0     0/ 0     0/ 0     0/ 0    14/15

M-NGAS        NATURAL-GAS
THERM             2104.0   1724.0      0.0      0.0      0.0      0.0      0.0      0.0      0.0      0.0      0.0      0.0   3828.0
MAX THERM/HR         9.5      8.8      0.0      0.0      0.0      0.0      0.0      0.0      0.0      0.0      0.0      0.0      9.5
DAY/HR              5/ 7     3/ 6     0/ 0     0/ 0     0/ 0     0/ 0     0/ 0     0/ 0     0/ 0     0/ 0     0/ 0     0/ 0     5/ 7
)";

// DOE-2.2 end uses by fuel, an electric meter (its year block closed by the transformer losses) and a gas meter.
const char* const Doe22PsfListing = R"(test data, hand-written for this project
SMALL OFFICE                                                            DOE-2.2-48z    2/03/2019    13:58:04  BDL RUN  1

REPORT- PS-F Energy End-Use Summary for          M-ELEC                                        WEATHER FILE- CHICAGO, IL
---------------------------------------------------------------------------------------------------------------------------------


                             TASK     MISC    SPACE    SPACE     HEAT    PUMPS     VENT   REFRIG  HT PUMP   DOMEST      EXT
                  LIGHTS   LIGHTS    EQUIP  HEATING  COOLING   REJECT    & AUX     FANS  DISPLAY  SUPPLEM  HOT WTR    USAGE    TOTAL
                -------- -------- -------- -------- -------- -------- -------- -------- -------- -------- -------- -------- --------
JAN
KWH              34000.0      0.0  30000.0      0.0  20000.0      0.0   2000.0  11000.0      0.0      0.0      0.0   1500.0  98500.0
MAX KW              90.0      0.0     80.0      0.0     40.0      0.0      6.0     25.0      0.0      0.0      0.0      4.0    245.0
DAY/HR             23/ 9    23/ 9    23/ 9    23/ 9    23/ 9    23/ 9    23/ 9    23/ 9    23/ 9    23/ 9    23/ 9    23/ 9    23/ 9
PEAK ENDUSE         90.0      0.0     80.0      0.0     40.0      0.0      6.0     25.0      0.0      0.0      0.0      0.0    241.0
PEAK PCT            37.3      0.0     33.2      0.0     16.6      0.0      2.5     10.4      0.0      0.0      0.0      0.0    100.0

FEB
KWH              35156.0      0.0  31000.0      0.0  32012.0      0.0   2100.0  11500.0      0.0      0.0      0.0   1500.0 113268.0
MAX KW              92.0      0.0     82.0      0.0     75.0      0.0      6.0     26.0      0.0      0.0      0.0      4.0    285.0
DAY/HR             14/15    14/15    14/15    14/15    14/15    14/15    14/15    14/15    14/15    14/15    14/15    14/15    14/15
PEAK ENDUSE         92.0      0.0     82.0      0.0     75.0      0.0      6.0     26.0      0.0      0.0      0.0      4.0    281.0
PEAK PCT            32.5      0.0     29.0      0.0     26.5      0.0      2.1      9.2      0.0      0.0      0.0      0.0    100.0
                ======== ======== ======== ======== ======== ======== ======== ======== ======== ======== ======== ======== ========
KWH              69156.0      0.0  61000.0      0.0  52012.0      0.0   4100.0  22500.0      0.0      0.0      0.0   3000.0 211768.0
MAX KW              92.0      0.0     82.0      0.0     75.0      0.0      6.0     26.0      0.0      0.0      0.0      4.0    285.0
MON/DY              2/14     2/14     2/14     2/14     2/14     2/14     2/14     2/14     2/14     2/14     2/14     2/14     2/14
PEAK ENDUSE         92.0      0.0     82.0      0.0     75.0      0.0      6.0     26.0      0.0      0.0      0.0      4.0    281.0
PEAK PCT            32.5      0.0     29.0      0.0     26.5      0.0      2.1      9.2      0.0      0.0      0.0      0.0    100.0

               YEARLY TRANSFORMER LOSSES =     0.0 KWH


SMALL OFFICE                                                            DOE-2.2-48z    2/03/2019    13:58:04  BDL RUN  1

REPORT- PS-F Energy End-Use Summary for          M-NGAS                                        WEATHER FILE- CHICAGO, IL
---------------------------------------------------------------------------------------------------------------------------------


                             TASK     MISC    SPACE    SPACE     HEAT    PUMPS     VENT   REFRIG  HT PUMP   DOMEST      EXT
                  LIGHTS   LIGHTS    EQUIP  HEATING  COOLING   REJECT    & AUX     FANS  DISPLAY  SUPPLEM  HOT WTR    USAGE    TOTAL
                -------- -------- -------- -------- -------- -------- -------- -------- -------- -------- -------- -------- --------
JAN
THERM                0.0      0.0      0.0   2104.0      0.0      0.0      0.0      0.0      0.0      0.0      0.0      0.0   2104.0
MAX THERM/HR         0.0      0.0      0.0      9.5      0.0      0.0      0.0      0.0      0.0      0.0      0.0      0.0      9.5
DAY/HR              5/ 7     5/ 7     5/ 7     5/ 7     5/ 7     5/ 7     5/ 7     5/ 7     5/ 7     5/ 7     5/ 7     5/ 7     5/ 7
PEAK ENDUSE          0.0      0.0      0.0      9.5      0.0      0.0      0.0      0.0      0.0      0.0      0.0      0.0      9.5
PEAK PCT             0.0      0.0      0.0    100.0      0.0      0.0      0.0      0.0      0.0      0.0      0.0      0.0    100.0

FEB
THERM                0.0      0.0      0.0   1724.0      0.0      0.0      0.0      0.0      0.0      0.0      0.0      0.0   1724.0
MAX THERM/HR         0.0      0.0      0.0      8.8      0.0      0.0      0.0      0.0      0.0      0.0      0.0      0.0      8.8
DAY/HR              3/ 6     3/ 6     3/ 6     3/ 6     3/ 6     3/ 6     3/ 6     3/ 6     3/ 6     3/ 6     3/ 6     3/ 6     3/ 6
PEAK ENDUSE          0.0      0.0      0.0      8.8      0.0      0.0      0.0      0.0      0.0      0.0      0.0      0.0      8.8
PEAK PCT             0.0      0.0      0.0    100.0      0.0      0.0      0.0      0.0      0.0      0.0      0.0      0.0    100.0
                ======== ======== ======== ======== ======== ======== ======== ======== ======== ======== ======== ======== ========
THERM                0.0      0.0      0.0   3828.0      0.0      0.0      0.0      0.0      0.0      0.0      0.0      0.0   3828.0
MAX THERM/HR         0.0      0.0      0.0      9.5      0.0      0.0      0.0      0.0      0.0      0.0      0.0      0.0      9.5
MON/DY              1/ 5     1/ 5     1/ 5     1/ 5     1/ 5     1/ 5     1/ 5     1/ 5     1/ 5     1/ 5     1/ 5     1/ 5     1/ 5
PEAK ENDUSE          0.0      0.0      0.0      9.5      0.0      0.0      0.0      0.0      0.0      0.0      0.0      0.0      9.5
PEAK PCT             0.0      0.0      0.0    100.0      0.0      0.0      0.0      0.0      0.0      0.0      0.0      0.0    100.0
)";

// DOE-2.2 BEPS and BEPU of an all-electric and gas building: no fuel-oil meter, the summary after the gas meter.
const char* const Doe22BepListing = R"(test data, hand-written for this project
SMALL OFFICE                                                            DOE-2.2-48z    2/03/2019    13:58:04  BDL RUN  1

REPORT- BEPS Building Energy Performance                                                       WEATHER FILE- CHICAGO, IL
---------------------------------------------------------------------------------------------------------------------------------


                             TASK     MISC    SPACE    SPACE     HEAT    PUMPS     VENT   REFRIG  HT PUMP   DOMEST      EXT
                  LIGHTS   LIGHTS    EQUIP  HEATING  COOLING   REJECT    & AUX     FANS  DISPLAY  SUPPLEM  HOT WTR    USAGE    TOTAL
                -------- -------- -------- -------- -------- -------- -------- -------- -------- -------- -------- -------- --------

M-ELEC        ELECTRICITY
MBTU               236.0      0.0    208.1      0.0    177.5      0.0     14.0     76.8      0.0      0.0      0.0     10.2    722.6

M-NGAS        NATURAL-GAS
MBTU                 0.0      0.0      0.0    382.8      0.0      0.0      0.0      0.0      0.0      0.0      0.0      0.0    382.8
                ======== ======== ======== ======== ======== ======== ======== ======== ======== ======== ======== ======== ========

MBTU               236.0      0.0    208.1    382.8    177.5      0.0     14.0     76.8      0.0      0.0      0.0     10.2   1105.4

              TOTAL SITE ENERGY      1105.48 MBTU      79.5 KBTU/SQFT-YR GROSS-AREA      79.5 KBTU/SQFT-YR NET-AREA
              TOTAL SOURCE ENERGY    2551.00 MBTU     183.5 KBTU/SQFT-YR GROSS-AREA     183.5 KBTU/SQFT-YR NET-AREA

              PERCENT OF HOURS ANY SYSTEM ZONE OUTSIDE OF THROTTLING RANGE =  2.35
              PERCENT OF HOURS ANY PLANT LOAD NOT SATISFIED                =  0.17
              HOURS ANY ZONE ABOVE COOLING THROTTLING RANGE                =    59
              HOURS ANY ZONE BELOW HEATING THROTTLING RANGE                =     6
              NOTE:  ENERGY IS APPORTIONED HOURLY TO ALL END-USE CATEGORIES.


SMALL OFFICE                                                            DOE-2.2-48z    2/03/2019    13:58:04  BDL RUN  1

REPORT- BEPU Building Utility Performance                                                      WEATHER FILE- CHICAGO, IL
---------------------------------------------------------------------------------------------------------------------------------


                             TASK     MISC    SPACE    SPACE     HEAT    PUMPS     VENT   REFRIG  HT PUMP   DOMEST      EXT
                  LIGHTS   LIGHTS    EQUIP  HEATING  COOLING   REJECT    & AUX     FANS  DISPLAY  SUPPLEM  HOT WTR    USAGE    TOTAL
                -------- -------- -------- -------- -------- -------- -------- -------- -------- -------- -------- -------- --------

M-ELEC        ELECTRICITY
KWH               69156.       0.   61000.       0.   52012.       0.    4100.   22500.       0.       0.       0.    3000.  211768.

M-NGAS        NATURAL-GAS
THERM                 0.       0.       0.    3828.       0.       0.       0.       0.       0.       0.       0.       0.    3828.

              TOTAL ELECTRICITY     211768. KWH        15.242 KWH   /SQFT-YR GROSS-AREA     15.242 KWH   /SQFT-YR NET-AREA
              TOTAL NATURAL-GAS       3828. THERM       0.276 THERM /SQFT-YR GROSS-AREA      0.276 THERM /SQFT-YR NET-AREA

              PERCENT OF HOURS ANY SYSTEM ZONE OUTSIDE OF THROTTLING RANGE =  2.35
              PERCENT OF HOURS ANY PLANT LOAD NOT SATISFIED                =  0.17
              HOURS ANY ZONE ABOVE COOLING THROTTLING RANGE                =    59
              HOURS ANY ZONE BELOW HEATING THROTTLING RANGE                =     6
              NOTE:  ENERGY IS APPORTIONED HOURLY TO ALL END-USE CATEGORIES.
)";

// Reads the PS-B fixture of each engine. It checks one month of electricity and one of gas, that
// the year equals the months' sum, and the meter names, units, fuel order, and the -1 of unlisted
// fuels.
TEST_F(TEnergyReportsTest, PsbMetersByMonthAndTheYear)
{
    struct TCase {
        TXJCalculationType Engine;
        const char* File;
        // Only these first months enter the year check: 3 for the DOE-2.1E fixture, 12 for
        // DOE-2.2.
        int Months;   // months the listing prints
        double ElecJan, ElecPeakJan, ElecDayJan, ElecHourJan;
        double GasFeb, GasPeakFeb, GasDayFeb, GasHourFeb;
        // Consumption unit, then demand unit. The DOE-2.1E fixture gives gas in MBTU and DOE-2.2
        // in THERM; both give gas demand in MBTUH.
        const char* GasUnits[2];
        // Whether the fixture lists a propane meter. A listed fuel with no use reads 0, an
        // unlisted one -1.
        bool PropaneListed;
    };
    const TCase cases[] = {
        {ctDOE2, "energy-psb-21.txt", 3, 1000, 12, 15, 9, 30, 0.4, 4, 8, {"MBTU", "MBTUH"}, false},
        {ctDOE22, "energy-psb-22.txt", 12, 29760, 10, 1, 14, 2, 2, 3, 6, {"THERM", "MBTUH"}, true},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(EngineName(c.Engine));
        auto psb = Read<TXJDOE2rapportPSB>(c.Engine, c.File, "PS-B");
        // ASSERT leaves the whole test, so a DOE-2.1E failure also skips the DOE-2.2 case.
        ASSERT_TRUE(psb->Defined());
        EXPECT_EQ(psb->GetEnergyConsumption(etElectricity, mJan), c.ElecJan);
        EXPECT_EQ(psb->GetPeakDemand(etElectricity, mJan), c.ElecPeakJan);
        // Index 0 of the peak pair is the day and index 1 the hour. The DOE-2.1E case expects day
        // 15, hour 9 for January electricity.
        EXPECT_EQ(psb->GetPeakDayHour(etElectricity, mJan, 0), c.ElecDayJan);
        EXPECT_EQ(psb->GetPeakDayHour(etElectricity, mJan, 1), c.ElecHourJan);
        EXPECT_EQ(psb->GetEnergyConsumption(etNaturalGas, mFeb), c.GasFeb);
        EXPECT_EQ(psb->GetPeakDemand(etNaturalGas, mFeb), c.GasPeakFeb);
        EXPECT_EQ(psb->GetPeakDayHour(etNaturalGas, mFeb, 0), c.GasDayFeb);
        EXPECT_EQ(psb->GetPeakDayHour(etNaturalGas, mFeb, 1), c.GasHourFeb);
        // The year is the sum of the months, whether printed or summed by the reader.
        for (TXJEnergyType e : {etElectricity, etNaturalGas}) {
            double sum = 0;
            // The months are taken as values 0 to Months-1, which assumes TXJMonth counts from
            // January in listing order.
            for (int m = 0; m < c.Months; ++m) sum += psb->GetEnergyConsumption(e, static_cast<TXJMonth>(m));
            // EXPECT_DOUBLE_EQ allows the rounding of adding up decimal months; the other checks
            // compare exactly.
            EXPECT_DOUBLE_EQ(psb->GetEnergyConsumption(e, mTot), sum) << int(e);
        }
        // Both fixtures name their meters EM1 and GM1, whatever the engine.
        EXPECT_EQ(psb->GetMeter(etElectricity), "EM1");
        EXPECT_EQ(psb->GetMeter(etNaturalGas), "GM1");
        EXPECT_EQ(psb->GetUnit(etElectricity, 0), "KWH");
        EXPECT_EQ(psb->GetUnit(etElectricity, 1), "KW");
        EXPECT_EQ(psb->GetUnit(etNaturalGas, 0), c.GasUnits[0]);
        EXPECT_EQ(psb->GetUnit(etNaturalGas, 1), c.GasUnits[1]);
        // Fuels are listed in the order the report prints them: electricity first, then natural
        // gas.
        EXPECT_EQ(psb->GetListFuel(0), etElectricity);
        EXPECT_EQ(psb->GetListFuel(1), etNaturalGas);
        EXPECT_EQ(psb->FuelDefined(etPropane), c.PropaneListed);
        // Propane is listed only in the DOE-2.2 fixture, so there it reads 0; DOE-2.1E reads -1
        // for a fuel it does not print.
        EXPECT_EQ(psb->GetEnergyConsumption(etPropane, mJan), c.PropaneListed ? 0 : -1);
        // Coal is in neither fixture, so its peak reads -1 too.
        EXPECT_EQ(psb->GetPeakDemand(etCoal, mJan), -1);
    }
}

TEST_F(TEnergyReportsTest, PseEndUsesByKindAndMonth)
{
    // DOE-2.1E: rows of fixed widths, a field of asterisks reads 0; the fuel block's total is the rows' sum.
    auto pse = Read<TXJDOE2rapportPSE>(ctDOE2, "energy-pse-21.txt", "PS-E");
    ASSERT_TRUE(pse->Defined());
    // Only two electric end uses are in the DOE-2.1E fixture; the one at list index 1 is space
    // heating.
    EXPECT_EQ(pse->GetNbOfEndUses(uElectrical), 2);
    EXPECT_EQ(pse->GetListEndUse(uElectrical, 1), ueSpaceHeat);
    EXPECT_EQ(pse->GetListEndUse(uFuel, 1), ueDomHotWater);
    EXPECT_EQ(pse->GetEnergyEndUse(uElectrical, ueAreaLights, mJan), 10);
    // The year of area lights, 186, is read or summed from the listing's months; January alone
    // gives 10.
    EXPECT_EQ(pse->GetEnergyEndUse(uElectrical, ueAreaLights, mTot), 186);
    EXPECT_EQ(pse->GetPeakUsage(uElectrical, ueAreaLights, mTot), 2.5);
    EXPECT_EQ(pse->GetPeakDayHour(uElectrical, ueAreaLights, mMar, 0), 3);
    EXPECT_EQ(pse->GetPeakDayHour(uElectrical, ueAreaLights, mMar, 1), 10);
    EXPECT_EQ(pse->GetEnergyEndUse(uElectrical, ueSpaceHeat, mApr), 0);   // asterisks
    EXPECT_EQ(pse->GetEnergyEndUse(uElectrical, ueTotal, mApr), 13);
    EXPECT_EQ(pse->GetEnergyEndUse(uFuel, ueTotal, mJan), 110);
    // Unlike PS-B's -1, an end use this report does not define reads 0 for energy.
    EXPECT_FALSE(pse->EndUseDefined(uElectrical, ueTaskLights));
    EXPECT_EQ(pse->GetEnergyEndUse(uElectrical, ueTaskLights, mJan), 0);

    // DOE-2.2: two electric meters add their energies and keep the larger peak with its day and hour.
    auto pse22 = Read<TXJDOE2rapportPSE>(ctDOE22, "energy-pse-22.txt", "PS-E");
    ASSERT_TRUE(pse22->Defined());
    // DOE-2.2 prints its thirteen end-use columns for fuel; list index 11 is exterior lights.
    EXPECT_EQ(pse22->GetNbOfEndUses(uFuel), 13);
    EXPECT_EQ(pse22->GetListEndUse(uFuel, 11), ueExtLights);
    // January misc equipment of 70 and its year of 130 are sums over the two electric meters.
    EXPECT_EQ(pse22->GetEnergyEndUse(uElectrical, ueMiscEquipmt, mJan), 70);
    EXPECT_EQ(pse22->GetEnergyEndUse(uElectrical, ueMiscEquipmt, mTot), 130);
    struct TPeak {
        TXJUsageID Use;
        TXJMonth Month;
        double Peak, Day, Hour;
    };
    // Each row gives the expected peak, day and hour for one end use and month. They show that a
    // month's peak comes from whichever meter's is larger.
    const TPeak peaks[] = {
        {ueMiscEquipmt, mJan, 6, 1, 10},   // the first meter's
        {ueMiscEquipmt, mFeb, 5, 9, 15},   // the second meter's
        {ueMiscEquipmt, mTot, 6, 1, 10},   // the second meter's year is lower: the first meter's day and hour stay
        {ueAreaLights, mTot, 10, 5, 9},   // the first meter's only: the second, without lights, hides nothing
    };
    // The trace names the use and month by their enum numbers, so a failing row can be found in
    // the table.
    for (const TPeak& p : peaks) {
        SCOPED_TRACE(std::to_string(p.Use) + " " + std::to_string(p.Month));
        EXPECT_EQ(pse22->GetPeakUsage(uElectrical, p.Use, p.Month), p.Peak);
        EXPECT_EQ(pse22->GetPeakDayHour(uElectrical, p.Use, p.Month, 0), p.Day);
        EXPECT_EQ(pse22->GetPeakDayHour(uElectrical, p.Use, p.Month, 1), p.Hour);
    }
    // Lights only on the first meter: still defined after the second, which has none.
    EXPECT_TRUE(pse22->EndUseDefined(uElectrical, ueAreaLights));
    // 200 is the first meter's year alone, since the second meter has no lights.
    EXPECT_EQ(pse22->GetEnergyEndUse(uElectrical, ueAreaLights, mTot), 200);
    EXPECT_EQ(pse22->GetPeakUsage(uElectrical, ueSpaceHeat, mJan), 12);
    EXPECT_FALSE(pse22->EndUseDefined(uElectrical, ueTaskLights));   // 0 on every meter
    EXPECT_EQ(pse22->GetEnergyEndUse(uElectrical, ueTaskLights, mTot), 0);
    // DOE-2.2 fuel space heating in January is 400, with its peak on day 4.
    EXPECT_EQ(pse22->GetEnergyEndUse(uFuel, ueSpaceHeat, mJan), 400);
    EXPECT_EQ(pse22->GetPeakDayHour(uFuel, ueSpaceHeat, mJan, 0), 4);
    // Lights use no fuel here, so the fuel block leaves them undefined.
    EXPECT_FALSE(pse22->EndUseDefined(uFuel, ueAreaLights));

    // Either layout: the electric year total is the sum of the end uses' years.
    for (const TXJDOE2rapportPSE* r : {pse.get(), pse22.get()}) {
        double sum = 0;
        for (int u = ueAreaLights; u < ueTotal; ++u)
            sum += r->GetEnergyEndUse(uElectrical, static_cast<TXJUsageID>(u), mTot);
        EXPECT_EQ(r->GetEnergyEndUse(uElectrical, ueTotal, mTot), sum);
    }
}

// Reads PS-F of DOE-2.1E and DOE-2.2 and checks three values per end use and month, plus peak days
// and hours.
TEST_F(TEnergyReportsTest, PsfEndUsesOfEachEnergy)
{
    auto psf = Read<TXJDOE2rapportPSF>(ctDOE2, "energy-psf-21.txt", "PS-F");
    ASSERT_TRUE(psf->Defined());
    struct TValue {
        TXJUsageID Use;
        TXJMonth Month;
        double V0, V1, V2;
    };
    // DOE-2.1E rows: January area lights give 0, 100 and 1; December gives 0, 111 and 12; April
    // and May space heating differ only in the middle value.
    for (const TValue& v : {TValue{ueAreaLights, mJan, 0, 100, 1}, TValue{ueAreaLights, mDec, 0, 111, 12},
                            TValue{ueSpaceHeat, mApr, 0, 0, 7}, TValue{ueSpaceHeat, mMay, 0, 50, 7}}) {
        EXPECT_EQ(psf->GetEndUseValue(etElectricity, v.Use, 0, v.Month), v.V0);
        EXPECT_EQ(psf->GetEndUseValue(etElectricity, v.Use, 1, v.Month), v.V1);
        EXPECT_EQ(psf->GetEndUseValue(etElectricity, v.Use, 2, v.Month), v.V2);
    }
    // The March electric peak is 22, on day 3 at hour 12.
    EXPECT_EQ(psf->GetPeakDemand(etElectricity, mMar), 22);
    EXPECT_EQ(psf->GetPeakDayHour(etElectricity, mMar, 0), 3);
    EXPECT_EQ(psf->GetPeakDayHour(etElectricity, mMar, 1), 12);
    EXPECT_EQ(psf->GetEndUseValue(etSteam, ueSpaceHeat, 1, mJan), 0);   // beyond the table: not read

    // The DOE-2.2 fixture holds electricity and fuel oil, each with January and February blocks.
    auto psf22 = Read<TXJDOE2rapportPSF>(ctDOE22, "energy-psf-22.txt", "PS-F");
    ASSERT_TRUE(psf22->Defined());
    struct TValue22 {
        TXJEnergyType Energy;
        TXJUsageID Use;
        TXJMonth Month;
        double V0, V1, V2;
    };
    // The year of area lights adds the months (100 + 90 = 190). It keeps the larger demand, 10,
    // with January's third value, 8.
    for (const TValue22& v : {TValue22{etElectricity, ueAreaLights, mJan, 100, 10, 8},
                              TValue22{etElectricity, ueAreaLights, mFeb, 90, 9, 7},
                              TValue22{etElectricity, ueAreaLights, mTot, 190, 10, 8},
                              TValue22{etMazoutOil, ueSpaceHeat, mJan, 60, 2, 1}}) {
        EXPECT_EQ(psf22->GetEndUseValue(v.Energy, v.Use, 0, v.Month), v.V0) << int(v.Energy) << " " << int(v.Month);
        EXPECT_EQ(psf22->GetEndUseValue(v.Energy, v.Use, 1, v.Month), v.V1) << int(v.Energy) << " " << int(v.Month);
        EXPECT_EQ(psf22->GetEndUseValue(v.Energy, v.Use, 2, v.Month), v.V2) << int(v.Energy) << " " << int(v.Month);
    }
    // A later meter keeps the earlier meters' peak days and hours.
    EXPECT_EQ(psf22->GetPeakDayHour(etElectricity, mJan, 0), 3);
    EXPECT_EQ(psf22->GetPeakDayHour(etElectricity, mFeb, 1), 12);
    EXPECT_EQ(psf22->GetPeakDayHour(etMazoutOil, mJan, 0), 5);

    // Either layout: a year is the sum of its months where the listing prints them all.
    EXPECT_EQ(psf22->GetEndUseValue(etElectricity, ueAreaLights, 0, mTot),
              psf22->GetEndUseValue(etElectricity, ueAreaLights, 0, mJan) +
                  psf22->GetEndUseValue(etElectricity, ueAreaLights, 0, mFeb));
}

// Reads PS-D loads by label and mode for DOE-2.1E, and its overloads and loop entries for DOE-2.2.
TEST_F(TEnergyReportsTest, PsdLoadsAndOverloads)
{
    auto psd = Read<TXJDOE2rapportPSD>(ctDOE2, "energy-psd-21.txt", "PS-D");
    ASSERT_TRUE(psd->Defined());
    struct TLoad {
        const char* Label;
        TXJEnergyTransfertMode Mode;
        double Value;
    };
    // A label and mode the listing does not pair, such as BOILER in cooling or AFTER-TOTAL, reads
    // 0 rather than failing.
    for (const TLoad& l :
         {TLoad{"BOILER", etmHeating, 120.5}, TLoad{"hot-water", etmHeating, 8.5}, TLoad{"CHILLER", etmCooling, 300},
          TLoad{"TOTAL", etmCooling, 400}, TLoad{"AFTER-TOTAL", etmCooling, 0}, TLoad{"BOILER", etmCooling, 0}})
        EXPECT_EQ(psd->GetLoadValue(l.Label, l.Mode), l.Value) << l.Label;
    // Overload values are kept per transfer mode: 55 for heating, 66 for cooling.
    EXPECT_EQ(psd->GetOverLoaded(etmHeating), 55);
    EXPECT_EQ(psd->GetOverLoaded(etmCooling), 66);

    auto psd22 = Read<TXJDOE2rapportPSD>(ctDOE22, "energy-psd-22.txt", "PS-D");
    ASSERT_TRUE(psd22->Defined());
    // DOE-2.2 keeps its loops in slNames as "name=value" strings, in listing order.
    EXPECT_EQ(psd22->slNames.ToVector(), (std::vector<std::string>{"EC-LOOP=12.5", "EF-LOOP=3.5"}));
    EXPECT_EQ(psd22->GetLoopOverLoad(wltHot), 7);
    EXPECT_EQ(psd22->GetLoopOverLoad(wltChilled), 9);
    // A loop type the listing does not print reads 0, and so does the DOE-2.1E-style heating
    // overload under DOE-2.2.
    EXPECT_EQ(psd22->GetLoopOverLoad(wltHeatPump), 0);
    EXPECT_EQ(psd22->GetOverLoaded(etmHeating), 0);
}

// PS-H keeps, for each equipment page, the numbers of its year line, found by name. It does so
// only when the engine is DOE-2.2.
TEST_F(TEnergyReportsTest, PshReadsTheYearLineOfEachEquipmentOnlyInDoe22)
{
    auto psh = Read<TXJDOE2rapportPSH>(ctDOE22, "energy-psh-22.txt", "PS-H");
    ASSERT_TRUE(psh->Defined());
    // Index 0 and 1 are the year line's first two numbers for that equipment; index 2, beyond
    // them, reads 0.
    EXPECT_EQ(psh->GetUnitLoad("BOILER-1", 0), 1234.5);
    EXPECT_EQ(psh->GetUnitLoad("BOILER-1", 1), 567.8);
    // The lowercase name finds CHILLER-1, so this lookup does not depend on case.
    EXPECT_EQ(psh->GetUnitLoad("chiller-1", 0), 40);   // the first "YR" line with numbers
    EXPECT_EQ(psh->GetUnitLoad("CHILLER-1", 1), 20);
    // PUMP-1's year line gives no number at index 0, so it reads 0.
    EXPECT_EQ(psh->GetUnitLoad("PUMP-1", 0), 0);
    EXPECT_EQ(psh->GetUnitLoad("BOILER-1", 2), 0);

    // A page without a year line before another equipment's adds nothing; the last page read cannot lack it.
    const std::string noYear = "test data, hand-written for this project\n"
                               "REPORT- PS-H Loads and Energy Usage for   PUMP-1    WEATHER FILE- TEST SITE\n"
                               "   MONTH   FLOW\n JAN   12.0\n\n\n\n"
                               "REPORT- PS-H Loads and Energy Usage for   BOILER-1  WEATHER FILE- TEST SITE\n"
                               " YR     -10.0   2.0\n";
    // PUMP-1's page ends without a year line, yet the reading goes on. Only BOILER-1, which has
    // one, is named, and the report stays defined.
    auto between = ReadText<TXJDOE2rapportPSH>(ctDOE22, noYear, "PS-H");
    EXPECT_TRUE(between->Defined());
    EXPECT_EQ(between->slNames.ToVector(), std::vector<std::string>{"BOILER-1"});
    // The search starts at offset 60, past the first heading (it begins at 41, after the
    // 41-character first line). So it finds BOILER-1's heading, and the kept text ends on PUMP-1's
    // page without a year line, which reads as cut.
    auto last = ReadText<TXJDOE2rapportPSH>(ctDOE22, noYear.substr(0, noYear.find("REPORT- PS-H", 60)), "PS-H");
    EXPECT_TRUE(last->Cut());

    // The same DOE-2.2 fixture read as DOE-2.1E is defined yet names nothing, so its loads read 0.
    auto psh21 = Read<TXJDOE2rapportPSH>(ctDOE2, "energy-psh-22.txt", "PS-H");
    EXPECT_TRUE(psh21->Defined());
    EXPECT_EQ(psh21->slNames.Count(), 0);
    EXPECT_EQ(psh21->GetUnitLoad("BOILER-1", 0), 0);
}

// Reads BEPS and then BEPU from the same fixture for each engine. BEPS gives end uses per fuel,
// totals, percents and hours; BEPU gives utility units and leaves space heating unread.
TEST_F(TEnergyReportsTest, BepsAndBepuAreReadApart)
{
    struct TCase {
        TXJCalculationType Engine;
        const char* File;
        double Lights, Heat, GasHeat, ElecTotal;
        int Fuels, EndUses;
        const char* ElecUnit;
        // Two "PERCENT" lines and two hours lines. DOE-2.1E prints no hours here, so both read 0.
        double Percent[2], Hours[2];
        // Total, then per gross area, then per net area, as the DOE-2.2 summary lines print them.
        double ElecTotals[3];
        double BepuLights;
        const char* BepuUnit;
    };
    const TCase cases[] = {
        {ctDOE2,
         "energy-bep-21.txt",
         100,
         50,
         80,
         160,
         2,
         3,
         "MBTU",
         {1.5, 2.5},
         {0, 0},
         {160, 46.9, 1.5},
         29300,
         "KWH"},
        {ctDOE22, "energy-bep-22.txt", 10, 20, 40, 65, 4, 13, "MBTU", {1.5, 0}, {12, 30}, {65, 1.2, 1.1}, 2930, "KWH"},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(EngineName(c.Engine));
        auto beps = Read<TXJDOE2rapportBEP>(c.Engine, c.File, "BEPS");
        ASSERT_TRUE(beps->Defined());
        EXPECT_EQ(beps->GetAnnualEnergy(etElectricity, ueAreaLights), c.Lights);
        EXPECT_EQ(beps->GetAnnualEnergy(etElectricity, ueSpaceHeat), c.Heat);
        EXPECT_EQ(beps->GetAnnualEnergy(etNaturalGas, ueSpaceHeat), c.GasHeat);
        EXPECT_EQ(beps->GetAnnualEnergy(etElectricity, ueTotal), c.ElecTotal);
        // BEPS reads -1 for an end use it does not define, unlike PS-E's 0.
        EXPECT_EQ(beps->GetAnnualEnergy(etElectricity, ueTaskLights), -1);
        EXPECT_EQ(beps->NbOfFuels(), c.Fuels);
        EXPECT_EQ(beps->NBOfEndUses(), c.EndUses);
        EXPECT_EQ(beps->GetListFuel(1), etNaturalGas);
        EXPECT_EQ(beps->GetUnit(etElectricity), c.ElecUnit);
        // Both fixtures give two total lines, the second listed as natural gas.
        EXPECT_EQ(beps->NbOfTotalEnergy(), 2);
        EXPECT_EQ(beps->GetListTotalEnergy(1), etNaturalGas);
        for (int k = 0; k < 3; ++k) EXPECT_EQ(beps->GetTotalEnergy(etElectricity, k), c.ElecTotals[k]) << k;
        for (int k = 0; k < 2; ++k) {
            EXPECT_EQ(beps->GetPercent(k), c.Percent[k]) << k;
            EXPECT_EQ(beps->GetHours(k), c.Hours[k]) << k;
        }
        // Either layout: the electric total is the sum of the electric end uses.
        double sum = 0;
        // Only defined uses are summed, since an undefined one reads -1 and would lower the sum.
        for (int u = ueAreaLights; u < ueTotal; ++u)
            if (beps->EnergyDefined(etElectricity, static_cast<TXJUsageID>(u)))
                sum += beps->GetAnnualEnergy(etElectricity, static_cast<TXJUsageID>(u));
        EXPECT_EQ(beps->GetAnnualEnergy(etElectricity, ueTotal), sum);

        // A second reader over the same listing with key "BEPU" reads that report alone, so BEPS
        // figures never leak into it.
        auto bepu = Read<TXJDOE2rapportBEP>(c.Engine, c.File, "BEPU");
        ASSERT_TRUE(bepu->Defined());
        EXPECT_EQ(bepu->GetAnnualEnergy(etElectricity, ueAreaLights), c.BepuLights);
        // Space heating reads -1 in both fixtures' BEPU, for electricity and gas alike.
        EXPECT_EQ(bepu->GetAnnualEnergy(etElectricity, ueSpaceHeat), -1);
        EXPECT_EQ(bepu->GetAnnualEnergy(etNaturalGas, ueSpaceHeat), -1);
        EXPECT_EQ(bepu->GetUnit(etElectricity), c.BepuUnit);
    }
}

// The DOE-2.2 summaries are whole once their hours lines are read: the note the engine prints below them is
// not needed.
TEST_F(TEnergyReportsTest, YearlySummariesAreWholeWithoutTheirNote)
{
    // Copies the DOE-2.2 fixture without its NOTE lines. The count check proves exactly two were
    // dropped, one per report, so the test really reads note-less reports.
    plat::TStringList full;
    full.LoadFromFile(Fixture("energy-bep-22.txt"));
    plat::TStringList noNote;
    for (int i = 0; i < full.Count(); ++i)
        if (!plat::Trim(full.Get(i)).starts_with("NOTE:")) noNote.Add(full.Get(i));
    ASSERT_EQ(noNote.Count(), full.Count() - 2);
    for (const char* key : {"BEPS", "BEPU"}) {
        SCOPED_TRACE(key);
        // Both reports must read defined and not cut, and reach their last hours line: GetHours(1)
        // gives 30, as in the full fixture.
        auto r = ReadLines<TXJDOE2rapportBEP>(ctDOE22, noNote, key);
        EXPECT_TRUE(r->Defined());
        EXPECT_FALSE(r->Cut());
        EXPECT_EQ(r->GetHours(1), 30);
    }
}

// A listing that ends inside an energy report (the engine stopped in the middle of its tables): the report is
// not defined, on either engine, so that none of its figures stands for a result.
TEST_F(TEnergyReportsTest, AReportTheListingEndsInsideIsNotRead)
{
    struct TCase {
        const char* What;
        TXJCalculationType Engine;
        const char* File;
        const char* Key;
        const char* CutBefore;   // the listing ends before the first line that starts with this text
        std::size_t Keep = 0;   // or with that line's first characters, when given: a line never finished
    };
    const TCase cases[] = {
        {"PS-B after its second month", ctDOE2, "energy-psb-21.txt", "PS-B", "MAR"},
        {"PS-B inside a month", ctDOE2, "energy-psb-21.txt", "PS-B", "10 14"},
        {"PS-B inside its year block", ctDOE2, "energy-psb-21.txt", "PS-B", "2400.0"},
        {"PS-E before the total of its electric block", ctDOE2, "energy-pse-21.txt", "PS-E", "====="},
        {"PS-F between the two lines of an end use", ctDOE2, "energy-psf-21.txt", "PS-F", "1        2"},
        {"BEPS before the rule of its totals", ctDOE2, "energy-bep-21.txt", "BEPS", "---------"},
        {"PS-B inside a meter", ctDOE22, "energy-psb-22.txt", "PS-B", "MAX    MBTUH"},
        {"PS-E before its year block", ctDOE22, "energy-pse-22.txt", "PS-E", "FEB"},
        {"PS-F inside a month", ctDOE22, "energy-psf-22.txt", "PS-F", "DIV KW 8"},
        {"BEPS after a meter's name", ctDOE22, "energy-bep-22.txt", "BEPS", "MBTU 10"},
        {"BEPS on a meter's row cut in half", ctDOE22, "energy-bep-22.txt", "BEPS", "MBTU 0 0 0 40", 12},
        {"BEPS after its meter rows", ctDOE22, "energy-bep-22.txt", "BEPS", "TOTAL ELECTRICITY"},
        {"BEPS on a total cut in half", ctDOE22, "energy-bep-22.txt", "BEPS", "TOTAL NATURAL-GAS", 30},
        {"BEPS before its hours lines", ctDOE22, "energy-bep-22.txt", "BEPS", "HOURS ANY ZONE ABOVE"},
        {"BEPS on its last hours line cut in half", ctDOE22, "energy-bep-22.txt", "BEPS", "HOURS ANY ZONE BELOW", 40},
        {"PS-B on a demand line cut in half", ctDOE22, "energy-psb-22.txt", "PS-B", "MAX    MBTUH", 20},
        {"PS-B on a peak day line cut in half", ctDOE22, "energy-psb-22.txt", "PS-B", "2/6 3/6", 20},
        {"PS-E on an end-use line cut in half", ctDOE22, "energy-pse-22.txt", "PS-E", "KWH 100 0 40", 14},
        {"PS-E on a peak day line cut in half", ctDOE22, "energy-pse-22.txt", "PS-E", "6/9 0/0", 12},
        {"PS-H before a page's year line", ctDOE22, "energy-psh-22.txt", "PS-H", "YR     -1234.5"},
        {"PS-H on a year line cut in half", ctDOE22, "energy-psh-22.txt", "PS-H", "YR        40.0", 15},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(std::string(EngineName(c.Engine)) + ", " + c.What);
        plat::TStringList full;
        full.LoadFromFile(Fixture(c.File));
        plat::TStringList cut;
        bool found = false;
        // Copies lines until the first whose trimmed text starts with CutBefore; lines after it
        // are never added. With Keep, the matched raw line is kept to that many characters,
        // leading blanks included.
        for (int i = 0; i < full.Count() && !found; ++i) {
            found = plat::Trim(full.Get(i)).rfind(c.CutBefore, 0) == 0;
            if (!found)
                cut.Add(full.Get(i));
            else if (c.Keep > 0)
                cut.Add(full.Get(i).substr(0, c.Keep));
        }
        // Without a match the cut listing would equal the full one and the case would prove
        // nothing. ASSERT leaves the whole test.
        ASSERT_TRUE(found);
        // The whole listing reads; the cut one does not.
        const auto check = [&](auto reader) {
            // The full listing is read first, so a case fails if the fixture itself does not read
            // whole.
            auto complete = ReadLines<std::remove_cvref_t<decltype(*reader)>>(c.Engine, full, c.Key);
            EXPECT_TRUE(complete->Defined());
            EXPECT_FALSE(complete->Cut());
            auto r = ReadLines<std::remove_cvref_t<decltype(*reader)>>(c.Engine, cut, c.Key);
            EXPECT_FALSE(r->Defined());
            EXPECT_TRUE(r->Cut());
        };
        const std::string key = c.Key;
        // Any key other than PS-B, PS-E, PS-F and PS-H goes to the BEP reader, which serves both
        // BEPS and BEPU.
        if (key == "PS-B")
            check(static_cast<TXJDOE2rapportPSB*>(nullptr));
        else if (key == "PS-E")
            check(static_cast<TXJDOE2rapportPSE*>(nullptr));
        else if (key == "PS-F")
            check(static_cast<TXJDOE2rapportPSF*>(nullptr));
        else if (key == "PS-H")
            check(static_cast<TXJDOE2rapportPSH*>(nullptr));
        else
            check(static_cast<TXJDOE2rapportBEP*>(nullptr));
    }
}

// Listings wider or longer than the fixed tables: the extra is left aside with a debug line.
TEST_F(TEnergyReportsTest, OverlongTablesRunClean)
{
    // Collects debug lines from the readers. The checks before the sink is restored are all
    // EXPECT, so the restore at the end always runs while debug is still alive.
    std::vector<std::string> debug;
    const plat::TDebugSink old = plat::SetDebugSink([&](const std::string& s) { debug.push_back(s); });
    // Prepends the first line every listing here starts with.
    const auto lines = [](const std::string& text) {
        plat::TStringList sl;
        sl.SetText("test data, hand-written for this project\n" + text);
        return sl;
    };
    std::string fuels, numbers;
    // Fourteen columns of fuel names and of values, more than the readers keep.
    for (int i = 0; i < 14; ++i) {
        fuels += " ELECTRICITY";
        numbers += " 1";
    }
    // BEPS: 14 columns, 20 end-use rows, 14 totals, 3 "PERCENT" lines.
    std::string beps = "REPORT- BEPS X\n head\n ENERGY TYPE" + fuels + "\n SITE" + fuels + "\n c\n c\n";
    for (int r = 0; r < 20; ++r) beps += " AREA LIGHTS" + numbers + "\n";
    beps += " ----\n" + numbers + "\n";
    for (int r = 0; r < 14; ++r) beps += " TOTAL ELECTRICITY 1 2 3\n";
    for (int r = 0; r < 3; ++r) beps += " PERCENT = 4\n";
    auto bep = ReadLines<TXJDOE2rapportBEP>(ctDOE2, lines(beps), "BEPS");
    EXPECT_TRUE(bep->Defined());
    // Of 14 columns, 20 rows, 14 totals and 3 percent lines, 10 fuels, 16 end uses and 11 totals
    // are kept. The report still reads defined, and the second percent is 4.
    EXPECT_EQ(bep->NbOfFuels(), 10);
    EXPECT_EQ(bep->NBOfEndUses(), 16);
    EXPECT_EQ(bep->NbOfTotalEnergy(), 11);
    EXPECT_EQ(bep->GetPercent(1), 4);

    // PS-B: 14 meters, up to the year block that closes the table.
    std::string psb = "REPORT- PS-B X\n head\n" + fuels + "\n" + fuels + "\n U N I" + fuels + fuels +
        "\n MONTH\n JAN\n" + numbers + "\n" + numbers + "\n" + numbers + numbers + "\n ----\n TOTAL\n" + numbers +
        "\n" + numbers + "\n";
    auto b = ReadLines<TXJDOE2rapportPSB>(ctDOE2, lines(psb), "PS-B");
    EXPECT_TRUE(b->Defined());
    // Eleven of the 14 meters are kept, and January's first value still reads 1.
    EXPECT_EQ(b->NbOfFuels(), 11);
    EXPECT_EQ(b->GetEnergyConsumption(etElectricity, mJan), 1);

    // PS-E: 20 rows of one kind, then the total that closes them.
    std::string pse = "REPORT- PS-E X\n head\n ELECTRICAL\n c\n c\n";
    // Each row is three lines: name with values, a second row of values, and a day/hour row.
    for (int r = 0; r < 20; ++r) pse += "AREA LIGHTS           1        1\n              1 1\n              1/1 1/1\n";
    pse += "              =====\nTOTAL 20 20\n";
    auto e = ReadLines<TXJDOE2rapportPSE>(ctDOE2, lines(pse), "PS-E");
    EXPECT_TRUE(e->Defined());
    // The 20 rows of area lights are capped at 16, and January reads 1.
    EXPECT_EQ(e->GetNbOfEndUses(uElectrical), 16);
    EXPECT_EQ(e->GetEnergyEndUse(uElectrical, ueAreaLights, mJan), 1);

    // Puts back the sink saved at the start, so later tests do not write into this test's vector.
    plat::SetDebugSink(old);
    // At least one debug line per overflow: BEPS columns, rows, totals and percents, PS-B columns
    // and PS-E rows.
    EXPECT_GE(debug.size(), 5u);   // columns, rows, totals, "PERCENT" of BEPS; PS-B columns; PS-E rows
}

// DOE-2.2 prints the demand unit of a fuel with a "/" in it: the unit reads whole, as printed.
TEST_F(TEnergyReportsTest, Doe22PsbUnitsReadAsPrinted)
{
    // The hand-written DOE-2.2 PS-B above is read as text, not from a fixture.
    auto psb = ReadText<TXJDOE2rapportPSB>(ctDOE22, Doe22PsbListing, "PS-B");
    ASSERT_TRUE(psb->Defined());
    struct TCase {
        TXJEnergyType Energy;
        const char* Meter;
        const char* Units[2];
        double Feb, PeakFeb, Year;
    };
    // Gas demand reads "THERM/HR", slash kept. The years equal the months: 98500 + 113268 = 211768
    // and 2104 + 1724 = 3828.
    const TCase cases[] = {
        {etElectricity, "M-ELEC", {"KWH", "KW"}, 113268, 285, 211768},
        {etNaturalGas, "M-NGAS", {"THERM", "THERM/HR"}, 1724, 8.8, 3828},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Meter);
        EXPECT_EQ(psb->GetMeter(c.Energy), c.Meter);
        EXPECT_EQ(psb->GetUnit(c.Energy, 0), c.Units[0]);
        EXPECT_EQ(psb->GetUnit(c.Energy, 1), c.Units[1]);
        EXPECT_EQ(psb->GetEnergyConsumption(c.Energy, mFeb), c.Feb);
        EXPECT_EQ(psb->GetPeakDemand(c.Energy, mFeb), c.PeakFeb);
        EXPECT_EQ(psb->GetEnergyConsumption(c.Energy, mTot), c.Year);
    }
}

// A DOE-2.2 PS-F reads to the end of its year block; what the engine prints below it (the transformer losses of an
// electric meter) is no new block, and the meter that follows is read too.
TEST_F(TEnergyReportsTest, Doe22PsfReadsToItsYearBlockWhateverFollows)
{
    // The line after which another line is inserted, to show that text after the year block does
    // not end the reading.
    const std::string losses = "YEARLY TRANSFORMER LOSSES =     0.0 KWH\n";
    std::string more = Doe22PsfListing;
    // Inserts right after the losses line, so the multiplier line sits between the electric block
    // and the gas meter's page.
    more.insert(more.find(losses) + losses.size(), "               METER MULTIPLIER =   1.00\n");
    struct TCase {
        const char* What;
        std::string Listing;
        bool Complete;
    };
    const TCase cases[] = {
        {"as printed", Doe22PsfListing, true},
        {"without the transformer losses", Edited(Doe22PsfListing, "", "YEARLY TRANSFORMER"), true},
        {"another line below the transformer losses", more, true},
        {"cut inside the electric year block", Edited(Doe22PsfListing, "MON/DY"), false},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.What);
        auto psf = ReadText<TXJDOE2rapportPSF>(ctDOE22, c.Listing, "PS-F");
        EXPECT_EQ(psf->Defined(), c.Complete);
        EXPECT_EQ(psf->Cut(), !c.Complete);
        // A cut listing has no values worth checking; only its flags are.
        if (!c.Complete) continue;
        struct TValue {
            TXJEnergyType Energy;
            TXJUsageID Use;
            TXJMonth Month;
            double V0, V1, V2;
        };
        // January lights give energy 34000, maximum 90 and peak percent 37.3. The year gives 69156
        // (34000 + 35156), 92 and 32.5. Exterior usage's year percent prints 0.0 although its
        // demand is 4.
        for (const TValue& v : {TValue{etElectricity, ueAreaLights, mJan, 34000, 90, 37.3},
                                TValue{etElectricity, ueAreaLights, mTot, 69156, 92, 32.5},
                                TValue{etElectricity, ueTotal, mTot, 211768, 285, 100},
                                TValue{etElectricity, ueExtLights, mTot, 3000, 4, 0},
                                TValue{etNaturalGas, ueSpaceHeat, mFeb, 1724, 8.8, 100},
                                TValue{etNaturalGas, ueSpaceHeat, mTot, 3828, 9.5, 100}}) {
            SCOPED_TRACE(std::to_string(v.Energy) + " " + std::to_string(v.Use) + " " + std::to_string(v.Month));
            EXPECT_EQ(psf->GetEndUseValue(v.Energy, v.Use, 0, v.Month), v.V0);
            EXPECT_EQ(psf->GetEndUseValue(v.Energy, v.Use, 1, v.Month), v.V1);
            EXPECT_EQ(psf->GetEndUseValue(v.Energy, v.Use, 2, v.Month), v.V2);
        }
        // The year block prints month and day ("2/14"), so its pair reads 2 and 14. January gas
        // "5/ 7" reads 5 and 7, blank after the slash and all.
        EXPECT_EQ(psf->GetPeakDayHour(etElectricity, mTot, 0), 2);
        EXPECT_EQ(psf->GetPeakDayHour(etElectricity, mTot, 1), 14);
        EXPECT_EQ(psf->GetPeakDayHour(etNaturalGas, mJan, 0), 5);
        EXPECT_EQ(psf->GetPeakDayHour(etNaturalGas, mJan, 1), 7);
    }
}

// DOE-2.2 prints only the meters the building has; the summary follows the last of them, whichever it is.
TEST_F(TEnergyReportsTest, Doe22BepSummaryFollowsTheLastMeter)
{
    // Three values per total line: the total, then per gross area, then per net area.
    struct TTotal {
        TXJEnergyType Energy;
        double Values[3];
    };
    struct TCase {
        const char* Key;
        double ElecLights, GasHeat;
        const char* Units[2];
        TTotal Totals[2];
    };
    // BEPS totals are site and source energy. Its 1105.48 comes from the summary line, not from
    // the MBTU row's 1105.4. BEPU totals are one per fuel in its own unit.
    const TCase cases[] = {
        {"BEPS", 236, 382.8, {"MBTU", "MBTU"}, {{etSite, {1105.48, 79.5, 79.5}}, {etSource, {2551, 183.5, 183.5}}}},
        {"BEPU",
         69156,
         3828,
         {"KWH", "THERM"},
         {{etElectricity, {211768, 15.242, 15.242}}, {etNaturalGas, {3828, 0.276, 0.276}}}},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Key);
        auto bep = ReadText<TXJDOE2rapportBEP>(ctDOE22, Doe22BepListing, c.Key);
        ASSERT_TRUE(bep->Defined());
        EXPECT_FALSE(bep->Cut());
        EXPECT_EQ(bep->GetAnnualEnergy(etElectricity, ueAreaLights), c.ElecLights);
        EXPECT_EQ(bep->GetAnnualEnergy(etNaturalGas, ueSpaceHeat), c.GasHeat);
        // The listing has no fuel-oil meter, so its space heating reads -1.
        EXPECT_EQ(bep->GetAnnualEnergy(etMazoutOil, ueSpaceHeat), -1);
        EXPECT_EQ(bep->GetUnit(etElectricity), c.Units[0]);
        EXPECT_EQ(bep->GetUnit(etNaturalGas), c.Units[1]);
        ASSERT_EQ(bep->NbOfTotalEnergy(), 2);
        for (int t = 0; t < 2; ++t) {
            EXPECT_EQ(bep->GetListTotalEnergy(t), c.Totals[t].Energy) << t;
            for (int k = 0; k < 3; ++k)
                EXPECT_EQ(bep->GetTotalEnergy(c.Totals[t].Energy, k), c.Totals[t].Values[k]) << t;
        }
        // Both reports read the same percent and hours lines printed below their totals.
        EXPECT_EQ(bep->GetPercent(0), 2.35);
        EXPECT_EQ(bep->GetPercent(1), 0.17);
        EXPECT_EQ(bep->GetHours(0), 59);
        EXPECT_EQ(bep->GetHours(1), 6);
    }
}

// A complete BEPS or BEPU whose meters the project did not name (the engine's default names) is not read, and
// says so: it is not a listing cut short.
TEST_F(TEnergyReportsTest, Doe22BepWithoutTheProjectsMetersIsNotTakenForCut)
{
    // Renames both meters to names the project did not give; padding keeps the columns in place.
    const TRenames engineMeters{{"M-ELEC", "EM1"}, {"M-NGAS", "FM1"}};
    struct TCase {
        const char* What;
        const char* Key;
        std::string Listing;
        bool Cut, NoProjectMeter;
        std::vector<std::string> EngineMeters;
    };
    // With renamed meters, each report is complete yet undefined, not cut, and flagged as lacking
    // project meters. EngineMeters lists the printed names in order. A cut before the first meter
    // line is cut, not flagged, and names no meters.
    const TCase cases[] = {
        {"BEPS, the engine's meters",
         "BEPS",
         Edited(Doe22BepListing, "", "", engineMeters),
         false,
         true,
         {"EM1", "FM1"}},
        {"BEPU, the engine's meters",
         "BEPU",
         Edited(Doe22BepListing, "", "", engineMeters),
         false,
         true,
         {"EM1", "FM1"}},
        {"BEPS cut before its first meter", "BEPS", Edited(Doe22BepListing, "M-ELEC"), true, false, {}},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.What);
        // Each case builds its listing as text, so no fixture is needed.
        auto bep = ReadText<TXJDOE2rapportBEP>(ctDOE22, c.Listing, c.Key);
        EXPECT_FALSE(bep->Defined());
        EXPECT_EQ(bep->Cut(), c.Cut);
        EXPECT_EQ(bep->NoProjectMeter(), c.NoProjectMeter);
        EXPECT_EQ(bep->EngineMeters(), c.EngineMeters);
    }
}

}   // namespace
