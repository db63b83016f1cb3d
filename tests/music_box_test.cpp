// The music box: its lists by the music unlocks, the cursor, the tracks it plays, the heart and
// the stars, and the way back to the title.
#include <gtest/gtest.h>

#include <algorithm>

#include "common/input_latches.h"
#include "platform/headless/headless.h"
#include "platform/kit.h"
#include "platform/sounds.h"
#include "state/asset_handles.h"
#include "state/current_scene.h"
#include "state/progress.h"
#include "story/music_box_scene.h"
#include "tests/scene_fixture.h"
#include "title/title_scene.h"

namespace {

// Tests set the unlock flags, cursor or counters directly, run the scene frame by frame with
// chosen buttons, and check the calls each frame traced together with the scene's global state.
// Open must set the flags before it resets the music box. Buttons act once per press through
// latches, so tests put an idle frame between presses; Play does this itself and returns just the
// calls of the frame that starts the track.
const std::string LIST_PICTURE = "DrawGraph 300 -10 musicboxkyokusentaku.png#";

// The eight tracks in the order a new choice stops them.
const std::vector<std::string> STOP_ALL = {
    "StopSoundMem vm_title_bgm.mp3",    "StopSoundMem vm_field_bgm.mp3",
    "StopSoundMem vm_omake_bgm.mp3",    "StopSoundMem vm_proro_bgm.mp3",
    "StopSoundMem vm_company_bgm.mp3",  "StopSoundMem vm_boss_bgm.mp3",
    "StopSoundMem vm_gameover_bgm.mp3", "StopSoundMem vm_ending_bgm.mp3",
};

// Holds addresses, so the handles are read when a test runs and not when this table is built.
const int* const allTracks[] = {&vmTitleBgmSound,    &vmFieldBgmSound,   &vmOmakeBgmSound,
                                &vmProroBgmSound,    &vmCompanyBgmSound, &vmBossBgmSound,
                                &vmGameoverBgmSound, &vmEndingBgmSound};

// Entries of the eight-track list.
constexpr int OFFICE_ENTRY = 4;
constexpr int BOSS_ENTRY = 5;
constexpr int GAME_OVER_ENTRY = 6;
constexpr int ENDING_ENTRY = 7;

class MusicBoxTest : public SceneTest {
 protected:
  // Opens the full list of eight tracks, which tests get unless they call Open again with other
  // flags.
  void SetUp() override {
    SceneTest::SetUp();
    Open(1, 1, 1, 1);
  }

  void Open(int32_t office, int32_t battle, int32_t ending, int32_t bonus) {
    officeMusicUnlocked = office;
    battleMusicUnlocked = battle;
    endingMusicUnlocked = ending;
    bonusMusicUnlocked = bonus;
    currentScene = SCENE_MUSIC_BOX;
    ResetMusicBox();
  }

  // The entry's track started with a fresh press.
  std::vector<std::string> Play(int32_t entry) {
    // Places the cursor directly instead of walking to it. The idle frame then releases a button
    // still held from an earlier call, or the press might not count as new.
    musicBoxCursor = entry;
    Frame();
    return Frame(PAD_INPUT_1);
  }
};

// The list picture the frame drew, or -1 for none.
int ListPicture(const std::vector<std::string>& calls) {
  int picture = -1;
  for (const std::string& call : calls) {
    // Matches at the start of the line only. The number is read up to the space after it: "#22 1"
    // gives 22.
    if (call.rfind(LIST_PICTURE, 0) == 0) picture = std::stoi(call.substr(LIST_PICTURE.size()));
  }
  return picture;
}

// Looks for starts alone, so the stop calls that come with a new choice don't count.
bool AnyPlays(const std::vector<std::string>& calls) {
  return std::ranges::any_of(
      calls, [](const std::string& call) { return call.rfind("PlaySoundMem", 0) == 0; });
}

TEST_F(MusicBoxTest, ListsFollowTheUnlocksAndOtherFlagsListNothing) {
  struct Case {
    int32_t office, battle, ending, bonus;
    std::vector<int> pictures;  // walking down from the first entry
  };
  // Each list has its own run of pictures, one per cursor position, and each run begins where the
  // one before ends: 4 from 0, 5 from 4, 6 from 9, 7 from 15 and 8 from 22.
  const Case cases[] = {
      {0, 0, 0, 0, {0, 1, 2, 3}},
      {1, 0, 0, 0, {4, 5, 6, 7, 8}},
      {1, 1, 0, 0, {9, 10, 11, 12, 13, 14}},
      {1, 1, 1, 0, {15, 16, 17, 18, 19, 20, 21}},
      {1, 1, 1, 1, {22, 23, 24, 25, 26, 27, 28, 29}},
      // Only an edited or damaged save gives these.
      {0, 0, 0, 1, {}},
      {1, 0, 1, 0, {}},
      {2, 0, 0, 0, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.office << c.battle << c.ending << c.bonus);
    Open(c.office, c.battle, c.ending, c.bonus);
    // The first picture comes from a frame without buttons. Each press then adds one, so a list of
    // n entries yields n + 1 pictures, and no list yields the single -1.
    std::vector<int> seen = {ListPicture(Frame())};
    for (size_t press = 0; press < c.pictures.size(); ++press) {
      seen.push_back(ListPicture(Frame(PAD_INPUT_DOWN)));
      Frame();
    }
    std::vector<int> expected = c.pictures;
    if (expected.empty()) {
      expected = {-1};
    } else {
      expected.push_back(c.pictures[0]);  // down from the last wraps to the first
    }
    EXPECT_EQ(seen, expected);
  }
}

TEST_F(MusicBoxTest, WithNoListTheButtonsMoveAndPlayNothingButReleaseTheirLatches) {
  // Battle, ending and bonus without office match none of the lists.
  Open(0, 1, 1, 1);
  for (int buttons : {PAD_INPUT_DOWN, PAD_INPUT_UP, PAD_INPUT_1, PAD_INPUT_DOWN | PAD_INPUT_1}) {
    std::vector<std::string> calls = Frame(buttons);
    EXPECT_FALSE(AnyPlays(calls));
    EXPECT_EQ(ListPicture(calls), -1);
    Frame();
    // Checked after an idle frame. A latch left set here would make the next real press of that
    // button go unnoticed.
    EXPECT_EQ(downLatch, 0);
    EXPECT_EQ(upLatch, 0);
    EXPECT_EQ(pad1Latch, 0);
  }
  EXPECT_EQ(musicBoxCursor, 0);
  EXPECT_EQ(playingTrack, NO_TRACK);
}

TEST_F(MusicBoxTest, CursorWrapsUpAndDownAndMovesOncePerPress) {
  Open(0, 0, 0, 0);
  Frame(PAD_INPUT_UP);
  EXPECT_EQ(musicBoxCursor, 3) << "up from the first wraps to the last";
  Frame();
  // From 3, down wraps to 0 and up wraps back to 3, so the two together leave the cursor where it
  // was.
  Frame(PAD_INPUT_DOWN | PAD_INPUT_UP);
  EXPECT_EQ(musicBoxCursor, 3) << "down and up together";
  Frame();
  // One step from 3 wraps to 0. A step on each of the 30 frames would end on 1 instead.
  Frames(30, PAD_INPUT_DOWN);
  EXPECT_EQ(musicBoxCursor, 0) << "a held button moves once";
}

TEST_F(MusicBoxTest, EachTrackStartsLoopingFromTheTopTurnedUpOnlyIfItIsEverTurnedDown) {
  struct Case {
    int32_t entry;
    int32_t track;
    int sound;
    bool turnedUp;
  };
  const Case cases[] = {
      {0, TITLE_TRACK, vmTitleBgmSound, false},        {1, FIELD_TRACK, vmFieldBgmSound, true},
      {2, BONUS_TRACK, vmOmakeBgmSound, true},         {3, PROLOGUE_TRACK, vmProroBgmSound, false},
      {4, OFFICE_TRACK, vmCompanyBgmSound, true},      {5, BOSS_TRACK, vmBossBgmSound, true},
      {6, GAME_OVER_TRACK, vmGameoverBgmSound, false}, {7, ENDING_TRACK, vmEndingBgmSound, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.track);
    // A volume of 100 beforehand tells a track that is turned up to 255 from one whose volume is
    // left alone.
    ChangeVolumeSoundMem(100, c.sound);
    trackFrame = 77;
    std::vector<std::string> calls = Play(c.entry);
    // All eight are stopped first, the chosen one included, so a track that is already playing
    // starts over.
    std::vector<std::string> expected = STOP_ALL;
    std::string name = kit::SoundName(c.sound);
    expected.push_back("PlaySoundMem " + name + " loop 1");
    if (c.turnedUp) expected.push_back("ChangeVolumeSoundMem 255 " + name);
    std::vector<std::string> sounds;
    for (const std::string& call : calls) {
      if (call.find("SoundMem") != std::string::npos) sounds.push_back(call);
    }
    EXPECT_EQ(sounds, expected);
    EXPECT_EQ(headless::Sound(c.sound).volume, c.turnedUp ? 255 : 100);
    EXPECT_TRUE(headless::Sound(c.sound).looping);
    EXPECT_EQ(playingTrack, c.track);
    // Tracks that count their frames already stand at 1 after the starting frame and the others at
    // 0. The 77 set above must be gone either way.
    EXPECT_LE(trackFrame, 1) << "from its start";
  }
}

TEST_F(MusicBoxTest, TheHeartTurnsByTheSceneFrameInTheTracksRowAndWay) {
  struct Case {
    int32_t track;
    int32_t m;
    int picture;  // -1 for none
  };
  // Neighbouring frames pin down where a turn begins again: the title track shows 7 at frame 48
  // and is back at 13, its picture for frame 0, at 49. The boss track goes from 34 back to 28
  // between 20 and 21.
  const Case cases[] = {
      {NO_TRACK, 5, -1},       {TITLE_TRACK, 0, 13},      {TITLE_TRACK, 48, 7},
      {TITLE_TRACK, 49, 13},   {FIELD_TRACK, 27, 35},     {BONUS_TRACK, 76, 49},
      {PROLOGUE_TRACK, 4, 47}, {OFFICE_TRACK, 27, 20},    {BOSS_TRACK, 20, 34},
      {BOSS_TRACK, 21, 28},    {GAME_OVER_TRACK, 22, 23}, {ENDING_TRACK, 10, 6},
      {ENDING_TRACK, 76, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.track << " at " << c.m);
    playingTrack = c.track;
    // The scene steps its counter before it draws, so it is set one lower than the frame wanted.
    musicBoxFrame = c.m - 1;
    // Stays empty when no heart is drawn, which is what a picture of -1 expects.
    std::string heart;
    for (const std::string& call : Frame()) {
      if (call.find("mawasuhart") != std::string::npos) heart = call;
    }
    EXPECT_EQ(heart, c.picture < 0
                         ? ""
                         : "DrawGraph 121 251 mawasuhart.png#" + std::to_string(c.picture) + " 1");
  }
}

TEST_F(MusicBoxTest, StarsFirstShowOnTheirFramesAndOnlyTheirTracksCountTrackFrame) {
  struct Case {
    int32_t entry;
    int32_t firstT;
    std::vector<std::string> stars;
  };
  const Case cases[] = {
      {OFFICE_ENTRY, 2600, {"DrawGraph 460 -30 hosizora.png#30 1"}},
      {BOSS_ENTRY, 2000, {"DrawGraph 180 -30 hosizora.png#10 1"}},
      {GAME_OVER_ENTRY,
       1800,
       {"SetDrawBlendMode alpha 855", "DrawGraph 70 -30 hosizora.png#40 1",
        "SetDrawBlendMode noblend 0", "SetDrawBlendMode alpha 955",
        "DrawGraph 40 -30 hosizora.png#30 1", "SetDrawBlendMode noblend 0"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.entry);
    Play(c.entry);
    EXPECT_EQ(trackFrame, 1) << "counted on the frame it starts";
    // Play leaves the counter at 1. For the office track 2597 more frames give 2598, the next one
    // is 2599, the last without stars, and the one after is 2600.
    Frames(c.firstT - 3);
    std::vector<std::string> before = Frame();
    EXPECT_EQ(trackFrame, c.firstT - 1);
    for (const std::string& call : before)
      EXPECT_EQ(call.find("hosizora"), std::string::npos) << call;
    std::vector<std::string> calls = Frame();
    // Guards the subtraction below, which would reach before the start of a shorter list.
    ASSERT_GE(calls.size(), c.stars.size());
    // The stars must be the last calls of the frame, drawn over everything else.
    EXPECT_EQ(std::vector<std::string>(calls.end() - c.stars.size(), calls.end()), c.stars);
  }
  Play(OFFICE_ENTRY);
  // The next frame is 6200, and 6200 - 3600 = 2600, the frame on which the office stars first
  // show.
  trackFrame = 3600 + 2599;
  EXPECT_EQ(Frame().back(), "DrawGraph 460 -30 hosizora.png#30 1") << "every 3600 frames";
  Play(ENDING_ENTRY);
  Frames(100);
  // The ending track has no stars: starting it resets the counter, and 100 frames later it still
  // stands at 0.
  EXPECT_EQ(trackFrame, 0);
}

TEST_F(MusicBoxTest, ConfirmAndPlayOnOneFrameLeaveForTheTitleWithNothingPlaying) {
  Play(ENDING_ENTRY);
  ASSERT_TRUE(headless::Sound(vmEndingBgmSound).playing);
  // Releases the play button held by Play. Otherwise its latch alone could explain why nothing
  // starts on the next frame.
  Frame();
  std::vector<std::string> calls = Frame(PAD_INPUT_10 | PAD_INPUT_1);
  EXPECT_EQ(currentScene, SCENE_TITLE);
  // The cursor is on entry 7 of the list whose pictures begin at 22, hence 29.
  EXPECT_EQ(ListPicture(calls), 29) << "the rest of the frame still runs";
  EXPECT_FALSE(AnyPlays(calls));
  for (const int* track : allTracks)
    EXPECT_FALSE(headless::Sound(*track).playing) << kit::SoundName(*track);
}

TEST_F(MusicBoxTest, TheTitlesConfirmPressLeavesOnlyOnceReleasedAndPressedAgain) {
  // A value other than zero, so the check at the end shows that leaving resets the title's
  // counter.
  titleFrame = 500;
  // Set as if the press that opened the music box were still held down. Thirty more frames of
  // holding must not leave the scene.
  confirmLatch = 1;
  Frames(30, PAD_INPUT_10);
  EXPECT_EQ(currentScene, SCENE_MUSIC_BOX);
  // One frame without the button clears the latch, so the next press counts as new.
  Frame();
  Frame(PAD_INPUT_10);
  EXPECT_EQ(currentScene, SCENE_TITLE);
  EXPECT_EQ(titleFrame, 0);
  EXPECT_EQ(titleMusicStarted, 0);
}

}  // namespace
