// The title screen: its cycle, its layers and its menu.
#include <gtest/gtest.h>

#include "common/input_latches.h"
#include "platform/headless/headless.h"
#include "platform/kit.h"
#include "state/asset_handles.h"
#include "state/current_scene.h"
#include "state/progress.h"
#include "state/save_file.h"
#include "story/prologue_scene.h"
#include "tests/scene_fixture.h"
#include "title/title_scene.h"

namespace {

using TitleTest = SceneTest;

// The title drawn at cycle time t, with nothing held.
std::vector<std::string> TitleAt(int t) {
  // Marking the music as started skips the frame that would only start it, so the single update
  // below draws the title.
  titleMusicStarted = 1;
  // The update adds one to titleFrame before drawing, and titleTime advances once per five frames.
  // For t = 100 the frame is set to 499, the update makes it 500, and 500 / 5 gives 100.
  titleFrame = 5 * t - 1;
  TraceCapture trace;
  UpdateTitleScene();
  return trace.Calls();
}

// Both frames are compared as whole lists, so a missing call, an extra call or a changed drawing
// order fails. The order is what puts one layer over another.
TEST_F(TitleTest, FirstFrameOnlyStartsTheMusicAndTheSecondDrawsTheWholeTitle) {
  EXPECT_EQ(Frame(), std::vector<std::string>{"PlaySoundMem vm_title_bgm.mp3 back 1"});

  std::vector<std::string> expected = {
      "DrawBox 0 0 200 480 255 183 198 1",
      "DrawBox 427 0 640 480 255 183 198 1",
      "DrawBox 200 0 427 480 255 255 255 1",
  };
  // Each row is x, y and a picture index in tens: {1476, 0, 4} expects picture #40 at 1476, 0.
  // Rows stand in drawing order.
  const int petalStarts[34][3] = {
      {1350, -150, 0}, {1476, 0, 4},    {1528, -180, 2}, {1581, -204, 3}, {1625, -120, 1},
      {1700, -350, 0}, {1377, -120, 5}, {1436, -240, 6}, {1468, -180, 5}, {1474, 220, 9},
      {1540, -60, 7},  {1648, -300, 8}, {1694, 300, 6},  {2170, -380, 0}, {2250, -130, 3},
      {2300, -260, 2}, {2430, -350, 1}, {2100, -320, 6}, {2170, -200, 5}, {2260, -195, 5},
      {2380, -250, 7}, {2400, -360, 8}, {2484, 215, 9},  {2515, -400, 6}, {2880, 0, 1},
      {3015, 0, 0},    {2470, -900, 7}, {2599, -315, 8}, {2660, -380, 8}, {2880, 183, 9},
      {2940, -220, 6}, {2500, 0, 8},    {2730, 140, 9},  {2801, 0, 6},
  };
  for (const auto& petal : petalStarts) {
    expected.push_back("DrawGraph " + std::to_string(petal[0]) + " " + std::to_string(petal[1]) +
                       " nagareruhanabira.png#" + std::to_string(10 * petal[2]) + " 1");
  }
  expected.insert(expected.end(), {
                                      "DrawGraph 126 0 erizetitlegazou.png#0 1",
                                      "DrawGraph 194 250 gamemenu0.png#0 1",
                                      "DrawGraph 116 180 velmoramoji.png#0 1",
                                      "DrawGraph 359 167 titlemojirubi.png#0 1",
                                      "DrawGraph 458 435 sarkuru.png#0 1",
                                      "DrawGraph 15 435 noritako.png#0 1",
                                      "DrawGraph 0 0 hanabira.png#0 1",
                                  });
  EXPECT_EQ(Frame(), expected);
  // One counted frame after the music frame: titleFrame goes from 0 to 1, and titleTime stays 0
  // until the fifth.
  EXPECT_EQ(titleFrame, 1);
  EXPECT_EQ(titleTime, 0);
}

// Samples single moments of the cycle. Unlike the test above, it looks only for the listed calls,
// so other layers may be drawn too and their order is not checked.
TEST_F(TitleTest, LayersFollowTheirTimelines) {
  struct Case {
    int t;
    std::vector<std::string> drawn;
    std::vector<std::string> absent;
  };
  // `absent` pins where a layer begins or ends: shabon.png is still drawn at t = 455, while at 470
  // its picture #0 must be gone and shabonkirei.png has taken over.
  const Case cases[] = {
      {100,
       {"DrawGraph 200 0 ikkihanabira.png#0 1", "DrawGraph 227 0 ikkihanabira.png#5 1",
        "DrawGraph 116 180 velmoramoji.png#0 1"},
       {"DrawGraph 400 0 ikkihanabira.png#1 1", "DrawGraph -10 0 hanaparapara.png#19 1"}},
      {140,
       {"DrawGraph -200 0 ikkihanabira.png#0 1", "DrawGraph 200 0 ikkihanabira.png#2 1",
        "DrawGraph 116 180 velmoramoji.png#1 1", "DrawGraph 227 0 ikkihanabira.png#3 1",
        "DrawGraph 126 0 erizetitlegazou.png#7 1"},
       {}},
      {131, {"DrawGraph 116 180 velmoramoji.png#37 1"}, {}},
      {153, {"DrawGraph 116 180 velmoramoji.png#1 1"}, {}},
      {201, {"DrawGraph 0 0 hanabira.png#2 1", "DrawGraph -15 0 hanaparapara.png#8 1"}, {}},
      {455, {"DrawGraph 0 0 shabon.png#3 1"}, {}},
      {470, {"DrawGraph 0 0 shabonkirei.png#0 1"}, {"DrawGraph 0 0 shabon.png#0 1"}},
      {520,
       {"DrawGraph 388 27 fukidasi.png#0 1", "DrawGraph 480 10 fukidasi.png#4 1",
        "DrawGraph 388 27 fukidasi.png#1 1", "DrawGraph 126 0 erizetitlegazou.png#0 1"},
       {"DrawGraph 0 0 shabonkirei.png#8 1"}},
      {524, {"DrawGraph 126 0 erizetitlegazou.png#9 1"}, {}},
      {720, {"DrawGraph 126 0 erizetitlegazou.png#0 1", "DrawGraph 0 0 hanabira.png#0 1"}, {}},
  };
  for (const Case& c : cases) {
    auto calls = TitleAt(c.t);
    for (const std::string& call : c.drawn)
      EXPECT_TRUE(Contains(calls, call)) << c.t << ": " << call;
    for (const std::string& call : c.absent)
      EXPECT_FALSE(Contains(calls, call)) << c.t << ": " << call;
  }
}

// One frame starts the music and 3600 draw, which at five frames a step brings titleTime to 720.
TEST_F(TitleTest, TheCycleRestartsItsMusicEvery3601Frames) {
  Frames(3601);
  EXPECT_EQ(headless::Sound(vmTitleBgmSound).plays, 1);
  EXPECT_EQ(titleTime, 720) << "the last frame of a cycle is drawn at t = 720";
  // The counter and the music flag are cleared together at the end of the cycle. If the flag
  // stayed set, the next frame would draw instead of starting the track again.
  EXPECT_EQ(titleFrame, 0);
  EXPECT_EQ(titleMusicStarted, 0);
  EXPECT_EQ(Frame(), std::vector<std::string>{"PlaySoundMem vm_title_bgm.mp3 back 1"});
  EXPECT_EQ(headless::Sound(vmTitleBgmSound).plays, 2);
}

TEST_F(TitleTest, CursorMovesOnRisingEdgesByItsLayoutsRules) {
  struct Case {
    int gameStarted, bonusUnlocked, from, pressed, to;
  };
  // gameStarted + bonusUnlocked picks the layout: 0 has two entries, 1 has three, 2 has four.
  // Moves wrap at both ends, so down from 3 in the last layout gives 0 and up from 0 gives 3.
  const Case cases[] = {
      {0, 0, 0, PAD_INPUT_DOWN, 1}, {0, 0, 1, PAD_INPUT_DOWN, 0}, {0, 0, 0, PAD_INPUT_UP, 1},
      {0, 0, 1, PAD_INPUT_UP, 0},   {1, 0, 2, PAD_INPUT_DOWN, 0}, {1, 0, 0, PAD_INPUT_UP, 2},
      {1, 0, 1, PAD_INPUT_UP, 0},   {1, 1, 3, PAD_INPUT_DOWN, 0}, {1, 1, 0, PAD_INPUT_UP, 3},
      {1, 1, 2, PAD_INPUT_UP, 1},
  };
  // Uses up the frame that only starts the music, so the cases begin on a drawn title.
  Frame();
  for (const Case& c : cases) {
    // Each case runs twice: 0 means the case's own button, the other value means down and up
    // together, which must leave the cursor where it was.
    for (int both : {0, PAD_INPUT_DOWN | PAD_INPUT_UP}) {
      gameStarted = c.gameStarted;
      bonusUnlocked = c.bonusUnlocked;
      menuCursor = c.from;
      // A frame with nothing held releases the buttons of the previous round; without it the next
      // press would be no rising edge.
      Frame();
      Frame(both ? both : c.pressed);
      EXPECT_EQ(menuCursor, both ? c.from : c.to)
          << "layout " << c.gameStarted + c.bonusUnlocked << " from " << c.from << " input "
          << (both ? both : c.pressed);
      Frame(both ? both : c.pressed);
      EXPECT_EQ(menuCursor, both ? c.from : c.to) << "held: no second move";
    }
  }
}

TEST_F(TitleTest, MenuChoicesHandOverWithTheirMusic) {
  struct Case {
    int gameStarted, bonusUnlocked, cursor;
    uint32_t scene;
    std::vector<std::string> sounds;
  };
  const Case cases[] = {
      {0,
       0,
       0,
       SCENE_PROLOGUE,
       {"StopSoundMem vm_title_bgm.mp3", "PlaySoundMem vm_proro_bgm.mp3 back 1"}},
      {1,
       0,
       0,
       SCENE_PROLOGUE,
       {"StopSoundMem vm_title_bgm.mp3", "PlaySoundMem vm_proro_bgm.mp3 back 1"}},
      {1,
       1,
       0,
       SCENE_PROLOGUE,
       {"StopSoundMem vm_title_bgm.mp3", "PlaySoundMem vm_proro_bgm.mp3 loop 1"}},
      {1, 0, 2, SCENE_MUSIC_BOX, {"StopSoundMem vm_title_bgm.mp3"}},
      {1,
       1,
       3,
       SCENE_BONUS,
       {"PlaySoundMem vm_omake_bgm.mp3 loop 1", "ChangeVolumeSoundMem 255 vm_omake_bgm.mp3",
        "StopSoundMem vm_title_bgm.mp3"}},
      {1, 1, 1, SCENE_FIELD, {"StopSoundMem vm_title_bgm.mp3"}},
  };
  for (const Case& c : cases) {
    // The previous case has left the title, so the scene and the music flag are put back by hand
    // before the next choice.
    currentScene = SCENE_TITLE;
    titleMusicStarted = 1;
    gameStarted = c.gameStarted;
    bonusUnlocked = c.bonusUnlocked;
    menuCursor = c.cursor;
    // Releases the confirm button, whose latch is still 1 after the previous case; otherwise the
    // press below would not count as new.
    Frame();
    auto calls = Frame(PAD_INPUT_10);
    EXPECT_EQ(currentScene, c.scene) << "cursor " << c.cursor;
    for (const std::string& sound : c.sounds)
      EXPECT_TRUE(Contains(calls, sound)) << sound;
    EXPECT_TRUE(Contains(calls, "DrawGraph 0 0 hanabira.png#0 1")) << "the frame is drawn out";
    EXPECT_EQ(confirmLatch, 1) << "the press stays taken for the next scene";
  }
  // Checked after the loop: the bonus case is the last but one, and the flag outlives the case
  // that follows it.
  EXPECT_EQ(bonusMusicUnlocked, 1) << "opening the bonus scene unlocks its music";
}

TEST_F(TitleTest, AHandOverTakesEffectInTheNextFrame) {
  Frame();
  auto choosing = Frame(PAD_INPUT_10);
  EXPECT_EQ(currentScene, SCENE_PROLOGUE);
  // The choosing frame is still the title's, so the prologue has not counted a frame yet. Its
  // first update comes with the next call.
  EXPECT_EQ(prologueFrame, 0);
  EXPECT_TRUE(Contains(choosing, "DrawGraph 0 0 hanabira.png#0 1"));
  auto next = Frame(PAD_INPUT_10);
  EXPECT_EQ(prologueFrame, 1);
  EXPECT_FALSE(Contains(next, "DrawGraph 0 0 hanabira.png#0 1"));
}

TEST_F(TitleTest, TheOutfitCombinationTakesTheFourOutfitItemsWhileHeld) {
  Frame();
  // Two of the three buttons are not enough.
  Frame(PAD_INPUT_3 | PAD_INPUT_4);
  EXPECT_EQ(fieldItemTaken[9], 0);
  Frame(PAD_INPUT_3 | PAD_INPUT_4 | PAD_INPUT_5);
  for (int item : {9, 10, 11, 19})
    EXPECT_EQ(fieldItemTaken[item], 1) << item;
  // Item 12 lies between the taken numbers 11 and 19, so this shows that the four are picked
  // singly and not as a range.
  EXPECT_EQ(fieldItemTaken[12], 0);
}

TEST_F(TitleTest, LoadingASaveSwitchesTheMenuWithoutChoosingContinue) {
  gameStarted = 1;
  officeMusicUnlocked = 1;
  SaveGame();
  // Clears the flags after saving, so that the values checked below can only have come from the
  // file.
  gameStarted = officeMusicUnlocked = 0;
  Frame();
  // In the two-entry layout entry 1 loads. Loading sets gameStarted, and in the three-entry layout
  // the same cursor position is continue, so one press could fall through into the field scene.
  menuCursor = 1;
  auto calls = Frame(PAD_INPUT_10);
  EXPECT_EQ(gameStarted, 1);
  EXPECT_EQ(officeMusicUnlocked, 1);
  EXPECT_EQ(currentScene, SCENE_TITLE);
  EXPECT_TRUE(Contains(calls, "DrawGraph 194 250 gamemenu0.png#1 1"));
  EXPECT_TRUE(Contains(calls, "DrawGraph 194 250 gamemenu2.png#1 1")) << "continue, same frame";
  Frame(PAD_INPUT_10);
  EXPECT_EQ(currentScene, SCENE_TITLE) << "still the same press";
  // Letting go for one frame clears the latch, and the next press then chooses continue.
  Frame();
  Frame(PAD_INPUT_10);
  EXPECT_EQ(currentScene, SCENE_FIELD);
}

// Needs a start with no save on disk: a file left behind by another test would load here and
// change the menu.
TEST_F(TitleTest, LoadingWithoutAFileChangesNothing) {
  Frame();
  menuCursor = 1;
  auto calls = Frame(PAD_INPUT_10);
  EXPECT_EQ(gameStarted, 0);
  EXPECT_EQ(currentScene, SCENE_TITLE);
  EXPECT_FALSE(Contains(calls, "DrawGraph 194 250 gamemenu2.png#1 1"));
}

}  // namespace
