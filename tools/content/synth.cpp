/*
 * Mixes tones into a shared float buffer and converts the sum to 16-bit samples. AddTone walks a
 * tone sample by sample, takes the waveform at the running phase from Oscillate, scales it by the
 * volume and Envelope, and adds it to what is already there, so overlapping tones may pass full
 * scale. ToPcm clamps that sum, so it runs last, after any FadeOutEnd.
 */
#include "tools/content/synth.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace content {

namespace {

constexpr double ATTACK_SECONDS = 0.004;
constexpr double RELEASE_SECONDS = 0.03;
// Notes settle from full level to this, which gives them a little pluck.
constexpr double SUSTAIN_LEVEL = 0.7;
constexpr double DECAY_SECONDS = 0.15;
constexpr int SAW_HARMONICS = 8;
// Softens the square's edges: tanh(k sin) approaches a square as k grows.
constexpr double SQUARE_HARDNESS = 3.0;

// A fixed-seed generator, so noise is the same on every run.
struct NoiseSource {
  uint32_t state = 0x2545F491u;
  float held = 0.0f;
  float Next() {
    state = state * 1664525u + 1013904223u;
    // The top 24 bits fit a float exactly; dividing by 2^23 gives 0 to just under 2, so the result
    // lies in [-1, 1).
    return static_cast<float>(state >> 8) / static_cast<float>(1u << 23) - 1.0f;
  }
};

double Oscillate(Wave wave, double phase, bool newCycle, NoiseSource& noise) {
  constexpr double twoPi = 2.0 * std::numbers::pi;
  switch (wave) {
    case Wave::Sine:
      return std::sin(twoPi * phase);
    case Wave::Triangle:
      return 1.0 - 4.0 * std::abs(phase - 0.5);
    case Wave::Square:
      return std::tanh(SQUARE_HARDNESS * std::sin(twoPi * phase)) / std::tanh(SQUARE_HARDNESS);
    case Wave::Saw: {
      double sum = 0.0;
      for (int harmonic = 1; harmonic <= SAW_HARMONICS; ++harmonic) {
        sum += std::sin(twoPi * harmonic * phase) / harmonic;
      }
      return sum * 2.0 / std::numbers::pi;
    }
    case Wave::Noise:
      // Sample-and-hold at the tone's pitch, the way old sound chips made their noise.
      if (newCycle) {
        noise.held = noise.Next();
      }
      return noise.held;
  }
  return 0.0;
}

// Short notes shrink both ramps so that they never overlap: a 10 ms tone rises over 2.5 ms and
// falls over 3.3 ms instead of 4 and 30. A length of zero would divide by zero here, but AddTone's
// loop then never calls this.
double Envelope(int sample, int length, double ringSeconds) {
  const double seconds = static_cast<double>(sample) / SAMPLE_RATE;
  const double remaining = static_cast<double>(length - sample) / SAMPLE_RATE;
  const double lengthSeconds = static_cast<double>(length) / SAMPLE_RATE;
  const double attack = std::min(ATTACK_SECONDS, lengthSeconds / 4);
  const double release = std::min(RELEASE_SECONDS, lengthSeconds / 3);
  const double fadeIn = std::min(seconds / attack, 1.0);
  const double fadeOut = std::min(remaining / release, 1.0);
  const double decay =
      ringSeconds > 0 ? std::exp(-seconds / ringSeconds)
                      : SUSTAIN_LEVEL + (1.0 - SUSTAIN_LEVEL) * std::exp(-seconds / DECAY_SECONDS);
  return fadeIn * fadeOut * decay;
}

}  // namespace

void AddTone(std::vector<float>& mix, const Tone& tone) {
  NoiseSource noise;
  double phase = 0.0;
  bool newCycle = true;
  for (int sample = 0; sample < tone.lengthSamples; ++sample) {
    const double progress = static_cast<double>(sample) / tone.lengthSamples;
    const double hz = tone.startHz + (tone.endHz - tone.startHz) * progress;
    const double value = Oscillate(tone.wave, phase, newCycle, noise);
    mix[tone.startSample + sample] += static_cast<float>(
        value * tone.volume * Envelope(sample, tone.lengthSamples, tone.ringSeconds));
    // Summing the phase step by step keeps a sweep continuous while its pitch changes. Wrapping to
    // [0, 1) matters to the triangle, which is only right inside one cycle, and the wrap tells
    // noise to draw a new value.
    phase += hz / SAMPLE_RATE;
    newCycle = phase >= 1.0;
    phase -= std::floor(phase);
  }
}

void FadeOutEnd(std::vector<float>& samples, size_t fadeFrames) {
  fadeFrames = std::min(fadeFrames, samples.size());
  for (size_t fromEnd = 0; fromEnd < fadeFrames; ++fromEnd) {
    // Counted from the end, a fade of 4 scales samples by 0, 1/16, 1/4 and 9/16.
    const double level = static_cast<double>(fromEnd) / fadeFrames;
    samples[samples.size() - 1 - fromEnd] *= static_cast<float>(level * level);
  }
}

Pcm ToPcm(const std::vector<float>& mix) {
  Pcm pcm{1, std::vector<int16_t>(mix.size())};
  std::transform(mix.begin(), mix.end(), pcm.samples.begin(), [](float value) {
    return static_cast<int16_t>(std::lround(std::clamp(value, -1.0f, 1.0f) * 32767.0f));
  });
  return pcm;
}

}  // namespace content
