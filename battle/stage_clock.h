// The battle's clocks, which every part of it reads: the stage's own, the phase it has reached and
// each attack's own count of frames.
#pragma once

#include <cstdint>

#include "state/state_values.h"

constexpr int32_t STAGE_END_FRAME = 14250;
// The stage frame on which the second attack begins.
constexpr int32_t SECOND_ATTACK_START = 1925;

extern int32_t stageFrame;  // 1 on the stage's first frame
// 0 before the first frame, 1 the opening, ATTACK_PHASES the attacks, 50 the finale.
extern int32_t stagePhase;
constexpr int ATTACK_COUNT = 8;
// Attack k counts its own frames in entry k - 1; only a new battle resets them.
extern int32_t attackFrame[ATTACK_COUNT];

// Every clock back to 0, as before the battle's first frame.
void ResetStageClock();

// The clocks by name, for the state dump.
extern const StateTable stageClockStateValues;
