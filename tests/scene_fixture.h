// A started headless game for scene tests: the generated archives loaded (pictures checked, not
// decoded), the game as start-up leaves it (the title about to open, nothing owned, no button
// held), the working directory a fresh folder so that the save file never touches the real one.
#pragma once

#include <gtest/gtest.h>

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

bool Contains(const std::vector<std::string>& calls, const std::string& call);
