// Every value the report readers take from one DOE-2.1E listing, one DOE-2.2 listing and one set of
// EnergyPlus result files, against a record kept beside the fixtures: a change in how the listings are indexed
// or walked must leave every value read as it was. MOR_WRITE_RECORDS=1 writes the records afresh (the test
// then fails, so that a written record is always looked at before it is kept).
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "Plat.Files.h"
#include "Plat.Set.h"
#include "Plat.StringList.h"
#include "TXJBuildingLinks.h"
#include "TXJCustomBuilding.h"
#include "TXJCustomReport.h"
#include "TXJEplusBuilding.h"
#include "TXJEplusCalculation.h"
#include "TXJEplusExtractor.h"
#include "TXJHourlyReports.h"
#include "TXJSimulationGlobals.h"
#include "TempDir.h"
#include "XJ.EE.Sim.DOE2.Basics.h"
#include "XJ.EE.Sim.Doe2.ExtractClass.h"
#include "XJ.EE.Sim.Eplus.ExtractClass.h"
#include "XJ.EE.Sim.Factory.h"
#include "XJ.EE.Sim.Links.h"
#include "XJ.EE.Sim.Registration.h"
#include "eplus/EplusTestSupport.h"

namespace {

// MOR_TEST_FIXTURES is a build-time macro naming the fixture folder; the simulation fixtures sit
// under its "simulation" subfolder.
std::string FixturePath(const std::string& Name) { return std::string(MOR_TEST_FIXTURES) + "/simulation/" + Name; }

// The values read, one line each: what, a tab, the value (numbers with all their digits).
class TRecord {
public:
    // Line breaks within a value written as \n, so that each value stays one line.
    void Add(const std::string& What, const std::string& Value)
    {
        // The tab separates the key from the value. Carriage returns are escaped as well as line
        // feeds, so a record written on one platform reads back as the same lines on another.
        std::string line = What + "\t";
        for (char c : Value)
            line += c == '\n' ? std::string("\\n") : c == '\r' ? std::string("\\r") : std::string(1, c);
        FLines.push_back(line);
    }
    void Add(const std::string& What, double Value)
    {
        char text[40];
        // "%.17g" prints enough digits to give back the same double, so a change in the last bit
        // of a value read shows as a changed line.
        std::snprintf(text, sizeof text, "%.17g", Value);
        Add(What, std::string(text));
    }
    void Add(const std::string& What, int Value) { Add(What, std::to_string(Value)); }
    void Add(const std::string& What, bool Value) { Add(What, std::string(Value ? "true" : "false")); }
    void Add(const std::string& What, const plat::TStringList& List)
    {
        // A list is recorded as its count followed by one keyed line per item, so an added or lost
        // item shows both in the count and in the items.
        Add(What + ".Count", List.Count());
        for (int i = 0; i < List.Count(); ++i) Add(What + "[" + std::to_string(i) + "]", List.Get(i));
    }
    void Add(const std::string& What, const TXJReportLines& Lines)
    {
        Add(What + ".Count", Lines.Count());
        for (int i = 0; i < Lines.Count(); ++i) Add(What + "[" + std::to_string(i) + "]", std::string(Lines.View(i)));
    }
    // The twelve months and the year of a value, on one line.
    template <class F>
    void Months(const std::string& What, F&& Value)
    {
        // Value is called for the indexes -1 through 13, fifteen values, so whatever the readers
        // return for indexes outside the months and the year is recorded too.
        std::string line;
        for (int m = -1; m <= 13; ++m) {
            char text[40];
            std::snprintf(text, sizeof text, "%.17g", static_cast<double>(Value(m)));
            line += (m == -1 ? "" : " ") + std::string(text);
        }
        Add(What, line);
    }

    // Compared with the record of the file; written instead when asked.
    void Check(const std::string& File) const
    {
        // Only the exact value "1" writes the records. Lines are written with "\n" breaks, and
        // FAIL returns from Check at once, so a run that writes a record never passes.
        if (const char* write = std::getenv("MOR_WRITE_RECORDS"); write && std::string(write) == "1") {
            plat::TStringList sl;
            for (const std::string& l : FLines) sl.Add(l);
            sl.LineBreak = "\n";
            sl.SaveToFile(File);
            FAIL() << "record written: " << File;
        }
        // A missing record file is a fatal failure, so no comparison is tried against an empty
        // list.
        ASSERT_TRUE(plat::FileExists(File)) << File;
        plat::TStringList expected;
        expected.LoadFromFile(File);
        // The loop walks the longer of the two lists, showing "(none)" for the side that has run
        // out, and it reports at most 20 differing lines so that one shift in order does not flood
        // the output.
        int shown = 0;
        const int n = std::max(expected.Count(), static_cast<int>(FLines.size()));
        for (int i = 0; i < n && shown < 20; ++i) {
            const std::string want = i < expected.Count() ? expected.Get(i) : std::string("(none)");
            const std::string got =
                i < static_cast<int>(FLines.size()) ? FLines[static_cast<std::size_t>(i)] : "(none)";
            if (want == got) continue;
            ++shown;
            ADD_FAILURE() << "line " << i + 1 << "\n  recorded: " << want << "\n  read:     " << got;
        }
        // The counts are compared apart from the loop because the loop may stop after 20
        // differences.
        EXPECT_EQ(static_cast<int>(FLines.size()), expected.Count());
    }

private:
    // The lines in the order the Add calls made them; the comparison is line by line, so the order
    // of recording is part of the record.
    std::vector<std::string> FLines;
};

// Every value of the enum E, from 0 to EnumCount - 1, made by casting each index.
template <class E>
std::vector<E> AllOf()
{
    std::vector<E> v;
    for (std::size_t i = 0; i < plat::EnumCount<E>; ++i) v.push_back(static_cast<E>(i));
    return v;
}

// Heating and cooling, the two modes each mode-keyed query is asked about.
const std::vector<TXJEnergyTransfertMode> Modes{etmHeating, etmCooling};

// The entries of the index and the lines each one gives.
void RecordIndex(TRecord& R, TXJCustomSimulationReport& Index)
{
    // For each entry of the index, GetReport looks the entry up first, and ReportName, InfoReport
    // and Report are then read for the report just looked up. The calls must therefore stay in
    // this order.
    R.Add("index.Defined", Index.Defined());
    R.Add("index.Lines", Index.slFile.Count());
    R.Add("index.ReportsList", Index.ReportsList);
    R.Add("index.NamesList", Index.NamesList);
    // The entries are taken as a copy, so the loop walks the list as it stood before the first
    // GetReport.
    const plat::TStringList entries = Index.ReportsList;
    for (int i = 0; i < entries.Count(); ++i) {
        const std::string e = "index." + entries.Get(i);
        R.Add(e + ".found", Index.GetReport(entries.Get(i)));
        R.Add(e + ".ReportName", Index.ReportName());
        R.Add(e + ".InfoReport", Index.InfoReport());
        R.Add(e + ".Report.Count", Index.Report.Count());
        if (Index.Report.Count() > 0) {
            R.Add(e + ".Report.first", Index.Report.Get(0));
            R.Add(e + ".Report.last", Index.Report.Get(Index.Report.Count() - 1));
        }
    }
}

// What every reader keeps in its rows: the names, each value by name, column and month, the totals.
void RecordRows(TRecord& R, const std::string& Key, const TXJCustomReport* Reader)
{
    // An absent reader is recorded only as exists=false, so a reader found in one run and not in
    // another shows as a difference.
    const std::string k = Key + ".";
    R.Add(k + "exists", Reader != nullptr);
    if (!Reader) return;
    R.Add(k + "Defined", Reader->Defined());
    R.Add(k + "ID", Reader->ID());
    R.Add(k + "NbValues", static_cast<int>(Reader->NbValues()));
    R.Add(k + "IsDoe21", Reader->IsDoe21());
    R.Add(k + "slNames", Reader->slNames);
    std::vector<std::string> names = Reader->slNames.ToVector();
    // The name "ABSENT" is added to record what the lookups return for a name the reader does not
    // hold. Each name is asked both whole and cut at its first '='.
    names.push_back("ABSENT");
    for (const std::string& name : names) {
        R.Add(k + "GetIdxName(" + name + ")", Reader->GetIdxName(name));
        const std::string part = name.substr(0, name.find('='));
        R.Add(k + "GetIdxName(" + part + ")", Reader->GetIdxName(part));
        // Columns -1 to 13 and months -1 to 13 go past both ends, so the reader's handling of
        // out-of-range indexes is recorded along with its values.
        for (int c = -1; c <= 13; ++c)
            R.Months(k + "GetValue(" + name + "," + std::to_string(c) + ")",
                     [&](int m) { return Reader->GetValue(name, c, m); });
    }
    for (int c = -1; c <= 13; ++c)
        R.Months(k + "GetTotalValue(" + std::to_string(c) + ")", [&](int m) { return Reader->GetTotalValue(c, m); });
}

void RecordDoe2(TRecord& R, TXJDoe2Extractor& Ex)
{
    // FacteurUtilisation takes a TXJMonth, so it is called only for 0 to 12; the other two slots
    // are recorded as 0 to keep fifteen values per line.
    R.Add("ex.Defined", Ex.Defined());
    R.Add("ex.ErrCode", static_cast<int>(Ex.ErrCode()));
    R.Add("ex.ErrMsg", Ex.ErrMsg());
    R.Add("ex.MessOK", Ex.MessOK());
    for (TXJEnergyType e : AllOf<TXJEnergyType>())
        R.Months("ex.FacteurUtilisation(" + std::to_string(e) + ")",
                 [&](int m) { return m >= 0 && m <= 12 ? Ex.FacteurUtilisation(e, static_cast<TXJMonth>(m)) : 0.0; });

    // Every reader of the extractor is paired with the key it is recorded under; the null ones are
    // recorded as absent by RecordRows.
    const std::vector<std::pair<std::string, const TXJCustomReport*>> readers{
        {"Info", Ex.Info()}, {"Mess", Ex.Mess()}, {"LSA", Ex.LSA()}, {"LSB", Ex.LSB()},   {"LSC", Ex.LSC()},
        {"LVB", Ex.LVB()},   {"LVD", Ex.LVD()},   {"PSB", Ex.PSB()}, {"PSD", Ex.PSD()},   {"PSE", Ex.PSE()},
        {"PSF", Ex.PSF()},   {"PSH", Ex.PSH()},   {"SVA", Ex.SVA()}, {"PVA", Ex.PVA()},   {"SSA", Ex.SSA()},
        {"SSB", Ex.SSB()},   {"SSD", Ex.SSD()},   {"SSF", Ex.SSF()}, {"SSH", Ex.SSH()},   {"SSP", Ex.SSP()},
        {"ESD", Ex.ESD()},   {"ESE", Ex.ESE()},   {"HR", Ex.HR()},   {"BEPS", Ex.BEPS()}, {"BEPU", Ex.BEPU()},
        {"REFG", Ex.REFG()},
    };
    for (const auto& [key, reader] : readers) RecordRows(R, key, reader);

    const auto energies = AllOf<TXJEnergyType>();
    const auto uses = AllOf<TXJUsageID>();
    auto month = [](int m) { return static_cast<TXJMonth>(m); };
    // inMonths restricts the calls that take a TXJMonth to 0 to 12; outside that range 0 is
    // recorded.
    auto inMonths = [](int m) { return m >= 0 && m <= 12; };

    if (const auto* r = Ex.PSB()) {
        R.Add("PSB.NbOfFuels", static_cast<int>(r->NbOfFuels()));
        // Fuel rows -1 to 11 include one before the first row.
        for (int c = -1; c <= 11; ++c) R.Add("PSB.GetListFuel(" + std::to_string(c) + ")", int(r->GetListFuel(c)));
        for (TXJEnergyType e : energies) {
            const std::string k = "PSB(" + std::to_string(e) + ").";
            R.Add(k + "FuelDefined", r->FuelDefined(e));
            R.Add(k + "Meter", r->GetMeter(e));
            R.Add(k + "Unit0", r->GetUnit(e, 0));
            R.Add(k + "Unit1", r->GetUnit(e, 1));
            R.Months(k + "Consumption", [&](int m) { return inMonths(m) ? r->GetEnergyConsumption(e, month(m)) : 0; });
            R.Months(k + "PeakDemand", [&](int m) { return inMonths(m) ? r->GetPeakDemand(e, month(m)) : 0; });
            for (int i = 0; i < 2; ++i)
                R.Months(k + "PeakDayHour" + std::to_string(i),
                         [&](int m) { return inMonths(m) ? r->GetPeakDayHour(e, month(m), i) : 0; });
        }
    }
    if (const auto* r = Ex.PSD()) {
        for (TXJEnergyTransfertMode md : Modes) {
            R.Add("PSD.GetOverLoaded(" + std::to_string(md) + ")", r->GetOverLoaded(md));
            for (int i = 0; i < r->slNames.Count(); ++i) {
                const std::string name = r->slNames.Names(i);
                // The label is the part after the first '.'. A name without a '.' gives npos, and
                // npos + 1 wraps to 0, so the whole name is used: "A.B" gives "B", "AB" gives
                // "AB".
                const std::string label = name.substr(name.find('.') + 1);
                R.Add("PSD.GetLoadValue(" + label + "," + std::to_string(md) + ")", r->GetLoadValue(label, md));
            }
        }
        for (TXJWaterLoopType l : AllOf<TXJWaterLoopType>())
            R.Add("PSD.GetLoopOverLoad(" + std::to_string(l) + ")", r->GetLoopOverLoad(l));
    }
    if (const auto* r = Ex.PSE()) {
        for (TXJElectricalOrFuel kind : {uElectrical, uFuel}) {
            const std::string k = "PSE(" + std::to_string(kind) + ").";
            R.Add(k + "NbOfEndUses", static_cast<int>(r->GetNbOfEndUses(kind)));
            // End-use rows -1 to 16 include one before the first row.
            for (int row = -1; row <= 16; ++row)
                R.Add(k + "GetListEndUse(" + std::to_string(row) + ")", int(r->GetListEndUse(kind, row)));
            for (TXJUsageID u : uses) {
                const std::string ku = k + std::to_string(u) + ".";
                R.Add(ku + "Defined", r->EndUseDefined(kind, u));
                R.Months(ku + "EnergyEndUse",
                         [&](int m) { return inMonths(m) ? r->GetEnergyEndUse(kind, u, month(m)) : 0; });
                R.Months(ku + "PeakUsage", [&](int m) { return inMonths(m) ? r->GetPeakUsage(kind, u, month(m)) : 0; });
                for (int i = 0; i < 2; ++i)
                    R.Months(ku + "PeakDayHour" + std::to_string(i),
                             [&](int m) { return inMonths(m) ? r->GetPeakDayHour(kind, u, month(m), i) : 0; });
            }
        }
    }
    if (const auto* r = Ex.PSF()) {
        for (TXJEnergyType e : energies) {
            const std::string k = "PSF(" + std::to_string(e) + ").";
            R.Months(k + "PeakDemand", [&](int m) { return inMonths(m) ? r->GetPeakDemand(e, month(m)) : 0; });
            for (int i = 0; i < 2; ++i)
                R.Months(k + "PeakDayHour" + std::to_string(i),
                         [&](int m) { return inMonths(m) ? r->GetPeakDayHour(e, month(m), i) : 0; });
            for (TXJUsageID u : uses)
                for (int i = 0; i < 3; ++i)
                    R.Months(k + std::to_string(u) + "." + std::to_string(i),
                             [&](int m) { return inMonths(m) ? r->GetEndUseValue(e, u, i, month(m)) : 0; });
        }
    }
    if (const auto* r = Ex.PSH())
        for (const std::string& name : r->slNames.ToVector())
            for (int c = 0; c < 2; ++c)
                R.Add("PSH.GetUnitLoad(" + name + "," + std::to_string(c) + ")", r->GetUnitLoad(name, c));
    // BEPS and BEPU have the same queries, so one loop records both, keyed by each reader's ID.
    for (const auto* r : {Ex.BEPS(), Ex.BEPU()}) {
        if (!r) continue;
        const std::string k = r->ID() + ".";
        R.Add(k + "NbOfFuels", static_cast<int>(r->NbOfFuels()));
        R.Add(k + "NBOfEndUses", static_cast<int>(r->NBOfEndUses()));
        R.Add(k + "NbOfTotalEnergy", static_cast<int>(r->NbOfTotalEnergy()));
        // Indexes -1 to 16 include one before the first row.
        for (int i = -1; i <= 16; ++i) {
            const std::string n = std::to_string(i);
            R.Add(k + "GetListFuel(" + n + ")", int(r->GetListFuel(i)));
            R.Add(k + "GetListEndUse(" + n + ")", int(r->GetListEndUse(i)));
            R.Add(k + "GetListTotalEnergy(" + n + ")", int(r->GetListTotalEnergy(i)));
        }
        // GetPercent and GetHours are also asked at -1, one before the first index.
        for (int i = -1; i <= 2; ++i) {
            R.Add(k + "GetPercent(" + std::to_string(i) + ")", r->GetPercent(i));
            R.Add(k + "GetHours(" + std::to_string(i) + ")", r->GetHours(i));
        }
        for (TXJEnergyType e : energies) {
            const std::string ke = k + std::to_string(e) + ".";
            R.Add(ke + "Unit", r->GetUnit(e));
            for (int i = 0; i < 3; ++i) R.Add(ke + "GetTotalEnergy" + std::to_string(i), r->GetTotalEnergy(e, i));
            for (TXJUsageID u : uses) {
                R.Add(ke + std::to_string(u) + ".Defined", r->EnergyDefined(e, u));
                R.Add(ke + std::to_string(u) + ".Annual", r->GetAnnualEnergy(e, u));
            }
        }
    }
    if (const auto* r = Ex.SVA()) {
        R.Add("SVA.NbOfSystems", static_cast<int>(r->NbOfSystems()));
        std::vector<std::string> names = r->slNames.ToVector();
        names.push_back("ABSENT");
        for (const std::string& name : names) {
            R.Add("SVA.GetSystemType(" + name + ")", r->GetSystemType(name));
            for (TXJEnergyTransfertMode md : Modes) {
                R.Add("SVA.GetSystemCapacity(" + name + "," + std::to_string(md) + ")", r->GetSystemCapacity(name, md));
                R.Add("SVA.GetZoneCapacity(" + name + "," + std::to_string(md) + ")", r->GetZoneCapacity(name, md));
            }
            for (int c = 0; c < 12; ++c)
                R.Add("SVA.GetSystemValue(" + name + "," + std::to_string(c) + ")", r->GetSystemValue(name, c));
        }
        R.Add("SVA.TotalPeople", r->TotalPeople());
        R.Add("SVA.TotalSupply", r->TotalSupply());
        R.Add("SVA.TotalReturn", r->TotalReturn());
        R.Add("SVA.TotalOutsideAir", r->TotalOutsideAir());
        R.Add("SVA.TotalExhaustAir", r->TotalExhaustAir());
        R.Add("SVA.TotalFan", r->TotalFan());
        R.Add("SVA.TotalOutsideAirRatio", r->TotalOutsideAirRatio());
        R.Add("SVA.TotalOutsideAirByPers", r->TotalOutsideAirByPers());
    }
    // Load columns are asked from -1 to 2, starting one before the first column.
    if (const auto* r = Ex.SSA())
        for (int c = -1; c <= 2; ++c)
            R.Months("SSA.GetTotalLoad(" + std::to_string(c) + ")", [&](int m) { return r->GetTotalLoad(c, m); });
    if (const auto* r = Ex.SSB())
        for (const std::string& name : r->slNames.ToVector())
            for (int i = 1; i <= 5; ++i)
                R.Months("SSB.GetSystemLoad(" + name + "," + std::to_string(i) + ")",
                         [&](int m) { return r->GetSystemLoad(name, i, m); });
    if (const auto* r = Ex.SSH())
        for (const std::string& name : r->slNames.ToVector())
            for (int c = 0; c < 2; ++c)
                R.Months("SSH.GetSystemValue(" + name + "," + std::to_string(c) + ")",
                         [&](int m) { return r->GetSystemValue(name, c, m); });
    if (const auto* r = Ex.SSF()) {
        R.Add("SSF.NbOfSpaces", static_cast<int>(r->NbOfSpaces()));
        for (const std::string& name : r->slNames.ToVector())
            for (int c = 0; c < 2; ++c)
                R.Add("SSF.GetSpaceValue(" + name + "," + std::to_string(c) + ")", r->GetSpaceValue(name, c));
    }
    if (const auto* r = Ex.SSD())
        for (TXJEnergyTransfertMode md : Modes) R.Add("SSD.GetMaxLoad(" + std::to_string(md) + ")", r->GetMaxLoad(md));
    if (const auto* r = Ex.SSP()) {
        std::vector<std::string> names = r->slNames.ToVector();
        names.push_back("ABSENT");
        for (const std::string& entry : names) {
            // The name is cut at the first '='; "ABSENT" has none, so it is kept whole.
            const std::string name = entry.substr(0, entry.find('='));
            R.Add("SSP.GetUnitLoad(" + name + ")", r->GetUnitLoad(name));
            for (int c = -1; c <= 5; ++c)
                R.Add("SSP.GetSizeValue(" + name + "," + std::to_string(c) + ")", r->GetSizeValue(name, c));
            for (TXJEnergyTransfertMode md : Modes)
                R.Add("SSP.GetModeUnitLoad(" + name + "," + std::to_string(md) + ")", r->GetModeUnitLoad(name, md));
        }
    }
    if (const auto* r = Ex.PVA()) {
        for (TXJWaterLoopType l : AllOf<TXJWaterLoopType>())
            for (int i = 0; i < 2; ++i)
                R.Add("PVA.GetLoopRatedValue(" + std::to_string(l) + "," + std::to_string(i) + ")",
                      r->GetLoopRatedValue(l, i));
        for (const std::string& name : r->slNames.ToVector())
            for (int c = 0; c < 14; ++c)
                R.Add("PVA.GetEquipmentValue(" + name + "," + std::to_string(c) + ")", r->GetEquipmentValue(name, c));
    }
    if (const auto* r = Ex.REFG()) {
        R.Add("REFG.NbOfSystems", static_cast<int>(r->NbOfSystems()));
        R.Add("REFG.ListSystems", r->ListSystems());
        std::vector<std::string> names = r->ListSystems().ToVector();
        names.push_back("ABSENT");
        for (const std::string& name : names)
            for (int c = 0; c < 2; ++c)
                R.Months("REFG.GetSystemValue(" + name + "," + std::to_string(c) + ")",
                         [&](int m) { return r->GetSystemValue(name, m, c); });
    }
    if (const auto* r = Ex.ESD()) {
        R.Add("ESD.NbOfFuels", static_cast<int>(r->NbOfFuels()));
        // Fuel positions run from 0 to NbOfFuels - 1.
        for (int i = 0; i < r->NbOfFuels(); ++i)
            R.Add("ESD.ListFuels(" + std::to_string(i) + ")", int(r->ListFuels(i)));
        for (TXJEnergyType e : energies) {
            const std::string k = "ESD(" + std::to_string(e) + ").";
            R.Add(k + "FuelDefined", r->FuelDefined(e));
            R.Add(k + "MeteredEnergy", r->GetMeteredEnergy(e));
            R.Add(k + "VirtualRate", r->GetVirtualRate(e));
            R.Add(k + "TotalCharge", r->GetTotalCharge(e));
        }
    }
    if (const auto* r = Ex.ESE()) {
        // Rate columns -1 to 13 go one past each end.
        for (int c = -1; c <= 13; ++c)
            R.Add("ESE.GetTotalRateValue(" + std::to_string(c) + ")", r->GetTotalRateValue(c));
        for (TXJEnergyType e : energies) {
            R.Add("ESE(" + std::to_string(e) + ").Defined", r->EnergyDefined(e));
            for (int c = -1; c <= 13; ++c)
                R.Months("ESE(" + std::to_string(e) + ")." + std::to_string(c),
                         [&](int m) { return r->GetRateValue(e, m, c); });
        }
    }
    if (const auto* r = Ex.HR()) {
        R.Add("HR.NbTitles", static_cast<int>(r->NbTitles()));
        // The hourly report's values come in three sets, each a list of series with their titles
        // and statistics.
        for (int s = 0; s < 3; ++s) {
            const std::string k = "HR[" + std::to_string(s) + "]";
            R.Add(k + ".NbOfValues", r->GetNbOfValues(s));
            for (std::size_t v = 0; v < r->Values[static_cast<std::size_t>(s)].size(); ++v) {
                const rHourlyReportResults& x = r->Values[static_cast<std::size_t>(s)][v];
                const std::string kv = k + "[" + std::to_string(v) + "].";
                R.Add(kv + "index", static_cast<int>(x.index));
                R.Add(kv + "titles", x.titles);
                for (std::size_t t = 0; t < x.title.size(); ++t) R.Add(kv + "title" + std::to_string(t), x.title[t]);
                // The four statistic kinds of each series; months outside 0 to 12 are recorded as
                // 0, since the table has only those thirteen entries.
                for (std::size_t kind = 0; kind < 4; ++kind)
                    R.Months(kv + "vStats" + std::to_string(kind), [&](int m) {
                        return m >= 0 && m <= 12 ? x.vStats[kind][static_cast<std::size_t>(m)] : 0;
                    });
            }
        }
    }
    if (const auto* r = Ex.Info()) {
        R.Add("Info.Coquille", r->Coquille());
        R.Add("Info.Date", r->Date());
        R.Add("Info.Meteo", r->Meteo());
        R.Add("Info.Heure", r->Heure());
        R.Add("Info.Version", r->Version());
        R.Add("Info.Calcul", r->Calcul());
    }
    if (const auto* r = Ex.Mess()) {
        R.Add("Mess.Warnings", r->Warnings);
        R.Add("Mess.Errors", r->Errors);
        R.Add("Mess.Cautions", r->Cautions);
        R.Add("Mess.Internals", r->Internals);
        R.Add("Mess.FunctErr", r->FunctErr);
        // Message kinds 0 to 6 are each recorded as the full list AllMessages returns for that
        // kind.
        for (int kind = 0; kind <= 6; ++kind)
            R.Add("Mess.AllMessages(" + std::to_string(kind) + ")", r->AllMessages(kind));
    }
    if (const auto* r = Ex.LVB()) {
        R.Add("LVB.NbOfSpaces", static_cast<int>(r->NbOfSpaces()));
        R.Add("LVB.NbOfSpacesExt", static_cast<int>(r->NbOfSpacesExt()));
        R.Add("LVB.NbOfSpacesInt", static_cast<int>(r->NbOfSpacesInt()));
        R.Add("LVB.TotalArea", r->TotalArea());
        R.Add("LVB.TotalPeople", r->TotalPeople());
        R.Add("LVB.TotalVolume", r->TotalVolume());
        // The per-space arrays are walked by the length of Name(). Each is read with at(), which
        // raises std::out_of_range when an array is shorter, and the test reports that as an
        // error.
        for (std::size_t i = 0; i < r->Name().size(); ++i) {
            const std::string k = "LVB[" + std::to_string(i) + "].";
            R.Add(k + "Name", r->Name()[i]);
            R.Add(k + "Infiltration", r->Infiltration().at(i));
            R.Add(k + "TypeExt", static_cast<bool>(r->TypeExt().at(i)));
            R.Add(k + "AirChanges", r->AirChanges().at(i));
            R.Add(k + "Area", r->Area().at(i));
            R.Add(k + "Azimuth", r->Azimuth().at(i));
            R.Add(k + "Equip", r->Equip().at(i));
            R.Add(k + "Lighting", r->Lighting().at(i));
            R.Add(k + "Multiplier", r->Multiplier().at(i));
            R.Add(k + "People", r->People().at(i));
            R.Add(k + "Volume", r->Volume().at(i));
        }
    }
    if (const auto* r = Ex.LVD())
        for (TXJEnveloppeSurfaceType t : AllOf<TXJEnveloppeSurfaceType>())
            R.Add("LVD.GetUValue(" + std::to_string(t) + ")", r->GetUValue(t));
    if (const auto* r = Ex.LSA()) {
        R.Add("LSA.NbOfSpaces", static_cast<int>(r->NbOfSpaces()));
        for (TXJEnergyTransfertMode md : Modes) {
            R.Add("LSA.GetPeakLoad(" + std::to_string(md) + ")", r->GetPeakLoad(md));
            // PeakLoadValues and TotalLoadValues are indexed directly by the mode value.
            R.Add("LSA.PeakLoadValues(" + std::to_string(md) + ")", r->PeakLoadValues()[md]);
            R.Add("LSA.TotalLoadValues(" + std::to_string(md) + ")", r->TotalLoadValues()[md]);
        }
        // Each row of LoadValues holds one value per mode, heating and cooling.
        for (std::size_t i = 0; i < r->LoadValues().size(); ++i)
            for (std::size_t md = 0; md < 2; ++md)
                R.Add("LSA.LoadValues[" + std::to_string(i) + "][" + std::to_string(md) + "]", r->LoadValues()[i][md]);
    }
    if (const auto* r = Ex.LSB()) {
        R.Add("LSB.NbOfSpaces", static_cast<int>(r->NbOfSpaces()));
        for (std::size_t i = 0; i < r->Area().size(); ++i) R.Add("LSB.Area[" + std::to_string(i) + "]", r->Area()[i]);
        for (std::size_t i = 0; i < r->Volume().size(); ++i)
            R.Add("LSB.Volume[" + std::to_string(i) + "]", r->Volume()[i]);
        std::vector<std::string> names = r->slNames.ToVector();
        names.push_back("ABSENT");
        for (const std::string& name : names)
            for (TXJEnergyTransfertMode md : Modes)
                for (int c = 0; c < 2; ++c)
                    R.Add("LSB.GetTotalLoad(" + name + "," + std::to_string(md) + "," + std::to_string(c) + ")",
                          r->GetTotalLoad(name, md, c));
    }
    if (const auto* r = Ex.LSC())
        for (TXJEnergyTransfertMode md : Modes) {
            R.Add("LSC.GetPeakDate(" + std::to_string(md) + ")", r->GetPeakDate(md));
            for (int row = 0; row < 12; ++row)
                for (int c = 0; c < 2; ++c)
                    R.Add("LSC.GetMonthPeakLoad(" + std::to_string(row) + "," + std::to_string(md) + "," +
                              std::to_string(c) + ")",
                          r->GetMonthPeakLoad(row, md, c));
        }
    // Last: the index's current report and list of occurrences are the readers' to change.
    RecordIndex(R, *Ex.SimReport());
}

// The model links answer every question about a building's calculation type with the fixture's
// Engine field. The lambda reads Engine at each call, so a test sets Engine before it builds and
// runs the extractor.
class TReadersRecordTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ModelLinks().BuildingCalculationType = [this](const TXJCustomBuilding*) { return Engine; };
    }
    // Resetting the globals keeps what one run registered from reaching the next test.
    void TearDown() override { InitSimulationGlobals(); }
    TXJCustomBuilding* Building() { return reinterpret_cast<TXJCustomBuilding*>(&FStorage); }

    TXJScopedModelLinks Links;
    TXJCalculationType Engine = ctDOE2;

private:
    alignas(16) unsigned char FStorage[16] = {};
};

TEST_F(TReadersRecordTest, Doe21ListingThroughEveryReader)
{
    // DOE-2.1E: the listing is read from its file.
    Engine = ctDOE2;
    TXJDoe2Extractor ex(Building());
    // The file form, as a stored run is read.
    ex.Extract(FixturePath("doe2/run-full21.txt"), 0, true);
    TRecord r;
    RecordDoe2(r, ex);
    r.Check(FixturePath("doe2/run-full21.record"));
}

TEST_F(TReadersRecordTest, Doe22ListingThroughEveryReader)
{
    // DOE-2.2: the listing is loaded into a list of lines and read from the list.
    Engine = ctDOE22;
    TXJDoe2Extractor ex(Building());
    // The lines form, as a run's listing is read.
    plat::TStringList lines;
    lines.LoadFromFile(FixturePath("doe22/run-full22.txt"));
    ex.Extract(lines, 0, "", true);
    TRecord r;
    RecordDoe2(r, ex);
    r.Check(FixturePath("doe22/run-full22.record"));
}

// The EnergyPlus files of a run, installed as the building's files.
class TEplusReadersRecordTest : public ::testing::Test {
protected:
    // The engine and its links are registered before the calculation and building are made. Each
    // of the four fixture files is then copied into the temporary folder as a "Moteur" file with
    // its first line, the test-data marker, removed. A null extractor fails the fatal assertion,
    // so the test body does not run.
    void SetUp() override
    {
        eplustest::RegisterEngineAndLinks();
        eplustest::UseFolder(Dir);
        Calculation = XJCreate<TXJEplusCalculation>();
        Calculation->SetTypeOf(ctEPlus);
        Building = XJCreate<TXJEplusBuilding>(nullptr, Calculation.get(), nullptr);
        ASSERT_NE(Building->Ex1(), nullptr);
        for (const char* s : {".eio", "Meter.csv", ".csv", "table.tab"}) {
            plat::TStringList sl;
            sl.LoadFromFile(FixturePath(std::string("eplus/Moteur") + s));
            sl.Delete(0);   // the marker of the test data
            sl.SaveToFile(Dir / (std::string("Moteur") + s));
        }
    }
    void TearDown() override
    {
        // The building is released before the calculation it was made with, so it never outlives
        // that calculation. The globals are reset afterwards.
        Building.reset();
        Calculation.reset();
        InitSimulationGlobals();
    }

    // Members are destroyed in reverse order, so the building and calculation go before the folder
    // and the link and factory scopes they were set up with.
    TXJScopedFactory Factory;
    TXJScopedModelLinks ModelLinksScope;
    TXJScopedBuildingLinks BuildingLinksScope;
    TempDir Dir;
    std::unique_ptr<TXJEplusCalculation> Calculation;
    std::unique_ptr<TXJEplusBuilding> Building;
};

// Records what any reader records, then the titles, start month and day, and column indexes of a
// results reader; an absent reader stops after RecordRows.
void RecordResults(TRecord& R, const std::string& Key, const TXJEplusResultsReport* r)
{
    RecordRows(R, Key, r);
    if (!r) return;
    R.Add(Key + ".Title", r->Title());
    R.Add(Key + ".BeginMonthNo", static_cast<int>(r->BeginMonthNo()));
    R.Add(Key + ".BeginDay", static_cast<int>(r->BeginDay()));
    R.Add(Key + ".NbValuesM", static_cast<int>(r->NbValuesM()));
    R.Add(Key + ".slValues", r->slValues);
    R.Add(Key + ".slTitle", r->slTitle);
    R.Add(Key + ".slTitleM", r->slTitleM);
    for (std::size_t i = 0; i < r->ColIndex.size(); ++i) R.Add(Key + ".ColIndex" + std::to_string(i), r->ColIndex[i]);
    for (std::size_t i = 0; i < r->ColIndexM.size(); ++i)
        R.Add(Key + ".ColIndexM" + std::to_string(i), r->ColIndexM[i]);
}

TEST_F(TEplusReadersRecordTest, ResultFilesThroughEveryReaderAndTheHourlyTables)
{
    TXJEplusExtractor& ex = *Building->Ex1();
    TRecord R;
    // Both extraction modes run on the same extractor, and each mode's values are keyed by its
    // number so the two sets stay apart in the record.
    for (int mode : {0, 1}) {
        ex.Extract(mode);
        const std::string k = "mode" + std::to_string(mode) + ".";
        R.Add(k + "ErrCode", static_cast<int>(ex.ErrCode()));
        // Only the file name is recorded, because the temporary folder differs from run to run.
        R.Add(k + "SimFile", plat::ExtractFileName(ex.SimFile()));
        if (const auto* r = ex.Eio()) {
            RecordRows(R, k + "Eio", r);
            R.Add(k + "Eio.slSystNames", r->slSystNames);
            R.Add(k + "Eio.slZoneNames", r->slZoneNames);
            R.Add(k + "Eio.EmBoilerValue", r->EmBoilerValue());
            for (int i = -1; i <= 2; ++i)
                R.Add(k + "Eio.GetPlantEquipmentValue(" + std::to_string(i) + ")", r->GetPlantEquipmentValue(i));
            for (TXJWaterLoopType l : AllOf<TXJWaterLoopType>())
                R.Add(k + "Eio.GetPumpRatedFlowRate(" + std::to_string(l) + ")", r->GetPumpRatedFlowRate(l));
            std::vector<std::string> systems = r->slSystNames.ToVector();
            systems.push_back("ABSENT");
            for (const std::string& s : systems) {
                for (TXJEnergyTransfertMode md : Modes)
                    R.Add(k + "Eio.GetCoilValue(" + s + "," + std::to_string(md) + ")", r->GetCoilValue(s, md));
                for (int kind = 0; kind < 3; ++kind)
                    R.Add(k + "Eio.GetFanValue(" + s + "," + std::to_string(kind) + ")", r->GetFanValue(s, kind));
            }
            // The system index runs from -1 to Count, one past each end of the system names.
            for (int i = -1; i <= r->slSystNames.Count(); ++i)
                for (TXJEnergyTransfertMode md : Modes)
                    for (int kind = 0; kind < 4; ++kind)
                        R.Add(k + "Eio.GetWAHPValue(" + std::to_string(i) + "," + std::to_string(md) + "," +
                                  std::to_string(kind) + ")",
                              r->GetWAHPValue(i, md, kind));
            // Zone indexes likewise run from -1 to the zone count.
            for (int z = -1; z <= r->slZoneNames.Count(); ++z)
                for (TXJEnergyTransfertMode md : Modes)
                    R.Add(k + "Eio.GetDesignZoneLoad(" + std::to_string(z) + "," + std::to_string(md) + ")",
                          r->GetDesignZoneLoad(z, md));
        }
        if (const auto* r = ex.Meter()) {
            RecordRows(R, k + "Meter", r);
            // Columns -1 to NbValues go one past each end.
            for (int c = -1; c <= r->NbValues(); ++c) {
                R.Add(k + "Meter.ColumnEnergy(" + std::to_string(c) + ")", int(r->ColumnEnergy(c)));
                R.Add(k + "Meter.ColumnEndUse(" + std::to_string(c) + ")", int(r->ColumnEndUse(c)));
            }
            R.Months(k + "Meter.TotalValue", [&](int m) { return r->TotalValue(m); });
            for (TXJUsageID u : AllOf<TXJUsageID>()) {
                for (TXJEnergyType e : AllOf<TXJEnergyType>()) {
                    const std::string ku = k + "Meter(" + std::to_string(u) + "," + std::to_string(e) + ").";
                    R.Add(ku + "ItemEnabled", r->ItemEnabled(u, e));
                    R.Add(ku + "GetItemIndex", r->GetItemIndex(u, e));
                    R.Months(ku + "GetMeterValue", [&](int m) { return r->GetMeterValue(e, u, m); });
                }
                // Usage values are recorded for electricity, fuel and both together.
                for (TXJElectricalOrFuel kind : {uElectrical, uFuel, uBoth})
                    R.Months(k + "Meter.GetUsageValue(" + std::to_string(kind) + "," + std::to_string(u) + ")",
                             [&](int m) { return r->GetUsageValue(kind, u, m); });
            }
        }
        if (const auto* r = ex.Abup()) {
            RecordRows(R, k + "Abup", r);
            R.Add(k + "Abup.BuildingArea", r->BuildingArea());
        }
        if (const auto* r = ex.SysSum()) {
            RecordRows(R, k + "SysSum", r);
            std::vector<std::string> names = r->slNames.ToVector();
            names.push_back("ABSENT");
            for (const std::string& name : names)
                for (TXJEnergyTransfertMode md : Modes)
                    R.Add(k + "SysSum.GetHoursNotMet(" + name + "," + std::to_string(md) + ")",
                          r->GetHoursNotMet(md, name));
        }
        if (const auto* r = ex.EquSum()) {
            RecordRows(R, k + "EquSum", r);
            R.Add(k + "EquSum.AutoSizedBoilerPower", r->AutoSizedBoilerPower());
            for (TXJEnergyTransfertMode md : Modes)
                R.Add(k + "EquSum.GetAutosizedPower(" + std::to_string(md) + ")", r->GetAutosizedPower(md));
            std::vector<std::string> names = r->slNames.ToVector();
            names.push_back("ABSENT");
            for (const std::string& name : names) {
                R.Add(k + "EquSum.GetFlowValue(" + name + ")", r->GetFlowValue(name));
                R.Add(k + "EquSum.GetReturnFlowValue(" + name + ")", r->GetReturnFlowValue(name));
                for (TXJEnergyTransfertMode md : Modes)
                    R.Add(k + "EquSum.GetCoilValue(" + name + "," + std::to_string(md) + ")",
                          r->GetCoilValue(name, md));
            }
        }
        RecordResults(R, k + "Res", ex.Res());
        RecordResults(R, k + "ResM", ex.ResM());
        if (ex.SimReport()) RecordIndex(R, *ex.SimReport());
    }

    // The hourly tables made from the results files, and their statistics.
    Building->ReadHourlyFiles();
    // The hourly tables are read from the result files just extracted, and ExecuteStats fills
    // their statistics before anything is recorded.
    TXJHourlyReports& hr = Building->HourlyReports();
    hr.ExecuteStats();
    R.Add("hr.NbResults", static_cast<int>(hr.NbResults()));
    R.Add("hr.NbValues", static_cast<int>(hr.NbValues()));
    for (std::size_t h = 0; h < hr.Months.size(); ++h) R.Add("hr.Months[" + std::to_string(h) + "]", hr.Months[h]);
    for (std::size_t i = 0; i < hr.Results.size(); ++i) {
        const rHourlyReportResults& x = hr.Results[i];
        const std::string k = "hr[" + std::to_string(i) + "].";
        R.Add(k + "index", static_cast<int>(x.index));
        R.Add(k + "nbValues", static_cast<int>(x.nbValues));
        R.Add(k + "titles", x.titles);
        for (std::size_t t = 0; t < x.title.size(); ++t) R.Add(k + "title" + std::to_string(t), x.title[t]);
        for (std::size_t v = 0; v < x.values.size(); ++v) R.Add(k + "values[" + std::to_string(v) + "]", x.values[v]);
        for (std::size_t kind = 0; kind < 4; ++kind)
            R.Months(k + "vStats" + std::to_string(kind),
                     [&](int m) { return m >= 0 && m <= 12 ? x.vStats[kind][static_cast<std::size_t>(m)] : 0; });
    }
    // GetStat is asked for one series past each end and periods -1 to 13, so its answers for
    // out-of-range indexes are recorded too.
    for (int i = -1; i <= static_cast<int>(hr.Results.size()); ++i)
        for (int p = -1; p <= 13; ++p)
            for (int kind = 0; kind < 4; ++kind)
                R.Add("hr.GetStat(" + std::to_string(i) + "," + std::to_string(p) + "," + std::to_string(kind) + ")",
                      hr.GetStat(i, p, kind));
    // Everything read from both modes and the hourly tables is compared with the single EnergyPlus
    // record.
    R.Check(FixturePath("eplus/Moteur.record"));
}

}   // namespace
