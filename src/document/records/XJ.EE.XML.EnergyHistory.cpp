/*
 * Reads, cleans and totals energy billing periods and turns them into average annual consumptions.
 * Each TXMLHistory is one period whose day count, quantity and power are shell elements.
 * TXMLHistoryDataContainer holds the "DataItem" periods of one source and sums them.
 * TXMLHistoryContainer registers the five source lists, the summary and the four average cells.
 * ComputeAverages cleans every period before it totals, so the totals read the text the cleaning
 * wrote. The free helpers hold the text rules: KeepDigits and CleanPeriodNumber rewrite the text,
 * and ReadPeriodNumber parses it with the user's format settings.
 */
#include "XJ.EE.XML.EnergyHistory.h"

#include "Plat.FormatSettings.h"
#include "TXMLElementCoquille.h"
#include "XJ.EE.Sim.Types.h"
#include "XJ.EE.VarConvert.h"
#include "XJ.EE.XML.Usage.h"
#include "XJ.EE.kallib.h"
#include "XJ.typesunit.h"

using plat::IntfCast;
using plat::XmlClass;

namespace {

// Shared by AnnualKWh and the mazout 6 term, so both scale a per-day figure to a year the same
// way.
constexpr long double DaysPerYear = 365;
constexpr long double Mazout6Weight = 0.9074986614394743768L;
// One kWh is 3.6 MJ; this fills the second value set of each average cell.
constexpr long double KWhToMJ = 3.6L;

bool StartsAt(std::string_view Text, std::size_t i, std::string_view Part)
{
    // An empty part never matches. Otherwise an empty thousand separator would match at every
    // position, and CleanPeriodNumber would advance by zero forever.
    return !Part.empty() && Text.substr(i, Part.size()) == Part;
}

// Average of one list in kWh a year: quantity per day times 365, in kWh of the source's billing unit.
long double AnnualKWh(IXMLHistoryDataContainer& List, long double UnitKWh)
{
    // This divides by the day total, so callers must first check that TotalDays is above 0.
    // Example: 1000 units over 120 days with UnitKWh 1 gives 1000 / 120 * 365, about 3041.7 kWh.
    const int days = List.TotalDays();
    return UnitKWh * (static_cast<long double>(List.TotalQuantity()) / days * DaysPerYear);
}

}   // namespace

std::string KeepDigits(std::string_view Text)
{
    std::string out;
    for (char c : Text)
        if (c >= '0' && c <= '9') out += c;
    return out;
}

std::string CleanPeriodNumber(std::string_view Text)
{
    const plat::TFormatSettings& fs = UserFormatSettings;
    std::string out;
    bool decimal = false;
    std::size_t i = 0;
    while (i < Text.size()) {
        const char c = Text[i];
        // The thousand separator is tested before "." so that, when the user's thousand separator
        // is ".", a "." is dropped rather than taken as the decimal point. Example with thousand "
        // " and decimal ",": "1 234,5 kWh" gives "1234.5".
        if (StartsAt(Text, i, fs.ThousandSeparator)) {
            i += fs.ThousandSeparator.size();
        } else if (c >= '0' && c <= '9') {
            out += c;
            ++i;
        } else if (c == '.' || StartsAt(Text, i, fs.DecimalSeparator)) {
            // Only the first separator becomes "."; later ones are dropped but their digits stay,
            // so "1.2.3" gives "1.23".
            if (!decimal) out += '.';
            decimal = true;
            i += c == '.' ? 1 : fs.DecimalSeparator.size();
        } else {
            ++i;   // blanks (no-break ones too), letters, signs
        }
    }
    return out;
}

double ReadPeriodNumber(const std::string& Text)
{
    const plat::TFormatSettings& fs = UserFormatSettings;
    // Cleaned text holds a "." decimal point, which the user's settings would not read when their
    // decimal separator is something else, so "." is parsed as decimal then. Example with decimal
    // ",": "12.5" reads as 12.5. When the user's thousand separator is ".", the user's settings
    // are kept as they are.
    if (fs.DecimalSeparator != "." && fs.ThousandSeparator != "." && Text.find('.') != std::string::npos) {
        plat::TFormatSettings point = fs;
        point.DecimalSeparator.assign(1, '.');   // assign(): a string literal here trips a false GCC 12 -Wrestrict
        return TolerantStrToFloat(Text, point);
    }
    return TolerantStrToFloat(Text, fs);
}

// ---- One period -------------------------------------------------------------------------------------------

void TXMLHistory::RegisterChildClasses(plat::TXMLRegistrations& r) const
{
    // Registering these lets ChildAs hand the three children back as shell elements with a
    // Get_Value/Set_Value pair.
    r.Add("DayCount", XmlClass<TXMLElementCoquille>());
    r.Add("Quantity", XmlClass<TXMLElementCoquille>());
    r.Add("Power", XmlClass<TXMLElementCoquille>());
}
int TXMLHistory::Get_IsTemplate() { return VarToIntegerDef(FindChildValue("IsTemplate"), 0); }
int TXMLHistory::Get_Index() { return VarToIntegerDef(FindChildValue("Index"), 0); }
std::string TXMLHistory::Get_DisplayName() { return VarToStringDef(FindChildValue("DisplayName"), std::string()); }
IXMLElementCoquillePtr TXMLHistory::Get_DayCount() { return ChildAs<IXMLElementCoquille>("DayCount"); }
IXMLElementCoquillePtr TXMLHistory::Get_Quantity() { return ChildAs<IXMLElementCoquille>("Quantity"); }
IXMLElementCoquillePtr TXMLHistory::Get_Power() { return ChildAs<IXMLElementCoquille>("Power"); }
void TXMLHistory::Set_IsTemplate(int Value) { SetChildValue("IsTemplate", Value); }
void TXMLHistory::Set_Index(int Value) { SetChildValue("Index", Value); }
void TXMLHistory::Set_DisplayName(const std::string& Value) { SetChildValue("DisplayName", Value); }

void TXMLHistory::CleanValues()
{
    // Days keep digits only, so "30 j" becomes "30"; quantity and power keep one decimal point.
    auto days = Get_DayCount();
    days->Set_Value(KeepDigits(days->Get_Value()));
    auto quantity = Get_Quantity();
    quantity->Set_Value(CleanPeriodNumber(quantity->Get_Value()));
    auto power = Get_Power();
    power->Set_Value(CleanPeriodNumber(power->Get_Value()));
}

// ---- A list of periods ------------------------------------------------------------------------------------

void TXMLHistoryDataContainer::AfterConstruction() { SetItemTag("DataItem", XmlClass<TXMLHistory>()); }
std::shared_ptr<IXMLHistory> TXMLHistoryDataContainer::Get_Item(int Index)
{
    return IntfCast<IXMLHistory>(Nodes(Index));
}
std::shared_ptr<IXMLHistory> TXMLHistoryDataContainer::Add() { return IntfCast<IXMLHistory>(AddItem(-1)); }
std::shared_ptr<IXMLHistory> TXMLHistoryDataContainer::Insert(int Index)
{
    return IntfCast<IXMLHistory>(AddItem(Index));
}

int TXMLHistoryDataContainer::TotalDays()
{
    int total = 0;
    // A day count that does not read as an integer counts as 0, so a blank period adds nothing to
    // the divisor.
    for (int i = 0; i < Count(); ++i) total += TolerantStrToInt(Get_Item(i)->Get_DayCount()->Get_Value(), 0);
    return total;
}
double TXMLHistoryDataContainer::TotalQuantity()
{
    double total = 0;
    // Each quantity goes through ReadPeriodNumber, so cleaned "." text and text in the user's
    // format are both summed.
    for (int i = 0; i < Count(); ++i) total += ReadPeriodNumber(Get_Item(i)->Get_Quantity()->Get_Value());
    return total;
}
double TXMLHistoryDataContainer::TotalPower()
{
    double total = 0;
    for (int i = 0; i < Count(); ++i) total += ReadPeriodNumber(Get_Item(i)->Get_Power()->Get_Value());
    return total;
}
double TXMLHistoryDataContainer::AnnualQuantity()
{
    const int days = TotalDays();
    // Zero days gives 0 instead of dividing. Example: 600 over 60 days gives 600 / 60 * 365 =
    // 3650.
    return days != 0 ? TotalQuantity() / days * 365 : 0;
}
double TXMLHistoryDataContainer::AnnualPower()
{
    const int days = TotalDays();
    return days != 0 ? TotalPower() / days * 365 : 0;
}
void TXMLHistoryDataContainer::CleanValues()
{
    // Rewrites the document text of every period in place; nothing is held in memory.
    for (int i = 0; i < Count(); ++i) Get_Item(i)->CleanValues();
}

// ---- The history ------------------------------------------------------------------------------------------

void TXMLHistoryContainer::RegisterChildClasses(plat::TXMLRegistrations& r) const
{
    // The five source lists share one class, each a separate "DataItem" collection.
    for (const char* list : {"ElectricityHistory", "PropaneHistory", "GazHistory", "Mazout2History", "Mazout6History"})
        r.Add(list, XmlClass<TXMLHistoryDataContainer>());
    r.Add("HistorySummary", XmlClass<TXMLHistorySummary>());
    for (const char* cell : {"AverageAnnualElectricityConsumption", "AverageAnnualGasConsumption",
                             "AverageAnnualPropaneConsumption", "AverageAnnualMazoutConsumption"})
        r.Add(cell, XmlClass<TXMLElementCoquille>());
}

int TXMLHistoryContainer::Get_Index() { return VarToIntegerDef(FindChildValue("Index"), 0); }
int TXMLHistoryContainer::Get_MinOccurs() { return VarToIntegerDef(FindChildValue("MinOccurs"), 0); }
// Defaults to 99 when missing, while Index and MinOccurs default to 0.
int TXMLHistoryContainer::Get_MaxOccurs() { return VarToIntegerDef(FindChildValue("MaxOccurs"), 99); }
IXMLHistoryDataContainerPtr TXMLHistoryContainer::Get_ElectricityHistory()
{
    return ChildAs<IXMLHistoryDataContainer>("ElectricityHistory");
}
IXMLHistoryDataContainerPtr TXMLHistoryContainer::Get_PropaneHistory()
{
    return ChildAs<IXMLHistoryDataContainer>("PropaneHistory");
}
IXMLHistoryDataContainerPtr TXMLHistoryContainer::Get_GazHistory()
{
    return ChildAs<IXMLHistoryDataContainer>("GazHistory");
}
IXMLHistoryDataContainerPtr TXMLHistoryContainer::Get_Mazout2History()
{
    return ChildAs<IXMLHistoryDataContainer>("Mazout2History");
}
IXMLHistoryDataContainerPtr TXMLHistoryContainer::Get_Mazout6History()
{
    return ChildAs<IXMLHistoryDataContainer>("Mazout6History");
}
std::shared_ptr<IXMLHistorySummary> TXMLHistoryContainer::Get_HistorySummary()
{
    return ChildAs<IXMLHistorySummary>("HistorySummary");
}
IXMLElementCoquillePtr TXMLHistoryContainer::Get_AverageAnnualElectricityConsumption()
{
    return ChildAs<IXMLElementCoquille>("AverageAnnualElectricityConsumption");
}
IXMLElementCoquillePtr TXMLHistoryContainer::Get_AverageAnnualGasConsumption()
{
    return ChildAs<IXMLElementCoquille>("AverageAnnualGasConsumption");
}
IXMLElementCoquillePtr TXMLHistoryContainer::Get_AverageAnnualPropaneConsumption()
{
    return ChildAs<IXMLElementCoquille>("AverageAnnualPropaneConsumption");
}
IXMLElementCoquillePtr TXMLHistoryContainer::Get_AverageAnnualMazoutConsumption()
{
    return ChildAs<IXMLElementCoquille>("AverageAnnualMazoutConsumption");
}
void TXMLHistoryContainer::Set_Index(int Value) { SetChildValue("Index", Value); }
void TXMLHistoryContainer::Set_MinOccurs(int Value) { SetChildValue("MinOccurs", Value); }
void TXMLHistoryContainer::Set_MaxOccurs(int Value) { SetChildValue("MaxOccurs", Value); }

void TXMLHistoryContainer::ComputeAverages()
{
    IXMLHistoryDataContainerPtr electricity = Get_ElectricityHistory();
    IXMLHistoryDataContainerPtr propane = Get_PropaneHistory();
    IXMLHistoryDataContainerPtr gas = Get_GazHistory();
    IXMLHistoryDataContainerPtr mazout2 = Get_Mazout2History();
    IXMLHistoryDataContainerPtr mazout6 = Get_Mazout6History();
    // Cleaning comes before any total, so the averages are computed from the same text the
    // document keeps.
    for (const auto& list : {electricity, propane, gas, mazout2, mazout6}) list->CleanValues();

    const auto average = [](IXMLHistoryDataContainer& List, long double UnitKWh) -> double {
        // A day total of zero or less gives 0 instead of dividing. Electricity passes 1 as its
        // unit, so its quantities count as kWh directly.
        return List.TotalDays() > 0 ? static_cast<double>(AnnualKWh(List, UnitKWh)) : 0.0;
    };
    Get_AverageAnnualElectricityConsumption()->Set_ValueDouble(average(*electricity, 1));
    Get_AverageAnnualGasConsumption()->Set_ValueDouble(average(*gas, EnergyUnitToKWh(etNaturalGas)));
    Get_AverageAnnualPropaneConsumption()->Set_ValueDouble(average(*propane, EnergyUnitToKWh(etPropane)));
    IXMLElementCoquillePtr mazout = Get_AverageAnnualMazoutConsumption();
    // Mazout 2 sets the cell, and mazout 6 is then added to it, so the one mazout cell holds both
    // oils.
    mazout->Set_ValueDouble(average(*mazout2, EnergyUnitToKWh(etMazoutOil)));
    if (mazout6->TotalDays() > 0) {
        // Uses the AnnualKWh formula with the quantity first scaled by Mazout6Weight, priced at
        // the kWh per unit of etMazoutOil. The term stays in long double until the sum is written.
        const long double weighted = EnergyUnitToKWh(etMazoutOil) *
            (static_cast<long double>(mazout6->TotalQuantity()) * Mazout6Weight / mazout6->TotalDays() * DaysPerYear);
        mazout->Set_ValueDouble(static_cast<double>(mazout->Get_ValueDouble() + weighted));
    }
    // Runs after all four kWh values are final, the mazout 6 addition included, so each MJ value
    // is 3.6 times the stored kWh. For example, 3041.7 kWh gives about 10950 MJ.
    for (const auto& cell : {Get_AverageAnnualElectricityConsumption(), Get_AverageAnnualGasConsumption(),
                             Get_AverageAnnualPropaneConsumption(), mazout})
        cell->Set_PEBCValueDouble(static_cast<double>(cell->Get_ValueDouble() * KWhToMJ));
}
