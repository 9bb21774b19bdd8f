/*
 * Main window of the project editor. The constructor builds the actions, the ribbon, the status
 * bar and a start page. The three project pages are built only when Pages() is first called, and
 * the "Fichier" backstage is built when it is first shown. FLifeCycle opens, saves and closes
 * projects, and the window acts as its view: DisplayProject binds the fields to the document, and
 * the site navigator rebinds the site fields whenever the user picks a site. On idle, the rules
 * object enables commands from conditions, and AppIdle then moves the focus to a field chosen by a
 * double-click in the validation tree. FBindingSite marks the changes the code makes itself, so
 * field handlers ignore them.
 */
#include "XJ.EE.TIV.MOR.Main.h"

#include <algorithm>
#include <iostream>
#include <optional>

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QDesktopServices>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QPainter>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QStackedWidget>
#include <QStatusBar>
#include <QStyle>
#include <QTabWidget>
#include <QTableWidget>
#include <QTimer>
#include <QToolButton>
#include <QTreeWidget>
#include <QUrl>
#include <QVBoxLayout>

#include "Brel.App.h"
#include "Plat.Exceptions.h"
#include "Plat.Files.h"
#include "Plat.Format.h"
#include "Plat.Process.h"
#include "Plat.StringList.h"
#include "Plat.Text.h"
#include "TXJKALApplication.h"
#include "TXJParameters.h"
#include "TXMLElementCoquille.h"
#include "XJ.Application.h"
#include "XJ.EE.Ctrl.Containers.h"
#include "XJ.EE.Ctrl.DateTimePicker.h"
#include "XJ.EE.Ctrl.Idle.h"
#include "XJ.EE.Ctrl.Labels.h"
#include "XJ.EE.Ctrl.Looks.h"
#include "XJ.EE.Ctrl.MaskEdit.h"
#include "XJ.EE.Ctrl.Rules.h"
#include "XJ.EE.Ctrl.dxEdit.h"
#include "XJ.EE.HTMLReportViewer.h"
#include "XJ.EE.KeySequences.h"
#include "XJ.EE.QtHelpControl.h"
#include "XJ.EE.TIV.MOR.InputReport.h"
#include "XJ.EE.TIV.MOR.Project.h"
#include "XJ.EE.TIV.MOR.ProjectServices.h"
#include "XJ.EE.TIV.MOR.Savings.h"
#include "XJ.EE.TIV.MOR.SubmissionFile.h"
#include "XJ.EE.TIV.MOR.Validation.h"
#include "XJ.EE.XML.FileInfo.h"
#include "XJ.EE.kallib.h"
#include "XJ.typesunit.h"

namespace {

// The SI conversion of the area field. For example, 100 m² equals 1076.39 square feet.
constexpr double SquareFeetPerSquareMetre = 10.763910416708914;
// The aid recalculation rule is registered under this name in SetupRules and found by it again in
// InvalidateSavings, so the two places must agree.
constexpr const char* AidRuleName = "CalculateFinancialAid";
// The window as designed; both give way to a smaller screen.
const QSize DesignedSize(1180, 760);
// FitToScreen lowers this minimum when the available screen area is smaller.
const QSize DesignedMinimumSize(900, 600);

QString Q(const std::string& s) { return QString::fromStdString(s); }

// The support summary's header items carry their column's name under this role.
constexpr int SummaryColumnNameRole = Qt::UserRole + 1;
std::string S(const QString& s) { return s.toStdString(); }

// Whole numbers with the user's thousands separator, as shown in the support summary table and its
// footer.
std::string Thousands(double v) { return plat::FormatFloat("#,##0", v, UserFormatSettings); }

// "2.0" for the version 2.0.3.70.
std::string ShortVersion(const std::string& Version)
{
    const auto first = Version.find('.');
    if (first == std::string::npos) return Version;
    const auto second = Version.find('.', first + 1);
    return second == std::string::npos ? Version : Version.substr(0, second);
}

QToolButton* RibbonButton(QAction* Action, QWidget* Parent)
{
    auto* b = new QToolButton(Parent);
    b->setDefaultAction(Action);
    // Actions without an icon show only their caption.
    b->setToolButtonStyle(Action->icon().isNull() ? Qt::ToolButtonTextOnly : Qt::ToolButtonTextBesideIcon);
    b->setAutoRaise(true);
    // A caption is never cut: the ribbon scrolls instead.
    b->setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Preferred);
    return b;
}

// A group of the ribbon: its buttons in columns of two.
QGroupBox* RibbonGroup(const QString& Title, const std::vector<QAction*>& Actions, QWidget* Parent)
{
    auto* g = new QGroupBox(Title, Parent);
    auto* l = new QGridLayout(g);
    l->setContentsMargins(4, 2, 4, 2);
    l->setSpacing(1);
    for (int i = 0; i < int(Actions.size()); ++i)
        l->addWidget(RibbonButton(Actions[i], g), i % 2, i / 2, Qt::AlignLeft);
    return g;
}

// The error button beside a masked field.
QToolButton* ErrorButton(QWidget* Parent)
{
    // A plain sign: the style's icons would be read from the icon theme at start-up.
    auto* b = new QToolButton(Parent);
    b->setText("!");
    b->setStyleSheet("color: white; background-color: #d00000; font-weight: bold;");
    b->setToolTip("Format invalide");
    // Hidden until ValidatePostalCode or ValidateFileNumber finds an invalid entry.
    b->setVisible(false);
    return b;
}

// The validation image list, drawn here (the style's icons would be read from the icon theme): 0 in order,
// 1 a message, 2 a warning, 3 an error, 4 and 5 the two required-document images.
QPixmap ValidationImage(int Index)
{
    struct Look {
        const char* Color;
        const char* Sign;
        bool Square;
    };
    // The entries are in image-index order. Only the last two, the required-document images, are
    // drawn as rounded squares.
    static const Look looks[] = {{"#1e9c3a", "\u2713", false}, {"#2f6fd0", "i", false}, {"#e8a100", "!", false},
                                 {"#d00000", "\u00D7", false}, {"#8a8a8a", "?", true},  {"#1e9c3a", "\u2713", true}};
    QPixmap pm(16, 16);
    pm.fill(Qt::transparent);
    // An index outside 0 to 5 gives a transparent blank image.
    if (Index < 0 || Index > 5) return pm;
    const Look& look = looks[Index];
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(look.Color));
    if (look.Square)
        p.drawRoundedRect(QRectF(1.5, 0.5, 13, 15), 2, 2);
    else
        p.drawEllipse(QRectF(0.5, 0.5, 15, 15));
    QFont f = p.font();
    f.setBold(true);
    f.setPixelSize(11);
    p.setFont(f);
    p.setPen(Qt::white);
    p.drawText(QRect(0, 0, 16, 16), Qt::AlignCenter, QString::fromUtf8(look.Sign));
    return pm;
}

// The window's placement as the parameters store it.
class TFormPlacement final : public IXJFormPlacement {
public:
    // Lets the parameters read and set the window's geometry. The name it reports is the window's
    // object name, so that name must be set before LoadFormInfo or SaveFormInfo runs. The designed
    // placement does nothing here.
    explicit TFormPlacement(QWidget& W) : FW(W) {}
    std::string Name() const override { return S(FW.objectName()); }
    int Left() const override { return FW.x(); }
    int Top() const override { return FW.y(); }
    int Height() const override { return FW.height(); }
    int Width() const override { return FW.width(); }
    void SetLeft(int Value) override { FW.move(Value, FW.y()); }
    void SetTop(int Value) override { FW.move(FW.x(), Value); }
    void SetHeight(int Value) override { FW.resize(FW.width(), Value); }
    void SetWidth(int Value) override { FW.resize(Value, FW.height()); }
    bool IsSizeable() const override { return true; }
    void SetDesignedPlacement() override {}

private:
    QWidget& FW;
};

}   // namespace

// ---------------------------------------------------------------------------------------------------------

TfrmMORMain::TfrmMORMain(IMORProjectServices& Services, QWidget* Parent)
    : QMainWindow(Parent), FServices(Services), FLifeCycle(Services, this),
      FRules(std::make_unique<TXJProjectKindRules>()), FValidation(std::make_unique<TXJValidationTree>())
{
    // Set first, because the stored placement is looked up by this name.
    setObjectName("frmMORMain");
    if (TBrelApplication* app = AppInstance()) {
        // Both switches stay false when no application object exists.
        FLifeCycle.Dialogs().Educational = app->ParamOptions().GetSwitchState("VersionEducationnelle", false);
        FStartupCheck = app->ParamOptions().GetSwitchState("StartupCheck", false);
    }
    // Actions come first, because the ribbon, the backstage and the pages look them up by name
    // through Action(), which returns null for a name not created yet.
    BuildActions();
    BuildPages();
    BuildRibbon();
    BuildStatusBar();
    resize(DesignedSize);
    setMinimumSize(DesignedMinimumSize);

    // Each idle pass evaluates the rules, refreshes the command states, and gives focus to a
    // control queued by the validation tree.
    FIdle = new TXJIdleHook([this] { AppIdle(); }, this);
    m_CtrlToActivate = nullptr;
    KALControlParameters().OnApplicationEvents = TOnApplicationEvents(this, &TfrmMORMain::HandleApplicationEvents);

    // The loading guard is held for the rest of the constructor.
    TMORLoadingGuard loading(FServices);
    // With this flag set, the first activation runs FormActivate once to open the start-up
    // project.
    m_bStartup = true;
    ShowPage(lcFond);
    Action("SaveProjectACT")->setEnabled(false);
    UpdateCaption();
    UpdateStatusBar("");
    SetupRules();
    // The window starts in SI units.
    actUnitSIExecute();
    // The project-modified flag is cleared once the setup steps above have run.
    FLifeCycle.SetProjectModified(false);
    if (TXJParameters* p = FServices.Parameters()) {
        TFormPlacement placement(*this);
        // The stored placement is applied first, and FitToScreen then pulls it inside the current
        // screen.
        p->LoadFormInfo(placement);
    }
    FitToScreen();
    // The submission-file open command is created but kept hidden and disabled.
    QAction* wqv = Action("WQVOpenACT");
    wqv->setVisible(false);
    wqv->setEnabled(false);
}

TfrmMORMain::~TfrmMORMain()
{
    // The application-events callback is dropped first, so no event reaches a window that is being
    // destroyed.
    KALControlParameters().OnApplicationEvents = TOnApplicationEvents();
    if (TXJParameters* p = FServices.Parameters()) {
        TFormPlacement placement(*this);
        GuardControl([&] { p->SaveFormInfo(placement); });
    }
    // The fields let go of the document before it goes.
    UnbindProjectControls();
    // After this, the life cycle no longer reports to this window.
    FLifeCycle.SetView(nullptr);
    // The rules keep raw pointers to these action targets, and FTargets owns them.
    FTargets.clear();
}

void TfrmMORMain::Guarded(const std::function<void()>& Run)
{
    // Every command built by NewAction, and most signal handlers, run through GuardControl here.
    GuardControl([&] { Run(); });
}

QAction* TfrmMORMain::NewAction(const char* Name, const QString& Caption, const QString& Hint,
                                std::function<void()> Run)
{
    // Actions belong to the window, and addAction lets their shortcuts work even when no button
    // shows them. The object name is the key Action() looks up.
    auto* a = new QAction(Caption, this);
    a->setObjectName(Name);
    if (!Hint.isEmpty()) {
        a->setToolTip(Hint);
        a->setStatusTip(Hint);
    }
    // A command without work is shown disabled, not as a button that does nothing.
    if (Run)
        connect(a, &QAction::triggered, this, [this, Run] { Guarded(Run); });
    else
        a->setEnabled(false);
    addAction(a);
    return a;
}

// ---------------------------------------------------------------------------------------------------------
// Placement

namespace {

// What the window system adds around the window (title bar, borders): known once the window is shown;
// before, the style's title bar and borders stand for it, except where nothing is drawn around windows.
QMargins Decorations(const QWidget& W)
{
    // Once the window is shown and has a frame, the margins are measured. A frame of
    // (0,0,1202,800) around a geometry of (1,31,1200,768) gives margins of 1, 31, 1, 1.
    if (W.isVisible() && W.frameGeometry() != W.geometry()) {
        const QRect f = W.frameGeometry();
        const QRect g = W.geometry();
        return QMargins(g.left() - f.left(), g.top() - f.top(), f.right() - g.right(), f.bottom() - g.bottom());
    }
    const QString platform = QGuiApplication::platformName();
    // These platforms draw nothing around windows, so no margins are added.
    if (platform == "offscreen" || platform == "minimal") return QMargins();
    const int border = W.style()->pixelMetric(QStyle::PM_MdiSubWindowFrameWidth, nullptr, &W);
    // The title bar is counted as at least 30 pixels.
    const int title = std::max(W.style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, &W), 30);
    return QMargins(border, title + border, border, border);
}

}   // namespace

void TfrmMORMain::FitToScreen()
{
    QScreen* s = screen() ? screen() : QGuiApplication::primaryScreen();
    if (!s) return;
    const QMargins deco = Decorations(*this);
    // Example: an available area of 1366×728 at 0,0 with margins of 1, 31, 1, 1 leaves an area of
    // 1364×696 starting at 1,31.
    const QRect area = s->availableGeometry().marginsRemoved(deco);
    if (area.isEmpty()) return;
    // The minimum fits the screen, then the size does, then the whole frame lies inside the area.
    setMinimumSize(std::min(DesignedMinimumSize.width(), area.width()),
                   std::min(DesignedMinimumSize.height(), area.height()));
    // Continuing the example, the minimum stays 900×600 and the designed 1180×760 becomes
    // 1180×696.
    const QSize size(std::clamp(width(), minimumWidth(), area.width()),
                     std::clamp(height(), minimumHeight(), area.height()));
    if (size != this->size()) resize(size);
    // x is clamped to [1, 185], and y to [31, 31] because the height fills the whole area.
    const int x = std::clamp(geometry().x(), area.left(), area.right() + 1 - size.width());
    const int y = std::clamp(geometry().y(), area.top(), area.bottom() + 1 - size.height());
    // move() places the outer frame, so the margins are taken off the client position.
    if (QPoint(x, y) != geometry().topLeft()) move(x - deco.left(), y - deco.top());
}

void TfrmMORMain::showEvent(QShowEvent* Event)
{
    QMainWindow::showEvent(Event);
    // The window system's own frame is known once the window is on the screen: fitted again with it.
    if (!FFittedOnShow) {
        FFittedOnShow = true;
        // Deferred to the event loop, so the frame geometry is the real one when measured. This
        // runs on the first show only.
        QTimer::singleShot(0, this, [this] { FitToScreen(); });
    }
}

QAction* TfrmMORMain::Action(const std::string& Name) const
{
    // Actions are direct children of the window. An unknown name gives null.
    return findChild<QAction*>(Q(Name), Qt::FindDirectChildrenOnly);
}

int TfrmMORMain::SummaryColumn(const std::string& Name) const
{
    // Builds the pages if needed. The column is matched on the internal name stored in its header
    // item, and -1 means no header carries that name.
    Pages();
    for (int c = 0; c < FSummary->columnCount(); ++c)
        if (const QTableWidgetItem* h = FSummary->horizontalHeaderItem(c))
            if (h->data(SummaryColumnNameRole).toString() == Q(Name)) return c;
    return -1;
}

QWidget* TfrmMORMain::Field(const std::string& Name) const
{
    // Builds the pages first, then finds any descendant by object name, including the names that
    // ValidationNodeActivated returns.
    Pages();
    return findChild<QWidget*>(Q(Name));
}

QLabel* TfrmMORMain::StatusPanel(int Index) const
{
    return Index >= 0 && Index < int(FPanels.size()) ? FPanels[Index] : nullptr;
}

// ---------------------------------------------------------------------------------------------------------
// Building the window

void TfrmMORMain::BuildActions()
{
    NewAction("actNewProjBatExist", "Bâtiment existant", "", [this] { NewProjectCommand(false); });
    NewAction("actNewProjNouvBat", "Nouveau bâtiment", "", [this] { NewProjectCommand(true); });
    // "Créer" also starts an existing-building project, the same as the first command.
    NewAction("actOk", "Créer", "", [this] { NewProjectCommand(false); });
    NewAction("OpenProjectACT", "Ouvrir...", "Ouvrir un porjet", [this] {
        // Shift is read before the backstage closes and is passed on to SelectAndOpenProject.
        const bool shift = plat::UI().Keyboard().IsShiftDown();
        ShowBackstage(false);
        FLifeCycle.SelectAndOpenProject(shift);
    });
    // A command with no handler is created disabled by NewAction.
    NewAction("WQVOpenACT", "Ouvrir fichier soumission...", "", nullptr);
    NewAction("SaveProjectACT", "Enregistrer", "Enregistrer le projet courant",
              [this] { FLifeCycle.SaveProjectFile(false); });
    NewAction("SaveAsProjectACT", "Enregistrer sous...", "Enregistrer le projet courant sous un autre nom",
              [this] { FLifeCycle.SaveProjectFile(true); });
    NewAction("mnuFermer1", "Fermer", "", [this] {
        // After closing the file, the status bar and the title are refreshed for the empty window.
        FLifeCycle.CloseFile(true, false);
        UpdateStatusBar("");
        UpdateCaption();
    });
    NewAction("mnuQuit", "Quitter", "", [this] { close(); });
    NewAction("actAddMultiSites", "Nouveau site", "Ajouter un nouveau site", [this] { actAddMultiSitesExecute(); });
    NewAction("actDelMultiSites", "Supprimer site", "Supprimer le site courant", [this] { actDelMultiSitesExecute(); });
    NewAction("actNouvellePhase", "Nouvelle phase", "", nullptr);
    NewAction("actSupprimerPhase", "Supprimer phase", "", nullptr);
    NewAction("SubmitProjectACT", "Valider le projet pour soumission", "", [this] { ValidateProject(); });
    NewAction("actPreparerFichierSoumission", "Préparer le fichier soumission", "", [this] {
        actPreparerFichierSoumissionExecute();
    })->setEnabled(false);
    NewAction("ActRappSaisie", "Rapport de saisie", "", [this] { ActRappSaisieExecute(); });
    NewAction("ChangeUnitsACT", "Utiliser unités IP", "Changement du système d'unités",
              [this] { SIUnitsACTExecute(true); });
    QAction* ip = NewAction("actUnitIP", "Impériale", "", [this] { actUnitIPExecute(); });
    QAction* si = NewAction("actUnitSI", "Métrique ", "", [this] { actUnitSIExecute(); });
    ip->setCheckable(true);
    si->setCheckable(true);
    // The group makes the IP and SI choices exclusive.
    FUnitGroup = new QActionGroup(this);
    FUnitGroup->addAction(ip);
    FUnitGroup->addAction(si);
    QAction* info =
        NewAction("actShowInformations", "Informations sur le projet", "", [this] { ShowPage(Pages().Information); });
    QAction* sav = NewAction("actShowSavings", "Estimation des économies d'énergie", "", [this] {
        ShowPage(Pages().Savings);
        ShowSupportSummary();
    });
    QAction* prep =
        NewAction("actShowPreparation", "Préparation de la soumission", "", [this] { ShowPage(Pages().Preparation); });
    // Only one of the three project pages can be checked at a time.
    FPageGroup = new QActionGroup(this);
    for (QAction* a : {info, sav, prep}) {
        a->setCheckable(true);
        FPageGroup->addAction(a);
    }
    NewAction("HelpACT", "Aide...", "", [this] { HelpACTExecute(); });
    NewAction("mnuAide1", "Guide méthodologique", "", [this] { HelpACTExecute(); });
    NewAction("actShowCalculator", "Calculatrice", "", [this] { actShowCalculatorExecute(); });
    // The choice of the new project's kind, on the "Fichier" page.
    NewAction("NewProjectAct", "Nouveau projet...", "", [this] {
        ShowBackstage(true);
        // Tab 2 is "Nouveau projet", the third tab BuildBackstage adds. ShowBackstage(true) has
        // already built the tabs.
        FBackstageTabs->setCurrentIndex(2);
    });
    NewAction("mnuWebsite", "Site du programme d'Aviro", "", nullptr);
    NewAction("mnuAbout", "À propos...", "", nullptr);
    NewAction("actImporter", "Importer...", "", nullptr);
    NewAction("actImportOldProjet", "Importer les données d'un projet antérieur...", "", nullptr);
    NewAction("actCreerProjet", "Créer", "", nullptr);

    // The system's keys; printing is the report viewer's.
    Action("NewProjectAct")->setShortcuts(StandardKeys(QKeySequence::New));
    Action("OpenProjectACT")->setShortcuts(StandardKeys(QKeySequence::Open));
    Action("SaveProjectACT")->setShortcuts(StandardKeys(QKeySequence::Save));
    Action("SaveAsProjectACT")->setShortcuts(StandardKeys(QKeySequence::SaveAs));
}

void TfrmMORMain::BuildRibbon()
{
    auto* top = new QWidget(this);
    top->setObjectName("ribbon");
    auto* l = new QHBoxLayout(top);
    l->setContentsMargins(2, 2, 2, 2);
    FFileButton = new QToolButton(top);
    FFileButton->setObjectName("btnFichier");
    FFileButton->setText("Fichier");
    FFileButton->setCheckable(true);
    // The checked state of the toggle decides whether the backstage opens or closes.
    connect(FFileButton, &QToolButton::clicked, this, [this](bool on) { Guarded([&] { ShowBackstage(on); }); });
    l->addWidget(FFileButton, 0, Qt::AlignTop);

    FRibbon = new QTabWidget(top);
    auto* tab = new QWidget(FRibbon);
    auto* tl = new QHBoxLayout(tab);
    tl->setContentsMargins(2, 2, 2, 2);
    tl->addWidget(RibbonGroup(
        "Fichier",
        {Action("OpenProjectACT"), Action("SaveProjectACT"), Action("SaveAsProjectACT"), Action("mnuFermer1")}, tab));
    tl->addWidget(RibbonGroup(
        "Affichage", {Action("actShowInformations"), Action("actShowSavings"), Action("actShowPreparation")}, tab));
    FRibbonSites = RibbonGroup("Sites",
                               {Action("actAddMultiSites"), Action("actDelMultiSites"), Action("actNouvellePhase"),
                                Action("actSupprimerPhase")},
                               tab);
    FRibbonSites->setObjectName("barSites");
    tl->addWidget(FRibbonSites);
    tl->addWidget(RibbonGroup("Unités", {Action("actUnitIP"), Action("actUnitSI"), Action("ChangeUnitsACT")}, tab));
    tl->addWidget(RibbonGroup(
        "Soumission", {Action("SubmitProjectACT"), Action("actPreparerFichierSoumission"), Action("ActRappSaisie")},
        tab));
    tl->addWidget(RibbonGroup("Outils", {Action("actShowCalculator"), Action("HelpACT"), Action("mnuAide1")}, tab));
    tl->addStretch(1);
    auto* scroll = new QScrollArea(FRibbon);
    scroll->setWidget(tab);
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The minimum height leaves room for the groups plus a horizontal scroll bar, so a narrow
    // window scrolls the ribbon instead of squeezing it.
    scroll->setMinimumHeight(tab->sizeHint().height() + scroll->horizontalScrollBar()->sizeHint().height());
    FRibbon->addTab(scroll, "Projet");
    l->addWidget(FRibbon, 1);
    setMenuWidget(top);
}

// Made when the "Fichier" page is first asked for: the window shows sooner.
void TfrmMORMain::BuildBackstage()
{
    // Built once, and kept in the stack afterwards.
    if (FBackstage) return;
    FBackstage = new QWidget(FStack);
    FBackstage->setObjectName("Backstage");
    auto* l = new QHBoxLayout(FBackstage);
    auto* cmds = new QVBoxLayout;
    for (const char* n : {"OpenProjectACT", "SaveProjectACT", "SaveAsProjectACT", "mnuFermer1", "mnuQuit"}) {
        auto* b = new QToolButton(FBackstage);
        // The buttons share the actions, so their enabled states follow the rules and
        // RefreshActionStates.
        b->setDefaultAction(Action(n));
        b->setToolButtonStyle(Qt::ToolButtonTextOnly);
        b->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
        cmds->addWidget(b);
    }
    cmds->addStretch(1);
    l->addLayout(cmds);

    FBackstageTabs = new QTabWidget(FBackstage);
    FBackstageTabs->setObjectName("BackstageTabs");
    FBackstageTabs->setTabPosition(QTabWidget::West);
    // Info
    auto* info = new QWidget(FBackstageTabs);
    auto* il = new QVBoxLayout(info);
    FVersionLabel = new QLabel(Q("Version : " + ProgramVersionText()), info);
    FVersionLabel->setObjectName("lblVersion");
    il->addWidget(FVersionLabel);
    auto* programme = new QLabel("<a href=\"programme\">Programme Bâtiments de Velta-Ostral</a>", info);
    programme->setObjectName("Label1");
    // Any click on the link runs Label1Click, whatever its target text.
    connect(programme, &QLabel::linkActivated, this, [this](const QString&) { Guarded([this] { Label1Click(); }); });
    il->addWidget(programme);
    il->addStretch(1);
    FBackstageTabs->addTab(info, "Info");
    // Récent
    auto* recent = new QWidget(FBackstageTabs);
    auto* rl = new QVBoxLayout(recent);
    rl->addWidget(new QLabel("Fichier", recent));
    rl->addWidget(new QListWidget(recent));
    FBackstageTabs->addTab(recent, "Récent");
    // Nouveau projet
    auto* np = new QWidget(FBackstageTabs);
    auto* nl = new QVBoxLayout(np);
    auto* heading = new QLabel("Création d'un nouveau projet", np);
    QFont f = heading->font();
    f.setBold(true);
    f.setPointSize(f.pointSize() + 4);
    heading->setFont(f);
    nl->addWidget(heading);
    auto* t1 = new QLabel("Le progiciel ne fournit pas les outils requis pour effectuer une simulation du projet. "
                          "Vous devez entrer les résultats qui proviennent de vos calculs. ",
                          np);
    t1->setWordWrap(true);
    nl->addWidget(t1);
    auto* t2 = new QLabel("Velta-Ostral pourra corriger les consommations prévues selon les règles de son "
                          "programme d'appui aux bâtiments.",
                          np);
    t2->setWordWrap(true);
    nl->addWidget(t2);
    auto* bl = new QHBoxLayout;
    for (const char* n : {"actNewProjBatExist", "actNewProjNouvBat"}) {
        auto* b = new QToolButton(np);
        b->setDefaultAction(Action(n));
        b->setMinimumSize(160, 60);
        bl->addWidget(b);
    }
    bl->addStretch(1);
    nl->addLayout(bl);
    nl->addStretch(1);
    FBackstageTabs->addTab(np, "Nouveau projet");
    l->addWidget(FBackstageTabs, 1);
    FStack->addWidget(FBackstage);
}

void TfrmMORMain::BuildPages()
{
    FStack = new QStackedWidget(this);
    lcFond = new QWidget(FStack);
    lcFond->setObjectName("lcFond");
    auto* fl = new QVBoxLayout(lcFond);
    auto* welcome = new QLabel("Programme d'appui aux bâtiments — préparation d'une demande", lcFond);
    welcome->setAlignment(Qt::AlignCenter);
    fl->addWidget(welcome);
    // The start page is the first page of the stack. The project pages are added by Pages().
    FStack->addWidget(lcFond);
    setCentralWidget(FStack);
}

// The three pages of a project, made when first needed: the window shows sooner and lighter.
TfrmMORMain::TProjectPages TfrmMORMain::Pages()
{
    // A null lcTechnicalData means the pages are not built yet. After building them, the fields
    // are initialised and the current unit mode and states are applied, because nothing else has
    // done so for these new controls.
    if (!lcTechnicalData) {
        TMORLoadingGuard loading(FServices);
        lcTechnicalData = BuildInformationPage();
        lcIncentive = BuildSavingsPage();
        lcSubmitProject = BuildPreparationPage();
        FStack->addWidget(lcTechnicalData);
        FStack->addWidget(lcIncentive);
        FStack->addWidget(lcSubmitProject);
        InitRequiredFields();
        InitUnitControls();
        SIUnitsACTExecute(false);
        UpdateValidationStatus();
        RefreshActionStates();
    }
    return {lcTechnicalData, lcIncentive, lcSubmitProject};
}

// Const callers also trigger the one-time build.
TfrmMORMain::TProjectPages TfrmMORMain::Pages() const { return const_cast<TfrmMORMain*>(this)->Pages(); }

QWidget* TfrmMORMain::BuildInformationPage()
{
    auto* page = new QWidget(FStack);
    page->setObjectName("lcTechnicalData");
    auto* outer = new QHBoxLayout(page);
    FNavigator = new QListWidget(page);
    FNavigator->setObjectName("nbSites");
    FNavigator->setMaximumWidth(200);
    connect(FNavigator, &QListWidget::currentRowChanged, this, [this](int row) {
        // Row changes the code makes itself run with FBindingSite set and are ignored. Only the
        // user's choice rebinds the site fields.
        if (!FBindingSite) Guarded([&] { nbSitesLinkClick(row); });
    });
    outer->addWidget(FNavigator);

    auto* right = new QVBoxLayout;
    auto* number = new QHBoxLayout;
    number->addWidget(new QLabel("Numéro de dossier", page));
    edMultiSiteNumeroDossier = new TXJMaskEdit(page);
    edMultiSiteNumeroDossier->setObjectName("edMultiSiteNumeroDossier");
    edMultiSiteNumeroDossier->SetEditMask(">LLLA-00009;1;_");
    // The caption follows each keystroke. Leaving the field validates and stores the normalised
    // number through ValidateFileNumber.
    edMultiSiteNumeroDossier->OnChange = [this] { Guarded([this] { UpdateCaption(); }); };
    connect(edMultiSiteNumeroDossier, &QLineEdit::editingFinished, this,
            [this] { Guarded([this] { ValidateFileNumber(); }); });
    number->addWidget(edMultiSiteNumeroDossier);
    FFileNumberError = ErrorButton(page);
    connect(FFileNumberError, &QToolButton::clicked, this, [this] {
        Guarded([] {
            if (TBrelApplication* app = AppInstance())
                app->ShowDialogError(
                    "Le numéro de dossier ne respecte pas le format requis.", "Erreur",
                    "Le numéro est formé de 2 groupes: le premier groupe débute par 3 lettres et se "
                    "termine par un chiffre ou une lettre. Le second groupe doit contenir 5 chiffres.");
        });
    });
    number->addWidget(FFileNumberError);
    number->addStretch(1);
    right->addLayout(number);

    auto* ident = new QGroupBox("Identification du projet", page);
    auto* il = new QFormLayout(ident);
    edMultiSiteTitle = new TXJdxEdit(ident);
    edMultiSiteTitle->setObjectName("edMultiSiteTitle");
    connect(edMultiSiteTitle, &QLineEdit::textChanged, this, [this](const QString& t) {
        // Editing the title renames the current navigator entry as the user types.
        if (QListWidgetItem* it = FNavigator->currentItem()) it->setText(t);
    });
    il->addRow("Titre du projet", edMultiSiteTitle);
    right->addWidget(ident);

    auto* place = new QGroupBox("Lieu de consommation", page);
    auto* pl = new QFormLayout(place);
    edMultiSiteLieuxAdresse1 = new TXJdxEdit(place);
    edMultiSiteLieuxAdresse1->setObjectName("edMultiSiteLieuxAdresse1");
    pl->addRow("Adresse", edMultiSiteLieuxAdresse1);
    edMultiSiteLieuxVille = new TXJdxEdit(place);
    edMultiSiteLieuxVille->setObjectName("edMultiSiteLieuxVille");
    pl->addRow("Ville", edMultiSiteLieuxVille);
    auto* pc = new QHBoxLayout;
    meMultiSiteLieuxCodePostal = new TXJMaskEdit(place);
    meMultiSiteLieuxCodePostal->setObjectName("meMultiSiteLieuxCodePostal");
    meMultiSiteLieuxCodePostal->SetEditMask(">L0L 0L0;1;_");
    connect(meMultiSiteLieuxCodePostal, &QLineEdit::editingFinished, this,
            [this] { Guarded([this] { ValidatePostalCode(); }); });
    pc->addWidget(meMultiSiteLieuxCodePostal);
    FPostalCodeError = ErrorButton(place);
    connect(FPostalCodeError, &QToolButton::clicked, this, [this] {
        Guarded([] {
            if (TBrelApplication* app = AppInstance())
                app->ShowDialogError("Le code postal doit être selon le format 'A9A 9A9'.", "Erreur");
        });
    });
    pc->addWidget(FPostalCodeError);
    pc->addStretch(1);
    pl->addRow("Code postal", pc);
    right->addWidget(place);

    auto* tech = new QGroupBox("Données techniques", page);
    auto* tl = new QHBoxLayout(tech);
    tl->addWidget(new QLabel("Superficie totale", tech));
    edMultiSiteTotalArea = new TXJdxEditNumber(tech);
    edMultiSiteTotalArea->setObjectName("edMultiSiteTotalArea");
    tl->addWidget(edMultiSiteTotalArea);
    lcTechnicalDataLabeledItem1 = new TXJLabel("pi²", tech);
    lcTechnicalDataLabeledItem1->setObjectName("lcTechnicalDataLabeledItem1");
    // The unit label is tied to the area field, and SetUnitControls gives it its IP caption.
    edMultiSiteTotalArea->SetAssociateUnit(lcTechnicalDataLabeledItem1);
    tl->addWidget(lcTechnicalDataLabeledItem1);
    tl->addStretch(1);
    right->addWidget(tech);

    auto* cons = new QGroupBox("Consommation", page);
    auto* cl = new QGridLayout(cons);
    cl->addWidget(new QLabel("Bilans d'énergie utile", cons), 0, 0);
    FHeadingBefore = new QLabel("Bâtiment de référence", cons);
    FHeadingBefore->setObjectName("lblBatiment1");
    cl->addWidget(FHeadingBefore, 0, 1);
    cl->addWidget(new QLabel("Bâtiment proposé", cons), 0, 2);
    const char* rows[5] = {"Électricité", "Gaz naturel", "Propane", "Mazout", "Total"};
    const char* units[5] = {"kWh", "kWh (éq.)", "kWh (éq.)", "kWh (éq.)", "kWh (éq.)"};
    const char* suffix[5] = {"ElectricConsumption", "NaturalGasConsumption", "PropaneConsumption", "MazoutConsumption",
                             "Total"};
    for (int r = 0; r < 5; ++r) {
        cl->addWidget(new QLabel(rows[r], cons), r + 1, 0);
        for (int b = 0; b < 2; ++b) {
            auto* e = new TXJdxEditNumber(cons);
            // Names such as edMultiSiteExtSimBat1ElectricConsumption or
            // edMultiSiteExtSimBat2Total, where 1 is the building before and 2 the building after.
            e->setObjectName(Q(std::string("edMultiSiteExtSimBat") + (b == 0 ? "1" : "2") + suffix[r]));
            TXJEditNumberCore& core = e->NumberCore();
            core.SetPositiveOnly(true);
            core.SetMaxValue(1e12);
            core.SetDecimals(0);
            // The Total row is computed. Every other row recomputes its own building's total
            // through UpdateSiteTotal.
            if (r == 4)
                core.Set_ControlOptionComputed(true);
            else
                core.OnChange = [this, b] { Guarded([&] { UpdateSiteTotal(b == 0); }); };
            (b == 0 ? FBefore : FAfter)[r] = e;
            cl->addWidget(e, r + 1, b + 1);
        }
        cl->addWidget(new QLabel(units[r], cons), r + 1, 3);
    }
    right->addWidget(cons);
    right->addStretch(1);
    outer->addLayout(right, 1);
    return page;
}

QWidget* TfrmMORMain::BuildSavingsPage()
{
    auto* page = new QWidget(FStack);
    page->setObjectName("lcIncentive");
    auto* l = new QVBoxLayout(page);
    // The grid: its view (the table) above the footer of the admissible column.
    auto* grid = new QWidget(page);
    grid->setObjectName("cxGrid1");
    auto* gl = new QVBoxLayout(grid);
    gl->setContentsMargins(0, 0, 0, 0);
    FSummary = new QTableWidget(0, 4, grid);
    FSummary->setObjectName("tvSommaireAppui");
    const char* columns[4][2] = {{"gcSitesPhases", "Site"},
                                 {"gcEconomieEnergieElec", "Économies d'énergie électrique (kWh)"},
                                 {"gcEconomieEnergieBatiment", "Économies d'énergie totales (kWh)"},
                                 {"gcEconomieEnergieAdmisible", "Économies d'énergie admissibles (kWh)"}};
    for (int c = 0; c < 4; ++c) {
        auto* header = new QTableWidgetItem(QString::fromUtf8(columns[c][1]));
        // The header's data role stores the internal column name that SummaryColumn searches.
        header->setData(SummaryColumnNameRole, QString::fromLatin1(columns[c][0]));
        FSummary->setHorizontalHeaderItem(c, header);
    }
    FSummary->setEditTriggers(QAbstractItemView::NoEditTriggers);
    FSummary->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    gl->addWidget(FSummary, 1);
    FSummaryFooter = new QLabel(grid);
    FSummaryFooter->setObjectName("tvSommaireAppuiFooter");
    FSummaryFooter->setAlignment(Qt::AlignRight);
    gl->addWidget(FSummaryFooter);
    l->addWidget(grid, 1);
    // Shown or hidden by UpdateStatusBar according to whether the project is below the minimum.
    FBelowMinimum = new QWidget(page);
    FBelowMinimum->setObjectName("pnlSeuilMinimum");
    auto* bl = new QHBoxLayout(FBelowMinimum);
    auto* pic = new QLabel("\u26A0", FBelowMinimum);
    pic->setStyleSheet("color: #d00000; font-size: 18px;");
    bl->addWidget(pic);
    auto* text = new QLabel(MORBelowMinimumText, FBelowMinimum);
    text->setStyleSheet("color: red;");
    bl->addWidget(text, 1);
    l->addWidget(FBelowMinimum);
    return page;
}

QWidget* TfrmMORMain::BuildPreparationPage()
{
    auto* page = new QWidget(FStack);
    page->setObjectName("lcSubmitProject");
    auto* l = new QVBoxLayout(page);
    auto* dates = new QGroupBox("1. Saisie des dates de début et fin des travaux", page);
    auto* dl = new QFormLayout(dates);
    const char* names[3] = {"dtpDateDebutTravauxPrevue", "dtpDateDebutTravauxReelle", "dtpDateFinTravauxPrevue"};
    const char* captions[3] = {"Date prévue de début des travaux", "Date réelle de début des travaux",
                               "Date réelle de fin de travaux"};
    for (int i = 0; i < 3; ++i) {
        // FDates keeps this order, and BindProjectControls binds index 0 to 2 to the matching
        // document dates.
        FDates[i] = new TXJDateTimePicker(dates);
        FDates[i]->setObjectName(names[i]);
        FDates[i]->DefaultValue = MORDefaultWorkDate;
        dl->addRow(captions[i], FDates[i]);
    }
    l->addWidget(dates);

    auto* validation = new QGroupBox("2. Validation du projet pour soumission", page);
    auto* val = new QVBoxLayout(validation);
    auto* vl = new QHBoxLayout;
    auto* validate = new QToolButton(validation);
    // The button shares the action, so it is enabled and disabled with it.
    validate->setDefaultAction(Action("SubmitProjectACT"));
    vl->addWidget(validate);
    imgProjectValid = new QLabel(validation);
    imgProjectValid->setObjectName("imgProjectValid");
    imgProjectValid->setFixedSize(16, 16);
    vl->addWidget(imgProjectValid);
    FValidationStatus = new QLabel(MORValidationRequiredText, validation);
    FValidationStatus->setObjectName("lbValidationStatus");
    vl->addWidget(FValidationStatus, 1);
    val->addLayout(vl);
    FValidationView = new QTreeWidget(validation);
    FValidationView->setObjectName("tvValidation");
    FValidationView->setColumnCount(1);
    FValidationView->setHeaderLabels({"Validation"});
    connect(FValidationView, &QTreeWidget::itemDoubleClicked, this,
            [this](QTreeWidgetItem* it, int) { Guarded([&] { tvValidationDblClick(it); }); });
    val->addWidget(FValidationView, 1);
    l->addWidget(validation, 1);

    auto* submission = new QGroupBox("3. Préparation du fichier soumission", page);
    auto* sl = new QVBoxLayout(submission);
    auto* prepare = new QToolButton(submission);
    prepare->setDefaultAction(Action("actPreparerFichierSoumission"));
    sl->addWidget(prepare, 0, Qt::AlignLeft);
    chkInformationConfirmed = new QCheckBox("Je déclare que toute l'information transmise faisant l'objet de cette "
                                            "demande d'appui financier est exacte.",
                                            submission);
    chkInformationConfirmed->setObjectName("chkInformationConfirmed");
    sl->addWidget(chkInformationConfirmed);
    l->addWidget(submission);
    return page;
}

void TfrmMORMain::BuildStatusBar()
{
    QStatusBar* bar = statusBar();
    bar->setObjectName("dxRibbonStatusBar1");
    // Panel 0 is the stretching message, 1 the nature, 2 is kept empty, 3 the version, 4 the file
    // name and 5 the round indicator, as UpdateStatusBar fills them.
    for (int i = 0; i < 6; ++i) {
        auto* p = new QLabel(bar);
        p->setObjectName(Q("StatusPanel" + std::to_string(i)));
        if (i == 5) {
            p->setFixedSize(16, 16);
            p->setToolTip("Seuil minimum de 25 000 kWh d'économies d'énergie admissibles");
        }
        if (i == 0)
            bar->addWidget(p, 1);
        else
            bar->addPermanentWidget(p);
        FPanels.push_back(p);
    }
}

void TfrmMORMain::InitRequiredFields()
{
    for (TXJdxEdit* e : {edMultiSiteLieuxAdresse1, edMultiSiteLieuxVille}) {
        e->Core().SetSignalRequiredColor(clRed);
        e->Core().SetRequired(true);
        e->setText(QString());
    }
    edMultiSiteTotalArea->NumberCore().SetSignalRequiredColor(clRed);
    edMultiSiteTotalArea->NumberCore().SetRequired(true);
    for (TXJMaskEdit* m : {meMultiSiteLieuxCodePostal, edMultiSiteNumeroDossier}) {
        m->SetRequired(true);
        // Init is called after SetRequired on both masked fields.
        m->Init();
    }
}

void TfrmMORMain::SetUnitControls(const std::vector<TXJdxEditNumber*>& Controls, const std::string& UnitIP,
                                  const std::string& UnitSI, double SIConversion, double SIOffset, int Decimals,
                                  bool PositiveOnly)
{
    TMORDisplayGuard display(FServices);
    for (TXJdxEditNumber* e : Controls) {
        // Only controls whose conversion is not 1 are listed for SIUnitsACTExecute to switch.
        if (SIConversion != 1) m_LstUnitCtrl.push_back(e);
        TXJEditNumberCore& core = e->NumberCore();
        core.UnitIP = UnitIP;
        core.UnitSI = UnitSI;
        core.Model().UnitSIConversion = SIConversion;
        core.Model().UnitOffsetSIConversion = SIOffset;
        core.SetPositiveOnly(PositiveOnly);
        core.SetDecimals(Decimals);
        // Every control starts in IP display with the IP caption on its unit label.
        // SIUnitsACTExecute then switches the listed controls to the current mode.
        core.SetDisplaySIUnit(false);
        if (TXJLabelCore* unit = core.AssociateUnit()) unit->SetCaption(UnitIP);
    }
}

// The area: stored in square feet, shown in m² in metric mode, one decimal.
void TfrmMORMain::InitUnitControls()
{
    SetUnitControls({edMultiSiteTotalArea}, "pi²", "m²", SquareFeetPerSquareMetre, 0, 1, true);
    // Plain captions set here may be replaced by SIUnitsACTExecute, which sets m² or pi².
    lcTechnicalDataLabeledItem1->setText("pi²");
}

void TfrmMORMain::SetupRules()
{
    // When evaluated after being invalidated, the aid rule runs RecalculateAid.
    FRules->DataRules().New(AidRuleName, [this](TXJDataRule&) { RecalculateAid(); });
    auto open = [this] { return FLifeCycle.ProjectOpen(); };
    TXJConditionList& c = FRules->Conditions();
    c.New("IsWQV", [this](TXJCondition&, bool& v) {
        v = FLifeCycle.ProjectOpen() && FLifeCycle.Root()->Get_FileInfo()->Get_Valide();
    });
    c.New("CanChangeUnit", [open](TXJCondition&, bool& v) { v = open(); });
    c.New("CanSave", [this](TXJCondition&, bool& v) {
        // Saving needs a project that is either a project file or opened in admin mode, and that
        // has been modified.
        v = FServices.HasProject() && (FServices.FileType() == ftProject || FServices.AdminMode()) &&
            FLifeCycle.ProjectModified();
    });
    c.New("CanSaveAs", [open](TXJCondition&, bool& v) { v = open(); });
    c.New("CanSubmit",
          [this](TXJCondition&, bool& v) { v = FLifeCycle.ProjectOpen() && FServices.FileType() == ftProject; });
    c.New("CanReport", [open](TXJCondition&, bool& v) { v = open(); });
    c.New("IsProjectValidated", [this](TXJCondition&, bool& v) { v = FServices.FileType() == ftValidated; });

    struct RuleDef {
        const char* Name;
        TXJControlOption Default;
        bool Always;
        TXJControlOption When;
        const char* Condition;
        std::vector<const char*> Actions;
    };
    // Each row names a rule, its default option, whether it always evaluates, the option of its
    // one expression with the condition it is tied to, and the actions it governs.
    const std::vector<RuleDef> defs{
        {"Save", coNotUsed, true, coNormal, "CanSave", {"SaveProjectACT"}},
        {"SaveAs", coNotUsed, true, coNormal, "CanSaveAs", {"SaveAsProjectACT", "mnuFermer1"}},
        {"Report", coNotUsed, true, coNormal, "CanReport", {"ActRappSaisie"}},
        {"ChangeUnit", coNotUsed, true, coNormal, "CanChangeUnit", {"ChangeUnitsACT", "actUnitSI", "actUnitIP"}},
        {"Submit", coNotUsed, true, coNormal, "CanSubmit", {"SubmitProjectACT"}},
        {"AddSitePhase", coNormal, false, coFreezed, "IsProjectValidated", {"actAddMultiSites", "actDelMultiSites"}},
    };
    for (const RuleDef& d : defs) {
        TXJProjectKindRule& rule = FRules->Rules().New(d.Name, d.Default);
        rule.AlwaysEvaluate = d.Always;
        rule.Expressions().New(d.When).SetConditions({&c.ByName(d.Condition)}, {false});
        std::vector<IXJRuleDependant*> deps;
        for (const char* a : d.Actions) {
            // Each governed action gets a target owned by FTargets, and the rule is given raw
            // pointers to them.
            FTargets.push_back(std::make_unique<TXJActionTarget>(Action(a)));
            deps.push_back(FTargets.back().get());
        }
        rule.AssignControls(deps);
    }
}

// ---------------------------------------------------------------------------------------------------------
// Idle, activation, closing

void TfrmMORMain::AppIdle()
{
    FRules->Evaluate(true);
    // This runs after the rules, so the enabled states it writes for the site and page commands
    // are the last ones written.
    RefreshActionStates();
    if (m_CtrlToActivate) {
        QWidget* w = m_CtrlToActivate;
        // The queue is cleared before the activation, so a later idle pass does not repeat it.
        // Focus is given only when the control can take it and the window is active.
        m_CtrlToActivate = nullptr;
        ActivateControlPage(w);
        if (w->isEnabled() && w->focusPolicy() != Qt::NoFocus && isActiveWindow()) w->setFocus();
    }
}

// The update handlers of the actions that are not under a rule.
void TfrmMORMain::RefreshActionStates()
{
    const bool open = FLifeCycle.ProjectOpen();
    for (const char* n : {"actShowInformations", "actShowSavings", "actShowPreparation"}) Action(n)->setEnabled(open);
    // The rule "AddSitePhase" freezes both for a submission file; otherwise the page and count decide.
    const bool base = open && FServices.FileType() != ftValidated && Action("actShowInformations")->isChecked();
    Action("actAddMultiSites")->setEnabled(base);
    Action("actDelMultiSites")->setEnabled(base && FNavigator && FNavigator->count() > 1);
    if (chkInformationConfirmed) chkInformationConfirmed->setEnabled(open && FServices.FileType() != ftValidated);
    ActRappSaisieUpdate();
    UpdateValidationStatus();
}

void TfrmMORMain::ActRappSaisieUpdate() { Action("ActRappSaisie")->setEnabled(FLifeCycle.ProjectOpen()); }

void TfrmMORMain::changeEvent(QEvent* Event)
{
    QMainWindow::changeEvent(Event);
    // Only activations during start-up reach FormActivate.
    if (Event->type() == QEvent::ActivationChange && isActiveWindow() && m_bStartup)
        Guarded([this] { FormActivate(); });
}

void TfrmMORMain::FormActivate()
{
    if (!m_bStartup) return;
    m_bStartup = false;
    // The sites group stays hidden until ShowPage shows the information page.
    FRibbonSites->setVisible(false);
    const std::string file = FServices.ProjectAutoLoaded();
    // A file given to the services at start-up comes first. Otherwise the last opened file is
    // reopened if it still exists, unless Shift is held.
    if (!file.empty()) {
        OpenStartupFile(file);
        return;
    }
    if (TXJParameters* p = FServices.Parameters()) {
        const std::string last = p->GetLastOpen();
        if (!last.empty() && plat::FileExists(last) && !plat::UI().Keyboard().IsShiftDown())
            FLifeCycle.OpenProjectFileByName(last);
    }
}

namespace {

// The user-interface services of the window system, with the messages shown kept aside; under the start-up
// check nobody is there to answer, so the messages are kept and not shown.
class TMessageTap final : public plat::IUIServices {
public:
    TMessageTap(plat::IUIServices& Inner, bool Show) : FInner(Inner), FShow(Show) {}
    std::vector<std::string> Messages;

    plat::TDialogResult ShowDialog(const plat::TDialogRequest& Request) override
    {
        std::string text = Request.Instruction;
        // The instruction and the content are joined by a newline: "A" and "B" give "A\nB", and an
        // empty instruction gives "B" alone.
        if (!Request.Content.empty()) text += (text.empty() ? "" : "\n") + Request.Content;
        Messages.push_back(text);
        if (FShow) return FInner.ShowDialog(Request);
        plat::TDialogResult r;
        // When messages are not shown, every dialog answers OK.
        r.ModalResult = plat::mrOk;
        return r;
    }
    bool InputQuery(const std::string& Caption, const std::string& Prompt, std::string& Answer,
                    const std::string& OkCaption, const std::string& CancelCaption, int MaxLength) override
    {
        // Without a screen to show it on, every input query fails.
        return FShow && FInner.InputQuery(Caption, Prompt, Answer, OkCaption, CancelCaption, MaxLength);
    }
    plat::TFileDialogResult ShowFileDialog(const plat::TFileDialogRequest& Request) override
    {
        return FShow ? FInner.ShowFileDialog(Request) : plat::TFileDialogResult();
    }
    plat::TCursor GetCursor() const override { return FInner.GetCursor(); }
    void SetCursor(plat::TCursor Cursor) override { FInner.SetCursor(Cursor); }
    plat::IKeyboardState& Keyboard() override { return FInner.Keyboard(); }
    void ProcessPendingEvents() override { FInner.ProcessPendingEvents(); }
    void ShowWaitForm(const std::string& Caption, const std::string& Message) override
    {
        FInner.ShowWaitForm(Caption, Message);
    }
    void UpdateWaitForm(const std::string& Message) override { FInner.UpdateWaitForm(Message); }
    void HideWaitForm() override { FInner.HideWaitForm(); }
    void TerminateApplication() override { FInner.TerminateApplication(); }

private:
    plat::IUIServices& FInner;
    bool FShow;
};

// Puts the previous services back however the open ends.
class TTapInstalled {
public:
    // Installs the tap and puts the previous services back in the destructor, which also runs
    // while an exception leaves the block.
    explicit TTapInstalled(plat::IUIServices& Tap) : FPrevious(plat::UI()) { plat::SetUI(&Tap); }
    ~TTapInstalled() { plat::SetUI(&FPrevious); }
    TTapInstalled(const TTapInstalled&) = delete;
    TTapInstalled& operator=(const TTapInstalled&) = delete;

private:
    plat::IUIServices& FPrevious;
};

}   // namespace

void TfrmMORMain::OpenStartupFile(const std::string& FileName)
{
    // Messages are shown unless the start-up check is on.
    TMessageTap tap(plat::UI(), !FStartupCheck);
    bool opened = false;
    std::string failure;
    {
        TTapInstalled installed(tap);
        try {
            // A folder exists too: the open says what it is instead of calling it missing.
            if (plat::FileExists(FileName) || plat::DirectoryExists(FileName))
                opened = FLifeCycle.OpenProjectFileByName(FileName);
            else
                FrameMessageDlg("Le fichier \"" + FileName + "\" n'existe pas !", plat::mtError, {plat::mbOK}, 0);
        } catch (...) {
            // Under the start-up check nobody reads the error box: the check fails with the error's own text.
            if (!FStartupCheck) throw;
            failure = "Le fichier \"" + FileName +
                "\" n'a pas pu être ouvert : " + plat::ExceptionText(std::current_exception());
        }
    }
    if (opened) return;
    // Said on standard error too: a start without a screen, or a script, sees why nothing opened.
    if (!failure.empty())
        FStartupFileError = failure;
    else
        FStartupFileError =
            tap.Messages.empty() ? "Le fichier \"" + FileName + "\" n'a pas pu être ouvert." : tap.Messages.back();
    std::cerr << "MOR : " << FStartupFileError << std::endl;
}

void TfrmMORMain::closeEvent(QCloseEvent* Event)
{
    bool close = false;
    Guarded([&] {
        // Closing goes ahead only when the user does not cancel the save question and nothing
        // throws. Otherwise the event is ignored and the window stays open.
        if (!FLifeCycle.AskSaveChanges()) return;
        if (FServices.HasProject() || FLifeCycle.ProjectOpen()) FLifeCycle.CloseFile(false, true);
        if (FValidationView) FValidationView->clear();
        FValidation->Clear();
        close = true;
    });
    if (close)
        Event->accept();
    else
        Event->ignore();
}

void TfrmMORMain::keyPressEvent(QKeyEvent* Event)
{
    if (!FormKeyDown(Event)) QMainWindow::keyPressEvent(Event);
}

bool TfrmMORMain::FormKeyDown(QKeyEvent* Event)
{
    // F1, with any modifiers, opens the window's help.
    if (Event->key() == Qt::Key_F1) {
        Guarded([this] { ShowHelp(nullptr); });
        return true;
    }
    // Ctrl+Shift+F2 shows the state counters from DiagnosticText.
    if (Event->key() == Qt::Key_F2 && (Event->modifiers() & Qt::ControlModifier) &&
        (Event->modifiers() & Qt::ShiftModifier)) {
        Guarded([this] {
            if (TBrelApplication* app = AppInstance()) app->ShowMessage(DiagnosticText());
        });
        return true;
    }
    // Escape leaves the backstage only while a project is open.
    if (Event->key() == Qt::Key_Escape && FBackstage && FStack->currentWidget() == FBackstage &&
        FLifeCycle.ProjectOpen()) {
        ShowBackstage(false);
        return true;
    }
    return false;
}

std::string TfrmMORMain::DiagnosticText() const
{
    int c[6] = {};
    if (KALApplicationExists()) {
        const TXJKALApplication& k = KALApplication();
        c[0] = k.DisplayingDataCount();
        c[1] = k.ProjectLoadingCount();
        c[2] = k.UpdatingDataCount();
        c[3] = k.ComponentUpdatingDataCount();
        c[4] = k.UpdatingTerminalHVACCount();
        c[5] = k.UpdatingTerminalHVACBPCount();
    } else if (auto* s = dynamic_cast<const TMORProjectServices*>(&FServices)) {
        c[0] = s->DisplayingDataCount();
        c[1] = s->ProjectLoadingCount();
    }
    const char* labels[6] = {
        "DisplayingDataCount : ",       "ProjectLoadingCount : ",       "UpdatingDataCount : ",
        "ComponentUpdatingDataCount: ", "UpdatingTerminalHVACCount : ", "UpdatingTerminalHVACBPCount : "};
    std::string text;
    // One line per counter, for example "ProjectLoadingCount : 0".
    for (int i = 0; i < 6; ++i) text += (i ? "\n" : "") + std::string(labels[i]) + std::to_string(c[i]);
    return text;
}

// ---------------------------------------------------------------------------------------------------------
// Life cycle view

void TfrmMORMain::CommitPendingEntry()
{
    if (QWidget* w = QApplication::focusWidget()) {
        // Leaving the field writes what is being typed.
        if (auto* e = qobject_cast<QLineEdit*>(w)) {
            w->clearFocus();
            // Clearing the focus and emitting editingFinished runs the field's handlers, such as
            // ValidateFileNumber, before the caller reads the document.
            emit e->editingFinished();
        }
    }
}

void TfrmMORMain::DisplayProject()
{
    // The pages must exist before the fields can be bound.
    Pages();
    ShowBackstage(false);
    FUnitGroup->setExclusive(true);
    FPageGroup->setExclusive(true);
    (FServices.UnitMode() == umSi ? Action("actUnitSI") : Action("actUnitIP"))->setChecked(true);
    SIUnitsACTExecute(false);
    Action("actShowInformations")->setChecked(true);
    ShowPage(lcTechnicalData);
    BindProjectControls();
    const bool newConstruction = FLifeCycle.Project()->ProjectKind() == pkNewConstruction;
    // The before column is labelled "Bâtiment de référence" for new construction and "Bâtiment
    // existant" otherwise.
    FHeadingBefore->setText(newConstruction ? "Bâtiment de référence" : "Bâtiment existant");
    Action("mnuFermer1")->setEnabled(true);
    FValidationView->clear();
    // The earlier project's validation findings are dropped along with their tree.
    FValidation->Clear();
    UpdateValidationStatus();
    FRules->DataRules().InvalidateAll();
    FRules->Evaluate(true);
    RefreshActionStates();
    FPostalCodeError->setVisible(false);
    FFileNumberError->setVisible(false);
    // Only a non-empty postal code is checked. For the file number, a trimmed text of one
    // character or fewer is not checked.
    if (!plat::Trim(S(meMultiSiteLieuxCodePostal->text())).empty()) ValidatePostalCode();
    if (plat::Trim(S(edMultiSiteNumeroDossier->text())).size() > 1) ValidateFileNumber();
}

void TfrmMORMain::BindProjectControls()
{
    TMORDisplayGuard display(FServices);
    const IXMLMORProjetPtr& p = FLifeCycle.Projet();
    edMultiSiteNumeroDossier->Set_XMLNode(p->Get_SiteMain()->Get_NoDossier());
    FDates[0]->Set_XMLNode(p->Get_DateDebutTravauxPrevue());
    FDates[1]->Set_XMLNode(p->Get_DateDebutTravauxReelle());
    FDates[2]->Set_XMLNode(p->Get_DateFinTravauxPrevue());
    // LoadSites fills the navigator and binds the first site.
    LoadSites();
}

void TfrmMORMain::UnbindProjectControls()
{
    UnbindSiteControls();
    if (edMultiSiteNumeroDossier) edMultiSiteNumeroDossier->Set_XMLNode(nullptr);
    for (TXJDateTimePicker* d : FDates)
        if (d) d->Set_XMLNode(nullptr);
    if (FNavigator) {
        // Cleared under FBindingSite, so no site is rebound while the fields are being let go.
        FBindingSite = true;
        FNavigator->clear();
        FBindingSite = false;
    }
    if (FSummary) FSummary->setRowCount(0);
}

void TfrmMORMain::ShowStartPage()
{
    ShowPage(lcFond);
    // Exclusive groups cannot have every action unchecked, so exclusivity is turned off, all five
    // are unchecked, and it is turned back on.
    FPageGroup->setExclusive(false);
    FUnitGroup->setExclusive(false);
    for (const char* n : {"actUnitSI", "actUnitIP", "actShowInformations", "actShowSavings", "actShowPreparation"})
        Action(n)->setChecked(false);
    FPageGroup->setExclusive(true);
    FUnitGroup->setExclusive(true);
    Action("mnuFermer1")->setEnabled(false);
    Action("SaveProjectACT")->setEnabled(false);
    if (FValidationView) FValidationView->clear();
    FValidation->Clear();
    UpdateValidationStatus();
}

void TfrmMORMain::UpdateCaption() { setWindowTitle(Q(FLifeCycle.Caption())); }

void TfrmMORMain::UpdateStatusBar(const std::string& Message)
{
    // Before BuildStatusBar has made the six panels, nothing is written.
    if (FPanels.size() < 6) return;
    FPanels[3]->setText(Q(ShortVersion(ProgramVersionText())));
    if (!FLifeCycle.ProjectOpen()) {
        // Panel 3 keeps the version. The other text panels are cleared and the indicator loses its
        // colour.
        for (int i : {0, 1, 2, 4}) FPanels[i]->clear();
        FIndicatorState = miOff;
        FPanels[5]->setStyleSheet(QString());
        if (FBelowMinimum) FBelowMinimum->setVisible(false);
        return;
    }
    FPanels[0]->setText(Q(Message));
    FPanels[1]->setText(Q(FLifeCycle.Projet()->Get_Nature()->ValueAsString("")));
    FPanels[2]->clear();
    FPanels[4]->setText(Q(FLifeCycle.FileName()));
    const bool below = FLifeCycle.Project()->BelowMinimum();
    // Red with the below-minimum panel shown when the project is below the minimum, otherwise
    // green with the panel hidden.
    FIndicatorState = below ? miRed : miGreen;
    FPanels[5]->setStyleSheet(below ? "background-color: #d00000; border-radius: 8px;"
                                    : "background-color: #00a000; border-radius: 8px;");
    FBelowMinimum->setVisible(below);
}

void TfrmMORMain::ApplyUnitMode() { SIUnitsACTExecute(false); }

void TfrmMORMain::UpdateReadOnlyState()
{
    // Every page is made editable first, and then made read-only again only for a submission file.
    if (!lcTechnicalData) return;   // nothing to set before the pages exist
    for (QWidget* p : {lcTechnicalData, lcIncentive, lcSubmitProject}) SetContainerReadOnly(false, p);
    chkInformationConfirmed->setEnabled(true);
    if (FServices.FileType() == ftValidated) {
        for (QWidget* p : {lcTechnicalData, lcIncentive, lcSubmitProject}) SetContainerReadOnly(true, p);
        chkInformationConfirmed->setEnabled(false);
    }
}

void TfrmMORMain::InvalidateSavings()
{
    // The aid rule and the rules object are both invalidated, so the next evaluation recalculates
    // the aid.
    FRules->DataRules().RuleByName(AidRuleName).Invalidate();
    FRules->Invalidate();
}

bool TfrmMORMain::RulesEvaluating() const { return FRules->Evaluating(); }

void TfrmMORMain::HandleApplicationEvents(TXJSender /*Sender*/, TXJApplicationEvents Events)
{
    if (Events.Contains(aeProjectChanged)) FLifeCycle.ProjectDataChanged();
}

// ---------------------------------------------------------------------------------------------------------
// Commands

void TfrmMORMain::NewProjectCommand(bool NewConstruction)
{
    // The backstage closes only when the new project was created.
    if (FLifeCycle.NewProject(NewConstruction)) ShowBackstage(false);
}

void TfrmMORMain::ShowBackstage(bool Show)
{
    if (Show) {
        BuildBackstage();
        // The page under the backstage is remembered, so closing it goes back there, or to the
        // start page when none was remembered.
        if (FStack->currentWidget() != FBackstage)
            FBackstage->setProperty("pageUnder", QVariant::fromValue(FStack->currentWidget()));
        // Tab 0 (Info) is shown when a project is open, and tab 2 (new project) otherwise.
        FBackstageTabs->setCurrentIndex(FLifeCycle.ProjectOpen() ? 0 : 2);
        FStack->setCurrentWidget(FBackstage);
    } else if (FBackstage && FStack->currentWidget() == FBackstage) {
        auto* under = FBackstage->property("pageUnder").value<QWidget*>();
        FStack->setCurrentWidget(under ? under : lcFond);
    }
    FFileButton->setChecked(Show);
}

void TfrmMORMain::ShowPage(QWidget* Page)
{
    FStack->setCurrentWidget(Page);
    if (FFileButton) FFileButton->setChecked(false);
    // The sites group shows only on the information page.
    if (FRibbonSites) FRibbonSites->setVisible(Page == lcTechnicalData);
    if (Page == lcTechnicalData) Action("actShowInformations")->setChecked(true);
    if (Page == lcIncentive) Action("actShowSavings")->setChecked(true);
    if (Page == lcSubmitProject) Action("actShowPreparation")->setChecked(true);
    RefreshActionStates();
}

QWidget* TfrmMORMain::Page() const { return FStack->currentWidget(); }

QWidget* TfrmMORMain::PageByName(const std::string& Name) const
{
    Pages();
    for (int i = 0; i < FStack->count(); ++i)
        if (FStack->widget(i)->objectName() == Q(Name)) return FStack->widget(i);
    return nullptr;
}

void TfrmMORMain::ShowSupportSummary()
{
    FSummary->setUpdatesEnabled(false);
    FSummary->setRowCount(0);
    double admissible = 0;
    if (TXJMORProject* p = FLifeCycle.Project()) {
        const auto rows = p->SupportSummary();
        // The table is rebuilt row by row, and the footer adds up the admissible savings. Rows of
        // 12000 and 15000 give a footer of 27,000.
        FSummary->setRowCount(int(rows.size()));
        for (int r = 0; r < int(rows.size()); ++r) {
            const auto& row = rows[r];
            const std::string cells[4] = {row.Site, Thousands(row.EconomiesElectrique),
                                          Thousands(row.EconomiesBatiment), Thousands(row.EconomiesAdmissibles)};
            for (int c = 0; c < 4; ++c) {
                auto* it = new QTableWidgetItem(Q(cells[c]));
                if (c > 0) it->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
                FSummary->setItem(r, c, it);
            }
            admissible += row.EconomiesAdmissibles;
        }
    }
    FSummaryFooter->setText(Q(Thousands(admissible)));
    FSummary->setUpdatesEnabled(true);
}

void TfrmMORMain::RecalculateAid()
{
    TXJMORProject* p = FLifeCycle.Project();
    if (!p) return;
    p->RecalculateAid();
    UpdateValidationStatus();
    UpdateStatusBar("");
    // The table is refreshed only when the savings page is shown. That page's action refills it
    // when the page is opened.
    if (FStack->currentWidget() == lcIncentive) ShowSupportSummary();
}

void TfrmMORMain::actUnitIPExecute()
{
    FServices.SetUnitMode(umIP);
    SIUnitsACTExecute(false);
}

void TfrmMORMain::actUnitSIExecute()
{
    FServices.SetUnitMode(umSi);
    SIUnitsACTExecute(false);
}

void TfrmMORMain::SIUnitsACTExecute(bool Toggle)
{
    TMORDisplayGuard display(FServices);
    // With Toggle, SI and IP swap before the display follows the mode.
    if (Toggle) FServices.SetUnitMode(FServices.UnitMode() == umIP ? umSi : umIP);
    const bool si = FServices.UnitMode() == umSi;
    Action("ChangeUnitsACT")->setText(si ? "Utiliser unités IP" : "Utiliser unités SI");
    for (TXJdxEditNumber* e : m_LstUnitCtrl) e->NumberCore().SetDisplaySIUnit(si);
    if (lcTechnicalDataLabeledItem1) lcTechnicalDataLabeledItem1->setText(si ? "m²" : "pi²");
    // The unit actions are checked only while a project is open, because ShowStartPage leaves them
    // all unchecked.
    if (FLifeCycle.ProjectOpen()) (si ? Action("actUnitSI") : Action("actUnitIP"))->setChecked(true);
}

int TfrmMORMain::AddSite()
{
    TXJMORProject* p = FLifeCycle.Project();
    if (!p) return -1;
    const int index = p->AddSite();
    // The entry is added without rebinding. The caller chooses which site to select.
    FBindingSite = true;
    FNavigator->addItem(Q(p->Site(index)->Get_Nom()->ValueAsString("")));
    FBindingSite = false;
    return index;
}

void TfrmMORMain::actAddMultiSitesExecute()
{
    const int index = AddSite();
    if (index < 0) return;
    FLifeCycle.ProjectDataChanged();
    SelectSite(index);
}

bool TfrmMORMain::DeleteSite(int Index)
{
    TXJMORProject* p = FLifeCycle.Project();
    if (!p) return false;
    // The fields let go of the site before the document deletes it, so none of them is left
    // pointing at a removed node.
    UnbindSiteControls();
    if (!p->DeleteSite(Index)) return false;
    FBindingSite = true;
    delete FNavigator->takeItem(Index);
    FBindingSite = false;
    return true;
}

void TfrmMORMain::actDelMultiSitesExecute()
{
    TXJMORProject* p = FLifeCycle.Project();
    if (!p || !p->CanDeleteSite()) return;
    const int index = FNavigator->currentRow();
    if (index < 0) return;
    TBrelApplication* app = AppInstance();
    const int answer =
        app ? app->ShowDialogQuestion(p->DeleteSiteQuestion(index), {bmbYes, bmbNo}, "Projet") : plat::mrNo;
    if (answer != plat::mrYes) return;
    const bool deleted = DeleteSite(index);
    if (deleted) FLifeCycle.ProjectDataChanged();
    // After a failure the fields show again what the document still holds.
    SelectSite(deleted ? p->SiteIndexAfterDelete(index) : index);
}

int TfrmMORMain::SelectedSite() const { return FNavigator ? FNavigator->currentRow() : -1; }

void TfrmMORMain::SelectSite(int Index)
{
    Pages();
    // The row is set silently and the site is then bound explicitly, so the fields are rebound
    // even when the row did not change.
    FBindingSite = true;
    FNavigator->setCurrentRow(Index);
    FBindingSite = false;
    nbSitesLinkClick(Index);
}

void TfrmMORMain::LoadSites()
{
    FBindingSite = true;
    FNavigator->clear();
    TXJMORProject* p = FLifeCycle.Project();
    for (int i = 0; p && i < p->SiteCount(); ++i) FNavigator->addItem(Q(p->Site(i)->Get_Nom()->ValueAsString("")));
    FBindingSite = false;
    // The first site is selected, or -1 when there is none, which leaves the site fields unbound.
    SelectSite(FNavigator->count() > 0 ? 0 : -1);
}

void TfrmMORMain::nbSitesLinkClick(int Index)
{
    UnbindSiteControls();
    // An index of -1 leaves every site field unbound.
    if (Index >= 0) BindSiteControls(Index);
}

void TfrmMORMain::BindSiteControls(int Index)
{
    TXJMORProject* p = FLifeCycle.Project();
    if (!p || Index < 0 || Index >= p->SiteCount()) return;
    TMORDisplayGuard display(FServices);
    // Binding sets values through the consumption fields. With FBindingSite set, their
    // UpdateSiteTotal returns at once.
    FBindingSite = true;
    const IXMLMORSitePtr site = p->Site(Index);
    edMultiSiteTitle->Core().Set_XMLNode(site->Get_Nom());
    edMultiSiteLieuxAdresse1->Core().Set_XMLNode(site->Get_Lieu()->Get_Adresse1());
    edMultiSiteLieuxVille->Core().Set_XMLNode(site->Get_Lieu()->Get_Ville());
    meMultiSiteLieuxCodePostal->Set_XMLNode(site->Get_Lieu()->Get_CodePostal());
    edMultiSiteTotalArea->Core().Set_XMLNode(site->Get_Superficie());
    const auto c = site->Get_Consommation();
    for (int b = 0; b < 2; ++b) {
        const auto building = b == 0 ? c->Get_BatimentAvant() : c->Get_BatimentApres();
        TXJdxEditNumber** fields = b == 0 ? FBefore : FAfter;
        fields[0]->Core().Set_XMLNode(building->Get_Electricite());
        fields[1]->Core().Set_XMLNode(building->Get_GazNaturel());
        fields[2]->Core().Set_XMLNode(building->Get_Propane());
        fields[3]->Core().Set_XMLNode(building->Get_Mazout());
        fields[4]->Core().Set_XMLNode(building->Get_Total());
    }
    FBindingSite = false;
}

void TfrmMORMain::UnbindSiteControls()
{
    for (TXJdxEdit* e : {static_cast<TXJdxEdit*>(edMultiSiteTitle), static_cast<TXJdxEdit*>(edMultiSiteLieuxAdresse1),
                         static_cast<TXJdxEdit*>(edMultiSiteLieuxVille), static_cast<TXJdxEdit*>(edMultiSiteTotalArea)})
        if (e) e->Core().Set_XMLNode(nullptr);
    if (meMultiSiteLieuxCodePostal) meMultiSiteLieuxCodePostal->Set_XMLNode(nullptr);
    for (int i = 0; i < 5; ++i) {
        if (FBefore[i]) FBefore[i]->Core().Set_XMLNode(nullptr);
        if (FAfter[i]) FAfter[i]->Core().Set_XMLNode(nullptr);
    }
}

void TfrmMORMain::UpdateSiteTotal(bool Before)
{
    // Totals are recomputed only for edits the user makes, not during binding or display. They are
    // recomputed for the building before or after of the site in the navigator, and the savings
    // are then invalidated for the next rule evaluation.
    if (FBindingSite || FServices.DisplayingData()) return;
    TXJMORProject* p = FLifeCycle.Project();
    const int index = FNavigator->currentRow();
    if (!p || index < 0 || index >= p->SiteCount()) return;
    const auto c = p->Site(index)->Get_Consommation();
    p->UpdateSiteTotal(Before ? *c->Get_BatimentAvant() : *c->Get_BatimentApres());
    InvalidateSavings();
}

void TfrmMORMain::ValidatePostalCode() { FPostalCodeError->setVisible(!meMultiSiteLieuxCodePostal->EntryIsValid()); }

void TfrmMORMain::ValidateFileNumber()
{
    const bool ok = edMultiSiteNumeroDossier->EntryIsValid();
    FFileNumberError->setVisible(!ok);
    // An invalid entry only shows the error button. A valid one is normalised and written to the
    // document only when it differs from what is stored, then shown again.
    if (!ok || !FLifeCycle.ProjectOpen()) return;
    const std::string typed = edMultiSiteNumeroDossier->MaskedText();
    const std::string normal = NormalizeFileNumber(typed);
    const auto cell = FLifeCycle.Projet()->Get_SiteMain()->Get_NoDossier();
    if (normal != cell->ValueAsString("")) {
        cell->Set_Value(normal);
        edMultiSiteNumeroDossier->XMLLoad();
        FLifeCycle.ProjectDataChanged();
    }
    UpdateCaption();
}

void TfrmMORMain::ValidateProject()
{
    TXJMORProject* p = FLifeCycle.Project();
    if (!p) return;
    // Pending typing is committed before the tree is built, so the checks see it. The view then
    // moves to the preparation page.
    CommitPendingEntry();
    BuildValidationTree(*p, *FValidation);
    ShowValidationTree();
    UpdateValidationStatus();
    ShowPage(lcSubmitProject);
}

void TfrmMORMain::ShowValidationTree()
{
    FValidationView->clear();
    // Each tree item stores a pointer to its finding node, which tvValidationDblClick reads back.
    std::function<void(TXJValidationNode*, QTreeWidgetItem*)> add = [&](TXJValidationNode* n, QTreeWidgetItem* parent) {
        auto* it = parent ? new QTreeWidgetItem(parent) : new QTreeWidgetItem(FValidationView);
        it->setText(0, Q(n->Caption()));
        it->setIcon(0, QIcon(ValidationImage(n->ImageIndex)));
        it->setData(0, Qt::UserRole, QVariant::fromValue(static_cast<void*>(n)));
        for (int i = 0; i < n->Count(); ++i) add(n->Item(i), it);
    };
    for (int i = 0; i < FValidation->Count(); ++i) add(FValidation->Item(i), nullptr);
    // Holding Ctrl while the tree is shown expands every branch.
    if (plat::UI().Keyboard().IsCtrlDown()) FValidationView->expandAll();
}

void TfrmMORMain::UpdateValidationStatus()
{
    TXJMORProject* p = FLifeCycle.Project();
    // Without a project, the status comes from ValidationStatusFor(false, -1, -1), and the
    // preparation command is disabled.
    const TXJValidationStatus st = p ? ValidationStatusOf(*p) : ValidationStatusFor(false, -1, -1);
    Action("actPreparerFichierSoumission")->setEnabled(p && st.CanPrepareSubmission);
    if (!FValidationStatus) return;   // the pages are not made yet
    if (FValidationStatus->text() != Q(st.Text)) FValidationStatus->setText(Q(st.Text));
    // FStatusImage caches the index, so the image is redrawn only when it changes.
    if (FStatusImage != st.ImageIndex) {
        FStatusImage = st.ImageIndex;
        imgProjectValid->setPixmap(ValidationImage(FStatusImage));
    }
}

void TfrmMORMain::actPreparerFichierSoumissionExecute()
{
    // Without the declaration checked, no file is written.
    if (!chkInformationConfirmed->isChecked()) {
        FrameMessageDlg("Vous devez confirmer l'exactitude des informations.", plat::mtInformation, {plat::mbOK}, 0);
        return;
    }
    SaveSubmissionFile();
}

void TfrmMORMain::SaveSubmissionFile()
{
    TXJMORProject* p = FLifeCycle.Project();
    if (!p) return;
    // What is being typed belongs to the file.
    CommitPendingEntry();
    TDM& dm = FLifeCycle.Dialogs();
    std::string name;
    // Cancelling the save dialog writes nothing.
    if (!dm.ExecuteSave(dm.SaveDialog1(SubmissionFileProposedName(FLifeCycle.File())), name)) return;
    bool written = false;
    {
        TMORLoadingGuard loading(FServices);
        // The checks run again on what is written: a project changed since its validation is refused.
        written = ::SaveSubmissionFile(FLifeCycle.File(), *p, *FValidation, name);
    }
    // The tree and the status are refreshed whether or not the file was written. Only a written
    // file is reported in the status bar.
    ShowValidationTree();
    UpdateValidationStatus();
    if (written) UpdateStatusBar("Fichier soumission enregistré : " + name);
}

void TfrmMORMain::ActRappSaisieExecute()
{
    if (!FLifeCycle.ProjectOpen()) return;
    CommitPendingEntry();
    plat::TStringList contenu;
    {
        std::optional<TXJWaitGuard> wait;
        // The wait guard exists only when the application object does. It ends with the block,
        // before the report is shown.
        if (TVeltaApplication* app = GetVeltaApplication()) wait.emplace(*app, nullptr);
        BuildInputReport(*FLifeCycle.Projet(), contenu);
        // The report window is made once and reused. Its callbacks give the dialogs' start folder
        // and remember where the report was saved.
        if (!FReportView) {
            FReportView = new TfrmHTMLReportView(this);
            FReportView->OnStartFolder = [this] { return FLifeCycle.Dialogs().StartFolder(); };
            FReportView->OnSaved = [this](const std::string& FileName) {
                FLifeCycle.Dialogs().RememberFolder(FileName);
                UpdateStatusBar("Rapport de saisie enregistré : " + FileName);
            };
        }
    }
    FReportView->setWindowTitle("Rapport de saisie");
    FReportView->CreateReport(contenu, true, std::string());
}

void TfrmMORMain::tvValidationDblClick(QTreeWidgetItem* Item)
{
    TXJMORProject* p = FLifeCycle.Project();
    if (!Item || !p) return;
    auto* node = static_cast<TXJValidationNode*>(Item->data(0, Qt::UserRole).value<void*>());
    if (!node) return;
    // The site is the finding's own, whichever site the navigator shows now.
    int site = -1;
    // The site is found by climbing from the node to the first ancestor that carries data.
    for (TXJValidationNode* n = node; n && site < 0; n = n->Parent())
        if (n->Data()) site = n->Data()->ItemIdx;
    // Whatever the node activates decides the control name, and an empty name ends the jump. A
    // finding for a valid site first selects that site on the information page.
    const std::string ctrl = ValidationNodeActivated(node, *p);
    UpdateValidationStatus();
    if (ctrl.empty()) return;
    if (site >= 0 && site < p->SiteCount()) {
        Action("actShowInformations")->setChecked(true);
        ShowPage(lcTechnicalData);
        SelectSite(site);
    }
    // A field name is tried first, then a page name. Focus is given later by AppIdle.
    if (QWidget* w = Field(ctrl))
        m_CtrlToActivate = w;
    else if (QWidget* page = PageByName(ctrl))
        m_CtrlToActivate = page;
}

void TfrmMORMain::ActivateControlPage(QWidget* Control)
{
    // A page is opened by triggering its action, so the page group and ShowPage both run.
    if (Control == lcTechnicalData || Control == lcIncentive || Control == lcSubmitProject) {
        if (Control == lcTechnicalData) Action("actShowInformations")->trigger();
        if (Control == lcIncentive) Action("actShowSavings")->trigger();
        if (Control == lcSubmitProject) Action("actShowPreparation")->trigger();
        return;
    }
    // For a control, the code climbs to the page holding it, switches to that page if it is not
    // current, and then focuses the control when it takes focus.
    for (QWidget* w = Control->parentWidget(); w; w = w->parentWidget())
        if (w == lcTechnicalData || w == lcIncentive || w == lcSubmitProject) {
            if (FStack->currentWidget() != w) ActivateControlPage(w);
            break;
        }
    if (Control->focusPolicy() != Qt::NoFocus) Control->setFocus();
}

// The programme's page: the installation's address, opened only when it is a web address.
void TfrmMORMain::Label1Click()
{
    const std::string url = FServices.Parameters() ? FServices.Parameters()->InternetAddress() : std::string();
    // The check is case-insensitive and only on the prefix. A shorter address still works, because
    // substr then returns the whole string.
    if (plat::SameText(url.substr(0, 8), "https://") || plat::SameText(url.substr(0, 7), "http://"))
        QDesktopServices::openUrl(QUrl(Q(url)));
}

std::vector<std::string> TfrmMORMain::CalculatorCommand() const
{
    // The parameter's calculator program replaces the default when it is not empty.
    std::string program = DefaultCalculatorApplication;
    if (TXJParameters* p = FServices.Parameters()) {
        const std::string setting = p->CalculatorApplication();
        if (!setting.empty()) program = setting;
    }
    return {program};
}

void TfrmMORMain::actShowCalculatorExecute()
{
    const std::vector<std::string> args = CalculatorCommand();
    // When OnStartProgram is set, it receives the command instead of a process being started.
    if (OnStartProgram) {
        OnStartProgram(args);
        return;
    }
    std::string error;
    // A missing program fails silently, as the system's start request does.
    plat::StartDetached(args, error);
}

void TfrmMORMain::HelpACTExecute()
{
    TXJParameters* p = FServices.Parameters();
    if (!p) return;
    if (p->HelpExists()) {
        try {
            ShowHelp(nullptr);
        } catch (...) {
        }
    } else if (p->MethExists()) {
        try {
            ShowHelp(nullptr);
        } catch (...) {
            FrameMessageDlg("Guide méthodologique introuvable", plat::mtError, {plat::mbOK}, 0);
        }
    }
}

// The help is opened for Ctrl, or for the window itself when Ctrl is null.
bool TfrmMORMain::ShowHelp(QWidget* Ctrl) { return ShowControlHelp(Ctrl, this, "TfrmMORMain"); }
