#pragma once
// A building without engine with its plant, the engine input the loops and heat rejections write into, the
// plant views they read and the engine the test picks, for the water-loop and heat-rejection tests.
#include <gtest/gtest.h>

#include <initializer_list>
#include <memory>
#include <string>

#include "HvacTestSupport.h"
#include "Plat.StringList.h"
#include "TXJInputFile.h"
#include "TXJvarFile.h"
#include "TXJvarList.h"
#include "XJ.EE.Sim.Basics.HeatRejection.h"
#include "XJ.EE.Sim.Basics.Heatings.h"
#include "XJ.EE.Sim.Basics.Plant.h"
#include "XJ.EE.Sim.Basics.PlantAssignment.h"
#include "XJ.EE.Sim.Basics.PlantEquipment.h"
#include "XJ.EE.Sim.Basics.PlantLists.h"
#include "XJ.EE.Sim.Basics.WaterLoops.h"

namespace looptest {

// A building whose simulated loop values the test sets.
class TSizedBuilding : public TXJCustomBuilding {
public:
    using TXJCustomBuilding::TXJCustomBuilding;
    double BoilerSize = 0, HeatingMaxLoad = 0, CoolingMaxLoad = 0;
    double GetSimulatedBoilerSize() const override { return BoilerSize; }
    double GetSimulatedPlantEquipmentsMaxLoad(TXJEnergyTransfertMode Mode) const override
    {
        return Mode == etmHeating ? HeatingMaxLoad : CoolingMaxLoad;
    }
};

class TLoopBuildingTest : public hvactest::THvacBuildingTest {
protected:
    void SetUp() override
    {
        THvacBuildingTest::SetUp();
        ModelFactories().SetPlant(ctUndefined, [](TXJCustomBuilding* b) { return XJCreate<TXJCustomPlant>(b); });
        auto building = std::make_unique<TSizedBuilding>(nullptr, nullptr, nullptr);
        Sized = building.get();
        Building = std::move(building);
        // The engine is asked once the building stands: its constructor creates by the undefined engine.
        ModelLinks().BuildingCalculationType = [this](const TXJCustomBuilding*) { return Engine; };
        ModelLinks().BuildingDefaultMotorEfficiency = [](const TXJCustomBuilding*) { return 0.9; };
        SimulationGlobals().TemplateLibrary.Fill(XJCreate<TXJInputFile>());
    }

    static std::unique_ptr<TXJvarFile> View(const std::string& Name, std::initializer_list<const char*> Lines)
    {
        plat::TStringList sl;
        sl.Add("[" + Name + "]");
        for (const char* line : Lines) sl.Add(line);
        return std::make_unique<TXJvarFile>(sl, Name);
    }
    // The view's variables, in place of those loaded before.
    static void PlantView(std::initializer_list<const char*> Lines)
    {
        SimulationGlobals().PlantView.Reset();
        SimulationGlobals().PlantView.Fill(View("V.PLANT", Lines));
    }
    static void AssignmentView(std::initializer_list<const char*> Lines)
    {
        SimulationGlobals().PlantAssignmentView.Reset();
        SimulationGlobals().PlantAssignmentView.Fill(View("V.PLANT_ASSIGNMENT", Lines));
    }

    static TXJInputFile& Input() { return *SimulationGlobals().TemplateLibrary.Get(); }
    static std::string Field(const std::string& Name) { return Input().ListVal.Values(Name); }
    static bool HasField(const std::string& Name) { return Input().ListVal.IndexOfName(Name) >= 0; }
    static bool SectionAsked(const std::string& Name) { return Input().ListSECTinput.IndexOf(Name) >= 0; }

    TXJCustomPlant& Plant() { return Building->Plant(); }
    TXJPlantAssignment& Assignment() { return Building->PlantAssign(); }
    TXJCustomWaterLoop& Loop(TXJWaterLoopType Type) { return *Building->WaterLoops().LoopOfType(Type); }
    TXJHpWaterLoop& HpLoop() { return static_cast<TXJHpWaterLoop&>(Loop(wltHeatPump)); }

    // A building space of Area served by a new system of that type.
    TXJHvacCustomSystem* AddServed(TXJHvacSystemType Type, double Area)
    {
        TXJHvacCustomSystem* s = AddSystem(Type);
        AddSpace(s)->Area = Area;
        return s;
    }
    // A system heated from a hot-water loop, centrally (through its air) or peripherally (terminals).
    TXJHvacCustomSystem* AddHotWaterHeated(double Area, bool Central, TXJHeatingSource Source = hsHotWater)
    {
        TXJHvacCustomSystem* s = AddServed(sys7, Area);
        TXJHvacCustomHeatingSystem& h = *s->HeatingSystem();
        TXJCustomHeating* item = Central ? static_cast<TXJCustomHeating*>(h.Ventilation()) : h.Terminal();
        item->Source().SetTypeOf(Source);
        return s;
    }
    // A built-up system cooled from the chilled-water loop.
    TXJHvacCustomSystem* AddChilledWaterCooled(double Area)
    {
        TXJHvacCustomSystem* s = AddServed(sys8, Area);
        s->CoolingSystem()->SetEnabled(true);
        s->SetSystemFlags();
        return s;
    }
    // An enabled chiller of the plant, condensed that way.
    TXJChiller* CondensedChiller(TXJCoolingSystemCondensationType Condensation, int Index = 0)
    {
        TXJChiller* c = Plant().Chillers().Items(Index);
        c->SetEnabled(true);
        c->SetCondensationType(Condensation);
        return c;
    }

    TXJCalculationType Engine = ctDOE2;
    TSizedBuilding* Sized = nullptr;
};

// The text of a dump of an object or a list.
template <class T>
std::string Dump(T& Object)
{
    TXJvarList sl;
    Object.Vlist(sl);
    return sl.Text();
}

}   // namespace looptest
