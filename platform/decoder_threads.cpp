#include "platform/decoder_threads.h"

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <thread>
#include <vector>

#include "platform/picture_sheets.h"

namespace kit {
namespace {

// The decoders take the sheets in load order, each as soon as it is loaded, and wait for the
// next one to be loaded until they are stopped. One of them takes only small sheets, so that a
// small picture a scene draws first (a menu, a name plate) never queues behind the large layers
// loaded just before it. Small is counted in pixels, which is what decoding costs: it runs ahead
// through the whole catalogue at start-up, and a well-compressed file of many pixels would take
// that time from the layers the first frames draw.
constexpr uint64_t SMALL_SHEET_PIXELS = 128 * 1024;

struct BackgroundDecoding {
  std::mutex lock;
  std::condition_variable sheetLoaded;
  std::vector<Sheet*> loaded;  // every sheet loaded, in order
  size_t next = 0;             // the first sheet the decoders of any size have not taken
  size_t nextSmall = 0;        // the first sheet the decoder of small ones has not looked at
  bool stopping = false;
  std::vector<std::thread> threads;

  // Idle decoders wait for sheets until stopped, also when the program ends without unloading.
  ~BackgroundDecoding() { Stop(); }
  void Stop() {
    {
      const std::lock_guard hold(lock);
      stopping = true;
    }
    sheetLoaded.notify_all();
    for (std::thread& thread : threads)
      thread.join();
    threads.clear();
    loaded.clear();
    next = nextSmall = 0;
    stopping = false;
  }
};

BackgroundDecoding decoding;

// A decoder idle this long gives its buffers back: the catalogue is decoded, or the game is
// loading nothing more for now. Shorter pauses between loads keep them.
constexpr auto IDLE_BEFORE_RELEASE = std::chrono::milliseconds(200);

// The next sheet for a decoder, once there is one; null when the decoders are to stop. A sheet
// may be taken by both kinds of decoder: whichever claims it first decodes it.
Sheet* TakeLoadedSheet(bool smallOnly, DecodeScratch& scratch) {
  std::unique_lock hold(decoding.lock);
  size_t& next = smallOnly ? decoding.nextSmall : decoding.next;
  const auto ready = [&] { return decoding.stopping || next < decoding.loaded.size(); };
  for (;;) {
    if (!decoding.sheetLoaded.wait_for(hold, IDLE_BEFORE_RELEASE, ready)) {
      hold.unlock();
      scratch.Release();
      hold.lock();
      decoding.sheetLoaded.wait(hold, ready);
    }
    if (decoding.stopping) return nullptr;
    Sheet* sheet = decoding.loaded[next++];
    if (!smallOnly || sheet->pixels <= SMALL_SHEET_PIXELS) return sheet;
  }
}

void DecodeInBackground(bool smallOnly) {
  DecodeScratch scratch;
  while (Sheet* sheet = TakeLoadedSheet(smallOnly, scratch)) {
    if (ClaimSheet(*sheet)) DecodeSheet(*sheet, scratch);
  }
}

}  // namespace

void PublishLoadedSheet(Sheet* sheet) {
  const std::lock_guard hold(decoding.lock);
  decoding.loaded.push_back(sheet);
  // Every decoder is woken: the one that takes only small sheets passes a large one by, and woken
  // alone it would leave the sheet to wait for the next load.
  decoding.sheetLoaded.notify_all();
}

void StopDecoderThreads() { decoding.Stop(); }

void DecodePicturesInBackground() {
  if (!decoding.threads.empty()) return;
  const int threads = std::max(1, int(std::thread::hardware_concurrency()));
  for (int i = 0; i < threads; ++i)
    decoding.threads.emplace_back(DecodeInBackground, false);
  decoding.threads.emplace_back(DecodeInBackground, true);
}

}  // namespace kit
