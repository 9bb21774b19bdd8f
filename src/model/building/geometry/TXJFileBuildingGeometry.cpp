/*
 * Reads an engine input, either from the kept output text or from a file, and hands the text to
 * Exp, which splits it into blocks; it then completes the links between spaces and sums the
 * geometry. ExecuteGeom runs Load(), which picks the text and passes it to Load(sl). Load(sl)
 * resets the geometry and calls Exp->extract. ExecuteSum0 links indoor surfaces to their boundary
 * surfaces and neighbour spaces, and without imported materials adds mirror surfaces and soil
 * floors. ExecuteSum sorts the spaces, then derives heights and window-to-wall ratios. slOutIdf is
 * both a possible source for Load and the target that AddBlocks appends to.
 */
#include "TXJFileBuildingGeometry.h"

#include <algorithm>
#include <cmath>
#include <unordered_map>

#include "Plat.Files.h"
#include "Plat.Format.h"
#include "Plat.Text.h"
#include "TXJCustomBuildingGeometry.h"
#include "TXJFenestrationSurface.h"
#include "TXJInputExpandFile.h"

// ---------------------------------------------------------------------------------------------------------
// TXJFileBuildingGeometry

namespace {

// Ends the imported materials in the kept output text.
const std::string EndOfMaterials = "!***EOF MAT";

// Look-ups by name, case ignored, the first of equal names winning as in a scan of the list.
template <class T>
class TFirstByName {
public:
    // Keys are upper-cased so look-ups ignore case; emplace leaves an existing entry in place on a
    // duplicate key, so the first item added under a name stays.
    void Add(const std::string& name, T* item) { FItems.emplace(plat::UpperCase(name), item); }
    T* Find(const std::string& name) const
    {
        const auto it = FItems.find(plat::UpperCase(name));
        // Null for a name never added.
        return it == FItems.end() ? nullptr : it->second;
    }

private:
    std::unordered_map<std::string, T*> FItems;
};

// True at the first surface whose IsBottom holds; a space without surfaces gives false.
bool HasFloorOrSoilFloor(const TXJGeometricSpace& g)
{
    for (int i = 0; i < g.Surfaces().Count(); ++i)
        if (g.Surfaces().Items(i)->IsBottom()) return true;
    return false;
}

}   // namespace

TXJFileBuildingGeometry::TXJFileBuildingGeometry() {}

TXJFileBuildingGeometry::~TXJFileBuildingGeometry() = default;

// Takes ownership, destroying any Exp held before.
void TXJFileBuildingGeometry::SetExp(std::unique_ptr<TXJInputExpandFile> cExp) { Exp = std::move(cExp); }

void TXJFileBuildingGeometry::ExecuteGeom() { Load(); }

void TXJFileBuildingGeometry::Load()
{
    TXJCustomBuildingGeometry::Load();
    // Cleared so that a message from an earlier failed load does not survive a successful one.
    FLoadError.clear();
    plat::TStringList text;
    if (slOutIdf.Count() > 0) {
        text.Assign(slOutIdf);
        // The adapter writes the mark again after the materials it keeps.
        for (int i = 0; i < text.Count(); ++i)
            if (text.Get(i) == EndOfMaterials) {
                // Only the first mark is blanked, and the line is kept, so every later line keeps
                // its position.
                text.Put(i, std::string());
                break;
            }
    } else {
        // The name comes from the user's data: a folder, a device or a pipe under it is not read, nor a file
        // too large to be an engine input.
        try {
            // Only EFOpenError is caught here; any other exception from the read or decode reaches
            // the caller.
            text.SetText(plat::DecodeTextBytes(plat::ReadRegularFileBytes(FFileName, MaxInputBytes)));
        } catch (const plat::EFOpenError& e) {
            FLoadError = e.Message();
            // Load(text) is not reached, so the spaces and totals of the previous load stay as
            // they were.
            return;
        }
    }
    Load(text);
}

void TXJFileBuildingGeometry::Load(const plat::TStringList& sl)
{
    // The text may be the kept output, which is emptied below: then it is split from a copy.
    plat::TStringList copy;
    // Without the copy, slOutIdf.Clear() below would empty the text before Exp->extract reads it.
    if (&sl == &slOutIdf) copy.Assign(sl);
    const plat::TStringList& text = &sl == &slOutIdf ? copy : sl;
    TXJCustomBuildingGeometry::Load();
    // A second load replaces the spaces of the first instead of adding to them.
    ClearAll();
    FPlenumHeight = 0;
    FWallsHeight = 0;
    FUnderGroundHeight = 0;
    FNbOfFloors = 0;
    FWindowToWallRatio = {};
    slOutIdf.Clear();
    // Without Exp the geometry is still reset, but no blocks are extracted.
    if (Exp) Exp->extract(text);
}

void TXJFileBuildingGeometry::AddBlocks()
{
    // Lines are appended only when NoBlok() is not negative; the empty line below is added either
    // way.
    if (Exp && Exp->NoBlok() >= 0)
        for (const std::string& line : Exp->GetBlockLines(false)) slOutIdf.Add(line);
    slOutIdf.Add(std::string());
}

void TXJFileBuildingGeometry::AddBlocks(const plat::TStringList& sl, int no)
{
    if (Exp) {
        // An index outside sl gives an empty value, which StrToIntDef turns into -1; a value " 12
        // " is trimmed to 12.
        const std::string value = no >= 0 && no < sl.Count() ? sl.ValueFromIndex(no) : std::string();
        Exp->GetBlock(plat::StrToIntDef(plat::Trim(value), -1));
    }
    AddBlocks();
}

void TXJFileBuildingGeometry::AddBlocks(const plat::TStringList& sl)
{
    // Each line yields its own block followed by an empty line; an empty sl appends nothing.
    for (int i = 0; i < sl.Count(); ++i) AddBlocks(sl, i);
}

int TXJFileBuildingGeometry::FindPerimeter(int cLevelNo, aTXJxyzValues& Points) const
{
    // Cleared first, so a return of 0 leaves Points empty.
    Points.clear();
    std::vector<const TXJGeometricSpace*> spaces;
    for (int i = 0; i < FGeometricSpaces->Count(); ++i) {
        const TXJGeometricSpace* g = FGeometricSpaces->Items(i);
        // Plenums are left out: the outline is that of the occupied spaces of the level.
        if (g->LevelNo() == cLevelNo && !g->IsPlenum()) spaces.push_back(g);
    }
    auto edges = XJCreate<TXJVerticesPolygon>();
    // The bottom edge of every perimeter wall standing on its space's floor.
    for (const TXJGeometricSpace* g : spaces) {
        const double z0 = g->FloorLevel();
        for (int i = 0; i < g->Surfaces().Count(); ++i) {
            const TXJCustomBuildingSurface* s = g->Surfaces().Items(i);
            if (!s->IsPerimeterWall()) continue;
            const TXJGeometricVertices& v = s->Vertices();
            for (int k = 0; k < v.Count(); ++k) {
                const TXJGeometricVertice* a = v.Items(k);
                const TXJGeometricVertice* b = v.Items((k + 1) % v.Count());
                // Both ends must lie within 0.01 of the space's floor level; only the first such
                // edge of each wall is taken, because of the break.
                if (std::fabs(a->PtAbs.Start.z - z0) <= 0.01 && std::fabs(b->PtAbs.Start.z - z0) <= 0.01) {
                    edges->AddNew(a->PtAbs.Start, a->PtAbs.Zend);
                    break;
                }
            }
        }
    }
    // Spaces without perimeter walls (a level inside others): the edges of their floors.
    if (edges->Count() < 3) {
        edges->Clear();
        for (const TXJGeometricSpace* g : spaces)
            for (int i = 0; i < g->Surfaces().Count(); ++i) {
                const TXJCustomBuildingSurface* s = g->Surfaces().Items(i);
                if (!s->IsBottom()) continue;
                const TXJGeometricVertices& v = s->Vertices();
                for (int k = 0; k < v.Count(); ++k) edges->AddNew(v.Items(k)->PtAbs.Start, v.Items(k)->PtAbs.Zend);
            }
    }
    edges->FindPoints(true, true, true, 0.075);
    // A wider tolerance of 0.1 is tried when 0.075 yields fewer than three points.
    if (edges->NbPoints() < 3) edges->FindPoints(true, true, true, 0.1);
    // Bounded by PerimeterXY's size so that assign never reads past its end.
    const int n = std::min(edges->NbPoints(), static_cast<int>(edges->PerimeterXY.size()));
    Points.assign(edges->PerimeterXY.begin(), edges->PerimeterXY.begin() + n);
    return n;
}

void TXJFileBuildingGeometry::AddMirrorSurface(TXJCustomBuildingSurface& s, TXJGeometricSpace& own,
                                               TXJGeometricSpace& other)
{
    TXJCustomBuildingSurface* m = nullptr;
    // A floor is mirrored as a ceiling and a ceiling as a floor; every other type becomes an
    // interior wall.
    if (s.TypeOfSurface() == estFloor)
        m = other.NewBuildingSurface(estCeiling);
    else if (s.TypeOfSurface() == estCeiling)
        m = other.NewBuildingSurface(estFloor);
    else
        m = other.NewWall(estIntWall);
    m->SetNextToSpace(&own);
    m->SetNextToSpaceName(own.GetTag());
    // Linked both ways, so each surface names the other as its outside boundary.
    s.SetOutsideBoundaryObject(m);
    m->SetOutsideBoundaryObject(&s);
    const TXJGeometricVertices& v = s.Vertices();
    // The vertices are added in reverse so the mirror faces the opposite way; z is set to 0 for a
    // floor and to other's floor height for a ceiling, e.g. a floor of the upper space gives a
    // ceiling at other.FloorHeight().
    for (int k = v.Count() - 1; k >= 0; --k) {
        rTXJxyzValues p = v.Items(k)->Pt.Start;
        if (m->TypeOfSurface() == estFloor)
            p.z = 0;
        else if (m->TypeOfSurface() == estCeiling)
            p.z = other.FloorHeight();
        m->Vertices().AddNew(p);
    }
    m->ExecuteSum();
}

void TXJFileBuildingGeometry::ExecuteSum0()
{
    TXJCustomBuildingGeometry::ExecuteSum0();
    // Look-ups go through indexes: an imported input may hold thousands of surfaces.
    TFirstByName<TXJCustomBuildingSurface> surfaces;
    // Surfaces are keyed by AltName, the name that OutsideBoundaryObjectAltName refers to.
    for (int i = 0; i < Fsurfaces->Count(); ++i) surfaces.Add(Fsurfaces->Items(i)->AltName(), Fsurfaces->Items(i));
    TFirstByName<TXJGeometricSpace> spaces;
    for (int i = 0; i < FGeometricSpaces->Count(); ++i) {
        TXJGeometricSpace* g = FGeometricSpaces->Items(i);
        // Spaces are keyed by name, or by tag when unnamed, the same rule FindSpaceFromName uses.
        spaces.Add(g->Name().empty() ? g->GetTag() : g->Name(), g);
    }
    // Null when no surface carries the boundary name.
    auto boundary = [&](TXJCustomBuildingSurface& s) { return surfaces.Find(s.OutsideBoundaryObjectAltName()); };
    // Every indoor surface of every space, in list order; the list may grow while it is walked.
    auto forIndoor = [&](TXJGeometricSpace& g, auto&& f) {
        // The count is read again on every pass, so surfaces appended to the space during f are
        // visited as well.
        for (int k = 0; k < g.Surfaces().Count(); ++k)
            if (TXJCustomBuildingSurface* s = g.Surfaces().Items(k); s->IsIndoors()) f(*s);
    };

    // The first pass sets every indoor surface's boundary, to null when the name is not found,
    // replacing any earlier link.
    for (int i = 0; i < FGeometricSpaces->Count(); ++i)
        forIndoor(*FGeometricSpaces->Items(i),
                  [&](TXJCustomBuildingSurface& s) { s.SetOutsideBoundaryObject(boundary(s)); });

    // Unlike the first pass, keeps the current boundary when the name is not found, and sets the
    // neighbour space only when it has a name and none is set yet.
    auto linkFound = [&](TXJCustomBuildingSurface& s) {
        if (TXJCustomBuildingSurface* found = boundary(s)) s.SetOutsideBoundaryObject(found);
        if (!s.NextToSpaceName().empty() && !s.NextToSpace()) s.SetNextToSpace(spaces.Find(s.NextToSpaceName()));
    };
    // With imported materials only the links are made: no mirror surfaces and no soil floors.
    if (ImportMaterials()) {
        for (int i = 0; i < FGeometricSpaces->Count(); ++i) forIndoor(*FGeometricSpaces->Items(i), linkFound);
        return;
    }
    for (int i = 0; i < FGeometricSpaces->Count(); ++i) {
        TXJGeometricSpace& g = *FGeometricSpaces->Items(i);
        forIndoor(g, [&](TXJCustomBuildingSurface& s) {
            // A surface already linked (a mirror among them) is not mirrored again.
            const bool linked = s.NextToSpace() != nullptr;
            linkFound(s);
            // A surface whose neighbour space is still unknown gets no mirror.
            if (linked || !s.NextToSpace()) return;
            AddMirrorSurface(s, g, *s.NextToSpace());
            TXJCustomBuildingSurface* mirror = s.OutsideBoundaryObject();
            // Registered so later surfaces that name the mirror find it; TFirstByName keeps an
            // earlier surface of the same AltName instead.
            surfaces.Add(mirror->AltName(), mirror);
        });
        // Checked after the mirrors are made, so a mirrored floor counts as the space's floor.
        if (HasFloorOrSoilFloor(g)) continue;
        TXJCustomBuildingSurface* soil = g.NewBuildingSurface(estSoilFloor);
        soil->AddVertices();
        soil->SetIsAdiabatic(true);
        soil->ExecuteSum();
    }
}

void TXJFileBuildingGeometry::SortGeometricSpaces()
{
    TXJGeometricSpaces& list = *FGeometricSpaces;
    auto before = [](const TXJObject0* a, const TXJObject0* b) {
        return CompareGeometricSpaces(static_cast<const TXJGeometricSpace&>(*a),
                                      static_cast<const TXJGeometricSpace&>(*b)) < 0;
    };
    // Nothing is extracted when the order is already right.
    if (std::is_sorted(list.begin(), list.end(), before)) return;
    std::vector<std::unique_ptr<TXJObject0>> items(static_cast<std::size_t>(list.Count()));
    // Extracted from the end so the indexes still to be taken stay valid; items takes ownership of
    // each space.
    for (int i = list.Count() - 1; i >= 0; --i) items[static_cast<std::size_t>(i)] = list.Extract(i);
    // Stable: spaces of the same level and section keep the order they were read in.
    std::stable_sort(items.begin(), items.end(),
                     [&](const auto& a, const auto& b) { return before(a.get(), b.get()); });
    // Ownership returns to the list in sorted order.
    for (std::unique_ptr<TXJObject0>& g : items) list.Add(std::move(g));
}

void TXJFileBuildingGeometry::ExecuteSum()
{
    // Sorted first, so the first space of each kind found below is the first in sorted order.
    SortGeometricSpaces();
    TXJCustomBuildingGeometry::ExecuteSum();

    const TXJGeometricSpace* plenum = nullptr;
    const TXJGeometricSpace* underGround = nullptr;
    const TXJGeometricSpace* zone = nullptr;
    for (int i = 0; i < FGeometricSpaces->Count(); ++i) {
        const TXJGeometricSpace* g = FGeometricSpaces->Items(i);
        // The reference binds to one of the three pointers; a space that is both plenum and
        // underground counts as plenum.
        const TXJGeometricSpace*& first = g->IsPlenum() ? plenum : (g->IsUnderGround() ? underGround : zone);
        // Only the first space of each kind is kept; a kind with no space leaves its height as
        // Load(sl) reset it.
        if (!first) first = g;
    }
    if (plenum) FPlenumHeight = plenum->Height();
    if (underGround) FUnderGroundHeight = underGround->Height();
    if (zone) FWallsHeight = zone->Height();

    // The windows of plenums count, their walls do not.
    TXJDirValues walls = {};
    TXJDirValues glass = {};
    for (int i = 0; i < FGeometricSpaces->Count(); ++i) {
        const TXJGeometricSpace* g = FGeometricSpaces->Items(i);
        for (int k = 0; k < g->Surfaces().Count(); ++k) {
            const TXJCustomBuildingSurface* s = g->Surfaces().Items(k);
            const TXJOrientation o = s->DirectionNESW();
            // Surfaces facing no cardinal direction are skipped.
            if (o < oNorth || o > oWest) continue;
            if (s->TypeOfSurface() == estExtWall && !g->IsPlenum()) walls[o] += s->Area();
            if (s->IsWindow()) glass[o] += s->Area();
        }
    }
    // Zero when a direction has no wall area; otherwise, e.g., 6 m2 of glass over 30 m2 of wall
    // gives 0.2.
    for (int o = oNorth; o <= oWest; ++o)
        FWindowToWallRatio[static_cast<std::size_t>(o)] = walls[static_cast<std::size_t>(o)] != 0
            ? glass[static_cast<std::size_t>(o)] / walls[static_cast<std::size_t>(o)]
            : 0;
}

double TXJFileBuildingGeometry::GetArea() const
{
    // The first level in FLevels order that is not underground; 0 when every level is underground
    // or there are none.
    for (int i = 0; i < FLevels->Count(); ++i)
        if (!FLevels->Items(i)->IsUnderGround()) return FLevels->Items(i)->Area();
    return 0;
}

double TXJFileBuildingGeometry::GetFloorsArea() const
{
    double area = 0;
    for (int i = 0; i < FLevels->Count(); ++i)
        if (!FLevels->Items(i)->IsUnderGround()) area += FLevels->Items(i)->Area();
    return area;
}

double TXJFileBuildingGeometry::GetVolume() const { return FGeometricSpaces->Volume(); }

double TXJFileBuildingGeometry::GetLength1() const { return Fsurfaces->Length(); }

double TXJFileBuildingGeometry::GetWidth1() const { return Fsurfaces->Width(); }

double TXJFileBuildingGeometry::GetUnderGroundArea() const
{
    for (int i = 0; i < FLevels->Count(); ++i)
        if (FLevels->Items(i)->IsUnderGround()) return FLevels->Items(i)->Area();
    return 0;
}

bool TXJFileBuildingGeometry::GetOKLoad() const { return FOKLoad; }
