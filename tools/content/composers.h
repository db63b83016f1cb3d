// Composers make one sound each. Each sound has its own composer, so a placeholder can be
// swapped for a better one without touching the others.
#pragma once

#include <functional>
#include <string_view>

#include "tools/content/pcm.h"

namespace content {

// The loudness every effect's loudest 400 ms is brought to (see sound_loudness.h): 1 to 3.5 LU
// under the music tracks', so a cue is clearly heard over the music without drowning it.
constexpr double EFFECT_LOUDNESS_LUFS = -17.5;

using Composer = std::function<Pcm()>;

// The composer of a catalogue sound ("cccddd/vm_boss_bgm.mp3"); nullptr for any other name.
const Composer* ComposerFor(std::string_view soundFile);

}  // namespace content
