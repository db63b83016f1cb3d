// Replays written by velmora-planner, played back through the headless runner: each must still
// reach its goals, so a change that makes one miss them fails here until the change or the
// replay (made afresh with scripts/plan-replays.sh) is put right.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "battle/battle_timeline.h"
#include "shell/scenes.h"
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

RunnerRun PlayReplay(const std::string& name, const TempFolder& work) {
  std::filesystem::path script = REPLAYS / (name + ".txt");
  return RunRunner({"--frames", std::to_string(PlannedFrames(script)), "--input", script.string(),
                    "--workdir", work.path().string(), "--data", VELMORA_DATA_DIR});
}

// tests/fixtures/finished_field.vm: a save with all 24 field items and all five heart containers,
// written once by SaveGame for this replay.
TEST(PlannedReplayTest,
     FromAFinishedFieldSheWalksToCrleoSkipsTheTalkAndLivesThroughTheFirstAttack) {
  TempFolder work;
  std::filesystem::copy_file(FIXTURES / "finished_field.vm", work.path() / "eeefff.vm");

  RunnerRun run = PlayReplay("field_to_battle", work);

  ASSERT_EQ(run.status, 0);
  auto& state = run.state;
  EXPECT_EQ(state["currentScene"], static_cast<int>(SCENE_SECOND_STAGE));
  EXPECT_EQ(state["stagePhase"], 10) << "the second attack has begun";
  EXPECT_EQ(state["attackFrame[0]"], 1925 - 390) << "the whole first attack was played";
  EXPECT_GT(state["life"], 0);
  EXPECT_EQ(state["playerDead"], 0);
  EXPECT_LT(state["crleoLife"], CRLEO_FULL_LIFE) << "her moves have reached him";
}

}  // namespace
