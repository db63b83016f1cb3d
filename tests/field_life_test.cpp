// Save points, the area title cards, hits, the display of life and owned things, the revive
// item and the death sequence on the field.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "field/area_title_cards.h"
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

// Checks the parts of the field that run on counters and latches: the save point's chime, the
// title cards, the notices, the life gauge, hits, the revive item and death. Most tests set a
// counter or the life by hand, run a frame and compare the new value and the recorded calls with a
// table. The hit tests also call the contact and hit routines directly, without real enemies.
// These values are globals that carry over from one frame to the next, so the order of steps
// within a test matters.
TEST_F(FieldTest, ASavePointChimesOnArrivalAndSavesOnEveryFrame) {
  Place(96, 288);
  Frame();
  EXPECT_TRUE(std::filesystem::exists("eeefff.vm"));
  // Removed so that the next frame has to write it again; the chime, held back by the latch, still
  // counts one play.
  std::filesystem::remove("eeefff.vm");
  Frame();
  EXPECT_TRUE(std::filesystem::exists("eeefff.vm")) << "written again while she stands there";
  EXPECT_EQ(headless::Sound(bgmSavepointSound).plays, 1);
  EXPECT_EQ(savePointLatch[0], 1);

  // One tile to the right. Leaving clears the latch, so coming back chimes again.
  Place(128, 288);
  Frame();
  EXPECT_EQ(savePointLatch[0], 0);
  Place(96, 288);
  Frame();
  EXPECT_EQ(headless::Sound(bgmSavepointSound).plays, 2);
}

// The title card pictures drawn in one frame, in order, with the alpha set before each.
std::vector<std::string> CardDraws(const std::vector<std::string>& calls) {
  std::vector<std::string> draws;
  // Holds the latest blending call, to be credited to the next card drawn, even if other calls
  // come between.
  std::string alpha = "opaque";
  for (const std::string& call : calls) {
    if (call.rfind("SetDrawBlendMode", 0) == 0) alpha = call;
    if (call.find("bamentitle.png") == std::string::npos) continue;
    // A blending call that is not an alpha one adds nothing, so such a card is listed as opaque.
    draws.push_back(call + (alpha.find("alpha") != std::string::npos ? " | " + alpha : ""));
    // Used up by this draw: a second card needs a blending call of its own to be listed with an
    // alpha.
    alpha = "opaque";
  }
  return draws;
}

TEST_F(FieldTest, TheAreaTitleCardsFadeInStandAndFadeOut) {
  struct Case {
    int timer;  // before the frame
    int after;
    std::vector<std::string> draws;
  };
  // The card moves 3 pixels and changes 8 alpha a frame while fading: at 30 it is at 55 + 90 = 145
  // with alpha 240, and at 129 at 145 + 90 = 235 with 255 - 240 = 15. At 30 and at 99 the standing
  // and the fading draw meet, so the card is drawn twice. The office card does the same from 1000
  // on, and the timers come to rest at 131 and 1131.
  const Case cases[] = {
      {0, 1, {"DrawGraph 55 140 bamentitle.png#1 1 | SetDrawBlendMode alpha 0"}},
      {30,
       31,
       {"DrawGraph 145 140 bamentitle.png#1 1 | SetDrawBlendMode alpha 240",
        "DrawGraph 145 140 bamentitle.png#1 1"}},
      {99,
       100,
       {"DrawGraph 145 140 bamentitle.png#1 1",
        "DrawGraph 145 140 bamentitle.png#1 1 | SetDrawBlendMode alpha 255"}},
      {129, 130, {"DrawGraph 235 140 bamentitle.png#1 1 | SetDrawBlendMode alpha 15"}},
      {130, 131, {}},
      {131, 131, {}},
      {1000, 1001, {"DrawGraph 55 140 bamentitle.png#2 1 | SetDrawBlendMode alpha 0"}},
      {1064, 1065, {"DrawGraph 145 140 bamentitle.png#2 1"}},
      {1129, 1130, {"DrawGraph 235 140 bamentitle.png#2 1 | SetDrawBlendMode alpha 15"}},
      {1130, 1131, {}},
      {1131, 1131, {}},
  };
  for (const Case& c : cases) {
    areaTitleTimer = c.timer;
    EXPECT_EQ(CardDraws(Frame()), c.draws) << c.timer;
    EXPECT_EQ(areaTitleTimer, c.after) << c.timer;
  }
}

TEST_F(FieldTest, ANoticeRisesStandsAndSinksIntoTheBottomBar) {
  struct Case {
    int32_t* owned;
    int counter;
    int before;        // the counter before the frame
    const char* draw;  // nullptr: no notice drawn
  };
  // The notice rises a pixel a frame from 447 to 420, stands there until 127 and sinks again: at
  // 128 it is at 421 and at 155 at 448, level with the bottom bar. The picture numbers do not
  // follow the counters, so several kinds of item are tried.
  const Case cases[] = {
      {&fieldItemTaken[0], 0, 0, "DrawGraph 0 447 blackitembar.png#1 0"},
      {&fieldItemTaken[0], 0, 27, "DrawGraph 0 420 blackitembar.png#1 0"},
      {&fieldItemTaken[0], 0, 127, "DrawGraph 0 420 blackitembar.png#1 0"},
      {&fieldItemTaken[0], 0, 128, "DrawGraph 0 421 blackitembar.png#1 0"},
      {&fieldItemTaken[0], 0, 155, "DrawGraph 0 448 blackitembar.png#1 0"},
      {&fieldItemTaken[0], 0, 156, nullptr},
      {&fieldItemTaken[18], 18, 0, "DrawGraph 0 447 blackitembar.png#19 0"},
      {&fieldItemTaken[OUTFIT_D], OUTFIT_D, 0, "DrawGraph 0 447 blackitembar.png#27 0"},
      {&fieldItemTaken[TIMER_STOP], TIMER_STOP, 0, "DrawGraph 0 447 blackitembar.png#28 0"},
      {&fieldItemTaken[REVIVE_ITEM], REVIVE_ITEM, 0, "DrawGraph 0 447 blackitembar.png#0 0"},
      {&fieldItemTaken[23], 23, 0, "DrawGraph 0 447 blackitembar.png#26 0"},
      {&heartIconShown[4], 28, 0, "DrawGraph 0 447 blackitembar.png#24 0"},
  };
  for (const Case& c : cases) {
    // Takes away the item of the case before, whose own notice could otherwise still be running
    // and spoil the count below.
    ResetFieldForNewGame();
    *c.owned = 1;
    itemNoticeTimer[c.counter] = c.before;
    auto calls = Frame();
    // The counter stops at 157, past the last notice frame, so a finished notice does not come
    // back.
    EXPECT_EQ(itemNoticeTimer[c.counter], std::min(c.before + 1, 157)) << c.counter;
    int notices = 0;
    for (const std::string& call : calls)
      notices += call.find("blackitembar") != std::string::npos;
    EXPECT_EQ(notices, c.draw ? 1 : 0) << c.counter << " at " << c.before;
    if (c.draw) {
      EXPECT_TRUE(Contains(calls, c.draw)) << c.draw;
    }
  }
}

TEST_F(FieldTest, TheLifeGaugeShowsLifeInTheGroupOfTheMaximum) {
  struct Case {
    int containers;
    int life;
    const char* gauge;
  };
  // The maximum is 6 plus 2 for each container, and each maximum has a group of pictures from 0 up
  // to it. The groups have 7, 9, 11, 13, 15 and 17 pictures and so start at 0, 7, 16, 27, 40 and
  // 55: with 2 containers, life 7 is 16 + 7 = 23. Life below 0 shows the group's first picture.
  // The last case needs the one before it, whose picture stays.
  const Case cases[] = {
      {0, 6, "erizelifeimg.png#6"},   {0, 0, "erizelifeimg.png#0"},
      {0, -3, "erizelifeimg.png#0"},  {1, 8, "erizelifeimg.png#15"},
      {2, 7, "erizelifeimg.png#23"},  {3, 1, "erizelifeimg.png#28"},
      {4, 14, "erizelifeimg.png#54"}, {5, 16, "erizelifeimg.png#71"},
      {0, 7, "erizelifeimg.png#71"},  // above the maximum: the last picture stays
  };
  for (const Case& c : cases) {
    for (int k = 0; k < HEART_CONTAINER_COUNT; ++k)
      heartTaken[k] = k < c.containers ? 1 : 0;
    life = c.life;
    auto calls = Frame();
    EXPECT_TRUE(Contains(calls, std::string("DrawGraph 16 448 ") + c.gauge + " 1"))
        << c.containers << " containers, life " << c.life;
  }
}

// One frame of an enemy routine of the grounds in which `touches` enemies touch the heroine.
void EnemyFrame(int touches) {
  // The countdown comes first because it clears the touch as the invincibility runs out. A contact
  // tested after it still counts on that same frame; one tested before would be wiped.
  CountDownInvincibility();
  for (int i = 0; i < touches; ++i)
    TestContact(playerX + 15, playerY - 15);
  ApplyHitRule(-1);
}

TEST_F(FieldTest, OneHitThenSixtyFramesOfInvincibility) {
  Place(320, 320);
  TestContact(playerX + 16, playerY);
  TestContact(playerX, playerY - 16);
  EXPECT_EQ(playerTouched, 0) << "16 pixels apart is no touch";

  EnemyFrame(2);
  EXPECT_EQ(life, 4) << "two enemies on one frame cost one hit";
  EXPECT_EQ(invincibleTimer, 60);
  // The timer goes from 60 down to 1 over these frames, so the touches cost nothing. The frame
  // after them brings it to 0 and hits.
  for (int frame = 1; frame <= 59; ++frame)
    EnemyFrame(1);
  EXPECT_EQ(life, 4);
  EnemyFrame(1);
  EXPECT_EQ(life, 2) << "60 frames later she is hit again";

  fieldItemTaken[OUTFIT_D] = 1;
  // The next countdown ends the invincibility. With no enemy near, the old touch must not turn
  // into a new hit.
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
  // The touch is set by hand and the invincibility taken away, so each routine applies a hit of 2
  // to a life of 1 without an enemy in reach.
  for (const Case& c : cases) {
    Place(320, 320);
    life = 1;
    invincibleTimer = 0;
    playerTouched = 1;
    // Plays add up over the cases, so the difference is compared.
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

  // With the invincibility and the touch cleared, a hit would count at once, and 70 frames outlast
  // the 60 that one hit protects for.
  invincibleTimer = 0;
  playerTouched = 0;
  fieldItemTaken[OUTFIT_R] = 1;
  Frames(70);
  EXPECT_EQ(life, 4);
}

TEST_F(FieldTest, TheReviveItemRefillsAtZeroOnceAndTheNextDropIsFatal) {
  fieldItemTaken[REVIVE_ITEM] = 1;
  life = 1;
  // One frame from running out, so the next frame takes a life point by itself: 1 drops to 0 and
  // the item refills it to 6, the maximum without containers.
  lifeTimer = 1;
  Frame();
  EXPECT_EQ(life, 6);
  EXPECT_EQ(fieldItemTaken[REVIVE_ITEM], 0);
  EXPECT_EQ(playerDead, 0);
  EXPECT_EQ(reviveActive, 1);
  EXPECT_EQ(headless::Sound(bgmKaihukuSound).plays, 1);
  EXPECT_EQ(headless::Sound(bgmKaihukuSound).volume, 204);
  // With the frame of the revival itself these make 149; the frame after them ends the animation.
  Frames(148);
  EXPECT_EQ(reviveActive, 1);
  Frame();
  EXPECT_EQ(reviveActive, 0) << "the animation shows on frames 1 to 149";

  // The same drop again, now with the item used up, so it starts the death sequence.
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
    // Sheet 11 starts at picture 11 * 4 = 44 and shows four pictures for 8 frames each: frame 8
    // gives 45, frame 24 gives 47 and frame 32 is back at 44. From frame 200 the final pose
    // stands, 64 + 5 = 69.
    std::string picture =
        frame < 200 ? "erizedead.png#" + std::to_string(44 + frame % 32 / 8) : "erizedead.png#69";
    ASSERT_TRUE(Contains(calls, "DrawGraph 32 32 " + picture + " 1")) << frame;
    // She falls after her own step has drawn her: from the second frame on she is gone.
    if (frame > 1) {
      ASSERT_FALSE(Contains(calls, "DrawGraph 32 32 erize12gr.png#0 1")) << frame;
    }
  }
  EXPECT_EQ(currentScene, SCENE_FIELD);

  // Frame 300 is still run by the field, which swaps the music and hands over without drawing the
  // fallen heroine again.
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
