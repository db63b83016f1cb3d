// The digest every table test holds its table's text against, and the golden replays their
// traces.
#pragma once

#include <cstdint>
#include <string_view>

// FNV-1a, 64 bits, begun at DIGEST_START and fed piece by piece with AddToDigest, so that a text
// too long to hold digests as it would whole.
constexpr uint64_t DIGEST_START = 0xcbf29ce484222325;

inline void AddToDigest(uint64_t& digest, std::string_view text) {
  for (unsigned char byte : text) {
    digest ^= byte;
    digest *= 0x100000001b3;
  }
}

inline uint64_t Digest(std::string_view text) {
  uint64_t hash = DIGEST_START;
  AddToDigest(hash, text);
  return hash;
}
