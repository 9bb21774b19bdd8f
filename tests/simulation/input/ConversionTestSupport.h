#pragma once
// Shared by the conversion tests: a model building without engine whose classes the test puts in the factory
// roles (systems count their initialisations), whose messages keep their values as their text, and the mini
// family document bound beside it; the context of one conversion over the two.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "MiniFamilyDocument.h"
#include "TXJBuildingLinks.h"
#include "TXJCustomBuilding.h"
#include "TXJCustomBuildingSpace.h"
#include "TXJCustomEquipment.h"
#include "TXJCustomRefrigerationEquipment.h"
#include "TXJCustomThermalSpace.h"
#include "TXJSimulationGlobals.h"
#include "XJ.EE.Sim.Basics.CoilSpecs.h"
#include "XJ.EE.Sim.Basics.HvacSystem.h"
#include "XJ.EE.Sim.Basics.HvacSystems.h"
#include "XJ.EE.Sim.Basics.PlantAssignment.h"
#include "XJ.EE.Sim.Factory.h"
#include "XJ.EE.Sim.IDConverters.h"
#include "XJ.EE.Sim.Links.h"
#include "XJ.EE.Sim.XmlBuildingSteps.h"
#include "XJ.EE.Sim.XmlBuildings.h"
#include "XJ.basics.h"

namespace convtest {

// A system that counts its initialisations instead of reading the variable library.
class TTestSystem : public TXJHvacCustomSystem {
public:
    using TXJHvacCustomSystem::TXJHvacCustomSystem;
    int Inits = 0;
    void InitVar() override { ++Inits; }
};

// A building whose messages are stored as "code:value;value...".
class TTestBuilding : public TXJCustomBuilding {
public:
    TTestBuilding() : TXJCustomBuilding(nullptr, nullptr, nullptr)
    {
        FHandler = [](TXJMsgValidationList*, int ErrNo, const std::vector<std::string>& Values, const std::string&,
                      std::string& Message) {
            Message = std::to_string(ErrNo) + ":";
            for (std::size_t i = 0; i < Values.size(); ++i) Message += (i ? ";" : "") + Values[i];
        };
    }
    const TXJBuildingErrorEvent* GetBuildingErrorHandler() const override { return &FHandler; }

private:
    TXJBuildingErrorEvent FHandler;
};

// The codes of a message list, in order.
inline std::vector<int> Codes(const TXJMsgValidationList& List)
{
    std::vector<int> r;
    for (int i = 0; i < List.Count(); ++i) r.push_back(List.Codes(i));
    return r;
}
inline bool HasCode(const TXJMsgValidationList& List, int Code)
{
    for (int i = 0; i < List.Count(); ++i)
        if (List.Codes(i) == Code) return true;
    return false;
}
// The text of the first message of that code ("" when none).
inline std::string MessageOf(const TXJMsgValidationList& List, int Code)
{
    for (int i = 0; i < List.Count(); ++i)
        if (List.Codes(i) == Code) return List.Get(i);
    return std::string();
}

class TConversionTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        InitSimulationGlobals();
        RegisterModelFactories();
        RegisterBuildingModelLinks();
        TXJModelFactories& f = ModelFactories();
        f.SetSpace(ctUndefined, [](TXJCustomBuilding* b) { return XJCreate<TXJCustomBuildingSpace>(b); });
        f.SetPlenumSpace(ctUndefined, [](TXJCustomBuilding* b) { return XJCreate<TXJCustomBuildingSpace>(b); });
        f.SetThermalSpace(ctUndefined, [] { return XJCreate<TXJCustomThermalSpace>(); });
        f.SetSystem(ctUndefined, [](TXJCustomBuilding* b, TXJHvacSystemType Type, TXJHvacSystemType SubType) {
            return XJCreate<TTestSystem>(b, SubType, Type);
        });
        f.SetCoolingSpec(ctUndefined, [](TXJHvacCustomSystem* s) { return XJCreate<TXJHvacCustomCoolingSystem>(s); });
        f.SetHeatingSpec(ctUndefined, [](TXJHvacCustomSystem* s) { return XJCreate<TXJHvacCustomHeatingSystem>(s); });
        f.SetDomesticHotWater(ctUndefined,
                              [](TXJPlantAssignment* p) { return XJCreate<TXJCustomDomesticHotWater>(p); });
        Root = minidoc::MiniFamilyDocument();
        SetCurrentBuilding(nullptr);
    }
    void TearDown() override
    {
        SetCurrentBuilding(nullptr);
        Building.reset();
        Doc.reset();
        InitSimulationGlobals();
    }

    // Binds the document as it now stands and makes a fresh building, the current one.
    void Bind(TXJBuildingType Kind = buProposed)
    {
        SetCurrentBuilding(nullptr);
        Building.reset();
        Doc = std::make_unique<minidoc::TMiniDocument>(Root);
        Building = std::make_unique<TTestBuilding>();
        Building->SetTypeOf(Kind);
        SetCurrentBuilding(Building.get());
    }
    // The context of a conversion of variant Index (1, the proposed building, by default).
    TXJXmlBuildingContext Context(TXJCalculationType Engine, TXJRuleType Rule = rtDov, int Index = 1)
    {
        Vocation = Doc->Vocation(Index);
        return MakeBuildingContext(*Vocation, *Building, Rule, Engine);
    }
    // A central system made as the central-system step makes it: named after a document system.
    TTestSystem* AddCentral(const std::string& XmlId, TXJHvacSystemType Type, TXJHvacSystemType SubType = sysNil)
    {
        auto* s = static_cast<TTestSystem*>(Building->NewHvac(Type, SubType, false));
        s->SetXMLID(XmlId);
        s->SetName(XmlId);
        return s;
    }
    minidoc::TXmlElement& Proposed() { return minidoc::Variant(Root, 1); }
    minidoc::TXmlElement& Zone(const std::string& Id) { return minidoc::ZoneById(Proposed(), Id); }
    TXJCustomBuildingSpace* Space(int Index) const { return Building->BuildingSpaces().Items(Index); }
    TXJCustomBuildingSpace* SpaceNamed(const std::string& Name) const
    {
        return Building->BuildingSpaces().FindSpaceFromName(Name);
    }

    TXJScopedFactory FFactory;
    TXJScopedModelLinks FModelLinks;
    TXJScopedBuildingLinks FLinks;
    minidoc::TXmlElement Root{"Root"};
    std::unique_ptr<minidoc::TMiniDocument> Doc;
    IXMLVocationPtr Vocation;
    std::unique_ptr<TTestBuilding> Building;
};

}   // namespace convtest
