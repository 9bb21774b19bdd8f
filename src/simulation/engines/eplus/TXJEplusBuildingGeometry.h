#pragma once
// A geometry read from an EnergyPlus input: its zones, surfaces and windows, in the metres of the file.
#include <cstdint>
#include <string>

#include "Plat.StringList.h"
#include "TXJFileBuildingGeometry.h"

class TXJEplusBuildingGeometry : public TXJFileBuildingGeometry {
public:
    // What a zone's name tells, once the first zone has decided how names are read: -1 undecided, 0 a
    // zone of an automatic zoning ("ZC-1-N2": no drawn plan), 1 a drawn space ("SP-2-3": level and
    // section), 2 a name that tells nothing.
    struct TZoneName {
        int State = 2;
        int LevelNo = 1;
        int SectionNo = 0;
        int RefNo = 0;
        TXJOrientation Orientation = oUndefined;
        bool IsUnderGround = false;
        bool IsPlenum = false;
    };

    TXJEplusBuildingGeometry();

    // The major version of the imported input; 0 until loaded.
    std::int32_t VersionIdf() const { return FVersionIdf; }
    void SetVersionIdf(std::int32_t v) { FVersionIdf = v; }

    // The state a first zone's name decides.
    static int ZoneNamingState(const std::string& cName);
    // The name read under a decided state.
    static TZoneName ReadZoneName(int cState, const std::string& cName);

    // Section -1 the whole level, 0 its plenum, another its zones; from the floor table, 0 off it.
    double FindFloorHeight(int level, int section) const override;
    double FindFloorLevel(int level, int section, bool top) const override;
    using TXJFileBuildingGeometry::Load;
    void Load(const plat::TStringList& sl) override;

private:
    void ReadZones(int& naming);
    void ReadSurfaces();
    void ReadWindows(int naming);
    // Construction name, vertices (from value 9) and sums of a surface or window of the current block.
    void FinishSurface(TXJCustomBuildingSurface& s);
    void NumberLevels();

    std::int32_t FVersionIdf = 0;
};
