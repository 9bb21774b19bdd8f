#include "XJ.EE.Sim.Rules.h"

#include "Plat.StringList.h"
#include "Plat.Text.h"
#include "TXJCustomBuilding.h"
#include "TXJCustomCalculation.h"
#include "TXJInputFile.h"
#include "TXJProject.h"
#include "TXJSimulationGlobals.h"
#include "TXJvarFile.h"
#include "XJ.EE.Sim.Abstract.h"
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

void TXJNaruRule::ComputeFinancialAid()
{
    XJ_ABSTRACT(TXJNaruRule, ComputeFinancialAid);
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

void TXJNaru2Rule::ComputeFinancialAid()
{
    XJ_ABSTRACT(TXJNaru2Rule, ComputeFinancialAid);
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

void TXJXJRule::ComputeFinancialAid()
{
    XJ_ABSTRACT(TXJXJRule, ComputeFinancialAid);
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
