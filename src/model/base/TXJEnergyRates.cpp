/*
 * Keeps utility rates for four energies, numbered 1 to 4 and stored at those indexes. Each energy
 * has monthly and demand charges and up to MaxSeasons seasons of kind-1 (E) and kind-2 (D) blocks,
 * each block a limit and a cost. LoadVar reads them from key=value lines and SaveVar writes the
 * same keys back, while ExecuteXJ replaces energy 1 from the XJ rates view. Execute writes every
 * energy that has seasons into an input file as fields and ECON sections. Season and block counts
 * are stored apart from the vector sizes, and readers use the smaller of the two.
 */
#include "TXJEnergyRates.h"

#include <algorithm>

#include "Plat.DateTime.h"
#include "Plat.Exceptions.h"
#include "Plat.Files.h"
#include "Plat.Format.h"
#include "Plat.StringList.h"
#include "Plat.Text.h"
#include "TXJCustomInputFile.h"
#include "TXJCustomRule.h"
#include "TXJInputFile.h"
#include "TXJProject.h"
#include "TXJSimulationGlobals.h"
#include "TXJvarFile.h"
#include "TXJvarList.h"
#include "XJ.typesunit.h"
#include "XJ.utils.h"

// Indexed by energy minus one, so energy 1 is "ELEC".
const std::array<const char*, 4> RateIdentifiers{"ELEC", "NGAS", "PROP", "MAZO"};
const std::array<const char*, 4> RateResourceNames{"ELECTRICITY", "NATURAL-GAS", "LPG", "FUEL-OIL"};

namespace {

// 2005 is not a leap year, so a February season end is clamped to the 28th.
constexpr int SeasonYear = 2005;
// Block kinds 1 and 2 appear as "E" and "D" in keys and in XJ line names.
const char* const KindLetters[2] = {"E", "D"};

// Day and month of a season end; a day beyond the month is brought back to its last day.
double SeasonEnd(int Month, int Day)
{
    // Month 0 becomes January, and February 31 becomes February 28.
    Month = std::clamp(Month, 1, 12);
    Day = std::clamp(Day, 1, plat::DaysInMonth(SeasonYear, Month));
    return plat::EncodeDate(SeasonYear, Month, Day);
}

double UserNumber(const plat::TStringList& Lines, const std::string& Name)
{
    // A missing or unreadable value reads as 0.
    return plat::StrToFloatDef(plat::Trim(Lines.Values(Name)), 0, UserFormatSettings);
}

std::string UserText(double v) { return plat::FloatToStr(v, UserFormatSettings); }

}   // namespace

// Kind 1 is Blocks[0] and kind 2 is Blocks[1]; at() throws for any other kind.
rERblock& rERseason::Block(int Kind) { return Blocks.at(static_cast<std::size_t>(Kind - 1)); }

const rERblock& rERseason::Block(int Kind) const { return Blocks.at(static_cast<std::size_t>(Kind - 1)); }

TXJEnergyRates::TXJEnergyRates(TXJCustomRule* cRule) : TXJObject(), FRule(cRule)
{
    // Names start as the project's energy names; ExecuteXJ renames energy 1.
    for (int k = 1; k <= 4; ++k) FNames[k] = std::string(ProjectEnergyNames(k - 1));
}

TXJEnergyRates::~TXJEnergyRates() = default;

void TXJEnergyRates::CheckEnergy(int Energy)
{
    if (Energy < 1 || Energy > 4)
        throw plat::ERangeError("Tarif : énergie hors limites (" + std::to_string(Energy) + ")");
}

void TXJEnergyRates::CheckKind(int Kind)
{
    if (Kind < 1 || Kind > 2)
        throw plat::ERangeError("Tarif : type de bloc hors limites (" + std::to_string(Kind) + ")");
}

void TXJEnergyRates::CheckSeasonIndex(int Energy, int Season)
{
    CheckEnergy(Energy);
    if (Season < 0 || Season >= MaxSeasons)
        throw plat::ERangeError("Tarif : saison hors limites (" + std::to_string(Season) + "), au plus " +
                                std::to_string(MaxSeasons) + " saisons par énergie");
}

rERsource& TXJEnergyRates::Rates(int Energy)
{
    CheckEnergy(Energy);
    // Slot 0 of FRates is never used, since energies index it directly.
    return FRates[static_cast<std::size_t>(Energy)];
}

const rERsource& TXJEnergyRates::Rates(int Energy) const
{
    CheckEnergy(Energy);
    return FRates[static_cast<std::size_t>(Energy)];
}

void TXJEnergyRates::SetNbSeasons(int Energy, int n)
{
    CheckEnergy(Energy);
    if (n > MaxSeasons)
        throw plat::ERangeError("Tarif : " + std::to_string(n) + " saisons pour l'énergie " + std::to_string(Energy) +
                                ", au plus " + std::to_string(MaxSeasons));
    // A negative count is stored as 0.
    n = std::max(n, 0);
    FnbSeasons[static_cast<std::size_t>(Energy)] = n;
    // With n at 0 the vector keeps its old seasons and only the count changes. Otherwise the
    // vector is resized and the last season points to n: calling with 1, then 2, then 3 numbers
    // seasons 0 to 2 as 1, 2 and 3.
    if (n > 0) {
        auto& seasons = FRates[static_cast<std::size_t>(Energy)].Seasons;
        seasons.resize(static_cast<std::size_t>(n));
        seasons.back().PtrSeason = n;
    }
}

int TXJEnergyRates::GetNbSeasons(int Energy) const
{
    CheckEnergy(Energy);
    return FnbSeasons[static_cast<std::size_t>(Energy)];
}

void TXJEnergyRates::SetNbBlocks(int Energy, int Season, int n, int Kind)
{
    CheckSeasonIndex(Energy, Season);
    CheckKind(Kind);
    auto& seasons = FRates[static_cast<std::size_t>(Energy)].Seasons;
    // A count of 1 or more needs the season to exist, so SetNbSeasons must come first; a count of
    // 0 is only recorded.
    if (n >= 1 && static_cast<std::size_t>(Season) >= seasons.size())
        throw plat::ERangeError("Tarif : la saison " + std::to_string(Season) + " de l'énergie " +
                                std::to_string(Energy) + " n'existe pas");
    n = std::max(n, 0);
    FnbBlocks[static_cast<std::size_t>(Energy)][static_cast<std::size_t>(Season)][static_cast<std::size_t>(Kind - 1)] =
        n;
    if (n >= 1) {
        rERblock& b = seasons[static_cast<std::size_t>(Season)].Block(Kind);
        // Costs and limits are sized together, so both hold n entries after this call.
        b.Cost.resize(static_cast<std::size_t>(n));
        b.Limit.resize(static_cast<std::size_t>(n));
    }
}

int TXJEnergyRates::GetNbBlocks(int Energy, int Season, int Kind) const
{
    CheckSeasonIndex(Energy, Season);
    CheckKind(Kind);
    return FnbBlocks[static_cast<std::size_t>(Energy)][static_cast<std::size_t>(Season)]
                    [static_cast<std::size_t>(Kind - 1)];
}

std::string TXJEnergyRates::GetRateName(int Energy) const
{
    CheckEnergy(Energy);
    return FNames[static_cast<std::size_t>(Energy)];
}

double TXJEnergyRates::ApplyMultiplierMode(double Value, int Mode) const
{
    // Mode is a bit mask: 1 applies firm power, 2 the multiplier and 4 the power factor. Mode 3
    // multiplies by firm power and by the multiplier, and mode 0 leaves Value unchanged.
    if (Mode & 1) Value *= FFirmPower;
    if (Mode & 2) Value *= FMultiplier;
    if (Mode & 4) Value *= FPowerFactor;
    return Value;
}

std::string TXJEnergyRates::GetBlocksText(int Energy) const
{
    const rERsource& r = Rates(Energy);
    std::string s;
    const int n = GetNbSeasons(Energy);
    for (int i = 0; i < n && static_cast<std::size_t>(i) < r.Seasons.size(); ++i) {
        const std::int32_t ptr = r.Seasons[static_cast<std::size_t>(i)].PtrSeason;
        // Seasons with a pointer of 0 or less are left out; two electricity seasons give "S1-ELEC
        // S2-ELEC ", with a trailing blank.
        if (ptr > 0) s += "S" + std::to_string(ptr) + "-" + RateIdentifiers[static_cast<std::size_t>(Energy - 1)] + " ";
    }
    return s;
}

std::string TXJEnergyRates::FormatSeasonDate(double Date)
{
    int y = 0, m = 0, d = 0;
    plat::DecodeDate(Date, y, m, d);
    std::string s = std::string(MonthCodes[static_cast<std::size_t>(m - 1)]) + " " + std::to_string(d);
    // Days below 10 get a trailing blank, so "MAR 5 " is as wide as "MAR 15".
    if (d < 10) s += " ";
    return s;
}

std::string TXJEnergyRates::GetBlockData(int Energy, int Season, int Kind) const
{
    const int n = GetNbBlocks(Energy, Season, Kind);
    // A kind with no blocks still yields one pair of zeros.
    if (n <= 0) return "0, 0";
    const rERblock& b = Rates(Energy).Seasons.at(static_cast<std::size_t>(Season)).Block(Kind);
    std::string s;
    for (int i = 0; i < n; ++i) {
        // Each block gives one "limit, cost" pair, and later pairs go on new lines indented by 15
        // blanks.
        if (i > 0) s += "\r\n" + std::string(15, ' ');
        s += FormatFloatFile(15, 2, false, b.Limit[static_cast<std::size_t>(i)]) + ", " +
            FormatFloatFile(15, 2, false, b.Cost[static_cast<std::size_t>(i)]);
    }
    return s;
}

void TXJEnergyRates::LoadVar()
{
    plat::TStringList lines;
    const TXJProject* project = FRule ? FRule->Project() : nullptr;
    const std::string file = project ? project->PathLIB() + "varRATE.txt" : std::string();
    // The project's own file is preferred over the report library. With neither, an empty list is
    // loaded: every energy keeps its rates, and three-phase, multiplier and firm power become
    // false or 0.
    if (!file.empty() && plat::FileExists(file)) {
        lines.LoadFromFile(file);
    } else if (SimulationGlobals().ReportAnalysisLibrary) {
        lines.Assign(*SimulationGlobals().ReportAnalysisLibrary->GetStrings2("G.RPEBC"));
    }
    LoadVar(lines);
}

void TXJEnergyRates::LoadVar(const plat::TStringList& Lines)
{
    for (int k = 1; k <= 4; ++k) {
        // Energy k uses the prefix "E" and k - 1, so electricity's keys start with "E0".
        const std::string p = "E" + std::to_string(k - 1);
        // An energy whose flag is not "1" keeps its previous rates.
        if (plat::Trim(Lines.Values(p)) != "1") continue;
        rERsource& r = FRates[static_cast<std::size_t>(k)];
        r.MonthChgs = UserNumber(Lines, p + "F0");
        r.DemandChgs = UserNumber(Lines, p + "F1");
        r.MinMonChgs = UserNumber(Lines, p + "F2");
        r.MinMonDemChgs = UserNumber(Lines, p + "F3");
        r.MinDemand = UserNumber(Lines, p + "F4");
        r.FractionPwinter = UserNumber(Lines, p + "F5");
        // Seasons S0, S1 and on are read while their flag is "1", and the first missing flag ends
        // the list. Calling SetNbSeasons(k, s + 1) each time gives each season the pointer s + 1.
        for (int s = 0; plat::Trim(Lines.Values(p + "S" + std::to_string(s))) == "1"; ++s) {
            SetNbSeasons(k, s + 1);
            const std::string q = p + "S" + std::to_string(s);
            const std::string date = plat::Trim(Lines.Values(q + "P"));
            // "MAR 5" (five characters) is what SaveVar writes for a day below 10: it reads back as well.
            if (date.size() >= 5) {
                // For "MAR 15" the day text " 15" is trimmed to 15. An unreadable day gives 31,
                // which is brought back to the month's last day, and an unknown month gives
                // December.
                const int day = plat::StrToIntDef(plat::Trim(date.substr(3, 3)), 31);
                const int month = IndexOfText(std::span<const std::string_view>(MonthCodes), date.substr(0, 3), -1);
                r.Seasons[static_cast<std::size_t>(s)].EndPeriodDate = SeasonEnd(month < 0 ? 12 : month + 1, day);
            }
            // One block flag sets the count of both kinds, so on reading both kinds have the same
            // number of blocks. For example, key "E0S1E2C0" is the limit of block 2, kind E,
            // season 1, electricity.
            for (int b = 0; plat::Trim(Lines.Values(q + "B" + std::to_string(b))) == "1"; ++b) {
                for (int j = 1; j <= 2; ++j) {
                    SetNbBlocks(k, s, b + 1, j);
                    rERblock& blk = r.Seasons[static_cast<std::size_t>(s)].Block(j);
                    const std::string key = q + KindLetters[j - 1] + std::to_string(b);
                    blk.Limit[static_cast<std::size_t>(b)] = UserNumber(Lines, key + "C0");
                    blk.Cost[static_cast<std::size_t>(b)] = UserNumber(Lines, key + "C1");
                }
            }
        }
    }
    if (FRule && FRule->Project()) {
        // A rate code that is not found gives rate type 0.
        const int rate = IndexOfText(std::span<const std::string_view>(RateTypeCodes), Lines.Values("XJR"), 0);
        FRule->Project()->SetTypeOfRate(static_cast<TXJRateType>(std::max(rate, 0)));
    }
    FThreePhase = plat::Trim(Lines.Values("XJT")) == "1";
    // XJL is read as an integer, so a decimal multiplier such as "1.5" gives 0.
    FMultiplier = plat::StrToIntDef(plat::Trim(Lines.Values("XJL")), 0);
    FFirmPower = UserNumber(Lines, "XJP");
}

void TXJEnergyRates::SaveVar(plat::TStringList& sl) const
{
    for (int k = 1; k <= 4; ++k) {
        const std::string p = "E" + std::to_string(k - 1);
        const rERsource& r = FRates[static_cast<std::size_t>(k)];
        // Only seasons that are both counted and allocated are written.
        const int nS = std::min<int>(GetNbSeasons(k), static_cast<int>(r.Seasons.size()));
        // The flag is "1" only for an energy with seasons. An energy without seasons is skipped by
        // LoadVar on reading, so the charges written for it are not read back.
        sl.Add(p + "=" + (nS > 0 ? "1" : "0"));
        const double charges[6] = {r.MonthChgs,     r.DemandChgs, r.MinMonChgs,
                                   r.MinMonDemChgs, r.MinDemand,  r.FractionPwinter};
        for (int f = 0; f < 6; ++f) sl.Add(p + "F" + std::to_string(f) + "=" + UserText(charges[f]));
        for (int s = 0; s < nS; ++s) {
            const std::string q = p + "S" + std::to_string(s);
            const rERseason& season = r.Seasons[static_cast<std::size_t>(s)];
            sl.Add(q + "=1");
            int y = 0, m = 0, d = 0;
            plat::DecodeDate(season.EndPeriodDate, y, m, d);
            // The day is written unpadded, as "MAR 5", which LoadVar accepts.
            sl.Add(q + "P=" + std::string(MonthCodes[static_cast<std::size_t>(m - 1)]) + " " + std::to_string(d));
            for (int j = 1; j <= 2; ++j) {
                const rERblock& blk = season.Block(j);
                const int nB = std::min<int>(GetNbBlocks(k, s, j), static_cast<int>(blk.Limit.size()));
                for (int b = 0; b < nB; ++b) {
                    const std::string key = q + KindLetters[j - 1] + std::to_string(b);
                    // The block flag is written once for each kind that has this block.
                    sl.Add(q + "B" + std::to_string(b) + "=1");
                    sl.Add(key + "C0=" + UserText(blk.Limit[static_cast<std::size_t>(b)]));
                    sl.Add(key + "C1=" + UserText(blk.Cost[static_cast<std::size_t>(b)]));
                }
            }
        }
    }
}

bool TXJEnergyRates::ExecuteXJ()
{
    const TXJvarFile* view = SimulationGlobals().RatesView.Get();
    // With no view, or an empty one, energy 1 stays as it is and the result is false.
    if (!view || view->vl().Count() == 0) return false;
    rERsource& r = FRates[1];
    r.VersionNumber = view->GetVarI("VERSION", 0);
    const std::string date = plat::Trim(view->GetLine("DATE"));
    int y = 0, mo = 0, d = 0;
    // DATE must start with a 4-digit year, a 2-digit month and a 2-digit day that form a valid
    // date; otherwise an EConvertError is thrown.
    if (date.size() < 8 || !plat::TryStrToInt(date.substr(0, 4), y) || !plat::TryStrToInt(date.substr(4, 2), mo) ||
        !plat::TryStrToInt(date.substr(6, 2), d) || !plat::TryEncodeDate(y, mo, d, r.Date))
        throw plat::EConvertError("Tarif XJ : date « " + date + " » illisible");

    const TXJProject* project = FRule ? FRule->Project() : nullptr;
    // Line names are prefixed with the project's rate type code and "_"; without a project, the
    // undefined type's code is used.
    const std::string pfx = std::string(RateTypeCodes[project ? project->TypeOfRate() : ratUndefined]) + "_";
    FNames[1] = std::string(ProjectEnergyNames(0)) + " (XJ " + SimulationGlobals().ResultsCaption(50) + " " +
        std::string(RateTypeCodes[project ? project->TypeOfRate() : ratUndefined]) + ")";

    const int nS = view->GetVarI(pfx + "NBS", 0);
    SetNbSeasons(1, nS);
    const std::string nbb = view->GetLine(pfx + "NBB");
    for (int s = 0; s < nS; ++s) {
        int v = 0;
        for (int j = 1; j <= 2; ++j) {
            // Line NBB holds two counts per season, E then D, so season 1 reads items 2 and 3. A
            // negative count gives no blocks.
            v = view->GetVarIL(nbb, 2 * s + j - 1);
            SetNbBlocks(1, s, std::max(0, v), j);
        }
        // The pointer follows the D count. A negative D count, or an unreadable one that reads as
        // -1, becomes the pointer, which leaves the season out of GetBlocksText and out of
        // Execute's block data.
        r.Seasons[static_cast<std::size_t>(s)].PtrSeason = v < 0 ? v : s + 1;
    }
    FPowerFactor = view->GetVarF(pfx + "PF", 0);
    const std::string dat = view->GetLine(pfx + "DAT");
    for (int s = 0; s < nS; ++s) {
        const std::string field = view->GetVar(dat, s);
        const int day = plat::StrToInt(plat::Trim(field.size() > 3 ? field.substr(3, 3) : std::string()));
        const int month = IndexOfText(std::span<const std::string_view>(MonthCodes), field.substr(0, 3), -1);
        // Here an unknown month gives January, unlike LoadVar's December.
        r.Seasons[static_cast<std::size_t>(s)].EndPeriodDate = SeasonEnd(month < 0 ? 1 : month + 1, day);
    }
    const std::string modeLine = view->GetLine(pfx + "MODE");
    int m[4];
    // The MODE line holds four bit masks, one for each of the four charges below, in order.
    for (int i = 0; i < 4; ++i) m[i] = view->GetVarIL(modeLine, i);
    r.MonthChgs = ApplyMultiplierMode(view->GetVarF(pfx + "MC", 0), m[0]);
    r.DemandChgs = ApplyMultiplierMode(view->GetVarF(pfx + "DC", 0), m[1]);
    // The minimum monthly charge takes item 1 for three-phase supply and item 0 otherwise.
    r.MinMonChgs = ApplyMultiplierMode(view->GetVarF(pfx + "MMC", FThreePhase ? 1 : 0), m[2]);
    r.MinMonDemChgs = ApplyMultiplierMode(view->GetVarF(pfx + "MMDC", 0), m[3]);
    // The minimum demand is scaled by firm power regardless of the modes.
    r.MinDemand = view->GetVarF(pfx + "MIND", 0) * FFirmPower;
    // A positive RAT makes the winter fraction equal to the power factor; otherwise the fraction
    // is 0.
    r.FractionPwinter = view->GetVarI(pfx + "RAT", 0) > 0 ? FPowerFactor : 0;

    for (int j = 1; j <= 2; ++j) {
        const std::string letter = KindLetters[j - 1];
        const std::string limits = view->GetLine(pfx + letter + "L");
        const std::string costs = view->GetLine(pfx + letter + "$");
        const std::string modes = view->GetLine(pfx + letter + "M");
        // Items are numbered across all seasons: with 2 blocks in season 0 and 1 in season 1,
        // season 1's block uses item 2.
        int i = 0;
        for (int s = 0; s < nS; ++s) {
            rERblock& blk = r.Seasons[static_cast<std::size_t>(s)].Block(j);
            const int nB = GetNbBlocks(1, s, j);
            for (int b = 0; b < nB; ++b, ++i) {
                blk.Limit[static_cast<std::size_t>(b)] = view->GetVarFL(limits, i);
                blk.Cost[static_cast<std::size_t>(b)] = view->GetVarFL(costs, i);
                // Only limits are scaled by their mode; costs are taken as written.
                blk.Limit[static_cast<std::size_t>(b)] =
                    ApplyMultiplierMode(blk.Limit[static_cast<std::size_t>(b)], view->GetVarIL(modes, i));
            }
        }
    }
    return true;
}

void TXJEnergyRates::Execute()
{
    if (TXJInputFile* input = SimulationGlobals().TemplateLibrary.Get()) Execute(*input);
}

void TXJEnergyRates::Execute(TXJCustomInputFile& Input)
{
    for (int i = 1; i <= 4; ++i) {
        // Energy 1 is reloaded from the XJ view on every call, and its "rates" field is
        // ExecuteXJ's result. A bad DATE throws out of Execute.
        Input.addValue("rates", i == 1 ? ExecuteXJ() : true);
        const rERsource& r = FRates[static_cast<std::size_t>(i)];
        const int nS = std::min<int>(GetNbSeasons(i), static_cast<int>(r.Seasons.size()));
        // An energy without seasons gets only its "rates" field.
        if (nS <= 0) continue;
        Input.addText("RATE_NAME", FNames[static_cast<std::size_t>(i)]);
        Input.addText("RATE_ID", RateIdentifiers[static_cast<std::size_t>(i - 1)]);
        Input.addText("RES_NAME", RateResourceNames[static_cast<std::size_t>(i - 1)]);
        Input.addValue("RAT_ON", r.FractionPwinter > 0);
        Input.addText("BLOCKS", GetBlocksText(i));
        Input.addValue("NB_S", nS);
        Input.addValue("MON_CHG", r.MonthChgs, 2);
        Input.addValue("DEM_CHG", r.DemandChgs, 2);
        Input.addValue("MIM_CHG", r.MinMonChgs, 2);
        Input.addValue("MMD_CHG", r.MinMonDemChgs, 2);
        Input.addValue("MIN_DEM", r.MinDemand);
        // ECON.2 follows the energy's fields. Each season then writes its end date and pointer,
        // and only seasons with a positive pointer add block data and ECON.3.
        Input.AddSection("ECON.2");
        for (int j = 0; j < nS; ++j) {
            const rERseason& s = r.Seasons[static_cast<std::size_t>(j)];
            const std::string no = std::to_string(j + 1);
            Input.addText("S_" + no, FormatSeasonDate(s.EndPeriodDate));
            // A negative pointer is written as its absolute value.
            Input.addValue("PS_" + no, static_cast<int>(s.PtrSeason < 0 ? -s.PtrSeason : s.PtrSeason));
            if (s.PtrSeason > 0) {
                Input.addValue("SCH_FLAG", static_cast<int>(s.PtrSeason));
                Input.addText("BDATA1", GetBlockData(i, j, 1));
                Input.addText("BDATA2", GetBlockData(i, j, 2));
                Input.AddSection("ECON.3");
            }
        }
        // ECON.4 follows every energy that has seasons, and ECON.5 only when its winter fraction
        // is positive.
        Input.AddSection("ECON.4");
        if (r.FractionPwinter > 0) {
            Input.addValue("RAT_FRAC", r.FractionPwinter);
            Input.AddSection("ECON.5");
        }
    }
}
