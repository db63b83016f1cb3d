// The enemies of the grounds; they run while the heroine is outdoors.
#pragma once

#include <cstdint>

#include "field/field_enemy.h"
#include "state/state_values.h"

constexpr int GROUNDS_ENEMY_COUNT = 41;

// How each enemy of the grounds moves.
enum GroundsKind : int32_t {
  VERTICAL_PATROLLER,
  HORIZONTAL_PATROLLER,
  WALL_WALKER,
  WRAP_SHOT,
  SPINNER,
  RANDOM_WALKER,
  SHUTTLE_WALKER,
  CORRIDOR_FOLLOWER,
  BOUNCER,
  LINE_CHASER,
  CLOCK_GHOST,
  POP_UP_TRAP,
  RISER,
  SPITTER,
};

// Variants of a wall walker, a shuttle walker and a line chaser.
constexpr int32_t LEFT_TURNING = 0;
constexpr int32_t RIGHT_TURNING = 1;
constexpr int32_t SHUTTLE_A = 0;
constexpr int32_t SHUTTLE_B = 1;
constexpr int32_t ALONG_ROW = 0;
constexpr int32_t ALONG_COLUMN = 1;

struct GroundsEnemyStart {
  int32_t kind;
  // The turning side of a wall walker, the pixels a wrap shot jumps back, the shuttle walker's
  // variant, the one code a corridor follower takes for neither wall nor floor, the axis a line
  // chaser follows on.
  int32_t variant;
  int32_t x, y;  // also the home of the kinds that return to one
  int32_t dir;
  int32_t counter;
  // Clock ghosts drift while the clock modulo the period is above the bound; pop-up traps are up
  // while it is below.
  int32_t period, bound;
};

extern const GroundsEnemyStart groundsEnemyStarts[GROUNDS_ENEMY_COUNT];
extern FieldEnemy groundsEnemies[GROUNDS_ENEMY_COUNT];
// The millisecond clock as read this frame by the random walker; the clock kinds follow it.
extern int32_t groundsClock;

void UpdateGroundsEnemies();
// Every enemy of the grounds at its start, as both resets leave it.
void PutGroundsEnemiesAtTheirStarts();

extern const StateTable groundsStateValues;
