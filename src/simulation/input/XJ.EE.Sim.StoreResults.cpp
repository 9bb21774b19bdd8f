/*
 * Copies what one engine's calculation computed back into the project document.
 * StoreSimulationResults picks Engine's calculation and its rules. An EnergyPlus run at most
 * refreshes the DOV section's monthly and end-use data. A good DOE-2.1E run fills variants 0 and 1
 * from the second programme rule's reference and proposed buildings, and the DOV section from the
 * DOV rule's proposed building. It also writes the success flags, the aid figures and the variant
 * summaries. Months, Month and EndUses copy consumption per energy and end use, Summary and
 * Figures fill a variant's summary, and ProgrammeAid writes forecasts, savings and aid tranches.
 */
#include "XJ.EE.Sim.StoreResults.h"

#include <array>
#include <cstdio>

#include "Plat.Debug.h"
#include "TXJCustomBuilding.h"
#include "TXJCustomBuildingSpace.h"
#include "TXJCustomCalculation.h"
#include "TXJCustomOutsideSurface.h"
#include "TXJCustomRule.h"
#include "TXMLVocationContainer.h"
#include "XJ.EE.Sim.Results.h"
#include "XJ.EE.Sim.Rules.h"
#include "XJ.EE.Sim.XmlCells.h"
#include "XJ.EE.XML.EnergyHistory.h"
#include "XJ.EE.XML.Project.h"
#include "XJ.EE.XML.Usage.h"

namespace {

// Energies are paired by position with ForecastCells in Forecasts and with the savings cells in
// ProgrammeAid, so these orders must stay in step.
constexpr TXJEnergyType kEnergies[] = {etElectricity, etNaturalGas, etPropane, etMazoutOil};
// Every end use written by EndUses and Month, ueTotal included, so the total cell is filled from
// the building like any other end use.
constexpr TXJUsageID kEndUses[] = {ueAreaLights, ueExtLights, ueMiscEquipmt, ueHeatReject,    ueVentFans,
                                   ueSpaceHeat,  ueSpaceCool, uePumpsMisc,   ueRefrigeration, ueDomHotWater,
                                   ueCooking,    ueOther,     ueTotal};

void EndUses(IXMLEnergyEndUsage& Target, const TXJCustomBuilding& B, TXJEnergyType Energy)
{
    for (TXJUsageID u : kEndUses) Target.Get_Cat(u)->Set_ValueDouble(B.GetEnergyYearUsage(Energy, u));
}

void EndUses(IXMLEnergyEndUsageContainer& Target, const TXJCustomBuilding& B)
{
    EndUses(*Target.Get_Electricity(), B, etElectricity);
    EndUses(*Target.Get_NaturalGas(), B, etNaturalGas);
    EndUses(*Target.Get_Propane(), B, etPropane);
    EndUses(*Target.Get_MazoutOil(), B, etMazoutOil);
}

// Fills one entry of the monthly usage. m is the building's zero-based index, and Months also
// passes m equal to 12, for which the percentile, statistical markers and use factor are left
// untouched. The same peak demand goes into Demand, AjustedDemand and kVADemand.
void Month(IXMLMonthlyUsage& Target, TXJCustomBuilding& B, int m)
{
    auto power = Target.Get_ElectricityUsage();
    const double demand = B.GetMonthlyDemand(etElectricity, m);
    power->Get_kWhConsumption()->Set_ValueDouble(B.GetMonthlyUnitConsumption(etElectricity, m));
    power->Get_Consumption()->Set_ValueDouble(B.GetMonthlyConsumption(etElectricity, m));
    power->Get_Demand()->Set_ValueDouble(demand);
    power->Get_AjustedDemand()->SetValueAsDouble(demand);
    if (m < 12) {
        const TXJEstimatedDemand& estimated = B.EstimatedDemand();
        power->Get_DemandPercentile()->Set_ValueDouble(estimated.GetPercentile(m));
        power->Get_DemandStaticMarker25()->Set_ValueDouble(estimated.GetStatisticalMarker(0, m));
        power->Get_DemandStaticMarker50()->Set_ValueDouble(estimated.GetStatisticalMarker(1, m));
        power->Get_DemandStaticMarker75()->Set_ValueDouble(estimated.GetStatisticalMarker(2, m));
        // The load factor is stored as a percentage: 0.45 becomes 45.
        power->Get_UseFactor()->Set_ValueDouble(B.GetLoadFactor(etElectricity, m) * 100);
    }
    power->Get_kVADemand()->Set_ValueDouble(demand);
    for (TXJUsageID u : kEndUses) power->Get_Cat(u)->Set_ValueDouble(B.GetUsageConsumption(uElectrical, u, m));
    auto fuel = Target.Get_FuelUsage();
    for (TXJUsageID u : kEndUses) fuel->Get_Cat(u)->Set_ValueDouble(B.GetUsageConsumption(uFuel, u, m));
    const std::pair<IXMLSourceUsagePtr, TXJEnergyType> fuels[] = {{Target.Get_NaturalGasUsage(), etNaturalGas},
                                                                  {Target.Get_PropaneUsage(), etPropane},
                                                                  {Target.Get_MazoutUsage(), etMazoutOil}};
    for (const auto& [usage, e] : fuels) {
        usage->Get_kWhConsumption()->Set_ValueDouble(B.GetMonthlyConsumption(e, m));
        usage->Get_Consumption()->Set_ValueDouble(B.GetMonthlyUnitConsumption(e, m));
        usage->Get_Demand()->Set_ValueDouble(B.GetMonthlyDemand(e, m));
    }
}

// Writes thirteen entries: building indices 0 to 12 go to document entries 1 to 13.
void Months(IXMLMonthlyUsageContainer& Target, TXJCustomBuilding& B)
{
    for (int m = 0; m <= 12; ++m) Month(*Target.Get_MonthUsage(m + 1), B, m);   // the document counts from 1
}

// AddZone appends, so these seven lists (every one Summary adds to) must be emptied first;
// otherwise a second store of results would keep the earlier zones beside the new ones.
void ClearZoneLists(IXMLVocationSummary& S)
{
    for (auto list : {S.Get_RoofAreaPerZone(), S.Get_SoilContactPerZone(), S.Get_FloorPerZone(),
                      S.Get_NorthWallToWindowsPerZoneRatio(), S.Get_EastWallToWindowsPerZoneRatio(),
                      S.Get_SouthWallToWindowsPerZoneRatio(), S.Get_WestWallToWindowsPerZoneRatio()})
        list->Clear();
}

IXMLSummaryElementPtr AddZone(IXMLZoneSummaryList& List, const TXJCustomBuildingSpace& Space, double Value1)
{
    auto item = List.Add();
    item->Set_ZoneID(Space.XMLID());
    item->Set_Name(Space.Name());
    item->Set_Value1(Value1);
    return item;
}

// Fills a variant's area summary. Totals come from the space collection, and per-zone rows come
// only from real spaces with a positive area. Each orientation's wall and window areas are summed
// over real spaces to give the totals and percentages.
void Summary(IXMLVocationSummary& S, TXJCustomBuilding& B)
{
    TXJBuildingSpaces& spaces = B.BuildingSpaces();
    S.Get_RoofArea()->Set_Value1(spaces.RoofArea());
    S.Get_SoilContactArea()->Set_Value1(spaces.FloorArea() + spaces.UGFloorArea());
    S.Get_FloorArea()->Set_Value1(spaces.Area());

    // North, east, south, west.
    const std::array<IXMLZoneSummaryListPtr, 4> wallLists = {
        S.Get_NorthWallToWindowsPerZoneRatio(), S.Get_EastWallToWindowsPerZoneRatio(),
        S.Get_SouthWallToWindowsPerZoneRatio(), S.Get_WestWallToWindowsPerZoneRatio()};
    const std::array<IXMLSummaryElementPtr, 4> wallTotals = {
        S.Get_NorthWallToWindowsRatio(), S.Get_EastWallToWindowsRatio(), S.Get_SouthWallToWindowsRatio(),
        S.Get_WestWallToWindowsRatio()};
    constexpr TXJOrientation kOrientations[] = {oNorth, oEast, oSouth, oWest};
    std::array<double, 4> walls{}, windows{};
    for (int i = 0; i < spaces.Count(); ++i) {
        TXJCustomBuildingSpace& space = *spaces.Items(i);
        // Spaces that are not real add no rows and count in neither the wall sums nor the window
        // sums.
        if (!space.GetIsReal()) continue;
        if (space.GetArea() > 0) AddZone(*S.Get_FloorPerZone(), space, space.GetArea());
        const double roof = space.Roof().Area();
        if (roof > 0) AddZone(*S.Get_RoofAreaPerZone(), space, roof);
        const double underground = space.UnderGround().Area(), floor = space.Floor().Area();
        // Soil contact is underground plus floor area, e.g. 40 + 60 = 100, and a zone gets a row
        // when either is positive.
        if (underground > 0 || floor > 0) AddZone(*S.Get_SoilContactPerZone(), space, underground + floor);
        for (int o = 0; o < 4; ++o) {
            const TXJOutsideWall* wall = space.OutsideWalls().WallOfOrientation(kOrientations[o]);
            const TXJOutsideWindow* window = space.OutsideWindows().WindowOfOrientation(kOrientations[o]);
            const double wallArea = wall ? wall->Area() : 0, windowArea = window ? window->Area() : 0;
            // Value2 is the window share of the wall in percent, e.g. 12 of 48 gives 25; zones
            // without wall area get no row, which also keeps the division away from zero.
            if (wallArea > 0) AddZone(*wallLists[o], space, wallArea)->Set_Value2(windowArea / wallArea * 100);
            walls[o] += wallArea;
            windows[o] += windowArea;
        }
    }
    double wallSum = 0, windowSum = 0;
    for (int o = 0; o < 4; ++o) {
        wallTotals[o]->Set_Value1(walls[o]);
        // An orientation without walls reports 0 percent instead of dividing by zero.
        wallTotals[o]->Set_Value2(walls[o] > 0 ? windows[o] / walls[o] * 100 : 0);
        wallSum += walls[o];
        windowSum += windows[o];
    }
    auto ratio = S.Get_WallToWindowsRatio();
    ratio->Set_Value1(wallSum);
    const double written = ratio->Get_Value1();
    ratio->Set_Value2(written > 0 ? windowSum / written * 100 : 0);
    S.Get_FloorToRoofRatio()->Set_Value1(spaces.AreaToFloorRatio());
    S.Get_SoilContactToRoofRatio()->Set_Value1(spaces.RoofToFloorRatio());
}

void Figures(IXMLVocationSummary& S, TXJCustomBuilding& B, IXMLVocation& Variant)
{
    S.Get_SpecificConsumption()->Set_Value1(B.TotalkWhToAreaRatio());
    S.Get_SpecificAirFlow()->Set_Value1(B.FlowToAreaRatio());
    int systems = 0;
    if (auto data = SystemsOfVariant(&Variant)) systems = data->Count();
    // The HVAC number is the item count of the variant's systems list less one, e.g. 4 items give
    // 3; without that list it is -1.
    S.Get_HVACNumber()->Set_Value1(systems - 1);
    // Each cell names an end use and whether to sum the electrical use, the fuel use or both over
    // the year.
    const std::pair<IXMLSummaryElementPtr, std::pair<TXJUsageID, TXJElectricalOrFuel>> cells[] = {
        {S.Get_TotalConsumption(), {ueTotal, uBoth}},
        {S.Get_HeatingRepartitionElectric(), {ueSpaceHeat, uElectrical}},
        {S.Get_HeatingRepartitionFuel(), {ueSpaceHeat, uFuel}},
        {S.Get_CoolingRepartition(), {ueSpaceCool, uBoth}},
        {S.Get_VentilationRepartition(), {ueVentFans, uBoth}},
        {S.Get_LightingRepartition(), {ueAreaLights, uBoth}},
        {S.Get_OtherRepartitionElectric(), {ueOther, uElectrical}},
        {S.Get_OtherRepartitionFuel(), {ueOther, uFuel}}};
    for (const auto& [cell, use] : cells) cell->Set_Value1(B.GetUsageYearConsumption(use.first, use.second));
}

// Writes the four energies' forecast kWh; a null building writes zeros, so a missing building
// leaves no earlier forecast behind.
void Forecasts(plat::TXMLNode& Target, const TXJCustomBuilding* B)
{
    for (int i = 0; i < 4; ++i)
        Target.ChildAs<IXMLElementCoquille>(ForecastCells[i])
            ->Set_ValueDouble(B ? B->GetKwhConsumption(kEnergies[i]) : 0);
}

void SetNumber(plat::TXMLNode& Node, TXmlTag Name, double Value)
{
    Node.ChildAs<IXMLElementCoquille>(Name)->Set_ValueDouble(Value);
}

// Writes the second programme rule's aid results. Forecasts of the reference, proposed and second
// proposed buildings go out, the last into Velta's ProposedBuildingBInfo. Per-energy and eligible
// savings go into the reference study, eligibility into Velta, then the aid cells and tranches are
// written.
void ProgrammeAid(TXJNaru2Rule& Rule, TXJRules& Rules, IXMLVocationContainer& Root, IXMLEtudeContainer& Ref,
                  IXMLEtudeContainer& Prop)
{
    Forecasts(Ref, Rule.Breference());
    Forecasts(Prop, Rule.Bproposed());
    auto velta = plat::IntfCast<IXMLProject>(Root.ChildNode(tags::root::Project))->Get_Velta();
    Forecasts(*velta->ChildNode(tags::velta::ProposedBuildingBInfo), Rule.Bproposed2());
    using namespace tags::etude;
    static constexpr TXmlTag kSavings[] = {GeneratedNetElectricSaving, GeneratedNetGazSaving, GeneratedNetPropaneSaving,
                                           GeneratedNetMazoutSaving};
    for (int i = 0; i < 4; ++i) SetNumber(Ref, kSavings[i], Rule.GetEnergySavings(kEnergies[i]));
    SetNumber(Ref, NetEnergySavings, Rule.EligibleSavings());
    SetNumber(Ref, NetEnergySavingsPct, Rule.EligibleSavingsRatio() * 100);
    const bool eligible = Rule.IsEligible();
    velta->ChildAs<IXMLElementCoquille>(tags::velta::IsEligible)->Set_ValueBoolean(eligible);
    // Study aid and full aid come from the rule set's rtNaru2 rule, the kWh aid from Rule; all
    // four aid cells are 0 when the study is not eligible.
    TXJCustomRule& naru2 = *Rules.RuleOfType(rtNaru2);
    SetNumber(Ref, AidekWh, eligible ? Rule.TotalFinancialAid() : 0);
    SetNumber(Ref, AideFinanciere, eligible ? Rule.TotalFinancialAid() : 0);
    SetNumber(Ref, FinancialAidBaseOnSurveyCost, eligible ? naru2.StudyFinancialAid() : 0);
    SetNumber(Ref, TotalFinancialAid, eligible ? naru2.FullFinancialAid() : 0);

    auto details = Ref.ChildAs<IXMLFinancialAidDetails>(FinancialAidDetails);
    details->Repair();   // at least two groups of three tranches
    // Groups 0 and 1, tranches 0 to 2; GetFinDetail's last argument selects low percentage (0),
    // high percentage (1), savings (2) and rate (3).
    for (int g = 0; g < 2; ++g) {
        auto slices = details->Get_Item(g)->Get_FinancialAidSlices();
        for (int t = 0; t < 3; ++t) {
            auto slice = slices->Get_Item(t);
            const double aid = Rule.GetFinancialAidAmount(g, t), low = Rule.GetFinDetail(g, t, 0),
                         high = Rule.GetFinDetail(g, t, 1), savings = Rule.GetFinDetail(g, t, 2),
                         rate = Rule.GetFinDetail(g, t, 3);
            slice->Get_FinancialAid()->Set_ValueDouble(aid);
            slice->Get_LowPct()->Set_ValueDouble(low);
            slice->Get_HighPct()->Set_ValueDouble(high);
            slice->Get_Savings()->Set_ValueDouble(savings);
            slice->Get_Rate()->Set_ValueDouble(rate);
            char line[256];
            std::snprintf(line, sizeof line, "Appui Group %d, tranche %d : %f - %f,  @ %f  : %f = %f", g, t, low, high,
                          rate, savings, aid);
            plat::DebugOutput(line);
        }
    }
}

bool CanGenerateMeasures(const TXJCustomBuilding* B)
{
    return B && B->RunOK() && B->Errors().CanGenerateMeasures() && B->Warnings().CanGenerateMeasures();
}

}   // namespace

bool StoreSimulationResults(TXJProject& Project, IXMLVocationContainer& Root, TXJCalculationType Engine,
                            TXJRuleTypes RuleSet)
{
    TXJCustomCalculation* calc = Project.Calculations().CalculationOfType(Engine);
    if (!calc) return false;
    TXJRules& rules = calc->Rules();
    TXJCustomBuilding* dov = rules.DOV() ? rules.DOV()->Bproposed() : nullptr;
    auto* naru2 = dynamic_cast<TXJNaru2Rule*>(rules.NARU2());
    auto project = plat::IntfCast<IXMLProject>(Root.ChildNode(tags::root::Project));

    // A failed EnergyPlus run never overwrites the DOV results of an earlier one.
    if (Engine == ctEPlus && RuleSet.Contains(rtDov) && dov && calc->RunOK()) {
        auto section = project->Get_DOV();
        Months(*section->Get_MonthlyData(), *dov);
        EndUses(*section->Get_EnergyEndUsage(), *dov);
    }
    // Only a successful DOE-2.1E calculation goes on; an EnergyPlus run ends here with false even
    // when it wrote its DOV copy.
    if (Engine != ctDOE2 || !calc->RunOK()) return false;

    IXMLVocationListPtr variants = Root.Get_VocationItem();
    // Variant 0 is the reference and variant 1 the proposed; the second programme rule needs both,
    // the DOV section only the reference, whose flags it sets.
    IXMLVocationPtr reference = variants->Get_Item(0), proposed = variants->Get_Item(1);
    const bool withNaru2 = RuleSet.Contains(rtNaru2) && naru2 && reference && proposed;
    const bool withDov = RuleSet.Contains(rtDov) && dov && reference;
    if (withNaru2) {
        ProgrammeAid(*naru2, rules, Root, *reference->Get_Etude(), *proposed->Get_Etude());
        Months(*reference->Get_MonthlyUsage(), *naru2->Breference());
        EndUses(*reference->Get_EnergyEndUsage(), *naru2->Breference());
        Months(*proposed->Get_MonthlyUsage(), *naru2->Bproposed());
        EndUses(*proposed->Get_EnergyEndUsage(), *naru2->Bproposed());
    }
    if (withDov) {
        auto section = project->Get_DOV();
        Months(*section->Get_MonthlyData(), *dov);
        EndUses(*section->Get_EnergyEndUsage(), *dov);
        // ReturnCode is 0 for a good run, 1 otherwise. When both rules apply, the block below runs
        // later, so the reference's SimOk ends as the second rule's reference run, not the DOV
        // run.
        reference->Set_SimOk(dov->RunOK());
        section->Set_ReturnCode(dov->RunOK() ? 0 : 1);
    }
    if (withNaru2) {
        reference->Set_SimOk(naru2->Breference()->RunOK());
        proposed->Set_SimOk(naru2->Bproposed()->RunOK());
        reference->Set_CanGenerateMeasures(CanGenerateMeasures(naru2->Breference()) &&
                                           CanGenerateMeasures(naru2->Bproposed()));
    }
    if (!reference) return true;

    IXMLVocationSummaryPtr refSummary = reference->Get_VocationSummary(), propSummary;
    ClearZoneLists(*refSummary);
    if (withNaru2) {
        propSummary = proposed->Get_VocationSummary();
        ClearZoneLists(*propSummary);
    }
    // With a DOV building the reference summary describes it and the proposed summary, cleared
    // above, stays empty; otherwise both come from the second rule's buildings.
    if (withDov) {
        Summary(*refSummary, *dov);
    } else if (withNaru2) {
        Summary(*refSummary, *naru2->Breference());
        Summary(*propSummary, *naru2->Bproposed());
    }
    // When both rules apply, the second rule's figures are written last and replace the DOV
    // figures on the reference summary.
    if (withDov) Figures(*refSummary, *dov, *reference);
    if (withNaru2) {
        Figures(*refSummary, *naru2->Breference(), *reference);
        Figures(*propSummary, *naru2->Bproposed(), *proposed);
        // The energy history summary, found without adding anything, has its specific and total
        // consumption zeroed when the reference building's area is not positive.
        if (auto history = Root.FindChildNode(tags::root::EnergyHistory))
            if (auto summary =
                    plat::IntfCast<IXMLHistorySummary>(history->FindChildNode(tags::energyHistory::HistorySummary)))
                if (!(naru2->Breference()->BuildingSpaces().Area() > 0)) {
                    summary->Get_SpecificConsumption()->Set_Value1(0);
                    summary->Get_TotalConsumption()->Set_Value1(0);
                }
    }
    return true;
}
