/*
 * Prepares a project's billing periods and custom weather before a run, from the document's DOV
 * section. PrepareWeatherAndPeriod reads the simulation period and lets BillingPeriods turn each
 * energy's billing history into billing dates. It then extracts the weather archive's engine
 * format into the calculation's weather folder, loads optional design days, and finally closes or
 * reports the period. Histories come through IXJBillingSource: DocumentBillingSource adapts the
 * DOV billing lists, and a missing source or list reads as an empty history. Problems become
 * errors of the current building.
 */
#include "XJ.EE.Sim.WeatherAndPeriod.h"

#include <array>
#include <cmath>
#include <exception>
#include <filesystem>
#include <string_view>

#include "Plat.DateTime.h"
#include "Plat.Exceptions.h"
#include "Plat.Files.h"
#include "Plat.Format.h"
#include "Plat.StringList.h"
#include "TXJBillingDates.h"
#include "TXJCustomBuilding.h"
#include "TXJCustomCalculation.h"
#include "TXJDesignDays.h"
#include "TXJProject.h"
#include "TXMLDOVProject.h"
#include "TXMLVocationContainer.h"
#include "XJ.EE.Sim.IDConverters.h"
#include "XJ.EE.Sim.XmlCells.h"
#include "XJ.EE.XML.Meteo.h"
#include "XJ.EE.XML.Project.h"
#include "XJ.typesunit.h"

namespace {

// Drops the time of day: 100.75 gives day 100.
double Day(double Date) { return std::trunc(Date); }

// Without a current building the error is dropped.
void AddBuildingError(int Code)
{
    if (TXJCustomBuilding* building = GetCurrentBuilding()) building->Errors().AddError(Code, {}, "");
}

// A document cell's date (its day), read in place: a missing cell reads as an empty one, 0.
double CellDate(const plat::TXMLNode* Element, TXmlTag Cell) { return std::trunc(CellDouble(Element, Cell)); }

// The document's sections, none when it lacks them.
std::shared_ptr<plat::TXMLNode> DovSection(IXMLVocationContainer& Root)
{
    return FindChildAs<plat::TXMLNode>(FindChildAs<plat::TXMLNode>(&Root, tags::root::Project), tags::project::DOV);
}

// Serves one of the document's billing lists through IXJBillingHistory, reading each item's dates
// by index.
class TDocumentHistory final : public IXJBillingHistory {
public:
    explicit TDocumentHistory(std::shared_ptr<IXMLDOVBillingHistoryDataList> List) : FList(std::move(List)) {}
    int Count() override { return FList->Count(); }
    double FirstDate(int Index) override
    {
        return CellDate(FList->Nodes(Index).get(), tags::billingHistory::FirstDate);
    }
    double LastDate(int Index) override { return CellDate(FList->Nodes(Index).get(), tags::billingHistory::LastDate); }
    void SortByFirstDate() override { FList->SortByFirstDate(); }
    bool IsPeriodContiguous(double Start, double End) override { return FList->IsPeriodContiguous(Start, End); }

private:
    std::shared_ptr<IXMLDOVBillingHistoryDataList> FList;
};

class TDocumentBillingSource final : public IXJBillingSource {
public:
    explicit TDocumentBillingSource(std::shared_ptr<plat::TXMLNode> History)
    {
        // Without a history section every energy reads as empty.
        if (!History) return;
        const std::pair<TXJEnergyType, TXmlTag> lists[] = {{etElectricity, tags::dovBillingHistory::Electricity},
                                                           {etNaturalGas, tags::dovBillingHistory::NaturalGas},
                                                           {etPropane, tags::dovBillingHistory::Propane},
                                                           {etMazoutOil, tags::dovBillingHistory::Mazout}};
        // A list is kept only when present and of the billing list type, indexed by energy value.
        for (const auto& [energy, tag] : lists)
            if (auto list = plat::IntfCast<IXMLDOVBillingHistoryDataList>(History->FindChildNode(tag)))
                FHistories[energy] = std::make_unique<TDocumentHistory>(std::move(list));
    }
    IXJBillingHistory* History(TXJEnergyType Energy) override
    {
        // An energy beyond the five slots or without a list gives null, which HistoryOf turns into
        // the empty history.
        return Energy < FHistories.size() ? FHistories[Energy].get() : nullptr;
    }

private:
    std::array<std::unique_ptr<TDocumentHistory>, 5> FHistories;
};

// Every history reads as empty.
class TEmptyHistory final : public IXJBillingHistory {
public:
    int Count() override { return 0; }
    double FirstDate(int) override { return 0; }
    double LastDate(int) override { return 0; }
    void SortByFirstDate() override {}
    bool IsPeriodContiguous(double, double) override { return false; }
};

// One shared empty history stands in for a missing source or list.
IXJBillingHistory& HistoryOf(IXJBillingSource* Source, TXJEnergyType Energy)
{
    static TEmptyHistory empty;
    IXJBillingHistory* h = Source ? Source->History(Energy) : nullptr;
    return h ? *h : empty;
}

// Electricity starts at Start and adds each bill's last date in (Start, End]; e.g. Start 0, End
// 365 and bills ending 31, 59 and 400 give 0, 31, 59. No bills, or a gap, closes at End under
// Torva and is an error otherwise.
void BillingPeriods(const TXJWeatherPreparation& How, TXJBillingDates& Dates, double Start, double End)
{
    // Electricity always begins with the simulation's start.
    IXJBillingHistory& power = HistoryOf(How.Billing, etElectricity);
    TXJBillingDate& energy1 = *Dates.DatesOfEnergy(etElectricity);
    power.SortByFirstDate();
    energy1.AddDate(Start);
    if (power.Count() == 0) {
        if (How.Torva)
            energy1.AddDate(End);
        else
            AddBuildingError(100097);
    } else {
        for (int i = 0; i < power.Count(); ++i) {
            const double d = power.LastDate(i);
            if (Start < d && d <= End) energy1.AddDate(d);
        }
        if (!power.IsPeriodContiguous(Start, End)) {
            if (How.Torva)
                energy1.AddDate(End);
            else
                AddBuildingError(100100);
        }
    }
    // A fuel starts at the first bill, after sorting, whose first date lies within [Start, End].
    // It then adds the last dates in (Start, End] of that bill and the later ones. Without such a
    // bill it gets no dates and no error. Contiguity is checked between its first and last dates,
    // except under Torva.
    for (TXJEnergyType e : {etPropane, etNaturalGas, etMazoutOil}) {
        IXJBillingHistory& list = HistoryOf(How.Billing, e);
        TXJBillingDate& dates = *Dates.DatesOfEnergy(e);
        list.SortByFirstDate();
        const int n = list.Count();
        int i = 0;
        for (; i < n; ++i) {
            const double d = list.FirstDate(i);
            if (Start <= d && d <= End) {
                dates.AddDate(d);
                break;
            }
        }
        for (; i < n; ++i) {
            const double d = list.LastDate(i);
            if (Start < d && d <= End) dates.AddDate(d);
        }
        if (dates.NbDates() > 0 && !How.Torva &&
            !list.IsPeriodContiguous(dates.GetDate(0), dates.GetDate(dates.NbDates() - 1)))
            AddBuildingError(100100);
    }
}

// True, with Size set, only for an existing regular file whose size can be read.
bool IsRegularFile(const std::string& Path, std::uintmax_t& Size)
{
    std::error_code ec;
    const auto status = std::filesystem::status(Path, ec);
    if (ec || !std::filesystem::is_regular_file(status)) return false;
    Size = std::filesystem::file_size(Path, ec);
    return !ec;
}

// The archive named by the document: an absolute path as given, a relative one from the project file's folder
// (never the working folder); empty when there is none to read.
std::string ArchivePath(const TXJWeatherPreparation& How, const std::string& Text)
{
    if (Text.empty()) return {};
    std::filesystem::path path(Text);
    if (!path.is_absolute()) {
        // A relative path needs the project file's folder; lexically_normal then folds steps such
        // as a/../w.epw into w.epw.
        if (How.ProjectFileName.empty()) return {};
        path = std::filesystem::path(plat::ExtractFilePath(How.ProjectFileName)) / path;
    }
    return path.lexically_normal().string();
}

// False when the archive's period does not hold the simulation's (error given); exceptions reach the caller.
bool WriteWeatherFile(const TXJWeatherPreparation& How, TXJProject& Project, TXJCustomCalculation* Calc,
                      const std::string& Path, double Start, double End)
{
    auto doc = LoadWeatherArchive(Path);
    auto torva = GetTorvaMeteo(*doc);
    auto period = torva->Get_Periode();
    // Compared by day: the archive must start no later than the simulation's first day and end no
    // earlier than its last.
    if (Day(period->Get_Debut()->GetAsDate()) > Day(Start) || Day(period->Get_Fin()->GetAsDate()) < Day(End)) {
        AddBuildingError(100101);
        return false;
    }
    const bool eplus = How.Engine == ctEPlus;
    auto formats = torva->Get_Formats();
    const std::string folder = plat::IncludeTrailingPathDelimiter(Calc ? Calc->PathMET() : std::string());
    plat::ForceDirectories(folder);   // a fresh engine folder has no weather folder yet
    // The extracted file has a fixed name per engine in the calculation's weather folder.
    const std::string target = folder + (eplus ? "WCUSTOM.EPW" : "WCUSTOM.BIN");
    if (!formats->FindFormat(eplus ? 4 : 2)->ExtractToFile(target, plat::ExtractFilePath(Path))) {
        AddBuildingError(100020);
        return false;
    }
    // Design days are optional.
    for (const auto& [type, mode] : {std::pair{5, etmHeating}, std::pair{6, etmCooling}}) {
        // Each design-day type is tried on its own: a failure leaves that type's values unloaded
        // and does not stop the other.
        try {
            plat::TStringList lines;
            formats->FindFormat(type)->LoadDataInto(lines);
            Project.DesignDays().LoadCustomValues(mode, lines);
        } catch (const std::exception&) {
        }
    }
    return true;
}

}   // namespace

std::unique_ptr<IXJBillingSource> DocumentBillingSource(IXMLVocationContainer& Root)
{
    // Null when the document has no DOV billing history, which makes every energy read as empty.
    return std::make_unique<TDocumentBillingSource>(
        FindChildAs<plat::TXMLNode>(DovSection(Root), tags::dovProject::BillingHistory));
}

void PrepareWeatherAndPeriod(const TXJWeatherPreparation& How, TXJProject& Project, IXMLVocationContainer& Root)
{
    // The document is only read: a section or a cell it lacks reads as an empty one and is not added.
    const auto dov = DovSection(Root);
    // A missing period reads as day 0 for both ends.
    const double start = CellDate(dov.get(), tags::dovProject::SimPeriodeStart);
    const double end = CellDate(dov.get(), tags::dovProject::SimPeriodeEnd);
    TXJBillingDates& dates = Project.BillingDates();
    BillingPeriods(How, dates, start, end);

    TXJCustomCalculation* calc = Project.Calculations().CalculationOfType(How.Engine);
    // The calculation is set to a custom weather file before the archive is checked, so the flag
    // stays on even when no archive is usable.
    if (calc) calc->SetCustomWeatherFile(true);

    const std::string path = ArchivePath(How, CellString(dov.get(), tags::dovProject::CustomWeatherData));
    std::uintmax_t size = 0;
    // A missing, irregular or oversized archive is error 100020, like any exception from reading
    // it.
    if (path.empty() || !IsRegularFile(path, size) || size > MeteoMaxBytes) {
        AddBuildingError(100020);
    } else {
        try {
            // A false result has already added its own error.
            WriteWeatherFile(How, Project, calc, path, start, end);
        } catch (const std::exception&) {   // our exceptions derive from it too
            AddBuildingError(100020);
        }
    }

    if (How.Torva) return;
    bool shrunk = false;
    // a and b start crossed (end, start) so the first energy with more than two dates sets both;
    // e.g. electricity dates 0, 31, 59 with Start 0, End 365 give a 0, b 59 and a notice of the
    // shortened period.
    double a = end, b = start;
    for (TXJEnergyType e : {etElectricity, etNaturalGas, etPropane, etMazoutOil}) {
        const TXJBillingDate& d = *dates.DatesOfEnergy(e);
        if (d.NbDates() <= 2) continue;
        shrunk = true;
        a = std::min(a, d.FirstDate());
        b = std::max(b, d.LastDate());
    }
    // When no energy has more than two dates, electricity gets End as its closing date, e.g. a
    // lone start of 0 becomes 0 and 365.
    if (!shrunk) {
        dates.DatesOfEnergy(etElectricity)->AddDate(end);
    } else if ((a != start || b != end) && How.Notice) {
        How.Notice(plat::Format("La période de simulation a été ramenée du %s au %s",
                                {plat::DateToStr(a, UserFormatSettings), plat::DateToStr(b, UserFormatSettings)}));
    }
}
