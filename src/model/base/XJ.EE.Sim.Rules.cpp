#include "XJ.EE.Sim.Rules.h"

#include <algorithm>
#include <vector>

#include "Plat.Format.h"

#include "Plat.StringList.h"
#include "Plat.Text.h"
#include "TXJCustomBuilding.h"
#include "TXJCustomCalculation.h"
#include "TXJInputFile.h"
#include "TXJProject.h"
#include "TXJSimulationGlobals.h"
#include "TXJvarFile.h"
#include "XJ.EE.Sim.Abstract.h"
#include "XJ.EE.Sim.Doe2.ExtractType.h"
#include "XJ.typesunit.h"
#include "XJ.utils.h"

// ---- TXJNaruRule

TXJNaruRule::TXJNaruRule(TXJCustomCalculation* cCalculation) : TXJCustomRule(cCalculation, rtNaru) {}

TXJNaruRule::TXJNaruRule(TXJCustomCalculation* cCalculation, TXJRuleType cTypeOf)
    : TXJCustomRule(cCalculation, cTypeOf)
{
}

void TXJNaruRule::AfterConstruction()
{
    TXJCustomRule::AfterConstruction();
    SetFinancialAidVersionMax(TXJProject::FindVersionIndexByKalVersion(4.0));
    SetGoAutoSizeALL(true);
}

bool TXJNaruRule::GetMazoutSavingsOk()
{
    return ProjectVarI("AUTE", Project() ? static_cast<int>(Project()->ElectricUtility()) : 0) == 1;
}

double TXJNaruRule::GetElectricalSavings()
{
    double s = GetEnergySavings(etElectricity);
    if (GetMazoutSavingsOk()) s += GetEnergySavings(etMazoutOil);
    return s;
}

double TXJNaruRule::GetEligibleSavings()
{
    return std::max(0.0, std::min(GetElectricalSavings(), GetTotalKwhSavings()));
}

double TXJNaruRule::GetFinancialAidRatio()
{
    const std::string variant = std::to_string(ProjectVarI("RATV", GetFinancialAidVersion()));
    return ProjectVarF("RAT" + variant, Project() ? static_cast<int>(Project()->BuildingCategory()) : 0);
}

double TXJNaruRule::GetAllowedCostsFinancialAid()
{
    if (Project() && Project()->TypeOf() == ptExistingBuilding) return TXJCustomRule::GetAllowedCostsFinancialAid();
    return 0;
}

double TXJNaruRule::GetStudyFinancialAid()
{
    const double base = BaseStudyFinancialAid();
    // Aid versions before KAL 3.1 knew only the base study aid.
    if (GetFinancialAidVersion() < 4) return base;
    const double m = ProjectVarF("STMIN", 0);
    const double q = ProjectVarF("STMRA", 0);
    const double c = plat::RoundHalfEven(std::max(m, std::min(base, GetTotalFinancialAid2() * q)), 2);
    const double areaM2 = (Project() ? Project()->BuildingArea() : 0) * 0.09290304;
    if (areaM2 >= ProjectVarF("STVLD", 0) && GetEligibleSavings() >= ProjectVarF("STVLD", 1)) return c;
    return m;
}

void TXJNaruRule::WriteResultsTable(plat::TStringList& sl)
{
    TXJCustomRule::WriteResultsTable(sl);
    if (Breference() && Breference()->Enabled() && Bproposed() && Bproposed()->Enabled()) WriteAidTables(sl);
}

void TXJNaruRule::WriteAidTables(plat::TStringList& sl)
{
    static const char* const SlotCaptions[5][2] = {{"Contrôle", "Controls"},
                                                   {"Ventilation", "Ventilation"},
                                                   {"Chauffage", "Heating"},
                                                   {"Refroidissement", "Cooling"},
                                                   {"Autres", "Others"}};
    auto C = [](int k) { return SimulationGlobals().ResultsCaption(k); };
    const int lang = CurrentLanguage == lgEnglish ? 1 : 0;

    std::string head = C(6) + "-" + C(60) + "\t";
    for (int e = etElectricity; e <= etMazoutOil; ++e)
        head += std::string(EnergyCaptions(static_cast<TXJEnergyType>(e))) + "\t";
    sl.Add(head + C(8) + "\tkWh");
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
    for (int i = 0; i < levels && i <= AidNlev(); ++i) {
        std::string line = C(11) + " " + std::to_string(i + 1) + "\t" + ResultsT2(GetLevelFinancialAid(i));
        for (int p = 0; p < projects && p <= AidNpro(); ++p) {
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
    const double R = Breference() ? Breference()->TotalKwhConsumption() : 0;
    if (!(R > 0)) return;
    TXJProject* project = Project();
    const int category = project ? static_cast<int>(project->BuildingCategory()) : 0;
    const int utility = project ? static_cast<int>(project->ElectricUtility()) : 0;
    const std::string v = ProjectVarS("BATV", GetFinancialAidVersion());
    const std::string b = ProjectVarS("BAN" + v, category);
    const std::string k = std::to_string(ProjectVarI("BAT" + v, category) + ProjectVarI("AUTO", utility));

    const int n = GetMaxNbOfFinancialProjects();
    const int L = static_cast<int>(GetFinancialLevels());
    const double M = GetFinancialAidMax();
    double r = GetEligibleSavingsRatio();
    if (n <= 0 || L <= 0) return;
    CheckAidTableSize(n, L);

    const TXJProjectType type = project ? project->TypeOf() : ptUndefined;
    const std::vector<double> A = ProjectVarList("AID" + k, L + 1, ptUndefined);
    const std::vector<double> B = ProjectVarList("NIV" + b, L + 1, type);
    for (int p = 0; p < n; ++p) {
        double E = 0;
        double S = 0;
        for (int j = 0; j < L; ++j) {
            const double a = A[static_cast<std::size_t>(j + 1)];
            const double upper = B[static_cast<std::size_t>(j + 1)];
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
    FBproposed2 = NewBuilding(buProposed);
    if (FBproposed2) FBproposed2->SetOtherBuilding(FBreference);
    FPartialBuilding = false;
    SetFinancialAidVersionMax(99);
}

void TXJNaru2Rule::Execute()
{
    MakeCurrent();
    auto go = [this] { return Calculation() && Calculation()->GetRunGO(); };
    const bool nc = Project() && Project()->TypeOf() == ptNewConstruction;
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
    FPartialBuilding = sl.Values("SPB") == "1";
}

void TXJNaru2Rule::ExecuteInfoFinAid(plat::TStringList& sl)
{
    TXJCustomRule::ExecuteInfoFinAid(sl);
    SetListValue(sl, "SPB", FPartialBuilding ? "1" : "0");
}

void TXJNaru2Rule::LoadInfo(const plat::TStringList& sl)
{
    TXJCustomRule::LoadInfo(sl);
    FPartialBuilding = plat::Trim(sl.Values("SPB")) == "1";
}

std::int32_t TXJNaru2Rule::GetTotalDOE2Runs() const
{
    return TXJCustomRule::GetTotalDOE2Runs() + (FBproposed2 && FBproposed2->Enabled() ? 3 : 0);
}

void TXJNaru2Rule::ResetFinancialAid()
{
    TXJCustomRule::ResetFinancialAid();
    FStudyMinAid = 0;
}

double TXJNaru2Rule::GetPartSavings(int Part)
{
    if (!GetIsEligible()) return 0;
    if (Part == 2) return GetPartSavings(0) + GetPartSavings(1);
    if (Part != 0 && Part != 1) return 0;
    const bool o = GetMazoutSavingsOk();
    auto kwh = [this](const TXJCustomBuilding* b, TXJEnergyType e) { return BuildingKwh(b, e); };
    auto total = [](const TXJCustomBuilding* b) { return b ? b->TotalKwhConsumption() : 0; };
    auto elecFuel = [&](const TXJCustomBuilding* b) {
        return kwh(b, etElectricity) + (o ? kwh(b, etMazoutOil) : 0);
    };
    const double addOn0 = AddOnKwhSavings(0, etElectricity) + (o ? AddOnKwhSavings(0, etMazoutOil) : 0);
    const double G = GetEligibleSavings();
    const TXJCustomBuilding* ref = Breference();
    const TXJCustomBuilding* pro = Bproposed();
    const TXJCustomBuilding* pro2 = FBproposed2;
    double part0 = 0;
    double part1 = 0;
    switch (GetFinancialAidVersion()) {
    case 6:   // KAL 4.1
        part1 = std::max(0.0, std::min(elecFuel(ref) - elecFuel(pro2) + GetEnergyAddOnSavings(etElectricity) - addOn0,
                                       total(ref) - total(pro2) + TotalAddOnKwhSavings() - GetSlotAddOnSavings(0)));
        part0 = G - part1;
        break;
    case 7:   // KAL 4.2
        part0 = std::max(0.0, std::min(elecFuel(pro2) - elecFuel(pro) + GetEnergyAddOnSavings(etElectricity) - addOn0, G));
        part1 = G - part0;
        break;
    default: {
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
    if (!(R > 0) || !(G > 0)) return;
    const int L = static_cast<int>(GetFinancialLevels());
    FStudyMinAid = ProjectVarF("STMIN", 0);
    const double r = GetEligibleSavingsRatio();
    G = GetEligibleSavings();
    if (L <= 0) return;
    CheckAidTableSize(2, L);
    const double share[2] = {GetPartSavings(0) / G, GetPartSavings(1) / G};

    TXJProject* project = Project();
    const std::string u = ProjectVarS("AIDEU", project ? static_cast<int>(project->ElectricUtility()) : 0);
    const std::vector<double> rateA = ProjectVarList("AIDA" + u, L + 1, ptUndefined);
    const std::vector<double> rateB = ProjectVarList("AIDB" + u, L + 1, ptUndefined);
    const std::vector<double> N = ProjectVarList("NIV0", L + 1, project ? project->TypeOf() : ptUndefined);
    double E = 0;
    for (int i = 0; i < L; ++i) {
        const double cap = FPartialBuilding ? 1 : N[static_cast<std::size_t>(i + 1)] / 100;
        double h = std::min(r, cap) * R - E;
        if (!(h >= 1)) h = 0;
        for (int j = 0; j < 2; ++j) {
            const double rate = (j == 0 ? rateA : rateB)[static_cast<std::size_t>(i + 1)];
            SetFinDetails(j, i, 0, N[static_cast<std::size_t>(i)]);
            SetFinDetails(j, i, 1, FPartialBuilding ? 100 : N[static_cast<std::size_t>(i + 1)]);
            SetFinDetails(j, i, 2, h * share[j]);
            SetFinDetails(j, i, 3, rate);
            SetFinancial(j, i, h * share[j] * rate);
        }
        E += h;
    }
}

double TXJNaru2Rule::GetGroupAid(int Group)
{
    auto row = [this](int g) {
        double t = 0;
        for (int l = 0; l <= AidNlev(); ++l) t += Financial(g, l);
        return t;
    };
    double t = 0;
    if (Group == 0 || Group == 1) t = row(Group);
    else if (Group == 2) t = row(0) + row(1);
    return plat::RoundHalfEven(t, 2);
}

double TXJNaru2Rule::GetTotalFinancialAid()
{
    return GetGroupAid(2);
}

double TXJNaru2Rule::GetFullFinancialAid()
{
    return GetTotalFinancialAid();
}

double TXJNaru2Rule::GetFinancialAidRatio()
{
    return ProjectVarF("RAT", 0);
}

double TXJNaru2Rule::GetFinancialAidMax()
{
    return plat::RoundHalfEven(GetFinancialAidRatio() * GetEligibleSavings(), 2);
}

double TXJNaru2Rule::StudyBonusAid()
{
    return plat::RoundHalfEven(GetStudyAidRatio() * GetFullFinancialAid(), 2);
}

double TXJNaru2Rule::GetStudyFinancialAid()
{
    if (!GetIsEligible()) return 0;
    return std::min(StudyBonusAid() + FStudyMinAid, GetStudyMaximumAid());
}

// ---- TXJDovRule

TXJDovRule::TXJDovRule(TXJCustomCalculation* cCalculation) : TXJCustomRule(cCalculation, rtDov) {}

TXJDovRule::TXJDovRule(TXJCustomCalculation* cCalculation, TXJRuleType cTypeOf) : TXJCustomRule(cCalculation, cTypeOf)
{
}

void TXJDovRule::AfterConstruction()
{
    TXJCustomRule::AfterConstruction();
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

TXJReferenceCity TXJDovRule::GetWeatherCity() const
{
    return Project() ? Project()->ReferenceCity() : rcUndefined;
}

// ---- TXJDovAsRule

TXJDovAsRule::TXJDovAsRule(TXJCustomCalculation* cCalculation) : TXJDovRule(cCalculation, rtDovAS) {}

void TXJDovAsRule::AfterConstruction()
{
    TXJDovRule::AfterConstruction();
    SetDoHrSimAnalysis(false);
}

// ---- TXJXJRule

TXJXJRule::TXJXJRule(TXJCustomCalculation* cCalculation) : TXJNaruRule(cCalculation, rtXJnc) {}

TXJXJRule::TXJXJRule(TXJCustomCalculation* cCalculation, TXJRuleType cTypeOf) : TXJNaruRule(cCalculation, cTypeOf) {}

void TXJXJRule::AfterConstruction()
{
    TXJNaruRule::AfterConstruction();
    SetDoIdSurface(true);
    SetDoHrReports(true);
    SetGoAutoSizeALL(true);
}

TXJReferenceCity TXJXJRule::GetWeatherCity() const
{
    return Project() ? Project()->ReferenceCity() : rcUndefined;
}


// ---- TXJXJ2Rule

TXJXJ2Rule::TXJXJ2Rule(TXJCustomCalculation* cCalculation) : TXJXJRule(cCalculation, rtXJnecb) {}

TXJXJ2Rule::~TXJXJ2Rule()
{
    FslVar.reset();
    FvarFile.reset();
}

void TXJXJ2Rule::AfterConstruction()
{
    TXJXJRule::AfterConstruction();
    FZoneIndex = 0;
    FvarFile = XJCreate<TXJvarFile>();
    FslVar = std::make_unique<plat::TStringList>();
    if (TXJInputFile* lib = SimulationGlobals().VariableLibrary.Get()) FslVar->Assign(*lib->GetStrings("V.CNEB"));
}

// ---- TXJInputFileRule

TXJInputFileRule::TXJInputFileRule(TXJCustomCalculation* cCalculation) : TXJCustomRule(cCalculation, rtFile) {}

void TXJInputFileRule::AfterConstruction()
{
    TXJCustomRule::AfterConstruction();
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

TXJReferenceCity TXJInputFileRule::GetWeatherCity() const
{
    return Project() ? Project()->ReferenceCity() : rcUndefined;
}
