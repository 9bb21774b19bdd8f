/*
 * Checks the GUID text form and its parser, then the replaceable clock and random source. TGUID
 * values are built field by field, printed, parsed back and generated in bulk. FixedClock and
 * SeededRandom are installed through SetClock and SetRandom, then removed again with nullptr so
 * later tests see the defaults.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "Plat.Clock.h"
#include "Plat.Exceptions.h"
#include "Plat.Guid.h"

using plat::TGUID;

TEST(PlatGuid, FormatAndRoundTrip)
{
    TGUID g;
    g.D1 = 0x0123ABCD;
    g.D2 = 0x4567;
    g.D3 = 0x89EF;
    g.D4 = {0x01, 0x23, 0x45, 0x67, 0x89, 0xAB, 0xCD, 0xEF};
    // D1 prints as eight hex digits and D2 and D3 as four each, while D4 splits into two bytes
    // then six, all in upper case; parsing accepts lower case too.
    EXPECT_EQ(g.ToString(), "{0123ABCD-4567-89EF-0123-456789ABCDEF}");
    EXPECT_EQ(TGUID::FromString("{0123abcd-4567-89ef-0123-456789abcdef}"), g);
    EXPECT_EQ(TGUID::Empty().ToString(), "{00000000-0000-0000-0000-000000000000}");
    EXPECT_TRUE(TGUID::FromString("{00000000-0000-0000-0000-000000000000}").IsEmpty());

    std::set<std::string> seen;
    for (int i = 0; i < 200; ++i) {
        TGUID n = TGUID::NewGuid();
        const std::string s = n.ToString();
        // 32 hex digits, four dashes and two braces.
        ASSERT_EQ(s.size(), 38u);
        // Index 15 is the first digit of D3 and index 20 the first digit of D4, where the version
        // and variant bits sit.
        EXPECT_EQ(s[15], '4');   // version 4
        EXPECT_NE(std::string("89AB").find(s[20]), std::string::npos);   // variant 1
        EXPECT_EQ(TGUID::FromString(s), n);
        EXPECT_FALSE(n.IsEmpty());
        seen.insert(s);
    }
    // No two of the 200 generated values repeated.
    EXPECT_EQ(seen.size(), 200u);
}

TEST(PlatGuid, MalformedTextsRaise)
{
    const std::vector<std::string> bad = {"",
                                          "0123ABCD-4567-89EF-0123-456789ABCDEF",
                                          "{0123ABCD-4567-89EF-0123-456789ABCDEF",
                                          "{0123ABCD-4567-89EF-0123-456789ABCDEG}",
                                          "{0123ABCD 4567-89EF-0123-456789ABCDEF}",
                                          "{0123ABCD-4567-89EF-0123-456789ABCDEF} ",
                                          "{+123ABCD-4567-89EF-0123-456789ABCDEF}"};
    for (const auto& s : bad) {
        EXPECT_THROW(TGUID::FromString(s), plat::EConvertError) << s;
        TGUID g;
        EXPECT_FALSE(TGUID::TryFromString(s, g)) << s;
    }
}

TEST(PlatClock, InjectedClockAndRandom)
{
    // Now returns the fixed value and Advance adds to it, so 41394.5 plus 1.25 gives 41395.75.
    plat::FixedClock fixed(41394.5);
    plat::SetClock(&fixed);
    EXPECT_EQ(plat::Clock().Now(), 41394.5);
    fixed.Advance(1.25);
    EXPECT_EQ(plat::Clock().Now(), 41395.75);
    plat::SetClock(nullptr);
    const double now = plat::Clock().Now();
    EXPECT_GT(now, 45000.0);   // after 2023
    EXPECT_NE(now, 41395.75);

    plat::SeededRandom a(42), b(42);
    std::vector<int> seqA, seqB;
    for (int i = 0; i < 50; ++i) {
        seqA.push_back(a.NextInt(36));
        seqB.push_back(b.NextInt(36));
    }
    EXPECT_EQ(seqA, seqB);
    for (int v : seqA) {
        EXPECT_GE(v, 0);
        EXPECT_LT(v, 36);
    }
    // The same seed gives the same draws on every machine.
    plat::SeededRandom c(1);
    EXPECT_EQ(c.Next64(), 0x910A2DEC89025CC1ULL);
    // A bound of 0 or 1 leaves only 0 to draw.
    EXPECT_EQ(a.NextInt(0), 0);
    EXPECT_EQ(a.NextInt(1), 0);
    const double d = a.NextDouble();
    EXPECT_GE(d, 0.0);
    EXPECT_LT(d, 1.0);

    std::vector<int> counts(4);
    plat::SeededRandom u(7);
    for (int i = 0; i < 4000; ++i) ++counts[std::size_t(u.NextInt(4))];
    // 4000 draws over 4 buckets expect 1000 in each; 150 either way allows for chance.
    for (int n : counts) EXPECT_NEAR(n, 1000, 150);

    plat::SetRandom(&c);
    EXPECT_EQ(&plat::Random(), &c);
    plat::SetRandom(nullptr);
    EXPECT_NE(&plat::Random(), &c);
}
