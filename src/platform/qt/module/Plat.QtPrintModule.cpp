// The module of printing, loaded on first use by TQtPrintOnDemand: the printer set up by the given dialog,
// else by the print dialog, then the document printed on it. 1 once printed, 0 when the dialog was refused.
#include <functional>

#include <QPrintDialog>
#include <QPrinter>
#include <QTextDocument>

extern "C" __attribute__((visibility("default"))) int MorPrintTextDocument(QTextDocument* Document, QWidget* Parent,
                                                                           const std::function<bool(QPrinter&)>* Dialog)
{
    QPrinter printer(QPrinter::HighResolution);
    bool accepted = false;
    if (Dialog) {
        accepted = (*Dialog)(printer);
    } else {
        QPrintDialog dialog(&printer, Parent);
        dialog.setWindowTitle("Imprimer");
        accepted = dialog.exec() == QDialog::Accepted;
    }
    if (!accepted) return 0;
    Document->print(&printer);
    return 1;
}
