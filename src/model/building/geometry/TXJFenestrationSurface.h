#pragma once
// A window, door or glass door hosted by a wall or a roof (the host is not owned).
#include <cstdint>
#include <string>

#include "TXJCustomBuildingSurface.h"

class TXJFenestrationSurface : public TXJCustomBuildingSurface {
public:
    explicit TXJFenestrationSurface(TXJBuildingSurfaces* cSurfaces = nullptr);

    TXJCustomBuildingSurface* Wall() const { return FWall; }
    void SetWall(TXJCustomBuildingSurface* v) { FWall = v; }

    // The window's own local frame, laid in its host's plane.
    void ExecuteSum22();

    // Position in the host's window list, from 1.
    std::int32_t GetRefNo() const override;
    // The host's tag, then the type's two letters and the number.
    std::string GetTag() const override;
    // Those of the host.
    bool GetIsHorizontal() const override;
    bool GetIsVertical() const override;
    // Given, else by engine: the DOE-2 glass name, the EnergyPlus construction of its glass type.
    std::string GetConstructionName() const override;
    // Those of a surface, the host's tag, and the glass section of its glass type once.
    void ExecuteLoad() override;

protected:
    void VlistValues(TXJvarList& sl) override;

private:
    TXJCustomBuildingSurface* FWall = nullptr;
};
