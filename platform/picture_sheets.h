// A picture sheet as its loader, its decoding and the threads that decode it in the background
// share it.
#pragma once

#include <spng.h>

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

// Sheets are cut into at most this many pixels a side; larger pictures are refused rather than
// decoded into gigabytes.
constexpr uint32_t MAX_SHEET_SIDE = 16384;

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

// A decoder reading the PNG straight from its archive. The archive checked the file's checksum
// when it was loaded, so the decoder need not check the zlib and chunk checksums again.
struct PngReader {
  ResourceCursor cursor;
  spng_ctx* ctx = spng_ctx_new(SPNG_CTX_IGNORE_ADLER32);

  explicit PngReader(const Resource& png) : cursor{&png} {
    if (!ctx) return;
    spng_set_crc_action(ctx, SPNG_CRC_USE, SPNG_CRC_USE);
    spng_set_image_limits(ctx, MAX_SHEET_SIDE, MAX_SHEET_SIDE);
    if (spng_set_png_stream(ctx, Read, &cursor) != 0) Close();
  }
  ~PngReader() { Close(); }
  PngReader(const PngReader&) = delete;
  PngReader& operator=(const PngReader&) = delete;

  bool ReadHeader(spng_ihdr& header) const { return ctx && spng_get_ihdr(ctx, &header) == 0; }

 private:
  static int Read(spng_ctx*, void* user, void* out, size_t length) {
    return static_cast<ResourceCursor*>(user)->Take(out, length) == length ? 0 : SPNG_IO_EOF;
  }
  void Close() {
    spng_ctx_free(ctx);
    ctx = nullptr;
  }
};

// Decodes the sheet's frames, marking it decoded or, when its pixels are damaged, undecodable.
void DecodeSheet(Sheet& sheet, DecodeScratch& scratch);
// True for the one caller, of the game's thread and the decoders, that is to decode the sheet.
bool ClaimSheet(Sheet& sheet);

}  // namespace kit
