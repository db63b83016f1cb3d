// Crleo's last four attacks, fought from the top row of the room: where he walks, when and where
// each attack spawns, how its shots move and look, the star table running full, and the last
// attack's side panels and triangles under its opening.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

#include "battle/crleo.h"
#include "battle/crleo_attacks.h"
#include "battle/enemy_shots.h"
#include "battle/stage_clock.h"
#include "common/handovers.h"
#include "platform/kit.h"
#include "platform/pictures.h"
#include "state/asset_handles.h"
#include "state/heroine.h"
#include "state/progress.h"
#include "tests/battle_fixture.h"
#include "tests/digest.h"

namespace {

using LateAttacksTest = BattleTest;

int ActiveShots() {
  return static_cast<int>(std::count_if(std::begin(enemyShots), std::end(enemyShots),
                                        [](const EnemyShot& shot) { return shot.active != 0; }));
}

std::string Picture(int handle) { return kit::PictureName(handle); }

// Where in the frame's calls a call was made; the end when it was not.
long IndexOf(const std::vector<std::string>& calls, const std::string& call) {
  return std::find(calls.begin(), calls.end(), call) - calls.begin();
}

// Each attack holds him at (320, 32) until its hold frame, then he walks on from where he stands.
TEST_F(LateAttacksTest, CrleoHoldsOnTheTopRowThenPaces) {
  struct Case {
    const char* what;
    int32_t n, phase, x, dir;
    int32_t xAfter, dirAfter;
  };
  const Case cases[] = {
      {"attack 5 opens turned right", 6000, 20, 350, 2, 320, 1},
      {"attack 5 walks", 6610, 25, 320, 1, 321, 1},
      {"attack 6 holds", 8174, 30, 300, 2, 320, 2},
      {"attack 6 walks left", 8175, 30, 320, 2, 319, 2},
      {"attack 7 holds", 9799, 35, 384, 1, 320, 1},
      {"attack 7 turns at the right", 9800, 35, 384, 1, 384, 2},
      {"attack 8 holds", 11999, 40, 256, 2, 320, 2},
      {"attack 8 turns at the left", 12000, 40, 256, 2, 255, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    JumpTo(c.n, c.phase);
    crleoX = c.x;
    crleoY = 224;
    crleoDir = c.dir;
    Frame();
    EXPECT_EQ(crleoX, c.xAfter);
    EXPECT_EQ(crleoY, 32);
    EXPECT_EQ(crleoDir, c.dirAfter);
  }
}

// From each attack's first frame, nothing spawns until its first spawn frame; then the shots it
// spawns, in order, one frame's move away from their emitters.
TEST_F(LateAttacksTest, EachAttackSpawnsFirstOnItsFrame) {
  struct Spawned {
    int32_t x, y;
    std::string picture;
  };
  struct Case {
    const char* what;
    int32_t start, phaseBefore, firstSpawn;
    std::vector<Spawned> shots;
  };
  const Case cases[] = {
      {"attack 5: the column at +208", 6000, 20, 6065, {{528, 44, "tanuki.png#10"}}},
      {"attack 6: windows 1, 6 and 13",
       7400,
       25,
       7409,
       {{320, 46, "tanuki.png#11"},
        {96, 46, "tanuki.png#11"},
        {208, 46, "tanuki.png#11"},
        {224, 46, "tanuki.png#11"},
        {336, 46, "tanuki.png#11"},
        {448, 46, "tanuki.png#11"},
        {480, 46, "tanuki.png#11"},
        {576, 46, "tanuki.png#11"}}},
      {"attack 8: the emitter at -256", 11160, 35, 11194, {{64, -6, "hosizora.png#45"}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    JumpTo(c.start, c.phaseBefore);
    ClearEnemyShots();
    Frames(c.firstSpawn - c.start);
    EXPECT_EQ(ActiveShots(), 0);
    std::vector<std::string> calls = Frame();
    ASSERT_EQ(stageFrame, c.firstSpawn);
    ASSERT_EQ(ActiveShots(), static_cast<int>(c.shots.size()));
    for (size_t i = 0; i < c.shots.size(); ++i) {
      EXPECT_EQ(enemyShots[i].x, c.shots[i].x) << i;
      EXPECT_EQ(enemyShots[i].y, c.shots[i].y) << i;
      EXPECT_TRUE(Contains(calls, "DrawGraph " + std::to_string(c.shots[i].x) + " " +
                                      std::to_string(c.shots[i].y) + " " + c.shots[i].picture +
                                      " 1"))
          << i;
    }
  }
}

// Columns whose periods meet drop together in their table order, into the lowest free records.
TEST_F(LateAttacksTest, ColumnsThatMeetDropInTableOrder) {
  JumpTo(6500, 25);
  attackFrame[4] = 419;
  enemyShots[1] = {600, 100, 1, 0, 0.0, 0.0};
  Frame();
  const int32_t xs[] = {128, 384, 480, 512, 560};
  const int records[] = {0, 2, 3, 4, 5};
  for (int i = 0; i < 5; ++i) {
    EXPECT_EQ(enemyShots[records[i]].x, xs[i]) << i;
    EXPECT_EQ(enemyShots[records[i]].y, 44) << i;
  }
  EXPECT_EQ(enemyShots[1].y, 104);
  EXPECT_EQ(ActiveShots(), 6);
}

// The fifth attack's drops fall on through the switch, faster and in the sixth's colour.
TEST_F(LateAttacksTest, TheSixthAttackTakesOverTheDrops) {
  JumpTo(7400, 25);
  enemyShots[9] = {100, 100, 1, 0, 0.0, 0.0};
  std::vector<std::string> calls = Frame();
  EXPECT_EQ(enemyShots[9].y, 106);
  EXPECT_TRUE(Contains(calls, "DrawGraph 100 106 tanuki.png#11 1"));
}

// Seven stars every fifth frame, each from its own picture row; the speed follows the frame and
// every angle is a single-precision value within 0..pi.
TEST_F(LateAttacksTest, TheSeventhAttackSpraysSevenStars) {
  JumpTo(8920, 30);
  Frames(4);
  EXPECT_EQ(ActiveShots(), 0);
  Frame();
  ASSERT_EQ(ActiveShots(), 7);
  struct Star {
    int32_t x, y;
    const char* picture;
  };
  const Star stars[] = {{288, 32, "hosizora.png#5"},  {352, 32, "hosizora.png#15"},
                        {304, 48, "hosizora.png#25"}, {224, 32, "hosizora.png#35"},
                        {416, 32, "hosizora.png#45"}, {160, 32, "hosizora.png#45"},
                        {480, 32, "hosizora.png#45"}};
  for (int i = 0; i < 7; ++i) {
    SCOPED_TRACE(i);
    const EnemyShot& shot = enemyShots[i];
    EXPECT_EQ(Picture(shot.image), stars[i].picture);
    EXPECT_EQ(shot.speed, 4.0);
    EXPECT_GE(shot.angle, 0.0);
    EXPECT_LE(shot.angle, 3.1415926);
    EXPECT_EQ(static_cast<double>(static_cast<float>(shot.angle)), shot.angle);
    EXPECT_LE(std::abs(shot.x - stars[i].x), 4);
    EXPECT_GE(shot.y, stars[i].y);
    EXPECT_LE(shot.y, stars[i].y + 4);
  }
  Frames(4);
  Frame();
  EXPECT_EQ(enemyShots[7].speed, 3.0);
  EXPECT_EQ(Picture(enemyShots[7].image), "hosizora.png#0");
}

// A star's step is cut toward zero after the sum: one flying just short of straight left moves
// only two pixels of three, one just right of straight down drifts left a pixel.
TEST_F(LateAttacksTest, AStarStepsByItsAngleAndSpeed) {
  struct Case {
    int32_t x, y;
    double angle, speed;
    int32_t xAfter, yAfter;
  };
  const Case cases[] = {
      {100, 100, 0.0, 3.0, 97, 100}, {100, 100, static_cast<double>(3.1415925f), 3.0, 102, 100},
      {-10, 50, 1.5, 2.0, -10, 51},  {200, 300, static_cast<double>(1.5707963f), 4.0, 199, 304},
      {10, 20, 2.5, 4.0, 13, 22},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.angle);
    JumpTo(9001, 35);
    attackFrame[6] = 1;
    ClearEnemyShots();
    enemyShots[0] = {c.x, c.y, 1, hosizoraPic[0], c.angle, c.speed};
    Frame();
    EXPECT_EQ(enemyShots[0].x, c.xAfter);
    EXPECT_EQ(enemyShots[0].y, c.yAfter);
  }
}

// With every record in flight no star is spawned and none is rewritten; records freed later are
// taken lowest first and the rest of the spray is skipped.
TEST_F(LateAttacksTest, AFullTableSkipsTheSpray) {
  JumpTo(9001, 35);
  attackFrame[6] = 4;
  for (int i = 0; i < ENEMY_SHOT_COUNT; ++i)
    enemyShots[i] = {i, 200, 1, hosizoraPic[49], 1.0, 0.0};
  Frame();
  for (int i = 0; i < ENEMY_SHOT_COUNT; ++i) {
    EXPECT_EQ(enemyShots[i].x, i) << i;
    EXPECT_EQ(enemyShots[i].image, hosizoraPic[49]) << i;
    EXPECT_EQ(enemyShots[i].speed, 0.0) << i;
  }
  enemyShots[199].active = 0;
  enemyShots[50].active = 0;
  Frames(5);
  EXPECT_EQ(ActiveShots(), ENEMY_SHOT_COUNT);
  EXPECT_EQ(Picture(enemyShots[50].image), "hosizora.png#0");
  EXPECT_EQ(Picture(enemyShots[199].image), "hosizora.png#10");
  EXPECT_EQ(enemyShots[199].speed, 3.0);
}

// From the attack's first frame the spray outruns the stars leaving the room: with the random
// numbers seeded 0 as the attack begins, the table is first full on this frame of the clock.
TEST_F(LateAttacksTest, TheSeventhAttackFillsTheTable) {
  JumpTo(8920, 30);
  SRand(0);
  int32_t fullAt = 0;
  while (fullAt == 0 && stageFrame < 11159) {
    Frame();
    if (ActiveShots() == ENEMY_SHOT_COUNT) fullAt = stageFrame;
  }
  EXPECT_EQ(fullAt, 9074);
}

// The panels keep their pictures outside the sweeps; inside, q is the attack's frame before this
// frame's count.
TEST_F(LateAttacksTest, TheSidePanelsSweep) {
  struct Case {
    int32_t q, before, after;
  };
  const Case cases[] = {
      {0, 7, 7},    {779, 7, 7},   {780, 7, 0},  {789, 7, 0},  {790, 7, 1},  {959, 7, 17},
      {960, 7, 0},  {961, 7, 17},  {1139, 7, 0}, {1140, 7, 0}, {1859, 7, 0}, {1900, 7, 7},
      {2000, 7, 0}, {2200, 7, 16}, {2359, 7, 0}, {2360, 7, 7},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.q);
    JumpTo(12500, 40);
    attackFrame[7] = c.q;
    sidePanelLeftImage = traianglehaikeiPic[c.before];
    sidePanelRightImage = traianglehaikei2Pic[c.before];
    std::vector<std::string> calls = Frame();
    std::string k = std::to_string(c.after);
    long left = IndexOf(calls, "DrawGraph 0 0 traianglehaikei.png#" + k + " 1");
    long right = IndexOf(calls, "DrawGraph 480 0 traianglehaikei2.png#" + k + " 1");
    long crleo =
        IndexOf(calls, "DrawGraph " + std::to_string(crleoX) + " 32 " + Picture(crleoImage) + " 1");
    EXPECT_LT(left, right);
    EXPECT_LT(right, crleo);
    EXPECT_LT(crleo, static_cast<long>(calls.size()));
    EXPECT_EQ(sidePanelLeftImage, traianglehaikeiPic[c.after]);
  }
}

// Panels, Crleo, the five triangles out of phase, the shots, then the opening: the portrait
// zoomed from twice its size, and drawn twice where its ranges meet.
TEST_F(LateAttacksTest, TheLastAttackOpensOverItsTriangles) {
  struct Case {
    int32_t t;
    std::vector<std::string> inOrder;
  };
  const Case cases[] = {
      {1,
       {"DrawGraph 0 0 traianglehaikei.png#0 1", "DrawGraph 320 32 crleo.png#0 1",
        "DrawRotaGraph 240 110 1.0000 0.0000 toraiangle.png#0 1",
        "DrawRotaGraph 400 110 1.0000 0.0000 toraiangle.png#20 1",
        "DrawRotaGraph 320 32 1.0000 0.0000 toraiangle.png#40 1",
        "DrawRotaGraph 80 80 1.0000 0.0000 toraiangle.png#80 1",
        "DrawRotaGraph 560 80 1.0000 0.0000 toraiangle.png#100 1", "DrawGraph 10 10 tama.png#0 1",
        "SetDrawBlendMode alpha 8", "DrawRotaGraph 450 220 1.9670 0.0000 crleobom_cg.png#3 1",
        "SetDrawBlendMode noblend 0",
        "DrawRotaGraph 450 240 1.9540 0.0000 hissatuwaza_namae.png#5 1"}},
      {30,
       {"DrawRotaGraph 560 80 1.0000 0.0000 toraiangle.png#115 1", "SetDrawBlendMode alpha 240",
        "DrawRotaGraph 450 220 1.0100 0.0000 crleobom_cg.png#3 1",
        "DrawRotaGraph 450 220 1.0000 0.0000 crleobom_cg.png#3 1"}},
      {100,
       {"DrawRotaGraph 450 220 1.0000 0.0000 crleobom_cg.png#3 1", "SetDrawBlendMode alpha 255",
        "DrawRotaGraph 450 220 1.0000 0.0000 crleobom_cg.png#3 1",
        "DrawRotaGraph 450 240 0.6000 0.0000 hissatuwaza_namae.png#5 1"}},
      {399,
       {"DrawRotaGraph 240 110 1.0000 0.0000 toraiangle.png#199 1",
        "DrawRotaGraph 400 110 1.0000 0.0000 toraiangle.png#19 1",
        "DrawRotaGraph 530 15 0.6000 0.0000 hissatuwaza_namae.png#5 1"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.t);
    JumpTo(11200 + c.t, 40);
    attackFrame[7] = c.t - 1;
    enemyShots[0] = {10, 10 - 2, 1, tamaPic[0], 0.0, 2.0};
    std::vector<std::string> calls = Frame();
    long at = -1;
    for (const std::string& call : c.inOrder) {
      long next = std::find(calls.begin() + at + 1, calls.end(), call) - calls.begin();
      EXPECT_LT(next, static_cast<long>(calls.size())) << call;
      at = next;
    }
  }
}

std::string Window(const CycleWindow& window) {
  std::string text;
  for (const CycleSpan& span : window.spans) {
    if (span.after == 0 && span.before == 0) continue;
    if (!text.empty()) text += ", or ";
    if (span.after < 0) {
      text += "m < " + std::to_string(span.before);
    } else if (span.before >= 500) {
      text += "m > " + std::to_string(span.after);
    } else {
      text += std::to_string(span.after) + " < m < " + std::to_string(span.before);
    }
  }
  return text;
}

std::string StarPicture(const StarEmitter& emitter) {
  if (emitter.rows == 3) return "frame a mod 30";
  return "row " + std::to_string(emitter.row);
}

// Each emitter table, one row a line in the design's column order, against a digest of the
// design's own table.
TEST(LateAttackTables, MatchTheirDesign) {
  std::ostringstream fifth, sixth, windows, seventh, eighth;
  for (const DropColumn& column : attack5Columns)
    fifth << column.dx << " " << column.period << "\n";
  for (const SwitchedColumn& column : attack6Columns)
    sixth << column.dx << " W" << column.window << "\n";
  for (int w = 0; w < CYCLE_WINDOW_COUNT; ++w)
    windows << "W" << w + 1 << ": " << Window(cycleWindows[w]) << "\n";
  for (const StarSpray& spray : attack7Sprays)
    seventh << spray.dx << " " << spray.dy << " " << spray.row << "\n";
  for (const StarEmitter& emitter : attack8Emitters) {
    eighth << emitter.period << " " << emitter.dx << " " << emitter.dy << " " << emitter.speed
           << " " << StarPicture(emitter) << "\n";
  }
  struct Table {
    const char* name;
    std::string text;
    uint64_t digest;
  };
  const Table tables[] = {
      {"attack 5 columns", fifth.str(), 0x62313efa6abe7520},
      {"attack 6 columns", sixth.str(), 0x990fbb78814e4465},
      {"cycle windows", windows.str(), 0x917e2a07d934be3e},
      {"attack 7 sprays", seventh.str(), 0xe997e658e2e4416b},
      {"attack 8 emitters", eighth.str(), 0x6a918a78c0fcd7a1},
  };
  for (const Table& table : tables) {
    EXPECT_EQ(Digest(table.text), table.digest) << table.name << ":\n" << table.text;
  }
}

}  // namespace
