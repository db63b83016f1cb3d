// The prologue of a new game: Erize meets Shiruco in a forest clearing, they talk, both leave and
// the synopsis scrolls up before the field starts.
#pragma once

#include <cstdint>
#include "state/state_values.h"

// Advanced by the frame loop itself, before the scene's handlers run.
extern int32_t prologueFrame;
extern int32_t prologueState;
// The frame the current state began on; t is prologueFrame minus this.
extern int32_t prologueStateStart;
// Top-left corners of the two 32 x 32 sprites on the screen.
extern int32_t prologueShirucoX;
extern int32_t prologueShirucoY;
extern int32_t prologueErizeX;
extern int32_t prologueErizeY;

void DrawPrologueForest();
void UpdatePrologueScene();
// Puts the prologue at its first frame.
void ResetPrologue();

extern const StateTable prologueStateValues;
