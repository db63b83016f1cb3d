/*
 * Draws a picture at a given alpha, then resets blending so that later draws are unaffected.
 */
#include "shell/draw_helpers.h"

#include "platform/kit.h"

void DrawGraphFaded(int x, int y, int handle, int alpha) {
  SetDrawBlendMode(DX_BLENDMODE_ALPHA, alpha);
  DrawGraph(x, y, handle, TRUE);
  SetDrawBlendMode(DX_BLENDMODE_NOBLEND, 0);
}
