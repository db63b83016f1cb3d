// The bonus scene, opened from the title once the ending has unlocked it.
#pragma once

#include <cstdint>

extern int32_t bonusState;
extern int32_t bonusFrame;
extern int32_t bonusStateStart;

void UpdateBonusScene();
// The scene from its first state, with its music.
void StartBonusScene();
