// Erize's steps on the field: whole tiles, her facing, her pace and her step pictures.
#include <gtest/gtest.h>

#include <sstream>

#include "field/field_items.h"
#include "platform/kit.h"
#include "state/progress.h"
#include "tests/field_fixture.h"

namespace {

TEST_F(FieldTest, AStepRunsToTheNextTileWhateverIsPressedMeanwhile) {
  Frame(PAD_INPUT_DOWN);
  EXPECT_EQ(playerY, 33);
  Frames(10);
  Frames(10, PAD_INPUT_RIGHT);
  Frames(11);
  EXPECT_EQ(playerX, 32);
  EXPECT_EQ(playerY, 64);
  Frames(5);
  EXPECT_EQ(playerY, 64) << "released on the tile, she stands";
  EXPECT_EQ(playerMoving, 0);
}

TEST_F(FieldTest, TheFirstOfDownRightLeftUpChoosesTheFacing) {
  struct Case {
    int pad;
    int x, y;  // where she starts
    int facing;
    int movedX, movedY;  // where she is one frame later
  };
  const Case cases[] = {
      {PAD_INPUT_DOWN | PAD_INPUT_RIGHT, 96, 128, 0, 96, 129},
      {PAD_INPUT_LEFT | PAD_INPUT_UP, 96, 128, 2, 95, 128},
      {PAD_INPUT_LEFT, 32, 32, 2, 32, 32},  // a hedge: she turns toward it and stays
      {PAD_INPUT_UP | PAD_INPUT_RIGHT, 32, 64, 1, 33, 64},
  };
  for (const Case& c : cases) {
    Place(c.x, c.y);
    playerFacing = 3;
    auto calls = Frame(c.pad);
    EXPECT_EQ(playerFacing, c.facing) << c.pad;
    EXPECT_EQ(playerX, c.movedX) << c.pad;
    EXPECT_EQ(playerY, c.movedY) << c.pad;
    if (c.movedX == c.x && c.movedY == c.y) {
      EXPECT_TRUE(Contains(calls, "DrawGraph 32 32 erize1.png#8 1")) << "left row, picture 0";
    }
  }
}

// The step picture of each frame of a walk down, read from the heroine's draw.
int StepPicture(const std::vector<std::string>& calls, const std::string& sheet) {
  for (const std::string& call : calls) {
    size_t at = call.find(sheet + "#");
    if (at != std::string::npos) return std::stoi(call.substr(at + sheet.size() + 1)) % 4;
  }
  return -1;
}

TEST_F(FieldTest, OutfitBDoublesThePaceAndThePictureCadence) {
  struct Case {
    int b;
    const char* sheet;
    int framesPerTile;
    int framesPerPicture;
  };
  const Case cases[] = {{0, "erize1.png", 32, 8}, {1, "erize9b.png", 16, 4}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.sheet);
    Place(32, 32);
    fieldItemTaken[OUTFIT_B] = c.b;
    std::vector<int> pictures;
    for (int frame = 0; frame < 2 * c.framesPerTile; ++frame) {
      pictures.push_back(StepPicture(Frame(PAD_INPUT_DOWN), c.sheet));
      if (frame == c.framesPerTile - 1) {
        EXPECT_EQ(playerY, 64);
      }
    }
    EXPECT_EQ(playerY, 96);
    // After the first step picture, each one shows for the same number of frames, 0 to 3.
    size_t start = 0;
    while (pictures[start] == 0)
      ++start;
    for (size_t i = start; i < pictures.size(); ++i) {
      int expected = (1 + int(i - start) / c.framesPerPicture) % 4;
      EXPECT_EQ(pictures[i], expected) << "frame " << i;
    }
  }
}

}  // namespace
