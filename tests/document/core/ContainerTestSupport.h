#pragma once
// The frame the family's container runs in, for its tests: the application object over the test keys, the
// building document classes, a host of the test's own as the project services, and a fresh temporary folder.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "FrameTestInstall.h"
#include "Plat.Files.h"
#include "Plat.XmlDocument.h"
#include "RootHostTestSupport.h"
#include "TXMLVocationContainer.h"
#include "TestApplication.h"
#include "XJ.EE.XML.Building.h"
#include "XJ.EE.XML.GUIRootContainer.h"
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
        return inst.UI.Dialogs.empty() ? std::string()
                                       : inst.UI.Dialogs.back().Instruction + inst.UI.Dialogs.back().Content;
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

// The refusal of a family document of a vocation this version does not know.
inline constexpr const char* VocationRefused =
    "Cette vocation ne peut pas être ouverte avec cette version du KAL. \n\nUtilisez la version du KAL avec "
    "laquelle vous avez créé ce fichier projet.";

// The project services over a template file, with the questions of an upgrade, the silent mode and the update
// flags scripted.
class TScriptedUpgradeHost : public TTemplateRootHost {
public:
    explicit TScriptedUpgradeHost(const std::string& TemplateFile) { LoadTemplate(TemplateFile); }
    void SetProjectUpdatedDuringOpen(bool Value) override { Updated = Value; }
    void ClearUpdateFlags() override
    {
        ++Cleared;
        Flags = {};
    }
    bool AcceptsStreamUpgrades() override { return StreamUpgrades; }
    bool ConfirmUpgrade(bool Validated) override
    {
        Questions.push_back(Validated);
        return Confirm;
    }
    bool AskSaveAsName(const std::string& Proposed, std::string& Chosen) override
    {
        Proposals.push_back(Proposed);
        if (SaveAs.empty()) return false;
        Chosen = SaveAs;
        return true;
    }
    bool SilentMode() override { return Silent; }
    void AddUpdateFlag(TXJUpdateFlag Flag) override { Flags.Include(Flag); }

    bool Confirm = true;
    bool StreamUpgrades = false;
    bool Silent = false;
    std::string SaveAs;   // empty: the dialog is cancelled
    std::vector<bool> Questions;
    std::vector<std::string> Proposals;
    bool Updated = false;
    int Cleared = 0;
    TXJUpdateFlags Flags;
};

// Opens that may upgrade: the template comes out of every one of them unchanged; dialogs answer Ok.
template <class Host>
class TUpgradeOpenTestBase : public TContainerTestBase<Host> {
protected:
    using TContainerTestBase<Host>::TContainerTestBase;
    void SetUp() override
    {
        TContainerTestBase<Host>::SetUp();
        templateBefore = this->host.TemplateDocPtr->SaveToBytes();
        this->inst.UI.DefaultDialogResult = plat::TDialogResult{plat::mrOk};
    }
    void TearDown() override
    {
        CheckTemplate();
        TContainerTestBase<Host>::TearDown();
    }
    // The template is never changed by an open, whatever its outcome.
    void CheckTemplate() { EXPECT_EQ(this->host.TemplateDocPtr->SaveToBytes(), templateBefore); }
    // The open C of File, its upgrade refused by the user: not opened, nothing said, cleared or locked.
    void ExpectUpgradeRefused(TGUIRootContainer& C, const std::string& File)
    {
        EXPECT_FALSE(C.Active());
        EXPECT_EQ(this->host.Questions, std::vector<bool>{false});
        EXPECT_EQ(this->host.Cleared, 0);
        EXPECT_FALSE(this->host.Updated);
        EXPECT_TRUE(this->inst.UI.Dialogs.empty());   // the user's No needs no message
        EXPECT_FALSE(LockedFiles().IsHeld(File));
    }
    // A validated File opened upgraded into its Copy: no question (the warning stood for the confirmation), the
    // copy open and locked, the file let go.
    void ExpectOpenedIntoCopy(TGUIRootContainer& C, const std::string& File, const std::string& Copy)
    {
        ASSERT_TRUE(C.Active()) << this->LastMessage();
        EXPECT_TRUE(this->host.Questions.empty());
        EXPECT_EQ(C.FileName(), Copy);
        EXPECT_TRUE(LockedFiles().IsHeld(Copy));
        EXPECT_FALSE(LockedFiles().IsHeld(File));
    }

    std::string templateBefore;
};
