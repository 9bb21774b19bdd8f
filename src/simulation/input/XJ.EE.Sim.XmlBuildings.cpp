#include "XJ.EE.Sim.XmlBuildings.h"

#include "TXJKALApplication.h"
#include "XJ.EE.Sim.IDConverters.h"
#include "XJ.EE.Sim.XmlBuildingSteps.h"
#include "XJ.EE.Sim.XmlGeometry.h"
#include "XJ.EE.Sim.XmlPlant.h"
#include "XJ.EE.Sim.XmlSystems.h"
#include "XJ.EE.Sim.XmlZones.h"

namespace {

// Puts the current building back as it was on entry when an exception leaves the conversion, so that it
// never points into a building the caller then frees. A normal return leaves the new building current.
class TCurrentBuildingGuard {
public:
    TCurrentBuildingGuard() : FSaved(GetCurrentBuilding()) {}
    ~TCurrentBuildingGuard()
    {
        if (!FDone) SetCurrentBuilding(FSaved);
    }
    TCurrentBuildingGuard(const TCurrentBuildingGuard&) = delete;
    TCurrentBuildingGuard& operator=(const TCurrentBuildingGuard&) = delete;
    void Done() { FDone = true; }

private:
    TXJCustomBuilding* FSaved;
    bool FDone = false;
};

}   // namespace

bool LoadBuildingsFromXML(TXJProject* /*Project*/, IXMLVocation& Vocation, TXJCustomBuilding& Building,
                          TXJRuleType RuleType)
{
    TCurrentBuildingGuard guard;
    SetCurrentRuleType(RuleType);
    SetCurrentBuilding(&Building);
    TXJXmlBuildingContext ctx =
        MakeBuildingContext(Vocation, Building, RuleType, KALApplication().CurrentCalculation());
    if (ctx.GeometryMode) LoadGeometryFromXML(ctx);
    LoadGeneralValuesFromXML(ctx);
    LoadPlantFromXML(ctx);
    LoadCentralSystemsFromXML(ctx);
    LoadZonesFromXML(ctx);
    CloseBuildingFromXML(ctx);
    guard.Done();
    return true;
}
