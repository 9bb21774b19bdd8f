// The DOE-2 readers of the systems, plant and economics reports, the hourly report titles, the listing header
// and the engine messages, each over a hand-written listing.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Doe2ListingTestSupport.h"
#include "Plat.Debug.h"
#include "Plat.StringList.h"
#include "TXJCustomReport.h"
#include "TXJSimulationGlobals.h"
#include "XJ.EE.Sim.Doe2.ExtractClass.h"
#include "XJ.EE.Sim.Factory.h"
#include "XJ.EE.Sim.Links.h"
#include "XJ.EE.Sim.Registration.h"

namespace {

class TDoe2ReadersTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The lambda reads Engine each time it is called, not when it is set up, so a test that
        // changes Engine (through Load, LoadText or directly) changes the engine the building
        // reports without registering anything again; the building pointer it receives is ignored.
        ModelLinks().BuildingCalculationType = [this](const TXJCustomBuilding*) { return Engine; };
        // The engine's listing index comes with the engines' registration.
        RegisterEngineFactories();
    }
    // Resets the simulation globals after every test, so a change such as the Strings list set by
    // the DOE-2.1E messages test does not carry into the next test.
    void TearDown() override { InitSimulationGlobals(); }

    // The listing of a fixture, indexed for the engine.
    void Load(const std::string& Fixture, TXJCalculationType cEngine = ctDOE2)
    {
        // Set before extraction because the model link answers with Engine while the extractor
        // reads the listing.
        Engine = cEngine;
        plat::TStringList lines;
        // The fixture path is built from the MOR_TEST_FIXTURES macro and the doe2 subdirectory;
        // the loaded lines go back through LoadText as one text, so files and inline listings take
        // the same path.
        lines.LoadFromFile(std::string(MOR_TEST_FIXTURES) + "/simulation/doe2/" + Fixture);
        LoadText(lines.Text(), cEngine);
    }
    void LoadText(const std::string& Text, TXJCalculationType cEngine = ctDOE2)
    {
        // LoadText can be called several times in one test; each call sets the engine again and
        // builds a new extractor.
        Engine = cEngine;
        plat::TStringList lines;
        lines.SetText(Text);
        // Assigning the unique_ptr destroys the previous extractor, so readers made before a later
        // LoadText hold the pointer of an extractor that no longer exists.
        Ex = std::make_unique<TXJCustomExtractor>(Building());
        Ex->Extract(lines, 2, "", false);
        // An ASSERT in a void helper only returns from the helper: a listing whose report is not
        // defined records a failure but the calling test goes on.
        ASSERT_TRUE(Ex->SimReport()->Defined());
    }
    // A reader as the extractor's factory makes it.
    template <class R>
    std::unique_ptr<R> Read(const std::string& Key)
    {
        // Each call builds a fresh reader over the current extractor and reads at once; the key is
        // the report's name such as "SV-A", or empty for the header and message readers.
        auto r = std::make_unique<R>(Ex.get(), Key);
        r->ReadReport();
        return r;
    }
    // The building is never constructed: the pointer is the address of the fixture's zeroed
    // storage, the same for every call within a test.
    TXJCustomBuilding* Building() { return reinterpret_cast<TXJCustomBuilding*>(&FStorage); }

    // Declared before Ex, so by the language's reverse order of destruction the extractor is
    // destroyed before Links and Factories.
    TXJScopedFactory Factories;
    TXJScopedModelLinks Links;
    // Default engine is DOE-2.1E; the DOE-2.2 cases pass ctDOE22 to Load or LoadText.
    TXJCalculationType Engine = ctDOE2;
    std::unique_ptr<TXJCustomExtractor> Ex;

private:
    alignas(16) unsigned char FStorage[16] = {};
};

TEST_F(TDoe2ReadersTest, SystemDesignParametersCountASystemOnTwoPagesOnce)
{
    Load("systems-systems21.txt");
    auto sva = Read<TXJDOE2rapportSVA>("SV-A");
    ASSERT_TRUE(sva->Defined());
    // SYST-1 spans two pages of the listing yet counts once, so two systems are expected.
    EXPECT_EQ(sva->NbOfSystems(), 2);
    EXPECT_EQ(sva->GetSystemType("SYST-1"), "PSZ");
    // An unknown system has an empty type and, in the cases below, zero in every column.
    EXPECT_EQ(sva->GetSystemType("SYST-9"), "");
    struct TCase {
        const char* Name;
        int Column;
        double Value;
    };
    // Columns follow the hand-written block of the next test: 0 to 4 the system line's area,
    // people, air ratio, cooling and heating; 5 and 6 the supply and return flows; then the zones'
    // outside air, exhaust, fan power and cooling and heating.
    const TCase cases[] = {
        {"SYST-1", 0, 1200}, {"SYST-1", 1, 12},   {"SYST-1", 2, 0.2}, {"SYST-1", 3, -50.5}, {"SYST-1", 4, 80.2},
        {"SYST-1", 5, 4000}, {"SYST-1", 6, 3600}, {"SYST-1", 7, 800}, {"SYST-1", 8, 150},   // both pages' zones
        {"SYST-1", 9, 0.5},   // 0.005 is not a fan
        {"SYST-1", 10, -30}, {"SYST-1", 11, 45},  {"SYST-2", 6, 0},   {"SYST-2", 7, 200},   {"SYST-9", 0, 0},
    };
    for (const TCase& c : cases) EXPECT_DOUBLE_EQ(sva->GetSystemValue(c.Name, c.Column), c.Value) << c.Name << c.Column;
    // Capacities come back in Btu/hr, the kBtu/hr column times 1000, with the sign dropped:
    // heating 80.2 gives 80200 and cooling -50.5 gives 50500.
    EXPECT_DOUBLE_EQ(sva->GetSystemCapacity("SYST-1", etmHeating), 80200);
    EXPECT_DOUBLE_EQ(sva->GetSystemCapacity("SYST-1", etmCooling), 50500);
    // The zone capacities follow columns 11 and 10: 45 kBtu/hr gives 45000 and -30 gives 30000.
    EXPECT_DOUBLE_EQ(sva->GetZoneCapacity("SYST-1", etmHeating), 45000);
    EXPECT_DOUBLE_EQ(sva->GetZoneCapacity("SYST-1", etmCooling), 30000);
    EXPECT_DOUBLE_EQ(sva->TotalPeople(), 20);
    EXPECT_DOUBLE_EQ(sva->TotalSupply(), 6000);
    // 1000 is SYST-1's outside air of 800 (column 7) plus SYST-2's 200.
    EXPECT_DOUBLE_EQ(sva->TotalOutsideAir(), 1000);
    EXPECT_DOUBLE_EQ(sva->TotalOutsideAirRatio(), 1000.0 / 6000);
    // Outside air per person: the total outside air of 1000 over the 20 people gives 50.
    EXPECT_DOUBLE_EQ(sva->TotalOutsideAirByPers(), 50);
    EXPECT_DOUBLE_EQ(sva->TotalExhaustAir(), 170);
    EXPECT_DOUBLE_EQ(sva->TotalFan(), 0.8);
}

// A listing that ends inside a system's block, before its type or its fan lines, is cut: the system would
// otherwise stand with a supply flow of -1.
TEST_F(TDoe2ReadersTest, SystemDesignParametersCutInsideASystemAreCut)
{
    const std::string rule =
        "-----------------------------------------------------------------------------------------\n";
    // Builds one SV-A page for a named system; only the type word and the supply flow change, so
    // the cut points below can be found by searching for them.
    auto system = [&](const std::string& Name, const std::string& Type, const std::string& Supply) {
        return "REPORT- SV-A SYSTEM DESIGN PARAMETERS FOR " + Name + "                      WEATHER FILE- TEST CITY\n" +
            rule +
            "         SYSTEM  ALTITUDE     FLOOR       MAX   OUTSIDE    COOLING  SENSIBLE    HEATING\n"
            "          TYPE    FACTOR      AREA    PEOPLE AIR RATIO   CAPACITY     (SHR)   CAPACITY\n"
            "                             (SQFT)                     (KBTU/HR)            (KBTU/HR)\n"
            "\n"
            "           " +
            Type +
            "     1.000    1200.0      12.0     0.200    -50.500     0.750     80.200\n"
            "\n"
            "                FAN   CAPACITY  DIVERSITY     POWER       FAN\n"
            "               TYPE      (CFM)     FACTOR      (KW)   DELTA-T\n"
            "               ----   --------  ---------     -----   -------\n"
            "             SUPPLY   " +
            Supply +
            "      1.000     2.500      1.30\n"
            "             RETURN     3600.0      1.000     1.000      0.40\n"
            "\n"
            "   ZONE       SUPPLY  EXHAUST     FAN  MINIMUM  OUTSIDE   COOLING  SENSIBLE  EXTRACTION   HEATING  "
            "ADDITION\n"
            "   NAME        (CFM)    (CFM)    (KW)     FLOW    (CFM) (KBTU/HR)     (SHR)   (KBTU/HR) (KBTU/HR) "
            "(KBTU/HR)\n"
            "   ZC-1       4000.0    100.0   0.500     0.30    800.0   -20.000     0.750      -1.000    30.000     "
            "1.000\n"
            "\n\n\n";
    };
    const std::string first = system("SYST-1", "PSZ", "4000.0");
    const std::string second = system("SYST-2", "VAV", "2000.0");
    // Keeps the text up to the first occurrence of Line; if Line were absent, find returns npos
    // and the whole text is kept, which would make a cut case look complete.
    auto cutBefore = [](const std::string& Text, const std::string& Line) { return Text.substr(0, Text.find(Line)); };
    // Every listing starts with the same first system, which must read whole in every case.
    const std::string start = "test data, hand-written for this project\n\n" + first;
    struct TCase {
        const char* What;
        std::string Listing;
        bool Cut;
    };
    // Each cut ends the listing inside SYST-2's block: before its supply fan line, before its type
    // line, or after the supply line but before the return line.
    const TCase cases[] = {
        {"complete", start + second, false},
        {"cut before the last system's fan line", start + cutBefore(second, "             SUPPLY"), true},
        {"cut before the last system's type line", start + cutBefore(second, "           VAV"), true},
        {"cut right after the fan line", start + cutBefore(second, "             RETURN"), true},
    };
    // Every case is run for both engines; the trace names the engine so a failure shows which one.
    for (const TXJCalculationType engine : {ctDOE2, ctDOE22})
        for (const TCase& c : cases) {
            SCOPED_TRACE(std::string(c.What) + (engine == ctDOE2 ? " 2.1E" : " 2.2"));
            // Setting Engine here is enough for the directly built extractor, since the model link
            // reads it at call time.
            Engine = engine;
            TXJDoe2Extractor ex(Building());
            // ExtractText and ExpectCut come from the listing test support; the first system must
            // still read 4000 in column 5 whether or not the report is cut.
            ExtractText(ex, c.Listing, 3);   // the systems
            ExpectCut(ex, ex.SVA(), 13, "SV-A", c.Cut);
            EXPECT_DOUBLE_EQ(ex.SVA()->GetSystemValue("SYST-1", 5), 4000);
            if (!c.Cut) {
                // Whole listings sum both systems' supply: 4000 plus 2000 gives 6000.
                EXPECT_DOUBLE_EQ(ex.SVA()->TotalSupply(), 6000);
                EXPECT_EQ(ex.SVA()->GetSystemType("SYST-2"), "VAV");
                // Column 6 is the RETURN line's 3600, and the zone heating of 30 kBtu/hr gives
                // 30000.
                EXPECT_DOUBLE_EQ(ex.SVA()->GetSystemValue("SYST-2", 6), 3600);
                EXPECT_DOUBLE_EQ(ex.SVA()->GetZoneCapacity("SYST-2", etmHeating), 30000);
            }
        }
}

TEST_F(TDoe2ReadersTest, MonthlySystemReports)
{
    Load("systems-systems21.txt");
    auto ssa = Read<TXJDOE2rapportSSA>("SS-A");
    auto ssb = Read<TXJDOE2rapportSSB>("SS-B");
    auto ssh = Read<TXJDOE2rapportSSH>("SS-H");
    auto ssf = Read<TXJDOE2rapportSSF>("SS-F");
    // The loop checks all four monthly readers, naming the failing one by its ID.
    for (const TXJCustomReport* r : std::vector<const TXJCustomReport*>{ssa.get(), ssb.get(), ssh.get(), ssf.get()})
        EXPECT_TRUE(r->Defined()) << r->ID();
    struct TCase {
        const char* What;
        double Got, Expected;
    };
    const TCase cases[] = {
        // SS-A: 8 numbers, cooling when the first is not 0, else heating; 10 numbers both; else neither
        {"SS-A cooling January", ssa->GetTotalLoad(1, mJan), 50},
        {"SS-A heating January", ssa->GetTotalLoad(0, mJan), 0},
        {"SS-A heating February", ssa->GetTotalLoad(0, mFeb), -60},
        {"SS-A cooling March", ssa->GetTotalLoad(1, mMar), 90},
        {"SS-A heating March", ssa->GetTotalLoad(0, mMar), -20},
        {"SS-A April, 9 numbers", ssa->GetTotalLoad(1, mApr), 0},
        {"SS-A cooling year", ssa->GetTotalLoad(1, mTot), 100},
        {"SS-A heating year", ssa->GetTotalLoad(0, mTot), -60},
        {"SS-B index 2", ssb->GetSystemLoad("SYST-1", 2, mJan), 10},
        {"SS-B index 3", ssb->GetSystemLoad("SYST-1", 3, mFeb), 21},
        {"SS-B year line", ssb->GetSystemLoad("SYST-1", 4, mTot), 300},
        {"SS-B index 5", ssb->GetSystemLoad("SYST-1", 5, mJan), 0},
        {"SS-H column 0", ssh->GetSystemValue("SYST-1", 0, mJan), 16},
        {"SS-H column 1", ssh->GetSystemValue("SYST-1", 1, mJan), 26},
        {"SS-H year line", ssh->GetSystemValue("SYST-1", 1, mTot), 260},
        {"SS-F year, not the TOTAL line", ssf->GetSpaceValue("ZC-1", 0), 8},
        {"SS-F column 1", ssf->GetSpaceValue("ZC-1", 1), 10},
        {"SS-F second zone", ssf->GetSpaceValue("ZC-2", 1), 5},
        {"SS-F unknown zone", ssf->GetSpaceValue("ZC-9", 1), 0},
    };
    for (const TCase& c : cases) EXPECT_DOUBLE_EQ(c.Got, c.Expected) << c.What;
    // Only ZC-1 and ZC-2 are spaces; the unknown ZC-9 above read 0.
    EXPECT_EQ(ssf->NbOfSpaces(), 2);
}

TEST_F(TDoe2ReadersTest, PeaksPerformancePlantAndRefrigeration)
{
    Load("systems-systems21.txt");
    auto ssd = Read<TXJDOE2rapportSSD>("SS-D");
    ASSERT_TRUE(ssd->Defined());
    // Heating's peak keeps its negative sign, unlike the SV-A capacities.
    EXPECT_EQ(ssd->GetMaxLoad(etmHeating), -120);
    EXPECT_EQ(ssd->GetMaxLoad(etmCooling), 350);

    auto ssp = Read<TXJDOE2rapportSSP>("SS-P");
    ASSERT_TRUE(ssp->Defined());
    // The names keep the "system=mode" form, and a line without "=" is kept as the bare "2".
    EXPECT_EQ(ssp->slNames.ToVector(), (std::vector<std::string>{"SYST-1=HEATING", "SYST-1=COOLING", "2"}));
    EXPECT_EQ(ssp->GetSizeValue("SYST-1=HEATING", 4), 50);
    EXPECT_EQ(ssp->GetSizeValue("SYST-1=COOLING", 2), 0);
    // Of the two SYST-1 entries the first gives the unit load.
    EXPECT_EQ(ssp->GetUnitLoad("SYST-1"), 75.5);   // the first entry of that name
    EXPECT_EQ(ssp->GetModeUnitLoad("SYST-1", etmCooling), 60);   // past a YR line without a number
    EXPECT_EQ(ssp->GetModeUnitLoad("SYST-2", etmCooling), 0);

    auto pva = Read<TXJDOE2rapportPVA>("PV-A");
    ASSERT_TRUE(pva->Defined());
    EXPECT_EQ(pva->GetEquipmentValue("CHILLER", 0), 2.25);
    EXPECT_EQ(pva->GetEquipmentValue("BOILER", 1), 2);

    auto refg = Read<TXJDOE2rapportREFG>("REFG");
    ASSERT_TRUE(refg->Defined());
    // Only RS-1 is listed, so RS-2 below reads 0.
    EXPECT_EQ(refg->ListSystems().ToVector(), (std::vector<std::string>{"RS-1"}));
    EXPECT_EQ(refg->GetSystemValue("RS-1", mJan, 0), 5.5);
    EXPECT_EQ(refg->GetSystemValue("RS-1", mFeb, 1), 2);
    EXPECT_EQ(refg->GetSystemValue("RS-1", mTot, 1), 80);
    EXPECT_EQ(refg->GetSystemValue("RS-2", mJan, 0), 0);
}

TEST_F(TDoe2ReadersTest, UtilityCharges)
{
    Load("systems-systems21.txt");
    auto esd = Read<TXJDOE2rapportESD>("ES-D");
    ASSERT_TRUE(esd->Defined());
    // WOOD names no energy type the reader knows, so only two fuels are counted; index 1 is
    // natural gas.
    ASSERT_EQ(esd->NbOfFuels(), 2);   // WOOD is no energy
    EXPECT_EQ(esd->ListFuels(1), etNaturalGas);
    EXPECT_EQ(esd->GetTotalCharge(etElectricity), 150);
    EXPECT_EQ(esd->GetMeteredEnergy(etNaturalGas), 500);
    EXPECT_EQ(esd->GetVirtualRate(etNaturalGas), 0.18);
    // -1 marks a fuel with no charge in the report, distinct from a charge of zero.
    EXPECT_EQ(esd->GetTotalCharge(etPropane), -1);

    // ELEC read; STEA is not kept and NGAS has no table: neither adds anything.
    auto ese = Read<TXJDOE2rapportESE>("ES-E");
    ASSERT_TRUE(ese->Defined());
    EXPECT_TRUE(ese->EnergyDefined(etElectricity));
    EXPECT_FALSE(ese->EnergyDefined(etNaturalGas));
    // Rate values are read by energy, month and column: column 0 of March is 3, column 12 of
    // December is 120.
    EXPECT_EQ(ese->GetRateValue(etElectricity, mMar, 0), 3);
    EXPECT_EQ(ese->GetRateValue(etElectricity, mDec, 12), 120);
    EXPECT_EQ(ese->GetAnnualRateValue(etElectricity, 0), 78);
    // The total over the energies of column 12 is 780, with only electricity's table read.
    EXPECT_EQ(ese->GetTotalRateValue(12), 780);
    EXPECT_EQ(ese->GetRateValue(etSteam, mJan, 0), 0);
}

// A listing that ends on a charge line or a month of a rate table the engine never finished: the report is
// cut, whatever the engine, so that no charge reads as zero.
TEST_F(TDoe2ReadersTest, UtilityChargesTheListingEndsInsideAreCut)
{
    // The fixture is read raw here, so each case can end the listing partway through one line of
    // it.
    plat::TStringList full;
    full.LoadFromFile(std::string(MOR_TEST_FIXTURES) + "/simulation/doe2/systems-systems21.txt");
    struct TCase {
        const char* What;
        const char* Key;
        // Keep is the number of characters of that line left in the listing.
        const char* Line;   // the listing ends on the first characters of the line that starts with this text
        std::size_t Keep;
    };
    const TCase cases[] = {
        {"a charge line", "ES-D", "G1  NATURAL-GAS", 25},
        {"a month of the rate table", "ES-E", "MAR  3", 12},
    };
    // Both engines must cut the same two reports, as the file's comment above the test requires.
    for (TXJCalculationType engine : {ctDOE2, ctDOE22})
        for (const TCase& c : cases) {
            SCOPED_TRACE(std::string(c.What) + (engine == ctDOE2 ? " (DOE-2.1E)" : " (DOE-2.2)"));
            std::string text;
            // Copies the fixture line by line up to the first line starting with the case's text,
            // keeps only its first Keep characters, then stops; were no line to match, the whole
            // fixture would be copied and the report would read whole.
            for (int i = 0; i < full.Count(); ++i) {
                const std::string& l = full.Get(i);
                if (l.starts_with(c.Line)) {
                    text += l.substr(0, c.Keep) + "\n";
                    break;
                }
                text += l + "\n";
            }
            LoadText(text, engine);
            // ES-D and ES-E have different reader types, so the key picks which one is read.
            if (std::string(c.Key) == "ES-D") {
                auto r = Read<TXJDOE2rapportESD>(c.Key);
                EXPECT_TRUE(r->Cut());
                EXPECT_FALSE(r->Defined());
            } else {
                auto r = Read<TXJDOE2rapportESE>(c.Key);
                EXPECT_TRUE(r->Cut());
                EXPECT_FALSE(r->Defined());
            }
        }
}

// The resource of a charge line follows the rate's name, however many words that has (blanks, a number, a
// fuel's own word); a line naming no fuel is no charge, and a line that stops before its figures is cut.
TEST_F(TDoe2ReadersTest, UtilityChargesOfRatesWhateverTheirNames)
{
    // The head holds the title and the column header lines; the rate lines below follow it, each
    // with its resource in the second column.
    const std::string head = "test data, hand-written for this project\nREPORT- ES-D Energy Cost Summary     WEATHER "
                             "FILE- TEST CITY\n---\nMETERED\nENERGY\nUTILITY-RATE   RESOURCE   METERS\n---\n\n";
    // Four rate lines: electricity, gas, fuel oil, and a steam rate whose resource column is
    // blank.
    LoadText(
        head +
            "SCE GS-2 Elec Rate                 ELECTRICITY        M-ELEC           211768. KWH            "
            "35072.       0.1656      YES\n"
            "Rate 2                             NATURAL-GAS        M-NGAS             2090. THERM           "
            "2617.       1.2522      YES\n"
            "Fuel-Oil Rate                      FUEL-OIL           M-MAZO               10. GAL               "
            "25.       2.5000      NO\n"
            "Steam Rate                                            M-STEAM              10. LB                "
            "5.       0.5000      YES\n"
            "                                                                                          ==========\n"
            "                                                                                             37714.\n",
        ctDOE22);
    auto esd = Read<TXJDOE2rapportESD>("ES-D");
    ASSERT_TRUE(esd->Defined());
    EXPECT_FALSE(esd->Cut());
    // The steam rate names no resource, so it is no charge: only three rates are listed and its
    // charge below is -1.
    EXPECT_EQ(esd->Rates(), (std::vector<std::string>{"SCE GS-2 Elec Rate", "Rate 2", "Fuel-Oil Rate"}));
    // The charge, metered units and virtual rate come from the figures following the meter name:
    // 35072, 211768 and 0.1656 for electricity.
    EXPECT_EQ(esd->GetTotalCharge(etElectricity), 35072);
    EXPECT_EQ(esd->GetMeteredEnergy(etElectricity), 211768);
    EXPECT_EQ(esd->GetVirtualRate(etElectricity), 0.1656);
    EXPECT_EQ(esd->GetTotalCharge(etNaturalGas), 2617);
    EXPECT_EQ(esd->GetTotalCharge(etMazoutOil), 25);
    EXPECT_EQ(esd->GetTotalCharge(etSteam), -1);
    // A rate is found whatever the blanks and case of its name.
    EXPECT_TRUE(esd->HoldsEntry("sce  gs-2 ELEC rate"));
    // A rate is matched by its whole name, so a prefix of it is no entry.
    EXPECT_FALSE(esd->HoldsEntry("SCE GS-2"));
    EXPECT_FALSE(esd->HoldsEntry("Steam Rate"));

    // Only a line that stops before its three figures is cut.
    LoadText(head +
                 "SCE GS-2 Elec Rate                 ELECTRICITY        M-ELEC           211768. KWH            "
                 "35072.\n",
             ctDOE22);
    auto cut = Read<TXJDOE2rapportESD>("ES-D");
    // This line ends after the metered units and the charge, before the rate figures, so the
    // report is cut and not defined.
    EXPECT_TRUE(cut->Cut());
    EXPECT_FALSE(cut->Defined());
    // A whole page without charge lines is no cut page: another report follows it.
    LoadText(head + "\n\n\nREPORT- ES-E Summary of Utility-Rate: Rate 2     WEATHER FILE- TEST CITY\n", ctDOE22);
    auto empty = Read<TXJDOE2rapportESD>("ES-D");
    // The ES-E title after the head ends the ES-D page, so an empty ES-D is defined and holds no
    // rates.
    EXPECT_TRUE(empty->Defined());
    EXPECT_FALSE(empty->Cut());
    EXPECT_TRUE(empty->Rates().empty());
}

// The DOE-2.2 charges: every page, every resource the engine meters, figures it could not print.
TEST_F(TDoe2ReadersTest, UtilityChargesOfEveryPageAndResource)
{
    // The title appears twice, the second time above a CONTINUED rule, so the reader must gather
    // rates across two pages.
    const std::string title = "REPORT- ES-D Energy Cost Summary                          WEATHER FILE- TEST CITY\n";
    // The line holding only EM2 is a second meter of the electricity rate, not a rate of its own.
    LoadText(
        "test data, hand-written for this project\n" + title +
            "----------------------------------------------------------------------\n"
            "                                                                           METERED             TOTAL\n"
            "UTILITY-RATE                       RESOURCE           METERS              UNITS/YR               ($)\n"
            "--------------------------------   ----------------   -----------   -------------------   ----------\n"
            "\n"
            "SCE GS-2 Elec Rate                 ELECTRICITY        EM1              211768. KWH            "
            "35072.       0.1656      YES\n"
            "                                                      EM2\n"
            "\n\n\n" +
            title +
            "-------------------------------(CONTINUED)----------------------------\n"
            "Other Fuel Rate                    OTHER-FUEL         FM4                 120. MBTU           "
            "1500.      12.5000      YES\n"
            "Steam Rate                         STEAM              STEAM              900. MLB            "
            "4500.       5.0000      YES\n"
            "Chilled Water Rate                 CHILLED-WATER      CW1                300. MBTU            "
            "600.       2.0000      YES\n"
            "Propane Rate                       LPG                FM3                   0. GAL               "
            "0.   **********       NO\n"
            "Gas Rate                           NATURAL-GAS        FM1                3827. THERM      "
            "**********       0.6837      YES\n"
            "                                                                                          ==========\n"
            "                                                                                              43289.\n"
            "\n"
            "                                           ELECTRICITY COST/GROSS BLDG AREA:      1.51\n",
        ctDOE22);
    auto esd = Read<TXJDOE2rapportESD>("ES-D");
    ASSERT_TRUE(esd->Defined());
    // Rates keep their order of appearance over both pages.
    EXPECT_EQ(esd->Rates(),
              (std::vector<std::string>{"SCE GS-2 Elec Rate", "Other Fuel Rate", "Steam Rate", "Chilled Water Rate",
                                        "Propane Rate", "Gas Rate"}));
    struct TCase {
        TXJEnergyType Energy;
        double Charge, Metered, Rate;
    };
    // Each case gives the charge, metered units and rate expected for one energy; -1 marks a
    // charge that was not kept.
    const TCase cases[] = {
        {etElectricity, 35072, 211768, 0.1656},
        {etSteam, 4500, 900, 5},   // its meter's name is the resource's word
        {etChilledWater, 600, 300, 2},
        {etPropane, 0, 0, 0},   // the rate 0/0 the engine could not print reads as not read
        {etNaturalGas, -1, 3827, 0.6837},   // a charge too large for its column
        {etOther, -1, 0, 0},   // named only: no charge kept
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.Energy));
        EXPECT_EQ(esd->GetTotalCharge(c.Energy), c.Charge);
        EXPECT_EQ(esd->GetMeteredEnergy(c.Energy), c.Metered);
        EXPECT_EQ(esd->GetVirtualRate(c.Energy), c.Rate);
    }
    // Only the charge the engine printed as asterisks counts as unprinted: the propane rate's
    // asterisks are no charge, so "Gas Rate" alone is listed.
    EXPECT_EQ(esd->UnprintedCharges(), std::vector<std::string>{"Gas Rate"});
}

// A DOE-2.2 charges report is whole once its total is read or another report follows it; a listing that ends
// inside it short of its total cut it, whatever its lines.
TEST_F(TDoe2ReadersTest, UtilityChargesAreWholeByTheirOwnEnd)
{
    // One rate line, with a charge of 300, and no total; the cases add a total, a following report
    // or a second printing.
    const std::string page = "test data, hand-written for this project\n"
                             "REPORT- ES-D Energy Cost Summary     WEATHER FILE- TEST CITY\n---\n"
                             "UTILITY-RATE   RESOURCE   METERS\n---\n\n"
                             "Elec Rate       ELECTRICITY   EM1   2000. KWH    300.    0.15     YES\n";
    // The total's rule line, then its figure.
    const std::string total = "                ==========\n                    300.\n";
    const std::string next = "\n\n\nREPORT- ES-E Summary of Utility-Rate: Elec Rate     WEATHER FILE- TEST CITY\n---\n";
    // The report printed again, with another charge.
    const std::string again = "\n\n\nREPORT- ES-D Energy Cost Summary     WEATHER FILE- TEST CITY\n---\n"
                              "UTILITY-RATE   RESOURCE   METERS\n---\n\n"
                              "Elec Rate       ELECTRICITY   EM1   2500. KWH    400.    0.16     YES\n";
    // A page break after the total's rule: the continued page's head line, then its title and rule.
    const std::string rule = "                ==========\n";
    // A DOE-2.2 page's head line, as a page break prints it before the continued page's title.
    const std::string head = "\nSMALL OFFICE          DOE-2.2-48r   12/03/2024    10:15:00  SIM RUN  1\n";
    const std::string continuedTop = head +
        "\nREPORT- ES-D Energy Cost Summary     WEATHER FILE- TEST CITY\n"
        "--------------------(CONTINUED)--------------------\n";
    // The total's figure as the first line of the continued page, after its rule was printed on
    // the page before.
    const std::string continued = continuedTop + "                    300.\n";
    struct TCase {
        const char* What;
        std::string Text;
        bool Whole;
        // The default member initializer lets most cases leave the charge out; the whole second
        // printing expects 400, the charge of its own rate line.
        double Charge = 300;   // of electricity, when whole
    };
    const TCase cases[] = {
        {"the total read", page + total, true},
        {"the total read, the costs per area cut", page + total + "\n   ENERGY COST/GROSS", true},
        {"another report after it", page + next, true},
        {"the listing ending before the total", page, false},
        {"the listing ending on the total's rule", page + "                ==========\n", false},
        {"no rate line, the listing ending", page.substr(0, page.find("Elec Rate")), false},
        {"printed twice, the second block ending after its rate line", page + total + again, false},
        {"printed twice, whole", page + total + again + total, true, 400},
        {"the total's figure opening the continued page", page + rule + continued, true},
        {"the listing ending on the continued page's head line", page + rule + head, false},
        {"the listing ending on the continued page's rule", page + rule + continuedTop, false},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.What);
        LoadText(c.Text, ctDOE22);
        auto esd = Read<TXJDOE2rapportESD>("ES-D");
        // Defined and Cut are expected to be opposite in every case.
        EXPECT_EQ(esd->Defined(), c.Whole);
        EXPECT_EQ(esd->Cut(), !c.Whole);
        if (c.Whole) {
            EXPECT_EQ(esd->GetTotalCharge(etElectricity), c.Charge);
        }
    }
}

// The DOE-2.2 design parameters name the run's plant components, each alone on its line above its figures:
// never a part of a longer name, nor a name in another column.
TEST_F(TDoe2ReadersTest, PlantDesignParametersListTheRunsComponents)
{
    // Two components, each named alone on its line with its type and its loop on the next line,
    // and one loop above them under the circulation loops.
    LoadText("test data, hand-written for this project\nREPORT- PV-A Plant Design Parameters     WEATHER FILE- TEST "
             "CITY\n---\n*** CIRCULATION LOOPS ***\nDHW Plant 1 Loop\n"
             "                                DHW                0.134      0.000       2.6\n"
             "*** PRIMARY EQUIPMENT ***\nEQUIPMENT                       TYPE           ATTACHED TO\n---\n"
             "EQU-EC-2\n                                HW-BOILER      EC-LOOP             150.0\n"
             "EQU-EC-1 Htr\n                                HW-HEATER      DHW Plant 1 Loop      0.134\n",
             ctDOE22);
    auto pva = Read<TXJDOE2rapportPVA>("PV-A");
    ASSERT_TRUE(pva->Listed());
    struct TCase {
        const char* Name;
        bool Listed;
    };
    // Matching is case-blind and takes the name whole; "DHW  Plant 1  Loop" is listed whatever its
    // blanks, while EC-LOOP, met only in the attached-to column, is not.
    const TCase cases[] = {
        {"EQU-EC-2", true},    {"equ-ec-2", true},           {"EQU-EC-1 Htr", true},
        {"EQU-EC-1", false},   // the first words of a longer name
        {"Htr", false},   // its last word
        {"EQU-EC", false},     {"DHW  Plant 1  Loop", true}, {"EC-LOOP", false},   // a loop a component is attached to
        {"HW-BOILER", false},   // a type
        {"Parameters", false},   // the title names nothing
        {"", false},
    };
    for (const TCase& c : cases) EXPECT_EQ(pva->Lists(c.Name), c.Listed) << c.Name;
    // The only 150 in the listing is the figure on the HW-BOILER line.
    EXPECT_DOUBLE_EQ(pva->GetLoopRatedValue(wltHot, 0), 150);
    // A listing without PV-A lists no component.
    LoadText("test data, hand-written for this project\nREPORT- PS-B Utility and Fuel Use Summary\n", ctDOE22);
    EXPECT_FALSE(Read<TXJDOE2rapportPVA>("PV-A")->Listed());
}

TEST_F(TDoe2ReadersTest, EconomicsLineBeyondElevenEnergiesIsDropped)
{
    // The title and five one-letter lines come before twelve charge lines, numbered 0 to 11, whose
    // charge is their number.
    std::string text = "test data, hand-written for this project\nREPORT- ES-D COSTS\na\nb\nc\nd\ne\n";
    for (int i = 0; i < 12; ++i)
        text += "E" + std::to_string(i) + "  ELECTRICITY  KWH  1.0  " + std::to_string(i) + "  0.1\n";
    LoadText(text);
    auto esd = Read<TXJDOE2rapportESD>("ES-D");
    EXPECT_TRUE(esd->Defined());
    // Only eleven lines are kept; electricity's charge is 10, that of line E10, the eleventh, so a
    // later line of the same fuel replaces an earlier one and line E11 is dropped.
    EXPECT_EQ(esd->NbOfFuels(), 11);
    EXPECT_EQ(esd->GetTotalCharge(etElectricity), 10);
}

// Every row of the DOE-2.1E plant table takes the width of the last line read, over both pages: a row keeps the
// columns that every line from its own on had, and a column a narrower line cut comes back empty.
TEST_F(TDoe2ReadersTest, PlantTableRowsTakeTheWidthOfTheLastLine)
{
    // Every page holds the title, two lines, the table's head and its dash line before the rows.
    const std::string page = "REPORT- PV-A PLANT DESIGN PARAMETERS\na\nb\nEQUIPMENT SIZE\n---- ----\n";
    // The row widths are 3, 1, 2 on the first page and 3, 2 on the second.
    LoadText("test data, hand-written for this project\n" + page + "BOILER 1 2 3\nCHILLER 4\nTOWER 5 6\n\n\n\n" + page +
             "PUMP 7 8 9\nFAN 10 11\n");
    auto pva = Read<TXJDOE2rapportPVA>("PV-A");
    ASSERT_TRUE(pva->Defined());
    struct TCase {
        const char* Name;
        std::vector<double> Columns;   // 0 to 3
    };
    // Worked: a row keeps the least width from its own line to the last, so BOILER keeps min(3, 1,
    // 2, 3, 2) = 1 column, and TOWER and PUMP keep 2 each because FAN, the last, has 2.
    const TCase cases[] = {
        {"BOILER", {1, 0, 0, 0}},   // cut to one column by CHILLER
        {"CHILLER", {4, 0, 0, 0}}, {"TOWER", {5, 6, 0, 0}}, {"PUMP", {7, 8, 0, 0}},   // cut by FAN, the last
        {"FAN", {10, 11, 0, 0}},
    };
    for (const TCase& c : cases)
        for (int col = 0; col < 4; ++col)
            EXPECT_EQ(pva->GetEquipmentValue(c.Name, col), c.Columns[static_cast<std::size_t>(col)]) << c.Name << col;
}

// The unit load of a system and mode is that of the first "system=mode" line, any case; a name holding "=" is
// the name of no line.
TEST_F(TDoe2ReadersTest, PerformanceUnitLoadByNameAndMode)
{
    Load("systems-systems21.txt");
    auto ssp = Read<TXJDOE2rapportSSP>("SS-P");
    ASSERT_TRUE(ssp->Defined());
    // The system name matches whatever its case.
    EXPECT_EQ(ssp->GetModeUnitLoad("syst-1", etmCooling), 60);
    // Heating's unit load of SYST-1 is that of its first entry, SYST-1=HEATING, which is also what
    // GetUnitLoad returns.
    EXPECT_EQ(ssp->GetModeUnitLoad("SYST-1", etmHeating), ssp->GetUnitLoad("SYST-1"));
    // A name already holding "=" would search for "SYST-1=HEATING=HEATING" and find nothing, hence
    // 0.
    EXPECT_EQ(ssp->GetModeUnitLoad("SYST-1=HEATING", etmHeating), 0);
    EXPECT_EQ(ssp->GetModeUnitLoad("", etmHeating), 0);
    EXPECT_EQ(ssp->GetModeUnitLoad("2", etmHeating), 0);   // a line without "=" names no system
}

TEST_F(TDoe2ReadersTest, HourlyTitlesIndexesAndUnits)
{
    Load("systems-hourly21.txt");
    auto hr = Read<TXJDOE2rapportHR>("HR");
    ASSERT_TRUE(hr->Defined());
    EXPECT_FALSE(hr->HasValues(0));
    // Page index 0 has no values; page index 1 keeps three even though a page without its
    // data-file line lies among them.
    ASSERT_EQ(hr->GetNbOfValues(1), 3);   // the page 11 without its data-file line is passed
    ASSERT_EQ(hr->GetNbOfValues(2), 1);
    EXPECT_EQ(hr->NbTitles(), 5);
    // Titles are rows: four words and then the unit in brackets at index 4.
    const auto& elec = hr->Values[1][0];
    EXPECT_EQ(elec.index, 1);
    EXPECT_EQ(std::vector<std::string>(elec.title.begin(), elec.title.begin() + 5),
              (std::vector<std::string>{"ELEC", "TOTAL", "SITE", "(1)", "[KW]"}));
    // The titles join the first four rows each followed by a blank: "ELEC" "TOTAL" "SITE" "(1)"
    // gives "ELEC TOTAL SITE (1) ".
    EXPECT_EQ(elec.titles, "ELEC TOTAL SITE (1) ");
    EXPECT_EQ(hr->Values[1][2].index, 5);
    EXPECT_EQ(hr->Values[1][2].title[4], "[DEG-F]");
    EXPECT_EQ(hr->Values[1][2].vStats[0][mTot], 999999999);
    // A shorter header: its unit moves down to the last title row.
    const auto& pump = hr->Values[2][0];
    EXPECT_EQ(pump.index, 7);
    EXPECT_EQ(pump.title[1], "(7)");
    EXPECT_EQ(pump.title[2], "");
    EXPECT_EQ(pump.title[4], "[KWHR]");
    // The same joining over "PUMP", "(7)" and two empty rows gives "PUMP (7)" followed by three
    // blanks.
    EXPECT_EQ(pump.titles, "PUMP (7)   ");
}

TEST_F(TDoe2ReadersTest, HourlyHeaderOfMoreThanTenRowsKeepsTen)
{
    // The header holds VAR1 and twelve rows R1 to R12 above the separator with variable number 3.
    std::string text = "test data, hand-written for this project\n\nHOURLY DATA FILE   HR10\n\n\n"
                       "HOURLY REPORT- REPORT-HR0  PAGE   1\ncaption\nMMDDHH   VAR1\n";
    // Rows 1 to 9 get two trailing blanks and rows 10 to 12 one, so every row line has the same
    // width of 13 characters.
    for (int r = 1; r <= 12; ++r) text += "         R" + std::to_string(r) + (r < 10 ? "  " : " ") + "\n";
    text += "------   ---(3)\n0101 1   1.0\n";
    LoadText(text);
    std::vector<std::string> debug;
    // SetDebugSink returns the sink it replaces, which is put back right after the read so later
    // output is not captured here.
    const plat::TDebugSink saved = plat::SetDebugSink([&](const std::string& t) { debug.push_back(t); });
    auto hr = Read<TXJDOE2rapportHR>("HR");
    plat::SetDebugSink(saved);
    ASSERT_TRUE(hr->Defined());
    ASSERT_EQ(hr->GetNbOfValues(0), 1);
    // Ten rows kept: VAR1 and R1 to R7 at 0 to 7, the variable number at 8, and R8 as the unit at
    // 9; R9 to R12 are dropped, with one debug line.
    EXPECT_EQ(hr->NbTitles(), 10);
    const auto& v = hr->Values[0][0];
    EXPECT_EQ(v.title[7], "R7");
    EXPECT_EQ(v.title[8], "(3)");
    EXPECT_EQ(v.title[9], "[R8]");
    EXPECT_EQ(debug.size(), 1u);
}

// The variable numbers of an hourly page come from its separator line, in the dashes' parentheses; a number
// beyond any variable (a damaged listing) reads as none.
TEST_F(TDoe2ReadersTest, HourlyVariableNumbersOfTheSeparatorLine)
{
    struct TCase {
        const char* Separator;
        std::int32_t Index;
    };
    // A number that does not fit in 32 bits, such as 8888888888 or 1E300, reads as -1 like a
    // separator with no number; 999999999 still fits.
    const TCase cases[] = {
        {"------   ---(3)", 3},
        {"------   ---(118)", 118},
        {"------   ------", -1},   // no number
        {"------   ---(999999999)", 999999999},
        {"M ZNE /  ---- 8888888888", -1},
        {"M ZNE /  ---- -8888888888", -1},
        {"------   ---(1E300)", -1},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Separator);
        LoadText(std::string("test data, hand-written for this project\n\nHOURLY DATA FILE   HR10\n\n\n"
                             "HOURLY REPORT- REPORT-HR0  PAGE   1\ncaption\nMMDDHH   VAR1\n         KW  \n") +
                 c.Separator + "\n0101 1   1.0\n");
        auto hr = Read<TXJDOE2rapportHR>("HR");
        ASSERT_TRUE(hr->Defined());
        ASSERT_EQ(hr->GetNbOfValues(0), 1);
        const auto& v = hr->Values[0][0];
        EXPECT_EQ(v.index, c.Index);
        // The title row holds the number as read, so a missing one shows as "(-1)".
        EXPECT_EQ(v.title[1], "(" + std::to_string(c.Index) + ")");
        EXPECT_EQ(v.title[2], "[KW]");
    }
}

TEST_F(TDoe2ReadersTest, ListingHeader)
{
    Load("systems-systems21.txt");
    auto info = Read<TXJDOE2Info>("");
    ASSERT_TRUE(info->Defined());
    // The run's date 12/17/2009 is given day first: "17-12-2009".
    EXPECT_EQ(info->Date(), "17-12-2009");
    EXPECT_EQ(info->Coquille(), "BATIMENT-ESSAI");
    EXPECT_EQ(info->Calcul(), "BATIMENT-ESSAI");
    EXPECT_EQ(info->Version(), "V1.0");
    EXPECT_EQ(info->Meteo(), "MONTREAL CWEC");

    // A listing with no engine line still defines the header, with every field empty.
    LoadText("test data, hand-written for this project\nno engine line\nREPORT- PS-B X\n");
    auto none = Read<TXJDOE2Info>("");
    EXPECT_TRUE(none->Defined());
    for (const std::string& s : {none->Date(), none->Heure(), none->Coquille(), none->Version(), none->Meteo()})
        EXPECT_EQ(s, "");
}

// DOE-2.1E prints the run's date and time, then the title lines, then the weather; DOE-2.2 one line of the
// run's title, engine, date and time, then the report's title with the weather at its right.
TEST_F(TDoe2ReadersTest, ListingHeaderOfEitherEngine)
{
    struct TCase {
        const char* What;
        TXJCalculationType Engine;
        std::string Listing;
        const char *Date, *Heure, *Version, *Meteo, *Calcul, *Coquille;
    };
    // The DOE-2.2 report title line carries the weather after "WEATHER FILE-".
    const std::string lvA =
        "\n"
        "REPORT- LV-A GENERAL PROJECT AND BUILDING INPUT                WEATHER FILE- CHICAGO, IL\n"
        "-----------------------------------------------------------------------------------------\n";
    // For DOE-2.2 the date 2/03/2019 reads "03-02-2019" and the time 9:05:12 "09:05:12",
    // zero-padded; the run's title is the Calcul and no Coquille is given.
    const TCase cases[] = {
        {"DOE-2.1E", ctDOE2,
         "test data, hand-written for this project\n"
         "  DOE-2.1E-013   12/17/2009  17:27:31  BDL RUN  1\n"
         "A                                       BATIMENT-ESSAI                          V1.0\n"
         "  WEATHER FILE- MONTREAL CWEC\n"
         "\n"
         "REPORT- LV-B SUMMARY OF SPACES\n",
         "17-12-2009", "17:27:31", "V1.0", "MONTREAL CWEC", "BATIMENT-ESSAI", "BATIMENT-ESSAI"},
        {"DOE-2.2", ctDOE22,
         "test data, hand-written for this project\n"
         "OFFICE TOWER - PROPOSED                            DOE-2.2-48z    2/03/2019    13:58:04  BDL RUN  1\n" +
             lvA,
         "03-02-2019", "13:58:04", "DOE-2.2-48z", "CHICAGO, IL", "OFFICE TOWER - PROPOSED", ""},
        {"DOE-2.2, a morning run", ctDOE22,
         "test data, hand-written for this project\n"
         "OFFICE TOWER - PROPOSED                            DOE-2.2-48z   11/23/2019     9:05:12  SIM RUN  1\n" +
             lvA,
         "23-11-2019", "09:05:12", "DOE-2.2-48z", "CHICAGO, IL", "OFFICE TOWER - PROPOSED", ""},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.What);
        LoadText(c.Listing, c.Engine);
        auto info = Read<TXJDOE2Info>("");
        ASSERT_TRUE(info->Defined());
        EXPECT_EQ(info->Date(), c.Date);
        EXPECT_EQ(info->Heure(), c.Heure);
        EXPECT_EQ(info->Version(), c.Version);
        EXPECT_EQ(info->Meteo(), c.Meteo);
        EXPECT_EQ(info->Calcul(), c.Calcul);
        EXPECT_EQ(info->Coquille(), c.Coquille);
    }
}

TEST_F(TDoe2ReadersTest, Doe21MessagesKeepTwentyShownAndEveryOne)
{
    // The messages reader uses the global Strings list; TearDown resets it after the test.
    SimulationGlobals().Strings = std::make_unique<plat::TStringList>();
    SimulationGlobals().Strings->SetText("0\n1\n2\n3\n...\n");
    Load("systems-messages21.txt");
    auto mess = Read<TXJDOE2messages>("");
    ASSERT_TRUE(mess->Defined());
    // Twenty warnings are shown and a 21st entry closes the list; its count of 5 is the 25
    // warnings found less the 20 shown.
    ASSERT_EQ(mess->Warnings.Count(), 21);
    EXPECT_EQ(mess->Warnings.Get(0), "suite du message");   // the asterisks are dropped
    EXPECT_EQ(mess->Warnings.Get(19), "W20 texte");
    EXPECT_EQ(mess->Warnings.Get(20), "...=5");
    // AllMessages keeps every warning of kind 1, all 25.
    ASSERT_EQ(mess->AllMessages(1).Count(), 25);
    EXPECT_EQ(mess->AllMessages(1).Get(24), "W25 texte");
    EXPECT_EQ(mess->Errors.ToVector(), (std::vector<std::string>{"E1 manque"}));
    EXPECT_EQ(mess->Internals.ToVector(), (std::vector<std::string>{"CURINV: COURBE C1 HORS LIMITES"}));
    // A message that continues on the next line keeps both, joined by a newline.
    EXPECT_EQ(mess->FunctErr.ToVector(), (std::vector<std::string>{"IN F1 ***\nligne de F1"}));
    EXPECT_EQ(mess->Cautions.Count(), 0);
    EXPECT_EQ(mess->AllMessages(6).Count(), 0);

    // Empty texts and unknown kinds are dropped.
    mess->AddMessage(3, "");
    mess->AddMessage(0, "x");
    mess->AddMessage(6, "x");
    // Cautions stays empty after the three additions.
    EXPECT_EQ(mess->Cautions.Count(), 0);
}

TEST_F(TDoe2ReadersTest, Doe22MessagesPerformanceAndPlantLoops)
{
    Load("systems-doe22.txt", ctDOE22);
    auto mess = Read<TXJDOE2messages>("");
    ASSERT_TRUE(mess->Defined());
    // DOE-2.2 message texts keep their trailing blank.
    EXPECT_EQ(mess->Warnings.ToVector(), (std::vector<std::string>{"mots qui suivent "}));
    EXPECT_EQ(mess->FunctErr.ToVector(), (std::vector<std::string>{"FATAL DESIGN ERROR in system X\nplus "}));
    EXPECT_EQ(mess->Errors.Count(), 0);

    auto ssp = Read<TXJDOE2rapportSSP>("SS-P");
    EXPECT_EQ(ssp->slNames.ToVector(), (std::vector<std::string>{"SYS-A=HEATING"}));
    // A DOE-2.2 name without a mode finds its heating entry, and the size value is found by the
    // bare system name too.
    EXPECT_EQ(ssp->GetModeUnitLoad("SYS-A", etmHeating), 12.5);
    EXPECT_EQ(ssp->GetSizeValue("SYS-A", 2), 5);

    auto pva = Read<TXJDOE2rapportPVA>("PV-A");
    ASSERT_TRUE(pva->Defined());
    EXPECT_EQ(pva->GetLoopRatedValue(wltHot, 0), 2.0);
    // Both columns of the hot loop read the same first number, and the chilled loop reads 2.0 as
    // well.
    EXPECT_EQ(pva->GetLoopRatedValue(wltHot, 1), 2.0);   // the same first number, as written
    EXPECT_EQ(pva->GetLoopRatedValue(wltChilled, 0), 2.0);
    EXPECT_EQ(pva->GetLoopRatedValue(wltHeatPump, 0), 0);   // after the end of the table

    // A DOE-2.2 reader of the base reading counts as defined without its report; the others do not.
    EXPECT_TRUE(Read<TXJDOE2rapportESD>("ES-D")->Defined());
    EXPECT_FALSE(Read<TXJDOE2rapportSVA>("SV-A")->Defined());
    EXPECT_TRUE(Read<TXJDOE2rapportREFG>("REFG")->Defined());
}

TEST_F(TDoe2ReadersTest, ListingWithoutTitlesDefinesOnlyMessagesAndRefrigeration)
{
    LoadText("test data, hand-written for this project\nsecond line\n");
    EXPECT_TRUE(Read<TXJDOE2messages>("")->Defined());
    EXPECT_TRUE(Read<TXJDOE2rapportREFG>("REFG")->Defined());
    // With no systems the outside air ratio is 0 rather than a division of zero by zero.
    EXPECT_EQ(Read<TXJDOE2rapportSVA>("SV-A")->TotalOutsideAirRatio(), 0);
    // A fresh reader is built for each check, so these two calls read the listing twice.
    EXPECT_FALSE(Read<TXJDOE2rapportSVA>("SV-A")->Defined());
    EXPECT_FALSE(Read<TXJDOE2rapportSSA>("SS-A")->Defined());
    EXPECT_FALSE(Read<TXJDOE2rapportSSH>("SS-H")->Defined());
    EXPECT_FALSE(Read<TXJDOE2rapportSSD>("SS-D")->Defined());
    EXPECT_FALSE(Read<TXJDOE2rapportPVA>("PV-A")->Defined());
}

}   // namespace
