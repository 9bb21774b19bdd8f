#include "Plat.QtTranslations.h"

#include <gtest/gtest.h>

#include <QDialogButtonBox>
#include <QFileDialog>
#include <QMessageBox>
#include <QPushButton>
#include <QTranslator>

#include "QtTestApp.h"

namespace {

QString Plain(const QAbstractButton* b) { return b ? b->text().remove('&') : QString("(aucun bouton)"); }

// The Cancel button of Qt's own file dialog and the No button of its message box.
std::pair<QString, QString> QtDialogButtons()
{
    QFileDialog files(nullptr, "Ouvrir");
    files.setOption(QFileDialog::DontUseNativeDialog);
    auto* box = files.findChild<QDialogButtonBox*>();
    QMessageBox question(QMessageBox::Question, "Projet", "?", QMessageBox::Yes | QMessageBox::No);
    return {Plain(box ? box->button(QDialogButtonBox::Cancel) : nullptr), Plain(question.button(QMessageBox::No))};
}

TEST(QtTranslations, QtDialogsSpeakFrenchWithTheCatalogueAndEnglishWithout)
{
    App();
    EXPECT_EQ(QtDialogButtons(), std::make_pair(QString("Cancel"), QString("No")));

    QTranslator* french = InstallQtTranslations(App(), "fr");
    ASSERT_NE(french, nullptr) << "catalogue qtbase_fr introuvable : paquet qt6-translations-l10n";
    EXPECT_EQ(QtDialogButtons(), std::make_pair(QString("Annuler"), QString("Non")));
    QCoreApplication::removeTranslator(french);
    delete french;

    // English needs none; a language without a catalogue leaves Qt's texts as they are.
    EXPECT_EQ(InstallQtTranslations(App(), "en"), nullptr);
    EXPECT_EQ(InstallQtTranslations(App(), "zz"), nullptr);
    EXPECT_EQ(QtDialogButtons(), std::make_pair(QString("Cancel"), QString("No")));
}

}   // namespace
