#pragma once

#include "reels/strip.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <optional>

namespace tarlow {

// The symbols that the three reels score, left to right.
using PayLine = std::array<Symbol, 3>;

struct PayRow {
    std::array<std::optional<Symbol>, 3> cells;
    std::int16_t euros = 0;
};

// A cell that any symbol fills, and Symbol::none too.
inline constexpr std::nullopt_t dash = std::nullopt;

// The first row that fits is paid. art/pay_table.png shows the player the same rows.
inline constexpr std::array pay_table{
    PayRow{{Symbol::cruise_liner, Symbol::cruise_liner, Symbol::cruise_liner}, 40},
    PayRow{{Symbol::ferry, Symbol::ferry, Symbol::ferry}, 15},
    PayRow{{Symbol::tug, Symbol::tug, Symbol::tug}, 9},
    PayRow{{Symbol::rowing_boat, Symbol::rowing_boat, Symbol::rowing_boat}, 5},
    PayRow{{Symbol::life_ring, Symbol::life_ring, Symbol::life_ring}, 4},
    PayRow{{Symbol::life_ring, Symbol::life_ring, dash}, 3},
    PayRow{{Symbol::life_ring, dash, dash}, 2},
};

// A reel scores the symbol in its window, but a cruise liner counts only as one of three.
constexpr PayLine pay_line(Position first, Position second, Position third) {
    PayLine line{window_symbol(first), window_symbol(second), window_symbol(third)};
    if (std::ranges::count(line, Symbol::cruise_liner) < std::ssize(line))
        std::ranges::replace(line, Symbol::cruise_liner, Symbol::none);
    return line;
}

constexpr std::int16_t win_for(const PayLine& line) {
    const auto fits = [](std::optional<Symbol> cell, Symbol symbol) {
        return cell == dash || cell == symbol;
    };
    for (const PayRow& row : pay_table)
        if (std::ranges::equal(row.cells, line, fits))
            return row.euros;
    return 0;
}

} // namespace tarlow
