/*
 * Holds the project's type, folders, version text and language, and lists them for the variable
 * dump. The constructor records the type in the simulation globals at once. AfterConstruction then
 * points the program and data folders at the running program's folder through the virtual setters,
 * and copies the data folder to the library folder. The version text is read from the program once
 * and cached, and the version number is derived from that text.
 */
#include "TXJCustomProject.h"

#include "Plat.Exceptions.h"
#include "Plat.Files.h"
#include "Plat.Format.h"
#include "Plat.StringList.h"
#include "TXJSimulationGlobals.h"
#include "TXJvarList.h"
#include "XJ.utils.h"

TXJCustomProject::TXJCustomProject(TXJProjectType TypeOfProject) : TXJObject(), FTypeOf(TypeOfProject)
{
    // Set in the constructor, so the globals hold this type as soon as the object exists, before
    // AfterConstruction runs.
    SimulationGlobals().CurrentProjectType = TypeOfProject;
}

void TXJCustomProject::AfterConstruction()
{
    TXJObject::AfterConstruction();
    // Both setters receive the same folder. Each stores it with a trailing delimiter and compares
    // the two stored texts.
    const std::string folder = plat::IncludeTrailingPathDelimiter(plat::ExtractFilePath(GetExeFileName()));
    SetPathEXE(folder);
    SetPathDATA(folder);
    // Copied from the stored data folder, so the library folder also ends with a delimiter.
    FpathLIB = FpathDATA;
    // Set after the virtual setters, so it ends true whatever an overriding setter computed.
    FSamePath = true;
}

void TXJCustomProject::SetLanguage(TXJLanguage Value)
{
    Flanguage = Value;
    SimulationGlobals().SetLanguage(Value);
}

std::string TXJCustomProject::GetVersionString()
{
    // An empty result leaves the cache empty, so the program is asked again on the next call.
    if (FVersionString.empty()) FVersionString = GetExeFileVersion();
    return FVersionString;
}

double TXJCustomProject::GetVersionNumber() { return ConvertVersionString(GetVersionString()); }

// The two parts (split at "," or ".") are joined with "." and read in the file format, so the number does not
// depend on the user's locale.
double TXJCustomProject::ConvertVersionString(const std::string& Version)
{
    // Example: "5,12" splits at "," into "5" and "12", which gives "5.12" and the number 5.12.
    // "5.12.3" splits at "." and gives the same. "7" has one part and gives 1.
    const std::string sep = Version.find(',') != std::string::npos ? "," : ".";
    const std::unique_ptr<plat::TStringList> parts = SplitString(Version, sep);
    if (parts->Count() < 2) return 1;
    return plat::StrToFloatDef(parts->Get(0) + "." + parts->Get(1), 1, FileFormatSettings);
}

std::int32_t TXJCustomProject::GetVersionIndex() { return 0; }

bool TXJCustomProject::GetIsValid() { plat::RaiseAbstractError("TXJCustomProject", "GetIsValid"); }

void TXJCustomProject::SetPathDATA(const std::string& Value)
{
    FpathDATA = plat::IncludeTrailingPathDelimiter(Value);
    // A plain text comparison, so two spellings of one folder that differ in letter case or
    // delimiter count as different.
    FSamePath = FpathEXE == FpathDATA;
}

void TXJCustomProject::SetPathEXE(const std::string& Value)
{
    FpathEXE = plat::IncludeTrailingPathDelimiter(Value);
    FSamePath = FpathEXE == FpathDATA;
}

void TXJCustomProject::InitVar() { plat::RaiseAbstractError("TXJCustomProject", "InitVar"); }

void TXJCustomProject::LoadVar() { plat::RaiseAbstractError("TXJCustomProject", "LoadVar"); }

void TXJCustomProject::Vlist(TXJvarList& sl)
{
    sl.AddNodeAndTitle(ObjectTitle());
    // Sorting stays on only for this object's fields and is switched off at the end.
    sl.SetGoSort(true);
    sl.addFmt("Abrev", std::string(ProjectTypeCodes[FTypeOf]));
    sl.addFmt("TypeOf", std::string(ProjectTypeNames(FTypeOf)));
    sl.addFmt("PathLIB", FpathLIB);
    sl.addFmt("PathEXE", FpathEXE);
    sl.addFmt("PathDATA", FpathDATA);
    sl.addFmt("SamePath", FSamePath, "", "");
    sl.addFmt("VersionString", GetVersionString());
    sl.addFmt("VersionNumber", GetVersionNumber(), 4, 15);
    sl.addFmt("VersionIndex", static_cast<int>(GetVersionIndex()));
    sl.addFmt("IsValid", GetIsValid(), "", "");
    sl.addFmt("Language", std::string(LanguageNames[Flanguage]));
    sl.SetGoSort(false);
}
