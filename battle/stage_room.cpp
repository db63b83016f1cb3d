#include "battle/stage_room.h"

#include "state/facing.h"
#include "state/heroine.h"

namespace {

constexpr int32_t W = 523;  // brick wall
constexpr int32_t A = 4;    // the floor's upper edge
constexpr int32_t B = 3;    // the floor's lower edge

// Every code from here up stops the heroine.
constexpr int32_t SOLID_FROM = 500;

}  // namespace

const int32_t stageRoom[ROOM_ROWS][ROOM_COLUMNS] = {
    {W, W, W, W, W, W, W, W, W, W, W, W, W, W, W, W, W, W, W, W},
    {W, A, A, A, A, A, A, A, A, A, A, A, A, A, A, A, A, A, A, W},
    {W, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, W},
    {W, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, W},
    {W, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, W},
    {W, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, W},
    {W, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, W},
    {W, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, W},
    {W, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, W},
    {W, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, W},
    {W, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, W},
    {W, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, W},
    {W, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, W},
    {W, B, B, B, B, B, B, B, B, B, B, B, B, B, B, B, B, B, B, W},
    {W, W, W, W, W, W, W, W, W, W, W, W, W, W, W, W, W, W, W, W},
};

void DrawStageRoom() { DrawRoomTiles(stageRoom); }

// Only the sprite's top-left corner is probed; downwards the probe looks past the row that holds
// y + 8, so she stops at y 408 with her feet over the floor's lower edge.
int IsStageWallAhead() {
  int32_t row = 0, column = 0;
  switch (playerFacing) {
    case FACING_DOWN:
      row = (playerY + 8) / TILE_SIZE + 1;
      column = playerX / TILE_SIZE;
      break;
    case FACING_RIGHT:
      row = playerY / TILE_SIZE;
      column = playerX / TILE_SIZE + 1;
      break;
    case FACING_LEFT:
      row = playerY / TILE_SIZE;
      column = (playerX - 1) / TILE_SIZE;
      break;
    case FACING_UP:
      row = (playerY - 1) / TILE_SIZE;
      column = playerX / TILE_SIZE;
      break;
    default:
      return 0;
  }
  return stageRoom[row][column] >= SOLID_FROM ? 1 : 0;
}
