#include "battle/stage_clock.h"

int32_t stageFrame;
int32_t stagePhase;
int32_t attackFrame[ATTACK_COUNT];

namespace {

const StateValue stageClockValues[] = {
    Value("stageFrame", stageFrame),
    Value("stagePhase", stagePhase),
    Values("attackFrame", attackFrame),
};

}  // namespace

const StateTable stageClockStateValues = stageClockValues;
