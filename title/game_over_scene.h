// The game-over screen, entered after a death sequence.
#pragma once

#include <cstdint>

extern int32_t gameOverFrame;
extern int32_t gameOverTime;  // gameOverFrame / 5
// The picture last chosen for Crleo.
extern int32_t gameOverCrleoFrame;

void UpdateGameOverScene();
