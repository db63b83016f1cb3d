// The browser's backend. The page (web/page.js) owns the canvas, the keys, the pads and Web
// Audio; the kit reaches them through web_library.js, and the page drives the kit through the
// velmora_* entry points at the end of this file.
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "platform/backend.h"
#include "platform/browser_input.h"
#include "platform/browser_pacer.h"
#include "platform/canvas_size.h"
#include "platform/kit.h"
#include "platform/pictures.h"
#include "platform/resources.h"

// In web_library.js.
extern "C" {
void velmora_web_present(const uint32_t* rgba);
void velmora_web_sound_load(int id, const uint8_t* bytes, int size, int voices);
void velmora_web_sound_play(int id, int loop);
void velmora_web_sound_stop(int id);
void velmora_web_sound_volume(int id, double gain);
double velmora_web_now_ms();
}

namespace {

// Where the page puts the archives it downloaded.
constexpr char DATA_FOLDER[] = "/data";

int keyBits = 0;
int padBits = 0;
bool escapeHeld = false;
BrowserPacer pacer;

}  // namespace

namespace backend {

// The page made the canvas and the audio before the game starts.
bool Start(const char*) {
  kit::SetDataDirectory(DATA_FOLDER);
  return true;
}

void Stop() {}

bool PumpEvents() { return true; }

bool EscapeHeld() { return escapeHeld; }

int PadBits() { return keyBits | padBits; }

// The canvas element takes its pixels as bytes r, g, b, a: turned here, where the compiler uses
// WebAssembly's vector instructions, rather than a pixel at a time in the page's script.
void Present(const uint32_t* pixels, int stride) {
  static std::vector<uint32_t> shown(size_t(kit::CANVAS_WIDTH) * kit::CANVAS_HEIGHT);
  for (int y = 0; y < kit::CANVAS_HEIGHT; ++y) {
    const uint32_t* row = pixels + size_t(y) * (size_t(stride) / sizeof(uint32_t));
    uint32_t* out = shown.data() + size_t(y) * kit::CANVAS_WIDTH;
    for (int x = 0; x < kit::CANVAS_WIDTH; ++x) {
      const uint32_t p = row[x];
      out[x] = 0xff000000u | (p & 0x0000ff00u) | (p >> 16 & 0xffu) | (p & 0xffu) << 16;
    }
  }
  velmora_web_present(shown.data());
}

// The page says the game has ended and leaves its last frame up; there is nothing to wait for.
void WaitForKey() {}

int NowMs() { return int(velmora_web_now_ms()); }

// The browser decodes the file itself, before the first frame: the page waits for every sound.
bool SoundLoad(int id, const char*, const kit::Resource& file, int bufferCount) {
  const std::optional<std::vector<uint8_t>> bytes = file.ReadAll();
  if (!bytes) return false;
  velmora_web_sound_load(id, bytes->data(), int(bytes->size()), bufferCount);
  return true;
}

void SoundPlay(int id, bool loop) { velmora_web_sound_play(id, loop ? 1 : 0); }

void SoundStop(int id) { velmora_web_sound_stop(id); }

void SoundSetVolume(int id, int volume) { velmora_web_sound_volume(id, volume / 255.0); }

}  // namespace backend

extern "C" {

// How many game frames to run at the animation frame shown at `nowMs`.
int velmora_frames_due(double nowMs) { return FramesDueAt(pacer, nowMs); }

void velmora_key(const char* code, int down) {
  if (std::string_view(code) == "Escape") {
    escapeHeld = down != 0;
    return;
  }
  const int bit = PadBitOfKey(code);
  keyBits = down ? keyBits | bit : keyBits & ~bit;
}

// The first pad's pressed buttons (bit i for standard button i) and its left stick.
void velmora_pad(int pressedButtons, double stickX, double stickY) {
  int bits = PadBitsOfStick(stickX, stickY);
  for (int button = 0; button < 31; ++button) {
    if (pressedButtons & (1 << button)) bits |= PadBitOfPadButton(button);
  }
  padBits = bits;
}

// Keys and buttons let go, as when the page loses focus and hears no more key releases.
void velmora_release_all() {
  keyBits = padBits = 0;
  escapeHeld = false;
}

// Decodes one more picture sheet ahead of its first draw; how many are left.
int velmora_decode_ahead() { return kit::DecodeNextPicture(); }
}
