/*
 * Reads typed values from the variable library by narrowing a value text to one variant. Select
 * applies the project, engine, rule and index levels in turn. The string, float and integer
 * accessors convert the result, taken either from the line of a name (GetLine) or from a text
 * already fetched. The array forms fetch the line once and select index k for entry k.
 */
#include "TXJvarFile.h"

#include "Plat.Text.h"
#include "TXJSimulationGlobals.h"

std::string_view TXJvarFile::Select(std::string_view S, int Indx, TXJProjectType TypeProject,
                                    TXJCalculationType TypeCalc, TXJRuleType TypeRule) const
{
    const TXJSimulationGlobals& globals = SimulationGlobals();
    // Each undefined selector is taken from the model's current settings before any level is cut.
    if (TypeProject == ptUndefined) TypeProject = globals.CurrentProjectType;
    if (TypeCalc == ctUndefined) TypeCalc = globals.CurrentCalculationType;
    if (TypeRule == rtUndefined) TypeRule = globals.CurrentRuleType;

    // Only the first ";" splits the text. Each later step narrows the view, so the index is taken
    // last, within the chosen project, engine and rule variant. Example: "1|2;3|4" with a project
    // type other than new construction and index 1 gives "4".
    const std::size_t semi = S.find(';');
    if (semi != std::string_view::npos) S = TypeProject == ptNewConstruction ? S.substr(0, semi) : S.substr(semi + 1);
    S = SelectField(S, "!", TypeCalc, 1);
    S = SelectField(S, "\u00A6", TypeRule, 1);
    return SelectField(S, "|", Indx, 0);
}

std::string TXJvarFile::GetVar(const std::string& S, int Indx, TXJProjectType TypeProject, TXJCalculationType TypeCalc,
                               TXJRuleType TypeRule) const
{
    return std::string(Select(S, Indx, TypeProject, TypeCalc, TypeRule));
}

std::string TXJvarFile::GetVarS(const std::string& Name, int Indx, TXJProjectType TypeProject,
                                TXJCalculationType TypeCalc, TXJRuleType TypeRule) const
{
    return GetVar(GetLine(Name), Indx, TypeProject, TypeCalc, TypeRule);
}

double TXJvarFile::GetVarF(const std::string& Name, int Indx, TXJProjectType TypeProject, TXJCalculationType TypeCalc,
                           TXJRuleType TypeRule) const
{
    // Select returns a view into its argument, so it is converted within the same expression,
    // while the text from GetLine still exists.
    return ToFloat(Select(GetLine(Name), Indx, TypeProject, TypeCalc, TypeRule));
}

int TXJvarFile::GetVarI(const std::string& Name, int Indx, TXJProjectType TypeProject, TXJCalculationType TypeCalc,
                        TXJRuleType TypeRule) const
{
    // Only this form trims before converting; GetVarIL converts the field as selected.
    return ToInteger(plat::Trim(Select(GetLine(Name), Indx, TypeProject, TypeCalc, TypeRule)));
}

double TXJvarFile::GetVarFL(const std::string& S, int Indx, TXJProjectType TypeProject, TXJCalculationType TypeCalc,
                            TXJRuleType TypeRule) const
{
    return ToFloat(Select(S, Indx, TypeProject, TypeCalc, TypeRule));
}

int TXJvarFile::GetVarIL(const std::string& S, int Indx, TXJProjectType TypeProject, TXJCalculationType TypeCalc,
                         TXJRuleType TypeRule) const
{
    return ToInteger(Select(S, Indx, TypeProject, TypeCalc, TypeRule));
}

void TXJvarFile::GetVarSA(const std::string& Name, std::span<std::string> Values, TXJProjectType TypeProject,
                          TXJCalculationType TypeCalc, TXJRuleType TypeRule) const
{
    // The line is kept in a local, so the views that Select returns stay valid through the loop.
    const std::string line = GetLine(Name);
    for (std::size_t k = 0; k < Values.size(); ++k)
        Values[k] = std::string(Select(line, static_cast<int>(k), TypeProject, TypeCalc, TypeRule));
}

void TXJvarFile::GetVarFA(const std::string& Name, std::span<double> Values, TXJProjectType TypeProject,
                          TXJCalculationType TypeCalc, TXJRuleType TypeRule) const
{
    const std::string line = GetLine(Name);
    for (std::size_t k = 0; k < Values.size(); ++k)
        Values[k] = ToFloat(Select(line, static_cast<int>(k), TypeProject, TypeCalc, TypeRule));
}

void TXJvarFile::GetVarIA(const std::string& Name, std::span<int> Values, TXJProjectType TypeProject,
                          TXJCalculationType TypeCalc, TXJRuleType TypeRule) const
{
    const std::string line = GetLine(Name);
    for (std::size_t k = 0; k < Values.size(); ++k)
        Values[k] = ToInteger(Select(line, static_cast<int>(k), TypeProject, TypeCalc, TypeRule));
}
