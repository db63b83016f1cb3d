/*
 * Draws a map of 15 rows by 20 columns; the cell at row 2, column 3 lands at (96, 64).
 */
#include "common/room_tiles.h"

#include "platform/kit.h"
#include "state/asset_handles.h"

void DrawRoomTiles(const int32_t map[ROOM_ROWS][ROOM_COLUMNS]) {
  for (int32_t row = 0; row < ROOM_ROWS; ++row) {
    for (int32_t column = 0; column < ROOM_COLUMNS; ++column) {
      int32_t code = map[row][column];
      if (code > 0) DrawGraph(column * TILE_SIZE, row * TILE_SIZE, tileImage[code], TRUE);
    }
  }
}
