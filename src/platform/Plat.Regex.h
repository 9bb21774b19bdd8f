#pragma once
// Regular expressions over UTF-8 text (PCRE2, 8-bit code units, UTF mode). Offsets are in bytes.
// \d \s \w and the POSIX classes match ASCII characters only unless roUnicodeClasses is given (a no-break
// space is not a blank for a postal-code check).
#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace plat {

enum TRegexOption : std::uint8_t {
    roNone = 0,
    roIgnoreCase = 1,   // letter case ignored (accented letters too, in UTF mode)
    roMultiLine = 2,   // "^" and "$" at every line
    roDotAll = 4,   // "." also matches line breaks
    roUngreedy = 8,   // repetitions take as few characters as they can unless followed by "?"
    roExtended = 16,   // blanks and # comments in the pattern are ignored
    roUnicodeClasses = 32,   // \d \s \w and POSIX classes take their Unicode meaning
};

class TRegexMatch {
public:
    bool Success() const { return !FGroups.empty(); }
    int GroupCount() const { return int(FGroups.size()); }   // group 0 (the whole match) included
    bool Matched(int group) const;   // the group took part in the match
    std::string Group(int group) const;   // "" for a group that did not take part
    std::string Group(const std::string& name) const;   // named group; "" when unknown
    std::size_t Position(int group) const;   // byte offset in the subject
    std::size_t Length(int group) const;
    std::string Value() const { return Group(0); }

private:
    friend class TRegex;
    struct Span {
        std::size_t start, end;
        bool set;
    };
    std::vector<Span> FGroups;
    std::string FSubject;
    std::shared_ptr<const std::map<std::string, int>> FNames;
};

class TRegex {
public:
    // ERegexError with the pattern, the offset and the reason when the pattern does not compile.
    explicit TRegex(std::string_view pattern, int options = roNone);
    ~TRegex();
    TRegex(TRegex&&) noexcept;
    TRegex& operator=(TRegex&&) noexcept;
    TRegex(const TRegex&) = delete;
    TRegex& operator=(const TRegex&) = delete;

    bool IsMatch(std::string_view subject) const;
    // The first match at or after the byte offset.
    TRegexMatch Match(std::string_view subject, std::size_t startOffset = 0) const;
    std::vector<TRegexMatch> Matches(std::string_view subject) const;
    // The whole subject must match.
    bool FullMatch(std::string_view subject) const;
    // Replaces every match (or the first only); "$1", "${name}" and "$$" in the replacement.
    std::string Replace(std::string_view subject, std::string_view replacement, bool all = true) const;
    int GroupIndex(const std::string& name) const;   // -1 when unknown
    int CaptureCount() const;
    const std::string& Pattern() const { return FPattern; }

private:
    struct Impl;
    std::unique_ptr<Impl> FImpl;
    std::string FPattern;
};

// One-call forms.
bool RegexIsMatch(std::string_view subject, std::string_view pattern, int options = roNone);
std::string RegexReplace(std::string_view subject, std::string_view pattern, std::string_view replacement,
                         int options = roNone);

}   // namespace plat
