// The save file "eeefff.vm": the forty progress values, encoded, in 50 little-endian integers.
#pragma once

#include <cstdint>

constexpr int SAVE_RECORD_SLOTS = 50;
extern int32_t saveBuffer[SAVE_RECORD_SLOTS];

struct SavePoint {
  int x, y;
};
constexpr int SAVE_POINT_COUNT = 6;
// Erize's field positions on which the field saves.
constexpr SavePoint SAVE_POINTS[SAVE_POINT_COUNT] = {{96, 288},   {640, 544},   {192, 576},
                                                     {448, 1120}, {1824, 1344}, {1600, 576}};

// Writes the progress values to the save file; a save that cannot be written is skipped.
void SaveGame();
// Replaces the progress values with the save file's; changes nothing when there is no
// file or it is short or damaged.
void LoadGame();
