// The second stage, scene 3: the battle against Crleo in one room that fills the screen. It ends
// when the battle's clock runs out or when the heroine's death sequence does.
#pragma once

#include "state/state_values.h"

// Called by the talk before the battle, on the frame it sets the scene to the battle.
void StartSecondStage();
void UpdateSecondStage();

// The heroine's outfit by name, for the state dump.
extern const StateTable secondStageStateValues;
