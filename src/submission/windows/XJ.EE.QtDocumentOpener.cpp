#include "XJ.EE.QtDocumentOpener.h"

#include <QDesktopServices>
#include <QString>
#include <QUrl>

bool TQtDocumentOpener::OpenLocalFile(const std::string& FileName)
{
    return !FileName.empty() && QDesktopServices::openUrl(QUrl::fromLocalFile(QString::fromStdString(FileName)));
}

bool TQtDocumentOpener::OpenURL(const std::string& URL)
{
    // The address is checked already (http or https); one that does not parse strictly opens nothing.
    const QUrl url(QString::fromStdString(URL), QUrl::StrictMode);
    return url.isValid() && !url.isLocalFile() && QDesktopServices::openUrl(url);
}
