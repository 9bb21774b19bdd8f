#pragma once
// The frame the family's container runs in, for its tests: the application object over the test keys, the
// building document classes, a host of the test's own as the project services, and a fresh temporary folder.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>

#include "FrameTestInstall.h"
#include "Plat.Files.h"
#include "Plat.XmlDocument.h"
#include "TXMLVocationContainer.h"
#include "TestApplication.h"
#include "XJ.EE.XML.Building.h"
#include "XJ.EE.XML.RootServices.h"
#include "XJ.EE.kallib.LockedFiles.h"
#include "XJ.EE.kallib.XmlFiles.h"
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

    // The fixture file Path, changed by Edit, as the bytes of an encrypted project.
    static std::string EncryptedProject(const std::string& Path,
                                        const std::function<void(IXMLVocationContainer&)>& Edit = {})
    {
        plat::XmlDocument doc;
        doc.LoadFromBytes(plat::ReadFileBytes(Path));
        auto root = GetVocationRoot(doc, plat::XmlClass<TXMLVocationContainer>());
        if (Edit) Edit(*root);
        std::string bytes;
        SaveEncryptedXMLStream(bytes, doc, UseApplicationKey);
        return bytes;
    }
    // Bytes written as the file Name of the test's folder; its path.
    std::string File(const std::string& Name, const std::string& Bytes)
    {
        const std::string file = dir + Name;
        plat::AtomicWriteFile(file, Bytes);
        return file;
    }

    TFrameTestInstall inst;
    Host host;
    std::string dir;

private:
    std::string folderPrefix;
};
