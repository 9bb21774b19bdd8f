#include "XJ.EE.EncryptionLib.h"

#include <algorithm>
#include <cstring>
#include <utility>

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

// The form of source from its byte `from` on (a block's start; 0 when enciphering) into dest.
void CastRun(std::string_view source, std::size_t from, std::string& dest, const CryptoPP::SecByteBlock& key,
             bool encipher)
{
    CryptoPP::CAST128::Encryption block(key, key.size());
    byte iv[kBlock] = {};
    block.ProcessBlock(iv);
    const std::size_t whole = source.size() / kBlock * kBlock;
    dest.resize(source.size() - from);
    if (whole > from) {
        if (encipher) {
            CryptoPP::CBC_Mode<CryptoPP::CAST128>::Encryption cbc(key, key.size(), iv);
            cbc.ProcessData(Bytes(dest), Bytes(source), whole);
        } else {
            // A block deciphers from itself and the ciphertext block before it (the vector for the first).
            const byte* chain = from == 0 ? iv : Bytes(source) + from - kBlock;
            CryptoPP::CBC_Mode<CryptoPP::CAST128>::Decryption cbc(key, key.size(), chain);
            cbc.ProcessData(Bytes(dest), Bytes(source) + from, whole - from);
        }
    }
    if (const std::size_t rest = source.size() - whole) {
        // The last ciphertext block is in dest when enciphering, in source when deciphering.
        const byte* last = whole == 0 ? iv : (encipher ? Bytes(dest) : Bytes(source)) + whole - kBlock;
        byte stream[kBlock];
        block.ProcessBlock(last, stream);
        for (std::size_t i = 0; i < rest; ++i) dest[whole - from + i] = char(byte(source[whole + i]) ^ stream[i]);
        std::memset(stream, 0, sizeof stream);
    }
    std::memset(iv, 0, sizeof iv);
}

}   // namespace

void CopyPlainStream(std::string_view source, std::string& dest) { dest.assign(source); }

namespace {

CryptoPP::SecByteBlock BlowfishKey(std::string_view key)
{
    CryptoPP::SecByteBlock k = KeyBytes(key, kBlowfishKeyChars);
    if (k.empty())
        throw plat::EArgumentError("Chiffrement Blowfish impossible : la clé doit compter au moins 16 caractères.");
    return k;
}

// The padding of a deciphered last block: its count, or 0 when it does not check.
std::size_t PaddingOf(const byte* last)
{
    const std::size_t pad = last[kBlock - 1];
    if (pad < 1 || pad > kBlock) return 0;
    for (std::size_t i = 0; i < pad; ++i)
        if (last[kBlock - 1 - i] != pad) return 0;
    return pad;
}

// The length and the key of a text to decipher, or none.
bool BlowfishReadable(std::string_view source, std::string_view key, CryptoPP::SecByteBlock& k)
{
    if (source.empty() || source.size() % kBlock != 0) return false;
    k = KeyBytes(key, kBlowfishKeyChars);
    return !k.empty();
}

}   // namespace

void EncryptStreamBlowfish(std::string_view source, std::string& dest, std::string_view key)
{
    dest.clear();
    std::string text;
    text.reserve(source.size() + kBlock);
    text.assign(source);
    EncryptBlowfishInPlace(text, key);   // a refused key raises before dest is touched
    dest = std::move(text);
}

void EncryptBlowfishInPlace(std::string& text, std::string_view key)
{
    const CryptoPP::SecByteBlock k = BlowfishKey(key);
    const std::size_t pad = kBlock - text.size() % kBlock;
    text.append(pad, char(pad));
    CryptoPP::ECB_Mode<CryptoPP::Blowfish>::Encryption ecb(k, k.size());
    ecb.ProcessData(Bytes(text), Bytes(text), text.size());
}

struct TBlowfishWriter::Impl {
    // A buffer that stays in the processor's cache while it is filled, enciphered and written.
    static constexpr std::size_t kBuffer = std::size_t(256) << 10;
    CryptoPP::ECB_Mode<CryptoPP::Blowfish>::Encryption ecb;
    std::function<void(std::string_view)> out;
    std::string buffer;
};

TBlowfishWriter::TBlowfishWriter(std::string_view key, std::function<void(std::string_view part)> out)
    : FImpl(std::make_unique<Impl>())
{
    const CryptoPP::SecByteBlock k = BlowfishKey(key);
    FImpl->ecb.SetKey(k, k.size());
    FImpl->out = std::move(out);
    FImpl->buffer.reserve(Impl::kBuffer + kBlock);
}

TBlowfishWriter::~TBlowfishWriter() = default;

void TBlowfishWriter::Add(std::string_view part)
{
    while (!part.empty()) {
        const std::size_t room = Impl::kBuffer - FImpl->buffer.size();
        FImpl->buffer.append(part.substr(0, room));
        part.remove_prefix(std::min(room, part.size()));
        if (FImpl->buffer.size() == Impl::kBuffer) Flush(false);
    }
}

void TBlowfishWriter::Finish() { Flush(true); }

void TBlowfishWriter::Flush(bool last)
{
    std::string& b = FImpl->buffer;
    if (last) {
        const std::size_t pad = kBlock - b.size() % kBlock;
        b.append(pad, char(pad));
    }
    const std::size_t whole = b.size() / kBlock * kBlock;   // the buffer's size is a multiple of a block
    FImpl->ecb.ProcessData(Bytes(b), Bytes(b), whole);
    FImpl->out(std::string_view(b).substr(0, whole));
    b.erase(0, whole);
}

bool DecryptStreamBlowfish(std::string_view source, std::string& dest, std::string_view key)
{
    dest.clear();
    CryptoPP::SecByteBlock k;
    if (!BlowfishReadable(source, key, k)) return false;
    CryptoPP::ECB_Mode<CryptoPP::Blowfish>::Decryption ecb(k, k.size());
    // The padding first: a damaged file is not deciphered whole for nothing.
    byte last[kBlock];
    ecb.ProcessData(last, Bytes(source) + source.size() - kBlock, kBlock);
    const std::size_t pad = PaddingOf(last);
    if (pad == 0) return false;
    dest.resize(source.size());
    ecb.ProcessData(Bytes(dest), Bytes(source), source.size());
    dest.resize(dest.size() - pad);
    return true;
}

bool DecryptBlowfishInPlace(std::string& bytes, std::string_view key)
{
    CryptoPP::SecByteBlock k;
    if (!BlowfishReadable(bytes, key, k)) return false;
    CryptoPP::ECB_Mode<CryptoPP::Blowfish>::Decryption ecb(k, k.size());
    byte last[kBlock];
    ecb.ProcessData(last, Bytes(bytes) + bytes.size() - kBlock, kBlock);
    const std::size_t pad = PaddingOf(last);
    if (pad == 0) return false;
    ecb.ProcessData(Bytes(bytes), Bytes(bytes), bytes.size());
    bytes.resize(bytes.size() - pad);
    return true;
}

bool HeadBlowfish(std::string_view source, std::string_view key, std::size_t count, std::string& head)
{
    head.clear();
    CryptoPP::SecByteBlock k;
    if (!BlowfishReadable(source, key, k)) return false;
    CryptoPP::ECB_Mode<CryptoPP::Blowfish>::Decryption ecb(k, k.size());
    byte last[kBlock];
    ecb.ProcessData(last, Bytes(source) + source.size() - kBlock, kBlock);
    if (PaddingOf(last) == 0) return false;
    head.resize(std::min(source.size(), (count + kBlock - 1) / kBlock * kBlock));
    ecb.ProcessData(Bytes(head), Bytes(source), head.size());
    return true;
}

bool BlocksBlowfish(std::string_view blocks, std::string_view key, std::string& plain)
{
    plain.clear();
    const CryptoPP::SecByteBlock k = KeyBytes(key, kBlowfishKeyChars);
    if (k.empty()) return false;
    plain.resize(blocks.size() / kBlock * kBlock);
    CryptoPP::ECB_Mode<CryptoPP::Blowfish>::Decryption ecb(k, k.size());
    if (!plain.empty()) ecb.ProcessData(Bytes(plain), Bytes(blocks), plain.size());
    return true;
}

void EncryptStreamCast128(std::string_view source, std::string& dest, std::string_view key)
{
    dest.clear();
    const CryptoPP::SecByteBlock k = CastKey(key);
    if (k.empty())
        throw plat::EArgumentError("Chiffrement CAST-128 impossible : la clé doit compter au moins 4 caractères.");
    CastRun(source, 0, dest, k, true);
}

bool DecryptStreamCast128(std::string_view source, std::string& dest, std::string_view key)
{
    dest.clear();
    const CryptoPP::SecByteBlock k = CastKey(key);
    if (k.empty()) return false;
    CastRun(source, 0, dest, k, false);
    return true;
}

bool TailCast128(std::string_view source, std::string_view key, std::size_t count, std::string& tail)
{
    tail.clear();
    const CryptoPP::SecByteBlock k = CastKey(key);
    if (k.empty()) return false;
    const std::size_t from = source.size() > count ? (source.size() - count) / kBlock * kBlock : 0;
    CastRun(source, from, tail, k, false);
    return true;
}
