// Loading picture sheets: PNG decoding, cutting into frames, trimming, premultiplying.
#include <spng.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/kit.h"
#include "platform/kit_internal.h"
#include "platform/picture_store.h"

namespace kit {
namespace {

// Sheets are cut into at most this many pixels a side; larger pictures are refused rather than
// decoded into gigabytes.
constexpr uint32_t MAX_SHEET_SIDE = 16384;

std::vector<std::string> sheetNames;
std::vector<std::unique_ptr<PictureFrame>> frames;
bool decodePictures = true;

struct SpngContext {
  spng_ctx* ctx = spng_ctx_new(0);
  ~SpngContext() { spng_ctx_free(ctx); }
};

struct SheetGrid {
  int frameCount, columns, rows, frameWidth, frameHeight;
};

uint32_t Premultiply(const uint8_t* rgba) {
  uint32_t alpha = rgba[3];
  auto scale = [alpha](uint32_t channel) { return (channel * alpha + 127) / 255; };
  return alpha << 24 | scale(rgba[0]) << 16 | scale(rgba[1]) << 8 | scale(rgba[2]);
}

// Finds the smallest rectangle of the frame holding every pixel that is not fully transparent.
void TrimFrame(const uint8_t* band, size_t rowBytes, int left, PictureFrame& frame) {
  int minX = frame.width, minY = frame.height, maxX = -1, maxY = -1;
  for (int y = 0; y < frame.height; ++y) {
    const uint8_t* row = band + y * rowBytes + size_t(left) * 4;
    for (int x = 0; x < frame.width; ++x) {
      if (row[x * 4 + 3] == 0) continue;
      minX = std::min(minX, x);
      maxX = std::max(maxX, x);
      minY = std::min(minY, y);
      maxY = y;
    }
  }
  if (maxX < 0) return;
  frame.trimX = minX;
  frame.trimY = minY;
  frame.keptWidth = maxX - minX + 1;
  frame.keptHeight = maxY - minY + 1;
}

void KeepFramePixels(const uint8_t* band, size_t rowBytes, int left, PictureFrame& frame) {
  TrimFrame(band, rowBytes, left, frame);
  if (frame.keptWidth == 0) return;
  frame.pixels = std::make_unique<uint32_t[]>(size_t(frame.keptWidth) * frame.keptHeight);
  for (int y = 0; y < frame.keptHeight; ++y) {
    const uint8_t* source = band + (frame.trimY + y) * rowBytes + size_t(left + frame.trimX) * 4;
    uint32_t* target = frame.pixels.get() + size_t(y) * frame.keptWidth;
    for (int x = 0; x < frame.keptWidth; ++x)
      target[x] = Premultiply(source + x * 4);
  }
  int stride = frame.keptWidth * 4;
  frame.blended = pixman_image_create_bits(PIXMAN_a8r8g8b8, frame.keptWidth, frame.keptHeight,
                                           frame.pixels.get(), stride);
  frame.opaque = pixman_image_create_bits(PIXMAN_x8r8g8b8, frame.keptWidth, frame.keptHeight,
                                          frame.pixels.get(), stride);
}

std::unique_ptr<PictureFrame> NewFrame(int sheet, int number, const SheetGrid& grid) {
  auto frame = std::make_unique<PictureFrame>();
  frame->sheet = sheet;
  frame->number = number;
  frame->width = grid.frameWidth;
  frame->height = grid.frameHeight;
  return frame;
}

// Decodes the sheet one row of frames at a time, so even the largest sheet never needs more
// than one band of plain RGBA besides the kept frames.
bool CutDecodedSheet(spng_ctx* ctx, const spng_ihdr& header, int sheet, const SheetGrid& grid,
                     std::vector<std::unique_ptr<PictureFrame>>& cut) {
  size_t rowBytes = size_t(header.width) * 4;
  bool interlaced = header.interlace_method != SPNG_INTERLACE_NONE;
  std::vector<uint8_t> image;
  if (interlaced) {
    size_t size = 0;
    if (spng_decoded_image_size(ctx, SPNG_FMT_RGBA8, &size)) return false;
    image.resize(size);
    if (spng_decode_image(ctx, image.data(), size, SPNG_FMT_RGBA8, SPNG_DECODE_TRNS)) return false;
  } else if (spng_decode_image(ctx, nullptr, 0, SPNG_FMT_RGBA8,
                               SPNG_DECODE_TRNS | SPNG_DECODE_PROGRESSIVE)) {
    return false;
  }
  std::vector<uint8_t> band(interlaced ? 0 : rowBytes * grid.frameHeight);
  for (int row = 0; row < grid.rows && row * grid.columns < grid.frameCount; ++row) {
    const uint8_t* bandStart;
    if (interlaced) {
      bandStart = image.data() + size_t(row) * grid.frameHeight * rowBytes;
    } else {
      for (int y = 0; y < grid.frameHeight; ++y) {
        int result = spng_decode_row(ctx, band.data() + y * rowBytes, rowBytes);
        if (result != 0 && result != SPNG_EOI) return false;
      }
      bandStart = band.data();
    }
    for (int column = 0; column < grid.columns; ++column) {
      int number = row * grid.columns + column;
      if (number >= grid.frameCount) break;
      auto frame = NewFrame(sheet, number, grid);
      KeepFramePixels(bandStart, rowBytes, column * grid.frameWidth, *frame);
      cut.push_back(std::move(frame));
    }
  }
  return true;
}

// Without decoding, every frame counts as fully visible so that draws are still recorded.
void CutUndecodedSheet(int sheet, const SheetGrid& grid,
                       std::vector<std::unique_ptr<PictureFrame>>& cut) {
  for (int number = 0; number < grid.frameCount; ++number) {
    auto frame = NewFrame(sheet, number, grid);
    frame->keptWidth = grid.frameWidth;
    frame->keptHeight = grid.frameHeight;
    cut.push_back(std::move(frame));
  }
}

bool GridFits(const SheetGrid& grid, const spng_ihdr& header) {
  if (grid.frameCount < 1 || grid.columns < 1 || grid.rows < 1 || grid.frameWidth < 1 ||
      grid.frameHeight < 1 || grid.frameCount > grid.columns * grid.rows) {
    return false;
  }
  return int64_t(grid.columns) * grid.frameWidth <= header.width &&
         int64_t(grid.rows) * grid.frameHeight <= header.height;
}

std::string BaseName(const char* path) {
  std::string name = path;
  size_t slash = name.rfind('/');
  return slash == std::string::npos ? name : name.substr(slash + 1);
}

}  // namespace

PictureFrame* FindPicture(int handle) {
  if (handle < 1 || size_t(handle) > frames.size()) return nullptr;
  return frames[handle - 1].get();
}

void SetPictureDecoding(bool decode) { decodePictures = decode; }

std::string PictureName(int handle) {
  const PictureFrame* frame = FindPicture(handle);
  if (!frame) return "none";
  return sheetNames[frame->sheet] + "#" + std::to_string(frame->number);
}

void ForgetPictures() {
  frames.clear();
  sheetNames.clear();
}

}  // namespace kit

int LoadDivGraph(const char* file, int frameCount, int columns, int rows, int frameWidth,
                 int frameHeight, int* handles) {
  using namespace kit;
  if (!handles) return -1;
  auto bytes = ReadResource(file);
  if (!bytes) return -1;
  SpngContext png;
  if (!png.ctx) return -1;
  spng_set_image_limits(png.ctx, MAX_SHEET_SIDE, MAX_SHEET_SIDE);
  spng_ihdr header{};
  if (spng_set_png_buffer(png.ctx, bytes->data(), bytes->size()) ||
      spng_get_ihdr(png.ctx, &header)) {
    return -1;
  }
  SheetGrid grid{frameCount, columns, rows, frameWidth, frameHeight};
  if (!GridFits(grid, header)) return -1;

  int sheet = int(sheetNames.size());
  std::vector<std::unique_ptr<PictureFrame>> cut;
  if (decodePictures) {
    if (!CutDecodedSheet(png.ctx, header, sheet, grid, cut)) return -1;
  } else {
    CutUndecodedSheet(sheet, grid, cut);
  }
  sheetNames.push_back(BaseName(file));
  for (int i = 0; i < frameCount; ++i) {
    frames.push_back(std::move(cut[i]));
    handles[i] = int(frames.size());
  }
  return 0;
}
