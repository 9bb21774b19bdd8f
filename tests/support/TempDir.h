#pragma once
// A scratch folder (with its trailing "/") removed with its content at the end of the test.
#include <string>
#include <string_view>

#include "Plat.Files.h"

class TempDir {
public:
    explicit TempDir(std::string_view prefix = "essai") : FPath(plat::CreateUniqueTempFolder(prefix)) {}
    ~TempDir() { plat::DeleteTree(FPath); }
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    const std::string& Path() const { return FPath; }
    std::string operator/(const std::string& name) const { return FPath + name; }

private:
    std::string FPath;
};
