// A walk from the field's start to the first save point, scripted as for the headless runner
// and checked through the state dump.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

#include "field/field_reset.h"
#include "platform/headless/headless.h"
#include "platform/kit_internal.h"
#include "shell/game_main.h"
#include "shell/state_values.h"
#include "tests/field_fixture.h"
#include "tools/headless/runner.h"

namespace {

std::map<std::string, int> ReadStateDump(const std::string& path) {
  std::map<std::string, int> values;
  std::ifstream file(path);
  std::string name;
  int value;
  while (file >> name >> value)
    values[name] = value;
  return values;
}

TEST_F(FieldTest, AScriptedWalkReachesTheFirstSavePoint) {
  ResetFieldForContinue();
  // Tile by tile from (1, 1): down 1, right 2, down 5, right 1, down 2, left 1 to (9, 3); each
  // tile takes 32 frames, and a new direction must be held when a tile is reached.
  const std::pair<const char*, int> legs[] = {{"down", 1},  {"right", 2}, {"down", 5},
                                              {"right", 1}, {"down", 2},  {"left", 1}};
  int frame = kit::CurrentFrame();
  std::ostringstream script;
  for (auto [buttons, tiles] : legs) {
    script << frame << " " << buttons << "\n";
    frame += 32 * tiles;
  }
  script << frame << " -\n";
  std::string error;
  auto changes = ParseInputScript(script.str(), error);
  ASSERT_TRUE(changes) << error;
  headless::SetInputScript(*changes);
  while (kit::CurrentFrame() < frame + 5)
    ASSERT_TRUE(RunFrame());

  FILE* dump = fopen("state.txt", "w");
  ASSERT_NE(dump, nullptr);
  WriteStateValues(dump);
  fclose(dump);
  auto state = ReadStateDump("state.txt");
  EXPECT_EQ(state["currentScene"], 2);
  EXPECT_EQ(state["playerX"], 96);
  EXPECT_EQ(state["playerY"], 288);
  EXPECT_EQ(state["playerFacing"], 2);
  EXPECT_EQ(state["playerMoving"], 0);
  EXPECT_EQ(state["savePointLatch[0]"], 1);
  EXPECT_EQ(state["cameraX"], 0);
  EXPECT_EQ(state["cameraY"], 48);
  EXPECT_EQ(state["continuedRun"], 1);
  EXPECT_EQ(state["doorCell[0]"], 600);
  EXPECT_TRUE(std::filesystem::exists("eeefff.vm"));
}

}  // namespace
