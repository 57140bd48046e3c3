#pragma once

// Where the pictures of this folder are found once they are compiled into the executable.
namespace tarlow::art {

inline constexpr auto life_ring = ":/art/life_ring.png";
inline constexpr auto rowing_boat = ":/art/rowing_boat.png";
inline constexpr auto tug = ":/art/tug.png";
inline constexpr auto ferry = ":/art/ferry.png";
inline constexpr auto cruise_liner = ":/art/cruise_liner.png";
inline constexpr auto pay_table = ":/art/pay_table.png";
inline constexpr auto icon_16 = ":/art/icon_16.png";
inline constexpr auto icon_32 = ":/art/icon_32.png";

} // namespace tarlow::art
