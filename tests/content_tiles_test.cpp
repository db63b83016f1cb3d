#include <cstdint>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "tests/content_fixture.h"

namespace {

struct Frame {
  const char* sheet;
  int frame;
};

// These are laid with transparency off, as background fills, as the darkness, as the prologue's
// ground and as the conversation room's carpets: a clear pixel there would punch a hole.
TEST(ContentTiles, PicturesLaidOpaqueCoverTheirWholeCell) {
  const Frame cases[] = {
      {"soto", 0},  {"soto", 1},   {"soto", 2},   {"soto", 5},   {"soto", 6},
      {"soto", 7},  {"yuka2", 1},  {"yuka2", 2},  {"yuka2", 3},  {"yuka2", 5},
      {"yuka2", 8}, {"juutan", 0}, {"juutan", 1}, {"juutan", 2}, {"mapchip", 0},
  };
  for (const Frame& tile : cases) {
    SCOPED_TRACE(std::string(tile.sheet) + " " + std::to_string(tile.frame));
    const PaintedFrame painted = PaintFrame(SheetFile(tile.sheet), tile.frame);
    int clear = 0;
    for (int y = 0; y < painted.height; ++y) {
      for (int x = 0; x < painted.width; ++x)
        clear += painted.Alpha(x, y) != 255;
    }
    EXPECT_EQ(clear, 0);
  }
}

// The darkness is laid on a grid that follows the heroine's lamp pixel by pixel; any pattern in
// it would show that grid sliding over the map.
TEST(ContentTiles, DarknessIsOneDarkColour) {
  const std::vector<uint8_t> pixels = PaintFrame("aaabbb/mapchip.png", 0).pixels;
  for (size_t i = 0; i < pixels.size(); i += 4) {
    ASSERT_EQ(std::vector<uint8_t>(pixels.begin() + i, pixels.begin() + i + 4),
              std::vector<uint8_t>(pixels.begin(), pixels.begin() + 4));
  }
  EXPECT_LT(pixels[0] + pixels[1] + pixels[2], 3 * 64);
}

// Door k is closed in frame k and open in frame k + 8: closed, it fills its doorway; open, the
// floor shows through the middle of it.
TEST(ContentTiles, OpenDoorsShowTheFloorThroughTheirMiddleAndClosedOnesDoNot) {
  for (int door = 0; door < 8; ++door) {
    SCOPED_TRACE(door);
    const PaintedFrame closed = PaintFrame("aaabbb/door.png", door);
    const PaintedFrame open = PaintFrame("aaabbb/door.png", door + 8);
    for (int y = 8; y < 24; ++y) {
      EXPECT_EQ(closed.Alpha(16, y), 255);
      EXPECT_EQ(open.Alpha(16, y), 0);
    }
  }
}

}  // namespace
