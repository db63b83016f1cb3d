// The state the game's calls run in from frame to frame: the blending of draws and the random
// numbers.
#include <algorithm>
#include <cstdint>

#include "platform/frame_count.h"
#include "platform/frame_state.h"
#include "platform/kit.h"
#include "platform/trace.h"

namespace kit {
namespace {

int blendMode = DX_BLENDMODE_NOBLEND;
int blendParam = 255;

// A small permuted congruential generator: fast, and the same sequence on every machine.
uint64_t randomState = 0;

uint32_t NextRandom() {
  uint64_t old = randomState;
  randomState = old * 6364136223846793005ULL + 1442695040888963407ULL;
  auto xorshifted = static_cast<uint32_t>(((old >> 18u) ^ old) >> 27u);
  auto rot = static_cast<uint32_t>(old >> 59u);
  return (xorshifted >> rot) | (xorshifted << ((-rot) & 31));
}

}  // namespace

void BeginFrame() {
  if (Tracing()) Trace("frame %d", CurrentFrame());
}

int DrawAlpha() { return blendMode == DX_BLENDMODE_ALPHA ? blendParam : 255; }

void ResetDrawState() {
  blendMode = DX_BLENDMODE_NOBLEND;
  blendParam = 255;
  ResetFrameCount();
}

void SeedRandom(uint32_t seed) {
  randomState = 0;
  NextRandom();
  randomState += seed;
  NextRandom();
}

}  // namespace kit

int SetDrawBlendMode(int mode, int param) {
  if (kit::Tracing()) {
    kit::Trace("SetDrawBlendMode %s %d", mode == DX_BLENDMODE_ALPHA ? "alpha" : "noblend", param);
  }
  kit::blendMode = mode == DX_BLENDMODE_ALPHA ? DX_BLENDMODE_ALPHA : DX_BLENDMODE_NOBLEND;
  kit::blendParam = std::clamp(param, 0, 255);
  return 0;
}

int GetRand(int max) {
  if (max <= 0) return 0;
  return static_cast<int>((static_cast<uint64_t>(kit::NextRandom()) * (uint64_t(max) + 1)) >> 32);
}

int SRand(int seed) {
  kit::SeedRandom(static_cast<uint32_t>(seed));
  return 0;
}
