#pragma once
// The rule classes of the programmes: NARU and NARU2 of the utility, the DOV methods of a sibling tool, the
// XJ comparisons with the national energy code, and the rule of a project read from an engine input file.
// Each sets its own defaults once the base has made its buildings (AfterConstruction).
#include <memory>
#include <string>

#include "TXJCustomRule.h"

class TXJvarFile;

class TXJNaruRule : public TXJCustomRule {
public:
    explicit TXJNaruRule(TXJCustomCalculation* cCalculation);
    void AfterConstruction() override;

    // Aid by levels of relative savings, project after project up to each one's maximum.
    void ComputeFinancialAid() override;
    double GetElectricalSavings() override;
    double GetEligibleSavings() override;
    bool GetMazoutSavingsOk() override;
    double GetFinancialAidRatio() override;
    double GetAllowedCostsFinancialAid() override;
    double GetStudyFinancialAid() override;
    // The base table, then the add-on savings, the eligible savings and the aid level by level.
    void WriteResultsTable(plat::TStringList& sl) override;
    void WriteAidTables(plat::TStringList& sl);

    // Derivation: cooking, range hoods, lighting and floors of the spaces; the NARU standard systems and their
    // heating sources; the exterior lighting.
    void SetBuildingSpaceRules(TXJCustomBuildingSpace* BuildingSpace) override;
    void SetHvacSystemNewTypeRules(TXJHvacCustomSystem* HvacSystem) override;
    void SetHeatingRules(TXJHvacCustomSystem* HvacSystem) override;
    void SetPlantAssignmentRules() override;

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

    // Aid of the two parts (A and B) of the eligible savings by levels.
    void ComputeFinancialAid() override;
    // Savings of part A (0), part B (1) or both (2); 0 when the rule is not eligible.
    double GetPartSavings(int Part);
    double GetTotalFinancialAid() override;
    double GetFullFinancialAid() override;
    double GetFinancialAidMax() override;
    double GetFinancialAidRatio() override;
    double GetGroupAid(int Group) override;
    double GetStudyFinancialAid() override;
    double StudyBonusAid();

    // Derivation: the reference as NARU with the NARU2 systems; the second proposed building brought no
    // further than the reference.
    void SetBuildingRules(TXJCustomBuilding* cBuilding) override;
    void SetBuildingSpaceRules(TXJCustomBuildingSpace* BuildingSpace) override;
    void SetHvacSystemRules(TXJHvacCustomSystem* HvacSystem) override;
    void SetHvacSystemNewTypeRules(TXJHvacCustomSystem* HvacSystem) override;
    void SetPlantAssignmentRules() override;
    void SetPlantRules() override;
    void SetRefrigerationRules(TXJObject* Equipment, TXJObject* OtherEquipment) override;
    void SetCountersRules(TXJObject* Equipment, TXJObject* OtherEquipment) override;

private:
    bool IsSecondProposed() const;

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

    // The DOV methods give no aid.
    double GetFinancialAidMax() override { return 0; }
    double GetFinancialLevels() override { return 0; }
    double GetFinancialFactor() override { return 0; }
    double GetStudyAidRatio() override { return 0; }
    double GetFinancialAidMin() override { return 0; }
    double GetStudyMaximumAid() override { return 0; }
    std::int32_t GetMaxNbOfFinancialProjects() override { return 0; }

    // Night set-back, electronic thermostats, frameless windows; the proposed lighting and hoods recomputed.
    void SetBuildingSpaceRules(TXJCustomBuildingSpace* BuildingSpace) override;
};

class TXJDovAsRule : public TXJDovRule {
public:
    explicit TXJDovAsRule(TXJCustomCalculation* cCalculation);
    void AfterConstruction() override;
    // Supplies above the auto-sized flow are brought down to it, and the plant is then sized again.
    void SetSystemsPlantRules() override;
};

class TXJXJRule : public TXJNaruRule {
public:
    explicit TXJXJRule(TXJCustomCalculation* cCalculation);
    void AfterConstruction() override;

    // No aid: the tables keep what they hold.
    void ComputeFinancialAid() override {}
    double GetElectricalSavings() override { return 0; }
    double GetEligibleSavings() override { return 0; }
    double GetFinancialAidRatio() override { return 0; }
    double GetAllowedCostsFinancialAid() override { return 0; }
    double GetStudyFinancialAid() override { return 0; }
    bool GetMazoutSavingsOk() override { return false; }

    void SetBuildingSpaceRules(TXJCustomBuildingSpace* BuildingSpace) override;
    void SetHvacSystemRules(TXJHvacCustomSystem* HvacSystem) override;
    void SetHvacSystemNewTypeRules(TXJHvacCustomSystem* HvacSystem) override;
    void SetPlantAssignmentRules() override;
    void SetRefrigerationRules(TXJObject* Equipment, TXJObject* OtherEquipment) override;
    void SetVentilationRules() override;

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
    // Value Index of the line Name of "V.CNEB"; below 0 when absent.
    double CodeValue(const std::string& Name, int Index) const;

    // Window limit and U-factors of the code; the loops' temperature reset from the proposed loops' drives.
    void SetBuildingRules(TXJCustomBuilding* cBuilding) override;
    void SetBuildingSpaceRules(TXJCustomBuildingSpace* BuildingSpace) override;
    void SetPlantAssignmentRules() override;

private:
    std::int32_t FZoneIndex = 0;
    std::unique_ptr<plat::TStringList> FslVar;
    std::unique_ptr<TXJvarFile> FvarFile;
};

class TXJInputFileRule : public TXJCustomRule {
public:
    explicit TXJInputFileRule(TXJCustomCalculation* cCalculation);
    void AfterConstruction() override;
};
