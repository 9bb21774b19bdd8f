/*
 * Converts between temperature scales, derives a dew point from dry- and wet-bulb temperatures,
 * and applies a numbered table of unit conversions, most of them a multiplication done in long
 * double before narrowing to double.
 */
#include "XJ.UnitConversion.h"

#include <cmath>

namespace {

// Half to even without the range errors of the integer rounding: never raises.
long double RoundHalfEvenLD(long double v)
{
    if (!std::isfinite(v)) return v;
    const long double f = std::floor(v);
    const long double diff = v - f;
    if (diff > 0.5L) return f + 1;
    if (diff < 0.5L) return f;
    // Exactly halfway, the even neighbour wins, so 2.5 gives 2 and 3.5 gives 4.
    return std::fmod(f, 2.0L) == 0 ? f : f + 1;
}

}   // namespace

double FahrenheitToCelsius(double F) { return (F - 32) / 1.8; }

double CelsiusToFahrenheit(double C) { return C * 1.8 + 32; }

double DewPointTemperature(double DryBulb, double WetBulb, double Pressure)
{
    const double T = DryBulb;
    const double Tw = WetBulb;
    const double es = 6.108 * std::exp(17.27 * Tw / (Tw + 237.3));
    const double e = es - 0.00066 * (1 + 0.00115 * Tw) * (T - Tw) * (Pressure / 100);
    const double r = e / 6.108;
    // A non-positive or NaN ratio has no logarithm, so the wet-bulb temperature is returned
    // instead.
    if (!(r > 0)) return Tw;
    const double m = std::log(r) / 17.27;
    // m equal to 1 would divide by zero below.
    if (m == 1) return Tw;
    return 237.3 * m / (1 - m);
}

double ConvertUnitValue(unsigned Kind, double X)
{
    const long double x = X;
    switch (Kind) {
    case 0: return double(x * 0.30480000000001146L);
    case 1: return double(x * 1.730734666371327L);
    case 2: return double(x * 16.01845336052071L);
    case 3: return double(x * 4186.802617247729L);
    case 4: return double(x * 0.09290304000000699L);
    case 5: return double(x * 10.763910416708914L);
    case 6: return double(x * 248.84L);
    case 7: return FahrenheitToCelsius(X);
    case 8: return double(x * 0.0004719474432000532L);
    // The only product rounded to a whole number, half to even.
    case 9: return double(RoundHalfEvenLD(x * 293071.0701722224L));
    // Kind 8 is applied first and its result fed to kind 5; unknown kinds return X unchanged.
    case 10: return ConvertUnitValue(5, ConvertUnitValue(8, X));
    case 11: return CelsiusToFahrenheit(X);
    case 12: return double(x * 1.8L);
    case 13: return double(x * 1.94384449L);
    case 14: return double(x * 0.4719474432000532L / 1000 / 0.09290304000000699L);
    case 15: return double(x * 5.678263341113064L);
    case 16: return double(x * 3.280839895013L);
    default: return X;
    }
}
