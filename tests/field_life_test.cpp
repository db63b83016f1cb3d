// Save points, hits, the revive item and the death sequence on the field.
#include <gtest/gtest.h>

#include <filesystem>

#include "field/field_items.h"
#include "field/field_map.h"
#include "field/field_scene.h"
#include "field/grounds_enemies.h"
#include "field/hall_enemies.h"
#include "field/office_enemies.h"
#include "platform/headless/headless.h"
#include "platform/kit.h"
#include "state/asset_handles.h"
#include "state/progress.h"
#include "tests/field_fixture.h"
#include "title/game_over_scene.h"

namespace {

TEST_F(FieldTest, ASavePointChimesOnArrivalAndSavesOnEveryFrame) {
  Place(96, 288);
  Frame();
  EXPECT_TRUE(std::filesystem::exists("eeefff.vm"));
  std::filesystem::remove("eeefff.vm");
  Frame();
  EXPECT_TRUE(std::filesystem::exists("eeefff.vm")) << "written again while she stands there";
  EXPECT_EQ(headless::Sound(bgmSavepointSound).plays, 1);
  EXPECT_EQ(savePointLatch[0], 1);

  Place(128, 288);
  Frame();
  EXPECT_EQ(savePointLatch[0], 0);
  Place(96, 288);
  Frame();
  EXPECT_EQ(headless::Sound(bgmSavepointSound).plays, 2);
}

// One frame of an enemy routine of the grounds in which `touches` enemies touch the heroine.
void EnemyFrame(int touches) {
  CountDownInvincibility();
  for (int i = 0; i < touches; ++i)
    TestEnemyContact(playerX + 15, playerY - 15);
  ApplyHitRule(-1);
}

TEST_F(FieldTest, OneHitThenSixtyFramesOfInvincibility) {
  Place(320, 320);
  TestEnemyContact(playerX + 16, playerY);
  TestEnemyContact(playerX, playerY - 16);
  EXPECT_EQ(playerTouched, 0) << "16 pixels apart is no touch";

  EnemyFrame(2);
  EXPECT_EQ(life, 4) << "two enemies on one frame cost one hit";
  EXPECT_EQ(invincibleTimer, 60);
  for (int frame = 1; frame <= 59; ++frame)
    EnemyFrame(1);
  EXPECT_EQ(life, 4);
  EnemyFrame(1);
  EXPECT_EQ(life, 2) << "60 frames later she is hit again";

  fieldItemTaken[OUTFIT_D] = 1;
  invincibleTimer = 1;
  EnemyFrame(0);
  EXPECT_EQ(playerTouched, 0) << "cleared as the invincibility runs out";
  EnemyFrame(1);
  EXPECT_EQ(life, 1) << "outfit D halves the damage";
}

TEST_F(FieldTest, AHitToMinusOneSoundsOnlyOutdoors) {
  struct Case {
    void (*routine)();
    int plays;
  };
  const Case cases[] = {
      {UpdateGroundsEnemies, 1}, {UpdateOfficeEnemies, 0}, {UpdateHallEnemies, 0}};
  for (const Case& c : cases) {
    Place(320, 320);
    life = 1;
    invincibleTimer = 0;
    playerTouched = 1;
    int before = headless::Sound(bgmDamageSound).plays;
    c.routine();
    EXPECT_EQ(life, -1);
    EXPECT_EQ(headless::Sound(bgmDamageSound).plays - before, c.plays);
  }
}

TEST_F(FieldTest, TheOfficeCarpetHurtsWithoutOutfitR) {
  inOffice = 1;
  Place(1312, 1152);  // carpet 156
  auto hit = Frame();
  EXPECT_EQ(life, 4);
  EXPECT_TRUE(Contains(hit, "ChangeVolumeSoundMem 331 bgm_damage.ogg"));
  auto calls = Frame();
  EXPECT_TRUE(Contains(calls, "SetDrawBlendMode alpha 128")) << "half transparent after a hit";

  invincibleTimer = 0;
  playerTouched = 0;
  fieldItemTaken[OUTFIT_R] = 1;
  Frames(70);
  EXPECT_EQ(life, 4);
}

TEST_F(FieldTest, TheReviveItemRefillsAtZeroOnceAndTheNextDropIsFatal) {
  fieldItemTaken[REVIVE_ITEM] = 1;
  life = 1;
  lifeTimer = 1;
  Frame();
  EXPECT_EQ(life, 6);
  EXPECT_EQ(fieldItemTaken[REVIVE_ITEM], 0);
  EXPECT_EQ(playerDead, 0);
  EXPECT_EQ(reviveActive, 1);
  EXPECT_EQ(headless::Sound(bgmKaihukuSound).plays, 1);
  EXPECT_EQ(headless::Sound(bgmKaihukuSound).volume, 204);
  Frames(148);
  EXPECT_EQ(reviveActive, 1);
  Frame();
  EXPECT_EQ(reviveActive, 0) << "the animation shows on frames 1 to 149";

  life = 1;
  lifeTimer = 1;
  Frame();
  EXPECT_EQ(life, 0);
  EXPECT_EQ(playerDead, 1);
  EXPECT_EQ(deathTimer, 1);
}

TEST_F(FieldTest, TheDeathSequenceLasts300Frames) {
  fieldItemTaken[OUTFIT_G] = 1;
  fieldItemTaken[OUTFIT_R] = 1;  // sheet 11, final pose 5
  life = 0;
  for (int frame = 1; frame <= 299; ++frame) {
    auto calls = Frame();
    ASSERT_EQ(deathTimer, frame);
    std::string picture =
        frame < 200 ? "erizedead.png#" + std::to_string(44 + frame % 32 / 8) : "erizedead.png#69";
    ASSERT_TRUE(Contains(calls, "DrawGraph 32 32 " + picture + " 1")) << frame;
    // She falls after her own step has drawn her: from the second frame on she is gone.
    if (frame > 1) {
      ASSERT_FALSE(Contains(calls, "DrawGraph 32 32 erize12gr.png#0 1")) << frame;
    }
  }
  EXPECT_EQ(currentScene, SCENE_FIELD);

  auto calls = Frame();
  EXPECT_EQ(currentScene, SCENE_GAME_OVER);
  EXPECT_EQ(gameOverFrame, 0);
  EXPECT_TRUE(Contains(calls, "StopSoundMem vm_field_bgm.mp3"));
  EXPECT_TRUE(Contains(calls, "StopSoundMem vm_company_bgm.mp3"));
  EXPECT_TRUE(Contains(calls, "PlaySoundMem vm_gameover_bgm.mp3 back 1"));
  for (const std::string& call : calls)
    EXPECT_EQ(call.find("erizedead"), std::string::npos);
}

}  // namespace
