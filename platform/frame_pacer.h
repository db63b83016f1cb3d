// Holds the window build to exactly 60 frames per second whatever the display does.
#pragma once

#include <cstdint>

struct FramePacer {
  int64_t anchorNs = 0;    // when frame 0 of the current run of deadlines was due
  int64_t frameIndex = 0;  // frames shown since the anchor
  bool started = false;
};

// Called right after a frame has been presented, at `nowNs` (any monotonic clock). Returns the
// time until which the caller must wait before the next frame may begin; deadlines advance from
// the previous deadline, never from `nowNs`, so small delays do not accumulate. A frame that ends
// more than `FRAME_PACER_MAX_LAG_NS` late starts a new run of deadlines from `nowNs` instead of
// racing through the missed frames.
int64_t NextFrameDeadline(FramePacer& pacer, int64_t nowNs);

constexpr int64_t FRAME_PACER_MAX_LAG_NS = 100'000'000;
