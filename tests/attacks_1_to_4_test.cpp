// Crleo's first four attacks: where he goes, when and where each emitter fires, how the shots
// fly. The expected digests and positions were worked out from the game's design, independently
// of this code.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <sstream>
#include <string>
#include <vector>

#include "battle/crleo.h"
#include "battle/enemy_shots.h"
#include "battle/stage_clock.h"
#include "common/handovers.h"
#include "state/heroine.h"
#include "state/progress.h"
#include "tests/battle_fixture.h"
#include "tests/digest.h"

namespace {

class Attacks1To4Test : public BattleTest {
 protected:
  // The next frame will be frame `n` of the battle's clock, in phase `phase`, and count `a` for
  // attack `attack`.
  static void JumpTo(int32_t n, int32_t phase, int attack, int32_t a) {
    BattleTest::JumpTo(n, phase);
    attackFrame[attack - 1] = a - 1;
  }

  // Runs the frame on which attack `attack` counts `a`, with no shot in flight before it, and
  // returns the shots it leaves in flight, one line each: the count, the record, where it is.
  std::string FreshShotsAt(int32_t n, int32_t phase, int attack, int32_t a) {
    ClearEnemyShots();
    JumpTo(n, phase, attack, a);
    Frames(1);
    std::ostringstream text;
    for (int index = 0; index < ENEMY_SHOT_COUNT; ++index) {
      const EnemyShot& shot = enemyShots[index];
      if (shot.active == 0) continue;
      text << a << " " << index << " " << shot.x << " " << shot.y;
      if (attack == 3) text << " " << shot.angle;
      text << "\n";
    }
    return text.str();
  }
};

// Crleo stands, paces and circles on one run of the battle, his direction carried from attack to
// attack.
TEST_F(Attacks1To4Test, CrleoThroughTheFirstFourAttacks) {
  struct Case {
    int32_t n, x, y, dir;
  };
  const Case cases[] = {
      {390, 576, 224, 0},  {1169, 576, 224, 0}, {1170, 576, 225, 0}, {1233, 576, 288, 0},
      {1234, 576, 288, 3}, {1235, 576, 287, 3}, {1363, 576, 159, 0}, {1364, 576, 160, 0},
      {1924, 576, 202, 0}, {1925, 576, 224, 0}, {2682, 576, 224, 0}, {2683, 576, 225, 0},
      {3452, 576, 217, 0}, {3453, 320, 128, 0}, {4184, 320, 128, 0}, {4185, 354, 66, 0},
      {4186, 352, 65, 0},  {4335, 285, 253, 0}, {4484, 356, 67, 0},  {4949, 313, 259, 0},
      {4950, 320, 96, 1},  {4999, 320, 96, 1},  {5000, 321, 96, 1},  {5064, 384, 96, 2},
      {5065, 383, 96, 2},  {5194, 256, 96, 1},  {5195, 257, 96, 1},  {5999, 284, 96, 1},
  };
  life = 1000;  // outlives every touch of the run, whatever starts or ends her invincibility
  for (const Case& c : cases) {
    SCOPED_TRACE(c.n);
    Frames(c.n - stageFrame);
    EXPECT_EQ(crleoX, c.x);
    EXPECT_EQ(crleoY, c.y);
    EXPECT_EQ(crleoDir, c.dir);
  }
}

// Each attack's first spawn, already moved once in its own frame; nothing flies the frame before.
TEST_F(Attacks1To4Test, EachAttackFirstFires) {
  struct Shot {
    int index, x, y;
    const char* picture;
  };
  struct Case {
    int attack;
    int32_t start, phase, a;
    std::vector<Shot> shots;
  };
  const Case cases[] = {
      {1, 390, 5, 40, {{0, 556, 224, "tama.png#2"}}},
      {2,
       1925,
       10,
       10,
       {{0, 554, 224, "tama.png#3"}, {1, 562, 160, "tama.png#3"}, {2, 562, 416, "tama.png#3"}}},
      {4, 4950, 20, 3, {{0, 320, 114, "konpeitou.png#0"}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.attack);
    EXPECT_EQ(FreshShotsAt(c.start + c.a - 2, c.phase, c.attack, c.a - 1), "");
    ClearEnemyShots();
    JumpTo(c.start + c.a - 1, c.phase, c.attack, c.a);
    std::vector<std::string> calls = Frame();
    int inFlight = 0;
    for (const EnemyShot& shot : enemyShots)
      inFlight += shot.active;
    EXPECT_EQ(inFlight, static_cast<int>(c.shots.size()));
    for (const Shot& shot : c.shots) {
      EXPECT_EQ(enemyShots[shot.index].active, 1);
      EXPECT_EQ(enemyShots[shot.index].x, shot.x);
      EXPECT_EQ(enemyShots[shot.index].y, shot.y);
      EXPECT_TRUE(Contains(calls, "DrawGraph " + std::to_string(shot.x) + " " +
                                      std::to_string(shot.y) + " " + shot.picture + " 1"));
    }
  }
}

// Paint first flies at count 20, from both sides of Crleo, at a drawn angle or its fallback;
// a shot left from attack 2 flies by the angle its record holds.
TEST_F(Attacks1To4Test, PaintFliesAgainstItsAngle) {
  EXPECT_EQ(FreshShotsAt(3471, 15, 3, 19), "");
  ClearEnemyShots();
  enemyShots[13] = {300, 300, 1, 0, 0.0, 0.0};
  JumpTo(3472, 15, 3, 20);
  std::vector<std::string> calls = Frame();
  struct Case {
    int index, x, y, fallback;
  };
  for (Case c : {Case{0, 288, 128, 85}, Case{1, 352, 128, 30}}) {
    SCOPED_TRACE(c.index);
    const EnemyShot& shot = enemyShots[c.index];
    EXPECT_EQ(shot.active, 1);
    EXPECT_TRUE((shot.angle >= 1 && shot.angle <= 20) || shot.angle == c.fallback);
    EXPECT_EQ(shot.x, c.x + static_cast<int>(std::cos(shot.angle) * -4));
    EXPECT_EQ(shot.y, c.y + static_cast<int>(std::sin(shot.angle) * -4));
    EXPECT_TRUE(Contains(calls, "DrawGraph " + std::to_string(shot.x) + " " +
                                    std::to_string(shot.y) + " enogu_dan.png#" +
                                    std::to_string(c.index) + " 1"));
  }
  EXPECT_EQ(enemyShots[2].active, 0);
  EXPECT_EQ(enemyShots[13].x, 296);
  EXPECT_TRUE(Contains(calls, "DrawGraph 296 300 enogu_dan.png#3 1"));
}

// The swarm drifts one way or the other, jitters, or on two frames of its cycle pauses unseen
// while a new candy is still laid.
TEST_F(Attacks1To4Test, TheCandySwarmByItsCycle) {
  struct Case {
    int32_t a;
    int32_t dx, dy;
    double angleAfter;
    int32_t reach;  // 0: paused
  };
  const Case cases[] = {
      {100, 8, -5, 2.0, 15},   {2150, 8, 5, 2.0, 15}, {400, -8, -4, 2.0, 15},
      {1000, -8, -5, 2.0, 15}, {180, 5, 0, 0.0, 13},  {540, 5, 0, 0.0, 13},
      {900, 5, 0, 0.0, 13},    {450, 0, 0, 2.0, 0},   {1050, 0, 0, 2.0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.a);
    ClearEnemyShots();
    enemyShots[6] = {100, 300, 1, 0, 2.0, 0.0};
    JumpTo(5500, 20, 4, c.a);
    playerX = 100 + c.dx + (c.reach == 0 ? 0 : 14);
    playerY = 300 + c.dy;
    playerTouched = 0;
    invincibleTimer = 0;
    std::vector<std::string> calls = Frame();
    EXPECT_EQ(enemyShots[6].x, 100 + c.dx);
    EXPECT_EQ(enemyShots[6].y, 300 + c.dy);
    EXPECT_EQ(enemyShots[6].angle, c.angleAfter);
    EXPECT_EQ(Contains(calls, "DrawGraph " + std::to_string(100 + c.dx) + " " +
                                  std::to_string(300 + c.dy) + " konpeitou.png#2 1"),
              c.reach != 0);
    EXPECT_EQ(playerTouched, c.reach == 15 ? 1 : 0);
    EXPECT_EQ(enemyShots[0].active, c.a % 3 == 0 ? 1 : 0);
  }
}

// Every emitter's pace and place, from counts 1 to 220 of attack 1, Crleo standing at (576, 224).
TEST_F(Attacks1To4Test, TheVolleyEmitters) {
  std::string text;
  for (int32_t a = 1; a <= 220; ++a)
    text += FreshShotsAt(400, 5, 1, a);
  EXPECT_EQ(Digest(text), 0xc0400841d000eb1cu) << text;
}

// Every row's windows over two cycles of attack 2, Crleo standing at (576, 224).
TEST_F(Attacks1To4Test, TheShotRows) {
  std::string text;
  for (int32_t a = 10; a <= 1000; a += 10)
    text += FreshShotsAt(2000, 10, 2, a);
  EXPECT_EQ(Digest(text), 0xe5a3cb90cec3719cu) << text;
}

// Every 90th count of attack 3 draws 0, so each emitter throws at its fallback: paces, places
// and fallbacks, Crleo standing at (320, 128).
TEST_F(Attacks1To4Test, ThePaintEmitters) {
  std::string text;
  for (int32_t a = 90; a <= 1800; a += 90)
    text += FreshShotsAt(4000, 15, 3, a);
  EXPECT_EQ(Digest(text), 0x1a36e85f5be0c220u) << text;
}

}  // namespace
