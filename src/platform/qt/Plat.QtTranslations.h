#pragma once
// Qt's own texts (the buttons of its message boxes, the file and print dialogs) in the user's language, from
// the catalogues that Qt installs ("qtbase_fr.qm" in its translations folder). The application's own texts
// are French already; English needs no catalogue, Qt's texts being English.
#include <string>

class QCoreApplication;
class QTranslator;

// Installs the catalogue of Language ("fr", "en" ...) on App, which owns it; the catalogue, or null when
// there is none to install: English, or the catalogue is missing (Qt's texts then stay English).
QTranslator* InstallQtTranslations(QCoreApplication& App, const std::string& Language);
