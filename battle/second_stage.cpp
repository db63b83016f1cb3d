/*
 * Sets up the second stage's battle and runs its frames. The start call places the heroine and the
 * gauges and resets Crleo, the clock, the shots and the power moves, so it has to run before the
 * first update. Each update then works from the room at the back to the gauges in front and
 * handles the heroine's fall last.
 */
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
#include "common/heroine_fall.h"
#include "common/hud.h"
#include "platform/kit.h"
#include "state/asset_handles.h"
#include "state/current_scene.h"
#include "state/heroine.h"
#include "state/outfit.h"
#include "state/progress.h"

namespace {

// When the clock has already handed over to the talk on this frame, the battle counts as
// survived and the game-over screen is not entered.
const FallRules stageFall = {
    .scene = SCENE_SECOND_STAGE,
    .screenX = &playerX,
    .screenY = &playerY,
    .reviveChime = false,
    .reviveOnlyToRegularMaximum = true,
    .handOverToGameOver = &HandOverSecondStageToGameOver,
};

}  // namespace

void StartSecondStage() {
  PlaySoundMem(vmBossBgmSound, DX_PLAYTYPE_BACK);
  ChangeVolumeSoundMem(255, vmBossBgmSound);
  PlaceHeroine(64, 352, 1);  // bottom left, moving
  battleMusicUnlocked = 1;
  lifeGaugeX = 16;
  lifeGaugeY = 448;
  hudItemsX = 160;
  hudItemsY = 448;
  ResetCrleo();
  ResetStageClock();
  // Without this, shots still in flight from an earlier battle would fly on into the new one.
  ClearEnemyShots();
  ResetSidePanels();
  ResetPowerMoves();
}

void UpdateSecondStage() {
  // Later drawing covers earlier drawing, so the room has to come first.
  DrawStageRoom();
  UpdateStageTimeline();
  UpdateSpecialGauges();
  UpdateStagePlayer();
  DrawHudItemIcons();
  UpdateStageLifeTimer();
  DrawLifeGauge();
  DrawCrleoLifeBar();
  UpdateHeroineFall(stageFall);
}

namespace {

// The power moves read outfitPose: while it is below 1, a running move's timer drops to 0 at its
// next countdown.
const StateValue secondStageValues[] = {
    Value("outfitPose", outfitPose),
};

}  // namespace

const StateTable secondStageStateValues = secondStageValues;
