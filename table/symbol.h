#pragma once

#include <cstdint>

namespace tarlow {

// A symbol's number is that of its picture array, pic1 to pic5.
enum class Symbol : std::int16_t { none, life_ring, rowing_boat, tug, ferry, cruise_liner };

// Where a reel stands on the strip, 1 to 15.
using Position = std::int16_t;

} // namespace tarlow
