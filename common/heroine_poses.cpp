#include "common/heroine_poses.h"

#include "common/draw_helpers.h"
#include "platform/kit.h"
#include "state/asset_handles.h"
#include "state/heroine.h"
#include "state/outfit.h"

namespace {

constexpr int32_t REVIVE_FRAMES = 150;
// Frames of "erizedead.png": four collapse pictures per outfit sheet, then the eight final
// poses, then the four revive pictures.
constexpr int32_t FIRST_FINAL_POSE = 64;
constexpr int32_t FIRST_REVIVE_PICTURE = 72;

}  // namespace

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

void DrawDeathPose(int32_t x, int32_t y) {
  if (deathTimer < COLLAPSE_FRAMES) {
    playerImage = erizedeadPic[4 * outfitSheet + WalkStep(deathTimer)];
  } else {
    playerImage = erizedeadPic[FIRST_FINAL_POSE + outfitPose];
  }
  DrawGraph(x, y, playerImage, TRUE);
}
