#pragma once
// Temperatures, dew point and the numbered imperial-to-SI conversions used by the engine-input templates.

double FahrenheitToCelsius(double F);
double CelsiusToFahrenheit(double C);
// DryBulb and WetBulb in °C, Pressure in Pa; the dew point in °C (the wet bulb where the log is undefined).
double DewPointTemperature(double DryBulb, double WetBulb, double Pressure);
// X converted by the conversion kind (0..16); any other kind leaves X unchanged.
double ConvertUnitValue(unsigned Kind, double X);
