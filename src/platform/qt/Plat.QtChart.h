#pragma once
// A chart for plans and elevations over a QGraphicsScene: map series drawn as filled polygons with their
// marks, the title above, axes mapped to the plot area. Mouse clicks go to the series' polygon events, size
// changes to the resize event.
#include <string>
#include <vector>

#include <QGraphicsView>

#include "Plat.Chart.h"

class QGraphicsScene;

class QtChart : public QGraphicsView, public plat::IChart {
public:
    explicit QtChart(QWidget* parent = nullptr);
    ~QtChart() override;

    int SeriesCount() const override { return static_cast<int>(FSeries.size()); }
    int AddMapSeries() override;
    int AddLineSeries(plat::TColor color) override;
    void FreeSeriesFrom(int index) override;
    bool SeriesActive(int series) const override;
    void SetSeriesActive(int series, bool active) override;
    void SetSeriesCursor(int series, plat::TChartCursor cursor) override;
    void SetMarksColor(int series, plat::TColor color) override;
    plat::TColor MarksColor(int series) const override;
    void SetPolygonClick(int series, TPolygonClickEvent event) override;
    void SetMarkText(int series, TMarkTextEvent event) override;

    int AddPolygon(int series, const std::vector<plat::TChartPoint>& points, const std::string& text,
                   plat::TColor color) override;
    int PolygonCount(int series) const override;
    plat::TColor PolygonColor(int series, int polygon) const override;
    void SetPolygonColor(int series, int polygon, plat::TColor color) override;
    std::string PolygonText(int series, int polygon) const override;
    void SetPolygonText(int series, int polygon, const std::string& text) override;
    void SetPolygonMarkColor(int series, int polygon, plat::TColor color) override;
    void SetPolygonMarkVisible(int series, int polygon, bool visible) override;
    void SetPolygonBrush(int series, int polygon, plat::TChartBrushStyle style, plat::TColor color) override;
    plat::TChartPoint MarkPixel(int series, int polygon) const override;

    void SetTitle(const std::string& text) override;
    std::string Title() const override { return FTitle; }
    double AxisMin(plat::TChartAxis axis) const override { return FMin[axis]; }
    double AxisMax(plat::TChartAxis axis) const override { return FMax[axis]; }
    void SetAxis(plat::TChartAxis axis, double min, double max) override;
    double AxisPixelLength(plat::TChartAxis axis) const override;
    double ToPixel(plat::TChartAxis axis, double value) const override;
    void TextAt(const plat::TChartPoint& pixel, const std::string& text) override;
    void SetOnResize(TResizeEvent event) override { FOnResize = std::move(event); }

    // The scene drawn again from the series, now rather than at the next paint.
    void Rebuild();

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    struct TPolygon {
        std::vector<plat::TChartPoint> Points;
        std::string Text;
        plat::TColor Color = 0;
        plat::TColor MarkColor = 0;
        bool MarkVisible = true;
        plat::TChartBrushStyle Brush = plat::cbsSolid;
        plat::TColor BrushColor = 0;
    };
    struct TSeries {
        bool IsLine = false;
        bool Active = false;
        plat::TChartCursor Cursor = plat::ccDefault;
        plat::TColor Color = 0;
        plat::TColor MarksColor = 0;
        std::vector<TPolygon> Polygons;
        TPolygonClickEvent Click;
        TMarkTextEvent MarkText;
    };

    TSeries& At(int series);
    const TSeries& At(int series) const;
    TPolygon& Poly(int series, int polygon);
    const TPolygon& Poly(int series, int polygon) const;
    void Changed();
    QRectF PlotArea() const;
    // The active map polygon under a pixel, last drawn first; false when none.
    bool HitTest(const QPointF& pixel, int& series, int& polygon) const;

    QGraphicsScene* FScene;
    std::vector<TSeries> FSeries;
    std::string FTitle;
    // A fresh chart spans 0 to 1, so that a first fit already knows its metres per pixel.
    double FMin[2] = {0, 0};
    double FMax[2] = {1, 1};
    TResizeEvent FOnResize;
    bool FDirty = true;
};
