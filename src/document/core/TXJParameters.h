#pragma once
// The user options of the family's tools, kept in an INI file named after the program ("mor" gives
// "mor.INI"), and the validator's identity from "Validator.INI" beside the program.
//
// The program's folder may be read-only once installed, so the options live in two files of the same name:
// the installation's, beside the program, holds the defaults and is never written; the user's, in the XDG
// configuration folder, wins key by key and receives every write. Sections and keys are the family's:
// "Options", "HelpInfo", "Tools", "MRU" and "Form - <name>"; booleans are written "1"/"0".
#include <cstdint>
#include <memory>
#include <string>

namespace plat {
class TMemIniFile;
}   // namespace plat

// The identity of the person who validates projects ("Validator.INI", section "Validator").
class TXJKALValidatorInfo {
public:
    std::string Name;
    std::string Title;
    std::string Firm;
};

// What the parameters need of a window to store and restore its placement. The window layer adapts its
// forms to it.
class IXJFormPlacement {
public:
    virtual ~IXJFormPlacement() = default;
    virtual std::string Name() const = 0;
    virtual int Left() const = 0;
    virtual int Top() const = 0;
    virtual int Height() const = 0;
    virtual int Width() const = 0;
    virtual void SetLeft(int Value) = 0;
    virtual void SetTop(int Value) = 0;
    virtual void SetHeight(int Value) = 0;
    virtual void SetWidth(int Value) = 0;
    // A border the user can drag: only such a form has its size stored.
    virtual bool IsSizeable() const = 0;
    // The stored position wins over the window system's automatic placement.
    virtual void SetDesignedPlacement() = 0;
};

class TXJParameters {
public:
    // The program file of Brel.ProgramInfo and the user's XDG configuration folder.
    TXJParameters();
    // The INI files named after ProgramFile, the user's in UserConfigFolder ("" keeps the options in memory).
    TXJParameters(const std::string& ProgramFile, const std::string& UserConfigFolder);
    // Flushes the user's file when something was written since; a failed flush is ignored.
    ~TXJParameters();
    TXJParameters(const TXJParameters&) = delete;
    TXJParameters& operator=(const TXJParameters&) = delete;

    bool AlignNumberRight() const { return FAlignNumberRight; }
    void SetAlignNumberRight(bool Value) { FAlignNumberRight = Value; }
    const std::string& InternetAddress() const { return FInternetAddress; }
    // Also written to "HelpInfo"/"InternetLink1" at once.
    void SetInternetAddress(const std::string& Value);
    const std::string& LinkModuleEnvoi() const { return FLinkModuleEnvoi; }
    const std::string& IIEAddress() const { return FIIEAddress; }
    const std::string& PEBCddress() const { return FPEBCddress; }
    bool HelpExists() const { return FHelpExists; }
    bool MethExists() const { return FMethExists; }
    bool PartExists() const { return FPartExists; }
    bool DisableArchiving() const { return FDisableArchiving; }
    bool DisableSplash() const { return FDisableSplash; }
    bool DisableAbout() const { return FDisableAbout; }
    bool AlwaysSave() const { return FAlwaysSave; }
    std::int32_t AutoSaveDelay() const { return FAutoSaveDelay; }
    bool AutoFill() const { return FAutoFill; }
    // Absolute, with a trailing "/"; a relative setting is taken from the program's folder.
    const std::string& DOEPath() const { return FDOEPath; }
    const std::string& DOE22Path() const { return FDOE22Path; }
    const std::string& EPLUSPath() const { return FEPLUSPath; }
    bool ShowAllWarnings() const { return FShowAllWarnings; }
    // True when the INI's "ShowWizards" is 1: the key's meaning is inverted, as the family's files have it.
    bool HideWizards() const { return FHideWizards; }
    void SetHideWizards(bool Value) { FHideWizards = Value; }
    // Read at every query.
    std::string CalculatorApplication() const;
    bool AutoDeleteMeasuresBeforeCalculate() const;
    const TXJKALValidatorInfo& ValidatorInfo() const { return *FValidatorInfo; }

    // Without "SavePref"=1 these do nothing and answer False (GetLastOpen: empty).
    bool LoadFormInfo(IXJFormPlacement& Form);
    bool SaveFormInfo(const IXJFormPlacement& Form);
    bool AddToMRU(const std::string& FileName);
    // The recent file when it is a project of the preparation tools (".WQA", any case); empty otherwise.
    std::string GetLastOpen() const;
    // The folder of the last file chosen in a file dialog ("Options"/"LastFolder"), kept whatever "SavePref"
    // says: the next dialog starts there when no project is open. Empty when none was kept.
    std::string LastFolder() const;
    void SetLastFolder(const std::string& Folder);

    // The user's INI file ("" when there is no configuration folder) and the installation's.
    std::string UserIniFileName() const;
    const std::string& InstallIniFileName() const { return FInstallIniFileName; }
    // Writes what the user's store holds; EFCreateError when it cannot (the previous file stays).
    void Flush();

private:
    std::unique_ptr<plat::TMemIniFile> FKalIni;   // the user's file: every write goes here
    std::unique_ptr<plat::TMemIniFile> FInstallIni;   // the installation's defaults, never written
    std::string FInstallIniFileName;
    std::string FProgramFolder;   // with trailing "/"
    std::string FInternetAddress;
    std::string FLinkModuleEnvoi;
    bool FHelpExists = false;
    bool FMethExists = false;
    bool FPartExists = false;
    bool FDisableArchiving = false;
    bool FDisableSplash = false;
    bool FDisableAbout = false;
    bool FAlwaysSave = false;
    std::int32_t FAutoSaveDelay = 5;
    bool FAutoFill = false;
    std::string FDOEPath;
    std::string FDOE22Path;
    std::string FEPLUSPath;
    bool FShowAllWarnings = false;
    bool FHideWizards = false;
    std::string FIIEAddress;
    std::string FPEBCddress;
    std::unique_ptr<TXJKALValidatorInfo> FValidatorInfo;
    bool FAlignNumberRight = false;
    bool m_bSavePref = false;
    bool FDirty = false;

    // The documentation files of the installation, beside the program.
    bool CheckHelpFile() const;
    bool CheckMethodGuide() const;
    bool CheckParticipantGuide() const;
    std::string ReadString(const std::string& Section, const std::string& Ident, const std::string& Default) const;
    bool ReadBool(const std::string& Section, const std::string& Ident, bool Default) const;
    int ReadInteger(const std::string& Section, const std::string& Ident, int Default) const;
    std::string ReadEngineFolder(const std::string& Ident, const std::string& Default) const;
    void WriteString(const std::string& Section, const std::string& Ident, const std::string& Value);
    void WriteInteger(const std::string& Section, const std::string& Ident, int Value);
    void TryFlush();
};

// The calculator started when the INI's "Tools"/"Calc" names none.
inline constexpr const char* DefaultCalculatorApplication = "/usr/bin/gnome-calculator";

// The four marker files whose presence in the program's folder allows a mode of the project-services
// object, in the order they are looked for.
enum TXJMarkerFile : std::uint8_t { mfAdministration, mfPreValidation, mfValidation, mfDerogation };

struct TXJMarkerFilePresence {
    bool AdminModeAllowed = false;
    bool PreValidationAllowed = false;
    bool ValidationModeAllowed = false;
    bool DerogationAllowed = false;
};

// The name of a marker file as the installation sets it: section "MarkerFiles" of the INI file beside the
// program (never the user's copy, which the user could edit), keys "Administration", "PreValidation",
// "Validation" and "Derogation". A name must be lower-case letters and digits, a dot and three of them
// (13 before the dot for the administration marker, 9 for the others); any other setting gives "".
std::string MarkerFileName(const std::string& ProgramFile, TXJMarkerFile Kind);
// Which marker files exist in the program's folder; an unset marker is absent.
TXJMarkerFilePresence TestMarkerFiles(const std::string& ProgramFile);
