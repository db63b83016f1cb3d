// Items, keys and doors, the ways into the office, and a continued game's start.
#include <gtest/gtest.h>

#include "conversation/conversation_scene.h"
#include "field/area_title_cards.h"
#include "field/field_items.h"
#include "field/field_map.h"
#include "field/field_scene.h"
#include "platform/headless/headless.h"
#include "platform/kit.h"
#include "state/asset_handles.h"
#include "state/progress.h"
#include "state/run_start.h"
#include "tests/field_fixture.h"

namespace {

// Checks what the field does about the tile the heroine stands on: items and keys are taken, doors
// open, and certain tiles lead into the office or to the talk. A test sets the owned flags, puts
// her somewhere with Place, runs frames and then reads the flags, the map cells and the recorded
// calls. Place takes pixels as x, y, while fieldMap and the tile notes go by row, column at 32
// pixels a tile, so (608, 32) is tile (1, 19).
TEST_F(FieldTest, AnUnseenKeyIsTakenByWalkingOntoIt) {
  auto before = Frame();
  EXPECT_FALSE(Contains(before, "DrawGraph 608 32 kagi.png#1 1")) << "shown only with sight 1";
  Place(608, 32);
  auto calls = Frame();
  EXPECT_EQ(fieldItemTaken[1], 1);
  EXPECT_EQ(headless::Sound(bgmGetitemSound).plays, 1);
  EXPECT_TRUE(Contains(calls, "DrawGraph 0 447 blackitembar.png#2 0"));
  Frames(3);
  EXPECT_EQ(headless::Sound(bgmGetitemSound).plays, 1) << "the cue greets the first taking only";
}

TEST_F(FieldTest, Items22And23StayUntilSight4IsOwned) {
  const FieldItem spots[] = {{1440, 768, 0}, {352, 1088, 0}};
  // The order matters: the pass without sight 4 must take nothing, which leaves both items there
  // for the second pass.
  for (int sight4 : {0, 1}) {
    fieldItemTaken[SIGHT_4] = sight4;
    for (int i = 0; i < 2; ++i) {
      Place(spots[i].x, spots[i].y);
      Frame();
      EXPECT_EQ(fieldItemTaken[22 + i], sight4) << 22 + i;
    }
  }
}

TEST_F(FieldTest, Door8NeedsBothItsKeys) {
  struct Case {
    int first, second, cell;
  };
  // A cell holds 600 for a closed door or 50 for an open one, plus the door's number from 0, so
  // door 8 reads 607 or 57.
  const Case cases[] = {{0, 0, 607}, {1, 0, 607}, {0, 1, 607}, {1, 1, 57}};
  for (const Case& c : cases) {
    ResetFieldForNewGame();
    // Set after the reset, which puts her back on the grounds.
    inOffice = 1;
    fieldItemTaken[7] = c.first;
    fieldItemTaken[8] = c.second;
    Place(1280, 480);  // tile (15, 40), below the hall door
    Frame();
    EXPECT_EQ(fieldMap[14][40], c.cell) << c.first << c.second;
  }
}

TEST_F(FieldTest, TheOfficeDoorAnnouncesTheOfficeOnceAndTheWarpNot) {
  fieldItemTaken[3] = 1;
  Place(320, 896);  // tile (28, 10), the office door's trigger
  // At one pixel a frame she walks two tiles, from row 28 through the door in row 29 to row 30.
  Frames(64, PAD_INPUT_DOWN);
  EXPECT_EQ(playerY, 960);
  EXPECT_EQ(inOffice, 0) << "the tile is tested before her step";
  Frame(PAD_INPUT_DOWN);
  EXPECT_EQ(inOffice, 1);
  EXPECT_EQ(fieldMap[29][10], 603) << "closed behind her";
  // The office card counts from 1000, so this is its first step.
  EXPECT_EQ(areaTitleTimer, 1001);
  EXPECT_EQ(officeMusicUnlocked, 1);
  Frames(20, PAD_INPUT_DOWN);  // still on tile (30, 10) for a while
  EXPECT_EQ(headless::Sound(bgmDoorSound).plays, 2) << "opened, then passed";
  EXPECT_EQ(headless::Sound(vmCompanyBgmSound).plays, 1);
  EXPECT_EQ(headless::Sound(vmCompanyBgmSound).volume, 153);
  EXPECT_FALSE(headless::Sound(vmFieldBgmSound).playing);
  EXPECT_EQ(areaTitleTimer, 1021);

  ResetFieldForNewGame();
  // Sound counts run on through the reset, so the warp is measured against the count so far.
  int doorCues = headless::Sound(bgmDoorSound).plays;
  fieldItemTaken[OUTFIT_G] = 1;
  Frame();
  // Tile (20, 23), where the warp takes her to tile (29, 57) with outfit G owned.
  Place(736, 640);
  Frame();
  EXPECT_EQ(playerX, 1824);
  EXPECT_EQ(playerY, 928);
  EXPECT_EQ(inOffice, 1);
  EXPECT_EQ(headless::Sound(vmCompanyBgmSound).plays, 2);
  EXPECT_EQ(headless::Sound(bgmDoorSound).plays, doorCues);
  EXPECT_EQ(areaTitleTimer, 2) << "the first card runs on, no second one";
}

TEST_F(FieldTest, TheTilesBesideCrleoLeadToTheTalkAndTheFrameRunsOn) {
  inOffice = 1;
  inHall = 1;
  // Any value but 0, so that the talk's fresh start shows.
  conversationFrame = 77;
  Place(1728, 224);  // tile (7, 54)
  auto calls = Frame();
  EXPECT_EQ(currentScene, SCENE_CONVERSATION);
  EXPECT_EQ(conversationFrame, 0);
  EXPECT_TRUE(Contains(calls, "ChangeVolumeSoundMem 102 vm_company_bgm.mp3"));
  EXPECT_TRUE(Contains(calls, "DrawGraph 0 448 blackbar.png#0 0")) << "the field frame ends";
}

TEST_F(FieldTest, AContinueWithKeysOwnedShowsTheirIconsButNoNoticesAndClosesTheDoors) {
  for (int key = 0; key <= 8; ++key)
    fieldItemTaken[key] = 1;
  // The doors are opened and inOffice is set so that the reset has something to undo.
  for (int door = 0; door < DOOR_COUNT; ++door)
    fieldMap[DOORS[door].row][DOORS[door].column] = 50 + door;
  inOffice = 1;
  ResetFieldForContinue();
  auto calls = Frame();
  for (int key = 0; key <= 8; ++key) {
    std::string icon = "DrawGraph " + std::to_string(160 + 16 * key) + " 448 kagiget.png#" +
                       std::to_string(key) + " 1";
    EXPECT_TRUE(Contains(calls, icon)) << icon;
  }
  for (const std::string& call : calls)
    EXPECT_EQ(call.find("blackitembar"), std::string::npos);
  for (int door = 0; door < DOOR_COUNT; ++door) {
    EXPECT_EQ(fieldMap[DOORS[door].row][DOORS[door].column], 600 + door);
  }
  EXPECT_EQ(inOffice, 0);
  EXPECT_TRUE(headless::Sound(vmFieldBgmSound).looping);
  EXPECT_EQ(headless::Sound(vmFieldBgmSound).volume, 165);
  EXPECT_EQ(continuedRun, 1);

  // Tile (4, 5), just below the door. The key is still owned, so a door closed by the continue
  // opens again on arrival.
  Place(160, 128);  // door 1's trigger tile
  Frame();
  EXPECT_EQ(fieldMap[3][5], 50);
}

}  // namespace
