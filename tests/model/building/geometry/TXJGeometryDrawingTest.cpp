/*
 * Checks what a building geometry draws on a recording chart. TDrawnGeometry builds levels and
 * spaces from hand-written specs inside ExecuteGeom. The fixture attaches it to a TRecordingChart
 * with SetGraf and then calls Execute, which lays out the series. The cases then check the series
 * order, per-level maps, elevations with hidden walls, windows, axis fitting, click selection,
 * marks and dimension texts. They also check that series and events are released when the geometry
 * is destroyed or handed another chart.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "RecordingChart.h"
#include "TXJCustomBuildingGeometry.h"
#include "TXJSimulationGlobals.h"

namespace {

// Counter-clockwise from the lower-left corner, at z = 0.
aTXJxyzValues Box(double x0, double y0, double x1, double y1)
{
    return {{x0, y0, 0}, {x1, y0, 0}, {x1, y1, 0}, {x0, y1, 0}};
}

// Exterior codes by the way a counter-clockwise edge runs: east-going is a south wall, and so on.
std::vector<int> ExteriorBoundary(const aTXJxyzValues& pts)
{
    std::vector<int> b;
    for (std::size_t i = 0; i < pts.size(); ++i) {
        const auto& p = pts[i];
        // The modulo closes the outline from the last point back to the first. A south-going edge,
        // or one with no movement, falls through to -4.
        const auto& q = pts[(i + 1) % pts.size()];
        if (q.x > p.x)
            b.push_back(-3);
        else if (q.y > p.y)
            b.push_back(-2);
        else if (q.x < p.x)
            b.push_back(-1);
        else
            b.push_back(-4);
    }
    return b;
}

// Level 0 is the underground level; storeys are numbered from 1.
struct TSpaceSpec {
    int Level;
    int Section;   // 0 the plenum
    aTXJxyzValues Points;
    // Each code belongs to one edge, in point order.
    std::vector<int> Boundary = {};   // exterior all round when empty
};

// Spaces and level outlines given by hand, each storey 3 m high, the underground level 2.5 m deep.
class TDrawnGeometry : public TXJCustomBuildingGeometry {
public:
    std::vector<TSpaceSpec> Specs;
    std::vector<int> LevelNos;
    aTXJxyzValues Outline;

    TDrawnGeometry()
    {
        // A plenum height of 0 leaves every plenum map and elevation without polygons.
        SetTypeOf(bgtRectangle);
        SetWallsHeight(3);
        SetPlenumHeight(0);
    }

    void ExecuteGeom() override
    {
        // The base ExecuteGeom runs first; the levels and then the spaces are added on top of it.
        TXJCustomBuildingGeometry::ExecuteGeom();
        for (int n : LevelNos) {
            TXJGeometricLevel* l = NewLevel(n);
            // The outline's own z is dropped, and every level outline lies at z = 0.
            for (const auto& p : Outline) l->AddNew(p.x, p.y, 0);
        }
        for (const TSpaceSpec& s : Specs) {
            // Level n starts at (n - 1) × 3 m, so storey 2 sits at 3 m; level 0 sits at minus the
            // underground depth.
            const double z = s.Level == 0 ? -UnderGroundHeight() : (s.Level - 1) * WallsHeight();
            const std::vector<int> b = s.Boundary.empty() ? ExteriorBoundary(s.Points) : s.Boundary;
            // Level and section are passed zero-based, so level 0 becomes -1 and the plenum
            // section 0 becomes -1. The two flags mark plenum and underground specs.
            TXJGeometricSpace* g = CreateGeometricSpace(s.Level - 1, s.Section - 1, static_cast<int>(s.Points.size()),
                                                        s.Section == 0, s.Level == 0, {0, 0, z}, 0, s.Points, b);
            g->AddWallsAndWindows();
        }
    }
};

class TGeometryDrawingTest : public ::testing::Test {
protected:
    void SetUp() override { InitSimulationGlobals(); }
    void TearDown() override
    {
        // Freeing the geometry first lets it release its chart series while the chart still exists
        // and before the globals are reset.
        Geometry.reset();
        InitSimulationGlobals();
    }

    // Two 10 x 10 zones side by side on each of the storeys (a shared wall between them).
    void TwoZonesPerStorey(int floors)
    {
        Geometry->SetNbOfFloors(floors);
        Geometry->Outline = Box(0, 0, 20, 10);
        for (int n = 1; n <= floors; ++n) {
            Geometry->LevelNos.push_back(n);
            // In each zone the shared x = 10 edge carries a positive code in place of its exterior
            // one: the fourth edge for zone 2 and the second edge for zone 1.
            Geometry->Specs.push_back({n, 1, Box(0, 0, 10, 10), {-3, 24, -1, -4}});
            Geometry->Specs.push_back({n, 2, Box(10, 0, 20, 10), {-3, -2, -1, 12}});
        }
    }

    void Build()
    {
        // The chart must be attached before Execute, or no series are laid out.
        Geometry->SetGraf(&Chart);
        Geometry->Execute();
    }

    // The polygons of a series whose text is a wall's (no window tag).
    std::vector<int> Walls(int s) const
    {
        std::vector<int> r;
        for (int p = 0; p < Chart.PolygonCount(s); ++p)
            if (Chart.PolygonText(s, p).find("WD") == std::string::npos) r.push_back(p);
        return r;
    }

    TRecordingChart Chart;
    std::unique_ptr<TDrawnGeometry> Geometry = std::make_unique<TDrawnGeometry>();
};

TEST_F(TGeometryDrawingTest, SeriesLaidOutPerLevelAfterTheWindowsOwn)
{
    TwoZonesPerStorey(2);
    Build();

    // Outline, zones and plenums of levels 0 to 2, four elevations each, then the two lines.
    EXPECT_EQ(Geometry->DrawBeginSeries(), 1);
    EXPECT_EQ(Geometry->DrawEndSeries(), 19);
    ASSERT_EQ(Chart.SeriesCount(), 1 + 1 + 3 + 3 + 12 + 2);
    for (int s = 0; s < Chart.SeriesCount() - 2; ++s) EXPECT_FALSE(Chart.Series[s].IsLine) << s;
    for (int s = Chart.SeriesCount() - 2; s < Chart.SeriesCount(); ++s) {
        EXPECT_TRUE(Chart.Series[s].IsLine);
        EXPECT_TRUE(Chart.Series[s].Active);
        EXPECT_EQ(Chart.Series[s].Color, plat::clRed);
    }

    const int outline = Geometry->DrawGetSerie();
    ASSERT_EQ(outline, 1);
    ASSERT_EQ(Chart.PolygonCount(outline), 1);
    const auto& o = Chart.Series[outline].Polygons[0];
    EXPECT_EQ(o.Color, plat::clGray);
    EXPECT_FALSE(o.MarkVisible);
    EXPECT_EQ(o.Brush, plat::cbsFDiagonal);
    EXPECT_EQ(o.BrushColor, plat::clSilver);

    EXPECT_EQ(Geometry->DrawGetSerie(0, false), 2);
    EXPECT_EQ(Geometry->DrawGetSerie(2, true), 7);
    EXPECT_EQ(Geometry->DrawGetSerie(0, oNorth), 8);
    // An elevation series is found at 8 + 4 × level + orientation slot, with north first and west
    // last: 8 + 8 + 3 = 19.
    EXPECT_EQ(Geometry->DrawGetSerie(2, oWest), 19);
    EXPECT_FALSE(Geometry->DrawExistSerie(3, false));
    // Level 3 was never built, and an undefined orientation has no series.
    EXPECT_FALSE(Geometry->DrawExistSerie(1, oUndefined));

    for (int n : {1, 2}) {
        const int s = Geometry->DrawGetSerie(n, false);
        ASSERT_EQ(Chart.PolygonCount(s), 2);
        EXPECT_EQ(Chart.PolygonText(s, 0), "1");
        EXPECT_EQ(Chart.PolygonText(s, 1), "2");
        // Each polygon's text is its section number, and the zone colour applies to its fill.
        EXPECT_EQ(Chart.PolygonColor(s, 1), plat::clMoneyGreen);
        EXPECT_EQ(Chart.Series[s].Polygons[1].MarkColor, plat::clSilver);
        EXPECT_EQ(Chart.Series[s].Cursor, plat::ccCross);
        // With no plenum height, the plenum map has no polygons.
        EXPECT_EQ(Chart.PolygonCount(Geometry->DrawGetSerie(n, true)), 0);
    }
    // Right after a build, only the two line series are active.
    EXPECT_TRUE(Chart.ActiveSeries() == (std::vector<int>{20, 21}));

    // A second build gives the same layout, not a longer one.
    Geometry->Execute();
    // Execute again rebuilds the layout in place, keeping 22 series.
    EXPECT_EQ(Chart.SeriesCount(), 22);
    Geometry->DrawSetCursor(plat::ccHandPoint);
    EXPECT_EQ(Chart.Series[19].Cursor, plat::ccHandPoint);
    // DrawSetCursor changes only the geometry's series, not the window's own series 0.
    EXPECT_EQ(Chart.Series[0].Cursor, plat::ccCross);
}

TEST_F(TGeometryDrawingTest, FirstLevelIsTheUndergroundOneWhenThereIsOne)
{
    TwoZonesPerStorey(1);
    Geometry->SetUnderGroundHeight(2.5);
    Geometry->LevelNos.insert(Geometry->LevelNos.begin(), 0);
    Geometry->Specs.push_back({0, 1, Box(0, 0, 20, 10)});
    Build();

    // Level -1 selects the first level, which is the underground level 0 here.
    Geometry->Draw(-1, plat::clUnset, false, false);
    EXPECT_EQ(Chart.Title(), "0");
    EXPECT_EQ(Geometry->DrawLevel(), 0);
    const int line1 = Chart.SeriesCount() - 2, line2 = Chart.SeriesCount() - 1;
    EXPECT_TRUE(Chart.ActiveSeries() ==
                (std::vector<int>{Geometry->DrawGetSerie(), Geometry->DrawGetSerie(0, false), line1, line2}));
    EXPECT_EQ(Chart.PolygonCount(Geometry->DrawGetSerie(0, false)), 1);

    // Without the outline, in another colour, the plenum of level 1.
    Geometry->SetDrawPerim(false);
    Geometry->Draw(1, plat::clYellow, false, true);
    EXPECT_EQ(Chart.Title(), "1-PL");
    // Level 1 was asked for with its plenum: the title gains "-PL" and the given colour becomes
    // the space colour.
    EXPECT_TRUE(Geometry->DrawPlenum());
    EXPECT_EQ(Geometry->DrawSpaceClr(), plat::clYellow);
    EXPECT_EQ(Chart.PolygonColor(Geometry->DrawGetSerie(1, false), 0), plat::clYellow);
    EXPECT_TRUE(Chart.ActiveSeries() == (std::vector<int>{Geometry->DrawGetSerie(1, true), line1, line2}));

    // A level above the building shows nothing.
    Geometry->Draw(2, plat::clUnset, false, false);
    EXPECT_TRUE(Chart.ActiveSeries() == (std::vector<int>{line1, line2}));
}

TEST_F(TGeometryDrawingTest, NearerWallsHideFartherOnes)
{
    // A wall behind facing north, and in front of it the north wall of another space.
    struct TCase {
        const char* Name;
        aTXJxyzValues Front;
        aTXJxyzValues Back;
        bool BackShown;
        double From, To;   // the back wall's visible extent in x
    };
    const TCase cases[] = {
        {"equal depth", Box(0, 0, 10, 10), Box(12, 0, 20, 10), true, 12, 20},
        {"left part hidden", Box(0, 10, 10, 20), Box(5, 0, 15, 5), true, 10, 15},
        {"middle hidden", Box(5, 10, 10, 20), Box(0, 0, 15, 5), true, 0, 15},
        {"all hidden", Box(0, 10, 20, 20), Box(5, 0, 15, 5), false, 0, 0},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        TRecordingChart chart;
        auto g = std::make_unique<TDrawnGeometry>();
        g->LevelNos = {1};
        g->Outline = Box(0, 0, 20, 20);
        // Front and back are the two sections of one level. Their north walls are compared, and
        // "equal depth" shares y = 10 with no overlap in x. When only the middle of the back wall
        // is covered, it stays one polygon spanning 0 to 15.
        g->Specs = {{1, 1, c.Front}, {1, 2, c.Back}};
        g->SetGraf(&chart);
        g->Execute();

        const int s = g->DrawGetSerie(1, oNorth);
        ASSERT_GE(s, 0);
        // Seen from the north, x runs from right to left.
        const double lo = g->GetAxisBound(0), hi = g->GetAxisBound(1);
        bool frontSeen = false, backSeen = false;
        for (int p = 0; p < chart.PolygonCount(s); ++p) {
            const auto& pts = chart.Series[s].Polygons[p].Points;
            double xmin = 1e9, xmax = -1e9;
            for (const auto& q : pts) {
                xmin = std::min(xmin, hi - q.x + lo);
                xmax = std::max(xmax, hi - q.x + lo);
            }
            if (chart.PolygonText(s, p) == "1-1") frontSeen = true;
            if (chart.PolygonText(s, p) == "1-2") {
                backSeen = true;
                EXPECT_NEAR(xmin, c.From, 1e-9);
                EXPECT_NEAR(xmax, c.To, 1e-9);
            }
        }
        EXPECT_TRUE(frontSeen);
        EXPECT_EQ(backSeen, c.BackShown);

        g->DrawElevation(oNorth, 1);
        EXPECT_EQ(chart.Title(), "N");
        EXPECT_TRUE(chart.ActiveSeries() == (std::vector<int>{s, chart.SeriesCount() - 2, chart.SeriesCount() - 1}));
        // The elevation's vertical axis runs from -1 to 4 for the single 3 m storey.
        EXPECT_DOUBLE_EQ(chart.AxisMin(plat::caLeft), -1);
        EXPECT_DOUBLE_EQ(chart.AxisMax(plat::caLeft), 4);
    }
}

TEST_F(TGeometryDrawingTest, WindowsDrawnOnTheirWallsWithBlankMarks)
{
    TwoZonesPerStorey(1);
    // Orientations 1 to 4 each get a window-to-wall ratio of 0.3.
    for (int o = 1; o <= 4; ++o) Geometry->SetWindowToWallRatio(o, 0.3);
    Build();

    const int s = Geometry->DrawGetSerie(1, oSouth);
    int windows = 0;
    for (int p = 0; p < Chart.PolygonCount(s); ++p) {
        const std::string text = Chart.PolygonText(s, p);
        if (text.find("WD") != std::string::npos) {
            ++windows;
            // Windows are drawn in cream with blank marks; walls keep the zone colour and show
            // their text as their mark.
            EXPECT_EQ(Chart.PolygonColor(s, p), plat::clCream);
            EXPECT_EQ(Chart.ShownMark(s, p), "");
        } else {
            EXPECT_EQ(Chart.PolygonColor(s, p), plat::clMoneyGreen);
            EXPECT_EQ(Chart.ShownMark(s, p), text);
        }
    }
    EXPECT_EQ(windows, 2);
    // The two south walls belong to the two zones, one each.
    EXPECT_EQ(Walls(s).size(), 2U);
    // The plenum has none: no plenum space, no polygon beyond the two walls and windows.
    EXPECT_EQ(Chart.PolygonCount(s), 4);
}

TEST_F(TGeometryDrawingTest, FittingKeepsEqualScales)
{
    TwoZonesPerStorey(1);
    Build();
    // The plan spans 24 x 12 m with a tenth on each side.
    ASSERT_DOUBLE_EQ(Geometry->GetAxisBound(1) - Geometry->GetAxisBound(0), 24);
    ASSERT_DOUBLE_EQ(Geometry->GetAxisBound(3) - Geometry->GetAxisBound(2), 12);

    struct TCase {
        const char* Name;
        double Width, Height;
        bool Aspect;
        bool EmptySpan;
        double Dx, Dy;
    };
    const TCase cases[] = {
        {"height lengthened", 800, 600, true, false, 24, 18},
        {"width lengthened", 400, 600, true, false, 24, 36},
        {"no aspect", 800, 600, false, false, 24, 12},
        {"no span yet", 800, 600, true, true, 24, 12},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        Chart.Pixels[0] = c.Width;
        Chart.Pixels[1] = c.Height;
        // An empty axis span makes the call return true while the plan's 24 x 12 stays as it is.
        const double span = c.EmptySpan ? 0 : 1;
        Chart.SetAxis(plat::caBottom, 0, span);
        Chart.SetAxis(plat::caLeft, 0, span);
        EXPECT_EQ(TXJCustomBuildingGeometry::FitChartToGeometry(&Chart, Geometry.get(), nullptr, c.Aspect, 0),
                  c.Aspect && c.EmptySpan);
        EXPECT_DOUBLE_EQ(Chart.AxisMin(plat::caBottom), Geometry->GetAxisBound(0));
        EXPECT_DOUBLE_EQ(Chart.AxisMin(plat::caLeft), Geometry->GetAxisBound(2));
        EXPECT_DOUBLE_EQ(Chart.AxisMax(plat::caBottom) - Chart.AxisMin(plat::caBottom), c.Dx);
        EXPECT_DOUBLE_EQ(Chart.AxisMax(plat::caLeft) - Chart.AxisMin(plat::caLeft), c.Dy);
    }

    // One space, to whole metres and 2 m more; an unknown mode changes nothing.
    TXJGeometricSpace* g = Geometry->GeometricSpaces().FindSpaceFromNos(1, 2);
    ASSERT_NE(g, nullptr);
    // Mode 4 for space (1, 2), which covers x 10 to 20 and y 0 to 10, gives 8 to 22 and -2 to 12.
    TXJCustomBuildingGeometry::FitChartToGeometry(&Chart, nullptr, g, false, 4);
    EXPECT_DOUBLE_EQ(Chart.AxisMin(plat::caBottom), 8);
    EXPECT_DOUBLE_EQ(Chart.AxisMax(plat::caBottom), 22);
    EXPECT_DOUBLE_EQ(Chart.AxisMin(plat::caLeft), -2);
    EXPECT_DOUBLE_EQ(Chart.AxisMax(plat::caLeft), 12);
    EXPECT_FALSE(TXJCustomBuildingGeometry::FitChartToGeometry(&Chart, Geometry.get(), g, true, 1));
    EXPECT_DOUBLE_EQ(Chart.AxisMax(plat::caBottom), 22);

    // A resize fits again, with the geometry's mode.
    Chart.Pixels[0] = 800;
    Chart.Pixels[1] = 600;
    ASSERT_TRUE(Chart.Resize);
    Chart.Resize();
    // The resize handler refits with the aspect kept, so 800 x 600 again gives a height of 18.
    EXPECT_DOUBLE_EQ(Chart.AxisMax(plat::caLeft) - Chart.AxisMin(plat::caLeft), 18);
}

TEST_F(TGeometryDrawingTest, ClickingAPolygonSelectsAndHighlightsItsSpace)
{
    TwoZonesPerStorey(2);
    Build();
    Geometry->Draw(2, plat::clUnset, false, false);
    const int s = Geometry->DrawGetSerie(2, false);

    // A click on the second polygon selects its space and also makes it the drawn space, shown in
    // aqua with a yellow mark.
    EXPECT_TRUE(Chart.ClickPolygon(s, 1));
    TXJGeometricSpace* second = Geometry->SpaceClicked();
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second->LevelNo(), 2);
    EXPECT_EQ(second->SectionNo(), 2);
    EXPECT_EQ(Geometry->SpaceDrawn(), second);
    EXPECT_EQ(Chart.PolygonColor(s, 1), plat::clAqua);
    EXPECT_EQ(Chart.Series[s].Polygons[1].MarkColor, plat::clYellow);

    // Another click restores the first.
    EXPECT_TRUE(Chart.ClickPolygon(s, 0));
    EXPECT_EQ(Geometry->SpaceClicked()->SectionNo(), 1);
    EXPECT_EQ(Chart.PolygonColor(s, 1), plat::clMoneyGreen);
    EXPECT_EQ(Chart.Series[s].Polygons[1].MarkColor, plat::clSilver);
    EXPECT_EQ(Chart.PolygonColor(s, 0), plat::clAqua);

    // Off every polygon: nothing selected; undrawing restores the colour.
    EXPECT_FALSE(Chart.ClickPolygon(s, -1));
    EXPECT_EQ(Geometry->SpaceClicked(), nullptr);
    Geometry->UnDrawSpace();
    EXPECT_EQ(Geometry->SpaceDrawn(), nullptr);
    EXPECT_EQ(Chart.PolygonColor(s, 0), plat::clMoneyGreen);

    // By section, in a colour of its own, which becomes the clicked colour.
    Geometry->DrawSection(2, plat::clRed);
    EXPECT_EQ(Geometry->SpaceClicked(), second);
    EXPECT_EQ(Chart.PolygonColor(s, 1), plat::clRed);
    EXPECT_EQ(Geometry->DrawClickedClr(), plat::clRed);

    // A rebuild forgets the spaces it frees.
    Geometry->Execute();
    EXPECT_EQ(Geometry->SpaceClicked(), nullptr);
    EXPECT_EQ(Geometry->SpaceDrawn(), nullptr);
}

TEST_F(TGeometryDrawingTest, MarksAndDimensions)
{
    TwoZonesPerStorey(1);
    Build();
    TXJGeometricSpace* g = Geometry->GeometricSpaces().FindSpaceFromNos(1, 2);
    g->SetAltName("Bureau");
    Geometry->DrawSetMarks(true);
    const int s = Geometry->DrawGetSerie(1, false);
    // With marks on, a space shows its alternative name; with marks off, it shows its section
    // number.
    EXPECT_EQ(Chart.PolygonText(s, 1), "Bureau");
    Geometry->DrawSetMarks(false);
    EXPECT_EQ(Chart.PolygonText(s, 1), "2");

    // The outline's four edges, each at the pixel of its middle.
    Geometry->Draw(1, plat::clUnset, true, false);
    Geometry->DrawInfo();
    const TXJGeometricLevel& outline = *Geometry->Levels2().Items(0);
    ASSERT_EQ(outline.Count(), 4);
    ASSERT_EQ(Chart.Texts.size(), 4U);
    const auto& e = *outline.Items(0);
    EXPECT_EQ(Chart.Texts[0].Text, e.ModuleFmt());
    EXPECT_DOUBLE_EQ(Chart.Texts[0].At.x, Chart.ToPixel(plat::caBottom, (e.PtAbs.Start.x + e.PtAbs.Zend.x) / 2));
    EXPECT_DOUBLE_EQ(Chart.Texts[0].At.y, Chart.ToPixel(plat::caLeft, (e.PtAbs.Start.y + e.PtAbs.Zend.y) / 2));

    // A space: its area under its mark, then its edges.
    Chart.Texts.clear();
    g->DrawInfo();
    // The area text of 10 × 10 = 100.0 comes first, placed 2 pixels from the mark in y, followed
    // by one text per edge.
    ASSERT_EQ(Chart.Texts.size(), 5U);
    EXPECT_EQ(Chart.Texts[0].Text, "100.0");
    EXPECT_DOUBLE_EQ(Chart.Texts[0].At.y, Chart.MarkPixel(s, 1).y + 2);

    // Alone on a chart of its own.
    TRecordingChart own;
    own.AddMapSeries();
    // On its own chart, the space fills the only series. The axes gain 1 m on each side: 10 to 20
    // becomes 9 from the left, and 0 to 10 becomes 11 at the top.
    g->Draw(&own, true);
    ASSERT_EQ(own.SeriesCount(), 1);
    EXPECT_TRUE(own.Series[0].Active);
    EXPECT_EQ(own.PolygonText(0, 0), "Bureau");
    EXPECT_DOUBLE_EQ(own.AxisMin(plat::caBottom), 9);
    EXPECT_DOUBLE_EQ(own.AxisMax(plat::caLeft), 11);
}

TEST_F(TGeometryDrawingTest, NothingWithoutAChartOrAPlan)
{
    TwoZonesPerStorey(1);
    // Without an attached chart, Draw and DrawInfo change nothing: the level stays -1 and the
    // space colour stays the default.
    Geometry->Execute();
    Geometry->Draw(1, plat::clYellow, true, false);
    Geometry->DrawInfo();
    EXPECT_EQ(Geometry->DrawLevel(), -1);
    EXPECT_EQ(Geometry->DrawSpaceClr(), plat::clMoneyGreen);

    // A geometry without a plan leaves the window's series alone.
    Chart.AddMapSeries();
    Geometry->SetIsNonGeometric(true);
    Build();
    // A non-geometric geometry adds no series beside the window's own.
    EXPECT_EQ(Chart.SeriesCount(), 1);

    // A geometry that goes first takes its series and events with it.
    auto other = std::make_unique<TDrawnGeometry>();
    other->LevelNos = {1};
    other->Outline = Box(0, 0, 20, 10);
    other->Specs = {{1, 1, Box(0, 0, 20, 10)}};
    other->SetGraf(&Chart);
    other->Execute();
    EXPECT_GT(Chart.SeriesCount(), 1);
    other.reset();
    // Destroying the geometry removes its series and clears the chart's resize handler.
    EXPECT_EQ(Chart.SeriesCount(), 1);
    EXPECT_FALSE(Chart.Resize);

    // So does a geometry handed another chart.
    Geometry->SetIsNonGeometric(false);
    Geometry->Execute();
    ASSERT_GT(Chart.SeriesCount(), 1);
    TRecordingChart next;
    Geometry->SetGraf(&next);
    // Attaching another chart releases the old chart's series and its resize handler.
    EXPECT_EQ(Chart.SeriesCount(), 1);
    EXPECT_FALSE(Chart.Resize);
    // Detaching keeps the geometry from holding the local chart, which is destroyed before the
    // fixture's teardown.
    Geometry->SetGraf(nullptr);
}

}   // namespace
