#include "toolkit/random_source.h"

#include <random>

namespace tarlow {

// The standard distributions differ between libraries, and some can round up to 1. Dividing 32 bits
// by 2^32 is exact in a double, so it does neither.
RandomSource standard_random_source() {
    return [engine = std::mt19937{}]() mutable { return static_cast<double>(engine()) / 0x1p32; };
}

} // namespace tarlow
