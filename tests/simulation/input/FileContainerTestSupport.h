#pragma once
// For the console runs: a project file kept as plain XML (opened, bound and saved back whole) and the fixture
// that installs the conversion and writes the run-path document as that file.
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "IXJProjectContainer.h"
#include "KALApplicationTestSupport.h"
#include "Plat.Files.h"
#include "Plat.XmlDocument.h"
#include "RunPathTestSupport.h"
#include "ScopedEnv.h"
#include "TXJCustomCalculation.h"
#include "TXJCustomRule.h"
#include "TXJKALApplication.h"
#include "TXMLDOVBillingHistory.h"
#include "TXMLDOVProject.h"
#include "TXMLVocationContainer.h"
#include "TempDir.h"
#include "XJ.EE.KAL.Calculation.h"
#include "XJ.EE.Sim.IDConverters.h"
#include "XJ.EE.Sim.Registration.h"
#include "XJ.EE.Sim.SimulationInput.h"
#include "XJ.EE.Sim.SimulationProject.h"
#include "XJ.EE.XML.Project.h"
#include "XJ.EE.XML.Usage.h"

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

// The TORVA member started on Calculation with the file factory and the installed conversion; WriteProject
// saves the run-path document on the archive "meteo.twdf" (written by the test beside it) as the project file.
class TConsoleRunTestBase : public TKALApplicationTestBase {
protected:
    TConsoleRunTestBase(TXJCalculationType Calculation, const std::string& RuntimeName, const std::string& FilesName)
        : TKALApplicationTestBase("consolecfg"), Calculation(Calculation), Runtime(RuntimeName), Files(FilesName)
    {}
    // What a test puts into the installation before the application starts.
    virtual void Install() {}

    void SetUp() override
    {
        TKALApplicationTestBase::SetUp();
        Install();
        RegisterSimulationModel();
        SetEngineLibraryReader([](std::string& Text, const std::string&, const std::string&) { Text.clear(); });
        ResetEngineLibrariesLoaded();
        CreateKALApplication();
        ASSERT_TRUE(KALApplication().Initialize(plat::XmlClass<TXMLVocationContainer>(), flTORVA, std::string()));
        KALApplication().SetCurrentCalculation(Calculation);
        SetProjectContainerFactory(&Factory);
        InstallSimulationInput();
    }
    void TearDown() override
    {
        UninstallSimulationInput();
        SetProjectContainerFactory(nullptr);
        SetCurrentBuilding(nullptr);
        SetEngineLibraryReader(nullptr);
        ResetEngineLibrariesLoaded();
        TKALApplicationTestBase::TearDown();
    }
    std::string File() const { return Files / "projet.xml"; }

    // The installed hints with one more for the run errors (100060), ahead of the installed one so that it is
    // the one found: its text is the error itself, so that the project file keeps what a failed run reported.
    void InstallRunErrorHint()
    {
        std::string hints = plat::ReadFileBytes(MOR_INSTALL_DIR "/Hints.xml");
        const std::size_t start = hints.find("<Hints>");
        ASSERT_NE(start, std::string::npos);
        hints.insert(start + std::string("<Hints>").size(),
                     "\n    <Hint>\n      <ID>100060</ID>\n      <Title>Erreur de simulation</Title>\n"
                     "      <Text>[ErrorCode]</Text>\n      <Status>1</Status>\n      <Solution></Solution>\n"
                     "    </Hint>");
        Inst.WriteFile("Hints.xml", hints);
    }

    // What a run leaves in the file's simulated results: the success flag of the first variant, the return
    // code and the figures of the year (the electricity of each month and of the year, the electric end uses).
    struct TStoredResults {
        bool SimOk = false;
        int ReturnCode = -1;
        std::vector<double> Figures;
    };
    TStoredResults StoredResults() const
    {
        plat::XmlDocument doc;
        doc.LoadFromBytes(plat::ReadFileBytes(File()));
        auto root = GetVocationRoot(doc, plat::XmlClass<TXMLVocationContainer>());
        auto dov = plat::IntfCast<IXMLProject>(root->ChildNode("Project"))->Get_DOV();
        TStoredResults r;
        r.SimOk = root->Get_VocationItem()->Get_Item(0)->Get_SimOk();
        r.ReturnCode = dov->Get_ReturnCode();
        for (int m = 1; m <= 13; ++m)
            r.Figures.push_back(
                dov->Get_MonthlyData()->Get_MonthUsage(m)->Get_ElectricityUsage()->Get_kWhConsumption()->ValueAsDouble(
                    0));
        auto power = dov->Get_EnergyEndUsage()->Get_Electricity();
        for (auto cell : {power->Get_CatAreaLights(), power->Get_CatSpaceHeat(), power->Get_CatTotal()})
            r.Figures.push_back(cell->ValueAsDouble(0));
        return r;
    }

    // Calculates the file on the console, which must fail: no success said, the stored results those of Before.
    // The saved file's text.
    std::string ExpectFailedRunKeeps(const TStoredResults& Before)
    {
        Console.str("");
        TXJKALCalculation tool(KALApplication(), Console, {});
        EXPECT_NE(tool.ConsoleCalculate(File()), 0) << Console.str();
        EXPECT_EQ(Console.str().find("Simulation déroulée avec succès"), std::string::npos) << Console.str();
        const TStoredResults after = StoredResults();
        EXPECT_FALSE(after.SimOk);
        EXPECT_EQ(after.ReturnCode, Before.ReturnCode);
        EXPECT_EQ(after.Figures, Before.Figures);
        return plat::ReadFileBytes(File());
    }

    void WriteProject(bool ElectricityBills = true)
    {
        Root = runpath::CleanDocument("meteo.twdf");
        SaveProject(ElectricityBills);
    }
    // Root as the project file; with one electricity bill over the whole simulated year unless told otherwise,
    // so that the conversion finds the billing history it asks for.
    void SaveProject(bool ElectricityBills = true)
    {
        std::ofstream(File(), std::ios::binary) << "<?xml version=\"1.0\" encoding=\"utf-8\"?>" << Root.Xml();
        if (!ElectricityBills) return;
        plat::XmlDocument doc;
        doc.LoadFromBytes(plat::ReadFileBytes(File()));
        auto root = GetVocationRoot(doc, plat::XmlClass<TXMLVocationContainer>());
        auto bill = plat::IntfCast<IXMLProject>(root->ChildNode("Project"))
                        ->Get_DOV()
                        ->Get_BillingHistory()
                        ->Get_Electricity()
                        ->Add();
        bill->Get_FirstDate()->Set_ValueDouble(runpath::Start());
        bill->Get_LastDate()->Set_ValueDouble(runpath::End());
        plat::AtomicWriteFile(File(), doc.SaveToBytes());
    }

    // The template sections of a run, from a project built the same way beforehand.
    void TemplateLibrary()
    {
        minidoc::TMiniDocument doc(Root);
        TXJSimulationBuild how;
        how.Engine = Calculation;
        how.ProgramFolder = Inst.Folder();
        how.Torva = true;
        how.ProjectFileName = File();
        auto project = BuildSimulationProject(how, nullptr, *doc.Root(), nullptr, TXJRuleTypes{rtDov});
        runpath::AddRunSections(*project->Calculations().CalculationOfType(Calculation)->Rules().DOV()->Bproposed());
        SetCurrentBuilding(nullptr);
    }

    TXJCalculationType Calculation;
    TempDir Runtime;
    ScopedEnv XdgRuntime{"XDG_RUNTIME_DIR", Runtime.Path()};
    TempDir Files;
    TFileFactory Factory;
    minidoc::TXmlElement Root{"Root"};
    std::ostringstream Console;
};

}   // namespace consolerun
