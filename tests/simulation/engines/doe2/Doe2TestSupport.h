#pragma once
// Shared by the DOE-2.1E and DOE-2.2 tests, whose calculations and buildings differ but are set up alike: a
// project run through the fake engine, and a project whose buildings are driven directly.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "../../../model/base/ModelProjectTestSupport.h"
#include "FakeDoe2Engine.h"
#include "Plat.Files.h"
#include "TXJCustomRule.h"
#include "TXJInputFile.h"
#include "XJ.EE.Sim.Registration.h"

// A project of calculation TCalc (of type CalcType) whose proposed building is the one run; its engine folder
// and results folder apart, a weather file in place, the fake engine's programs ready to be written.
template <class TCalc, TXJCalculationType CalcType>
class TDoe2RunFixture : public TModelProjectFixture {
protected:
    void SetUp() override
    {
        TModelProjectFixture::SetUp();
        RegisterEngineFactories();
        MakeProject("");
    }

    // What each new project's engine needs besides its two programs.
    virtual void PrepareEngine() {}
    // Called at each end of run the project reports.
    virtual void RunEnded(TXJCustomCalculation* /*Sender*/) {}

    // A new project, its folders under Sub of the test's folder.
    void MakeProject(const std::string& Sub)
    {
        RunErrors.clear();
        RunEnds = 0;
        Project = XJCreate<TXJProject>(ptNewConstruction, TXJCalcTypes{CalcType}, TXJRuleTypes{rtNaru2});
        Project->SetPathDATA(Dir / (Sub + "donnees/"));
        Project->SetPathEXE(Dir / (Sub + "prog/"));
        Project->SetEraseFiles(false);
        Project->OnBuildingError = [this](TXJMsgValidationList*, int ErrNo, const std::vector<std::string>& Values,
                                          const std::string&, std::string&) {
            if (ErrNo == 100060 && !Values.empty()) RunErrors.push_back(Values[0]);
        };
        Project->OnCalcRunEnd = [this](TXJCustomCalculation* Sender, const std::string&) {
            RunEnded(Sender);
            ++RunEnds;
        };
        Calc = dynamic_cast<TCalc*>(Project->Calculations().GetCalculation(0));
        ASSERT_NE(Calc, nullptr);
        Rule = Calc->Rules().Items(0);
        Rule->MakeCurrent();
        Building = Rule->Bproposed();
        Calc->SetBuilding(Building);
        Rule->SetBuilding(Building);
        Exe = Calc->GetPathExecute();
        Res = Calc->GetPathResults();
        ASSERT_NE(Exe, Res);
        plat::ForceDirectories(Exe);
        plat::ForceDirectories(Res);
        const std::string weather = Rule->WeatherFile();
        plat::ForceDirectories(plat::ExtractFilePath(weather));
        WriteFile(weather, {"météo"});
        Engine = std::make_unique<fakedoe2::TFakeDoe2Engine>(Exe);
        PrepareEngine();
    }

    // The engine written, copied beside the results and run.
    void Run(int Mode = 1)
    {
        Engine->Write();
        Calc->CopyFiles();
        Calc->Run(Mode);
    }

    // The run errors' texts (after the rule's run information and " : ").
    std::vector<std::string> RunErrorTexts() const
    {
        std::vector<std::string> texts;
        for (const std::string& e : RunErrors) texts.push_back(e.substr(e.rfind(" : ") + 3));
        return texts;
    }

    std::unique_ptr<TXJProject> Project;
    TCalc* Calc = nullptr;
    TXJCustomRule* Rule = nullptr;
    TXJCustomBuilding* Building = nullptr;
    std::string Exe, Res;
    std::unique_ptr<fakedoe2::TFakeDoe2Engine> Engine;
    std::vector<std::string> RunErrors;
    int RunEnds = 0;
};

// A French project of calculation type CalcType whose proposed and reference buildings (of class TBuilding)
// write their results in the test's folder; the building errors are kept as "<number> <values>". The template
// library is empty: each test's set-up loads its own sections.
template <class TBuilding, TXJCalculationType CalcType>
class TDoe2BuildingFixture : public TModelProjectFixture {
protected:
    void SetUp() override
    {
        TModelProjectFixture::SetUp();
        RegisterEngineFactories();
        SimulationGlobals().TemplateLibrary.Fill(XJCreate<TXJInputFile>());
    }

    void MakeProject(TXJRuleType RuleType = rtNaru2)
    {
        Project = XJCreate<TXJProject>(ptNewConstruction, TXJCalcTypes{CalcType}, TXJRuleTypes{RuleType});
        Project->SetLanguage(lgFrench);
        Project->InitVar();
        Project->SetEraseFiles(false);
        Project->OnBuildingError = [this](TXJMsgValidationList*, int ErrNo, const std::vector<std::string>& Values,
                                          const std::string&, std::string& Message) {
            Message = std::to_string(ErrNo);
            for (const std::string& v : Values) Message += " " + v;
            Findings.push_back(Message);
        };
        Calc = Project->Calculations().CalculationOfType(CalcType);
        ASSERT_NE(Calc, nullptr);
        Calc->SetRunOK(true);
        Rule = Calc->Rules().RuleOfType(RuleType);
        ASSERT_NE(Rule, nullptr);
        Proposed = dynamic_cast<TBuilding*>(Rule->Bproposed());
        Reference = dynamic_cast<TBuilding*>(Rule->Breference());
        ASSERT_TRUE(Proposed && Reference);
        for (TBuilding* b : {Proposed, Reference}) b->SetPathRES(Dir.Path() + "/");
    }

    static TXJInputFile& Input() { return *SimulationGlobals().TemplateLibrary.Get(); }

    std::unique_ptr<TXJProject> Project;
    TXJCustomCalculation* Calc = nullptr;
    TXJCustomRule* Rule = nullptr;
    TBuilding* Proposed = nullptr;
    TBuilding* Reference = nullptr;
    std::vector<std::string> Findings;
};
