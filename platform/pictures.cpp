// Loading picture sheets: PNG decoding, cutting into frames, trimming, premultiplying.
//
// Loading a sheet checks its PNG against the archive's checksum and its grid against the PNG's
// header, and keeps no more than where the PNG lies; the pixels are decoded when a draw first
// needs them, or earlier: in the window build, background threads decode each sheet as soon as it
// is loaded. So the game starts at once, and a run that never composites (the headless runner
// without a screenshot) never decodes at all.
#include <spng.h>

#include <algorithm>
#include <atomic>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "platform/decoder_threads.h"
#include "platform/kit.h"
#include "platform/picture_sheets.h"
#include "platform/picture_store.h"
#include "platform/pictures.h"
#include "platform/pixel_arithmetic.h"
#include "platform/plain_png.h"
#include "platform/resources.h"
#include "platform/run_room.h"

namespace kit {
namespace {

// Sheets are cut into at most this many pixels a side; larger pictures are refused rather than
// decoded into gigabytes.
constexpr uint32_t MAX_SHEET_SIDE = 16384;

// Both lists only grow on the game's thread, which reads them freely. Background decoders reach
// a sheet only through the sheets published to them, and its frames only through the sheet.
std::vector<std::unique_ptr<Sheet>> sheets;
std::vector<std::unique_ptr<PictureFrame>> frames;
bool compositing = true;

// The plain pixels of the frames drawn turned or scaled lately, most recent use last.
struct PlainCopy {
  const PictureFrame* frame = nullptr;
  std::vector<uint32_t> pixels;
};
// Bounded by their pixels rather than their number: a scene turns dozens of small pictures (the
// staff roll's names, the triangles' frames) beside a few large ones.
constexpr size_t PLAIN_COPY_PIXELS = 4 << 20;
std::vector<PlainCopy> plainCopies;
size_t plainCopyPixels = 0;

std::atomic<int> decodeWaits{0};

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

namespace {

// Decodes the sheet here, or waits until the thread already decoding it is done.
void FinishDecoding(Sheet& sheet) {
  if (ClaimSheet(sheet)) {
    DecodeScratch scratch;
    DecodeSheet(sheet, scratch);
    return;
  }
  for (int state = sheet.state.load(std::memory_order_acquire); state == DECODING;
       state = sheet.state.load(std::memory_order_acquire)) {
    sheet.state.wait(DECODING, std::memory_order_acquire);
  }
}

// A draw waits for its sheet, and the wait is counted: the decoders should always be ahead.
void AwaitDecoded(Sheet& sheet) {
  if (sheet.state.load(std::memory_order_acquire) >= DECODED) return;
  decodeWaits.fetch_add(1, std::memory_order_relaxed);
  FinishDecoding(sheet);
}

// A sheet is its grid of frames and nothing more, so its picture is exactly the grid's size. A
// header claiming any other size is refused here, before decoding reserves room for its claim: a
// damaged file of a few bytes could otherwise claim a picture of gigabytes.
bool GridMatchesPicture(const SheetGrid& grid, const spng_ihdr& header) {
  if (grid.frameCount < 1 || grid.columns < 1 || grid.rows < 1 || grid.frameWidth < 1 ||
      grid.frameHeight < 1 || grid.frameCount > int64_t(grid.columns) * grid.rows) {
    return false;
  }
  return int64_t(grid.columns) * grid.frameWidth == header.width &&
         int64_t(grid.rows) * grid.frameHeight == header.height;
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

const std::vector<uint32_t>& PlainPicture(const PictureFrame& frame) {
  auto found = std::find_if(plainCopies.begin(), plainCopies.end(),
                            [&](const PlainCopy& copy) { return copy.frame == &frame; });
  if (found != plainCopies.end()) {
    std::rotate(found, found + 1, plainCopies.end());
  } else {
    PlainCopy copy;
    const size_t pixels = size_t(frame.keptWidth) * frame.keptHeight;
    // The copies dropped lend their room to the new one: fresh memory is costly to touch.
    while (!plainCopies.empty() && plainCopyPixels + pixels > PLAIN_COPY_PIXELS) {
      plainCopyPixels -= plainCopies.front().pixels.size();
      if (plainCopies.front().pixels.capacity() > copy.pixels.capacity()) {
        copy.pixels = std::move(plainCopies.front().pixels);
      }
      plainCopies.erase(plainCopies.begin());
    }
    plainCopyPixels += pixels;
    copy.frame = &frame;
    ExpandRuns(frame.runs, copy.pixels);
    plainCopies.push_back(std::move(copy));
  }
  return plainCopies.back().pixels;
}

void SetCompositing(bool on) { compositing = on; }
bool Compositing() { return compositing; }

void DecodeAllPictures() {
  DecodePicturesInBackground();
  for (const std::unique_ptr<Sheet>& sheet : sheets)
    FinishDecoding(*sheet);
}

int PictureDecodeWaits() { return decodeWaits.load(); }

std::string PictureName(int handle) {
  const PictureFrame* frame = FindPicture(handle);
  if (!frame) return "none";
  return sheets[frame->sheet]->name + "#" + std::to_string(frame->number);
}

void ForgetPictures() {
  StopDecoderThreads();
  plainCopies.clear();
  plainCopyPixels = 0;
  frames.clear();
  sheets.clear();
  ForgetRunRoom();
  decodeWaits = 0;
}

}  // namespace kit

int LoadDivGraph(const char* file, int frameCount, int columns, int rows, int frameWidth,
                 int frameHeight, int* handles) {
  using namespace kit;
  if (!handles) return -1;
  std::optional<Resource> png = OpenResource(file);
  if (!png) return -1;
  spng_ihdr header{};
  SheetGrid grid{frameCount, columns, rows, frameWidth, frameHeight};
  if (!PngReader(*png).ReadHeader(header) || !GridMatchesPicture(grid, header)) return -1;

  auto sheet = std::make_unique<Sheet>();
  sheet->name = BaseName(file);
  sheet->grid = grid;
  sheet->pixels = uint64_t(header.width) * header.height;
  sheet->png = std::move(png);
  const int sheetIndex = int(sheets.size());
  for (int i = 0; i < frameCount; ++i) {
    frames.push_back(std::make_unique<PictureFrame>(sheetIndex, i, frameWidth, frameHeight));
    sheet->frames.push_back(frames.back().get());
    handles[i] = int(frames.size());
  }
  sheets.push_back(std::move(sheet));
  PublishLoadedSheet(sheets.back().get());
  return 0;
}
