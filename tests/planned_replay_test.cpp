// Replays written by velmora-planner, played back through the headless runner:
// each must still reach its goals, so a change that makes one miss them fails
// here until the change or the replay (made afresh with
// scripts/plan-replays.sh) is put right. Each is also pinned frame by frame by
// its golden file (golden_file.h), the run other builds of the game must
// reproduce.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <vector>

#include "battle/crleo.h"
#include "battle/stage_clock.h"
#include "state/current_scene.h"
#include "tests/golden_file.h"
#include "tests/kit_fixture.h"

namespace {

const std::filesystem::path REPLAYS = VELMORA_SOURCE_DIR "/tests/replays";
const std::filesystem::path FIXTURES = VELMORA_SOURCE_DIR "/tests/fixtures";

// The length the planner wrote into the script's "# frames: N" line.
int PlannedFrames(const std::filesystem::path& script) {
  std::ifstream file(script);
  const std::string framesLine = "# frames: ";
  std::string line;
  while (std::getline(file, line)) {
    if (line.rfind(framesLine, 0) == 0) return std::stoi(line.substr(framesLine.size()));
  }
  ADD_FAILURE() << script << " has no frames line";
  return 1;
}

// Each remark the planner wrote where a stage of the run begins, with the frame
// of the input line that follows it.
std::vector<std::pair<std::string, int>> StageStarts(const std::filesystem::path& script) {
  std::ifstream file(script);
  std::vector<std::pair<std::string, int>> starts;
  std::vector<std::string> remarks;
  std::string line;
  bool inHeading = true;
  while (std::getline(file, line)) {
    if (line.rfind("# frames: ", 0) == 0) {
      inHeading = false;
    } else if (line.rfind("# ", 0) == 0) {
      if (!inHeading) remarks.push_back(line.substr(2));
    } else if (!line.empty()) {
      for (const std::string& remark : remarks)
        starts.emplace_back(remark, std::stoi(line));
      remarks.clear();
    }
  }
  return starts;
}

// Plays tests/replays/NAME.txt from a work folder that started with `save` (or "none") and holds
// the run against tests/replays/NAME.golden, so that the one long run both reaches its goals
// and pins every frame on the way.
RunnerRun PlayReplay(const std::string& name, const TempFolder& work, const std::string& save,
                     const std::vector<std::string>& extraArguments = {}) {
  std::filesystem::path script = REPLAYS / (name + ".txt");
  std::vector<std::string> arguments = {
      "--input", script.string(), "--workdir", work.path().string(), "--data", VELMORA_DATA_DIR};
  arguments.insert(arguments.end(), extraArguments.begin(), extraArguments.end());
  const int frames = PlannedFrames(script);
  PinnedRun pinned = RunPinned(frames, save, arguments);
  if (pinned.run.status == 0)
    ExpectMatchesGolden(REPLAYS / (name + ".golden"), pinned.record, frames);
  return pinned.run;
}

std::map<std::string, int> ReadStateDump(const std::filesystem::path& path) {
  std::ifstream dump(path);
  return ParseStateDump(std::string(std::istreambuf_iterator<char>(dump), {}));
}

// tests/fixtures/finished_field.vm: a save with all 24 field items and all five
// heart containers, written once by SaveGame for this replay.
TEST(PlannedReplayTest,
     FromAFinishedFieldSheWalksToCrleoSkipsTheTalkAndLivesThroughTheFirstAttack) {
  TempFolder work;
  std::filesystem::copy_file(FIXTURES / "finished_field.vm", work.path() / "eeefff.vm");

  RunnerRun run = PlayReplay("field_to_battle", work, "tests/fixtures/finished_field.vm");

  ASSERT_EQ(run.status, 0);
  auto& state = run.state;
  EXPECT_EQ(state["currentScene"], static_cast<int>(SCENE_SECOND_STAGE));
  EXPECT_EQ(state["stagePhase"], 10) << "the second attack has begun";
  EXPECT_EQ(state["attackFrame[0]"], 1925 - 390) << "the whole first attack was played";
  EXPECT_GT(state["life"], 0);
  EXPECT_EQ(state["playerDead"], 0);
  EXPECT_LT(state["crleoLife"], CRLEO_FULL_LIFE) << "her moves have reached him";
}

// What must hold at the start of each stage of the whole story, by the remark
// that begins it.
struct Milestone {
  const char* remarkStart;
  uint32_t scene;
  std::vector<std::pair<const char*, int>> values;
};

TEST(PlannedReplayTest, TheWholeStoryReachesEveryMilestone) {
  const std::filesystem::path script = REPLAYS / "whole_story.txt";
  const Milestone milestones[] = {
      {"The prologue", SCENE_PROLOGUE, {{"gameStarted", 0}}},
      {"The field", SCENE_FIELD, {{"gameStarted", 1}}},
      {"The talk:",
       SCENE_CONVERSATION,
       {{"fieldItemTaken[10]", 1},
        {"fieldItemTaken[22]", 1},
        {"fieldItemTaken[23]", 1},
        {"officeMusicUnlocked", 1}}},
      {"The battle", SCENE_SECOND_STAGE, {{"battleMusicUnlocked", 1}}},
      {"The talk after the battle", SCENE_CONVERSATION, {{"crleoLife", 0}}},
      {"The ending", SCENE_ENDING, {{"endingMusicUnlocked", 1}}},
      {"The bonus scene", SCENE_TITLE, {{"bonusUnlocked", 1}}},
      {"The music box", SCENE_TITLE, {{"bonusMusicUnlocked", 1}}},
  };
  TempFolder work;
  TempFolder dumps;
  std::vector<std::string> dumpArguments;
  std::vector<std::pair<const Milestone*, std::filesystem::path>> expected;
  auto starts = StageStarts(script);
  for (const Milestone& milestone : milestones) {
    auto start = std::find_if(starts.begin(), starts.end(), [&](const auto& remark) {
      return remark.first.rfind(milestone.remarkStart, 0) == 0;
    });
    ASSERT_NE(start, starts.end()) << "no stage \"" << milestone.remarkStart << "\"";
    std::filesystem::path dump = dumps.path() / std::to_string(expected.size());
    dumpArguments.insert(dumpArguments.end(),
                         {"--state-at", std::to_string(start->second) + ":" + dump.string()});
    expected.emplace_back(&milestone, dump);
  }

  RunnerRun run = PlayReplay("whole_story", work, "none", dumpArguments);

  ASSERT_EQ(run.status, 0);
  for (const auto& [milestone, dump] : expected) {
    auto state = ReadStateDump(dump);
    EXPECT_EQ(state["currentScene"], static_cast<int>(milestone->scene)) << milestone->remarkStart;
    for (const auto& [name, value] : milestone->values) {
      if (std::string(name) == "crleoLife")
        EXPECT_LE(state[name], value) << "Crleo defeated";
      else
        EXPECT_EQ(state[name], value) << milestone->remarkStart << ": " << name;
    }
  }
  EXPECT_EQ(run.state["currentScene"], static_cast<int>(SCENE_TITLE)) << "back on the title";
  for (const char* flag : {"officeMusicUnlocked", "battleMusicUnlocked", "endingMusicUnlocked",
                           "bonusMusicUnlocked", "bonusUnlocked"})
    EXPECT_EQ(run.state[flag], 1) << flag;
  EXPECT_TRUE(std::filesystem::exists(work.path() / "eeefff.vm")) << "saved at the save point";
}

}  // namespace
