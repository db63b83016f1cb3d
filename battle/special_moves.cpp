/*
 * Static storage starts every shot free and every timer and gauge at zero.
 */
#include "battle/special_moves.h"

SpecialShot bubbleShots[BUBBLE_SHOT_COUNT];
SpecialShot teaShots[TEA_SHOT_COUNT];
SpecialShot shirucoShots[SHIRUCO_SHOT_COUNT];

int32_t bubbleTimer;
int32_t teaTimer;
int32_t shirucoTimer;
int32_t bubblePower;
int32_t teaPower;
int32_t shirucoPower;
int32_t shirucoReadyTimer;
