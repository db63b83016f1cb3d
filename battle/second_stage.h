// The second stage, scene 3: the battle against Crleo in one room that fills the screen. It ends
// when the battle's clock runs out or when the heroine's death sequence does.
#pragma once

#include <cstdint>

#include "shell/room_tiles.h"
#include "state/state_values.h"

// Brick walls all round; the rows under the top and bottom bars do not show.
extern const int32_t stageRoom[ROOM_ROWS][ROOM_COLUMNS];

// Called by the talk before the battle, on the frame it sets the scene to the battle.
void StartSecondStage();
void UpdateSecondStage();
void DrawStageRoom();
// 1 if the one cell probed from the heroine's top-left corner in her facing is solid.
int IsStageWallAhead();

// The battle's clock, Crleo, his shots and the heroine's outfit by name, for the state dump.
extern const StateTable secondStageStateValues;
