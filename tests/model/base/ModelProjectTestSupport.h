#pragma once
// Shared pieces of the project, calculation, rule and rates tests: a fixture that registers the model's
// default classes and links for the time of one test, and small helpers to write library texts.
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "ModelBaseTestSupport.h"
#include "Plat.StringList.h"
#include "TXJBuildingLinks.h"
#include "TXJCustomBuilding.h"
#include "TXJCustomCalculation.h"
#include "TXJProject.h"
#include "TXJSimulationGlobals.h"
#include "TempDir.h"
#include "XJ.EE.Sim.Factory.h"
#include "XJ.EE.Sim.Links.h"

class TModelProjectFixture : public TModelBaseFixture {
protected:
    void SetUp() override
    {
        TModelBaseFixture::SetUp();
        RegisterModelFactories();
        RegisterBuildingFactories();
        RegisterCalculationFactories();
        RegisterBuildingModelLinks();
        RegisterProjectLinks();
    }

    // Writes a text file (lines joined with "\n").
    static void WriteFile(const std::string& FileName, const std::vector<std::string>& Lines)
    {
        std::ofstream f(FileName, std::ios::binary);
        for (const auto& l : Lines) f << l << "\n";
    }

    static plat::TStringList List(const std::vector<std::string>& Lines)
    {
        plat::TStringList sl;
        for (const auto& l : Lines) sl.Add(l);
        return sl;
    }

    TempDir Dir{"projet"};

private:
    TXJScopedFactory FFactories;
    TXJScopedModelLinks FModelLinks;
    TXJScopedBuildingLinks FBuildingLinks;
};
