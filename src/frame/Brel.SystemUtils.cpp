#include "Brel.SystemUtils.h"

#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <pwd.h>
#include <vector>

#include "Plat.Exceptions.h"
#include "Plat.Files.h"
#include "Plat.StringList.h"
#include "Plat.Text.h"

// ---------------------------------------------------------------------------------------------------------
// TBrelGUID

plat::TGUID TBrelGUID::NewGuid()
{
    return plat::TGUID::NewGuid();
}

plat::TGUID TBrelGUID::EmptyGuid()
{
    return plat::TGUID::Empty();
}

bool TBrelGUID::IsEmptyGuid(const plat::TGUID& Guid)
{
    return EqualGuids(Guid, EmptyGuid());
}

std::string TBrelGUID::ToString(const plat::TGUID& Guid)
{
    return Guid.ToString();
}

std::string TBrelGUID::ToQuotedString(const plat::TGUID& Guid)
{
    return "'" + Guid.ToString() + "'";
}

plat::TGUID TBrelGUID::FromString(const std::string& Text)
{
    return plat::TGUID::FromString(Text);
}

bool TBrelGUID::EqualGuids(const plat::TGUID& A, const plat::TGUID& B)
{
    return A == B;
}

// ---------------------------------------------------------------------------------------------------------
// TBrelOS

namespace {

std::string Env(const char* name)
{
    const char* v = std::getenv(name);
    return v ? std::string(v) : std::string();
}

std::string HomeFolder()
{
    std::string home = Env("HOME");
    if (home.empty()) {
        struct passwd pw;
        struct passwd* res = nullptr;
        std::vector<char> buf(16384);
        if (::getpwuid_r(::getuid(), &pw, buf.data(), buf.size(), &res) == 0 && res && res->pw_dir)
            home = res->pw_dir;
    }
    return home.empty() ? home : plat::ExcludeTrailingPathDelimiter(home);
}

std::string ConfigHome()
{
    const std::string config = Env("XDG_CONFIG_HOME");
    // The XDG rules ignore a relative path here.
    if (!config.empty() && config[0] == '/') return plat::ExcludeTrailingPathDelimiter(config);
    const std::string home = HomeFolder();
    return home.empty() ? home : home + "/.config";
}

// A user folder from user-dirs.dirs (XDG_DESKTOP_DIR="$HOME/Desktop"), else home/fallback when it exists,
// else home.
std::string UserDir(const char* key, const char* fallback)
{
    const std::string home = HomeFolder();
    if (home.empty()) return home;
    const std::string dirsFile = ConfigHome() + "/user-dirs.dirs";
    if (plat::FileExists(dirsFile)) {
        plat::TStringList lines;
        try {
            lines.LoadFromFile(dirsFile);
        } catch (const plat::Exception&) {
            lines.Clear();
        }
        for (int i = 0; i < lines.Count(); ++i) {
            const std::string line = plat::Trim(lines[i]);
            if (line.empty() || line[0] == '#') continue;
            const std::size_t eq = line.find('=');
            if (eq == std::string::npos || plat::Trim(line.substr(0, eq)) != key) continue;
            std::string value = plat::Trim(line.substr(eq + 1));
            if (value.size() >= 2 && value.front() == '"' && value.back() == '"')
                value = value.substr(1, value.size() - 2);
            if (value.rfind("$HOME", 0) == 0)
                value = home + value.substr(5);
            else if (value.empty() || value[0] != '/')
                continue;
            return plat::ExcludeTrailingPathDelimiter(value);
        }
    }
    const std::string dflt = home + "/" + fallback;
    return plat::DirectoryExists(dflt) ? dflt : home;
}

std::string CommonDataDir()
{
    std::string dirs = Env("XDG_DATA_DIRS");
    if (dirs.empty()) dirs = "/usr/local/share/:/usr/share/";
    for (const auto& d : plat::SplitText(dirs, ":")) {
        if (d.empty() || d[0] != '/') continue;
        if (plat::DirectoryExists(d) && ::access(d.c_str(), W_OK | X_OK) == 0)
            return plat::ExcludeTrailingPathDelimiter(d);
    }
    return "/var/tmp";
}

std::string CreatedWithDelimiter(const std::string& folder)
{
    if (folder.empty()) return folder;
    const std::string path = plat::IncludeTrailingPathDelimiter(folder);
    plat::ForceDirectories(path);
    return path;
}

} // namespace

std::string TBrelOS::TempFolder()
{
    return plat::TempFolder();
}

std::string TBrelOS::PrintLastError()
{
    const int err = errno;
    char buf[256] = {};
    // The GNU form returns the message, which may or may not be in buf.
    const char* msg = ::strerror_r(err, buf, sizeof buf);
    return msg ? std::string(msg) : std::string();
}

std::string TBrelOS::GetCurrentComputerName()
{
    return plat::GetHostName();
}

std::string TBrelOS::GetCurrentUserName()
{
    return plat::GetCurrentUserName();
}

bool TBrelOS::SetProcessPriority(TProcessPriority Prio)
{
    return plat::SetProcessPriority(Prio);
}

std::string TBrelOS::GetSpecialFolderPath(TSpecialFolder Folder)
{
    switch (Folder) {
    case sfAppData: return ConfigHome();
    case sfCommonAppData: return CommonDataDir();
    case sfPersonal: return UserDir("XDG_DOCUMENTS_DIR", "Documents");
    case sfDesktop: return UserDir("XDG_DESKTOP_DIR", "Desktop");
    }
    return std::string();
}

std::string TBrelOS::GetCommonAppDataPath()
{
    return CreatedWithDelimiter(GetSpecialFolderPath(sfCommonAppData));
}

std::string TBrelOS::GetAppDataPath()
{
    return CreatedWithDelimiter(GetSpecialFolderPath(sfAppData));
}

bool TBrelOS::IsWindows64()
{
    return false;
}

// ---------------------------------------------------------------------------------------------------------
// TBrelTempFolder

TBrelTempFolder::TBrelTempFolder() : TBrelTempFolder(TBrelOS::TempFolder())
{
}

TBrelTempFolder::TBrelTempFolder(const std::string& sFolder)
{
    // An empty folder would put the new one at the root of the file system.
    const std::string base = sFolder.empty() ? TBrelOS::TempFolder() : sFolder;
    FPath = plat::IncludeTrailingPathDelimiter(base) + TBrelGUID::ToString(TBrelGUID::NewGuid()) + "/";
    plat::ForceDirectories(FPath);
}

TBrelTempFolder::~TBrelTempFolder()
{
    if (!FDeleteOnFree) return;
    try {
        Delete();
    } catch (...) {
        // A destructor must not throw: the folder that could not be deleted stays behind.
    }
}

bool TBrelTempFolder::Delete()
{
    if (!plat::DirectoryExists(FPath)) return true;
    if (!plat::DeleteTree(FPath))
        throw plat::EOSError("Erreur de suppression de dossier (TBrelTempFolder.Delete : " + FPath + " )");
    return true;
}
