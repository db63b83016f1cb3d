// The game-over screen, entered after a death sequence.
#pragma once

#include <cstdint>
#include "state/state_values.h"

extern int32_t gameOverFrame;
extern int32_t gameOverTime;  // gameOverFrame / 5
// The picture last chosen for Crleo.
extern int32_t gameOverCrleoFrame;

void UpdateGameOverScene();
// The entry from a death: the screen from its first frame, with its music. It also clears the
// title's frame, which the title's own restart sets again on the way back.
void EnterGameOver();
// The hand-overs into the field and the battle clear the game-over clock ahead of a death there.
void ClearGameOverFrame();

extern const StateTable gameOverStateValues;
