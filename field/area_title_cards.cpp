/*
 * One counter serves both cards: each draw call advances it from 0 or 1000 and passes on the
 * card's own time, until it rests at 131 or 1131 and nothing is drawn.
 */
#include "field/area_title_cards.h"

#include "common/draw_helpers.h"
#include "platform/kit.h"
#include "state/asset_handles.h"

int32_t areaTitleTimer;

void StartOfficeTitleCard() { areaTitleTimer = OFFICE_TITLE_CARD_START; }

void StartFieldTitleCard() { areaTitleTimer = 0; }

void DrawAreaTitleCards() {
  if (areaTitleTimer <= 130) {
    areaTitleTimer += 1;
    DrawTitleCard(bamentitlePic[1], areaTitleTimer);
  }
  if (areaTitleTimer >= OFFICE_TITLE_CARD_START &&
      areaTitleTimer <= OFFICE_TITLE_CARD_START + 130) {
    areaTitleTimer += 1;
    DrawTitleCard(bamentitlePic[2], areaTitleTimer - OFFICE_TITLE_CARD_START);
  }
}
