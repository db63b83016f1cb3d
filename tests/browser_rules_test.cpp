// The browser build's own rules, which run natively here: its pacing against the displays and
// pauses a player meets, and its controls against the desktop's.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/browser_input.h"
#include "platform/browser_pacer.h"
#include "platform/kit.h"

namespace {

// The frames run at each animation frame of `seconds` of a display at `hertz`, its animation
// frames off their vsync by up to `jitterMs` either way.
std::vector<int> FramesPerAnimationFrame(double hertz, double seconds, double jitterMs) {
  BrowserPacer pacer;
  std::vector<int> frames;
  const double start = 123456.789;
  for (int tick = 0; tick < int(hertz * seconds); ++tick) {
    const double jitter = jitterMs * std::sin(tick * 2.39996);
    frames.push_back(FramesDueAt(pacer, start + tick * 1000.0 / hertz + jitter));
  }
  return frames;
}

TEST(BrowserPacer, RunsSixtyFramesASecondOnEveryDisplayWithoutBursts) {
  struct Display {
    double hertz;
    int fewest, most;  // frames run at one animation frame
  };
  // 60 Hz and its multiples never jitter; a display a little slow, as 59.94 Hz is, needs two
  // frames about once in fifteen seconds, and jitter then may leave the next animation frame none.
  const Display displays[] = {
      {60, 1, 1}, {120, 0, 1}, {144, 0, 1}, {240, 0, 1}, {59.94, 0, 2}, {75, 0, 1}, {50, 1, 2},
  };
  for (const Display& display : displays) {
    std::vector<int> frames = FramesPerAnimationFrame(display.hertz, 20, 0.5);
    int total = 0;
    for (int count : frames)
      total += count;
    EXPECT_NEAR(total, 1200, 1) << display.hertz << " Hz";
    EXPECT_EQ(*std::min_element(frames.begin(), frames.end()), display.fewest) << display.hertz;
    EXPECT_EQ(*std::max_element(frames.begin(), frames.end()), display.most) << display.hertz;
  }
}

TEST(BrowserPacer, AfterAHiddenTabOrAStallItGoesOnWithOneFrame) {
  for (double gapMs : {150.0, 5000.0, 3600000.0}) {
    BrowserPacer pacer;
    for (int tick = 0; tick < 60; ++tick)
      FramesDueAt(pacer, tick * 1000.0 / 60);
    const double back = 59 * 1000.0 / 60 + gapMs;
    EXPECT_EQ(FramesDueAt(pacer, back), 1) << gapMs;
    EXPECT_EQ(FramesDueAt(pacer, back + 1000.0 / 60), 1) << gapMs;
  }
  // A short hitch is made up, so the game's clock keeps to the wall's.
  BrowserPacer pacer;
  FramesDueAt(pacer, 0);
  EXPECT_EQ(FramesDueAt(pacer, 50), 3);
}

TEST(BrowserInput, KeysAndPadButtonsAreTheDesktopsControls) {
  const std::pair<const char*, int> keys[] = {
      {"ArrowDown", PAD_INPUT_DOWN},
      {"ArrowLeft", PAD_INPUT_LEFT},
      {"ArrowRight", PAD_INPUT_RIGHT},
      {"ArrowUp", PAD_INPUT_UP},
      {"KeyZ", PAD_INPUT_1},
      {"KeyX", PAD_INPUT_2},
      {"KeyC", PAD_INPUT_3},
      {"KeyA", PAD_INPUT_4},
      {"KeyS", PAD_INPUT_5},
      {"KeyD", PAD_INPUT_6},
      {"KeyQ", PAD_INPUT_7},
      {"KeyW", PAD_INPUT_8},
      {"Space", PAD_INPUT_10},
      {"KeyY", 0},
      {"Escape", 0},
      {"Enter", 0},
      {"", 0},
  };
  for (const auto& [code, bit] : keys)
    EXPECT_EQ(PadBitOfKey(code), bit) << code;

  const std::pair<int, int> buttons[] = {
      {0, PAD_INPUT_1},
      {1, PAD_INPUT_2},
      {2, PAD_INPUT_3},
      {3, PAD_INPUT_4},
      {4, PAD_INPUT_5},
      {5, PAD_INPUT_6},
      {6, 0},
      {8, PAD_INPUT_7},
      {9, PAD_INPUT_10},
      {12, PAD_INPUT_UP},
      {13, PAD_INPUT_DOWN},
      {14, PAD_INPUT_LEFT},
      {15, PAD_INPUT_RIGHT},
      {16, 0},
      {-1, 0},
  };
  for (const auto& [button, bit] : buttons)
    EXPECT_EQ(PadBitOfPadButton(button), bit) << button;

  EXPECT_EQ(PadBitsOfStick(0.4, -0.4), 0) << "inside the dead zone";
  EXPECT_EQ(PadBitsOfStick(-0.9, 0.9), PAD_INPUT_LEFT | PAD_INPUT_DOWN);
  EXPECT_EQ(PadBitsOfStick(0.9, -0.9), PAD_INPUT_RIGHT | PAD_INPUT_UP);
}

}  // namespace
