#pragma once
// The typed view on sections of the variable library through which the model reads its default values. A
// library value may hold variants, nested in this order:
//   ";"  new construction (left) | every other project type (right);
//   "!"  per engine: DOE-2.1E, EnergyPlus, DOE-2.2;
//   "¦"  per rule type, in TXJRuleType order from rtNaru;
//   "|"  indexed values, from 0.
// A level without its separator is the same for every choice; a choice beyond the last field takes the last.
// An undefined selector (0) stands for the model's current one (SimulationGlobals()); when that is undefined
// too, the engine and rule levels take their second field and the project level its right-hand variant.
#include <span>
#include <string>

#include "TXJCustomVarFile.h"
#include "XJ.EE.Sim.Types.h"
#include "XJ.typesunit.h"

class TXJvarFile : public TXJCustomVarFile {
public:
    using TXJCustomVarFile::TXJCustomVarFile;

    // The selected variant of a whole value text.
    std::string GetVar(const std::string& S, int Indx, TXJProjectType TypeProject = ptUndefined,
                       TXJCalculationType TypeCalc = ctUndefined, TXJRuleType TypeRule = rtUndefined) const;
    // The same on the line of Name (empty when absent).
    std::string GetVarS(const std::string& Name, int Indx, TXJProjectType TypeProject = ptUndefined,
                        TXJCalculationType TypeCalc = ctUndefined, TXJRuleType TypeRule = rtUndefined) const;
    // A number with the decimal point; -1 when empty or not a number.
    double GetVarF(const std::string& Name, int Indx, TXJProjectType TypeProject = ptUndefined,
                   TXJCalculationType TypeCalc = ctUndefined, TXJRuleType TypeRule = rtUndefined) const;
    // Trimmed, as an integer; -1 when empty or not an integer.
    int GetVarI(const std::string& Name, int Indx, TXJProjectType TypeProject = ptUndefined,
                TXJCalculationType TypeCalc = ctUndefined, TXJRuleType TypeRule = rtUndefined) const;
    // From a value text already fetched; the integer is not trimmed.
    double GetVarFL(const std::string& S, int Indx, TXJProjectType TypeProject = ptUndefined,
                    TXJCalculationType TypeCalc = ctUndefined, TXJRuleType TypeRule = rtUndefined) const;
    int GetVarIL(const std::string& S, int Indx, TXJProjectType TypeProject = ptUndefined,
                 TXJCalculationType TypeCalc = ctUndefined, TXJRuleType TypeRule = rtUndefined) const;
    // Entry k := field k of the line of Name, for every entry (the line is fetched once).
    void GetVarSA(const std::string& Name, std::span<std::string> Values, TXJProjectType TypeProject = ptUndefined,
                  TXJCalculationType TypeCalc = ctUndefined, TXJRuleType TypeRule = rtUndefined) const;
    void GetVarFA(const std::string& Name, std::span<double> Values, TXJProjectType TypeProject = ptUndefined,
                  TXJCalculationType TypeCalc = ctUndefined, TXJRuleType TypeRule = rtUndefined) const;
    void GetVarIA(const std::string& Name, std::span<int> Values, TXJProjectType TypeProject = ptUndefined,
                  TXJCalculationType TypeCalc = ctUndefined, TXJRuleType TypeRule = rtUndefined) const;

private:
    std::string_view Select(std::string_view S, int Indx, TXJProjectType TypeProject, TXJCalculationType TypeCalc,
                            TXJRuleType TypeRule) const;
};
