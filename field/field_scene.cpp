#include "field/field_scene.h"

#include "field/field_items.h"
#include "field/field_map.h"
#include "field/field_player.h"
#include "field/field_reset.h"
#include "field/grounds_enemies.h"
#include "field/hall_enemies.h"
#include "field/life_and_hud.h"
#include "field/office_enemies.h"
#include "field/outfit.h"
#include "platform/kit.h"
#include "shell/draw_helpers.h"
#include "shell/scenes.h"
#include "shell/state_values.h"
#include "state/asset_handles.h"
#include "state/heroine.h"
#include "state/progress.h"
#include "title/game_over_scene.h"
#include "title/title_scene.h"

int32_t areaTitleTimer;
int32_t savePointLatch[SAVE_POINT_COUNT];

namespace {

constexpr int REVIVE_CUE_VOLUME = 204;
constexpr int REVIVE_FRAMES = 150;
constexpr int COLLAPSE_FRAMES = 200;
constexpr int DEATH_FRAMES = 300;

// Each card fades in for 30 frames while sliding 90 pixels right, stands for 70, then fades
// out sliding on; `t` runs 1..130.
void DrawTitleCard(int picture, int t) {
  if (t >= 1 && t <= 31) {
    DrawGraphFaded(3 * t + 52, 140, picture, 8 * t - 8);
  }
  if (t >= 31 && t <= 100) DrawGraph(145, 140, picture, TRUE);
  if (t >= 100 && t <= 130) {
    DrawGraphFaded(3 * t - 155, 140, picture, 1055 - 8 * t);
  }
}

void RunAreaEnemies() {
  if (inOffice == 0 && inHall == 0) UpdateGroundsEnemies();
  if (inOffice == 1 && inHall == 0) UpdateOfficeEnemies();
  if (inHall == 1) UpdateHallEnemies();
}

// The chime greets an arrival; the save is written on every frame she stands there.
void VisitSavePoints() {
  for (int point = 0; point < SAVE_POINT_COUNT; ++point) {
    if (playerX != SAVE_POINTS[point].x || playerY != SAVE_POINTS[point].y) {
      savePointLatch[point] = 0;
      continue;
    }
    if (savePointLatch[point] == 0) PlaySoundMem(bgmSavepointSound, DX_PLAYTYPE_BACK);
    savePointLatch[point] = 1;
    SaveGame();
  }
}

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

void CheckLife() {
  if (life > 0) return;
  if (fieldItemTaken[REVIVE_ITEM] == 1) {
    PlaySoundMem(bgmKaihukuSound, DX_PLAYTYPE_BACK);
    ChangeVolumeSoundMem(REVIVE_CUE_VOLUME, bgmKaihukuSound);
    life = maxLife;
    fieldItemTaken[REVIVE_ITEM] = 0;
    reviveActive = 1;
  }
  if (life <= 0) {
    deathTimer += 1;
    playerDead = 1;
  }
}

void DrawReviveAnimation() {
  if (reviveActive != 1) return;
  reviveTimer += 1;
  if (reviveTimer >= REVIVE_FRAMES) {
    reviveActive = 0;
    reviveTimer = 0;
    return;
  }
  reviveImage = erizedeadPic[72 + WalkStep(reviveTimer)];
  DrawGraph(playerScreenX, playerScreenY, reviveImage, TRUE);
}

void HandOverToGameOver() {
  currentScene = SCENE_GAME_OVER;
  gameOverFrame = 0;
  titleFrame = 0;
  StopSoundMem(vmFieldBgmSound);
  StopSoundMem(vmCompanyBgmSound);
  PlaySoundMem(vmGameoverBgmSound, DX_PLAYTYPE_BACK);
}

// The outfit's own collapse, its final pose, then the game-over screen.
void RunDeathSequence() {
  if (playerDead != 1) return;
  if (deathTimer >= DEATH_FRAMES) {
    HandOverToGameOver();
    return;
  }
  if (deathTimer < COLLAPSE_FRAMES) {
    playerImage = erizedeadPic[4 * outfitSheet + WalkStep(deathTimer)];
  } else {
    playerImage = erizedeadPic[64 + outfitPose];
  }
  DrawGraph(playerScreenX, playerScreenY, playerImage, TRUE);
}

const StateValue fieldValues[] = {
    {"playerX", &playerX, 1},
    {"playerY", &playerY, 1},
    {"playerFacing", &playerFacing, 1},
    {"playerMoving", &playerMoving, 1},
    {"life", &life, 1},
    {"maxLife", &maxLife, 1},
    {"lifeTimer", &lifeTimer, 1},
    {"invincibleTimer", &invincibleTimer, 1},
    {"playerTouched", &playerTouched, 1},
    {"playerDead", &playerDead, 1},
    {"deathTimer", &deathTimer, 1},
    {"reviveActive", &reviveActive, 1},
    {"reviveTimer", &reviveTimer, 1},
    {"outfitSheet", &outfitSheet, 1},
    {"inOffice", &inOffice, 1},
    {"inHall", &inHall, 1},
    {"cameraX", &cameraX, 1},
    {"cameraY", &cameraY, 1},
    {"areaTitleTimer", &areaTitleTimer, 1},
    {"continuedRun", &continuedRun, 1},
    {"savePointLatch", savePointLatch, SAVE_POINT_COUNT},
    {"itemNoticeTimer", itemNoticeTimer, ITEM_NOTICE_COUNT},
    {"doorCell[0]", &fieldMap[DOORS[0].row][DOORS[0].column], 1},
    {"doorCell[1]", &fieldMap[DOORS[1].row][DOORS[1].column], 1},
    {"doorCell[2]", &fieldMap[DOORS[2].row][DOORS[2].column], 1},
    {"doorCell[3]", &fieldMap[DOORS[3].row][DOORS[3].column], 1},
    {"doorCell[4]", &fieldMap[DOORS[4].row][DOORS[4].column], 1},
    {"doorCell[5]", &fieldMap[DOORS[5].row][DOORS[5].column], 1},
    {"doorCell[6]", &fieldMap[DOORS[6].row][DOORS[6].column], 1},
    {"doorCell[7]", &fieldMap[DOORS[7].row][DOORS[7].column], 1},
};

}  // namespace

const StateTable fieldStateValues = fieldValues;

void UpdateFieldScene() {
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
  CheckLife();
  DrawReviveAnimation();
  RunDeathSequence();
}
