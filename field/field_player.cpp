#include "field/field_player.h"

#include "common/draw_helpers.h"
#include "common/input_latches.h"
#include "field/field_items.h"
#include "field/field_map.h"
#include "field/life_and_hud.h"
#include "platform/kit.h"
#include "state/facing.h"
#include "state/heroine.h"
#include "state/outfit.h"
#include "state/progress.h"

namespace {

// From here on the heroine is drawn half transparent: the 58 frames after a hit.
constexpr int BLINK_FROM = 3;

// A step, once begun, runs to the next tile whatever is pressed.
void ChooseStep(int input) {
  if (playerX % TILE_SIZE != 0 || playerY % TILE_SIZE != 0) return;
  int facing = PressedFacing(input);
  if (facing == NO_DIRECTION) {
    playerMoving = 0;
    return;
  }
  playerFacing = facing;
  playerMoving = IsFacingTileSolid() ? 0 : 1;
}

// Both speeds are even and divide 32, so every step ends exactly on the next tile.
void Step(int speed) {
  if (playerDead != 0 || playerMoving != 1) return;
  MoveAlong(playerFacing, speed, playerX, playerY);
}

// Along one axis the other remainder is 0: the picture advances every 8 pixels of a step.
void ChoosePicture() {
  ChooseOutfit();
  int stepPicture = (playerX % TILE_SIZE + playerY % TILE_SIZE) / 8;
  playerImage = OutfitSheetFrames(outfitSheet)[4 * playerFacing + stepPicture];
}

void DrawPlayer() {
  if (playerDead != 0) return;
  if (invincibleTimer < BLINK_FROM) {
    DrawGraph(playerScreenX, playerScreenY, playerImage, TRUE);
    return;
  }
  DrawGraphFaded(playerScreenX, playerScreenY, playerImage, 128);
}

}  // namespace

void UpdateFieldPlayer() {
  int input = GetJoypadInputState(DX_INPUT_KEY_PAD1);
  int speed = fieldItemTaken[OUTFIT_B] == 1 ? 2 : 1;
  ChooseStep(input);
  Step(speed);
  ChoosePicture();
  UpdateCamera();
  DrawPlayer();
  DrawItemNotices();
}
