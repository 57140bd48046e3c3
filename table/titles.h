#pragma once

#include "toolkit/controls.h"

#include <vector>

namespace tarlow {

// "NORVANE GAME:" in outline capitals, left to right.
std::vector<Segment> top_title();

// "TARLOW" in outline capitals, top to bottom.
std::vector<Segment> side_title();

} // namespace tarlow
