// Which of her sixteen sheets Erize wears, chosen by the four outfit items B, D, G and R. The
// field, the second stage and the office talk draw her from these.
#pragma once

#include <cstdint>

// 0..15: the sheet file's number minus one.
extern int32_t outfitSheet;
// 0..7: the final death pose that fits the outfit; it depends on D, G and R only.
extern int32_t outfitPose;

// One row of the outfit table: the items worn, the sheet they choose and its death pose.
struct Outfit {
  int32_t b, d, g, r;
  const int* frames;
  int32_t sheet;
  int32_t pose;
};
constexpr int OUTFIT_COUNT = 16;
extern const Outfit outfits[OUTFIT_COUNT];

// Sets `outfitSheet` and `outfitPose` from the owned outfit items.
void ChooseOutfit();
// The sixteen frames of a sheet: row = facing, column = step picture.
const int* OutfitSheetFrames(int sheet);
