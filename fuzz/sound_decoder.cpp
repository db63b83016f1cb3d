// Any bytes as a sound file, decoded by the window build's sound loader on SDL's dummy audio
// driver, so no sound hardware is needed.
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <optional>
#include <vector>

#include "platform/archive.h"
#include "platform/backend.h"
#include "platform/resources.h"
#include "platform/sdl/sdl_sound.h"

namespace {

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  sdl_sound::StartAudio();
  sdl_sound::AwaitAudio();
  // SDL's device and mixer state, freed before the leak check at exit looks for lost memory.
  atexit(sdl_sound::StopAudio);
  return 0;
}

// The bytes as the game's sounds reach the loader: a file in an archive.
std::optional<kit::Resource> PackedAsResource(const uint8_t* data, size_t size) {
  constexpr char kKey[] = "Fuzz42";
  auto packed = archive::Pack({{"sound", std::vector<uint8_t>(data, data + size)}}, kKey);
  auto reader = std::make_shared<archive::Reader>();
  if (!packed || !reader->OpenBytes(std::move(*packed), kKey)) abort();
  std::optional<archive::Part> part = reader->Find("sound");
  if (!part) abort();
  return kit::Resource(std::move(reader), *part);
}

}  // namespace

// Each load takes the place of the one before, so nothing builds up from input to input.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  backend::SoundLoad(0, "fuzz", *PackedAsResource(data, size), 1);
  return 0;
}
