/*
 * Turns each document central system from position 1 into a new model HVAC system.
 * LoadCentralSystem rejects an empty or out-of-range type before anything is created. It then
 * picks the model kind from the type, cooling source, preheat source and fan curve, and asks the
 * building for the system. Numbered steps fill coils, heating, supply, humidifier, recovery,
 * return air, controls and limit temperatures. TSystemItem gives every message the system's name
 * and XMLID. The context collects whether any system heats with hot water and which systems
 * humidify with hot water.
 */
#include "XJ.EE.Sim.XmlSystems.h"

#include <exception>
#include <string>
#include <vector>

#include "TXJCustomBuilding.h"
#include "TXJMsgValidationList.h"
#include "XJ.EE.KAL.Types.h"
#include "XJ.EE.Sim.Basics.CoilSpecs.h"
#include "XJ.EE.Sim.Basics.Heatings.h"
#include "XJ.EE.Sim.Basics.HvacSystem.h"
#include "XJ.EE.Sim.Basics.Ventilation.h"
#include "XJ.EE.Sim.IDConverters.h"
#include "XJ.EE.Sim.XmlBuildings.h"
#include "XJ.EE.Sim.XmlCells.h"
#include "XJ.EE.XML.Interfaces.h"

namespace {

constexpr double BtuPerWh = 3.41214163312794;

// An efficiency turned into a ratio 1 / (x / Unit): nothing for x <= 0, so the default stays instead of an
// infinite or negative ratio reaching the engine.
template <class F>
void SetRatio(double X, double Unit, F&& Setter)
{
    if (X > 0) Setter(1.0 / (X / Unit));
}

// Only these three sources read their efficiency as a percentage.
bool IsFuel(TXJHeatingSource Source) { return Source == hsNaturalGas || Source == hsPropane || Source == hsMazoutOil; }

struct TSystemItem {
    TXJXmlBuildingContext& Ctx;
    IXMLCVC& X;
    std::vector<std::string> Names;
    std::string XMLID;

    // Both lists take the same name pair and XMLID, so a message can be traced to its system.
    void Error(int Code) { Ctx.Building->Errors().AddError(Code, Names, XMLID); }
    void Warning(int Code) { Ctx.Building->Warnings().AddError(Code, Names, XMLID); }

    // True when no directly served zone's category has the option; the first that has it adds the warning.
    template <class Has>
    bool NoServedZoneWith(Has&& HasOption, int WarningCode)
    {
        // Only directly served zones are checked. The first match adds a single warning and stops
        // the scan.
        const int count = X.GetDirectZoneCount();
        for (int z = 0; z < count; ++z) {
            const IXMLZoneContainerPtr category = X.GetDirectZone(z)->GetZoneCategory();
            if (category && HasOption(*category)) {
                Warning(WarningCode);
                return false;
            }
        }
        return true;
    }
};

// A make-up air system served directly or indirectly, but not both ways alike. A failing test counts as no.
bool AssignedOneWayOnly(IXMLCVC& X)
{
    try {
        // Example: assigned 1 and indirect 0 give true, while both at 1 or both at 0 give false.
        return (X.Get_IsAssigned() > 0) != (X.Get_IsIndirectAssigned() > 0);
    } catch (const std::exception&) {
        return false;
    }
}

// A duct the system lacks reads as an empty one.
void ReadAirMixing(TXJHvacAirMixing& Mixing, const plat::TXMLNode* Duct)
{
    Mixing.SetSupplyHiTemp(CellDouble(Duct, tags::cvcDuct::HighIntakeTemperature));
    Mixing.SetSupplyLoTemp(CellDouble(Duct, tags::cvcDuct::LowIntakeTemperature));
    Mixing.SetOutsideHiTemp(CellDouble(Duct, tags::cvcDuct::HighExteriorTemperature));
    Mixing.SetOutsideLoTemp(CellDouble(Duct, tags::cvcDuct::LowExteriorTemperature));
}

void LoadCentralSystem(TXJXmlBuildingContext& Ctx, IXMLCVC& X)
{
    TSystemItem item{Ctx, X, {"HvacSystemName=" + X.Get_DisplayName(), "XMLID=" + X.Get_Id()}, X.Get_Id()};
    const TXJCalculationType engine = Ctx.Engine;
    // Every cell is read in place: one the system lacks reads as an empty cell and is not added.
    const plat::TXMLNode* x = &X;
    const auto duct1 = FindChildAs<plat::TXMLNode>(x, tags::cvc::CVCCentralDuct1);
    const auto duct2 = FindChildAs<plat::TXMLNode>(x, tags::cvc::CVCCentralDuct2);

    const int type = CellId(x, tags::cvc::SystemType);

    // 1. Supply mode and the make-up air assignment (the make-up air types: 1214, 1216 and 2003).
    int supplyMode = 0;
    // Supply mode 1 set here can be replaced by the type switch below for 2002 or 2003. Types 1214
    // and 1216 stop at step 2 after this error.
    if ((type == 1214 || type == 1216 || type == 2003) && AssignedOneWayOnly(X)) {
        item.Error(100048);
        supplyMode = 1;
    }

    // 2. The kind of the new system.
    if (type == 0) {
        // Both checks return before NewHvac, so a rejected type adds no model system.
        item.Error(100030);
        return;
    }
    if (type < 2001 || type > 2006) {
        item.Error(100031);
        return;
    }
    const TXJCoolingSourceType cooling = GetCoolingSourceFromID(CellId(x, tags::cvc::CVCCentralCoolingSystem));
    const TXJHeatingSource preheat = GetHeatingSourceFromPreHeatID(CellId(x, tags::cvc::CVCCentralPreheatingEnergy));
    const TXJVentilatorCurveType fan = GetFanCurveFromID(CellId(x, tags::cvc::CVCCentralVentilationFanCurve));
    // Plain means no heat-pump cooling and no preheat. For example, 2001 with heat-pump cooling
    // gives sys5.
    const bool plain = cooling != cstHeatPump && preheat == hsNone;
    const bool withFan = fan != vcUndefined;
    TXJHvacSystemType typeOfHvac = sysNil;
    TXJHvacSystemType subType = sysNil;
    switch (type) {
    case 2001:
    case 2002:
    case 2003:
        typeOfHvac = plain ? sys4 : sys5;
        if (type == 2002) supplyMode = 2;
        if (type == 2003) supplyMode = 1;
        break;
    // Type 2004 picks one of four kinds from plain and fan-curve presence.
    case 2004: typeOfHvac = plain ? (withFan ? sys7 : sys6) : (withFan ? sys9 : sys8); break;
    case 2005:
        // Thrown before NewHvac and not caught in LoadCentralSystemsFromXML, so the rest of the
        // list is not read in that call.
        if (cooling == cstDx) throw eKALException("Système impossible : Double conduit sur détente direct");
        typeOfHvac = withFan ? sys11 : sys10;
        break;
    // Only 2006 reaches here, given the range check above.
    default:   // 2006
        typeOfHvac = sys0;
        subType = plain ? sys4 : sys5;
        break;
    }
    TXJHvacCustomSystem* sys = Ctx.Building->NewHvac(typeOfHvac, subType, true);
    // Messages already added stay when no system is created.
    if (!sys) return;

    TXJHvacCustomCoolingSystem* coolingSpec = sys->CoolingSystem();
    TXJHvacCustomHeatingSystem* heatingSpec = sys->HeatingSystem();
    TXJHvacVentilationSystem& ventilation = sys->VentilationSystem();

    // 3. Names and the cooling coil.
    sys->SetName(X.Get_DisplayName());
    sys->SetXMLID(X.Get_Id());
    if (coolingSpec) {
        coolingSpec->SetEnabled(cooling != cstNone);
        coolingSpec->SetCoilCapacity(CellDouble(x, tags::cvc::CVCCentralCoolingPower));
    }

    if (heatingSpec) {
        // 4. Preheating.
        TXJCustomSource& pre = heatingSpec->PreHeat()->Source();
        pre.SetTypeOf(preheat);
        // Fuel sources read a percentage, hot water keeps its fuel efficiency as created, and
        // every other source gets 1.
        if (preheat != hsNone) {
            heatingSpec->PreHeat()->SetSetPoint(CellDouble(x, tags::cvc::CVCCentralPreheatingSetpoint));
            pre.SetNominalPower(CellDouble(x, tags::cvc::CVCCentralPreheatingCapacity));
            if (IsFuel(preheat))
                SetRatio(CellDouble(x, tags::cvc::CVCCentralPreheatingEfficiency), 100,
                         [&](double r) { pre.SetFuelEfficiency(r); });
            else if (preheat != hsHotWater)
                pre.SetFuelEfficiency(1);
            // The efficiency has already been read as propane's when EPlus switches the source to
            // natural gas.
            if (engine == ctEPlus && preheat == hsPropane) {
                pre.SetTypeOf(hsNaturalGas);
                item.Warning(403001);
            }
        }

        // 5. Ventilation heating.
        TXJCustomSource& vent = heatingSpec->Ventilation()->Source();
        const TXJHeatingSource ventSource =
            GetHeatingSourceFromVentilationID(CellId(x, tags::cvc::CVCCentralHeatingEnergy));
        vent.SetTypeOf(ventSource);
        // Only ever cleared here, so one hot-water system makes the flag false for the building.
        if (ventSource == hsHotWater) Ctx.NoHotWaterHeating = false;
        const double heatingEfficiency = CellDouble(x, tags::cvc::CVCCentralHeatingEfficiency);
        if (IsFuel(ventSource))
            SetRatio(heatingEfficiency, 100, [&](double r) { vent.SetFuelEfficiency(r); });
        else if (ventSource == hsHeatPump)
            SetRatio(heatingEfficiency, 1, [&](double r) { heatingSpec->SetEfficiency(r); });
        else
            vent.SetFuelEfficiency(1);

        // 6. Heating coil size.
        const bool autoSize = CellBoolean(x, tags::cvc::CVCCentralHeatingCapacityAutosize);
        heatingSpec->SetAutoSize(autoSize);
        if (!autoSize) heatingSpec->SetCoilCapacity(CellDouble(x, tags::cvc::CVCCentralHeatingCapacity));
        // The DOE2 error is added after the autosize flag has been stored.
        if (engine == ctDOE2 && autoSize && ventSource == hsHeatPump) item.Error(401004);
    }

    // 7. Cooling coil size.
    if (coolingSpec && coolingSpec->TypeOfSource() != cstNone) {
        const bool autoSize = CellBoolean(x, tags::cvc::CVCCentralCoolingCapacityAutosize);
        coolingSpec->SetAutoSize(autoSize);
        if (!autoSize) {
            coolingSpec->SetCoilCapacity(CellDouble(x, tags::cvc::CVCCentralCoolingCapacity));
            // Under EPlus, any fixed cooling capacity is an error, yet the value is still stored.
            if (engine == ctEPlus) item.Error(403013);
        }
    }

    // 8. Supply.
    switch (supplyMode) {
    // Mode 0 takes the flow cell, mode 1 stores 1.0, and mode 2 (type 2002) stores -1.0.
    case 0: ventilation.SetSupply(CellDouble(x, tags::cvc::CVCCentralAirFlowRate)); break;
    case 1: ventilation.SetSupply(1.0); break;
    default: ventilation.SetSupply(-1.0); break;
    }
    ventilation.SetAutosize(CellBoolean(x, tags::cvc::CVCCentralAutomaticAirFlowRate));

    // 9. Humidifier.
    TXJHumidifyingSystem* humidifier = ventilation.HumidifyingSystem();
    if (humidifier) {
        const TXJHeatingSource source =
            GetHeatingSourceFromHumidifierID(CellId(x, tags::cvc::CVCCentralAirHumidifierEnergy));
        humidifier->Source().SetTypeOf(source);
        // The context keeps a pointer to a system the building owns.
        if (source == hsHotWater) Ctx.HotWaterHumidifiers.push_back(sys);
        if (source != hsNone) {
            // Uses the model system's name and XMLID set in step 3, which match the document's.
            if (engine == ctEPlus && source != hsElectricity)
                Ctx.Building->Errors().AddError(403011, {"HvacSystemName=" + sys->Name(), "XMLID=" + sys->XMLID()},
                                                sys->XMLID());
            if (IsFuel(source))
                SetRatio(CellDouble(x, tags::cvc::CVCCentralAirHumidifierEfficiency), 100,
                         [&](double r) { humidifier->Source().SetFuelEfficiency(r); });
        }
    }

    // 10. Supply-air temperature mode.
    const TXJInputAirTemperatureMode mode =
        GetInputAirTemperatureModeFromID(CellId(x, tags::cvc::CVCCentralInputAirTemperatureMode));
    ventilation.SetInputAirTemperatureMode(mode);

    // 11. Heat recovery (its type and efficiency follow in 17).
    TXJHvacVentilationRecoverySystem& recovery = ventilation.RecoverySystem();
    const int recoveryType = CellId(x, tags::cvc::CVCCentralAirHeatRecoveryType);
    // Ids 1161 to 1165 enable recovery and 1166 disables it. Any other id adds error 100035 and
    // leaves recovery as created.
    if (recoveryType >= 1161 && recoveryType <= 1165)
        recovery.SetEnabled(true);
    else if (recoveryType == 1166)
        recovery.SetEnabled(false);
    else
        item.Error(100035);

    // 12. Return air.
    ventilation.ReturnAirSystem().SetEnabled(CellBoolean(x, tags::cvc::CVCCentralExhaustAirVentilator));
    ventilation.ReturnAirSystem().SetStaticPressure(CellDouble(x, tags::cvc::CVCCentralReturnStaticPressure));

    // 13. Centralized control, unless a served zone's category refuses it.
    ventilation.SetCentralizedControl(
        SystemHasCentralizedControl(X) &&
        item.NoServedZoneWith([](IXMLZoneContainer& c) { return c.Get_NO_CENTRAL_COMMAND(); }, 200017));

    // 14. Set-point reset and fan curve.
    ventilation.SetSetPointReset(CellBoolean(x, tags::cvc::CVCCentralVentilationSetPointReset));
    ventilation.SetFanCurve(fan);
    if (engine == ctEPlus && fan == vcByPass) item.Error(403003);

    // 15. Outside air.
    ventilation.OutsideAirSystem().SetCO2Sensor(
        SystemHasCO2Sensor(X) && item.NoServedZoneWith([](IXMLZoneContainer& c) { return c.Get_NO_CO2(); }, 200013));
    ventilation.OutsideAirSystem().SetControl(
        GetOutsideAirControlFromID(CellId(x, tags::cvc::CVCCentralOutsideAirControl)));

    // 16. Cooling efficiency and the coils' limit temperatures.
    if (coolingSpec)
        SetRatio(CellDouble(x, tags::cvc::CVCCentralCoolingEfficiency), BtuPerWh,
                 [&](double r) { coolingSpec->SetEfficiency(r); });
    auto limits = [&](double CoolingLimit, double HeatingLimit, bool Heating) {
        if (coolingSpec) coolingSpec->SetLimitTemp(CoolingLimit);
        if (heatingSpec && Heating) heatingSpec->SetLimitTemp(HeatingLimit);
    };
    const double coolingIntake = CellDouble(x, tags::cvc::CVCCentralCoolingIntakeTemperature);
    const double heatingIntake = CellDouble(x, tags::cvc::CVCCentralHeatingIntakeTemperature);
    // For 2004 and 2005 in season mode, the cooling limit comes from duct 1's low intake and the
    // heating limit from the high intake of duct 1 (2004) or duct 2 (2005). Other modes use the
    // intake cells, with the heating limit only for 2005. An undefined mode adds error 100031 and
    // sets no limits.
    if (type == 2004 || type == 2005) {
        if (mode == iatmUndefined)
            item.Error(100031);
        else if (mode == iatmSeason)
            limits(CellDouble(duct1.get(), tags::cvcDuct::LowIntakeTemperature),
                   CellDouble((type == 2004 ? duct1 : duct2).get(), tags::cvcDuct::HighIntakeTemperature), true);
        else
            limits(coolingIntake, heatingIntake, type == 2005);
    } else {
        limits(coolingIntake, heatingIntake, true);
    }

    // 17. Fan pressure, recovery, humidity.
    ventilation.SetStaticPressure(CellDouble(x, tags::cvc::CVCCentralStaticPressure));
    // The recovery type is always hrtOther, and the efficiency is a percentage: 70 becomes 0.7.
    recovery.SetTypeOf(hrtOther);
    recovery.Setefficiency(CellDouble(x, tags::cvc::CVCCentralAirHeatRecoveryEfficiency) / 100);
    if (humidifier) humidifier->SetMinSetPoint(CellDouble(x, tags::cvc::CVCCentralAirMinimumRelativeHumidity));

    // 18. Air mixing of the seasonal modes.
    if (mode == iatmSeason) {
        // Duct 1 feeds cooling mixing and, only for type 2005, duct 2 feeds heating mixing.
        if (coolingSpec) ReadAirMixing(coolingSpec->AirMixing(), duct1.get());
        if (heatingSpec && CellInteger(x, tags::cvc::SystemType) == 2005)
            ReadAirMixing(heatingSpec->AirMixing(), duct2.get());
    }
}

}   // namespace

void LoadCentralSystemsFromXML(TXJXmlBuildingContext& Ctx)
{
    const IXMLCVCDataContainerPtr systems = SystemsOfVariant(Ctx.Vocation);
    if (!systems) return;
    // Item 0 is the list's template.
    for (int i = 1; i < systems->Count(); ++i) LoadCentralSystem(Ctx, *systems->Get_Item(i));
}
