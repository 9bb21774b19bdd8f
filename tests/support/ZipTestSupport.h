/*
 * Writes each entry through minizip's zip API with default deflate compression. At the first
 * failing open, write or close of an entry, it closes the archive and throws std::runtime_error
 * naming that entry. A failure to create or to close the archive throws with the archive's name.
 * Nothing removes a partly written file.
 */
#pragma once
// Small zip archives written by tests (entries stored deflated, in the order given), over minizip.
#include <zip.h>

#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

using TZipEntries = std::vector<std::pair<std::string, std::string>>;   // name, content

inline void WriteZipArchive(const std::string& FileName, const TZipEntries& Entries)
{
    zipFile zip = zipOpen64(FileName.c_str(), APPEND_STATUS_CREATE);
    if (!zip) throw std::runtime_error("zip: cannot create " + FileName);
    for (const auto& [name, content] : Entries) {
        zip_fileinfo info{};
        // The last argument requests zip64 only when the content reaches 0xffffffff bytes.
        if (zipOpenNewFileInZip64(zip, name.c_str(), &info, nullptr, 0, nullptr, 0, nullptr, Z_DEFLATED,
                                  Z_DEFAULT_COMPRESSION, content.size() >= 0xffffffffu) != ZIP_OK ||
            zipWriteInFileInZip(zip, content.data(), static_cast<unsigned>(content.size())) != ZIP_OK ||
            zipCloseFileInZip(zip) != ZIP_OK) {
            zipClose(zip, nullptr);
            throw std::runtime_error("zip: cannot write " + name);
        }
    }
    if (zipClose(zip, nullptr) != ZIP_OK) throw std::runtime_error("zip: cannot close " + FileName);
}
