#pragma once

#include "table/symbol.h"

#include <array>
#include <cstddef>

namespace tarlow {

// The cycle that all three reels run through: the symbol that waits above the reel window at each
// position. A reel has only one picture of each symbol, so neighbours must differ.
inline constexpr std::array strip{
    Symbol::ferry,        // 1
    Symbol::life_ring,    // 2
    Symbol::tug,          // 3
    Symbol::rowing_boat,  // 4
    Symbol::life_ring,    // 5
    Symbol::rowing_boat,  // 6
    Symbol::tug,          // 7
    Symbol::life_ring,    // 8
    Symbol::cruise_liner, // 9
    Symbol::rowing_boat,  // 10
    Symbol::life_ring,    // 11
    Symbol::ferry,        // 12
    Symbol::tug,          // 13
    Symbol::life_ring,    // 14
    Symbol::rowing_boat,  // 15
};

constexpr Symbol waiting_symbol(Position position) {
    return strip.at(static_cast<std::size_t>(position) - 1);
}

// Positions count down, so the symbol in the window is the one that waited one position higher.
constexpr Symbol window_symbol(Position position) {
    return strip.at(static_cast<std::size_t>(position) % strip.size());
}

constexpr Position next_position(Position position) {
    return static_cast<Position>(position == 1 ? std::ssize(strip) : position - 1);
}

} // namespace tarlow
