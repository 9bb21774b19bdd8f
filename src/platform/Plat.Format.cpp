/*
 * Converts numbers to text and back. A double becomes a TDecimal: either its exact decimal
 * expansion or, for the general and exponent formats, a cheaper digit string that provably rounds
 * the same way. RoundKeep then rounds it on those digits, and GeneralText, ExponentText, FixedBody
 * or CurrencyText lays it out. FormatFloat splits a pattern into sections, parses one into tokens
 * and renders the value through them. Format is a printf-like formatter over tagged arguments. The
 * readers (TryStrToFloat, ParseInteger) and the rounding helpers fail with EConvertError or
 * ERangeError.
 */
#include "Plat.Format.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <vector>

#include "Plat.Exceptions.h"
#include "Plat.Text.h"

namespace plat {

namespace {

// A decimal number |v| = 0.D1D2D3... x 10^Exp. Digits carry neither leading nor trailing zeros;
// no digits means zero.
struct TDecimal {
    // Significant digits as the characters '0' to '9'. For 12.5 this is "125" with Exp 2; for 1500
    // it is "15" with Exp 4.
    std::string Digits;
    // Where the decimal point sits relative to Digits. For 0.25 it is 0 ("25"); for 0.0012 it is
    // -2 ("12"); for 100 it is 3 ("1").
    int Exp = 0;
    bool Negative = false;
};

// The exact decimal expansion of a finite double: the fixed form with as many decimals as the binary
// fraction needs is exact, so rounding can be decided on the true value and not on printf's.
TDecimal ExactDecimal(double v)
{
    TDecimal r;
    // The sign is read with signbit so that -0.0 is seen; zero is then made unsigned below, so no
    // "-0" is ever produced.
    r.Negative = std::signbit(v);
    const double a = std::fabs(v);
    if (a == 0) {
        r.Negative = false;
        return r;
    }
    int e = 0;
    // frexp gives m in [0.5, 1), so m x 2^53 is the 53-bit integer mantissa and binExp its power
    // of two. For 0.75 that is 3 x 2^51 x 2^-53.
    const double m = std::frexp(a, &e);
    auto mant = static_cast<std::uint64_t>(std::ldexp(m, 53));
    int binExp = e - 53;
    // Dropping trailing zero bits leaves the smallest exponent. For 0.75 the loop ends at mant 3,
    // binExp -2.
    while ((mant & 1u) == 0) {
        mant >>= 1;
        ++binExp;
    }
    // 2^-n has exactly n decimals, so -binExp decimals make the fixed text exact. For 0.75 that is
    // 2 decimals, giving "0.75"; an integer value needs none.
    const int decimals = binExp < 0 ? -binExp : 0;
    // A value with decimals is below 2^52, so it has at most 16 integer digits and at most 1074
    // decimals. An integer value has at most 309 digits. Either text fits in 1600 bytes.
    char buf[1600];
    const auto res = std::to_chars(buf, buf + sizeof buf, a, std::chars_format::fixed, decimals);
    std::string_view text(buf, std::size_t(res.ptr - buf));
    const std::size_t dot = text.find('.');
    const std::string_view intPart = text.substr(0, dot);
    const std::string_view fracPart = dot == std::string_view::npos ? std::string_view{} : text.substr(dot + 1);
    std::string all;
    all.reserve(intPart.size() + fracPart.size());
    all.append(intPart);
    all.append(fracPart);
    // Integer and fraction digits are joined, and the leading zeros counted. For "0.25" the joined
    // text is "025", lead is 1, Exp = 1 - 1 = 0 and Digits is "25".
    std::size_t lead = 0;
    while (lead < all.size() && all[lead] == '0') ++lead;
    r.Exp = int(intPart.size()) - int(lead);
    std::size_t end = all.size();
    while (end > lead && all[end - 1] == '0') --end;
    // Trailing zeros are cut to keep the TDecimal rule. For "100", Digits is "1" with Exp 3.
    r.Digits = all.substr(lead, end - lead);
    return r;
}

// The digits of v from its shortest round-trip form, when that form has at most `precision` significant
// digits and precision is at most 15: a normal double lies within 2^-53 of its value of that form, less than
// half a unit of its 15th digit, so rounding the exact value to `precision` digits gives these same digits
// (never a tie). Spares the exact expansion on the usual numbers. False when it does not apply.
bool ShortDecimal(double v, int precision, TDecimal& r)
{
    const double a = std::fabs(v);
    // Zero, subnormals, infinities and NaN (which fails the >= test) are left to the other paths,
    // as is any precision above the 15 digits the bound covers.
    if (precision > 15 || !(a >= std::numeric_limits<double>::min()) || !std::isfinite(a)) return false;
    // Few decimals, the usual case: a x 10^k (10^k exact) is an integer below 10^15 for a small k; the product
    // is within 2^-53 of its exact value, so the same bound holds and that integer carries the digits.
    static constexpr double kPow10[] = {1, 10, 100, 1e3, 1e4, 1e5, 1e6};
    for (int k = 0; k < 7; ++k) {
        const double t = a * kPow10[k];
        // Larger k only makes t bigger, so once t reaches 10^15 no smaller k can succeed.
        if (t >= 1e15) break;
        // Only an exact integer carries all the digits. 12.5 fails at k = 0 and gives t = 125 at k
        // = 1.
        if (t != std::floor(t)) continue;
        char ibuf[24];
        const auto ires = std::to_chars(ibuf, ibuf + sizeof ibuf, static_cast<std::uint64_t>(t));
        std::size_t n = std::size_t(ires.ptr - ibuf);
        // The integer count is taken before trailing zeros are stripped. For 12.5: n = 3, k = 1,
        // Exp 2, Digits "125". For 1500: n = 4, Exp 4, Digits "15".
        const int intExp = int(n) - k;
        while (n > 1 && ibuf[n - 1] == '0') --n;
        // More significant digits than the precision would need a rounding this path does not do.
        // Returning false lets FloatToText try RoundedDecimal or the exact expansion.
        if (long(n) > precision) return false;
        r.Digits.assign(ibuf, n);
        r.Exp = intExp;
        r.Negative = std::signbit(v);
        return true;
    }
    char buf[40];
    // The shortest round-trip scientific text, for example "1.2345e-07". A single digit has no
    // '.', as in "1e-07".
    const auto res = std::to_chars(buf, buf + sizeof buf, a, std::chars_format::scientific);
    if (res.ec != std::errc()) return false;
    const char* e = std::find(buf, res.ptr, 'e');
    if (e == res.ptr) return false;
    std::size_t count = 1;
    char digits[24];
    digits[0] = buf[0];
    // The mantissa digits are copied without the point; 24 slots are more than any shortest double
    // form needs.
    if (buf + 1 < e && buf[1] == '.')
        for (const char* p = buf + 2; p < e; ++p) {
            if (count >= sizeof digits) return false;
            digits[count++] = *p;
        }
    while (count > 1 && digits[count - 1] == '0') --count;
    if (long(count) > precision) return false;
    const char* expStart = e + 1;
    // from_chars does not accept a leading '+', so it is skipped before the exponent is read.
    if (expStart < res.ptr && *expStart == '+') ++expStart;
    int exp10 = 0;
    if (std::from_chars(expStart, res.ptr, exp10).ec != std::errc()) return false;
    r.Digits.assign(digits, count);
    // d.ddd x 10^k equals 0.dddd x 10^(k+1). "1.2345e-07" thus becomes Digits "12345", Exp -6.
    r.Exp = exp10 + 1;
    r.Negative = std::signbit(v);
    return true;
}

// The digits of v from its 17 significant digits correctly rounded, for a rounding to `precision` (at most
// 15) digits: that rounding of them is the rounding of the exact value unless they hold exactly a half at the
// rounding place (5 then zeros), which could be a tie, or a little more or less than one, of the exact value.
// Spares the exact expansion, which is long for most fractions. False when it does not apply.
bool RoundedDecimal(double v, int precision, TDecimal& r)
{
    const double a = std::fabs(v);
    if (precision > 15 || !(a > 0) || !std::isfinite(a)) return false;
    char buf[40];
    // A precision of 16 gives 17 significant digits in the form "d.dddddddddddddddde±XX". The
    // checks below demand that shape: the 'e' must sit at buf + 18.
    const auto res = std::to_chars(buf, buf + sizeof buf, a, std::chars_format::scientific, 16);
    if (res.ec != std::errc() || buf[1] != '.') return false;
    const char* e = std::find(buf, res.ptr, 'e');
    if (e != buf + 18) return false;
    char digits[17];
    digits[0] = buf[0];
    std::memcpy(digits + 1, buf + 2, 16);
    // digits[precision] is the first digit dropped (precision is 1 to 15 here). When it is 5
    // followed only by zeros, the 17 digits cannot tell a tie from a near tie, so the exact path
    // decides.
    if (digits[precision] == '5') {
        bool half = true;
        for (int i = precision + 1; i < 17 && half; ++i) half = digits[i] == '0';
        if (half) return false;
    }
    const char* expStart = e + 1;
    if (expStart < res.ptr && *expStart == '+') ++expStart;
    int exp10 = 0;
    if (std::from_chars(expStart, res.ptr, exp10).ec != std::errc()) return false;
    // All 17 digits are kept and RoundKeep rounds them later. 0.1 gives "10000000000000001" with
    // Exp 0, which rounds to "1" at 15 digits.
    std::size_t count = 17;
    while (count > 1 && digits[count - 1] == '0') --count;
    r.Digits.assign(digits, count);
    r.Exp = exp10 + 1;
    r.Negative = std::signbit(v);
    return true;
}

void StripTrailingZeros(TDecimal& x)
{
    while (!x.Digits.empty() && x.Digits.back() == '0') x.Digits.pop_back();
    // An empty digit string is zero, kept with Exp 0 and no sign so that every zero compares and
    // prints alike.
    if (x.Digits.empty()) {
        x.Exp = 0;
        x.Negative = false;
    }
}

// Keeps the first `keep` digits, rounding the rest away: ties half away from zero or half to even.
void RoundKeep(TDecimal& x, long keep, bool halfEven)
{
    // Nothing lies beyond the kept digits, so there is nothing to round.
    if (x.Digits.empty() || keep >= long(x.Digits.size())) return;
    // A negative keep puts the rounding place above the first digit, so the value is below half a
    // unit of it. For 0.0006 with 2 decimals (Exp -3, keep -1) the result is zero.
    if (keep < 0) {
        x.Digits.clear();
        StripTrailingZeros(x);
        return;
    }
    // The first dropped digit decides the rounding; only a '5' needs the digits after it.
    const char next = x.Digits[std::size_t(keep)];
    bool up;
    if (next != '5') {
        up = next > '5';
    } else {
        const bool moreAfter = x.Digits.find_first_not_of('0', std::size_t(keep) + 1) != std::string::npos;
        // An exact half with half-to-even rounds up only when the last kept digit is odd. At keep
        // 0 the digit before is taken as 0, so 0.5 goes to 0 under half-to-even and to 1
        // otherwise.
        if (moreAfter || !halfEven)
            up = true;
        else
            up = keep > 0 && ((x.Digits[std::size_t(keep) - 1] - '0') % 2 == 1);
    }
    x.Digits.resize(std::size_t(keep));
    // The carry runs left through nines. "999" kept to 2 digits becomes "00" and then "100" with
    // Exp one higher, which StripTrailingZeros turns into "1".
    if (up) {
        long i = keep - 1;
        while (i >= 0 && x.Digits[std::size_t(i)] == '9') x.Digits[std::size_t(i--)] = '0';
        if (i >= 0) {
            ++x.Digits[std::size_t(i)];
        } else {
            x.Digits.insert(x.Digits.begin(), '1');
            ++x.Exp;
        }
    }
    StripTrailingZeros(x);
}

// The digit at position i of the expansion (0 = the first significant digit); zeros outside.
char DigitAt(const TDecimal& x, long i)
{
    return (i >= 0 && i < long(x.Digits.size())) ? x.Digits[std::size_t(i)] : '0';
}

double DecimalToDouble(const TDecimal& x)
{
    if (x.Digits.empty()) return 0.0;
    // The decimal is rebuilt as text of the form "0.DIGITSeEXP" and handed to from_chars, which
    // gives the nearest double.
    std::string s = "0." + x.Digits + "e" + std::to_string(x.Exp);
    double v = 0;
    std::from_chars(s.data(), s.data() + s.size(), v);
    return x.Negative ? -v : v;
}

std::string PadNumber(unsigned long long v, int minDigits)
{
    std::string s = std::to_string(v);
    // A minDigits at or below the length, including the -1 used when no precision is given, adds
    // nothing.
    if (int(s.size()) < minDigits) s.insert(0, std::size_t(minDigits - int(s.size())), '0');
    return s;
}

// Integer digits with a thousand separator between groups of three.
std::string GroupThousands(const std::string& digits, const std::string& sep)
{
    // The separator goes after each digit that has a multiple of three digits left after it.
    // "1234567" with "," gives "1,234,567".
    if (sep.empty() || digits.size() <= 3) return digits;
    std::string out;
    const std::size_t n = digits.size();
    for (std::size_t i = 0; i < n; ++i) {
        out += digits[i];
        const std::size_t left = n - 1 - i;
        if (left > 0 && left % 3 == 0) out += sep;
    }
    return out;
}

std::string SpecialText(double v)
{
    // NaN gives "NAN"; an infinity gives "INF" or "-INF" by its sign.
    if (std::isnan(v)) return "NAN";
    return v < 0 ? "-INF" : "INF";
}

std::string GeneralText(const TDecimal& x, int precision, int expDigits, const TFormatSettings& fs)
{
    // Scientific form is used when the integer part needs more digits than the precision (Exp >
    // precision) or the value is below 0.0001 (Exp < -3). 1e20 at precision 15 gives "1E20".
    if (x.Digits.empty()) return "0";
    // Built in one text: this is the form of every number written to a document.
    const std::string_view digits = x.Digits;
    const std::string_view sep = fs.DecimalSeparator;
    std::string out;
    out.reserve(digits.size() + sep.size() + 8);
    if (x.Negative) out += '-';
    if (x.Exp > precision || x.Exp < -3) {
        out += digits[0];
        if (digits.size() > 1) {
            out += sep;
            out += digits.substr(1);
        }
        // The exponent has no '+' and is zero-padded to expDigits. 0.00001 (Digits "1", Exp -4)
        // gives "1E-5" when expDigits is 0, and "1E-005" when it is 3.
        const int e = x.Exp - 1;
        out += 'E';
        if (e < 0) out += '-';
        char buf[16];
        const auto res = std::to_chars(buf, buf + sizeof buf, unsigned(std::abs(e)));
        const int n = int(res.ptr - buf);
        if (n < expDigits) out.append(std::size_t(expDigits - n), '0');
        out.append(buf, res.ptr);
        return out;
    }
    // Exp <= 0 gives "0." followed by -Exp zeros and then the digits. "12" with Exp -2 gives
    // "0.0012".
    if (x.Exp <= 0) {
        out += '0';
        out += sep;
        out.append(std::size_t(-x.Exp), '0');
        out += digits;
        return out;
    }
    // When all digits are integer digits, zeros fill up to Exp. "15" with Exp 4 gives "1500".
    const std::size_t intLength = std::size_t(x.Exp);
    if (digits.size() > intLength) {
        out += digits.substr(0, intLength);
        out += sep;
        out += digits.substr(intLength);
    } else {
        out += digits;
        out.append(intLength - digits.size(), '0');
    }
    return out;
}

std::string ExponentText(const TDecimal& x, int precision, int expDigits, const TFormatSettings& fs)
{
    std::string out = x.Negative ? "-" : "";
    out += DigitAt(x, 0);
    // Exactly precision significant digits are written, with DigitAt supplying the missing zeros.
    // Zero gives "0.000E+00" at precision 4 with two exponent digits.
    if (precision > 1) {
        out += fs.DecimalSeparator;
        for (long i = 1; i < precision; ++i) out += DigitAt(x, i);
    }
    // The exponent always carries its sign and is padded. 1234.5 at precision 4 is first rounded
    // to "1235" and prints as "1.235E+03".
    const int e = x.Digits.empty() ? 0 : x.Exp - 1;
    out += 'E';
    out += e < 0 ? '-' : '+';
    out += PadNumber(unsigned(std::abs(e)), expDigits);
    return out;
}

// Unsigned fixed text with `digits` decimals, optionally grouped.
std::string FixedBody(const TDecimal& x, int digits, const std::string& thousand, const TFormatSettings& fs)
{
    std::string intDigits;
    // DigitAt fills integer places past the digits with zeros, so "15" with Exp 4 gives "1500".
    // Exp <= 0 leaves the integer part "0".
    for (long i = 0; i < x.Exp; ++i) intDigits += DigitAt(x, i);
    if (intDigits.empty()) intDigits = "0";
    std::string out = GroupThousands(intDigits, thousand);
    if (digits > 0) {
        out += fs.DecimalSeparator;
        // Decimal places before the first digit read as zeros. 0.05 (Digits "5", Exp -1) with 2
        // decimals gives "05".
        for (long i = 0; i < digits; ++i) out += DigitAt(x, x.Exp + i);
    }
    return out;
}

std::string CurrencyText(const std::string& body, bool negative, const TFormatSettings& fs)
{
    static const char* const kPositive[4] = {"$1", "1$", "$ 1", "1 $"};
    static const char* const kNegative[16] = {"($1)", "-$1",  "$-1",  "$1-",  "(1$)", "-1$",  "1-$",   "1$-",
                                              "-1 $", "-$ 1", "1 $-", "$ 1-", "$ -1", "1- $", "($ 1)", "(1 $)"};
    // In the patterns, '$' stands for the currency string and '1' for the body. An out-of-range
    // CurrencyFormat or NegCurrFormat falls back to pattern 0.
    const char* pattern = negative
        ? kNegative[(fs.NegCurrFormat >= 0 && fs.NegCurrFormat < 16) ? fs.NegCurrFormat : 0]
        : kPositive[(fs.CurrencyFormat >= 0 && fs.CurrencyFormat < 4) ? fs.CurrencyFormat : 0];
    std::string out;
    // Only the pattern is scanned, so a '$' or '1' inside the currency string or body is copied as
    // it is.
    for (const char* p = pattern; *p; ++p) {
        if (*p == '$')
            out += fs.CurrencyString;
        else if (*p == '1')
            out += body;
        else
            out += *p;
    }
    return out;
}

std::string FloatToText(double v, TFloatFormat format, int precision, int digits, const TFormatSettings& fs)
{
    if (!std::isfinite(v)) return SpecialText(v);
    // Precision is clamped to 1..18. RoundedDecimal relies on the lower bound for
    // digits[precision].
    precision = std::clamp(precision, 1, 18);
    TDecimal x;
    const bool general = format == ffGeneral || format == ffExponent;
    // The cheaper paths only guarantee the rounding to `precision` significant digits, so they
    // serve the general and exponent formats only. Fixed formats round at a decimal place and
    // always use the exact expansion. 2.675 is stored a little below 2.675, so at 2 decimals it
    // gives "2.67".
    if (!general || !(ShortDecimal(v, precision, x) || RoundedDecimal(v, precision, x))) x = ExactDecimal(v);
    if (general) {
        RoundKeep(x, precision, false);
        // For these two formats, `digits` is the minimum number of exponent digits, capped at 4.
        const int expDigits = std::clamp(digits, 0, 4);
        return format == ffGeneral ? GeneralText(x, precision, expDigits, fs)
                                   : ExponentText(x, precision, expDigits, fs);
    }
    digits = std::clamp(digits, 0, 18);
    // The fixed formats keep the integer digits plus `digits` decimals, but never more than
    // `precision` significant digits.
    RoundKeep(x, std::min<long>(precision, long(x.Exp) + digits), false);
    // More integer digits than the precision holds: the general form.
    if (x.Exp > precision) return GeneralText(x, precision, 0, fs);
    // Fixed writes the sign before the body; currency passes it to CurrencyText so that the
    // pattern places it.
    switch (format) {
    case ffFixed: return (x.Negative ? "-" : "") + FixedBody(x, digits, "", fs);
    case ffNumber: return (x.Negative ? "-" : "") + FixedBody(x, digits, fs.ThousandSeparator, fs);
    default: return CurrencyText(FixedBody(x, digits, fs.ThousandSeparator, fs), x.Negative, fs);
    }
}

// ---- pattern formats ----

enum TTokenKind : std::uint8_t { tkLiteral, tkDigit, tkPoint, tkExponent };
struct TToken {
    // A run of quoted or plain text for tkLiteral; for tkExponent, the exponent letter as written.
    TTokenKind Kind;
    std::string Text;   // literal text; for exponent: "E" or "e"
    // Only meaningful for tkDigit: '0' always writes a digit, '#' only a significant one.
    char Placeholder = 0;   // '0' or '#'
    // True when the pattern has "E+", which makes positive exponents show '+'; a negative exponent
    // always shows '-'.
    bool ExpPlus = false;
    // The number of '0's after "E+" or "E-", which is the minimum exponent width; 0 still writes
    // one digit.
    int ExpDigits = 0;
};

struct TSection {
    std::vector<TToken> Tokens;
    // Set by a ',' before the point. The comma itself prints nothing; it turns on grouping of the
    // integer digits by three.
    bool Thousands = false;
    // Set by the first exponent token; a later 'E' or '.' is then taken as literal text.
    bool Scientific = false;
};

// Splits a pattern at ";" outside quotes.
std::vector<std::string_view> SplitSections(std::string_view pattern)
{
    // A ';' inside single or double quotes does not split. The result always has at least one
    // view, which is empty for an empty pattern.
    std::vector<std::string_view> out;
    std::size_t start = 0;
    char quote = 0;
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        const char c = pattern[i];
        if (quote) {
            if (c == quote) quote = 0;
        } else if (c == '"' || c == '\'') {
            quote = c;
        } else if (c == ';') {
            out.push_back(pattern.substr(start, i - start));
            start = i + 1;
        }
    }
    out.push_back(pattern.substr(start));
    return out;
}

TSection ParseSection(std::string_view s)
{
    TSection sec;
    bool seenPoint = false;
    // Adjacent literal pieces are merged into one token, so rendering appends each run once.
    auto literal = [&](std::string_view t) {
        if (!sec.Tokens.empty() && sec.Tokens.back().Kind == tkLiteral)
            sec.Tokens.back().Text.append(t);
        else
            sec.Tokens.push_back({tkLiteral, std::string(t)});
    };
    for (std::size_t i = 0; i < s.size(); ++i) {
        const char c = s[i];
        // A quote with no closing quote takes the rest of the section as literal text.
        if (c == '"' || c == '\'') {
            const std::size_t end = s.find(c, i + 1);
            const std::size_t stop = end == std::string_view::npos ? s.size() : end;
            literal(s.substr(i + 1, stop - i - 1));
            i = stop;
        } else if (c == '0' || c == '#') {
            TToken t{tkDigit, {}};
            t.Placeholder = c;
            sec.Tokens.push_back(t);
        } else if (c == '.' && !seenPoint && !sec.Scientific) {
            seenPoint = true;
            sec.Tokens.push_back({tkPoint, {}});
        } else if (c == ',') {
            // A ',' after the point is dropped silently.
            if (!seenPoint) sec.Thousands = true;
        } else if ((c == 'E' || c == 'e') && i + 1 < s.size() && (s[i + 1] == '+' || s[i + 1] == '-') &&
                   !sec.Scientific) {
            // An 'E' or 'e' counts as an exponent only when followed by '+' or '-'; otherwise it
            // falls to the literal branch.
            TToken t{tkExponent, std::string(1, c)};
            t.ExpPlus = s[i + 1] == '+';
            i += 2;
            while (i < s.size() && s[i] == '0') {
                ++t.ExpDigits;
                ++i;
            }
            // Steps back one because the for loop's ++i moves past the last character read.
            --i;
            sec.Scientific = true;
            sec.Tokens.push_back(t);
        } else {
            const std::size_t n = Utf8CharBytes(s, i);   // keep a multi-byte character whole
            literal(s.substr(i, n));
            i += n - 1;
        }
    }
    return sec;
}

std::string RenderSection(const TSection& sec, double value, bool withSign, const TFormatSettings& fs,
                          const TDecimal* rounded = nullptr)
{
    // Placeholders before and after the point; the '0's mark digits always written.
    int intPlaces = 0, fracPlaces = 0, intMin = 0, fracMin = 0;
    bool afterPoint = false, firstZeroSeen = false;
    // intMin counts every integer placeholder from the first '0' onward, so "#,##0" needs one
    // digit and "000" needs three. fracMin is the position of the last '0' after the point, so
    // "0.0##" keeps at least one decimal.
    for (const TToken& t : sec.Tokens) {
        if (t.Kind == tkPoint) afterPoint = true;
        if (t.Kind == tkExponent) break;
        if (t.Kind != tkDigit) continue;
        if (!afterPoint) {
            ++intPlaces;
            if (t.Placeholder == '0') firstZeroSeen = true;
            if (firstZeroSeen) ++intMin;
        } else {
            ++fracPlaces;
            if (t.Placeholder == '0') fracMin = fracPlaces;
        }
    }

    // The caller's decimal is used when one is given; otherwise the exact expansion of the value.
    TDecimal x = rounded ? *rounded : ExactDecimal(value);
    std::string intDigits, fracDigits;
    int exponent = 0;
    if (sec.Scientific) {
        // In scientific form the placeholders count significant digits. "0.00E+00" with 1234.5
        // keeps "123", and exponent = 4 - 1 = 3, which gives "1.23E+03".
        RoundKeep(x, std::max(1, intPlaces + fracPlaces), false);
        if (!x.Digits.empty()) exponent = x.Exp - intPlaces;
        for (long i = 0; i < intPlaces; ++i) intDigits += DigitAt(x, i);
        for (long i = 0; i < fracPlaces; ++i) fracDigits += DigitAt(x, intPlaces + i);
        while (!intDigits.empty() && intDigits[0] == '0' && int(intDigits.size()) > intMin) intDigits.erase(0, 1);
    } else {
        // Without an exponent, rounding is at the last fraction placeholder and every integer
        // digit is kept. intDigits is empty for values below 1 until intMin pads it; "000" with 7
        // gives "007".
        RoundKeep(x, long(x.Exp) + fracPlaces, false);
        for (long i = 0; i < x.Exp; ++i) intDigits += DigitAt(x, i);
        for (long i = 0; i < fracPlaces; ++i) fracDigits += DigitAt(x, x.Exp + i);
        if (int(intDigits.size()) < intMin) intDigits.insert(0, std::size_t(intMin - int(intDigits.size())), '0');
    }
    while (int(fracDigits.size()) > fracMin && fracDigits.back() == '0') fracDigits.pop_back();

    std::string out;
    // The sign appears only when the value is still non-zero after rounding, so -0.01 under "0.0"
    // prints "0.0".
    if (withSign && !x.Digits.empty() && x.Negative) out += '-';
    // The first integer placeholder writes any digits beyond the placeholders' count.
    int intSeen = 0, fracSeen = 0;
    std::size_t nextInt = 0;
    // lead is how many digits exceed the integer placeholders. When it is negative, that many
    // leading placeholders write nothing.
    const int lead = int(intDigits.size()) - intPlaces;
    // Writes digits in order and adds the thousand separator whenever a multiple of three digits
    // remains after the one just written.
    auto emitInt = [&](std::size_t count) {
        for (std::size_t k = 0; k < count && nextInt < intDigits.size(); ++k) {
            out += intDigits[nextInt++];
            const std::size_t left = intDigits.size() - nextInt;
            if (sec.Thousands && left > 0 && left % 3 == 0) out += fs.ThousandSeparator;
        }
    };
    afterPoint = false;
    for (const TToken& t : sec.Tokens) {
        switch (t.Kind) {
        case tkLiteral: out += t.Text; break;
        case tkDigit:
            if (!afterPoint) {
                const int slot = intSeen++;
                // "#,##0" with 1234567: lead is 3, so the first slot writes "1,234" and the other
                // three slots write "567". With 12, lead is -2, so slots 0 and 1 are silent and
                // slots 2 and 3 write "1" and "2".
                if (slot == 0 && lead > 0)
                    emitInt(std::size_t(lead) + 1);
                else if (slot >= -lead)
                    emitInt(1);
            } else {
                // Fraction placeholders past the trimmed fraction digits write nothing.
                if (fracSeen < int(fracDigits.size())) out += fracDigits[std::size_t(fracSeen)];
                ++fracSeen;
            }
            break;
        case tkPoint:
            afterPoint = true;
            // With no integer placeholders, the integer digits are written at the point. ".00"
            // with 3.5 gives "3.50".
            if (intPlaces == 0) emitInt(intDigits.size());
            // The separator is written only when fraction digits remain, so "0.##" with 2 gives
            // "2".
            if (!fracDigits.empty()) out += fs.DecimalSeparator;
            break;
        case tkExponent:
            // Likewise, with neither a point nor integer placeholders, the integer digits go just
            // before the exponent.
            if (!afterPoint && intPlaces == 0) emitInt(intDigits.size());
            out += t.Text;
            if (exponent < 0)
                out += '-';
            else if (t.ExpPlus)
                out += '+';
            out += PadNumber(unsigned(std::abs(exponent)), std::max(1, t.ExpDigits));
            break;
        }
    }
    return out;
}

// ---- Format ----

[[noreturn]] void InvalidFormat(std::string_view fmt)
{
    // Every malformed spec, missing type letter or argument of the wrong kind ends here, with
    // EConvertError naming the whole format.
    throw EConvertError("Format '" + std::string(fmt) + "' incorrect ou incompatible avec l'argument");
}

[[noreturn]] void WidthOutOfBounds(std::string_view fmt)
{
    throw EConvertError("Format '" + std::string(fmt) + "' : largeur ou précision supérieure à " +
                        std::to_string(MaxFormatWidth));
}

[[noreturn]] void MissingArgument(std::string_view fmt)
{
    throw EConvertError("Aucun argument pour le format '" + std::string(fmt) + "'");
}

std::string PadWidth(std::string s, int width, bool left)
{
    // Width is compared with CharLength(s) rather than the byte size, and padding is spaces on the
    // left or right.
    const auto len = int(CharLength(s));
    if (width > len) {
        if (left)
            s.append(std::size_t(width - len), ' ');
        else
            s.insert(0, std::size_t(width - len), ' ');
    }
    return s;
}

std::string HexDigits(std::uint64_t v, int minDigits)
{
    static const char* const kHex = "0123456789ABCDEF";
    std::string s;
    do {
        // At least one digit is written, so 0 gives "0". The digits are upper case.
        s.insert(s.begin(), kHex[v & 15]);
        v >>= 4;
    } while (v != 0);
    // minDigits is the precision from the format; -1 adds no zeros.
    if (int(s.size()) < minDigits) s.insert(0, std::size_t(minDigits - int(s.size())), '0');
    return s;
}

// An integer argument seen as unsigned: values of the 32-bit range keep their 32-bit form, since the
// callers' integers are mostly 32-bit ones.
std::uint64_t AsUnsigned(std::int64_t v)
{
    // -1 gives 4294967295 (the 32-bit form). Values below the 32-bit range keep their 64-bit two's
    // complement.
    if (v < 0 && v >= std::numeric_limits<std::int32_t>::min()) return std::uint32_t(std::int32_t(v));
    return std::uint64_t(v);
}

// Control characters and space count as blank; bytes of 128 and above do not.
bool IsBlankChar(char c) { return static_cast<unsigned char>(c) <= 32; }

std::string_view TrimView(std::string_view s)
{
    while (!s.empty() && IsBlankChar(s.front())) s.remove_prefix(1);
    while (!s.empty() && IsBlankChar(s.back())) s.remove_suffix(1);
    return s;
}

template <class T>
bool ParseInteger(std::string_view s, T& out)
{
    using U = std::make_unsigned_t<T>;
    while (!s.empty() && IsBlankChar(s.front())) s.remove_prefix(1);
    bool neg = false;
    // The sign comes before any hexadecimal prefix: "-$1F" and "+0x1F" are accepted.
    if (!s.empty() && (s[0] == '-' || s[0] == '+')) {
        neg = s[0] == '-';
        s.remove_prefix(1);
    }
    int base = 10;
    // "$", "0x" and a bare "x" all select base 16.
    if (!s.empty() && s[0] == '$') {
        base = 16;
        s.remove_prefix(1);
    } else if (s.size() >= 2 && s[0] == '0' && (s[1] == 'x' || s[1] == 'X')) {
        base = 16;
        s.remove_prefix(2);
    } else if (!s.empty() && (s[0] == 'x' || s[0] == 'X')) {
        base = 16;
        s.remove_prefix(1);
    }
    // A sign or prefix with no digits after it is refused.
    if (s.empty()) return false;
    U mag = 0;
    // The whole rest must be digits. Trailing blanks are refused, and a second sign is refused
    // because from_chars on an unsigned type takes none.
    const auto res = std::from_chars(s.data(), s.data() + s.size(), mag, base);
    if (res.ec != std::errc{} || res.ptr != s.data() + s.size()) return false;
    if (base == 16) {   // hexadecimal covers the whole unsigned range, read as two's complement
        // The magnitude is cast without a range check, so for a 32-bit target "$FFFFFFFF" reads as
        // -1.
        const T v = T(mag);
        out = neg ? T(U(0) - U(v)) : v;
        return true;
    }
    // A minus allows one more than the maximum: "-2147483648" is accepted for 32 bits, while
    // "2147483648" is refused.
    const U limit = U(std::numeric_limits<T>::max()) + (neg ? 1 : 0);
    if (mag > limit) return false;
    out = neg ? T(U(0) - mag) : T(mag);
    return true;
}

}   // namespace

std::string IntToStr(std::int64_t v) { return std::to_string(v); }
std::string UIntToStr(std::uint64_t v) { return std::to_string(v); }
std::string IntToHex(std::uint64_t v, int digits) { return HexDigits(v, digits); }

// Fifteen significant digits in general form with no minimum exponent width: 0.1 gives "0.1" and
// 1e20 gives "1E20".
std::string FloatToStr(double v, const TFormatSettings& fs) { return FloatToText(v, ffGeneral, 15, 0, fs); }

std::string FloatToStrF(double v, TFloatFormat format, int precision, int digits, const TFormatSettings& fs)
{
    return FloatToText(v, format, precision, digits, fs);
}

std::string FormatFloat(std::string_view pattern, double v, const TFormatSettings& fs)
{
    // Non-finite values bypass the pattern entirely.
    if (!std::isfinite(v)) return SpecialText(v);
    const std::vector<std::string_view> sections = SplitSections(pattern);
    // An empty pattern formats as FloatToStr would.
    if (pattern.empty()) return FloatToStr(v, fs);
    auto section = [&](std::size_t i) -> std::string_view {
        return (i < sections.size() && !sections[i].empty()) ? sections[i] : std::string_view{};
    };
    std::size_t index = 0;
    // Negative values use the second section and zero the third, each only when that section is
    // present and non-empty; otherwise the first section is used.
    if (v < 0 && !section(1).empty())
        index = 1;
    else if (v == 0 && !section(2).empty())
        index = 2;
    TSection sec = ParseSection(sections[index]);
    // A value that rounds to zero under its section takes the zero section, else the positive one unsigned.
    if (index != 2) {
        TSection probe = sec;
        // The value is rounded as its section would round it, to learn whether it shows as zero.
        TDecimal x = ExactDecimal(v);
        int fracPlaces = 0, places = 0;
        bool after = false;
        for (const TToken& t : probe.Tokens) {
            if (t.Kind == tkPoint) after = true;
            if (t.Kind == tkExponent) break;
            if (t.Kind == tkDigit) {
                ++places;
                if (after) ++fracPlaces;
            }
        }
        // This mirrors RenderSection's rounding: all digit placeholders in scientific form,
        // otherwise the fraction placeholders.
        RoundKeep(x, probe.Scientific ? std::max(1, places) : long(x.Exp) + fracPlaces, false);
        if (x.Digits.empty()) {
            // A value that shows as zero takes the zero section, rendered from 0.0 without a sign.
            if (!section(2).empty()) return RenderSection(ParseSection(sections[2]), 0.0, false, fs);
            // Without a zero section, a negative value that rounds to zero uses the first section.
            // "0.0;(0.0)" with -0.01 gives "0.0", not "(0.0)".
            if (index == 1) return RenderSection(ParseSection(sections[0]), 0.0, false, fs);
        }
    }
    // The negative section gets the magnitude, since its own literals show the sign; only the
    // first section adds a '-'.
    return RenderSection(sec, index == 1 ? -v : v, index == 0, fs);
}

std::string Format(std::string_view fmt, std::initializer_list<FmtArg> args, const TFormatSettings& fs)
{
    const FmtArg* argv = args.begin();
    const std::size_t argc = args.size();
    std::size_t argIndex = 0;
    std::string out;
    std::size_t i = 0;
    // Arguments are taken in order from argIndex; an explicit index moves argIndex, and later
    // specs continue from there.
    auto nextArg = [&]() -> const FormatArg& {
        if (argIndex >= argc) MissingArgument(fmt);
        return argv[argIndex++].value;
    };
    auto readNumber = [&](int& n) -> bool {   // digits or '*', within MaxFormatWidth either way
        // A '*' takes its number from the next argument, which must be an integer within
        // ±MaxFormatWidth.
        if (i < fmt.size() && fmt[i] == '*') {
            ++i;
            const FormatArg& a = nextArg();
            if (!std::holds_alternative<std::int64_t>(a)) InvalidFormat(fmt);
            const std::int64_t v = std::get<std::int64_t>(a);
            if (v > MaxFormatWidth || v < -std::int64_t(MaxFormatWidth)) WidthOutOfBounds(fmt);
            n = int(v);
            return true;
        }
        if (i >= fmt.size() || fmt[i] < '0' || fmt[i] > '9') return false;
        n = 0;
        while (i < fmt.size() && fmt[i] >= '0' && fmt[i] <= '9') {
            n = n * 10 + (fmt[i++] - '0');
            // The check after each digit raises before a long run of digits can grow n further.
            if (n > MaxFormatWidth) WidthOutOfBounds(fmt);
        }
        return true;
    };
    while (i < fmt.size()) {
        const char c = fmt[i];
        if (c != '%') {
            out += c;
            ++i;
            continue;
        }
        ++i;
        // "%%" writes one '%' and takes no argument.
        if (i < fmt.size() && fmt[i] == '%') {
            out += '%';
            ++i;
            continue;
        }
        // [index ":"] ["-"] [width] ["." precision] type
        int number = -1;
        bool haveNumber = readNumber(number);
        // A number followed by ':' is an argument index, not a width. "%1:s" formats the second
        // argument.
        if (haveNumber && i < fmt.size() && fmt[i] == ':') {
            if (number < 0) InvalidFormat(fmt);
            argIndex = std::size_t(number);
            ++i;
            haveNumber = false;
        }
        bool left = false;
        // A '-' is only recognised before the width, after any index.
        if (!haveNumber && i < fmt.size() && fmt[i] == '-') {
            left = true;
            ++i;
        }
        int width = 0;
        if (haveNumber)
            width = number;
        else
            readNumber(width);
        // A negative width from '*' means left alignment.
        if (width < 0) {
            left = true;
            width = -width;
        }
        int prec = -1;
        if (i < fmt.size() && fmt[i] == '.') {
            ++i;
            // A '.' with no number after it means precision 0.
            if (!readNumber(prec)) prec = 0;
        }
        if (i >= fmt.size()) InvalidFormat(fmt);
        // Setting bit 0x20 folds an upper-case type letter to lower case, so "%D" works like "%d".
        const char type = char(fmt[i] | 0x20);
        ++i;
        const FormatArg& a = nextArg();
        std::string piece;
        switch (type) {
        case 'd': {
            if (!std::holds_alternative<std::int64_t>(a)) InvalidFormat(fmt);
            const std::int64_t v = std::get<std::int64_t>(a);
            // The magnitude is computed in unsigned arithmetic so that INT64_MIN does not
            // overflow. The sign goes before the zero padding: -5 with "%.3d" gives "-005".
            const std::uint64_t mag = v < 0 ? std::uint64_t(0) - std::uint64_t(v) : std::uint64_t(v);
            piece = (v < 0 ? "-" : "") + PadNumber(mag, prec);
            break;
        }
        case 'u':
            if (!std::holds_alternative<std::int64_t>(a)) InvalidFormat(fmt);
            // 'u' and 'x' read negative 32-bit values in their 32-bit form: "%x" with -1 gives
            // "FFFFFFFF".
            piece = PadNumber(AsUnsigned(std::get<std::int64_t>(a)), prec);
            break;
        case 'x':
            if (!std::holds_alternative<std::int64_t>(a)) InvalidFormat(fmt);
            piece = HexDigits(AsUnsigned(std::get<std::int64_t>(a)), prec);
            break;
        case 's':
            if (std::holds_alternative<std::string>(a))
                piece = std::get<std::string>(a);
            else if (std::holds_alternative<char>(a))
                piece = std::string(1, std::get<char>(a));
            else
                InvalidFormat(fmt);
            // A precision limits the text to that many characters through LeftStr.
            if (prec >= 0) piece = LeftStr(piece, std::size_t(prec));
            break;
        case 'e':
        case 'f':
        case 'g':
        case 'n':
        case 'm': {
            if (!std::holds_alternative<double>(a)) InvalidFormat(fmt);
            const double v = std::get<double>(a);
            switch (type) {
            // 'e' and 'g' use the precision as significant digits (15 by default) and write at
            // least 3 exponent digits.
            case 'e': piece = FloatToText(v, ffExponent, prec < 0 ? 15 : prec, 3, fs); break;
            case 'g': piece = FloatToText(v, ffGeneral, prec < 0 ? 15 : prec, 3, fs); break;
            // 'f' and 'n' use the precision as decimals (2 by default) within 18 significant
            // digits; 'n' also groups thousands.
            case 'f': piece = FloatToText(v, ffFixed, 18, prec < 0 ? 2 : prec, fs); break;
            case 'n': piece = FloatToText(v, ffNumber, 18, prec < 0 ? 2 : prec, fs); break;
            // 'm' defaults to the settings' CurrencyDecimals and lays the result out through the
            // currency patterns.
            default: piece = FloatToText(v, ffCurrency, 18, prec < 0 ? fs.CurrencyDecimals : prec, fs); break;
            }
            break;
        }
        default: InvalidFormat(fmt);
        }
        // "%-5d" with 42 gives "42   "; "%5d" gives "   42".
        out += PadWidth(std::move(piece), width, left);
    }
    return out;
}

std::string Format(std::string_view fmt, std::initializer_list<FmtArg> args)
{
    // The invariant settings are built once and shared by every call that passes none.
    static const TFormatSettings invariant = TFormatSettings::Invariant();
    return Format(fmt, args, invariant);
}

bool TryStrToFloat(std::string_view s, double& out, const TFormatSettings& fs)
{
    // Blanks are trimmed from both ends, while the inside is read strictly.
    s = TrimView(s);
    const std::string_view sep =
        fs.DecimalSeparator.empty() ? std::string_view(".") : std::string_view(fs.DecimalSeparator);
    // The text handed to from_chars: the accepted form with "." as separator. With a "." separator that is
    // the text itself after its sign; otherwise it is rebuilt in `text` (on the stack when short).
    std::size_t i = 0;
    bool neg = false;
    // One sign is allowed, before the digits.
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) neg = s[i++] == '-';
    if (sep.size() == 1) {
        // Plain decimals ("120", "-4.50"), the bulk of engine results, without the general converter.
        double v = 0;
        // The fast reader is used only when it consumes the whole text; otherwise the general scan
        // below reads it again from the same position.
        if (ReadPlainDecimal(s.data() + i, s.data() + s.size(), sep[0], v) == s.data() + s.size()) {
            out = neg ? -v : v;
            return true;
        }
    }
    const std::size_t bodyStart = i;
    // With a "." separator, from_chars reads the original text after the sign, and put only counts
    // its length. Any other separator is rewritten as '.' into the buffer.
    const bool asIs = sep == ".";
    char small[64];
    std::string large;
    char* text = small;
    // The rebuilt text is never longer than the input, so texts under 64 bytes fit in `small`.
    if (!asIs && s.size() >= sizeof small) {
        large.resize(s.size() + 1);
        text = large.data();
    }
    std::size_t length = 0;
    const auto put = [&](char c) {
        if (!asIs) text[length] = c;
        ++length;
    };
    // leadingZeros counts the zeros before the first non-zero integer digit. The overflow test
    // below uses it to estimate the size of the integer part.
    int intDigits = 0, fracDigits = 0, leadingZeros = 0;
    bool significant = false;
    while (i < s.size() && s[i] >= '0' && s[i] <= '9') {
        if (s[i] != '0') significant = true;
        if (!significant) ++leadingZeros;
        put(s[i++]);
        ++intDigits;
    }
    // The separator as configured, which may be several characters, is replaced by a single '.'.
    if (s.substr(i, sep.size()) == sep) {
        i += sep.size();
        put('.');
        while (i < s.size() && s[i] >= '0' && s[i] <= '9') {
            put(s[i++]);
            ++fracDigits;
        }
    }
    // At least one digit is needed before any exponent, so ".", "inf" and "nan" are refused by
    // this scan.
    if (intDigits + fracDigits == 0) return false;
    long expValue = 0;
    // An exponent letter must be followed by at least one digit: "1e" and "1e+" are refused.
    if (i < s.size() && (s[i] == 'e' || s[i] == 'E')) {
        put(s[i++]);
        const bool expSign = i < s.size() && (s[i] == '+' || s[i] == '-');
        const bool expNeg = expSign && s[i] == '-';
        if (expSign) put(s[i++]);
        const std::size_t start = i;
        while (i < s.size() && s[i] >= '0' && s[i] <= '9') put(s[i++]);
        if (i == start) return false;
        std::from_chars(s.data() + start, s.data() + i, expValue);
        if (expNeg) expValue = -expValue;
    }
    // Any character left over, including a second separator, refuses the text.
    if (i != s.size()) return false;
    const char* first = asIs ? s.data() + bodyStart : text;
    double v = 0;
    const auto res = std::from_chars(first, first + length, v);
    // from_chars reports both overflow and underflow as out of range. The digit count decides
    // between them: "1e-400" gives 1 - 0 - 400 <= 0 and reads as 0, while "1e400" gives 401 > 0
    // and is refused.
    if (res.ec == std::errc::result_out_of_range) {
        // Too small to hold reads as zero; too large does not read.
        if (intDigits - leadingZeros + expValue > 0) return false;
        v = 0;
    } else if (res.ec != std::errc{} || res.ptr != first + length) {
        return false;
    }
    out = neg ? -v : v;
    return true;
}

double StrToFloat(std::string_view s, const TFormatSettings& fs)
{
    double v = 0;
    if (!TryStrToFloat(s, v, fs))
        throw EConvertError("'" + std::string(s) + "' n'est pas une valeur en virgule flottante correcte");
    return v;
}

double StrToFloatDef(std::string_view s, double def, const TFormatSettings& fs)
{
    double v = 0;
    return TryStrToFloat(s, v, fs) ? v : def;
}

bool TryStrToInt(std::string_view s, int& out)
{
    std::int32_t v = 0;
    // The text is parsed as a 32-bit value, so decimal text must fit in 32 bits while hexadecimal
    // wraps.
    if (!ParseInteger(s, v)) return false;
    out = v;
    return true;
}

bool TryStrToInt64(std::string_view s, std::int64_t& out) { return ParseInteger(s, out); }

int StrToInt(std::string_view s)
{
    int v = 0;
    if (!TryStrToInt(s, v)) throw EConvertError("'" + std::string(s) + "' n'est pas une valeur entière correcte");
    return v;
}

int StrToIntDef(std::string_view s, int def)
{
    int v = 0;
    return TryStrToInt(s, v) ? v : def;
}

std::int64_t StrToInt64Def(std::string_view s, std::int64_t def)
{
    std::int64_t v = 0;
    return TryStrToInt64(s, v) ? v : def;
}

bool TryStrToBool(std::string_view s, bool& out)
{
    const std::string_view t = TrimView(s);
    if (SameText(t, "True")) {
        out = true;
        return true;
    }
    if (SameText(t, "False")) {
        out = false;
        return true;
    }
    static const TFormatSettings invariant = TFormatSettings::Invariant();
    double v = 0;
    if (!TryStrToFloat(t, v, invariant)) return false;
    // Any number read with the "." separator counts: non-zero is true, so "-1" and "2.5" are true
    // and "0" is false.
    out = v != 0;
    return true;
}

bool StrToBool(std::string_view s)
{
    bool b = false;
    if (!TryStrToBool(s, b)) throw EConvertError("'" + std::string(s) + "' n'est pas une valeur booléenne correcte");
    return b;
}

std::string BoolToStr(bool b, bool useBoolStrs)
{
    if (useBoolStrs) return b ? "True" : "False";
    // Without the text form, true is written as "-1".
    return b ? "-1" : "0";
}

std::int64_t Round(double v)
{
    // 9223372036854775808 is 2^63. NaN fails the comparison and also raises.
    if (!(std::fabs(v) < 9223372036854775808.0))
        throw ERangeError("Valeur hors limites pour un entier : " + FloatToStr(v, TFormatSettings::Invariant()));
    const double t = std::trunc(v);
    const double frac = std::fabs(v - t);
    double r = t;
    // Exact halves go to the even neighbour: 2.5 gives 2, 3.5 gives 4, and -3.5 gives -4, since
    // fmod(-3, 2) is -1.
    if (frac > 0.5 || (frac == 0.5 && std::fmod(t, 2.0) != 0)) r = t + (v < 0 ? -1 : 1);
    // The rounded result is checked again, because rounding away from zero could step past the
    // range.
    if (!(std::fabs(r) < 9223372036854775808.0)) throw ERangeError("Valeur hors limites pour un entier");
    return std::int64_t(r);
}

std::int64_t Trunc(double v)
{
    if (!(std::fabs(v) < 9223372036854775808.0))
        throw ERangeError("Valeur hors limites pour un entier : " + FloatToStr(v, TFormatSettings::Invariant()));
    // Truncates toward zero: -2.7 gives -2.
    return std::int64_t(v);
}

double RoundHalfEven(double v, int decimals)
{
    if (!std::isfinite(v)) return v;
    // Rounding is done on the exact expansion, so ties are judged on the stored value. 0.125 at 2
    // decimals is an exact tie and gives 0.12.
    TDecimal x = ExactDecimal(v);
    // keep is Exp + decimals, so a negative decimals rounds left of the point. 1250 with -2
    // decimals keeps "12" (an exact half, 2 is even), which gives 1200.
    RoundKeep(x, long(x.Exp) + decimals, true);
    return DecimalToDouble(x);
}

double RoundHalfAway(double v, int decimals)
{
    if (!std::isfinite(v)) return v;
    TDecimal x = ExactDecimal(v);
    RoundKeep(x, long(x.Exp) + decimals, false);
    return DecimalToDouble(x);
}

// digit is a power of ten: SimpleRoundTo(v, -2) rounds to 2 decimals, and SimpleRoundTo(v, 2) to
// hundreds.
double SimpleRoundTo(double v, int digit) { return RoundHalfAway(v, -digit); }
double RoundTo(double v, int digit) { return RoundHalfEven(v, -digit); }

bool SameValue(double a, double b, double epsilon)
{
    // An epsilon of 0 means 1e-12 relative to the smaller magnitude, but never less than 1e-12.
    // For 1000 and 1000.0000000005 this gives an epsilon of 1e-9, so they are the same.
    if (epsilon == 0) epsilon = std::max(std::min(std::fabs(a), std::fabs(b)) * 1e-12, 1e-12);
    // With a NaN both comparisons fail, so the result is false.
    return a > b ? (a - b) <= epsilon : (b - a) <= epsilon;
}

}   // namespace plat
