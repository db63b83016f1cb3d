// The bonus scene, opened from the title once the ending has unlocked it: Erize in costume in a
// room, with character pictures and their lines appearing around her as the player presses on.
#pragma once

#include <cstdint>

#include "state/state_values.h"

extern int32_t bonusState;
extern int32_t bonusFrame;
// The frame the current state began on; t is bonusFrame minus this.
extern int32_t bonusStateStart;

void UpdateBonusScene();
// The scene from its first state, with its music.
void StartBonusScene();

extern const StateTable bonusStateValues;
