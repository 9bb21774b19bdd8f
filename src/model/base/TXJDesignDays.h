#pragma once
// The winter (heating) and summer (cooling) design days of the project's weather: those of the reference
// city from the variable library, or those of a custom weather file from its two design-day objects. A few
// values are derived from them (minimum summer temperature, wind sectors, dew points), and all are written
// as fields of the engine input, for both seasons at once and for one season (the sizing runs).
#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "Plat.StringList.h"
#include "XJ.EE.Sim.Types.h"
#include "XJ.basics.h"

class TXJProject;
class TXJInputExpandFile;
class TXJCustomInputFile;

class TXJDesignDays : public TXJObject {
public:
    static constexpr int NbValues = 14;

    explicit TXJDesignDays(TXJProject* cProject);
    ~TXJDesignDays() override;

    TXJProject* Project() const { return Fproject; }
    const std::string& Name() const { return FName; }
    const std::string& Abrev() const { return FAbrev; }
    // Both custom lists hold lines.
    bool HaveCustomValues() const;

    // The lines of the season's design-day object (0 heating, 1 cooling) of a custom weather file.
    void LoadCustomValues(TXJEnergyTransfertMode Mode, const plat::TStringList& Lines);
    const plat::TStringList& GetCustomValues(TXJEnergyTransfertMode Mode) const;
    // Values, days, months and names from the custom objects, else from the reference city.
    void LoadValues();

    // Value i (0 to 13), 0 otherwise.
    double GetValue(int i) const;
    std::int32_t GetDay(TXJEnergyTransfertMode Mode) const;
    std::int32_t GetMonth(TXJEnergyTransfertMode Mode) const;
    // "JAN 21,2009": the season's design day and the year of the calculation's run period.
    std::string GetRunPeriod(TXJEnergyTransfertMode Mode) const;
    // The same with day k (0 or 1) of the season's design week.
    std::string GetRunPeriodWeek(TXJEnergyTransfertMode Mode, int k) const;

    // The fields of both seasons, into the model's input file (the template library).
    void Execute() override;
    void Execute(TXJCustomInputFile& Input) const;
    // The fields of one season.
    void ExecuteMode(TXJEnergyTransfertMode Mode);
    void ExecuteMode(TXJCustomInputFile& Input, TXJEnergyTransfertMode Mode) const;

    using TXJObject::Vlist;
    void Vlist(TXJvarList& sl) override;

private:
    void LoadCustom();
    void LoadReferenceCity();
    void ComputeDerivedValues();

    std::array<plat::TStringList, 2> FCustomValues;
    std::array<double, NbValues> FValues{};
    std::string FName;
    std::string FAbrev;
    TXJProject* Fproject;
    // The EnergyPlus reader of the custom objects, from the factories at the first read.
    std::unique_ptr<TXJInputExpandFile> FExpand;
    std::array<std::int32_t, 2> FDay{};
    std::array<std::int32_t, 2> FMonth{};
};
