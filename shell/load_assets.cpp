/*
 * Loads the catalogue's sounds and sheets through the kit, storing handles where each entry
 * points, then builds the table from tile code to picture handle. The tiles come last because they
 * copy handles that the sheets' loading fills in.
 */
#include "shell/load_assets.h"

#include "platform/kit.h"
#include "shell/asset_catalogue.h"
#include "state/asset_handles.h"

namespace {

// Tile codes and the sheet frames they show, in the order the table is filled. Codes 109 to 113
// reuse frames of the key sheet that 100 to 103 already show.
struct TileRun {
  int firstCode;
  int lastCode;
  const int* sheet;
  int firstFrame;
};

// Both ends of a run are included. Codes in the gaps between runs, such as 12 and 16, are not
// written here.
const TileRun tileRuns[] = {
    {1, 11, mapchipPic, 0},        //
    {13, 15, mapchipPic, 12},      //
    {17, 17, biruPic, 11},         //
    {50, 57, doorPic, 8},          //
    {100, 108, kagiPic, 0},        //
    {109, 112, kagiPic, 0},        //
    {113, 113, kagiPic, 3},        //
    {121, 121, kagiPic, 9},        //
    {150, 161, juutanPic, 0},      //
    {163, 164, juutanPic, 13},     //
    {166, 174, yuka2Pic, 0},       //
    {175, 182, sotoPic, 0},        //
    {184, 184, tamaPic, 1},        //
    {500, 515, sikakumaruPic, 0},  //
    {516, 524, rengaPic, 0},       //
    {525, 540, sizenPic, 0},       //
    {549, 556, biruPic, 8},        //
    {557, 588, jimushoPic, 0},     //
    {599, 599, mapchipPic, 0},     //
    {600, 607, doorPic, 0},        //
};

bool FillTileImages() {
  for (const TileRun& run : tileRuns) {
    for (int code = run.firstCode; code <= run.lastCode; ++code) {
      // The frame advances with the code: in the run {13, 15, mapchipPic, 12}, code 14 takes frame
      // 12 + 14 - 13 = 13.
      tileImage[code] = run.sheet[run.firstFrame + code - run.firstCode];
      // A handle of -1 marks a picture that did not load, and one such tile fails the whole
      // start-up.
      if (tileImage[code] == -1) return false;
    }
  }
  return true;
}

}  // namespace

bool LoadAssets() {
  for (const SoundFile& sound : soundFiles) {
    *sound.handle = LoadSoundMem(sound.file, 3, -1);
    if (*sound.handle == -1) return false;
  }
  for (const PictureSheet& sheet : pictureSheets) {
    if (LoadDivGraph(sheet.file, sheet.frames, sheet.columns, sheet.rows, sheet.frameWidth,
                     sheet.frameHeight, sheet.handles) == -1) {
      return false;
    }
  }
  return FillTileImages();
}
