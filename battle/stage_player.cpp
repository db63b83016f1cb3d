#include "battle/stage_player.h"

#include "battle/crleo.h"
#include "battle/power_moves.h"
#include "battle/stage_room.h"
#include "common/draw_helpers.h"
#include "common/input_latches.h"
#include "platform/kit.h"
#include "state/asset_handles.h"
#include "state/facing.h"
#include "state/heroine.h"
#include "state/outfit.h"
#include "state/progress.h"

namespace {

// Half transparent from here on; the long fade after a power move starts above 60.
constexpr int32_t BLINK_FROM = 3;
constexpr int32_t FADE_FROM = 61;
constexpr int32_t FADE_TO = 180;

void Step(int speed) {
  if (playerMoving != 1) return;
  MoveAlong(playerFacing, speed, playerX, playerY);
}

// The walk advances with the distance walked along her facing, a picture every 8 pixels.
void ChoosePicture() {
  ChooseOutfit();
  int along = playerFacing == FACING_DOWN || playerFacing == FACING_UP ? playerY : playerX;
  playerImage = OutfitSheetFrames(outfitSheet)[4 * playerFacing + WalkStep(along)];
}

void DrawPlayer() {
  int32_t t = invincibleTimer;
  if (t >= FADE_FROM && t <= FADE_TO) {
    DrawGraphFaded(playerX, playerY, playerImage, 188 - t);
  } else if (t >= BLINK_FROM && t < FADE_FROM) {
    DrawGraphFaded(playerX, playerY, playerImage, 128);
  } else {
    DrawGraph(playerX, playerY, playerImage, TRUE);
  }
}

}  // namespace

// She turns to the pressed direction even while dead or against a wall.
void UpdateStagePlayer() {
  int input = GetJoypadInputState(DX_INPUT_KEY_PAD1);
  if (HasBubbleSpecial() == 1) UpdateBubbleSpecial(input);
  if (HasTeaSpecial() == 1) UpdateTeaSpecial(input);
  UpdateShirucoSpecial();
  HurtCrleo();
  int speed = fieldItemTaken[OUTFIT_B] == 1 ? 2 : 1;
  int facing = PressedFacing(input);
  if (facing != NO_DIRECTION) playerFacing = facing;
  playerMoving = facing != NO_DIRECTION && IsStageWallAhead() == 0 ? 1 : 0;
  if (playerDead != 1) {
    Step(speed);
    ChoosePicture();
    DrawPlayer();
  }
  DrawGraph(0, 448, blackbarPic[0], FALSE);
}

void UpdateStageLifeTimer() {
  if (fieldItemTaken[TIMER_STOP] == 0) lifeTimer -= 1;
  if (lifeTimer < 1) {
    life -= 1;
    lifeTimer = LIFE_TIMER_FRAMES;
  }
  DrawGraph(hudItemsX + 448, hudItemsY, suujiPic[lifeTimer / 60], TRUE);
}
