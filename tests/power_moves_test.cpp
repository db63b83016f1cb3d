// Erize's bubble and tea moves and Shiruco's: their gauges, how each starts, its shots reaching
// Crleo and what a hit on the heroine costs the gauges.
#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

#include "battle/crleo.h"
#include "battle/power_moves.h"
#include "battle/stage_clock.h"
#include "common/handovers.h"
#include "common/input_latches.h"
#include "platform/kit.h"
#include "state/current_scene.h"
#include "state/facing.h"
#include "state/heroine.h"
#include "state/progress.h"
#include "tests/battle_fixture.h"
#include "tests/digest.h"

namespace {

// The heroine owns outfit G and both items that teach Erize her moves.
class PowerMovesTest : public BattleTest {
 protected:
  void SetUp() override { EnterBattleOwning({OUTFIT_G, BUBBLE_ITEM, TEA_ITEM}); }
};

constexpr int32_t QUIET = 0;
constexpr int32_t OPENING = 1;

TEST_F(PowerMovesTest, GaugesChargeEveryFiftyFramesUntilTheFinale) {
  struct Case {
    int32_t n, bubble, tea, shiruco, ready;
    int32_t bubbleAfter, teaAfter, shirucoAfter, readyAfter;
  };
  // Shiruco's own routine counts her readiness once more every frame.
  const Case cases[] = {
      {400, 56, 58, 59, 0, 60, 60, 60, 2}, {401, 56, 58, 59, 0, 56, 58, 59, 0},
      {450, 60, 60, 60, 5, 60, 60, 60, 7}, {13750, 0, 0, 0, 0, 4, 2, 1, 0},
      {13800, 0, 0, 0, 0, 0, 0, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.n);
    JumpTo(c.n, QUIET);
    bubblePower = c.bubble;
    teaPower = c.tea;
    shirucoPower = c.shiruco;
    shirucoReadyTimer = c.ready;
    Frame();
    EXPECT_EQ(bubblePower, c.bubbleAfter);
    EXPECT_EQ(teaPower, c.teaAfter);
    EXPECT_EQ(shirucoPower, c.shirucoAfter);
    EXPECT_EQ(shirucoReadyTimer, c.readyAfter);
  }
}

std::string Label(int y, int frame) {
  return "DrawRotaGraph 16 " + std::to_string(y) + " 0.4000 0.0000 mojihissatuwaza.png#" +
         std::to_string(frame) + " 1";
}

std::string Bar(int y, int frame) {
  return "DrawGraph 8 " + std::to_string(y) + " erizebompower.png#" + std::to_string(frame) + " 1";
}

// Each bar grows a picture every 10 points; only the last means full and lights the full label.
TEST_F(PowerMovesTest, EachGaugeShowsFullAtSixtyOnly) {
  struct Power {
    int32_t power, step, full;
  };
  const Power powers[] = {{0, 0, 0}, {9, 0, 0}, {10, 1, 0}, {59, 5, 0}, {60, 6, 1}};
  for (const Power& p : powers) {
    SCOPED_TRACE(p.power);
    JumpTo(201, QUIET);
    bubblePower = teaPower = shirucoPower = p.power;
    std::vector<std::string> calls = Frame();
    EXPECT_TRUE(Contains(calls, Label(328, 0)));
    EXPECT_TRUE(Contains(calls, Bar(336, 7 + p.step)));
    EXPECT_EQ(Contains(calls, Label(328, 3)), p.full == 1);
    EXPECT_TRUE(Contains(calls, Label(192, 1)));
    EXPECT_TRUE(Contains(calls, Bar(200, p.step)));
    EXPECT_EQ(Contains(calls, Label(192, 4)), p.full == 1);
    EXPECT_TRUE(Contains(calls, Bar(64, 14 + p.step)));
    EXPECT_EQ(Contains(calls, Label(56, 2)), p.full == 0);
    EXPECT_EQ(Contains(calls, Label(56, 5)), p.full == 1);
  }
  fieldItemTaken[BUBBLE_ITEM] = 0;
  fieldItemTaken[TEA_ITEM] = 0;
  std::vector<std::string> calls = Frame();
  EXPECT_FALSE(Contains(calls, Label(328, 0)));
  EXPECT_FALSE(Contains(calls, Label(192, 1)));
  EXPECT_TRUE(Contains(calls, Label(56, 5)));
}

// A press with the gauge short of full only arms the latch; holding the button on while the gauge
// fills starts nothing; the next fresh press does, and its cut-in sounds a frame later.
TEST_F(PowerMovesTest, ErizesMovesStartOnAFreshPressOfAFullGauge) {
  struct Case {
    const char* what;
    int button;
    int32_t &power, &timer, &latch;
  };
  const Case cases[] = {
      {"bubble", PAD_INPUT_1, bubblePower, bubbleTimer, pad1Latch},
      {"tea", PAD_INPUT_2, teaPower, teaTimer, pad2Latch},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    JumpTo(201, OPENING);
    c.latch = 0;
    invincibleTimer = 0;
    c.power = 59;
    Frame(c.button);
    EXPECT_EQ(c.timer, 0);
    EXPECT_EQ(c.latch, 1);
    c.power = 60;
    Frame(c.button);
    EXPECT_EQ(c.timer, 0);
    EXPECT_EQ(c.power, 60);
    Frame();
    EXPECT_EQ(c.latch, 0);
    EXPECT_FALSE(Contains(Frame(c.button), "PlaySoundMem bgm_hissatu_eri.mp3 back 1"));
    EXPECT_EQ(c.timer, 180);
    EXPECT_EQ(c.power, 0);
    EXPECT_EQ(invincibleTimer, 180);
    EXPECT_TRUE(Contains(Frame(c.button), "PlaySoundMem bgm_hissatu_eri.mp3 back 1"));
    EXPECT_EQ(c.timer, 179);
    c.timer = 0;
  }
}

// Every tenth frame of the clock each bubble group and each tea stream sets off from her.
TEST_F(PowerMovesTest, ErizesShotsSetOffEveryTenFrames) {
  bubbleTimer = 100;
  teaTimer = 100;
  playerFacing = FACING_RIGHT;
  JumpTo(209, OPENING);
  Frame();
  EXPECT_EQ(bubbleShots[0].active, 0);
  Frame();
  for (int g = 0; g < BUBBLE_GROUPS; ++g) {
    SCOPED_TRACE(g);
    const SpecialShot& bubble = bubbleShots[SHOTS_PER_GROUP * g];
    EXPECT_EQ(bubble.active, 1);
    EXPECT_EQ(bubble.x, 64 + bubbleVx[g]);
    EXPECT_EQ(bubble.y, 352 + bubbleVy[g]);
  }
  for (int g = 0; g < TEA_GROUPS; ++g) {
    SCOPED_TRACE(g);
    const SpecialShot& tea = teaShots[SHOTS_PER_GROUP * g];
    EXPECT_EQ(tea.active, 1);
    EXPECT_EQ(tea.direction, FACING_RIGHT);
    EXPECT_EQ(tea.x, 64 + 4);
    EXPECT_EQ(tea.y, 352 + teaDrift[g]);
  }
}

// From empty, Shiruco's gauge fills at clock 3000 and she fires 116 frames later by herself.
TEST_F(PowerMovesTest, ShirucoFiresWhenHerGaugeHasBeenFullForAWhile) {
  shirucoPower = 59;
  JumpTo(3000, QUIET);
  EXPECT_TRUE(Contains(Frame(), "DrawRotaGraph 331 200 1.0000 0.0000 hissatuwaza_namae.png#11 1"));
  EXPECT_EQ(shirucoPower, 60);
  Frames(115);
  EXPECT_EQ(shirucoReadyTimer, 119);
  EXPECT_EQ(shirucoTimer, 0);
  Frame();
  EXPECT_EQ(stageFrame, 3116);
  EXPECT_EQ(shirucoTimer, 180);
  EXPECT_EQ(shirucoPower, 0);
  EXPECT_EQ(invincibleTimer, 180);
  // Only the row of period 19 is due on 3116; it rolls in at once.
  EXPECT_EQ(shirucoShots[0].active, 1);
  EXPECT_EQ(shirucoShots[0].x, -26);
  EXPECT_EQ(shirucoShots[0].y, 288);
  EXPECT_EQ(shirucoShots[1].active, 0);
  EXPECT_TRUE(Contains(Frame(), "PlaySoundMem bgm_hissatu_siru.mp3 back 1"));
}

struct HitCase {
  const char* what;
  SpecialShot* shot;
  SpecialShot start;  // one frame's move short of Crleo, who stands at (576, 224)
};
const HitCase hitCases[] = {
    {"bubble", &bubbleShots[0], {576, 200, 1, 0}},
    {"tea", &teaShots[3 * SHOTS_PER_GROUP], {560, 230, 1, FACING_RIGHT}},
    {"shiruco", &shirucoShots[5], {550, 224, 1, 0}},
};

// However many shots land, he loses 1 life, then none for 8 frames.
TEST_F(PowerMovesTest, ShotsHurtCrleoOnceEveryNineFrames) {
  for (const HitCase& c : hitCases) {
    SCOPED_TRACE(c.what);
    crleoLife = 150;
    crleoHit = 0;
    crleoHitCooldown = 0;
    JumpTo(201, OPENING);
    for (int frame = 0; frame < 10; ++frame) {
      *c.shot = c.start;
      Frame();
      EXPECT_EQ(c.shot->active, 0);
      EXPECT_EQ(crleoLife, frame < 9 ? 149 : 148);
    }
    EXPECT_EQ(crleoHitCooldown, 8);
  }
}

// His life goes on below 0 unnoticed; the bar stays empty under its blinking overlay.
TEST_F(PowerMovesTest, CrleosLifeRunsOut) {
  crleoLife = 1;
  JumpTo(241, OPENING);
  shirucoShots[0] = hitCases[2].start;
  std::vector<std::string> calls = Frame();
  EXPECT_EQ(crleoLife, 0);
  EXPECT_TRUE(Contains(calls, "DrawGraph 16 8 crleolife.png#20 1"));
  EXPECT_TRUE(Contains(calls, "DrawGraph 16 8 crleolife.png#21 1"));
  Frames(8);
  shirucoShots[0] = hitCases[2].start;
  calls = Frame();
  EXPECT_EQ(crleoLife, -1);
  EXPECT_TRUE(Contains(calls, "DrawGraph 16 8 crleolife.png#20 1"));
  EXPECT_EQ(currentScene, SCENE_SECOND_STAGE);
}

// A hit drains the gauges on the frame it lands, and so does a contact still pending when a
// move's invincibility runs down through a hit's length.
TEST_F(PowerMovesTest, AHitDrainsTheGauges) {
  struct Case {
    const char* what;
    int32_t touched, invincible, power;
    int32_t bubbleAfter, teaAfter, shirucoAfter, readyAfter;
  };
  const Case cases[] = {
      {"a hit", 1, 0, 60, 50, 55, 57, 0},
      {"never below 0", 1, 0, 4, 0, 0, 1, 0},
      {"pending through 20", 1, 21, 60, 50, 55, 57, 0},
      {"no contact", 0, 21, 60, 60, 60, 60, 51},
      {"still invincible", 1, 22, 60, 60, 60, 60, 51},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    JumpTo(201, QUIET);
    life = 6;
    playerTouched = c.touched;
    invincibleTimer = c.invincible;
    bubblePower = teaPower = shirucoPower = c.power;
    shirucoReadyTimer = 50;
    Frame();
    EXPECT_EQ(bubblePower, c.bubbleAfter);
    EXPECT_EQ(teaPower, c.teaAfter);
    EXPECT_EQ(shirucoPower, c.shirucoAfter);
    EXPECT_EQ(shirucoReadyTimer, c.readyAfter);
  }
}

// The shot tables held against digests of the same tables written out independently of this code,
// one row a line.
TEST(SpecialMoveTables, MatchTheirDesign) {
  std::ostringstream bubbles, tea, shiruco;
  for (int g = 0; g < BUBBLE_GROUPS; ++g)
    bubbles << g << " " << bubbleVx[g] << " " << bubbleVy[g] << "\n";
  for (int g = 0; g < TEA_GROUPS; ++g)
    tea << g << " " << teaDrift[g] << "\n";
  for (int row = 0; row < SHIRUCO_ROWS; ++row)
    shiruco << shirucoRowY[row] << " " << shirucoRowPeriod[row] << "\n";
  EXPECT_EQ(Digest(bubbles.str()), 0x2b825c7b7cd7c475) << bubbles.str();
  EXPECT_EQ(Digest(tea.str()), 0x531f4e63aa53cecf) << tea.str();
  EXPECT_EQ(Digest(shiruco.str()), 0x221f4e15efb9a1c1) << shiruco.str();
}

}  // namespace
