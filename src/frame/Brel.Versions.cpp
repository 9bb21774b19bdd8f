/*
 * Finds the running program's version, reads the latest release from a downloaded list of
 * NAME=value lines, compares the two part by part, and fetches, checks and starts an installer.
 * Load sets the application version and, when the configuration asks for it, fills FUpdateInfo
 * from the download, reads the release version out of it and stores the delta. RunUpdate then
 * reads "URL_INSTALLER" from that same list, so it relies on an earlier Load. The installer and
 * its detached signature are downloaded separately, and the installer is written and started only
 * after the Ed25519 signature verifies. Each public step clears FLastError first; the first
 * failure leaves its reason there.
 */
#include "Brel.Versions.h"

#include <sys/stat.h>

#include <cryptopp/xed25519.h>

#include "Brel.FileUtils.h"
#include "Brel.Options.h"
#include "Brel.ProgramInfo.h"
#include "Plat.Download.h"
#include "Plat.Files.h"
#include "Plat.Format.h"
#include "Plat.Process.h"
#include "Plat.StringList.h"
#include "Plat.Text.h"

namespace {

// Keys read by SetFromVersionInfo, in the same order as its parts array: major, minor, release,
// build.
const char* const VersionNames[4] = {"VERSION_INFO_MAJOR", "VERSION_INFO_MINOR", "VERSION_INFO_RELEASE",
                                     "VERSION_INFO_BUILD"};

// The bytes of a hexadecimal text of exactly 2 * size digits; false otherwise.
bool HexToBytes(const std::string& text, std::size_t size, std::string& out)
{
    // For example, size 32 needs exactly 64 digits; 63 or 65 fail before anything is decoded.
    if (text.size() != 2 * size) return false;
    out.assign(size, '\0');
    for (std::size_t i = 0; i < size; ++i) {
        const int h = plat::HexDigitValue(text[2 * i]);
        const int l = plat::HexDigitValue(text[2 * i + 1]);
        // On a bad digit, out keeps the bytes decoded so far and zeros after them; callers use out
        // only when true is returned.
        if (h < 0 || l < 0) return false;
        // The high digit comes first: "1f" gives 1*16+15 = 31.
        out[i] = char(h * 16 + l);
    }
    return true;
}

// A detached signature: 64 raw bytes, or 128 hexadecimal digits (surrounding blanks allowed).
bool ReadSignature(const std::string& bytes, std::string& signature)
{
    // Only the length picks the form: exactly 64 bytes are taken as raw, and anything else must
    // trim to 128 hexadecimal digits.
    if (bytes.size() == CryptoPP::ed25519PrivateKey::SIGNATURE_LENGTH) {
        signature = bytes;
        return true;
    }
    return HexToBytes(plat::Trim(bytes), CryptoPP::ed25519PrivateKey::SIGNATURE_LENGTH, signature);
}

// The installer's file name from its address: the last path segment, reduced to safe characters, so that
// nothing from outside decides where the file lands.
std::string InstallerFileName(const std::string& url)
{
    std::string path = url.substr(0, url.find_first_of("?#"));
    const std::size_t slash = path.find_last_of('/');
    if (slash != std::string::npos) path = path.substr(slash + 1);
    std::string name;
    for (char c : path)
        if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '.' || c == '-' ||
            c == '_')
            name += c;
    // An empty result or a leading dot gets a prefix: ".." becomes "installer..", and a URL ending
    // in "/" gives "installer".
    if (name.empty() || name[0] == '.') name = "installer" + name;
    return name;
}

}   // namespace

std::string SignatureUrl(const std::string& InstallerUrl)
{
    // ".sig" goes at the end of the path, before a query or fragment (which stays for the query).
    const std::size_t end = InstallerUrl.find_first_of("?#");
    if (end == std::string::npos) return InstallerUrl + ".sig";
    std::string rest = InstallerUrl.substr(end);
    if (rest[0] == '#')
        rest.clear();
    else if (const std::size_t hash = rest.find('#'); hash != std::string::npos)
        rest.resize(hash);
    return InstallerUrl.substr(0, end) + ".sig" + rest;
}

// ---------------------------------------------------------------------------------------------------------
// TBrelVersion

std::string TBrelVersion::GetVersionNo(int Index) const
{
    std::string s = plat::UIntToStr(FMajorNo) + "." + plat::UIntToStr(FMinorNo);
    if (Index >= 1) s += "." + plat::UIntToStr(FReleaseNo);
    if (Index >= 2) s += "." + plat::UIntToStr(FBuildNo);
    return s;
}

void TBrelVersion::SetVersionFromFile(const std::string& Filename)
{
    // The text is required by GetFileVersionParts' signature and then discarded.
    std::string text;
    GetFileVersionParts(Filename, FMajorNo, FMinorNo, FReleaseNo, FBuildNo, text);
}

void TBrelVersion::SetFromVersionInfo(const plat::TStringList& sl)
{
    std::uint16_t parts[4];
    for (int i = 0; i < 4; ++i) {
        int v = -1;
        // An entry that does not parse keeps -1, which becomes UnknownPart. Values outside
        // 0..65535 are not rejected and wrap modulo 65536, so 70000 becomes 4464.
        if (!plat::TryStrToInt(sl.Values(VersionNames[i]), v)) v = -1;
        parts[i] = static_cast<std::uint16_t>(v);   // kept as a 16-bit word: -1 becomes 65535
    }
    FMajorNo = parts[0];
    FMinorNo = parts[1];
    FReleaseNo = parts[2];
    FBuildNo = parts[3];
}

bool TBrelVersion::IsUnknown() const
{
    // All four parts must be 65535. A version with only some parts unknown is still compared, with
    // 65535 ranking above every other value.
    return FMajorNo == UnknownPart && FMinorNo == UnknownPart && FReleaseNo == UnknownPart && FBuildNo == UnknownPart;
}

TBrelVersionDelta TBrelVersion::DeltaWith(const TBrelVersion& Other) const
{
    if (IsUnknown() || Other.IsUnknown()) return bvdUnknown;
    const std::uint16_t mine[4] = {FMajorNo, FMinorNo, FReleaseNo, FBuildNo};
    const std::uint16_t theirs[4] = {Other.FMajorNo, Other.FMinorNo, Other.FReleaseNo, Other.FBuildNo};
    const TBrelVersionDelta older[4] = {bvdMajorOutOfDate, bvdMinorOutOfDate, bvdReleaseOutOfDate, bvdBuildOutOfDate};
    for (int i = 0; i < 4; ++i) {
        if (mine[i] < theirs[i]) return older[i];
        if (mine[i] > theirs[i]) return bvdMoreRecent;
    }
    return bvdUpToDate;
}

// ---------------------------------------------------------------------------------------------------------

void GetFileVersionParts(const std::string& FileName, std::uint16_t& Major, std::uint16_t& Minor,
                         std::uint16_t& Release, std::uint16_t& Build, std::string& Text)
{
    // The defaults are set before any early return, so a failed parse leaves all four parts
    // unknown and the text empty.
    Major = Minor = Release = Build = TBrelVersion::UnknownPart;
    Text.clear();
    // The program file as the frame knows it (ProgramFileName) carries the compiled-in version too.
    const std::string text = (!FileName.empty() && plat::SameFile(FileName, ProgramFileName()))
        ? CompiledProgramVersion().VersionNoMMRB()
        : GetFileVersionText(FileName);
    const std::vector<std::string> parts = plat::SplitText(text, ".");
    // A text without exactly four dot-separated parts, an empty one included, leaves everything
    // unknown.
    if (parts.size() != 4) return;
    std::uint16_t words[4];
    for (int i = 0; i < 4; ++i) {
        int v = 0;
        // The outputs are assigned only after the loop, so one bad word leaves all four at 65535.
        if (!plat::TryStrToInt(parts[std::size_t(i)], v) || v < 0 || v > 65535) return;
        words[i] = std::uint16_t(v);
    }
    Major = words[0];
    Minor = words[1];
    Release = words[2];
    Build = words[3];
    // Text is rebuilt from the parsed words rather than copied from the source text.
    Text = TBrelVersion(Major, Minor, Release, Build).VersionNoMMRB();
}

TBrelVersion CompiledProgramVersion()
{
    return TBrelVersion(MOR_VERSION_MAJOR, MOR_VERSION_MINOR, MOR_VERSION_PATCH, MOR_VERSION_TWEAK);
}

bool VerifyEd25519Signature(const std::string& Data, const std::string& Signature, const std::string& PublicKey)
{
    // The sizes are checked before the verifier is built, because it reads 32 key bytes straight
    // from the buffer.
    if (PublicKey.size() != CryptoPP::ed25519PrivateKey::PUBLIC_KEYLENGTH ||
        Signature.size() != CryptoPP::ed25519PrivateKey::SIGNATURE_LENGTH)
        return false;
    try {
        CryptoPP::ed25519Verifier verifier(reinterpret_cast<const CryptoPP::byte*>(PublicKey.data()));
        return verifier.VerifyMessage(reinterpret_cast<const CryptoPP::byte*>(Data.data()), Data.size(),
                                      reinterpret_cast<const CryptoPP::byte*>(Signature.data()), Signature.size());
    } catch (const CryptoPP::Exception&) {
        return false;
    }
}

// ---------------------------------------------------------------------------------------------------------
// TBrelVersionsInfo

TBrelVersionsInfo::TBrelVersionsInfo() : FUpdateInfo(std::make_unique<plat::TStringList>()) {}

TBrelVersionsInfo::~TBrelVersionsInfo() = default;

bool TBrelVersionsInfo::IsOutOfDate() const
{
    // This relies on the enum order, where the four out-of-date values sit next to each other.
    // bvdUnknown counts as neither out of date nor current.
    return FVersionDelta >= bvdMajorOutOfDate && FVersionDelta <= bvdBuildOutOfDate;
}

bool TBrelVersionsInfo::IsCurrent() const { return FVersionDelta == bvdUpToDate || FVersionDelta == bvdMoreRecent; }

void TBrelVersionsInfo::Load(const std::string& ProgramFile, const TBrelOptions* ConfigOptions)
{
    FLastError.clear();
    // The application version is set even when the update check is switched off.
    FApplicationVersion.SetVersionFromFile(ProgramFile);
    if (!ConfigOptions || !ConfigOptions->GetSwitchState("CHECK_IS_LATEST_VERSION", false)) return;
    const std::string url = ConfigOptions->GetParamValue("LATEST_VERSION_INFO_URL", std::string());
    if (url.empty()) return;
    std::string bytes;
    // On failure, FLastError holds the reason, and the release version and delta keep the values
    // they had before.
    if (!plat::DownloadUrl(url, bytes, FLastError)) return;
    FUpdateInfo->SetText(plat::DecodeFileText(bytes));
    FCurrentReleaseVersion.SetFromVersionInfo(*FUpdateInfo);
    FVersionDelta = FApplicationVersion.DeltaWith(FCurrentReleaseVersion);
}

bool TBrelVersionsInfo::RunUpdate(const TBrelOptions* ConfigOptions, const std::string& TempFolder)
{
    FLastError.clear();
    FInstallerFile.clear();
    const std::string url = plat::Trim(FUpdateInfo->Values("URL_INSTALLER"));
    if (url.empty()) {
        FLastError = "Aucun programme d'installation n'est annoncé.";
        return false;
    }
    // Without a key of the installation, nothing downloaded is ever started.
    const std::string keyText =
        ConfigOptions ? plat::Trim(ConfigOptions->GetParamValue("UPDATE_PUBLIC_KEY", std::string())) : std::string();
    if (keyText.empty()) {
        FLastError = "Aucune clé publique de mise à jour n'est configurée : la mise à jour n'est pas installée.";
        return false;
    }
    std::string publicKey;
    // After trimming, the key must be exactly 64 hexadecimal digits (32 bytes).
    if (!HexToBytes(keyText, CryptoPP::ed25519PrivateKey::PUBLIC_KEYLENGTH, publicKey)) {
        FLastError = "La clé publique de mise à jour est invalide.";
        return false;
    }

    std::string installer;
    if (!plat::DownloadUrl(url, installer, FLastError)) return false;
    std::string sigBytes, signature;
    // The signature address is derived from the same installer address; a failed download leaves
    // its reason in FLastError.
    if (!plat::DownloadUrl(SignatureUrl(url), sigBytes, FLastError)) return false;
    // The check covers the exact bytes that are written later, so nothing reaches the disk before
    // it passes.
    if (!ReadSignature(sigBytes, signature) || !VerifyEd25519Signature(installer, signature, publicKey)) {
        FLastError = "La signature du programme d'installation n'est pas valide : il n'est pas démarré.";
        return false;
    }

    try {
        // Each run creates a new unique folder, inside TempFolder or the system temporary folder
        // when it is empty.
        const std::string folder = plat::IncludeTrailingPathDelimiter(
            plat::CreateUniqueTempFolder("brelupdate", TempFolder.empty() ? plat::TempFolder() : TempFolder));
        const std::string file = folder + InstallerFileName(url);
        plat::AtomicWriteFile(file, installer);
        // The mode is owner-only read, write and execute (0700).
        if (::chmod(file.c_str(), S_IRWXU) != 0) {
            FLastError = "Impossible de rendre le programme d'installation exécutable.";
            return false;
        }
        if (!plat::StartDetached({file}, FLastError)) return false;
        // The file name is recorded only once the start has succeeded.
        FInstallerFile = file;
        return true;
    } catch (const std::exception& e) {
        FLastError = e.what();
        return false;
    }
}
