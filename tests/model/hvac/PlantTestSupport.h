/*
 * Sets up a gtest fixture in which plant code runs against a stub building. SetUp initialises
 * units and globals and registers the factories and links. It then points the ctUndefined plant
 * and space factories, and the model and building links, at fixed answers or at the fixture's
 * Engine and UsedLoops fields. Next it loads the template library and the plant view, and only
 * then calls Make. A test adjusts those fields or the building's report values, empties the
 * library input file with Clear, runs the code under test, and reads that input file's lists
 * through Field and Lines.
 */
#pragma once
// A building without calculation whose equipment asks the engine the test chooses, with a template
// library of small sections, the plant view and the building's simulated plant values set by the test.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "Plat.FormatSettings.h"
#include "Plat.StringList.h"
#include "TXJBuildingLinks.h"
#include "TXJCustomBuilding.h"
#include "TXJCustomBuildingSpace.h"
#include "TXJInputFile.h"
#include "TXJMsgValidationList.h"
#include "TXJSimulationGlobals.h"
#include "TXJvarFile.h"
#include "TXJvarList.h"
#include "XJ.EE.Sim.Basics.HeatPumps.h"
#include "XJ.EE.Sim.Basics.HeatRejection.h"
#include "XJ.EE.Sim.Basics.Heatings.h"
#include "XJ.EE.Sim.Basics.Plant.h"
#include "XJ.EE.Sim.Basics.PlantAssignment.h"
#include "XJ.EE.Sim.Basics.PlantEquipment.h"
#include "XJ.EE.Sim.Basics.PlantLists.h"
#include "XJ.EE.Sim.Basics.WaterLoops.h"
#include "XJ.EE.Sim.Factory.h"
#include "XJ.EE.Sim.Links.h"
#include "XJ.typesunit.h"

namespace planttest {

// A building whose plant report answers with the values the test sets, by equipment name and mode.
class TReportBuilding : public TXJCustomBuilding {
public:
    using TXJCustomBuilding::TXJCustomBuilding;
    // Keys are the equipment text, "/" and the decimal index. So Values["CH/2"] = 5 makes
    // GetSimulatedPlantValue("CH", 2) return 5, and any pair without a key reads 0.
    std::map<std::string, double> Values;
    // BoilerLoad and DualUse are handed back unchanged by the two overrides below, so a test sets
    // them directly on the building.
    double BoilerLoad = 0;
    bool DualUse = false;
    double GetSimulatedPlantValue(const std::string& Text, int Index) const override
    {
        const auto it = Values.find(Text + "/" + std::to_string(Index));
        return it == Values.end() ? 0 : it->second;
    }
    double GetSimulatedBoilerLoad() const override { return BoilerLoad; }
    bool GetCoolingTowerDualUse() const override { return DualUse; }
};

// A building space of a given area.
class TAreaSpace : public TXJCustomBuildingSpace {
public:
    using TXJCustomBuildingSpace::TXJCustomBuildingSpace;
    // Returned by GetArea as set; a space reads 0 until a test assigns it.
    double Area = 0;
    double GetArea() const override { return Area; }
};

class TPlantFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Globals are reset before anything is stored in them, so each test starts from the same
        // state.
        InitTypesUnit(plat::TFormatSettings::ForLocale("fr_CA"));
        InitSimulationGlobals();
        RegisterModelFactories();
        RegisterBuildingModelLinks();
        // The building has no calculation: its plant comes from the undefined engine's role, while the
        // equipment asks the engine through the link.
        ModelFactories().SetPlant(ctUndefined, [](TXJCustomBuilding* b) { return XJCreate<TXJCustomPlant>(b); });
        ModelFactories().SetSpace(ctUndefined, [](TXJCustomBuilding* b) { return XJCreate<TAreaSpace>(b); });
        // The lambda captures this and reads Engine each time the link is called, so a change to
        // Engine made in a test applies to the next call.
        ModelLinks().BuildingCalculationType = [this](const TXJCustomBuilding*) { return Engine; };
        ModelLinks().BuildingDefaultMotorEfficiency = [](const TXJCustomBuilding*) { return 0.9; };
        // UsedLoops is also read at call time; with the set empty, every loop type is reported
        // unused.
        ModelLinks().BuildingIsLoopUsed = [this](const TXJCustomBuilding*, TXJWaterLoopType t) {
            return UsedLoops.contains(t);
        };
        // These three links answer the same for every rule, whatever pointer is passed, so Rule()
        // only has to supply a pointer.
        BuildingLinks().RuleIsXJ = [](const TXJCustomRule*) { return true; };
        BuildingLinks().RuleIsDov = [](const TXJCustomRule*) { return false; };
        BuildingLinks().RuleMode = [](const TXJCustomRule*) { return pBEpro; };
        TXJSimulationGlobals& g = SimulationGlobals();
        // The library must hold an input file before loadLib is called on it; Input() later
        // dereferences the same object.
        g.TemplateLibrary.Fill(XJCreate<TXJInputFile>());
        plat::TStringList lib;
        // Each "[== name ==]" line opens a section whose following lines are its body. The bodies
        // are short and distinct, so the lines a test reads back show which sections were used and
        // how their <#...> markers came out.
        for (const char* l : {"[== LOAD-ASSIGNMENT.0 ==]",
                              "LA0 <#MOD_EQUIP> <#TYPE_EQUIP>",
                              "[== LOAD-ASSIGNMENT.1 ==]",
                              "LA1 <#NAME_EQUIP> <#NBOF_EQUIP>",
                              "[== LOAD-ASSIGNMENT.2 ==]",
                              "LA2",
                              "[== BOILER ==]",
                              "B <#BOIL1_NAME> <#BOIL1_PRIO> <#BOIL2_NAME> <#BOIL2_PRIO>",
                              "[== EQUIP ==]",
                              "EQ <#LOOP> <#NBNAMES> <#NAMES1>|<#NAMES2>|<#PRIOS> <#PRL> <#TAGL>",
                              "[== PLANT.0 ==]",
                              "P0 <#HV_M0> <#HV_M3>",
                              "[== PLANT ==]",
                              "P",
                              "[== LOAD-MANAGEMENT ==]",
                              "LM",
                              "[== Plant_Assignment ==]",
                              "PA <#SYSTS>|<#AUTOSIZE>|",
                              "[== SY-DOM-ES ==]",
                              "SY-DOM-ES = SCHEDULE",
                              "THRU DEC 31 (ALL) (1,24) (1)",
                              ".."})
            lib.Add(l);
        g.TemplateLibrary->loadLib(lib);
        plat::TStringList view;
        for (const char* l :
             {"[V.PLANT]", "BOILER_EIR=9|0.8|0.9|0.7", "BOILER_MIN_RAT=0.1|0.2|0.3", "BOILER_MAX_RAT=1.1|1.2|1.3",
              "BOILER_LOSS=0.02", "CHILLER_MIN_RAT=0|0.11|0.12|0.13|0.14", "CHILLER_MAX_RAT=0|1.01|1.02|1.03|1.04",
              "CHILLER_OPE_RAT=0|0.51|0.52|0.53|0.54", "CHILLER_GEO=0.31|0.32|0.33|0.34"})
            view.Add(l);
        // The name given matches the "[V.PLANT]" header of the lines above.
        g.PlantView.Fill(std::make_unique<TXJvarFile>(view, "V.PLANT"));
        // The building is made last, once the factories, links, library and view are in place.
        Make();
    }
    void TearDown() override
    {
        // The building is destroyed before the globals are reset, so it never outlives the state
        // it was built against.
        B.reset();
        InitSimulationGlobals();
    }
    // Tests can call this again for a new building; resetting first means the old building is gone
    // before the new one is constructed.
    void Make()
    {
        B.reset();
        B = std::make_unique<TReportBuilding>(nullptr, nullptr, Rule());
    }
    // The address of FRule serves only as a rule pointer; the rule links set in SetUp never look
    // at it.
    TXJCustomRule* Rule() { return reinterpret_cast<TXJCustomRule*>(&FRule); }
    // Valid only after SetUp has filled the library.
    static TXJInputFile& Input() { return *SimulationGlobals().TemplateLibrary.Get(); }
    static std::string Field(const std::string& Name) { return Input().ListVal.Values(Name); }
    // Empties both lists, so what Field and Lines return afterwards comes only from code run after
    // the call.
    static void Clear()
    {
        Input().ListVal.Clear();
        Input().ListInput.Clear();
    }
    // Empty entries are skipped: a list {"P", "", "LM"} gives {"P", "LM"}.
    static std::vector<std::string> Lines()
    {
        std::vector<std::string> v;
        for (int i = 0; i < Input().ListInput.Count(); ++i)
            if (!Input().ListInput[i].empty()) v.push_back(Input().ListInput[i]);
        return v;
    }
    TXJCustomPlant& Plant() { return B->Plant(); }
    TXJBoiler* Boiler(int i) { return Plant().Boilers().Items(i); }
    TXJChiller* Chiller(int i) { return Plant().Chillers().Items(i); }
    // The source type is changed only when it is hsNone, so a source a test already chose is kept
    // and only its power is set. For example, Enable(e, 2, 50) on equipment whose source is hsNone
    // gives natural gas, quantity 2, power 50 and priority 1.
    static void Enable(TXJPlantEquipment* e, int Quantity, double Power, int Priority = 1)
    {
        e->SetEnabled(true);
        e->SetQuantity(Quantity);
        if (e->Source().TypeOf() == hsNone) e->Source().SetTypeOf(hsNaturalGas);
        e->Source().SetNominalPower(Power);
        e->SetPriority(Priority);
    }

    // Members are destroyed in reverse order, so B goes before UsedLoops, Engine and these three
    // scoped objects.
    TXJScopedFactory FFactory;
    TXJScopedModelLinks FModelLinks;
    TXJScopedBuildingLinks FLinks;
    // Read through the calculation-type link on each call; defaults to ctDOE2.
    TXJCalculationType Engine = ctDOE2;
    std::set<TXJWaterLoopType> UsedLoops;
    std::unique_ptr<TReportBuilding> B;

private:
    int FRule = 0;
};

}   // namespace planttest
