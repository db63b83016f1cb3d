// Control of the headless kit: no window, no audio device, a virtual clock and scripted input.
// Used by the headless runner, the tests and the benchmarks.
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace headless {

// The buttons held from `frame` on, until the next change.
struct InputChange {
  int frame = 1;
  int padBits = 0;
  bool escape = false;
};

struct SoundState {
  bool playing = false;
  bool looping = false;
  int plays = 0;
  int volume = 255;
};

// Back to a fresh kit: no pictures, sounds or input, frame 1, clock 0, random seed 0.
void Reset();

void SetInputScript(std::vector<InputChange> changes);
// Holds these buttons from the current frame on, replacing the script.
void Hold(int padBits, bool escape = false);

// During frame n (from 1) the clock reads start + (n - 1) * 1000 / 60 milliseconds.
void SetClockStart(int milliseconds);
// ProcessMessage reports the window closed once this many frames have been run; 0 for never.
void SetFrameLimit(int frames);
void AddScreenshot(int frame, std::string path);
// Composites only the frames a screenshot is taken of: every frame starts from a cleared canvas,
// so the others' draws need only be checked and traced. Off by default and after Reset.
void CompositeOnlyForScreenshots(bool only);
// The first screenshot that could not be written; empty while every one has been.
const std::string& UnwrittenScreenshot();

// Called at the end of every frame, after its screenshots, with the frame's number.
void OnFrameEnd(std::function<void(int frame)> hook);

const SoundState& Sound(int handle);

}  // namespace headless
