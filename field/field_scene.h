// The field, scene 2: one pass per frame over the map, the items, the enemies, the heroine and
// the display, then the save points, the area title cards and the end of a life.
#pragma once

#include <cstdint>
#include "state/state_values.h"

struct SavePoint {
  int32_t x, y;
};
constexpr int SAVE_POINT_COUNT = 6;
// Erize's field positions on which the field saves.
constexpr SavePoint SAVE_POINTS[SAVE_POINT_COUNT] = {{96, 288},   {640, 544},   {192, 576},
                                                     {448, 1120}, {1824, 1344}, {1600, 576}};
// 1 while the heroine stands on that save point.
extern int32_t savePointLatch[SAVE_POINT_COUNT];

void UpdateFieldScene();

// The heroine, the map and the field's own values by name, for the state dump.
extern const StateTable fieldStateValues;
