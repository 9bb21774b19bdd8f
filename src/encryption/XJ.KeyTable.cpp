/*
 * Reads a key table from an ini file's "Keys" section, where each numbered entry is either empty
 * or 32 uppercase hexadecimal digits, and maps an application's client, app and version to one of
 * its 1-based entries. Every access by index goes through CheckIndex, so an index outside
 * 1..EntryCount raises ERangeError.
 */
#include "XJ.KeyTable.h"

#include <algorithm>

#include "Plat.Exceptions.h"
#include "Plat.Files.h"
#include "Plat.IniFile.h"

namespace {

bool IsKeyText(const std::string& s)
{
    // Only uppercase hex digits pass: an entry written in lowercase is refused with EConvertError.
    if (s.size() != 32) return false;
    for (char c : s)
        if (!((c >= '0' && c <= '9') || (c >= 'A' && c <= 'F'))) return false;
    return true;
}

void CheckIndex(int index)
{
    if (index < 1 || index > TXJKeyTable::EntryCount)
        throw plat::ERangeError("Entrée de la table des clés hors limites : " + std::to_string(index));
}

}   // namespace

void TXJKeyTable::LoadFromFile(const std::string& fileName)
{
    if (!plat::FileExists(fileName))
        throw plat::EFOpenError("Impossible d'ouvrir la table des clés de chiffrement \"" + fileName + "\".");
    plat::TMemIniFile ini(fileName);
    // Entries are gathered here and moved in only after all have passed, so a refused file leaves
    // the table unchanged.
    std::array<std::string, EntryCount> entries;
    for (int i = 1; i <= EntryCount; ++i) {
        // A missing entry reads as empty, which is accepted.
        std::string key = ini.ReadString("Keys", "Entry" + std::to_string(i), "");
        if (!key.empty() && !IsKeyText(key))
            throw plat::EConvertError("Table des clés de chiffrement \"" + fileName + "\" : l'entrée " +
                                      std::to_string(i) + " n'est pas formée de 32 chiffres hexadécimaux.");
        entries[std::size_t(i - 1)] = std::move(key);
    }
    FEntries = std::move(entries);
}

void TXJKeyTable::LoadInstalled() { LoadFromFile(plat::GetAppFolder() + KeyTableFileName); }

void TXJKeyTable::Clear()
{
    for (auto& e : FEntries) {
        // The characters are overwritten before the string is cleared.
        std::fill(e.begin(), e.end(), '\0');   // do not leave the secret in freed memory
        e.clear();
    }
}

const std::string& TXJKeyTable::Entry(int index) const
{
    CheckIndex(index);
    return FEntries[std::size_t(index - 1)];
}

void TXJKeyTable::SetEntry(int index, const std::string& key)
{
    CheckIndex(index);
    FEntries[std::size_t(index - 1)] = key;
}

std::string TXJKeyTable::GetEncryptionKey(TVeltaApplicationClient client, TVeltaApplicationApp app,
                                          int appVersion) const
{
    switch (client) {
    case vakPLIM_TIV:
        if (app == vaaTIV_Evoluation_MOR) {
            // The unsigned cast turns a negative version into a large number, so only versions 0
            // and 1 give Entry(1).
            if (static_cast<unsigned>(appVersion) < 2u) return Entry(1);
            if (appVersion == 2) return Entry(2);
            // Any other MOR version gives an empty key.
            return {};
        }
        if (app == vaaTIV_Evoluation_Prescriptif) {
            if (appVersion == 0) return Entry(1);
            // Versions 1 to 5 map to entries 3 to 7; for example, version 3 gives Entry(5).
            if (appVersion >= 1 && appVersion <= 5) return Entry(appVersion + 2);
            throw plat::EArgumentError("AppVersion non prévue pour Prescriptif (" + std::to_string(appVersion) + ") ");
        }
        return {};
    case vakPLIM_RAX: return Entry(8);
    case vakNUV: return Entry(9);
    case vakPLIM_WOB: return Entry(10);
    case vakKORVANT: return Entry(11);
    }
    throw plat::EArgumentError("Unsupported VeltaAppClient");
}
