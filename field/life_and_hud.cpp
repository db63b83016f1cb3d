#include "field/life_and_hud.h"

#include "field/field_items.h"
#include "platform/kit.h"
#include "state/asset_handles.h"
#include "state/heroine.h"
#include "state/progress.h"

int32_t itemNoticeTimer[ITEM_NOTICE_COUNT];

const GaugeGroup gaugeGroups[GAUGE_GROUP_COUNT] = {
    {6, 0}, {8, 7}, {10, 16}, {12, 27}, {14, 40}, {16, 55},
};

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

const int32_t noticeFrames[ITEM_NOTICE_COUNT] = {
    1,  2,  3,  4,  5,  6, 7, 8, 9, 10, 11, 12, 13, 14, 15,  // keys, outfits B G R, lamps
    16, 17, 18, 19,                                          // sight items
    27, 28, 0,  25, 26,                                      // D, timer stop, revive, 22, 23
    20, 21, 22, 23, 24,                                      // heart containers
};

namespace {

int NoticeOwned(int notice) {
  return notice < FIELD_ITEM_COUNT ? fieldItemTaken[notice]
                                   : heartIconShown[notice - FIELD_ITEM_COUNT];
}

// Up out of the bottom bar for 28 frames, still for 100, down again for 28.
int NoticeY(int t) {
  if (t <= 28) return 448 - t;
  if (t <= 128) return 420;
  return t + 292;
}

}  // namespace

void UpdateLifeTimer() {
  if (fieldItemTaken[TIMER_STOP] == 0) lifeTimer -= 1;
  if (lifeTimer < 1) {
    if (life > 0) PlayDamageCue();
    life -= 1;
    lifeTimer = LIFE_TIMER_FRAMES;
  }
  DrawGraph(hudItemsX + 448, hudItemsY, suujiPic[lifeTimer / 60], TRUE);
}

void DrawLifeGauge() {
  for (const GaugeGroup& group : gaugeGroups) {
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

void DrawItemNotices() {
  for (int notice = 0; notice < ITEM_NOTICE_COUNT; ++notice) {
    if (NoticeOwned(notice) != 1) continue;
    if (itemNoticeTimer[notice] < ITEM_NOTICE_DONE) itemNoticeTimer[notice] += 1;
    int t = itemNoticeTimer[notice];
    if (t < ITEM_NOTICE_DONE) {
      DrawGraph(0, NoticeY(t), blackitembarPic[noticeFrames[notice]], FALSE);
    }
  }
  DrawGraph(0, 448, blackbarPic[0], FALSE);
}
