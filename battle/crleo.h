// Crleo in the battle: where he stands and how he paces, his picture and touch, the life a power
// move's touch costs him and his life bar.
#pragma once

#include <cstdint>

#include "state/battle_result.h"
#include "state/state_values.h"

extern int32_t crleoX;
extern int32_t crleoY;
// 0 down and 3 up while he paces vertically, 1 right and 2 left while he paces horizontally.
extern int32_t crleoDir;
extern int32_t crleoImage;
extern int32_t crleoMaxLife;
extern int32_t crleoLifeBarX;
extern int32_t crleoLifeBarY;
extern int32_t crleoLifeBarImage;

constexpr int32_t CRLEO_START_X = 576;
constexpr int32_t CRLEO_START_Y = 224;
constexpr int32_t CRLEO_FULL_LIFE = 150;

// A power move's shot touched Crleo; he loses life at most once per cooldown.
extern int32_t crleoHit;
extern int32_t crleoHitCooldown;

// At his start place facing down, with his full life, its bar in the top left corner and no hit
// pending.
void ResetCrleo();

// Crleo's sprite rows: facing left, facing down.
constexpr int32_t CRLEO_FACING_LEFT = 8;
constexpr int32_t CRLEO_FACING_DOWN = 0;
// Draws Crleo at his place with the step picture of the clock, then tests his touch.
void DrawCrleo(int32_t firstFrame);
// Up and down at x 576, standing at (576, 224) until the clock passes `hold`.
void PaceCrleoVertically(int32_t hold);
// Left and right on his row, standing at x 320 until the clock passes `hold`.
void PaceCrleoHorizontally(int32_t hold);
void HurtCrleo();
void DrawCrleoLifeBar();

// His place, life and hit by name, for the state dump.
extern const StateTable crleoStateValues;
