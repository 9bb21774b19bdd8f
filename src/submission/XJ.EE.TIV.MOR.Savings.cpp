#include "XJ.EE.TIV.MOR.Savings.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "Plat.Format.h"
#include "Plat.Variant.h"
#include "XJ.EE.VarConvert.h"
#include "TXMLElementCoquille.h"
#include "XJ.EE.XML.TIV.MOR.h"

namespace {

// Half to even; a number beyond the 64-bit range saturates, a non-number gives 0.
std::int64_t RoundKWh(double v) {
    constexpr double limit = 9.2e18;
    if (std::isnan(v)) return 0;
    if (v >= limit) return std::numeric_limits<std::int64_t>::max();
    if (v <= -limit) return std::numeric_limits<std::int64_t>::min();
    return plat::Round(v);
}

std::int64_t AddKWh(std::int64_t a, std::int64_t b) {
    std::int64_t r;
    if (!__builtin_add_overflow(a, b, &r)) return r;
    return b > 0 ? std::numeric_limits<std::int64_t>::max() : std::numeric_limits<std::int64_t>::min();
}

double Number(const IXMLElementCoquillePtr& cell) {
    return cell->ValueAsDouble(0);
}

} // namespace

double FinancialAidForSavings(std::int64_t AdmissibleKWh, double RelativePercent) {
    const std::int64_t a = AdmissibleKWh;
    const double x = RelativePercent;
    if (!(x > 10)) return 0.10 * static_cast<double>(a);
    const std::int64_t lo = RoundKWh(10 / x * static_cast<double>(a));
    if (!(x > 25)) return 0.10 * static_cast<double>(lo) + 0.25 * static_cast<double>(a - lo);
    const std::int64_t hi = RoundKWh(25 / x * static_cast<double>(a));
    return 0.10 * static_cast<double>(lo) + 0.25 * static_cast<double>(hi - lo) + 0.55 * static_cast<double>(a - hi);
}

std::int64_t CellAsKWh(IXMLElementCoquille& Cell) {
    // As the cell's integer reader: the number, and the text when the number gives the default.
    const std::int64_t n = RoundKWh(Cell.ValueAsDouble(0));
    if (n != 0) return n;
    return RoundKWh(VarToDoubleDef(plat::Variant(Cell.Get_Value()), 0));
}

void UpdateBuildingTotal(IXMLMORBatimentBilanEnergie& Building) {
    const double total = Number(Building.Get_Electricite()) + Number(Building.Get_GazNaturel()) +
                         Number(Building.Get_Propane()) + Number(Building.Get_Mazout());
    Building.Get_Total()->Set_ValueDouble(total);
}

void ComputeSiteSavings(IXMLMORConsommation& Consommation) {
    const auto avant = Consommation.Get_BatimentAvant();
    const auto apres = Consommation.Get_BatimentApres();
    UpdateBuildingTotal(*avant);
    UpdateBuildingTotal(*apres);

    const auto electrique = Consommation.Get_EconomiesElectrique();
    electrique->Set_ValueDouble(Number(avant->Get_Electricite()) - Number(apres->Get_Electricite()));

    const auto totalAvant = avant->Get_Total();
    const auto batiment = Consommation.Get_EconomiesBatiment();
    batiment->Set_ValueDouble(Number(totalAvant) - Number(apres->Get_Total()));

    const auto admissibles = Consommation.Get_EconomiesAdmissibles();
    const double smaller = std::min(Number(electrique), Number(batiment));
    admissibles->Set_ValueDouble(smaller < 0 ? 0 : smaller);

    const auto relatives = Consommation.Get_EconomiesRelatives();
    const double before = Number(totalAvant);
    relatives->Set_ValueDouble(before != 0 ? Number(admissibles) / before * 100 : 0);

    Consommation.Get_AppuiFinancier()->Set_ValueDouble(
        FinancialAidForSavings(CellAsKWh(*admissibles), Number(relatives)));
}

void ComputeProjectTotals(IXMLMORProjet& Projet) {
    std::int64_t electrique = 0, electriciteAvant = 0, admissibles = 0;
    double aide = 0;

    const auto sites = Projet.Get_SiteMain()->Get_Site();
    const int count = sites->Count();
    for (int i = 0; i < count; ++i) {
        const auto c = sites->Get_Item(i)->Get_Consommation();
        ComputeSiteSavings(*c);
        electrique = AddKWh(electrique, CellAsKWh(*c->Get_EconomiesElectrique()));
        aide += Number(c->Get_AppuiFinancier());
        electriciteAvant = AddKWh(electriciteAvant, CellAsKWh(*c->Get_BatimentAvant()->Get_Electricite()));
        admissibles = AddKWh(admissibles, CellAsKWh(*c->Get_EconomiesAdmissibles()));
    }

    Projet.Get_AppuiFinancierTotal()->Set_ValueDouble(aide < 0 ? 0 : aide);
    Projet.Get_EconomiesAdmissibleTotal()->Set_ValueDouble(static_cast<double>(std::max<std::int64_t>(admissibles, 0)));
    Projet.Get_EconomiesElectriqueTotal()->Set_ValueDouble(static_cast<double>(std::max<std::int64_t>(electrique, 0)));
    Projet.Get_ConsommationTotaleElectriqueAvant()->Set_ValueDouble(static_cast<double>(electriciteAvant));
}
