// The battle against Crleo: its clock and phases, Crleo's walk, his shots, hits on the heroine,
// her walk in the room, the revive item and both ways out of the battle.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "battle/crleo.h"
#include "battle/enemy_shots.h"
#include "battle/second_stage.h"
#include "battle/stage_clock.h"
#include "common/handovers.h"
#include "platform/kit.h"
#include "state/asset_handles.h"
#include "state/current_scene.h"
#include "state/facing.h"
#include "state/heroine.h"
#include "state/progress.h"
#include "tests/battle_fixture.h"

namespace {

using SecondStageTest = BattleTest;

// Searching backwards from position 0 can only match at the very start, so this is a prefix test
// and a StopSoundMem call does not count.
bool PlaysAnySound(const std::vector<std::string>& calls) {
  return std::any_of(calls.begin(), calls.end(),
                     [](const std::string& call) { return call.rfind("PlaySoundMem", 0) == 0; });
}

TEST_F(SecondStageTest, TheFirstFrameOpensWithoutTopBar) {
  std::vector<std::string> calls = Frame();
  EXPECT_EQ(stageFrame, 1);
  EXPECT_EQ(stagePhase, 1);
  EXPECT_FALSE(Contains(calls, "DrawGraph 0 0 blackbar.png#1 0"));
  // This call runs the second frame. The bar shows the phase a frame began in, so phase 1, entered
  // during frame 1, is first seen here.
  EXPECT_TRUE(Contains(Frame(), "DrawGraph 0 0 blackbar.png#1 0"));
}

// The top bar still shows the phase the frame began in; some switches clear the shots in flight
// and turn Crleo right.
TEST_F(SecondStageTest, EachPhaseBeginsOnItsFrame) {
  struct Case {
    // Frame n is run with the phase set to before. The bar picture follows before and not after: 1
    // gives 1, 5 gives 2, and so on to 40, which gives 9, and 50 stays on 9.
    int32_t n, before, after, bar, shotsKept, dirAfter;
  };
  // Frames 389 and 390 pin the first switch from both sides. Shots are cleared at 4950, 6000, 8920
  // and 11160 only, and Crleo is turned right only at the first two of these.
  const Case cases[] = {
      {389, 1, 1, 1, 1, 0},     {390, 1, 5, 1, 1, 0},     {1925, 5, 10, 2, 1, 0},
      {3453, 10, 15, 3, 1, 0},  {4950, 15, 20, 4, 0, 1},  {6000, 20, 25, 5, 0, 1},
      {7400, 25, 30, 6, 1, 0},  {8920, 30, 35, 7, 0, 0},  {11160, 35, 40, 8, 0, 0},
      {13800, 40, 50, 9, 1, 0}, {14249, 50, 50, 9, 1, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.n);
    JumpTo(c.n, c.before);
    // Starts away from 1, so that a turn to the right shows.
    crleoDir = 0;
    // One shot standing still well inside the room, so a phase switch is what should clear it.
    enemyShots[7] = {100, 100, 1, 0, 0.0, 0.0};
    std::vector<std::string> calls = Frame();
    EXPECT_EQ(stagePhase, c.after);
    EXPECT_TRUE(Contains(calls, "DrawGraph 0 0 blackbar.png#" + std::to_string(c.bar) + " 0"));
    EXPECT_EQ(enemyShots[7].active, c.shotsKept);
    EXPECT_EQ(crleoDir, c.dirAfter);
    EXPECT_EQ(currentScene, SCENE_SECOND_STAGE);
    // Shots left by one case would otherwise still be flying in the next.
    ClearEnemyShots();
  }
}

TEST_F(SecondStageTest, TheProgressGaugeSteps) {
  struct Case {
    int32_t n, gauge, label;
  };
  // Gauge and label step on their own: at 1050 the gauge goes to 2 while the label stays at 1.
  // Neighbours such as 329 and 330, or 11049 and 11050, pin the exact frame of a step.
  const Case cases[] = {{329, 0, 0},   {330, 1, 1},    {1050, 2, 1},   {1825, 3, 2},
                        {9935, 14, 7}, {11049, 14, 7}, {11050, 15, 8}, {14000, 15, 8}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.n);
    // The phase is 50 in every case, so the expected pictures follow the frame number alone.
    JumpTo(c.n, 50);
    std::vector<std::string> calls = Frame();
    EXPECT_TRUE(
        Contains(calls, "DrawGraph 616 48 crleomagicpower.png#" + std::to_string(c.gauge) + " 1"));
    EXPECT_TRUE(
        Contains(calls, "DrawGraph 608 48 crleowazamoji.png#" + std::to_string(c.label) + " 1"));
  }
}

// Crleo stands through each hold, then walks a pixel a frame and turns one pixel past each end.
TEST_F(SecondStageTest, CrleoHoldsThenPaces) {
  struct Case {
    // Position and direction before the frame, then after it. In the cases below 0 walks down, 3
    // up, 1 right and 2 left.
    const char* what;
    int32_t n, phase, x, y, dir;
    int32_t xAfter, yAfter, dirAfter;
  };
  // A hold sets the position outright, as in the second case, where y goes from 250 back to 224.
  // The ends are not alike: a turn at the bottom or right leaves him on 288 or 384, one at the top
  // or left on 159 or 255. At 4950 the switch of phase, the turn and the new place all come in one
  // frame.
  const Case cases[] = {
      {"opening", 200, 1, 0, 0, 0, 576, 224, 0},
      {"attack 1 holds", 1169, 5, 576, 250, 0, 576, 224, 0},
      {"attack 1 walks down", 1170, 5, 576, 224, 0, 576, 225, 0},
      {"turns at the bottom", 1500, 5, 576, 288, 0, 576, 288, 3},
      {"turns at the top", 1500, 5, 576, 160, 3, 576, 159, 0},
      {"attack 2 holds", 2682, 10, 576, 200, 3, 576, 224, 3},
      {"attack 3 stands", 4000, 15, 576, 200, 3, 320, 128, 3},
      {"attack 4 holds, turned right", 4950, 15, 500, 128, 3, 320, 96, 1},
      {"attack 4 walks right", 5000, 20, 320, 96, 1, 321, 96, 1},
      {"turns at the right", 5500, 20, 384, 96, 1, 384, 96, 2},
      {"turns at the left", 5500, 20, 256, 96, 2, 255, 96, 1},
      {"attack 5 holds", 6609, 25, 300, 96, 2, 320, 32, 2},
      {"attack 8 walks on", 12000, 40, 320, 32, 2, 319, 32, 2},
      {"the finale has no hold", 13800, 40, 320, 32, 1, 321, 32, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    JumpTo(c.n, c.phase);
    crleoX = c.x;
    crleoY = c.y;
    crleoDir = c.dir;
    Frame();
    EXPECT_EQ(crleoX, c.xAfter);
    EXPECT_EQ(crleoY, c.yAfter);
    EXPECT_EQ(crleoDir, c.dirAfter);
  }
}

TEST_F(SecondStageTest, ASpawnTakesTheLowestFreeShotOrNone) {
  // Each shot carries its index as x, so the loop below can tell that a refused spawn overwrote
  // none of them.
  for (int i = 0; i < ENEMY_SHOT_COUNT; ++i)
    enemyShots[i] = {i, i, 1, 0, 0.0, 0.0};
  EXPECT_EQ(SpawnEnemyShot(1, 2), nullptr);
  for (int i = 0; i < ENEMY_SHOT_COUNT; ++i)
    EXPECT_EQ(enemyShots[i].x, i);
  // Freed in the opposite order to the one expected back, which shows that the lowest index wins
  // and not the slot freed first.
  enemyShots[199].active = 0;
  enemyShots[37].active = 0;
  EXPECT_EQ(SpawnEnemyShot(5, 6), &enemyShots[37]);
  EXPECT_EQ(SpawnEnemyShot(7, 8), &enemyShots[199]);
  // Both spawned shots must be active already, or this call would find a free slot.
  EXPECT_EQ(SpawnEnemyShot(9, 9), nullptr);
  EXPECT_EQ(enemyShots[37].x, 5);
  EXPECT_EQ(enemyShots[37].y, 6);
  EXPECT_EQ(enemyShots[199].y, 8);
  ClearEnemyShots();
  EXPECT_TRUE(std::none_of(std::begin(enemyShots), std::end(enemyShots),
                           [](const EnemyShot& shot) { return shot.active != 0; }));
}

// In the finale the last attack's stars fall on; one that falls out is still drawn and felt.
TEST_F(SecondStageTest, AFallingStarLeavesAfterItsLastFrame) {
  JumpTo(13900, 50);
  playerX = 100;
  playerY = 505;
  // The star starts on the heroine and falls 4 pixels a frame: 505 to 509, still in play, then to
  // 513, where it is dropped.
  enemyShots[3] = {100, 505, 1, hosizoraPic[0], 0.0, 4.0};
  Frame();
  EXPECT_EQ(enemyShots[3].y, 509);
  EXPECT_EQ(enemyShots[3].active, 1);
  EXPECT_EQ(life, 4);
  // Life and the hit state are put back, because the invincibility from the first hit would hide
  // the second.
  life = 6;
  invincibleTimer = 0;
  playerTouched = 0;
  playerY = 508;
  std::vector<std::string> calls = Frame();
  EXPECT_EQ(enemyShots[3].y, 513);
  EXPECT_EQ(enemyShots[3].active, 0);
  // The star is inactive by the end of this frame, yet it was drawn at its new place and cost 2
  // life, so moving it out does not skip the rest of its frame.
  EXPECT_TRUE(Contains(calls, "DrawGraph 100 513 hosizora.png#0 1"));
  EXPECT_EQ(life, 4);
}

// Touching Crleo costs life once every 20 frames, silently.
TEST_F(SecondStageTest, AHitThenTwentyFramesOfInvincibility) {
  struct Case {
    int32_t outfitD, damage;
  };
  // Owning outfit D brings the damage of a touch down from 2 to 1.
  for (Case c : {Case{0, 2}, Case{1, 1}}) {
    SCOPED_TRACE(c.outfitD);
    fieldItemTaken[OUTFIT_D] = c.outfitD;
    life = 6;
    invincibleTimer = 0;
    playerTouched = 0;
    JumpTo(100, 1);
    // In the opening Crleo stands at 576, 224, so this spot overlaps him and she is touched on
    // every frame.
    playerX = 580;
    playerY = 230;
    EXPECT_FALSE(PlaysAnySound(Frame()));
    EXPECT_EQ(life, 6 - c.damage);
    EXPECT_EQ(invincibleTimer, 20);
    // The hit sets the timer to 20. Nineteen frames bring it to 1 with no loss, and the twentieth
    // brings it to 0 and hits again, so hits come exactly 20 frames apart.
    Frames(19);
    EXPECT_EQ(life, 6 - c.damage);
    EXPECT_FALSE(PlaysAnySound(Frame()));
    EXPECT_EQ(life, 6 - 2 * c.damage);
  }
}

// After a hit she is half transparent; a power move's longer invincibility fades her out.
TEST_F(SecondStageTest, InvincibilityBlendsTheHeroine) {
  struct Case {
    int32_t timerBefore;  // counted down once before she is drawn
    const char* blend;
  };
  // Above 60 the expected alpha is 188 less the timer after its countdown: 181 becomes 180 and
  // gives 8, 62 becomes 61 and gives 127. From 60 down to 3 it stays at 128, and at 2 the blend is
  // gone although the timer still runs.
  const Case cases[] = {{181, "SetDrawBlendMode alpha 8"},  {100, "SetDrawBlendMode alpha 89"},
                        {62, "SetDrawBlendMode alpha 127"}, {61, "SetDrawBlendMode alpha 128"},
                        {4, "SetDrawBlendMode alpha 128"},  {3, nullptr}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.timerBefore);
    JumpTo(200, 1);
    invincibleTimer = c.timerBefore;
    std::vector<std::string> calls = Frame();
    // Blending is a mode set ahead of the drawing, so the call just before hers tells how she was
    // drawn.
    auto drawn = std::find(calls.begin(), calls.end(), "DrawGraph 64 352 erize1.png#0 1");
    // Has to stop the test here, since the checks below step back from this position.
    ASSERT_NE(drawn, calls.end());
    if (c.blend == nullptr) {
      EXPECT_NE(*(drawn - 1), "SetDrawBlendMode alpha 128");
    } else {
      EXPECT_EQ(*(drawn - 1), c.blend);
    }
  }
}

TEST_F(SecondStageTest, AWallTurnsTheHeroineWithoutMovingHer) {
  struct Case {
    int32_t x, y, pad, facing;
    const char* picture;
  };
  // Each start is already against a wall on the side she is pushed to, so any step would change x
  // or y.
  const Case cases[] = {
      {32, 352, PAD_INPUT_LEFT, FACING_LEFT, "DrawGraph 32 352 erize1.png#8 1"},
      {64, 408, PAD_INPUT_DOWN, FACING_DOWN, "DrawGraph 64 408 erize1.png#3 1"},
      {576, 200, PAD_INPUT_RIGHT, FACING_RIGHT, "DrawGraph 576 200 erize1.png#4 1"},
      {64, 32, PAD_INPUT_UP, FACING_UP, "DrawGraph 64 32 erize1.png#12 1"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.picture);
    playerX = c.x;
    playerY = c.y;
    // Reset to down, so in the other three cases the facing must really turn.
    playerFacing = FACING_DOWN;
    std::vector<std::string> calls = Frame(c.pad);
    EXPECT_EQ(playerFacing, c.facing);
    EXPECT_EQ(playerMoving, 0);
    EXPECT_EQ(playerX, c.x);
    EXPECT_EQ(playerY, c.y);
    EXPECT_TRUE(Contains(calls, c.picture));
  }
}

// The revive item restores a regular maximum only, and silently; otherwise she dies a frame later.
TEST_F(SecondStageTest, ReviveInBattle) {
  struct Case {
    int32_t maxLife, lifeAfter, deadNextFrame;
  };
  // A maximum of 8 is refilled; with 7 she stays at 0 and is dead on the next frame.
  for (Case c : {Case{8, 8, 0}, Case{7, 0, 1}}) {
    SCOPED_TRACE(c.maxLife);
    maxLife = c.maxLife;
    life = 0;
    // The death state is cleared for each case, so no earlier death sequence runs on into this
    // one.
    playerDead = 0;
    deathTimer = 0;
    fieldItemTaken[REVIVE_ITEM] = 1;
    EXPECT_FALSE(PlaysAnySound(Frame()));
    EXPECT_EQ(life, c.lifeAfter);
    // The item is used up in both cases, even where it restored nothing.
    EXPECT_EQ(fieldItemTaken[REVIVE_ITEM], 0);
    EXPECT_EQ(reviveActive, 1);
    EXPECT_EQ(playerDead, 0);
    Frame();
    EXPECT_EQ(playerDead, c.deadNextFrame);
  }
}

TEST_F(SecondStageTest, TheDeathSequenceEndsInGameOver) {
  life = 0;
  // The frames add up to the length of the sequence: 199, then the 200th, which draws picture 64,
  // then 99 more, and the 300th hands over to the game over scene.
  Frames(199);
  EXPECT_TRUE(Contains(Frame(), "DrawGraph 64 352 erizedead.png#64 1"));
  Frames(99);
  EXPECT_EQ(currentScene, SCENE_SECOND_STAGE);
  std::vector<std::string> calls = Frame();
  EXPECT_EQ(deathTimer, 300);
  EXPECT_EQ(currentScene, SCENE_GAME_OVER);
  EXPECT_TRUE(Contains(calls, "StopSoundMem vm_boss_bgm.mp3"));
  EXPECT_TRUE(Contains(calls, "PlaySoundMem vm_gameover_bgm.mp3 back 1"));
  // The frame that changes the scene no longer draws her.
  EXPECT_FALSE(Contains(calls, "DrawGraph 64 352 erizedead.png#64 1"));
}

// A death on frame 13951 ends its sequence on the clock's last frame: the battle counts as
// survived.
TEST_F(SecondStageTest, TheClockOutrunsADeathOnItsLastFrame) {
  JumpTo(13951, 50);
  life = 0;
  // Counting 13951 as the first, the 300th frame is 14250, where the clock and the death sequence
  // both run out.
  Frames(299);
  EXPECT_EQ(currentScene, SCENE_SECOND_STAGE);
  std::vector<std::string> calls = Frame();
  EXPECT_EQ(stageFrame, STAGE_END_FRAME);
  EXPECT_EQ(deathTimer, 300);
  EXPECT_EQ(currentScene, SCENE_CONVERSATION);
  // Neither sound call of the game over path may appear, so the clock's ending must replace the
  // other and not merely follow it.
  EXPECT_FALSE(Contains(calls, "PlaySoundMem vm_gameover_bgm.mp3 back 1"));
  EXPECT_FALSE(Contains(calls, "StopSoundMem vm_boss_bgm.mp3"));
}

TEST_F(SecondStageTest, CrleosLifeBarByTwentieths) {
  struct Case {
    int32_t life, frame;
  };
  // Pairs such as 133 and 132, or 21 and 20, lie either side of a change of picture. The steps are
  // uneven: picture 1 covers 149 down to 133, picture 18 only 20 down to 14. Full and empty have
  // pictures of their own, 0 and 20.
  const Case cases[] = {{150, 0}, {149, 1}, {133, 1}, {132, 2}, {126, 2}, {27, 17},
                        {21, 17}, {20, 18}, {14, 18}, {13, 19}, {1, 19},  {0, 20}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.life);
    crleoLife = c.life;
    EXPECT_TRUE(
        Contains(Frame(), "DrawGraph 16 8 crleolife.png#" + std::to_string(c.frame) + " 1"));
  }
  crleoLife = 151;
  EXPECT_TRUE(Contains(Frame(), "DrawGraph 16 8 crleolife.png#20 1"));
}

TEST_F(SecondStageTest, AnEmptyLifeBarBlinks) {
  // Below zero counts as empty too. Picture 21 shows on frames 240 and 319 and is gone on 320, so
  // the blink goes by the stage clock, with the picture on for a stretch of 80 frames.
  crleoLife = -3;
  JumpTo(240, 1);
  EXPECT_TRUE(Contains(Frame(), "DrawGraph 16 8 crleolife.png#21 1"));
  JumpTo(319, 1);
  EXPECT_TRUE(Contains(Frame(), "DrawGraph 16 8 crleolife.png#21 1"));
  JumpTo(320, 1);
  EXPECT_FALSE(Contains(Frame(), "DrawGraph 16 8 crleolife.png#21 1"));
}

}  // namespace
