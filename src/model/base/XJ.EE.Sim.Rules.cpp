/*
 * Rule classes that derive the reference and proposed buildings of a calculation and compute the
 * financial aid of their program. Each override calls its base first and then adjusts objects
 * according to GetMode, which pairs the project type with the building being derived (pBEref,
 * pBEpro, pNCref, pNCpro). NARU2 adds a second proposed building whose measures are limited to
 * those of its other building. Aid amounts come from project library variables read by name and
 * index through ProjectVarI, ProjectVarF, ProjectVarS and ProjectVarList. The helpers in the
 * anonymous namespace are shared by the derivation methods.
 */
#include "XJ.EE.Sim.Rules.h"

#include <algorithm>
#include <vector>

#include "Plat.Format.h"

#include "Plat.StringList.h"
#include "Plat.Text.h"
#include "TXJCustomBuilding.h"
#include "TXJCustomBuildingSpace.h"
#include "TXJCustomCalculation.h"
#include "TXJCustomEquipment.h"
#include "TXJCustomOutsideSurface.h"
#include "TXJCustomRefrigerationEquipment.h"
#include "TXJInputFile.h"
#include "TXJProcessEquipment.h"
#include "TXJProject.h"
#include "TXJSimulationGlobals.h"
#include "TXJvarFile.h"
#include "XJ.EE.Sim.Abstract.h"
#include "XJ.EE.Sim.Basics.CoilSpecs.h"
#include "XJ.EE.Sim.Basics.HeatRejection.h"
#include "XJ.EE.Sim.Basics.Heatings.h"
#include "XJ.EE.Sim.Basics.HvacSystem.h"
#include "XJ.EE.Sim.Basics.HvacSystems.h"
#include "XJ.EE.Sim.Basics.Plant.h"
#include "XJ.EE.Sim.Basics.PlantAssignment.h"
#include "XJ.EE.Sim.Basics.Ventilation.h"
#include "XJ.EE.Sim.Basics.WaterLoops.h"
#include "XJ.EE.Sim.Doe2.ExtractType.h"
#include "XJ.typesunit.h"
#include "XJ.utils.h"

// ---- TXJNaruRule

TXJNaruRule::TXJNaruRule(TXJCustomCalculation* cCalculation) : TXJCustomRule(cCalculation, rtNaru) {}

// Lets derived rules (NARU2, XJ) pass their own rule type while keeping the NARU behaviour.
TXJNaruRule::TXJNaruRule(TXJCustomCalculation* cCalculation, TXJRuleType cTypeOf) : TXJCustomRule(cCalculation, cTypeOf)
{}

void TXJNaruRule::AfterConstruction()
{
    TXJCustomRule::AfterConstruction();
    // Caps the aid version at the index the project finds for KAL version 4.0.
    SetFinancialAidVersionMax(TXJProject::FindVersionIndexByKalVersion(4.0));
    SetGoAutoSizeALL(true);
}

bool TXJNaruRule::GetMazoutSavingsOk()
{
    // Reads "AUTE" at the electric utility's ordinal (0 without a project); only a value of
    // exactly 1 lets mazout savings count with electricity.
    return ProjectVarI("AUTE", Project() ? static_cast<int>(Project()->ElectricUtility()) : 0) == 1;
}

double TXJNaruRule::GetElectricalSavings()
{
    double s = GetEnergySavings(etElectricity);
    // Example: 1000 kWh of electricity and 200 kWh of mazout give 1200 when AUTE is 1, else 1000.
    if (GetMazoutSavingsOk()) s += GetEnergySavings(etMazoutOil);
    return s;
}

double TXJNaruRule::GetEligibleSavings()
{
    // The lower of electrical and total kWh savings, never below 0: electrical 1200 and total 900
    // give 900; a negative total gives 0.
    return std::max(0.0, std::min(GetElectricalSavings(), GetTotalKwhSavings()));
}

double TXJNaruRule::GetFinancialAidRatio()
{
    // "RATV" at the aid version picks the table: a value of 2 reads "RAT2", indexed by the
    // building category's ordinal.
    const std::string variant = std::to_string(ProjectVarI("RATV", GetFinancialAidVersion()));
    return ProjectVarF("RAT" + variant, Project() ? static_cast<int>(Project()->BuildingCategory()) : 0);
}

double TXJNaruRule::GetAllowedCostsFinancialAid()
{
    // Only existing-building projects get the allowed-costs aid; new construction, or no project,
    // gives 0.
    if (Project() && Project()->TypeOf() == ptExistingBuilding) return TXJCustomRule::GetAllowedCostsFinancialAid();
    return 0;
}

double TXJNaruRule::GetStudyFinancialAid()
{
    const double base = BaseStudyFinancialAid();
    // Aid versions before KAL 3.1 knew only the base study aid.
    if (GetFinancialAidVersion() < 4) return base;
    // STMIN is the floor of the study aid and STMRA its share of the total aid.
    const double m = ProjectVarF("STMIN", 0);
    const double q = ProjectVarF("STMRA", 0);
    // Example: base 5000, total aid 20000 and STMRA 0.1 give min(5000, 2000) = 2000; with STMIN
    // 1000 the result stays 2000, rounded half-even to cents.
    const double c = plat::RoundHalfEven(std::max(m, std::min(base, GetTotalFinancialAid2() * q)), 2);
    // The building area is converted from square feet to square metres (1 ft² = 0.09290304 m²).
    const double areaM2 = (Project() ? Project()->BuildingArea() : 0) * 0.09290304;
    // STVLD index 0 is the minimum area and index 1 the minimum eligible savings; a building short
    // of either gets only the STMIN floor.
    if (areaM2 >= ProjectVarF("STVLD", 0) && GetEligibleSavings() >= ProjectVarF("STVLD", 1)) return c;
    return m;
}

void TXJNaruRule::WriteResultsTable(plat::TStringList& sl)
{
    TXJCustomRule::WriteResultsTable(sl);
    // The aid tables need both buildings: they are written only when reference and proposed both
    // exist and are enabled.
    if (Breference() && Breference()->Enabled() && Bproposed() && Bproposed()->Enabled()) WriteAidTables(sl);
}

void TXJNaruRule::WriteAidTables(plat::TStringList& sl)
{
    // Indexed by slot and then language: column 0 French, column 1 English, chosen by lang below.
    static const char* const SlotCaptions[5][2] = {{"Contrôle", "Controls"},
                                                   {"Ventilation", "Ventilation"},
                                                   {"Chauffage", "Heating"},
                                                   {"Refroidissement", "Cooling"},
                                                   {"Autres", "Others"}};
    // C(k) is the k-th results caption of the simulation globals.
    auto C = [](int k) { return SimulationGlobals().ResultsCaption(k); };
    const int lang = CurrentLanguage == lgEnglish ? 1 : 0;

    // Header row: one column per energy type from etElectricity to etMazoutOil, then the total
    // column in kWh.
    std::string head = C(6) + "-" + C(60) + "\t";
    for (int e = etElectricity; e <= etMazoutOil; ++e)
        head += std::string(EnergyCaptions(static_cast<TXJEnergyType>(e))) + "\t";
    sl.Add(head + C(8) + "\tkWh");
    // Five add-on slots (0 to 4), each with its savings per energy type and the slot's total.
    for (int s = 0; s <= 4; ++s) {
        std::string line = std::string(" ") + SlotCaptions[s][lang] + "\t";
        for (int e = etElectricity; e <= etMazoutOil; ++e) line += ResultsT2(AddOnKwhSavings(s, e));
        sl.Add(line + ResultsT2(GetSlotAddOnSavings(s)));
    }
    std::string total = C(8) + "\t";
    for (int e = etElectricity; e <= etMazoutOil; ++e)
        total += ResultsT2(GetEnergyAddOnSavings(static_cast<TXJEnergyType>(e)));
    sl.Add(total + ResultsT2(TotalAddOnKwhSavings()));
    sl.Add("");

    sl.Add(C(9) + "\t" + ResultsT2(EligibleSavings()) + "kWh");
    sl.Add(C(10) + "\t" + ResultsT2(RatioToPercentClamped(EligibleSavingsRatio())) + "%");
    const int levels = static_cast<int>(FinancialLevels());
    const int projects = MaxNbOfFinancialProjects();
    // Rows stop at the smaller of FinancialLevels and AidNlev() + 1, and project columns likewise
    // at MaxNbOfFinancialProjects and AidNpro() + 1, so the table never reads past the aid arrays.
    for (int i = 0; i < levels && i <= AidNlev(); ++i) {
        std::string line = C(11) + " " + std::to_string(i + 1) + "\t" + ResultsT2(GetLevelFinancialAid(i));
        for (int p = 0; p < projects && p <= AidNpro(); ++p) {
            // Four details per project and level, as ComputeFinancialAid stores them: lower bound,
            // upper bound, kWh in the level and rate.
            for (int k = 0; k < 4; ++k) line += ResultsT2(GetFinDetail(p, i, k));
            line += ResultsT2(GetFinancialAidAmount(p, i));
        }
        sl.Add(line);
    }
    sl.Add(C(8) + "\t" + ResultsT2(TotalFinancialAid()) + "$");
    sl.Add(C(40) + "\t" + ResultsT2(AllowedCostsFinancialAid()) + "$");
    sl.Add(C(13) + "\t" + ResultsT2(StudyFinancialAid()) + "$");
    sl.Add(C(11) + "-" + C(8) + "\t" + ResultsT2(FullFinancialAid()) + "$");
    sl.Add("");
}

void TXJNaruRule::ComputeFinancialAid()
{
    ResetFinancialAid();
    // R is the reference consumption; !(R > 0) also stops on NaN, so without a reference or with
    // zero consumption the aid stays reset.
    const double R = Breference() ? Breference()->TotalKwhConsumption() : 0;
    if (!(R > 0)) return;
    TXJProject* project = Project();
    const int category = project ? static_cast<int>(project->BuildingCategory()) : 0;
    const int utility = project ? static_cast<int>(project->ElectricUtility()) : 0;
    // Table names are chained: "BATV" at the version gives suffix v, "BAN"+v at the category gives
    // the level table b, and k is BAT+v at the category plus AUTO at the utility, e.g. 3 + 1 reads
    // "AID4".
    const std::string v = ProjectVarS("BATV", GetFinancialAidVersion());
    const std::string b = ProjectVarS("BAN" + v, category);
    const std::string k = std::to_string(ProjectVarI("BAT" + v, category) + ProjectVarI("AUTO", utility));

    // n projects, L levels, M the cap on the summed aid of a project, r the eligible savings ratio
    // that the projects consume in turn.
    const int n = GetMaxNbOfFinancialProjects();
    const int L = static_cast<int>(GetFinancialLevels());
    const double M = GetFinancialAidMax();
    double r = GetEligibleSavingsRatio();
    if (n <= 0 || L <= 0) return;
    // Sizes the aid arrays before any SetFinDetails or SetFinancial below writes into them.
    CheckAidTableSize(n, L);

    const TXJProjectType type = project ? project->TypeOf() : ptUndefined;
    // Both lists hold L + 1 values: index j + 1 is level j's rate (A) or upper bound in percent
    // (B), and B at index j is its lower bound.
    const std::vector<double> A = ProjectVarList("AID" + k, L + 1, ptUndefined);
    const std::vector<double> B = ProjectVarList("NIV" + b, L + 1, type);
    // For each project, E is the kWh and S the aid already given by earlier levels; after the
    // levels, r keeps only the ratio this project left, e.g. R 100000, r 0.2 and E 15000 leave
    // 0.05 for the next project.
    for (int p = 0; p < n; ++p) {
        double E = 0;
        double S = 0;
        for (int j = 0; j < L; ++j) {
            const double a = A[static_cast<std::size_t>(j + 1)];
            const double upper = B[static_cast<std::size_t>(j + 1)];
            // kWh of level j: the part of R × min(r, upper/100) not yet taken, capped so the
            // summed aid stays within M; a zero rate gives 0 and avoids dividing by it. Example: R
            // 100000, r 0.2, upper 10 gives 10000; at rate 0.05 the cap (5000 - 0)/0.05 is 100000,
            // so h is 10000 and the aid 500.
            const double h = a == 0 ? 0 : std::min(R * std::min(r, upper / 100) - E, (M - S) / a);
            SetFinDetails(p, j, 0, B[static_cast<std::size_t>(j)]);
            SetFinDetails(p, j, 1, upper);
            SetFinDetails(p, j, 2, h);
            SetFinDetails(p, j, 3, a);
            SetFinancial(p, j, h * a);
            E += h;
            S += h * a;
        }
        // What this project could not take goes to the next one.
        r = (R * r - E) / R;
    }
}

// ---- TXJNaru2Rule

TXJNaru2Rule::TXJNaru2Rule(TXJCustomCalculation* cCalculation) : TXJNaruRule(cCalculation, rtNaru2) {}

void TXJNaru2Rule::AfterConstruction()
{
    // The NARU defaults do not apply to NARU2.
    TXJCustomRule::AfterConstruction();
    // The second proposed building is created here and compared with the reference;
    // FPartialBuilding starts false until LoadVar or LoadInfo read it.
    FBproposed2 = NewBuilding(buProposed);
    if (FBproposed2) FBproposed2->SetOtherBuilding(FBreference);
    FPartialBuilding = false;
    // A maximum of 99 lets every aid version through.
    SetFinancialAidVersionMax(99);
}

void TXJNaru2Rule::Execute()
{
    MakeCurrent();
    // Asked again before each building, so a stop requested during one run skips the buildings
    // after it.
    auto go = [this] { return Calculation() && Calculation()->GetRunGO(); };
    const bool nc = Project() && Project()->TypeOf() == ptNewConstruction;
    // New construction runs the proposed building first, an existing building its reference first;
    // the second proposed building always runs last.
    TXJCustomBuilding* first = nc ? FBproposed : FBreference;
    TXJCustomBuilding* second = nc ? FBreference : FBproposed;
    ExecuteBuilding(first);
    if (go()) ExecuteBuilding(second);
    if (go()) ExecuteBuilding(FBproposed2);
}

void TXJNaru2Rule::InitVar()
{
    TXJCustomRule::InitVar();
    if (FBproposed2) FBproposed2->InitVar();
}

void TXJNaru2Rule::LoadVar(const plat::TStringList& sl)
{
    TXJCustomRule::LoadVar(sl);
    // LoadVar compares the raw "SPB" value with "1", while LoadInfo trims it first.
    FPartialBuilding = sl.Values("SPB") == "1";
}

void TXJNaru2Rule::ExecuteInfoFinAid(plat::TStringList& sl)
{
    TXJCustomRule::ExecuteInfoFinAid(sl);
    // Written as "1" or "0", the form LoadVar and LoadInfo read back.
    SetListValue(sl, "SPB", FPartialBuilding ? "1" : "0");
}

void TXJNaru2Rule::LoadInfo(const plat::TStringList& sl)
{
    TXJCustomRule::LoadInfo(sl);
    FPartialBuilding = plat::Trim(sl.Values("SPB")) == "1";
}

std::int32_t TXJNaru2Rule::GetTotalDOE2Runs() const
{
    // An enabled second proposed building adds three runs to the base count.
    return TXJCustomRule::GetTotalDOE2Runs() + (FBproposed2 && FBproposed2->Enabled() ? 3 : 0);
}

void TXJNaru2Rule::ResetFinancialAid()
{
    TXJCustomRule::ResetFinancialAid();
    // Cleared with the rest, so a computation that returns early leaves no minimum from an earlier
    // one.
    FStudyMinAid = 0;
}

double TXJNaru2Rule::GetPartSavings(int Part)
{
    // Part 0 and part 1 split the eligible savings G, part 2 is their sum, and any other part
    // gives 0; every part is 0 when the project is not eligible.
    if (!GetIsEligible()) return 0;
    if (Part == 2) return GetPartSavings(0) + GetPartSavings(1);
    if (Part != 0 && Part != 1) return 0;
    // o decides, as in GetElectricalSavings, whether mazout counts with electricity.
    const bool o = GetMazoutSavingsOk();
    auto kwh = [this](const TXJCustomBuilding* b, TXJEnergyType e) { return BuildingKwh(b, e); };
    auto total = [](const TXJCustomBuilding* b) { return b ? b->TotalKwhConsumption() : 0; };
    auto elecFuel = [&](const TXJCustomBuilding* b) { return kwh(b, etElectricity) + (o ? kwh(b, etMazoutOil) : 0); };
    // addOn0 is slot 0's add-on savings in electricity, plus mazout when it counts.
    const double addOn0 = AddOnKwhSavings(0, etElectricity) + (o ? AddOnKwhSavings(0, etMazoutOil) : 0);
    const double G = GetEligibleSavings();
    const TXJCustomBuilding* ref = Breference();
    const TXJCustomBuilding* pro = Bproposed();
    const TXJCustomBuilding* pro2 = FBproposed2;
    double part0 = 0;
    double part1 = 0;
    // In every case one part is computed and the other is G minus it, so part 0 plus part 1 always
    // equals G.
    switch (GetFinancialAidVersion()) {
    case 6:   // KAL 4.1
        // Version 6 measures part 1 between the reference and the second proposed building,
        // floored at 0; part 0 is what remains of G.
        part1 = std::max(0.0,
                         std::min(elecFuel(ref) - elecFuel(pro2) + GetEnergyAddOnSavings(etElectricity) - addOn0,
                                  total(ref) - total(pro2) + TotalAddOnKwhSavings() - GetSlotAddOnSavings(0)));
        part0 = G - part1;
        break;
    case 7:   // KAL 4.2
        // Version 7 measures part 0 between the second proposed and the proposed building, within
        // 0 and G.
        part0 =
            std::max(0.0, std::min(elecFuel(pro2) - elecFuel(pro) + GetEnergyAddOnSavings(etElectricity) - addOn0, G));
        part1 = G - part0;
        break;
    default: {
        // Other versions use electrical or total savings, as EligibleSavingsIsElectric chooses.
        // Example: G 1000 and x 1200 give part 0 = 1000 and part 1 = 0; x -50 gives 0 and 1000.
        const double x = EligibleSavingsIsElectric() ? elecFuel(pro2) - elecFuel(pro) + addOn0
                                                     : total(pro2) - total(pro) + GetSlotAddOnSavings(0);
        part0 = std::max(0.0, std::min(x, G));
        part1 = G - part0;
        break;
    }
    }
    return Part == 0 ? part0 : part1;
}

void TXJNaru2Rule::ComputeFinancialAid()
{
    ResetFinancialAid();
    const double R = Breference() ? Breference()->TotalKwhConsumption() : 0;
    double G = GetEligibleSavings();
    // No aid without reference consumption or positive eligible savings; !(x > 0) also catches
    // NaN.
    if (!(R > 0) || !(G > 0)) return;
    const int L = static_cast<int>(GetFinancialLevels());
    // The study minimum is set only after these checks, so GetStudyFinancialAid adds it only to a
    // computed aid.
    FStudyMinAid = ProjectVarF("STMIN", 0);
    const double r = GetEligibleSavingsRatio();
    G = GetEligibleSavings();
    if (L <= 0) return;
    // The two parts take the place of projects: row 0 is part 0 and row 1 part 1.
    CheckAidTableSize(2, L);
    // Each part's share of G; as the parts add up to G, the shares add up to 1.
    const double share[2] = {GetPartSavings(0) / G, GetPartSavings(1) / G};

    TXJProject* project = Project();
    // "AIDEU" at the utility gives suffix u; AIDA+u holds part 0's rates and AIDB+u part 1's, and
    // "NIV0" the level bounds by project type.
    const std::string u = ProjectVarS("AIDEU", project ? static_cast<int>(project->ElectricUtility()) : 0);
    const std::vector<double> rateA = ProjectVarList("AIDA" + u, L + 1, ptUndefined);
    const std::vector<double> rateB = ProjectVarList("AIDB" + u, L + 1, ptUndefined);
    const std::vector<double> N = ProjectVarList("NIV0", L + 1, project ? project->TypeOf() : ptUndefined);
    double E = 0;
    for (int i = 0; i < L; ++i) {
        // A partial building puts the whole ratio r in the first level (cap 100%); otherwise level
        // i ends at N[i + 1] percent.
        const double cap = FPartialBuilding ? 1 : N[static_cast<std::size_t>(i + 1)] / 100;
        // kWh of level i not yet counted. Example: R 50000, r 0.15 and N 10, 20 give 5000 in level
        // 1 and min(0.15, 0.2) × 50000 - 5000 = 2500 in level 2.
        double h = std::min(r, cap) * R - E;
        // Less than 1 kWh, negative or NaN counts as nothing.
        if (!(h >= 1)) h = 0;
        for (int j = 0; j < 2; ++j) {
            const double rate = (j == 0 ? rateA : rateB)[static_cast<std::size_t>(i + 1)];
            SetFinDetails(j, i, 0, N[static_cast<std::size_t>(i)]);
            SetFinDetails(j, i, 1, FPartialBuilding ? 100 : N[static_cast<std::size_t>(i + 1)]);
            SetFinDetails(j, i, 2, h * share[j]);
            SetFinDetails(j, i, 3, rate);
            // A part's aid in the level is its share of the level's kWh times its own rate.
            SetFinancial(j, i, h * share[j] * rate);
        }
        E += h;
    }
}

double TXJNaru2Rule::GetGroupAid(int Group)
{
    // Sums a row over levels 0 to AidNlev().
    auto row = [this](int g) {
        double t = 0;
        for (int l = 0; l <= AidNlev(); ++l) t += Financial(g, l);
        return t;
    };
    double t = 0;
    // Group 0 or 1 is a part's row, group 2 both; any other group gives 0 and the sum is rounded
    // half-even to cents.
    if (Group == 0 || Group == 1)
        t = row(Group);
    else if (Group == 2)
        t = row(0) + row(1);
    return plat::RoundHalfEven(t, 2);
}

double TXJNaru2Rule::GetTotalFinancialAid() { return GetGroupAid(2); }

double TXJNaru2Rule::GetFullFinancialAid() { return GetTotalFinancialAid(); }

// NARU2 reads a single ratio, "RAT" at index 0, for every building category.
double TXJNaru2Rule::GetFinancialAidRatio() { return ProjectVarF("RAT", 0); }

double TXJNaru2Rule::GetFinancialAidMax()
{
    // The ratio applied to eligible savings, rounded to cents.
    return plat::RoundHalfEven(GetFinancialAidRatio() * GetEligibleSavings(), 2);
}

// Bonus: the study aid ratio times the full aid, rounded to cents.
double TXJNaru2Rule::StudyBonusAid() { return plat::RoundHalfEven(GetStudyAidRatio() * GetFullFinancialAid(), 2); }

double TXJNaru2Rule::GetStudyFinancialAid()
{
    if (!GetIsEligible()) return 0;
    // Bonus plus the STMIN minimum, capped at the study maximum: bonus 800, minimum 1000 and
    // maximum 1500 give 1500.
    return std::min(StudyBonusAid() + FStudyMinAid, GetStudyMaximumAid());
}

// ---- TXJDovRule

TXJDovRule::TXJDovRule(TXJCustomCalculation* cCalculation) : TXJDovRule(cCalculation, rtDov) {}

TXJDovRule::TXJDovRule(TXJCustomCalculation* cCalculation, TXJRuleType cTypeOf) : TXJCustomRule(cCalculation, cTypeOf)
{
    // Set in the constructor, so the rule uses the project's weather from creation on.
    SetWeatherOfProject();
}

void TXJDovRule::AfterConstruction()
{
    TXJCustomRule::AfterConstruction();
    // Only the building that matches the project type is enabled, reference for an existing
    // building and proposed for new construction; an undefined type disables both. Each is
    // unlinked from the other, so neither is derived from it.
    const TXJProjectType type = Project() ? Project()->TypeOf() : ptUndefined;
    if (FBreference) {
        FBreference->SetEnabled(type == ptExistingBuilding);
        FBreference->SetOtherBuilding(nullptr);
    }
    if (FBproposed) {
        FBproposed->SetEnabled(type == ptNewConstruction);
        FBproposed->SetOtherBuilding(nullptr);
    }
    SetDoEstDemand(true);
    SetDoHrSimAnalysis(true);
    SetDoHrReports(true);
    SetDoIdSurface(true);
    SetGoAutoSizeALL(false);
}

// ---- TXJDovAsRule

TXJDovAsRule::TXJDovAsRule(TXJCustomCalculation* cCalculation) : TXJDovRule(cCalculation, rtDovAS) {}

void TXJDovAsRule::AfterConstruction()
{
    TXJDovRule::AfterConstruction();
    // Same settings as DOV, without the hourly simulation analysis.
    SetDoHrSimAnalysis(false);
}

// ---- TXJXJRule

TXJXJRule::TXJXJRule(TXJCustomCalculation* cCalculation) : TXJXJRule(cCalculation, rtXJnc) {}

TXJXJRule::TXJXJRule(TXJCustomCalculation* cCalculation, TXJRuleType cTypeOf) : TXJNaruRule(cCalculation, cTypeOf)
{
    // XJ keeps the NARU behaviour but, like DOV, uses the project's weather.
    SetWeatherOfProject();
}

void TXJXJRule::AfterConstruction()
{
    TXJNaruRule::AfterConstruction();
    SetDoIdSurface(true);
    SetDoHrReports(true);
    // After NARU's defaults, XJ adds identity surfaces and hourly reports and keeps automatic
    // sizing of everything on.
    SetGoAutoSizeALL(true);
}

// ---- TXJXJ2Rule

TXJXJ2Rule::TXJXJ2Rule(TXJCustomCalculation* cCalculation) : TXJXJRule(cCalculation, rtXJnecb) {}

TXJXJ2Rule::~TXJXJ2Rule()
{
    // Releases the variable list first and then the variable file that CodeValue reads through.
    FslVar.reset();
    FvarFile.reset();
}

void TXJXJ2Rule::AfterConstruction()
{
    TXJXJRule::AfterConstruction();
    // FZoneIndex stays 0 until SetBuildingRules reads the project's thermal zone.
    FZoneIndex = 0;
    FvarFile = XJCreate<TXJvarFile>();
    FslVar = std::make_unique<plat::TStringList>();
    // Copies the "V.CNEB" section of the variable library when one is loaded; without it the list
    // stays empty and CodeValue gives -1.
    if (TXJInputFile* lib = SimulationGlobals().VariableLibrary.Get()) FslVar->Assign(*lib->GetStrings("V.CNEB"));
}

// ---- Derivation shared by the rule classes

namespace {

TXJOutsideWindow* WindowOfSpace(const TXJCustomBuildingSpace* s, int o)
{
    // Callers loop over oNorth to oWest as integers; the cast turns each back into an orientation.
    return s->OutsideWindows().WindowOfOrientation(static_cast<TXJOrientation>(o));
}

TXJOutsideWall* WallOfSpace(const TXJCustomBuildingSpace* s, int o)
{
    return s->OutsideWalls().WallOfOrientation(static_cast<TXJOrientation>(o));
}

// The first space the system serves becomes an identity space (the NARU substitute systems).
void MarkFirstSpace(TXJHvacCustomSystem* s)
{
    // A system that serves no space marks nothing.
    if (s->BuildingSpaces().Count() > 0) s->BuildingSpaces().Items(0)->SetIdentity(1);
}

TXJCustomHeating* HeatingItem(TXJHvacCustomSystem* s, TXJHeatingItemType Type)
{
    // nullptr when the system has no heating system.
    return s->HeatingSystem() ? s->HeatingSystem()->Heatings().ItemOfType(Type) : nullptr;
}

void SetSourceType(TXJCustomHeating* Item, TXJHeatingSource Type)
{
    // A null item is ignored, so callers pass HeatingItem results without checking them.
    if (Item) Item->Source().SetTypeOf(Type);
}

// A missing item reads as hsNone.
TXJHeatingSource SourceType(const TXJCustomHeating* Item) { return Item ? Item->Source().TypeOf() : hsNone; }

// A value of a line of the load view read by an enumeration index; -1 when absent.
double LoadLineValue(const std::string& Name, int Index)
{
    const TXJvarFile* view = SimulationGlobals().LoadView.Get();
    return view ? view->GetVarF(Name, Index) : -1;
}

// A tower of a second proposed building resetting on the wet bulb regulates no better than the reference's.
void LimitTowerRegulation(TXJCoolingTower* Tower, const TXJCoolingTower* Other)
{
    // Only a tower that resets on the wet bulb is changed. It takes the other tower's mode, or a
    // fixed temperature when the other tower is missing or undefined: against a reference on fixed
    // temperature, the tower moves to fixed temperature.
    if (!Tower || Tower->RegulationMode() != wtrWetBulbReset) return;
    const TXJWaterTowerRegulation mode = Other ? Other->RegulationMode() : wtrUndefined;
    Tower->SetRegulationMode(mode == wtrUndefined ? wtrFixedTemperature : mode);
}

// The system types a rule retires: 6 -> 7; 8, 10 and 11 -> 9. NARU also retires 2 and 13 (-> 4) and 3 and 12
// (-> 5), the first space served becoming an identity space; the later rules retire 3 (-> 12) and keep 2, 12
// and 13.
enum TRetiredTypes : std::uint8_t { rsNaru, rsLater };

void ReplaceRetiredSystemTypes(TXJHvacCustomSystem* HvacSystem, TRetiredTypes Retired)
{
    // A null system is ignored.
    if (!HvacSystem) return;
    const bool naru = Retired == rsNaru;
    // Only NARU's substitutions mark the first space served; the later rules' plain type changes
    // do not.
    auto substitute = [HvacSystem](TXJHvacSystemType Type) {
        HvacSystem->SetTypeOf(Type);
        MarkFirstSpace(HvacSystem);
    };
    switch (HvacSystem->TypeOf()) {
    case sys2:
    case sys13:
        if (naru) substitute(sys4);
        break;
    case sys3:
        if (naru)
            substitute(sys5);
        else
            HvacSystem->SetTypeOf(sys12);
        break;
    case sys12:
        if (naru) substitute(sys5);
        break;
    case sys6: HvacSystem->SetTypeOf(sys7); break;
    case sys8:
    case sys10:
    case sys11: HvacSystem->SetTypeOf(sys9); break;
    default: break;
    }
    // Always called, even when the type did not change, so the system's flags follow its final
    // type.
    HvacSystem->SetSystemFlags();
}

}   // namespace

// ---- TXJNaruRule derivation

void TXJNaruRule::SetBuildingSpaceRules(TXJCustomBuildingSpace* BuildingSpace)
{
    TXJCustomRule::SetBuildingSpaceRules(BuildingSpace);
    // Checked after the base call, which receives the null as well.
    if (!BuildingSpace) return;
    const TXJProjectBuildingType mode = GetMode();
    TXJCustomBuildingSpace* other = BuildingSpace->OtherBuildingSpace();
    TXJCookingSpec& cooking = BuildingSpace->CookingSpec();
    // BE proposed and NC reference set cooking repartition slot 0 to the computed electrical
    // power; NC reference first turns off the forced-convection range and induction plate, so they
    // are already off when that power is computed.
    if (mode == pBEpro || mode == pNCref) {
        if (mode == pNCref) {
            cooking.SetElectricForcedConvectionRange(false);
            cooking.SetElectricInductionPlate(false);
        }
        cooking.SetRepartition(0, cooking.GetComputedElectricalPower());
    }
    if (mode == pBEpro || mode == pNCpro) {
        // NC proposed also gives the other space (its reference) standard range hoods before the
        // flow is recomputed.
        if (mode == pNCpro && other) other->CookingSpec().RangeHoods().SetTypeOf(rhtStandard);
        cooking.RangeHoods().SetFlow(cooking.RangeHoods().GetComputedFlow());
    }
    TXJLightingSpec& lighting = BuildingSpace->ElectricalLoad().LightingSpec();
    // Lighting density becomes the computed density in these three modes; NC proposed first resets
    // repartition slot 0.
    if (mode == pBEref || mode == pBEpro || mode == pNCpro) {
        if (mode == pNCpro) lighting.ResetRepartition(0);
        lighting.SetDensity(lighting.GetComputedDensity());
    }
    // The rest applies only to the NC reference.
    if (mode != pNCref) return;
    lighting.ResetRepartition(0);
    lighting.SetRegulationType(ilrNone);
    BuildingSpace->SetSCRRegulators(false);
    BuildingSpace->SetElectronicThermostats(false);
    BuildingSpace->SetRadiantFloor(false);
    const TXJvarFile* load = SimulationGlobals().LoadView.Get();
    // The insulation type is read from the load view as the surface's tag plus "_PRO" or "_REF",
    // depending on the building's type, at the project's region; -1 without a view.
    const std::string kind = Building() && Building()->TypeOf() == buProposed ? "PRO" : "REF";
    const int region = Project() ? static_cast<int>(Project()->Region()) : 0;
    for (TXJCustomOutsideSurface* s : {static_cast<TXJCustomOutsideSurface*>(&BuildingSpace->UnderGround()),
                                       static_cast<TXJCustomOutsideSurface*>(&BuildingSpace->Floor())}) {
        // The thermal transmission factor is zeroed for both the underground surface and the
        // floor, whatever the library gives.
        s->SetThermTransFac(0);
        const int type = load ? load->GetVarI(s->GetSurfaceTag() + "_" + kind, region) : -1;
        // An insulation type the library does not give leaves the surface's own.
        if (type >= 0) s->SetIsolationType(type);
    }
}

void TXJNaruRule::SetHvacSystemNewTypeRules(TXJHvacCustomSystem* HvacSystem)
{
    ReplaceRetiredSystemTypes(HvacSystem, rsNaru);
}

void TXJNaruRule::SetHeatingRules(TXJHvacCustomSystem* HvacSystem)
{
    if (!HvacSystem) return;
    TXJCustomHeating* ventilation = HeatingItem(HvacSystem, hitVentilation);
    TXJCustomHeating* pre = HeatingItem(HvacSystem, hitPreHeat);
    TXJCustomHeating* terminal = HeatingItem(HvacSystem, hitZoneHeat);
    TXJCustomHeating* baseboard = HeatingItem(HvacSystem, hitBaseBoard);
    // Read before a heat pump is replaced, so the baseboard choice below still sees hsHeatPump,
    // which is neither electric nor hot water, and never copies it.
    const TXJHeatingSource before = SourceType(ventilation);
    if (before == hsHeatPump) SetSourceType(ventilation, hsElectricity);
    auto electricOrHotWater = [](TXJHeatingSource s) { return s == hsElectricity || s == hsHotWater; };
    switch (HvacSystem->TypeOf()) {
    case sys1:
    case sys2:
    case sys4:
    case sys12:
    case sys13:
        SetSourceType(pre, hsNone);
        SetSourceType(terminal, hsNone);
        break;
    case sys3:
        SetSourceType(ventilation, hsHotWater);
        SetSourceType(pre, hsNone);
        SetSourceType(terminal, hsNone);
        break;
    case sys5: SetSourceType(terminal, hsNone); break;
    case sys6:
    case sys7:
    case sys8:
    case sys9:
    case sys10:
    case sys11:
        // Only a baseboard without a source gets one: the zone-heating source when electric or hot
        // water, else the ventilation's original source when it is; e.g. zone heating hsNone and
        // ventilation hsHotWater give a hot-water baseboard.
        if (baseboard && baseboard->Source().TypeOf() == hsNone) {
            if (electricOrHotWater(SourceType(terminal)))
                SetSourceType(baseboard, SourceType(terminal));
            else if (electricOrHotWater(before))
                SetSourceType(baseboard, before);
        }
        // Among these types, only 6 and 7 also lose their preheat.
        if (HvacSystem->TypeOf() == sys6 || HvacSystem->TypeOf() == sys7) SetSourceType(pre, hsNone);
        break;
    default: break;
    }
}

void TXJNaruRule::SetPlantAssignmentRules()
{
    TXJCustomRule::SetPlantAssignmentRules();
    const TXJProjectBuildingType mode = GetMode();
    // Only BE proposed and NC reference change exterior lighting.
    if ((mode != pBEpro && mode != pNCref) || !Building()) return;
    TXJExteriorLighting& light = Building()->PlantAssign().ExteriorLighting();
    if (mode == pNCref) {
        // NC reference gets high-pressure sodium, 100% replacement, no centralized control and 0%
        // regulation before its power is computed.
        light.SetTypeOf(elHighPressureSodium);
        light.SetReplacementPourcentage(100);
        light.SetCentralizedControl(false);
        light.SetRegulationPourcentage(0);
    }
    // The nominal power is set after those settings, so it is computed from them.
    light.SetNominalPower(light.GetComputedPower());
}

// ---- TXJNaru2Rule derivation

bool TXJNaru2Rule::IsSecondProposed() const { return FBproposed2 && Building() == FBproposed2; }

void TXJNaru2Rule::SetBuildingRules(TXJCustomBuilding* cBuilding)
{
    TXJCustomRule::SetBuildingRules(cBuilding);
    // Applies only to the second proposed building in a proposed mode with an other building.
    if (!InMode({pBEpro, pNCpro}) || !IsSecondProposed() || !OtherBuilding()) return;
    TXJExitSignsSpec& signs = Building()->ExitSigns();
    // Exit signs keep the lower of the two enumeration ordinals.
    signs.SetTypeOf(std::min(signs.TypeOf(), OtherBuilding()->ExitSigns().TypeOf()));
}

void TXJNaru2Rule::SetBuildingSpaceRules(TXJCustomBuildingSpace* BuildingSpace)
{
    TXJNaruRule::SetBuildingSpaceRules(BuildingSpace);
    if (!BuildingSpace) return;
    const TXJProjectBuildingType mode = GetMode();
    TXJCustomBuildingSpace* other = BuildingSpace->OtherBuildingSpace();
    // second marks the second proposed building in a proposed mode.
    const bool second = (mode == pBEpro || mode == pNCpro) && IsSecondProposed();
    if (second && other) {
        TXJLightingSpec& l = BuildingSpace->ElectricalLoad().LightingSpec();
        const TXJLightingSpec& ol = other->ElectricalLoad().LightingSpec();
        // Lighting regulations are compared by their LIGHT_REG value in the load view; a higher
        // value gives way to the other's type and density (BE proposed: the other's density; NC
        // proposed: its own original density), then the computed density. Without a view both
        // sides read -1 and nothing changes.
        if (LoadLineValue("LIGHT_REG", l.RegulationType()) > LoadLineValue("LIGHT_REG", ol.RegulationType())) {
            l.SetRegulationType(ol.RegulationType());
            l.SetDensity(mode == pBEpro ? ol.Density() : l.OriginalDensity());
            l.SetDensity(l.GetComputedDensity());
        }
        TXJRangeHoods& h = BuildingSpace->CookingSpec().RangeHoods();
        const TXJRangeHoods& oh = other->CookingSpec().RangeHoods();
        // Range hoods follow the same rule with EXHAUST_REP: a higher value takes the other's type
        // and flow, then the computed flow.
        if (LoadLineValue("EXHAUST_REP", h.TypeOf()) > LoadLineValue("EXHAUST_REP", oh.TypeOf())) {
            h.SetTypeOf(oh.TypeOf());
            h.SetFlow(oh.GetFlow());
            h.SetFlow(h.GetComputedFlow());
        }
    }
    // In BE proposed, a second proposed space's night setback, when on, becomes the other space's
    // only when its system has an other system.
    if (mode == pBEpro && IsSecondProposed() && other && BuildingSpace->NightSetBack()) {
        TXJHvacCustomSystem* system = BuildingSpace->HvacSystem();
        if (system && system->OtherSystem()) BuildingSpace->SetNightSetBack(other->NightSetBack());
    }
    // NC reference spaces get electronic thermostats unless the project is a MURB; without a
    // project they get them too.
    if (mode == pNCref && (!Project() || Project()->BuildingVocation() != bvMURB))
        BuildingSpace->SetElectronicThermostats(true);
    if (second && other && OtherBuilding() && Building()) {
        // Counters and cold rooms of this space are paired with those of the other space in the
        // other building, and only when the system has them.
        if (TXJHvacCustomSystem* system = BuildingSpace->HvacSystem()) {
            if (system->HasRefrigeratedCounter())
                SetCountersRules(Building()->RefrigeratedCounters().CounterOfSpace(BuildingSpace),
                                 OtherBuilding()->RefrigeratedCounters().CounterOfSpace(other));
            if (system->HasColdRoom())
                SetColdRoomsRules(Building()->ColdRooms().ColdRoomOfSpace(BuildingSpace),
                                  OtherBuilding()->ColdRooms().ColdRoomOfSpace(other));
        }
    }
}

void TXJNaru2Rule::SetHvacSystemRules(TXJHvacCustomSystem* HvacSystem)
{
    TXJNaruRule::SetHvacSystemRules(HvacSystem);
    if (!HvacSystem) return;
    const TXJProjectBuildingType mode = GetMode();
    TXJHvacCustomSystem* other = HvacSystem->OtherSystem();
    TXJHvacVentilationSystem& v = HvacSystem->VentilationSystem();
    // The NC reference takes from its other system: water-loop recovery when the other supplies
    // air with recovery, the set-point reset, and, for a true HVAC system, the return-air setting.
    if (mode == pNCref && other) {
        if (other->IsAirSupplierAndHasRecovery()) {
            v.RecoverySystem().SetEnabled(true);
            v.RecoverySystem().SetTypeOf(hrtWaterLoop);
        }
        v.SetSetPointReset(other->VentilationSystem().SetPointReset());
        if (HvacSystem->IsTrueHVAC())
            v.ReturnAirSystem().SetEnabled(other->VentilationSystem().ReturnAirSystem().Enabled());
    }
    // The rest applies only to the second proposed building in a proposed mode.
    if ((mode != pBEpro && mode != pNCpro) || !IsSecondProposed() || !other) return;
    const TXJHvacVentilationSystem& ov = other->VentilationSystem();
    // min on enumerations: the input-air temperature mode keeps the lower ordinal of the two.
    v.SetInputAirTemperatureMode(std::min(v.InputAirTemperatureMode(), ov.InputAirTemperatureMode()));
    // A set-point reset or CO2 sensor that is on is kept only if the other system has it; one that
    // is off stays off.
    if (v.SetPointReset()) v.SetSetPointReset(ov.SetPointReset());
    v.ReturnAirSystem().SetEnabled(ov.ReturnAirSystem().Enabled());
    if (v.OutsideAirSystem().CO2Sensor()) v.OutsideAirSystem().SetCO2Sensor(ov.OutsideAirSystem().CO2Sensor());
    // BE proposed also limits centralized control that way and takes the lower outside-air control
    // ordinal.
    if (mode == pBEpro) {
        if (v.CentralizedControl()) v.SetCentralizedControl(ov.CentralizedControl());
        v.OutsideAirSystem().SetControl(std::min(v.OutsideAirSystem().Control(), ov.OutsideAirSystem().Control()));
    }
}

void TXJNaru2Rule::SetHvacSystemNewTypeRules(TXJHvacCustomSystem* HvacSystem)
{
    ReplaceRetiredSystemTypes(HvacSystem, rsLater);
}

void TXJNaru2Rule::SetPlantAssignmentRules()
{
    TXJNaruRule::SetPlantAssignmentRules();
    if (!Building()) return;
    const TXJProjectBuildingType mode = GetMode();
    TXJPlantAssignment& pa = Building()->PlantAssign();
    // NC reference loops lose their temperature reset.
    if (mode == pNCref)
        for (TXJCustomWaterLoop* loop : {pa.HotWaterLoop(), pa.ChilledWaterLoop()})
            if (loop) loop->SetTempReset(false);
    if ((mode != pBEpro && mode != pNCpro) || !IsSecondProposed() || !OtherBuilding()) return;
    TXJPlantAssignment& opa = OtherBuilding()->PlantAssign();
    TXJExteriorLighting& light = pa.ExteriorLighting();
    const TXJExteriorLighting& olight = opa.ExteriorLighting();
    // Centralized control that is on stays on only if the other has it, and the regulation
    // percentage is capped at the other's.
    if (light.CentralizedControl()) light.SetCentralizedControl(olight.CentralizedControl());
    if (light.RegulationPourcentage() > olight.RegulationPourcentage())
        light.SetRegulationPourcentage(olight.RegulationPourcentage());
    LimitTowerRegulation(pa.GetCoolingTower(), opa.GetCoolingTower());
}

void TXJNaru2Rule::SetPlantRules()
{
    TXJNaruRule::SetPlantRules();
    if (!InMode({pBEpro, pNCpro}) || !IsSecondProposed() || !OtherBuilding()) return;
    // The plant's tower gets the same limit as the plant assignment's in SetPlantAssignmentRules.
    LimitTowerRegulation(Building()->Plant().GetCoolingTower(), OtherBuilding()->Plant().GetCoolingTower());
}

void TXJNaru2Rule::SetRefrigerationRules(TXJObject* Equipment, TXJObject* OtherEquipment)
{
    TXJNaruRule::SetRefrigerationRules(Equipment, OtherEquipment);
    auto* eq = dynamic_cast<TXJCustomRefrigerationEquipment*>(Equipment);
    // Objects that are not refrigeration equipment stop after the base call.
    if (!eq) return;
    const TXJProjectBuildingType mode = GetMode();
    // NC reference equipment recovers heat at 50% condensation.
    if (mode == pNCref) eq->SetHeatRecovery(rhrtCondensation50pc);
    const auto* other = dynamic_cast<const TXJCustomRefrigerationEquipment*>(OtherEquipment);
    if ((mode != pBEpro && mode != pNCpro) || !IsSecondProposed() || !other) return;
    TXJTemperatureLevels& levels = eq->TemperatureLevels();
    const TXJTemperatureLevels& otherLevels = other->TemperatureLevels();
    // Levels are paired by index up to the shorter list; extra levels keep their settings.
    for (int i = 0; i < std::min(levels.Count(), otherLevels.Count()); ++i) {
        TXJCustomTemperatureLevel* l = levels.Items(i);
        const TXJCustomTemperatureLevel* o = otherLevels.Items(i);
        // Lighting regulation and subcooling that are on stay on only if the paired level has
        // them, and thermostatic defrost control takes the paired level's control.
        if (l->LightingRegulation()) l->SetLightingRegulation(o->LightingRegulation());
        if (l->SubCooling()) l->SetSubCooling(o->SubCooling());
        if (l->DefrostControl() == rdfcThermostatic) l->SetDefrostControl(o->DefrostControl());
    }
    // The discharge pressure control is copied as it is, with no comparison.
    eq->SetDischargePressureControl(other->DischargePressureControl());
}

void TXJNaru2Rule::SetCountersRules(TXJObject* Equipment, TXJObject* OtherEquipment)
{
    TXJNaruRule::SetCountersRules(Equipment, OtherEquipment);
    auto* eq = dynamic_cast<TXJCustomRefrigerationEquipment*>(Equipment);
    const auto* other = dynamic_cast<const TXJCustomRefrigerationEquipment*>(OtherEquipment);
    if (!eq || !other || !InMode({pBEpro, pNCpro}) || !IsSecondProposed()) return;
    // Anti-fogging is copied only when the other has one; raftNone on the other side leaves this
    // one's own.
    if (other->AntiFogging() != raftNone) eq->SetAntiFogging(other->AntiFogging());
}

// ---- DOV derivation

void TXJDovRule::SetBuildingSpaceRules(TXJCustomBuildingSpace* BuildingSpace)
{
    TXJCustomRule::SetBuildingSpaceRules(BuildingSpace);
    if (!BuildingSpace) return;
    // Every DOV space, in every mode, gets night setback, electronic thermostats and fixed
    // no-frame windows.
    BuildingSpace->SetNightSetBack(true);
    BuildingSpace->SetElectronicThermostats(true);
    TXJOutsideWindows& windows = BuildingSpace->OutsideWindows();
    for (int i = 0; i < windows.Count(); ++i) windows.Items(i)->SetTypeOf(wtFixedNoFrame);
    // NC proposed also resets lighting slot 0 to the computed density and recomputes the hood flow
    // through the project from the current flow, the standard type and its own type.
    if (GetMode() != pNCpro) return;
    TXJLightingSpec& lighting = BuildingSpace->ElectricalLoad().LightingSpec();
    lighting.ResetRepartition(0);
    lighting.SetDensity(lighting.GetComputedDensity());
    TXJRangeHoods& hoods = BuildingSpace->CookingSpec().RangeHoods();
    if (Project()) hoods.SetFlow(Project()->GetComputedRangeHoodFlow(hoods.GetFlow(), rhtStandard, hoods.TypeOf()));
}

void TXJDovAsRule::SetSystemsPlantRules()
{
    TXJDovRule::SetSystemsPlantRules();
    TXJCustomBuilding* b = Building();
    if (!b) return;
    // Sys-plant runs and plant autosizing start off; they turn on only through the loop below.
    b->SetGoSysPlant(false);
    b->SetGoAutoSize(dstPLANT, false);
    TXJHvacSystems& systems = b->HvacSystems();
    for (int j = 0; j < systems.Count(); ++j) {
        TXJHvacCustomSystem* s = systems.Items(j);
        if (!s->IsTrueHVAC()) continue;
        TXJHvacVentilationSystem& v = s->VentilationSystem();
        // A true HVAC system supplying more than its autosized flow is brought down to it, and
        // plant autosizing is turned on.
        if (v.Supply() > v.FlowAutoSized()) {
            v.SetSupply(v.FlowAutoSized());
            b->SetGoAutoSize(dstPLANT, true);
        }
    }
    // Example: supply 5000 against 4000 autosized gives 4000, plant autosizing on and GoSysPlant
    // off; with no clamp, GoSysPlant is on.
    b->SetGoSysPlant(!b->GetGoAutoSize(dstPLANT));
}

// ---- TXJXJRule derivation

void TXJXJRule::SetBuildingSpaceRules(TXJCustomBuildingSpace* BuildingSpace)
{
    TXJNaruRule::SetBuildingSpaceRules(BuildingSpace);
    if (!BuildingSpace) return;
    const TXJProjectBuildingType mode = GetMode();
    // Night setback is on in every XJ space.
    BuildingSpace->SetNightSetBack(true);
    // Electronic thermostats are on everywhere except NC reference spaces of a MURB project.
    BuildingSpace->SetElectronicThermostats(mode != pNCref || !Project() || Project()->BuildingVocation() != bvMURB);
    if (mode != pNCpro || !Project()) return;
    for (int o = oNorth; o <= oWest; ++o) {
        TXJOutsideWindow* w = WindowOfSpace(BuildingSpace, o);
        // NC proposed windows without a defined glass type keep their values.
        if (!w || w->GlassType() == gtUndefined) continue;
        const double u = Project()->GetGlassConductance(w->GlassType(), w->TypeOf());
        // The project's conductance and CARS for the glass and window type apply only when not
        // negative; a negative value keeps the window's own.
        if (u >= 0) w->SetGlassConductance(u);
        const double cars = Project()->GetGlassCars(w->GlassType(), w->TypeOf());
        if (cars >= 0) w->SetCarsCoeff(cars);
    }
}

void TXJXJRule::SetHvacSystemRules(TXJHvacCustomSystem* HvacSystem)
{
    TXJNaruRule::SetHvacSystemRules(HvacSystem);
    // The rest applies only to the NC reference.
    if (!HvacSystem || GetMode() != pNCref) return;
    TXJHvacVentilationSystem& v = HvacSystem->VentilationSystem();
    if (TXJHvacCustomSystem* other = HvacSystem->OtherSystem()) {
        if (other->IsAirSupplierAndHasRecovery()) {
            v.RecoverySystem().SetEnabled(true);
            v.RecoverySystem().SetTypeOf(hrtWaterLoop);
        }
        v.SetSetPointReset(other->VentilationSystem().SetPointReset());
        if (HvacSystem->IsTrueHVAC())
            v.ReturnAirSystem().SetEnabled(other->VentilationSystem().ReturnAirSystem().Enabled());
    }
    // The cooling and heating systems are re-initialized after the copies above.
    if (HvacSystem->CoolingSystem()) HvacSystem->CoolingSystem()->InitVar();
    if (HvacSystem->HeatingSystem()) HvacSystem->HeatingSystem()->InitVar();
    if (HvacSystem->TypeOf() == sys2 && HvacSystem->CoolingSystem() && Project()) {
        TXJHvacCustomCoolingSystem* cooling = HvacSystem->CoolingSystem();
        // A type 2 system takes the project's cooling efficiency for its source type; a negative
        // value keeps its own.
        const double e = Project()->GetCoolingSystemEfficiency(cooling->TypeOfSource());
        if (e >= 0) cooling->SetEfficiency(e);
    }
}

void TXJXJRule::SetHvacSystemNewTypeRules(TXJHvacCustomSystem* HvacSystem)
{
    ReplaceRetiredSystemTypes(HvacSystem, rsLater);
}

void TXJXJRule::SetPlantAssignmentRules()
{
    // Set before the base call, for every mode, so NARU's nominal power in BE proposed and NC
    // reference is computed for high-pressure sodium.
    if (Building()) Building()->PlantAssign().ExteriorLighting().SetTypeOf(elHighPressureSodium);
    TXJNaruRule::SetPlantAssignmentRules();
    if (GetMode() != pNCref || !Building()) return;
    TXJPlantAssignment& pa = Building()->PlantAssign();
    // NC reference loops lose their temperature reset, as in NARU2.
    for (TXJCustomWaterLoop* loop : {pa.HotWaterLoop(), pa.ChilledWaterLoop()})
        if (loop) loop->SetTempReset(false);
}

void TXJXJRule::SetRefrigerationRules(TXJObject* Equipment, TXJObject* OtherEquipment)
{
    TXJNaruRule::SetRefrigerationRules(Equipment, OtherEquipment);
    auto* eq = dynamic_cast<TXJCustomRefrigerationEquipment*>(Equipment);
    if (!eq || GetMode() != pNCref) return;
    // NC reference equipment gets 50% condensation heat recovery.
    eq->SetHeatRecovery(rhrtCondensation50pc);
    const auto* other = dynamic_cast<const TXJCustomRefrigerationEquipment*>(OtherEquipment);
    TXJTemperatureLevels& levels = eq->TemperatureLevels();
    for (int i = 0; i < levels.Count(); ++i) {
        TXJCustomTemperatureLevel* l = levels.Items(i);
        // Every level gets thermostatic defrost control, and hot gas where the other's level at
        // the same index defrosts electrically.
        l->SetDefrostControl(rdfcThermostatic);
        if (other && i < other->TemperatureLevels().Count() &&
            other->TemperatureLevels().Items(i)->Defrosting() == rdftElectrical)
            l->SetDefrosting(rdftHotGas);
    }
}

void TXJXJRule::SetVentilationRules()
{
    TXJNaruRule::SetVentilationRules();
    if (GetMode() != pNCref || !Building()) return;
    TXJHvacSystems& systems = Building()->HvacSystems();
    for (int j = 0; j < systems.Count(); ++j) {
        TXJHvacCustomSystem* s = systems.Items(j);
        // In NC reference, type 7 systems use the bypass fan curve and type 9 the forward-curved
        // vanes curve; other types keep theirs.
        if (s->TypeOf() == sys7)
            s->VentilationSystem().SetFanCurve(vcByPass);
        else if (s->TypeOf() == sys9)
            s->VentilationSystem().SetFanCurve(vcFCvanes);
    }
}

// ---- TXJXJ2Rule derivation

double TXJXJ2Rule::CodeValue(const std::string& Name, int Index) const
{
    // The list maps a code name to a variable name in the variable file; -1 without list or file,
    // or when the name has no value, else that variable at Index.
    if (!FslVar || !FvarFile) return -1;
    const std::string text = FslVar->Values(Name);
    if (plat::Trim(text).empty()) return -1;
    return FvarFile->GetVarFL(text, Index);
}

void TXJXJ2Rule::SetBuildingRules(TXJCustomBuilding* cBuilding)
{
    // The code's limit is known before the base compares the geometry with it.
    if (Project()) {
        // Kept for SetBuildingSpaceRules, which reads envelope values at this zone.
        FZoneIndex = Project()->ThermalZone();
        const double wwr = CodeValue("REF_WWR", Project()->ReferenceCity());
        // Only a value found (not negative) changes the maximum window-to-wall ratio.
        if (wwr >= 0) SetWindowToWallRatioMax(wwr);
    }
    TXJXJRule::SetBuildingRules(cBuilding);
    if (Calculation()) {
        // Applied after the base rules: the automatic sizing limit is raised to 99999 and the
        // sizing ratio is turned off.
        Calculation()->SetMaxAutoSizing(99999.0);
        Calculation()->SetHaveSizingRatio(false);
    }
}

void TXJXJ2Rule::SetBuildingSpaceRules(TXJCustomBuildingSpace* BuildingSpace)
{
    TXJXJRule::SetBuildingSpaceRules(BuildingSpace);
    if (!BuildingSpace || GetMode() != pNCref) return;
    // Each value is read as "REF_" plus the surface tag at the zone index; a negative value leaves
    // that surface as it is.
    const double window = CodeValue("REF_" + BuildingSpace->OutsideWindows().SurfaceTag(), FZoneIndex);
    const double wall = CodeValue("REF_" + BuildingSpace->OutsideWalls().SurfaceTag(), FZoneIndex);
    const double roof = CodeValue("REF_" + BuildingSpace->Roof().GetSurfaceTag(), FZoneIndex);
    for (int o = oNorth; o <= oWest; ++o) {
        if (TXJOutsideWindow* w = WindowOfSpace(BuildingSpace, o); w && window >= 0) w->SetGlassConductance(window);
        if (TXJOutsideWall* w = WallOfSpace(BuildingSpace, o); w && wall >= 0) w->SetIsolation(wall);
    }
    if (roof >= 0) BuildingSpace->Roof().SetIsolation(roof);
}

void TXJXJ2Rule::SetPlantAssignmentRules()
{
    TXJXJRule::SetPlantAssignmentRules();
    if (GetMode() != pNCref || !Building() || !OtherBuilding()) return;
    // A loop resets its temperature unless the proposed one saves with a variable-speed drive.
    const TXJCustomBuilding* other = OtherBuilding();
    // Runs after XJ, which turned the reset off; each reference loop's reset is set again only
    // when the other building has the same loop.
    if (TXJCustomWaterLoop* hot = Building()->HotWaterLoop(); hot && other->HotWaterLoop())
        hot->SetTempReset(!other->HotWaterLoop()->GetVariableSpeedDrive());
    if (TXJCustomWaterLoop* chilled = Building()->ChilledWaterLoop(); chilled && other->ChilledWaterLoop())
        chilled->SetTempReset(!other->ChilledWaterLoop()->GetVariableSpeedDrive());
}

// ---- TXJInputFileRule

TXJInputFileRule::TXJInputFileRule(TXJCustomCalculation* cCalculation) : TXJCustomRule(cCalculation, rtFile)
{
    SetWeatherOfProject();
}

void TXJInputFileRule::AfterConstruction()
{
    TXJCustomRule::AfterConstruction();
    // Hourly reports on; only the proposed building is enabled and neither is linked to the other,
    // so the input file runs alone.
    SetDoHrReports(true);
    if (FBreference) {
        FBreference->SetEnabled(false);
        FBreference->SetOtherBuilding(nullptr);
    }
    if (FBproposed) {
        FBproposed->SetEnabled(true);
        FBproposed->SetOtherBuilding(nullptr);
    }
}
