// Test data: the block texts below and their small dialect are written here for these tests.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "ModelBaseTestSupport.h"
#include "Plat.Exceptions.h"
#include "Plat.Files.h"
#include "Plat.StringList.h"
#include "Plat.Text.h"
#include "TXJCustomExpandFile.h"
#include "XJ.basics.h"

namespace {

plat::TStringList TextOf(const std::vector<std::string>& lines)
{
    plat::TStringList sl;
    for (const auto& l : lines) sl.Add(l);
    return sl;
}

// A small engine dialect: a block starts with a line "NAME = TITLE" at the left margin; its items are the
// indented lines that follow; anything else at the left margin (blank lines, "$" comments) is outside blocks.
class TTestExpandFile : public TXJCustomExpandFile {
public:
    using TXJCustomExpandFile::extract;
    using TXJCustomExpandFile::TXJCustomExpandFile;

    void extract() override
    {
        slList.Clear();
        slBlok.Clear();
        BegBlk.clear();
        EndBlk.clear();
        bool open = false;
        for (int i = 0; i < slFile.Count(); ++i) {
            const std::string& line = slFile.Get(i);
            const bool indented = !line.empty() && line[0] == ' ';
            if (!indented && line.find('=') != std::string::npos) {
                slList.Add(NormalizeLine(line));
                BegBlk.push_back(i);
                EndBlk.push_back(i);
                open = true;
            } else if (indented && open && !plat::Trim(line).empty()) {
                EndBlk.back() = i;
            } else if (!indented && !plat::Trim(line).empty()) {
                open = false;
            }
        }
    }
    int GetHeaderLineCount(const std::string& /*line*/) override { return 1; }
    std::string NormalizeLine(const std::string& line) override
    {
        const std::size_t eq = line.find('=');
        if (eq == std::string::npos) return plat::Trim(line);
        return plat::Trim(line.substr(0, eq)) + "=" + plat::Trim(line.substr(eq + 1));
    }
    std::vector<std::string> GetBlockLines(bool /*withoutEnd*/) override
    {
        std::vector<std::string> lines;
        if (NoBlok() >= 0 && NoBlok() < NbBlocks())
            lines.push_back(plat::StringReplace(slList.Get(NoBlok()), "=", " = "));
        else
            lines.push_back("NEW = " + TitleBlok());
        for (int i = 0; i < slBlok.Count(); ++i)
            lines.push_back("   " + plat::StringReplace(slBlok.Get(i), "=", " = ", 0));
        return lines;
    }
};

// The same dialect with the title carried by the header line, as the EnergyPlus class line carries it: the
// header count sets the block's title, and the block is written back under its (possibly changed) title.
class TTitledExpandFile : public TTestExpandFile {
public:
    using TTestExpandFile::TTestExpandFile;
    int GetHeaderLineCount(const std::string& line) override
    {
        ++HeaderCalls;
        SetTitleBlok(plat::Trim(line.substr(line.find('=') + 1)));
        return 1;
    }
    std::vector<std::string> GetBlockLines(bool withoutEnd) override
    {
        std::vector<std::string> lines{TitleBlok() + (withoutEnd ? "," : ";")};
        for (int i = 0; i < slBlok.Count(); ++i) lines.push_back("   " + slBlok.Get(i));
        return lines;
    }
    int HeaderCalls = 0;
};

const std::vector<std::string> Sample = {
    "$ test input",
    "Z1 = ZONE.FLOOR1",
    "   FLOOR-AREA = 100",
    "",
    "   \"HEIGHT\" = 3.5",
    "   MULT = ( 1, 2 ,3 )",
    "Z2 = ZONE",
    "   AREA = 50",
    "S1 = SPACE",
    "   ZONE = Z1",
    "   NEXT = Z2",
    "   NOTE = \"a b\"",
    "",
};

class TXJCustomExpandFileTest : public TModelBaseFixture {
protected:
    void SetUp() override
    {
        TModelBaseFixture::SetUp();
        F = XJCreate<TTestExpandFile>(TextOf(Sample));
    }
    std::unique_ptr<TTestExpandFile> F;
};

TEST_F(TXJCustomExpandFileTest, BlocksAreFoundByNameAndTitle)
{
    ASSERT_EQ(F->NbBlocks(), 3);
    EXPECT_EQ(F->FindBlock("z2", "zone"), 1);   // whole entries, case ignored
    EXPECT_EQ(F->FindBlock("Z2", ""), -1);
    EXPECT_EQ(F->FindBlock("Z2", "ZON"), -1);
    EXPECT_TRUE(F->ExistsBlock("S1", "SPACE"));

    struct TCase {
        std::string title, section;
        std::vector<std::string> expected;
    };
    const std::vector<TCase> cases = {
        {"ZONE", "", {"FLOOR1.Z1=0", "Z2=1"}},
        {"ZONE", "FLOOR1", {"FLOOR1.Z1=0"}},
        {"ZONE", "FLOOR2", {}},
        {"ZO*", "", {"FLOOR1.Z1=0", "Z2=1"}},
        {"*", "", {}},
        {"*ONE", "", {}},
        {"zone", "", {}},   // titles compare with case
        {"SPACE", "", {"S1=2"}},
    };
    for (const auto& c : cases) EXPECT_EQ(Lines(*F->FindBlocks(c.title, c.section)), c.expected) << c.title;

    EXPECT_TRUE(F->ExistsBlockType("SP*"));
    EXPECT_FALSE(F->ExistsBlockType("*"));
    EXPECT_EQ(F->FindTitleBlock("ZONE"), "Z1");
    EXPECT_EQ(F->FindTitleBlock("ROOF"), "");
    EXPECT_TRUE(F->FindAndGetTitleBlock("SPACE"));
    EXPECT_EQ(F->NoBlok(), 2);

    const auto zones = F->FindBlocks("ZONE", "");
    EXPECT_EQ(F->GetBlock(*zones, 1), 1);
    EXPECT_EQ(F->GetValue("AREA"), "50");
    EXPECT_EQ(F->GetBlock(*zones, 2), -1);
    EXPECT_EQ(F->GetBlock(TextOf({"A=x"}), 0), -1);
    EXPECT_EQ(F->GetBlock("S1", "SPACE"), 2);
    EXPECT_EQ(F->GetBlock("S9", "SPACE"), -1);
}

TEST_F(TXJCustomExpandFileTest, SelectingTheCurrentBlock)
{
    auto fresh = XJCreate<TTestExpandFile>(TextOf(Sample));
    EXPECT_FALSE(fresh->FindAndGetBlock(-1));
    EXPECT_EQ(fresh->NoBlok(), -1);
    EXPECT_FALSE(fresh->FindAndGetBlock(3));
    EXPECT_FALSE(fresh->FindAndGetBlock("NONE", ""));

    EXPECT_TRUE(F->FindAndGetBlock(0));   // header skipped, blank lines left out, lines normalised
    EXPECT_EQ(Lines(F->slBlok), (std::vector<std::string>{"FLOOR-AREA=100", "\"HEIGHT\"=3.5", "MULT=( 1, 2 ,3 )"}));
    F->NextBlock();
    EXPECT_EQ(F->NoBlok(), 1);
    F->NextBlock();
    F->NextBlock();   // stays on the last block
    EXPECT_EQ(F->NoBlok(), 2);
    EXPECT_EQ(F->GetBlock(7), 7);   // outside: no current block
    EXPECT_EQ(F->NoBlok(), -1);
    EXPECT_EQ(F->NbLinesBlok(), 0);

    F->GetAndSetPtrBlock(2);   // items whose value names a block point to it
    EXPECT_EQ(F->PtrBlok(), (std::vector<std::int32_t>{-1, -1, -1}));   // entries carry their titles
    F->slList.Put(0, "Z1");
    F->SetPtrBlok();
    EXPECT_EQ(F->PtrBlok(), (std::vector<std::int32_t>{0, -1, -1}));
    F->NewBlock();
    F->SetPtrBlok();
    EXPECT_EQ(F->PtrBlok(), (std::vector<std::int32_t>{-1}));

    F->LoadStrings(TextOf({"A = B", "   X = 1"}));
    EXPECT_EQ(F->NbBlocks(), 1);
    EXPECT_EQ(F->GetValue("X"), "1");
}

TEST_F(TXJCustomExpandFileTest, ReadingItems)
{
    F->GetBlock(0);
    EXPECT_EQ(F->GetName(1), "HEIGHT");   // trimmed, unquoted
    EXPECT_EQ(F->GetString(1), "\"HEIGHT\"=3.5");
    EXPECT_EQ(F->GetName(9), "");
    EXPECT_EQ(F->GetValue(9), "");
    EXPECT_EQ(F->GetString(-1), "");
    EXPECT_EQ(F->GetLineNo("HEIGHT"), 1);
    EXPECT_EQ(F->GetLineNo("height"), -1);   // exact
    EXPECT_EQ(F->GetLineNo("AREA"), -1);   // whole names
    EXPECT_FALSE(F->ValueNameExists("AREA"));
    EXPECT_EQ(F->FindValueName("AREA"), 0);   // containment
    EXPECT_EQ(F->FindValue("2 ,"), 2);
    EXPECT_EQ(F->FindValue("nothing"), -1);
    EXPECT_EQ(F->GetFloat("HEIGHT", -9), 3.5);
    EXPECT_EQ(F->GetFloat(2, -9), -9.0);
    EXPECT_EQ(F->GetInteger("FLOOR-AREA"), 100);
    EXPECT_EQ(F->GetInteger("HEIGHT"), 0);
    EXPECT_EQ(F->GetValue("MULT", std::vector<std::string>{"(", " 2 "}), "1, ,3 )");
    EXPECT_EQ(Lines(*F->GetValues("MULT")), (std::vector<std::string>{"1", " 2 ", "3"}));
    EXPECT_EQ(F->NamesLengthBlok(), 10);

    EXPECT_EQ(Lines(*F->GetNamesValuesBlok()),
              (std::vector<std::string>{"FLOOR-AREA=100", "HEIGHT=3.5", "MULT=( 1, 2 ,3 )"}));
    EXPECT_EQ(Lines(*F->GetStringsBlok(2)), (std::vector<std::string>{"ZONE=Z1", "NEXT=Z2", "NOTE=\"a b\""}));
    EXPECT_EQ(F->NoBlok(), 2);
    EXPECT_EQ(F->GetValueString("NOTE"), "a b");
    EXPECT_EQ(Lines(*F->GetNamesValuesBlok("Z2", "ZONE")), (std::vector<std::string>{"AREA=50"}));
    EXPECT_EQ(F->GetNamesValuesBlok("Z9", "ZONE")->Count(), 0);
    EXPECT_EQ(F->GetStringsBlok(8)->Count(), 0);
    // The current block's lines as the file writes them.
    EXPECT_EQ(Lines(*F->GetStringsBlok()), (std::vector<std::string>{"Z2 = ZONE", "   AREA = 50"}));

    // A block looked into without making it current; names by containment.
    F->GetBlock(2);
    EXPECT_EQ(F->GetValue("Z1", "AREA", "ZONE.FLOOR1", "none"), "100");
    EXPECT_EQ(F->GetValue("Z1", "WIDTH", "ZONE.FLOOR1", "none"), "none");
    EXPECT_EQ(F->GetValue("Z7", "AREA", "ZONE", "none"), "none");
    EXPECT_EQ(F->NoBlok(), 2);
}

TEST_F(TXJCustomExpandFileTest, ChangingItems)
{
    F->GetBlock(0);
    EXPECT_TRUE(F->SetValue(0, "120"));
    EXPECT_EQ(F->GetString(0), "FLOOR-AREA=120");
    EXPECT_TRUE(F->SetValue("HEIGHT", 4.25, 1));   // containment, number with its decimals
    EXPECT_EQ(F->GetString(1), "\"HEIGHT\"=4.3");
    EXPECT_TRUE(F->SetValue(2, 1, "9"));
    EXPECT_EQ(F->GetString(2), "MULT=( 1,9,3 )");
    EXPECT_TRUE(F->SetValue("MULT", 7, "x"));   // an element that does not exist changes none
    EXPECT_EQ(F->GetString(2), "MULT=( 1,9,3 )");
    EXPECT_TRUE(F->ChangeValue("120", "130"));
    EXPECT_FALSE(F->ChangeValue("999", "1"));
    EXPECT_EQ(F->GetValue(0), "130");

    // A change of an item that does not exist leaves the block as it was.
    const auto before = Lines(F->slBlok);
    EXPECT_FALSE(F->SetValue(3, "1"));
    EXPECT_FALSE(F->SetValue(-1, "1"));
    EXPECT_FALSE(F->SetValue(5, 0, "1"));
    EXPECT_FALSE(F->SetValue("ABSENT", "1"));
    EXPECT_FALSE(F->SetValue(9, 2.0, 2));
    EXPECT_FALSE(F->SetValue("ABSENT", "B", "1"));
    EXPECT_EQ(Lines(F->slBlok), before);
    F->NewBlock();
    EXPECT_FALSE(F->SetValue(0, "1"));
    EXPECT_EQ(F->NbLinesBlok(), 0);

    F->AddValue("NOVAL", "");
    EXPECT_TRUE(F->SetValue(0, 1, "z"));
    EXPECT_EQ(F->GetString(0), "NOVAL=");
}

TEST_F(TXJCustomExpandFileTest, CompoundNames)
{
    F->NewBlock();
    for (const char* l : {"HEAT EIR=0.3", "COOL-EIR, HEAT-EIR, FAN-EIR=1,2,3", "COOL-KW=5"}) F->slBlok.Add(l);
    struct TCase {
        std::string n1, n2;
        int found;
        std::string line;   // the item changed by SetValue(n1, n2, "V")
        int item;
    };
    const std::vector<TCase> cases = {
        {"HEAT", "EIR", 0, "HEAT EIR=V", 0},   // the name "HEAT EIR" itself
        {"EIR", "fan", 12, "COOL-EIR, HEAT-EIR, FAN-EIR=1,2,V", 1},   // element 2 of item 1
        {"COOL", "kw", 1, "COOL-EIR, HEAT-EIR, FAN-EIR=V", 1},   // no element begins with KW: the first
        // item holding the first name, whole
        {"KW", "X", 2, "COOL-KW=V", 2},   // an item holding the first name, whole
        {"NONE", "X", -1, "", -1},
    };
    for (const auto& c : cases) {
        F->slBlok.Clear();
        for (const char* l : {"HEAT EIR=0.3", "COOL-EIR, HEAT-EIR, FAN-EIR=1,2,3", "COOL-KW=5"}) F->slBlok.Add(l);
        EXPECT_EQ(F->FindValueName(c.n1, c.n2, ""), c.found) << c.n1 << " " << c.n2;
        EXPECT_EQ(F->SetValue(c.n1, c.n2, "V"), c.item >= 0);
        if (c.item >= 0) {
            EXPECT_EQ(F->GetString(c.item), c.line) << c.n1 << " " << c.n2;
        }
    }
}

TEST_F(TXJCustomExpandFileTest, AddingInsertingAndDeletingItems)
{
    F->NewBlock();
    F->SetNameHaveQuotes(true);
    F->AddValue("A", "1");
    F->AddValue("B", 2.5, 2);
    F->SetNameHaveQuotes(false);
    F->AddValue("C", "3");
    EXPECT_EQ(Lines(F->slBlok), (std::vector<std::string>{"\"A\"=1", "\"B\"=2.50", "C=3"}));
    F->SetNameHaveQuotes(true);
    EXPECT_EQ(Lines(*F->GetNamesValuesBlok()), (std::vector<std::string>{"A=1", "B=2.50", "C=3"}));

    F->InsertValue(0, "Z=0");
    F->InsertValue(4, "E", "5");
    F->InsertValue(1, TextOf({"P=1", "Q=2"}));
    EXPECT_EQ(Lines(F->slBlok), (std::vector<std::string>{"Z=0", "P=1", "Q=2", "\"A\"=1", "\"B\"=2.50", "C=3", "E=5"}));
    EXPECT_THROW(F->InsertValue(99, TextOf({"X=1"})), plat::EListError);
    EXPECT_EQ(F->NbLinesBlok(), 7);

    struct TCase {
        int no, nb;
        std::vector<std::string> left;
    };
    const std::vector<TCase> cases = {
        {2, -2, {"0", "3", "4"}},   // the item and the one before it
        {3, 5, {"0", "1", "2"}},   // stops at the last item
        {0, 0, {"0", "1", "2", "3", "4"}}, {1, -5, {"2", "3", "4"}},   // stops at the first item
        {4, 1, {"0", "1", "2", "3"}},      {7, 2, {"0", "1", "2", "3", "4"}},
    };
    for (const auto& c : cases) {
        F->slBlok.Clear();
        for (int i = 0; i < 5; ++i) F->slBlok.Add(std::to_string(i));
        F->DeleteValue(c.no, c.nb);
        EXPECT_EQ(Lines(F->slBlok), c.left) << c.no << " " << c.nb;
    }
    F->slBlok.Clear();
    for (const char* l : {"A=1", "B=2", "C=3"}) F->slBlok.Add(l);
    F->DeleteValue("2", 2);
    EXPECT_EQ(Lines(F->slBlok), (std::vector<std::string>{"A=1"}));
    F->DeleteValue("absent", 1);
    EXPECT_EQ(F->NbLinesBlok(), 1);
}

TEST_F(TXJCustomExpandFileTest, AGrownBlockNeverOverwritesTheNextOne)
{
    F->GetBlock(1);
    F->AddValue("VOLUME", "150");
    F->AddValue("MULT", "2");
    F->ModifBlock();
    EXPECT_EQ(Lines(F->slFile),
              (std::vector<std::string>{"$ test input", "Z1 = ZONE.FLOOR1", "   FLOOR-AREA = 100", "",
                                        "   \"HEIGHT\" = 3.5", "   MULT = ( 1, 2 ,3 )", "Z2 = ZONE", "   AREA = 50",
                                        "   VOLUME = 150", "   MULT = 2", "S1 = SPACE", "   ZONE = Z1", "   NEXT = Z2",
                                        "   NOTE = \"a b\"", ""}));
    EXPECT_EQ(F->BegBlk, (std::vector<std::int32_t>{1, 6, 10}));
    EXPECT_EQ(F->EndBlk, (std::vector<std::int32_t>{5, 9, 13}));

    // The next block is read and written back at its new place.
    F->GetBlock(2);
    EXPECT_EQ(Lines(F->slBlok), (std::vector<std::string>{"ZONE=Z1", "NEXT=Z2", "NOTE=\"a b\""}));
    F->DeleteValue(0, 2);
    F->ModifBlock();   // a shorter block leaves empty lines in its range
    EXPECT_EQ(Lines(F->slFile).back(), "");
    EXPECT_EQ(F->slFile[10], "S1 = SPACE");
    EXPECT_EQ(F->slFile[11], "   NOTE = \"a b\"");
    EXPECT_EQ(F->slFile[12], "");
    EXPECT_EQ(F->slFile[13], "");

    // The splitting of the written text agrees with the ranges kept.
    const auto begins = F->BegBlk;
    F->extract(plat::TStringList(F->slFile));
    EXPECT_EQ(F->BegBlk, begins);

    F->ModifBlock(-1);
    F->ModifBlock(3);
    EXPECT_EQ(F->slFile.Count(), 15);
}

TEST_F(TXJCustomExpandFileTest, WritingBack)
{
    EXPECT_TRUE(F->FindGetChangeSaveBlock("Z2", "ZONE", "50", "55"));
    EXPECT_EQ(F->slFile[7], "   AREA = 55");
    EXPECT_FALSE(F->FindGetChangeSaveBlock("Z2", "ZONE", "77", "1"));
    EXPECT_FALSE(F->FindGetChangeSaveBlock("Z3", "ZONE", "55", "1"));
    EXPECT_TRUE(F->FindGetSetSaveBlock("S1", "SPACE", 1, "Z1"));
    EXPECT_EQ(F->slFile[10], "   NEXT = Z1");
    EXPECT_TRUE(F->FindGetSetSaveBlock("S1", "SPACE", "NOTE", "x"));
    EXPECT_EQ(F->slFile[11], "   NOTE = x");
    EXPECT_TRUE(F->FindGetSetSaveBlock("S1", "SPACE", 9, "lost"));   // found, nothing changed
    EXPECT_EQ(F->slFile[9], "   ZONE = Z1");
    EXPECT_FALSE(F->FindGetSetSaveBlock("S2", "SPACE", "NOTE", "x"));

    // Deleted blocks keep their lines, prefixed, and their entry.
    F->SetDelStrg("$");
    F->DeleteBlock("Z2", "ZONE");
    EXPECT_EQ(F->slFile[6], "$@ Z2 = ZONE");
    EXPECT_EQ(F->slFile[7], "$    AREA = 55");
    EXPECT_EQ(F->FindBlock("Z2", "ZONE"), 1);
    F->DeleteBlock(-1);
    F->DeleteBlock(9);
    F->GetBlock(2);
    F->DeleteBlockOfValue(99);   // no item: nothing
    EXPECT_EQ(F->slFile[8], "S1 = SPACE");
    F->slList.Put(0, "Z1");
    F->DeleteBlockOfValue(0);   // ZONE = Z1 names block Z1
    EXPECT_EQ(F->slFile[1], "$@ Z1 = ZONE.FLOOR1");
    EXPECT_EQ(F->slFile[3], "$ ");

    // Appended blocks are not entered in the list.
    const int count = F->slFile.Count();
    F->NewBlock();
    F->AddValue("K", "1");
    F->AddBlock("NEWTITLE");
    EXPECT_EQ(F->slFile.Count(), count + 3);
    EXPECT_EQ(F->slFile[count], "");
    EXPECT_EQ(F->slFile[count + 1], "NEW = NEWTITLE");
    EXPECT_EQ(F->NbBlocks(), 3);

    F->GetBlock(2);
    F->ReplaceBlock();
    EXPECT_EQ(F->slFile[8], "$@ S1 = SPACE");
    EXPECT_EQ(F->slFile.Get(F->slFile.Count() - 4), "S1 = SPACE");
}

TEST_F(TXJCustomExpandFileTest, InsertedBlocksMoveTheBlocksAfterThem)
{
    F->InsertBlock(1, TextOf({"I1 = INS", "   K = 1"}));
    EXPECT_EQ(F->slFile[6], "I1 = INS");
    EXPECT_EQ(F->slFile[8], "");
    EXPECT_EQ(F->slFile[9], "Z2 = ZONE");
    EXPECT_EQ(F->BegBlk, (std::vector<std::int32_t>{1, 9, 11}));
    F->GetBlock(1);
    EXPECT_EQ(F->GetValue("AREA"), "50");
    F->SetValue(0, "51");
    F->ModifBlock();
    EXPECT_EQ(F->slFile[10], "   AREA = 51");
    EXPECT_EQ(F->slFile[7], "   K = 1");

    F->GetBlock(0);
    F->InsertBlock(2);   // the current block's lines before block 2
    EXPECT_EQ(F->slFile[11], "Z1 = ZONE.FLOOR1");
    EXPECT_EQ(F->BegBlk[2], 16);
    F->InsertBlock(-1, TextOf({"X"}));
    F->NewBlock();
    F->InsertBlock(TextOf({"X"}));
    EXPECT_EQ(F->slFile[16], "S1 = SPACE");
}

TEST_F(TXJCustomExpandFileTest, ABlockWrittenIntoAnEmptyRangeKeepsItsLines)
{
    auto f = XJCreate<TXJCustomExpandFile>();
    f->AppendStrings(TextOf({}), "E", "");   // a block without lines
    f->AppendStrings(TextOf({"C=3"}), "N", "");   // the next one starts at the same line
    f->GetBlock(0);
    f->AddValue("A", "1");
    f->ModifBlock();
    EXPECT_EQ(Lines(f->slFile), (std::vector<std::string>{"A=1", "C=3"}));
    EXPECT_EQ(f->BegBlk, (std::vector<std::int32_t>{0, 1}));
    EXPECT_EQ(f->EndBlk, (std::vector<std::int32_t>{0, 1}));
    f->GetBlock(1);
    EXPECT_EQ(Lines(f->slBlok), (std::vector<std::string>{"C=3"}));
    f->GetBlock(0);
    EXPECT_EQ(Lines(f->slBlok), (std::vector<std::string>{"A=1"}));
    f->SetValue(0, "2");
    f->ModifBlock();   // written back in place, not added a second time
    EXPECT_EQ(Lines(f->slFile), (std::vector<std::string>{"A=2", "C=3"}));
}

TEST_F(TXJCustomExpandFileTest, TheBaseClassKeepsAppendedBlocks)
{
    auto f = XJCreate<TXJCustomExpandFile>(TextOf({"ignored"}));   // the base finds no block
    EXPECT_EQ(f->NbBlocks(), 0);
    f->AppendStrings(TextOf({" A = 1", "", "B=2 "}), "N1", "T1");
    f->AppendStrings(TextOf({"C=3"}), "", "T2");
    f->AppendStrings(TextOf({"D=4"}), "N3", "");
    EXPECT_EQ(Lines(f->slList), (std::vector<std::string>{"N1=T1", "T2", "N3"}));
    EXPECT_EQ(f->BegBlk, (std::vector<std::int32_t>{1, 4, 5}));
    EXPECT_EQ(f->EndBlk, (std::vector<std::int32_t>{3, 4, 5}));
    f->GetBlock(0);
    EXPECT_EQ(Lines(f->slBlok), (std::vector<std::string>{"A = 1", "B=2"}));
    EXPECT_EQ(f->GetName(0), "A");
    f->AddValue("E", "5");
    f->AddValue("F", "6");
    f->ModifBlock();
    EXPECT_EQ(Lines(f->slFile), (std::vector<std::string>{"ignored", "A = 1", "B=2", "E=5", "F=6", "C=3", "D=4"}));
    f->GetBlock(1);
    EXPECT_EQ(Lines(f->slBlok), (std::vector<std::string>{"C=3"}));
    EXPECT_EQ(f->GetInfoBlok(), "");
    EXPECT_EQ(f->FindTitleBlock("T2"), "T2");
}

class TXJCustomExpandFileDiskTest : public TXJCustomExpandFileTest {
protected:
    void SetUp() override
    {
        TXJCustomExpandFileTest::SetUp();
        Folder = plat::CreateUniqueTempFolder("expand");
    }
    void TearDown() override
    {
        plat::DeleteTree(Folder);
        TXJCustomExpandFileTest::TearDown();
    }
    std::string Folder;
};

TEST_F(TXJCustomExpandFileDiskTest, FilesAreReadAndWrittenAsEngineInputs)
{
    plat::AtomicWriteFile(Folder + "Input.INP", "Z1 = ZONE\r\n   NAME = Caf\xE9\r\n");
    auto f = XJCreate<TTestExpandFile>();
    f->SetFileName(Folder + "input.inp");   // found whatever its letter case
    f->Execute();
    ASSERT_EQ(f->NbBlocks(), 1);
    f->GetBlock(0);
    EXPECT_EQ(f->GetValue("NAME"), "Caf\u00E9");

    f->SetFileName(Folder + "out.inp");
    f->Save();
    EXPECT_EQ(plat::ReadFileBytes(Folder + "out.inp"), "Z1 = ZONE\r\n   NAME = Caf\xE9\r\n");
    EXPECT_EQ(f->slFile.Count(), 0);
    EXPECT_EQ(f->NbBlocks(), 0);
    EXPECT_EQ(f->NbLinesBlok(), 0);

    F->SaveList(Folder + "list.txt");
    EXPECT_EQ(plat::ReadFileBytes(Folder + "list.txt"),
              "0\t1\t5\tZ1=ZONE.FLOOR1\r\n1\t6\t7\tZ2=ZONE\r\n2\t8\t11\tS1=SPACE\r\n");

    // A failed save leaves the file on disk as it was.
    F->SetFileName(Folder + "missing/out.inp");
    EXPECT_THROW(F->Save(), plat::Exception);
    auto absent = XJCreate<TTestExpandFile>(TextOf(Sample));
    absent->SetFileName(Folder + "nothing.inp");
    absent->Execute();   // no file: the lines stay
    EXPECT_EQ(absent->NbBlocks(), 3);
}

TEST_F(TXJCustomExpandFileTest, TemplatesFillTheCurrentBlock)
{
    F->AddListVal("A", 5);
    F->AddListVal("B", 2.5, 2);
    F->AddListVal("T", "ROOF");
    F->AddListVal("t", "WALL");   // names ignore case: replaced
    F->AddListVal("GONE", "x");
    F->AddListVal("GONE", "");   // an empty value removes the line
    EXPECT_EQ(Lines(F->ListVal), (std::vector<std::string>{"A=5", "B=2.50", "t=WALL"}));

    F->NewBlock();
    F->SetTitleBlok("<#T>");
    F->AddValue("AREA", "<#A>");
    F->AddValue("LOAD", "<#LOAD X>");   // no library in a block file
    F->AddValue("GO", "<#GONE>");
    F->ProduceBlock();
    EXPECT_EQ(F->TitleBlok(), "WALL");
    EXPECT_EQ(Lines(F->slBlok), (std::vector<std::string>{"AREA=5", "LOAD=LOAD ??? ***", "GO=GONE ??? ***"}));

    const int count = F->slFile.Count();
    F->slBlok.Clear();
    F->AddValue("B", "<#B>");
    F->AddBlockPP(true, false);
    EXPECT_EQ(F->slFile.Count(), count + 3);
    EXPECT_EQ(F->slFile[count + 1], "NEW = WALL");
    EXPECT_EQ(F->slFile[count + 2], "   B = 2.50");
    F->ClearList();
    EXPECT_EQ(F->ListVal.Count(), 0);
}

TEST_F(TXJCustomExpandFileTest, AHeaderThatCarriesTheTitleSetsIt)
{
    auto f = XJCreate<TTitledExpandFile>(TextOf(Sample));
    // Every way of making a block current reads its header once, after the former title was cleared.
    struct TCase {
        std::string what;
        std::function<void()> select;
        std::string title;
    };
    const std::vector<TCase> cases = {
        {"GetBlock(no)", [&] { f->GetBlock(1); }, "ZONE"},
        {"GetBlock(name, title)", [&] { f->GetBlock("S1", "SPACE"); }, "SPACE"},
        {"FindAndGetTitleBlock", [&] { f->FindAndGetTitleBlock("ZONE"); }, "ZONE.FLOOR1"},
        {"NextBlock", [&] { f->NextBlock(); }, "ZONE"},
        {"GetBlock(list, no)", [&] { f->GetBlock(*f->FindBlocks("SPACE", ""), 0); }, "SPACE"},
    };
    for (const auto& c : cases) {
        f->SetTitleBlok("stale");
        f->HeaderCalls = 0;
        c.select();
        EXPECT_EQ(f->TitleBlok(), c.title) << c.what;
        EXPECT_EQ(f->HeaderCalls, 1) << c.what;
    }

    // The title set by the header is the one written back; the lines come back as a plain vector.
    ASSERT_EQ(f->GetBlock(1), 1);
    EXPECT_EQ(f->GetBlockLines(true), (std::vector<std::string>{"ZONE,", "   AREA=50"}));
    f->SetTitleBlok("ZONE2");
    f->ModifBlock();
    EXPECT_EQ(f->slFile[6], "ZONE2;");
    EXPECT_EQ(f->slFile[7], "   AREA=50");
    // Blocks that do not exist read no header and leave no title.
    f->HeaderCalls = 0;
    EXPECT_FALSE(f->FindAndGetBlock(9));
    f->GetBlock(-1);
    EXPECT_EQ(f->TitleBlok(), "");
    EXPECT_EQ(f->HeaderCalls, 0);
}

}   // namespace
