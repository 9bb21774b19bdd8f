/*
 * Fills the model building's plant from one variant of the document. The plant covers the boiler
 * list, the hot and chilled water loops, the chillers, the plant's cooling tower and ground
 * exchanger, and the heat-pump loop with its own boiler, tower and ground exchanger. TPlantReader
 * keeps the context, the building and the variant, and Run reads each part in a fixed order. Each
 * part finds its element in place and its model object through the building, and skips any model
 * object the building lacks. Engine checks follow the reads: DOE2 clamps loop set points with a
 * warning, EPlus flags options as errors, and DOE22 can turn a tower's wet-bulb regulation back to
 * fixed temperature.
 */
#include "XJ.EE.Sim.XmlPlant.h"

#include <algorithm>
#include <string>

#include "Plat.Debug.h"
#include "Plat.Text.h"
#include "TXJCustomBuilding.h"
#include "TXJMsgValidationList.h"
#include "TXMLZoneCategoryContainer.h"
#include "XJ.EE.Sim.Basics.HeatRejection.h"
#include "XJ.EE.Sim.Basics.Heatings.h"
#include "XJ.EE.Sim.Basics.Plant.h"
#include "XJ.EE.Sim.Basics.PlantAssignment.h"
#include "XJ.EE.Sim.Basics.PlantEquipment.h"
#include "XJ.EE.Sim.Basics.PlantLists.h"
#include "XJ.EE.Sim.Basics.WaterLoops.h"
#include "XJ.EE.Sim.IDConverters.h"
#include "XJ.EE.Sim.XmlBuildings.h"
#include "XJ.EE.Sim.XmlCells.h"
#include "XJ.EE.XML.Interfaces.h"
#include "XJ.EE.XML.TORVA.Classes.h"

namespace {

// Chiller efficiencies are divided by this before inversion: a document efficiency of 10 becomes
// 3.41214 / 10, about 0.341.
constexpr double BtuPerWh = 3.41214163312794;
// Capacities are divided by this: 500000 in the document becomes a nominal power of 0.5.
constexpr double BtuhPerMBtuh = 1000000.0;

using NodePtr = std::shared_ptr<plat::TXMLNode>;

// Every element and cell is read in place: one the variant lacks reads as an empty one and is not added.
NodePtr Child(const plat::TXMLNode* Parent, TXmlTag Tag) { return FindChildAs<plat::TXMLNode>(Parent, Tag); }

// An efficiency turned into a ratio 1 / (x / Unit): nothing for x <= 0, so the default stays instead of an
// infinite or negative ratio reaching the engine.
template <class F>
void SetRatio(double X, double Unit, F&& Setter)
{
    // For example, X = 80 and Unit = 100 give 1 / 0.8 = 1.25. The test X > 0 is also false for
    // NaN, so a NaN efficiency leaves the setter uncalled.
    if (X > 0) Setter(1.0 / (X / Unit));
}

// The two-item codings of the loop and tower cells: item 1 sets false, item 2 true, any other leaves Set alone.
template <class F>
void ReadOnOff(const plat::TXMLNode* Element, TXmlTag Cell, F&& Set)
{
    // Whatever CellId yields for an absent or empty cell falls to default unless it is 1 or 2, so
    // the model's current value stays.
    switch (CellId(Element, Cell)) {
    case 1: Set(false); break;
    case 2: Set(true); break;
    default: break;
    }
}

void ReadPumps(const plat::TXMLNode* Element, TXmlTag Cell, TXJCustomWaterLoop* Loop)
{
    // A building without this loop skips the read, so callers can pass the building's loop pointer
    // unchecked.
    if (Loop) ReadOnOff(Element, Cell, [Loop](bool v) { Loop->SetVariableSpeedDrive(v); });
}

void ReadTempReset(const plat::TXMLNode* Element, TXmlTag Cell, TXJCustomWaterLoop& Loop)
{
    ReadOnOff(Element, Cell, [&Loop](bool v) { Loop.SetTempReset(v); });
}

// The default item of the document's list "CoolingTowerType" (an open tower).
constexpr int DefaultCoolingTowerType = 1660;

// A tower's type. The model owns both towers whatever the plant, while the application writes no tower cell
// until the user picks one: a type left empty is the list's default, as the tower's choice shows it. A type
// the list does not hold stays the converter's error.
int CoolingTowerTypeOf(const plat::TXMLNode* X)
{
    // A null X (the tower element absent) and a missing cell both count as empty. Whitespace-only
    // text in both "ValueDouble" and "Value" also counts as empty.
    const auto cell = X ? X->FindChildNode(tags::dovCoolingTower::TypeOf) : nullptr;
    const bool empty = !cell ||
        (plat::Trim(cell->FindChildRef("ValueDouble").Text()).empty() &&
         plat::Trim(cell->FindChildRef("Value").Text()).empty());
    // Only a non-empty cell reaches CellInteger, so an unknown id goes on to
    // GetCoolingTowerTypeFromID rather than being replaced by the default.
    return empty ? DefaultCoolingTowerType : CellInteger(X, tags::dovCoolingTower::TypeOf);
}

// The tower's type, stories, regulation and fans, as both towers read them.
void ReadTower(const plat::TXMLNode* X, TXJCoolingTower& Tower)
{
    using namespace tags::dovCoolingTower;
    // The regulation mode set below is later tested by PlantTower and HeatPumpLoopTower after the
    // fans are read.
    Tower.SetTypeOf(GetCoolingTowerTypeFromID(static_cast<std::uint16_t>(CoolingTowerTypeOf(X))));
    Tower.SetStories(CellInteger(X, Stories));
    ReadOnOff(X, TemperatureControl,
              [&Tower](bool v) { Tower.SetRegulationMode(v ? wtrWetBulbReset : wtrFixedTemperature); });
}

void ReadTowerFans(const plat::TXMLNode* X, TXJCoolingTower& Tower)
{
    ReadOnOff(X, tags::dovCoolingTower::FansFlowRegulation, [&Tower](bool v) { Tower.SetVariableSpeedDrive(v); });
}

void ReadGround(const plat::TXMLNode* X, TXJGeothermalExchange& Ground)
{
    // Only the four listed ids change the ground type; any other leaves it as it was. The well
    // depth is set in every case.
    switch (CellId(X, tags::dovGeothermalExchange::TypeOf)) {
    case 1640: Ground.SetTypeOf(gltClosedVertical); break;
    case 1641: Ground.SetTypeOf(gltClosedHorizontal); break;
    case 1642: Ground.SetTypeOf(gltOpened); break;
    case 1643: Ground.SetTypeOf(gltUndefined); break;
    default: break;
    }
    Ground.SetWellDepth(CellInteger(X, tags::dovGeothermalExchange::WellDepth));
}

// The variant's ground loop: some zone heated by heat pumps on a loop of study type 1630 (the variant's own
// test, read without adding a cell to its zones or its study).
bool HasGroundLoop(IXMLVocation& Vocation)
{
    // A variant without zone categories yields no heat pumps and so no ground loop.
    const auto categories = ZoneCategoriesOf(&Vocation);
    const bool heatPumps = categories && WalkZones(*categories, [](IXMLZoneContainer&, const IXMLZonePtr& Zone) {
                               return CellId(Zone.get(), tags::zone::ZonesCVCTerminalHeatingType) == 1442;
                           });
    // Short-circuit: the study's heat-pump type is read only when some zone matched.
    return heatPumps && CellId(Child(&Vocation, tags::vocation::Etude).get(), tags::etude::HeatPumpsType) == 1630;
}

class TPlantReader {
public:
    // Ctx.Building and Ctx.Vocation are dereferenced here, so both must be set before a reader is
    // made.
    explicit TPlantReader(TXJXmlBuildingContext& Ctx) : FCtx(Ctx), B(*Ctx.Building), V(*Ctx.Vocation) {}

    void Run()
    {
        // Null when the variant has no boiler element or list; Boiler then leaves every model
        // boiler untouched.
        const auto boilers =
            FindChildAs<IXMLChaudiereDataContainer>(Child(&V, tags::vocation::Chaudiere), tags::plantContainer::Data);
        // List positions 2 and 3 fill the plant's boilers 0 and 1. Position 1 is read further down
        // for the heat-pump loop, and position 0 is never read.
        Boiler(boilers.get(), 2, PlantBoiler(0));
        Boiler(boilers.get(), 3, PlantBoiler(1));
        HotWaterLoop();
        Chillers();
        ChilledWaterLoop();
        {
            using namespace tags::dovChilledWaterLoop;
            // The plant's tower and ground exchanger are children of the chilled-water loop
            // element, not of the variant.
            const NodePtr chilled = Child(&V, tags::vocation::ChilledWaterLoop);
            PlantTower(Child(chilled.get(), CoolingTower).get());
            // The ground exchanger's pumps regulate its own water loop. ReadPumps skips a null
            // loop.
            if (TXJGeothermalExchange* ground = B.Plant().GetGeoThermalExchange()) {
                const NodePtr exchange = Child(chilled.get(), GeothermalExchange);
                ReadGround(exchange.get(), *ground);
                ReadPumps(exchange.get(), tags::dovGeothermalExchange::PumpsFlowRegulation, ground->WaterLoop());
            }
        }
        using namespace tags::dovHPWaterLoop;
        const NodePtr hp = Child(&V, tags::vocation::HPWaterLoop);
        // Only a loop of the heat-pump class takes a cooling-loop type. Unlike ReadGround, an
        // unlisted id here resets the type to undefined rather than keeping it.
        if (auto* loop = dynamic_cast<TXJHpWaterLoop*>(B.HpWaterLoop())) {
            switch (CellId(hp.get(), TypeOf)) {
            case 1630: loop->SetCoolingLoopType(hwltCoolingTower); break;
            case 1631: loop->SetCoolingLoopType(hwltGeothermic); break;
            default: loop->SetCoolingLoopType(hwltUndefined); break;
            }
        }
        // Pump regulation is read through the base loop, so it still applies when the cast above
        // fails.
        ReadPumps(hp.get(), PumpsFlowRegulation, B.HpWaterLoop());
        // BoilerHP returns a reference, so this model boiler is never null. Only a list shorter
        // than two items skips it.
        Boiler(boilers.get(), 1, &B.PlantAssign().BoilerHP());
        HeatPumpLoopTower(Child(hp.get(), CoolingTower).get());
        // The heat-pump loop's ground exchanger gets its type and depth only. Its pumps are not
        // read here.
        if (TXJGeothermalExchange* ground = B.PlantAssign().GetGeoThermalExchange())
            ReadGround(Child(hp.get(), GeothermalExchange).get(), *ground);
    }

private:
    // Plant messages carry neither names nor an XMLID, unlike the system messages.
    void Error(int Code) { B.Errors().AddError(Code, {}, std::string()); }
    void Warning(int Code) { B.Warnings().AddError(Code, {}, std::string()); }
    TXJCalculationType Engine() const { return FCtx.Engine; }

    TXJBoiler* PlantBoiler(int Index) const
    {
        TXJBoilers& list = B.Plant().Boilers();
        // An index past the plant's boilers gives null, so Boiler skips that position.
        return Index < list.Count() ? list.Items(Index) : nullptr;
    }

    // A position the list does not hold (or a variant without boilers) leaves the model boiler as created.
    void Boiler(IXMLChaudiereDataContainer* List, int Position, TXJBoiler* Model)
    {
        // The item at Position is dereferenced without a null test once the count allows it.
        if (List && Model && Position < List->Count()) LoadBoilerFromXML(*Model, *List->Get_Item(Position), V);
    }

    void HotWaterLoop()
    {
        TXJCustomWaterLoop* loop = B.HotWaterLoop();
        if (!loop) return;
        using namespace tags::dovHotWaterLoop;
        const NodePtr x = Child(&V, tags::vocation::HotWaterLoop);
        ReadTempReset(x.get(), TemperatureControl, *loop);
        // Example: with DOE2, a set point of 140 adds warning 401001 and stores 150. The other
        // engines store the value as read.
        double setPoint = CellDouble(x.get(), SetPoint);
        if (Engine() == ctDOE2 && setPoint < 150) {
            Warning(401001);
            setPoint = 150;
        }
        loop->SetTemperature(setPoint);
        ReadPumps(x.get(), PumpsFlowRegulation, loop);
        // Tested after ReadTempReset, so the flag is the document's value, or the loop's earlier
        // one if the cell was empty.
        if (Engine() == ctEPlus && loop->TempReset()) Error(403006);
    }

    void ChilledWaterLoop()
    {
        TXJCustomWaterLoop* loop = B.ChilledWaterLoop();
        if (!loop) return;
        using namespace tags::dovChilledWaterLoop;
        const NodePtr x = Child(&V, tags::vocation::ChilledWaterLoop);
        ReadTempReset(x.get(), TemperatureControl, *loop);
        // DOE2 keeps the set point within 35 to 50. A value of 30 becomes 35 with warning 401002,
        // 55 becomes 50 with warning 401003, and 42 is kept.
        double setPoint = CellDouble(x.get(), SetPoint);
        if (Engine() == ctDOE2 && setPoint < 35) {
            Warning(401002);
            setPoint = 35;
        } else if (Engine() == ctDOE2 && setPoint > 50) {
            Warning(401003);
            setPoint = 50;
        }
        loop->SetTemperature(setPoint);
        ReadPumps(x.get(), PumpsFlowRegulation, loop);
        if (Engine() == ctEPlus && loop->TempReset()) Error(403007);
    }

    void Chillers()
    {
        const auto items = FindChildAs<IXMLRefroidisseurDataContainer>(Child(&V, tags::vocation::Refroidisseur),
                                                                       tags::plantContainer::Data);
        if (!items) return;
        TXJChillers& chillers = B.Plant().Chillers();
        // Item 0 is the list's template; item i fills model chiller i - 1, never past the plant's chillers.
        const int documented = items->Count() - 1;
        const int n = std::min(documented, chillers.Count());
        // Dropped chillers are only logged, not added to the building's warnings.
        if (documented > n)
            plat::DebugOutput("Refroidisseurs : " + std::to_string(documented) + " groupes, " + std::to_string(n) +
                              " repris (refroidisseurs du modèle)");
        for (int i = 1; i <= n; ++i) Chiller(*items->Get_Item(i), *chillers.Items(i - 1), i == 1);
    }

    void Chiller(IXMLRefroidisseur& X, TXJChiller& C, bool First)
    {
        using namespace tags::refroidisseur;
        const plat::TXMLNode* x = &X;
        // Enabled must be set before the condenser switch, whose EPlus error for 1622 applies only
        // to enabled chillers.
        C.SetEnabled(CellInteger(x, ChillersNumber) >= 1);
        C.SetXMLID(X.Get_Id());
        C.SetCompressorType(GetCompressorTypeFromID(static_cast<std::uint16_t>(CellId(x, ChillersType))));
        C.SetVariableSpeedDrive(CellBoolean(x, ChillersVariableSpeedCompressor));
        const int condenser = CellId(x, ChillersCondenserType);
        // Ids 1620, 1621 and 1623 choose the condensation type, and the first documented chiller
        // takes ctOpenCent while the others take ctOpenRec. 1622 forces a cooling tower with
        // ctDbun. Any other id adds error 100029 and leaves both type fields as created.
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
        const bool autoSize = CellBoolean(x, ChillersAutoSize);
        C.SetAutosize(autoSize);
        // A fixed capacity of 1200000 in the document becomes 1.2. An autosized chiller keeps its
        // nominal power unchanged.
        if (!autoSize) C.Source().SetNominalPower(CellDouble(x, ChillerCapacity) / BtuhPerMBtuh);
        SetRatio(CellDouble(x, ChillerEficiency), BtuPerWh, [&C](double r) { C.SetElectricEfficiency(r); });
        C.SetPriority(CellInteger(x, ChillersPriority));
        C.SetQuantity(CellInteger(x, ChillersNumber));
    }

    void PlantTower(const plat::TXMLNode* X)
    {
        // The plant's tower. HeatPumpLoopTower fills the heat-pump loop's tower through the same
        // ReadTower.
        TXJCoolingTower* tower = B.Plant().GetCoolingTower();
        if (!tower) return;
        ReadTower(X, *tower);
        tower->FreeCooling().SetEnabled(CellBoolean(X, tags::dovCoolingTower::FreeCooling));
        // The EPlus error follows the value just read, or the earlier one if the cell left the
        // default.
        if (Engine() == ctEPlus && tower->FreeCooling().Enabled()) Error(403009);
        // The fans are read before the DOE22 check below, which tests the tower's own
        // variable-speed drive.
        ReadTowerFans(X, *tower);
        if (TXJCustomWaterLoop* loop = tower->WaterLoop()) {
            ReadPumps(X, tags::dovCoolingTower::PumpsFlowRegulation, loop);
            // Only a tower with a water loop has its pumps read and checked.
            if (Engine() == ctEPlus && loop->VariableSpeedDrive()) Error(403010);
        }
        // Kept as the engine's own condition: the fans at constant speed.
        if (Engine() == ctDOE22 && tower->RegulationMode() == wtrWetBulbReset && !tower->VariableSpeedDrive()) {
            tower->SetRegulationMode(wtrFixedTemperature);
            Warning(402002);
        }
    }

    void HeatPumpLoopTower(const plat::TXMLNode* X)
    {
        TXJCoolingTower* tower = B.PlantAssign().GetCoolingTower();
        if (!tower) return;
        ReadTower(X, *tower);
        ReadTowerFans(X, *tower);
        // Unlike the plant's tower, this one tests its water loop, at variable speed.
        const TXJCustomWaterLoop* loop = tower->WaterLoop();
        // A tower without a water loop is never turned back to fixed temperature here.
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

// A read-only item is enabled by the variant's ground loop test instead of its boiler count. Every
// other item is enabled by a count above zero.
bool LoadBoilerFromXML(TXJBoiler& Boiler, IXMLChaudiere& Item, IXMLVocation& Vocation)
{
    using namespace tags::chaudiere;
    const plat::TXMLNode* x = &Item;
    Boiler.SetEnabled(Item.Get_ReadOnly() ? HasGroundLoop(Vocation) : CellInteger(x, BoilersNumber) > 0);
    // The kind chosen here decides below whether the efficiency is a coefficient of performance or
    // a percentage.
    const TXJBoilerKind kind = GetBoilerKindFromID(static_cast<std::uint16_t>(CellId(x, BoilersType)));
    Boiler.SetKindOf(kind);
    Boiler.SetXMLID(Item.Get_Id());
    Boiler.SetModulation(CellBoolean(x, BoilersHaveModulation));
    Boiler.Source().SetTypeOf(
        GetHeatingSourceFromBoilerFuelID(static_cast<std::uint16_t>(CellInteger(x, BoilersEnergySource))));
    const bool autoSize = CellBoolean(x, BoilersAutoSize);
    Boiler.SetAutosize(autoSize);
    // An autosized boiler keeps its nominal power. Otherwise, for example, 750000 becomes 0.75.
    if (!autoSize) Boiler.Source().SetNominalPower(CellDouble(x, BoilersCapacity) / BtuhPerMBtuh);
    Boiler.SetPriority(CellInteger(x, BoilersPriority));
    Boiler.SetQuantity(CellInteger(x, BoilersNumber));
    const double efficiency = CellDouble(x, BoilersEfficiency);
    // Example: a heat pump with 3.5 gets an electric ratio of 1 / 3.5, about 0.286, and no fuel
    // efficiency. A gas boiler at 85 gets a fuel ratio of 1 / 0.85, about 1.176.
    if (kind == bkGroundSourceHeatPump) {
        // A coefficient of performance: the heat pump burns nothing.
        Boiler.Source().SetFuelEfficiency(0);
        SetRatio(efficiency, 1, [&Boiler](double r) { Boiler.SetElectricEfficiency(r); });
    } else {
        SetRatio(efficiency, 100, [&Boiler](double r) { Boiler.Source().SetFuelEfficiency(r); });
    }
    return true;
}

// A fresh reader per call, so no state carries over between buildings.
void LoadPlantFromXML(TXJXmlBuildingContext& Ctx) { TPlantReader(Ctx).Run(); }
