// Performance curves: the DOE-2 and EnergyPlus readers, the DOE-2.2 writer and its reading back, the
// evaluation grid and the loading from the template library. The curve texts are test data.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Plat.FormatSettings.h"
#include "Plat.StringList.h"
#include "ScheduleTestSupport.h"
#include "TXJCurveDescription.h"
#include "TXJInputFile.h"
#include "TXJSimulationGlobals.h"
#include "XJ.typesunit.h"

namespace {

using scheduletest::List;

// The engine passed picks the reader. ctEPlus reads EnergyPlus objects, while the DOE-2 types read
// CURVE-FIT blocks, as the tests below show.
std::unique_ptr<TXJCurveDescription> Read(TXJCalculationType Calc, const std::vector<std::string>& Lines)
{
    auto c = XJCreate<TXJCurveDescription>(Calc);
    c->Load(List(Lines));
    return c;
}

// Each line, the last included, ends with "\r\n", the line end Save writes; {"a", "b"} gives
// "a\r\nb\r\n".
std::string Text(const std::vector<std::string>& Lines)
{
    std::string s;
    for (const auto& l : Lines) s += l + "\r\n";
    return s;
}

class TCurveTest : public ::testing::Test {
protected:
    // The globals are reset on both sides, so a template library loaded by one test is gone in the
    // next.
    void SetUp() override
    {
        // A user locale with "," decimals: the engine texts keep ".".
        InitTypesUnit(plat::TFormatSettings::ForLocale("fr_CA"));
        InitSimulationGlobals();
    }
    void TearDown() override { InitSimulationGlobals(); }
};

// A DOE-2.1E library curve: title, name, limits and six coefficients over two lines.
const std::vector<std::string> Doe2Curve{
    "$ Puissance en fonction des températures",
    "\"CAP-FT\" = CURVE-FIT",
    "  TYPE = BI-QUADRATIC",
    "OUTPUT-MIN = 0.5",
    "OUTPUT-MAX = 1.25",
    "",
    "COEFFICIENTS = ( 0.1, -0.02, 0.003,",
    "    0.04, 0.005, -0.0006 )",
    "..",
    "OUTPUT-MIN = 7",
};

TEST_F(TCurveTest, ReadsTheDoe2CurveWithLimitsAndCoefficientsOverTwoLines)
{
    const auto c = Read(ctDOE2, Doe2Curve);
    EXPECT_EQ(c->Title(), "Puissance en fonction des températures");
    EXPECT_EQ(c->Name(), "CAP-FT");
    EXPECT_EQ(c->TypeOf(), cftBiQuadratic);
    EXPECT_TRUE(c->IsBI());
    EXPECT_DOUBLE_EQ(c->OutputMin(), 0.5);   // the line after ".." is not read
    EXPECT_DOUBLE_EQ(c->OutputMax(), 1.25);
    const std::array<double, 6> expected{0.1, -0.02, 0.003, 0.04, 0.005, -0.0006};
    for (std::size_t k = 0; k < 6; ++k) EXPECT_DOUBLE_EQ(c->Coef[k], expected[k]) << k;
    // HaveData is false because only coefficients were given, no DATA.
    EXPECT_FALSE(c->HaveData());
    // The non-empty lines up to the end of the curve, trimmed.
    ASSERT_EQ(c->Lines().Count(), 8);
    // The eight lines are the title, the name, TYPE, both limits, the two coefficient lines and
    // "..", with the empty line dropped. Index 2 shows the leading spaces trimmed.
    EXPECT_EQ(c->Lines().Get(2), "TYPE = BI-QUADRATIC");
}

// Under ctDOE2 the words are matched without regard to case, as "bi-linear $T" shows, and a
// trailing "$T" turns a known type into its T form. The DOE-2.2 words are known only under
// ctDOE22.
TEST_F(TCurveTest, TypeWordsByEngineForm)
{
    struct Case {
        TXJCalculationType calc;
        const char* word;
        TXJCurveFitType type;
    };
    const Case cases[] = {
        {ctDOE2, "BI-QUADRATIC", cftBiQuadratic},
        {ctDOE2, "CUBIC $T", cftCubicT},
        {ctDOE2, "bi-linear $T", cftBiLinearT},
        {ctDOE2, "QUADRATIC", cftQuadratic},
        {ctDOE2, "LINEAR", cftLinear},
        {ctDOE2, "BI-QUADRATIC-T", cftUndefined},   // a DOE-2.2 word
        {ctDOE2, "SPLINE $T", cftUndefined},   // "$T" does not make an unknown word a type
        {ctDOE22, "BI-QUADRATIC-T", cftBiQuadraticT},
        {ctDOE22, "BI-QUADRATIC-DT&T", cftBiQuadraticDTT},
        {ctDOE22, "BI-QUADRATIC-RATIO&DT", cftBiQuadraticRatioDT},
        {ctDOE22, "QUADRATIC-T", cftQuadraticT},
    };
    for (const Case& k : cases) {
        // Each case is a three-line curve holding only the TYPE line, so the type word alone
        // decides the result.
        const auto c = Read(k.calc, {"C = CURVE-FIT", std::string("TYPE = ") + k.word, ".."});
        EXPECT_EQ(c->TypeOf(), k.type) << k.word;
    }
}

// An unreadable limit leaves its default, 0 for OUTPUT-MIN and 1 for OUTPUT-MAX. The short keyword
// COEF is read like COEFFICIENTS.
TEST_F(TCurveTest, NumbersThatDoNotReadAndExtraCoefficients)
{
    const auto c = Read(ctDOE2,
                        {
                            "C = CURVE-FIT",
                            "TYPE = QUADRATIC",
                            "OUTPUT-MIN = bas",
                            "OUTPUT-MAX = haut",
                            "COEF = ( 1, x, 3, 4,",
                            "5, 6, 7, 8 )",
                            "..",
                        });
    EXPECT_DOUBLE_EQ(c->OutputMin(), 0.0);
    EXPECT_DOUBLE_EQ(c->OutputMax(), 1.0);
    // The unreadable "x" keeps its slot as 0, so the later values stay in place.
    const std::array<double, 6> expected{1, 0, 3, 4, 5, 6};   // beyond six: dropped
    EXPECT_EQ(c->Coef, expected);
}

TEST_F(TCurveTest, AKeywordLineClosesAnOpenCoefficientList)
{
    // The list stays open (no ")"): the next line with "=" is its own keyword, not more coefficients.
    const auto c = Read(ctDOE2,
                        {
                            "C = CURVE-FIT",
                            "COEFFICIENTS = ( 1, 2,",
                            "OUTPUT-MIN = 0.25",
                            "3, 4 )",
                            "TYPE = CUBIC",
                            "..",
                        });
    EXPECT_DOUBLE_EQ(c->OutputMin(), 0.25);
    // The 3 and 4 are lost: once the OUTPUT-MIN line has ended the list, the line "3, 4 )" is not
    // added to it. The TYPE line after it is still read.
    const std::array<double, 6> expected{1, 2, 0, 0, 0, 0};
    EXPECT_EQ(c->Coef, expected);
    EXPECT_EQ(c->TypeOf(), cftCubic);
}

TEST_F(TCurveTest, ReadsDataPointsAndVectorLines)
{
    // Each parenthesised group is one point, and a trailing "," carries the list onto the next
    // line.
    const auto points = Read(ctDOE2,
                             {
                                 "C = CURVE-FIT",
                                 "TYPE = BI-QUADRATIC",
                                 "DATA = (0.5, 60, 0.9) (0.7, 60, 1.0),",
                                 "(0.9, 70, 1.1, 42)",
                                 "..",
                             });
    ASSERT_EQ(points->NbData(), 3);
    EXPECT_EQ(points->Data[0], (std::vector<double>{0.5, 60, 0.9}));
    EXPECT_EQ(points->Data[1], (std::vector<double>{0.7, 60, 1.0}));
    EXPECT_EQ(points->Data[2], (std::vector<double>{0.9, 70, 1.1}));   // values beyond three: dropped

    // Both spellings of the vectors; a short vector leaves 0, a long one loses its extra items.
    const auto vectors = Read(ctDOE2,
                              {
                                  "C = CURVE-FIT",
                                  "INDEPENDANT-1 = (0.5) (0.7) (0.9)",
                                  "INDEPENDENT-2 = ( 60, 70 )",
                                  "DEPENDANT = ( 1.5, 2.5, 3.5, 4.5 )",
                                  "..",
                              });
    // Three points come out: the second vector's missing third item reads 0, and the dependent's
    // fourth item is dropped.
    ASSERT_EQ(vectors->NbData(), 3);
    EXPECT_EQ(vectors->Data[0], (std::vector<double>{0.5, 60, 1.5}));
    EXPECT_EQ(vectors->Data[1], (std::vector<double>{0.7, 70, 2.5}));
    EXPECT_EQ(vectors->Data[2], (std::vector<double>{0.9, 0, 3.5}));
}

// The "!" comment line before the object becomes the title, and each field's "!-" note is dropped.
// The x and y limits go to Vg[0] and Vg[1].
TEST_F(TCurveTest, ReadsTheEnergyPlusObject)
{
    const auto c = Read(ctEPlus,
                        {
                            "! Puissance du refroidisseur",
                            "Curve:Biquadratic,",
                            "    ChillerCapFT,            !- Name",
                            "    0.9,                     !- Coefficient1 Constant",
                            "    0.01,                    !- Coefficient2 x",
                            "    0.0002,                  !- Coefficient3 x**2",
                            "    -0.003,                  !- Coefficient4 y",
                            "    0.00004,                 !- Coefficient5 y**2",
                            "    -0.005,                  !- Coefficient6 x*y",
                            "    5,                       !- Minimum Value of x",
                            "    10,                      !- Maximum Value of x",
                            "    24,                      !- Minimum Value of y",
                            "    35,                      !- Maximum Value of y",
                            "    0.25,                    !- Minimum Value of Curve Output",
                            "    1.5;                     !- Maximum Value of Curve Output",
                        });
    EXPECT_EQ(c->Title(), "Puissance du refroidisseur");
    EXPECT_EQ(c->TypeOf(), cftBiQuadratic);
    EXPECT_EQ(c->Name(), "ChillerCapFT");
    const std::array<double, 6> expected{0.9, 0.01, 0.0002, -0.003, 0.00004, -0.005};
    EXPECT_EQ(c->Coef, expected);
    EXPECT_DOUBLE_EQ(c->Vg[0].Lowest, 5);
    EXPECT_DOUBLE_EQ(c->Vg[0].Highest, 10);
    EXPECT_DOUBLE_EQ(c->Vg[1].Lowest, 24);
    EXPECT_DOUBLE_EQ(c->Vg[1].Highest, 35);
    EXPECT_DOUBLE_EQ(c->OutputMin(), 0.25);
    EXPECT_DOUBLE_EQ(c->OutputMax(), 1.5);

    // In this short cubic the 0.5 lands in Vg[1].Lowest, the field its note names, though it is
    // only the second value after the name. The 0.25 with a bare "!" sets no x limit.
    const auto cubic = Read(ctEPlus, {"Curve:Cubic,", "FanPower, !- Name", "0.25, !", "0.5; !- Minimum Value of y"});
    EXPECT_EQ(cubic->TypeOf(), cftCubic);
    EXPECT_DOUBLE_EQ(cubic->Vg[1].Lowest, 0.5);
    EXPECT_DOUBLE_EQ(cubic->Vg[0].Lowest, 0.0);
}

TEST_F(TCurveTest, WritesTheDoe22Forms)
{
    // Six coefficients: two lines, the first ending with ",".
    const auto c = Read(ctDOE2, Doe2Curve);
    // Keywords are padded so every "=" lines up, and INPUT-TYPE is added. The coefficients go four
    // to the first line, with the rest on an indented second line.
    EXPECT_EQ(c->Save(ctDOE22),
              Text({
                  "$ Puissance en fonction des températures",
                  "\"CAP-FT\" = CURVE-FIT",
                  "TYPE         = BI-QUADRATIC",
                  "INPUT-TYPE   = COEFFICIENTS",
                  "OUTPUT-MIN   = 0.5",
                  "OUTPUT-MAX   = 1.25",
                  "COEFFICIENTS = ( 0.1, -0.02, 0.003, 0.04,",
                  "               0.005, -0.0006 )",
                  "..",
              }));
    EXPECT_EQ(c->Save(), "");   // read as DOE-2.1E: no writer of that form
    EXPECT_EQ(c->Save(ctEPlus), "");

    // A quadratic on one line, no title, no limits that were never read; the limits with 10 digits.
    const auto q =
        Read(ctDOE22, {"\"Q\" = CURVE-FIT", "TYPE = QUADRATIC-T", "COEFFICIENTS = (1.5, 0.25, 0.125)", ".."});
    // Read as DOE-2.2, the curve writes in its own form when Save has no argument.
    EXPECT_EQ(q->Save(),
              Text({
                  "\"Q\" = CURVE-FIT",
                  "TYPE         = QUADRATIC-T",
                  "INPUT-TYPE   = COEFFICIENTS",
                  "COEFFICIENTS = ( 1.5, 0.25, 0.125 )",
                  "..",
              }));
    // Setting OUTPUT-MAX makes it written with ten decimals, so 1/3 gives 0.3333333333.
    // OUTPUT-MIN, never read or set, stays out.
    q->SetOutputMax(1.0 / 3.0);
    EXPECT_NE(q->Save().find("OUTPUT-MAX   = 0.3333333333\r\n"), std::string::npos);
    EXPECT_EQ(q->Save().find("OUTPUT-MIN"), std::string::npos);

    // The data form: one line per vector, 15 digits.
    const auto d =
        Read(ctDOE2,
             {"D = CURVE-FIT", "TYPE = BI-QUADRATIC", "DATA = (0.5, 60, 0.9) (0.7, 65.5, 0.123456789012345678)", ".."});
    // Each DATA point is split across the three vectors; 0.123456789012345678 rounds to
    // 0.123456789012346 at 15 significant digits.
    EXPECT_EQ(d->Save(ctDOE22),
              Text({
                  "\"D\" = CURVE-FIT",
                  "TYPE         = BI-QUADRATIC",
                  "INPUT-TYPE   = DATA",
                  "INDEPENDENT-1= ( 0.5, 0.7 )",
                  "INDEPENDENT-2= ( 60, 65.5 )",
                  "DEPENDENT    = ( 0.9, 0.123456789012346 )",
                  "..",
              }));
}

// Doubles are compared exactly, so a written number must read back to the same double. The ASSERT
// on the point counts returns from this helper before Data is indexed.
void ExpectSameCurve(const TXJCurveDescription& a, const TXJCurveDescription& b)
{
    EXPECT_EQ(a.Title(), b.Title());
    EXPECT_EQ(a.Name(), b.Name());
    EXPECT_EQ(a.TypeOf(), b.TypeOf());
    EXPECT_EQ(a.OutputMin(), b.OutputMin());
    EXPECT_EQ(a.OutputMax(), b.OutputMax());
    EXPECT_EQ(a.Coef, b.Coef);
    ASSERT_EQ(a.NbData(), b.NbData());
    for (int p = 0; p < a.NbData(); ++p) EXPECT_EQ(a.Data[p], b.Data[p]) << p;
}

TEST_F(TCurveTest, WrittenCurvesReadBackTheSame)
{
    const std::vector<std::vector<std::string>> sources{
        Doe2Curve,
        {"\"Q\" = CURVE-FIT", "TYPE = QUADRATIC", "COEF = (1.5, -0.25, 0.125)", ".."},
        {"\"C\" = CURVE-FIT", "TYPE = CUBIC $T", "OUTPUT-MIN = -2", "COEF = (1, 2, 3, 4)", ".."},
        {"$ Points", "\"D\" = CURVE-FIT", "TYPE = BI-QUADRATIC", "OUTPUT-MAX = 2",
         "DATA = (0.5, 60, 0.9) (0.7, 65, 1.1) (0.9, 70, 1.3)", ".."},
    };
    for (const auto& source : sources) {
        // source[1] differs between the four sources, so a failure shows which one it came from.
        SCOPED_TRACE(source[1]);
        const auto original = Read(ctDOE2, source);
        plat::TStringList written;
        // Written as DOE-2.2 and read back by a DOE-2.2 description, so both the writer and the
        // DOE-2.2 reader take part.
        written.SetText(original->Save(ctDOE22));
        auto back = XJCreate<TXJCurveDescription>(ctDOE22);
        back->Load(written);
        ExpectSameCurve(*original, *back);
    }
}

TEST_F(TCurveTest, ExecuteLaysOutTheGrid)
{
    // A new description with default axes lays out ten points on each axis: x runs from 0 by 0.1,
    // and y ends at 90.
    auto c = XJCreate<TXJCurveDescription>();
    c->Execute();
    ASSERT_EQ(c->Xg.size(), 10u);
    for (std::size_t k = 0; k < 10; ++k) EXPECT_NEAR(c->Xg[k], 0.1 * k, 1e-12) << k;
    ASSERT_EQ(c->Yg.size(), 10u);
    EXPECT_DOUBLE_EQ(c->Yg[9], 90.0);

    struct Case {
        double lowest, highest, step;
        int points;
    };
    // The point count follows range over step rounded up, at least 2 and at most 100. So 1 / 0.3 =
    // 3.33 gives 4, and 1.1 / 0.1, slightly above 11 in floating point, still gives 11.
    const Case cases[] = {
        {0, 1.1, 0.1, 11},   // a whole number of steps despite the division's rounding
        {0, 1, 0.3, 4},   // a part step counts
        {2, 2, 0.1, 2},   // no range
        {0, 1, 0, 2},   // no step
        {0, 1000, 1, 100},   // at most 100 points
        {10, 0, 5, 2},   // a range read downwards
    };
    for (const Case& k : cases) {
        c->Vg[0] = rCurveAxis{k.lowest, k.highest, k.step, 0};
        c->Execute();
        ASSERT_EQ(c->Xg.size(), static_cast<std::size_t>(k.points)) << k.highest << " " << k.step;
        EXPECT_EQ(c->Vg[0].NbPoints, k.points);
        EXPECT_DOUBLE_EQ(c->Xg.front(), k.lowest);
    }

    c->Vg[0] = rCurveAxis{0, 1, 0.1, 10};
    // Asking for one point gives the minimum of 2, and the step becomes the range over the count,
    // 1 / 2 = 0.5.
    c->SetNbPoints(0, 1);
    EXPECT_EQ(c->Vg[0].NbPoints, 2);
    EXPECT_DOUBLE_EQ(c->Vg[0].Step, 0.5);

    // With data points: the grid is their two independent values.
    const auto d = Read(ctDOE2, {"D = CURVE-FIT", "DATA = (0.5, 60, 0.9) (0.7, 65, 1.1)", ".."});
    // Xg and Yg are the first and second values of the points, in their order.
    d->Execute();
    EXPECT_EQ(d->Xg, (std::vector<double>{0.5, 0.7}));
    EXPECT_EQ(d->Yg, (std::vector<double>{60, 65}));
}

TEST_F(TCurveTest, LoadsTheLibrarySectionUnderTheEnginePrefix)
{
    TXJSimulationGlobals& g = SimulationGlobals();
    g.TemplateLibrary.Fill(XJCreate<TXJInputFile>());
    g.TemplateLibrary->loadLib(List({
        "[== EIR-FPLR ==]",
        "\"EIR-FPLR\" = CURVE-FIT",
        "TYPE = CUBIC",
        "COEF = (0.1, 0.2, 0.3, 0.4)",
        "..",
        "[== 22.EIR-FPLR ==]",
        "\"EIR-FPLR\" = CURVE-FIT",
        "TYPE = CUBIC-T",
        "COEFFICIENTS = (0.5, 0.6, 0.7, 0.8)",
        "..",
    }));
    // The DOE-2 description takes the plain section, and the DOE-2.2 one takes the section with
    // the "22." prefix.
    auto doe2 = XJCreate<TXJCurveDescription>(ctDOE2);
    doe2->Load(std::string("EIR-FPLR"));
    EXPECT_EQ(doe2->TypeOf(), cftCubic);
    EXPECT_DOUBLE_EQ(doe2->Coef[3], 0.4);

    auto doe22 = XJCreate<TXJCurveDescription>(ctDOE22);
    doe22->Load(std::string("EIR-FPLR"));
    EXPECT_EQ(doe22->TypeOf(), cftCubicT);
    EXPECT_DOUBLE_EQ(doe22->Coef[0], 0.5);

    // A missing section leaves the curve cleared.
    auto eplus = XJCreate<TXJCurveDescription>(ctEPlus);
    // Set beforehand so the checks below can see them cleared.
    eplus->SetName("reste");
    eplus->Coef[0] = 2;
    eplus->Load(std::string("EIR-FPLR"));
    EXPECT_EQ(eplus->Name(), "");
    EXPECT_DOUBLE_EQ(eplus->Coef[0], 0.0);
}

}   // namespace
