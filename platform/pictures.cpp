// Loading picture sheets, and finding their frames for the canvas.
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
#include <string>
#include <vector>

#include "platform/decoder_threads.h"
#include "platform/kit.h"
#include "platform/picture_sheets.h"
#include "platform/picture_store.h"
#include "platform/pictures.h"
#include "platform/resources.h"
#include "platform/run_room.h"

namespace kit {
namespace {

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

int DecodeNextPicture() {
  const auto undecoded = [](const std::unique_ptr<Sheet>& sheet) {
    return sheet->state.load(std::memory_order_acquire) == UNDECODED;
  };
  const auto next = std::find_if(sheets.begin(), sheets.end(), undecoded);
  if (next != sheets.end()) FinishDecoding(**next);
  return int(std::count_if(sheets.begin(), sheets.end(), undecoded));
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
