/*
 * Tests the plat text helpers on UTF-8 std::string values. Plain routines such as UpperCase,
 * SameText and Trim work on ASCII only and leave other bytes alone. The Ansi routines also fold
 * accented letters and ligatures. Pos, Copy, Delete and Insert count characters from 1, not bytes,
 * and the UTF-8 stepping functions treat each broken byte as a character of its own. The
 * conversions move between UTF-8, UTF-16 and Windows-1252. DecodeTextBytes picks among them from a
 * byte order mark, or else from whether the bytes are valid UTF-8.
 */
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "Plat.Text.h"

using namespace plat;

TEST(PlatText, CaseFoldsAsciiOnlyExceptTheAnsiRoutines)
{
    // Only ASCII letters change, so "é" stays lower case inside "ABC éTé".
    EXPECT_EQ(UpperCase("abc été"), "ABC éTé");
    EXPECT_EQ(LowerCase("ÉCOLE Abc"), "École abc");
    // The Ansi routines also fold accented letters and the œ ligature.
    EXPECT_EQ(AnsiUpperCase("été à l'œuvre ÿ"), "ÉTÉ À L'ŒUVRE Ÿ");
    EXPECT_EQ(AnsiLowerCase("ÉCOLE ÇA Œ Ÿ"), "école ça œ ÿ");
    EXPECT_EQ(AnsiUpperCase("÷ ×"), "÷ ×");   // signs that are not letters stay
}

TEST(PlatText, Comparisons)
{
    EXPECT_EQ(CompareText("abc", "ABC"), 0);
    EXPECT_LT(CompareText("abc", "abd"), 0);
    // Once the common part is equal, the longer text sorts after.
    EXPECT_GT(CompareText("abcd", "ABC"), 0);
    // CompareStr compares bytes, and 'A' is below 'a'.
    EXPECT_LT(CompareStr("ABC", "abc"), 0);
    EXPECT_GT(CompareStr("é", "z"), 0);   // by bytes: the accent's lead byte is above ASCII
    EXPECT_TRUE(SameText("Hello", "hELLO"));
    EXPECT_FALSE(SameText("été", "ÉTÉ"));   // ASCII folding only
    EXPECT_TRUE(StartsText("AB", "abc"));
    EXPECT_TRUE(EndsText("BC", "abc"));
    // A suffix longer than the text never matches.
    EXPECT_FALSE(EndsText("abcd", "bcd"));
    EXPECT_TRUE(ContainsText("Hello World", "WORLD"));
    EXPECT_TRUE(StartsStr("ab", "abc"));
    EXPECT_FALSE(StartsStr("AB", "abc"));
    EXPECT_TRUE(EndsStr("bc", "abc"));
}

TEST(PlatText, TrimRemovesControlCharactersAndBlanksOnly)
{
    // Control characters such as 0x01 are trimmed along with blanks and line breaks.
    EXPECT_EQ(Trim(" \t\r\n abc \x01"), "abc");
    EXPECT_EQ(TrimLeft("  a b "), "a b ");
    EXPECT_EQ(TrimRight("  a b \n"), "  a b");
    EXPECT_EQ(Trim("\xC2\xA0"
                   "a"),
              "\xC2\xA0"
              "a");   // a no-break space is text
    EXPECT_EQ(Trim("   "), "");
}

TEST(PlatText, PositionsCountCharactersNotBytes)
{
    // The indexes below count characters from 1: é1 l2 é3 p4 h5 a6 n7 t8, a blank at 9, à10, a
    // blank at 11, then Montréal from 12 to 19.
    const std::string s = "éléphant à Montréal";
    EXPECT_EQ(CharLength(s), 19u);
    EXPECT_EQ(Pos("phant", s), 4u);
    EXPECT_EQ(Pos("é", s), 1u);
    // A start of 2 skips the first é and finds the second at 3; a start of 4 skips to the é of
    // Montréal at 17.
    EXPECT_EQ(Pos("é", s, 2), 3u);
    EXPECT_EQ(Pos("é", s, 4), 17u);
    EXPECT_EQ(Pos("x", s), 0u);
    // An empty needle counts as not found, giving 0.
    EXPECT_EQ(Pos("", s), 0u);
    EXPECT_EQ(PosText("MONTRÉAL", s), 0u);   // É is not folded
    EXPECT_EQ(PosText("MONTR", s), 12u);
    EXPECT_EQ(LastPos("é", s), 17u);
    EXPECT_EQ(Copy(s, 1, 8), "éléphant");
    EXPECT_EQ(Copy(s, 10, 1), "à");
    EXPECT_EQ(Copy(s, 0, 2), "él");   // an index below 1 counts from the first character
    EXPECT_EQ(Copy(s, 17), "éal");
    // A start past the end, or a negative count, gives "".
    EXPECT_EQ(Copy(s, 30, 2), "");
    EXPECT_EQ(Copy(s, 2, -1), "");
    EXPECT_EQ(LeftStr(s, 2), "él");
    EXPECT_EQ(RightStr(s, 3), "éal");
    EXPECT_EQ(RightStr("ab", 5), "ab");
    // Character 3 starts after é (two bytes) and l (one byte), at byte 3. An index past the end
    // gives the byte size.
    EXPECT_EQ(CharToByteOffset(s, 3), 3u);
    EXPECT_EQ(CharToByteOffset(s, 100), s.size());
}

TEST(PlatText, DeleteAndInsertByCharacter)
{
    std::string s = "été chaud";
    // Removes characters 2 and 3, "té".
    Delete(s, 2, 2);
    EXPECT_EQ(s, "é chaud");
    Delete(s, 0, 3);   // out of range: unchanged
    Delete(s, 20, 3);
    EXPECT_EQ(s, "é chaud");
    // Inserts before character 2, right after é. An index past the end appends, and 0 prepends.
    Insert("tait", s, 2);
    EXPECT_EQ(s, "était chaud");
    Insert("!", s, 100);
    EXPECT_EQ(s, "était chaud!");
    Insert("«", s, 0);
    EXPECT_EQ(s, "«était chaud!");
}

TEST(PlatText, ReplaceSplitJoinQuote)
{
    struct Case {
        const char* s;
        const char* oldP;
        const char* newP;
        int flags;
        const char* expected;
    };
    // rfNone replaces only the first match. rfIgnoreCase folds only ASCII. "aaa" gives "ba"
    // because a found match is skipped whole before the search goes on. An empty pattern leaves
    // the text unchanged.
    const std::vector<Case> cases = {
        {"a-b-c", "-", "+", rfReplaceAll, "a+b+c"},
        {"a-b-c", "-", "+", rfNone, "a+b-c"},
        {"Abc abc", "ABC", "x", rfReplaceAll | rfIgnoreCase, "x x"},
        {"Abc abc", "ABC", "x", rfReplaceAll, "Abc abc"},
        {"aaa", "aa", "b", rfReplaceAll, "ba"},
        {"abc", "", "x", rfReplaceAll, "abc"},
    };
    for (const Case& c : cases) EXPECT_EQ(StringReplace(c.s, c.oldP, c.newP, c.flags), c.expected) << c.s;

    // Empty pieces are kept, a trailing one included, but an empty text gives no pieces at all.
    EXPECT_EQ(SplitText("a,,b,", ","), (std::vector<std::string>{"a", "", "b", ""}));
    EXPECT_EQ(SplitText("a::b", "::"), (std::vector<std::string>{"a", "b"}));
    EXPECT_TRUE(SplitText("", ",").empty());
    EXPECT_EQ(JoinText({"a", "", "b"}, ", "), "a, , b");
    EXPECT_EQ(StringOfChar('-', 3), "---");
    EXPECT_EQ(DupeString("ab", 3), "ababab");

    // QuotedStr doubles each inner quote, and DequotedStr undoes that; a text without both end
    // quotes comes back unchanged.
    EXPECT_EQ(QuotedStr("l'été"), "'l''été'");
    EXPECT_EQ(DequotedStr("'l''été'"), "l'été");
    EXPECT_EQ(DequotedStr("\"a\"", '"'), "a");
    EXPECT_EQ(DequotedStr("abc"), "abc");
    EXPECT_EQ(DequotedStr("'abc"), "'abc");   // not closed: unchanged
}

TEST(PlatText, Cp1252TableAndBack)
{
    struct Case {
        unsigned char byte;
        const char* utf8;
    };
    const std::vector<Case> cases = {
        {0x80, "€"}, {0x82, "‚"}, {0x83, "ƒ"}, {0x84, "„"},        {0x85, "…"},        {0x86, "†"}, {0x87, "‡"},
        {0x88, "ˆ"}, {0x89, "‰"}, {0x8A, "Š"}, {0x8B, "‹"},        {0x8C, "Œ"},        {0x8E, "Ž"}, {0x91, "‘"},
        {0x92, "’"}, {0x93, "“"}, {0x94, "”"}, {0x95, "•"},        {0x96, "–"},        {0x97, "—"}, {0x98, "˜"},
        {0x99, "™"}, {0x9A, "š"}, {0x9B, "›"}, {0x9C, "œ"},        {0x9E, "ž"},        {0x9F, "Ÿ"}, {0xA0, "\xC2\xA0"},
        {0xC9, "É"}, {0xE9, "é"}, {0xFF, "ÿ"}, {0x81, "\xC2\x81"}, {0x9D, "\xC2\x9D"},
    };
    // Each byte must convert to its UTF-8 text and back to the same single byte.
    for (const Case& c : cases) {
        const std::string one(1, char(c.byte));
        EXPECT_EQ(Cp1252ToUtf8(one), c.utf8) << int(c.byte);
        EXPECT_EQ(Utf8ToCp1252(c.utf8), one) << int(c.byte);
    }
    // A character with no byte in the code page becomes '?', or the substitute given as the second
    // argument.
    EXPECT_EQ(Utf8ToCp1252("a✓b"), "a?b");
    EXPECT_EQ(Utf8ToCp1252("a✓b", '_'), "a_b");
    // A byte that is not valid UTF-8 is replaced like an unknown character.
    EXPECT_EQ(Utf8ToCp1252("a\xFF"
                           "b"),
              "a?b");   // a broken byte is not a character
    // A character, a broken byte, at every place of a run of ASCII longer than eight bytes.
    for (std::size_t at = 0; at <= 20; ++at) {
        std::string text(20, 'a'), expected(20, 'a');
        text.insert(at, "\xC3\xA9\xFF");
        expected.insert(at, "\xE9?");
        EXPECT_EQ(Utf8ToCp1252(text), expected) << at;
        // Any byte above 0x7F makes IsAscii false, while 0x7F and 0x01 count as ASCII.
        EXPECT_FALSE(IsAscii(text)) << at;
        EXPECT_TRUE(IsAscii(std::string(at, 'a') + "\x7F\x01")) << at;
    }
}

TEST(PlatText, Utf8ValidityAndDecoding)
{
    EXPECT_TRUE(IsValidUtf8("été €𝄞"));
    EXPECT_FALSE(IsValidUtf8("\xE9t\xE9"));
    EXPECT_FALSE(IsValidUtf8("\xC0\xAF"));   // overlong
    EXPECT_FALSE(IsValidUtf8("\xED\xA0\x80"));   // surrogate
    EXPECT_FALSE(IsValidUtf8("\xE2\x82"));   // cut short
    // A character of two bytes, and a broken byte, at every place of a run of ASCII longer than eight bytes.
    for (std::size_t at = 0; at <= 20; ++at) {
        std::string text(20, 'a');
        text.insert(at, "é");
        EXPECT_TRUE(IsValidUtf8(text)) << at;
        // A lone byte is put just before é, which makes the text invalid at every offset.
        text.insert(at, "\xE9");
        EXPECT_FALSE(IsValidUtf8(text)) << at;
    }
    EXPECT_FALSE(IsValidUtf8(std::string(16, 'a') + "\xE2\x82"));   // cut short after the run

    struct Case {
        std::string bytes;
        std::string text;
    };
    // A UTF-8 BOM is dropped and valid UTF-8 is kept as it is. Other bytes are read as
    // Windows-1252. Each UTF-16 BOM sets the byte order, and a surrogate pair gives one character.
    const std::vector<Case> cases = {
        {"\xEF\xBB\xBF"
         "été",
         "été"},
        {"été", "été"},
        {"\xE9t\xE9 \x80", "été €"},
        {std::string("\xFF\xFE"
                     "a\0\xE9\0",
                     6),
         "aé"},
        {std::string("\xFE\xFF\0a\x20\xAC", 6), "a€"},
        {std::string("\xFF\xFE\x34\xD8\x1E\xDD", 6), "𝄞"},
        {"", ""},
    };
    for (const Case& c : cases) EXPECT_EQ(DecodeTextBytes(c.bytes), c.text);

    // A character above U+FFFF takes two UTF-16 units.
    EXPECT_EQ(Utf8ToUtf16("a€𝄞"), (std::u16string{u'a', u'\u20AC', char16_t(0xD834), char16_t(0xDD1E)}));
    EXPECT_EQ(Utf16ToUtf8(u"a€𝄞"), "a€𝄞");
    // A high surrogate with no partner becomes the Unicode replacement character.
    EXPECT_EQ(Utf16ToUtf8(std::u16string(1, char16_t(0xD800))), "\xEF\xBF\xBD");
}

TEST(PlatText, AppendUtf8EncodesEachLengthAndReplacesNonCodePoints)
{
    // The rows sit on each length boundary of UTF-8: 0x7F and 0x80, 0x7FF and 0x800, 0xFFFF and
    // the first four-byte range, up to 0x10FFFF. Surrogates and values past 0x10FFFF become the
    // replacement character.
    const std::pair<char32_t, std::string> cases[] = {
        {U'a', "a"},
        {0x7F, "\x7F"},
        {0x80, "\xC2\x80"},
        {U'é', "é"},
        {0x7FF, "\xDF\xBF"},
        {0x800, "\xE0\xA0\x80"},
        {U'€', "€"},
        {0xFFFF, "\xEF\xBF\xBF"},
        {U'𝄞', "𝄞"},
        {0x10FFFF, "\xF4\x8F\xBF\xBF"},
        {0xD800, "\xEF\xBF\xBD"},
        {0xDFFF, "\xEF\xBF\xBD"},
        {0x110000, "\xEF\xBF\xBD"},
    };
    for (const auto& [cp, utf8] : cases) {
        // Starting from "x" checks that AppendUtf8 adds to the string and does not overwrite it.
        std::string out = "x";
        AppendUtf8(out, cp);
        EXPECT_EQ(out, "x" + utf8) << std::hex << std::uint32_t(cp);
    }
}

TEST(PlatText, HexDigitValue)
{
    // '/' lies just below '0' and 'g' just past 'f', so both give -1 like any other byte that is
    // not a hex digit.
    const std::pair<char, int> cases[] = {{'0', 0}, {'9', 9}, {'a', 10}, {'F', 15}, {'g', -1}, {'/', -1}, {' ', -1}};
    for (const auto& [c, v] : cases) EXPECT_EQ(plat::HexDigitValue(c), v) << c;
}

TEST(PlatText, AnsiSameTextAndCompareTextFoldAccentsForPeople)
{
    struct Case {
        const char* A;
        const char* B;
        int Sign;   // of AnsiCompareText
        bool Same;   // AnsiSameText
    } cases[] = {
        {"écart.PDF", "Écart.pdf", 0, true},
        {"ÉCOLE", "école", 0, true},
        {"Œuvre", "œuvre", 0, true},
        {"ecart", "écart", -1, false},   // same letters: the accent comes after the bare letter
        {"Éclairage", "Fenêtre", -1, false},   // É sorts among the E, before F
        {"Éclairage", "Eau", 1, false},
        {"Zèbre", "éclairage", 1, false},
        {"abc", "abcd", -1, false},
        {"", "", 0, true},
        {"a", "", 1, false},
        {"Ça", "cb", -1, false},
        {"oeuvre", "œuvre", -1, false},   // the ligature sorts as "oe", after it
        {"Straße", "strasse", 1, false},
    };
    for (const Case& c : cases) {
        const int r = AnsiCompareText(c.A, c.B);
        // Only the sign is specified, so (r > 0) - (r < 0) reduces any result to -1, 0 or 1.
        EXPECT_EQ((r > 0) - (r < 0), c.Sign) << c.A << " / " << c.B;
        const int back = AnsiCompareText(c.B, c.A);
        // Swapping the arguments must flip the sign.
        EXPECT_EQ((back > 0) - (back < 0), -c.Sign) << c.B << " / " << c.A;
        EXPECT_EQ(AnsiSameText(c.A, c.B), c.Same) << c.A << " / " << c.B;
    }
    // SameText stays ASCII-only.
    EXPECT_FALSE(SameText("écart", "ÉCART"));
}

TEST(PlatText, Utf8SteppingKeepsCharactersWholeAndBrokenBytesApart)
{
    struct TCase {
        const char* Name;
        std::string Text;
        std::vector<std::string> Chars;
    };
    // A lead byte that does not get enough continuation bytes stands alone, and the next byte
    // starts a fresh character. Stray continuations and bytes that can never lead UTF-8 are
    // one-byte pieces each.
    const TCase cases[] = {
        {"empty", "", {}},
        {"ascii", "a1", {"a", "1"}},
        {"each length", "aé€\xF0\x9F\x98\x80", {"a", "é", "€", "\xF0\x9F\x98\x80"}},
        {"truncated at the end", "a\xE2\x82", {"a", "\xE2", "\x82"}},
        {"a lead before ascii swallows nothing",
         "\xC3"
         "b",
         {"\xC3", "b"}},
        {"lead broken by another lead", "\xE2\xC3\xA9", {"\xE2", "é"}},
        {"stray continuation",
         "\x80"
         "a",
         {"\x80", "a"}},
        {"invalid leads", "\xC0\xAF\xF5\x80\xFF", {"\xC0", "\xAF", "\xF5", "\x80", "\xFF"}},
        {"windows-1252 text", "caf\xE9.txt", {"c", "a", "f", "\xE9", ".", "t", "x", "t"}},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        EXPECT_EQ(Utf8Chars(c.Text), c.Chars);
        std::size_t i = 0;
        for (const std::string& ch : c.Chars) {
            // Stepping by Utf8CharBytes from each start must reproduce the same pieces that
            // Utf8Chars gives.
            EXPECT_EQ(Utf8CharBytes(c.Text, i), ch.size());
            i += ch.size();
        }
        // At the end, and past it, no bytes remain, so the length is 0.
        EXPECT_EQ(Utf8CharBytes(c.Text, i), 0u);   // the end
        EXPECT_EQ(CharLength(c.Text), c.Chars.size());
    }
    EXPECT_EQ(Utf8CharBytes("é", 5), 0u);   // past the end
}

TEST(PlatText, HtmlEscapeWritesMarkupCharactersAsEntities)
{
    // &, <, > and " become entities. Apostrophes and bytes that are not UTF-8 pass through
    // unchanged.
    const std::pair<std::string, std::string> cases[] = {
        {"", ""},
        {"a < b > c", "a &lt; b &gt; c"},
        {"R&D \"été\"", "R&amp;D &quot;été&quot;"},
        {"&amp;", "&amp;amp;"},   // an entity already written is text to escape again
        {"l'été", "l'été"},   // apostrophes stay
        {"<\xC3", "&lt;\xC3"},   // bytes that are not UTF-8 pass through
    };
    for (const auto& [text, html] : cases) EXPECT_EQ(HtmlEscape(text), html) << text;
}
