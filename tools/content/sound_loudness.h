// Loudness as ITU-R BS.1770 and EBU R128 measure it: the samples K-weighted (a high shelf and a
// high-pass, roughly how loud the ear finds each pitch), every channel counted once, in LUFS.
// The effects are levelled with it, and the tests check the files with the same measure.
#pragma once

#include "tools/content/pcm.h"

namespace content {

// The loudest 400 ms (the momentary loudness at its highest), sought in steps of 10 ms; a sound
// shorter than that is measured with silence around it. Minus infinity for silence.
double MaxMomentaryLoudness(const Pcm& pcm);

// The whole sound's loudness over blocks of 400 ms every 100 ms, leaving out the blocks under
// -70 LUFS and then those more than 10 LU under the rest, so pauses do not pull it down.
double IntegratedLoudness(const Pcm& pcm);

}  // namespace content
