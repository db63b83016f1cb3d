// The heroine's three power moves: their shots, how long each still runs and the gauges that
// feed them. Crleo can be hurt by nothing else.
#pragma once

#include <cstdint>

#include "state/state_values.h"

struct SpecialShot {
  int32_t x, y;
  int32_t active;     // 0 free, 1 in flight
  int32_t direction;  // the tea's streams only: the facing she fired them in
};
constexpr int BUBBLE_GROUPS = 16;
constexpr int TEA_GROUPS = 7;
constexpr int SHOTS_PER_GROUP = 30;
constexpr int BUBBLE_SHOT_COUNT = BUBBLE_GROUPS * SHOTS_PER_GROUP;
constexpr int TEA_SHOT_COUNT = TEA_GROUPS * SHOTS_PER_GROUP;
constexpr int SHIRUCO_SHOT_COUNT = 200;
// Group g of the bubbles and the tea is records SHOTS_PER_GROUP * g onwards.
extern SpecialShot bubbleShots[BUBBLE_SHOT_COUNT];
extern SpecialShot teaShots[TEA_SHOT_COUNT];
extern SpecialShot shirucoShots[SHIRUCO_SHOT_COUNT];

// Each bubble group's velocity: 3 pixels a frame in one of 16 directions, truncated.
extern const int32_t bubbleVx[BUBBLE_GROUPS];
extern const int32_t bubbleVy[BUBBLE_GROUPS];
// Each tea stream's sideways drift, which fans the seven streams out.
extern const int32_t teaDrift[TEA_GROUPS];
// Shiruco's rows: the height each rolls in at from the left edge and its spawn period in frames.
constexpr int SHIRUCO_ROWS = 14;
extern const int32_t shirucoRowY[SHIRUCO_ROWS];
extern const int32_t shirucoRowPeriod[SHIRUCO_ROWS];

// Frames left of each move.
extern int32_t bubbleTimer;
extern int32_t teaTimer;
extern int32_t shirucoTimer;
constexpr int32_t SPECIAL_FRAMES = 180;
// The gauges, 0..60; each battle starts with Erize's two half full.
extern int32_t bubblePower;
extern int32_t teaPower;
extern int32_t shirucoPower;
constexpr int32_t FULL_POWER = 60;
constexpr int32_t ERIZE_START_POWER = 30;
// Frames Shiruco's gauge has been full; her move fires by itself on 120.
extern int32_t shirucoReadyTimer;

int HasBubbleSpecial();
int HasTeaSpecial();

// Charges the gauges on the battle clock, drains them on a hit and draws them.
void UpdateSpecialGauges();
// Each takes the frame's input bits; a move starts on a fresh press of its button only.
void UpdateBubbleSpecial(int input);
void UpdateTeaSpecial(int input);
// Shiruco fires by herself once her gauge has been full for a while.
void UpdateShirucoSpecial();
// No shot in flight and no move running; Erize's two gauges half full, Shiruco's empty.
void ResetPowerMoves();

// The gauges, the moves' timers and their shots by name, for the state dump.
extern const StateTable powerMoveStateValues;
