#pragma once
// A custom schedule written in EnergyPlus form: day profiles, weeks and the yearly schedule of its periods.
#include <memory>
#include <string>

#include "Plat.StringList.h"
#include "TXJscheduleList.h"

class TXJCustomCalculation;

class TXJEplusScheduleList : public TXJscheduleList {
public:
    TXJEplusScheduleList(const std::string& cId, TXJCustomCalculation* cCalculation);

    TXJCustomCalculation* Calculation() const { return Fcalculation; }

    // The schedule's EnergyPlus lines (day profiles, weeks, periods); every section is emitted into the input.
    std::unique_ptr<plat::TStringList> BuildEplusText(const std::string& SchName);

private:
    // Not owned.
    TXJCustomCalculation* Fcalculation;
};
