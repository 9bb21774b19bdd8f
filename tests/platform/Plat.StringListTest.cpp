/*
 * Tests plat::TStringList, an ordered list of text lines with an optional object per line, a
 * sorted mode and name=value access. A sorted list places each Add by the case setting and applies
 * the Duplicates policy to equal lines. It also refuses positional edits. Text, CommaText and
 * DelimitedText turn the list into one string and back, using LineBreak, Delimiter,
 * StrictDelimiter and quoting. LoadFromFile and SaveToFile do the same through files and detect
 * the encoding on load. Version must change with every change of the lines, but not on reads or
 * object updates.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Plat.Exceptions.h"
#include "Plat.Files.h"
#include "Plat.StringList.h"

using plat::TStringList;
using Lines = std::vector<std::string>;

namespace {

// A fresh list keeps lines in the order added, so this helper gives unsorted input.
TStringList Make(const Lines& lines)
{
    TStringList l;
    for (const auto& s : lines) l.Add(s);
    return l;
}

}   // namespace

TEST(TStringList, SortedAddFollowsDuplicatesPolicy)
{
    struct Case {
        plat::TDuplicates dup;
        Lines input;
        Lines expected;
        bool raises;
    };
    // Comparison ignores case by default. Under dupIgnore, "a" equals "A" and "B" equals "b", so
    // both are dropped: A, b, C. Under dupAccept they go in front of the line they equal. Under
    // dupError the third Add throws, and the list keeps A and b.
    const std::vector<Case> cases = {
        {plat::dupIgnore, {"b", "A", "a", "C", "B"}, {"A", "b", "C"}, false},
        {plat::dupAccept, {"b", "A", "a", "C", "B"}, {"a", "A", "B", "b", "C"}, false},   // equal goes first
        {plat::dupError, {"b", "A", "c"}, {"A", "b", "c"}, false},
        {plat::dupError, {"b", "A", "B"}, {"A", "b"}, true},
    };
    for (const auto& c : cases) {
        TStringList l;
        l.SetSorted(true);
        l.Duplicates = c.dup;
        bool raised = false;
        // The exception leaves the loop, so no line after the refused one is added.
        try {
            for (const auto& s : c.input) l.Add(s);
        } catch (const plat::EListError& e) {
            raised = true;
            EXPECT_STREQ(e.what(), "Liste triée : doublons interdits");
        }
        EXPECT_EQ(raised, c.raises);
        EXPECT_EQ(l.ToVector(), c.expected);
    }
}

TEST(TStringList, DupIgnoreReturnsIndexOfExistingLine)
{
    TStringList l;
    l.SetSorted(true);
    l.Add("m");
    l.Add("z");
    // Add returns where the line landed: "a" sorts before "m", at 0. "Z" equals "z" under
    // dupIgnore, so Add returns that line's index, 2, and the count stays 3.
    EXPECT_EQ(l.Add("a"), 0);
    EXPECT_EQ(l.Add("Z"), 2);
    EXPECT_EQ(l.Count(), 3);
}

TEST(TStringList, FindAndIndexOfHonourCaseSensitivity)
{
    TStringList l = Make({"delta", "Alpha", "charlie", "Bravo"});
    l.SetSorted(true);
    EXPECT_EQ(l.ToVector(), (Lines{"Alpha", "Bravo", "charlie", "delta"}));
    int idx = -1;
    EXPECT_TRUE(l.Find("ALPHA", idx));
    EXPECT_EQ(idx, 0);
    EXPECT_FALSE(l.Find("beta", idx));
    // "beta" would sort between Alpha and Bravo, so Find reports 1 where it would go; "zulu" would
    // go past the end, at 4.
    EXPECT_EQ(idx, 1);   // insertion point
    EXPECT_FALSE(l.Find("zulu", idx));
    EXPECT_EQ(idx, 4);

    l.SetCaseSensitive(true);   // re-sorts by bytes: capitals first
    EXPECT_EQ(l.ToVector(), (Lines{"Alpha", "Bravo", "charlie", "delta"}));
    // Once case-sensitive, IndexOf matches only the exact spelling.
    EXPECT_EQ(l.IndexOf("alpha"), -1);
    EXPECT_EQ(l.IndexOf("Alpha"), 0);

    TStringList u = Make({"x", "Y"});
    // An unsorted list searches line by line but still follows the case setting.
    EXPECT_EQ(u.IndexOf("y"), 1);
    u.SetCaseSensitive(true);
    EXPECT_EQ(u.IndexOf("y"), -1);
}

TEST(TStringList, SortedListRefusesPositionalEdits)
{
    TStringList l = Make({"b", "a"});
    l.SetSorted(true);
    // Insert, Put and Move would break the order of a sorted list, so all three throw.
    EXPECT_THROW(l.Insert(0, "c"), plat::EListError);
    EXPECT_THROW(l.Put(0, "c"), plat::EListError);
    EXPECT_THROW(l.Move(0, 1), plat::EListError);
    // With two lines, index 2 and index -1 are both out of range.
    EXPECT_THROW(l.Get(2), plat::EListError);
    EXPECT_THROW(l.Delete(-1), plat::EListError);
    try {
        l.Get(5);
    } catch (const plat::EListError& e) {
        EXPECT_STREQ(e.what(), "Index de liste hors limites (5)");
    }
}

TEST(TStringList, NameValueLines)
{
    TStringList l = Make({"Alpha=1", "beta=two=2", "novalue", "empty="});
    struct Case {
        int index;
        std::string name, value;
    };
    // The name is the text before the first separator and the value is everything after it, so
    // "beta=two=2" gives the value "two=2". A line with no separator has an empty name and value.
    const std::vector<Case> cases = {{0, "Alpha", "1"}, {1, "beta", "two=2"}, {2, "", ""}, {3, "empty", ""}};
    for (const auto& c : cases) {
        EXPECT_EQ(l.Names(c.index), c.name) << c.index;
        EXPECT_EQ(l.ValueFromIndex(c.index), c.value) << c.index;
    }
    // Name lookups ignore case by default, and a missing name gives "".
    EXPECT_EQ(l.Values("ALPHA"), "1");
    EXPECT_EQ(l.Values("missing"), "");
    EXPECT_EQ(l.IndexOfName("BETA"), 1);
    EXPECT_EQ(l.IndexOfName("novalue"), -1);

    l.SetValue("alpha", "9");   // replaces in place, with the caller's spelling of the name
    EXPECT_EQ(l[0], "alpha=9");
    // A name that is absent is appended, so it lands at index 4.
    l.SetValue("gamma", "3");
    EXPECT_EQ(l[4], "gamma=3");
    l.SetValue("beta", "");   // empty value deletes
    EXPECT_EQ(l.IndexOfName("beta"), -1);
    // Deleting beta took the count from 5 to 4.
    EXPECT_EQ(l.Count(), 4);
    l.SetValue("unknown", "");   // deleting an absent name changes nothing
    EXPECT_EQ(l.Count(), 4);
}

TEST(TStringList, IndexOfNameTakesTheTextBeforeTheFirstSeparator)
{
    struct Case {
        const char* why;
        Lines lines;
        std::string separator;
        bool caseSensitive;
        std::string name;
        int expected;
    };
    // IndexOfName compares the whole text before the first separator. So "ab" skips "abc" and "a"
    // and matches the third line. "a=b" can never match, since no name holds "=". With ":=" the
    // line "a:b:=1" has the name "a:b", while "a:=2" has "a" and matches "A". Bytes above ASCII
    // are not folded, so only the exact bytes match.
    const std::vector<Case> cases = {
        {"case ignored", {"ab=1", "AB=2"}, "=", false, "aB", 0},
        {"case kept", {"ab=1", "AB=2"}, "=", true, "AB", 1},
        {"longer and shorter names", {"abc=1", "a=2", "ab=3"}, "=", false, "ab", 2},
        {"a name holding the separator", {"a=b=c"}, "=", false, "a=b", -1},
        {"a later separator is no name end", {"ab=c", "a"}, "=", false, "a", -1},
        {"a line without separator", {"ab", "ab=1"}, "=", false, "ab", 1},
        {"the empty name", {"x=1", "=2"}, "=", false, "", 1},
        {"a separator of two characters", {"a:b:=1", "a:=2"}, ":=", false, "A", 1},
        {"two characters, the first inside the name", {"a:b:=1"}, ":=", false, "a:b", 0},
        {"bytes beyond ASCII compare exactly", {"\xC3\xA9=1", "\xC3\x89=2"}, "=", false, "\xC3\x89", 1},
    };
    for (const auto& c : cases) {
        TStringList l = Make(c.lines);
        l.NameValueSeparator = c.separator;
        l.SetCaseSensitive(c.caseSensitive);
        EXPECT_EQ(l.IndexOfName(c.name), c.expected) << c.why;
    }
}

TEST(TStringList, VersionChangesWithEveryChangeOfTheLines)
{
    TStringList l = Make({"b=2", "a=1", "c=3"});
    // Only equality of versions is compared, never their order.
    const auto still = l.Version();
    l.IndexOfName("a");
    l.Text();
    l.PutObject(0, &l);
    EXPECT_EQ(l.Version(), still);   // reading and objects leave it

    TStringList other = Make({"z"});
    // The changes act on one list in turn, so their order matters: "SetValue in place" runs while
    // "a=1" is still present, before SetText replaces every line. Lambdas without captures convert
    // to these function pointers.
    const std::vector<std::pair<const char*, void (*)(TStringList&, const TStringList&)>> changes = {
        {"Put", [](TStringList& x, const TStringList&) { x.Put(0, "b=9"); }},
        {"Add", [](TStringList& x, const TStringList&) { x.Add("d=4"); }},
        {"Insert", [](TStringList& x, const TStringList&) { x.Insert(0, "e=5"); }},
        {"Delete", [](TStringList& x, const TStringList&) { x.Delete(0); }},
        {"Exchange", [](TStringList& x, const TStringList&) { x.Exchange(0, 1); }},
        {"Move", [](TStringList& x, const TStringList&) { x.Move(0, 1); }},
        {"Sort", [](TStringList& x, const TStringList&) { x.Sort(); }},
        {"SetValue in place", [](TStringList& x, const TStringList&) { x.SetValue("a", "7"); }},
        {"SetText", [](TStringList& x, const TStringList&) { x.SetText("q=1"); }},
        {"CaseSensitive", [](TStringList& x, const TStringList&) { x.SetCaseSensitive(true); }},
        {"Assign", [](TStringList& x, const TStringList& o) { x.Assign(o); }},
        {"AddStrings", [](TStringList& x, const TStringList& o) { x.AddStrings(o); }},
        {"copy", [](TStringList& x, const TStringList& o) { x = o; }},
        {"Clear", [](TStringList& x, const TStringList&) { x.Clear(); }},
    };
    for (const auto& [why, change] : changes) {
        const auto before = l.Version();
        change(l, other);
        EXPECT_FALSE(l.Version() == before) << why;
        // After Assign, AddStrings or copying, the list must still not share the source's version.
        EXPECT_FALSE(l.Version() == other.Version()) << why;   // a copy has a version of its own
    }
}

TEST(TStringList, SetValueOnSortedListKeepsOrder)
{
    TStringList l;
    l.SetSorted(true);
    l.Add("b=2");
    l.Add("m=5");
    int marker = 7;
    l.PutObject(0, &marker);
    // Replacing b's value in place keeps its object. Adding "a" then puts a new line at 0 in
    // sorted order, so the object moves with b to index 1.
    l.SetValue("b", "9");
    l.SetValue("a", "1");
    EXPECT_EQ(l.ToVector(), (Lines{"a=1", "b=9", "m=5"}));
    EXPECT_EQ(l.Objects(1), &marker);
    l.NameValueSeparator = ":";
    l.Clear();
    l.Add("k:v");
    // The new separator applies to later lookups, and "K" finds "k" because case is ignored.
    EXPECT_EQ(l.Values("K"), "v");
}

TEST(TStringList, CommaTextQuoting)
{
    struct Case {
        Lines items;
        std::string text;
    };
    // Items holding a blank, tab, quote or delimiter are quoted, with inner quotes doubled. A list
    // of one empty item is written as "" because an empty text reads back as no items, while an
    // empty item between others needs no quotes.
    const std::vector<Case> cases = {
        {{"a", "b", "c"}, "a,b,c"},
        {{"a b", "c"}, "\"a b\",c"},
        {{"say \"hi\"", "x,y"}, "\"say \"\"hi\"\"\",\"x,y\""},
        {{""}, "\"\""},
        {{"a", "", "b"}, "a,,b"},
        {{"tab\there"}, "\"tab\there\""},
        {{}, ""},
    };
    for (const auto& c : cases) {
        TStringList l = Make(c.items);
        EXPECT_EQ(l.CommaText(), c.text);
        TStringList back;
        // Each text must read back into the exact items it came from.
        back.SetCommaText(c.text);
        EXPECT_EQ(back.ToVector(), c.items) << c.text;
    }
}

TEST(TStringList, SetDelimitedTextParsing)
{
    struct Case {
        char delim;
        bool strict;
        std::string text;
        Lines items;
    };
    // Without StrictDelimiter, blanks also split items and blanks around items are dropped. Quotes
    // group text, and an unclosed quote runs to the end. With StrictDelimiter, only the delimiter
    // splits and blanks are kept.
    const std::vector<Case> cases = {
        {',', false, "a b,c", {"a", "b", "c"}},   // blanks delimit when not strict
        {',', false, "  a ,  b  ", {"a", "b"}},
        {',', false, "a,", {"a", ""}},   // trailing delimiter gives an empty item
        {',', false, ",a", {"", "a"}},
        {',', false, "\"a,b\",c", {"a,b", "c"}},
        {',', false, "\"unclosed,x", {"unclosed,x"}},
        {',', true, "a b,c ", {"a b", "c "}},
        {',', true, "a,,b", {"a", "", "b"}},
        {'|', false, "Tri=1|Niveau=3", {"Tri=1", "Niveau=3"}},
        {'|', false, "\"Nom=a b\"|X=1", {"Nom=a b", "X=1"}},
        {';', true, "é;ü", {"é", "ü"}},
    };
    for (const auto& c : cases) {
        TStringList l;
        l.Delimiter = c.delim;
        l.StrictDelimiter = c.strict;
        l.SetDelimitedText(c.text);
        EXPECT_EQ(l.ToVector(), c.items) << c.text;
    }
    TStringList flags = Make({"Nom=a b", "X=1"});
    flags.Delimiter = '|';
    // The blank in "Nom=a b" forces quotes when blanks act as delimiters; in strict mode the item
    // is written unquoted.
    EXPECT_EQ(flags.DelimitedText(), "\"Nom=a b\"|X=1");
    flags.StrictDelimiter = true;
    EXPECT_EQ(flags.DelimitedText(), "Nom=a b|X=1");
}

TEST(TStringList, TextSplitsEveryLineBreakKind)
{
    struct Case {
        std::string text;
        Lines lines;
    };
    // CR LF, a lone LF and a lone CR each end one line. A break at the very end adds no empty
    // line, so "\n" is one empty line and "a\r\rb\n" is a, "", b.
    const std::vector<Case> cases = {
        {"", {}},
        {"a", {"a"}},
        {"a\r\nb\r\n", {"a", "b"}},
        {"a\nb\rc", {"a", "b", "c"}},
        {"a\r\n\r\nb", {"a", "", "b"}},
        {"\n", {""}},
        {"a\r\rb\n", {"a", "", "b"}},
        {"long line one\r\n\rlong line two\rx\n\n", {"long line one", "", "long line two", "x", ""}},
    };
    for (const auto& c : cases) {
        TStringList l;
        l.SetText(c.text);
        EXPECT_EQ(l.ToVector(), c.lines);
    }
    // The line count bounds every split, whatever bytes stand beside the breaks (counted eight at a time).
    std::string mixed;
    std::size_t breaks = 0;
    // k * 7 % 10 visits all ten bytes of the pool in turn, since 7 and 10 share no factor. Each
    // prefix of the growing text is then checked.
    for (int k = 0; k < 300; ++k) {
        const char c = "a\n\x8a\x0b\x09\n\xff\x7f\n\x00"[k * 7 % 10];
        mixed += c;
        breaks += c == '\n';
        EXPECT_EQ(plat::MaxLineCount(mixed), breaks + 1) << k;
    }
    TStringList l = Make({"x", "y"});
    // The line break follows every line, the last one included; CR LF is the default.
    EXPECT_EQ(l.Text(), "x\r\ny\r\n");
    l.LineBreak = "\n";
    EXPECT_EQ(l.Text(), "x\ny\n");
}

TEST(TStringList, SortMoveExchangeAndCustomSort)
{
    TStringList l = Make({"c", "A", "b"});
    // Sort orders without case but does not turn on Sorted, so Move and Exchange stay allowed
    // afterwards.
    l.Sort();
    EXPECT_EQ(l.ToVector(), (Lines{"A", "b", "c"}));
    EXPECT_FALSE(l.Sorted());
    // Move takes "A" out of 0 and puts it back at 2: b, c, A.
    l.Move(0, 2);
    EXPECT_EQ(l.ToVector(), (Lines{"b", "c", "A"}));
    l.Exchange(0, 2);
    EXPECT_EQ(l.ToVector(), (Lines{"A", "c", "b"}));
    TStringList n = Make({"10", "9", "100", "1"});
    // The comparator returns a negative, zero or positive number, here numeric, so 9 sorts before
    // 10, which a text sort would not do.
    n.CustomSort([](const TStringList& list, int i, int j) { return std::stoi(list[i]) - std::stoi(list[j]); });
    EXPECT_EQ(n.ToVector(), (Lines{"1", "9", "10", "100"}));
}

TEST(TStringList, AssignCopiesSettingsAndAddStringsAppends)
{
    TStringList a = Make({"x=1"});
    a.Delimiter = ';';
    a.SetCaseSensitive(true);
    TStringList b;
    b.Assign(a);
    EXPECT_EQ(b.Delimiter, ';');
    EXPECT_TRUE(b.CaseSensitive());
    // Adding a list to itself doubles its one line.
    b.AddStrings(b);
    EXPECT_EQ(b.ToVector(), (Lines{"x=1", "x=1"}));
}

TEST(TStringList, AddStringsKeepsObjectsAndTheSortedOrder)
{
    int one = 1, two = 2;
    TStringList from;
    from.AddObject("b", &one);
    from.AddObject("a", &two);
    TStringList plain = Make({"c"});
    plain.AddStrings(from);
    // On an unsorted list AddStrings appends in the source order and carries each line's object.
    EXPECT_EQ(plain.ToVector(), (Lines{"c", "b", "a"}));
    EXPECT_EQ(plain.Objects(1), &one);
    EXPECT_EQ(plain.Objects(2), &two);
    TStringList sorted;
    sorted.SetSorted(true);
    sorted.Add("c");
    sorted.AddStrings(from);
    // On a sorted list each added line takes its sorted place, so "a" lands at 0 with its object.
    EXPECT_EQ(sorted.ToVector(), (Lines{"a", "b", "c"}));
    EXPECT_EQ(sorted.Objects(0), &two);
}

TEST(TStringList, LoadDetectsEncodingAndSaveRoundTrips)
{
    const std::string folder = plat::CreateUniqueTempFolder("sltest");
    struct Case {
        std::string bytes;
        Lines lines;
    };
    // Files are read as UTF-8 with or without a BOM, or as Windows-1252 when the bytes are not
    // valid UTF-8, or as UTF-16 of either order when the BOM says so. The longer rows put the
    // non-UTF-8 bytes after a run of ASCII and use a lone CR as the break.
    const std::vector<Case> cases = {
        {"\xEF\xBB\xBF"
         "Été\r\nb",
         {"Été", "b"}},
        {"Été\nb\n", {"Été", "b"}},
        {"\xC9t\xE9", {"Été"}},   // Windows-1252
        {"ligne assez longue \xC9t\xE9\r\nb", {"ligne assez longue Été", "b"}},
        {"ligne assez longue Été\rb", {"ligne assez longue Été", "b"}},
        {std::string("\xFF\xFE"
                     "a\0\xE9\0\n\0",
                     8),
         {"aé"}},   // UTF-16LE
        {std::string("\xFE\xFF\0a\0\xE9", 6), {"aé"}},   // UTF-16BE
    };
    for (const auto& c : cases) {
        // Paths are built by plain concatenation, so the test relies on the folder name ending
        // with a separator.
        plat::AtomicWriteFile(folder + "in.txt", c.bytes);
        TStringList l;
        l.LoadFromFile(folder + "in.txt");
        EXPECT_EQ(l.ToVector(), c.lines);
    }
    TStringList out = Make({"Ligne é", "deux"});
    out.SaveToFile(folder + "out.txt");
    // The default save writes UTF-8 with no BOM and CR LF after each line.
    EXPECT_EQ(plat::ReadFileBytes(folder + "out.txt"), "Ligne é\r\ndeux\r\n");
    out.WriteBOM = true;
    out.SaveToFile(folder + "out.txt");
    EXPECT_EQ(plat::ReadFileBytes(folder + "out.txt"), "\xEF\xBB\xBFLigne é\r\ndeux\r\n");
    TStringList missing;
    // A file that does not exist makes LoadFromFile throw EFOpenError.
    EXPECT_THROW(missing.LoadFromFile(folder + "nothing.txt"), plat::EFOpenError);
    EXPECT_TRUE(plat::DeleteTree(folder));
}
