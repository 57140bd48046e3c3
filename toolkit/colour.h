#pragma once

#include <QColor>

#include <cstdint>

namespace tarlow {

// Written 0x00BBGGRR: blue in the high byte, red in the low one.
enum class Colour : std::uint32_t {
    black = 0x00000000,
    blue = 0x00FF0000,
    button_face = 0x00E0E0E0,
    cyan = 0x00FFFF00,
    dark_orange = 0x000040C0,
    green = 0x0000FF00,
    grey = 0x00C0C0C0,
    magenta = 0x00FF00FF,
    orange = 0x000080FF,
    red = 0x000000FF,
    yellow = 0x0000FFFF,
};

inline QColor to_qcolor(Colour colour) {
    const auto bgr = static_cast<int>(colour);
    return {bgr & 0xFF, (bgr >> 8) & 0xFF, bgr >> 16};
}

} // namespace tarlow
