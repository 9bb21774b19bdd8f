#pragma once
// Small services over the operating system: GUIDs, facts and folders of the system and the process, and a
// temporary folder that deletes itself.
#include <cstdint>
#include <string>

#include "Plat.Guid.h"
#include "Plat.Process.h"

// The priority enumeration is the platform's, under the frame's names.
using TProcessPriority = plat::TProcessPriority;
using plat::PPHigh;
using plat::PPIdle;
using plat::PPNormal;
using plat::PPRealTime;

// GUIDs (class operations only).
class TBrelGUID {
public:
    TBrelGUID() = delete;
    static plat::TGUID NewGuid();
    static plat::TGUID EmptyGuid();
    static bool IsEmptyGuid(const plat::TGUID& Guid);
    static std::string ToString(const plat::TGUID& Guid);   // "{XXXXXXXX-XXXX-XXXX-XXXX-XXXXXXXXXXXX}"
    static std::string ToQuotedString(const plat::TGUID& Guid);   // the same between single quotes
    static plat::TGUID FromString(const std::string& Text);   // EConvertError for a malformed text
    static bool EqualGuids(const plat::TGUID& A, const plat::TGUID& B);
};

// The shell folders the system asks for, on their XDG equivalents:
//   sfAppData        $XDG_CONFIG_HOME, else ~/.config
//   sfCommonAppData  the first writable folder of $XDG_DATA_DIRS (default /usr/local/share:/usr/share),
//                    else /var/tmp
//   sfPersonal       XDG_DOCUMENTS_DIR of user-dirs.dirs, else ~/Documents when it exists, else ~
//   sfDesktop        XDG_DESKTOP_DIR of user-dirs.dirs, else ~/Desktop when it exists, else ~
enum TSpecialFolder : std::uint8_t { sfAppData, sfCommonAppData, sfPersonal, sfDesktop };

// Facts and folders of the system and the process (class operations only).
class TBrelOS {
public:
    TBrelOS() = delete;
    // TMPDIR when it names a folder, else /tmp; with trailing "/".
    static std::string TempFolder();
    // The system's message for the calling thread's last error (errno).
    static std::string PrintLastError();
    static std::string GetCurrentComputerName();
    static std::string GetCurrentUserName();
    // Nice levels idle 19, normal 0, high -10, real-time -20; raising needs privileges: False when refused.
    static bool SetProcessPriority(TProcessPriority Prio);
    // Without trailing "/"; "" when the folder cannot be told (no home folder).
    static std::string GetSpecialFolderPath(TSpecialFolder Folder);
    // Created when missing, with trailing "/"; "" when it cannot be told.
    static std::string GetCommonAppDataPath();
    static std::string GetAppDataPath();
    // A 32-bit process on 64-bit Windows cannot exist here: always False.
    static bool IsWindows64();
};

// The operations of a temporary folder, for holders that share it.
class IBrelTempFolder {
public:
    virtual ~IBrelTempFolder() = default;
    virtual const std::string& Path() const = 0;
    virtual bool DeleteOnFree() const = 0;
    virtual void SetDeleteOnFree(bool Value) = 0;
    virtual bool Delete() = 0;
};

// A new folder named by a GUID in braces, deleted with its content when the last holder lets it go (shared
// ownership stands for the interface reference count).
class TBrelTempFolder : public IBrelTempFolder {
public:
    TBrelTempFolder();   // in TBrelOS::TempFolder()
    explicit TBrelTempFolder(const std::string& sFolder);
    // Deletes the folder when DeleteOnFree; never throws (a folder that cannot be deleted stays).
    ~TBrelTempFolder() override;
    TBrelTempFolder(const TBrelTempFolder&) = delete;
    TBrelTempFolder& operator=(const TBrelTempFolder&) = delete;

    const std::string& Path() const override { return FPath; }   // with trailing "/"
    bool DeleteOnFree() const override { return FDeleteOnFree; }
    void SetDeleteOnFree(bool Value) override { FDeleteOnFree = Value; }
    // True when the folder is gone (or was never there); EOSError when it cannot be deleted.
    bool Delete() override;

private:
    std::string FPath;
    bool FDeleteOnFree = true;
};
