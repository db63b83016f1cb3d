#include "field/hall_enemies.h"

#include "field/field_enemy.h"
#include "state/asset_handles.h"
#include "state/heroine.h"

int32_t hallCrleoCounter;
HallShot hallShots[HALL_SHOT_COUNT];

// first leg, turning y, last x, picture
const HallShotCourse hallShotCourses[HALL_SHOT_COUNT] = {
    {+1, 352, 1380, 3},            // 1
    {+1, 320, 1380, 3},            // 2
    {+1, 288, 1380, 3},            // 3
    {+1, 256, 1380, 3},            // 4
    {-1, 96, 1380, 2},             // 5
    {-1, 128, 1380, 2},            // 6
    {-1, 160, 1380, 2},            // 7
    {-1, 192, 1380, 2},            // 8
    {NO_FIRST_LEG, 224, 1252, 2},  // 9, straight at the entrance
};

namespace {

// Crleo stands on his tile; every shot starts from there.
constexpr int32_t CRLEO_X = 1792;
constexpr int32_t CRLEO_Y = 224;
constexpr int32_t FIRST_CRLEO_PICTURE = 8;
constexpr int32_t LEFT_SPEED = 4;

// Crleo only stands and casts: touching him costs nothing.
void DrawCrleo() {
  hallCrleoCounter += 1;
  DrawOnMap(CRLEO_X, CRLEO_Y, crleoPic[FIRST_CRLEO_PICTURE + hallCrleoCounter % 32 / 8]);
}

// On the frame a shot turns it also makes its first step left. On the frame it would pass its
// last x it is back at Crleo instead, so it never stands beyond that x.
void MoveHallShot(HallShot& shot, const HallShotCourse& course) {
  if (course.firstLeg != NO_FIRST_LEG && shot.state == FIRST_LEG) {
    shot.y += course.firstLeg;
    if (shot.y != course.turnY) return;
    shot.state = FLYING_LEFT;
  }
  if (shot.x == course.lastX) {
    shot = {CRLEO_X, CRLEO_Y, FIRST_LEG};
    return;
  }
  shot.x -= LEFT_SPEED;
}

}  // namespace

void UpdateHallEnemies() {
  CountDownInvincibility();
  DrawCrleo();
  for (int i = 0; i < HALL_SHOT_COUNT; ++i) {
    HallShot& shot = hallShots[i];
    MoveHallShot(shot, hallShotCourses[i]);
    TestContact(shot.x, shot.y);
    DrawOnMap(shot.x, shot.y, tamaPic[hallShotCourses[i].frame]);
  }
  ApplyHitRule(0);
}

void PutHallEnemiesAtTheirStarts() {
  hallCrleoCounter = 0;
  for (HallShot& shot : hallShots)
    shot = {CRLEO_X, CRLEO_Y, FIRST_LEG};
}

namespace {

const StateValue hallValues[] = {
    Value("hallCrleoCounter", hallCrleoCounter),
    RecordField("hallShotX", hallShots, &HallShot::x, ""),
    RecordField("hallShotY", hallShots, &HallShot::y, ""),
    RecordField("hallShotState", hallShots, &HallShot::state, ""),
};

}  // namespace

const StateTable hallStateValues = hallValues;
