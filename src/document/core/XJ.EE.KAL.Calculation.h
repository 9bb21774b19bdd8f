#pragma once
// The family's calculation path carried by the project services: the calculation of an open project document
// with the simulation engine, the console calculation of project files for batch use, and the generator of a
// project file per vocation of the template. Console texts are written in UTF-8 to the stream given.
//
// Two processes never run the engine at once: the console calculation holds an exclusive advisory lock
// (flock) on a file of the user's runtime folder for the whole run.
#include <cstdint>
#include <functional>
#include <iosfwd>
#include <memory>
#include <string>
#include <vector>

#include "TXJMsgValidationList.h"
#include "TXJProject.h"
#include "XJ.EE.XML.Interfaces.h"

class TXJKALApplication;
class TXJCustomCalculation;

// The measure catalogue's generation for the open project, registered at start-up by the measures family:
// the number of measures created.
using TXJMeasureGenerator = std::function<int()>;
void SetMeasureGenerator(TXJMeasureGenerator Generator);
const TXJMeasureGenerator& MeasureGenerator();

class TXJKALCalculation {
public:
    using TProgress = std::function<void(const std::string& Text)>;

    // App and Console are not owned and must outlive the object. Params are the command-line parameters
    // (the program's name excluded).
    TXJKALCalculation(TXJKALApplication& App, std::ostream& Console, std::vector<std::string> Params);

    // Calculations of an open project document; the simulation project, or none when it could not be built.
    std::unique_ptr<TXJProject> Calculate(const IXMLVocationContainerPtr& ProjectRoot, const TProgress& Progress);
    std::unique_ptr<TXJProject> Calculate(const IXMLVocationContainerPtr& ProjectRoot, const TProgress& Progress,
                                          TXJRuleTypes RuleTypes);
    // The simulation project's OnBuildingError: every finding is filed as a calculation message, worded by its
    // hint, or by its number and values when the hints have none.
    void BuildingErrorHandler(TXJMsgValidationList* Sender, int ErrNo, const std::vector<std::string>& ValChamp,
                              const std::string& IDerr, std::string& Message);

    // One file: 0 success, 1 failure, -5 not opened, -2 no calculation mode.
    int ConsoleCalculate(const std::string& FileName);
    // Every file of the mask of the first parameter: the last file's code, or -7 no engine, -1 engine busy,
    // -4 no parameter.
    int ConsoleCalculate();
    void ShowDoeProgressConsole(TXJCustomCalculation* Sender, int RunNo, int RunTotal);
    // 0, or -1 unknown vocation, -2 file not writable, -3 other error.
    int GenerateUserFile();

    // Deletes the plain files "AutoSize*.*" and "Moteur*.*" of the current calculation's engine folder.
    void ClearEngineWorkFiles() const;
    // The file whose lock keeps two processes from running the engine at once.
    static std::string EngineLockFileName();

    // Seams: whether the programs of the current engine are there (the project services' check, made when the
    // run starts, unless set), the clock, the generation of the open project's automatic measures (the
    // registered generator unless set; the number created). Without a generator the step is left out and the project keeps its marks.
    std::function<bool()> EnginePresent;
    std::function<int()> GenerateMeasures;
    std::function<double()> Now;

    std::int32_t CurrentRun() const { return FCurrentRun; }
    std::int32_t TotalRun() const { return FTotalRun; }

private:
    void ClearMessages(const IXMLVocationContainerPtr& Root) const;
    void AddRunFailureError(TXJProject& Project, TXJRuleTypes RuleTypes) const;
    // False when the document received none of the run's results.
    bool StoreResults(TXJProject& Project, const IXMLVocationContainerPtr& Root, TXJRuleTypes RuleTypes);
    // The text of a finding that no hint words: its number and its values.
    static std::string UnwordedFinding(int ErrNo, const std::vector<std::string>& Values, bool Warning);
    // The errors of every building of the project, one line each naming its number, without repeats.
    static std::vector<std::string> RunErrors(TXJProject& Project);
    // Once per project: after its first successful calculation that yields measures.
    void GenerateProjectMeasures(const IXMLVocationContainerPtr& Root);
    void CopyRunResults(const std::string& FileName, const std::string& OutputFolder) const;
    // The folder of the engine the calculation uses: its work files are cleared there and copied from there.
    std::string EngineFolder() const;
    // The console's line when the engine's programs are missing: which ones, and the folder looked in.
    std::string MissingEngineText() const;

    TXJKALApplication& FApp;
    std::ostream& FConsole;
    std::vector<std::string> FParams;
    std::int32_t FCurrentRun = 0;
    std::int32_t FTotalRun = 0;
};
