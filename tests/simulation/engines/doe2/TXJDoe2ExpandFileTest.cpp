/*
 * Exercises the BDL text parser TXJDoe2ExpandFile, which splits a list of lines into command
 * blocks on construction. Each block is listed in slList as "name=command.SECTION", with its first
 * and last line in BegBlk and EndBlk. GetBlock makes one block current, and the title, line,
 * alignment and value queries then read that block. Other queries search every block by name, type
 * or referenced value. A round-trip test writes every block back out, parses the result again and
 * expects the same blocks, titles and lines.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Plat.StringList.h"
#include "XJ.EE.Sim.DOE2.Basics.h"
#include "XJ.basics.h"

namespace {

// Test data, hand-written for this project: small BDL texts.
plat::TStringList Text(const std::vector<std::string>& lines)
{
    plat::TStringList sl;
    // Each string becomes one line of the list, in order.
    for (const std::string& l : lines) sl.Add(l);
    return sl;
}

std::unique_ptr<TXJDoe2ExpandFile> Parse(const std::vector<std::string>& lines)
{
    // The parse happens in construction: the tests read blocks straight from the returned object.
    return XJCreate<TXJDoe2ExpandFile>(nullptr, Text(lines));
}

// One expected block: its slList entry and its first and last line, zero-based and inclusive.
struct TBlock {
    std::string Entry;
    int First;
    int Last;
};

void ExpectBlocks(const TXJDoe2ExpandFile& f, const std::vector<TBlock>& expected)
{
    // The count is asserted first, so a short result stops the case before BegBlk or EndBlk is
    // read past its end.
    ASSERT_EQ(f.NbBlocks(), static_cast<int>(expected.size()));
    for (std::size_t i = 0; i < expected.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(f.slList.Get(static_cast<int>(i)), expected[i].Entry);
        EXPECT_EQ(f.BegBlk[i], expected[i].First);
        EXPECT_EQ(f.EndBlk[i], expected[i].Last);
    }
}

TEST(TXJDoe2ExpandFile, SplitsCommandsIntoBlocksWithTheirSection)
{
    struct TCase {
        const char* What;
        std::vector<std::string> Lines;
        std::vector<TBlock> Blocks;
    };
    const TCase cases[] = {
        {"a named section, then a section without name",
         {"INPUT LOADS ..", "Z1 = SPACE", "   AREA = 10", "   ..", "INPUT ..", "TITLE LINE-1 *A* .."},
         {{"INPUT LOADS", 0, 0}, {"Z1=SPACE.LOADS", 1, 3}, {"INPUT", 4, 4}, {"TITLE LINE-1 *A*", 5, 5}}},
        {"comments inside a block and an indented end",
         {"$ before", "S1 = SYSTEM", "$ ..", "   $ TYPE = PSZ ..", "   X = Y ..", "   TYPE = PSZ", "     ..  ", "",
          "END .."},
         {{"S1=SYSTEM", 1, 6}, {"END", 8, 8}}},
        {"a quoted name loses its quotes and keeps the section",
         {"INPUT SYSTEMS ..", "  \"Zone A\"   =   SYSTEM", "  ..", "\"B 2\" = PLANT-ASSIGNMENT .."},
         {{"INPUT SYSTEMS", 0, 0}, {"Zone A=SYSTEM.SYSTEMS", 1, 2}, {"B 2=PLANT-ASSIGNMENT.SYSTEMS", 3, 3}}},
        {"a block left open runs to the last line",
         {"INPUT PLANT ..", "B1 = BOILER", "  SIZE = 2", ""},
         {{"INPUT PLANT", 0, 0}, {"B1=BOILER.PLANT", 1, 3}}},
        {"a name that begins with the section command opens no section",
         {"INPUT LOADS ..", "INPUT-ZONE = SPACE ..", "Z2 = SPACE .."},
         {{"INPUT LOADS", 0, 0}, {"INPUT-ZONE=SPACE.LOADS", 1, 1}, {"Z2=SPACE.LOADS", 2, 2}}},
    };
    // Each case is parsed on its own, so no section carries over from one case to the next.
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.What);
        ExpectBlocks(*Parse(c.Lines), c.Blocks);
    }
}

TEST(TXJDoe2ExpandFile, SectionEntriesAreFoundByTheBlockFinder)
{
    auto f = Parse({"INPUT LOADS ..", "Z1 = SPACE ..", "END ..", "INPUT SYSTEMS ..", "Z1 = SYSTEM ..", "END .."});
    EXPECT_EQ(f->FindBlock("END.SYSTEMS", ""), 5);
    // The type "SPACE.LOADS" picks the LOADS Z1 (1) over the SYSTEMS one (4).
    EXPECT_EQ(f->FindBlock("Z1", "SPACE.LOADS"), 1);
    const auto spaces = f->FindBlocks("SYSTEM", "SYSTEMS");
    ASSERT_EQ(spaces->Count(), 1);
    // Each result reads "SECTION.name=block index": the SYSTEMS Z1 is block 4.
    EXPECT_EQ(spaces->Get(0), "SYSTEMS.Z1=4");
}

TEST(TXJDoe2ExpandFile, ItemLinesHaveOneBlankAroundTheirEqualSign)
{
    auto f = Parse({});
    // Lines are trimmed and given one blank each side of '='. Quoted names keep their quotes, and
    // a line without '=' is only trimmed. "A = B = C" comes back only trimmed.
    const std::pair<const char*, const char*> cases[] = {
        {"   AREA=   10  ", "AREA = 10"},
        {"  \"Zone A\"  = SPACE", "\"Zone A\" = SPACE"},
        {"  ( 1, 2 )  ", "( 1, 2 )"},
        {" A = B = C", "A = B = C"},
    };
    for (const auto& [line, item] : cases) EXPECT_EQ(f->NormalizeLine(line), item) << line;
}

TEST(TXJDoe2ExpandFile, CommentTitleIsReadFromTheTwoLinesAbove)
{
    struct TCase {
        const char* What;
        std::vector<std::string> Lines;
        std::string Title;
    };
    const std::string long90(90, 'x');
    // The title is read from comment lines one or two above the block's first line. When both are
    // comments, the one two above is used. The text after '$' is trimmed and cut to 80 characters,
    // so 90 x's give 80.
    const TCase cases[] = {
        {"block at line 0", {"Z1 = SPACE .."}, ""},
        {"block at line 1", {"$   Bureau  ", "Z1 = SPACE .."}, "Bureau"},
        {"block at line 1 without comment", {"", "Z1 = SPACE .."}, ""},
        {"the farther comment wins", {"$ loin", "$ près", "Z1 = SPACE .."}, "loin"},
        {"only the nearer is a comment", {"END ..", "$ près", "Z1 = SPACE .."}, "près"},
        {"only the farther is a comment", {"$ loin", "", "Z1 = SPACE .."}, "loin"},
        {"a third line is not read", {"$ trop loin", "", "", "Z1 = SPACE .."}, ""},
        {"at most 80 characters", {"$" + long90, "Z1 = SPACE .."}, std::string(80, 'x')},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.What);
        auto f = Parse(c.Lines);
        // Before any GetBlock call there is no current block, and the title is empty.
        EXPECT_EQ(f->GetInfoBlok(), "");   // no current block
        // Comment and blank lines make no block, so Z1 is always the last one.
        const int last = f->NbBlocks() - 1;   // the block "Z1"
        // GetBlock returns the index it made current.
        ASSERT_EQ(f->GetBlock(last), last);
        EXPECT_EQ(f->GetInfoBlok(), c.Title);
    }
}

TEST(TXJDoe2ExpandFile, BlockIsWrittenWithItsValuesLinedUp)
{
    auto f = Parse({"$ Zone du bureau", "\"Zone A\" = SPACE", "  AREA = 100", "  $ suite", "  ZONE-NAMES = (Z1,",
                    "     Z2)", "  VOL = 1000", "  .."});
    // Block 0 is "Zone A"; the comment line above it makes no block but gives its title.
    f->GetBlock(0);
    // 13 is the longest name, "ZONE-NAMES" (10), plus " = " (3). Names are padded to 10, and
    // comment and continuation lines are indented by 13. The closing ".." starts at column 0.
    const std::string under(13, ' ');   // continuation lines stand under the values
    const std::vector<std::string> expected = {
        "$ Zone du bureau",  "\"Zone A\"   = SPACE", "AREA       = 100",  under + "$ suite",
        "ZONE-NAMES = (Z1,", under + "Z2)",          "VOL        = 1000", ".."};
    EXPECT_EQ(f->GetBlockLines(false), expected);
    EXPECT_EQ(f->TitleBlok(), "Zone du bureau");
    // "ZONE-NAMES" is 10 characters long and beats the quoted name's 8.
    EXPECT_EQ(f->NamesLengthBlok(), 10);
}

TEST(TXJDoe2ExpandFile, ParseWriteParseGivesTheSameBlocks)
{
    // test data, hand-written for this project
    auto first = Parse({"$ test data, hand-written for this project", "INPUT LOADS ..", "TITLE LINE-1 *ESSAI* ..", "",
                        "$ Bureau", "\"Zone A\" = SPACE", "   AREA = 100", "   $ volume", "   VOLUME=1000", "   ..",
                        "SCH-1 = SCHEDULE THRU DEC 31 (ALL) (1,24) (1) ..", "END ..", "INPUT SYSTEMS ..", "S1 = SYSTEM",
                        "   SYSTEM-TYPE = PSZ", "   ZONE-NAMES = (\"Zone A\")", "..", "END .."});
    plat::TStringList written;
    for (int i = 0; i < first->NbBlocks(); ++i) {
        first->GetBlock(i);
        // A blank line goes before each block, as the second parse must accept it.
        written.Add(std::string());
        for (const std::string& line : first->GetBlockLines(false)) written.Add(line);
    }
    auto second = XJCreate<TXJDoe2ExpandFile>(nullptr, written);
    ASSERT_EQ(second->NbBlocks(), first->NbBlocks());
    // There are 8 blocks: INPUT LOADS, TITLE, "Zone A", SCH-1, END, INPUT SYSTEMS, S1 and END. The
    // first comment line is none.
    ASSERT_EQ(first->NbBlocks(), 8);
    for (int i = 0; i < first->NbBlocks(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(second->slList.Get(i), first->slList.Get(i));
        first->GetBlock(i);
        second->GetBlock(i);
        // slBlok holds the current block's lines, so the two parses must agree line by line.
        EXPECT_EQ(second->slBlok.ToVector(), first->slBlok.ToVector());
        EXPECT_EQ(second->GetInfoBlok(), first->GetInfoBlok());
    }
    EXPECT_EQ(first->slList.Get(2), "Zone A=SPACE.LOADS");
    first->GetBlock(2);
    // "$ Bureau" is the line just above "Zone A"; the blank line above it is no comment.
    EXPECT_EQ(first->GetInfoBlok(), "Bureau");
    EXPECT_EQ(first->GetValue(3), "1000");
}

TEST(TXJDoe2ExpandFile, ReferencesAreStoredAsBlockAndLine)
{
    // Over a hundred lines of other blocks first: the places stay unambiguous past line 100.
    std::vector<std::string> lines = {"INPUT LOADS .."};
    for (int i = 0; i < 110; ++i) lines.push_back("S" + std::to_string(i) + " = SCHEDULE ..");
    lines.insert(lines.end(),
                 {"Z1 = SPACE", "   ZONE-SCHEDULE = S3", "   OTHER =S3  ", "   NEAR = S33", "   ..", "Z2 = SPACE",
                  "   ZONE-SCHEDULE = S3", "   .."});
    auto f = Parse(lines);
    // 113 blocks are INPUT LOADS, 110 schedules, Z1 and Z2.
    ASSERT_EQ(f->NbBlocks(), 113);
    // The three places are Z1's ZONE-SCHEDULE and "OTHER =S3  " and Z2's ZONE-SCHEDULE. "S33" is
    // not counted, and S99 is defined but never referenced.
    EXPECT_EQ(f->FindReferences("S3"), 3);
    EXPECT_EQ(f->FindReferences("S99"), 0);

    std::vector<TXJBlockReference> refs(5);
    // refs starts with 5 entries and is cut to the 3 found, since 3 is under MaxCount 99.
    EXPECT_EQ(f->FindReferences("S3", refs, 99), 3);
    ASSERT_EQ(refs.size(), 3u);
    const int expected[][2] = {{111, 112}, {111, 113}, {112, 117}};
    for (std::size_t i = 0; i < refs.size(); ++i) {
        EXPECT_EQ(refs[i].Block, expected[i][0]) << i;
        EXPECT_EQ(refs[i].Line, expected[i][1]) << i;
    }
    // never more than MaxCount places; the count is the same
    for (int max : {0, 2}) {
        // The return value is always the total found; refs holds at most max entries, and none
        // when max is 0.
        EXPECT_EQ(f->FindReferences("S3", refs, max), 3);
        EXPECT_EQ(static_cast<int>(refs.size()), max);
    }
}

}   // namespace
