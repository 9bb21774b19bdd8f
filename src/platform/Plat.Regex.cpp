// Wraps PCRE2: the constructor compiles the pattern in UTF mode, tries a JIT compile and copies
// the group-name table into a shared map. Each match call makes its own match data and frees it on
// return. A TRegexMatch keeps a copy of the subject, the group spans and a shared pointer to the
// name map, so it stays usable after the TRegex is gone. When there is no match, the result is an
// empty TRegexMatch; any other PCRE2 failure raises ERegexError quoting the pattern.
#define PCRE2_CODE_UNIT_WIDTH 8
#include "Plat.Regex.h"

#include <pcre2.h>

#include <algorithm>

#include "Plat.Exceptions.h"
#include "Plat.Text.h"

namespace plat {

// Owns the compiled code, which the destructor frees. Names is handed to every TRegexMatch, so
// named lookups keep working after the regex is destroyed.
struct TRegex::Impl {
    pcre2_code* Code = nullptr;
    std::shared_ptr<std::map<std::string, int>> Names = std::make_shared<std::map<std::string, int>>();
    ~Impl()
    {
        if (Code) pcre2_code_free(Code);
    }
};

namespace {

// A negative result from pcre2_get_error_message (unknown code, or a buffer too small) falls back
// to the bare code number.
std::string ErrorText(int code)
{
    PCRE2_UCHAR buf[256];
    int n = pcre2_get_error_message(code, buf, sizeof buf);
    return n > 0 ? std::string(reinterpret_cast<const char*>(buf), std::size_t(n))
                 : std::string("erreur ") + std::to_string(code);
}

// Sizes the ovector from the pattern's capture count, and frees the match data on every exit path,
// including a throw from RaiseMatch.
struct MatchData {
    pcre2_match_data* p;
    explicit MatchData(const pcre2_code* code) : p(pcre2_match_data_create_from_pattern(code, nullptr)) {}
    ~MatchData() { pcre2_match_data_free(p); }
};

[[noreturn]] void RaiseMatch(const std::string& pattern, int rc)
{
    throw ERegexError("Erreur d'application de l'expression régulière « " + pattern + " » : " + ErrorText(rc));
}

}   // namespace

// A negative group number, or one past the capture count, reads as not matched instead of failing.
bool TRegexMatch::Matched(int group) const
{
    return group >= 0 && group < GroupCount() && FGroups[std::size_t(group)].set;
}

std::string TRegexMatch::Group(int group) const
{
    if (!Matched(group)) return std::string();
    const Span& s = FGroups[std::size_t(group)];
    return FSubject.substr(s.start, s.end - s.start);
}

// FNames is null on a default or failed match. An unknown name and a group that did not take part
// both give "".
std::string TRegexMatch::Group(const std::string& name) const
{
    if (!FNames) return std::string();
    auto it = FNames->find(name);
    return it == FNames->end() ? std::string() : Group(it->second);
}

std::size_t TRegexMatch::Position(int group) const
{
    return Matched(group) ? FGroups[std::size_t(group)].start : std::string::npos;
}

std::size_t TRegexMatch::Length(int group) const
{
    return Matched(group) ? FGroups[std::size_t(group)].end - FGroups[std::size_t(group)].start : 0;
}

// PCRE2_UTF is always set, so a pattern that is not valid UTF-8 fails to compile; the offset
// reported is the byte where compilation stopped.
TRegex::TRegex(std::string_view pattern, int options) : FImpl(std::make_unique<Impl>()), FPattern(pattern)
{
    std::uint32_t flags = PCRE2_UTF;
    if (options & roUnicodeClasses) flags |= PCRE2_UCP;
    if (options & roIgnoreCase) flags |= PCRE2_CASELESS;
    if (options & roMultiLine) flags |= PCRE2_MULTILINE;
    if (options & roDotAll) flags |= PCRE2_DOTALL;
    if (options & roUngreedy) flags |= PCRE2_UNGREEDY;
    if (options & roExtended) flags |= PCRE2_EXTENDED;
    int err = 0;
    PCRE2_SIZE offset = 0;
    FImpl->Code =
        pcre2_compile(reinterpret_cast<PCRE2_SPTR>(pattern.data()), pattern.size(), flags, &err, &offset, nullptr);
    if (!FImpl->Code)
        throw ERegexError("Expression régulière invalide « " + FPattern + " » à la position " + std::to_string(offset) +
                          " : " + ErrorText(err));
    pcre2_jit_compile(FImpl->Code, PCRE2_JIT_COMPLETE);   // optional speed-up; falls back silently

    std::uint32_t count = 0, entrySize = 0;
    PCRE2_SPTR table = nullptr;
    pcre2_pattern_info(FImpl->Code, PCRE2_INFO_NAMECOUNT, &count);
    pcre2_pattern_info(FImpl->Code, PCRE2_INFO_NAMEENTRYSIZE, &entrySize);
    pcre2_pattern_info(FImpl->Code, PCRE2_INFO_NAMETABLE, &table);
    for (std::uint32_t i = 0; i < count; ++i) {
        // Each entry is entrySize bytes: the group number in two bytes, high byte first, then the
        // zero-terminated name. For example, 0x00 0x02 'y' 'e' 'a' 'r' 0 maps "year" to group 2.
        PCRE2_SPTR e = table + i * entrySize;
        int n = (e[0] << 8) | e[1];
        (*FImpl->Names)[reinterpret_cast<const char*>(e + 2)] = n;
    }
}

TRegex::~TRegex() = default;
TRegex::TRegex(TRegex&&) noexcept = default;
TRegex& TRegex::operator=(TRegex&&) noexcept = default;

TRegexMatch TRegex::Match(std::string_view subject, std::size_t startOffset) const
{
    TRegexMatch m;
    // An offset past the end returns an unsuccessful match instead of passing the offset to PCRE2.
    if (startOffset > subject.size()) return m;
    MatchData md(FImpl->Code);
    int rc = pcre2_match(FImpl->Code, reinterpret_cast<PCRE2_SPTR>(subject.data()), subject.size(), startOffset, 0,
                         md.p, nullptr);
    if (rc == PCRE2_ERROR_NOMATCH) return m;
    // Other negative codes, such as invalid UTF-8 in the subject, raise ERegexError.
    if (rc < 0) RaiseMatch(FPattern, rc);
    PCRE2_SIZE* ov = pcre2_get_ovector_pointer(md.p);
    const int groups = CaptureCount() + 1;
    m.FGroups.resize(std::size_t(groups));
    for (int i = 0; i < groups; ++i) {
        PCRE2_SIZE s = ov[2 * i], e = ov[2 * i + 1];
        // rc is the highest set group plus one, so groups from rc onward are unset whatever the
        // ovector holds. For (a)|(b) on "b", rc is 3 and group 1 reads PCRE2_UNSET.
        bool set = i < rc && s != PCRE2_UNSET;
        m.FGroups[std::size_t(i)] = {set ? s : 0, set ? e : 0, set};
    }
    // The subject is copied so Group still works once the caller's buffer is gone.
    m.FSubject.assign(subject);
    m.FNames = FImpl->Names;
    return m;
}

bool TRegex::IsMatch(std::string_view subject) const { return Match(subject).Success(); }

std::vector<TRegexMatch> TRegex::Matches(std::string_view subject) const
{
    std::vector<TRegexMatch> r;
    std::size_t pos = 0;
    // Each search resumes where the last match ended, on the whole subject so lookbehind still
    // sees earlier text. For "a*" on "ba": an empty match at 0 moves pos to 1, "a" at 1 moves it
    // to 2, and an empty match at 2 moves pos past the end.
    while (pos <= subject.size()) {
        TRegexMatch m = Match(subject, pos);
        if (!m.Success()) break;
        std::size_t start = m.Position(0), len = m.Length(0);
        r.push_back(std::move(m));
        if (len > 0) {
            pos = start + len;
        } else {
            // An empty match: step over one whole character.
            pos = start + std::max<std::size_t>(1, Utf8CharBytes(subject, start));
        }
    }
    return r;
}

bool TRegex::FullMatch(std::string_view subject) const
{
    MatchData md(FImpl->Code);
    // Both anchors make the match start at 0 and end at the subject's end, so "ab" matches "abc"
    // for IsMatch but not here.
    int rc = pcre2_match(FImpl->Code, reinterpret_cast<PCRE2_SPTR>(subject.data()), subject.size(), 0,
                         PCRE2_ANCHORED | PCRE2_ENDANCHORED, md.p, nullptr);
    if (rc == PCRE2_ERROR_NOMATCH) return false;
    if (rc < 0) RaiseMatch(FPattern, rc);
    return true;
}

std::string TRegex::Replace(std::string_view subject, std::string_view replacement, bool all) const
{
    // With OVERFLOW_LENGTH, a buffer too small returns NOMEMORY and sets len to the size needed,
    // so the second attempt gets exactly that size. UNSET_EMPTY makes $n of a group that did not
    // take part insert nothing.
    std::uint32_t opts = PCRE2_SUBSTITUTE_OVERFLOW_LENGTH | PCRE2_SUBSTITUTE_UNSET_EMPTY;
    if (all) opts |= PCRE2_SUBSTITUTE_GLOBAL;
    std::string out(subject.size() + replacement.size() + 64, '\0');
    for (int attempt = 0; attempt < 2; ++attempt) {
        PCRE2_SIZE len = out.size();
        int rc = pcre2_substitute(FImpl->Code, reinterpret_cast<PCRE2_SPTR>(subject.data()), subject.size(), 0, opts,
                                  nullptr, nullptr, reinterpret_cast<PCRE2_SPTR>(replacement.data()),
                                  replacement.size(), reinterpret_cast<PCRE2_UCHAR*>(out.data()), &len);
        if (rc >= 0) {
            // len excludes the terminating zero PCRE2 writes, so the resize trims the buffer to
            // the text.
            out.resize(len);
            return out;
        }
        if (rc != PCRE2_ERROR_NOMEMORY) RaiseMatch(FPattern, rc);
        out.assign(len, '\0');
    }
    RaiseMatch(FPattern, PCRE2_ERROR_NOMEMORY);
}

int TRegex::GroupIndex(const std::string& name) const
{
    auto it = FImpl->Names->find(name);
    return it == FImpl->Names->end() ? -1 : it->second;
}

int TRegex::CaptureCount() const
{
    std::uint32_t n = 0;
    // Queried on each call; group 0 is not counted, hence the +1 in Match.
    pcre2_pattern_info(FImpl->Code, PCRE2_INFO_CAPTURECOUNT, &n);
    return int(n);
}

// Compiles the pattern on every call; a pattern used repeatedly costs less as a kept TRegex.
bool RegexIsMatch(std::string_view subject, std::string_view pattern, int options)
{
    return TRegex(pattern, options).IsMatch(subject);
}

std::string RegexReplace(std::string_view subject, std::string_view pattern, std::string_view replacement, int options)
{
    return TRegex(pattern, options).Replace(subject, replacement);
}

}   // namespace plat
