/*
 * Runs one field frame in a fixed order: map, pickups and doors, the enemies of the current area,
 * the heroine's step, display, save points and finally her fall. Pickups, doors and enemies thus
 * meet her where the previous frame left her, while save points see this frame's step. The stages
 * share their state through globals, which a table at the end lists by name.
 */
#include "field/field_scene.h"

#include "common/draw_helpers.h"
#include "common/handovers.h"
#include "common/heroine_fall.h"
#include "common/hud.h"
#include "field/area_title_cards.h"
#include "field/field_items.h"
#include "field/field_map.h"
#include "field/field_player.h"
#include "field/grounds_enemies.h"
#include "field/hall_enemies.h"
#include "field/life_and_hud.h"
#include "field/office_enemies.h"
#include "platform/kit.h"
#include "state/asset_handles.h"
#include "state/current_scene.h"
#include "state/heroine.h"
#include "state/outfit.h"
#include "state/progress.h"
#include "state/run_start.h"
#include "state/save_file.h"

// The field resets leave this alone: they put her at (32, 32), which is no save point, so the
// first frame there clears it.
int32_t savePointLatch[SAVE_POINT_COUNT];

namespace {

void RunAreaEnemies() {
  // The hall sets both flags, so without the inHall test here and below the office enemies would
  // run in the hall too.
  if (inOffice == 0 && inHall == 0) UpdateGroundsEnemies();
  if (inOffice == 1 && inHall == 0) UpdateOfficeEnemies();
  if (inHall == 1) UpdateHallEnemies();
}

// The chime greets an arrival; the save is written on every frame she stands there.
void VisitSavePoints() {
  for (int point = 0; point < SAVE_POINT_COUNT; ++point) {
    // The match is to the pixel, but steps pass through exact tile corners, so walking across
    // without stopping saves too.
    if (playerX != SAVE_POINTS[point].x || playerY != SAVE_POINTS[point].y) {
      savePointLatch[point] = 0;
      continue;
    }
    if (savePointLatch[point] == 0) PlaySoundMem(bgmSavepointSound, DX_PLAYTYPE_BACK);
    savePointLatch[point] = 1;
    SaveGame();
  }
}

// The screen position goes in by address because the camera changes it during play.
const FallRules fieldFall = {
    .scene = SCENE_FIELD,
    .screenX = &playerScreenX,
    .screenY = &playerScreenY,
    .reviveChime = true,
    .reviveOnlyToRegularMaximum = false,
    .handOverToGameOver = &HandOverFieldToGameOver,
};

}  // namespace

void UpdateFieldScene() {
  // UpdateCamera runs later, inside UpdateFieldPlayer, so the map is drawn with the previous
  // frame's camera.
  DrawFieldMap();
  UpdateFieldItems();
  UpdateHeartContainers();
  UpdateHeartPickups();
  UpdateDoorsAndWarps();
  RunAreaEnemies();
  // From the heroine on, everything is drawn with this frame's camera.
  DrawFieldDarkness();
  UpdateFieldPlayer();
  DrawFieldForeground();
  UpdateLifeTimer();
  DrawLifeGauge();
  DrawHudItemIcons();
  VisitSavePoints();
  DrawAreaTitleCards();
  UpdateHeroineFall(fieldFall);
}

namespace {

// A door cell shows its state: doorCell[3] is 603 closed and 53 open.
const StateValue fieldValues[] = {
    Value("playerX", playerX),
    Value("playerY", playerY),
    Value("playerFacing", playerFacing),
    Value("playerMoving", playerMoving),
    Value("life", life),
    Value("maxLife", maxLife),
    Value("lifeTimer", lifeTimer),
    Value("invincibleTimer", invincibleTimer),
    Value("playerTouched", playerTouched),
    Value("playerDead", playerDead),
    Value("deathTimer", deathTimer),
    Value("reviveActive", reviveActive),
    Value("reviveTimer", reviveTimer),
    Value("outfitSheet", outfitSheet),
    Value("inOffice", inOffice),
    Value("inHall", inHall),
    Value("cameraX", cameraX),
    Value("cameraY", cameraY),
    Value("areaTitleTimer", areaTitleTimer),
    Value("continuedRun", continuedRun),
    Values("savePointLatch", savePointLatch),
    Values("itemNoticeTimer", itemNoticeTimer),
    Value("doorCell[0]", fieldMap[DOORS[0].row][DOORS[0].column]),
    Value("doorCell[1]", fieldMap[DOORS[1].row][DOORS[1].column]),
    Value("doorCell[2]", fieldMap[DOORS[2].row][DOORS[2].column]),
    Value("doorCell[3]", fieldMap[DOORS[3].row][DOORS[3].column]),
    Value("doorCell[4]", fieldMap[DOORS[4].row][DOORS[4].column]),
    Value("doorCell[5]", fieldMap[DOORS[5].row][DOORS[5].column]),
    Value("doorCell[6]", fieldMap[DOORS[6].row][DOORS[6].column]),
    Value("doorCell[7]", fieldMap[DOORS[7].row][DOORS[7].column]),
};

}  // namespace

const StateTable fieldStateValues = fieldValues;
