/*
 * Keeps the series and their polygons as plain data and draws them into a QGraphicsScene only when
 * needed. Each setter that changes what is seen calls Changed, which marks the chart dirty and
 * schedules a repaint, and paintEvent then rebuilds the whole scene from the data before Qt draws
 * it. Coordinates go through ToPixel, which maps each axis's range onto the plot area left inside
 * the margins, with y growing upwards. Hit testing works out the same pixel polygons from the data
 * rather than asking the scene, so clicks and cursor shapes follow what Rebuild draws. Line series
 * are stored but never drawn or hit.
 */
#include "Plat.QtChart.h"

#include <QBrush>
#include <QGraphicsPolygonItem>
#include <QGraphicsRectItem>
#include <QGraphicsScene>
#include <QGraphicsSimpleTextItem>
#include <QMouseEvent>
#include <QPen>
#include <QResizeEvent>

namespace {

// Only the red, green and blue parts of a TColor are carried over, so the colour is always opaque.
QColor ToQColor(plat::TColor c) { return QColor(plat::GetRValue(c), plat::GetGValue(c), plat::GetBValue(c)); }

// Only the cross and hand cursors have a Qt shape of their own; every other value falls back to
// the arrow.
Qt::CursorShape ToShape(plat::TChartCursor c)
{
    switch (c) {
    case plat::ccCross: return Qt::CrossCursor;
    case plat::ccHandPoint: return Qt::PointingHandCursor;
    default: return Qt::ArrowCursor;
    }
}

// Room for the title above the plot and for the axes' labels on the left and below.
constexpr double MarginLeft = 30;
// MarginTop is twice the 12 pixels at which Rebuild centres the title.
constexpr double MarginTop = 24;
constexpr double MarginRight = 10;
constexpr double MarginBottom = 20;

// A text centred on a pixel, in font size 8.
QGraphicsSimpleTextItem* CentredText(QGraphicsScene& scene, const QString& text, const QPointF& at)
{
    auto* item = scene.addSimpleText(text);
    QFont f = item->font();
    f.setPointSize(8);
    item->setFont(f);
    // The bounding rectangle is taken after the font is set, so the centring uses the 8-point
    // size: a text 40 by 12 pixels placed at (100, 50) starts at (80, 44).
    const QRectF r = item->boundingRect();
    item->setPos(at.x() - r.width() / 2, at.y() - r.height() / 2);
    // Z value 3 keeps texts above the mark backgrounds at 2, the hatches at 0.5 and the polygons
    // at 0.
    item->setZValue(3);
    return item;
}

}   // namespace

// Scroll bars and frame are off, so the viewport is exactly the drawing area that PlotArea and
// Rebuild measure; mouse tracking lets mouseMoveEvent set the cursor without a button pressed.
QtChart::QtChart(QWidget* parent) : QGraphicsView(parent), FScene(new QGraphicsScene(this))
{
    setScene(FScene);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setFrameShape(QFrame::NoFrame);
    setRenderHint(QPainter::Antialiasing, false);
    setMouseTracking(true);
    setBackgroundBrush(Qt::white);
}

QtChart::~QtChart() = default;

// Series and polygon indices are checked by vector::at, so an index out of range throws
// std::out_of_range.
QtChart::TSeries& QtChart::At(int series) { return FSeries.at(static_cast<std::size_t>(series)); }

const QtChart::TSeries& QtChart::At(int series) const { return FSeries.at(static_cast<std::size_t>(series)); }

QtChart::TPolygon& QtChart::Poly(int series, int polygon)
{
    return At(series).Polygons.at(static_cast<std::size_t>(polygon));
}

const QtChart::TPolygon& QtChart::Poly(int series, int polygon) const
{
    return At(series).Polygons.at(static_cast<std::size_t>(polygon));
}

// Changing the data only marks the scene stale and the rebuild waits for the next paint, so many
// changes in a row cost one rebuild.
void QtChart::Changed()
{
    FDirty = true;
    viewport()->update();
}

int QtChart::AddMapSeries()
{
    // A map series starts inactive, so its polygons are neither drawn nor hit until
    // SetSeriesActive turns it on.
    FSeries.emplace_back();
    Changed();
    return SeriesCount() - 1;
}

int QtChart::AddLineSeries(plat::TColor color)
{
    // A line series starts active but Rebuild and HitTest skip it; only its colour and activity
    // are kept.
    TSeries s;
    s.IsLine = true;
    s.Active = true;
    s.Color = color;
    FSeries.push_back(std::move(s));
    Changed();
    return SeriesCount() - 1;
}

void QtChart::FreeSeriesFrom(int index)
{
    // Keeps the series before index: an index past the end changes nothing, and a negative one is
    // clamped to 0 and removes every series.
    if (index >= SeriesCount()) return;
    FSeries.resize(static_cast<std::size_t>(std::max(index, 0)));
    Changed();
}

bool QtChart::SeriesActive(int series) const { return At(series).Active; }

void QtChart::SetSeriesActive(int series, bool active)
{
    At(series).Active = active;
    Changed();
}

// mouseMoveEvent reads the cursor on the next move, so no rebuild is asked for; the same holds for
// the click event below.
void QtChart::SetSeriesCursor(int series, plat::TChartCursor cursor) { At(series).Cursor = cursor; }

void QtChart::SetMarksColor(int series, plat::TColor color)
{
    At(series).MarksColor = color;
    Changed();
}

plat::TColor QtChart::MarksColor(int series) const { return At(series).MarksColor; }

void QtChart::SetPolygonClick(int series, TPolygonClickEvent event) { At(series).Click = std::move(event); }

void QtChart::SetMarkText(int series, TMarkTextEvent event)
{
    At(series).MarkText = std::move(event);
    Changed();
}

int QtChart::AddPolygon(int series, const std::vector<plat::TChartPoint>& points, const std::string& text,
                        plat::TColor color)
{
    TPolygon p;
    p.Points = points;
    p.Text = text;
    p.Color = color;
    // The polygon takes the series' marks colour as it is now; a later SetMarksColor does not
    // reach polygons already added, since Rebuild uses each polygon's own MarkColor.
    p.MarkColor = At(series).MarksColor;
    At(series).Polygons.push_back(std::move(p));
    Changed();
    return PolygonCount(series) - 1;
}

int QtChart::PolygonCount(int series) const { return static_cast<int>(At(series).Polygons.size()); }

plat::TColor QtChart::PolygonColor(int series, int polygon) const { return Poly(series, polygon).Color; }

void QtChart::SetPolygonColor(int series, int polygon, plat::TColor color)
{
    Poly(series, polygon).Color = color;
    Changed();
}

std::string QtChart::PolygonText(int series, int polygon) const { return Poly(series, polygon).Text; }

void QtChart::SetPolygonText(int series, int polygon, const std::string& text)
{
    Poly(series, polygon).Text = text;
    Changed();
}

void QtChart::SetPolygonMarkColor(int series, int polygon, plat::TColor color)
{
    Poly(series, polygon).MarkColor = color;
    Changed();
}

void QtChart::SetPolygonMarkVisible(int series, int polygon, bool visible)
{
    Poly(series, polygon).MarkVisible = visible;
    Changed();
}

void QtChart::SetPolygonBrush(int series, int polygon, plat::TChartBrushStyle style, plat::TColor color)
{
    TPolygon& p = Poly(series, polygon);
    p.Brush = style;
    p.BrushColor = color;
    Changed();
}

plat::TChartPoint QtChart::MarkPixel(int series, int polygon) const
{
    // The mark sits at the mean of the vertices, mapped to pixels: the points (0,0), (4,0) and
    // (4,2) give (8/3, 2/3) in axis units.
    const auto& pts = Poly(series, polygon).Points;
    plat::TChartPoint c;
    for (const auto& q : pts) {
        c.x += q.x / static_cast<double>(pts.size());
        c.y += q.y / static_cast<double>(pts.size());
    }
    return {ToPixel(plat::caBottom, c.x), ToPixel(plat::caLeft, c.y)};
}

void QtChart::SetTitle(const std::string& text)
{
    FTitle = text;
    Changed();
}

void QtChart::SetAxis(plat::TChartAxis axis, double min, double max)
{
    FMin[axis] = min;
    FMax[axis] = max;
    Changed();
}

QRectF QtChart::PlotArea() const
{
    // The margins are taken from the viewport: a 300 by 200 viewport leaves a plot 260 by 156 at
    // (30, 24), and a viewport smaller than the margins gives an empty plot rather than a negative
    // one.
    const QRect r = viewport()->rect();
    return QRectF(MarginLeft, MarginTop, std::max(0.0, r.width() - MarginLeft - MarginRight),
                  std::max(0.0, r.height() - MarginTop - MarginBottom));
}

double QtChart::AxisPixelLength(plat::TChartAxis axis) const
{
    // An axis whose minimum equals its maximum has no scale, so its length is reported as 0
    // pixels.
    if (FMax[axis] == FMin[axis]) return 0;
    const QRectF plot = PlotArea();
    return axis == plat::caBottom ? plot.width() : plot.height();
}

double QtChart::ToPixel(plat::TChartAxis axis, double value) const
{
    const QRectF plot = PlotArea();
    // A degenerate axis puts every value on the plot's left or bottom edge, which also keeps the
    // division below from being by zero.
    if (FMax[axis] == FMin[axis]) return axis == plat::caBottom ? plot.left() : plot.bottom();
    // The value's fraction of the range is laid from the left edge for x and up from the bottom
    // edge for y: with x from 0 to 10 on a plot at 30 that is 260 wide, the value 5 lands at 160.
    const double f = (value - FMin[axis]) / (FMax[axis] - FMin[axis]);
    return axis == plat::caBottom ? plot.left() + f * plot.width() : plot.bottom() - f * plot.height();
}

void QtChart::TextAt(const plat::TChartPoint& pixel, const std::string& text)
{
    // Over the chart's own colour, like a canvas text; gone with the next change of the series.
    if (FDirty) Rebuild();
    // The pending rebuild just above runs first because the rebuild at the next paint would
    // otherwise clear the scene and this text with it.
    auto* item = CentredText(*FScene, QString::fromStdString(text), QPointF(pixel.x, pixel.y));
    const QRectF r = item->sceneBoundingRect();
    // The backing rectangle, in the view's background colour at Z 2 under the text at 3, hides the
    // polygons and marks behind the text.
    auto* back = FScene->addRect(r, Qt::NoPen, backgroundBrush());
    back->setZValue(2);
}

void QtChart::Rebuild()
{
    // The flag is dropped first; then the scene, including every item added by TextAt, is cleared
    // and drawn again from the series.
    FDirty = false;
    FScene->clear();
    const QRect view = viewport()->rect();
    // The scene rectangle equals the viewport, so scene coordinates are the pixel coordinates that
    // ToPixel computes.
    FScene->setSceneRect(QRectF(view));
    if (!FTitle.empty()) CentredText(*FScene, QString::fromStdString(FTitle), QPointF(view.width() / 2.0, 12));
    for (int s = 0; s < SeriesCount(); ++s) {
        const TSeries& series = At(s);
        if (!series.Active || series.IsLine) continue;
        for (int p = 0; p < PolygonCount(s); ++p) {
            const TPolygon& poly = Poly(s, p);
            QPolygonF shape;
            for (const auto& q : poly.Points)
                shape << QPointF(ToPixel(plat::caBottom, q.x), ToPixel(plat::caLeft, q.y));
            auto* item = FScene->addPolygon(shape, QPen(Qt::black), QBrush(ToQColor(poly.Color)));
            item->setZValue(0);
            // A diagonal brush is a second polygon with no outline laid over the filled one, so
            // the fill colour shows between the hatch lines.
            if (poly.Brush == plat::cbsFDiagonal) {
                auto* hatch = FScene->addPolygon(shape, Qt::NoPen, QBrush(ToQColor(poly.BrushColor), Qt::FDiagPattern));
                hatch->setZValue(0.5);
            }
            std::string text = poly.Text;
            // The series' mark text event gets a copy, so it can change the text for this drawing
            // only; the stored text stays as it was.
            if (series.MarkText) series.MarkText(s, p, text);
            // A mark is drawn only when it is visible and its text, after the event, is not empty.
            if (!poly.MarkVisible || text.empty()) continue;
            const plat::TChartPoint at = MarkPixel(s, p);
            auto* mark = CentredText(*FScene, QString::fromStdString(text), QPointF(at.x, at.y));
            // The mark's box is the text's rectangle grown by 2 pixels on each side horizontally
            // and 1 vertically, outlined in black and filled with the polygon's mark colour.
            auto* back = FScene->addRect(mark->sceneBoundingRect().adjusted(-2, -1, 2, 1), QPen(Qt::black),
                                         QBrush(ToQColor(poly.MarkColor)));
            back->setZValue(2);
        }
    }
}

void QtChart::paintEvent(QPaintEvent* event)
{
    // Changes reach the screen here: a stale scene is rebuilt just before the view paints it.
    if (FDirty) Rebuild();
    QGraphicsView::paintEvent(event);
}

void QtChart::resizeEvent(QResizeEvent* event)
{
    // The base class handles the new size first so the resize event, which may refit the axes,
    // sees it; Changed then redraws at that size.
    QGraphicsView::resizeEvent(event);
    if (FOnResize) FOnResize();
    Changed();
}

bool QtChart::HitTest(const QPointF& pixel, int& series, int& polygon) const
{
    // Series and polygons are searched from last to first, the reverse of drawing order, so the
    // topmost polygon under the pixel wins.
    for (int s = SeriesCount() - 1; s >= 0; --s) {
        const TSeries& ser = At(s);
        if (!ser.Active || ser.IsLine) continue;
        for (int p = PolygonCount(s) - 1; p >= 0; --p) {
            QPolygonF shape;
            for (const auto& q : Poly(s, p).Points)
                shape << QPointF(ToPixel(plat::caBottom, q.x), ToPixel(plat::caLeft, q.y));
            // With odd-even filling, a point in a region that a self-crossing polygon covers twice
            // counts as outside.
            if (shape.containsPoint(pixel, Qt::OddEvenFill)) {
                series = s;
                polygon = p;
                return true;
            }
        }
    }
    return false;
}

void QtChart::mousePressEvent(QMouseEvent* event)
{
    int s = -1, p = -1;
    if (HitTest(event->position(), s, p)) {
        // A click event that returns true consumes the press; one that returns false, or no event
        // at all, lets the view handle it as usual.
        if (At(s).Click && At(s).Click(s, p)) {
            event->accept();
            return;
        }
    } else {
        // Off every polygon: the active series hear of it.
        for (int i = 0; i < SeriesCount(); ++i)
            if (At(i).Active && At(i).Click) At(i).Click(i, -1);
    }
    QGraphicsView::mousePressEvent(event);
}

void QtChart::mouseMoveEvent(QMouseEvent* event)
{
    int s = -1, p = -1;
    // The cursor follows the series of the polygon under the mouse and goes back to the arrow when
    // the mouse is off every polygon.
    viewport()->setCursor(HitTest(event->position(), s, p) ? ToShape(At(s).Cursor) : Qt::ArrowCursor);
    QGraphicsView::mouseMoveEvent(event);
}
