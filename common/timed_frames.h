// Pictures chosen by ranges of a scene's timeline.
#pragma once

#include <cstdint>
#include <span>

// Within first..last (inclusive) the picture is frame + perStep * t.
struct TimedFrame {
  int first;
  int last;
  int frame;
  int perStep = 0;
};

// Sets `frame` by each range that holds t, in order, so at a boundary shared by two ranges the
// later wins; when none holds, `frame` keeps the picture chosen last. True if a range held.
bool SelectTimedFrame(std::span<const TimedFrame> ranges, int t, int32_t& frame);
