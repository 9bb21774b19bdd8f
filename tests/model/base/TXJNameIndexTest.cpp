#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Plat.StringList.h"
#include "Plat.Text.h"
#include "TXJCustomInputFile.h"
#include "TXJNameIndex.h"
#include "TXJPageProducer.h"
#include "TXJvarList.h"
#include "XJ.basics.h"

namespace {

TEST(TXJNameIndex, AnswersAsTheListsOwnScan)
{
    plat::TStringList sl;
    for (const char* l : {"ALPHA=1", "beta=2", "Alpha=3", "noval", "=empty", "GAMMA==x", "delta=4"}) sl.Add(l);
    TXJNameIndex index;
    const std::vector<std::string> names = {"alpha", "ALPHA", "BETA", "noval", "GAMMA", "GAMMA=", "Delta", "x", ""};
    // Three rounds: the first answered by a scan, the next ones by the hashed index.
    for (int round = 0; round < 3; ++round)
        for (const auto& n : names)
            EXPECT_EQ(index.Find(sl, n), n.empty() ? -1 : sl.IndexOfName(n)) << n << " round " << round;
    EXPECT_TRUE(index.IsBuilt(sl));

    // Any change behind its back is seen at the next look-up.
    sl.Delete(0);
    EXPECT_FALSE(index.IsBuilt(sl));
    EXPECT_EQ(index.Find(sl, "alpha"), 1);   // "Alpha=3" now comes first
    sl.Put(1, "omega=9");
    EXPECT_EQ(index.Find(sl, "OMEGA"), 1);
    EXPECT_EQ(index.Find(sl, "alpha"), -1);
    sl.SetCaseSensitive(true);
    EXPECT_EQ(index.Find(sl, "OMEGA"), -1);
    EXPECT_EQ(index.Find(sl, "OMEGA"), -1);
    EXPECT_EQ(index.Find(sl, "omega"), 1);
    sl.SetCaseSensitive(false);
    sl.NameValueSeparator = ":";
    sl.Add("key:v");
    EXPECT_EQ(index.Find(sl, "KEY"), sl.Count() - 1);
    EXPECT_EQ(index.Find(sl, "KEY"), sl.Count() - 1);
}

TEST(TXJNameIndex, OwnerAppendsKeepItCurrent)
{
    plat::TStringList sl;
    TXJNameIndex index;
    for (int i = 0; i < 100; ++i) {
        const std::string name = "N" + std::to_string(i);
        ASSERT_EQ(index.Find(sl, name, true), -1);
        const auto before = sl.Version();
        sl.Add(name + "=" + std::to_string(i));
        index.Appended(sl, before);
        ASSERT_TRUE(index.IsBuilt(sl)) << i;   // no rebuild for an append
    }
    EXPECT_EQ(index.Find(sl, "n57"), 57);
}

// An owner entering names by the thousand (the table grows many times), names alike but for their case or
// a digit, then a change behind the index's back: every answer is the list's own.
TEST(TXJNameIndex, LargeListsAnswerAsTheScanThroughGrowthAndChanges)
{
    plat::TStringList sl;
    TXJNameIndex index;
    for (int i = 0; i < 3000; ++i) {
        const std::string name = (i % 2 ? "Nom_" : "NOM_") + std::to_string(i % 1700);
        const int found = index.FindOrEnter(sl, name);
        ASSERT_EQ(found, i < 1700 ? -1 : i - 1700) << name;
        if (found >= 0) continue;
        const auto before = sl.Version();
        sl.Add(name + "=" + std::to_string(i));
        index.Appended(sl, before, name);
    }
    ASSERT_TRUE(index.IsBuilt(sl));
    const auto check = [&] {
        for (int k = 0; k < 1800; k += 7)
            for (const std::string& n :
                 {"nom_" + std::to_string(k), "NOM_" + std::to_string(k) + "=", "NOM_" + std::to_string(k) + "x"})
                ASSERT_EQ(index.Find(sl, n, true), sl.IndexOfName(n)) << n;
    };
    check();
    sl.Delete(0);
    sl.Put(5, "nom_0=moved");
    check();
}

// Template values: one line per name, the latest value last, whatever mix of new and old names is written.
TEST(TXJNameIndex, TemplateValuesWrittenThroughTheIndex)
{
    auto f = XJCreate<TXJCustomInputFile>();
    f->addText("A", "1");
    f->addText("B", "2");
    f->addText("a", "3");   // names ignore case: the line moves last
    f->addText("C", "4");
    f->addText("C", "5");   // already last: rewritten where it stands
    f->ListVal.Add("D=6");   // written behind the index's back
    f->addText("d", "7");
    f->addText("B", "8");
    EXPECT_EQ(f->ListVal.ToVector(), (std::vector<std::string>{"a=3", "C=5", "d=7", "B=8"}));
    f->clear();
    f->addText("B", "9");
    EXPECT_EQ(f->ListVal.ToVector(), std::vector<std::string>{"B=9"});
    EXPECT_EQ(f->PP().ContentFromString("<#B>"), "9");
}

// An owner moving lines (a name written again goes last, with its new value) keeps the index current: each
// move is followed, never rebuilt, and every answer stays the list's own. With a name on two lines the move is
// left to the version check, which answers right as well.
TEST(TXJNameIndex, MovedLinesAreFollowed)
{
    plat::TStringList sl;
    TXJNameIndex index;
    for (int i = 0; i < 300; ++i) {
        const auto before = sl.Version();
        sl.Add("V" + std::to_string(i) + "=" + std::to_string(i));
        index.Appended(sl, before);
    }
    ASSERT_EQ(index.Find(sl, "v0", true), 0);
    const auto move = [&](int From, int To) {
        const auto before = sl.Version();
        const std::string name = sl.Names(From);
        sl.Move(From, To);
        sl.Put(To, name + "=moved");
        index.Moved(sl, before, From, To);
    };
    // Last, first, within the middle, back toward the start, in place.
    const std::pair<int, int> moves[] = {{0, 299}, {150, 299}, {298, 299}, {10, 40}, {200, 3}, {299, 299}, {0, 0}};
    for (const auto& [from, to] : moves) {
        move(from, to);
        ASSERT_TRUE(index.IsBuilt(sl)) << from << " -> " << to;
        for (int k = 0; k < 300; ++k) {
            const std::string n = "V" + std::to_string(k);
            ASSERT_EQ(index.Find(sl, n), sl.IndexOfName(n)) << n << " after " << from << " -> " << to;
        }
    }
    // A name on two lines: the index is made again at the next look-up.
    {
        const auto before = sl.Version();
        sl.Add("V5=twice");
        index.Appended(sl, before);
    }
    ASSERT_EQ(index.Find(sl, "V5"), sl.IndexOfName("V5"));
    move(sl.IndexOfName("V5"), sl.Count() - 1);
    EXPECT_FALSE(index.IsBuilt(sl));
    EXPECT_EQ(index.Find(sl, "V5", true), sl.IndexOfName("V5"));
    EXPECT_EQ(sl.Get(sl.IndexOfName("V5")), "V5=twice");
}

// The builder's values: names written again by the thousand, most of them not last, the index current after
// every write (no rebuild), the list as the plain delete-and-append gives it, every tag answering its value.
TEST(TXJNameIndex, TemplateValuesMovedLastKeepTheIndex)
{
    auto f = XJCreate<TXJCustomInputFile>();
    std::vector<std::string> model;   // the list a delete and an append give
    const auto write = [&](const std::string& name, const std::string& value) {
        f->addText(name, value);
        for (std::size_t i = 0; i < model.size(); ++i)
            if (plat::SameText(model[i].substr(0, model[i].find('=')), name)) {
                model.erase(model.begin() + std::ptrdiff_t(i));
                break;
            }
        model.push_back(name + "=" + value);
    };
    for (int i = 0; i < 1000; ++i) write("F" + std::to_string(i), "v" + std::to_string(i));
    ASSERT_TRUE(f->ValuesIndexed());
    for (int round = 0; round < 3000; ++round) {
        const int k = (round * 7919) % 1000;
        write(round % 2 ? "f" + std::to_string(k) : "F" + std::to_string(k), "r" + std::to_string(round));
        ASSERT_TRUE(f->ValuesIndexed()) << round;
    }
    EXPECT_EQ(f->ListVal.ToVector(), model);
    for (int k = 0; k < 1000; k += 37) {
        const std::string n = "F" + std::to_string(k);
        EXPECT_EQ(f->PP().ContentFromString("<#" + n + ">"), f->ListVal.Values(n)) << n;
    }
    EXPECT_TRUE(f->ValuesIndexed());
}

// Counts the comparisons of the list's own scan.
class TCountingVarList : public TXJvarList {
public:
    mutable int Compares = 0;

protected:
    int CompareStrings(std::string_view a, std::string_view b) const override
    {
        ++Compares;
        return TXJvarList::CompareStrings(a, b);
    }
};

TEST(TXJNameIndex, VariableListLookupsAreHashedOnceTheListIsLoaded)
{
    TCountingVarList vl;
    for (int i = 0; i < 2000; ++i) vl.Add("VAR_" + std::to_string(i) + "=" + std::to_string(i));
    vl.GetVarI("VAR_1", -1);   // the first look-up scans, the second builds the index
    vl.GetVarI("VAR_2", -1);
    vl.Compares = 0;
    int sum = 0;
    for (int i = 0; i < 2000; ++i) sum += vl.GetVarI("var_" + std::to_string(i), -1);
    EXPECT_EQ(sum, 1999 * 2000 / 2);
    EXPECT_EQ(vl.Compares, 0);   // a scan would compare names of the same length by the thousand
    EXPECT_EQ(vl.IndexOfKey("VAR_1999"), 1999);
    vl.Put(0, "VAR_X=1");   // changed: seen at once
    EXPECT_EQ(vl.GetVarI("VAR_0", -1), -1);
    EXPECT_EQ(vl.GetVarI("VAR_X", -1), 1);
}

}   // namespace
