#pragma once
// The tariffs of a rule's four billed energies (1 electricity, 2 natural gas, 3 propane, 4 fuel oil) for
// the economics part of the engine input: fixed monthly and demand charges, minima, a ratchet fraction and,
// per season, blocks of energy ("E", kind 1) and of demand ("D", kind 2), each block a limit and a cost.
// The utility's electricity tariff comes from the rates library (view "XJ", by the project's rate type); the
// tariffs also load from and save to a value file ("varRATE.txt").
//
// A tariff holds at most MaxSeasons seasons per energy: a larger count, a season or energy outside the
// tables, is refused with ERangeError before anything is written.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "XJ.basics.h"

namespace plat {
class TStringList;
}   // namespace plat
class TXJCustomRule;
class TXJCustomInputFile;

struct rERblock {
    std::vector<double> Cost;
    std::vector<double> Limit;
};

struct rERseason {
    double EndPeriodDate = 0;   // only month and day matter; the year is 2005
    std::array<rERblock, 2> Blocks;   // by block kind 1 (energy) and 2 (demand), at kind - 1
    // The season's schedule number (its position from 1), or a negative value: no schedule of its own.
    std::int32_t PtrSeason = 0;
    rERblock& Block(int Kind);
    const rERblock& Block(int Kind) const;
};

struct rERsource {
    double Date = 0;
    std::int32_t VersionNumber = 0;
    double TaxeRate = 0;
    double MonthChgs = 0;
    double DemandChgs = 0;
    double MinMonChgs = 0;
    double MinMonDemChgs = 0;
    double MinDemand = 0;
    double FractionPwinter = 0;   // ratchet fraction; 0: no ratchet
    std::vector<rERseason> Seasons;
};

class TXJEnergyRates : public TXJObject {
public:
    static constexpr int MaxSeasons = 100;

    // cRule: the owning rule (not owned); its project gives the folders and the rate type.
    explicit TXJEnergyRates(TXJCustomRule* cRule);
    ~TXJEnergyRates() override;

    TXJCustomRule* Rule() const { return FRule; }
    bool ThreePhase() const { return FThreePhase; }
    void SetThreePhase(bool v) { FThreePhase = v; }
    std::int32_t Multiplier() const { return FMultiplier; }
    void SetMultiplier(std::int32_t v) { FMultiplier = v; }
    double FirmPower() const { return FFirmPower; }
    void SetFirmPower(double v) { FFirmPower = v; }
    // The power factor read by ExecuteXJ ("PF").
    double PowerFactor() const { return FPowerFactor; }

    // The tariff of an energy 1..4.
    rERsource& Rates(int Energy);
    const rERsource& Rates(int Energy) const;

    void SetNbSeasons(int Energy, int n);
    int GetNbSeasons(int Energy) const;
    void SetNbBlocks(int Energy, int Season, int n, int Kind);
    int GetNbBlocks(int Energy, int Season, int Kind) const;
    std::string GetRateName(int Energy) const;

    // "varRATE.txt" of the project's PathLIB, else the group "G.RPEBC" of the group library.
    void LoadVar();
    void LoadVar(const plat::TStringList& Lines);
    void SaveVar(plat::TStringList& sl) const;
    // The utility's electricity tariff from the rates view; false without one (nothing changes).
    bool ExecuteXJ();
    // The economics fields and sections into the model's input file.
    void Execute() override;
    void Execute(TXJCustomInputFile& Input);

    // Value x firm power (bit 0), x multiplier (bit 1), x power factor (bit 2).
    double ApplyMultiplierMode(double Value, int Mode) const;
    std::string GetBlocksText(int Energy) const;
    // "MAR 5 " (a blank more below day 10), "DEC 31".
    static std::string FormatSeasonDate(double Date);
    std::string GetBlockData(int Energy, int Season, int Kind) const;

private:
    static void CheckEnergy(int Energy);
    static void CheckKind(int Kind);
    static void CheckSeasonIndex(int Energy, int Season);

    TXJCustomRule* FRule;
    std::array<std::int32_t, 5> FnbSeasons{};
    std::array<std::array<std::array<std::int32_t, 2>, MaxSeasons>, 5> FnbBlocks{};
    std::array<std::string, 5> FNames;
    bool FThreePhase = false;
    std::int32_t FMultiplier = 0;
    double FFirmPower = 0;
    double FPowerFactor = 0;
    std::array<rERsource, 5> FRates;
};

// Rate identifiers and engine resource names of the energies 1..4, at energy - 1.
extern const std::array<const char*, 4> RateIdentifiers;
extern const std::array<const char*, 4> RateResourceNames;
