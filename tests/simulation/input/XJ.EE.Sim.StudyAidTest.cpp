// The study's aid without an engine run: the programme rule's inputs from the study and the measures (by
// slot, automatic categories, the typed measure), the detailed engine's areas and proposed forecasts, the
// written aid cells when eligible and when not, and the cases that write nothing.
#include <gtest/gtest.h>

#include <string>

#include "Plat.StringList.h"
#include "Plat.XmlDocument.h"
#include "TXJBuildingLinks.h"
#include "TXJCustomBuilding.h"
#include "TXJCustomCalculation.h"
#include "TXJProject.h"
#include "TXJSimulationGlobals.h"
#include "TXJvarFile.h"
#include "TXMLVocationContainer.h"
#include "XJ.EE.Sim.Factory.h"
#include "XJ.EE.Sim.IDConverters.h"
#include "XJ.EE.Sim.Links.h"
#include "XJ.EE.Sim.Registration.h"
#include "XJ.EE.Sim.Rules.h"
#include "XJ.EE.Sim.StudyAid.h"
#include "XJ.EE.XML.Building.h"

namespace {

// Value and ValueDouble both hold std::to_string's text, which has six decimals, so 5000 becomes
// "5000.000000".
std::string Cell(const std::string& Name, double Value)
{
    const std::string v = std::to_string(Value);
    return "<" + Name + "><Value>" + v + "</Value><ValueDouble>" + v + "</ValueDouble></" + Name + ">";
}

// A measure: its "ID", "MesureType", automatic marks (both kinds) and savings by energy.
std::string Measure(int Id, int Type, bool Auto, double E, double G = 0, double P = 0, double M = 0)
{
    return std::string(Auto ? "<DataItem UniqueID=\"U\">" : "<DataItem>") + Cell("ID", Id) + Cell("MesureType", Type) +
        "<Auto>" + (Auto ? "1" : "0") + "</Auto>" + Cell("ElectricityR", E) + Cell("NaturalGasR", G) +
        Cell("PropaneR", P) + Cell("MazoutR", M) + "</DataItem>";
}

// Energies in the fixed order electricity, natural gas, propane, fuel oil. The same order is used
// for the savings and slots checked below.
std::string Forecasts(double E, double G, double P, double M)
{
    return Cell("EnergyForecastElectricity", E) + Cell("EnergyForecastNaturalGas", G) +
        Cell("EnergyForecastPropane", P) + Cell("EnergyForecastMazout", M);
}

std::string Zones(const std::string& Categories)
{
    return "<Zones><ZoneCategoryData>" + Categories + "</ZoneCategoryData></Zones>";
}
// One zone category with one ZonesArea cell per area given. The first area plays the role of
// position 0, which the detailed count skips.
std::string ZoneCategory(std::initializer_list<double> Areas)
{
    std::string s = "<ZoneCategoryDataItem><Data>";
    for (double a : Areas) s += "<DataItem>" + Cell("ZonesArea", a) + "</DataItem>";
    return s + "</Data></ZoneCategoryDataItem>";
}

// Category 0 is the template; 1: a typed first measure (slot 0) with a plain one, a 10001 of type 4303 and
// one typed outside the table; 2: an automatic category whose first measure is typed 4302 (slot 4).
const std::string kMeasures = "<Mesures><MesureCategoryData>"
                              "<MesureCategoryDataItem><Data>" +
    Measure(10001, 4301, false, 1e6) + Measure(7, 0, false, 1e6) +
    "</Data></MesureCategoryDataItem>"
    "<MesureCategoryDataItem><Data>" +
    Measure(10001, 4301, false, 1) + Measure(12, 0, false, 10, 20, 30, 40) + Measure(10001, 4303, false, 100) +
    Measure(10001, 4399, false, 1000) +
    "</Data></MesureCategoryDataItem>"
    "<MesureCategoryDataItem><Data>" +
    Measure(10001, 4302, false, 5, 6, 7, 8) + Measure(9, 0, true, 10000) +
    "</Data></MesureCategoryDataItem>"
    "</MesureCategoryData></Mesures>";

// Detailed sets NoSim to 0 and Category fills BuildingCategory. The reference study's forecasts
// minus its savings give 60000, 1000, 300 and 0. The second variant's forecasts and Velta's
// proposed-B forecasts are checked only in the detailed case.
std::string Document(bool Detailed, int Category = 3503)
{
    return "<Root><Version>4.2</Version><Project><Velta>" + Cell("BuildingCategory", Category) +
        Cell("SurveyCost", 5000) + "<ProposedBuildingBInfo>" + Forecasts(70000, 7, 0, 0) +
        "</ProposedBuildingBInfo></Velta></Project>"
        "<VocationItem><Index>" +
        std::to_string(1) + "</Index><NoSim>" + (Detailed ? "0" : "1") + "</NoSim><Etude>" +
        Cell("ClientXJAccountProjectTarif", 0) + Cell("DistributionNetwork", 0) + Cell("PartialEntry", 1) +
        Cell("EEMesureTotalCosts", 12345) + Cell("TotalArea", 900) + Forecasts(100000, 2000, 300, 40) +
        Cell("GeneratedNetElectricSaving", 40000) + Cell("GeneratedNetGazSaving", 1000) +
        Cell("GeneratedNetPropaneSaving", 0) + Cell("GeneratedNetMazoutSaving", 40) + Cell("TotalFinancialAid", 123) +
        "</Etude>" + Zones(ZoneCategory({1000, 1000}) + ZoneCategory({1000, 200, 300}) + ZoneCategory({1000, 50})) +
        kMeasures +
        "</VocationItem>"
        "<VocationItem><Index>1</Index><NoSim>1</NoSim><Etude>" +
        Forecasts(60000, 5, 0, 0) + "</Etude></VocationItem></Root>";
}

class TStudyAidTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        RegisterSimulationModel();
        RegisterBuildingDocumentClasses();
    }
    // AidWrittenIntoTheReferenceStudy and NothingWritten… fill the project view with the library,
    // so it is cleared after each test.
    void TearDown() override { SimulationGlobals().ProjectView.Reset(); }
    // Replaces the whole document, so each table case in BuildingCategoryTable starts clean.
    void Open(const std::string& Xml)
    {
        Doc.LoadFromBytes(Xml);
        Root = GetVocationRoot(Doc, plat::XmlClass<TXMLVocationContainer>());
    }
    IXMLEtudeContainerPtr Study(int i) { return Root->Get_VocationItem()->Get_Item(i)->Get_Etude(); }
    // Passes the second variant's study as the proposed study. The default rule set holds NARU2
    // alone.
    std::unique_ptr<TXJProject> Load(TXJRuleTypes Rules = TXJRuleTypes{rtNaru2})
    {
        auto p = XJCreate<TXJProject>(ptNewConstruction, TXJCalcTypes{ctDOE2}, Rules);
        LoadStudyIntoProject(*p, ctDOE2, *Root, *Study(0), Study(1).get());
        return p;
    }
    static TXJNaru2Rule* Rule(TXJProject& p)
    {
        return static_cast<TXJNaru2Rule*>(p.Calculations().CalculationOfType(ctDOE2)->Rules().NARU2());
    }
    // -1 marks a cell the update did not create.
    double Written(const std::string& Name)
    {
        auto cell = plat::IntfCast<IXMLElementCoquille>(Study(0)->FindChildNode(Name));
        return cell ? cell->ValueAsDouble(-1) : -1;
    }
    // The programme's library: two groups of tranches at 0.1 and 0.3 $/kWh.
    static void Library()
    {
        plat::TStringList sl;
        sl.SetText("[V.PROJECT]\nNARU2_FCT=1\nNARU2_NBL=2\nNARU2_STMIN=500\nNARU2_STRAT=0.1\nNARU2_STMAX=100000\n"
                   "NARU2_RAT=0.2\nNARU2_AIDEU=X\nNARU2_AIDAX=0|0.1|0.2\nNARU2_AIDBX=0|0.3|0.4\nNARU2_NIV0=0|25|100\n"
                   "NARU2_MIN=25000");
        SimulationGlobals().ProjectView.Reset();
        SimulationGlobals().ProjectView.Fill(std::make_unique<TXJvarFile>(sl, "V.PROJECT"));
    }

    TXJScopedFactory Factories;
    TXJScopedModelLinks ModelLinks;
    TXJScopedBuildingLinks BuildingLinks;
    plat::XmlDocument Doc;
    IXMLVocationContainerPtr Root;
};

TEST_F(TStudyAidTest, StudyAndMeasuresIntoTheRule)
{
    Open(Document(false));
    auto p = Load();
    TXJNaru2Rule* r = Rule(*p);
    // Index 1 of the first variant selects the vocation.
    EXPECT_EQ(p->BuildingVocation(), GetBuildingVocationFromID(1));
    // Category 3503 maps to type 2 in the table tested below.
    EXPECT_EQ(p->BuildingCategory(), bcType2);
    EXPECT_DOUBLE_EQ(p->StudyCost(), 5000);
    EXPECT_DOUBLE_EQ(p->AllowedCosts(), 12345);
    EXPECT_DOUBLE_EQ(p->BuildingArea(), 900);   // not detailed: the study's total
    // Set because the study's PartialEntry is 1.
    EXPECT_TRUE(r->PartialBuilding());
    EXPECT_DOUBLE_EQ(r->Breference()->GetKwhConsumption(etElectricity), 100000);
    EXPECT_DOUBLE_EQ(r->Breference()->GetKwhConsumption(etMazoutOil), 40);
    // Proposed = reference less the study's savings; the second proposed the same; Prop not read.
    const double proposed[] = {60000, 1000, 300, 0};
    for (int e = 1; e <= 4; ++e) {
        const auto energy = static_cast<TXJEnergyType>(e);
        EXPECT_DOUBLE_EQ(r->Bproposed()->GetKwhConsumption(energy), proposed[e - 1]) << e;
        EXPECT_DOUBLE_EQ(r->Bproposed2()->GetKwhConsumption(energy), proposed[e - 1]) << e;
    }
    // Slot 0: the plain measure of the typed-A category; slot 2: the 10001 of type 4303; slot 4: the automatic
    // category's first measure only; category 0, the first measures of manual categories and the measure typed
    // outside the table add nothing.
    const double slots[5][4] = {{10, 20, 30, 40}, {0, 0, 0, 0}, {100, 0, 0, 0}, {0, 0, 0, 0}, {5, 6, 7, 8}};
    for (int s = 0; s < 5; ++s)
        for (int e = 1; e <= 4; ++e) EXPECT_DOUBLE_EQ(r->AddOnKwhSavings(s, e), slots[s][e - 1]) << s << "," << e;

    // A second load starts the add-on savings afresh.
    LoadStudyIntoProject(*p, ctDOE2, *Root, *Study(0), Study(1).get());
    // Still 100 rather than 200, so reloading does not add onto the earlier savings.
    EXPECT_DOUBLE_EQ(r->AddOnKwhSavings(2, 1), 100);
}

TEST_F(TStudyAidTest, DetailedEngineCountsZonesAndReadsTheProposedForecasts)
{
    Open(Document(true));
    auto p = Load();
    TXJNaru2Rule* r = Rule(*p);
    // 200 + 300 from the second category and 50 from the third. Each list's first 1000 is left
    // out.
    EXPECT_DOUBLE_EQ(p->BuildingArea(), 550);   // position 0 of each list left out
    // The first proposed building reads the second variant's forecasts, 60000 and 5.
    EXPECT_DOUBLE_EQ(r->Bproposed()->GetKwhConsumption(etElectricity), 60000);
    EXPECT_DOUBLE_EQ(r->Bproposed()->GetKwhConsumption(etNaturalGas), 5);
    // The second proposed building reads Velta's ProposedBuildingBInfo forecasts, 70000 and 7,
    // instead of copying the first proposed building.
    EXPECT_DOUBLE_EQ(r->Bproposed2()->GetKwhConsumption(etElectricity), 70000);
    EXPECT_DOUBLE_EQ(r->Bproposed2()->GetKwhConsumption(etNaturalGas), 7);
}

TEST_F(TStudyAidTest, BuildingCategoryTable)
{
    // 3501 and 3504 give type 1, 3502 and 3503 give type 2, and any other value, 0 included, stays
    // undefined.
    const std::pair<int, TXJBuildingCategory> cases[] = {{3501, bcType1}, {3502, bcType2},     {3503, bcType2},
                                                         {3504, bcType1}, {3505, bcUndefined}, {0, bcUndefined}};
    for (const auto& [id, category] : cases) {
        Open(Document(false, id));
        EXPECT_EQ(Load()->BuildingCategory(), category) << id;
    }
}

// Without NARU2 in the project, loading leaves the study cost and category at their defaults.
TEST_F(TStudyAidTest, ProjectWithoutTheProgrammeRuleIsLeftAlone)
{
    Open(Document(false));
    auto p = Load(TXJRuleTypes{rtDov});
    EXPECT_DOUBLE_EQ(p->StudyCost(), 0);
    EXPECT_EQ(p->BuildingCategory(), bcUndefined);
}

TEST_F(TStudyAidTest, AidWrittenIntoTheReferenceStudy)
{
    Library();
    Open(Document(false));
    // Writes the aid cells into the first study and returns true because something was written.
    ASSERT_TRUE(UpdateStudyFinancialAid(*Root, ctDOE2, pkNewConstruction, false));
    // The same inputs computed here.
    auto p = Load();
    TXJNaru2Rule* r = Rule(*p);
    r->ComputeFinancialAid();
    ASSERT_TRUE(r->IsEligible());
    auto velta = Root->FindChildNode("Project")->FindChildNode("Velta");
    EXPECT_TRUE(plat::IntfCast<IXMLElementCoquille>(velta->FindChildNode("IsEligible"))->ValueAsBoolean(false));
    EXPECT_NEAR(Written("NetEnergySavings"), r->EligibleSavings(), 1e-6);
    EXPECT_NEAR(Written("NetEnergySavingsPct"), r->EligibleSavingsRatio() * 100, 1e-6);
    EXPECT_NEAR(Written("StudyAidRatio"), 0.1, 1e-6);
    EXPECT_NEAR(Written("StudyMinAid"), 500, 1e-6);
    EXPECT_NEAR(Written("AidekWh"), r->TotalFinancialAid(), 1e-6);
    EXPECT_NEAR(Written("AideFinanciere"), r->FullFinancialAid(), 1e-6);
    EXPECT_NEAR(Written("TotalFinancialAid"), r->FullFinancialAid(), 1e-6);
    EXPECT_NEAR(Written("FinancialAidBaseOnSurveyCost"), r->StudyFinancialAid(), 1e-6);
    auto details = Study(0)->ChildAs<IXMLFinancialAidDetails>("FinancialAidDetails");
    double tranches = 0;
    // Two groups of three slices each. The sum of their aid must come out above zero, so the
    // comparison is not merely zero against zero.
    for (int g = 0; g < 2; ++g)
        for (int t = 0; t < 3; ++t) {
            auto slice = details->Get_Item(g)->Get_FinancialAidSlices()->Get_Item(t);
            EXPECT_NEAR(slice->Get_FinancialAid()->ValueAsDouble(-1), r->GetFinancialAidAmount(g, t), 1e-6);
            EXPECT_NEAR(slice->Get_Savings()->ValueAsDouble(-1), r->GetFinDetail(g, t, 2), 1e-6);
            EXPECT_NEAR(slice->Get_HighPct()->ValueAsDouble(-1), r->GetFinDetail(g, t, 1), 1e-6);
            tranches += slice->Get_FinancialAid()->ValueAsDouble(0);
        }
    EXPECT_GT(tranches, 0);

    // The savings fall below the minimum: no aid stays behind, the study aid is still written.
    Study(0)->ChildAs<IXMLElementCoquille>("GeneratedNetElectricSaving")->Set_ValueDouble(1000);
    // This call uses the existing-building kind of project.
    ASSERT_TRUE(UpdateStudyFinancialAid(*Root, ctDOE2, pkExistingBuilding, false));
    EXPECT_FALSE(plat::IntfCast<IXMLElementCoquille>(velta->FindChildNode("IsEligible"))->ValueAsBoolean(true));
    for (const char* cell : {"AidekWh", "AidekWhTotal", "AideFinanciere", "TotalFinancialAid"})
        EXPECT_DOUBLE_EQ(Written(cell), 0) << cell;
    for (int g = 0; g < 2; ++g)
        for (int t = 0; t < 3; ++t) {
            auto slice = details->Get_Item(g)->Get_FinancialAidSlices()->Get_Item(t);
            // Every figure of every slice is set to 0, not just the aid amount.
            for (auto c : {slice->Get_FinancialAid(), slice->Get_LowPct(), slice->Get_HighPct(), slice->Get_Savings(),
                           slice->Get_Rate()})
                EXPECT_DOUBLE_EQ(c->ValueAsDouble(-1), 0);
        }
}

// The same library and document as the eligible case. EnergyPlus, DOE-2.2, and a call whose last
// argument is true all return false and change no byte.
TEST_F(TStudyAidTest, NothingWrittenForOtherEnginesOrWhileLoading)
{
    Library();
    Open(Document(false));
    const std::string before = Root->XML();
    EXPECT_FALSE(UpdateStudyFinancialAid(*Root, ctEPlus, pkNewConstruction, false));
    EXPECT_FALSE(UpdateStudyFinancialAid(*Root, ctDOE22, pkNewConstruction, false));
    EXPECT_FALSE(UpdateStudyFinancialAid(*Root, ctDOE2, pkNewConstruction, true));
    EXPECT_EQ(Root->XML(), before);
}

}   // namespace
