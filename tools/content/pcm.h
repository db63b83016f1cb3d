// Sound samples as the encoders take them: 16-bit at 44100 Hz, one or two channels.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace content {

constexpr int SAMPLE_RATE = 44100;

struct Pcm {
  int channels;                  // 1 (mono) or 2 (stereo, left first)
  std::vector<int16_t> samples;  // interleaved frames

  size_t Frames() const { return samples.size() / channels; }
};

}  // namespace content
