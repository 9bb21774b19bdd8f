#pragma once
// Shared by the records tests: a document bound from a text with the family's root class, the user's number
// format for a test's duration, and project services holding a given document as their open project.
#include <memory>
#include <string>
#include <string_view>

#include "FrameTestInstall.h"
#include "IXJProjectContainer.h"
#include "KALApplicationTestSupport.h"
#include "Plat.FormatSettings.h"
#include "Plat.XmlDocument.h"
#include "ScopedEnv.h"
#include "TXJBuildingLinks.h"
#include "TXJCustomBuilding.h"
#include "TXJCustomCalculation.h"
#include "TXJKALApplication.h"
#include "TXJProject.h"
#include "TXJSimulationGlobals.h"
#include "TXMLVocationContainer.h"
#include "TempDir.h"
#include "XJ.EE.CaptionsRes.h"
#include "XJ.EE.Sim.Factory.h"
#include "XJ.EE.Sim.Links.h"
#include "XJ.EE.XML.Building.h"
#include "XJ.EE.XML.Vocation.Consts.h"
#include "XJ.typesunit.h"

namespace records_test {

// A document of the family read from a text.
struct TDoc {
    explicit TDoc(std::string_view Xml)
    {
        RegisterBuildingDocumentClasses();
        Doc = std::make_shared<plat::XmlDocument>();
        Doc->LoadFromBytes(std::string(Xml));
        Root = GetVocationRoot(*Doc, plat::XmlClass<TXMLVocationContainer>());
    }
    std::shared_ptr<plat::XmlDocument> Doc;
    IXMLVocationContainerPtr Root;
};

// The user's locale ("fr_CA", "en_CA") and the French (Canada) record of the binding, until the end of scope.
class TUserLocale {
public:
    explicit TUserLocale(const char* Name)
    {
        InitTypesUnit(plat::TFormatSettings::ForLocale(Name));
        InitializeXMLVocationConsts();
    }
    ~TUserLocale()
    {
        FinalizeXMLVocationConsts();
        InitTypesUnit(plat::TFormatSettings::ForLocale("fr_CA"));
    }
    TUserLocale(const TUserLocale&) = delete;
    TUserLocale& operator=(const TUserLocale&) = delete;
};

// A project container over a document the test holds.
class TDocContainer : public IXJProjectContainer {
public:
    explicit TDocContainer(std::shared_ptr<TDoc> Doc) : FDoc(std::move(Doc)) {}
    std::shared_ptr<plat::XmlDocument> XMLDoc() const override { return FDoc->Doc; }
    bool Active() const override { return true; }
    IXMLVocationContainerPtr XMLRoot() const override { return FDoc->Root; }
    std::string FileName() const override { return ""; }
    std::string TempFileName() const override { return ""; }
    TXJSimEngine SimEngine() const override { return seManual; }
    bool MesuresGenerated() const override { return false; }
    void SetMesuresGenerated(bool) override {}
    IXMLVocationPtr GetVocationFromBuildingKind(TXJBuildingKind Kind) override
    {
        return FDoc->Root->Get_VocationItem()->Get_Item(Kind == bkReference ? 0 : 1);
    }
    bool IsNew() override { return true; }
    bool IsProjectValidated() override { return false; }
    void SaveVocationtoFile(const std::string&) override {}

private:
    std::shared_ptr<TDoc> FDoc;
};

// Hands out the document the test sets as the next project.
class TDocFactory : public IXJProjectContainerFactory {
public:
    std::unique_ptr<IXJProjectContainer> CreateFromTemplate(int, TXJProjectKind) override
    {
        return std::make_unique<TDocContainer>(Next);
    }
    std::unique_ptr<IXJProjectContainer> CreateFromFile(const std::string&, bool, const std::string&, bool) override
    {
        return nullptr;
    }
    std::unique_ptr<IXJProjectContainer> CreateFromStream(std::string_view, bool, const std::string&, bool) override
    {
        return nullptr;
    }
    std::shared_ptr<TDoc> Next;
};

// The project services of a scratch installation, created and freed with the object; Open makes a document
// their open project.
class TProjectServices {
public:
    TProjectServices()
    {
        RegisterKALTestClasses();
        CreateKALApplication();
        SetProjectContainerFactory(&Factory);
    }
    ~TProjectServices()
    {
        SetProjectContainerFactory(nullptr);
        FreeKALApplication();
        InitSimulationGlobals();
    }
    TProjectServices(const TProjectServices&) = delete;
    TProjectServices& operator=(const TProjectServices&) = delete;

    void Open(std::shared_ptr<TDoc> Doc)
    {
        Factory.Next = std::move(Doc);
        KALApplication().CreateProject(0, pkNewConstruction);
    }

private:
    TempDir Config{"reccfg"};
    ScopedEnv Xdg{"XDG_CONFIG_HOME", Config.Path()};
    TFrameTestInstall Inst;
    TXJScopedFactory Factories;
    TXJScopedModelLinks ModelLinks;
    TXJScopedBuildingLinks BuildingLinks;
    TDocFactory Factory;
};

}   // namespace records_test
