#include "field/grounds_enemies.h"

#include "field/field_items.h"
#include "field/life_and_hud.h"
#include "state/progress.h"

void UpdateGroundsEnemies() {
  CountDownInvincibility();
  // Outdoors a hit without outfit D sounds even when it leaves the heroine at -1.
  ApplyHitRule(fieldItemTaken[OUTFIT_D] == 1 ? 0 : -1);
}
