#include "field/office_enemies.h"

#include "field/field_map.h"
#include "state/heroine.h"
#include "state/progress.h"

namespace {

// Carpets 156 and 157 hurt unless outfit R is worn. The hit lands at once; its cue waits for
// the end of the routine.
void TestHazardFloor() {
  int code = fieldMap[playerY / TILE_SIZE][playerX / TILE_SIZE];
  if ((code == 156 || code == 157) && fieldItemTaken[OUTFIT_R] == 0) playerTouched = 1;
  HitPlayerIfTouched();
}

}  // namespace

void UpdateOfficeEnemies() {
  CountDownInvincibility();
  TestHazardFloor();
  ApplyHitRule(0);
}

void PutOfficeEnemiesAtTheirStarts() {}

const StateTable officeStateValues;
