/*
 * Loads the printing module on the first Print and keeps the resolved MorPrintTextDocument
 * function for later calls, handing it the document, parent and dialog unchanged. A process-wide
 * pointer, set with SetQtPrinting, holds the program's instance without owning it.
 */
#include "Plat.QtPrintOnDemand.h"

#include <dlfcn.h>

#include <utility>

namespace {

// The registered printing, not owned; null until SetQtPrinting is called.
TQtPrintOnDemand* gPrinting = nullptr;

}   // namespace

TQtPrintOnDemand::TQtPrintOnDemand(std::string ModuleFile) : FModuleFile(std::move(ModuleFile)) {}

// The module stays loaded to the end of the process: Qt's libraries are not made to be unloaded.
bool TQtPrintOnDemand::Print(QTextDocument& Document, QWidget* Parent, const TPrintDialog& Dialog, std::string& Error)
{
    Error.clear();
    if (!FPrint) {
        void* module = FModuleFile.empty() || FModuleFile[0] != '/'
            ? nullptr
            : ::dlopen(FModuleFile.c_str(), RTLD_NOW | RTLD_LOCAL);
        // A module that opens but lacks the function leaves FPrint null, so the message ends
        // without a reason and the next Print tries again.
        FPrint = module ? reinterpret_cast<TPrint>(::dlsym(module, "MorPrintTextDocument")) : nullptr;
        if (!FPrint) {
            const char* why = module ? nullptr : ::dlerror();
            Error = "Le module d'impression « " + FModuleFile + " » n'a pas pu être chargé" +
                (why ? std::string(" : ") + why : std::string("."));
            return false;
        }
    }
    // An empty Dialog reaches the module as a null pointer; a nonzero result from the module means
    // the document was printed.
    return FPrint(&Document, Parent, Dialog ? &Dialog : nullptr) != 0;
}

void SetQtPrinting(TQtPrintOnDemand* Printing) { gPrinting = Printing; }

TQtPrintOnDemand* QtPrinting() { return gPrinting; }
