/*
 * Tests the simulation naming helpers, the classification of a plan edge into one of eight
 * orientation codes with weights, sums over orientation codes, detection of an input file's
 * format, and pick-list index lookup. The lookup reads the global SharedValueListEditor, which its
 * test points at a local editor and then sets back to nullptr, so it must start out null.
 */
#include "XJ.EE.Sim.Utils.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "Brel.ValEdit.h"
#include "Plat.StringList.h"

namespace {

plat::TStringList MakeList(std::initializer_list<const char*> lines)
{
    plat::TStringList sl;
    for (const char* l : lines) sl.Add(l);
    return sl;
}

}   // namespace

TEST(XJEESimUtils, SystemNames)
{
    EXPECT_EQ(SystemScheduleName("AHU", "HEAT"), "SY-AHU-HEAT");
    // An empty part on either side gives an empty name, not a partial one.
    EXPECT_EQ(SystemScheduleName("AHU", ""), "");
    EXPECT_EQ(SystemScheduleName("", "HEAT"), "");
    EXPECT_EQ(SystemTag("12"), "SY_12");
    // A leading "SYS" is dropped from the suffix; text without it is kept whole, as "7" shows.
    EXPECT_EQ(SystemTagOfSuffix("SYS12"), "SY_12");
    EXPECT_EQ(SystemTagOfSuffix("7"), "SY_7");
    EXPECT_EQ(SystemTagOfSuffix("SYSÉ1"), "SY_É1");   // characters, not bytes
}

TEST(XJEESimUtils, SurfaceOrientationCodesWeightsAndNames)
{
    // b is the edge from the start point to the end point; each expected weight is one axis
    // component's absolute value over |x|+|y|, and length is the plan length.
    struct Case {
        rTXJxyzValues b;
        int code;
        aTXJOrientationValues weights;
        double length;
        const char* orientationCode;   // the code read as TXJOrientation
        const char* frenchName;
    };
    // For {-3, 4}: -x counts as north and +y as east, |x|+|y| = 7, so north gets 3/7 and east 4/7,
    // the length is hypot = 5, and the code is 5 (NE).
    const std::vector<Case> cases = {
        {{-4, 0}, 1, {0, 1, 0, 0, 0}, 4, "N", "NORD"},
        {{0, 2}, 2, {0, 0, 1, 0, 0}, 2, "E", "EST"},
        {{10, 0}, 3, {0, 0, 0, 1, 0}, 10, "S", "SUD"},
        {{0, -5}, 4, {0, 0, 0, 0, 1}, 5, "W", "OUEST"},
        {{-3, 4}, 5, {0, 3.0 / 7, 4.0 / 7, 0, 0}, 5, "NE", "NORD-EST"},
        {{3, 4}, 6, {0, 0, 4.0 / 7, 3.0 / 7, 0}, 5, "SE", "SUD-EST"},
        {{4, -3}, 7, {0, 0, 0, 4.0 / 7, 3.0 / 7}, 5, "SW", "SUD-OUEST"},
        {{-4, -3}, 8, {0, 4.0 / 7, 0, 0, 3.0 / 7}, 5, "NW", "NORD-OUEST"},
        // Within 0.01 of an axis the edge counts as along it, but both shares keep their weight.
        {{10, 0.005}, 3, {0, 0, 0, 10 / 10.005, 0}, std::hypot(10, 0.005), "S", "SUD"},
        // A zero-length edge: code 4, no weights.
        {{0, 0}, 4, {0, 0, 0, 0, 0}, 0, "W", "OUEST"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.b.x) + "," + std::to_string(c.b.y));
        rTXJxyzValues v, u;
        // Weights and code start at sentinel values so the test also proves that all five slots
        // and the code get written, zeros included.
        aTXJOrientationValues w{9, 9, 9, 9, 9};
        int code = -1;
        double norm, deg, rad;
        // The start point is offset from the origin at a fixed height, so only the plan difference
        // between the two points can decide the result.
        EXPECT_NEAR(SurfaceOrientation({1, 1, 3}, {1 + c.b.x, 1 + c.b.y, 3}, v, w, code, norm, deg, rad, u), c.length,
                    1e-9);
        EXPECT_EQ(code, c.code);
        for (int k = 0; k < 5; ++k) EXPECT_NEAR(w[k], c.weights[k], 1e-9) << "weight " << k;
        EXPECT_EQ(OrientationCodes[code], c.orientationCode);
        EXPECT_EQ(OrientationNames(code, lgFrench), c.frenchName);
    }
    // Code 9 names all four directions at once.
    EXPECT_EQ(OrientationNames(9, lgEnglish), "NORTH/EAST/SOUTH/WEST");

    // The bearing comes with it: an edge towards -x faces north and has bearing 270.
    rTXJxyzValues v, u;
    aTXJOrientationValues w;
    int code;
    double norm, deg, rad;
    // Only the plan coordinates are given: -x gives a normalized bearing of 270 and a unit vector
    // with x = -1.
    SurfaceOrientation({0, 0}, {-2, 0}, v, w, code, norm, deg, rad, u);
    EXPECT_DOUBLE_EQ(norm, 270);
    EXPECT_DOUBLE_EQ(u.x, -1);
}

TEST(XJEESimUtils, SumOfOrientations)
{
    // Each slot holds a different power of ten, so every sum shows which slots were added: code 5
    // gives 1 + 20 (slots 1 and 2), code 9 gives slots 1 to 4, slot 0 (100) is never added, and
    // codes 0, 10 and -1 give 0.
    const aTXJOrientationValues values{100, 1, 20, 300, 4000};
    const std::vector<std::pair<int, double>> cases = {{1, 1},    {2, 20},   {3, 300},  {4, 4000}, {5, 21}, {6, 320},
                                                       {7, 4300}, {8, 4001}, {9, 4321}, {0, 0},    {10, 0}, {-1, 0}};
    for (const auto& [code, sum] : cases) EXPECT_EQ(SumOfOrientations(values, code), sum) << "code " << code;
}

TEST(XJEESimUtils, InputFileCalculationType)
{
    struct Case {
        plat::TStringList lines;
        TXJCalculationType type;
    };
    // Blank lines are skipped. INPUT LOADS reads as ctDOE2 in either case, other INPUT lines and a
    // $ comment read as ctDOE22, and a comma, semicolon or ! comment reads as ctEPlus. Blank-only
    // or empty input gives ctUndefined.
    const std::vector<Case> cases = {
        {MakeList({"", "  ", "INPUT LOADS .."}), ctDOE2},
        {MakeList({"input loads .."}), ctDOE2},
        {MakeList({"INPUT .."}), ctDOE22},
        {MakeList({"INPUT LOADS $ comment .."}), ctDOE22},
        {MakeList({"Version,8.0;"}), ctEPlus},
        {MakeList({"  ! a comment", "INPUT LOADS .."}), ctEPlus},
        {MakeList({"  Building,  !- Name"}), ctEPlus},
        {MakeList({"TITLE LINE-1 = *x*", "INPUT LOADS .."}), ctDOE2},   // undecided lines are skipped
        {MakeList({"", " ", "\t"}), ctUndefined},
        {MakeList({}), ctUndefined},
    };
    for (const Case& c : cases) {
        // The trace shows the joined input text, so a failure names its case.
        SCOPED_TRACE(c.lines.Text());
        EXPECT_EQ(InputFileCalculationType(c.lines), c.type);
    }
}

TEST(XJEESimUtils, PickListValueIndex)
{
    // Variables are NAME=value pairs; the lookup uses the name to find the value to search for.
    const plat::TStringList vars = MakeList({"VOC=Bureau", "ZONE=Nord", "CITY=Nulle part"});
    // Without a shared editor every lookup answers 0.
    ASSERT_EQ(SharedValueListEditor, nullptr);
    EXPECT_EQ(PickListValueIndex(vars, "ZONE", 1), 0);

    // Rows are matched by their item-props name (ZONE, CITY, VOC), not by the row text before the
    // "=".
    TBrelValueListEditor editor;
    editor.Strings().Add("Zone=");
    editor.Strings().ItemProps(0).SetName("ZONE");
    editor.Strings().ItemProps(0).PickList().SetText("Sud\nCentre\nNord\n");
    editor.Strings().Add("Ville=");
    editor.Strings().ItemProps(1).SetName("CITY");
    editor.Strings().ItemProps(1).PickList().SetText("Montagne\n");
    editor.Strings().Add("Vocation=");
    editor.Strings().ItemProps(2).SetName("VOC");   // no pick list
    SharedValueListEditor = &editor;

    // "Nord" is the third pick-list entry: with a base of 1 the answer is 3, with a base of 0 it
    // is 2.
    EXPECT_EQ(PickListValueIndex(vars, "ZONE", 1), 3);
    EXPECT_EQ(PickListValueIndex(vars, "ZONE", 0), 2);
    EXPECT_EQ(PickListValueIndex(MakeList({"ZONE=nord"}), "ZONE", 0), 2);   // the list's comparison ignores case
    EXPECT_EQ(PickListValueIndex(vars, "CITY", 5), 0);   // value not in the list
    EXPECT_EQ(PickListValueIndex(vars, "VOC", 1), 0);   // empty pick list
    EXPECT_EQ(PickListValueIndex(vars, "REGION", 1), 0);   // no such row
    // Resetting the global matters because the editor is local and would dangle after the test.
    SharedValueListEditor = nullptr;
}
