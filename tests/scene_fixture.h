// A started headless game for scene tests: the generated archives loaded (pictures checked, not
// decoded), the game as start-up leaves it (the title about to open, nothing owned, no button
// held), the working directory a fresh folder so that the save file never touches the real one.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "tests/kit_fixture.h"

class SceneTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  // Runs one pass of the frame loop with these buttons held and returns its traced calls.
  std::vector<std::string> Frame(int padBits = 0);
  // Runs `count` passes of the frame loop with these buttons held.
  void Frames(int count, int padBits = 0);

  TempFolder work_;

 private:
  std::filesystem::path previousDirectory_;
};

// A scene test for a scene whose states count their frames as the scene's frame counter less
// the frame its current state started on.
class SceneStateTest : public SceneTest {
 protected:
  SceneStateTest(const int32_t& frame, const int32_t& stateStart)
      : frame_(&frame), stateStart_(&stateStart) {}

  // The current state's frame, 1 on the first frame it ran.
  int32_t T() const { return *frame_ - *stateStart_; }
  // Runs frames until the last one ran the current state at t = `t`.
  void WaitUntilT(int32_t t, int padBits = 0);

 private:
  const int32_t* frame_;
  const int32_t* stateStart_;
};

bool Contains(const std::vector<std::string>& calls, const std::string& call);
