#include "common/heroine_fall.h"

#include <algorithm>
#include <iterator>

#include "common/draw_helpers.h"
#include "platform/kit.h"
#include "state/asset_handles.h"
#include "state/current_scene.h"
#include "state/heroine.h"
#include "state/outfit.h"
#include "state/progress.h"

namespace {

constexpr int32_t REVIVE_FRAMES = 150;
constexpr int REVIVE_CUE_VOLUME = 204;
// Frames of "erizedead.png": four collapse pictures per outfit sheet, then the eight final
// poses, then the four revive pictures.
constexpr int32_t FIRST_FINAL_POSE = 64;
constexpr int32_t FIRST_REVIVE_PICTURE = 72;

// The maxima the five heart containers can bring.
constexpr int32_t regularMaxima[] = {6, 8, 10, 12, 14, 16};

bool IsRegularMaximum(int32_t maximum) {
  return std::find(std::begin(regularMaxima), std::end(regularMaxima), maximum) !=
         std::end(regularMaxima);
}

// A revive spares her this frame even where it could not restore her life.
void CheckLife(const FallRules& rules) {
  if (life > 0) return;
  bool revived = false;
  if (fieldItemTaken[REVIVE_ITEM] == 1) {
    if (rules.reviveChime) {
      PlaySoundMem(bgmKaihukuSound, DX_PLAYTYPE_BACK);
      ChangeVolumeSoundMem(REVIVE_CUE_VOLUME, bgmKaihukuSound);
    }
    if (!rules.reviveOnlyToRegularMaximum || IsRegularMaximum(maxLife)) life = maxLife;
    fieldItemTaken[REVIVE_ITEM] = 0;
    reviveActive = 1;
    revived = true;
  }
  if (life <= 0 && !revived) {
    deathTimer += 1;
    playerDead = 1;
  }
}

void DrawReviveAnimation(int32_t x, int32_t y) {
  if (reviveActive != 1) return;
  reviveTimer += 1;
  if (reviveTimer >= REVIVE_FRAMES) {
    reviveActive = 0;
    reviveTimer = 0;
    return;
  }
  reviveImage = erizedeadPic[FIRST_REVIVE_PICTURE + WalkStep(reviveTimer)];
  DrawGraph(x, y, reviveImage, TRUE);
}

// The outfit's own collapse, then its final pose; kept in `playerImage`.
void DrawDeathPose(int32_t x, int32_t y) {
  if (deathTimer < COLLAPSE_FRAMES) {
    playerImage = erizedeadPic[4 * outfitSheet + WalkStep(deathTimer)];
  } else {
    playerImage = erizedeadPic[FIRST_FINAL_POSE + outfitPose];
  }
  DrawGraph(x, y, playerImage, TRUE);
}

void RunDeathSequence(const FallRules& rules) {
  if (playerDead != 1) return;
  if (deathTimer < DEATH_FRAMES) {
    DrawDeathPose(*rules.screenX, *rules.screenY);
    return;
  }
  if (currentScene == rules.scene) rules.handOverToGameOver();
}

}  // namespace

void UpdateHeroineFall(const FallRules& rules) {
  CheckLife(rules);
  DrawReviveAnimation(*rules.screenX, *rules.screenY);
  RunDeathSequence(rules);
}
