#pragma once
// The template language: the tag handler shared by the input-text builder and the block files. A tag gives
// the value of a template variable (a name=value line of the owner's value list, names compared without
// regard to case), pulls in a library section, converts a number, chooses between texts, sets variables, or
// emits a text when a condition on variables holds. Faults are written into the produced text, never
// raised: an unknown tag becomes its name followed by " ??? ***".
//
// The block file's variant (HasLibrary false) has no library: LOAD, LOAD0, GET, SETV and SET keep their
// fault text, TLOAD and TGET give nothing, and a condition on an unknown variable writes no line.
#include <string>
#include <string_view>
#include <vector>

namespace plat {
class TStringList;
}   // namespace plat
class TXJPageProducer;

// What the handler needs of the object whose templates it fills.
class IXJTemplateOwner {
public:
    virtual ~IXJTemplateOwner() = default;

    // The variables: lines of a name, "=" and a value.
    virtual plat::TStringList& TemplateValues() = 0;
    // The first line of the variable Name (TXJTemplateHandler::IndexOfVariable of the values); an owner that
    // keeps an index of its values answers from it.
    virtual int TemplateFind(std::string_view Name);
    // The producer that expands nested text (the one that called the handler).
    virtual TXJPageProducer& TemplateProducer() = 0;
    // False for a block file: the commands that need a library are not available.
    virtual bool TemplateHasLibrary() const = 0;

    // Library owners only (never called when TemplateHasLibrary is false).
    // Prefix of the current engine's sections.
    virtual std::string TemplatePrefixSection() const;
    // Raw text of a section, or its missing-section text.
    virtual std::string TemplateSection(const std::string& SectionName);
    // Emits the section prefix + SectionName into the input text unless it was emitted already.
    virtual void TemplateEmitOnce(const std::string& SectionName);
    // Sets a variable (the line of that name moves last).
    virtual void TemplateSetValue(const std::string& Name, const std::string& Value);
    // Appends a line to the input text.
    virtual void TemplateAddInputLine(const std::string& Line);
};

class TXJTemplateHandler {
public:
    // Condition words, in table order.
    static const std::vector<std::string>& ConditionWords();
    // Command words, in table order.
    static const std::vector<std::string>& CommandWords();

    // The replacement of one tag. Raises only what a nested expansion raises (a malformed "%").
    static std::string HandleTag(IXJTemplateOwner& Owner, const std::string& TagName,
                                 const std::vector<std::string>& Params);

    // Index of the first line named Name (the text before its first "="), compared as the list compares
    // (letter case ignored unless it is case-sensitive); -1 when none or when Name is empty.
    static int IndexOfVariable(const plat::TStringList& Values, std::string_view Name);
    // Index of the variable that t names after its first brace pair has been substituted once; -1 when none.
    static int ResolveVariable(const plat::TStringList& Values, const std::string& t);
    // The same, the names looked up through the owner.
    static int ResolveVariable(IXJTemplateOwner& Owner, const std::string& t);
    // The variable's value, or empty when t names none.
    static std::string ResolvedValue(const plat::TStringList& Values, const std::string& t);
};
