/*
 * Encodes directly through Crypto++, and decodes only after a pass of its own checks the text and
 * strips its line breaks, so malformed input raises instead of decoding quietly.
 */
#include "Brel.Base64.h"

#include <cryptopp/base64.h>
#include <cryptopp/filters.h>

#include "Plat.Exceptions.h"

namespace {

bool IsAlphabet(unsigned char c)
{
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '+' || c == '/';
}

// The text without its line breaks, checked. Crypto++'s decoder skips what it does not know, which would let
// a damaged text decode to other bytes without a word: everything is checked here first.
std::string CheckedBase64(std::string_view Text)
{
    std::string s;
    s.reserve(Text.size());
    std::size_t padding = 0;
    for (std::size_t i = 0; i < Text.size(); ++i) {
        const unsigned char c = static_cast<unsigned char>(Text[i]);
        // CR and LF are dropped anywhere. The position in the error message still counts them,
        // because i indexes the original text.
        if (c == '\r' || c == '\n') continue;
        if (c == '=') {
            ++padding;
        } else if (!IsAlphabet(c)) {
            throw plat::EConvertError("Caractère invalide dans un texte Base64 (position " + std::to_string(i + 1) +
                                      ").");
        } else if (padding > 0) {
            throw plat::EConvertError("Texte Base64 invalide : le remplissage « = » n'est pas à la fin.");
        }
        // "=" is kept so the Crypto++ decoder still sees the padding.
        s.push_back(static_cast<char>(c));
    }
    // Example: "QQ==" passes (2 padding, length 4). "QQ=" fails on length 3, and "Q===" fails on 3
    // padding characters.
    if (padding > 2 || s.size() % 4 != 0)
        throw plat::EConvertError("Texte Base64 invalide : longueur incorrecte (texte tronqué ?).");
    return s;
}

}   // namespace

std::string Base64Encode(std::string_view Bytes)
{
    std::string out;
    CryptoPP::StringSource src(reinterpret_cast<const CryptoPP::byte*>(Bytes.data()), Bytes.size(), true,
                               new CryptoPP::Base64Encoder(new CryptoPP::StringSink(out), false));
    return out;
}

std::string Base64Decode(std::string_view Text)
{
    const std::string s = CheckedBase64(Text);
    std::string out;
    // An empty or all-line-break text returns before any Crypto++ object is made.
    if (s.empty()) return out;
    CryptoPP::StringSource src(s, true, new CryptoPP::Base64Decoder(new CryptoPP::StringSink(out)));
    return out;
}
