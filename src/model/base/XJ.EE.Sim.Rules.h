#pragma once
// The rule classes of the programmes: NARU and NARU2 of the utility, the DOV methods of a sibling tool, the
// XJ comparisons with the national energy code, and the rule of a project read from an engine input file.
// Each sets its own defaults once the base has made its buildings (AfterConstruction).
#include <memory>

#include "TXJCustomRule.h"

class TXJvarFile;

class TXJNaruRule : public TXJCustomRule {
public:
    explicit TXJNaruRule(TXJCustomCalculation* cCalculation);
    void AfterConstruction() override;

    void ComputeFinancialAid() override;

protected:
    // For the rule classes built on NARU with another type.
    TXJNaruRule(TXJCustomCalculation* cCalculation, TXJRuleType cTypeOf);
};

class TXJNaru2Rule : public TXJNaruRule {
public:
    explicit TXJNaru2Rule(TXJCustomCalculation* cCalculation);
    // A second proposed building, paired with the reference; no NARU defaults.
    void AfterConstruction() override;

    TXJCustomBuilding* Bproposed2() const { return FBproposed2; }
    bool PartialBuilding() const { return FPartialBuilding; }
    void SetPartialBuilding(bool v) { FPartialBuilding = v; }
    double StudyMinAid() const { return FStudyMinAid; }
    void SetStudyMinAid(double v) { FStudyMinAid = v; }

    void Execute() override;
    void InitVar() override;
    void LoadVar(const plat::TStringList& sl) override;
    void ExecuteInfoFinAid(plat::TStringList& sl) override;
    void LoadInfo(const plat::TStringList& sl) override;
    std::int32_t GetTotalDOE2Runs() const override;
    void ResetFinancialAid() override;

    void ComputeFinancialAid() override;

private:
    TXJCustomBuilding* FBproposed2 = nullptr;
    bool FPartialBuilding = false;
    double FStudyMinAid = 0;
};

class TXJDovRule : public TXJCustomRule {
public:
    explicit TXJDovRule(TXJCustomCalculation* cCalculation);
    // The variant of another DOV type.
    TXJDovRule(TXJCustomCalculation* cCalculation, TXJRuleType cTypeOf);
    void AfterConstruction() override;

    TXJReferenceCity GetWeatherCity() const override;
};

class TXJDovAsRule : public TXJDovRule {
public:
    explicit TXJDovAsRule(TXJCustomCalculation* cCalculation);
    void AfterConstruction() override;
};

class TXJXJRule : public TXJNaruRule {
public:
    explicit TXJXJRule(TXJCustomCalculation* cCalculation);
    void AfterConstruction() override;

    TXJReferenceCity GetWeatherCity() const override;
    void ComputeFinancialAid() override;

protected:
    TXJXJRule(TXJCustomCalculation* cCalculation, TXJRuleType cTypeOf);
};

class TXJXJ2Rule : public TXJXJRule {
public:
    explicit TXJXJ2Rule(TXJCustomCalculation* cCalculation);
    ~TXJXJ2Rule() override;
    // The XJ defaults, then zone index 0, an empty variable file and the lines of "V.CNEB".
    void AfterConstruction() override;

    std::int32_t ZoneIndex() const { return FZoneIndex; }
    void SetZoneIndex(std::int32_t v) { FZoneIndex = v; }
    const plat::TStringList& slVar() const { return *FslVar; }
    TXJvarFile& varFile() const { return *FvarFile; }


private:
    std::int32_t FZoneIndex = 0;
    std::unique_ptr<plat::TStringList> FslVar;
    std::unique_ptr<TXJvarFile> FvarFile;
};

class TXJInputFileRule : public TXJCustomRule {
public:
    explicit TXJInputFileRule(TXJCustomCalculation* cCalculation);
    void AfterConstruction() override;
    TXJReferenceCity GetWeatherCity() const override;
};
