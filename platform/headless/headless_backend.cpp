// The headless backend: the same canvas and game, with time and input under the caller's control.
// Sounds are checked to be real MP3 or Ogg Vorbis files and their calls recorded, never played.
#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <cstring>
#include <functional>
#include <map>

#include "platform/backend.h"
#include "platform/canvas.h"
#include "platform/frame_count.h"
#include "platform/frame_state.h"
#include "platform/headless/headless.h"
#include "platform/kit.h"
#include "platform/pictures.h"
#include "platform/resources.h"
#include "platform/sounds.h"
#include "platform/trace.h"

namespace headless {
namespace {

// Kept in ascending frame order, which HeldNow depends on.
std::vector<InputChange> script;
int clockStart = 0;
int frameLimit = 0;
std::multimap<int, std::string> screenshots;
bool compositeOnlyForScreenshots = false;
std::string unwrittenScreenshot;
std::function<void(int)> frameEndHook;
std::vector<SoundState> sounds;

// The change in force now, or null before the first one. With changes at frames 1, 10 and 20,
// frame 12 gets the one from 10; of several at the same frame, the last wins.
const InputChange* HeldNow() {
  const InputChange* held = nullptr;
  for (const InputChange& change : script) {
    if (change.frame > kit::CurrentFrame()) break;
    held = &change;
  }
  return held;
}

// Ogg Vorbis: the decoder must accept the stream and find at least one sample.
size_t ReadResource(void* target, size_t size, size_t count, void* source) {
  // Vorbisfile expects fread's result, a count of items rather than bytes; the test for zero
  // avoids dividing by it.
  return size ? static_cast<kit::ResourceCursor*>(source)->Take(target, size * count) / size : 0;
}

bool IsOggVorbis(const kit::Resource& file) {
  kit::ResourceCursor cursor{&file};
  OggVorbis_File vorbis;
  // Without a seek callback the stream is read forward only, and without a close callback ov_clear
  // leaves the cursor alone.
  ov_callbacks callbacks{ReadResource, nullptr, nullptr, nullptr};
  if (ov_open_callbacks(&cursor, &vorbis, nullptr, 0, callbacks) != 0) return false;
  char sample[4096];
  int section = 0;
  // Gives the bytes decoded, 0 at the end of the stream or a negative error, so only a positive
  // result proves there is sound.
  long decoded = ov_read(&vorbis, sample, sizeof sample, 0, 2, 1, &section);
  ov_clear(&vorbis);
  return decoded > 0;
}

// MPEG audio: after an optional ID3v2 tag, two frames whose headers chain into each other.
int Mp3FrameLength(const uint8_t* header) {
  // A header opens with eleven set bits; 0 is returned for whatever cannot be measured.
  if (header[0] != 0xff || (header[1] & 0xe0) != 0xe0) return 0;
  int version = header[1] >> 3 & 3;  // 3: MPEG-1, 2: MPEG-2, 0: MPEG-2.5
  int layer = header[1] >> 1 & 3;    // 1: layer III
  int bitrateIndex = header[2] >> 4;
  int rateIndex = header[2] >> 2 & 3;
  // These values are reserved, free-format or another layer. Refusing them first also keeps both
  // indexes inside the tables below.
  if (version == 1 || layer != 1 || bitrateIndex == 0 || bitrateIndex == 15 || rateIndex == 3) {
    return 0;
  }
  static const int mpeg1Kbps[] = {0, 32, 40, 48, 56, 64, 80, 96, 112, 128, 160, 192, 224, 256, 320};
  static const int mpeg2Kbps[] = {0, 8, 16, 24, 32, 40, 48, 56, 64, 80, 96, 112, 128, 144, 160};
  static const int mpeg1Rates[] = {44100, 48000, 32000};
  bool mpeg1 = version == 3;
  // MPEG-2 halves the MPEG-1 rate and MPEG-2.5 quarters it: 44100 becomes 22050 or 11025.
  int rate = mpeg1Rates[rateIndex] >> (mpeg1 ? 0 : version == 2 ? 1 : 2);
  int kbps = (mpeg1 ? mpeg1Kbps : mpeg2Kbps)[bitrateIndex];
  int padding = header[2] >> 1 & 1;
  // At 128 kbps and 44100 Hz this is 18432000 / 44100 = 417 bytes, or 418 with padding.
  return (mpeg1 ? 144000 : 72000) * kbps / rate + padding;
}

bool IsMp3(const kit::Resource& file) {
  uint64_t at = 0;
  uint8_t tag[10];
  if (file.Read(0, tag, sizeof tag) && memcmp(tag, "ID3", 3) == 0) {
    // The tag's size has seven bits per byte and leaves out its own 10-byte header: bytes 0, 0, 2,
    // 1 mean 257, so the audio starts at 267.
    at = 10 + (uint64_t(tag[6] & 0x7f) << 21 | uint64_t(tag[7] & 0x7f) << 14 |
               uint64_t(tag[8] & 0x7f) << 7 | uint64_t(tag[9] & 0x7f));
  }
  for (int frame = 0; frame < 2; ++frame) {
    uint8_t header[4];
    if (!file.Read(at, header, sizeof header)) return false;
    int length = Mp3FrameLength(header);
    if (length < 4) return false;
    at += length;
  }
  // Reading the second header did not show that the rest of its frame is there.
  return at <= file.Size();
}

}  // namespace

void Reset() {
  script.clear();
  clockStart = 0;
  frameLimit = 0;
  screenshots.clear();
  compositeOnlyForScreenshots = false;
  unwrittenScreenshot.clear();
  frameEndHook = nullptr;
  sounds.clear();
  // Handles are dropped along with the states above, since Sound uses their numbers as indexes
  // into that list.
  kit::ForgetSounds();
  kit::ForgetPictures();
  kit::ForgetOpenedArchives();
  // Also returns the frame count to 1, so the clock reads 0 again.
  kit::ResetDrawState();
  kit::ClearCanvas();
  kit::SeedRandom(0);
  kit::TraceTo(nullptr, 1, 0);
  kit::SetDataDirectory(VELMORA_DATA_DIR);
  kit::SetCompositing(true);
}

void SetInputScript(std::vector<InputChange> changes) {
  // Stable, so changes given for the same frame keep their order and the later one counts.
  std::stable_sort(changes.begin(), changes.end(),
                   [](const InputChange& a, const InputChange& b) { return a.frame < b.frame; });
  script = std::move(changes);
}

void Hold(int padBits, bool escape) { script = {{kit::CurrentFrame(), padBits, escape}}; }

void SetClockStart(int milliseconds) { clockStart = milliseconds; }
void SetFrameLimit(int frames) { frameLimit = frames; }
void AddScreenshot(int frame, std::string path) { screenshots.emplace(frame, std::move(path)); }
void CompositeOnlyForScreenshots(bool only) { compositeOnlyForScreenshots = only; }
const std::string& UnwrittenScreenshot() { return unwrittenScreenshot; }
void OnFrameEnd(std::function<void(int frame)> hook) { frameEndHook = std::move(hook); }

// An unknown handle gives a blank state. The reference points into a list that SoundLoad may move,
// so don't keep it across a load or Reset.
const SoundState& Sound(int handle) {
  static const SoundState none;
  int id = kit::SoundIndex(handle);
  return id < 0 ? none : sounds[id];
}

}  // namespace headless

namespace backend {

bool Start(const char*) { return true; }

void Stop() {}

bool PumpEvents() {
  // ProcessMessage calls this before the frame's draws, so the choice covers the whole frame.
  if (headless::compositeOnlyForScreenshots)
    kit::SetCompositing(headless::screenshots.contains(kit::CurrentFrame()));
  // With a limit of 3, frames 1 to 3 run and the fourth call reports the window closed.
  return headless::frameLimit == 0 || kit::CurrentFrame() <= headless::frameLimit;
}

bool EscapeHeld() {
  const headless::InputChange* held = headless::HeldNow();
  return held && held->escape;
}

int PadBits() {
  const headless::InputChange* held = headless::HeldNow();
  return held ? held->padBits : 0;
}

// ScreenFlip calls this before EndFrame, so the count still names the frame just drawn. A failed
// screenshot doesn't stop the others.
void Present(const uint32_t*, int) {
  auto [first, last] = headless::screenshots.equal_range(kit::CurrentFrame());
  for (auto shot = first; shot != last; ++shot) {
    if (!kit::SaveCanvasPng(shot->second) && headless::unwrittenScreenshot.empty())
      headless::unwrittenScreenshot = shot->second;
  }
  if (headless::frameEndHook) headless::frameEndHook(kit::CurrentFrame());
}

// Returns at once, so a run with nobody at the keyboard goes on.
void WaitForKey() {}

// Multiplying before dividing keeps the rounding from adding up: frames 2, 3 and 4 read 16, 33 and
// 50 ms after the start, and frame 61 exactly 1000.
int NowMs() { return headless::clockStart + (kit::CurrentFrame() - 1) * 1000 / 60; }

// The headless build plays nothing; it only refuses what the window build could not play.
bool SoundLoad(int id, const char*, const kit::Resource& file, int) {
  if (!headless::IsMp3(file) && !headless::IsOggVorbis(file)) return false;
  if (size_t(id) >= headless::sounds.size()) headless::sounds.resize(id + 1);
  // A number used again starts afresh, with no plays and full volume.
  headless::sounds[id] = {};
  return true;
}

// Nothing here runs out by itself, so even a sound played once stays `playing` until SoundStop.
void SoundPlay(int id, bool loop) {
  headless::SoundState& sound = headless::sounds[id];
  sound.playing = true;
  sound.looping = loop;
  ++sound.plays;
}

void SoundStop(int id) { headless::sounds[id].playing = false; }

void SoundSetVolume(int id, int volume) { headless::sounds[id].volume = volume; }

}  // namespace backend
