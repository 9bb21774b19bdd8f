#include "XJ.EE.Sim.XmlPlant.h"

#include <algorithm>
#include <string>

#include "Plat.Debug.h"
#include "TXJCustomBuilding.h"
#include "TXJMsgValidationList.h"
#include "XJ.EE.Sim.Basics.HeatRejection.h"
#include "XJ.EE.Sim.Basics.Heatings.h"
#include "XJ.EE.Sim.Basics.Plant.h"
#include "XJ.EE.Sim.Basics.PlantAssignment.h"
#include "XJ.EE.Sim.Basics.PlantEquipment.h"
#include "XJ.EE.Sim.Basics.PlantLists.h"
#include "XJ.EE.Sim.Basics.WaterLoops.h"
#include "XJ.EE.Sim.IDConverters.h"
#include "XJ.EE.Sim.XmlBuildings.h"
#include "XJ.EE.XML.Interfaces.h"
#include "XJ.EE.XML.TORVA.Classes.h"

namespace {

constexpr double BtuPerWh = 3.41214163312794;
constexpr double BtuhPerMBtuh = 1000000.0;

int Id(const IXMLElementCoquillePtr& Cell) { return Cell->ValueAsId(0); }
int Int(const IXMLElementCoquillePtr& Cell) { return Cell->ValueAsInteger(0); }
double Num(const IXMLElementCoquillePtr& Cell) { return Cell->ValueAsDouble(0); }
bool Bool(const IXMLElementCoquillePtr& Cell) { return Cell->ValueAsBoolean(false); }

// An efficiency turned into a ratio 1 / (x / Unit): nothing for x <= 0, so the default stays instead of an
// infinite or negative ratio reaching the engine.
template <class F>
void SetRatio(double X, double Unit, F&& Setter)
{
    if (X > 0) Setter(1.0 / (X / Unit));
}

// The two-item codings of the loop and tower cells: item 1 sets false, item 2 true, any other leaves Set alone.
template <class F>
void ReadOnOff(const IXMLElementCoquillePtr& Cell, F&& Set)
{
    switch (Id(Cell)) {
    case 1: Set(false); break;
    case 2: Set(true); break;
    default: break;
    }
}

void ReadPumps(const IXMLElementCoquillePtr& Cell, TXJCustomWaterLoop* Loop)
{
    if (Loop) ReadOnOff(Cell, [Loop](bool v) { Loop->SetVariableSpeedDrive(v); });
}

void ReadTempReset(const IXMLElementCoquillePtr& Cell, TXJCustomWaterLoop& Loop)
{
    ReadOnOff(Cell, [&Loop](bool v) { Loop.SetTempReset(v); });
}

// The tower's type, stories, regulation and fans, as both towers read them.
void ReadTower(IXMLDOVCoolingTower& X, TXJCoolingTower& Tower)
{
    Tower.SetTypeOf(GetCoolingTowerTypeFromID(static_cast<std::uint16_t>(Int(X.Get_TypeOf()))));
    Tower.SetStories(Int(X.Get_Stories()));
    ReadOnOff(X.Get_TemperatureControl(),
              [&Tower](bool v) { Tower.SetRegulationMode(v ? wtrWetBulbReset : wtrFixedTemperature); });
}

void ReadTowerFans(IXMLDOVCoolingTower& X, TXJCoolingTower& Tower)
{
    ReadOnOff(X.Get_FansFlowRegulation(), [&Tower](bool v) { Tower.SetVariableSpeedDrive(v); });
}

void ReadGround(IXMLDOVGeothermalExchange& X, TXJGeothermalExchange& Ground)
{
    switch (Id(X.Get_TypeOf())) {
    case 1640: Ground.SetTypeOf(gltClosedVertical); break;
    case 1641: Ground.SetTypeOf(gltClosedHorizontal); break;
    case 1642: Ground.SetTypeOf(gltOpened); break;
    case 1643: Ground.SetTypeOf(gltUndefined); break;
    default: break;
    }
    Ground.SetWellDepth(Int(X.Get_WellDepth()));
}

class TPlantReader {
public:
    explicit TPlantReader(TXJXmlBuildingContext& Ctx) : FCtx(Ctx), B(*Ctx.Building), V(*Ctx.Vocation) {}

    void Run()
    {
        const IXMLChaudiereDataContainerPtr boilers = V.Get_Chaudiere()->Get_Data();
        Boiler(*boilers, 2, PlantBoiler(0));
        Boiler(*boilers, 3, PlantBoiler(1));
        HotWaterLoop();
        Chillers();
        ChilledWaterLoop();
        const IXMLDOVChilledWaterLoopPtr chilled = V.Get_ChilledWaterLoop();
        PlantTower(*chilled->Get_CoolingTower());
        if (TXJGeothermalExchange* ground = B.Plant().GetGeoThermalExchange()) {
            ReadGround(*chilled->Get_GeothermalExchange(), *ground);
            ReadPumps(chilled->Get_GeothermalExchange()->Get_PumpsFlowRegulation(), ground->WaterLoop());
        }
        const IXMLDOVHPWaterLoopPtr hp = V.Get_HPWaterLoop();
        if (auto* loop = dynamic_cast<TXJHpWaterLoop*>(B.HpWaterLoop())) {
            switch (Id(hp->Get_TypeOf())) {
            case 1630: loop->SetCoolingLoopType(hwltCoolingTower); break;
            case 1631: loop->SetCoolingLoopType(hwltGeothermic); break;
            default: loop->SetCoolingLoopType(hwltUndefined); break;
            }
        }
        ReadPumps(hp->Get_PumpsFlowRegulation(), B.HpWaterLoop());
        Boiler(*boilers, 1, &B.PlantAssign().BoilerHP());
        HeatPumpLoopTower(*hp->Get_CoolingTower());
        if (TXJGeothermalExchange* ground = B.PlantAssign().GetGeoThermalExchange())
            ReadGround(*hp->Get_GeothermalExchange(), *ground);
    }

private:
    void Error(int Code) { B.Errors().AddError(Code, {}, std::string()); }
    void Warning(int Code) { B.Warnings().AddError(Code, {}, std::string()); }
    TXJCalculationType Engine() const { return FCtx.Engine; }

    TXJBoiler* PlantBoiler(int Index) const
    {
        TXJBoilers& list = B.Plant().Boilers();
        return Index < list.Count() ? list.Items(Index) : nullptr;
    }

    // A position the list does not hold leaves the model boiler as created.
    void Boiler(IXMLChaudiereDataContainer& List, int Position, TXJBoiler* Model)
    {
        if (Model && Position < List.Count()) LoadBoilerFromXML(*Model, *List.Get_Item(Position), V);
    }

    void HotWaterLoop()
    {
        TXJCustomWaterLoop* loop = B.HotWaterLoop();
        if (!loop) return;
        const IXMLDOVHotWaterLoopPtr x = V.Get_HotWaterLoop();
        ReadTempReset(x->Get_TemperatureControl(), *loop);
        double setPoint = Num(x->Get_SetPoint());
        if (Engine() == ctDOE2 && setPoint < 150) {
            Warning(401001);
            setPoint = 150;
        }
        loop->SetTemperature(setPoint);
        ReadPumps(x->Get_PumpsFlowRegulation(), loop);
        if (Engine() == ctEPlus && loop->TempReset()) Error(403006);
    }

    void ChilledWaterLoop()
    {
        TXJCustomWaterLoop* loop = B.ChilledWaterLoop();
        if (!loop) return;
        const IXMLDOVChilledWaterLoopPtr x = V.Get_ChilledWaterLoop();
        ReadTempReset(x->Get_TemperatureControl(), *loop);
        double setPoint = Num(x->Get_SetPoint());
        if (Engine() == ctDOE2 && setPoint < 35) {
            Warning(401002);
            setPoint = 35;
        } else if (Engine() == ctDOE2 && setPoint > 50) {
            Warning(401003);
            setPoint = 50;
        }
        loop->SetTemperature(setPoint);
        ReadPumps(x->Get_PumpsFlowRegulation(), loop);
        if (Engine() == ctEPlus && loop->TempReset()) Error(403007);
    }

    void Chillers()
    {
        const IXMLRefroidisseurDataContainerPtr items = V.Get_Refroidisseur()->Get_Data();
        TXJChillers& chillers = B.Plant().Chillers();
        // Item 0 is the list's template; item i fills model chiller i - 1, never past the plant's chillers.
        const int documented = items->Count() - 1;
        const int n = std::min(documented, chillers.Count());
        if (documented > n)
            plat::DebugOutput("Refroidisseurs : " + std::to_string(documented) + " groupes, " + std::to_string(n) +
                              " repris (refroidisseurs du modèle)");
        for (int i = 1; i <= n; ++i) Chiller(*items->Get_Item(i), *chillers.Items(i - 1), i == 1);
    }

    void Chiller(IXMLRefroidisseur& X, TXJChiller& C, bool First)
    {
        C.SetEnabled(Int(X.Get_ChillersNumber()) >= 1);
        C.SetXMLID(X.Get_Id());
        C.SetCompressorType(GetCompressorTypeFromID(static_cast<std::uint16_t>(Id(X.Get_ChillersType()))));
        C.SetVariableSpeedDrive(Bool(X.Get_ChillersVariableSpeedCompressor()));
        const int condenser = Id(X.Get_ChillersCondenserType());
        switch (condenser) {
        case 1620:
        case 1621:
        case 1623:
            C.SetCondensationType(condenser == 1620       ? csctAirCondenser
                                      : condenser == 1621 ? csctCoolingTower
                                                          : csctGeothermal);
            C.SetTypeOf(First ? ctOpenCent : ctOpenRec);
            break;
        case 1622:
            if (Engine() == ctEPlus && C.Enabled()) Error(403008);
            C.SetCondensationType(csctCoolingTower);
            C.SetTypeOf(ctDbun);
            break;
        default: Error(100029); break;
        }
        const bool autoSize = Bool(X.Get_ChillersAutoSize());
        C.SetAutosize(autoSize);
        if (!autoSize) C.Source().SetNominalPower(Num(X.Get_ChillerCapacity()) / BtuhPerMBtuh);
        SetRatio(Num(X.Get_ChillerEficiency()), BtuPerWh, [&C](double r) { C.SetElectricEfficiency(r); });
        C.SetPriority(Int(X.Get_ChillersPriority()));
        C.SetQuantity(Int(X.Get_ChillersNumber()));
    }

    void PlantTower(IXMLDOVCoolingTower& X)
    {
        TXJCoolingTower* tower = B.Plant().GetCoolingTower();
        if (!tower) return;
        ReadTower(X, *tower);
        tower->FreeCooling().SetEnabled(Bool(X.Get_FreeCooling()));
        if (Engine() == ctEPlus && tower->FreeCooling().Enabled()) Error(403009);
        ReadTowerFans(X, *tower);
        if (TXJCustomWaterLoop* loop = tower->WaterLoop()) {
            ReadPumps(X.Get_PumpsFlowRegulation(), loop);
            if (Engine() == ctEPlus && loop->VariableSpeedDrive()) Error(403010);
        }
        // Kept as the engine's own condition: the fans at constant speed.
        if (Engine() == ctDOE22 && tower->RegulationMode() == wtrWetBulbReset && !tower->VariableSpeedDrive()) {
            tower->SetRegulationMode(wtrFixedTemperature);
            Warning(402002);
        }
    }

    void HeatPumpLoopTower(IXMLDOVCoolingTower& X)
    {
        TXJCoolingTower* tower = B.PlantAssign().GetCoolingTower();
        if (!tower) return;
        ReadTower(X, *tower);
        ReadTowerFans(X, *tower);
        // Unlike the plant's tower, this one tests its water loop, at variable speed.
        const TXJCustomWaterLoop* loop = tower->WaterLoop();
        if (Engine() == ctDOE22 && tower->RegulationMode() == wtrWetBulbReset && loop && loop->VariableSpeedDrive()) {
            tower->SetRegulationMode(wtrFixedTemperature);
            Warning(402002);
        }
    }

    TXJXmlBuildingContext& FCtx;
    TXJCustomBuilding& B;
    IXMLVocation& V;
};

}   // namespace

bool LoadBoilerFromXML(TXJBoiler& Boiler, IXMLChaudiere& Item, IXMLVocation& Vocation)
{
    Boiler.SetEnabled(Item.Get_ReadOnly() ? Vocation.HasHeatPumpType1630Loop() : Int(Item.Get_BoilersNumber()) > 0);
    const TXJBoilerKind kind = GetBoilerKindFromID(static_cast<std::uint16_t>(Id(Item.Get_BoilersType())));
    Boiler.SetKindOf(kind);
    Boiler.SetXMLID(Item.Get_Id());
    Boiler.SetModulation(Bool(Item.Get_BoilersHaveModulation()));
    Boiler.Source().SetTypeOf(
        GetHeatingSourceFromBoilerFuelID(static_cast<std::uint16_t>(Int(Item.Get_BoilersEnergySource()))));
    const bool autoSize = Bool(Item.Get_BoilersAutoSize());
    Boiler.SetAutosize(autoSize);
    if (!autoSize) Boiler.Source().SetNominalPower(Num(Item.Get_BoilersCapacity()) / BtuhPerMBtuh);
    Boiler.SetPriority(Int(Item.Get_BoilersPriority()));
    Boiler.SetQuantity(Int(Item.Get_BoilersNumber()));
    const double efficiency = Num(Item.Get_BoilersEfficiency());
    if (kind == bkGroundSourceHeatPump) {
        // A coefficient of performance: the heat pump burns nothing.
        Boiler.Source().SetFuelEfficiency(0);
        SetRatio(efficiency, 1, [&Boiler](double r) { Boiler.SetElectricEfficiency(r); });
    } else {
        SetRatio(efficiency, 100, [&Boiler](double r) { Boiler.Source().SetFuelEfficiency(r); });
    }
    return true;
}

void LoadPlantFromXML(TXJXmlBuildingContext& Ctx) { TPlantReader(Ctx).Run(); }
