// The bonus scene: the pictures the frame counter brings, the show a press moves on, Erize's
// room, look and blink, the close by the way the last run began, and the way back to the title.
#include <gtest/gtest.h>

#include "common/input_latches.h"
#include "platform/headless/headless.h"
#include "platform/kit.h"
#include "state/asset_handles.h"
#include "state/current_scene.h"
#include "state/progress.h"
#include "state/run_start.h"
#include "story/bonus_scene.h"
#include "tests/scene_fixture.h"
#include "title/title_scene.h"

namespace {

const std::string FIRST_PICTURE = "DrawGraph 340 50 kyararightup.png#0 1";

class BonusSceneTest : public SceneStateTest {
 protected:
  BonusSceneTest() : SceneStateTest(bonusFrame, bonusStateStart) {}

  void SetUp() override {
    SceneStateTest::SetUp();
    Enter();
  }

  void Enter() {
    currentScene = SCENE_BONUS;
    StartBonusScene();
  }

  // The state entered by a fresh press, long after `before` began.
  void PressInto(int32_t before) {
    // A state begun at 900 is 100 frames old at 1000, well past the fifty a step needs. The frame
    // without buttons comes first so that button 1 counts as a fresh press in the next one; the
    // state entered then stands at t 0.
    bonusFrame = 1000;
    bonusState = before;
    bonusStateStart = 900;
    Frame();
    Frame(PAD_INPUT_1);
  }
};

TEST_F(BonusSceneTest, TheFirstTwoPicturesComeAtFrames100And200WhateverThePlayerDoes) {
  for (int32_t frame = 1; frame <= 200; ++frame) {
    SCOPED_TRACE(frame);
    // Button 1 goes down on each odd frame and up on each even one, so a fresh press is on offer
    // throughout the wait. The state must still be 0 up to frame 99, 1 from 100 to 199 and 4 at
    // 200.
    std::vector<std::string> calls = Frame(frame % 2 == 1 ? PAD_INPUT_1 : 0);
    int32_t state = frame < 100 ? 0 : frame < 200 ? 1 : 4;
    ASSERT_EQ(bonusState, state);
    EXPECT_EQ(Contains(calls, FIRST_PICTURE), frame >= 100);
  }
  EXPECT_EQ(T(), 1) << "the second picture counts from the frame before it";
  EXPECT_EQ(pad1Latch, 0) << "no press was read while waiting";
}

TEST_F(BonusSceneTest, EachStepNeedsFiftyFramesAndAFreshPress) {
  Frames(200);
  ASSERT_EQ(bonusState, 4);
  // The press lands on t 49, one frame too soon. Holding it 100 frames more must not help either,
  // since only a frame without the button makes the next press fresh.
  WaitUntilT(48);
  Frame(PAD_INPUT_1);
  EXPECT_EQ(bonusState, 4) << "t 49";
  Frames(100, PAD_INPUT_1);
  EXPECT_EQ(bonusState, 4) << "held since t 49";
  Frame();
  Frame(PAD_INPUT_1);
  EXPECT_EQ(bonusState, 5);
  EXPECT_EQ(T(), 0);
  // Sixty frames outlast the fifty-frame wait, so only the choice of buttons can keep the state at
  // 5.
  Frames(60, PAD_INPUT_2 | PAD_INPUT_3 | PAD_INPUT_DOWN);
  EXPECT_EQ(bonusState, 5) << "only button 1 moves the show on";
}

TEST_F(BonusSceneTest, ANewPictureShowsFromItsTenthFrame) {
  PressInto(5);
  ASSERT_EQ(bonusState, 10);
  for (int32_t t = 1; t <= 9; ++t)
    EXPECT_FALSE(Contains(Frame(), "DrawGraph 340 50 kyararightup.png#1 1")) << t;
  EXPECT_TRUE(Contains(Frame(), "DrawGraph 340 50 kyararightup.png#1 1"));
}

TEST_F(BonusSceneTest, MarkThenTheFourSlotsAreDrawnLastInTheirOrder) {
  PressInto(90);
  ASSERT_EQ(bonusState, 95);
  Frames(9);
  std::vector<std::string> calls = Frame();
  const std::vector<std::string> expected = {
      "DrawGraph 300 108 hyoujou.png#1 1",        "DrawGraph 0 100 kyaraleftup.png#6 1",
      "DrawGraph 0 330 kyaraleftdown.png#4 1",    "DrawGraph 340 50 kyararightup.png#5 1",
      "DrawGraph 400 160 kyararightdown.png#2 1",
  };
  ASSERT_GE(calls.size(), expected.size());
  // Comparing the tail of the list checks the order and also that nothing is drawn after the
  // slots. The size check above keeps the iterator from running before the beginning.
  EXPECT_EQ(std::vector<std::string>(calls.end() - expected.size(), calls.end()), expected);
}

TEST_F(BonusSceneTest, RoomAndLookChangeAfterState111AndErizeBlinksOnTheScenesFrame) {
  struct Case {
    int32_t state;
    int32_t frame;
    std::vector<std::string> drawn;  // the first calls of the frame
  };
  const std::string firstRoom = "DrawGraph 0 0 musicshiruco.png#3 1";
  const std::string secondRoom = "DrawGraph 0 0 musicshiruco.png#2 1";
  auto look = [](int picture) {
    return "DrawGraph 235 5 aoishouerize.png#" + std::to_string(picture) + " 1";
  };
  // At 223 and 636 the slot picture follows the look at once, so no blink is drawn. In a blink one
  // more picture goes over the look: 4 or 5 over look 3, 1 or 2 over look 0.
  const Case cases[] = {
      {110, 223, {firstRoom, look(3), "DrawGraph 0 100 kyaraleftup.png#9 1"}},
      {110, 224, {firstRoom, look(3), look(4)}},
      {110, 231, {firstRoom, look(3), look(5)}},
      {110, 235, {firstRoom, look(3), look(4)}},
      {114, 636, {secondRoom, look(0), "DrawGraph 0 100 kyaraleftup.png#11 1"}},
      {114, 628, {secondRoom, look(0), look(2)}},
      {155, 1032, {secondRoom, look(0), look(1)}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.state << " at " << c.frame);
    bonusState = c.state;
    bonusFrame = c.frame - 1;
    // Each case is drawn at t 21, past the tenth frame of its state, so the differences in the
    // blink come from bonusFrame and not from t.
    bonusStateStart = bonusFrame - 20;
    std::vector<std::string> calls = Frame();
    ASSERT_GE(calls.size(), c.drawn.size());
    EXPECT_EQ(std::vector<std::string>(calls.begin(), calls.begin() + c.drawn.size()), c.drawn);
  }
}

TEST_F(BonusSceneTest, TheCloseFadesTheMusicAndRestartsTheTitleOnItsPictureByTheLastRun) {
  const std::pair<int32_t, const char*> cases[] = {
      {0, "DrawGraph 0 0 musicshiruco.png#4 1"},
      {1, "DrawBox 0 0 640 480 255 255 255 1"},
  };
  for (auto [continued, picture] : cases) {
    SCOPED_TRACE(continued);
    continuedRun = continued;
    Enter();
    PressInto(150);
    ASSERT_EQ(bonusState, 155);
    std::vector<std::string> calls = Frame();
    EXPECT_EQ(calls.back(), "ChangeVolumeSoundMem 252 vm_omake_bgm.mp3") << "t 1";
    EXPECT_TRUE(Contains(calls, picture));
    WaitUntilT(100, PAD_INPUT_1);
    // The track is silent by t 100 but goes on playing through t 199; it is stopped on the next
    // frame, together with the change to the title.
    EXPECT_EQ(headless::Sound(vmOmakeBgmSound).volume, 0);
    WaitUntilT(199, PAD_INPUT_1);
    EXPECT_EQ(bonusState, 155) << "presses do nothing in the close";
    EXPECT_EQ(currentScene, SCENE_BONUS);
    EXPECT_TRUE(headless::Sound(vmOmakeBgmSound).playing);
    Frame();
    EXPECT_EQ(currentScene, SCENE_TITLE);
    EXPECT_FALSE(headless::Sound(vmOmakeBgmSound).playing);
    EXPECT_EQ(titleMusicStarted, 0);
  }
}

TEST_F(BonusSceneTest, TheTitlesConfirmPressLeavesOnlyOnceReleasedAndTheBonusTrackStaysUnlocked) {
  // The latch starts set, as if the press that chose this scene were still held. So 150 frames of
  // button 10 do nothing until one frame without it frees the latch for a new press.
  confirmLatch = 1;
  Frames(150, PAD_INPUT_10);
  EXPECT_EQ(currentScene, SCENE_BONUS);
  Frame();
  Frame(PAD_INPUT_10);
  EXPECT_EQ(currentScene, SCENE_TITLE);
  EXPECT_FALSE(headless::Sound(vmOmakeBgmSound).playing);
  EXPECT_EQ(bonusMusicUnlocked, 1);
}

}  // namespace
