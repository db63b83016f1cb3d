#include "tests/scene_fixture.h"

#include <algorithm>

#include "platform/headless/headless.h"
#include "platform/kit.h"
#include "platform/kit_internal.h"
#include "shell/game_main.h"
#include "shell/input_latches.h"
#include "shell/scenes.h"
#include "state/progress.h"
#include "title/game_over_scene.h"
#include "title/title_scene.h"

namespace {

void ClearSharedState() {
  currentScene = SCENE_TITLE;
  prologueFrame = conversationFrame = 0;
  pad1Latch = pad2Latch = confirmLatch = downLatch = upLatch = 0;
  std::fill(std::begin(fieldItemTaken), std::end(fieldItemTaken), 0);
  std::fill(std::begin(heartTaken), std::end(heartTaken), 0);
  std::fill(std::begin(heartIconShown), std::end(heartIconShown), 0);
  gameStarted = bonusUnlocked = bonusMusicUnlocked = endingMusicUnlocked = 0;
  battleMusicUnlocked = officeMusicUnlocked = 0;
  RestartTitle();
  menuCursor = 0;
  gameOverFrame = gameOverTime = 0;
}

}  // namespace

void SceneTest::SetUp() {
  previousDirectory_ = std::filesystem::current_path();
  std::filesystem::current_path(work_.path());
  headless::Reset();
  kit::SetPictureDecoding(false);
  ASSERT_EQ(StartUp(), 0);
  ClearSharedState();
}

void SceneTest::TearDown() { std::filesystem::current_path(previousDirectory_); }

std::vector<std::string> SceneTest::Frame(int padBits) {
  headless::Hold(padBits);
  TraceCapture trace;
  EXPECT_TRUE(RunFrame());
  return trace.Calls();
}

void SceneTest::Frames(int count, int padBits) {
  headless::Hold(padBits);
  for (int i = 0; i < count; ++i)
    ASSERT_TRUE(RunFrame());
}

bool Contains(const std::vector<std::string>& calls, const std::string& call) {
  return std::find(calls.begin(), calls.end(), call) != calls.end();
}
