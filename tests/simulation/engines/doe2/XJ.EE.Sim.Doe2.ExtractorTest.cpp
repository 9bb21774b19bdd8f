// The DOE-2 extractor: the readers of each extraction mode, its error code, the load factor and its place in
// the factory registry.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <typeinfo>
#include <vector>

#include "Plat.StringList.h"
#include "XJ.EE.Sim.DOE2.Basics.h"
#include "XJ.EE.Sim.Doe2.ExtractClass.h"
#include "XJ.EE.Sim.Factory.h"
#include "XJ.EE.Sim.Links.h"
#include "XJ.EE.Sim.Registration.h"

namespace {

// Fixture files sit in simulation/doe2 under the MOR_TEST_FIXTURES directory given at build time.
std::string Fixture(const std::string& Name) { return std::string(MOR_TEST_FIXTURES) + "/simulation/doe2/" + Name; }

// SetUp registers no engine factories here; only the registry test registers them, and it clears
// the registry itself.
class TDoe2ExtractorTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ModelLinks().BuildingCalculationType = [this](const TXJCustomBuilding*) { return Engine; };
    }
    TXJCustomBuilding* Building() { return reinterpret_cast<TXJCustomBuilding*>(&FStorage); }
    static plat::TStringList Lines(const std::string& File)
    {
        plat::TStringList sl;
        sl.LoadFromFile(Fixture(File));
        return sl;
    }

    TXJScopedModelLinks Links;
    TXJCalculationType Engine = ctDOE2;

private:
    alignas(16) unsigned char FStorage[16] = {};
};

// Rows follow the report bits 2 to 27 in order, from PSB at bit 2 to PSH at bit 27, with the same
// mode strings as the DOE2ExtractionModes table. After Extract, a reader exists exactly where its
// character for the mode is '1'.
TEST_F(TDoe2ExtractorTest, EachModeCreatesExactlyItsReaders)
{
    using TField = std::function<const void*(const TXJDoe2Extractor&)>;
    // Per reader, the modes 0 to 10 that create it.
    const std::vector<std::pair<TField, std::string>> fields = {
        {[](const TXJDoe2Extractor& x) { return x.PSB(); }, "10101010100"},
        {[](const TXJDoe2Extractor& x) { return x.PSE(); }, "10101010100"},
        {[](const TXJDoe2Extractor& x) { return x.BEPS(); }, "10101010100"},
        {[](const TXJDoe2Extractor& x) { return x.BEPU(); }, "10101010100"},
        {[](const TXJDoe2Extractor& x) { return x.LVB(); }, "11000001000"},
        {[](const TXJDoe2Extractor& x) { return x.LSB(); }, "11000001000"},
        {[](const TXJDoe2Extractor& x) { return x.LSA(); }, "11000001000"},
        {[](const TXJDoe2Extractor& x) { return x.Info(); }, "11010101011"},
        {[](const TXJDoe2Extractor& x) { return x.Mess(); }, "11111111101"},
        {[](const TXJDoe2Extractor& x) { return x.SSF(); }, "10111110101"},
        {[](const TXJDoe2Extractor& x) { return x.PSD(); }, "10101010100"},
        {[](const TXJDoe2Extractor& x) { return x.SVA(); }, "10111110101"},
        {[](const TXJDoe2Extractor& x) { return x.PVA(); }, "10101010101"},
        {[](const TXJDoe2Extractor& x) { return x.SSP(); }, "10111110101"},
        {[](const TXJDoe2Extractor& x) { return x.SSD(); }, "10111110101"},
        {[](const TXJDoe2Extractor& x) { return x.ESE(); }, "10001000100"},
        {[](const TXJDoe2Extractor& x) { return x.ESD(); }, "10001000100"},
        {[](const TXJDoe2Extractor& x) { return x.HR(); }, "10000011100"},
        {[](const TXJDoe2Extractor& x) { return x.LVD(); }, "11000001000"},
        {[](const TXJDoe2Extractor& x) { return x.SSB(); }, "10111110101"},
        {[](const TXJDoe2Extractor& x) { return x.PSF(); }, "10101010100"},
        {[](const TXJDoe2Extractor& x) { return x.SSA(); }, "10111110101"},
        {[](const TXJDoe2Extractor& x) { return x.LSC(); }, "11000001000"},
        {[](const TXJDoe2Extractor& x) { return x.REFG(); }, "10111110101"},
        {[](const TXJDoe2Extractor& x) { return x.SSH(); }, "10111110101"},
        {[](const TXJDoe2Extractor& x) { return x.PSH(); }, "10101010101"},
    };
    // One extractor serves all eleven modes, so each Extract has to drop the readers of the
    // previous mode; a reader left over would fail the nullptr check of a mode that does not
    // create it.
    TXJDoe2Extractor ex(Building());
    const plat::TStringList listing = Lines("energy-psb-21.txt");
    for (int mode = 0; mode <= 10; ++mode) {
        ex.Extract(listing, mode, "", true);
        EXPECT_TRUE(ex.Defined()) << mode;
        for (std::size_t f = 0; f < fields.size(); ++f)
            EXPECT_EQ(fields[f].first(ex) != nullptr, fields[f].second[static_cast<std::size_t>(mode)] == '1')
                << "mode " << mode << " field " << f;
    }
    // Mode 9: the header reader alone, so no report but the header can be missing.
    ex.Extract(listing, 9, "", true);
    // Bit 9 is the header reader's own bit. With it masked out, any set bit would be a report
    // counted missing that mode 9 never asked for.
    EXPECT_EQ(ex.ErrCode() & ~(1u << 9), 0u);
    // After ClearReports every accessor gives nullptr again.
    ex.ClearReports();
    for (const auto& [field, modes] : fields) EXPECT_EQ(field(ex), nullptr);
}

TEST_F(TDoe2ExtractorTest, MissingReportsSetTheirBitsOnlyInDoe21)
{
    for (TXJCalculationType engine : {ctDOE2, ctDOE22}) {
        Engine = engine;
        TXJDoe2Extractor ex(Building());
        ex.Extract(Lines(engine == ctDOE2 ? "energy-psb-21.txt" : "energy-psb-22.txt"), 2, "", true);
        ASSERT_NE(ex.PSB(), nullptr);
        EXPECT_TRUE(ex.PSB()->Defined());
        // The mask holds the bits of the PS-B, PS-E, BEPS, BEPU, PS-D and PS-F readers, bits 2 to
        // 5, 12 and 22. With PS-B found, a DOE-2.1E run expects all of them set except bit 2.
        const std::uint32_t mine = (1u << 2) | (1u << 3) | (1u << 4) | (1u << 5) | (1u << 12) | (1u << 22);
        // PS-B is there; PS-E, BEPS, BEPU, PS-D and PS-F are not, which only a DOE-2.1E run counts. PS-H counts
        // for neither: the DOE-2.1E layout gives nothing to read.
        EXPECT_EQ(ex.ErrCode() & mine, engine == ctDOE2 ? mine & ~(1u << 2) : 0u) << int(engine);
        EXPECT_EQ(ex.ErrCode() & (1u << 27), 0u) << int(engine);
        // Bits 0 and 1 stay clear on these listings, which have titles.
        EXPECT_EQ(ex.ErrCode() & 3u, 0u);
    }
    // An unindexed listing: bits 0 and 1, no reader.
    Engine = ctDOE2;
    TXJDoe2Extractor ex(Building());
    plat::TStringList one;
    one.Add("test data, hand-written for this project");
    // A one-line listing gives ErrCode 3, bits 0 and 1 alone. ErrMsg names them gen0 and gen1,
    // each followed by a blank, and no PS-B reader is made even though mode 2 asks for one.
    ex.Extract(one, 2, "", true);
    EXPECT_EQ(ex.ErrCode(), 3u);
    EXPECT_EQ(ex.PSB(), nullptr);
    EXPECT_EQ(ex.ErrMsg(), "gen0 gen1 ");
    // A mode outside the table creates nothing and the extraction fails.
    ex.Extract(Lines("energy-psb-21.txt"), 11, "", true);
    EXPECT_FALSE(ex.Defined());
    EXPECT_EQ(ex.ErrCode(), 1u);
    EXPECT_EQ(ex.PSB(), nullptr);
}

TEST_F(TDoe2ExtractorTest, AListingWithoutTitlesDefinesOnlyTheMessagesAndRefrigeration)
{
    TXJDoe2Extractor ex(Building());
    plat::TStringList two;
    two.Add("test data, hand-written for this project");
    two.Add("no report in this run");
    ex.Extract(two, 2, "", true);
    ASSERT_NE(ex.Mess(), nullptr);
    ASSERT_NE(ex.REFG(), nullptr);
    EXPECT_TRUE(ex.Mess()->Defined());
    EXPECT_TRUE(ex.REFG()->Defined());
    EXPECT_TRUE(ex.MessOK());
    EXPECT_FALSE(ex.PSB()->Defined());
    // The names follow bit order and cover the mode 2 readers except Mess, REFG, SS-H and PS-H.
    // Mess and REFG are defined without a title, SS-H has no name in the message and PS-H is not
    // counted.
    EXPECT_EQ(ex.ErrMsg(), "PSB PSE BEPS BEPU SSF PSD SVA PVA SSP SSD SSB PSF SSA ");
    // SS-H has no code but counts; PS-H, which a DOE-2.1E listing is never read for, does not.
    EXPECT_NE(ex.ErrCode() & (1u << 26), 0u);
    EXPECT_EQ(ex.ErrCode() & (1u << 27), 0u);
    // Two lines leave bits 0 and 1 clear, unlike the one-line listing of the previous test. Mess
    // (bit 10) and REFG (bit 25) are not counted missing.
    EXPECT_EQ(ex.ErrCode() & ((1u << 10) | (1u << 25) | 3u), 0u);
}

TEST_F(TDoe2ExtractorTest, ErrMsgNamesTheCodedBitsOnly)
{
    TXJDoe2Extractor ex(Building());
    // Bits 31 and 27 have no name, so of the four set bits only PSB (bit 2) and REFG (bit 25)
    // appear in the message. RunOK is false for this code.
    ex.SetErrCode((1u << 31) | (1u << 27) | (1u << 25) | (1u << 2));
    EXPECT_EQ(ex.ErrMsg(), "PSB REFG ");
    EXPECT_FALSE(ex.RunOK());
    // With only the unnamed bit 31 set, the message is empty.
    ex.SetErrCode(1u << 31);
    EXPECT_EQ(ex.ErrMsg(), "");
}

TEST_F(TDoe2ExtractorTest, LoadFactorOfEachMonthAndOfTheYear)
{
    Engine = ctDOE22;
    TXJDoe2Extractor ex(Building());
    EXPECT_EQ(ex.FacteurUtilisation(etElectricity, mJan), -1);   // no extraction yet
    ex.Extract(Lines("energy-psb-22.txt"), 2, "", true);
    ASSERT_NE(ex.PSB(), nullptr);
    struct TCase {
        TXJEnergyType Energy;
        TXJMonth Month;
        double Factor;
    };
    // The year's factor is the average of the twelve monthly ones, -1 included: (4 + 4 + 5 - 9) /
    // 12 = 1/3. January's gas is 1 over 2 x 744 hours, 744 being 31 x 24.
    const TCase cases[] = {
        {etElectricity, mJan, 4},   // 29760 over 10 x 31 x 24
        {etElectricity, mFeb, 4},   // February counts 28 days
        {etElectricity, mMar, 5},
        {etElectricity, mApr, -1},   // no demand
        {etElectricity, mTot, (4 + 4 + 5 - 9) / 12.0},   // the months without demand count -1
        {etNaturalGas, mJan, 1 / (2 * 744.0)},
        {etPropane, mJan, -1},   // listed, nothing used
        {etPropane, mTot, -1},
        {etSteam, mJan, -1},   // not a PS-B energy
    };
    for (const TCase& c : cases)
        EXPECT_DOUBLE_EQ(ex.FacteurUtilisation(c.Energy, c.Month), c.Factor) << int(c.Energy) << " " << int(c.Month);
    // A loads extraction creates no PS-B reader.
    ex.Extract(Lines("energy-psb-22.txt"), 1, "", true);
    EXPECT_EQ(ex.PSB(), nullptr);
    EXPECT_EQ(ex.FacteurUtilisation(etElectricity, mJan), -1);
    EXPECT_EQ(ex.FacteurUtilisation(etElectricity, mTot), -1);
}

TEST_F(TDoe2ExtractorTest, DoeEnginesGetTheDoe2ExtractorFromTheRegistry)
{
    // The destructor empties the registry when the test leaves, even through a failed ASSERT.
    struct TClearRegistry {
        ~TClearRegistry() { ModelFactories().Clear(); }
    } clear;
    RegisterModelFactories();
    RegisterEngineFactories();
    for (TXJCalculationType engine : {ctDOE2, ctEPlus, ctDOE22}) {
        Engine = engine;
        auto ex = ModelFactories().NewExtractor(engine, Building());
        ASSERT_TRUE(ex) << int(engine);
        // Both DOE-2 engines get a TXJDoe2Extractor, and EnergyPlus gets an extractor of another
        // class.
        EXPECT_EQ(dynamic_cast<TXJDoe2Extractor*>(ex.get()) != nullptr, engine != ctEPlus) << int(engine);
    }
}

}   // namespace
