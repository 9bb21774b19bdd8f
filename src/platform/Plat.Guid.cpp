/*
 * Makes, prints and parses 16-byte GUID records. NewGuid fills the fields from random bytes and
 * stamps version 4 and variant 1 into them. ToString prints the fixed 38-character upper-case
 * form, and TryFromString and FromString read that form back in either letter case.
 */
#include "Plat.Guid.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <random>

#include "Plat.Exceptions.h"

namespace plat {

namespace {

// Fills all n bytes. /dev/urandom is read until n bytes have come, retrying a read interrupted by
// a signal and stopping at an error or end of file. Whatever is still missing, including all n
// when the device cannot be opened, comes from std::random_device one byte per call.
void RandomBytes(std::uint8_t* out, std::size_t n)
{
    int fd = ::open("/dev/urandom", O_RDONLY | O_CLOEXEC);
    std::size_t got = 0;
    if (fd >= 0) {
        while (got < n) {
            ssize_t r = ::read(fd, out + got, n - got);
            if (r < 0 && errno == EINTR) continue;
            if (r <= 0) break;
            got += std::size_t(r);
        }
        ::close(fd);
    }
    if (got < n) {
        std::random_device rd;
        for (; got < n; ++got) out[got] = std::uint8_t(rd());
    }
}

int HexValue(char c)
{
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// Reads the given number of hex characters from pos, most significant first: "1A" gives 1, then 1
// << 4 | 10 = 26. It returns false at the first character that is not hex, and the caller must
// keep pos + digits within s.
bool ReadHex(std::string_view s, std::size_t pos, int digits, std::uint64_t& out)
{
    out = 0;
    for (int i = 0; i < digits; ++i) {
        int v = HexValue(s[pos + std::size_t(i)]);
        if (v < 0) return false;
        out = (out << 4) | std::uint64_t(v);
    }
    return true;
}

}   // namespace

TGUID TGUID::NewGuid()
{
    std::uint8_t b[16];
    RandomBytes(b, sizeof b);
    TGUID g;
    g.D1 = std::uint32_t(b[0]) << 24 | std::uint32_t(b[1]) << 16 | std::uint32_t(b[2]) << 8 | b[3];
    g.D2 = std::uint16_t(b[4] << 8 | b[5]);
    // Keeps the low 12 bits and sets the top four to 4, the version: bytes 0xAB and 0xCD give
    // 0x0BCD | 0x4000 = 0x4BCD.
    g.D3 = std::uint16_t(((b[6] << 8 | b[7]) & 0x0FFF) | 0x4000);
    for (int i = 0; i < 8; ++i) g.D4[std::size_t(i)] = b[8 + i];
    // The top two bits become 10, the variant: 0xFF gives 0x3F | 0x80 = 0xBF.
    g.D4[0] = std::uint8_t((g.D4[0] & 0x3F) | 0x80);
    return g;
}

bool TGUID::IsEmpty() const { return *this == TGUID(); }

std::string TGUID::ToString() const
{
    static const char* hex = "0123456789ABCDEF";
    std::string s = "{";
    auto put = [&](std::uint64_t v, int digits) {
        for (int i = digits - 1; i >= 0; --i) s += hex[(v >> (4 * i)) & 0xF];
    };
    put(D1, 8);
    s += '-';
    put(D2, 4);
    s += '-';
    put(D3, 4);
    s += '-';
    put(D4[0], 2);
    put(D4[1], 2);
    s += '-';
    for (int i = 2; i < 8; ++i) put(D4[std::size_t(i)], 2);
    s += '}';
    return s;
}

bool TGUID::TryFromString(std::string_view s, TGUID& out)
{
    // 38 is one brace, 32 hex digits, four dashes and one brace. Checking these fixed positions
    // first keeps every ReadHex below within the string.
    if (s.size() != 38 || s[0] != '{' || s[37] != '}' || s[9] != '-' || s[14] != '-' || s[19] != '-' || s[24] != '-')
        return false;
    std::uint64_t v;
    TGUID g;
    if (!ReadHex(s, 1, 8, v)) return false;
    g.D1 = std::uint32_t(v);
    if (!ReadHex(s, 10, 4, v)) return false;
    g.D2 = std::uint16_t(v);
    if (!ReadHex(s, 15, 4, v)) return false;
    g.D3 = std::uint16_t(v);
    const std::size_t pos[8] = {20, 22, 25, 27, 29, 31, 33, 35};
    for (int i = 0; i < 8; ++i) {
        if (!ReadHex(s, pos[i], 2, v)) return false;
        g.D4[std::size_t(i)] = std::uint8_t(v);
    }
    out = g;
    return true;
}

TGUID TGUID::FromString(std::string_view s)
{
    TGUID g;
    if (!TryFromString(s, g)) throw EConvertError("'" + std::string(s) + "' n'est pas une valeur GUID correcte");
    return g;
}

}   // namespace plat
