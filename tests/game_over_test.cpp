// The game-over screen: its time-out, the confirm button and its layers.
#include <gtest/gtest.h>

#include "common/input_latches.h"
#include "platform/kit.h"
#include "state/current_scene.h"
#include "tests/scene_fixture.h"
#include "title/game_over_scene.h"
#include "title/title_scene.h"

namespace {

class GameOverTest : public SceneTest {
 protected:
  void SetUp() override {
    // Runs first so that nothing in it can overwrite the values set below.
    SceneTest::SetUp();
    currentScene = SCENE_GAME_OVER;
    gameOverFrame = 0;
    titleFrame = 0;
  }
};

// Draws one frame at time t without playing those before it. The update adds one to the counter
// and t is a fifth of the result, so the counter is set one short: t = 105 starts from 524 and is
// drawn at 525.
std::vector<std::string> GameOverAt(int t) {
  gameOverFrame = 5 * t - 1;
  TraceCapture trace;
  UpdateGameOverScene();
  return trace.Calls();
}

TEST_F(GameOverTest, WithoutInputTheScreenReturnsToTheTitleInFrame3202) {
  // Both start away from 0 so that the checks below can tell that the handover clears them.
  titleFrame = 77;
  titleMusicStarted = 1;
  Frames(3201);
  EXPECT_EQ(currentScene, SCENE_GAME_OVER);
  EXPECT_EQ(gameOverTime, 640);
  auto calls = Frame();
  EXPECT_EQ(currentScene, SCENE_TITLE);
  EXPECT_TRUE(Contains(calls, "StopSoundMem vm_gameover_bgm.mp3"));
  EXPECT_EQ(gameOverFrame, 1) << "the handing-over frame is still drawn, at t = 0";
  EXPECT_TRUE(Contains(calls, "DrawBox 0 0 640 480 0 177 255 1"));
  EXPECT_EQ(titleFrame, 0);
  EXPECT_EQ(titleMusicStarted, 0);
  // Comparing the whole list shows that the title's next frame starts its music and makes no other
  // traced call.
  EXPECT_EQ(Frame(), std::vector<std::string>{"PlaySoundMem vm_title_bgm.mp3 back 1"});
}

TEST_F(GameOverTest, ConfirmActsOnlyAfterTheButtonWasSeenReleased) {
  confirmLatch = 1;  // still set by the press that chose continue on the title
  Frames(10, PAD_INPUT_10);
  EXPECT_EQ(currentScene, SCENE_GAME_OVER);
  // One frame without the button is the release that lets the next press act.
  Frame();
  auto calls = Frame(PAD_INPUT_10);
  EXPECT_EQ(currentScene, SCENE_TITLE);
  EXPECT_TRUE(Contains(calls, "StopSoundMem vm_gameover_bgm.mp3"));
  EXPECT_EQ(confirmLatch, 1);
  // Ten held frames, one released and one pressed make 12.
  EXPECT_EQ(gameOverFrame, 12) << "leaving by confirm keeps the counter";

  Frames(5, PAD_INPUT_10);
  EXPECT_EQ(currentScene, SCENE_TITLE) << "the held press chooses nothing on the title";
  EXPECT_EQ(titleFrame, 4);
}

// Each case jumps straight to its time, so a layer's picture has to follow from the counter and
// not from earlier frames. hosikirakira.png, for example, shows picture 0 at t = 359 and picture
// 21 at t = 380, one picture for each step of t.
TEST_F(GameOverTest, LayersFollowTheirTimelines) {
  struct Case {
    int t;
    std::vector<std::string> drawn;
    std::vector<std::string> absent;
  };
  const Case cases[] = {
      {0,
       {"DrawBox 0 0 640 480 0 177 255 1", "DrawGraph 250 -310 hosizora.png#0 1",
        "DrawGraph 2740 -1400 hosizora.png#40 1", "DrawGraph 249 51 gameovermoji.png#0 1",
        "DrawGraph 0 10 crleopatipati.png#0 1"},
       {"DrawGraph 0 0 hosikirakira.png#0 1"}},
      {105,
       {"DrawGraph 249 51 gameovermoji.png#3 1", "DrawGraph 225 10 gameovermojihosi.png#6 1",
        "DrawGraph 288 227 fukidasi.png#6 1", "DrawGraph 280 -305 hosizora.png#15 1"},
       {}},
      {200, {"DrawBox 0 0 640 480 0 122 200 1", "DrawGraph 0 10 crleopatipati.png#0 1"}, {}},
      {305, {"DrawGraph 0 10 hosikaiten.png#40 1"}, {}},
      {359,
       {"DrawGraph 0 0 hosikirakira.png#0 1", "DrawGraph 0 10 crleopatipati.png#3 1",
        "DrawGraph 0 10 hosikaiten.png#21 1", "DrawBox 0 0 640 480 0 0 41 1"},
       {}},
      {380, {"DrawGraph 0 0 hosikirakira.png#21 1", "DrawGraph 0 10 crleopatipati.png#0 1"}, {}},
      {542, {"DrawGraph 0 10 crleopatipati.png#1 1"}, {}},
      {570, {"DrawGraph 0 0 hosikirakira.png#6 1", "DrawGraph 0 10 crleopatipati.png#0 1"}, {}},
      {640, {"DrawBox 0 0 640 480 0 0 0 1"}, {"DrawGraph 249 51 gameovermoji.png#0 1"}},
  };
  for (const Case& c : cases) {
    auto calls = GameOverAt(c.t);
    for (const std::string& call : c.drawn)
      EXPECT_TRUE(Contains(calls, call)) << c.t << ": " << call;
    // An absent entry names one exact call, so it rules out that picture at that place and not the
    // whole layer.
    for (const std::string& call : c.absent)
      EXPECT_FALSE(Contains(calls, call)) << c.t << ": " << call;
  }
}

}  // namespace
