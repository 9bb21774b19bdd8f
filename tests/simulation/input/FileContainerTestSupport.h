#pragma once
// A project file kept as plain XML, for the console runs: opened, bound and saved back whole.
#include <memory>
#include <string>
#include <string_view>

#include "IXJProjectContainer.h"
#include "Plat.Files.h"
#include "Plat.XmlDocument.h"
#include "TXMLVocationContainer.h"
#include "XJ.EE.XML.Project.h"

namespace consolerun {

// A project file kept as plain XML: opened, bound and saved back whole.
class TFileContainer : public IXJProjectContainer {
public:
    explicit TFileContainer(std::string FileName) : FFile(std::move(FileName))
    {
        auto doc = std::make_shared<plat::XmlDocument>();
        doc->LoadFromBytes(plat::ReadFileBytes(FFile));
        FRoot = GetVocationRoot(*doc, plat::XmlClass<TXMLVocationContainer>());
        FDoc = doc;
    }
    std::shared_ptr<plat::XmlDocument> XMLDoc() const override { return FDoc; }
    bool Active() const override { return FDoc != nullptr; }
    IXMLVocationContainerPtr XMLRoot() const override { return FRoot; }
    std::string FileName() const override { return FFile; }
    std::string TempFileName() const override { return FFile + ".~WQA"; }
    TXJSimEngine SimEngine() const override { return seKAL; }
    bool MesuresGenerated() const override { return true; }
    void SetMesuresGenerated(bool) override {}
    IXMLVocationPtr GetVocationFromBuildingKind(TXJBuildingKind Kind) override
    {
        return FRoot->Get_VocationItem()->Get_Item(Kind == bkReference ? 0 : 1);
    }
    bool IsNew() override { return true; }
    bool IsProjectValidated() override { return false; }
    void SaveVocationtoFile(const std::string& FileName) override
    {
        plat::AtomicWriteFile(FileName, FDoc->SaveToBytes());
    }

private:
    std::string FFile;
    std::shared_ptr<plat::XmlDocument> FDoc;
    IXMLVocationContainerPtr FRoot;
};

class TFileFactory : public IXJProjectContainerFactory {
public:
    std::unique_ptr<IXJProjectContainer> CreateFromTemplate(int, TXJProjectKind) override { return nullptr; }
    std::unique_ptr<IXJProjectContainer> CreateFromFile(const std::string& FileName, bool, const std::string&,
                                                        bool) override
    {
        return std::make_unique<TFileContainer>(FileName);
    }
    std::unique_ptr<IXJProjectContainer> CreateFromStream(std::string_view, bool, const std::string&, bool) override
    {
        return nullptr;
    }
};

}   // namespace consolerun
