// The field, scene 2: one pass per frame over the map, the items, the enemies, the heroine and
// the display, then the save points, the area title cards and the end of a life.
#pragma once

#include <cstdint>

#include "title/save_file.h"

// 0 starts the first card (the field's); OFFICE_TITLE_CARD_START starts the office's.
constexpr int OFFICE_TITLE_CARD_START = 1000;
extern int32_t areaTitleTimer;
// 1 while the heroine stands on that save point.
extern int32_t savePointLatch[SAVE_POINT_COUNT];

void UpdateFieldScene();
