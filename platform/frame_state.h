// The state the game's calls run in, kept from frame to frame: the frame count, the blending of
// draws and the random numbers.
#pragma once

#include <cstdint>

namespace kit {

// Frames are counted from 1; ScreenFlip ends one.
int CurrentFrame();
void BeginFrame();
void EndFrame();

// Blending state, read by the canvas.
int DrawAlpha();  // 0..255 for every following draw
void ResetDrawState();

void SeedRandom(uint32_t seed);

}  // namespace kit
