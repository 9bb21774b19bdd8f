/*
 * Thin static wrappers over the platform's GUID, process and folder services, plus a temporary
 * folder. TBrelTempFolder creates a subfolder named by a new GUID when built and, by default,
 * deletes it with its content in its destructor. Delete can be called earlier and throws when the
 * tree cannot be removed; the destructor catches that and logs it. GetAppDataPath and
 * GetCommonAppDataPath create the folder they return.
 */
#include "Brel.SystemUtils.h"

#include <cerrno>
#include <cstring>

#include "Plat.Debug.h"
#include "Plat.Exceptions.h"
#include "Plat.Files.h"
#include "Plat.UserFolders.h"

// ---------------------------------------------------------------------------------------------------------
// TBrelGUID

plat::TGUID TBrelGUID::NewGuid() { return plat::TGUID::NewGuid(); }

plat::TGUID TBrelGUID::EmptyGuid() { return plat::TGUID::Empty(); }

// Compares against the platform's empty GUID with operator==.
bool TBrelGUID::IsEmptyGuid(const plat::TGUID& Guid) { return EqualGuids(Guid, EmptyGuid()); }

std::string TBrelGUID::ToString(const plat::TGUID& Guid) { return Guid.ToString(); }

// The same text as ToString, between single quotes.
std::string TBrelGUID::ToQuotedString(const plat::TGUID& Guid) { return "'" + Guid.ToString() + "'"; }

plat::TGUID TBrelGUID::FromString(const std::string& Text) { return plat::TGUID::FromString(Text); }

bool TBrelGUID::EqualGuids(const plat::TGUID& A, const plat::TGUID& B) { return A == B; }

// ---------------------------------------------------------------------------------------------------------
// TBrelOS

namespace {

// An empty folder is returned as is, so nothing is created from "". Otherwise the delimiter is
// added and the whole chain is created; the path is returned whatever ForceDirectories reports.
std::string CreatedWithDelimiter(const std::string& folder)
{
    if (folder.empty()) return folder;
    const std::string path = plat::IncludeTrailingPathDelimiter(folder);
    plat::ForceDirectories(path);
    return path;
}

}   // namespace

std::string TBrelOS::TempFolder() { return plat::TempFolder(); }

std::string TBrelOS::PrintLastError()
{
    // errno is read first, before any other call can overwrite it.
    const int err = errno;
    char buf[256] = {};
    // The GNU form returns the message, which may or may not be in buf.
    const char* msg = ::strerror_r(err, buf, sizeof buf);
    return msg ? std::string(msg) : std::string();
}

std::string TBrelOS::GetCurrentComputerName() { return plat::GetHostName(); }

std::string TBrelOS::GetCurrentUserName() { return plat::GetCurrentUserName(); }

bool TBrelOS::SetProcessPriority(TProcessPriority Prio) { return plat::SetProcessPriority(Prio); }

std::string TBrelOS::GetSpecialFolderPath(TSpecialFolder Folder)
{
    switch (Folder) {
    case sfAppData: return plat::ConfigHomeFolder();
    case sfCommonAppData: return plat::CommonDataFolder();
    case sfPersonal: return plat::UserFolder("XDG_DOCUMENTS_DIR", "Documents");
    case sfDesktop: return plat::UserFolder("XDG_DESKTOP_DIR", "Desktop");
    }
    // Reached only for a value outside the four cases, which answers "".
    return std::string();
}

std::string TBrelOS::GetCommonAppDataPath() { return CreatedWithDelimiter(GetSpecialFolderPath(sfCommonAppData)); }

std::string TBrelOS::GetAppDataPath() { return CreatedWithDelimiter(GetSpecialFolderPath(sfAppData)); }

bool TBrelOS::IsWindows64() { return false; }

// ---------------------------------------------------------------------------------------------------------
// TBrelTempFolder

TBrelTempFolder::TBrelTempFolder() : TBrelTempFolder(TBrelOS::TempFolder()) {}

TBrelTempFolder::TBrelTempFolder(const std::string& sFolder)
{
    // An empty folder would put the new one at the root of the file system.
    const std::string base = sFolder.empty() ? TBrelOS::TempFolder() : sFolder;
    // With the base "/tmp" the path becomes "/tmp/" plus the braced GUID plus "/".
    FPath = plat::IncludeTrailingPathDelimiter(base) + TBrelGUID::ToString(TBrelGUID::NewGuid()) + "/";
    // Created at construction, so the folder exists before the first use of Path.
    plat::ForceDirectories(FPath);
}

TBrelTempFolder::~TBrelTempFolder()
{
    // SetDeleteOnFree(false) keeps the folder and its content after destruction.
    if (!FDeleteOnFree) return;
    try {
        Delete();
    } catch (const std::exception& e) {
        // A destructor must not throw: the folder that could not be deleted stays behind.
        plat::DebugOutput(e.what());
    } catch (...) {
        // Exceptions not derived from std::exception carry no message, so the folder's path is
        // logged instead.
        plat::DebugOutput("Dossier temporaire non supprimé : " + FPath);
    }
}

bool TBrelTempFolder::Delete()
{
    // A folder that is already gone counts as deleted. Calling Delete twice, or after the folder
    // was removed elsewhere, returns true.
    if (!plat::DirectoryExists(FPath)) return true;
    // A failure throws rather than returning false, so every return of Delete is true.
    if (!plat::DeleteTree(FPath))
        throw plat::EOSError("Erreur de suppression de dossier (TBrelTempFolder.Delete : " + FPath + " )");
    return true;
}
