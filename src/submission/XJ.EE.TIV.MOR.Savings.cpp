#include "XJ.EE.TIV.MOR.Savings.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

#include "Plat.Format.h"
#include "Plat.Variant.h"
#include "TXMLElementCoquille.h"
#include "XJ.EE.VarConvert.h"
#include "XJ.EE.XML.TIV.MOR.h"

namespace {

// Half to even; a number beyond the 64-bit range saturates, a non-number gives 0.
std::int64_t RoundKWh(double v)
{
    constexpr double limit = 9.2e18;
    if (std::isnan(v)) return 0;
    if (v >= limit) return std::numeric_limits<std::int64_t>::max();
    if (v <= -limit) return std::numeric_limits<std::int64_t>::min();
    return plat::Round(v);
}

std::int64_t AddKWh(std::int64_t a, std::int64_t b)
{
    std::int64_t r;
    if (!__builtin_add_overflow(a, b, &r)) return r;
    return b > 0 ? std::numeric_limits<std::int64_t>::max() : std::numeric_limits<std::int64_t>::min();
}

double Number(const IXMLElementCoquillePtr& cell) { return cell->ValueAsDouble(0); }

}   // namespace

double FinancialAidForSavings(std::int64_t AdmissibleKWh, double RelativePercent)
{
    const std::int64_t a = AdmissibleKWh;
    const double x = RelativePercent;
    if (!(x > 10)) return 0.10 * static_cast<double>(a);
    const std::int64_t lo = RoundKWh(10 / x * static_cast<double>(a));
    if (!(x > 25)) return 0.10 * static_cast<double>(lo) + 0.25 * static_cast<double>(a - lo);
    const std::int64_t hi = RoundKWh(25 / x * static_cast<double>(a));
    return 0.10 * static_cast<double>(lo) + 0.25 * static_cast<double>(hi - lo) + 0.55 * static_cast<double>(a - hi);
}

std::int64_t CellAsKWh(IXMLElementCoquille& Cell)
{
    // As the cell's integer reader: the number, and the text when the number gives the default.
    const std::int64_t n = RoundKWh(Cell.ValueAsDouble(0));
    if (n != 0) return n;
    return RoundKWh(VarToDoubleDef(plat::Variant(Cell.Get_Value()), 0));
}

namespace {

// The four energies of a building, its total written and read back.
struct BuildingBalance {
    double electricite;
    double total;
};

BuildingBalance WriteBuildingTotal(IXMLMORBatimentBilanEnergie& Building)
{
    const double electricite = Number(Building.Get_Electricite());
    const double sum = electricite + Number(Building.Get_GazNaturel()) + Number(Building.Get_Propane()) +
        Number(Building.Get_Mazout());
    const auto total = Building.Get_Total();
    const double old = Number(total);
    total->Set_ValueDouble(sum);
    // A value cell tells of a new number only beyond its relative tolerance (1E-12: a whole kWh at 10^12),
    // though it stores it: the total's field would go on showing the old sum. Within it, the raw write tells.
    if (sum != old && plat::SameValue(sum, old)) total->Set_ValueDoubleNoMod(sum);
    return {electricite, Number(total)};
}

// The cell's integer reader over 64 bits, for a number already read from the cell: the cell itself is
// reached again only when the text must be read.
template <class GetCell>
std::int64_t KWhOf(double number, GetCell cell)
{
    const std::int64_t n = RoundKWh(number);
    return n != 0 ? n : CellAsKWh(*cell());
}

// What the project totals add up, as read back from the site's cells.
struct SiteResults {
    double electrique;
    double admissibles;
    double aide;
    double electriciteAvant;
};

SiteResults ComputeSite(IXMLMORConsommation& Consommation)
{
    const BuildingBalance avant = WriteBuildingTotal(*Consommation.Get_BatimentAvant());
    const BuildingBalance apres = WriteBuildingTotal(*Consommation.Get_BatimentApres());

    const auto electriqueCell = Consommation.Get_EconomiesElectrique();
    electriqueCell->Set_ValueDouble(avant.electricite - apres.electricite);
    const double electrique = Number(electriqueCell);

    const auto batimentCell = Consommation.Get_EconomiesBatiment();
    batimentCell->Set_ValueDouble(avant.total - apres.total);
    const double batiment = Number(batimentCell);

    const auto admissiblesCell = Consommation.Get_EconomiesAdmissibles();
    const double smaller = std::min(electrique, batiment);
    admissiblesCell->Set_ValueDouble(smaller < 0 ? 0 : smaller);
    const double admissibles = Number(admissiblesCell);

    const auto relativesCell = Consommation.Get_EconomiesRelatives();
    relativesCell->Set_ValueDouble(avant.total != 0 ? admissibles / avant.total * 100 : 0);
    const double relatives = Number(relativesCell);

    const auto aideCell = Consommation.Get_AppuiFinancier();
    aideCell->Set_ValueDouble(FinancialAidForSavings(KWhOf(admissibles, [&] { return admissiblesCell; }), relatives));
    return {electrique, admissibles, Number(aideCell), avant.electricite};
}

}   // namespace

void UpdateBuildingTotal(IXMLMORBatimentBilanEnergie& Building) { WriteBuildingTotal(Building); }

void ComputeSiteSavings(IXMLMORConsommation& Consommation) { ComputeSite(Consommation); }

void ComputeProjectTotals(IXMLMORProjet& Projet)
{
    std::int64_t electrique = 0, electriciteAvant = 0, admissibles = 0;
    double aide = 0;

    // The sites are reached by position first, in one tight pass: reaching an item walks its list from the
    // start, which stays cheap only while the list is still in the cache.
    const auto list = Projet.Get_SiteMain()->Get_Site();
    const int count = list->Count();
    std::vector<IXMLMORSitePtr> sites;
    sites.reserve(std::size_t(count));
    for (int i = 0; i < count; ++i) sites.push_back(list->Get_Item(i));

    for (const auto& site : sites) {
        const auto c = site->Get_Consommation();
        // The cells are not written again before the sums read them: the values read back stand for them.
        const SiteResults r = ComputeSite(*c);
        electrique = AddKWh(electrique, KWhOf(r.electrique, [&] { return c->Get_EconomiesElectrique(); }));
        aide += r.aide;
        electriciteAvant = AddKWh(electriciteAvant,
                                  KWhOf(r.electriciteAvant, [&] { return c->Get_BatimentAvant()->Get_Electricite(); }));
        admissibles = AddKWh(admissibles, KWhOf(r.admissibles, [&] { return c->Get_EconomiesAdmissibles(); }));
    }

    Projet.Get_AppuiFinancierTotal()->Set_ValueDouble(aide < 0 ? 0 : aide);
    Projet.Get_EconomiesAdmissibleTotal()->Set_ValueDouble(static_cast<double>(std::max<std::int64_t>(admissibles, 0)));
    Projet.Get_EconomiesElectriqueTotal()->Set_ValueDouble(static_cast<double>(std::max<std::int64_t>(electrique, 0)));
    Projet.Get_ConsommationTotaleElectriqueAvant()->Set_ValueDouble(static_cast<double>(electriciteAvant));
}
