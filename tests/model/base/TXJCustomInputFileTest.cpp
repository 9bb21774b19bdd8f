// The sectioned template library and the input-text builder. Libraries here are test data written for
// these tests from the library format.
#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "ModelBaseTestSupport.h"
#include "Plat.Exceptions.h"
#include "Plat.Files.h"
#include "Plat.StringList.h"
#include "Plat.Text.h"
#include "TXJCustomInputFile.h"
#include "TXJSimulationGlobals.h"
#include "TXJvarList.h"

namespace {

using TLines = std::vector<std::string>;

plat::TStringList ToList(const TLines& lines)
{
    plat::TStringList sl;
    for (const auto& l : lines) sl.Add(l);
    return sl;
}

std::unique_ptr<TXJCustomInputFile> LibOf(const TLines& lines)
{
    auto f = XJCreate<TXJCustomInputFile>();
    f->loadLib(ToList(lines));
    return f;
}

// Test data: a library with sections, a group, blank lines and a line holding both markers.
const TLines kLib = {
    "header text, not in any section",
    "[== FIRST ==] trailing words",   // 1
    "",   // first line of FIRST: kept even when empty
    "a=1",
    "   ",
    "{== INNER ==}",   // a group marker inside a section belongs to it
    "b=2 // note",
    "[==  SECOND==]",   // 7
    "{== G1 ==} [== BOTH ==]",   // 8: both markers: a section
    "x",
    "[==EMPTY==]",   // 10
    "{== G2 ==}",
    "[== IN_G2 ==]",
    "in g2",
    "[== LAST ==]",
    "last 1",
    "",
    "last 2",
};

class TInputFile : public TModelBaseFixture {
protected:
    void SetUp() override
    {
        TModelBaseFixture::SetUp();
        FDir = plat::CreateUniqueTempFolder("xjinputfile");
    }
    void TearDown() override
    {
        plat::DeleteTree(FDir);
        TModelBaseFixture::TearDown();
    }
    std::string FDir;
};

}   // namespace

TEST_F(TInputFile, IndexesSectionsAndGroups)
{
    auto f = LibOf(kLib);
    EXPECT_EQ(Lines(f->indexLib), (TLines{"FIRST=1", "SECOND=7", "BOTH=8", "EMPTY=10", "IN_G2=12", "LAST=14"}));
    EXPECT_EQ(Lines(f->indexLib2), (TLines{"INNER=5", "G2=11"}));
    EXPECT_TRUE(f->SectionExists("first"));   // names ignore letter case
    EXPECT_FALSE(f->SectionExists("G1"));
    EXPECT_FALSE(f->SectionExists(""));
}

TEST_F(TInputFile, SectionText)
{
    auto f = LibOf(kLib);
    // Without delimiter, blank lines go except the first one.
    EXPECT_EQ(f->GetSection("FIRST"), "\r\na=1\r\n{== INNER ==}\r\nb=2 // note");
    EXPECT_EQ(f->GetSection("second"), "");
    EXPECT_EQ(f->GetSection("EMPTY"), "{== G2 ==}");
    EXPECT_EQ(f->GetSection("LAST"), "last 1\r\nlast 2");   // the last section runs to the end
    EXPECT_EQ(f->GetSection("NOPE"), "Section \"NOPE\" ??? ***");
    // With a delimiter every line stays.
    f->SetDelimiter('!');
    EXPECT_EQ(f->GetSection("FIRST"), "\r\na=1\r\n   \r\n{== INNER ==}\r\nb=2 // note");
    EXPECT_EQ(f->GetSection("LAST"), "last 1\r\n\r\nlast 2");

    EXPECT_EQ(Lines(*f->GetStrings("FIRST")), (TLines{"", "a=1", "   ", "{== INNER ==}", "b=2 // note"}));
    EXPECT_EQ(f->GetStrings("NOPE")->Count(), 0);
    EXPECT_EQ(Lines(*f->GetLines("FIRST")), (TLines{"", "a=1", "   ", "{== INNER ==}", "b=2 "}));
}

TEST_F(TInputFile, Groups)
{
    auto f = LibOf(kLib);
    EXPECT_EQ(Lines(*f->GetStrings2("G2")), (TLines{"[== IN_G2 ==]", "in g2", "[== LAST ==]", "last 1", "", "last 2"}));
    EXPECT_EQ(f->GetSection("G2", "LAST"), "last 1\r\nlast 2");
    EXPECT_EQ(Lines(*f->GetStrings("G2", "IN_G2")), (TLines{"in g2"}));
    EXPECT_EQ(f->GetSection("G2", "FIRST"), "Section \"FIRST\" ??? ***");
    EXPECT_EQ(f->GetSection("NOGROUP", "X"), "Section \"X\" ??? ***");

    TXJvarList vl;
    f->SetStrings2(vl, "INNER");
    // A group runs to the next group marker, over section markers.
    EXPECT_EQ(Lines(vl), (TLines{"b=2 // note", "[==  SECOND==]", "{== G1 ==} [== BOTH ==]", "x", "[==EMPTY==]"}));
    f->SetStrings(vl, "IN_G2");
    EXPECT_EQ(Lines(vl), (TLines{"in g2"}));
}

TEST_F(TInputFile, LaterSectionsOverrideNamedLines)
{
    auto f =
        LibOf({"[== A ==]", "X=1", "Y=2", "W=5", "[== B ==]", "y=3", "Z=4", "W=", "// comment", "[== C ==]", "Z=6"});
    EXPECT_EQ(Lines(*f->GetStrings({"A", "B"})), (TLines{"X=1", "Y=3", "Z=4", "// comment"}));
    EXPECT_EQ(Lines(*f->GetStrings({"A", "B", "C"})), (TLines{"X=1", "Y=3", "Z=6", "// comment"}));
    EXPECT_EQ(Lines(*f->GetStrings({"A", "NOPE"})), (TLines{"X=1", "Y=2", "W=5"}));
}

TEST_F(TInputFile, AddLibIndexesDialectsUnderTheirPrefix)
{
    auto f = LibOf({"[== BOILER ==]", "doe2 <#F>"});
    f->AddLib(ToList({"[== BOILER ==]", "ep <#F>", "{== GRP ==}", "[== PUMP ==]", "ep pump"}), "EP.");
    std::istringstream s22("[== BOILER ==]\r\n22 <#F>\r\n");
    f->AddLib(s22, "22.");
    EXPECT_EQ(f->PrefixSection(), "22.");
    EXPECT_EQ(Lines(f->indexLib), (TLines{"BOILER=0", "EP.BOILER=2", "EP.PUMP=5", "22.BOILER=7"}));
    EXPECT_EQ(f->indexLib2.Count(), 0);   // groups of an added dialect are not indexed
    EXPECT_EQ(f->GetSection("EP.BOILER"), "ep <#F>\r\n{== GRP ==}");
    EXPECT_EQ(f->GetSection("EP.PUMP"), "ep pump");

    f->addText("F", "gas");
    for (const auto& [prefix, expected] : std::vector<std::pair<std::string, std::string>>{
             {"", "doe2 gas"}, {"EP.", "ep gas\r\n{== GRP ==}"}, {"22.", "22 gas"}}) {
        f->InitAll("x", prefix, 0, true);
        f->addText("F", "gas");
        EXPECT_EQ(f->AddSection("BOILER"), expected + "\r\n") << prefix;
    }
    // Rebuilding the index from the lines sees every section without its prefix.
    f->InitIndexLib();
    EXPECT_EQ(Lines(f->indexLib), (TLines{"BOILER=0", "BOILER=2", "PUMP=5", "BOILER=7"}));
}

TEST_F(TInputFile, LookupsFollowIndexesChangedFromOutside)
{
    auto f = LibOf(kLib);
    ASSERT_EQ(f->GetSection("LAST"), "last 1\r\nlast 2");
    ASSERT_EQ(Lines(*f->GetStrings2("G2")).size(), 6u);

    // Every kind of change of the public indexes is seen by the next lookup.
    f->indexLib.Put(5, "FINAL=14");
    EXPECT_FALSE(f->SectionExists("LAST"));
    EXPECT_EQ(f->GetSection("final"), "last 1\r\nlast 2");
    f->indexLib.Insert(5, "FINAL=12");
    EXPECT_EQ(f->GetSection("FINAL"), "in g2");   // the first entry of a name, up to the next entry
    f->indexLib.Delete(5);
    f->indexLib.Add("TAIL=16");
    EXPECT_EQ(f->GetSection("FINAL"), "last 1");
    f->indexLib.SetCaseSensitive(true);
    EXPECT_FALSE(f->SectionExists("final"));
    EXPECT_TRUE(f->SectionExists("FINAL"));
    f->indexLib.NameValueSeparator = ":";
    EXPECT_FALSE(f->SectionExists("FINAL"));
    f->indexLib.NameValueSeparator = "=";
    f->indexLib = ToList({"ONLY=14"});
    EXPECT_EQ(f->GetSection("only"), "last 1\r\nlast 2");
    EXPECT_FALSE(f->SectionExists("FIRST"));
    f->indexLib.Clear();
    EXPECT_EQ(f->GetSection("ONLY"), "Section \"ONLY\" ??? ***");

    f->indexLib2.Put(1, "G9=11");
    EXPECT_EQ(f->GetStrings2("G2")->Count(), 0);
    EXPECT_EQ(f->GetStrings2("g9")->Count(), 6);

    f->loadLib(ToList({"[== NEW ==]", "n"}));
    EXPECT_EQ(f->GetSection("NEW"), "n");
    EXPECT_FALSE(f->SectionExists("ONLY"));
    EXPECT_EQ(f->GetStrings2("G9")->Count(), 0);
}

TEST_F(TInputFile, LoadsFilesWhateverTheirLetterCaseAndEncoding)
{
    // Windows-1252 with CR LF, under a name in other letter case than asked for.
    plat::AtomicWriteFile(FDir + "DoeLib.TXT", plat::Utf8ToCp1252("[== CHAUFFAGE ==]\r\nÉnergie élevée\r\n"));
    auto f = XJCreate<TXJCustomInputFile>(FDir + "doelib.txt");
    EXPECT_EQ(f->GetSection("CHAUFFAGE"), "Énergie élevée");
    EXPECT_EQ(f->LibFileName(), FDir + "DoeLib.TXT");

    // UTF-8 with a byte-order mark.
    plat::AtomicWriteFile(FDir + "varlib.txt", "\xEF\xBB\xBF[== V.PROJECT ==]\nNom=Été\n");
    f->loadLib(FDir + "VARLIB.TXT");
    EXPECT_EQ(Lines(*f->GetStrings("V.PROJECT")), (TLines{"Nom=Été"}));
    EXPECT_FALSE(f->SectionExists("CHAUFFAGE"));

    // A missing file keeps the library and the name it came from.
    f->loadLib(FDir + "absent.txt");
    EXPECT_TRUE(f->SectionExists("V.PROJECT"));
    EXPECT_EQ(f->LibFileName(), FDir + "varlib.txt");

    // The fixture library, as a stream.
    std::istringstream s(plat::ReadFileBytes(std::string(MOR_TEST_FIXTURES) + "/model/TemplateLibrary.test.txt"));
    f->loadLib(s);
    EXPECT_TRUE(f->SectionExists("EP.SY-01-OC"));
    EXPECT_EQ(f->LibFileName(), FDir + "varlib.txt");
}

TEST_F(TInputFile, TemplateValues)
{
    auto f = XJCreate<TXJCustomInputFile>();
    f->addText("A", "1");
    f->addText("B", "2");
    f->addText("a", "3");   // the same name: one line, last
    f->addText("", "x");   // ignored
    EXPECT_EQ(Lines(f->ListVal), (TLines{"B=2", "a=3"}));

    f->clear();
    f->Setsuf(2);
    f->addValue("S", "SCH");
    f->addValue("C", std::string("CRV"));
    f->addValue("G1", 0.1);
    f->addValue("G2", 1234567.891);
    f->addValue("G3", -2.5e-7);
    f->addValue("G4", 1.5e20);
    f->addValue("F", 3.14159, 2);
    f->addValue("F0", 2.5, 0);
    f->addValue("I", 42);
    f->addValue("I64", std::int64_t(-7));
    f->addValue("T", true);
    f->addValue("N", false);
    f->addValue("Y", true, "OUI", "NON");
    f->addValue("Z", false, "OUI", "NON");
    EXPECT_EQ(Lines(f->ListVal),
              (TLines{"S=SCH.2", "C=CRV.2", "G1=0.1", "G2=1234567.9", "G3=-2.5E-007", "G4=1.5E020", "F=3.14", "F0=3",
                      "I=42", "I64=-7", "T=1", "N=0", "Y=OUI", "Z=NON"}));
}

TEST_F(TInputFile, EmittingSections)
{
    auto f = LibOf({"[== HEAD ==]", "HEAD <#N>", "[== EP.HEAD ==]", "EP HEAD <#N>", "[== BODY ==]", "b1", "", "b2"});
    f->InitAll("run.inp", "EP.", '!', true);
    f->addText("N", "7");
    auto sl = f->AddSectionSL("HEAD");
    EXPECT_EQ(Lines(*sl), (TLines{"EP HEAD 7"}));
    EXPECT_EQ(Lines(f->ListSECTinput), (TLines{"HEAD"}));

    f->addSectionOnce("HEAD");   // emitted already
    f->addSectionCond("HEAD", true);
    EXPECT_EQ(f->ListInput.Count(), 1);
    f->addSectionCond("HEAD", false);
    EXPECT_EQ(f->ListInput.Count(), 2);
    f->clearCS();
    f->addSectionOnce("HEAD");
    EXPECT_EQ(f->ListInput.Count(), 3);

    // Text expanded without a section name records nothing.
    EXPECT_EQ(f->AddSectionString("s <#N>"), "s 7\r\n");
    EXPECT_EQ(f->AddSection(ToList({"l1 <#N>", "l2"})), "l1 7\r\nl2\r\n");
    EXPECT_EQ(Lines(f->ListSECTinput), (TLines{"HEAD"}));

    plat::TStringList extra;
    extra.Add("as is <#N>");
    f->AddStrings(extra);
    EXPECT_EQ(f->ListInput.Get(f->ListInput.Count() - 1), "as is <#N>");

    // InitAll starts a new text; clearAll forgets values and emitted sections too.
    f->InitAll("run2.inp", "", 0, false);
    EXPECT_EQ(f->ListInput.Count(), 0);
    EXPECT_EQ(f->ListVal.Count(), 0);
    EXPECT_EQ(f->ListSECTinput.Count(), 0);
    EXPECT_EQ(f->FileName(), "run2.inp");
    EXPECT_EQ(f->Delimiter(), 0);
}

// A section emitted once is known whatever the case of its name, among thousands, and the list of emitted
// sections stays the reference: a change made to it directly is seen at the next question.
TEST_F(TInputFile, SectionsEmittedOnceFollowTheirList)
{
    auto f = LibOf({"[== MATB ==]", "m", "[== OTHER ==]", "o"});
    f->InitAll("run.inp", "", 0, true);
    for (int i = 0; i < 3000; ++i) f->AddSection("OTHER");
    f->addSectionOnce("matb");
    f->addSectionOnce("MATB");
    f->addSectionOnce("Matb");
    EXPECT_EQ(f->ListInput.Count(), 3001);
    EXPECT_EQ(f->ListSECTinput.Get(f->ListSECTinput.Count() - 1), "matb");
    f->ListSECTinput.Delete(f->ListSECTinput.Count() - 1);   // forgotten behind the builder's back
    f->addSectionOnce("MATB");
    EXPECT_EQ(f->ListInput.Count(), 3002);
    f->ListSECTinput.Clear();
    f->addSectionOnce("OTHER");
    f->addSectionOnce("other");
    EXPECT_EQ(f->ListInput.Count(), 3003);
    f->ListSECTinput.Add("MATB");   // noted directly
    f->addSectionOnce("matb");
    EXPECT_EQ(f->ListInput.Count(), 3003);
    EXPECT_EQ(Lines(f->ListSECTinput), (TLines{"OTHER", "MATB"}));
}

TEST_F(TInputFile, TrimModes)
{
    struct TTrim {
        int mode;
        TLines expected;
    };
    // Blank lines made of blanks survive the removal of empty lines; the trim modes act on them.
    const std::string text = "a\r\n  \r\n \r\nb\r\n  \r\nc\r\n \r\n";
    const std::vector<TTrim> cases = {
        {0, {"a", "  ", "b", "  ", "c", " "}},
        {1, {"a", "b", "c", " "}},
        {2, {"a", "  ", " ", "b", "  ", "c", " "}},
    };
    for (const auto& c : cases) {
        auto f = XJCreate<TXJCustomInputFile>();
        EXPECT_EQ(Lines(*f->AddStringSL(text, c.mode)), c.expected) << c.mode;
        EXPECT_EQ(Lines(f->ListInput), c.expected) << c.mode;
    }
    // Without delimiter empty lines go; with one they stay (and mode 0 shrinks their runs).
    auto f = XJCreate<TXJCustomInputFile>();
    EXPECT_EQ(Lines(*f->AddStringSL("x\r\n\r\n\r\ny\r\n\r\n", 2)), (TLines{"x", "y"}));
    f->SetDelimiter('!');
    EXPECT_EQ(Lines(*f->AddStringSL("x\r\n\r\n\r\ny", 2)), (TLines{"x", "", "", "y"}));
    EXPECT_EQ(Lines(*f->AddStringSL("x\r\n\r\n\r\ny", 0)), (TLines{"x", "", "y"}));
    // Mode 1 keeps a blank first and last line.
    EXPECT_EQ(Lines(*f->AddStringSL(" \r\nx\r\n\r\ny\r\n ", 1)), (TLines{" ", "x", "y", " "}));

    auto g = LibOf({"[== S ==]", "a", " ", " ", "b"});
    g->SetDelimiter('!');
    EXPECT_EQ(g->AddSection("S", false), "a\r\n \r\nb\r\n");
    EXPECT_EQ(g->AddSectionTrim("S"), "a\r\nb\r\n");
}

TEST_F(TInputFile, AlignPutsTheDelimiterInOneColumn)
{
    auto f = XJCreate<TXJCustomInputFile>();
    plat::TStringList sl = ToList({"A, !x", "LongName, !y", "  ! comment", "no delimiter", "  Été,!z  "});
    f->Align(sl);
    EXPECT_EQ(sl.Get(0), "A, !x");   // no delimiter set: nothing changes
    f->SetDelimiter('!');
    f->Align(sl);
    EXPECT_EQ(Lines(sl), (TLines{"A,        !x", "LongName, !y", "  ! comment", "no delimiter", "Été,      !z  "}));
}

TEST_F(TInputFile, SaveWritesAlignedWindows1252WithCrLf)
{
    auto f = XJCreate<TXJCustomInputFile>();
    f->InitAll(FDir + "run.idf", "", '!', true);
    f->AddStrings(ToList({"Zone, !- Nom", "Température, !- °C"}));
    f->save();
    EXPECT_EQ(plat::ReadFileBytes(FDir + "run.idf"),
              plat::Utf8ToCp1252("Zone,        !- Nom\r\nTempérature, !- °C\r\n"));

    // A file that cannot be written raises; nothing is left behind.
    f->SetFileName(FDir + "missing/run.idf");
    EXPECT_THROW(f->save(), plat::EFCreateError);
    EXPECT_FALSE(plat::DirectoryExists(FDir + "missing"));
}

TEST_F(TInputFile, SchedulesAndCurves)
{
    // Test data: schedules and curves under the plain names and the EnergyPlus prefix.
    auto f = LibOf({
        "[== SY-01-OC ==]",
        "SCHEDULE SY-01-OC $Occupation bureau$ <#N>",
        "[== EP.SY-01-OC ==]",
        "Schedule:Compact, SY-01-OC, !- $Occupation EP",
        "[== SY-02-EQ ==]",
        "SCHEDULE SY-02-EQ",
        "[== EP.SY-02-EQ ==]",
        "Schedule:Compact, SY-02-EQ",
        "[== CRV-A ==]",
        "CURVE A",
        "[== EP.CRV-A ==]",
        "Curve:Quadratic, CRV-A <#N>",
        "[== EP.CRV-B ==]",
        "Curve B only under the prefix",
        "[== PP-1 ==]",
        "plain pp <#N>",
        "[== EP.PP-1 ==]",
        "EP pp <#N>",
    });
    f->InitAll(FDir + "b1", "EP.", '!', true);
    f->addText("N", "5");
    f->AddSchedule("SCH1", "SY-01-OC", true);
    f->AddSchedule("SCH2", "SY-02-EQ", false);
    f->AddSchedule("SCH3", "", true);   // no name: only the field
    f->AddScheduleIdx("SYOC", "12", true);   // SY-12-OC, not in the library
    f->AddScheduleIdx("SYOC", "", true);   // nothing
    f->AddCurve("C1", "CRV-A");
    f->AddCurve("C2", "CRV-B");   // no plain section: never emitted
    f->AddSchedulePP("P1", "PP-1");
    f->AddSchedulePP("P2", "PP-1");   // supplied once only
    EXPECT_EQ(Lines(f->ListSCH), (TLines{"SY-01-OC=1", "SY-02-EQ=0", "SY-12-OC=1"}));
    EXPECT_EQ(f->ListVal.Values("SCH3"), "");
    EXPECT_EQ(f->ListVal.Values("SYOC"), "SY-12-OC");
    EXPECT_EQ(f->ListVal.Values("P2"), "PP-1");
    EXPECT_EQ(f->ListInput.Count(), 0);

    f->addList();
    EXPECT_EQ(Lines(f->ListInput),
              (TLines{"Schedule:Compact, SY-01-OC, !- $Occupation EP", "Schedule:Compact, SY-02-EQ",
                      "Section \"EP.SY-12-OC\" ??? ***", "Curve:Quadratic, CRV-A 5", "EP pp 5"}));
    EXPECT_EQ(Lines(f->ListSCHinput), (TLines{"SY-01-OC", "SY-02-EQ", "SY-12-OC"}));
    EXPECT_EQ(Lines(f->ListCRVinput), (TLines{"CRV-A"}));
    EXPECT_EQ(f->ListSCH.Count() + f->ListCRV.Count() + f->ListSCH2.Count(), 0);

    // Totals: schedules flagged 1 from their plain section, curves expanded under the prefix, and the
    // schedules supplied already expanded.
    EXPECT_EQ(Lines(f->ListSCHtotIdx), (TLines{"PP-1=", "SY-01-OC=Occupation bureau", "SY-12-OC="}));
    EXPECT_EQ(Lines(f->ListSCHtotGra),
              (TLines{"[==PP-1==]", "EP pp 5", "[==SY-01-OC==]", "SCHEDULE SY-01-OC $Occupation bureau$ <#N>",
                      "[==SY-12-OC==]", "Section \"SY-12-OC\" ??? ***"}));
    EXPECT_EQ(Lines(f->ListCrvtotIdx), (TLines{"CRV-A=1"}));
    EXPECT_EQ(Lines(f->ListCRVtot), (TLines{"[==CRV-A==]", "Curve:Quadratic, CRV-A 5"}));

    // Emitted once per run: a second use adds nothing until clearCS.
    f->AddSchedule("SCH1", "SY-01-OC", true);
    f->AddCurve("C1", "CRV-A");
    f->addList();
    EXPECT_EQ(f->ListInput.Count(), 5);
    f->clearCS();
    f->AddSchedule("SCH1", "SY-01-OC", true);
    f->addList();
    EXPECT_EQ(f->ListInput.Count(), 6);
    EXPECT_EQ(f->ListSCHtotIdx.Count(), 3);   // totalled once

    // The totals outlive InitAll without ClearTot and are written to the five side files.
    f->InitAll(FDir + "b2", "EP.", '!', false);
    EXPECT_EQ(f->ListSCHtotIdx.Count(), 3);
    f->SaveTot(FDir + "b2");
    EXPECT_EQ(plat::ReadFileBytes(FDir + "b2si.txt"), "PP-1=\r\nSY-01-OC=Occupation bureau\r\nSY-12-OC=\r\n");
    EXPECT_EQ(plat::ReadFileBytes(FDir + "b2ci.txt"), "CRV-A=1\r\n");
    EXPECT_EQ(plat::ReadFileBytes(FDir + "b2ct.txt"), "[==CRV-A==]\r\nCurve:Quadratic, CRV-A 5\r\n");
    EXPECT_TRUE(plat::FileExists(FDir + "b2ss.txt"));
    EXPECT_EQ(plat::ReadFileBytes(FDir + "b2st.txt"), "");
    // The side files are libraries themselves.
    auto tot = XJCreate<TXJCustomInputFile>(FDir + "b2ss.txt");
    EXPECT_EQ(tot->GetSection("SY-01-OC"), "SCHEDULE SY-01-OC $Occupation bureau$ <#N>");

    f->InitAll(FDir + "b3", "EP.", '!', true);
    EXPECT_EQ(f->ListSCHtotIdx.Count() + f->ListSCHtotGra.Count() + f->ListCrvtotIdx.Count() + f->ListCRVtot.Count(),
              0);
}

TEST_F(TInputFile, ScheduleTotalDescriptions)
{
    struct TDesc {
        const char* text;
        const char* description;
    };
    const std::vector<TDesc> cases = {
        {"SCH $Bureau$ rest\r\nline", "Bureau"},
        {"SCH $Bureau\r\nline", "Bureau"},   // no second "$": up to the line break
        {"A $x\r\ny $z$", "x\r\ny "},   // the second "$" may stand on a later line
        {"first line\r\nsecond", "first line"},   // no "$": the first line
        {"no line break", ""},
        {"$only", ""},
        {"", ""},
    };
    auto f = XJCreate<TXJCustomInputFile>();
    int n = 0;
    for (const auto& c : cases) {
        const std::string name = "S" + std::to_string(n++);
        f->AddScheduleTot(name, c.text, "second text");
        EXPECT_EQ(f->ListSCHtotIdx.Values(name), c.description) << c.text;
    }
    f->AddScheduleTot("S0", "other", "");   // a name is totalled once
    f->AddScheduleTot("", "x", "");
    EXPECT_EQ(f->ListSCHtotIdx.Count(), static_cast<int>(cases.size()));
    EXPECT_EQ(f->ListSCHtotTxt.Get(0), "[==S0==]");
    EXPECT_EQ(f->ListSCHtotTxt.Get(1), "second text");
}

TEST_F(TInputFile, ScheduleSuppliedExpanded)
{
    auto f = XJCreate<TXJCustomInputFile>();
    f->AddSchedule2("F1", "", "ignored");
    EXPECT_EQ(f->ListVal.Count(), 0);
    f->AddSchedule2("F1", "S1", "line 1\r\nline 2 $d$");
    f->AddSchedule2("F2", "S1", "other");   // the field is set, the text is not taken again
    EXPECT_EQ(f->ListVal.Values("F2"), "S1");
    EXPECT_EQ(Lines(f->ListSCH2), (TLines{"line 1", "line 2 $d$"}));
    EXPECT_EQ(Lines(f->ListSCH2input), (TLines{"S1"}));
    EXPECT_EQ(f->ListSCHtotIdx.Values("S1"), "d");
    f->addList();
    EXPECT_EQ(Lines(f->ListInput), (TLines{"line 1", "line 2 $d$"}));
}

TEST_F(TInputFile, FillsTheModelStateSlot)
{
    // The model state owns and frees the libraries it is given.
    SimulationGlobals().ReportAnalysisLibrary.Fill(LibOf({"[== G.BUILDING ==]", "x=1"}));
    EXPECT_TRUE(SimulationGlobals().ReportAnalysisLibrary->SectionExists("G.BUILDING"));
    FreeSimulationGlobals();
    EXPECT_FALSE(SimulationGlobals().ReportAnalysisLibrary);
}

TEST_F(TInputFile, RunsOverTheFixtureLibrary)
{
    // Found whatever the letter case of the name asked for.
    auto f = XJCreate<TXJCustomInputFile>(std::string(MOR_TEST_FIXTURES) + "/model/templatelibrary.TEST.txt");
    ASSERT_TRUE(f->SectionExists("EP.BOILER"));

    f->InitAll(FDir + "b.inp", "", 0, true);
    f->addText("FUEL", "GAS");
    f->addValue("CAP", 100);
    f->AddSchedule("OCC-SCH", "SY-01-OC", true);
    f->addText("OCC", "1");
    f->AddSection("BOILER");
    f->addList();
    f->save();
    EXPECT_EQ(plat::ReadFileBytes(FDir + "b.inp"),
              "BOILER TYPE=HW-BOILER CAPACITY=30.48\r\nSCHEDULE SY-01-OC $Occupation bureau$\r\n"
              "   (JAN,1) (DEC,31) 1\r\n");

    f->InitAll(FDir + "b.idf", "EP.", '!', true);
    f->addText("TAG", "Z1-");
    f->addText("GAS", "1");
    f->AddSection("BOILER");
    f->AddSchedule("OCC-SCH", "SY-01-OC", false);
    f->addList();
    f->save();
    EXPECT_EQ(plat::ReadFileBytes(FDir + "b.idf"),
              plat::Utf8ToCp1252("Boiler:HotWater,\r\n"
                                 "Z1-Chaudière, !- Nom\r\n"
                                 "NaturalGas;   !- Combustible\r\n"
                                 "Schedule:Compact,\r\n"
                                 "SY-01-OC,     !- Nom\r\n"
                                 "Fraction;     !- Type\r\n"));
    EXPECT_EQ(f->ListSCHtotIdx.Count(), 0);
}
