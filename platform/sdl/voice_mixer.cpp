#include "platform/sdl/voice_mixer.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace voice_mixer {

namespace {

// Short enough that a start or a stop sounds at once, long enough that its edge is no click.
constexpr int FADE_MS = 5;
// The game fades music by changing its volume once a frame; a glide nearly as long as the
// frames between two changes joins the changes into a slope instead of a staircase.
constexpr int VOLUME_GLIDE_MS = 10;
constexpr float KIT_MAX_VOLUME = 255;

class Memory final : public Source {
 public:
  explicit Memory(std::shared_ptr<const std::vector<int16_t>> samples)
      : samples_(std::move(samples)) {}

  int Read(int16_t* out, int frames) override {
    const size_t at = position_ * CHANNELS;
    const int left = int((samples_->size() - std::min(at, samples_->size())) / CHANNELS);
    const int taken = std::min(frames, left);
    std::copy_n(samples_->begin() + at, size_t(taken) * CHANNELS, out);
    position_ += taken;
    return taken;
  }

  bool Rewind() override {
    position_ = 0;
    return true;
  }

 private:
  std::shared_ptr<const std::vector<int16_t>> samples_;
  size_t position_ = 0;
};

int16_t Saturated(float sample) { return int16_t(std::clamp(std::lrint(sample), -32768L, 32767L)); }

}  // namespace

std::unique_ptr<Source> MemorySource(std::shared_ptr<const std::vector<int16_t>> samples) {
  return std::make_unique<Memory>(std::move(samples));
}

void Glide::To(float target, int frames) {
  target_ = target;
  left_ = std::max(frames, 0);
  if (left_ == 0) value_ = target;
  step_ = left_ > 0 ? (target - value_) / float(left_) : 0;
}

float Glide::Next() {
  if (left_ > 0) {
    --left_;
    // The last step lands on the target exactly, whatever the rounding of the steps before.
    value_ = left_ == 0 ? target_ : value_ + step_;
  }
  return value_;
}

Mixer::Mixer(int rate)
    : fadeFrames_(rate * FADE_MS / 1000), volumeGlideFrames_(rate * VOLUME_GLIDE_MS / 1000) {}

Mixer::Sound* Mixer::Find(int id) {
  return id >= 0 && id < int(sounds_.size()) ? sounds_[id].get() : nullptr;
}

void Mixer::Add(int id, std::vector<std::unique_ptr<Source>> voices) {
  if (id < 0) return;
  Stop(id);
  if (id >= int(sounds_.size())) sounds_.resize(id + 1);
  auto sound = std::make_unique<Sound>();
  for (std::unique_ptr<Source>& source : voices) {
    Voice voice;
    voice.source = std::move(source);
    sound->voices.push_back(std::move(voice));
  }
  sounds_[id] = std::move(sound);
}

void Mixer::Play(int id, bool loop) {
  Sound* sound = Find(id);
  if (!sound || sound->voices.empty()) return;
  auto voice = std::find_if(sound->voices.begin(), sound->voices.end(),
                            [](const Voice& candidate) { return !candidate.playing; });
  if (voice == sound->voices.end()) {
    voice = std::min_element(sound->voices.begin(), sound->voices.end(),
                             [](const Voice& a, const Voice& b) { return a.serial < b.serial; });
    FadeOut(*voice);
  }
  voice->playing = voice->source->Rewind();
  voice->loop = loop;
  voice->serial = ++playsStarted_;
  voice->gain = Glide(0);
  voice->gain.To(sound->volume, fadeFrames_);
}

void Mixer::Stop(int id) {
  Sound* sound = Find(id);
  if (!sound) return;
  for (Voice& voice : sound->voices) {
    if (voice.playing) FadeOut(voice);
  }
}

void Mixer::SetVolume(int id, int volume) {
  Sound* sound = Find(id);
  if (!sound) return;
  sound->volume = float(std::clamp(volume, 0, 255)) / KIT_MAX_VOLUME;
  for (Voice& voice : sound->voices) {
    if (voice.playing) voice.gain.To(sound->volume, volumeGlideFrames_);
  }
}

void Mixer::SetPaused(bool paused) {
  paused_ = paused;
  master_.To(paused ? 0 : 1, fadeFrames_);
}

// A looping voice starts again from the top where its samples end.
int Mixer::ReadVoice(Voice& voice, int16_t* out, int frames) {
  int filled = 0;
  bool rewound = false;  // without a frame since: a source of nothing must not spin
  while (filled < frames) {
    const int got = voice.source->Read(out + filled * CHANNELS, frames - filled);
    filled += got;
    if (got > 0) {
      rewound = false;
      continue;
    }
    if (!voice.loop || rewound || !voice.source->Rewind()) break;
    rewound = true;
  }
  return filled;
}

// The voice stops at once and is free for a new play; what it would have played next goes on
// for the fade's length, falling to silence, as a tail of its own.
void Mixer::FadeOut(Voice& voice) {
  voice.playing = false;
  if (voice.gain.Value() == 0) return;
  Tail tail;
  tail.samples.resize(size_t(fadeFrames_) * CHANNELS);
  const int frames = ReadVoice(voice, tail.samples.data(), fadeFrames_);
  tail.samples.resize(size_t(frames) * CHANNELS);
  Glide gain(voice.gain.Value());
  gain.To(0, fadeFrames_);
  for (int frame = 0; frame < frames; ++frame) {
    const float g = gain.Next();
    for (int channel = 0; channel < CHANNELS; ++channel) {
      int16_t& sample = tail.samples[frame * CHANNELS + channel];
      sample = Saturated(float(sample) * g);
    }
  }
  voice.gain = Glide(0);
  tails_.push_back(std::move(tail));
}

// How many of the frames play: all of them, but once paused only those until the output has
// faded out. The master gain of each is kept for the voices.
int Mixer::FramesToPlay(int frames) {
  masterGains_.resize(size_t(frames));
  int playing = 0;
  while (playing < frames && !(paused_ && master_.SettledAtZero())) {
    masterGains_[playing++] = master_.Next();
  }
  return playing;
}

void Mixer::AddVoice(Voice& voice, int16_t* out, int frames) {
  scratch_.resize(size_t(frames) * CHANNELS);
  const int got = ReadVoice(voice, scratch_.data(), frames);
  for (int frame = 0; frame < got; ++frame) {
    const float g = voice.gain.Next() * masterGains_[frame];
    for (int channel = 0; channel < CHANNELS; ++channel) {
      const int at = frame * CHANNELS + channel;
      out[at] = Saturated(float(out[at]) + float(scratch_[at]) * g);
    }
  }
  // A play that ends by itself ends on its file's last sample, as the file was made to.
  if (got < frames) {
    voice.playing = false;
    voice.gain = Glide(0);
  }
}

void Mixer::AddTails(int16_t* out, int frames) {
  for (Tail& tail : tails_) {
    const size_t left = tail.samples.size() / CHANNELS - tail.framesPlayed;
    const int count = int(std::min<size_t>(left, size_t(frames)));
    const int16_t* samples = tail.samples.data() + tail.framesPlayed * CHANNELS;
    for (int frame = 0; frame < count; ++frame) {
      for (int channel = 0; channel < CHANNELS; ++channel) {
        const int at = frame * CHANNELS + channel;
        out[at] = Saturated(float(out[at]) + float(samples[at]) * masterGains_[frame]);
      }
    }
    tail.framesPlayed += size_t(count);
  }
  std::erase_if(
      tails_, [](const Tail& tail) { return tail.framesPlayed * CHANNELS == tail.samples.size(); });
}

void Mixer::MixInto(int16_t* out, int frames) {
  const int playing = FramesToPlay(frames);
  if (playing == 0) return;
  for (const std::unique_ptr<Sound>& sound : sounds_) {
    if (!sound) continue;
    for (Voice& voice : sound->voices) {
      if (voice.playing) AddVoice(voice, out, playing);
    }
  }
  AddTails(out, playing);
}

}  // namespace voice_mixer
