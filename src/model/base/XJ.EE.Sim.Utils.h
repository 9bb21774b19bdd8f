#pragma once
// Small free routines of the simulation model: HVAC system names in engine input, pick-list indexes of
// stored values, the plan orientation of a surface edge, and the engine an input file is written for.
//
// Orientation numbers 1 to 4 follow the direction of an edge in plan: 1 towards -x, 2 towards +y,
// 3 towards +x, 4 towards -y, which for a counter-clockwise outline is the side the surface faces
// (north, east, south, west: the ordinals of oNorth .. oWest). Codes 5 to 8 are the pairs 1+2, 2+3, 3+4,
// 1+4 (oNE .. oNW) and 9 all four (oNESW).
#include <array>
#include <string>
#include <vector>

#include "XJ.EE.Sim.Types.h"
#include "XJ.Geometry.h"

namespace plat {
class TStringList;
}   // namespace plat

// Index 0 is unused; index k holds the value of orientation k.
using aTXJOrientationValues = std::array<double, 5>;

std::string SystemScheduleName(const std::string& name, const std::string& suffix);
std::string SystemTag(const std::string& name);
std::string SystemTagOfSuffix(const std::string& text);

// offset + the index of the variable's value in its pick list of the shared value-list editor; 0 when the
// variable has no pick list, its value is not in it, or no shared editor is set.
int PickListValueIndex(const plat::TStringList& variables, const std::string& name, int offset);

// Returns the plan length of the edge a->b (tolerance 0.01 for the direction).
double SurfaceOrientation(const rTXJxyzValues& a, const rTXJxyzValues& b, rTXJxyzValues& vector,
                          aTXJOrientationValues& weights, int& code, double& normalizedDegrees, double& degrees,
                          double& radians, rTXJxyzValues& unitVector);
double SumOfOrientations(const aTXJOrientationValues& values, int code);

TXJCalculationType InputFileCalculationType(const std::vector<std::string>& lines);
TXJCalculationType InputFileCalculationType(const plat::TStringList& lines);
