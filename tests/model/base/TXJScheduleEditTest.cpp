// The building input file bound to a calculation and the schedule-library editor. Libraries here are test
// data written for the tests.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "ModelBaseTestSupport.h"
#include "Plat.Exceptions.h"
#include "Plat.Files.h"
#include "Plat.StringList.h"
#include "TXJInputFile.h"
#include "TXJScheduleEdit.h"
#include "TXJscheduleList.h"
#include "TempDir.h"
#include "XJ.EE.Sim.Links.h"
#include "XJ.utils.h"

namespace {

using TLines = std::vector<std::string>;

// Copies the lines in order into a string list.
plat::TStringList ToList(const TLines& lines)
{
    plat::TStringList sl;
    for (const std::string& s : lines) sl.Add(s);
    return sl;
}

// A calculation seen through the links: its engine, its building's input file and what it was asked to
// translate.
class TCalculationLinks {
public:
    // Members are built before this body runs, so Saved exists before the four hooks are replaced;
    // the hooks capture this, so the object must outlive their use.
    explicit TCalculationLinks(TXJCalculationType type) : Type(type)
    {
        // Type is read at each call, so changing it later changes what the hooks answer.
        ModelLinks().CalculationType = [this](const TXJCustomCalculation*) { return Type; };
        ModelLinks().CalculationInputFileName = [](const TXJCustomCalculation*) { return std::string("/res/B1.idf"); };
        // Records field, name and section as "field|name|section" and ignores the last argument.
        ModelLinks().TransformSchedule =
            [this](TXJCustomCalculation*, const std::string& field, const std::string& name, const std::string& section,
                   const std::string&) { Schedules.push_back(field + "|" + name + "|" + section); };
        ModelLinks().TransformCurve = [this](TXJCustomCalculation*, const std::string& name) {
            Curves.push_back(name);
        };
    }
    TXJScopedModelLinks Saved;
    TXJCalculationType Type;
    TLines Schedules;
    TLines Curves;
};

class TXJInputFileTest : public TModelBaseFixture {};

TEST_F(TXJInputFileTest, BindingToTheCalculation)
{
    TCalculationLinks calc(ctEPlus);
    // A null calculation still works: the prefix, delimiter and file name come only from the
    // hooks.
    auto f = TXJInputFile::CreateFor(nullptr);
    EXPECT_EQ(f->PrefixSection(), "EP.");
    EXPECT_EQ(f->Delimiter(), '!');
    EXPECT_EQ(f->FileName(), "/res/B1.idf");
    // InitAll reads the engine again: DOE2.2 gives "22." and no delimiter, an undefined engine "?"
    // and 'x'.
    calc.Type = ctDOE22;
    f->InitAll();
    EXPECT_EQ(f->PrefixSection(), "22.");
    EXPECT_EQ(f->Delimiter(), 0);
    calc.Type = ctUndefined;
    f->InitAll();
    EXPECT_EQ(f->PrefixSection(), "?");
    EXPECT_EQ(f->Delimiter(), 'x');
}

TEST_F(TXJInputFileTest, WithoutCalculationUnitsTheBindingRaises)
{
    TXJScopedModelLinks saved;
    // Default-constructed links have no hooks, and the binding raises EAbstractError.
    ModelLinks() = TXJModelLinks();
    EXPECT_THROW(TXJInputFile::CreateFor(nullptr), plat::EAbstractError);
}

TEST_F(TXJInputFileTest, SchedulesOfTheEngineOrTranslated)
{
    TCalculationLinks calc(ctEPlus);
    auto f = XJCreate<TXJInputFile>();
    // Sections are headed "[==NAME==]"; a name with the "EP." prefix belongs to EnergyPlus.
    f->loadLib(ToList({"[==EP.SY-01-OC==]", "Schedule:Compact, SY-01-OC", "[==SY-02-EQ==]", "SCHEDULE SY-02-EQ",
                       "[==EP.SY-03-EC==]", "Schedule:Compact, SY-03-EC"}));
    f->InitAll();
    // Schedules found under the engine prefix go into the input as text; SY-02-EQ is known only
    // under its bare name, so it goes to TransformSchedule with an empty field and section.
    f->AddSchedule("S1", "SY-01-OC", true);
    f->AddSchedule("S2", "SY-02-EQ", true);
    f->AddSchedule("S3", "SY-03-EC", false);
    f->addList();
    EXPECT_EQ(Lines(f->ListInput), (TLines{"Schedule:Compact, SY-01-OC", "Schedule:Compact, SY-03-EC"}));
    EXPECT_EQ(calc.Schedules, (TLines{"|SY-02-EQ|"}));
    EXPECT_EQ(Lines(f->ListSCHinput), (TLines{"SY-01-OC", "SY-02-EQ", "SY-03-EC"}));
    // "0": emitted but not counted in the totals
    EXPECT_EQ(f->ListSCHtotIdx.IndexOfName("SY-01-OC") >= 0, true);
    EXPECT_EQ(f->ListSCHtotIdx.IndexOfName("SY-03-EC"), -1);
}

TEST_F(TXJInputFileTest, ScheduleSuppliedWithoutEngineSectionGoesExpandedToTheCalculation)
{
    TCalculationLinks calc(ctEPlus);
    auto f = XJCreate<TXJInputFile>();
    f->loadLib(ToList({"[==PP-1==]", "plain <#N>"}));
    f->InitAll();
    // The tag N is set before the expansion, so "<#N>" in the section becomes 7 in the text handed
    // to the calculation.
    f->addText("N", "7");
    f->AddSchedulePP("P1", "SY-PP", "PP-1");
    EXPECT_EQ(calc.Schedules, (TLines{"P1|SY-PP|plain 7"}));
}

TEST_F(TXJInputFileTest, ACurveKnownOnlyUnderItsBareNameIsTranslatedOncePerInput)
{
    TCalculationLinks calc(ctEPlus);
    auto f = XJCreate<TXJInputFile>();
    f->loadLib(ToList({"[==CRV-A==]", "CURVE A", "[==EP.CRV-B==]", "Curve:Quadratic, CRV-B"}));
    f->InitAll();
    // Three rounds: the bare-name curve is translated only once, the engine curve text appears
    // once, and the unknown name adds nothing.
    for (int use = 0; use < 3; ++use) {
        f->AddCurve("C1", "CRV-A");
        f->AddCurve("C2", "CRV-B");
        f->AddCurve("C3", "CRV-Z");   // in no section: dropped
        f->addList();
    }
    EXPECT_EQ(calc.Curves, (TLines{"CRV-A"}));
    EXPECT_EQ(Lines(f->ListInput), (TLines{"Curve:Quadratic, CRV-B"}));
}

TEST_F(TXJInputFileTest, ScheduleListOfATag)
{
    auto f = XJCreate<TXJInputFile>();
    f->loadLib(ToList({"[==SY-01-OC==]", "  $Bureaux du lundi au vendredi", "[==SY-AM-OC==]", "$Air", "[==SY-1-OC==]",
                       "$Court", "[==SY-00-OC==]", "x", "[==SY-02-EC==]", "$Eclairage"}));
    // SY-AM-OC and SY-1-OC are left out; entries are sorted by code, the description is the first
    // line's text after its blanks and "$", and "?" when there is no "$".
    EXPECT_EQ(Lines(*f->GetScheduleList(stOC)), (TLines{"00=?", "01=Bureaux du lundi au vendredi"}));
    EXPECT_EQ(Lines(*f->GetScheduleList(std::string("EC"))), (TLines{"02=Eclairage"}));
}

class TXJScheduleEditTest : public TModelBaseFixture {
protected:
    // Builds an editor for the given file, empty by default, and loads the lines as its library.
    std::unique_ptr<TXJScheduleEdit> Editor(const TLines& lines, const std::string& file = std::string())
    {
        auto e = XJCreate<TXJScheduleEdit>(file);
        e->LoadText(ToList(lines));
        return e;
    }
    // Three sections: two OC and one EC, with two, one and two lines.
    TLines Lib3{"[==SY-01-OC==]", "a1", "a2", "[==SY-02-OC==]", "b1", "[==SY-03-EC==]", "c1", "c2"};
};

TEST_F(TXJScheduleEditTest, ReplaceKeepsAMiddleSectionInPlaceAndAppendsTheLast)
{
    auto e = Editor(Lib3);
    e->SectionReplace("SY-02-OC", ToList({"B1", "B2"}), false);
    EXPECT_EQ(Lines(e->listLib),
              (TLines{"[==SY-01-OC==]", "a1", "a2", "[==SY-02-OC==]", "B1", "B2", "[==SY-03-EC==]", "c1", "c2"}));
    e->SectionReplace("SY-03-EC", ToList({"C"}), false);
    // Replacing the last section keeps its header second to last, followed by the single new line.
    EXPECT_EQ(e->listLib.Get(e->listLib.Count() - 2), "[==SY-03-EC==]");
    EXPECT_EQ(e->GetSection("SY-03-EC"), "C");
    e->SectionReplace("SY-09-OC", ToList({"Z"}), false);   // absent: not added
    EXPECT_EQ(e->indexLib.IndexOfName("SY-09-OC"), -1);
}

TEST_F(TXJScheduleEditTest, RemovingASectionLeavesNoStaleIndex)
{
    auto e = Editor(Lib3);
    // After removing the first section the index is rebuilt, so later sections are still found;
    // their lines are joined with "\r\n".
    e->SectionRemove("SY-01-OC", false);
    EXPECT_EQ(e->indexLib.IndexOfName("SY-01-OC"), -1);
    EXPECT_EQ(e->GetSection("SY-02-OC"), "b1");
    EXPECT_EQ(e->GetSection("SY-03-EC"), "c1\r\nc2");
    e->SectionRemove("SY-03-EC", false);
    EXPECT_EQ(Lines(e->listLib), (TLines{"[==SY-02-OC==]", "b1"}));
}

TEST_F(TXJScheduleEditTest, CountsFollowTheLibraryOnlyWhenSaved)
{
    auto e = Editor(Lib3);
    EXPECT_EQ(e->GetNbOfSchedules(stOC), 2);
    EXPECT_EQ(e->GetNbOfSchedules(stEC), 1);
    EXPECT_EQ(e->TotalNbOfSchedules(), 3);
    // A new section changes neither the counts nor the list until the library is saved.
    e->SectionAdd("SY-04-ES", ToList({"$Eau chaude"}), false);
    EXPECT_EQ(e->GetNbOfSchedules(stES), 0);
    EXPECT_EQ(e->GetScheduleList(stES)->Count(), 0);
    e->SaveLib();   // no library file: only counted
    EXPECT_EQ(e->GetNbOfSchedules(stES), 1);
    EXPECT_EQ(Lines(*e->GetScheduleList(stES)), (TLines{"04=Eau chaude"}));
}

TEST_F(TXJScheduleEditTest, NextFreeCode)
{
    EXPECT_EQ(Editor({})->GetNextTag(), "00");
    TLines lib;
    // 360 codes are taken, and the next free one is "L0".
    for (int n = 0; n < 360; ++n) lib.push_back("[==SY-" + IntToCodeStr(n, 2, true) + "-OC==]");
    auto e = Editor(lib);
    EXPECT_EQ(e->GetNextTag(), "L0");
    // 540 more codes, from 756 to 1295, are taken; after them no code is free and the answer is
    // empty.
    for (int n = 360; n < 900; ++n) e->SectionAdd("SY-" + IntToCodeStr(n + 396, 2, true) + "-OC", {}, false);
    EXPECT_EQ(e->GetNextTag(), "");
}

TEST_F(TXJScheduleEditTest, SaveWritesTheLibraryFile)
{
    TempDir dir;
    const std::string file = dir / "horaires.txt";
    auto e = Editor(Lib3, file);
    // With true the library is saved right away, so the file ends with the new section's line.
    e->SectionAdd("SY-05-OC", ToList({"e1"}), true);
    plat::TStringList back;
    back.LoadFromFile(file);
    EXPECT_EQ(Lines(back).back(), "e1");
}

TEST_F(TXJScheduleEditTest, ASaveFailureIsReportedAndLosesNothing)
{
    TempDir dir;
    const std::string file = dir / "occupe";
    ASSERT_TRUE(plat::ForceDirectories(file));   // a folder stands where the library file should go
    auto e = Editor(Lib3, file);
    // A directory in place of the file makes the save raise EFCreateError, yet the section stays
    // in memory and the OC count has already gone from 2 to 3.
    EXPECT_THROW(e->SectionAdd("SY-05-OC", ToList({"e1"}), true), plat::EFCreateError);
    EXPECT_TRUE(plat::DirectoryExists(file));
    EXPECT_EQ(e->GetSection("SY-05-OC"), "e1");   // still in memory
    EXPECT_EQ(e->GetNbOfSchedules(stOC), 3);
}

// A schedule whose condensed text is known in advance.
class TCondensingSchedule : public TXJscheduleList {
public:
    // Logs the name of each schedule it loads; FLog points to the editor's Log, which must outlive
    // it.
    explicit TCondensingSchedule(TLines* log) : FLog(log) {}
    void LoadExpand(const std::string& ScheduleName, const std::string& /*Section*/) override
    {
        FName = ScheduleName;
        FLog->push_back(ScheduleName);
    }
    void Condense() override
    {
        // Replaces the final text with one line built from the loaded name.
        stFinal().Clear();
        stFinal().Add("condensed " + FName);
    }

private:
    TLines* FLog;
    std::string FName;
};

class TCondensingEditor : public TXJScheduleEdit {
public:
    using TXJScheduleEdit::TXJScheduleEdit;
    // Mutable because the const factory's schedules write into it.
    mutable TLines Log;

protected:
    // Every schedule list the editor makes is one of these, so condensing is recorded and its
    // result is known.
    std::unique_ptr<TXJscheduleList> NewScheduleList() const override
    {
        return std::make_unique<TCondensingSchedule>(&Log);
    }
};

TEST_F(TXJScheduleEditTest, CompressAllCondensesEverySectionInOrderThenSaves)
{
    TempDir dir;
    auto e = XJCreate<TCondensingEditor>(dir / "lib.txt");
    e->LoadText(ToList(Lib3));
    // Each section is loaded in library order, its text replaced by the condensed one, and the
    // library then saved to its file.
    e->CompressALL();
    EXPECT_EQ(e->Log, (TLines{"SY-01-OC", "SY-02-OC", "SY-03-EC"}));
    EXPECT_EQ(Lines(e->listLib),
              (TLines{"[==SY-01-OC==]", "condensed SY-01-OC", "[==SY-02-OC==]", "condensed SY-02-OC", "[==SY-03-EC==]",
                      "condensed SY-03-EC"}));
    EXPECT_TRUE(plat::FileExists(dir / "lib.txt"));
}

}   // namespace
