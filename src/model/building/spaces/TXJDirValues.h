#pragma once
// A value per orientation: index 0 undefined, then north, east, south, west.
#include <array>

using TXJDirValues = std::array<double, 5>;
