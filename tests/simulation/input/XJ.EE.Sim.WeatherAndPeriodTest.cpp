// Custom weather and billing period: the billing dates of the four energies from an in-memory source and from
// the document, the errors of a broken history, the weather file written from the archive by engine, the
// design days, the period notice, and archives that cannot be read.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "Brel.Base64.h"
#include "Plat.DateTime.h"
#include "Plat.Files.h"
#include "Plat.XmlDocument.h"
#include "TXJBillingDates.h"
#include "TXJBuildingLinks.h"
#include "TXJCustomBuilding.h"
#include "TXJCustomCalculation.h"
#include "TXJCustomRule.h"
#include "TXJDesignDays.h"
#include "TXJProject.h"
#include "TXMLDOVProject.h"
#include "TXMLVocationContainer.h"
#include "TempDir.h"
#include "XJ.EE.Sim.Factory.h"
#include "XJ.EE.Sim.IDConverters.h"
#include "XJ.EE.Sim.Links.h"
#include "XJ.EE.Sim.Registration.h"
#include "XJ.EE.Sim.WeatherAndPeriod.h"
#include "XJ.EE.XML.Building.h"
#include "XJ.EE.XML.Project.h"
#include "XJ.typesunit.h"
#include "ZipTestSupport.h"

namespace {

// Dates are compared as doubles in every test, so each expected date goes through the same
// plat::EncodeDate call, with the year defaulting to 2009.
double D(int Month, int Day, int Year = 2009) { return plat::EncodeDate(Year, Month, Day); }

// One billing period. Both ends are inclusive days, as Monthly shows: March runs from D(3, 1) to
// D(4, 1) - 1.
struct TPeriod {
    double First, Last;
};

// A billing history held in memory, sorted and checked as the document's lists are.
class TMemoryHistory final : public IXJBillingHistory {
public:
    // The periods are kept in the order the test assigns them until SortByFirstDate reorders them
    // in place.
    std::vector<TPeriod> Periods;
    int Count() override { return int(Periods.size()); }
    // at() throws std::out_of_range for an index outside the list rather than reading past it.
    double FirstDate(int i) override { return Periods.at(std::size_t(i)).First; }
    double LastDate(int i) override { return Periods.at(std::size_t(i)).Last; }
    void SortByFirstDate() override
    {
        // stable_sort keeps periods with equal first dates in their given order, so the two {D(3,
        // 1), D(3, 31)} entries of a test stay as given.
        std::stable_sort(Periods.begin(), Periods.end(), [](auto& a, auto& b) { return a.First < b.First; });
    }
    // Returns true when, after sorting, some period begins on Start's day, the same or a later one
    // ends on End's day, and each period between them begins the day after the previous one ends.
    // Days are compared after truncation to long, so any time of day is ignored.
    bool IsPeriodContiguous(double Start, double End) override
    {
        SortByFirstDate();
        const auto day = [](double d) { return static_cast<long>(d); };
        std::size_t i = 0, n = Periods.size();
        while (i < n && day(Periods[i].First) != day(Start)) ++i;
        std::size_t j = i;
        while (j < n && day(Periods[j].Last) != day(End)) ++j;
        if (j >= n) return false;
        for (std::size_t k = i; k < j; ++k)
            if (day(Periods[k + 1].First) - 1 != day(Periods[k].Last)) return false;
        return true;
    }
};

// History indexes Lists directly by the energy value, so every energy used must be below 5. It
// never returns null: an energy the test leaves alone reads as an empty history.
class TMemorySource final : public IXJBillingSource {
public:
    TMemoryHistory Lists[5];
    IXJBillingHistory* History(TXJEnergyType e) override { return &Lists[e]; }
};

// Monthly periods from the first of each month of 2009, the last ending on Last.
std::vector<TPeriod> Monthly(int FromMonth, int ToMonth)
{
    std::vector<TPeriod> p;
    // Each month ends on the day before the next month's first. December is special-cased to D(12,
    // 31) because there is no month 13. Example: Monthly(3, 4) gives {Mar 1, Mar 31}, {Apr 1, Apr
    // 30}.
    for (int m = FromMonth; m <= ToMonth; ++m) p.push_back({D(m, 1), m == 12 ? D(12, 31) : D(m + 1, 1) - 1});
    return p;
}

// One entry of the archive's Formats list, with Data Base64-encoded and NomFichier empty. In these
// tests type 2 is the file written for DOE2 and DOE22, type 4 the one for EnergyPlus, and types 5
// and 6 the heating and cooling design days.
std::string FormatXml(int Type, const std::string& Data)
{
    return "<Format><Type>" + std::to_string(Type) + "</Type><NomFichier></NomFichier><Data>" + Base64Encode(Data) +
        "</Data></Format>";
}

class TWeatherAndPeriodTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        RegisterSimulationModel();
        RegisterBuildingDocumentClasses();
        Doc.LoadFromBytes("<Root><Project><DOV/></Project></Root>");
        Root = GetVocationRoot(Doc, plat::XmlClass<TXMLVocationContainer>());
        // The simulation period is 2009-01-01 to 2009-12-31. Every expected date list and notice
        // below assumes these two ends.
        Dov()->Get_SimPeriodeStart()->Set_ValueDouble(D(1, 1));
        Dov()->Get_SimPeriodeEnd()->Set_ValueDouble(D(12, 31));
        MakeProject(ctDOE2);
        How.Billing = &Source;
        // The file need not exist. Relative archive names are looked for beside it, so an empty
        // name leaves a relative archive unresolvable.
        How.ProjectFileName = Dir / "projet.wqa";
        How.Notice = [this](const std::string& m) { Notices.push_back(m); };
    }
    // The current building points into Project, which the fixture frees afterwards, so it is
    // cleared first.
    void TearDown() override { SetCurrentBuilding(nullptr); }

    void MakeProject(TXJCalculationType Engine)
    {
        // Cleared before Project is replaced, because the reassignment frees the building that is
        // still current.
        SetCurrentBuilding(nullptr);
        Project = XJCreate<TXJProject>(ptNewConstruction, TXJCalcTypes{Engine}, TXJRuleTypes{rtDov});
        Project->SetPathEXE(Dir.Path());
        Project->SetPathDATA(Dir.Path());
        Calc = Project->Calculations().CalculationOfType(Engine);
        // These fatal assertions leave only MakeProject, not the calling test, so a test keeps
        // running after one of them fails.
        ASSERT_NE(Calc, nullptr);
        ASSERT_EQ(Calc->Rules().Count(), 1);
        ASSERT_NE(Calc->Rules().Items(0)->Bproposed(), nullptr);
        SetCurrentBuilding(Calc->Rules().Items(0)->Bproposed());
        // The weather file is written into this folder, so it must exist before Run.
        plat::ForceDirectories(Calc->PathMET());
        // How.Engine must follow the project's engine, because Run receives both.
        How.Engine = Engine;
    }
    IXMLDOVProjectPtr Dov() { return plat::IntfCast<IXMLProject>(Root->ChildNode("Project"))->Get_DOV(); }
    // An archive covering Start .. End beside the project file, named in "CustomWeatherData".
    void Archive(double Start, double End, const std::string& Formats, const std::string& Name = "meteo.twdf")
    {
        // The archive is a zip holding TorvaInfo.xml with the period it covers, as yyyy.mm.dd
        // dates, and its Formats list.
        const std::string xml = "<?xml version=\"1.0\"?>\n<TorvaMeteo><Periode><Debut>" +
            plat::FormatDateTime("yyyy.mm.dd", Start, plat::TFormatSettings::Invariant()) + "</Debut><Fin>" +
            plat::FormatDateTime("yyyy.mm.dd", End, plat::TFormatSettings::Invariant()) + "</Fin></Periode><Formats>" +
            Formats + "</Formats></TorvaMeteo>";
        WriteZipArchive(Dir / Name, {{"TorvaInfo.xml", xml}});
        // Only the bare name is stored, so it resolves through ProjectFileName. Tests may
        // overwrite it after the call.
        Dov()->Get_CustomWeatherData()->Set_Value(Name);
    }
    void Run() { PrepareWeatherAndPeriod(How, *Project, *Root); }
    std::vector<double> Dates(TXJEnergyType e)
    {
        std::vector<double> d;
        // The result is dereferenced without a check, so DatesOfEnergy must return an object even
        // for an energy without dates.
        const TXJBillingDate& b = *Project->BillingDates().DatesOfEnergy(e);
        for (int i = 0; i < b.NbDates(); ++i) d.push_back(b.GetDate(i));
        return d;
    }
    std::vector<int> Errors()
    {
        std::vector<int> codes;
        // The errors are those of the building made current by MakeProject, which Run fills in.
        TXJCustomBuilding* b = GetCurrentBuilding();
        for (int i = 0; i < b->Errors().Count(); ++i) codes.push_back(b->Errors().Codes(i));
        return codes;
    }
    std::string Met(const std::string& Name) { return plat::IncludeTrailingPathDelimiter(Calc->PathMET()) + Name; }

    TXJScopedFactory Factories;
    TXJScopedModelLinks ModelLinks;
    TXJScopedBuildingLinks BuildingLinks;
    TempDir Dir{"weather"};
    plat::XmlDocument Doc;
    IXMLVocationContainerPtr Root;
    std::unique_ptr<TXJProject> Project;
    TXJCustomCalculation* Calc = nullptr;
    // How.Billing points at Source. Source is declared before How, so it is destroyed after How.
    TMemorySource Source;
    TXJWeatherPreparation How;
    std::vector<std::string> Notices;
};

// With no electricity periods, error 100097 is raised unless Torva is set. Either way the dates
// are just Start and End.
TEST_F(TWeatherAndPeriodTest, EmptyElectricityHistory)
{
    Archive(D(1, 1), D(12, 31), FormatXml(2, "bin"));
    Run();
    EXPECT_EQ(Errors(), std::vector<int>{100097});
    EXPECT_EQ(Dates(etElectricity), (std::vector<double>{D(1, 1), D(12, 31)}));   // End added: no notice
    EXPECT_TRUE(Notices.empty());

    MakeProject(ctDOE2);
    // Torva stays set for the rest of the test, because MakeProject does not reset How.
    How.Torva = true;
    Run();
    EXPECT_TRUE(Errors().empty());
    EXPECT_EQ(Dates(etElectricity), (std::vector<double>{D(1, 1), D(12, 31)}));
}

TEST_F(TWeatherAndPeriodTest, ElectricityDatesInsideThePeriodOnlyAndHeldOnce)
{
    Archive(D(1, 1), D(12, 31), FormatXml(2, "bin"));
    // Unsorted, one period ending on Start, one beyond End, the same last date twice.
    Source.Lists[etElectricity].Periods = {{D(3, 1), D(3, 31)},  {D(12, 1, 2008), D(1, 1)},
                                           {D(1, 2), D(2, 28)},  {D(3, 1), D(3, 31)},
                                           {D(4, 1), D(12, 31)}, {D(1, 1, 2010), D(2, 1, 2010)}};
    Run();
    // The result is Start followed by each distinct last date after Start up to End: 2/28, then
    // 3/31 held once although two periods end there, then 12/31. The 1/1 end equals Start, and the
    // 2010 period lies beyond End.
    EXPECT_EQ(Dates(etElectricity), (std::vector<double>{D(1, 1), D(2, 28), D(3, 31), D(12, 31)}));
    // No period begins on Start: not contiguous.
    EXPECT_EQ(Errors(), std::vector<int>{100100});
    EXPECT_TRUE(Notices.empty());   // the dates span the whole period
}

TEST_F(TWeatherAndPeriodTest, GapInAHistoryIsAnErrorExceptForTorva)
{
    Archive(D(1, 1), D(12, 31), FormatXml(2, "bin"));
    auto months = Monthly(1, 12);
    months[5].First += 1;   // one day missing between May and June
    Source.Lists[etElectricity].Periods = months;
    Source.Lists[etNaturalGas].Periods = months;
    Run();
    // One 100100 is raised for each energy whose history has the gap: here electricity and natural
    // gas.
    EXPECT_EQ(Errors(), (std::vector<int>{100100, 100100}));

    MakeProject(ctDOE2);
    How.Torva = true;
    Run();
    EXPECT_TRUE(Errors().empty());
    // Under Torva the gap is accepted and the dates still reach End.
    EXPECT_EQ(Dates(etElectricity).back(), D(12, 31));
}

TEST_F(TWeatherAndPeriodTest, OtherEnergiesStartAtTheirFirstPeriodInside)
{
    Archive(D(1, 1), D(12, 31), FormatXml(2, "bin"));
    Source.Lists[etElectricity].Periods = Monthly(1, 12);
    auto gas = Monthly(3, 12);
    gas.insert(gas.begin(), {D(12, 15, 2008), D(2, 28)});   // begins before Start: skipped
    Source.Lists[etNaturalGas].Periods = gas;
    Run();
    const auto d = Dates(etNaturalGas);
    // The 2008 period is skipped and gas starts at D(3, 1). It adds that first date plus the last
    // dates of March through December: 1 + 10 = 11.
    ASSERT_EQ(d.size(), 11u);
    EXPECT_EQ(d.front(), D(3, 1));
    EXPECT_EQ(d[1], D(3, 31));
    EXPECT_EQ(d.back(), D(12, 31));
    EXPECT_TRUE(Errors().empty());
    // Propane has no periods and so no dates, which neither raises an error nor narrows the span.
    EXPECT_TRUE(Dates(etPropane).empty());
    // The widest span over the energies is the whole period: no notice.
    EXPECT_TRUE(Notices.empty());
}

TEST_F(TWeatherAndPeriodTest, NoticeOnlyWhenThePeriodShrank)
{
    Archive(D(1, 1), D(12, 31), FormatXml(2, "bin"));
    Source.Lists[etElectricity].Periods = {{D(1, 1), D(3, 31)}, {D(4, 1), D(6, 30)}};
    Run();
    ASSERT_EQ(Notices.size(), 1u);
    EXPECT_EQ(Notices[0],
              "La période de simulation a été ramenée du " + plat::DateToStr(D(1, 1), UserFormatSettings) + " au " +
                  plat::DateToStr(D(6, 30), UserFormatSettings));
    // The period is cut to the last electricity date, 6/30. End is not appended here, unlike when
    // the dates reach it.
    EXPECT_EQ(Dates(etElectricity), (std::vector<double>{D(1, 1), D(3, 31), D(6, 30)}));

    // Two electricity dates only: no notice, End added once.
    MakeProject(ctDOE2);
    // Notices is a fixture member that survives MakeProject, so it is emptied by hand.
    Notices.clear();
    Source.Lists[etElectricity].Periods = {{D(1, 1), D(12, 31)}};
    Run();
    EXPECT_TRUE(Notices.empty());
    EXPECT_EQ(Dates(etElectricity), (std::vector<double>{D(1, 1), D(12, 31)}));

    // TORVA never shows it.
    MakeProject(ctDOE2);
    How.Torva = true;
    Source.Lists[etElectricity].Periods = {{D(1, 1), D(3, 31)}, {D(4, 1), D(6, 30)}};
    Run();
    EXPECT_TRUE(Notices.empty());
}

TEST_F(TWeatherAndPeriodTest, WeatherFileByEngineAndDesignDays)
{
    Source.Lists[etElectricity].Periods = Monthly(1, 12);
    const std::string formats =
        FormatXml(2, "doe2") + FormatXml(4, "epw") + FormatXml(5, "chauffage") + FormatXml(6, "clim\nmatin");
    const struct {
        TXJCalculationType Engine;
        const char* File;
        const char* Bytes;
    } cases[] = {{ctDOE2, "WCUSTOM.BIN", "doe2"}, {ctDOE22, "WCUSTOM.BIN", "doe2"}, {ctEPlus, "WCUSTOM.EPW", "epw"}};
    for (const auto& c : cases) {
        MakeProject(c.Engine);
        Archive(D(1, 1), D(12, 31), formats);
        Run();
        EXPECT_TRUE(Calc->CustomWeatherFile()) << c.File;
        EXPECT_EQ(plat::ReadFileBytes(Met(c.File)), c.Bytes) << c.Engine;
        EXPECT_TRUE(Errors().empty());
        // Type 5 holds one line and comes back with a CRLF ending. Type 6, "clim\nmatin", gives
        // two values.
        EXPECT_EQ(Project->DesignDays().GetCustomValues(etmHeating).Text(), "chauffage\r\n");
        EXPECT_EQ(Project->DesignDays().GetCustomValues(etmCooling).Count(), 2);
        // Both DOE engines use the same name, so removing the file keeps a later case from passing
        // on an earlier case's output.
        plat::DeleteFile(Met(c.File));
    }
}

TEST_F(TWeatherAndPeriodTest, ArchivesThatCannotServe)
{
    Source.Lists[etElectricity].Periods = Monthly(1, 12);
    // The archive ends a day early: 100101, no file.
    Archive(D(1, 1), D(12, 30), FormatXml(2, "doe2"));
    Run();
    // An archive ending 12/30 does not cover End on 12/31. Error 100101 is raised and no file is
    // written, yet the custom weather flag is still set.
    EXPECT_EQ(Errors(), std::vector<int>{100101});
    EXPECT_FALSE(plat::FileExists(Met("WCUSTOM.BIN")));
    EXPECT_TRUE(Calc->CustomWeatherFile());

    const struct {
        const char* Why;
        std::string Name;   // "CustomWeatherData"
        std::string Formats;
        std::string ProjectFile;
    } cases[] = {
        {"missing", "absent.twdf", FormatXml(2, "x"), Dir / "projet.wqa"},
        {"no format of the engine", "meteo.twdf", FormatXml(4, "x"), Dir / "projet.wqa"},
        {"relative without a project file", "meteo.twdf", FormatXml(2, "x"), ""},
        {"a folder", "", FormatXml(2, "x"), Dir / "projet.wqa"},
    };
    for (const auto& c : cases) {
        MakeProject(ctDOE2);
        Archive(D(1, 1), D(12, 31), c.Formats);
        // An empty Name stands for the temporary folder itself, so a directory is named instead of
        // an archive.
        Dov()->Get_CustomWeatherData()->Set_Value(c.Name.empty() ? Dir.Path() : c.Name);
        How.ProjectFileName = c.ProjectFile;
        Run();
        EXPECT_EQ(Errors(), std::vector<int>{100020}) << c.Why;
        EXPECT_TRUE(Calc->CustomWeatherFile()) << c.Why;
    }

    // A damaged archive, named by its absolute path; the design days are optional.
    MakeProject(ctDOE2);
    // An absolute name needs no project file, so reaching the damaged bytes is what gives 100020
    // here.
    How.ProjectFileName.clear();
    plat::AtomicWriteFile(Dir / "abime.twdf", "pas une archive");
    Dov()->Get_CustomWeatherData()->Set_Value(Dir / "abime.twdf");
    Run();
    EXPECT_EQ(Errors(), std::vector<int>{100020});
    MakeProject(ctDOE2);
    Archive(D(1, 1), D(12, 31), FormatXml(2, "doe2"), "sans-jours.twdf");
    // The earlier step cleared it, and "sans-jours.twdf" is relative.
    How.ProjectFileName = Dir / "projet.wqa";
    Run();
    EXPECT_TRUE(Errors().empty());
    // The archive holds only a type 2 entry: no error is raised and no custom design days are
    // loaded.
    EXPECT_FALSE(Project->DesignDays().HaveCustomValues());
}

TEST_F(TWeatherAndPeriodTest, DocumentBillingSourceReadsWithoutCreating)
{
    // With no history in the document, each energy reads as null, and reading creates no
    // BillingHistory element.
    auto none = DocumentBillingSource(*Root);
    EXPECT_EQ(none->History(etElectricity), nullptr);
    EXPECT_EQ(Root->XML().find("BillingHistory"), std::string::npos);

    auto power = Dov()->Get_BillingHistory()->Get_Electricity();
    // The second half is added first, so the sort is what puts 1/1 at index 0.
    for (const TPeriod& p : {TPeriod{D(7, 1), D(12, 31)}, TPeriod{D(1, 1), D(6, 30)}}) {
        auto item = power->Add();
        item->Get_FirstDate()->Set_ValueDouble(p.First);
        item->Get_LastDate()->Set_ValueDouble(p.Last);
    }
    auto source = DocumentBillingSource(*Root);
    EXPECT_EQ(source->History(etPropane), nullptr);
    IXJBillingHistory* h = source->History(etElectricity);
    ASSERT_NE(h, nullptr);
    h->SortByFirstDate();
    EXPECT_EQ(h->FirstDate(0), D(1, 1));
    EXPECT_EQ(h->LastDate(1), D(12, 31));
    // The two halves join because 6/30 + 1 is 7/1.
    EXPECT_TRUE(h->IsPeriodContiguous(D(1, 1), D(12, 31)));

    How.Billing = source.get();
    Archive(D(1, 1), D(12, 31), FormatXml(2, "doe2"));
    Run();
    EXPECT_TRUE(Errors().empty());
    // The document periods give Start, then 6/30 and 12/31, with End reached, so it is not added
    // again.
    EXPECT_EQ(Dates(etElectricity), (std::vector<double>{D(1, 1), D(6, 30), D(12, 31)}));
}

}   // namespace
