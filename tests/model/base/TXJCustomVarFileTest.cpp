// Test data: the variable texts below are written here from the rules of the variable files.
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "ModelBaseTestSupport.h"
#include "Plat.StringList.h"
#include "TXJCustomInputFile.h"
#include "TXJCustomVarFile.h"
#include "TXJvarList.h"
#include "XJ.basics.h"

namespace {

class TXJCustomVarFileTest : public TModelBaseFixture {};

plat::TStringList TextOf(const std::vector<std::string>& lines)
{
    plat::TStringList sl;
    for (const auto& l : lines) sl.Add(l);
    return sl;
}

const std::vector<std::string> OwnText = {
    "FIRST=0",   // before any header: in no section
    "[ PROJ ]",   // blanks around the name go
    "A=1|2|3",  "",       "B=12 // twelve",
    "C= 12",
    "[X=Y]",   // holds "=": a variable line, the section runs on
    "   ",      "[LOAD]", "L=5",
    "]odd[",   // "]" before "[": no header
};

TEST_F(TXJCustomVarFileTest, OwnTextIsSplitAtItsHeaders)
{
    TXJCustomVarFile vf(TextOf(OwnText), "PROJ");
    EXPECT_EQ(Lines(vf.IndexLib()), (std::vector<std::string>{"PROJ=1", "LOAD=8"}));
    // Blank lines left out (Trimm), the false header kept as a line of the section.
    EXPECT_EQ(Lines(vf.vl()), (std::vector<std::string>{"A=1|2|3", "B=12 // twelve", "C= 12", "[X=Y]"}));

    vf.SetVL("proj", false);   // names ignore case; blank lines kept without Trimm
    EXPECT_EQ(vf.vl().Count(), 6);
    EXPECT_EQ(vf.vl()[1], "");

    vf.SetVL("LOAD", true);   // the last section runs to the end
    EXPECT_EQ(Lines(vf.vl()), (std::vector<std::string>{"L=5", "]odd["}));

    vf.SetVL("ABSENT", true);
    EXPECT_EQ(vf.vl().Count(), 0);
    vf.SetVL("LOAD", true);
    vf.SetVL("", true);
    EXPECT_EQ(vf.vl().Count(), 0);

    TXJCustomVarFile empty;
    EXPECT_EQ(empty.vl().Count(), 0);
    EXPECT_EQ(empty.IndexLib().Count(), 0);
    EXPECT_EQ(empty.GetLine("A"), "");
}

TEST_F(TXJCustomVarFileTest, UpdateLibMakesTheLinesTheOwnText)
{
    TXJCustomVarFile vf(TextOf(OwnText), "LOAD");
    vf.vl().Clear();
    vf.vl().Add("[NEW]");
    vf.vl().Add("N=3");
    vf.UpdateLib();
    EXPECT_EQ(Lines(vf.slVar()), (std::vector<std::string>{"[NEW]", "N=3"}));
    vf.SetVL("NEW", true);
    EXPECT_EQ(vf.GetVarI("N", 0), 3);
}

TEST_F(TXJCustomVarFileTest, LinesAndItems)
{
    TXJCustomVarFile vf(TextOf(OwnText), "PROJ");
    const std::string longItem(300, 'x');
    vf.vl().Add("LONG=a|b|" + longItem + "|" + longItem + "y|z");
    vf.vl().Add("Seven=7");
    vf.vl().Add("T=7 ");
    vf.vl().Add("U= 7");
    vf.vl().Add("F=1.5|abc|");

    struct TCase {
        const char* name;
        int indx;
        std::string expected;
    };
    const std::vector<TCase> cases = {
        {"A", 0, "1"},
        {"A", 1, "2"},
        {"A", 2, "3"},
        {"A", 5, "3"},   // beyond the last item: the last
        {"A", -3, "2"},   // any index but 0 reads past the first "|"
        {"seven", 4, "7"},   // no "|": the value whatever the index; names ignore case
        {"B", 0, "12"},   // comment cut, the rest trimmed
        {"C", 0, " 12"},   // no comment: kept as written
        {"ABSENT", 0, ""},
        {"LONG", 2, longItem},   // items stay whole, whatever their length
        {"LONG", 3, longItem + "y"},
        {"LONG", 4, "z"},
        {"F", 2, ""},
    };
    for (const auto& c : cases) EXPECT_EQ(vf.GetVarS(c.name, c.indx), c.expected) << c.name << " " << c.indx;
    EXPECT_EQ(vf.GetLine("C"), " 12");
    EXPECT_EQ(vf.GetLine("FIRST"), "");   // outside the section

    EXPECT_EQ(vf.GetVarI("B", 0), 12);
    EXPECT_EQ(vf.GetVarF("A", 2), 3.0);
    EXPECT_EQ(vf.GetVarF("F", 0), 1.5);   // the decimal point, whatever the user's locale
    EXPECT_EQ(vf.GetVarF("F", 1), -1.0);   // not a number: -1, not 0
    EXPECT_EQ(vf.GetVarF("F", 2), -1.0);
    EXPECT_EQ(vf.GetVarF("ABSENT", 0), -1.0);
    EXPECT_EQ(vf.GetVarI("T", 0), 7);   // trimmed first
    EXPECT_EQ(vf.GetVarIL("7 ", 0), -1);   // not trimmed: a trailing blank is no integer
    EXPECT_EQ(vf.GetVarIL(" 7", 0), 7);   // a leading one is read past
    EXPECT_EQ(vf.GetVarIL("1|x|3", 1), -1);
    EXPECT_EQ(vf.GetVarFL("1|2.25|3", 1), 2.25);
    EXPECT_EQ(vf.GetVarFL("1|2,25|3", 1), -1.0);
    EXPECT_EQ(vf.GetVar("p|q", 1), "q");

    std::array<double, 5> values{};
    vf.GetVarFA("A", values);
    EXPECT_EQ(values, (std::array<double, 5>{1, 2, 3, 3, 3}));
}

// A library in the template-library format, loaded from a Windows-1252 file with CR LF line ends.
class TXJCustomVarFileLibraryTest : public TXJCustomVarFileTest {
protected:
    void SetUp() override
    {
        TXJCustomVarFileTest::SetUp();
        Lib = XJCreate<TXJCustomInputFile>();
        plat::TStringList text;
        for (const char* l : {"[== V.SYS ==]", "FAN=1", "COIL=2", "[== V.SYS3 ==]", "COIL=3", "EXTRA=4",
                              "[== V.PROJECT ==]", "NAME=Caf\xC3\xA9"})
            text.Add(l);
        Lib->loadLib(text);
    }
    std::unique_ptr<TXJCustomInputFile> Lib;
};

TEST_F(TXJCustomVarFileLibraryTest, SectionsOfALibraryOverrideByName)
{
    TXJCustomVarFile vf(Lib.get(), {"V.SYS", "V.SYS3"});
    EXPECT_EQ(vf.VarLib(), Lib.get());
    EXPECT_EQ(Lines(vf.vl()), (std::vector<std::string>{"FAN=1", "COIL=3", "EXTRA=4"}));

    TXJCustomVarFile one(Lib.get(), std::string("V.PROJECT"));
    EXPECT_EQ(one.GetLine("name"), "Caf\xC3\xA9");
    one.GetStrings("V.SYS");
    EXPECT_EQ(one.GetVarI("COIL", 0), 2);
    one.GetStrings("NOT.THERE");
    EXPECT_EQ(one.vl().Count(), 0);

    TXJCustomVarFile none(nullptr, std::string("V.SYS"));   // no library: no lines, nothing raised
    EXPECT_EQ(none.vl().Count(), 0);
    none.UpdateVarLib();
}

TEST_F(TXJCustomVarFileLibraryTest, UpdateVarLibReplacesTheLibraryLines)
{
    TXJCustomVarFile vf(Lib.get(), std::string("V.PROJECT"));
    vf.vl().Clear();
    for (const char* l : {"[== ONLY ==]", "K=9"}) vf.vl().Add(l);
    vf.UpdateVarLib();
    EXPECT_FALSE(Lib->SectionExists("V.SYS"));
    TXJCustomVarFile again(Lib.get(), std::string("ONLY"));
    EXPECT_EQ(again.GetVarI("K", 0), 9);
}

TEST_F(TXJCustomVarFileLibraryTest, LookupsFollowEveryChangeOfTheLines)
{
    TXJCustomVarFile vf(Lib.get(), {"V.SYS", "V.SYS3"});
    // Several rounds, so that the look-ups go through the built index.
    for (int round = 0; round < 3; ++round) {
        EXPECT_EQ(vf.GetLine("coil"), "3");
        EXPECT_EQ(vf.GetLine("FAN"), "1");
        EXPECT_EQ(vf.GetLine("MISSING"), "");
    }
    vf.GetStrings("V.PROJECT");   // a new load
    EXPECT_EQ(vf.GetLine("FAN"), "");
    EXPECT_EQ(vf.GetLine("NAME"), "Caf\xC3\xA9");
    vf.vl().Add("FAN=7 // ajouté");   // the lines changed behind the view's back
    EXPECT_EQ(vf.GetLine("FAN"), "7");
    EXPECT_EQ(vf.GetLine("FAN"), "7");
    vf.vl().Insert(0, "FAN=8");
    EXPECT_EQ(vf.GetLine("FAN"), "8");
    vf.vl().Insert(0, "=sans nom");
    EXPECT_EQ(vf.GetLine(""), "sans nom");
    EXPECT_EQ(vf.GetLine("FAN=8"), "");   // a name holding "=" names no line
}

}   // namespace
