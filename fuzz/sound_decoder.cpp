// Any bytes as a sound file, decoded by the window build's sound loader on SDL's dummy audio
// driver, so no sound hardware is needed.
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "platform/backend.h"
#include "platform/sdl/sdl_sound.h"

namespace {

// Each load takes mixer channels of its own; starting the audio afresh now and then keeps the
// mixer from growing through millions of loads.
constexpr int kLoadsPerAudioStart = 256;
int loadsSinceStart = 0;

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  sdl_sound::StartAudio();
  // SDL's device and mixer state, freed before the leak check at exit looks for lost memory.
  atexit(sdl_sound::StopAudio);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (backend::SoundLoad(0, "fuzz", std::vector<uint8_t>(data, data + size), 1) &&
      ++loadsSinceStart == kLoadsPerAudioStart) {
    sdl_sound::StopAudio();
    sdl_sound::StartAudio();
    loadsSinceStart = 0;
  }
  return 0;
}
