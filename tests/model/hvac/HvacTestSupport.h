#pragma once
// A building without engine for the HVAC tests, with spaces, thermal spaces and simulated results whose
// values the test sets, put in the factory roles for the time of one test.
#include <gtest/gtest.h>

#include <memory>

#include "TXJBuildingLinks.h"
#include "TXJCustomBuilding.h"
#include "TXJCustomBuildingGeometry.h"
#include "TXJCustomBuildingSpace.h"
#include "TXJCustomThermalSpace.h"
#include "TXJSimulationGlobals.h"
#include "XJ.EE.Sim.Basics.CoilSpecs.h"
#include "XJ.EE.Sim.Basics.HvacSystem.h"
#include "XJ.EE.Sim.Basics.HvacSystems.h"
#include "XJ.EE.Sim.Factory.h"
#include "XJ.EE.Sim.Links.h"
#include "XJ.EE.Sim.Results.h"

namespace hvactest {

// A building space whose air flows and area the test sets.
class TTestSpace : public TXJCustomBuildingSpace {
public:
    using TXJCustomBuildingSpace::TXJCustomBuildingSpace;
    double OA = 0, OARec = 0, Exhaust = 0, Area = 0;
    double OutsideAirFlow() const override { return OA; }
    double OutsideAirFlowRec() const override { return OARec; }
    double ExhaustFlow() const override { return Exhaust; }
    double GetArea() const override { return Area; }
};

// A thermal space with or without outside walls.
class TTestThermalSpace : public TXJCustomThermalSpace {
public:
    bool Internal = false;
    bool IsInternal() const override { return Internal; }
};

// Simulated results of one system.
class TTestSimulated : public TXJSimulatedHvacSystem {
public:
    using TXJSimulatedHvacSystem::TXJSimulatedHvacSystem;
    double Capacity = 0, DesignCapacity = 0, Flow = 0, Load = 0;
    double GetHCcapacity(TXJEnergyTransfertMode) const override { return Capacity; }
    double GetDesignHCcapacity(TXJEnergyTransfertMode) const override { return DesignCapacity; }
    double GetVentilationFlow() const override { return Flow; }
    double GetSystemLoad(int, int Month) const override { return Month == 12 ? Load : 0; }
};

class THvacBuildingTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        InitSimulationGlobals();
        RegisterModelFactories();
        RegisterBuildingModelLinks();
        TXJModelFactories& f = ModelFactories();
        f.SetSpace(ctUndefined, [](TXJCustomBuilding* b) { return XJCreate<TTestSpace>(b); });
        f.SetThermalSpace(ctUndefined, [] { return XJCreate<TTestThermalSpace>(); });
        f.SetSystem(ctUndefined, [](TXJCustomBuilding* b, TXJHvacSystemType Type, TXJHvacSystemType SubType) {
            return XJCreate<TXJHvacCustomSystem>(b, SubType, Type);
        });
        f.SetGeometry(bgtRectangle, [] { return XJCreate<TXJCustomBuildingGeometry>(); });
        // Coil specifications although the building has no engine.
        f.SetCoolingSpec(ctUndefined, [](TXJHvacCustomSystem* s) { return XJCreate<TXJHvacCustomCoolingSystem>(s); });
        f.SetHeatingSpec(ctUndefined, [](TXJHvacCustomSystem* s) { return XJCreate<TXJHvacCustomHeatingSystem>(s); });
        Building = std::make_unique<TXJCustomBuilding>(nullptr, nullptr, nullptr);
    }
    void TearDown() override
    {
        Building.reset();
        InitSimulationGlobals();
    }

    TXJHvacCustomSystem* AddSystem(TXJHvacSystemType Type, TXJHvacSystemType SubType = sysNil)
    {
        return AddSystemTo(*Building, Type, SubType);
    }
    static TXJHvacCustomSystem* AddSystemTo(TXJCustomBuilding& B, TXJHvacSystemType Type,
                                            TXJHvacSystemType SubType = sysNil)
    {
        TXJHvacCustomSystem* s = B.NewHvac(Type, SubType, false);
        s->SetSystemFlags();
        return s;
    }
    // A space of the building, served by System when one is given.
    TTestSpace* AddSpace(TXJHvacCustomSystem* System, double OA = 0, double OARec = 0)
    {
        auto* s = static_cast<TTestSpace*>(Building->NewSpace(ctUndefined, false));
        s->OA = OA;
        s->OARec = OARec;
        if (System) s->SetHVAC(System);
        return s;
    }
    // A thermal space of the building, in the lists of Space and of its system.
    TTestThermalSpace* AddThermalSpace(TXJCustomBuildingSpace* Space)
    {
        auto ts = ModelFactories().NewThermalSpace(ctUndefined);
        auto* p = static_cast<TTestThermalSpace*>(ts.get());
        p->SetBuildingSpace(Space);
        Building->ThermalSpaces().Add(std::move(ts));
        Space->ThermalSpaces().AddRef(p);
        if (TXJHvacCustomSystem* sys = Space->HvacSystem()) {
            sys->ThermalSpaces().AddRef(p);
            p->SetSpaces(&sys->ThermalSpaces());
        }
        return p;
    }

    TXJScopedFactory FFactory;
    TXJScopedModelLinks FModelLinks;
    TXJScopedBuildingLinks FLinks;
    std::unique_ptr<TXJCustomBuilding> Building;
};

}   // namespace hvactest
