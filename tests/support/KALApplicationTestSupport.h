#pragma once
// Fixtures for tests that start the KAL application on a scratch installation.
#include <gtest/gtest.h>

#include <string>

#include "FrameTestInstall.h"
#include "Plat.Files.h"
#include "Plat.FormatSettings.h"
#include "Plat.UIServices.h"
#include "ScopedEnv.h"
#include "TXJBuildingLinks.h"
#include "TXJCustomBuilding.h"
#include "TXJCustomCalculation.h"
#include "TXJKALApplication.h"
#include "TXJProject.h"
#include "TXJSimulationGlobals.h"
#include "TXMLVocationContainer.h"
#include "TempDir.h"
#include "TestApplication.h"
#include "XJ.EE.CaptionsRes.h"
#include "XJ.EE.Sim.Factory.h"
#include "XJ.EE.Sim.Links.h"
#include "XJ.EE.XML.Building.h"
#include "XJ.EE.XML.GUIRootContainer.h"
#include "XJ.EE.kallib.LockedFiles.h"
#include "XJ.typesunit.h"

// Canadian French formats, fresh simulation globals and captions, and every class of the documents and the
// model registered with their links.
inline void RegisterKALTestClasses()
{
    InitTypesUnit(plat::TFormatSettings::ForLocale("fr_CA"));
    InitSimulationGlobals();
    InitCaptionsRes();
    RegisterBuildingDocumentClasses();
    RegisterModelFactories();
    RegisterBuildingFactories();
    RegisterCalculationFactories();
    RegisterBuildingModelLinks();
    RegisterProjectLinks();
}

// The program "installed" in a scratch folder with copies of install/'s Vocation.xml, Hints.xml and mor.INI, the
// user's configuration beside it, the model's classes registered and the scripted dialogs answering OK. The
// application itself is started by the test (StartKALApplication) and freed here.
class TKALApplicationTestBase : public ::testing::Test {
protected:
    explicit TKALApplicationTestBase(const std::string& ConfigName) : Config(ConfigName) {}

    void SetUp() override
    {
        RegisterKALTestClasses();
        Inst.UI.DefaultDialogResult = plat::TDialogResult{plat::mrOk};
        const std::string install = MOR_INSTALL_DIR "/";
        for (const char* f : {"Vocation.xml", "Hints.xml", "mor.INI"})
            Inst.WriteFile(f, plat::ReadFileBytes(install + f));
    }
    void TearDown() override
    {
        FreeKALApplication();
        InitSimulationGlobals();
    }

    TempDir Config;
    ScopedEnv Xdg{"XDG_CONFIG_HOME", Config.Path()};
    TFrameTestInstall Inst;
    TXJScopedFactory Factories;
    TXJScopedModelLinks ModelLinks;
    TXJScopedBuildingLinks BuildingLinks;
};

// Beside it, the test key table, this application's object and the GUI documents as the project services'
// containers: the installed template's projects (e.g. the family project, vocation 888) can be created.
class TKALProjectTestBase : public TKALApplicationTestBase {
protected:
    using TKALApplicationTestBase::TKALApplicationTestBase;

    void SetUp() override
    {
        TKALApplicationTestBase::SetUp();
        if (HasFatalFailure()) return;
        Inst.WriteFile("XJKeys.ini", plat::ReadFileBytes(std::string(MOR_TEST_FIXTURES) + "/XJKeys.test.ini"));
        ASSERT_TRUE(CreateApplicationObject<TTestApp>());
        ASSERT_TRUE(StartKALApplication(plat::XmlClass<TXMLVocationContainer>()));
        SetProjectContainerFactory(&Factory);
    }
    void TearDown() override
    {
        SetProjectContainerFactory(nullptr);
        FreeKALApplication();
        FinalizeLockedFiles();
        FreeApplicationObject();
        InitSimulationGlobals();
    }

    TGUIRootContainerFactory Factory;
};
