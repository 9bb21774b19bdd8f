#include "XJ.EE.EncryptionLib.h"

#include <cstring>

#include <cryptopp/blowfish.h>
#include <cryptopp/cast.h>
#include <cryptopp/modes.h>
#include <cryptopp/secblock.h>

#include "Plat.Exceptions.h"
#include "Plat.Text.h"

namespace {

constexpr std::size_t kBlock = 8;
constexpr std::size_t kBlowfishKeyChars = 16;
constexpr std::size_t kCastKeyChars = 4;

using CryptoPP::byte;

// The first `count` characters of the key as bytes, or an empty block when the key is shorter. The block is
// wiped when freed.
CryptoPP::SecByteBlock KeyBytes(std::string_view key, std::size_t count)
{
    std::string ansi = plat::Utf8ToCp1252(key);
    CryptoPP::SecByteBlock out;
    if (ansi.size() >= count) out.Assign(reinterpret_cast<const byte*>(ansi.data()), count);
    std::memset(ansi.data(), 0, ansi.size());
    return out;
}

// CAST-128 reads a 32-bit key; the cipher pads short keys with zeros itself and takes 12 rounds for keys of
// 80 bits or less. It accepts 5 bytes at the least, so one zero byte is added here, which changes nothing.
CryptoPP::SecByteBlock CastKey(std::string_view key)
{
    CryptoPP::SecByteBlock k4 = KeyBytes(key, kCastKeyChars);
    if (k4.empty()) return k4;
    CryptoPP::SecByteBlock k(kCastKeyChars + 1);
    std::memcpy(k.data(), k4.data(), kCastKeyChars);
    k[kCastKeyChars] = 0;
    return k;
}

byte* Bytes(std::string& s) { return reinterpret_cast<byte*>(s.data()); }
const byte* Bytes(std::string_view s) { return reinterpret_cast<const byte*>(s.data()); }

void CastRun(std::string_view source, std::string& dest, const CryptoPP::SecByteBlock& key, bool encipher)
{
    CryptoPP::CAST128::Encryption block(key, key.size());
    byte iv[kBlock] = {};
    block.ProcessBlock(iv);
    const std::size_t whole = source.size() / kBlock * kBlock;
    dest.resize(source.size());
    if (whole > 0) {
        if (encipher) {
            CryptoPP::CBC_Mode<CryptoPP::CAST128>::Encryption cbc(key, key.size(), iv);
            cbc.ProcessData(Bytes(dest), Bytes(source), whole);
        } else {
            CryptoPP::CBC_Mode<CryptoPP::CAST128>::Decryption cbc(key, key.size(), iv);
            cbc.ProcessData(Bytes(dest), Bytes(source), whole);
        }
    }
    if (const std::size_t rest = source.size() - whole) {
        // The last ciphertext block is in dest when enciphering, in source when deciphering.
        const byte* last = whole == 0 ? iv : (encipher ? Bytes(dest) : Bytes(source)) + whole - kBlock;
        byte stream[kBlock];
        block.ProcessBlock(last, stream);
        for (std::size_t i = 0; i < rest; ++i) dest[whole + i] = char(byte(source[whole + i]) ^ stream[i]);
        std::memset(stream, 0, sizeof stream);
    }
    std::memset(iv, 0, sizeof iv);
}

}   // namespace

void CopyPlainStream(std::string_view source, std::string& dest) { dest.assign(source); }

void EncryptStreamBlowfish(std::string_view source, std::string& dest, std::string_view key)
{
    dest.clear();
    const CryptoPP::SecByteBlock k = KeyBytes(key, kBlowfishKeyChars);
    if (k.empty())
        throw plat::EArgumentError("Chiffrement Blowfish impossible : la clé doit compter au moins 16 caractères.");
    const std::size_t pad = kBlock - source.size() % kBlock;
    dest.reserve(source.size() + pad);
    dest.assign(source);
    dest.append(pad, char(pad));
    CryptoPP::ECB_Mode<CryptoPP::Blowfish>::Encryption ecb(k, k.size());
    ecb.ProcessData(Bytes(dest), Bytes(dest), dest.size());
}

bool DecryptStreamBlowfish(std::string_view source, std::string& dest, std::string_view key)
{
    dest.clear();
    if (source.empty() || source.size() % kBlock != 0) return false;
    const CryptoPP::SecByteBlock k = KeyBytes(key, kBlowfishKeyChars);
    if (k.empty()) return false;
    dest.resize(source.size());
    CryptoPP::ECB_Mode<CryptoPP::Blowfish>::Decryption ecb(k, k.size());
    ecb.ProcessData(Bytes(dest), Bytes(source), source.size());
    const std::size_t pad = byte(dest.back());
    bool ok = pad >= 1 && pad <= kBlock;
    for (std::size_t i = 0; ok && i < pad; ++i) ok = byte(dest[dest.size() - 1 - i]) == pad;
    if (!ok) {
        dest.clear();
        return false;
    }
    dest.resize(dest.size() - pad);
    return true;
}

void EncryptStreamCast128(std::string_view source, std::string& dest, std::string_view key)
{
    dest.clear();
    const CryptoPP::SecByteBlock k = CastKey(key);
    if (k.empty())
        throw plat::EArgumentError("Chiffrement CAST-128 impossible : la clé doit compter au moins 4 caractères.");
    CastRun(source, dest, k, true);
}

bool DecryptStreamCast128(std::string_view source, std::string& dest, std::string_view key)
{
    dest.clear();
    const CryptoPP::SecByteBlock k = CastKey(key);
    if (k.empty()) return false;
    CastRun(source, dest, k, false);
    return true;
}
