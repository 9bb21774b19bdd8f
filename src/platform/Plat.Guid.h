#pragma once
// The 16-byte GUID record and its text form "{XXXXXXXX-XXXX-XXXX-XXXX-XXXXXXXXXXXX}".
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace plat {

struct TGUID {
    std::uint32_t D1 = 0;
    std::uint16_t D2 = 0;
    std::uint16_t D3 = 0;
    std::array<std::uint8_t, 8> D4{};

    // A new random GUID (version 4, variant 1) from the system's entropy source.
    static TGUID NewGuid();
    static TGUID Empty() { return TGUID(); }
    bool IsEmpty() const;

    std::string ToString() const;   // upper-case, with braces
    static TGUID FromString(std::string_view s);   // EConvertError unless exactly the 38-character form
    static bool TryFromString(std::string_view s, TGUID& out);

    bool operator==(const TGUID& o) const = default;
};

}   // namespace plat
