/*
 * Prints through TQtPrintOnDemand, which loads a print module, and checks what is written. A
 * callback set before printing sets the QPrinter to PDF output and answers as the dialog would:
 * accepted gives a PDF file, refused gives false with an empty error and no file. A module that
 * cannot be loaded gives false, a French message naming it, and no file.
 */
#include "Plat.QtPrintOnDemand.h"

#include <gtest/gtest.h>

#include <QPrinter>
#include <QTextDocument>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "QtTestApp.h"

namespace {

// Reads the whole file as bytes and keeps its first N; a missing file gives an empty string.
std::string Head(const std::string& File, std::size_t N)
{
    std::ifstream in(File, std::ios::binary);
    std::string s((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    return s.substr(0, N);
}

TEST(QtPrintOnDemand, PrintsThroughTheModuleWhatTheDialogAcceptsAndSaysWhyWhenItCannotLoad)
{
    App();
    QTextDocument doc;
    doc.setHtml("<p>Rapport de saisie</p>");
    const std::string dir = ::testing::TempDir();
    const std::string printed = dir + "imprime.pdf", refused = dir + "refuse.pdf";
    // Files left from an earlier run are removed so the existence checks speak for this run only.
    std::remove(printed.c_str());
    std::remove(refused.c_str());
    // Returns a callback that sends output to File as PDF and answers Accept for the dialog.
    const auto toPdf = [](const std::string& File, bool Accept) {
        return [File, Accept](QPrinter& p) {
            p.setOutputFormat(QPrinter::PdfFormat);
            p.setOutputFileName(QString::fromStdString(File));
            return Accept;
        };
    };

    TQtPrintOnDemand printing(MOR_PRINT_MODULE);
    std::string error = "ancienne";
    EXPECT_TRUE(printing.Print(doc, nullptr, toPdf(printed, true), error));
    EXPECT_EQ(error, "");
    EXPECT_EQ(Head(printed, 5), "%PDF-");
    // A refused dialog returns false but clears the error, which tells a cancel apart from a
    // failure.
    EXPECT_FALSE(printing.Print(doc, nullptr, toPdf(refused, false), error));
    EXPECT_EQ(error, "");
    EXPECT_FALSE(std::filesystem::exists(refused));

    for (const char* module : {"/nulle/part/mor-print.so", "mor-print.so"}) {
        TQtPrintOnDemand missing(module);
        EXPECT_FALSE(missing.Print(doc, nullptr, toPdf(refused, true), error));
        EXPECT_NE(error.find(std::string("Le module d'impression « ") + module + " » n'a pas pu être chargé"),
                  std::string::npos)
            << error;
        EXPECT_FALSE(std::filesystem::exists(refused));
    }
}

}   // namespace
