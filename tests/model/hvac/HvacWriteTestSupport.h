#pragma once
// Test data for the writing of HVAC systems: the building without engine of the HVAC tests, thermal spaces
// whose peak loads, areas and tags the test sets, small system views and a small template library whose
// values, emitted sections and input lines the tests read.
#include <gtest/gtest.h>

#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "HvacTestSupport.h"
#include "Plat.FormatSettings.h"
#include "Plat.StringList.h"
#include "TXJInputFile.h"
#include "TXJscheduleList.h"
#include "TXJvarFile.h"
#include "XJ.EE.Sim.Basics.Heatings.h"
#include "XJ.EE.Sim.Basics.Ventilation.h"
#include "XJ.typesunit.h"

namespace hvacwrite {

// A thermal space holding the whole of its building space, with the cooling peak load, area and tag the
// test sets.
class TZone : public TXJCustomThermalSpace {
public:
    double Peak = 0, AreaIP = 0;
    std::string Tag = "Z";
    double GetSimulatedPeakLoad(TXJEnergyTransfertMode Mode) const override { return Mode == etmCooling ? Peak : 0; }
    double GetAreaIP() const override { return AreaIP; }
    double GetAreaRatio() const override { return 1; }
    std::string GetTagLoads() const override { return Tag; }
    std::string GetTagSystems() const override { return Tag; }
    double GetThrottlingRange() const override { return 2; }
    double GetMinOutsideAir() const override { return 0; }
    double GetMinOutsideAirArea() const override { return 0; }
};

// Test data: a schedule section at one level all year.
inline std::vector<std::string> FlatSchedule(const std::string& Name, const std::string& Level)
{
    const std::string id = Name.substr(Name.size() - 2);
    return {"[== " + Name + " ==]",   "$ " + Name, "SD-1-" + id + " = DAY-SCHEDULE",
            "(1,24) (" + Level + ")", "..",        "SW-1-" + id + " = WEEK-SCHEDULE",
            "(ALL) SD-1-" + id,       "..",        Name + " = SCHEDULE",
            "THRU DEC 31 SW-1-" + id, ".."};
}

class THvacWriteTest : public hvactest::THvacBuildingTest {
protected:
    void SetUp() override
    {
        THvacBuildingTest::SetUp();
        InitTypesUnit(plat::TFormatSettings::ForLocale("fr_CA"));
        BuildingLinks().RuleIsDov = [](const TXJCustomRule*) { return false; };
        BuildingLinks().RuleIsXJ = [](const TXJCustomRule*) { return false; };
        // the project's default static pressures: 2 for a supply fan, 1 for a return fan
        ModelLinks().BuildingDefaultStaticPressure = [](const TXJCustomBuilding*, TXJHvacSystemType, int, bool Return) {
            return Return ? 1.0 : 2.0;
        };
        SimulationGlobals().Strings = std::make_unique<plat::TStringList>();
        for (int i = 0; i < 20; ++i) SimulationGlobals().Strings->Add(i == 16 ? "Système " : "ligne");
        std::vector<std::string> lib{
            "[== SY-ON ==]",     "SY-ON = SCHEDULE THRU DEC 31 (ALL) (1,24) (1) ..",
            "[== SY-OFF ==]",    "SY-OFF = SCHEDULE THRU DEC 31 (ALL) (1,24) (0) ..",
            "[== SYS4 ==]",      "SYS4 <#TAG_SYS> <#SNAME> <#ZONES> <#VENT_FLOW>",
            "[== SYS6 ==]",      "SYS6 <#TAG_SYS> <#SNAME> <#ZONES> <#VENT_FLOW>",
            "[== SYS7 ==]",      "SYS7 <#TAG_SYS>",
            "[== POOL.1 ==]",    "POOL1 <#TAG_SYS>",
            "[== POOL.2 ==]",    "POOL2 <#IDX_DSYS> <#POURC_AN> <#DESH_MAX> <#SY_DA>",
            "[== COOLING.1 ==]", "COOLING1 <#RF_SET> <#RF_MAX>",
            "[== COUNTER.2 ==]", "COUNTER2 <#IDS>",
            "[== LOAD.Z3 ==]",   "Z3 <#TAG> <#TZNAME>",
            "[== SR-RF ==]",     "SY-<#NO_SYS>-RR = SCHEDULE THRU DEC 31 (ALL) (1,24) (<#RF_SHI>) ..",
            "[== SR-CH ==]",     "SY-<#NO_SYS>-RC = SCHEDULE THRU DEC 31 (ALL) (1,24) (<#CH_SHI>) .."};
        for (const char* id : {"VN", "AN", "RF", "CH", "PC", "PR"})
            for (const std::string& l : FlatSchedule(std::string("SY-12-") + id, "1")) lib.push_back(l);
        SimulationGlobals().TemplateLibrary.Fill(XJCreate<TXJInputFile>());
        Input().loadLib(List(lib));
    }

    static plat::TStringList List(const std::vector<std::string>& Lines)
    {
        plat::TStringList sl;
        for (const auto& l : Lines) sl.Add(l);
        return sl;
    }
    // The view of a system type ("|" separates the values of one variable).
    static void SystemView(TXJHvacSystemType Type, std::initializer_list<const char*> Lines)
    {
        const std::string name = "V.SYS" + std::to_string(static_cast<int>(Type));
        plat::TStringList sl;
        sl.Add("[" + name + "]");
        for (const char* l : Lines) sl.Add(l);
        SimulationGlobals().SystemViews.at(Type).Reset();
        SimulationGlobals().SystemViews.at(Type).Fill(std::make_unique<TXJvarFile>(sl, name));
    }

    static TXJInputFile& Input() { return *SimulationGlobals().TemplateLibrary.Get(); }
    static std::string Field(const std::string& Name) { return Input().ListVal.Values(Name); }
    static bool HasField(const std::string& Name) { return Input().ListVal.IndexOfName(Name) >= 0; }
    static std::vector<std::string> Sections() { return Input().ListSECTinput.ToVector(); }
    static std::vector<std::string> Lines()
    {
        std::vector<std::string> v;
        for (int i = 0; i < Input().ListInput.Count(); ++i)
            if (!Input().ListInput[i].empty()) v.push_back(Input().ListInput[i]);
        return v;
    }
    static void ClearInput()
    {
        Input().clearAll();
        Input().ListSCHtotIdx.Clear();
    }

    // A building space on schedule "12", served by System, with a thermal space of that area and peak.
    TZone* AddZone(TXJHvacCustomSystem* System, double OA, double AreaIP, double Peak, const std::string& Tag = "Z")
    {
        hvactest::TTestSpace* s = AddSpace(System, OA);
        s->SetScheduleIdx("12");
        s->Area = AreaIP;
        auto zone = XJCreate<TZone>();
        TZone* z = zone.get();
        z->SetBuildingSpace(s);
        Building->ThermalSpaces().Add(std::move(zone));
        s->ThermalSpaces().AddRef(z);
        if (System) {
            System->ThermalSpaces().AddRef(z);
            z->SetSpaces(&System->ThermalSpaces());
        }
        z->AreaIP = AreaIP;
        z->Peak = Peak;
        z->Tag = Tag;
        return z;
    }
    static TXJHvacCustomHeatingSystem& Heating(TXJHvacCustomSystem* s) { return *s->HeatingSystem(); }
    static TXJHvacCustomCoolingSystem& Cooling(TXJHvacCustomSystem* s) { return *s->CoolingSystem(); }
};

}   // namespace hvacwrite
