// The heroine's life on the field: the life timer and the heads-up display on the bottom bar.
// The second stage draws the same gauge and icons.
#pragma once

#include <cstdint>

constexpr int LIFE_TIMER_FRAMES = 3600;

// One sliding notice per field item (0..23, like `fieldItemTaken`) and per heart container
// (24..28); 157 once the notice has run.
constexpr int ITEM_NOTICE_COUNT = 29;
constexpr int ITEM_NOTICE_DONE = 157;
extern int32_t itemNoticeTimer[ITEM_NOTICE_COUNT];
// The frame of "blackitembar.png" for each notice counter, counters 0..23 then 24..28.
extern const int32_t noticeFrames[ITEM_NOTICE_COUNT];

// One group of "erizelifeimg.png" per maximum: its pictures show life 0 up to that maximum.
struct GaugeGroup {
  int32_t maxLife;
  int32_t firstFrame;
};
constexpr int GAUGE_GROUP_COUNT = 6;
extern const GaugeGroup gaugeGroups[GAUGE_GROUP_COUNT];

// The icon of an owned thing on the bottom bar, in drawing order.
struct HudIcon {
  const int32_t* owned;
  const int* sheet;
  int32_t frame;
  int32_t slot;  // x = hudItemsX + 16 * slot
};
constexpr int HUD_ICON_COUNT = 29;
extern const HudIcon hudIcons[HUD_ICON_COUNT];

void UpdateLifeTimer();
void DrawLifeGauge();
void DrawHudItemIcons();
// The notice bars of newly taken things, then the bottom bar they rise out of.
void DrawItemNotices();
