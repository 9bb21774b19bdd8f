/*
 * Tests the expand-file classes, which build simulation input text from a template library of
 * named sections. A section starts at a "[==NAME==]" line, and its "<#KEY>" placeholders are
 * replaced by the values given through AddListVal in the calls ending in PP. slBlok holds the
 * current block and slFile the whole text, which extract splits into indexed blocks listed in
 * slList. The fixture loads the library into the simulation globals before each test and resets
 * the globals afterwards, so no test sees another's library or values. Sections with the "EP."
 * prefix are found only when the calculation is of the EnergyPlus type.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "Plat.StringList.h"
#include "TXJCustomCalculation.h"
#include "TXJEplusExpandFile.h"
#include "TXJInputFile.h"
#include "TXJSimulationGlobals.h"
#include "TempDir.h"
#include "XJ.EE.Sim.DOE2.Basics.h"
#include "XJ.basics.h"

namespace {

// Builds a string list holding the given lines in order.
plat::TStringList Text(const std::vector<std::string>& lines)
{
    plat::TStringList sl;
    for (const std::string& l : lines) sl.Add(l);
    return sl;
}

// The template library of the process, with sections of both dialects (test data, hand-written for this
// project).
class TInputExpandFileTest : public ::testing::Test {
protected:
    // The globals are reset before the library is created and filled, so each test starts from the
    // same single library. The library holds BDL sections with placeholders, an empty section, a
    // section with a whitespace-only line, and EnergyPlus sections split over several parts.
    void SetUp() override
    {
        InitSimulationGlobals();
        SimulationGlobals().TemplateLibrary.Fill(XJCreate<TXJInputFile>());
        SimulationGlobals().TemplateLibrary->loadLib(Text({
            "[==SPC==]",
            "$ <#TITLE>",
            "<#NAME> = SPACE",
            "",
            "   AREA = <#AREA>",
            "[==MORE==]",
            "   VOLUME = 30",
            "   ..",
            "[==EMPTY==]",
            "[==GAP==]",
            "A = <#A>",
            "   ",
            "  ..",
            "[==EP.COIL==]",
            "Coil:Heating:Electric,",
            "  <#NAME>,  !- Name",
            "  <#EFF>,  !- Efficiency",
            "[==EP.COIL2==]",
            "  <#CAP>;  !- Nominal Capacity {W}",
            "[==EP.VERSION==]",
            "Version,<#V>;",
        }));
        Calculation = XJCreate<TXJCustomCalculation>();
    }
    void TearDown() override { InitSimulationGlobals(); }

    std::unique_ptr<TXJCustomCalculation> Calculation;
};

// Read without substitution, the section keeps its placeholders. Its leading spaces are trimmed ("
// AREA" becomes "AREA") and its empty line is dropped. NoBlok is -1 because the block does not
// come from slFile. After the values are given, GetSectionPP fills the three placeholders, and
// AppendSection adds MORE's lines to the same block.
TEST_F(TInputExpandFileTest, SectionBecomesTheCurrentBlockWithOrWithoutItsTags)
{
    auto f = XJCreate<TXJDoe2ExpandFile>(nullptr);
    EXPECT_EQ(f->DelStrg(), "$");
    ASSERT_TRUE(f->GetSection("SPC", true));
    EXPECT_EQ(f->NoBlok(), -1);
    EXPECT_EQ(f->slBlok.ToVector(), (std::vector<std::string>{"$ <#TITLE>", "<#NAME> = SPACE", "AREA = <#AREA>"}));
    // a BDL line takes no title line of its own: read with its title, the section loses no line
    ASSERT_TRUE(f->GetSection("SPC", false));
    EXPECT_EQ(f->slBlok.ToVector(), (std::vector<std::string>{"$ <#TITLE>", "<#NAME> = SPACE", "AREA = <#AREA>"}));

    f->AddListVal("NAME", "Z1");
    f->AddListVal("AREA", 12);
    f->AddListVal("TITLE", "Bureau");
    ASSERT_TRUE(f->GetSectionPP("SPC"));
    EXPECT_EQ(f->slBlok.ToVector(), (std::vector<std::string>{"$ Bureau", "Z1 = SPACE", "AREA = 12"}));
    ASSERT_TRUE(f->AppendSection("MORE"));
    EXPECT_EQ(f->slBlok.ToVector(),
              (std::vector<std::string>{"$ Bureau", "Z1 = SPACE", "AREA = 12", "VOLUME = 30", ".."}));

    EXPECT_FALSE(f->GetSection("NONE", true));
    EXPECT_FALSE(f->GetSectionPP("NONE"));
    EXPECT_EQ(f->NbLinesBlok(), 5) << "a missing section leaves the block as it was";
}

// A section with no lines behaves like a missing one: every call returns false, and block 0, its
// items and the three lines of the file stay unchanged.
TEST_F(TInputExpandFileTest, AppendingAnEmptySectionChangesNothing)
{
    auto f = XJCreate<TXJDoe2ExpandFile>(nullptr, Text({"Z1 = SPACE", "  AREA = 3", "  .."}));
    f->GetBlock(0);
    const std::vector<std::string> items = f->slBlok.ToVector();
    for (const char* section : {"EMPTY", "NONE"}) {
        SCOPED_TRACE(section);
        EXPECT_FALSE(f->AppendSection(section));
        EXPECT_FALSE(f->GetSection(section, false));
        EXPECT_FALSE(f->AddSection(section, true));
        EXPECT_EQ(f->NoBlok(), 0);
        EXPECT_EQ(f->slBlok.ToVector(), items);
        EXPECT_EQ(f->slFile.Count(), 3);
    }
}

// Each section that is found is appended to slFile after one empty line. AddStrings keeps the
// placeholder. AddStringsPP fills it, and with true it also drops the whitespace-only line ("
// "). Missing sections add nothing, not even the empty line.
TEST_F(TInputExpandFileTest, SectionsAreAppendedToTheText)
{
    auto f = XJCreate<TXJDoe2ExpandFile>(nullptr, Text({"INPUT LOADS .."}));
    f->AddListVal("A", "7");
    f->AddStrings("GAP");
    f->AddStringsPP("GAP", false);
    f->AddStringsPP("GAP", true);
    f->AddStrings("NONE");
    f->AddStringsPP("NONE", true);
    EXPECT_EQ(f->slFile.ToVector(),
              (std::vector<std::string>{"INPUT LOADS ..", "", "A = <#A>", "   ", "  ..", "", "A = 7", "   ", "  ..", "",
                                        "A = 7", "  .."}));

    // After extract, the appended SPC block is the fifth entry. No value was set for NAME in this
    // test, so its list entry still reads "<#NAME>".
    ASSERT_TRUE(f->AddSection("SPC", true));
    f->extract();
    ASSERT_EQ(f->NbBlocks(), 5);
    EXPECT_EQ(f->slList.Get(4), "<#NAME>=SPACE.LOADS");
}

// An EnergyPlus object can be built from two sections. The first section is read with its class
// line, which becomes the block title and leaves two value lines. AddBlockPP(true, false) starts
// the object without closing it, and AddBlockPP(false, true) adds the second part and closes it,
// so extract finds one block, named "Name=Class". GetNamesValuesBlok pairs each field's "!-"
// comment with its value.
TEST_F(TInputExpandFileTest, EnergyPlusObjectIsBuiltFromSeveralSections)
{
    Calculation->SetTypeOf(ctEPlus);
    auto f = XJCreate<TXJEplusExpandFile>(Calculation.get());
    f->AddListVal("NAME", "Chauffage 1");
    f->AddListVal("EFF", "0.98");
    f->AddListVal("CAP", "5000");
    // the first section with its class line, left open; the last one closes the object
    ASSERT_TRUE(f->GetSection("COIL", false));
    EXPECT_EQ(f->TitleBlok(), "Coil:Heating:Electric");
    EXPECT_EQ(f->NbLinesBlok(), 2);
    f->AddBlockPP(true, false);
    ASSERT_TRUE(f->GetSection("COIL2", true));
    f->AddBlockPP(false, true);
    f->extract();
    ASSERT_EQ(f->NbBlocks(), 1);
    EXPECT_EQ(f->slList.Get(0), "Chauffage 1=Coil:Heating:Electric");
    f->GetBlock(0);
    EXPECT_EQ(f->GetNamesValuesBlok()->ToVector(),
              (std::vector<std::string>{"Name=Chauffage 1", "Efficiency=0.98", "Nominal Capacity {W}=5000"}));

    // a one-line object read with its title line keeps its value
    f->AddListVal("V", "9.4");
    ASSERT_TRUE(f->GetSection("VERSION", false));
    f->ProduceBlock();
    EXPECT_EQ(f->TitleBlok(), "Version");
    EXPECT_EQ(f->GetValue(0), "9.4");

    // sections are read under the engine's prefix
    Calculation->SetTypeOf(ctDOE2);
    EXPECT_FALSE(f->GetSection("COIL", false));
    EXPECT_TRUE(f->GetSection("SPC", true));
}

// The file-name form loads the file when it exists; the three CRLF-separated lines come in as
// three entries. A missing file gives an empty text but keeps the name it was given.
TEST_F(TInputExpandFileTest, FileNameFormReadsTheFileWhenItExists)
{
    TempDir dir;
    const std::string name = dir / "entree.inp";
    std::ofstream(name) << "$ test data, hand-written for this project\r\nINPUT LOADS ..\r\nZ1 = SPACE ..\r\n";
    auto f = XJCreate<TXJInputExpandFile>(Calculation.get(), name);
    EXPECT_EQ(f->FileName(), name);
    EXPECT_EQ(f->slFile.Count(), 3);
    EXPECT_EQ(f->Calculation(), Calculation.get());
    EXPECT_EQ(f->Building(), nullptr);
    EXPECT_EQ(f->DelStrg(), "$");

    auto missing = XJCreate<TXJInputExpandFile>(Calculation.get(), dir / "absent.inp");
    EXPECT_EQ(missing->slFile.Count(), 0);
    EXPECT_EQ(missing->FileName(), dir / "absent.inp");
}

}   // namespace
