#pragma once
// The program's own version, the latest release published by the makers (read from a small text of
// "NAME=value" lines downloaded at start when the configuration asks for it), the delta between them, and the
// forced update that downloads the release's installer and starts it.
//
// The program file carries no version resource on this system: the version of the running program is the
// one compiled in (MOR_VERSION_*); any other file has none.
//
// The installer only starts when a detached Ed25519 signature verifies over its bytes against the public
// key of the installation's configuration (value "UPDATE_PUBLIC_KEY": 64 hexadecimal characters). The
// signature is read from the installer's address with ".sig" added to its path (SignatureUrl; 64 bytes, raw or
// as 128 hexadecimal characters). Without a key nothing is ever started. Addresses are https:// (or file:// for a local
// mirror); anything else is refused.
#include <cstdint>
#include <memory>
#include <string>

namespace plat {
class TStringList;
}   // namespace plat
class TBrelOptions;

enum TBrelVersionDelta : std::uint8_t {
    bvdUnknown,
    bvdMajorOutOfDate,
    bvdMinorOutOfDate,
    bvdReleaseOutOfDate,
    bvdBuildOutOfDate,
    bvdUpToDate,
    bvdMoreRecent
};

class TBrelVersion {
public:
    static constexpr std::uint16_t UnknownPart = 65535;

    TBrelVersion() = default;   // unknown: 65535 in all four parts
    TBrelVersion(std::uint16_t Major, std::uint16_t Minor, std::uint16_t Release, std::uint16_t Build)
        : FMajorNo(Major), FMinorNo(Minor), FReleaseNo(Release), FBuildNo(Build)
    {}

    std::uint16_t MajorNo() const { return FMajorNo; }
    std::uint16_t MinorNo() const { return FMinorNo; }
    std::uint16_t ReleaseNo() const { return FReleaseNo; }
    std::uint16_t BuildNo() const { return FBuildNo; }
    void SetMajorNo(std::uint16_t Value) { FMajorNo = Value; }
    void SetMinorNo(std::uint16_t Value) { FMinorNo = Value; }
    void SetReleaseNo(std::uint16_t Value) { FReleaseNo = Value; }
    void SetBuildNo(std::uint16_t Value) { FBuildNo = Value; }

    // Index 0 "major.minor", 1 "major.minor.release", 2 all four.
    std::string GetVersionNo(int Index) const;
    std::string VersionNoMM() const { return GetVersionNo(0); }
    std::string VersionNoMMR() const { return GetVersionNo(1); }
    std::string VersionNoMMRB() const { return GetVersionNo(2); }

    void SetVersionFromFile(const std::string& Filename);
    // Each part from "VERSION_INFO_MAJOR" ... "VERSION_INFO_BUILD"; 65535 when absent or not an integer.
    void SetFromVersionInfo(const plat::TStringList& sl);
    bool IsUnknown() const;
    // This version (the program's) against Other (the latest release).
    TBrelVersionDelta DeltaWith(const TBrelVersion& Other) const;

private:
    std::uint16_t FMajorNo = UnknownPart;
    std::uint16_t FMinorNo = UnknownPart;
    std::uint16_t FReleaseNo = UnknownPart;
    std::uint16_t FBuildNo = UnknownPart;
};

// The words of a file's version and their text "%d.%d.%d.%d": the compiled-in version for the running
// program's file, every word 65535 and an empty text for any other file or a missing one.
void GetFileVersionParts(const std::string& FileName, std::uint16_t& Major, std::uint16_t& Minor,
                         std::uint16_t& Release, std::uint16_t& Build, std::string& Text);
// The version compiled into the program.
TBrelVersion CompiledProgramVersion();

class TBrelVersionsInfo {
public:
    TBrelVersionsInfo();
    ~TBrelVersionsInfo();
    TBrelVersionsInfo(const TBrelVersionsInfo&) = delete;
    TBrelVersionsInfo& operator=(const TBrelVersionsInfo&) = delete;

    plat::TStringList& UpdateInfo() { return *FUpdateInfo; }
    const plat::TStringList& UpdateInfo() const { return *FUpdateInfo; }
    TBrelVersionDelta VersionDelta() const { return FVersionDelta; }
    void SetVersionDelta(TBrelVersionDelta Value) { FVersionDelta = Value; }
    TBrelVersion& Application() { return FApplicationVersion; }
    TBrelVersion& CurrentRelease() { return FCurrentReleaseVersion; }
    bool IsOutOfDate() const;
    bool IsCurrent() const;

    // The steps of TBrelApplication::LoadVersionsInfo: Application := the version of ProgramFile; when
    // ConfigOptions (may be null) has the switch "CHECK_IS_LATEST_VERSION" on and a value
    // "LATEST_VERSION_INFO_URL", downloads it and compares. Failures are silent: LastError tells why.
    void Load(const std::string& ProgramFile, const TBrelOptions* ConfigOptions);

    // The steps of TBrelApplication::DoUpdate: downloads "URL_INSTALLER" into a new folder inside
    // TempFolder, verifies its signature against ConfigOptions' "UPDATE_PUBLIC_KEY" and starts it from an
    // argument vector. True when the installer was started (the caller then ends the application); false,
    // with LastError, when anything fails.
    bool RunUpdate(const TBrelOptions* ConfigOptions, const std::string& TempFolder);

    // Why the last Load or RunUpdate stopped short (French); empty when it went through.
    const std::string& LastError() const { return FLastError; }
    // The installer started by the last successful RunUpdate.
    const std::string& InstallerFile() const { return FInstallerFile; }

private:
    std::unique_ptr<plat::TStringList> FUpdateInfo;
    TBrelVersionDelta FVersionDelta = bvdUnknown;
    TBrelVersion FApplicationVersion;
    TBrelVersion FCurrentReleaseVersion;
    std::string FLastError;
    std::string FInstallerFile;
};

// The address of an installer's detached signature: ".sig" added at the end of the path, the query kept and
// the fragment dropped ("https://h/setup.run?t=1" gives "https://h/setup.run.sig?t=1").
std::string SignatureUrl(const std::string& InstallerUrl);

// True when Signature (64 bytes) is a valid Ed25519 signature of Data under PublicKey (32 bytes).
bool VerifyEd25519Signature(const std::string& Data, const std::string& Signature, const std::string& PublicKey);
