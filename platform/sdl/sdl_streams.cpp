#include "platform/sdl/sdl_streams.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <mpg123.h>
#include <sys/types.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <mutex>

namespace {

constexpr int OUTPUT_CHANNELS = 2;

// Each voice's decoder reads the file through a play position of its own.
using Cursor = kit::ResourceCursor;

mpg123_ssize_t ReadCursor(void* handle, void* target, size_t size) {
  return static_cast<mpg123_ssize_t>(static_cast<Cursor*>(handle)->Take(target, size));
}

off_t SeekCursor(void* handle, off_t offset, int whence) {
  auto* cursor = static_cast<Cursor*>(handle);
  const off_t size = static_cast<off_t>(cursor->file->Size());
  const off_t base = whence == SEEK_SET ? 0 : whence == SEEK_CUR ? off_t(cursor->position) : size;
  const off_t target = base + offset;
  if (target < 0 || target > size) return -1;
  cursor->position = size_t(target);
  return target;
}

struct DecoderDeleter {
  void operator()(mpg123_handle* decoder) const { mpg123_delete(decoder); }
};
using Decoder = std::unique_ptr<mpg123_handle, DecoderDeleter>;

struct Voice {
  Decoder decoder;
  std::unique_ptr<Cursor> cursor;
  bool playing = false;
  bool loop = false;
  uint64_t serial = 0;  // when its play started, to find the oldest
};

struct Stream {
  explicit Stream(const kit::Resource& file) : file(file) {}
  kit::Resource file;  // never moves: a stream is only ever held by pointer
  std::vector<Voice> voices;
  int volume = MIX_MAX_VOLUME;
};

struct Streams {
  // The hook runs on the audio thread: it and every game-side change hold this, so the hook
  // never sees a voice half changed. Each hold is short.
  std::mutex lock;
  std::vector<std::unique_ptr<Stream>> byId;
  std::vector<int16_t> scratch;
  uint64_t playsStarted = 0;
  int rate = 0;
};

Streams streams;

// Every voice decodes 16-bit stereo at the output's rate: mono is doubled, other rates refused.
// Gapless: the encoder's delay and padding, named in the file's LAME tag, are left out, so a
// looping track runs from its last sample straight into its first. The flags replace mpg123's
// defaults rather than adding to them, so gapless is named too.
Decoder OpenDecoder(Cursor* cursor, int rate) {
  Decoder decoder(mpg123_new(nullptr, nullptr));
  if (!decoder) return nullptr;
  mpg123_param(decoder.get(), MPG123_FLAGS, MPG123_GAPLESS | MPG123_FORCE_STEREO | MPG123_QUIET, 0);
  mpg123_format_none(decoder.get());
  if (mpg123_format(decoder.get(), rate, MPG123_STEREO, MPG123_ENC_SIGNED_16) != MPG123_OK ||
      mpg123_replace_reader_handle(decoder.get(), ReadCursor, SeekCursor, nullptr) != MPG123_OK ||
      mpg123_open_handle(decoder.get(), cursor) != MPG123_OK) {
    return nullptr;
  }
  long foundRate = 0;
  int channels = 0, encoding = 0;
  if (mpg123_getformat(decoder.get(), &foundRate, &channels, &encoding) != MPG123_OK ||
      foundRate != rate || channels != OUTPUT_CHANNELS || encoding != MPG123_ENC_SIGNED_16) {
    return nullptr;
  }
  return decoder;
}

// Decodes the stream's first samples once, so a damaged file is refused at load rather than
// falling silent in the middle of the game.
bool DecodesFromTheTop(mpg123_handle* decoder) {
  unsigned char samples[4096];
  size_t done = 0;
  const int result = mpg123_read(decoder, samples, sizeof samples, &done);
  return (result == MPG123_OK || result == MPG123_DONE) && done > 0 &&
         mpg123_seek(decoder, 0, SEEK_SET) == 0;
}

Stream* FindStream(int id) {
  return id >= 0 && id < int(streams.byId.size()) ? streams.byId[id].get() : nullptr;
}

// Adds `frames` stereo frames of the voice, at the stream's volume, into `out`. A voice that
// ends (or fails) stops; a looping one starts again from the top.
void MixVoice(Voice& voice, int volume, int16_t* out, int frames) {
  std::vector<int16_t>& scratch = streams.scratch;
  scratch.resize(size_t(frames) * OUTPUT_CHANNELS);
  int filled = 0;
  bool restarted = false;  // without a sample since: a stream of nothing must not spin
  while (filled < frames && voice.playing) {
    size_t done = 0;
    const size_t wanted = size_t(frames - filled) * OUTPUT_CHANNELS * sizeof(int16_t);
    const int result =
        mpg123_read(voice.decoder.get(), scratch.data() + filled * OUTPUT_CHANNELS, wanted, &done);
    filled += int(done / (OUTPUT_CHANNELS * sizeof(int16_t)));
    if (done > 0) restarted = false;
    if (result == MPG123_OK || result == MPG123_NEW_FORMAT) continue;
    const bool startAgain = result == MPG123_DONE && voice.loop && !restarted &&
                            mpg123_seek(voice.decoder.get(), 0, SEEK_SET) == 0;
    restarted = true;
    if (!startAgain) voice.playing = false;
  }
  for (int i = 0; i < filled * OUTPUT_CHANNELS; ++i) {
    const int mixed = out[i] + scratch[i] * volume / MIX_MAX_VOLUME;
    out[i] = int16_t(std::clamp(mixed, -32768, 32767));
  }
}

void MixStreams(void*, Uint8* stream, int length) {
  const std::lock_guard hold(streams.lock);
  auto* out = reinterpret_cast<int16_t*>(stream);
  const int frames = length / int(OUTPUT_CHANNELS * sizeof(int16_t));
  for (const auto& entry : streams.byId) {
    if (!entry) continue;
    for (Voice& voice : entry->voices) {
      if (voice.playing) MixVoice(voice, entry->volume, out, frames);
    }
  }
}

}  // namespace

namespace sdl_streams {

void Start(int rate) {
  streams.rate = rate;
  Mix_HookMusic(MixStreams, nullptr);
}

void Stop() {
  Mix_HookMusic(nullptr, nullptr);
  const std::lock_guard hold(streams.lock);
  streams.byId.clear();
  streams.scratch.clear();
  streams.playsStarted = 0;
  streams.rate = 0;
}

bool Load(int id, const kit::Resource& file, int voices) {
  if (streams.rate == 0) return false;
  auto stream = std::make_unique<Stream>(file);
  for (int k = 0; k < std::max(voices, 1); ++k) {
    Voice voice;
    voice.cursor = std::make_unique<Cursor>(Cursor{&stream->file});
    voice.decoder = OpenDecoder(voice.cursor.get(), streams.rate);
    if (!voice.decoder || (k == 0 && !DecodesFromTheTop(voice.decoder.get()))) return false;
    stream->voices.push_back(std::move(voice));
  }
  const std::lock_guard hold(streams.lock);
  if (id >= int(streams.byId.size())) streams.byId.resize(id + 1);
  streams.byId[id] = std::move(stream);
  return true;
}

bool IsStream(int id) { return FindStream(id) != nullptr; }

void Play(int id, bool loop) {
  Stream* stream = FindStream(id);
  if (!stream) return;
  const std::lock_guard hold(streams.lock);
  auto voice = std::find_if(stream->voices.begin(), stream->voices.end(),
                            [](const Voice& candidate) { return !candidate.playing; });
  if (voice == stream->voices.end()) {
    voice = std::min_element(stream->voices.begin(), stream->voices.end(),
                             [](const Voice& a, const Voice& b) { return a.serial < b.serial; });
  }
  voice->playing = mpg123_seek(voice->decoder.get(), 0, SEEK_SET) == 0;
  voice->loop = loop;
  voice->serial = ++streams.playsStarted;
}

void Halt(int id) {
  Stream* stream = FindStream(id);
  if (!stream) return;
  const std::lock_guard hold(streams.lock);
  for (Voice& voice : stream->voices)
    voice.playing = false;
}

void SetVolume(int id, int mixerVolume) {
  Stream* stream = FindStream(id);
  if (!stream) return;
  const std::lock_guard hold(streams.lock);
  stream->volume = mixerVolume;
}

}  // namespace sdl_streams
