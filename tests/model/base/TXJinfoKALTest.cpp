/*
 * Checks TXJinfoKAL, a record of run information, along three paths. ExportValues writes fourteen
 * caption–tab–value lines whose captions are taken by index from the global Strings list.
 * SaveInfo, SaveManualMeasures and LoadInfo round-trip the record as NAME=value lines. Vlist dumps
 * it into a recording tree view. The building vocation is read from the IXJinfoKALProject given at
 * construction, here a stub.
 */
#include <string>
#include <vector>

#include "ModelBaseTestSupport.h"
#include "Plat.StringList.h"
#include "TXJinfoKAL.h"
#include "TXJvarList.h"

namespace {

// Stub project whose vocation a test sets directly.
class TTestProjectInfo : public IXJinfoKALProject {
public:
    TXJBuildingVocation Vocation = bvUndefined;
    TXJBuildingVocation GetBuildingVocation() const override { return Vocation; }
};

class TXJinfoKALTest : public TModelBaseFixture {
protected:
    // Entry i is "Li", so each exported caption shows the Strings index it came from; for example,
    // "L35" is entry 35.
    void LoadStrings(int count)
    {
        auto strings = std::make_unique<plat::TStringList>();
        for (int i = 0; i < count; ++i) strings->Add("L" + std::to_string(i));
        SimulationGlobals().Strings = std::move(strings);
    }
    TTestProjectInfo project;
};

TEST_F(TXJinfoKALTest, EmptyRecordExportsEmptyValuesAndLoneTabs)
{
    LoadStrings(50);
    TXJinfoKAL info(&project);
    plat::TStringList sl;
    info.ExportValues(sl);
    const std::string vocation(BuildingVocationNames(bvUndefined));
    // Captions come from entries 35, 36, 37, 38, 49, 39, 41 and 42; the numeric lines end with a
    // second tab, and six empty lines close the export.
    EXPECT_EQ(Lines(sl),
              (std::vector<std::string>{"L35\t", "L36\t", "L37\t" + vocation, "L38\t", "L49\t", "L39\t\t", "L41\t\t",
                                        "L42\t\t", "", "", "", "", "", ""}));
}

TEST_F(TXJinfoKALTest, ExportWritesNumbersForTheUser)
{
    LoadStrings(50);
    project.Vocation = bvOther;
    TXJinfoKAL info(&project);
    info.SetProjet("Tour A");
    info.SetVocationBuilding("Bureaux");
    info.SetPrescripteur("Mme Roy");
    info.SetFichierWqa("tour.wqa");
    info.SetFactureXJ(1234.5);
    info.SetNbMesures(12);
    info.SetNbMesuresMan(3);
    plat::TStringList sl;
    info.ExportValues(sl);
    ASSERT_EQ(sl.Count(), 14);
    EXPECT_EQ(sl[0], "L35\tTour A");
    EXPECT_EQ(sl[2], "L37\t" + std::string(BuildingVocationNames(bvOther)));
    EXPECT_EQ(sl[4], "L49\ttour.wqa");
    EXPECT_EQ(sl[5], "L39\t1234,50\t");   // the user's separator, no thousands
    EXPECT_EQ(sl[6], "L41\t12\t");
    EXPECT_EQ(sl[7], "L42\t3\t");
}

TEST_F(TXJinfoKALTest, ExportWithoutOrWithShortStringsHasEmptyCaptions)
{
    // With no project, the vocation falls back to undefined.
    TXJinfoKAL info(nullptr);   // no project: the vocation is undefined
    plat::TStringList none;
    info.ExportValues(none);
    EXPECT_EQ(none[0], "\t");
    EXPECT_EQ(none[2], "\t" + std::string(BuildingVocationNames(bvUndefined)));

    // Only entries 0 to 39 exist, so captions 49 and 41 are empty while 35 is still found.
    LoadStrings(40);
    plat::TStringList shortList;
    info.ExportValues(shortList);
    EXPECT_EQ(shortList[0], "L35\t");
    EXPECT_EQ(shortList[4], "\t");   // line 49 is missing
    EXPECT_EQ(shortList[6], "\t\t");   // line 41 too
}

TEST_F(TXJinfoKALTest, RunInformationRoundTrip)
{
    project.Vocation = bvOther;
    TXJinfoKAL info(&project);
    info.SetFichierWqa("C:\\Projets\\tour.wqa");
    info.SetProjet("Tour = A");
    info.SetVocationBuilding("Bureaux");
    info.SetPrescripteur("Mme Roy");
    info.SetNbMesures(12);
    info.SetNbMesuresMan(5);
    info.SetFactureXJ(98765.43);
    plat::TStringList sl;
    info.SaveInfo(sl);
    info.SaveManualMeasures(sl);
    const std::string vp = "VP=" + std::string(BuildingVocationNames(bvOther));
    // Saved values use a dot as decimal separator, unlike the export. NM comes from
    // SaveManualMeasures and is appended after the other lines.
    EXPECT_EQ(Lines(sl),
              (std::vector<std::string>{"FI=C:\\Projets\\tour.wqa", "PR=Tour = A", "VB=Bureaux", vp, "PP=Mme Roy",
                                        "NB=12", "XJ=98765.43", "NM=5"}));

    TTestProjectInfo other;
    other.Vocation = bvUndefined;
    TXJinfoKAL back(&other);
    back.LoadInfo(sl);
    EXPECT_EQ(back.FichierWqa(), info.FichierWqa());
    EXPECT_EQ(back.Projet(), "Tour = A");
    EXPECT_EQ(back.VocationBuilding(), "Bureaux");
    EXPECT_EQ(back.Prescripteur(), "Mme Roy");
    EXPECT_EQ(back.NbMesures(), 12);
    EXPECT_EQ(back.NbMesuresMan(), 5);
    EXPECT_DOUBLE_EQ(back.FactureXJ(), 98765.43);
    // The vocation is not restored from the lines; it is read from the loading record's own
    // project.
    EXPECT_EQ(back.VocationKAL(), std::string(BuildingVocationNames(bvUndefined)));   // follows its project
}

TEST_F(TXJinfoKALTest, LoadInfoToleratesEitherSeparatorAndBadNumbers)
{
    struct TCase {
        std::vector<std::string> lines;
        int nb, nm;
        double xj;
    };
    // A comma or a dot both parse. A bad, empty or missing number yields 0, even for an empty
    // list.
    const std::vector<TCase> cases = {
        {{"XJ=12,5", "NB=3", "NM=4"}, 3, 4, 12.5},
        {{"XJ=12.5"}, 0, 0, 12.5},
        {{"XJ=abc", "NB=x", "NM="}, 0, 0, 0},
        {{}, 0, 0, 0},
    };
    for (const auto& c : cases) {
        plat::TStringList sl;
        for (const auto& l : c.lines) sl.Add(l);
        TXJinfoKAL info(&project);
        // Non-zero presets show that LoadInfo resets fields absent from the lines instead of
        // keeping them.
        info.SetNbMesures(9);
        info.SetFactureXJ(9);
        info.LoadInfo(sl);
        EXPECT_EQ(info.NbMesures(), c.nb);
        EXPECT_EQ(info.NbMesuresMan(), c.nm);
        EXPECT_DOUBLE_EQ(info.FactureXJ(), c.xj);
    }
}

TEST_F(TXJinfoKALTest, ManualMeasuresLineIsReplaced)
{
    TXJinfoKAL info(&project);
    plat::TStringList sl;
    sl.Add("FI=x");
    info.SetNbMesuresMan(2);
    info.SaveManualMeasures(sl);
    info.SetNbMesuresMan(6);
    info.SaveManualMeasures(sl);
    // The second save replaces the existing NM line instead of adding another.
    EXPECT_EQ(Lines(sl), (std::vector<std::string>{"FI=x", "NM=6"}));
}

TEST_F(TXJinfoKALTest, Dump)
{
    TXJinfoKAL info(&project);
    info.SetProjet("Tour");
    info.SetNbMesures(2);
    info.SetFactureXJ(10.5);
    TRecordingTreeView tv;
    TXJvarList v(&tv);
    v.Init("R");
    info.Vlist(v);
    EXPECT_EQ(v.Ptr(), 0);
    EXPECT_EQ(tv.Path(1), "R/TXJinfoKAL");
    EXPECT_EQ(v[0], "--- TXJinfoKAL ---=");
    EXPECT_EQ(v[1], "Enabled=Oui");
    EXPECT_EQ(v.GetVarS("Projet", "?"), "Tour");
    EXPECT_EQ(v.GetVarS("NbMesures", "?"), "2");
    EXPECT_EQ(v.GetVarS("NbMesuresMan", "?"), "0");
    EXPECT_EQ(v.GetVarS("FactureXJ", "?"), "10,5000");   // a dump into a view: the user's locale
    EXPECT_EQ(v.GetVarS("VocationKAL", "?"), std::string(BuildingVocationNames(bvUndefined)));
    // After the head and Enabled lines, the entries are sorted by name, so FactureXJ comes third.
    EXPECT_EQ(v[2], "FactureXJ=10,5000");   // sorted after the head
}

}   // namespace
