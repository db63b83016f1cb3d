// Sounds of the window build, mixed by SDL2_mixer. Every sound owns a few mixer channels of its
// own, so repeated plays of one effect overlap instead of cutting each other off, and one sound
// never steals a channel from another.
#include "platform/sdl/sdl_sound.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/backend.h"
#include "platform/kit.h"
#include "platform/sdl/sdl_streams.h"

namespace {

constexpr int SAMPLE_RATE = 44100;
constexpr int STEREO = 2;
// About 23 ms at 44.1 kHz: an effect starts within two frames of being played.
constexpr int MIXER_BUFFER_SAMPLES = 1024;
constexpr int DECODERS = MIX_INIT_MP3 | MIX_INIT_OGG;
constexpr int KIT_MAX_VOLUME = 255;

struct Sound {
  Mix_Chunk* chunk = nullptr;
  int firstChannel = 0;
  int channelCount = 0;
};

struct Mixer {
  std::vector<Sound> sounds;  // by the kit's sound id
  // For each mixer channel, the serial number of the play last started on it; the lowest among a
  // sound's busy channels is the play to cut when a fourth play of it starts.
  std::vector<uint64_t> channelPlaySerials;
  uint64_t playsStarted = 0;
  bool deviceOpen = false;
};

Mixer mixer;

// Without sound hardware the audio libraries print screens of their own complaints on the error
// output; the player gets one plain line from us instead.
class ErrorOutputMuted {
 public:
  ErrorOutputMuted() : saved_(dup(STDERR_FILENO)) {
    fflush(stderr);
    const int nowhere = open("/dev/null", O_WRONLY | O_CLOEXEC);
    if (saved_ >= 0 && nowhere >= 0) dup2(nowhere, STDERR_FILENO);
    if (nowhere >= 0) close(nowhere);
  }
  ~ErrorOutputMuted() {
    if (saved_ < 0) return;
    fflush(stderr);
    dup2(saved_, STDERR_FILENO);
    close(saved_);
  }
  ErrorOutputMuted(const ErrorOutputMuted&) = delete;
  ErrorOutputMuted& operator=(const ErrorOutputMuted&) = delete;

 private:
  int saved_;
};

bool OpenAudioDevice() {
  const ErrorOutputMuted muted;
  return SDL_InitSubSystem(SDL_INIT_AUDIO) == 0 &&
         Mix_OpenAudio(SAMPLE_RATE, MIX_DEFAULT_FORMAT, STEREO, MIXER_BUFFER_SAMPLES) == 0;
}

// SDL's dummy driver consumes the mix without playing it, so sounds load, play and stop as usual.
bool OpenSilentAudioDevice() {
  LogLine("no sound device answered (%s); the game runs silent", SDL_GetError());
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
  SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
  return OpenAudioDevice();
}

const Sound* LoadedSound(int id) {
  if (id < 0 || id >= static_cast<int>(mixer.sounds.size()) || !mixer.sounds[id].chunk) {
    return nullptr;
  }
  return &mixer.sounds[id];
}

void HaltChannels(const Sound& sound) {
  for (int k = 0; k < sound.channelCount; ++k) {
    Mix_HaltChannel(sound.firstChannel + k);
  }
}

void FreeSound(Sound& sound) {
  HaltChannels(sound);
  Mix_FreeChunk(sound.chunk);
  sound.chunk = nullptr;
}

int AllocateChannels(int count) {
  const int first = static_cast<int>(mixer.channelPlaySerials.size());
  mixer.channelPlaySerials.resize(first + count, 0);
  Mix_AllocateChannels(first + count);
  return first;
}

// A free channel of the sound, or else the one whose play started longest ago.
int ChannelForNewPlay(const Sound& sound) {
  int oldest = sound.firstChannel;
  for (int channel = sound.firstChannel; channel < sound.firstChannel + sound.channelCount;
       ++channel) {
    if (!Mix_Playing(channel)) {
      return channel;
    }
    if (mixer.channelPlaySerials[channel] < mixer.channelPlaySerials[oldest]) {
      oldest = channel;
    }
  }
  return oldest;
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

// The streams mix 16-bit stereo; an output SDL opened otherwise leaves every sound to the mixer.
void StartStreams() {
  int rate = 0, channels = 0;
  Uint16 format = 0;
  if (Mix_QuerySpec(&rate, &format, &channels) && format == AUDIO_S16SYS && channels == STEREO) {
    sdl_streams::Start(rate);
  }
}

int MixerVolume(int kitVolume) {
  return (kitVolume * MIX_MAX_VOLUME + KIT_MAX_VOLUME / 2) / KIT_MAX_VOLUME;
}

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
  mixer.deviceOpen = OpenAudioDevice() || OpenSilentAudioDevice();
  if (mixer.deviceOpen) StartStreams();
  if (!mixer.deviceOpen) {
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

bool LoadSound(int id, const std::string& name, const kit::Resource& file, int bufferCount) {
  // Without any device nothing can be decoded or heard; the game still plays, silently.
  if (!mixer.deviceOpen) return true;
  const Signature signature(file);
  if (signature.LooksLikeMp3() && sdl_streams::Load(id, file, bufferCount)) return true;
  const std::optional<std::vector<uint8_t>> bytes = file.ReadAll();
  // Closed here rather than by the mixer: the mixer leaves the source open when it does not
  // recognise the format at all.
  SDL_RWops* source =
      bytes ? SDL_RWFromConstMem(bytes->data(), static_cast<int>(bytes->size())) : nullptr;
  Mix_Chunk* chunk = source ? Mix_LoadWAV_RW(source, 0) : nullptr;
  if (source) SDL_RWclose(source);
  if (!chunk) {
    SDL_LogWarn(SDL_LOG_CATEGORY_APPLICATION, "Cannot decode sound %s: %s", name.c_str(),
                Mix_GetError());
    return false;
  }
  if (id >= static_cast<int>(mixer.sounds.size())) {
    mixer.sounds.resize(id + 1);
  }
  Sound& sound = mixer.sounds[id];
  if (sound.chunk) {
    FreeSound(sound);
  }
  sound.chunk = chunk;
  sound.channelCount = std::max(bufferCount, 1);
  sound.firstChannel = AllocateChannels(sound.channelCount);
  return true;
}

void PlaySound(int id, bool loop) {
  if (sdl_streams::IsStream(id)) {
    sdl_streams::Play(id, loop);
    return;
  }
  const Sound* sound = LoadedSound(id);
  if (!sound) {
    return;
  }
  const int channel = ChannelForNewPlay(*sound);
  Mix_PlayChannel(channel, sound->chunk, loop ? -1 : 0);
  mixer.channelPlaySerials[channel] = ++mixer.playsStarted;
}

void StopSound(int id) {
  if (sdl_streams::IsStream(id)) sdl_streams::Halt(id);
  if (const Sound* sound = LoadedSound(id)) {
    HaltChannels(*sound);
  }
}

void SetSoundVolume(int id, int volume) {
  if (sdl_streams::IsStream(id)) {
    sdl_streams::SetVolume(id, MixerVolume(volume));
    return;
  }
  const Sound* sound = LoadedSound(id);
  if (!sound) {
    return;
  }
  for (int k = 0; k < sound->channelCount; ++k) {
    Mix_Volume(sound->firstChannel + k, MixerVolume(volume));
  }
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
  for (Sound& sound : mixer.sounds) {
    if (sound.chunk) {
      FreeSound(sound);
    }
  }
  mixer = Mixer{};
  sdl_streams::Stop();
  Mix_CloseAudio();
  Mix_Quit();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
  // Where sound was all of SDL that ran (the sound fuzzer starts nothing else), SDL is shut down
  // whole, so none of its memory is left for the leak check at exit.
  if (SDL_WasInit(SDL_INIT_EVERYTHING) == 0) SDL_Quit();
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
  WhenOpen([=] { PlaySound(id, loop); });
}

void SoundStop(int id) {
  WhenOpen([=] { StopSound(id); });
}

void SoundSetVolume(int id, int volume) {
  WhenOpen([=] { SetSoundVolume(id, volume); });
}

}  // namespace backend
