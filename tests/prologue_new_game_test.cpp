// A whole new game driven by an input script through the headless runner: the title's new-game
// entry, every line of the prologue, the walks and the synopsis, then a few steps on the field.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "tests/kit_fixture.h"

namespace {

// Space on the title's first menu frame chooses the new game; from the first line on, Z is
// tapped every 60 frames, which answers each line as soon as it may and does nothing during the
// walks and the synopsis; Down is held once the field has started.
std::string NewGameScript() {
  std::ostringstream script;
  script << "2 space\n3 -\n";
  for (int frame = 1022; frame < 9200; frame += 60)
    script << frame << " z\n" << frame + 1 << " -\n";
  script << "9200 down\n";
  return script.str();
}

TEST(PrologueNewGame, TheFieldStartsOnFrame9200AndTheHeroineWalksThere) {
  TempFolder work;
  std::ofstream(work.path() / "input.txt") << NewGameScript();
  RunnerRun run = RunRunner({"--frames", "9240", "--input", (work.path() / "input.txt").string(),
                             "--workdir", work.path().string()});
  ASSERT_EQ(run.status, 0);

  auto& state = run.state;
  EXPECT_EQ(state["currentScene"], 2);
  EXPECT_EQ(state["gameStarted"], 1);
  // The prologue ran on frames 3 to 9199: the synopsis began on its frame 5467 and handed over
  // 3730 frames later, so the field's first frame is 9200.
  EXPECT_EQ(state["prologueState"], 313);
  EXPECT_EQ(state["prologueStateStart"], 5467);
  EXPECT_EQ(state["prologueFrame"], 9197);
  EXPECT_EQ(state["prologueErizeY"], 640);
  EXPECT_EQ(state["prologueShirucoY"], -64);
  EXPECT_EQ(state["playerX"], 32);
  EXPECT_GT(state["playerY"], 32);
  EXPECT_EQ(state["playerFacing"], 0);
}

}  // namespace
