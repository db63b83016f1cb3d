// Decoding a picture sheet: PNG decoding, cutting into frames, trimming, premultiplying.
#include <spng.h>

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <optional>
#include <span>

#include "platform/kit.h"
#include "platform/picture_runs.h"
#include "platform/picture_sheets.h"
#include "platform/picture_store.h"
#include "platform/pixel_arithmetic.h"
#include "platform/plain_png.h"
#include "platform/resources.h"

namespace kit {
namespace {

// Finds the smallest rectangle of the frame holding every pixel that is not fully transparent.
// Each row is searched from both ends only as far as its first such pixel.
void TrimFrame(const uint8_t* band, size_t rowBytes, int left, PictureFrame& frame) {
  const auto shown = [](const uint8_t* row, int x) { return row[size_t(x) * 4 + 3] != 0; };
  int minX = frame.width, minY = -1, maxX = -1, maxY = -1;
  for (int y = 0; y < frame.height; ++y) {
    const uint8_t* row = band + y * rowBytes + size_t(left) * 4;
    int first = 0;
    while (first < frame.width && !shown(row, first))
      ++first;
    if (first == frame.width) continue;
    int last = frame.width - 1;
    while (!shown(row, last))
      --last;
    minX = std::min(minX, first);
    maxX = std::max(maxX, last);
    if (minY < 0) minY = y;
    maxY = y;
  }
  if (maxX < 0) return;
  frame.trimX = minX;
  frame.trimY = minY;
  frame.keptWidth = maxX - minX + 1;
  frame.keptHeight = maxY - minY + 1;
}

void KeepFramePixels(const uint8_t* band, size_t rowBytes, int left, PictureFrame& frame,
                     DecodeScratch& scratch) {
  TrimFrame(band, rowBytes, left, frame);
  if (!frame.Visible()) return;
  uint32_t* kept = scratch.kept.Reserve(size_t(frame.keptWidth) * frame.keptHeight);
  for (int y = 0; y < frame.keptHeight; ++y) {
    const uint8_t* source = band + (frame.trimY + y) * rowBytes + size_t(left + frame.trimX) * 4;
    PremultiplyRgba(source, frame.keptWidth, kept + size_t(y) * frame.keptWidth);
  }
  frame.runs = EncodeRuns(kept, frame.keptWidth, frame.keptHeight, frame.keptWidth, scratch.code);
}

// The rows of the grid that hold frames: a sheet may leave its last cells unused.
int GridRowsUsed(const SheetGrid& grid) {
  return std::min(grid.rows, (grid.frameCount + grid.columns - 1) / grid.columns);
}

// Keeps the frames of one row of the grid, cut from its band of RGBA rows.
void CutBand(const uint8_t* band, size_t rowBytes, int gridRow, const Sheet& sheet,
             DecodeScratch& scratch) {
  const SheetGrid& grid = sheet.grid;
  for (int column = 0; column < grid.columns; ++column) {
    const int number = gridRow * grid.columns + column;
    if (number >= grid.frameCount) break;
    KeepFramePixels(band, rowBytes, column * grid.frameWidth, *sheet.frames[number], scratch);
  }
}

void CutWholeImage(const uint8_t* image, size_t rowBytes, const Sheet& sheet,
                   DecodeScratch& scratch) {
  for (int row = 0; row < GridRowsUsed(sheet.grid); ++row)
    CutBand(image + size_t(row) * sheet.grid.frameHeight * rowBytes, rowBytes, row, sheet, scratch);
}

// Decodes the sheet one row of frames at a time, so even the largest sheet never needs more
// than one band of plain RGBA besides the kept frames.
bool CutDecodedSheet(spng_ctx* ctx, const spng_ihdr& header, const Sheet& sheet,
                     DecodeScratch& scratch) {
  const size_t rowBytes = size_t(header.width) * 4;
  if (header.interlace_method != SPNG_INTERLACE_NONE) {
    size_t size = 0;
    if (spng_decoded_image_size(ctx, SPNG_FMT_RGBA8, &size)) return false;
    uint8_t* image = scratch.band.Reserve(size);
    if (spng_decode_image(ctx, image, size, SPNG_FMT_RGBA8, SPNG_DECODE_TRNS)) return false;
    CutWholeImage(image, rowBytes, sheet, scratch);
    return true;
  }
  if (spng_decode_image(ctx, nullptr, 0, SPNG_FMT_RGBA8,
                        SPNG_DECODE_TRNS | SPNG_DECODE_PROGRESSIVE)) {
    return false;
  }
  const int bandHeight = sheet.grid.frameHeight;
  uint8_t* band = scratch.band.Reserve(rowBytes * bandHeight);
  for (int row = 0; row < GridRowsUsed(sheet.grid); ++row) {
    for (int y = 0; y < bandHeight; ++y) {
      const int result = spng_decode_row(ctx, band + y * rowBytes, rowBytes);
      if (result != 0 && result != SPNG_EOI) return false;
    }
    CutBand(band, rowBytes, row, sheet, scratch);
  }
  return true;
}

enum class WholeDecode { NOT_FOR_THIS_SHEET, DECODED, DAMAGED };

// Decodes the sheet whole when it is a plain PNG small enough to hold whole.
WholeDecode DecodeWholePlainPng(const Resource& file, const Sheet& sheet, DecodeScratch& scratch) {
  uint8_t start[PLAIN_PNG_START_BYTES];
  if (file.Size() < sizeof start || file.Size() > LARGEST_WHOLE_PNG_BYTES ||
      !file.Read(0, start, sizeof start)) {
    return WholeDecode::NOT_FOR_THIS_SHEET;
  }
  const std::optional<PlainPngSize> size = PlainPngSizeOf(start);
  if (!size || size->width > MAX_SHEET_SIDE || size->height > MAX_SHEET_SIDE ||
      size->InflatedBytes() > LARGEST_WHOLE_PNG_BYTES) {
    return WholeDecode::NOT_FOR_THIS_SHEET;
  }
  const std::span png(scratch.png.Reserve(file.Size()), file.Size());
  if (!file.Read(0, png.data(), png.size())) return WholeDecode::DAMAGED;
  const std::optional<PlainPngRows> rows =
      InflatePlainPng(png, *size, scratch.band.Reserve(size->InflatedBytes()), scratch.inflater);
  if (!rows) return WholeDecode::DAMAGED;
  CutWholeImage(rows->first, rows->stride, sheet, scratch);
  return WholeDecode::DECODED;
}

// A sheet that passed its header check but whose pixels cannot be decoded keeps empty frames:
// they draw nothing, and the player hears of it once.
bool DecodePng(Sheet& sheet, DecodeScratch& scratch) {
  const WholeDecode whole = DecodeWholePlainPng(*sheet.png, sheet, scratch);
  if (whole != WholeDecode::NOT_FOR_THIS_SHEET) return whole == WholeDecode::DECODED;
  PngReader png(*sheet.png);
  spng_ihdr header{};
  return png.ReadHeader(header) && CutDecodedSheet(png.ctx, header, sheet, scratch);
}

}  // namespace

void DecodeSheet(Sheet& sheet, DecodeScratch& scratch) {
  const bool decoded = DecodePng(sheet, scratch);
  if (!decoded) {
    for (PictureFrame* frame : sheet.frames)
      frame->ForgetPixels();
    LogLine("the picture sheet %s cannot be decoded; it draws nothing", sheet.name.c_str());
  }
  sheet.png.reset();
  sheet.state.store(decoded ? DECODED : UNDECODABLE, std::memory_order_release);
  sheet.state.notify_all();
}

bool ClaimSheet(Sheet& sheet) {
  int expected = UNDECODED;
  return sheet.state.compare_exchange_strong(expected, DECODING, std::memory_order_acq_rel);
}

}  // namespace kit
