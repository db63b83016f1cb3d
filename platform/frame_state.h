// The state the game's calls run in, kept from frame to frame: the blending of draws and the
// random numbers.
#pragma once

#include <cstdint>

namespace kit {

// Opens the frame in the trace.
void BeginFrame();

// Blending state, read by the canvas.
int DrawAlpha();  // 0..255 for every following draw
// Also counts frames from 1 again.
void ResetDrawState();

void SeedRandom(uint32_t seed);

}  // namespace kit
