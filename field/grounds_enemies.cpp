#include "field/grounds_enemies.h"

#include "state/heroine.h"
#include "state/progress.h"

void UpdateGroundsEnemies() {
  CountDownInvincibility();
  // Outdoors a hit without outfit D sounds even when it leaves the heroine at -1.
  ApplyHitRule(fieldItemTaken[OUTFIT_D] == 1 ? 0 : -1);
}

void PutGroundsEnemiesAtTheirStarts() {}

const StateTable groundsStateValues;
