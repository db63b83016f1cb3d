// The hall: Crleo's nine shots, their cycles and the hit they cost.
#include <gtest/gtest.h>

#include "field/field_map.h"
#include "field/hall_enemies.h"
#include "state/heroine.h"
#include "tests/field_fixture.h"

namespace {

class HallTest : public FieldTest {
 protected:
  void SetUp() override {
    FieldTest::SetUp();
    inOffice = 1;
    inHall = 1;
    // Out of every shot's reach, well left of where they turn back.
    Place(1216, 416);
  }
};

TEST_F(HallTest, EachShotStartsAgainFromCrleoAtTheEndOfItsCycle) {
  struct Cycle {
    int shot;
    int frames;
    int lastX;
    int lastY;
  };
  const Cycle cycles[] = {
      {0, 231, 1380, 352},  // down 128 frames, left 102, back
      {3, 135, 1380, 256},
      {4, 231, 1380, 96},
      {8, 136, 1252, 224},  // straight left
  };
  for (const Cycle& cycle : cycles) {
    SCOPED_TRACE(cycle.shot + 1);
    PutHallEnemiesAtTheirStarts();
    const HallShot& shot = hallShots[cycle.shot];
    for (int frame = 1; frame < cycle.frames; ++frame) {
      Frames(1);
      ASSERT_GE(shot.x, cycle.lastX) << "frame " << frame;
    }
    EXPECT_EQ(shot.x, cycle.lastX);
    EXPECT_EQ(shot.y, cycle.lastY);
    Frames(1);
    EXPECT_EQ(shot.x, 1792);
    EXPECT_EQ(shot.y, 224);
    EXPECT_EQ(shot.state, FIRST_LEG);
  }
}

TEST_F(HallTest, AShotThatReachesTheHeroineHitsHerWithTheCue) {
  Place(1600, 224);
  Frames(44);
  EXPECT_EQ(life, 6) << "shot 9 is still 20 pixels away";
  auto calls = Frame();
  EXPECT_EQ(life, 4);
  EXPECT_TRUE(Contains(calls, "PlaySoundMem bgm_damage.ogg back 1"));
}

}  // namespace
