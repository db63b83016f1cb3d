/*
 * Scans every range without stopping early; {0, 9, 4, 1} gives frame 7 at t = 3.
 */
#include "common/timed_frames.h"

bool SelectTimedFrame(std::span<const TimedFrame> ranges, int t, int32_t& frame) {
  bool held = false;
  for (const TimedFrame& range : ranges) {
    if (t < range.first || t > range.last) continue;
    frame = range.frame + range.perStep * t;
    held = true;
  }
  return held;
}
