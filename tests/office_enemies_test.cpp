// The office's enemies: its three clocks, the turrets' beams, the stacking toy, the painter's
// reach, the walkers' cycles and the tables copied from the game's design.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "field/field_map.h"
#include "field/office_enemies.h"
#include "state/heroine.h"
#include "state/outfit.h"
#include "tests/digest.h"
#include "tests/field_fixture.h"

namespace {

class OfficeTest : public FieldTest {
 protected:
  void SetUp() override {
    FieldTest::SetUp();
    inOffice = 1;
  }

  // Runs the office's routine until its clock reads `clock`.
  static void RunUntil(int32_t clock) {
    while (officeClock < clock)
      UpdateOfficeEnemies();
  }
};

TEST_F(OfficeTest, TheTurretClockStandsStillWhileTheTurretsTravel) {
  struct Case {
    int32_t frames;
    int32_t turretClock;
    int32_t turret1Y, turret2Y;
  };
  const Case cases[] = {
      {400, 400, 960, 1344},   {401, 401, 961, 1343},    // the first rest lasts 400 frames
      {783, 401, 1343, 961},   {784, 402, 1344, 960},    // 383 frames down, then the arrival
      {1282, 900, 1344, 960},  {1283, 901, 1343, 961},   // 499 frames at the bottom
      {1666, 901, 960, 1344},  {1667, 902, 960, 1344},   // 384 frames up
      {2165, 1400, 960, 1344}, {2166, 1401, 961, 1343},  // 499 at the top: 1765 a cycle
  };
  for (const Case& c : cases) {
    RunUntil(c.frames);
    EXPECT_EQ(turretClock, c.turretClock) << c.frames;
    EXPECT_EQ(officeEnemies[FIRST_TURRET].y, c.turret1Y) << c.frames;
    EXPECT_EQ(officeEnemies[FIRST_TURRET + 1].y, c.turret2Y) << c.frames;
    EXPECT_EQ(boxClock, c.frames);
  }
}

TEST_F(OfficeTest, ALiveBeamHitsOnlyOnItsRowLeftOf608) {
  struct Case {
    int32_t x, y;
    std::vector<int32_t> hits;  // the frames of the hits in the first cycle
  };
  // Live from phase 250 to 399 with turret 1 at the top and turret 2 at the bottom, and from
  // 750 to 899 the other way round; a hit every 60 frames while the heroine stays.
  const std::vector<int32_t> both = {251, 311, 371, 1133, 1193, 1253};
  const Case cases[] = {
      {320, 960, both}, {607, 960, both}, {320, 1344, both}, {608, 960, {}}, {320, 961, {}}};
  for (const Case& c : cases) {
    ResetFieldForNewGame();
    Place(c.x, c.y);
    std::vector<int32_t> hits;
    for (int frame = 1; frame <= 1765; ++frame) {
      UpdateOfficeEnemies();
      if (invincibleTimer == INVINCIBLE_FRAMES) hits.push_back(frame);
    }
    EXPECT_EQ(hits, c.hits) << c.x << ", " << c.y;
  }
}

TEST_F(OfficeTest, TheStackingToyJumpsTheLast48PixelsOfItsSlide) {
  struct Case {
    int32_t clock;
    int32_t bodyX, block1X, pileX;
  };
  const Case cases[] = {
      {99, 672, PARKED, PARKED},   {100, 672, 676, PARKED},  // block 1 flies off
      {210, 672, 1116, PARKED},    {211, 672, -5000, 1120},  // and lands on the right pile
      {400, 676, -5000, 1120},     {499, 672 + 400, -5000, 1120},
      {500, 1120, -5000, PARKED},  // the body jumps onto the full pile and takes it in
      {550, 1120, 1116, PARKED},   {661, 1120, PARKED, 672},  // block 1 knocked back left
      {900, 1116, PARKED, 672},    {999, 1120 - 400, PARKED, 672},
      {1000, 672, PARKED, PARKED},
  };
  for (const Case& c : cases) {
    RunUntil(c.clock);
    EXPECT_EQ(officeEnemies[STACKING_TOY].x, c.bodyX) << c.clock;
    EXPECT_EQ(toyBlocks[0].x, c.block1X) << c.clock;
    EXPECT_EQ(toyPile.x, c.pileX) << c.clock;
  }
}

TEST_F(OfficeTest, ThePainterHurtsOverItsWholePicture) {
  struct Case {
    int32_t x, y;
    int32_t touched;
  };
  // The painter stands at (1312, 512), 32 x 64 pixels.
  const Case cases[] = {{1312, 544, 1}, {1312, 559, 1}, {1312, 560, 0},
                        {1312, 497, 1}, {1312, 496, 0}, {1327, 544, 1},
                        {1328, 544, 0}, {1297, 512, 1}, {1296, 512, 0}};
  for (const Case& c : cases) {
    ResetFieldForNewGame();
    Place(c.x, c.y);
    UpdateOfficeEnemies();
    EXPECT_EQ(playerTouched, c.touched) << c.x << ", " << c.y;
  }
}

TEST_F(OfficeTest, WalkersComeBackToTheirStartAfterTheirCycle) {
  struct Case {
    int item;
    int32_t cycle;
  };
  const Case cases[] = {{FIRST_LOOP_WALKER, 956},     {FIRST_LOOP_WALKER + 1, 956},
                        {FIRST_MAZE_WALKER, 797},     {FIRST_MAZE_WALKER + 1, 797},
                        {FIRST_MAZE_WALKER + 2, 442}, {FIRST_MAZE_WALKER + 3, 346}};
  for (const Case& c : cases) {
    ResetFieldForNewGame();
    const FieldEnemy start = officeEnemies[c.item];
    for (int32_t frame = 1; frame <= c.cycle; ++frame) {
      UpdateOfficeEnemies();
      const FieldEnemy& now = officeEnemies[c.item];
      bool back = now.x == start.x && now.y == start.y && now.dir == start.dir &&
                  now.counter == start.counter;
      EXPECT_EQ(back, frame == c.cycle) << "item " << c.item + 1 << " on frame " << frame;
    }
  }
}

std::string DirName(int32_t dir) {
  const char* names[] = {"down", "right", "left", "up"};
  return names[dir];
}

// The expected digests were computed from the tables of the game's design, not from this code.
TEST(OfficeTables, MatchTheirDesign) {
  std::ostringstream stops, phases, boxes, mazes;
  for (int i = 0; i < GHOST_STOP_COUNT; ++i)
    stops << i << " " << ghostStops[i].x << " " << ghostStops[i].y << "\n";
  for (const BeamPhase& phase : beamPhases) {
    phases << phase.first << " " << phase.last << " ";
    if (phase.frame == KEEP_BEAM) {
      phases << "keep";
    } else if (phase.frame == NO_BEAM) {
      phases << "none";
    } else {
      phases << phase.frame;
    }
    phases << " " << phase.live << "\n";
  }
  for (int k = 0; k < BOX_WALKER_COUNT; ++k) {
    const BoxRoute& box = boxRoutes[k];
    const OfficeEnemyStart& start = officeEnemyStarts[FIRST_BOX_WALKER + k];
    boxes << FIRST_BOX_WALKER + k + 1 << " " << box.left << " " << box.right << " " << box.top
          << " " << box.bottom << " " << box.threshold << " " << start.x << " " << start.y << " "
          << (box.clockwise == 1 ? "clockwise" : "anticlockwise") << "\n";
  }
  for (int k = 0; k < 4; ++k) {
    const OfficeEnemyStart& start = officeEnemyStarts[FIRST_MAZE_WALKER + k];
    mazes << FIRST_MAZE_WALKER + k + 1 << " " << start.x << " " << start.y << " "
          << DirName(start.dir) << "\n";
  }
  struct Table {
    const char* name;
    std::string text;
    uint64_t digest;
  };
  const Table tables[] = {
      {"ghost stops", stops.str(), 0xdacb2bc46e0df0a2},
      {"beam phases", phases.str(), 0x5837d0cbd22dc208},
      {"box walkers", boxes.str(), 0x03d328fb3e1e4331},
      {"maze walker starts", mazes.str(), 0x3d8d32a8405797a2},
  };
  for (const Table& table : tables) {
    EXPECT_EQ(Digest(table.text), table.digest) << table.name << ":\n" << table.text;
  }
}

}  // namespace
