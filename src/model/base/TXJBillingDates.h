#pragma once
// The billing periods of the simulation project: for each of the four billed energies the dates that close
// its billing periods (n dates make n - 1 periods), and the overall period they span. Dates are the
// platform's date numbers, whole days; -1 stands for a missing date.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "XJ.EE.Sim.Types.h"
#include "XJ.basics.h"

class TXJProject;
class TXJBillingDates;

// The dates of one energy, in the order they were added (never sorted).
class TXJBillingDate : public TXJObjectOfList {
public:
    TXJBillingDate(TXJBillingDates* cBillingDates, TXJEnergyType cTypeOf);

    TXJEnergyType TypeOf() const { return FTypeOf; }
    TXJBillingDates* BillingDates() const { return FBillingDates; }
    std::int32_t NbDates() const { return FNbDates; }

    // Date i, or -1 outside the stored dates.
    double GetDate(int i) const;
    // Appends the date unless an equal one is stored.
    void AddDate(double Date);
    // An impossible date raises the platform's date-encoding error.
    void AddDate(int Year, int Month, int Day);
    // A comma text of exactly three integers (year, month, day); anything else is ignored.
    void AddDate(const std::string& Text);
    void ClearDates();

    // Kind 0 FirstDate, 1 SplitLastDate, 2 SplitFirstDate, 3 LastDate; -1 for another kind.
    double GetIndexedDate(int Kind) const;
    double FirstDate() const { return GetIndexedDate(0); }
    double SplitLastDate() const { return GetIndexedDate(1); }
    double SplitFirstDate() const { return GetIndexedDate(2); }
    double LastDate() const { return GetIndexedDate(3); }
    // The year of the first or last stored date (1899 for a missing one).
    int YearFirstDate() const;
    int YearLastDate() const;
    bool HaveSplitYear() const;
    int NbDaysTotal() const;

    // "2009,3,31"
    std::string DateString(int i) const;
    // "D", tab, year, tab, month, tab, day.
    std::string DateInputHR(int i) const;
    std::string FmtDatesInfo(int no, const std::string& fmt) const;

    // Enabled with at least two dates.
    bool GetEnabled() const override;
    using TXJObjectOfList::Vlist;
    void Vlist(TXJvarList& sl) override;

private:
    std::vector<double> FDates;
    std::int32_t FNbDates = 0;
    TXJEnergyType FTypeOf;
    TXJBillingDates* FBillingDates;
};

// The project's billing periods (its BillingDates).
class TXJBillingDates : public TXJTypedList<TXJBillingDate> {
public:
    // Four empty entries (electricity, natural gas, propane, fuel oil); the defaults run over 2007.
    explicit TXJBillingDates(TXJProject* cProject = nullptr);

    TXJProject* Project() const { return FProject; }
    double DefaultFirstDate() const { return FDefaultFirstDate; }
    double DefaultLastDate() const { return FDefaultLastDate; }
    // The overall first date (entry 0 of the run-period values) and the latest date seen.
    double FirstDate() const { return FDates[0]; }
    double LastDate() const { return FLastDate; }
    // The overall dates: first, split last, split first, last.
    double RunPeriodDate(int Kind) const { return FDates.at(static_cast<std::size_t>(Kind)); }

    TXJBillingDate* DatesOfEnergy(TXJEnergyType Energy) const;

    bool GetEnabled() override;
    void UpdatePeriod();

private:
    TXJProject* FProject;
    double FDefaultFirstDate;
    double FDefaultLastDate;
    std::array<double, 4> FDates;
    double FLastDate;
};
