#pragma once
// The stream routines that run the family's two ciphers. A stream is a byte string here: the source is read
// whole from its start and the destination is emptied first. Key texts are UTF-8; each of their characters is
// used as one Windows-1252 byte (hexadecimal keys are plain ASCII). The stored forms are fixed to the byte,
// because every member of the family must open the files of the others.
#include <functional>
#include <memory>
#include <string>
#include <string_view>

void CopyPlainStream(std::string_view source, std::string& dest);

// Blowfish form: the first 16 characters of the key as a 128-bit key, ECB, PKCS#5 padding (1 to 8 bytes of
// value n), ciphertext only. Enciphering raises EArgumentError for a key under 16 characters. Deciphering
// gives an empty result (and false) unless the length is a non-zero multiple of 8 and the padding checks.
void EncryptStreamBlowfish(std::string_view source, std::string& dest, std::string_view key);
bool DecryptStreamBlowfish(std::string_view source, std::string& dest, std::string_view key);
// The same forms in the text's own memory (a large document is not held twice): the text padded and
// enciphered; the bytes deciphered and unpadded, or left as they were (and false) when the length or the
// padding does not check. HeadBlowfish deciphers only the first blocks (up to `count` bytes of the text, its
// padding not removed) and checks the padding: what a caller needs to tell whether the whole is worth it.
void EncryptBlowfishInPlace(std::string& text, std::string_view key);
bool DecryptBlowfishInPlace(std::string& bytes, std::string_view key);
bool HeadBlowfish(std::string_view source, std::string_view key, std::size_t count, std::string& head);
// The whole blocks of a part of a Blowfish form (its first blocks, say) deciphered as they stand, any padding
// neither checked nor removed; the bytes after the last whole block are left out. False (and an empty result)
// when the key is too short.
bool BlocksBlowfish(std::string_view blocks, std::string_view key, std::string& plain);

// The Blowfish form made in parts, for a text too large to hold twice: the text's parts go to Add in order,
// then Finish pads and closes it; each enciphered part (whole blocks, the padding in the last) goes to `out`
// as soon as a buffer's worth is ready. The bytes are those EncryptStreamBlowfish gives for the whole text.
// The constructor raises EArgumentError as EncryptStreamBlowfish does, before anything is written.
class TBlowfishWriter {
public:
    TBlowfishWriter(std::string_view key, std::function<void(std::string_view part)> out);
    ~TBlowfishWriter();
    TBlowfishWriter(const TBlowfishWriter&) = delete;
    TBlowfishWriter& operator=(const TBlowfishWriter&) = delete;
    void Add(std::string_view part);
    void Finish();

private:
    struct Impl;
    std::unique_ptr<Impl> FImpl;
    void Flush(bool last);
};

// CAST-128 form: the first 4 characters of the key, zero-extended (so 12 rounds); CBC over the whole blocks
// with the encipherment of eight zero bytes as initialisation vector; the 1 to 7 trailing bytes are combined
// with the encipherment of the last ciphertext block (the vector when there is none); no padding, so the
// stored length is the text's. Enciphering raises EArgumentError for a key under 4 characters; deciphering
// with such a key gives an empty result (and false).
void EncryptStreamCast128(std::string_view source, std::string& dest, std::string_view key);
bool DecryptStreamCast128(std::string_view source, std::string& dest, std::string_view key);
// The last bytes of a CAST-128 form deciphered alone, as they stand in the whole form's decipherment: at least
// `count` of them (all when the form is shorter), from a block's start. A block needs only the ciphertext block
// before it, and a part of a form that ends at a block's end deciphers as in the whole, so a form's end can be
// read backwards range by range. False (and an empty result) when the key is too short.
bool TailCast128(std::string_view source, std::string_view key, std::size_t count, std::string& tail);
