// Sounds of the window build: SDL2_mixer opens the output and decodes the Ogg Vorbis effects;
// every play is mixed by our own mixer, hooked in as the mixer's music, so that starts, stops,
// volume changes and pauses glide instead of clicking. Every sound has a few voices of its own,
// so repeated plays of one effect overlap instead of cutting each other off.
#include "platform/sdl/sdl_sound.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/backend.h"
#include "platform/kit.h"
#include "platform/sdl/mp3_source.h"
#include "platform/sdl/voice_mixer.h"
#include "platform/system.h"

namespace {

constexpr int SAMPLE_RATE = 44100;
// About 23 ms at 44.1 kHz: an effect starts within two frames of being played.
constexpr int MIXER_BUFFER_SAMPLES = 1024;
constexpr int DECODERS = MIX_INIT_MP3 | MIX_INIT_OGG;

struct Output {
  // The hook mixes on the audio thread: it and every change from the game hold this, so the
  // hook never sees a voice half changed. Each hold is short.
  std::mutex lock;
  std::optional<voice_mixer::Mixer> mixer;  // while the output is open
};

Output output;

// Exactly 16-bit stereo at our rate, whatever the hardware takes: SDL converts, so the mixer
// and the decoders never need to. Without sound hardware the player gets one plain line from us
// instead of the libraries' screens of complaints.
bool OpenAudioDevice() {
  const kit::os::ErrorOutputMuted muted;
  return SDL_InitSubSystem(SDL_INIT_AUDIO) == 0 &&
         Mix_OpenAudioDevice(SAMPLE_RATE, AUDIO_S16SYS, voice_mixer::CHANNELS, MIXER_BUFFER_SAMPLES,
                             nullptr, 0) == 0;
}

// SDL's dummy driver consumes the mix without playing it, so sounds load, play and stop as usual.
bool OpenSilentAudioDevice() {
  LogLine("no sound device answered (%s); the game runs silent", SDL_GetError());
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
  SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
  return OpenAudioDevice();
}

void MixVoices(void*, Uint8* stream, int length) {
  const std::lock_guard hold(output.lock);
  output.mixer->MixInto(reinterpret_cast<int16_t*>(stream),
                        length / int(voice_mixer::CHANNELS * sizeof(int16_t)));
}

// Carries out a change of the mix, unless no output opened at all.
void ChangeMix(const std::function<void(voice_mixer::Mixer&)>& change) {
  if (!output.mixer) return;
  const std::lock_guard hold(output.lock);
  change(*output.mixer);
}

// The game's sounds are Ogg Vorbis or MP3 (after an optional ID3 tag). The mixer would guess at
// other formats too, and spends many seconds on a few bytes that look like MIDI, so anything
// else is refused before it reaches the mixer.
struct Signature {
  uint8_t bytes[4] = {};
  size_t size = 0;

  explicit Signature(const kit::Resource& file)
      : size(size_t(std::min<uint64_t>(sizeof bytes, file.Size()))) {
    if (!file.Read(0, bytes, size)) size = 0;
  }
  bool StartsWith(std::string_view magic) const {
    return size >= magic.size() && std::equal(magic.begin(), magic.end(), bytes);
  }
  bool LooksLikeMp3() const {
    const bool mpegFrame = size >= 2 && bytes[0] == 0xff && (bytes[1] & 0xe0) == 0xe0;
    return StartsWith("ID3") || mpegFrame;
  }
  bool LooksLikeOggOrMp3() const { return StartsWith("OggS") || LooksLikeMp3(); }
};

// Opening the output can take a tenth of a second and more: a sound server starting up, or, on
// a machine without sound hardware, the first try failing before the silent one opens. So it
// opens on a thread of its own while the game loads, and the sound calls made meanwhile wait, in
// order, until it is open.
struct Opening {
  // An SDL thread rather than a std::thread: SDL frees what it keeps per thread (its error
  // message) only for threads of its own.
  SDL_Thread* thread = nullptr;
  std::atomic<bool> done{false};
  std::vector<std::function<void()>> waitingCalls;
};

Opening opening;

int OpenOutput(void*) {
  if ((Mix_Init(DECODERS) & DECODERS) != DECODERS) {
    SDL_LogWarn(SDL_LOG_CATEGORY_APPLICATION, "Some sound decoders are missing: %s",
                Mix_GetError());
  }
  if (OpenAudioDevice() || OpenSilentAudioDevice()) {
    output.mixer.emplace(SAMPLE_RATE);
    Mix_HookMusic(MixVoices, nullptr);
  } else {
    SDL_LogError(SDL_LOG_CATEGORY_APPLICATION, "Cannot open even a silent audio device: %s",
                 SDL_GetError());
  }
  opening.done.store(true, std::memory_order_release);
  return 0;
}

// True once the output is open, with the calls that waited for it carried out; false while it
// is still opening, unless `wait` says to wait for it.
bool OutputReady(bool wait) {
  if (!opening.thread) return true;
  if (!wait && !opening.done.load(std::memory_order_acquire)) return false;
  SDL_WaitThread(opening.thread, nullptr);
  opening.thread = nullptr;
  std::vector<std::function<void()>> calls;
  calls.swap(opening.waitingCalls);
  for (const std::function<void()>& call : calls)
    call();
  return true;
}

// Carries the call out now, or once the output is open.
void WhenOpen(std::function<void()> call) {
  if (OutputReady(false)) {
    call();
  } else {
    opening.waitingCalls.push_back(std::move(call));
  }
}

// Carries the change of the mix out now, or once the output is open.
void ChangeMixWhenOpen(std::function<void(voice_mixer::Mixer&)> change) {
  WhenOpen([change = std::move(change)] { ChangeMix(change); });
}

using Voices = std::vector<std::unique_ptr<voice_mixer::Source>>;

Voices Mp3Voices(const kit::Resource& file, int count) {
  Voices voices;
  for (int k = 0; k < count; ++k) {
    std::unique_ptr<voice_mixer::Source> voice = mp3_source::Open(file, SAMPLE_RATE);
    if (!voice) return {};
    voices.push_back(std::move(voice));
  }
  return voices;
}

// The samples of the whole file, decoded by SDL_mixer in the output's format; nothing when it
// cannot be decoded.
std::shared_ptr<const std::vector<int16_t>> DecodeWhole(const kit::Resource& file) {
  const std::optional<std::vector<uint8_t>> bytes = file.ReadAll();
  // Closed here rather than by the mixer: the mixer leaves the source open when it does not
  // recognise the format at all.
  SDL_RWops* source =
      bytes ? SDL_RWFromConstMem(bytes->data(), static_cast<int>(bytes->size())) : nullptr;
  Mix_Chunk* chunk = source ? Mix_LoadWAV_RW(source, 0) : nullptr;
  if (source) SDL_RWclose(source);
  if (!chunk) return nullptr;
  const auto* first = reinterpret_cast<const int16_t*>(chunk->abuf);
  auto samples =
      std::make_shared<const std::vector<int16_t>>(first, first + chunk->alen / sizeof(int16_t));
  Mix_FreeChunk(chunk);
  return samples;
}

// An MP3 at the output's rate is decoded by each voice as it plays; anything else, the Ogg
// Vorbis effects above all, is decoded whole now, and its voices share the samples.
bool LoadSound(int id, const std::string& name, const kit::Resource& file, int bufferCount) {
  // Without any device nothing can be decoded or heard; the game still plays, silently.
  if (!output.mixer) return true;
  const int voiceCount = std::max(bufferCount, 1);
  Voices voices;
  if (Signature(file).LooksLikeMp3()) voices = Mp3Voices(file, voiceCount);
  if (voices.empty()) {
    const std::shared_ptr<const std::vector<int16_t>> samples = DecodeWhole(file);
    if (!samples) {
      SDL_LogWarn(SDL_LOG_CATEGORY_APPLICATION, "Cannot decode sound %s: %s", name.c_str(),
                  Mix_GetError());
      return false;
    }
    for (int k = 0; k < voiceCount; ++k)
      voices.push_back(voice_mixer::MemorySource(samples));
  }
  ChangeMix([&](voice_mixer::Mixer& mixer) { mixer.Add(id, std::move(voices)); });
  return true;
}

}  // namespace

namespace sdl_sound {

void StartAudio() {
  opening.done = false;
  opening.thread = SDL_CreateThread(OpenOutput, "sound output", nullptr);
  if (!opening.thread) OpenOutput(nullptr);
}

void FinishOpening() { OutputReady(false); }

void AwaitAudio() { OutputReady(true); }

void StopAudio() {
  OutputReady(true);
  Mix_HookMusic(nullptr, nullptr);
  output.mixer.reset();
  Mix_CloseAudio();
  Mix_Quit();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
  // Where sound was all of SDL that ran (the sound fuzzer starts nothing else), SDL is shut down
  // whole, so none of its memory is left for the leak check at exit.
  if (SDL_WasInit(SDL_INIT_EVERYTHING) == 0) SDL_Quit();
}

void PauseSounds() {
  ChangeMixWhenOpen([](voice_mixer::Mixer& mixer) { mixer.SetPaused(true); });
}

void ResumeSounds() {
  ChangeMixWhenOpen([](voice_mixer::Mixer& mixer) { mixer.SetPaused(false); });
}

}  // namespace sdl_sound

namespace backend {

// A sound loaded while the output opens is checked for its format at once and decoded once the
// output is open; one that fails then is reported and stays silent.
bool SoundLoad(int id, const char* name, const kit::Resource& file, int bufferCount) {
  if (!Signature(file).LooksLikeOggOrMp3()) {
    SDL_LogWarn(SDL_LOG_CATEGORY_APPLICATION, "Sound %s is neither Ogg Vorbis nor MP3", name);
    return false;
  }
  if (OutputReady(false)) return LoadSound(id, name, file, bufferCount);
  WhenOpen([=, name = std::string(name)] { LoadSound(id, name, file, bufferCount); });
  return true;
}

void SoundPlay(int id, bool loop) {
  ChangeMixWhenOpen([=](voice_mixer::Mixer& mixer) { mixer.Play(id, loop); });
}

void SoundStop(int id) {
  ChangeMixWhenOpen([=](voice_mixer::Mixer& mixer) { mixer.Stop(id); });
}

void SoundSetVolume(int id, int volume) {
  ChangeMixWhenOpen([=](voice_mixer::Mixer& mixer) { mixer.SetVolume(id, volume); });
}

}  // namespace backend
