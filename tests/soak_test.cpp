// The soak's seeded random play and what it records of a run.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <vector>

#include "platform/kit.h"
#include "state/current_scene.h"
#include "tools/headless/soak.h"

namespace {

// At 60 frames a second this is about five and a half minutes of play.
constexpr int PLAYED_FRAMES = 20000;
constexpr uint32_t SCENES[] = {SCENE_TITLE,     SCENE_PROLOGUE,     SCENE_FIELD,
                               SCENE_GAME_OVER, SCENE_MUSIC_BOX,    SCENE_SECOND_STAGE,
                               SCENE_ENDING,    SCENE_CONVERSATION, SCENE_BONUS};
// Each of these is tested as a bit of the frame's button mask.
constexpr int BUTTONS[] = {PAD_INPUT_DOWN, PAD_INPUT_LEFT, PAD_INPUT_RIGHT, PAD_INPUT_UP,
                           PAD_INPUT_1,    PAD_INPUT_2,    PAD_INPUT_10,    PAD_INPUT_3,
                           PAD_INPUT_4,    PAD_INPUT_5,    PAD_INPUT_6,     PAD_INPUT_7,
                           PAD_INPUT_8};

// The buttons of each frame, the scene changing every 500 frames.
std::vector<int> PlayThroughScenes(uint32_t seed) {
  // A new player for each call, so two calls with one seed start alike and share no state.
  SoakPlayer player(seed);
  std::vector<int> held;
  held.reserve(PLAYED_FRAMES);
  // Division comes first, then the remainder: frame 4500 gives 9, then 0, and the title comes
  // round again. The 40 stretches of 500 frames give each of the nine scenes at least four.
  for (int frame = 0; frame < PLAYED_FRAMES; ++frame)
    held.push_back(player.NextButtons(SCENES[frame / 500 % std::size(SCENES)]));
  return held;
}

TEST(SoakPlayer, TheSeedAloneDecidesThePlay) {
  EXPECT_EQ(PlayThroughScenes(11), PlayThroughScenes(11));
  // Without this, a player that ignored its seed would pass the line above.
  EXPECT_NE(PlayThroughScenes(11), PlayThroughScenes(12));
}

TEST(SoakPlayer, EveryButtonIsFreshlyPressedInEveryScene) {
  for (uint32_t scene : SCENES) {
    // A new player for each scene, so a button pressed in one scene cannot stand in for one never
    // pressed in another.
    SoakPlayer player(5);
    int pressed = 0;
    int previous = 0;
    for (int frame = 0; frame < PLAYED_FRAMES; ++frame) {
      int held = player.NextButtons(scene);
      // The bits down now that were up a frame ago. With previous 01 and held 11 the result is 10;
      // a button that merely stays down adds nothing.
      pressed |= held & ~previous;
      previous = held;
    }
    for (int button : BUTTONS)
      EXPECT_TRUE(pressed & button) << "scene " << scene << ", button " << button;
  }
}

// The buttons freshly pressed on each of PLAYED_FRAMES frames in one scene, and how long each
// frame's buttons had been held.
struct Presses {
  // Both vectors get one entry a frame, so the same index means the same frame in each.
  std::vector<int> fresh;
  std::vector<int> heldFor;
};

Presses PlayIn(uint32_t scene, uint32_t seed) {
  SoakPlayer player(seed);
  Presses presses;
  int previous = 0;
  int heldFor = 0;
  for (int frame = 0; frame < PLAYED_FRAMES; ++frame) {
    const int held = player.NextButtons(scene);
    presses.fresh.push_back(held & ~previous);
    // The count is for the exact set of buttons, not for a single one. Holding A, A, A with B,
    // then nothing is recorded as 1, 2, 1, 0.
    heldFor = held == previous ? heldFor + 1 : 1;
    // Frames with no button are recorded as 0, so a long pause cannot pass for a long hold.
    presses.heldFor.push_back(held != 0 ? heldFor : 0);
    previous = held;
  }
  return presses;
}

// Her two moves, one alone, the other alone and both at once, pressed often enough to fire with
// a gauge full, empty or a move running, and now and then held through a phase change.
TEST(SoakPlayer, TheBattleFiresBothMovesAloneAndTogetherAndHoldsThem) {
  const Presses battle = PlayIn(SCENE_SECOND_STAGE, 8);
  // Masks the other buttons away, so a move pressed together with a direction still counts as that
  // move alone.
  const int moves = PAD_INPUT_1 | PAD_INPUT_2;
  std::set<int> fired;
  for (int fresh : battle.fresh) {
    if (fresh & moves) fired.insert(fresh & moves);
  }
  // The third value needs both moves to go down on the very same frame; pressed a frame apart they
  // count as two single presses.
  EXPECT_EQ(fired, (std::set<int>{PAD_INPUT_1, PAD_INPUT_2, moves}));
  // 20000 / 120 is 166, so at least 167 frames must bring a fresh move.
  EXPECT_GT(std::count_if(battle.fresh.begin(), battle.fresh.end(),
                          [&](int fresh) { return fresh & moves; }),
            PLAYED_FRAMES / 120)
      << "more than a press every two seconds";
  // 600 frames are ten seconds with the same buttons down.
  EXPECT_GE(*std::max_element(battle.heldFor.begin(), battle.heldFor.end()), 600);
}

// Confirm leaves the music box for the title, so the cursor walks many entries for each leave.
TEST(SoakPlayer, TheMusicBoxIsWalkedMoreThanLeft) {
  const Presses musicBox = PlayIn(SCENE_MUSIC_BOX, 4);
  int steps = 0;
  int confirms = 0;
  for (int fresh : musicBox.fresh) {
    // The comparison turns the mask into 0 or 1, so up and down pressed on one frame are one step.
    steps += (fresh & (PAD_INPUT_UP | PAD_INPUT_DOWN)) != 0;
    confirms += (fresh & PAD_INPUT_10) != 0;
  }
  // Checked first, because with no confirms at all the next line would ask for no more than a
  // single step.
  EXPECT_GT(confirms, 0);
  EXPECT_GT(steps, 10 * confirms);
}

// A four-item menu whose cursor wraps, as the title's longest one does.
TEST(SoakPlayer, TheTitleMenuHasEveryItemChosen) {
  SoakPlayer player(3);
  int cursor = 0;
  int previous = 0;
  std::set<int> chosen;
  for (int frame = 0; frame < PLAYED_FRAMES; ++frame) {
    int held = player.NextButtons(SCENE_TITLE);
    int pressed = held & ~previous;
    previous = held;
    // The cursor moves before confirm is looked at, so down and confirm on one frame at item 1
    // choose item 2. From item 3 it wraps to 0. Up is not modelled.
    if (pressed & PAD_INPUT_DOWN) cursor = (cursor + 1) % 4;
    if (pressed & PAD_INPUT_10) chosen.insert(cursor);
  }
  EXPECT_EQ(chosen, (std::set<int>{0, 1, 2, 3}));
}

TEST(SoakRecord, CountsFramesVisitsAndHandOvers) {
  SoakRecord record;
  // Frames 1 and 2 are one visit to the title and frame 6 is a second, hence three frames but two
  // entries. The first scene is entered without a hand-over, so five entries go with four
  // hand-overs.
  const uint32_t played[] = {SCENE_TITLE, SCENE_TITLE, SCENE_PROLOGUE, SCENE_FIELD,
                             SCENE_FIELD, SCENE_TITLE, SCENE_FIELD};
  int frame = 0;
  for (uint32_t scene : played)
    RecordSoakFrame(record, ++frame, scene);
  EXPECT_EQ(record.frames, 7);
  EXPECT_EQ(record.sceneFrames,
            (std::map<uint32_t, int>{{SCENE_TITLE, 3}, {SCENE_PROLOGUE, 1}, {SCENE_FIELD, 3}}));
  EXPECT_EQ(record.sceneEntries,
            (std::map<uint32_t, int>{{SCENE_TITLE, 2}, {SCENE_PROLOGUE, 1}, {SCENE_FIELD, 2}}));
  std::map<std::pair<uint32_t, uint32_t>, int> handOvers = {{{SCENE_TITLE, SCENE_PROLOGUE}, 1},
                                                            {{SCENE_PROLOGUE, SCENE_FIELD}, 1},
                                                            {{SCENE_FIELD, SCENE_TITLE}, 1},
                                                            {{SCENE_TITLE, SCENE_FIELD}, 1}};
  EXPECT_EQ(record.handOvers, handOvers);
  // Seven frames are too few for a first memory sample.
  EXPECT_TRUE(record.residentSamplesKb.empty());
}

TEST(SoakRecord, SamplesTheResidentMemoryOnceAMinute) {
  SoakRecord record;
  // The ten frames past the third sample show that no fourth one is taken early.
  for (int frame = 1; frame <= 3 * SOAK_SAMPLE_FRAMES + 10; ++frame)
    RecordSoakFrame(record, frame, SCENE_FIELD);
  ASSERT_EQ(record.residentSamplesKb.size(), 3u);
  for (int minute = 0; minute < 3; ++minute) {
    // A sample is a frame number and a size in kilobytes, taken on exact multiples of the
    // interval.
    EXPECT_EQ(record.residentSamplesKb[minute].first, (minute + 1) * SOAK_SAMPLE_FRAMES);
    EXPECT_GT(record.residentSamplesKb[minute].second, 0);
  }
}

TEST(SoakMemory, GrowthIsTheLastSampleOverTheFirstMinutes) {
  using Samples = std::vector<std::pair<int, long>>;
  // Fewer than two samples give no growth at all, rather than 0. In the last case the peak of 9000
  // in between is ignored: 850 - 900 is -50.
  const std::pair<Samples, std::optional<long>> cases[] = {
      {{}, std::nullopt},
      {{{3600, 900}}, std::nullopt},
      {{{3600, 900}, {7200, 950}}, 50},
      {{{3600, 900}, {7200, 9000}, {10800, 850}}, -50},
  };
  for (const auto& [samples, growth] : cases)
    EXPECT_EQ(GrowthAfterFirstMinuteKb(samples), growth) << samples.size() << " samples";
}

TEST(SoakMemory, OwnStatusFieldsAreReadInKilobytes) {
  // A field that could not be read becomes 0 here and fails the test.
  EXPECT_GT(ReadOwnStatusKb("VmRSS").value_or(0), 0);
  // VmHWM is the peak of the resident size, so it cannot lie below VmRSS, the present one.
  EXPECT_GE(ReadOwnStatusKb("VmHWM").value_or(0), ReadOwnStatusKb("VmRSS").value_or(0));
  EXPECT_EQ(ReadOwnStatusKb("NoSuchField"), std::nullopt);
}

TEST(SoakReport, NamesScenesHandOversAndTheMemoryVerdict) {
  // Filled in by hand instead of through RecordSoakFrame, so each figure in the report is known
  // beforehand.
  SoakRecord record;
  record.frames = 10800;
  record.sceneFrames = {{SCENE_TITLE, 800}, {SCENE_MUSIC_BOX, 10000}};
  record.sceneEntries = {{SCENE_TITLE, 1}, {SCENE_MUSIC_BOX, 1}};
  record.handOvers = {{{SCENE_TITLE, SCENE_MUSIC_BOX}, 1}};
  // Growth of exactly the limit still counts as flat; one kilobyte more does not.
  const std::pair<long, const char*> cases[] = {
      {SOAK_GROWTH_LIMIT_KB, "soak: memory flat after the first minute"},
      {SOAK_GROWTH_LIMIT_KB + 1, "soak: memory GROWING after the first minute"},
  };
  for (auto [growth, verdict] : cases) {
    // The second sample is the first plus the growth, so the difference the verdict rests on is
    // exactly the case's value.
    record.residentSamplesKb = {{3600, 1000}, {7200, 1000 + growth}};
    std::string report = FormatSoakReport(record, 9, 12.0);
    EXPECT_NE(report.find("soak: seed 9, 10800 frames in 12 s\n"), std::string::npos) << report;
    EXPECT_NE(report.find("soak: scene music box: 10000 frames, 1 visits\n"), std::string::npos)
        << report;
    EXPECT_NE(report.find("soak: hand-over title -> music box: 1\n"), std::string::npos) << report;
    EXPECT_NE(report.find(verdict), std::string::npos) << report;
  }
}

}  // namespace
