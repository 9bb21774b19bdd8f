/*
 * Writes one custom schedule in EnergyPlus form through the template library's input. Every
 * enabled day profile with an id becomes an SCH.SD0 section of 24 hourly values, and every enabled
 * week an SCH.SW0 section naming eight day profiles. An SCH.SY0 header then opens the yearly
 * schedule, followed by one SCH.SY1 piece per usable period. Each emitted section is also
 * appended, in order, to the returned list. Periods chain: the first starts on 1 January and each
 * next one the day after the previous one ends.
 */
#include "TXJEplusScheduleList.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "Plat.DateTime.h"
#include "Plat.Format.h"
#include "Plat.StringList.h"
#include "TXJCustomCalculation.h"
#include "TXJFileBuildingGeometry.h"
#include "TXJInputFile.h"
#include "TXJSimulationGlobals.h"
#include "TXJscheduleList.h"
#include "XJ.UnitConversion.h"
#include "XJ.typesunit.h"
#include "XJ.utils.h"

// ---------------------------------------------------------------------------------------------------------
// TXJEplusScheduleList

TXJEplusScheduleList::TXJEplusScheduleList(const std::string& cId, TXJCustomCalculation* cCalculation)
    : TXJscheduleList(cId), Fcalculation(cCalculation)
{}

std::unique_ptr<plat::TStringList> TXJEplusScheduleList::BuildEplusText(const std::string& SchName)
{
    // The list stays empty, and nothing is emitted, when no template library is loaded.
    auto result = std::make_unique<plat::TStringList>();
    TXJInputFile* input = SimulationGlobals().TemplateLibrary.Get();
    if (!input) return result;
    auto add = [&result](const std::unique_ptr<plat::TStringList>& lines) {
        if (lines) result->AddStrings(*lines);
    };
    // The number picture from FnbDigits: 0 gives "0", while 2 and -2 both give "0.00".
    const std::string picture =
        FnbDigits == 0 ? std::string("0") : "0." + std::string(static_cast<std::size_t>(std::abs(FnbDigits)), '0');
    // A first hourly value above 1 marks a temperature schedule, written in Celsius. A schedule
    // without periods is never one.
    const bool temperatures = nbPeriods > 0 && GetHourValue(0, 0, 0) > 1;
    // Names go into the input as they stand: what came from outside is made harmless first.
    const std::string tag = CleanEngineText(GetTag());
    // The schedule tag plus the day's id; an index outside the days gives the bare tag.
    auto dayTag = [this, &tag](int Day) {
        return tag +
            (Day >= 0 && Day < nbDays ? CleanEngineText(Days[static_cast<std::size_t>(Day)].Id) : std::string());
    };
    input->addText("ID", CleanEngineText(FID));

    for (int i = 0; i < nbDays; ++i) {
        const rSchDay& d = Days[static_cast<std::size_t>(i)];
        if (!d.Enabled || d.Id.empty()) continue;
        input->addText("TAGD", dayTag(i));
        for (int h = 0; h < 24; ++h) {
            double v = d.Values[static_cast<std::size_t>(h)];
            // Outside temperature schedules, the value -999 is written as 1.
            if (temperatures)
                v = FahrenheitToCelsius(v);
            else if (v == -999)
                v = 1;
            // A negative FnbDigits takes the picture "0" for whole values only, so their decimals
            // are dropped; other values keep the full picture.
            const bool whole = v == std::trunc(v);
            input->addText(
                "VLR" + std::to_string(h),
                plat::FormatFloat(FnbDigits >= 0 || !whole ? picture : std::string("0"), v, FileFormatSettings));
        }
        add(input->AddSectionSL("SCH.SD0"));
    }

    for (int w = 0; w < nbWeeks; ++w) {
        const rSchWeek& week = Weeks[static_cast<std::size_t>(w)];
        if (!week.Enabled) continue;
        input->addText("TAGW", tag + CleanEngineText(week.Id));
        // The eight day slots each take their own profile, unless SameDaysIdx names one profile
        // for all of them.
        for (int t = 0; t < 8; ++t)
            input->addText(
                "TAGD" + std::to_string(t),
                dayTag(week.SameDaysIdx >= 0 ? week.SameDaysIdx : week.DaysIdx[static_cast<std::size_t>(t)]));
        add(input->AddSectionSL("SCH.SW0"));
    }

    input->addText("SCHNAME", CleanEngineText(SchName));
    input->AddSection("SCH.SY0");

    // The periods that write an object; the last of them closes the yearly schedule.
    std::vector<int> written;
    for (int k = 0; k < nbPeriods; ++k) {
        const rSchPeriod& p = Periods[static_cast<std::size_t>(k)];
        if (p.Enabled && p.WeekIdx >= 0 && p.WeekIdx < nbWeeks) written.push_back(k);
    }
    const double first = Fcalculation ? Fcalculation->GetStartDate() : 0;
    // The year only gives month lengths; 2001 is used when there is no calculation start date.
    const int year = first > 0 ? plat::YearOf(first) : 2001;
    int month = 1, day = 1;
    for (std::size_t n = 0; n < written.size(); ++n) {
        const rSchPeriod& p = Periods[static_cast<std::size_t>(written[n])];
        input->addValue("NO", static_cast<int>(n + 1));
        // Every piece but the last ends with a comma, so the last piece closes the object.
        input->addText("SEP", n + 1 == written.size() ? ";" : ",");
        input->addText("TAGW", tag + CleanEngineText(Weeks[static_cast<std::size_t>(p.WeekIdx)].Id));
        input->addValue("DAT0", month);
        input->addValue("DAT1", day);
        input->addValue("DAT2", static_cast<int>(p.month));
        input->addValue("DAT3", static_cast<int>(p.Day));
        // The next period starts the day after this one ends.
        const int endMonth = std::clamp(static_cast<int>(p.month), 1, 12);
        const int endDay = std::clamp(static_cast<int>(p.Day), 1, plat::DaysInMonth(year, endMonth));
        if (endDay < plat::DaysInMonth(year, endMonth)) {
            month = endMonth;
            day = endDay + 1;
        } else {
            month = endMonth % 12 + 1;
            day = 1;
        }
        add(input->AddSectionSL("SCH.SY1"));
    }
    return result;
}
