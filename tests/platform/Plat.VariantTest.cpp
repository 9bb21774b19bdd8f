/*
 * Tests Variant's type tags, its numeric classification, equality and conversions. Equality
 * requires the same type tag as well as the same value. Conversions take a TFormatSettings, whose
 * decimal separator governs both formatting and parsing.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Plat.DateTime.h"
#include "Plat.Exceptions.h"
#include "Plat.Variant.h"

using plat::Variant;

TEST(PlatVariant, TypesAndEquality)
{
    struct Case {
        Variant v;
        plat::TVarType type;
        bool numeric;
    };
    // Booleans and dates count as numeric but strings do not, and a value of 1 shifted left by 40
    // still reports varInteger.
    const std::vector<Case> cases = {
        {Variant(), plat::varEmpty, false},     {Variant::Null(), plat::varNull, false},
        {Variant(5), plat::varInteger, true},   {Variant(std::int64_t(1) << 40), plat::varInteger, true},
        {Variant(2.5), plat::varDouble, true},  {Variant(true), plat::varBoolean, true},
        {Variant("x"), plat::varString, false}, {Variant::FromDate(41394.5), plat::varDate, true},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.v.VarType(), c.type);
        EXPECT_EQ(c.v.IsNumeric(), c.numeric);
        EXPECT_EQ(c.v, c.v);
    }
    EXPECT_TRUE(Variant::Null().IsNull());
    EXPECT_TRUE(Variant().IsEmpty());
    // Empty differs from Null, an integer from an equal double, and a double from a date holding
    // the same number.
    EXPECT_FALSE(Variant() == Variant::Null());
    EXPECT_FALSE(Variant(1) == Variant(1.0));
    EXPECT_FALSE(Variant(41394.5) == Variant::FromDate(41394.5));
    EXPECT_EQ(Variant(std::string("a")), Variant("a"));
}

TEST(PlatVariant, Conversions)
{
    const plat::TFormatSettings inv = plat::TFormatSettings::Invariant();
    // The French settings copy the invariant ones and change only the separators, so "2,5" is
    // parsed and 2.5 is printed with a comma.
    plat::TFormatSettings fr = inv;
    fr.DecimalSeparator = ",";
    fr.ThousandSeparator = " ";

    struct Case {
        Variant v;
        std::int64_t i;
        double d;
        bool b;
        std::string s;
    };
    // Empty converts to 0, false and "". True converts to -1. Numeric strings are trimmed before
    // parsing but keep their spaces in ToString. Integer conversion rounds halves to even: 2.5
    // gives 2, 3.5 gives 4.
    const std::vector<Case> cases = {
        {Variant(), 0, 0, false, ""},           {Variant(42), 42, 42, true, "42"},
        {Variant(2.5), 2, 2.5, true, "2.5"},   // integer conversion rounds half to even
        {Variant(3.5), 4, 3.5, true, "3.5"},    {Variant(true), -1, -1, true, "True"},
        {Variant(false), 0, 0, false, "False"}, {Variant(" 17 "), 17, 17, true, " 17 "},
        {Variant("1.5"), 2, 1.5, true, "1.5"},  {Variant("true"), 0, 0, true, "true"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.s);
        // The string "true" converts to a boolean, so its numeric columns are not checked.
        if (c.s != "true") {
            EXPECT_EQ(c.v.ToInt64(inv), c.i);
            EXPECT_DOUBLE_EQ(c.v.ToDouble(inv), c.d);
        }
        EXPECT_EQ(c.v.ToBool(inv), c.b);
        EXPECT_EQ(c.v.ToString(inv), c.s);
    }
    EXPECT_EQ(Variant(2.5).ToString(fr), "2,5");
    EXPECT_DOUBLE_EQ(Variant("2,5").ToDouble(fr), 2.5);
    // With the invariant settings a date prints as month/day/year.
    EXPECT_EQ(Variant::FromDate(plat::EncodeDate(2013, 4, 30)).ToString(inv), "04/30/2013");

    // Null and non-numeric strings raise EConvertError for number and boolean conversions, yet
    // Null converts to an empty string.
    for (const Variant& bad : {Variant::Null(), Variant("abc")}) {
        EXPECT_THROW(bad.ToInt64(inv), plat::EConvertError);
        EXPECT_THROW(bad.ToDouble(inv), plat::EConvertError);
        EXPECT_THROW(bad.ToBool(inv), plat::EConvertError);
    }
    EXPECT_EQ(Variant::Null().ToString(inv), "");
    try {
        Variant::Null().ToInt64(inv);
    } catch (const plat::EConvertError& e) {
        EXPECT_STREQ(e.what(), "Impossible de convertir une variante de type (Null) en type (Int64)");
    }
}
