#pragma once
// The floors of the encrypted-file benchmarks, straight on the libraries: the padded Blowfish (ECB) text the
// project files hold, serialised or parsed by pugixml alone.
#include <cryptopp/blowfish.h>
#include <cryptopp/modes.h>
#include <pugixml.hpp>

#include <string>

namespace bench {

// The document's text (indented, or raw as the application writes its own document), padded to the cipher's
// block and enciphered with the 16-byte key.
inline std::string SerialiseAndEncipher(const pugi::xml_document& Doc, const std::string& Key, bool Raw = false)
{
    struct W : pugi::xml_writer {
        std::string s;
        void write(const void* d, std::size_t n) override { s.append(static_cast<const char*>(d), n); }
    } w;
    Doc.save(w, Raw ? "" : "\t", Raw ? pugi::format_raw : pugi::format_default, pugi::encoding_utf8);
    const std::size_t pad = 8 - w.s.size() % 8;
    w.s.append(pad, char(pad));
    CryptoPP::ECB_Mode<CryptoPP::Blowfish>::Encryption ecb(reinterpret_cast<const CryptoPP::byte*>(Key.data()), 16);
    ecb.ProcessData(reinterpret_cast<CryptoPP::byte*>(w.s.data()), reinterpret_cast<const CryptoPP::byte*>(w.s.data()),
                    w.s.size());
    return std::move(w.s);
}

// The plain text of an enciphered file, its padding removed.
inline std::string Decipher(std::string Cipher, const std::string& Key)
{
    CryptoPP::ECB_Mode<CryptoPP::Blowfish>::Decryption ecb(reinterpret_cast<const CryptoPP::byte*>(Key.data()), 16);
    ecb.ProcessData(reinterpret_cast<CryptoPP::byte*>(Cipher.data()),
                    reinterpret_cast<const CryptoPP::byte*>(Cipher.data()), Cipher.size());
    Cipher.resize(Cipher.size() - std::size_t(static_cast<unsigned char>(Cipher.back())));
    return Cipher;
}

}   // namespace bench
