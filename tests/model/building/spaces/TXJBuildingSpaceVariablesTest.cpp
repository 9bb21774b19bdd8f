// The space's choice variables read through the pick lists of the value-list configuration: the fixture's
// "G.LOAD" group reaches the space on the building's preparation path and each choice becomes its value.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Brel.ValEdit.h"
#include "Plat.StringList.h"
#include "SpaceWritersTestSupport.h"
#include "TXJCustomBuildingSpace.h"
#include "TXJCustomEquipment.h"
#include "TXJCustomInputFile.h"
#include "TXJCustomOutsideSurface.h"
#include "TXJProcessEquipment.h"

namespace {

// MOR_TEST_FIXTURES comes from the build; this fixture supplies the pick lists that the choices
// below are read through.
const std::string ConfigFile = std::string(MOR_TEST_FIXTURES) + "/model/ValuesEditor.space.test.xml";

class TSpaceVariablesTest : public TSpaceWritersTest {
protected:
    void SetUp() override
    {
        TSpaceWritersTest::SetUp();
        // Loads the space's "G.LOAD" group, so GLA_TYP_S, ROF_TYP and the other lists exist for
        // every test unless a test switches group.
        SimulationGlobals().LoadValueListConfig(ConfigFile).LoadConfig("G.LOAD");
    }
    void TearDown() override
    {
        // The kept spaces are freed before the base fixture tears down the building, while the
        // pools that point at them still exist.
        Spaces.clear();
        TSpaceWritersTest::TearDown();
    }
    // Reads the list into a new space of the building (kept until the end: pools point at their space).
    TXJCustomBuildingSpace& Read(const std::vector<std::string>& Lines)
    {
        // The previous space is kept rather than destroyed, because a pool added to the building
        // by an earlier read may point at it.
        if (Space) Spaces.push_back(std::move(Space));
        Space = XJCreate<TXJCustomBuildingSpace>(Building.get());
        // Values that the readers must leave alone when a listed choice replaces them.
        Space->Floor().SetThermTransFac(9);
        Space->UnderGround().SetThermTransFac(9);
        for (TXJOrientation o : {oNorth, oEast, oSouth, oWest}) {
            Space->OutsideWindows().WindowOfOrientation(o)->SetGlassConductance(9);
            Space->OutsideWindows().WindowOfOrientation(o)->SetCarsCoeff(9);
        }
        const plat::TStringList sl = ListOf(Lines);
        Space->LoadVarList(sl);
        Space->loadVar(sl);
        return *Space;
    }

    std::vector<std::unique_ptr<TXJCustomBuildingSpace>> Spaces;
};

TEST_F(TSpaceVariablesTest, TheSharedEditorComesAndGoesWithTheModelState)
{
    // The fixture's editor is the same object the globals hold, and it must be null once the
    // globals are re-initialised.
    ASSERT_EQ(SharedValueListEditor, SimulationGlobals().ValueListEditor.Get());
    EXPECT_EQ(SharedValueListEditor->ConfigFileName(), ConfigFile);
    ASSERT_NE(SharedValueListEditor->GetPickListOfName("GLA_TYP_S"), nullptr);
    EXPECT_EQ(SharedValueListEditor->GetPickListOfName("GLA_TYP_S")->Count(), 4);
    InitSimulationGlobals();
    EXPECT_EQ(SharedValueListEditor, nullptr);
}

TEST_F(TSpaceVariablesTest, InsulationAbsentOrFirstEntryReadsTheTransmissionFactor)
{
    struct Case {
        const char* tag;
        const char* value;   // nullptr: the variable is absent
        int type;
        double factor;
    };
    // Absent, the first entry "Valeur saisie" and the unlisted "R40" give type -1 and take the
    // file's 0.07 factor; other listed entries set a type of 0 or more and leave the sentinel 9.
    const Case cases[] = {
        {"UGFL", nullptr, -1, 0.07},   {"UGFL", "Valeur saisie", -1, 0.07}, {"UGFL", "R5 en périphérie", 0, 9},
        {"UGFL", "R10 complet", 2, 9}, {"UGFL", "R40", -1, 0.07},   // not a listed entry: the value is the space's own
        {"UGWA", nullptr, -1, 0.07},   {"UGWA", "Valeur saisie", -1, 0.07}, {"UGWA", "R10", 1, 9},
    };
    for (const Case& c : cases) {
        // Labels any failure with the tag and the value, or "absent", since every case runs in one
        // loop.
        SCOPED_TRACE(std::string(c.tag) + " " + (c.value ? c.value : "absent"));
        const std::string tag(c.tag);
        std::vector<std::string> lines{tag + "_TF=0.07"};
        if (c.value) lines.push_back(tag + "_ISO=" + c.value);
        const TXJCustomBuildingSpace& s = Read(lines);
        // UGFL cases are checked on the floor and UGWA cases on the underground wall.
        const bool floor = tag == "UGFL";
        EXPECT_EQ(floor ? s.Floor().IsolationType() : s.UnderGround().IsolationType(), c.type);
        EXPECT_EQ(floor ? s.Floor().ThermTransFac() : s.UnderGround().ThermTransFac(), c.factor);
    }
}

TEST_F(TSpaceVariablesTest, GlassPickZeroReadsConductanceAndShadingAndTheFrameTakesOffsetOne)
{
    // One space covers all four cases: north takes the first entry with its own U and SC, east and
    // west take listed glass, and south has no type line.
    const TXJCustomBuildingSpace& s = Read({
        "GLA_FR=Avec cadre",
        "GLA_TYP_N=Valeur saisie",
        "GLA_U_N=0.45",
        "GLA_SC_N=0.6",
        "GLA_TYP_E=Double clair",
        "GLA_U_E=0.3",
        "GLA_SC_E=0.5",
        "GLA_U_S=0.5",
        "GLA_SC_S=0.7",
        "GLA_TYP_W=Double faible émissivité",
    });
    struct Case {
        TXJOrientation o;
        TXJGlassType glass;
        double u, sc;
    };
    // A listed glass leaves U and SC at the sentinel 9; the first entry or an absent type keeps
    // gtUndefined and reads GLA_U_ and GLA_SC_.
    const Case cases[] = {
        {oNorth, gtUndefined, 0.45, 0.6},   // first entry: the space's own glass
        {oEast, static_cast<TXJGlassType>(2), 9, 9},
        {oSouth, gtUndefined, 0.5, 0.7},   // absent
        {oWest, static_cast<TXJGlassType>(3), 9, 9},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.o);
        const TXJOutsideWindow& w = *s.OutsideWindows().WindowOfOrientation(c.o);
        EXPECT_EQ(w.GlassType(), c.glass);
        EXPECT_EQ(w.GlassConductance(), c.u);
        EXPECT_EQ(w.CarsCoeff(), c.sc);
        // The single GLA_FR line sets the frame on all four windows, so every orientation is
        // expected to be wtFixedWithFrame.
        EXPECT_EQ(w.TypeOf(), wtFixedWithFrame);
    }
    // Each Read makes a new space, so the earlier frame choice does not carry over: "Sans cadre"
    // gives no frame, and no line gives wtUndefined.
    EXPECT_EQ(Read({"GLA_FR=Sans cadre"}).OutsideWindows().WindowOfOrientation(oSouth)->TypeOf(), wtFixedNoFrame);
    EXPECT_EQ(Read({}).OutsideWindows().WindowOfOrientation(oSouth)->TypeOf(), wtUndefined);
}

TEST_F(TSpaceVariablesTest, OtherChoicesReadTheirPickListPosition)
{
    using Getter = std::function<int(const TXJCustomBuildingSpace&)>;
    const Getter roof = [](const TXJCustomBuildingSpace& s) { return int(s.Roof().TypeOf()); };
    const Getter light = [](const TXJCustomBuildingSpace& s) {
        return int(s.ElectricalLoad().LightingSpec().TypeOf());
    };
    const Getter regulation = [](const TXJCustomBuildingSpace& s) {
        return int(s.ElectricalLoad().LightingSpec().RegulationType());
    };
    struct Case {
        const char* line;
        Getter get;
        int expected;
    };
    // Roof and lighting regulation map the list position with offset 1, lighting type with offset
    // 0; an empty value or a position beyond the model's types gives the undefined value.
    const std::vector<Case> cases{
        {"ROF_TYP=Léger", roof, rTypeI},   // offset 1
        {"ROF_TYP=Lourd", roof, rTypeIII},
        {"ROF_TYP=lourd", roof, rTypeIII},   // the list's comparison ignores case
        {"ROF_TYP=Végétalisé", roof, rUndefined},   // beyond the model's types
        {"ROF_TYP=", roof, rUndefined},
        {"TYPE_EC=Inconnu", light, ilUnknown},   // offset 0
        {"TYPE_EC=Incandescent", light, ilIncand},
        {"TYPE_EC=Fluorescent encastré", light, ilRecFluorNv},
        {"REGT_EC=Centralisé", regulation, ilrCentral},
        {"REGT_EC=Lumière naturelle graduée", regulation, ilrNatGrad},
        {"REGT_EC=Minuterie", regulation, ilrNone},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        EXPECT_EQ(c.get(Read({c.line})), c.expected);
    }

    struct PoolCase {
        const char* value;
        TXJDehumificatorType type;
    };
    const PoolCase pools[] = {
        {"Détente directe", dhtDx},   // offset 1
        {"Déshumidificateur", dhtDryotron},
        {"Double", dhtDual},
        {"Aucune", dhtUndefined},
    };
    for (const PoolCase& c : pools) {
        SCOPED_TRACE(c.value);
        // Pools pile up in the building across reads, so the count is compared with its value
        // before this read.
        const int before = Building->Pools().Count();
        // Each read with an area and a type adds one pool; "Aucune" gives dhtUndefined.
        Read({"POOL_AREA=120", std::string("POOL_TYPE=") + c.value});
        ASSERT_EQ(Building->Pools().Count(), before + 1);
        EXPECT_EQ(Building->Pools().Items(before)->TypeOfDehum(), c.type);
    }
}

TEST_F(TSpaceVariablesTest, ThePreparationPathLoadsTheSpaceGroupBeforeReading)
{
    // The building group leaves the editor without the space's lists: the path must load "G.LOAD" itself.
    SharedValueListEditor->LoadConfig("G.BUILDING");
    // Loading the building group replaces the lists, so ROF_TYP is gone and only the preparation
    // path can bring it back.
    ASSERT_EQ(SharedValueListEditor->GetPickListOfName("ROF_TYP"), nullptr);
    // Test data: the group library's section of the space's values.
    SimulationGlobals().ReportAnalysisLibrary.Fill(XJCreate<TXJCustomInputFile>());
    SimulationGlobals().ReportAnalysisLibrary->loadLib(ListOf({
        "[== G.LOAD ==]",
        "NAME=Atelier",
        "ROF_TYP=Moyen",
        "GLA_TYP_S=Simple clair",
        "TYPE_EC=Incandescent",
    }));
    const int before = Building->BuildingSpaces().Count();
    // Adds one space from the library section; the expected Moyen to rTypeII, Simple clair to
    // glass type 1 and Incandescent to ilIncand show that "G.LOAD" was loaded before reading.
    Building->LoadSpace(0, std::string(), std::string(), false);
    ASSERT_EQ(Building->BuildingSpaces().Count(), before + 1);
    const TXJCustomBuildingSpace& s = *Building->BuildingSpaces().Items(before);
    EXPECT_EQ(s.Name(), "Atelier");
    EXPECT_EQ(s.Roof().TypeOf(), rTypeII);
    EXPECT_EQ(s.OutsideWindows().WindowOfOrientation(oSouth)->GlassType(), static_cast<TXJGlassType>(1));
    EXPECT_EQ(s.ElectricalLoad().LightingSpec().TypeOf(), ilIncand);
}

}   // namespace
