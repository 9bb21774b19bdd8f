#pragma once
// The geometry of a simulated building: its footprint, levels, geometric spaces and surfaces.
#include <array>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "Plat.Chart.h"
#include "Plat.Color.h"
#include "Plat.StringList.h"
#include "TXJCustomBuildingSurface.h"
#include "TXJDirValues.h"
#include "TXJGeometricSpace.h"
#include "TXJGeometricVertices.h"
#include "XJ.EE.Sim.Constants.h"
#include "XJ.EE.Sim.Types.h"
#include "XJ.Geometry.h"
#include "XJ.basics.h"

class TXJProject;
class TXJCustomBuilding;
class TXJGeometricSpaces;
class TXJBuildingSurfaces;
class TXJGeometricLevels;

// A row of footprint coefficients: x from c0..c5 times X0..X5, y from c6..c11 times Y0..Y5.
using TXJCoefRow = std::array<std::int32_t, 12>;

// One entry per level of a geometry's floor table: heights of the plenum floor and of the zones' floor, and
// of the plenum and the zones.
struct rFloorDimValues {
    double PlenumLevel = 0;
    double Level = 0;
    double PlenumHeight = 0;
    double Height = 0;
};

// The geometry of one simulated building: its footprint, levels, geometric spaces and surfaces. The project
// creates it by footprint type and sets TypeOf and Project; the building sets Building.
class TXJCustomBuildingGeometry : public TXJObject {
public:
    TXJCustomBuildingGeometry();
    ~TXJCustomBuildingGeometry() override;

    TXJBuildingGeometryType TypeOf() const { return FTypeOf; }
    void SetTypeOf(TXJBuildingGeometryType v) { FTypeOf = v; }
    TXJProject* Project() const { return FProject; }
    void SetProject(TXJProject* v) { FProject = v; }
    TXJCustomBuilding* Building() const { return FBuilding; }
    void SetBuilding(TXJCustomBuilding* v) { FBuilding = v; }
    bool IsNonGeometric() const { return FIsNonGeometric; }
    void SetIsNonGeometric(bool v) { FIsNonGeometric = v; }
    TXJGeometricSpaces& GeometricSpaces() const { return *FGeometricSpaces; }
    TXJBuildingSurfaces& Surfaces() const { return *Fsurfaces; }
    TXJGeometricLevels& Levels() const { return *FLevels; }
    TXJGeometricLevels& Levels2() const { return *FLevels2; }
    std::int32_t NbOfFloors() const { return FNbOfFloors; }
    void SetNbOfFloors(std::int32_t v) { FNbOfFloors = v; }
    const std::string& FileName() const { return FFileName; }
    void SetFileName(const std::string& v) { FFileName = v; }
    // The engine of the building's calculation; without a building, the field for a geometry from a file.
    TXJCalculationType TypeOfCalc() const;
    void SetTypeOfCalc(TXJCalculationType v) { FTypeOfCalc = v; }
    bool GoPelkor() const { return FGoPelkor; }
    void SetGoPelkor(bool v) { FGoPelkor = v; }
    double WallsHeight() const { return FWallsHeight; }
    void SetWallsHeight(double v) { FWallsHeight = v; }
    double PlenumHeight() const { return FPlenumHeight; }
    void SetPlenumHeight(double v) { FPlenumHeight = v; }
    bool WorldCoordinates() const { return FWorldCoordinates; }
    void SetWorldCoordinates(bool v) { FWorldCoordinates = v; }
    double VerticesRotationXY() const { return FVerticesRotationXY; }
    void SetVerticesRotationXY(double v) { FVerticesRotationXY = v; }
    void SetHaveBottomPlenum(bool v) { FHaveBottomPlenum = v; }
    // The footprint's entered dimensions, layout and material import, as the document gives them (the Get
    // readers narrow the dimensions by footprint; the Peek readers answer the fields).
    void SetLength1(double v) { FLength1 = v; }
    void SetLength2(double v) { FLength2 = v; }
    void SetWidth1(double v) { FWidth1 = v; }
    void SetWidth2(double v) { FWidth2 = v; }
    void SetEnd1(double v) { FEnd1 = v; }
    void SetEnd2(double v) { FEnd2 = v; }
    void SetOffSet1(double v) { FOffSet1 = v; }
    void SetOffSet2(double v) { FOffSet2 = v; }
    void SetOffSet3(double v) { FOffSet3 = v; }
    void SetZoneLayout(TXJBuildingZoneLayoutType v) { FZoneLayout = v; }
    void SetImportMaterials(bool v) { FImportMaterials = v; }
    double PeekLength1() const { return FLength1; }
    double PeekLength2() const { return FLength2; }
    double PeekWidth1() const { return FWidth1; }
    double PeekWidth2() const { return FWidth2; }
    double PeekEnd1() const { return FEnd1; }
    double PeekEnd2() const { return FEnd2; }
    double PeekOffSet1() const { return FOffSet1; }
    double PeekOffSet2() const { return FOffSet2; }
    double PeekOffSet3() const { return FOffSet3; }
    bool PeekImportMaterials() const { return FImportMaterials; }

    // Placement of imported vertices: q = scale x (translation + point + origin), axis by axis.
    rTXJxyzValues VerticesTranslation{0, 0, 0};
    rTXJxyzValues VerticesScale{1, 1, 1};
    // Floor levels and heights by level number.
    std::vector<rFloorDimValues> FloorsDim = std::vector<rFloorDimValues>(2);

    TXJBuildingZoneLayoutType ZoneLayout() const { return FZoneLayout; }
    double UnderGroundHeight() const { return FUnderGroundHeight; }
    void SetUnderGroundHeight(double v) { FUnderGroundHeight = v; }
    bool DimensionsIP() const { return FDimensionsIP; }
    std::int32_t Mode22() const { return FMode22; }
    void SetMode22(std::int32_t v) { FMode22 = v; }
    // The chart the plan is drawn on (not owned); none draws nothing.
    plat::IChart* Graf() const { return FGraf; }
    // The chart left behind loses the plan's series and events.
    void SetGraf(plat::IChart* v);
    std::int32_t DrawLevel() const { return FDrawLevel; }
    std::int32_t DrawBeginSeries() const { return FDrawBeginSeries; }
    std::int32_t DrawEndSeries() const { return FDrawEndSeries; }
    bool DrawOrtho() const { return FDrawOrtho; }
    bool DrawPerim() const { return FDrawPerim; }
    TXJGeometricSpace* SpaceClicked() const { return FSpaceClicked; }
    TXJGeometricSpace* SpaceDrawn() const { return FSpaceDrawn; }
    // Whether the footprint type uses dimension index (Length1, Width1, Length2, Width2, End1, End2, OffSet1 to 3).
    bool GetDimensionEnabled(int index) const;
    double MinDepth() const { return FMinDepth; }
    double Azimuth() const { return FAzimuth; }
    // The field, for a geometry from a file only.
    bool ImportMaterials() const { return IsFromFile() && FImportMaterials; }

    // Text of an imported engine input that follows the variable "GIDF".
    plat::TStringList slOutIdf;
    // Zone spaces, plenum spaces (when two or more) and the presence of a plenum, by level number.
    std::vector<int> NbOfSections;
    std::vector<int> NbOfPlenumSections;
    std::vector<bool> HavePlenumOnLevel;

    bool GetIsDefined() const;
    bool IsFromFile() const { return FTypeOf == bgtEplus || FTypeOf == bgtDoe22; }
    bool IsTemplate() const { return GetIsDefined() && !IsFromFile(); }
    bool IsMax() const { return FZoneLayout == bzlPerimeterAndCore; }
    double NormDepth() const { return IsMax() ? FMinDepth : 0; }
    bool HavePlenum() const;
    bool HaveBottomPlenum() const;
    bool HaveUnderGround() const;
    double LevelHeight() const { return HavePlenum() ? FWallsHeight + FPlenumHeight : FWallsHeight; }
    double TotalArea() const { return GetFloorsArea() + GetUnderGroundArea(); }
    bool GetIsValid() const { return TotalArea() > 0; }
    double GetWallsArea(int o) const { return GetWallsLength(o) * FWallsHeight; }
    double GetWindowsArea(int o) const { return GetWallsArea(o) * GetWindowToWallRatio(o); }
    double TotalWallsArea() const;
    double TotalWindowsArea() const;
    double TotalWallsLength() const;
    double TotalWindowToWallRatio() const;
    int GetNbOfTotalSections(int level) const;
    bool HavePlenumSections(int level) const;
    int GetPlenumSectionNo(int level) const;
    int GetSectionBeginNo(int level) const;
    // Height from the ground floor of the floor of a level's plenum (section 0) or zones; with top, of its top.
    virtual double FindFloorLevel(int level, int section, bool top) const;
    // Height of a level's plenum (section 0), zones, or both (section -1).
    virtual double FindFloorHeight(int level, int section) const;
    virtual double GetWallsLength(int o) const;
    // A level numbered n in both level lists; the first is returned.
    TXJGeometricLevel* NewLevel(int n);
    // A space on level level + 1, section section + 1, with one vertex and boundary code per point.
    TXJGeometricSpace* CreateGeometricSpace(int level, int section, int pointCount, bool isPlenum, bool isUnderGround,
                                            const rTXJxyzValues& origin, double rotation, const aTXJxyzValues& points,
                                            const std::vector<int>& boundary);
    TXJGeometricSpace* NewGeometricSpace();
    // The edges leaving a and b run the same way (or, when allowed, opposite ways) within 0.1 degree.
    static bool SameEdgeDirection(const TXJGeometricVertice& a, const TXJGeometricVertice& b, bool allowOpposite);
    // The edges are parallel and one lies on the other.
    static bool EdgeOnEdge(const TXJGeometricVertice& a, const TXJGeometricVertice& b);
    static int CompareGeometricSpaces(const TXJGeometricSpace& a, const TXJGeometricSpace& b);
    // The lines of slOutIdf before "!***EOF MAT", appended to the engine input; nothing without that line.
    void ExecuteMaterials();
    double GetWindowToWallRatio(int Entry) const;
    void SetWindowToWallRatio(int Entry, double Value);
    virtual double GetTotals(int Index) const;
    // Minimum x, maximum x, minimum y, maximum y (0 to 3) of the surfaces' extent widened by a tenth of it;
    // from the spaces' extent while the surfaces give exactly 0.
    double GetAxisBound(int index) const;
    // Stores the file name and loads it.
    void Load(const std::string& fileName);
    // ---- Plan drawing
    // Forgets the clicked and drawn spaces and frees the plan's series.
    void DrawInit();
    // Rebuilds every series of the plan and the elevations; without a chart nothing.
    void ExecuteGraph();
    // The plan of one level (-1: the first) or its plenum; cColor recolours the spaces unless clUnset.
    void Draw(int cLevel, plat::TColor cColor, bool cAutoScale, bool cPlenum);
    // The elevations seen from one orientation (north to west) of one level, or of all (-1).
    void DrawElevation(TXJOrientation cOrientation, int cLevel);
    // Highlights the space of a section of the shown level, or draws it alone on cGraf when given.
    void DrawSection(int cSection, plat::TColor cColor);
    void DrawSection(plat::IChart* cGraf, int cSection, plat::TColor cColor);
    void UnDrawSpace();
    // Marks of the space polygons: alternative names, or section numbers.
    void DrawSetMarks(bool cAltNames);
    void DrawSetCursor(plat::TChartCursor cCursor);
    void DrawSeriesOff();
    // The length of every outline edge at its middle.
    void DrawInfo();
    bool DrawExistSerie() const;
    bool DrawExistSerie(int cLevel, bool cPlenum) const;
    bool DrawExistSerie(int cLevel, TXJOrientation cOrientation) const;
    // Series indices; -1 when the series does not exist.
    int DrawGetSerie() const;
    int DrawGetSerie(int cLevel, bool cPlenum) const;
    int DrawGetSerie(int cLevel, TXJOrientation cOrientation) const;
    // Axes to the geometry's extent (modes 0 and 2) or the space's (mode 4), with equal scales when asked;
    // true when equal scales were asked while the chart had an empty span.
    static bool FitChartToGeometry(plat::IChart* cGraf, const TXJCustomBuildingGeometry* cGeometry,
                                   const TXJGeometricSpace* cSpace, bool cKeepAspect, int cMode);
    bool DrawPlenum() const { return FDrawPlenum; }
    std::int32_t DrawMode() const { return FDrawMode; }
    void SetDrawMode(std::int32_t v) { FDrawMode = v; }
    void SetDrawOrtho(bool v) { FDrawOrtho = v; }
    void SetDrawPerim(bool v) { FDrawPerim = v; }
    plat::TColor DrawClickedClr() const { return FDrawClickedClr; }
    plat::TColor DrawMarksClr() const { return FDrawMarksClr; }
    plat::TColor DrawSpaceClr() const { return FDrawSpaceClr; }
    plat::TColor DrawMarkClickedClr() const { return FDrawMarkClickedClr; }
    plat::TColor DrawWindowClr() const { return FDrawWindowClr; }
    // Chart events of the plan.
    bool OnPlanPolygonClick(int cSeries, int cPolygon);
    void OnChartResize();
    static void OnElevationMarkText(std::string& text);
    virtual void GetVertexFromCoefs(const TXJCoefRow& row, rTXJxyzValues& pt) const;
    rTXJxyzValues GetVertexFromCoefsAt(const TXJCoefRow& row, const rTXJxyzValues& origin) const;
    // The level outline and, on every level, the plenum and the zones of a footprint's tables (the parametric
    // footprints' unit builds them).
    void BuildFootprint(int ZoneCount, int OutlinePointCount, int SectionCount, std::span<const int> ZonePointCounts,
                        std::span<const int> SectionPointCounts, std::span<const int> ZoneEdges,
                        std::span<const int> OutlineEdges, std::span<const TXJCoefRow> ZoneOrigins,
                        std::span<const TXJCoefRow> SectionOrigins, std::span<const TXJCoefRow> ZonePoints,
                        std::span<const TXJCoefRow> OutlinePoints, std::span<const TXJCoefRow> SectionPoints);
    // A space with its walls, windows and, when asked, floors and ceilings; none below 1 m².
    TXJGeometricSpace* AddFootprintSpace(int level, int section, int pointCount, int SectionCount,
                                         const rTXJxyzValues& origin, const aTXJxyzValues& points,
                                         std::span<const TXJCoefRow> SectionOrigins,
                                         std::span<const TXJCoefRow> SectionPoints, const std::vector<int>& boundary,
                                         std::span<const int> SectionPointCounts, bool isPlenum, bool isUnderGround,
                                         bool withFloors);
    virtual void AfterExecuteGeom();
    virtual void Execute0();
    virtual double GetLength2() const;
    virtual double GetWidth2() const;
    virtual double GetEnd1() const;
    virtual double GetEnd2() const;
    virtual double GetOffSet1() const;
    virtual double GetOffSet2() const;
    virtual double GetOffSet3() const;
    virtual void ClearAll();
    virtual void LoadVar(const plat::TStringList& sl);
    virtual void ExecuteGeom();
    virtual void ExecuteSum0();
    virtual void ExecuteSum();
    virtual void ExecuteInput();
    virtual double GetArea() const;
    virtual double GetFloorsArea() const;
    virtual double GetVolume() const;
    virtual double GetLength1() const;
    virtual double GetWidth1() const;
    virtual double GetUnderGroundArea() const;
    virtual bool GetOKLoad() const;
    virtual void Load();
    using TXJObject::Vlist;
    void Vlist(TXJvarList& sl) override;
    void Execute() override;

protected:
    // Geometric spaces without a level take the level of their number.
    void LinkSpacesToLevels();

    TXJBuildingGeometryType FTypeOf = bgtUndefined;
    TXJProject* FProject = nullptr;
    double FLength1 = 0;
    double FWidth1 = 0;
    std::int32_t FNbOfFloors = 1;
    TXJCustomBuilding* FBuilding = nullptr;
    TXJDirValues FWindowToWallRatio = {};
    double FWallsHeight = 0;
    double FPlenumHeight = 0;
    double FWidth2 = 0;
    double FOffSet1 = 0;
    double FOffSet2 = 0;
    double FOffSet3 = 0;
    double FEnd1 = 0;
    double FEnd2 = 0;
    double FLength2 = 0;
    TXJBuildingZoneLayoutType FZoneLayout = bzlUndefined;
    std::string FFileName;
    bool FIsNonGeometric = false;
    double FUnderGroundHeight = 0;
    std::unique_ptr<TXJGeometricSpaces> FGeometricSpaces;
    std::unique_ptr<TXJBuildingSurfaces> Fsurfaces;
    bool FImportMaterials = false;
    std::int32_t FDrawLevel = -1;
    double FVerticesRotationXY = 0;
    bool FDimensionsIP = false;
    double FMinDepth = 0;
    std::int32_t FMode22 = -1;
    std::unique_ptr<TXJGeometricLevels> FLevels;
    std::unique_ptr<TXJGeometricLevels> FLevels2;
    TXJCalculationType FTypeOfCalc = ctUndefined;
    bool FHaveBottomPlenum = false;
    double FAzimuth = 0;
    bool FWorldCoordinates = false;
    bool FOKLoad = false;
    bool FGoPelkor = false;
    plat::IChart* FGraf = nullptr;
    std::int32_t FDrawBeginSeries = 1;
    std::int32_t FDrawEndSeries = 0;
    bool FDrawOrtho = true;
    bool FDrawPerim = true;
    TXJGeometricSpace* FSpaceClicked = nullptr;
    TXJGeometricSpace* FSpaceDrawn = nullptr;

    // A used dimension's field, else 0.
    double BaseValue(int index, double field) const;

    // ---- Plan drawing
    friend class TXJGeometricSpace;
    // A wall seen in an elevation, and the part of the horizontal axis it leaves visible.
    struct rSurf {
        TXJCustomBuildingSurface* su = nullptr;
        double vmin = 0;
        double vmax = 0;
        double depth = 0;
        bool ok = false;
    };
    // An interval of the elevation's horizontal axis already covered.
    struct rSide {
        double vmin = 0;
        double vmax = 0;
        bool ok = false;
    };
    int NewPlanSeries(plat::IChart* cGraf, bool cCounted);
    void AddSpacePolygon(int cSeries, TXJGeometricSpace* cSpace);
    void DrawElevations();
    static void CollectFacingSurfaces(TXJGeometricSpace* cSpace, TXJOrientation cOrientation, std::vector<rSurf>& list);
    static void ClipHiddenParts(std::vector<rSurf>& list);
    void AddElevationPolygon(int cLevel, TXJOrientation cOrientation, const rSurf& cEntry,
                             TXJCustomBuildingSurface* cSurface);
    bool SerieExists(int index) const;
    TXJGeometricSpace* PlanSpace(int cLevel, bool cPlenum, int cPolygon) const;

    plat::TColor FDrawClickedClr = plat::clAqua;
    plat::TColor FDrawMarksClr = plat::clSilver;
    plat::TColor FDrawSpaceClr = plat::clMoneyGreen;
    plat::TColor FDrawMarkClickedClr = plat::clYellow;
    plat::TColor FDrawWindowClr = plat::clCream;
    bool FDrawPlenum = false;
    std::int32_t FDrawMode = 0;
};
