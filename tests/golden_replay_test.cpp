// Golden replays: whole scripted runs of the game through the headless runner, each pinned by a
// golden file (golden_file.h), so that every step of reshaping the code can show it changed
// nothing a player could see.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "tests/golden_file.h"
#include "tests/kit_fixture.h"

namespace {

struct Replay {
  const char* name;  // plays tests/golden/NAME.input against tests/golden/NAME.golden
  int frames;
  bool startsFromFixtureSave;  // the work folder holds tests/fixtures/eeefff.vm
};

void PrintTo(const Replay& replay, std::ostream* out) { *out << replay.name; }

// Each as short as its scenario allows.
const Replay replays[] = {
    {"title_cycle", 3660, false},           // the cycle restarts on frame 3602
    {"new_game", 9264, false},              // the field from frame 9200
    {"continue_to_save_point", 660, true},  // on the save point from frame 635
    {"game_over", 5700, true},              // the title again from frame 5673
};

const std::filesystem::path GOLDEN_FOLDER = VELMORA_SOURCE_DIR "/tests/golden";
const std::filesystem::path FIXTURE_SAVE = VELMORA_SOURCE_DIR "/tests/fixtures/eeefff.vm";

class GoldenReplay : public ::testing::TestWithParam<Replay> {};

TEST_P(GoldenReplay, MatchesItsGoldenFile) {
  const Replay& replay = GetParam();
  TempFolder work;
  if (replay.startsFromFixtureSave) {
    std::filesystem::copy_file(FIXTURE_SAVE, work.path() / "eeefff.vm");
  }
  PinnedRun now =
      RunPinned(replay.frames, replay.startsFromFixtureSave ? "tests/fixtures/eeefff.vm" : "none",
                {"--input", (GOLDEN_FOLDER / replay.name).string() + ".input", "--workdir",
                 work.path().string()});
  ASSERT_EQ(now.run.status, 0);
  ExpectMatchesGolden((GOLDEN_FOLDER / replay.name).string() + ".golden", now.record,
                      replay.frames);
}

INSTANTIATE_TEST_SUITE_P(Replays, GoldenReplay, ::testing::ValuesIn(replays),
                         [](const ::testing::TestParamInfo<Replay>& info) {
                           return std::string(info.param.name);
                         });

}  // namespace
