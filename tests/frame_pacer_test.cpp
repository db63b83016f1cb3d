/*
 * Checks the frame pacer on a simulated clock, where no real time passes and deadlines can be
 * compared to the nanosecond. The first present anchors a grid of sixtieths of a second, and each
 * expected deadline is computed from that anchor, not added to the one before. One test varies the
 * display's refresh and the other delays a single frame, which shows when the grid is kept and
 * when a new anchor replaces it.
 */
#include "platform/frame_pacer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>

namespace {

constexpr int64_t SECOND_NS = 1'000'000'000;
constexpr int64_t RENDER_NS = 3'000'000;
constexpr int64_t CLOCK_ORIGIN_NS = 7'654'321'987;

// Where frame `index` of a run of deadlines anchored at `anchorNs` may begin.
int64_t FrameStart(int64_t anchorNs, int64_t index) { return anchorNs + index * SECOND_NS / 60; }

// The window build's loop on a simulated clock: wait for the deadline, render, present (which a
// driver that forces vsync holds until the display's next refresh), then ask for the next deadline.
struct SimulatedLoop {
  FramePacer pacer;
  int64_t refreshNs = 0;  // 0: presenting returns at once
  int64_t nowNs = CLOCK_ORIGIN_NS;
  int64_t deadlineNs = CLOCK_ORIGIN_NS;

  int64_t PresentAt(int64_t presentNs) {
    nowNs = HeldUntilRefresh(presentNs);
    deadlineNs = NextFrameDeadline(pacer, nowNs);
    return deadlineNs;
  }

  int64_t RunFrame() { return PresentAt(std::max(nowNs, deadlineNs) + RENDER_NS); }

  int64_t HeldUntilRefresh(int64_t presentNs) const {
    if (refreshNs == 0) {
      return presentNs;
    }
    // Rounds up to a multiple of the refresh, and a time already on one stays. With a refresh of
    // 16,666,666 ns, 20,000,000 becomes 33,333,332.
    return (presentNs + refreshNs - 1) / refreshNs * refreshNs;
  }
};

TEST(FramePacer, HoldsSixtyFramesPerSecondWhateverTheDisplayRefreshes) {
  struct Display {
    const char* name;
    int64_t refreshNs;
  };
  const Display displays[] = {
      {"no vsync", 0},
      {"60 Hz", SECOND_NS / 60},
      {"59.94 Hz", SECOND_NS * 1001 / 60'000},
      {"75 Hz", SECOND_NS / 75},
      {"120 Hz", SECOND_NS / 120},
      {"144 Hz", SECOND_NS / 144},
  };
  for (const Display& display : displays) {
    SCOPED_TRACE(display.name);
    SimulatedLoop loop;
    loop.refreshNs = display.refreshNs;
    loop.PresentAt(CLOCK_ORIGIN_NS);
    // Read back from the loop because a refresh may hold the first present past CLOCK_ORIGIN_NS,
    // and the deadlines count from the held time.
    const int64_t firstPresentNs = loop.nowNs;
    for (int frame = 1; frame <= 10 * 60; ++frame) {
      ASSERT_EQ(loop.RunFrame(), FrameStart(firstPresentNs, frame + 1)) << "frame " << frame;
    }
  }
}

TEST(FramePacer, KeepsItsDeadlinesThroughALateFrameAndRestartsAfterAStall) {
  struct LateFrame {
    const char* name;
    int64_t lateNs;  // after the deadline the frame began from
    bool restarts;
  };
  const LateFrame cases[] = {
      {"a little late", 500'000, false},
      {"a whole frame late", SECOND_NS / 60, false},
      {"as late as allowed", FRAME_PACER_MAX_LAG_NS, false},
      {"just too late", FRAME_PACER_MAX_LAG_NS + 1, true},
      {"stalled for two seconds", 2 * SECOND_NS, true},
  };
  for (const LateFrame& late : cases) {
    SCOPED_TRACE(late.name);
    SimulatedLoop loop;
    loop.PresentAt(CLOCK_ORIGIN_NS);
    for (int frame = 1; frame < 10; ++frame) {
      loop.RunFrame();
    }
    const int64_t lateFrameDeadlineNs = loop.deadlineNs;
    loop.PresentAt(lateFrameDeadlineNs + late.lateNs);

    int64_t anchorNs = CLOCK_ORIGIN_NS;
    // The first present and nine frames lead to deadline 10, so the late present must give 11.
    // After a restart it is itself the anchor and gives 1.
    int64_t nextFrame = 11;
    if (late.restarts) {
      anchorNs = loop.nowNs;
      nextFrame = 1;
    }
    // Pass 0 checks the deadline the late present returned, before another frame runs.
    for (int frame = 0; frame <= 30; ++frame) {
      if (frame > 0) {
        loop.RunFrame();
      }
      ASSERT_EQ(loop.deadlineNs, FrameStart(anchorNs, nextFrame + frame)) << "frame " << frame;
      if (late.restarts) {
        ASSERT_GT(loop.deadlineNs, loop.nowNs) << "frame " << frame << " would race to catch up";
      }
    }
  }
}

}  // namespace
