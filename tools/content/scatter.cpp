/*
 * Hashes a seed with xor-shifts and multiplications, then divides by 2^32 for a fraction below 1.
 */
#include "tools/content/scatter.h"

namespace content {

uint32_t MixBits(uint32_t value) {
  value ^= value >> 16;
  value *= 0x7feb352du;
  value ^= value >> 15;
  value *= 0x846ca68bu;
  value ^= value >> 16;
  return value;
}

double ScatterUnit(uint32_t seed) { return MixBits(seed) / 4294967296.0; }

}  // namespace content
