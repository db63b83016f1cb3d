// The battle as the talk before it starts it, with a heroine of 6 life who owns what a test gives
// her first.
#pragma once

#include <cstdint>
#include <initializer_list>

#include "battle/stage_clock.h"
#include "common/handovers.h"
#include "state/heroine.h"
#include "state/outfit.h"
#include "state/progress.h"
#include "tests/scene_fixture.h"

class BattleTest : public SceneTest {
 protected:
  void SetUp() override { EnterBattleOwning({}); }

  // Starts the battle afresh with these items owned and the outfit they make.
  void EnterBattleOwning(std::initializer_list<int> items) {
    SceneTest::SetUp();
    for (int item : items)
      fieldItemTaken[item] = 1;
    ChooseOutfit();
    life = maxLife = 6;
    HandOverConversationToSecondStage();
  }

  // The next frame will be frame `n` of the battle's clock, in phase `phase`.
  static void JumpTo(int32_t n, int32_t phase) {
    stageFrame = n - 1;
    stagePhase = phase;
  }
};
