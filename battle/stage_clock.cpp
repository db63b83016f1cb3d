/*
 * Defines the battle's counters, zeroed together by one reset, and a table naming them.
 */
#include "battle/stage_clock.h"

int32_t stageFrame;
int32_t stagePhase;
int32_t attackFrame[ATTACK_COUNT];
void ResetStageClock() {
  stageFrame = 0;
  stagePhase = 0;
  // Taken by reference, so the entries themselves are cleared, not copies.
  for (int32_t& counter : attackFrame)
    counter = 0;
}

namespace {

const StateValue stageClockValues[] = {
    Value("stageFrame", stageFrame),
    Value("stagePhase", stagePhase),
    Values("attackFrame", attackFrame),
};

}  // namespace

const StateTable stageClockStateValues = stageClockValues;
