#include "field/hall_enemies.h"

#include "state/heroine.h"

void UpdateHallEnemies() {
  CountDownInvincibility();
  ApplyHitRule(0);
}

void PutHallEnemiesAtTheirStarts() {}

const StateTable hallStateValues;
