#pragma once
// Text routines on UTF-8 std::string. Case-insensitive comparisons fold ASCII letters only; routines that
// address characters by position count code points so accents stay whole.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace plat {

// Case (ASCII letters only)
std::string UpperCase(std::string_view s);
std::string LowerCase(std::string_view s);
// Case over Latin letters with accents too (é -> É), for display texts.
std::string AnsiUpperCase(std::string_view s);
std::string AnsiLowerCase(std::string_view s);
int CompareStr(std::string_view a, std::string_view b);   // <0, 0, >0 by bytes
int CompareText(std::string_view a, std::string_view b);   // ASCII case-insensitive
bool SameText(std::string_view a, std::string_view b);
// Case folded over accented Latin letters too ("ÉCART.PDF" and "écart.pdf" are the same text).
bool AnsiSameText(std::string_view a, std::string_view b);
// Ordering for people: accents folded to the base letter and case ignored ("Éclairage" sorts among the
// "E"); texts equal that way are ordered by their case-folded text, accents kept, so only AnsiSameText
// texts compare 0. <0, 0, >0.
int AnsiCompareText(std::string_view a, std::string_view b);
bool StartsText(std::string_view prefix, std::string_view s);
bool EndsText(std::string_view suffix, std::string_view s);
bool ContainsText(std::string_view s, std::string_view sub);
bool StartsStr(std::string_view prefix, std::string_view s);
bool EndsStr(std::string_view suffix, std::string_view s);

// Trimming: characters up to and including the blank (0..32) go.
std::string Trim(std::string_view s);
std::string TrimLeft(std::string_view s);
std::string TrimRight(std::string_view s);

// Stepping over UTF-8 text. A character is a well-formed sequence: a lead byte and its continuation bytes.
// Any other byte (a stray continuation byte, an invalid lead, a truncated or broken sequence) is a character
// of its own, so broken text still advances one byte at a time and never swallows the text after it.
// Bytes of the character that starts at byte i; 0 at or past the end.
std::size_t Utf8CharBytes(std::string_view s, std::size_t i);
// The characters of a text, one string each.
std::vector<std::string> Utf8Chars(std::string_view s);

// Positions by character (code point), one-based; 0 when absent.
std::size_t CharLength(std::string_view s);
std::size_t Pos(std::string_view sub, std::string_view s, std::size_t offset = 1);
std::size_t PosText(std::string_view sub, std::string_view s);   // ASCII case-insensitive
std::size_t LastPos(std::string_view sub, std::string_view s);
std::string Copy(std::string_view s, std::ptrdiff_t index, std::ptrdiff_t count = PTRDIFF_MAX);
std::string LeftStr(std::string_view s, std::size_t count);
std::string RightStr(std::string_view s, std::size_t count);
void Delete(std::string& s, std::ptrdiff_t index, std::ptrdiff_t count);
void Insert(std::string_view sub, std::string& s, std::ptrdiff_t index);
// Byte offset of a one-based character index (clamped to the end).
std::size_t CharToByteOffset(std::string_view s, std::size_t charIndex);

enum TReplaceFlag : std::uint8_t { rfNone = 0, rfReplaceAll = 1, rfIgnoreCase = 2 };
std::string StringReplace(std::string_view s, std::string_view oldPattern, std::string_view newPattern,
                          int flags = rfReplaceAll);
std::string StringOfChar(char c, std::size_t count);
std::string DupeString(std::string_view s, std::size_t count);

// Splits at every occurrence of the delimiter (empty items kept).
std::vector<std::string> SplitText(std::string_view s, std::string_view delimiter);
std::string JoinText(const std::vector<std::string>& items, std::string_view delimiter);

// The value of one hexadecimal digit; -1 for any other character.
int HexDigitValue(char c);

// The text with the characters HTML reads as markup written as entities: & < > and the double quote.
// Apostrophes stay: the texts go into element content and double-quoted attributes.
std::string HtmlEscape(std::string_view s);

std::string QuotedStr(std::string_view s, char quote = '\'');   // doubles inner quotes
std::string DequotedStr(std::string_view s, char quote = '\'');   // inverse; unquoted text unchanged

// Codecs
std::string Cp1252ToUtf8(std::string_view s);
std::string Utf8ToCp1252(std::string_view s, char replacement = '?');
// True when every byte is below 0x80.
bool IsAscii(std::string_view s);
bool IsValidUtf8(std::string_view s);
// Strips a UTF-8 byte-order mark and decodes UTF-16 (LE/BE) after its mark; other texts that are not
// valid UTF-8 are taken as Windows-1252.
std::string DecodeTextBytes(std::string_view bytes);
std::u16string Utf8ToUtf16(std::string_view s);
std::string Utf16ToUtf8(std::u16string_view s);
// Appends one code point; surrogates and values past U+10FFFF are written as U+FFFD.
void AppendUtf8(std::string& out, char32_t cp);

}   // namespace plat
