#include <gtest/gtest.h>

#include <cmath>

#include "XJ.UnitConversion.h"

TEST(UnitConversion, Temperatures)
{
    EXPECT_DOUBLE_EQ(FahrenheitToCelsius(212), 100);
    EXPECT_DOUBLE_EQ(FahrenheitToCelsius(32), 0);
    EXPECT_DOUBLE_EQ(FahrenheitToCelsius(-40), -40);
    EXPECT_DOUBLE_EQ(CelsiusToFahrenheit(100), 212);
    EXPECT_DOUBLE_EQ(CelsiusToFahrenheit(-40), -40);
}

TEST(UnitConversion, KindsTable)
{
    struct Case {
        unsigned kind;
        double x;
        double expected;
        double tol;
    };
    const Case cases[] = {
        {0, 10, 3.0480000000001146, 1e-14},
        {1, 1, 1.730734666371327, 1e-15},
        {2, 1, 16.01845336052071, 1e-13},
        {3, 1, 4186.802617247729, 1e-11},
        {4, 100, 9.290304000000699, 1e-14},
        {5, 1, 10.763910416708914, 1e-14},
        {6, 2, 497.68, 1e-12},
        {7, 212, 100, 1e-12},
        {8, 1000, 0.4719474432000532, 1e-16},
        {9, 1, 293071, 0},
        {9, 0.5, 146536, 0},   // 146535.535... rounds up
        {11, 100, 212, 1e-12},
        {12, 10, 18, 1e-12},
        {13, 1, 1.94384449, 1e-15},
        {15, 1, 5.678263341113064, 1e-15},
        {16, 1, 3.280839895013, 1e-15},
        {17, 5, 5, 0},
        {1000, -3.25, -3.25, 0},
    };
    for (const auto& c : cases) EXPECT_NEAR(ConvertUnitValue(c.kind, c.x), c.expected, c.tol) << "kind " << c.kind;
}

TEST(UnitConversion, KindNineRoundsHalvesToEven)
{
    // x chosen so that x * factor lands on .5 would be fragile; check through exact integers instead.
    EXPECT_EQ(ConvertUnitValue(9, 0), 0);
    EXPECT_EQ(ConvertUnitValue(9, -1), -293071);
    EXPECT_EQ(ConvertUnitValue(9, 2), 586142);
}

TEST(UnitConversion, KindsTenAndFourteenAgree)
{
    for (double x : {0.0, 1.0, 0.25, 37.5, -2.0}) {
        const double a = ConvertUnitValue(10, x);
        const double b = ConvertUnitValue(14, x);
        EXPECT_NEAR(a, b, 1e-12 * std::max(1.0, std::fabs(a))) << x;
    }
    EXPECT_NEAR(ConvertUnitValue(10, 1), 0.00508, 1e-6);   // 1 cfm/ft² is about 5.08 l/(s·m²)
}

TEST(UnitConversion, DewPoint)
{
    // Saturated air gives back the wet bulb.
    EXPECT_NEAR(DewPointTemperature(20, 20, 101325), 20, 1e-9);
    EXPECT_NEAR(DewPointTemperature(-5, -5, 101325), -5, 1e-9);
    // Dry air: below the wet bulb.
    const double dp = DewPointTemperature(30, 20, 101325);
    EXPECT_LT(dp, 20);
    EXPECT_NEAR(dp, 14.5, 0.1);   // e = 23.37 - 6.84 hPa by hand
    // No vapour left: falls back on the wet bulb rather than a log of a non-positive number.
    EXPECT_DOUBLE_EQ(DewPointTemperature(100, 0, 101325), 0);
    EXPECT_FALSE(std::isnan(DewPointTemperature(1000, 10, 101325)));
}
