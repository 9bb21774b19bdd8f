#pragma once
// The interface languages of the frame.
#include <cstdint>

#include "Plat.Set.h"

enum TBrelLangue : std::uint8_t { blFR, blEN };
PLAT_ENUM_HIGH(TBrelLangue, blEN)
