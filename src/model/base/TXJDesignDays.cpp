/*
 * Holds fourteen design-day values, plus a day, a month, a name and an abbreviation, for the
 * heating and cooling seasons. LoadValues fills them from the two custom EnergyPlus design-day
 * objects when both are loaded, otherwise from the reference city's line in the variable library,
 * and then derives values 9 to 13 from the others. Execute writes everything as DD_ fields of an
 * input file, and ExecuteMode writes one season as SP_ fields. Both read the stored values, so
 * LoadValues must run before them.
 */
#include "TXJDesignDays.h"

#include "Plat.Exceptions.h"
#include "Plat.Format.h"
#include "Plat.Text.h"
#include "TXJInputExpandFile.h"
#include "TXJInputFile.h"
#include "TXJSimulationGlobals.h"
#include "TXJvarList.h"
#include "XJ.EE.Sim.Factory.h"
#include "XJ.EE.Sim.Links.h"
#include "XJ.UnitConversion.h"

namespace {

// These tables are indexed by the transfer mode, heating 0 and cooling 1.
constexpr const char* SeasonSuffix[2] = {"CH", "RF"};
constexpr const char* SeasonWord[2] = {"heating", "cooling"};
constexpr const char* SeasonName[2] = {"Winter", "Summer"};
constexpr int WeekMonth[2] = {1, 7};
// Design weeks: heating uses January 14 and 21, cooling July 1 and 8.
constexpr int WeekDays[2][2] = {{14, 21}, {1, 8}};
// Heating values 0..3 and cooling values 4..8 come from these fields of the design-day object.
constexpr int HeatingFields[4] = {1, 4, 5, 6};
constexpr int CoolingFields[5] = {1, 2, 3, 5, 6};

std::string RunPeriodText(int month, int day, int year)
{
    // A month outside 1 to 12 gives an empty code, so month 13, day 21, year 2009 reads "
    // 21,2009".
    const std::string code =
        month >= 1 && month <= 12 ? std::string(MonthCodes[static_cast<std::size_t>(month - 1)]) : "";
    return code + " " + std::to_string(day) + "," + std::to_string(year);
}

}   // namespace

TXJDesignDays::TXJDesignDays(TXJProject* cProject) : Fproject(cProject) {}

TXJDesignDays::~TXJDesignDays() = default;

// One list alone is not enough; in that case LoadValues uses the reference city.
bool TXJDesignDays::HaveCustomValues() const { return FCustomValues[0].Count() > 0 && FCustomValues[1].Count() > 0; }

void TXJDesignDays::LoadCustomValues(TXJEnergyTransfertMode Mode, const plat::TStringList& Lines)
{
    // at() throws for a mode other than 0 or 1.
    FCustomValues.at(Mode).Assign(Lines);
}

const plat::TStringList& TXJDesignDays::GetCustomValues(TXJEnergyTransfertMode Mode) const
{
    return FCustomValues.at(Mode);
}

void TXJDesignDays::LoadValues()
{
    if (HaveCustomValues())
        LoadCustom();
    else
        LoadReferenceCity();
    ComputeDerivedValues();
}

void TXJDesignDays::LoadCustom()
{
    // The objects are EnergyPlus's: its layer registers the reader that splits them into fields.
    if (!FExpand) FExpand = ModelFactories().NewExpandFile(ctEPlus, nullptr);
    if (!FExpand)
        throw plat::Exception("Aucun lecteur d'entrée EnergyPlus n'est inscrit : les jours de calcul du fichier "
                              "météo ne peuvent être lus.");
    FExpand->LoadStrings(FCustomValues[etmHeating]);
    // Fields 10 and 11 of each object hold the day and the month of its design day.
    for (int i = 0; i < 4; ++i) FValues[static_cast<std::size_t>(i)] = FExpand->GetFloat(HeatingFields[i], 0);
    const std::string name = plat::Trim(FExpand->GetValue(0));
    const std::size_t blank = name.find(' ');
    // Only the first word of field 0 is kept ("ABC DEF" gives "ABC"), and the abbreviation is its
    // first 12 characters.
    FName = blank == std::string::npos ? name : name.substr(0, blank);
    FAbrev = plat::Copy(FName, 1, 12);
    FDay[etmHeating] = FExpand->GetInteger(10);
    FMonth[etmHeating] = FExpand->GetInteger(11);
    FExpand->LoadStrings(FCustomValues[etmCooling]);
    for (int i = 0; i < 5; ++i) FValues[static_cast<std::size_t>(4 + i)] = FExpand->GetFloat(CoolingFields[i], 0);
    FDay[etmCooling] = FExpand->GetInteger(10);
    FMonth[etmCooling] = FExpand->GetInteger(11);
}

void TXJDesignDays::LoadReferenceCity()
{
    const TXJReferenceCity city = XJProjectReferenceCity(Fproject);
    FAbrev = std::string(ReferenceCityCodes[city]);
    FName = std::string(ReferenceCityNames[city]);
    // Values are zeroed first, so a city missing from the library keeps no values from an earlier
    // load.
    FValues.fill(0);
    // A library without the section or the city leaves the values at 0; items past the fourteenth are
    // ignored.
    if (const TXJInputFile* lib = SimulationGlobals().VariableLibrary.Get()) {
        const std::unique_ptr<plat::TStringList> lines = lib->GetStrings("V.DESIGN.DAYS");
        const int i = lines ? lines->IndexOfName(FAbrev) : -1;
        if (i >= 0) {
            const std::vector<std::string> items = plat::SplitText(lines->ValueFromIndex(i), "|");
            // Items 9 to 13 read here are overwritten afterwards by ComputeDerivedValues.
            for (std::size_t k = 0; k < items.size() && k < FValues.size(); ++k)
                FValues[k] = plat::StrToFloatDef(plat::Trim(items[k]), 0, FileFormatSettings);
        }
    }
    // The reference city always uses January 21 and July 21.
    FDay = {21, 21};
    FMonth = {1, 7};
}

void TXJDesignDays::ComputeDerivedValues()
{
    // Value 9 is value 4 less value 5 (32 and 10 give 22). The second dew point lowers both value
    // 4 and value 6 by value 5, as this line does for value 4.
    FValues[9] = FValues[4] - FValues[5];
    FValues[10] = static_cast<double>(AzimuthSector(FValues[3]));
    FValues[11] = static_cast<double>(AzimuthSector(FValues[8]));
    FValues[12] = DewPointTemperature(FValues[4], FValues[6], FValues[1]);
    FValues[13] = DewPointTemperature(FValues[9], FValues[6] - FValues[5], FValues[1]);
}

double TXJDesignDays::GetValue(int i) const
{
    // Out-of-range indexes read as 0 instead of throwing.
    return i >= 0 && i < NbValues ? FValues[static_cast<std::size_t>(i)] : 0;
}

std::int32_t TXJDesignDays::GetDay(TXJEnergyTransfertMode Mode) const { return FDay.at(Mode); }

std::int32_t TXJDesignDays::GetMonth(TXJEnergyTransfertMode Mode) const { return FMonth.at(Mode); }

std::string TXJDesignDays::GetRunPeriod(TXJEnergyTransfertMode Mode) const
{
    return RunPeriodText(FMonth.at(Mode), FDay.at(Mode), XJProjectRunPeriodYear(Fproject));
}

std::string TXJDesignDays::GetRunPeriodWeek(TXJEnergyTransfertMode Mode, int k) const
{
    // Any k other than 0 selects the week's second day.
    return RunPeriodText(WeekMonth[Mode], WeekDays[Mode][k == 0 ? 0 : 1], XJProjectRunPeriodYear(Fproject));
}

void TXJDesignDays::Execute()
{
    // Nothing is written when no template library is loaded.
    if (TXJInputFile* input = SimulationGlobals().TemplateLibrary.Get()) Execute(*input);
}

void TXJDesignDays::Execute(TXJCustomInputFile& Input) const
{
    Input.addText("DD_V", FName);
    Input.addText("DD_W", FAbrev);
    for (TXJEnergyTransfertMode m : {etmHeating, etmCooling}) {
        const std::string s = SeasonSuffix[m];
        Input.addText("DD_RP" + s, GetRunPeriod(m));
        Input.addValue("DD_D" + s, static_cast<int>(FDay[m]));
        Input.addValue("DD_M" + s, static_cast<int>(FMonth[m]));
        Input.addText("DD_RP" + s + "0", GetRunPeriodWeek(m, 0));
        Input.addText("DD_RP" + s + "1", GetRunPeriodWeek(m, 1));
    }
    // The values go out as DD_0 to DD_13 after the per-season fields.
    for (int i = 0; i < NbValues; ++i) Input.addValue("DD_" + std::to_string(i), FValues[static_cast<std::size_t>(i)]);
}

void TXJDesignDays::ExecuteMode(TXJEnergyTransfertMode Mode)
{
    if (TXJInputFile* input = SimulationGlobals().TemplateLibrary.Get()) ExecuteMode(*input, Mode);
}

void TXJDesignDays::ExecuteMode(TXJCustomInputFile& Input, TXJEnergyTransfertMode Mode) const
{
    const bool heating = Mode == etmHeating;
    Input.addValue("SP_D", static_cast<int>(FDay.at(Mode)));
    Input.addValue("SP_M", static_cast<int>(FMonth.at(Mode)));
    Input.addText("SP_T", SeasonWord[Mode]);
    Input.addText("SP_S", SeasonName[Mode]);
    // Heating has one temperature, written as both SP_0 and SP_2, with 0 as SP_1; cooling writes
    // values 4, 5 and 6 there.
    Input.addValue("SP_0", heating ? FValues[0] : FValues[4]);
    Input.addValue("SP_1", heating ? 0.0 : FValues[5]);
    Input.addValue("SP_2", heating ? FValues[0] : FValues[6]);
    Input.addValue("SP_3", FValues[1]);
    Input.addValue("SP_4", heating ? FValues[2] : FValues[7]);
    Input.addValue("SP_5", heating ? FValues[3] : FValues[8]);
    // SP_6 is the mode number itself: 0 for heating, 1 for cooling.
    Input.addValue("SP_6", static_cast<double>(Mode), 2);
}

void TXJDesignDays::Vlist(TXJvarList& sl)
{
    sl.AddNodeAndTitle(ClassName());
    sl.addFmt("HaveCustomValues", std::string(YesNoTexts(HaveCustomValues() ? 1 : 0)));
    sl.addFmt("Name", FName);
    sl.addFmt("Abrev", FAbrev);
    for (TXJEnergyTransfertMode m : {etmHeating, etmCooling}) {
        const std::string s = SeasonSuffix[m];
        sl.addFmt("DesignDays[" + s + "].count", FCustomValues[m].Count());
        sl.addFmt("Day[" + s + "]", static_cast<int>(FDay[m]));
        sl.addFmt("Month[" + s + "]", static_cast<int>(FMonth[m]));
        sl.addFmt("RunPeriod[" + s + "]", GetRunPeriod(m));
        sl.addFmt("RunPeriodWeek[" + s + ",0]", GetRunPeriodWeek(m, 0));
        sl.addFmt("RunPeriodWeek[" + s + ",1]", GetRunPeriodWeek(m, 1));
    }
    sl.SetGoSort(false);
    for (int i = 0; i < NbValues; ++i)
        sl.addFmt("Values[" + std::to_string(i) + "]", FValues[static_cast<std::size_t>(i)], 4, 15);
    sl.DecLevel(1);
}
