#pragma once

#include <QRect>

#include <cmath>

namespace tarlow {

// The unit of every place and size, 1440 to the inch. Whole numbers of twips add up exactly.
using Twips = float;

struct Point {
    Twips x;
    Twips y;
};

struct Size {
    Twips width;
    Twips height;
};

struct Rect {
    Twips left;
    Twips top;
    Twips width;
    Twips height;
};

// These are device-independent pixels, so on a dense screen the whole window scales as one.
inline constexpr Twips twips_per_pixel = 15;

inline int to_pixels(Twips length) {
    return static_cast<int>(std::lround(length / twips_per_pixel));
}

// Place and size are rounded separately. Rounding each edge would make a moving picture box one
// pixel taller than its picture at some tops.
inline QRect to_pixels(Rect rect) {
    return {to_pixels(rect.left), to_pixels(rect.top), to_pixels(rect.width),
            to_pixels(rect.height)};
}

} // namespace tarlow
