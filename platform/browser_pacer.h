// Holds the browser build to exactly 60 game frames per second whatever the display's rate: the
// page asks at every animation frame how many game frames are due.
#pragma once

#include <cstdint>

struct BrowserPacer {
  double anchorMs = 0;    // when frame 0 of the current run of deadlines was due
  int64_t framesRun = 0;  // frames run since the anchor
  bool started = false;
};

// The game frames to run at an animation frame shown at `nowMs`, and counted as run. An animation
// frame a little early for a deadline still takes its frame, so that a display at 60 Hz or a
// multiple of it, whose animation frames fall on the deadlines, never jitters between none and
// two. After a pause, a hidden tab or a stall of more than `BROWSER_PACER_MAX_LAG_MS` the run of
// deadlines starts again from `nowMs`, with one frame, rather than racing through those missed.
int FramesDueAt(BrowserPacer& pacer, double nowMs);

constexpr double BROWSER_PACER_SLACK_MS = 2;
constexpr double BROWSER_PACER_MAX_LAG_MS = 100;
