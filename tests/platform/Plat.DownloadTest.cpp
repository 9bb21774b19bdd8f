/*
 * Tests DownloadUrl's scheme handling and local-file reading, and FileUrlToPath. A fake transport
 * records every URL it receives and answers according to its mode; a guard installs it for the
 * test's scope and clears it on exit, so later tests find no transport. The cases check that only
 * https reaches the transport, that any failure leaves the bytes empty with an error text, and
 * that file URLs are percent-decoded and read whole, embedded NUL bytes included.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "Plat.Download.h"
#include "Plat.Files.h"

using namespace plat;

namespace {

class FakeTransport : public IHttpsTransport {
public:
    // Fail and FailSilently both leave partial bytes, which the cases expect DownloadUrl to clear.
    // FailSilently sets no error, so DownloadUrl must supply its own text; Throw checks that an
    // exception's message ends up in the error.
    enum Mode { Answer, Fail, FailSilently, Throw } mode = Answer;
    std::vector<std::string> urls;
    bool Get(const std::string& Url, std::string& Bytes, std::string& Error) override
    {
        urls.push_back(Url);
        switch (mode) {
        case Answer: Bytes = "corps"; return true;
        case Fail:
            Bytes = "partiel";
            Error = "Erreur réseau";
            return false;
        case FailSilently: Bytes = "partiel"; return false;
        case Throw: throw std::runtime_error("panne");
        }
        // Reached only for a value outside the four modes.
        return false;
    }
};

struct TransportGuard {
    explicit TransportGuard(IHttpsTransport* t) { SetHttpsTransport(t); }
    // The destructor runs even when an ASSERT returns early, so no test is left with the fake
    // installed.
    ~TransportGuard() { SetHttpsTransport(nullptr); }
};

}   // namespace

TEST(PlatDownload, FileUrlToPath)
{
    // "%2F" decodes to "/", while the incomplete "%2" is kept as written. Query and fragment are
    // dropped. Any host other than none or localhost, a URL without "//", another scheme, or a
    // bare path gives "".
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"file:///tmp/a.txt", "/tmp/a.txt"},
        {"FILE:///tmp/a.txt", "/tmp/a.txt"},
        {"file://localhost/tmp/a.txt", "/tmp/a.txt"},
        {"file:///tmp/a%20b%2Fc.txt", "/tmp/a b/c.txt"},
        {"file:///tmp/a%2", "/tmp/a%2"},
        {"file:///tmp/a.txt?x=1#y", "/tmp/a.txt"},
        {"file://serveur/partage/a.txt", ""},
        {"file:relative.txt", ""},
        {"https://exemple.org/a.txt", ""},
        {"/tmp/a.txt", ""},
    };
    for (const auto& [url, path] : cases) EXPECT_EQ(FileUrlToPath(url), path) << url;
}

TEST(PlatDownload, SchemesAndTransport)
{
    FakeTransport fake;
    // Outputs are prefilled with "avant" so each case shows they are overwritten, not left
    // untouched.
    std::string bytes = "avant", error;

    // Without a transport, https fails with a message and nothing else is tried.
    EXPECT_FALSE(DownloadUrl("https://exemple.org/v.txt", bytes, error));
    EXPECT_TRUE(bytes.empty());
    EXPECT_NE(error.find("https"), std::string::npos);

    TransportGuard guard(&fake);
    struct Case {
        const char* url;
        FakeTransport::Mode mode;
        bool ok;
        const char* bytes;
        const char* errorPart;   // "" for no error
        bool reachesTransport;
    };
    const std::vector<Case> cases = {
        {"https://exemple.org/v.txt", FakeTransport::Answer, true, "corps", "", true},
        {"HTTPS://exemple.org/v.txt", FakeTransport::Answer, true, "corps", "", true},
        {"https://exemple.org/v.txt", FakeTransport::Fail, false, "", "Erreur réseau", true},
        {"https://exemple.org/v.txt", FakeTransport::FailSilently, false, "", "a échoué", true},
        {"https://exemple.org/v.txt", FakeTransport::Throw, false, "", "panne", true},
        {"http://exemple.org/v.txt", FakeTransport::Answer, false, "", "n'est pas chiffrée (http)", false},
        {"HTTP://exemple.org/v.txt", FakeTransport::Answer, false, "", "n'est pas chiffrée (http)", false},
        {"ftp://exemple.org/v.txt", FakeTransport::Answer, false, "", "Adresse refusée", false},
        {"exemple.org/v.txt", FakeTransport::Answer, false, "", "Adresse refusée", false},
        {"", FakeTransport::Answer, false, "", "Adresse refusée", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.url);
        fake.mode = c.mode;
        // Each case clears the recorded URLs, so the count below counts that case alone.
        fake.urls.clear();
        bytes = "avant";
        error = "avant";
        EXPECT_EQ(DownloadUrl(c.url, bytes, error), c.ok);
        EXPECT_EQ(bytes, c.bytes);
        if (*c.errorPart)
            EXPECT_NE(error.find(c.errorPart), std::string::npos) << error;
        else
            EXPECT_EQ(error, "");
        // https reaches the transport exactly once; http and unknown schemes are refused before it
        // is called.
        EXPECT_EQ(fake.urls.size(), c.reachesTransport ? 1u : 0u);
    }
}

TEST(PlatDownload, LocalFiles)
{
    const std::string folder = CreateUniqueTempFolder("platdl");
    const std::string file = IncludeTrailingPathDelimiter(folder) + "info version.txt";
    // The explicit length 7 keeps the NUL and the "B" after it, which a plain C string would cut
    // off.
    AtomicWriteFile(file, std::string("A=1\n\0B", 7));
    std::string bytes, error;
    // "%20" must decode to the space in the file's name for the read to find it.
    EXPECT_TRUE(DownloadUrl("file://" + IncludeTrailingPathDelimiter(folder) + "info%20version.txt", bytes, error));
    EXPECT_EQ(bytes, std::string("A=1\n\0B", 7));
    EXPECT_EQ(error, "");
    EXPECT_FALSE(DownloadUrl("file://" + IncludeTrailingPathDelimiter(folder) + "absent.txt", bytes, error));
    EXPECT_NE(error.find("introuvable"), std::string::npos);
    // A folder is not a file.
    EXPECT_FALSE(DownloadUrl("file://" + folder, bytes, error));
    DeleteTree(folder);
}
