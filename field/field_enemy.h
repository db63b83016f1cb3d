// What every enemy of the field shares: its record, the map cells it probes and its drawing at
// its map position.
#pragma once

#include <cstdint>

// One walker, shot or figure; each kind uses the fields it needs.
struct FieldEnemy {
  int32_t x, y;  // map pixels, top-left of its picture
  int32_t dir;   // 0 down, 1 right, 2 left, 3 up: also the row of a 4 x 4 walker sheet
  int32_t counter;
  int32_t homeX, homeY;
  int32_t active;
  int32_t picture;
};

// The code of map cell (row, column); outside the map every cell is solid, so that nothing
// probing past the edge ever walks off it.
int32_t FieldCell(int32_t row, int32_t column);
// On a tile: both coordinates multiples of 32.
bool IsAligned(const FieldEnemy& enemy);
// Moves it `pixels` the way it faces.
void StepEnemy(FieldEnemy& enemy, int32_t pixels);
// The walk picture of a 4 x 4 sheet, as for the heroine: the row of its direction, a new step
// picture every 8 pixels.
int WalkPicture(const int* sheet, const FieldEnemy& enemy);
// A picture at its map position, with transparency.
void DrawOnMap(int32_t x, int32_t y, int picture);
