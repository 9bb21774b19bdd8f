/*
 * Forwards each question of the model to the matching std::function in the single TXJModelLinks of
 * the process. Need checks a link before it is called and raises the abstract-call error with the
 * link's name when it is empty. Several wrappers answer a null building themselves (ctUndefined,
 * nullptr, false or 0) before Need is reached, so in that case an empty link goes unreported.
 * XJCurrentYear does not use the links: it reads the application's clock.
 */
#include "XJ.EE.Sim.Links.h"

#include "Plat.Clock.h"
#include "Plat.DateTime.h"
#include "Plat.Exceptions.h"

namespace {

// Returns the same reference it was given, so the caller invokes the stored function object in
// place, without copying it.
template <class F>
const F& Need(const F& link, const char* name)
{
    if (!link) plat::RaiseAbstractError("TXJModelLinks", name);
    return link;
}

}   // namespace

TXJModelLinks& ModelLinks()
{
    // Function-local static: every wrapper and every TXJScopedModelLinks works on this one
    // instance, which starts with all links empty.
    static TXJModelLinks links;
    return links;
}

std::string XJBuildingFileName(const TXJCustomBuilding* Building)
{
    return Need(ModelLinks().BuildingFileName, "BuildingFileName")(Building);
}

TXJCalculationType XJBuildingCalculationType(const TXJCustomBuilding* Building)
{
    // The null check comes before Need, so a missing building gives ctUndefined even when the link
    // was never filled.
    if (!Building) return ctUndefined;
    return Need(ModelLinks().BuildingCalculationType, "BuildingCalculationType")(Building);
}

TXJCustomWaterLoop* XJBuildingWaterLoop(const TXJCustomBuilding* Building, TXJWaterLoopType LoopType)
{
    if (!Building) return nullptr;
    return Need(ModelLinks().BuildingWaterLoop, "BuildingWaterLoop")(Building, LoopType);
}

bool XJBuildingIsLoopUsed(const TXJCustomBuilding* Building, TXJWaterLoopType LoopType)
{
    // Short-circuit: with a null building the link is neither checked nor called, and the result
    // is false.
    return Building && Need(ModelLinks().BuildingIsLoopUsed, "BuildingIsLoopUsed")(Building, LoopType);
}

TXJCustomPlant* XJBuildingPlant(const TXJCustomBuilding* Building)
{
    return Building ? Need(ModelLinks().BuildingPlant, "BuildingPlant")(Building) : nullptr;
}

TXJPlantAssignment* XJBuildingPlantAssignment(const TXJCustomBuilding* Building)
{
    return Building ? Need(ModelLinks().BuildingPlantAssignment, "BuildingPlantAssignment")(Building) : nullptr;
}

double XJBuildingDefaultStaticPressure(const TXJCustomBuilding* Building, TXJHvacSystemType TypeOfSys, int Index,
                                       bool Return)
{
    if (!Building) return 0;
    return Need(ModelLinks().BuildingDefaultStaticPressure, "BuildingDefaultStaticPressure")(Building, TypeOfSys, Index,
                                                                                             Return);
}

double XJBuildingDefaultMotorEfficiency(const TXJCustomBuilding* Building)
{
    if (!Building) return 0;
    return Need(ModelLinks().BuildingDefaultMotorEfficiency, "BuildingDefaultMotorEfficiency")(Building);
}

// No null check here or in the wrappers below: a null pointer is passed on to the link as it is.
int XJBuildingNbOfTitlesHourlyReports(const TXJCustomBuilding* Building)
{
    return Need(ModelLinks().BuildingNbOfTitlesHourlyReports, "BuildingNbOfTitlesHourlyReports")(Building);
}

TXJBillingDates* XJBuildingBillingDates(const TXJCustomBuilding* Building)
{
    return Need(ModelLinks().BuildingBillingDates, "BuildingBillingDates")(Building);
}

TXJReferenceCity XJProjectReferenceCity(const TXJProject* Project)
{
    return Need(ModelLinks().ProjectReferenceCity, "ProjectReferenceCity")(Project);
}

int XJProjectRunPeriodYear(const TXJProject* Project)
{
    return Need(ModelLinks().ProjectRunPeriodYear, "ProjectRunPeriodYear")(Project);
}

TXJCalculationType XJCalculationType(const TXJCustomCalculation* Calculation)
{
    return Need(ModelLinks().CalculationType, "CalculationType")(Calculation);
}

std::string XJCalculationInputFileName(const TXJCustomCalculation* Calculation)
{
    return Need(ModelLinks().CalculationInputFileName, "CalculationInputFileName")(Calculation);
}

void XJTransformSchedule(TXJCustomCalculation* Calculation, const std::string& Field, const std::string& SchName,
                         const std::string& Section, const std::string& Title)
{
    Need(ModelLinks().TransformSchedule, "TransformSchedule")(Calculation, Field, SchName, Section, Title);
}

void XJTransformCurve(TXJCustomCalculation* Calculation, const std::string& Name)
{
    Need(ModelLinks().TransformCurve, "TransformCurve")(Calculation, Name);
}

// Taken from plat::Clock's Now, so a test that fixes the clock also fixes this year.
int XJCurrentYear() { return plat::YearOf(plat::Clock().Now()); }
