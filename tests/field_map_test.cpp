// The field map's stored tiles, the camera, doors as walls, and the darkness.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <sstream>

#include "field/field_items.h"
#include "field/field_map.h"
#include "platform/headless/headless.h"
#include "platform/kit.h"
#include "state/asset_handles.h"
#include "state/progress.h"
#include "tests/field_fixture.h"

namespace {

TEST(FieldMap, HoldsItsStoredTiles) {
  int32_t stored[FIELD_ROWS][FIELD_COLUMNS];
  memcpy(stored, fieldMap, sizeof stored);
  // Cells the game writes: the doors hold 0 in the stored map, and a continue with outfit G
  // leaves 164, 0, 0 around the warp.
  for (const Door& door : DOORS)
    stored[door.row][door.column] = 0;
  if (stored[20][23] == 164 && stored[22][23] == 0 && stored[22][31] == 0) {
    stored[20][23] = 0;
    stored[22][23] = 539;
    stored[22][31] = 539;
  }
  // Plain and position-weighted sums of the tiles as drawn up for the level: any one wrong
  // cell changes the second.
  int64_t sum = 0, weighted = 0;
  for (int row = 0; row < FIELD_ROWS; ++row) {
    for (int column = 0; column < FIELD_COLUMNS; ++column) {
      sum += stored[row][column];
      weighted += int64_t(row * FIELD_COLUMNS + column + 1) * stored[row][column];
    }
  }
  EXPECT_EQ(sum, 780420);
  EXPECT_EQ(weighted, 1051679699);
}

TEST_F(FieldTest, TheCameraStopsAtTheMapsEdges) {
  struct Case {
    int x, y, cameraX, cameraY;
  };
  const Case cases[] = {
      {32, 32, 0, 0},
      {1824, 1344, 1280, 960},
      {640, 480, 320, 240},
      {1824, 64, 1280, 0},
  };
  for (const Case& c : cases) {
    Place(c.x, c.y);
    auto calls = Frame();
    EXPECT_EQ(cameraX, c.cameraX) << c.x;
    EXPECT_EQ(cameraY, c.cameraY) << c.y;
    std::ostringstream heroine;
    heroine << "DrawGraph " << c.x - c.cameraX << " " << c.y - c.cameraY << " erize1.png#0 1";
    EXPECT_TRUE(Contains(calls, heroine.str())) << heroine.str();
  }
}

TEST_F(FieldTest, AClosedDoorIsAWallUntilItsKeyOpensIt) {
  Place(160, 128);  // tile (4, 5), below door 1 and its trigger tile
  Frames(40, PAD_INPUT_UP);
  EXPECT_EQ(playerY, 128);
  EXPECT_EQ(playerFacing, 3);
  EXPECT_EQ(fieldMap[3][5], 600);

  fieldItemTaken[0] = 1;
  Frames(32, PAD_INPUT_UP);
  EXPECT_EQ(fieldMap[3][5], 50);
  EXPECT_EQ(playerY, 96) << "she walked into the open door's cell";
  EXPECT_EQ(headless::Sound(bgmDoorSound).plays, 1);
}

// Whether the screen pixel (x, y) lies under a darkness tile drawn in these calls.
bool Dark(const std::vector<std::string>& calls, int x, int y) {
  for (const std::string& call : calls) {
    std::istringstream words(call);
    std::string verb, picture;
    int left, top, transparent;
    if (!(words >> verb >> left >> top >> picture >> transparent)) continue;
    if (verb != "DrawGraph" || picture != "mapchip.png#0" || transparent != 0) continue;
    if (x >= left && x < left + 32 && y >= top && y < top + 32) return true;
  }
  return false;
}

struct Light {
  int x, y;
  bool dark;
};

TEST_F(FieldTest, LampsLightAWindowThatFollowsTheHeroineInTheOffice) {
  struct Case {
    const char* name;
    int lamps[3];
    std::vector<Light> points;
  };
  // The heroine walks right from (640, 1152); on the ninth frame the darkness is laid around
  // (648, 1152), that is screen (320, 240) under a camera at (328, 912). Row 29, the wall above
  // the office, shows at screen y 16 to 47; the grounds end at screen y 15.
  const Case cases[] = {
      {"no lamp", {0, 0, 0}, {{320, 240, true}, {100, 30, false}, {100, 10, true}}},
      {"first lamp",
       {1, 0, 0},
       {{256, 176, false},
        {415, 335, false},
        {255, 240, true},
        {416, 240, true},
        {320, 175, true},
        {320, 336, true},
        {100, 30, true},
        {100, 10, true}}},
      {"second lamp",
       {1, 1, 0},
       {{160, 112, false},
        {479, 399, false},
        {159, 240, true},
        {480, 240, true},
        {320, 111, true},
        {320, 400, true}}},
      {"second lamp alone", {0, 1, 0}, {{160, 112, false}, {159, 240, true}}},
      {"third lamp", {0, 1, 1}, {{10, 470, false}, {630, 100, false}, {100, 10, true}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    inOffice = 1;
    for (int lamp = 0; lamp < 3; ++lamp)
      fieldItemTaken[FIRST_LAMP + lamp] = c.lamps[lamp];
    Place(640, 1152);
    Frames(8, PAD_INPUT_RIGHT);
    auto calls = Frame(PAD_INPUT_RIGHT);
    for (const Light& point : c.points) {
      EXPECT_EQ(Dark(calls, point.x, point.y), point.dark) << point.x << ", " << point.y;
    }
  }
}

TEST_F(FieldTest, TheHallDarkensEverythingElseWhateverTheLamps) {
  inOffice = 1;
  inHall = 1;
  Place(1248, 416);  // camera (928, 176): the hall's west wall at screen x 256, its floor's end
                     // at screen y 303
  for (int lamps : {0, 1}) {
    for (int lamp = FIRST_LAMP; lamp <= THIRD_LAMP; ++lamp)
      fieldItemTaken[lamp] = lamps;
    Frame();
    auto calls = Frame();
    EXPECT_FALSE(Dark(calls, 300, 200));
    EXPECT_FALSE(Dark(calls, 630, 300));
    EXPECT_TRUE(Dark(calls, 255, 200));
    EXPECT_TRUE(Dark(calls, 300, 304));
    EXPECT_TRUE(Dark(calls, 10, 470));
  }
}

}  // namespace
