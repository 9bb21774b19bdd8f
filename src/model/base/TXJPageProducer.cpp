/*
 * Expands tagged templates. ContentFromString copies literal text and cuts out each "<#name ...>"
 * tag. ExtractParams splits the tag's parameter text and DecodeParam decodes each piece; the name
 * and parameters go to OnHTMLTag, and its answer replaces the tag. The handler may call
 * ContentFromString again, so FDepth, FNested and FProduced are shared by all nested calls and
 * reset only when an outermost call starts. Past the limits, a tag is still consumed whole but
 * gets UnresolvedTagText instead of the handler's answer.
 */
#include "TXJPageProducer.h"

#include "Plat.Exceptions.h"
#include "Plat.Text.h"

namespace {

// Only these four characters count as blanks; any other control or Unicode space is ordinary text
// in tags and parameters.
bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

// Name characters are plain ASCII only, so an accented letter after "#" becomes a one-character
// name through the other branch of ContentFromString.
bool IsNameStart(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_'; }

bool IsNameChar(char c) { return IsNameStart(c) || (c >= '0' && c <= '9'); }

// Returns the digit's value in either letter case, or -1 for any other character; DecodeParam
// turns a -1 into an error.
int HexDigit(char c)
{
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return -1;
}

// Keeps the depth right whatever the handler raises.
class TDepthGuard {
public:
    // The count rises when the guard is built and falls when it is destroyed, so FDepth always
    // returns to its value before the call.
    explicit TDepthGuard(int& depth) : FDepth(depth) { ++FDepth; }
    ~TDepthGuard() { --FDepth; }
    TDepthGuard(const TDepthGuard&) = delete;
    TDepthGuard& operator=(const TDepthGuard&) = delete;

private:
    // The guard holds a reference, so it must not outlive the counter it was built on.
    int& FDepth;
};

}   // namespace

// Two passes. The first decodes bytes as written, so "a+b%41" gives "a bA". "%%" is tested before
// hex digits, so "%%41" gives "%41". A "%" without two hex digits after it, as in "%4" at the end
// or "%zz", throws with its position.
std::string TXJPageProducer::DecodeParam(std::string_view s)
{
    std::string out;
    out.reserve(s.size());
    // Set once any decoded byte is 0x80 or above; text without such bytes is plain ASCII and needs
    // no UTF-8 check.
    bool highEscape = false;
    for (std::size_t i = 0; i < s.size(); ++i) {
        const char c = s[i];
        if (c == '+') {
            out += ' ';
        } else if (c == '%') {
            if (i + 1 < s.size() && s[i + 1] == '%') {
                out += '%';
                ++i;
                continue;
            }
            const int hi = i + 1 < s.size() ? HexDigit(s[i + 1]) : -1;
            // At the end of the string a missing digit reads as -1, so a trailing "%" or "%4"
            // throws rather than reading past the end.
            const int lo = i + 2 < s.size() ? HexDigit(s[i + 2]) : -1;
            if (hi < 0 || lo < 0)
                throw plat::EConvertError("Erreur de décodage du texte URL à la position " + std::to_string(i) +
                                          " : « " + std::string(s) + " »");
            const int b = hi * 16 + lo;
            highEscape = highEscape || b >= 0x80;
            out += static_cast<char>(b);
            i += 2;
        } else {
            out += c;
        }
    }
    // Decoded bytes that already form UTF-8, such as "%C3%A9", are returned unchanged.
    if (!highEscape || plat::IsValidUtf8(out)) return out;
    // Escaped bytes that make no UTF-8 are taken as Windows-1252 characters, the text around them kept.
    std::string fixed;
    // This pass keeps the same grammar. The first pass has already thrown on any malformed escape,
    // so each "%" reaching the hex branch has two valid digits after it.
    for (std::size_t i = 0; i < s.size(); ++i) {
        const char c = s[i];
        if (c == '+') {
            fixed += ' ';
        } else if (c == '%' && i + 1 < s.size() && s[i + 1] == '%') {
            fixed += '%';
            ++i;
        } else if (c == '%') {
            const char b = static_cast<char>(HexDigit(s[i + 1]) * 16 + HexDigit(s[i + 2]));
            // Each high byte is converted alone. "%E9" becomes the UTF-8 form of that Windows-1252
            // character, and in a mixed parameter even "%C3%A9" is converted byte by byte.
            fixed += static_cast<unsigned char>(b) >= 0x80 ? plat::Cp1252ToUtf8(std::string(1, b)) : std::string(1, b);
            i += 2;
        } else {
            fixed += c;
        }
    }
    return fixed;
}

// Splits at blanks outside quotes and decodes each piece. For the text a "b c" d"e f"g the result
// is a, b c, and d"e f"g with its quotes kept. Runs of blanks produce no empty parameters, and
// empty text gives an empty list.
std::vector<std::string> TXJPageProducer::ExtractParams(std::string_view t)
{
    std::vector<std::string> params;
    std::size_t i = 0;
    const std::size_t n = t.size();
    while (true) {
        while (i < n && IsBlank(t[i])) ++i;
        if (i >= n) break;
        std::string_view raw;
        if (t[i] == '"') {
            // A leading quote: up to the next quote, both quotes left out, blanks and line breaks kept.
            const std::size_t close = t.find('"', i + 1);
            // An unclosed leading quote takes the rest of the text as the parameter.
            const std::size_t end = close == std::string_view::npos ? n : close;
            raw = t.substr(i + 1, end - i - 1);
            i = close == std::string_view::npos ? n : close + 1;
        } else {
            const std::size_t start = i;
            while (i < n && !IsBlank(t[i])) {
                if (t[i] == '"') {
                    // A quote inside the parameter stays, with what it encloses.
                    const std::size_t close = t.find('"', i + 1);
                    i = close == std::string_view::npos ? n : close + 1;
                } else {
                    ++i;
                }
            }
            raw = t.substr(start, i - start);
        }
        // A decoding error leaves this function and ContentFromString as plat::EConvertError.
        params.push_back(DecodeParam(raw));
    }
    return params;
}

std::string TXJPageProducer::ContentFromString(std::string_view text)
{
    // FDepth is still 0 only in the outermost call, so the counters start fresh there; every
    // nested call counts one more expansion.
    if (FDepth == 0) {
        FNested = 0;
        FProduced = 0;
    } else {
        ++FNested;
    }
    TDepthGuard guard(FDepth);
    // Tested after the guard has counted this call, so the outermost call is depth 1. With
    // MaxDepth 32, the 33rd nested level is the first to stop.
    const bool stopped = FDepth > MaxDepth || FNested > MaxNestedExpansions;

    std::string out;
    out.reserve(text.size());
    const std::size_t n = text.size();
    std::size_t i = 0;
    // Literal text is counted as it is copied; a tag's answer once it is in.
    const auto append = [&](std::string_view piece) {
        out.append(piece);
        FProduced += static_cast<std::int64_t>(piece.size());
    };
    while (i < n) {
        const std::size_t lt = text.find('<', i);
        if (lt == std::string_view::npos) {
            append(text.substr(i));
            break;
        }
        // The text before "<" is copied even when the "<" turns out to start no tag.
        append(text.substr(i, lt - i));
        std::size_t j = lt + 1;
        while (j < n && IsBlank(text[j])) ++j;
        if (j >= n || text[j] != '#') {
            // Not a tag: the "<" stays, the blanks after it go.
            out += '<';
            i = j;
            continue;
        }
        std::size_t k = j + 1;
        while (k < n && IsBlank(text[k])) ++k;
        std::string name;
        // The name is either an identifier or the single character at k, taken as
        // plat::Utf8CharBytes bytes. At the very end of the text it stays empty.
        if (k < n && IsNameStart(text[k])) {
            const std::size_t s = k;
            while (k < n && IsNameChar(text[k])) ++k;
            name.assign(text.substr(s, k - s));
        } else if (k < n) {
            const std::size_t len = plat::Utf8CharBytes(text, k);
            name.assign(text.substr(k, len));
            k += len;
        }
        // The parameter text ends at the first ">" outside quotes.
        std::size_t p = k;
        char quote = 0;
        // Both quote kinds protect ">" here, so for <#a x='>'> the parameter text is x='>'.
        // ExtractParams later groups on double quotes only.
        while (p < n) {
            const char c = text[p];
            if (quote) {
                if (c == quote) quote = 0;
            } else if (c == '"' || c == '\'') {
                quote = c;
            } else if (c == '>') {
                break;
            }
            ++p;
        }
        const std::string_view paramText = text.substr(k, p - k);
        // An unterminated tag consumes the rest of the text as its parameters.
        i = p < n ? p + 1 : n;

        // The byte limit is checked before each tag, so one answer can pass 16 MiB. Every later
        // tag in any level then gets its fault text.
        if (stopped || !OnHTMLTag || FProduced > MaxProducedBytes) {
            append(UnresolvedTagText(name));
            continue;
        }
        // Trimming first keeps leading and trailing blanks from changing what ExtractParams sees.
        const std::vector<std::string> params = ExtractParams(plat::Trim(paramText));
        // Output of nested calls made by the handler was already counted while it was written. It
        // is counted again here as part of this answer, so FProduced sums every level.
        append(OnHTMLTag(name, params));
    }
    return out;
}
