/*
 * Draws a building plan of two side-by-side zones on a QtChart and checks it by reading pixels
 * back from the widget. The fixture builds a TTwoZones geometry, points it at the chart, executes
 * it and draws level 1; ShownAt and ClickAt turn plan coordinates into pixels through the chart's
 * ToPixel on the bottom (x) and left (y) axes. The tests look at colours, a mouse press that
 * selects a space, and a resize that fits the plan again.
 */
#include "Plat.QtChart.h"

#include <gtest/gtest.h>

#include <memory>

#include <QImage>
#include <QMouseEvent>

#include "QtTestApp.h"
#include "TXJCustomBuildingGeometry.h"
#include "TXJSimulationGlobals.h"

namespace {

// Two 10 x 10 zones side by side under a 20 x 10 outline, one storey 3 m high.
class TTwoZones : public TXJCustomBuildingGeometry {
public:
    TTwoZones()
    {
        SetTypeOf(bgtRectangle);
        SetWallsHeight(3);
    }

    // The base execution runs first; then level 1 gets the 20 x 10 outline and two spaces, one on
    // corners a and one on corners b.
    void ExecuteGeom() override
    {
        TXJCustomBuildingGeometry::ExecuteGeom();
        TXJGeometricLevel* l = NewLevel(1);
        for (auto [x, y] : {std::pair{0, 0}, {20, 0}, {20, 10}, {0, 10}}) l->AddNew(x, y, 0);
        const aTXJxyzValues a = {{0, 0, 0}, {10, 0, 0}, {10, 10, 0}, {0, 10, 0}};
        const aTXJxyzValues b = {{10, 0, 0}, {20, 0, 0}, {20, 10, 0}, {10, 10, 0}};
        CreateGeometricSpace(0, 0, 4, false, false, {}, 0, a, {-3, 24, -1, -4})->AddWallsAndWindows();
        CreateGeometricSpace(0, 1, 4, false, false, {}, 0, b, {-3, -2, -1, 12})->AddWallsAndWindows();
    }
};

// Splits a plat colour into its red, green and blue parts so it compares with QImage::pixel
// values.
QRgb Rgb(plat::TColor c) { return qRgb(plat::GetRValue(c), plat::GetGValue(c), plat::GetBValue(c)); }

class TQtChartTest : public ::testing::Test {
protected:
    // The widget is sized and shown before the geometry draws, and SetGraf comes before Execute
    // and Draw so they work on this chart.
    void SetUp() override
    {
        InitSimulationGlobals();
        Chart.resize(440, 344);
        Chart.show();
        Geometry->SetGraf(&Chart);
        Geometry->Execute();
        Geometry->Draw(1, plat::clUnset, true, false);
    }
    void TearDown() override
    {
        // The geometry is freed before the globals are initialised again, so the next test starts
        // from fresh globals.
        Geometry.reset();
        InitSimulationGlobals();
    }

    // The colour shown at the plan point (x, y).
    QRgb ShownAt(double x, double y)
    {
        // Grabs the viewport as drawn; the pixel positions are truncated to int, so (2, 8) lands
        // on the pixel containing that plan point.
        const QImage img = Chart.viewport()->grab().toImage();
        return img.pixel(static_cast<int>(Chart.ToPixel(plat::caBottom, x)),
                         static_cast<int>(Chart.ToPixel(plat::caLeft, y)));
    }

    void ClickAt(double x, double y)
    {
        // Only a left-button press is sent, with its global position mapped from the viewport.
        const QPointF at(Chart.ToPixel(plat::caBottom, x), Chart.ToPixel(plat::caLeft, y));
        QMouseEvent press(QEvent::MouseButtonPress, at, Chart.viewport()->mapToGlobal(at), Qt::LeftButton,
                          Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(Chart.viewport(), &press);
    }

    QApplication& Application = App();   // before the widget
    QtChart Chart;
    std::unique_ptr<TTwoZones> Geometry = std::make_unique<TTwoZones>();
};

TEST_F(TQtChartTest, DrawsThePlanOffscreen)
{
    EXPECT_EQ(Chart.Title(), "1");
    // Equal scales: a metre takes as many pixels across as up.
    EXPECT_NEAR(Chart.ToPixel(plat::caBottom, 10) - Chart.ToPixel(plat::caBottom, 0),
                Chart.ToPixel(plat::caLeft, 0) - Chart.ToPixel(plat::caLeft, 10), 1e-6);
    // (2, 8) lies in the first zone and (18, 2) in the second; unselected, both are filled
    // clMoneyGreen.
    EXPECT_EQ(ShownAt(2, 8), Rgb(plat::clMoneyGreen));
    EXPECT_EQ(ShownAt(18, 2), Rgb(plat::clMoneyGreen));
    // Outside the building, the chart's own white.
    EXPECT_EQ(ShownAt(-1.5, 5), qRgb(255, 255, 255));
}

TEST_F(TQtChartTest, AClickSelectsTheSpaceUnderTheMouse)
{
    // (18, 2) is in the second zone, whose SectionNo is expected to be 2; once selected it turns
    // clAqua while the first zone stays green.
    ClickAt(18, 2);
    ASSERT_NE(Geometry->SpaceClicked(), nullptr);
    EXPECT_EQ(Geometry->SpaceClicked()->SectionNo(), 2);
    EXPECT_EQ(ShownAt(18, 2), Rgb(plat::clAqua));
    EXPECT_EQ(ShownAt(2, 8), Rgb(plat::clMoneyGreen));

    // A press outside the outline leaves no space selected.
    ClickAt(-1.5, 5);
    EXPECT_EQ(Geometry->SpaceClicked(), nullptr);
}

TEST_F(TQtChartTest, AResizeFitsThePlanAgain)
{
    // Growing the height while scales stay equal makes the left axis cover more metres;
    // processEvents delivers the resize first.
    const double before = Chart.AxisMax(plat::caLeft);
    Chart.resize(440, 600);
    QCoreApplication::processEvents();
    EXPECT_GT(Chart.AxisMax(plat::caLeft), before);
    EXPECT_EQ(ShownAt(2, 8), Rgb(plat::clMoneyGreen));
}

}   // namespace
