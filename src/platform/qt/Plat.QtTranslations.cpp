/*
 * Loads Qt's own qtbase catalogue for a language from Qt's translations folder and installs it on
 * the application, its QObject parent.
 */
#include "Plat.QtTranslations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

QTranslator* InstallQtTranslations(QCoreApplication& App, const std::string& Language)
{
    if (Language.empty() || Language == "en") return nullptr;
    auto* catalogue = new QTranslator(&App);
    if (!catalogue->load(QStringLiteral("qtbase_") + QString::fromStdString(Language),
                         QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        // A catalogue that fails to load is deleted at once rather than left on App until exit.
        delete catalogue;
        return nullptr;
    }
    QCoreApplication::installTranslator(catalogue);
    return catalogue;
}
