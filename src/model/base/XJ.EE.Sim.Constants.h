#pragma once
// The conversion factors of the model, written once with the digits the engines' inputs were checked
// against. None is derived from another: the digits are the values.

// BTU/h in one kW as the cooking powers and the billed electricity count it.
inline constexpr double BtuhPerKwCooking = 3412.969;
// BTU/h in one kW, for the other loads.
inline constexpr double BtuhPerKwExact = 3412.14163312794;
// Feet in one metre.
inline constexpr double FeetPerMetre = 3.280839895013;
// Square feet in one square metre.
inline constexpr double SquareFeetPerM2 = 10.763910416708912862;
// Metres in one foot.
inline constexpr double MetresPerFoot = 0.30480000000001145;
// Square metres in one square foot.
inline constexpr double M2PerSquareFoot = 0.09290304000000699;
// Inch-pound thermal resistance (h·ft²·°F/BTU) of one RSI (m²·K/W); also W/m²·K per BTU/h·ft²·°F.
inline constexpr double RPerRsi = 5.6782633411130639715;
// W/m·K in one BTU/h·ft·°F (conductivity).
inline constexpr double WPerMKPerBtuhFtF = 1.730734666371327;
// RSI (m²·K/W) of one inch-pound thermal resistance (h·ft²·°F/BTU).
inline constexpr double RsiPerR = 0.17611018368231898514;
// The SI perimeter resistance of a floor whose perimeter or F-factor is nil: the inch-pound 1000 in RSI.
inline constexpr double NoPerimeterRsi = 176.110183682319;
// Joules that warm one cubic metre of water by one kelvin.
inline constexpr double WaterJPerM3K = 4180000;
// Pascals in one inch of water (fan pressures).
inline constexpr double PascalsPerInchOfWater = 248.84;

// Refrigeration: BTU/h in one W of a display cabinet's load, the EER of a COP of 1, BTU/h in one ton of
// refrigeration and the condenser fan kW per ton.
inline constexpr double RefrigerationBtuhPerW = 3.412969;
inline constexpr double EerPerCop = 3.41214163312794;
inline constexpr double RefrigerationBtuhPerTon = 12000;
inline constexpr double CondenserKwPerTon = 0.000105;

// Watts in one million BTU per hour (the plant's equipment powers).
inline constexpr double WattsPerMillionBtuh = 293071.07017222238713;
// Cubic metres per second in one cubic foot per minute (air flows), and BTU/h in one watt (coil capacities).
inline constexpr double M3sPerCfm = 0.00047194744320005324;
inline constexpr double BtuhPerW = 3.41214163312794;
