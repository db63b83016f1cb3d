// The enemies of the office and its hazard floor; they run while the heroine is in the office
// but not in the hall.
#pragma once

#include <cstdint>

#include "field/field_enemy.h"
#include "field/field_items.h"
#include "state/state_values.h"

void UpdateOfficeEnemies();
// Every enemy of the office at its start, as both resets leave it.
void PutOfficeEnemiesAtTheirStarts();

// Frames since the last reset, counted at the teleporting ghost's turn; most of the office's
// scripts are timed by it.
extern int32_t officeClock;
// Turret 1's rests: it stands still while the turrets travel, and mod 1000 it is the beams'
// phase.
extern int32_t turretClock;
// Shared by the four box walkers.
extern int32_t boxClock;

// The office's items in their order, each as its main figure: the turret, the ghost, the toy's
// body, the first heart statue, the shooter, the dropper.
constexpr int OFFICE_ENEMY_COUNT = 29;
extern FieldEnemy officeEnemies[OFFICE_ENEMY_COUNT];
// Where the items' runs of `officeEnemies` begin.
constexpr int CIRCUIT_FLYER = 0;
constexpr int FIRST_TURRET = 1;
constexpr int FIRST_BOX_WALKER = 3;
constexpr int TELEPORTING_GHOST = 7;
constexpr int FIRST_LOOP_WALKER = 8;
constexpr int STACKING_TOY = 10;
constexpr int GROWING_FIGURE = 11;
constexpr int FIRST_STATUE = 12;
constexpr int FIRST_WATCHER = 14;
constexpr int HEART_STATUES = 16;
constexpr int FIRST_ROW_SHOOTER = 17;
constexpr int COLUMN_DROPPER = 19;
constexpr int PAINTER = 20;
constexpr int FIRST_MAZE_WALKER = 21;
constexpr int FIRST_PAPER = 25;
constexpr int FIRST_CUP = 27;

struct OfficeEnemyStart {
  int32_t x, y;
  int32_t dir;
};
extern const OfficeEnemyStart officeEnemyStarts[OFFICE_ENEMY_COUNT];

// A turret's beam picture for a stretch of the phase: a frame of "reazar.png", or one of these.
constexpr int32_t KEEP_BEAM = -1;  // the picture chosen last
constexpr int32_t NO_BEAM = -2;    // the empty picture
struct BeamPhase {
  int32_t first, last;
  int32_t frame;
  int32_t live;  // 1: the beam hurts
};
constexpr int BEAM_PHASE_COUNT = 11;
extern const BeamPhase beamPhases[BEAM_PHASE_COUNT];

// A box walker goes round its rectangle while the box clock mod 100 is at least its threshold.
struct BoxRoute {
  int32_t left, right, top, bottom;
  int32_t threshold;
  int32_t clockwise;
};
constexpr int BOX_WALKER_COUNT = 4;
extern const BoxRoute boxRoutes[BOX_WALKER_COUNT];

// The teleporting ghost's stops, 50 frames each.
constexpr int GHOST_STOP_COUNT = 17;
extern const Spot ghostStops[GHOST_STOP_COUNT];

// The stacking toy's blocks (active: 0 never moved, 1 on the right pile, 2 on the left) and the
// pile they form.
constexpr int TOY_BLOCK_COUNT = 5;
extern FieldEnemy toyBlocks[TOY_BLOCK_COUNT];
extern FieldEnemy toyPile;

extern const StateTable officeStateValues;
