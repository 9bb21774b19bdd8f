/*
 * Reads the program's settings from two INI stores with the same file name: the installation's,
 * beside the program, and the user's, in the user configuration folder. A value is taken from the
 * user's store first, then the installation's, then the default. The constructor reads most
 * options once into fields, while a few accessors query the stores on every call. Writes go only
 * to the user's store and mark it dirty; TryFlush stores them, and the destructor makes a last
 * attempt. The marker-file helpers take file names from the installation INI's "MarkerFiles"
 * section and look for those files beside the program.
 */
#include "TXJParameters.h"

#include <filesystem>

#include "Brel.ProgramInfo.h"
#include "Plat.Exceptions.h"
#include "Plat.Files.h"
#include "Plat.IniFile.h"
#include "Plat.Text.h"
#include "Plat.UserFolders.h"
#include "XJ.EE.StaticDeclaration.h"

namespace {

const std::string SOptions = "Options";
const std::string SHelpInfo = "HelpInfo";
const std::string SMRU = "MRU";
const std::string SFormPrefix = "Form - ";

// The INI is named after the program file, with its extension replaced by ".INI" and its folder
// dropped: "/opt/kal/kal.exe" gives "kal.INI".
std::string IniNameOf(const std::string& ProgramFile)
{
    return plat::ExtractFileName(plat::ChangeFileExt(ProgramFile, ".INI"));
}

// An INI store over a file that may be missing or unreadable: then empty, as the defaults want it.
std::unique_ptr<plat::TMemIniFile> OpenIni(const std::string& FileName)
{
    // When loading throws a plat::Exception, an empty store still carries FileName, so a later
    // Flush can create that file.
    try {
        return std::make_unique<plat::TMemIniFile>(FileName);
    } catch (const plat::Exception&) {
        auto ini = std::make_unique<plat::TMemIniFile>();
        ini->Rename(FileName, false);
        return ini;
    }
}

}   // namespace

TXJParameters::TXJParameters() : TXJParameters(ProgramFileName(), plat::ConfigHomeFolder()) {}

TXJParameters::TXJParameters(const std::string& ProgramFile, const std::string& UserConfigFolder)
    : FValidatorInfo(std::make_unique<TXJKALValidatorInfo>())
{
    FProgramFolder = plat::ExtractFilePath(ProgramFile);
    const std::string iniName = IniNameOf(ProgramFile);
    FInstallIniFileName = FProgramFolder + iniName;
    FInstallIni = OpenIni(FInstallIniFileName);
    // Without a user folder the user's store has an empty name, and Flush never writes it, so the
    // user's changes only last for this run.
    FKalIni = OpenIni(UserConfigFolder.empty() ? std::string()
                                               : plat::IncludeTrailingPathDelimiter(UserConfigFolder) + iniName);

    // In the order of the family's table.
    m_bSavePref = ReadBool(SOptions, "SavePref", false);
    FInternetAddress = ReadString(SHelpInfo, "InternetLink1", "");
    FLinkModuleEnvoi = ReadString(SHelpInfo, "ModuleEnvoi", "");
    FIIEAddress = ReadString(SHelpInfo, "IIEAddress", "");
    FPEBCddress = ReadString(SHelpInfo, "PEBCddress", "");
    FAlignNumberRight = ReadBool(SOptions, "AlignNumberRight", false);
    FDisableArchiving = ReadBool(SOptions, "DisableArchiving", false);
    FDisableSplash = ReadBool(SOptions, "DisableSplash", false);
    FDisableAbout = ReadBool(SOptions, "DisableAbout", false);
    FAlwaysSave = ReadBool(SOptions, "AlwaysSave", false);
    FAutoFill = ReadBool(SOptions, "AutoFill", false);
    FAutoSaveDelay = ReadInteger(SOptions, "AutoSaveDelay", 5);
    FShowAllWarnings = ReadBool(SOptions, "ShowAllWarnings", false);
    FHideWizards = ReadBool(SOptions, "ShowWizards", false);
    // Engine folders are resolved once, here, against the program's folder; the defaults are
    // Windows-style relative folders.
    FDOEPath = ReadEngineFolder("DOEPath", ".\\DOE2\\");
    FDOE22Path = ReadEngineFolder("DOE22Path", ".\\DOE22\\");
    FEPLUSPath = ReadEngineFolder("EPLUSPath", ".\\EPLUS\\");

    // The guides are checked only at construction, so a file added later is not seen until the
    // next run.
    FHelpExists = CheckHelpFile();
    FMethExists = CheckMethodGuide();
    FPartExists = CheckParticipantGuide();

    // The validator's identity comes only from Validator.INI beside the program, never from the
    // user's store; a missing file gives empty strings.
    const auto validator = OpenIni(FProgramFolder + "Validator.INI");
    FValidatorInfo->Name = validator->ReadString("Validator", "Name", "");
    FValidatorInfo->Title = validator->ReadString("Validator", "Title", "");
    FValidatorInfo->Firm = validator->ReadString("Validator", "Firm", "");
}

TXJParameters::~TXJParameters() { TryFlush(); }

bool TXJParameters::CheckHelpFile() const { return plat::FileExists(FProgramFolder + std::string(HelpFileName)); }

bool TXJParameters::CheckMethodGuide() const
{
    return plat::FileExists(FProgramFolder + std::string(MethodGuideFileName));
}

bool TXJParameters::CheckParticipantGuide() const
{
    return plat::FileExists(FProgramFolder + std::string(ParticipantGuideFileName));
}

// The user's value wins; a key the user's file lacks (or holds in the wrong type) falls back on the
// installation's, then on the default.
std::string TXJParameters::ReadString(const std::string& Section, const std::string& Ident,
                                      const std::string& Default) const
{
    // The installation's value, or the default, becomes the default of the user's lookup. For
    // example, the user lacks the key and the installation holds "x", so the answer is "x".
    return FKalIni->ReadString(Section, Ident, FInstallIni->ReadString(Section, Ident, Default));
}

bool TXJParameters::ReadBool(const std::string& Section, const std::string& Ident, bool Default) const
{
    return FKalIni->ReadBool(Section, Ident, FInstallIni->ReadBool(Section, Ident, Default));
}

int TXJParameters::ReadInteger(const std::string& Section, const std::string& Ident, int Default) const
{
    return FKalIni->ReadInteger(Section, Ident, FInstallIni->ReadInteger(Section, Ident, Default));
}

// The family's settings are Windows folders (".\DOE2\"): separators become "/", a trailing one is added, and
// a relative folder is taken from the program's folder. The process's current folder is left alone.
std::string TXJParameters::ReadEngineFolder(const std::string& Ident, const std::string& Default) const
{
    const std::string text = ReadString(SOptions, Ident, Default);
    const std::string native = plat::ToNativePath(plat::Trim(text));
    // An empty setting is the program's folder, not the root of the disk.
    std::string folder = native.empty() ? std::string() : plat::IncludeTrailingPathDelimiter(native);
    // A setting that does not start with "/" is taken from the program's folder. ".\DOE2\" becomes
    // "./DOE2/", then "/opt/kal/./DOE2/", and after normalising "/opt/kal/DOE2/". An empty setting
    // gives the program's folder itself.
    if (folder.empty() || folder.front() != '/') folder = FProgramFolder + folder;
    try {
        return std::filesystem::path(folder).lexically_normal().string();
    } catch (const std::exception&) {
        return text;   // a folder that cannot be made absolute keeps its text
    }
}

void TXJParameters::WriteString(const std::string& Section, const std::string& Ident, const std::string& Value)
{
    FKalIni->WriteString(Section, Ident, Value);
    FDirty = true;
}

void TXJParameters::WriteInteger(const std::string& Section, const std::string& Ident, int Value)
{
    FKalIni->WriteInteger(Section, Ident, Value);
    FDirty = true;
}

std::string TXJParameters::UserIniFileName() const { return FKalIni->FileName(); }

void TXJParameters::Flush()
{
    // With no user file name, nothing is written and FDirty stays set.
    if (FKalIni->FileName().empty()) return;
    // The user's configuration folder may not exist yet, so its whole chain is created before
    // writing.
    plat::ForceDirectories(plat::ExtractFileDir(FKalIni->FileName()));
    FKalIni->UpdateFile();
    // FDirty is cleared only after UpdateFile succeeds; if it throws, the next TryFlush tries
    // again.
    FDirty = false;
}

// A preference that cannot be stored must not stop the work: the value stays in memory and the next write
// (or the end of the run) tries again.
void TXJParameters::TryFlush()
{
    if (!FDirty) return;
    try {
        Flush();
    } catch (const plat::Exception&) {
    }
}

// The field changes even when storing fails, so the running program sees the new address.
void TXJParameters::SetInternetAddress(const std::string& Value)
{
    FInternetAddress = Value;
    WriteString(SHelpInfo, "InternetLink1", Value);
    TryFlush();
}

// Read from the stores on each call, not cached at construction.
std::string TXJParameters::CalculatorApplication() const
{
    return ReadString("Tools", "Calc", DefaultCalculatorApplication);
}

bool TXJParameters::AutoDeleteMeasuresBeforeCalculate() const
{
    return ReadBool(SOptions, "AutoDeleteMeasuresBeforeCalculate", false);
}

// Each stored value falls back on the form's current value, so a missing key leaves that property
// unchanged. Height and width are applied only to sizeable forms. With SavePref off, the form
// keeps its placement and the answer is False.
bool TXJParameters::LoadFormInfo(IXJFormPlacement& Form)
{
    if (!m_bSavePref) return false;
    const std::string section = SFormPrefix + Form.Name();
    Form.SetDesignedPlacement();
    Form.SetLeft(ReadInteger(section, "Left", Form.Left()));
    Form.SetTop(ReadInteger(section, "Top", Form.Top()));
    if (Form.IsSizeable()) {
        Form.SetHeight(ReadInteger(section, "Height", Form.Height()));
        Form.SetWidth(ReadInteger(section, "Width", Form.Width()));
    }
    return true;
}

// Writes every key first and flushes once, so a form costs one file write.
bool TXJParameters::SaveFormInfo(const IXJFormPlacement& Form)
{
    if (!m_bSavePref) return false;
    const std::string section = SFormPrefix + Form.Name();
    WriteInteger(section, "Left", Form.Left());
    WriteInteger(section, "Top", Form.Top());
    if (Form.IsSizeable()) {
        WriteInteger(section, "Height", Form.Height());
        WriteInteger(section, "Width", Form.Width());
    }
    TryFlush();
    return true;
}

// Only one recent file is kept, under key "1", and each call overwrites it.
bool TXJParameters::AddToMRU(const std::string& FileName)
{
    if (!m_bSavePref) return false;
    WriteString(SMRU, "1", FileName);
    TryFlush();
    return true;
}

std::string TXJParameters::GetLastOpen() const
{
    if (!m_bSavePref) return std::string();
    std::string name = ReadString(SMRU, "1", "");
    // A stored name whose extension is not ".WQA" (letter case ignored) is answered as "".
    if (!plat::SameText(plat::ExtractFileExt(name), ".WQA")) name.clear();
    return name;
}

std::string TXJParameters::LastFolder() const { return ReadString(SOptions, "LastFolder", ""); }

void TXJParameters::SetLastFolder(const std::string& Folder)
{
    // An empty or unchanged folder writes nothing and triggers no flush.
    if (Folder.empty() || Folder == LastFolder()) return;
    WriteString(SOptions, "LastFolder", Folder);
    TryFlush();
}

// ---------------------------------------------------------------------------------------------------------

namespace {

bool IsLowerAlnum(char c) { return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9'); }

// Accepts exactly StemLength lowercase letters or digits, a dot, then three more. With a stem of
// 9, "abcdefghi.xyz" passes, while "Abcdefghi.xyz" and "abcdefgh.xyz" do not.
bool HasMarkerForm(const std::string& Name, std::size_t StemLength)
{
    if (Name.size() != StemLength + 4 || Name[StemLength] != '.') return false;
    for (std::size_t i = 0; i < Name.size(); ++i)
        if (i != StemLength && !IsLowerAlnum(Name[i])) return false;
    return true;
}

}   // namespace

std::string MarkerFileName(const std::string& ProgramFile, TXJMarkerFile Kind)
{
    // Indexed by the TXJMarkerFile value, so this order must match that enumeration's.
    static const char* const keys[] = {"Administration", "PreValidation", "Validation", "Derogation"};
    const auto ini = OpenIni(plat::ExtractFilePath(ProgramFile) + IniNameOf(ProgramFile));
    const std::string name = plat::Trim(ini->ReadString("MarkerFiles", keys[Kind], ""));
    // The administration marker needs a 13-character stem and the others a 9-character stem. A
    // name of any other form gives "", which makes TestMarkerFiles answer that the mode is not
    // allowed.
    return HasMarkerForm(name, Kind == mfAdministration ? 13 : 9) ? name : std::string();
}

TXJMarkerFilePresence TestMarkerFiles(const std::string& ProgramFile)
{
    const std::string folder = plat::ExtractFilePath(ProgramFile);
    // A mode is allowed only when a well-formed name is configured and that file exists in the
    // program's folder. Each check reopens the installation INI.
    auto present = [&](TXJMarkerFile kind) {
        const std::string name = MarkerFileName(ProgramFile, kind);
        return !name.empty() && plat::FileExists(folder + name);
    };
    TXJMarkerFilePresence r;
    r.AdminModeAllowed = present(mfAdministration);
    r.PreValidationAllowed = present(mfPreValidation);
    r.ValidationModeAllowed = present(mfValidation);
    r.DerogationAllowed = present(mfDerogation);
    return r;
}
