#pragma once
// Base64 of the standard alphabet ("A"-"Z", "a"-"z", "0"-"9", "+", "/") with "=" padding, for the files that
// the family's XML documents embed as text.
#include <string>
#include <string_view>

// The whole input on one line: no line break is ever written.
std::string Base64Encode(std::string_view Bytes);

// Line breaks (CR, LF) anywhere in the text are skipped; any other character outside the alphabet, padding
// that is not at the end, or a length that no encoder writes raises plat::EConvertError. An empty text gives
// no bytes.
std::string Base64Decode(std::string_view Text);
