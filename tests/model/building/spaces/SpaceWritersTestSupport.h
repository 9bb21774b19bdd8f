#pragma once
// Test data for the writers of a building space: a project over a small variable library (its default
// tables), a DOE-2 calculation, one building with one space numbered 3, and a small template library whose
// value list and emitted sections are what the tests read.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "Plat.StringList.h"
#include "TXJBuildingLinks.h"
#include "TXJCustomBuilding.h"
#include "TXJCustomBuildingSpace.h"
#include "TXJCustomCalculation.h"
#include "TXJInputFile.h"
#include "TXJProject.h"
#include "TXJSimulationGlobals.h"
#include "TXJvarFile.h"
#include "XJ.EE.Sim.Factory.h"
#include "XJ.EE.Sim.Links.h"

inline plat::TStringList ListOf(const std::vector<std::string>& Lines)
{
    plat::TStringList sl;
    for (const auto& l : Lines) sl.Add(l);
    return sl;
}

class TSpaceWritersTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        InitSimulationGlobals();
        RegisterModelFactories();
        RegisterBuildingFactories();
        RegisterCalculationFactories();
        RegisterBuildingModelLinks();
        RegisterProjectLinks();
        // Test data: the default tables the project reads ("|" separates the values of one variable).
        SimulationGlobals().LoadView.Fill(std::make_unique<TXJvarFile>(
            ListOf({"[V.LOAD]", "EWALL_TF=0.5|0.3|0.2", "ROF_TF=0.04", "UGWA_TF=0.1",
                    // SI conductance of glass 2003 (position 1) in a frame without frame: 0.5 inch-pound.
                    "GLA_COND1=0|2.8391316705565320|0", "GLA_CARS1=0|0.5|0", "EXHAUST_REP=0|0.2|0.5",
                    "LIGHT_REG=0|0.4|0.8", "SR_REP=0.3|0.2"}),
            std::string("V.LOAD")));
        SimulationGlobals().BuildingView.Fill(std::make_unique<TXJvarFile>(
            ListOf({"[V.BUILDING]", "EXT_LIGHT=0|0.5|0.4|0.3|0.2|0.1|0.6"}), std::string("V.BUILDING")));
        SimulationGlobals().TemplateLibrary.Fill(XJCreate<TXJInputFile>());
        Input().loadLib(ListOf({"[==SY-12-OC==]", "occupation", "[==SY-12-EC==]", "eclairage", "[==SY-12-EQ==]",
                                "equipements", "[==SY-01-EX==]", "exterieur 1", "[==SY-02-EX==]", "exterieur 2",
                                "[==EW1==]", "<#NAME_EW> = <#TYPE_EW>"}));
        Input().Setsuf(3);
        Project = XJCreate<TXJProject>(ptNewConstruction, TXJCalcTypes{}, TXJRuleTypes{});
        Calc = XJCreate<TXJCustomCalculation>();
        Calc->SetTypeOf(ctDOE2);
        Building = std::make_unique<TXJCustomBuilding>(Project.get(), Calc.get(), nullptr);
        Space = XJCreate<TXJCustomBuildingSpace>(Building.get());
        Space->SetRefNo(3);
    }
    void TearDown() override
    {
        Space.reset();
        Building.reset();
        InitSimulationGlobals();
    }

    static TXJInputFile& Input() { return *SimulationGlobals().TemplateLibrary.Get(); }
    // The value list emptied and no section emitted.
    static void ClearRecord()
    {
        Input().clear();
        Input().ListSECTinput.Clear();
        Input().ListInput.Clear();
    }
    static std::string Field(const std::string& Name) { return Input().ListVal.Values(Name); }
    static bool HasField(const std::string& Name) { return Input().ListVal.IndexOfName(Name) >= 0; }
    static std::vector<std::string> Sections() { return Input().ListSECTinput.ToVector(); }

    TXJScopedFactory FFactory;
    TXJScopedModelLinks FModelLinks;
    TXJScopedBuildingLinks FLinks;
    std::unique_ptr<TXJProject> Project;
    std::unique_ptr<TXJCustomCalculation> Calc;
    std::unique_ptr<TXJCustomBuilding> Building;
    std::unique_ptr<TXJCustomBuildingSpace> Space;
};
