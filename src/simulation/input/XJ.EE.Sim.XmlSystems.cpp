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
#include "XJ.EE.XML.Interfaces.h"

namespace {

constexpr double BtuPerWh = 3.41214163312794;

int Id(const IXMLElementCoquillePtr& Cell) { return Cell->ValueAsId(0); }
double Num(const IXMLElementCoquillePtr& Cell) { return Cell->ValueAsDouble(0); }
bool Bool(const IXMLElementCoquillePtr& Cell) { return Cell->ValueAsBoolean(false); }

// An efficiency turned into a ratio 1 / (x / Unit): nothing for x <= 0, so the default stays instead of an
// infinite or negative ratio reaching the engine.
template <class F>
void SetRatio(double X, double Unit, F&& Setter)
{
    if (X > 0) Setter(1.0 / (X / Unit));
}

bool IsFuel(TXJHeatingSource Source) { return Source == hsNaturalGas || Source == hsPropane || Source == hsMazoutOil; }

struct TSystemItem {
    TXJXmlBuildingContext& Ctx;
    IXMLCVC& X;
    std::vector<std::string> Names;
    std::string XMLID;

    void Error(int Code) { Ctx.Building->Errors().AddError(Code, Names, XMLID); }
    void Warning(int Code) { Ctx.Building->Warnings().AddError(Code, Names, XMLID); }

    // True when no directly served zone's category has the option; the first that has it adds the warning.
    template <class Has>
    bool NoServedZoneWith(Has&& HasOption, int WarningCode)
    {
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
        return (X.Get_IsAssigned() > 0) != (X.Get_IsIndirectAssigned() > 0);
    } catch (const std::exception&) {
        return false;
    }
}

void ReadAirMixing(TXJHvacAirMixing& Mixing, IXMLCVCDuct& Duct)
{
    Mixing.SetSupplyHiTemp(Num(Duct.Get_HighIntakeTemperature()));
    Mixing.SetSupplyLoTemp(Num(Duct.Get_LowIntakeTemperature()));
    Mixing.SetOutsideHiTemp(Num(Duct.Get_HighExteriorTemperature()));
    Mixing.SetOutsideLoTemp(Num(Duct.Get_LowExteriorTemperature()));
}

void LoadCentralSystem(TXJXmlBuildingContext& Ctx, IXMLCVC& X)
{
    TSystemItem item{Ctx, X, {"HvacSystemName=" + X.Get_DisplayName(), "XMLID=" + X.Get_Id()}, X.Get_Id()};
    const TXJCalculationType engine = Ctx.Engine;

    const int type = Id(X.Get_SystemType());

    // 1. Supply mode and the make-up air assignment (the make-up air types: 1214, 1216 and 2003).
    int supplyMode = 0;
    if ((type == 1214 || type == 1216 || type == 2003) && AssignedOneWayOnly(X)) {
        item.Error(100048);
        supplyMode = 1;
    }

    // 2. The kind of the new system.
    if (type == 0) {
        item.Error(100030);
        return;
    }
    if (type < 2001 || type > 2006) {
        item.Error(100031);
        return;
    }
    const TXJCoolingSourceType cooling = GetCoolingSourceFromID(Id(X.Get_CVCCentralCoolingSystem()));
    const TXJHeatingSource preheat = GetHeatingSourceFromPreHeatID(Id(X.Get_CVCCentralPreheatingEnergy()));
    const TXJVentilatorCurveType fan = GetFanCurveFromID(Id(X.Get_CVCCentralVentilationFanCurve()));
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
    case 2004: typeOfHvac = plain ? (withFan ? sys7 : sys6) : (withFan ? sys9 : sys8); break;
    case 2005:
        if (cooling == cstDx) throw eKALException("Système impossible : Double conduit sur détente direct");
        typeOfHvac = withFan ? sys11 : sys10;
        break;
    default:   // 2006
        typeOfHvac = sys0;
        subType = plain ? sys4 : sys5;
        break;
    }
    TXJHvacCustomSystem* sys = Ctx.Building->NewHvac(typeOfHvac, subType, true);
    if (!sys) return;

    TXJHvacCustomCoolingSystem* coolingSpec = sys->CoolingSystem();
    TXJHvacCustomHeatingSystem* heatingSpec = sys->HeatingSystem();
    TXJHvacVentilationSystem& ventilation = sys->VentilationSystem();

    // 3. Names and the cooling coil.
    sys->SetName(X.Get_DisplayName());
    sys->SetXMLID(X.Get_Id());
    if (coolingSpec) {
        coolingSpec->SetEnabled(cooling != cstNone);
        coolingSpec->SetCoilCapacity(Num(X.Get_CVCCentralCoolingPower()));
    }

    if (heatingSpec) {
        // 4. Preheating.
        TXJCustomSource& pre = heatingSpec->PreHeat()->Source();
        pre.SetTypeOf(preheat);
        if (preheat != hsNone) {
            heatingSpec->PreHeat()->SetSetPoint(Num(X.Get_CVCCentralPreheatingSetpoint()));
            pre.SetNominalPower(Num(X.Get_CVCCentralPreheatingCapacity()));
            if (IsFuel(preheat))
                SetRatio(Num(X.Get_CVCCentralPreheatingEfficiency()), 100, [&](double r) { pre.SetFuelEfficiency(r); });
            else if (preheat != hsHotWater)
                pre.SetFuelEfficiency(1);
            if (engine == ctEPlus && preheat == hsPropane) {
                pre.SetTypeOf(hsNaturalGas);
                item.Warning(403001);
            }
        }

        // 5. Ventilation heating.
        TXJCustomSource& vent = heatingSpec->Ventilation()->Source();
        const TXJHeatingSource ventSource = GetHeatingSourceFromVentilationID(Id(X.Get_CVCCentralHeatingEnergy()));
        vent.SetTypeOf(ventSource);
        if (ventSource == hsHotWater) Ctx.NoHotWaterHeating = false;
        const double heatingEfficiency = Num(X.Get_CVCCentralHeatingEfficiency());
        if (IsFuel(ventSource))
            SetRatio(heatingEfficiency, 100, [&](double r) { vent.SetFuelEfficiency(r); });
        else if (ventSource == hsHeatPump)
            SetRatio(heatingEfficiency, 1, [&](double r) { heatingSpec->SetEfficiency(r); });
        else
            vent.SetFuelEfficiency(1);

        // 6. Heating coil size.
        const bool autoSize = Bool(X.Get_CVCCentralHeatingCapacityAutosize());
        heatingSpec->SetAutoSize(autoSize);
        if (!autoSize) heatingSpec->SetCoilCapacity(Num(X.Get_CVCCentralHeatingCapacity()));
        if (engine == ctDOE2 && autoSize && ventSource == hsHeatPump) item.Error(401004);
    }

    // 7. Cooling coil size.
    if (coolingSpec && coolingSpec->TypeOfSource() != cstNone) {
        const bool autoSize = Bool(X.Get_CVCCentralCoolingCapacityAutosize());
        coolingSpec->SetAutoSize(autoSize);
        if (!autoSize) {
            coolingSpec->SetCoilCapacity(Num(X.Get_CVCCentralCoolingCapacity()));
            if (engine == ctEPlus) item.Error(403013);
        }
    }

    // 8. Supply.
    switch (supplyMode) {
    case 0: ventilation.SetSupply(Num(X.Get_CVCCentralAirFlowRate())); break;
    case 1: ventilation.SetSupply(1.0); break;
    default: ventilation.SetSupply(-1.0); break;
    }
    ventilation.SetAutosize(Bool(X.Get_CVCCentralAutomaticAirFlowRate()));

    // 9. Humidifier.
    TXJHumidifyingSystem* humidifier = ventilation.HumidifyingSystem();
    if (humidifier) {
        const TXJHeatingSource source = GetHeatingSourceFromHumidifierID(Id(X.Get_CVCCentralAirHumidifierEnergy()));
        humidifier->Source().SetTypeOf(source);
        if (source == hsHotWater) Ctx.HotWaterHumidifiers.push_back(sys);
        if (source != hsNone) {
            if (engine == ctEPlus && source != hsElectricity)
                Ctx.Building->Errors().AddError(403011, {"HvacSystemName=" + sys->Name(), "XMLID=" + sys->XMLID()},
                                                sys->XMLID());
            if (IsFuel(source))
                SetRatio(Num(X.Get_CVCCentralAirHumidifierEfficiency()), 100,
                         [&](double r) { humidifier->Source().SetFuelEfficiency(r); });
        }
    }

    // 10. Supply-air temperature mode.
    const TXJInputAirTemperatureMode mode =
        GetInputAirTemperatureModeFromID(Id(X.Get_CVCCentralInputAirTemperatureMode()));
    ventilation.SetInputAirTemperatureMode(mode);

    // 11. Heat recovery (its type and efficiency follow in 17).
    TXJHvacVentilationRecoverySystem& recovery = ventilation.RecoverySystem();
    const int recoveryType = Id(X.Get_CVCCentralAirHeatRecoveryType());
    if (recoveryType >= 1161 && recoveryType <= 1165)
        recovery.SetEnabled(true);
    else if (recoveryType == 1166)
        recovery.SetEnabled(false);
    else
        item.Error(100035);

    // 12. Return air.
    ventilation.ReturnAirSystem().SetEnabled(Bool(X.Get_CVCCentralExhaustAirVentilator()));
    ventilation.ReturnAirSystem().SetStaticPressure(Num(X.Get_CVCCentralReturnStaticPressure()));

    // 13. Centralized control, unless a served zone's category refuses it.
    ventilation.SetCentralizedControl(
        X.GetCentralizedControl() &&
        item.NoServedZoneWith([](IXMLZoneContainer& c) { return c.Get_NO_CENTRAL_COMMAND(); }, 200017));

    // 14. Set-point reset and fan curve.
    ventilation.SetSetPointReset(Bool(X.Get_CVCCentralVentilationSetPointReset()));
    ventilation.SetFanCurve(fan);
    if (engine == ctEPlus && fan == vcByPass) item.Error(403003);

    // 15. Outside air.
    ventilation.OutsideAirSystem().SetCO2Sensor(
        X.GetCO2Sensor() && item.NoServedZoneWith([](IXMLZoneContainer& c) { return c.Get_NO_CO2(); }, 200013));
    ventilation.OutsideAirSystem().SetControl(GetOutsideAirControlFromID(Id(X.Get_CVCCentralOutsideAirControl())));

    // 16. Cooling efficiency and the coils' limit temperatures.
    if (coolingSpec)
        SetRatio(Num(X.Get_CVCCentralCoolingEfficiency()), BtuPerWh, [&](double r) { coolingSpec->SetEfficiency(r); });
    auto limits = [&](double CoolingLimit, double HeatingLimit, bool Heating) {
        if (coolingSpec) coolingSpec->SetLimitTemp(CoolingLimit);
        if (heatingSpec && Heating) heatingSpec->SetLimitTemp(HeatingLimit);
    };
    const double coolingIntake = Num(X.Get_CVCCentralCoolingIntakeTemperature());
    const double heatingIntake = Num(X.Get_CVCCentralHeatingIntakeTemperature());
    if (type == 2004 || type == 2005) {
        if (mode == iatmUndefined)
            item.Error(100031);
        else if (mode == iatmSeason)
            limits(Num(X.Get_CVCCentralDuct1()->Get_LowIntakeTemperature()),
                   Num((type == 2004 ? X.Get_CVCCentralDuct1() : X.Get_CVCCentralDuct2())->Get_HighIntakeTemperature()),
                   true);
        else
            limits(coolingIntake, heatingIntake, type == 2005);
    } else {
        limits(coolingIntake, heatingIntake, true);
    }

    // 17. Fan pressure, recovery, humidity.
    ventilation.SetStaticPressure(Num(X.Get_CVCCentralStaticPressure()));
    recovery.SetTypeOf(hrtOther);
    recovery.Setefficiency(Num(X.Get_CVCCentralAirHeatRecoveryEfficiency()) / 100);
    if (humidifier) humidifier->SetMinSetPoint(Num(X.Get_CVCCentralAirMinimumRelativeHumidity()));

    // 18. Air mixing of the seasonal modes.
    if (mode == iatmSeason) {
        if (coolingSpec) ReadAirMixing(coolingSpec->AirMixing(), *X.Get_CVCCentralDuct1());
        if (heatingSpec && X.Get_SystemType()->ValueAsInteger(0) == 2005)
            ReadAirMixing(heatingSpec->AirMixing(), *X.Get_CVCCentralDuct2());
    }
}

}   // namespace

void LoadCentralSystemsFromXML(TXJXmlBuildingContext& Ctx)
{
    const IXMLCVCContainerPtr container = Ctx.Vocation->Get_CVC();
    const IXMLCVCDataContainerPtr systems = container ? container->Get_Data() : nullptr;
    if (!systems) return;
    // Item 0 is the list's template.
    for (int i = 1; i < systems->Count(); ++i) LoadCentralSystem(Ctx, *systems->Get_Item(i));
}
