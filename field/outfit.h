// Which of her sixteen sheets Erize wears, chosen by the four outfit items B, D, G and R.
#pragma once

#include <cstdint>

// 0..15: the sheet file's number minus one.
extern int32_t outfitSheet;
// 0..7: the final death pose that fits the outfit; it depends on D, G and R only.
extern int32_t outfitPose;

// Sets `outfitSheet` and `outfitPose` from the owned outfit items.
void ChooseOutfit();
// The sixteen frames of a sheet: row = facing (down, right, left, up), column = step picture.
const int* OutfitSheetFrames(int sheet);
