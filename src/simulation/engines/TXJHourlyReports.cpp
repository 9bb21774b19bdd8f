#include "TXJHourlyReports.h"

#include <algorithm>
#include <cmath>

#include "Plat.Exceptions.h"
#include "Plat.StringList.h"
#include "XJ.EE.Sim.Links.h"

TXJHourlyReports::TXJHourlyReports(TXJCustomBuilding* cBuilding)
    : TXJObject("hr"), FBuilding(cBuilding), FStatsDates(XJCreate<TXJHourlyReportsDates>(this)),
      FFilterValues(XJCreate<TXJHourlyReportsFilterStats>(this))
{}

TXJHourlyReports::~TXJHourlyReports() = default;

int TXJHourlyReports::NbTitles() const
{
    return std::min(XJBuildingNbOfTitlesHourlyReports(FBuilding), rHourlyReportResults::NbTitleLines);
}

std::string TXJHourlyReports::GetTag() const
{
    return "hr";
}

std::string TXJHourlyReports::GetHourlyFilename(bool TextForm) const
{
    return XJBuildingFileName(FBuilding) + GetTag() + (TextForm ? ".txt" : ".xls");
}

void TXJHourlyReports::SetResults(std::vector<rHourlyReportResults> cResults, std::vector<std::int32_t> cMonths)
{
    Results = std::move(cResults);
    Months = std::move(cMonths);
    FNbResults = static_cast<std::int32_t>(Results.size());
    FNbValues = static_cast<std::int32_t>(Months.size());
}

void TXJHourlyReports::ExecuteStats()
{
    std::array<int, 13> hours{};
    int allHours = 0;
    for (auto& r : Results)
        for (int p = 0; p < 13; ++p) {
            r.vStats[0][p] = StatMinStart;
            r.vStats[1][p] = StatMaxStart;
            r.vStats[2][p] = 0;
            r.vStats[3][p] = 0;
        }
    const int nbHours = std::min<int>(FNbValues, static_cast<int>(Months.size()));
    for (int h = 0; h < nbHours; ++h) {
        const int m = Months[static_cast<std::size_t>(h)];
        if (m < 0 || m > 12)
            continue;
        ++hours[static_cast<std::size_t>(m)];
        ++allHours;
        for (auto& r : Results) {
            if (h >= static_cast<int>(r.values.size()))
                continue;
            const double v = r.values[static_cast<std::size_t>(h)];
            r.vStats[0][m] = std::min(r.vStats[0][m], v);
            r.vStats[1][m] = std::max(r.vStats[1][m], v);
            r.vStats[3][m] += v;
        }
    }
    for (auto& r : Results) {
        for (int m = 0; m < 12; ++m) {
            if (hours[static_cast<std::size_t>(m)] > 0)
                r.vStats[2][m] = r.vStats[3][m] / hours[static_cast<std::size_t>(m)];
            r.vStats[3][12] += r.vStats[3][m];
            r.vStats[0][12] = std::min(r.vStats[0][12], r.vStats[0][m]);
            r.vStats[1][12] = std::max(r.vStats[1][12], r.vStats[1][m]);
        }
        if (allHours > 0)
            r.vStats[2][12] = r.vStats[3][12] / allHours;
        for (int p = 0; p < 13; ++p)
            for (int k = 0; k < 2; ++k)
                if (std::abs(r.vStats[k][p]) == StatMinStart)
                    r.vStats[k][p] = 0;
    }
}

void TXJHourlyReports::ExecuteStats(bool FirstPeriod, int First, int Last, const std::vector<std::int32_t>& Series,
                                    std::vector<TXJStatsValue>& Stats, std::vector<TXJStatsValue>& Accum) const
{
    Last = std::min(Last, FNbValues - 1);
    Stats.resize(std::max(Stats.size(), Series.size()));
    Accum.resize(std::max(Accum.size(), Series.size()));
    if (FirstPeriod)
        for (auto& a : Accum)
            a = {StatMinStart, StatMaxStart, 0, 0};
    const int nbRead = Last >= First ? Last - First + 1 : 0;
    for (std::size_t k = 0; k < Series.size(); ++k) {
        TXJStatsValue s{StatMinStart, StatMaxStart, 0, 0};
        const int idx = Series[k];
        const bool known = idx >= 0 && idx < static_cast<int>(Results.size());
        for (int h = std::max(First, 0); known && h <= Last; ++h) {
            const auto& values = Results[static_cast<std::size_t>(idx)].values;
            if (h >= static_cast<int>(values.size()))
                break;
            const double v = values[static_cast<std::size_t>(h)];
            s.Min = std::min(s.Min, v);
            s.Max = std::max(s.Max, v);
            s.Sum += v;
        }
        if (nbRead == 0 || !known) {
            // an empty period has statistics of 0 and leaves the totals alone
            Stats[k] = {};
            continue;
        }
        s.Avg = s.Sum / nbRead;
        Stats[k] = s;
        Accum[k].Min = std::min(Accum[k].Min, s.Min);
        Accum[k].Max = std::max(Accum[k].Max, s.Max);
        Accum[k].Sum += s.Sum;
    }
}

void TXJHourlyReports::Add(const std::string& /*Line*/)
{
    plat::RaiseAbstractError("TXJHourlyReports", "Add");
}

void TXJHourlyReports::Load()
{
    plat::RaiseAbstractError("TXJHourlyReports", "Load");
}

bool TXJHourlyReports::HasSectionReports(TXJDoe2SectionType /*Section*/) const
{
    plat::RaiseAbstractError("TXJHourlyReports", "HasSectionReports");
}

void TXJHourlyReports::WriteTable(plat::TStringList& /*Lines*/) const
{
    plat::RaiseAbstractError("TXJHourlyReports", "WriteTable");
}

void TXJHourlyReports::Execute()
{
    plat::RaiseAbstractError("TXJHourlyReports", "Execute");
}
