#pragma once
// A text enciphered whole in one form, as a file of that form holds it.
#include <string>

#include "XJ.EE.EncryptionLib.h"

inline std::string BlowfishOf(const std::string& Text, const std::string& Key)
{
    std::string out;
    EncryptStreamBlowfish(Text, out, Key);
    return out;
}

inline std::string Cast128Of(const std::string& Text, const std::string& Key)
{
    std::string out;
    EncryptStreamCast128(Text, out, Key);
    return out;
}
