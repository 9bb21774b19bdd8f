// Results written back into the document: every writer from a building answering known figures, the
// summaries and their per-zone lists, the DOV and programme rules alone and together, and the runs that
// write nothing (DOE-2.2, a failed run, a failed EnergyPlus run).
#include <gtest/gtest.h>

#include <string>

#include "Plat.StringList.h"
#include "Plat.XmlDocument.h"
#include "TXJBuildingLinks.h"
#include "TXJCustomBuilding.h"
#include "TXJCustomBuildingSpace.h"
#include "TXJCustomCalculation.h"
#include "TXJCustomOutsideSurface.h"
#include "TXJProject.h"
#include "TXJSimulationGlobals.h"
#include "TXJvarFile.h"
#include "TXMLVocationContainer.h"
#include "XJ.EE.Sim.Factory.h"
#include "XJ.EE.Sim.Links.h"
#include "XJ.EE.Sim.Registration.h"
#include "XJ.EE.Sim.Rules.h"
#include "XJ.EE.Sim.StoreResults.h"
#include "XJ.EE.XML.Building.h"
#include "XJ.EE.XML.Project.h"
#include "XJ.EE.XML.Usage.h"

namespace {

// Figures made from their arguments, so that each cell tells where it came from.
class TResultsBuilding : public TXJCustomBuilding {
public:
    using TXJCustomBuilding::TXJCustomBuilding;
    // Added to every figure below. With Shift 0.25, the programme reference's January electricity
    // demand is 0.25 + 10·1 + 0 = 10.25.
    double Shift = 0;   // tells two buildings apart
    // Months reach this method zero-based. March (entry 3) gives m = 2, so electricity (1) reads
    // 1000·1 + 2 = 1002, and the year entry 13 reads 1012.
    double GetMonthlyConsumption(TXJEnergyType e, int m) const override { return Shift + 1000.0 * int(e) + m; }
    // Demand follows the same pattern at a tenth of the scale. March electricity gives 10·1 + 2 =
    // 12.
    double GetMonthlyDemand(TXJEnergyType e, int m) const override { return Shift + 10.0 * int(e) + m; }
    // The month only adds hundredths. March's fuel or electric category value ends in 0.02.
    double GetUsageConsumption(TXJElectricalOrFuel g, TXJUsageID u, int m) const override
    {
        return Shift + 100.0 * int(g) + int(u) + m / 100.0;
    }
    // The yearly end-use figure is keyed by energy and usage only. Fuel oil (4) with domestic hot
    // water reads 4000 plus that usage's number.
    double GetEnergyYearUsage(TXJEnergyType e, TXJUsageID u) const override { return Shift + 1000.0 * int(e) + int(u); }
    // With the shifts used later, this gives 2.5 for the DOV building, 2.75 for the programme
    // reference and 3 for its proposed building.
    double GetFlowToAreaRatio() const override { return Shift + 2.5; }
};

// Two variants with the same Index. The first has three CVC items and its summary reports 2
// systems; the second has one and reports 0. The empty DOV, Velta and HistorySummary elements are
// filled by the writers.
const char* kDocument = "<Root><Version>4.2</Version><Project><DOV/><Velta/></Project>"
                        "<VocationItem><Index>1</Index><Etude/>"
                        "<CVC><Data><DataItem/><DataItem/><DataItem/></Data></CVC></VocationItem>"
                        "<VocationItem><Index>1</Index><Etude/><CVC><Data><DataItem/></Data></CVC></VocationItem>"
                        "<EnergyHistory><HistorySummary/></EnergyHistory></Root>";

class TStoreResultsTest : public ::testing::Test {
protected:
    // Every engine's building factory yields TResultsBuilding, so every building a project creates
    // answers the formulas above. BothRulesTogether relies on that when it casts to set Shift.
    void SetUp() override
    {
        RegisterSimulationModel();
        RegisterBuildingDocumentClasses();
        for (TXJCalculationType e : {ctDOE2, ctEPlus, ctDOE22})
            ModelFactories().SetBuilding(e, [](TXJProject* p, TXJCustomCalculation* c, TXJCustomRule* r) {
                return std::unique_ptr<TXJCustomBuilding>(XJCreate<TResultsBuilding>(p, c, r));
            });
        Doc.LoadFromBytes(kDocument);
        // Root is the vocation container that StoreSimulationResults writes into. The tests read
        // it back through the typed accessors below.
        Root = GetVocationRoot(Doc, plat::XmlClass<TXMLVocationContainer>());
    }
    // BothRulesTogether fills the project view with a library. Resetting it here keeps that
    // library from reaching later tests.
    void TearDown() override { SimulationGlobals().ProjectView.Reset(); }
    // Each call replaces the fixture's project, which destroys the previous one, and marks the new
    // calculation's run as successful.
    TXJCustomCalculation* Make(TXJCalculationType Engine, TXJRuleTypes Rules)
    {
        Project = XJCreate<TXJProject>(ptNewConstruction, TXJCalcTypes{Engine}, Rules);
        TXJCustomCalculation* c = Project->Calculations().CalculationOfType(Engine);
        c->SetRunOK(true);
        return c;
    }
    // Two spaces: A with every area and no west wall, B with walls north and west only.
    static void Spaces(TXJCustomBuilding& B)
    {
        TXJCustomBuildingSpace* a = B.NewSpace(false);
        a->SetName("A");
        a->SetXMLID("za");
        a->SetZoneArea(80);
        a->UnderGround().SetArea(20);
        a->Roof().SetArea(50);
        a->Floor().SetArea(30);
        a->OutsideWalls().WallOfOrientation(oNorth)->SetArea(40);
        a->OutsideWindows().WindowOfOrientation(oNorth)->SetArea(10);
        a->OutsideWalls().WallOfOrientation(oSouth)->SetArea(20);
        a->OutsideWindows().WindowOfOrientation(oSouth)->SetArea(5);
        TXJCustomBuildingSpace* b = B.NewSpace(false);
        b->SetName("B");
        b->SetXMLID("zb");
        b->SetZoneArea(60);
        b->OutsideWalls().WallOfOrientation(oNorth)->SetArea(60);
        b->OutsideWalls().WallOfOrientation(oWest)->SetArea(10);
        b->OutsideWindows().WindowOfOrientation(oWest)->SetArea(1);
    }
    // Variant i is the i-th VocationItem, counted from zero in document order.
    IXMLVocationPtr Variant(int i) { return Root->Get_VocationItem()->Get_Item(i); }
    IXMLDOVProjectPtr Dov() { return plat::IntfCast<IXMLProject>(Root->ChildNode("Project"))->Get_DOV(); }
    // Passes -1 as the fallback, a figure none of the expected cells holds, so an unfilled cell
    // cannot pass for a written one.
    static double Cell(const IXMLElementCoquillePtr& c) { return c->ValueAsDouble(-1); }

    TXJScopedFactory Factories;
    TXJScopedModelLinks ModelLinks;
    TXJScopedBuildingLinks BuildingLinks;
    plat::XmlDocument Doc;
    IXMLVocationContainerPtr Root;
    // Declared last so the project is destroyed before the document and the scoped factory and
    // links above it.
    std::unique_ptr<TXJProject> Project;
};

TEST_F(TStoreResultsTest, DovRuleFillsEveryWriter)
{
    TXJCustomCalculation* c = Make(ctDOE2, TXJRuleTypes{rtDov});
    TXJCustomBuilding* b = c->Rules().DOV()->Bproposed();
    b->SetRunOK(true);
    Spaces(*b);
    // Only the DOV rule is requested, so only the DOV building's figures and the first variant's
    // summary are written.
    ASSERT_TRUE(StoreSimulationResults(*Project, *Root, ctDOE2, TXJRuleTypes{rtDov}));

    auto months = Dov()->Get_MonthlyData();
    auto march = months->Get_MonthUsage(3);
    auto power = march->Get_ElectricityUsage();
    EXPECT_DOUBLE_EQ(Cell(power->Get_kWhConsumption()), 1002);
    EXPECT_DOUBLE_EQ(Cell(power->Get_Consumption()), 1002);
    EXPECT_DOUBLE_EQ(Cell(power->Get_Demand()), 12);
    EXPECT_DOUBLE_EQ(Cell(power->Get_AjustedDemand()), 12);
    EXPECT_DOUBLE_EQ(Cell(power->Get_kVADemand()), 12);
    // Use factor is consumption over demand times the hours of a 31-day month, in percent: 1002 /
    // (12·24·31)·100 ≈ 11.2.
    EXPECT_NEAR(Cell(power->Get_UseFactor()), 1002.0 / (12 * 24 * 31) * 100, 1e-9);
    EXPECT_NE(power->FindChildNode("DemandPercentile"), nullptr);
    EXPECT_DOUBLE_EQ(Cell(power->Get_Cat(ueSpaceCool)), 100.0 * int(uElectrical) + int(ueSpaceCool) + 0.02);
    EXPECT_DOUBLE_EQ(Cell(march->Get_FuelUsage()->Get_Cat(ueTotal)), 100.0 * int(uFuel) + int(ueTotal) + 0.02);
    auto propane = march->Get_PropaneUsage();
    EXPECT_DOUBLE_EQ(Cell(propane->Get_kWhConsumption()), 3002);
    // kWhConsumption keeps the raw 3002. Consumption divides it by the propane unit's kWh factor.
    EXPECT_NEAR(Cell(propane->Get_Consumption()), 3002 / EnergyUnitToKWh(etPropane), 1e-9);
    EXPECT_DOUBLE_EQ(Cell(propane->Get_Demand()), 32);
    // The year: no percentile, markers nor use factor.
    auto year = months->Get_MonthUsage(13)->Get_ElectricityUsage();
    EXPECT_DOUBLE_EQ(Cell(year->Get_kWhConsumption()), 1012);
    for (const char* absent : {"DemandPercentile", "DemandStaticMarker25", "UseFactor"})
        EXPECT_EQ(year->FindChildNode(absent), nullptr) << absent;

    auto endUses = Dov()->Get_EnergyEndUsage();
    EXPECT_DOUBLE_EQ(Cell(endUses->Get_MazoutOil()->Get_Cat(ueDomHotWater)), 4000.0 + int(ueDomHotWater));
    EXPECT_DOUBLE_EQ(Cell(endUses->Get_Electricity()->Get_Cat(ueTotal)), 1000.0 + int(ueTotal));
    EXPECT_TRUE(Variant(0)->Get_SimOk());
    EXPECT_EQ(Dov()->Get_ReturnCode(), 0);

    auto s = Variant(0)->Get_VocationSummary();
    EXPECT_DOUBLE_EQ(s->Get_RoofArea()->Get_Value1(), 50);
    EXPECT_DOUBLE_EQ(s->Get_SoilContactArea()->Get_Value1(), 50);
    // A's per-zone floor is 100. The total of 160 leaves 60, which is B's zone area.
    EXPECT_DOUBLE_EQ(s->Get_FloorArea()->Get_Value1(), 160);
    ASSERT_EQ(s->Get_FloorPerZone()->Count(), 2);
    EXPECT_EQ(s->Get_FloorPerZone()->Get_Item(0)->Get_ZoneID(), "za");
    EXPECT_EQ(s->Get_FloorPerZone()->Get_Item(1)->Get_Name(), "B");
    EXPECT_DOUBLE_EQ(s->Get_FloorPerZone()->Get_Item(0)->Get_Value1(), 100);
    EXPECT_EQ(s->Get_RoofAreaPerZone()->Count(), 1);
    ASSERT_EQ(s->Get_SoilContactPerZone()->Count(), 1);
    EXPECT_DOUBLE_EQ(s->Get_SoilContactPerZone()->Get_Item(0)->Get_Value1(), 50);
    // A has no west wall: only B is listed there; nobody has an east wall.
    ASSERT_EQ(s->Get_WestWallToWindowsPerZoneRatio()->Count(), 1);
    EXPECT_EQ(s->Get_WestWallToWindowsPerZoneRatio()->Get_Item(0)->Get_ZoneID(), "zb");
    EXPECT_DOUBLE_EQ(s->Get_WestWallToWindowsPerZoneRatio()->Get_Item(0)->Get_Value2(), 10);
    EXPECT_EQ(s->Get_EastWallToWindowsPerZoneRatio()->Count(), 0);
    EXPECT_EQ(s->Get_NorthWallToWindowsPerZoneRatio()->Count(), 2);
    // North gathers A's 40 and B's 60 of wall, and A's 10 of north window.
    EXPECT_DOUBLE_EQ(s->Get_NorthWallToWindowsRatio()->Get_Value1(), 100);
    EXPECT_DOUBLE_EQ(s->Get_NorthWallToWindowsRatio()->Get_Value2(), 10);
    EXPECT_DOUBLE_EQ(s->Get_EastWallToWindowsRatio()->Get_Value2(), 0);
    EXPECT_DOUBLE_EQ(s->Get_WallToWindowsRatio()->Get_Value1(), 130);
    EXPECT_NEAR(s->Get_WallToWindowsRatio()->Get_Value2(), 16.0 / 130 * 100, 1e-9);
    EXPECT_DOUBLE_EQ(s->Get_HVACNumber()->Get_Value1(), 2);
    EXPECT_DOUBLE_EQ(s->Get_SpecificAirFlow()->Get_Value1(), 2.5);
    // The fuel heating share is the building's own yearly fuel consumption for space heating.
    EXPECT_DOUBLE_EQ(s->Get_HeatingRepartitionFuel()->Get_Value1(), b->GetUsageYearConsumption(ueSpaceHeat, uFuel));

    // A second write starts the per-zone lists afresh; a failed building run gives return code 1.
    b->SetRunOK(false);
    ASSERT_TRUE(StoreSimulationResults(*Project, *Root, ctDOE2, TXJRuleTypes{rtDov}));
    // Still 2 rather than 4, so the per-zone lists are rebuilt on each write rather than appended
    // to.
    EXPECT_EQ(s->Get_FloorPerZone()->Count(), 2);
    EXPECT_FALSE(Variant(0)->Get_SimOk());
    EXPECT_EQ(Dov()->Get_ReturnCode(), 1);
}

TEST_F(TStoreResultsTest, BothRulesTogether)
{
    TXJCustomCalculation* c = Make(ctDOE2, TXJRuleTypes{rtDov, rtNaru2});
    TXJCustomBuilding* dov = c->Rules().DOV()->Bproposed();
    auto* n2 = static_cast<TXJNaru2Rule*>(c->Rules().NARU2());
    // The shifts tell the reference (0.25) and the proposed building (0.5) apart from the DOV
    // building (0) in every cell.
    static_cast<TResultsBuilding*>(n2->Breference())->Shift = 0.25;
    static_cast<TResultsBuilding*>(n2->Bproposed())->Shift = 0.5;
    Spaces(*dov);
    dov->SetRunOK(true);
    // The reference fails while the DOV building succeeds. Variant 0's SimOk below shows which
    // building wrote last.
    n2->Breference()->SetRunOK(false);
    n2->Bproposed()->SetRunOK(true);
    // These kWh figures come back as the reference study's gas forecast (700) and as Velta's
    // ProposedBuildingBInfo electricity forecast (900).
    n2->Breference()->SetKwhConsumption(etNaturalGas, 700);
    n2->Bproposed2()->SetKwhConsumption(etElectricity, 900);
    // Below the programme's minimum savings: not eligible.
    plat::TStringList library;
    // One library key, NARU2_MIN, set high enough that the rule is not eligible.
    library.SetText("[V.PROJECT]\nNARU2_MIN=25000");
    // Reset before Fill so the view holds only this library.
    SimulationGlobals().ProjectView.Reset();
    SimulationGlobals().ProjectView.Fill(std::make_unique<TXJvarFile>(library, "V.PROJECT"));
    ASSERT_FALSE(n2->IsEligible());
    ASSERT_TRUE(StoreSimulationResults(*Project, *Root, ctDOE2, TXJRuleTypes{rtDov, rtNaru2}));

    auto ref = Variant(0), prop = Variant(1);
    // Zone lists from the DOV building, figures ending with the programme's reference.
    EXPECT_EQ(ref->Get_VocationSummary()->Get_FloorPerZone()->Count(), 2);
    // 2.5 + 0.25 from the reference. The DOV building's 2.5 was written first and then
    // overwritten.
    EXPECT_DOUBLE_EQ(ref->Get_VocationSummary()->Get_SpecificAirFlow()->Get_Value1(), 2.75);
    EXPECT_DOUBLE_EQ(prop->Get_VocationSummary()->Get_SpecificAirFlow()->Get_Value1(), 3);
    // The second variant's single CVC item gives no system count.
    EXPECT_DOUBLE_EQ(prop->Get_VocationSummary()->Get_HVACNumber()->Get_Value1(), 0);
    EXPECT_FALSE(ref->Get_SimOk());   // the programme's reference has the last word
    EXPECT_TRUE(prop->Get_SimOk());
    EXPECT_FALSE(ref->Get_CanGenerateMeasures());
    // Months and end uses of each variant from its programme building; the DOV section from the DOV building.
    EXPECT_DOUBLE_EQ(Cell(ref->Get_MonthlyUsage()->Get_MonthUsage(1)->Get_ElectricityUsage()->Get_Demand()), 10.25);
    EXPECT_DOUBLE_EQ(Cell(prop->Get_EnergyEndUsage()->Get_Propane()->Get_Cat(ueCooking)), 3000.5 + int(ueCooking));
    // Demand 10 with no shift shows that the DOV section comes from the DOV building, not the
    // programme's reference.
    EXPECT_DOUBLE_EQ(Cell(Dov()->Get_MonthlyData()->Get_MonthUsage(1)->Get_ElectricityUsage()->Get_Demand()), 10);
    // Forecasts, savings and aid of a rule that is not eligible.
    auto study = ref->Get_Etude();
    EXPECT_DOUBLE_EQ(Cell(study->ChildAs<IXMLElementCoquille>("EnergyForecastNaturalGas")), 700);
    auto velta = plat::IntfCast<IXMLProject>(Root->ChildNode("Project"))->Get_Velta();
    EXPECT_DOUBLE_EQ(
        Cell(velta->ChildNode("ProposedBuildingBInfo")->ChildAs<IXMLElementCoquille>("EnergyForecastElectricity")),
        900);
    EXPECT_DOUBLE_EQ(Cell(study->ChildAs<IXMLElementCoquille>("GeneratedNetGazSaving")),
                     n2->GetEnergySavings(etNaturalGas));
    EXPECT_FALSE(velta->ChildAs<IXMLElementCoquille>("IsEligible")->ValueAsBoolean(true));
    for (const char* cell : {"AidekWh", "AideFinanciere", "FinancialAidBaseOnSurveyCost", "TotalFinancialAid"})
        EXPECT_DOUBLE_EQ(Cell(study->ChildAs<IXMLElementCoquille>(cell)), 0) << cell;
    auto slices = study->ChildAs<IXMLFinancialAidDetails>("FinancialAidDetails")->Get_Item(1)->Get_FinancialAidSlices();
    // Rate of group 1, slice 2 must equal the rule's detail with index 3.
    EXPECT_DOUBLE_EQ(Cell(slices->Get_Item(2)->Get_Rate()), n2->GetFinDetail(1, 2, 3));
    // The programme's reference has no area: the history's figures are cleared.
    auto history =
        plat::IntfCast<IXMLHistorySummary>(Root->FindChildNode("EnergyHistory")->FindChildNode("HistorySummary"));
    EXPECT_DOUBLE_EQ(history->Get_TotalConsumption()->Get_Value1(), 0);
}

// Each call to Make replaces the project. The first three runs must return false and leave the XML
// byte for byte as it was.
TEST_F(TStoreResultsTest, RunsThatWriteNothing)
{
    const std::string before = Root->XML();
    // DOE-2.2, and DOE-2.1E after a failed run, even with the DOV rule.
    Make(ctDOE22, TXJRuleTypes{rtDov});
    EXPECT_FALSE(StoreSimulationResults(*Project, *Root, ctDOE22, TXJRuleTypes{rtDov}));
    Make(ctDOE2, TXJRuleTypes{rtDov})->SetRunOK(false);
    EXPECT_FALSE(StoreSimulationResults(*Project, *Root, ctDOE2, TXJRuleTypes{rtDov}));
    // A failed EnergyPlus run keeps the DOV results of an earlier one.
    Make(ctEPlus, TXJRuleTypes{rtDov})->SetRunOK(false);
    EXPECT_FALSE(StoreSimulationResults(*Project, *Root, ctEPlus, TXJRuleTypes{rtDov}));
    EXPECT_EQ(Root->XML(), before);

    // A good EnergyPlus run writes its DOV copy only.
    Make(ctEPlus, TXJRuleTypes{rtDov});
    // Still returns false, yet the DOV end uses are written: natural gas (2) gives 2000 plus the
    // space-heating usage number.
    EXPECT_FALSE(StoreSimulationResults(*Project, *Root, ctEPlus, TXJRuleTypes{rtDov}));
    EXPECT_DOUBLE_EQ(Cell(Dov()->Get_EnergyEndUsage()->Get_NaturalGas()->Get_Cat(ueSpaceHeat)),
                     2000.0 + int(ueSpaceHeat));
    // No vocation summary is created by an EnergyPlus run.
    EXPECT_EQ(Variant(0)->FindChildNode("VocationSummary"), nullptr);
}

}   // namespace
