// The heroine's life gauge and the icons of what she owns, on the bottom bar of the field and of
// the second stage.
#pragma once

#include <cstdint>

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

void DrawLifeGauge();
void DrawHudItemIcons();
