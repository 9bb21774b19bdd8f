#pragma once
// The chart a plan or an elevation is drawn on, as the model sees it. The window layer gives the real one;
// the model only holds it, never owns it. The chart owns its series; callers keep their indices (from 0, in
// the order they were added).
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "Plat.Color.h"

namespace plat {

// A point in world units (polygons) or in pixels (texts, marks; y grows downwards).
struct TChartPoint {
    double x = 0;
    double y = 0;
};

enum TChartAxis : std::uint8_t { caBottom, caLeft };
enum TChartCursor : std::uint8_t { ccDefault, ccCross, ccHandPoint };
enum TChartBrushStyle : std::uint8_t { cbsSolid, cbsFDiagonal };

class IChart {
public:
    // A click on polygon p of a series (-1 off every polygon); true when the click was handled.
    using TPolygonClickEvent = std::function<bool(int series, int polygon)>;
    // The text about to be shown as the mark of polygon p; may be changed.
    using TMarkTextEvent = std::function<void(int series, int polygon, std::string& text)>;
    using TResizeEvent = std::function<void()>;

    virtual ~IChart() = default;

    // ---- Series
    virtual int SeriesCount() const = 0;
    // A map series (one polygon per shape), inactive, its marks visible; its index.
    virtual int AddMapSeries() = 0;
    // A line series of that colour, active; its index.
    virtual int AddLineSeries(TColor color) = 0;
    // Frees every series from that index on (none below it).
    virtual void FreeSeriesFrom(int index) = 0;
    virtual bool SeriesActive(int series) const = 0;
    virtual void SetSeriesActive(int series, bool active) = 0;
    virtual void SetSeriesCursor(int series, TChartCursor cursor) = 0;
    virtual void SetMarksColor(int series, TColor color) = 0;
    virtual TColor MarksColor(int series) const = 0;
    virtual void SetPolygonClick(int series, TPolygonClickEvent event) = 0;
    virtual void SetMarkText(int series, TMarkTextEvent event) = 0;

    // ---- Polygons of a map series
    // A polygon filled with that colour, its mark showing the text; its index in the series.
    virtual int AddPolygon(int series, const std::vector<TChartPoint>& points, const std::string& text,
                           TColor color) = 0;
    virtual int PolygonCount(int series) const = 0;
    virtual TColor PolygonColor(int series, int polygon) const = 0;
    virtual void SetPolygonColor(int series, int polygon, TColor color) = 0;
    virtual std::string PolygonText(int series, int polygon) const = 0;
    virtual void SetPolygonText(int series, int polygon, const std::string& text) = 0;
    virtual void SetPolygonMarkColor(int series, int polygon, TColor color) = 0;
    virtual void SetPolygonMarkVisible(int series, int polygon, bool visible) = 0;
    // Hatching drawn over the fill.
    virtual void SetPolygonBrush(int series, int polygon, TChartBrushStyle style, TColor color) = 0;
    // Where the polygon's mark is shown, in pixels.
    virtual TChartPoint MarkPixel(int series, int polygon) const = 0;

    // ---- Chart
    virtual void SetTitle(const std::string& text) = 0;
    virtual std::string Title() const = 0;
    virtual double AxisMin(TChartAxis axis) const = 0;
    virtual double AxisMax(TChartAxis axis) const = 0;
    virtual void SetAxis(TChartAxis axis, double min, double max) = 0;
    // Pixels between the axis's minimum and maximum; 0 while its span is 0.
    virtual double AxisPixelLength(TChartAxis axis) const = 0;
    virtual double ToPixel(TChartAxis axis, double value) const = 0;
    // A text (font size 8) centred on that pixel, over the chart's own colour.
    virtual void TextAt(const TChartPoint& pixel, const std::string& text) = 0;
    virtual void SetOnResize(TResizeEvent event) = 0;
};

}   // namespace plat
