/*
 * Parse turns a declared mask into one position per mask character, each with its case mode,
 * required flag and class. ToQtInputMask writes those positions back in Qt's syntax, and Accepts,
 * IsBlank and KeyFitsAt check a held text or a typed key against them, position by position. The
 * class tests in the anonymous namespace are used by both the text check and the key check, so the
 * two judge a character alike.
 */
#include "XJ.EE.Ctrl.EditMask.h"

#include <string_view>

#include "Plat.Text.h"

namespace {

bool IsLetter(const std::string& c)
{
    // Any multi-byte UTF-8 character counts as a letter and an empty one never does; only ASCII
    // letters are tested by range.
    if (c.size() != 1) return c.size() > 1;   // accented letters count as letters
    const char x = c[0];
    return (x >= 'A' && x <= 'Z') || (x >= 'a' && x <= 'z');
}
bool IsDigit(const std::string& c) { return c.size() == 1 && c[0] >= '0' && c[0] <= '9'; }

bool Fits(const TXJEditMask::TPos& p, const std::string& c)
{
    switch (p.Kind) {
    case TXJEditMask::mkLetter: return IsLetter(c);
    case TXJEditMask::mkAlphaNum: return IsLetter(c) || IsDigit(c);
    case TXJEditMask::mkAny: return !c.empty();
    case TXJEditMask::mkDigit: return IsDigit(c);
    case TXJEditMask::mkDigitOrSign: return IsDigit(c) || c == "+" || c == "-";
    // A literal position fits only its own character.
    default: return c == p.Literal;
    }
}

}   // namespace

TXJEditMask TXJEditMask::Parse(const std::string& Mask)
{
    TXJEditMask m;
    // The fields after the mask: ";save literals;blank", read from the end as the mask may hold ";" escaped.
    std::string body = Mask;
    const std::size_t last = body.rfind(';');
    // A ';' preceded by a backslash belongs to the mask body. With two unescaped fields, ">L0L
    // 0L0;1;_" gives save "1", blank "_" and body ">L0L 0L0"; with one, "mask;0" only clears
    // SaveLiterals and the blank stays '_'.
    if (last != std::string::npos && last > 0 && body[last - 1] != '\\') {
        const std::size_t prev = body.rfind(';', last - 1);
        if (prev != std::string::npos && (prev == 0 || body[prev - 1] != '\\')) {
            const std::string save = body.substr(prev + 1, last - prev - 1);
            const std::string blank = body.substr(last + 1);
            m.SaveLiterals = save != "0";
            // An empty blank field keeps the default; only the first byte of a longer one is
            // taken.
            if (!blank.empty()) m.Blank = blank[0];
            body = body.substr(0, prev);
        } else {
            m.SaveLiterals = body.substr(last + 1) != "0";
            body = body.substr(0, last);
        }
    }
    const auto chars = plat::Utf8Chars(body);
    char mode = 0;
    for (std::size_t i = 0; i < chars.size(); ++i) {
        const std::string& c = chars[i];
        TPos p;
        // The case is taken before the markers below are handled, so each position carries the
        // mode set by the markers before it.
        p.Case = mode;
        if (c == ">") {
            mode = '>';
            continue;
        }
        if (c == "<") {   // "<>": no case conversion
            if (i + 1 < chars.size() && chars[i + 1] == ">") {
                ++i;
                mode = 0;
            } else {
                mode = '<';
            }
            continue;
        }
        if (c == "!") continue;   // leading blanks: no meaning for the check
        // A trailing backslash with nothing after it falls through and becomes a literal
        // backslash.
        if (c == "\\" && i + 1 < chars.size()) {
            p.Literal = chars[++i];
        } else if (c == "L" || c == "l") {
            p.Kind = mkLetter;
            p.Required = c == "L";
        } else if (c == "A" || c == "a") {
            p.Kind = mkAlphaNum;
            p.Required = c == "A";
        } else if (c == "C" || c == "c") {
            p.Kind = mkAny;
            p.Required = c == "C";
        } else if (c == "0" || c == "9") {
            p.Kind = mkDigit;
            p.Required = c == "0";
        } else if (c == "#") {
            p.Kind = mkDigitOrSign;
        } else {
            p.Literal = c;
        }
        m.Positions.push_back(p);
    }
    return m;
}

std::string TXJEditMask::ToQtInputMask() const
{
    if (Positions.empty()) return {};
    static constexpr std::string_view QtSpecial = "AaNnXx90Dd#HhBb><![]{}\\";
    std::string out;
    char mode = 0;
    for (const TPos& p : Positions) {
        // Qt markers switch a mode, so one is written only where the case changes; "!" ends
        // conversion, and leading positions with no case need none.
        if (p.Case != mode) {
            out += p.Case == '>' ? ">" : p.Case == '<' ? "<" : "!";
            mode = p.Case;
        }
        switch (p.Kind) {
        case mkLetter: out += p.Required ? "A" : "a"; break;
        case mkAlphaNum: out += p.Required ? "N" : "n"; break;
        case mkAny: out += p.Required ? "X" : "x"; break;
        // Qt reads '9' as a required digit and '0' as an optional one, the reverse of the form's
        // mask.
        case mkDigit: out += p.Required ? "9" : "0"; break;
        case mkDigitOrSign: out += "#"; break;
        case mkLiteral:
            // A one-byte literal that Qt would read as a mask character is escaped with a
            // backslash.
            if (p.Literal.size() == 1 && QtSpecial.find(p.Literal[0]) != std::string_view::npos) out += "\\";
            out += p.Literal;
            break;
        }
    }
    out += ';';
    out += Blank;
    return out;
}

bool TXJEditMask::Accepts(const std::string& Text) const
{
    if (IsBlank(Text)) {
        for (const TPos& p : Positions)
            if (p.Required) return false;
        return true;
    }
    const auto chars = plat::Utf8Chars(Text);
    // A text longer than the mask fails; a shorter one is padded with empty characters, which then
    // fail at any literal position.
    if (chars.size() > Positions.size()) return false;
    for (std::size_t i = 0; i < Positions.size(); ++i) {
        const TPos& p = Positions[i];
        const std::string c = i < chars.size() ? chars[i] : std::string();
        // A space counts as blank everywhere except at a literal position.
        const bool blank = c.empty() || c == std::string(1, Blank) || (p.Kind != mkLiteral && c == " ");
        if (p.Kind == mkLiteral) {
            if (c != p.Literal) return false;
            continue;
        }
        if (blank) {
            if (p.Required) return false;
            continue;
        }
        if (!Fits(p, c)) return false;
    }
    return true;
}

bool TXJEditMask::IsBlank(const std::string& Text) const
{
    const auto chars = plat::Utf8Chars(Text);
    for (std::size_t i = 0; i < chars.size(); ++i) {
        // Characters past the end of the mask keep the text blank only if they are blanks or
        // spaces.
        const bool literal = i < Positions.size() && Positions[i].Kind == mkLiteral && chars[i] == Positions[i].Literal;
        if (literal) continue;
        if (chars[i] != std::string(1, Blank) && chars[i] != " ") return false;
    }
    return true;
}

bool TXJEditMask::KeyFitsAt(int Position, const std::string& Key) const
{
    // A negative caret is read as 0. Literal positions are passed over, and a key equal to one of
    // them fits; in the postal code mask "5" at position 3 skips the literal space and fits the
    // digit at 4.
    auto pos = static_cast<std::size_t>(Position < 0 ? 0 : Position);
    for (; pos < Positions.size() && Positions[pos].Kind == mkLiteral; ++pos)
        if (Key == Positions[pos].Literal) return true;
    return pos < Positions.size() && Fits(Positions[pos], Key);
}
