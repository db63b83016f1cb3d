#include "field/hall_enemies.h"

#include "field/life_and_hud.h"

void UpdateHallEnemies() {
  CountDownInvincibility();
  ApplyHitRule(0);
}
