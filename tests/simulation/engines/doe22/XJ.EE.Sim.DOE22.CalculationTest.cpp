#include <gtest/gtest.h>

#include <string>

#include "XJ.EE.Sim.DOE22.Basics.h"
#include "XJ.EE.Sim.Types.h"

namespace {

TEST(TDoe22CalculationKeywords, MeterOfEachHeatSourceFallsBackToElectricOrGas)
{
    const TXJDOE22Calculation calc;
    const struct {
        TXJHeatingSource Source;
        const char* Meter;
    } cases[] = {
        {hsNone, "M-NGAS"},       {hsElectricity, "M-ELEC"}, {hsHotWater, "M-ELEC"},
        {hsNaturalGas, "M-NGAS"}, {hsPropane, "M-PROP"},     {hsMazoutOil, "M-MAZO"},
        {hsHeatPump, "M-ELEC"},   {hsProcess, "M-NGAS"},     {hsHotLtWater, "M-NGAS"},
    };
    for (const auto& c : cases) EXPECT_EQ(calc.GetMeterKeyword(c.Source), c.Meter) << static_cast<int>(c.Source);
}

TEST(TDoe22CalculationKeywords, HourlyVariablesNameTheMeterAndTheEndUse)
{
    const TXJDOE22Calculation calc;
    EXPECT_EQ(calc.GetTotalItemKeyword(etElectricity), "M-ELEC|TOTAL|USAGE");
    EXPECT_EQ(calc.GetTotalItemKeyword(etNaturalGas), "M-NGAS|TOTAL|USAGE");
    EXPECT_EQ(calc.GetTotalItemKeyword(etPropane), "M-PROP|TOTAL|USAGE");
    EXPECT_EQ(calc.GetUsageItemKeyword(ueAreaLights), "M-ELEC|LIGHT|END USE");
    EXPECT_EQ(calc.GetUsageItemKeyword(ueTotal), "M-ELEC|TOTAL|USAGE");
}

}   // namespace
