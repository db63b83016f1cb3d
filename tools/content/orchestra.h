// Plays a score on the General MIDI instruments of a sound font through FluidSynth.
#pragma once

#include "tools/content/pcm.h"
#include "tools/content/score.h"

namespace content {

// Stereo. The same score always gives the same samples. Every track is levelled to the same
// loudness, below full scale. A looping track carries the ring-out of its last notes into its
// start, so the seam is seamless; any other track ends with its ring-out faded to silence.
Pcm RenderScore(const Score& score);

// The length of RenderScore's result.
double RenderedSeconds(const Score& score);

}  // namespace content
