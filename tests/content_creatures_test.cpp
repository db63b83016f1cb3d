#include <algorithm>
#include <cstdint>
#include <vector>

#include <gtest/gtest.h>

#include "tools/content/painters.h"

namespace {

// One frame painted alone into a cell of its own, RGBA8.
struct Frame {
  int width;
  int height;
  std::vector<uint8_t> pixels;

  uint8_t Alpha(int x, int y) const { return pixels[(y * width + x) * 4 + 3]; }
  bool operator==(const Frame&) const = default;
};

Frame Paint(const char* sheetFile, int frame, int width, int height) {
  Frame painted{width, height, std::vector<uint8_t>(static_cast<size_t>(width * height * 4), 0)};
  const content::FrameCanvas canvas{painted.pixels.data(), width, height, width * 4};
  content::PainterFor(sheetFile)({"", 0, frame}, canvas);
  return painted;
}

Frame MirroredLeftToRight(const Frame& frame) {
  Frame mirrored = frame;
  for (int y = 0; y < frame.height; ++y) {
    for (int x = 0; x < frame.width; ++x) {
      std::copy_n(&frame.pixels[(y * frame.width + x) * 4], 4,
                  &mirrored.pixels[(y * frame.width + frame.width - 1 - x) * 4]);
    }
  }
  return mirrored;
}

TEST(ContentCreatures, WalkersShowEachWayTheyGoAndLeftIsRightMirrored) {
  const char* walkers[] = {"aaabbb/hiyoko.png", "aaabbb/usakingyo.png", "aaabbb/usasheep.png",
                           "aaabbb/usaking.png", "aaabbb/rozariomorikou.png"};
  constexpr int DOWN = 0, RIGHT = 4, LEFT = 8, UP = 12;
  for (const char* sheet : walkers) {
    SCOPED_TRACE(sheet);
    for (int step = 0; step < 4; ++step) {
      const Frame down = Paint(sheet, DOWN + step, 32, 32);
      const Frame right = Paint(sheet, RIGHT + step, 32, 32);
      const Frame up = Paint(sheet, UP + step, 32, 32);
      EXPECT_NE(down, right);
      EXPECT_NE(down, up);
      EXPECT_NE(right, up);
      EXPECT_NE(right, MirroredLeftToRight(right));
      EXPECT_EQ(Paint(sheet, LEFT + step, 32, 32), MirroredLeftToRight(right));
    }
  }
}

// The game hurts the heroine where the tongue's tip is, 8 pixels further along each frame: the
// picture must end there too.
TEST(ContentCreatures, TheTonguesTipIsWhereItHurts) {
  for (const int frame : {3, 10, 31, 55}) {
    SCOPED_TRACE(frame);
    const Frame tongue = Paint("aaabbb/beronobiru.png", frame, 448, 32);
    int rightmost = -1;
    for (int y = 0; y < tongue.height; ++y) {
      for (int x = 0; x < tongue.width; ++x) {
        if (tongue.Alpha(x, y) != 0) rightmost = std::max(rightmost, x);
      }
    }
    EXPECT_GE(rightmost, 8 * frame);
    EXPECT_LT(rightmost, 8 * frame + 8);
  }
}

}  // namespace
