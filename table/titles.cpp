#include "table/titles.h"

#include <map>
#include <string_view>

namespace tarlow {
namespace {

// Letters are drawn on a grid, and everything below is counted in its cells.
constexpr Twips cell = 120;
constexpr float letter_gap = 1;

// The corners of a closed line: a letter's outer edge, or the edge of a hole in it.
using Outline = std::vector<Point>;

struct Glyph {
    float length; // along the line of reading
    std::vector<Outline> outlines;
};

using Typeface = std::map<char, Glyph>;

// clang-format off

// Ten cells high, with strokes of two.
Typeface large_capitals() {
    return {
        {'A', {8,  {{{0,2}, {2,0}, {6,0}, {8,2}, {8,10}, {6,10}, {6,7}, {2,7}, {2,10}, {0,10}},
                    {{2,3}, {3,2}, {5,2}, {6,3}, {6,5}, {2,5}}}}},
        {'E', {8,  {{{0,0}, {8,0}, {8,2}, {2,2}, {2,4}, {6,4}, {6,6}, {2,6}, {2,8}, {8,8}, {8,10},
                     {0,10}}}}},
        {'G', {8,  {{{0,2}, {2,0}, {8,0}, {8,2}, {3,2}, {2,3}, {2,7}, {3,8}, {5,8}, {6,7}, {6,6},
                     {4,6}, {4,4}, {8,4}, {8,8}, {6,10}, {2,10}, {0,8}}}}},
        {'M', {10, {{{0,0}, {2,0}, {5,4}, {8,0}, {10,0}, {10,10}, {8,10}, {8,4}, {5,8}, {2,4},
                     {2,10}, {0,10}}}}},
        {'N', {8,  {{{0,0}, {2,0}, {6,6}, {6,0}, {8,0}, {8,10}, {6,10}, {2,4}, {2,10}, {0,10}}}}},
        {'O', {8,  {{{0,2}, {2,0}, {6,0}, {8,2}, {8,8}, {6,10}, {2,10}, {0,8}},
                    {{2,3}, {3,2}, {5,2}, {6,3}, {6,7}, {5,8}, {3,8}, {2,7}}}}},
        {'R', {8,  {{{0,0}, {6,0}, {8,2}, {8,5}, {6,7}, {8,10}, {6,10}, {4,7}, {2,7}, {2,10},
                     {0,10}},
                    {{2,2}, {5,2}, {6,3}, {6,4}, {5,5}, {2,5}}}}},
        {'V', {8,  {{{0,0}, {2,0}, {4,7}, {6,0}, {8,0}, {5,10}, {3,10}}}}},
        {':', {2,  {{{0,2}, {2,2}, {2,4}, {0,4}},
                    {{0,6}, {2,6}, {2,8}, {0,8}}}}},
        {' ', {1,  {}}},
    };
}

// Three cells wide, with strokes of one. That leaves no room for the three upright strokes of a W,
// so it leans and tapers.
Typeface small_capitals() {
    return {
        {'A', {6, {{{0,1}, {1,0}, {2,0}, {3,1}, {3,6}, {2,6}, {2,4}, {1,4}, {1,6}, {0,6}},
                   {{1,1}, {2,1}, {2,3}, {1,3}}}}},
        {'L', {6, {{{0,0}, {1,0}, {1,5}, {3,5}, {3,6}, {0,6}}}}},
        {'O', {6, {{{0,1}, {1,0}, {2,0}, {3,1}, {3,5}, {2,6}, {1,6}, {0,5}},
                   {{1,1}, {2,1}, {2,5}, {1,5}}}}},
        {'R', {6, {{{0,0}, {2,0}, {3,1}, {3,3}, {2,4}, {3,6}, {2,6}, {1,4}, {1,6}, {0,6}},
                   {{1,1}, {2,1}, {2,3}, {1,3}}}}},
        {'T', {6, {{{0,0}, {3,0}, {3,1}, {2,1}, {2,6}, {1,6}, {1,1}, {0,1}}}}},
        {'W', {6, {{{0,0}, {1,0}, {1,3}, {2,0}, {2,3}, {3,0}, {3,3}, {2,6}, {1,4}, {0,6}}}}},
    };
}

// clang-format on

constexpr Point rightwards{1, 0};
constexpr Point downwards{0, 1};

std::vector<Segment> typeset(std::string_view text, const Typeface& typeface, Point direction) {
    std::vector<Segment> segments;
    float offset = 0;
    const auto in_twips = [&](Point corner) {
        return Point{(corner.x + offset * direction.x) * cell,
                     (corner.y + offset * direction.y) * cell};
    };
    for (const char letter : text) {
        const Glyph& glyph = typeface.at(letter);
        for (const Outline& outline : glyph.outlines) {
            Point previous = outline.back();
            for (const Point corner : outline) {
                segments.push_back({in_twips(previous), in_twips(corner)});
                previous = corner;
            }
        }
        offset += glyph.length + letter_gap;
    }
    return segments;
}

} // namespace

std::vector<Segment> top_title() {
    return typeset("NORVANE GAME:", large_capitals(), rightwards);
}

std::vector<Segment> side_title() {
    return typeset("TARLOW", small_capitals(), downwards);
}

} // namespace tarlow
