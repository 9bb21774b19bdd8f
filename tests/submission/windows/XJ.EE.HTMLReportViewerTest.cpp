// The report viewer: the page shown as handed over, saved byte for byte (and never half-written), printed to
// a PDF file, and its own context menu in place of the browser's.
#include "XJ.EE.HTMLReportViewer.h"

#include <functional>
#include <string>

#include <QApplication>
#include <QContextMenuEvent>
#include <QMenu>
#include <QPrinter>
#include <QPushButton>
#include <QTextBrowser>
#include <QTimer>

#include "Plat.Files.h"
#include "Plat.StringList.h"
#include "WindowsTestSupport.h"
#include "XJ.EE.Ctrl.Panel.h"

namespace {

// Each test gets a unique temporary folder. It is deleted with all its contents at teardown, so
// files written by saves never outlive the test.
class ReportViewerTest : public WidgetFixture {
protected:
    std::string dir;

    void SetUp() override
    {
        WidgetFixture::SetUp();
        // File names are appended to this path directly, as in dir + "rapport".
        dir = plat::CreateUniqueTempFolder("rapport");
    }
    void TearDown() override
    {
        plat::DeleteTree(dir);
        WidgetFixture::TearDown();
    }

    // Builds a string list from literals, one entry per line, for short ad hoc pages.
    static plat::TStringList Lines(std::initializer_list<const char*> lines)
    {
        plat::TStringList l;
        for (const char* s : lines) l.Add(s);
        return l;
    }

    // Shows the report; WhileShown runs inside the modal loop, then the viewer is closed.
    int Show(TfrmHTMLReportView& v, const plat::TStringList& content, const std::function<void()>& WhileShown)
    {
        // A zero-delay timer fires only once CreateReport's modal loop is running, so WhileShown
        // sees the viewer open. Closing it afterwards ends the loop and lets CreateReport return.
        // WhileShown is captured by copy.
        QTimer::singleShot(0, &v, [&v, WhileShown] {
            WhileShown();
            v.close();
        });
        // The last argument is checked by none of these tests.
        return v.CreateReport(content, true, "ignoré");
    }
};

// Built once and shared. The escaped entities and accented text show whether the viewer renders
// the markup or prints its source.
const plat::TStringList& Page()
{
    static const plat::TStringList page = [] {
        plat::TStringList l;
        for (const char* s : {"<html>", "<head>", "<title>Rapport de saisie : </title>", "</head>", "<body>",
                              "<table class=\"Grille\">", "<tr>", "  <td>Site &lt;A&gt; &amp; fils</td>",
                              "  <td>Économies 1,250 kWh</td>", "</tr>", "</table>", "</body>", "</html>"})
            l.Add(s);
        return l;
    }();
    return page;
}

TEST_F(ReportViewerTest, ThePageIsShownAsHandedOverAndASecondReportReplacesTheFirst)
{
    TfrmHTMLReportView v;
    std::string shown;
    // The browser decodes &lt; &gt; &amp;, so the plain text holds "Site <A> & fils".
    EXPECT_EQ(Show(v, Page(), [&] { shown = v.Browser()->toPlainText().toStdString(); }), 0);
    EXPECT_NE(shown.find("Site <A> & fils"), std::string::npos) << shown;
    EXPECT_NE(shown.find("Économies 1,250 kWh"), std::string::npos) << shown;
    std::string expected;
    // Saved page text is every line handed over, each followed by CRLF.
    for (int i = 0; i < Page().Count(); ++i) expected += Page()[i] + "\r\n";
    // The viewer adds two more CRLF of its own after the last line.
    EXPECT_EQ(v.PageText(), expected + "\r\n\r\n");   // the template's own line and empty line

    Show(v, Lines({"<html><body>", "<p>Deuxième</p>", "</body></html>"}),
         [&] { shown = v.Browser()->toPlainText().trimmed().toStdString(); });
    // The second report replaces the first in the same viewer.
    EXPECT_EQ(shown, "Deuxième");
    // Asked not to show, the viewer neither loads nor opens.
    EXPECT_EQ(v.CreateReport(Page(), false, ""), 0);
    EXPECT_FALSE(v.isVisible());
    EXPECT_EQ(v.Browser()->toPlainText().toStdString(), "");
}

TEST_F(ReportViewerTest, SavingWritesThePageByteForByteAndAddsTheExtension)
{
    TfrmHTMLReportView v;
    const std::string previous = dir + "ancien.html";
    plat::AtomicWriteFile(previous, "ancien rapport");
    Show(v, Page(), [&] {
        // Queued answers feed the file dialogs in order. The first is a name without extension,
        // which gets the default "html". The second is an existing file, which is overwritten
        // whole.
        UI.QueueFile(dir + "rapport");
        v.mi_SaveClick();
        UI.QueueFile(previous);
        v.mi_SaveClick();
    });
    // One dialog request for each save, with the same settings.
    ASSERT_EQ(UI.FileDialogs.size(), 2u);
    const plat::TFileDialogRequest& r = UI.FileDialogs[0];
    EXPECT_TRUE(r.Save);
    EXPECT_EQ(r.Title, "Enregistrement du rapport");
    EXPECT_EQ(r.Filter, "Fichier HTML|*.html");
    EXPECT_EQ(r.DefaultExt, "html");
    EXPECT_TRUE(r.OverwritePrompt);
    ASSERT_TRUE(plat::FileExists(dir + "rapport.html"));
    EXPECT_EQ(plat::ReadFileBytes(dir + "rapport.html"), v.PageText());
    // The earlier file's contents are gone and replaced byte for byte, and no message box was
    // raised.
    EXPECT_EQ(plat::ReadFileBytes(previous), v.PageText());
    EXPECT_TRUE(UI.Dialogs.empty());
}

TEST_F(ReportViewerTest, AFailedSaveIsSaidAndLeavesThePreviousFileWhole)
{
    TfrmHTMLReportView v;
    // A file in a folder that does not exist, and a folder chosen as the file.
    plat::ForceDirectories(dir + "dossier.html");
    // Message boxes are answered OK, so the error reports do not block the modal loop.
    UI.DefaultDialogResult = plat::TDialogResult{plat::mrOk};
    bool stillOpen = false;
    Show(v, Page(), [&] {
        UI.QueueFile(dir + "absent/rapport.html");
        v.mi_SaveClick();
        UI.QueueFile(dir + "dossier.html");
        v.mi_SaveClick();
        // Neither failed save closes the viewer.
        stillOpen = v.isVisible();
    });
    ASSERT_EQ(UI.Dialogs.size(), 2u);
    for (const auto& d : UI.Dialogs) EXPECT_EQ(d.Instruction, "Impossible d'enregistrer le fichier!");
    EXPECT_TRUE(stillOpen);
    // The folder chosen as a file is still there after the failed save.
    EXPECT_TRUE(plat::DirectoryExists(dir + "dossier.html"));

    // Cancelled: nothing said, nothing written.
    UI.Dialogs.clear();
    Show(v, Page(), [&] {
        // An empty answer stands for a cancelled file dialog.
        UI.QueueFile(std::nullopt);
        v.mi_SaveClick();
    });
    EXPECT_TRUE(UI.Dialogs.empty());
}

TEST_F(ReportViewerTest, WithoutADocumentSavingSaysSo)
{
    TfrmHTMLReportView v;
    UI.DefaultDialogResult = plat::TDialogResult{plat::mrOk};
    UI.QueueFile(dir + "vide.html");
    // No report has been loaded into this viewer. The save gives one message and creates no file.
    v.mi_SaveClick();
    ASSERT_EQ(UI.Dialogs.size(), 1u);
    EXPECT_EQ(UI.Dialogs[0].Instruction, "Aucun document de chargé !");
    EXPECT_FALSE(plat::FileExists(dir + "vide.html"));
}

TEST_F(ReportViewerTest, PrintingGoesToThePrinterChosenAndACancelledDialogPrintsNothing)
{
    TfrmHTMLReportView v;
    const std::string pdf = dir + "rapport.pdf";
    const std::string none = dir + "annule.pdf";
    // OnPrintDialog plays the print dialog: it configures the printer and returns whether to
    // print. Here it sends the output to a PDF file.
    v.OnPrintDialog = [&](QPrinter& p) {
        p.setOutputFormat(QPrinter::PdfFormat);
        p.setOutputFileName(QString::fromStdString(pdf));
        return true;
    };
    Show(v, Page(), [&] { v.PrintButton()->click(); });
    ASSERT_TRUE(plat::FileExists(pdf));
    // The file begins with the PDF signature.
    EXPECT_EQ(plat::ReadFileBytes(pdf).substr(0, 5), "%PDF-");

    v.OnPrintDialog = [&](QPrinter& p) {
        p.setOutputFormat(QPrinter::PdfFormat);
        p.setOutputFileName(QString::fromStdString(none));
        // Returning false acts as Cancel, so the configured file is never created and no message
        // appears.
        return false;
    };
    bool stillOpen = false;
    Show(v, Page(), [&] {
        v.PrintButton()->click();
        stillOpen = v.isVisible();
    });
    EXPECT_FALSE(plat::FileExists(none));
    EXPECT_TRUE(stillOpen);
    EXPECT_TRUE(UI.Dialogs.empty());

    // Without the print module, the print is said impossible and the viewer stays open.
    v.OnPrintDialog = [&](QPrinter&) { return true; };
    // A print module at a path that does not exist.
    TQtPrintOnDemand missing("/nulle/part/mor-print.so");
    // Two cases: no print support set at all, and a module that cannot be loaded. Each gives
    // exactly one message, and rfind(..., 0) == 0 checks that it starts with the matching text.
    for (TQtPrintOnDemand* printing : {static_cast<TQtPrintOnDemand*>(nullptr), &missing}) {
        SetQtPrinting(printing);
        UI.Dialogs.clear();
        stillOpen = false;
        Show(v, Page(), [&] {
            v.PrintButton()->click();
            stillOpen = v.isVisible();
        });
        ASSERT_EQ(UI.Dialogs.size(), 1u);
        EXPECT_EQ(UI.Dialogs[0].Instruction.rfind(printing ? "Le module d'impression « /nulle/part/mor-print.so » "
                                                             "n'a pas pu être chargé"
                                                           : "L'impression n'est pas disponible.",
                                                  0),
                  0u)
            << UI.Dialogs[0].Instruction;
        EXPECT_TRUE(stillOpen);
    }
}

TEST_F(ReportViewerTest, ARightClickInThePageOpensTheViewersMenuOnly)
{
    TfrmHTMLReportView v;
    QStringList captions;
    bool menuOverPage = false;
    bool menuOverPanel = true;
    Show(v, Page(), [&] {
        QWidget* page = v.Browser()->viewport();
        // A mouse context-menu event inside the browser's viewport, with its global position
        // mapped from the same point.
        QContextMenuEvent inPage(QContextMenuEvent::Mouse, QPoint(20, 20), page->mapToGlobal(QPoint(20, 20)));
        // sendEvent delivers synchronously, so the menu's state can be read right after.
        QApplication::sendEvent(page, &inPage);
        menuOverPage = v.PopupMenu()->isVisible();
        for (QAction* a : v.PopupMenu()->actions()) captions << a->text();
        // No other menu (the browser's own) came up.
        int menus = 0;
        // Counts visible top-level menus. Any count other than one means the browser's own menu
        // also came up or none did.
        for (QWidget* top : QApplication::topLevelWidgets())
            if (qobject_cast<QMenu*>(top) && top->isVisible()) ++menus;
        if (menus != 1) menuOverPage = false;
        // Hidden before the second probe, so visibility then reflects only the panel event.
        v.PopupMenu()->hide();
        QContextMenuEvent inPanel(QContextMenuEvent::Mouse, QPoint(200, 20),
                                  v.TopPanel()->mapToGlobal(QPoint(200, 20)));
        // A right-click on the top panel must raise no menu at all; any visible menu counts as a
        // failure.
        QApplication::sendEvent(v.TopPanel(), &inPanel);
        menuOverPanel = v.PopupMenu()->isVisible();
        for (QWidget* top : QApplication::topLevelWidgets())
            if (qobject_cast<QMenu*>(top) && top->isVisible()) menuOverPanel = true;
    });
    EXPECT_TRUE(menuOverPage);
    EXPECT_EQ(captions, (QStringList{"&Imprimer", "&Enregistrer sous"}));
    EXPECT_FALSE(menuOverPanel);
}

}   // namespace
