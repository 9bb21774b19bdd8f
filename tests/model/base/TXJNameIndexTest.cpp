#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Plat.StringList.h"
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
