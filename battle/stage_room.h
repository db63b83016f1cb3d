// The battle's one room, which fills the screen, and the probe that keeps the heroine inside it.
#pragma once

#include <cstdint>

#include "common/room_tiles.h"

// Brick walls all round; the rows under the top and bottom bars do not show.
extern const int32_t stageRoom[ROOM_ROWS][ROOM_COLUMNS];

void DrawStageRoom();
// 1 if the one cell probed from the heroine's top-left corner in her facing is solid.
int IsStageWallAhead();
