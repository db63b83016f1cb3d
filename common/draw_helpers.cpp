/*
 * Wraps fades in blend mode changes and works out the title card's position and opacity from its
 * frame number.
 */
#include "common/draw_helpers.h"

#include "platform/kit.h"

void DrawGraphFaded(int x, int y, int handle, int alpha) {
  SetDrawBlendMode(DX_BLENDMODE_ALPHA, alpha);
  DrawGraph(x, y, handle, TRUE);
  SetDrawBlendMode(DX_BLENDMODE_NOBLEND, 0);
}

void DrawRotaGraphFaded(int x, int y, double scale, int handle, int alpha) {
  SetDrawBlendMode(DX_BLENDMODE_ALPHA, alpha);
  DrawRotaGraph(x, y, scale, 0.0, handle, TRUE);
  SetDrawBlendMode(DX_BLENDMODE_NOBLEND, 0);
}

void DrawTitleCard(int picture, int t) {
  if (t >= 1 && t <= 31) {
    DrawGraphFaded(3 * t + 52, 140, picture, 8 * t - 8);
  }
  // The ends meet the fades at x 145: t = 31 fades at alpha 240, t = 100 at 255.
  if (t >= 31 && t <= 100) DrawGraph(145, 140, picture, TRUE);
  if (t >= 100 && t <= 130) {
    DrawGraphFaded(3 * t - 155, 140, picture, 1055 - 8 * t);
  }
}
