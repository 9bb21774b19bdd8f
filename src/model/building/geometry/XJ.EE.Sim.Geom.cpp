/*
 * Parses the written footprint tables of every building shape once into integer coefficient rows
 * and edge codes, and keeps them in a static array indexed by shape type. Each footprint's storeys
 * of spaces are then built from those rows. InitFootprintTables must run before any
 * TXJFootprintBuildingGeometry::ExecuteGeom, which throws while its type's tables are empty;
 * FreeFootprintTables empties them all. At build time a shape's Columns gives six x and six y
 * lengths, and GetVertexFromCoefs turns each row into a point as their weighted sum, so a table
 * point follows the shape's current clamped dimensions. ExecuteGeom picks one layout and hands it
 * to BuildFootprint, which walks the storeys and adds plenums and zone spaces through
 * AddFootprintSpace; the per-shape classes clamp their dimensions against FMinDepth and report
 * area and wall lengths.
 */
#include "XJ.EE.Sim.Geom.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <numbers>
#include <optional>
#include <string_view>
#include <vector>

#include "Plat.Exceptions.h"
#include "TXJGeometricVertices.h"
#include "TXJvarList.h"
#include "XJ.EE.Sim.Types.h"
#include "XJ.Geometry.h"

namespace {

// One zone of a table: its origin, its points relative to it, and the code of each edge, as written.
struct TZoneText {
    // Exactly one "(x, y)" point in footprint coordinates; AddZones refuses a zone whose origin
    // text yields any other number of points.
    std::string_view Origin;
    // Points relative to Origin; their count must equal the number of codes in Edges, or AddZones
    // refuses the zone.
    std::string_view Points;
    // One code per point, for the edge leaving that point, in the forms ParseEdges accepts.
    std::string_view Edges;
};

// A footprint's tables as written: the symbols of its x and y columns, the outline used by every layout (by
// the second tables of the court yard, which has its own for the perimeter-and-core layout), the minimum
// layout (the sections of the footprints that have three layouts; the second tables of the court yard) and
// the perimeter-and-core layout.
struct TFootprintText {
    // Index into Tables(); InitFootprintTables stores this entry's parsed tables under it.
    TXJBuildingGeometryType Type;
    // X[c] is the symbol whose value Columns puts in column c; ParseFormula looks a formula's
    // names up here, so an empty entry never matches, and a name found in neither slot is refused.
    std::array<std::string_view, 6> X;
    std::array<std::string_view, 6> Y;
    // Used as the outline of both layouts except for the court yard, where it is the Minimum
    // layout's outline only.
    std::string_view OutlinePoints;
    std::string_view OutlineEdges;
    // Parsed only for the court yard, as the Max layout's outline; the other types leave it empty
    // and it is never read for them.
    std::string_view MaxOutlinePoints;
    std::string_view MaxOutlineEdges;
    // Empty for the rectangle, cut rectangle and trapeze, which MakeTables then builds with two
    // layouts. Non-empty with any type but the court yard, it sets ThreeLayouts.
    std::vector<TZoneText> Minimum;
    // The perimeter-and-core zones, parsed into the Max tables for every type.
    std::vector<TZoneText> Max;
};

// Edge codes: exterior facings are negative; an edge shared with edge e of zone z is 10·z + e. The court
// yard's outline edges have no stated facing and are oblique: the builder reads only the sign.
const std::vector<TFootprintText>& FootprintTexts()
{
    // A function-local static, built on the first call and kept for the program's run. In the
    // rectangle's east zone, "E, 3.4, 5.2, 1.2" gives its first edge an east facing and links its
    // other three edges to edge 4 of zone 3, edge 2 of zone 5 and edge 2 of zone 1.
    static const std::vector<TFootprintText> texts = {
        {bgtRectangle,
         {"L1", "d", "", "", "", ""},
         {"W1", "d", "", "", "", ""},
         "(0, 0) (L1, 0) (L1, W1) (0, W1)",
         "S, E, N, W",
         "",
         "",
         {},
         {{"(0, 0)", "(0, 0) (L1, 0) (L1 - d, d) (d, d)", "S, 2.4, 5.1, 4.2"},
          {"(L1, 0)", "(0, 0) (0, W1) (-d, W1 - d) (-d, d)", "E, 3.4, 5.2, 1.2"},
          {"(L1, W1)", "(0, 0) (-L1, 0) (d - L1, -d) (-d, -d)", "N, 4.4, 5.3, 2.2"},
          {"(0, W1)", "(0, 0) (0, -W1) (d, d - W1) (d, -d)", "W, 1.4, 5.4, 3.2"},
          {"(d, d)", "(0, 0) (L1 - 2d, 0) (L1 - 2d, W1 - 2d) (0, W1 - 2d)", "1.3, 2.3, 3.3, 4.3"}}},
        // Both court yard outlines run round the court clockwise, as a hole, so that the outline's area is the
        // footprint's (L1·W1 - L2·W2) and the court's walls face the court; the second one also returns along
        // a bridge to the outer ring (14 points) to close as one polygon. Bridges take no wall.
        {bgtCourtYard,
         {"L1", "d", "DH", "L2", "", ""},
         {"W1", "d", "DV", "W2", "", ""},
         "(0, 0) (L1, 0) (L1, DV) (L1, DV + W2) (L1, W1) (0, W1) (0, DV + W2) (0, DV) (DH, DV) (DH, DV + W2) (DH + L2, "
         "DV + W2) (DH + L2, DV) (DH, DV) (0, DV)",
         "O, O, O, O, O, O, O, O, O, O, O, O, O, O",
         "(0, 0) (L1, 0) (L1, W1) (0, W1) (0, 0) (d, d) (d + DH, d + DV) (2d + DH, 2d + DV) (2d + DH, 2d + DV + W2) "
         "(2d + DH + L2, 2d + DV + W2) (2d + DH + L2, 2d + DV) (2d + DH, 2d + DV) (d + DH, d + DV) (d, d)",
         "O, O, O, O, O, O, O, O, O, O, O, O, O, O",
         {{"(0, 0)", "(0, 0) (L1, 0) (L1, DV) (L1 - DH, DV) (DH, DV) (0, DV)", "S, E, 2.4, N, 4.2, W"},
          {"(L1, DV)", "(0, 0) (0, W2) (-DH, W2) (-DH, 0)", "E, 3.4, W, 1.3"},
          {"(0, W1)", "(0, 0) (0, -DV) (DH, -DV) (DH + L2, -DV) (L1, -DV) (L1, 0)", "W, 4.4, S, 2.2, E, N"},
          {"(0, W1 - DV)", "(0, 0) (0, -W2) (DH, -W2) (DH, 0)", "W, 1.5, E, 3.2"}},
         {{"(0, 0)", "(0, 0) (L1, 0) (L1 - d, d) (d, d)", "S, 2.4, 5.1, 4.2"},
          {"(L1, 0)", "(0, 0) (0, W1) (-d, W1 - d) (-d, d)", "E, 3.4, 6.2, 1.2"},
          {"(L1, W1)", "(0, 0) (-L1, 0) (d - L1, -d) (-d, -d)", "N, 4.4, 7.3, 2.2"},
          {"(0, W1)", "(0, 0) (0, -W1) (d, d - W1) (d, -d)", "W, 1.4, 8.4, 3.2"},
          {"(d, d)", "(0, 0) (L1 - 2d, 0) (L1 - 2d - DH, DV) (DH, DV)", "1.3, 6.1, 9.3, 8.1"},
          {"(L1 - d - DH, d + DV)", "(0, 0) (DH, -DV) (DH, 2d + DV + W2) (0, 2d + W2)", "5.2, 2.3, 7.2, 10.3"},
          {"(d + DH, W1 - d - DV)", "(0, 0) (2d + L2, 0) (2d + DH + L2, DV) (-DH, DV)", "11.3, 6.3, 3.3, 8.3"},
          {"(d, d)", "(0, 0) (DH, DV) (DH, 2d + DV + W2) (0, W1 - 2d)", "5.4, 12.3, 7.4, 4.3"},
          {"(L1 - 2d - DH, 2d + DV)", "(0, 0) (-L2, 0) (-d - L2, -d) (d, -d)", "N, 12.4, 5.3, 10.2"},
          {"(L1 - 2d - DH, W1 - 2d - DV)", "(0, 0) (0, -W2) (d, -d - W2) (d, d)", "W, 9.4, 6.4, 11.2"},
          {"(2d + DH, W1 - 2d - DV)", "(0, 0) (L2, 0) (d + L2, d) (-d, d)", "S, 10.4, 7.1, 12.2"},
          {"(2d + DH, 2d + DV)", "(0, 0) (0, W2) (-d, d + W2) (-d, -d)", "E, 11.4, 8.2, 9.2"}}},
        {bgtHshape,
         {"L1", "d", "E1", "E2", "", ""},
         {"W1", "d", "W2", "O1", "O2", "O3"},
         "(0, 0) (E1, 0) (E1, O2) (L1 - E2, O2) (L1 - E2, -O3) (L1, -O3) (L1, W1 - O3) (L1 - E2, W1 - O3) (L1 - E2, W2 "
         "- O1) (E1, W2 - O1) (E1, W2) (0, W2)",
         "S, E, S, W, S, E, N, W, N, E, N, W",
         "",
         "",
         {{"(0, 0)", "(0, 0) (E1, 0) (E1, O2) (E1, W2 - O1) (E1, W2) (0, W2)", "S, E, 2.4, E, N, W"},
          {"(E1, O2)", "(0, 0) (L1 - E1 - E2, 0) (L1 - E1 - E2, W2 - O1 - O2) (0, W2 - O1 - O2)", "S, 3.5, N, 1.3"},
          {"(L1 - E2, -O3)", "(0, 0) (E2, 0) (E2, W1) (0, W1) (0, W2 + O3 - O1) (0, O2 + O3)", "S, E, N, W, 2.2, W"}},
         {{"(0, 0)", "(0, 0) (E1, 0) (E1 - d, d) (d, d)", "S, 2.4, 13.1, 12.2"},
          {"(E1, 0)", "(0, 0) (0, O2) (-d, d + O2) (-d, d)", "E, 3.4, 13.2, 1.2"},
          {"(E1, O2)", "(0, 0) (L1 - E1 - E2, 0) (L1 + d - E1 - E2, d) (-d, d)", "S, 4.4, 14.1, 2.2"},
          {"(L1 - E2, O2)", "(0, 0) (0, -O2 - O3) (d, d - O2 - O3) (d, d)", "W, 5.4, 15.6, 3.2"},
          {"(L1 - E2, -O3)", "(0, 0) (E2, 0) (E2 - d, d) (d, d)", "S, 6.4, 15.1, 4.2"},
          {"(L1, -O3)", "(0, 0) (0, W1) (-d, W1 - d) (-d, d)", "E, 7.4, 15.2, 5.2"},
          {"(L1, W1 - O3)", "(0, 0) (-E2, 0) (d - E2, -d) (-d, -d)", "N, 8.4, 15.3, 6.2"},
          {"(L1 - E2, W1 - O3)", "(0, 0) (0, W2 + O3 - W1 - O1) (d, W2 + O3 - W1 - d - O1) (d, -d)",
           "W, 9.4, 15.4, 7.2"},
          {"(L1 - E2, W2 - O1)", "(0, 0) (E1 + E2 - L1, 0) (E1 + E2 - L1 - d, -d) (d, -d)", "N, 10.4, 14.3, 8.2"},
          {"(E1, W2 - O1)", "(0, 0) (0, O1) (-d, O1 - d) (-d, -d)", "E, 11.4, 13.4, 9.2"},
          {"(E1, W2)", "(0, 0) (-E1, 0) (d - E1, -d) (-d, -d)", "N, 12.4, 13.5, 10.2"},
          {"(0, W2)", "(0, 0) (0, -W2) (d, d - W2) (d, -d)", "W, 1.4, 13.6, 11.2"},
          {"(d, d)", "(0, 0) (E1 - 2d, 0) (E1 - 2d, O2) (E1 - 2d, W2 - 2d - O1) (E1 - 2d, W2 - 2d) (0, W2 - 2d)",
           "1.3, 2.3, 14.4, 10.3, 11.3, 12.3"},
          {"(E1 - d, d + O2)",
           "(0, 0) (L1 + 2d - E1 - E2, 0) (L1 + 2d - E1 - E2, W2 - 2d - O1 - O2) (0, W2 - 2d - O1 - O2)",
           "3.3, 15.5, 9.3, 13.3"},
          {"(L1 + d - E2, d - O3)",
           "(0, 0) (E2 - 2d, 0) (E2 - 2d, W1 - 2d) (0, W1 - 2d) (0, W2 + O3 - 2d - O1) (0, O2 + O3)",
           "5.3, 6.3, 7.3, 8.3, 14.2, 4.3"}}},
        {bgtLshape,
         {"L1", "d", "E2", "", "", ""},
         {"W1", "d", "E1", "", "", ""},
         "(0, 0) (L1, 0) (L1, E1) (E2, E1) (E2, W1) (0, W1)",
         "S, E, N, E, N, W",
         "",
         "",
         {{"(0, 0)", "(0, 0) (E2, 0) (E2, E1) (0, E1)", "S, 2.4, 3.2, W"},
          {"(E2, 0)", "(0, 0) (L1 - E2, 0) (L1 - E2, E1) (0, E1)", "S, E, N, 1.2"},
          {"(0, W1)", "(0, 0) (0, E1 - W1) (E2, E1 - W1) (E2, 0)", "W, 1.3, E, N"}},
         {{"(0, 0)", "(0, 0) (L1, 0) (L1 - d, d) (d, d)", "S, 2.4, 4.1, 5.2"},
          {"(L1, 0)", "(0, 0) (0, E1) (-d, E1 - d) (-d, d)", "E, 3.4, 4.2, 1.2"},
          {"(L1, E1)", "(0, 0) (E2 - L1, 0) (E2 - L1 - d, -d) (-d, -d)", "N, 7.4, 4.3, 2.2"},
          {"(d, d)", "(0, 0) (L1 - 2d, 0) (L1 - 2d, E1 - 2d) (E2 - 2d, E1 - 2d)", "1.3, 2.3, 3.3, 8.4"},
          {"(0, W1)", "(0, 0) (0, -W1) (d, d - W1) (d, -d)", "W, 1.4, 8.3, 6.2"},
          {"(E2, W1)", "(0, 0) (-E2, 0) (d - E2, -d) (-d, -d)", "N, 5.4, 8.2, 7.2"},
          {"(E2, E1)", "(0, 0) (0, W1 - E1) (-d, W1 - d - E1) (-d, -d)", "E, 6.4, 8.1, 3.2"},
          {"(E2 - d, E1 - d)", "(0, 0) (0, W1 - E1) (2d - E2, W1 - E1) (2d - E2, 2d - E1)", "7.3, 6.3, 5.3, 4.4"}}},
        {bgtSshape,
         {"L1", "d", "O1", "O2", "", ""},
         {"W1", "d", "E1", "E2", "", ""},
         "(0, 0) (L1 - O2, 0) (L1 - O2, W1 - E2) (L1, W1 - E2) (L1, W1) (O1, W1) (O1, E1) (0, E1)",
         "S, E, S, E, N, W, N, W",
         "",
         "",
         {{"(0, 0)", "(0, 0) (L1 - O2, 0) (L1 - O2, E1) (O1, E1) (0, E1)", "S, E, 2.4, N, W"},
          {"(L1 - O2, E1)", "(0, 0) (0, W1 - E1 - E2) (O1 + O2 - L1, W1 - E1 - E2) (O1 + O2 - L1, 0)",
           "E, 3.5, W, 1.3"},
          {"(L1 - O2, W1 - E2)", "(0, 0) (O2, 0) (O2, E2) (O1 + O2 - L1, E2) (O1 + O2 - L1, 0)", "S, E, N, W, 2.2"}},
         {{"(0, 0)", "(0, 0) (L1 - O2, 0) (L1 - d - O2, d) (d, d)", "S, 2.4, 9.1, 8.2"},
          {"(L1 - O2, 0)", "(0, 0) (0, W1 - E2) (-d, W1 + d - E2) (-d, d)", "E, 3.4, 10.1, 1.2"},
          {"(L1 - O2, W1 - E2)", "(0, 0) (O2, 0) (O2 - d, d) (-d, d)", "S, 4.4, 11.1, 2.2"},
          {"(L1, W1 - E2)", "(0, 0) (0, E2) (-d, E2 - d) (-d, d)", "E, 5.4, 11.2, 3.2"},
          {"(L1, W1)", "(0, 0) (O1 - L1, 0) (d + O1 - L1, -d) (-d, -d)", "N, 6.4, 11.3, 4.2"},
          {"(O1, W1)", "(0, 0) (0, E1 - W1) (d, E1 - W1 - d) (d, -d)", "W, 7.4, 10.3, 5.2"},
          {"(O1, E1)", "(0, 0) (-O1, 0) (d - O1, -d) (d, -d)", "N, 8.4, 9.3, 6.2"},
          {"(0, E1)", "(0, 0) (0, -E1) (d, d - E1) (d, -d)", "W, 1.4, 9.4, 7.2"},
          {"(d, d)", "(0, 0) (L1 - 2d - O2, 0) (O1, E1 - 2d) (0, E1 - 2d)", "1.3, 10.4, 7.3, 8.3"},
          {"(L1 - d - O2, d)", "(0, 0) (0, W1 - E2) (2d + O1 + O2 - L1, W1 - 2d) (2d + O1 + O2 - L1, E1 - 2d)",
           "2.3, 11.4, 6.3, 9.2"},
          {"(L1 - d - O2, W1 + d - E2)", "(0, 0) (O2, 0) (O2, E2 - 2d) (2d + O1 + O2 - L1, E2 - 2d)",
           "3.3, 4.3, 5.3, 10.2"}}},
        {bgtTshape,
         {"L1", "d", "E2", "O1", "", ""},
         {"W1", "d", "E1", "", "", ""},
         "(0, 0) (E2, 0) (E2, W1 - E1) (L1 - O1, W1 - E1) (L1 - O1, W1) (-O1, W1) (-O1, W1 - E1) (0, W1 - E1)",
         "S, E, S, E, N, W, S, W",
         "",
         "",
         {{"(0, 0)", "(0, 0) (E2, 0) (E2, W1 - E1) (0, W1 - E1)", "S, E, 2.2, W"},
          {"(-O1, W1 - E1)", "(0, 0) (O1, 0) (E2 + O1, 0) (L1, 0) (L1, E1) (0, E1)", "S, 1.3, S, E, N, W"}},
         {{"(0, 0)", "(0, 0) (E2, 0) (E2 - d, d) (d, d)", "S, 2.4, 9.1, 8.2"},
          {"(E2, 0)", "(0, 0) (0, W1 - E1) (-d, W1 + d - E1) (-d, d)", "E, 3.4, 9.2, 1.2"},
          {"(E2, W1 - E1)", "(0, 0) (L1 - E2 - O1, 0) (L1 - d - E2 - O1, d) (-d, d)", "S, 4.4, 10.3, 2.2"},
          {"(L1 - O1, W1 - E1)", "(0, 0) (0, E1) (-d, E1 - d) (-d, d)", "E, 5.4, 10.4, 3.2"},
          {"(L1 - O1, W1)", "(0, 0) (-L1, 0) (d - L1, -d) (-d, -d)", "N, 6.4, 10.5, 4.2"},
          {"(-O1, W1)", "(0, 0) (0, -E1) (d, d - E1) (d, -d)", "W, 7.4, 10.6, 5.2"},
          {"(-O1, W1 - E1)", "(0, 0) (O1, 0) (d + O1, d) (d, d)", "S, 8.4, 10.1, 6.2"},
          {"(0, W1 - E1)", "(0, 0) (0, E1 - W1) (d, d + E1 - W1) (d, d)", "W, 1.4, 9.4, 7.2"},
          {"(d, d)", "(0, 0) (E2 - 2d, 0) (E2 - 2d, W1 - E1) (0, W1 - E1)", "1.3, 2.3, 10.2, 8.3"},
          {"(d - O1, W1 + d - E1)", "(0, 0) (O1, 0) (E2 + O1 - 2d, 0) (L1 - 2d, 0) (L1 - 2d, E1 - 2d) (0, E1 - 2d)",
           "7.3, 9.3, 3.3, 4.3, 5.3, 6.3"}}},
        {bgtUshape,
         {"L1", "d", "E1", "E2", "", ""},
         {"W1", "d", "W2", "O1", "", ""},
         "(0, 0) (L1, 0) (L1, W2) (L1 - E2, W2) (L1 - E2, W1 - O1) (E1, W1 - O1) (E1, W1) (0, W1)",
         "S, E, N, W, N, E, N, W",
         "",
         "",
         {{"(0, 0)", "(0, 0) (E1, 0) (E1, W1 - O1) (E1, W1) (0, W1)", "S, 2.4, E, N, W"},
          {"(E1, 0)", "(0, 0) (L1 - E1 - E2, 0) (L1 - E1 - E2, W1 - O1) (0, W1 - O1)", "S, 3.5, N, 1.2"},
          {"(L1 - E2, 0)", "(0, 0) (E2, 0) (E2, W2) (0, W2) (0, W1 - O1)", "S, E, N, W, 2.2"}},
         {{"(0, 0)", "(0, 0) (L1, 0) (L1 - d, d) (d, d)", "S, 2.4, 10.1, 8.2"},
          {"(L1, 0)", "(0, 0) (0, W2) (-d, W2 - d) (-d, d)", "E, 3.4, 11.2, 1.2"},
          {"(L1, W2)", "(0, 0) (-E2, 0) (d - E2, -d) (-d, -d)", "N, 4.4, 11.3, 2.2"},
          {"(L1 - E2, W2)", "(0, 0) (0, W1 - W2 - O1) (d, W1 - d - W2 - O1) (d, -d)", "W, 5.4, 11.4, 3.2"},
          {"(L1 - E2, W1 - O1)", "(0, 0) (E1 + E2 - L1, 0) (E1 + E2 - L1 - d, -d) (d, -d)", "N, 6.4, 10.3, 4.2"},
          {"(E1, W1 - O1)", "(0, 0) (0, O1) (-d, O1 - d) (-d, -d)", "E, 7.4, 9.2, 5.2"},
          {"(E1, W1)", "(0, 0) (-E1, 0) (d - E1, -d) (-d, -d)", "N, 8.4, 9.3, 6.2"},
          {"(0, W1)", "(0, 0) (0, -W1) (d, d - W1) (d, -d)", "W, 1.4, 9.4, 7.2"},
          {"(d, d)", "(0, 0) (E1 - 2d, W1 - 2d - O1) (E1 - 2d, W1 - 2d) (0, W1 - 2d)", "10.4, 6.3, 7.3, 8.3"},
          {"(d, d)", "(0, 0) (L1 - 2d, 0) (L1 - E2, W1 - 2d - O1) (E1 - 2d, W1 - 2d - O1)", "1.3, 11.1, 5.3, 9.1"},
          {"(L1 + d - E2, W1 - d - O1)", "(0, 0) (E2 - 2d, 2d + O1 - W1) (E2 - 2d, W2 + O1 - W1) (0, W2 + O1 - W1)",
           "10.2, 2.3, 3.3, 4.3"}}},
        {bgtWshape,
         {"L1", "d", "E1", "O2", "", ""},
         {"W1", "d", "E2", "O1", "", ""},
         "(0, 0) (L1, 0) (L1, E2) (L1 - O2, E2) (L1 - O2, W1 - O1) (E1, W1 - O1) (E1, W1) (0, W1)",
         "S, E, N, E, N, E, N, W",
         "",
         "",
         {{"(0, 0)", "(0, 0) (L1 - O2, 0) (L1 - O2, E2) (L1 - O2, W1 - O1) (E1, W1 - O1) (0, W1 - O1)",
           "S, 2.4, E, N, 3.4, W"},
          {"(L1 - O2, 0)", "(0, 0) (O2, 0) (O2, E2) (0, E2)", "S, E, N, 1.2"},
          {"(E1, W1 - O1)", "(0, 0) (0, O1) (-E1, O1) (-E1, 0)", "E, N, W, 1.5"}},
         {{"(0, 0)", "(0, 0) (L1, 0) (L1 - d, d) (L1 - d - O2, d) (d, d)", "S, 2.4, 9.1, 11.1, 8.2"},
          {"(L1, 0)", "(0, 0) (0, E2) (-d, E2 - d) (-d, d)", "E, 3.4, 9.2, 1.2"},
          {"(L1, E2)", "(0, 0) (-O2, 0) (-d - O2, -d) (-d, -d)", "N, 4.4, 9.3, 2.2"},
          {"(L1 - O2, E2)", "(0, 0) (0, W1 - E2 - O1) (-d, W1 - d - E2 - O1) (-d, -d)", "E, 5.4, 11.3, 3.2"},
          {"(L1 - O2, W1 - O1)", "(0, 0) (E1 + O2 - L1, 0) (E1 + O2 - L1 - d, -d) (-d, -d)", "N, 6.4, 11.4, 4.2"},
          {"(E1, W1 - O1)", "(0, 0) (0, O1) (-d, O1 - d) (-d, -d)", "E, 7.4, 10.2, 5.2"},
          {"(E1, W1)", "(0, 0) (-E1, 0) (d - E1, -d) (-d, -d)", "N, 8.5, 10.3, 6.2"},
          {"(0, W1)", "(0, 0) (0, -W1) (d, d - W1) (d, -d - O1) (d, -d)", "W, 1.5, 11.6, 10.4, 7.2"},
          {"(L1 - d - O2, d)", "(0, 0) (O2, 0) (O2, E2 - 2d) (0, E2 - 2d)", "1.3, 2.3, 3.3, 11.2"},
          {"(d, W1 - d - O1)", "(0, 0) (E1 - 2d, 0) (E1 - 2d, O1) (0, O1)", "11.5, 6.3, 7.3, 8.4"},
          {"(d, d)",
           "(0, 0) (L1 - 2d - O2, 0) (L1 - 2d - O2, E2 - 2d) (L1 - 2d - O2, W1 - 2d - O1) (E1 - 2d, W1 - 2d - O1) (0, "
           "W1 - 2d - O1)",
           "1.4, 9.4, 4.3, 5.3, 10.1, 8.3"}}},
        {bgtYshape,
         {"L1", "d", "L2", "E1", "E2", "O3"},
         {"W1", "d", "W2", "O1", "O2", ""},
         "(0, 0) (E1, 0) (E1, W2) (L1 - O3, W2) (L1 - O3, W1 + O2 - O1) (L1 - E2 - O3, W1 + O2 - O1) (L1 - E2 - O3, W1 "
         "- O1) (L2 - O3, W1 - O1) (L2 - O3, W1) (-O3, W1) (-O3, W2) (0, W2)",
         "S, E, S, E, N, W, N, E, N, W, S, W",
         "",
         "",
         {{"(0, 0)", "(0, 0) (E1, 0) (E1, W2) (0, W2)", "S, E, 2.8, W"},
          {"(E1, W2)",
           "(0, 0) (L1 - E1 - O3, 0) (L1 - E1 - O3, W1 - W2 - O1) (L1 - E1 - E2 - O3, W1 - W2 - O1) (L2 - E1 - O3, W1 "
           "- W2 - O1) (-E1 - O3, W1 - W2 - O1) (-E1 - O3, 0) (-E1, 0)",
           "S, E, 3.4, N, 4.2, W, S, 1.3"},
          {"(L1 - O3, W1 - O1)", "(0, 0) (0, O2) (-E2, O2) (-E2, 0)", "E, N, W, 2.3"},
          {"(-O3, W1)", "(0, 0) (0, -O1) (L2, -O1) (L2, 0)", "W, 2.5, E, N"}},
         {{"(0, 0)", "(0, 0) (E1, 0) (E1 - d, d) (d, d)", "S, 2.4, 13.1, 12.2"},
          {"(E1, 0)", "(0, 0) (0, W2) (-d, d + W2) (-d, d)", "E, 3.4, 13.2, 1.2"},
          {"(E1, W2)", "(0, 0) (L1 - E1 - O3, 0) (L1 - d - E1 - O3, d) (-d, d)", "S, 4.4, 16.3, 2.2"},
          {"(L1 - O3, W2)", "(0, 0) (0, W1 + O2 - W2 - O1) (-d, W1 + O2 - d - W2 - O1) (-d, d)", "E, 5.4, 14.1, 3.2"},
          {"(L1 - O3, W1 + O2 - O1)", "(0, 0) (-E2, 0) (d - E2, -d) (-d, -d)", "N, 6.4, 14.2, 4.2"},
          {"(L1 - E2 - O3, W1 + O2 - O1)", "(0, 0) (0, -O2) (d, -d - O2) (d, -d)", "W, 7.4, 14.3, 5.2"},
          {"(L1 - E2 - O3, W1 - O1)", "(0, 0) (L2 + E2 - L1, 0) (L2 + E2 - L1 - d, -d) (d, -d)", "N, 8.4, 16.5, 6.2"},
          {"(L2 - O3, W1 - O1)", "(0, 0) (0, O1) (-d, O1 - d) (-d, -d)", "E, 9.4, 15.2, 7.2"},
          {"(L2 - O3, W1)", "(0, 0) (-L2, 0) (d - L2, -d) (-d, -d)", "N, 10.4, 15.3, 8.2"},
          {"(-O3, W1)", "(0, 0) (0, W2 - W1) (d, d + W2 - W1) (d, -d)", "W, 11.4, 15.4, 9.2"},
          {"(-O3, W2)", "(0, 0) (O3, 0) (d + O3, d) (d, d)", "S, 12.4, 16.1, 10.2"},
          {"(0, W2)", "(0, 0) (0, -W2) (d, d - W2) (d, d)", "W, 1.4, 13.4, 11.2"},
          {"(d, d)", "(0, 0) (E1 - 2d, 0) (E1 - 2d, W2) (0, W2)", "1.3, 2.3, 16.2, 12.3"},
          {"(L1 - d - O3, d + W2)",
           "(0, 0) (0, W1 + O2 - 2d - W2 - O1) (2d - E2, W1 + O2 - 2d - W2 - O1) (2d - E2, W1 - 2d - W2 - O1)",
           "4.3, 5.3, 6.3, 16.4"},
          {"(d - O3, d + W2)", "(0, 0) (L2 - 2d, W1 - 2d - W2 - O1) (L2 - 2d, W1 - 2d - W2) (0, W1 - 2d - W2)",
           "16.6, 8.3, 9.3, 10.3"},
          {"(d - O3, d + W2)",
           "(0, 0) (O3, 0) (E1 + O3 - 2d, 0) (L1 - 2d, 0) (L1 - E2, W1 - 2d - W2 - O1) (L2 - 2d, W1 - 2d - W2 - O1)",
           "11.3, 13.3, 3.3, 14.4, 7.3, 15.1"}}},
        {bgtPlusShape,
         {"L1", "d", "P11", "E1", "", ""},
         {"W1", "d", "P22", "E2", "", ""},
         "(0, 0) (E1, 0) (E1, P22) (E1 + P11, P22) (E1 + P11, P22 + E2) (E1, P22 + E2) (E1, W1) (0, W1) (0, P22 + E2) "
         "(-P11, P22 + E2) (-P11, P22) (0, P22)",
         "S, E, S, E, N, E, N, W, N, W, S, W",
         "",
         "",
         {{"(0, 0)", "(0, 0) (E1, 0) (E1, P22) (0, P22)", "S, E, 5.1, W"},
          {"(E1 + P11, P22)", "(0, 0) (0, E2) (-P11, E2) (-P11, 0)", "E, N, 5.2, S"},
          {"(E1, W1)", "(0, 0) (-E1, 0) (-E1, -P22) (0, -P22)", "N, W, 5.3, E"},
          {"(-P11, P22 + E2)", "(0, 0) (0, -E2) (P11, -E2) (P11, 0)", "W, S, 5.4, N"},
          {"(0, P22)", "(0, 0) (E1, 0) (E1, E2) (0, E2)", "1.3, 2.3, 3.3, 4.3"}},
         {{"(0, 0)", "(0, 0) (E1, 0) (E1 - d, d) (d, d)", "S, 2.4, 13.1, 12.2"},
          {"(E1, 0)", "(0, 0) (0, P22) (-d, d + P22) (-d, d)", "E, 3.4, 13.2, 1.2"},
          {"(E1, P22)", "(0, 0) (P11, 0) (P11 - d, d) (-d, d)", "S, 4.4, 14.1, 2.2"},
          {"(P11 + E1, P22)", "(0, 0) (0, E2) (-d, E2 - d) (-d, d)", "E, 5.4, 14.2, 3.2"},
          {"(P11 + E1, P22 + E2)", "(0, 0) (-P11, 0) (-d - P11, -d) (-d, -d)", "N, 6.4, 14.3, 4.2"},
          {"(E1, P22 + E2)", "(0, 0) (0, P22) (-d, P22 - d) (-d, -d)", "E, 7.4, 15.2, 5.2"},
          {"(E1, W1)", "(0, 0) (-E1, 0) (d - E1, -d) (-d, -d)", "N, 8.4, 15.3, 6.2"},
          {"(0, W1)", "(0, 0) (0, -P22) (d, -d - P22) (d, -d)", "W, 9.4, 15.4, 7.2"},
          {"(0, P22 + E2)", "(0, 0) (-P11, 0) (d - P11, -d) (d, -d)", "N, 10.4, 16.3, 8.2"},
          {"(-P11, P22 + E2)", "(0, 0) (0, -E2) (d, d - E2) (d, -d)", "W, 11.4, 16.4, 9.2"},
          {"(-P11, P22)", "(0, 0) (P11, 0) (d + P11, d) (d, d)", "S, 12.4, 16.1, 10.2"},
          {"(0, P22)", "(0, 0) (0, -P22) (d, d - P22) (d, d)", "W, 1.4, 13.4, 11.2"},
          {"(d, d)", "(0, 0) (E1 - 2d, 0) (E1 - 2d, P22) (0, P22)", "1.3, 2.3, 17.1, 12.3"},
          {"(E1 - d, d + P22)", "(0, 0) (P11, 0) (P11, E2 - 2d) (0, E2 - 2d)", "3.3, 4.3, 5.3, 17.2"},
          {"(d, P22 + E2 - d)", "(0, 0) (E1 - 2d, 0) (E1 - 2d, P22) (0, P22)", "17.3, 6.3, 7.3, 8.3"},
          {"(d - P11, d + P22)", "(0, 0) (P11, 0) (P11, E2 - 2d) (0, E2 - 2d)", "11.3, 17.4, 9.3, 10.3"},
          {"(d, d + P22)", "(0, 0) (E1 - 2d, 0) (E1 - 2d, E2 - 2d) (0, E2 - 2d)", "13.3, 14.4, 15.1, 16.2"}}},
        {bgtCutRect,
         {"L1", "d", "E2", "XO", "", ""},
         {"W1", "d", "E1", "YO", "", ""},
         "(0, 0) (L1, 0) (L1, E1) (E2, W1) (0, W1)",
         "S, E, O, N, W",
         "",
         "",
         {},
         {{"(0, 0)", "(0, 0) (L1, 0) (L1 - d, d) (d, d)", "S, 2.4, 6.1, 5.2"},
          {"(L1, 0)", "(0, 0) (0, E1) (-d, E1 - YO) (-d, d)", "E, 3.4, 6.2, 1.2"},
          {"(L1, E1)", "(0, 0) (E2 - L1, W1 - E1) (E2 - L1 - XO, W1 - d - E1) (-d, -YO)", "O, 4.4, 6.3, 2.2"},
          {"(E2, W1)", "(0, 0) (-E2, 0) (d - E2, -d) (-XO, -d)", "N, 5.4, 6.4, 3.2"},
          {"(0, W1)", "(0, 0) (0, -W1) (d, d - W1) (d, -d)", "W, 1.4, 6.5, 4.2"},
          {"(d, d)", "(0, 0) (L1 - 2d, 0) (L1 - 2d, E1 - d - YO) (E2 - d - XO, W1 - 2d) (0, W1 - 2d)",
           "1.3, 2.3, 3.3, 4.3, 5.3"}}},
        {bgtTrapeze,
         {"L1", "d", "", "", "", ""},
         {"W1", "d", "W2", "", "YL", "YR"},
         "(0, 0) (L1, 0) (L1, W2) (0, W1)",
         "S, E, O, W",
         "",
         "",
         {},
         {{"(0, 0)", "(0, 0) (L1, 0) (L1 - d, d) (d, d)", "S, 2.4, 5.1, 4.2"},
          {"(L1, 0)", "(0, 0) (0, W2) (-d, W2 - YR) (-d, d)", "E, 3.4, 5.2, 1.2"},
          {"(L1, W2)", "(0, 0) (-L1, W1 - W2) (d - L1, W1 - W2 - YL) (-d, -YR)", "O, 4.4, 5.3, 2.2"},
          {"(0, W1)", "(0, 0) (0, -W1) (d, d - W1) (d, -YL)", "W, 1.4, 5.4, 3.2"},
          {"(d, d)", "(0, 0) (L1 - 2d, 0) (L1 - 2d, W2 - d - YR) (0, W1 - d - YL)", "1.3, 2.3, 3.3, 4.3"}}},
    };
    // Returned by reference; the entries' string_views point into string literals, so they stay
    // valid for the program's run.
    return texts;
}

// The tables of one layout, as the builder takes them.
struct TLayoutTables {
    // Number of zones; ZonePointCounts, ZoneOrigins hold one entry each per zone.
    int ZoneCount = 0;
    // Size of OutlinePoints and OutlineEdges, which SetOutline checks are equal.
    int OutlinePointCount = 0;
    // How many sections AddFootprintSpace reads; it may be smaller than SectionPointCounts' size,
    // as for the rectangle, where 4 of its 5 zones are taken.
    int SectionCount = 0;
    // Zone k's points start at the sum of the counts before k in the flat ZonePoints and
    // ZoneEdges; counts {4, 4, 6} put zone 2 at rows 8 to 13.
    std::vector<int> ZonePointCounts;
    std::vector<int> SectionPointCounts;
    // Parallel to ZonePoints: one edge code per zone point, in the same flat order.
    std::vector<int> ZoneEdges;
    std::vector<int> OutlineEdges;
    std::vector<TXJCoefRow> ZoneOrigins;
    std::vector<TXJCoefRow> SectionOrigins;
    // Each row weights the x columns in its first six entries and the y columns in the next six.
    std::vector<TXJCoefRow> ZonePoints;
    std::vector<TXJCoefRow> OutlinePoints;
    std::vector<TXJCoefRow> SectionPoints;
};

// All layouts of one footprint type, as MakeTables derives them from its TFootprintText.
struct TFootprintTables {
    TLayoutTables Max;
    // Also the court yard's, whose zones come from its Minimum text while its outline is the plain
    // one.
    TLayoutTables Minimum;   // the second tables of the footprints with two layouts
    // Filled only when ThreeLayouts: the Minimum tables with one zone equal to the outline,
    // keeping the Minimum sections.
    TLayoutTables Single;
    // Set for types with a non-empty Minimum text other than the court yard; ExecuteGeom then
    // picks by FZoneLayout instead of IsMax().
    bool ThreeLayouts = false;
};

// One optional slot per geometry type, indexed by the type; a slot stays empty until
// InitFootprintTables fills it and after FreeFootprintTables.
std::array<std::optional<TFootprintTables>, plat::EnumCount<TXJBuildingGeometryType>>& Tables()
{
    // Function-local static shared by the init, free and build functions.
    static std::array<std::optional<TFootprintTables>, plat::EnumCount<TXJBuildingGeometryType>> tables;
    return tables;
}

// Every parsing error goes through here, with the reason and the text it was found in. Being
// noreturn, it lets callers continue after an if without an else.
[[noreturn]] void Refuse(std::string_view what, std::string_view text)
{
    // Nothing is caught in this file; the exception leaves InitFootprintTables with the types
    // parsed so far filled and the rest empty.
    throw plat::Exception("Table de forme invalide : " + std::string(what) + " dans « " + std::string(text) + " »");
}

// "L1 - 2d", "2d + DH + L2", "-E1", "0": a sum of whole multiples of the columns' symbols.
void ParseFormula(std::string_view f, const std::array<std::string_view, 6>& symbols, std::int32_t* cols)
{
    // i walks f term by term. any records whether a term was read, so later terms must open with a
    // sign and an empty formula is caught.
    std::size_t i = 0;
    bool any = false;
    auto skip = [&] {
        while (i < f.size() && f[i] == ' ') ++i;
    };
    skip();
    // Each pass reads one term: an optional sign, optional digits, then an optional symbol
    // starting with a letter.
    while (i < f.size()) {
        int sign = 1;
        if (f[i] == '+' || f[i] == '-') {
            sign = f[i] == '-' ? -1 : 1;
            ++i;
            skip();
        } else if (any) {
            // After the first term a sign is required: "L1 d" is refused rather than read as two
            // terms.
            Refuse("opérateur attendu", f);
        }
        // Digits before a symbol are its multiplier, so "2d" adds 2 to d's column, while a bare
        // symbol adds 1.
        std::int32_t factor = 0;
        bool digits = false;
        while (i < f.size() && std::isdigit(static_cast<unsigned char>(f[i]))) {
            factor = factor * 10 + (f[i] - '0');
            digits = true;
            ++i;
        }
        const std::size_t start = i;
        // A symbol starts with a letter and runs over letters and digits, so "E1" is one name and
        // "2d" splits into 2 and d.
        if (i < f.size() && std::isalpha(static_cast<unsigned char>(f[i])))
            while (i < f.size() && std::isalnum(static_cast<unsigned char>(f[i]))) ++i;
        const std::string_view name = f.substr(start, i - start);
        if (name.empty()) {
            // Only the constant 0: a point never moves by a fixed length.
            if (!digits || factor != 0) Refuse("terme invalide", f);
        } else {
            int col = -1;
            // No break: were a symbol listed twice, the last column would win. The same name in X
            // and Y does not clash, since each call gets only one array.
            for (int c = 0; c < 6; ++c)
                if (!symbols[static_cast<std::size_t>(c)].empty() && symbols[static_cast<std::size_t>(c)] == name)
                    col = c;
            if (col < 0) Refuse("symbole inconnu « " + std::string(name) + " »", f);
            // Adds rather than sets, so repeated symbols sum: with X = {"L1", "d", ...}, "L1 - 2d"
            // gives cols[0] = 1 and cols[1] = -2, and "d + d" gives cols[1] = 2.
            cols[col] += sign * (digits ? factor : 1);
        }
        any = true;
        skip();
    }
    // An empty or all-blank formula is refused; "0" passes and leaves cols untouched.
    if (!any) Refuse("formule vide", f);
}

TXJCoefRow ParsePoint(std::string_view p, const TFootprintText& t)
{
    // Splits at the first comma; the x part goes to the first six entries with the X symbols, the
    // y part to the next six with the Y symbols.
    const std::size_t comma = p.find(',');
    if (comma == std::string_view::npos) Refuse("point sans virgule", p);
    // Zeroed because ParseFormula only adds to the entries.
    TXJCoefRow row{};
    ParseFormula(p.substr(0, comma), t.X, row.data());
    ParseFormula(p.substr(comma + 1), t.Y, row.data() + 6);
    return row;
}

// "(x, y) (x, y) ...".
std::vector<TXJCoefRow> ParsePoints(std::string_view text, const TFootprintText& t)
{
    // Everything outside parentheses is skipped, and an empty text gives no rows. A formula cannot
    // hold parentheses of its own, since the first ')' closes the point.
    std::vector<TXJCoefRow> rows;
    std::size_t i = 0;
    while ((i = text.find('(', i)) != std::string_view::npos) {
        const std::size_t close = text.find(')', i);
        if (close == std::string_view::npos) Refuse("parenthèse non fermée", text);
        rows.push_back(ParsePoint(text.substr(i + 1, close - i - 1), t));
        i = close + 1;
    }
    return rows;
}

// "S, E, 2.4, O": facings N, E, S, W, O and shared edges z.e.
std::vector<int> ParseEdges(std::string_view text)
{
    std::vector<int> codes;
    std::size_t i = 0;
    // The <= makes an empty text or a trailing comma yield one empty item, which is refused, so an
    // edge list cannot be empty.
    while (i <= text.size()) {
        std::size_t end = text.find(',', i);
        if (end == std::string_view::npos) end = text.size();
        std::string_view e = text.substr(i, end - i);
        while (!e.empty() && e.front() == ' ') e.remove_prefix(1);
        while (!e.empty() && e.back() == ' ') e.remove_suffix(1);
        static constexpr std::string_view facings = "NESWO";
        const std::size_t dot = e.find('.');
        // A single letter maps by its place in "NESWO": N gives -1, E -2, S -3, W -4 and O -5.
        if (e.size() == 1 && facings.find(e[0]) != std::string_view::npos) {
            codes.push_back(-1 - static_cast<int>(facings.find(e[0])));
        } else if (dot != std::string_view::npos && dot > 0 && dot + 2 == e.size()) {
            int z = 0;
            for (std::size_t k = 0; k < dot; ++k) {
                if (!std::isdigit(static_cast<unsigned char>(e[k]))) Refuse("arête invalide", text);
                z = z * 10 + (e[k] - '0');
            }
            if (!std::isdigit(static_cast<unsigned char>(e[dot + 1])) || z == 0) Refuse("arête invalide", text);
            codes.push_back(10 * z + (e[dot + 1] - '0'));
        } else {
            Refuse("arête invalide", text);
        }
        i = end + 1;
    }
    return codes;
}

// Appends one entry per zone to the flat arrays in order. ZoneCount is then set to this call's
// zone count, so each layout gets one call.
void AddZones(TLayoutTables& l, const std::vector<TZoneText>& zones, const TFootprintText& t)
{
    for (const TZoneText& z : zones) {
        const std::vector<TXJCoefRow> origin = ParsePoints(z.Origin, t);
        const std::vector<TXJCoefRow> points = ParsePoints(z.Points, t);
        const std::vector<int> edges = ParseEdges(z.Edges);
        // Refusing here keeps ZonePoints and ZoneEdges the same length, which BuildFootprint's
        // slicing of both by the same counts relies on.
        if (origin.size() != 1 || points.size() != edges.size()) Refuse("zone incohérente", z.Points);
        l.ZoneOrigins.push_back(origin[0]);
        l.ZonePointCounts.push_back(static_cast<int>(points.size()));
        l.ZonePoints.insert(l.ZonePoints.end(), points.begin(), points.end());
        l.ZoneEdges.insert(l.ZoneEdges.end(), edges.begin(), edges.end());
    }
    l.ZoneCount = static_cast<int>(zones.size());
}

// The zones' polygons in footprint coordinates become sections.
void SectionsFromZones(TLayoutTables& l, const TLayoutTables& zones, int count)
{
    l.SectionOrigins = zones.ZoneOrigins;
    l.SectionPoints = zones.ZonePoints;
    l.SectionPointCounts = zones.ZonePointCounts;
    l.SectionCount = count;
}

// Replaces any earlier outline of l. An edge count differing from the point count is refused, so
// every outline point has its edge code.
void SetOutline(TLayoutTables& l, std::string_view points, std::string_view edges, const TFootprintText& t)
{
    l.OutlinePoints = ParsePoints(points, t);
    l.OutlineEdges = ParseEdges(edges);
    if (l.OutlinePoints.size() != l.OutlineEdges.size()) Refuse("contour incohérent", points);
    l.OutlinePointCount = static_cast<int>(l.OutlinePoints.size());
}

// One zone at (0, 0) whose points and edges are the outline's.
void SingleZone(TLayoutTables& l)
{
    l.ZoneCount = 1;
    l.ZoneOrigins = {TXJCoefRow{}};
    l.ZonePointCounts = {l.OutlinePointCount};
    l.ZonePoints = l.OutlinePoints;
    l.ZoneEdges = l.OutlineEdges;
}

// Three routes: the court yard with its own Max outline, the three-layout shapes, and the
// two-layout rectangle, cut rectangle and trapeze.
TFootprintTables MakeTables(const TFootprintText& t)
{
    TFootprintTables r;
    r.ThreeLayouts = !t.Minimum.empty() && t.Type != bgtCourtYard;
    TLayoutTables& mx = r.Max;
    TLayoutTables& mn = r.Minimum;
    // The perimeter-and-core zones are read for every type before the branches.
    AddZones(mx, t.Max, t);
    if (t.Type == bgtCourtYard) {
        // The court yard's Max layout takes the 14-point outline that bridges to the inner ring;
        // its Minimum layout the plain court outline.
        SetOutline(mx, t.MaxOutlinePoints, t.MaxOutlineEdges, t);
        SetOutline(mn, t.OutlinePoints, t.OutlineEdges, t);
        AddZones(mn, t.Minimum, t);
        // Both court-yard layouts split floors and ceilings over the four Minimum zones.
        SectionsFromZones(mn, mn, 4);
        SectionsFromZones(mx, mn, 4);
        return r;
    }
    SetOutline(mx, t.OutlinePoints, t.OutlineEdges, t);
    SetOutline(mn, t.OutlinePoints, t.OutlineEdges, t);
    // Both layouts share the outline and take the Minimum zones as sections; Single is then the
    // same tables with one zone equal to the outline.
    if (r.ThreeLayouts) {
        AddZones(mn, t.Minimum, t);
        SectionsFromZones(mn, mn, mn.ZoneCount);
        SectionsFromZones(mx, mn, mn.ZoneCount);
        r.Single = mn;
        SingleZone(r.Single);
        return r;
    }
    // Without a Minimum text, the Minimum layout is one zone equal to the outline.
    SingleZone(mn);
    if (t.Type == bgtRectangle) {
        // The rectangle's sections are its Max zones, with the count 4 leaving out the fifth, core
        // zone.
        SectionsFromZones(mx, mx, 4);
        SectionsFromZones(mn, mx, 4);
    } else {
        // The cut rectangle and the trapeze: one section, the outline.
        for (TLayoutTables* l : {&mx, &mn}) {
            l->SectionOrigins = {TXJCoefRow{}};
            l->SectionPoints = l->OutlinePoints;
            l->SectionPointCounts = {l->OutlinePointCount};
            l->SectionCount = 1;
        }
    }
    return r;
}

}   // namespace

// Frees first, so it can be called again; every type with a table text gets its slot rebuilt.
void InitFootprintTables()
{
    FreeFootprintTables();
    for (const TFootprintText& t : FootprintTexts()) Tables()[t.Type] = MakeTables(t);
}

// Parses one "(x, y)" point against the given symbols with the same rules as the tables. Only X
// and Y of the temporary text are read.
TXJCoefRow FootprintPointRow(std::string_view point, const std::array<std::string_view, 6>& X,
                             const std::array<std::string_view, 6>& Y)
{
    TFootprintText t{};
    t.X = X;
    t.Y = Y;
    return ParsePoint(point, t);
}

// After this, ExecuteGeom throws until InitFootprintTables runs again.
void FreeFootprintTables()
{
    for (auto& t : Tables()) t.reset();
}

// ---------------------------------------------------------------------------------------------------------
// TXJFootprintBuildingGeometry

void TXJFootprintBuildingGeometry::GetVertexFromCoefs(const TXJCoefRow& row, rTXJxyzValues& pt) const
{
    // Columns is called for every point, so each point uses the current clamped dimensions and
    // derived offsets.
    std::array<double, 6> X{};
    std::array<double, 6> Y{};
    Columns(X, Y);
    // Cleared before summing; z is not set from the row.
    pt = {};
    // x = Σ row[c]·X[c], y = Σ row[c+6]·Y[c]. With L1 = 20, W1 = 12 and depth 4, the row of "(L1 -
    // d, d)" holds x weights (1, -1) and y weight 1 on d, giving (16, 4).
    for (std::size_t c = 0; c < 6; ++c) {
        pt.x += row[c] * X[c];
        pt.y += row[c + 6] * Y[c];
    }
}

void TXJFootprintBuildingGeometry::ExecuteGeom()
{
    // The common build runs before the footprint is laid out.
    TXJCustomBuildingGeometry::ExecuteGeom();
    const std::optional<TFootprintTables>& t = Tables()[FTypeOf];
    if (!t) throw plat::Exception("Les tables des formes de bâtiment ne sont pas initialisées.");
    // Must come before any point is placed: the court yard's, cut rectangle's and trapeze's
    // Columns read the fields ExecuteDerived sets.
    ExecuteDerived();
    const TLayoutTables* l = nullptr;
    // Two-layout types choose by IsMax(); three-layout types choose by FZoneLayout.
    if (!t->ThreeLayouts)
        l = IsMax() ? &t->Max : &t->Minimum;
    else if (FZoneLayout == bzlPerimeterAndCore)
        l = &t->Max;
    else if (FZoneLayout == bzlMinimum)
        l = &t->Minimum;
    else if (FZoneLayout == bzlSingle)
        l = &t->Single;
    // A three-layout type whose FZoneLayout is none of the three values builds nothing.
    if (!l) return;
    BuildFootprint(l->ZoneCount, l->OutlinePointCount, l->SectionCount, l->ZonePointCounts, l->SectionPointCounts,
                   l->ZoneEdges, l->OutlineEdges, l->ZoneOrigins, l->SectionOrigins, l->ZonePoints, l->OutlinePoints,
                   l->SectionPoints);
}

// ---------------------------------------------------------------------------------------------------------
// The footprint builder

void TXJCustomBuildingGeometry::BuildFootprint(
    int ZoneCount, int OutlinePointCount, int SectionCount, std::span<const int> ZonePointCounts,
    std::span<const int> SectionPointCounts, std::span<const int> ZoneEdges, std::span<const int> OutlineEdges,
    std::span<const TXJCoefRow> ZoneOrigins, std::span<const TXJCoefRow> SectionOrigins,
    std::span<const TXJCoefRow> ZonePoints, std::span<const TXJCoefRow> OutlinePoints,
    std::span<const TXJCoefRow> SectionPoints)
{
    // Read once here and used when choosing each plenum's floor and ceiling types.
    const bool BP = HaveBottomPlenum();
    const bool UG = HaveUnderGround();
    const bool plenums = HavePlenum();
    TXJGeometricLevel* level = nullptr;
    // The outline level is made only on the first build: level 0 with an underground storey, else
    // 1. A later build reuses it and does not refresh its points from this layout's outline.
    if (FLevels->Count() == 0) {
        level = NewLevel(UG ? 0 : 1);
        for (int k = 0; k < OutlinePointCount; ++k) {
            rTXJxyzValues p;
            GetVertexFromCoefs(OutlinePoints[static_cast<std::size_t>(k)], p);
            level->AddNew(p);
        }
    } else {
        // Only the first level is used; every space and plenum below is linked to it.
        level = FLevels->Items(0);
    }
    // Returns (first row, row count) of zone k in the flat ZonePoints and ZoneEdges by summing the
    // counts before k.
    auto zoneRows = [&](int k) {
        std::size_t first = 0;
        for (int z = 0; z < k; ++z) first += static_cast<std::size_t>(ZonePointCounts[static_cast<std::size_t>(z)]);
        return std::pair{first, static_cast<std::size_t>(ZonePointCounts[static_cast<std::size_t>(k)])};
    };
    // With FNbOfFloors = 3 and an underground storey, i runs -1, 0, 1, 2: four storeys, the top at
    // 2.
    const int top = FNbOfFloors - 1;
    const std::vector<int> outlineCodes(OutlineEdges.begin(), OutlineEdges.end());
    for (int i = UG ? -1 : 0; i <= top; ++i) {
        // A plenum needs an outline to take its points from.
        if (plenums && OutlinePointCount > 0) {
            rTXJxyzValues origin;
            // The plenum sits at the first zone's origin, its z from FindFloorLevel with the
            // storey passed as i + 1, so the underground -1 is asked as 0.
            GetVertexFromCoefs(ZoneOrigins[0], origin);
            origin.z = FindFloorLevel(i + 1, 0, false);
            aTXJxyzValues points;
            // Bounded by both counts, as a reused level may hold another number of vertices than
            // this layout's outline.
            for (int k = 0; k < OutlinePointCount && k < level->Count(); ++k) {
                rTXJxyzValues p = level->Items(k)->Pt.Start;
                p.x -= origin.x;
                p.y -= origin.y;
                points.push_back(p);
            }
            // A plenum is passed section -1 and gets its floors and ceilings there only when the
            // layout has one zone; otherwise they are added below.
            TXJGeometricSpace* plenum =
                AddFootprintSpace(i, -1, OutlinePointCount, SectionCount, origin, points, SectionOrigins, SectionPoints,
                                  outlineCodes, SectionPointCounts, true, i == -1, ZoneCount == 1);
            // Null when AddFootprintSpace dropped the plenum for an area under 1 m²; then no
            // floors or ceilings are made.
            if (plenum) {
                plenum->SetLevel(level);
                if (ZoneCount > 1) {
                    // The top plenum is roofed only when plenums are not on the bottom.
                    const TXJEnveloppeSurfaceType ceiling = i == top && !BP ? estRoof : estCeiling;
                    // With a bottom plenum, the lowest storey's plenum (-1, or 0 without
                    // underground) gets the soil floor; every other plenum floor is a plain floor.
                    const TXJEnveloppeSurfaceType floor =
                        BP ? ((i == -1 || (i == 0 && !UG)) ? estSoilFloor : estFloor) : estFloor;
                    // Plain floors and ceilings, and those of a non-convex plenum, are laid zone
                    // by zone, each polygon placed from its zone origin.
                    for (int k = 0; k < ZoneCount; ++k) {
                        rTXJxyzValues zo;
                        GetVertexFromCoefs(ZoneOrigins[static_cast<std::size_t>(k)], zo);
                        const auto [first, n] = zoneRows(k);
                        aTXJxyzValues zp;
                        for (std::size_t r = 0; r < n; ++r)
                            zp.push_back(GetVertexFromCoefsAt(ZonePoints[first + r], zo));
                        const int count = static_cast<int>(zp.size());
                        if (floor == estFloor || !plenum->IsConvex()) plenum->NewFloorOrCeiling(floor, 0, count, zp);
                        if (ceiling == estCeiling || !plenum->IsConvex())
                            plenum->NewFloorOrCeiling(ceiling, FPlenumHeight, count, zp);
                    }
                    const int n = static_cast<int>(points.size());
                    // A convex plenum gets its soil floor and roof as one polygon over the whole
                    // outline instead.
                    if (floor == estSoilFloor && plenum->IsConvex()) plenum->NewFloorOrCeiling(floor, 0, n, points);
                    if (ceiling == estRoof && plenum->IsConvex())
                        plenum->NewFloorOrCeiling(ceiling, FPlenumHeight, n, points);
                }
            }
        }
        // One space per zone per storey, each with its walls, floor and ceiling from
        // AddFootprintSpace.
        for (int k = 0; k < ZoneCount; ++k) {
            rTXJxyzValues origin;
            GetVertexFromCoefs(ZoneOrigins[static_cast<std::size_t>(k)], origin);
            // Asked with 1 where the plenum asked with 0 for the same storey.
            origin.z = FindFloorLevel(i + 1, 1, false);
            const auto [first, n] = zoneRows(k);
            aTXJxyzValues points(n);
            // Zone points stay relative to the zone origin, as the tables write them.
            for (std::size_t r = 0; r < n; ++r) GetVertexFromCoefs(ZonePoints[first + r], points[r]);
            // The zone's own slice of edge codes, aligned with its points by zoneRows.
            const std::vector<int> codes(ZoneEdges.begin() + static_cast<std::ptrdiff_t>(first),
                                         ZoneEdges.begin() + static_cast<std::ptrdiff_t>(first + n));
            TXJGeometricSpace* space =
                AddFootprintSpace(i, k, static_cast<int>(n), SectionCount, origin, points, SectionOrigins,
                                  SectionPoints, codes, SectionPointCounts, false, i == -1, true);
            // Null when the zone's area is under 1 m²; that zone then has no space on this storey.
            if (space) space->SetLevel(level);
        }
    }
}

TXJGeometricSpace* TXJCustomBuildingGeometry::AddFootprintSpace(
    int level, int section, int pointCount, int SectionCount, const rTXJxyzValues& origin, const aTXJxyzValues& points,
    std::span<const TXJCoefRow> SectionOrigins, std::span<const TXJCoefRow> SectionPoints,
    const std::vector<int>& boundary, std::span<const int> SectionPointCounts, bool isPlenum, bool isUnderGround,
    bool withFloors)
{
    // Drops polygons under 1 m² and returns null, which both callers check.
    if (PolygonArea(points, true) < 1.0) return nullptr;
    TXJGeometricSpace* space =
        CreateGeometricSpace(level, section, pointCount, isPlenum, isUnderGround, origin, FAzimuth, points, boundary);
    // Walls and windows are added before the early return, so a plenum without floors here still
    // gets them.
    space->AddWallsAndWindows();
    // BuildFootprint passes false for plenums of layouts with several zones and lays those floors
    // itself.
    if (!withFloors) return space;
    const bool BP = HaveBottomPlenum();
    const bool plenums = HavePlenum();
    const int top = FNbOfFloors - 1;
    TXJEnveloppeSurfaceType floor = estFloor;
    // A plain floor unless this is the lowest storey. Without underground or plenums, a storey-0
    // space gets a soil floor: its isPlenum (false) equals BP (false).
    if (!((!isUnderGround && level >= 1) || (level == 0 && HaveUnderGround()))) {
        if (isPlenum == BP)
            floor = estSoilFloor;
        else
            floor = plenums ? estFloor : estSoilFloor;
    }
    TXJEnveloppeSurfaceType ceiling = estCeiling;
    // On the top storey, the roof goes to the plenum when plenums are on top, or to the space when
    // they are at the bottom. With no plenums the space is roofed: isPlenum equals BP, and plenums
    // is false.
    if (level == top) {
        if (isPlenum != BP)
            ceiling = estRoof;
        else
            ceiling = plenums ? estCeiling : estRoof;
    }
    const double height = FindFloorHeight(space->LevelNo(), space->SectionNo());
    // Only the first pointCount points, with pointCount clamped to [0, points.size()], so a count
    // above the points given cannot read past them.
    const aTXJxyzValues used(points.begin(),
                             points.begin() + std::clamp(pointCount, 0, static_cast<int>(points.size())));
    // A convex polygon takes one floor at 0 and one ceiling at the storey height.
    if (IsConvexPolygon(used)) {
        const int n = static_cast<int>(used.size());
        space->NewFloorOrCeiling(floor, 0, n, used);
        space->NewFloorOrCeiling(ceiling, height, n, used);
        return space;
    }
    std::size_t first = 0;
    // Otherwise each section gets its own floor and ceiling. first walks the flat SectionPoints by
    // the counts, and the loop stops at SectionCount or the counts' size, whichever comes first.
    for (int s = 0; s < SectionCount && s < static_cast<int>(SectionPointCounts.size()); ++s) {
        const auto n = static_cast<std::size_t>(SectionPointCounts[static_cast<std::size_t>(s)]);
        rTXJxyzValues so;
        GetVertexFromCoefs(SectionOrigins[static_cast<std::size_t>(s)], so);
        aTXJxyzValues sp;
        // The sections are in footprint coordinates, the space's points relative to its origin.
        for (std::size_t r = 0; r < n; ++r) {
            // The section point is placed from its section origin, then shifted by the space's
            // origin.
            rTXJxyzValues p = GetVertexFromCoefsAt(SectionPoints[first + r], so);
            sp.push_back({p.x - origin.x, p.y - origin.y, p.z});
        }
        first += n;
        space->NewFloorOrCeiling(floor, 0, static_cast<int>(n), sp);
        space->NewFloorOrCeiling(ceiling, height, static_cast<int>(n), sp);
    }
    return space;
}

namespace {

using TCustom = TXJCustomBuildingGeometry;

// Both take doubles, so calls such as Max(..., 0) with an int literal compile, where std::max
// would need matching types.
double Max(double a, double b) { return std::max(a, b); }
double Min(double a, double b) { return std::min(a, b); }

// 0.785 rad, about 45 degrees: the cut or slope counts as north when it is closer to east-west.
constexpr long double QuarterTurn = 0.785L;

// The footprint's own values after the common dump, in a level of their own.
void VlistOwn(TXJCustomBuildingGeometry& g, TXJvarList& sl,
              std::initializer_list<std::pair<const char*, double>> values)
{
    // Opens a node titled with the shape's name; DecLevel below closes it, so both must stay
    // paired.
    sl.AddNodeAndTitle(std::string(BuildingGeometryNames(g.TypeOf())));
    // CutAngle is passed 2 where the other values are passed 4; every value is passed 15.
    for (const auto& [key, value] : values) sl.addFmt(key, value, std::string_view(key) == "CutAngle" ? 2 : 4, 15);
    sl.DecLevel(1);
}

}   // namespace

// ---------------------------------------------------------------------------------------------------------
// TXJRectangleBuildingGeometry

TXJRectangleBuildingGeometry::TXJRectangleBuildingGeometry() {}

// Never below K(3, 1)·FMinDepth, whatever the raw length; the area and columns use this clamped
// value.
double TXJRectangleBuildingGeometry::GetLength1() const { return Max(TCustom::GetLength1(), K(3, 1) * FMinDepth); }

double TXJRectangleBuildingGeometry::GetWidth1() const { return Max(TCustom::GetWidth1(), K(3, 1) * FMinDepth); }

double TXJRectangleBuildingGeometry::GetArea() const { return GetLength1() * GetWidth1(); }

void TXJRectangleBuildingGeometry::Columns(std::array<double, 6>& X, std::array<double, 6>& Y) const
{
    // Ordered as the rectangle's symbols: L1 and d in x, W1 and d in y; the other columns are 0.
    X = {GetLength1(), NormDepth(), 0, 0, 0, 0};
    Y = {GetWidth1(), NormDepth(), 0, 0, 0, 0};
}

// ---------------------------------------------------------------------------------------------------------
// TXJCourtYardBuildingGeometry

TXJCourtYardBuildingGeometry::TXJCourtYardBuildingGeometry() {}

// Never below K(7, 3)·FMinDepth.
double TXJCourtYardBuildingGeometry::GetLength1() const { return Max(TCustom::GetLength1(), K(7, 3) * FMinDepth); }

double TXJCourtYardBuildingGeometry::GetWidth1() const { return Max(TCustom::GetWidth1(), K(7, 3) * FMinDepth); }

double TXJCourtYardBuildingGeometry::GetLength2() const
{
    // Clamped to at most L1 − K(6, 2)·FMinDepth, then at least FMinDepth; the lower bound is
    // applied last, so it wins if L1 leaves no room.
    return Max(Min(TCustom::GetLength2(), GetLength1() - K(6, 2) * FMinDepth), FMinDepth);
}

double TXJCourtYardBuildingGeometry::GetWidth2() const
{
    return Max(Min(TCustom::GetWidth2(), GetWidth1() - K(6, 2) * FMinDepth), FMinDepth);
}

// The outer rectangle less the court, both from clamped values.
double TXJCourtYardBuildingGeometry::GetArea() const { return GetLength1() * GetWidth1() - GetLength2() * GetWidth2(); }

// 1 and 3 add the outer and court lengths, 2 and 4 the outer and court widths; any other o gives
// 0.
double TXJCourtYardBuildingGeometry::GetWallsLength(int o) const
{
    if (o == 1 || o == 3) return GetLength1() + GetLength2();
    if (o == 2 || o == 4) return GetWidth1() + GetWidth2();
    return 0;
}

// Run by ExecuteGeom before Columns reads DH and DV. With L1 = 30, L2 = 10 and depth 3, FDepthHor
// = (30 − 10 − 12) / 2 = 4.
void TXJCourtYardBuildingGeometry::ExecuteDerived()
{
    FDepthHor = (GetLength1() - GetLength2() - 4 * NormDepth()) / 2;
    FDepthVer = (GetWidth1() - GetWidth2() - 4 * NormDepth()) / 2;
}

void TXJCourtYardBuildingGeometry::Columns(std::array<double, 6>& X, std::array<double, 6>& Y) const
{
    // Ordered as the court yard's symbols: L1, d, DH, L2 in x; W1, d, DV, W2 in y.
    X = {GetLength1(), NormDepth(), FDepthHor, GetLength2(), 0, 0};
    Y = {GetWidth1(), NormDepth(), FDepthVer, GetWidth2(), 0, 0};
}

// ---------------------------------------------------------------------------------------------------------
// TXJHshapeBuildingGeometry

TXJHshapeBuildingGeometry::TXJHshapeBuildingGeometry() {}

// H shape: length at least K(7, 3)·FMinDepth, width at least K(5, 3)·FMinDepth.
double TXJHshapeBuildingGeometry::GetLength1() const { return Max(TCustom::GetLength1(), K(7, 3) * FMinDepth); }

double TXJHshapeBuildingGeometry::GetWidth1() const { return Max(TCustom::GetWidth1(), K(5, 3) * FMinDepth); }

double TXJHshapeBuildingGeometry::GetWidth2() const
{
    // At most W1 but at least K(5, 3)·FMinDepth; the lower bound is applied last.
    return Max(Min(TCustom::GetWidth2(), GetWidth1()), K(5, 3) * FMinDepth);
}

double TXJHshapeBuildingGeometry::GetEnd1() const
{
    // Bounded by L1 less the raw second end and FMinDepth, so GetEnd1 and GetEnd2 never call each
    // other.
    return Max(Min(TCustom::GetEnd1(), GetLength1() - TCustom::GetEnd2() - FMinDepth), K(3, 1) * FMinDepth);
}

double TXJHshapeBuildingGeometry::GetEnd2() const
{
    return Max(Min(TCustom::GetEnd2(), GetLength1() - TCustom::GetEnd1() - FMinDepth), K(3, 1) * FMinDepth);
}

double TXJHshapeBuildingGeometry::GetOffSet1() const
{
    // Uses the clamped GetOffSet2, which reads the raw first offset, so the chain ends there.
    return Max(Min(TCustom::GetOffSet1(), GetWidth2() - GetOffSet2() - K(3, 1) * FMinDepth), FMinDepth);
}

double TXJHshapeBuildingGeometry::GetOffSet2() const
{
    return Max(Min(TCustom::GetOffSet2(), GetWidth2() - TCustom::GetOffSet1() - K(3, 1) * FMinDepth), FMinDepth);
}

double TXJHshapeBuildingGeometry::GetOffSet3() const
{
    // Between 0 and W1 − W2.
    return Max(Min(TCustom::GetOffSet3(), GetWidth1() - GetWidth2()), 0);
}

double TXJHshapeBuildingGeometry::GetArea() const
{
    // Two wings (E1 by W2, E2 by W1) plus the bar between them, W2 − O1 − O2 deep.
    return GetEnd1() * GetWidth2() + GetEnd2() * GetWidth1() +
        (GetLength1() - GetEnd1() - GetEnd2()) * (GetWidth2() - GetOffSet1() - GetOffSet2());
}

double TXJHshapeBuildingGeometry::GetWallsLength(int o) const
{
    if (o == 1 || o == 3) return GetLength1();
    // 2 and 4 add both offsets to W1; 1 and 3 give L1; any other o gives 0.
    if (o == 2 || o == 4) return GetWidth1() + GetOffSet1() + GetOffSet2();
    return 0;
}

void TXJHshapeBuildingGeometry::Columns(std::array<double, 6>& X, std::array<double, 6>& Y) const
{
    // Ordered as the H shape's symbols: L1, d, E1, E2 in x; W1, d, W2, O1, O2, O3 in y.
    X = {GetLength1(), NormDepth(), GetEnd1(), GetEnd2(), 0, 0};
    Y = {GetWidth1(), NormDepth(), GetWidth2(), GetOffSet1(), GetOffSet2(), GetOffSet3()};
}

// ---------------------------------------------------------------------------------------------------------
// TXJLshapeBuildingGeometry

TXJLshapeBuildingGeometry::TXJLshapeBuildingGeometry() {}

// L shape: both sides at least K(4, 2)·FMinDepth.
double TXJLshapeBuildingGeometry::GetLength1() const { return Max(TCustom::GetLength1(), K(4, 2) * FMinDepth); }

double TXJLshapeBuildingGeometry::GetWidth1() const { return Max(TCustom::GetWidth1(), K(4, 2) * FMinDepth); }

double TXJLshapeBuildingGeometry::GetEnd1() const
{
    // At most W1 − FMinDepth, at least K(3, 1)·FMinDepth.
    return Max(Min(TCustom::GetEnd1(), GetWidth1() - FMinDepth), K(3, 1) * FMinDepth);
}

double TXJLshapeBuildingGeometry::GetEnd2() const
{
    return Max(Min(TCustom::GetEnd2(), GetLength1() - FMinDepth), K(3, 1) * FMinDepth);
}

double TXJLshapeBuildingGeometry::GetArea() const
{
    // The strip L1 by E1 plus the arm E2 wide over the remaining W1 − E1.
    return GetLength1() * GetEnd1() + (GetWidth1() - GetEnd1()) * GetEnd2();
}

void TXJLshapeBuildingGeometry::Columns(std::array<double, 6>& X, std::array<double, 6>& Y) const
{
    // The x columns take E2 and the y columns E1, matching the L shape's symbols.
    X = {GetLength1(), NormDepth(), GetEnd2(), 0, 0, 0};
    Y = {GetWidth1(), NormDepth(), GetEnd1(), 0, 0, 0};
}

// ---------------------------------------------------------------------------------------------------------
// TXJSshapeBuildingGeometry

TXJSshapeBuildingGeometry::TXJSshapeBuildingGeometry() {}

// S shape: length at least K(5, 3)·FMinDepth, width at least K(4, 3)·FMinDepth.
double TXJSshapeBuildingGeometry::GetLength1() const { return Max(TCustom::GetLength1(), K(5, 3) * FMinDepth); }

double TXJSshapeBuildingGeometry::GetWidth1() const { return Max(TCustom::GetWidth1(), K(4, 3) * FMinDepth); }

double TXJSshapeBuildingGeometry::GetEnd1() const
{
    // Uses the clamped GetEnd2, which reads the raw GetEnd1, so the two never recurse.
    return Max(Min(TCustom::GetEnd1(), GetWidth1() - GetEnd2() - FMinDepth), K(3, 1) * FMinDepth);
}

double TXJSshapeBuildingGeometry::GetEnd2() const
{
    return Max(Min(TCustom::GetEnd2(), GetWidth1() - TCustom::GetEnd1() - FMinDepth), K(3, 1) * FMinDepth);
}

double TXJSshapeBuildingGeometry::GetOffSet1() const
{
    // Same pattern for the offsets: the clamped GetOffSet2 reads the raw first offset.
    return Max(Min(TCustom::GetOffSet1(), GetLength1() - GetOffSet2() - K(3, 1) * FMinDepth), FMinDepth);
}

double TXJSshapeBuildingGeometry::GetOffSet2() const
{
    return Max(Min(TCustom::GetOffSet2(), GetLength1() - TCustom::GetOffSet1() - K(3, 1) * FMinDepth), FMinDepth);
}

double TXJSshapeBuildingGeometry::GetArea() const
{
    // The full rectangle less the two cut-out corners, (W1 − E1) by O1 and (W1 − E2) by O2.
    return GetLength1() * GetWidth1() - (GetWidth1() - GetEnd1()) * GetOffSet1() -
        (GetWidth1() - GetEnd2()) * GetOffSet2();
}

void TXJSshapeBuildingGeometry::Columns(std::array<double, 6>& X, std::array<double, 6>& Y) const
{
    // x takes L1, d, O1, O2 and y takes W1, d, E1, E2, as the S shape's symbols list them.
    X = {GetLength1(), NormDepth(), GetOffSet1(), GetOffSet2(), 0, 0};
    Y = {GetWidth1(), NormDepth(), GetEnd1(), GetEnd2(), 0, 0};
}

// ---------------------------------------------------------------------------------------------------------
// TXJTshapeBuildingGeometry

TXJTshapeBuildingGeometry::TXJTshapeBuildingGeometry() {}

// T shape: length at least K(5, 3)·FMinDepth, width at least K(4, 2)·FMinDepth.
double TXJTshapeBuildingGeometry::GetLength1() const { return Max(TCustom::GetLength1(), K(5, 3) * FMinDepth); }

double TXJTshapeBuildingGeometry::GetWidth1() const { return Max(TCustom::GetWidth1(), K(4, 2) * FMinDepth); }

double TXJTshapeBuildingGeometry::GetEnd1() const
{
    return Max(Min(TCustom::GetEnd1(), GetWidth1() - FMinDepth), K(3, 1) * FMinDepth);
}

double TXJTshapeBuildingGeometry::GetEnd2() const
{
    // Leaves at least two FMinDepth of length beside the stem.
    return Max(Min(TCustom::GetEnd2(), GetLength1() - 2 * FMinDepth), K(3, 1) * FMinDepth);
}

double TXJTshapeBuildingGeometry::GetOffSet1() const
{
    // At most L1 − E2 − FMinDepth, at least FMinDepth.
    return Max(Min(TCustom::GetOffSet1(), GetLength1() - GetEnd2() - FMinDepth), FMinDepth);
}

double TXJTshapeBuildingGeometry::GetArea() const
{
    // The bar L1 by E1 plus the stem E2 wide over W1 − E1.
    return GetLength1() * GetEnd1() + (GetWidth1() - GetEnd1()) * GetEnd2();
}

void TXJTshapeBuildingGeometry::Columns(std::array<double, 6>& X, std::array<double, 6>& Y) const
{
    // x takes L1, d, E2, O1 and y takes W1, d, E1, as the T shape's symbols list them.
    X = {GetLength1(), NormDepth(), GetEnd2(), GetOffSet1(), 0, 0};
    Y = {GetWidth1(), NormDepth(), GetEnd1(), 0, 0, 0};
}

// ---------------------------------------------------------------------------------------------------------
// TXJUshapeBuildingGeometry

TXJUshapeBuildingGeometry::TXJUshapeBuildingGeometry() {}

// U shape: length at least K(7, 3)·FMinDepth, width at least K(4, 2)·FMinDepth.
double TXJUshapeBuildingGeometry::GetLength1() const { return Max(TCustom::GetLength1(), K(7, 3) * FMinDepth); }

double TXJUshapeBuildingGeometry::GetWidth1() const { return Max(TCustom::GetWidth1(), K(4, 2) * FMinDepth); }

double TXJUshapeBuildingGeometry::GetWidth2() const
{
    // At most W1, at least K(4, 2)·FMinDepth, the lower bound applied last.
    return Max(Min(TCustom::GetWidth2(), GetWidth1()), K(4, 2) * FMinDepth);
}

double TXJUshapeBuildingGeometry::GetEnd1() const
{
    // Reads the raw other end, so GetEnd1 and GetEnd2 never call each other.
    return Max(Min(TCustom::GetEnd1(), GetLength1() - TCustom::GetEnd2() - FMinDepth), K(3, 1) * FMinDepth);
}

double TXJUshapeBuildingGeometry::GetEnd2() const
{
    return Max(Min(TCustom::GetEnd2(), GetLength1() - TCustom::GetEnd1() - FMinDepth), K(3, 1) * FMinDepth);
}

double TXJUshapeBuildingGeometry::GetOffSet1() const
{
    // At most W1 − K(3, 1)·FMinDepth, but at least W1 + FMinDepth − W2, applied last.
    return Max(Min(TCustom::GetOffSet1(), GetWidth1() - K(3, 1) * FMinDepth), GetWidth1() + FMinDepth - GetWidth2());
}

double TXJUshapeBuildingGeometry::GetArea() const
{
    // Two arms (E1 by W1, E2 by W2) plus the base between them, W1 − O1 deep.
    return GetEnd1() * GetWidth1() + GetEnd2() * GetWidth2() +
        (GetLength1() - GetEnd1() - GetEnd2()) * (GetWidth1() - GetOffSet1());
}

double TXJUshapeBuildingGeometry::GetWallsLength(int o) const
{
    if (o == 1 || o == 3) return GetLength1();
    // 2 and 4 give W2 + O1; 1 and 3 give L1; any other o gives 0.
    if (o == 2 || o == 4) return GetWidth2() + GetOffSet1();
    return 0;
}

void TXJUshapeBuildingGeometry::Columns(std::array<double, 6>& X, std::array<double, 6>& Y) const
{
    // x takes L1, d, E1, E2 and y takes W1, d, W2, O1, as the U shape's symbols list them.
    X = {GetLength1(), NormDepth(), GetEnd1(), GetEnd2(), 0, 0};
    Y = {GetWidth1(), NormDepth(), GetWidth2(), GetOffSet1(), 0, 0};
}

// ---------------------------------------------------------------------------------------------------------
// TXJWshapeBuildingGeometry

TXJWshapeBuildingGeometry::TXJWshapeBuildingGeometry() {}

// W shape: both sides at least K(5, 3)·FMinDepth.
double TXJWshapeBuildingGeometry::GetLength1() const { return Max(TCustom::GetLength1(), K(5, 3) * FMinDepth); }

double TXJWshapeBuildingGeometry::GetWidth1() const { return Max(TCustom::GetWidth1(), K(5, 3) * FMinDepth); }

double TXJWshapeBuildingGeometry::GetEnd1() const
{
    // Uses the clamped GetOffSet2, which reads the raw GetEnd1, so the chain ends there.
    return Max(Min(TCustom::GetEnd1(), GetLength1() - FMinDepth - GetOffSet2()), K(3, 1) * FMinDepth);
}

double TXJWshapeBuildingGeometry::GetEnd2() const
{
    // Likewise uses the clamped GetOffSet1, which reads the raw GetEnd2.
    return Max(Min(TCustom::GetEnd2(), GetWidth1() - FMinDepth - GetOffSet1()), K(3, 1) * FMinDepth);
}

double TXJWshapeBuildingGeometry::GetOffSet1() const
{
    return Max(Min(TCustom::GetOffSet1(), GetWidth1() - TCustom::GetEnd2() - FMinDepth), FMinDepth);
}

double TXJWshapeBuildingGeometry::GetOffSet2() const
{
    return Max(Min(TCustom::GetOffSet2(), GetLength1() - TCustom::GetEnd1() - FMinDepth), FMinDepth);
}

double TXJWshapeBuildingGeometry::GetArea() const
{
    // The main block (W1 − O1) by (L1 − O2) plus the two arms, E1 by O1 and E2 by O2.
    return (GetWidth1() - GetOffSet1()) * (GetLength1() - GetOffSet2()) + GetEnd1() * GetOffSet1() +
        GetEnd2() * GetOffSet2();
}

void TXJWshapeBuildingGeometry::Columns(std::array<double, 6>& X, std::array<double, 6>& Y) const
{
    // x takes L1, d, E1, O2 and y takes W1, d, E2, O1, as the W shape's symbols list them.
    X = {GetLength1(), NormDepth(), GetEnd1(), GetOffSet2(), 0, 0};
    Y = {GetWidth1(), NormDepth(), GetEnd2(), GetOffSet1(), 0, 0};
}

// ---------------------------------------------------------------------------------------------------------
// TXJYshapeBuildingGeometry

TXJYshapeBuildingGeometry::TXJYshapeBuildingGeometry() {}

// Y shape: length at least K(7, 3)·FMinDepth, width at least K(5, 3)·FMinDepth.
double TXJYshapeBuildingGeometry::GetLength1() const { return Max(TCustom::GetLength1(), K(7, 3) * FMinDepth); }

double TXJYshapeBuildingGeometry::GetWidth1() const { return Max(TCustom::GetWidth1(), K(5, 3) * FMinDepth); }

double TXJYshapeBuildingGeometry::GetEnd1() const
{
    // At most L1 − 2·FMinDepth, at least K(3, 1)·FMinDepth.
    return Max(Min(TCustom::GetEnd1(), GetLength1() - 2 * FMinDepth), K(3, 1) * FMinDepth);
}

double TXJYshapeBuildingGeometry::GetEnd2() const
{
    // The left arm as it will be clamped from below, so that the arms never overlap.
    const double left = Max(TCustom::GetLength2(), K(3, 1) * FMinDepth);
    return Max(Min(TCustom::GetEnd2(), GetLength1() - left - FMinDepth), K(3, 1) * FMinDepth);
}

double TXJYshapeBuildingGeometry::GetLength2() const
{
    // Uses the clamped GetEnd2, which reads only the raw length, so the two do not recurse.
    return Max(Min(TCustom::GetLength2(), GetLength1() - GetEnd2() - FMinDepth), K(3, 1) * FMinDepth);
}

double TXJYshapeBuildingGeometry::GetWidth2() const
{
    // At most W1 − K(4, 2)·FMinDepth, at least FMinDepth.
    return Max(Min(TCustom::GetWidth2(), GetWidth1() - K(4, 2) * FMinDepth), FMinDepth);
}

double TXJYshapeBuildingGeometry::GetOffSet1() const
{
    return Max(Min(TCustom::GetOffSet1(), GetWidth1() - GetWidth2() - K(3, 1) * FMinDepth), FMinDepth);
}

double TXJYshapeBuildingGeometry::GetOffSet2() const
{
    // Never more than O1, and at least FMinDepth, applied last.
    return Max(Min(TCustom::GetOffSet2(), GetOffSet1()), FMinDepth);
}

double TXJYshapeBuildingGeometry::GetOffSet3() const
{
    // At most L1 − E1 − FMinDepth, at least FMinDepth.
    return Max(Min(TCustom::GetOffSet3(), GetLength1() - GetEnd1() - FMinDepth), FMinDepth);
}

double TXJYshapeBuildingGeometry::GetArea() const
{
    // Sums the left arm O1 by L2, the right arm O2 by E2, the stem W2 by E1 and the body L1 deep
    // over W1 − O1 − W2.
    return GetOffSet1() * GetLength2() + GetOffSet2() * GetEnd2() + GetWidth2() * GetEnd1() +
        (GetWidth1() - GetOffSet1() - GetWidth2()) * GetLength1();
}

void TXJYshapeBuildingGeometry::Columns(std::array<double, 6>& X, std::array<double, 6>& Y) const
{
    // Six x columns, L1, d, L2, E1, E2, O3; y has five symbols, so Y[5] is 0.
    X = {GetLength1(), NormDepth(), GetLength2(), GetEnd1(), GetEnd2(), GetOffSet3()};
    Y = {GetWidth1(), NormDepth(), GetWidth2(), GetOffSet1(), GetOffSet2(), 0};
}

// ---------------------------------------------------------------------------------------------------------
// TXJPlusShapeBuildingGeometry

TXJPlusShapeBuildingGeometry::TXJPlusShapeBuildingGeometry() {}

// Plus shape: both sides at least K(5, 3)·FMinDepth.
double TXJPlusShapeBuildingGeometry::GetLength1() const { return Max(TCustom::GetLength1(), K(5, 3) * FMinDepth); }

double TXJPlusShapeBuildingGeometry::GetWidth1() const { return Max(TCustom::GetWidth1(), K(5, 3) * FMinDepth); }

double TXJPlusShapeBuildingGeometry::GetEnd1() const
{
    // At most L1 − K(4, 2)·FMinDepth, at least K(3, 1)·FMinDepth.
    return Max(Min(TCustom::GetEnd1(), GetLength1() - K(4, 2) * FMinDepth), K(3, 1) * FMinDepth);
}

double TXJPlusShapeBuildingGeometry::GetEnd2() const
{
    return Max(Min(TCustom::GetEnd2(), GetWidth1() - K(4, 2) * FMinDepth), K(3, 1) * FMinDepth);
}

void TXJPlusShapeBuildingGeometry::Vlist(TXJvarList& sl)
{
    // The common dump first; VlistOwn then adds the arm offsets in a node of their own.
    TXJCustomBuildingGeometry::Vlist(sl);
    VlistOwn(*this, sl, {{"OffSet11", OffSet11()}, {"OffSet22", OffSet22()}});
}

double TXJPlusShapeBuildingGeometry::GetArea() const
{
    // The enclosing box less its four corners, which together measure (L1 − E1) by (W1 − E2).
    return GetLength1() * GetWidth1() - (GetLength1() - GetEnd1()) * (GetWidth1() - GetEnd2());
}

void TXJPlusShapeBuildingGeometry::Columns(std::array<double, 6>& X, std::array<double, 6>& Y) const
{
    // The P11 and P22 columns take OffSet11 and OffSet22 as they stand.
    X = {GetLength1(), NormDepth(), OffSet11(), GetEnd1(), 0, 0};
    Y = {GetWidth1(), NormDepth(), OffSet22(), GetEnd2(), 0, 0};
}

// ---------------------------------------------------------------------------------------------------------
// TXJCutRectangleBuildingGeometry

TXJCutRectangleBuildingGeometry::TXJCutRectangleBuildingGeometry() {}

// Cut rectangle: both sides at least K(3, 2)·FMinDepth.
double TXJCutRectangleBuildingGeometry::GetLength1() const { return Max(TCustom::GetLength1(), K(3, 2) * FMinDepth); }

double TXJCutRectangleBuildingGeometry::GetWidth1() const { return Max(TCustom::GetWidth1(), K(3, 2) * FMinDepth); }

double TXJCutRectangleBuildingGeometry::GetEnd1() const
{
    // At most W1 − FMinDepth, at least K(2, 1)·FMinDepth.
    return Max(Min(TCustom::GetEnd1(), GetWidth1() - FMinDepth), K(2, 1) * FMinDepth);
}

double TXJCutRectangleBuildingGeometry::GetEnd2() const
{
    return Max(Min(TCustom::GetEnd2(), GetLength1() - FMinDepth), K(2, 1) * FMinDepth);
}

void TXJCutRectangleBuildingGeometry::Vlist(TXJvarList& sl)
{
    TXJCustomBuildingGeometry::Vlist(sl);
    // CutAngle is stored in radians and written in degrees.
    VlistOwn(*this, sl,
             {{"CutAngle", FCutAngle * 180 / std::numbers::pi}, {"Xoffset", FXoffset}, {"Yoffset", FYoffset}});
}

double TXJCutRectangleBuildingGeometry::GetArea() const
{
    // The rectangle less the cut-off triangle, whose legs are L1 − E2 and W1 − E1.
    return GetLength1() * GetWidth1() - (GetLength1() - GetEnd2()) * (GetWidth1() - GetEnd1()) / 2;
}

double TXJCutRectangleBuildingGeometry::GetWallsLength(int o) const
{
    // The cut's length is the hypotenuse of the cut-off triangle; it is added to side 1 when the
    // cut counts as north, else to side 2.
    const double cut = std::hypot(GetWidth1() - GetEnd1(), GetLength1() - GetEnd2());
    const bool north = static_cast<long double>(FCutAngle) >= QuarterTurn;
    switch (o) {
    case 1: return GetEnd2() + (north ? cut : 0);
    case 2: return GetEnd1() + (north ? 0 : cut);
    case 3: return GetLength1();
    case 4: return GetWidth1();
    default: return 0;
    }
}

void TXJCutRectangleBuildingGeometry::ExecuteDerived()
{
    // The angle whose tangent is the horizontal leg over the vertical one. With both legs 6 it is
    // 0.7854, just over QuarterTurn, so a 45-degree cut counts as north.
    FCutAngle = std::atan2(GetLength1() - GetEnd2(), GetWidth1() - GetEnd1());
    // Offsets of the inner zone's corner from the cut. With a 45-degree cut and a depth of 4, both
    // are tan(π/8)·4 ≈ 1.657.
    FXoffset = std::tan((std::numbers::pi / 2 - FCutAngle) / 2) * NormDepth();
    FYoffset = std::tan(FCutAngle / 2) * NormDepth();
}

void TXJCutRectangleBuildingGeometry::Columns(std::array<double, 6>& X, std::array<double, 6>& Y) const
{
    // XO and YO come from ExecuteDerived, so it must run before the points are placed.
    X = {GetLength1(), NormDepth(), GetEnd2(), FXoffset, 0, 0};
    Y = {GetWidth1(), NormDepth(), GetEnd1(), FYoffset, 0, 0};
}

// ---------------------------------------------------------------------------------------------------------
// TXJTrapezeBuildingGeometry

TXJTrapezeBuildingGeometry::TXJTrapezeBuildingGeometry() {}

// Trapeze: length at least K(3, 1)·FMinDepth, first width at least K(4, 2)·FMinDepth.
double TXJTrapezeBuildingGeometry::GetLength1() const { return Max(TCustom::GetLength1(), K(3, 1) * FMinDepth); }

double TXJTrapezeBuildingGeometry::GetWidth1() const { return Max(TCustom::GetWidth1(), K(4, 2) * FMinDepth); }

double TXJTrapezeBuildingGeometry::GetWidth2() const
{
    // Bound by the first width, not by the last build's extent: two builds give the same footprint.
    return Max(Min(TCustom::GetWidth2(), GetWidth1() - FMinDepth), K(3, 1) * FMinDepth);
}

void TXJTrapezeBuildingGeometry::Vlist(TXJvarList& sl)
{
    TXJCustomBuildingGeometry::Vlist(sl);
    // CutAngle is stored in radians and written in degrees.
    VlistOwn(*this, sl,
             {{"CutAngle", FCutAngle * 180 / std::numbers::pi},
              {"YoffsetLeft", FYoffsetLeft},
              {"YoffsetRight", FYoffsetRight}});
}

// Mean of the two widths times the length.
double TXJTrapezeBuildingGeometry::GetArea() const { return (GetWidth1() + GetWidth2()) * GetLength1() / 2; }

double TXJTrapezeBuildingGeometry::GetWallsLength(int o) const
{
    // The slanted side's length; it goes to side 1 when the slope counts as north, else to side 2
    // with W2.
    const double slope = std::hypot(GetWidth1() - GetWidth2(), GetLength1());
    const bool north = static_cast<long double>(FCutAngle) >= QuarterTurn;
    switch (o) {
    case 1: return north ? slope : 0;
    case 2: return GetWidth2() + (north ? 0 : slope);
    case 3: return GetLength1();
    case 4: return GetWidth1();
    default: return 0;
    }
}

void TXJTrapezeBuildingGeometry::ExecuteDerived()
{
    // Equal widths give atan2(L1, 0) = π/2, which counts as north. L1 = 10 with W1 − W2 = 10 gives
    // 0.7854, also north.
    FCutAngle = std::atan2(GetLength1(), GetWidth1() - GetWidth2());
    // At 45 degrees, YR = tan(π/8)·d ≈ 0.414·d and YL = d / tan(π/8) ≈ 2.414·d; at 90 degrees both
    // equal d.
    FYoffsetRight = std::tan(FCutAngle / 2) * NormDepth();
    FYoffsetLeft = NormDepth() / std::tan(FCutAngle / 2);
}

void TXJTrapezeBuildingGeometry::Columns(std::array<double, 6>& X, std::array<double, 6>& Y) const
{
    X = {GetLength1(), NormDepth(), 0, 0, 0, 0};
    // The trapeze has no fourth y symbol, so Y[3] is 0; YL and YR fill columns 4 and 5.
    Y = {GetWidth1(), NormDepth(), GetWidth2(), 0, FYoffsetLeft, FYoffsetRight};
}
