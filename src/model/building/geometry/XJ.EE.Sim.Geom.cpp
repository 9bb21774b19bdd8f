#include "XJ.EE.Sim.Geom.h"

#include "XJ.EE.Sim.Abstract.h"

// ---------------------------------------------------------------------------------------------------------
// TXJRectangleBuildingGeometry

TXJRectangleBuildingGeometry::TXJRectangleBuildingGeometry() {}

void TXJRectangleBuildingGeometry::ExecuteGeom() { XJ_ABSTRACT(TXJRectangleBuildingGeometry, ExecuteGeom); }

// ---------------------------------------------------------------------------------------------------------
// TXJCourtYardBuildingGeometry

TXJCourtYardBuildingGeometry::TXJCourtYardBuildingGeometry() {}

void TXJCourtYardBuildingGeometry::ExecuteGeom() { XJ_ABSTRACT(TXJCourtYardBuildingGeometry, ExecuteGeom); }

// ---------------------------------------------------------------------------------------------------------
// TXJHshapeBuildingGeometry

TXJHshapeBuildingGeometry::TXJHshapeBuildingGeometry() {}

void TXJHshapeBuildingGeometry::ExecuteGeom() { XJ_ABSTRACT(TXJHshapeBuildingGeometry, ExecuteGeom); }

// ---------------------------------------------------------------------------------------------------------
// TXJLshapeBuildingGeometry

TXJLshapeBuildingGeometry::TXJLshapeBuildingGeometry() {}

void TXJLshapeBuildingGeometry::ExecuteGeom() { XJ_ABSTRACT(TXJLshapeBuildingGeometry, ExecuteGeom); }

// ---------------------------------------------------------------------------------------------------------
// TXJSshapeBuildingGeometry

TXJSshapeBuildingGeometry::TXJSshapeBuildingGeometry() {}

void TXJSshapeBuildingGeometry::ExecuteGeom() { XJ_ABSTRACT(TXJSshapeBuildingGeometry, ExecuteGeom); }

// ---------------------------------------------------------------------------------------------------------
// TXJTshapeBuildingGeometry

TXJTshapeBuildingGeometry::TXJTshapeBuildingGeometry() {}

void TXJTshapeBuildingGeometry::ExecuteGeom() { XJ_ABSTRACT(TXJTshapeBuildingGeometry, ExecuteGeom); }

// ---------------------------------------------------------------------------------------------------------
// TXJUshapeBuildingGeometry

TXJUshapeBuildingGeometry::TXJUshapeBuildingGeometry() {}

void TXJUshapeBuildingGeometry::ExecuteGeom() { XJ_ABSTRACT(TXJUshapeBuildingGeometry, ExecuteGeom); }

// ---------------------------------------------------------------------------------------------------------
// TXJWshapeBuildingGeometry

TXJWshapeBuildingGeometry::TXJWshapeBuildingGeometry() {}

void TXJWshapeBuildingGeometry::ExecuteGeom() { XJ_ABSTRACT(TXJWshapeBuildingGeometry, ExecuteGeom); }

// ---------------------------------------------------------------------------------------------------------
// TXJYshapeBuildingGeometry

TXJYshapeBuildingGeometry::TXJYshapeBuildingGeometry() {}

void TXJYshapeBuildingGeometry::ExecuteGeom() { XJ_ABSTRACT(TXJYshapeBuildingGeometry, ExecuteGeom); }

// ---------------------------------------------------------------------------------------------------------
// TXJPlusShapeBuildingGeometry

TXJPlusShapeBuildingGeometry::TXJPlusShapeBuildingGeometry() {}

void TXJPlusShapeBuildingGeometry::ExecuteGeom() { XJ_ABSTRACT(TXJPlusShapeBuildingGeometry, ExecuteGeom); }

// ---------------------------------------------------------------------------------------------------------
// TXJCutRectangleBuildingGeometry

TXJCutRectangleBuildingGeometry::TXJCutRectangleBuildingGeometry() {}

void TXJCutRectangleBuildingGeometry::ExecuteGeom() { XJ_ABSTRACT(TXJCutRectangleBuildingGeometry, ExecuteGeom); }

// ---------------------------------------------------------------------------------------------------------
// TXJTrapezeBuildingGeometry

TXJTrapezeBuildingGeometry::TXJTrapezeBuildingGeometry() {}

void TXJTrapezeBuildingGeometry::ExecuteGeom() { XJ_ABSTRACT(TXJTrapezeBuildingGeometry, ExecuteGeom); }
