// The frame count, which the trace's window, the headless clock and its input script all read.
#pragma once

namespace kit {

// Frames are counted from 1; ScreenFlip ends one.
int CurrentFrame();
void EndFrame();
void ResetFrameCount();

}  // namespace kit
