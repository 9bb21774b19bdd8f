#pragma once
// What the upgrade driver's tests share: the building services with a template (read, never written), the debug
// log captured, and for each document fresh answers of the user, flags and dialogs.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "BuildingServicesTestSupport.h"
#include "Plat.Debug.h"
#include "TXMLIIEProject.h"
#include "XJ.EE.XML.Project.h"

constexpr double Btu = 3.41214163312794;

class TUpgradeDriverTestBase : public ::testing::Test {
protected:
    void SetUp() override
    {
        InitBuildingServices();
        SetRootContainerHost(&host);
        previousSink = plat::SetDebugSink([this](const std::string& t) { debug.push_back(t); });
    }
    void TearDown() override
    {
        CheckTemplate();
        plat::SetDebugSink(previousSink);
        SetRootContainerHost(nullptr);
        InitSimulationGlobals();
    }
    // The template is read, never written.
    void CheckTemplate() { EXPECT_EQ(host.TemplateDocPtr->SaveToBytes(), templateBefore); }
    // The answers, flags, dialogs and log of the next document start afresh.
    void FreshAnswers()
    {
        host.Silent = false;
        host.Flags = {};
        host.Product = flUnknown;
        inst.UI.Dialogs.clear();
        inst.UI.DefaultDialogResult = plat::TDialogResult{plat::mrOk};
        debug.clear();
    }

    bool Repaired() { return CellAsBoolean(*root->Get_Project()->Get_Velta(), tags::velta::VeltaEnabled); }
    std::string IIEEnabled() { return root->Get_Project()->Get_IIE()->Get_IIEEnabled()->ValueAsString(""); }
    bool Shown(const std::string& Text) const { return inst.Shown(Text); }

    TFrameTestInstall inst;
    TXJScopedFactory factories;
    TXJScopedModelLinks modelLinks;
    TXJScopedBuildingLinks buildingLinks;
    TBuildingServicesHost host;
    std::string templateBefore;
    plat::XmlDocument doc;
    IXMLVocationContainerPtr root;
    std::vector<std::string> debug;
    plat::TDebugSink previousSink;
};
