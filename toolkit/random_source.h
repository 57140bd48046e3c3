#pragma once

#include <functional>

namespace tarlow {

// Each call draws the next value of one sequence, uniform in [0, 1).
using RandomSource = std::function<double()>;

// The sequence starts at the same point in every run, on every platform.
RandomSource standard_random_source();

} // namespace tarlow
