/*
 * Starts the headless game in a fresh folder and steps its frame loop for the tests. SetUp changes
 * directory before StartUp, so relative file names already resolve there, and TearDown changes
 * back.
 */
#include "tests/scene_fixture.h"

#include <algorithm>

#include "platform/headless/headless.h"
#include "platform/kit.h"
#include "platform/pictures.h"
#include "shell/game_main.h"

void SceneTest::SetUp() {
  previousDirectory_ = std::filesystem::current_path();
  std::filesystem::current_path(work_.path());
  headless::Reset();
  kit::SetCompositing(false);
  ASSERT_EQ(StartUp(), 0);
}

void SceneTest::TearDown() { std::filesystem::current_path(previousDirectory_); }

std::vector<std::string> SceneTest::Frame(int padBits) {
  headless::Hold(padBits);
  // Begins after the buttons are set, so it covers this pass alone.
  TraceCapture trace;
  EXPECT_TRUE(RunFrame());
  return trace.Calls();
}

void SceneTest::Frames(int count, int padBits) {
  headless::Hold(padBits);
  for (int i = 0; i < count; ++i)
    ASSERT_TRUE(RunFrame());
}

void SceneStateTest::WaitUntilT(int32_t t, int padBits) {
  // Runs nothing if t is already reached.
  while (T() < t)
    Frames(1, padBits);
}

bool Contains(const std::vector<std::string>& calls, const std::string& call) {
  return std::find(calls.begin(), calls.end(), call) != calls.end();
}
