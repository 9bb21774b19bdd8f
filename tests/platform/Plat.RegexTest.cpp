/*
 * Checks the plat::TRegex wrapper against tables that give a pattern, option flags, a subject and
 * the expected outcome. Each case builds a TRegex and runs Match, Matches, FullMatch or Replace on
 * it. It then compares success, numbered and named groups, byte positions or the rewritten text.
 * Options combine as bit flags. The paired rows show that character classes, line anchors and the
 * dot behave differently only when their flag is set. A pattern that fails to compile must throw
 * plat::ERegexError, with the pattern and an offset in its message.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Plat.Exceptions.h"
#include "Plat.Regex.h"

using plat::TRegex;

TEST(PlatRegex, CapturesAndOptions)
{
    // One row holds the pattern, the ro flags OR-ed together (0 for none), the subject, whether
    // Match must succeed, and the expected groups, with group 0 as the whole match.
    struct Case {
        std::string pattern;
        int options;
        std::string subject;
        bool match;
        std::vector<std::string> groups;
    };
    // With roUngreedy each (.*) takes as little as it can, so on "/a:b:c" the first group stops at
    // the first colon and yields "a" and "b:c". An optional group that takes no part, as in "x 12-
    // y", reads back as "".
    const std::vector<Case> cases = {
        {"^[-/](.*):(.*)$",
         plat::roIgnoreCase | plat::roUngreedy,
         "/BDPATH:C:\\log",
         true,
         {"/BDPATH:C:\\log", "BDPATH", "C:\\log"}},
        {"^[-/](.*):(.*)$", plat::roIgnoreCase | plat::roUngreedy, "/a:b:c", true, {"/a:b:c", "a", "b:c"}},
        {"^[-/](.*):(.*)$", 0, "/a:b:c", true, {"/a:b:c", "a:b", "c"}},   // greedy by default
        {"^[-/](.*)$", 0, "projet.xjicc", false, {}},
        {"(\\d+)-(\\d+)?", 0, "x 12- y", true, {"12-", "12", ""}},
        {"ÉTÉ", plat::roIgnoreCase, "un été chaud", true, {"été"}},
        {"^b", 0, "a\nb", false, {}},
        {"^b", plat::roMultiLine, "a\nb", true, {"b"}},
        {"a.b", 0, "a\nb", false, {}},
        {"a.b", plat::roDotAll, "a\nb", true, {"a\nb"}},
        {"a b # comment", plat::roExtended, "ab", true, {"ab"}},
        {"A\\sB", 0, "A\u00A0B", false, {}},   // classes are ASCII by default
        {"A\\sB", plat::roUnicodeClasses, "A\u00A0B", true, {"A\u00A0B"}},
        {"\\w+", 0, "éà", false, {}},
        {"\\w+", plat::roUnicodeClasses, "éà", true, {"éà"}},
    };
    // Each row compiles its own TRegex, so options never carry over from one row to the next.
    for (const auto& c : cases) {
        TRegex re(c.pattern, c.options);
        plat::TRegexMatch m = re.Match(c.subject);
        // ASSERT stops the test at the first row whose success differs, so the loop below never
        // reads groups of an unexpected result.
        ASSERT_EQ(m.Success(), c.match) << c.pattern << " on " << c.subject;
        for (std::size_t i = 0; i < c.groups.size(); ++i)
            EXPECT_EQ(m.Group(int(i)), c.groups[i]) << c.pattern << " group " << i;
    }
}

TEST(PlatRegex, NamedGroupsPositionsAndUnsetGroups)
{
    // Three named groups plus the unnamed group around ";" give four captures, numbered by opening
    // parenthesis: key 1, value 2, the unnamed one 3, more 4.
    TRegex re("(?<key>\\w+)=(?<value>[^;]*)(;(?<more>x))?");
    // \w is ASCII unless roUnicodeClasses is set, so the accented letters cannot start a key and
    // the match begins at "Tri".
    plat::TRegexMatch m = re.Match("éé  Tri=1;y");
    ASSERT_TRUE(m.Success());
    EXPECT_EQ(m.Group("key"), "Tri");
    EXPECT_EQ(m.Group("value"), "1");
    // After "1" the optional tail needs ";x" but finds ";y", so "more" takes no part; Matched
    // tells this apart from an empty capture, which Group alone cannot.
    EXPECT_FALSE(m.Matched(re.GroupIndex("more")));
    EXPECT_EQ(m.Group("more"), "");
    // An unknown name gives "" rather than an exception.
    EXPECT_EQ(m.Group("unknown"), "");
    EXPECT_EQ(m.Position(0), 6u);   // bytes: two "é" of two bytes and two blanks
    EXPECT_EQ(m.Length(0), 5u);
    EXPECT_EQ(re.CaptureCount(), 4);
    EXPECT_EQ(re.GroupIndex("value"), 2);
    EXPECT_EQ(re.GroupIndex("nothing"), -1);

    std::vector<std::string> found;
    // Matches returns every non-overlapping match from left to right.
    for (const auto& x : TRegex("\\d+").Matches("a1 b22 c333")) found.push_back(x.Value());
    EXPECT_EQ(found, (std::vector<std::string>{"1", "22", "333"}));
    // The three empty matches fall at byte 0, at byte 1 before é, and at byte 3 at the end;
    // stepping one byte would add a fourth inside é.
    EXPECT_EQ(TRegex("x*").Matches("aé").size(), 3u);   // empty matches step over whole characters
    // FullMatch needs the whole subject, so a trailing "a" fails even though Match would find
    // "123".
    EXPECT_TRUE(TRegex("\\d+").FullMatch("123"));
    EXPECT_FALSE(TRegex("\\d+").FullMatch("123a"));
    EXPECT_TRUE(plat::RegexIsMatch("ABC", "b", plat::roIgnoreCase));
}

TEST(PlatRegex, Replace)
{
    struct Case {
        std::string pattern, subject, replacement;
        bool all;
        std::string expected;
    };
    // $n and ${name} insert groups, and "$$" inserts one dollar, so each "o" of "foo" becomes "$".
    // An unset group inserts nothing, so "(a)|(b)" turns "a" into "<>". With all=false only the
    // first match is replaced.
    const std::vector<Case> cases = {
        {"(\\w+)@(\\w+)", "a@b c@d", "$2@$1", true, "b@a d@c"},
        {"(\\w+)@(\\w+)", "a@b c@d", "$2@$1", false, "b@a c@d"},
        {"(?<n>\\d)", "x1y2", "[${n}]", true, "x[1]y[2]"},
        {"o", "foo", "$$", true, "f$$"},
        {"z", "foo", "y", true, "foo"},
        {"(a)|(b)", "ab", "<$2>", true, "<><b>"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(TRegex(c.pattern).Replace(c.subject, c.replacement, c.all), c.expected) << c.pattern;
    std::string big(100000, 'a');
    // Each of the 100000 one-byte matches becomes two bytes, so the result must be exactly 200000
    // long.
    EXPECT_EQ(plat::RegexReplace(big, "a", "bb").size(), 200000u);
}

TEST(PlatRegex, CompileErrorsNameThePatternAndOffset)
{
    struct Case {
        std::string pattern;
        std::string offset;
    };
    // Offsets are kept as text because they are searched for as part of the message.
    const std::vector<Case> cases = {{"(abc", "4"}, {"a[b", "3"}, {"x{2,1}", "5"}};
    for (const auto& c : cases) {
        try {
            TRegex re(c.pattern);
            // Reached only when the constructor accepts the pattern, which is wrong for every row
            // here.
            ADD_FAILURE() << c.pattern;
        } catch (const plat::ERegexError& e) {
            const std::string msg = e.what();
            // Only substrings are checked, so the message may hold more text around the quoted
            // pattern and the position.
            EXPECT_NE(msg.find("Expression régulière invalide « " + c.pattern + " »"), std::string::npos) << msg;
            EXPECT_NE(msg.find("position " + c.offset), std::string::npos) << msg;
        }
    }
}
