#pragma once
// The frame the family's container runs in, for its tests: the application object over the test keys, the
// building document classes, a host of the test's own as the project services, and a fresh temporary folder.
#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "FrameTestInstall.h"
#include "Plat.Files.h"
#include "TestApplication.h"
#include "XJ.EE.XML.Building.h"
#include "XJ.EE.XML.RootServices.h"
#include "XJ.EE.kallib.LockedFiles.h"
#include "XJ.EE.kallib.h"

template <class Host>
class TContainerTestBase : public ::testing::Test {
protected:
    // The temporary folder's name starts with FolderPrefix.
    explicit TContainerTestBase(std::string FolderPrefix) : folderPrefix(std::move(FolderPrefix)) {}
    void SetUp() override
    {
        inst.WriteFile("XJKeys.ini", plat::ReadFileBytes(std::string(MOR_TEST_FIXTURES) + "/XJKeys.test.ini"));
        ASSERT_TRUE(CreateApplicationObject<TTestApp>());
        RegisterBuildingDocumentClasses();
        SetRootContainerHost(&host);
        dir = plat::CreateUniqueTempFolder(folderPrefix);
    }
    void TearDown() override
    {
        SetRootContainerHost(nullptr);
        FinalizeLockedFiles();
        FreeApplicationObject();
        plat::DeleteTree(dir);
    }
    // The text of the last dialog shown, "" when none was.
    std::string LastMessage() const
    {
        return inst.UI.Dialogs.empty() ? std::string() : inst.UI.Dialogs.back().Instruction + inst.UI.Dialogs.back().Content;
    }

    TFrameTestInstall inst;
    Host host;
    std::string dir;

private:
    std::string folderPrefix;
};
