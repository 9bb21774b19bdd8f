#pragma once
// The twelve parametric footprint shapes.
#include "TXJCustomBuildingGeometry.h"

// A rectangle.
class TXJRectangleBuildingGeometry : public TXJCustomBuildingGeometry {
public:
    TXJRectangleBuildingGeometry();

    void ExecuteGeom() override;
};

// A rectangle around a court yard.
class TXJCourtYardBuildingGeometry : public TXJCustomBuildingGeometry {
public:
    TXJCourtYardBuildingGeometry();

    void ExecuteGeom() override;
};

// An H.
class TXJHshapeBuildingGeometry : public TXJCustomBuildingGeometry {
public:
    TXJHshapeBuildingGeometry();

    void ExecuteGeom() override;
};

// An L.
class TXJLshapeBuildingGeometry : public TXJCustomBuildingGeometry {
public:
    TXJLshapeBuildingGeometry();

    void ExecuteGeom() override;
};

// An S.
class TXJSshapeBuildingGeometry : public TXJCustomBuildingGeometry {
public:
    TXJSshapeBuildingGeometry();

    void ExecuteGeom() override;
};

// A T.
class TXJTshapeBuildingGeometry : public TXJCustomBuildingGeometry {
public:
    TXJTshapeBuildingGeometry();

    void ExecuteGeom() override;
};

// A U.
class TXJUshapeBuildingGeometry : public TXJCustomBuildingGeometry {
public:
    TXJUshapeBuildingGeometry();

    void ExecuteGeom() override;
};

// A W.
class TXJWshapeBuildingGeometry : public TXJCustomBuildingGeometry {
public:
    TXJWshapeBuildingGeometry();

    void ExecuteGeom() override;
};

// A Y.
class TXJYshapeBuildingGeometry : public TXJCustomBuildingGeometry {
public:
    TXJYshapeBuildingGeometry();

    void ExecuteGeom() override;
};

// A plus sign.
class TXJPlusShapeBuildingGeometry : public TXJCustomBuildingGeometry {
public:
    TXJPlusShapeBuildingGeometry();

    void ExecuteGeom() override;
};

// A rectangle with a cut corner.
class TXJCutRectangleBuildingGeometry : public TXJCustomBuildingGeometry {
public:
    TXJCutRectangleBuildingGeometry();

    void ExecuteGeom() override;
};

// A trapeze.
class TXJTrapezeBuildingGeometry : public TXJCustomBuildingGeometry {
public:
    TXJTrapezeBuildingGeometry();

    void ExecuteGeom() override;
};
