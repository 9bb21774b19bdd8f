// The DOE-2 loads reports: spaces (LV-B), envelope U-values (LV-D), space peak loads (LS-A), space load
// components (LS-B) and building peak loads (LS-C), read from hand-written listings under both DOE-2 engines,
// which share these layouts.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <numeric>
#include <string>
#include <utility>
#include <vector>

#include "Doe2ListingTestSupport.h"
#include "Plat.DateTime.h"
#include "Plat.Debug.h"
#include "Plat.StringList.h"
#include "Plat.Text.h"
#include "TXJCustomReport.h"
#include "XJ.EE.Sim.Doe2.ExtractClass.h"
#include "XJ.EE.Sim.Factory.h"
#include "XJ.EE.Sim.Links.h"
#include "XJ.EE.Sim.Registration.h"

namespace {

using TEdits = std::vector<std::pair<std::string, std::string>>;
using TTexts = std::vector<std::string>;

// These are the two DOE-2 engines, which the tests below run over the same fixtures.
const TXJCalculationType Engines[] = {ctDOE2, ctDOE22};

class TLoadsReportsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The link reads Engine on each call, so Listing and ListingText set it before building
        // their extractor.
        ModelLinks().BuildingCalculationType = [this](const TXJCustomBuilding*) { return Engine; };
        // The engine's listing index comes with the engines' registration.
        RegisterEngineFactories();
    }

    // An extractor of the engine over the fixture, each edit replacing a text everywhere.
    std::unique_ptr<TXJCustomExtractor> Listing(const std::string& File, TXJCalculationType cEngine,
                                                const TEdits& Edits = {})
    {
        Engine = cEngine;
        plat::TStringList file;
        file.LoadFromFile(std::string(MOR_TEST_FIXTURES) + "/simulation/doe2/" + File);
        std::string text = file.Text();
        // Edits run in order over the whole text and each replaces every occurrence, so a later
        // edit sees the result of the earlier ones.
        for (const auto& [from, to] : Edits) text = plat::StringReplace(text, from, to);
        return ListingText(text, cEngine);
    }

    // An extractor of the engine over a listing written here.
    std::unique_ptr<TXJCustomExtractor> ListingText(const std::string& Text, TXJCalculationType cEngine)
    {
        Engine = cEngine;
        plat::TStringList lines;
        lines.SetText(Text);
        auto ex = std::make_unique<TXJCustomExtractor>(Building());
        // Every test reads through this mode 1 extractor. An undefined index records a failure,
        // but the extractor is still returned so the caller's checks still run.
        ex->Extract(lines, 1, "", false);
        EXPECT_TRUE(ex->SimReport()->Defined());
        return ex;
    }

    template <class R>
    static std::unique_ptr<R> Read(TXJCustomExtractor* Ex, const char* Key)
    {
        // The reader is built on the extractor and key, then read at once. The tests also pass a
        // null extractor, which gives an undefined reader.
        auto r = std::make_unique<R>(Ex, Key);
        r->ReadReport();
        return r;
    }

    // This is the same zeroed 16-byte buffer as in the other fixtures, and the link ignores it.
    TXJCustomBuilding* Building() { return reinterpret_cast<TXJCustomBuilding*>(&FStorage); }

    TXJScopedFactory Factories;
    TXJScopedModelLinks Links;
    TXJCalculationType Engine = ctDOE2;

private:
    alignas(16) unsigned char FStorage[16] = {};
};

double Sum(const std::vector<double>& v) { return std::accumulate(v.begin(), v.end(), 0.0); }

TEST_F(TLoadsReportsTest, LVBReadsTheSpacesOfEveryPageUpToThePrintedCount)
{
    struct TCase {
        const char* Count;   // as printed on the first page
        bool Defined;
        bool Capped;   // a debug line tells the count was cut
        TTexts Names;   // of the spaces read; the air make-up space never counts
        int Exterior;
        double Area, People, Volume;
    };
    // The fixture prints 3 and lists four spaces: NORTH-OFFICE (area 500), 101 (area 300,
    // multiplier 2), SOUTH-OFFICE (400) and EXTRA-ROOM (900). Reading stops at the count or at the
    // last space, whichever comes first. So 2 gives area 800, 4 or an oversized count add
    // EXTRA-ROOM, and a count that is not a number leaves the report undefined.
    const TCase cases[] = {
        {"3", true, false, {"NORTH-OFFICE", "101", "SOUTH-OFFICE"}, 2, 1200, 12, 12000},
        // The line past the count is ignored.
        {"2", true, false, {"NORTH-OFFICE", "101"}, 1, 800, 8, 8000},
        {"4", true, false, {"NORTH-OFFICE", "101", "SOUTH-OFFICE", "EXTRA-ROOM"}, 2, 2100, 21, 21000},
        // A count the report cannot hold: the arrays are sized by its lines, the spaces still read.
        {"99999999999", true, true, {"NORTH-OFFICE", "101", "SOUTH-OFFICE", "EXTRA-ROOM"}, 2, 2100, 21, 21000},
        {"0", true, false, {}, 0, 0, 0, 0},
        {"UNKNOWN", false, false, {}, 0, 0, 0, 0},
    };
    for (const TXJCalculationType engine : Engines)
        for (const TCase& c : cases) {
            SCOPED_TRACE(std::string(c.Count) + (engine == ctDOE2 ? " 2.1E" : " 2.2"));
            const auto ex = Listing("loads-lvb.txt", engine,
                                    {{"NUMBER OF SPACES     3", std::string("NUMBER OF SPACES     ") + c.Count}});
            TTexts debug;
            // The debug sink is swapped in only around the read and restored before any ASSERT, so
            // a failing case cannot leave it collecting lines for the cases after it.
            const plat::TDebugSink previous =
                plat::SetDebugSink([&debug](const std::string& line) { debug.push_back(line); });
            const auto lvb = Read<TXJDOE2rapportLVB>(ex.get(), "LV-B");
            plat::SetDebugSink(previous);
            // Only the count too large for the report writes a debug line, one per read.
            EXPECT_EQ(debug.size(), c.Capped ? 1u : 0u);
            EXPECT_EQ(lvb->Defined(), c.Defined);
            const auto n = static_cast<std::size_t>(lvb->NbOfSpaces());
            ASSERT_EQ(n, c.Names.size());
            EXPECT_EQ(lvb->NbOfSpacesExt(), c.Exterior);
            EXPECT_EQ(lvb->NbOfSpacesInt(), lvb->NbOfSpaces() - c.Exterior);
            EXPECT_DOUBLE_EQ(lvb->TotalArea(), c.Area);
            EXPECT_DOUBLE_EQ(lvb->TotalPeople(), c.People);
            EXPECT_DOUBLE_EQ(lvb->TotalVolume(), c.Volume);
            // The arrays may be longer than the count, up to one slot per listing line, so names
            // are compared on their first n entries only.
            EXPECT_GE(lvb->Area().size(), n);
            EXPECT_LE(lvb->Area().size(), static_cast<std::size_t>(ex->SimReport()->slFile.Count()));
            EXPECT_EQ(TTexts(lvb->Name().begin(), lvb->Name().begin() + static_cast<std::ptrdiff_t>(n)), c.Names);
            // The totals are those of the spaces, not multiplied.
            EXPECT_DOUBLE_EQ(Sum(lvb->Area()), lvb->TotalArea());
            EXPECT_DOUBLE_EQ(Sum(lvb->Volume()), lvb->TotalVolume());
        }
}

// A space named with the number 101 is still read as a name, and its values stay in line with the
// other spaces.
TEST_F(TLoadsReportsTest, LVBSpaceNamedWithANumberKeepsItsQuantities)
{
    for (const TXJCalculationType engine : Engines) {
        const auto ex = Listing("loads-lvb.txt", engine);
        const auto lvb = Read<TXJDOE2rapportLVB>(ex.get(), "LV-B");
        ASSERT_TRUE(lvb->Defined());
        ASSERT_EQ(lvb->NbOfSpaces(), 3);
        // Values are per space in listing order. 101 has multiplier 2, is interior and has no air
        // changes (0).
        EXPECT_EQ(lvb->Multiplier(), (std::vector<double>{1, 2, 1}));
        EXPECT_EQ(lvb->TypeExt(), (std::vector<bool>{true, false, true}));
        EXPECT_EQ(lvb->Azimuth(), (std::vector<double>{0, 0, 180}));
        EXPECT_EQ(lvb->Lighting(), (std::vector<double>{1.2, 1.0, 1.4}));
        EXPECT_EQ(lvb->People(), (std::vector<double>{5, 3, 4}));
        EXPECT_EQ(lvb->Equip(), (std::vector<double>{0.75, 0.5, 0.6}));
        EXPECT_EQ(lvb->Infiltration(), (TTexts{"AIR-CHANGE", "AIR-CHANGE", "AIR-CHANGE"}));
        EXPECT_EQ(lvb->AirChanges(), (std::vector<double>{0.5, 0, 0.3}));
        EXPECT_EQ(lvb->Area(), (std::vector<double>{500, 300, 400}));
        EXPECT_EQ(lvb->Volume(), (std::vector<double>{5000, 3000, 4000}));
    }
}

TEST_F(TLoadsReportsTest, AReportMissingFromTheListingIsNotDefinedUnderEitherEngine)
{
    for (const TXJCalculationType engine : Engines) {
        const auto ex = Listing("loads-lvd.txt", engine);
        // A reader whose title is missing from the listing is undefined under either engine, and a
        // null extractor gives the same result.
        EXPECT_FALSE(Read<TXJDOE2rapportLVB>(ex.get(), "LV-B")->Defined());
        EXPECT_FALSE(Read<TXJDOE2rapportLSA>(ex.get(), "LS-A")->Defined());
        EXPECT_FALSE(Read<TXJDOE2rapportLSB>(ex.get(), "LS-B")->Defined());
        EXPECT_FALSE(Read<TXJDOE2rapportLSC>(ex.get(), "LS-C")->Defined());
        EXPECT_FALSE(Read<TXJDOE2rapportLVD>(Listing("loads-lsa.txt", engine).get(), "LV-D")->Defined());
    }
    EXPECT_FALSE(Read<TXJDOE2rapportLVB>(nullptr, "LV-B")->Defined());
}

TEST_F(TLoadsReportsTest, LVDTakesTheUValuesOfTheLastOccurrence)
{
    for (const TXJCalculationType engine : Engines) {
        const auto ex = Listing("loads-lvd.txt", engine);
        const auto lvd = Read<TXJDOE2rapportLVD>(ex.get(), "LV-D");
        ASSERT_TRUE(lvd->Defined());
        const std::pair<TXJEnveloppeSurfaceType, double> expected[] = {
            {estUndefined, 0}, {estExtWall, 0.085}, {estWindow, 0.55}, {estRoof, 0.048},
            {estSoilFloor, 0}, {estUgWall, 0.1},    {estFloor, 0},     {estCeiling, 0},
            {estIntWall, 0},   {estDoor, 0},        {estGlassDoor, 0},
        };
        // Surface types the summary gives no U-value for read 0, as does a type past the
        // enumeration such as 200.
        for (const auto& [type, u] : expected) EXPECT_DOUBLE_EQ(lvd->GetUValue(type), u) << int(type);
        EXPECT_EQ(lvd->GetUValue(static_cast<TXJEnveloppeSurfaceType>(200)), 0);
    }
}

// The engine indents some rows of the summary four columns more than the others; their values stand in the
// same columns, right-aligned, and read as printed.
TEST_F(TLoadsReportsTest, LVDIndentedRowsReadAsPrinted)
{
    const std::string listing =
        "test data, hand-written for this project\n"
        "\n"
        "REPORT- LV-D DETAILS OF EXTERIOR SURFACES IN THE PROJECT              WEATHER FILE- TEST CITY\n"
        "---------------------------------------------------------------------------------------------\n"
        "                        WINDOWS               WALLS       WALLS+WINDOWS\n"
        "SURFACE                 U-VALUE             U-VALUE             U-VALUE\n"
        "\n"
        "ROOF                     0.550               0.048               0.100\n"
        "ALL WALLS                0.480               0.085               0.180\n"
        "    WALLS+ROOFS          0.500               0.070               0.150\n"
        "    UNDERGRND            0.000               0.045               0.045\n";
    // Roof takes the WALLS column of its row, 0.048, not its window value of 0.550. Windows take
    // the ALL WALLS row, 0.480, and the indented UNDERGRND row gives the underground wall 0.045.
    // No floor row is printed, so floors read 0.
    const std::pair<TXJEnveloppeSurfaceType, double> cases[] = {
        {estRoof, 0.048}, {estWindow, 0.48}, {estExtWall, 0.085}, {estUgWall, 0.045},   // indented
        {estFloor, 0},
    };
    for (const TXJCalculationType engine : Engines) {
        const auto ex = ListingText(listing, engine);
        const auto lvd = Read<TXJDOE2rapportLVD>(ex.get(), "LV-D");
        ASSERT_TRUE(lvd->Defined());
        for (const auto& [type, u] : cases) EXPECT_DOUBLE_EQ(lvd->GetUValue(type), u) << int(type) << " " << engine;
    }
}

TEST_F(TLoadsReportsTest, LSAReadsEachSpaceAndTheBuildingPeaks)
{
    for (const TXJCalculationType engine : Engines) {
        const auto ex = Listing("loads-lsa.txt", engine);
        const auto lsa = Read<TXJDOE2rapportLSA>(ex.get(), "LS-A");
        ASSERT_TRUE(lsa->Defined());
        ASSERT_EQ(lsa->NbOfSpaces(), 3);
        EXPECT_EQ(lsa->slNames.ToVector(), (TTexts{"NORTH-OFFICE", "101", "SOUTH-OFFICE"}));
        const std::vector<TXJEnergyValue> loads = {{-34.567, 23.456}, {-20, 12}, {-4.25, 9.5}};
        EXPECT_EQ(lsa->LoadValues(), loads);
        // The building's sum is the sum of its spaces.
        double heating = 0, cooling = 0;
        for (const TXJEnergyValue& v : loads) {
            heating += v[etmHeating];
            cooling += v[etmCooling];
        }
        EXPECT_NEAR(lsa->TotalLoadValues()[etmHeating], heating, 1e-9);
        EXPECT_NEAR(lsa->TotalLoadValues()[etmCooling], cooling, 1e-9);
        // The building peaks, -50 and 40.1, differ from the space loads' sums of -58.817 and
        // 44.956, so they are read from their own line.
        EXPECT_DOUBLE_EQ(lsa->GetPeakLoad(etmHeating), -50);
        EXPECT_DOUBLE_EQ(lsa->GetPeakLoad(etmCooling), 40.1);
        // A third transfer mode, 2, reads 0.
        EXPECT_EQ(lsa->GetPeakLoad(static_cast<TXJEnergyTransfertMode>(2)), 0);
    }
}

// The year's LS-A follows the design days' one. A listing that ends before the year's sum and building peak
// is cut: the loads extraction fails on it instead of giving the design days' peaks as the year's.
TEST_F(TLoadsReportsTest, LSACutBeforeTheYearsSumIsCut)
{
    const std::string head = "                 MULTIPLIER    COOLING LOAD  TIME OF PEAK   DRY- WET-   HEATING LOAD  "
                             "TIME OF PEAK   DRY-\n"
                             "SPACE NAME       SPACE FLOOR   (KBTU/HR)                    BULB BULB   (KBTU/HR)      "
                             "              BULB\n"
                             "\n";
    const std::string rule =
        "-------------------------------------------------------------------------------------------"
        "-------------\n";
    // This design-day occurrence is complete with SUM and BUILDING PEAK. Its peaks of 384.8 and
    // -82.7 are what a cut year would wrongly give.
    const std::string designDays =
        "REPORT- LS-A SPACE PEAK LOADS SUMMARY                 OFFICE-1   WEATHER FILE- DESIGN DAY\n" + rule + head +
        "NORTH-OFFICE       1.   1.     384.800  JUL 21  3 PM   91F  74F     -82.700  JAN 21  7 AM   -5F\n"
        "                                 ----------                               ----------\n"
        "SUM                                384.800                                  -82.700\n"
        "BUILDING PEAK                  384.800  JUL 21  3 PM   91F  74F     -82.700  JAN 21  7 AM   -5F\n"
        "\n\n\n";
    const std::string year =
        "REPORT- LS-A SPACE PEAK LOADS SUMMARY                 OFFICE-1   WEATHER FILE- TEST CITY\n" + rule + head +
        "NORTH-OFFICE       1.   1.     368.700  JUL 12  4 PM   93F  75F    -196.800  JAN 17  8 AM  -12F\n"
        "                                 ----------                               ----------\n";
    const std::string sum = "SUM                                368.700                                 -196.800\n";
    const std::string peak =
        "BUILDING PEAK                  368.700  JUL 12  4 PM   93F  75F    -196.800  JAN 17  8 AM  -12F\n";
    const std::string start = "test data, hand-written for this project\n\n" + designDays;
    struct TCase {
        const char* What;
        std::string Listing;
        bool Cut;
    };
    // Each cut case removes a different tail of the year's occurrence: its SUM and BUILDING PEAK,
    // the BUILDING PEAK only, or everything from its first space row on.
    const TCase cases[] = {
        {"complete", start + year + sum + peak, false},
        {"cut before the year's sum", start + year, true},
        {"cut between the sum and the building peak", start + year + sum, true},
        {"cut inside the year's first page", start + year.substr(0, year.find("NORTH-OFFICE")), true},
    };
    for (const TXJCalculationType engine : Engines)
        for (const TCase& c : cases) {
            SCOPED_TRACE(std::string(c.What) + (engine == ctDOE2 ? " 2.1E" : " 2.2"));
            Engine = engine;
            TXJDoe2Extractor ex(Building());
            ExtractText(ex, c.Listing, 1);   // the loads
            // 8 is LS-A's report bit.
            ExpectCut(ex, ex.LSA(), 8, "LS-A", c.Cut);
            // Only the complete listing gives the year's peaks, -196.8 and 368.7, instead of the
            // design day's.
            if (!c.Cut) {
                EXPECT_DOUBLE_EQ(ex.LSA()->GetPeakLoad(etmHeating), -196.8);
                EXPECT_DOUBLE_EQ(ex.LSA()->GetPeakLoad(etmCooling), 368.7);
            }
        }
}

TEST_F(TLoadsReportsTest, LSBCountsTheDesignDayOccurrencesOnlyWhenThereAreSome)
{
    struct TSpace {
        const char* Name;
        double Area, Volume, Sensible, Latent, Heating;
    };
    struct TCase {
        const char* File;
        bool DesignDays;
        std::vector<TSpace> Spaces;
    };
    // The two fixtures differ in their second space, 101 or SOUTH-OFFICE, and only the second has
    // design-day occurrences.
    const TCase cases[] = {
        {"loads-lsb.txt",
         false,
         {{"NORTH-OFFICE", 500, 5000, 23.456, 1.5, -34.567}, {"101", 300, 3000, 12, 0.75, -20}}},
        {"loads-lsb-design-days.txt",
         true,
         {{"NORTH-OFFICE", 500, 5000, 23.456, 1.5, -34.567}, {"SOUTH-OFFICE", 400, 4000, 9.5, 0.25, -4.25}}},
    };
    for (const TXJCalculationType engine : Engines)
        for (const TCase& c : cases) {
            SCOPED_TRACE(c.File);
            const auto ex = Listing(c.File, engine);
            EXPECT_EQ(IsDesignDayReport(ex.get(), false), c.DesignDays);
            const auto lsb = Read<TXJDOE2rapportLSB>(ex.get(), "LS-B");
            ASSERT_TRUE(lsb->Defined());
            ASSERT_EQ(lsb->NbOfSpaces(), static_cast<int>(c.Spaces.size()));
            for (std::size_t i = 0; i < c.Spaces.size(); ++i) {
                const TSpace& s = c.Spaces[i];
                SCOPED_TRACE(s.Name);
                EXPECT_EQ(lsb->slNames.Get(static_cast<int>(i)), s.Name);
                EXPECT_DOUBLE_EQ(lsb->Area()[i], s.Area);
                EXPECT_DOUBLE_EQ(lsb->Volume()[i], s.Volume);
                const std::string lower = plat::LowerCase(s.Name);   // names in any case
                EXPECT_DOUBLE_EQ(lsb->GetTotalLoad(lower, etmCooling, 0), s.Sensible);
                // Index 0 is the sensible load and 1 the latent. Heating has no latent value and
                // reads 0, and an index of 2 reads 0 too.
                EXPECT_DOUBLE_EQ(lsb->GetTotalLoad(lower, etmCooling, 1), s.Latent);
                EXPECT_DOUBLE_EQ(lsb->GetTotalLoad(lower, etmHeating, 0), s.Heating);
                EXPECT_EQ(lsb->GetTotalLoad(lower, etmHeating, 1), 0);
                EXPECT_EQ(lsb->GetTotalLoad(lower, etmCooling, 2), 0);
            }
            // An unknown space gives 0.
            EXPECT_EQ(lsb->GetTotalLoad("WEST-OFFICE", etmCooling, 0), 0);
        }
}

TEST_F(TLoadsReportsTest, DesignDayReportsOfTheLoadsOrOfTheSystems)
{
    struct TCase {
        const char* File;
        TEdits Edits;
        bool Loads, Systems;
    };
    // Renaming LS-B to SS-J moves the design-day occurrence from the loads side (false) to the
    // systems side (true).
    const TCase cases[] = {
        {"loads-lsb.txt", {}, false, false},
        {"loads-lsb-design-days.txt", {}, true, false},
        {"loads-lsb-design-days.txt", {{"LS-B", "SS-J"}}, false, true},
        // Only the first line of an occurrence tells.
        {"loads-lsb.txt", {{"SPACE  101", "SPACE  101 DESIGN DAY"}}, false, false},
    };
    for (const TCase& c : cases) {
        const auto ex = Listing(c.File, ctDOE2, c.Edits);
        EXPECT_EQ(IsDesignDayReport(ex.get(), false), c.Loads) << c.File;
        EXPECT_EQ(IsDesignDayReport(ex.get(), true), c.Systems) << c.File;
    }
    // A null extractor has no design-day report.
    EXPECT_FALSE(IsDesignDayReport(nullptr, false));
}

TEST_F(TLoadsReportsTest, LSCReadsTheDesignDayOccurrenceElseTheLast)
{
    struct TCase {
        TEdits Edits;
        plat::TDateTime Cooling, Heating;
        double Scale;   // of the rows
    };
    // The fixture's design-day occurrence gives July 21 and January 9, with rows 1 to 12. Renaming
    // DESIGN DAY to TEST CITY leaves none, so the last occurrence is read instead: its rows are
    // five times larger and its dates are August 4 and December 30.
    const TCase cases[] = {
        {{}, plat::EncodeDate(2007, 7, 21), plat::EncodeDate(2007, 1, 9), 1},
        {{{"DESIGN DAY", "TEST CITY"}}, plat::EncodeDate(2007, 8, 4), plat::EncodeDate(2007, 12, 30), 5},
    };
    for (const TXJCalculationType engine : Engines)
        for (const TCase& c : cases) {
            SCOPED_TRACE(c.Scale);
            const auto ex = Listing("loads-lsc.txt", engine, c.Edits);
            const auto lsc = Read<TXJDOE2rapportLSC>(ex.get(), "LS-C");
            ASSERT_TRUE(lsc->Defined());
            EXPECT_EQ(lsc->GetPeakDate(etmCooling), c.Cooling);
            EXPECT_EQ(lsc->GetPeakDate(etmHeating), c.Heating);
            for (int m = 0; m < 12; ++m) {
                // Month m, counted from 0, peaks at (m + 1) x Scale for sensible cooling, a tenth
                // of that for latent cooling and the negative for heating. For example, with Scale
                // 5, month 2 (March) gives 15, 1.5 and -15.
                EXPECT_NEAR(lsc->GetMonthPeakLoad(m, etmCooling, 0), (m + 1) * c.Scale, 5e-4) << m;
                EXPECT_NEAR(lsc->GetMonthPeakLoad(m, etmCooling, 1), (m + 1) * c.Scale / 10, 5e-4) << m;
                EXPECT_NEAR(lsc->GetMonthPeakLoad(m, etmHeating, 0), -(m + 1) * c.Scale, 5e-4) << m;
                EXPECT_EQ(lsc->GetMonthPeakLoad(m, etmHeating, 1), 0);
            }
            // Months outside 0 to 11, and an index of 2, read 0.
            EXPECT_EQ(lsc->GetMonthPeakLoad(12, etmCooling, 0), 0);
            EXPECT_EQ(lsc->GetMonthPeakLoad(-1, etmCooling, 0), 0);
            EXPECT_EQ(lsc->GetMonthPeakLoad(0, etmCooling, 2), 0);
        }
}

TEST_F(TLoadsReportsTest, LSCSinglePeakDateGoesToTheModeThatHasALoad)
{
    struct TCase {
        const char* Name;
        TEdits Edits;
        bool Defined;
        plat::TDateTime Cooling, Heating;
    };
    const plat::TDateTime aug15 = plat::EncodeDate(2007, 8, 15);
    const plat::TDateTime jan15 = plat::EncodeDate(2007, 1, 15);
    const plat::TDateTime feb3 = plat::EncodeDate(2007, 2, 3);
    // The report prints one peak date, FEB 3, and the cooling TOTAL decides which mode gets it:
    // heating at 0.000, cooling at 1.000. The other mode keeps its own date, August 15 for cooling
    // or January 15 for heating. FEB 30 leaves the report undefined with those two dates, and
    // without a TIME line it is undefined with both dates 0.
    const TCase cases[] = {
        {"no cooling", {}, true, aug15, feb3},
        {"cooling", {{"TOTAL                    0.000", "TOTAL                    1.000"}}, true, feb3, jan15},
        {"no time line", {{"TIME ", "HOUR "}}, false, 0, 0},
        {"no such day", {{"FEB 3 ", "FEB 30"}}, false, aug15, jan15},
    };
    for (const TXJCalculationType engine : Engines)
        for (const TCase& c : cases) {
            SCOPED_TRACE(c.Name);
            const auto ex = Listing("loads-lsc-single-date.txt", engine, c.Edits);
            const auto lsc = Read<TXJDOE2rapportLSC>(ex.get(), "LS-C");
            EXPECT_EQ(lsc->Defined(), c.Defined);
            EXPECT_EQ(lsc->GetPeakDate(etmCooling), c.Cooling);
            EXPECT_EQ(lsc->GetPeakDate(etmHeating), c.Heating);
        }
}

}   // namespace
