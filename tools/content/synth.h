// A small tone generator for the sound effects: mono, 16-bit, 44100 Hz.
#pragma once

#include <vector>

#include "tools/content/pcm.h"

namespace content {

enum class Wave { Sine, Triangle, Square, Saw, Noise };

// A note or a sweep: the pitch glides linearly from `startHz` to `endHz`.
struct Tone {
  double startHz;
  double endHz;
  int startSample;
  int lengthSamples;
  Wave wave;
  double volume;  // peak level, 1.0 being full scale
  // 0 holds the note at a steady level; otherwise it dies away like a struck bell, losing
  // about two thirds of its level every `ringSeconds`.
  double ringSeconds = 0.0;
};

// Mixes `tone` into `mix`, which must already be long enough to hold it. Every tone fades in
// and out, so back-to-back tones and a loop's seam do not click.
void AddTone(std::vector<float>& mix, const Tone& tone);

// The last `fadeFrames` samples (all of them, if fewer) fall to silence, steepest at the start of
// the fade and flat at its end, so a sound never stops on a step the ear hears as a click.
void FadeOutEnd(std::vector<float>& samples, size_t fadeFrames);

// Mono; clamps to full scale.
Pcm ToPcm(const std::vector<float>& mix);

}  // namespace content
