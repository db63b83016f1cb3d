// The office room's talk before the battle: its room, its lines, the skip and the hand-over.
#include <gtest/gtest.h>

#include <algorithm>

#include "common/input_latches.h"
#include "conversation/conversation_scene.h"
#include "platform/headless/headless.h"
#include "platform/kit.h"
#include "state/asset_handles.h"
#include "state/current_scene.h"
#include "state/progress.h"
#include "tests/scene_fixture.h"
#include "title/game_over_scene.h"

namespace {

// Runs the talk before the battle frame by frame on the headless platform with chosen buttons
// held, then reads its state and the texts of the recorded draw and sound calls. Every test starts
// inside the talk, with the office music already playing. Two globals carry the timing:
// conversationFrame counts the frames of the talk and conversationStateStart marks where the
// current state began, so T() tells how long that state has lasted. To get to a late state or
// moment, several tests overwrite these globals instead of playing through all the lines.
class ConversationTest : public SceneStateTest {
 protected:
  ConversationTest() : SceneStateTest(conversationFrame, conversationStateStart) {}

  void SetUp() override {
    SceneStateTest::SetUp();
    // The talk turns this music down, fades it and stops it, so it has to be playing before the
    // talk is entered.
    PlaySoundMem(vmCompanyBgmSound, DX_PLAYTYPE_LOOP);
    EnterFromField();
  }

  // Also called in the middle of a test to begin the talk again. The owned outfits and the button
  // latches keep their values, which the outfit test and the held-button test rely on.
  void EnterFromField() {
    currentScene = SCENE_CONVERSATION;
    StartPreBattleConversation();
  }

  // Frames 1 to 80 pass untouched, then the first line is answered at once.
  void ReachSecondLine() {
    // Frame 80 brings the first line and already reads the button, so a press on that very frame
    // moves on to state 5.
    Frames(79);
    Frame(PAD_INPUT_1);
    // A failed ASSERT returns from this helper alone; the calling test would run on from the wrong
    // state.
    ASSERT_EQ(conversationState, 5);
  }
};

// Compares whole call texts, so position, picture and the final flag must all match.
int Count(const std::vector<std::string>& calls, const std::string& call) {
  return static_cast<int>(std::count(calls.begin(), calls.end(), call));
}

TEST_F(ConversationTest, RoomThenSpritesInTheirOutfitThenTheFurnitureFrontOverThem) {
  struct Case {
    int owned;  // B, G, R and D all owned, or none
    const char* erize;
  };
  for (Case c : {Case{0, "erize1.png#12"}, Case{1, "erize2bgdr.png#12"}}) {
    SCOPED_TRACE(c.erize);
    for (int item : {9, 10, 11, 19})
      fieldItemTaken[item] = c.owned;
    // Entered anew for each case, after the ownership flags are set, so that the sprite follows
    // them.
    EnterFromField();
    EXPECT_EQ(headless::Sound(vmCompanyBgmSound).volume, 102) << "the office music turned down";
    std::vector<std::string> calls = Frame();
    EXPECT_EQ(calls[0], "DrawGraph 0 0 juutan.png#0 0");
    EXPECT_EQ(Count(calls, "DrawGraph 160 224 juutan.png#0 0"), 1) << "the doorway row";
    EXPECT_EQ(Count(calls, "DrawGraph 160 256 juutan.png#1 0"), 1);
    // 704 is 22 * 32, the last of the 23 carpet columns, beyond the 640 pixels of the screen.
    EXPECT_EQ(Count(calls, "DrawGraph 704 448 juutan.png#1 0"), 1) << "the strip runs off screen";
    EXPECT_EQ(Count(calls, "DrawGraph 64 448 door.png#7 1"), 1) << "closed on every entry";
    // After 23 columns of carpet and the room's 150 tiles, the last things drawn before frame 50.
    ASSERT_EQ(calls.size(), 15u * 23 + 150 + 3);
    EXPECT_EQ(std::vector<std::string>(calls.end() - 3, calls.end()),
              (std::vector<std::string>{"DrawGraph 320 160 crleo.png#0 1",
                                        std::string("DrawGraph 288 256 ") + c.erize + " 1",
                                        "DrawGraph 288 288 jimusho.png#27 1"}));
  }
}

TEST_F(ConversationTest, FirstLineTakesAPressAtOnceAndLaterLinesNeedFiftyFrames) {
  Frames(49);
  EXPECT_EQ(conversationState, 0);
  // Held on frames 50 to 79. It has to come up on frame 80, or the press after it would not be a
  // fresh one.
  Frames(30, PAD_INPUT_1);
  EXPECT_EQ(conversationState, 1) << "no press is read before the first line";
  Frame();  // frame 80: the first line, answered by a fresh press below
  EXPECT_EQ(conversationState, 4);
  EXPECT_EQ(T(), 1);
  Frame(PAD_INPUT_1);
  EXPECT_EQ(conversationState, 5);

  WaitUntilT(48);
  Frame(PAD_INPUT_1);  // t = 49
  EXPECT_EQ(conversationState, 5);
  // The press at t = 49 came one frame too early. The button must be let go here, as holding it on
  // would not count as a new press.
  Frame();
  Frame(PAD_INPUT_1);  // t = 51
  EXPECT_EQ(conversationState, 10);

  Frames(200, PAD_INPUT_1);
  EXPECT_EQ(conversationState, 10) << "a held button answers one line only";
  Frame();
  WaitUntilT(49);
  Frame(PAD_INPUT_1);
  EXPECT_EQ(conversationState, 15);
  // A change of state restarts T(), so the next line counts its fifty frames from here.
  EXPECT_EQ(T(), 0);
}

TEST_F(ConversationTest, BothPortraitsBlinkOnTheirOwnCycles) {
  ReachSecondLine();
  WaitUntilT(51);
  Frame(PAD_INPUT_1);
  ASSERT_EQ(conversationState, 10);
  struct Case {
    int32_t t;
    const char* erizeOverlay;  // "" when her eyes are open
    const char* crleoOverlay;
  };
  // Erize's blink covers t = 124 to 132, three frames each of #1, #2 and #1; Crleo's covers 224 to
  // 234 as four, three and four. The two late cases check the repeat: 524 is 124 + 400 and 728 is
  // 228 + 500, so the cycles differ in length.
  const Case cases[] = {
      {123, "", ""},   {124, "#1", ""}, {126, "#1", ""}, {127, "#2", ""}, {129, "#2", ""},
      {130, "#1", ""}, {132, "#1", ""}, {133, "", ""},   {223, "", ""},   {224, "", "#1"},
      {227, "", "#1"}, {228, "", "#2"}, {230, "", "#2"}, {231, "", "#1"}, {234, "", "#1"},
      {235, "", ""},   {524, "#1", ""}, {728, "", "#2"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.t);
    // The frame counter moves on before t is taken, hence the + 1. With conversationFrame at 200
    // and t = 123 the start becomes 78, and the next frame, 201, lies 123 after it.
    conversationStateStart = conversationFrame + 1 - c.t;
    std::vector<std::string> calls = Frame();
    std::vector<std::string> expected = {"DrawGraph 95 77 erizekaiwa.png#0 1"};
    if (*c.erizeOverlay)
      expected.push_back(std::string("DrawGraph 95 77 erizekaiwa.png") + c.erizeOverlay + " 1");
    expected.push_back("DrawGraph 0 0 purorofukidasi2.png#2 1");
    expected.push_back("DrawGraph 345 79 crleokaiwa.png#0 1");
    if (*c.crleoOverlay)
      expected.push_back(std::string("DrawGraph 345 79 crleokaiwa.png") + c.crleoOverlay + " 1");
    expected.push_back("DrawGraph 358 0 purorofukidasi2.png#5 1");
    // Guards the subtraction from calls.end() below, which is undefined if fewer calls were
    // recorded.
    ASSERT_GE(calls.size(), expected.size());
    EXPECT_EQ(std::vector<std::string>(calls.end() - expected.size(), calls.end()), expected);
  }
}

TEST_F(ConversationTest, SkipBarAndSkipOnlyInStates10To224) {
  // The opening changes the state by itself up to frame 80. Beyond that, a state set by hand stays
  // as set.
  Frames(100);
  struct Case {
    int32_t state;
    bool skips;
  };
  const Case cases[] = {{0, false},  {1, false},  {4, false},   {5, false},   {10, true},
                        {150, true}, {224, true}, {225, false}, {230, false}, {250, false}};
  for (Case c : cases) {
    SCOPED_TRACE(c.state);
    conversationState = c.state;
    conversationStateStart = conversationFrame;
    // The case before ended with the button held and may have set the latch; cleared, this press
    // counts as a fresh one.
    pad2Latch = 0;
    std::vector<std::string> calls = Frame(PAD_INPUT_2);
    EXPECT_EQ(Contains(calls, "DrawGraph 0 0 blackbar.png#10 1"), c.skips);
    EXPECT_EQ(conversationState, c.skips ? 225 : c.state);
    EXPECT_EQ(pad2Latch, c.skips ? 1 : 0) << "the latch is left alone outside the range";
  }
}

TEST_F(ConversationTest, SkipLandsOnTheLastLinesWithTheMusicFadingFromThatFrame) {
  ReachSecondLine();
  WaitUntilT(51);
  Frame(PAD_INPUT_1);
  ASSERT_EQ(conversationState, 10);

  std::vector<std::string> calls = Frame(PAD_INPUT_2);
  EXPECT_EQ(conversationState, 225);
  EXPECT_EQ(T(), 0);
  // The volumes fit (50 - t) percent of 255, cut to a whole number: 127 at t = 0, 124 at t = 1 and
  // 2 at t = 49.
  EXPECT_TRUE(Contains(calls, "ChangeVolumeSoundMem 127 vm_company_bgm.mp3"));
  EXPECT_FALSE(Contains(calls, "DrawGraph 0 0 purorofukidasi2.png#46 1"));

  calls = Frame(PAD_INPUT_2);
  EXPECT_EQ(headless::Sound(vmCompanyBgmSound).volume, 124);
  EXPECT_FALSE(Contains(calls, "DrawGraph 0 0 blackbar.png#10 1"));
  WaitUntilT(8);
  EXPECT_FALSE(Contains(Frame(), "DrawGraph 0 0 purorofukidasi2.png#46 1")) << "t = 9";
  EXPECT_TRUE(Contains(Frame(), "DrawGraph 0 0 purorofukidasi2.png#46 1")) << "t = 10";

  WaitUntilT(49);
  EXPECT_EQ(headless::Sound(vmCompanyBgmSound).volume, 2);
  EXPECT_TRUE(headless::Sound(vmCompanyBgmSound).playing);
  calls = Frame(PAD_INPUT_1);  // t = 50: the next line, and the music stops on this very frame
  EXPECT_EQ(conversationState, 230);
  EXPECT_TRUE(Contains(calls, "StopSoundMem vm_company_bgm.mp3"));
  EXPECT_FALSE(headless::Sound(vmCompanyBgmSound).playing);
}

TEST_F(ConversationTest, AHeldSkipButtonDoesNotSkipTheNextTalkUntilReleased) {
  ReachSecondLine();
  WaitUntilT(51);
  Frame(PAD_INPUT_1);
  Frame(PAD_INPUT_2);
  ASSERT_EQ(conversationState, 225);

  EnterFromField();
  // The skip above set the latch, and the states passed through here leave it alone, so the held
  // button is still known as old when state 10 is reached.
  Frames(80, PAD_INPUT_2);
  Frame(PAD_INPUT_1 | PAD_INPUT_2);
  ASSERT_EQ(conversationState, 5);
  WaitUntilT(50, PAD_INPUT_2);
  Frame(PAD_INPUT_1 | PAD_INPUT_2);
  ASSERT_EQ(conversationState, 10);
  Frames(10, PAD_INPUT_2);
  EXPECT_EQ(conversationState, 10);
  // State 10 lies inside the skip range, so one frame with the button up clears the latch and the
  // next press skips.
  Frame();
  Frame(PAD_INPUT_2);
  EXPECT_EQ(conversationState, 225);
}

TEST_F(ConversationTest, LastLineHandsOverToTheSecondStage) {
  Frames(100);
  conversationState = 230;
  conversationStateStart = conversationFrame;
  WaitUntilT(49);
  Frame(PAD_INPUT_1);
  ASSERT_EQ(conversationState, 235);
  // Any value but 0 would do; it lets the reset at the hand-over be seen.
  gameOverFrame = 77;

  std::vector<std::string> calls = Frame();
  EXPECT_EQ(currentScene, SCENE_SECOND_STAGE);
  EXPECT_EQ(gameOverFrame, 0);
  EXPECT_EQ(battleMusicUnlocked, 1);
  std::vector<std::string> tail(calls.end() - 3, calls.end());
  EXPECT_EQ(tail, (std::vector<std::string>{"PlaySoundMem vm_boss_bgm.mp3 back 1",
                                            "ChangeVolumeSoundMem 255 vm_boss_bgm.mp3",
                                            "StopSoundMem vm_company_bgm.mp3"}));
  EXPECT_FALSE(headless::Sound(vmCompanyBgmSound).playing);
  EXPECT_TRUE(headless::Sound(vmBossBgmSound).playing);
}

// The triggers of the talk after the battle leave a talk before it alone, however long it waits.
TEST_F(ConversationTest, PostBattleFrameTriggersOnlyMoveThePostBattleTalk) {
  const std::pair<int32_t, int32_t> cases[] = {{4, 4}, {120, 120}, {250, 254}};
  for (auto [state, after] : cases) {
    SCOPED_TRACE(state);
    conversationFrame = 10000;
    conversationState = state;
    // With both counters at 10000, t starts from 0 while the frame number is far past the
    // opening's own triggers.
    conversationStateStart = 10000;
    Frames(50);
    EXPECT_EQ(conversationState, state == 250 ? 251 : state);
    Frames(30);
    EXPECT_EQ(conversationState, after);
  }
}

}  // namespace
