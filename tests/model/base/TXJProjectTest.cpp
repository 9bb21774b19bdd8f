// The simulation project: its tree of calculations, rules and buildings, the project-services object's
// project, folders and settings, billed consumptions, the billing-date and switch files, the run-information
// lines, and the default values read from a small variable library (and "missing" without one).
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "ModelProjectTestSupport.h"
#include "Plat.DateTime.h"
#include "Plat.Exceptions.h"
#include "Plat.Files.h"
#include "TXJBillingDates.h"
#include "TXJCustomBuildingSpace.h"
#include "TXJCustomRule.h"
#include "TXJInputFile.h"
#include "TXJvarFile.h"
#include "XJ.EE.Sim.Rules.h"

namespace {

// Folder of the shared test data; the variable library that the default-value tests load lives
// under it.
const std::string Fixtures = std::string(MOR_TEST_FIXTURES) + "/model/";

// Dir, WriteFile, List and SimulationGlobals used below come from the inherited fixture.
class TXJProjectTest : public TModelProjectFixture {
protected:
    // The project as the project-services object makes it at start-up.
    std::unique_ptr<TXJProject> ServicesProject()
    {
        // Only the DOE2 engine and the Naru2 rule are asked for, so the project holds exactly one
        // calculation with one rule, and the lookup chain at 148 finds both.
        auto p = XJCreate<TXJProject>(ptUndefined, TXJCalcTypes{ctDOE2}, TXJRuleTypes{rtNaru2});
        p->SetLanguage(lgFrench);
        p->InitVar();
        // The DOE2 folder is set as Dir/doe2; GetPathCAL later answers it with a trailing slash.
        p->SetPathCAL(ctDOE2, Dir / "doe2");
        p->SetPathLIB(Dir.Path());
        TXJCustomRule* rule = p->Calculations().CalculationOfType(ctDOE2)->Rules().RuleOfType(rtNaru2);
        // Each of the two buildings gets one new space, and the spaces are then linked to each
        // other in both directions, so reference and proposed are paired.
        TXJCustomBuildingSpace* ref = rule->Breference()->NewSpace(true);
        TXJCustomBuildingSpace* pro = rule->Bproposed()->NewSpace(true);
        ref->SetOtherBuildingSpace(pro);
        pro->SetOtherBuildingSpace(ref);
        return p;
    }
};

TEST_F(TXJProjectTest, DefaultProjectHoldsThreeEnginesWithSevenRulesEach)
{
    // Built with no arguments, the project is a new construction with every engine and every rule
    // type.
    auto p = XJCreate<TXJProject>();
    EXPECT_EQ(p->TypeOf(), ptNewConstruction);
    ASSERT_EQ(p->Calculations().Count(), 3);
    const TXJCalculationType engines[] = {ctDOE2, ctEPlus, ctDOE22};
    const TXJRuleType rules[] = {rtNaru, rtNaru2, rtDov, rtXJnc, rtDovAS, rtFile, rtXJnecb};
    // The calculations come in the order DOE2, EnergyPlus, DOE2.2, each pointing back to the
    // project, tagged from EngineTags and holding the seven rules in the order listed above.
    for (int c = 0; c < 3; ++c) {
        TXJCustomCalculation* calc = p->Calculations().GetCalculation(c);
        EXPECT_EQ(calc->TypeOf(), engines[c]);
        EXPECT_EQ(calc->Project(), p.get());
        EXPECT_EQ(calc->Tag(), std::string(EngineTags[engines[c]]));
        ASSERT_EQ(calc->Rules().Count(), 7);
        for (int r = 0; r < 7; ++r) EXPECT_EQ(calc->Rules().Items(r)->TypeOf(), rules[r]);
    }
    EXPECT_EQ(p->Calculations().GetCalculation(1)->Abrev(), "EP.");
    // Defaults of a new project: demand-estimate mode 2 and all three erase switches on.
    EXPECT_EQ(p->EstDemandMode(), 2);
    EXPECT_TRUE(p->EraseFiles());
    EXPECT_TRUE(p->EraseBeforeFiles());
    EXPECT_TRUE(p->EraseDataFiles());
    // The folders of the engines stay empty until they are set.
    EXPECT_EQ(p->GetPathCAL(ctDOE2), "");
}

TEST_F(TXJProjectTest, ServicesProjectBuildsAndAnswersMissingWithoutLibraries)
{
    auto p = ServicesProject();
    // Creating the project with an undefined type also sets the shared current project type.
    EXPECT_EQ(SimulationGlobals().CurrentProjectType, ptUndefined);
    ASSERT_EQ(p->Calculations().Count(), 1);
    TXJCustomCalculation* calc = p->Calculations().GetCalculation(0);
    ASSERT_EQ(calc->Rules().Count(), 1);
    auto* rule = dynamic_cast<TXJNaru2Rule*>(calc->Rules().Items(0));
    ASSERT_NE(rule, nullptr);
    EXPECT_EQ(rule->Breference()->NbOfBuildingSpaces(), 1);
    EXPECT_EQ(rule->Bproposed()->NbOfBuildingSpaces(), 1);
    EXPECT_EQ(p->GetPathCAL(ctDOE2), Dir.Path() + "doe2/");

    // With no variable library loaded, each of these default getters answers -1, the marker for
    // "missing".
    EXPECT_DOUBLE_EQ(p->GetMotorEfficiency(), -1);
    EXPECT_DOUBLE_EQ(p->GetStaticPressure(sys4, sys0, true), -1);
    EXPECT_DOUBLE_EQ(p->GetRoofIsolation(1, chsElectricity), -1);
    EXPECT_DOUBLE_EQ(p->GetHeatingSystemEfficiency(hsNaturalGas), -1);
    EXPECT_DOUBLE_EQ(p->GetWaterloopTemperature(wltHot), -1);
    EXPECT_DOUBLE_EQ(p->GetAnnualEfficiency(2), -1);
    // The missing marker is not kept as is here: -1 goes through the division by 5.678263341113064
    // that the glass conductance applies.
    EXPECT_DOUBLE_EQ(p->GetGlassConductance(0, 1), -1 / 5.678263341113064);
    // Even without a library, electricity heating must have 100 % efficiency while natural gas
    // need not.
    EXPECT_FALSE(p->GetMustHave100pcEfficiency(hsNaturalGas));
    EXPECT_TRUE(p->GetMustHave100pcEfficiency(hsElectricity));
    EXPECT_FALSE(p->GetUtilityWithMazout());
    EXPECT_EQ(calc->Version(), "");
    // s and c are passed as variables, both preset to 1; without a library the aid comes out 0.
    double s = 1, c = 1;
    EXPECT_DOUBLE_EQ(p->GetNaruFinancialAid(ptExistingBuilding, "5.0", 1e6, 0, 1e6, 1e7, 1e5, euVeltaOstral, 1, s, c),
                     0);
}

TEST_F(TXJProjectTest, ServicesProjectAnswersDefaultsFromTheVariableLibrary)
{
    // The library must be loaded into the globals before the project is built for its values to be
    // answered.
    SimulationGlobals().LoadVariableLibrary(Fixtures + "VariableLibrary.project.test.txt");
    auto p = ServicesProject();
    TXJCustomCalculation* calc = p->Calculations().GetCalculation(0);
    // The calculation's version, maximum auto-sizing and weather-file extension come from the
    // library too.
    EXPECT_EQ(calc->Version(), "2.1E");
    EXPECT_DOUBLE_EQ(calc->MaxAutoSizing(), 1.25);
    EXPECT_EQ(calc->ExtMet(), "bin");
    EXPECT_DOUBLE_EQ(p->GetAnnualEfficiency(2), 0.8);
    EXPECT_DOUBLE_EQ(p->GetAnnualEfficiency(4), 0.7);
    EXPECT_EQ(SimulationGlobals().ResultsCaption(50), "Tarif");

    // Motor efficiency depends on the project type: 0.9 for a new construction and 0.8 for an
    // existing building.
    EXPECT_DOUBLE_EQ(p->GetMotorEfficiency(ptNewConstruction), 0.9);
    EXPECT_DOUBLE_EQ(p->GetMotorEfficiency(ptExistingBuilding), 0.8);
    EXPECT_DOUBLE_EQ(p->GetMotorEfficiency(), 0.8);   // undefined project type: the right-hand variant
    EXPECT_DOUBLE_EQ(p->GetStaticPressure(sys0, sys6, false), 3);   // index 2
    EXPECT_DOUBLE_EQ(p->GetStaticPressure(sys0, sys3, true), 1);   // index 0
    // With sys4 as the first system the value comes from that system's own section rather than
    // from the sys0 table.
    EXPECT_DOUBLE_EQ(p->GetStaticPressure(sys4, sys0, true), 6);   // the system's own section, index 2
    EXPECT_DOUBLE_EQ(p->GetReturnStaticPressure(sys2, 1), 0.6);
    EXPECT_DOUBLE_EQ(p->GetHeatingSystemEfficiency(ptNewConstruction, hsHotWater), 0.85);   // rule NARU
    EXPECT_DOUBLE_EQ(p->GetChillerEfficiency(ptNewConstruction, cscPiston, csctUndefined), 0.2);
    EXPECT_DOUBLE_EQ(p->GetCoolingSystemEfficiency(ptNewConstruction, 1), 0.29);
    EXPECT_DOUBLE_EQ(p->GetHeatPumpHeatingEfficiency(ptNewConstruction, true), 0.25);
    EXPECT_DOUBLE_EQ(p->GetHeatPumpCoolingEfficiency(ptNewConstruction, false), 0.28);
    EXPECT_DOUBLE_EQ(p->GetGeothermicHeatPumpEfficiency(), 0.3);
    EXPECT_DOUBLE_EQ(p->GetWaterloopTemperature(wltHot, etmCooling), 7);
    EXPECT_DOUBLE_EQ(p->GetRecoverySystemEfficiency(hrtThermalWheel), 0.7);
    EXPECT_DOUBLE_EQ(p->GetExitSignsPower(esLED), 5);
    EXPECT_DOUBLE_EQ(p->GetOutsideSurfaceThermTransFactor(estExtWall, 1), 0.2);
    EXPECT_DOUBLE_EQ(p->GetDisplayCabinetConstant(2, 1), 2.5);
    EXPECT_DOUBLE_EQ(p->GetColdRoomConstant(1, 2), 3);
    EXPECT_DOUBLE_EQ(p->GetGlassConductance(0, 1), 1);
    EXPECT_DOUBLE_EQ(p->GetGlassConductance(1, 1), 0);
    EXPECT_DOUBLE_EQ(p->GetGlassCars(1, 1), 0.6);

    // The reference city sets the province and region from which the insulation values are read.
    p->SetReferenceCity(rcSeptIles);   // province of the utility, region B
    // 11.356526682226128 is 2 × 5.678263341113064: the library value is scaled by that factor.
    EXPECT_DOUBLE_EQ(p->GetRoofIsolation(1, chsElectricity), 11.356526682226128);
    // No value is given for electricity here, so the missing marker comes back unchanged.
    EXPECT_DOUBLE_EQ(p->GetWallIsolation(chsElectricity), -1);
    // The library value 0.35 is inverted and scaled: 5.678263341113064 / 0.35 ≈ 16.22.
    EXPECT_DOUBLE_EQ(p->GetWallIsolation(chsNaturalGas), 5.678263341113064 / 0.35);

    p->SetElectricUtility(euVeltaOstral);
    // With the same utility, the rule decides: NARU requires 100 % efficiency for gas, DOV-AS only
    // for electricity.
    EXPECT_TRUE(p->GetMustHave100pcEfficiency(rtNaru, euVeltaOstral, hsNaturalGas));
    EXPECT_FALSE(p->GetMustHave100pcEfficiency(rtDovAS, euVeltaOstral, hsNaturalGas));
    EXPECT_TRUE(p->GetMustHave100pcEfficiency(rtDovAS, euVeltaOstral, hsElectricity));
    // Answers whether the current utility serves heating oil; switching to another utility turns
    // it off.
    EXPECT_TRUE(p->GetUtilityWithMazout());
    p->SetElectricUtility(euOther);
    EXPECT_FALSE(p->GetUtilityWithMazout());
}

TEST_F(TXJProjectTest, ComputedReplacementsAndLighting)
{
    SimulationGlobals().LoadVariableLibrary(Fixtures + "VariableLibrary.project.test.txt");
    // No calculations or rules are needed: these computations only read library values.
    auto p = XJCreate<TXJProject>(ptNewConstruction, TXJCalcTypes{}, TXJRuleTypes{});
    p->InitVar();
    // The flow is scaled by 0.5 / 0.8, so 100 becomes 62.5.
    EXPECT_DOUBLE_EQ(p->GetComputedRangeHoodFlow(100, rhtStandard, rhtDualSpeed), 100 * 0.5 / 0.8);
    // An old hood that removed everything leaves nothing to scale from: the flow stays.
    EXPECT_DOUBLE_EQ(p->GetComputedRangeHoodFlow(100, rhtVariableSpeed, rhtDualSpeed), 100);
    // The same lighting type on both sides leaves the power unchanged.
    EXPECT_DOUBLE_EQ(p->GetComputedExteriorLightingPower(50, 100, elMetalHalide, elMetalHalide), 50);
    // Changing type at 50 gives 50 / (1 − 0.6 × 0.5) = 50 / 0.7 ≈ 71.43.
    EXPECT_DOUBLE_EQ(p->GetComputedExteriorLightingPower(50, 50, elHighPressureSodium, elMetalHalide),
                     50 / (1 - 0.6 * 0.5));
    // Regulation type 1 is given by its integer value; 10 × (1 − 0.3 × 0.5) = 8.5.
    EXPECT_DOUBLE_EQ(p->GetComputedLightingDensity(10, 0, static_cast<TXJInteriorLightingRegulationType>(1), 50),
                     10 * (1 - 0.3 * 0.5));
    // All four flags off leave the cooking power unchanged; the third flag alone takes 15 % off,
    // 20 becomes 17.
    EXPECT_DOUBLE_EQ(p->GetComputedElectricalCookingPower(20, 50, 50, false, false, false, false), 20);
    EXPECT_DOUBLE_EQ(p->GetComputedElectricalCookingPower(20, 50, 50, false, false, true, false), 20 * (1 - 0.15));
    // Only electricity has a ratio of 1; "other" and "total" answer 0.
    EXPECT_DOUBLE_EQ(TXJProject::GetFuelEquivalentRatio(etOther), 0);
    EXPECT_DOUBLE_EQ(TXJProject::GetFuelEquivalentRatio(etTotal), 0);
    EXPECT_DOUBLE_EQ(TXJProject::GetFuelEquivalentRatio(etElectricity), 1);

    // Zero-initialized; one replacement is set to 30 so that the reset can be seen to clear it.
    TXJInteriorLighting l{};
    l[0].Remplacement2[1] = 30;
    // Each kind is reset to 100 % in its first category, a reduction ratio of 1 and no
    // replacements.
    TXJProject::ResetRemplacement(l, false);
    for (const auto& k : l) {
        EXPECT_EQ(k.InitialRepartition, (std::array<double, 4>{100, 0, 0, 0}));
        EXPECT_DOUBLE_EQ(k.ReductionRatio[0], 1);
        EXPECT_DOUBLE_EQ(k.Remplacement2[1], 0);
    }
    // With no replacements the final split equals the initial one.
    p->GetLightingFinalRepartition(l);
    for (const auto& k : l) EXPECT_EQ(k.FinalRepartition, (std::array<double, 4>{100, 0, 0, 0}));
    EXPECT_DOUBLE_EQ(l[0].ReductionRatio[0], 1);
    // Half of kind 0 replaced by kind 1, which needs 10 % less.
    l[1].Remplacement1[0][1] = 50;
    p->GetLightingFinalRepartition(l);
    // 50 stays as kind 0 and 50 becomes 45 of kind 1, for a total of 95; normalized to 100 that is
    // ≈ 52.63 and ≈ 47.37, and the reduction ratio is 0.5 + 0.45 = 0.95.
    EXPECT_NEAR(l[1].FinalRepartition[0], 50 / 95.0 * 100, 1e-9);
    EXPECT_NEAR(l[1].FinalRepartition[1], 45 / 95.0 * 100, 1e-9);
    EXPECT_NEAR(l[1].ReductionRatio[0], 0.5 + 0.45, 1e-9);
}

TEST_F(TXJProjectTest, FoldersCitySettingsAndVersions)
{
    auto p = XJCreate<TXJProject>(ptNewConstruction, TXJCalcTypes{ctDOE2}, TXJRuleTypes{});
    // Each engine's folder is a subfolder of the program folder, even for engines the project does
    // not hold; an undefined engine answers the program folder itself.
    p->SetPathEXE(Dir / "prog");
    EXPECT_EQ(p->GetPathCAL(ctDOE2), Dir.Path() + "prog/DOE2/");
    EXPECT_EQ(p->GetPathCAL(ctEPlus), Dir.Path() + "prog/EPLUS/");
    EXPECT_EQ(p->GetPathCAL(ctDOE22), Dir.Path() + "prog/DOE22/");
    EXPECT_EQ(p->GetPathCAL(ctUndefined), Dir.Path() + "prog/");
    // The results folders follow the data folder the same way; setting one engine's folder to
    // empty clears only that engine.
    p->SetPathDATA(Dir / "data");
    EXPECT_EQ(p->GetPathRES(ctEPlus), Dir.Path() + "data/EPLUS/");
    p->SetPathRES(ctDOE2, "");
    EXPECT_EQ(p->GetPathRES(ctDOE2), "");

    // The city fixes region, thermal zone, province, the region tag and the zone name together.
    p->SetReferenceCity(rcSchefferville);
    EXPECT_EQ(p->Region(), regionC);
    EXPECT_EQ(p->ThermalZone(), zone8);
    EXPECT_EQ(p->Province(), pvOstral);
    EXPECT_EQ(p->GetTagR(), "OL-C.");
    EXPECT_EQ(p->GetThermalZoneName(), "ZT8");
    // An undefined city brings region and zone back to their empty values.
    p->SetReferenceCity(rcUndefined);
    EXPECT_EQ(p->Region(), RegionNil);
    EXPECT_EQ(p->ThermalZone(), zone0);
    EXPECT_EQ(TXJProject::GetOstralRegion(rcMontreal), regionA);
    EXPECT_EQ(TXJProject::GetOstralThermalZone(rcSeptIles), zone7b);

    // The azimuth is clamped to [−360, 360]: 400 gives 360, −500 gives −360, and 45 stays.
    struct Az {
        double In, Out;
    } az[] = {{400, 360}, {-500, -360}, {45, 45}};
    for (const auto& a : az) {
        p->SetAzimuth(a.In);
        EXPECT_DOUBLE_EQ(p->GetAzimuth(), a.Out);
    }
    // Version 4.1 maps to index 6 and 3.5 to index 0.
    EXPECT_EQ(TXJProject::FindVersionIndexByKalVersion(4.1), 6);
    EXPECT_EQ(TXJProject::FindVersionIndexByKalVersion(3.5), 0);

    // The setting is passed on to the project's calculation.
    p->SetCustomWeatherFile(true);
    EXPECT_TRUE(p->Calculations().GetCalculation(0)->CustomWeatherFile());
}

TEST_F(TXJProjectTest, BilledConsumptionsInKwh)
{
    auto p = XJCreate<TXJProject>(ptExistingBuilding, TXJCalcTypes{}, TXJRuleTypes{});
    // Index 1 is already in kWh, while index 2 is converted from natural-gas units with
    // EnergyUnitToKWh.
    p->SetBillingEnergyConsumption(1, 1000);
    p->SetBillingEnergyConsumption(2, 100);
    EXPECT_DOUBLE_EQ(p->GetBillingKwhConsumption(1), 1000);
    EXPECT_DOUBLE_EQ(p->GetBillingKwhConsumption(2), 100 * EnergyUnitToKWh(etNaturalGas));
    // Index 12 answers the sum of all the consumptions in kWh.
    EXPECT_DOUBLE_EQ(p->GetBillingKwhConsumption(12), 1000 + 100 * EnergyUnitToKWh(etNaturalGas));
    // Index 5 is not accepted and raises ERangeError.
    EXPECT_THROW(p->SetBillingEnergyConsumption(5, 1), plat::ERangeError);
    // Every consumption goes back to zero, so the total is 0.
    p->ResetBillingConsumptions();
    EXPECT_DOUBLE_EQ(p->GetBillingKwhConsumption(12), 0);
}

TEST_F(TXJProjectTest, BillingDatesFileAndRunSwitches)
{
    auto p = XJCreate<TXJProject>(ptExistingBuilding, TXJCalcTypes{}, TXJRuleTypes{});
    p->SetPathDATA(Dir.Path());
    // Each line is energy letter, year, month and day, separated by tabs; of the two gas lines
    // only the one with a numeric month is kept, electricity gets one date, and the short "M" line
    // adds none.
    WriteFile(
        Dir / "fbd.txt",
        {"g\t2012\t3\t15", "G\t2012\tmars\t15", "x\t2012\t3\t16", "E\t2012\t2\t30", " e \t2011\t1\t1", "M\t2011"});
    p->LoadBillingDatesFile();
    const TXJBillingDate* gas = p->BillingDates().DatesOfEnergy(etNaturalGas);
    ASSERT_EQ(gas->NbDates(), 1);
    EXPECT_DOUBLE_EQ(gas->GetDate(0), plat::EncodeDate(2012, 3, 15));
    EXPECT_EQ(p->BillingDates().DatesOfEnergy(etElectricity)->NbDates(), 1);
    EXPECT_EQ(p->BillingDates().DatesOfEnergy(etMazoutOil)->NbDates(), 0);

    // Each switch is an empty file whose name is this prefix followed by the switch word.
    const std::string prefix = Dir / "fDOE2";
    // Both states are set opposite to what the switch files will give, so every change is visible.
    p->SetEstDemandMode(0);
    p->SetEraseFiles(true);
    // With both NOSIM and GOSIM present, NoSimulation ends true.
    for (const char* w : {"ERAS0", "SIMFIC1", "ERASB0", "NOSIM", "GOSIM"}) WriteFile(prefix + w, {});
    p->LoadRunSwitches(prefix);
    EXPECT_FALSE(p->EraseFiles());
    EXPECT_EQ(p->HrSimAnalysisMode(), 1);
    EXPECT_EQ(p->EstDemandMode(), 2);   // neither file: the mode is back to "by default"
    EXPECT_FALSE(p->EraseBeforeFiles());
    EXPECT_TRUE(p->NoSimulation());
}

TEST_F(TXJProjectTest, RunInformationLines)
{
    auto p = XJCreate<TXJProject>(ptExistingBuilding, TXJCalcTypes{}, TXJRuleTypes{});
    // SaveInfo writes name=value lines that LoadInfo reads back below into a fresh project.
    p->SetBuildingVocation(bvHotel);
    p->SetBuildingCategory(bcType3);
    p->SetAllowedCosts(1234.5);
    p->SetBillingEnergyConsumption(3, 77);
    p->BillingDates().DatesOfEnergy(etPropane)->AddDate(2011, 1, 31);
    p->BillingDates().DatesOfEnergy(etPropane)->AddDate(2011, 2, 28);
    plat::TStringList sl;
    p->SaveInfo(sl);
    // Numbers are written with a decimal comma; DATE3 holds the number of propane dates.
    EXPECT_EQ(sl.Values("AC"), "1234,5");
    EXPECT_EQ(sl.Values("DATE3"), "2");
    p->SetStudyCost(99);
    // SaveCosts adds its own SC line to the same list, so one list carries both.
    p->SaveCosts(sl);
    EXPECT_EQ(sl.Values("SC"), "99");

    auto q = XJCreate<TXJProject>(ptExistingBuilding, TXJCalcTypes{}, TXJRuleTypes{});
    q->LoadInfo(sl);
    EXPECT_EQ(q->BuildingVocation(), bvHotel);
    EXPECT_EQ(q->BuildingCategory(), bcType3);
    EXPECT_DOUBLE_EQ(q->AllowedCosts(), 1234.5);
    EXPECT_DOUBLE_EQ(q->StudyCost(), 99);
    EXPECT_DOUBLE_EQ(q->GetBillingEnergyConsumption(3), 77);
    EXPECT_EQ(q->BillingDates().DatesOfEnergy(etPropane)->NbDates(), 2);

    // The older one-list form: "DATE" counts the dates of electricity.
    auto r = XJCreate<TXJProject>(ptExistingBuilding, TXJCalcTypes{}, TXJRuleTypes{});
    // DATE=2 limits the electricity dates to DATE0 and DATE1, so DATE2 is ignored; BV=99 is
    // outside the vocations.
    r->LoadInfo(List({"DATE=2", "DATE0=2010,1,31", "DATE1=2010,2,28", "BV=99", "DATE2=2010,3,31"}));
    EXPECT_EQ(r->BillingDates().DatesOfEnergy(etElectricity)->NbDates(), 2);
    EXPECT_EQ(r->BuildingVocation(), bvUndefined);   // out of range
    // A count larger than the lines is held to them.
    r->LoadInfo(List({"DATE1=1000000000"}));
    EXPECT_EQ(r->BillingDates().DatesOfEnergy(etElectricity)->NbDates(), 0);
}

TEST_F(TXJProjectTest, ValueFilesOfTheProjectAndItsCalculations)
{
    auto p = XJCreate<TXJProject>(ptExistingBuilding, TXJCalcTypes{ctDOE2}, TXJRuleTypes{rtNaru});
    // Library and data folders both point at Dir, so LoadVar finds the files written there.
    p->SetPathLIB(Dir.Path());
    p->SetPathDATA(Dir.Path());
    // COSTS=abc is not a number, so the allowed costs stay 0; DATE1=2 with DATE10 and DATE11 gives
    // two electricity dates.
    WriteFile(Dir / "varPROJ.txt",
              {"DESC=Essai de projet", "AZIMUTH=12.5", "STUDY=1500", "COSTS=abc", "TYPE=3", "H1=1000.5", "DATE1=2",
               "DATE10=2011,1,31", "DATE11=2011,2,28", "ERASB=0", "ERASD=1"});
    // The calculation's file feeds its rule: AOS10 becomes the add-on savings at (1, 1).
    WriteFile(Dir / "varCalc.txt", {"AOS10=250"});
    p->LoadVar();
    EXPECT_EQ(p->InfoKAL().Projet(), "Essai de projet");
    EXPECT_DOUBLE_EQ(p->Azimuth(), 12.5);
    EXPECT_DOUBLE_EQ(p->StudyCost(), 1500);
    EXPECT_DOUBLE_EQ(p->AllowedCosts(), 0);
    EXPECT_EQ(p->BuildingCategory(), bcType3);
    EXPECT_DOUBLE_EQ(p->GetBillingEnergyConsumption(1), 1000.5);
    EXPECT_EQ(p->BillingDates().DatesOfEnergy(etElectricity)->NbDates(), 2);
    EXPECT_FALSE(p->EraseBeforeFiles());
    EXPECT_TRUE(p->EraseDataFiles());
    // Without the shared value-list editor every pick list answers its first entry.
    EXPECT_EQ(p->ReferenceCity(), rcUndefined);
    // The erase switch also ends off after loading, though no ERAS line is written.
    EXPECT_FALSE(p->EraseFiles());
    TXJCustomRule* rule = p->Calculations().GetCalculation(0)->Rules().Items(0);
    EXPECT_DOUBLE_EQ(rule->AddOnKwhSavings(1, 1), 250);
}

TEST_F(TXJProjectTest, ExportValuesOfAnExistingBuilding)
{
    SimulationGlobals().LoadVariableLibrary(Fixtures + "VariableLibrary.project.test.txt");
    auto p = XJCreate<TXJProject>(ptExistingBuilding, TXJCalcTypes{}, TXJRuleTypes{});
    p->InitVar();
    p->SetTypeOfRate(ratM);
    p->SetAllowedCosts(1234.5);
    p->SetBillingEnergyConsumption(2, 10);
    plat::TStringList sl;
    p->ExportValues(sl);
    const std::vector<std::string> lines = sl.ToVector();
    ASSERT_GE(lines.size(), 3u);
    // The first line is the export header; every value line is a label, a tab and the value.
    EXPECT_EQ(lines[0], "Projet-Export\t102");
    auto has = [&](const std::string& l) { return std::find(lines.begin(), lines.end(), l) != lines.end(); };
    EXPECT_TRUE(has("Type de projet\tBatiment Existant"));
    EXPECT_TRUE(has("Tarif d'électricité\tM"));
    // Amounts have two decimals with a decimal comma followed by a tab; a consumption never set is
    // written empty.
    EXPECT_TRUE(has("Coûts admissibles [$]\t1234,50\t"));
    EXPECT_TRUE(has(" GazNaturel [m³]\t10,00\t"));
    EXPECT_TRUE(has(" Electricité [kWh]\t\t"));
}

TEST_F(TXJProjectTest, InputFileModePicksItsCalculationRuleAndBuilding)
{
    plat::TStringList lines;
    lines.Add("! EnergyPlus");
    lines.Add("Version,8.1;");
    // The "! EnergyPlus" first line yields an EnergyPlus calculation in input-file mode 1 with the
    // file rule; its proposed building is the project's building.
    auto p = XJCreate<TXJProject>(lines, rcUndefined, true);
    EXPECT_EQ(p->InputFileMode(), 1);
    EXPECT_TRUE(p->CustomWeatherFile());
    ASSERT_NE(p->Calculation(), nullptr);
    EXPECT_EQ(p->Calculation()->TypeOf(), ctEPlus);
    ASSERT_NE(p->Rule(), nullptr);
    EXPECT_EQ(p->Rule()->TypeOf(), rtFile);
    EXPECT_EQ(p->Building(), p->Rule()->Bproposed());
    EXPECT_EQ(p->Calculation()->Building(), p->Building());
    // Both input lines are kept.
    EXPECT_EQ(p->slInputFile().Count(), 2);

    WriteFile(Dir / "entree.inp", {"INPUT LOADS ..", "END .."});
    // The file starting with "INPUT LOADS" is taken as a DOE2 input.
    EXPECT_EQ(TXJProject::FindCalculationType(Dir / "entree.inp"), ctDOE2);
    // A path that does not exist still gives mode 2, but with no calculations; the city still sets
    // the region.
    auto q = XJCreate<TXJProject>(Dir / "absent.inp", rcMontreal, false);
    EXPECT_EQ(q->InputFileMode(), 2);
    EXPECT_EQ(q->Calculations().Count(), 0);
    EXPECT_EQ(q->Region(), regionA);
}

}   // namespace
