/*
 * Finds the user's home, configuration, named and shared data folders from environment variables,
 * the account database and the user-dirs.dirs file. HomeFolder is used by the other lookups:
 * ConfigHomeFolder builds on it, and UserFolder returns "" whenever no home can be found.
 */
#include "Plat.UserFolders.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <vector>

#include "Plat.Exceptions.h"
#include "Plat.Files.h"
#include "Plat.StringList.h"
#include "Plat.Text.h"

namespace plat {

namespace {

// An unset variable and an empty one both give "".
std::string Env(const char* name)
{
    const char* v = std::getenv(name);
    return v ? std::string(v) : std::string();
}

}   // namespace

std::string HomeFolder()
{
    std::string home = Env("HOME");
    if (home.empty()) {
        struct passwd pw;
        struct passwd* res = nullptr;
        // getpwuid_r writes the entry's strings into this buffer; res stays null when the account
        // has no entry or the buffer is too small, which leaves home empty.
        std::vector<char> buf(16384);
        if (::getpwuid_r(::getuid(), &pw, buf.data(), buf.size(), &res) == 0 && res && res->pw_dir) home = res->pw_dir;
    }
    return home.empty() ? home : ExcludeTrailingPathDelimiter(home);
}

std::string ConfigHomeFolder()
{
    const std::string config = Env("XDG_CONFIG_HOME");
    // The XDG rules ignore a relative path here.
    if (!config.empty() && config[0] == '/') return ExcludeTrailingPathDelimiter(config);
    const std::string home = HomeFolder();
    // An empty home gives "" rather than the bare "/.config".
    return home.empty() ? home : home + "/.config";
}

std::string UserFolder(const std::string& key, const std::string& fallback)
{
    const std::string home = HomeFolder();
    if (home.empty()) return home;
    const std::string dirsFile = ConfigHomeFolder() + "/user-dirs.dirs";
    if (FileExists(dirsFile)) {
        TStringList lines;
        try {
            lines.LoadFromFile(dirsFile);
        } catch (const Exception&) {
            // An unreadable file counts as empty, so the search falls through to the fallback
            // folder.
            lines.Clear();
        }
        for (int i = 0; i < lines.Count(); ++i) {
            const std::string line = Trim(lines[i]);
            if (line.empty() || line[0] == '#') continue;
            const std::size_t eq = line.find('=');
            // The key must match exactly, case included, and the first usable matching line wins.
            if (eq == std::string::npos || Trim(line.substr(0, eq)) != key) continue;
            std::string value = Trim(line.substr(eq + 1));
            // One pair of surrounding double quotes is removed: "\"$HOME/Desktop\"" becomes
            // $HOME/Desktop.
            if (value.size() >= 2 && value.front() == '"' && value.back() == '"')
                value = value.substr(1, value.size() - 2);
            // Only a leading $HOME is expanded, so $HOME/Desktop becomes home + "/Desktop". Any
            // other value that is empty or relative is skipped, and the search goes on with the
            // following lines.
            if (value.rfind("$HOME", 0) == 0)
                value = home + value.substr(5);
            else if (value.empty() || value[0] != '/')
                continue;
            return ExcludeTrailingPathDelimiter(value);
        }
    }
    const std::string dflt = home + "/" + fallback;
    // The fallback is taken only when it is an existing folder.
    return DirectoryExists(dflt) ? dflt : home;
}

std::string CommonDataFolder()
{
    std::string dirs = Env("XDG_DATA_DIRS");
    if (dirs.empty()) dirs = "/usr/local/share/:/usr/share/";
    for (const auto& d : SplitText(dirs, ":")) {
        // Skips empty entries, such as those from "::", and relative entries.
        if (d.empty() || d[0] != '/') continue;
        // A folder qualifies only when the current user may write to it and search it, not merely
        // when it exists.
        if (DirectoryExists(d) && ::access(d.c_str(), W_OK | X_OK) == 0) return ExcludeTrailingPathDelimiter(d);
    }
    return "/var/tmp";
}

}   // namespace plat
