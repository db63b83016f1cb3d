#include "tools/content/orchestra.h"

#include <fluidsynth.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "tools/content/synth.h"

namespace content {

namespace {

// The last part of a track's ring-out fades, so the file ends in silence.
constexpr double END_FADE_SECONDS = 1.0;
// How far past a loop's end its last notes still sound; that much is mixed onto its start.
constexpr double LOOP_TAIL_SECONDS = 5.0;
// Every track is brought to this RMS level (about -18 dBFS) unless its peaks would then pass
// the ceiling, which leaves the MP3 encoder headroom.
constexpr double TARGET_RMS = 0.125;
constexpr double PEAK_CEILING = 0.9;
constexpr int DRUM_BANK = 128;
constexpr int CC_VOLUME = 7;
constexpr int CC_PAN = 10;
constexpr int CC_REVERB = 91;
constexpr int CC_CHORUS = 93;
constexpr int MIDI_CENTRE = 64;
constexpr int MIDI_MAX = 127;

struct SettingsDeleter {
  void operator()(fluid_settings_t* settings) const { delete_fluid_settings(settings); }
};
struct SynthDeleter {
  void operator()(fluid_synth_t* synth) const { delete_fluid_synth(synth); }
};

// A synth with the sound font loaded, set up to give the same samples on every run: one
// synthesis thread, a fixed rate, and float output, which FluidSynth never dithers.
class Synth {
 public:
  Synth() : settings_(new_fluid_settings()) {
    if (!settings_) {
      throw std::runtime_error("FluidSynth: out of memory");
    }
    fluid_settings_setnum(settings_.get(), "synth.sample-rate", SAMPLE_RATE);
    fluid_settings_setint(settings_.get(), "synth.cpu-cores", 1);
    fluid_settings_setint(settings_.get(), "synth.midi-channels", MAX_SCORE_VOICES);
    fluid_settings_setint(settings_.get(), "synth.chorus.active", 0);
    synth_.reset(new_fluid_synth(settings_.get()));
    if (!synth_) {
      throw std::runtime_error("FluidSynth: cannot start a synth");
    }
    soundFont_ = fluid_synth_sfload(synth_.get(), VELMORA_SOUND_FONT, 1);
    if (soundFont_ == FLUID_FAILED) {
      throw std::runtime_error("FluidSynth: cannot load " + std::string(VELMORA_SOUND_FONT));
    }
  }

  fluid_synth_t* get() const { return synth_.get(); }
  int SoundFont() const { return soundFont_; }

 private:
  std::unique_ptr<fluid_settings_t, SettingsDeleter> settings_;
  std::unique_ptr<fluid_synth_t, SynthDeleter> synth_;
  int soundFont_ = FLUID_FAILED;
};

// FluidSynth shares a sound font's samples among the synths that load it for as long as one of
// them holds it. This one holds it for the program's life, so each track gets a fresh synth
// (nothing carried over from the track before) without reading the whole font again.
void HoldSoundFont() { static const Synth holder; }

struct NoteEvent {
  int64_t frame;
  bool on;
  int channel;
  int key;
  int velocity;
};

int MidiValue(double value) {
  return std::clamp(static_cast<int>(std::lround(value)), 0, MIDI_MAX);
}

void SetUpChannel(const Synth& synth, int channel, const ScoreVoice& voice, int reverb) {
  fluid_synth_t* fluid = synth.get();
  if (voice.percussion) {
    fluid_synth_set_channel_type(fluid, channel, CHANNEL_TYPE_DRUM);
    fluid_synth_program_select(fluid, channel, synth.SoundFont(), DRUM_BANK, 0);
  } else {
    fluid_synth_program_select(fluid, channel, synth.SoundFont(), 0, voice.program);
  }
  fluid_synth_cc(fluid, channel, CC_VOLUME, MidiValue(voice.volume * MIDI_MAX));
  fluid_synth_cc(fluid, channel, CC_PAN,
                 MidiValue(MIDI_CENTRE + voice.pan * (MIDI_MAX - MIDI_CENTRE)));
  fluid_synth_cc(fluid, channel, CC_REVERB, reverb);
  fluid_synth_cc(fluid, channel, CC_CHORUS, 0);
}

int64_t SecondsToFrames(double seconds) { return std::llround(seconds * SAMPLE_RATE); }

// FluidSynth starts and stops notes only between blocks of its internal size, so every event
// is put on a block's edge; the rendering then stops exactly there to apply it.
std::vector<NoteEvent> NoteEvents(const Score& score, int blockFrames) {
  const auto onBlock = [&](double beat) {
    const double frames = beat * 60.0 / score.tempo * SAMPLE_RATE / blockFrames;
    return std::llround(frames) * blockFrames;
  };
  std::vector<NoteEvent> events;
  for (size_t channel = 0; channel < score.voices.size(); ++channel) {
    double beat = 0.0;
    // Positions come from the running beat count, so rounding never drifts the voices apart.
    for (const ScoreNote& note : score.voices[channel].notes) {
      const int64_t start = onBlock(beat);
      beat += note.beats;
      const int64_t end = onBlock(beat);
      for (int key : note.keys) {
        events.push_back({start, true, static_cast<int>(channel), key, note.velocity});
        events.push_back({end, false, static_cast<int>(channel), key, 0});
      }
    }
  }
  // A note that ends where the same key starts again must stop first.
  std::stable_sort(events.begin(), events.end(), [](const NoteEvent& a, const NoteEvent& b) {
    return a.frame != b.frame ? a.frame < b.frame : a.on < b.on;
  });
  return events;
}

struct StereoMix {
  std::vector<float> left;
  std::vector<float> right;
};

StereoMix Play(const Score& score, int64_t frames) {
  HoldSoundFont();
  const Synth synth;
  for (size_t channel = 0; channel < score.voices.size(); ++channel) {
    SetUpChannel(synth, static_cast<int>(channel), score.voices[channel], score.reverb);
  }
  StereoMix mix{std::vector<float>(frames), std::vector<float>(frames)};
  int64_t rendered = 0;
  const auto renderUpTo = [&](int64_t frame) {
    const int64_t count = std::min(frame, frames) - rendered;
    if (count > 0) {
      fluid_synth_write_float(synth.get(), static_cast<int>(count), mix.left.data(),
                              static_cast<int>(rendered), 1, mix.right.data(),
                              static_cast<int>(rendered), 1);
      rendered += count;
    }
  };
  for (const NoteEvent& event : NoteEvents(score, fluid_synth_get_internal_bufsize(synth.get()))) {
    renderUpTo(event.frame);
    if (event.on) {
      fluid_synth_noteon(synth.get(), event.channel, event.key, event.velocity);
    } else {
      fluid_synth_noteoff(synth.get(), event.channel, event.key);
    }
  }
  renderUpTo(frames);
  return mix;
}

void FoldTailOntoStart(std::vector<float>& samples, size_t loopFrames) {
  for (size_t frame = loopFrames; frame < samples.size(); ++frame) {
    samples[frame - loopFrames] += samples[frame];
  }
  samples.resize(loopFrames);
}

double LevellingGain(const StereoMix& mix) {
  double sumOfSquares = 0.0;
  float peak = 0.0f;
  for (const std::vector<float>* side : {&mix.left, &mix.right}) {
    for (float sample : *side) {
      sumOfSquares += static_cast<double>(sample) * sample;
      peak = std::max(peak, std::abs(sample));
    }
  }
  if (peak == 0.0f) {
    return 1.0;
  }
  const double rms = std::sqrt(sumOfSquares / (2.0 * mix.left.size()));
  return std::min(TARGET_RMS / rms, PEAK_CEILING / peak);
}

Pcm Interleave(const StereoMix& mix, double gain) {
  Pcm pcm{2, std::vector<int16_t>(mix.left.size() * 2)};
  const auto toSample = [gain](float value) {
    return static_cast<int16_t>(std::lround(std::clamp(value * gain, -1.0, 1.0) * 32767.0));
  };
  for (size_t frame = 0; frame < mix.left.size(); ++frame) {
    pcm.samples[2 * frame] = toSample(mix.left[frame]);
    pcm.samples[2 * frame + 1] = toSample(mix.right[frame]);
  }
  return pcm;
}

}  // namespace

Pcm RenderScore(const Score& score) {
  const int64_t musicFrames = SecondsToFrames(ScoreSeconds(score));
  const double afterMusic = score.loops ? LOOP_TAIL_SECONDS : score.ringOutSeconds;
  StereoMix mix = Play(score, musicFrames + SecondsToFrames(afterMusic));
  for (std::vector<float>* side : {&mix.left, &mix.right}) {
    if (score.loops) {
      FoldTailOntoStart(*side, musicFrames);
    } else {
      FadeOutEnd(*side, SecondsToFrames(END_FADE_SECONDS));
    }
  }
  return Interleave(mix, LevellingGain(mix));
}

double RenderedSeconds(const Score& score) {
  const int64_t musicFrames = SecondsToFrames(ScoreSeconds(score));
  const int64_t frames = musicFrames + (score.loops ? 0 : SecondsToFrames(score.ringOutSeconds));
  return static_cast<double>(frames) / SAMPLE_RATE;
}

}  // namespace content
