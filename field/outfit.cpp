/*
 * Matches the four outfit items against a table with one row for each of their sixteen
 * combinations, and publishes that row's sheet and pose numbers.
 */
#include "field/outfit.h"

#include "state/asset_handles.h"
#include "state/progress.h"

int32_t outfitSheet;
int32_t outfitPose;

namespace {

struct Outfit {
  int b, d, g, r;
  const int* frames;
  int sheet;
  int pose;
};

// B D G R, sheet, `outfitSheet`, `outfitPose`
const Outfit outfits[] = {
    {0, 0, 0, 0, erize1Pic, 0, 0},     {1, 1, 1, 1, erize2bgdrPic, 1, 1},
    {1, 1, 1, 0, erize3bgdPic, 2, 2},  {1, 0, 1, 1, erize4bgrPic, 3, 5},
    {1, 0, 1, 0, erize5bgPic, 4, 6},   {1, 1, 0, 1, erize6bdrPic, 5, 3},
    {1, 1, 0, 0, erize7bdPic, 6, 4},   {1, 0, 0, 1, erize8brPic, 7, 7},
    {1, 0, 0, 0, erize9bPic, 8, 0},    {0, 1, 1, 1, erize10gdrPic, 9, 1},
    {0, 1, 1, 0, erize11gdPic, 10, 2}, {0, 0, 1, 1, erize12grPic, 11, 5},
    {0, 0, 1, 0, erize13gPic, 12, 6},  {0, 1, 0, 1, erize14drPic, 13, 3},
    {0, 1, 0, 0, erize15dPic, 14, 4},  {0, 0, 0, 1, erize16rPic, 15, 7},
};

}  // namespace

// The four flags must be exactly 0 or 1; otherwise no row matches and the previous choice stays.
// With only items 9 and 10 taken, B and G match sheet 4, pose 6.
void ChooseOutfit() {
  int b = fieldItemTaken[9], g = fieldItemTaken[10], r = fieldItemTaken[11], d = fieldItemTaken[19];
  for (const Outfit& outfit : outfits) {
    if (outfit.b == b && outfit.d == d && outfit.g == g && outfit.r == r) {
      outfitSheet = outfit.sheet;
      outfitPose = outfit.pose;
      return;
    }
  }
}

// Indexes by position, so rows must stay in sheet order, and the argument within 0 to 15.
const int* OutfitSheetFrames(int sheet) { return outfits[sheet].frames; }
