// Energy rates: season dates and block texts, the value file round trip (a season ending before the 10th
// included), the tables' bounds, the utility tariff of the rates library and the economics sections.
#include <gtest/gtest.h>

#include "ModelProjectTestSupport.h"
#include "Plat.DateTime.h"
#include "Plat.Exceptions.h"
#include "TXJCustomCalculation.h"
#include "TXJCustomRule.h"
#include "TXJEnergyRates.h"
#include "TXJInputFile.h"
#include "TXJvarFile.h"

namespace {

// Fixtures are read from the "model" subfolder of MOR_TEST_FIXTURES: the rates library, the
// variable library and the economics input file used below.
const std::string Fixtures = std::string(MOR_TEST_FIXTURES) + "/model/";

// FillElectricity is static, so it can fill any TXJEnergyRates, with or without an owner, as the
// save, load and economics tests do.
class TXJEnergyRatesTest : public TModelProjectFixture {
protected:
    // Two seasons of electricity: MAR 5 with two energy blocks, DEC 31 with one demand block.
    static void FillElectricity(TXJEnergyRates& r)
    {
        // Rates are numbered from 1 (Rates(0) throws) while seasons are indexed from 0, so energy
        // 1 gets Seasons[0] and Seasons[1] here; the season count must be set before either is
        // touched.
        r.SetNbSeasons(1, 2);
        r.Rates(1).MonthChgs = 12.5;
        r.Rates(1).DemandChgs = 14.25;
        r.Rates(1).MinMonChgs = 3;
        r.Rates(1).FractionPwinter = 0.75;
        r.Rates(1).Seasons[0].EndPeriodDate = plat::EncodeDate(2005, 3, 5);
        r.Rates(1).Seasons[1].EndPeriodDate = plat::EncodeDate(2005, 12, 31);
        r.Rates(1).Seasons[0].PtrSeason = 1;
        // SetNbBlocks takes the energy, the zero-based season, the block count and the kind (1 or
        // 2, read back through Block(kind)); each Limit and Cost vector then holds one entry per
        // block.
        r.SetNbBlocks(1, 0, 2, 1);
        r.Rates(1).Seasons[0].Block(1).Limit = {100, 0};
        r.Rates(1).Seasons[0].Block(1).Cost = {0.05, 0.07};
        // The second kind is sized on its own: sizing kind 1 leaves kind 2 as it was.
        r.SetNbBlocks(1, 0, 2, 2);
        r.Rates(1).Seasons[0].Block(2).Limit = {10, 0};
        r.Rates(1).Seasons[0].Block(2).Cost = {4.5, 6.25};
        // The second season gets one block of each kind, so the vectors below hold a single entry.
        r.SetNbBlocks(1, 1, 1, 1);
        r.SetNbBlocks(1, 1, 1, 2);
        r.Rates(1).Seasons[1].Block(1).Limit = {0};
        r.Rates(1).Seasons[1].Block(1).Cost = {0.06};
        r.Rates(1).Seasons[1].Block(2).Limit = {0};
        r.Rates(1).Seasons[1].Block(2).Cost = {9};
    }
};

TEST_F(TXJEnergyRatesTest, SeasonDatesAndBlockTexts)
{
    // A one-digit day is followed by a space, so every text is six characters: "MAR 5 " beside
    // "DEC 31".
    EXPECT_EQ(TXJEnergyRates::FormatSeasonDate(plat::EncodeDate(2005, 3, 5)), "MAR 5 ");
    EXPECT_EQ(TXJEnergyRates::FormatSeasonDate(plat::EncodeDate(2005, 12, 31)), "DEC 31");
    EXPECT_EQ(TXJEnergyRates::FormatSeasonDate(plat::EncodeDate(2005, 10, 10)), "OCT 10");

    TXJEnergyRates r(nullptr);
    r.SetNbSeasons(1, 2);
    r.SetNbBlocks(1, 0, 2, 1);
    r.Rates(1).Seasons[0].Block(1).Limit = {100, 0};
    r.Rates(1).Seasons[0].Block(1).Cost = {0.05, 0.07};
    // Kind 2 was never sized for this season and still reads "0, 0".
    EXPECT_EQ(r.GetBlockData(1, 0, 2), "0, 0");
    // Each block is "limit, cost" with two decimals, and the blocks are joined by CRLF plus 15
    // spaces: here "100.00, 0.05", then "0.00, 0.07".
    EXPECT_EQ(r.GetBlockData(1, 0, 1), "100.00, 0.05\r\n" + std::string(15, ' ') + "0.00, 0.07");
    // The last season points at itself; a negative pointer means no schedule of its own.
    EXPECT_EQ(r.Rates(1).Seasons[1].PtrSeason, 2);
    // With the second season's pointer at -1, only the first season is listed in the block text.
    r.Rates(1).Seasons[0].PtrSeason = 1;
    r.Rates(1).Seasons[1].PtrSeason = -1;
    EXPECT_EQ(r.GetBlocksText(1), "S1-ELEC ");
    EXPECT_EQ(r.GetRateName(2), "GazNaturel");
}

TEST_F(TXJEnergyRatesTest, MultiplierModes)
{
    TXJEnergyRates r(nullptr);
    // Firm power 2 and multiplier 3 give distinct products, so each mode shows which factor it
    // applies.
    r.SetFirmPower(2);
    r.SetMultiplier(3);
    struct Case {
        int Mode;
        double Expected;
    } cases[] = {{0, 5}, {1, 10}, {2, 15}, {3, 30}, {4, 0}};
    for (const auto& c : cases) EXPECT_DOUBLE_EQ(r.ApplyMultiplierMode(5, c.Mode), c.Expected) << c.Mode;
}

TEST_F(TXJEnergyRatesTest, SaveAndLoadKeepChargesBlocksAndEarlySeasonEnds)
{
    TXJEnergyRates a(nullptr);
    FillElectricity(a);
    plat::TStringList sl;
    a.SaveVar(sl);
    // Keys count energies from 0: "E0" marks electricity as having seasons and "E1" marks the
    // second energy as having none.
    EXPECT_EQ(sl.Values("E0"), "1");
    EXPECT_EQ(sl.Values("E1"), "0");
    EXPECT_EQ(sl.Values("E0F0"), "12,5");   // the user's locale (French Canada in these tests)
    // The saved season end is trimmed: "MAR 5" without the padding space that FormatSeasonDate
    // adds.
    EXPECT_EQ(sl.Values("E0S0P"), "MAR 5");

    TXJEnergyRates b(nullptr);
    b.LoadVar(sl);
    ASSERT_EQ(b.GetNbSeasons(1), 2);
    EXPECT_DOUBLE_EQ(b.Rates(1).MonthChgs, 12.5);
    EXPECT_DOUBLE_EQ(b.Rates(1).DemandChgs, 14.25);
    EXPECT_DOUBLE_EQ(b.Rates(1).MinMonChgs, 3);
    EXPECT_DOUBLE_EQ(b.Rates(1).FractionPwinter, 0.75);
    // A season ending before the 10th keeps its end date.
    EXPECT_DOUBLE_EQ(b.Rates(1).Seasons[0].EndPeriodDate, plat::EncodeDate(2005, 3, 5));
    EXPECT_DOUBLE_EQ(b.Rates(1).Seasons[1].EndPeriodDate, plat::EncodeDate(2005, 12, 31));
    // Both block kinds of both seasons must come back with the same texts.
    for (int kind : {1, 2}) {
        EXPECT_EQ(b.GetBlockData(1, 0, kind), a.GetBlockData(1, 0, kind)) << kind;
        EXPECT_EQ(b.GetBlockData(1, 1, kind), a.GetBlockData(1, 1, kind)) << kind;
    }
    // An energy saved as "0" is loaded with no seasons.
    EXPECT_EQ(b.GetNbSeasons(2), 0);
}

TEST_F(TXJEnergyRatesTest, SeasonEndBeyondTheMonthIsItsLastDay)
{
    TXJEnergyRates r(nullptr);
    // Season ends are read into the year 2005 whatever text they hold, so each result below is a
    // 2005 date.
    r.LoadVar(List({"E0=1", "E0S0=1", "E0S0P=FEB 31", "E0S1=1", "E0S1P=xyz 12", "E0S2=1", "E0S2P=APR zz"}));
    ASSERT_EQ(r.GetNbSeasons(1), 3);
    // 2005 is not a leap year, so "FEB 31" becomes February 28; an unknown month falls back to
    // December with the given day.
    EXPECT_DOUBLE_EQ(r.Rates(1).Seasons[0].EndPeriodDate, plat::EncodeDate(2005, 2, 28));
    EXPECT_DOUBLE_EQ(r.Rates(1).Seasons[1].EndPeriodDate, plat::EncodeDate(2005, 12, 12));   // month unknown
    EXPECT_DOUBLE_EQ(r.Rates(1).Seasons[2].EndPeriodDate, plat::EncodeDate(2005, 4, 30));   // day unknown: 31
}

TEST_F(TXJEnergyRatesTest, TablesRefuseWhatTheyCannotHold)
{
    TXJEnergyRates r(nullptr);
    r.SetNbSeasons(1, 3);
    // The refused count leaves the table at its previous three seasons, as the next check shows.
    EXPECT_THROW(r.SetNbSeasons(1, TXJEnergyRates::MaxSeasons + 1), plat::ERangeError);
    EXPECT_EQ(r.GetNbSeasons(1), 3);
    EXPECT_NO_THROW(r.SetNbSeasons(1, TXJEnergyRates::MaxSeasons));
    // Season indexes run from 0 to MaxSeasons - 1, kinds are only 1 or 2, energy 5 is refused, and
    // so is rate 0.
    EXPECT_THROW(r.SetNbBlocks(1, TXJEnergyRates::MaxSeasons, 1, 1), plat::ERangeError);
    EXPECT_THROW(r.SetNbBlocks(1, -1, 1, 1), plat::ERangeError);
    EXPECT_THROW(r.SetNbBlocks(1, 0, 1, 3), plat::ERangeError);
    EXPECT_THROW(r.SetNbSeasons(5, 1), plat::ERangeError);
    EXPECT_THROW(r.Rates(0), plat::ERangeError);
    // Blocks of a season the tariff does not have.
    TXJEnergyRates s(nullptr);
    s.SetNbSeasons(2, 1);
    // Season index 1 is below MaxSeasons but beyond this energy's single season, so it is refused
    // as well.
    EXPECT_THROW(s.SetNbBlocks(2, 1, 2, 1), plat::ERangeError);

    // A value file with more seasons than the table holds is refused with a message.
    plat::TStringList sl;
    sl.Add("E0=1");
    // The loop runs from 0 to MaxSeasons inclusive, writing one season key more than the table
    // holds.
    for (int i = 0; i <= TXJEnergyRates::MaxSeasons; ++i) sl.Add("E0S" + std::to_string(i) + "=1");
    TXJEnergyRates t(nullptr);
    try {
        t.LoadVar(sl);
        FAIL() << "101 saisons acceptées";
    } catch (const plat::ERangeError& e) {
        EXPECT_NE(std::string(e.what()).find("saisons"), std::string::npos);
    }
    // The refusal leaves the table filled up to MaxSeasons seasons.
    EXPECT_EQ(t.GetNbSeasons(1), TXJEnergyRates::MaxSeasons);
}

TEST_F(TXJEnergyRatesTest, UtilityTariffFromTheRatesLibrary)
{
    auto project = XJCreate<TXJProject>(ptNewConstruction, TXJCalcTypes{ctDOE2}, TXJRuleTypes{rtNaru2});
    // The energy rates belong to the first rule of the first calculation of the new project.
    TXJCustomRule* rule = project->Calculations().GetCalculation(0)->Rules().Items(0);
    TXJEnergyRates& r = rule->EnergyRates();
    // Without a rates library, ExecuteXJ reports failure and leaves electricity without seasons.
    EXPECT_FALSE(r.ExecuteXJ());   // no rates library yet
    EXPECT_EQ(r.GetNbSeasons(1), 0);

    // The views the project's InitVar opens: the rates of "XJ" and the strings of the variable library.
    TXJInputFile& rates = SimulationGlobals().LoadRatesLibrary(Fixtures + "RatesLibrary.test.txt");
    TXJInputFile& vars = SimulationGlobals().LoadVariableLibrary(Fixtures + "VariableLibrary.project.test.txt");
    // The rates view only sees the "XJ" rates, and Strings takes the "V.STRG-F" strings of the
    // variable library.
    SimulationGlobals().RatesView.Fill(XJCreate<TXJvarFile>(&rates, std::vector<std::string>{"XJ"}));
    SimulationGlobals().Strings = vars.GetStrings("V.STRG-F");
    // Tariff M is chosen by the type of rate; three-phase, firm power and multiplier then shape
    // the charges read.
    project->SetTypeOfRate(ratM);
    r.SetThreePhase(true);
    r.SetFirmPower(2);
    r.SetMultiplier(10);
    ASSERT_TRUE(r.ExecuteXJ());
    const rERsource& e = r.Rates(1);
    EXPECT_EQ(e.VersionNumber, 3);
    EXPECT_DOUBLE_EQ(e.Date, plat::EncodeDate(2011, 4, 1));
    EXPECT_EQ(r.GetRateName(1), "Electricité (XJ Tarif M)");
    ASSERT_EQ(r.GetNbSeasons(1), 2);
    EXPECT_EQ(r.GetNbBlocks(1, 0, 1), 2);
    EXPECT_EQ(r.GetNbBlocks(1, 0, 2), 1);
    EXPECT_EQ(r.GetNbBlocks(1, 1, 1), 1);
    EXPECT_EQ(r.GetNbBlocks(1, 1, 2), 0);
    EXPECT_EQ(e.Seasons[0].PtrSeason, 1);
    EXPECT_EQ(e.Seasons[1].PtrSeason, -1);
    EXPECT_DOUBLE_EQ(e.Seasons[0].EndPeriodDate, plat::EncodeDate(2005, 3, 31));
    EXPECT_DOUBLE_EQ(e.Seasons[1].EndPeriodDate, plat::EncodeDate(2005, 12, 5));
    // By the comments below, a demand charge of 142.5 with multiplier 10 comes from 14.25, and a
    // minimum demand of 4 with firm power 2 comes from 2.
    EXPECT_DOUBLE_EQ(e.MonthChgs, 12.5);
    EXPECT_DOUBLE_EQ(e.DemandChgs, 142.5);   // mode 2: times the multiplier
    EXPECT_DOUBLE_EQ(e.MinMonChgs, 20);   // three-phase: index 1
    EXPECT_DOUBLE_EQ(e.MinMonDemChgs, 3);
    EXPECT_DOUBLE_EQ(e.MinDemand, 4);   // times the firm power
    EXPECT_DOUBLE_EQ(e.FractionPwinter, 0.9);
    EXPECT_DOUBLE_EQ(e.Seasons[0].Block(1).Limit[0], 100);
    EXPECT_DOUBLE_EQ(e.Seasons[0].Block(1).Cost[1], 0.07);
    EXPECT_DOUBLE_EQ(e.Seasons[1].Block(1).Cost[0], 0.06);
    EXPECT_DOUBLE_EQ(e.Seasons[0].Block(2).Cost[0], 14.25);
    // The library's second season has pointer -1, so only S1-ELEC is listed.
    EXPECT_EQ(r.GetBlocksText(1), "S1-ELEC ");
}

TEST_F(TXJEnergyRatesTest, EconomicsSectionsAndTheRatchetOnlyWhereThereIsOne)
{
    auto input = XJCreate<TXJInputFile>(Fixtures + "Economics.test.txt");
    TXJEnergyRates r(nullptr);
    FillElectricity(r);   // ratchet 0.75
    // Natural gas has one season and no ratchet, so it adds an ECON4 and an ECON3 line but no
    // ECON5.
    r.SetNbSeasons(2, 1);   // natural gas: one season, no ratchet
    r.Rates(2).Seasons[0].EndPeriodDate = plat::EncodeDate(2005, 12, 31);
    r.Execute(*input);
    const std::vector<std::string> lines = input->ListInput.ToVector();
    int econ5 = 0, econ4 = 0, econ3 = 0;
    // rfind with position 0 only matches at the start, so each counter counts lines that begin
    // with its section name.
    for (const auto& l : lines) {
        econ5 += l.rfind("ECON5", 0) == 0;
        econ4 += l.rfind("ECON4", 0) == 0;
        econ3 += l.rfind("ECON3", 0) == 0;
    }
    EXPECT_EQ(econ4, 2);   // both energies with seasons
    EXPECT_EQ(econ5, 1);   // only electricity has a ratchet
    EXPECT_EQ(econ3, 3);   // two seasons of electricity, one of gas
    ASSERT_FALSE(lines.empty());
    // The section lines use a decimal point ("12.50"), unlike the value file's comma.
    EXPECT_EQ(lines[0], "ECON2 Electricité ELEC ELECTRICITY S1-ELEC S2-ELEC  2 12.50 1");
}

}   // namespace
