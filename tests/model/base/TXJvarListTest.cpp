/*
 * Tests TXJvarList, a list of key=value text lines used both to write dumps and to read values
 * back. The addFmt overloads format one value per line, using the list's or the call's number
 * flags and the global language and user format settings. Title and node methods write heading
 * lines and, when a tree view is reachable, also add nodes at a level clamped to 0..MaxLevel.
 * SetGoSort(true) holds back keyed lines until SetGoSort(false) appends them sorted without case.
 * The GetVar family and Update find lines by key, ignoring case.
 */
#include <functional>

#include "ModelBaseTestSupport.h"
#include "Plat.StringList.h"
#include "TXJvarList.h"
#include "XJ.Geometry.h"
#include "XJ.basics.h"

namespace {

// Adds nothing to the base fixture; each test builds its own lists and, where nodes matter, its
// own recording tree view.
class TXJvarListTest : public TModelBaseFixture {};

// One table row: a label shown on failure, a call that must write exactly one line into a fresh
// list, and that line.
struct TFmtCase {
    const char* name;
    std::function<void(TXJvarList&)> write;
    std::string line;
};

TEST_F(TXJvarListTest, AddFmtFormsWriteTheirLine)
{
    // Held outside the table so the object-present lambda, which captures it by reference, sees a
    // live non-null object while the loop runs.
    auto obj = XJCreate<TXJObject>();
    // A three-character frame keeps only its outer two, so (|) around 3 gives (3). With the SI
    // flag the offset is added before the factor, (32 − 32) × 5/9 = 0 and (1 + 1) × 10 = 20, and a
    // keyed line shows the chosen unit in brackets; without it the value and the first unit stay.
    // 2.25 at one decimal is written 2.3, and 0.0 still prints its decimals.
    const std::vector<TFmtCase> cases = {
        {"text", [](TXJvarList& v) { v.addFmt("K", "abc"); }, "K=abc"},
        {"indexed key", [](TXJvarList& v) { v.addFmt("T", "[]", 3, "21"); }, "T[3]=21"},
        {"indexed key, odd frame loses its middle", [](TXJvarList& v) { v.addFmt("T", "(|)", 3, "x"); }, "T(3)=x"},
        {"boolean with texts", [](TXJvarList& v) { v.addFmt("B", true, "on", "off"); }, "B=on"},
        {"boolean false with texts", [](TXJvarList& v) { v.addFmt("B", false, "on", "off"); }, "B=off"},
        {"boolean yes/no word", [](TXJvarList& v) { v.addFmt("B", true, "", ""); }, "B=Oui"},
        {"boolean 1/0", [](TXJvarList& v) { v.addFmt("B", false, true); }, "B=0"},
        {"boolean word without 1/0", [](TXJvarList& v) { v.addFmt("B", false, false); }, "B=Non"},
        {"integer", [](TXJvarList& v) { v.addFmt("I", -42); }, "I=-42"},
        {"integer framed", [](TXJvarList& v) { v.addFmt("I", 7, "()"); }, "I=(7)"},
        {"integer, three-character frame", [](TXJvarList& v) { v.addFmt("I", 7, "<->"); }, "I=<7>"},
        {"number", [](TXJvarList& v) { v.addFmt("F", 1234.5678, 2, 15); }, "F=1234.57"},
        {"number and suffix", [](TXJvarList& v) { v.addFmt("F", 0.5, 1, 15, " m"); }, "F=0.5 m"},
        {"zero is not blank", [](TXJvarList& v) { v.addFmt("F", 0.0, 2, 15); }, "F=0.00"},
        {"SI unit converts", [](TXJvarList& v) { v.addFmt("T", 32.0, true, "F", "C", -32.0, 5.0 / 9, 1, 15); },
         "T (C)=0.0"},
        {"IP unit keeps the value", [](TXJvarList& v) { v.addFmt("T", 32.0, false, "F", "C", -32.0, 5.0 / 9, 1, 15); },
         "T (F)=32.0"},
        {"point",
         [](TXJvarList& v) {
             // Each coordinate gets two decimals, and the separator goes between them only, not
             // after the last.
             v.addFmt("P", rTXJxyzValues{1, 2.5, -3}, 2, " | ");
         },
         "P=1.00 | 2.50 | -3.00"},
        {"code", [](TXJvarList& v) { v.addFmt(12, "val"); }, "<#12=val"},
        {"object present", [&](TXJvarList& v) { v.addFmt(obj.get(), "O", "there"); }, "O=there"},
        {"object absent", [](TXJvarList& v) { v.addFmt(static_cast<const TXJObject*>(nullptr), "O", "there"); },
         "O=nil"},
        {"keyless boolean", [](TXJvarList& v) { v.addFmt(true, "Y", "N"); }, "Y"},
        {"keyless 1/0", [](TXJvarList& v) { v.addFmt(true, true); }, "1"},
        {"keyless yes/no", [](TXJvarList& v) { v.addFmt(false, false); }, "Non"},
        {"keyless integer", [](TXJvarList& v) { v.addFmt(5); }, "5"},
        {"keyless number", [](TXJvarList& v) { v.addFmt(2.25, 1, 15); }, "2.3"},
        {"keyless SI", [](TXJvarList& v) { v.addFmt(1.0, true, 1.0, 10.0, 0, 15); }, "20"},
        {"keyless IP", [](TXJvarList& v) { v.addFmt(1.0, false, 1.0, 10.0, 0, 15); }, "1"},
    };
    // A fresh list per case keeps each expected line at index 0.
    for (const auto& c : cases) {
        TXJvarList vl;
        c.write(vl);
        // ASSERT ends the test on a wrong count, before vl[0] could read a line that is not there.
        ASSERT_EQ(vl.Count(), 1) << c.name;
        EXPECT_EQ(vl[0], c.line) << c.name;
    }
}

TEST_F(TXJvarListTest, NumberFlagsChooseTheFormatSettings)
{
    // The expectations below hardcode a comma as the user's decimal separator and read only the
    // thousands separator; an empty one would make the user line equal to the plain one, so the
    // test stops without it.
    const std::string th = UserFormatSettings.ThousandSeparator;
    ASSERT_FALSE(th.empty());
    TXJvarList file;   // file format
    TXJvarList user(nullptr, false, false, true);   // the user's locale as is
    TXJvarList plain(true, false);   // the user's separator, no thousands
    for (TXJvarList* v : {&file, &user, &plain}) v->addFmt("F", 1234.5, 2, 15);
    EXPECT_EQ(file[0], "F=1234.50");
    EXPECT_EQ(user[0], "F=1" + th + "234,50");
    EXPECT_EQ(plain[0], "F=1234,50");

    // The call's own flags win over the list's.
    TXJvarList v;
    // The two flags before the decimals override the list's: true,false gives the comma without
    // grouping, like the plain list, and false,true gives the file format; a suffix is appended
    // with no space.
    v.addFmt("F", 1234.5, true, false, 2, 15);
    v.addFmt("G", 1234.5, false, true, 2, 15, "$");
    // Keyless form with the same flags and one decimal, so 1234.5 is written 1234,5.
    v.addFmt(1234.5, true, false, 1, 15);
    EXPECT_EQ(Lines(v), (std::vector<std::string>{"F=1234,50", "G=1234.50$", "1234,5"}));
}

TEST_F(TXJvarListTest, YesNoWordsFollowTheLanguage)
{
    // Both the keyed form with two empty texts and the keyless false,false form read the language
    // when called, so they switch from Oui/Non to Yes/No.
    SimulationGlobals().SetLanguage(lgEnglish);
    TXJvarList v;
    v.addFmt("B", true, "", "");
    v.addFmt(false, false);
    EXPECT_EQ(Lines(v), (std::vector<std::string>{"B=Yes", "No"}));
}

TEST_F(TXJvarListTest, SortingCollectsKeyedLinesOnly)
{
    TXJvarList v;
    // Turning sorting off flushes the held lines; with none held the list stays empty.
    v.SetGoSort(false);   // empty buffer: nothing appended
    EXPECT_EQ(v.Count(), 0);

    // Written before sorting starts, so it stays first.
    v.addFmt("head", "1");
    v.SetGoSort(true);
    v.addFmt("zeta", "1");
    v.addFmt("Alpha", "2");
    // Compared without case, so only the first of the two spellings, Alpha, is kept.
    v.addFmt("ALPHA", "2");   // equal ignoring case: kept once
    v.addFmt(3);   // keyless lines are never sorted
    v.AddSectionTitle("S");   // nor section titles
    // A title line has a key, so it is held and sorted with the rest; its leading '-' sorts before
    // letters, which puts it first in the flush.
    v.AddTitle("mid", 4, "---");
    // Before the flush only the lines that bypass sorting are present.
    EXPECT_EQ(Lines(v), (std::vector<std::string>{"head=1", "3", "[S]"}));
    v.SetGoSort(false);
    EXPECT_EQ(Lines(v), (std::vector<std::string>{"head=1", "3", "[S]", "--- mid ---=4", "Alpha=2", "zeta=1"}));
    // A second flush with nothing held adds nothing, leaving 6 lines.
    v.SetGoSort(false);
    EXPECT_EQ(v.Count(), 6);
}

TEST_F(TXJvarListTest, TitlesAndSections)
{
    TXJvarList v;
    // Title line: frame, space, text, space, frame, then '=' and the value.
    v.AddTitle("T", "v", "***");
    // A value of -1 leaves the part after '=' empty.
    v.AddTitle("N", -1, "---");
    // Without a number the default frame is --- and the value is empty; 3 and 0 are both written,
    // unlike -1.
    v.AddNodeAndTitle("Node");
    v.AddNodeAndTitle("Node", 3);
    v.AddNodeAndTitle("Node", 0);
    // Custom frame '==' with the value 2: the '=' separator follows the closing frame, hence ===2.
    v.AddNodeAndTitle("Node", "Title", 2, "==");
    // The std::string form writes the text between single spaces with no frame and no value.
    v.AddNodeAndTitle("Node", std::string("Plain"));
    // Level-0 and level-1 section titles wrap the text in [== ==] and {== ==}.
    v.AddSectionTitle0("SEC");
    v.AddSectionTitle1("GRP");
    EXPECT_EQ(Lines(v),
              (std::vector<std::string>{"*** T ***=v", "--- N ---=", "--- Node ---=", "--- Node ---=3",
                                        "--- Node ---=0", "== Title ===2", " Plain =", "[==SEC==]", "{==GRP==}"}));
}

TEST_F(TXJvarListTest, ErrorListNode)
{
    // Records the nodes it is given and counts clears, so node effects can be checked without a
    // real view.
    TRecordingTreeView tv;
    TXJvarList v(&tv);
    plat::TStringList errs;
    errs.Add("first");
    errs.Add("second");
    // With a building name the header is [name] : title, followed by each entry numbered from 1
    // and indented two spaces; the node shows the title, two spaces and the entry count.
    v.AddListErrNode("Bâtiment", "Erreurs", &errs, -1);
    EXPECT_EQ(Lines(v), (std::vector<std::string>{"[Bâtiment] : Erreurs", "  1: first", "  2: second"}));
    ASSERT_EQ(tv.Nodes.size(), 1u);
    EXPECT_EQ(tv.Nodes[0].Text, "Erreurs  (2)");
    // The call goes one level down for its node and does not come back, so the caller must
    // DecLevel.
    EXPECT_EQ(v.Ptr(), 1);   // left open for the caller

    TXJvarList none(&tv);
    plat::TStringList empty;
    // An empty or null list writes no lines; the null-list call still adds a node, with the bare
    // title and no count.
    none.AddListErrNode("", "Avertissements", &empty, -1);
    none.AddListErrNode("", "Absent", nullptr, 0);
    EXPECT_EQ(none.Count(), 0);
    EXPECT_EQ(tv.Nodes.back().Text, "Absent");

    TXJvarList counted;
    // Empty name: the header is the title alone, with no [name] : prefix.
    counted.AddListErrNode("", "Messages", &empty, 4);   // a count alone still writes the header
    EXPECT_EQ(Lines(counted), (std::vector<std::string>{"Messages"}));
}

TEST_F(TXJvarListTest, TreeNodesMirrorTheDump)
{
    TRecordingTreeView tv;
    TXJvarList v(&tv);
    // Init clears the view, the lines and the level, then starts a root node titled Racine.
    v.Init("Racine");
    EXPECT_TRUE(v.Enabled());
    EXPECT_EQ(tv.Clears, 2);   // construction and Init
    v.addFmt("a", "1");
    // AddNode puts the node under the current one and goes one level down, so Child sits under
    // Racine and b is written inside Child.
    v.AddNode("Child");
    v.addFmt("b", "2");
    // A number is appended to the node text after a single space.
    v.AddNode("Grandchild", 4);
    // One level up from Grandchild back to Child, so Second becomes Child's second child.
    v.DecLevel(1);
    v.AddNode("Second");
    ASSERT_EQ(tv.Nodes.size(), 4u);
    EXPECT_EQ(tv.Path(3), "Racine/Child/Second");
    EXPECT_EQ(tv.Path(2), "Racine/Child/Grandchild (4)");
    // Data holds the line count when the node was added: one line before Child, two before
    // Grandchild.
    EXPECT_EQ(tv.Nodes[1].Data, 1);   // the line at which the node's part begins
    EXPECT_EQ(tv.Nodes[2].Data, 2);

    // Init with no title: no root node, level 0.
    v.Init();
    EXPECT_TRUE(tv.Nodes.empty());
    EXPECT_EQ(v.Ptr(), 0);
    EXPECT_EQ(v.Count(), 0);
}

TEST_F(TXJvarListTest, LevelsStayWithinBounds)
{
    TRecordingTreeView tv;
    TXJvarList v(&tv);
    // 25 nested nodes, more than the levels allow: the level stops at MaxLevel.
    for (int i = 0; i < 25; ++i) v.AddNode("n" + std::to_string(i));
    EXPECT_EQ(v.Ptr(), TXJvarList::MaxLevel);
    // Pnode(level) returns the node kept for that level; past the bound each new node overwrites
    // the deepest one, so it ends as the last node added.
    EXPECT_EQ(v.Pnode(19), static_cast<IXJvarTreeView::Node>(tv.Nodes.size() - 1));   // replaced at level 19
    // IncLevel and DecLevel clamp: 19 is the largest level and 0 the smallest, whatever the step.
    v.IncLevel(5);
    EXPECT_EQ(v.Ptr(), 19);
    v.DecLevel(25);
    EXPECT_EQ(v.Ptr(), 0);
    v.DecLevel(1);
    EXPECT_EQ(v.Ptr(), 0);
    v.IncLevel(30);
    EXPECT_EQ(v.Ptr(), 19);
}

TEST_F(TXJvarListTest, WithoutTreeViewOnlyLinesAreWritten)
{
    // No view: Enabled is false, and level calls and AddNode leave the level at 0, but
    // AddNodeAndTitle still writes its line.
    TXJvarList v;
    EXPECT_FALSE(v.Enabled());
    v.AddNodeAndTitle("Node", 2);
    v.IncLevel(3);
    EXPECT_EQ(v.Ptr(), 0);
    v.AddNode("x");
    EXPECT_EQ(v.Ptr(), 0);
    EXPECT_EQ(Lines(v), (std::vector<std::string>{"--- Node ---=2"}));
}

TEST_F(TXJvarListTest, InitFromAnotherListTakesItsLevelAndLines)
{
    TRecordingTreeView tv;
    TXJvarList a(&tv);
    a.Init("R");
    a.AddNode("N");
    a.addFmt("k", "v");
    TXJvarList b;
    b.addFmt("own", "1");
    // Init(a) appends a's lines after b's own, copies a's level and node pointers, and makes b
    // enabled.
    b.Init(a);
    EXPECT_EQ(Lines(b), (std::vector<std::string>{"own=1", "k=v"}));
    EXPECT_EQ(b.Ptr(), 1);
    EXPECT_EQ(b.Pnode(1), a.Pnode(1));
    EXPECT_TRUE(b.Enabled());
    // tv keeps its two nodes, root R and N, so b adds nodes only through a view of its own.
    b.AddNode("no view of its own");   // must not reach a missing view
    EXPECT_EQ(tv.Nodes.size(), 2u);
}

TEST_F(TXJvarListTest, ReadingValuesBack)
{
    TXJvarList v;
    // Raw lines, including one without '=' and one with an empty value.
    for (const char* line : {"S=text", "s=second", "B1=oui", "B2=2", "B3=True", "I=12", "Ibad=1x", "F=1.5", "Fbad=1,5",
                             "Item=bravo", "Empty=", "NoEquals"})
        v.Add(line);

    // Keys match without case and the first match wins, so s finds S=text before s=second.
    EXPECT_EQ(v.GetVarS("s", "d"), "text");   // the first line of that name, case ignored
    EXPECT_EQ(v.GetVarS("missing", "d"), "d");
    // A present key with an empty value gives the empty string, not the default; a line with no
    // '=' never matches.
    EXPECT_EQ(v.GetVarS("Empty", "d"), "");
    EXPECT_EQ(v.GetVarS("NoEquals", "d"), "d");

    struct BCase {
        const char* key;
        bool defo;
        bool want;
    };
    // oui and True read as true; a present value such as 2 or text reads false even when the
    // default is true; only a missing key returns the default.
    for (const BCase& c : std::vector<BCase>{{"B1", false, true},
                                             {"B2", true, false},
                                             {"B3", false, true},
                                             {"S", true, false},
                                             {"missing", true, true}})
        EXPECT_EQ(v.GetVarB(c.key, c.defo), c.want) << c.key;

    EXPECT_EQ(v.GetVarI("I", -1), 12);
    // 1x is not a whole integer, so the default comes back.
    EXPECT_EQ(v.GetVarI("Ibad", -1), -1);
    EXPECT_EQ(v.GetVarI("missing", -2), -2);
    EXPECT_DOUBLE_EQ(v.GetVarF("F", -1), 1.5);
    EXPECT_DOUBLE_EQ(v.GetVarF("Fbad", -1), -1);   // file format: "," is not a decimal separator

    // Read with the user's separator, so the comma is taken as the decimal point.
    TXJvarList user(false, false);
    user.Add("F=1,5");
    EXPECT_DOUBLE_EQ(user.GetVarF("F", -1), 1.5);

    const std::vector<std::string> items{"alpha", "BRAVO", "charlie"};
    // Gives the zero-based index of the first item equal to the value, ignoring case; a value not
    // in the list, or a missing key, gives the default.
    EXPECT_EQ(v.GetVarSitem("Item", items, -1), 1);
    EXPECT_EQ(v.GetVarSitem("S", items, -1), -1);
    EXPECT_EQ(v.GetVarSitem("missing", items, -3), -3);

    plat::TStringList list;
    list.Add("x");
    list.Add("bravo");
    EXPECT_EQ(v.GetVarSLitem("Item", &list, -1), 1);
    // A null list gives the default.
    EXPECT_EQ(v.GetVarSLitem("Item", nullptr, -1), -1);
    EXPECT_EQ(v.GetVarSLitem("missing", &list, -4), -4);
}

TEST_F(TXJvarListTest, DumpReadsBackThroughGetVar)
{
    TXJvarList v;
    // Keyed lines are held and written sorted by key on the flush; each one reads back through
    // GetVar whatever the key's case, and the 1/0 boolean reads as true.
    v.SetGoSort(true);
    v.addFmt("Area", 125.25, 2, 15);
    v.addFmt("Count", 3);
    v.addFmt("Auto", true, true);
    v.addFmt("Name", "Bloc A");
    v.SetGoSort(false);
    EXPECT_EQ(Lines(v), (std::vector<std::string>{"Area=125.25", "Auto=1", "Count=3", "Name=Bloc A"}));
    EXPECT_DOUBLE_EQ(v.GetVarF("area", 0), 125.25);
    EXPECT_EQ(v.GetVarI("COUNT", 0), 3);
    EXPECT_TRUE(v.GetVarB("Auto", false));
    EXPECT_EQ(v.GetVarS("name", ""), "Bloc A");
}

TEST_F(TXJvarListTest, UpdateReplacesRemovesAndAppends)
{
    TXJvarList v;
    for (const char* line : {"A=1", "B=2", "C=3"}) v.Add(line);
    plat::TStringList n;
    for (const char* line : {"b=20", "C=", "D=4", "E="}) n.Add(line);
    // Each line of n replaces the line with the same key, ignoring case, and takes n's spelling;
    // an empty value removes an existing key; a key not yet present is appended, even when its
    // value is empty.
    v.Update(n);
    EXPECT_EQ(Lines(v), (std::vector<std::string>{"A=1", "b=20", "D=4", "E="}));
}

}   // namespace
