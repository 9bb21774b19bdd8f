#pragma once
// Fills tagged templates: every tag "<#name parameters>" of a text is replaced by the answer of one tag
// handler; the rest of the text is copied. The handler may expand text through the same producer while it
// answers (a section pulling in another section), so expansion is re-entrant.
//
// Tags. A tag is "<", then "#" (blanks and line breaks may stand between them and before the name), then a
// name: a letter or "_" followed by letters, digits and "_", or else the single character that follows. The
// parameter text runs to the next ">" that stands outside single and double quotes, blanks trimmed. It is
// split at blanks and line breaks; a parameter that begins with a double quote runs to the next double
// quote and is handed over without the two quotes; a double quote further inside a parameter stays with
// what it encloses. Each parameter is then URL-decoded ("+" a blank, "%hh" a character, "%%" a "%").
// Blanks and line breaks directly after a "<" that starts no tag are dropped.
//
// Self-inclusion: a template that pulls itself in, directly or through others, would nest without end. At
// MaxDepth nested expansions the handler is no longer asked and every tag gets its fault text (its name
// followed by " ??? ***"); the same happens once one outermost expansion has run MaxNestedExpansions nested
// ones, or has produced MaxProducedBytes (the text written at every level counted, so the work is bounded
// too): a template that includes itself several times can neither run for ever nor fill the memory.
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

class TXJPageProducer {
public:
    using TTagHandler = std::function<std::string(const std::string& TagName, const std::vector<std::string>& Params)>;

    static constexpr int MaxDepth = 32;
    static constexpr std::int64_t MaxNestedExpansions = 100000;
    // Far above any one section's expansion (a large building's whole input is a few megabytes).
    static constexpr std::int64_t MaxProducedBytes = 16 * 1024 * 1024;

    TXJPageProducer() = default;
    explicit TXJPageProducer(TTagHandler handler) : OnHTMLTag(std::move(handler)) {}
    TXJPageProducer(const TXJPageProducer&) = delete;
    TXJPageProducer& operator=(const TXJPageProducer&) = delete;

    // The tag handler; without one every tag gets its fault text.
    TTagHandler OnHTMLTag;

    // The text with every tag replaced. Raises plat::EConvertError for a malformed "%" in a parameter.
    std::string ContentFromString(std::string_view Text);

    // Expansions running now (0 outside ContentFromString, 1 in a handler called from the outermost one).
    int Depth() const { return FDepth; }

    // The parameter text of a tag split and decoded as the handler receives it.
    static std::vector<std::string> ExtractParams(std::string_view ParamText);
    // "+" a blank, "%hh" the character, "%%" a "%"; any other "%" raises plat::EConvertError.
    static std::string DecodeParam(std::string_view s);
    // The text that stands for a tag nobody could answer.
    static std::string UnresolvedTagText(const std::string& TagName) { return TagName + " ??? ***"; }

private:
    int FDepth = 0;
    std::int64_t FNested = 0;   // nested expansions run under the current outermost one
    std::int64_t FProduced = 0;   // bytes written under it, at every level
};
