// Fixed integer hashing for scattered details (petals, sparkles, flecks in a floor), so they
// land in the same places on every machine; the standard library's distributions may differ
// from one implementation to the next.
#pragma once

#include <cstdint>

namespace content {

// Mixes every bit of `value` into every bit of the result.
uint32_t MixBits(uint32_t value);

// A number in [0, 1) that looks random but depends only on `seed`.
double ScatterUnit(uint32_t seed);

}  // namespace content
