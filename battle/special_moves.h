// The heroine's three special moves: their shots, how long each still runs and the gauges that
// feed them.
#pragma once

#include <cstdint>

struct SpecialShot {
  int32_t x, y;
  int32_t active;     // 0 free, 1 in flight
  int32_t direction;  // the tea's streams only: the facing she fired them in
};
constexpr int BUBBLE_SHOT_COUNT = 480;
constexpr int TEA_SHOT_COUNT = 210;
constexpr int SHIRUCO_SHOT_COUNT = 200;
extern SpecialShot bubbleShots[BUBBLE_SHOT_COUNT];
extern SpecialShot teaShots[TEA_SHOT_COUNT];
extern SpecialShot shirucoShots[SHIRUCO_SHOT_COUNT];

// Frames left of each move.
extern int32_t bubbleTimer;
extern int32_t teaTimer;
extern int32_t shirucoTimer;
// The gauges, 0..60; each battle starts with Erize's two half full.
extern int32_t bubblePower;
extern int32_t teaPower;
extern int32_t shirucoPower;
constexpr int32_t ERIZE_START_POWER = 30;
// Frames Shiruco's gauge has been full.
extern int32_t shirucoReadyTimer;
