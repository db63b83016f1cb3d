#include "battle/crleo_attacks.h"

#include "battle/battle_timeline.h"

namespace {

// Where Crleo stands through the third attack.
constexpr int32_t ATTACK3_X = 320;
constexpr int32_t ATTACK3_Y = 128;
// The row he paces along in the fourth.
constexpr int32_t ATTACK4_Y = 96;

}  // namespace

void UpdateCrleoAttack1() {
  PaceCrleoVertically(1169);
  DrawCrleo(CRLEO_FACING_LEFT);
  attackFrame[0] += 1;
  DrawAttackOpening(1);
}

void UpdateCrleoAttack2() {
  PaceCrleoVertically(2682);
  DrawCrleo(CRLEO_FACING_LEFT);
  attackFrame[1] += 1;
  DrawAttackOpening(2);
}

void UpdateCrleoAttack3() {
  crleoX = ATTACK3_X;
  crleoY = ATTACK3_Y;
  DrawCrleo(CRLEO_FACING_DOWN);
  attackFrame[2] += 1;
  DrawAttackOpening(3);
}

void UpdateCrleoAttack4() {
  crleoY = ATTACK4_Y;
  PaceCrleoHorizontally(4999);
  DrawCrleo(CRLEO_FACING_DOWN);
  attackFrame[3] += 1;
  DrawAttackOpening(4);
}
