/*
 * Range-checks map probes, tests tile alignment, and turns an enemy's map position into its walk
 * picture and its place relative to the camera.
 */
#include "field/field_enemy.h"

#include "field/field_map.h"
#include "platform/kit.h"
#include "state/facing.h"

namespace {

// Black and solid; only ever read for cells beyond the map's edge.
constexpr int32_t OUTSIDE_MAP = 599;

}  // namespace

int32_t FieldCell(int32_t row, int32_t column) {
  if (row < 0 || row >= FIELD_ROWS || column < 0 || column >= FIELD_COLUMNS) return OUTSIDE_MAP;
  return fieldMap[row][column];
}

bool IsAligned(const FieldEnemy& enemy) {
  return enemy.x % TILE_SIZE == 0 && enemy.y % TILE_SIZE == 0;
}

void StepEnemy(FieldEnemy& enemy, int32_t pixels) {
  MoveAlong(enemy.dir, pixels, enemy.x, enemy.y);
}

int WalkPicture(const int* sheet, const FieldEnemy& enemy) {
  // Facing 2 at x 40, y 64 gives 8 / 8 = 1, so picture 9. The step stays within 0 to 3 only while
  // one coordinate is on a tile boundary.
  return sheet[4 * enemy.dir + (enemy.x % TILE_SIZE + enemy.y % TILE_SIZE) / 8];
}

void DrawOnMap(int32_t x, int32_t y, int picture) {
  DrawGraph(x - cameraX, y - cameraY, picture, TRUE);
}
