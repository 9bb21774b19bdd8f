/*
 * Builds HVAC system names and tags for engine input, maps a stored variable's value to its
 * position in a pick list of the shared value-list editor, splits the plan direction of a surface
 * edge into orientation weights, and guesses the engine an input file is written for from its
 * text. SurfaceOrientation takes the edge vector and unit vector from SegmentDirection in the
 * geometry module, and SumOfOrientations reads weight arrays back by the same codes.
 */
#include "XJ.EE.Sim.Utils.h"

#include <cmath>

#include "Brel.ValEdit.h"
#include "Plat.StringList.h"
#include "Plat.Text.h"

std::string SystemScheduleName(const std::string& name, const std::string& suffix)
{
    // Either part empty yields an empty string rather than a partial name such as "SY-A-".
    if (name.empty() || suffix.empty()) return {};
    return "SY-" + name + "-" + suffix;
}

std::string SystemTag(const std::string& name) { return "SY_" + name; }

std::string SystemTagOfSuffix(const std::string& text) { return SystemTag(plat::RightStr(text, 2)); }

int PickListValueIndex(const plat::TStringList& variables, const std::string& name, int offset)
{
    // No shared editor is set up in this application: answer "not in the list" rather than fail.
    if (SharedValueListEditor == nullptr) return 0;
    const plat::TStringList* pick = SharedValueListEditor->GetPickListOfName(name);
    if (pick == nullptr) return 0;
    // The variable's stored value is searched in the pick list, and a miss gives 0, so with offset
    // 0 a miss and a match on the first entry give the same answer.
    const int index = pick->IndexOf(variables.Values(name));
    return index < 0 ? 0 : offset + index;
}

double SurfaceOrientation(const rTXJxyzValues& a, const rTXJxyzValues& b, rTXJxyzValues& vector,
                          aTXJOrientationValues& weights, int& code, double& normalizedDegrees, double& degrees,
                          double& radians, rTXJxyzValues& unitVector)
{
    constexpr double tol = 0.01;
    weights = {0, 0, 0, 0, 0};
    code = 0;
    const double length = SegmentDirection(a, b, vector, normalizedDegrees, degrees, radians, unitVector);
    const double vx = vector.x, vy = vector.y;
    // An edge with x or y within 0.01 of zero runs along an axis and gets one orientation, 1 to 4,
    // chosen by the sign of the other component. For example, vector (-5, 0.005) gives code 1, and
    // a vector near zero in both gives 4.
    if (std::fabs(vx) < tol || std::fabs(vy) < tol) {
        if (vx < -tol)
            code = 1;
        else if (vy > tol)
            code = 2;
        else if (vx > tol)
            code = 3;
        else
            code = 4;
    } else if (vx < -tol && vy > tol) {
        // Diagonal edges take a pair of orientations: -x with +y is 5, +x with +y is 6, +x with -y
        // is 7, and the remaining -x with -y is 8.
        code = 5;
    } else if (vx > tol && vy > tol) {
        code = 6;
    } else if (vx > tol && vy < -tol) {
        code = 7;
    } else {
        code = 8;
    }
    // A zero-length edge leaves code 4, all weights zero and a result of 0. This check also keeps
    // ux + uy below from being zero.
    if (length == 0) return 0;
    const double ux = std::fabs(unitVector.x), uy = std::fabs(unitVector.y);
    // The two weights are the shares of |ux| and |uy| in their sum, so they add up to 1. For
    // example, unit vector (0.6, 0.8) gives wx 0.4286 and wy 0.5714.
    const double wx = ux / (ux + uy), wy = uy / (ux + uy);
    switch (code) {
    case 1:
    // For an axis edge, only the slot of its own code gets a share, and the other share is
    // dropped.
    case 3: weights[code] = wx; break;
    case 2:
    case 4: weights[code] = wy; break;
    case 5:
        // Each diagonal puts wx on its x side (1 for -x, 3 for +x) and wy on its y side (2 for +y,
        // 4 for -y).
        weights[1] = wx;
        weights[2] = wy;
        break;
    case 6:
        weights[3] = wx;
        weights[2] = wy;
        break;
    case 7:
        weights[3] = wx;
        weights[4] = wy;
        break;
    case 8:
        weights[1] = wx;
        weights[4] = wy;
        break;
    default: break;
    }
    return length;
}

double SumOfOrientations(const aTXJOrientationValues& values, int code)
{
    // The codes match SurfaceOrientation's: a pair sums its two sides, 9 sums all four, and any
    // other code gives 0.
    switch (code) {
    case 1:
    case 2:
    case 3:
    case 4: return values[code];
    case 5: return values[1] + values[2];
    case 6: return values[2] + values[3];
    case 7: return values[3] + values[4];
    case 8: return values[1] + values[4];
    case 9: return values[1] + values[2] + values[3] + values[4];
    default: return 0;
    }
}

TXJCalculationType InputFileCalculationType(const std::vector<std::string>& lines)
{
    for (const std::string& raw : lines) {
        // Upper-casing and trimming make the keyword tests ignore case and indentation. The first
        // non-blank line that matches a test decides the result.
        const std::string line = plat::Trim(plat::UpperCase(raw));
        if (line.empty()) continue;
        if (line.front() == '!') return ctEPlus;
        // A line containing INPUT selects a DOE flavour. LOADS without any '$' gives ctDOE2,
        // otherwise ctDOE22; for example "INPUT LOADS" gives ctDOE2 and "INPUT LOADS $" gives
        // ctDOE22.
        if (line.find("INPUT") != std::string::npos)
            return line.find("LOADS") != std::string::npos && line.find('$') == std::string::npos ? ctDOE2 : ctDOE22;
        // Lines that match no test are passed over, so an empty list, or one with only such lines,
        // ends at ctUndefined.
        if (line.find("!-") != std::string::npos || line.find("VERSION,") != std::string::npos) return ctEPlus;
    }
    return ctUndefined;
}

TXJCalculationType InputFileCalculationType(const plat::TStringList& lines)
{
    return InputFileCalculationType(lines.ToVector());
}
