/*
 * A report dialog with a top panel holding a print button, a text browser below it, and a context
 * menu whose print and save actions also carry the standard shortcuts. LoadContent runs the
 * template through the producer, which asks PP_MainHTMLTag for each tag while FContent points at
 * the caller's lines. The result is kept in FPage and shown; printing goes through the print
 * module, and saving writes FPage. FHasDocument is false between clearing and loading, and both
 * commands check it.
 */
#include "XJ.EE.HTMLReportViewer.h"

#include <functional>

#include <QAction>
#include <QMenu>
#include <QPrinter>
#include <QPushButton>
#include <QTextBrowser>
#include <QVBoxLayout>

#include "Brel.App.h"
#include "Plat.Exceptions.h"
#include "Plat.Files.h"
#include "Plat.QtPrintOnDemand.h"
#include "Plat.StringList.h"
#include "Plat.UIServices.h"
#include "XJ.EE.CaptionsRes.h"
#include "XJ.EE.Ctrl.Panel.h"
#include "XJ.EE.KeySequences.h"
#include "XJ.EE.kallib.h"
#include "XJ.Localization.h"

namespace {

// The plain message box of the frame (a dialog request without title or details).
void PlainMessage(const std::string& Msg)
{
    // Uses the application object's message box when one exists, else the frame's information
    // dialog with one OK button.
    if (TBrelApplication* app = AppInstance())
        app->ShowMessage(Msg);
    else
        FrameMessageDlg(Msg, plat::mtInformation, {plat::mbOK}, 0);
}

// A page producer: every "<#Name>" of Template replaced by what Tag answers for Name.
std::string ProduceContent(const std::string& Template, const std::function<std::string(const std::string&)>& Tag)
{
    // Scans for each "<#" and the next ">" after it, copying the text between tags as is. Tracing
    // MainTemplate: open 0, close 8, Tag("Report"), pos 9; no further tag follows, so the trailing
    // CR LF CR LF is appended. A "<#" with no closing ">" ends the scan and is copied literally
    // with the rest.
    std::string out;
    std::size_t pos = 0;
    while (true) {
        const std::size_t open = Template.find("<#", pos);
        const std::size_t close = open == std::string::npos ? open : Template.find('>', open);
        if (close == std::string::npos) break;
        out.append(Template, pos, open - pos);
        out += Tag(Template.substr(open + 2, close - open - 2));
        pos = close + 1;
    }
    out.append(Template, pos, std::string::npos);
    return out;
}

// The page's template: the tag and an empty line, joined as the platform's string lists join lines.
const char* const MainTemplate = "<#Report>\r\n\r\n";

}   // namespace

TfrmHTMLReportView::TfrmHTMLReportView(QWidget* Parent) : QDialog(Parent)
{
    setObjectName("frmHTMLReportView");
    setWindowTitle(QString::fromStdString(GetLocalizer().GetRessString(&STRRapportDeSaisie)));
    QFont f("Tahoma");
    f.setPointSize(8);
    setFont(f);
    resize(791, 563);
    setMinimumSize(600, 450);
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    setWindowFlag(Qt::WindowMaximizeButtonHint, true);

    auto* l = new QVBoxLayout(this);
    l->setContentsMargins(0, 0, 0, 0);
    l->setSpacing(0);
    Pnl_Top = new TXJPanel(this);
    Pnl_Top->setObjectName("Pnl_Top");
    Pnl_Top->setFixedHeight(41);
    Btn_Print = new QPushButton("Imprimer", Pnl_Top);
    Btn_Print->setObjectName("Btn_Print");
    Btn_Print->setGeometry(8, 8, 75, 25);
    Btn_Print->setAutoDefault(false);
    // The button and the menu item share Btn_PrintClick, each call wrapped in GuardControl.
    connect(Btn_Print, &QPushButton::clicked, this, [this] { GuardControl([this] { Btn_PrintClick(); }); });
    l->addWidget(Pnl_Top);

    WB_Preview = new QTextBrowser(this);
    WB_Preview->setObjectName("WB_Preview");
    // The page links nowhere; nothing it holds may make the viewer open a file or an address.
    WB_Preview->setOpenLinks(false);
    WB_Preview->setOpenExternalLinks(false);
    // A custom context-menu policy replaces the browser's own menu with Pop_WebBrowser.
    WB_Preview->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(WB_Preview, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& pos) { GuardControl([&] { PopupAt(pos); }); });
    l->addWidget(WB_Preview, 1);

    Pop_WebBrowser = new QMenu(this);
    Pop_WebBrowser->setObjectName("Pop_WebBrowser");
    mi_Print = Pop_WebBrowser->addAction("&Imprimer");
    mi_Print->setObjectName("mi_Print");
    connect(mi_Print, &QAction::triggered, this, [this] { GuardControl([this] { Btn_PrintClick(); }); });
    mi_Save = Pop_WebBrowser->addAction("&Enregistrer sous");
    mi_Save->setObjectName("mi_Save");
    connect(mi_Save, &QAction::triggered, this, [this] { GuardControl([this] { mi_SaveClick(); }); });
    // The system's keys for printing and saving under a name, anywhere in the viewer.
    mi_Print->setShortcuts(StandardKeys(QKeySequence::Print));
    mi_Save->setShortcuts(StandardKeys(QKeySequence::SaveAs));
    // Adding the actions to the dialog keeps their shortcuts active while the menu is closed.
    addAction(mi_Print);
    addAction(mi_Save);
}

TfrmHTMLReportView::~TfrmHTMLReportView() = default;

std::string TfrmHTMLReportView::PP_MainHTMLTag(const std::string& TagString) const
{
    // Only the Report tag yields text, and only while a load is in progress: two lines a and b
    // give a CR LF b CR LF. Any other tag, or a call outside LoadContent, gives an empty string.
    if (TagString != "Report" || !FContent) return std::string();
    std::string text;
    for (int i = 0; i < FContent->Count(); ++i) text += (*FContent)[i] + "\r\n";
    return text;
}

std::string TfrmHTMLReportView::PP_ReportHTMLTag(const std::string& /*TagString*/) const
{
    return GetLocalizer().GetRessString(&STRRapportDeSaisie);
}

void TfrmHTMLReportView::LoadContent(const plat::TStringList& Contenu)
{
    WB_Preview->clear();
    FHasDocument = false;
    // FContent points at the caller's list only for the production call and is cleared right
    // after, so it never outlives Contenu.
    FContent = &Contenu;
    FPage = ProduceContent(MainTemplate, [this](const std::string& tag) { return PP_MainHTMLTag(tag); });
    FContent = nullptr;
    WB_Preview->setHtml(QString::fromStdString(FPage));
    FHasDocument = true;
}

int TfrmHTMLReportView::CreateReport(const plat::TStringList& Contenu, bool Showme, const std::string& /*Filename*/)
{
    WB_Preview->clear();
    FHasDocument = false;
    // Without Showme the browser is left cleared and HasDocument stays false; the result is 0
    // either way.
    if (Showme) {
        LoadContent(Contenu);
        exec();
    }
    return 0;
}

int TfrmHTMLReportView::CreateReportNonModal(const plat::TStringList& Contenu, bool /*Showme*/,
                                             const std::string& /*Filename*/)
{
    LoadContent(Contenu);
    show();
    return 0;
}

void TfrmHTMLReportView::PopupAt(const QPoint& ViewportPos)
{
    // The menu request position is relative to the browser's viewport, so it is mapped from there
    // to screen coordinates.
    Pop_WebBrowser->popup(WB_Preview->viewport()->mapToGlobal(ViewportPos));
}

void TfrmHTMLReportView::PrintTo(QPrinter& Printer) { WB_Preview->document()->print(&Printer); }

void TfrmHTMLReportView::Btn_PrintClick()
{
    // Nothing is printed before a page is loaded.
    if (!FHasDocument) return;
    // Qt's print support comes with the print module, on the first print.
    TQtPrintOnDemand* printing = QtPrinting();
    // error starts as the unavailable message so that a missing module is reported; whatever text
    // Print leaves in it is shown.
    std::string error = "L'impression n'est pas disponible.";
    if (printing) printing->Print(*WB_Preview->document(), this, OnPrintDialog, error);
    if (!error.empty()) PlainMessage(error);
}

plat::TFileDialogRequest TfrmHTMLReportView::SD_Report()
{
    plat::TFileDialogRequest r;
    r.Save = true;
    r.Title = "Enregistrement du rapport";
    r.Filter = "Fichier HTML|*.html";
    r.FilterIndex = 1;
    r.DefaultExt = "html";
    r.OverwritePrompt = true;
    return r;
}

void TfrmHTMLReportView::mi_SaveClick()
{
    plat::TFileDialogRequest request = SD_Report();
    // The dialog runs before the document check, so with no page the user picks a file and then
    // gets the no-document message.
    if (OnStartFolder) request.InitialFolder = OnStartFolder();
    const plat::TFileDialogResult answer = plat::UI().ShowFileDialog(request);
    if (!answer.Accepted || answer.FileName.empty()) return;
    if (!FHasDocument) {
        PlainMessage(GetLocalizer().GetRessString(&STRAucunDocumentDeCharg));
        return;
    }
    std::string name = answer.FileName;
    // A name without an extension gets one: rapport becomes rapport.html, while rapport.htm is
    // kept.
    if (plat::ExtractFileExt(name).empty()) name += ".html";
    try {
        // Written beside the target and renamed over it: a failed save leaves a previous file whole.
        plat::AtomicWriteFile(name, FPage);
    } catch (const std::exception&) {
        // Any std::exception from the write becomes the could-not-save message, and OnSaved is not
        // called.
        PlainMessage(GetLocalizer().GetRessString(&STRImpossibleEnregistrerLe));
        return;
    }
    if (OnSaved) OnSaved(name);
}
