#include "Brel.FileUtils.h"

#include <sys/stat.h>

#include "Plat.Files.h"

namespace {

#define BREL_STR2(x) #x
#define BREL_STR(x) BREL_STR2(x)

constexpr const char* kProgramVersion = BREL_STR(MOR_VERSION_MAJOR) "." BREL_STR(MOR_VERSION_MINOR) "." BREL_STR(
    MOR_VERSION_PATCH) "." BREL_STR(MOR_VERSION_TWEAK);

// Same file on disk (links and relative names resolved), not merely the same text.
bool SameFile(const std::string& a, const std::string& b)
{
    struct stat sa, sb;
    if (::stat(a.c_str(), &sa) != 0 || ::stat(b.c_str(), &sb) != 0) return false;
    return sa.st_dev == sb.st_dev && sa.st_ino == sb.st_ino;
}

} // namespace

std::string GetAppFileName()
{
    return plat::GetAppFileName();
}

std::string GetFileVersionText(const std::string& FileName)
{
    if (FileName.empty()) return std::string();
    const std::string app = plat::GetAppFileName();
    if (app.empty() || !SameFile(FileName, app)) return std::string();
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
