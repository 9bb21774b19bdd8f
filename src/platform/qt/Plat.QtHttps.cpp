/*
 * Performs a single blocking HTTPS GET. The address is checked before any request is made, the
 * request runs on a local QNetworkAccessManager, and the call waits in a nested event loop until
 * the reply finishes. The outcome is then read in order: network error first, then the final
 * scheme after redirects, then the HTTP status. Only a 2xx answer fills Bytes.
 */
#include "Plat.QtHttps.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QUrl>

bool TQtHttpsTransport::Get(const std::string& Url, std::string& Bytes, std::string& Error)
{
    // Both outputs are emptied first so a failure never leaves an earlier answer behind.
    Bytes.clear();
    Error.clear();
    const QUrl url(QString::fromUtf8(Url.data(), qsizetype(Url.size())), QUrl::StrictMode);
    if (!url.isValid() || url.scheme().compare("https", Qt::CaseInsensitive) != 0 || url.host().isEmpty()) {
        Error = "Adresse refusée : « " + Url + " » n'est pas une adresse https.";
        return false;
    }
    // QNetworkAccessManager delivers its replies through the Qt event loop, which needs an
    // application object.
    if (!QCoreApplication::instance()) {
        Error = "Le téléchargement de « " + Url + " » demande une application Qt.";
        return false;
    }
    QNetworkAccessManager manager;
    QNetworkRequest request(url);
    // Follow redirects only towards https.
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::NoLessSafeRedirectPolicy);
    request.setTransferTimeout(FTimeoutMs);
    QNetworkReply* reply = manager.get(request);
    QEventLoop loop;
    QObject::connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
    // The loop runs only while the reply is unfinished, and user input events stay queued while it
    // waits.
    if (!reply->isFinished()) loop.exec(QEventLoop::ExcludeUserInputEvents);

    // A reply without an HTTP status reads as 0 and so fails the 2xx check below.
    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    bool ok = false;
    // The final URL is checked after the error, so a redirect that ended outside https fails even
    // when the network reports no error.
    if (reply->error() != QNetworkReply::NoError) {
        Error = "Le téléchargement de « " + Url + " » a échoué : " + reply->errorString().toStdString();
    } else if (reply->url().scheme().compare("https", Qt::CaseInsensitive) != 0) {
        Error = "Adresse refusée : « " + Url + " » a été redirigée hors de https.";
    } else if (status < 200 || status > 299) {
        Error = "Le téléchargement de « " + Url + " » a échoué (réponse " + std::to_string(status) + ").";
    } else {
        const QByteArray body = reply->readAll();
        Bytes.assign(body.constData(), std::size_t(body.size()));
        ok = true;
    }
    // The reply is deleted here, before the local manager that created it goes out of scope.
    delete reply;
    return ok;
}
