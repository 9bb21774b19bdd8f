// Savings, admissible savings, relative savings and the tiered aid of each site, and the project totals.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "Plat.XmlDocument.h"
#include "TXMLElementCoquille.h"
#include "XJ.EE.TIV.MOR.Savings.h"
#include "XJ.EE.XML.TIV.MOR.h"

namespace {

using Energies = std::array<double, 4>;   // electricity, natural gas, propane, fuel oil

// Writes the four energies in the order of Energies; the building total is not touched.
void SetBuilding(IXMLMORBatimentBilanEnergie& b, const Energies& e)
{
    b.Get_Electricite()->Set_ValueDouble(e[0]);
    b.Get_GazNaturel()->Set_ValueDouble(e[1]);
    b.Get_Propane()->Set_ValueDouble(e[2]);
    b.Get_Mazout()->Set_ValueDouble(e[3]);
}

// Appends a site to the project's site list and fills both buildings, leaving totals and savings
// to the function under test.
IXMLMORSitePtr AddSite(IXMLMORProjet& projet, const Energies& avant, const Energies& apres)
{
    const auto site = projet.Get_SiteMain()->Get_Site()->Add();
    SetBuilding(*site->Get_Consommation()->Get_BatimentAvant(), avant);
    SetBuilding(*site->Get_Consommation()->Get_BatimentApres(), apres);
    return site;
}

// Uses -999 as the default, so an unwritten cell fails any expected value.
double Num(const IXMLElementCoquillePtr& c) { return c->ValueAsDouble(-999); }

// ---------------------------------------------------------------------------------------------------------

TEST(FinancialAidForSavings, BandsAndHalfToEvenShares)
{
    struct Case {
        std::int64_t a;
        double x;
        double aid;
    };
    // a is the kWh and x the relative savings in percent. The shares up to 10 %, from 10 to 25 %
    // and above 25 % pay 0.10, 0.25 and 0.55. For (100000, 30): lo = 100000 × 10 / 30 = 33333, hi
    // = 100000 × 25 / 30 = 83333, so aid = 3333.3 + 50000 × 0.25 + 16667 × 0.55 = 25000.15.
    const std::vector<Case> cases = {
        // The examples of the rule.
        {100000, 10, 10000},
        {100000, 25, 19000},   // lo 40000
        {100000, 30, 25000.15},   // lo 33333, hi 83333
        {40000, 50, 14800},   // lo 8000, hi 20000
        {5, 20, 0.95},   // lo 2.5 goes to 2
        // Ties the other way, and on hi.
        {7, 20, 1.15},   // lo 3.5 goes to 4
        {5, 50, 2.0},   // lo 1, hi 2.5 goes to 2
        {7, 50, 2.5},   // lo 1.4 gives 1, hi 3.5 goes to 4
        // The first band alone: at or below 10 %, also for nothing to share.
        {100000, 5, 10000},
        {100000, 0, 10000},
        {100000, NAN, 10000},
        {0, 50, 0},
        // More than a 32-bit count of kWh.
        {5000000000LL, 50, 1850000000},
    };
    // Traced tie for (7, 20): lo = 3.5 rounds to 4, so the aid is 4 × 0.10 + 3 × 0.25 = 1.15.
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.a) + " kWh at " + std::to_string(c.x) + " %");
        // The tolerance is 1e-6 of the aid, but never below 1e-6 absolute for small aids.
        EXPECT_NEAR(FinancialAidForSavings(c.a, c.x), c.aid, 1e-6 * std::max(1.0, c.aid));
    }
}

TEST(CellAsKWh, RoundsHalfToEvenOverSixtyFourBits)
{
    plat::XmlDocument doc;
    // The cell only serves as a place to write values.
    const auto cell = GetMOR(doc)->Get_Projet()->Get_EconomiesAdmissibleTotal();
    const std::vector<std::pair<double, std::int64_t>> cases = {
        {2.5, 2}, {3.5, 4}, {-2.5, -2}, {1000.49, 1000}, {3e12, 3000000000000LL}};
    for (const auto& [v, n] : cases) {
        cell->Set_ValueDouble(v);
        EXPECT_EQ(CellAsKWh(*cell), n) << v;
    }
    // As the cell's integer reader: an empty number falls back on the text.
    const auto other = GetMOR(doc)->Get_Projet()->Get_EconomiesRelativeTotal();
    // This cell is never written here, so it has neither number nor text and reads as 0.
    EXPECT_EQ(CellAsKWh(*other), 0);
    other->Set_Value("12");
    EXPECT_EQ(CellAsKWh(*other), 12);
}

// ---------------------------------------------------------------------------------------------------------

TEST(ComputeSiteSavings, ResultsOfOneSite)
{
    struct Case {
        const char* name;
        Energies avant, apres;
        double electrique, batiment, admissibles, relatives, aide;
    };
    // In these cases admissible savings are the smaller of the electricity and building savings,
    // and 0 when electricity savings are negative. Relative savings are admissible savings over
    // the total before the works, in percent.
    const std::vector<Case> cases = {
        {"first band only", {100000, 0, 0, 0}, {95000, 0, 0, 0}, 5000, 5000, 5000, 5, 500},
        {"exactly 10 % pays 0.10 on the whole",
         {1000000, 0, 0, 0},
         {900000, 0, 0, 0},
         100000,
         100000,
         100000,
         10,
         10000},
        {"exactly 25 % uses the two lower rates",
         {400000, 0, 0, 0},
         {300000, 0, 0, 0},
         100000,
         100000,
         100000,
         25,
         19000},
        {"three bands over four energies",
         {60000, 30000, 6000, 4000},
         {20000, 30000, 6000, 4000},
         40000,
         40000,
         40000,
         40,
         13000},
        {"electricity up after the works: nothing admissible even with fuels down",
         {50000, 50000, 0, 0},
         {60000, 10000, 0, 0},
         -10000,
         30000,
         0,
         0,
         0},
        {"fuels up: the total savings are admissible",
         {100000, 0, 0, 0},
         {50000, 30000, 0, 0},
         50000,
         20000,
         20000,
         20,
         3500},
        {"the (5, 20) example through the document", {25, 0, 0, 0}, {20, 0, 0, 0}, 5, 5, 5, 20, 0.95},
        {"admissible kWh read rounded half to even", {1000.5, 0, 0, 0}, {0, 0, 0, 0}, 1000.5, 1000.5, 1000.5, 100, 460},
        {"total before the works 0: relative 0, first band",
         {40000, -40000, 0, 0},
         {0, -10000, 0, 0},
         40000,
         10000,
         10000,
         0,
         1000},
        {"no consumption at all", {0, 0, 0, 0}, {0, 0, 0, 0}, 0, 0, 0, 0, 0},
    };
    // Traced case "three bands": totals 100000 and 60000 give 40000 saved at 40 %; lo 10000 and hi
    // 25000 give 1000 + 3750 + 15000 × 0.55 = 13000.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        plat::XmlDocument doc;
        const auto site = AddSite(*GetMOR(doc)->Get_Projet(), c.avant, c.apres);
        const auto cons = site->Get_Consommation();
        ComputeSiteSavings(*cons);
        EXPECT_DOUBLE_EQ(Num(cons->Get_EconomiesElectrique()), c.electrique);
        EXPECT_DOUBLE_EQ(Num(cons->Get_EconomiesBatiment()), c.batiment);
        EXPECT_DOUBLE_EQ(Num(cons->Get_EconomiesAdmissibles()), c.admissibles);
        EXPECT_NEAR(Num(cons->Get_EconomiesRelatives()), c.relatives, 1e-9);
        // In the 1000.5 case the cells keep 1000.5, but the aid uses 1000 kWh at 100 %: 10 + 37.5
        // + 750 × 0.55 = 460.
        EXPECT_NEAR(Num(cons->Get_AppuiFinancier()), c.aide, 1e-9);
    }
}

TEST(ComputeSiteSavings, EmptyCellsCountAsZero)
{
    plat::XmlDocument doc;
    const auto site = GetMOR(doc)->Get_Projet()->Get_SiteMain()->Get_Site()->Add();
    const auto cons = site->Get_Consommation();
    cons->Get_BatimentAvant()->Get_Electricite()->Set_ValueDouble(30000);   // everything else empty
    ComputeSiteSavings(*cons);
    // Empty cells count as zero, and the after building's total is written as 0, not left empty.
    EXPECT_EQ(Num(cons->Get_BatimentAvant()->Get_Total()), 30000);
    EXPECT_EQ(Num(cons->Get_BatimentApres()->Get_Total()), 0);
    EXPECT_EQ(Num(cons->Get_EconomiesAdmissibles()), 30000);
    // 30000 admissible over 30000 before the works gives 100 %.
    EXPECT_EQ(Num(cons->Get_EconomiesRelatives()), 100);
}

TEST(ComputeSiteSavings, StaleTotalsFromAFileAreRecomputed)
{
    // Totals as an older save left them: neither is the sum of its energies.
    const char* text =
        "<MOR><Projet><SiteMain><Site><Consommation>"
        "<BatimentAvant><Electricite><ValueDouble>80000</ValueDouble></Electricite>"
        "<GazNaturel><ValueDouble>20000</ValueDouble></GazNaturel><Total><ValueDouble>999999</ValueDouble></Total>"
        "</BatimentAvant>"
        "<BatimentApres><Electricite><ValueDouble>50000</ValueDouble></Electricite>"
        "<Total><ValueDouble>1</ValueDouble></Total></BatimentApres>"
        "</Consommation></Site></SiteMain></Projet></MOR>";
    auto doc = plat::XmlDocument::FromBytes(text);
    const auto projet = GetMOR(doc)->Get_Projet();
    // ComputeProjectTotals recomputes the building totals from the energies instead of keeping the
    // stored 999999 and 1, and the savings follow from the fresh totals.
    ComputeProjectTotals(*projet);
    const auto cons = projet->Get_SiteMain()->Get_Site()->Get_Item(0)->Get_Consommation();
    EXPECT_EQ(Num(cons->Get_BatimentAvant()->Get_Total()), 100000);
    EXPECT_EQ(Num(cons->Get_BatimentApres()->Get_Total()), 50000);
    EXPECT_EQ(Num(cons->Get_EconomiesBatiment()), 50000);
    // Electricity savings of 80000 - 50000 = 30000 are smaller than the building's 50000, so 30000
    // is admissible, which is 30 % of 100000.
    EXPECT_EQ(Num(cons->Get_EconomiesAdmissibles()), 30000);
    EXPECT_EQ(Num(cons->Get_EconomiesRelatives()), 30);
}

TEST(UpdateBuildingTotal, SumOfTheFourEnergiesWithoutBound)
{
    plat::XmlDocument doc;
    const auto site = GetMOR(doc)->Get_Projet()->Get_SiteMain()->Get_Site()->Add();
    const auto apres = site->Get_Consommation()->Get_BatimentApres();
    SetBuilding(*apres, {1000, 2000, 3000, 4000});
    UpdateBuildingTotal(*apres);
    EXPECT_EQ(Num(apres->Get_Total()), 10000);

    // An entry field's bound on the total cell does not clamp the sum.
    apres->Get_Total()->Set_Max(999999999);
    SetBuilding(*apres, {900000000, 900000000, 900000000, 900000000.5});
    UpdateBuildingTotal(*apres);
    // The Set_Max bound of 999999999 does not stop the 3600000000.5 total from being stored.
    EXPECT_EQ(Num(apres->Get_Total()), 3600000000.5);
}

TEST(UpdateBuildingTotal, EveryNewSumIsAnnouncedToTheTotalsField)
{
    plat::XmlDocument doc;
    const auto site = GetMOR(doc)->Get_Projet()->Get_SiteMain()->Get_Site()->Add();
    const auto avant = site->Get_Consommation()->Get_BatimentAvant();
    int told = 0;
    // Counts every call of the total cell's change handler.
    avant->Get_Total()->Set_OnChange([&](plat::TXMLNode*) { ++told; });
    struct Step {
        Energies energies;
        double total;
        int told;   // announcements so far
    };
    // The second sum differs by 1 kWh at 10^12, within a value cell's relative tolerance.
    const Step steps[] = {{{999999999999, 50000, 0, 0}, 1000000049999, 1},
                          {{1000000000000, 20000, 20000, 10000}, 1000000050000, 2},
                          {{1000000000000, 50000, 0, 0}, 1000000050000, 2},
                          {{1000, 0, 0, 0}, 1000, 3}};
    // The first sum, written into an empty cell, is announced. A change of 1 at 10^12 is still
    // stored and announced, the identical third sum is not announced, and 1000 is.
    for (const Step& s : steps) {
        SetBuilding(*avant, s.energies);
        UpdateBuildingTotal(*avant);
        EXPECT_EQ(Num(avant->Get_Total()), s.total);
        EXPECT_EQ(told, s.told) << s.total;
    }
}

// ---------------------------------------------------------------------------------------------------------

TEST(ComputeProjectTotals, SumsOverSitesInDocumentOrder)
{
    plat::XmlDocument doc;
    const auto projet = GetMOR(doc)->Get_Projet();
    // Written before and checked after, to show that ComputeProjectTotals leaves the relative
    // total alone.
    projet->Get_EconomiesRelativeTotal()->Set_ValueDouble(12.5);   // never computed: stays
    AddSite(*projet, {60000, 30000, 6000, 4000}, {20000, 30000, 6000, 4000});   // 40000 admissible, 13000 $
    AddSite(*projet, {50000, 50000, 0, 0}, {60000, 10000, 0, 0});   // electric -10000, nothing
    AddSite(*projet, {100000, 0, 0, 0}, {95000, 0, 0, 0});   // 5000 admissible, 500 $
    ComputeProjectTotals(*projet);
    // The second site's -10000 counts inside a positive sum: 40000 - 10000 + 5000 = 35000.
    EXPECT_EQ(Num(projet->Get_EconomiesElectriqueTotal()), 40000 - 10000 + 5000);
    EXPECT_EQ(Num(projet->Get_EconomiesAdmissibleTotal()), 45000);
    // 13000 + 0 + 500, in site order.
    EXPECT_NEAR(Num(projet->Get_AppuiFinancierTotal()), 13500, 1e-9);
    EXPECT_EQ(Num(projet->Get_ConsommationTotaleElectriqueAvant()), 60000 + 50000 + 100000);
    EXPECT_EQ(Num(projet->Get_EconomiesRelativeTotal()), 12.5);
}

TEST(ComputeProjectTotals, MinimumAndNegativeSums)
{
    struct Case {
        const char* name;
        std::vector<std::pair<Energies, Energies>> sites;
        double electrique, admissibles, electriciteAvant, aide;
    };
    // In case 3 the electricity savings sum to -20000 + 1000 = -19000, yet the total reads 0, so a
    // negative sum is reported as 0. Case 2's aid of 7000 is twice the single site's 3500.
    const std::vector<Case> cases = {
        {"one site of 20000 admissible is below the minimum",
         {{{100000, 0, 0, 0}, {80000, 0, 0, 0}}},
         20000,
         20000,
         100000,
         3500},
        {"two sites of 20000 reach it",
         {{{100000, 0, 0, 0}, {80000, 0, 0, 0}}, {{100000, 0, 0, 0}, {80000, 0, 0, 0}}},
         40000,
         40000,
         200000,
         7000},
        {"more electricity after the works: electric total 0, consumption before as summed",
         {{{10000, 0, 0, 0}, {30000, 0, 0, 0}}, {{5000, 0, 0, 0}, {4000, 0, 0, 0}}},
         0,
         1000,
         15000,
         175},   // the second site alone: 1000 kWh at 20 %: 500 × 0.10 + 500 × 0.25
        {"no site", {}, 0, 0, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        plat::XmlDocument doc;
        const auto projet = GetMOR(doc)->Get_Projet();
        // Each pair gives the before and after energies of one site.
        for (const auto& [avant, apres] : c.sites) AddSite(*projet, avant, apres);
        ComputeProjectTotals(*projet);
        EXPECT_EQ(Num(projet->Get_EconomiesElectriqueTotal()), c.electrique);
        EXPECT_EQ(Num(projet->Get_EconomiesAdmissibleTotal()), c.admissibles);
        // Electricity before the works is summed over every site, whether or not its savings are
        // admissible.
        EXPECT_EQ(Num(projet->Get_ConsommationTotaleElectriqueAvant()), c.electriciteAvant);
        // With no site, every total is written as 0 rather than left at the -999 default.
        EXPECT_EQ(Num(projet->Get_AppuiFinancierTotal()), c.aide);
    }
}

TEST(ComputeProjectTotals, SumsDoNotOverflowWithManyLargeSites)
{
    plat::XmlDocument doc;
    const auto projet = GetMOR(doc)->Get_Projet();
    constexpr int count = 1000;
    // Each of the 1000 sites saves 3e9 kWh of electricity at 100 % relative savings.
    for (int i = 0; i < count; ++i) AddSite(*projet, {3e9, 0, 0, 0}, {0, 0, 0, 0});
    ComputeProjectTotals(*projet);
    // 3e12 kWh: far beyond a 32-bit count.
    EXPECT_EQ(Num(projet->Get_EconomiesElectriqueTotal()), 3e12);
    EXPECT_EQ(Num(projet->Get_EconomiesAdmissibleTotal()), 3e12);
    EXPECT_EQ(Num(projet->Get_ConsommationTotaleElectriqueAvant()), 3e12);
    // 100 % relative savings on each: 0.10 × 10 % + 0.25 × 15 % + 0.55 × 75 % = 0.46 $/kWh.
    EXPECT_NEAR(Num(projet->Get_AppuiFinancierTotal()), 0.46 * 3e12, 1);
}

}   // namespace
