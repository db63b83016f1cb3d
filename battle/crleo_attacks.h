// Crleo's eight attacks, one after another on the battle's clock. Each frame an attack moves and
// draws Crleo, counts its own frame, and draws its opening animation over everything else.
#pragma once

#include <cstdint>

#include "battle/enemy_shots.h"

// The side panels of the last attack: the pictures they show now, kept from frame to frame and
// drawn first in each of its frames.
extern int32_t sidePanelLeftImage;
extern int32_t sidePanelRightImage;
// Both at their first pictures.
void ResetSidePanels();

// The last four attacks' emitters, relative to Crleo, in the order they spawn.

// The fifth attack's drops, each column on its own period.
struct DropColumn {
  int32_t dx, period;
};
constexpr int ATTACK5_COLUMN_COUNT = 38;
extern const DropColumn attack5Columns[ATTACK5_COLUMN_COUNT];

// The sixth attack's drops, each column switched by one of the windows of a 500-frame cycle.
struct SwitchedColumn {
  int32_t dx, window;  // window 1..13
};
constexpr int ATTACK6_COLUMN_COUNT = 37;
extern const SwitchedColumn attack6Columns[ATTACK6_COLUMN_COUNT];
// A window holds for m when after < m < before for one of its spans; unused spans hold for none.
struct CycleSpan {
  int32_t after, before;
};
struct CycleWindow {
  CycleSpan spans[3];
};
constexpr int CYCLE_WINDOW_COUNT = 13;
// The rows of the second attack and the columns of the sixth switch on and off by these.
extern const CycleWindow cycleWindows[CYCLE_WINDOW_COUNT];
bool WindowHolds(const CycleWindow& window, int32_t m);

// The seventh attack's stars, in the star picture row of each.
struct StarSpray {
  int32_t dx, dy, row;
};
constexpr int ATTACK7_SPRAY_COUNT = 7;
extern const StarSpray attack7Sprays[ATTACK7_SPRAY_COUNT];

// The eighth attack's falling stars, drawn from `rows` picture rows beginning at `row`.
struct StarEmitter {
  int32_t period, dx, dy, speed, row, rows;
};
constexpr int ATTACK8_EMITTER_COUNT = 35;
extern const StarEmitter attack8Emitters[ATTACK8_EMITTER_COUNT];

// The last attack's stars, falling by their speed; they fall on through the finale.
extern const ShotRule FALLING_STARS;

void UpdateCrleoAttack1();
void UpdateCrleoAttack2();
void UpdateCrleoAttack3();
void UpdateCrleoAttack4();
void UpdateCrleoAttack5();
void UpdateCrleoAttack6();
void UpdateCrleoAttack7();
void UpdateCrleoAttack8();
