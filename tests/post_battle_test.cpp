// The office talk after the battle: its lines, Crleo's last spell, Erize knocked down, his walk out
// through the door, the music fading, the white-out and the hand-over to the ending.
#include <gtest/gtest.h>

#include <algorithm>

#include "common/input_latches.h"
#include "conversation/conversation_scene.h"
#include "conversation/post_battle_script.h"
#include "platform/headless/headless.h"
#include "platform/kit.h"
#include "state/asset_handles.h"
#include "state/current_scene.h"
#include "state/progress.h"
#include "story/ending_scene.h"
#include "tests/scene_fixture.h"

namespace {

// Plays the talk after the battle frame by frame on the headless platform and checks the drawing
// and sound calls of a frame along with the scene's global state. A test either starts from the
// entry, at frame 10000 in state 250, or runs 90 frames past the triggers and puts the talk into a
// state by hand. Time within a state, t, is the distance from conversationStateStart to
// conversationFrame. Drawing order is judged from the last desk front in a frame: calls before it
// lie behind the desk, calls after it cover the room and the sprites.
const std::string FURNITURE_FRONT = "DrawGraph 288 288 jimusho.png#27 1";

class PostBattleTest : public SceneStateTest {
 protected:
  PostBattleTest() : SceneStateTest(conversationFrame, conversationStateStart) {}

  void SetUp() override {
    SceneStateTest::SetUp();
    currentScene = SCENE_CONVERSATION;
    StartPostBattleConversation();
  }

  // The state as an advance on the frame just run would have left it: the next frame has t = 1.
  void EnterAt(int32_t state) {
    // Only the state and its start are set. Positions, drops and sounds stay as the entry and the
    // 90 frames left them, whatever the skipped states would have done to them.
    conversationState = state;
    conversationStateStart = conversationFrame;
  }

  // Past the frame triggers, so that a state set by hand stays.
  void PastTheTriggers() { Frames(90); }
};

// The desk front drawn again over the sprites (the room has drawn it once already).
std::vector<std::string>::const_iterator FurnitureFront(const std::vector<std::string>& calls) {
  // The search runs backwards to find the last front. The base of a reverse iterator points one
  // past its element, so one is taken off: in {front, a, front, b} the match has base 3 and the
  // result is index 2. The calls must hold a front, and the iterator is good only while that
  // vector lives.
  auto front = std::find(calls.rbegin(), calls.rend(), FURNITURE_FRONT);
  EXPECT_NE(front, calls.rend());
  return front.base() - 1;
}

// The calls after the desk front: what the state draws over the room and the sprites.
std::vector<std::string> AfterFurniture(const std::vector<std::string>& calls) {
  return std::vector<std::string>(FurnitureFront(calls) + 1, calls.end());
}

std::vector<std::string> Tail(const std::vector<std::string>& calls, size_t count) {
  // The count is clamped so that a frame with fewer calls comes back whole and fails the
  // comparison, instead of the range starting before the vector.
  return std::vector<std::string>(calls.end() - std::min(count, calls.size()), calls.end());
}

TEST_F(PostBattleTest, EntrySetsTheRoomAndTurnsTheBattleMusicDown) {
  // These values are spoiled first, so that the checks below pass only if the entry sets each of
  // them again.
  conversationErizeY = 288;
  conversationCrleoX = 64;
  conversationCrleoY = 512;
  officeRoomMap[OFFICE_DOOR_ROW][OFFICE_DOOR_COLUMN] = OFFICE_DOOR_OPEN;
  sparkleDrop1 = sparkleDrop2 = sparkleDrop3 = 9;
  StartPostBattleConversation();
  EXPECT_EQ(conversationFrame, 10000);
  EXPECT_EQ(conversationState, 250);
  EXPECT_EQ(conversationCrleoX, 320);
  EXPECT_EQ(conversationCrleoY, 160);
  EXPECT_EQ(conversationErizeX, 288);
  EXPECT_EQ(conversationErizeY, 256);
  EXPECT_EQ(officeRoomMap[OFFICE_DOOR_ROW][OFFICE_DOOR_COLUMN], OFFICE_DOOR_CLOSED);
  EXPECT_EQ(sparkleDrop1 + sparkleDrop2 + sparkleDrop3, 0);
  EXPECT_TRUE(headless::Sound(vmBossBgmSound).looping);
  EXPECT_EQ(headless::Sound(vmBossBgmSound).volume, 102);
}

TEST_F(PostBattleTest, CrleosPortraitAloneThenHisFirstLineTakesAPressAtOnce) {
  // Both changes of state here come from the frame counter, not from a press: 48 + 1 + 1 frames
  // reach 10050, where 251 begins, and 1 + 28 + 1 more reach 10080, where 254 begins.
  Frames(48, PAD_INPUT_1);
  EXPECT_TRUE(AfterFurniture(Frame(PAD_INPUT_1)).empty()) << "nothing but the room and sprites";
  EXPECT_EQ(conversationState, 250);
  std::vector<std::string> calls = Frame();
  EXPECT_EQ(conversationState, 251);
  EXPECT_EQ(AfterFurniture(calls), std::vector<std::string>{"DrawGraph 345 79 crleokaiwa.png#0 1"});
  Frame();
  EXPECT_EQ(conversationStateStart, 10051) << "the start follows the frame";
  Frames(28);
  EXPECT_EQ(conversationState, 251);

  calls = Frame();
  EXPECT_EQ(conversationFrame, 10080);
  EXPECT_EQ(conversationState, 254);
  // The start moved along with the frames of state 251, so it stands at 10079 when 254 begins and
  // t is already 1. The press below is taken at t = 2, long before the 50 frames other lines ask
  // for.
  EXPECT_EQ(T(), 1);
  EXPECT_EQ(AfterFurniture(calls),
            (std::vector<std::string>{"DrawGraph 345 79 crleokaiwa.png#0 1",
                                      "DrawGraph 358 0 purorofukidasi2.png#51 1"}));
  Frame(PAD_INPUT_1);
  EXPECT_EQ(conversationState, 255);
}

TEST_F(PostBattleTest, ErizesFirstAnswerShowsFromThirtyAndLinesNeedFiftyFrames) {
  PastTheTriggers();
  EnterAt(255);
  const std::string bubble50 = "DrawGraph 0 0 purorofukidasi2.png#50 1";
  WaitUntilT(28);
  EXPECT_FALSE(Contains(Frame(), bubble50)) << "t = 29";
  EXPECT_TRUE(Contains(Frame(), bubble50)) << "t = 30";
  WaitUntilT(48);
  // This press comes one frame too early and is still held at t = 50, where it does not count. The
  // button has to be let go for a frame before the next press answers.
  Frame(PAD_INPUT_1);  // t = 49
  EXPECT_EQ(conversationState, 255);
  Frame(PAD_INPUT_1);
  EXPECT_EQ(conversationState, 255) << "a held button does not answer";
  Frame();
  Frame(PAD_INPUT_1);
  EXPECT_EQ(conversationState, 260);
  EXPECT_EQ(T(), 0);
}

TEST_F(PostBattleTest, TheSkipButtonDoesNothingAnywhereInThisTalk) {
  PastTheTriggers();
  for (int32_t state : {250, 251, 254, 255, 280, 305, 308, 309, 310, 315, 321, 322, 323, 325}) {
    SCOPED_TRACE(state);
    EnterAt(state);
    // Cleared for each state, so that a 0 after the frame cannot be left from the state before.
    pad2Latch = 0;
    std::vector<std::string> calls = Frame(PAD_INPUT_2);
    EXPECT_FALSE(Contains(calls, "DrawGraph 0 0 blackbar.png#10 1"));
    EXPECT_EQ(conversationState, state);
    EXPECT_EQ(pad2Latch, 0);
  }
}

TEST_F(PostBattleTest, LastTryLightsUnderTheDeskAndTheSpellSoundOnTheAdvance) {
  PastTheTriggers();
  EnterAt(305);
  std::vector<std::string> calls = Frame();
  // Each light has eight pictures, shown for eight frames each. The first frame here is 10091, and
  // 10091 % 64 = 43, so the step is 5 and the five lights show pictures 5, 13, 21, 29 and 37.
  int32_t step = conversationFrame % 64 / 8;
  auto front = FurnitureFront(calls);
  // Five calls must come before the front, or the range of lights below would begin outside the
  // vector.
  ASSERT_GE(front - calls.begin(), 5);
  std::vector<std::string> lights = {
      "DrawGraph 300 172 lasttry.png#" + std::to_string(step) + " 1",
      "DrawGraph 356 172 lasttry.png#" + std::to_string(8 + step) + " 1",
      "DrawGraph 312 192 lasttry.png#" + std::to_string(16 + step) + " 1",
      "DrawGraph 344 192 lasttry.png#" + std::to_string(24 + step) + " 1",
      "DrawGraph 328 144 lasttry.png#" + std::to_string(32 + step) + " 1",
  };
  EXPECT_EQ(std::vector<std::string>(front - 5, front), lights);

  WaitUntilT(49);
  calls = Frame(PAD_INPUT_1);
  EXPECT_EQ(conversationState, 308);
  EXPECT_EQ(calls.back(), "PlaySoundMem bgm_trai.ogg back 1");
  calls = Frame();
  step = conversationFrame % 64 / 8;
  EXPECT_EQ(*(FurnitureFront(calls) - 1),
            "DrawGraph 328 144 lasttry.png#" + std::to_string(32 + step) + " 1")
      << "the lights over the sparkles";
}

// Each column falls at its own speed and starts again before it has fallen 140 pixels.
TEST_F(PostBattleTest, SparkleColumnsFallAndWrapToZero) {
  PastTheTriggers();
  EnterAt(308);
  struct Check {
    int frame;  // of the spell, from 1
    int32_t drop1, drop2, drop3;
  };
  // The drops grow by 1, 2 and 3 a frame and go back to 0 instead of reaching 140 or more. The
  // third is at 138 on frame 46 and would be 141 on frame 47, so it repeats every 47 frames, the
  // second every 70 and the first every 140.
  const Check checks[] = {
      {1, 1, 2, 3},    {46, 46, 92, 138},    {47, 47, 94, 0},  {48, 48, 96, 3}, {69, 69, 138, 66},
      {70, 70, 0, 69}, {139, 139, 138, 135}, {140, 0, 0, 138}, {141, 1, 2, 0},
  };
  for (const Check& check : checks) {
    SCOPED_TRACE(check.frame);
    // Stops one frame short, so that the calls of the checked frame itself are kept: from t = 1 to
    // frame 46 it runs 44 frames and the next line runs the last.
    Frames(check.frame - T() - 1);
    std::vector<std::string> calls = Frame();
    EXPECT_EQ(sparkleDrop1, check.drop1);
    EXPECT_EQ(sparkleDrop2, check.drop2);
    EXPECT_EQ(sparkleDrop3, check.drop3);
    int32_t twinkle = conversationFrame % 10 / 5;
    EXPECT_TRUE(Contains(calls, "DrawGraph 300 " + std::to_string(175 + check.drop2) +
                                    " tiisaihosi.png#" + std::to_string(8 + twinkle) + " 1"));
    EXPECT_TRUE(Contains(calls, "DrawGraph 322 " + std::to_string(147 + check.drop3) +
                                    " tiisaihosi.png#" + std::to_string(twinkle) + " 1"));
  }
}

TEST_F(PostBattleTest, TheSpellFlashesColoursWhileErizeShakesAndEndsAt360) {
  PastTheTriggers();
  EnterAt(308);
  struct Check {
    int32_t t;
    const char* box;  // "" for none
    int32_t erizeY;
  };
  // The rows fit a flash in every second stretch of ten frames, with five colours in turn over 100
  // frames: t = 110 is blue as t = 10 is, and t = 359 is green as t = 59 is. Erize stands three
  // pixels higher while a colour shows.
  const Check checks[] = {
      {9, "", 80},
      {10, "DrawBox 0 0 640 480 0 0 255 1", 77},
      {19, "DrawBox 0 0 640 480 0 0 255 1", 77},
      {20, "", 80},
      {30, "DrawBox 0 0 640 480 0 255 200 1", 77},
      {59, "DrawBox 0 0 640 480 0 255 0 1", 77},
      {70, "DrawBox 0 0 640 480 255 200 0 1", 77},
      {99, "DrawBox 0 0 640 480 255 0 0 1", 77},
      {100, "", 80},
      {110, "DrawBox 0 0 640 480 0 0 255 1", 77},
      {359, "DrawBox 0 0 640 480 0 255 0 1", 77},
  };
  for (const Check& check : checks) {
    SCOPED_TRACE(check.t);
    WaitUntilT(check.t - 1);
    // The order matters: the box comes first, so the colour covers the room and sprites while both
    // portraits and the bubble stay visible over it.
    std::vector<std::string> expected;
    if (*check.box) expected.push_back(check.box);
    expected.push_back("DrawGraph 95 " + std::to_string(check.erizeY) + " erizekaiwa.png#4 1");
    expected.push_back("DrawGraph 345 79 crleokaiwa.png#0 1");
    expected.push_back("DrawGraph 358 0 purorofukidasi2.png#63 1");
    EXPECT_EQ(AfterFurniture(Frame()), expected);
    EXPECT_EQ(conversationState, 308);
  }
  Frame();
  EXPECT_EQ(conversationState, 309) << "t = 360";
}

TEST_F(PostBattleTest, ErizeFallsBehindTheDeskAndSeesBirds) {
  PastTheTriggers();
  EnterAt(309);
  std::vector<std::string> calls = Frame();
  EXPECT_EQ(conversationErizeY, 260);
  EXPECT_TRUE(Contains(calls, "PlaySoundMem bgm_damage2.ogg back 1"));
  // She fell from 256 to 260 on the first frame, with the sound. Seven more steps of 4 bring her
  // to 288, where the ninth frame leaves her.
  for (int32_t y = 264; y <= 288; y += 4) {
    calls = Frame();
    EXPECT_EQ(conversationErizeY, y);
    EXPECT_FALSE(Contains(calls, "PlaySoundMem bgm_damage2.ogg back 1"));
  }
  calls = Frame();
  EXPECT_EQ(conversationErizeY, 288);
  auto erize = std::find(
      calls.begin(), calls.end(),
      "DrawGraph 288 288 erize1.png#" + std::to_string(12 + conversationFrame % 32 / 8) + " 1");
  // A sprite that was not drawn at all fails here too, since the search then gives the end, which
  // is not before the front.
  EXPECT_LT(erize, FurnitureFront(calls)) << "behind the desk";
  EXPECT_EQ(AfterFurniture(calls), std::vector<std::string>{"DrawGraph 345 79 crleokaiwa.png#0 1"})
      << "no birds while she falls";

  WaitUntilT(79);
  EXPECT_TRUE(Contains(Frame(), "PlaySoundMem bgm_damage3.ogg back 1")) << "t = 80";
  WaitUntilT(99);
  EXPECT_EQ(conversationState, 309);
  Frame();
  EXPECT_EQ(conversationState, 310) << "t = 100";

  calls = Frame();
  std::string birds =
      "DrawGraph 292 283 piyopiyo.png#" + std::to_string(conversationFrame % 64 / 8) + " 1";
  EXPECT_EQ(AfterFurniture(calls),
            (std::vector<std::string>{birds, "DrawGraph 345 79 crleokaiwa.png#0 1"}));
  WaitUntilT(219);
  EXPECT_EQ(conversationState, 310);
  Frame();
  EXPECT_EQ(conversationState, 311) << "t = 220";
  EXPECT_EQ(AfterFurniture(Frame())[1], "DrawGraph 95 77 erizekaiwa.png#4 1")
      << "her hurt portrait after the birds";
}

TEST_F(PostBattleTest, CrleoWalksOutIn604FramesAndTheDoorOpensOnThe508th) {
  PastTheTriggers();
  EnterAt(315);
  WaitUntilT(49);
  Frame(PAD_INPUT_1);
  ASSERT_EQ(conversationState, 321);
  int32_t entry = conversationFrame;

  std::vector<int> doubleSteps;
  int doorOpened = 0;
  int walkFrames = 0;
  // The limit makes a walk that never ends fail the count below instead of hanging the test.
  while (conversationState == 321 && walkFrames < 1000) {
    std::vector<std::string> calls = Frame();
    ++walkFrames;
    int crleoDraws =
        static_cast<int>(std::count_if(calls.begin(), calls.end(), [](const std::string& call) {
          // The portrait's file, crleokaiwa.png, does not contain this text, so only the walking
          // sprite is counted.
          return call.find("crleo.png#") != std::string::npos;
        }));
    if (crleoDraws == 2) doubleSteps.push_back(walkFrames);
    if (Contains(calls, "PlaySoundMem bgm_door.ogg back 1")) {
      EXPECT_EQ(doorOpened, 0);
      doorOpened = walkFrames;
      EXPECT_EQ(conversationCrleoY, 416);
      EXPECT_EQ(officeRoomMap[OFFICE_DOOR_ROW][OFFICE_DOOR_COLUMN], OFFICE_DOOR_OPEN);
    }
    if (walkFrames == 1) {
      EXPECT_TRUE(Contains(calls, "DrawGraph 320 161 crleo.png#" +
                                      std::to_string(conversationFrame % 32 / 8) + " 1"));
    }
    if (walkFrames == 32) {
      std::string down =
          "DrawGraph 320 192 crleo.png#" + std::to_string(conversationFrame % 32 / 8) + " 1";
      EXPECT_TRUE(Contains(calls, down)) << "the last step down";
      EXPECT_TRUE(Contains(calls, "DrawGraph 319 192 crleo.png#11 1")) << "the first step left";
    }
    // The open door shows one frame after its sound, because the room is drawn before the walk
    // changes the map. Without the second condition the unset 0 would match on frame 1.
    if (walkFrames == doorOpened + 1 && doorOpened > 0) {
      EXPECT_TRUE(Contains(calls, "DrawGraph 64 448 door.png#15 1"));
    }
  }
  // He moves one pixel a step: 352 down, from 160 to 512, and 256 left, from 320 to the door's
  // column at 64, make 608 steps. On each of the four corner frames he takes the last step of one
  // leg and the first of the next, which leaves 604. The door opens after 256 down and 256 left,
  // 512 - 4 = 508.
  EXPECT_EQ(walkFrames, 604);
  EXPECT_EQ(conversationFrame - entry, 604);
  EXPECT_EQ(doorOpened, 508);
  EXPECT_EQ(doubleSteps, (std::vector<int>{32, 191, 222, 317}));
  EXPECT_EQ(conversationState, 322);
  EXPECT_EQ(conversationCrleoY, 512);
  for (const std::string& call : Frame()) {
    EXPECT_EQ(call.find("crleo.png#"), std::string::npos) << "gone below the screen";
  }
}

TEST_F(PostBattleTest, TheBattleMusicFadesFromTheTalksVolumeThenStops) {
  PastTheTriggers();
  EnterAt(323);
  // The volumes fit 102 * (80 - t) / 80 rounded down, 102 being the volume set on entry: t = 1
  // gives 100.7, so 100, and t = 40 gives 51.
  const std::pair<int32_t, int> volumes[] = {{1, 100}, {2, 99}, {40, 51}, {79, 1}};
  for (auto [t, volume] : volumes) {
    SCOPED_TRACE(t);
    WaitUntilT(t);
    EXPECT_EQ(headless::Sound(vmBossBgmSound).volume, volume);
  }
  EXPECT_TRUE(headless::Sound(vmBossBgmSound).playing);
  EXPECT_TRUE(Contains(Frame(), "StopSoundMem vm_boss_bgm.mp3")) << "t = 80";
  EXPECT_FALSE(headless::Sound(vmBossBgmSound).playing);
  EXPECT_FALSE(Contains(Frame(), "StopSoundMem vm_boss_bgm.mp3")) << "once";
  WaitUntilT(249);
  EXPECT_EQ(conversationState, 323);
  Frame();
  EXPECT_EQ(conversationState, 325) << "t = 250";
}

TEST_F(PostBattleTest, WhiteOutStartsTheEndingMusicThenHandsOverToTheEnding) {
  PastTheTriggers();
  EnterAt(325);
  const std::string white = "DrawBox 0 0 640 480 255 255 255 1";
  std::vector<std::string> calls = Frame();
  std::string birds =
      "DrawGraph 292 283 piyopiyo.png#" + std::to_string(conversationFrame % 64 / 8) + " 1";
  EXPECT_EQ(Tail(calls, 2), (std::vector<std::string>{birds, white}))
      << "the birds under the white";
  WaitUntilT(283);
  EXPECT_FALSE(headless::Sound(vmEndingBgmSound).playing);
  // This is t = 284. The music starts after the white is drawn and 116 frames before the scene
  // changes at t = 400.
  calls = Frame();
  EXPECT_EQ(Tail(calls, 2),
            (std::vector<std::string>{white, "PlaySoundMem vm_ending_bgm.mp3 back 1"}));
  WaitUntilT(399);
  EXPECT_EQ(currentScene, SCENE_CONVERSATION);
  // Spoiled so that the hand-over has to set the ending back to its first cut and frame 0.
  endingCut = 20;
  endingFrame = 9;
  calls = Frame();
  EXPECT_EQ(Tail(calls, 2), (std::vector<std::string>{white, "StopSoundMem vm_boss_bgm.mp3"}));
  EXPECT_EQ(currentScene, SCENE_ENDING);
  EXPECT_EQ(endingCut, 1);
  EXPECT_EQ(endingFrame, 0);
  EXPECT_EQ(endingMusicUnlocked, 1);
  EXPECT_TRUE(headless::Sound(vmEndingBgmSound).playing);
  // One play in all means the music begun at t = 284 runs on into the ending and is not started
  // again.
  EXPECT_EQ(headless::Sound(vmEndingBgmSound).plays, 1);
}

// Answering every line as soon as it allows runs the whole script in its order.
TEST_F(PostBattleTest, TheWholeTalkRunsThroughItsStatesToTheEnding) {
  std::vector<int32_t> states = {conversationState};
  bool held = false;
  for (int frame = 0; frame < 10000 && currentScene == SCENE_CONVERSATION; ++frame) {
    // Pressed on one frame and let go on the next, since a button held down answers only once. A
    // line is thus answered within two frames of allowing it.
    held = !held;
    Frame(held ? PAD_INPUT_1 : 0);
    if (conversationState != states.back()) states.push_back(conversationState);
  }
  EXPECT_EQ(currentScene, SCENE_ENDING);
  EXPECT_EQ(states,
            (std::vector<int32_t>{250, 251, 254, 255, 260, 265, 270, 275, 280, 285, 290, 295,
                                  300, 303, 305, 308, 309, 310, 311, 315, 321, 322, 323, 325}));
}

}  // namespace
