// The cards that name an area as the heroine enters it: the field's when the field starts, the
// office's when she first passes its door.
#pragma once

#include <cstdint>

// 0 starts the first card (the field's); OFFICE_TITLE_CARD_START starts the office's.
constexpr int OFFICE_TITLE_CARD_START = 1000;
extern int32_t areaTitleTimer;

// Starts the office's title card, as passing the office door does.
void StartOfficeTitleCard();
void StartFieldTitleCard();
void DrawAreaTitleCards();
