#pragma once
// The one window of the submission tool: a ribbon of its own (the "Fichier" backstage page and the "Projet"
// tab with its groups of actions), four content pages of which one shows at a time, the site navigator, the
// site fields and the consumption grid, the support summary, the validation tree, and the status bar with
// the 25,000 kWh indicator. The request's life cycle (new, open, save, close, the save question) is the
// plain TMORProjectLifeCycle, which the window drives and tells what to show.
//
// The preparation page holds the work dates, the validation for submission (its tree of findings and its
// status line with the status picture) and the submission file with the accuracy confirmation; the input
// report opens in its viewer.
//
// Every handler runs guarded: an exception goes to the control exception handler that the program installs
// (the project-services object's), never through Qt's event loop.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <QMainWindow>
#include <QPointer>

#include "XJ.EE.Ctrl.Base.h"
#include "XJ.EE.TIV.MOR.LifeCycle.h"

class QAction;
class QCheckBox;
class QActionGroup;
class QLabel;
class QListWidget;
class QStackedWidget;
class QTabWidget;
class QTableWidget;
class QToolButton;
class QTreeWidget;
class QTreeWidgetItem;
class QWidget;
class TXJDateTimePicker;
class TXJIdleHook;
class TXJLabel;
class TXJMaskEdit;
class TXJProjectKindRules;
class TXJValidationNode;
class TXJValidationTree;
class TfrmHTMLReportView;
class TXJdxEdit;
class TXJdxEditNumber;
class IXJOptionTarget;
class IMORProjectServices;

// The state indicator of the status bar.
enum TMORIndicator : std::uint8_t { miOff, miGreen, miRed };

class TfrmMORMain : public QMainWindow, private IMORLifeCycleView {
    Q_OBJECT
public:
    // The services are not owned and must outlive the window.
    explicit TfrmMORMain(IMORProjectServices& Services, QWidget* Parent = nullptr);
    ~TfrmMORMain() override;

    TMORProjectLifeCycle& LifeCycle() { return FLifeCycle; }
    TXJProjectKindRules& Rules() { return *FRules; }
    // One idle moment: the rules (and the savings when invalidated), then the control to bring forward.
    void AppIdle();
    // The first activation's work (opening the file of the command line), once.
    void FormActivate();
    // The six counters of the project services, one line each (the diagnostic key).
    std::string DiagnosticText() const;
    // Help on a control (the focused one when none): its topic through the hints, else the contents.
    bool ShowHelp(QWidget* Ctrl);

    // Starts a program from its argument vector; none: started detached, a failure ignored.
    std::function<bool(const std::vector<std::string>& Args)> OnStartProgram;
    // The calculator's argument vector (the parameters' setting, else the system's calculator).
    std::vector<std::string> CalculatorCommand() const;

    // ---- what tests and the program reach ----
    QAction* Action(const std::string& Name) const;   // by object name; null when none
    QWidget* Page() const;   // the page shown
    QWidget* PageByName(const std::string& Name) const;
    // The project's pages and what they hold are made on first use (by these too).
    QListWidget* Navigator() const { return Pages(), FNavigator; }
    QTableWidget* SupportSummary() const { return Pages(), FSummary; }
    // The support summary's column of that name ("gcSitesPhases" ...); -1 when none.
    int SummaryColumn(const std::string& Name) const;
    QLabel* SummaryFooter() const { return Pages(), FSummaryFooter; }
    QWidget* BelowMinimumMessage() const { return Pages(), FBelowMinimum; }
    QTreeWidget* ValidationTree() const { return Pages(), FValidationView; }
    QLabel* ValidationStatus() const { return Pages(), FValidationStatus; }
    // The image of the status picture: 0 valid or a submission file, 2 validation required, 3 not valid.
    int ValidationStatusImage() const { return FStatusImage; }
    QCheckBox* InformationConfirmed() const { return Pages(), chkInformationConfirmed; }
    // The input report's viewer, made by the first report; null before.
    TfrmHTMLReportView* ReportViewer() const { return FReportView; }
    QLabel* StatusPanel(int Index) const;
    TMORIndicator Indicator() const { return FIndicatorState; }
    // The "Fichier" page, made on first use.
    QWidget* Backstage()
    {
        BuildBackstage();
        return FBackstage;
    }
    QTabWidget* BackstageTabs()
    {
        BuildBackstage();
        return FBackstageTabs;
    }
    QWidget* Field(const std::string& Name) const;   // a field of the pages by object name
    QLabel* ConsumptionHeading() const { return Pages(), FHeadingBefore; }
    int SelectedSite() const;
    void SelectSite(int Index);
    // Double-click on a finding of the validation tree.
    void tvValidationDblClick(QTreeWidgetItem* Item);
    void ShowBackstage(bool Show);
    // Keeps the whole window inside the available area of its screen, with a minimum size that fits it.
    void FitToScreen();
    // The message of a file of the command line that could not be opened; "" when it opened or none was given.
    const std::string& StartupFileError() const { return FStartupFileError; }

protected:
    void closeEvent(QCloseEvent* Event) override;
    void showEvent(QShowEvent* Event) override;
    void changeEvent(QEvent* Event) override;
    void keyPressEvent(QKeyEvent* Event) override;
    // F1 (help), Ctrl+Shift+F2 (the counters of the project services), Escape (leaves the "Fichier" page).
    bool FormKeyDown(QKeyEvent* Event);

private:
    // IMORLifeCycleView
    void CommitPendingEntry() override;
    void DisplayProject() override;
    void UnbindProjectControls() override;
    void ShowStartPage() override;
    void UpdateCaption() override;
    void UpdateStatusBar(const std::string& Message) override;
    void ApplyUnitMode() override;
    void UpdateReadOnlyState() override;
    void InvalidateSavings() override;
    bool RulesEvaluating() const override;

    void BuildActions();
    void BuildRibbon();
    void BuildBackstage();
    // The start page; the project's pages come with Pages().
    void BuildPages();
    struct TProjectPages {
        QWidget* Information;
        QWidget* Savings;
        QWidget* Preparation;
    };
    TProjectPages Pages();
    TProjectPages Pages() const;
    QWidget* BuildInformationPage();
    QWidget* BuildSavingsPage();
    QWidget* BuildPreparationPage();
    void BuildStatusBar();
    void SetupRules();
    void InitRequiredFields();

    QAction* NewAction(const char* Name, const QString& Caption, const QString& Hint, std::function<void()> Run);
    void Guarded(const std::function<void()>& Run);

    // commands
    void NewProjectCommand(bool NewConstruction);
    // Adds a site and its link; the link's index.
    int AddSite();
    void actAddMultiSitesExecute();
    // Removes the site and its link; False when that failed.
    bool DeleteSite(int Index);
    void actDelMultiSitesExecute();
    void Label1Click();
    void ShowPage(QWidget* Page);
    void ShowSupportSummary();
    void SIUnitsACTExecute(bool Toggle);
    void actUnitIPExecute();
    void actUnitSIExecute();
    // The number fields that switch units: their unit captions, metric factor and offset, decimals, sign.
    void SetUnitControls(const std::vector<TXJdxEditNumber*>& Controls, const std::string& UnitIP,
                         const std::string& UnitSI, double SIConversion, double SIOffset, int Decimals,
                         bool PositiveOnly);
    void InitUnitControls();
    void ValidateProject();
    // The tree list from the findings of the last run (icons by image, expanded when Ctrl is held).
    void ShowValidationTree();
    // The status line, its picture and the submission command, from the open project's status.
    void UpdateValidationStatus();
    void actPreparerFichierSoumissionExecute();
    void SaveSubmissionFile();
    void ActRappSaisieExecute();
    // The report action: enabled exactly when a project is open.
    void ActRappSaisieUpdate();
    void actShowCalculatorExecute();
    void HelpACTExecute();
    void ActivateControlPage(QWidget* Control);
    void RecalculateAid();

    // sites
    void LoadSites();
    void nbSitesLinkClick(int Index);
    void BindSiteControls(int Index);
    void UnbindSiteControls();
    void BindProjectControls();
    void UpdateSiteTotal(bool Before);
    void ValidatePostalCode();
    void ValidateFileNumber();

    // The file of the command line: opened, or its message kept, said on standard error and (unless the
    // start-up check runs) shown. Under the start-up check an exception of the open is such a message too.
    void OpenStartupFile(const std::string& FileName);
    void HandleApplicationEvents(TXJSender Sender, TXJApplicationEvents Events);
    void RefreshActionStates();

    IMORProjectServices& FServices;
    TMORProjectLifeCycle FLifeCycle;
    std::unique_ptr<TXJProjectKindRules> FRules;
    std::vector<std::unique_ptr<IXJOptionTarget>> FTargets;
    std::unique_ptr<TXJValidationTree> FValidation;
    QPointer<TXJIdleHook> FIdle;
    bool m_bStartup = true;
    bool FFittedOnShow = false;
    bool FStartupCheck = false;   // "/StartupCheck": no one answers a message
    std::string FStartupFileError;
    QPointer<QWidget> m_CtrlToActivate;
    std::vector<TXJdxEditNumber*> m_LstUnitCtrl;
    bool FBindingSite = false;

    // ribbon and pages
    QToolButton* FFileButton = nullptr;
    QTabWidget* FRibbon = nullptr;
    QWidget* FRibbonSites = nullptr;
    QStackedWidget* FStack = nullptr;
    QWidget* FBackstage = nullptr;
    QTabWidget* FBackstageTabs = nullptr;
    QLabel* FVersionLabel = nullptr;
    QWidget* lcFond = nullptr;
    QWidget* lcTechnicalData = nullptr;
    QWidget* lcIncentive = nullptr;
    QWidget* lcSubmitProject = nullptr;
    QActionGroup* FPageGroup = nullptr;
    QActionGroup* FUnitGroup = nullptr;

    // information page
    QListWidget* FNavigator = nullptr;
    TXJMaskEdit* edMultiSiteNumeroDossier = nullptr;
    QToolButton* FFileNumberError = nullptr;
    TXJdxEdit* edMultiSiteTitle = nullptr;
    TXJdxEdit* edMultiSiteLieuxAdresse1 = nullptr;
    TXJdxEdit* edMultiSiteLieuxVille = nullptr;
    TXJMaskEdit* meMultiSiteLieuxCodePostal = nullptr;
    QToolButton* FPostalCodeError = nullptr;
    TXJdxEditNumber* edMultiSiteTotalArea = nullptr;
    TXJLabel* lcTechnicalDataLabeledItem1 = nullptr;
    TXJdxEditNumber* FBefore[5] = {};   // electricity, natural gas, propane, fuel oil, total
    TXJdxEditNumber* FAfter[5] = {};
    QLabel* FHeadingBefore = nullptr;

    // savings and preparation pages
    QTableWidget* FSummary = nullptr;
    QLabel* FSummaryFooter = nullptr;
    QWidget* FBelowMinimum = nullptr;
    TXJDateTimePicker* FDates[3] = {};
    QTreeWidget* FValidationView = nullptr;
    QLabel* FValidationStatus = nullptr;
    QLabel* imgProjectValid = nullptr;
    int FStatusImage = -1;
    QCheckBox* chkInformationConfirmed = nullptr;
    TfrmHTMLReportView* FReportView = nullptr;   // a child of the window, made on first use

    // status bar
    std::vector<QLabel*> FPanels;
    TMORIndicator FIndicatorState = miOff;
};
