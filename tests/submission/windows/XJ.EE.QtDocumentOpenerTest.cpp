// The help's opener hands a help page or a web address to the desktop's handler of its scheme.
#include <gtest/gtest.h>

#include <QDesktopServices>
#include <QObject>
#include <QUrl>
#include <string>
#include <vector>

#include "QtTestApp.h"
#include "XJ.EE.QtDocumentOpener.h"

namespace {

// Stands for the desktop's handlers: records what it is given.
class TUrlRecorder : public QObject {
    Q_OBJECT
public:
    std::vector<QUrl> Urls;
public slots:
    void Open(const QUrl& Url) { Urls.push_back(Url); }
};

}   // namespace

TEST(QtDocumentOpenerTest, PagesAndAddressesGoToTheDesktopsHandlers)
{
    App();
    TUrlRecorder desktop;
    for (const char* scheme : {"file", "http", "https"}) QDesktopServices::setUrlHandler(scheme, &desktop, "Open");
    TQtDocumentOpener opener;
    EXPECT_TRUE(opener.OpenLocalFile("/opt/mor/Aide/page d'accueil.html"));
    EXPECT_TRUE(opener.OpenURL("https://www.example.org/aide/outil/#site"));
    EXPECT_TRUE(opener.OpenURL("http://www.example.org/"));
    // Nothing to open: no handler is called.
    EXPECT_FALSE(opener.OpenLocalFile(""));
    EXPECT_FALSE(opener.OpenURL("https://www.example.org/a b"));
    for (const char* scheme : {"file", "http", "https"}) QDesktopServices::unsetUrlHandler(scheme);
    ASSERT_EQ(desktop.Urls.size(), 3u);
    EXPECT_EQ(desktop.Urls[0].toLocalFile().toStdString(), "/opt/mor/Aide/page d'accueil.html");
    EXPECT_EQ(desktop.Urls[1].toString().toStdString(), "https://www.example.org/aide/outil/#site");
    EXPECT_EQ(desktop.Urls[2].scheme().toStdString(), "http");
}

#include "XJ.EE.QtDocumentOpenerTest.moc"
