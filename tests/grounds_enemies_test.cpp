// The enemies of the grounds, run by the field scene from a new game: how each kind turns at its
// walls, follows the heroine or the clock, hurts unseen, and the table they start from.
#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

#include "field/field_items.h"
#include "field/grounds_enemies.h"
#include "platform/headless/headless.h"
#include "platform/kit.h"
#include "state/progress.h"
#include "tests/digest.h"
#include "tests/field_fixture.h"

namespace {

using GroundsEnemies = FieldTest;

// Numbered from 1, as in the design's instance table.
FieldEnemy& Enemy(int number) { return groundsEnemies[number - 1]; }

int DrawsOf(const std::vector<std::string>& calls, const std::string& picture) {
  return static_cast<int>(std::count_if(calls.begin(), calls.end(), [&](const std::string& call) {
    return call.find(" " + picture + " ") != std::string::npos;
  }));
}

std::string KindName(int32_t kind) {
  const char* names[] = {"VerticalPatroller",
                         "HorizontalPatroller",
                         "WallWalker",
                         "WrapShot",
                         "Spinner",
                         "RandomWalker",
                         "ShuttleWalker",
                         "CorridorFollower",
                         "Bouncer",
                         "LineChaser",
                         "ClockGhost",
                         "PopUpTrap",
                         "Riser",
                         "Spitter"};
  return names[kind];
}

std::string VariantName(const GroundsEnemyStart& start) {
  switch (start.kind) {
    case WALL_WALKER:
      return start.variant == LEFT_TURNING ? "left" : "right";
    case SHUTTLE_WALKER:
      return start.variant == SHUTTLE_A ? "A" : "B";
    case LINE_CHASER:
      return start.variant == ALONG_ROW ? "horizontal" : "vertical";
    case WRAP_SHOT:
    case CORRIDOR_FOLLOWER:
      return std::to_string(start.variant);
  }
  return "-";
}

// One line per instance: number, kind, variant, x, y, dir, counter, period, bound, with the
// position, direction and counter as the reset leaves them.
TEST_F(GroundsEnemies, StartFromTheirTable) {
  std::ostringstream text;
  for (int i = 0; i < GROUNDS_ENEMY_COUNT; ++i) {
    const GroundsEnemyStart& start = groundsEnemyStarts[i];
    const FieldEnemy& enemy = groundsEnemies[i];
    text << i + 1 << " " << KindName(start.kind) << " " << VariantName(start) << " " << enemy.x
         << " " << enemy.y << " " << enemy.dir << " " << enemy.counter << " " << start.period << " "
         << start.bound << "\n";
    EXPECT_EQ(enemy.homeX, enemy.x) << i + 1;
    EXPECT_EQ(enemy.homeY, enemy.y) << i + 1;
  }
  // Computed from the design's instance table, not from this code.
  EXPECT_EQ(Digest(text.str()), 0x27a1be5d0da3d5d2ull) << text.str();
}

TEST_F(GroundsEnemies, EachTurnsOrWrapsAtItsWall) {
  struct Case {
    int frame;  // after this many field frames from the reset
    int enemy;
    int x, y, dir;
  };
  const Case cases[] = {
      {32, 6, 512, 416, 2},    // right: turns as the next cell is a wall
      {48, 9, 514, 128, 2},    // right-turning, blocked above: shifted 2 right, turns left
      {56, 22, 1088, 608, 2},  // the 518 at column 35 turns it
      {96, 2, 96, 64, 3},      // up: one more pixel to go
      {97, 2, 96, 63, 0},      // one pixel inside the wall's tile
      {128, 10, 224, 32, 0},   // the last pixel before the wall's tile
      {129, 10, 478, 32, 0},   // inside it: 256 back
      {144, 8, 514, 416, 2},   // left-turning, blocked below: shifted 2 right, turns left
      {161, 6, 383, 416, 1},   // left: turns one pixel inside the wall's tile
      {169, 22, 636, 608, 1},  // over the 538 at column 21, back at the 518 of column 19
      {177, 9, 256, 126, 0},   // blocked ahead going left: shifted 2 up, turns down
      {192, 11, 160, 64, 0},   // the last pixel before the wall's tile
      {193, 11, 542, 64, 0},   // inside it: 384 back
      {209, 8, 384, 418, 3},   // blocked ahead going left: shifted 2 down, turns up
      {255, 1, 32, 415, 0},    // down: not yet on the last free tile
      {256, 1, 32, 416, 3},    // on it: turns
      {288, 15, 737, 32, 1},   // A, blocked going left: turns right with its first pixel
      {639, 15, 1088, 33, 0},  // A, blocked going right: turns down with its first pixel
  };
  int frame = 0;
  for (const Case& c : cases) {
    Frames(c.frame - frame);
    frame = c.frame;
    const FieldEnemy& enemy = Enemy(c.enemy);
    EXPECT_EQ(enemy.x, c.x) << c.enemy << " at frame " << c.frame;
    EXPECT_EQ(enemy.y, c.y) << c.enemy << " at frame " << c.frame;
    EXPECT_EQ(enemy.dir, c.dir) << c.enemy << " at frame " << c.frame;
  }
}

// The 150 variant takes the ground pictures 163 and 182 for walls; the 500 variant walks on them.
// A turn in one block lets the next block step in the same frame.
TEST_F(GroundsEnemies, CorridorFollowersKeepToTheirOwnFloor) {
  struct Case {
    int enemy;
    int x, y, dir;  // placed
    int afterX, afterY, afterDir;
  };
  const Case cases[] = {
      // Blocked below, 163 on the left: the 150 variant turns right and steps.
      {19, 128, 288, 0, 130, 288, 1},
      // Both sides open: the 500 variant turns back up and steps.
      {18, 128, 288, 0, 128, 286, 3},
      // 182 ahead on the left, walls above and below: the 150 variant turns back.
      {19, 768, 288, 2, 768, 288, 1},
      {18, 768, 288, 2, 766, 288, 2},
  };
  for (const Case& c : cases) {
    PutGroundsEnemiesAtTheirStarts();
    FieldEnemy& enemy = Enemy(c.enemy);
    enemy.x = c.x;
    enemy.y = c.y;
    enemy.dir = c.dir;
    Frame();
    EXPECT_EQ(enemy.x, c.afterX) << c.enemy << " from " << c.x << ", " << c.y;
    EXPECT_EQ(enemy.y, c.afterY) << c.enemy << " from " << c.x << ", " << c.y;
    EXPECT_EQ(enemy.dir, c.afterDir) << c.enemy << " from " << c.x << ", " << c.y;
  }
}

TEST_F(GroundsEnemies, LineChasersFollowOnHerRowOrColumn) {
  struct Case {
    int enemy;
    int playerX, playerY;
    int frames;
    int x, y, dir;
  };
  const Case cases[] = {
      {26, 704, 544, 64, 704, 544, 2},   // turns toward her and stops on her
      {26, 704, 544, 70, 704, 544, 2},   // and stays there
      {26, 960, 544, 100, 868, 544, 1},  // to the right of it: turns right
      {26, 32, 544, 128, 641, 544, 1},   // beyond the wall: jitters at it
      {26, 32, 544, 131, 641, 544, 1},  {26, 704, 608, 64, 832, 544, 1},  // off its row: patrols on
      {27, 704, 640, 96, 704, 640, 3},                                    // up its column
      {27, 736, 640, 10, 704, 746, 0},  // off its column: patrols on
  };
  for (const Case& c : cases) {
    ResetFieldForNewGame();
    life = 100;
    Place(c.playerX, c.playerY);
    Frames(c.frames);
    const FieldEnemy& enemy = Enemy(c.enemy);
    EXPECT_EQ(enemy.x, c.x) << c.enemy << " after " << c.frames;
    EXPECT_EQ(enemy.y, c.y) << c.enemy << " after " << c.frames;
    EXPECT_EQ(enemy.dir, c.dir) << c.enemy << " after " << c.frames;
  }
}

// During field frame n the clock reads 2900 + (n - 1) * 1000 / 60. The ghost 28 drifts while the
// clock modulo 6000 is above 3499; the trap 32 is up while the clock modulo 5000 is below 3000.
TEST_F(GroundsEnemies, ClockGhostsAndPopUpTrapsFollowTheClock) {
  struct Case {
    int frame;
    int clock;
    int ghostX;
    int trapX;
    const char* trapDraw;
  };
  const Case cases[] = {
      {6, 2983, 192, 512, "DrawGraph 512 576 dokuganryuuboku.png#4 1"},
      {7, 3000, 192, PARKED, "DrawGraph 512 576 dokuganryuuboku.png#8 1"},
      {36, 3483, 192, PARKED, "DrawGraph 512 576 dokuganryuuboku.png#8 1"},
      {37, 3500, 191, PARKED, "DrawGraph 512 576 dokuganryuuboku.png#8 1"},
      {126, 4983, 102, PARKED, "DrawGraph 512 576 dokuganryuuboku.png#11 1"},
      {127, 5000, 101, 512, "DrawGraph 512 576 dokuganryuuboku.png#7 1"},
      {186, 5983, 42, 512, "DrawGraph 512 576 dokuganryuuboku.png#7 1"},
      {187, 6000, 192, 512, "DrawGraph 512 576 dokuganryuuboku.png#7 1"},
  };
  headless::SetClockStart(2900);
  int frame = 0;
  for (const Case& c : cases) {
    Frames(c.frame - 1 - frame);
    auto calls = Frame();
    frame = c.frame;
    EXPECT_EQ(groundsClock, c.clock) << c.frame;
    EXPECT_EQ(Enemy(28).x, c.ghostX) << c.frame;
    EXPECT_EQ(Enemy(32).x, c.trapX) << c.frame;
    EXPECT_TRUE(Contains(calls, c.trapDraw)) << c.frame;
  }
}

TEST_F(GroundsEnemies, ATrapThatIsDownNeverTouches) {
  headless::SetClockStart(3000);
  Place(512, 576);
  Frames(60);
  EXPECT_EQ(life, 6);
  EXPECT_EQ(playerTouched, 0);
}

TEST_F(GroundsEnemies, UnseenShotsAndGhostsHurt) {
  struct Case {
    int sight;
    int playerX, playerY;
    const char* picture;
    int drawn;  // by the whole kind when seen
  };
  const Case cases[] = {
      {SIGHT_1, 480, 32, "tama.png#0", 2},
      {SIGHT_2, 192, 800, "dokuganryuuboku.png#0", 4},
  };
  for (const Case& c : cases) {
    for (int owned = 0; owned <= 1; ++owned) {
      ResetFieldForNewGame();
      fieldItemTaken[c.sight] = owned;
      Place(c.playerX, c.playerY);
      auto calls = Frame();
      EXPECT_EQ(life, 4) << c.picture << " seen " << owned;
      EXPECT_EQ(DrawsOf(calls, c.picture), owned * c.drawn) << c.picture;
    }
  }
}

TEST_F(GroundsEnemies, RisersAndSpittersRunTheirCycles) {
  struct Case {
    int frame;
    int enemy;
    int x, y, counter;
  };
  const Case cases[] = {
      {32, 39, 128, 544, 32},                              // the last frame of charging
      {33, 39, 130, 544, 33},                              // out 2 pixels a frame
      {133, 38, 416, 731, 0},                              // started at 220: 133 frames of rising
      {134, 38, 416, 864, 1},                              // home
      {169, 38, 416, 864, 36},                             // the last frame of charging
      {170, 38, 416, 863, 37},  {256, 39, 576, 544, 256},  // 448 pixels out
      {257, 39, 574, 544, 257},                            // and back
      {353, 36, 256, 547, 0},                            // 317 pixels up on the cycle's last frame
      {354, 36, 256, 864, 1},   {480, 41, 480, 672, 0},  // home from the left after a cycle of 480
      {481, 41, 480, 672, 1},
  };
  life = 100;
  int frame = 0;
  for (const Case& c : cases) {
    Frames(c.frame - frame);
    frame = c.frame;
    const FieldEnemy& enemy = Enemy(c.enemy);
    EXPECT_EQ(enemy.x, c.x) << c.enemy << " at frame " << c.frame;
    EXPECT_EQ(enemy.y, c.y) << c.enemy << " at frame " << c.frame;
    EXPECT_EQ(enemy.counter, c.counter) << c.enemy << " at frame " << c.frame;
  }
}

TEST_F(GroundsEnemies, ARiserShowsItsBodyRisingAndItsChargeAtHome) {
  Frames(132);
  auto rising = Frame();
  EXPECT_TRUE(Contains(rising, "DrawGraph 416 864 churinertar.png#1 1"));
  EXPECT_TRUE(Contains(rising, "DrawGraph 416 731 churinertar.png#2 1"));
  auto charging = Frame();
  EXPECT_TRUE(Contains(charging, "DrawGraph 416 864 churinertar.png#3 1"));
  EXPECT_TRUE(Contains(charging, "DrawGraph 416 864 churinertar.png#0 1"));
}

// The walker reseeds from the clock and draws four turns on every frame, so the generator's
// sequence after its frame depends on the clock alone. At frame 290 the walker 14, going up, is
// one pixel inside the wall at row 3 and takes the fourth draw.
TEST_F(GroundsEnemies, TheRandomWalkerTurnsByTheClock) {
  Frames(289);
  ASSERT_EQ(Enemy(14).y, 127);
  ASSERT_EQ(Enemy(14).dir, 3);
  Frame();
  int after = GetRand(1000000);
  SRand(groundsClock);
  int turns[4];
  for (int& turn : turns)
    turn = GetRand(3);
  EXPECT_EQ(groundsClock, 289 * 1000 / 60);
  EXPECT_EQ(Enemy(14).dir, turns[3]);
  EXPECT_EQ(Enemy(14).y, 127);
  EXPECT_EQ(GetRand(1000000), after);
}

}  // namespace
