#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Plat.Exceptions.h"
#include "TXJPageProducer.h"

namespace {

// Answers every tag with "[name|p0|p1...]".
std::string Echo(const std::string& name, const std::vector<std::string>& params)
{
    std::string r = "[" + name;
    for (const auto& p : params) r += "|" + p;
    return r + "]";
}

struct TProducerCase {
    const char* text;
    const char* expected;
};

}   // namespace

TEST(TXJPageProducer, FindsTagsNamesAndParameters)
{
    const std::vector<TProducerCase> cases = {
        {"no tag here", "no tag here"},
        {"a<#X>b", "a[X]b"},
        {"<#LOAD  SECT1 >", "[LOAD|SECT1]"},
        {"< \r\n# \r\nNAME p>", "[NAME|p]"},   // blanks and line breaks before "#" and the name
        {"<#A_1b2 x y\r\nz>", "[A_1b2|x|y|z]"},   // split at blanks and line breaks
        {"<#{X}>", "[{|X}]"},   // a single other character is the name
        {"<#12>", "[1|2]"},
        {"<#IF A=1 THEN \"<#LOAD B>\">", "[IF|A=1|THEN|<#LOAD B>]"},   // ">" inside quotes
        {"<#T 'a>b' c>", "[T|'a>b'|c]"},   // single quotes guard ">" too
        {"<#T \"two words\" x>", "[T|two words|x]"},   // a leading quote is removed
        {"<#T a=\"b c\"d e>", "[T|a=\"b c\"d|e]"},   // an inner quote stays with what it encloses
        {"<#T \"\">", "[T|]"},   // an empty quoted parameter is handed over
        {"<#T a+b %41%%>", "[T|a b|A%]"},   // URL decoding
        {"<#T %C3%A9 %E9>", "[T|é|é]"},   // UTF-8 escapes, else Windows-1252
        {"a < b <\n c", "a <b <c"},   // blanks after a "<" that starts no tag go
        {"x <<#Y>", "x <[Y]"},
        {"<#Open", "[Open]"},   // an unclosed tag runs to the end
        {"<#", "[]"},
    };
    TXJPageProducer pp(Echo);
    for (const auto& c : cases) EXPECT_EQ(pp.ContentFromString(c.text), c.expected) << c.text;
}

TEST(TXJPageProducer, MalformedPercentRaisesAndLeavesTheProducerUsable)
{
    TXJPageProducer pp(Echo);
    for (const char* bad : {"<#T 50%>", "<#T %G1>", "<#T %4>"})
        EXPECT_THROW(pp.ContentFromString(bad), plat::EConvertError) << bad;
    EXPECT_EQ(pp.Depth(), 0);
    EXPECT_EQ(pp.ContentFromString("<#T ok>"), "[T|ok]");
}

TEST(TXJPageProducer, WithoutHandlerEveryTagIsUnresolved)
{
    TXJPageProducer pp;
    EXPECT_EQ(pp.ContentFromString("a<#X 1>b"), "aX ??? ***b");
}

TEST(TXJPageProducer, HandlerMayExpandThroughTheSameProducer)
{
    TXJPageProducer pp;
    pp.OnHTMLTag = [&pp](const std::string& name, const std::vector<std::string>& params) -> std::string {
        if (name == "OUTER") return "(" + pp.ContentFromString("<#INNER " + params.at(0) + ">") + ")";
        if (name == "INNER") return "in:" + params.at(0) + ":" + std::to_string(pp.Depth());
        return "?";
    };
    EXPECT_EQ(pp.ContentFromString("<#OUTER v> <#OUTER w>"), "(in:v:2) (in:w:2)");
    EXPECT_EQ(pp.Depth(), 0);
}

TEST(TXJPageProducer, SelfInclusionStopsAtTheDepthLimitWithTheFaultText)
{
    TXJPageProducer pp;
    int calls = 0;
    pp.OnHTMLTag = [&](const std::string&, const std::vector<std::string>&) {
        ++calls;
        return "x" + pp.ContentFromString("<#SELF>");
    };
    const std::string r = pp.ContentFromString("<#SELF>");
    EXPECT_EQ(calls, TXJPageProducer::MaxDepth);
    EXPECT_EQ(r, std::string(TXJPageProducer::MaxDepth, 'x') + "SELF ??? ***");
    EXPECT_EQ(pp.Depth(), 0);
}

TEST(TXJPageProducer, RepeatedSelfInclusionIsBoundedToo)
{
    // Each level includes itself twice: without a bound on the nested expansions this would run 2^32 times.
    TXJPageProducer pp;
    std::int64_t calls = 0;
    pp.OnHTMLTag = [&](const std::string&, const std::vector<std::string>&) {
        ++calls;
        return pp.ContentFromString("<#T><#T>");
    };
    const std::string r = pp.ContentFromString("<#T>");
    EXPECT_LE(calls, 2 * TXJPageProducer::MaxNestedExpansions + 3);
    EXPECT_NE(r.find("T ??? ***"), std::string::npos);
    // The budget belongs to one outermost expansion: the next one starts afresh.
    calls = 0;
    pp.OnHTMLTag = [&](const std::string&, const std::vector<std::string>&) {
        ++calls;
        return std::string("v");
    };
    EXPECT_EQ(pp.ContentFromString("<#A><#B>"), "vv");
}
