#pragma once
// Savings and financial aid of a request, computed from the yearly consumptions of each site's building
// before the works ("BatimentAvant") and after them ("BatimentApres").
//
// Every result is written into its value cell and read back from it before the next step uses it, so what
// is computed is what the document holds. Counts of kWh and their sums are 64-bit: a project of many large
// sites cannot overflow.
#include <cstdint>

class IXMLElementCoquille;
class IXMLMORBatimentBilanEnergie;
class IXMLMORConsommation;
class IXMLMORProjet;

// Below this many kWh of admissible savings ("EconomiesAdmissibleTotal") a project is not eligible.
inline constexpr std::int64_t MinimumAdmissibleSavings = 25000;

// Aid in dollars for AdmissibleKWh kWh of admissible savings at RelativePercent % of relative savings:
// 0.10 $/kWh for the share of the first 10 points, 0.25 between 10 and 25 points, 0.55 above 25; the shares
// are whole kWh rounded half to even. (100000, 30) gives 25000.15.
double FinancialAidForSavings(std::int64_t AdmissibleKWh, double RelativePercent);

// The cell's number as whole kWh: rounded half to even, as the cell's integer reader does, over 64 bits.
std::int64_t CellAsKWh(IXMLElementCoquille& Cell);

// "Total" := electricity + natural gas + propane + fuel oil, unbounded.
void UpdateBuildingTotal(IXMLMORBatimentBilanEnergie& Building);

// The five results of one site: electric savings, building savings, admissible savings, relative savings,
// aid. Both buildings' totals are first recomputed from their four energies (a total read from a file may be
// stale).
void ComputeSiteSavings(IXMLMORConsommation& Consommation);

// Every site of "SiteMain" in document order, then the project totals ("EconomiesElectriqueTotal",
// "EconomiesAdmissibleTotal", "AppuiFinancierTotal" never below 0; "ConsommationTotaleElectriqueAvant" as
// summed). "EconomiesRelativeTotal" is left as the document holds it.
void ComputeProjectTotals(IXMLMORProjet& Projet);
