#pragma once
// The input report's viewer: a modal window holding the page in a QTextBrowser, with a print command
// (button and context menu) and a context-menu command that saves the page as an HTML file. The page is
// made from the content handed over by the viewer's page producer (its template holds the one tag
// "<#Report>", replaced by the content's lines, each followed by CR LF): the browser shows it, the printer
// receives what the browser shows, and "Enregistrer sous" writes those very bytes (UTF-8), whatever the
// browser made of them. The browser's own context menu never shows: a right click in the page opens the
// viewer's menu.
#include <functional>
#include <string>

#include <QDialog>

class QAction;
class QMenu;
class QPrinter;
class QPushButton;
class QTextBrowser;
class TXJPanel;

#include "Plat.UIServices.h"

namespace plat {
class TStringList;
}   // namespace plat

class TfrmHTMLReportView : public QDialog {
    Q_OBJECT
public:
    explicit TfrmHTMLReportView(QWidget* Parent = nullptr);
    ~TfrmHTMLReportView() override;

    // Loads the content (lines of HTML) and, when Showme, shows the viewer modally; returns once it is
    // closed. Filename is not used. Always 0.
    int CreateReport(const plat::TStringList& Contenu, bool Showme, const std::string& Filename);
    // The same without waiting: the content is loaded and the viewer shown whatever Showme says.
    int CreateReportNonModal(const plat::TStringList& Contenu, bool Showme, const std::string& Filename);

    // The page as loaded; "" before the first report.
    const std::string& PageText() const { return FPage; }
    bool HasDocument() const { return FHasDocument; }

    // The print command: the print dialog, then the page on the chosen printer, through the program's print
    // module (QtPrinting). A refused or cancelled dialog prints nothing and the viewer stays open; a module
    // missing or that cannot be loaded is said.
    void Btn_PrintClick();
    // The save command: the save dialog, then the page written to the chosen file (".html" added to a name
    // without extension). A failure is said; the viewer stays open and a previous file is left whole.
    void mi_SaveClick();
    // Prints the page on Printer, without a dialog.
    void PrintTo(QPrinter& Printer);

    // The page producers' tags: "Report" is the content (every line followed by CR LF), any other tag
    // nothing; every tag of the report heading is the caption "Rapport de saisie".
    std::string PP_MainHTMLTag(const std::string& TagString) const;
    std::string PP_ReportHTMLTag(const std::string& TagString) const;
    // The save dialog of the report.
    static plat::TFileDialogRequest SD_Report();

    // The folder the save dialog starts in ("" leaves it to the dialog), and what to do once the page is
    // written (the file's name).
    std::function<std::string()> OnStartFolder;
    std::function<void(const std::string& FileName)> OnSaved;
    // Stands in for the print dialog (tests, or another front end): True to print on the printer as set up.
    std::function<bool(QPrinter& Printer)> OnPrintDialog;

    QTextBrowser* Browser() const { return WB_Preview; }
    QMenu* PopupMenu() const { return Pop_WebBrowser; }
    QPushButton* PrintButton() const { return Btn_Print; }
    TXJPanel* TopPanel() const { return Pnl_Top; }

private:
    QTextBrowser* WB_Preview = nullptr;
    TXJPanel* Pnl_Top = nullptr;
    QPushButton* Btn_Print = nullptr;
    QMenu* Pop_WebBrowser = nullptr;
    QAction* mi_Print = nullptr;
    QAction* mi_Save = nullptr;
    std::string FPage;
    bool FHasDocument = false;
    const plat::TStringList* FContent = nullptr;   // the content being produced (only during CreateReport)

    void LoadContent(const plat::TStringList& Contenu);
    void PopupAt(const QPoint& ViewportPos);
};
