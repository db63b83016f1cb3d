#include <algorithm>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "tests/content_fixture.h"
#include "tools/content/script_lines.h"

namespace {

// The smallest box holding every pixel in which the two frames differ.
struct Box {
  int left = 1 << 30, top = 1 << 30, right = -1, bottom = -1;
  bool Empty() const { return right < 0; }
};

Box Difference(const PaintedFrame& a, const PaintedFrame& b) {
  Box box;
  for (int y = 0; y < a.height; ++y) {
    for (int x = 0; x < a.width; ++x) {
      const size_t at = (y * a.width + x) * 4;
      if (!std::equal(&a.pixels[at], &a.pixels[at + 4], &b.pixels[at])) {
        box = {std::min(box.left, x), std::min(box.top, y), std::max(box.right, x),
               std::max(box.bottom, y)};
      }
    }
  }
  return box;
}

TEST(ContentStory, EveryFrameOfTheBonusShowHasItsLineAndNoLineIsLeftOver) {
  for (const char* name : {"kyaraleftup", "kyaraleftdown", "kyararightup", "kyararightdown"}) {
    SCOPED_TRACE(name);
    const content::ScriptLines& lines = content::SheetScript(name);
    ASSERT_EQ(static_cast<int>(lines.size()), CatalogueSheet(SheetFile(name)).frames);
    EXPECT_EQ(lines.begin()->first, 0);
    EXPECT_EQ(lines.rbegin()->first, CatalogueSheet(SheetFile(name)).frames - 1);
  }
}

// A blink laid over an open-eyed frame must change the eyes and nothing else, or the picture
// would jump when the scene swaps frames.
TEST(ContentStory, BlinkFramesChangeOnlyTheEyes) {
  const struct {
    const char* sheet;
    int open, half, shut;
  } blinks[] = {
      {"erizetitlegazou", 0, 1, 2}, {"erizekaiwa", 0, 1, 2},   {"crleokaiwa", 0, 1, 2},
      {"aoishouerize", 0, 1, 2},    {"aoishouerize", 3, 4, 5}, {"crleopatipati", 0, 1, 2},
      {"enderize", 0, 1, 2},        {"enderize", 3, 4, 5},     {"enderize", 6, 7, 8},
      {"enderize", 12, 13, 14},
  };
  for (const auto& [sheet, open, half, shut] : blinks) {
    const PaintedFrame eyesOpen = PaintFrame(SheetFile(sheet), open);
    for (int blink : {half, shut}) {
      SCOPED_TRACE(std::string(sheet) + " frame " + std::to_string(blink));
      const Box changed = Difference(eyesOpen, PaintFrame(SheetFile(sheet), blink));
      ASSERT_FALSE(changed.Empty());
      // The eyes are a strip across the face: wider than tall, and a small part of the picture.
      const int width = changed.right - changed.left + 1, height = changed.bottom - changed.top + 1;
      EXPECT_GT(width, height);
      EXPECT_LT(width * height * 20, eyesOpen.width * eyesOpen.height);
    }
  }
}

// Pictures laid over scenes or over other frames leave clear what lies beneath them.
TEST(ContentStory, OverlaysAreClearWhereTheSceneShowsThrough) {
  const struct {
    const char* sheet;
    int frame;
    int left, top, right, bottom;
  } clear[] = {
      {"erizekaiwa", 0, 0, 0, 12, 12},     // a portrait's top corner, over the room
      {"enderize", 9, 0, 0, 639, 200},     // Shiruco joins at the bottom only
      {"enderize", 10, 300, 0, 440, 130},  // the heart drawn under Crleo shows
      {"kyararightup", 0, 0, 0, 3, 99},    // the host's strip, clear at its left edge
  };
  for (const auto& [sheet, frame, left, top, right, bottom] : clear) {
    SCOPED_TRACE(std::string(sheet) + " frame " + std::to_string(frame));
    const PaintedFrame painted = PaintFrame(SheetFile(sheet), frame);
    int opaque = 0;
    for (int y = top; y <= bottom; ++y) {
      for (int x = left; x <= right; ++x)
        opaque += painted.Alpha(x, y) != 0;
    }
    EXPECT_EQ(opaque, 0);
  }
}

}  // namespace
