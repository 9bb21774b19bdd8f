// The DOE-2 listing indexes by engine, the extraction modes and the look-up of DOE-2 names.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "TXJCustomReport.h"
#include "XJ.EE.Sim.Doe2.ExtractClass.h"
#include "XJ.EE.Sim.Factory.h"
#include "XJ.EE.Sim.Links.h"
#include "XJ.EE.Sim.Registration.h"

namespace {

// DOE2ExtractionModes is indexed [mode][bit]. Each row pairs a report bit with one character per
// mode 0 to 10, and character m minus '0' is the expected entry. For example, bit 6's
// "11000001000" expects 1 in modes 0, 1 and 7 and 0 in the other eight.
TEST(Doe2ExtractionModes, EachReportInTheModesThatCreateIt)
{
    // Per report bit, the modes 0 to 10 that create its reader.
    const std::vector<std::pair<int, std::string>> rows = {
        {2, "10101010100"},  {3, "10101010100"},  {4, "10101010100"},  {5, "10101010100"},  {6, "11000001000"},
        {7, "11000001000"},  {8, "11000001000"},  {9, "11010101011"},  {10, "11111111101"}, {11, "10111110101"},
        {12, "10101010100"}, {13, "10111110101"}, {14, "10101010101"}, {15, "10111110101"}, {16, "10111110101"},
        {17, "10001000100"}, {18, "10001000100"}, {19, "10000011100"}, {20, "11000001000"}, {21, "10111110101"},
        {22, "10101010100"}, {23, "10111110101"}, {24, "11000001000"}, {25, "10111110101"}, {26, "10111110101"},
        {27, "10101010101"}};
    for (const auto& [bit, modes] : rows)
        for (int m = 0; m <= 10; ++m)
            EXPECT_EQ(DOE2ExtractionModes[static_cast<std::size_t>(m)][static_cast<std::size_t>(bit)],
                      modes[static_cast<std::size_t>(m)] - '0')
                << "bit " << bit << " mode " << m;
    // Bits 0 and 1 have no row above. They are set in mode 0 and clear in modes 1 to 10.
    for (int m = 0; m <= 10; ++m) {
        EXPECT_EQ(DOE2ExtractionModes[static_cast<std::size_t>(m)][0], m == 0 ? 1 : 0);
        EXPECT_EQ(DOE2ExtractionModes[static_cast<std::size_t>(m)][1], m == 0 ? 1 : 0);
    }
}

// Both look-ups take names in any case, as the lower and mixed-case inputs show. For a name they
// do not know they give a default: etOther for energies and ueUnknown for end uses.
TEST(Doe2Names, EnergiesAndEndUsesInAnyCase)
{
    EXPECT_EQ(EnergyTypeOfDOE2Name("electricity"), etElectricity);
    EXPECT_EQ(EnergyTypeOfDOE2Name("Natural-Gas"), etNaturalGas);
    EXPECT_EQ(EnergyTypeOfDOE2Name("TOTAL"), etTotal);
    EXPECT_EQ(EnergyTypeOfDOE2Name("OTHER-FUEL"), etOther);   // only as the default
    EXPECT_EQ(EnergyTypeOfDOE2Name("WOOD"), etOther);
    EXPECT_EQ(UsageIDOfDOE2Name("area lights"), ueAreaLights);
    EXPECT_EQ(UsageIDOfDOE2Name("DOMHOT WATER"), ueDomHotWater);
    EXPECT_EQ(UsageIDOfDOE2Name("TOTAL"), ueTotal);
    EXPECT_EQ(UsageIDOfDOE2Name("W.T.F."), ueUnknown);
    // Blanks are compared as written, so a doubled blank turns an otherwise known end use into
    // ueUnknown.
    EXPECT_EQ(UsageIDOfDOE2Name("SPACE  HEAT"), ueUnknown);
}

class TDoe2IndexTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The link ignores the building and returns the fixture's Engine, so assigning Engine
        // before creating an extractor picks the engine that extractor sees.
        ModelLinks().BuildingCalculationType = [this](const TXJCustomBuilding*) { return Engine; };
        // The engine's listing index comes with the engines' registration.
        RegisterEngineFactories();
    }
    // The building pointer is the address of a zeroed 16-byte buffer owned by the fixture.
    TXJCustomBuilding* Building() { return reinterpret_cast<TXJCustomBuilding*>(&FStorage); }

    TXJScopedFactory Factories;
    TXJScopedModelLinks Links;
    TXJCalculationType Engine = ctDOE2;

private:
    alignas(16) unsigned char FStorage[16] = {};
};

TEST_F(TDoe2IndexTest, EachEngineIndexesItsOwnTitles)
{
    const char* listing = "test data, hand-written for this project\n"
                          "REPORT- LS-A SPACE PEAK LOADS   ZONE-1\n"
                          "  1\n"
                          "  2\n"
                          "  3\n"
                          "  MESSAGE LIST FROM LOADS\n"
                          "  **WARNING** 1\n"
                          "CURINV: 4\n"
                          "REPORT- PS-B UTILITY USE\n"
                          "  9\n";
    plat::TStringList lines;
    lines.SetText(listing);
    struct TCase {
        TXJCalculationType Engine;
        std::vector<std::string> Entries;
    };
    // DOE-2.1E also indexes the message list and the CURINV: line, while DOE-2.2 keeps only the
    // first line and the REPORT- titles.
    const TCase cases[] = {
        {ctDOE2, {"info=0", "LS-A=1", "MESSAGE LIST FROM=4", "CURINV:=7", "PS-B=8"}},
        {ctDOE22, {"info=0", "LS-A=1", "PS-B=8"}},
    };
    for (const TCase& c : cases) {
        Engine = c.Engine;
        TXJCustomExtractor ex(Building());
        ex.Extract(lines, 1, "", false);
        ASSERT_TRUE(ex.SimReport()->Defined());
        EXPECT_EQ(ex.SimReport()->ReportsList.ToVector(), c.Entries) << c.Engine;
        EXPECT_EQ(ex.SimReport()->OfsEnd(), 3);
        ASSERT_TRUE(ex.SimReport()->GetReport("LS-A"));
        // It ends three lines above the next entry: the message list (DOE-2.1E) or PS-B.
        EXPECT_EQ(ex.SimReport()->Report.Count(), c.Engine == ctDOE2 ? 1 : 5);
    }
    // Under EnergyPlus the same class builds a report whose title list holds only REPORT:, and
    // that report exists before any extraction.
    Engine = ctEPlus;
    TXJCustomExtractor eplus(Building());
    ASSERT_NE(eplus.SimReport(), nullptr);
    EXPECT_EQ(eplus.SimReport()->Title.ToVector(), std::vector<std::string>{"REPORT:"});
}

}   // namespace
