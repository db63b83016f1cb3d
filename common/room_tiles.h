// Rooms that fill the screen with one tile per 32 x 32 cell and do not scroll: the office where
// Erize meets Crleo and the prologue's forest clearing.
#pragma once

#include <cstdint>

#include "common/screen.h"

constexpr int32_t ROOM_ROWS = SCREEN_HEIGHT / TILE_SIZE;
constexpr int32_t ROOM_COLUMNS = SCREEN_WIDTH / TILE_SIZE;

// Every cell whose code is above 0, with transparency, row by row.
void DrawRoomTiles(const int32_t map[ROOM_ROWS][ROOM_COLUMNS]);
