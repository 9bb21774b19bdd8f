/*
 * Computes a study's eligible savings and financial aid without an engine run.
 * UpdateStudyFinancialAid creates a temporary project holding only Engine's calculation and the
 * rtNaru2 rule. LoadStudyIntoProject fills that project's settings, the rule's building forecasts
 * and its add-on savings from the document. The rule then computes the aid, and the results go
 * into the reference study and Velta's IsEligible cell. Reads go through Find and the Cell
 * helpers, writes through SetNumber and ChildAs.
 */
#include "XJ.EE.Sim.StudyAid.h"

#include <string>
#include <string_view>

#include "Plat.Debug.h"
#include "TXJCustomBuilding.h"
#include "TXJCustomCalculation.h"
#include "TXJCustomRule.h"
#include "TXJProject.h"
#include "TXMLVocationContainer.h"
#include "XJ.EE.Sim.IDConverters.h"
#include "XJ.EE.Sim.Rules.h"
#include "XJ.EE.Sim.XmlCells.h"
#include "XJ.EE.XML.Mesures.h"
#include "XJ.EE.XML.Project.h"

namespace {

// Energies are paired by position with ForecastCells in Kwh and with the net saving cells in
// LoadStudyIntoProject.
constexpr TXJEnergyType kEnergies[] = {etElectricity, etNaturalGas, etPropane, etMazoutOil};

// A result written into its cell, added when missing.
void SetNumber(plat::TXMLNode& Node, TXmlTag Name, double Value)
{
    Node.ChildAs<IXMLElementCoquille>(Name)->Set_ValueDouble(Value);
}

// Reads add nothing: a section the document lacks reads as an empty one.
std::shared_ptr<plat::TXMLNode> Find(const std::shared_ptr<plat::TXMLNode>& Node, TXmlTag Name)
{
    return FindChildAs<plat::TXMLNode>(Node, Name);
}
// Items of a list element, none when it is not one.
int ItemCount(const std::shared_ptr<plat::TXMLNode>& List)
{
    auto c = plat::IntfCast<plat::TXMLNodeCollection>(List);
    return c ? c->Count() : 0;
}
// Casts without a check; callers only pass indices below ItemCount, which is nonzero only for a
// collection.
std::shared_ptr<plat::TXMLNode> Item(const std::shared_ptr<plat::TXMLNode>& List, int Index)
{
    return plat::IntfCast<plat::TXMLNodeCollection>(List)->Nodes(Index);
}

// Two IDs lead to each category; any other ID gives bcUndefined.
TXJBuildingCategory CategoryFromId(int Id)
{
    switch (Id) {
    case 3501:
    case 3504: return bcType1;
    case 3502:
    case 3503: return bcType2;
    default: return bcUndefined;
    }
}

std::shared_ptr<plat::TXMLNode> Velta(IXMLVocationContainer& Root)
{
    return Find(Find(Root.shared_from_this(), tags::root::Project), tags::project::Velta);
}

// Zones from position 1 of each category from position 1: position 0 of each list is not a zone.
double ZonesArea(const std::shared_ptr<plat::TXMLNode>& Variant)
{
    double area = 0;
    auto categories = Find(Find(Variant, tags::vocation::Zones), tags::zones::ZoneCategoryData);
    for (int c = 1; c < ItemCount(categories); ++c) {
        auto zones = Find(Item(categories, c), tags::zoneCategory::Data);
        // E.g. categories [header, A, B] with A's zones [header, z1, z2] add z1 and z2, then B's
        // zones from position 1.
        for (int z = 1; z < ItemCount(zones); ++z) area += CellDouble(Item(zones, z).get(), tags::zone::ZonesArea);
    }
    return area;
}

// Adds the measure's four R cells to the slot's totals, energy e (1 to 4) reading kCells[e - 1];
// the totals accumulate, so they must be reset before a new load.
void AddSavings(TXJCustomRule& Rule, int Slot, const plat::TXMLNode& Measure)
{
    static constexpr TXmlTag kCells[] = {tags::mesure::ElectricityR, tags::mesure::NaturalGasR, tags::mesure::PropaneR,
                                         tags::mesure::MazoutR};
    for (int e = 1; e <= 4; ++e)
        Rule.SetAddOnKwhSavings(Slot, e, Rule.AddOnKwhSavings(Slot, e) + CellDouble(&Measure, kCells[e - 1]));
}

// Works through each measure category from position 1. The first measure sets the base slot: 0 for
// type A, 4 otherwise. An automatic first measure contributes alone. Otherwise every later measure
// adds to the base slot, except ID 10001, whose slot comes from its measure type.
void LoadMeasures(TXJCustomRule& Rule, const std::shared_ptr<plat::TXMLNode>& Variant)
{
    auto categories = Find(Find(Variant, tags::vocation::Mesures), tags::mesureCategories::MesureCategoryData);
    for (int c = 1; c < ItemCount(categories); ++c) {
        auto data = Find(Item(categories, c), tags::mesureCategory::Data);
        if (ItemCount(data) == 0) continue;
        auto first = plat::IntfCast<IXMLMesure>(Item(data, 0));
        // A category whose first item is not a measure is skipped whole.
        if (!first) continue;
        const int firstSlot = first->IsTypeA() ? 0 : 4;
        if (first->IsAutomatic()) {
            AddSavings(Rule, firstSlot, *first);
            continue;
        }
        for (int m = 1; m < ItemCount(data); ++m) {
            auto measure = Item(data, m);
            int slot = firstSlot;
            if (CellInteger(measure.get(), tags::mesure::ID) == 10001) {
                const int type = CellId(measure.get(), tags::mesure::MesureType);
                // Types 4301 to 4305 map to slots 0 to 4, e.g. 4303 to slot 2; other types are
                // reported in the debug output and add nothing.
                if (type < 4301 || type > 4305) {
                    plat::DebugOutput("Mesure 10001 de type " + std::to_string(type) + " : économies ignorées");
                    continue;
                }
                slot = type - 4301;
            }
            AddSavings(Rule, slot, *measure);
        }
    }
}

// Null without Engine's calculation or when its NARU2 rule is not a TXJNaru2Rule.
TXJNaru2Rule* Naru2(TXJProject& Project, TXJCalculationType Engine)
{
    TXJCustomCalculation* calc = Project.Calculations().CalculationOfType(Engine);
    return calc ? dynamic_cast<TXJNaru2Rule*>(calc->Rules().NARU2()) : nullptr;
}

// Sets the four forecast kWh from Node's forecast cells; a null building is left alone.
void Kwh(TXJCustomBuilding* Building, const plat::TXMLNode* Node)
{
    if (!Building) return;
    for (int i = 0; i < 4; ++i) Building->SetKwhConsumption(kEnergies[i], CellDouble(Node, ForecastCells[i]));
}

}   // namespace

void LoadStudyIntoProject(TXJProject& Project, TXJCalculationType Engine, IXMLVocationContainer& Root,
                          IXMLEtudeContainer& Ref, IXMLEtudeContainer* Prop)
{
    TXJNaru2Rule* rule = Naru2(Project, Engine);
    if (!rule) return;
    // Variant 0, the reference, may be null; the reads below then fall back to index 0 and a
    // non-detailed load.
    IXMLVocationPtr reference = Root.Get_VocationItem()->Get_Item(0);
    std::shared_ptr<plat::TXMLNode> variant = reference;
    auto study = Find(variant, tags::vocation::Etude);
    auto velta = Velta(Root);
    const bool detailed = reference && reference->GetSimEngine() == seKAL;

    Project.SetBuildingVocation(GetBuildingVocationFromID(std::uint16_t(reference ? reference->Get_Index() : 0)));
    Project.SetTypeOfRate(
        GetRateTypeFromID(std::uint16_t(CellInteger(study.get(), tags::etude::ClientXJAccountProjectTarif))));
    Project.SetElectricUtility(
        GetElectricUtilityFromID(std::uint16_t(CellInteger(study.get(), tags::etude::DistributionNetwork))));
    // Only a PartialEntry of exactly 1 marks the building partial.
    rule->SetPartialBuilding(CellInteger(&Ref, tags::etude::PartialEntry) == 1);
    Project.SetBuildingCategory(CategoryFromId(CellId(velta.get(), tags::velta::BuildingCategory)));
    Project.SetStudyCost(CellDouble(velta.get(), tags::velta::SurveyCost));
    Project.SetAllowedCosts(CellDouble(&Ref, tags::etude::EEMesureTotalCosts));
    // The detailed engine sums the variant's zone areas; otherwise the study's TotalArea is used,
    // 0 when the cell is absent.
    if (detailed) {
        Project.SetBuildingArea(ZonesArea(variant));
    } else {
        auto total = FindCell(&Ref, tags::etude::TotalArea);
        Project.SetBuildingArea(total ? total->Get_ValueDouble() : 0);
    }
    Kwh(rule->Breference(), &Ref);
    // AddSavings adds to the current add-on savings, so they are reset before LoadMeasures below;
    // without it a second load would double them.
    rule->Calculation()->Rules().ResetAddon();
    // With the detailed engine, both proposed buildings read their own forecasts, the second from
    // Velta's ProposedBuildingBInfo, which ProgrammeAid writes after a run. Otherwise the proposed
    // forecast is the reference's less the generated net saving, e.g. 120000 - 20000 = 100000 kWh,
    // and the second proposed building copies it.
    if (detailed) {
        Kwh(rule->Bproposed(), Prop);
        Kwh(rule->Bproposed2(), Find(velta, tags::velta::ProposedBuildingBInfo).get());
    } else if (TXJCustomBuilding* reference = rule->Breference()) {
        static constexpr TXmlTag kSavings[] = {
            tags::etude::GeneratedNetElectricSaving, tags::etude::GeneratedNetGazSaving,
            tags::etude::GeneratedNetPropaneSaving, tags::etude::GeneratedNetMazoutSaving};
        for (int i = 0; i < 4; ++i) {
            const double kwh = reference->GetKwhConsumption(kEnergies[i]) - CellDouble(&Ref, kSavings[i]);
            if (rule->Bproposed()) rule->Bproposed()->SetKwhConsumption(kEnergies[i], kwh);
        }
        for (TXJEnergyType e : kEnergies)
            if (rule->Bproposed2() && rule->Bproposed())
                rule->Bproposed2()->SetKwhConsumption(e, rule->Bproposed()->GetKwhConsumption(e));
    }
    LoadMeasures(*rule, variant);
}

bool UpdateStudyFinancialAid(IXMLVocationContainer& Root, TXJCalculationType Engine, TXJProjectKind Kind,
                             bool ProjectLoading)
{
    // Nothing is computed for another engine or while a project is loading, and nothing without a
    // reference variant.
    if (Engine != ctDOE2 || ProjectLoading) return false;
    IXMLVocationListPtr variants = Root.Get_VocationItem();
    if (!variants->Get_Item(0)) return false;
    auto ref = variants->Get_Item(0)->Get_Etude();
    IXMLEtudeContainerPtr prop;
    if (auto proposed = variants->Get_Item(1)) prop = proposed->Get_Etude();

    // An existing building keeps its type; any other kind is computed as new construction.
    auto temporary = XJCreate<TXJProject>(Kind == pkExistingBuilding ? ptExistingBuilding : ptNewConstruction,
                                          TXJCalcTypes{Engine}, TXJRuleTypes{rtNaru2});
    LoadStudyIntoProject(*temporary, Engine, Root, *ref, prop.get());
    TXJNaru2Rule* rule = Naru2(*temporary, Engine);
    if (!rule) return false;
    rule->ComputeFinancialAid();

    const bool eligible = rule->IsEligible();
    using namespace tags::etude;
    auto project = Root.ChildNode(tags::root::Project);
    project->ChildNode(tags::project::Velta)
        ->ChildAs<IXMLElementCoquille>(tags::velta::IsEligible)
        ->Set_ValueBoolean(eligible);
    SetNumber(*ref, NetEnergySavings, rule->EligibleSavings());
    SetNumber(*ref, NetEnergySavingsPct, rule->EligibleSavingsRatio() * 100);
    SetNumber(*ref, FinancialAidBaseOnSurveyCost, rule->StudyFinancialAid());
    SetNumber(*ref, FinancialAidMax, rule->FinancialAidMax());
    SetNumber(*ref, FinancialAidRatio, rule->FinancialAidRatio());
    SetNumber(*ref, StudyMaximumAid, rule->StudyMaximumAid());
    SetNumber(*ref, StudyMinAid, rule->StudyMinAid());
    SetNumber(*ref, StudyAidRatio, rule->GetStudyAidRatio());
    SetNumber(*ref, StudyBonusAid, rule->StudyBonusAid());

    // When eligible, AidekWh takes the kWh-based aid, and AideFinanciere and TotalFinancialAid
    // take the full aid.
    if (eligible) {
        SetNumber(*ref, AidekWh, rule->TotalFinancialAid());
        SetNumber(*ref, AideFinanciere, rule->FullFinancialAid());
        SetNumber(*ref, FinancialAidBaseOnSurveyCost, rule->StudyFinancialAid());
        SetNumber(*ref, TotalFinancialAid, rule->FullFinancialAid());
    } else {
        // A study no longer eligible keeps no aid from an earlier computation.
        for (TXmlTag cell : {AidekWh, AidekWhTotal, AideFinanciere, TotalFinancialAid}) SetNumber(*ref, cell, 0);
    }
    auto details = ref->ChildAs<IXMLFinancialAidDetails>(FinancialAidDetails);
    details->Repair();   // the fixed shape: two groups of three tranches at least
    // Tranches keep their shape but read 0 when the study is not eligible.
    for (int g = 0; g < 2; ++g) {
        auto slices = details->Get_Item(g)->Get_FinancialAidSlices();
        for (int t = 0; t < 3; ++t) {
            auto slice = slices->Get_Item(t);
            slice->Get_FinancialAid()->Set_ValueDouble(eligible ? rule->GetFinancialAidAmount(g, t) : 0);
            slice->Get_LowPct()->Set_ValueDouble(eligible ? rule->GetFinDetail(g, t, 0) : 0);
            slice->Get_HighPct()->Set_ValueDouble(eligible ? rule->GetFinDetail(g, t, 1) : 0);
            slice->Get_Savings()->Set_ValueDouble(eligible ? rule->GetFinDetail(g, t, 2) : 0);
            slice->Get_Rate()->Set_ValueDouble(eligible ? rule->GetFinDetail(g, t, 3) : 0);
        }
    }
    return true;
}
