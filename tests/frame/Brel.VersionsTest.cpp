#include <gtest/gtest.h>

#include <fcntl.h>
#include <unistd.h>

#include <chrono>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include <cryptopp/osrng.h>
#include <cryptopp/xed25519.h>

#include "Brel.App.h"
#include "Brel.ProgramInfo.h"
#include "Brel.Versions.h"
#include "Plat.Download.h"
#include "Plat.Files.h"
#include "Plat.StringList.h"

namespace {

TBrelVersion V(int a, int b, int c, int d)
{
    // The parts are cast to 16-bit unsigned, so 65535 can be passed as the largest part value.
    return TBrelVersion(std::uint16_t(a), std::uint16_t(b), std::uint16_t(c), std::uint16_t(d));
}

std::string Hex(const std::string& bytes)
{
    // Two lowercase digits per byte, high nibble first. For example, byte 171 gives "ab".
    static const char* const digits = "0123456789abcdef";
    std::string s;
    for (unsigned char c : bytes) {
        s += digits[c >> 4];
        s += digits[c & 15];
    }
    return s;
}

// A test key pair, made for the test run.
struct TestKey {
    // One random pool serves both key generation and signing.
    CryptoPP::AutoSeededRandomPool rng;
    CryptoPP::ed25519Signer signer;
    std::string publicKey;

    TestKey()
    {
        // The public key comes from a verifier built on the signer and is kept as its raw
        // PUBLIC_KEYLENGTH bytes.
        signer.AccessPrivateKey().GenerateRandom(rng);
        CryptoPP::ed25519Verifier verifier(signer);
        const auto& pk = dynamic_cast<const CryptoPP::ed25519PublicKey&>(verifier.GetPublicKey());
        publicKey.assign(reinterpret_cast<const char*>(pk.GetPublicKeyBytePtr()),
                         CryptoPP::ed25519PrivateKey::PUBLIC_KEYLENGTH);
    }
    std::string Sign(const std::string& data)
    {
        // The buffer is sized to the largest possible signature, then cut down to the length
        // SignMessage reports.
        std::string sig(signer.MaxSignatureLength(), '\0');
        const std::size_t n = signer.SignMessage(rng, reinterpret_cast<const CryptoPP::byte*>(data.data()), data.size(),
                                                 reinterpret_cast<CryptoPP::byte*>(sig.data()));
        sig.resize(n);
        return sig;
    }
};

class TempFolder {
public:
    // The trailing delimiter lets Write and Url append file names directly.
    TempFolder() : FPath(plat::IncludeTrailingPathDelimiter(plat::CreateUniqueTempFolder("brelver"))) {}
    ~TempFolder() { plat::DeleteTree(FPath); }
    const std::string& Path() const { return FPath; }
    std::string Write(const std::string& name, const std::string& bytes) const
    {
        plat::AtomicWriteFile(FPath + name, bytes);
        return FPath + name;
    }
    std::string Url(const std::string& name) const { return "file://" + FPath + name; }

private:
    std::string FPath;
};

bool WaitForFile(const std::string& file)
{
    // Up to 100 polls 50 ms apart, about five seconds in all.
    for (int i = 0; i < 100; ++i) {
        if (plat::FileExists(file)) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    return false;
}

}   // namespace

TEST(BrelVersion, DeltaWith)
{
    struct Case {
        TBrelVersion program, release;
        TBrelVersionDelta delta;
    };
    // A default-constructed version is unknown. Any unknown side gives bvdUnknown.
    const TBrelVersion unknown;
    // The first part that differs, from major down to build, decides the result. A lower release
    // is bvdMoreRecent even when a later part is larger, as with 2.0.2.900.
    const std::vector<Case> cases = {
        {V(2, 0, 3, 70), V(2, 0, 3, 71), bvdBuildOutOfDate},
        {V(2, 0, 3, 70), V(2, 1, 0, 0), bvdMinorOutOfDate},
        {V(2, 0, 3, 70), V(1, 9, 9, 9), bvdMoreRecent},
        {V(2, 0, 3, 70), V(2, 0, 3, 70), bvdUpToDate},
        {V(2, 0, 3, 70), V(3, 0, 0, 0), bvdMajorOutOfDate},
        {V(2, 0, 3, 70), V(2, 0, 4, 0), bvdReleaseOutOfDate},
        {V(2, 0, 3, 70), V(2, 0, 3, 69), bvdMoreRecent},
        {V(2, 0, 3, 70), V(2, 0, 2, 900), bvdMoreRecent},
        // Unsigned words: 65535 in one part is a large number, not -1.
        {V(2, 0, 3, 70), V(65535, 0, 3, 70), bvdMajorOutOfDate},
        {V(2, 0, 3, 70), V(65535, 65535, 65535, 0), bvdMajorOutOfDate},
        {V(2, 0, 3, 70), unknown, bvdUnknown},
        {unknown, V(2, 0, 3, 70), bvdUnknown},
        {unknown, unknown, bvdUnknown},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.program.DeltaWith(c.release), c.delta)
            << c.program.VersionNoMMRB() << " / " << c.release.VersionNoMMRB();
}

TEST(BrelVersion, TextsAndUnknown)
{
    const TBrelVersion v = V(2, 0, 3, 70);
    EXPECT_EQ(v.VersionNoMM(), "2.0");
    EXPECT_EQ(v.VersionNoMMR(), "2.0.3");
    EXPECT_EQ(v.VersionNoMMRB(), "2.0.3.70");
    // GetVersionNo(1) gives three parts, the same text as VersionNoMMR.
    EXPECT_EQ(v.GetVersionNo(1), "2.0.3");
    EXPECT_FALSE(v.IsUnknown());

    TBrelVersion u;
    EXPECT_TRUE(u.IsUnknown());
    EXPECT_EQ(u.VersionNoMMRB(), "65535.65535.65535.65535");
    // Unknown means all four parts at 65535. Setting just the build to 0 makes the version known.
    u.SetBuildNo(0);
    EXPECT_FALSE(u.IsUnknown());
}

TEST(BrelVersion, SetFromVersionInfo)
{
    struct Case {
        const char* text;
        const char* expected;
        bool unknown;
    };
    const std::vector<Case> cases = {
        {"VERSION_INFO_MAJOR=2\nVERSION_INFO_MINOR=1\nVERSION_INFO_RELEASE=0\nVERSION_INFO_BUILD=12\n"
         "URL_INSTALLER=https://exemple.org/setup",
         "2.1.0.12", false},
        {"VERSION_INFO_MINOR=1\nVERSION_INFO_RELEASE=0\nVERSION_INFO_BUILD=12", "65535.1.0.12", false},
        {"VERSION_INFO_MAJOR=deux\nVERSION_INFO_MINOR=-1\nVERSION_INFO_RELEASE=\nVERSION_INFO_BUILD=7",
         "65535.65535.65535.7", false},
        {"URL_INSTALLER=https://exemple.org/setup", "65535.65535.65535.65535", true},
        {"", "65535.65535.65535.65535", true},
        {"version_info_major=3\nVERSION_INFO_MINOR=0\nVERSION_INFO_RELEASE=0\nVERSION_INFO_BUILD=0", "3.0.0.0", false},
    };
    for (const Case& c : cases) {
        plat::TStringList sl;
        sl.SetText(c.text);
        TBrelVersion v = V(1, 1, 1, 1);
        v.SetFromVersionInfo(sl);
        EXPECT_EQ(v.VersionNoMMRB(), c.expected) << c.text;
        EXPECT_EQ(v.IsUnknown(), c.unknown) << c.text;
    }
    // A release without its major number still compares: the program's smaller major is out of date.
    plat::TStringList sl;
    // The release reads as 65535.1.0.12, and its major of 65535 beats the program's 2.
    sl.SetText(cases[1].text);
    TBrelVersion release;
    release.SetFromVersionInfo(sl);
    EXPECT_EQ(V(2, 0, 3, 70).DeltaWith(release), bvdMajorOutOfDate);
}

TEST(BrelVersionsInfo, OutOfDateAndCurrentCoverEveryDelta)
{
    struct Case {
        TBrelVersionDelta delta;
        bool outOfDate, current;
    };
    // Only the four out-of-date deltas count as out of date. UpToDate and MoreRecent count as
    // current, and Unknown is neither.
    const std::vector<Case> cases = {
        {bvdUnknown, false, false},         {bvdMajorOutOfDate, true, false}, {bvdMinorOutOfDate, true, false},
        {bvdReleaseOutOfDate, true, false}, {bvdBuildOutOfDate, true, false}, {bvdUpToDate, false, true},
        {bvdMoreRecent, false, true},
    };
    TBrelVersionsInfo info;
    EXPECT_EQ(info.VersionDelta(), bvdUnknown);
    EXPECT_TRUE(info.Application().IsUnknown());
    EXPECT_TRUE(info.CurrentRelease().IsUnknown());
    EXPECT_EQ(info.UpdateInfo().Count(), 0);
    for (const Case& c : cases) {
        info.SetVersionDelta(c.delta);
        EXPECT_EQ(info.IsOutOfDate(), c.outOfDate) << int(c.delta);
        EXPECT_EQ(info.IsCurrent(), c.current) << int(c.delta);
    }
}

TEST(BrelVersion, FileVersionOfTheProgramOnly)
{
    TempFolder tmp;
    const std::string program = tmp.Write("mor", "programme");
    const std::string other = tmp.Write("autre", "autre");
    // Only the registered program file, any path naming that same file, or the application file
    // name reports the compiled version. Other files report empty text, 65535 in every part, and
    // an unknown version.
    SetProgramFileName(program);
    const TBrelVersion compiled = CompiledProgramVersion();
    EXPECT_FALSE(compiled.IsUnknown());

    struct Case {
        std::string file;
        bool known;
    };
    const std::vector<Case> cases = {
        {program, true}, {tmp.Path() + "./mor", true},   {plat::GetAppFileName(), true},
        {other, false},  {tmp.Path() + "absent", false}, {"", false},
    };
    for (const Case& c : cases) {
        std::uint16_t a, b, r, d;
        // Preset to "x" so the test sees the text overwritten with "" for unknown files.
        std::string text = "x";
        GetFileVersionParts(c.file, a, b, r, d, text);
        TBrelVersion v;
        v.SetVersionFromFile(c.file);
        if (c.known) {
            EXPECT_EQ(text, compiled.VersionNoMMRB()) << c.file;
            EXPECT_EQ(v.DeltaWith(compiled), bvdUpToDate) << c.file;
        } else {
            EXPECT_EQ(text, "") << c.file;
            // The bitwise AND equals 65535 only if all four parts are 65535.
            EXPECT_EQ(a & b & r & d, 65535) << c.file;
            EXPECT_TRUE(v.IsUnknown()) << c.file;
        }
    }
    SetProgramFileName(std::string());
}

TEST(BrelVersionsInfo, LoadOnlyWhenConfigured)
{
    TempFolder tmp;
    const std::string program = tmp.Write("mor", "programme");
    SetProgramFileName(program);
    const TBrelVersion compiled = CompiledProgramVersion();
    // One build above the compiled version, so the expected delta is bvdBuildOutOfDate.
    const TBrelVersion newer(compiled.MajorNo(), compiled.MinorNo(), compiled.ReleaseNo(),
                             std::uint16_t(compiled.BuildNo() + 1));
    // The release file uses CRLF line ends.
    tmp.Write("latest.txt",
              "VERSION_INFO_MAJOR=" + std::to_string(newer.MajorNo()) + "\r\nVERSION_INFO_MINOR=" +
                  std::to_string(newer.MinorNo()) + "\r\nVERSION_INFO_RELEASE=" + std::to_string(newer.ReleaseNo()) +
                  "\r\nVERSION_INFO_BUILD=" + std::to_string(newer.BuildNo()) +
                  "\r\nURL_INSTALLER=https://exemple.org/setup\r\n");

    struct Case {
        const char* name;
        bool config;
        bool check;
        std::string url;
        TBrelVersionDelta delta;
        const char* errorPart;
    };
    // No configuration, the check switched off, or no URL means nothing is fetched and no error is
    // recorded. A plain http URL is refused, and a missing file reports "introuvable".
    const std::vector<Case> cases = {
        {"no configuration", false, false, "", bvdUnknown, ""},
        {"check off", true, false, tmp.Url("latest.txt"), bvdUnknown, ""},
        {"no address", true, true, "", bvdUnknown, ""},
        {"local release", true, true, tmp.Url("latest.txt"), bvdBuildOutOfDate, ""},
        {"plain http refused", true, true, "http://exemple.org/latest.txt", bvdUnknown, "http"},
        {"missing file", true, true, tmp.Url("absent.txt"), bvdUnknown, "introuvable"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TBrelOptions config;
        config.SetSwitchState("CHECK_IS_LATEST_VERSION", c.check);
        config.SetParamValue("LATEST_VERSION_INFO_URL", c.url);
        TBrelVersionsInfo info;
        // A null configuration pointer stands for no configuration at all.
        info.Load(program, c.config ? &config : nullptr);
        EXPECT_EQ(info.Application().VersionNoMMRB(), compiled.VersionNoMMRB());
        EXPECT_EQ(info.VersionDelta(), c.delta);
        if (c.delta == bvdUnknown) {
            EXPECT_EQ(info.UpdateInfo().Count(), 0);
            EXPECT_TRUE(info.CurrentRelease().IsUnknown());
        } else {
            EXPECT_EQ(info.CurrentRelease().VersionNoMMRB(), newer.VersionNoMMRB());
            EXPECT_EQ(info.UpdateInfo().Values("URL_INSTALLER"), "https://exemple.org/setup");
            EXPECT_TRUE(info.IsOutOfDate());
        }
        // An empty errorPart means LastError must stay empty.
        if (*c.errorPart)
            EXPECT_NE(info.LastError().find(c.errorPart), std::string::npos) << info.LastError();
        else
            EXPECT_EQ(info.LastError(), "");
    }
    SetProgramFileName(std::string());
}

TEST(BrelVersionsInfo, RunUpdateStartsOnlyASignedInstaller)
{
    TempFolder tmp;
    TestKey key, otherKey;
    // The installer leaves a mark beside itself, so the test sees that it ran.
    const std::string installer = "#!/bin/sh\ntouch \"$0.ran\"\n";
    tmp.Write("setup.sh", installer);
    // Fixtures: a raw signature, a hex signature wrapped in whitespace, a signature by another
    // key, content changed after signing, a signature cut to 63 bytes (Ed25519 signatures are 64),
    // and an installer with no .sig file.
    tmp.Write("setup.sh.sig", key.Sign(installer));
    tmp.Write("hex.sh", installer);
    tmp.Write("hex.sh.sig", "  " + Hex(key.Sign(installer)) + "\n");
    tmp.Write("other.sh", installer);
    tmp.Write("other.sh.sig", otherKey.Sign(installer));
    tmp.Write("tampered.sh", installer + "echo changé\n");
    tmp.Write("tampered.sh.sig", key.Sign(installer));
    tmp.Write("short.sh", installer);
    tmp.Write("short.sh.sig", key.Sign(installer).substr(0, 63));
    tmp.Write("unsigned.sh", installer);

    const std::string goodKey = Hex(key.publicKey);
    struct Case {
        const char* name;
        std::string installerUrl;   // "" for no URL_INSTALLER line
        std::string publicKey;   // "" for none
        bool started;
        const char* errorPart;
    };
    const std::vector<Case> cases = {
        {"signed", tmp.Url("setup.sh"), goodKey, true, ""},
        {"signature in hexadecimal, key in capitals", tmp.Url("hex.sh"),
         [&] {
             std::string k = goodKey;
             for (char& ch : k) ch = char(std::toupper(ch));
             return k;
         }(),
         true, ""},
        {"no installer address", "", goodKey, false, "Aucun programme"},
        {"no key: nothing ever starts", tmp.Url("setup.sh"), "", false, "Aucune clé"},
        {"malformed key", tmp.Url("setup.sh"), goodKey.substr(2), false, "invalide"},
        {"key not hexadecimal", tmp.Url("setup.sh"), std::string(64, 'z'), false, "invalide"},
        {"signed by another key", tmp.Url("other.sh"), goodKey, false, "signature"},
        {"installer changed after signing", tmp.Url("tampered.sh"), goodKey, false, "signature"},
        {"truncated signature", tmp.Url("short.sh"), goodKey, false, "signature"},
        {"no signature", tmp.Url("unsigned.sh"), goodKey, false, "introuvable"},
        {"missing installer", tmp.Url("absent.sh"), goodKey, false, "introuvable"},
        {"plain http", "http://exemple.org/setup.sh", goodKey, false, "http"},
        {"address with a query", tmp.Url("setup.sh") + "?version=9&canal=stable", goodKey, true, ""},
        {"address with a fragment", tmp.Url("setup.sh") + "#notes", goodKey, true, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case gets its own run folder, named by its index, so the empty-folder check on
        // failure sees only that case's files.
        const std::string runFolder = tmp.Path() + "run-" + std::to_string(&c - cases.data()) + "/";
        plat::ForceDirectories(runFolder);
        TBrelOptions config;
        if (!c.publicKey.empty()) config.SetParamValue("UPDATE_PUBLIC_KEY", c.publicKey);
        TBrelVersionsInfo info;
        // UpdateInfo is filled directly, with no Load, and the URL_INSTALLER line is left out when
        // the case has no URL.
        if (!c.installerUrl.empty()) info.UpdateInfo().SetText("VERSION_INFO_MAJOR=9\nURL_INSTALLER=" + c.installerUrl);
        const bool started = info.RunUpdate(&config, runFolder);
        EXPECT_EQ(started, c.started) << info.LastError();
        if (c.started) {
            EXPECT_EQ(info.LastError(), "");
            // The installer lands in a subfolder of the run folder. ExtractFileDir gives that
            // subfolder, and ExtractFilePath of it gives the run folder with its delimiter.
            EXPECT_EQ(plat::ExtractFilePath(plat::ExtractFileDir(info.InstallerFile())), runFolder);
            EXPECT_EQ(plat::ReadFileBytes(info.InstallerFile()),
                      plat::ReadFileBytes(plat::FileUrlToPath(c.installerUrl)));
            EXPECT_TRUE(WaitForFile(info.InstallerFile() + ".ran"));
        } else {
            EXPECT_NE(info.LastError().find(c.errorPart), std::string::npos) << info.LastError();
            EXPECT_EQ(info.InstallerFile(), "");
            // Nothing was written where an installer would be started from.
            EXPECT_TRUE(plat::FindFiles(runFolder, "*", plat::fkAll).empty());
        }
    }
    // Without a configuration at all.
    TBrelVersionsInfo info;
    info.UpdateInfo().SetText("URL_INSTALLER=" + tmp.Url("setup.sh"));
    // Without a configuration there is no public key, so nothing starts.
    EXPECT_FALSE(info.RunUpdate(nullptr, tmp.Path()));
}

TEST(BrelVersion, SignatureUrlAddsToThePath)
{
    // ".sig" is added to the end of the path, before any query. A fragment is dropped.
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"https://exemple.org/setup.run", "https://exemple.org/setup.run.sig"},
        {"https://exemple.org/setup.run?v=2", "https://exemple.org/setup.run.sig?v=2"},
        {"https://exemple.org/setup.run?v=2&t=a.b#x", "https://exemple.org/setup.run.sig?v=2&t=a.b"},
        {"https://exemple.org/setup.run#notes", "https://exemple.org/setup.run.sig"},
        {"file:///srv/miroir/setup.run?v=2", "file:///srv/miroir/setup.run.sig?v=2"},
    };
    for (const auto& [url, sig] : cases) EXPECT_EQ(SignatureUrl(url), sig) << url;
}

// The installer started after an update gets none of the program's open files (its project locks among them).
TEST(BrelVersionsInfo, InstallerInheritsNoOpenDescriptor)
{
    TempFolder tmp;
    TestKey key;
    // Opened without close-on-exec, so only RunUpdate's own handling can keep it out of the
    // installer.
    const int leaked = ::open(tmp.Path().c_str(), O_RDONLY);   // no close-on-exec on purpose
    ASSERT_GE(leaked, 0);
    // The script checks /proc/$$/fd for that descriptor number, then writes a temp file and
    // renames it. WaitForFile therefore never sees a half-written result.
    const std::string installer = "#!/bin/sh\nif [ -e /proc/$$/fd/" + std::to_string(leaked) +
        " ]; then r=hérité; else r=libre; fi\necho $r > \"$0.tmp\" && mv \"$0.tmp\" "
        "\"$0.ran\"\n";
    tmp.Write("setup.sh", installer);
    tmp.Write("setup.sh.sig", key.Sign(installer));
    TBrelOptions config;
    config.SetParamValue("UPDATE_PUBLIC_KEY", Hex(key.publicKey));
    TBrelVersionsInfo info;
    info.UpdateInfo().SetText("URL_INSTALLER=" + tmp.Url("setup.sh"));
    const bool started = info.RunUpdate(&config, tmp.Path());
    ::close(leaked);
    ASSERT_TRUE(started) << info.LastError();
    ASSERT_TRUE(WaitForFile(info.InstallerFile() + ".ran"));
    // "libre" means the installer did not inherit the descriptor.
    EXPECT_EQ(plat::ReadFileBytes(info.InstallerFile() + ".ran"), "libre\n");
}

TEST(BrelVersion, VerifyEd25519Signature)
{
    TestKey key;
    const std::string data = "données signées";
    const std::string sig = key.Sign(data);
    EXPECT_TRUE(VerifyEd25519Signature(data, sig, key.publicKey));
    // Any change to the data, a flipped signature bit, a shortened key or an extra signature byte
    // must each fail verification.
    EXPECT_FALSE(VerifyEd25519Signature(data + " ", sig, key.publicKey));
    std::string flipped = sig;
    flipped[10] = char(flipped[10] ^ 1);
    EXPECT_FALSE(VerifyEd25519Signature(data, flipped, key.publicKey));
    EXPECT_FALSE(VerifyEd25519Signature(data, sig, key.publicKey.substr(1)));
    EXPECT_FALSE(VerifyEd25519Signature(data, sig + "x", key.publicKey));
    EXPECT_FALSE(VerifyEd25519Signature(data, std::string(64, '\0'), std::string(32, '\0')));
}
