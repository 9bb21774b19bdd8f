#pragma once
// The stream routines that run the family's two ciphers. A stream is a byte string here: the source is read
// whole from its start and the destination is emptied first. Key texts are UTF-8; each of their characters is
// used as one Windows-1252 byte (hexadecimal keys are plain ASCII). The stored forms are fixed to the byte,
// because every member of the family must open the files of the others.
#include <string>
#include <string_view>

void CopyPlainStream(std::string_view source, std::string& dest);

// Blowfish form: the first 16 characters of the key as a 128-bit key, ECB, PKCS#5 padding (1 to 8 bytes of
// value n), ciphertext only. Enciphering raises EArgumentError for a key under 16 characters. Deciphering
// gives an empty result (and false) unless the length is a non-zero multiple of 8 and the padding checks.
void EncryptStreamBlowfish(std::string_view source, std::string& dest, std::string_view key);
bool DecryptStreamBlowfish(std::string_view source, std::string& dest, std::string_view key);

// CAST-128 form: the first 4 characters of the key, zero-extended (so 12 rounds); CBC over the whole blocks
// with the encipherment of eight zero bytes as initialisation vector; the 1 to 7 trailing bytes are combined
// with the encipherment of the last ciphertext block (the vector when there is none); no padding, so the
// stored length is the text's. Enciphering raises EArgumentError for a key under 4 characters; deciphering
// with such a key gives an empty result (and false).
void EncryptStreamCast128(std::string_view source, std::string& dest, std::string_view key);
bool DecryptStreamCast128(std::string_view source, std::string& dest, std::string_view key);
