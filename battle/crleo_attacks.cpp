/*
 * Runs one frame of each of Crleo's eight attacks. Every update settles his place, draws him
 * there, which also tests his touch, and raises its entry in attackFrame before the opening reads
 * it, so the opening sees 1 on the first frame after a reset. The numbers passed to the pacing
 * calls are stageFrame values, not lengths.
 */
#include "battle/crleo_attacks.h"

#include "battle/battle_timeline.h"

int32_t sidePanelLeftImage;
int32_t sidePanelRightImage;

namespace {

// Where Crleo stands through the third attack.
constexpr int32_t ATTACK3_X = 320;
constexpr int32_t ATTACK3_Y = 128;
// The rows he paces along in the later attacks.
constexpr int32_t ATTACK4_Y = 96;
constexpr int32_t TOP_ROW_Y = 32;

}  // namespace

void UpdateCrleoAttack1() {
  PaceCrleoVertically(1169);
  DrawCrleo(CRLEO_FACING_LEFT);
  attackFrame[0] += 1;
  DrawAttackOpening(1);
}

void UpdateCrleoAttack2() {
  // The hold puts y back to 224 but leaves crleoDir alone, so from frame 2683 he walks whichever
  // way it already points.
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
  // Pacing sideways never writes y, so the row has to be set here.
  crleoY = ATTACK4_Y;
  PaceCrleoHorizontally(4999);
  DrawCrleo(CRLEO_FACING_DOWN);
  attackFrame[3] += 1;
  DrawAttackOpening(4);
}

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
