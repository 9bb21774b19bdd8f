#pragma once
// The file-encryption key table of the installation ("XJKeys.ini" beside the program) and the choice of a key
// by client, application and application version of the family member. Keys are secrets: no message of this
// unit ever carries one.
#include <array>
#include <cstdint>
#include <string>

#include "Plat.Set.h"

// The family's members; the family application object owns the current choice.
enum TVeltaApplicationClient : std::uint8_t { vakPLIM_TIV, vakPLIM_RAX, vakNUV, vakPLIM_WOB, vakKORVANT };
PLAT_ENUM_HIGH(TVeltaApplicationClient, vakKORVANT)
using TVeltaApplicationClients = plat::TSet<TVeltaApplicationClient>;

enum TVeltaApplicationApp : std::uint8_t {
    vaaUnknown,
    vaaKORVANT_ZEK,
    vaaNUV_TORVA,
    vaaTIV_KAL,
    vaaTIV_Evoluation_MOR,
    vaaTIV_Evoluation_Prescriptif,
    vaaRAX_KAMIL,
    vaaTIV_NARUToolbar,
    vaaTIV_XJUXToolbar,
    vaaOther
};
PLAT_ENUM_HIGH(TVeltaApplicationApp, vaaOther)

// Stored forms of an XML document: plain, CAST-128, Blowfish.
enum TVeltaEncryptType : std::uint8_t { etNone, etKAL1, etKAL4 };
PLAT_ENUM_HIGH(TVeltaEncryptType, etKAL4)
using TVeltaEncryptTypes = plat::TSet<TVeltaEncryptType>;

inline constexpr const char* KeyTableFileName = "XJKeys.ini";

class TXJKeyTable {
public:
    static constexpr int EntryCount = 11;

    // Reads the table. EFOpenError when the file is missing; EConvertError when an entry is not 32 upper-case
    // hexadecimal characters (the message names the entry, never its text). A missing entry stays empty.
    void LoadFromFile(const std::string& fileName);
    // The table of this installation: KeyTableFileName in the program's folder.
    void LoadInstalled();
    void Clear();

    const std::string& Entry(int index) const;   // 1 .. EntryCount; ERangeError otherwise
    void SetEntry(int index, const std::string& key);

    // The key of a member; "" where the table holds none. Raises EArgumentError "AppVersion non prévue pour
    // Prescriptif (%d) " for a prescriptive version beyond 5, "Unsupported VeltaAppClient" for an unknown client.
    std::string GetEncryptionKey(TVeltaApplicationClient client, TVeltaApplicationApp app, int appVersion) const;

private:
    std::array<std::string, EntryCount> FEntries;
};
