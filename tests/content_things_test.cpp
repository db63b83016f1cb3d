/*
 * Checks the painted pixels of items, shots, gauges, side panels and keys. Each test paints frames
 * through PaintFrame and compares alpha values or whole pixels, with no stored reference pictures:
 * a frame is judged by itself or against another frame. Pixels are four bytes each, row after row,
 * with alpha last. Frame counts come from the catalogue, except where a test names the frames it
 * needs.
 */
#include <algorithm>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "tests/content_fixture.h"

namespace {

// Counts every pixel that is not fully clear, so a faint, half-transparent one counts as much as a
// solid one.
int OpaquePixels(const PaintedFrame& frame) {
  int count = 0;
  for (int y = 0; y < frame.height; ++y) {
    for (int x = 0; x < frame.width; ++x) {
      count += frame.Alpha(x, y) > 0;
    }
  }
  return count;
}

// Only the test that each frame shows something walks this list; the tests below name their own
// sheets, so a new shot or gauge has to be added there as well.
constexpr std::string_view THINGS[] = {
    "aaabbb/kagi.png",
    "aaabbb/kagiget.png",
    "aaabbb/ochacoffee.png",
    "aaabbb/hartmegusuri.png",
    "aaabbb/gethartmegusuri.png",
    "aaabbb/tama.png",
    "aaabbb/tamawo.png",
    "aaabbb/s_shabon.png",
    "aaabbb/royalshabontea.png",
    "aaabbb/enogu_dan.png",
    "aaabbb/konpeitou.png",
    "aaabbb/shirucobom.png",
    "aaabbb/shirucobom2.png",
    "aaabbb/lasttry.png",
    "aaabbb/tiisaihosi.png",
    "aaabbb/erizebompower.png",
    "aaabbb/crleomagicpower.png",
    "aaabbb/toraiangle.png",
    "aaabbb/traianglehaikei.png",
    "aaabbb/traianglehaikei2.png",
};

TEST(ContentThings, EveryFrameShowsSomething) {
  for (const std::string_view file : THINGS) {
    for (int frame = 0; frame < CatalogueSheet(file).frames; ++frame) {
      EXPECT_GT(OpaquePixels(PaintFrame(file, frame)), 0) << file << " frame " << frame;
    }
  }
}

// Shots and overlays are drawn over the room, some from their centre: nothing may touch the
// cell's edge, where it would be cut off.
TEST(ContentThings, ShotsStayClearOfTheirCellsEdge) {
  constexpr std::string_view SHOTS[] = {
      "aaabbb/tama.png",        "aaabbb/s_shabon.png",   "aaabbb/royalshabontea.png",
      "aaabbb/enogu_dan.png",   "aaabbb/konpeitou.png",  "aaabbb/shirucobom.png",
      "aaabbb/shirucobom2.png", "aaabbb/toraiangle.png",
  };
  for (const std::string_view file : SHOTS) {
    for (int frame = 0; frame < CatalogueSheet(file).frames; ++frame) {
      const PaintedFrame painted = PaintFrame(file, frame);
      for (int i = 0; i < painted.width; ++i) {
        // Asserting ends the test at the first pixel that touches an edge, instead of repeating
        // the message along the whole side.
        ASSERT_EQ(int{painted.Alpha(i, 0)}, 0) << file << " frame " << frame;
        ASSERT_EQ(int{painted.Alpha(i, painted.height - 1)}, 0) << file << " frame " << frame;
      }
      for (int i = 0; i < painted.height; ++i) {
        ASSERT_EQ(int{painted.Alpha(0, i)}, 0) << file << " frame " << frame;
        ASSERT_EQ(int{painted.Alpha(painted.width - 1, i)}, 0) << file << " frame " << frame;
      }
    }
  }
}

// A gauge's frames are its fill levels: each step shows more of the fill than the one before.
TEST(ContentThings, GaugesFillStepByStep) {
  struct Group {
    std::string_view file;
    int first;
    int steps;
  };
  // The first sheet holds three gauges of 7 frames one after another, starting at frames 0, 7 and
  // 14, so each is measured against its own empty frame.
  constexpr Group GROUPS[] = {
      {"aaabbb/erizebompower.png", 0, 7},
      {"aaabbb/erizebompower.png", 7, 7},
      {"aaabbb/erizebompower.png", 14, 7},
      {"aaabbb/crleomagicpower.png", 0, 16},
  };
  for (const Group& group : GROUPS) {
    const PaintedFrame empty = PaintFrame(group.file, group.first);
    int previous = 0;
    // Starts at 1 because frame `first` is the empty gauge itself.
    for (int step = 1; step < group.steps; ++step) {
      const PaintedFrame painted = PaintFrame(group.file, group.first + step);
      int changed = 0;
      for (size_t i = 0; i < painted.pixels.size(); i += 4) {
        changed += !std::equal(&painted.pixels[i], &painted.pixels[i + 4], &empty.pixels[i]);
      }
      // The comparison is strict: counts of 10, 20 and 20 changed pixels would fail at the third,
      // since the player could not tell those two levels apart by the amount of fill.
      EXPECT_GT(changed, previous) << group.file << " frame " << group.first + step;
      previous = changed;
    }
  }
}

TEST(ContentThings, SidePanelsMirrorEachOther) {
  for (int frame = 0; frame < CatalogueSheet("aaabbb/traianglehaikei.png").frames; ++frame) {
    const PaintedFrame left = PaintFrame("aaabbb/traianglehaikei.png", frame);
    // Not const, because it is flipped in place before being compared with the left panel.
    PaintedFrame right = PaintFrame("aaabbb/traianglehaikei2.png", frame);
    for (int y = 0; y < right.height; ++y) {
      uint8_t* row = &right.pixels[y * right.width * 4];
      // Stops at the middle, as going on would swap every pixel back. In a row 4 wide, pixel 0
      // trades with 3 and 1 with 2; four bytes move together so the colour channels keep their
      // order.
      for (int x = 0; x < right.width / 2; ++x) {
        std::swap_ranges(row + x * 4, row + x * 4 + 4, row + (right.width - 1 - x) * 4);
      }
    }
    EXPECT_EQ(left, right) << "frame " << frame;
  }
}

// Every door's key, and its icon, looks different, so the player can tell which are missing.
TEST(ContentThings, EveryDoorsKeyIsDistinct) {
  constexpr int KEY_COUNT = 9;
  for (const std::string_view file : {"aaabbb/kagi.png", "aaabbb/kagiget.png"}) {
    std::vector<PaintedFrame> keys;
    keys.reserve(KEY_COUNT);
    for (int frame = 0; frame < KEY_COUNT; ++frame) {
      keys.push_back(PaintFrame(file, frame));
    }
    for (int one = 0; one < KEY_COUNT; ++one) {
      // Starting after `one` compares each pair once and never a key with itself: 9 x 8 / 2 = 36
      // pairs for each sheet.
      for (int other = one + 1; other < KEY_COUNT; ++other) {
        EXPECT_NE(keys[one], keys[other]) << file << " keys " << one << " and " << other;
      }
    }
  }
}

}  // namespace
