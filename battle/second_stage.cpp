#include "battle/second_stage.h"

#include "battle/crleo.h"
#include "battle/crleo_attacks.h"
#include "battle/enemy_shots.h"
#include "battle/power_moves.h"
#include "battle/stage_clock.h"
#include "battle/stage_player.h"
#include "battle/stage_room.h"
#include "battle/stage_timeline.h"
#include "common/handovers.h"
#include "common/heroine_poses.h"
#include "common/hud.h"
#include "platform/kit.h"
#include "state/asset_handles.h"
#include "state/current_scene.h"
#include "state/heroine.h"
#include "state/outfit.h"
#include "state/progress.h"

namespace {

// The maxima a heart container can bring; any other leaves a revived heroine's life as it was.
constexpr int32_t revivableMaxima[] = {6, 8, 10, 12, 14, 16};

// Unlike the field's, a revive here is silent, and it restores life only to a regular maximum.
void CheckLife() {
  if (life > 0) return;
  int revived = 0;
  if (fieldItemTaken[REVIVE_ITEM] == 1) {
    for (int32_t maximum : revivableMaxima) {
      if (maxLife == maximum) life = maxLife;
    }
    fieldItemTaken[REVIVE_ITEM] = 0;
    reviveActive = 1;
    revived = 1;
  }
  if (life <= 0 && revived == 0) {
    deathTimer += 1;
    playerDead = 1;
  }
}

// When the clock has already handed over to the talk on this frame, the battle counts as
// survived and the game-over screen is not entered.
void RunDeathSequence() {
  if (playerDead != 1) return;
  if (deathTimer < DEATH_FRAMES) {
    DrawDeathPose(playerX, playerY);
    return;
  }
  if (currentScene == SCENE_SECOND_STAGE) HandOverSecondStageToGameOver();
}

}  // namespace

void StartSecondStage() {
  PlaySoundMem(vmBossBgmSound, DX_PLAYTYPE_BACK);
  ChangeVolumeSoundMem(255, vmBossBgmSound);
  ResetStagePlayer();
  battleMusicUnlocked = 1;
  lifeGaugeX = 16;
  lifeGaugeY = 448;
  hudItemsX = 160;
  hudItemsY = 448;
  ResetCrleo();
  ResetStageClock();
  ClearEnemyShots();
  ResetSidePanels();
  ResetPowerMoves();
}

void UpdateSecondStage() {
  DrawStageRoom();
  UpdateStageTimeline();
  UpdateSpecialGauges();
  UpdateStagePlayer();
  DrawHudItemIcons();
  UpdateStageLifeTimer();
  DrawLifeGauge();
  DrawCrleoLifeBar();
  CheckLife();
  DrawReviveAnimation(playerX, playerY);
  RunDeathSequence();
}

namespace {

const StateValue secondStageValues[] = {
    Value("outfitPose", outfitPose),
};

}  // namespace

const StateTable secondStageStateValues = secondStageValues;
