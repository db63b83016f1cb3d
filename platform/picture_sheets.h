// A picture sheet as its loader and the threads that decode it in the background share it.
#pragma once

#include <atomic>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/large_pages.h"
#include "platform/picture_store.h"
#include "platform/plain_png.h"
#include "platform/resources.h"

namespace kit {

struct SheetGrid {
  int frameCount, columns, rows, frameWidth, frameHeight;
};

enum SheetState : int { UNDECODED, DECODING, DECODED, UNDECODABLE };

struct Sheet {
  std::string name;
  SheetGrid grid{};
  std::vector<PictureFrame*> frames;
  uint64_t pixels = 0;
  std::optional<Resource> png;  // until decoded
  std::atomic<int> state{UNDECODED};
};

// Buffers a decoding thread reuses from sheet to sheet: fresh memory is costly to touch.
struct DecodeScratch {
  LargePageBuffer<uint8_t> png;    // a whole PNG file, for the sheets decoded whole
  LargePageBuffer<uint8_t> band;   // a row of frames as RGBA, or a whole sheet
  LargePageBuffer<uint32_t> kept;  // one frame's kept pixels, premultiplied
  std::vector<uint32_t> code;      // one frame's runs while they are encoded
  Inflater inflater;

  // Gives the buffers back, for a decoder with nothing to do.
  void Release() {
    png.Release();
    band.Release();
    kept.Release();
    code = {};
  }
};

// Decodes the sheet's frames, marking it decoded or, when its pixels are damaged, undecodable.
void DecodeSheet(Sheet& sheet, DecodeScratch& scratch);
// True for the one caller, of the game's thread and the decoders, that is to decode the sheet.
bool ClaimSheet(Sheet& sheet);

}  // namespace kit
