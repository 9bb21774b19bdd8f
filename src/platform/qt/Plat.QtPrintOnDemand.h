#pragma once
// Printing loaded on its first use from a module beside the program: Qt's print support library stays out of
// the program's start, which rarely prints. The module exports MorPrintTextDocument.
// The program registers one (SetQtPrinting); none registered, nothing can be printed.
#include <functional>
#include <string>

class QPrinter;
class QTextDocument;
class QWidget;

class TQtPrintOnDemand {
public:
    // The dialog that sets up the printer; true to print. Empty: the system's print dialog.
    using TPrintDialog = std::function<bool(QPrinter& Printer)>;

    // ModuleFile: the module's absolute path (never searched for).
    explicit TQtPrintOnDemand(std::string ModuleFile);
    TQtPrintOnDemand(const TQtPrintOnDemand&) = delete;
    TQtPrintOnDemand& operator=(const TQtPrintOnDemand&) = delete;

    // Asks for the printer (Dialog, else the print dialog over Parent), then prints Document on it. True once
    // printed; false when the dialog was cancelled (Error empty) or the module could not be loaded (Error
    // says why, in French).
    bool Print(QTextDocument& Document, QWidget* Parent, const TPrintDialog& Dialog, std::string& Error);

private:
    using TPrint = int (*)(QTextDocument*, QWidget*, const TPrintDialog*);
    std::string FModuleFile;
    TPrint FPrint = nullptr;
};

// The program's printing; none by default. Not owned.
void SetQtPrinting(TQtPrintOnDemand* Printing);
TQtPrintOnDemand* QtPrinting();
