/*
 * String helpers over UTF-8 std::string: case mapping and comparison either for ASCII only or for
 * the Windows-1252 range, one-based character positions, splitting and quoting, and conversions
 * among UTF-8, UTF-16 and Windows-1252. DecodeAt is the strict decoder behind the Ansi case
 * functions, IsValidUtf8 and the conversions. On a bad sequence it moves on by one byte, so
 * callers see each malformed byte on its own and either keep it or replace it. The
 * character-position functions count instead with the looser Utf8CharBytes, which checks only lead
 * and continuation bytes. AsciiRunEnd lets the validation and Windows-1252 paths skip plain ASCII
 * eight bytes at a time.
 */
#include "Plat.Text.h"

#include <algorithm>
#include <array>
#include <cstring>

namespace plat {

namespace {

// Only a to z change; bytes above 0x7F, every UTF-8 byte among them, pass through unchanged.
char AsciiUpper(char c) { return (c >= 'a' && c <= 'z') ? char(c - 32) : c; }
char AsciiLower(char c) { return (c >= 'A' && c <= 'Z') ? char(c + 32) : c; }

bool IsContinuation(unsigned char c) { return (c & 0xC0) == 0x80; }

// Decodes one well-formed code point at byte i (advancing i); -1 for a malformed sequence (i moves one byte).
long DecodeAt(std::string_view s, std::size_t& i)
{
    const auto c0 = static_cast<unsigned char>(s[i]);
    if (c0 < 0x80) {
        ++i;
        return c0;
    }
    std::size_t n = 0;
    long cp = 0;
    // Lead bytes C0 and C1 fall to the error branch, which rules out overlong two-byte forms;
    // longer overlong forms are caught after decoding: E0 80 80 decodes to 0, which is below
    // 0x800, and is rejected.
    if (c0 >= 0xC2 && c0 <= 0xDF) {
        n = 2;
        cp = c0 & 0x1F;
    } else if (c0 >= 0xE0 && c0 <= 0xEF) {
        n = 3;
        cp = c0 & 0x0F;
    } else if (c0 >= 0xF0 && c0 <= 0xF4) {
        n = 4;
        cp = c0 & 0x07;
    } else {
        ++i;
        return -1;
    }
    // A sequence cut off by the end of the text is malformed; only its first byte is consumed, so
    // the bytes after it are decoded again.
    if (i + n > s.size()) {
        ++i;
        return -1;
    }
    for (std::size_t k = 1; k < n; ++k) {
        const auto c = static_cast<unsigned char>(s[i + k]);
        // Only the lead byte is consumed, so the byte that broke the sequence starts the next
        // decode.
        if (!IsContinuation(c)) {
            ++i;
            return -1;
        }
        cp = (cp << 6) | (c & 0x3F);
    }
    // Overlong forms, surrogates and values past U+10FFFF are not UTF-8.
    if ((n == 3 && cp < 0x800) || (n == 4 && (cp < 0x10000 || cp > 0x10FFFF)) || (cp >= 0xD800 && cp <= 0xDFFF)) {
        ++i;
        return -1;
    }
    i += n;
    return cp;
}

// Windows-1252 0x80..0x9F; the five holes map to the C1 controls of the same value, as Windows does.
constexpr std::array<char16_t, 32> kCp1252High = {0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
                                                  0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
                                                  0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
                                                  0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

long AnsiUpperCp(long cp)
{
    if (cp >= 'a' && cp <= 'z') return cp - 32;
    // The block from 0xE0 to 0xFE maps down by 32, as ASCII does, except 0xF7; the cases below are
    // single pairs outside that block, mirrored in AnsiLowerCp.
    if (cp >= 0xE0 && cp <= 0xFE && cp != 0xF7) return cp - 32;
    switch (cp) {
    case 0xFF: return 0x178;
    case 0x153: return 0x152;
    case 0x161: return 0x160;
    case 0x17E: return 0x17D;
    default: return cp;
    }
}

long AnsiLowerCp(long cp)
{
    if (cp >= 'A' && cp <= 'Z') return cp + 32;
    if (cp >= 0xC0 && cp <= 0xDE && cp != 0xD7) return cp + 32;
    switch (cp) {
    case 0x178: return 0xFF;
    case 0x152: return 0x153;
    case 0x160: return 0x161;
    case 0x17D: return 0x17E;
    default: return cp;
    }
}

// The base letter of an accented Latin letter, lower case; ligatures give their first letter (the second
// one is appended by the caller). Other code points are only lowered.
long BaseLetterCp(long cp, long& second)
{
    second = -1;
    // The code point is lowered first, so capitals fold to the same base: 0xC9 lowers to 0xE9,
    // which falls in 0xE8..0xEB and gives 'e'.
    cp = AnsiLowerCp(cp);
    // Anything below 0xDF after lowering, ASCII included, is its own key.
    if (cp < 0xDF) return cp;
    switch (cp) {
    // Ligatures yield two letters, so 0xE6 compares as "ae" and 0xDF as "ss".
    case 0xDF: second = 's'; return 's';
    case 0xE6: second = 'e'; return 'a';
    case 0x153: second = 'e'; return 'o';
    case 0xE7: return 'c';
    case 0xF1: return 'n';
    case 0xFD:
    case 0xFF: return 'y';
    case 0x161: return 's';
    case 0x17E: return 'z';
    default: break;
    }
    if (cp >= 0xE0 && cp <= 0xE5) return 'a';
    if (cp >= 0xE8 && cp <= 0xEB) return 'e';
    if (cp >= 0xEC && cp <= 0xEF) return 'i';
    if ((cp >= 0xF2 && cp <= 0xF6) || cp == 0xF8) return 'o';
    if (cp >= 0xF9 && cp <= 0xFC) return 'u';
    return cp;
}

// Calls OnCodePoint with each well-formed code point and OnMalformed with each byte that starts none.
template <class FCodePoint, class FMalformed>
void ForEachCodePoint(std::string_view s, FCodePoint OnCodePoint, FMalformed OnMalformed)
{
    std::size_t i = 0;
    while (i < s.size()) {
        const std::size_t start = i;
        const long cp = DecodeAt(s, i);
        if (cp < 0)
            OnMalformed(s[start]);
        else
            OnCodePoint(cp);
    }
}

// Code points of a text for comparing; malformed bytes count as themselves, above every code point.
template <class F>
std::vector<long> CompareKey(std::string_view s, F f)
{
    std::vector<long> out;
    out.reserve(s.size());
    ForEachCodePoint(
        s, [&](long cp) { f(cp, out); }, [&](char c) { out.push_back(0x110000 + static_cast<unsigned char>(c)); });
    return out;
}

template <class F>
std::string MapCodePoints(std::string_view s, F f)
{
    std::string out;
    out.reserve(s.size());
    ForEachCodePoint(
        s, [&](long cp) { AppendUtf8(out, char32_t(f(cp))); },
        [&](char c) { out += c; });   // malformed bytes pass through
    return out;
}

std::size_t FindText(std::string_view s, std::string_view sub, std::size_t from)
{
    // An empty pattern finds nothing here, while ContainsText treats it as always contained; a
    // from past the end skips the loop and gives npos.
    if (sub.empty() || sub.size() > s.size()) return std::string_view::npos;
    for (std::size_t i = from; i + sub.size() <= s.size(); ++i) {
        std::size_t k = 0;
        while (k < sub.size() && AsciiUpper(s[i + k]) == AsciiUpper(sub[k])) ++k;
        if (k == sub.size()) return i;
    }
    return std::string_view::npos;
}

// One-based character index of a byte offset that starts a character.
std::size_t ByteToCharIndex(std::string_view s, std::size_t byteOffset)
{
    std::size_t chars = 0;
    std::size_t i = 0;
    // Malformed bytes count as one character each. In "éa", byte offset 2 passes one two-byte
    // character and gives index 2.
    while (i < byteOffset && i < s.size()) {
        i += Utf8CharBytes(s, i);
        ++chars;
    }
    return chars + 1;
}

// Every control byte and the space count as blank, not only spaces and tabs.
bool IsBlank(char c) { return static_cast<unsigned char>(c) <= 32; }

// The end of the run of ASCII bytes from i, eight bytes at a time.
std::size_t AsciiRunEnd(std::string_view s, std::size_t i)
{
    std::uint64_t w = 0;
    while (i + 8 <= s.size() && (std::memcpy(&w, s.data() + i, 8), (w & 0x8080808080808080ull) == 0)) i += 8;
    while (i < s.size() && static_cast<unsigned char>(s[i]) < 0x80) ++i;
    return i;
}

}   // namespace

std::string UpperCase(std::string_view s)
{
    std::string r(s);
    // ASCII only: accented letters are left as they are, whatever their encoding.
    for (char& c : r) c = AsciiUpper(c);
    return r;
}

std::string LowerCase(std::string_view s)
{
    std::string r(s);
    for (char& c : r) c = AsciiLower(c);
    return r;
}

std::string AnsiUpperCase(std::string_view s) { return MapCodePoints(s, AnsiUpperCp); }
std::string AnsiLowerCase(std::string_view s) { return MapCodePoints(s, AnsiLowerCp); }

// Both sides are lowered with AnsiLowerCp, so only the pairs it knows match across case; malformed
// bytes must match exactly.
bool AnsiSameText(std::string_view a, std::string_view b) { return AnsiLowerCase(a) == AnsiLowerCase(b); }

int AnsiCompareText(std::string_view a, std::string_view b)
{
    auto base = [](long cp, std::vector<long>& out) {
        long second = -1;
        out.push_back(BaseLetterCp(cp, second));
        if (second >= 0) out.push_back(second);
    };
    auto folded = [](long cp, std::vector<long>& out) { out.push_back(AnsiLowerCp(cp)); };
    // The first pass compares base letters, so accents matter only when the letters agree: "é"
    // sorts before "f" because its base 'e' does. The second pass breaks ties on lowered code
    // points and puts "e" before "é"; both passes lower first, so case does not decide.
    for (int pass = 0; pass < 2; ++pass) {
        const std::vector<long> ka = pass == 0 ? CompareKey(a, base) : CompareKey(a, folded);
        const std::vector<long> kb = pass == 0 ? CompareKey(b, base) : CompareKey(b, folded);
        // Vector comparison is lexicographic, so a key that is a prefix of the other sorts first.
        if (ka != kb) return ka < kb ? -1 : 1;
    }
    return 0;
}

int CompareStr(std::string_view a, std::string_view b)
{
    const std::size_t n = std::min(a.size(), b.size());
    for (std::size_t i = 0; i < n; ++i) {
        // The result is the byte difference itself, not only its sign.
        const int d = int(static_cast<unsigned char>(a[i])) - int(static_cast<unsigned char>(b[i]));
        if (d != 0) return d;
    }
    return a.size() < b.size() ? -1 : (a.size() > b.size() ? 1 : 0);
}

int CompareText(std::string_view a, std::string_view b)
{
    const std::size_t n = std::min(a.size(), b.size());
    for (std::size_t i = 0; i < n; ++i) {
        // Letters are compared upper-cased, so punctuation that lies between the two ASCII
        // alphabets sorts after letters: CompareText("a", "_") is negative because 'A' is 0x41 and
        // '_' is 0x5F.
        const int d =
            int(static_cast<unsigned char>(AsciiUpper(a[i]))) - int(static_cast<unsigned char>(AsciiUpper(b[i])));
        if (d != 0) return d;
    }
    return a.size() < b.size() ? -1 : (a.size() > b.size() ? 1 : 0);
}

// The size test is a quick rejection; CompareText gives 0 only for equal lengths anyway.
bool SameText(std::string_view a, std::string_view b) { return a.size() == b.size() && CompareText(a, b) == 0; }

bool StartsText(std::string_view prefix, std::string_view s)
{
    return s.size() >= prefix.size() && SameText(s.substr(0, prefix.size()), prefix);
}

bool EndsText(std::string_view suffix, std::string_view s)
{
    return s.size() >= suffix.size() && SameText(s.substr(s.size() - suffix.size()), suffix);
}

bool ContainsText(std::string_view s, std::string_view sub)
{
    return sub.empty() || FindText(s, sub, 0) != std::string_view::npos;
}

// substr clamps, so a prefix longer than s is compared against all of s and cannot be equal.
bool StartsStr(std::string_view prefix, std::string_view s) { return s.substr(0, prefix.size()) == prefix; }

bool EndsStr(std::string_view suffix, std::string_view s)
{
    return s.size() >= suffix.size() && s.substr(s.size() - suffix.size()) == suffix;
}

std::string Trim(std::string_view s) { return TrimRight(TrimLeft(s)); }

std::string TrimLeft(std::string_view s)
{
    std::size_t i = 0;
    while (i < s.size() && IsBlank(s[i])) ++i;
    return std::string(s.substr(i));
}

std::string TrimRight(std::string_view s)
{
    std::size_t n = s.size();
    while (n > 0 && IsBlank(s[n - 1])) --n;
    return std::string(s.substr(0, n));
}

std::size_t Utf8CharBytes(std::string_view s, std::size_t i)
{
    // Returns 0 at or past the end. A byte that cannot lead, a truncated sequence or a missing
    // continuation byte each count as a one-byte character; unlike DecodeAt, overlong forms and
    // surrogates are accepted here.
    if (i >= s.size()) return 0;
    const auto c = static_cast<unsigned char>(s[i]);
    std::size_t n = 1;
    if (c >= 0xC2 && c <= 0xDF)
        n = 2;
    else if (c >= 0xE0 && c <= 0xEF)
        n = 3;
    else if (c >= 0xF0 && c <= 0xF4)
        n = 4;
    if (i + n > s.size()) return 1;
    for (std::size_t k = 1; k < n; ++k)
        if (!IsContinuation(static_cast<unsigned char>(s[i + k]))) return 1;
    return n;
}

std::vector<std::string> Utf8Chars(std::string_view s)
{
    std::vector<std::string> out;
    // n is set before the step, so the loop advances by the character just stored.
    for (std::size_t i = 0, n = 0; i < s.size(); i += n) {
        n = Utf8CharBytes(s, i);
        out.emplace_back(s.substr(i, n));
    }
    return out;
}

std::size_t CharLength(std::string_view s)
{
    std::size_t chars = 0;
    for (std::size_t i = 0; i < s.size(); i += Utf8CharBytes(s, i)) ++chars;
    return chars;
}

std::size_t CharToByteOffset(std::string_view s, std::size_t charIndex)
{
    std::size_t i = 0;
    // Character index 1, or 0, is byte 0; an index past the last character clamps to the size of
    // the text.
    for (std::size_t c = 1; c < charIndex && i < s.size(); ++c) i += Utf8CharBytes(s, i);
    return std::min(i, s.size());
}

std::size_t Pos(std::string_view sub, std::string_view s, std::size_t offset)
{
    // Positions are one-based and 0 means not found, so an empty pattern or an offset of 0 gives
    // 0.
    if (sub.empty() || offset < 1) return 0;
    const std::size_t from = CharToByteOffset(s, offset);
    // An offset past the end finds nothing. Example: Pos("b", "ab", 2) starts at byte 1, finds the
    // match there and returns 2.
    if (offset > 1 && from >= s.size()) return 0;
    const std::size_t at = s.find(sub, from);
    return at == std::string_view::npos ? 0 : ByteToCharIndex(s, at);
}

std::size_t PosText(std::string_view sub, std::string_view s)
{
    // Case is folded for ASCII only, as in FindText; an empty pattern gives 0.
    const std::size_t at = FindText(s, sub, 0);
    return at == std::string_view::npos ? 0 : ByteToCharIndex(s, at);
}

std::size_t LastPos(std::string_view sub, std::string_view s)
{
    if (sub.empty()) return 0;
    const std::size_t at = s.rfind(sub);
    return at == std::string_view::npos ? 0 : ByteToCharIndex(s, at);
}

std::string Copy(std::string_view s, std::ptrdiff_t index, std::ptrdiff_t count)
{
    // An index below 1 counts from the first character, and count is in characters: Copy("héllo",
    // 2, 2) starts at byte 1 and takes the two-byte é and then l, giving "él".
    if (count <= 0) return {};
    if (index < 1) index = 1;
    const std::size_t from = CharToByteOffset(s, std::size_t(index));
    if (from >= s.size()) return {};
    std::size_t to = from;
    for (std::ptrdiff_t c = 0; c < count && to < s.size(); ++c) to += Utf8CharBytes(s, to);
    return std::string(s.substr(from, to - from));
}

std::string LeftStr(std::string_view s, std::size_t count)
{
    // A character count never exceeds the byte count, so a count of at least the byte size keeps
    // the whole string without counting characters.
    if (count >= s.size()) return std::string(s);
    return std::string(s.substr(0, CharToByteOffset(s, count + 1)));
}

std::string RightStr(std::string_view s, std::size_t count)
{
    const std::size_t len = CharLength(s);
    if (count >= len) return std::string(s);
    return std::string(s.substr(CharToByteOffset(s, len - count + 1)));
}

void Delete(std::string& s, std::ptrdiff_t index, std::ptrdiff_t count)
{
    // Unlike Copy and Insert, an index below 1 is not clamped: nothing is deleted.
    if (index < 1 || count <= 0) return;
    const std::size_t from = CharToByteOffset(s, std::size_t(index));
    if (from >= s.size()) return;
    std::size_t to = from;
    for (std::ptrdiff_t c = 0; c < count && to < s.size(); ++c) to += Utf8CharBytes(s, to);
    s.erase(from, to - from);
}

void Insert(std::string_view sub, std::string& s, std::ptrdiff_t index)
{
    if (index < 1) index = 1;
    // An index past the end appends, because CharToByteOffset clamps to the size.
    s.insert(CharToByteOffset(s, std::size_t(index)), sub);
}

std::string StringReplace(std::string_view s, std::string_view oldPattern, std::string_view newPattern, int flags)
{
    if (oldPattern.empty()) return std::string(s);
    const bool all = (flags & rfReplaceAll) != 0;
    const bool ignoreCase = (flags & rfIgnoreCase) != 0;
    std::string out;
    out.reserve(s.size());
    std::size_t from = 0;
    while (from <= s.size()) {
        const std::size_t at = ignoreCase ? FindText(s, oldPattern, from) : s.find(oldPattern, from);
        if (at == std::string_view::npos) break;
        out.append(s.substr(from, at - from));
        out.append(newPattern);
        // The search resumes after the replaced text, so a replacement that contains the pattern
        // is not replaced again. Replacing "X" by "Y" once in "aXbX" gives "aYbX".
        from = at + oldPattern.size();
        if (!all) break;
    }
    if (from < s.size()) out.append(s.substr(from));
    return out;
}

std::string StringOfChar(char c, std::size_t count) { return std::string(count, c); }

std::string DupeString(std::string_view s, std::size_t count)
{
    std::string out;
    out.reserve(s.size() * count);
    for (std::size_t i = 0; i < count; ++i) out.append(s);
    return out;
}

std::vector<std::string> SplitText(std::string_view s, std::string_view delimiter)
{
    std::vector<std::string> items;
    // Empty text gives no items rather than one empty item; otherwise a delimiter at either end
    // yields an empty item there, so "a," splits into "a" and "".
    if (s.empty()) return items;
    if (delimiter.empty()) {
        items.emplace_back(s);
        return items;
    }
    std::size_t from = 0;
    for (;;) {
        const std::size_t at = s.find(delimiter, from);
        if (at == std::string_view::npos) {
            items.emplace_back(s.substr(from));
            return items;
        }
        items.emplace_back(s.substr(from, at - from));
        from = at + delimiter.size();
    }
}

std::string JoinText(const std::vector<std::string>& items, std::string_view delimiter)
{
    std::string out;
    for (std::size_t i = 0; i < items.size(); ++i) {
        // With a non-empty delimiter, this undoes SplitText for any text.
        if (i > 0) out.append(delimiter);
        out.append(items[i]);
    }
    return out;
}

std::string HtmlEscape(std::string_view s)
{
    std::string out;
    out.reserve(s.size());
    for (char c : s) {
        // Only these four characters are replaced; every other byte is copied as it is.
        switch (c) {
        case '&': out += "&amp;"; break;
        case '<': out += "&lt;"; break;
        case '>': out += "&gt;"; break;
        case '"': out += "&quot;"; break;
        default: out += c;
        }
    }
    return out;
}

std::string QuotedStr(std::string_view s, char quote)
{
    std::string out(1, quote);
    for (char c : s) {
        out += c;
        // Inner quotes are doubled: it's with quote ' becomes 'it''s'.
        if (c == quote) out += c;
    }
    out += quote;
    return out;
}

std::string DequotedStr(std::string_view s, char quote)
{
    // Text that does not both start and end with the quote is returned unchanged.
    if (s.size() < 2 || s.front() != quote || s.back() != quote) return std::string(s);
    std::string out;
    std::size_t i = 1;
    while (i < s.size()) {
        // A doubled quote stands for one; a single quote ends the value, so 'a'b' gives a.
        if (s[i] == quote) {
            if (i + 1 < s.size() && s[i + 1] == quote) {
                out += quote;
                i += 2;
                continue;
            }
            break;   // closing quote: anything behind it is dropped
        }
        out += s[i++];
    }
    return out;
}

std::string Cp1252ToUtf8(std::string_view s)
{
    std::string out;
    // The extra eighth leaves room for some multi-byte characters.
    out.reserve(s.size() + s.size() / 8);
    for (char ch : s) {
        const auto c = static_cast<unsigned char>(ch);
        // Bytes below 0x80 and from 0xA0 up are the code points of the same number; only
        // 0x80..0x9F go through the table, indexed by the byte minus 0x80.
        if (c < 0x80)
            out += ch;
        else if (c < 0xA0)
            AppendUtf8(out, kCp1252High[c - 0x80]);
        else
            AppendUtf8(out, char32_t(c));
    }
    return out;
}

std::string Utf8ToCp1252(std::string_view s, char replacement)
{
    std::string out;
    out.reserve(s.size());
    std::size_t i = 0;
    while (i < s.size()) {
        // Runs of ASCII, the same in both, copied at once (an engine input of tens of megabytes is all ASCII).
        const std::size_t run = i;
        i = AsciiRunEnd(s, i);
        out.append(s.data() + run, i - run);
        if (i == s.size()) break;
        const long cp = DecodeAt(s, i);
        // Each malformed byte becomes one replacement character.
        if (cp < 0) {
            out += replacement;
        } else if (cp < 0x80 || (cp >= 0xA0 && cp <= 0xFF)) {
            out += char(cp);
        } else {
            // Other code points are looked up in the table, so only those it holds map back to a
            // byte in 0x80..0x9F. The cp <= 0xFFFF test stops a larger code point from matching
            // after the cast to char16_t drops its upper bits.
            const auto it = std::find(kCp1252High.begin(), kCp1252High.end(), char16_t(cp));
            out += (cp <= 0xFFFF && it != kCp1252High.end()) ? char(0x80 + (it - kCp1252High.begin())) : replacement;
        }
    }
    return out;
}

bool IsAscii(std::string_view s) { return AsciiRunEnd(s, 0) == s.size(); }

bool IsValidUtf8(std::string_view s)
{
    std::size_t i = 0;
    while (i < s.size()) {
        // Runs of ASCII at once: whole files are checked before they are read as text.
        i = AsciiRunEnd(s, i);
        // DecodeAt is strict, so overlong forms, surrogates and truncated sequences all fail the
        // check.
        if (i < s.size() && DecodeAt(s, i) < 0) return false;
    }
    return true;
}

std::string DecodeTextBytes(std::string_view bytes)
{
    // A UTF-8 byte-order mark is dropped and the rest is taken as UTF-8 without checking.
    if (bytes.size() >= 3 && bytes.substr(0, 3) == "\xEF\xBB\xBF") return std::string(bytes.substr(3));
    if (bytes.size() >= 2) {
        const auto b0 = static_cast<unsigned char>(bytes[0]);
        const auto b1 = static_cast<unsigned char>(bytes[1]);
        const bool le = b0 == 0xFF && b1 == 0xFE;
        const bool be = b0 == 0xFE && b1 == 0xFF;
        if (le || be) {
            std::u16string u;
            u.reserve(bytes.size() / 2);
            // A trailing odd byte is dropped; surrogate pairs are joined later by Utf16ToUtf8.
            for (std::size_t i = 2; i + 1 < bytes.size(); i += 2) {
                const auto lo = static_cast<unsigned char>(bytes[le ? i : i + 1]);
                const auto hi = static_cast<unsigned char>(bytes[le ? i + 1 : i]);
                u += char16_t((hi << 8) | lo);
            }
            return Utf16ToUtf8(u);
        }
    }
    // Without a mark, valid UTF-8 is kept as it is and anything else is read as Windows-1252;
    // empty input is valid UTF-8 and gives an empty string.
    if (IsValidUtf8(bytes)) return std::string(bytes);
    return Cp1252ToUtf8(bytes);
}

std::u16string Utf8ToUtf16(std::string_view s)
{
    std::u16string out;
    out.reserve(s.size());
    std::size_t i = 0;
    while (i < s.size()) {
        long cp = DecodeAt(s, i);
        // Each malformed byte becomes one U+FFFD.
        if (cp < 0) cp = 0xFFFD;
        // Example: U+1F600 minus 0x10000 is 0xF600, which gives 0xD83D (0xD800 + 0x3D) and then
        // 0xDE00 (0xDC00 + 0x200).
        if (cp >= 0x10000) {
            cp -= 0x10000;
            out += char16_t(0xD800 + (cp >> 10));
            out += char16_t(0xDC00 + (cp & 0x3FF));
        } else {
            out += char16_t(cp);
        }
    }
    return out;
}

std::string Utf16ToUtf8(std::u16string_view s)
{
    std::string out;
    out.reserve(s.size());
    for (std::size_t i = 0; i < s.size(); ++i) {
        long cp = s[i];
        // A high surrogate followed by a low one forms one code point and consumes both units.
        if (cp >= 0xD800 && cp <= 0xDBFF && i + 1 < s.size() && s[i + 1] >= 0xDC00 && s[i + 1] <= 0xDFFF) {
            cp = 0x10000 + ((cp - 0xD800) << 10) + (s[i + 1] - 0xDC00);
            ++i;
        } else if (cp >= 0xD800 && cp <= 0xDFFF) {
            cp = 0xFFFD;   // lone surrogate
        }
        AppendUtf8(out, char32_t(cp));
    }
    return out;
}

void AppendUtf8(std::string& out, char32_t cp)
{
    // Values beyond Unicode and surrogates become U+FFFD, so the bytes written are always
    // well-formed; for example 0xE9 gives 0xC3 and then 0xA9.
    if (cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) cp = 0xFFFD;
    if (cp < 0x80) {
        out += char(cp);
    } else if (cp < 0x800) {
        out += char(0xC0 | (cp >> 6));
        out += char(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += char(0xE0 | (cp >> 12));
        out += char(0x80 | ((cp >> 6) & 0x3F));
        out += char(0x80 | (cp & 0x3F));
    } else {
        out += char(0xF0 | (cp >> 18));
        out += char(0x80 | ((cp >> 12) & 0x3F));
        out += char(0x80 | ((cp >> 6) & 0x3F));
        out += char(0x80 | (cp & 0x3F));
    }
}

int HexDigitValue(char c)
{
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    // Any character that is not a hex digit gives -1.
    return -1;
}

}   // namespace plat
