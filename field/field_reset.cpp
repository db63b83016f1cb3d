#include "field/field_reset.h"

#include "field/area_title_cards.h"
#include "field/field_items.h"
#include "field/field_map.h"
#include "field/grounds_enemies.h"
#include "field/hall_enemies.h"
#include "field/life_and_hud.h"
#include "field/office_enemies.h"
#include "platform/kit.h"
#include "state/asset_handles.h"
#include "state/heroine.h"
#include "state/progress.h"
#include "state/run_start.h"

namespace {

constexpr int FIELD_MUSIC_VOLUME = 165;
constexpr int START_LIFE = 6;

// The carpet that marks the warp, and the two maze walls it opens, for a heroine wearing G.
struct CellChange {
  int row, column, code;
};
const CellChange warpCellChanges[] = {{20, 23, 164}, {22, 23, 0}, {22, 31, 0}};

void PutEnemiesAtTheirStarts() {
  PutGroundsEnemiesAtTheirStarts();
  PutOfficeEnemiesAtTheirStarts();
  PutHallEnemiesAtTheirStarts();
}

void ResetFieldForEitherEntry() {
  PlaceHeroine(32, 32, 0);  // top left of the grounds, standing
  inOffice = 0;
  inHall = 0;
  StartFieldTitleCard();

  PlaySoundMem(vmFieldBgmSound, DX_PLAYTYPE_LOOP);
  ChangeVolumeSoundMem(FIELD_MUSIC_VOLUME, vmFieldBgmSound);

  CloseAllDoors();
  PlaceFieldItems();
  // A revive item owned before is lost: the item lies on the map again.
  fieldItemTaken[REVIVE_ITEM] = 0;

  maxLife = START_LIFE;
  life = START_LIFE;
  lifeGaugeX = 16;
  lifeGaugeY = 448;
  hudItemsX = 160;
  hudItemsY = 448;

  PutEnemiesAtTheirStarts();
}

// Nothing already owned slides its notice in again.
void SkipNoticesOfOwnedThings() {
  for (int i = 0; i < FIELD_ITEM_COUNT; ++i) {
    if (fieldItemTaken[i] == 1) itemNoticeTimer[i] = ITEM_NOTICE_DONE - 1;
  }
  for (int k = 0; k < HEART_CONTAINER_COUNT; ++k) {
    if (heartIconShown[k] == 1) itemNoticeTimer[FIELD_ITEM_COUNT + k] = ITEM_NOTICE_DONE - 1;
  }
}

}  // namespace

void ResetFieldForNewGame() {
  ResetFieldForEitherEntry();
  for (int32_t& taken : fieldItemTaken)
    taken = 0;
  for (int k = 0; k < HEART_CONTAINER_COUNT; ++k) {
    heartTaken[k] = 0;
    heartIconShown[k] = 0;
  }
  for (int32_t& timer : itemNoticeTimer)
    timer = 0;
  continuedRun = 0;
  gameStarted = 1;
}

void ResetFieldForContinue() {
  // Judged before the reset takes the revive item away.
  SkipNoticesOfOwnedThings();
  ResetFieldForEitherEntry();
  if (fieldItemTaken[OUTFIT_G] == 1) {
    for (const CellChange& change : warpCellChanges) {
      fieldMap[change.row][change.column] = change.code;
    }
  }
  continuedRun = 1;
}
