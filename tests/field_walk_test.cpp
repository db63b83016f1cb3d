// A game continued from the title and walked from the field's start to the first save point,
// all of it scripted through the headless runner and checked through its state dump.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "state/progress.h"
#include "state/save_file.h"
#include "tests/kit_fixture.h"
#include "tests/scene_fixture.h"

namespace {

using FieldWalk = SceneTest;

constexpr int PATROLLER_PASSES = 244;

// On the title: Down moves to load, Space loads (the cursor then stands on continue), Space
// again continues; the field runs from frame 7. The way to the first save point runs down the
// corridor of column 3, where a patroller walks: the heroine waits at the start until it has
// passed on its way up, then goes tile by tile from (1, 1): down 3, right 2, down 3, right 1,
// down 2, left 1 to (9, 3), 32 frames a tile, each direction held as she reaches a tile.
std::string ContinueAndWalkScript(int& lastFrame) {
  std::ostringstream script;
  script << "2 down\n3 -\n4 space\n5 -\n6 space\n";
  const std::pair<const char*, int> legs[] = {{"down", 3},  {"right", 2}, {"down", 3},
                                              {"right", 1}, {"down", 2},  {"left", 1}};
  int frame = 7 + PATROLLER_PASSES;
  for (auto [buttons, tiles] : legs) {
    script << frame << " " << buttons << "\n";
    frame += 32 * tiles;
  }
  script << frame << " -\n";
  lastFrame = frame + 5;
  return script.str();
}

TEST_F(FieldWalk, AContinuedGameWalksToTheFirstSavePointAndSaves) {
  gameStarted = 1;
  SaveGame();
  auto saved = std::filesystem::last_write_time("eeefff.vm");
  int lastFrame = 0;
  std::ofstream(work_.path() / "input.txt") << ContinueAndWalkScript(lastFrame);
  RunnerRun run =
      RunRunner({"--frames", std::to_string(lastFrame), "--input",
                 (work_.path() / "input.txt").string(), "--workdir", work_.path().string()});
  ASSERT_EQ(run.status, 0);

  auto& state = run.state;
  EXPECT_EQ(state["currentScene"], 2);
  EXPECT_EQ(state["continuedRun"], 1);
  EXPECT_EQ(state["playerX"], 96);
  EXPECT_EQ(state["playerY"], 288);
  EXPECT_EQ(state["playerFacing"], 2);
  EXPECT_EQ(state["playerMoving"], 0);
  EXPECT_EQ(state["savePointLatch[0]"], 1);
  EXPECT_EQ(state["life"], 6) << "no enemy touched her on the way";
  EXPECT_EQ(state["cameraX"], 0);
  EXPECT_EQ(state["cameraY"], 48);
  EXPECT_EQ(state["doorCell[0]"], 600);
  EXPECT_GT(std::filesystem::last_write_time("eeefff.vm"), saved) << "saved again on the point";
}

// Left standing on the start tile, the heroine is met by the patroller of column 1 coming up
// on its 625th frame.
TEST_F(FieldWalk, AHeroineLeftStandingAtTheStartIsHitByTheFirstEnemyToReachHer) {
  gameStarted = 1;
  SaveGame();
  std::ofstream(work_.path() / "input.txt") << "2 down\n3 -\n4 space\n5 -\n6 space\n7 -\n";
  const int firstFieldFrame = 7;
  auto stateAfter = [&](int fieldFrames) {
    RunnerRun run =
        RunRunner({"--frames", std::to_string(firstFieldFrame - 1 + fieldFrames), "--input",
                   (work_.path() / "input.txt").string(), "--workdir", work_.path().string()});
    EXPECT_EQ(run.status, 0);
    return run.state;
  };
  EXPECT_EQ(stateAfter(624)["life"], 6);
  auto hit = stateAfter(625);
  EXPECT_EQ(hit["life"], 4);
  EXPECT_EQ(hit["invincibleTimer"], 60) << "hit on that very frame";
  EXPECT_EQ(hit["groundsEnemyX[0]"], 32);
  EXPECT_EQ(hit["groundsEnemyY[0]"], 47);
}

}  // namespace
