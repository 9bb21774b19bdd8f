#pragma once
// Project-services stand-ins for the tests: one that answers every question with nothing (no template, no
// list, no model, every question refused), and one over a template whose root and choice lists it hands out.
// A test derives from them and overrides only what it watches or scripts.
#include <memory>
#include <string>
#include <vector>

#include "Plat.Files.h"
#include "Plat.Text.h"
#include "Plat.XmlDocument.h"
#include "TXMLRessources.h"
#include "TXMLVocationContainer.h"
#include "XJ.EE.XML.Interfaces.h"
#include "XJ.EE.XML.RootServices.h"
#include "XJ.EE.kallib.h"

class TNullRootHost : public IXJRootContainerHost {
public:
    IXMLVocationContainerPtr TemplateRoot() override { return nullptr; }
    std::shared_ptr<plat::XmlDocument> TemplateDoc() override { return nullptr; }
    TXJItemList* GetList(const std::string&) override { return nullptr; }
    bool AutoFillOption() override { return false; }
    bool ShowAllWarnings() override { return false; }
    void SetProjectKind(TXJProjectKind) override {}
    bool IsProjectLoading() override { return false; }
    void SetIsProjectLoading(bool) override {}
    void SetProjectUpdatedDuringOpen(bool) override {}
    void ClearUpdateFlags() override {}
    bool AcceptsStreamUpgrades() override { return false; }
    bool CurrentProjectIsNew() override { return false; }
    TXJProject* SimulationProject() override { return nullptr; }
    bool ConfirmUpgrade(bool) override { return false; }
    bool AskSaveAsName(const std::string&, std::string&) override { return false; }
};

// The template is Template (set by the test, or read by LoadTemplate); the lists are Lists, found by name with
// the case ignored as the services do.
class TTemplateRootHost : public TNullRootHost {
public:
    IXMLVocationContainerPtr TemplateRoot() override { return Template; }
    std::shared_ptr<plat::XmlDocument> TemplateDoc() override { return TemplateDocPtr; }
    TXJItemList* GetList(const std::string& Name) override
    {
        for (auto& l : Lists)
            if (plat::SameText(l->Name(), Name)) return l.get();
        return nullptr;
    }
    // The template read from a file, its lists becoming the services' lists.
    void LoadTemplate(const std::string& FileName)
    {
        TemplateDocPtr = std::make_shared<plat::XmlDocument>();
        TemplateDocPtr->LoadFromBytes(plat::ReadFileBytes(FileName));
        Template = GetVocationRoot(*TemplateDocPtr, plat::XmlClass<TXMLVocationContainer>());
        Lists = ReadItemLists(*Template);
    }

    std::vector<std::unique_ptr<TXJItemList>> Lists;
    std::shared_ptr<plat::XmlDocument> TemplateDocPtr;
    IXMLVocationContainerPtr Template;
};
