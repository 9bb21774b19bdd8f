#pragma once
// Test data for the document-to-model steps of the plant, central systems and geometry: a small family
// document written as text by the test (one building variant, the project's "DOV" section), bound with the
// document's classes, and a model building without calculation whose parts follow the engine the test picks.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "BuildingServicesTestSupport.h"
#include "Plat.Text.h"
#include "TXJBuildingLinks.h"
#include "TXJCustomBuilding.h"
#include "TXJMsgValidationList.h"
#include "XJ.EE.Sim.Basics.HvacSystem.h"
#include "XJ.EE.Sim.Basics.Plant.h"
#include "XJ.EE.Sim.Factory.h"
#include "XJ.EE.Sim.IDConverters.h"
#include "XJ.EE.Sim.Links.h"
#include "XJ.EE.Sim.XmlBuildings.h"
#include "XJ.EE.VarConvert.h"
#include "XJ.EE.XML.Interfaces.h"

namespace xmlsteps {

// ---- The document as text ----------------------------------------------------------------------------------

inline std::string Escape(const std::string& Text)
{
    std::string s;
    for (char c : Text) {
        switch (c) {
        case '<': s += "&lt;"; break;
        case '>': s += "&gt;"; break;
        case '&': s += "&amp;"; break;
        default: s += c;
        }
    }
    return s;
}

inline std::string El(const std::string& Tag, const std::string& Inner)
{
    return "<" + Tag + ">" + Inner + "</" + Tag + ">";
}
inline std::string Text(const std::string& Tag, const std::string& Value) { return El(Tag, Escape(Value)); }
// A value cell: its text and its number, so that it reads alike as a number, an item, an integer or a flag.
inline std::string Cell(const std::string& Tag, double Value)
{
    const std::string v = DoubleToPointStr(Value);
    return El(Tag, El("Value", v) + El("ValueDouble", v));
}
// A "Data" list whose item 0 is the template.
inline std::string Data(const std::vector<std::string>& Items)
{
    std::string s = El("DataItem", Text("Id", "modele"));
    for (const auto& i : Items) s += El("DataItem", i);
    return El("Data", s);
}

// One building variant (its inner elements) and the project's geometry text.
inline std::string Document(const std::string& Vocation, const std::string& GeoInfo = std::string())
{
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<!-- Test data written for the conversion tests. -->\n"
           "<Root><Version>4.1</Version><VocationItem><Index>5</Index>" +
        Vocation + "</VocationItem>" + El("Project", El("DOV", Text("EPlusGeoInfo", GeoInfo))) + "</Root>";
}

// ---- The model ---------------------------------------------------------------------------------------------

// A system whose variable list is not read: the tests look at what the document sets.
class TTestSystem : public TXJHvacCustomSystem {
public:
    using TXJHvacCustomSystem::TXJHvacCustomSystem;
    int InitCount = 0;
    void InitVar() override { ++InitCount; }
};

class TXmlStepsTest : public TBuildingServicesTest {
protected:
    void SetUp() override
    {
        TBuildingServicesTest::SetUp();
        // The building has no calculation: its plant and systems come from the undefined engine's roles,
        // while its coil specifications and equipment ask the engine through the link.
        ModelFactories().SetPlant(ctUndefined, [](TXJCustomBuilding* b) { return XJCreate<TXJCustomPlant>(b); });
        ModelFactories().SetSystem(
            ctUndefined, [](TXJCustomBuilding* b, TXJHvacSystemType TypeOfHvac, TXJHvacSystemType SubType) {
                return std::unique_ptr<TXJHvacCustomSystem>(XJCreate<TTestSystem>(b, SubType, TypeOfHvac));
            });
        ModelLinks().BuildingCalculationType = [this](const TXJCustomBuilding*) { return Engine; };
        ModelLinks().BuildingDefaultMotorEfficiency = [](const TXJCustomBuilding*) { return 0.9; };
        ModelLinks().BuildingIsLoopUsed = [](const TXJCustomBuilding*, TXJWaterLoopType) { return true; };
        BuildingLinks().RuleIsXJ = [](const TXJCustomRule*) { return true; };
        BuildingLinks().RuleIsDov = [](const TXJCustomRule*) { return false; };
        BuildingLinks().RuleMode = [](const TXJCustomRule*) { return pBEpro; };
    }
    void TearDown() override
    {
        SetCurrentBuilding(nullptr);
        B.reset();
        TBuildingServicesTest::TearDown();
    }

    // Binds the document and makes a fresh building for the engine; the context is ready for a step.
    void Load(const std::string& Xml)
    {
        B.reset();
        testDoc.LoadFromBytes(Xml);
        testRoot = GetVocationRoot(testDoc, plat::XmlClass<TXMLVocationContainer>());
        V = testRoot->Get_VocationItem()->Get_Item(0);
        B = std::make_unique<TXJCustomBuilding>(nullptr, nullptr, Rule());
        SetCurrentBuilding(B.get());
        Ctx = TXJXmlBuildingContext{};
        Ctx.Vocation = V.get();
        Ctx.Building = B.get();
        Ctx.Engine = Engine;
        Ctx.GeometryMode = true;
    }

    // The codes of a message list, in order.
    static std::vector<int> Codes(const TXJMsgValidationList& List)
    {
        std::vector<int> v;
        for (int i = 0; i < List.Count(); ++i) v.push_back(List.Codes(i));
        return v;
    }
    std::vector<int> Errors() const { return Codes(B->Errors()); }
    std::vector<int> Warnings() const { return Codes(B->Warnings()); }

    TXJCustomRule* Rule() { return reinterpret_cast<TXJCustomRule*>(&FRule); }

    TXJCalculationType Engine = ctDOE2;
    plat::XmlDocument testDoc;
    IXMLVocationContainerPtr testRoot;
    IXMLVocationPtr V;
    std::unique_ptr<TXJCustomBuilding> B;
    TXJXmlBuildingContext Ctx;

private:
    int FRule = 0;
};

}   // namespace xmlsteps
