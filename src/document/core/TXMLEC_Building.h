#pragma once
// Typed value cells of the building and its envelope: orientation, weather, windows, ground contact and the
// zone's occupancy and fresh air. Pairs that describe one thing two ways (azimuth and orientation, the three
// fresh-air values) write each other only raw, so neither rule runs the other.
#include "TXMLElementCoquille.h"
#include "XJ.EE.XML.Interfaces.h"

// Rewrites the study's orientation and its text, even for the azimuth it already holds.
class TXMLEC_BldgAzimuth : public TXMLElementCoquille, public virtual IXMLEC_BldgAzimuth {
public:
    void SetValueAsDouble(double X) override;
};
class TXMLEC_BldgOrientation : public TXMLElementCoquille, public virtual IXMLEC_BldgOrientation {
public:
    void SetValueAsDouble(double X) override;
};
// Derives the weather region (second value pair) from the station's reference city; a city outside the
// regions A to C is refused before anything is stored.
class TXMLEC_WeatherData : public TXMLElementCoquille {
public:
    void SetValueAsDouble(double X) override;
};
// A new window type other than 1399 (custom) fills the side's U and CARS from the model.
class TXMLEC_WindowType : public TXMLElementCoquille {
public:
    void SetValueAsDouble(double X) override;

protected:
    // The U and CARS cells of the sides N, E, S and W.
    struct TSideCells {
        TXmlTag U[4];
        TXmlTag Cars[4];
    };
    virtual const TSideCells& SideCells() const;
};
class TXMLEC_ZonesWindowType : public TXMLEC_WindowType {
protected:
    const TSideCells& SideCells() const override;
};
// A new insulation other than the custom item fills the thermal factor from the model.
class TXMLEC_InsulationBase : public TXMLElementCoquille {
public:
    void SetValueAsDouble(double X) override;

protected:
    struct TInsulationKind {
        int Custom;   // the item that leaves the factor alone
        bool Slab;   // soil floor (else underground wall)
        TXmlTag Target;
    };
    virtual const TInsulationKind& InsulationKind() const = 0;
};
class TXMLEC_BasementWallIsolation : public TXMLEC_InsulationBase {
protected:
    const TInsulationKind& InsulationKind() const override;
};
class TXMLEC_SlabOnGradeIsolation : public TXMLEC_InsulationBase {
protected:
    const TInsulationKind& InsulationKind() const override;
};
class TXMLEC_ZonesBasementWallIsolation : public TXMLEC_InsulationBase {
protected:
    const TInsulationKind& InsulationKind() const override;
};
class TXMLEC_ZonesSlabOnGradeIsolation : public TXMLEC_InsulationBase {
protected:
    const TInsulationKind& InsulationKind() const override;
};
class TXMLEC_OccupationDensity : public TXMLElementCoquille, public virtual IXMLEC_OccupationDensity {
public:
    void SetValueAsDouble(double X) override;
};
class TXMLEC_NewAirPerOccupant : public TXMLElementCoquille, public virtual IXMLEC_NewAirPerOccupant {
public:
    void SetValueAsDouble(double X) override;
};
class TXMLEC_NewAirPerSurface : public TXMLElementCoquille, public virtual IXMLEC_NewAirPerSurface {
public:
    void SetValueAsDouble(double X) override;
};
