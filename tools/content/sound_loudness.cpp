#include "tools/content/sound_loudness.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <numeric>
#include <vector>

namespace content {

namespace {

// Energy is summed over steps of 10 ms; a block of 400 ms is forty of them.
constexpr int STEP_FRAMES = SAMPLE_RATE / 100;
constexpr size_t STEPS_PER_BLOCK = 40;
constexpr size_t STEPS_PER_GATING_HOP = 10;
constexpr double ABSOLUTE_GATE_LUFS = -70.0;
constexpr double RELATIVE_GATE_LU = -10.0;

// y = (b0 x + b1 x' + b2 x'') - (a1 y' + a2 y''), in transposed direct form.
struct Biquad {
  double b0, b1, b2, a1, a2;
  double z1 = 0.0, z2 = 0.0;

  double Filter(double x) {
    const double y = b0 * x + z1;
    z1 = b1 * x - a1 * y + z2;
    z2 = b2 * x - a2 * y;
    return y;
  }
};

// The two stages of the K-weighting, from their analogue prototypes at this sample rate: a
// shelf of about +4 dB above 1.7 kHz, then a high-pass at 38 Hz.
Biquad HighShelf() {
  constexpr double hz = 1681.974450955533, gainDb = 3.999843853973347, q = 0.7071752369554196;
  const double k = std::tan(std::numbers::pi * hz / SAMPLE_RATE);
  const double vh = std::pow(10.0, gainDb / 20.0);
  const double vb = std::pow(vh, 0.4996667741545416);
  const double a0 = 1.0 + k / q + k * k;
  return {(vh + vb * k / q + k * k) / a0, 2.0 * (k * k - vh) / a0, (vh - vb * k / q + k * k) / a0,
          2.0 * (k * k - 1.0) / a0, (1.0 - k / q + k * k) / a0};
}

Biquad HighPass() {
  constexpr double hz = 38.13547087602444, q = 0.5003270373238773;
  const double k = std::tan(std::numbers::pi * hz / SAMPLE_RATE);
  const double a0 = 1.0 + k / q + k * k;
  return {1.0, -2.0, 1.0, 2.0 * (k * k - 1.0) / a0, (1.0 - k / q + k * k) / a0};
}

// The K-weighted energy of each 10 ms step, all channels added; the last step may be short.
std::vector<double> StepEnergies(const Pcm& pcm) {
  const size_t frames = pcm.Frames();
  std::vector<double> energies((frames + STEP_FRAMES - 1) / STEP_FRAMES, 0.0);
  for (int channel = 0; channel < pcm.channels; ++channel) {
    Biquad shelf = HighShelf();
    Biquad highPass = HighPass();
    for (size_t frame = 0; frame < frames; ++frame) {
      const double sample = pcm.samples[frame * pcm.channels + channel] / 32768.0;
      const double weighted = highPass.Filter(shelf.Filter(sample));
      energies[frame / STEP_FRAMES] += weighted * weighted;
    }
  }
  return energies;
}

// The mean power of each 400 ms block, the blocks `hop` steps apart; a sound shorter than a
// block is one block with silence after it.
std::vector<double> BlockPowers(const std::vector<double>& energies, size_t hop) {
  constexpr double blockFrames = STEPS_PER_BLOCK * STEP_FRAMES;
  std::vector<double> powers;
  for (size_t start = 0; start == 0 || start + STEPS_PER_BLOCK <= energies.size(); start += hop) {
    const auto first = energies.begin() + static_cast<std::ptrdiff_t>(start);
    const auto end = energies.begin() + static_cast<std::ptrdiff_t>(
                                            std::min(start + STEPS_PER_BLOCK, energies.size()));
    powers.push_back(std::accumulate(first, end, 0.0) / blockFrames);
  }
  return powers;
}

double Lufs(double meanPower) { return -0.691 + 10.0 * std::log10(meanPower); }

}  // namespace

double MaxMomentaryLoudness(const Pcm& pcm) {
  const std::vector<double> powers = BlockPowers(StepEnergies(pcm), 1);
  return Lufs(*std::max_element(powers.begin(), powers.end()));
}

double IntegratedLoudness(const Pcm& pcm) {
  const std::vector<double> powers = BlockPowers(StepEnergies(pcm), STEPS_PER_GATING_HOP);
  const auto meanAbove = [&powers](double gateLufs) {
    double total = 0.0;
    int counted = 0;
    for (double power : powers) {
      if (Lufs(power) > gateLufs) {
        total += power;
        ++counted;
      }
    }
    return counted == 0 ? 0.0 : total / counted;
  };
  return Lufs(meanAbove(Lufs(meanAbove(ABSOLUTE_GATE_LUFS)) + RELATIVE_GATE_LU));
}

}  // namespace content
