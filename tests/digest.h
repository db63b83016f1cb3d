// The digest every table test holds its table's text against.
#pragma once

#include <cstdint>
#include <string_view>

// FNV-1a, 64 bits.
inline uint64_t Digest(std::string_view text) {
  uint64_t hash = 0xcbf29ce484222325;
  for (unsigned char byte : text) {
    hash ^= byte;
    hash *= 0x100000001b3;
  }
  return hash;
}
