#include "battle/crleo_attacks.h"

#include "battle/battle_timeline.h"

int32_t sidePanelLeftImage;
int32_t sidePanelRightImage;

namespace {

// The row he paces along in the last four attacks.
constexpr int32_t TOP_ROW_Y = 32;

}  // namespace

void UpdateCrleoAttack5() {
  crleoY = TOP_ROW_Y;
  PaceCrleoHorizontally(6609);
  DrawCrleo(CRLEO_FACING_DOWN);
  attackFrame[4] += 1;
  DrawAttackOpening(5);
}

void UpdateCrleoAttack6() {
  crleoY = TOP_ROW_Y;
  PaceCrleoHorizontally(8174);
  DrawCrleo(CRLEO_FACING_DOWN);
  attackFrame[5] += 1;
  DrawAttackOpening(6);
}

void UpdateCrleoAttack7() {
  crleoY = TOP_ROW_Y;
  PaceCrleoHorizontally(9799);
  DrawCrleo(CRLEO_FACING_DOWN);
  attackFrame[6] += 1;
  DrawAttackOpening(7);
}

void UpdateCrleoAttack8() {
  crleoY = TOP_ROW_Y;
  PaceCrleoHorizontally(11999);
  DrawCrleo(CRLEO_FACING_DOWN);
  attackFrame[7] += 1;
  DrawAttackOpening(8);
}
