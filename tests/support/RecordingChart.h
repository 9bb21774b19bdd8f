/*
 * Implements plat::IChart entirely in memory: each series in Series holds its own polygons and
 * events, and every setter writes a field that a test can read back directly. Series and polygon
 * indexes go through At and Poly, which use vector::at, so a bad index throws std::out_of_range
 * instead of reading past the end. Pixel positions come from ToPixel, which maps each axis range
 * set by SetAxis onto Pixels, so positions mean nothing until the axes are set. Stored click,
 * mark-text and resize events run only when a test calls ClickPolygon, ShownMark or Resize itself.
 */
#pragma once
// A chart that keeps what it is told, for tests: series, polygons, axes, title and texts, with fixed pixel
// sizes and events that a test fires by hand.
#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "Plat.Chart.h"

class TRecordingChart : public plat::IChart {
public:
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
        TMarkTextEvent MarkTextEvent;
    };
    struct TText {
        plat::TChartPoint At;
        std::string Text;
    };

    std::vector<TSeries> Series;
    std::vector<TText> Texts;
    std::string TitleText;
    // Each axis value indexes Min, Max and Pixels directly, so these two-slot arrays hold one
    // entry per axis.
    double Min[2] = {0, 0};
    double Max[2] = {0, 0};
    double Pixels[2] = {800, 600};   // width, height of the plot area
    TResizeEvent Resize;

    int SeriesCount() const override { return static_cast<int>(Series.size()); }
    // A map series starts inactive and empty; its index is the last one, SeriesCount() - 1.
    int AddMapSeries() override
    {
        Series.emplace_back();
        return SeriesCount() - 1;
    }
    // Unlike a map series, a line series starts active, so ActiveSeries lists it at once.
    int AddLineSeries(plat::TColor color) override
    {
        TSeries s;
        s.IsLine = true;
        s.Active = true;
        s.Color = color;
        Series.push_back(std::move(s));
        return SeriesCount() - 1;
    }
    void FreeSeriesFrom(int index) override
    {
        // Keeps only the series before index: with 5 series, FreeSeriesFrom(2) leaves 0 and 1; a
        // negative index clears them all, and an index at or past the count changes nothing.
        if (index < SeriesCount()) Series.resize(static_cast<std::size_t>(std::max(index, 0)));
    }
    bool SeriesActive(int s) const override { return At(s).Active; }
    void SetSeriesActive(int s, bool active) override { At(s).Active = active; }
    void SetSeriesCursor(int s, plat::TChartCursor cursor) override { At(s).Cursor = cursor; }
    void SetMarksColor(int s, plat::TColor color) override { At(s).MarksColor = color; }
    plat::TColor MarksColor(int s) const override { return At(s).MarksColor; }
    void SetPolygonClick(int s, TPolygonClickEvent event) override { At(s).Click = std::move(event); }
    void SetMarkText(int s, TMarkTextEvent event) override { At(s).MarkTextEvent = std::move(event); }

    int AddPolygon(int s, const std::vector<plat::TChartPoint>& points, const std::string& text,
                   plat::TColor color) override
    {
        TPolygon p;
        p.Points = points;
        p.Text = text;
        p.Color = color;
        At(s).Polygons.push_back(std::move(p));
        // The new polygon's index is its position in the series; mark and brush fields keep their
        // defaults.
        return PolygonCount(s) - 1;
    }
    int PolygonCount(int s) const override { return static_cast<int>(At(s).Polygons.size()); }
    plat::TColor PolygonColor(int s, int p) const override { return Poly(s, p).Color; }
    void SetPolygonColor(int s, int p, plat::TColor color) override { Poly(s, p).Color = color; }
    std::string PolygonText(int s, int p) const override { return Poly(s, p).Text; }
    void SetPolygonText(int s, int p, const std::string& text) override { Poly(s, p).Text = text; }
    void SetPolygonMarkColor(int s, int p, plat::TColor color) override { Poly(s, p).MarkColor = color; }
    void SetPolygonMarkVisible(int s, int p, bool visible) override { Poly(s, p).MarkVisible = visible; }
    void SetPolygonBrush(int s, int p, plat::TChartBrushStyle style, plat::TColor color) override
    {
        Poly(s, p).Brush = style;
        Poly(s, p).BrushColor = color;
    }
    // The mark sits at the mean of the polygon's points, turned into pixels: the square
    // (0,0),(2,0),(2,2),(0,2) has centre (1,1), which gives (400, 300) with both axes 0..2 and the
    // default 800×600 plot.
    plat::TChartPoint MarkPixel(int s, int p) const override
    {
        plat::TChartPoint c;
        const auto& pts = Poly(s, p).Points;
        for (const auto& q : pts) {
            c.x += q.x / static_cast<double>(pts.size());
            c.y += q.y / static_cast<double>(pts.size());
        }
        return {ToPixel(plat::caBottom, c.x), ToPixel(plat::caLeft, c.y)};
    }

    void SetTitle(const std::string& text) override { TitleText = text; }
    std::string Title() const override { return TitleText; }
    double AxisMin(plat::TChartAxis a) const override { return Min[a]; }
    double AxisMax(plat::TChartAxis a) const override { return Max[a]; }
    void SetAxis(plat::TChartAxis a, double min, double max) override
    {
        Min[a] = min;
        Max[a] = max;
    }
    // A flat axis has no length, matching ToPixel's answer of 0 for it.
    double AxisPixelLength(plat::TChartAxis a) const override { return Max[a] == Min[a] ? 0 : Pixels[a]; }
    double ToPixel(plat::TChartAxis a, double v) const override
    {
        // Min equal to Max would divide by zero below, so every value maps to 0 instead.
        if (Max[a] == Min[a]) return 0;
        const double f = (v - Min[a]) / (Max[a] - Min[a]) * Pixels[a];
        // The vertical axis counts from the top: with the left axis 0..10 over 600 pixels, 10 maps
        // to 0 and 0 maps to 600.
        return a == plat::caBottom ? f : Pixels[a] - f;
    }
    void TextAt(const plat::TChartPoint& pixel, const std::string& text) override { Texts.push_back({pixel, text}); }
    void SetOnResize(TResizeEvent event) override { Resize = std::move(event); }

    // The mark as shown, after the series' mark-text event.
    std::string ShownMark(int s, int p) const
    {
        // The event rewrites a copy, so the stored polygon text never changes.
        std::string t = Poly(s, p).Text;
        if (At(s).MarkTextEvent) At(s).MarkTextEvent(s, p, t);
        return t;
    }
    // Without a click handler the click is reported as unhandled.
    bool ClickPolygon(int s, int p) { return At(s).Click ? At(s).Click(s, p) : false; }
    std::vector<int> ActiveSeries() const
    {
        std::vector<int> r;
        for (int i = 0; i < SeriesCount(); ++i)
            if (Series[static_cast<std::size_t>(i)].Active) r.push_back(i);
        return r;
    }

private:
    TSeries& At(int s) { return Series.at(static_cast<std::size_t>(s)); }
    const TSeries& At(int s) const { return Series.at(static_cast<std::size_t>(s)); }
    TPolygon& Poly(int s, int p) { return At(s).Polygons.at(static_cast<std::size_t>(p)); }
    const TPolygon& Poly(int s, int p) const { return At(s).Polygons.at(static_cast<std::size_t>(p)); }
};
