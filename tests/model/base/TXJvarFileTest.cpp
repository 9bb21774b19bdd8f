// Test data: the library values below are written here from the rules of the variable library lookup.
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "ModelBaseTestSupport.h"
#include "Plat.Files.h"
#include "Plat.StringList.h"
#include "TXJCustomInputFile.h"
#include "TXJSimulationGlobals.h"
#include "TXJvarFile.h"
#include "XJ.basics.h"

namespace {

class TXJvarFileTest : public TModelBaseFixture {};

// U+00A6 encoded as UTF-8; it separates the per-rule-type fields of a value.
const std::string BB = "\u00A6";   // the rule-type separator

// Builds "a¦b¦…¦h", one field per rule type, eight in all.
std::string Rules8()
{
    std::string s = "a";
    for (char c = 'b'; c <= 'h'; ++c) s += BB + c;
    return s;
}

struct TSelectCase {
    const char* why;
    std::string value;
    int indx;
    TXJProjectType project;
    TXJCalculationType calc;
    TXJRuleType rule;
    std::string expected;
};

TEST_F(TXJvarFileTest, VariantSelection)
{
    const std::string x300(300, 'x');
    const std::string y300(300, 'y');
    // Selection runs in layers. The ';' split picks the left part for new construction and the
    // whole right remainder otherwise. The '!' split picks by engine: DOE2 first, EPlus second,
    // DOE22 third, second when undefined, last when beyond. Then '¦' picks by rule and '|' by
    // index, where beyond gives the last field. For example, "1|2;3!4|5" for an existing building
    // under EPlus with index 1 goes to "3!4|5", then "4|5", then "5".
    const std::vector<TSelectCase> cases = {
        {"plain value", "5", 3, ptNewConstruction, ctEPlus, rtDov, "5"},
        {"new construction: left", "1;2", 0, ptNewConstruction, ctUndefined, rtUndefined, "1"},
        {"existing: right", "1;2", 0, ptExistingBuilding, ctUndefined, rtUndefined, "2"},
        {"undefined everywhere: right", "1;2", 0, ptUndefined, ctUndefined, rtUndefined, "2"},
        {"right keeps the rest whole", "1;2;3", 0, ptExistingBuilding, ctUndefined, rtUndefined, "2;3"},
        {"example, new", "1.2;0.9!0.8", 0, ptNewConstruction, ctDOE2, rtUndefined, "1.2"},
        {"example, DOE-2.1E", "1.2;0.9!0.8", 0, ptExistingBuilding, ctDOE2, rtUndefined, "0.9"},
        {"example, EnergyPlus", "1.2;0.9!0.8", 0, ptExistingBuilding, ctEPlus, rtUndefined, "0.8"},
        {"example, DOE-2.2", "1.2;0.9!0.8", 0, ptExistingBuilding, ctDOE22, rtUndefined, "0.8"},
        {"engine 1", "a!b!c", 0, ptUndefined, ctDOE2, rtUndefined, "a"},
        {"engine 2", "a!b!c", 0, ptUndefined, ctEPlus, rtUndefined, "b"},
        {"engine 3", "a!b!c", 0, ptUndefined, ctDOE22, rtUndefined, "c"},
        {"engine beyond: last", "a!b", 0, ptUndefined, ctDOE22, rtUndefined, "b"},
        {"engine undefined: second", "a!b!c", 0, ptUndefined, ctUndefined, rtUndefined, "b"},
        {"rule first", Rules8(), 0, ptUndefined, ctUndefined, rtNaru, "a"},
        {"rule third", Rules8(), 0, ptUndefined, ctUndefined, rtDov, "c"},
        {"rule eighth", Rules8(), 0, ptUndefined, ctUndefined, rtXJnecb, "h"},
        {"rule undefined: second", Rules8(), 0, ptUndefined, ctUndefined, rtUndefined, "b"},
        {"index 0", "x|y|z", 0, ptUndefined, ctUndefined, rtUndefined, "x"},
        {"index 1", "x|y|z", 1, ptUndefined, ctUndefined, rtUndefined, "y"},
        {"index 2", "x|y|z", 2, ptUndefined, ctUndefined, rtUndefined, "z"},
        {"index beyond", "x|y|z", 7, ptUndefined, ctUndefined, rtUndefined, "z"},
        {"negative index: field 1", "x|y|z", -1, ptUndefined, ctUndefined, rtUndefined, "y"},
        {"nested", "1|2;3!4|5", 1, ptExistingBuilding, ctEPlus, rtUndefined, "5"},
        {"nested, new", "1|2;3!4|5", 1, ptNewConstruction, ctEPlus, rtUndefined, "2"},
        {"all four levels", "n;p!q" + BB + "r|s!t", 1, ptExistingBuilding, ctEPlus, rtNaru2, "s"},
        {"long engine field kept whole", "a!" + x300 + "!" + y300 + "!c", 0, ptUndefined, ctDOE22, rtUndefined, y300},
        {"long rule field kept whole", "a" + BB + "b" + BB + x300 + "|2", 1, ptUndefined, ctUndefined, rtDov, "2"},
        {"long index field kept whole", "0|1|" + x300 + "|3", 2, ptUndefined, ctUndefined, rtUndefined, x300},
        {"long remainder beyond the last", "0|1|" + x300, 9, ptUndefined, ctUndefined, rtUndefined, x300},
        {"empty", "", 0, ptNewConstruction, ctDOE2, rtNaru, ""},
    };
    // A view with no library; GetVar only parses the string it is given.
    TXJvarFile vf;
    for (const auto& c : cases) EXPECT_EQ(vf.GetVar(c.value, c.indx, c.project, c.calc, c.rule), c.expected) << c.why;
}

TEST_F(TXJvarFileTest, UndefinedSelectorsTakeTheModelsCurrentOnes)
{
    TXJvarFile vf;
    const std::string v = "1;a!b!c" + BB + "d";
    SimulationGlobals().CurrentProjectType = ptNewConstruction;
    // No selectors are passed, so the current project type, new construction, picks "1".
    EXPECT_EQ(vf.GetVar(v, 0), "1");
    // An explicit project type overrides the current one: the right part "a!b!c¦d" gives its
    // second engine field "b".
    EXPECT_EQ(vf.GetVar(v, 0, ptExistingBuilding), "b");   // engine and rule undefined: second fields
    EXPECT_EQ(vf.GetVar("x" + BB + "y" + BB + "z", 0), "y");

    SimulationGlobals().CurrentProjectType = ptExistingBuilding;
    SimulationGlobals().CurrentCalculationType = ctDOE22;
    SimulationGlobals().CurrentRuleType = rtNaru;
    // The current type is existing, so "a!b!c¦d" is used; DOE22 then picks "c¦d", and rtNaru picks
    // "c".
    EXPECT_EQ(vf.GetVar(v, 0), "c");
    // An explicit engine overrides the current DOE22.
    EXPECT_EQ(vf.GetVar(v, 0, ptUndefined, ctEPlus), "b");
    EXPECT_EQ(vf.GetVar("x" + BB + "y", 0), "x");
    // rtDov asks for a third rule field, but there are only two, so "y" is returned.
    EXPECT_EQ(vf.GetVar("x" + BB + "y", 0, ptUndefined, ctUndefined, rtDov), "y");
}

// A library as the installation ships it: Windows-1252 bytes (the broken bar is byte A6), CR LF, a file name
// in other letter case than the one asked for.
class TXJvarFileLibraryTest : public TXJvarFileTest {
protected:
    // The file is written as VarLib.TXT but loaded as varlib.txt, so the load must match names
    // across letter case. The raw single bytes A6 and E9 are read as described in the class
    // comment.
    void SetUp() override
    {
        TXJvarFileTest::SetUp();
        Folder = plat::CreateUniqueTempFolder("varfile");
        const std::string text = "[== V.PROJECT ==]\r\n"
                                 "EFF=0.8;0.7!0.6!0.5\r\n"
                                 "AID=1\xA6"
                                 "2\xA6"
                                 "3|4 // aide\r\n"
                                 "LABEL=Caf\xE9|Th\xE9\r\n"
                                 "SEVEN=7 \r\n"
                                 "ROW=1|2.5|x|4\r\n"
                                 "[== V.SYS ==]\r\n"
                                 "FAN=1|2\r\n"
                                 "COIL=2\r\n"
                                 "[== V.SYS3 ==]\r\n"
                                 "COIL=3;4\r\n";
        plat::AtomicWriteFile(Folder + "VarLib.TXT", text);
        Lib = XJCreate<TXJCustomInputFile>();
        Lib->loadLib(Folder + "varlib.txt");
    }
    // The library is released before its folder is deleted.
    void TearDown() override
    {
        Lib.reset();
        plat::DeleteTree(Folder);
        TXJvarFileTest::TearDown();
    }
    std::string Folder;
    std::unique_ptr<TXJCustomInputFile> Lib;
};

TEST_F(TXJvarFileLibraryTest, TypedLookupsOnAnInstalledLibrary)
{
    TXJvarFile vf(Lib.get(), std::string("V.PROJECT"));
    // "EFF" and "eff" resolve to the same line, and each selector set picks its own field of
    // 0.8;0.7!0.6!0.5.
    EXPECT_EQ(vf.GetVarF("EFF", 0, ptNewConstruction), 0.8);
    EXPECT_EQ(vf.GetVarF("EFF", 0, ptExistingBuilding, ctEPlus), 0.6);
    EXPECT_EQ(vf.GetVarF("eff", 0, ptExistingBuilding, ctDOE22), 0.5);
    EXPECT_EQ(vf.GetVarI("AID", 1, ptUndefined, ctUndefined, rtDov), 4);   // comment cut, byte A6 read
    EXPECT_EQ(vf.GetVarI("AID", 0, ptUndefined, ctUndefined, rtNaru2), 2);
    EXPECT_EQ(vf.GetVarS("LABEL", 1), "Th\u00E9");
    // A missing name gives -1 as a number and an empty string as text.
    EXPECT_EQ(vf.GetVarF("ABSENT", 0), -1.0);
    EXPECT_EQ(vf.GetVarS("ABSENT", 0), "");
    EXPECT_EQ(vf.GetVarI("SEVEN", 0), 7);   // trimmed
    // GetLine returns the raw text with its trailing space, which GetVarIL does not trim, so it
    // fails to -1.
    EXPECT_EQ(vf.GetVarIL(vf.GetLine("SEVEN"), 0), -1);   // not trimmed
    EXPECT_EQ(vf.GetVarIL(" 7", 0), 7);
    // The index-2 field "x" is not an integer, so -1 is returned.
    EXPECT_EQ(vf.GetVarI("ROW", 2), -1);
    EXPECT_EQ(vf.GetVarFL("1;2", 0, ptExistingBuilding), 2.0);

    std::array<double, 4> f{};
    vf.GetVarFA("ROW", f);
    // Each element i takes field i; "x" gives -1.
    EXPECT_EQ(f, (std::array<double, 4>{1, 2.5, -1, 4}));
    std::array<int, 5> i{};
    vf.GetVarIA("ROW", i);
    // 2.5 is not an integer, so -1; the fifth element is beyond the fields and repeats the last,
    // 4.
    EXPECT_EQ(i, (std::array<int, 5>{1, -1, -1, 4, 4}));
    std::array<std::string, 3> s;
    vf.GetVarSA("AID", s, ptUndefined, ctUndefined, rtDov);
    // rtDov picks "3|4 // aide", which becomes "3|4" once the comment is cut; index 2 repeats the
    // last field.
    EXPECT_EQ(s, (std::array<std::string, 3>{"3", "4", "4"}));

    // A system's own section overrides the common one.
    TXJvarFile sys(Lib.get(), {"V.SYS", "V.SYS3"});
    EXPECT_EQ(sys.GetVarI("COIL", 0, ptNewConstruction), 3);
    EXPECT_EQ(sys.GetVarI("COIL", 0, ptExistingBuilding), 4);
    // FAN exists only in V.SYS, so the lookup falls back to it.
    EXPECT_EQ(sys.GetVarI("FAN", 1), 2);
}

TEST_F(TXJvarFileLibraryTest, ViewsLiveInTheModelState)
{
    TXJSimulationGlobals& g = SimulationGlobals();
    g.ProjectView.Fill(std::make_unique<TXJvarFile>(Lib.get(), std::string("V.PROJECT")));
    // System view n reads V.SYS and then V.SYSn, so only views whose own section exists see an
    // override.
    for (int n = 0; n < TXJSimulationGlobals::NbSystemViews; ++n)
        g.SystemViews[static_cast<std::size_t>(n)].Fill(
            std::make_unique<TXJvarFile>(Lib.get(), std::vector<std::string>{"V.SYS", "V.SYS" + std::to_string(n)}));

    g.CurrentProjectType = ptExistingBuilding;
    g.CurrentCalculationType = ctEPlus;
    EXPECT_EQ(g.ProjectView->GetVarF("EFF", 0), 0.6);
    // View 3 takes COIL 3;4 from V.SYS3, whose right part is 4; no V.SYS2 exists, so view 2 reads
    // V.SYS's 2.
    EXPECT_EQ(g.SystemViews[3]->GetVarI("COIL", 0), 4);
    EXPECT_EQ(g.SystemViews[2]->GetVarI("COIL", 0), 2);

    // Freeing empties the project view and every system view.
    FreeSimulationGlobals();
    EXPECT_FALSE(g.ProjectView);
    EXPECT_FALSE(g.SystemViews[3]);
}

}   // namespace
