/*
 * Implements the window, door or glass door surface, which takes most of its identity from its
 * host surface FWall: the number, the tag and the horizontal or vertical flags all come from the
 * host. ExecuteSum22 lays the absolute vertices into a frame built on the host's reference vertex
 * and tilt. GetConstructionName and ExecuteLoad choose names and input sections by engine, using
 * the glass type of the space's outside window that faces the same way. Without a host, the tag
 * has no host part and RefNo falls back to the stored value.
 */
#include "TXJFenestrationSurface.h"

#include <algorithm>
#include <numbers>

#include "TXJCustomBuilding.h"
#include "TXJCustomBuildingGeometry.h"
#include "TXJCustomBuildingSpace.h"
#include "TXJCustomCalculation.h"
#include "TXJCustomInputFile.h"
#include "TXJCustomOutsideSurface.h"
#include "TXJvarList.h"
#include "XJ.EE.Sim.Eplus.Types.h"
#include "XJ.utils.h"

namespace {

// False when the building or its calculation is missing, so the tag then takes the dashed form.
bool IsDoe21Of(const TXJCustomBuilding* b) { return b && b->Calculation() && b->Calculation()->GetIsDoe21(); }

}   // namespace

// ---------------------------------------------------------------------------------------------------------
// TXJFenestrationSurface

TXJFenestrationSurface::TXJFenestrationSurface(TXJBuildingSurfaces* cSurfaces) : TXJCustomBuildingSurface(cSurfaces) {}

void TXJFenestrationSurface::ExecuteSum22()
{
    // With no host, or a host with no vertices, Points22 and Origin22 keep their previous values.
    if (!FWall || FWall->Vertices().Count() == 0) return;
    const TXJGeometricVertices& host = FWall->Vertices();
    // VertexNoOrigin is clamped to the host's vertex range, so an index out of range picks the
    // first or last vertex.
    const TXJGeometricVertice* ref = host.Items(std::clamp(FWall->VertexNoOrigin(), 0, host.Count() - 1));
    aTXJxyzValues pts;
    for (int i = 0; i < FVertices->Count(); ++i) {
        const rTXJxyzValues& a = FVertices->Items(i)->PtAbs.Start;
        const rTXJxyzValues rel{a.x - ref->PtAbs.Start.x, a.y - ref->PtAbs.Start.y, a.z - ref->PtAbs.Start.z};
        rTXJxyzValues turned, laid;
        // Each point is made relative to the reference vertex, turned about z by pi/2 minus that
        // vertex's azimuth, then turned about x by the host's tilt.
        RotatePointZOrigin(rel, turned, false, std::numbers::pi / 2 - ref->AzimuthRad());
        RotatePointXOrigin(turned, laid, true, FWall->Tilt());
        pts.push_back(laid);
    }
    FVertices->Points22 = pts;
    // The origin is the laid point nearest the zero vector, or zero when there are no vertices.
    FVertices->Origin22 = pts.empty() ? rTXJxyzValues{} : pts[static_cast<std::size_t>(NearestVertex(pts, {}))];
}

std::int32_t TXJFenestrationSurface::GetRefNo() const
{
    return FWall ? FWall->Windows().IndexOf(this) + 1 : StoredRefNo();
}

std::string TXJFenestrationSurface::GetTag() const
{
    const std::string two(SurfaceTypeShortCodes[FTypeOfSurface]);
    const std::string host = FWall ? FWall->GetTag() : std::string();
    // With host tag T, type code CC and number 3, DOE-2.1E gives "TCC3" and other engines give
    // "T-CC-3".
    if (IsDoe21Of(Building())) return host + two + std::to_string(GetRefNo());
    return host + "-" + two + "-" + std::to_string(GetRefNo());
}

bool TXJFenestrationSurface::GetIsHorizontal() const { return FWall && FWall->GetIsHorizontal(); }

bool TXJFenestrationSurface::GetIsVertical() const { return FWall && FWall->GetIsVertical(); }

void TXJFenestrationSurface::VlistValues(TXJvarList& sl)
{
    TXJCustomBuildingSurface::VlistValues(sl);
    sl.addFmt("Wall", FWall ? FWall->Name() : std::string());
}

// ---- Engine fields

namespace {

TXJCustomInputFile& Input() { return TXJCustomBuilding::InputFile(); }

bool ImportsMaterials(const TXJCustomBuildingGeometry* g) { return g && g->ImportMaterials(); }

}   // namespace

std::string TXJFenestrationSurface::GetConstructionName() const
{
    std::string n = TXJCustomBuildingSurface::GetConstructionName();
    const TXJCustomBuildingSpace* bs = BuildingSpace();
    // A given name is kept, and an empty one stays empty when materials are imported or there is
    // no building space.
    if (!n.empty() || ImportsMaterials(Geometry()) || !bs) return n;
    const TXJCustomBuilding* b = Building();
    const TXJCustomCalculation* calc = b ? b->Calculation() : nullptr;
    const std::string no = std::to_string(bs->RefNo());
    const TXJOrientation o = DirectionNESW();
    if (calc && calc->GetIsDoe())
        return std::string(SurfaceTypeCodes[FTypeOfSurface]) + "-" + std::string(OrientationCodes[o]) + "." + no;
    if (!calc || !calc->GetIsEplus()) return n;
    // gt2003 stays in place when the orientation is undefined or no outside window faces that way.
    TXJGlassType glass = gt2003;
    if (o != oUndefined)
        if (const TXJOutsideWindow* w = bs->OutsideWindows().WindowOfOrientation(o)) glass = w->GlassType();
    if (glass != gtUndefined) return std::string(EplusWindowConstructionNames[glass]);
    return (b ? b->TagConst() : std::string()) + "-" + std::string(SurfaceTypeShortCodes[FTypeOfSurface]) + "-" +
        std::string(OrientationCodes[o]) + "." + no;
}

void TXJFenestrationSurface::ExecuteLoad()
{
    TXJCustomBuildingSurface::ExecuteLoad();
    TXJCustomInputFile& input = Input();
    // The host's tag is written before the import check, so it is present even when materials are
    // imported.
    input.addText("SNAME", CleanEngineText(FWall ? FWall->GetTag() : std::string()));
    if (ImportsMaterials(Geometry())) return;
    const TXJCustomBuildingSpace* bs = BuildingSpace();
    TXJGlassType glass = gt2003;
    if (FDirection != oUndefined) {
        const TXJOutsideWindow* w = bs ? bs->OutsideWindows().WindowOfOrientation(DirectionNESW()) : nullptr;
        // When an orientation is set but no window matches it, glass becomes undefined and no
        // section is added.
        glass = w ? w->GlassType() : gtUndefined;
    }
    if (glass == gtUndefined) return;
    const std::string prefix = bs ? bs->OutsideWindows().SurfaceTag() : std::string(SurfaceTypeCodes[estWindow]);
    const std::string section = prefix + "." + std::string(GlassTypeCodes[glass]);
    // The section is added only if the input file already holds it under the prefixed name.
    if (input.SectionExists(input.PrefixSection() + section)) input.addSectionOnce(section);
}
