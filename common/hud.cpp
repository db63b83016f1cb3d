/*
 * Draws the life gauge and the owned-item icons from two constant tables that point into the
 * shared game state. The icon table holds addresses of flags, so a change in what is owned shows
 * at the next draw without any update call here.
 */
#include "common/hud.h"

#include "platform/kit.h"
#include "state/asset_handles.h"
#include "state/heroine.h"
#include "state/progress.h"

// Each group has one picture more than its maximum, for life 0, so the next group starts maxLife +
// 1 later: 7 + 8 + 1 = 16.
const GaugeGroup gaugeGroups[GAUGE_GROUP_COUNT] = {
    {6, 0}, {8, 7}, {10, 16}, {12, 27}, {14, 40}, {16, 55},
};

// Slot -1 stands 16 pixels left of hudItemsX.
const HudIcon hudIcons[HUD_ICON_COUNT] = {
    {&fieldItemTaken[21], gethartmegusuriPic, 13, -1},
    {&fieldItemTaken[0], kagigetPic, 0, 0},
    {&fieldItemTaken[1], kagigetPic, 1, 1},
    {&fieldItemTaken[2], kagigetPic, 2, 2},
    {&fieldItemTaken[3], kagigetPic, 3, 3},
    {&fieldItemTaken[4], kagigetPic, 4, 4},
    {&fieldItemTaken[5], kagigetPic, 5, 5},
    {&fieldItemTaken[6], kagigetPic, 6, 6},
    {&fieldItemTaken[7], kagigetPic, 7, 7},
    {&fieldItemTaken[8], kagigetPic, 8, 8},
    {&fieldItemTaken[9], kagigetPic, 9, 9},
    {&fieldItemTaken[10], kagigetPic, 10, 10},
    {&fieldItemTaken[11], kagigetPic, 11, 11},
    {&fieldItemTaken[12], kagigetPic, 12, 12},
    {&fieldItemTaken[13], kagigetPic, 13, 13},
    {&fieldItemTaken[14], kagigetPic, 14, 14},
    {&fieldItemTaken[15], gethartmegusuriPic, 5, 15},
    {&fieldItemTaken[16], gethartmegusuriPic, 6, 16},
    {&fieldItemTaken[17], gethartmegusuriPic, 7, 17},
    {&fieldItemTaken[18], gethartmegusuriPic, 8, 18},
    {&heartIconShown[0], gethartmegusuriPic, 0, 19},
    {&heartIconShown[1], gethartmegusuriPic, 1, 20},
    {&heartIconShown[2], gethartmegusuriPic, 2, 21},
    {&heartIconShown[3], gethartmegusuriPic, 3, 22},
    {&heartIconShown[4], gethartmegusuriPic, 4, 23},
    {&fieldItemTaken[22], gethartmegusuriPic, 14, 24},
    {&fieldItemTaken[23], gethartmegusuriPic, 15, 25},
    {&fieldItemTaken[19], gethartmegusuriPic, 9, 26},
    {&fieldItemTaken[20], gethartmegusuriPic, 12, 27},
};

void DrawLifeGauge() {
  for (const GaugeGroup& group : gaugeGroups) {
    // With maximum 10 and life 3 this picks 16 + 3 = 19; negative life shows the empty gauge. When
    // no group matches, or life exceeds the maximum, the last chosen picture stays and is drawn.
    if (group.maxLife == maxLife && life <= maxLife) {
      lifeGaugeImage = erizelifeimgPic[group.firstFrame + (life > 0 ? life : 0)];
    }
  }
  DrawGraph(lifeGaugeX, lifeGaugeY, lifeGaugeImage, TRUE);
}

void DrawHudItemIcons() {
  for (const HudIcon& icon : hudIcons) {
    if (*icon.owned == 1) {
      DrawGraph(hudItemsX + 16 * icon.slot, hudItemsY, icon.sheet[icon.frame], TRUE);
    }
  }
}
