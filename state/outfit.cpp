/*
 * Turns the four outfit flags into a sheet and a death pose by searching a table with one row for
 * each of the sixteen combinations. Drawing code then gets the frames from the sheet number.
 */
#include "state/outfit.h"

#include "state/asset_handles.h"
#include "state/progress.h"

int32_t outfitSheet;
int32_t outfitPose;

// B D G R, sheet, `outfitSheet`, `outfitPose`
const Outfit outfits[OUTFIT_COUNT] = {
    {0, 0, 0, 0, erize1Pic, 0, 0},     {1, 1, 1, 1, erize2bgdrPic, 1, 1},
    {1, 1, 1, 0, erize3bgdPic, 2, 2},  {1, 0, 1, 1, erize4bgrPic, 3, 5},
    {1, 0, 1, 0, erize5bgPic, 4, 6},   {1, 1, 0, 1, erize6bdrPic, 5, 3},
    {1, 1, 0, 0, erize7bdPic, 6, 4},   {1, 0, 0, 1, erize8brPic, 7, 7},
    {1, 0, 0, 0, erize9bPic, 8, 0},    {0, 1, 1, 1, erize10gdrPic, 9, 1},
    {0, 1, 1, 0, erize11gdPic, 10, 2}, {0, 0, 1, 1, erize12grPic, 11, 5},
    {0, 0, 1, 0, erize13gPic, 12, 6},  {0, 1, 0, 1, erize14drPic, 13, 3},
    {0, 1, 0, 0, erize15dPic, 14, 4},  {0, 0, 0, 1, erize16rPic, 15, 7},
};

// B and G alone match {1, 0, 1, 0}, giving sheet 4 and pose 6. Flags other than 0 or 1 match no
// row and leave the previous choice standing.
void ChooseOutfit() {
  int32_t b = fieldItemTaken[OUTFIT_B], d = fieldItemTaken[OUTFIT_D];
  int32_t g = fieldItemTaken[OUTFIT_G], r = fieldItemTaken[OUTFIT_R];
  for (const Outfit& outfit : outfits) {
    if (outfit.b == b && outfit.d == d && outfit.g == g && outfit.r == r) {
      outfitSheet = outfit.sheet;
      outfitPose = outfit.pose;
      return;
    }
  }
}

// Indexes the table directly, so row k must hold sheet k; `sheet` must be 0..15.
const int* OutfitSheetFrames(int sheet) { return outfits[sheet].frames; }
