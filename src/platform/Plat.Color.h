#pragma once
// Colours shared by the controls and the charts: 0x00BBGGRR for an explicit one, or a system colour (high byte
// 0xFF) that the skin resolves.
#include <cstdint>

namespace plat {

using TColor = std::uint32_t;
constexpr TColor RGBColor(unsigned r, unsigned g, unsigned b) { return (b << 16) | (g << 8) | r; }
constexpr unsigned GetRValue(TColor c) { return c & 0xFFu; }
constexpr unsigned GetGValue(TColor c) { return (c >> 8) & 0xFFu; }
constexpr unsigned GetBValue(TColor c) { return (c >> 16) & 0xFFu; }

constexpr TColor clSystemColor = 0xFF000000u;
constexpr bool IsSystemColor(TColor c) { return (c & 0xFF000000u) == clSystemColor; }
// No colour given: keep the one in use.
constexpr TColor clUnset = 0xFFFFFFFFu;

constexpr TColor clBlack = RGBColor(0, 0, 0);
constexpr TColor clWhite = RGBColor(255, 255, 255);
constexpr TColor clGray = RGBColor(128, 128, 128);
constexpr TColor clSilver = RGBColor(192, 192, 192);
constexpr TColor clRed = RGBColor(255, 0, 0);
constexpr TColor clGreen = RGBColor(0, 128, 0);
constexpr TColor clOrange = RGBColor(255, 102, 0);
constexpr TColor clAqua = RGBColor(0, 255, 255);
constexpr TColor clYellow = RGBColor(255, 255, 0);
constexpr TColor clMoneyGreen = RGBColor(192, 220, 192);
constexpr TColor clCream = RGBColor(255, 251, 240);

}   // namespace plat
