/*
 * Shared helpers that list an object's values in a TXJvarList and place its plan on a chart. Each
 * kind of value is written with one fixed set of format arguments, and plan points drop z.
 */
#include "XJ.EE.Sim.ValueListing.h"

#include "TXJvarList.h"
#include "XJ.EE.Sim.Types.h"

std::string DirKey(const char* key, int o)
{
    // o indexes OrientationCodes without a check, so it must be a valid orientation.
    return std::string(key) + "[" + std::string(OrientationCodes[static_cast<std::size_t>(o)]) + "]";
}

void WriteNumber(TXJvarList& sl, const std::string& key, double v) { sl.addFmt(key, v, 4, 15); }

void WritePoint(TXJvarList& sl, const std::string& key, const rTXJxyzValues& p) { sl.addFmt(key, p, 2, " | "); }

void WriteExtent(TXJvarList& sl, const rTXJxyzValues& vmin, const rTXJxyzValues& vmax, const rTXJxyzValues& delta)
{
    WritePoint(sl, "VminAbs", vmin);
    WritePoint(sl, "VmaxAbs", vmax);
    WritePoint(sl, "Delta", delta);
    // The three sizes are delta's components: x as length, y as width and z as height.
    WriteNumber(sl, "Length", delta.x);
    WriteNumber(sl, "Width", delta.y);
    WriteNumber(sl, "Height", delta.z);
}

plat::TChartPoint PlanPoint(const rTXJxyzValues& p) { return {p.x, p.y}; }

std::vector<plat::TChartPoint> PlanPoints(const aTXJxyzValues& pts)
{
    std::vector<plat::TChartPoint> r;
    r.reserve(pts.size());
    for (const auto& p : pts) r.push_back(PlanPoint(p));
    return r;
}

plat::TChartPoint PixelOf(const plat::IChart& c, double x, double y)
{
    return {c.ToPixel(plat::caBottom, x), c.ToPixel(plat::caLeft, y)};
}
