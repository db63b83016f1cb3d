#include "platform/frame_pacer.h"

namespace {

constexpr int64_t NS_PER_SECOND = 1'000'000'000;
constexpr int64_t FRAMES_PER_SECOND = 60;

// Computed from the anchor each time rather than by adding a rounded frame length to the last
// deadline, so the rounding of 1/60 s never accumulates.
int64_t DeadlineOfFrame(const FramePacer& pacer, int64_t index) {
  return pacer.anchorNs + index * NS_PER_SECOND / FRAMES_PER_SECOND;
}

void StartRunOfDeadlines(FramePacer& pacer, int64_t nowNs) {
  pacer.anchorNs = nowNs;
  pacer.frameIndex = 0;
  pacer.started = true;
}

}  // namespace

int64_t NextFrameDeadline(FramePacer& pacer, int64_t nowNs) {
  if (!pacer.started) {
    StartRunOfDeadlines(pacer, nowNs);
  } else {
    ++pacer.frameIndex;
    const int64_t lateNs = nowNs - DeadlineOfFrame(pacer, pacer.frameIndex);
    if (lateNs > FRAME_PACER_MAX_LAG_NS) {
      StartRunOfDeadlines(pacer, nowNs);
    }
  }
  return DeadlineOfFrame(pacer, pacer.frameIndex + 1);
}
