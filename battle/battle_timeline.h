// The battle's one clock and what every attack shares: Crleo, the table of his shots, the opening
// animation each attack begins with, the finale and his life bar.
#pragma once

#include <cstdint>

#include "state/battle_result.h"

constexpr int32_t STAGE_END_FRAME = 14250;

extern int32_t stageFrame;  // 1 on the stage's first frame
// 0 before the first frame, 1 the opening, ATTACK_PHASES the attacks, 50 the finale.
extern int32_t stagePhase;
constexpr int ATTACK_COUNT = 8;
// Attack k counts its own frames in entry k - 1; only a new battle resets them.
extern int32_t attackFrame[ATTACK_COUNT];

extern int32_t crleoX;
extern int32_t crleoY;
// 0 down and 3 up while he paces vertically, 1 right and 2 left while he paces horizontally.
extern int32_t crleoDir;
extern int32_t crleoImage;
extern int32_t crleoMaxLife;
extern int32_t crleoLifeBarX;
extern int32_t crleoLifeBarY;
extern int32_t crleoLifeBarImage;
extern int32_t progressGaugeImage;
extern int32_t progressLabelImage;

constexpr int32_t CRLEO_START_X = 576;
constexpr int32_t CRLEO_START_Y = 224;
constexpr int32_t CRLEO_FULL_LIFE = 150;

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
// The last attack's stars, falling by their speed; they fall on through the finale.
extern const ShotRule FALLING_STARS;

// Crleo's sprite rows: facing left, facing down.
constexpr int32_t CRLEO_FACING_LEFT = 8;
constexpr int32_t CRLEO_FACING_DOWN = 0;
// Draws Crleo at his place with the step picture of the clock, then tests his touch.
void DrawCrleo(int32_t firstFrame);
// Up and down at x 576, standing at (576, 224) until the clock passes `hold`.
void PaceCrleoVertically(int32_t hold);
// Left and right on his row, standing at x 320 until the clock passes `hold`.
void PaceCrleoHorizontally(int32_t hold);
// Attack `attack` (1..8): its portrait and its name plate by the attack's own frame counter.
void DrawAttackOpening(int attack);

void UpdateStageTimeline();
void UpdateStageFinale();
void DrawCrleoLifeBar();
