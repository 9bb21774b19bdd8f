#pragma once
// Test data and services for the building document's own operations: the fixture document
// (tests/fixtures/document/building.xml) bound with the building classes, its choice lists answered by a
// project-services stand-in that also holds the silent mode, the update flags and a small simulation model
// over a variable library written by the test, and scripted dialogs.
#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "FrameTestInstall.h"
#include "Plat.FormatSettings.h"
#include "Plat.Text.h"
#include "Plat.XmlDocument.h"
#include "RootHostTestSupport.h"
#include "TXJBuildingLinks.h"
#include "TXJCustomBuilding.h"
#include "TXJCustomCalculation.h"
#include "TXJProject.h"
#include "TXJSimulationGlobals.h"
#include "TXMLRessources.h"
#include "TXMLVocationContainer.h"
#include "TempDir.h"
#include "XJ.EE.CaptionsRes.h"
#include "XJ.EE.Sim.Factory.h"
#include "XJ.EE.Sim.Links.h"
#include "XJ.EE.XML.Building.h"
#include "XJ.EE.XML.Interfaces.h"
#include "XJ.EE.XML.RootServices.h"
#include "XJ.EE.kallib.h"
#include "XJ.basics.h"
#include "XJ.typesunit.h"

class TBuildingServicesHost : public TTemplateRootHost {
public:
    void ClearUpdateFlags() override { Flags = {}; }
    TXJProject* SimulationProject() override { return Model; }
    bool SilentMode() override { return Silent; }
    void AddUpdateFlag(TXJUpdateFlag Flag) override { Flags.Include(Flag); }
    TXJFlavour Flavour() override { return Product; }

    TXJProject* Model = nullptr;
    bool Silent = false;
    TXJUpdateFlags Flags;
    TXJFlavour Product = flUnknown;
};

// The units in French (Canada), fresh simulation globals, the captions, and the model, building and document
// classes with their links: what the building operations need before a document is bound.
inline void InitBuildingServices()
{
    InitTypesUnit(plat::TFormatSettings::ForLocale("fr_CA"));
    InitSimulationGlobals();
    static const bool captions = (InitCaptionsRes(), true);   // once: the localizer keeps them
    (void)captions;
    RegisterModelFactories();
    RegisterBuildingFactories();
    RegisterCalculationFactories();
    RegisterBuildingModelLinks();
    RegisterProjectLinks();
    RegisterBuildingDocumentClasses();
}

// The "Id" and read-only flag of each zone of a category of Vocation, from the second: "id:1 id:0"; "(none)"
// when the category is missing.
inline std::string ZonesText(const IXMLVocationPtr& Vocation, int Category)
{
    auto category = Vocation->Get_Zones()->Get_ZoneCategoryData()->FindCategoryByIndex(Category);
    if (!category) return "(none)";
    auto zones = category->Get_Data();
    std::string text;
    for (int z = 1; z < zones->Count(); ++z) {
        auto zone = zones->Get_Item(z);
        text += (z > 1 ? " " : "") + zone->Get_Id() + ":" + std::to_string(zone->Get_ReadOnly());
    }
    return text;
}

class TBuildingServicesTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        InitBuildingServices();
        doc.LoadFromBytes(Fixture());
        root = GetVocationRoot(doc, plat::XmlClass<TXMLVocationContainer>());
        ref = root->Get_VocationItem()->Get_Item(0);
        prop = root->Get_VocationItem()->Get_Item(1);
        host.Lists = ReadItemLists(*root);
        SetRootContainerHost(&host);
    }
    void TearDown() override
    {
        SetRootContainerHost(nullptr);
        host.Model = nullptr;
        model.reset();
        InitSimulationGlobals();
    }

    static std::string Fixture()
    {
        std::ifstream in(std::string(MOR_TEST_FIXTURES) + "/document/building.xml", std::ios::binary);
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    }

    // A model project over a variable library made of these lines (sections "[== V.... ==]" included).
    void UseModel(const std::vector<std::string>& Lines, TXJProjectType Kind = ptNewConstruction)
    {
        const std::string file = dir.Path() + "/varlib.txt";
        {
            std::ofstream f(file, std::ios::binary);
            f << "; Test data: a variable library written for the building tests.\n";
            for (const auto& l : Lines) f << l << "\n";
        }
        SimulationGlobals().LoadVariableLibrary(file);
        model = XJCreate<TXJProject>(Kind, TXJCalcTypes{}, TXJRuleTypes{});
        model->InitVar();
        host.Model = model.get();
    }

    // The text of the last dialog shown, "" when none was.
    std::string LastMessage() const
    {
        return inst.UI.Dialogs.empty() ? std::string()
                                       : inst.UI.Dialogs.back().Instruction + inst.UI.Dialogs.back().Content;
    }

    TFrameTestInstall inst;
    TempDir dir{"batiment"};
    TXJScopedFactory factories;
    TXJScopedModelLinks modelLinks;
    TXJScopedBuildingLinks buildingLinks;
    TBuildingServicesHost host;
    std::unique_ptr<TXJProject> model;
    plat::XmlDocument doc;
    IXMLVocationContainerPtr root;
    IXMLVocationPtr ref, prop;
};
