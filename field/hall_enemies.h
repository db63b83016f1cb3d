// Crleo's hall and the shots that stream from him; they run while the heroine is in the hall.
#pragma once

#include <cstdint>

#include "state/state_values.h"

// Each shot leaves Crleo along its first leg, then flies left towards the hall's entrance and
// starts again from him.
struct HallShot {
  int32_t x, y;
  int32_t state;  // FIRST_LEG or FLYING_LEFT
};
constexpr int32_t FIRST_LEG = 0;
constexpr int32_t FLYING_LEFT = 1;
constexpr int HALL_SHOT_COUNT = 9;

// A first leg of 1 pixel a frame down (+1) or up (-1) to the turning row, or none; the last x
// before the shot starts again.
struct HallShotCourse {
  int32_t firstLeg;
  int32_t turnY;
  int32_t lastX;
  int32_t frame;  // of "tama.png"
};
constexpr int32_t NO_FIRST_LEG = 0;
extern const HallShotCourse hallShotCourses[HALL_SHOT_COUNT];

extern int32_t hallCrleoCounter;
extern HallShot hallShots[HALL_SHOT_COUNT];

void UpdateHallEnemies();
// Every enemy of the hall at its start, as both resets leave it.
void PutHallEnemiesAtTheirStarts();

extern const StateTable hallStateValues;
