#include "battle/crleo.h"

#include <algorithm>

#include "battle/stage_clock.h"
#include "common/draw_helpers.h"
#include "platform/kit.h"
#include "state/asset_handles.h"
#include "state/facing.h"
#include "state/heroine.h"

int32_t crleoX;
int32_t crleoY;
int32_t crleoDir;
int32_t crleoImage;
int32_t crleoMaxLife;
int32_t crleoLifeBarX;
int32_t crleoLifeBarY;
int32_t crleoLifeBarImage;

int32_t crleoHit;
int32_t crleoHitCooldown;

namespace {

constexpr int32_t VERTICAL_PACE_X = 576;
constexpr int32_t VERTICAL_PACE_TOP = 160;
constexpr int32_t VERTICAL_PACE_BOTTOM = 288;
constexpr int32_t HORIZONTAL_HOLD_X = 320;
constexpr int32_t HORIZONTAL_PACE_LEFT = 256;
constexpr int32_t HORIZONTAL_PACE_RIGHT = 384;

constexpr int32_t CRLEO_HIT_COOLDOWN = 8;

// Crleo's life in twentieths of his maximum, full and empty each with a picture of their own.
int LifeBarFrame(int32_t life, int32_t maxLife) {
  int32_t twentieth = maxLife / 20;
  if (life == maxLife) return 0;
  if (life <= 0) return 20;
  if (life < 2 * twentieth) return 19;
  return std::max(1, 20 - life / twentieth);
}

}  // namespace

void DrawCrleo(int32_t firstFrame) {
  crleoImage = crleoPic[firstFrame + WalkStep(stageFrame)];
  DrawGraph(crleoX, crleoY, crleoImage, TRUE);
  TestContact(crleoX, crleoY);
}

// He walks one pixel a frame and turns one pixel beyond each end, so y runs 159..288.
void PaceCrleoVertically(int32_t hold) {
  crleoX = VERTICAL_PACE_X;
  if (stageFrame <= hold) {
    crleoY = CRLEO_START_Y;
    return;
  }
  if (crleoDir == FACING_DOWN) crleoY += 1;
  if (crleoY > VERTICAL_PACE_BOTTOM || crleoDir == FACING_UP) {
    crleoY -= 1;
    crleoDir = FACING_UP;
  }
  if (crleoY < VERTICAL_PACE_TOP) crleoDir = FACING_DOWN;
}

// Likewise x runs 255..384.
void PaceCrleoHorizontally(int32_t hold) {
  if (stageFrame <= hold) {
    crleoX = HORIZONTAL_HOLD_X;
    return;
  }
  if (crleoDir == FACING_RIGHT) crleoX += 1;
  if (crleoX > HORIZONTAL_PACE_RIGHT || crleoDir == FACING_LEFT) {
    crleoX -= 1;
    crleoDir = FACING_LEFT;
  }
  if (crleoX < HORIZONTAL_PACE_LEFT) crleoDir = FACING_RIGHT;
}

// A hit reported while the cooldown runs is dropped when it ends.
void HurtCrleo() {
  if (crleoHit == 1 && crleoHitCooldown == 0) {
    crleoLife -= 1;
    crleoHitCooldown = CRLEO_HIT_COOLDOWN;
  } else if (crleoHitCooldown > 0) {
    crleoHitCooldown -= 1;
    if (crleoHitCooldown == 0) crleoHit = 0;
  }
}

// Once his life is gone an overlay blinks over the bar, 80 frames on and 40 off.
void DrawCrleoLifeBar() {
  if (crleoLife <= crleoMaxLife)
    crleoLifeBarImage = crleolifePic[LifeBarFrame(crleoLife, crleoMaxLife)];
  DrawGraph(crleoLifeBarX, crleoLifeBarY, crleoLifeBarImage, TRUE);
  if (crleoLife <= 0 && stageFrame % 120 < 80) {
    DrawGraph(crleoLifeBarX, crleoLifeBarY, crleolifePic[21], TRUE);
  }
}
void ResetCrleo() {
  crleoX = CRLEO_START_X;
  crleoY = CRLEO_START_Y;
  crleoDir = FACING_DOWN;
  crleoMaxLife = CRLEO_FULL_LIFE;
  crleoLife = CRLEO_FULL_LIFE;
  crleoLifeBarX = 16;
  crleoLifeBarY = 8;
  crleoHit = 0;
  crleoHitCooldown = 0;
}

namespace {

const StateValue crleoValues[] = {
    Value("crleoX", crleoX),
    Value("crleoY", crleoY),
    Value("crleoDir", crleoDir),
    Value("crleoLife", crleoLife),
    Value("crleoMaxLife", crleoMaxLife),
    Value("crleoHit", crleoHit),
    Value("crleoHitCooldown", crleoHitCooldown),
};

}  // namespace

const StateTable crleoStateValues = crleoValues;
