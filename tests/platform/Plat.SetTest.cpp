/*
 * Tests plat::TSet, a bit set over an enumeration. Its size comes from PLAT_ENUM_HIGH when that is
 * given, and otherwise from every value of the underlying byte. Compile-time checks fix the bit
 * counts and show that construction and Contains work in constant expressions. The runtime tests
 * cover set algebra, chained Include and Exclude, ordering by inclusion, range checks, and
 * conversion to and from a bit mask. They also cover sets wider than 64 bits. Iteration yields
 * members in ascending order, and the expected vectors rely on that.
 */
#include "Plat.Set.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

enum TColour : std::uint8_t { cRed, cGreen, cBlue, cYellow };
// cYellow is named as the last value, so sets of TColour have cYellow + 1 = 4 bits.
PLAT_ENUM_HIGH(TColour, cYellow)

enum TWide : std::uint8_t { w0, w1, w2 };   // no last value stated: a set of it has 256 bits

// Gaps between values still take bits: b69 is last, so there are 70 bits, with b63 and b64 on
// either side of the 64-bit mark.
enum TBig : std::uint8_t { b0 = 0, b63 = 63, b64 = 64, b69 = 69 };
PLAT_ENUM_HIGH(TBig, b69)

using TColours = plat::TSet<TColour>;

static_assert(plat::EnumCount<TColour> == 4);
static_assert(plat::High<TColour>() == cYellow && plat::Low<TColour>() == cRed);
static_assert(TColours::Bits == 4 && plat::TSet<TWide>::Bits == 256 && plat::TSet<TBig>::Bits == 70);
static_assert(TColours{cRed, cBlue}.Contains(cBlue) && !TColours{cRed}.Contains(cBlue));   // usable at compile time

// Copies the members in iteration order, which is ascending; that is why the duplicates row
// expects red before blue although blue was given first.
std::vector<TColour> Members(const TColours& s) { return {s.begin(), s.end()}; }

TEST(PlatEnum, ValuesRunInOrderOverTheWholeEnumeration)
{
    std::vector<TColour> all;
    for (TColour c : plat::EnumValues<TColour>()) all.push_back(c);
    EXPECT_EQ(all, (std::vector<TColour>{cRed, cGreen, cBlue, cYellow}));
}

TEST(PlatSet, OperatorsFollowSetAlgebra)
{
    const TColours rg{cRed, cGreen}, gb{cGreen, cBlue};
    struct Case {
        const char* what;
        TColours got;
        std::vector<TColour> want;
    };
    // Range is inclusive at both ends and empty when the first bound is above the second. A value
    // repeated in an initialiser counts once.
    const std::vector<Case> cases = {
        {"union", rg + gb, {cRed, cGreen, cBlue}},
        {"intersection", rg * gb, {cGreen}},
        {"difference", rg - gb, {cRed}},
        {"range", TColours::Range(cGreen, cYellow), {cGreen, cBlue, cYellow}},
        {"reversed range", TColours::Range(cBlue, cGreen), {}},
        {"all", TColours::All(), {cRed, cGreen, cBlue, cYellow}},
        {"empty", TColours{}, {}},
        {"duplicates", TColours{cBlue, cBlue, cRed}, {cRed, cBlue}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Members(c.got), c.want) << c.what;
        // Count and Empty must agree with what iteration yields for every row.
        EXPECT_EQ(c.got.Count(), c.want.size()) << c.what;
        EXPECT_EQ(c.got.Empty(), c.want.empty()) << c.what;
    }
}

TEST(PlatSet, IncludeExcludeAndComparisons)
{
    TColours s;
    // Include and Exclude return the set itself, so calls chain.
    s.Include(cBlue).Include(cRed);
    EXPECT_TRUE(s.Contains(cBlue));
    s.Exclude(cBlue).Exclude(cYellow);   // excluding a non-member is harmless
    EXPECT_EQ(s, TColours{cRed});
    // <= and >= test inclusion, not size: {red, blue} has as many members as {red, green} yet is
    // not included in it, while the empty set is included in any set.
    EXPECT_TRUE(TColours{cRed} <= TColours({cRed, cGreen}));
    EXPECT_FALSE(TColours({cRed, cBlue}) <= TColours({cRed, cGreen}));
    EXPECT_TRUE(TColours({cRed, cGreen}) >= TColours{});
    EXPECT_NE(TColours{cRed}, TColours{cGreen});
    s.Clear();
    EXPECT_TRUE(s.Empty());
}

TEST(PlatSet, ValuesBeyondTheEnumerationAreRefused)
{
    TColours s;
    // 4 is one past cYellow, so Include throws ERangeError. Contains and Exclude below accept
    // out-of-range values without error.
    EXPECT_THROW(s.Include(static_cast<TColour>(4)), plat::ERangeError);
    EXPECT_FALSE(s.Contains(static_cast<TColour>(200)));
    EXPECT_NO_THROW(s.Exclude(static_cast<TColour>(200)));
    EXPECT_TRUE(s.Empty());
}

TEST(PlatSet, BitsRoundTripAndMaskUnknownValues)
{
    // Bit n stands for the value n: red is bit 0 and blue is bit 2, giving 0b0101 = 5.
    EXPECT_EQ((TColours{cRed, cBlue}.ToBits()), 0b0101u);
    EXPECT_EQ(TColours::FromBits(0b1010), (TColours{cGreen, cYellow}));
    // 0xF0 sets bits 4 to 7, all at or past Bits = 4, so only bit 0, red, remains.
    EXPECT_EQ(TColours::FromBits(0xF0 | 0b0001), TColours{cRed});   // bits past the last value dropped
}

TEST(PlatSet, SetsSpanningSeveralWords)
{
    plat::TSet<TBig> big{b0, b63, b64, b69};
    EXPECT_EQ(big.Count(), 4u);
    EXPECT_EQ((std::vector<TBig>(big.begin(), big.end())), (std::vector<TBig>{b0, b63, b64, b69}));
    big -= plat::TSet<TBig>{b64};
    EXPECT_FALSE(big.Contains(b64));
    EXPECT_TRUE(big.Contains(b69));

    // 255 is the last of the 256 bits of TWide, so the set reaches past any single 64-bit word.
    plat::TSet<TWide> wide{w2, static_cast<TWide>(255)};
    EXPECT_TRUE(wide.Contains(static_cast<TWide>(255)));
    EXPECT_EQ(wide.Count(), 2u);
}

}   // namespace
