// The prologue: the walks into the clearing, the talk, the walks out and the synopsis.
#include <gtest/gtest.h>

#include "common/input_latches.h"
#include "platform/headless/headless.h"
#include "platform/kit.h"
#include "state/asset_handles.h"
#include "state/current_scene.h"
#include "state/progress.h"
#include "story/prologue_scene.h"
#include "tests/scene_fixture.h"
#include "title/game_over_scene.h"

namespace {

// Drives the prologue one frame at a time and compares its global state, the draw calls of a frame
// and the music's volume with fixed numbers. The base gets the scene's frame counter and the frame
// its state began on; their difference is t, the frames spent in the state. A test either plays
// from the start or jumps to a line by writing the globals, then presses buttons on exact frames.
// After the first line a press counts only once the button has been up, hence the idle frames
// before presses.
class PrologueTest : public SceneStateTest {
 protected:
  PrologueTest() : SceneStateTest(prologueFrame, prologueStateStart) {}

  void SetUp() override {
    // The music has to be playing before a test begins, since the last test follows its fade and
    // its stop.
    SceneStateTest::SetUp();
    currentScene = SCENE_PROLOGUE;
    ResetPrologue();
    PlaySoundMem(vmProroBgmSound, DX_PLAYTYPE_BACK);
  }

  // Both standing where their walks in end, long after the walks.
  void PutAtTalkingPlaces(int32_t state) {
    prologueFrame = 2000;
    prologueShirucoX = 288;
    prologueShirucoY = 64;
    prologueErizeX = 320;
    prologueErizeY = 192;
    prologueState = state;
    // This makes t 0 here, so the next frame run is t 1.
    prologueStateStart = prologueFrame;
  }

  // Frames run with nothing held until the state changes.
  int FramesUntilStateChanges() {
    int32_t state = prologueState;
    int frames = 0;
    // The frame that makes the change is counted too. If the state never changes the cap ends the
    // loop, and the 10000 returned fails the caller's comparison.
    while (prologueState == state && frames < 10000) {
      Frames(1);
      ++frames;
    }
    return frames;
  }
};

TEST_F(PrologueTest, WalksArriveOnFixedFramesAndTheFirstLineWaitsFor1020) {
  struct Check {
    int32_t frame;
    int32_t erizeX, erizeY, shirucoX, shirucoY;
    const char* drawn;  // "" for no check
    const char* notDrawn;
  };
  // Rows must be in rising frame order, as the scene only runs forward. Pairs such as 541 and 542
  // or 799 and 800 pin the exact frame on which a walk ends or a picture changes.
  const Check checks[] = {
      {470, 279, 224, 247, 224, "DrawGraph 311 224 rrrrr.png#2 1", ""},
      {541, 320, 193, 288, 193, "", ""},
      {542, 320, 192, 288, 192, "DrawGraph 320 192 erize1.png#15 1", ""},
      {571, 320, 192, 288, 163, "", "rrrrr"},
      {669, 320, 192, 288, 65, "", ""},
      {670, 320, 192, 288, 64, "DrawGraph 288 64 siruco.png#15 1", ""},
      {799, 320, 192, 288, 64, "DrawGraph 288 64 siruco.png#15 1", "siruco.png#0"},
      {800, 320, 192, 288, 64, "DrawGraph 288 64 siruco.png#0 1", ""},
      {865, 320, 192, 288, 64, "DrawGraph 320 32 juutan.png#12 1", ""},
      {960, 320, 192, 288, 64, "", "juutan.png#12"},
  };
  for (const Check& check : checks) {
    SCOPED_TRACE(check.frame);
    // Stops one frame short, so that the draw calls kept are those of the checked frame itself.
    // From 541 to 542 this runs 0 frames.
    Frames(check.frame - prologueFrame - 1);
    std::vector<std::string> calls = Frame();
    EXPECT_EQ(prologueErizeX, check.erizeX);
    EXPECT_EQ(prologueErizeY, check.erizeY);
    EXPECT_EQ(prologueShirucoX, check.shirucoX);
    EXPECT_EQ(prologueShirucoY, check.shirucoY);
    if (*check.drawn) {
      EXPECT_TRUE(Contains(calls, check.drawn));
    }
    // The text is searched for as a part of each call, so "rrrrr" rules out every picture of that
    // sheet at any position.
    for (const std::string& call : calls) {
      if (*check.notDrawn) {
        EXPECT_EQ(call.find(check.notDrawn), std::string::npos) << call;
      }
    }
  }
  Frames(979 - prologueFrame);
  EXPECT_EQ(prologueState, 0);
  // Frames 980 to 1019, with the button down throughout.
  Frames(40, PAD_INPUT_1);
  EXPECT_EQ(prologueState, 1);
  prologueStateStart = 5467;  // where an earlier game's prologue left it: no hold on the first line
  // On this frame t is 1020 - 5467 = -4447, so a wait measured in t could not be over yet.
  EXPECT_TRUE(Contains(Frame(PAD_INPUT_1), "DrawGraph 0 0 purorofukidasi.png#2 1"));
  EXPECT_EQ(prologueFrame, 1020);
  EXPECT_EQ(prologueState, 5) << "the first line takes the button held since frame 980";
}

TEST_F(PrologueTest, SecondLineNeedsFiftyFramesLaterOnesThirtyAndOnlyPad1Counts) {
  PutAtTalkingPlaces(4);
  struct Step {
    int32_t from;
    int32_t pressAt;  // t of the press, after a release on the frame before
    int32_t after;
  };
  const Step steps[] = {{4, 1, 5},    {5, 49, 5},     {5, 50, 10},   {10, 29, 10},
                        {10, 30, 15}, {305, 29, 305}, {305, 30, 310}};
  for (const Step& step : steps) {
    SCOPED_TRACE(testing::Message() << step.from << " at t " << step.pressAt);
    // The release runs before the state is planted, so it uses up none of the planted state's t.
    Frame();
    prologueState = step.from;
    // The next frame raises the counter by one before t is taken: for a press at t 50 the start
    // lies 49 frames back, and the press lands on 50.
    prologueStateStart = prologueFrame + 1 - step.pressAt;
    Frame(PAD_INPUT_1);
    EXPECT_EQ(prologueState, step.after);
  }
  prologueState = 20;
  prologueStateStart = prologueFrame - 30;
  Frame();
  Frames(100, PAD_INPUT_1);
  EXPECT_EQ(prologueState, 25) << "a held button answers one line only";
  Frames(100, PAD_INPUT_2 | PAD_INPUT_10 | PAD_INPUT_3 | PAD_INPUT_UP);
  EXPECT_EQ(prologueState, 25);
}

TEST_F(PrologueTest, ARepeatedNewBubbleBlanksForNineFrames) {
  const std::pair<int32_t, const char*> cases[] = {
      {160, "DrawGraph 358 0 purorofukidasi.png#33 1"},
      {165, "DrawGraph 0 0 purorofukidasi.png#32 1"},
      {175, "DrawGraph 358 0 purorofukidasi.png#33 1"},
  };
  for (auto [state, bubble] : cases) {
    SCOPED_TRACE(state);
    // Starts on the line before, which uses the same bubble picture, and idles past its 30 frames.
    PutAtTalkingPlaces(state - 5);
    Frames(40);
    EXPECT_TRUE(Contains(Frame(PAD_INPUT_1), bubble)) << "the line before shows it";
    ASSERT_EQ(prologueState, state);
    // The pressed frame still drew the old line and counts as t 0; the new line's bubble is back
    // on t 10.
    for (int32_t t = 1; t <= 9; ++t)
      EXPECT_FALSE(Contains(Frame(), bubble)) << "t " << t;
    EXPECT_TRUE(Contains(Frame(), bubble));
  }
}

TEST_F(PrologueTest, WalksOutThenTheSynopsisStartsTheFieldAfter3730Frames) {
  PutAtTalkingPlaces(295);
  Frames(30);
  Frame(PAD_INPUT_1);
  ASSERT_EQ(prologueState, 300);
  EXPECT_EQ(FramesUntilStateChanges(), 734);
  EXPECT_EQ(prologueState, 305);
  EXPECT_EQ(prologueErizeX, 32);
  EXPECT_EQ(prologueErizeY, 640);

  // The press lands on t 30, the first frame on which this line can be answered.
  WaitUntilT(29);
  Frame(PAD_INPUT_1);
  ASSERT_EQ(prologueState, 310);
  EXPECT_EQ(FramesUntilStateChanges(), 127);
  EXPECT_EQ(prologueState, 313);
  EXPECT_EQ(prologueShirucoY, -64);

  // The picture rises 2 pixels every 5 frames, truncated toward zero.
  const std::pair<int32_t, int32_t> rises[] = {{1, 509},  {5, 508},   {1274, 0},
                                               {1277, 0}, {1278, -1}, {3529, -901}};
  // The height is 510 - 2t/5. At t 1277 that is -0.8, drawn at 0 where rounding down would give
  // -1; at t 1278 it is -1.2, drawn at -1.
  for (auto [t, y] : rises) {
    WaitUntilT(t - 1);
    EXPECT_TRUE(Contains(Frame(), "DrawGraph 0 " + std::to_string(y) + " gaiyou.png#0 1")) << t;
  }
  // Buttons cannot cut the synopsis short: the checks below still find the end on t 3730. The
  // volume is still full here and is down to 2 by t 3629.
  Frame(PAD_INPUT_1 | PAD_INPUT_2 | PAD_INPUT_10);
  EXPECT_EQ(headless::Sound(vmProroBgmSound).volume, 255) << "t 3530";
  WaitUntilT(3629);
  EXPECT_EQ(headless::Sound(vmProroBgmSound).volume, 2);
  // A leftover value, planted so that the hand-over can be seen to clear it.
  gameOverFrame = 9;
  WaitUntilT(3729);
  EXPECT_EQ(currentScene, SCENE_PROLOGUE);
  EXPECT_TRUE(headless::Sound(vmProroBgmSound).playing);

  // On t 3730 the scene changes but the picture is still drawn, at 510 - 1492 = -982. The music
  // stops and its volume returns to 255, so a later play does not start out faded.
  std::vector<std::string> calls = Frame();
  EXPECT_EQ(currentScene, SCENE_FIELD);
  EXPECT_EQ(gameStarted, 1);
  EXPECT_EQ(gameOverFrame, 0);
  EXPECT_FALSE(headless::Sound(vmProroBgmSound).playing);
  EXPECT_EQ(headless::Sound(vmProroBgmSound).volume, 255);
  EXPECT_TRUE(Contains(calls, "DrawGraph 0 -982 gaiyou.png#0 1"));
}

}  // namespace
