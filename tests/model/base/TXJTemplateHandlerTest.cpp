// The template language, through the input-text builder and through a library-less owner (the block
// files' variant). Libraries here are test data written for these tests.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "ModelBaseTestSupport.h"
#include "Plat.StringList.h"
#include "Plat.Text.h"
#include "TXJCustomInputFile.h"
#include "TXJPageProducer.h"
#include "TXJTemplateHandler.h"

namespace {

// Test data: a small template library.
const std::vector<std::string> kLibrary = {
    "; test data for the template-language tests",
    "[== BOILER1 ==]",
    "BOILER <#FUEL>",
    "[== EP.BOILER1 ==]",
    "EP BOILER <#FUEL>",
    "[== SUB ==]",
    "SUB(<#N>)",
    "[== ONCE ==]",
    "ONCE-TEXT",
    "[== EP.ONCE ==]",
    "EP-ONCE",
    "[== MULTI2 ==]",
    "<#IF FUEL=GAS THEN \"A",
    "<#TEST FUEL",
    "yes no>",
    "B\">",
    "[== MULTI3 ==]",
    "<#IF FUEL=GAS THEN \"<#TEST Z",
    "first",
    "second>\">",
    "[== SELF ==]",
    "line",
    "<#LOAD SELF>",
    "[== PING ==]",
    "ping <#IF FUEL=GAS THEN \"<#LOAD PONG>\">",
    "[== PONG ==]",
    "pong <#LOAD0 PING>",
    "[== TWICE ==]",
    "<#LOAD TWICE><#LOAD TWICE>",
    "[== GETSELF ==]",
    "g <#GET GETSELF>",
};

// Test data: the template values.
const std::vector<std::pair<std::string, std::string>> kValues = {
    {"FUEL", "GAS"}, {"N", "2"},   {"X", "N"},   {"A2", "deux"}, {"Z", "0"}, {"ZF", "0.0"},
    {"L", "10"},     {"DIR", "4"}, {"T", "txt"}, {"A", "1"},     {"B", "0"},
};

class TTemplateLanguage : public TModelBaseFixture {
protected:
    std::unique_ptr<TXJCustomInputFile> NewBuilder(const std::string& prefix = std::string())
    {
        auto f = XJCreate<TXJCustomInputFile>();
        plat::TStringList sl;
        for (const auto& l : kLibrary) sl.Add(l);
        f->loadLib(sl);
        f->InitAll("out.inp", prefix, 0, true);
        for (const auto& [n, v] : kValues) f->addText(n, v);
        return f;
    }
    std::string Expand(TXJCustomInputFile& f, const std::string& text) { return f.PP().ContentFromString(text); }
};

struct TCase {
    const char* text;
    const char* expected;
};

}   // namespace

TEST_F(TTemplateLanguage, VariablesAndNames)
{
    const std::vector<TCase> cases = {
        {"<#FUEL>", "GAS"},
        {"<#fuel>", "GAS"},   // names ignore letter case
        {"<#GET>", "varget"},   // a variable wins over a command of the same name
        {"<#{X}>", "2"},   // the variable named by the value of X
        {"<#A {N}>", "deux"},   // A{N} with N holding 2 gives A2
        {"<#GET {X}>", "GET{X} ??? ***"},   // not the GET command: a variable reference
        {"<#XYZ>", "XYZ ??? ***"},
        {"<#XYZ 1 2>", "XYZ ??? ***"},
        {"a<#N>b<#FUEL>c", "a2bGASc"},
    };
    for (const auto& c : cases) {
        auto f = NewBuilder();
        f->addText("GET", "varget");
        EXPECT_EQ(Expand(*f, c.text), c.expected) << c.text;
    }
}

TEST_F(TTemplateLanguage, Commands)
{
    const std::vector<TCase> cases = {
        {"<#LOAD BOILER1>", "BOILER GAS"},
        {"<#LOAD BOILER1 X>", "LOAD ??? ***"},
        {"<#LOAD>", "LOAD ??? ***"},
        {"<#LOAD MISSING>", "Section \"MISSING\" ??? ***"},
        {"<#LOAD0 SUB>", "SUB(2)"},
        {"<#TEST FUEL yes no>", "yes"},
        {"<#TEST Z yes no>", "no"},
        {"<#TEST ZF yes no>", "yes"},   // only the exact text 0 selects the second text
        {"<#TEST Z yes>", ""},
        {"<#TEST NOPE yes no>", "TEST ??? ***"},
        {"<#TEST FUEL>", "TEST ??? ***"},
        {"<#TEST {X} yes no>", "yes"},   // the variable resolves through braces
        {"<#TSTV FUEL lit N>", "lit"},
        {"<#TSTV Z lit N>", "2"},
        {"<#TSTV Z lit NOPE>", ""},
        {"<#TST2V FUEL N T>", "2"},
        {"<#TST2V Z N T>", "txt"},
        {"<#TST2V Z N>", ""},
        {"<#TLOAD FUEL SUB BOILER1>", "SUB(2)"},
        {"<#TLOAD Z SUB>", ""},
        {"<#CV 0 10 2>", "3.05"},   // 10 ft in metres
        {"<#CV 0 L 2>", "3.05"},
        {"<#CV 0 10>", "3.048000"},
        {"<#CV 0 10 x>", "3.048000"},
        {"<#CV 0 T>", "txt"},   // a variable that is no number is given unchanged
        {"<#CV 0 abc>", "CV0 abc ??? ***"},
        {"<#CV x 10>", "CVx 10 ??? ***"},
        {"<#CV 0>", "CV ??? ***"},
        {"<#LK 0 DIR>", "E"},
        {"<#LK 0 8>", "S"},
        {"<#LK 1 8>", ""},
        {"<#LK 0 abc>", "LK0 abc ??? ***"},
        {"<#LK -1 8>", "LK-1 8 ??? ***"},
        {"<#MIN L 12>", "12.00"},   // at least the bound
        {"<#MIN L 8>", "10.00"},
        {"<#MAX L 8 1>", "8.0"},   // at most the bound
        {"<#MAX L 12 0>", "10"},
        {"<#MIN L>", ""},
        {"<#MIN NOPE 1>", "MIN NOPE ??? ***"},
        {"<#MAX T 1>", "MAX T ??? ***"},
        {"<#MIN L x>", "MIN L ??? ***"},
        {"<#SET V A+B C><#V>", "A B C"},
        {"<#SET V>", "SET ??? ***"},
        {"<#SETV W FUEL><#W>", "GAS"},
        {"<#SETV W NOPE>", "SETV NOPE ??? ***"},
        {"<#SETV W>", "SETV ??? ***"},
    };
    for (const auto& c : cases) {
        auto f = NewBuilder();
        EXPECT_EQ(Expand(*f, c.text), c.expected) << c.text;
    }
}

TEST_F(TTemplateLanguage, SetMovesTheVariableLast)
{
    auto f = NewBuilder();
    Expand(*f, "<#SET FUEL OIL>");
    EXPECT_EQ(f->ListVal.Get(f->ListVal.Count() - 1), "FUEL=OIL");
    EXPECT_EQ(f->ListVal.IndexOfName("FUEL"), f->ListVal.Count() - 1);
}

TEST_F(TTemplateLanguage, GetEmitsOnceUnderThePrefix)
{
    auto f = NewBuilder();
    EXPECT_EQ(Expand(*f, "<#GET ONCE>,<#GET ONCE>,<#TGET FUEL ONCE>"), "ONCE,ONCE,ONCE");
    EXPECT_EQ(Lines(f->ListInput), std::vector<std::string>{"ONCE-TEXT"});

    auto ep = NewBuilder("EP.");
    EXPECT_EQ(Expand(*ep, "<#GET ONCE>"), "ONCE");
    EXPECT_EQ(Lines(ep->ListInput), std::vector<std::string>{"EP-ONCE"});

    // "#" names a variable whose value is both the text and the section; several words are joined.
    auto g = NewBuilder();
    EXPECT_EQ(Expand(*g, "<#GET #T>|<#GET A B>|<#GET #NOPE>"), "txt|A B|#NOPE");
    EXPECT_EQ(
        Lines(g->ListInput),
        (std::vector<std::string>{"Section \"txt\" ??? ***", "Section \"A.B\" ??? ***", "Section \"#NOPE\" ??? ***"}));
    EXPECT_EQ(Expand(*g, "<#GET>"), "GET ??? ***");
    EXPECT_EQ(Expand(*g, "<#TGET Z ONCE>"), "");
}

TEST_F(TTemplateLanguage, Conditions)
{
    const std::vector<TCase> cases = {
        {"<#IF FUEL=GAS AND ( N=1 OR N=2 ) THEN \"<#LOAD BOILER1>\">", "BOILER GAS"},   // the worked example
        {"<#IF NOT A=1 THEN yes>", "yes"},   // NOT before any OR or AND has no effect
        {"<#IF IF FUEL=GAS IFF IFNOT THEN yes>", "yes"},   // condition words IF, IFF, IFNOT are ignored
        {"<#IFNOT FUEL=GAS THEN yes>", ""},
        {"<#IFNOT FUEL=OIL THEN yes>", "yes"},
        {"<#IFF FUEL=OIL THEN yes>", "yes"},   // no test
        {"<#OR FUEL=OIL THEN yes>", "yes"},
        {"<#IF A=1 AND ( B=1 THEN yes>", "yes"},   // only level 0 is tested
        {"<#IF FUEL=GAS N=2>", ""},   // without THEN nothing
        {"<#IF FUEL=GAS THEN a THEN OR b>", "a\r\nTHEN\r\nOR\r\nb"},
        {"<#IF FUEL=GAS THEN 'x'>", "\"x\""},   // single quotes give double quotes
        {"<#IF FUEL=GAS THEN a \"\" b>", "a\r\nb"},   // empty pieces add nothing
        {"<#IF FUEL=GAS THEN a b \"\">", "a\r\nb\r\n"},   // a piece before the last one ends with CR LF
        {"<#IF FUEL=GAS AND NOT N=1 THEN y>", "y"},
        {"<#IF FUEL=GAS AND NOT N=2 THEN y>", ""},
        {"<#IF FUEL=OIL OR NOT N=1 THEN y>", "y"},
        {"<#IF FUEL=GAS AND NOT NOT N=2 THEN y>", "y"},
        {"<#IF FUEL=OIL OR N=1 OR N=2 THEN y>", "y"},   // the operator stays for later operands
        {"<#IF ( FUEL=OIL OR ( N=2 AND A=1 ) ) THEN y>", "y"},
        {"<#IF ( FUEL=OIL OR ( N=2 AND A=0 ) ) THEN y>", ""},
        {"<#IF fuel=GAS THEN y>", "y"},   // names ignore case
        {"<#IF FUEL=gas THEN y>", ""},   // values compare exactly
        {"<#IF {X}=2 THEN y>", "y"},
        {"<#IF FUEL=GAS THEN <#N>>", "2>"},   // the text block is expanded
        {"<#IF FUEL=GAS THEN \"<#N>\">", "2"},
        {"<#IF ( ( ( ( ( ( ( ( ( A=1 ) ) ) ) ) ) ) ) ) THEN y>", "y"},   // nine open levels fit
        {"<#IF ( ( ( ( ( ( ( ( ( ( A=1 THEN y>", "IF ??? ***"},   // a tenth is a fault
        {"<#IF A=1 ) THEN y>", "IF ??? ***"},   // so is a ")" without "("
    };
    for (const auto& c : cases) {
        auto f = NewBuilder();
        EXPECT_EQ(Expand(*f, c.text), c.expected) << c.text;
        EXPECT_EQ(Lines(f->ListInput), std::vector<std::string>{}) << c.text;
    }
    auto f = NewBuilder();
    f->addText("N", "3");
    EXPECT_EQ(Expand(*f, "<#IF FUEL=GAS AND ( N=1 OR N=2 ) THEN \"<#LOAD BOILER1>\">"), "");
}

TEST_F(TTemplateLanguage, UnknownNameInAConditionWritesALine)
{
    const std::vector<std::pair<const char*, const char*>> cases = {
        {"<#IF NOPE=1 THEN y>", "IF [NOPE] ??? ***idx"},
        {"<#IFF FUEL=GAS NOPE=1 THEN y>", "IFF [NOPE] ??? ***idx"},   // IFF still stops on it
        {"<#IF junk THEN y>", "IF [] ??? ***idx"},   // no "=": an empty name
    };
    for (const auto& [text, line] : cases) {
        auto f = NewBuilder();
        EXPECT_EQ(Expand(*f, text), "") << text;
        EXPECT_EQ(Lines(f->ListInput), std::vector<std::string>{line}) << text;
    }
}

TEST_F(TTemplateLanguage, NestedTagsWrittenOverSeveralLines)
{
    auto f = NewBuilder();
    // The nested TEST keeps "yes" and "no" as its parameters although its text spans two lines.
    EXPECT_EQ(f->GetSectionPP("MULTI2"), "A\r\nyes\r\nB");
    // Over three lines the middle line is quoted: the parameters are Z, first, second.
    EXPECT_EQ(f->GetSectionPP("MULTI3"), "second");
}

TEST_F(TTemplateLanguage, SelfInclusionStopsWithTheFaultText)
{
    auto f = NewBuilder();
    const std::string direct = f->GetSectionPP("SELF");
    const auto lines = plat::SplitText(direct, "\r\n");
    // One "line" per expansion level up to the limit, then the LOAD that could not go deeper.
    ASSERT_EQ(lines.size(), std::size_t(TXJPageProducer::MaxDepth) + 2);
    EXPECT_EQ(lines.front(), "line");
    EXPECT_EQ(lines[lines.size() - 2], "line");
    EXPECT_EQ(lines.back(), "LOAD ??? ***");

    // Through another section and a condition.
    auto g = NewBuilder();
    const std::string mutual = g->AddSection("PING");
    EXPECT_NE(mutual.find(" ??? ***"), std::string::npos);
    EXPECT_EQ(g->PP().Depth(), 0);

    // A section that includes itself twice ends too.
    auto h = NewBuilder();
    EXPECT_NE(h->GetSectionPP("TWICE").find("LOAD ??? ***"), std::string::npos);

    // GET of the section being emitted emits nothing more.
    auto k = NewBuilder();
    EXPECT_EQ(k->AddSection("GETSELF"), "g GETSELF\r\n");
    EXPECT_EQ(Lines(k->ListInput), std::vector<std::string>{"g GETSELF"});
}

TEST_F(TTemplateLanguage, ExpansionIsBoundedByTheSizeItProduces)
{
    // A 2 KB section that loads itself twice: bounded by depth and count alone it produced some 200 MB.
    auto f = XJCreate<TXJCustomInputFile>();
    plat::TStringList sl;
    sl.Add("[== BIG ==]");
    for (int i = 0; i < 32; ++i) sl.Add(std::string(60, 'a' + i % 26));
    sl.Add("<#LOAD BIG><#LOAD BIG>");
    f->loadLib(sl);
    f->InitAll("out.inp", "", 0, true);
    const std::string r = f->GetSectionPP("BIG");
    EXPECT_LE(static_cast<std::int64_t>(r.size()), TXJPageProducer::MaxProducedBytes);
    EXPECT_GT(r.size(), std::size_t(1024 * 1024));   // the bound is far above real sections
    EXPECT_NE(r.find("LOAD ??? ***"), std::string::npos);
    EXPECT_EQ(f->PP().Depth(), 0);
    // The budget belongs to one outermost expansion: the next one starts afresh.
    EXPECT_EQ(f->PP().ContentFromString("<#LOAD0 BIG>").substr(0, 60), std::string(60, 'a'));
}

namespace {

// A library-less owner, as a block file is.
class TBlockOwner : public IXJTemplateOwner {
public:
    TBlockOwner()
    {
        PP.OnHTMLTag = [this](const std::string& n, const std::vector<std::string>& p) {
            return TXJTemplateHandler::HandleTag(*this, n, p);
        };
        for (const auto& [n, v] : kValues) Values.Add(n + "=" + v);
    }
    plat::TStringList& TemplateValues() override { return Values; }
    TXJPageProducer& TemplateProducer() override { return PP; }
    bool TemplateHasLibrary() const override { return false; }
    void TemplateAddInputLine(const std::string& Line) override { Written.push_back(Line); }

    plat::TStringList Values;
    TXJPageProducer PP;
    std::vector<std::string> Written;
};

}   // namespace

TEST(TXJTemplateHandler, BlockFileVariantHasNoLibraryCommands)
{
    const std::vector<TCase> cases = {
        {"<#FUEL>", "GAS"},
        {"<#LOAD BOILER1>", "LOAD ??? ***"},
        {"<#LOAD0 SUB>", "LOAD0 ??? ***"},
        {"<#GET ONCE>", "GET ??? ***"},
        {"<#SETV W FUEL>", "SETV ??? ***"},
        {"<#SET V a>", "SET ??? ***"},
        {"<#TLOAD FUEL SUB>", ""},
        {"<#TGET FUEL ONCE>", ""},
        {"<#TLOAD NOPE SUB>", "TLOAD ??? ***"},
        {"<#TEST FUEL y n>", "y"},
        {"<#CV 0 10 2>", "3.05"},
        {"<#MAX L 8 0>", "8"},
        {"<#IF FUEL=GAS THEN \"<#N>\">", "2"},
        {"<#IF NOPE=1 THEN y>", ""},
    };
    for (const auto& c : cases) {
        TBlockOwner owner;
        EXPECT_EQ(owner.PP.ContentFromString(c.text), c.expected) << c.text;
        EXPECT_TRUE(owner.Written.empty()) << c.text;
        EXPECT_EQ(owner.Values.Count(), static_cast<int>(kValues.size())) << c.text;
    }
}

TEST(TXJTemplateHandler, ResolveVariableSubstitutesTheFirstBracePairOnce)
{
    plat::TStringList v;
    for (const char* l : {"N=2", "A2=deux", "K={N}", "B{N}=raw", "M=N"}) v.Add(l);
    struct TRes {
        const char* t;
        const char* value;
    };
    const std::vector<TRes> cases = {
        {"A{N}", "deux"}, {"a{n}", "deux"}, {"K", "{N}"},   {"A{Q}", ""},   // Q unknown: A{Q} is looked up as is
        {"}A{N", ""},     {"{M}", "2"},     {"{M}{N}", ""}, {"", ""},     {"B{N}", ""},   // B2, not the line B{N}
    };
    for (const auto& c : cases) EXPECT_EQ(TXJTemplateHandler::ResolvedValue(v, c.t), c.value) << c.t;
    EXPECT_EQ(TXJTemplateHandler::ResolveVariable(v, "B{X}"), -1);
}

namespace {

// An owner that keeps its variables' places itself and notes every name it is asked for.
class TIndexedOwner : public TBlockOwner {
public:
    int TemplateFind(std::string_view Name) override
    {
        Asked.emplace_back(Name);
        return TBlockOwner::TemplateFind(Name);
    }
    std::vector<std::string> Asked;
};

}   // namespace

// Every variable of a tag, a condition and a command is looked up through the owner (the input-text builder
// answers from the index of its values), brace references included.
TEST(TXJTemplateHandler, VariablesAreLookedUpThroughTheOwner)
{
    struct TAsk {
        const char* text;
        const char* expected;
        std::vector<std::string> asked;
    };
    const std::vector<TAsk> cases = {
        {"<#FUEL>", "GAS", {"FUEL"}},          {"<#A{N}>", "deux", {"N", "A2"}},
        {"<#TEST Z y n>", "n", {"TEST", "Z"}}, {"<#CV 0 L 2>", "3.05", {"CV", "L"}},
        {"<#MIN L 12 0>", "12", {"MIN", "L"}}, {"<#IF FUEL=GAS AND B=0 THEN ok>", "ok", {"FUEL", "B"}},
    };
    for (const auto& c : cases) {
        TIndexedOwner owner;
        EXPECT_EQ(owner.PP.ContentFromString(c.text), c.expected) << c.text;
        EXPECT_EQ(owner.Asked, c.asked) << c.text;
    }
}
