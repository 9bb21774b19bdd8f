/*
 * Runs the simulation engine for a project document, both from an interactive call and from the
 * command line. Calculate builds a simulation project from the template and the document, sending
 * every conversion finding through BuildingErrorHandler into the calculation messages. It executes
 * the project only when it is valid and no message was filed, and on success stores the results
 * and generates measures. The console entry point clears the engine's work files, checks the
 * engine programs and takes an exclusive lock file so one instance drives the engine. It then
 * calculates every file matching the first parameter and copies each run's files to the configured
 * output folder. GenerateUserFile writes new project files from the template's vocations.
 */
#include "XJ.EE.KAL.Calculation.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <ostream>
#include <utility>

#include "IXJProjectContainer.h"
#include "IXJSimulationInput.h"
#include "Plat.Clock.h"
#include "Plat.DateTime.h"
#include "Plat.Exceptions.h"
#include "Plat.Files.h"
#include "Plat.Format.h"
#include "Plat.IniFile.h"
#include "Plat.StringList.h"
#include "Plat.Text.h"
#include "Plat.UserFolders.h"
#include "TXJCustomBuilding.h"
#include "TXJCustomCalculation.h"
#include "TXJCustomRule.h"
#include "TXJKALApplication.h"
#include "TXJParameters.h"
#include "TXJScheduleEdit.h"
#include "TXJSimulationGlobals.h"
#include "XJ.EE.KAL.Types.h"
#include "XJ.EE.StaticDeclaration.h"
#include "XJ.EE.XML.CalculationMessages.h"
#include "XJ.EE.XML.Hints.h"
#include "XJ.EE.XML.Project.h"
#include "XJ.EE.XML.RootServices.h"
#include "XJ.EE.kallib.XmlFiles.h"
#include "XJ.EE.kallib.h"

namespace {

// Name masks of the engine's work files: ClearEngineWorkFiles deletes, and CopyRunResults copies,
// the plain files of the engine folder that match either mask.
const char* const EngineWorkMasks[] = {"AutoSize*.*", "Moteur*.*"};

// Held for the life of the object: an exclusive advisory lock on the engine's lock file.
class TEngineLock {
public:
    // The lock file's folder is created first. A failed open and a lock already taken elsewhere
    // both leave FFd at -1, because LOCK_NB makes flock fail at once instead of waiting.
    explicit TEngineLock(const std::string& FileName)
    {
        plat::ForceDirectories(plat::ExtractFileDir(FileName));
        FFd = ::open(FileName.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
        if (FFd >= 0 && ::flock(FFd, LOCK_EX | LOCK_NB) != 0) {
            ::close(FFd);
            FFd = -1;
        }
    }
    // Only a lock actually held is released; the file itself stays on disk for the next instance.
    ~TEngineLock()
    {
        if (FFd >= 0) {
            ::flock(FFd, LOCK_UN);
            ::close(FFd);
        }
    }
    // Copying is deleted so that two objects never unlock and close the same descriptor.
    TEngineLock(const TEngineLock&) = delete;
    TEngineLock& operator=(const TEngineLock&) = delete;
    bool Held() const { return FFd >= 0; }

private:
    int FFd = -1;
};

// A missing root, project, Velta section or cell reads as disabled, and so does a cell that yields
// the false passed as its default.
bool VeltaEnabled(const IXMLVocationContainerPtr& Root)
{
    IXMLProjectPtr project = Root ? Root->Get_Project() : nullptr;
    IXMLVeltaProjectPtr velta = project ? project->Get_Velta() : nullptr;
    IXMLElementCoquillePtr cell = velta ? velta->Get_VeltaEnabled() : nullptr;
    return cell && cell->ValueAsBoolean(false);
}

// A function-local static built on first use, so SetMeasureGenerator and MeasureGenerator share
// one generator, and each calculation object reads it when it is constructed.
TXJMeasureGenerator& Generator()
{
    static TXJMeasureGenerator g;
    return g;
}

}   // namespace

void SetMeasureGenerator(TXJMeasureGenerator Generator) { ::Generator() = std::move(Generator); }
const TXJMeasureGenerator& MeasureGenerator() { return ::Generator(); }

TXJKALCalculation::TXJKALCalculation(TXJKALApplication& App, std::ostream& Console, std::vector<std::string> Params)
    : FApp(App), FConsole(Console), FParams(std::move(Params))
{
    // Asked when the run starts, for the engine it will use.
    EnginePresent = [this] { return FApp.CheckEnginePrograms(FApp.CurrentCalculation()); };
    GenerateMeasures = MeasureGenerator();
}

// Takes an environment value only when it is an absolute path, trying XDG_RUNTIME_DIR, then
// XDG_DATA_HOME, then the home folder. Example: XDG_RUNTIME_DIR unset and XDG_DATA_HOME set to
// "data" give HomeFolder() + "/.local/share/XJ-KAL-DOE2.lock".
std::string TXJKALCalculation::EngineLockFileName()
{
    const char* runtime = std::getenv("XDG_RUNTIME_DIR");
    std::string folder;
    if (runtime && runtime[0] == '/')
        folder = runtime;
    else {
        const char* data = std::getenv("XDG_DATA_HOME");
        folder = data && data[0] == '/' ? std::string(data) : plat::HomeFolder() + "/.local/share";
    }
    return plat::IncludeTrailingPathDelimiter(folder) + "XJ-KAL-DOE2.lock";
}

std::string TXJKALCalculation::EngineFolder() const { return FApp.EngineFolder(FApp.CurrentCalculation()); }

// Three levels of detail: the bare sentence when no engine folder is known, the folder when no
// program is missing, and otherwise each missing program by name.
std::string TXJKALCalculation::MissingEngineText() const
{
    std::string text = "Le moteur n'est pas présent!";
    const TXJCalculationType engine = FApp.CurrentCalculation();
    const std::string folder = FApp.EngineFolder(engine);
    if (folder.empty()) return text;
    const std::vector<std::string> missing = FApp.MissingEnginePrograms(engine);
    if (missing.empty()) return text + " Dossier du moteur : « " + folder + " ».";
    std::string names;
    for (std::size_t i = 0; i < missing.size(); ++i)
        names += (i == 0 ? "" : i + 1 == missing.size() ? " et " : ", ") + ("« " + missing[i] + " »");
    return text + (missing.size() == 1 ? " Programme " : " Programmes ") + names +
        (missing.size() == 1 ? " introuvable" : " introuvables") + " dans le dossier « " + folder + " ».";
}

// Does nothing when the engine folder is unknown or absent. The iterator constructor and remove
// take an error_code, so a folder that cannot be opened or a file that cannot be removed is
// skipped without an exception.
void TXJKALCalculation::ClearEngineWorkFiles() const
{
    const std::string folder = EngineFolder();
    if (folder.empty() || !plat::DirectoryExists(folder)) return;
    namespace fs = std::filesystem;
    std::error_code ec;
    for (const fs::directory_entry& e : fs::directory_iterator(folder, ec)) {
        // Plain files only: never a folder, and never what a link points to.
        if (!e.is_regular_file(ec) || e.is_symlink(ec)) continue;
        const std::string name = e.path().filename().string();
        for (const char* mask : EngineWorkMasks)
            if (plat::MatchesMask(name, mask)) {
                fs::remove(e.path(), ec);
                // One removal per file, even when both masks match.
                break;
            }
    }
}

// Only vocation items 0 and 1 are reset, and Root must not be null.
void TXJKALCalculation::ClearMessages(const IXMLVocationContainerPtr& Root) const
{
    for (int i = 0; i <= 1; ++i) {
        IXMLVocationPtr v = Root->Get_VocationItem()->Get_Item(i);
        if (!v) continue;
        CalculationWarnings(v)->Clear();
        v->Set_SimOk(false);
    }
}

void TXJKALCalculation::BuildingErrorHandler(TXJMsgValidationList* Sender, int ErrNo,
                                             const std::vector<std::string>& ValChamp, const std::string& /*IDerr*/,
                                             std::string& Message)
{
    // Without a Sender the message type is 0 and the finding is worded as an error, not a warning.
    const int type = Sender ? static_cast<int>(Sender->TypeOf()) : 0;
    const bool warning = Sender && Sender->TypeOf() == mvltWarning;
    IXMLHintsDoc* hints = FApp.Hints();
    IXMLHintPtr hint;
    int id = ErrNo;
    std::string solution;
    // When a hint is found for ErrNo, its title and text replace the message, and its own id and
    // solution are filed in place of ErrNo and an empty solution.
    if (hints && hints->GetByID(ErrNo, hint, ValChamp) && hint) {
        Message = hint->Get_Title() + "\n\n" + hint->Get_Text();
        id = hint->Get_ID();
        solution = hint->Get_Solution();
    } else {
        // A finding the hints do not word still stops the run as any other: dropping it would let the engine
        // run on a project the conversion refused.
        Message = UnwordedFinding(ErrNo, ValChamp, warning);
    }
    // A finding not tied to a TXJCustomBuilding is filed with building number -1.
    const auto* building = Sender ? dynamic_cast<const TXJCustomBuilding*>(Sender->Building()) : nullptr;
    const int number = building ? building->RefNo() : -1;
    AddCalculationMessage(number, id, false, solution, Message, type);
}

// Example: ErrNo 42, values {"a", "", "b"} and Warning false give "Erreur 42 lors de la simulation
// (aucun texte d'aide pour ce numéro) : a, b."; empty values are dropped, and with none left the
// text ends right after the parenthesis.
std::string TXJKALCalculation::UnwordedFinding(int ErrNo, const std::vector<std::string>& Values, bool Warning)
{
    std::string text = std::string(Warning ? "Avertissement " : "Erreur ") + std::to_string(ErrNo) +
        " lors de la simulation (aucun texte d'aide pour ce numéro)";
    std::string values;
    for (const std::string& v : Values)
        if (!v.empty()) values += (values.empty() ? "" : ", ") + v;
    if (!values.empty()) text += " : " + values;
    return text + ".";
}

// Collects every error of every building of every rule of every calculation, one line each, in
// walk order.
std::vector<std::string> TXJKALCalculation::RunErrors(TXJProject& Project)
{
    std::vector<std::string> lines;
    std::vector<std::pair<int, std::string>> seen;
    TXJCalculations& calcs = Project.Calculations();
    for (int c = 0; c < calcs.Count(); ++c) {
        TXJCustomCalculation* calc = calcs.GetCalculation(c);
        if (!calc) continue;
        TXJRules& rules = calc->Rules();
        for (int r = 0; r < rules.Count(); ++r) {
            TXJCustomRule* rule = rules.Items(r);
            if (!rule) continue;
            TXJBuildings& buildings = rule->Buildings();
            for (int b = 0; b < buildings.Count(); ++b) {
                TXJCustomBuilding* building = buildings.Items(b);
                if (!building) continue;
                const TXJErrorList& errors = building->Errors();
                for (int i = 0; i < errors.Count(); ++i) {
                    // One line per error, "\n\n" between a hint's title and text as in the lists' dumps.
                    std::string text = plat::Trim(plat::StringReplace(errors.Get(i), "\n\n", ". "));
                    text = plat::StringReplace(plat::StringReplace(text, "\r", ""), "\n", " ");
                    const int code = errors.Codes(i);
                    // A pair of code and normalized text already emitted is skipped, so the same
                    // finding on two buildings appears once; this linear search grows with the
                    // square of the error count.
                    if (std::find(seen.begin(), seen.end(), std::pair{code, text}) != seen.end()) continue;
                    seen.emplace_back(code, text);
                    const std::string number = "Erreur " + std::to_string(code);
                    // Example with code 12: an empty text gives "Erreur 12", "Erreur 12 hors
                    // limites" is kept as it is, and "hors limites" becomes "Erreur 12 : hors
                    // limites".
                    if (text.empty())
                        lines.push_back(number);
                    else if (text.rfind(number + " ", 0) == 0)
                        lines.push_back(text);
                    else
                        lines.push_back(number + " : " + text);
                }
            }
        }
    }
    return lines;
}

void TXJKALCalculation::AddRunFailureError(TXJProject& Project, TXJRuleTypes RuleTypes) const
{
    // A run that failed without saying why: the proposed building of the NARU rule gets the reason.
    if (!RuleTypes.Contains(rtNaru) || !FApp.NewConstruction()) return;
    // Only the DOE2 calculation is searched, and only a NARU rule that has both buildings receives
    // the error.
    TXJCustomCalculation* calc = Project.Calculations().CalculationOfType(ctDOE2);
    TXJCustomRule* naru = calc ? calc->Rules().NARU() : nullptr;
    if (!naru || !naru->Bproposed() || !naru->Breference()) return;
    // The code depends only on whether the reference building uses any electricity: a positive
    // consumption picks 200008, otherwise 200009.
    const bool refElectric = naru->Breference()->GetUnitConsumption(etElectricity) > 0;
    naru->Bproposed()->Errors().AddError(refElectric ? 200008 : 200009, {}, std::string());
}

// Returns StoreSimulationResults' answer. Measures are generated, and under NARU the studies are
// reloaded and the aid updated, whether or not that answer was true; a missing vocation passes a
// null study.
bool TXJKALCalculation::StoreResults(TXJProject& Project, const IXMLVocationContainerPtr& Root, TXJRuleTypes RuleTypes)
{
    IXJSimulationInput& input = RequireSimulationInput();
    const bool written = input.StoreSimulationResults(Project, Root);
    GenerateProjectMeasures(Root);
    if (RuleTypes.Contains(rtNaru)) {
        IXMLVocationPtr ref = Root->Get_VocationItem()->Get_Item(0);
        IXMLVocationPtr pro = Root->Get_VocationItem()->Get_Item(1);
        input.LoadStudyIntoProject(Project, ref ? ref->Get_Etude() : nullptr, pro ? pro->Get_Etude() : nullptr);
        input.UpdateStudyFinancialAid(Project, Root);
    }
    return written;
}

// Generates measures at most once per open project, since the container's flag is set only for a
// non-zero count. Example: a first call producing 0 leaves the flag false and marks
// NoMesuresGenerated true, so the next successful run tries again and clears that mark first.
void TXJKALCalculation::GenerateProjectMeasures(const IXMLVocationContainerPtr& Root)
{
    IXJProjectContainer* container = FApp.Project();
    if (!container || !GenerateMeasures || container->MesuresGenerated()) return;
    const int count = GenerateMeasures();
    IXMLVocationPtr reference = Root ? Root->Get_VocationItem()->Get_Item(0) : nullptr;
    IXMLEtudeContainerPtr study = reference ? reference->Get_Etude() : nullptr;
    if (study) CellOf(*study, tags::etude::NoMesuresGenerated)->Set_ValueBoolean(false);
    if (count != 0)
        container->SetMesuresGenerated(true);
    else if (study)
        CellOf(*study, tags::etude::NoMesuresGenerated)->Set_ValueBoolean(true);
    // Totals are recomputed even when nothing new was generated.
    if (reference) reference->UpdateMeasureTotals();
}

std::unique_ptr<TXJProject> TXJKALCalculation::Calculate(const IXMLVocationContainerPtr& ProjectRoot,
                                                         const TProgress& Progress)
{
    // This overload always runs the NARU rule and refuses a document whose Velta cell is off.
    if (!VeltaEnabled(ProjectRoot)) throw eKALException("Aucune mode de calcul !");
    return Calculate(ProjectRoot, Progress, TXJRuleTypes{rtNaru});
}

std::unique_ptr<TXJProject> TXJKALCalculation::Calculate(const IXMLVocationContainerPtr& ProjectRoot,
                                                         const TProgress& Progress, TXJRuleTypes RuleTypes)
{
    // Exceptions with an empty text are not passed to Progress.
    auto report = [&Progress](const std::exception& e) {
        if (Progress && e.what()[0] != '\0') Progress(e.what());
    };
    // Applied before the rule check, so even a refused call leaves calculate-and-quit set.
    FApp.SetCalculateAndQuit(true);
    if (RuleTypes.Empty()) throw eKALException("Aucune mode de calcul !");
    std::unique_ptr<TXJProject> project;
    bool valid = false;
    try {
        ClearMessages(ProjectRoot);
        project = RequireSimulationInput().BuildSimulationProject(
            FApp.TemplateRoot(), ProjectRoot,
            [this](TXJMsgValidationList* s, int n, const std::vector<std::string>& v, const std::string& id,
                   std::string& m) { BuildingErrorHandler(s, n, v, id, m); },
            RuleTypes);
        // A null build result returns null. A build that raises returns whatever project was
        // already assigned, which is null when BuildSimulationProject itself raised.
        if (!project) return nullptr;
        // For the TORVA flavour, the document's SCHEDULES text is loaded as schedule edits and
        // saved to the library before the run.
        if (FApp.Flavour() == flTORVA) {
            plat::TStringList lines;
            lines.SetText(ProjectRoot->Get_Moteur()->Get_SCHEDULES());
            SimulationGlobals().LoadScheduleEdit(lines).SaveLib();
        }
        // ShowDoeProgressConsole counts from this reset. The total comes from the current engine's
        // calculation, or is 0 when the project has none.
        FCurrentRun = 0;
        TXJCustomCalculation* engine = project->Calculations().CalculationOfType(FApp.CurrentCalculation());
        FTotalRun = engine ? engine->TotalRuns() : 0;
        valid = project->GetIsValid();
    } catch (const plat::Exception& e) {
        report(e);
        return project;
    }
    // An invalid project, or any filed message, stops before Execute, and the caller gets the
    // project with its messages.
    if (!valid || CountCalculationMessages() != 0) return project;
    bool threw = false;
    try {
        project->Execute();
    } catch (const plat::Exception& e) {
        report(e);
        threw = true;
    }
    // The run is judged by the calculation of the engine that ran it.
    TXJCustomCalculation* engine = project->Calculations().CalculationOfType(FApp.CurrentCalculation());
    const bool ok = !threw && engine && engine->RunOK();
    // A failure with no filed message gets the NARU reason where AddRunFailureError applies.
    // Results are stored only on success, and here StoreResults' flag is discarded.
    if (!ok && CountCalculationMessages() == 0) AddRunFailureError(*project, RuleTypes);
    if (ok) StoreResults(*project, ProjectRoot, RuleTypes);
    return project;
}

// Counts runs itself instead of using RunNo and RunTotal, so the line shows FCurrentRun of the
// FTotalRun set before Execute.
void TXJKALCalculation::ShowDoeProgressConsole(TXJCustomCalculation* /*Sender*/, int /*RunNo*/, int /*RunTotal*/)
{
    ++FCurrentRun;
    // Back to the top left corner of the console, then the line.
    FConsole << "\x1b[H"
             << "Passe " << FCurrentRun << " de " << FTotalRun << "\n";
    FConsole.flush();
}

// Returns -5 when the file cannot be opened, -2 when no rule applies, 0 on success and 1 on any
// other failure.
int TXJKALCalculation::ConsoleCalculate(const std::string& FileName)
{
    const double start = plat::Clock().Now();
    FApp.SetCalculateAndQuit(true);
    try {
        if (!FApp.OpenProject(FileName, true, UseApplicationKey)) return -5;
    } catch (const plat::Exception&) {
        return -5;
    }
    IXMLVocationContainerPtr root = FApp.Project()->XMLRoot();
    bool success = false;
    bool written = true;
    int result = 1;
    // What went wrong, for the failure line: the errors of the buildings (taken before the project goes) and
    // the messages of the exceptions.
    std::vector<std::string> errors;
    auto report = [this, &errors](const plat::Exception& e) {
        const std::string text = plat::ExceptionText(e);
        FConsole << text << "\n";
        if (!text.empty()) errors.push_back(text);
    };
    try {
        ClearMessages(root);
        TXJRuleTypes rules;
        // Rules come from the document: DOV for the TORVA flavour and NARU2 when the Velta cell is
        // on, whereas Calculate uses rtNaru.
        if (FApp.Flavour() == flTORVA) rules.Include(rtDov);
        if (VeltaEnabled(root)) rules.Include(rtNaru2);
        if (rules.Empty()) {
            FConsole << "Aucun mode de calcul sélectionné!\n";
            // The project is closed before this early return, as it is at the end of the method.
            FApp.CloseProject();
            return -2;
        }
        std::unique_ptr<TXJProject> project = RequireSimulationInput().BuildSimulationProject(
            FApp.TemplateRoot(), root,
            [this](TXJMsgValidationList* s, int n, const std::vector<std::string>& v, const std::string& id,
                   std::string& m) { BuildingErrorHandler(s, n, v, id, m); },
            rules);
        if (project) {
            project->OnCalcRunStart = [this](TXJCustomCalculation* c, int no, int total) {
                ShowDoeProgressConsole(c, no, total);
            };
            FCurrentRun = 0;
            TXJCustomCalculation* engine = project->Calculations().CalculationOfType(FApp.CurrentCalculation());
            FTotalRun = engine ? engine->TotalRuns() : 0;
            // The same gate as Calculate: only a valid project with no filed message is executed.
            if (project->GetIsValid() && CountCalculationMessages() == 0) {
                bool threw = false;
                try {
                    project->Execute();
                } catch (const plat::Exception& e) {
                    report(e);
                    threw = true;
                }
                const bool ok = !threw && engine && engine->RunOK();
                if (!ok && CountCalculationMessages() == 0) AddRunFailureError(*project, rules);
                success = ok;
                // Results are stored only for project files; for any other file type written stays
                // true and success is reported plainly.
                if (ok && FApp.FileType() == ftProject) written = StoreResults(*project, root, rules);
            }
            // Building errors are read here while the project still exists, because it is released
            // at the end of this block.
            if (!success) {
                const std::vector<std::string> found = RunErrors(*project);
                errors.insert(errors.end(), found.begin(), found.end());
            }
        }
    } catch (const plat::Exception& e) {
        report(e);
        success = false;
    }
    // The project keeps its messages and results in its own file.
    try {
        // Saved even after a failed run, and a failed save turns a success into a failure.
        FApp.Project()->SaveVocationtoFile(FileName);
    } catch (const plat::Exception& e) {
        report(e);
        success = false;
    }
    if (success) {
        if (written)
            FConsole << "Simulation déroulée avec succès\n";
        else
            FConsole << "Simulation déroulée avec succès ; les résultats n'ont pas été écrits dans le document (moteur "
                     << CalculationTypeNames(FApp.CurrentCalculation()) << ").\n";
        result = 0;
    } else {
        // If CountCalculationMessages raises, the count stays 0 and the collected errors are
        // counted instead. Example: no filed message and two errors print "2 erreurs lors de la
        // simulation!" followed by both lines.
        int count = 0;
        try {
            count = CountCalculationMessages();
        } catch (const plat::Exception&) {
        }
        // The count of the project's messages, or of the errors found when none was filed.
        if (count == 0) count = static_cast<int>(errors.size());
        if (count == 0)
            FConsole << "Erreur(s) inconnues lors de la simulation !\n";
        else
            FConsole << count << " erreur" << (count >= 2 ? "s" : "") << " lors de la simulation!\n";
        for (const std::string& line : errors) FConsole << "  " << line << "\n";
    }
    FApp.CloseProject();
    const double elapsed = plat::Clock().Now() - start;
    FConsole << plat::FormatDateTime("\"Temps de simulation: \"n\" minutes, \"s\" secondes et \"z\" millisecondes\"",
                                     elapsed, plat::TFormatSettings())
             << "\n";
    return result;
}

// Example: FileName "/p/x.wqa" and OutputFolder "/out" give "/out/x/", holding x.wqa and the
// engine folder's matching work files. An existing "/out/x" goes to DeleteToRecycleBin first, and
// a folder that cannot be created stops the copy.
void TXJKALCalculation::CopyRunResults(const std::string& FileName, const std::string& OutputFolder) const
{
    if (OutputFolder.empty()) return;
    const std::string name = plat::ChangeFileExt(plat::ExtractFileName(FileName), "");
    if (name.empty()) return;
    const std::string folder = plat::IncludeTrailingPathDelimiter(OutputFolder) + name;
    if (plat::DirectoryExists(folder)) DeleteToRecycleBin(folder);
    if (!plat::ForceDirectories(folder)) return;
    const std::string target = plat::IncludeTrailingPathDelimiter(folder);
    plat::CopyFile(FileName, target + plat::ExtractFileName(FileName));
    const std::string engine = EngineFolder();
    if (engine.empty()) return;
    namespace fs = std::filesystem;
    std::error_code ec;
    for (const fs::directory_entry& e : fs::directory_iterator(engine, ec)) {
        if (!e.is_regular_file(ec) || e.is_symlink(ec)) continue;
        const std::string n = e.path().filename().string();
        for (const char* mask : EngineWorkMasks)
            if (plat::MatchesMask(n, mask)) {
                plat::CopyFile(e.path().string(), target + n);
                break;
            }
    }
}

// Returns -7 when the engine programs are missing, -1 when another instance holds the lock, -4
// without parameters, -5 when no file matches, and otherwise the result of the last file
// calculated.
int TXJKALCalculation::ConsoleCalculate()
{
    ClearEngineWorkFiles();
    if (!EnginePresent || !EnginePresent()) {
        FConsole << MissingEngineText() << "\n";
        return -7;
    }
    // The lock lives until the method returns, so it covers every file of the loop below.
    TEngineLock lock(EngineLockFileName());
    if (!lock.Held()) {
        FConsole << "Le moteur de simulation est actuellement utilisé par une autre instance du progiciel. "
                    "Relancer le calcul dès que cette instance aura complétée ses calculs.\n";
        return -1;
    }
    if (FParams.empty()) return -4;
    // An Output/Path entry in Calc.Ini beside the application turns on result copies, and a path
    // that cannot be created turns them off instead of failing.
    plat::TMemIniFile ini(plat::IncludeTrailingPathDelimiter(FApp.ApplicationPath()) + "Calc.Ini");
    std::string output = plat::Trim(ini.ReadString("Output", "Path", ""));
    if (!output.empty() && !plat::ForceDirectories(output)) output.clear();

    // FParams[0] may hold a folder and a name mask. An empty folder searches the current one and
    // leaves the names relative; otherwise each match is opened as folder + name.
    const std::string mask = FParams[0];
    std::string folder = plat::ExtractFilePath(mask);
    const std::string pattern = plat::ExtractFileName(mask);
    int result = -5;
    for (const std::string& name : plat::FindFiles(folder.empty() ? std::string(".") : folder, pattern)) {
        const std::string file = folder + name;
        result = ConsoleCalculate(file);
        CopyRunResults(file, output);
    }
    return result;
}

// Writes one project file from the template, or two per template vocation with "All". Example:
// arguments 12 1 out.wqa write vocation 12 as a new construction. All /x writes /x/12NC.wqa and
// then /x/12BE.wqa for each vocation, stopping at the first failure.
int TXJKALCalculation::GenerateUserFile()
{
    static const char* const Syntax[] = {"Syntaxe: FileCreator <Index> <Nouvelle> <Fichier>",
                                         "Où :", "  'Index' = Index de la vocation.",
                                         "  'Nouvelle' = 1 si le fichier est une nouvelle construction, sinon 0.",
                                         "  'Fichier' = Nom du fichier à exporter."};
    auto param = [this](std::size_t i) { return i < FParams.size() ? FParams[i] : std::string(); };
    // Each attempt closes the project whatever happened, and returns -1 for a missing vocation, -2
    // for a file error and -3 for any other standard exception.
    auto save = [this](int vocation, TXJProjectKind kind, const std::string& file) {
        int r = 0;
        try {
            if (!FApp.CreateProject(vocation, kind))
                r = -1;
            else
                FApp.Project()->SaveVocationtoFile(file);
        } catch (const Ex_VocationNotFound&) {
            r = -1;
        } catch (const plat::EFileError&) {
            r = -2;
        } catch (const std::exception&) {
            r = -3;
        }
        FApp.CloseProject();
        return r;
    };
    int result = 0;
    if (!plat::SameText(param(0), "All")) {
        const int vocation = plat::StrToIntDef(plat::Trim(param(0)), -1);
        const std::string nv = plat::Trim(param(1));
        const bool isNew = nv == "1" || plat::SameText(nv, "true");
        const std::string file = param(2);
        // A bad index gives -1 and an empty file name gives -2, the codes save uses, so an empty
        // file name prints the file-creation message.
        if (vocation < 0)
            result = -1;
        else if (file.empty())
            result = -2;
        else
            result = save(vocation, isNew ? pkNewConstruction : pkExistingBuilding, file);
    } else {
        const std::string folder = plat::IncludeTrailingPathDelimiter(param(1));
        plat::ForceDirectories(folder);
        IXMLVocationListPtr list = FApp.TemplateRoot() ? FApp.TemplateRoot()->Get_VocationItem() : nullptr;
        for (int i = 0; list && i < list->Count() && result == 0; ++i) {
            const int n = list->Get_Item(i)->Get_Index();
            result = save(n, pkNewConstruction, folder + std::to_string(n) + "NC.wqa");
            if (result == 0) result = save(n, pkExistingBuilding, folder + std::to_string(n) + "BE.wqa");
        }
    }
    // Any failure prints its message followed by the syntax help.
    if (result != 0) {
        FConsole << (result == -3       ? "Erreur inconnue"
                         : result == -2 ? "Erreur lors de la création du fichier!"
                                        : "Vocation introuvable!")
                 << "\n";
        for (const char* line : Syntax) FConsole << line << "\n";
    }
    return result;
}
