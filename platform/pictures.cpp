// Loading picture sheets: PNG decoding, cutting into frames, trimming, premultiplying.
//
// Loading a sheet only reads its PNG and checks its grid; the pixels are decoded when a draw
// first needs them, or earlier by background threads once the window shows its first frame. So
// the game starts at once, and a run that never composites (the headless runner without a
// screenshot) never decodes at all.
#include <spng.h>

#include <algorithm>
#include <atomic>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "platform/kit.h"
#include "platform/kit_internal.h"
#include "platform/picture_store.h"

namespace kit {
namespace {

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
  size_t firstFrame = 0;
  std::vector<uint8_t> png;  // until decoded
  std::atomic<int> state{UNDECODED};
};

// Neither list changes while background threads decode: they start after loading and are
// stopped before anything is forgotten.
std::vector<std::unique_ptr<Sheet>> sheets;
std::vector<std::unique_ptr<PictureFrame>> frames;
bool compositing = true;

struct ImageRelease {
  void operator()(pixman_image_t* image) const { pixman_image_unref(image); }
};
using Image = std::unique_ptr<pixman_image_t, ImageRelease>;

// The plain images of the frames drawn turned or scaled lately, most recent use last.
struct PlainCopy {
  const PictureFrame* frame = nullptr;
  std::vector<uint32_t> pixels;
  Image blended;
  Image opaque;
};
constexpr size_t PLAIN_COPIES = 16;
std::vector<PlainCopy> plainCopies;

std::vector<std::thread> decoders;
std::atomic<size_t> nextSheetToDecode{0};
std::atomic<bool> decodersStopping{false};
std::atomic<int> decodeWaits{0};

struct SpngContext {
  spng_ctx* ctx = spng_ctx_new(0);
  ~SpngContext() { spng_ctx_free(ctx); }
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
  if (!frame.Visible()) return;
  std::vector<uint32_t> kept(size_t(frame.keptWidth) * frame.keptHeight);
  for (int y = 0; y < frame.keptHeight; ++y) {
    const uint8_t* source = band + (frame.trimY + y) * rowBytes + size_t(left + frame.trimX) * 4;
    uint32_t* target = kept.data() + size_t(y) * frame.keptWidth;
    for (int x = 0; x < frame.keptWidth; ++x)
      target[x] = Premultiply(source + x * 4);
  }
  frame.runs = EncodeRuns(kept.data(), frame.keptWidth, frame.keptHeight, frame.keptWidth);
}

// Decodes the sheet one row of frames at a time, so even the largest sheet never needs more
// than one band of plain RGBA besides the kept frames.
bool CutDecodedSheet(spng_ctx* ctx, const spng_ihdr& header, const Sheet& sheet) {
  const SheetGrid& grid = sheet.grid;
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
      KeepFramePixels(bandStart, rowBytes, column * grid.frameWidth,
                      *frames[sheet.firstFrame + number]);
    }
  }
  return true;
}

// A sheet that passed its header check but whose pixels cannot be decoded keeps empty frames:
// they draw nothing, and the player hears of it once.
void DecodeSheet(Sheet& sheet) {
  SpngContext png;
  spng_ihdr header{};
  bool decoded = png.ctx && !spng_set_image_limits(png.ctx, MAX_SHEET_SIDE, MAX_SHEET_SIDE) &&
                 !spng_set_png_buffer(png.ctx, sheet.png.data(), sheet.png.size()) &&
                 !spng_get_ihdr(png.ctx, &header) && CutDecodedSheet(png.ctx, header, sheet);
  if (!decoded) {
    for (int i = 0; i < sheet.grid.frameCount; ++i)
      frames[sheet.firstFrame + i]->ForgetPixels();
    LogLine("the picture sheet %s cannot be decoded; it draws nothing", sheet.name.c_str());
  }
  std::vector<uint8_t>().swap(sheet.png);
  sheet.state.store(decoded ? DECODED : UNDECODABLE, std::memory_order_release);
  sheet.state.notify_all();
}

bool ClaimSheet(Sheet& sheet) {
  int expected = UNDECODED;
  return sheet.state.compare_exchange_strong(expected, DECODING, std::memory_order_acq_rel);
}

void DecodeInBackground() {
  while (!decodersStopping.load(std::memory_order_relaxed)) {
    size_t next = nextSheetToDecode.fetch_add(1, std::memory_order_relaxed);
    if (next >= sheets.size()) return;
    if (ClaimSheet(*sheets[next])) DecodeSheet(*sheets[next]);
  }
}

// A draw waits for its sheet: decoding it here, or until the thread already decoding it is done.
void AwaitDecoded(Sheet& sheet) {
  if (sheet.state.load(std::memory_order_acquire) >= DECODED) return;
  decodeWaits.fetch_add(1, std::memory_order_relaxed);
  if (ClaimSheet(sheet)) {
    DecodeSheet(sheet);
    return;
  }
  for (int state = DECODING; state == DECODING;
       state = sheet.state.load(std::memory_order_acquire)) {
    sheet.state.wait(DECODING, std::memory_order_acquire);
  }
}

void JoinDecoders() {
  for (std::thread& decoder : decoders)
    decoder.join();
  decoders.clear();
}

void StopDecoders() {
  decodersStopping = true;
  JoinDecoders();
  decodersStopping = false;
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

const PictureFrame* DecodedPicture(int handle) {
  PictureFrame* frame = FindPicture(handle);
  if (frame) AwaitDecoded(*sheets[frame->sheet]);
  return frame;
}

PlainImages PlainPicture(const PictureFrame& frame) {
  auto found = std::find_if(plainCopies.begin(), plainCopies.end(),
                            [&](const PlainCopy& copy) { return copy.frame == &frame; });
  if (found != plainCopies.end()) {
    std::rotate(found, found + 1, plainCopies.end());
  } else {
    if (plainCopies.size() == PLAIN_COPIES) plainCopies.erase(plainCopies.begin());
    PlainCopy copy{&frame, ExpandRuns(frame.runs), nullptr, nullptr};
    const int stride = frame.keptWidth * 4;
    copy.blended.reset(pixman_image_create_bits(PIXMAN_a8r8g8b8, frame.keptWidth, frame.keptHeight,
                                                copy.pixels.data(), stride));
    copy.opaque.reset(pixman_image_create_bits(PIXMAN_x8r8g8b8, frame.keptWidth, frame.keptHeight,
                                               copy.pixels.data(), stride));
    plainCopies.push_back(std::move(copy));
  }
  return {plainCopies.back().blended.get(), plainCopies.back().opaque.get()};
}

void SetCompositing(bool on) { compositing = on; }
bool Compositing() { return compositing; }

void DecodePicturesInBackground() {
  if (!decoders.empty()) return;
  nextSheetToDecode = 0;
  const int threads = std::max(1, int(std::thread::hardware_concurrency()));
  for (int i = 0; i < threads; ++i)
    decoders.emplace_back(DecodeInBackground);
}

void DecodeAllPictures() {
  DecodePicturesInBackground();
  JoinDecoders();
}

int PictureDecodeWaits() { return decodeWaits.load(); }

std::string PictureName(int handle) {
  const PictureFrame* frame = FindPicture(handle);
  if (!frame) return "none";
  return sheets[frame->sheet]->name + "#" + std::to_string(frame->number);
}

void ForgetPictures() {
  StopDecoders();
  plainCopies.clear();
  frames.clear();
  sheets.clear();
  decodeWaits = 0;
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

  // Sheets loaded while decoders run would move the lists under them.
  StopDecoders();
  auto sheet = std::make_unique<Sheet>();
  sheet->name = BaseName(file);
  sheet->grid = grid;
  sheet->firstFrame = frames.size();
  sheet->png = std::move(*bytes);
  const int sheetIndex = int(sheets.size());
  sheets.push_back(std::move(sheet));
  for (int i = 0; i < frameCount; ++i) {
    frames.push_back(std::make_unique<PictureFrame>(sheetIndex, i, frameWidth, frameHeight));
    handles[i] = int(frames.size());
  }
  return 0;
}
