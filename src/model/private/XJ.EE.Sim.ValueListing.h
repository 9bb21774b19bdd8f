#pragma once
// How the model's objects list their values for the debugging views and draw their plan: the same number and
// point formats, the same keys by orientation, in every object.
#include <string>
#include <vector>

#include "Plat.Chart.h"
#include "XJ.Geometry.h"

class TXJvarList;

// "key[N]" with the orientation's code.
std::string DirKey(const char* key, int o);
void WriteNumber(TXJvarList& sl, const std::string& key, double v);
void WritePoint(TXJvarList& sl, const std::string& key, const rTXJxyzValues& p);
// The extent of a list: its corners, their difference and the three sizes.
void WriteExtent(TXJvarList& sl, const rTXJxyzValues& vmin, const rTXJxyzValues& vmax, const rTXJxyzValues& delta);

// Points of the plan (x, y) and their place on a chart.
plat::TChartPoint PlanPoint(const rTXJxyzValues& p);
std::vector<plat::TChartPoint> PlanPoints(const aTXJxyzValues& pts);
plat::TChartPoint PixelOf(const plat::IChart& c, double x, double y);
