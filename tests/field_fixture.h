// The field as a fresh new game starts it, with the scene set to the field: the heroine at
// (32, 32) on the grounds, nothing owned, every notice ready to play.
#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "field/field_reset.h"
#include "field/life_and_hud.h"
#include "state/current_scene.h"
#include "state/heroine.h"
#include "tests/scene_fixture.h"

class FieldTest : public SceneTest {
 protected:
  void SetUp() override {
    SceneTest::SetUp();
    std::fill(std::begin(itemNoticeTimer), std::end(itemNoticeTimer), 0);
    ResetFieldForNewGame();
    currentScene = SCENE_FIELD;
  }

  // Puts the heroine on a tile, standing.
  static void Place(int x, int y) {
    playerX = x;
    playerY = y;
    playerMoving = 0;
  }
};

inline int CountOf(const std::vector<std::string>& calls, const std::string& call) {
  return static_cast<int>(std::count(calls.begin(), calls.end(), call));
}
