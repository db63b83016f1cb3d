/*
 * Keeps Crleo's shots in one fixed table where active alone decides whether a record is in use.
 * Spawning takes the first free record, and the update pass runs the given rule's functions over
 * those in flight. A record freed in one pass can be taken by the next spawn.
 */
#include "battle/enemy_shots.h"

#include "platform/kit.h"
#include "state/heroine.h"

EnemyShot enemyShots[ENEMY_SHOT_COUNT];

int OwnPicture(int, const EnemyShot& shot) { return shot.image; }

EnemyShot* SpawnEnemyShot(int32_t x, int32_t y) {
  for (EnemyShot& shot : enemyShots) {
    if (shot.active != 0) continue;
    shot.active = 1;
    shot.x = x;
    shot.y = y;
    return &shot;
  }
  return nullptr;
}

void ClearEnemyShots() {
  // Only active is reset; place, picture, angle and speed keep their old values.
  for (EnemyShot& shot : enemyShots)
    shot.active = 0;
}

// A shot that touches the heroine flies on; one that leaves the room is still seen this frame.
void UpdateEnemyShots(const ShotRule& rule) {
  for (int index = 0; index < ENEMY_SHOT_COUNT; ++index) {
    EnemyShot& shot = enemyShots[index];
    if (shot.active == 0) continue;
    if (shot.active == 1) rule.move(shot);
    if (shot.x < rule.left || shot.x > rule.right || shot.y < rule.top || shot.y > rule.bottom) {
      shot.active = 0;
    }
    DrawGraph(shot.x, shot.y, rule.picture(index, shot), TRUE);
    // This also runs for a shot freed just above, so it can still touch her on its last frame.
    TestContact(shot.x, shot.y, {-rule.reachX, rule.reachX, -rule.reachY, rule.reachY});
  }
}

namespace {

const StateValue enemyShotValues[] = {
    RecordField("enemyShots", enemyShots, &EnemyShot::x, ".x"),
    RecordField("enemyShots", enemyShots, &EnemyShot::y, ".y"),
    RecordField("enemyShots", enemyShots, &EnemyShot::active, ".active"),
    RecordField("enemyShots", enemyShots, &EnemyShot::angle, ".angle"),
    RecordField("enemyShots", enemyShots, &EnemyShot::speed, ".speed"),
};

}  // namespace

const StateTable enemyShotStateValues = enemyShotValues;
