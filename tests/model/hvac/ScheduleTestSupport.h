#pragma once
// Small builders of the schedule and curve tests: a string list of lines, a flat day of values.
#include <string>
#include <vector>

#include "Plat.StringList.h"
#include "TXJscheduleList.h"

namespace scheduletest {

inline plat::TStringList List(const std::vector<std::string>& Lines)
{
    plat::TStringList sl;
    for (const auto& l : Lines) sl.Add(l);
    return sl;
}

inline tSchValues Flat(double v)
{
    tSchValues r{};
    r.fill(v);
    return r;
}

}   // namespace scheduletest
