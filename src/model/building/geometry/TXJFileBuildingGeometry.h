#pragma once
// A geometry read from an engine input: the engine adapter gives it the block file of the input and reads
// the blocks in its Load (sl); this class reads the text, completes the links between spaces and sums.
#include <cstddef>
#include <memory>
#include <string>

#include "Plat.StringList.h"
#include "TXJCustomBuildingGeometry.h"

class TXJInputExpandFile;

class TXJFileBuildingGeometry : public TXJCustomBuildingGeometry {
public:
    // Engine inputs larger than this are not read.
    static constexpr std::size_t MaxInputBytes = std::size_t(64) << 20;

    TXJFileBuildingGeometry();
    ~TXJFileBuildingGeometry() override;

    void SetExp(std::unique_ptr<TXJInputExpandFile> cExp);
    TXJInputExpandFile* GetExp() const { return Exp.get(); }
    // Why the last Load found no text to read (the file missing or refused); empty otherwise.
    const std::string& LoadError() const { return FLoadError; }
    // Reads the input.
    void ExecuteGeom() override;
    // Boundary surfaces by their names; without imported materials, the missing mirror surfaces and an
    // adiabatic soil floor under every space without a floor.
    void ExecuteSum0() override;
    // Spaces sorted by level and section; heights and window-to-wall ratios from what was read.
    void ExecuteSum() override;
    // The first level outline above ground.
    double GetArea() const override;
    // The level outlines above ground.
    double GetFloorsArea() const override;
    double GetVolume() const override;
    // Extents of all surfaces.
    double GetLength1() const override;
    double GetWidth1() const override;
    // The first underground level outline.
    double GetUnderGroundArea() const override;
    bool GetOKLoad() const override;
    using TXJCustomBuildingGeometry::Load;
    // From the kept output text when it has lines, else from the file (a regular file of at most
    // MaxInputBytes); nothing without either.
    void Load() override;
    // Resets the geometry and splits the text into blocks; the engine adapters read the blocks after it.
    virtual void Load(const plat::TStringList& sl);
    // The outline of a level from the bottom edges of its occupied spaces' perimeter walls, else from their
    // floors' edges: world points, counter-clockwise, true corners only. Their count, 0 when none.
    int FindPerimeter(int cLevelNo, aTXJxyzValues& Points) const;
    // The current block of Exp appended to slOutIdf, then an empty line.
    void AddBlocks();
    // The block whose number is the value of line no of sl (none when it is not a number), appended.
    void AddBlocks(const plat::TStringList& sl, int no);
    // Those of every line of sl, in order.
    void AddBlocks(const plat::TStringList& sl);

protected:
    std::unique_ptr<TXJInputExpandFile> Exp;
    std::string FLoadError;

private:
    // The surface of s (a surface of space own) seen from space other, facing back to it.
    void AddMirrorSurface(TXJCustomBuildingSurface& s, TXJGeometricSpace& own, TXJGeometricSpace& other);
    void SortGeometricSpaces();
};
