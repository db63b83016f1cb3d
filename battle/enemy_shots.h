// Crleo's shots: one table of records that all his attacks share, and the pass that moves, draws
// and hit-tests those in flight by the rule of the attack that runs.
#pragma once

#include <cstdint>

#include "state/state_values.h"

// One of Crleo's shots. An attack that does not write a field reads what an earlier attack, or an
// earlier battle, left in it.
struct EnemyShot {
  int32_t x, y;
  int32_t active;  // 0 free, 1 in flight
  int32_t image;
  double angle;  // radians
  double speed;  // pixels per frame
};
constexpr int ENEMY_SHOT_COUNT = 200;
extern EnemyShot enemyShots[ENEMY_SHOT_COUNT];

// The lowest free shot, set in flight at (x, y); nullptr, and nothing spawned, when all are in
// flight. The caller writes the other fields its attack uses.
EnemyShot* SpawnEnemyShot(int32_t x, int32_t y);
void ClearEnemyShots();

// How one attack's shots move, leave the room, look and touch the heroine.
// Unlike the kind tables elsewhere a rule holds functions, not a kind to switch on: it belongs to
// the attack that runs, not to a shot, and every shot in flight obeys it, those an earlier attack
// left included. Each attack's flights and pictures stay beside it, with the counters and pictures
// they read; a switch here would pull all eight attacks into the pool that they all include.
struct ShotRule {
  void (*move)(EnemyShot& shot);
  int32_t left, right, top, bottom;  // a shot moved beyond these is removed after this frame
  int (*picture)(int index, const EnemyShot& shot);
  int32_t reachX, reachY;  // it touches the heroine within these of her on each axis
};
// Moves, removes, draws and hit-tests every shot in flight, in table order.
void UpdateEnemyShots(const ShotRule& rule);
// The picture a shot was given when it was spawned.
int OwnPicture(int index, const EnemyShot& shot);

// The shots' places, flight and state by name, for the state dump.
extern const StateTable enemyShotStateValues;
