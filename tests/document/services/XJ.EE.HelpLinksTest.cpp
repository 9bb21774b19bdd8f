/*
 * Tests for the help links, which turn a help topic into something the desktop opens. IsWebAddress
 * accepts only plain http and https addresses. ResolveHelpPage maps a page name to its canonical
 * path, and only when that path lies inside the help folder. ShowHelpTopic chooses between a
 * topic's local page, its external address and its help number, and reports the outcome as a code.
 * RecordingOpener stands in for the desktop, recording each request and answering as told, so the
 * tests can check both what was asked and how a refusal is reported.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "FrameTestInstall.h"
#include "Plat.Files.h"
#include "Plat.XmlBinding.h"
#include "Plat.XmlDocument.h"
#include "TempDir.h"
#include "XJ.EE.HelpLinks.h"
#include "XJ.EE.XML.Hints.h"

namespace fs = std::filesystem;

namespace {

// The desktop as the tests see it: records what it is asked to open.
class RecordingOpener : public IXJDocumentOpener {
public:
    // Records the name before answering, so a test can check what was asked even when the answer
    // is a refusal.
    bool OpenLocalFile(const std::string& FileName) override
    {
        files.push_back(FileName);
        return answer;
    }
    bool OpenURL(const std::string& URL) override
    {
        urls.push_back(URL);
        return answer;
    }
    std::vector<std::string> files;
    std::vector<std::string> urls;
    // Defaults to true; set it to false to have every open fail, which ShowHelpTopic reports as
    // htoNotOpened.
    bool answer = true;
};

TEST(HelpLinks, OnlyWebAddressesAreOpenedOutside)
{
    // Both schemes pass in any letter case, and a port, query or fragment may follow. An empty
    // host, any other scheme, a bare host name, a leading space, an inner space or a newline is
    // rejected.
    const struct {
        const char* url;
        bool ok;
    } cases[] = {
        {"https://www.velta-ostral.example/affaires/", true},
        {"HTTP://aide.example", true},
        {"http://aide.example:8080/a?b=c#d", true},
        {"http://", false},
        {"https:///chemin", false},
        {"ftp://aide.example/", false},
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"mailto:aide@example.com", false},
        {"/usr/bin/xterm", false},
        {"aide.example", false},
        {" https://aide.example", false},
        {"https://aide.example/a b", false},
        {"https://aide.example/\n--option", false},
        {"", false},
    };
    for (const auto& c : cases) {
        // Names the address on a failure, since one loop checks every row.
        SCOPED_TRACE(c.url);
        EXPECT_EQ(IsWebAddress(c.url), c.ok);
    }
}

class HelpFolder : public ::testing::Test {
protected:
    void SetUp() override
    {
        // help ends with a separator, so the plain string concatenations below form paths inside
        // the folder.
        help = dir / "Aide/";
        plat::ForceDirectories(help + "sous");
        plat::AtomicWriteFile(help + "page.html", "<html/>");
        plat::AtomicWriteFile(help + "sous/autre.htm", "<html/>");
        plat::AtomicWriteFile(dir / "secret.txt", "secret");
        plat::ForceDirectories(dir / "dehors");
        plat::AtomicWriteFile(dir / "dehors/page.html", "<html/>");
        // Four links: lien.html leads out to secret.txt, dossierlien leads to a sibling folder,
        // interne.html points at a page inside, and AideLien points at the help folder itself.
        // With them a path that stays inside after links are followed can be told from one that
        // only looks inside.
        fs::create_symlink(dir / "secret.txt", help + "lien.html");
        fs::create_symlink(dir / "dehors", help + "dossierlien");
        fs::create_symlink(help + "page.html", help + "interne.html");
        fs::create_symlink(help, dir / "AideLien");
    }
    // fs::canonical follows links and removes "..", so the expected value has the form
    // ResolveHelpPage returns. It throws on a missing path, so it is only called for pages that
    // exist.
    std::string Real(const std::string& p) { return fs::canonical(p).string(); }
    TempDir dir;
    std::string help;
};

TEST_F(HelpFolder, PagesOpenOnlyInsideTheHelpFolder)
{
    const struct {
        const char* page;
        const char* expected;   // relative to the help folder; "" when refused
    } cases[] = {
        {"page.html", "page.html"},
        {"sous\\autre.htm#section", "sous/autre.htm"},
        {"sous/../page.html", "page.html"},
        {"interne.html", "page.html"},   // a link that stays inside
        {"../secret.txt", ""},
        {"sous/../../secret.txt", ""},
        {"..\\secret.txt", ""},
        {"lien.html", ""},   // a link that leads out
        {"dossierlien/page.html", ""},
        {"/etc/passwd", ""},
        {"sous", ""},   // a folder
        {"absente.html", ""},
        {"", ""},
        {"#ancre", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.page);
        // An empty expected value means refused. For "interne.html", for example, the expected
        // value is Real(help + "page.html"), because the link is followed to its target.
        const std::string expected = *c.expected ? Real(help + c.expected) : std::string();
        EXPECT_EQ(ResolveHelpPage(help, c.page), expected);
    }
    // The folder itself may be reached through a link.
    EXPECT_EQ(ResolveHelpPage(dir / "AideLien", "page.html"), Real(help + "page.html"));
    // A help folder that does not exist refuses every page.
    EXPECT_EQ(ResolveHelpPage(dir / "AideAbsente", "page.html"), "");
}

TEST_F(HelpFolder, ShowHelpTopicOpensWhatPassesTheChecksAndNothingElse)
{
    plat::XmlDocument xml;
    // The six topics are: a local page with an address, an outside page with an address, an
    // address only, a file address, help number 42 and help number 0.
    xml.LoadFromBytes(
        "<Root><Help><Item><Name>I</Name>"
        "<Topic><LocalURL>page.html</LocalURL><ExternalURL>https://aide.example/</ExternalURL></Topic>"
        "<Topic><LocalURL>../secret.txt</LocalURL><ExternalURL>https://aide.example/</ExternalURL></Topic>"
        "<Topic><ExternalURL>https://aide.example/x</ExternalURL></Topic>"
        "<Topic><ExternalURL>file:///etc/passwd</ExternalURL></Topic>"
        "<Topic><HelpID>42</HelpID></Topic>"
        "<Topic><HelpID>0</HelpID></Topic>"
        "</Item></Help></Root>");
    auto root = plat::IntfCast<IXMLPatch>(plat::GetDocBinding(xml, "Root", plat::XmlClass<TXMLPatch>()));
    auto topics = root->Get_Help()->Get_Item()->GetItem(0)->Get_Topic();

    RecordingOpener opener;
    int helpID = -1;
    // A null topic is reported as htoNoTopic before anything else is looked at.
    EXPECT_EQ(ShowHelpTopic(nullptr, help, &opener, helpID), htoNoTopic);
    EXPECT_EQ(ShowHelpTopic(topics->GetItem(0), help, &opener, helpID), htoLocalPage);
    EXPECT_EQ(opener.files, std::vector<std::string>{Real(help + "page.html")});
    EXPECT_EQ(ShowHelpTopic(topics->GetItem(1), help, &opener, helpID), htoRefused);   // no fall-back
    EXPECT_EQ(ShowHelpTopic(topics->GetItem(2), help, &opener, helpID), htoExternalURL);
    EXPECT_EQ(ShowHelpTopic(topics->GetItem(3), help, &opener, helpID), htoRefused);
    EXPECT_EQ(opener.files.size(), 1u);
    // Only the third topic's address was opened: the first topic opened its page without using its
    // address, and the second and fourth opened nothing.
    EXPECT_EQ(opener.urls, std::vector<std::string>{"https://aide.example/x"});
    // The help number stays untouched until a topic with a HelpID is reached.
    EXPECT_EQ(helpID, -1);
    EXPECT_EQ(ShowHelpTopic(topics->GetItem(4), help, &opener, helpID), htoHelpContext);
    EXPECT_EQ(helpID, 42);
    EXPECT_EQ(ShowHelpTopic(topics->GetItem(5), help, &opener, helpID), htoNothing);

    // With the desktop refusing, an address that passes the checks gives htoNotOpened. A null
    // opener gives the same result for a page that passes the checks.
    opener.answer = false;
    EXPECT_EQ(ShowHelpTopic(topics->GetItem(2), help, &opener, helpID), htoNotOpened);
    EXPECT_EQ(ShowHelpTopic(topics->GetItem(0), help, nullptr, helpID), htoNotOpened);
}

TEST(HelpLinks, TheProcessOpenerAndTheInstallationFolder)
{
    TFrameTestInstall install;
    // The installed help folder is the installation folder followed by "Aide/", ending in a
    // separator like help above.
    EXPECT_EQ(InstallationHelpFolder(), install.Folder() + "Aide/");
    RecordingOpener opener;
    SetDocumentOpener(&opener);
    EXPECT_EQ(GetDocumentOpener(), &opener);
    // The opener is process-wide, so it is cleared here; otherwise it would still point at this
    // test's local opener after the test ends.
    SetDocumentOpener(nullptr);
    EXPECT_EQ(GetDocumentOpener(), nullptr);
}

}   // namespace
