// Report lines and fields: the tokenizer in delimited, quoted, fixed-width and column modes; the listing
// index and the extraction of one report; the reading step of a reader; the extractor's error code.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "Plat.Exceptions.h"
#include "Plat.Files.h"
#include "TXJCustomReport.h"
#include "TempDir.h"
#include "XJ.EE.Sim.Factory.h"
#include "XJ.EE.Sim.Links.h"
#include "XJ.EE.Sim.Registration.h"

namespace {

using TTexts = std::vector<std::string>;

// A reader over the lines the test gives, without extractor.
class TLines : public TXJCustomReport {
public:
    explicit TLines(const std::string& Text) : TXJCustomReport(nullptr, std::string()) { slReport.SetText(Text); }
    TTexts Strings() const
    {
        TTexts s;
        for (int i = 0; i < PnbStrings(); ++i) s.push_back(StringAt(i));
        return s;
    }
    std::vector<double> Numbers() const
    {
        std::vector<double> v;
        for (int i = 0; i < PnbValues(); ++i) v.push_back(ValueAt(i));
        return v;
    }
    using TXJCustomReport::Values;
};

TEST(ReportTokenizer, FieldsOfALine)
{
    struct TCase {
        const char* Line;
        int W0, W1;
        bool Trim;
        TTexts Strings;
        std::vector<double> Numbers;
        int First;   // string field of the first number
    };
    const TCase cases[] = {
        {"12.5,3", 0, 0, true, {"12.5", "3"}, {12.5, 3}, 0},
        {"NOM \"a b, c\" 7", 0, 0, true, {"NOM", "a b, c", "7"}, {7}, 2},
        {"word  (word)  12,345", 0, 0, true, {"word", "word", "12", "345"}, {12, 345}, 2},
        {"  A=1/2:[3]  ", 0, 0, true, {"A", "1", "2", "3"}, {1, 2, 3}, 1},
        // 14 + 9 + 9 characters, not trimmed: asterisks are the engine's overflow, read as 0.
        {"ZONE-1           ******  12.5000", 14, 9, false, {"ZONE-1", "******", "12.5000"}, {0, 12.5}, 1},
        {"ZONE-1           ******  12.5000", 14, 9, true, {"ZONE-1", "******", "12.5000"}, {12.5}, 2},
        {"ÉtéABCDEF", 3, 0, true, {"Été", "ABC", "DEF"}, {}, -1},   // widths count characters
        {"AB\"CD\"EF", 4, 0, true, {"AB", "CD", "EF"}, {}, -1},   // a quote ends a slice
        {"AB\"CD\"EF", 0, 0, true, {"AB", "CD", "EF"}, {}, -1},
        {"x \"open to the end ", 0, 0, true, {"x", "open to the end"}, {}, -1},
        {"  ****\t-5.25e1 ", 0, 0, false, {"****", "-5.25e1"}, {0, -52.5}, 0},
        {"a\x01"
         "b\"\"c",
         0,
         0,
         true,
         {"a", "b", "c"},
         {},
         -1},
        {"été 4", 0, 0, true, {"été", "4"}, {4}, 1},
        // Runs of plain characters longer than a few bytes, ending anywhere within them.
        {"ABCDEFG,HIJKLMNOP Q12345.678", 0, 0, true, {"ABCDEFG", "HIJKLMNOP", "Q12345.678"}, {}, -1},
        {"LONGWORD \"QUOTED TEXT\" 1234567", 0, 0, true, {"LONGWORD", "QUOTED TEXT", "1234567"}, {1234567}, 2},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Line);
        TLines r(c.Line);
        EXPECT_TRUE(r.GetLine(c.W0, c.W1, c.Trim));
        EXPECT_EQ(r.Strings(), c.Strings);
        EXPECT_EQ(r.Numbers(), c.Numbers);
        EXPECT_EQ(r.PdebValue(), c.First);
        EXPECT_EQ(r.ValueAt(-1), -1);
        EXPECT_EQ(r.ValueAt(r.PnbValues()), -1);
        EXPECT_EQ(r.StringAt(r.PnbStrings()), "");
    }
}

TEST(ReportTokenizer, LinesWithoutFieldsArePassed)
{
    TLines r("\n   \n((,))\n  un deux  \n");
    EXPECT_TRUE(r.GetLine());
    EXPECT_EQ(r.Strings(), (TTexts{"un", "deux"}));
    EXPECT_EQ(r.Pline(), "un deux");
    EXPECT_EQ(r.Pptr(), 4);
    EXPECT_FALSE(r.GetLine());
    EXPECT_TRUE(r.AtEnd());
    EXPECT_EQ(r.PnbStrings(), 0);

    TLines t("a\n\n  \nb\nc\nd");
    t.TrashLine(2);
    EXPECT_EQ(t.Pline(), "b");
    EXPECT_EQ(t.Pptr(), 4);
    t.GetLineOnly();
    EXPECT_EQ(t.Pline(), "c");
    t.TrashLine(5);
    EXPECT_TRUE(t.AtEnd());
}

// A reader looking for its line passes the others unread and finds the line GetLine would find.
TEST(ReportTokenizer, LinesNotOpeningWithAFieldArePassed)
{
    const std::string text = "  a YR 1\n\n(yr) 2\n  YRS 3\n\"YR\" 4\ncaf\xC3\xA9 5\nYR=6\n";
    struct TCase {
        bool AnyCase;
        std::vector<double> Found;
    };
    for (const TCase& c : {TCase{true, {2}}, TCase{false, {4}}}) {
        TLines r(text);
        r.PassLinesNotOpeningWith("YR", c.AnyCase);
        ASSERT_TRUE(r.GetLine());
        EXPECT_EQ(r.Numbers(), c.Found);
    }
    // Lines with quotes or beyond ASCII are left to GetLine; past them the search goes on; at the end, nothing.
    TLines r(text);
    for (const double v : {4.0, 5.0, 6.0}) {
        r.PassLinesNotOpeningWith("YR", false);
        ASSERT_TRUE(r.GetLine());
        EXPECT_EQ(r.Numbers(), std::vector<double>{v});
    }
    r.PassLinesNotOpeningWith("YR", false);
    EXPECT_TRUE(r.AtEnd());
    EXPECT_FALSE(r.GetLine());
}

TEST(ReportTokenizer, ColumnModeKeepsTheHeadersColumns)
{
    TLines r("NAME      PEAK   MONTH\n"
             "ZONE A    12.5   JAN  \n"
             "\n"
             "ZONE B    7      FEBRUARY\n"
             "ZONE A    12.5   JAN\n");
    EXPECT_TRUE(r.GetStrings(true));
    EXPECT_EQ(r.Strings(), (TTexts{"NAME", "PEAK", "MONTH"}));
    EXPECT_TRUE(r.GetStrings(false));
    EXPECT_EQ(r.Strings(), (TTexts{"ZONE A", "12.5", "JAN"}));
    EXPECT_EQ(r.Numbers(), (std::vector<double>{12.5}));
    EXPECT_FALSE(r.GetStrings(false, true));   // one line only, blank
    EXPECT_EQ(r.Pptr(), 3);
    EXPECT_TRUE(r.GetStrings(false));
    // The last column ends where the header ended.
    EXPECT_EQ(r.Strings(), (TTexts{"ZONE B", "7", "FEBRU"}));
    EXPECT_TRUE(r.GetStrings(true));   // new column starts: every word after a blank
    EXPECT_EQ(r.Strings(), (TTexts{"ZONE", "A", "12.5", "JAN"}));
    // A line shorter than its header gives no field for the columns it does not reach to the end.
    TLines s("NAME      PEAK   MONTH\nZONE A    12.5   JAN\n");
    s.GetStrings(true);
    EXPECT_TRUE(s.GetStrings(false));
    EXPECT_EQ(s.Strings(), (TTexts{"ZONE A", "12.5"}));
}

TEST(ReportTokenizer, LongLinesAndManyColumns)
{
    std::string header, line;
    for (int i = 0; i < 2000; ++i) {
        header += "C" + std::to_string(i) + "    ";
        line += std::to_string(i) + " ";
    }
    TLines r(header + "\n" + line + "\n" + std::string(100000, '*') + "\n\"" + std::string(5000, 'x'));
    EXPECT_TRUE(r.GetStrings(true));
    EXPECT_EQ(r.PnbStrings(), 2000);
    EXPECT_TRUE(r.GetStrings(false));   // the shorter line reaches only the first columns' ends
    EXPECT_GT(r.PnbStrings(), 0);
    EXPECT_LT(r.PnbStrings(), 2000);
    EXPECT_TRUE(r.GetLine(7, 3, false));
    EXPECT_EQ(r.PnbValues(), r.PnbStrings());
    EXPECT_TRUE(r.GetLine());   // an unclosed quote: the rest of the line is one field
    EXPECT_EQ(r.Strings(), TTexts{std::string(5000, 'x')});
}

TEST(ReportTokenizer, ValuesByRowNameColumnAndMonth)
{
    TLines r("");
    r.slNames.Add("PLANT=1");
    r.slNames.Add("Boiler");
    r.Values.resize(2, std::vector<std::array<double, 13>>(2));
    r.Values[0][1][12] = 5;
    r.Values[1][1][12] = 7;
    r.Values[1][0][3] = 2;
    EXPECT_EQ(r.GetValue("BOILER", 1, 12), 7);
    EXPECT_EQ(r.GetValue("boiler", 0, 3), 2);
    EXPECT_EQ(r.GetValue("absent", 1, 12), 0);
    EXPECT_EQ(r.GetValue("Boiler", 2, 12), 0);   // no such column
    EXPECT_EQ(r.GetValue("Boiler", 1, 13), 0);
    EXPECT_EQ(r.GetValue("Boiler", -1, 0), 0);
    EXPECT_EQ(r.GetTotalValue(1, 12), 12);
    EXPECT_EQ(r.GetIdxName("Boiler"), 1);
    EXPECT_EQ(r.GetIdxName("PLANT"), 0);
    EXPECT_EQ(r.GetIdxName("PLANT=2"), -1);
}

// The totals add, for each named row, the value of the row a look-up by that name finds: a name listed twice
// (in any case) adds its first row twice; a row without values, a missing column or a month outside the year
// adds nothing.
TEST(ReportTokenizer, TotalsOverEveryNamedRow)
{
    TLines r("");
    EXPECT_EQ(r.GetTotalValue(0, 12), 0);   // no names
    for (const char* name : {"SYST-1", "SYST-2", "syst-1", "SYST-3", "SYST-4"}) r.slNames.Add(name);
    // SYST-4 has no row of values; SYST-3 has one column only.
    r.Values.resize(4, std::vector<std::array<double, 13>>(2));
    r.Values[3].resize(1);
    for (std::size_t row = 0; row < 4; ++row)
        for (std::size_t col = 0; col < r.Values[row].size(); ++col)
            for (std::size_t m = 0; m < 13; ++m)
                r.Values[row][col][m] = double((row + 1) * 100 + col * 10) + double(m) / 100;
    struct TCase {
        int Column, Month;
        double Total;
    };
    const TCase cases[] = {
        {0, 12, 100.12 + 200.12 + 100.12 + 400.12},   // syst-1 is SYST-1's row
        {1, 0, 110 + 210 + 110},   // SYST-3 has no column 1
        {2, 0, 0},
        {-1, 0, 0},
        {0, 13, 0},
        {0, -1, 0},
    };
    for (const TCase& c : cases)
        EXPECT_NEAR(r.GetTotalValue(c.Column, c.Month), c.Total, 1e-9) << c.Column << " " << c.Month;
    // The look-ups follow the names as they change.
    r.slNames.Put(2, "SYST-9");
    EXPECT_NEAR(r.GetTotalValue(0, 12), 100.12 + 200.12 + 300.12 + 400.12, 1e-9);
    EXPECT_NEAR(r.GetValue("syst-9", 1, 0), 310, 1e-9);
    r.slNames.Delete(0);
    EXPECT_EQ(r.GetValue("SYST-1", 0, 12), 0);
    EXPECT_NEAR(r.GetValue("SYST-2", 0, 12), 100.12, 1e-9);   // now row 0
}

// The same rows as the string list's IndexOf and IndexOfName find, through the lines added and changed.
TEST(ReportTokenizer, NameRowsFindWhatTheListFinds)
{
    plat::TStringList list;
    TXJNameRows rows;
    for (const char* line : {"SYST-1=HEATING", "syst-1=COOLING", "Boiler", "=empty", "A=B=C", "BOILER"})
        rows.Add(list, line);
    const std::vector<std::string> names{"SYST-1=HEATING",
                                         "Syst-1=cooling",
                                         "SYST-1",
                                         "syst-1",
                                         "boiler",
                                         "",
                                         "A",
                                         "A=B",
                                         "A=B=C",
                                         "B=C",
                                         "missing",
                                         "="};
    auto same = [&] {
        for (const std::string& n : names) {
            EXPECT_EQ(rows.IndexOf(list, n), list.IndexOf(n)) << n;
            EXPECT_EQ(rows.IndexOfName(list, n), list.IndexOfName(n)) << n;
        }
    };
    same();
    list.Insert(0, "boiler=1");
    same();
    list.Put(3, "A");
    rows.Add(list, "missing");
    same();
    list.Delete(0);
    same();
    // A sorted list is left to find its own.
    list.SetSorted(true);
    same();
}

// A report's lines are a range of the listing's lines: shared, not copied; a line the listing no longer holds
// raises the list's error.
TEST(ReportTokenizer, ReportLinesAreARangeOfTheListing)
{
    plat::TStringList listing;
    listing.SetText("a\nb\nc\nd");
    TXJReportLines lines;
    lines.SetRange(listing, 1, 2);
    EXPECT_EQ(lines.ToVector(), (TTexts{"b", "c"}));
    EXPECT_EQ(&lines.Get(0), &listing.Get(1));
    EXPECT_THROW(lines.Get(2), plat::EListError);
    EXPECT_THROW(lines.Get(-1), plat::EListError);
    const TXJReportLines copy = lines;
    listing.Delete(3);
    listing.Delete(2);
    EXPECT_EQ(copy.Get(0), "b");
    EXPECT_THROW(copy.Get(1), plat::EListError);
    // Lines of its own stay what they were.
    lines.Assign(listing);
    listing.Clear();
    EXPECT_EQ(lines.ToVector(), (TTexts{"a", "b"}));
    lines.SetText("x\r\ny");
    EXPECT_EQ(lines.ToVector(), (TTexts{"x", "y"}));
    lines.Clear();
    EXPECT_EQ(lines.Count(), 0);
}

// The listing's lines are those the string list makes of the same file or text: line breaks CR LF, LF or a
// lone CR, no line after a final break, a UTF-8 mark dropped, UTF-16 and Windows-1252 decoded; a missing file
// raises the list's error.
TEST(ReportTokenizer, ListingLinesAreThoseOfTheStringList)
{
    struct TCase {
        const char* Name;
        std::string Bytes;
    };
    const TCase cases[] = {
        {"CR LF", "REPORT- A\r\n  1\r\n"},
        {"LF, no final break", "a\n\n  b  \nc"},
        {"lone CR", "a\rb\r\nc\r"},
        {"empty", ""},
        {"breaks only", "\n\r\n\r"},
        {"UTF-8 mark",
         "\xEF\xBB\xBF"
         "caf\xC3\xA9\nz"},
        {"Windows-1252", "caf\xE9\r\nna\xEFve"},
        {"UTF-16 LE",
         std::string("\xFF\xFE"
                     "a\0\n\0b\0",
                     8)},
    };
    TempDir dir("listing");
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        const std::string file = dir / "run.sim";
        plat::AtomicWriteFile(file, c.Bytes);
        plat::TStringList expected;
        expected.LoadFromFile(file);
        TXJCustomSimulationReport index(nullptr);
        index.slFile.LoadFromFile(file);
        ASSERT_EQ(index.slFile.Count(), expected.Count());
        for (int i = 0; i < expected.Count(); ++i) EXPECT_EQ(index.slFile.Get(i), expected.Get(i)) << i;
        expected.SetText(c.Bytes);
        index.slFile.SetText(c.Bytes);
        ASSERT_EQ(index.slFile.Count(), expected.Count());
        for (int i = 0; i < expected.Count(); ++i) EXPECT_EQ(index.slFile.Get(i), expected.Get(i)) << i;
        // Lines handed over are kept as they are, after those already there.
        index.slFile.AddStrings(expected);
        ASSERT_EQ(index.slFile.Count(), 2 * expected.Count());
        for (int i = 0; i < expected.Count(); ++i)
            EXPECT_EQ(index.slFile.Get(expected.Count() + i), expected.Get(i)) << i;
        // Bringing lines near reads nothing outside the listing, whatever the range asked (the sanitizers' build).
        index.slFile.Prefetch(-3, index.slFile.Count() + 3, true);
        index.slFile.Prefetch(index.slFile.Count() - 1, index.slFile.Count(), true);
        index.slFile.Prefetch(1, 0, true);
    }
    TXJCustomSimulationReport index(nullptr);
    EXPECT_THROW(index.slFile.LoadFromFile(dir / "none.sim"), plat::EFOpenError);
    EXPECT_THROW(index.slFile.LoadFromFile(dir.Path()), plat::EFOpenError);
    EXPECT_THROW(index.slFile.Get(0), plat::EListError);
}

// The large blocks of a listing (its text, its line table: from 4 MB) start at a boundary of the system's large
// pages (2 MB), are kept when freed and handed to the next listing that fits in them, at most four and never one
// more than twice the size asked.
TEST(ListingBlocks, LargeBlocksFreedServeTheNextListing)
{
    constexpr std::size_t MB = std::size_t(1) << 20;
    const auto alloc = [](std::size_t Bytes) { return static_cast<char*>(XJListingBlockAlloc(Bytes)); };
    char* const ten = alloc(10 * MB + 1);
    EXPECT_EQ(reinterpret_cast<std::uintptr_t>(ten) % (2 * MB), 0u);
    ten[10 * MB] = 1;
    XJListingBlockFree(ten, 10 * MB + 1);
    char* const nine = alloc(9 * MB);
    EXPECT_EQ(nine, ten);
    XJListingBlockFree(nine, 9 * MB);
    char* const a = alloc(40 * MB);
    a[0] = 1;
    XJListingBlockFree(a, 40 * MB);
    char* const b = alloc(39 * MB);
    EXPECT_EQ(b, a);
    b[39 * MB - 1] = 2;   // writable to its end
    char* const larger = alloc(41 * MB);
    EXPECT_NE(larger, a);
    XJListingBlockFree(b, 39 * MB);   // freed with the size asked: the whole mapping is kept
    EXPECT_EQ(alloc(40 * MB), a);
    XJListingBlockFree(a, 40 * MB);
    XJListingBlockFree(larger, 41 * MB);
    // Never more than twice the size asked.
    char* const big = alloc(90 * MB);
    XJListingBlockFree(big, 90 * MB);
    char* const c = alloc(44 * MB);
    char* const d = alloc(45 * MB);
    EXPECT_NE(c, big);
    EXPECT_EQ(d, big);
    d[45 * MB - 1] = 3;
    XJListingBlockFree(c, 44 * MB);
    XJListingBlockFree(d, 45 * MB);
    // Six freed, six asked again: four found kept.
    std::vector<char*> first, second;
    for (std::size_t i = 0; i < 6; ++i) first.push_back(alloc((100 + i) * MB));
    for (std::size_t i = 0; i < 6; ++i) XJListingBlockFree(first[i], (100 + i) * MB);
    int kept = 0;
    for (std::size_t i = 0; i < 6; ++i) {
        second.push_back(alloc((100 + i) * MB));
        second.back()[(100 + i) * MB - 1] = 4;
        kept += std::find(first.begin(), first.end(), second.back()) != first.end();
    }
    EXPECT_EQ(kept, 4);
    for (std::size_t i = 0; i < 6; ++i) XJListingBlockFree(second[i], (100 + i) * MB);
    // Small blocks come from the heap.
    void* const small = XJListingBlockAlloc(1000);
    XJListingBlockFree(small, 1000);
}

// The listing index with the DOE-2.1E titles.
class TIndexTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        for (const char* t :
             {"REPORT-", "HOURLY REPORT- REPORT-", "MESSAGE LIST FROM", "CURINV:", "*** FUNCTION ERROR"})
            Index.Title.Add(t);
    }
    void Load(const std::string& Text)
    {
        Index.slFile.SetText(Text);
        Index.Execute();
    }
    TTexts Entries() const { return Index.ReportsList.ToVector(); }
    TTexts Names() const { return Index.NamesList.ToVector(); }
    TTexts Extracted(const std::string& Name)
    {
        EXPECT_TRUE(Index.GetReport(Name)) << Name;
        return Index.Report.ToVector();
    }

    TXJCustomSimulationReport Index{nullptr};
};

const char* const Listing = "test data, hand-written for this project\n"   // 0
                            "REPORT- LV-B SUMMARY OF SPACES        WEATHER FILE- MTL\n"   // 1
                            "  a1\n"
                            "  a2\n"
                            "  a3\n"
                            "report- ps-b UTILITY USE   BLDG-1  \n"   // 5
                            "  b1\n"
                            "  MESSAGE LIST FROM LOADS\n"   // 7: starts on 6
                            "  c1\n"
                            "HOURLY DATA FILE ABCD x 2\n"   // 9
                            "  c3\n"
                            "  c4\n"
                            "HOURLY REPORT- REPORT- HR1 BLDG   PAGE   12\n"   // 12
                            "  d1\n"
                            "HOURLY REPORT- REPORT- HR1 BLDG\n"   // 14
                            "  e1\n"
                            "REPORT- PS-B UTILITY USE BLDG-2\n"   // 16
                            "  f1\n";

TEST_F(TIndexTest, EntriesKeysAndNames)
{
    Load(Listing);
    EXPECT_TRUE(Index.Defined());
    EXPECT_EQ(Entries(), (TTexts{"info=0", "LV-B=1", "ps-b=5", "MESSAGE LIST FROM=6", "HR1=12", "HR1=14", "PS-B=16"}));
    EXPECT_EQ(Names(), (TTexts{"info", "SPACES", "BLDG-1", "MESSAGE LIST FROM", "ABC2 12", "ABC2 PAGE", "BLDG-2"}));
    EXPECT_TRUE(Index.GetListe("PS-B"));
    EXPECT_EQ(Index.ListeRap.ToVector(), (TTexts{"ps-b=5", "PS-B=16"}));
    EXPECT_EQ(Index.GetListeSL("hr1")->Count(), 2);
    EXPECT_FALSE(Index.GetListe("LS-C"));
    EXPECT_EQ(Index.GetListeSL("LS-C")->Count(), 0);
}

TEST_F(TIndexTest, ReportsEndAboveTheNextTitleAndTheLastRunsToTheEnd)
{
    Load(Listing);
    EXPECT_EQ(Extracted("LV-B"),
              (TTexts{"REPORT- LV-B SUMMARY OF SPACES        WEATHER FILE- MTL", "  a1", "  a2", "  a3"}));
    EXPECT_EQ(Index.ReportName(), "SPACES");
    EXPECT_EQ(Index.InfoReport(), "");
    Index.SetOfsEnd(3);
    EXPECT_EQ(Extracted("LV-B").size(), 2u);
    EXPECT_EQ(Extracted("PS-B=16"), (TTexts{"REPORT- PS-B UTILITY USE BLDG-2", "  f1"}));
    EXPECT_EQ(Index.ReportName(), "BLDG-2");
    EXPECT_EQ(Index.InfoReport(), "  d1");   // three lines above
    Index.SetOfsBeg(1);
    EXPECT_EQ(Extracted("info"), (TTexts{"test data, hand-written for this project"}));   // the first: no offset
    EXPECT_EQ(Extracted("PS-B=16"), (TTexts{"  f1"}));
    ASSERT_TRUE(Index.GetListe("HR1"));
    ASSERT_TRUE(Index.GetReport(1));
    EXPECT_EQ(Index.Report.Get(0), "  e1");
    EXPECT_FALSE(Index.GetReport(2));
    EXPECT_FALSE(Index.GetReport("SS-A"));
}

// Entries found by name follow the index as it is changed, and the occurrences of a key as ListeRap is
// filled (by GetListe, or by hand).
TEST_F(TIndexTest, LookupsFollowTheIndexAndTheListOfOccurrences)
{
    Load(Listing);
    EXPECT_TRUE(Index.GetReport("ps-b=16"));
    EXPECT_EQ(Index.ReportName(), "BLDG-2");
    EXPECT_FALSE(Index.GetReport("PS-B=6"));
    EXPECT_FALSE(Index.GetReport("PS-B=016"));
    ASSERT_TRUE(Index.GetListe("ps-b"));
    ASSERT_TRUE(Index.GetReport(1));
    EXPECT_EQ(Index.ReportName(), "BLDG-2");
    Index.ListeRap.Clear();
    Index.ListeRap.Add("LV-B=1");
    Index.ListeRap.Add("NONE=3");
    Index.ListeRap.Add("hr1");
    ASSERT_TRUE(Index.GetReport(0));
    EXPECT_EQ(Index.ReportName(), "SPACES");
    EXPECT_FALSE(Index.GetReport(1));
    ASSERT_TRUE(Index.GetReport(2));   // a key: its first occurrence
    EXPECT_EQ(Index.ReportName(), "ABC2 12");
    // An index changed by hand.
    Index.ReportsList.Put(6, "SS-A=16");
    EXPECT_FALSE(Index.GetReport("PS-B=16"));
    EXPECT_TRUE(Index.GetReport("SS-A"));
    EXPECT_EQ(Index.ReportName(), "BLDG-2");
    EXPECT_EQ(Index.GetListeSL("PS-B")->ToVector(), (TTexts{"ps-b=5"}));
    // The occurrences put back before each is read, after a look elsewhere.
    ASSERT_TRUE(Index.GetListe("HR1"));
    const std::unique_ptr<plat::TStringList> hr = Index.GetListeSL("HR1");
    Index.KeepListe(*hr);
    Index.GetListe("LV-B");
    Index.KeepListe(*hr);
    ASSERT_TRUE(Index.GetReport(1));
    EXPECT_EQ(Index.ReportName(), "ABC2 PAGE");
    // A copy of the occurrences taken as the walk's own.
    const std::unique_ptr<plat::TStringList> copy = Index.CopyListe();
    EXPECT_EQ(copy->ToVector(), hr->ToVector());
    Index.GetListe("LV-B");
    Index.KeepListe(*copy);
    EXPECT_EQ(Index.ListeRap.ToVector(), hr->ToVector());
    ASSERT_TRUE(Index.GetReport(0));
    EXPECT_EQ(Index.ReportName(), "ABC2 12");
    // Whole entries of a key put out of line order, or twice, by hand: the first equal one, any case.
    Index.ReportsList.Put(4, "HR1=15");
    ASSERT_TRUE(Index.GetReport("hr1=14"));
    EXPECT_EQ(Index.ReportName(), "ABC2 PAGE");
    ASSERT_TRUE(Index.GetReport("HR1=15"));
    EXPECT_EQ(Index.ReportName(), "ABC2 12");
    EXPECT_FALSE(Index.GetReport("HR1=12"));
    Index.ReportsList.Put(4, "hr1=14");
    ASSERT_TRUE(Index.GetReport("HR1=14"));
    EXPECT_EQ(Index.ReportName(), "ABC2 12");
    EXPECT_FALSE(Index.GetReport("HR1=14 "));
    EXPECT_FALSE(Index.GetReport("HR1="));
}

// Titles are found whatever their case and indent; a title of one character opens every line that begins
// with it, one of two characters none shorter.
TEST_F(TIndexTest, TitlesOfOneAndTwoCharacters)
{
    Index.Title.Add("z");
    Index.Title.Add("Qu");
    Load("info\n  zebra 1\n  Zoo\n  az\n Q\n QUAI\nREport- SV-A x\n");
    EXPECT_EQ(Entries(), (TTexts{"info=0", "zebra 1=1", "Zoo=2", "QUAI=5", "SV-A=6"}));
}

TEST_F(TIndexTest, FirstTitleOnLineZeroAndBrokenListings)
{
    Load("REPORT- BEPS BUILDING ENERGY\n  x\n");
    EXPECT_EQ(Entries(), (TTexts{"BEPS=0"}));
    EXPECT_TRUE(Index.Defined());
    Load("REPORT- BEPS BUILDING ENERGY");
    EXPECT_FALSE(Index.Defined());   // a single line
    Load("");
    EXPECT_FALSE(Index.Defined());
    // An hourly page in the first three lines has no line three above: the indexing stops there.
    Load("REPORT- BEPS X\nHOURLY REPORT- REPORT- HR0 PAGE 1\nREPORT- PS-B Y\n");
    EXPECT_FALSE(Index.Defined());
    EXPECT_EQ(Entries(), (TTexts{"BEPS=0"}));
    Index.Clear();
    EXPECT_EQ(Index.ReportsList.Count(), 0);
    EXPECT_EQ(Index.Title.Count(), 5);
}

// A building the extractor only hands to the links: its engine is the test's.
class TExtractorTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ModelLinks().BuildingCalculationType = [this](const TXJCustomBuilding*) { return Engine; };
        // The engine's listing index comes with the engines' registration.
        RegisterEngineFactories();
    }
    TXJCustomBuilding* Building() { return reinterpret_cast<TXJCustomBuilding*>(&FStorage); }
    static plat::TStringList Lines(const std::string& Text)
    {
        plat::TStringList sl;
        sl.SetText(Text);
        return sl;
    }

    TXJScopedFactory Factories;
    TXJScopedModelLinks Links;
    TXJCalculationType Engine = ctDOE2;

private:
    alignas(16) unsigned char FStorage[16] = {};
};

class TCountingExtractor : public TXJCustomExtractor {
public:
    using TXJCustomExtractor::TXJCustomExtractor;
    int Freed = 0;
    void FreeReports() override { ++Freed; }
};

// Reads the first field of each occurrence; raises on an occurrence holding "BAD".
class TFirstFields : public TXJCustomReport {
public:
    using TXJCustomReport::TXJCustomReport;
    TTexts Read;
    void Execute21() override { Execute22(); }
    void Execute22() override
    {
        GetLine();
        GetLine();
        if (StringAt(0) == "BAD") throw EXJReportError("mauvais");
        Read.push_back(StringAt(0) + (IsDoe21() ? "/21" : "/22"));
    }
};

TEST_F(TExtractorTest, ErrorCodeAndItsMessage)
{
    TXJCustomExtractor ex(Building());
    ASSERT_NE(ex.SimReport(), nullptr);
    ex.Extract(Lines("REPORT- PS-B X\n  1\n"), 2, "essai.sim", true);
    EXPECT_TRUE(ex.RunOK());
    EXPECT_EQ(ex.Mode(), 2);
    EXPECT_EQ(ex.SimFile(), "essai.sim");
    ex.AddErr(2, false);
    ex.AddErr(2, false);   // once
    ex.AddErr(4, false);
    ex.AddErr(26, false);
    ex.AddErr(31, false);
    ex.AddErr(5, true);
    EXPECT_EQ(ex.ErrCode(), (1u << 2) + (1u << 4) + (1u << 26) + (1u << 31));
    EXPECT_EQ(ex.ErrMsg(), "PSB BEPS ");   // bits beyond the codes have none
    EXPECT_FALSE(ex.RunOK());
    ex.Extract(Lines("une ligne"), 1, "", true);
    EXPECT_EQ(ex.ErrCode(), 2u);
    EXPECT_EQ(ex.ErrMsg(), "gen1 ");

    Engine = ctUndefined;
    TXJCustomExtractor none(Building());
    EXPECT_EQ(none.SimReport(), nullptr);
    none.Extract(3);
    EXPECT_EQ(none.ErrCode(), 2u);
}

TEST_F(TExtractorTest, MissingListingFreesTheReadersAndSetsTheFirstBits)
{
    TempDir dir("extract");
    TCountingExtractor ex(Building());
    plat::AtomicWriteFile(dir / "run.sim", "REPORT- PS-B X\n  1\n");
    ex.Extract(dir / "run.sim", 4, true);
    EXPECT_EQ(ex.SimReport()->ReportsList.Count(), 1);
    EXPECT_EQ(ex.ErrCode(), 0u);
    const int freed = ex.Freed;
    ex.Extract(dir / "absent.sim", 5, true);
    EXPECT_EQ(ex.Freed, freed + 1);
    EXPECT_EQ(ex.ErrCode(), 3u);
    EXPECT_EQ(ex.Mode(), 5);
    EXPECT_EQ(ex.SimReport()->ReportsList.Count(), 0);
    ex.SetSimFile(dir / "run.sim");
    ex.Extract();   // indexes again, no reader
    EXPECT_EQ(ex.SimReport()->ReportsList.Count(), 1);
}

// A reader that looks up another key while it reads: the occurrences of its own key stay its own.
class TLookingElsewhere : public TFirstFields {
public:
    using TFirstFields::TFirstFields;
    void Execute22() override
    {
        TFirstFields::Execute22();
        Extractor()->SimReport()->GetListe("SS-A");
    }
};

TEST_F(TExtractorTest, OccurrencesStayTheReadersWhenItLooksElsewhere)
{
    Engine = ctDOE22;
    TXJCustomExtractor ex(Building());
    std::string listing;
    for (int i = 0; i < 50; ++i)
        listing +=
            "REPORT- PS-B X" + std::to_string(i) + "\n  v" + std::to_string(i) + "\n\n\nREPORT- SS-A Y\n  s\n\n\n";
    ex.Extract(Lines(listing), 0, "", true);
    TLookingElsewhere psb(&ex, "PS-B");
    psb.ReadReport();
    ASSERT_EQ(psb.Read.size(), 50u);
    for (int i = 0; i < 50; ++i) EXPECT_EQ(psb.Read[static_cast<std::size_t>(i)], "v" + std::to_string(i) + "/22");
    EXPECT_EQ(psb.ReportName(), "X49");
}

TEST_F(TExtractorTest, ReaderReadsEveryOccurrenceOrStopsAtAnError)
{
    for (TXJCalculationType engine : {ctDOE2, ctDOE22}) {
        Engine = engine;
        TXJCustomExtractor ex(Building());
        // Each report ends three lines above the next title.
        ex.Extract(Lines("REPORT- PS-B X\n  un\n\n\nREPORT- SS-A Y\n  BAD\n\n\nREPORT- PS-B Z\n  deux\n"), 0, "", true);
        const std::string suffix = engine == ctDOE2 ? "/21" : "/22";

        TFirstFields psb(&ex, "PS-B");
        psb.ReadReport();
        EXPECT_TRUE(psb.Defined());
        EXPECT_EQ(psb.Read, (TTexts{"un" + suffix, "deux" + suffix}));
        EXPECT_EQ(psb.NbReports(), 2);
        EXPECT_EQ(psb.ReportNo(), 1);
        EXPECT_EQ(psb.ReportName(), "Z");

        TFirstFields ssa(&ex, "SS-A");
        ssa.ReadReport();
        EXPECT_EQ(ssa.Defined(), engine == ctDOE22);   // DOE-2.2 readers count as defined anyway
        TFirstFields lsc(&ex, "LS-C");
        lsc.ReadReport();
        EXPECT_EQ(lsc.Defined(), engine == ctDOE22);
        EXPECT_TRUE(lsc.Read.empty());
    }
}

}   // namespace
