/*
 * Answers the running program's file, version and last-modification date. The version is the
 * compiled-in project version, four numbers joined by dots, and it is given only for the program's
 * own file.
 */
#include "Brel.FileUtils.h"

#include "Plat.Files.h"

namespace {

#define BREL_STR2(x) #x
#define BREL_STR(x) BREL_STR2(x)

// The two macro levels expand each MOR_VERSION_* macro to its value before turning it into text.
// With one level the macro names themselves would be quoted.
constexpr const char* kProgramVersion = BREL_STR(MOR_VERSION_MAJOR) "." BREL_STR(MOR_VERSION_MINOR) "." BREL_STR(
    MOR_VERSION_PATCH) "." BREL_STR(MOR_VERSION_TWEAK);

}   // namespace

std::string GetAppFileName() { return plat::GetAppFileName(); }

std::string GetFileVersionText(const std::string& FileName)
{
    if (FileName.empty()) return std::string();
    const std::string app = plat::GetAppFileName();
    // Any file that plat::SameFile does not match to the program file, or an unknown program path,
    // gives "".
    if (app.empty() || !plat::SameFile(FileName, app)) return std::string();
    return kProgramVersion;
}

void GetExeVersionAndDate(double& Date, std::string& Version)
{
    Date = 0;
    Version.clear();
    const std::string app = plat::GetAppFileName();
    if (app.empty()) return;
    Version = GetFileVersionText(app);
    plat::TDateTime age = 0;
    // Date stays 0 when FileAge fails.
    if (plat::FileAge(app, age)) Date = age;
}

bool TruncateVersionText(std::string& Version)
{
    const std::size_t first = Version.find('.');
    if (first == std::string::npos) return false;
    const std::size_t second = Version.find('.', first + 1);
    if (second == std::string::npos) return false;
    Version.erase(second);
    return true;
}
