// The window build's mixer: every play of every sound (a voice) summed into the output. Each
// change of level, a start, a stop, a volume change or a pause, glides over a few milliseconds:
// a level that jumps puts a step into the waveform, and a step is heard as a click.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

namespace voice_mixer {

// Sources and the output alike are 16-bit stereo frames at the output's rate.
constexpr int CHANNELS = 2;

// The samples of one voice.
class Source {
 public:
  Source() = default;
  Source(const Source&) = delete;
  Source& operator=(const Source&) = delete;
  virtual ~Source() = default;
  // Up to `frames` frames from the play position on into `out`; fewer only at the end or where
  // the samples can no longer be read.
  virtual int Read(int16_t* out, int frames) = 0;
  // Back to the first frame; false where that fails.
  virtual bool Rewind() = 0;
};

// Samples held whole, shared by every voice of the sound.
std::unique_ptr<Source> MemorySource(std::shared_ptr<const std::vector<int16_t>> samples);

// A gain that moves to each new target in a straight line, one step a frame.
class Glide {
 public:
  Glide() = default;
  explicit Glide(float value) : value_(value), target_(value) {}
  // From the present value to `target` over `frames` frames.
  void To(float target, int frames);
  // The gain of the next frame.
  float Next();
  float Value() const { return value_; }
  bool SettledAtZero() const { return left_ == 0 && value_ == 0; }

 private:
  float value_ = 0;
  float target_ = 0;
  float step_ = 0;
  int left_ = 0;
};

// Not thread-safe: the caller keeps the audio thread's mixing and the game's changes apart.
class Mixer {
 public:
  explicit Mixer(int rate);

  // Takes the sources, one a voice, as sound `id`, in place of any sound of that id before.
  void Add(int id, std::vector<std::unique_ptr<Source>> voices);
  // A new play starts from the top on a free voice, or on the one whose play started longest
  // ago, which fades out meanwhile.
  void Play(int id, bool loop);
  void Stop(int id);
  // 0..255, for the plays already running too.
  void SetVolume(int id, int volume);
  // Paused, the output fades to silence and every play holds its place until resumed.
  void SetPaused(bool paused);

  // Adds `frames` frames of every voice into `out`, at most full scale.
  void MixInto(int16_t* out, int frames);

 private:
  struct Voice {
    std::unique_ptr<Source> source;
    Glide gain;
    bool playing = false;
    bool loop = false;
    uint64_t serial = 0;  // when its play started, to find the oldest
  };
  struct Sound {
    std::vector<Voice> voices;
    float volume = 1;
  };
  // The last few milliseconds of a stopped play, faded out already; it plays on while its voice
  // starts again at once.
  struct Tail {
    std::vector<int16_t> samples;
    size_t framesPlayed = 0;
  };

  Sound* Find(int id);
  int ReadVoice(Voice& voice, int16_t* out, int frames);
  void FadeOut(Voice& voice);
  int FramesToPlay(int frames);
  void AddVoice(Voice& voice, int16_t* out, int frames);
  void AddTails(int16_t* out, int frames);

  int fadeFrames_;
  int volumeGlideFrames_;
  std::vector<std::unique_ptr<Sound>> sounds_;  // by id
  std::vector<Tail> tails_;
  Glide master_{1};
  bool paused_ = false;
  uint64_t playsStarted_ = 0;
  std::vector<float> masterGains_;  // of each frame of the present mix
  std::vector<int16_t> scratch_;
};

}  // namespace voice_mixer
