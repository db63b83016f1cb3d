#include "platform/browser_pacer.h"

namespace {

constexpr double FRAME_MS = 1000.0 / 60;

// From the anchor each time, so that the rounding of 1/60 s never accumulates.
double Deadline(const BrowserPacer& pacer, int64_t frame) {
  return pacer.anchorMs + double(frame) * FRAME_MS;
}

}  // namespace

int FramesDueAt(BrowserPacer& pacer, double nowMs) {
  if (!pacer.started || nowMs - Deadline(pacer, pacer.framesRun) > BROWSER_PACER_MAX_LAG_MS) {
    pacer = {nowMs, 0, true};
  }
  int due = 0;
  while (Deadline(pacer, pacer.framesRun + due) <= nowMs + BROWSER_PACER_SLACK_MS)
    ++due;
  pacer.framesRun += due;
  return due;
}
