/*
 * Checks painted frames pixel by pixel: that walking creatures look different as they turn, and
 * that the tongue reaches as far as its frame number says. The frames come from PaintFrame, one at
 * a time, and are compared whole or scanned by alpha.
 */
#include <algorithm>
#include <cstdint>
#include <vector>

#include <gtest/gtest.h>

#include "tests/content_fixture.h"

namespace {

PaintedFrame MirroredLeftToRight(const PaintedFrame& frame) {
  PaintedFrame mirrored = frame;
  for (int y = 0; y < frame.height; ++y) {
    for (int x = 0; x < frame.width; ++x) {
      // Pixel x goes to width - 1 - x, so in a row 32 wide 0 lands on 31; its four bytes move
      // together to keep the channels in order.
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
      const PaintedFrame down = PaintFrame(sheet, DOWN + step);
      const PaintedFrame right = PaintFrame(sheet, RIGHT + step);
      const PaintedFrame up = PaintFrame(sheet, UP + step);
      EXPECT_NE(down, right);
      EXPECT_NE(down, up);
      EXPECT_NE(right, up);
      // A symmetric picture would make the mirror check below prove nothing.
      EXPECT_NE(right, MirroredLeftToRight(right));
      EXPECT_EQ(PaintFrame(sheet, LEFT + step), MirroredLeftToRight(right));
    }
  }
}

// The game hurts the heroine where the tongue's tip is, 8 pixels further along each frame: the
// picture must end there too.
TEST(ContentCreatures, TheTonguesTipIsWhereItHurts) {
  for (const int frame : {3, 10, 31, 55}) {
    SCOPED_TRACE(frame);
    const PaintedFrame tongue = PaintFrame("aaabbb/beronobiru.png", frame);
    int rightmost = -1;
    for (int y = 0; y < tongue.height; ++y) {
      for (int x = 0; x < tongue.width; ++x) {
        if (tongue.Alpha(x, y) != 0) rightmost = std::max(rightmost, x);
      }
    }
    // Frame 3 must end within pixels 24 to 31 and frame 55 within 440 to 447; a blank picture
    // leaves -1 and fails.
    EXPECT_GE(rightmost, 8 * frame);
    EXPECT_LT(rightmost, 8 * frame + 8);
  }
}

}  // namespace
